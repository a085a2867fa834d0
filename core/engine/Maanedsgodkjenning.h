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

struct Godkjenningsutfall {
    int antall = 0;    // employees changed
    QStringList iBruk; // the names of those whose timesheet another program kept
};

// Approves or lifts the month for every employee of the list who had started by then, changing
// only his status word, under his timesheet lock (holder: the administrator's stored name, shown to
// a program refused meanwhile). A stamping that holds the lock is waited out for a while; an
// employee whose lock stays taken is left as he is and named. Nothing when the month file cannot
// be opened.
std::optional<Godkjenningsutfall> GodkjennMaaned(const std::vector<AnsattPtr>& ansatte, int mnd, int aar,
                                                 Godkjenningsoperasjon operasjon, const QByteArray& holder);

// The text the main window's status bar shows after a month.
QString Godkjenningsstatustekst(const QString& maanedstekst, int antall, Godkjenningsoperasjon operasjon);
// The same, followed by the count and names of the employees whose timesheet was in use.
QString Godkjenningsstatustekst(const QString& maanedstekst, const Godkjenningsutfall& utfall,
                                Godkjenningsoperasjon operasjon);
