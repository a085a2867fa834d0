#pragma once

#include <QString>

// A long file operation reports its progress through this seam; the programs show a progress
// window, tests and tools record or ignore it.
class Fremdrift {
public:
    virtual ~Fremdrift() = default;
    virtual void start(const QString& tekst, int maks) = 0;
    virtual void steg(int posisjon) = 0;
    virtual void slutt() = 0;

    // The one in use; a silent one until a program installs its own.
    static Fremdrift& aktiv();
    static void settAktiv(Fremdrift* fremdrift);
};
