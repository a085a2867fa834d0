#include <QtTest>
#include <memory>

#include "core/data/DatoKlokke.h"
#include "tests/support/Arbeidstidsdata.h"
#include "windows/timesheet/Prosjektoversikt.h"

namespace {

const QStringList Register = {u"10 | Alfa#1#"_qs,        u"20 | Beta#0#"_qs,      u"30 | Gamma#1#"_qs,
                              u"10 | Alfa gammel#1#"_qs, u"007 | Null sju#1#"_qs, u"40 | Uten timer#1#"_qs};

QStringList Rad(const QString& prosjekt, double sum, const QList<std::pair<int, double>>& maaneder)
{
    QStringList r(Prosjektoversikt::Kolonner);
    r[0] = prosjekt;
    r[1] = TimerTekstBred(sum);
    for (const auto& [m, t] : maaneder)
        r[m + 1] = TimerTekstBred(t);
    return r;
}

void Paar(DagTider& dag, int slot, double inn, double ut, int prosjekt)
{
    Par(dag, inn, ut, slot);
    dag.Prosjektnr[std::size_t(slot - 1)] = prosjekt;
}

} // namespace

class TestProsjektoversikt : public QObject {
    Q_OBJECT

    std::unique_ptr<Arbeidstidsdata> m_data;

private slots:
    void init() { m_data = std::make_unique<Arbeidstidsdata>(QDateTime(QDate(2026, 6, 20), QTime(10, 0))); }
    void cleanup() { m_data.reset(); }

    // Employee 1 started in February 2026 in group 3 (lunch 11.30-12 inside the plan); month files for
    // January (before his start), March and May, none for April.
    void fraMaanedsfilene()
    {
        LagreHeleGruppe(*Ukegruppe(3));
        Ansatt& a = m_data->ansatt(1, 2, 2026);
        LeggTilGruppe(a, 3, 1, 1, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);
        SkrivMaaned(a, 1, 2026, [](Tider& t) { Paar(t.Dato[5], 1, 8, 11, 30); });
        SkrivMaaned(a, 3, 2026, [](Tider& t) {
            Paar(t.Dato[1], 1, 8, 11.5, 10);  // Monday 2nd: 3.30
            Paar(t.Dato[2], 1, 12, 16, 10);   // Tuesday 3rd: 4.00, same cell
            Paar(t.Dato[3], 1, 8, 10, 0);     // no project
            Paar(t.Dato[3], 3, 10, 0, 30);    // no departure
            t.Dato[3].Stemplingstider[3] = 0; // (the departure slot really empty)
            Paar(t.Dato[4], 1, 7, 12, 30);    // Thursday 5th: 5.00 less the half-hour lunch
            Paar(t.Dato[4], 3, 13, 14, 99);   // not in the register
            Paar(t.Dato[6], 1, 9, 10.25, 7);  // project 7: the register only has "007"
        });
        SkrivMaaned(a, 5, 2026, [](Tider& t) { Paar(t.Dato[9], 1, 14, 16, 20); }); // Sunday 10th: 2.00
        QVERIFY(!LesTimeliste(1, 5, 2026));
        const Tider foer = TimelisteBuffer;

        Prosjektoversikt o;
        o.Init(a, 2026, Register);
        QCOMPARE(TimelisteBuffer, foer);
        const QList<QStringList> forventet = {
            Rad(u"10 | Alfa"_qs, 7.5, {{3, 7.5}}),
            Rad(u"20 | Beta"_qs, 2, {{5, 2}}),
            Rad(u"30 | Gamma"_qs, 4.5, {{3, 4.5}}),
        };
        QCOMPARE(o.Rader(), forventet);
    }

    // Hours land on the first line of their number; numbers are matched as the register writes them.
    void leggTilTimer_data()
    {
        QTest::addColumn<qint64>("prosjekt");
        QTest::addColumn<int>("mnd");
        QTest::addColumn<double>("timer");
        QTest::addColumn<QList<QStringList>>("rader");
        QTest::newRow("første linje med nummeret")
            << qint64(10) << 4 << 1.25 << QList<QStringList>{Rad(u"10 | Alfa"_qs, 1.25, {{4, 1.25}})};
        QTest::newRow("ukjent nummer") << qint64(11) << 4 << 1.0 << QList<QStringList>{};
        QTest::newRow("ledende null er et annet nummer") << qint64(7) << 4 << 1.0 << QList<QStringList>{};
        QTest::newRow("null timer") << qint64(10) << 4 << 0.0 << QList<QStringList>{};
        QTest::newRow("negative timer") << qint64(10) << 4 << -1.0 << QList<QStringList>{};
    }

    void leggTilTimer()
    {
        QFETCH(qint64, prosjekt);
        QFETCH(int, mnd);
        QFETCH(double, timer);
        QFETCH(QList<QStringList>, rader);
        Prosjektoversikt o;
        o.settProsjekter(Register);
        o.LeggTilTimer(prosjekt, mnd, timer);
        QCOMPARE(o.Rader(), rader);
    }

    // The grid keeps one empty row below the last project, and never has fewer than 20 rows.
    void radantall_data()
    {
        QTest::addColumn<int>("prosjekter");
        QTest::addColumn<int>("rader");
        QTest::newRow("ingen") << 0 << 20;
        QTest::newRow("18") << 18 << 20;
        QTest::newRow("19") << 19 << 21;
        QTest::newRow("25") << 25 << 27;
    }

    void radantall()
    {
        QFETCH(int, prosjekter);
        QFETCH(int, rader);
        QStringList register_;
        for (int i = 1; i <= prosjekter; ++i)
            register_ << QString::number(i) + u" | P#1#"_qs;
        Prosjektoversikt o;
        o.settProsjekter(register_);
        for (int i = 1; i <= prosjekter; ++i)
            o.LeggTilTimer(i, 1, 1);
        QCOMPARE(o.Rader().size(), prosjekter);
        QCOMPARE(Prosjektoversikt::Radantall(int(o.Rader().size())), rader);
    }
};

QTEST_MAIN(TestProsjektoversikt)
#include "tst_Prosjektoversikt.moc"
