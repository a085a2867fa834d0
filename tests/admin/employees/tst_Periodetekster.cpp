/*
 * Checks the four texts PeriodeTekster gives for a period: the from date, the to date and two
 * whose content depends on the kind of period. Each row supplies the kind, rotation start,
 * percentage and group name, and the whole list is compared, so the order counts too.
 */
#include <QTest>

#include "admin/employees/Periodetekster.h"
#include "core/data/DatoKlokke.h"
#include "core/engine/Gruppe.h"

using namespace Qt::StringLiterals;

class TestPeriodetekster : public QObject {
    Q_OBJECT
private slots:
    // Main working time has no years; a group the group window lacks is "Mangler fil"; a sick leave
    // with a percentage shows it instead of the group.
    void tekster_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("turnusStart");
        QTest::addColumn<double>("prosent");
        QTest::addColumn<QString>("navn");
        QTest::addColumn<QStringList>("tekster");
        // Held as a day number; the rows that use it expect it back as 03/02/25, while 0 means no
        // start.
        const int start = DagNr(3, 2, 2025);
        QTest::newRow("hovedarbeidstid") << int(Hovedarbeidstid) << 0 << 0.0 << u"Kontor"_s
                                         << QStringList{u"01/01"_s, u"31/12"_s, u"Kontor"_s, QString()};
        // The empty name stands for a group that was not found.
        QTest::newRow("hovedarbeidstid, turnus, mangler")
            << int(Hovedarbeidstid) << start << 0.0 << QString()
            << QStringList{u"01/01"_s, u"31/12"_s, u"Mangler fil"_s, u"03/02/25"_s};
        QTest::newRow("tidsavgrenset") << int(Tidsavgrenset) << start << 0.0 << u"Skift"_s
                                       << QStringList{u"01/01/2025"_s, u"31/12/2026"_s, u"Skift"_s, u"03/02/25"_s};
        // The percentage takes the third place with a decimal comma, 50.0 becoming "50,00 %", and
        // the name "Kontor" is not shown. At 0.0, as in the next row, the name moves to the fourth
        // place.
        QTest::newRow("sykemelding med prosent") << int(Sykemelding) << 0 << 50.0 << u"Kontor"_s
                                                 << QStringList{u"01/01/2025"_s, u"31/12/2026"_s, u"50,00 %"_s, u"-"_s};
        QTest::newRow("sykemelding med gruppe") << int(Sykemelding) << 0 << 0.0 << u"Deltid"_s
                                                << QStringList{u"01/01/2025"_s, u"31/12/2026"_s, u"-"_s, u"Deltid"_s};
    }

    void tekster()
    {
        QFETCH(int, art);
        QFETCH(int, turnusStart);
        QFETCH(double, prosent);
        QFETCH(QString, navn);
        QFETCH(QStringList, tekster);
        // The dates are the same for every row, so differences in how they are written come from
        // the kind alone.
        Gruppe g;
        g.GruppeNr = 3;
        g.FraDag = 1;
        g.FraMnd = 1;
        g.FraAar = 2025;
        g.TilDag = 31;
        g.TilMnd = 12;
        g.TilAar = 2026;
        g.Art = static_cast<std::uint16_t>(art);
        g.TurnusStart = static_cast<std::uint16_t>(turnusStart);
        g.SykeProsent = static_cast<float>(prosent);
        QCOMPARE(PeriodeTekster(g, navn), tekster);
    }
};

QTEST_MAIN(TestPeriodetekster)
#include "tst_Periodetekster.moc"
