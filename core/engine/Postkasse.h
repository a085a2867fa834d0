#pragma once

#include <QString>
#include <vector>

#include "core/data/MeldingRec.h"
#include "core/data/TypetFil.h"
#include "core/engine/Ansatt.h"

// One loaded message and the slot it stands in, in "MESSAGE.DTA" and "MESSAGE.NDX" alike.
struct Postkassemelding {
    MeldingRec Melding;
    int Plass = 0;
};

// One employee's mailbox. All mailboxes share "MESSAGE.DTA" (the messages) and "MESSAGE.NDX" (who
// owns each slot); both stay open read-write, with no share restriction, for the life of the object.
// The messages are loaded once, oldest first, and afterwards change only through the operations
// here. Message numbers i count from 0; display rows from 1.
//
// Other programs use the same files at the same time. A slot is claimed, rewritten or freed only
// under a short lock on its index word, after reading the word again: two senders never take the
// same slot, and a mailbox loaded long ago never writes over a slot that has since been freed and
// given to a newer message.
class Postkasse {
public:
    // The senders never let a mailbox grow beyond this.
    static constexpr int MaksAntall = 500;

    // Opens (or creates) both files and loads and sorts the owner's messages; with lesStatus the
    // owner's status record is read again first. A file that can be neither opened nor created is
    // fatal. Without an owner nothing is loaded and nothing can be added.
    Postkasse(AnsattPtr eier, bool lesStatus);
    ~Postkasse();
    Postkasse(const Postkasse&) = delete;
    Postkasse& operator=(const Postkasse&) = delete;

    AnsattPtr Eier() const { return m_eier; }
    // The owner is the logged-in employee.
    bool ErEgen() const { return m_erEgen; }
    int AntallUleste() const { return m_antallUleste; }
    int Antall() const { return static_cast<int>(m_meldinger.size()); }
    const std::vector<Postkassemelding>& Meldinger() const { return m_meldinger; }
    // A message to change (Lest, Tekst) before SkrivMelding.
    MeldingRec& Melding(int i) { return m_meldinger.at(static_cast<size_t>(i)).Melding; }

    // Loads the owner's messages in slot order in place of the list; gives the number loaded. A
    // mailbox with more than MaksAntall on file is loaded whole; the next message sent trims it.
    int LesPostkasse();
    // The first free slot from slot fra on, or -1 when the index has none.
    int FinnLedigPlass(int fra = 0) const;
    // Stores a new message for the owner in the first free slot (or after the last one) and
    // appends it to the list. AntallUleste is left alone. False without an owner.
    bool LeggTilMelding(const MeldingRec& melding);
    // Writes message i back to its slot after a change of Lest or Tekst. False, writing nothing,
    // when the slot no longer holds that message (another program deleted it).
    bool SkrivMelding(int i);
    // Marks message i's slot free on file; the list is not changed. False when the slot no longer
    // holds that message.
    bool FrigiMeldingsplass(int i);
    // What a sender's change of a message he left found on file.
    enum class Ulestsjekk { Gjort, AlleredeLest, Borte };
    // Writes message i back, or frees its slot, only while the slot still holds it unread: the
    // owner may have read it since the list was loaded, and a read message stays as he read it.
    Ulestsjekk SkrivUlestMelding(int i);
    Ulestsjekk FrigiUlestMeldingsplass(int i);
    // Deletes message i on file and from the list. False for a number outside the list.
    bool SlettMelding(int i);
    // Marks every message read on file and clears the owner's new-message flag.
    void MerkAlleLest();
    // Frees the slot of every loaded message (an employee number given to a new employee).
    void TomPostkasse();
    // Oldest first: by day serial plus time of day / 25, rounded as stored.
    void SorterMeldinger();
    // Text of one cell of a message grid (columns sender, date, time, text, read state; rows from
    // 1). Empty for a row outside the list.
    QString MeldingFeltTekst(int kolonne, int rad) const;

    // The mailbox part of sending: when the mailbox is full the oldest messages go first, then
    // the message is added. Raising the recipient's new-message flag is the sender's next step.
    bool SendMelding(const MeldingRec& melding);

private:
    // The slots the message file holds, a cut-off last one included.
    qint64 meldingsplasser() const;
    // The slots of the index that the message file holds.
    qint64 indeksLengde() const;
    std::vector<std::uint16_t> lesIndeks(int fra) const;
    bool lesIndeksord(int plass, std::uint16_t& eier) const;
    void lesMelding(int plass, MeldingRec& melding) const;
    void skrivMelding(int plass, const MeldingRec& melding);
    void skrivIndeksord(int plass, std::uint16_t eier);
    // Under the slot's lock: the slot still belongs to the owner and holds this message.
    bool holderFortsatt(const Postkassemelding& melding) const;
    // The same, and the message on file is still unread.
    Ulestsjekk sjekkUlest(const Postkassemelding& melding) const;

    AnsattPtr m_eier = nullptr;
    bool m_erEgen = false;
    int m_antallUleste = 0;
    std::vector<Postkassemelding> m_meldinger;
    TypetFil m_meldingFil;
    TypetFil m_indeksFil;
};

// A new message waits for the logged-in employee: the clock's mailbox poll sets it, reading his own
// mailbox clears it.
extern bool MeldingVenter;

// A new message from the sender, stamped with the current date and time (seconds and
// milliseconds included); the text is stored as typed, in the Windows code page, cut to 45.
MeldingRec LagMelding(const Ansatt& avsender, const QString& tekst);

// Sets or clears the new-message flag of the employee's status record: the record is read again
// under its lock and only that byte changes, so nothing another program wrote in between is lost.
// The copy in memory follows. False when the file holds no record for him; a missing status file
// is fatal.
bool SettNyMelding(Ansatt& ansatt, bool ny = true);
