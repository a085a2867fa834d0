#include "windows/timesheet/Timelistevinduer.h"

#include "windows/timesheet/Korreksjonspanel.h"
#include "windows/timesheet/TManuellEndringForm.h"
#include "windows/timesheet/Undervinduer.h"

void InstallerTimelistevinduer()
{
    Korreksjonspanel::SettRedigering(&TManuellEndringForm::Rediger);
}
