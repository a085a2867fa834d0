#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "core/data/Timelistegodkjenning.h"
#include "core/engine/Ansatt.h"

// The months that can be approved: the current month and, going back, every month whose file
// exists, stopping at the first missing one. Entry i is i months before the current month.
struct Godkjenningsmaaned {
    int mnd = 0;
    int aar = 0;
    QString tekst; // month name + " " + year
};
std::vector<Godkjenningsmaaned> HentGodkjenningsmaaneder();

// Approves or lifts the month for every employee of the list who had started by then, changing
// only his status word. The number of employees changed; none when the month file cannot be opened.
std::optional<int> GodkjennMaaned(const std::vector<AnsattPtr>& ansatte, int mnd, int aar,
                                  Godkjenningsoperasjon operasjon);

// The text the main window's status bar shows after a month.
QString Godkjenningsstatustekst(const QString& maanedstekst, int antall, Godkjenningsoperasjon operasjon);
