#pragma once

#include <QString>

// Points the program-wide state at one folder as a workstation's data and program directory:
// settings kept per workstation inside it, no command line, no server-time probe (the test clock
// is the time), nothing remote or left over from an earlier test.
void BrukTestarbeidsstasjon(const QString& katalog, const QString& arbeidsstasjon);
