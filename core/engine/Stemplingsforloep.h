#pragma once

#include <QString>
#include <any>
#include <functional>

class Ansatt;

// How a stamping holds the employee's timesheet lock: from its first read to its last write, and
// never while a window waits for somebody.
//
// A stamping is a step that reads his month and status afresh under the lock and collects every
// write in one journal (Skrivejournal), written when the step returns. Whatever the step would show
// stops it there, and the window is shown once the lock is let go:
//  - a refusal or a warning after which the stamping ends (avslutt): what the stamping did before
//    it is written first, as if it had stopped there (a month it had finished, yesterday closed at
//    midnight), and the stamping is over;
//  - a question the stamping needs answered before it writes (spoer: the end of a paid absence, an
//    absence code, the message to the switchboard, the mailbox): nothing of the attempt is written;
//    the question is asked and the step runs again under the lock from a fresh read, where it finds
//    the answer. What another program changed meanwhile is thereby checked again, and a question
//    the changed timesheet asks anew is asked. A cancel runs the step once more to stop where the
//    cancel stops it, keeping what came before, as a refusal does.
// So another clock, his timesheet window or an approval is never refused for as long as a message
// stands on this clock. The lock itself is waited for a moment before the stamping is refused: an
// approval or another clock's stamping holds it for milliseconds.
//
// Windows that only confirm (the info window) and the notice in "SYSTEM.CTL" come after the write
// (etterSkriving), so that a step that stops and runs again never shows anything twice.
class Stemplingsforloep {
public:
    // Runs steg as described and gives its result; false when the lock was refused (the holder is
    // named), a refusal ended the stamping or a question was cancelled. A stamping that runs inside
    // another one is part of it: one lock, one journal, one write.
    static bool kjoer(const Ansatt& ansatt, const std::function<bool()>& steg);

    // Whether a step is running.
    static bool aktiv();

    // The answer to a question of the stamping. Inside a step the question named noekkel is asked
    // with the lock let go, once per stamping; outside a step it is asked at once. An answer that
    // avbrutt holds true for ends the stamping there.
    template <typename T>
    static T spoer(const QString& noekkel, const std::function<T()>& spoersmaal,
                   const std::function<bool(const T&)>& avbrutt = {});

    // A window after which the stamping ends. Inside a step it is shown once the lock is let go, and
    // the step stops here; outside a step it is shown at once and the caller stops.
    static void avslutt(const std::function<void()>& melding);

    // What comes after the stamping's writes (the info window, the notice to the other programs, a
    // log line): inside a step once the step's journal is written, else at once.
    static void etterSkriving(const std::function<void()>& handling);

    // How long the lock of another program is waited for.
    static constexpr int Laasforsok = 5;
    static constexpr int LaaspauseMs = 250;

private:
    static const std::any* svar(const QString& noekkel);
    [[noreturn]] static void ventPaaSvar(const QString& noekkel, std::function<std::any()> spoersmaal,
                                         std::function<bool(const std::any&)> avbrutt);
};

template <typename T>
T Stemplingsforloep::spoer(const QString& noekkel, const std::function<T()>& spoersmaal,
                           const std::function<bool(const T&)>& avbrutt)
{
    if (!aktiv())
        return spoersmaal();
    if (const std::any* gitt = svar(noekkel))
        return std::any_cast<T>(*gitt);
    ventPaaSvar(
        noekkel, [spoersmaal] { return std::any(spoersmaal()); },
        [avbrutt](const std::any& a) { return avbrutt && avbrutt(std::any_cast<const T&>(a)); });
}
