#pragma once

// Waits between retries keep the program's windows painted and its timers running, with the wait
// cursor over them; no click or key is taken meanwhile, and the busy mark tells the timers that touch
// data files to skip their turn. Every program with windows installs it once at start-up; without it
// a wait is a plain sleep.
void InstallerVindusventing();
