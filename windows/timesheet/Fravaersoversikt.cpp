/*
 * Fills a table of one year's days with absence codes from the month files and counts it into two
 * text grids. Init clears all state, reads each month through the shared timesheet buffer into
 * m_dager, then calls tell, which books each coded day once in m_kategorier and once in m_koder.
 * The date and status methods work afterwards from the same day table and the row captions, so
 * Init must have run for them to show anything. Row 0 of both grids is the header, and data rows
 * start at 1.
 */
#include "windows/timesheet/Fravaersoversikt.h"

#include <QDate>

#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Tekstverktoy.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/TimelisteBufferVakt.h"

namespace {

// One row of the category grid and the classes that count in it. The position in Kategorirader
// fixes the grid row: entry 0 is grid row 1.
struct Kategorirad {
    const char16_t* tekst;
    std::array<int, 3> klasser; // in the order their dates are listed; 0 ends the list
};

// The rows of the "Kategorier" page, top to bottom.
const std::array<Kategorirad, 9> Kategorirader = {{
    {u"Betalt fravær", {4, 0, 0}},
    {u"Ferie med lønn", {5, 15, 0}},
    {u"Ferie uten lønn", {6, 0, 0}},
    {u"Sykdom dager", {3, 2, 14}},
    {u"Permisjon med lønn", {7, 16, 0}},
    {u"Permisjon uten lønn", {8, 0, 0}},
    {u"Avspasering fleksitid", {9, 0, 0}},
    {u"Avspasering", {11, 0, 0}},
    {u"Annet", {Fravaersoversikt::AnnenKlasse, 0, 0}},
}};

// Has to agree with Kategorirader. Classes such as 10, 12 and 13 fail here and become AnnenKlasse.
// A class let through without a row of its own would be counted in the last row by Kategori, but
// KategoriDatoer would not list its dates there.
bool TelltKlasse(int klasse)
{
    return (klasse >= 2 && klasse <= 9) || klasse == 11 || (klasse >= 14 && klasse <= 16);
}

QStringList Maanedsforkortelser()
{
    QStringList ut;
    for (int m = 1; m <= 12; ++m)
        ut << MaanedNavn(m).left(3);
    return ut;
}

} // namespace

Fravaersoversikt::Fravaersoversikt()
{
    nullstill();
}

// Puts both grids back to headers, captions and blank rows and empties every day, so nothing from
// an earlier Init is counted again.
void Fravaersoversikt::nullstill()
{
    m_dager = {};
    m_kategorier.clear();
    m_kategorier << (QStringList{QStringLiteral("Fravær"), QStringLiteral("Sum")} + Maanedsforkortelser());
    for (const Kategorirad& r : Kategorirader) {
        QStringList rad(KategoriKolonner);
        rad[0] = QString::fromUtf16(r.tekst);
        rad[1] = QStringLiteral("0");
        m_kategorier << rad;
    }
    // Nine categories and the header make ten rows; the rest up to KategoriRader are blank, so the
    // grid's size is fixed.
    while (m_kategorier.size() < KategoriRader)
        m_kategorier << QStringList(KategoriKolonner);
    m_koder.clear();
    m_koder << (QStringList{QStringLiteral("Fr.kode"), QStringLiteral("Fraværskode tekst"), QStringLiteral("Sum")} +
                Maanedsforkortelser());
    while (m_koder.size() < KodeRader)
        m_koder << QStringList(KodeKolonner);
}

// A class found in no row, AnnenKlasse included, gets the caption of the last row, which must
// therefore stay the catch-all.
QString Fravaersoversikt::Kategori(int klasse)
{
    for (const Kategorirad& r : Kategorirader)
        for (int k : r.klasser)
            if (k == klasse)
                return QString::fromUtf16(r.tekst);
    return QString::fromUtf16(Kategorirader.back().tekst);
}

void Fravaersoversikt::Init(const Ansatt& ansatt, int aar)
{
    nullstill();
    m_aar = aar;
    // Must live until the loop is done: AapneTimeliste loads each month into the global
    // TimelisteBuffer, over the timesheet being worked on.
    TimelisteBufferVakt vakt;
    for (int m = 1; m <= 12; ++m) {
        // A month without a file, or before his start month, is skipped; its days stay blank from
        // nullstill.
        if (!FilFinnes(HentMaanedsfilnavn(m, aar)) || MndNr(m, aar) < MndNr(ansatt.StartMnd, ansatt.StartAar))
            continue;
        AapneTimeliste(ansatt, m, aar);
        for (int d = 1; d <= DagerIMnd(m, aar); ++d) {
            const char kode = TimelisteBuffer.Dato[std::size_t(d - 1)].DagsStatus;
            Dag& dg = dag(m, d);
            // Cut to three upper-case letters, and this form is the key of the code grid: codes
            // whose names agree that far share a row.
            const QString kortnavn = AlleFravaerskoder.HentVisningstekst(kode).trimmed().toUpper().left(3);
            // No code, a blank, the code 'e' and the short name "E" all leave the day uncounted.
            if (kode == 0 || kode == ' ' || kode == 'e' || kortnavn == u"E") {
                dg = Dag{};
                continue;
            }
            const int klasse = AlleFravaerskoder.HentUtregning(kode);
            dg.kortnavn = kortnavn;
            dg.kode = kode;
            // A code with class 0 or 1 becomes AnnenKlasse too, so that a stored class of 0 can
            // only mean a day without a code.
            dg.klasse = TelltKlasse(klasse) ? klasse : AnnenKlasse;
        }
    }
    tell();
}

// Goes through 31 days in every month; dates that do not exist were never filled and have class 0.
void Fravaersoversikt::tell()
{
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d) {
            const Dag& dg = dag(m, d);
            if (dg.klasse == 0)
                continue;
            TellKategori(dg.klasse, m);
            TellKode(dg.kode, dg.kortnavn, m);
        }
}

void Fravaersoversikt::TellKategori(int klasse, int mnd)
{
    const QString tekst = Kategori(klasse);
    for (int r = 1; r < m_kategorier.size(); ++r) {
        QStringList& rad = m_kategorier[r];
        if (rad[0] != tekst)
            continue;
        rad[1] = LeggTilTallTekst(rad[1], 1);
        // Column 1 is the sum, so January (1) lands in column 2 and December in column 13.
        rad[1 + mnd] = LeggTilTallTekst(rad[1 + mnd], 1);
        return;
    }
}

void Fravaersoversikt::TellKode(char kode, const QString& kortnavn, int mnd)
{
    for (int r = 1; r < m_koder.size(); ++r) {
        QStringList& rad = m_koder[r];
        // Rows are taken from the top without gaps, so reaching an empty one means the name is not
        // listed yet. Rows thus come in the order the codes first occur in the year.
        if (rad[0] != kortnavn && !rad[0].isEmpty())
            continue;
        rad[0] = kortnavn;
        rad[1] = AlleFravaerskoder.HentBeskrivelse(kode);
        rad[2] = LeggTilTallTekst(rad[2], 1);
        rad[2 + mnd] = LeggTilTallTekst(rad[2 + mnd], 1);
        return;
    }
}

// Joins consecutive matching days by looking at the day before and after. With 3, 4, 5 and 9
// January matching, the 3rd writes "3/1", the 4th nothing, the 5th "-5/1, " and the 9th "9/1, ".
template <typename Lik> QString Fravaersoversikt::datoliste(Lik lik) const
{
    QString ut;
    const QDate foerste(m_aar, 1, 1);
    const QDate siste(m_aar, 12, 31);
    // A day's neighbour is looked up in this year's table only: 1 January has none before it.
    const auto treff = [&](const QDate& d) { return d >= foerste && d <= siste && lik(dag(d.month(), d.day())); };
    for (QDate d = foerste; d <= siste; d = d.addDays(1)) {
        if (!treff(d))
            continue;
        const bool foer = treff(d.addDays(-1));
        const bool etter = treff(d.addDays(1));
        const QString dm = QString::number(d.day()) + u'/' + QString::number(d.month());
        if (!foer && !etter)
            ut += dm + QStringLiteral(", ");
        else if (!foer)
            ut += dm;
        else if (!etter)
            ut += u'-' + dm + QStringLiteral(", ");
    }
    return ut;
}

QString Fravaersoversikt::KategoriDatoer(int rad) const
{
    if (rad < 1 || rad > int(Kategorirader.size()))
        return {};
    QString ut;
    // One class at a time, so the dates are in order only within a class: for sickness, all of
    // class 3 come before those of class 2, and adjoining days of different classes are not
    // joined.
    for (int klasse : Kategorirader[std::size_t(rad - 1)].klasser)
        if (klasse != 0)
            ut += datoliste([klasse](const Dag& d) { return d.klasse == klasse; });
    return ut;
}

QString Fravaersoversikt::KodeDatoer(int rad) const
{
    if (rad < 1 || rad >= m_koder.size() || m_koder[rad][0].isEmpty())
        return {};
    const QString kortnavn = m_koder[rad][0];
    return datoliste([&kortnavn](const Dag& d) { return d.klasse != 0 && d.kortnavn == kortnavn; });
}

QString Fravaersoversikt::status(const QString& radtekst, const QString& liste) const
{
    // Trimming takes the space after the last date, which leaves the comma at the end to be cut.
    QString ut = (radtekst + QStringLiteral(": ") + liste).trimmed();
    if (ut.endsWith(u','))
        ut.chop(1);
    return ut;
}

QString Fravaersoversikt::KategoriStatus(int rad) const
{
    if (rad < 1 || rad >= m_kategorier.size() || m_kategorier[rad][0].isEmpty())
        return {};
    return status(m_kategorier[rad][0], KategoriDatoer(rad));
}

QString Fravaersoversikt::KodeStatus(int rad) const
{
    if (rad < 1 || rad >= m_koder.size() || m_koder[rad][0].isEmpty())
        return {};
    return status(m_koder[rad][0], KodeDatoer(rad));
}
