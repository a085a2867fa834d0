#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

#include "core/engine/Ansatt.h"

// Adding an employee to the register. Two administrators adding at the same moment must never give
// out the same employee number, so finding the number, growing the data files and writing the new
// record all happen under one lock file of the data directory that every program takes for this:
// "0-2.LCK" (the lock-file kind NyAnsattLaasType of number 0, held like the timesheet locks).

constexpr int NyAnsattLaasNr = 0;
constexpr int NyAnsattLaasType = 2;
// How long a second administrator waits for the first to finish before he is told to try again.
constexpr int NyAnsattVentForsoek = 50;
constexpr int NyAnsattVentMs = 100;

struct NyAnsattUtfall {
    AnsattPtr ansatt = nullptr; // the employee as he now stands in the register; nullptr when refused
    bool utvidet = false;       // no number was free: the data files grew by one record each
    QString feil;               // why he was not added
    bool avvist = false;        // the check on the register as read under the lock refused him
};

// The checks the caller made on his own copy of the register (a code or a name already in use),
// made again on the register as read under the lock: the refusal's text, or empty when he may be
// added. Another administrator may have added an employee with the same code meanwhile.
using NyAnsattKontroll = std::function<QString()>;

// Adds the employee under the lock: lesRegisteret re-reads the register from disk (the caller
// knows what else hangs on it), then the lowest free number is taken, or the next after the highest
// with every month file from the current month on, every year-total file from the current year on
// and the status file grown by one record. Before that, kontroll (when given) checks him against the
// register just read; a refusal writes nothing. His timesheets, year totals and status from now on are
// blanked, his mailbox emptied, and he is put first in the register and written as new. The lock
// is released on every way out. holder and arbeidsstasjon are what the lock file tells the others.
NyAnsattUtfall LeggTilNyAnsatt(std::unique_ptr<Ansatt> ansatt, const std::function<void()>& lesRegisteret,
                               const QByteArray& holder, const NyAnsattKontroll& kontroll = {});
