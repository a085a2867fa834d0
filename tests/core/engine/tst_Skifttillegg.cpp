/*
 * Data-driven tests of the shift supplements: the rule read from a holiday's name, the hours
 * counted on three levels for one day, and the text of a supplement column. A row of dagensTillegg
 * travels by way of the global Oppsett, a stored group 3 and an employee tied to that group into
 * BeregnDag, whose totals are compared with the row. The setup has to be complete before BeregnDag
 * is called, because it gets only the employee, the day and the date. The test data is built anew
 * for each row.
 */
#include <QTest>

#include "core/engine/Dagtotaler.h"
#include "core/engine/Fridag.h"
#include "core/engine/Skifttillegg.h"
#include "tests/support/Arbeidstidsdata.h"

namespace {

// Every hour counts: hours before the normal time, four normal hours from the start, hours after.
void Skiftplan(ArbeidsDag& plan, double normalStart)
{
    TomArbeidsDag(plan);
    // The three ranges meet without a gap, so the day is covered from 0 to 24. With normalStart
    // 11.5 they are 0-11.5, 11.5-15.5 and 15.5-24.
    LeggTilTidsrom(plan, K::Timer, 0, normalStart);
    LeggTilTidsrom(plan, K::Normaltid, normalStart, normalStart + 4);
    LeggTilTidsrom(plan, K::Timer, normalStart + 4, 24);
}

} // namespace

class TestSkifttillegg : public QObject {
    Q_OBJECT

    std::unique_ptr<Arbeidstidsdata> m_data;

private slots:
    // Qt Test runs this before every data row, not just every test function. The moment given lies
    // after the 2026 dates that the rows calculate.
    void init() { m_data = std::make_unique<Arbeidstidsdata>(QDateTime(QDate(2027, 1, 20), QTime(10, 0))); }
    // Destroys the data before the next init: an assignment there alone would construct the new
    // object while the old one still existed.
    void cleanup() { m_data.reset(); }

    void fridagsregel_data()
    {
        QTest::addColumn<QByteArray>("navn");
        QTest::addColumn<bool>("harRegel");
        QTest::addColumn<int>("nivaa");
        QTest::addColumn<double>("fra");
        // The escape \x86 ends at the r, which is no hexadecimal digit, so the name holds that one
        // byte followed by "rsaften".
        QTest::newRow("nivå 3 fra 16") << QByteArray("Nytt\x86rsaften-ST3:16") << true << 3 << 16.0;
        // A bare -ST is still a rule, with level 1 and from hour 0.
        QTest::newRow("uten siffer og kolon") << QByteArray("Julaften-ST") << true << 1 << 0.0;
        // The level and the hour are read apart: the unknown level 9 becomes 1, while hour 10 is
        // kept.
        QTest::newRow("ukjent nivå") << QByteArray("Julaften-ST9:10") << true << 1 << 10.0;
        QTest::newRow("time som ikke er tall") << QByteArray("Julaften-ST2:ab") << true << 2 << 0.0;
        // Without a rule the last two columns are fillers; the test does not compare them.
        QTest::newRow("uten -ST") << QByteArray("Julaften") << false << 0 << 0.0;
    }
    void fridagsregel()
    {
        QFETCH(QByteArray, navn);
        QFETCH(bool, harRegel);
        const auto regel = LesFridagSkifttillegg(navn);
        QCOMPARE(regel.has_value(), harRegel);
        // Without a rule the optional is empty and must not be dereferenced.
        if (harRegel) {
            QTEST(regel->nivaa, "nivaa");
            QTEST(regel->fra, "fra");
        }
    }

    void dagensTillegg_data()
    {
        QTest::addColumn<QString>("ordning");
        QTest::addColumn<QByteArray>("avdeling");
        QTest::addColumn<double>("normalStart");
        QTest::addColumn<QDate>("dato");
        QTest::addColumn<double>("inn");
        QTest::addColumn<double>("ut");
        QTest::addColumn<QByteArray>("fridag");
        QTest::addColumn<bool>("betaltKode");
        QTest::addColumn<double>("nivaa1");
        QTest::addColumn<double>("nivaa2");
        QTest::addColumn<double>("nivaa3");
        const QString qrt = QStringLiteral("QRT");
        const QString zel = QStringLiteral("ZEL");
        const QString egen;
        const QByteArray drift("DRIFT");
        const QByteArray ingen;
        // 2026-03-10 is a Tuesday, 03-14 a Saturday, 03-15 a Sunday, 03-09 a Monday.
        QTest::newRow("QRT tirsdag 14-22")
            << qrt << drift << 8.0 << QDate(2026, 3, 10) << 14.0 << 22.0 << ingen << false << 3.0 << 0.0 << 0.0;
        QTest::newRow("QRT lørdag 10-14")
            << qrt << drift << 8.0 << QDate(2026, 3, 14) << 10.0 << 14.0 << ingen << false << 0.0 << 0.0 << 0.0;
        QTest::newRow("QRT lørdag 14-20")
            << qrt << drift << 8.0 << QDate(2026, 3, 14) << 14.0 << 20.0 << ingen << false << 0.0 << 5.0 << 0.0;
        QTest::newRow("QRT søndag 10-14")
            << qrt << drift << 8.0 << QDate(2026, 3, 15) << 10.0 << 14.0 << ingen << false << 0.0 << 4.0 << 0.0;
        // Department names are matched with their case: "drift" is not DRIFT, so the hours that
        // gave 3.0 in the first row give nothing.
        QTest::newRow("QRT, avdeling med små bokstaver") << qrt << QByteArray("drift") << 8.0 << QDate(2026, 3, 10)
                                                         << 14.0 << 22.0 << ingen << false << 0.0 << 0.0 << 0.0;
        // The holiday's own rule decides: from 16 to 22 gives 6 hours on level 3, and the two
        // hours before 16 give nothing.
        QTest::newRow("QRT fridag -ST3:16") << qrt << drift << 8.0 << QDate(2026, 12, 31) << 14.0 << 22.0
                                            << QByteArray("Nytt\x86rsaften-ST3:16") << false << 0.0 << 0.0 << 6.0;
        // A holiday without -ST gets no supplement at all, although the same hours on a plain
        // Tuesday give 3.
        QTest::newRow("QRT fridag uten -ST") << qrt << drift << 8.0 << QDate(2026, 12, 31) << 14.0 << 22.0
                                             << QByteArray("Nytt\x86rsaften") << false << 0.0 << 0.0 << 0.0;
        QTest::newRow("ZEL normaltid fra 11,5")
            << zel << drift << 11.5 << QDate(2026, 3, 9) << 8.0 << 20.0 << ingen << false << 0.0 << 0.0 << 0.0;
        // The start of the normal time decides here: at 11.5 the same twelve hours give nothing,
        // at 12 they give 8.
        QTest::newRow("ZEL normaltid fra 12")
            << zel << drift << 12.0 << QDate(2026, 3, 9) << 8.0 << 20.0 << ingen << false << 8.0 << 0.0 << 0.0;
        // With the table set in dagensTillegg, 20-24 lies wholly within 12-24 and gives 4 on level
        // 1; 22-24 also lies within 22-6 and gives 2 on level 2. The levels are counted side by
        // side.
        QTest::newRow("egen, over midnatt")
            << egen << ingen << 8.0 << QDate(2026, 3, 11) << 20.0 << 24.0 << ingen << false << 4.0 << 2.0 << 0.0;
        // No stampings here: the code makes the plan's normal hours count. They are 10-14, of
        // which 12-14 falls within 12-24, giving 2.
        QTest::newRow("egen, kode som betaler tillegg")
            << egen << ingen << 10.0 << QDate(2026, 3, 11) << 0.0 << 0.0 << ingen << true << 2.0 << 0.0 << 0.0;
    }
    void dagensTillegg()
    {
        QFETCH(QString, ordning);
        QFETCH(QByteArray, avdeling);
        QFETCH(double, normalStart);
        QFETCH(QDate, dato);
        QFETCH(double, inn);
        QFETCH(double, ut);
        QFETCH(QByteArray, fridag);
        QFETCH(bool, betaltKode);
        Oppsett.SKIFT_TILLEGG_TYPE = ordning;
        Oppsett.SKIFT_TILLEGG_AVD = QStringLiteral("DRIFT,LAGER");
        auto g = InitGruppe(3, 0);
        // All days of the week get the same plan, so differences between weekday, Saturday and
        // Sunday come from the supplement rules and not from the plan.
        for (auto& plan : g->Ukeplan)
            Skiftplan(plan, normalStart);
        g->UBAktiv = ordning.isEmpty();
        g->Skifttillegg.Hverdager = TUBSkiftTilleggDag{12, 24, 22, 6, 0, 0};
        // Day and month are both given as from and to; the rows with a holiday calculate 31
        // December.
        if (!fridag.isEmpty())
            QVERIFY(LeggTilFridag(*g, ArbeidsDag(), fridag, 31, 31, 12, 12));
        // Has to come after the last change to the group: BeregnDag is not handed g and finds the
        // group by its number.
        LagreHeleGruppe(*g);
        // The shift binds tighter than the bitwise or, so the last argument is 7 | 64 = 71.
        m_data->fravaerskode('p', "UB", 4, 7 | 1 << 6);
        Ansatt& a = m_data->ansatt(1, 1, 2026);
        a.Avdeling = avdeling;
        LeggTilGruppe(a, 3, 1, 1, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);
        DagTider dag;
        // A row with 0 to 0 means a day without stampings and gets no pair.
        if (ut > inn)
            Par(dag, inn, ut);
        if (betaltKode)
            dag.DagsStatus = 'p';
        const PeriodeTotaler r = BeregnDag(a, dag, false, dato.day(), dato.month(), dato.year());
        // The comparison of doubles is relative, so an expected 0.0 is met by exactly zero and not
        // by a small remainder.
        QTEST(r.SkifttilleggI, "nivaa1");
        QTEST(r.SkifttilleggII, "nivaa2");
        QTEST(r.SkifttilleggIII, "nivaa3");
    }

    void kolonnetekster()
    {
        Oppsett.SKIFT_TILLEGG_TYPE = QStringLiteral("QRT");
        Oppsett.SKIFT_TILLEGG_AVD = QStringLiteral("DRIFT");
        LagreHeleGruppe(*Ukegruppe(3));
        Ansatt& a = m_data->ansatt(1, 1, 2026);
        a.Avdeling = QByteArray("DRIFT");
        LeggTilGruppe(a, 3, 1, 1, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);
        // A text of its own to start with, so that the first comparison passes only if the call
        // has written to it.
        QString tekst = QStringLiteral("uendret");
        HentSkifttilleggTekst(a, 2, 10, 3, 2026, tekst);
        QCOMPARE(tekst, QStringLiteral("S.tillegg 40%"));
        HentSkifttilleggTekst(a, 4, 10, 3, 2026, tekst);
        QCOMPARE(tekst, QStringLiteral("S.tillegg 40%"));
        Ansatt& uten = m_data->ansatt(2, 1, 2026);
        try {
            HentSkifttillegg(uten, 10, 3, 2026);
            QFAIL("no error for an employee without a group");
        } catch (const TimelisteFeil& feil) {
            // The message is checked at both ends; what stands between them is left open.
            QVERIFY(feil.tekst().startsWith(QStringLiteral("Feil [719]. Finner ingen skifttillegg for ")));
            QVERIFY(feil.tekst().endsWith(QStringLiteral(" for dato 10/03/2026")));
        }
    }
};

QTEST_GUILESS_MAIN(TestSkifttillegg)
#include "tst_Skifttillegg.moc"
