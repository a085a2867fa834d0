/*
 * Fills the process's globals and a directory with a small, known set of employees, groups and
 * files, and reads the files back for checking. lastProgram sets the globals alone; byggKatalog
 * calls it before writing, because the file routines find their place through those globals.
 * skrivDag and maaned work through the shared TimelisteBuffer, so each call replaces what the last
 * one left there. lukk ends the use of a directory. The recorder at the end turns window calls
 * into lines in hendelser and answers them from values the test has set.
 */
#include "tests/support/Stemplingsfikstur.h"

#include <QFile>

#include "core/data/Aarstotaler.h"
#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Motortjenester.h"
#include "core/data/Systemposter.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattkalender.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppefiler.h"
#include "core/engine/List.h"
#include "core/engine/Rekalkulering.h"

namespace {

using K = Tidskategori;

Fravaerskode Kode(char intern, char endret, const char* kort, int type, int utregning, const char* tekst)
{
    Fravaerskode k;
    k.Internkode = intern;
    k.EndretInternkode = endret;
    k.Kode = QByteArray(kort);
    k.EndretKodenavn = QByteArray(kort).toLower();
    k.Type = static_cast<std::uint8_t>(type);
    k.Utregning = static_cast<std::uint8_t>(utregning);
    k.Tekst = QByteArray(tekst);
    return k;
}

// Days 1 to 5 of the week plan get time spans; the other days stay as InitGruppe left them. Hours
// are decimal, so 11.5 is 11:30, and normal time comes to 3.5 + 3.5 = 7 hours.
void LagGruppe(int nr, bool fleksitid)
{
    auto g = InitGruppe(nr, 0);
    g->Navn = fleksitid ? QByteArray("Fleksitid") : QByteArray("Fast");
    for (int d = 1; d <= 5; ++d) {
        auto& plan = g->Ukeplan[static_cast<std::size_t>(d)];
        if (fleksitid)
            LeggTilTidsrom(plan, K::Fleksitid, 7, 8);
        LeggTilTidsrom(plan, K::Normaltid, 8, 11.5);
        LeggTilTidsrom(plan, K::LunsjIkkeBetalt, 11.5, 12);
        LeggTilTidsrom(plan, K::Normaltid, 12, 15.5);
        if (fleksitid)
            LeggTilTidsrom(plan, K::Fleksitid, 15.5, 18);
    }
    g->MinFleksOverfoering = -10;
    g->MaxFleksOverfoering = 10;
    LagreGruppe(*g);
    LagreUkeplan(*g);
}

// Splits on spaces and fills the slots in order: "8 11.5L 12 16" gives the times 8, 11.5, 12 and
// 16, with 'L' as the status code of slot 1. Only one trailing letter is taken off, and text that
// is not a number becomes 0.
DagTider LesDag(const QString& beskrivelse, char dagsStatus)
{
    DagTider dag;
    int slot = 0;
    for (const QString& del : beskrivelse.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QString tall = del;
        if (tall.back().isLetter()) {
            dag.Statuskoder[static_cast<std::size_t>(slot)] = tall.back().toLatin1();
            tall.chop(1);
        }
        // The slot moves on only here, so a status code set above lands at the same index as its
        // time.
        dag.Stemplingstider[static_cast<std::size_t>(slot++)] = tall.toDouble();
    }
    dag.DagsStatus = dagsStatus;
    return dag;
}

} // namespace

namespace Stemplingsfikstur {

void lastProgram(const QString& katalog, int antallAnsatte, int gruppeForAnsatt1, const QDate& fra)
{
    Datakatalog = katalog;
    DataPrefiks = katalog + QLatin1Char('/');
    LoggKatalog = katalog;
    FrigiAlleAnsatte();
    for (int nr = 1; nr <= antallAnsatte; ++nr) {
        std::unique_ptr<Ansatt> a = NyAnsatt();
        a->AnsattNr = static_cast<std::uint16_t>(nr);
        a->Fornavn = QByteArray("Ansatt");
        a->Etternavn = QByteArray("Nummer ") + QByteArray::number(nr);
        a->Avdeling = QByteArray("Salg");
        a->StartDag = static_cast<std::uint8_t>(fra.day());
        a->StartMnd = static_cast<std::uint16_t>(fra.month());
        a->StartAar = static_cast<std::uint16_t>(fra.year());
        // Only employee 1 follows the parameter; the others are always in group 1. With 0 he is in
        // the register without any group.
        const int gruppe = nr == 1 ? gruppeForAnsatt1 : 1;
        if (gruppe > 0)
            LeggTilGruppe(*a, gruppe, fra.day(), fra.month(), fra.year(), 31, 12, 2030, 0, Hovedarbeidstid, 0);
        AnsattListe.push_back(std::move(a));
    }
    AntallAnsatte = antallAnsatte;
    InstallerAnsattregisterTjenester();
    // Static because settAktivt is given its address, and the object must still exist after this
    // function returns.
    static Arbeidstidsoppslag oppslag;
    Arbeidsdagoppslag::settAktivt(&oppslag);
    AlleFravaerskoder.Init();
    auto& koder = AlleFravaerskoder.Liste();
    koder.push_back(Kode(Syk, 'Y', "SML", 2, 14, "Syk"));
    koder.push_back(Kode(Ferie, FerieEndret, "FML", 9, 15, "Ferie"));
    koder.push_back(Kode(Avspasering, 'A', "AVS", 5, 11, "Avspasering"));
    koder.push_back(Kode(Fleksfri, 'U', "FLX", 5, 9, "Fleksitid fri"));
    // Fresh objects and emptied buffers keep values from an earlier test in the same process out
    // of this one.
    Koder = Stemplingskoder();
    FastData = FastDataPost();
    Systemkontroll = SystemKontroll();
    TomGruppeHurtigbuffer();
    NullstillTider(TimelisteBuffer);
    NullstillAarstotal(AarstotalBuffer);
}

void byggKatalog(const QString& katalog, int antallAnsatte, const QDate& sisteStempling, int gruppeForAnsatt1,
                 const QDate& fra)
{
    // Must come first: StatusFilnavn and the group writers take no directory, so the globals have
    // to point at it already.
    lastProgram(katalog, antallAnsatte, gruppeForAnsatt1, fra.isValid() ? fra : sisteStempling);
    LagGruppe(1, true);
    LagGruppe(2, false);
    {
        // Creates the status file, or empties an old one, so the appended records start at number
        // 0. The inner scope closes it before LeggTilStatusRecord opens the file in its turn.
        QFile f(StatusFilnavn());
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    // Starts at 0 so that an employee's number is also his record number: three employees give
    // four records, 0 to 3.
    for (int nr = 0; nr <= antallAnsatte; ++nr)
        LeggTilStatusRecord();
    OpprettMaanedsfil(sisteStempling.month(), sisteStempling.year());
    for (int nr = 1; nr <= antallAnsatte; ++nr)
        settSisteStempling(nr, sisteStempling);
    TomGruppeHurtigbuffer();
}

// Reads the record before changing it, so its other fields survive. An employee who is not loaded
// gets only the record on file.
void settSisteStempling(int ansattNr, const QDate& dato, bool inne)
{
    AnsattStatus s;
    LesStatusRecord(ansattNr, s);
    s.SisteStemplingDag = static_cast<std::uint16_t>(dato.day());
    s.SisteStemplingMnd = static_cast<std::uint16_t>(dato.month());
    s.SisteStemplingAar = static_cast<std::uint16_t>(dato.year());
    s.Inne = inne ? 1 : 0;
    SkrivStatusRecord(ansattNr, s);
    if (Ansatt* a = FinnAnsatt(ansattNr))
        a->Status = s;
}

// The employee must be loaded, since the pointer is used unchecked. The order matters: month into
// the buffer, day replaced, month recalculated and written, then the year's total summed from it.
void skrivDag(int ansattNr, const QDate& dato, const QString& stemplinger, char dagsStatus)
{
    Ansatt* a = FinnAnsatt(ansattNr);
    LesStatus(*a);
    const int m = dato.month();
    const int aar = dato.year();
    if (!FilFinnes(HentMaanedsfilnavn(m, aar)))
        OpprettMaanedsfil(m, aar);
    LesTimeliste(ansattNr, m, aar);
    // Replaces the whole day, earlier stampings included; the 14th is at index 13.
    TimelisteBuffer.Dato[static_cast<std::size_t>(dato.day() - 1)] = LesDag(stemplinger, dagsStatus);
    RekalkulerMaaned(*a, m, aar, TimelisteBuffer);
    SkrivTimeliste(ansattNr, m, aar);
    LesAarstotal(ansattNr, aar);
    AarsTotal sum = AarstotalBuffer; // the sum puts the buffer back as it found it
    SummerAarstotal(*a, aar, sum);
    // SkrivAarstotal is given no total and writes the buffer, so the new sum has to be copied in
    // first.
    AarstotalBuffer = sum;
    SkrivAarstotal(ansattNr, aar);
}

// Clears the globals only; the files stay on disk for the caller to remove.
void lukk()
{
    FrigiAlleAnsatte();
    TomGruppeHurtigbuffer();
    Arbeidsdagoppslag::settAktivt(nullptr);
    Motortjenester::settAktive(nullptr);
    AlleFravaerskoder.Init();
    DataPrefiks.clear();
    Datakatalog.clear();
    LoggKatalog.clear();
}

// A non-zero result from LesTimeliste means that nothing was read. Returning by value keeps the
// month unchanged when the buffer is reused.
Tider maaned(int nr, int mnd, int aar)
{
    if (LesTimeliste(nr, mnd, aar))
        return {};
    return TimelisteBuffer;
}

DagTider dagFra(int nr, const QDate& dato)
{
    return maaned(nr, dato.month(), dato.year()).Dato[static_cast<std::size_t>(dato.day() - 1)];
}

AnsattStatus status(int nr)
{
    AnsattStatus s;
    LesStatusRecord(nr, s);
    return s;
}

// The size is passed explicitly, so zero bytes inside the record do not end the array early.
QByteArray statusBytes(const AnsattStatus& s)
{
    AnsattStatus::Post post{};
    PakkStatus(s, post);
    return QByteArray(reinterpret_cast<const char*>(post.data()), static_cast<int>(post.size()));
}

// Leaves out the status codes: a day written as "8 11.5L" comes back as "8 11.5".
QString stemplinger(const DagTider& dag)
{
    QStringList t;
    for (int i = 0; i < AntallStemplinger(dag); ++i)
        t << QString::number(dag.Stemplingstider[static_cast<std::size_t>(i)]);
    return t.join(QLatin1Char(' '));
}

// Employee nr is at index nr - 1. The register keeps ownership, so the pointers must not be used
// after lukk.
std::vector<Ansatt*> ansatte(int antall)
{
    std::vector<Ansatt*> v;
    for (int nr = 1; nr <= antall; ++nr)
        v.push_back(FinnAnsatt(nr));
    return v;
}

Ansatt administrator()
{
    Ansatt a;
    a.AnsattNr = 90;
    a.Fornavn = "Anne";
    a.Etternavn = "Administrator";
    return a;
}

} // namespace Stemplingsfikstur

int OpptakStemplingsvinduer::visAvvisning(Avvisning avvisning, bool visAvslutt)
{
    // Indexed by the enum's value, so the names must stand in the order of Avvisning.
    static const char* const navn[] = {"FullSykemelding", "SenereStemplingFinnes", "ForMangeStemplinger",
                                       "AlleredeInne"};
    hendelser << QStringLiteral("avvisning:") + QLatin1String(navn[static_cast<int>(avvisning)]) +
                     (visAvslutt ? QStringLiteral(" avslutt") : QString());
    return avvisningsresultat;
}

void OpptakStemplingsvinduer::meldFeilDatoTid(const QByteArray& innloggetNavn)
{
    Stemplingsvinduer::meldFeilDatoTid(innloggetNavn);
    hendelser << QStringLiteral("feil dato/tid");
}

void OpptakStemplingsvinduer::meldFinnerIkkeMaanedsfil(int mnd, int aar)
{
    hendelser << QStringLiteral("mangler månedsfil %1-%2").arg(mnd).arg(aar);
}

void OpptakStemplingsvinduer::meldUgyldigSluttBetaltFravaer()
{
    hendelser << QStringLiteral("ugyldig slutt");
}

// A hidden window is recorded and runs vedInfo too; the line is added first, so the callback
// already sees it.
void OpptakStemplingsvinduer::infoAapne(const QString& tekst, bool vis)
{
    hendelser << QStringLiteral("info:") + tekst + (vis ? QString() : QStringLiteral(" (skjult)"));
    if (vedInfo)
        vedInfo();
}

void OpptakStemplingsvinduer::infoFremdrift(const QString&) {}

void OpptakStemplingsvinduer::infoFerdig()
{
    hendelser << QStringLiteral("info ferdig");
}

// Each call uses up one answer. An entry may itself be nullopt, the same answer as an empty script
// gives.
std::optional<double> OpptakStemplingsvinduer::spoerSluttBetaltFravaer(const QString& tekst, double standardtid)
{
    hendelser << QStringLiteral("slutt betalt fravær:") + tekst + QLatin1Char(' ') + QString::number(standardtid);
    return sluttSvar.isEmpty() ? std::nullopt : sluttSvar.takeFirst();
}

int OpptakStemplingsvinduer::velgFravaerskode(const Ansatt&, int dag, int mnd, int)
{
    hendelser << QStringLiteral("fraværskode %1/%2").arg(dag).arg(mnd);
    return kodeSvar.isEmpty() ? fastKode : kodeSvar.takeFirst();
}

Stemplingsvinduer::GlemtSvar OpptakStemplingsvinduer::visGlemtStempling(const QString& tekst, bool kanViseTimeliste,
                                                                        bool skjulVis, int lukketidMs)
{
    // The numbers are filled into the last literal alone, so a percent sign in tekst is left as it
    // is. The flags appear as 1 or 0.
    hendelser << QStringLiteral("glemt:") + tekst +
                     QStringLiteral(" vis=%1 skjul=%2 ms=%3").arg(kanViseTimeliste).arg(skjulVis).arg(lukketidMs);
    return glemtSvar;
}

void OpptakStemplingsvinduer::visTimeliste(const Ansatt&, int mnd, int aar)
{
    hendelser << QStringLiteral("timeliste %1-%2").arg(mnd).arg(aar);
    // Reset before the callback, so vedTimeliste can set the answer to the next question;
    // otherwise the old answer would be given again.
    glemtSvar = GlemtSvar();
    if (vedTimeliste)
        vedTimeliste(mnd, aar);
}

int OpptakStemplingsvinduer::visMeldingTilSentralbord(const Meldingsdialog& dialog)
{
    // Keeps a copy of the whole dialog for the test to inspect; the next message overwrites it.
    sisteMelding = dialog;
    hendelser << QStringLiteral("melding:") + dialog.melding;
    return meldingsvar;
}
