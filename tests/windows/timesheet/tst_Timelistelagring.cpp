/*
 * Checks the decisions behind a save as plain functions, with no window or file involved. Tavle
 * turns today's and tomorrow's day records into the fields for the board, SammenlignPayxfer weighs
 * the remembered payroll status against the one in the file, and MedGodkjenning adds approval
 * bits. Inputs are built in the tests; the state shared between them is the global Koder, which is
 * reset after each run.
 */
#include <QTest>

#include "core/data/DatoKlokke.h"
#include "core/data/Tegnsett.h"
#include "core/data/Tider.h"
#include "windows/timesheet/Timelistelagring.h"

using namespace Timelistelagring;

class TestTimelistelagring : public QObject {
    Q_OBJECT

private slots:
    // One test changes Koder.EndretKode; without the reset its letter would carry over into later
    // tests.
    void cleanup() { Koder = Stemplingskoder(); }

    void tavle_data()
    {
        QTest::addColumn<QList<double>>("tider");
        QTest::addColumn<QByteArray>("bokstaver");
        QTest::addColumn<QList<int>>("prosjekter");
        QTest::addColumn<char>("kodeIdag");
        QTest::addColumn<char>("kodeImorgen"); // '-' : today is the month's last day
        QTest::addColumn<bool>("inne");
        QTest::addColumn<int>("prosjekt"); // -1: unchanged
        QTest::addColumn<char>("tegn");
        QTest::addColumn<char>("kode");
        QTest::addColumn<bool>("systemKontroll");
        // An odd number of stampings means in, an even number out.
        QTest::newRow("inne paa prosjekt") << QList<double>{7.0} << QByteArray(" ") << QList<int>{4711} << ' ' << ' '
                                           << true << 4711 << ' ' << ' ' << true;
        // The departure carries project 0, so the expected 12 can only come from the arrival
        // before it.
        QTest::newRow("ute tar prosjektet fra ankomsten")
            << QList<double>{7.0, 11.0} << QByteArray("  ") << QList<int>{12, 0} << ' ' << ' ' << false << 12 << ' '
            << ' ' << true;
        QTest::newRow("ute paa lunsj") << QList<double>{7.0, 11.0} << QByteArray(" L") << QList<int>{0, 0} << ' ' << ' '
                                       << false << 0 << 'L' << ' ' << true;
        // Tomorrow's code is reported although today has stampings, and the system control is then
        // left alone; the same two stampings without a code update it.
        QTest::newRow("morgendagens kode") << QList<double>{7.0, 11.0} << QByteArray("  ") << QList<int>{0, 0} << ' '
                                           << 'f' << false << 0 << ' ' << 'f' << false;
        // With no stampings there is no project to take, so the stored one must stay.
        QTest::newRow("dagens kode uten stemplinger")
            << QList<double>{} << QByteArray() << QList<int>{} << 'y' << ' ' << false << -1 << ' ' << 'y' << false;
        // Tomorrow's e does not count as a code, so today's y still stands.
        QTest::newRow("e er ingen kode i morgen")
            << QList<double>{} << QByteArray() << QList<int>{} << 'y' << 'e' << false << -1 << ' ' << 'y' << false;
        QTest::newRow("siste dag i maaneden")
            << QList<double>{7.0} << QByteArray(" ") << QList<int>{0} << ' ' << '-' << true << 0 << ' ' << ' ' << true;
    }

    void tavle()
    {
        QFETCH(QList<double>, tider);
        QFETCH(QByteArray, bokstaver);
        QFETCH(QList<int>, prosjekter);
        QFETCH(char, kodeIdag);
        QFETCH(char, kodeImorgen);
        QFETCH(bool, inne);
        QFETCH(int, prosjekt);
        QFETCH(char, tegn);
        QFETCH(char, kode);
        QFETCH(bool, systemKontroll);
        DagTider idag;
        // The three lists of a row are parallel and must be equally long, as one index reads them
        // all.
        for (int i = 0; i < tider.size(); ++i) {
            idag.Stemplingstider[std::size_t(i)] = tider[i];
            idag.Statuskoder[std::size_t(i)] = bokstaver[i];
            idag.Prosjektnr[std::size_t(i)] = prosjekter[i];
        }
        idag.DagsStatus = kodeIdag;
        DagTider imorgen;
        imorgen.DagsStatus = kodeImorgen;
        // A null pointer stands for a tomorrow that lies outside the month.
        const Tavlefelter t = Tavle(idag, kodeImorgen == '-' ? nullptr : &imorgen);
        QCOMPARE(t.inne, inne);
        QCOMPARE(t.endreProsjekt, prosjekt >= 0);
        // The project number has a meaning only when it is to be changed.
        if (prosjekt >= 0)
            QCOMPARE(t.prosjektnr, prosjekt);
        QCOMPARE(t.statustegn, tegn);
        QCOMPARE(t.fravaerskode, kode);
        QCOMPARE(t.oppdaterSystemKontroll, systemKontroll);
    }

    void endretBokstavErIkkeStatustegn()
    {
        Koder.EndretKode = 'E';
        DagTider idag;
        idag.Stemplingstider[0] = 7.0;
        // A letter marked as changed is no status when it is the change code itself, so the board
        // gets a blank. A marked B still counts and comes out as a lower-case b.
        idag.Statuskoder[0] = MerkSomEndret('E');
        QCOMPARE(Tavle(idag, nullptr).statustegn, ' ');
        idag.Statuskoder[0] = MerkSomEndret('B');
        QCOMPARE(Tavle(idag, nullptr).statustegn, 'b');
    }

    void payxferEndretMensVinduetVarAapent_data()
    {
        QTest::addColumn<int>("minnet");
        QTest::addColumn<int>("filen");
        QTest::addColumn<int>("utfall");
        // Equal values are unchanged whatever bits they hold.
        QTest::newRow("uendret") << 0x12 << 0x12 << int(Statusutfall::Uendret);
        QTest::newRow("godkjent imens") << 0 << (1 << 5) << int(Statusutfall::Sperret);
        QTest::newRow("plukket ut for loenn imens") << 0 << (1 << 2) << int(Statusutfall::Sperret);
        // Only bit 3 is new here, 2 against 10, and that is enough to block the save.
        QTest::newRow("loenn kjoert imens") << 2 << (2 | (1 << 3)) << int(Statusutfall::Sperret);
        QTest::newRow("annen bit") << 0 << (1 << 7) << int(Statusutfall::TaFilens);
        // A blocking bit counts when it has appeared in the file. One that has gone from it means
        // that the file's value is taken over.
        QTest::newRow("sperre opphevet") << (1 << 5) << 0 << int(Statusutfall::TaFilens);
    }

    void payxferEndretMensVinduetVarAapent()
    {
        QFETCH(int, minnet);
        QFETCH(int, filen);
        QFETCH(int, utfall);
        QCOMPARE(int(SammenlignPayxfer(std::uint16_t(minnet), std::uint16_t(filen))), utfall);
    }

    void godkjenningsbiter()
    {
        // Without either flag the status passes through. The first flag adds bits 1 and 5, so 0
        // becomes 34; the second adds bits 4 and 5, so 1 becomes 49 and keeps its bit 0.
        QCOMPARE(MedGodkjenning(1, false, false), 1);
        QCOMPARE(MedGodkjenning(0, true, false), (1 << 1) | (1 << 5));
        QCOMPARE(MedGodkjenning(1, false, true), 1 | (1 << 4) | (1 << 5));
    }
};

// No widgets are used, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestTimelistelagring)
#include "tst_Timelistelagring.moc"
