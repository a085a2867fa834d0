#pragma once

#include <QString>
#include <cstdint>

#include "core/data/TypetFil.h"
// MeldingVenter belongs to the mailbox, which every window that reads mail shares.
#include "core/engine/Postkasse.h"

// What several parts of the time-clock program share for the whole run. The logged-in employee
// itself (InnloggetAnsatt) belongs to the employee register.

// How the logged-in employee was identified; shown in the about box.
extern QString Innloggingsmetode;
// The error text behind the red server light.
extern QString RoedtLysTekst;
extern bool OutlookTilkoblet;
// The employee file changed while someone was logged in: the list is read again at the next
// identification.
extern bool AnsattfilVenter;
// Tests drive the clock's modal windows without nested event loops: the identification window and
// the about box are then shown and left open (TForm4::settVisUtenAaVente).
extern bool VisVinduerUtenAaVente;
// The employee whose new-message flag the mailbox timer polls; 65535 for none.
extern std::uint16_t PostkasseAnsattNr;
// "STATUS3.DTA", held open for the whole run so that the board and the mailbox poll never wait
// for an open.
extern TypetFil Statusfil;

namespace Innlogging {
inline const QString SamAccount = QStringLiteral("AD(SamAccount)");
inline const QString FulltNavn = QStringLiteral("AD(Fullt navn)");
inline const QString Kommandolinje = QStringLiteral("Kommandolinje");
inline const QString PinKode = QStringLiteral("Pin-kode");
inline const QString Kort = QStringLiteral("Kort");
inline const QString KortFraHovedvindu = QStringLiteral("Kort(fra h.vindu)");
} // namespace Innlogging
