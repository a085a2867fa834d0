#pragma once

#include <QString>

#include "core/data/Tider.h"
#include "core/engine/Ansatt.h"

// Whether a day of a timesheet edited by hand may be kept: clock times in order, every
// stamping-type letter on the right kind of stamping, an absence code that fits the day, open
// periods closed on a past day, imposed overtime and duty starts where they are allowed, and a
// project on every arrival when the employee must give one. Changes nothing: the caller shows the
// message of a refusal and decides whether to restore the old values.
struct Dagsjekk {
    bool godkjent = false;
    QString melding; // the refusal; only meaningful when not godkjent
};

// krediterteTimer: hours the day already has from elsewhere (the previous day's night shift),
// which count towards the hours imposed overtime requires first. bruker: who edits the day; a
// manager of the employee may let imposed overtime stand where the group allows it.
Dagsjekk SjekkDagsStemplinger(const Ansatt& ansatt, const DagTider& dag, int d, int m, int a, double krediterteTimer,
                              const Ansatt* bruker);
