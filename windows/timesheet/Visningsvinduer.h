#pragma once

// Lets the timesheet open its view windows: the working time of a day, the whole-day absence
// overview, the hours per project and the statistics. Both programs call it at start.
void InstallerVisningsvinduer();
