#pragma once

// Waits between retries show the wait cursor over the program's windows, which stay painted while
// no click or key is taken. A program with windows installs it once at start-up.
void InstallerVindusventing();
