/*
 * Adjusts an employee's month or year totals by typed amounts, and recalculates the months that
 * follow. LesJusteringsfelter turns the typed cells into a Totaljustering; JusterTotaler takes the
 * employee's lock and passes it on to the month or the year branch, and JusterFlereAnsatte does
 * this for several employees and counts the outcomes. The work goes through the global
 * TimelisteBuffer and AarstotalBuffer, so the right month or year must be read into them before it
 * is changed and saved. Log lines are gathered along the way and written after the save.
 */
#include "core/engine/Totaljustering.h"

#include <algorithm>
#include <cmath>

#include "core/data/Aarstotaler.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/Korreksjon.h"
#include "core/data/Korreksjoner.h"
#include "core/data/Logg.h"
#include "core/data/Skrivejournal.h"
#include "core/data/Tegnsett.h"
#include "core/data/Tekstverktoy.h"
#include "core/data/Timelistefil.h"
#include "core/data/Totaloverforing.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Rekalkulering.h"
#include "core/engine/Statusendring.h"
#include "core/engine/Stempling.h"
#include "core/engine/StemplingsLaas.h"
#include "core/engine/TimelisteBufferVakt.h"

namespace {

// Approved (5), picked for payroll (2), payroll run (3).
constexpr std::uint16_t SperreBiter = (1u << 5) | (1u << 2) | (1u << 3);
// On after an adjustment by hand, off when the month is saved with recalculated totals.
constexpr int JustertBit = 6;

// Bounds a typed change of hours in both directions; a typed total is not held to it.
constexpr double MaksEndring = 9999;
// A signed day cell may be -366 to 366, an unsigned one 0 to 366.
constexpr int MaksDager = 366;

// Indexed by Timerad, so the order must follow the values of that enum.
double PeriodeTotaler::*const Timefelt[AntallTimerader] = {
    &PeriodeTotaler::Fleksitid,   &PeriodeTotaler::Timer,    &PeriodeTotaler::Betfravaer, &PeriodeTotaler::Syketimer,
    &PeriodeTotaler::Avspasering, &PeriodeTotaler::OvertidI, &PeriodeTotaler::OvertidII,  &PeriodeTotaler::OvertidIII,
};

// The month's day counts by kind; the incoming holiday balance has none.
std::int32_t PeriodeTotaler::*dagfelt(int art)
{
    switch (art) {
    case BetFerieArt:
        return &PeriodeTotaler::BetFerieDager;
    case UBetFerieArt:
        return &PeriodeTotaler::UBetFerieDager;
    case SykedagerArt:
        return &PeriodeTotaler::Sykedager;
    case BetPermisjonArt:
        return &PeriodeTotaler::BetPermisjonDager;
    case UBetPermisjonArt:
        return &PeriodeTotaler::UBetPermisjonDager;
    // Dagkategorier has no row for the kinds that end here, so its loops can use the result
    // without a null test. A new row there needs a case here.
    default:
        return nullptr;
    }
}

// The month's log lines and correction fields, in the order the lines are written.
struct Timekategori {
    Timerad rad;
    const char16_t* navn;
    double Korreksjon::*korreksjon;
};
constexpr Timekategori Timekategorier[] = {
    {FleksitidRad, u"Fleksitid", &Korreksjon::Fleksitid},
    {BetfravaerRad, u"Betalt fravær", &Korreksjon::Betfravaer},
    {TimerRad, u"Timer", &Korreksjon::Timer},
    {OvertidIRad, u"Overtid I", &Korreksjon::OvertidI},
    {OvertidIIRad, u"Overtid II", &Korreksjon::OvertidII},
    {OvertidIIIRad, u"Overtid III", &Korreksjon::OvertidIII},
    {AvspaseringRad, u"Avspasering", nullptr}, // no field of its own: logged only
    {SykRad, u"Syk timer", &Korreksjon::Syketimer},
};

// The day counts of a month. navn serves both the log line and the refusal of a change that is too
// large.
struct Dagkategori {
    Dagsart art;
    const char16_t* navn;
    int Korreksjon::*korreksjon;
    const char16_t* negativ; // the line of a change that would go below 0
};
constexpr Dagkategori Dagkategorier[] = {
    {SykedagerArt, u"Syk dager", &Korreksjon::Sykedager, u"Sykedager kan ikke være negativ. Sykedager satt til 0."},
    {BetFerieArt, u"Ferie m/lønn", &Korreksjon::BetFerieDager,
     u"Feriedager kan ikke være negativ. Feriedager satt til 0."},
    {UBetFerieArt, u"Ferie u/lønn", &Korreksjon::UBetFerieDager,
     u"Feriedager u/lønn kan ikke være negativ. Ant dager satt til 0."},
    {BetPermisjonArt, u"Perm m/lønn", &Korreksjon::BetPermisjonDager,
     u"Permisjondager kan ikke være negativ. Ant dager satt til 0."},
    {UBetPermisjonArt, u"Perm u/lønn", &Korreksjon::UBetPermisjonDager,
     u"Permisjondager u/lønn kan ikke være negativ. Ant dager satt til 0."},
};

// The year's hour fields and their log texts; the flexitime and time-off rows have no year total.
struct Aarstime {
    Timerad rad;
    const char16_t* navn;
    double AarsTotal::*felt; // nullptr: the sick hours, kept as a 4-byte float
};
constexpr Aarstime Aarstimer[] = {
    {TimerRad, u"Timetotal", &AarsTotal::Timer},
    {BetfravaerRad, u"Betalt fravær total", &AarsTotal::Betfravaer},
    {SykRad, u"Syketimertotal", nullptr},
    {OvertidIRad, u"Overtid I", &AarsTotal::OvertidI},
    {OvertidIIRad, u"Overtid II", &AarsTotal::OvertidII},
    {OvertidIIIRad, u"Overtid III", &AarsTotal::OvertidIII},
};

// Holds no member pointer, since the year's day fields have different limits; justerAar picks the
// field in a switch.
struct Aarsdag {
    Dagsart art;
    const char16_t* navn;
};
constexpr Aarsdag Aarsdager[] = {
    {BetFerieArt, u"Ferie m/lønn"},
    {UBetFerieArt, u"Ferie u/lønn"},
    {InngaaendeSaldoArt, u"Inngående feriesaldo"},
    {SykedagerArt, u"Sykedager"},
    {BetPermisjonArt, u"Permisjon m/lønn"},
    {UBetPermisjonArt, u"Permisjon u/lønn"},
};

QString fraU16(const char16_t* tekst)
{
    return QString::fromUtf16(tekst);
}

// A difference as "h.mm" with its sign; "+0.00" and "-0.00" mean no change.
QString fortegnetTimer(double timer)
{
    // TimerTekst gives a minus but no plus, so 2.5 hours becomes "+2.30" and zero "+0.00".
    const QString t = TimerTekst(timer).trimmed();
    return t.startsWith(u'-') ? t : u'+' + t;
}

bool erUendret(const QString& fortegnet)
{
    // Judged on the text, so a difference too small to show in minutes, such as 0.001 hours,
    // counts as none.
    return fortegnet == u"+0.00" || fortegnet == u"-0.00";
}

QString fortegnetTall(int n)
{
    // 3 gives "+3", -2 gives "-2" and 0 gives "0" without a sign.
    return n > 0 ? u'+' + QString::number(n) : QString::number(n);
}

QByteArray navn62(const Ansatt& ansatt)
{
    return StemplingsNavn(ansatt).left(62);
}

} // namespace

QString Laasavvisning(const StemplingsLaas& laas)
{
    // Without a known holder there is nobody to name, so the lock's own text is used. The holder's
    // name passes through FraDosTegn before it is shown, the workstation's does not.
    if (laas.holder().isEmpty())
        return laas.avvisningstekst();
    return QStringLiteral("Timeliste er i bruk av ") + AnsiTilTekst(FraDosTegn(laas.holder())) +
           QStringLiteral(" på arbeidsstasjon: ") + AnsiTilTekst(laas.arbeidsstasjon());
}

namespace {

void skrivLogglinjer(const Ansatt& ansatt, const Ansatt& administrator, const QStringList& linjer)
{
    // Each line is logged under both names: the employee whose totals changed and the
    // administrator who changed them.
    const QByteArray navn =
        TekstTilLagret(HentFulltNavn(ansatt)) + QByteArrayLiteral(" Adm: ") + administrator.Etternavn.trimmed();
    for (const QString& linje : linjer)
        SkrivLogg(navn, TekstTilLagret(linje));
}

template <typename T> T begrens(double verdi, double maks)
{
    // Clamped before the cast, because casting a double outside the integer's range is undefined.
    // With a limit of 255, -2 becomes 0 and 300 becomes 255.
    return static_cast<T>(std::clamp(verdi, 0.0, maks));
}

// Expects the caller to hold the employee's lock. The new totals are worked out beside the old
// ones, and every refusal returns before the first write, but the global buffers may by then hold
// this month instead of the one they had. On success r.utfall keeps the value it came with.
void justerMaaned(Ansatt& ansatt, const Totaljustering& j, const Ansatt& administrator, Justeringsresultat& r)
{
    const int mnd = j.mnd;
    const int aar = j.aar;
    // A true result from LesAnsattTimeliste means that there is no timesheet to adjust; otherwise
    // TimelisteBuffer holds the month from here on. The file is tested first, so a missing one is
    // never read.
    if (!FilFinnes(HentMaanedsfilnavn(mnd, aar)) || LesAnsattTimeliste(ansatt, mnd, aar)) {
        r.utfall = Justeringsutfall::IkkeJobbet;
        return;
    }
    // Read without rounding the totals to whole minutes: a total nobody edited keeps its stored
    // value exactly and is no change.
    LesAnsattAarstotal(ansatt, aar);
    LesStatus(ansatt);
    // One of the three bits is enough to refuse the month.
    if (TimelisteBuffer.PayxferStatus & SperreBiter) {
        r.utfall = Justeringsutfall::Sperret;
        return;
    }
    PeriodeTotaler gammel;
    HentMaanedstotaler(ansatt.Status, gammel);
    // Starts as a copy, so a field without an adjustment ends with a difference of 0 and is
    // neither logged nor corrected.
    PeriodeTotaler ny = gammel;
    QStringList linjer;
    if (j.rekalkulert)
        linjer << QStringLiteral("Vellykket rekalkulering av ") + MaanedNavn(mnd) + u' ' + QString::number(aar) +
                      QStringLiteral(" foretatt.");
    for (int rad = 0; rad < AntallTimerader; ++rad) {
        // With paaLagret the value is a difference even though the kind is Ny. A stored 10.004
        // with a difference of 0.5 becomes 10.504 and keeps its fraction, while a plain total of
        // 10.5 replaces the stored value.
        const Justering& v = j.timer[std::size_t(rad)];
        if (v.art == Justering::Endring)
            ny.*Timefelt[rad] = gammel.*Timefelt[rad] + v.verdi;
        else if (v.art == Justering::Ny)
            ny.*Timefelt[rad] = v.paaLagret ? gammel.*Timefelt[rad] + v.verdi : v.verdi;
        // A total typed as the value it is shown as is no change: the stored value stays exactly,
        // so the month and the year do not drift apart by what the display rounds away.
        if (erUendret(fortegnetTimer(ny.*Timefelt[rad] - gammel.*Timefelt[rad])))
            ny.*Timefelt[rad] = gammel.*Timefelt[rad];
    }
    for (const Dagkategori& k : Dagkategorier) {
        const Justering& v = j.dager[std::size_t(k.art)];
        std::int32_t PeriodeTotaler::*felt = dagfelt(k.art);
        if (v.art == Justering::Endring) {
            // A change can take the count no lower than 0: 2 days with -5 gives 0, and the
            // difference that is logged and corrected is then -2, not -5.
            ny.*felt = gammel.*felt + int(v.verdi);
            if (ny.*felt < 0) {
                ny.*felt = 0;
                linjer << fraU16(k.negativ);
            }
        } else if (v.art == Justering::Ny) {
            ny.*felt = int(v.verdi);
        }
        // A correction keeps a day difference in a signed byte: a larger one would be stored as
        // another number, so it is refused before anything is written.
        const int forskjell = ny.*felt - gammel.*felt;
        // Recalculated totals get no correction record, so the limit of the signed byte does not
        // apply to them.
        if (!j.rekalkulert && (forskjell < -128 || forskjell > 127)) {
            r.utfall = Justeringsutfall::Avvist;
            r.melding = QStringLiteral("Endringen av ") + fraU16(k.navn) + QStringLiteral(" (") +
                        fortegnetTall(forskjell) +
                        QStringLiteral(" dager) er for stor til å lagres som manuell korrigering. Endringen må være "
                                       "mellom -128 og 127 dager.");
            return;
        }
    }

    Tider& t = TimelisteBuffer;
    // Gets both old and new totals, so that month, status and year can follow the same difference.
    // It must stand after the last refusal and before the save, which writes these buffers.
    OverfoerResultatTilTotaler(gammel, ny, t, ansatt.Status, AarstotalBuffer);

    Korreksjon k;
    // Slettet also tells whether the correction has content: the loops below set it to 0 at the
    // first real change, and only then is the record added. This relies on the reset leaving
    // another value there.
    NullstillKorreksjon(k);
    // Refreshes the date globals that DagNr reads two lines down.
    HentDagensDato();
    k.Ansattnr = ansatt.AnsattNr;
    k.OpprettetDato = static_cast<std::uint16_t>(DagNr(DagensDag, DagensMaaned, DagensAar));
    k.Mnd = static_cast<std::uint16_t>(mnd);
    k.Aar = static_cast<std::uint16_t>(aar);
    k.RegistrertAv = navn62(administrator);
    k.AnsattNavn = navn62(ansatt);
    k.Kommentar = TekstTilLagret(QStringLiteral("Ansatt Juster totaler benyttet."));
    const QString timeliste =
        QStringLiteral("Timeliste ") + QString::number(mnd) + u'/' + QString::number(aar) + QStringLiteral(": ");
    bool avspaseringEndret = false;
    for (const Timekategori& kat : Timekategorier) {
        const double o = gammel.*Timefelt[kat.rad];
        const double n = ny.*Timefelt[kat.rad];
        const QString endring = fortegnetTimer(n - o);
        // The same test as when the new totals were made, so a field that was put back to its
        // stored value is skipped here.
        if (erUendret(endring))
            continue;
        k.Slettet = 0;
        if (kat.korreksjon)
            k.*kat.korreksjon = n - o;
        // JusterFlereAnsatte uses this flag to hand the employee back to its caller.
        if (kat.rad == FleksitidRad)
            r.fleksitidEndret = true;
        if (kat.rad == AvspaseringRad)
            avspaseringEndret = true;
        // With 150 hours stored and a change of 2.5, March 2024 gives "Timeliste 3/2024: Timer
        // justert fra 150.00 til 152.30   (Endring: +2.30)". The time-off line has no month in
        // front.
        linjer << (kat.rad == AvspaseringRad ? QString() : timeliste) + fraU16(kat.navn) +
                      QStringLiteral(" justert fra ") + TimerTekst(o).trimmed() + QStringLiteral(" til ") +
                      TimerTekst(n).trimmed() + QStringLiteral("   (Endring: ") + endring + u')';
    }
    for (const Dagkategori& kat : Dagkategorier) {
        std::int32_t PeriodeTotaler::*felt = dagfelt(kat.art);
        const int forskjell = ny.*felt - gammel.*felt;
        if (forskjell == 0)
            continue;
        k.Slettet = 0;
        k.*kat.korreksjon = forskjell;
        linjer << timeliste + fraU16(kat.navn) + QStringLiteral(" justert fra ") + QString::number(gammel.*felt) +
                      QStringLiteral(" til ") + QString::number(ny.*felt) + QStringLiteral("   (Endring: ") +
                      fortegnetTall(forskjell) + u')';
    }

    t.PayxferStatus = SettBit(t.PayxferStatus, JustertBit, !j.rekalkulert);
    {
        // The month, its year totals, the time-off balance and the correction go together.
        Skrivejournal journal(ansatt.AnsattNr);
        LagreTimeliste(ansatt, mnd, aar);
        if (avspaseringEndret) {
            // The balance is also set in the employee's status, as the new value itself and not as
            // a difference, so setting it twice does no harm.
            const double avspasering = ny.Avspasering;
            EndreStatus(ansatt, [avspasering](AnsattStatus& s) { s.Avspasering = avspasering; });
        }
        if (k.Slettet == 0 && !j.rekalkulert)
            LeggTilKorreksjon(k, mnd, aar);
        journal.fullfoer();
    }
    // Stands after fullfoer(), so when a write throws, the log does not tell of a change that was
    // not completed.
    skrivLogglinjer(ansatt, administrator, linjer);
    r.logglinjer = linjer;
}

// Expects the caller to hold the lock. Unlike the month branch it refuses nothing and adds no
// correction record; the changes are traced by the log lines alone.
void justerAar(Ansatt& ansatt, const Totaljustering& j, const Ansatt& administrator, Justeringsresultat& r)
{
    // Only the year-total record is read and written: December's month record is not needed, and
    // for the current year it may not exist yet.
    const int aar = j.aar;
    LesAnsattAarstotal(ansatt, aar);
    // A reference to the global buffer, not a copy: what is changed through it is what
    // SkrivAnsattAarstotal saves.
    AarsTotal& a = AarstotalBuffer;
    const QString forstavelse = QStringLiteral("Årstotaler ") + QString::number(aar) + QStringLiteral(" - ");
    QStringList linjer;
    for (const Aarstime& kat : Aarstimer) {
        const Justering& v = j.timer[std::size_t(kat.rad)];
        if (v.art == Justering::Ingen)
            continue;
        const double gammel = kat.felt ? a.*kat.felt : double(a.Syketimer);
        // The condition covers both kinds of difference: 1500 stored with a change of 2.5 gives
        // 1502.5. Only a plain typed total replaces the stored value.
        const double ny = v.art == Justering::Endring || v.paaLagret ? gammel + v.verdi : v.verdi;
        if (kat.felt)
            a.*kat.felt = ny;
        else
            a.Syketimer = static_cast<float>(ny);
        // A change is logged as it was typed, a new total as the value that was stored.
        linjer << forstavelse + fraU16(kat.navn) +
                      (v.art == Justering::Endring ? QStringLiteral(" endret med: ") + v.tekst.trimmed()
                                                   : QStringLiteral(" endret til: ") + TimerTekst(ny).trimmed());
    }
    for (const Aarsdag& kat : Aarsdager) {
        const Justering& v = j.dager[std::size_t(kat.art)];
        if (v.art == Justering::Ingen)
            continue;
        int ny = 0;
        // Updates one field whatever its integer type, holds it between 0 and maks, and leaves the
        // stored number in ny for the log line.
        const auto sett = [&](auto& felt, double maks) {
            // Added as doubles, so that 10 days with -12 gives -2, which the clamp turns into 0,
            // rather than wrapping round in an unsigned field.
            const double verdi = v.art == Justering::Endring ? double(felt) + v.verdi : v.verdi;
            felt = begrens<std::remove_reference_t<decltype(felt)>>(verdi, maks);
            ny = int(felt);
        };
        switch (kat.art) {
        case BetFerieArt:
            sett(a.BetFerieDager, 65535);
            break;
        case UBetFerieArt:
            sett(a.UBetFerieDager, 65535);
            break;
        case InngaaendeSaldoArt:
            sett(a.InngaaendeFeriesaldo, 255);
            break;
        case SykedagerArt:
            sett(a.Sykedager, 65535);
            break;
        case BetPermisjonArt:
            sett(a.BetPermisjonDager, 65535);
            break;
        case UBetPermisjonArt:
            sett(a.UBetPermisjonDager, 65535);
            break;
        // The number of kinds, not a kind; no row of Aarsdager has it.
        case AntallDagsarter:
            break;
        }
        linjer << forstavelse + fraU16(kat.navn) + QStringLiteral(" endret til: ") + QString::number(ny);
    }
    {
        Skrivejournal journal(ansatt.AnsattNr);
        SkrivAnsattAarstotal(ansatt, aar);
        journal.fullfoer();
    }
    skrivLogglinjer(ansatt, administrator, linjer);
    r.logglinjer = linjer;
}

} // namespace

// Reads a signed change in hours and minutes into decimal hours: "-1.30" gives -1.5. The sign is
// taken off first and put back on the result, so a second sign, as in "+-1.30", is refused. On
// failure timer is untouched and feil holds the message.
bool LesTimeMinEndring(const QString& tekst, double& timer, QString& feil)
{
    QString t = tekst.trimmed();
    double fortegn = 1;
    if (t.startsWith(u'+') || t.startsWith(u'-')) {
        fortegn = t.startsWith(u'-') ? -1 : 1;
        t = t.mid(1).trimmed();
    }
    // Only h.mm (or h:mm) is read here: a comma would make it decimal hours.
    if (t.isEmpty() || t.contains(u',') || t.startsWith(u'+') || t.startsWith(u'-')) {
        feil = QStringLiteral("Ugyldig verdi. Beklager, men \"") + tekst.trimmed() +
               QStringLiteral("\" er ikke et gyldig klokkeslett!");
        return false;
    }
    const TallResultat lest = LesKlokkeslett(t);
    if (!lest.ok()) {
        feil = lest.feil;
        return false;
    }
    timer = fortegn * lest.verdi;
    return true;
}

// Reads all cells even when some are wrong. A wrong cell adds its message to feil and is left
// without an adjustment, so the caller must look at feil before using the result. For hours, a
// filled change cell goes before the total cell.
void LesJusteringsfelter(const Justeringsfelter& felter, Totaljustering& justering, QStringList& feil)
{
    for (int rad = 0; rad < AntallTimerader; ++rad) {
        Justering& v = justering.timer[std::size_t(rad)];
        // Clears what an earlier reading left, so an empty cell means no adjustment.
        v = {};
        const QString endring = felter.endring[std::size_t(rad)].trimmed();
        const QString total = felter.total[std::size_t(rad)].trimmed();
        if (!endring.isEmpty()) {
            const TallResultat lest = TekstTilDesimaltall(endring, -MaksEndring, MaksEndring);
            if (!lest.ok()) {
                feil << lest.feil;
                // A wrong change cell does not fall back on the total beside it.
                continue;
            }
            v = {Justering::Endring, lest.verdi, endring};
        } else if (const auto& paaLagret = felter.totalEndring[std::size_t(rad)]; paaLagret && !total.isEmpty()) {
            // The difference is stored in place of the typed total, and the last value marks it as
            // one. The total's text must still be there; clearing the cell cancels the adjustment.
            v = {Justering::Ny, *paaLagret, total, true};
        } else if (!total.isEmpty()) {
            const TallResultat lest = LesKlokkeslett(total);
            if (!lest.ok()) {
                feil << lest.feil;
                continue;
            }
            v = {Justering::Ny, lest.verdi, total};
        }
    }
    for (int art = 0; art < AntallDagsarter; ++art) {
        Justering& v = justering.dager[std::size_t(art)];
        v = {};
        const QString celle = felter.dager[std::size_t(art)].trimmed();
        if (celle.isEmpty())
            continue;
        // The sign decides the meaning: "+2" adds two days and "-2" takes two away, while "2" sets
        // the count to 2.
        const bool endring = celle.startsWith(u'+') || celle.startsWith(u'-');
        const HeltallResultat lest = TekstTilHeltall(celle, endring ? -MaksDager : 0, MaksDager);
        if (!lest.ok()) {
            feil << lest.feil;
            continue;
        }
        v = {endring ? Justering::Endring : Justering::Ny, double(lest.verdi), celle};
    }
}

Justeringsresultat JusterTotaler(Ansatt& ansatt, const Totaljustering& justering, const Ansatt& administrator)
{
    Justeringsresultat r;
    // A year is tested by its December, so it is refused only when all of it lies before the start
    // month. With a start in March 2023, the year 2023 is accepted and 2022 is not.
    const int mnd = justering.maanedsvisning ? justering.mnd : 12;
    if (MndNr(mnd, justering.aar) < MndNr(ansatt.StartMnd, ansatt.StartAar)) {
        r.utfall = Justeringsutfall::IkkeJobbet;
        return r;
    }
    // Held from the first read to the last write; a window that holds it already keeps it.
    StemplingsLaas laas(ansatt.AnsattNr, StemplingsNavn(administrator));
    if (!laas.holdt()) {
        r.utfall = Justeringsutfall::IBruk;
        r.melding = Laasavvisning(laas);
        return r;
    }
    if (justering.maanedsvisning)
        justerMaaned(ansatt, justering, administrator, r);
    else
        justerAar(ansatt, justering, administrator, r);
    return r;
}

Flerantall JusterFlereAnsatte(const std::vector<AnsattPtr>& ansatte, const Totaljustering& justering,
                              const Ansatt& administrator, std::vector<AnsattPtr>& fleksitidEndret)
{
    Flerantall antall;
    // Counts everyone chosen, also those who are refused; FlerAnsatteMelding compares the updated
    // ones with it.
    antall.valgte = int(ansatte.size());
    for (AnsattPtr ansatt : ansatte) {
        // A timesheet that cannot be read stops only its own employee; the others are still done
        // and counted.
        try {
            const Justeringsresultat r = JusterTotaler(*ansatt, justering, administrator);
            antall.tell(r.utfall);
            if (r.fleksitidEndret)
                fleksitidEndret.push_back(ansatt);
        } catch (const TimelisteFeil&) {
            ++antall.uleselig;
        }
    }
    return antall;
}

// Recalculates the months after the given one up to the last stamped month, oldest first, so that
// a month which builds on the one before finds it already saved. False means that the lock was not
// obtained, with the reason in melding.
bool RekalkulerSenereMaaneder(Ansatt& ansatt, int mnd, int aar, const Ansatt& administrator, QString& melding)
{
    StemplingsLaas laas(ansatt.AnsattNr, StemplingsNavn(administrator));
    if (!laas.holdt()) {
        melding = Laasavvisning(laas);
        return false;
    }
    LesStatus(ansatt);
    const int sisteMnd = ansatt.Status.SisteStemplingMnd;
    const int sisteAar = ansatt.Status.SisteStemplingAar;
    // No valid month of a last stamping means no later month to recalculate, which is not an
    // error.
    if (sisteMnd < 1 || sisteMnd > 12)
        return true;
    int m = mnd, a = aar;
    // Starts at the given year, so that its totals are summed again even when no later month is
    // written.
    int sistSkrevetAar = aar;
    // The first step goes past the given month itself. From November 2023 with a last stamping in
    // February 2024, it takes December, January and February, and the loop below then sums 2023
    // and 2024.
    for (NesteMnd(m, a); MndNr(m, a) <= MndNr(sisteMnd, sisteAar); NesteMnd(m, a)) {
        if (!FilFinnes(HentMaanedsfilnavn(m, a)) || !HarTimeliste(ansatt, m, a))
            continue;
        AapneTimeliste(ansatt, m, a);
        RekalkulerMaaned(ansatt, m, a, TimelisteBuffer);
        LagreTimeliste(ansatt, m, a);
        sistSkrevetAar = a;
    }
    // A later year's totals are sums of its months as well, so they follow their months.
    for (int y = aar; y <= sistSkrevetAar; ++y) {
        // Read before the summing, because the whole record is written back and the buffer may
        // still hold another year.
        LesAnsattAarstotal(ansatt, y);
        SummerAarstotal(ansatt, y, AarstotalBuffer);
        Skrivejournal journal(ansatt.AnsattNr);
        SkrivAnsattAarstotal(ansatt, y);
        journal.fullfoer();
    }
    return true;
}

bool VisteTotaler::sperret() const
{
    // The same bits that make justerMaaned refuse, so a view can tell beforehand.
    return (PayxferStatus & SperreBiter) != 0;
}

bool LesVisteTotaler(Ansatt& ansatt, int mnd, int aar, VisteTotaler& totaler)
{
    // Emptied first, so a false result leaves no totals from a month shown earlier.
    totaler = {};
    // Here a missing month file is created, where the other methods skip or refuse the month.
    if (!FilFinnes(HentMaanedsfilnavn(mnd, aar)))
        OpprettManglendeMaanedsfiler(mnd, aar);
    if (!HarTimeliste(ansatt, mnd, aar))
        return false;
    // Must come before the copying below, which takes its values from the global buffers.
    AapneTimeliste(ansatt, mnd, aar);
    LesStatus(ansatt);
    HentMaanedstotaler(ansatt.Status, totaler.maaned);
    totaler.aar = AarstotalBuffer;
    totaler.PayxferStatus = TimelisteBuffer.PayxferStatus;
    totaler.korreksjoner = TellKorreksjoner(ansatt.AnsattNr, mnd, aar);
    return true;
}

bool RekalkulerVistMaaned(Ansatt& ansatt, int mnd, int aar, PeriodeTotaler& totaler)
{
    if (!HarTimeliste(ansatt, mnd, aar))
        return false;
    AapneTimeliste(ansatt, mnd, aar);
    LesStatus(ansatt);
    // Works on the buffer and calls no save, unlike RekalkulerSenereMaaneder; the caller gets the
    // new totals to show.
    RekalkulerMaaned(ansatt, mnd, aar, TimelisteBuffer);
    HentMaanedstotaler(ansatt.Status, totaler);
    return true;
}

// Sums the stored month totals of one year. Fleksitid and Avspasering are not added up and keep
// their start values, as the year has no totals for them.
PeriodeTotaler SummerMaanederIAaret(const Ansatt& ansatt, int aar)
{
    PeriodeTotaler sum;
    const TimelisteBufferVakt vakt;
    for (int m = 1; m <= 12; ++m) {
        // HarTimeliste also brings the month into TimelisteBuffer, which the sums read right
        // after; this is why the guard above is needed. Months without a file or timesheet add
        // nothing.
        if (!FilFinnes(HentMaanedsfilnavn(m, aar)) || !HarTimeliste(ansatt, m, aar))
            continue;
        const Tider& t = TimelisteBuffer;
        sum.Timer += t.TimerHitilMnd;
        sum.Betfravaer += t.BetfravaerHitilMnd;
        sum.Syketimer += t.SyketimerHitilMnd;
        sum.OvertidI += t.OvertidHitilMndI;
        sum.OvertidII += t.OvertidHitilMndII;
        sum.OvertidIII += t.OvertidHitilMndIII;
        sum.Sykedager += t.SykedagerHitilMnd;
        sum.BetFerieDager += t.BetFerieDagerHitilMnd;
        sum.UBetFerieDager += t.UBetFerieDagerHitilMnd;
        sum.BetPermisjonDager += t.BetPermisjonHitilMnd;
        sum.UBetPermisjonDager += t.UBetPermisjonHitilMnd;
    }
    return sum;
}

void Flerantall::tell(Justeringsutfall utfall)
{
    // A timesheet that cannot be read has no outcome here, as it ends in an exception;
    // JusterFlereAnsatte counts it itself.
    switch (utfall) {
    case Justeringsutfall::Oppdatert:
        ++oppdatert;
        break;
    case Justeringsutfall::IkkeJobbet:
        ++ikkeJobbet;
        break;
    case Justeringsutfall::Sperret:
        ++sperret;
        break;
    case Justeringsutfall::IBruk:
        ++iBruk;
        break;
    case Justeringsutfall::Avvist:
        ++avvist;
        break;
    }
}

QString FlerAnsatteMelding(const Flerantall& n)
{
    // Everyone updated gives the short message, and so does an empty selection, with 0 as the
    // number.
    if (n.oppdatert >= n.valgte)
        return QStringLiteral("Totalt ") + QString::number(n.valgte) +
               QStringLiteral(" ansatt(e) ble oppdatert med nye totaler!");
    QString tekst =
        QStringLiteral("Totalt ") + QString::number(n.oppdatert) + QStringLiteral(" ansatt(e) ble oppdatert.");
    // Adds a sentence only for reasons that occurred. With 5 chosen, 3 updated and 2 in use, the
    // text gives the 3 and then one sentence for the 2.
    const auto del = [&tekst](int antall, const QString& grunn) {
        if (antall > 0)
            tekst += u' ' + QString::number(antall) + QStringLiteral(" ansatt(e) ble ikke oppdatert fordi ") + grunn;
    };
    del(n.ikkeJobbet, QStringLiteral("vedkommende ikke jobbet den aktuelle måneden!"));
    del(n.sperret, QStringLiteral("timelisten er godkjent, plukket ut for lønn eller lønnskjørt!"));
    del(n.iBruk, QStringLiteral("timelisten er i bruk på en annen arbeidsstasjon!"));
    del(n.avvist, QStringLiteral("endringen av antall dager var for stor!"));
    del(n.uleselig, QStringLiteral("timelisten ikke kunne leses!"));
    return tekst;
}
