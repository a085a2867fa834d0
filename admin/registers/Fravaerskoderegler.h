#pragma once

#include <QString>
#include <cstdint>

class Fravaerskode;
class FravaerskodeListe;

// The rules of the absence-code dialog, apart from the window: what OK refuses, where a new code
// goes, and what is stored.

// The dialog's entries as typed.
struct Fravaerskodeskjema {
    QString kode;
    QString endretKode;
    QString tekst;
    std::uint16_t egenskaper = 0; // the seven boxes, box n as bit n - 1
    int type = 1;                 // 1..11
    int utregning = 1;            // 1..16

    bool operator==(const Fravaerskodeskjema&) const = default;
};

// The register never grows past this many codes.
constexpr int MaksAntallFravaerskoder = 100;

// The text of a full register.
QString IngenFlereFravaerskoder();

// The first refusal of OK, empty when the entries may be stored. endres is the code being
// changed (it may keep its own names), nullptr for a new code.
QString FravaerskodeFeil(const Fravaerskodeskjema& skjema, const FravaerskodeListe& liste, const Fravaerskode* endres);

// Where a new code goes.
enum class Fravaerskodeplass { Ny, Gjenbruk, Full };

// Month serial (year * 12 + month - 1) of a month.
constexpr int Maanedsnummer(int mnd, int aar)
{
    return aar * 12 + mnd - 1;
}

// foersteMaaned: the month serial of the earliest month file there is, -1 when there is none. A
// deleted code's characters are reused only when no month file of its deletion month or earlier
// exists, since such a file may still hold them and would then show and count them as the new code.
Fravaerskodeplass VelgFravaerskodeplass(const FravaerskodeListe& liste, int foersteMaaned);

// The month serial of the earliest month file "M<year>-<month>.DTA" of the data directory; -1 when
// there is none.
int FoersteMaanedsfil();

// The code to fill for a new code at the chosen place (not Full): a fresh one added to the register
// with the two lowest free characters, or the oldest deleted one. References into the register
// stay valid until it changes again.
Fravaerskode& TaFravaerskodeplass(FravaerskodeListe& liste, Fravaerskodeplass plass);

// The entries into the code: the names as stored and trimmed, the description as stored, the
// boxes, type and calculation, and the code active.
void LagreFravaerskodeskjema(const Fravaerskodeskjema& skjema, Fravaerskode& kode);
// The entries of a stored code.
Fravaerskodeskjema FravaerskodeskjemaFra(const Fravaerskode& kode);

// The recommended entries of a code for "Ikke tatt lunsj": empty names and description filled, the
// first five boxes set as such a code needs them.
void FyllIkkeTattLunsj(Fravaerskodeskjema& skjema);
