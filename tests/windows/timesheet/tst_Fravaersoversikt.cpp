#include <QtTest>
#include <memory>

#include "tests/support/Arbeidstidsdata.h"
#include "windows/timesheet/Fravaersoversikt.h"

namespace {

using Rad = QStringList;

// Employee 1, started February 2026, with month files for January to March, May and December (no
// April). January's codes lie before his start.
void Fyll(Arbeidstidsdata& data, Ansatt& a)
{
    data.fravaerskode('S', "SM", 3);
    data.fravaerskode('s', "SY", 14);
    data.fravaerskode('F', "FML", 5);
    data.fravaerskode('f', "FE", 15);
    data.fravaerskode('k', "KUR", 10);
    data.fravaerskode('v', "VELFERD", 13);
    data.fravaerskode('q', "E", 4); // shows as the edited-day marker
    data.fravaerskode('a', "AV", 11);
    const auto kode = [](Tider& t, int d, char k) { t.Dato[std::size_t(d - 1)].DagsStatus = k; };
    SkrivMaaned(a, 1, 2026, [&](Tider& t) { kode(t, 5, 's'); });
    SkrivMaaned(a, 2, 2026, [&](Tider& t) {
        for (int d : {2, 3, 4, 10})
            kode(t, d, 'S');
        kode(t, 9, 's');
        kode(t, 11, 's');
        kode(t, 28, 'F');
    });
    SkrivMaaned(a, 3, 2026, [&](Tider& t) {
        kode(t, 1, 'F');
        kode(t, 2, 'f');
        kode(t, 3, 'q');
        kode(t, 4, ' ');
        kode(t, 5, 'e');
        kode(t, 6, 0);
        kode(t, 10, 'k');
        kode(t, 11, 'v');
    });
    SkrivMaaned(a, 5, 2026, [](Tider&) {});
    SkrivMaaned(a, 12, 2026, [&](Tider& t) {
        kode(t, 30, 'a');
        kode(t, 31, 'a');
    });
}

// A grid row from its first cells and the months that hold a count.
Rad Forvent(const QStringList& start, const QList<std::pair<int, QString>>& maaneder, int kolonner)
{
    Rad r = start;
    while (r.size() < kolonner)
        r << QString();
    for (const auto& [m, n] : maaneder)
        r[kolonner - 12 + m - 1] = n;
    return r;
}

} // namespace

class TestFravaersoversikt : public QObject {
    Q_OBJECT

    std::unique_ptr<Arbeidstidsdata> m_data;
    std::unique_ptr<Fravaersoversikt> m_oversikt;

private slots:
    void init()
    {
        m_data = std::make_unique<Arbeidstidsdata>(QDateTime(QDate(2026, 3, 20), QTime(10, 0)));
        Ansatt& a = m_data->ansatt(1, 2, 2026);
        Fyll(*m_data, a);
        m_oversikt = std::make_unique<Fravaersoversikt>();
        // The caller's month stays in the buffer.
        QVERIFY(!LesTimeliste(1, 3, 2026));
        const Tider foer = TimelisteBuffer;
        m_oversikt->Init(a, 2026);
        QCOMPARE(TimelisteBuffer, foer);
        QCOMPARE(TimelisteFilnavn, HentMaanedsfilnavn(3, 2026));
    }
    void cleanup()
    {
        m_oversikt.reset();
        m_data.reset();
    }

    // Classes to category rows; "E", blank, "e" and #0 are no code; months before the start month
    // and months without a file stay empty; codes get rows in the order first met.
    void kategorier_data()
    {
        QTest::addColumn<int>("rad");
        QTest::addColumn<Rad>("celler");
        const int n = Fravaersoversikt::KategoriKolonner;
        QTest::newRow("betalt fravær: E-koden telles ikke") << 1 << Forvent({u"Betalt fravær"_qs, u"0"_qs}, {}, n);
        QTest::newRow("ferie med lønn: klasse 5 og 15")
            << 2 << Forvent({u"Ferie med lønn"_qs, u"3"_qs}, {{2, u"1"_qs}, {3, u"2"_qs}}, n);
        QTest::newRow("sykdom: klasse 3 og 14, ikke før start")
            << 4 << Forvent({u"Sykdom dager"_qs, u"6"_qs}, {{2, u"6"_qs}}, n);
        QTest::newRow("avspasering i desember") << 8 << Forvent({u"Avspasering"_qs, u"2"_qs}, {{12, u"2"_qs}}, n);
        QTest::newRow("annet: klasse 10 og 13") << 9 << Forvent({u"Annet"_qs, u"2"_qs}, {{3, u"2"_qs}}, n);
        QTest::newRow("tom rad under kategoriene") << 10 << Rad(n);
    }

    void kategorier()
    {
        QFETCH(int, rad);
        QFETCH(Rad, celler);
        QCOMPARE(m_oversikt->kategorier().at(rad), celler);
    }

    void koder_data()
    {
        QTest::addColumn<int>("rad");
        QTest::addColumn<Rad>("celler");
        const int n = Fravaersoversikt::KodeKolonner;
        QTest::newRow("SM") << 1 << Forvent({u"SM"_qs, u"SM"_qs, u"4"_qs}, {{2, u"4"_qs}}, n);
        QTest::newRow("SY") << 2 << Forvent({u"SY"_qs, u"SY"_qs, u"2"_qs}, {{2, u"2"_qs}}, n);
        QTest::newRow("FML over månedsskiftet")
            << 3 << Forvent({u"FML"_qs, u"FML"_qs, u"2"_qs}, {{2, u"1"_qs}, {3, u"1"_qs}}, n);
        QTest::newRow("FE") << 4 << Forvent({u"FE"_qs, u"FE"_qs, u"1"_qs}, {{3, u"1"_qs}}, n);
        QTest::newRow("KUR") << 5 << Forvent({u"KUR"_qs, u"KUR"_qs, u"1"_qs}, {{3, u"1"_qs}}, n);
        QTest::newRow("kortnavnet kuttes til tre")
            << 6 << Forvent({u"VEL"_qs, u"VELFERD"_qs, u"1"_qs}, {{3, u"1"_qs}}, n);
        QTest::newRow("AV") << 7 << Forvent({u"AV"_qs, u"AV"_qs, u"2"_qs}, {{12, u"2"_qs}}, n);
        QTest::newRow("ingen flere") << 8 << Rad(n);
    }

    void koder()
    {
        QFETCH(int, rad);
        QFETCH(Rad, celler);
        QCOMPARE(m_oversikt->koder().at(rad), celler);
    }

    // The status bar's lists: single days, runs (across a month end too), each class's days in the
    // category's order, and a neighbour of another class ending a run.
    void datolister_data()
    {
        QTest::addColumn<bool>("kategori");
        QTest::addColumn<int>("rad");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("sykdom: klasse 3, så 14") << true << 4 << u"Sykdom dager: 2/2-4/2, 10/2, 9/2, 11/2"_qs;
        QTest::newRow("ferie: løp over månedsskiftet, så klasse 15")
            << true << 2 << u"Ferie med lønn: 28/2-1/3, 2/3"_qs;
        QTest::newRow("annet: to klasser, ett løp") << true << 9 << u"Annet: 10/3-11/3"_qs;
        QTest::newRow("avspasering ved årsslutt") << true << 8 << u"Avspasering: 30/12-31/12"_qs;
        QTest::newRow("kategori uten dager") << true << 1 << u"Betalt fravær:"_qs;
        QTest::newRow("overskrift") << true << 0 << QString();
        QTest::newRow("tom kategorirad") << true << 12 << QString();
        QTest::newRow("kode SM") << false << 1 << u"SM: 2/2-4/2, 10/2"_qs;
        QTest::newRow("kode FML") << false << 3 << u"FML: 28/2-1/3"_qs;
        QTest::newRow("kode KUR") << false << 5 << u"KUR: 10/3"_qs;
        QTest::newRow("tom koderad") << false << 9 << QString();
    }

    void datolister()
    {
        QFETCH(bool, kategori);
        QFETCH(int, rad);
        QFETCH(QString, tekst);
        QCOMPARE(kategori ? m_oversikt->KategoriStatus(rad) : m_oversikt->KodeStatus(rad), tekst);
    }

    // The year's first and last days have no neighbour outside the year; a run never wraps round.
    void loepInnenforAaret()
    {
        Fravaersoversikt ny;
        ny.Init(*FinnAnsatt(1), 2027);
        QCOMPARE(ny.aar(), 2027);
        for (int m : {1, 12})
            for (int d : {1, 31}) {
                ny.dag(m, d).klasse = 5;
                ny.dag(m, d).kortnavn = u"FML"_qs;
            }
        QCOMPARE(ny.KategoriDatoer(2), u"1/1, 31/1, 1/12, 31/12, "_qs);
    }
};

QTEST_MAIN(TestFravaersoversikt)
#include "tst_Fravaersoversikt.moc"
