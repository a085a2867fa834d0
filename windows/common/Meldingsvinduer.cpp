/*
 * Puts together the fixed refusal texts of a stamping and shows each in a modal window. They all
 * go through VisMeldingsvindu, which beeps, blocks until the window closes and returns how it
 * closed. The functions that return this result let the caller pass it to LoggUtEtterMelding,
 * which decides on logging out; the void ones drop it.
 */
#include "windows/common/Meldingsvinduer.h"

#include <QApplication>
#include <QByteArray>
#include <memory>

#include "core/data/Globalt.h"
#include "core/data/Klokkevinduskroker.h"
#include "core/data/Logg.h"
#include "core/data/Tegnsett.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/TForm3.h"
#include "windows/common/Vindusplassering.h"

namespace {

// The refusals that follow an employee's choice close after the configured number of seconds.
int Sekundtid()
{
    // A setting of 5 gives 5000 ms. A setting of 0 does not keep the window open: it falls under
    // the window's default time.
    return Oppsett.LoggUtEtterFeilMelding_Sek * 1000;
}

// The pointer to the timesheet button is left out where the main window hides its buttons.
QString Hint(const QString& tekst)
{
    // An empty hint takes away only the words; the space that separates it from its neighbours
    // stays in the joined text.
    return Oppsett.SKJUL_KNAPPERHOVEDVINDU ? QString() : tekst;
}

QString Timelistehint()
{
    return Hint(QStringLiteral("Sjekk dagens stemplinger med knappen Vise/endre timeliste."));
}

} // namespace

int VisMeldingsvindu(const QString& tekst1, const QString& tekst2, const QString& tekst3, bool visAvslutt,
                     int millisekunder)
{
    Pip();
    // The window lives for this one call; visModalt returns its result before the window is
    // destroyed.
    auto vindu = std::make_unique<TForm3>(EierVindu());
    vindu->settTekst(tekst1 + QLatin1Char(' ') + tekst2 + QLatin1Char(' ') + tekst3);
    vindu->settVisAvslutt(visAvslutt);
    vindu->settLukketid(millisekunder);
    return vindu->visModalt();
}

bool LoggUtVedFeil()
{
    return ErStemplingsurFlagg && Oppsett.LoggUtEtterFeilMelding;
}

bool LoggUtEtterMelding(int resultat)
{
    // Closing with OK (1) returns false whatever the settings say; the timer (2) and "&Avslutt"
    // (3) reach the hook only when LoggUtVedFeil holds.
    if ((resultat == TForm3::ResultatLukketAvTimer || resultat == TForm3::ResultatAvslutt) && LoggUtVedFeil()) {
        Klokkevinduskroker::aktive().loggUt();
        return true;
    }
    return false;
}

void MeldFinnerIkkeMaanedsfil(int maaned, int aar)
{
    // The year fills %1 although the month is the first parameter. Month 3 of 2024 gives
    // M2024-3.DTA, with no leading zero.
    const QString filnavn = DataFilNavn(QStringLiteral("M%1-%2.DTA").arg(aar).arg(maaned));
    VisMeldingsvindu(QStringLiteral("Finner ikke månedsfil: ") + filnavn, QStringLiteral("Kontakt systemansvarlig ..."),
                     QStringLiteral("Systemansvarlig: sjekk \"Dato siste stempling\"."), false, 10000);
}

int MeldAlleredeInne(bool visAvslutt)
{
    return VisMeldingsvindu(QStringLiteral("Du er allerede registrert som inne."), Timelistehint(), QString(),
                            visAvslutt, Sekundtid());
}

int MeldIkkeAdgang(bool visAvslutt)
{
    return VisMeldingsvindu(QStringLiteral("Du har ikke adgang til dette menyvalget. "), QString(), QString(),
                            visAvslutt, Sekundtid());
}

int MeldForMangeStemplinger(bool visAvslutt)
{
    return VisMeldingsvindu(
        QStringLiteral("For mange stemplinger."), QStringLiteral("Maksimum antall stemplinger er nådd for en dag."),
        Hint(QStringLiteral("Benytt valget Vise/endre timeliste for å endre tidene.")), visAvslutt, Sekundtid());
}

void MeldUgyldigSluttBetaltFravaer()
{
    // The second and third texts are one sentence split in two, which the joining space puts
    // together again. The time is fixed at 8 seconds, independent of the setting.
    VisMeldingsvindu(QStringLiteral("Klokkeslettet du la inn er ugyldig."),
                     QStringLiteral("Klokkeslettet må være senere enn"),
                     QStringLiteral("starten på det betalte fraværet."), false, 8000);
}

int MeldFullSykemelding(bool visAvslutt)
{
    return VisMeldingsvindu(QStringLiteral("Du er satt opp med 100% sykemelding."),
                            QStringLiteral("Du skal derfor ikke benytte systemet i dag."),
                            QStringLiteral("For mer informasjon ta kontakt med din leder eller Korvanta ansvarlig."),
                            visAvslutt, Sekundtid());
}

int MeldSenereStemplingFinnes(bool visAvslutt)
{
    return VisMeldingsvindu(QStringLiteral("Du har allerede en stempling i timelisten på et senere tidspunkt."),
                            Timelistehint(), QString(), visAvslutt, Sekundtid());
}

void MeldFeilDatoTid(const QByteArray& innloggetNavn)
{
    // The log call comes before the window, which blocks until it is closed, so the entry does not
    // wait for someone to answer. The text is converted because the name is already in stored
    // form.
    SkrivLogg(innloggetNavn, TekstTilLagret(QStringLiteral("Feil på klokka ved innstempling.")));
    VisMeldingsvindu(QStringLiteral("Feil dato/tid"),
                     QStringLiteral("Kontakt personal eller Korvanta systemansvarlig."),
                     QStringLiteral("Systemansvarlig: sjekk siste inn- utstempling foretatt ved å taste Ctrl+F10 på "
                                    "den ansatte fra Korvanta Admin."),
                     false, 16000);
}
