#pragma once

#include <QString>

// A data file found damaged where the program can go on without the damaged part (a file far
// larger than its layout allows, more records than the register can hold): the user is told once
// per run and file, not at every read of it, and the log keeps it.
void MeldFilskade(const QString& filnavn, const QString& tekst);
