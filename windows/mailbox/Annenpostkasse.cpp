/*
 * Turns an employee's status record into the texts of a mailbox window, and carries out two
 * changes: new telephone numbers and short messages. The display functions only read;
 * VisFravaersInfo() gathers the lines and gets the one about the return from TilbakeTekst().
 * LagreTelefon() and SendKortMelding() write through the engine's calls. Names and messages pass
 * through TekstFraLagret(), while numbers to be edited, stored or logged use the Ansi conversions,
 * and the two must not be mixed for the same purpose.
 */
#include "windows/mailbox/Annenpostkasse.h"

#include "core/data/DatoKlokke.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Logg.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Postkasse.h"
#include "core/engine/Statusendring.h"
#include "core/engine/Stempling.h"

namespace Annenpostkasse {

QString Overskrift(const Ansatt& ansatt)
{
    const QString etternavn = TekstFraLagret(ansatt.Etternavn);
    const QString eierform = etternavn.endsWith(u's') ? QStringLiteral("'") : QStringLiteral("s");
    return TekstFraLagret(ansatt.Fornavn) + QLatin1Char(' ') + etternavn + eierform + QStringLiteral(" postkasse");
}

QString TilbakeTekst(const AnsattStatus& s)
{
    // Zero means "not given" in each of the three fields, so a sum of zero stands for no return at
    // all, provided that none is negative.
    if (s.TilbakeKl + s.TilbakeDag + s.TilbakeMnd == 0)
        return {};
    QString t = QStringLiteral("Jeg er tilbake ");
    // A month without a day is named in words; one outside 1 to 12 is left out and does not reach
    // MaanedNavn(). Day 12 without a month gives "Jeg er tilbake den 12.".
    if (s.TilbakeDag == 0 && s.TilbakeMnd >= 1 && s.TilbakeMnd <= 12)
        t += QStringLiteral("i ") + MaanedNavn(s.TilbakeMnd) + QLatin1Char(' ');
    else if (s.TilbakeDag != 0 && s.TilbakeMnd != 0)
        t += DagMndTekst(s.TilbakeDag, s.TilbakeMnd);
    else if (s.TilbakeDag != 0)
        t += QStringLiteral("den ") + QString::number(s.TilbakeDag) + QLatin1Char('.');
    // Only the forms with a day need a space before the time, since the month form already ends in
    // one.
    if (s.TilbakeDag != 0 && s.TilbakeKl != 0)
        t += QLatin1Char(' ');
    if (s.TilbakeKl != 0)
        t += QStringLiteral("kl. ") + TimerTekst(s.TilbakeKl).trimmed();
    return t;
}

Fravaersinfo VisFravaersInfo(const Ansatt& ansatt, const AnsattStatus& s, bool rett6)
{
    Fravaersinfo f;
    // Both a date and a text are needed, so an emptied message does not leave its date standing.
    if (s.MeldingDato != 0 && !s.Melding.isEmpty())
        f.Label1 = QStringLiteral("Beskjed datert: ") + DagNrTilTekst(s.MeldingDato, 1) + QStringLiteral(" kl ") +
                   TimerTekst(s.MeldingKl).trimmed();
    if (s.Inne == 0) {
        // The first three characters of the text serve as the code, and the loop below drops
        // leading blanks, so that "  7" is shown as "7". rett6 is passed on, as it bears on which
        // codes may be seen.
        const QString kode = AlleFravaerskoder.HentHvemErHvorTekst(s.DagensFravaerskode, rett6).left(3);
        if (!kode.isEmpty()) {
            QString uten = kode;
            while (uten.startsWith(u' '))
                uten.remove(0, 1);
            f.Label5 = QStringLiteral("Fraværskode: ") + uten + QStringLiteral(" - ") +
                       AlleFravaerskoder.HentBeskrivelse(s.DagensFravaerskode);
        } else if (s.Statustegn != ' ') {
            // With no code to show, the status letter takes its place. It is displayed as stored
            // but compared in upper case, and only a to z are converted, so other bytes stay
            // unchanged.
            const char c = s.Statustegn;
            const char stor = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
            f.Label5 = TekstFraLagret(QByteArray(1, c)) + QStringLiteral(" - ");
            if (stor == Koder.BetaltFravaerKode)
                f.Label5 += QStringLiteral("Ute i betalt korttidsfravær");
            else if (stor == Koder.SykKode)
                f.Label5 += QStringLiteral("Ut syk");
            else if (stor == Koder.LunsjKode)
                f.Label5 += QStringLiteral("Ut til lunsj");
        }
    }
    f.Label6 = TilbakeTekst(s);
    f.BeskjedLabel = TekstFraLagret(s.Melding);
    if (!ansatt.Avdeling.isEmpty())
        f.Label7 = QStringLiteral("Avdeling: ") + TekstFraLagret(ansatt.Avdeling);
    const QString nr1 = TekstFraLagret(s.TelefonNr1);
    const QString nr2 = TekstFraLagret(s.TelefonNr2);
    // Numbers made up of blanks alone do not bring up the telephone lines.
    if (!nr1.trimmed().isEmpty() || !nr2.trimmed().isEmpty()) {
        f.Label8 = QStringLiteral("Telefon: ");
        if (!nr1.isEmpty())
            f.Label9 = QStringLiteral("Telefon Nr 1: ") + nr1;
        if (!nr2.isEmpty())
            f.Label10 = QStringLiteral("Telefon Nr 2: ") + nr2;
    }
    return f;
}

QString TelefonTekst(const QByteArray& nr)
{
    // Numbers are kept as typed, with no letter conversion either way, so an unchanged number is
    // written back byte for byte.
    return AnsiTilTekst(nr);
}

void LagreTelefon(Ansatt& ansatt, const QString& nr1, const QString& nr2, const Ansatt& bruker)
{
    // The cut comes after the conversion, so the limit of 12 counts stored bytes.
    const QByteArray ny1 = TekstTilAnsi(nr1).left(12);
    const QByteArray ny2 = TekstTilAnsi(nr2).left(12);
    // Only these two fields are assigned, on the record that EndreStatus() hands in, so no older
    // copy of the status overwrites the rest.
    EndreStatus(ansatt, [ny1, ny2](AnsattStatus& s) {
        s.TelefonNr1 = ny1;
        s.TelefonNr2 = ny2;
    });
    // The numbers are stored by now; the setting governs the log alone.
    if (FastData.UtvidetLogging == 0)
        return;
    // Both lines are logged even when just one number, or neither, was changed. They show the
    // numbers as cut, under the name of the logged-in employee.
    const QString navn = HentFulltNavn(ansatt);
    SkrivLogg(StemplingsNavn(bruker), TekstTilLagret(QStringLiteral("SENTRALBORD: Endret telefon Nr1 for ") + navn +
                                                     QStringLiteral(" til ") + AnsiTilTekst(ny1)));
    SkrivLogg(StemplingsNavn(bruker), TekstTilLagret(QStringLiteral("SENTRALBORD: Endret Telefon Nr2 for ") + navn +
                                                     QStringLiteral(" til ") + AnsiTilTekst(ny2)));
}

void SendKortMelding(const QList<Mottaker>& mottakere, const QString& tekst, const Ansatt& avsender,
                     const Fremdriftsvisning& fremdrift)
{
    if (mottakere.isEmpty())
        return;
    // The last recipient's row serves as the measure of the whole, so the list should be in rising
    // row order. Rows 2, 5 and 9 give 20, 50 and 90 percent; the added 1 keeps the bar below 100
    // while the last one is being sent.
    const int sisteRad = mottakere.last().Rad;
    for (const Mottaker& m : mottakere) {
        AnsattPtr ansatt = FinnAnsatt(m.AnsattNr);
        // A number without an employee is skipped before the progress call, so the bar does not
        // move for it.
        if (!ansatt)
            continue;
        Postkasse postkasse(ansatt, true);
        if (fremdrift)
            fremdrift(TekstFraLagret(ansatt->Fornavn) + QLatin1Char(' ') + TekstFraLagret(ansatt->Etternavn),
                      static_cast<int>(static_cast<double>(m.Rad) / (sisteRad + 1) * 100));
        postkasse.SendMelding(LagMelding(avsender, tekst));
        // The flag is raised after the message has been sent, so that it does not announce one
        // that is not there yet.
        SettNyMelding(*ansatt, true);
    }
}

} // namespace Annenpostkasse
