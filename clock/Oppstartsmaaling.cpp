/*
 * Catches the first show of the identification window through an application-wide event filter,
 * prints the monotonic clock and ends the process.
 */
#include "clock/Oppstartsmaaling.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <unistd.h>

#include "clock/TForm4.h"

namespace {

long long MonotonNs()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

} // namespace

void Oppstartsmaaling::installerVedBehov()
{
    if (qEnvironmentVariableIsEmpty("KORVANTA_OPPSTARTSMAALING") || !QCoreApplication::instance())
        return;
    static Oppstartsmaaling maaling;
    QCoreApplication::instance()->installEventFilter(&maaling);
}

bool Oppstartsmaaling::eventFilter(QObject* objekt, QEvent* hendelse)
{
    if (!m_vist && hendelse->type() == QEvent::Show && qobject_cast<TForm4*>(objekt)) {
        m_vist = true;
        // Taken once the show has been handled, when the window has had its first paint queued.
        QTimer::singleShot(0, [] {
            std::printf("%lld\n", MonotonNs());
            // _exit does not flush stdio buffers; without this the line would be lost when
            // standard output is a pipe.
            std::fflush(stdout);
            ::_exit(0);
        });
    }
    // False lets the event go on to its receiver.
    return false;
}
