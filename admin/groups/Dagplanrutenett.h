#pragma once

#include <QString>
#include <array>
#include <optional>

#include "core/engine/ArbeidsDag.h"

// The rows of one grid of the day-plan editor as typed: from, to and type of up to 99 blocks, in
// the grid's own order and with blank rows wherever the user left them. The editor paints and
// edits these rows; checking and turning them into a plan happens here.
class Dagplanrutenett {
public:
    static constexpr int AntallRader = 99;
    static constexpr int Kolonner = 3; // "Fra kl.", "Til kl.", "Type"
    using Rad = std::array<QString, Kolonner>;

    // paalagtOvertid: the grid of imposed-overtime blocks, whose types are only the three overtime
    // rates.
    explicit Dagplanrutenett(bool paalagtOvertid = false) : m_paalagt(paalagtOvertid) {}

    bool paalagtOvertid() const { return m_paalagt; }
    const QString& celle(int rad, int kolonne) const { return m_rader[rad][kolonne]; }
    void settCelle(int rad, int kolonne, const QString& tekst) { m_rader[rad][kolonne] = tekst; }
    const Rad& rad(int rad) const { return m_rader[rad]; }

    void tom();
    // One row per block of the chain from the first row on.
    void fyll(const TidsromKjede& kjede);
    // Rows from rad on move one down (the last row is lost); rad becomes blank.
    void settInnRad(int rad);
    // Rows below rad move one up; the last row becomes blank.
    void slettRad(int rad);

    // Empty when every row with a from time passes; else the message of the first failure and, in
    // feilRad, its row.
    QString valider(int* feilRad = nullptr) const;
    // Adds a block for every row with a from time. Call only after valider passed.
    void leggTilPlan(ArbeidsDag& plan) const;

    // The type captions the grid accepts, in the order of its menu.
    static QStringList typer(bool paalagtOvertid);
    // A clock time as the grid shows it: two-digit hours, "07.30", "24.00".
    static QString tidTekst(double tid);
    // A typed time read leniently (7, 730, 7:30, 7,5) in the grid's form; none when it is no time
    // of the day.
    static std::optional<QString> tolkTid(const QString& tekst);

    bool operator==(const Dagplanrutenett&) const = default;

private:
    bool m_paalagt = false;
    std::array<Rad, AntallRader> m_rader{};
};

// The program-wide day clipboard: both grids of the day copied last, kept for the whole run, so
// that a day can be pasted into another plan or group.
namespace Dagutklipp {
bool harInnhold();
void kopier(const Dagplanrutenett& ordinaer, const Dagplanrutenett& paalagt);
// False, with the grids unchanged, while nothing was copied.
bool limInn(Dagplanrutenett& ordinaer, Dagplanrutenett& paalagt);
// Marks the clipboard as empty, as at program start.
void tom();
} // namespace Dagutklipp
