#pragma once

#include "core/engine/Ansatt.h"

// What the identification window asks of the main window that waits behind it. Through this the
// identification window knows nothing of the main window, which owns and shows it.
class Identifiseringsmottaker {
public:
    virtual ~Identifiseringsmottaker() = default;

    // The employee file changed while nobody was logged in.
    virtual void LesAnsattregisterPaaNytt() = 0;
    // Too many wrong codes end the program: no timer may fire while it goes.
    virtual void StoppTimere() = 0;
    // Logs the identified employee in and shows the main window, with the project field next in
    // focus when he typed his code.
    virtual void Identifisert(AnsattPtr ansatt, bool prosjektfokus) = 0;
    // The user ended the program from the identification window.
    virtual void AvsluttFraIdentifisering() = 0;
};
