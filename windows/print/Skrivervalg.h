#pragma once

#include <functional>

#include "platform/print/Skriverutskrift.h"

class QPrinter;
class QWidget;

// The program's printer, chosen in the print dialog and kept for the program's run, and the two
// messages of a print that did not come out. Tests answer the print dialog with a script.
class Skrivervalg {
public:
    static QPrinter& Programskriver();
    // The print dialog on the printer; true when it was confirmed.
    static bool Velg(QPrinter& skriver, QWidget* forelder);
    using Svar = std::function<bool(QPrinter&)>;
    static void settNesteSvar(Svar svar);
    // The message of an outcome that is not Skrevet; false then.
    static bool Meld(Skriverutskrift::Utfall utfall);
    // Prints the jobs and reports a failure.
    static bool Skriv(QPrinter& skriver, const QList<Utskriftsjobb>& jobber);
};
