#pragma once

#include <QString>
#include <QStringList>

// Starting files and programs, the program's own fonts, and the development-environment query.

// Opens a document with the desktop's program for it, or starts a program with its arguments as a
// list (never through a shell). True when it started.
bool StartFil(const QString& filnavn, const QStringList& argumenter = {});

// Makes the font "<navn>.TTF" of the source folder available to this program (nothing is installed
// into the system; the target folder and the hidden flag of other systems are not used). False when
// the font could not be loaded.
bool InstallerSkrifttype(const QString& kildemappe, const QString& maalmappe, const QString& navn, bool skjult);

// Always false: the developer conveniences it would open are not part of the programs.
bool ErUtviklingsmiljoeAapent();
