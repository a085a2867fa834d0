#pragma once

#include <QObject>
#include <functional>

// The one place the programs run the event loop inside their own work, and the one way they start
// long work after the handler that asked for it.
//
// Nothing calls QCoreApplication::processEvents inside a handler: it runs the deferred deletions Qt
// has queued, so a pop-up menu or a dialog whose handler is still on the stack can be freed under
// that handler. A nested event loop (QEventLoop::exec, the way a modal dialog runs) leaves those
// deletions to the loop that queued them; every wait and every turn for the user below runs one.
class Hendelsesloekke {
public:
    // Runs arbeid once the handler in progress has returned to the event loop, as an operation of
    // its own (an error ends only it). While a file operation holds the busy mark, or a wait or a
    // turn for the user runs, it waits its turn: long work never starts inside other work. Nothing
    // runs when kontekst is gone by then.
    static void etterHandler(QObject* kontekst, std::function<void()> arbeid);

    // Lets the user's clicks and keys and the window system's events through once, with the busy
    // mark set, so that a cancel button pressed or a window closed during long work is seen and
    // timers that touch data files skip their turn. The work that calls it keeps its own controls
    // from starting it again. Inside a wait or another turn it does nothing.
    static void svarBrukeren();

    // Keeps the windows painted and the timers running, taking no click or key, until ferdig()
    // holds or maksMs have passed, with the busy mark set. Without an event loop in this thread it
    // sleeps instead (ferdig is then asked once, before).
    static void ventUtenInndata(int maksMs, const std::function<bool()>& ferdig = {});

    // True while a wait or a turn for the user runs.
    static bool iLoekke() { return s_dybde > 0; }

private:
    static void planlegg(QObject* kontekst, std::function<void()> arbeid, int millisekunder);
    static int s_dybde;
};
