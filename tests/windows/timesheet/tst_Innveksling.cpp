#include <QTest>

#include "core/data/DatoKlokke.h"
#include "windows/timesheet/Innveksling.h"

// The arithmetic of turning overtime into flexitime, without the dialog: what each field shows for
// slider positions, which classes can be moved, and what the callers get back.

using namespace Qt::StringLiterals;

using Posisjoner = QList<int>;
Q_DECLARE_METATYPE(Posisjoner)

namespace {

Innvekslingsverdier Verdier(double ot1, double ot2, double ot3, double fleks, const QStringList& satser)
{
    Innvekslingsverdier v;
    v.ProsentI = satser.value(0);
    v.ProsentII = satser.value(1);
    v.ProsentIII = satser.value(2);
    v.Fleksitid = fleks;
    v.OvertidI = ot1;
    v.OvertidII = ot2;
    v.OvertidIII = ot3;
    return v;
}

} // namespace

class TestInnveksling : public QObject {
    Q_OBJECT

private slots:
    void felter_data()
    {
        QTest::addColumn<QList<double>>("timer"); // overtime I, II, III, flexitime
        QTest::addColumn<QStringList>("satser");
        QTest::addColumn<Posisjoner>("posisjoner");
        QTest::addColumn<QStringList>("tekster"); // Edit1..Edit4
        QTest::addColumn<bool>("endret");
        QTest::addColumn<QString>("glidere"); // 1 where the class's slider is shown

        QTest::newRow("4.00 ved 50 % halvveis")
            << QList<double>{4, 0, 0, 1} << QStringList{u"50"_s, u"50"_s, u"100"_s} << Posisjoner{50, 0, 0}
            << QStringList{u"2.00"_s, u"0.00"_s, u"0.00"_s, u"4.00"_s} << true << u"100"_s;
        QTest::newRow("alle klasser") << QList<double>{2, 3, 1.5, -2} << QStringList{u"40"_s, u"50"_s, u"100"_s}
                                      << Posisjoner{100, 50, 20}
                                      << QStringList{u"0.00"_s, u"1.30"_s, u"1.12"_s, u"3.39"_s} << true << u"111"_s;
        QTest::newRow("0 prosent gir time for time")
            << QList<double>{3, 0, 0, 0} << QStringList{u"0"_s, u"0"_s, u"0"_s} << Posisjoner{100, 0, 0}
            << QStringList{u"0.00"_s, u"0.00"_s, u"0.00"_s, u"3.00"_s} << true << u"100"_s;
        // No group that day: the class has no rate to convert by, and stays as it is.
        QTest::newRow("uten sats") << QList<double>{4, 2, 1, 1} << QStringList{QString(), u"50"_s, QString()}
                                   << Posisjoner{100, 0, 100} << QStringList{u"4.00"_s, u"2.00"_s, u"1.00"_s, u"1.00"_s}
                                   << false << u"010"_s;
        QTest::newRow("ingen timer i klassen")
            << QList<double>{0, 0, 2, 5} << QStringList{u"50"_s, u"50"_s, u"100"_s} << Posisjoner{100, 100, 0}
            << QStringList{u"0.00"_s, u"0.00"_s, u"2.00"_s, u"5.00"_s} << false << u"001"_s;
        // A third of an hour at 50 %: 40 minutes stay, 30 minutes (29.7) become flexitime.
        QTest::newRow("avrundet til hele minutter")
            << QList<double>{1, 0, 0, 0} << QStringList{u"50"_s, u"50"_s, u"50"_s} << Posisjoner{33, 0, 0}
            << QStringList{u"0.40"_s, u"0.00"_s, u"0.00"_s, u"0.30"_s} << true << u"100"_s;
        // Moved, but less than half a minute of flexitime: nothing to store.
        QTest::newRow("under et halvt minutt")
            << QList<double>{0.05, 0, 0, 7.5} << QStringList{u"0"_s, u"0"_s, u"0"_s} << Posisjoner{5, 0, 0}
            << QStringList{u"0.03"_s, u"0.00"_s, u"0.00"_s, u"7.30"_s} << false << u"100"_s;
        QTest::newRow("negativ overtid") << QList<double>{-2, 0, 0, 1} << QStringList{u"100"_s, u"50"_s, u"50"_s}
                                         << Posisjoner{50, 0, 0}
                                         << QStringList{u"-1.00"_s, u"0.00"_s, u"0.00"_s, u"-1.00"_s} << true
                                         << u"100"_s;
    }

    // Every slider is first pulled to the end: a slider moved back to 0 before OK counts as unmoved.
    void felter()
    {
        QFETCH(QList<double>, timer);
        QFETCH(QStringList, satser);
        QFETCH(Posisjoner, posisjoner);
        QFETCH(QStringList, tekster);
        QFETCH(bool, endret);
        QFETCH(QString, glidere);
        Innveksling inn;
        inn.Init(Verdier(timer[0], timer[1], timer[2], timer[3], satser));
        QString vist;
        for (int k = 0; k < Innveksling::AntallKlasser; ++k) {
            vist += inn.HarGlider(k) ? u'1' : u'0';
            inn.SettPosisjon(k, 100);
        }
        QCOMPARE(vist, glidere);
        for (int k = 0; k < Innveksling::AntallKlasser; ++k)
            inn.SettPosisjon(k, posisjoner[k]);
        QCOMPARE((QStringList{inn.OvertidTekst(0), inn.OvertidTekst(1), inn.OvertidTekst(2), inn.NyFleksitidTekst()}),
                 tekster);
        QCOMPARE(inn.Endret(), endret);
        for (int k = 0; k < Innveksling::AntallKlasser; ++k)
            QCOMPARE(inn.Flyttet(k), inn.HarGlider(k) && posisjoner[k] > 0);
    }

    void gruppetekster()
    {
        Innveksling inn;
        inn.Init(Verdier(1, 1, 1, 0, {u"50"_s, u"100"_s, QString()}));
        QCOMPARE(inn.Gruppetekst(0), u"Overtid I (50%)"_s);
        QCOMPARE(inn.Gruppetekst(1), u"Overtid II (100%)"_s);
        QCOMPARE(inn.Gruppetekst(2), u"Overtid III (Mangler arbeidstidgruppe)"_s);
    }

    // What the callers store: a moved class as its text reads back, an unmoved one to the last bit.
    void resultater()
    {
        const double ot2 = 2.0 + 1.0 / 3.0 + 1e-7; // not a whole number of minutes
        const double fleks = 1.2345;
        Innveksling inn;
        inn.Init(Verdier(4, ot2, 0, fleks, {u"50"_s, u"50"_s, u"50"_s}));
        QCOMPARE(inn.NyFleksitid(), fleks);
        inn.SettPosisjon(0, 30);
        QVERIFY(inn.Endret());
        QCOMPARE(inn.NyOvertid(0), LesKlokkeslett(inn.OvertidTekst(0)).verdi);
        QCOMPARE(inn.NyOvertid(0), 2.8);
        QCOMPARE(inn.NyOvertid(1), ot2);
        QCOMPARE(inn.NyOvertid(2), 0.0);
        QCOMPARE(inn.NyFleksitid(), LesKlokkeslett(inn.NyFleksitidTekst()).verdi);
        QCOMPARE(inn.NyFleksitidTekst(), TimerTekst(fleks + 1.2 * 1.5));
        // A new Init starts every slider at 0 again.
        inn.Init(Verdier(4, ot2, 0, fleks, {u"50"_s, u"50"_s, u"50"_s}));
        QCOMPARE(inn.Posisjon(0), 0);
        QVERIFY(!inn.Endret());
    }
};

QTEST_GUILESS_MAIN(TestInnveksling)
#include "tst_Innveksling.moc"
