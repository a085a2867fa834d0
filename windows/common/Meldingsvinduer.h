#pragma once

#include <QByteArray>
#include <QString>

// The message window and the fixed refusals of a stamping. Each beeps, stays on top and closes
// by itself; the result is TForm3::ResultatOk (1), ResultatLukketAvTimer (2) or ResultatAvslutt (3).

// Shows text1 + " " + text2 + " " + text3; "&Avslutt" only when asked; closes after the given
// milliseconds, or after 5000 ms when that is 0 or less.
int VisMeldingsvindu(const QString& tekst1, const QString& tekst2, const QString& tekst3, bool visAvslutt,
                     int millisekunder);

// True when a refusal may log the employee out: a dedicated stamping clock with
// LoggUtEtterFeilMelding on.
bool LoggUtVedFeil();
// The log-out rule after a refusal window: a window closed by its timer or ended with "&Avslutt"
// logs the employee out when LoggUtVedFeil holds. True when the log-out hook was called.
bool LoggUtEtterMelding(int resultat);

void MeldFinnerIkkeMaanedsfil(int maaned, int aar);
int MeldAlleredeInne(bool visAvslutt);
int MeldIkkeAdgang(bool visAvslutt);
int MeldForMangeStemplinger(bool visAvslutt);
void MeldUgyldigSluttBetaltFravaer();
int MeldFullSykemelding(bool visAvslutt);
int MeldSenereStemplingFinnes(bool visAvslutt);
// Also logs the wrong clock under the logged-in employee's name (stored letter form).
void MeldFeilDatoTid(const QByteArray& innloggetNavn);
