/*
 * Gives Undervinduer one lambda per view window; each builds its dialog on the stack, loads it
 * from the handover, calls klar and then shows it modally, so the dialog lives only until the
 * lambda returns.
 */
#include "windows/timesheet/Visningsvinduer.h"

#include "windows/timesheet/TArbeidstid_denne_dagen.h"
#include "windows/timesheet/TPagesDlg.h"
#include "windows/timesheet/TVisProsjekterForm.h"
#include "windows/timesheet/TVisStatistikkForm.h"
#include "windows/timesheet/Undervinduer.h"

void InstallerVisningsvinduer()
{
    using V = Undervinduer::Vindu;
    using O = Undervinduer::Overlevering;
    Undervinduer::SettVindu(V::Arbeidstid, [](const O& o) {
        TArbeidstid_denne_dagen vindu(o.eier);
        const bool noeAaVise = vindu.init(o.ansatt, o.dag, o.mnd, o.aar);
        // Called before the test, so the caller is told even when init returns false and no window
        // appears.
        o.klar();
        if (noeAaVise)
            vindu.visModalt();
    });
    Undervinduer::SettVindu(V::Fravaersoversikt, [](const O& o) {
        TPagesDlg vindu(o.eier);
        vindu.Init(o.ansatt, o.aar);
        o.klar();
        vindu.visModalt();
    });
    Undervinduer::SettVindu(V::Prosjekttimer, [](const O& o) {
        TVisProsjekterForm vindu(o.eier);
        vindu.Init(o.ansatt, o.aar);
        // Must precede visModalt; after it, the call would wait until the window closes.
        o.klar();
        vindu.visModalt();
    });
    Undervinduer::SettVindu(V::Statistikk, [](const O& o) {
        TVisStatistikkForm vindu(o.eier);
        vindu.Init(o.ansatt, o.dag, o.mnd, o.aar);
        o.klar();
        vindu.visModalt();
    });
}
