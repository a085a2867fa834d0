#pragma once

// Program-wide mark that a file operation is under way. Retry waits and progress windows keep the event
// loop running, so a timer could otherwise start a second file operation inside the first; timer handlers
// that touch data files ask erOpptatt() and skip their turn while it is set.
class Opptattmerke {
public:
    static bool erOpptatt();

    // Sets the mark for its lifetime; guards nest.
    class Vakt {
    public:
        Vakt();
        ~Vakt();
        Vakt(const Vakt&) = delete;
        Vakt& operator=(const Vakt&) = delete;
    };

private:
    static int s_dybde;
};
