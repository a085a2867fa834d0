#pragma once

#include <QRect>
#include <QString>
#include <functional>

#include "platform/print/Utskriftsjobb.h"

// One box of the printed timesheet: a frame with up to three lines of text. Positions are device
// pixels; margins and line spacing are layout units, converted when the box is drawn.
class Boks {
public:
    // Layout units to device pixels at the page's current height.
    using Enhet = std::function<int(double)>;

    // The frame's edges; right and bottom are where the next box begins.
    struct Ramme {
        int venstre = 0;
        int topp = 0;
        int hoeyre = 0;
        int bunn = 0;
        QRect rect() const { return QRect(venstre, topp, hoeyre - venstre, bunn - topp); }
    };

    // pennebredde: the pen of 0.01 units, in device pixels.
    explicit Boks(int pennebredde = 1);

    Ramme ramme;
    int Penn;
    Skrift Font;
    Boks* H_nabo = nullptr;
    Boks* U_nabo = nullptr;
    QString linje1;
    QString linje2;
    QString linje3;
    double toppmarg = 0.2;
    double venstremarg = 0.1;
    double linjeavstand = 0.47;

    // Stretches the frame to the neighbours, then draws it and its lines. A first line that
    // begins with "-" keeps its digits where a positive value's would be; the sign goes in front.
    void skriv(Utskriftsside& side, const Enhet& enhet);
    // The small dot that marks stampings left out: in the left or the right part of the box.
    void prikk(Utskriftsside& side, const Enhet& enhet, bool venstre) const;
};
