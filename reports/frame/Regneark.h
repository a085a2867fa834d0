#pragma once

#include <QDate>
#include <QString>
#include <map>
#include <memory>
#include <utility>
#include <vector>

// The report sheet of a run: cells with their values and looks, held in memory while the report
// is built and written as one workbook (.xlsx) at the end. Rows and columns count from 1 as a
// spreadsheet shows them. Values are plain texts and numbers: no cell ever holds a formula.
//
// A report of many rows streams instead: the workbook is opened at the start, finished rows are
// written out and forgotten, so the memory of a run does not grow with its rows.
class Regneark {
public:
    Regneark();
    ~Regneark();
    Regneark(const Regneark&) = delete;
    Regneark& operator=(const Regneark&) = delete;

    struct Stil {
        bool graa = false;    // grey fill (colour 15 of the standard palette)
        int fyll = -1;        // a fill of its own, 0xRRGGBB; -1: none (graa decides)
        int kanter = 0;       // thin continuous lines: Venstre | Topp | Bunn | Hoeyre
        QString nummerformat; // in workbook form ("0.00"); empty: general
        int punkt = 0;        // font size; 0: the default
        bool fet = false;
        bool hoeyrejustert = false;
        bool operator==(const Stil&) const = default;
    };
    enum Kant { Venstre = 1, Topp = 2, Bunn = 4, Hoeyre = 8, AlleKanter = 15 };
    enum class Type { Tom, Tekst, Tall };
    struct Celle {
        Type type = Type::Tom;
        QString tekst;
        double tall = 0;
        Stil stil;
    };

    void skrivTekst(int rad, int kolonne, const QString& tekst);
    void skrivTall(int rad, int kolonne, double tall);
    // A date value: its serial number shown as a date, in the format given in workbook form.
    void skrivDato(int rad, int kolonne, const QDate& dato, const QString& format = QStringLiteral("dd.mm.yyyy"));
    void skygge(int rad, int kolonne);
    void boks(int rad, int kolonne, int kanter = AlleKanter);
    // Takes the format as the report states it (Norwegian separators, "0,00") and keeps it in
    // workbook form.
    void settNummerformat(int rad, int kolonne, const QString& format);
    void settPunkt(int rad, int kolonne, int punkt);
    void settFet(int rad, int kolonne);
    void settFyll(int rad, int kolonne, int rgb);
    void settHoeyrejustert(int rad, int kolonne);
    // A note shown when the pointer rests on the cell.
    void settKommentar(int rad, int kolonne, const QString& tekst);
    // Cells fra..til of the row shown as one; the value and look are those of the first cell.
    void slaaSammen(int rad, int fraKolonne, int tilKolonne);
    void settTittel(const QString& tittel) { m_tittel = tittel; }

    // The cell; an empty one when nothing was written or styled there.
    Celle celle(int rad, int kolonne) const;
    int antallCeller() const { return static_cast<int>(m_celler.size()); }
    // Every held cell by (row, column), in row order.
    const std::map<std::pair<int, int>, Celle>& celler() const { return m_celler; }
    QString kommentar(int rad, int kolonne) const;
    struct Sammenslaaing {
        int rad;
        int fra;
        int til;
        bool operator==(const Sammenslaaing&) const = default;
    };
    const std::vector<Sammenslaaing>& sammenslaainger() const { return m_sammenslaainger; }
    // The width of the column as set (in characters); 0 when none was set.
    double kolonnebredde(int kolonne) const;

    // The width of columns fra..til (in characters), on every sheet.
    void settKolonnebredde(int fra, int til, double bredde);

    // Opens the workbook to stream into; an empty text, or why it could not be opened. Its sheets
    // are "Ark1", "Ark2" ...
    QString stroem(const QString& filnavn);
    bool stroemmer() const { return m_stroem != nullptr; }
    // Writes out the rows up to and including this one; they are no longer held and can no longer
    // be changed.
    void skrivUt(int tilOgMedRad);
    // Writes out every held row and goes on in a new sheet, whose rows count from 1 again.
    void nyttArk();
    // For reports of millions of cells: a value in a row below every held row goes straight to
    // the streamed workbook (the held rows are written out first) and can no longer be changed;
    // otherwise it is held as skrivTekst and skrivTall hold it. The format as settNummerformat
    // takes it; empty: general.
    void stroemTekst(int rad, int kolonne, const QByteArray& utf8);
    void stroemTall(int rad, int kolonne, double tall, const QString& format = {});

    // Writes the workbook to the file; an empty text, or why it could not be written. A streamed
    // workbook is finished and, when the name differs, moved there.
    QString lagre(const QString& filnavn);

private:
    struct Stroem;
    Celle& plass(int rad, int kolonne);
    // Whether a cell of this row can be written straight out, with the held rows written first.
    bool rettUt(int rad);
    // The first and last rows that hold a cell, a merge or a note; none: the largest int, and 0.
    int foersteHoldteRad() const;
    int sisteHoldteRad() const;

    std::map<std::pair<int, int>, Celle> m_celler;
    std::map<std::pair<int, int>, QString> m_kommentarer;
    std::vector<Sammenslaaing> m_sammenslaainger;
    std::vector<std::pair<std::pair<int, int>, double>> m_bredder;
    QString m_tittel;
    QString m_sisteFormat;
    QString m_sisteOversatt;
    std::unique_ptr<Stroem> m_stroem;
};

// A number format as typed in Norwegian form, in workbook form: decimal comma and thousands
// point change places, blanks between digit places become the thousands separator, and quoted
// or escaped text is kept as it stands.
QString OversettNummerformat(const QString& format);
