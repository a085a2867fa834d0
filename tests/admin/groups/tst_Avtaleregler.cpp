/*
 * Checks the rules behind the group agreement window without opening a window: codes, limits,
 * texts, number input, the member tree and the drop decision made on that tree. Most tests are
 * table-driven: a slot ending in _data fills the rows, and the slot of the same name runs once per
 * row and reads the columns with QFETCH, so column names and types must match between the two. The
 * tree tests build employees in memory and pass bare pointers to ByggMedlemstre, so the owners
 * must stay alive until the last check.
 */
#include <QTest>

#include "admin/groups/Avtaleregler.h"
#include "admin/groups/Medlemstre.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansatt.h"
#include "core/engine/List.h"

// Lets the enum travel through the meta-type system, which addColumn and QFETCH use to store and
// read a column of this type.
Q_DECLARE_METATYPE(Overfoeringsmodus)
Q_DECLARE_METATYPE(Medlemsslipp)

namespace {

// The caller owns the employee. Trees built from it keep its bare address, so the owner has to
// outlive them.
std::unique_ptr<Ansatt> Person(const char* fornavn, const char* etternavn, bool inaktiv)
{
    std::unique_ptr<Ansatt> a = NyAnsatt();
    a->Fornavn = fornavn;
    a->Etternavn = etternavn;
    a->Inaktiv = inaktiv ? 1 : 0;
    return a;
}

// The tree as indented lines, one per node.
QStringList Linjer(const std::vector<Medlemsnode>& noder, const QString& innrykk = {})
{
    QStringList linjer;
    // Depth first, parent before children, so a single list comparison checks both order and
    // nesting.
    for (const Medlemsnode& n : noder) {
        linjer << innrykk + n.tekst;
        linjer << Linjer(n.barn, innrykk + QStringLiteral("  "));
    }
    return linjer;
}

} // namespace

class TestAvtaleregler : public QObject {
    Q_OBJECT

private slots:
    // One byte holds position and sick-leave statistics; every code decodes and encodes back.
    void stillingstype_data()
    {
        QTest::addColumn<int>("kode");
        QTest::addColumn<int>("stilling");
        QTest::addColumn<bool>("syk");
        // The code is not two independent bits: part-time is 2 and 3, while the statistics flag is
        // set for 1 and 2. Swapping 2 and 3 would flip the flag for part-time staff.
        QTest::newRow("0 heltid utenfor") << 0 << 0 << false;
        QTest::newRow("1 heltid med") << 1 << 0 << true;
        QTest::newRow("2 deltid med") << 2 << 1 << true;
        QTest::newRow("3 deltid utenfor") << 3 << 1 << false;
    }
    void stillingstype()
    {
        QFETCH(int, kode);
        QFETCH(int, stilling);
        QFETCH(bool, syk);
        const Stillingsvalg valg = DekodStillingstype(kode);
        QCOMPARE(valg, (Stillingsvalg{stilling, syk}));
        QCOMPARE(KodStillingstype(valg), kode);
    }

    // The mode buttons keep the limit and move it between the engine's bands.
    void overfoeringsmodus_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<QList<int>>("knapper"); // 0 På, 1 Av, 2 Spesifisert
        QTest::addColumn<QList<double>>("lagret");
        // Each press replaces the base instead of adding to it: 999 becomes 40000 + 999, then
        // 50000 + 999, then plain 999. The start value is written 999.0 because a double column
        // rejects an int at run time.
        QTest::newRow("999 av, spesifisert, på") << 999.0 << QList<int>{1, 2, 0} << QList<double>{40999, 50999, 999};
        QTest::newRow("0 av, spesifisert") << 0.0 << QList<int>{1, 2} << QList<double>{40000, 50000};
        // Pressing the active mode again must not add the base twice: 40100 stays 40100 and does
        // not become 80100.
        QTest::newRow("same mode twice") << 40100.0 << QList<int>{1, 1} << QList<double>{40100, 40100};
        QTest::newRow("spesifisert to av") << 50010.0 << QList<int>{1, 0} << QList<double>{40010, 10};
    }
    void overfoeringsmodus()
    {
        QFETCH(double, start);
        QFETCH(QList<int>, knapper);
        QFETCH(QList<double>, lagret);
        // The limit carries over from press to press, so an error in one step also shows in the
        // next. The two lists share an index, so lagret needs one value per button.
        double max = start;
        for (qsizetype i = 0; i < knapper.size(); ++i) {
            // The numbers in knapper are the enum's own values; reordering Overfoeringsmodus would
            // change which buttons these rows press.
            const auto modus = static_cast<Overfoeringsmodus>(knapper[i]);
            max = MaxEtterModus(max, modus);
            QCOMPARE(max, lagret[i]);
            QCOMPARE(OverfoeringsmodusFor(max), modus);
        }
    }

    // The window shows the mode the month closing uses, band by band.
    void modusEtterBaand_data()
    {
        QTest::addColumn<double>("max");
        QTest::addColumn<Overfoeringsmodus>("modus");
        QTest::newRow("9999") << 9999.0 << Overfoeringsmodus::Paa;
        // The Av band is wider than what the buttons write: it starts at 10000 and ends just below
        // 50000, although the buttons store it from 40000.
        QTest::newRow("10000") << 10000.0 << Overfoeringsmodus::Av;
        QTest::newRow("39999") << 39999.0 << Overfoeringsmodus::Av;
        QTest::newRow("49999") << 49999.0 << Overfoeringsmodus::Av;
        QTest::newRow("50000") << 50000.0 << Overfoeringsmodus::Spesifisert;
        QTest::newRow("negative") << -5.0 << Overfoeringsmodus::Paa;
    }
    void modusEtterBaand()
    {
        QFETCH(double, max);
        QFETCH(Overfoeringsmodus, modus);
        QCOMPARE(OverfoeringsmodusFor(max), modus);
    }

    void arbeidsdagensLengde_data()
    {
        QTest::addColumn<bool>("minimum");
        QTest::addColumn<int>("timer");
        QTest::addColumn<int>("minutter");
        QTest::addColumn<double>("lagret");
        // Without the minimum choice the hours and minutes are ignored, so 7 and 30 give 0.
        QTest::newRow("automatic") << false << 7 << 30 << 0.0;
        QTest::newRow("7.30") << true << 7 << 30 << 7.5;
        // Minutes count as sixtieths and 60 is accepted: 7 + 60/60 = 8.
        QTest::newRow("7 and 60 minutes") << true << 7 << 60 << 8.0;
        // A chosen minimum of 0.00 stores the same 0 as automatic, so the stored value alone
        // cannot tell the two apart.
        QTest::newRow("0.00") << true << 0 << 0 << 0.0;
    }
    void arbeidsdagensLengde()
    {
        QFETCH(bool, minimum);
        QFETCH(int, timer);
        QFETCH(int, minutter);
        QFETCH(double, lagret);
        // The setting is program-wide, so it is set for each row instead of depending on what ran
        // earlier.
        Oppsett.Avrunding_Min = 1;
        QCOMPARE(ArbeidsdagensLengde(minimum, timer, minutter), lagret);
    }

    // Head and name at most 39 characters, the whole at most 91.
    void loggtekst_data()
    {
        QTest::addColumn<QString>("navn");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("short") << u"Kontor"_qs
                               << u"Arbeidstidgruppen \"Kontor\" ble endret (Avtale dialogboks) og skrevet til fil."_qs;
        // The head with its opening quote is 19 characters, which leaves 20 for the name. The tail
        // from the closing quote takes 52, so this row lands exactly on 39 + 52 = 91.
        QTest::newRow("twenty") << u"ABCDEFGHIJKLMNOPQRST"_qs
                                << u"Arbeidstidgruppen \"ABCDEFGHIJKLMNOPQRST\" ble endret (Avtale dialogboks) og "
                                   "skrevet til fil."_qs;
        // The 23 letters are cut after T, the twentieth. Only the name gives way; the closing
        // quote and the ending stay whole.
        QTest::newRow("too long") << u"ABCDEFGHIJKLMNOPQRSTUVW"_qs
                                  << u"Arbeidstidgruppen \"ABCDEFGHIJKLMNOPQRST\" ble endret (Avtale dialogboks) og "
                                     "skrevet til fil."_qs;
        QTest::newRow("letters")
            << u"Sjåfør"_qs << u"Arbeidstidgruppen \"Sjåfør\" ble endret (Avtale dialogboks) og skrevet til fil."_qs;
    }
    void loggtekst()
    {
        QFETCH(QString, navn);
        QFETCH(QString, tekst);
        // The text is built in the stored character set, so the limit of 91 below counts stored
        // bytes, not QString characters.
        const QByteArray logg = AvtaleLoggTekst(TekstTilLagret(navn));
        QCOMPARE(TekstFraLagret(logg), tekst);
        QVERIFY(logg.size() <= 91);
    }

    void lesning_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("verdi");
        QTest::newRow("comma") << u"12,5"_qs << true << 12.5;
        QTest::newRow("point") << u"12.5"_qs << true << 12.5;
        // Empty input is a valid zero, not an error.
        QTest::newRow("empty") << QString() << true << 0.0;
        QTest::newRow("letters") << u"12x"_qs << false << 0.0;
    }
    void lesning()
    {
        QFETCH(QString, tekst);
        QFETCH(bool, ok);
        QFETCH(double, verdi);
        const TallResultat r = LesDesimaltall(tekst);
        QCOMPARE(r.ok(), ok);
        // On failure the verdi column is not read; the message must quote the input as it was
        // typed.
        if (ok)
            QCOMPARE(r.verdi, verdi);
        else
            QCOMPARE(r.feil, u'\'' + tekst + QStringLiteral("' er ikke en gyldig desimalverdi"));
    }

    void kodebokstav()
    {
        // Only the first character counts, and it is made upper case. Empty input gives a space,
        // not a null character.
        QCOMPARE(LesKodebokstav(u"v"_qs), 'V');
        QCOMPARE(LesKodebokstav(u"Kx"_qs), 'K');
        QCOMPARE(LesKodebokstav(u"4"_qs), '4');
        QCOMPARE(LesKodebokstav(QString()), ' ');
    }

    void periodetekst_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("turnusstart");
        QTest::addColumn<QString>("tekst");
        const int start = DagNr(5, 1, 2026);
        // The cast is needed because the value must have exactly the column's type; a bare enum
        // value would be rejected.
        QTest::newRow("main") << int(Hovedarbeidstid) << 0 << u"01/02-28/02"_qs;
        QTest::newRow("main with rota") << int(Hovedarbeidstid) << start << u"01/02-28/02 (Turnusstart: 05/01/26)"_qs;
        QTest::newRow("time-limited") << int(Tidsavgrenset) << start
                                      << u"01/02/2026-28/02/2026 (Turnusstart: 05/01/26)"_qs;
        // A rota start is passed here too, which shows that the kind decides and not just a
        // non-zero start.
        QTest::newRow("sick leave never rota") << int(Sykemelding) << start << u"01/02/2026-28/02/2026"_qs;
    }
    void periodetekst()
    {
        QFETCH(int, art);
        QFETCH(int, turnusstart);
        QFETCH(QString, tekst);
        // Main periods are built with year 0, and their text then shows day and month only.
        const int aar = art == Hovedarbeidstid ? 0 : 2026;
        QCOMPARE(PeriodeTekst(NyGruppe(4, 1, 2, aar, 28, 2, aar, turnusstart, art, 0)), tekst);
    }

    // Roots per pass, categories on demand, one employee node per kind, sorted at every level.
    void medlemstre()
    {
        auto ola = Person("Ola", "Nordmann", false);
        auto kari = Person("Kari", "Berg", false);
        auto per = Person("Per", "Aas", true);
        auto annen = Person("Anne", "Annen", false);
        // The second half-year is added before the first, so the order expected below can only
        // come from sorting.
        LeggTilGruppe(*ola, 4, 1, 7, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);
        LeggTilGruppe(*ola, 4, 1, 1, 0, 30, 6, 0, 0, Hovedarbeidstid, 0);
        LeggTilGruppe(*ola, 4, 3, 3, 2026, 4, 3, 2026, 0, Sykemelding, 50);
        LeggTilGruppe(*kari, 4, 1, 1, 2026, 31, 1, 2026, 0, Tidsavgrenset, 0);
        LeggTilGruppe(*per, 4, 1, 1, 2025, 31, 12, 2025, 0, Tidsavgrenset, 0);
        LeggTilGruppe(*annen, 5, 1, 1, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);
        const std::vector<Medlemsnode> tre =
            ByggMedlemstre(4, u"Vakt"_qs, {ola.get(), kari.get(), per.get(), annen.get()});
        // Both of ola's main periods hang under one employee node, while his sick leave gives him
        // a second node in another category. The inactive per ends up alone under the second root.
        QCOMPARE(
            Linjer(tre),
            (QStringList{u"Vakt [aktive]"_qs, u"  Hovedarbeidstid"_qs, u"    Nordmann, Ola"_qs, u"      01/01-30/06"_qs,
                         u"      01/07-31/12"_qs, u"  Sykemeldinger"_qs, u"    Nordmann, Ola"_qs,
                         u"      03/03/2026-04/03/2026"_qs, u"  Tidsavgrenset arbeidstid"_qs, u"    Berg, Kari"_qs,
                         u"      01/01/2026-31/01/2026"_qs, u"Vakt [inaktive]"_qs, u"  Tidsavgrenset arbeidstid"_qs,
                         u"    Aas, Per"_qs, u"      01/01/2025-31/12/2025"_qs}));
        QCOMPARE(tre[0].barn[0].barn[0].barn[0].periode->FraMnd, 1);
        QCOMPARE(tre[0].barn[0].barn[0].ansatt, ola.get());
        // A group without members gives no roots at all, not two empty ones.
        QCOMPARE(ByggMedlemstre(6, u"Tom"_qs, {ola.get()}).size(), std::size_t{0});
        // People are counted, not periods: ola has three entries in group 4 but adds one, so ola
        // and kari make 2 active and per 1 inactive.
        const Medlemstall tall = TellMedlemmer(4, {ola.get(), kari.get(), per.get(), annen.get()});
        QCOMPARE(MedlemstallTekst(tall), u"2 aktive og 1 inaktive"_qs);
        QCOMPARE(MedlemstallTekst(TellMedlemmer(5, {ola.get(), annen.get()})), u"1"_qs);
    }

    // The drop rule reads level and kind; a group's name never changes it.
    void medlemsslipp_data()
    {
        QTest::addColumn<QString>("gruppenavn");
        QTest::addColumn<bool>("gruppeValgt");
        QTest::addColumn<bool>("fraGruppelisten");
        QTest::addColumn<bool>("nodeValgt");
        QTest::addColumn<int>("under"); // -1 none, 0 root, 1.. the category of that kind + 1, 9 employee
        QTest::addColumn<Medlemsslipp>("svar");
        // The target is the root, which is otherwise accepted, so the refusal comes from the
        // missing group alone.
        QTest::newRow("no group") << u"A"_qs << false << false << false << 0 << Medlemsslipp::Avvist;
        QTest::newRow("from the group list") << u"A"_qs << true << true << false << 0 << Medlemsslipp::Avvist;
        // A missing target is accepted while no node is selected; once one is selected, as in the
        // next row, the same missing target is refused.
        QTest::newRow("nothing selected, anywhere")
            << u"A"_qs << true << false << false << -1 << Medlemsslipp::Tilknytt;
        QTest::newRow("selected, outside nodes") << u"A"_qs << true << false << true << -1 << Medlemsslipp::Avvist;
        QTest::newRow("root") << u"A"_qs << true << false << true << 0 << Medlemsslipp::Tilknytt;
        QTest::newRow("main category") << u"A"_qs << true << false << true << 1 << Medlemsslipp::Tilknytt;
        QTest::newRow("sick category") << u"A"_qs << true << false << true << 2 << Medlemsslipp::Avvist;
        QTest::newRow("time-limited category")
            << u"A"_qs << true << false << true << 3 << Medlemsslipp::TilknyttTidsavgrenset;
        QTest::newRow("employee") << u"A"_qs << true << false << true << 9 << Medlemsslipp::Avvist;
        // The name holds words from a category heading, so a rule that matched on node text would
        // answer TilknyttTidsavgrenset here.
        QTest::newRow("root of group named time-limited")
            << u"Tidsavgrenset vikar"_qs << true << false << true << 0 << Medlemsslipp::Tilknytt;
        QTest::newRow("root of group named sick leave")
            << u"Sykemeldinger"_qs << true << false << true << 0 << Medlemsslipp::Tilknytt;
    }
    void medlemsslipp()
    {
        QFETCH(QString, gruppenavn);
        QFETCH(bool, gruppeValgt);
        QFETCH(bool, fraGruppelisten);
        QFETCH(bool, nodeValgt);
        QFETCH(int, under);
        QFETCH(Medlemsslipp, svar);
        auto a = Person("Ola", "Nordmann", false);
        LeggTilGruppe(*a, 4, 1, 1, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);
        LeggTilGruppe(*a, 4, 1, 1, 2026, 2, 1, 2026, 0, Sykemelding, 0);
        LeggTilGruppe(*a, 4, 1, 1, 2026, 2, 1, 2026, 0, Tidsavgrenset, 0);
        // One active employee with an entry of each kind gives a single root with three
        // categories, so the positions picked below all exist.
        const std::vector<Medlemsnode> tre = ByggMedlemstre(4, gruppenavn, {a.get()});
        const Medlemsnode* node = nullptr;
        // With -1 the node stays null. Values 1 to 3 stand for kinds 0 to 2, so 3 finds the
        // category whose art is 2, and 9 picks the employee under the first category. The pointer
        // leads into tre, which must not change before the comparison.
        if (under == 0)
            node = &tre[0];
        else if (under == 9)
            node = &tre[0].barn[0].barn[0];
        else if (under > 0)
            for (const Medlemsnode& k : tre[0].barn)
                if (k.art == under - 1)
                    node = &k;
        QCOMPARE(VurderMedlemsslipp({gruppeValgt, fraGruppelisten, nodeValgt, node}), svar);
    }
};

// Only a core application is created, so a test that builds widgets would need QTEST_MAIN instead.
QTEST_GUILESS_MAIN(TestAvtaleregler)
#include "tst_Avtaleregler.moc"
