/*
 * Checks how working-time groups are stored on disk, read back and cached. A group is spread over
 * a header, month limits, settings, special days and one week plan per rota variant; the tests
 * save such groups or write raw bytes, load them into a fresh List and compare fields, files and
 * messages. File names resolve through the global DataPrefiks, and the group cache, clock, codes
 * and write hook are global too, so init and cleanup reset them around each test. The later tests
 * cover the order within a save: a failure leaves the old files alone, and the change counter
 * rises after the files are written.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Systemposter.h"
#include "core/data/Tider.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppefiler.h"
#include "core/engine/Gruppeposter.h"
#include "core/engine/Gruppetjenester.h"
#include "tests/support/TestMiljoe.h"

using K = Tidskategori;

namespace {

// Copies by length, so zero bytes inside a packed record do not end the array early.
QByteArray Bytes(const unsigned char* b, int n)
{
    return QByteArray(reinterpret_cast<const char*>(b), n);
}

// Truncates an existing file, so tests can overwrite a saved group file with damaged or partial
// content. A failed check here returns from this helper and not from the calling test.
void SkrivFil(const QString& navn, const QByteArray& innhold)
{
    QFile f(navn);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(innhold), innhold.size());
}

// A missing file and an empty one both give an empty array, so tests that care about the
// difference check QFile::exists or compare lists of file names as well.
QByteArray LesFil(const QString& navn)
{
    QFile f(navn);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The golden header: every field set, checked byte by byte by hand.
ArbtidHode GoldenHode()
{
    ArbtidHode h;
    h.Navn = "Dag";
    h.MinFleksOverfoering = -10.0;
    h.MaxFleksOverfoering = 7.5;
    h.OT1Prosent = 40;
    h.OT2Prosent = 50;
    h.OT3Prosent = 100;
    h.PaalagtOvertidStart = 1;
    h.Stillingstype = 2;
    h.Merknad = "ok";
    h.OvertidAvrunding = 2;
    h.PaalagtOvertidSomStandard = true;
    h.AdminKanOverstyre = false;
    h.MinTimerTime = 7;
    h.MinTimerMinutt = 30;
    return h;
}

// Written out by hand and not with PakkArbtidHode, so an error shared by the packing and unpacking
// code cannot hide. Bytes left at zero are part of the expectation, since goldenHode compares all
// 252.
QByteArray GoldenHodeBytes()
{
    QByteArray b(252, '\0');
    b[0] = 3;
    b[1] = 'D';
    b[2] = 'a';
    b[3] = 'g';
    const unsigned char minus10[] = {0x84, 0, 0, 0, 0, 0xA0}; // -1.25 * 2^3
    // The first byte is the exponent plus 129, and the last holds the sign bit and the top of the
    // fraction. Here 0x83 gives 2^2 and 0x70 gives 1 + 112/128 = 1.875, so 1.875 * 4 = 7.5. In
    // 0xA0 above, the high bit is the sign and the remaining 0x20 is the .25.
    const unsigned char sjuOgEnHalv[] = {0x83, 0, 0, 0, 0, 0x70};
    b.replace(21, 6, Bytes(minus10, 6));
    b.replace(27, 6, Bytes(sjuOgEnHalv, 6));
    b[33] = 40;
    b[34] = 50;
    b[35] = 100;
    b[36] = 1;
    b[37] = 2;
    // Byte 38 is the length of the note and its text starts at 39, the same length-prefixed form
    // as the name at byte 0.
    b[38] = 2;
    b[39] = 'o';
    b[40] = 'k';
    // A note of the full 196 characters ends at byte 234, so the fields after it start here. These
    // are the bytes a 235-byte header does not have, as gammeltHodeFullfoeres shows.
    b[235] = 2;
    b[240] = 1;
    b[242] = 7;
    b[243] = 30;
    return b;
}

// A group with every field away from its default and every settings section on.
std::unique_ptr<List> FullGruppe(int n, int variant)
{
    // Starts from the defaults and changes the fields, so a field that is forgotten on save or
    // load comes back as its default and fails SammenlignGrupper. Callers change the returned
    // group freely; each call builds a new one.
    auto g = InitGruppe(n, variant);
    g->Navn = QByteArray("Skift \x9d"
                         "st"); // a DOS letter in the name
    // 196 characters fill the note's place in the header completely, so a limit that is one too
    // low would cut it.
    g->Merknad = QByteArray(196, 'm');
    // The percentages must be 0 while the rates are texts: the header then stores a marker in
    // place of the first percentage, and a loaded group has 0 there. Another value would not
    // survive the round trip.
    g->OT1Prosent = 0;
    g->OT2Prosent = 0;
    g->OT3Prosent = 0;
    g->SatserSomTekst = true;
    g->OT1Tekst = QStringLiteral("Kveld");
    // The semicolon and the equals sign have a meaning of their own in settings files, so this
    // text shows that they come back as part of the value.
    g->OT2Tekst = QStringLiteral("Natt; helg=dobbel");
    g->OT3Tekst = QString(255, u'x');
    g->PaalagtOvertidStart = 1;
    g->MinTimerFoerPaalagtOvertid = 1.5;
    g->OvertidAvrunding = 2;
    g->PaalagtOvertidSomStandard = true;
    g->AdminKanOverstyre = true;
    g->Stillingstype = 3;
    g->MinFleksOverfoering = -20;
    // The limit carries its mode as an added amount: 50000 selects limits per month and leaves 30
    // as the limit itself. This mode is what makes the save write the .FOF file.
    g->MaxFleksOverfoering = 50000 + 30;
    // Each month gets its own numbers and every other month is active: the first is {0, 10, -5}
    // and the last {1, 21, -16}. A shift by one month or a swap of maximum and minimum would
    // therefore be seen.
    for (int m = 0; m < 12; ++m)
        g->FleksMnd[m] = {std::uint8_t(m % 2), std::int16_t(10 + m), std::int16_t(-5 - m)};
    g->UBAktiv = true;
    g->Skifttillegg.MinTimerPrUke = 12.25;
    g->Skifttillegg.Tekst1 = QStringLiteral("UB kveld");
    g->Skifttillegg.Tekst2 = QStringLiteral("UB natt");
    g->Skifttillegg.Tekst3 = QStringLiteral("UB helg");
    g->Skifttillegg.Hverdager = {17, 21, 21, 24, 0, 6};
    g->Skifttillegg.Lordager = {13, 24, 0, 6, 6, 8};
    g->Skifttillegg.Sondager = {0, 24, 1, 2, 3, 4.75};
    g->Vakt1Aktiv = true;
    g->StartVaktKode = 'W';
    g->StartUtkallingKode = 'X';
    g->FridagEkstraAvspasering = 3.25;
    g->VaktTimerPrTime = 5;
    g->ResterendeTimerTil = 4;
    g->ProsentTilAvspasering = 33.5;
    // The eight numbers differ enough between the two rows and the two schemes that values stored
    // under a neighbouring key do not pass the comparison.
    g->Vakt1Tider[0] = {16, 23, 7, 1, 6, 8, 2, 0.5};
    g->Vakt1Tider[1] = {15, 24, 9, 2, 0, 8, 8, 1};
    g->TimerUtkallingLeggesTil = 7;
    g->Vakt2Aktiv = true;
    g->Vakt2StartVaktKode = 'Y';
    g->GodtgjorelseTimerTil = 3;
    g->ProsentGodtgjorelse = 125.5;
    g->Vakt2Tider[0] = {18, 22, 4, 1, 5, 7, 2, 1};
    g->Vakt2Tider[1] = {10, 20, 10, 3, 4, 9, 5, 2};
    g->SummerOgTimer = true;
    g->OpptrappingAktiv = true;
    g->OpptrappingII = 10;
    g->OpptrappingIII = 20.5;
    // Days 1 to 5 get adjoining intervals of several categories, with quarter and half hours among
    // them, plus ordered overtime, which is compared as a chain separate from the ordinary one.
    for (int d = 1; d <= 5; ++d) {
        LeggTilTidsrom(g->Ukeplan[d], K::Fleksitid, 7, 8);
        LeggTilTidsrom(g->Ukeplan[d], K::Normaltid, 8, 11.5);
        LeggTilTidsrom(g->Ukeplan[d], K::LunsjBetalt, 11.5, 12);
        LeggTilTidsrom(g->Ukeplan[d], K::Normaltid, 12, 15.75);
        LeggTilTidsrom(g->Ukeplan[d], K::PaalagtOvertidII, 16, 18);
    }
    LeggTilTidsrom(g->Ukeplan[6], K::OvertidIII, 10, 14);
    ArbeidsDag kort;
    LeggTilTidsrom(kort, K::Normaltid, 8, 12);
    LeggTilTidsrom(kort, K::PaalagtOvertidI, 12, 13);
    // The arguments are from day, to day, from month, to month, so this day runs from 24 to 24 in
    // month 12. The FridagHode used further down takes day and month in pairs instead.
    LeggTilFridag(*g, kort, QByteArray("Julaften"), 24, 24, 12, 12);
    // Months 120 and 241 lie outside 1 to 12 and must still come back unchanged.
    LeggTilFridag(*g, ArbeidsDag(), QByteArray("VAKT p\x86sken"), 1, 1, 120, 120);
    LeggTilFridag(*g, ArbeidsDag(), QByteArray("Nytt\x86r"), 1, 1, 241, 241);
    // From the 15th of month 7 to the 10th of month 8: the to day is smaller than the from day,
    // which is valid because the month changes in between.
    LeggTilFridag(*g, ArbeidsDag(), QByteArray("Fellesferie"), 15, 10, 7, 8);
    return g;
}

// Compares the stored fields of two groups and stops at the first difference. The stop returns
// from this helper alone, so a caller that goes on to use the loaded group must ask
// QTest::currentTestFailed first.
void SammenlignGrupper(const List& a, const List& b)
{
    QCOMPARE(a.GruppeNr, b.GruppeNr);
    QCOMPARE(a.Variant, b.Variant);
    QCOMPARE(a.Navn, b.Navn);
    QCOMPARE(a.Merknad, b.Merknad);
    QCOMPARE(a.OT1Prosent, b.OT1Prosent);
    QCOMPARE(a.OT2Prosent, b.OT2Prosent);
    QCOMPARE(a.OT3Prosent, b.OT3Prosent);
    QCOMPARE(a.SatserSomTekst, b.SatserSomTekst);
    QCOMPARE(a.OT1Tekst, b.OT1Tekst);
    QCOMPARE(a.OT2Tekst, b.OT2Tekst);
    QCOMPARE(a.OT3Tekst, b.OT3Tekst);
    QCOMPARE(a.PaalagtOvertidStart, b.PaalagtOvertidStart);
    QCOMPARE(a.MinTimerFoerPaalagtOvertid, b.MinTimerFoerPaalagtOvertid);
    QCOMPARE(a.OvertidAvrunding, b.OvertidAvrunding);
    QCOMPARE(a.PaalagtOvertidSomStandard, b.PaalagtOvertidSomStandard);
    QCOMPARE(a.AdminKanOverstyre, b.AdminKanOverstyre);
    QCOMPARE(a.Stillingstype, b.Stillingstype);
    QCOMPARE(a.MinFleksOverfoering, b.MinFleksOverfoering);
    QCOMPARE(a.MaxFleksOverfoering, b.MaxFleksOverfoering);
    QVERIFY(a.FleksMnd == b.FleksMnd);
    QCOMPARE(a.UBAktiv, b.UBAktiv);
    QVERIFY(a.Skifttillegg == b.Skifttillegg);
    QCOMPARE(a.Vakt1Aktiv, b.Vakt1Aktiv);
    QCOMPARE(a.StartVaktKode, b.StartVaktKode);
    QCOMPARE(a.StartUtkallingKode, b.StartUtkallingKode);
    QCOMPARE(a.FridagEkstraAvspasering, b.FridagEkstraAvspasering);
    QCOMPARE(a.VaktTimerPrTime, b.VaktTimerPrTime);
    QCOMPARE(a.ResterendeTimerTil, b.ResterendeTimerTil);
    QCOMPARE(a.ProsentTilAvspasering, b.ProsentTilAvspasering);
    QCOMPARE(a.TimerUtkallingLeggesTil, b.TimerUtkallingLeggesTil);
    QCOMPARE(a.Vakt2Aktiv, b.Vakt2Aktiv);
    QCOMPARE(a.Vakt2StartVaktKode, b.Vakt2StartVaktKode);
    QCOMPARE(a.GodtgjorelseTimerTil, b.GodtgjorelseTimerTil);
    QCOMPARE(a.ProsentGodtgjorelse, b.ProsentGodtgjorelse);
    QCOMPARE(a.SummerOgTimer, b.SummerOgTimer);
    for (int i = 0; i < 2; ++i) {
        for (const auto* par : {&a.Vakt1Tider, &a.Vakt2Tider}) {
            const auto& t = (*par)[i];
            // par is the address of one of the arrays in a, and comparing it with &a.Vakt1Tider
            // picks the array with the same role in b.
            const auto& u = (par == &a.Vakt1Tider ? b.Vakt1Tider : b.Vakt2Tider)[i];
            QCOMPARE(t.SenVaktFrakl, u.SenVaktFrakl);
            QCOMPARE(t.SenVaktTilKl, u.SenVaktTilKl);
            QCOMPARE(t.SenVaktMaxTimer, u.SenVaktMaxTimer);
            QCOMPARE(t.SenVaktMinTimer, u.SenVaktMinTimer);
            QCOMPARE(t.TidligVaktFrakl, u.TidligVaktFrakl);
            QCOMPARE(t.TidligVaktTilkl, u.TidligVaktTilkl);
            QCOMPARE(t.TidligVaktMaxTimer, u.TidligVaktMaxTimer);
            QCOMPARE(t.TidligVaktMinTimer, u.TidligVaktMinTimer);
        }
    }
    QCOMPARE(a.OpptrappingAktiv, b.OpptrappingAktiv);
    QCOMPARE(a.OpptrappingII, b.OpptrappingII);
    QCOMPARE(a.OpptrappingIII, b.OpptrappingIII);
    for (int d = 0; d < 7; ++d) {
        QCOMPARE(a.Ukeplan[d].Ukedag, b.Ukeplan[d].Ukedag);
        QCOMPARE(a.Ukeplan[d].Ordinaer, b.Ukeplan[d].Ordinaer);
        QCOMPARE(a.Ukeplan[d].PaalagtOvertid, b.Ukeplan[d].PaalagtOvertid);
    }
    // Has to come before the loop, which ends on the list of a: with fewer days in b, the second
    // iterator would run past its end.
    QCOMPARE(a.Fridager.size(), b.Fridager.size());
    for (auto f = a.Fridager.begin(), h = b.Fridager.begin(); f != a.Fridager.end(); ++f, ++h) {
        QCOMPARE(f->Navn, h->Navn);
        QCOMPARE(f->FraDag, h->FraDag);
        QCOMPARE(f->TilDag, h->TilDag);
        QCOMPARE(f->FraMnd, h->FraMnd);
        QCOMPARE(f->TilMnd, h->TilMnd);
        QCOMPARE(f->Ordinaer, h->Ordinaer);
        QCOMPARE(f->PaalagtOvertid, h->PaalagtOvertid);
    }
}

// Reads the control record into a fresh local on each call, so two calls around a save show
// whether the counter moved.
int Gruppeteller()
{
    SystemKontroll k;
    LesSystemKontroll(k, true);
    return k.GruppefilEndret;
}

// Stands in for the services behind Gruppetjenester: the fixed number shows that a question is
// passed on, and the count shows how often the release call arrives.
class TelleTjenester final : public Motortjenester {
public:
    int hoyesteAnsattnummer() const override { return 42; }
    void frigiGruppeBuffer() override { ++frigitt; }
    int frigitt = 0;
};

} // namespace

class TestGruppefiler : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_miljoe = new TestMiljoe;
        m_katalog = new TempKatalog;
        Datakatalog = m_katalog->sti();
        DataPrefiks = m_katalog->sti() + QLatin1Char('/');
        // Logs go to the same folder as the group files, so a test that lists the folder must
        // expect KV- files there or filter them out.
        LoggKatalog = m_katalog->sti();
        // Tests change these globals, such as the customer name in FastData, so they are put back
        // to their defaults before the next test reads them.
        FastData = FastDataPost();
        Koder = Stemplingskoder();
        m_klokke.sett(QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
        Klokke::settAktiv(&m_klokke);
        // The cache outlives a single test. Without this, a group number used earlier could be
        // answered with the group from a folder that is already deleted.
        TomGruppeHurtigbuffer();
    }
    void cleanup()
    {
        TomGruppeHurtigbuffer();
        // The hooks are lambdas that capture locals of their test by reference, so one left in
        // place would refer to variables that no longer exist when the next test saves a group.
        Gruppelagring::settSkrivekrok({});
        // The clock is a member of this object and was registered by address; it is withdrawn so
        // that the global pointer does not outlast it.
        Klokke::settAktiv(nullptr);
        Datakatalog.clear();
        DataPrefiks.clear();
        LoggKatalog.clear();
        FastData = FastDataPost();
        delete m_katalog;
        delete m_miljoe;
    }

    void goldenHode()
    {
        ArbtidHode::Buffer b;
        PakkArbtidHode(GoldenHode(), b);
        // Compared as spaced hex, so a failure shows which byte differs instead of an unreadable
        // binary array.
        QCOMPARE(Bytes(b.data(), int(b.size())).toHex(' '), GoldenHodeBytes().toHex(' '));
        const QByteArray golden = GoldenHodeBytes();
        // The reverse direction starts from the hand-written bytes and not from the packed result,
        // so packing and unpacking are tested separately.
        QCOMPARE(PakkUtArbtidHode(reinterpret_cast<const unsigned char*>(golden.constData()), 252), GoldenHode());
    }

    void gammeltHodeFullfoeres_data()
    {
        QTest::addColumn<QByteArray>("kunde");
        QTest::addColumn<int>("avrunding");
        QTest::newRow("ordinary site") << QByteArray("Bedrift AS") << 0;
        QTest::newRow("site Qam") << QByteArray("Qam") << 1;
    }
    void gammeltHodeFullfoeres()
    {
        QFETCH(QByteArray, kunde);
        QFETCH(int, avrunding);
        FastData.Kundenavn = kunde;
        // Cuts the header just before byte 235. Overtime rounding, the standard flag and the
        // minimum time are then not in the file and have to be filled in by LesGruppe.
        SkrivFil(GruppeHodeFilNavn(4), GoldenHodeBytes().left(235));
        auto g = InitGruppe(4, 0);
        LesGruppe(*g);
        QCOMPARE(g->Navn, QByteArray("Dag"));
        QCOMPARE(g->MinFleksOverfoering, -10.0);
        QCOMPARE(g->MaxFleksOverfoering, 7.5);
        QCOMPARE(g->OT3Prosent, std::uint8_t(100));
        QCOMPARE(g->Stillingstype, std::uint8_t(2));
        // The note "ok" lies at bytes 38 to 40, inside the part that was kept, yet a header of the
        // shorter length is expected to load without a note.
        QCOMPARE(g->Merknad, QByteArray());
        // The stored value 2 was cut away. What replaces it depends on the customer name: 0 for
        // the ordinary site and 1 for the other.
        QCOMPARE(g->OvertidAvrunding, avrunding);
        QCOMPARE(g->PaalagtOvertidSomStandard, false);
        QCOMPARE(g->MinTimerFoerPaalagtOvertid, 0.0);
    }

    void helGruppeRundtur_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("ukeplanfil");
        QTest::newRow("base week") << 0 << QStringLiteral("ARBTID7.DTA");
        QTest::newRow("rota variant") << 3 << QStringLiteral("ARBTID7.U03");
    }
    void helGruppeRundtur()
    {
        QFETCH(int, variant);
        QFETCH(QString, ukeplanfil);
        const auto g = FullGruppe(7, variant);
        QCOMPARE(HentFridagStatus(*g), 0);
        // One call writes all the files of the group. A rota variant writes its week plan to .U03
        // instead of .DTA, while the other four names are the same for all variants.
        LagreGruppeOgLogg(*g, QByteArray("Kari Admin"));
        for (const QString& navn : {QStringLiteral("ARBTID7.HDR"), QStringLiteral("ARBTID7.FOF"),
                                    QStringLiteral("ARBTID7.INI"), QStringLiteral("FRIDAG7.DTA"), ukeplanfil})
            QVERIFY2(QFile::exists(m_katalog->fil(navn)), qPrintable(navn));

        // A fresh group with default values, so nothing set in the saved one can reach the
        // comparison except through the files.
        const auto lest = InitGruppe(7, variant);
        LesHeleGruppe(*lest);
        SammenlignGrupper(*g, *lest);
        // A failed comparison has returned from SammenlignGrupper only. The lines below use
        // special days by position and must not run on a group that did not load whole.
        if (QTest::currentTestFailed())
            return;
        // An on-call special day gets the group's extra compensatory hours, others none.
        QCOMPARE(HentFridag(*lest, 3)->Navn.left(4), QByteArray("VAKT"));
        // The third day is the on-call one, although it was added second: the positions count from
        // 1 and follow the date, which gives months 7, 12, 120 and 241 for days added as 12, 120,
        // 241 and 7.
        QCOMPARE(HentFridag(*lest, 3)->EkstraAvspasering, 3.25);
        QCOMPARE(HentFridag(*lest, 1)->EkstraAvspasering, 0.0);
        // The day plans point back to their group. After a load they must point at the loaded
        // object, since the saved one has its own lifetime.
        QCOMPARE(lest->Ukeplan[3].Eier, lest.get());
        // What the day calculation reads comes from the loaded group.
        const Beregningsregler r = HentBeregningsregler(*lest);
        // The rules are checked against the literals in FullGruppe, so both the load and the
        // copying into Beregningsregler are covered.
        QCOMPARE(r.OvertidAvrunding, 2);
        QCOMPARE(r.OpptrappingIII, 20.5);
        QCOMPARE(r.ResterendeTimerTil, 4);
        QCOMPARE(r.TimerUtkallingLeggesTil, std::uint8_t(7));
        QCOMPARE(r.Vakt2Tider[1].SenVaktTilKl, 20.0);
        QCOMPARE(r.ProsentGodtgjorelse, 125.5);
        QVERIFY(r.SummerOgTimer);
    }

    void vaktbokstaverHoererTilGruppen()
    {
        const auto g = FullGruppe(2, 0);
        LagreGruppe(*g);
        const auto lest = InitGruppe(2, 0);
        LesGruppe(*lest);
        QCOMPARE(lest->StartVaktKode, 'W');
        QCOMPARE(lest->StartUtkallingKode, 'X');
        QCOMPARE(lest->Vakt2StartVaktKode, 'Y');
        // The letters a timesheet stores for on-call and call-out stay the program's.
        QCOMPARE(Koder.VaktKode, 'V');
        QCOMPARE(Koder.UtkallingKode, 'U');
    }

    void satsTekster_data()
    {
        QTest::addColumn<bool>("somTekst");
        QTest::addColumn<int>("klasse");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("percent I") << false << 1 << QStringLiteral("40%");
        QTest::newRow("percent III") << false << 3 << QStringLiteral("100%");
        QTest::newRow("text II") << true << 2 << QStringLiteral("Natt; helg=dobbel");
        // Classes run from 1 to 3. The numbers just outside, 4 and 0, give the fixed error text
        // with rates as texts and as percentages alike.
        QTest::newRow("class 4") << true << 4 << QStringLiteral("Feil %X");
        QTest::newRow("class 0") << false << 0 << QStringLiteral("Feil %X");
    }
    void satsTekster()
    {
        QFETCH(bool, somTekst);
        QFETCH(int, klasse);
        QFETCH(QString, tekst);
        // InitGruppe supplies 40 and 100 percent as the defaults behind the two percentage rows.
        auto g = InitGruppe(5, 0);
        g->SatserSomTekst = somTekst;
        g->OT2Tekst = QStringLiteral("Natt; helg=dobbel");
        LagreGruppe(*g);
        const auto lest = InitGruppe(5, 0);
        LesGruppe(*lest);
        QCOMPARE(lest->SatserSomTekst, somTekst);
        QCOMPARE(OvertidSatsTekst(*lest, klasse), tekst);
        if (somTekst) {
            // The value 251 in the byte of the first percentage marks that the rates are texts. It
            // stays in the file: the loaded group has 0 there, so the marker can never be shown as
            // 251 percent.
            QCOMPARE(LesFil(GruppeHodeFilNavn(5)).at(33), char(251));
            QCOMPARE(lest->OT1Prosent, std::uint8_t(0));
        }
    }

    void fleksGrenser_data()
    {
        QTest::addColumn<double>("lagret");
        QTest::addColumn<bool>("aktivMnd");
        QTest::addColumn<double>("maks");
        QTest::addColumn<double>("min");
        // A plain 999 is a limit in force, with -999 as the default minimum. The added 40000 in
        // the next row switches limits off, which shows as plus and minus 9999.
        QTest::newRow("limits on") << 999.0 << false << 999.0 << -999.0;
        QTest::newRow("limits off") << 40250.0 << false << 9999.0 << -9999.0;
        QTest::newRow("per month, active month") << 50250.0 << true << 12.0 << -4.0;
        // A month that is not active has no limit at all: it gives 9999 and falls back neither to
        // the stored 250 nor to the 12 in the table.
        QTest::newRow("per month, inactive month") << 50250.0 << false << 9999.0 << -9999.0;
    }
    void fleksGrenser()
    {
        QFETCH(double, lagret);
        QFETCH(bool, aktivMnd);
        QFETCH(double, maks);
        QFETCH(double, min);
        auto g = InitGruppe(1, 0);
        g->MaxFleksOverfoering = lagret;
        // The table counts from 0 and the functions take the month's number, so index 2 is what
        // the calls with month 3 read.
        g->FleksMnd[2] = {std::uint8_t(aktivMnd ? 1 : 0), 12, -4};
        QCOMPARE(MaxFleksOverfoering(*g, 3), maks);
        QCOMPARE(MinFleksOverfoering(*g, 3), min);
        // Splitting a stored value into limit and mode and joining them again must give the same
        // number in all the modes, since the header keeps both in one field.
        QCOMPARE(FleksGrenseMedModus(FleksGrenseUtenModus(lagret), HentFleksGrensemodus(lagret)), lagret);
    }

    void perMaanedUtenFilFallerTilbake()
    {
        auto g = InitGruppe(9, 0);
        g->MaxFleksOverfoering = 50250;
        LagreGruppe(*g);
        // Saving in the per-month mode wrote the .FOF file. Removing it leaves a header that
        // refers to month limits which are not there.
        QVERIFY(QFile::remove(FleksitidFilNavn(9)));
        const auto lest = InitGruppe(9, 0);
        LesGruppe(*lest);
        // The load keeps the 250 and changes the mode from per month to no limits, so 50250
        // becomes 40250 and the group can still be used.
        QCOMPARE(lest->MaxFleksOverfoering, 40250.0);
        QCOMPARE(HentFleksGrensemodus(*lest), FleksGrensemodus::IngenGrenser);
        // Saving the loaded group makes the changed mode permanent: the header now holds 40250,
        // and since that mode has no month limits, no new .FOF file is made.
        LagreGruppe(*lest);
        QCOMPARE(PakkUtArbtidHode(reinterpret_cast<const unsigned char*>(LesFil(GruppeHodeFilNavn(9)).constData()), 252)
                     .MaxFleksOverfoering,
                 40250.0);
        QVERIFY(!QFile::exists(FleksitidFilNavn(9)));
    }

    void iniStandarder_data()
    {
        QTest::addColumn<QByteArray>("ini"); // empty: no file
        QTest::addColumn<double>("avspasering");
        QTest::addColumn<int>("godtgjorelseTil");
        QTest::addColumn<double>("godtgjorelse");
        QTest::addColumn<double>("ekstra");
        QTest::addColumn<int>("vaktTimer");
        QTest::newRow("no file") << QByteArray() << 50.0 << 6 << 125.0 << 7.5 << 4;
        // A file that lacks the keys differs from no file: the two percentages and the hours for
        // the allowance drop to 0, while extra time off stays 7.5 and hours per duty hour stay 4.
        QTest::newRow("file without the keys") << QByteArray("[Annet]\nx=1\n") << 0.0 << 0 << 0.0 << 7.5 << 4;
        // Section and key names match regardless of case, and both 33,5 and 110.25 are read as
        // decimals. The text "mye" is no number, so that field keeps its default of 7.5.
        QTest::newRow("decimal commas and unreadable values")
            << QByteArray("[vakt1]\nprosenttilavspasering = 33,5\nFridagEkstraAvspasering=mye\nVaktTimerPrTime=3\n"
                          "[VAKT2]\nGodtgjorelseTimerTil=2\nProsentGodtgjorelse=110.25\n")
            << 33.5 << 2 << 110.25 << 7.5 << 3;
    }
    void iniStandarder()
    {
        QFETCH(QByteArray, ini);
        QFETCH(double, avspasering);
        QFETCH(int, godtgjorelseTil);
        QFETCH(double, godtgjorelse);
        QFETCH(double, ekstra);
        QFETCH(int, vaktTimer);
        LagreGruppe(*InitGruppe(6, 0));
        QVERIFY(!QFile::exists(GruppeIniFilNavn(6))); // nothing to write: no file made
        // In the first row no file is written here, so the load has to work without one.
        if (!ini.isEmpty())
            SkrivFil(GruppeIniFilNavn(6), ini);
        const auto g = InitGruppe(6, 0);
        LesGruppe(*g);
        QCOMPARE(g->ProsentTilAvspasering, avspasering);
        QCOMPARE(g->GodtgjorelseTimerTil, godtgjorelseTil);
        QCOMPARE(g->ProsentGodtgjorelse, godtgjorelse);
        QCOMPARE(g->FridagEkstraAvspasering, ekstra);
        QCOMPARE(int(g->VaktTimerPrTime), vaktTimer);
        QCOMPARE(g->StartVaktKode, 'V');
        QCOMPARE(g->StartUtkallingKode, 'U');
        QCOMPARE(g->Vakt1Aktiv, false);
    }

    void avslaattOrdningBeholderVerdiene()
    {
        auto g = FullGruppe(8, 0);
        LagreGruppe(*g);
        // The first save stored 33.5 with the scheme on. The 99 is set after switching it off, so
        // it must not reach the file; the same goes for the section of the step-up rates, which
        // keeps its numbers while its switch is saved as off.
        g->Vakt1Aktiv = false;
        g->ProsentTilAvspasering = 99;
        g->OpptrappingAktiv = false;
        LagreGruppe(*g);
        const auto lest = InitGruppe(8, 0);
        LesGruppe(*lest);
        QCOMPARE(lest->Vakt1Aktiv, false);
        QCOMPARE(lest->ProsentTilAvspasering, 33.5); // the value of the last save with the scheme on
        QCOMPARE(lest->OpptrappingAktiv, false);
        QCOMPARE(lest->OpptrappingIII, 20.5);
        QCOMPARE(lest->Vakt2Aktiv, true);
    }

    // An empty rota week is still a week: its file stays (empty), and the week count with it.
    void tomTurnusukeBestaar()
    {
        auto uke2 = FullGruppe(3, 1);
        auto uke3 = FullGruppe(3, 2);
        LagreUkeplan(*uke2);
        LagreUkeplan(*uke3);
        // No .DTA file exists here, yet the base week counts, so U01 and U02 make three weeks.
        QCOMPARE(AntallTurnusUker(3), 3);
        for (auto& plan : uke2->Ukeplan)
            TomArbeidsDag(plan);
        // Saves a plan without intervals over a filled one. Were U01 deleted here, the count would
        // drop to 2 although U02 still exists.
        LagreUkeplan(*uke2);
        QVERIFY(QFile::exists(GruppeFilNavn(3, 1)));
        QCOMPARE(QFileInfo(GruppeFilNavn(3, 1)).size(), 0);
        QCOMPARE(AntallTurnusUker(3), 3);
        // The week after the emptied one must still load under its own number with its intervals.
        const auto lest = InitGruppe(3, 2);
        LesUkeplan(*lest);
        QVERIFY(!lest->Ukeplan[1].Ordinaer.empty());
    }

    void tommeFilerSlettes()
    {
        auto g = FullGruppe(3, 0);
        LagreUkeplan(*g);
        LagreFridager(*g);
        QVERIFY(QFile::exists(GruppeFilNavn(3, 0)));
        for (auto& plan : g->Ukeplan)
            TomArbeidsDag(plan);
        g->Fridager.clear();
        // Unlike a rota week, an empty base week and an empty list of special days remove their
        // files. Nothing is lost by this, because a missing file loads as a plan or list without
        // entries.
        LagreUkeplan(*g);
        LagreFridager(*g);
        QVERIFY(!QFile::exists(GruppeFilNavn(3, 0)));
        QVERIFY(!QFile::exists(FridagFilNavn(3)));
        const auto lest = InitGruppe(3, 0);
        LesUkeplan(*lest);
        LesFridager(*lest);
        for (const auto& plan : lest->Ukeplan)
            QVERIFY(!HarTidsrom(plan));
        QVERIFY(lest->Fridager.empty());
    }

    void avkortedeOgUgyldigePlanfiler()
    {
        UkeplanPost::Buffer b;
        QByteArray uke;
        // The fields are from hour, to hour, category and weekday: 8 to 16, normal time, day 2.
        PakkUkeplanPost({8, 16, 1, 2}, b);
        uke += Bytes(b.data(), 15);
        PakkUkeplanPost({8, 16, 1, 9}, b); // no such weekday
        uke += Bytes(b.data(), 15);
        PakkUkeplanPost({7, 8, 2, 2}, b);
        uke += Bytes(b.data(), 15);
        // Seven of 15 bytes: an incomplete last record is dropped without affecting those before
        // it.
        uke += Bytes(b.data(), 7); // cut off
        SkrivFil(GruppeFilNavn(11, 0), uke);

        FridagHode::Buffer hb;
        FridagTidsromPost::Buffer tb;
        // From 1/5 to 1/5 with one interval, and the last field is the number of interval records
        // that follow the 30-byte header, 13 bytes each.
        PakkFridagHode({"Hel", 1, 5, 1, 5, 1}, hb);
        PakkFridagTidsrom({8, 12, K::Normaltid}, tb);
        QByteArray fri = Bytes(hb.data(), 30) + Bytes(tb.data(), 13);
        // Announces two intervals, but the file ends after one. The day is left out whole instead
        // of being loaded with half its plan.
        PakkFridagHode({"Halv", 17, 5, 17, 5, 2}, hb);
        fri += Bytes(hb.data(), 30) + Bytes(tb.data(), 13); // the second interval is missing
        SkrivFil(FridagFilNavn(11), fri);

        auto g = InitGruppe(11, 0);
        LesUkeplan(*g);
        LesFridager(*g);
        // Two of the records are used. They lie in the file as 8-16 and then 7-8, and the loaded
        // chain has them in order of time; the one for weekday 9 has disappeared.
        QCOMPARE(g->Ukeplan[2].Ordinaer, TidsromKjede({{7, 8, K::Fleksitid}, {8, 16, K::Normaltid}}));
        QCOMPARE(int(g->Fridager.size()), 1);
        QCOMPARE(g->Fridager.front().Navn, QByteArray("Hel"));
    }

    // Damaged group files cost what the layout can use, never their size: the reader takes the
    // bytes a valid file can hold and names a file far larger than that, or a day with more
    // intervals than a day plan holds, once.
    void skadedeGruppefilerNavngis_data()
    {
        QTest::addColumn<int>("leser"); // 0 LesGruppe, 1 LesUkeplan, 2 LesFridager
        QTest::addColumn<QString>("fil");
        QTest::addColumn<QByteArray>("innhold");
        QTest::addColumn<qint64>("storrelse"); // grown with zeros to this size
        QTest::addColumn<QString>("melding");  // %1 the file
        // %1 stays for the file's path.
        const auto forStor = [](qint64 storrelse, qint64 gyldig, const QString& slutt) {
            // Joined with + because a call to arg would replace the %1 that is still meant for the
            // path, which is known only when the test runs.
            return QStringLiteral("Filen %1 er på ") + QString::number(storrelse) +
                   QStringLiteral(" byte, langt mer enn en gyldig fil kan være (") + QString::number(gyldig) +
                   QStringLiteral(" byte). ") + slutt;
        };
        // The valid header comes first and zeros fill the rest, so reading the first 252 bytes
        // still gives the group its name.
        QTest::newRow("header of 1.2 GB")
            << 0 << "ARBTID3.HDR" << GoldenHodeBytes() << qint64(1200) * 1024 * 1024
            << forStor(qint64(1200) * 1024 * 1024, 252, QStringLiteral("Bare de første 252 byte er lest."));
        QTest::newRow("settings file of 100 KB")
            << 0 << "ARBTID3.INI" << QByteArray("[Vakt1]\nAktiv=1\n") << qint64(100 * 1024)
            << forStor(100 * 1024, 65536, QStringLiteral("Den er ikke lest."));
        // 26775 is 7 days * 255 intervals * 15 bytes. That part holds 1785 zero records, all on
        // day 0, but a file already named for its size gets no second message about too many
        // intervals.
        QTest::newRow("zero-filled week plan of 512 KB")
            << 1 << "ARBTID3.DTA" << QByteArray() << qint64(512 * 1024)
            << forStor(512 * 1024, 26775, QStringLiteral("Bare de første 26775 byte er lest."));
        // 256 * 15 = 3840 bytes is well below 26775, so the size is accepted and the limit per day
        // is what stops the reading at record 256.
        QTest::newRow("256 intervals on one day")
            << 1 << "ARBTID3.DTA" << QByteArray() << qint64(256 * 15)
            << QStringLiteral(
                   "Ukeplanen i %1 har flere enn 255 tidsrom på én dag (post 256). Resten av filen er ikke lest.");
        // 1224270 is 366 days, each with a 30-byte header and 255 intervals of 13 bytes: 366 * (30
        // + 3315).
        QTest::newRow("special days of 64 MB")
            << 2 << "FRIDAG3.DTA" << QByteArray() << qint64(64) * 1024 * 1024
            << forStor(qint64(64) * 1024 * 1024, 1224270, QStringLiteral("Bare de første 1224270 byte er lest."));
    }

    void skadedeGruppefilerNavngis()
    {
        QFETCH(int, leser);
        QFETCH(QString, fil);
        QFETCH(QByteArray, innhold);
        QFETCH(qint64, storrelse);
        QFETCH(QString, melding);
        SkrivFil(GruppeHodeFilNavn(3), GoldenHodeBytes());
        const QString navn = m_katalog->fil(fil);
        SkrivFil(navn, innhold);
        // Lengthens the file after writing the short content, so the test never holds 1.2 GB in
        // memory itself.
        QVERIFY(QFile::resize(navn, storrelse));
        // Besides the log, nothing is written.
        const auto datafiler = [this] {
            // Leaves out the log files, which may appear as messages are reported; other names in
            // the folder have to stay the same.
            return QDir(m_katalog->sti()).entryList(QDir::Files).filter(QRegularExpression(QStringLiteral("^(?!KV-)")));
        };
        const QStringList filer = datafiler();

        QElapsedTimer tid;
        tid.start();
        auto g = InitGruppe(3, 0);
        // Reads the same file twice. The single message expected below shows that a damaged file
        // is named once and not at each reading.
        for (int gang = 0; gang < 2; ++gang) {
            if (leser == 0)
                LesGruppe(*g);
            else if (leser == 1)
                LesUkeplan(*g);
            else
                LesFridager(*g);
        }
        // The bound covers both readings and would be exceeded by a reader whose work grows with
        // the size of the file.
        QVERIFY2(tid.elapsed() < 3000, qPrintable(QString::number(tid.elapsed())));
        QCOMPARE(m_miljoe->grensesnitt.meldinger, QStringList{melding.arg(navn)});
        QCOMPARE(datafiler(), filer);
        QCOMPARE(QFileInfo(navn).size(), storrelse);
        if (leser == 0)
            QCOMPARE(g->Navn, QByteArray("Dag"));
        // The text says Aktiv=1, but a settings file above the limit is not read at all, so the
        // scheme keeps its default.
        if (leser == 0 && fil.endsWith(u".INI"))
            QVERIFY(!g->Vakt1Aktiv);
        // All zero records fall on day 0. The first 255 are kept in both rows, whether the file
        // was too long or had one interval too many.
        if (leser == 1)
            QCOMPARE(int(g->Ukeplan[0].Ordinaer.size()), 255);
    }

    void overlappendeFridagIFilenUtelates()
    {
        FridagHode::Buffer hb;
        QByteArray fri;
        // The first entry covers 24 to 26 in month 12, so the 25th below lies wholly inside it.
        PakkFridagHode({"Jul", 24, 12, 26, 12, 0}, hb);
        fri += Bytes(hb.data(), 30);
        PakkFridagHode({"1. juledag", 25, 12, 25, 12, 0}, hb);
        fri += Bytes(hb.data(), 30);
        SkrivFil(FridagFilNavn(12), fri);
        auto g = InitGruppe(12, 0);
        LesFridager(*g);
        QCOMPARE(int(g->Fridager.size()), 1);
        // Status 2 reports the overlap, where a group without one gives 0, and it can still be
        // asked for after the load has left the second day out.
        QCOMPARE(HentFridagStatus(*g), 2);
    }

    void filnavn_data()
    {
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("navn");
        QTest::newRow("base week") << 12 << 0 << QStringLiteral("ARBTID12.DTA");
        // Variant numbers are padded to two digits, so 7 becomes .U07, while variant 0 has its own
        // extension.
        QTest::newRow("variant 7") << 12 << 7 << QStringLiteral("ARBTID12.U07");
        QTest::newRow("variant 12") << 12 << 12 << QStringLiteral("ARBTID12.U12");
    }
    void filnavn()
    {
        QFETCH(int, gruppe);
        QFETCH(int, variant);
        QFETCH(QString, navn);
        QCOMPARE(GruppeFilNavn(gruppe, variant), DataPrefiks + navn);
    }

    void gruppeNrFraFilNavn_data()
    {
        QTest::addColumn<QString>("navn");
        QTest::addColumn<int>("nr");
        QTest::newRow("header") << QStringLiteral("ARBTID17.HDR") << 17;
        QTest::newRow("rota file") << QStringLiteral("ARBTID250.U01") << 250;
        // 255 stands for no group, as it also does when FinnLedigGruppeNr finds no free number.
        // Real group numbers end at 250.
        QTest::newRow("no digits") << QStringLiteral("ARBTIDX.HDR") << 255;
        QTest::newRow("nothing after the prefix") << QStringLiteral("ARBTID") << 255;
        // The digits exceed a 32-bit int as well, so the conversion must fail cleanly instead of
        // wrapping round to some valid number.
        QTest::newRow("too large for a group") << QStringLiteral("ARBTID99999999999.HDR") << 255;
    }
    void gruppeNrFraFilNavn()
    {
        QFETCH(QString, navn);
        QFETCH(int, nr);
        QCOMPARE(GruppeNrFraFilNavn(navn), nr);
    }

    void antallTurnusUker()
    {
        QCOMPARE(AntallTurnusUker(5), 1);
        // Counts the base week, U01, U10 and u02, which makes 4: gaps in the numbers do not matter
        // and neither does case. U100 has one digit too many and ARBTID55 is another group.
        for (const char* navn :
             {"ARBTID5.DTA", "ARBTID5.U01", "ARBTID5.U10", "arbtid5.u02", "ARBTID5.U100", "ARBTID55.U01"})
            SkrivFil(m_katalog->fil(QString::fromLatin1(navn)), "x");
        QCOMPARE(AntallTurnusUker(5), 4);
    }

    void ledigGruppeNr()
    {
        for (int n : {1, 2, 4})
            SkrivFil(GruppeHodeFilNavn(n), "x");
        // The lowest gap is filled first, although 5 is free as well.
        QCOMPARE(FinnLedigGruppeNr(), 3);
        // Now all 250 numbers are taken, which gives 255 and one message to the user.
        for (int n = 1; n <= 250; ++n)
            SkrivFil(GruppeHodeFilNavn(n), "x");
        QCOMPARE(FinnLedigGruppeNr(), 255);
        QCOMPARE(m_miljoe->grensesnitt.meldinger,
                 QStringList{QStringLiteral("Beklager, men maksimum 250 arbeidstidgrupper kan defineres i Korvanta.")});
    }

    void gruppenavn()
    {
        QCOMPARE(HentGruppeNavn(0), QString());
        auto g = InitGruppe(4, 0);
        // The literal is split because a hex escape takes all the hex digits that follow: unsplit,
        // the f after \x9b would become part of the escape.
        g->Navn = QByteArray("Sj\x9b"
                             "f\x9d"
                             "r"); // DOS ø and Ø
        LagreGruppe(*g);
        QCOMPARE(HentGruppeNavn(4), QStringLiteral("SjøfØr"));
        try {
            // A fatal error ends the program by throwing ProgramSlutt, which the test can catch.
            // Its code is 1, and the text is found in the recorded fatal errors.
            HentGruppeNavn(40);
            QFAIL("a missing header must end the program");
        } catch (const ProgramSlutt& slutt) {
            QCOMPARE(slutt.kode, 1);
        }
        QCOMPARE(m_miljoe->grensesnitt.alvorligeFeil,
                 QStringList{QStringLiteral("[E3] Finner ikke filen ") + GruppeHodeFilNavn(40)});
    }

    void slettGruppeFiler()
    {
        LagreGruppeOgLogg(*FullGruppe(1, 0), QByteArray("Kari"));
        // Adds a rota week, so the deletion also has to find a file with a .U extension.
        LagreUkeplan(*FullGruppe(1, 2));
        LagreGruppeOgLogg(*FullGruppe(17, 0), QByteArray("Kari"));
        QDir katalog(m_katalog->sti());
        const QStringList gruppe17 = katalog.entryList({QStringLiteral("*17.*")}, QDir::Files);
        // Five files: header, month limits, settings, week plan and special days.
        QCOMPARE(gruppe17.size(), 5);
        SlettGruppeFiler(1);
        QCOMPARE(katalog.entryList({QStringLiteral("ARBTID1.*"), QStringLiteral("FRIDAG1.*")}, QDir::Files),
                 QStringList());
        // Group 17 begins with the same digit as group 1, so a deletion by the bare prefix ARBTID1
        // would take its files too.
        QCOMPARE(katalog.entryList({QStringLiteral("*17.*")}, QDir::Files), gruppe17);
    }

    void hurtigbuffer()
    {
        LagreGruppe(*FullGruppe(3, 0));
        LagreGruppe(*InitGruppe(4, 0));
        // Choosing group 0 means that no group is current, and the key is 0.
        VelgGruppe(0, 0);
        QVERIFY(!GjeldendeGruppe());
        QCOMPARE(GjeldendeGruppeNokkel(), 0);

        VelgGruppe(3, 0);
        const ListPtr tre = GjeldendeGruppe();
        QVERIFY(tre);
        QCOMPARE(tre->GruppeNr, std::uint8_t(3));
        QCOMPARE(GjeldendeGruppeNokkel(), 750);
        // The same key again touches no file and counts no hit.
        QVERIFY(QFile::remove(GruppeHodeFilNavn(3)));
        // The header has just been removed, so this succeeds only because the group is already
        // current. It is no lookup in the cache either, and Treff stays at 0.
        VelgGruppe(3, 0);
        QCOMPARE(GjeldendeGruppe(), tre);
        QCOMPARE(tre->Treff, 0);

        VelgGruppe(4, 0);
        // The group chosen last stands first in the cache.
        QCOMPARE(GrupperIHurtigbuffer().front()->GruppeNr, std::uint8_t(4));
        VelgGruppe(3, 0); // from the cache: the header is gone
        QCOMPARE(GjeldendeGruppe(), tre);
        QCOMPARE(tre->Treff, 1);
        // The hit moves group 3 to the front again and returns the same object, leaving group 4
        // second. Nothing is loaded twice.
        QCOMPARE(GrupperIHurtigbuffer(), (std::vector<ListPtr>{tre, GrupperIHurtigbuffer()[1]}));
        QCOMPARE(GrupperIHurtigbuffer()[1]->GruppeNr, std::uint8_t(4));

        TomGruppeHurtigbuffer();
        QVERIFY(GrupperIHurtigbuffer().empty());
        QVERIFY(!GjeldendeGruppe());
        QCOMPARE(GjeldendeGruppeNokkel(), 0);
    }

    // The rota variants of a group and the group names share what the cache read first: with every
    // file of the group gone after the first load, the other variants still load whole, each with
    // its own week plan; once the cache is emptied the files are read again.
    void hurtigbufferLeserHverFilEnGang()
    {
        LagreGruppeOgLogg(*FullGruppe(5, 0), QByteArray("Kari"));
        // The week plan of variant 2 gets one interval of its own, so a load that wrongly reused
        // the week plan of variant 0 would be detected.
        auto uke2 = FullGruppe(5, 2);
        for (auto& plan : uke2->Ukeplan)
            TomArbeidsDag(plan);
        LeggTilTidsrom(uke2->Ukeplan[2], K::Normaltid, 6, 14);
        LagreUkeplan(*uke2);
        auto navnGruppe = InitGruppe(6, 0);
        navnGruppe->Navn = QByteArray("Natt");
        LagreGruppe(*navnGruppe);

        QCOMPARE(HurtigGruppeNavn(6), QStringLiteral("Natt"));
        QVERIFY(!GjeldendeGruppe()); // a name makes no group current
        VelgGruppe(5, 0);
        const std::unique_ptr<List> lagret = FullGruppe(5, 2);
        // Leaves the week plan of variant 2, which has not been read yet. The header, limits,
        // settings and special days for it can now come from the cache alone.
        for (const QString& fil : QDir(m_katalog->sti()).entryList(QDir::Files))
            if (fil != QLatin1String("ARBTID5.U02"))
                QFile::remove(m_katalog->fil(fil));

        // The name of group 5 was not asked for before; its header was read when the group was
        // chosen, and that is enough.
        QCOMPARE(HurtigGruppeNavn(5), QStringLiteral("Skift Øst"));
        QCOMPARE(HurtigGruppeNavn(6), QStringLiteral("Natt"));
        VelgGruppe(5, 2);
        const ListPtr g = GjeldendeGruppe();
        QCOMPARE(g->Variant, std::uint8_t(2));
        for (auto& plan : lagret->Ukeplan)
            TomArbeidsDag(plan);
        LeggTilTidsrom(lagret->Ukeplan[2], K::Normaltid, 6, 14);
        SammenlignGrupper(*g, *lagret);
        QCOMPARE(m_miljoe->grensesnitt.alvorligeFeil, QStringList());

        TomGruppeHurtigbuffer();
        try {
            // Group 6 was known by name a moment ago. With the cache emptied the name must come
            // from its header, which has been deleted, so the call ends in the fatal error.
            HurtigGruppeNavn(6);
            QFAIL("an emptied cache must read the header again");
        } catch (const ProgramSlutt&) {
        }
        QCOMPARE(m_miljoe->grensesnitt.alvorligeFeil,
                 QStringList{QStringLiteral("[E3] Finner ikke filen ") + GruppeHodeFilNavn(6)});
    }

    // A save that fails on its way leaves every file of the old group and the change counter
    // as they were, so no other program loads a half-written group.
    void feiletLagringEtterlaterGammelGruppe_data()
    {
        QTest::addColumn<QString>("feilendeFil");
        QTest::addColumn<QString>("melding");
        QTest::newRow("header") << QStringLiteral("ARBTID7.HDR") << QStringLiteral("[E2] Finner ikke filen ");
        QTest::newRow("month limits") << QStringLiteral("ARBTID7.FOF") << QStringLiteral("[E2FOF] Finner ikke filen ");
        // The header and the month limits have error texts of their own, while a failing week plan
        // or special days file is reported as locked by another user.
        QTest::newRow("week plan") << QStringLiteral("ARBTID7.DTA")
                                   << QStringLiteral("[81] Filen er låst av en annen bruker: ");
        QTest::newRow("special days, written last")
            << QStringLiteral("FRIDAG7.DTA") << QStringLiteral("[81] Filen er låst av en annen bruker: ");
    }
    void feiletLagringEtterlaterGammelGruppe()
    {
        QFETCH(QString, feilendeFil);
        QFETCH(QString, melding);
        const auto gammel = FullGruppe(7, 0);
        LagreGruppeOgLogg(*gammel, QByteArray("Kari"));
        const int teller = Gruppeteller();
        QDir katalog(m_katalog->sti());
        // Takes a copy of all the files in the folder, the log and the control file with the
        // counter included, as they share it with the group files.
        QHash<QString, QByteArray> foer;
        for (const QString& navn : katalog.entryList(QDir::Files))
            foer[navn] = LesFil(m_katalog->fil(navn));

        // Changes the name, a scheme, a week day and the special days, so the header, settings,
        // week plan and special days would all look different if part of the save got through.
        auto ny = FullGruppe(7, 0);
        ny->Navn = "Endret";
        ny->Vakt1Aktiv = false;
        TomArbeidsDag(ny->Ukeplan[1]);
        ny->Fridager.pop_back();
        // The hook is asked for each file by name, and false makes that write fail. In the row for
        // the special days the other files have been accepted before the failure comes.
        Gruppelagring::settSkrivekrok([&](const QString& navn) { return !navn.endsWith(feilendeFil); });
        try {
            LagreGruppeOgLogg(*ny, QByteArray("Kari"));
            QFAIL("a failed write must end the program");
        } catch (const ProgramSlutt&) {
        }
        QCOMPARE(m_miljoe->grensesnitt.alvorligeFeil, QStringList{melding + m_katalog->fil(feilendeFil)});
        QCOMPARE(Gruppeteller(), teller);
        // No temporary file is left behind either.
        QStringList etter = katalog.entryList(QDir::Files);
        QStringList navnFoer = foer.keys();
        etter.sort();
        navnFoer.sort();
        // Equal lists mean that no file is missing and that no extra one remains from the
        // interrupted save.
        QCOMPARE(etter, navnFoer);
        for (const QString& navn : navnFoer)
            QVERIFY2(LesFil(m_katalog->fil(navn)) == foer[navn], qPrintable(navn));
    }

    void lagringHeverTellerenEtterFilene()
    {
        LagreGruppeOgLogg(*FullGruppe(7, 0), QByteArray("Kari"));
        // Fills the cache, so that the check for an empty one below shows what the second save
        // did.
        VelgGruppe(7, 0);
        const int foer = Gruppeteller();
        QList<int> tellerUnderSkriving;
        Gruppelagring::settSkrivekrok([&](const QString&) {
            // Reads the counter from disk in the middle of the save, once per file written.
            tellerUnderSkriving << Gruppeteller();
            return true;
        });
        auto ny = FullGruppe(7, 0);
        ny->Navn = "Endret";
        LagreGruppeOgLogg(*ny, QByteArray("Kari"));
        // Five files, and the counter has its old value at all five writes; after the save it is
        // one higher. A program that sees the new counter will therefore find the new files in
        // place.
        QCOMPARE(tellerUnderSkriving, QList<int>(5, foer));
        QCOMPARE(Gruppeteller(), foer + 1);
        // The save emptied the cache, so the next choice of the group reads the changed files and
        // not the old copy.
        QVERIFY(GrupperIHurtigbuffer().empty());
        const QStringList logger = QDir(LoggKatalog).entryList({QStringLiteral("KV-*.LOG")});
        QCOMPARE(logger.size(), 1);
        QVERIFY(LesFil(QDir(LoggKatalog).filePath(logger.first()))
                    .contains("Arbeidstidgruppen \"Endret\" ble endret, og endringene ble skrevet til filen "));
    }

    void gruppetjenester()
    {
        // Declared before tjenester, which gets its address, and so destroyed after it.
        TelleTjenester ansatte;
        Gruppetjenester tjenester(&ansatte);
        QCOMPARE(tjenester.hoyesteAnsattnummer(), 42);
        // No group lookup is set yet, so the general names are given instead of rates.
        QCOMPARE(
            tjenester.overtidsTekster(1, 1, 1, 2026),
            (QStringList{QStringLiteral("Overtid I"), QStringLiteral("Overtid II"), QStringLiteral("Overtid III")}));

        LagreGruppe(*InitGruppe(3, 0));
        // Connects employee 1 to group 3, variant 0, whatever the date; others have no group and
        // get three empty texts.
        tjenester.settGruppeOppslag([](int ansattnr, int, int, int) -> std::optional<Gruppetjenester::GruppeValg> {
            if (ansattnr == 1)
                return Gruppetjenester::GruppeValg{3, 0};
            return std::nullopt;
        });
        QCOMPARE(tjenester.overtidsTekster(1, 15, 3, 2026),
                 (QStringList{QStringLiteral("40%"), QStringLiteral("50%"), QStringLiteral("100%")}));
        QCOMPARE(tjenester.overtidsTekster(2, 15, 3, 2026), (QStringList{QString(), QString(), QString()}));

        // Existence is enough for the list of file names, so the content need not be a valid week
        // plan. The week that has no file, number 2, must not be listed.
        SkrivFil(GruppeFilNavn(3, 1), "x");
        const QStringList navn = tjenester.gruppeFilnavn(3);
        QVERIFY(navn.contains(GruppeHodeFilNavn(3)));
        QVERIFY(navn.contains(GruppeFilNavn(3, 1)));
        QVERIFY(!navn.contains(GruppeFilNavn(3, 2)));

        // This test never calls VelgGruppe: asking for the overtime texts of employee 1 made group
        // 3 current, and the question about employee 2 did not undo it.
        QVERIFY(GjeldendeGruppe());
        tjenester.frigiGruppeBuffer();
        QVERIFY(!GjeldendeGruppe());
        // The release empties the group cache and is also passed on once to the services behind
        // it.
        QCOMPARE(ansatte.frigitt, 1);
    }

private:
    TestMiljoe* m_miljoe = nullptr;
    TempKatalog* m_katalog = nullptr;
    FastKlokke m_klokke;
};

// Runs the tests without a GUI application. The .moc include that follows is required because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestGruppefiler)
#include "tst_Gruppefiler.moc"
