/*
 * Checks the rules behind the working-time group wizard without showing a window: which page
 * follows which, what defaults and proposals the pages offer, what group the answers build, and
 * what ends up on disk. The building tests start from one set of default answers, change some of
 * them, and compare the block chains with chains written out by hand. The file tests create groups
 * in a temporary directory, which the setup points the global paths at before each test. Week
 * plans count days from Sunday as 0, the wizard's day lists from Monday as 0.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include "admin/wizard/Gruppeveiviser.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Fridag.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppefiler.h"
#include "core/engine/Gruppeposter.h"
#include "tests/support/TestMiljoe.h"

using K = Tidskategori;

namespace {

// A file that cannot be opened reads as empty, just like a file with no content, so a comparison
// with expected bytes fails in both cases instead of stopping the program.
QByteArray LesFil(const QString& navn)
{
    QFile f(navn);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Lets a chain be written inside QCOMPARE: the parentheses of the call keep the commas of the
// braced list within one macro argument.
TidsromKjede Kjede(std::initializer_list<Tidsrom> t)
{
    return TidsromKjede(t);
}

// The answers of a wizard run through every page with the defaults.
Veiviservalg Standardvalg()
{
    // Some answers are worked out from others, so the order matters: clock times and proposed
    // compensation follow from flexitime, overtime type and rates. A test that changes one of
    // those three afterwards must work out the clock times again if its plan depends on them.
    Veiviservalg v;
    v.klokkeslett = StandardKlokkeslett(v.fleksitid, Overtidstype(v), v.satsValgt);
    const int forslag = ForeslaaFriOvertid(v.fleksitid, Overtidstype(v), v.satsValgt);
    // Positions 5 and 6 are Saturday and Sunday, as this list starts on Monday. With flexitime and
    // overtime chosen by hand the proposal is GodtFleksitid, which is why default weekends and
    // holidays come out as flexitime all day.
    v.friGodtgjorelse[5] = v.friGodtgjorelse[6] = forslag;
    v.fridagGodtgjorelse = forslag;
    v.fridager.assign(Fridagsbokser(false).size(), true);
    // Ticks the reduced days with the hours their boxes propose; for Christmas Eve these are 10 to
    // 14, as veiledetStandard shows.
    for (const Redusertdagboks& b : Redusertdagbokser(false))
        v.reduserte.push_back({true, b.fra, b.til});
    return v;
}

// From day, to day, from month, to month.
QList<int> Datoer(const Fridag& f)
{
    return {f.FraDag, f.TilDag, f.FraMnd, f.TilMnd};
}

// Names are kept in stored form, so the wanted name is converted before the comparison. The
// pointer leads into the group's own list and holds only while the group lives unchanged. It is
// null when no day has the name, which is why callers verify it before use.
const Fridag* FinnNavn(const List& g, const QString& navn)
{
    for (const Fridag& f : g.Fridager) {
        if (f.Navn == TekstTilLagret(navn))
            return &f;
    }
    return nullptr;
}

} // namespace

// Qt Test calls init before and cleanup after each test function and each data row, so the
// directory and the environment are pointers that can be made anew. The clock is a member fixed at
// one moment; it is only registered and unregistered.
class TestGruppeveiviser : public QObject {
    Q_OBJECT

    TestMiljoe* m_miljoe = nullptr;
    TempKatalog* m_katalog = nullptr;
    FastKlokke m_klokke{QDateTime(QDate(2026, 12, 17), QTime(9, 0))};

    QString fil(const QString& navn) const { return m_katalog->fil(navn); }

private slots:
    void init()
    {
        m_miljoe = new TestMiljoe;
        m_katalog = new TempKatalog;
        // The globals are pointed at the temporary directory before a test reads or writes, so its
        // files land there. The group cache is emptied last, once paths and clock are in place.
        Datakatalog = m_katalog->sti();
        DataPrefiks = m_katalog->sti() + QLatin1Char('/');
        LoggKatalog = m_katalog->sti();
        FastData = FastDataPost();
        Klokke::settAktiv(&m_klokke);
        TomGruppeHurtigbuffer();
    }

    void cleanup()
    {
        // The cache, the active clock and the paths are global and outlive the test. They are
        // reset before the directory is deleted, so no path is left naming a directory that is
        // gone.
        TomGruppeHurtigbuffer();
        Klokke::settAktiv(nullptr);
        Datakatalog.clear();
        DataPrefiks.clear();
        LoggKatalog.clear();
        delete m_katalog;
        delete m_miljoe;
    }

    // Where "&Neste >" and "< &Tilbake" lead from each page, and the refusals that keep a page.
    void navigasjon_data()
    {
        // maate is 0 for the guided wizard, 1 for a copy and 2 for an empty group. neste is the
        // page expected after the button, and a refused step gives the page it started on. The
        // last column is not compared for page 1, which has nothing before it.
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("maate");
        QTest::addColumn<bool>("fleksitid");
        QTest::addColumn<bool>("overtid");
        QTest::addColumn<bool>("gruppeValgt");
        QTest::addColumn<bool>("rekkefoelge");
        QTest::addColumn<int>("neste");
        QTest::addColumn<bool>("avvist");
        QTest::addColumn<int>("tilbake");
        QTest::newRow("1 veiviser") << 1 << 0 << true << true << false << true << 2 << false << 1;
        QTest::newRow("1 kopi") << 1 << 1 << true << true << true << true << 7 << false << 1;
        QTest::newRow("1 kopi uten gruppe") << 1 << 1 << true << true << false << true << 1 << true << 1;
        QTest::newRow("1 tom") << 1 << 2 << true << true << false << true << 7 << false << 1;
        // Overtime leads to the rates on page 3 even without flexitime. With flexitime alone page
        // 3 is skipped, and with neither of them the next page is 7, where the name is given.
        QTest::newRow("2 overtid") << 2 << 0 << false << true << false << true << 3 << false << 1;
        QTest::newRow("2 fleksitid") << 2 << 0 << true << false << false << true << 4 << false << 1;
        QTest::newRow("2 ingen") << 2 << 0 << false << false << false << true << 7 << false << 1;
        QTest::newRow("3") << 3 << 0 << true << true << false << true << 4 << false << 2;
        QTest::newRow("4 med overtid") << 4 << 0 << true << true << false << true << 5 << false << 3;
        // Back has to mirror the way forward: without overtime page 3 was not shown, so page 4
        // returns to 2. In the same way page 7 returns to 2 when neither kind was chosen, and to 1
        // for a copy or an empty group, even though both flags are set in those rows.
        QTest::newRow("4 uten overtid") << 4 << 0 << true << false << false << true << 5 << false << 2;
        QTest::newRow("4 ute av rekkefølge") << 4 << 0 << true << true << false << false << 4 << true << 3;
        QTest::newRow("5") << 5 << 0 << true << true << false << true << 6 << false << 4;
        QTest::newRow("6") << 6 << 0 << true << true << false << true << 7 << false << 5;
        QTest::newRow("7 veiviser") << 7 << 0 << false << true << false << true << 7 << false << 6;
        QTest::newRow("7 bare fleksitid") << 7 << 0 << true << false << false << true << 7 << false << 6;
        QTest::newRow("7 ingen") << 7 << 0 << false << false << false << true << 7 << false << 2;
        QTest::newRow("7 kopi") << 7 << 1 << true << true << true << true << 7 << false << 1;
        QTest::newRow("7 tom") << 7 << 2 << true << true << false << true << 7 << false << 1;
    }
    void navigasjon()
    {
        QFETCH(int, side);
        QFETCH(int, maate);
        QFETCH(bool, fleksitid);
        QFETCH(bool, overtid);
        QFETCH(bool, gruppeValgt);
        QFETCH(bool, rekkefoelge);
        // The cast relies on Veivisermaate being numbered as in the maate column. The flags are
        // all NesteSide gets besides the page, so a row is a complete situation. A refusal shows
        // as a text in feil together with an unchanged side.
        const Navigasjon n{static_cast<Veivisermaate>(maate), fleksitid, overtid, gruppeValgt, rekkefoelge};
        const Sidevalg s = NesteSide(side, n);
        QTEST(s.side, "neste");
        QTEST(!s.feil.isEmpty(), "avvist");
        if (side > 1)
            QTEST(ForrigeSide(side, n), "tilbake");
    }

    void avvisningstekster()
    {
        // In the copy case the missing group is the only flag that is false. The second case has
        // no group selected either, but the guided wizard does not ask for one, so the refusal
        // there comes from the clock times.
        QCOMPARE(NesteSide(1, {Veivisermaate::Kopier, true, true, false, true}).feil,
                 QStringLiteral("Du har ikke valgt noen arbeidstidgruppe. Dette må gjøres før denne funksjonen kan "
                                "benyttes."));
        QCOMPARE(NesteSide(4, {Veivisermaate::Veiviser, true, true, false, false}).feil,
                 QStringLiteral("Klokkslettene må være i rekkefølge!"));
    }

    // Page 4's defaults: which fields show and what they hold (-1 empty, x hidden).
    void standardKlokkeslett_data()
    {
        // type is 1 for overtime chosen by hand, 0 for automatic and -1 for none. satser has one
        // digit for each of the rates I, II and III, with 1 for a ticked rate.
        QTest::addColumn<bool>("fleksitid");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("satser");
        QTest::addColumn<QString>("forventet");
        // Fields: start III, II, I, outer flex, normal, end normal, outer flex, I, II, III.
        QTest::newRow("manuell, alle satser") << true << 1 << "111"
                                              << "0 5 6 x 8 16 x 18 22 24";
        // Automatic overtime brings out the outer flexitime, 7 and 17; with overtime by hand the
        // same two fields are hidden.
        QTest::newRow("automatisk med fleksitid") << true << 0 << "111"
                                                  << "0 5 6 7 8 16 17 18 22 24";
        QTest::newRow("uten overtid") << true << -1 << "111"
                                      << "x x x x 8 16 x x x x";
        QTest::newRow("automatisk, uten overtid, fleksitid") << true << -1 << "000"
                                                             << "x x x x 8 16 x x x x";
        QTest::newRow("bare I og II") << false << 1 << "110"
                                      << "x 0 6 x 8 16 x 18 24 x";
        QTest::newRow("bare I") << false << 0 << "100"
                                << "x x 0 x 8 16 x 24 x x";
    }
    void standardKlokkeslett()
    {
        QFETCH(bool, fleksitid);
        QFETCH(int, type);
        QFETCH(QString, satser);
        QFETCH(QString, forventet);
        const std::array<bool, 3> valgt{satser[0] == u'1', satser[1] == u'1', satser[2] == u'1'};
        const Klokkeslett k = StandardKlokkeslett(fleksitid, type, valgt);
        QStringList vist;
        // Joins the fields into one text, so a failure shows the whole page at once. Whole hours
        // are written without decimals, 8 and not 8.0, to match the rows above.
        for (int f = 0; f < AntallTidsfelt; ++f)
            vist << (k.synlig[f] ? QString::number(k.tid[f]) : QStringLiteral("x"));
        QCOMPARE(vist.join(u' '), forventet);
        // The defaults must pass the order check themselves, or page 4 would refuse to move on
        // before anything had been typed.
        QVERIFY(KlokkeslettIRekkefoelge(k));
    }

    void rekkefoelge()
    {
        // One set of times is changed step by step, and each change stays for the next check. It
        // starts as 0 5 6 7 8 16 17 18 22 24, so 9 as outer flexitime breaks the rise towards 8,
        // and at the end 21.5 falls below the 22 of overtime II.
        Klokkeslett k = StandardKlokkeslett(true, 0, {true, true, true});
        k.tid[StartYtreFleksitid] = 9; // later than normal time's start
        QVERIFY(!KlokkeslettIRekkefoelge(k));
        k.tid[StartYtreFleksitid] = -1; // an empty field is passed over
        QVERIFY(KlokkeslettIRekkefoelge(k));
        k.synlig[StartOvertidII] = false;
        k.tid[StartOvertidII] = 23; // a hidden field too
        QVERIFY(KlokkeslettIRekkefoelge(k));
        k.tid[SluttOvertidIII] = 21.5; // ending before overtime II ends
        QVERIFY(!KlokkeslettIRekkefoelge(k));
    }

    void tidsfelt_data()
    {
        // A dot or a colon separates hours from minutes, so 7:05 is five past seven, while a comma
        // is a decimal sign and 8,5 becomes 8.30. Without a separator the last two digits of 1630
        // are the minutes. 7.75 is refused because 75 is too many minutes; it is not taken as a
        // decimal number.
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("forventet");
        QTest::addColumn<bool>("lesbar");
        QTest::newRow("punktum") << "7.30"
                                 << "7.30" << true;
        QTest::newRow("kolon") << "7:05"
                               << "7.05" << true;
        QTest::newRow("uten skille") << "1630"
                                     << "16.30" << true;
        QTest::newRow("desimal") << "8,5"
                                 << "8.30" << true;
        QTest::newRow("tom") << ""
                             << "" << true;
        QTest::newRow("midnatt") << "24"
                                 << "24.00" << true;
        QTest::newRow("minutter over 59") << "7.75"
                                          << "" << false;
        QTest::newRow("tekst") << "kl 8"
                               << "" << false;
    }
    void tidsfelt()
    {
        QFETCH(QString, tekst);
        QFETCH(bool, lesbar);
        // The result is an optional: no value means unreadable, and the expected text is compared
        // only when there is a value.
        const auto t = TolkTidsfelt(tekst);
        QCOMPARE(t.has_value(), lesbar);
        if (t)
            QTEST(*t, "forventet");
    }

    void satsforslag()
    {
        // Whether a rate is ticked is separate from its percentage: the fourth and fifth proposals
        // hold 133 and 100 for rate III but leave it unticked.
        const int forventet[6][3] = {{0, 50, 100},   {40, 50, 100}, {50, 100, 0},
                                     {50, 100, 133}, {40, 50, 100}, {40, 100, 0}};
        const char* valgt[6] = {"011", "111", "110", "110", "110", "110"};
        for (int p = 0; p < AntallSatsforslag; ++p) {
            const Satsforslag s = HentSatsforslag(p);
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(s.prosent[i], forventet[p][i]);
                QCOMPARE(s.valgt[i], valgt[p][i] == '1');
            }
        }
    }

    void friforslagOgKategori()
    {
        // Flexitime is proposed for days off when the group has it, unless overtime is automatic.
        // Then, and also without flexitime, the highest ticked rate is proposed, so {true, true,
        // false} gives overtime II. With no rate ticked there is nothing to propose and the answer
        // is -1.
        QCOMPARE(ForeslaaFriOvertid(true, 1, {true, true, true}), int(GodtFleksitid));
        QCOMPARE(ForeslaaFriOvertid(true, -1, {false, false, false}), int(GodtFleksitid));
        QCOMPARE(ForeslaaFriOvertid(true, 0, {true, true, true}), int(GodtOvertidIII));
        QCOMPARE(ForeslaaFriOvertid(false, 1, {true, true, false}), int(GodtOvertidII));
        QCOMPARE(ForeslaaFriOvertid(false, 1, {true, false, false}), int(GodtOvertidI));
        QCOMPARE(ForeslaaFriOvertid(false, 0, {false, false, false}), -1);
        // Positions in the compensation list do not follow the category numbers, so one cannot be
        // used in place of the other. -1, no choice made, becomes category 0.
        const int kategori[] = {6, 5, 4, 2, 3, 99};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(GodtgjorelseKategori(i), kategori[i]);
        QCOMPARE(GodtgjorelseKategori(-1), 0);
    }

    void navneforslag()
    {
        QStringList finnes{QStringLiteral("Arbeidstid1"), QStringLiteral("Arbeidstid2")};
        // The lambda holds finnes by reference, so removing Arbeidstid2 further down changes its
        // answer at once. The proposal counts the number at the end upwards until the name is
        // free: with 1 and 2 taken it gives 3. A name that is free from the start comes back
        // unchanged.
        const auto f = [&finnes](const QString& t) { return finnes.contains(t); };
        QCOMPARE(ForeslaaNavn(QStringLiteral("Arbeidstid1"), f), QStringLiteral("Arbeidstid3"));
        QCOMPARE(ForeslaaNavn(QStringLiteral("Kontor"), f), QStringLiteral("Kontor"));
        finnes.removeAt(1);
        QCOMPARE(ForeslaaNavn(QStringLiteral("Arbeidstid1"), f), QStringLiteral("Arbeidstid2"));
    }

    // The wizard with every default: flexitime, overtime chosen by hand, rates 40/50/100.
    void veiledetStandard()
    {
        const auto g = ByggVeiledetGruppe(Standardvalg(), 4, "Dag");
        QCOMPARE(g->GruppeNr, std::uint8_t(4));
        QCOMPARE(g->Navn, QByteArray("Dag"));
        QCOMPARE(g->OT1Prosent, std::uint8_t(40));
        QCOMPARE(g->OT2Prosent, std::uint8_t(50));
        QCOMPARE(g->OT3Prosent, std::uint8_t(100));
        QCOMPARE(g->PaalagtOvertidStart, std::uint8_t(1));
        QCOMPARE(g->Stillingstype, std::uint8_t(1));
        const TidsromKjede ordinaer = Kjede({{0, 8, K::Fleksitid}, {8, 16, K::Normaltid}, {16, 24, K::Fleksitid}});
        const TidsromKjede paalagt = Kjede({{0, 5, K::PaalagtOvertidIII},
                                            {5, 6, K::PaalagtOvertidII},
                                            {6, 18, K::PaalagtOvertidI},
                                            {18, 22, K::PaalagtOvertidII},
                                            {22, 24, K::PaalagtOvertidIII}});
        for (int d = 1; d <= 5; ++d) {
            QCOMPARE(g->Ukeplan[d].Ordinaer, ordinaer);
            QCOMPARE(g->Ukeplan[d].PaalagtOvertid, paalagt);
        }
        // Saturday and Sunday: flexitime all day, with overtime III imposed.
        for (int d : {0, 6}) {
            QCOMPARE(g->Ukeplan[d].Ordinaer, Kjede({{0, 24, K::Fleksitid}}));
            QCOMPARE(g->Ukeplan[d].PaalagtOvertid, Kjede({{0, 24, K::PaalagtOvertidIII}}));
        }
        // Ten holidays and seven reduced days (the Christmas week counts four).
        QCOMPARE(int(g->Fridager.size()), 17);
        const Fridag* mai = FinnNavn(*g, QStringLiteral("17. mai"));
        QVERIFY(mai);
        QCOMPARE(Datoer(*mai), QList<int>({17, 17, 5, 5}));
        QCOMPARE(mai->Ordinaer, Kjede({{0, 24, K::Fleksitid}}));
        const Fridag* himmelfart = FinnNavn(*g, QStringLiteral("Kr.Himmelfartsdag"));
        QVERIFY(himmelfart);
        // 159 is no calendar month. For this movable holiday the month fields hold a code, which
        // is compared just as it is stored.
        QCOMPARE(Datoer(*himmelfart), QList<int>({1, 1, 159, 159}));
        // A reduced day is the working day with normal time moved, before any lunch.
        const Fridag* julaften = FinnNavn(*g, QStringLiteral("Julaften"));
        QVERIFY(julaften);
        QCOMPARE(Datoer(*julaften), QList<int>({24, 1, 252, 252}));
        QCOMPARE(julaften->Ordinaer, Kjede({{0, 10, K::Fleksitid}, {10, 14, K::Normaltid}, {14, 24, K::Fleksitid}}));
        for (const char16_t* navn :
             {u"3. juledag", u"4. juledag", u"5. juledag", u"6. juledag", u"Ons før Skjærtorsdag", u"Nyttårsaften"})
            QVERIFY2(FinnNavn(*g, QString::fromUtf16(navn)), qPrintable(QString::fromUtf16(navn)));
    }

    void veiledetUtenFleksitidOgOvertid()
    {
        Veiviservalg v = Standardvalg();
        // The answers still carry clock times and ticked holidays, but these do not reach the
        // group: without flexitime and overtime the days become plain hours from 0 to 24 and the
        // holiday list stays empty. The percentages are written all the same.
        v.fleksitid = false;
        v.overtid = false;
        const auto g = ByggVeiledetGruppe(v, 2, "Timer");
        for (const Ukedagsplan& dag : g->Ukeplan) {
            QCOMPARE(dag.Ordinaer, Kjede({{0, 24, K::Timer}}));
            QVERIFY(dag.PaalagtOvertid.empty());
        }
        QVERIFY(g->Fridager.empty());
        QCOMPARE(g->OT1Prosent, std::uint8_t(40));
        QCOMPARE(g->PaalagtOvertidStart, std::uint8_t(0));
    }

    // Automatic overtime with flexitime: the overtime blocks are ordinary time around the outer
    // flexitime, and one imposed block spans the outer flexitime.
    void veiledetAutomatisk()
    {
        Veiviservalg v = Standardvalg();
        v.overtidsvalg = 0;
        // Type 0 brings in the outer flexitime, so the times from Standardvalg no longer fit and
        // are worked out again. The unpaid lunch then splits normal time into 8 to 11.5 and 12 to
        // 16.
        v.klokkeslett = StandardKlokkeslett(true, 0, v.satsValgt);
        v.betaltLunsj = false;
        const auto g = ByggVeiledetGruppe(v, 3, "Auto");
        QCOMPARE(g->Ukeplan[1].Ordinaer, Kjede({{0, 5, K::OvertidIII},
                                                {5, 6, K::OvertidII},
                                                {6, 7, K::OvertidI},
                                                {7, 8, K::Fleksitid},
                                                {8, 11.5, K::Normaltid},
                                                {11.5, 12, K::LunsjIkkeBetalt},
                                                {12, 16, K::Normaltid},
                                                {16, 17, K::Fleksitid},
                                                {17, 18, K::OvertidI},
                                                {18, 22, K::OvertidII},
                                                {22, 24, K::OvertidIII}}));
        QCOMPARE(g->Ukeplan[1].PaalagtOvertid, Kjede({{7, 17, K::PaalagtOvertidI}}));
        // The reduced days keep the plan from before the lunch went in.
        const Fridag* nyttaar = FinnNavn(*g, QStringLiteral("Nyttårsaften"));
        QVERIFY(nyttaar);
        // Three overtime blocks, flexitime, normal time, flexitime and three more overtime blocks
        // make nine. With lunch the normal time turns into three blocks and the total into eleven,
        // as on the Monday above.
        QCOMPARE(nyttaar->Ordinaer.size(), std::size_t(9));
    }

    // Without flexitime and with overtime by hand: hours before and after normal time.
    void veiledetUtenFleksitid()
    {
        Veiviservalg v = Standardvalg();
        v.fleksitid = false;
        // Leaving out rate III moves the clock times too, so they are worked out after the rates
        // are set. Overtime II then reaches midnight at both ends, 0 to 6 and 18 to 24, and is
        // also the rate imposed on the whole Saturday.
        v.satsValgt = {true, true, false};
        v.prosent = {50, 100, 0};
        v.klokkeslett = StandardKlokkeslett(false, 1, v.satsValgt);
        v.friGodtgjorelse[5] = v.friGodtgjorelse[6] = GodtTimer;
        v.fridagGodtgjorelse = GodtIngen;
        const auto g = ByggVeiledetGruppe(v, 3, "Skift");
        QCOMPARE(g->OT3Prosent, std::uint8_t(0)); // not above overtime II
        QCOMPARE(g->Ukeplan[2].Ordinaer, Kjede({{0, 8, K::Timer}, {8, 16, K::Normaltid}, {16, 24, K::Timer}}));
        QCOMPARE(g->Ukeplan[2].PaalagtOvertid,
                 Kjede({{0, 6, K::PaalagtOvertidII}, {6, 18, K::PaalagtOvertidI}, {18, 24, K::PaalagtOvertidII}}));
        QCOMPARE(g->Ukeplan[6].Ordinaer, Kjede({{0, 24, K::Timer}}));
        QCOMPARE(g->Ukeplan[6].PaalagtOvertid, Kjede({{0, 24, K::PaalagtOvertidII}}));
        // "Ingen godtgjørelse" on holidays leaves their plans empty.
        const Fridag* mai = FinnNavn(*g, QStringLiteral("1. mai"));
        QVERIFY(mai);
        // The holiday itself stays on the list; it is its blocks that are missing.
        QVERIFY(mai->Ordinaer.empty() && mai->PaalagtOvertid.empty());
    }

    void treFridagerGirDeltid_data()
    {
        // The digits run from Monday to Sunday. Two days off or none give position type 1 and
        // three give 2, so it is the Friday in the second row that tips it over.
        QTest::addColumn<QString>("fri");
        QTest::addColumn<int>("stillingstype");
        QTest::newRow("helg") << "0000011" << 1;
        QTest::newRow("fredag og helg") << "0000111" << 2;
        QTest::newRow("ingen") << "0000000" << 1;
    }
    void treFridagerGirDeltid()
    {
        QFETCH(QString, fri);
        Veiviservalg v = Standardvalg();
        for (int i = 0; i < 7; ++i) {
            // Position 4 is Friday here but day 5 in Ukeplan, where Sunday comes first. A working
            // day gets -1, no compensation chosen.
            v.fri[i] = fri[i] == u'1';
            v.friGodtgjorelse[i] = v.fri[i] ? GodtOvertidII : -1;
        }
        const auto g = ByggVeiledetGruppe(v, 5, "Deltid");
        QTEST(int(g->Stillingstype), "stillingstype");
        // Friday off gets its compensation; no choice would leave the day empty.
        QCOMPARE(g->Ukeplan[5].Ordinaer, v.fri[4] ? Kjede({{0, 24, K::OvertidII}}) : g->Ukeplan[1].Ordinaer);
    }

    void faeroeskeDager()
    {
        Veiviservalg v = Standardvalg();
        v.faeroesk = true;
        // One ticked holiday and one reduced day with its flag set make up the two days expected
        // below. The second reduced entry has the same hours but a false flag, so it adds nothing.
        v.fridager.assign(Fridagsbokser(true).size(), false);
        v.fridager[Fridagsbokser(true).indexOf(QStringLiteral("Páskaaftan"))] = true;
        v.reduserte = {{true, 8, 12}, {false, 8, 12}};
        const auto g = ByggVeiledetGruppe(v, 6, "Føroyar");
        QCOMPARE(int(g->Fridager.size()), 2);
        const Fridag* paaske = FinnNavn(*g, QStringLiteral("Páskaaftan"));
        QVERIFY(paaske);
        QCOMPARE(paaske->FraMnd, std::uint16_t(119));
        const Fridag* grunnlov = FinnNavn(*g, QStringLiteral("Grundlógardagur"));
        QVERIFY(grunnlov);
        QCOMPARE(Datoer(*grunnlov), QList<int>({5, 1, 246, 246}));
        QCOMPARE(grunnlov->Ordinaer, Kjede({{0, 8, K::Fleksitid}, {8, 12, K::Normaltid}, {12, 24, K::Fleksitid}}));
    }

    // The guided group lands on disk as the record files say, on the lowest free number.
    void skrevneFiler()
    {
        // An empty header file is enough to occupy number 1, so the new group has to take 2.
        QFile hode(fil(QStringLiteral("ARBTID1.HDR")));
        QVERIFY(hode.open(QIODevice::WriteOnly));
        hode.close();
        const Veiviserresultat r = OpprettGruppe(Standardvalg(), QStringLiteral("Dag"), 0, "ADM");
        QCOMPARE(r.gruppeNr, 2);
        QVERIFY(r.feil.isEmpty());

        QByteArray ukeplan;
        // Builds the expected file one packed record per block. The order is part of what is
        // checked: days from Sunday to Saturday, and within a day the ordinary blocks before the
        // imposed ones. That makes 2 + 5 * 8 + 2 = 44 records.
        const auto post = [&ukeplan](double fra, double til, K k, int dag) {
            UkeplanPost::Buffer b;
            PakkUkeplanPost({fra, til, std::uint8_t(k), std::uint16_t(dag)}, b);
            ukeplan.append(reinterpret_cast<const char*>(b.data()), b.size());
        };
        post(0, 24, K::Fleksitid, 0);
        post(0, 24, K::PaalagtOvertidIII, 0);
        for (int d = 1; d <= 5; ++d) {
            post(0, 8, K::Fleksitid, d);
            post(8, 16, K::Normaltid, d);
            post(16, 24, K::Fleksitid, d);
            post(0, 5, K::PaalagtOvertidIII, d);
            post(5, 6, K::PaalagtOvertidII, d);
            post(6, 18, K::PaalagtOvertidI, d);
            post(18, 22, K::PaalagtOvertidII, d);
            post(22, 24, K::PaalagtOvertidIII, d);
        }
        post(0, 24, K::Fleksitid, 6);
        post(0, 24, K::PaalagtOvertidIII, 6);
        QCOMPARE(LesFil(fil(QStringLiteral("ARBTID2.DTA"))), ukeplan);

        const QByteArray fridager = LesFil(fil(QStringLiteral("FRIDAG2.DTA")));
        // The chain in date order: New Year's Day first, with its one block of flexitime and one
        // of overtime III.
        FridagHode::Buffer hb;
        // The last number is how many blocks belong to the day, here one ordinary and one imposed.
        PakkFridagHode({TekstTilLagret(QStringLiteral("1. nyttårsdag")), 1, 1, 1, 1, 2}, hb);
        QCOMPARE(fridager.left(FridagHode::Storrelse), QByteArray(reinterpret_cast<const char*>(hb.data()), hb.size()));
        // The ten holidays have two blocks each. The seven reduced days have eight, three ordinary
        // and five imposed, so the file holds 17 headers and 20 + 56 = 76 block records.
        QCOMPARE(fridager.size(), 17 * FridagHode::Storrelse + (10 * 2 + 7 * 8) * FridagTidsromPost::Storrelse);

        // The bytes above check the writing; reading the group back checks that the reader
        // understands the same files.
        List lest(2, 0);
        LesHeleGruppe(lest);
        QCOMPARE(lest.Navn, QByteArray("Dag"));
        QCOMPARE(lest.PaalagtOvertidStart, std::uint8_t(1));
        QCOMPARE(int(lest.Fridager.size()), 17);
    }

    void tomOgIngenLedige()
    {
        Veiviservalg tom;
        tom.maate = Veivisermaate::Tom;
        const Veiviserresultat r = OpprettGruppe(tom, QStringLiteral("Tom"), 0, "ADM");
        QCOMPARE(r.gruppeNr, 1);
        // An empty group gets a header but no week plan file. Its name and its third rate, 100,
        // can still be read back.
        QVERIFY(!QFile::exists(fil(QStringLiteral("ARBTID1.DTA"))));
        List lest(1, 0);
        LesGruppe(lest);
        QCOMPARE(lest.Navn, QByteArray("Tom"));
        QCOMPARE(lest.OT3Prosent, std::uint8_t(100));

        // Number 1 went to the group just made, and bare header files take the rest. The next
        // attempt must answer with group number 0 and leave the directory untouched, which the two
        // equal file listings confirm.
        for (int n = 2; n <= HoyesteNyeGruppeNr; ++n) {
            QFile f(fil(QStringLiteral("ARBTID%1.HDR").arg(n)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QStringList foer = QDir(m_katalog->sti()).entryList(QDir::Files);
        const Veiviserresultat full = OpprettGruppe(Standardvalg(), QStringLiteral("Full"), 0, "ADM");
        QCOMPARE(full.gruppeNr, 0);
        QCOMPARE(m_miljoe->grensesnitt.meldinger.last(),
                 QStringLiteral("Beklager, men maksimum 250 arbeidstidgrupper kan defineres i Korvanta."));
        QCOMPARE(QDir(m_katalog->sti()).entryList(QDir::Files), foer);
    }

    // Two finishing at once: the second finds the first one's header and moves on.
    void nummerKrevesEksklusivt()
    {
        // Both groups start without a number. Claiming one also writes the header, so the name can
        // be read back at once and the next claim finds 1 taken.
        auto a = InitGruppe(0, 0);
        a->Navn = "A";
        auto b = InitGruppe(0, 0);
        b->Navn = "B";
        QCOMPARE(KrevLedigGruppeNr(*a), 1);
        QCOMPARE(KrevLedigGruppeNr(*b), 2);
        QCOMPARE(HentGruppeNavn(1), QStringLiteral("A"));
        QCOMPARE(HentGruppeNavn(2), QStringLiteral("B"));
    }

    void kopi()
    {
        auto kilde = ByggVeiledetGruppe(Standardvalg(), 1, "Kilde");
        // The source is saved first, because the copy is compared with its files on disk. Week
        // plan and holidays must match byte for byte, while the two groups keep separate names.
        LagreGruppeOgLogg(*kilde, "ADM");
        Veiviservalg v;
        v.maate = Veivisermaate::Kopier;
        const Veiviserresultat r = OpprettGruppe(v, QStringLiteral("Kopi"), 1, "ADM");
        QCOMPARE(r.gruppeNr, 2);
        QCOMPARE(LesFil(fil(QStringLiteral("ARBTID2.DTA"))), LesFil(fil(QStringLiteral("ARBTID1.DTA"))));
        QCOMPARE(LesFil(fil(QStringLiteral("FRIDAG2.DTA"))), LesFil(fil(QStringLiteral("FRIDAG1.DTA"))));
        QCOMPARE(HentGruppeNavn(2), QStringLiteral("Kopi"));
        QCOMPARE(HentGruppeNavn(1), QStringLiteral("Kilde"));
    }

    // A copy that cannot be finished leaves no group behind and says so.
    void kopiSomFeiler()
    {
        auto kilde = ByggVeiledetGruppe(Standardvalg(), 1, "Kilde");
        LagreGruppeOgLogg(*kilde, "ADM");
        // A directory under the name of the target file makes that part of the copy fail.
        // Afterwards number 2 must not stay occupied: the answer is group number 0 with a text
        // naming the source, and neither header nor week plan file remains.
        QVERIFY(QDir(m_katalog->sti()).mkdir(QStringLiteral("FRIDAG2.DTA"))); // the copy cannot land there
        Veiviservalg v;
        v.maate = Veivisermaate::Kopier;
        const Veiviserresultat r = OpprettGruppe(v, QStringLiteral("Kopi"), 1, "ADM");
        QCOMPARE(r.gruppeNr, 0);
        QCOMPARE(r.feil, QStringLiteral("Feil. Klarer ikke å kopiere arbeidstidgruppen \"Kilde\". Ingen ny "
                                        "arbeidstidgruppe er opprettet."));
        for (const QString& navn : {QStringLiteral("ARBTID2.HDR"), QStringLiteral("ARBTID2.DTA")})
            QVERIFY2(!QFile::exists(fil(navn)), qPrintable(navn));
    }
};

// This macro runs the tests on a QCoreApplication, which is enough as no widget is created. The
// moc file is included below because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestGruppeveiviser)
#include "tst_Gruppeveiviser.moc"
