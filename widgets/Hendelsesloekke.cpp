#include "widgets/Hendelsesloekke.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <thread>

#include "core/data/Opptattmerke.h"
#include "core/data/Sistevakt.h"
#include "core/data/Takt.h"

int Hendelsesloekke::s_dybde = 0;

namespace {

bool harHendelsesloekke()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// A wait or a turn for the user in progress, with the busy mark.
class Dybde {
public:
    explicit Dybde(int& dybde) : m_dybde(dybde) { ++m_dybde; }
    ~Dybde() { --m_dybde; }
    Dybde(const Dybde&) = delete;
    Dybde& operator=(const Dybde&) = delete;

private:
    int& m_dybde;
    const Opptattmerke::Vakt m_opptatt;
};

} // namespace

void Hendelsesloekke::planlegg(QObject* kontekst, std::function<void()> arbeid, int millisekunder)
{
    QTimer::singleShot(millisekunder, kontekst, [kontekst, arbeid = std::move(arbeid)]() mutable {
        if (Opptattmerke::erOpptatt() || iLoekke()) {
            planlegg(kontekst, std::move(arbeid), static_cast<int>(Takt::StandardMs));
            return;
        }
        UtfoerOperasjon(arbeid);
    });
}

void Hendelsesloekke::etterHandler(QObject* kontekst, std::function<void()> arbeid)
{
    planlegg(kontekst, std::move(arbeid), 0);
}

void Hendelsesloekke::svarBrukeren()
{
    if (!harHendelsesloekke() || iLoekke())
        return;
    const Dybde dybde(s_dybde);
    QEventLoop loekke;
    // Posted behind what is already waiting: the loop takes one round of events and ends.
    QMetaObject::invokeMethod(&loekke, &QEventLoop::quit, Qt::QueuedConnection);
    loekke.exec(QEventLoop::AllEvents);
}

void Hendelsesloekke::ventUtenInndata(int maksMs, const std::function<bool()>& ferdig)
{
    if (ferdig && ferdig())
        return;
    if (maksMs <= 0)
        return;
    if (!harHendelsesloekke()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(maksMs));
        return;
    }
    const Dybde dybde(s_dybde);
    QEventLoop loekke;
    QTimer::singleShot(maksMs, &loekke, &QEventLoop::quit);
    QTimer sjekk;
    if (ferdig) {
        // The condition is asked each time the events waiting have been handled, so the wait ends
        // with the event that fulfilled it (a window the window system has shown and the program
        // has painted), not on a later tick; the timer asks it while events keep coming.
        const auto spoer = [&] {
            if (ferdig())
                loekke.quit();
        };
        if (QAbstractEventDispatcher* ekspeditoer = QAbstractEventDispatcher::instance())
            QObject::connect(ekspeditoer, &QAbstractEventDispatcher::aboutToBlock, &loekke, spoer);
        QObject::connect(&sjekk, &QTimer::timeout, &loekke, spoer);
        sjekk.start(5);
    }
    loekke.exec(QEventLoop::ExcludeUserInputEvents);
}
