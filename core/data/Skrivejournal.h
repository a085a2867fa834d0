#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

// Bytes fra..fra+lengde-1 of a record: one field that an operation owns.
struct Feltomraade {
    int fra = 0;
    int lengde = 0;
    bool operator==(const Feltomraade&) const = default;
};

// The writes of one operation on an employee's records (his month, his year totals, his status
// record), made all or nothing against a program that dies at any instant.
//
// A positioned write of a record that spans two pages of a file is not atomic: a program killed in
// the middle of it leaves the first page new and the rest old, a record that may still look whole.
// So the operation first collects the new images of every record it writes, puts them with their
// file, position and checksum into the employee's journal "<n>-0.JNL" in one write, then writes
// the records, then empties the journal. Whoever next takes the employee's timesheet lock finds a
// journal that was not emptied: a whole one is written again (every image is the record's final
// content, so writing it twice does no harm), one with a wrong checksum is thrown away, since the
// records were not touched before the journal was whole.
//
// The journal guards against a program that dies: what a dead program wrote stays in the system's
// file cache and reaches the disk or the file server in time. It is not forced to the disk before
// the records are written (that would cost more than a stamping may take), so after a power cut or
// a crash of the whole machine the order in which the journal and the records reached the disk is
// not known; the journal's checksums still keep a half-written journal from being replayed.
//
// Only the holder of the employee's timesheet lock uses his journal. The files must lie in the
// data directory: the journal names them by their bare names, so that every workstation finds them
// whatever path it reaches the directory by.
//
// While a journal is alive it is the active one for its employee: the writers of the month, the
// year totals and the status record hand it their records instead of writing them. A journal
// made while another is collecting for the same employee is part of that one, which writes both.
class Skrivejournal {
public:
    explicit Skrivejournal(int ansattNr);
    // A journal not finished writes nothing and leaves the journal file as it is.
    ~Skrivejournal();
    Skrivejournal(const Skrivejournal&) = delete;
    Skrivejournal& operator=(const Skrivejournal&) = delete;

    // The journal collecting for the employee, or nullptr.
    static Skrivejournal* aktiv(int ansattNr);

    int ansattNr() const { return m_ansattNr; }
    bool tom() const { return m_poster.empty(); }

    // A whole record: its new bytes at the byte position of the file. A later image of the same
    // place replaces an earlier one.
    void leggTil(const QString& filnavn, qint64 posisjon, const QByteArray& bilde);

    // A shared record of which the operation owns only some fields (a status record, which other
    // programs change too). When the journal is finished the record is read under a short record
    // lock held until it is written; flett puts the operation's fields into it (the bytes are empty
    // when the record could not be read, and flett then fills all of them) and names the fields it
    // owns. A replay puts back only those fields, so a flag another program set meanwhile survives.
    using Fletting = std::function<QList<Feltomraade>(QByteArray& post)>;
    void leggTilFletting(const QString& filnavn, qint64 posisjon, int lengde, Fletting flett);

    // Records appended to a file of records of postStorrelse bytes (a correction file, say). Their
    // place is taken at the end of the file under its append lock, which is held until they are
    // written. A replay finds them at that place, or else appends them at the end as it is then,
    // so they are there exactly once.
    void leggTilTillegg(const QString& filnavn, int postStorrelse, const QByteArray& poster);

    // Writes the journal, then every record, then empties the journal. An I/O error ends the
    // program. Without his timesheet lock the records are written one by one, with no journal.
    void fullfoer();

    // Reads inside an operation see what it has written so far, as they would without the journal:
    // the image of a whole record collected for the file at that byte position, when there is one.
    static bool lesInnsamlet(const QString& filnavn, qint64 posisjon, qint64 lengde, void* buffer);
    // The same for a shared record merged inside the operation (Fletting): the merges collected so
    // far are made, in their order, on the record as read into buffer. A merge must therefore only
    // change the bytes it is given.
    static void flettInnsamlet(const QString& filnavn, qint64 posisjon, qint64 lengde, void* buffer);
    // The records collected so far for appending to the file, in the order they were given.
    static QByteArray innsamledeTillegg(const QString& filnavn);

    // "<n>-0.JNL" in the data directory.
    static QString journalFilnavn(int ansattNr);

    // Run by whoever takes the employee's timesheet lock, before anything is read: a whole journal
    // left by a program that died is written again, an incomplete one discarded; either way the
    // journal is then empty. True when records were written again.
    static bool gjenopprett(int ansattNr);

    // Tests switch the journal off to show what it prevents: the records are then written at
    // once, one by one.
    static void settBrukt(bool brukt);
    static bool brukt();

private:
    struct Post {
        QString filnavn;
        qint64 posisjon = 0;
        QByteArray bilde;
        QList<Feltomraade> felter; // empty: the whole record
        int lengde = 0;
        Fletting flett;
        int postStorrelse = 0; // an append: the file's record size
    };

    int m_ansattNr;
    std::vector<Post> m_poster;
    Skrivejournal* m_forrige;
    // The journal of the operation this one is part of: it collects and writes for both.
    Skrivejournal* m_ytre = nullptr;
};

// The record goes to the employee's active journal when one is collecting, else it is written at
// once with one positioned write. False on a write error.
bool SkrivPostGjennomJournal(int ansattNr, const QString& filnavn, int postStorrelse, qint64 nr, const void* data);
