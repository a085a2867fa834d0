/*
 * Finds out whether an employee's last stamping month can be closed, supplies a missing stamp-out
 * or absence code, and closes the month by running today's first stamping and then taking that
 * stamping out again. Sjekk fills m_data, which kanAvsluttes and LagreFravaerskode rely on, while
 * Avslutt runs Sjekk afresh by itself. Timesheets pass through the shared TimelisteBuffer, so a
 * method loads the month it needs before it changes a day. While StartNyDag runs, the active
 * windows are replaced by a wrapper that notes why it stopped.
 */
#include "core/engine/Maanedsavslutning.h"

#include "core/data/Aarstotaler.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/Skrivejournal.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Arbeidstid.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/Rekalkulering.h"
#include "core/engine/Stempling.h"
#include "core/engine/StemplingsLaas.h"
#include "core/engine/Stemplingsvinduer.h"

namespace {

// Clock times are decimal hours in floating point, so comparisons allow this much difference.
constexpr double AvslutningsStoey = 1e-6;

// A day marked 'e' counts as having no code, just like a zero byte or a space.
bool ErUtenKode(char kode)
{
    return kode == 0 || kode == ' ' || kode == 'e';
}

// The start day itself is not before the start.
bool FoerStart(const Ansatt& ansatt, int dag, int mnd, int aar)
{
    return DagNr(dag, mnd, aar) < DagNr(ansatt.StartDag, ansatt.StartMnd, ansatt.StartAar);
}

QString DagMnd(int dag, int mnd)
{
    return QString::asprintf("%02d/%02d", dag, mnd);
}

// His last stamping day as the status record holds it, the day kept inside its month.
bool SisteStemplingsdag(const Ansatt& ansatt, int& dag, int& mnd, int& aar)
{
    const AnsattStatus& s = ansatt.Status;
    mnd = s.SisteStemplingMnd;
    aar = s.SisteStemplingAar;
    if (mnd < 1 || mnd > 12 || aar < 1900)
        return false;
    // The day becomes an index into the month's days, so it must fit: 31 in a month of 30 days
    // becomes 30, and 0 becomes 1.
    dag = std::clamp(int(s.SisteStemplingDag), 1, DagerIMnd(mnd, aar));
    return true;
}

void SkrivAarstotalPaaNytt(const Ansatt& ansatt, int aar)
{
    // The total is summed into the shared AarstotalBuffer before the write, which is given no
    // buffer of its own.
    SummerAarstotal(ansatt, aar, AarstotalBuffer);
    SkrivAnsattAarstotal(ansatt, aar);
}

// The stamping's windows as the close meets them: every one is shown as the program shows it, and
// what stopped the first stamping is kept for the administrator.
class Avslutningsvinduer final : public Stemplingsvinduer {
public:
    explicit Avslutningsvinduer(Stemplingsvinduer& vinduer) : m_vinduer(vinduer) {}

    // A later message overwrites an earlier one. It stays empty when the stamping stops without
    // any of the messages that set it, and Avslutt then uses a general text.
    QString grunn;

    int visAvvisning(Avvisning avvisning, bool visAvslutt) override
    {
        return m_vinduer.visAvvisning(avvisning, visAvslutt);
    }
    void meldTimelisteIBruk(const QString& tekst) override { m_vinduer.meldTimelisteIBruk(tekst); }
    void meldFeilDatoTid(const QByteArray& innloggetNavn) override
    {
        grunn = QStringLiteral("den siste stemplingsdagen ligger etter dagens dato.");
        m_vinduer.meldFeilDatoTid(innloggetNavn);
    }
    void meldFinnerIkkeMaanedsfil(int mnd, int aar) override
    {
        grunn = QStringLiteral("månedsfilen for ") + MaanedNavn(mnd) + QLatin1Char(' ') + QString::number(aar) +
                QStringLiteral(" finnes ikke.");
        m_vinduer.meldFinnerIkkeMaanedsfil(mnd, aar);
    }
    void meldUgyldigSluttBetaltFravaer() override
    {
        grunn = QStringLiteral("klokkeslettet for slutten på det betalte fraværet var ugyldig.");
        m_vinduer.meldUgyldigSluttBetaltFravaer();
    }
    void infoAapne(const QString& tekst, bool vis) override { m_vinduer.infoAapne(tekst, vis); }
    void infoFremdrift(const QString& tekst) override { m_vinduer.infoFremdrift(tekst); }
    void infoFerdig() override { m_vinduer.infoFerdig(); }
    void behandleHendelser() override { m_vinduer.behandleHendelser(); }
    std::optional<double> spoerSluttBetaltFravaer(const QString& tekst, double standardtid) override
    {
        const std::optional<double> svar = m_vinduer.spoerSluttBetaltFravaer(tekst, standardtid);
        if (!svar)
            grunn = QStringLiteral("slutten på det betalte fraværet ble ikke oppgitt.");
        return svar;
    }
    int velgFravaerskode(const Ansatt& ansatt, int dag, int mnd, int aar) override
    {
        const int kode = m_vinduer.velgFravaerskode(ansatt, dag, mnd, aar);
        // The answer -1 is taken as no choice made; other codes pass through without leaving a
        // reason.
        if (kode == -1)
            grunn = QStringLiteral("fraværskoden for ") + DagMnd(dag, mnd) + QStringLiteral(" ble ikke valgt.");
        return kode;
    }
    GlemtSvar visGlemtStempling(const QString& tekst, bool kanViseTimeliste, bool skjulVis, int lukketidMs) override
    {
        // Set before the answer is known; that does no harm, as the reason is read only when
        // StartNyDag has failed.
        grunn = QStringLiteral("en stempling mangler.");
        return m_vinduer.visGlemtStempling(tekst, kanViseTimeliste, skjulVis, lukketidMs);
    }
    void visTimeliste(const Ansatt& kopi, int mnd, int aar) override { m_vinduer.visTimeliste(kopi, mnd, aar); }
    bool harTimeliste() const override { return m_vinduer.harTimeliste(); }
    bool harEgenPostkasse() const override { return m_vinduer.harEgenPostkasse(); }
    int visMeldingTilSentralbord(const Meldingsdialog& dialog) override
    {
        return m_vinduer.visMeldingTilSentralbord(dialog);
    }
    void visEgenPostkasse() override { m_vinduer.visEgenPostkasse(); }

private:
    Stemplingsvinduer& m_vinduer;
};

// Puts the windows in use back however the close ends.
class BrukVinduer {
public:
    // The windows in use are remembered in the initializer, before the body replaces them.
    BrukVinduer(Stemplingsvinduer& nye) : m_forrige(Stemplingsvinduer::aktive())
    {
        Stemplingsvinduer::settAktive(&nye);
    }
    ~BrukVinduer() { Stemplingsvinduer::settAktive(&m_forrige); }
    BrukVinduer(const BrukVinduer&) = delete;
    BrukVinduer& operator=(const BrukVinduer&) = delete;

private:
    Stemplingsvinduer& m_forrige;
};

} // namespace

Maanedsavslutning::Maanedsavslutning(Ansatt& ansatt, const QByteArray& holder)
    : m_ansatt(ansatt), m_laas(std::make_unique<StemplingsLaas>(ansatt.AnsattNr, holder))
{}

// Defined here because the header only declares StemplingsLaas, and unique_ptr needs the complete
// type to delete it.
Maanedsavslutning::~Maanedsavslutning() = default;

bool Maanedsavslutning::laast() const
{
    return m_laas && m_laas->holdt();
}

QString Maanedsavslutning::avvisningstekst() const
{
    // No text when the lock is held, and none after slippLaas, since nothing was refused then.
    if (!m_laas || m_laas->holdt())
        return {};
    if (m_laas->holder().isEmpty())
        return m_laas->avvisningstekst();
    // The holder's name is converted from DOS letters first; the workstation name is not.
    return QStringLiteral("Timeliste er i bruk av ") + AnsiTilTekst(FraDosTegn(m_laas->holder())) +
           QStringLiteral(" på arbeidsstasjon: ") + AnsiTilTekst(m_laas->arbeidsstasjon());
}

void Maanedsavslutning::slippLaas()
{
    // The lock is not taken again by this object, so Sjekk, Avslutt and both saving methods refuse
    // from here on.
    m_laas.reset();
}

bool Maanedsavslutning::Sjekk()
{
    // Cleared before the lock is tested, so old findings never survive a refused check. False can
    // thus mean complete, not locked, nothing to close or no timesheet; a caller that needs the
    // difference must ask laast() as well.
    m_data = {};
    if (!laast())
        return false;
    HentDagensDato();
    LesStatus(m_ansatt);
    int sd = 0, sm = 0, sa = 0;
    // A last stamping in the current month or later leaves no earlier month to close.
    if (!SisteStemplingsdag(m_ansatt, sd, sm, sa) || MndNr(sm, sa) >= MndNr(DagensMaaned, DagensAar))
        return false;
    if (!HarTimeliste(m_ansatt, sm, sa))
        return false;

    const DagTider& siste = TimelisteBuffer.Dato[std::size_t(sd - 1)];
    const int n = AntallStemplinger(siste);
    // Stampings alternate between in and out, so an odd number, such as 3, means that the last
    // departure is missing.
    m_data.ManglerStempling = n % 2 == 1;
    if (n > 0)
        m_data.VisStemplingEtterpaa = TimerTekst(siste.Stemplingstider[std::size_t(n - 1)]).trimmed();

    // Earlier days of the month that were left open. The days after the last stamping day are
    // filled by the close itself, so they are not reported here.
    QString glemte, koder;
    for (int d = 1; d < sd; ++d) {
        if (FoerStart(m_ansatt, d, sm, sa))
            continue;
        const DagTider& dag = TimelisteBuffer.Dato[std::size_t(d - 1)];
        const int antall = AntallStemplinger(dag);
        // A missing code is noted only for a day with normal hours on which he is not fully sick.
        // An odd number of stampings is noted whatever the normal hours are.
        if (antall == 0 && ErUtenKode(dag.DagsStatus) && HentNormaltid(m_ansatt, d, sm, sa) != 0.0 &&
            !Er100ProsentSyk(m_ansatt, d, sm, sa))
            koder += DagMnd(d, sm) + QLatin1Char(' ');
        else if (antall % 2 == 1)
            glemte += DagMnd(d, sm) + QLatin1Char(' ');
    }
    if (!glemte.isEmpty() || !koder.isEmpty())
        m_data.Merknad = QStringLiteral("Sjekk også -- Glemte stemplinger: ") + glemte +
                         QStringLiteral(" Manglende Fkoder: ") + koder;

    // The first working day after it without stampings, up to today.
    int d = sd, m = sm, a = sa;
    // The month now in TimelisteBuffer. It is loaded again only when the search crosses into
    // another month.
    int lestMnd = sm, lestAar = sa;
    bool harTimeliste = true;
    const int idag = DagNr(DagensDag, DagensMaaned, DagensAar);
    for (;;) {
        NesteDag(d, m, a);
        // Today is included in the search. A day number of 0 ends it too, so the loop cannot run
        // on without a usable date.
        if (DagNr(d, m, a) > idag || DagNr(d, m, a) == 0)
            break;
        if (m != lestMnd || a != lestAar) {
            // A month not made yet holds no stampings; the check makes no file.
            harTimeliste = FilFinnes(HentMaanedsfilnavn(m, a)) && HarTimeliste(m_ansatt, m, a);
            lestMnd = m;
            lestAar = a;
        }
        if (HentNormaltid(m_ansatt, d, m, a) == 0.0)
            continue;
        const DagTider* dag = harTimeliste ? &TimelisteBuffer.Dato[std::size_t(d - 1)] : nullptr;
        if (dag && AntallStemplinger(*dag) > 0)
            continue;
        const char kode = dag ? dag->DagsStatus : ' ';
        // The search ends at the first working day without stampings, whether or not it has a
        // code. With the last stamping on Friday 31 January and today Monday 3 February, a weekend
        // without normal hours is passed over and the 3rd is the day judged.
        if (ErUtenKode(kode) && !Er100ProsentSyk(m_ansatt, d, m, a)) {
            m_data.ManglerFrKode = true;
            m_data.ManglerFrkodeDag = d;
            m_data.ManglerFrkodeMnd = m;
            m_data.ManglerFrkodeAar = a;
        } else {
            m_data.FunnetKode = kode;
        }
        break;
    }
    return m_data.ufullstendig();
}

// Uses the findings of the last Sjekk, so that must have run first: untouched findings look the
// same as a complete timesheet.
bool Maanedsavslutning::kanAvsluttes() const
{
    if (!laast() || m_data.ufullstendig())
        return false;
    const AnsattStatus& s = m_ansatt.Status;
    HentDagensDato();
    return s.SisteStemplingMnd != 0 && MndNr(s.SisteStemplingMnd, s.SisteStemplingAar) < MndNr(DagensMaaned, DagensAar);
}

bool Maanedsavslutning::Avslutt(char kode)
{
    m_ikkeAvsluttet.clear();
    // Run again because a stamp-out or code may have been saved since the last check, and those
    // methods leave m_data as it was.
    Sjekk();
    if (!kanAvsluttes())
        return false;
    HentDagensDato();
    HentKlokken();
    // Kept in locals, so that the slot cleared and the month saved below belong to the same date
    // even if the shared date variables are set again during the stamping.
    const int dag = DagensDag, mnd = DagensMaaned, aar = DagensAar;
    AapneTimeliste(m_ansatt, mnd, aar);
    LesStemplingsstatus(m_ansatt);
    const double t = AvrundKlokkeslett(KlokkeTime, KlokkeMinutt, HentAvrundingsmodus(m_ansatt));
    // The months the first stamping finishes and today's month are written together, so that a
    // close stopped by a question or a message leaves every file as it was.
    Skrivejournal journal(m_ansatt.AnsattNr);
    Avslutningsvinduer vinduer(Stemplingsvinduer::aktive());
    bool startet = false;
    {
        // The inner block puts the former windows back as soon as the stamping returns, before its
        // result is looked at.
        const BrukVinduer bruk(vinduer);
        startet = StartNyDag(m_ansatt, FraTimelisten, t);
    }
    if (!startet) {
        m_ikkeAvsluttet =
            vinduer.grunn.isEmpty() ? QStringLiteral("den første stemplingen av dagen ble stoppet.") : vinduer.grunn;
        // Leaves without calling fullfoer on the journal.
        return false;
    }
    // StartNyDag wrote today's first slot; the close keeps none.
    DagTider& idag = TimelisteBuffer.Dato[std::size_t(dag - 1)];
    idag.Stemplingstider[0] = 0.0;
    idag.Statuskoder[0] = ' ';
    idag.Prosjektnr[0] = 0;
    if (kode != 0)
        idag.DagsStatus = kode;
    // No arrival is kept, so he must not stand as present.
    m_ansatt.Status.Inne = 0;
    // Counted after the slot is cleared, so the removed stamping is not in the totals; the month
    // is then saved, and the year's total follows.
    RekalkulerMaaned(m_ansatt, mnd, aar, TimelisteBuffer);
    ::LagreStempling(m_ansatt, mnd, aar);
    SkrivAarstotalPaaNytt(m_ansatt, aar);
    // Comes last, when both the month and the year's total have been handed over for writing.
    journal.fullfoer();
    return true;
}

Stemplingsfeil Maanedsavslutning::LagreStempling(const QString& tekst)
{
    if (!laast())
        return Stemplingsfeil::IkkeLaast;
    const TallResultat lest = LesKlokkeslett(tekst);
    if (!lest.ok())
        return Stemplingsfeil::UlovligKlokkeslett;
    const double t = AvrundTimerTilMinutt(lest.verdi);
    // Tested after rounding to the minute: 0.00 and 24.00 are refused, while 0.01 and 23.59 are
    // accepted.
    if (t <= AvslutningsStoey || t >= 24.0 - AvslutningsStoey)
        return Stemplingsfeil::UlovligKlokkeslett;
    LesStatus(m_ansatt);
    int sd = 0, sm = 0, sa = 0;
    if (!SisteStemplingsdag(m_ansatt, sd, sm, sa) || !HarTimeliste(m_ansatt, sm, sa))
        return Stemplingsfeil::UlovligKlokkeslett;
    DagTider& dag = TimelisteBuffer.Dato[std::size_t(sd - 1)];
    const int n = AntallStemplinger(dag);
    // A day with its slots used up has no room for a departure, and writing on would go past the
    // array.
    if (n >= DagTider::AntallSlots)
        return Stemplingsfeil::UlovligKlokkeslett;
    // The same time as the last stamping is allowed: after 16.00, a typed 16.00 is accepted and
    // 15.59 is refused.
    if (n > 0 && t < dag.Stemplingstider[std::size_t(n - 1)] - AvslutningsStoey)
        return Stemplingsfeil::ForTidlig;
    dag.Stemplingstider[std::size_t(n)] = t;
    // Marks the slot with the program's code for a changed stamping.
    dag.Statuskoder[std::size_t(n)] = Koder.EndretKode;
    RekalkulerMaaned(m_ansatt, sm, sa, TimelisteBuffer);
    LagreTimeliste(m_ansatt, sm, sa);
    SkrivAarstotalPaaNytt(m_ansatt, sa);
    return Stemplingsfeil::Ingen;
}

// Works on the day found by the last Sjekk. The findings are not updated afterwards, so
// kanAvsluttes goes on answering false until Sjekk has run again.
bool Maanedsavslutning::LagreFravaerskode(char kode)
{
    if (!laast() || !m_data.ManglerFrKode || kode == 0)
        return false;
    const int d = m_data.ManglerFrkodeDag, m = m_data.ManglerFrkodeMnd, a = m_data.ManglerFrkodeAar;
    // The missing code may lie in a later month than the last stamping, so the right month is
    // loaded before the day is changed.
    if (!HarTimeliste(m_ansatt, m, a))
        return false;
    TimelisteBuffer.Dato[std::size_t(d - 1)].DagsStatus = kode;
    // A code may be paid absence: the totals are counted again with it.
    RekalkulerMaaned(m_ansatt, m, a, TimelisteBuffer);
    LagreTimeliste(m_ansatt, m, a);
    return true;
}

QString Stemplingsfeiltekst(Stemplingsfeil feil)
{
    switch (feil) {
    case Stemplingsfeil::UlovligKlokkeslett:
        return QStringLiteral("Feil. Ulovlig klokkeslett. Prøv på nytt");
    case Stemplingsfeil::ForTidlig:
        return QStringLiteral("Feil. Klokkeslettet må være større eller lik siste klokkelslett for den dagen. "
                              "Sjekk timelisten.");
    // These two give an empty text; for a refused lock, avvisningstekst has the message.
    case Stemplingsfeil::Ingen:
    case Stemplingsfeil::IkkeLaast:
        break;
    }
    return {};
}
