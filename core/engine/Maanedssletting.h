#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "core/data/AnsattStatus.h"

class Ansatt;

// Deleting old months: which months may go, which files they take with them, who still holds them,
// and the deletion itself. Today, the file test and the status reader are handed in, so the rules
// run without a data directory or a clock.

struct SletteMaaned {
    int mnd = 0;
    int aar = 0;
    bool operator==(const SletteMaaned&) const = default;
};

// True when the file exists.
using Filtest = std::function<bool(const QString& sti)>;
// Reads an employee's status record; false when it cannot be read.
using Statusleser = std::function<bool(int ansattnr, AnsattStatus& status)>;
// True when another program holds the employee's timesheet lock.
using Laastest = std::function<bool(int ansattnr)>;

// The month's caption in the list: the month name and the year.
QString SletteMaanedTekst(const SletteMaaned& maaned);

// The current month and every earlier one back to the first month without a month file, newest
// first. Empty when the current month has none.
std::vector<SletteMaaned> SletteMaanedsliste(const SletteMaaned& iDag, const Filtest& finnes);

struct Sletteplan {
    // The chosen month and every older one down to the first month without a month file, newest first.
    std::vector<SletteMaaned> maaneder;
    // The files to delete in the order they go: oldest month first, and per month the correction
    // file, the year-total file (December) and last the month file, so that a run stopped half way
    // leaves the newer months whole and no month without its month file behind an older one.
    QStringList filer;
    // The year-total files among them.
    QStringList aarstotalfiler;
};

// The plan for the chosen month; only files that exist now are in it.
Sletteplan LagSletteplan(const SletteMaaned& valgt, const Filtest& finnes);

// The question before deleting.
QString SletteSpoersmaal(const SletteMaaned& valgt);

// The employees who keep the chosen month from going: started in or before it, and either their
// last stamping day lies in or before it (they have not closed it yet) or their timesheet is open in
// another program. In the order given.
std::vector<Ansatt*> BlokkerendeAnsatte(const std::vector<Ansatt*>& ansatte, const SletteMaaned& valgt,
                                        const Statusleser& lesStatus, const Laastest& erLaast);

struct Sletteresultat {
    QStringList slettet;
    QString feilfil; // the file that could not be deleted; the run stopped there
    bool ok() const { return feilfil.isEmpty(); }
};

// Deletes the plan's files in its order. A file already gone is passed over. A file that another
// program holds open, or that cannot be removed, is left and ends the run.
Sletteresultat UtfoerSletteplan(const Sletteplan& plan);

// The message of a run that stopped at a file.
QString SlettefeilTekst(const QString& filnavn);
