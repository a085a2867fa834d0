#pragma once

#include <QStringList>

struct Gruppe;

// The cells of one period row in the employee's working-time and sick-leave lists. The group's
// caption is the one the group window shows; empty when the group is not listed there.
QStringList PeriodeTekster(const Gruppe& periode, const QString& gruppenavn);
