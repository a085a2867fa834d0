#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// Lock files "<n>-<k>.LCK" of the data directory: a program that edits an employee's timesheet
// (k 0) or the absence codes ("0-1.LCK") holds the file open with a deny-write share mode, and the
// file names the holder and his workstation so that a refused user can be told who holds it.
// A lock file that nobody holds open means nothing, whatever it contains.

// The one record of a held lock file.
struct LaasPost {
    static constexpr int Storrelse = 54;
    static constexpr int NavnLengde = 27;
    static constexpr int ArbeidsstasjonLengde = 25;
    using Buffer = std::array<unsigned char, Storrelse>;

    QByteArray navn;           // stored letters
    QByteArray arbeidsstasjon; // stored letters
};

LaasPost::Buffer PakkLaasPost(const LaasPost& post);
// A record cut short gives empty fields for what is missing.
LaasPost PakkUtLaasPost(const unsigned char* data, int lengde);

// The name of the lock file (with the data-file prefix).
QString LaasFilNavn(int n, int k);

// True when another handle holds the lock; the holder's name and workstation are then handed
// back (empty when they cannot be read). False when the lock is free: a one-byte probe file stays.
// A lock file this program cannot open (no write access, a read-only folder) counts as held.
bool ErLaast(int n, int k, QByteArray& navn, QByteArray& arbeidsstasjon);

// Why a lock could not be taken: held by a running program, or the lock file cannot be opened at
// all (whatever it names is then no holder).
enum class LaasUtfall { Fri, HoldtAvAnnen, Utilgjengelig };
// As ErLaast, telling the two apart; kode is the Windows error number of an unusable file.
LaasUtfall ProevLaas(int n, int k, QByteArray& navn, QByteArray& arbeidsstasjon, int& kode);
// As TaLaas; Fri when it was taken.
LaasUtfall TaLaasMedUtfall(int n, QByteArray& navn, int k, QByteArray& arbeidsstasjon, int& kode);
// The system's access message for a lock file that cannot be opened.
QString LaasfilFeiltekst(int n, int k, int kode);

// Takes the lock for the holder and keeps it until FrigiLaas or the end of the program (also a
// crash). Taking a timesheet lock (k 0) first finishes the writes a program that died under it
// left in his write journal. False when another handle holds it: navn and arbeidsstasjon are then replaced by the
// current holder's (empty when they cannot be read).
bool TaLaas(int n, QByteArray& navn, int k, QByteArray& arbeidsstasjon);

// Releases a lock this program took with TaLaas by closing its handle. The file stays: deleting
// it would let a program that opened the old file and one that creates a new one both hold it.
void FrigiLaas(int n, int k);

// True when this program holds the lock through TaLaas.
bool HarLaas(int n, int k);

// True when this program holds any lock through TaLaas. The clock logs nobody out while it does:
// a lock is never held while the program waits for another person.
bool HolderNoenLaas();
