#pragma once

#include <QPointer>

#include "core/data/Fremdrift.h"
#include "widgets/Fremdriftsmaler.h"
#include "windows/common/TForm11.h"

// Progress of long file work shown in the "please wait" window, with the hourglass cursor for
// as long as the work lasts. The programs install one at start-up.
class Fremdriftsvindu final : public Fremdrift {
public:
    ~Fremdriftsvindu() override;

    // Shows the window with the text (the month's name) under its caption.
    void start(const QString& tekst, int maks) override;
    // Moves the bar, painted on the beat; input waits until the work is done.
    void steg(int posisjon) override;
    void slutt() override;

    // The window while work is in progress, else null.
    TForm11* vindu() const { return m_vindu; }

private:
    QPointer<TForm11> m_vindu;
    Fremdriftsmaler m_maler;
};
