#include "core/data/Logg.h"

// Placeholder until the log file writer is in place: entries are dropped.
void SkrivLogg(const QByteArray&, const QByteArray&) {}

QString HentLoggTidspunkt()
{
    return {};
}
