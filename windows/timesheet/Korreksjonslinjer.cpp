/*
 * Turns correction records into the sixteen texts of a list line and back. Timer and Dager give
 * the number fields in column order, and both Linje and Post walk them, so the two directions
 * cannot disagree on which column holds which field. Overskrifter must follow that same order.
 */
#include "windows/timesheet/Korreksjonslinjer.h"

#include <array>

#include "core/data/DatoKlokke.h"
#include "core/data/Tegnsett.h"
#include "core/data/Tekstverktoy.h"

namespace Korreksjonslinjer {

namespace {

// Columns 0 to 3 are date, changed by, comment and pay choice; the seven hours fill 4 to 10 and
// the five day counts 11 to 15.
constexpr int FoersteTimekolonne = 4;
constexpr int FoersteDagkolonne = 11;

// The pointers lead into the caller's record, which must outlive them; Post writes through them.
std::array<double*, 7> Timer(Korreksjon& k)
{
    return {&k.Fleksitid, &k.Timer, &k.OvertidI, &k.OvertidII, &k.OvertidIII, &k.Betfravaer, &k.Syketimer};
}

std::array<int*, 5> Dager(Korreksjon& k)
{
    return {&k.BetFerieDager, &k.UBetFerieDager, &k.Sykedager, &k.BetPermisjonDager, &k.UBetPermisjonDager};
}

} // namespace

QStringList Overskrifter()
{
    return {QStringLiteral("Dato"),         QStringLiteral("Endret av"),
            QStringLiteral("Kommentar"),    QStringLiteral("Lønn(+/-)"),
            QStringLiteral("Fleksitid"),    QStringLiteral("Timer"),
            QStringLiteral("Overtid I"),    QStringLiteral("Overtid II"),
            QStringLiteral("Overtid III"),  QStringLiteral("Betalt fravær timer"),
            QStringLiteral("Syk timer"),    QStringLiteral("Ferie m/lønn"),
            QStringLiteral("Ferie u/lønn"), QStringLiteral("Syk dager"),
            QStringLiteral("Perm m/lønn"),  QStringLiteral("Perm u/lønn")};
}

QString Loennstekst(int valg)
{
    if (valg == 1)
        return TrekkILoenn;
    if (valg == 2)
        return TilUtbetaling;
    return {};
}

// Needs the exact text of Loennstekst; anything else, blank included, counts as no pay choice.
int Loennsvalg(const QString& tekst)
{
    if (tekst == TrekkILoenn)
        return 1;
    if (tekst == TilUtbetaling)
        return 2;
    return 0;
}

QStringList Linje(const Korreksjon& post)
{
    // A copy, because Timer and Dager take a record they may change.
    Korreksjon k = post;
    QStringList linje{DagNrTilTekst(k.OpprettetDato, 1), TekstFraLagret(k.RegistrertAv), TekstFraLagret(k.Kommentar),
                      Loennstekst(k.Loennshandling)};
    for (const double* t : Timer(k))
        linje << BlankHvisNull(TimerTekst(*t));
    for (const int* d : Dager(k))
        linje << HeltallTilTekstBlankHvisNull(*d);
    return linje;
}

// Stops at the first field that cannot be read and returns its message in feil; the record is then
// only partly filled and must not be stored. The date text in column 0 is not read, as dagNr gives
// the date.
Lest Post(const QStringList& linje, int ansattnr, int dagNr, int mnd, int aar, const QString& ansattNavn)
{
    Lest svar;
    Korreksjon& k = svar.post;
    // A line that is too short reads as blank in the columns it lacks.
    auto felt = [&linje](int i) { return i < linje.size() ? linje[i] : QString(); };
    k.Slettet = 0;
    k.Ansattnr = static_cast<std::uint16_t>(ansattnr);
    k.OpprettetDato = static_cast<std::uint16_t>(dagNr);
    k.Mnd = static_cast<std::uint16_t>(mnd);
    k.Aar = static_cast<std::uint16_t>(aar);
    // The length is cut after the conversion, so the limits of 62 and 100 apply to the stored
    // form.
    k.RegistrertAv = TekstTilLagret(felt(1)).left(62);
    k.AnsattNavn = TekstTilLagret(ansattNavn).left(62);
    k.Kommentar = TekstTilLagret(felt(2)).left(100);
    k.Loennshandling = static_cast<std::uint8_t>(Loennsvalg(felt(3)));
    int i = FoersteTimekolonne;
    for (double* t : Timer(k)) {
        const TallResultat r = LesKlokkeslett(felt(i++));
        if (!r.ok()) {
            svar.feil = r.feil;
            return svar;
        }
        *t = r.verdi;
    }
    i = FoersteDagkolonne;
    for (int* d : Dager(k)) {
        const HeltallResultat r = TekstTilHeltall(felt(i++), -31, 31);
        if (!r.ok()) {
            svar.feil = r.feil;
            return svar;
        }
        *d = r.verdi;
    }
    return svar;
}

} // namespace Korreksjonslinjer
