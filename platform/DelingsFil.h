#pragma once

#include <QString>

#include <functional>
#include <sys/types.h>

// Files opened with an access and a share mode, as programs on several workstations expect when
// they share one data directory: an open is refused with a sharing violation when its access
// collides with what an open handle denies, or what it denies collides with an open handle's
// access.
//
// Every handle marks its access and its deny bits with shared byte-range locks of its own open
// file description, placed on fixed bytes far beyond any data. A new open takes a short exclusive
// gate lock, looks for other handles' markers, places its own and lets the gate go. The markers
// vanish with the handle's last descriptor, also when the process dies. Open-file-description
// locks are used throughout: classic process locks vanish on any close of the file in the process.
namespace DelingsFil {

// Mode value: access in the low bits (0 read, 1 write, 2 read and write), sharing in the high
// bits (0x10 deny all, 0x20 deny write, 0x30 deny read, 0x40 deny none; 0 counts as deny all).
enum Modus : int {
    LesDelAlle = 64,
    LesSkrivDelAlle = 66,
    LesNektSkriv = 32,
    LesSkrivNektSkriv = 34,
    SkrivNektSkriv = 33,
    SkrivEksklusiv = 17,
};

// What went wrong, in the terms the callers decide on.
enum class Utfall {
    Ok,
    IkkeFunnet,   // the file does not exist
    UgyldigSti,   // a folder of the path does not exist
    IngenTilgang, // access denied or the network path is gone: worth another try
    Delingsbrudd, // another handle's share mode refuses this open
    Annen,        // anything else
};

struct Resultat {
    int fd = -1;
    Utfall utfall = Utfall::Ok;
    // The Windows error number the messages show: 2, 3, 5, 32 or 53; for Annen the errno value.
    int kode = 0;
    bool ok() const { return utfall == Utfall::Ok; }
};

// Opens the file with the mode. opprett: create it when missing and empty it, but only after the
// share check has passed, so a refused create never harms the holder's data; a create always
// claims read and write access and keeps the mode's sharing. On success the
// caller owns fd; closing it (its last duplicate) ends the share claim. Descriptors are close-on-exec.
Resultat aapne(const QString& sti, int modus, bool opprett);

// A program that only reads the data directory opens every file it only reads on a read-only
// descriptor, without the gate: its markers alone keep the share modes, since an opener places
// them before it looks. Opens with write access are not changed by it.
void settBareLesing(bool paa);
bool bareLesing();

// Maps an errno value of a failed open to the outcome and Windows number; sti decides between a
// missing file and a missing folder.
Resultat fraErrno(int feil, const QString& sti);

// First byte of the marker area: record locks of the data must stay below it.
constexpr off_t Markoerstart = off_t(1) << 62;

// Test seam: when set, called before every open; a non-zero errno it returns makes the open fail
// with that error, as a file held elsewhere or a vanished network path would. An empty function
// removes it.
using Feilinnsproyting = std::function<int(const QString& sti, int modus)>;
void settFeilinnsproyting(Feilinnsproyting f);

} // namespace DelingsFil
