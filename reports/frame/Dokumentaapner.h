#pragma once

#include <QString>

// Opens a finished report with the desktop's program for its kind, and says whether the desktop
// has a program for workbooks at all. Tests install one that records instead.
class Dokumentaapner {
public:
    virtual ~Dokumentaapner() = default;
    virtual bool harProgramForArbeidsbok() = 0;
    // False when the desktop has no program that shows files of its kind.
    virtual bool aapne(const QString& filnavn) = 0;

    static Dokumentaapner& aktiv();
    // Installs one owned by the caller; nullptr restores the desktop's own.
    static void settAktiv(Dokumentaapner* aapner);
};
