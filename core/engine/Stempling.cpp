#include "core/engine/Stempling.h"

#include "core/engine/PaalagtOvertid.h"

#include <QDate>
#include <QLocale>
#include <optional>

#include "core/data/Aarstotaler.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokkevinduskroker.h"
#include "core/data/Logg.h"
#include "core/data/Skrivejournal.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/data/Totaloverforing.h"
#include "core/data/TypetFil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/ArbeidsDag.h"
#include "core/engine/Arbeidstid.h"
#include "core/engine/Dagberegning.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/List.h"
#include "core/engine/Rekalkulering.h"
#include "core/engine/Stemplingsforloep.h"
#include "core/engine/Stemplingsvinduer.h"

std::uint16_t GlemtStemplingAnsattNr = IngenGlemtStempling;
bool StemplingUtfoert = false;

namespace {

constexpr double StemplingsStoey = 1e-9;

// His status record as the stamping read it.
struct LestStatus {
    int ansattNr = -1;
    AnsattStatus status;
};
LestStatus g_lest;

// The record as read belongs to one stamping: forgotten when it is written or given up, so that a
// later write that read the record some other way never moves a balance by an old change.
class GlemLestStatus {
public:
    ~GlemLestStatus() { g_lest.ansattNr = -1; }
};

// The timesheet asked for from the forgotten-stamp warning: shown once the stamping that showed
// the warning has let go of his timesheet lock, so the timesheet window can take it.
struct VentendeTimeliste {
    bool aktiv = false;
    Ansatt* ansatt = nullptr;
    int mnd = 0;
    int aar = 0;
};
VentendeTimeliste g_ventende;

bool UtenTastaturFraKommandolinje()
{
    return HentKommandolinjeParameter(QStringLiteral("TASTATUR")).toUpper() == u"TASTATUR=NEI";
}

bool LoggUtVedFeil()
{
    return ErStemplingsurFlagg && Oppsett.LoggUtEtterFeilMelding;
}

// A refusal of the stamping, shown once his timesheet is let go; on a dedicated clock it may log him
// out.
void Avvis(Stemplingsvinduer::Avvisning avvisning)
{
    Stemplingsforloep::avslutt([avvisning] {
        const bool loggUt = LoggUtVedFeil();
        const int resultat = Stemplingsvinduer::aktive().visAvvisning(avvisning, loggUt);
        if ((resultat == Stemplingsvinduer::ResultatLukketAvTimer || resultat == Stemplingsvinduer::ResultatAvslutt) &&
            loggUt)
            Klokkevinduskroker::aktive().loggUt();
    });
}

// A log line of the stamping: written once the stamping is, so that a step that runs again after a
// question logs nothing twice.
void LoggForStemplingen(const QByteArray& navn, const QString& tekst)
{
    Stemplingsforloep::etterSkriving([navn, tekst] { SkrivLogg(navn, TekstTilLagret(tekst)); });
}

QString DatoNoekkel(int dag, int mnd, int aar)
{
    return QString::number(dag) + QLatin1Char('/') + QString::number(mnd) + QLatin1Char('/') + QString::number(aar);
}

QByteArray InnloggetNavn()
{
    return InnloggetAnsatt ? StemplingsNavn(*InnloggetAnsatt) : QByteArray();
}

DagTider& Dag(int d)
{
    return TimelisteBuffer.Dato[static_cast<std::size_t>(d - 1)];
}

double Slot(const DagTider& dag, int slot)
{
    return dag.Stemplingstider[static_cast<std::size_t>(slot - 1)];
}

void SettSlot(DagTider& dag, int slot, double tid)
{
    SettStemplingstid(dag, slot, tid);
}

// Paid normal hours of the day's plan, whatever his sick leave.
double PlanNormaltid(const Ansatt& ansatt, int d, int m, int a)
{
    const ArbeidsDag* plan = HentArbeidsdag(ansatt, d, m, a);
    return plan ? BetaltNormaltid(*plan, 0) : 0.0;
}

int AktivStillingstype(const Ansatt& ansatt, int d, int m, int a)
{
    if (AktiverArbeidstid(ansatt, d, m, a) == 0)
        return 0;
    const List* gruppe = GjeldendeGruppe();
    return gruppe ? gruppe->Stillingstype : 0;
}

// One month on its way through a first stamping: its totals and the year totals as read, so that
// the month can be counted afresh from its days and the year moved by the month's change only.
struct Maanedsstart {
    Tider maaned;
    AarsTotal aar;
};

Maanedsstart HuskMaaned()
{
    return {TimelisteBuffer, AarstotalBuffer};
}

// Counts the month in TimelisteBuffer afresh from its days (up to his last stamping day, which
// the caller has set) and moves the year totals as read by the month's change only. Repeating a
// first stamping that stopped after the month was saved thereby books no day and no carried
// balance twice. The year is never summed from its months here: an administrator's direct change
// and an opening balance that no month file holds must survive every stamping.
void TellOppMaaned(const Ansatt& ansatt, int mnd, int aar, const Maanedsstart& start)
{
    RekalkulerMaaned(ansatt, mnd, aar, TimelisteBuffer);
    AarsTotal a = start.aar;
    FlyttAarMedMaaned(a, start.maaned, TimelisteBuffer);
    AarstotalBuffer = a;
}

void SettSisteStemplingsdag(AnsattStatus& s, int d, int m, int a)
{
    s.SisteStemplingDag = static_cast<std::uint16_t>(d);
    s.SisteStemplingMnd = static_cast<std::uint16_t>(m);
    s.SisteStemplingAar = static_cast<std::uint16_t>(a);
}

// Runs SkrivStempling's last step on every way out, also after a failed write.
class InfoFerdig {
public:
    ~InfoFerdig()
    {
        Stemplingsvinduer::aktive().infoFerdig();
        StemplingUtfoert = true;
    }
};

// The info window of a written stamping, and the notice to the other programs.
void BekreftStempling(int ansattNr, bool visInfo, bool inne, const QString& tekst)
{
    Stemplingsvinduer& vinduer = Stemplingsvinduer::aktive();
    Klokkevinduskroker::aktive().settAktivert(false);
    GlemtStemplingAnsattNr = IngenGlemtStempling;
    vinduer.infoAapne(tekst, visInfo);
    const InfoFerdig ferdig;
    vinduer.infoFremdrift(QStringLiteral("Skriver til timeliste..."));
    vinduer.behandleHendelser();
    vinduer.infoFremdrift(QStringLiteral("Oppdater status..."));
    vinduer.behandleHendelser();
    OppdaterSystemKontroll(Systemkontroll, ansattNr, inne, false);
}

void NullstillMelding(AnsattStatus& s, bool ogsaaMelding)
{
    if (ogsaaMelding)
        s.Melding.clear();
    s.MeldingDato = 0;
    s.MeldingKl = 0;
    s.Reservert1 = 0;
    s.TilbakeDag = 0;
    s.TilbakeMnd = 0;
    s.TilbakeAar = 0;
    s.TilbakeKl = 0;
}

// The stamp-in as a step of its stamping (Stemplingsforloep): his lock is held.
bool StempleInnLaast(Ansatt& ansatt, std::int32_t prosjektnr, bool visInfo, const QString& statustekst, double tid)
{
    const GlemLestStatus glem;
    const int dag = DagensDag;
    const int mnd = DagensMaaned;
    const int aar = DagensAar;
    AapneTimeliste(ansatt, mnd, aar);
    LesStemplingsstatus(ansatt);
    const int n = AntallStemplinger(Dag(dag));
    // The month is saved before the status record, so a stamping stopped between the two leaves
    // today's stampings on the timesheet and the record at an earlier day. The record is brought up
    // to the timesheet before anything else: left behind, the next day's first stamping would start
    // from that earlier day again and carry the flexitime balance into the month a second time.
    AnsattStatus& status = ansatt.Status;
    if (n > 0 &&
        DagNr(dag, mnd, aar) > DagNr(status.SisteStemplingDag, status.SisteStemplingMnd, status.SisteStemplingAar)) {
        SettSisteStemplingsdag(status, dag, mnd, aar);
        status.Inne = n % 2 == 1 ? 1 : 0;
        if (!SkrivStemplingsstatus(ansatt))
            AlvorligFeil(QStringLiteral("Ukjent I/O feil : ") + StatusFilnavn());
    }
    double t = tid;

    if (Er100ProsentSyk(ansatt, dag, mnd, aar)) {
        Avvis(Stemplingsvinduer::Avvisning::FullSykemelding);
        return false;
    }
    if (n > 0 && Slot(Dag(dag), n) > t + 0.03 + StemplingsStoey) {
        Avvis(Stemplingsvinduer::Avvisning::SenereStemplingFinnes);
        return false;
    }
    if (n >= DagTider::AntallSlots) {
        Avvis(Stemplingsvinduer::Avvisning::ForMangeStemplinger);
        return false;
    }
    if (n == 0) {
        // A start-up allowance never takes a stamp-in before midnight. The time is kept as the
        // month file stores it, so the info window, the totals and the file agree.
        if (Oppsett.Oppstartstid_Sek != 0)
            t = AvrundDesimaler(std::max(0.0, t - Oppsett.Oppstartstid_Sek / 3600.0), 2);
        // A clock without keyboard goes on past the forgotten-stamp warning (StartNyDag then gives
        // true), but never reports a stamping that could not be stored: when the first stamping
        // failed, the buffer may hold another month and nothing may be written.
        if (!StartNyDag(ansatt, UtenTastaturFraKommandolinje() ? UtenTastatur : StemplingVedKlokken, t))
            return false;
        Dag(dag).Prosjektnr[0] = prosjektnr;
        ansatt.Status.Prosjektnr = prosjektnr;
        // The first stamp-in of a day always confirms itself.
        SkrivStempling(ansatt, true, true, QStringLiteral(" INN "), t, statustekst);
        return true;
    }
    if (n % 2 == 1) {
        Avvis(Stemplingsvinduer::Avvisning::AlleredeInne);
        return false;
    }
    DagTider& idag = Dag(dag);
    const DagTider kopi = idag;
    SettSlot(idag, n + 1, t);
    OppdaterDagTotaler(ansatt, kopi, idag, false, dag, mnd, aar, TimelisteBuffer, AarstotalBuffer);
    AnsattStatus& s = ansatt.Status;
    s.Inne = 1;
    s.Statustegn = ' ';
    s.DagensFravaerskode = ' ';
    idag.Prosjektnr[static_cast<std::size_t>(n)] = prosjektnr;
    s.Prosjektnr = prosjektnr;
    if (visInfo) {
        SkrivStempling(ansatt, true, true, QStringLiteral(" INN "), t, statustekst);
    } else {
        LagreStempling(ansatt, mnd, aar);
        Stemplingsforloep::etterSkriving([] { StemplingUtfoert = true; });
    }
    return true;
}

} // namespace

QByteArray StemplingsNavn(const Ansatt& ansatt)
{
    return (ansatt.Fornavn + ' ' + ansatt.Etternavn).trimmed();
}

int HentAvrundingsmodus(const Ansatt& ansatt)
{
    if (Oppsett.Avrunding_Min != 99)
        return 0;
    const QString avdeling = StoreBokstaver(AnsiTilTekst(FraDosTegn(ansatt.Avdeling)));
    if (avdeling.isEmpty())
        return 0;
    return StoreBokstaver(Oppsett.AVRUNDING_AVD).contains(avdeling) ? 53 : 0;
}

bool LesStemplingsstatus(Ansatt& ansatt)
{
    const bool lest = LesStatus(ansatt);
    g_lest.ansattNr = ansatt.AnsattNr;
    g_lest.status = ansatt.Status;
    return lest;
}

bool SkrivStemplingsstatus(const Ansatt& ansatt)
{
    if (!FilFinnes(StatusFilnavn()))
        AlvorligFeil(QStringLiteral("[8F] Finner ikke filen ") + StatusFilnavn());
    const int nr = ansatt.AnsattNr;
    const AnsattStatus mitt = ansatt.Status;
    // Without a record read by this stamping, the file itself is the base: what differs is written.
    const bool harLest = g_lest.ansattNr == nr;
    const AnsattStatus lestAvStemplingen = g_lest.status;
    const auto flett = [nr, mitt, harLest, lestAvStemplingen](QByteArray& post) {
        AnsattStatus fersk;
        if (post.size() < AnsattStatus::Storrelse ||
            !PakkUtStatus(reinterpret_cast<const unsigned char*>(post.constData()), AnsattStatus::Storrelse, fersk))
            fersk = mitt;
        const AnsattStatus lest = harLest ? lestAvStemplingen : fersk;
        AnsattStatus ny = fersk;
#define KORVANTA_ENDRET(felt)                                                                                          \
    if (!(mitt.felt == lest.felt))                                                                                     \
        ny.felt = mitt.felt;
        KORVANTA_ENDRET(Melding)
        KORVANTA_ENDRET(MeldingDato)
        KORVANTA_ENDRET(MeldingKl)
        KORVANTA_ENDRET(TelefonNr1)
        KORVANTA_ENDRET(TelefonNr2)
        KORVANTA_ENDRET(NyMelding)
        KORVANTA_ENDRET(TilbakeDag)
        KORVANTA_ENDRET(TilbakeMnd)
        KORVANTA_ENDRET(TilbakeAar)
        KORVANTA_ENDRET(TilbakeKl)
        KORVANTA_ENDRET(Statustegn)
        KORVANTA_ENDRET(SisteStemplingDag)
        KORVANTA_ENDRET(SisteStemplingMnd)
        KORVANTA_ENDRET(SisteStemplingAar)
        KORVANTA_ENDRET(DagensFravaerskode)
        KORVANTA_ENDRET(Reservert1)
        KORVANTA_ENDRET(Inne)
        KORVANTA_ENDRET(Prosjektnr)
#undef KORVANTA_ENDRET
        // Another program may have moved the balance too: the stamping adds its own change.
        ny.Avspasering = fersk.Avspasering + (mitt.Avspasering - lest.Avspasering);
        AnsattStatus::Post pakket{};
        PakkStatus(ny, pakket);
        post = QByteArray(reinterpret_cast<const char*>(pakket.data()), AnsattStatus::Storrelse);
        // The fields the stamping changed are its own; a replay puts back only those.
        return UlikeStatusfelter(lest, mitt);
    };
    // What this write puts in the record is the base of the stamping's next write of it, also when
    // the journal that collects both writes them later.
    g_lest.ansattNr = nr;
    g_lest.status = mitt;
    const qint64 posisjon = qint64(nr) * AnsattStatus::Storrelse;
    if (Skrivejournal* journal = Skrivejournal::aktiv(nr)) {
        journal->leggTilFletting(StatusFilnavn(), posisjon, AnsattStatus::Storrelse, flett);
        return true;
    }
    Skrivejournal egen(nr);
    egen.leggTilFletting(StatusFilnavn(), posisjon, AnsattStatus::Storrelse, flett);
    egen.fullfoer();
    return true;
}

void LagreStempling(const Ansatt& ansatt, int mnd, int aar)
{
    Skrivejournal journal(ansatt.AnsattNr);
    LagreTimeliste(ansatt, mnd, aar);
    if (!SkrivStemplingsstatus(ansatt))
        AlvorligFeil(QStringLiteral("Ukjent I/O feil : ") + StatusFilnavn());
    journal.fullfoer();
}

bool StempleInn(Ansatt& ansatt, std::int32_t prosjektnr, bool visInfo, const QString& statustekst, double tid)
{
    g_ventende.aktiv = false;
    // The time of the press, also when the stamping runs again after a question.
    const double t = tid != 0.0 ? tid : AvrundKlokkeslett(KlokkeTime, KlokkeMinutt, HentAvrundingsmodus(ansatt));
    const bool skrevet =
        Stemplingsforloep::kjoer(ansatt, [&] { return StempleInnLaast(ansatt, prosjektnr, visInfo, statustekst, t); });
    if (g_ventende.aktiv) {
        // The warning's "&Vis timelisten": his timesheet, then a new stamp-in.
        const VentendeTimeliste v = g_ventende;
        g_ventende.aktiv = false;
        const Ansatt kopi = *v.ansatt;
        Stemplingsvinduer::aktive().visTimeliste(kopi, v.mnd, v.aar);
        const QString panel = Klokkevinduskroker::aktive().prosjektnummer();
        const int prosjekt = panel.toInt() > 0 ? panel.toInt() : 0;
        HentDagensDato();
        HentKlokken();
        return StempleInn(*v.ansatt, prosjekt, true, QString(), 0.0);
    }
    return skrevet;
}

void SkrivStempling(Ansatt& ansatt, bool visInfo, bool inne, const QString& handlingstekst, double tid,
                    const QString& statustekst)
{
    // The message to the switchboard is his question inside the stamping: asked before anything is
    // written.
    if (inne && statustekst == u"Hjemmekontor")
        VisStatusmelding(ansatt, inne, true);
    else if (!statustekst.isEmpty())
        ansatt.Status.Melding = TekstTilLagret(statustekst.left(80));
    else if (visInfo)
        VisStatusmelding(ansatt, inne, false);
    ansatt.Status.Inne = inne ? 1 : 0;
    {
        // The month, the year totals and the status record are written together or not at all.
        const GlemLestStatus glem;
        Skrivejournal journal(ansatt.AnsattNr);
        LagreTimeliste(ansatt, DagensMaaned, DagensAar);
        if (!SkrivStemplingsstatus(ansatt))
            AlvorligFeil(QStringLiteral("Ukjent I/O feil : ") + StatusFilnavn());
        journal.fullfoer();
    }
    const QString tekst = AnsiTilTekst(FraDosTegn(StemplingsNavn(ansatt))) + QLatin1Char(' ') + handlingstekst +
                          QLatin1Char(' ') + TimerTekst(tid);
    Stemplingsforloep::etterSkriving(
        [nr = ansatt.AnsattNr, visInfo, inne, tekst] { BekreftStempling(nr, visInfo, inne, tekst); });
}

void VisStatusmelding(Ansatt& ansatt, bool inne, bool hjemmekontor)
{
    AnsattStatus& s = ansatt.Status;
    if (s.Melding.isEmpty() && s.TilbakeDag + s.TilbakeMnd + s.TilbakeAar + s.TilbakeKl == 0) {
        if (hjemmekontor)
            s.Melding = QByteArrayLiteral("Hjemmekontor");
        return;
    }
    const int sek = Oppsett.LUKKMELDINGTILSENTRALBORDVISEENDRESLETT_DIALOG_SEK;
    const bool autoslett = Oppsett.AUTOSLETTMELDINGVEDINNSTEMPLING && inne;
    Stemplingsvinduer::Meldingsdialog d;
    if (sek != 0)
        d.info = QStringLiteral("Vinduet lukkes automatisk etter ") + QString::number(sek) +
                 QStringLiteral(" sekunder. ") +
                 (autoslett ? QStringLiteral("Dersom du ikke har gjort et valg før det, slettes meldingen.")
                            : QStringLiteral("Dersom du ikke har gjort et valg før det, beholdes meldingen."));
    d.lukketidMs = sek * 1000;
    d.melding = TekstFraLagret(s.Melding);
    if (s.TilbakeDag != 0 && s.TilbakeMnd != 0 && s.TilbakeAar != 0)
        d.dato = QLocale(QLocale::NorwegianBokmal, QLocale::Norway)
                     .toString(QDate(s.TilbakeAar, s.TilbakeMnd, s.TilbakeDag), QLocale::ShortFormat);
    if (s.TilbakeKl != 0)
        d.klokke = TimerTekst(s.TilbakeKl);
    d.midtknapp = hjemmekontor ? QStringLiteral("Hjemmekontor") : QStringLiteral("&Endre melding");
    d.midtknappAktiv = hjemmekontor || Stemplingsvinduer::aktive().harEgenPostkasse();
    // Asked with his timesheet let go; the mailbox where he edits the message stores it itself, and
    // the stamping then reads the status record as the mailbox left it.
    const int svar = Stemplingsforloep::spoer<int>(QStringLiteral("melding"), [d, hjemmekontor] {
        const int valgt = Stemplingsvinduer::aktive().visMeldingTilSentralbord(d);
        if (valgt == Stemplingsvinduer::Midtknapp && !hjemmekontor)
            Stemplingsvinduer::aktive().visEgenPostkasse();
        return valgt;
    });
    switch (svar) {
    case Stemplingsvinduer::Midtknapp:
        if (hjemmekontor) {
            s.Melding = QByteArrayLiteral("Hjemmekontor");
            NullstillMelding(s, false);
        }
        break;
    case Stemplingsvinduer::Slett:
        NullstillMelding(s, true);
        break;
    case Stemplingsvinduer::Tidsavbrudd:
        if (autoslett)
            NullstillMelding(s, true);
        break;
    default:
        break;
    }
}

double OverfoerFleksitid(const Ansatt& ansatt, int mnd, int aar)
{
    const double maks = HentMaksFleksitidOverfoering(ansatt, 28, mnd, aar);
    const double min = HentMinFleksitidOverfoering(ansatt, 28, mnd, aar);
    const double saldo = TimelisteBuffer.FlexitidHitilMnd;
    if (saldo == 0.0)
        return 0.0;
    if (saldo > maks)
        return maks;
    if (saldo < min) {
        LoggForStemplingen(StemplingsNavn(ansatt), QStringLiteral("Fleksitid overført er mindre enn tillatt verdi."));
        return min;
    }
    return saldo;
}

bool FyllManglendeDager(Ansatt& ansatt, int modus, char& kode, int forste, int siste, int mnd, int aar)
{
    const DagTider blank;
    for (int d = forste; d <= siste && d <= DagerIMnd(mnd, aar); ++d) {
        DagTider& dag = Dag(d);
        const bool stemplet = AntallStemplinger(dag) > 0;
        const double normal = PlanNormaltid(ansatt, d, mnd, aar);
        if (!stemplet && normal > 0 && Er100ProsentSyk(ansatt, d, mnd, aar))
            dag.DagsStatus = AlleFravaerskoder.FinnSykKode();
        if (dag.DagsStatus != ' ')
            kode = dag.DagsStatus;
        if (stemplet) {
            OppdaterDagTotaler(ansatt, blank, dag, false, d, mnd, aar, TimelisteBuffer, AarstotalBuffer);
            continue;
        }
        if (normal <= 0)
            continue;
        if (kode == ' ' && (HarFleksitid(ansatt, d, mnd, aar) || AktivStillingstype(ansatt, d, mnd, aar) == 1) &&
            modus != UtenTastatur) {
            // The employee is given as the dialog receives him: a copy, since the question may be
            // asked with his stamping let go.
            const int valgt = Stemplingsforloep::spoer<int>(
                QStringLiteral("fraværskode ") + DatoNoekkel(d, mnd, aar),
                [kopi = Ansatt(ansatt), d, mnd, aar] {
                    return Stemplingsvinduer::aktive().velgFravaerskode(kopi, d, mnd, aar);
                },
                [](const int& svar) { return svar == -1; });
            if (valgt == -1)
                return false;
            kode = static_cast<char>(valgt);
        }
        if (kode == 0 || kode == ' ' || kode == 'e')
            continue;
        const Fravaerskode* funnet = AlleFravaerskoder.Finn(kode);
        if (!funnet) {
            LoggForStemplingen(StemplingsNavn(ansatt), QStringLiteral("Ukjent fr.kode funnet i timelisten: ") +
                                                           QString::number(static_cast<unsigned char>(kode)));
            kode = ' ';
        } else if (funnet->Internkode == kode) {
            dag.DagsStatus = kode;
            OppdaterDagTotaler(ansatt, blank, dag, false, d, mnd, aar, TimelisteBuffer, AarstotalBuffer);
        } else {
            kode = funnet->Internkode;
        }
    }
    return true;
}

void VisGlemtStempling(Ansatt& ansatt, int dag, int mnd, int aar, int modus)
{
    const bool utenKnapp = UtenTastaturFraKommandolinje() || Oppsett.SKJUL_KNAPPERHOVEDVINDU ||
                           !Stemplingsvinduer::aktive().harTimeliste();
    const QString start = QStringLiteral("Du har glemt en stempling forrige arbeidsdag (") + QString::number(dag) +
                          QLatin1Char('/') + QString::number(mnd) + QStringLiteral("). ");
    const QString tekst =
        start + (utenKnapp ? QStringLiteral("Ta kontakt med din leder for å rette opp timelisten.")
                           : QStringLiteral("Du må benytte knappen Vise/endre timeliste for å rette opp tidene før du "
                                            "kan stemple deg inn."));
    const bool loggUt = LoggUtVedFeil();
    const int lukketid = loggUt ? Oppsett.LoggUtEtterFeilMelding_Sek * 1000 + 2000 : 12000;
    const auto vis = [&ansatt, tekst, utenKnapp, modus, lukketid, loggUt, mnd, aar] {
        const Stemplingsvinduer::GlemtSvar svar =
            Stemplingsvinduer::aktive().visGlemtStempling(tekst, !utenKnapp, modus == FraTimelisten, lukketid);
        if ((svar.resultat == Stemplingsvinduer::ResultatLukketAvTimer ||
             svar.resultat == Stemplingsvinduer::ResultatAvslutt) &&
            modus == StemplingVedKlokken && loggUt && !svar.visTimeliste)
            Klokkevinduskroker::aktive().loggUt();
        if (svar.visTimeliste)
            g_ventende = {true, &ansatt, mnd, aar};
    };
    // Shown with his timesheet let go. A clock without keyboard goes on with the stamping after it,
    // as after a question that has been answered; elsewhere the warning ends the stamping.
    if (modus == UtenTastatur) {
        Stemplingsforloep::spoer<bool>(QStringLiteral("glemt ") + DatoNoekkel(dag, mnd, aar), [vis] {
            vis();
            return true;
        });
        return;
    }
    Stemplingsforloep::avslutt([vis, nr = ansatt.AnsattNr] {
        vis();
        GlemtStemplingAnsattNr = static_cast<std::uint16_t>(nr);
    });
}

bool StartNyDag(Ansatt& ansatt, int modus, double t)
{
    HentDagensDato();
    HentKlokken();
    const int dag = DagensDag;
    const int mnd = DagensMaaned;
    const int aar = DagensAar;
    AnsattStatus& s = ansatt.Status;
    if (s.SisteStemplingMnd == 0 || s.SisteStemplingDag == 0)
        SettSisteStemplingsdag(s, dag, mnd, aar);
    int sd = s.SisteStemplingDag;
    int sm = s.SisteStemplingMnd;
    int sa = s.SisteStemplingAar;
    if (DagNr(sd, sm, sa) > DagNr(dag, mnd, aar)) {
        Stemplingsforloep::avslutt([navn = InnloggetNavn()] { Stemplingsvinduer::aktive().meldFeilDatoTid(navn); });
        return false;
    }
    if (sm != mnd || sa != aar) {
        if (LesAnsattTimeliste(ansatt, sm, sa)) {
            Stemplingsforloep::avslutt([sm, sa] { Stemplingsvinduer::aktive().meldFinnerIkkeMaanedsfil(sm, sa); });
            return false;
        }
        LesAnsattAarstotal(ansatt, sa);
    }
    Maanedsstart start = HuskMaaned();
    // Whether the month in the buffer got more than today's first slot: it is then counted afresh.
    bool tellOpp = false;

    // The last stamping day: close what he left open.
    DagTider& siste = Dag(sd);
    const DagTider foer = siste;
    const int n = AntallStemplinger(siste);
    bool lukket = false;
    if (n > 0 && n % 2 == 0 && n <= 10) {
        char type = siste.Statuskoder[std::size_t(n - 1)];
        if (type >= 'a' && type <= 'z')
            type = static_cast<char>(type - 'a' + 'A');
        const double ut = Slot(siste, n);
        if (type == Koder.BetaltFravaerKode) {
            double e = ut;
            if (HarHovedarbeidstid(ansatt)) {
                const QString tekst = QStringLiteral("klokken ") + TimerTekst(ut);
                const double standard = HentNormaltidSlutt(ansatt, sd, sm, sa);
                const std::optional<double> svar = Stemplingsforloep::spoer<std::optional<double>>(
                    QStringLiteral("slutt betalt fravær ") + DatoNoekkel(sd, sm, sa) + QLatin1Char(' ') + tekst,
                    [tekst, standard] { return Stemplingsvinduer::aktive().spoerSluttBetaltFravaer(tekst, standard); },
                    [](const std::optional<double>& gitt) { return !gitt; });
                if (!svar)
                    return false;
                e = *svar;
            }
            if (ut > e + StemplingsStoey) {
                Stemplingsforloep::avslutt([] { Stemplingsvinduer::aktive().meldUgyldigSluttBetaltFravaer(); });
                return false;
            }
            SettSlot(siste, n + 1, e);
            SettSlot(siste, n + 2, e);
            lukket = true;
        } else if (type == Koder.SykKode) {
            double e = IkkeNaaelig;
            if (HarFleksitid(ansatt, sd, sm, sa))
                e = BeregnSluttid(ansatt, siste, sd, sm, sa);
            if (e >= IkkeNaaelig - StemplingsStoey)
                e = HentNormaltidSlutt(ansatt, sd, sm, sa);
            if (ut > e)
                e = ut;
            SettSlot(siste, n + 1, e);
            SettSlot(siste, n + 2, e);
            lukket = true;
        } else if (type == Koder.LunsjKode) {
            // The plan's whole lunch not yet taken that day, paid breaks included.
            const double e = AvrundDesimaler(ut + HentLunsjLengde(ansatt, siste, sd, sm, sa), 2);
            SettSlot(siste, n + 1, e);
            SettSlot(siste, n + 2, e);
            lukket = true;
        }
    } else if (n % 2 == 1 && HarHovedarbeidstid(ansatt)) {
        VisGlemtStempling(ansatt, sd, sm, sa, modus);
        GlemtStemplingAnsattNr = ansatt.AnsattNr;
        if (modus != UtenTastatur)
            return false;
    }
    if (lukket) {
        OppdaterDagTotaler(ansatt, foer, siste, false, sd, sm, sa, TimelisteBuffer, AarstotalBuffer);
        tellOpp = true;
    }

    // Month by month up to today's month. Each finished month is saved before the status record
    // says it is done.
    int d = sd + 1;
    double overfoert = 0.0;
    char kode = ' ';
    while (sm != mnd || sa != aar) {
        if (overfoert != 0.0)
            TimelisteBuffer.FlexitidHitilMnd += overfoert;
        if (d <= DagerIMnd(sm, sa) && !FyllManglendeDager(ansatt, modus, kode, d, DagerIMnd(sm, sa), sm, sa))
            return false;
        SettSisteStemplingsdag(s, DagerIMnd(sm, sa), sm, sa);
        TellOppMaaned(ansatt, sm, sa, start);
        overfoert = OverfoerFleksitid(ansatt, sm, sa);
        LagreStempling(ansatt, sm, sa);
        NesteMnd(sm, sa);
        d = 1;
        if (!FilFinnes(HentMaanedsfilnavn(sm, sa)))
            OpprettManglendeMaanedsfiler(sm, sa);
        AapneTimeliste(ansatt, sm, sa);
        start = HuskMaaned();
    }

    if (overfoert != 0.0) {
        if (TimelisteBuffer.FlexitidHitilMnd != 0.0)
            LoggForStemplingen(StemplingsNavn(ansatt), QStringLiteral("INFO: Fleksitidssaldo ") +
                                                           TimerTekst(TimelisteBuffer.FlexitidHitilMnd).trimmed() +
                                                           QStringLiteral(" finnes fra før ved innstempling til ny "
                                                                          "måned."));
        TimelisteBuffer.FlexitidHitilMnd += overfoert;
        tellOpp = true;
    }
    if (d <= dag - 1) {
        if (!FyllManglendeDager(ansatt, modus, kode, d, dag - 1, mnd, aar))
            return false;
        tellOpp = true;
    }

    DagTider& idag = Dag(dag);
    idag.DagsStatus = ' ';
    const DagTider kopi = idag;
    SettSlot(idag, 1, t);
    OppdaterDagTotaler(ansatt, kopi, idag, false, dag, mnd, aar, TimelisteBuffer, AarstotalBuffer);
    s.Inne = 1;
    SettSisteStemplingsdag(s, dag, mnd, aar);
    s.Statustegn = ' ';
    s.DagensFravaerskode = ' ';
    if (tellOpp)
        TellOppMaaned(ansatt, mnd, aar, start);
    return true;
}
