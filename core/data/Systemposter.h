#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

// The two one-record files that all programs share besides the employee data: the system
// parameters ("FASTDATA.DTA") and the change-control record ("SYSTEM.CTL").

// System parameters. Reserved bytes are kept as read so that a rewrite leaves them alone.
struct FastDataPost {
    static constexpr int Storrelse = 138;
    using Buffer = std::array<unsigned char, Storrelse>;

    QByteArray Reservert0 = QByteArray(41, '\0');
    QByteArray Firmanavn; // stored bytes, at most 32
    char EndretKode = ' ';
    char Reservekode = ' ';
    char BetaltFravaerKode = ' ';
    std::uint8_t Reservert77 = 0;
    char ReiseKode = ' ';
    char SykKode = ' ';
    char PaalagtOvertidKode = ' ';
    std::uint8_t Reservert81 = 0;
    char LunsjKode = ' ';
    std::uint16_t SperreDato = 0;
    std::uint8_t UtvidetLogging = 0;
    std::uint8_t MaksFeilKode = 0;
    QByteArray Reservert87 = QByteArray(3, '\0');
    std::uint8_t StdInngaaendeFeriesaldo = 0;
    QByteArray Reservert91 = QByteArray(2, '\0');
    QByteArray Kundenavn; // stored bytes, at most 32
    QByteArray Reservert126 = QByteArray(10, '\0');
    std::uint16_t DatabaseVersjon = 0;

    bool operator==(const FastDataPost&) const = default;
};
static_assert(sizeof(FastDataPost::Buffer) == 138);

void PakkFastData(const FastDataPost& post, FastDataPost::Buffer& buffer);
FastDataPost PakkUtFastData(const FastDataPost::Buffer& buffer);

// The change-control record: the last stamping notice and three change counters.
struct SystemKontroll {
    static constexpr int Storrelse = 18;
    using Buffer = std::array<unsigned char, Storrelse>;
    static constexpr std::uint16_t IngenBruker = 65535;

    std::uint8_t SisteDag = 0;
    std::uint8_t Beskjed = 0;
    std::uint16_t SisteMnd = 0;
    std::uint16_t SisteAar = 0;
    double SisteKlokkeslett = 0.0; // decimal hours including seconds
    std::uint16_t SisteBruker = IngenBruker;
    bool Inne = false;
    std::uint8_t AnsattfilEndret = 0;
    std::uint8_t FKoderfilEndret = 0;
    std::uint8_t GruppefilEndret = 0;

    bool operator==(const SystemKontroll&) const = default;
};
static_assert(sizeof(SystemKontroll::Buffer) == 18);

void PakkSystemKontroll(const SystemKontroll& post, SystemKontroll::Buffer& buffer);
SystemKontroll PakkUtSystemKontroll(const SystemKontroll::Buffer& buffer);

// The counter values this program wrote itself; a poller reloads when the file differs.
struct EgneEndringstellere {
    std::uint8_t AnsattfilEndret = 0;
    std::uint8_t FKoderfilEndret = 0;
    std::uint8_t GruppefilEndret = 0;
};

extern FastDataPost FastData;
extern SystemKontroll Systemkontroll;
extern EgneEndringstellere EgneTellere;
// The support address named in the data-version messages.
extern QString SupportEpost;

// Reads FASTDATA.DTA into FastData and sets the stamping-type letters from it; a missing or
// short file ends the program.
void LesFastData();
// Puts the letters back into FastData and writes it as the first record of that data file,
// creating the file when it is missing. False when the write fails.
bool SkrivFastDataTil(const QString& filnavn);
bool SkrivFastData();
// Returns only for a data version the programs accept; otherwise ends the program.
void SjekkDatabaseVersjon(int versjon);

void InitSystemKontroll(SystemKontroll& post);
// The registers every main program needs at start-up, before the employee register (whose loading
// reads SYSTEM.CTL's counters): a missing "STATUS3.DTA" ends the program with "Finner ikke filen
// STATUS3.DTA.", a missing "SYSTEM.CTL" is made anew, else read whole into the record. Either is
// written to the log.
void KlargjoerRegistreVedOppstart(SystemKontroll& post);
// Reads SYSTEM.CTL (a missing file ends the program; a read error leaves the record as it was).
// Without taAlle the record keeps its own SisteBruker, Inne and Beskjed.
bool LesSystemKontroll(SystemKontroll& post, bool taAlle);
bool SkrivSystemKontroll(const SystemKontroll& post);
// Records a stamping notice. Only the notice fields are written: the change counters are taken
// from the file as it is under the record lock, so none raised by another program is lost.
bool OppdaterSystemKontroll(SystemKontroll& post, int ansattnr, bool inne, bool hevBeskjed);
// Raises the chosen change counters of the file (255 wraps to 1) and nothing else.
bool MarkerFilEndret(bool ansatte, bool fravaerskoder, bool grupper);
int HentAnsattfilEndret();
int HentFKoderfilEndret();
