#include "clock/Klokkestempling.h"

#include "core/engine/PaalagtOvertid.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <functional>

#include "clock/TForm1.h"
#include "clock/TPaalagtOTDlg.h"
#include "core/data/Aarstotaler.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Klokkevinduskroker.h"
#include "core/data/LaasFil.h"
#include "core/data/Sistevakt.h"
#include "core/data/Tegnsett.h"
#include "core/data/Tider.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/ArbeidsDag.h"
#include "core/engine/Arbeidstid.h"
#include "core/engine/Dagberegning.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/List.h"
#include "core/engine/Stempling.h"
#include "core/engine/Stemplingsforloep.h"
#include "core/engine/Tidsrom.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/Meldingsvinduer.h"
#include "windows/mailbox/TForm8.h"
#include "windows/print/TUtskrift.h"
#include "windows/stamping/TForm7.h"
// Vindusstempling.h needs the info window complete.
#include "windows/stamping/TInfo.h"
#include "windows/stamping/Vindusstempling.h"
#include "windows/timesheet/TVisetid.h"

namespace {

// Clock times are compared with a margin far below a minute: 10.03 read back from a file is not
// exactly 10.00 + 0.03.
constexpr double Stoey = 1e-9;

// A refusal window; it returns the window's result.
using Avvisning = std::function<int(bool visAvslutt)>;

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

char& Bokstav(DagTider& dag, int slot)
{
    return dag.Statuskoder[static_cast<std::size_t>(slot - 1)];
}

char StorBokstav(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The stamping time of every operation here: the plain rounding rule, never the department's.
double Naa()
{
    HentDagensDato();
    HentKlokken();
    return AvrundKlokkeslett(KlokkeTime, KlokkeMinutt, 0);
}

void OppdaterIdag(Ansatt& ansatt, const DagTider& foer)
{
    OppdaterDagTotaler(ansatt, foer, Dag(DagensDag), false, DagensDag, DagensMaaned, DagensAar, TimelisteBuffer,
                       AarstotalBuffer);
}

void VisMelding(const QString& tekst)
{
    Pip();
    Brukergrensesnitt::aktivt().melding(tekst);
}

int MeldAlleredeUte(bool visAvslutt)
{
    return VisMeldingsvindu(QStringLiteral("Du er allerede registrert som ute."),
                            Oppsett.SKJUL_KNAPPERHOVEDVINDU
                                ? QString()
                                : QStringLiteral("Sjekk dagens stemplinger med knappen Vise/endre timeliste."),
                            QString(), visAvslutt, Oppsett.LoggUtEtterFeilMelding_Sek * 1000);
}

// Ends the stamping with the refusal, shown once his timesheet is let go, and the log-out rule of a
// dedicated clock.
void Avvis(const Avvisning& avvisning)
{
    Stemplingsforloep::avslutt([avvisning] { LoggUtEtterMelding(avvisning(LoggUtVedFeil())); });
}

// Ends the stamping with a plain message and a beep.
void AvvisMedMelding(const QString& tekst)
{
    Stemplingsforloep::avslutt([tekst] { VisMelding(tekst); });
}

// Ends the stamping with a message window that never logs out.
void AvvisMedVindu(const QString& linje1, const QString& linje2, int millisekunder)
{
    Stemplingsforloep::avslutt(
        [linje1, linje2, millisekunder] { VisMeldingsvindu(linje1, linje2, QString(), false, millisekunder); });
}

// The month and his status as a stamping begins; n of today.
int LesIdag(Ansatt& ansatt)
{
    AapneTimeliste(ansatt, DagensMaaned, DagensAar);
    LesStemplingsstatus(ansatt);
    return AntallStemplinger(Dag(DagensDag));
}

bool SistStempletIdag(const Ansatt& ansatt)
{
    const AnsattStatus& s = ansatt.Status;
    return s.SisteStemplingDag == DagensDag && s.SisteStemplingMnd == DagensMaaned && s.SisteStemplingAar == DagensAar;
}

// The project chosen in the clock's project panel; 0 for none.
int PanelProsjekt()
{
    const int nr = Klokkevinduskroker::aktive().prosjektnummer().toInt();
    return nr > 0 ? nr : 0;
}

// His timesheet is held by another program (silently: the pop-up only greys its item).
bool TimelisteIBrukStille(const Ansatt& ansatt)
{
    if (HarLaas(ansatt.AnsattNr, 0))
        return false;
    QByteArray navn;
    QByteArray arbeidsstasjon;
    return ErLaast(ansatt.AnsattNr, 0, navn, arbeidsstasjon);
}

// The stamp-out as a step of its stamping (Stemplingsforloep): his lock is held.
void StempleUtLaast(Ansatt& ansatt, bool visInfo, const QString& statustekst, double t)
{
    int igaarDag = DagensDag;
    int igaarMnd = DagensMaaned;
    int igaarAar = DagensAar;
    ForrigeDag(igaarDag, igaarMnd, igaarAar);
    const int n = LesIdag(ansatt);

    if (n > 0 && Slot(Dag(DagensDag), n) > t + 0.03 + Stoey) {
        Avvis(MeldSenereStemplingFinnes);
        return;
    }

    if (n == 0 && ForrigeDagInne(ansatt)) {
        // Right after the forgotten-stamp warning an open yesterday without a night shift is his
        // to correct in the timesheet, not to close at midnight.
        if (!ArbeidstidFortsetterOverMidnatt(ansatt, igaarDag, igaarMnd, igaarAar) &&
            GlemtStemplingAnsattNr == ansatt.AnsattNr) {
            Avvis(MeldAlleredeUte);
            return;
        }
        const bool annenMaaned = igaarMnd != DagensMaaned || igaarAar != DagensAar;
        if (annenMaaned)
            AapneTimeliste(ansatt, igaarMnd, igaarAar);
        DagTider& igaar = Dag(igaarDag);
        const int m = AntallStemplinger(igaar);
        const bool paalagt = StorBokstav(Bokstav(igaar, m)) == Koder.PaalagtOvertidKode;
        const DagTider foer = igaar;
        SettSlot(igaar, m + 1, 24.0);
        OppdaterDagTotaler(ansatt, foer, igaar, false, igaarDag, igaarMnd, igaarAar, TimelisteBuffer, AarstotalBuffer);
        // Yesterday's month is the one in the buffer; the status record's last stamping day names
        // it too unless the timesheet was edited, and then writing by it would put yesterday's
        // days into another month.
        LagreTimeliste(ansatt, igaarMnd, igaarAar);
        if (annenMaaned)
            AapneTimeliste(ansatt, DagensMaaned, DagensAar);
        if (!StartNyDag(ansatt, StemplingVedKlokken, 0.0))
            return;
        DagTider& idag = Dag(DagensDag);
        if (paalagt)
            Bokstav(idag, 1) = Koder.PaalagtOvertidKode;
        const DagTider kopi = idag;
        SettSlot(idag, 2, t);
        OppdaterIdag(ansatt, kopi);
        ansatt.Status.Inne = 0;
        SkrivStempling(ansatt, visInfo, false, QStringLiteral(" UT "), t, statustekst);
        return;
    }

    if (n % 2 == 0) {
        Avvis(MeldAlleredeUte);
        return;
    }

    DagTider& idag = Dag(DagensDag);
    const DagTider kopi = idag;
    SettSlot(idag, n + 1, t);
    if (Slot(idag, 1) <= 0.03 + Stoey)
        SettSlot(idag, 1, 0.0);
    OppdaterIdag(ansatt, kopi);
    ansatt.Status.Inne = 0;
    ansatt.Status.Statustegn = ' ';
    SkrivStempling(ansatt, visInfo, false, QStringLiteral(" UT "), t, statustekst);
}

// Writes a departure of a kind (lunch, paid absence, sick) at slot n+1.
void SkrivUtMedKode(Ansatt& ansatt, int n, char kode, double t, const QString& handlingstekst,
                    const QString& statustekst)
{
    DagTider& idag = Dag(DagensDag);
    const DagTider kopi = idag;
    Bokstav(idag, n + 1) = kode;
    SettSlot(idag, n + 1, t);
    OppdaterIdag(ansatt, kopi);
    ansatt.Status.Inne = 0;
    ansatt.Status.Statustegn = kode;
    SkrivStempling(ansatt, true, false, handlingstekst, t, statustekst);
}

// The first stamping of a day that arrives from an absence begun before the day: in at d, out at d
// with the absence's letter, written at once; the stamp-in at the current time follows.
bool StartDagMedFravaer(Ansatt& ansatt, double d, char kode)
{
    if (!StartNyDag(ansatt, StemplingVedKlokken, d))
        return false;
    DagTider& idag = Dag(DagensDag);
    const DagTider kopi = idag;
    Bokstav(idag, 2) = kode;
    SettSlot(idag, 2, d);
    OppdaterIdag(ansatt, kopi);
    LagreStempling(ansatt, DagensMaaned, DagensAar);
    return true;
}

// The reasons imposed overtime cannot start now, as the employee is told them.
Avvisning AvvisPaalagtOvertid(int grunn)
{
    QString linje1;
    QString linje2;
    switch (grunn) {
    case PaalagtOvertidUtenforArbeidstid:
        linje1 = QStringLiteral("Du har ikke jobbet full arbeidsdag.");
        break;
    case PaalagtOvertidAlleredeOvertid:
        linje1 = QStringLiteral("Du har allerede overtid.");
        break;
    case PaalagtOvertidIngenArbeidstid:
        linje1 = QStringLiteral("Pålagt overtid kan bare startes på");
        linje2 = QStringLiteral("vanlige arbeidsdager.");
        break;
    default:
        linje1 = QStringLiteral("Du kan ikke starte pålagt overtid utenom periode for");
        linje2 = QStringLiteral("pålagt overtid.");
        break;
    }
    return [linje1, linje2](bool visAvslutt) {
        const int ms = LoggUtVedFeil() ? Oppsett.LoggUtEtterFeilMelding_Sek * 1000 : 10000;
        return VisMeldingsvindu(linje1, linje2, QString(), visAvslutt, ms);
    };
}

void SettProsjekt(DagTider& dag, int slot, int prosjekt)
{
    if (prosjekt > 0)
        dag.Prosjektnr[static_cast<std::size_t>(slot - 1)] = prosjekt;
}

// A working period left open yesterday continues over midnight (and is not one he must correct in the
// timesheet right after the forgotten-stamp warning).
bool FortsetterFraIgaar(const Ansatt& ansatt, int n, int igaarDag, int igaarMnd, int igaarAar)
{
    return n == 0 && ForrigeDagInne(ansatt) &&
           (ArbeidstidFortsetterOverMidnatt(ansatt, igaarDag, igaarMnd, igaarAar) ||
            GlemtStemplingAnsattNr != ansatt.AnsattNr);
}

// The start of imposed overtime as a step of its stamping. True when it was written; overMidnatt
// when a working period left open yesterday must first be stamped out across midnight.
bool StartPaalagtOvertidLaast(Ansatt& ansatt, double t, bool& overMidnatt)
{
    int igaarDag = DagensDag;
    int igaarMnd = DagensMaaned;
    int igaarAar = DagensAar;
    ForrigeDag(igaarDag, igaarMnd, igaarAar);
    const int n = LesIdag(ansatt);
    const bool fraIgaar = FortsetterFraIgaar(ansatt, n, igaarDag, igaarMnd, igaarAar);
    DagTider kopi = Dag(DagensDag);
    if (n < DagTider::AntallSlots)
        SettSlot(kopi, n + 1, t);

    Avvisning avvisning;
    double sluttid = 0;
    int grunn = PaalagtOvertidTillatt;
    if (!HarTilgang(ansatt, PaalagtOvertidTilgang))
        avvisning = MeldIkkeAdgang;
    else if (n > 0 && Slot(Dag(DagensDag), n) > t + 0.03 + Stoey)
        avvisning = MeldSenereStemplingFinnes;
    else if (n >= 11)
        avvisning = MeldForMangeStemplinger;
    else if (!SjekkPaalagtOvertid(ansatt, kopi, n + 1, 0.0, DagensDag, DagensMaaned, DagensAar, sluttid, grunn))
        avvisning = AvvisPaalagtOvertid(grunn);
    if (avvisning) {
        Avvis(avvisning);
        return false;
    }

    if (fraIgaar) {
        overMidnatt = true;
        return false;
    }
    if (n % 2 == 0) {
        if (n == 0 && !StartNyDag(ansatt, StemplingVedKlokken, t))
            return false;
        DagTider& idag = Dag(DagensDag);
        Bokstav(idag, n + 1) = Koder.PaalagtOvertidKode;
        SettSlot(idag, n + 1, t);
        SettProsjekt(idag, n + 1, PanelProsjekt());
        ansatt.Status.Inne = 1;
    } else {
        // The ordinary period ends and the imposed overtime begins at the same minute.
        DagTider& idag = Dag(DagensDag);
        const DagTider foer = idag;
        SettSlot(idag, n + 1, t);
        Bokstav(idag, n + 2) = Koder.PaalagtOvertidKode;
        SettSlot(idag, n + 2, t);
        SettProsjekt(idag, n + 2, PanelProsjekt());
        OppdaterIdag(ansatt, foer);
    }
    LagreTimeliste(ansatt, DagensMaaned, DagensAar);
    if (!SkrivStemplingsstatus(ansatt))
        AlvorligFeil(QStringLiteral("Ukjent I/O feil : ") + StatusFilnavn());
    return true;
}

// Stamped out with imposed overtime after midnight while the group books night shifts this way:
// yesterday ends at 24.00, and today from 00.00 is split where yesterday's required hours, less the
// night shift's hours already credited, are done.
void NattDeling(Ansatt& ansatt, int n, int igaarDag, int igaarMnd, int igaarAar, const QString& statustekst, double t)
{
    DagTider& igaar = Dag(igaarDag);
    const DagTider foerIgaar = igaar;
    SettSlot(igaar, n + 1, 24.0);
    OppdaterDagTotaler(ansatt, foerIgaar, igaar, false, igaarDag, igaarMnd, igaarAar, TimelisteBuffer, AarstotalBuffer);
    LagreTimeliste(ansatt, igaarMnd, igaarAar);
    AapneTimeliste(ansatt, DagensMaaned, DagensAar);
    // The first stamping of the day, as the plain stamp-out across midnight makes it.
    if (!StartNyDag(ansatt, StemplingVedKlokken, 0.0))
        return;
    DagTider& idag = Dag(DagensDag);
    const DagTider foer = idag;
    // The night shift's hours are those of a day that ended at 24.00 and continues from 00.00: today
    // must hold its period before they can be read.
    SettSlot(idag, 1, 0.0);
    SettSlot(idag, 2, t);
    const double X = HentNattskiftTimer(ansatt, DagensDag, DagensMaaned, DagensAar);
    SettSlot(idag, 2, 0.0);
    const double T = StartTidPaalagtOvertid(ansatt, idag, 1, X, igaarDag, igaarMnd, igaarAar);
    DagTider& dag = Dag(DagensDag);
    if (t > T + Stoey && !Klokketid::lik(T, IkkeNaaelig)) {
        if (T <= Stoey) {
            Bokstav(dag, 1) = Koder.PaalagtOvertidKode;
            SettSlot(dag, 2, t);
        } else {
            SettSlot(dag, 2, T);
            Bokstav(dag, 3) = Koder.PaalagtOvertidKode;
            SettSlot(dag, 3, T);
            SettSlot(dag, 4, t);
        }
    } else {
        SettSlot(dag, 2, t);
    }
    OppdaterIdag(ansatt, foer);
    ansatt.Status.Inne = 0;
    SkrivStempling(ansatt, true, false, QStringLiteral(" UT "), t, statustekst);
    return;
}

// The stamp-out with imposed overtime as a step of its stamping. True when imposed overtime does not
// apply, so that the plain stamp-out is to follow.
bool StempleUtMedPaalagtOvertidLaast(Ansatt& ansatt, const QString& statustekst, double t)
{
    int n = LesIdag(ansatt);
    if (n > 0 && Slot(Dag(DagensDag), 1) <= 0.03 + Stoey)
        SettSlot(Dag(DagensDag), 1, 0.0);
    int igaarDag = DagensDag;
    int igaarMnd = DagensMaaned;
    int igaarAar = DagensAar;
    ForrigeDag(igaarDag, igaarMnd, igaarAar);
    const bool overMidnatt = FortsetterFraIgaar(ansatt, n, igaarDag, igaarMnd, igaarAar);
    if (!overMidnatt && n % 2 == 0) {
        Avvis(MeldAlleredeUte);
        return false;
    }

    // W: the day whose open period is closed.
    const int wDag = overMidnatt ? igaarDag : DagensDag;
    const int wMnd = overMidnatt ? igaarMnd : DagensMaaned;
    const int wAar = overMidnatt ? igaarAar : DagensAar;
    if (wMnd != DagensMaaned || wAar != DagensAar)
        AapneTimeliste(ansatt, wMnd, wAar);
    DagTider& w = Dag(wDag);
    n = AntallStemplinger(w);
    if (n > 0 && Slot(w, 1) <= 0.03 + Stoey)
        SettSlot(w, 1, 0.0);
    const double slutt = overMidnatt ? 24.0 : t;
    DagTider c = w;
    SettSlot(c, n + 1, slutt);

    if (!HarTilgang(ansatt, PaalagtOvertidTilgang)) {
        Avvis(MeldIkkeAdgang);
        return false;
    }
    // The split needs three more slots.
    if (n >= 9) {
        Avvis(MeldForMangeStemplinger);
        return false;
    }
    double sluttid = 0;
    int grunn = PaalagtOvertidTillatt;
    const bool tillatt = SjekkPaalagtOvertid(ansatt, c, n + 1, 0.0, wDag, wMnd, wAar, sluttid, grunn);
    if (!tillatt && grunn == PaalagtOvertidUtenforArbeidstid && overMidnatt &&
        BrukPaalagtOvertidVedUtstempling(ansatt, DagensDag, DagensMaaned, DagensAar)) {
        NattDeling(ansatt, n, igaarDag, igaarMnd, igaarAar, statustekst, t);
        return false;
    }
    // No working time, outside an overtime period, or short of the required hours: nothing of it
    // is imposed overtime.
    if (!tillatt && grunn != PaalagtOvertidAlleredeOvertid)
        return true;

    const double R = TimerFoerPaalagtOvertid(ansatt, wDag, wMnd, wAar);
    const DagTider foer = w;
    QString handling;
    double tid = t;
    if (R <= Stoey) {
        Bokstav(w, n) = Koder.PaalagtOvertidKode;
        SettSlot(w, n + 1, slutt);
        handling = QStringLiteral(" UT (m/pålagt overtid) ");
    } else {
        const double T = StartTidPaalagtOvertid(ansatt, c, n, 0.0, wDag, wMnd, wAar);
        const double naa = t;
        // Not reached before 24.00, or not yet reached now: no imposed overtime was worked.
        if (Klokketid::lik(T, IkkeNaaelig) || (!overMidnatt && T >= naa - Stoey))
            return true;
        SettSlot(w, n + 1, T);
        Bokstav(w, n + 2) = Koder.PaalagtOvertidKode;
        SettSlot(w, n + 2, T);
        SettProsjekt(w, n + 2, PanelProsjekt());
        SettSlot(w, n + 3, overMidnatt ? 24.0 : naa);
        handling = QStringLiteral(" UT ") + TimerTekst(naa).trimmed() + QStringLiteral(" med overtid fra kl");
        tid = T;
    }
    OppdaterDagTotaler(ansatt, foer, Dag(wDag), false, wDag, wMnd, wAar, TimelisteBuffer, AarstotalBuffer);
    LagreTimeliste(ansatt, wMnd, wAar);
    if (!overMidnatt) {
        SkrivStempling(ansatt, true, false, handling, tid, statustekst);
        return false;
    }
    // Today continues the imposed overtime from midnight; it goes on only after a stamp-in that
    // was written.
    HentDagensDato();
    HentKlokken();
    if (!StempleInn(ansatt, 0, false, QString(), 0.0000000001))
        return false;
    AapneTimeliste(ansatt, DagensMaaned, DagensAar);
    DagTider& idag = Dag(DagensDag);
    // The start-up deduction of a first stamp-in never takes midnight below 0.00.
    if (Slot(idag, 1) < 0.0)
        SettSlot(idag, 1, 0.0);
    Bokstav(idag, 1) = Koder.PaalagtOvertidKode;
    LagreTimeliste(ansatt, DagensMaaned, DagensAar);
    StempleUt(ansatt, true, statustekst);
    return false;
}

} // namespace

void StempleUtMedPaalagtOvertid(Ansatt& ansatt, const QString& statustekst)
{
    // The time of the press, also when the stamping runs again after a question.
    const double t = Naa();
    bool vanligUt = false;
    Stemplingsforloep::kjoer(ansatt, [&] {
        vanligUt = StempleUtMedPaalagtOvertidLaast(ansatt, statustekst, t);
        return !vanligUt;
    });
    if (vanligUt)
        StempleUt(ansatt, true, statustekst);
}

void VisPaalagtOvertidStartet(double /*tid*/)
{
    Stemplingsvinduer& vinduer = Stemplingsvinduer::aktive();
    vinduer.infoAapne(QStringLiteral("Pålagt overtid er nå startet!"), true);
    StemplingUtfoert = true;
    vinduer.infoFerdig();
}

void StempleUt(Ansatt& ansatt, bool visInfo, const QString& statustekst)
{
    // The time of the press, also when the stamping runs again after a question.
    const double t = Naa();
    Stemplingsforloep::kjoer(ansatt, [&] {
        StempleUtLaast(ansatt, visInfo, statustekst, t);
        return true;
    });
}

bool ForrigeDagInne(const Ansatt& ansatt)
{
    int d = DagensDag;
    int m = DagensMaaned;
    int a = DagensAar;
    ForrigeDag(d, m, a);
    if (m == DagensMaaned && a == DagensAar)
        return AntallStemplinger(Dag(d)) % 2 == 1;
    // A month he has no timesheet for (he started today) holds no open day.
    const bool inne = HarTimeliste(ansatt, m, a) && AntallStemplinger(Dag(d)) % 2 == 1;
    AapneTimeliste(ansatt, DagensMaaned, DagensAar);
    return inne;
}

bool ArbeidstidFortsetterOverMidnatt(const Ansatt& ansatt, int dag, int mnd, int aar)
{
    // A plan belongs to the group cache: each is used before the next lookup.
    const ArbeidsDag* igaar = HentArbeidsdag(ansatt, dag, mnd, aar);
    if (!igaar)
        return false;
    const Tidskategori foer = KategoriVedTidspunkt(igaar->Ordinaer, 23.99999);
    const ArbeidsDag* idag = HentArbeidsdag(ansatt, DagensDag, DagensMaaned, DagensAar);
    if (!idag)
        return false;
    const Tidskategori etter = KategoriVedTidspunkt(idag->Ordinaer, 0.0);
    if (foer != etter)
        return false;
    return foer == Tidskategori::Normaltid ||
           (foer == Tidskategori::Timer && HentNormaltid(ansatt, DagensDag, DagensMaaned, DagensAar) == 0.0);
}

Klokkestempling::Klokkestempling(TForm1& vindu) : m_vindu(vindu)
{
    if (QMenu* meny = vindu.findChild<QMenu*>(QStringLiteral("UtknappPopupMenu")))
        QObject::connect(meny, &QMenu::aboutToShow, &vindu, [this] { UtfoerOperasjon([this] { oppdaterUtmeny(); }); });
}

void Klokkestempling::installer(TForm1& vindu)
{
    // Both live as long as the main window: the windows they own must go before the application.
    auto* vinduer = new Vindusstempling;
    auto* operasjoner = new Klokkestempling(vindu);
    Stemplingsvinduer::settAktive(vinduer);
    Stemplingsoperasjoner::settAktive(operasjoner);
    QObject::connect(&vindu, &QObject::destroyed, [vinduer, operasjoner] {
        Stemplingsoperasjoner::settAktive(nullptr);
        Stemplingsvinduer::settAktive(nullptr);
        delete operasjoner;
        delete vinduer;
    });
}

bool Klokkestempling::visPostkasse(int modus)
{
    bool loggUt = false;
    const bool ok = VisPostkasse(InnloggetAnsatt, modus, &loggUt);
    m_loggUtEtterpaa = m_loggUtEtterpaa || loggUt;
    return ok;
}

void Klokkestempling::loggUtOmVentende()
{
    if (!m_loggUtEtterpaa)
        return;
    m_loggUtEtterpaa = false;
    Klokkevinduskroker::aktive().loggUt();
}

double Klokkestempling::HentStartBetaltFravaer(double tid)
{
    TForm7 dialog(&m_vindu);
    dialog.Standardverdi(QString(), tid == 0.0 ? 8.0 : tid);
    dialog.visModalt();
    return dialog.Avbryt() ? -1.0 : dialog.Hentklokkeslett();
}

void Klokkestempling::stempleInn(bool hjemmekontor)
{
    Ansatt* ansatt = InnloggetAnsatt;
    if (!ansatt)
        return;
    const QString m = QStringLiteral("Venligst velg ") + Oppsett.PROSJEKT_GENERELL_TEKST_NR_ENTALL +
                      QStringLiteral(" før du stempler inn.");
    const bool panelVises = m_vindu.prosjektMainPanel()->isVisible();
    if (KreverProsjektnummer(*ansatt)) {
        if (!panelVises) {
            VisMelding(m + QStringLiteral(" Du kan velge prosjektlinjen ved å trykke på / tegnet eller *"));
            return;
        }
        if (m_vindu.prosjektNrMainPanel()->text().trimmed() == u"0") {
            VisMelding(m);
            return;
        }
    }
    HentDagensDato();
    HentKlokken();
    const QString statustekst = hjemmekontor ? QStringLiteral("Hjemmekontor") : QString();
    const int prosjekt = PanelProsjekt();
    if (prosjekt > 0) {
        LesStemplingsstatus(*ansatt);
        if (ansatt->Status.Inne != 0 && SistStempletIdag(*ansatt)) {
            if (ansatt->Status.Prosjektnr == prosjekt) {
                VisMelding(QStringLiteral("Du er allerede registrert som inne med det samme ") +
                           Oppsett.PROSJEKT_GENERELL_TEKST_NR_ENTALL_BESTEMTFORM +
                           QStringLiteral(" du nå har angitt. Ingen registrering vil derfor blir foretatt."));
                return;
            }
            // Closes the period of the other project first.
            StempleUt(*ansatt, false, QString());
        }
    }
    const bool skrevet = StempleInn(*ansatt, prosjekt, true, statustekst, 0.0);
    // At home he is stamped in but not present; a refused stamp-in leaves his status alone.
    if (hjemmekontor && skrevet) {
        Stemplingsforloep::kjoer(*ansatt, [ansatt] {
            LesStemplingsstatus(*ansatt);
            ansatt->Status.Inne = 0;
            if (!SkrivStemplingsstatus(*ansatt))
                AlvorligFeil(QStringLiteral("Ukjent I/O feil : ") + StatusFilnavn());
            return true;
        });
    }
}

void Klokkestempling::stempleUt(Utvariant variant)
{
    Ansatt* ansatt = InnloggetAnsatt;
    if (!ansatt)
        return;
    // Where the group books the time beyond the day's required hours as imposed overtime, the plain
    // stamp-out does so too.
    const auto medPaalagtOvertid = [ansatt] {
        HentDagensDato();
        return BrukPaalagtOvertidVedUtstempling(*ansatt, DagensDag, DagensMaaned, DagensAar);
    };
    switch (variant) {
    case Utvariant::Vanlig:
        if (medPaalagtOvertid())
            StempleUtMedPaalagtOvertid(*ansatt, QString());
        else
            StempleUt(*ansatt, true, QString());
        break;
    case Utvariant::Fleksitid:
        StempleUt(*ansatt, true, QString());
        break;
    case Utvariant::MedMelding: {
        visPostkasse(1);
        HentDagensDato();
        HentKlokken();
        LesStatus(*ansatt);
        const QString melding = TekstFraLagret(ansatt->Status.Melding);
        if (medPaalagtOvertid())
            StempleUtMedPaalagtOvertid(*ansatt, melding);
        else
            StempleUt(*ansatt, true, melding);
        loggUtOmVentende();
        break;
    }
    case Utvariant::IkkeTattLunsj:
        StempleUtIkkeTattLunsj(*ansatt);
        break;
    case Utvariant::StartReisetid:
        StempleUtStartReisetid(*ansatt);
        break;
    }
}

void Klokkestempling::StempleUtIkkeTattLunsj(Ansatt& ansatt)
{
    const double t = Naa();
    const bool inne = Stemplingsforloep::kjoer(ansatt, [&] {
        const int n = LesIdag(ansatt);
        if (HarStatuskode(Dag(DagensDag), Koder.LunsjKode))
            AvvisMedMelding(QStringLiteral("Feil. Funksjonen \"Ikke tatt lunsj\" kan dessverre ikke benyttes når koden "
                                           "for lunsj (") +
                            QChar::fromLatin1(Koder.LunsjKode) +
                            QStringLiteral(") allerede er benytte i timelisten for denne dagen."));
        else if (n % 2 == 0)
            AvvisMedMelding(QStringLiteral("Feil. Du må være stemplet inn for å kunne benytte denne funksjonen."));
        return true;
    });
    if (!inne)
        return;
    StempleUt(ansatt, true, QString());
    Stemplingsforloep::kjoer(ansatt, [&] {
        if (LesIdag(ansatt) % 2 == 1) {
            AvvisMedMelding(QStringLiteral("Feil. Forrige utstempling mislykkes. Funksjonen Stemple Ut (ikke tatt "
                                           "lunsj) kan dessverre ikke benyttes nå."));
            return false;
        }
        DagTider& idag = Dag(DagensDag);
        const DagTider kopi = idag;
        // The day no longer loses its lunch.
        idag.DagsStatus = AlleFravaerskoder.FinnIkkeTattLunsjKode();
        OppdaterIdag(ansatt, kopi);
        SkrivStempling(ansatt, true, false, QStringLiteral(" UT (u/lunsj)"), t, QString());
        return true;
    });
}

void Klokkestempling::StempleUtStartReisetid(Ansatt& ansatt)
{
    const double t = Naa();
    StemplingUtfoert = false;
    StempleUt(ansatt, false, QString());
    if (!StemplingUtfoert)
        return;
    Stemplingsforloep::kjoer(ansatt, [&] {
        const int n = LesIdag(ansatt);
        if (!SistStempletIdag(ansatt) || n % 2 != 0 || n < 2)
            return false;
        Bokstav(Dag(DagensDag), n) = Koder.ReiseKode;
        SkrivStempling(ansatt, true, false, QStringLiteral("UT m/start reisetid"), t, QStringLiteral("Ut reise"));
        return true;
    });
}

void Klokkestempling::startPaalagtOvertid()
{
    if (Ansatt* ansatt = InnloggetAnsatt)
        StartPaalagtOvertid(*ansatt);
}

void Klokkestempling::StartPaalagtOvertid(Ansatt& ansatt)
{
    const double t = Naa();
    bool overMidnatt = false;
    bool startet = Stemplingsforloep::kjoer(ansatt, [&] {
        overMidnatt = false;
        return StartPaalagtOvertidLaast(ansatt, t, overMidnatt);
    });
    if (overMidnatt) {
        // Yesterday is closed at midnight and today's first period stamped; the imposed overtime
        // begins only after a stamp-out that was written.
        StemplingUtfoert = false;
        StempleUt(ansatt, false, QString());
        if (!StemplingUtfoert)
            return;
        startet = Stemplingsforloep::kjoer(ansatt, [&] {
            // Today holds the period from midnight to now, as the stamp-out left it.
            if (LesIdag(ansatt) != 2)
                return false;
            DagTider& idag = Dag(DagensDag);
            Bokstav(idag, 3) = Koder.PaalagtOvertidKode;
            SettSlot(idag, 3, t);
            ansatt.Status.Inne = 1;
            LagreTimeliste(ansatt, DagensMaaned, DagensAar);
            if (!SkrivStemplingsstatus(ansatt))
                AlvorligFeil(QStringLiteral("Ukjent I/O feil : ") + StatusFilnavn());
            return true;
        });
    }
    if (startet)
        VisPaalagtOvertidStartet(t);
}

void Klokkestempling::stempleUtMedPaalagtOvertid()
{
    if (Ansatt* ansatt = InnloggetAnsatt)
        StempleUtMedPaalagtOvertid(*ansatt, QString());
}

void Klokkestempling::paalagtOvertidKnapp()
{
    Ansatt* ansatt = InnloggetAnsatt;
    if (!ansatt)
        return;
    HentDagensDato();
    if (Er100ProsentSyk(*ansatt, DagensDag, DagensMaaned, DagensAar)) {
        Avvis(MeldFullSykemelding);
        return;
    }
    TPaalagtOTDlg dialog(&m_vindu);
    dialog.visModalt();
    if (dialog.Knapp1Trykket())
        m_vindu.action(7)->trigger();
    else if (dialog.Knapp2Trykket())
        m_vindu.action(13)->trigger();
}

void Klokkestempling::utTilLunsj()
{
    if (Ansatt* ansatt = InnloggetAnsatt)
        StempleLunsj(*ansatt);
}

void Klokkestempling::StempleLunsj(Ansatt& ansatt)
{
    const double t = Naa();
    Stemplingsforloep::kjoer(ansatt, [&] {
        const int n = LesIdag(ansatt);
        if (n > 0 && Slot(Dag(DagensDag), n) > t + 0.03 + Stoey)
            Avvis(MeldSenereStemplingFinnes);
        else if (n % 2 == 0)
            Avvis(MeldAlleredeUte);
        else
            SkrivUtMedKode(ansatt, n, Koder.LunsjKode, t, QStringLiteral(" UT (lunsj) "),
                           QStringLiteral("Ute til lunsj."));
        return true;
    });
}

void Klokkestempling::betaltFravaer()
{
    if (Ansatt* ansatt = InnloggetAnsatt)
        StempleBetaltFravaer(*ansatt);
}

void Klokkestempling::StempleBetaltFravaer(Ansatt& ansatt)
{
    const double t = Naa();
    // Arriving from paid absence: once its start is written, the stamp-in is a stamping of its own.
    bool stempleInn = false;
    Stemplingsforloep::kjoer(ansatt, [&] {
        stempleInn = false;
        const int n = LesIdag(ansatt);
        if (Er100ProsentSyk(ansatt, DagensDag, DagensMaaned, DagensAar)) {
            Avvis(MeldFullSykemelding);
        } else if (!HarTilgang(ansatt, BetaltFravaerTilgang)) {
            Avvis(MeldIkkeAdgang);
        } else if (n == 11) {
            Avvis(MeldForMangeStemplinger);
        } else if (n == 0) {
            // Arriving from paid absence that began the day.
            const double normal = HentNormaltidStart(ansatt, DagensDag, DagensMaaned, DagensAar);
            const double d = Stemplingsforloep::spoer<double>(
                QStringLiteral("start betalt fravær"), [this, normal] { return HentStartBetaltFravaer(normal); },
                [](const double& svar) { return svar == -1.0; });
            if (d == -1.0 || !StartDagMedFravaer(ansatt, d, Koder.BetaltFravaerKode))
                return false;
            stempleInn = true;
        } else if (n % 2 == 0 && StorBokstav(Bokstav(Dag(DagensDag), n)) == Koder.BetaltFravaerKode) {
            stempleInn = true;
        } else if (n % 2 == 0) {
            // What the plain stamp-out answers here.
            Avvis(Slot(Dag(DagensDag), n) > t + 0.03 + Stoey ? Avvisning(MeldSenereStemplingFinnes)
                                                             : Avvisning(MeldAlleredeUte));
        } else {
            // The mailbox, where he leaves a message and may set the absence code of his next working
            // day, is a window of his own: the step then reads his month and status as it left them.
            if (!Stemplingsforloep::spoer<bool>(
                    QStringLiteral("postkasse"), [this] { return visPostkasse(2); },
                    [](const bool& ok) { return !ok; }))
                return false;
            SkrivUtMedKode(ansatt, n, Koder.BetaltFravaerKode, t, QStringLiteral(" UT (betalt fravær) "),
                           QStringLiteral("Ute i betalt fravær."));
        }
        return true;
    });
    if (stempleInn)
        StempleInn(ansatt, PanelProsjekt(), true, QString(), 0.0);
    loggUtOmVentende();
}

void Klokkestempling::syk()
{
    if (Ansatt* ansatt = InnloggetAnsatt)
        StempleSyk(*ansatt);
}

void Klokkestempling::visTimeliste()
{
    if (Ansatt* ansatt = InnloggetAnsatt) {
        HentDagensDato();
        VisTimeliste(ansatt, nullptr, DagensDag, DagensMaaned, DagensAar);
    }
}

void Klokkestempling::skrivUtTimeliste()
{
    // The clock's working timesheet may be another employee's: the dialog reads his month itself.
    if (Ansatt* ansatt = InnloggetAnsatt) {
        HentDagensDato();
        VisUtskrift(ansatt, DagensMaaned, DagensAar, &m_vindu);
    }
}

void Klokkestempling::StempleSyk(Ansatt& ansatt)
{
    const double t = Naa();
    // Arriving after being sick: once the sick period is written, the stamp-in is a stamping of its
    // own.
    bool stempleInn = false;
    Stemplingsforloep::kjoer(ansatt, [&] {
        stempleInn = false;
        const int n = LesIdag(ansatt);
        DagTider kopi = Dag(DagensDag);
        if (n < DagTider::AntallSlots)
            SettSlot(kopi, n + 1, t);
        int grunn = 0;
        if (!HarTilgang(ansatt, SykTilgang)) {
            Avvis(MeldIkkeAdgang);
        } else if (n >= 11) {
            Avvis(MeldForMangeStemplinger);
        } else if (!KanStartePaalagtOvertid(ansatt, kopi, n + 1, DagensDag, DagensMaaned, DagensAar, grunn)) {
            // These never log out.
            if (grunn == 1)
                AvvisMedVindu(QStringLiteral("Du kan ikke sette deg til syk"), QStringLiteral("utenom arbeidstiden."),
                              10000);
            else if (grunn == 2)
                AvvisMedVindu(QStringLiteral("Du kan ikke sette deg til syk nå !"),
                              QStringLiteral("Du har allerede jobbet full dag."), 10000);
            else if (grunn == 3)
                AvvisMedVindu(QStringLiteral("Du kan ikke sette deg til syk i dag !"), QString(), 10000);
            return false;
        } else if (n == 0) {
            // Arriving after being sick.
            if (!HarHovedarbeidstid(ansatt)) {
                if (!StartNyDag(ansatt, StemplingVedKlokken, t))
                    return false;
                SkrivStempling(ansatt, true, true, QStringLiteral(" INN "), t, QString());
                return true;
            }
            const double d = HentNormaltidStart(ansatt, DagensDag, DagensMaaned, DagensAar);
            if (d == 0.0) {
                AvvisMedVindu(QStringLiteral("Du kan ikke stemple inn !"),
                              QStringLiteral("Normaltid er ikke definert."), 10000);
                return false;
            }
            if (!StartDagMedFravaer(ansatt, d, Koder.SykKode))
                return false;
            stempleInn = true;
        } else if (n % 2 == 0 && StorBokstav(Bokstav(Dag(DagensDag), n)) == Koder.SykKode) {
            stempleInn = true;
        } else if (n % 2 == 0) {
            AvvisMedVindu(QStringLiteral("Du er allerede registrert som ute."),
                          QStringLiteral("Sjekk dagens stemplinger med menyvalg F7."), 12000);
        } else {
            SkrivUtMedKode(ansatt, n, Koder.SykKode, t, QStringLiteral(" Ut syk "), QString());
        }
        return true;
    });
    if (stempleInn)
        StempleInn(ansatt, PanelProsjekt(), true, QString(), 0.0);
}

void Klokkestempling::oppdaterUtmeny()
{
    QMenu* meny = m_vindu.findChild<QMenu*>(QStringLiteral("UtknappPopupMenu"));
    Ansatt* ansatt = InnloggetAnsatt;
    if (!meny || !ansatt)
        return;
    for (QAction* handling : meny->actions()) {
        if (handling->text() == u"Stemple ut (start reisetid)") {
            handling->setEnabled(Koder.ReiseKode != ' ');
        } else if (handling->text() == u"Stemple ut (ikke tatt lunsj)") {
            HentDagensDato();
            bool tillatt = AlleFravaerskoder.FinnIkkeTattLunsjKode() != ' ' && !TimelisteIBrukStille(*ansatt);
            if (tillatt) {
                AapneTimeliste(*ansatt, DagensMaaned, DagensAar);
                LesStatus(*ansatt);
                const DagTider& idag = Dag(DagensDag);
                tillatt = HentLunsjLengde(*ansatt, idag, DagensDag, DagensMaaned, DagensAar) != 0.0 &&
                          SistStempletIdag(*ansatt) && AntallStemplinger(idag) % 2 == 1;
            }
            handling->setEnabled(tillatt);
        }
    }
}
