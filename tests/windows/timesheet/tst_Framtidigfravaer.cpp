/*
 * Checks the rules behind entering absence in advance, without the dialog: which dates may be
 * chosen, which codes are offered, how a chosen line becomes a day code, and how a range is
 * written to the month files. The first three work on plain values and the global list
 * AlleFravaerskoder, while skriv and overNyttaar write files and read them back. File contents
 * pass through the global TimelisteBuffer and AarstotalBuffer, which hold the month or year loaded
 * last, so the helpers read the right file before they look at or change a day.
 */
#include <QTest>

#include "core/data/Aarstotaler.h"
#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "tests/support/Stemplingsfikstur.h"
#include "tests/support/Timelistefikstur.h"
#include "tests/windows/timesheet/Timelistevindufikstur.h"
#include "windows/timesheet/Framtidigfravaer.h"

using namespace Qt::StringLiterals;

namespace {

namespace F = Timelistefikstur;

constexpr char Sommerferie = 's';

Ansatt* ansatt()
{
    return FinnAnsatt(F::Ansatt1);
}

// The day codes of the employee's month file from the first to the last day, as letters.
QString Dagskoder(const QDate& fra, const QDate& til)
{
    QString koder;
    for (QDate d = fra; d <= til; d = d.addDays(1)) {
        // A file is read at the start of the range and at each first of a month: 30 December to 4
        // January reads December and then January. Nothing else may load TimelisteBuffer while the
        // loop runs.
        if (d == fra || d.day() == 1)
            LesTimeliste(F::Ansatt1, d.month(), d.year());
        const char k = TimelisteBuffer.Dato[std::size_t(d.day() - 1)].DagsStatus;
        // A day without a code may hold a zero byte; it is shown as a blank, so the string doesn't
        // tell it from a cleared day.
        koder += k == '\0' ? u' ' : QChar::fromLatin1(k);
    }
    return koder;
}

void SettKode(const QDate& dato, char kode)
{
    LesTimeliste(F::Ansatt1, dato.month(), dato.year());
    TimelisteBuffer.Dato[std::size_t(dato.day() - 1)].DagsStatus = kode;
    SkrivTimeliste(F::Ansatt1, dato.month(), dato.year());
}

void SettEgenskaper(char kode, int egenskaper)
{
    for (Fravaerskode& k : AlleFravaerskoder.Liste())
        if (k.Internkode == kode)
            k.Egenskaper = static_cast<std::uint16_t>(egenskaper);
}

// The description has parentheses of its own, so the line for this code reads "Ferie (sommer)
// (FSO)". Each call appends another copy, so call it once per test.
void LeggTilSommerferie()
{
    Fravaerskode k;
    k.Internkode = Sommerferie;
    k.EndretInternkode = 'S';
    k.Kode = QByteArray("FSO");
    k.Tekst = QByteArray("Ferie (sommer)");
    AlleFravaerskoder.Liste().push_back(k);
}

} // namespace

class TestFramtidigfravaer : public QObject {
    Q_OBJECT

    Timelistevindufikstur m_f;

private slots:
    void initTestCase() { m_f.foerAlle(); }
    void cleanupTestCase() { m_f.etterAlle(); }
    void init() { m_f.start(); }
    void cleanup() { m_f.rydd(); }

    void foersteOgSiste_data()
    {
        QTest::addColumn<QDate>("sisteStempling"); // invalid: he has never stamped
        QTest::addColumn<QDate>("foerste");
        QTest::newRow("stemplet i går") << QDate(2026, 5, 11) << QDate(2026, 5, 12);
        QTest::newRow("stemplet i dag") << QDate(2026, 5, 12) << QDate(2026, 5, 13);
        QTest::newRow("siste stempling nyttårsaften") << QDate(2026, 12, 31) << QDate(2027, 1, 1);
        QTest::newRow("aldri stemplet") << QDate() << F::Idag;
    }

    void foersteOgSiste()
    {
        QFETCH(QDate, sisteStempling);
        QFETCH(QDate, foerste);
        Ansatt a;
        if (sisteStempling.isValid()) {
            a.Status.SisteStemplingDag = std::uint16_t(sisteStempling.day());
            a.Status.SisteStemplingMnd = std::uint16_t(sisteStempling.month());
            a.Status.SisteStemplingAar = std::uint16_t(sisteStempling.year());
        }
        // The first date is the day after the last stamping, even when that lies ahead of the
        // given today; without a stamping it is today itself.
        QCOMPARE(Framtidigfravaer::Foerste(a, F::Idag), foerste);
        // Counted in days from the first date, not as a calendar year: from 12 May 2027 it would
        // be 11 May 2028, because of the leap day.
        QCOMPARE(Framtidigfravaer::Siste(foerste), foerste.addDays(365));
    }

    // Every active code for right 6 or 7, else those employees may use for their own absence; a
    // deleted code never; "(Slett Fraværskode)" always first. The holiday code is chosen when offered.
    void kodeliste_data()
    {
        QTest::addColumn<int>("tilgang");
        QTest::addColumn<bool>("ferieForAnsatte");
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<int>("valgt");
        const QStringList alle{u"(Slett Fraværskode)"_s, u"Avspasering (AVS)"_s, u"Ferie (FML)"_s,
                               u"Fleksitid fri (FLX)"_s, u"Syk (SML)"_s};
        QTest::newRow("uten rett") << 0 << true
                                   << QStringList{u"(Slett Fraværskode)"_s, u"Avspasering (AVS)"_s, u"Ferie (FML)"_s}
                                   << 2;
        QTest::newRow("rett 6") << (1 << 6) << true << alle << 2;
        QTest::newRow("rett 7") << (1 << 7) << true << alle << 2;
        QTest::newRow("uten rett, ferie ikke for ansatte")
            << 0 << false << QStringList{u"(Slett Fraværskode)"_s, u"Avspasering (AVS)"_s} << -1;
    }

    void kodeliste()
    {
        QFETCH(int, tilgang);
        QFETCH(bool, ferieForAnsatte);
        QFETCH(QStringList, liste);
        QFETCH(int, valgt);
        // Bit 0 decides for an employee without the rights: Avspasering has just that bit and is
        // offered, while Syk (0b10) and Fleksfri (0b110) lack it and are not. Ferie switches
        // between 0b111 and 0b110 with the test row.
        SettEgenskaper(Stemplingsfikstur::Syk, 0b10);
        SettEgenskaper(Stemplingsfikstur::Fleksfri, 0b110);
        SettEgenskaper(Stemplingsfikstur::Avspasering, 0b1);
        SettEgenskaper(Stemplingsfikstur::Ferie, ferieForAnsatte ? 0b111 : 0b110);
        // This code must be missing for rights 6 and 7 too, where Egenskaper doesn't limit the
        // list, so there the deletion date alone keeps it out.
        Fravaerskode slettet;
        slettet.Internkode = 'x';
        slettet.Kode = QByteArray("GML");
        slettet.Tekst = QByteArray("Gammel");
        slettet.SlettetDato = 40000;
        AlleFravaerskoder.Liste().push_back(slettet);
        Ansatt a;
        a.Tilgang = std::uint16_t(tilgang);
        const QStringList koder = Framtidigfravaer::Kodeliste(a);
        QCOMPARE(koder, liste);
        QCOMPARE(Framtidigfravaer::Forhaandsvalg(koder), valgt);
    }

    // The code is the short name in the line's last parentheses; a line whose short name no code
    // has gives none (never the blank that would clear the range).
    void kodeForLinje_data()
    {
        QTest::addColumn<QString>("linje");
        QTest::addColumn<int>("kode"); // -1: none
        QTest::newRow("slett") << "(Slett Fraværskode)" << int(' ');
        QTest::newRow("ferie") << "Ferie (FML)" << int(Stemplingsfikstur::Ferie);
        QTest::newRow("parentes i teksten") << "Ferie (sommer) (FSO)" << int(Sommerferie);
        QTest::newRow("ukjent kortnavn") << "Noe (XYZ)" << -1;
        QTest::newRow("bare tekstens parentes") << "Ferie (sommer)" << -1;
        QTest::newRow("uten parentes") << "Ferie" << -1;
        QTest::newRow("tomme parenteser") << "Ferie ()" << -1;
    }

    void kodeForLinje()
    {
        QFETCH(QString, linje);
        QFETCH(int, kode);
        LeggTilSommerferie();
        const auto funnet = Framtidigfravaer::KodeForLinje(linje);
        // Turns an empty optional into -1, which stays distinct from the blank (32) that deletes
        // codes.
        QCOMPARE(funnet ? int(*funnet) : -1, kode);
    }

    // Runs on the fixture's month files. Group 1 works Monday to Friday; 13 May is a half day and
    // 14 May a holiday of the group; months after May have no file yet.
    void skriv_data()
    {
        QTest::addColumn<QDate>("fra");
        QTest::addColumn<QDate>("til");
        QTest::addColumn<int>("kode");
        QTest::addColumn<bool>("administrator");
        QTest::addColumn<QString>("foer");    // codes set before the run from fra on; "-" leaves a day
        QTest::addColumn<int>("laastMaaned"); // a month of 2026 approved before the run; 0 none
        QTest::addColumn<QString>("etter");
        QTest::addColumn<QString>("melding");

        const int fml = Stemplingsfikstur::Ferie;
        QTest::newRow("uke med FML") << QDate(2026, 5, 18) << QDate(2026, 5, 24) << fml << false << "" << 0 << "fffff  "
                                     << "";
        // 13 May, the half day, gets the code; 14 May is passed over without being reported as
        // blocked.
        QTest::newRow("gruppens fridag hoppes over")
            << QDate(2026, 5, 12) << QDate(2026, 5, 15) << fml << false << "" << 0 << "ff f"
            << "";
        QTest::newRow("inn i manglende måned")
            << QDate(2026, 5, 29) << QDate(2026, 6, 2) << fml << false << "" << 0 << "f  ff"
            << "";
        // The weekend codes stay: clearing follows the same working days as writing.
        QTest::newRow("slett fraværskode")
            << QDate(2026, 5, 18) << QDate(2026, 5, 24) << int(' ') << false << "fffffff" << 0 << "     ff"
            << "";
        // Approval holds per month, so 29 May is still written. 30 and 31 May are days off and go
        // unmentioned; 1 and 2 June are reported.
        QTest::newRow("sperret måned") << QDate(2026, 5, 29) << QDate(2026, 6, 2) << fml << false << "" << 6 << "f    "
                                       << "Følgende dager er sperret og ble ikke endret: 01/06/2026, 02/06/2026";
        // The code already on the day blocks it, not the new one: 19 May keeps 'y' while its
        // neighbours get FML. An administrator gets past this in the next row.
        QTest::newRow("kode sperret for ansatte")
            << QDate(2026, 5, 18) << QDate(2026, 5, 20) << fml << false << "-y" << 0 << "fyf"
            << "Følgende dager er sperret og ble ikke endret: 19/05/2026";
        QTest::newRow("kode sperret, administrator")
            << QDate(2026, 5, 18) << QDate(2026, 5, 20) << fml << true << "-y" << 0 << "fff"
            << "";
        QTest::newRow("parentes i beskrivelsen")
            << QDate(2026, 5, 18) << QDate(2026, 5, 19) << int(Sommerferie) << false << "" << 0 << "ss"
            << "";
    }

    void skriv()
    {
        QFETCH(QDate, fra);
        QFETCH(QDate, til);
        QFETCH(int, kode);
        QFETCH(bool, administrator);
        QFETCH(QString, foer);
        QFETCH(int, laastMaaned);
        QFETCH(QString, etter);
        QFETCH(QString, melding);
        LeggTilSommerferie();
        SettEgenskaper(Stemplingsfikstur::Syk, 0); // personnel's code: employees may not change it
        // Character i belongs to fra plus i days: "-y" from 18 May leaves the 18th and puts 'y' on
        // the 19th.
        for (int i = 0; i < foer.size(); ++i)
            if (foer[i] != u'-')
                SettKode(fra.addDays(i), foer[i].toLatin1());
        if (laastMaaned) {
            // The month file must exist before it can be read, changed and written back. Bit 5 is
            // then or-ed in, which leaves the other status bits as they were, and makes the run
            // treat the month as approved.
            OpprettManglendeMaanedsfiler(laastMaaned, 2026);
            LesTimeliste(F::Ansatt1, laastMaaned, 2026);
            TimelisteBuffer.PayxferStatus |= 1u << 5;
            SkrivTimeliste(F::Ansatt1, laastMaaned, 2026);
        }
        QList<QDate> fortalt;
        const auto r = Framtidigfravaer::Skriv(*ansatt(), fra, til, char(kode), administrator,
                                               [&](const QDate& d) { fortalt << d; });
        QCOMPARE(Dagskoder(fra, til), etter);
        // The callback must come once per day written, in the order of the result list, and not
        // for skipped or blocked days.
        QCOMPARE(fortalt, r.skrevet);
        QCOMPARE(Framtidigfravaer::Sperremelding(r.sperret), melding);
        // In the row that runs into June without a lock, Skriv itself has to create the file.
        QVERIFY(FilFinnes(HentMaanedsfilnavn(til.month(), til.year())));
    }

    // Across the new year each year's totals are read from and written back to that year's file.
    void overNyttaar()
    {
        // His working-time period covers the days of the year from 1 March; January too now.
        Gruppe& periode = ansatt()->Hovedarbeidstider.front();
        periode.FraDag = 1;
        periode.FraMnd = 1;
        OpprettManglendeMaanedsfiler(1, 2027);
        // Two different values, so that a total written to the wrong year's file shows up.
        for (const auto& [aar, timer] : {std::pair{2026, 111.0}, std::pair{2027, 222.0}}) {
            LesAarstotal(F::Ansatt1, aar);
            AarstotalBuffer.Timer = timer;
            SkrivAarstotal(F::Ansatt1, aar);
        }
        const auto r =
            Framtidigfravaer::Skriv(*ansatt(), QDate(2026, 12, 30), QDate(2027, 1, 4), Stemplingsfikstur::Ferie, false);
        // 30 December 2026 is a Wednesday, so 2 and 3 January are the weekend and four of the six
        // days are written.
        QCOMPARE(r.skrevet.size(), 4);
        QCOMPARE(Dagskoder(QDate(2026, 12, 30), QDate(2027, 1, 4)), u"fff  f"_s);
        LesAarstotal(F::Ansatt1, 2026);
        QCOMPARE(AarstotalBuffer.Timer, 111.0);
        LesAarstotal(F::Ansatt1, 2027);
        QCOMPARE(AarstotalBuffer.Timer, 222.0);
    }
};

QTEST_MAIN(TestFramtidigfravaer)
#include "tst_Framtidigfravaer.moc"
