#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// The wage-type register that the payroll-transfer program keeps in "Payxfer.dta": which hour total
// goes to which wage type of the payroll system, with its accounting fields, validity and groups.
// The administration program reads it to keep a group that a wage type names from being deleted.

// One record of the file, 3304 bytes. Counted strings keep their stored bytes.
struct TR {
    static constexpr int Storrelse = 3304;
    static constexpr int MaksGrupper = 1001;
    using Buffer = std::array<unsigned char, Storrelse>;

    std::uint8_t Total = 0;
    QByteArray Art;
    QByteArray Kostnadssted;
    QByteArray ProsjektNr;
    QByteArray RegnskapAvd;
    QByteArray Filler;
    double Fra = 0.0; // days since 30 December 1899; 0 = no date
    double Til = 0.0;
    std::uint8_t BrukPaaTimelisten = 0;
    std::int32_t AntallGrupper = 0; // 0: the wage type applies to every group
    std::array<std::uint16_t, MaksGrupper> AGrupper{};

    // The number of group numbers that count: AntallGrupper held to what the array can hold, so a
    // foreign file's count never reads past it.
    int brukteGrupper() const;

    bool operator==(const TR&) const = default;
};
static_assert(sizeof(TR::Buffer) == 3304);
static_assert(1 + 5 * 256 + 8 + 8 + 1 + 4 + 2 * TR::MaksGrupper == TR::Storrelse);

void PakkTR(const TR& post, TR::Buffer& buffer);
TR PakkUtTR(const TR::Buffer& buffer);

// The row a wage type gives in a list: the caption and the six columns.
struct TotLArtRad {
    QString tekst;
    QStringList kolonner; // Art, Fra, Til, Kostnadssted, ProsjektNr, RegnskapAvd
};

class TTotLArt {
public:
    TTotLArt() = default;
    explicit TTotLArt(const TR& r) : R(r) {}

    bool AgruppeFinnes(std::uint16_t a) const;
    static QString FinnTotalTekst(std::uint8_t t);
    TotLArtRad FyllListItem() const;

    TR R;
};

class TLArter {
public:
    // The file's name as the payroll-transfer program makes it.
    static QString Filnavn();
    // The file of the data directory, found whatever the case of its name; the name it is created
    // under when there is none.
    static QString FinnFil();

    // Loads the register afresh; a missing file is created empty. A file that cannot be opened or
    // read ends the current operation with an error.
    void LesInnTotLarter();
    // Rewrites the file with every entry in list order, through a temporary file. False on failure.
    bool SkrivTotLarter() const;
    bool DenneArbeidtidgruppenEriBrukAvKVIntegrasjon(int arbGrNr);
    QString FinnProsjektFordelingLoennsArt() const;
    // The validity dates play no part: a wage type tied to the group wins over one for all groups.
    TR Finn_KorvantaTotal_Loenn_Regnskapsinfo(std::uint16_t valgtMaaned, std::uint16_t valgtAar, std::uint16_t agruppe,
                                              int korvantaTotal) const;

    // The entries' Art texts and the entries, in file order.
    QStringList navn() const;
    std::vector<std::unique_ptr<TTotLArt>> TotLarter;
};

// The program-wide register; empty until a load.
TLArter& LArter();
