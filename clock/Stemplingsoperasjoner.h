#pragma once

// The stamping operations behind the buttons and menu items of the clock's main window. The
// window runs the common checks (card buffer, server reach) and then hands over here; until the
// operations are built each of them does nothing. Tests install a recorder.
class Stemplingsoperasjoner {
public:
    virtual ~Stemplingsoperasjoner() = default;

    virtual void stempleInn(bool /*hjemmekontor*/) {}
    // Plain stamp-out and its variants from the button's popup menu.
    enum class Utvariant { Vanlig, MedMelding, Fleksitid, IkkeTattLunsj, StartReisetid };
    virtual void stempleUt(Utvariant /*variant*/) {}
    virtual void betaltFravaer() {}
    virtual void utTilLunsj() {}
    virtual void syk() {}
    virtual void startPaalagtOvertid() {}
    virtual void stempleUtMedPaalagtOvertid() {}
    // The imposed-overtime button: the choice between starting it and stamping out with it.
    virtual void paalagtOvertidKnapp() {}
    virtual void visTimeliste() {}
    virtual void skrivUtTimeliste() {}

    // The operations in use; the do-nothing set until something else is installed.
    static Stemplingsoperasjoner& aktive();
    // Installs operations owned by the caller; nullptr restores the do-nothing set.
    static void settAktive(Stemplingsoperasjoner* operasjoner);
};
