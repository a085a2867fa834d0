#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/data/AnsattStatus.h"
#include "core/engine/Gruppe.h"

// Bits of the access-right mask.
enum TilgangBit : int {
    BetaltFravaerTilgang = 0,
    SykTilgang = 1,
    PaalagtOvertidTilgang = 2,
    FravaerNesteArbeidsdagTilgang = 3,
    KlokkeslettTilgang = 4,
    FravaerskodeTilgang = 5,
    SentralbordTilgang = 6,
    SystemansvarligTilgang = 7,
    ProsjektregistreringTilgang = 8,
    AvdelingsansvarligTilgang = 9,
    ArbeidstidgrupperTilgang = 10,
    VerktoeymenyTilgang = 11,
    RapportmenyTilgang = 12,
    KreverProsjektnummerTilgang = 13,
};

// Rights 0 to 5, given to every new employee.
constexpr std::uint16_t StandardTilgang = 63;

// Insert status of the last period insert.
constexpr std::uint8_t GruppeInnsatt = 0;
constexpr std::uint8_t GruppeOverlapper = 2;

// One employee of the register. Texts are held as stored bytes (DOS Nordic letters).
class Ansatt {
public:
    Gruppeliste Hovedarbeidstider; // kind 0
    Gruppeliste Tidsavgrensede;    // kind 2
    Gruppeliste Sykemeldinger;     // kind 1
    std::uint16_t AnsattNr = 0;
    std::uint8_t StartDag = 0;
    std::uint8_t Kjonn = 0; // 0 not given, 1 man, 2 woman
    std::uint16_t StartMnd = 0;
    std::uint16_t StartAar = 0;
    QByteArray Kode;      // at most 4, upper case
    QByteArray EksternId; // at most 17: card, tag or directory user
    QByteArray Fornavn;   // at most 31
    QByteArray Etternavn; // at most 31
    QByteArray Avdeling;
    QByteArray Seksjon;
    QByteArray Prosjekt;     // at most 15
    QByteArray Kostnadssted; // at most 15
    QByteArray Lonnsnr;      // at most 15
    std::uint8_t Inaktiv = 0;
    std::uint16_t Tilgang = StandardTilgang;
    std::uint8_t GruppeStatus = GruppeInnsatt;
    AnsattStatus Status; // his copy of his status record
    // Periods of his in "ANS-ARB.DTA" that were left out at loading because they overlap an
    // earlier one; saving leaves their records alone so that nobody's data is lost unseen.
    std::vector<Gruppe> ForkastedeGrupper;
};

using AnsattPtr = Ansatt*;

// A new employee: no periods, code of four blanks, rights 0 to 5, starting today.
std::unique_ptr<Ansatt> NyAnsatt();

QString HentFulltNavn(const Ansatt& ansatt);
QString HentNavn(const Ansatt* ansatt);
QString HentNavnEtternavnFoerst(const Ansatt& ansatt);
QByteArray HentEtternavn(const Ansatt& ansatt);

// Periods. An insert that would overlap a period of the same kind is refused: the insert
// status becomes GruppeOverlapper and nothing changes.
void LeggTilGruppe(Ansatt& ansatt, int gruppeNr, int fraDag, int fraMnd, int fraAar, int tilDag, int tilMnd, int tilAar,
                   int turnusStart, int art, float sykeProsent);
// Adds the period and removes every period of its kind that it overlaps.
void ErstattGruppe(Ansatt& ansatt, int gruppeNr, int fraDag, int fraMnd, int fraAar, int tilDag, int tilMnd, int tilAar,
                   int turnusStart, int art, float sykeProsent);
// Inserts into the list of the period's kind; gives the overlapping neighbour when refused.
GruppePtr LeggInnGruppe(Ansatt& ansatt, const Gruppe& gruppe);
GruppePtr LeggInnHovedarbeidstid(Ansatt& ansatt, const Gruppe& gruppe);
GruppePtr LeggInnSykemelding(Ansatt& ansatt, const Gruppe& gruppe);
GruppePtr LeggInnTidsavgrenset(Ansatt& ansatt, const Gruppe& gruppe);
GruppePtr LeggInnDatert(Ansatt& ansatt, Gruppeliste& liste, const Gruppe& gruppe);

void FjernGruppe(Ansatt& ansatt, GruppePtr gruppe);
void SlettGruppe(Ansatt& ansatt, GruppePtr gruppe);
// Takes the period out of the employee's lists and hands it back; none when it is not there.
std::optional<Gruppe> TaUtGruppe(Ansatt& ansatt, GruppePtr gruppe);
std::optional<Gruppe> KobleFraListe(Gruppeliste& liste, GruppePtr gruppe);
// The list of the period's kind; nullptr for an unknown kind.
Gruppeliste* HentGruppeListe(Ansatt& ansatt, const Gruppe& gruppe);
void FrigiGrupper(Ansatt& ansatt);
void SettGruppeStatus(Ansatt& ansatt, std::uint8_t status);
std::uint8_t HentGruppeStatus(const Ansatt& ansatt);

// Rights.
bool HarTilgang(const Ansatt& ansatt, int bit);
// May an item of the timesheet guarded by the right be changed on the date (aar 0: no date).
bool HarEndringstilgang(const Ansatt& ansatt, bool adminModus, int bit, int dag, int mnd, int aar);
bool KanEndreArbeidstidgrupper(const Ansatt& ansatt);
bool KreverProsjektnummer(const Ansatt& ansatt);
// May the user manage the employee; false for no user.
bool ErLederFor(const Ansatt& ansatt, const Ansatt* bruker);
// May the user delete the employee, make him inactive, change his code or remove his working
// time: he must manage him, and only a system administrator may do so to a system administrator,
// so that a department administrator cannot take the system out of its administrators' hands.
bool KanForvalte(const Ansatt& ansatt, const Ansatt* bruker);
