#pragma once

// Puts the windows the timesheet opens through its seams in place: the correction dialog of the
// corrections panel and the openers of the sub-windows (Undervinduer). Both programs call it once at
// start; a window not installed here leaves its menu item or button disabled.
void InstallerTimelistevinduer();
