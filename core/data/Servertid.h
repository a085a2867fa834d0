#pragma once

#include <QString>

// The programs stamp by the file server's clock, not the workstation's: the offset between the
// two is measured from the time stamp the server gives a freshly created probe file.

// Server time = local time + this offset, in days; 0 until measured and after a failed probe.
extern double ServertidAvvik;

// Measures the offset with the probe file of this workstation and process in ServertidKatalog.
// False when the probe file cannot be created or opened; the offset is then 0.
bool HentServertid();
// The measurement on a given file, which is created (or emptied) for it.
bool BeregnServertidAvvik(const QString& filnavn);
// Creates or empties the file and closes it at once.
bool LagFil(const QString& filnavn);
// The probe file name of this process.
QString ServertidProbeNavn();
