/*
 * Holds the clock program's run-wide state, starting with nobody's mailbox polled.
 */
#include "clock/Klokkeglobaler.h"

QString Innloggingsmetode;
QString RoedtLysTekst;
bool OutlookTilkoblet = false;
bool AnsattfilVenter = false;
bool VisVinduerUtenAaVente = false;
std::uint16_t PostkasseAnsattNr = 65535;
TypetFil Statusfil;
