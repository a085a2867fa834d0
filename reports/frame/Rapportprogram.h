#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "widgets/Programikon.h"

class QWidget;
class TRapportramme;

// The program block every report and check program shares: the application with its last guard,
// its title, picture, Norwegian texts and default font and the report's own message and progress
// windows, around kjoer, which makes the window and runs the message loop; kjoer's code is the
// program's.
int KjoerMedRapportoppsett(int argc, char* argv[], const QString& tittel, const std::function<int()>& kjoer,
                           Programikon::Program ikon = Programikon::Program::Rapport);

// The window centred on the screen and shown, then the message loop.
int VisSentrertOgKjoer(QWidget& vindu);

// The program block of a report program: the shared set-up, then the window's start-up and the
// message loop.
int KjoerRapportprogram(int argc, char* argv[], const QString& tittel,
                        const std::function<std::unique_ptr<TRapportramme>()>& lagVindu);

// The window's start-up under the running application, then the message loop; 1 when the window
// refused to start (a wrong start token), else the loop's code.
int KjoerRapportvindu(TRapportramme& vindu, const QString& tittel);
