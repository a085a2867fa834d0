/*
 * Connects the timesheet to its correction dialog, printing, the view windows and the window for
 * future absence.
 */
#include "windows/timesheet/Timelistevinduer.h"

#include "windows/print/TUtskrift.h"
#include "windows/timesheet/Korreksjonspanel.h"
#include "windows/timesheet/TFramtidigFerieOgFravaer.h"
#include "windows/timesheet/TManuellEndringForm.h"
#include "windows/timesheet/Undervinduer.h"
#include "windows/timesheet/Visningsvinduer.h"

void InstallerTimelistevinduer()
{
    Korreksjonspanel::SettRedigering(&TManuellEndringForm::Rediger);
    TUtskrift::Installer();
    InstallerVisningsvinduer();
    Undervinduer::SettVindu(Undervinduer::Vindu::FramtidigFravaer, [](const Undervinduer::Overlevering& o) {
        TFramtidigFerieOgFravaer vindu(o.eier);
        vindu.Init(o.ansatt, true, o.administrator);
        // Must come after Init and before VisModalt, since the modal call holds on until the
        // window is closed.
        o.klar();
        vindu.VisModalt();
    });
}
