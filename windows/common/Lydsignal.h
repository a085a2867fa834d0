#pragma once

class QString;

// The short warning beep of refusals and failed checks. A seam so that tests stay silent and
// can count the beeps; the programs use the desktop's default beep.
class Lydsignal {
public:
    virtual ~Lydsignal() = default;
    virtual void pip() = 0;

    // The one in use; the desktop beep until something else is installed.
    static Lydsignal& aktivt();
    // Installs a signal owned by the caller; nullptr restores the desktop beep.
    static void settAktivt(Lydsignal* signal);
};

// Beeps through the signal in use.
void Pip();

// A refused entry: the beep, then the message through the user-interface seam.
void PipOgMeld(const QString& melding);
