/*
 * Sends beeps through one replaceable pointer that starts at a static desktop beeper, so there is
 * a target before anything is installed.
 */
#include "windows/common/Lydsignal.h"

#include "core/data/Brukergrensesnitt.h"

#include <QApplication>

namespace {

class SkrivebordsPip final : public Lydsignal {
public:
    void pip() override { QApplication::beep(); }
};

SkrivebordsPip g_skrivebord;
Lydsignal* g_aktivt = &g_skrivebord;

} // namespace

Lydsignal& Lydsignal::aktivt()
{
    return *g_aktivt;
}

void Lydsignal::settAktivt(Lydsignal* signal)
{
    // Not owned: a caller must install another signal, or nullptr, before destroying this one.
    g_aktivt = signal ? signal : &g_skrivebord;
}

void Pip()
{
    Lydsignal::aktivt().pip();
}

void PipOgMeld(const QString& melding)
{
    Pip();
    Brukergrensesnitt::aktivt().melding(melding);
}
