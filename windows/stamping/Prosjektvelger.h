#pragma once

#include <QString>

#include "core/data/TProsjekt.h"

class QComboBox;

// The project pickers of the time clock and the timesheet: an editable combo box over a
// two-column model (number, name). A picker without such a model gets one.

// Refills the picker with the register's active projects; with a search text only those whose
// number or name contains it, whatever the case. No row is chosen afterwards and the typed text
// stays as it was.
void CBColumnLesinnAlle(QComboBox* velger, const QString& sokestreng, const TProsjekt& prosjekter = Prosjekter);
// Chooses the row whose number is the given one, or no row when the picker has none.
void SetCBText(QComboBox* velger, qint64 nummer);
