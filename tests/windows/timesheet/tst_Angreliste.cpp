/*
 * Checks the undo list of the timesheet and the step that turns an undo text back into a stamping.
 * The list holds two kinds of entries: the text of a single cell, keyed by column and row, and an
 * image of a whole day, numbered from 50 in the column field. The return value of both add methods
 * tells whether earlier entries gave way to the new one. The list tests need no setup, while the
 * conversion sets the shared Koder, which cleanup restores after each row.
 */
#include <QTest>

#include "core/data/DatoKlokke.h"
#include "core/data/Tider.h"
#include "windows/timesheet/Angreliste.h"
#include "windows/timesheet/Timelisteredigering.h"

class TestAngreliste : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Koder = Stemplingskoder(); }

    // Column and row are padded to two places in the printed line, so 3 and 5 become \"[ 3, 5]\".
    // An empty text is still a valid entry.
    void nokkelOgTekst_data()
    {
        QTest::addColumn<int>("kolonne");
        QTest::addColumn<int>("rad");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("linje");
        QTest::newRow("slot") << 3 << 5 << "7.30K"
                              << "[ 3, 5]: 7.30K";
        QTest::newRow("tosifret") << 14 << 31 << "16.00"
                                  << "[14,31]: 16.00";
        QTest::newRow("tom merknad") << 2 << 9 << ""
                                     << "[ 2, 9]: ";
        QTest::newRow("merknad med blanke") << 2 << 1 << "Kurs på Ærø"
                                            << "[ 2, 1]: Kurs på Ærø";
    }

    void nokkelOgTekst()
    {
        QFETCH(int, kolonne);
        QFETCH(int, rad);
        QFETCH(QString, tekst);
        QFETCH(QString, linje);
        Angreliste l;
        QVERIFY(!l.LeggTil(kolonne, rad, tekst));
        QCOMPARE(l.linjer(), QStringList{linje});
        const Angreliste::Oppfoering o = l.Siste();
        QCOMPARE(o.kolonne, kolonne);
        QCOMPARE(o.rad, rad);
        QCOMPARE(o.tekst, tekst);
    }

    // Only the newest entry is replaced, and only when it belongs to the same cell. Once cell 4,5
    // has come in between, a new text for 3,5 is appended, giving three entries.
    void enOppfoeringPerCelle()
    {
        Angreliste l;
        l.LeggTil(3, 5, QStringLiteral("7.30"));
        QVERIFY(l.LeggTil(3, 5, QStringLiteral("8.00")));
        QCOMPARE(l.linjer(), QStringList{QStringLiteral("[ 3, 5]: 8.00")});
        // Another cell in between: both stay.
        l.LeggTil(4, 5, QStringLiteral("11.30"));
        QVERIFY(!l.LeggTil(3, 5, QStringLiteral("8.15")));
        QCOMPARE(l.linjer().size(), 3);
    }

    void dagbildeneRullerEtterFemti()
    {
        Angreliste l;
        l.LeggTil(3, 1, QStringLiteral("7.00"));
        DagTider dag;
        // Fifty day images take the numbers 50 to 99. With the cell entry added first, that makes
        // 51 entries.
        for (int i = 0; i < 50; ++i) {
            dag.Stemplingstider[0] = i;
            QVERIFY(!l.LeggTilDag(2, dag, QStringLiteral("Sett inn")));
        }
        QCOMPARE(l.linjer().size(), 51);
        QCOMPARE(l.Siste().kolonne, 99);
        QCOMPARE(l.Siste().dag.Stemplingstider[0], 49.0);
        dag.Stemplingstider[0] = 50;
        // The 51st image finds no number left: the whole list is emptied, the cell entry included,
        // and numbering restarts at 50.
        QVERIFY(l.LeggTilDag(4, dag, QStringLiteral("Sett inn")));
        QCOMPARE(l.linjer(), QStringList{QStringLiteral("[50, 4]: Sett inn")});
        QCOMPARE(l.Siste().dag.Stemplingstider[0], 50.0);
        l.Nullstill();
        QVERIFY(l.tom());
        // The last image had number 50, so getting 50 again instead of 51 shows that Nullstill
        // resets the numbering too.
        l.LeggTilDag(1, dag, QString());
        QCOMPARE(l.Siste().kolonne, 50);
    }

    void stemplingFraAngretekst_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("kolonne");
        QTest::addColumn<double>("tid");
        QTest::addColumn<char>("bokstav");
        QTest::newRow("uten bokstav blir blank") << "7.30" << 3 << 7.5 << ' ';
        QTest::newRow("med bokstav") << "11.30L" << 4 << 11.5 << 'l';
        QTest::newRow("tom") << "" << 4 << 0.0 << ' ';
        // Midnight in the first slot gets a value of its own, since a plain 0.0 is what an empty
        // text gives.
        QTest::newRow("midnatt i slot 1") << "0.00" << 3 << MidnattsankomstTid << ' ';
    }

    void stemplingFraAngretekst()
    {
        QFETCH(QString, tekst);
        QFETCH(int, kolonne);
        QFETCH(double, tid);
        QFETCH(char, bokstav);
        Koder.EndretKode = 'E';
        DagTider dag;
        dag.Stemplingstider = {7.0, 12.0, 13.0};
        // Every slot starts with a letter that no row expects, so a status left untouched would be
        // noticed.
        dag.Statuskoder.fill('e');
        dag.Prosjektnr = {5, 5, 5};
        Timelisteredigering::SettStemplingFraAngretekst(dag, tekst, kolonne);
        // Column 3 is the first stamping, so column 4 with \"11.30L\" sets index 1 to 11.5 and
        // 'l'. The project number must stay as it was.
        const auto i = std::size_t(kolonne - 3);
        QCOMPARE(dag.Stemplingstider[i], tid);
        QCOMPARE(dag.Statuskoder[i], bokstav);
        QCOMPARE(dag.Prosjektnr[i], 5);
    }
};

QTEST_GUILESS_MAIN(TestAngreliste)
#include "tst_Angreliste.moc"
