#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data/PeriodeTotaler.h"
#include "reports/frame/Ansattmaaneder.h"

class Ansatt;
class TExcelKolonne;
struct DagTider;
struct Rapportutdata;

// The timesheet export without its window: the fields it offers, and for every employee one row
// per day of the period and, in the workbook, a sum row. Rows are written as they are made; the
// workbook goes on in a new sheet before an employee's rows would pass its last row.
class Timelisteeksport {
public:
    // How a field is written: texts, clock times (empty for 0), hours (0,00 for 0 in CSV) and day
    // counts (blank for 0).
    enum class Art { Tekst, Klokkeslett, Timer, Dager };

    // The last row of a sheet in the workbook format.
    static constexpr int SisteArkrad = 1048576;
    static constexpr int TittelRad = 5;

    static QStringList FeltListe();
    // The caption of clock-time slot n (1..12): INN1, UT1 ... INN6, UT6.
    static QString InnUtOverskrift(int n);
    static Art FeltArt(const QString& tittel);
    static QString Tittel() { return QStringLiteral("Timeliste export fra Korvanta"); }

    using Maanedsleser = Ansattmaaneder::Maanedsleser;
    using Statusleser = Ansattmaaneder::Statusleser;

    // kolonner: the chosen columns in column order. radgrense: the last row a sheet may use.
    Timelisteeksport(const QList<TExcelKolonne*>& kolonner, const QDate& fra, const QDate& til, Rapportutdata& utdata,
                     Maanedsleser lesMaaned, Statusleser lesStatus, int radgrense = SisteArkrad);

    // The title block and header of a sheet, or the CSV caption line.
    void SkrivTitler();
    // His rows over the period and, in the workbook, his sum row.
    void BeregnAnsattDager(Ansatt& ansatt);

    // What a day row or the sum row holds.
    struct Radverdier {
        int dagNr = 0;                 // the day's place in the period, from 0
        const DagTider* dag = nullptr; // null in the sum row
        PeriodeTotaler t;
        int innstemplet = 0;                    // sum row: days with a first clock time above 0
        const QByteArray* satser[3] = {};       // overtime rate texts of classes 1..3, as the output takes them
        const QByteArray* gruppenavn = nullptr; // the name of the day's working-time group, the same
        bool sumrad = false;
    };
    // Writes one row of the chosen fields.
    void SkrivDagRad(const Radverdier& v);

    // The text of the date in a day row.
    static QString DatoTekst(const QDate& dato);
    // The CSV field of a value of each kind.
    static QString CsvFelt(Art art, const QString& tekst, double tall, int heltall);
    // The same field added to a line being built in UTF-8.
    static void LeggTilCsvFelt(std::string& linje, Art art, const QString& tekst, double tall, int heltall);
    // The sum of the days as the employee's sum keeps it.
    static void LeggTilSum(PeriodeTotaler& sum, const PeriodeTotaler& dag);

    // Which value a column takes (defined with the field table).
    enum class Felt;

private:
    struct Kolonne {
        TExcelKolonne* kolonne;
        Felt felt;
        Art art;
        int slot; // clock-time slot 1..12
    };
    // Rows of the employee in the workbook: the days of the months that will be read, and the sum.
    int AntallRader(const Ansatt& ansatt) const;
    bool MaanedfilFinnes(int mnd, int aar) const;
    void BegynnRad(int rad);

    // The employee's own texts, the same in each of his rows.
    struct Ansatttekster {
        QString lonnsnr, eksternId, fornavn, etternavn, kjonn, avdeling;
    };
    struct Ansattbytes {
        QByteArray lonnsnr, eksternId, fornavn, etternavn, kjonn, avdeling;
    };
    // An absence code's text as the output takes it (a CSV field or a workbook text in UTF-8),
    // made at its first use in the run.
    const QByteArray& Kodebytes(char kode);
    // A text as the output takes it.
    QByteArray Utdatabytes(const QString& tekst) const;
    // The texts of the working-time group of the employee's date as the output takes them: its
    // name (of the period of the date) and the rate texts of the group of the day's plan; each made
    // at its first use in the run, since they are asked for every day and hardly ever change.
    const QByteArray& Gruppenavnbytes(const Ansatt& ansatt, int dag, int mnd, int aar);
    void HentSatsbytes(const Ansatt& ansatt, int dag, int mnd, int aar, const QByteArray* (&satser)[3]);
    // A value of the row in the workbook, by the rules of TExcelKolonne::SkrivCelle.
    void SkrivArkcelle(const Kolonne& k, const QByteArray* bytes, const QString& tekst, double tall, int heltall,
                       bool sumrad);
    // SkrivDagRad for one kind of output: the choice is made once a row, not once a field.
    template <bool Arbeidsbok> void SkrivRad(const Radverdier& v);
    // Room for n more bytes of the CSV line after p, up to slutt; both follow the line if it moves.
    void Linjeplass(char*& p, char*& slutt, std::size_t n);
    // A field that is a text, or a value beyond the short form of numbers (both rare), at p.
    char* SkrivCsvTekstfelt(char* p, char*& slutt, const Kolonne& k, const QString& tekst, double tall, int heltall);

    // The day texts of the period and the texts of the current employee, made once as the output
    // takes them (CSV fields or workbook texts in UTF-8), since a year of a large site writes
    // millions of rows.
    std::vector<QByteArray> m_datoBytes;
    Ansattbytes m_ansattBytes;
    QByteArray m_kodeBytes[256];
    bool m_kodeKjent[256] = {};
    // By group number (0: no group).
    std::array<std::optional<QByteArray>, 256> m_gruppenavnBytes;
    std::array<std::optional<std::array<QByteArray, 3>>, 256> m_satsBytes;
    QByteArray m_tomTekst; // an empty text field
    // The CSV line being built: a plain buffer with room for the fields of numbers, written in place,
    // since a year of a large site writes hundreds of millions of fields.
    std::vector<char> m_linje;

    std::vector<Kolonne> m_kolonner;
    Ansatttekster m_ansatt;
    QDate m_fra;
    QDate m_til;
    Rapportutdata& m_utdata;
    Maanedsleser m_lesMaaned;
    Statusleser m_lesStatus;
    int m_radgrense;
    bool m_satser = false;
    bool m_gruppenavn = false;
    mutable QHash<int, bool> m_maanedfiler;
};
