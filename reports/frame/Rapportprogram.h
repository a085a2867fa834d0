#pragma once

#include <QString>
#include <functional>
#include <memory>

class TRapportramme;

// The program block of a report program: the application, its title and default font, the
// report's own message and progress windows, then the window's start-up and the message loop.
int KjoerRapportprogram(int argc, char* argv[], const QString& tittel,
                        const std::function<std::unique_ptr<TRapportramme>()>& lagVindu);

// The window's start-up under the running application, then the message loop; 1 when the window
// refused to start (a wrong start token), else the loop's code.
int KjoerRapportvindu(TRapportramme& vindu, const QString& tittel);
