/*
 * Tests the counting rules of the sick leave statistics on made-up days, without employees or
 * stampings. Kvartal turns a string of letters into Kvartalsdager, ByggPerioder sorts the absences
 * in it into the entries of an FStatRec by type and length, and Summer then adds up the quarter
 * and the totals that the percentages use. The look-back and look-forward past the quarter get
 * their day classes from a lambda, so dates alone decide the result. The list of quarters is the
 * one part that needs month files, made in a temporary directory.
 */
#include <QTest>

#include "core/data/Globalt.h"
#include "core/data/Timelistefil.h"
#include "reports/sickstat/Sykestatistikk.h"
#include "reports/sickstat/Sykestatistikkgraf.h"
#include "tests/support/TestMiljoe.h"

namespace {

// A quarter of three 30-day months written as one letter per day, worked unless set: w worked,
// . not counted, S on sick leave by certificate, h and z and f the same at 50 %, 0 % and 100 %,
// 2 and 4 to 8 absence of that type, F and G holidays (types 9 and 10).
struct Kvartal {
    QString dager = QString(90, u'w');
    // Overwrites from the zero-based day fra and keeps the length at 90 as long as the text ends
    // within the quarter. It returns the object itself so that bygg can follow in the same
    // expression.
    Kvartal& sett(int fra, const QString& tekst)
    {
        dager.replace(fra, tekst.size(), tekst);
        return *this;
    }
    Kvartalsdager bygg() const
    {
        Kvartalsdager k;
        k.AntallDager = 90;
        // Each end is the index after the month's last day: days 0 to 29 are the first month, 30
        // to 59 the second.
        k.MndSlutt = {30, 60, 90};
        for (int i = 0; i < 90; ++i) {
            const QChar c = dager[i];
            int klasse = Arbeidet;
            double prosent = 0;
            if (c == u'.')
                klasse = IkkeTelt;
            else if (c == u'S' || c == u'h' || c == u'z' || c == u'f') {
                // S and z both give 0 %, which counts as a full day of absence: hzf is 0.5 + 1 + 1
                // = 2.5 days.
                klasse = SykemeldtKlasse;
                prosent = c == u'h' ? 50 : c == u'f' ? 100 : 0;
            } else if (c == u'F')
                klasse = 9;
            else if (c == u'G')
                klasse = 10;
            else if (c.isDigit())
                klasse = c.digitValue();
            // Classes are not entry numbers: days of class 2 end up in entry 1, class 4 in entry 3
            // and class 8 in entry 7, while sick leave by certificate is spread over entries 2, 8,
            // 9 and 10 by its length.
            k.Klasse[static_cast<std::size_t>(i)] = klasse;
            k.Prosent[static_cast<std::size_t>(i)] = prosent;
        }
        return k;
    }
};

// The defaults stand for a quarter worked throughout, so a row names just what differs from that.
struct Forventet {
    QList<int> poster; // entries holding the cases and days below; every other entry stays empty
    int tilfeller = 0;
    double dager = 0;
    int dagsverk = 90;
};

} // namespace

// The macro must stand at global scope, and before the types are used as test data columns.
Q_DECLARE_METATYPE(Kvartalsdager)
Q_DECLARE_METATYPE(Forventet)

class TestSykestatistikk : public QObject {
    Q_OBJECT

private slots:
    void perioder_data()
    {
        QTest::addColumn<Kvartalsdager>("dager");
        QTest::addColumn<Forventet>("forventet");
        const auto rad = [](const char* navn, const Kvartalsdager& d, const Forventet& f) {
            QTest::newRow(navn) << d << f;
        };
        // Starts at day 10 with work on both sides, so the whole case lies inside the quarter and
        // its length alone picks the entry.
        const auto syk = [](int lengde) { return Kvartal().sett(10, QString(lengde, u'S')).bygg(); };
        rad("sick 2 days", syk(2), {{2}, 1, 2});
        rad("sick 3 days", syk(3), {{2}, 1, 3});
        rad("sick 4 days", syk(4), {{8}, 1, 4});
        rad("sick 16 days", syk(16), {{8}, 1, 16});
        rad("sick 17 days", syk(17), {{9}, 1, 17});
        rad("sick 56 days", syk(56), {{9}, 1, 56});
        // From 57 days the case is held in both entry 9 and entry 10, each with all 57 days, so
        // the two must not be added together.
        rad("sick 57 days", syk(57), {{9, 10}, 1, 57});
        rad("sick 60 days", syk(60), {{9, 10}, 1, 60});
        // A weekend inside a sick leave is part of its length but no day of it.
        rad("weekend inside", Kvartal().sett(10, QStringLiteral("SSSSS..SSSSSSSSSSS")).bygg(), {{9}, 1, 16, 88});
        rad("sick at 50, 0 and 100 %", Kvartal().sett(10, QStringLiteral("hzf")).bygg(), {{2}, 1, 2.5});
        rad("self-certified", Kvartal().sett(40, QStringLiteral("222")).bygg(), {{1}, 1, 3});
        // Two care days and one day of class 8 land in entries 3 and 7 with different numbers,
        // which Forventet cannot hold; perioder checks this row by itself.
        rad("care and leave types", Kvartal().sett(5, QStringLiteral("44w8")).bygg(), {});
        // Three holidays leave 90 - 3 = 87 man-days and make no absence entry.
        rad("holidays reduce man-days", Kvartal().sett(3, QStringLiteral("FFG")).bygg(), {{}, 0, 0, 87});
        rad("days not counted", Kvartal().sett(0, QString(30, u'.')).bygg(), {{}, 0, 0, 60});
        rad("nothing counted", Kvartal().sett(0, QString(90, u'.')).bygg(), {{}, 0, 0, 0});
        {
            Kvartalsdager d = Kvartal().sett(0, QStringLiteral("SS")).bygg();
            d.StartType = SykemeldtKlasse;
            d.DagerFoer = 10;
            d.TelteFoer = 8;
            // 10 days before and 2 inside: 12 calendar days, 10 counted; the case began earlier.
            rad("running in", d, {{8}, 0, 2});
            // 15 + 2 = 17 calendar days pass the limit of 16 although TelteFoer is still 8, so
            // that limit goes by calendar days and not by counted ones.
            d.DagerFoer = 15;
            rad("running in past 16", d, {{9}, 0, 2});
            // 382 is what the look-back gives when it runs past 381 days. The person is then left
            // out altogether: even the 88 worked days give no man-days.
            d.DagerFoer = 382;
            rad("running in past the look-back", d, {{}, 0, 0, 0});
        }
        {
            Kvartalsdager d = Kvartal().sett(88, QStringLiteral("SS")).bygg();
            // The days after the quarter decide the length class, here 2 + 2 = 4, but only the 2
            // days inside are counted as absence.
            d.SluttType = SykemeldtKlasse;
            d.DagerEtter = 2;
            d.TelteEtter = 2;
            rad("running on, 4 counted days", d, {{8}, 1, 2});
            d.DagerEtter = 15;
            rad("running on past 16", d, {{9}, 1, 2});
            // Absence of another type does not prolong the case, so DagerEtter is disregarded and
            // 2 days remain, which is entry 2.
            d.SluttType = 2;
            rad("other type after", d, {{2}, 1, 2});
        }
    }

    void perioder()
    {
        QFETCH(Kvartalsdager, dager);
        QFETCH(Forventet, forventet);
        FStatRec stat;
        // ByggPerioder fills the months and Summer must come after it, since the checks below read
        // the quarter in Mnd[3] and the totals.
        Sykestatistikk::ByggPerioder(dager, stat, 2, 1);
        Sykestatistikk::Summer(stat);
        const Fstatmnd& q = stat.Stillingstype[2].Kjonn[1].Mnd[3];
        QCOMPARE(q.MDagsverk, forventet.dagsverk);
        QCOMPARE(stat.SumTotalt.MDagsverk, forventet.dagsverk);
        QCOMPARE(stat.Stillingstype[1].Sum.MDagsverk, 0);
        if (QByteArray(QTest::currentDataTag()) == "care and leave types") {
            QCOMPARE(q.FType[3].Antall, 1);
            QCOMPARE(q.FType[3].Dager, 2.0);
            QCOMPARE(q.FType[7].Antall, 1);
            QCOMPARE(q.FType[7].Dager, 1.0);
            return;
        }
        // Going through all the entries also catches a case that is put in a wrong entry in
        // addition to the right one.
        for (int post = 1; post <= 11; ++post) {
            const bool med = forventet.poster.contains(post);
            QCOMPARE(q.FType[static_cast<std::size_t>(post)].Antall, med ? forventet.tilfeller : 0);
            QCOMPARE(q.FType[static_cast<std::size_t>(post)].Dager, med ? forventet.dager : 0.0);
        }
    }

    // One case in the month it began, its days in each month.
    void overMaanedsskiftet()
    {
        FStatRec stat;
        // Days 28 and 29 are the last of the first month, days 30 and 31 the first of the second.
        Sykestatistikk::ByggPerioder(Kvartal().sett(28, QStringLiteral("2222")).bygg(), stat, 1, 2);
        Sykestatistikk::Summer(stat);
        const auto& mnd = stat.Stillingstype[1].Kjonn[2].Mnd;
        QCOMPARE(mnd[0].FType[1].Antall, 1);
        QCOMPARE(mnd[0].FType[1].Dager, 2.0);
        QCOMPARE(mnd[1].FType[1].Antall, 0);
        QCOMPARE(mnd[1].FType[1].Dager, 2.0);
        QCOMPARE(mnd[0].MDagsverk, 30);
        QCOMPARE(mnd[3].FType[1].Antall, 1);
        QCOMPARE(mnd[3].FType[1].Dager, 4.0);
        QCOMPARE(Sykestatistikk::SykeDager(mnd[3]), 4.0);
        // 4 sick days of 90 man-days is 4.444 %, rounded to two decimals.
        QCOMPARE(Sykestatistikk::SykeProsent(mnd[3]), 4.44);
        QCOMPARE(Sykestatistikk::SykeProsent(stat.SumTotalt), 4.44);
        // With no man-days the result is 0, not a division by zero.
        QCOMPARE(Sykestatistikk::SykeProsent(Fstatmnd()), 0.0);
        // Care leave (entry 3) is no sick leave.
        Fstatmnd annen;
        annen.MDagsverk = 10;
        annen.FType[3].Dager = 5;
        // Two records are taken as one: 2 sick days of 30 + 10 man-days is 5 %. With the 5 care
        // days it would have been 17.5 %.
        QCOMPARE(Sykestatistikk::SykeProsent(mnd[0], annen), 5.0);
    }

    // A large site: every sum of the quarter holds far more than 65 535, and the title's percentage
    // is that of the whole sums.
    void storeSummer()
    {
        FStatRec stat;
        auto& kvinner = stat.Stillingstype[1].Kjonn[2].Mnd;
        auto& menn = stat.Stillingstype[1].Kjonn[1].Mnd;
        const int dagsverk[] = {17082, 46286, 47508};
        const int tilfeller[] = {20000, 25000, 30000};
        const double dager[] = {427.05, 1157.15, 1425.24};
        for (std::size_t k = 0; k < 3; ++k) {
            kvinner[k].MDagsverk = dagsverk[k];
            kvinner[k].FType[1].Antall = tilfeller[k];
            kvinner[k].FType[1].Dager = dager[k];
            menn[k].MDagsverk = 40000;
            menn[k].FType[9].Dager = 1000;
        }
        Sykestatistikk::Summer(stat);
        QCOMPARE(kvinner[3].MDagsverk, 110876);
        QCOMPARE(kvinner[3].FType[1].Antall, 75000);
        QCOMPARE(kvinner[3].FType[1].Dager, 3009.44);
        QCOMPARE(menn[3].MDagsverk, 120000);
        QCOMPARE(stat.Stillingstype[1].Sum.MDagsverk, 230876);
        QCOMPARE(stat.SumTotalt.MDagsverk, 230876);
        QCOMPARE(stat.SumTotalt.FType[1].Antall, 75000);
        QCOMPARE(stat.SumTotalt.FType[9].Dager, 3000.0);
        // 3009.44 of 110 876 man-days is 2.714 %; for both sexes below, 6009.44 of 230 876 is
        // 2.603 %.
        QCOMPARE(Sykestatistikk::SykeProsent(kvinner[3]), 2.71);
        QCOMPARE(Sykestatistikk::SykeProsent(stat.SumTotalt), 2.6);
        QVERIFY(Sykestatistikkgraf::Tittel(stat, 2026, 3, 5000)
                    .endsWith(QStringLiteral("\nSykefravær: 2,6% (5000 personer med i statistikken)")));
    }

    // Classes by date: sick leave from 10 December 2025, worked before; weekends have no normal hours.
    void bakover_data()
    {
        QTest::addColumn<QDate>("ansattStart");
        QTest::addColumn<QDate>("sykFra");
        QTest::addColumn<QDate>("filerFra");
        QTest::addColumn<int>("kalenderdager");
        QTest::addColumn<int>("telte");
        const QDate langt(1990, 1, 1);
        // 10 to 31 December is 22 calendar days, of which 16 are weekdays.
        QTest::newRow("over the year's end") << langt << QDate(2025, 12, 10) << langt << 22 << 16;
        QTest::newRow("started during it") << QDate(2025, 12, 15) << QDate(2025, 12, 10) << langt << 17 << 13;
        // The sick leave goes back to October, but the count stops where the files begin: 31 days
        // in December, 23 of them weekdays.
        QTest::newRow("month file missing") << langt << QDate(2025, 10, 1) << QDate(2025, 12, 1) << 31 << 23;
        // The walk gives up one day past the limit, so 382 tells the caller that the case is too
        // long to follow.
        QTest::newRow("past 381 days") << langt << QDate(2020, 1, 1) << langt << 382 << 273;
    }

    void bakover()
    {
        QFETCH(QDate, ansattStart);
        QFETCH(QDate, sykFra);
        QFETCH(QDate, filerFra);
        const auto klasse = [&](const QDate& d) {
            // -1 means that the day has no month file, and it ends the look-back. It is tested
            // before the weekend because 30 November 2025 is a Sunday and would otherwise pass as
            // an uncounted day.
            if (d < filerFra)
                return -1;
            // The casts give every return the type int, which a lambda without a stated return
            // type requires.
            if (d.dayOfWeek() > 5)
                return int(IkkeTelt);
            return d >= sykFra ? int(SykemeldtKlasse) : int(Arbeidet);
        };
        const Fravaersspenn s =
            Sykestatistikk::FravaerFoerKvartal(QDate(2026, 1, 1), ansattStart, SykemeldtKlasse, klasse);
        QTEST(s.Kalenderdager, "kalenderdager");
        QTEST(s.Telte, "telte");
    }

    // Sick leave until 20 April: the look-forward from 1 April ends there, at 56 days or at today.
    void fremover_data()
    {
        QTest::addColumn<QDate>("sykTil");
        QTest::addColumn<QDate>("idag");
        QTest::addColumn<int>("kalenderdager");
        QTest::addColumn<int>("telte");
        QTest::newRow("ends") << QDate(2026, 4, 20) << QDate(2026, 12, 1) << 20 << 14;
        // Today itself is included: 1 to 8 April is 8 days, 6 of them weekdays.
        QTest::newRow("stops at today") << QDate(2026, 4, 20) << QDate(2026, 4, 8) << 8 << 6;
        // 56 days are eight whole weeks, so 40 weekdays. With one day inside the quarter the case
        // is then 57 days long and already in the longest class.
        QTest::newRow("stops at 56 days") << QDate(2026, 12, 31) << QDate(2026, 12, 1) << 56 << 40;
        QTest::newRow("not running on") << QDate(2026, 3, 31) << QDate(2026, 12, 1) << 0 << 0;
    }

    void fremover()
    {
        QFETCH(QDate, sykTil);
        QFETCH(QDate, idag);
        const auto klasse = [&](const QDate& d) {
            if (d.dayOfWeek() > 5)
                return int(IkkeTelt);
            return d <= sykTil ? int(SykemeldtKlasse) : int(Arbeidet);
        };
        const Fravaersspenn s = Sykestatistikk::FravaerEtterKvartal(QDate(2026, 4, 1), idag, SykemeldtKlasse, klasse);
        QTEST(s.Kalenderdager, "kalenderdager");
        QTEST(s.Telte, "telte");
    }

    void kvartalsliste_data()
    {
        QTest::addColumn<QList<int>>("maaneder"); // month numbers counted from January 2025
        QTest::addColumn<QDate>("idag");
        QTest::addColumn<QStringList>("liste");
        // The newest quarter comes first. The third is left out, as September has no file and the
        // quarter is not over.
        QTest::newRow("two whole quarters")
            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << QDate(2025, 9, 15)
            << QStringList{QStringLiteral("2. kvartal, 2025"), QStringLiteral("1. kvartal, 2025")};
        QTest::newRow("back over the year")
            << QList<int>{10, 11, 12, 13} << QDate(2026, 2, 3) << QStringList{QStringLiteral("4. kvartal, 2025")};
        // The first quarter lacks March; the second has all its files but is still running on 1
        // May.
        QTest::newRow("a month missing") << QList<int>{1, 2, 4, 5, 6} << QDate(2025, 5, 1) << QStringList();
        QTest::newRow("current quarter not offered") << QList<int>{4, 5, 6} << QDate(2025, 6, 30) << QStringList();
    }

    void kvartalsliste()
    {
        QFETCH(QList<int>, maaneder);
        QFETCH(QDate, idag);
        TestMiljoe miljoe;
        TempKatalog katalog;
        // The prefix is global and ends with the separator; it has to be set before the month
        // files are made.
        DataPrefiks = katalog.sti() + QLatin1Char('/');
        // Month 13 becomes 12 % 12 + 1 = 1 in 2025 + 12 / 12 = 2026.
        for (int m : maaneder)
            OpprettMaanedsfil((m - 1) % 12 + 1, 2025 + (m - 1) / 12);
        QTEST(Sykestatistikk::Kvartalsliste(idag), "liste");
        // KvartalFinnes takes no date, so it looks at the files alone: in the last two rows it is
        // true although the list is empty.
        QCOMPARE(Sykestatistikk::KvartalFinnes(2025, 2),
                 maaneder.contains(4) && maaneder.contains(5) && maaneder.contains(6));
        DataPrefiks.clear();
    }

    void kvartalForMaaned()
    {
        // Months count from 1, the array from 0.
        const int forventet[] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
        for (int m = 1; m <= 12; ++m)
            QCOMPARE(Sykestatistikk::KvartalForMaaned(m), forventet[m - 1]);
    }
};

QTEST_GUILESS_MAIN(TestSykestatistikk)
#include "tst_Sykestatistikk.moc"
