#pragma once

#include <QDate>
#include <QString>
#include <map>
#include <memory>
#include <utility>

// The report sheet of a run: cells with their values and looks, held in memory while the report
// is built and written as one workbook (.xlsx) at the end. Rows and columns count from 1 as a
// spreadsheet shows them. Values are plain texts and numbers: no cell ever holds a formula.
class Regneark {
public:
    struct Stil {
        bool graa = false;    // grey fill (colour 15 of the standard palette)
        int kanter = 0;       // thin continuous lines: Venstre | Topp | Bunn | Hoeyre
        QString nummerformat; // in workbook form ("0.00"); empty: general
        int punkt = 0;        // font size; 0: the default
        bool fet = false;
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
    // A date value: its serial number shown as a date.
    void skrivDato(int rad, int kolonne, const QDate& dato);
    void skygge(int rad, int kolonne);
    void boks(int rad, int kolonne, int kanter = AlleKanter);
    // Takes the format as the report states it (Norwegian separators, "0,00") and keeps it in
    // workbook form.
    void settNummerformat(int rad, int kolonne, const QString& format);
    void settPunkt(int rad, int kolonne, int punkt);
    void settFet(int rad, int kolonne);
    void settTittel(const QString& tittel) { m_tittel = tittel; }

    // The cell; an empty one when nothing was written or styled there.
    Celle celle(int rad, int kolonne) const;
    int antallCeller() const { return static_cast<int>(m_celler.size()); }

    // Writes the workbook to the file; an empty text, or why it could not be written. After
    // strom, the file is the one named there and the rows still held are written to it.
    QString lagre(const QString& filnavn);

    // A long sheet whose rows are filled top to bottom: the workbook file is made now and every row
    // handed over by skrivFerdigeRader goes to it and is dropped, so the sheet holds only the rows
    // still being filled. An empty text, or why the file could not be made.
    QString strom(const QString& filnavn);
    // Writes every row up to and including the row and forgets it; nothing may be written there later.
    void skrivFerdigeRader(int tilOgMedRad);

    Regneark();
    ~Regneark();
    Regneark(const Regneark&) = delete;
    Regneark& operator=(const Regneark&) = delete;

private:
    struct Bok;
    Celle& plass(int rad, int kolonne);
    // The workbook, made with the options every report uses; null when the file cannot be made.
    static std::unique_ptr<Bok> lagBok(const QString& filnavn, bool konstantMinne, const QString& tittel);
    void skrivCelle(Bok& bok, int rad, int kolonne, const Celle& c);

    std::map<std::pair<int, int>, Celle> m_celler;
    QString m_tittel;
    std::unique_ptr<Bok> m_strom;
};

// A number format as typed in Norwegian form, in workbook form: decimal comma and thousands
// point change places, blanks between digit places become the thousands separator, and quoted
// or escaped text is kept as it stands.
QString OversettNummerformat(const QString& format);
