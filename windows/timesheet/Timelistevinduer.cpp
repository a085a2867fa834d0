#include "windows/timesheet/Timelistevinduer.h"

#include "windows/timesheet/Korreksjonspanel.h"
#include "windows/timesheet/TFramtidigFerieOgFravaer.h"
#include "windows/timesheet/TManuellEndringForm.h"
#include "windows/timesheet/Undervinduer.h"

void InstallerTimelistevinduer()
{
    Korreksjonspanel::SettRedigering(&TManuellEndringForm::Rediger);
    // The rows of the printed timesheet ("Skriv ut...") and of the view windows are installed here
    // too once those windows exist; until then their items stay disabled.
    Undervinduer::SettVindu(Undervinduer::Vindu::FramtidigFravaer, [](const Undervinduer::Overlevering& o) {
        TFramtidigFerieOgFravaer vindu(o.eier);
        vindu.Init(o.ansatt, true, o.administrator);
        o.klar();
        vindu.VisModalt();
    });
}
