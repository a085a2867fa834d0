/*
 * Exercises the day plan engine, where an ArbeidsDag keeps ordinary intervals and imposed overtime
 * in two separate chains. Kjede parses a compact text into a chain, Plan feeds such chains through
 * LeggTilTidsrom, and Tekst turns a chain back into the same notation, so that results can be
 * compared as text. QtTest runs a slot once for each row that the _data slot of the same name
 * supplies. The tests build their own plans and share no state. Times are decimal hours, so 11.5
 * is half past eleven, and boundaries that differ only by floating-point noise must count as
 * equal.
 */
#include <QTest>

#include "core/engine/ArbeidsDag.h"

using K = Tidskategori;

// addColumn, QFETCH and the row operator << carry values in a QVariant, which takes these types
// only when they are declared as metatypes.
Q_DECLARE_METATYPE(TidsromKjede)
Q_DECLARE_METATYPE(Tidskategori)
Q_DECLARE_METATYPE(Tidsrom)

namespace {

// "1:8-11.5 7:11.5-12" -> a chain; the category number comes first.
TidsromKjede Kjede(const char* beskrivelse)
{
    // Intervals are appended as written, with no sorting, merging or overlap check, so a
    // description must already be in the order the test wants.
    TidsromKjede k;
    const auto deler = QByteArray(beskrivelse).split(' ');
    for (const QByteArray& del : deler) {
        // Splitting an empty text gives one empty piece, and so does a doubled space. Skipping
        // them makes an empty description an empty chain.
        if (del.isEmpty())
            continue;
        const auto kolon = del.indexOf(':');
        // For 7:11.5-12 the colon is at index 1 and the dash at index 6, so mid(2, 4) gives 11.5
        // and mid(7) gives 12.
        const auto strek = del.indexOf('-', kolon);
        k.push_back({del.mid(kolon + 1, strek - kolon - 1).toDouble(), del.mid(strek + 1).toDouble(),
                     static_cast<K>(del.left(kolon).toInt())});
    }
    return k;
}

// Builds a plan through LeggTilTidsrom, unlike tests that assign a chain directly. Both loops make
// the same call, so it is the category, not the parameter an interval came in by, that decides
// which chain it ends up in.
ArbeidsDag Plan(const char* ordinaer, const char* paalagt = "")
{
    ArbeidsDag plan;
    for (const Tidsrom& t : Kjede(ordinaer))
        LeggTilTidsrom(plan, t.Kategori, t.Start, t.Slutt);
    for (const Tidsrom& t : Kjede(paalagt))
        LeggTilTidsrom(plan, t.Kategori, t.Start, t.Slutt);
    return plan;
}

// arg prints a double with six significant digits, so 17.099999999999998 comes out as 17.1.
// Comparing chains as text therefore ignores rounding noise and gives a readable message on
// failure.
QString Tekst(const TidsromKjede& k)
{
    QStringList deler;
    for (const Tidsrom& t : k)
        deler << QStringLiteral("%1:%2-%3").arg(int(t.Kategori)).arg(t.Start).arg(t.Slutt);
    return deler.join(u' ');
}

} // namespace

class TestArbeidsDag : public QObject {
    Q_OBJECT
private slots:
    void kategoriTekster_data()
    {
        QTest::addColumn<int>("kategori");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("normaltid") << 1 << QStringLiteral("Normaltid");
        QTest::newRow("lunsj ikke betalt") << 7 << QStringLiteral("Lunsj-ikke betalt");
        QTest::newRow("lunsj betalt") << 8 << QStringLiteral("Lunsj-betalt");
        QTest::newRow("paalagt overtid II") << 11 << QStringLiteral("Overtid II");
        QTest::newRow("ingen") << 99 << QStringLiteral("Finnes ikke");
        // 9 lies between valid numbers (8 and 11 have captions) but gives the same text as 99, so
        // the lookup cannot be a plain range test.
        QTest::newRow("ukjent byte") << 9 << QStringLiteral("Finnes ikke");
    }
    void kategoriTekster()
    {
        QFETCH(int, kategori);
        QFETCH(QString, tekst);
        const QString padded = KategoriTekst(static_cast<K>(kategori));
        // The caption is padded to a fixed 18 characters, one more than the longest one here,
        // Lunsj-ikke betalt with 17. TidsromTilTekst prints the padding too.
        QCOMPARE(padded.size(), 18);
        QCOMPARE(padded.trimmed(), tekst);
    }

    // The lookup ignores case and surrounding blanks, so it accepts the padded text that
    // KategoriTekst returns. Overtime captions exist in both lists, and the flag settles which
    // number is meant: Overtid III is 6 among the ordinary categories and 12 among the imposed
    // ones. A caption that is not in the chosen list gives 99.
    void tekstTilKategori_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("paalagtListe");
        QTest::addColumn<int>("kategori");
        QTest::newRow("padded caption") << QStringLiteral("Normaltid         ") << false << 1;
        QTest::newRow("lower case") << QStringLiteral(" lunsj-betalt") << false << 8;
        QTest::newRow("overtime ordinary") << QStringLiteral("Overtid III") << false << 6;
        QTest::newRow("overtime imposed") << QStringLiteral("Overtid III") << true << 12;
        QTest::newRow("normal time not in imposed list") << QStringLiteral("Normaltid") << true << 99;
        QTest::newRow("unknown") << QStringLiteral("Kaffe") << false << 99;
    }
    void tekstTilKategori()
    {
        QFETCH(QString, tekst);
        QFETCH(bool, paalagtListe);
        QFETCH(int, kategori);
        QCOMPARE(int(TekstTilKategori(tekst, paalagtListe)), kategori);
    }

    // Status 0 means the interval was inserted in sorted position, 2 that it was refused. A
    // refusal leaves the chain exactly as it was; nothing is trimmed to fit.
    void innsetting_data()
    {
        QTest::addColumn<TidsromKjede>("foer");
        QTest::addColumn<Tidsrom>("nytt");
        QTest::addColumn<TidsromKjede>("etter");
        QTest::addColumn<int>("status");
        const TidsromKjede tom;
        QTest::newRow("empty chain") << tom << Tidsrom{8, 12, K::Normaltid} << Kjede("1:8-12") << 0;
        QTest::newRow("touching before first")
            << Kjede("1:12-16") << Tidsrom{8, 12, K::Normaltid} << Kjede("1:8-12 1:12-16") << 0;
        // The new interval ends at 12.5, half an hour into the one that starts at 12, so it is
        // refused.
        QTest::newRow("overlapping first")
            << Kjede("1:12-16") << Tidsrom{8, 12.5, K::Normaltid} << Kjede("1:12-16") << 2;
        QTest::newRow("touching after last")
            << Kjede("1:8-12") << Tidsrom{12, 16, K::Fleksitid} << Kjede("1:8-12 2:12-16") << 0;
        QTest::newRow("overlapping last") << Kjede("1:8-12") << Tidsrom{11.5, 16, K::Fleksitid} << Kjede("1:8-12") << 2;
        QTest::newRow("exactly into gap") << Kjede("1:8-11.5 1:12-16") << Tidsrom{11.5, 12, K::LunsjIkkeBetalt}
                                          << Kjede("1:8-11.5 7:11.5-12 1:12-16") << 0;
        // The gap is 11.5 to 12 and the new interval needs until 12.25, so it is refused although
        // its start fits.
        QTest::newRow("gap too small") << Kjede("1:8-11.5 1:12-16") << Tidsrom{11.5, 12.25, K::LunsjIkkeBetalt}
                                       << Kjede("1:8-11.5 1:12-16") << 2;
        // Equal starts are no conflict in themselves: 8-8 ends at 8, where the new interval
        // begins, so the two only touch. In the next row the existing interval runs on to 10 and
        // they overlap.
        QTest::newRow("same start after zero length")
            << Kjede("1:8-8") << Tidsrom{8, 12, K::Normaltid} << Kjede("1:8-8 1:8-12") << 0;
        QTest::newRow("same start overlaps") << Kjede("1:8-10") << Tidsrom{8, 12, K::Normaltid} << Kjede("1:8-10") << 2;
        // 0.7 + 16.4 is 17.099999999999998, a hair below 17.1: still touching.
        QTest::newRow("touching through noise")
            << Kjede("1:8-17.1") << Tidsrom{0.7 + 16.4, 18, K::Fleksitid} << Kjede("1:8-17.1 2:17.1-18") << 0;
    }
    void innsetting()
    {
        QFETCH(TidsromKjede, foer);
        QFETCH(Tidsrom, nytt);
        QFETCH(TidsromKjede, etter);
        QFETCH(int, status);
        ArbeidsDag plan;
        plan.Ordinaer = foer;
        // Primed with the refusal value, so an accepted insert has to write 0 itself and cannot
        // pass on a status left at its default.
        plan.Status = 2;
        SettInnTidsromSortert(plan, nytt, plan.Ordinaer);
        QCOMPARE(Tekst(plan.Ordinaer), Tekst(etter));
        QCOMPARE(int(plan.Status), status);
    }

    // Category 4 stays in the ordinary chain, while 10 and 12 go to the imposed one. The two
    // chains may cover the same hours, here 16 to 20, because overlap counts only within a chain.
    void leggTilVelgerKjedeEtterKategori()
    {
        const ArbeidsDag plan = Plan("1:8-16 4:16-20", "10:16-18 12:18-20");
        QCOMPARE(Tekst(plan.Ordinaer), QStringLiteral("1:8-16 4:16-20"));
        QCOMPARE(Tekst(plan.PaalagtOvertid), QStringLiteral("10:16-18 12:18-20"));
        QVERIFY(HarTidsrom(plan));
        QVERIFY(!HarTidsrom(ArbeidsDag{}));
    }

    // The return value is true when there was nothing to merge and false when the chain was
    // changed. The flag picks the chain: false for Ordinaer, true for PaalagtOvertid; the other
    // one is left alone.
    void slaaSammen()
    {
        ArbeidsDag plan = Plan("1:8-12 1:12-16 2:16-18 2:18.5-19", "10:16-17 10:17-18");
        QVERIFY(!SlaaSammenTidsrom(plan, false));
        QCOMPARE(Tekst(plan.Ordinaer), QStringLiteral("1:8-16 2:16-18 2:18.5-19"));
        // Different categories and a gap never merge.
        QVERIFY(SlaaSammenTidsrom(plan, false));
        // Still two intervals after both calls on the ordinary chain, which shows that the imposed
        // chain was not touched.
        QCOMPARE(Tekst(plan.PaalagtOvertid), QStringLiteral("10:16-17 10:17-18"));
        QVERIFY(!SlaaSammenTidsrom(plan, true));
        QCOMPARE(Tekst(plan.PaalagtOvertid), QStringLiteral("10:16-18"));
        QVERIFY(SlaaSammenTidsrom(plan, true));
    }

    void slaaSammenGjennomStoey()
    {
        ArbeidsDag plan;
        // The first interval ends at 17.099999999999998 and the second starts at 17.1. Merging
        // must treat them as touching and take the end of the second, 18. The chain is assigned
        // directly so that the noise reaches the merge unchanged.
        plan.Ordinaer = {{15.1, 0.7 + 16.4, K::Normaltid}, {17.1, 18, K::Normaltid}};
        QVERIFY(!SlaaSammenTidsrom(plan, false));
        QCOMPARE(plan.Ordinaer.size(), std::size_t(1));
        QCOMPARE(plan.Ordinaer[0].Slutt, 18.0);
    }

    // Copying replaces both chains of the target, so the 3:0-24 it held before is gone.
    void kopier()
    {
        const ArbeidsDag kilde = Plan("2:7-8 1:8-16", "11:16-18");
        ArbeidsDag maal = Plan("3:0-24");
        KopierTidsrom(kilde, maal);
        QCOMPARE(Tekst(maal.Ordinaer), Tekst(kilde.Ordinaer));
        QCOMPARE(Tekst(maal.PaalagtOvertid), Tekst(kilde.PaalagtOvertid));
        // Source and target are the same object here. An implementation that cleared the target
        // before reading the source would lose everything.
        KopierTidsrom(maal, maal);
        QCOMPARE(Tekst(maal.Ordinaer), Tekst(kilde.Ordinaer));
    }

    // Moving the normal time also moves the edges of its neighbours, so the day stays without
    // gaps: 7 to 15 turns 2:0-8 into 2:0-7 and 2:16-24 into 2:15-24. A move that does not fit
    // leaves the whole chain as it was, with no partial change.
    void settNormaltid_data()
    {
        QTest::addColumn<TidsromKjede>("foer");
        QTest::addColumn<double>("fra");
        QTest::addColumn<double>("til");
        QTest::addColumn<TidsromKjede>("etter");
        const TidsromKjede dag = Kjede("2:0-8 1:8-16 2:16-24");
        QTest::newRow("moved inside neighbours") << dag << 7.0 << 15.0 << Kjede("2:0-7 1:7-15 2:15-24");
        // 5 lies before 6, where the previous interval starts, so that interval would get a
        // negative length.
        QTest::newRow("before the interval before")
            << Kjede("2:6-8 1:8-16 2:16-24") << 5.0 << 15.0 << Kjede("2:6-8 1:8-16 2:16-24");
        QTest::newRow("beyond the interval after")
            << Kjede("2:0-8 1:8-16 2:16-20") << 8.0 << 21.0 << Kjede("2:0-8 1:8-16 2:16-20");
        QTest::newRow("no interval after") << Kjede("2:0-8 1:8-16") << 9.0 << 17.0 << Kjede("2:0-9 1:9-17");
        QTest::newRow("normal time first") << Kjede("1:8-16 2:16-24") << 9.0 << 15.0 << Kjede("1:9-15 2:15-24");
        // 0 is refused although the interval before also starts at 0, so a start at midnight
        // cannot be set this way.
        QTest::newRow("zero from") << dag << 0.0 << 15.0 << dag;
        QTest::newRow("no normal time") << Kjede("2:0-24") << 8.0 << 15.0 << Kjede("2:0-24");
        QTest::newRow("reversed span") << dag << 15.0 << 7.0 << dag;
    }
    void settNormaltid()
    {
        QFETCH(TidsromKjede, foer);
        QFETCH(double, fra);
        QFETCH(double, til);
        QFETCH(TidsromKjede, etter);
        ArbeidsDag plan;
        plan.Ordinaer = foer;
        SettNormaltid(plan, fra, til);
        QCOMPARE(Tekst(plan.Ordinaer), Tekst(etter));
    }

    // The interval that holds the span is cut in two around it, and both parts keep their
    // category: 1:8-16 with a lunch from 11.5 to 12 becomes 1:8-11.5, 7:11.5-12 and 1:12-16. When
    // the span cannot be placed, the chain stays unchanged.
    void settInnTidsrom_data()
    {
        QTest::addColumn<TidsromKjede>("foer");
        QTest::addColumn<double>("fra");
        QTest::addColumn<double>("til");
        QTest::addColumn<TidsromKjede>("etter");
        const TidsromKjede dag = Kjede("2:0-8 1:8-16 2:16-24");
        QTest::newRow("default lunch") << dag << 11.5 << 12.0 << Kjede("2:0-8 1:8-11.5 7:11.5-12 1:12-16 2:16-24");
        QTest::newRow("in the first interval") << dag << 6.0 << 7.0 << Kjede("2:0-6 7:6-7 2:7-8 1:8-16 2:16-24");
        // The lunch would fit inside 8 to 16, yet nothing is inserted, because no interval in the
        // chain starts after 11.5.
        QTest::newRow("nothing starts later") << Kjede("2:0-8 1:8-16") << 11.5 << 12.0 << Kjede("2:0-8 1:8-16");
        // 15 to 17 crosses the boundary at 16, and a span is not divided between two intervals.
        QTest::newRow("span past the interval") << dag << 15.0 << 17.0 << dag;
        QTest::newRow("first starts after from") << Kjede("1:8-16 2:16-24") << 6.0 << 7.0 << Kjede("1:8-16 2:16-24");
        QTest::newRow("no normal time") << Kjede("2:0-8 2:8-24") << 11.5 << 12.0 << Kjede("2:0-8 2:8-24");
    }
    void settInnTidsrom()
    {
        QFETCH(TidsromKjede, foer);
        QFETCH(double, fra);
        QFETCH(double, til);
        QFETCH(TidsromKjede, etter);
        ArbeidsDag plan;
        plan.Ordinaer = foer;
        SettInnTidsrom(plan, K::LunsjIkkeBetalt, fra, til);
        QCOMPARE(Tekst(plan.Ordinaer), Tekst(etter));
    }

    // The plan has 3.5 + 3.5 normal hours and a paid lunch of 0.5, in all 7.5; flexitime and
    // overtime do not count. 40 percent takes off its share, 7.5 * 0.6 = 4.5. At 100 the full
    // hours come back, not 0, just as for values outside the range.
    void betaltNormaltid_data()
    {
        QTest::addColumn<double>("prosent");
        QTest::addColumn<double>("timer");
        QTest::newRow("0") << 0.0 << 7.5;
        QTest::newRow("40") << 40.0 << 4.5;
        QTest::newRow("100") << 100.0 << 7.5;
        QTest::newRow("over 100") << 150.0 << 7.5;
        QTest::newRow("negative") << -10.0 << 7.5;
    }
    void betaltNormaltid()
    {
        QFETCH(double, prosent);
        QFETCH(double, timer);
        const ArbeidsDag plan = Plan("2:7-8 1:8-11.5 8:11.5-12 1:12-15.5 4:15.5-18");
        QCOMPARE(BetaltNormaltid(plan, prosent), timer);
    }

    // Start is taken from the first normal time interval and end from the last, so the lunch
    // between them does not matter.
    void endepunkter()
    {
        const ArbeidsDag plan = Plan("2:7-8 1:8-11.5 7:11.5-12 1:12-15.5 8:15.5-16 2:16-18");
        QVERIFY(PlanHarFleksitid(plan));
        QCOMPARE(NormaltidStart(plan), 8.0);
        QCOMPARE(NormaltidSlutt(plan), 15.5);
        QCOMPARE(LunsjStart(plan), 15.5); // the last lunch of either kind
        QCOMPARE(LunsjSlutt(plan), 16.0);
        // This plan is not empty; it holds only category 3. A category that is absent gives 0.0,
        // which cannot be told from midnight.
        const ArbeidsDag tom = Plan("3:8-16");
        QVERIFY(!PlanHarFleksitid(tom));
        QCOMPARE(NormaltidStart(tom), 0.0);
        QCOMPARE(NormaltidSlutt(tom), 0.0);
        QCOMPARE(LunsjStart(tom), 0.0);
        QCOMPARE(LunsjSlutt(tom), 0.0);
    }

    // Each interval is clipped to the window before it is summed. The window 10 to 13 takes 1.5
    // hours from the first and 1 from the second, 2.5 together. An interval that only touches the
    // window adds nothing.
    void sumKategori_data()
    {
        QTest::addColumn<double>("fra");
        QTest::addColumn<double>("til");
        QTest::addColumn<double>("timer");
        // Normal time [8, 11.5] and [12, 15.5].
        QTest::newRow("window holds both") << 0.0 << 24.0 << 7.0;
        QTest::newRow("tail of one, head of the next") << 10.0 << 13.0 << 2.5;
        QTest::newRow("head only") << 6.0 << 9.0 << 1.0;
        QTest::newRow("window inside") << 9.0 << 10.0 << 1.0;
        QTest::newRow("touching start") << 6.0 << 8.0 << 0.0;
        QTest::newRow("touching end") << 15.5 << 17.0 << 0.0;
        QTest::newRow("in the gap") << 11.5 << 12.0 << 0.0;
        QTest::newRow("empty window") << 9.0 << 9.0 << 0.0;
        QTest::newRow("beyond the day") << 0.0 << 29.0 << 7.0;
    }
    void sumKategori()
    {
        QFETCH(double, fra);
        QFETCH(double, til);
        QFETCH(double, timer);
        const ArbeidsDag plan = Plan("2:7-8 1:8-11.5 7:11.5-12 1:12-15.5 2:15.5-18");
        QCOMPARE(SumKategori(plan.Ordinaer, K::Normaltid, fra, til), timer);
    }

    void sumKategoriTellerBareKategorien()
    {
        const ArbeidsDag plan = Plan("2:7-8 1:8-11.5 7:11.5-12 1:12-15.5 2:15.5-18");
        QCOMPARE(SumKategori(plan.Ordinaer, K::Fleksitid, 0, 24), 3.5);
        QCOMPARE(SumKategori(plan.Ordinaer, K::LunsjIkkeBetalt, 11.75, 24), 0.25);
        // The window is 3 hours long and holds the half-hour lunch, which leaves 2.5. The next
        // window has no lunch and counts in full.
        QCOMPARE(TimerUtenLunsj(plan, 10, 13), 2.5);
        QCOMPARE(TimerUtenLunsj(plan, 13, 15), 2.0);
    }

    // An interval owns its start but not its end, so 11.5 belongs to the lunch and 24.0 to
    // nothing. The tolerance for noise must stay well below 0.01 hours, since 11.49 still has to
    // be normal time.
    void kategoriVedTidspunkt_data()
    {
        QTest::addColumn<double>("tid");
        QTest::addColumn<int>("kategori");
        QTest::newRow("inside") << 9.0 << 1;
        QTest::newRow("start of the next wins") << 11.5 << 7;
        QTest::newRow("end of the day") << 24.0 << 99;
        QTest::newRow("before the first") << 6.0 << 99;
        QTest::newRow("start of the first") << 7.0 << 2;
        QTest::newRow("just before an end") << 11.49 << 1;
        QTest::newRow("noisy boundary") << 3 * 5.1 + 0.2 << 2; // 15.499999999999998
    }
    void kategoriVedTidspunkt()
    {
        QFETCH(double, tid);
        QFETCH(int, kategori);
        const ArbeidsDag plan = Plan("2:7-8 1:8-11.5 7:11.5-12 1:12-15.5 2:15.5-24");
        QCOMPARE(int(KategoriVedTidspunkt(plan.Ordinaer, tid)), kategori);
    }

    // The overriding chain comes first in the call and is kept whole; the base fills what remains.
    // A base interval can be cut several times: 8 to 16 under 9-10 and 12-13 leaves 8-9, 10-12 and
    // 13-16. Touching overriders leave no empty piece between them.
    void overlagre_data()
    {
        QTest::addColumn<TidsromKjede>("overstyrende");
        QTest::addColumn<TidsromKjede>("grunn");
        QTest::addColumn<TidsromKjede>("resultat");
        QTest::newRow("tail covered") << Kjede("10:15-18") << Kjede("1:8-16") << Kjede("1:8-15 10:15-18");
        QTest::newRow("nothing overrides") << TidsromKjede{} << Kjede("2:7-8 1:8-16") << Kjede("2:7-8 1:8-16");
        QTest::newRow("inside one interval")
            << Kjede("11:10-12") << Kjede("1:8-16") << Kjede("1:8-10 11:10-12 1:12-16");
        QTest::newRow("gap between overriders")
            << Kjede("10:9-10 12:12-13") << Kjede("1:8-16") << Kjede("1:8-9 10:9-10 1:10-12 12:12-13 1:13-16");
        QTest::newRow("touching overriders")
            << Kjede("10:9-10 11:10-13") << Kjede("1:8-16") << Kjede("1:8-9 10:9-10 11:10-13 1:13-16");
        QTest::newRow("base fully covered") << Kjede("10:6-20") << Kjede("2:7-8 1:8-16") << Kjede("10:6-20");
        QTest::newRow("filler") << Kjede("1:8-16") << Kjede("99:0-24") << Kjede("99:0-8 1:8-16 99:16-24");
    }
    void overlagre()
    {
        QFETCH(TidsromKjede, overstyrende);
        QFETCH(TidsromKjede, grunn);
        QFETCH(TidsromKjede, resultat);
        ArbeidsDag plan;
        // The status starts at 2 so that the check for 0 shows that the call resets it.
        plan.Status = 2;
        QCOMPARE(Tekst(OverlagrePaalagtOvertid(plan, overstyrende, grunn)), Tekst(resultat));
        QCOMPARE(int(plan.Status), 0);
    }

    // Hours are used up from the given time through normal time, flexitime and category 3, while
    // lunches are stepped over. From 10 with 2 hours, 1.5 go until 11.5 and the last 0.5 runs from
    // 12 to 12.5. No hours at all returns the given time, even outside the plan.
    void klokkeslettEtterTimer_data()
    {
        QTest::addColumn<TidsromKjede>("kjede");
        QTest::addColumn<double>("timer");
        QTest::addColumn<double>("tid");
        QTest::addColumn<double>("svar");
        const TidsromKjede dag = Kjede("1:8-11.5 7:11.5-12 1:12-16");
        QTest::newRow("across the lunch") << dag << 2.0 << 10.0 << 12.5;
        QTest::newRow("inside one interval") << dag << 1.0 << 8.0 << 9.0;
        QTest::newRow("no hours") << dag << 0.0 << 6.0 << 6.0;
        // 1.5 + 4 hours end exactly at 16, but an exact end moves on to the next interval that
        // counts, and there is none, so the answer is IkkeNaaelig.
        QTest::newRow("up to the end of the day plan") << dag << 5.5 << 10.0 << IkkeNaaelig;
        QTest::newRow("too many hours") << dag << 20.0 << 8.0 << IkkeNaaelig;
        QTest::newRow("outside every interval") << dag << 1.0 << 6.0 << IkkeNaaelig;
        QTest::newRow("overtime not counted") << Kjede("1:8-16 4:16-20") << 9.0 << 8.0 << IkkeNaaelig;
        QTest::newRow("flexitime and hours count") << Kjede("2:7-8 3:8-9 1:9-16") << 3.0 << 7.0 << 10.0;
        // Hours that run out exactly at the start of a lunch go on after the lunch.
        QTest::newRow("exact end, whole hours") << Kjede("1:6-10 7:10-10.5 1:10.5-14") << 2.0 << 8.0 << 10.5;
        QTest::newRow("exact end, tenths") << Kjede("1:13.1-17.1 7:17.1-17.6 1:17.6-20") << 2.0 << 15.1 << 17.6;
    }
    void klokkeslettEtterTimer()
    {
        QFETCH(TidsromKjede, kjede);
        QFETCH(double, timer);
        QFETCH(double, tid);
        QFETCH(double, svar);
        ArbeidsDag plan;
        plan.Ordinaer = kjede;
        // Sums of tenths carry rounding noise, hence the absolute tolerance. IkkeNaaelig goes
        // through the same subtraction and must therefore be a finite number.
        QVERIFY(qAbs(KlokkeslettEtterTimer(plan, timer, tid) - svar) < 1e-9);
    }

    void halvtimeTabell()
    {
        ArbeidsDag plan = Plan("2:7-8 1:8-11.5 7:11.5-12 1:12-15.75 2:15.75-18", "10:16-18.25");
        HalvtimeTabell tabell;
        // The table is filled with a category the plan lacks. It would show up as P below, so the
        // dots prove that empty cells are written too.
        tabell.fill(K::Timer);
        LagHalvtimeTabell(plan, 1, tabell);
        QString forventet;
        const auto fyll = [&](int antall, char tegn) { forventet += QString(antall, QLatin1Char(tegn)); };
        // 15.75 rounds to the even half hour 16.0; the cells still add up to the whole day.
        fyll(14, '.'), fyll(2, 'F'), fyll(7, 'N'), fyll(1, 'L'), fyll(8, 'N'), fyll(4, 'F'), fyll(12, '.');
        // P stands for every category not named here, not just imposed overtime.
        const auto somTekst = [](const HalvtimeTabell& t) {
            QString s;
            for (K k : t)
                s += k == K::Ingen             ? u'.'
                     : k == K::Normaltid       ? u'N'
                     : k == K::Fleksitid       ? u'F'
                     : k == K::LunsjIkkeBetalt ? u'L'
                                               : u'P';
            return s;
        };
        QCOMPARE(somTekst(tabell), forventet);

        // The same table is reused without a reset. 18.25 is 36.5 half hours and rounds to the
        // even 36, so the overtime fills cells 32 to 35, four in all.
        LagHalvtimeTabell(plan, 2, tabell);
        forventet.clear();
        fyll(32, '.'), fyll(4, 'P'), fyll(12, '.');
        QCOMPARE(somTekst(tabell), forventet);
    }

    // Cell i starts at i / 2 hours, so 20.0 is cell 40 and 47 is the last one. An end at 30 would
    // reach cell 60, so the writing has to stop at midnight.
    void halvtimeTabellSkriverIkkeForbiDagen()
    {
        ArbeidsDag plan;
        plan.Ordinaer = Kjede("1:20-30");
        HalvtimeTabell tabell;
        LagHalvtimeTabell(plan, 1, tabell);
        QCOMPARE(int(tabell[39]), 99);
        QCOMPARE(int(tabell[40]), 1);
        QCOMPARE(int(tabell[47]), 1);
    }

    // Decimal hours are printed as hours and minutes: 15.1 is 15.06, since a tenth of an hour is 6
    // minutes. The end of the day is written 24.00, not 00.00.
    void tekstlinjer()
    {
        const ArbeidsDag plan = Plan("1:8-11.5 7:11.5-12 1:12-15.1", "10:16-24");
        QStringList linjer;
        TidsromTilTekst(plan, 1, linjer);
        QCOMPARE(linjer, (QStringList{QStringLiteral("08.00-11.30:Normaltid         "),
                                      QStringLiteral("11.30-12.00:Lunsj-ikke betalt "),
                                      QStringLiteral("12.00-15.06:Normaltid         ")}));
        // 0 selects the imposed chain here, whereas LagHalvtimeTabell takes 2 for it. Only the
        // last line is compared, which holds whether the list is replaced or extended.
        TidsromTilTekst(plan, 0, linjer);
        QCOMPARE(linjer.last(), QStringLiteral("16.00-24.00:Overtid I         "));
    }
};

// The class is declared in a source file, so its moc output has to be included after it; the macro
// supplies a main without a GUI.
QTEST_GUILESS_MAIN(TestArbeidsDag)
#include "tst_ArbeidsDag.moc"
