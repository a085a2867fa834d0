#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <list>
#include <memory>

#include "core/engine/Ansatt.h"

class TypetFil;

// The employee register: "ANSATTE.DTA" (one record per employee) and "ANS-ARB.DTA" (one record
// per period of any employee), loaded into the program-wide employee list.

// One record of "ANSATTE.DTA". Texts are stored bytes; Kode holds the code as typed (the file
// holds it transformed).
struct AnsattRecord {
    static constexpr int Storrelse = 203;
    using Buffer = std::array<unsigned char, Storrelse>;

    std::uint8_t Slettet = 0;
    std::uint16_t AnsattNr = 0;
    std::uint16_t StartDag = 0;
    std::uint16_t Kjonn = 0;
    std::uint16_t StartMnd = 0;
    std::uint16_t StartAar = 0;
    QByteArray Kode;            // at most 15 once transformed
    QByteArray Fornavn;         // at most 31
    QByteArray Etternavn;       // at most 31
    QByteArray AvdelingSeksjon; // at most 31: department, byte 0, section
    std::uint16_t Tilgang = 0;
    std::uint8_t Inaktiv = 0;
    QByteArray Prosjekt;     // at most 15
    QByteArray Kostnadssted; // at most 15
    QByteArray Lonnsnr;      // at most 15
    QByteArray EksternId;    // at most 17

    bool operator==(const AnsattRecord&) const = default;
};
static_assert(sizeof(AnsattRecord::Buffer) == AnsattRecord::Storrelse);

// One record of "ANS-ARB.DTA".
struct AnsArbRecord {
    static constexpr int Storrelse = 31;
    using Buffer = std::array<unsigned char, Storrelse>;

    std::uint8_t Slettet = 0;
    std::uint16_t AnsattNr = 0;
    std::int32_t GruppeNr = 0;
    std::uint16_t FraDag = 0;
    std::uint16_t FraMnd = 0;
    std::uint16_t FraAar = 0;
    std::uint16_t TilDag = 0;
    std::uint16_t TilMnd = 0;
    std::uint16_t TilAar = 0;
    std::uint16_t TurnusStart = 0;
    std::uint16_t Art = 0;
    float SykeProsent = 0;

    bool operator==(const AnsArbRecord&) const = default;
};
static_assert(sizeof(AnsArbRecord::Buffer) == AnsArbRecord::Storrelse);

// The code goes through ForvrengPersonligKode on packing and GjenopprettPersonligKode on unpacking.
void PakkAnsattRecord(const AnsattRecord& post, AnsattRecord::Buffer& buffer);
AnsattRecord PakkUtAnsattRecord(const AnsattRecord::Buffer& buffer);
void PakkAnsArbRecord(const AnsArbRecord& post, AnsArbRecord::Buffer& buffer);
AnsArbRecord PakkUtAnsArbRecord(const AnsArbRecord::Buffer& buffer);

// The program-wide employee list in file order, and its counts. Others may append to the list;
// an employee is taken out of it only by the register's own functions (LesAnsatte,
// FrigiAlleAnsatte, SlettAnsatt), which keep the number index of FinnAnsatt in step.
using Ansattliste = std::list<std::unique_ptr<Ansatt>>;
extern Ansattliste AnsattListe;
extern int AntallAnsatte;
extern int AntallInaktive;
// The logged-in employee; nullptr when nobody is logged in.
extern AnsattPtr InnloggetAnsatt;

QString AnsatteFilnavn();
QString AnsArbFilnavn();

// What a save does to the employee's records.
enum AnsattLagring : int {
    AnsattEndret = 0,
    AnsattOpprettet = 1,
    AnsattSlettet = 2,
};

// (Re)loads the register; the caller frees the old list first. A missing file ends the program.
void LesAnsatte();
void LesAnsattfil();
void FrigiAlleAnsatte();
// Writes the employee when the data version allows it and raises the employee-file counter.
void LagreAnsattRecord(Ansatt& ansatt, int modus);
// False when nothing was written (a changed employee whose record is missing).
bool SkrivAnsatt(Ansatt& ansatt, int modus);

AnsattRecord LagAnsattRecord(const Ansatt& ansatt);
AnsArbRecord LagAnsArbRecord(const Ansatt& ansatt, const Gruppe& gruppe);
AnsArbRecord TomAnsArbRecord();
// Fills the employee from his record and attaches his live periods. A period that overlaps one
// attached before it is left out, kept in ForkastedeGrupper and logged.
void LesAnsattRecord(Ansatt& ansatt, const AnsattRecord& post, const std::vector<AnsArbRecord>& perioder);
// Appends n free records to "ANS-ARB.DTA".
void UtvidAnsArbFil(int antall);

AnsattPtr FinnAnsatt(int ansattNr);
bool AnsattNrFinnes(int ansattNr);
QString HentNavnForAnsattNr(int ansattNr);
int HoeyesteAnsattNr();
int FinnLedigAnsattNr();
bool FinnAnsattMedKode(const QString& kode, AnsattPtr& funnet, const QString& navn, bool inkluderInaktive);
bool FinnAnsattMedNavn(const QString& navn, AnsattPtr& funnet, const QString& navn2);
bool GruppeErIBruk(int gruppeNr);
void HentAvdelinger(QStringList& liste);
void HentSeksjoner(const QString& avdeling, QStringList& liste);
void DelAvdelingSeksjon(const QByteArray& tekst, QByteArray& avdeling, QByteArray& seksjon);
// Cancels his corrections, takes him out of the list, deletes his records and destroys him.
void SlettAnsatt(AnsattPtr ansatt);

// The transform that hides the personal code in the file; it is its own inverse.
QByteArray ForvrengPersonligKode(const QByteArray& kode);
QByteArray GjenopprettPersonligKode(const QByteArray& kode);
QByteArray LagTilfeldigKode();
char TilfeldigTegn();

// Lets the data store ask the register for the highest employee number and employee names.
void InstallerAnsattregisterTjenester();
