/*
 * Holds the calendar in use, falling back to a permanent unconnected one.
 */
#include "platform/Kalender.h"

namespace {

Kalender g_ingen;
Kalender* g_aktiv = &g_ingen;

} // namespace

Kalender& Kalender::aktiv()
{
    return *g_aktiv;
}

void Kalender::settAktiv(Kalender* kalender)
{
    g_aktiv = kalender ? kalender : &g_ingen;
}
