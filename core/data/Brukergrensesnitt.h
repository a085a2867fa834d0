#pragma once

#include <QString>

// What the core must ask of a window goes through this seam: the programs install their own
// windows, tests install a recorder, and a program without windows writes to standard error.
class Brukergrensesnitt {
public:
    virtual ~Brukergrensesnitt() = default;

    // A plain message the user acknowledges.
    virtual void melding(const QString& tekst) = 0;
    // A yes/no question; true for yes.
    virtual bool spoersmaal(const QString& tekst) = 0;
    // The same with the box's own caption; where no caption can be shown the plain question is asked.
    virtual bool spoersmaalMedTittel(const QString& tekst, const QString& /*tittel*/) { return spoersmaal(tekst); }
    // Shows a fatal error captioned "Alvorlig feil"; the caller ends the program afterwards.
    virtual void alvorligFeil(const QString& tekst) = 0;

    // The one instance in use; never null (a console fallback until a program installs its own).
    static Brukergrensesnitt& aktivt();
    // Installs an implementation owned by the caller; nullptr restores the console fallback.
    static void settAktivt(Brukergrensesnitt* grensesnitt);
};
