#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class Ansatt;

// What the whole-day absence overview counts for one employee and one year: every day's absence
// code from his month files, the days per category and month, the days per code and month, and
// the dates of a row as the status bar lists them. The texts are the grids' cells, so the window
// only copies them.
class Fravaersoversikt {
public:
    static constexpr int KategoriKolonner = 14; // "Fravær", "Sum", then January to December
    static constexpr int KategoriRader = 15;
    static constexpr int KodeKolonner = 15; // "Fr.kode", "Fraværskode tekst", "Sum", then the months
    static constexpr int KodeRader = 101;
    static constexpr int AnnenKlasse = 255;

    // One day of the year: the code's short name, its class (0 for no code, AnnenKlasse for a class
    // no category row of its own counts) and the code character.
    struct Dag {
        QString kortnavn;
        int klasse = 0;
        char kode = 0;
    };

    Fravaersoversikt();

    // Reads his month files of the year. The working timesheet is put back afterwards.
    void Init(const Ansatt& ansatt, int aar);

    // One more day under "Sum" and under the month, in the category row of the class, resp. in the
    // code's row (found by its short name, or the first empty row; nothing when all are taken).
    void TellKategori(int klasse, int mnd);
    void TellKode(char kode, const QString& kortnavn, int mnd);

    // The dates of a row, as "3/1-5/1, 9/1, " (runs within the year only).
    QString KategoriDatoer(int rad) const;
    QString KodeDatoer(int rad) const;
    // The status bar's date panel for the row under the pointer: empty for the header and for
    // empty rows.
    QString KategoriStatus(int rad) const;
    QString KodeStatus(int rad) const;

    static QString Kategori(int klasse);

    int aar() const { return m_aar; }
    Dag& dag(int mnd, int d) { return m_dager[std::size_t(mnd - 1)][std::size_t(d - 1)]; }
    const Dag& dag(int mnd, int d) const { return m_dager[std::size_t(mnd - 1)][std::size_t(d - 1)]; }
    const QList<QStringList>& kategorier() const { return m_kategorier; }
    const QList<QStringList>& koder() const { return m_koder; }

private:
    void nullstill();
    // Counts the days of the codes put into the table.
    void tell();
    template <typename Lik> QString datoliste(Lik lik) const;
    QString status(const QString& radtekst, const QString& liste) const;

    int m_aar = 0;
    std::array<std::array<Dag, 31>, 12> m_dager{};
    QList<QStringList> m_kategorier;
    QList<QStringList> m_koder;
};
