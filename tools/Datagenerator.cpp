/*
 * Fills a data folder with a made-up firm: system records, absence codes, working-time groups,
 * employees and, if asked for, months of stampings. TolkArgumenter() turns the command line into a
 * Generatorvalg, and GenererDatakatalog() runs Generer() on it and turns a thrown TimelisteFeil
 * into an error text. Generer() works in a fixed order, since the file names depend on the folder
 * set first, the stampings need the letters given to the absence codes, and the totals need the
 * stampings. One seeded Terning is passed through it all, so adding, removing or moving a draw
 * changes the data that come after it. Much state is shared through the core's globals, above all
 * TimelisteBuffer and AarstotalBuffer, which hold one employee's record at a time. A last pass
 * recalculates and saves each month and year.
 */
#include "tools/Datagenerator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "core/data/Aarstotaler.h"
#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/IniFil.h"
#include "core/data/MeldingRec.h"
#include "core/data/Real48.h"
#include "core/data/StandardMelding.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/data/Tider.h"
#include "core/data/Timelistefil.h"
#include "core/data/TypetFil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "core/engine/Dagberegning.h"
#include "core/engine/Fridag.h"
#include "core/engine/Gruppefiler.h"
#include "core/engine/List.h"
#include "core/engine/Rekalkulering.h"

namespace {

// Flag bits of an absence code (see Fravaerskode::Egenskaper).
constexpr std::uint16_t EgenFravaer = 1u << 0;
// The bits are joined with OR in Standardkoder: own absence, changeable and shown on the board
// give 1 + 2 + 4 = 7, and with stampings 16 more, 23. Bit 3 is not used here.
constexpr std::uint16_t KanEndres = 1u << 1;
constexpr std::uint16_t VisesPaaTavle = 1u << 2;
constexpr std::uint16_t MedStemplinger = 1u << 4;
constexpr std::uint16_t IkkeLunsjtrekk = 1u << 5;

// The working-time groups of the demo.
constexpr int KontorGruppe = 1;
constexpr int TurnusGruppe = 2;
constexpr int DeltidGruppe = 3;
// Sizes the array in Gruppesett, spreads the employees over the weeks and limits the week index. A
// fourth variant would also need its own branch in LagTurnusgruppe().
constexpr int AntallTurnusvarianter = 3;

constexpr int DataVersjon = 1400;

// Text that may hold Norwegian letters goes through here on its way into a record, as the files
// have their own character set. Codes and numbers are plain ASCII and are stored as they are.
QByteArray L(const QString& tekst)
{
    return TekstTilLagret(tekst);
}

// Gives hours with decimals, unrounded: 15.30 becomes 15.5. Used for the limits of the plans,
// while stamped times go through Stempel().
double Kl(int time, int minutt)
{
    return time + minutt / 60.0;
}

// A clock time given in minutes after midnight, as the clock stamps it (hundredths of an hour).
double Stempel(int minutter)
{
    // Divides whole minutes into hours and minutes: 495 gives 8 and 15, stored as 8.25. The
    // minutes must not be negative, which the lower limit for the arrival in StempleDag() sees to.
    return AvrundKlokkeslett(minutter / 60, minutter % 60, 0);
}

int TilMinutter(double tid)
{
    // Rounded and not cut off, since hours with decimals seldom hit a whole minute exactly: 8.33
    // hours is 499.8 minutes and must become 500.
    return static_cast<int>(std::lround(tid * 60.0));
}

// The source of all chance in the data. The same seed gives the same numbers only if the calls
// come in the same order. mellom() needs fra not to be greater than til.
class Terning {
public:
    explicit Terning(quint32 froe) : m_gen(froe) {}
    // A whole number from fra to til, both included.
    int mellom(int fra, int til) { return fra + static_cast<int>(m_gen.bounded(static_cast<quint32>(til - fra + 1))); }
    // The chance is in thousandths. The draw is 0 to 999, so 500 is true half the time, 0 never
    // and 1000 always.
    bool sjanse(int promille) { return static_cast<int>(m_gen.bounded(1000u)) < promille; }
    template <typename T, std::size_t N> const T& velg(const std::array<T, N>& liste)
    {
        return liste[static_cast<std::size_t>(mellom(0, static_cast<int>(N) - 1))];
    }

private:
    QRandomGenerator m_gen;
};

// One row of Standardkoder. The texts and numbers are copied into a Fravaerskode by
// LagreFravaerskoder(), while the two internal letters are not listed here, as the register hands
// them out.
struct Kodevalg {
    const char16_t* tekst;
    const char* kode;
    // The name used for the code in its changed form; it gets an internal letter of its own beside
    // that of the plain code.
    const char* endret;
    std::uint8_t type;
    std::uint8_t utregning;
    std::uint16_t egenskaper;
};

// A set of codes such as a Norwegian workplace uses, in the order the editor would list them.
// The register's own editor accepts "allowed on days off" only with no calculation, so none of
// these codes, which all count, carries it.
const std::array<Kodevalg, 14> Standardkoder{{
    {u"Ferie", "FML", "fml", 9, 15, EgenFravaer | KanEndres | VisesPaaTavle},
    {u"Ferie uten lønn", "FUL", "ful", 10, 6, VisesPaaTavle},
    {u"Egenmelding", "SML", "sml", 2, 14, EgenFravaer | KanEndres | VisesPaaTavle},
    {u"Sykemelding", "SYK", "syk", 3, 14, VisesPaaTavle},
    {u"Barn syk", "BS", "bs", 4, 4, EgenFravaer | KanEndres | VisesPaaTavle},
    {u"Foreldrepermisjon", "FOR", "for", 5, 16, VisesPaaTavle},
    {u"Permisjon med lønn", "PML", "pml", 7, 16, VisesPaaTavle},
    {u"Permisjon uten lønn", "PUL", "pul", 8, 8, VisesPaaTavle},
    {u"Velferdspermisjon", "VEL", "vel", 7, 4, VisesPaaTavle | MedStemplinger},
    {u"Avspasering", "AVS", "avs", 1, 11, EgenFravaer | KanEndres | VisesPaaTavle},
    {u"Fleksitidsfri", "FLX", "flx", 1, 9, EgenFravaer | KanEndres | VisesPaaTavle},
    {u"Kurs", "KUR", "kur", 11, 13, EgenFravaer | KanEndres | VisesPaaTavle | MedStemplinger},
    {u"Tjenestereise", "TJR", "tjr", 11, 13, EgenFravaer | KanEndres | VisesPaaTavle | MedStemplinger},
    {u"Ikke tatt lunsj", "ITL", "itl", 1, 1, EgenFravaer | KanEndres | MedStemplinger | IkkeLunsjtrekk},
}};

// The count in the type must match the names. With fewer names the last places would hold null
// pointers, and velg() draws among all places.
const std::array<const char16_t*, 24> Mannsnavn{{u"Ole",    u"Lars",   u"Jon",   u"Per",    u"Bjørn", u"Kjetil",
                                                 u"Håkon",  u"Øyvind", u"Tor",   u"Geir",   u"Espen", u"Knut",
                                                 u"Arne",   u"Svein",  u"Even",  u"Sindre", u"Magne", u"Torbjørn",
                                                 u"Anders", u"Jørgen", u"Eirik", u"Morten", u"Ståle", u"Are"}};
const std::array<const char16_t*, 24> Kvinnenavn{{u"Kari",  u"Ingrid", u"Anne",     u"Marit",   u"Solveig", u"Hilde",
                                                  u"Åse",   u"Tone",   u"Liv",      u"Randi",   u"Sigrid",  u"Bente",
                                                  u"Nina",  u"Siri",   u"Ragnhild", u"Gro",     u"Eli",     u"Mette",
                                                  u"Turid", u"Ida",    u"Maren",    u"Synnøve", u"Kjersti", u"Aud"}};
const std::array<const char16_t*, 30> Etternavn{
    {u"Hansen",      u"Johansen",   u"Olsen",    u"Larsen",    u"Andersen",  u"Pedersen",  u"Nilsen",    u"Kristiansen",
     u"Jensen",      u"Karlsen",    u"Johnsen",  u"Pettersen", u"Eriksen",   u"Berg",      u"Haugen",    u"Hagen",
     u"Johannessen", u"Andreassen", u"Jacobsen", u"Dahl",      u"Jørgensen", u"Halvorsen", u"Henriksen", u"Lund",
     u"Sørensen",    u"Strand",     u"Solberg",  u"Bakken",    u"Ødegård",   u"Sæther"}};
const std::array<const char16_t*, 4> Kontoravdelinger{{u"Administrasjon", u"Økonomi", u"Salg", u"IT"}};
// Chosen with the employee number modulo 3, so there must be three.
const std::array<const char16_t*, 3> Skiftlag{{u"Skift A", u"Skift B", u"Skift C"}};

// ---------------------------------------------------------------------------------------------
// Working-time groups

void LeggTilHelligdager(List& g, bool halvJulaften)
{
    struct Dag {
        const char16_t* navn;
        // For a fixed date the from and to fields are alike. For a movable feast both month fields
        // hold the Easter code with the days added, and the day fields are 1: Maundy Thursday is
        // 117, Ascension Day 159 and Whit Monday 170.
        int fraDag, tilDag, fraMnd, tilMnd;
    };
    // Easter Sunday is movable-feast code 120; the others count in days from it.
    const Dag dager[] = {
        {u"1. nyttårsdag", 1, 1, 1, 1},
        {u"Arbeidernes dag", 1, 1, 5, 5},
        {u"Grunnlovsdag", 17, 17, 5, 5},
        {u"1. juledag", 25, 25, 12, 12},
        {u"2. juledag", 26, 26, 12, 12},
        {u"Skjærtorsdag", 1, 1, PaaskedagKode - 3, PaaskedagKode - 3},
        {u"Langfredag", 1, 1, PaaskedagKode - 2, PaaskedagKode - 2},
        {u"2. påskedag", 1, 1, PaaskedagKode + 1, PaaskedagKode + 1},
        {u"Kr. himmelfartsdag", 1, 1, PaaskedagKode + 39, PaaskedagKode + 39},
        {u"2. pinsedag", 1, 1, PaaskedagKode + 50, PaaskedagKode + 50},
    };
    // The plan passed along is an ArbeidsDag with no periods. Without paid normal time
    // FyllMaaned() puts neither stampings nor absence on the day.
    for (const Dag& d : dager)
        LeggTilFridag(g, ArbeidsDag(), L(QString::fromUtf16(d.navn)), d.fraDag, d.tilDag, d.fraMnd, d.tilMnd);
    // Christmas Eve is the exception: a day with a plan of its own, four hours of normal time and
    // no lunch. The rota group goes without it and follows its week plan that day.
    if (halvJulaften) {
        ArbeidsDag kort;
        LeggTilTidsrom(kort, Tidskategori::Normaltid, Kl(8, 0), Kl(12, 0));
        LeggTilFridag(g, kort, L(QStringLiteral("Julaften")), 24, 24, 12, 12);
    }
}

// Monday to Friday 08.00-15.30 with an unpaid half-hour lunch, flexitime before and after.
std::unique_ptr<List> LagKontorgruppe()
{
    auto g = InitGruppe(KontorGruppe, 0);
    g->Navn = L(QStringLiteral("Kontor fleksitid"));
    g->Merknad = L(QStringLiteral("Kjernetid 08.00-15.30, fleksitid 07.00-08.00 og 15.30-18.00."));
    // Full time, counted in the sick-leave statistics as a real site's groups are.
    g->Stillingstype = 1;
    // The limits, in hours, for the flexitime balance taken into the next month. The rota group
    // has both at 0.
    g->MinFleksOverfoering = -10;
    g->MaxFleksOverfoering = 40;
    // Index 0 of the week plan is Sunday, so 1 to 5 is Monday to Friday. Saturday and Sunday stay
    // empty and are days off.
    for (int d = 1; d <= 5; ++d) {
        ArbeidsDag& p = g->Ukeplan[static_cast<std::size_t>(d)];
        // The periods meet end to end from 07.00 to 24.00. When a limit is moved, the neighbouring
        // period must be moved with it, or there will be a gap or an overlap.
        LeggTilTidsrom(p, Tidskategori::Fleksitid, Kl(7, 0), Kl(8, 0));
        LeggTilTidsrom(p, Tidskategori::Normaltid, Kl(8, 0), Kl(11, 30));
        LeggTilTidsrom(p, Tidskategori::LunsjIkkeBetalt, Kl(11, 30), Kl(12, 0));
        LeggTilTidsrom(p, Tidskategori::Normaltid, Kl(12, 0), Kl(15, 30));
        LeggTilTidsrom(p, Tidskategori::Fleksitid, Kl(15, 30), Kl(18, 0));
        LeggTilTidsrom(p, Tidskategori::OvertidI, Kl(18, 0), Kl(21, 0));
        LeggTilTidsrom(p, Tidskategori::OvertidII, Kl(21, 0), Kl(24, 0));
    }
    LeggTilHelligdager(*g, true);
    return g;
}

// Three rota weeks: day shift, evening shift and a long weekend week; paid lunch.
std::unique_ptr<List> LagTurnusgruppe(int variant)
{
    // Makes one rota week: variant 0 is day shift, 1 evening shift and any other value the weekend
    // week. The variants share group number and name and differ only in the week plan.
    auto g = InitGruppe(TurnusGruppe, variant);
    g->Navn = L(QStringLiteral("Skift turnus"));
    g->Merknad = L(QStringLiteral("Tre ukers turnus: dag, kveld og langhelg."));
    g->Stillingstype = 1;
    g->MinFleksOverfoering = 0;
    g->MaxFleksOverfoering = 0;
    // Lays out one shift from three times. 07.00, 11.00 and 15.00 give normal time 07.00-11.00,
    // paid lunch 11.00-11.30, normal time 11.30-15.00 and overtime 15.00-18.00.
    auto vakt = [&](int ukedag, double fra, double lunsj, double til) {
        ArbeidsDag& p = g->Ukeplan[static_cast<std::size_t>(ukedag)];
        LeggTilTidsrom(p, Tidskategori::Normaltid, fra, lunsj);
        LeggTilTidsrom(p, Tidskategori::LunsjBetalt, lunsj, lunsj + 0.5);
        LeggTilTidsrom(p, Tidskategori::Normaltid, lunsj + 0.5, til);
        // Overtime lasts three hours but stops at midnight: the evening shift ends at 23.00, and
        // 26.00 is cut to 24.00.
        LeggTilTidsrom(p, Tidskategori::OvertidI, til, std::min(til + 3.0, 24.0));
    };
    if (variant == 0) {
        for (int d = 1; d <= 5; ++d)
            vakt(d, Kl(7, 0), Kl(11, 0), Kl(15, 0));
    } else if (variant == 1) {
        for (int d = 1; d <= 5; ++d)
            vakt(d, Kl(15, 0), Kl(19, 0), Kl(23, 0));
    } else {
        // Friday, Saturday and Sunday, with Sunday as index 0. Three shifts of 12 hours and the
        // Monday of 8 make 44 hours, against 40 in the other two weeks.
        for (int d : {0, 5, 6})
            vakt(d, Kl(7, 0), Kl(12, 0), Kl(19, 0));
        vakt(1, Kl(7, 0), Kl(11, 0), Kl(15, 0));
    }
    LeggTilHelligdager(*g, false);
    return g;
}

// Part time: Monday to Thursday 09.00-14.00, no lunch.
std::unique_ptr<List> LagDeltidsgruppe()
{
    // The flexitime limits are not set here, so the values from InitGruppe() stand. Friday has no
    // plan, and since no lunch is laid in, StempleDag() makes only two stampings a day.
    auto g = InitGruppe(DeltidGruppe, 0);
    g->Navn = L(QStringLiteral("Deltid 4 dager"));
    g->Merknad = L(QStringLiteral("Mandag til torsdag 09.00-14.00."));
    g->Stillingstype = 2;
    for (int d = 1; d <= 4; ++d) {
        ArbeidsDag& p = g->Ukeplan[static_cast<std::size_t>(d)];
        LeggTilTidsrom(p, Tidskategori::Fleksitid, Kl(8, 0), Kl(9, 0));
        LeggTilTidsrom(p, Tidskategori::Normaltid, Kl(9, 0), Kl(14, 0));
        LeggTilTidsrom(p, Tidskategori::Fleksitid, Kl(14, 0), Kl(16, 0));
        LeggTilTidsrom(p, Tidskategori::OvertidI, Kl(16, 0), Kl(20, 0));
    }
    LeggTilHelligdager(*g, true);
    return g;
}

// Owns the groups for the whole run. GruppePaaDato() and PlanPaaDato() hand out references into
// them, so the set must live until the last month is filled.
struct Gruppesett {
    std::unique_ptr<List> kontor = LagKontorgruppe();
    std::array<std::unique_ptr<List>, AntallTurnusvarianter> turnus{LagTurnusgruppe(0), LagTurnusgruppe(1),
                                                                    LagTurnusgruppe(2)};
    std::unique_ptr<List> deltid = LagDeltidsgruppe();
};

void LagreGrupper(const Gruppesett& s)
{
    // Each group is saved once with its plan and days off; for the rota group this is done with
    // variant 0.
    for (const List* g : {s.kontor.get(), s.turnus[0].get(), s.deltid.get()}) {
        LagreGruppe(*g);
        LagreUkeplan(*g);
        LagreFridager(*g);
    }
    // The other rota weeks have only a week plan to add, as the group itself and its days off are
    // common to the variants.
    for (int v = 1; v < AntallTurnusvarianter; ++v)
        LagreUkeplan(*s.turnus[static_cast<std::size_t>(v)]);
    MarkerFilEndret(false, false, true);
}

// ---------------------------------------------------------------------------------------------
// Absence codes and system records

void LagreFravaerskoder()
{
    // The register lists the codes in the reverse order of the file.
    std::vector<Fravaerskode>& liste = AlleFravaerskoder.Liste();
    // Emptied first, so that codes already in memory are neither written again nor take up
    // letters.
    liste.clear();
    for (const Kodevalg& v : Standardkoder) {
        Fravaerskode k;
        k.Tekst = L(QString::fromUtf16(v.tekst));
        k.Kode = QByteArray(v.kode);
        k.EndretKodenavn = QByteArray(v.endret);
        k.Type = v.type;
        k.Utregning = v.utregning;
        k.Egenskaper = v.egenskaper;
        // Asked for inside the loop because each code is put in the list before the next pair is
        // sought. Fetched in advance, the same free pair could be given to several codes.
        const auto [kode, endret] = AlleFravaerskoder.FinnLedigeKoder();
        k.Internkode = kode;
        k.EndretInternkode = endret;
        liste.insert(liste.begin(), k);
    }
    AlleFravaerskoder.Lagre();
}

// Finds the single letter that DagsStatus holds for a code such as FML. It works only after
// LagreFravaerskoder() has filled the register.
char Internkode(const char* kode)
{
    return AlleFravaerskoder.HentKode(QByteArray(kode));
}

void LagreSystemposter()
{
    // Started from an empty record, so that nothing from an earlier folder follows along. FastData
    // and Koder are globals and stay in force afterwards; StempleDag() takes the lunch letter from
    // Koder.
    FastData = FastDataPost();
    FastData.Firmanavn = L(QStringLiteral("Demobedriften AS"));
    FastData.Kundenavn = L(QStringLiteral("Demokunde"));
    FastData.MaksFeilKode = 3;
    FastData.StdInngaaendeFeriesaldo = 25;
    FastData.DatabaseVersjon = DataVersjon;
    Koder.EndretKode = 'E';
    Koder.BetaltFravaerKode = 'B';
    Koder.SykKode = 'S';
    Koder.PaalagtOvertidKode = 'O';
    Koder.LunsjKode = 'L';
    Koder.ReiseKode = 'R';
    if (!SkrivFastData())
        AlvorligFeil(QStringLiteral("Kan ikke skrive ") + DataFilNavn(QStringLiteral("FASTDATA.DTA")));
    Systemkontroll = SystemKontroll();
    InitSystemKontroll(Systemkontroll);
    if (!SkrivSystemKontroll(Systemkontroll))
        AlvorligFeil(QStringLiteral("Kan ikke skrive ") + DataFilNavn(QStringLiteral("SYSTEM.CTL")));
}

// The value as a month file gives it back.
double SomLagret(double verdi)
{
    // Writing to the six-byte format and reading back drops the digits it has no room for. The
    // next month then starts from the same balance as a program that reads the file, and not from
    // a slightly different double.
    unsigned char b[Real48::Storrelse];
    Real48::skriv(verdi, b);
    return Real48::les(b);
}

// Makes a file with a record size but no records. The bare name is put in the data folder by
// DataFilNavn(), so the folder globals must be set first.
void OpprettTomFil(const QString& bartNavn, int postStorrelse)
{
    TypetFil fil;
    OpprettFil(fil, postStorrelse, DataFilNavn(bartNavn), LesSkrivDelAlle);
}

// ---------------------------------------------------------------------------------------------
// Employees

struct Ansattplan {
    // Points to an employee owned by AnsattListe; the plan must not be used after the register is
    // emptied.
    Ansatt* ansatt = nullptr;
    int gruppeNr = 0;
    int ferieStart = 1; // first day of his three holiday weeks in July
};

// Fills the global register and returns a plan for each employee, in number order. The names and
// codes also go into demo, which the caller gets back in the result.
std::vector<Ansattplan> LagAnsatte(const Generatorvalg& valg, Terning& t, const QDate& foersteDag,
                                   std::vector<DemoAnsatt>& demo)
{
    FrigiAlleAnsatte();
    std::vector<Ansattplan> planer;
    planer.reserve(static_cast<std::size_t>(valg.antallAnsatte));
    // The rota starts on a Monday; the employees are spread over its three weeks.
    QDate mandag = foersteDag.addYears(-1);
    // Goes back to the Monday of that week: Qt counts Monday as 1, so a Wednesday is moved two
    // days back, a Sunday six and a Monday none. By going a year back, the rota has begun well
    // before the first stamping.
    mandag = mandag.addDays(1 - mandag.dayOfWeek());
    const int turnusStart = DagNr(mandag.day(), mandag.month(), mandag.year());

    for (int nr = 1; nr <= valg.antallAnsatte; ++nr) {
        std::unique_ptr<Ansatt> a = NyAnsatt();
        a->AnsattNr = static_cast<std::uint16_t>(nr);
        const bool kvinne = t.sjanse(500);
        a->Kjonn = kvinne ? 2 : 1;
        // Only the chosen side is evaluated, so a first name costs one draw for either sex.
        const QString fornavn = QString::fromUtf16(kvinne ? t.velg(Kvinnenavn) : t.velg(Mannsnavn));
        const QString etternavn = QString::fromUtf16(t.velg(Etternavn));
        a->Fornavn = L(fornavn);
        a->Etternavn = L(etternavn);
        a->Kode = DemoKode(nr).toLatin1();
        a->Lonnsnr = QByteArray::number(10000 + nr);
        // From 60 days to 15 years before the first month, so everybody has started before the
        // stampings begin.
        const QDate start = foersteDag.addDays(-t.mellom(60, 15 * 365));
        a->StartDag = static_cast<std::uint8_t>(start.day());
        a->StartMnd = static_cast<std::uint16_t>(start.month());
        a->StartAar = static_cast<std::uint16_t>(start.year());

        // 0 to 5 gives the office group, 6 to 8 the rota and 9 part time, about 60, 30 and 10
        // percent. Employee 1 is placed in the office group without a draw.
        const int fordeling = nr == 1 ? 0 : t.mellom(0, 9);
        int gruppeNr = KontorGruppe;
        int turnus = 0;
        if (fordeling >= 6 && fordeling <= 8) {
            gruppeNr = TurnusGruppe;
            // Moves the start of the rota back 0, 7 or 14 days. Employee 4 gets 4 % 3 = 1 and
            // starts 7 days earlier. The shift team below uses the same remainder, so a team works
            // the same week together.
            turnus = turnusStart - 7 * (nr % AntallTurnusvarianter);
            a->Avdeling = L(QStringLiteral("Produksjon"));
            a->Seksjon = L(QString::fromUtf16(Skiftlag[static_cast<std::size_t>(nr % 3)]));
            a->Kostnadssted = QByteArray("300");
        } else if (fordeling == 9) {
            gruppeNr = DeltidGruppe;
            a->Avdeling = L(QStringLiteral("Kundesenter"));
            a->Kostnadssted = QByteArray("400");
        } else {
            const int avd = t.mellom(0, static_cast<int>(Kontoravdelinger.size()) - 1);
            a->Avdeling = L(QString::fromUtf16(Kontoravdelinger[static_cast<std::size_t>(avd)]));
            a->Kostnadssted = QByteArray::number(100 + 10 * avd);
        }
        // Gives the employee his only main period, which GruppePaaDato() later fetches with
        // front(). The rota start is 0 for groups without a rota.
        LeggTilGruppe(*a, gruppeNr, 1, 1, 0, 31, 12, 0, turnus, Hovedarbeidstid, 0);

        // Employee 1 runs the system; employee 2 leads a department.
        if (nr == 1) {
            // Set after the common draws, so that the name and department drawn above are replaced
            // while the sequence of random numbers goes on as for the others.
            a->Fornavn = L(QStringLiteral("Sissel"));
            a->Etternavn = L(QStringLiteral("Systemansvarlig"));
            a->Kjonn = 2;
            a->Avdeling = L(QStringLiteral("Administrasjon"));
            // Sets every access bit from 0 up to and including RapportmenyTilgang. Were that
            // number 3, the result would be 16 - 1 = 15, which is bits 0 to 3.
            a->Tilgang = static_cast<std::uint16_t>((1u << (RapportmenyTilgang + 1)) - 1);
        } else if (nr == 2) {
            a->Tilgang = StandardTilgang | (1u << AvdelingsansvarligTilgang) | (1u << RapportmenyTilgang);
        }

        // Comes after the special cases for employees 1 and 2, so that the list shows the names
        // that are saved.
        demo.push_back(DemoAnsatt{nr, HentFulltNavn(*a), DemoKode(nr),
                                  gruppeNr == KontorGruppe   ? QStringLiteral("Kontor fleksitid")
                                  : gruppeNr == TurnusGruppe ? QStringLiteral("Skift turnus")
                                                             : QStringLiteral("Deltid 4 dager")});
        // Taken before the unique_ptr is moved into the list. The employee himself does not move,
        // so the pointer holds even when the list grows.
        Ansatt* ansatt = a.get();
        AnsattListe.push_back(std::move(a));
        AntallAnsatte = static_cast<int>(AnsattListe.size());
        // The holiday starts between 1 and 10 July. Counting 21 days from the 10th ends on the
        // 30th, so it never runs into August.
        planer.push_back(Ansattplan{ansatt, gruppeNr, t.mellom(1, 10)});
    }
    return planer;
}

// Writes the register in one pass, with the records the register's own save builds: the same
// bytes as saving the employees one by one into empty files (employee records appended, periods
// in free period records that come 32 at a time), without rereading the files for every employee.
void SkrivAnsattregister(const std::vector<Ansattplan>& planer)
{
    TypetFil ansFil;
    TypetFil arbFil;
    OpprettFil(ansFil, AnsattRecord::Storrelse, AnsatteFilnavn(), LesSkrivDelAlle);
    OpprettFil(arbFil, AnsArbRecord::Storrelse, AnsArbFilnavn(), LesSkrivDelAlle);
    // The two files have separate counters: one record for each employee, and one for each period
    // in any of his three lists.
    qint64 ansNr = 0;
    qint64 arbNr = 0;
    for (const Ansattplan& p : planer) {
        const Ansatt& a = *p.ansatt;
        AnsattRecord::Buffer post{};
        PakkAnsattRecord(LagAnsattRecord(a), post);
        if (!ansFil.skrivPost(ansNr++, post.data()))
            AlvorligFeil(QStringLiteral("Ukjent I/O feil : ") + ansFil.navn());
        for (const Gruppeliste* liste : {&a.Hovedarbeidstider, &a.Tidsavgrensede, &a.Sykemeldinger}) {
            for (const Gruppe& g : *liste) {
                AnsArbRecord::Buffer periode{};
                PakkAnsArbRecord(LagAnsArbRecord(a, g), periode);
                if (!arbFil.skrivPost(arbNr++, periode.data()))
                    AlvorligFeil(QStringLiteral("Ukjent I/O feil : ") + arbFil.navn());
            }
        }
    }
    AnsArbRecord::Buffer fri{};
    PakkAnsArbRecord(TomAnsArbRecord(), fri);
    // Fills the last block with free records: 20 employees with one period each give 20 records
    // and 12 free ones. A count that is already a multiple of 32 gets none.
    while (arbNr % 32 != 0) {
        if (!arbFil.skrivPost(arbNr++, fri.data()))
            AlvorligFeil(QStringLiteral("Ukjent I/O feil : ") + arbFil.navn());
    }
    // Both files are closed before the change is marked, so that they are complete when it is
    // announced.
    ansFil.lukk();
    arbFil.lukk();
    MarkerFilEndret(true, false, false);
}

// ---------------------------------------------------------------------------------------------
// Stampings

const List& GruppePaaDato(const Gruppesett& s, const Ansattplan& p, int dag, int mnd, int aar)
{
    // Finds the group variant in force on a date. Office and part time have one each, while the
    // rota week is worked out from the start date in the employee's period.
    if (p.gruppeNr == KontorGruppe)
        return *s.kontor;
    if (p.gruppeNr == DeltidGruppe)
        return *s.deltid;
    const Gruppe& periode = p.ansatt->Hovedarbeidstider.front();
    const int uke = BeregnTurnusuke(periode, AntallTurnusvarianter, dag, mnd, aar);
    // The limit keeps the index between 0 and 2 whatever the calculation gives.
    return *s.turnus[static_cast<std::size_t>(std::clamp(uke, 0, AntallTurnusvarianter - 1))];
}

const ArbeidsDag& PlanPaaDato(const List& g, int dag, int mnd, int aar)
{
    // A day off goes before the week plan. On Christmas Eve an office employee thus gets the short
    // plan 08.00-12.00, even if it falls on a Saturday.
    if (const Fridag* f = FinnFridag(g, dag, mnd, aar))
        return *f;
    return g.Ukeplan[static_cast<std::size_t>(Ukedag(dag, mnd, aar))];
}

// The internal letters FyllMaaned() and StempleDag() put in DagsStatus. Generer() looks them up
// once, after the codes are saved; a space stands for no code.
struct Fravaersdager {
    char ferie = ' ';
    char egenmelding = ' ';
    char kurs = ' ';
    char fleksifri = ' ';
    char ikkeLunsj = ' ';
};

// One working day: arrival, lunch out and in (where the plan has an unpaid lunch) and departure.
void StempleDag(DagTider& d, const ArbeidsDag& plan, bool fleksitid, Terning& t, const Fravaersdager& koder)
{
    const int start = TilMinutter(NormaltidStart(plan));
    const int slutt = TilMinutter(NormaltidSlutt(plan));
    int inn, ut;
    if (fleksitid) {
        // With the office plan the arrival falls between 07.05 and 08.25 and the departure between
        // 15.10 and 16.40. On 4 percent of the days the departure is drawn again, between 18.00
        // and 20.30.
        inn = start + t.mellom(-55, 25);
        ut = slutt + t.mellom(-20, 70);
        if (t.sjanse(40))
            ut = slutt + t.mellom(150, 300); // a long day now and then
    } else {
        // Shift workers come 2 to 12 minutes early and leave at most 10 minutes late, apart from 2
        // percent of the days, when they stay one to two and a half hours longer.
        inn = start - t.mellom(2, 12);
        ut = slutt + t.mellom(0, 10);
        if (t.sjanse(20))
            ut = slutt + t.mellom(60, 150);
    }
    inn = std::max(inn, 5);
    // Keeps the departure on the same day. An evening shift that ends at 23.00 with 150 minutes
    // added would give 01.30 and is cut to 23.55.
    ut = std::min(ut, 23 * 60 + 55);
    int slot = 0;
    // Time and type are written at the same index, and the index moves on for each call. A day
    // uses two places, or four with a stamped lunch.
    auto stemple = [&](double tid, char type) {
        d.Stemplingstider[static_cast<std::size_t>(slot)] = tid;
        d.Statuskoder[static_cast<std::size_t>(slot)] = type;
        ++slot;
    };
    stemple(Stempel(inn), ' ');
    const int lunsjStart = TilMinutter(LunsjStart(plan));
    const int lunsjSlutt = TilMinutter(LunsjSlutt(plan));
    // Looks up the category in the middle of the lunch. The sum of two times in minutes divided by
    // 120 is the midpoint in hours: (690 + 720) / 120 = 11.75. The paid lunch of the rota is
    // therefore not stamped.
    const bool ubetaltLunsj =
        lunsjSlutt > lunsjStart &&
        KategoriVedTidspunkt(plan.Ordinaer, (lunsjStart + lunsjSlutt) / 120.0) == Tidskategori::LunsjIkkeBetalt;
    // Lunch is stamped only when it lies wholly between arrival and departure, as the stampings
    // must come in rising order.
    if (ubetaltLunsj && lunsjStart > inn && lunsjSlutt < ut) {
        if (t.sjanse(30)) {
            d.DagsStatus = koder.ikkeLunsj; // worked through the lunch break
        } else {
            // For a lunch from 11.30 to 12.00 the latest way out is 11.35 and the earliest way in
            // 11.57, so the two can never change places.
            stemple(Stempel(lunsjStart + t.mellom(-5, 5)), Koder.LunsjKode);
            stemple(Stempel(lunsjSlutt + t.mellom(-3, 8)), ' ');
        }
    }
    stemple(Stempel(ut), ' ');
}

struct Maanedsresultat {
    int sisteStempletDag = 0;
};

void LeggTil(Tider& tider, const PeriodeTotaler& p)
{
    // Adds one day to the month. The flexitime is added to the balance already carried in, while
    // the other sums start from zero. The casts are there because adding 16-bit numbers gives an
    // int.
    tider.TimerHitilMnd += p.Timer;
    tider.OvertidHitilMndI += p.OvertidI;
    tider.OvertidHitilMndII += p.OvertidII;
    tider.OvertidHitilMndIII += p.OvertidIII;
    tider.SyketimerHitilMnd += p.Syketimer;
    tider.SykedagerHitilMnd = static_cast<std::uint16_t>(tider.SykedagerHitilMnd + p.Sykedager);
    tider.FlexitidHitilMnd += p.Fleksitid;
    tider.BetFerieDagerHitilMnd = static_cast<std::uint16_t>(tider.BetFerieDagerHitilMnd + p.BetFerieDager);
    tider.UBetFerieDagerHitilMnd = static_cast<std::uint16_t>(tider.UBetFerieDagerHitilMnd + p.UBetFerieDager);
    tider.BetfravaerHitilMnd += p.Betfravaer;
    tider.BetPermisjonHitilMnd = static_cast<std::uint16_t>(tider.BetPermisjonHitilMnd + p.BetPermisjonDager);
    tider.UBetPermisjonHitilMnd = static_cast<std::uint16_t>(tider.UBetPermisjonHitilMnd + p.UBetPermisjonDager);
}

void LeggTil(AarsTotal& aar, const Tider& t)
{
    // Adds one month to the year. Flexitime is left out, since its field holds a running balance
    // and not the month's own share; adding it would count the same hours several times.
    aar.Syketimer = static_cast<float>(aar.Syketimer + t.SyketimerHitilMnd);
    aar.Sykedager = static_cast<std::uint16_t>(aar.Sykedager + t.SykedagerHitilMnd);
    aar.Timer += t.TimerHitilMnd;
    aar.OvertidI += t.OvertidHitilMndI;
    aar.OvertidII += t.OvertidHitilMndII;
    aar.OvertidIII += t.OvertidHitilMndIII;
    aar.BetFerieDager = static_cast<std::uint16_t>(aar.BetFerieDager + t.BetFerieDagerHitilMnd);
    aar.UBetFerieDager = static_cast<std::uint16_t>(aar.UBetFerieDager + t.UBetFerieDagerHitilMnd);
    aar.Betfravaer += t.BetfravaerHitilMnd;
    aar.BetPermisjonDager = static_cast<std::uint16_t>(aar.BetPermisjonDager + t.BetPermisjonHitilMnd);
    aar.UBetPermisjonDager = static_cast<std::uint16_t>(aar.UBetPermisjonDager + t.UBetPermisjonHitilMnd);
}

// Fills the employee's timesheet of the month up to the day before today and sums its totals.
int FyllMaaned(Tider& tider, const Gruppesett& s, Ansattplan& p, int mnd, int aar, const QDate& idag, Terning& t,
               const Fravaersdager& koder, bool& syk)
{
    // The day of the month last stamped, returned to the caller; 0 means that the month has no
    // stampings.
    int sisteStemplet = 0;
    const int dager = DagerIMnd(mnd, aar);
    for (int dag = 1; dag <= dager; ++dag) {
        const QDate dato(aar, mnd, dag);
        // Today is counted as the recalculation counts it, unstamped.
        if (dato > idag)
            break;
        const List& g = GruppePaaDato(s, p, dag, mnd, aar);
        const ArbeidsDag& plan = PlanPaaDato(g, dag, mnd, aar);
        DagTider& d = tider.Dato[static_cast<std::size_t>(dag - 1)];
        // Days without paid normal time, such as weekends and public holidays, get nothing and use
        // no draw. Today is left empty too, but is still counted below.
        if (dato < idag && BetaltNormaltid(plan, 0) > 0) {
            const bool ferie = mnd == 7 && dag >= p.ferieStart && dag < p.ferieStart + 21;
            if (ferie) {
                // Decided by the dates alone, without a draw. syk is left as it was, so an illness
                // from before the holiday may go on after it.
                d.DagsStatus = koder.ferie;
            } else if (syk ? t.sjanse(450) : t.sjanse(15)) {
                // A well employee falls ill on 1.5 percent of the days, and a sick one stays ill
                // the next working day with 45 percent. syk belongs to the caller, so an illness
                // can pass from one month to the next.
                d.DagsStatus = koder.egenmelding;
                syk = true;
            } else if (t.sjanse(6)) {
                d.DagsStatus = koder.kurs;
                syk = false;
            } else if (p.gruppeNr == KontorGruppe && t.sjanse(8)) {
                // Only for the office group; for others the test stops before the draw. The
                // chances are tried one after another, so each applies only to the days the
                // earlier ones have left.
                d.DagsStatus = koder.fleksifri;
                syk = false;
            } else {
                syk = false;
                // Part-time employees get the loose hours of flexitime as well; only the rota
                // follows the shift closely.
                StempleDag(d, plan, p.gruppeNr != TurnusGruppe, t, koder);
                sisteStemplet = dag;
            }
        }
        Dagmiljoe miljoe;
        miljoe.ansattNr = p.ansatt->AnsattNr;
        miljoe.dagNr = static_cast<std::uint16_t>(DagNr(dag, mnd, aar));
        // Runs after the day is filled in, and also for days off, so that the month sum covers
        // every day up to and including today.
        LeggTil(tider, BeregnPeriodeTotaler(plan, HentBeregningsregler(g), d, 0, miljoe));
    }
    return sisteStemplet;
}

// Sets DATAKATALOG in the settings file, keeping whatever else it holds.
bool SkrivInnfil(const QString& navn, const QString& katalog, QString& feil)
{
    IniFil ini(navn);
    // A file that is there but was not read whole is not replaced by what was read of it.
    IniFil::Lesesvar lest;
    // A missing file also makes les() return false, but then a new one is simply written. Any
    // other failure stops here with a text in feil and the file untouched.
    if (!ini.les(&lest) && lest.lesing != IniFil::Lesing::Mangler) {
        feil = lest.lesing == IniFil::Lesing::ForStor
                   ? QStringLiteral("filen er for stor (%1 byte)").arg(lest.storrelse)
                   : lest.feil;
        return false;
    }
    if (!ini.settVerdi(QStringLiteral("INNSTILLINGER"), QStringLiteral("DATAKATALOG"), katalog)) {
        feil = QStringLiteral("ugyldig katalognavn");
        return false;
    }
    return ini.lagre(&feil);
}

} // namespace

// Employee 7 gets 1007. Both the register and the list in the result take the code from here, so
// they agree.
QString DemoKode(int ansattNr)
{
    return QString::number(1000 + ansattNr);
}

QString Bruksanvisning()
{
    // The limits are filled in from the same constants as TolkArgumenter() checks against, so the
    // help text follows them.
    return QStringLiteral(
               "Bruk: kvgenerer --dir KATALOG [--force] [--employees N] [--months M] [--seed S] [--ini FIL]\n"
               "Skriver en komplett datakatalog med demodata.\n"
               "  --dir KATALOG    datakatalogen som skal fylles (må være tom uten --force)\n"
               "  --force          fyll en katalog som ikke er tom (filene overskrives)\n"
               "  --employees N    antall ansatte (1-%1, standard 20)\n"
               "  --months M       måneder med stemplinger til og med inneværende måned (0-%2, standard 0)\n"
               "  --seed S         startverdi for tilfeldige data (samme verdi gir samme data)\n"
               "  --ini FIL        skriv KORVANTA.INI (fil eller katalog) med DATAKATALOG=KATALOG\n")
        .arg(MaksAntallAnsatte)
        .arg(MaksAntallMaaneder);
}

// Has three outcomes: valg filled in, an error text in feil, or neither of them when help is asked
// for. It stops at the first fault. If an option is given twice, the last value counts.
Kommandolinje TolkArgumenter(const QStringList& argumenter)
{
    Kommandolinje ut;
    Generatorvalg valg;
    // Reads the number after an option and moves i past it, so that the loop does not take the
    // value for a new argument. A missing value, text such as 12a or a number outside the range
    // fills in feil and gives false.
    auto tall = [&](qsizetype& i, const QString& navn, qint64 min, qint64 maks, qint64& verdi) -> bool {
        if (i + 1 >= argumenter.size()) {
            ut.feil = navn + QStringLiteral(" mangler en verdi");
            return false;
        }
        bool ok = false;
        verdi = argumenter.at(++i).toLongLong(&ok);
        if (!ok || verdi < min || verdi > maks) {
            ut.feil = navn + QStringLiteral(" må være et tall fra %1 til %2").arg(min).arg(maks);
            return false;
        }
        return true;
    };
    for (qsizetype i = 0; i < argumenter.size(); ++i) {
        const QString& a = argumenter.at(i);
        qint64 v = 0;
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            // Returned with neither valg nor feil set, which is how the caller knows that help was
            // asked for.
            return ut;
        } else if (a == QLatin1String("--force")) {
            valg.tving = true;
        } else if (a == QLatin1String("--dir") || a == QLatin1String("--ini")) {
            if (i + 1 >= argumenter.size() || argumenter.at(i + 1).isEmpty()) {
                ut.feil = a + QStringLiteral(" mangler en verdi");
                return ut;
            }
            (a == QLatin1String("--dir") ? valg.katalog : valg.iniFil) = argumenter.at(++i);
        } else if (a == QLatin1String("--employees")) {
            if (!tall(i, a, 1, MaksAntallAnsatte, v))
                return ut;
            valg.antallAnsatte = static_cast<int>(v);
        } else if (a == QLatin1String("--months")) {
            if (!tall(i, a, 0, MaksAntallMaaneder, v))
                return ut;
            valg.antallMaaneder = static_cast<int>(v);
        } else if (a == QLatin1String("--seed")) {
            // The whole range of an unsigned 32-bit number is allowed, so the cast below loses
            // nothing.
            if (!tall(i, a, 0, 0xFFFFFFFFll, v))
                return ut;
            valg.froe = static_cast<quint32>(v);
        } else {
            ut.feil = QStringLiteral("Ukjent argument: ") + a;
            return ut;
        }
    }
    // Checked after the loop, since --dir may stand anywhere among the arguments.
    if (valg.katalog.isEmpty()) {
        ut.feil = QStringLiteral("--dir må oppgis");
        return ut;
    }
    ut.valg = valg;
    return ut;
}

namespace {
// Declared ahead so that the public function can call it. The unnamed namespace blocks of one
// source file are the same namespace, so the definition below matches.
Genereringsresultat Generer(const Generatorvalg& valg);
}

Genereringsresultat GenererDatakatalog(const Generatorvalg& valg)
{
    // Catches only TimelisteFeil; other exceptions go on to the caller. Files written before the
    // error are left in the folder.
    try {
        return Generer(valg);
    } catch (const TimelisteFeil& e) {
        Genereringsresultat res;
        res.feil = e.tekst();
        return res;
    }
}

namespace {
Genereringsresultat Generer(const Generatorvalg& valg)
{
    Genereringsresultat res;
    QDir dir(valg.katalog);
    if (dir.exists()) {
        // Hidden files and system files count too, so a folder that only looks empty is refused
        // without --force.
        if (!valg.tving && !dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            res.feil = QStringLiteral("Katalogen %1 er ikke tom (bruk --force for å fylle den likevel)")
                           .arg(QDir::toNativeSeparators(valg.katalog));
            return res;
        }
    } else if (!QDir().mkpath(valg.katalog)) {
        res.feil = QStringLiteral("Kan ikke opprette katalogen %1").arg(QDir::toNativeSeparators(valg.katalog));
        return res;
    }
    // Made absolute, so that the later file names and the line in the settings file do not depend
    // on the current folder. The globals must be set before the first record is saved.
    const QString katalog = QDir(valg.katalog).absolutePath();
    Datakatalog = katalog;
    DataPrefiks = katalog + QLatin1Char('/');
    LoggKatalog = katalog;
    if (Arbeidsstasjon.isEmpty())
        Arbeidsstasjon = QStringLiteral("kvgenerer"); // names the writer in the log lines

    // Read once, so that a run passing midnight keeps to one date. The data therefore depend on
    // the date as well as on the seed.
    const QDate idag = ServerNaa().date();
    QDate foersteMnd(idag.year(), idag.month(), 1);
    // The current month counts as one of the months: 12 months in May 2026 start in June 2025.
    // With 0 months the limit keeps the start at the current month and not the next.
    foersteMnd = foersteMnd.addMonths(-std::max(valg.antallMaaneder - 1, 0));
    Terning t(valg.froe);

    LagreSystemposter();
    LagreFravaerskoder();
    Fravaersdager koder;
    // The letters are known only now, as the register gave them out while the codes were being
    // saved.
    koder.ferie = Internkode("FML");
    koder.egenmelding = Internkode("SML");
    koder.kurs = Internkode("KUR");
    koder.fleksifri = Internkode("FLX");
    koder.ikkeLunsj = Internkode("ITL");

    Gruppesett grupper;
    LagreGrupper(grupper);

    OpprettTomFil(QStringLiteral("STATUS3.DTA"), AnsattStatus::Storrelse);
    // The registers a program creates empty when it first needs them: written here, so that a
    // generated folder is complete before any program has written to it.
    OpprettTomFil(QStringLiteral("MNUMMER.DTA"), StandardMelding::Storrelse);
    OpprettTomFil(QStringLiteral("MESSAGE.DTA"), MeldingRec::Storrelse);
    OpprettTomFil(QStringLiteral("MESSAGE.NDX"), MeldingIndeks::Storrelse);
    InstallerAnsattregisterTjenester();
    std::vector<Ansattplan> planer = LagAnsatte(valg, t, foersteMnd, res.ansatte);
    SkrivAnsattregister(planer);

    // Status records for numbers 0 to the highest, so that record n is employee n's.
    for (int nr = 0; nr <= valg.antallAnsatte; ++nr)
        LeggTilStatusRecord();

    // A folder filled before (--force) may hold month and year files of a larger register; the
    // files of the range are written anew so that no record of an earlier employee is left in them.
    for (int m = 0; m < valg.antallMaaneder; ++m) {
        const QDate maaned = foersteMnd.addMonths(m);
        QFile::remove(HentMaanedsfilnavn(maaned.month(), maaned.year()));
        QFile::remove(HentAarstotalfilnavn(maaned.year()));
    }
    // Needed when no months are asked for: the loop above then does nothing, but the year totals
    // of this year are still written further down.
    QFile::remove(HentAarstotalfilnavn(foersteMnd.year()));

    // Months of stampings, oldest first, with the year totals summed from the month totals.
    std::vector<AarsTotal> aarstotaler(planer.size());
    // These lists run parallel to planer, with the same index for the same employee, and carry his
    // state from month to month.
    std::vector<int> sisteDato(planer.size(), 0);
    std::vector<bool> syk(planer.size(), false);
    // Each month's flexitime carried out, as stored.
    std::vector<double> utFleksitid(planer.size(), 0);
    int aar = foersteMnd.year();
    for (int m = 0; m < valg.antallMaaneder; ++m) {
        const QDate maaned = foersteMnd.addMonths(m);
        // Saves the finished year before the first month of the next. With June 2025 to May 2026,
        // the sums for 2025 are written when January comes, and those for 2026 after the loop.
        if (maaned.year() != aar) {
            for (std::size_t i = 0; i < planer.size(); ++i) {
                // The stored record is read first to keep its opening holiday balance, which the
                // sums do not contain. The rest of the buffer is replaced.
                LesAarstotal(planer[i].ansatt->AnsattNr, aar);
                AarsTotal post = aarstotaler[i];
                post.InngaaendeFeriesaldo = AarstotalBuffer.InngaaendeFeriesaldo;
                AarstotalBuffer = post;
                SkrivAarstotal(planer[i].ansatt->AnsattNr, aar);
                aarstotaler[i] = AarsTotal();
            }
            aar = maaned.year();
        }
        OpprettMaanedsfil(maaned.month(), maaned.year());
        for (std::size_t i = 0; i < planer.size(); ++i) {
            Ansattplan& p = planer[i];
            const int nr = p.ansatt->AnsattNr;
            // A true value here means that the month file is missing, although it was created just
            // above.
            if (LesTimeliste(nr, maaned.month(), maaned.year())) {
                res.feil =
                    QStringLiteral("Månedsfilen %1 mangler").arg(HentMaanedsfilnavn(maaned.month(), maaned.year()));
                return res;
            }
            // A reference to the shared buffer, which SkrivTimeliste() saves from. One employee
            // must be written before the next is read.
            Tider& tider = TimelisteBuffer;
            NullstillTider(tider);
            // The balance carried in, as the recalculation takes it from the month before.
            const QDate forrige = maaned.addMonths(-1);
            // The first month has nothing to carry, nor has an employee who had not started the
            // month before. The sum starts at zero for them.
            if (m > 0 && MndNr(forrige.month(), forrige.year()) >= MndNr(p.ansatt->StartMnd, p.ansatt->StartAar))
                tider.FlexitidHitilMnd =
                    BegrensFleksitidOverfoering(*p.ansatt, forrige.month(), forrige.year(), utFleksitid[i]);
            // A vector of bool cannot give out a reference to an element, so the value goes
            // through a local variable and back.
            bool s = syk[i];
            const int siste = FyllMaaned(tider, grupper, p, maaned.month(), maaned.year(), idag, t, koder, s);
            syk[i] = s;
            // A month without stampings leaves the date from an earlier month in place.
            if (siste > 0)
                sisteDato[i] = DagNr(siste, maaned.month(), maaned.year());
            const Pakkeresultat pakket = SkrivTimeliste(nr, maaned.month(), maaned.year());
            // Stops the run if not everything fitted in the packed record, as the totals would
            // then not match the saved days.
            if (pakket.noeTapt()) {
                res.feil = QStringLiteral("Timelisten til ansatt %1 ble ikke lagret hel").arg(nr);
                return res;
            }
            LeggTil(aarstotaler[i], tider);
            utFleksitid[i] = SomLagret(tider.FlexitidHitilMnd);
        }
    }
    for (std::size_t i = 0; i < planer.size(); ++i) {
        const int nr = planer[i].ansatt->AnsattNr;
        LesAarstotal(nr, aar);
        // Saves the last year in the same way as at a change of year. With no months the sums are
        // zero, and each employee still gets a record.
        AarsTotal post = aarstotaler[i];
        post.InngaaendeFeriesaldo = AarstotalBuffer.InngaaendeFeriesaldo;
        AarstotalBuffer = post;
        SkrivAarstotal(nr, aar);

        AnsattStatus status;
        NullstillStatus(status);
        // An employee who was never stamped keeps the empty date from NullstillStatus().
        if (sisteDato[i] > 0) {
            int d = 0, m = 0, y = 0;
            DagNrTilDato(sisteDato[i], d, m, y);
            status.SisteStemplingDag = static_cast<std::uint16_t>(d);
            status.SisteStemplingMnd = static_cast<std::uint16_t>(m);
            status.SisteStemplingAar = static_cast<std::uint16_t>(y);
        }
        // Multiplication and remainder come before the addition: employee 5 gets 5 * 37 = 185 and
        // the number 90000185.
        status.TelefonNr1 = QByteArray::number(90000000 + nr * 37 % 10000000);
        if (!SkrivStatusRecord(nr, status)) {
            res.feil = QStringLiteral("Kan ikke skrive statusrecorden til ansatt %1").arg(nr);
            return res;
        }
    }

    // The stored totals are what the programs' recalculation makes of the days, month after month
    // with the balance carried (its rounding of each day, and nothing after his last stamping), so
    // that recalculating any month changes nothing.
    InstallerArbeidstidstjenester();
    for (const Ansattplan& p : planer) {
        Ansatt& ansatt = *p.ansatt;
        // Fetches the status record written above, so that the employee in memory has the date of
        // his last stamping before his months are calculated.
        LesStatus(ansatt);
        std::vector<int> aarene;
        for (int m = 0; m < valg.antallMaaneder; ++m) {
            const QDate maaned = foersteMnd.addMonths(m);
            if (!HarTimeliste(ansatt, maaned.month(), maaned.year()))
                continue;
            AapneTimeliste(ansatt, maaned.month(), maaned.year());
            // Works in the buffer AapneTimeliste() has filled, and LagreTimeliste() saves it
            // again. The months must be taken oldest first, because each one starts from the
            // balance of the month before.
            RekalkulerMaaned(ansatt, maaned.month(), maaned.year(), TimelisteBuffer);
            LagreTimeliste(ansatt, maaned.month(), maaned.year());
            // The months come in rising order, so comparing with the last year in the list is
            // enough to avoid duplicates.
            if (aarene.empty() || aarene.back() != maaned.year())
                aarene.push_back(maaned.year());
        }
        // The years wait until all the months are saved, since a year total is summed from them.
        for (int y : aarene) {
            LesAnsattAarstotal(ansatt, y);
            SummerAarstotal(ansatt, y, AarstotalBuffer);
            SkrivAnsattAarstotal(ansatt, y);
        }
    }

    // Done last, so that the settings file does not point to the new folder if the generation
    // fails on the way.
    if (!valg.iniFil.isEmpty()) {
        // A folder gets the standard file name added; anything else is taken as the file itself,
        // even if it does not exist yet.
        const QString navn =
            QFileInfo(valg.iniFil).isDir() ? QDir(valg.iniFil).filePath(QStringLiteral("KORVANTA.INI")) : valg.iniFil;
        QString feil;
        if (!SkrivInnfil(navn, katalog, feil)) {
            res.feil = QStringLiteral("Kan ikke skrive %1: %2").arg(navn, feil);
            return res;
        }
        res.iniFil = navn;
    }
    // Set only here, so a result returned early stays without ok and carries its error text.
    res.ok = true;
    return res;
}
} // namespace
