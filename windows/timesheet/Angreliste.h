#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "core/data/Tider.h"

// The undo list of the timesheet: the earlier text of single cells ("[ 3, 5]: 7.30K") and whole-day
// snapshots (columns 50 to 99 name the snapshot), newest last, within the month shown.
class Angreliste {
public:
    static constexpr int FoersteDag = 50;
    static constexpr int SisteDag = 99;

    struct Oppfoering {
        int kolonne = 0;
        int rad = 0;
        QString tekst;
        DagTider dag; // the snapshot, for a column of 50 or more
    };

    static QString Nokkel(int kolonne, int rad);

    // Adds a cell entry; a change of the cell that was pushed last replaces its entry (true then).
    bool LeggTil(int kolonne, int rad, const QString& tekst);
    // Takes a snapshot of the day; after the 50th snapshot the numbering starts again at 50 and the
    // whole list is cleared first (true then).
    bool LeggTilDag(int rad, const DagTider& dag, const QString& tekst);

    bool tom() const { return m_fifo.isEmpty(); }
    const QStringList& linjer() const { return m_fifo; }
    // The newest entry, read back from its text.
    Oppfoering Siste() const;
    void FjernSiste() { m_fifo.removeLast(); }
    void Toem() { m_fifo.clear(); }
    // Back to the state of an opened window.
    void Nullstill();

private:
    QStringList m_fifo;
    std::array<DagTider, SisteDag - FoersteDag + 1> m_dager{};
    int m_indeks = FoersteDag - 1;
};
