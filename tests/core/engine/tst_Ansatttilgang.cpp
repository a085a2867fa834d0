/*
 * Tests opening, reading, locking and barring employees' monthly timesheets, and the status
 * records derived from them. The functions under test work through globals: AnsattListe,
 * TimelisteBuffer, AarstotalBuffer, FastData and the data path. Tests therefore load a buffer,
 * change it, write it back and then compare what a later call returns or leaves there. The fixture
 * gives the tests a temporary directory and a clock fixed at 12 May 2026, which makes May the
 * current month and Dato[11] today.
 */
#include <QFile>
#include <QTest>

#include "core/data/Aarstotaler.h"
#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/LaasFil.h"
#include "core/data/Motortjenester.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/data/Totaloverforing.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "tests/support/TestMiljoe.h"

namespace {

// Appends an employee with start date 1 January 2026 and keeps AntallAnsatte equal to the list
// size. The list owns the object, so the returned pointer is only valid until FrigiAlleAnsatte.
Ansatt* LeggTil(int nr)
{
    std::unique_ptr<Ansatt> a = NyAnsatt();
    a->AnsattNr = static_cast<std::uint16_t>(nr);
    a->StartDag = 1;
    a->StartMnd = 1;
    a->StartAar = 2026;
    AnsattListe.push_back(std::move(a));
    AntallAnsatte = static_cast<int>(AnsattListe.size());
    return AnsattListe.back().get();
}

// Today's stampings of the employee: n used slots.
void StempleIdag(int nr, int antall)
{
    // LesTimeliste returns false on success, unlike LesStatus and LesStatusRecord, hence the
    // negation. A failing QVERIFY in a helper leaves only the helper; the calling test carries on.
    QVERIFY(!LesTimeliste(nr, 5, 2026));
    for (int i = 0; i < antall; ++i)
        TimelisteBuffer.Dato[11].Stemplingstider[static_cast<std::size_t>(i)] = 8.0 + i;
    // Saves the whole buffer to the employee's May record. With antall 2 the used slots hold 8.0
    // and 9.0.
    SkrivTimeliste(nr, 5, 2026);
}

// Creates or empties the status file, then appends blank records. Employee numbers count from 0,
// so antall must be at least the highest number used plus one.
void LagStatusfil(int antall)
{
    QFile f(StatusFilnavn());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.close();
    for (int i = 0; i < antall; ++i)
        LeggTilStatusRecord();
}

} // namespace

class TestAnsatttilgang : public QObject {
    Q_OBJECT

    TestMiljoe* m_miljoe = nullptr;
    TempKatalog* m_katalog = nullptr;
    // Member of the test object, so the pointer handed to Klokke stays valid through a test. The
    // date must agree with the literal 5, 2026 and index 11 used below.
    FastKlokke m_klokke{QDateTime(QDate(2026, 5, 12), QTime(10, 0))};

private slots:
    // Runs before each test function and data row. The globals outlive a test, so employees,
    // FastData and the timesheet buffer are reset here to keep one test's values out of the next.
    void init()
    {
        m_miljoe = new TestMiljoe;
        m_katalog = new TempKatalog;
        Klokke::settAktiv(&m_klokke);
        DataPrefiks = m_katalog->sti() + QLatin1Char('/');
        LoggKatalog = m_katalog->sti();
        FrigiAlleAnsatte();
        InstallerAnsattregisterTjenester();
        FastData = FastDataPost();
        NullstillTider(TimelisteBuffer);
    }

    void cleanup()
    {
        // Employees, services and clock are detached before the directory and environment are
        // deleted, so no global is left pointing at a destroyed object.
        FrigiAlleAnsatte();
        Motortjenester::settAktive(nullptr);
        Klokke::settAktiv(nullptr);
        DataPrefiks.clear();
        LoggKatalog.clear();
        delete m_katalog;
        delete m_miljoe;
    }

    void manglendeMaanedErFatal()
    {
        const Ansatt* a = LeggTil(0);
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, AapneTimeliste(*a, 3, 2025));
        QCOMPARE(m_miljoe->grensesnitt.alvorligeFeil,
                 QStringList{QStringLiteral("[44] Feil: Finner ikke månedsfil.3-2025.DTA")});
    }

    void aapneTimelisteRunderTotalerTilMinutt()
    {
        const Ansatt* a = LeggTil(1);
        QVERIFY(!LesAnsattTimeliste(*a, 5, 2026));
        LesAnsattAarstotal(*a, 2026);
        // 0.4 / 60 hour is 0.4 minute, which rounds away and leaves 1.0. The 0.2 minute in the
        // overtime totals disappears likewise, while the ten minutes in the Timer totals are whole
        // minutes and must survive.
        TimelisteBuffer.FlexitidHitilMnd = 1.0 + 0.4 / 60;
        TimelisteBuffer.OvertidHitilMndIII = 7.5 + 0.2 / 60;
        TimelisteBuffer.TimerHitilMnd = 37.0 + 10.0 / 60;
        AarstotalBuffer.OvertidIII = 20.0 + 0.2 / 60;
        AarstotalBuffer.Timer = 100.0 + 10.0 / 60;
        LagreTimeliste(*a, 5, 2026);
        // Clears the month buffer so that the values compared below must come from the saved
        // record.
        NullstillTider(TimelisteBuffer);
        AapneTimeliste(*a, 5, 2026);
        QCOMPARE(TimelisteBuffer.FlexitidHitilMnd, 1.0);
        QCOMPARE(TimelisteBuffer.OvertidHitilMndIII, 7.5);
        // What the rounding takes from the month it takes from the year too, which would otherwise
        // keep a part its months no longer hold: 20.0 and 7.5 are one step of the grid apart.
        QCOMPARE(AarstotalBuffer.OvertidIII, 20.0);
        // The rounded total is no binary fraction: the month keeps it on the grid of 1/1024 hour,
        // and the year moves by exactly what the month moved.
        QCOMPARE(TimelisteBuffer.TimerHitilMnd, Timetotal(AvrundTimerTilMinutt(37.0 + 10.0 / 60)));
        // Both totals start with the same ten minutes, so the expected gap is 63 hours.
        QCOMPARE(AarstotalBuffer.Timer - TimelisteBuffer.TimerHitilMnd, (100.0 + 10.0 / 60) - (37.0 + 10.0 / 60));
    }

    void harTimelisteFoerStartmaanedLeserIngenting()
    {
        Ansatt* a = LeggTil(1);
        a->StartMnd = 5;
        // 77 is a marker: if the April query read a record into the shared buffer, the value would
        // be replaced.
        TimelisteBuffer.PayxferStatus = 77;
        QVERIFY(!HarTimeliste(*a, 4, 2026));
        QCOMPARE(TimelisteBuffer.PayxferStatus, std::uint16_t(77));
        QVERIFY(!QFile::exists(HentMaanedsfilnavn(5, 2026)));
        // Nothing in this test creates the May file, so the query for the current month has to
        // bring it about itself.
        QVERIFY(HarTimeliste(*a, 5, 2026));
        QVERIFY(!HarTimeliste(*a, 6, 2026)); // a month ahead has no file
    }

    void fleksitidForrigeMaanedLarBufferenVaere()
    {
        const Ansatt* a = LeggTil(2);
        // An earlier month's file must be created explicitly; the current month's appears on first
        // use.
        OpprettMaanedsfil(4, 2026);
        QVERIFY(!LesTimeliste(2, 4, 2026));
        TimelisteBuffer.FlexitidHitilMnd = 3.5;
        SkrivTimeliste(2, 4, 2026);

        QVERIFY(!LesTimeliste(2, 5, 2026));
        TimelisteBuffer.Dato[0].merknad = "mai";
        // The lookup needs April's record while May's is being edited. Comparing the whole buffer,
        // then saving and rereading "mai", shows that unsaved May edits survive and still land in
        // May's record.
        const Tider foer = TimelisteBuffer;
        QCOMPARE(HentFleksitidForrigeMaaned(*a, 5, 2026), 3.5);
        QCOMPARE(TimelisteBuffer, foer);
        SkrivTimeliste(2, 5, 2026);
        QVERIFY(!LesTimeliste(2, 5, 2026));
        QCOMPARE(TimelisteBuffer.Dato[0].merknad, QByteArray("mai"));

        QCOMPARE(HentFleksitidForrigeMaaned(*a, 4, 2026), 0.0); // no March file
        QCOMPARE(HentFleksitidForrigeMaaned(*a, 1, 2026), 0.0); // before his start month
    }

    void timelisteIBruk()
    {
        const Ansatt* a = LeggTil(7);
        QVERIFY(!SjekkTimelisteIBruk(*a));
        QVERIFY(m_miljoe->grensesnitt.meldinger.isEmpty());

        // The name is held in the stored character set, and the expected message shows that its
        // Norwegian letters are converted back for display.
        QByteArray navn = TekstTilLagret(QStringLiteral("Bjørn Ærø"));
        QByteArray stasjon = "PC-17";
        QVERIFY(TaLaas(7, navn, 0, stasjon));
        QVERIFY(SjekkTimelisteIBruk(*a));
        QCOMPARE(m_miljoe->grensesnitt.meldinger,
                 QStringList{QStringLiteral("Feil: Timelisten er i bruk av Bjørn Ærø på arbeidsstasjon: PC-17")});
        FrigiLaas(7, 0);
        QVERIFY(!SjekkTimelisteIBruk(*a));
    }

    // In the payxfer rows the reason equals the highest set bit: 0b100 gives 2, 0b1100 gives 3 and
    // 0b100000 gives 5. Day 20 lies after the barred date, so only the status bits decide there.
    // With no bits set, day 9 gives 99 but day 10, the barred date itself, gives 0.
    void sperreGrunn_data()
    {
        QTest::addColumn<int>("payxfer");
        QTest::addColumn<int>("dag");
        QTest::addColumn<int>("grunn");
        QTest::addColumn<QString>("tekst");
        const QString uendret = QStringLiteral("uendret");
        QTest::newRow("fri") << 0 << 20 << 0 << uendret;
        QTest::newRow("kjort og plukket") << 0b1100 << 20 << 3
                                          << QStringLiteral("Det er kjørt lønn for denne måneden. Timelisten kan "
                                                            "derfor ikke endres.");
        QTest::newRow("plukket") << 0b100 << 20 << 2
                                 << QStringLiteral("Timelisten er plukket ut for neste lønnskjøring, og kan derfor "
                                                   "ikke lenger endres.");
        QTest::newRow("godkjent") << 0b100000 << 20 << 5
                                  << QStringLiteral("Din leder eller Korvanta ansvarlig har godkjent denne timelisten. "
                                                    "Timelisten kan derfor ikke endres.");
        QTest::newRow("dagen foer sperredato")
            << 0 << 9 << 99
            << QStringLiteral("Korvanta ansvarlig har sperret denne datoen og tidligere datoer for endring.");
        QTest::newRow("sperredato") << 0 << 10 << 0 << uendret;
    }

    void sperreGrunn()
    {
        QFETCH(int, payxfer);
        QFETCH(int, dag);
        QFETCH(int, grunn);
        QFETCH(QString, tekst);
        FastData.SperreDato = static_cast<std::uint16_t>(DagNr(10, 5, 2026));
        TimelisteBuffer.PayxferStatus = static_cast<std::uint16_t>(payxfer);
        QCOMPARE(HentSperreGrunn(dag, 5, 2026), grunn);
        // Reason 0 must leave the caller's text untouched, which the preset value reveals.
        QString t = QStringLiteral("uendret");
        HentSperreTekst(grunn, t);
        QCOMPARE(t, tekst);
    }

    void statusLesesOgSkrives()
    {
        Ansatt* a = LeggTil(1);
        QVERIFY(!ProevLesStatus(*a));
        // Without a status file ProevLesStatus just returns false, while LesStatus reports a fatal
        // error and throws.
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, LesStatus(*a));
        QCOMPARE(m_miljoe->grensesnitt.alvorligeFeil,
                 QStringList{QStringLiteral("[8E] Finner ikke filen ") + StatusFilnavn()});
        // Employee 1 uses the second record, so two are needed.
        LagStatusfil(2);
        a->Status.Melding = "Ute";
        a->Status.Inne = 1;
        SkrivStatus(*a);
        // Blanks the status in memory, so a match afterwards proves that it was read from the
        // file.
        a->Status = AnsattStatus();
        QVERIFY(ProevLesStatus(*a));
        QCOMPARE(a->Status.Melding, QByteArray("Ute"));
        a->Status = AnsattStatus();
        QVERIFY(LesStatus(*a));
        QCOMPARE(a->Status.Inne, std::uint8_t(1));
    }

    // One used slot today means in, two mean out; a day's absence code reaches the status record.
    void midnattsynkronisering()
    {
        LeggTil(0);
        LeggTil(1);
        LeggTil(2);
        LagStatusfil(3);
        StempleIdag(0, 1);
        StempleIdag(1, 2);
        QVERIFY(!LesTimeliste(2, 5, 2026));
        TimelisteBuffer.Dato[11].DagsStatus = 'F';
        SkrivTimeliste(2, 5, 2026);
        AnsattStatus inne;
        inne.Inne = 1;
        // Employee 1 starts as in, so the 0 expected later shows that the synchronisation
        // overwrote the record rather than leaving a default.
        QVERIFY(SkrivStatusRecord(1, inne));

        QVERIFY(SynkroniserStatusMotTimelister());
        AnsattStatus s;
        QVERIFY(LesStatusRecord(0, s));
        QCOMPARE(s.Inne, std::uint8_t(1));
        QVERIFY(LesStatusRecord(1, s));
        QCOMPARE(s.Inne, std::uint8_t(0));
        QVERIFY(LesStatusRecord(2, s));
        QCOMPARE(s.DagensFravaerskode, 'F');
        QCOMPARE(s.Inne, std::uint8_t(0));
    }

    void midnattsynkroniseringMelderFeil()
    {
        LeggTil(0);
        QVERIFY(!SynkroniserStatusMotTimelister()); // no status file
        // Only the synchronisation could have created the month file, so it got as far as the
        // timesheets even though it returned false.
        QVERIFY(QFile::exists(HentMaanedsfilnavn(5, 2026)));
    }
};

// Runs the tests under QCoreApplication, without a GUI. The moc include below is needed because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestAnsatttilgang)
#include "tst_Ansatttilgang.moc"
