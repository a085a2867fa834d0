#pragma once

#include <functional>

#include "core/data/AnsattStatus.h"

class Ansatt;

// Changes the fields an operation owns in an employee's status record: the record is read again
// under its lock, changed and written back, so that what a stamping or the switchboard wrote
// meanwhile survives. The same change is made to the copy in memory. False when the file holds no
// record for him; a missing status file is fatal.
bool EndreStatus(Ansatt& ansatt, const std::function<void(AnsattStatus&)>& endring);
