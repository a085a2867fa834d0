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
bool ErLaast(int n, int k, QByteArray& navn, QByteArray& arbeidsstasjon);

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
