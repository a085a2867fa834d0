#pragma once

#include <QString>

class StandardMeldingListe;
struct StandardMelding;

// The operations of the switchboard-text window on the program's list of standard messages; each
// change writes the whole file.

// The list emptied and read again from its file.
void LesSentralbordmeldinger(StandardMeldingListe& liste);
// A message "Ny melding" numbered with the raised count at the head of the list; the file written.
void NySentralbordmelding(StandardMeldingListe& liste);
// The typed text, as stored and cut to the field, becomes the message's text; the file written.
void EndreSentralbordmelding(StandardMeldingListe& liste, StandardMelding& melding, const QString& tekst);
// The message out of the list and the count lowered; the file written.
void SlettSentralbordmelding(StandardMeldingListe& liste, const StandardMelding& melding);
