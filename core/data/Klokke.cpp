/*
 * Hands out the clock in use through one replaceable pointer, and bases the default monotonic time
 * on a timer that starts once.
 */
#include "core/data/Klokke.h"

#include <QElapsedTimer>

namespace {

class SystemKlokke final : public Klokke {
public:
    QDateTime naa() const override { return QDateTime::currentDateTime(); }
};

const SystemKlokke g_systemKlokke;
const Klokke* g_aktivKlokke = &g_systemKlokke;

} // namespace

qint64 Klokke::monotoniskMs() const
{
    // Starts at the first call, so only differences between readings mean anything.
    static const QElapsedTimer start = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return start.elapsed();
}

const Klokke& Klokke::aktiv()
{
    return *g_aktivKlokke;
}

void Klokke::settAktiv(const Klokke* klokke)
{
    g_aktivKlokke = klokke ? klokke : &g_systemKlokke;
}
