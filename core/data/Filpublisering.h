#pragma once

#include <QByteArray>
#include <QString>

#include "core/data/TypetFil.h"

// Creating and growing shared files that several programs may create or append to at the same
// moment.

// Creates the file with the given content so that a second program creating it at the same moment
// cannot empty what the first wrote: the content is written under a temporary name in the same
// folder and then published under the real name without replacing anything. True when this call
// published the file; false when the file already existed, in which case the caller simply uses it.
// Any other failure is fatal.
// Temporary files that a creator left behind when it died are removed first (RyddForlatteTempfiler).
bool OpprettFilEksklusivt(const QString& filnavn, const QByteArray& innhold);
// The same for a program that goes on without the file when it cannot be made: one try, no wait, and
// nothing fatal; grunn says why it failed ("I/O : " and the error number).
enum class Opprettelse { Opprettet, FantesAllerede, Feilet };
Opprettelse ProevOpprettFilEksklusivt(const QString& filnavn, const QByteArray& innhold, QString& grunn);

// Removes the temporary files of OpprettFilEksklusivt in the folder that belong to no running
// program: nobody holds the file open, and either it was made on this workstation by a process
// that no longer exists or it is older than a minute. A file another program is writing is never
// touched: it holds the file open.
void RyddForlatteTempfiler(const QString& katalog);

// A short exclusive lock that serialises the programs appending to one file: it covers a range far
// beyond any data of the file, so readers and writers of records are never held up by it, and it
// is released on leaving the scope (or when the file is closed or the program dies).
class TilleggsLaas {
public:
    explicit TilleggsLaas(TypetFil& fil);
    TilleggsLaas(const TilleggsLaas&) = delete;
    TilleggsLaas& operator=(const TilleggsLaas&) = delete;
    bool holdt() const { return m_laas.holdt(); }

private:
    PostLaas m_laas;
};

// Writes the bytes at the byte position with one positioned write (repeated only if the system
// writes less than asked). False on a write error.
bool SkrivSamlet(TypetFil& fil, qint64 posisjon, const QByteArray& bytes);

// Ends the program with the I/O error message of the last failed call.
[[noreturn]] void IOFeil();
