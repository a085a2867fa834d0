/*
 * Checks which working time applies to an employee on a date, from the choice of period and rota
 * week to sick leave, days off and on-call intervals. A test saves groups, gives an employee
 * periods in them with LeggTilGruppe, and then asks the lookups. Several lookups also leave the
 * chosen group behind in GjeldendeGruppe, so what it shows depends on the call made just before.
 * The fixture is new for each row, while the change counters and installed services are global and
 * are set by the tests that need them.
 */
#include <QTest>

#include "core/data/Lesemodus.h"
#include "core/engine/Arbeidstid.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/Fridag.h"
#include "core/engine/Gruppefiler.h"
#include "tests/support/Arbeidstidsdata.h"

namespace {

// Takes day, month, year, the reverse of QDate's order. The result serves as the rota start in
// LeggTilGruppe, where 0 means no rota.
int Dnr(int d, int m, int a)
{
    return DagNr(d, m, a);
}

// Group 3 in two rota variants: variant 0 has 7.5 normal hours a weekday, variant 1 has 5.5.
void LagRotagruppe()
{
    // The whole group is saved with variant 0 first; the second call adds only the week plan for
    // variant 1. AntallTurnusUker then gives 2.
    LagreHeleGruppe(*Ukegruppe(3, 0));
    LagreUkeplan(*Ukegruppe(3, 1, 1.5));
}

// A missing plan gives -1 and not 0, so it cannot be mistaken for a day with no normal hours and
// does not crash the comparison. Percentage 0 means no reduction.
double Normaltimer(const ArbeidsDag* plan)
{
    return plan ? BetaltNormaltid(*plan, 0) : -1.0;
}

} // namespace

class TestArbeidstid : public QObject {
    Q_OBJECT

    std::unique_ptr<Arbeidstidsdata> m_data;

private slots:
    // Runs before every data row as well, so periods added for one row are not there in the next.
    void init() { m_data = std::make_unique<Arbeidstidsdata>(QDateTime(QDate(2026, 3, 20), QTime(10, 0))); }
    // Without this, the assignment in init would construct the new fixture while the old one was
    // still alive.
    void cleanup() { m_data.reset(); }

    // A main period is matched on day and month alone: stored with 2027, it still applies in 2020
    // and 2031. It does not wrap around the new year, so 1 December to 1 February gives no group
    // on 15 December. A time-limited period is tied to its year, includes its last day and goes
    // before the main one. 0 means no group.
    void periodeSomGjelder_data()
    {
        QTest::addColumn<int>("fraDag");
        QTest::addColumn<int>("fraMnd");
        QTest::addColumn<int>("tilDag");
        QTest::addColumn<int>("tilMnd");
        QTest::addColumn<QDate>("dato");
        QTest::addColumn<int>("gruppe");
        QTest::newRow("hele året, et annet år") << 1 << 1 << 31 << 12 << QDate(2031, 6, 15) << 3;
        QTest::newRow("fra august, året før fraåret") << 1 << 8 << 31 << 12 << QDate(2020, 8, 15) << 3;
        QTest::newRow("dagen før perioden") << 1 << 8 << 31 << 12 << QDate(2026, 7, 31) << 0;
        QTest::newRow("slutt før start i året") << 1 << 12 << 1 << 2 << QDate(2026, 12, 15) << 0;
        QTest::newRow("tidsavgrenset går foran") << 1 << 1 << 31 << 12 << QDate(2026, 3, 10) << 5;
        QTest::newRow("tidsavgrenset, siste dag") << 1 << 1 << 31 << 12 << QDate(2026, 3, 15) << 5;
        QTest::newRow("etter tidsavgrenset") << 1 << 1 << 31 << 12 << QDate(2026, 3, 16) << 3;
    }
    void periodeSomGjelder()
    {
        QFETCH(int, fraDag);
        QFETCH(int, fraMnd);
        QFETCH(int, tilDag);
        QFETCH(int, tilMnd);
        QFETCH(QDate, dato);
        QFETCH(int, gruppe);
        Ansatt& a = m_data->ansatt(1, 1, 2026);
        LeggTilGruppe(a, 3, fraDag, fraMnd, 2027, tilDag, tilMnd, 2027, 0, Hovedarbeidstid, 0);
        LeggTilGruppe(a, 5, 1, 3, 2026, 15, 3, 2026, 0, Tidsavgrenset, 0);
        QCOMPARE(HentGruppeNrPaaDato(a, dato.day(), dato.month(), dato.year(), true, true), gruppe);
    }

    // Sick leave reduces the day only when it is in the same group as the working period. In
    // another group the employee still counts as sick, but with 0 percent, and the working group
    // stays active. A leave of 0 percent instead makes its own group the active one. At 100
    // percent without a working period there is neither sick leave nor an active group.
    void sykemelding_data()
    {
        QTest::addColumn<bool>("harArbeid");
        QTest::addColumn<int>("sykGruppe");
        QTest::addColumn<float>("prosent");
        QTest::addColumn<bool>("sykemeldt");
        QTest::addColumn<double>("sykeprosent");
        QTest::addColumn<bool>("hundre");
        QTest::addColumn<int>("aktivGruppe");
        QTest::newRow("50 % i arbeidsgruppen") << true << 3 << 50.0f << true << 50.0 << false << 3;
        QTest::newRow("50 % i en annen gruppe") << true << 4 << 50.0f << true << 0.0 << false << 3;
        QTest::newRow("100 % i arbeidsgruppen") << true << 3 << 100.0f << true << 100.0 << true << 3;
        QTest::newRow("100 % i en annen gruppe") << true << 4 << 100.0f << true << 0.0 << false << 3;
        QTest::newRow("100 % uten arbeidsperiode") << false << 3 << 100.0f << false << 0.0 << false << 0;
        QTest::newRow("0 %: egen gruppe") << true << 4 << 0.0f << true << 0.0 << false << 4;
        QTest::newRow("0 % uten arbeidsperiode") << false << 4 << 0.0f << true << 0.0 << false << 4;
    }
    void sykemelding()
    {
        QFETCH(bool, harArbeid);
        QFETCH(int, sykGruppe);
        QFETCH(float, prosent);
        LagreHeleGruppe(*Ukegruppe(3));
        LagreHeleGruppe(*Ukegruppe(4));
        Ansatt& a = m_data->ansatt(1, 1, 2026);
        // The years can be 0, since a main period repeats every year.
        if (harArbeid)
            LeggTilGruppe(a, 3, 1, 1, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);
        LeggTilGruppe(a, sykGruppe, 1, 3, 2026, 31, 3, 2026, 0, Sykemelding, prosent);
        QFETCH(bool, sykemeldt);
        QFETCH(double, sykeprosent);
        QFETCH(bool, hundre);
        QFETCH(int, aktivGruppe);
        QCOMPARE(ErSykemeldt(a, 10, 3, 2026), sykemeldt);
        QCOMPARE(HentSykeprosent(a, 10, 3, 2026), sykeprosent);
        QCOMPARE(Er100ProsentSyk(a, 10, 3, 2026), hundre);
        QCOMPARE(Er100ProsentSykDato(a, QDate(2026, 3, 10)), hundre);
        QCOMPARE(AktiverArbeidstid(a, 10, 3, 2026), aktivGruppe);
        // An active group and a day plan go together: without a group the lookup returns null.
        QCOMPARE(HentArbeidsdag(a, 10, 3, 2026) != nullptr, aktivGruppe != 0);
        // Neither 31 February nor 32 March exists. Both must give false, also in the rows where
        // the leave really is in another group.
        QVERIFY(!SykemeldingGjelderAnnenGruppe(a, 31, 2, 2026));
        QVERIFY(!SykemeldingGjelderAnnenGruppe(a, 32, 3, 2026));
    }

    // The weekday plan follows the rota week counted from the rota start, also before it, and a
    // time-limited period in the middle of the month takes over and gives the month back.
    void rotaOgPeriodeskifte_data()
    {
        // 2 March 2026 is a Monday and the rota start. 9 March is one week on, variant 1; 1 April
        // is 30 days on, four whole weeks, so variant 0 again. Before the start the count goes
        // backwards: 23 February is week -1, which must become variant 1 and not a negative index.
        QTest::addColumn<QDate>("dato");
        QTest::addColumn<double>("normaltid");
        QTest::newRow("mandag i rotastartens uke") << QDate(2026, 3, 2) << 7.5;
        QTest::newRow("søndag i samme uke") << QDate(2026, 3, 8) << 0.0;
        QTest::newRow("mandag uka etter") << QDate(2026, 3, 9) << 5.5;
        QTest::newRow("fredag uka etter") << QDate(2026, 3, 13) << 5.5;
        QTest::newRow("uka før rotastart") << QDate(2026, 2, 23) << 5.5;
        QTest::newRow("to uker før rotastart") << QDate(2026, 2, 16) << 7.5;
        QTest::newRow("tidsavgrenset fra den 16.") << QDate(2026, 3, 16) << 4.5;
        QTest::newRow("tidsavgrenset uka etter") << QDate(2026, 3, 23) << 4.5;
        QTest::newRow("tilbake i rota etter perioden") << QDate(2026, 4, 1) << 7.5;
        QTest::newRow("og uka etter") << QDate(2026, 4, 6) << 5.5;
    }
    void rotaOgPeriodeskifte()
    {
        QFETCH(QDate, dato);
        QFETCH(double, normaltid);
        LagRotagruppe();
        // The last argument of Ukegruppe sets the length of the day: 0.5 gives 4.5 normal hours
        // and 1.5 gives 5.5. Each plan thus has its own total, and the hours alone show which one
        // was used.
        LagreHeleGruppe(*Ukegruppe(5, 0, 0.5));
        Ansatt& a = m_data->ansatt(1, 1, 2026);
        LeggTilGruppe(a, 3, 1, 1, 0, 31, 12, 0, Dnr(2, 3, 2026), Hovedarbeidstid, 0);
        LeggTilGruppe(a, 5, 16, 3, 2026, 31, 3, 2026, 0, Tidsavgrenset, 0);
        QCOMPARE(HentNormaltid(a, dato.day(), dato.month(), dato.year()), normaltid);
    }

    // Variants count from 0: a variant the group does not have gives variant 0, never a week
    // file that is missing (which would make the day a day off).
    void valgtVariant_data()
    {
        QTest::addColumn<int>("rotastart");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("valgt");
        QTest::addColumn<double>("normaltid");
        const int start = Dnr(2, 3, 2026);
        QTest::newRow("variant 0") << start << 0 << 0 << 7.5;
        QTest::newRow("variant 1") << start << 1 << 1 << 5.5;
        // Two variants are numbered 0 and 1, so 2 is already outside.
        QTest::newRow("variant lik antallet") << start << 2 << 0 << 7.5;
        QTest::newRow("variant over antallet") << start << 3 << 0 << 7.5;
        QTest::newRow("negativ variant") << start << -1 << 0 << 7.5;
        // Without a rota start the request for variant 1 is ignored, although the group has that
        // week.
        QTest::newRow("uten rota") << 0 << 1 << 0 << 7.5;
    }
    void valgtVariant()
    {
        QFETCH(int, rotastart);
        QFETCH(int, variant);
        QFETCH(int, valgt);
        QFETCH(double, normaltid);
        LagRotagruppe();
        QCOMPARE(AntallTurnusUker(3), 2);
        Ansatt& a = m_data->ansatt(1, 1, 2026);
        LeggTilGruppe(a, 3, 1, 1, 0, 31, 12, 0, rotastart, Hovedarbeidstid, 0);
        // 11 March is in the second rota week, where the date alone would give variant 1. The rows
        // that expect 7.5 thus show that the fallback is variant 0 and not the week of the date.
        QCOMPARE(Normaltimer(HentArbeidsdagVariant(a, 11, 3, 2026, variant)), normaltid);
        // Reads what the lookup above left behind, so it has to come after it.
        QCOMPARE(int(GjeldendeGruppe()->Variant), valgt);
    }

    // The rota week count comes from the group cache: a week another program adds or deletes is
    // seen once that program has raised the group change counter and this one has noticed it,
    // and not before (the lookup never lists the directory).
    void rotaendringSeesNaarTellerenFlyttes_data()
    {
        QTest::addColumn<bool>("tredjeUkeFoer");
        QTest::addColumn<bool>("tellerFlyttet");
        QTest::addColumn<double>("foer");
        QTest::addColumn<double>("etter");
        QTest::newRow("uke lagt til, telleren flyttet") << false << true << 7.5 << 4.5;
        QTest::newRow("uke lagt til, telleren står") << false << false << 7.5 << 7.5;
        QTest::newRow("uke slettet, telleren flyttet") << true << true << 4.5 << 7.5;
        QTest::newRow("uke slettet, telleren står") << true << false << 4.5 << 4.5;
    }
    void rotaendringSeesNaarTellerenFlyttes()
    {
        QFETCH(bool, tredjeUkeFoer);
        QFETCH(bool, tellerFlyttet);
        QFETCH(double, foer);
        QFETCH(double, etter);
        // These two are global and outlive the fixture. Counter values left from an earlier row
        // could make a change look already noticed, or the other way round.
        Systemkontroll = SystemKontroll{};
        EgneTellere = EgneEndringstellere{};
        QVERIFY(MarkerFilEndret(false, false, false));
        LagRotagruppe();
        const auto tredjeUke = Ukegruppe(3, 2, 0.5); // 4.5 normal hours
        if (tredjeUkeFoer)
            LagreUkeplan(*tredjeUke);
        Ansatt& a = m_data->ansatt(1, 1, 2026);
        LeggTilGruppe(a, 3, 1, 1, 0, 31, 12, 0, Dnr(2, 3, 2026), Hovedarbeidstid, 0);
        // 16 March is the rota's third week: variant 0 of two weeks, variant 2 of three.
        QCOMPARE(Normaltimer(HentArbeidsdag(a, 16, 3, 2026)), foer);

        // The other program changes the weeks and, when it says so, raises the counter.
        if (tredjeUkeFoer)
            QVERIFY(QFile::remove(GruppeFilNavn(3, 2)));
        else
            LagreUkeplan(*tredjeUke);
        // Saving or removing a week plan does not move the counter by itself, so the other
        // program's notice is imitated here: the stored record is read, one counter is raised and
        // the record is written back with the rest intact.
        if (tellerFlyttet) {
            SystemKontroll k;
            QVERIFY(LesSystemKontroll(k, true));
            ++k.GruppefilEndret;
            QVERIFY(SkrivSystemKontroll(k));
        }

        // The poll has to come before the next lookup, since it is what empties the cache. It
        // returns true only when the counter has moved.
        QCOMPARE(TomGruppeHurtigbufferVedEndring(), tellerFlyttet);
        QCOMPARE(Normaltimer(HentArbeidsdag(a, 16, 3, 2026)), etter);
        // The second rota week is variant 1 whether the rota has two weeks or three, so this day
        // is 5.5 in every row.
        QCOMPARE(Normaltimer(HentArbeidsdag(a, 9, 3, 2026)), 5.5);
        // Noticed once: the next poll finds nothing new.
        QVERIFY(!TomGruppeHurtigbufferVedEndring());
    }

    // A partly sick day follows the working period's rota whichever lookup comes first, and the
    // stored sick leave keeps its own rota start.
    void delvisSykFoelgerArbeidsperiodensRota()
    {
        LagRotagruppe();
        Ansatt& a = m_data->ansatt(1, 1, 2026);
        LeggTilGruppe(a, 3, 1, 1, 0, 31, 12, 0, Dnr(2, 3, 2026), Hovedarbeidstid, 0);
        // The leave has no rota start of its own. Read by itself it would give variant 0 each
        // week, so 5.5 hours on 9 March can come only from the working period's rota.
        LeggTilGruppe(a, 3, 1, 3, 2026, 31, 3, 2026, 0, Sykemelding, 50);
        // A copy, compared further down to show that borrowing the rota start does not write it
        // into the stored leave.
        const Gruppe lagret = a.Sykemeldinger.front();

        QCOMPARE(AktiverArbeidstidVariant(a, 9, 3, 2026, 1), 3);
        QCOMPARE(int(GjeldendeGruppe()->Variant), 1);
        // The day plan keeps its full hours during a partial leave; only HentNormaltid takes off
        // the percentage, 5.5 * 0.5 = 2.75.
        QCOMPARE(Normaltimer(HentArbeidsdag(a, 9, 3, 2026)), 5.5);
        QCOMPARE(int(GjeldendeGruppe()->Variant), 1);
        // Two weeks after the start the rota is back at variant 0, even though the call before had
        // variant 1 active.
        QCOMPARE(Normaltimer(HentArbeidsdag(a, 16, 3, 2026)), 7.5);
        QCOMPARE(HentNormaltid(a, 9, 3, 2026), 2.75);
        QCOMPARE(a.Sykemeldinger.front(), lagret);
        // An explicit variant wins over the date, which would give 0 on 16 March.
        QCOMPARE(AktiverArbeidstidVariant(a, 16, 3, 2026, 1), 3);
        QCOMPARE(int(GjeldendeGruppe()->Variant), 1);
    }

    // The day off normally replaces the week plan with its own, here 8 to 12. Only when the group
    // has UBAktiv set and the name contains -ST does the ordinary week plan stay, 7.5 hours. The
    // date counts as a day off in all three rows, so ErFridag says nothing about which plan is in
    // use.
    void fridagMedSkifttillegg_data()
    {
        QTest::addColumn<bool>("skifttillegg");
        QTest::addColumn<QByteArray>("navn");
        QTest::addColumn<double>("normaltid");
        QTest::newRow("skift, -ST i navnet: ukeplanen") << true << QByteArray("Julaften-ST2:12") << 7.5;
        QTest::newRow("uten skift: fridagens plan") << false << QByteArray("Julaften-ST2:12") << 4.0;
        QTest::newRow("skift, uten -ST: fridagens plan") << true << QByteArray("Julaften") << 4.0;
    }
    void fridagMedSkifttillegg()
    {
        QFETCH(bool, skifttillegg);
        QFETCH(QByteArray, navn);
        QFETCH(double, normaltid);
        auto g = Ukegruppe(3);
        g->UBAktiv = skifttillegg;
        ArbeidsDag kort;
        LeggTilTidsrom(kort, K::Normaltid, 8, 12);
        // Both days are given before both months, so this covers 24 December alone. The day off
        // must be added before the group is saved, because the lookups work from the stored group.
        QVERIFY(LeggTilFridag(*g, kort, navn, 24, 24, 12, 12));
        LagreHeleGruppe(*g);
        Ansatt& a = m_data->ansatt(1, 1, 2026);
        LeggTilGruppe(a, 3, 1, 1, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);

        QCOMPARE(Normaltimer(HentArbeidsdag(a, 24, 12, 2026)), normaltid);
        QVERIFY(ErFridag(a, 24, 12, 2026));
        QCOMPARE(HentFridagTekst(a, 24, 12, 2026), QString::fromLatin1(navn));
        QVERIFY(!ErFridag(a, 23, 12, 2026));
        QVERIFY(HentFridagTekst(a, 23, 12, 2026).isEmpty());
    }

    // What the program installs at start-up answers from the employee's group and rota week.
    void programmetsOppslag()
    {
        // Has to come first: Motortjenester::aktive() and Arbeidsdagoppslag::aktivt() answer
        // through what is installed here.
        InstallerArbeidstidstjenester();
        auto g = Ukegruppe(3);
        g->SatserSomTekst = true;
        g->OT1Tekst = QStringLiteral("Kveld");
        LagreHeleGruppe(*g);
        auto v1 = Ukegruppe(3, 1, 1.5);
        LagreUkeplan(*v1);
        Ansatt& a = m_data->ansatt(1, 1, 2026);
        LeggTilGruppe(a, 3, 1, 1, 0, 31, 12, 0, Dnr(2, 3, 2026), Hovedarbeidstid, 0);
        LeggTilGruppe(a, 3, 16, 3, 2026, 20, 3, 2026, 0, Sykemelding, 100);
        QCOMPARE(Motortjenester::aktive().overtidsTekster(1, 10, 3, 2026).value(0), QStringLiteral("Kveld"));
        // Only employee 1 is set up with a group. Others get three blank texts and not an empty
        // list, so a caller can index them without a check.
        QCOMPARE(Motortjenester::aktive().overtidsTekster(2, 10, 3, 2026), QStringList({{}, {}, {}}));
        const Arbeidsdagoppslag& oppslag = Arbeidsdagoppslag::aktivt();
        QCOMPARE(oppslag.normaltimer(a, 9, 3, 2026), 5.5);
        QCOMPARE(oppslag.er100ProsentSyk(a, 17, 3, 2026), true);
        QCOMPARE(oppslag.satserSomTekst(a, 10, 3, 2026), std::optional<bool>(true));
        // The date is both input and result. From Friday 13 March the search passes the weekend,
        // the full sick leave from 16 to 20 March and one more weekend, and stops on Monday 23
        // March.
        int d = 13, m = 3, aar = 2026;
        QVERIFY(FinnNesteArbeidsdag(a, d, m, aar));
        QCOMPARE(QDate(aar, m, d), QDate(2026, 3, 23));
    }

    // A program that only reads does not end on a group whose header is gone: the dates of that
    // period have no working time, each of the employee's months there is reported once per lookup
    // and the other periods are as ever. A program that writes still finds the period.
    void gruppeUtenHodeILesemodus()
    {
        LagreHeleGruppe(*Ukegruppe(3));
        // Group 9 is used in a period below but is never saved, so it has no header.
        Ansatt& a = m_data->ansatt(1, 1, 2026);
        LeggTilGruppe(a, 3, 1, 1, 2026, 31, 12, 2026, 0, Hovedarbeidstid, 0);
        LeggTilGruppe(a, 9, 1, 3, 2026, 15, 3, 2026, 0, Tidsavgrenset, 0);
        QCOMPARE(HentGruppeNrPaaDato(a, 10, 3, 2026, true, true), 9);
        QList<Timelisteskade> skader;
        {
            // Read-only mode lasts as long as this object. The callback writes to skader by
            // reference, so the list is declared outside the block and can be examined afterwards.
            Lesemodus lesemodus([&skader](const Timelisteskade& s) { skader << s; });
            // The result is 0 and not 3: the main period does not step in for the damaged one,
            // although it covers the date.
            QCOMPARE(HentGruppeNrPaaDato(a, 10, 3, 2026, true, true), 0);
            QVERIFY(HentArbeidsdag(a, 10, 3, 2026) == nullptr);
            QCOMPARE(HentNormaltid(a, 10, 3, 2026), 0.0);
            QCOMPARE(HentNormaltid(a, 16, 3, 2026), 7.5);
            QCOMPARE(HentGruppeNrPaaDato(a, 16, 3, 2026, true, true), 3);
        }
        // The number of reports is left open, since several lookups above meet the same damage and
        // each may report it.
        QVERIFY(!skader.isEmpty());
        for (const Timelisteskade& s : skader) {
            QCOMPARE(int(s.art), int(Timelisteskade::Art::Gruppe));
            QCOMPARE(s.ansattnr, 1);
            QCOMPARE(s.mnd, 3);
            QCOMPARE(s.aar, 2026);
            QCOMPARE(s.fil, GruppeHodeFilNavn(9));
        }
    }

    void vaktintervaller()
    {
        Ansatt& a = m_data->ansatt(1, 1, 2026);
        // -1 marks a missing interval, because 0 is a real time of day; the Sunday plan below
        // starts its early interval there.
        const Vaktintervaller uten = HentVaktintervaller(a, 10, 3, 2026);
        QCOMPARE(uten.TidligFra, -1.0);
        QCOMPARE(uten.TidligTil, -1.0);
        QCOMPARE(uten.SenFra, -1.0);
        QCOMPARE(uten.SenTil, -1.0);
        QCOMPARE(HentVaktordning(a, 10, 3, 2026), 0);

        auto g = Ukegruppe(3);
        g->Vakt2Aktiv = true;
        // The first pair is the late interval and the third pair the early one. Index 0 is used on
        // the Tuesday, index 1 on the Sunday.
        g->Vakt2Tider[0] = VaktTider{16, 22, 0, 0, 6, 8, 0, 0};
        g->Vakt2Tider[1] = VaktTider{12, 24, 0, 0, 0, 10, 0, 0};
        LagreHeleGruppe(*g);
        LeggTilGruppe(a, 3, 1, 1, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);
        QCOMPARE(HentVaktordning(a, 10, 3, 2026), 2);
        const Vaktintervaller tirsdag = HentVaktintervaller(a, 10, 3, 2026);
        QCOMPARE(tirsdag.TidligFra, 6.0);
        QCOMPARE(tirsdag.TidligTil, 8.0);
        QCOMPARE(tirsdag.SenFra, 16.0);
        QCOMPARE(tirsdag.SenTil, 22.0);
        const Vaktintervaller soendag = HentVaktintervaller(a, 15, 3, 2026);
        QCOMPARE(soendag.SenFra, 12.0);
        QCOMPARE(soendag.TidligTil, 10.0);
    }
};

// As Q_OBJECT is used in a source file, the moc output must be included below the class.
QTEST_GUILESS_MAIN(TestArbeidstid)
#include "tst_Arbeidstid.moc"
