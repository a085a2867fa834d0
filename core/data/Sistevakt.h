#pragma once

#include <QCoreApplication>
#include <QString>

// Errors that end one operation, caught where the operation starts, and the last guard of a
// program: no exception ever reaches Qt's event loop. Every program (the clock, the administration
// program, the report and check programs) builds its application object as
//     Sistevakt<QApplication> app(argc, argv);
// and wraps each button, menu item, key, timer and dialog in UtfoerOperasjon.

// Shows the system's message for the exception being handled (call it in a catch block) and logs
// it under the program's current user. A TimelisteFeil shows its own text.
void MeldAvbruttOperasjon();
// The system's text for the exception being handled (call it in a catch block), as
// MeldAvbruttOperasjon shows it.
QString AvbruttOperasjonTekst();
// True once the program has begun to end (a fatal error): what unwinds then is the program's end,
// not an operation's error, and passes every boundary.
bool ProgrammetAvsluttes();

// Runs one operation; an error ends only that operation. False when it was ended by an error.
template <class Operasjon> bool UtfoerOperasjon(Operasjon&& operasjon)
{
    try {
        operasjon();
        return true;
    } catch (...) {
        if (ProgrammetAvsluttes())
            throw;
        MeldAvbruttOperasjon();
        return false;
    }
}

template <class Applikasjon> class Sistevakt : public Applikasjon {
public:
    using Applikasjon::Applikasjon;

    bool notify(QObject* mottaker, QEvent* hendelse) override
    {
        try {
            return Applikasjon::notify(mottaker, hendelse);
        } catch (...) {
            // While the program ends nothing more is shown.
            if (!ProgrammetAvsluttes())
                MeldAvbruttOperasjon();
            return false;
        }
    }
};
