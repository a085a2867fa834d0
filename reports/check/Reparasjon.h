#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One change the check program would make to a data file: which file, which record and what
// happens to it. A run collects them as its plan and carries one out only when its box is on.
struct Reparasjon {
    enum Art {
        NullstillSisteStempling, // the three last-stamping fields of a status record become 0
        UtvidStatusfil,          // "STATUS3.DTA" is completed up to the record
        UtvidMaanedsfil,         // a month file is completed up to the record
    };
    Art art = NullstillSisteStempling;
    QString filnavn; // the file as the program opens it
    int record = 0;
    // The first record the change writes: the record itself, or for a completion the one the file
    // ends in or after. Every employee number from here to record has its records written.
    int fraRecord = 0;
    QString endring; // what happens, as the report says it

    bool operator==(const Reparasjon&) const = default;
};

// The plan of a finding, with the change worded from the file as it is now.
Reparasjon PlanleggNullstillSisteStempling(int record);
Reparasjon PlanleggUtvidelse(Reparasjon::Art art, const QString& filnavn, int postStorrelse, int record);

// Carries out the part of the change that writes record nr (fraRecord to record), against the file
// as it stands when the lock is held, so that another program's write between the finding and the
// repair is kept; the caller holds the timesheet lock of employee number nr. A completion takes
// the file up to and including record nr: it keeps the whole fields of a record the file ends
// inside and gives the field it ends in, and everything after, the blank record's bytes. False
// when the file could not be opened or written, or when it ends before record nr.
bool UtfoerReparasjon(const Reparasjon& reparasjon, int nr);

// The bytes a file must grow by so that it holds the record whole; 0 when it does.
qint64 ManglendeBytes(qint64 filstoerrelse, int postStorrelse, int record);
// A last-stamping date that is neither a date nor all zero.
bool UgyldigSisteStempling(int dag, int mnd, int aar);
