/*
 * Moves an employee's monthly timesheet, year totals and status between the files and memory, and
 * tells whether a timesheet is in use or locked for editing. Timesheet work runs through shared
 * globals: a month is read into TimelisteBuffer, and later calls act on whatever month was loaded
 * last, so the load must come first. Status is kept in the Ansatt object instead and is stored
 * under the employee number as record number. The synchronising pass at the end joins the two,
 * unpacking each timesheet into a local Tider and correcting the status from it.
 */
#include "core/engine/Ansatttilgang.h"

#include "core/data/Aarstotaler.h"
#include "core/data/AnsattStatus.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/LaasFil.h"
#include "core/data/Skrivejournal.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/data/Totaloverforing.h"
#include "core/data/TypetFil.h"
#include "core/engine/Ansattkalender.h"
#include "core/engine/Ansattregister.h"
#include "platform/DelingsFil.h"

namespace {

// Puts the working timesheet and the file it belongs to back on every way out.
class TimelisteMinne {
public:
    // Takes its copies at construction, so it must be declared before the read that replaces the
    // globals. AarstotalBuffer is not covered.
    TimelisteMinne() : m_tider(TimelisteBuffer), m_filnavn(TimelisteFilnavn), m_recordNr(TimelisteRecordNr) {}
    ~TimelisteMinne()
    {
        TimelisteBuffer = m_tider;
        TimelisteFilnavn = m_filnavn;
        TimelisteRecordNr = m_recordNr;
    }
    // A copied guard would restore the same globals a second time, when the copy is destroyed.
    TimelisteMinne(const TimelisteMinne&) = delete;
    TimelisteMinne& operator=(const TimelisteMinne&) = delete;

private:
    Tider m_tider;
    QString m_filnavn;
    int m_recordNr;
};

// Compares whole months, so the start month itself does not count as before: with a start on 15
// March, February gives true and March false.
bool FoerStartmaaned(const Ansatt& ansatt, int mnd, int aar)
{
    return MndNr(mnd, aar) < MndNr(ansatt.StartMnd, ansatt.StartAar);
}

} // namespace

// True means the read failed, the opposite of LesTimelisteFraFil and the status readers; callers
// here test it as an error.
bool LesAnsattTimeliste(const Ansatt& ansatt, int mnd, int aar)
{
    return LesTimeliste(ansatt.AnsattNr, mnd, aar);
}

void LesAnsattAarstotal(const Ansatt& ansatt, int aar)
{
    LesAarstotal(ansatt.AnsattNr, aar);
}

void SkrivAnsattTimeliste(const Ansatt& ansatt, int mnd, int aar)
{
    SkrivTimeliste(ansatt.AnsattNr, mnd, aar);
}

void SkrivAnsattAarstotal(const Ansatt& ansatt, int aar)
{
    SkrivAarstotal(ansatt.AnsattNr, aar);
}

// Loads month and year for work, with a failed month read treated as a serious error. The month's
// running totals are rounded before use, and the year is then adjusted by the same change.
void AapneTimeliste(const Ansatt& ansatt, int mnd, int aar)
{
    if (LesAnsattTimeliste(ansatt, mnd, aar))
        AlvorligFeil(QStringLiteral("[44] Feil: Finner ikke månedsfil.") + QString::number(mnd) + u'-' +
                     QString::number(aar) + QStringLiteral(".DTA"));
    Tider& t = TimelisteBuffer;
    // Copy of the month as read, needed below to work out what the rounding changed.
    const Tider lest = t;
    // Flexitime is only rounded to the minute, while the six totals below also pass through
    // Timetotal.
    t.FlexitidHitilMnd = AvrundTimerTilMinutt(t.FlexitidHitilMnd);
    for (double* total : {&t.TimerHitilMnd, &t.SyketimerHitilMnd, &t.OvertidHitilMndI, &t.OvertidHitilMndII,
                          &t.OvertidHitilMndIII, &t.BetfravaerHitilMnd})
        *total = Timetotal(AvrundTimerTilMinutt(*total));
    // The year must be loaded before the adjustment, which works on AarstotalBuffer.
    LesAnsattAarstotal(ansatt, aar);
    // What the rounding took from or gave to the month is the year's too: saved, the month would
    // otherwise stand apart from its year by it.
    FlyttAarMedMaaned(AarstotalBuffer, lest, t);
}

// More than a test: on true, the month and its year totals have been loaded over the earlier
// working data. A month before the start month is turned down before anything is read.
bool HarTimeliste(const Ansatt& ansatt, int mnd, int aar)
{
    if (FoerStartmaaned(ansatt, mnd, aar))
        return false;
    if (LesAnsattTimeliste(ansatt, mnd, aar))
        return false;
    LesAnsattAarstotal(ansatt, aar);
    return true;
}

void LagreTimeliste(const Ansatt& ansatt, int mnd, int aar)
{
    // The month and its year totals are written together or not at all (under an operation's
    // journal when one is collecting, else under one of their own).
    Skrivejournal journal(ansatt.AnsattNr);
    SkrivAnsattTimeliste(ansatt, mnd, aar);
    SkrivAnsattAarstotal(ansatt, aar);
    // Reached only after both writes; completing the journal earlier would break the pairing of
    // month and year.
    journal.fullfoer();
}

// Unpacks into the caller's Tider from a file that is already open, so many employees can be read
// from one opened month file. False if the record cannot be read or unpacked.
bool LesTimelisteFraFil(const Ansatt& ansatt, const TypetFil& maanedsfil, Tider& tider)
{
    TimelisteFilRec post;
    if (!maanedsfil.lesPost(ansatt.AnsattNr, post.data.data()))
        return false;
    return PakkUtTimeliste(post, tider);
}

// Gives the flexitime carried over from the month before, limited by the active Arbeidsdagoppslag.
// The result is 0 when that month has no file, lies before the employee's start month or cannot be
// read.
double HentFleksitidForrigeMaaned(const Ansatt& ansatt, int mnd, int aar)
{
    int forrigeMnd = mnd;
    int forrigeAar = aar;
    ForrigeMnd(forrigeMnd, forrigeAar);
    if (!FilFinnes(HentMaanedsfilnavn(forrigeMnd, forrigeAar)) || FoerStartmaaned(ansatt, forrigeMnd, forrigeAar))
        return 0.0;
    // The read below overwrites the working timesheet; this guard puts it back on both returns,
    // after the return value has been computed.
    TimelisteMinne minne;
    if (LesTimeliste(ansatt.AnsattNr, forrigeMnd, forrigeAar))
        return 0.0;
    return Arbeidsdagoppslag::aktivt().begrensOverfoertFleksitid(ansatt, forrigeMnd, forrigeAar,
                                                                 TimelisteBuffer.FlexitidHitilMnd);
}

bool LesStatus(Ansatt& ansatt)
{
    TypetFil fil;
    if (!AapneFil(fil, AnsattStatus::Storrelse, StatusFilnavn(), LesDelAlle))
        AlvorligFeil(QStringLiteral("[8E] Finner ikke filen ") + StatusFilnavn());
    return LesStatusFraFil(ansatt, fil);
}

void SkrivStatus(const Ansatt& ansatt)
{
    TypetFil fil;
    if (!AapneFil(fil, AnsattStatus::Storrelse, StatusFilnavn(), LesSkrivDelAlle))
        AlvorligFeil(QStringLiteral("[8F] Finner ikke filen ") + StatusFilnavn());
    if (!SkrivStatusTilFil(ansatt, fil))
        AlvorligFeil(QStringLiteral("Ukjent I/O feil : ") + StatusFilnavn());
}

// Unlike LesStatus, a file that cannot be opened gives a plain false here.
bool ProevLesStatus(Ansatt& ansatt)
{
    // A probe of the server: one try, no message and no wait.
    const DelingsFil::Resultat r = DelingsFil::aapne(StatusFilnavn(), DelingsFil::LesSkrivDelAlle, false);
    if (!r.ok())
        return false;
    TypetFil fil;
    fil.bind(r.fd, AnsattStatus::Storrelse, StatusFilnavn());
    return LesStatusFraFil(ansatt, fil);
}

// Status is unpacked only when the record was read, so a failed read leaves the employee's status
// as it was.
bool LesStatusFraFil(Ansatt& ansatt, const TypetFil& statusfil)
{
    AnsattStatus::Post post{};
    if (!statusfil.lesPost(ansatt.AnsattNr, post.data()))
        return false;
    return PakkUtStatus(post.data(), AnsattStatus::Storrelse, ansatt.Status);
}

bool SkrivStatusTilFil(const Ansatt& ansatt, TypetFil& statusfil)
{
    AnsattStatus::Post post{};
    PakkStatus(ansatt.Status, post);
    return statusfil.skrivPost(ansatt.AnsattNr, post.data());
}

// True means the timesheet must be left alone, and the user has then already been told why.
bool SjekkTimelisteIBruk(const Ansatt& ansatt)
{
    QByteArray navn;
    QByteArray arbeidsstasjon;
    int kode = 0;
    const LaasUtfall utfall = ProevLaas(ansatt.AnsattNr, 0, navn, arbeidsstasjon, kode);
    if (utfall == LaasUtfall::Fri)
        return false;
    // When the lock cannot be checked, the timesheet counts as in use, so nobody edits on an
    // unknown state.
    if (utfall == LaasUtfall::Utilgjengelig) {
        Brukergrensesnitt::aktivt().melding(LaasfilFeiltekst(ansatt.AnsattNr, 0, kode));
        return true;
    }
    Brukergrensesnitt::aktivt().melding(QStringLiteral("Feil: Timelisten er i bruk av ") +
                                        AnsiTilTekst(FraDosTegn(navn)) + QStringLiteral(" på arbeidsstasjon: ") +
                                        AnsiTilTekst(arbeidsstasjon));
    return true;
}

// Judges the timesheet now in TimelisteBuffer, so the month asked about must be loaded. The first
// match wins: with bits 2 and 5 both set (value 36) the answer is PlukketUtForLonn, not Godkjent.
// The date is tested last and strictly, so a day equal to SperreDato is not locked by it.
int HentSperreGrunn(int dag, int mnd, int aar)
{
    const std::uint16_t status = TimelisteBuffer.PayxferStatus;
    if (status & (1u << 3))
        return LonnKjort;
    if (status & (1u << 2))
        return PlukketUtForLonn;
    if (status & (1u << 5))
        return Godkjent;
    if (DagNr(dag, mnd, aar) < FastData.SperreDato)
        return SperretDato;
    return IkkeSperret;
}

void HentSperreTekst(int grunn, QString& tekst)
{
    switch (grunn) {
    case PlukketUtForLonn:
        tekst = QStringLiteral("Timelisten er plukket ut for neste lønnskjøring, og kan derfor ikke lenger endres.");
        break;
    case LonnKjort:
        tekst = QStringLiteral("Det er kjørt lønn for denne måneden. Timelisten kan derfor ikke endres.");
        break;
    case Godkjent:
        tekst = QStringLiteral("Din leder eller Korvanta ansvarlig har godkjent denne timelisten. Timelisten kan "
                               "derfor ikke endres.");
        break;
    case SperretDato:
        tekst = QStringLiteral("Korvanta ansvarlig har sperret denne datoen og tidligere datoer for endring.");
        break;
    // IkkeSperret and unknown reasons leave the caller's text unchanged.
    default:
        break;
    }
}

bool SynkroniserStatusMotTimelister()
{
    HentDagensDato();
    // Local copies keep the whole pass on one date, even if the shared date is refreshed
    // meanwhile.
    const int dag = DagensDag;
    const int mnd = DagensMaaned;
    const int aar = DagensAar;
    if (!FilFinnes(HentMaanedsfilnavn(mnd, aar)))
        OpprettManglendeMaanedsfiler(mnd, aar);

    TypetFil maanedsfil;
    TypetFil statusfil;
    if (!AapneFil(maanedsfil, TimelisteFilRec::Storrelse, HentMaanedsfilnavn(mnd, aar), LesDelAlle) ||
        !AapneFil(statusfil, AnsattStatus::Storrelse, StatusFilnavn(), LesSkrivDelAlle))
        return false;

    // One failed write does not stop the pass; the remaining employees are still handled and the
    // result becomes false.
    bool alleSkrevet = true;
    for (const auto& ansatt : AnsattListe) {
        Tider tider;
        if (!LesTimelisteFraFil(*ansatt, maanedsfil, tider))
            continue;
        // Another program may change his status record at the same moment (a stamping, a new
        // message): it is read again under the record lock and written back before the lock goes.
        PostLaas laas(statusfil, ansatt->AnsattNr);
        if (!LesStatusFraFil(*ansatt, statusfil))
            continue;
        AnsattStatus& status = ansatt->Status;
        // A copy, not a reference, so the comparison at the end can tell whether anything changed
        // and skip needless writes.
        const AnsattStatus foer = status;
        // Dato counts from 0, so day 1 is at index 0.
        const DagTider& idag = tider.Dato[static_cast<std::size_t>(dag - 1)];
        // Full sick leave goes ahead of the day's own code. A blank or 'e' in DagsStatus is not
        // taken over as an absence code.
        if (Arbeidsdagoppslag::aktivt().er100ProsentSyk(*ansatt, dag, mnd, aar))
            status.DagensFravaerskode = AlleFravaerskoder.FinnSykKode();
        else if (idag.DagsStatus != ' ' && idag.DagsStatus != 'e')
            status.DagensFravaerskode = idag.DagsStatus;
        // Stampings alternate between in and out, so an odd count means present: 3 stampings set
        // Inne to 1, 4 set it to 0. A nonzero Inne that already agrees with an odd count keeps its
        // value.
        const int antall = AntallStemplinger(idag);
        if (status.Inne == 0 && antall % 2 == 1)
            status.Inne = 1;
        else if (status.Inne != 0 && antall % 2 == 0)
            status.Inne = 0;
        if (!(status == foer) && !SkrivStatusTilFil(*ansatt, statusfil))
            alleSkrevet = false;
    }
    return alleSkrevet;
}
