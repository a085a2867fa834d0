/*
 * Interrupts file writing at chosen places, through a write hook that either throws Drept or
 * sleeps. The hook is global and stays set until it fires in drepVed or a Vakt is destroyed.
 */
#include "tests/support/Skriveavbrudd.h"

#include <QFile>
#include <QThread>

#include <unistd.h>

#include "core/data/TypetFil.h"

namespace Skriveavbrudd {

namespace {
constexpr qint64 Side = 4096;

qint64 tilSidegrense(qint64 posisjon)
{
    // Always 1 to 4096 for positions from 0: 4095 gives 1, and 4096 gives a whole page.
    return (posisjon / Side + 1) * Side - posisjon;
}
} // namespace

QString stiFor(int fd)
{
    char sti[4096];
    // readlink adds no terminator, so the length comes from n.
    const ssize_t n = ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), sti, sizeof sti);
    return n > 0 ? QFile::decodeName(QByteArray(sti, n)) : QString();
}

void drepVed(const QString& filslutt, qint64 ved)
{
    SettSkriveinngrep({[filslutt, ved](int fd, qint64 posisjon, qint64) -> qint64 {
                           if (!stiFor(fd).endsWith(filslutt))
                               return 0;
                           return ved >= 0 ? ved : tilSidegrense(posisjon);
                       },
                       [] {
                           // Removed before throwing, so later writes go undisturbed.
                           SettSkriveinngrep({});
                           throw Drept{};
                       }});
}

void pauseMellomSider(int mikrosekunder)
{
    SettSkriveinngrep({[](int, qint64 posisjon, qint64) { return tilSidegrense(posisjon); },
                       [mikrosekunder] { QThread::usleep(static_cast<unsigned long>(mikrosekunder)); }});
}

Vakt::~Vakt()
{
    SettSkriveinngrep({});
}

} // namespace Skriveavbrudd
