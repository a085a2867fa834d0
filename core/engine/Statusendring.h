#pragma once

#include <functional>

#include "core/data/AnsattStatus.h"

class Ansatt;

// Changes the fields an operation owns in an employee's status record: the record is read again
// under its lock, changed and written back, so that what a stamping or the switchboard wrote
// meanwhile survives. Under his timesheet lock the write goes through his journal (the one
// collecting, if any: the change is then made when that one is finished, so it must hold its own
// copies of what it sets). The same change is made to the copy in memory. False when the file holds
// no record for him; a missing status file is fatal.
bool EndreStatus(Ansatt& ansatt, const std::function<void(AnsattStatus&)>& endring);
