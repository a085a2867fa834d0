#pragma once

#include <QString>
#include <array>
#include <functional>
#include <stdexcept>
#include <utility>

#include "core/data/Skrivejournal.h"
#include "core/data/Tider.h"

// The month timesheet files "M<year>-<month>.DTA": one 3121-byte record per employee number,
// into which a Tider is packed with its stampings pooled, and the program's one working
// timesheet that the reader fills and the writer stores.

struct TimelisteFilRec {
    static constexpr int Storrelse = 3121;
    static constexpr int MerknadsPool = 1536;  // remark pool, one carriage return per day
    static constexpr int StemplingsPool = 200; // entries of 7 bytes from offset 1536
    static constexpr int Dagkatalog = 2936;    // 31 entries of 3 bytes
    static constexpr int Totaler = 3029;
    std::array<unsigned char, Storrelse> data{};
};
static_assert(sizeof(TimelisteFilRec) == TimelisteFilRec::Storrelse);

// What a packing had to leave out because the month held more than the record can store.
struct Pakkeresultat {
    int tapteStemplinger = 0;    // stampings of the earliest days
    int kuttedeMerknadstegn = 0; // remark bytes cut off
    bool noeTapt() const { return tapteStemplinger > 0 || kuttedeMerknadstegn > 0; }
};

// An error that ends the current operation while the program keeps running.
class TimelisteFeil : public std::runtime_error {
public:
    explicit TimelisteFeil(QString tekst) : std::runtime_error("timeliste"), m_tekst(std::move(tekst)) {}
    const QString& tekst() const { return m_tekst; }

private:
    QString m_tekst;
};

extern Tider TimelisteBuffer;
// File name and record number of the last successful read; every write is checked against them.
extern QString TimelisteFilnavn;
extern int TimelisteRecordNr;

QString HentMaanedsfilnavn(int mnd, int aar);

void NullstillDag(DagTider& dag);
void NullstillMaanedstotaler(Tider& tider);
void NullstillTider(Tider& tider);

// Unpacks a record. False when the record is short or does not hold together (a directory entry
// pointing outside the stamping pool, more than 12 stampings in a day, an unknown type letter);
// the timesheet then holds a defined, partly filled value.
bool PakkUtTimeliste(const unsigned char* data, int lengde, Tider& tider);
bool PakkUtTimeliste(const TimelisteFilRec& post, Tider& tider);
// Packs a timesheet; a clock time outside 0..26 hours is a program fault and fatal.
Pakkeresultat PakkTimeliste(TimelisteFilRec& post, const Tider& tider);
// The fields of the record in file order: the remark pool as one field, each stamping-pool entry,
// each day-directory entry, each total and the two reserved blocks.
QList<Feltomraade> TimelisteFelter();

// A month file that cannot be reached: the clock window's red light, then TimelisteFeil "Feil nr 642".
[[noreturn]] void TimelisteUtenforRekkevidde();
// The "[630]" text of a record the month file holds but that cannot be read.
QString UleseligTimelisteTekst(int ansattnummer, const QString& filnavn);

// Reads the employee's record into TimelisteBuffer. True when there is no such timesheet (a
// missing month file of another month than the current one). Creates the current month when it
// is missing and extends a short file. Throws TimelisteFeil when the file is out of reach.
bool LesTimeliste(int ansattnummer, int mnd, int aar);
// Writes TimelisteBuffer back to the record it was read from. When the month held more than the
// record can store, the user is told and the log says what was left out.
Pakkeresultat SkrivTimeliste(int ansattnummer, int mnd, int aar);
void LeggTilTomTimelisteRecord(int mnd, int aar);
// Appends empty records until record ansattnummer exists; nothing when it does.
void UtvidTimelistefilTil(int ansattnummer, int mnd, int aar);
bool FinnesTimelisteRecord(int ansattnummer, int mnd, int aar);
bool KopierTimelisteRecord(const QString& kildefil, const QString& maalfil, int kildeRecord, int maalRecord);
qint64 HentMaanedsfilStoerrelse(int mnd, int aar);

// Creates a month file with a blank record for every employee number. A file created by another
// program at the same moment is kept: the loser of such a race uses the winner's file.
void OpprettMaanedsfil(int mnd, int aar);
// Creates the month and the month files missing since the newest existing one (at most 120 back).
void OpprettManglendeMaanedsfiler(int mnd, int aar);

// Free bytes of the file system holding the folder; tests install their own measure.
using LedigPlassMaaler = std::function<qint64(const QString& katalog)>;
void SettLedigPlassMaaler(LedigPlassMaaler maaler);
