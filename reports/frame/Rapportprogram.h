#pragma once

#include <QString>
#include <functional>
#include <memory>

class TRapportramme;

// The program block of a report program: the application, its title and default font, the
// report's own message and progress windows, then the window's start-up and the message loop.
int KjoerRapportprogram(int argc, char* argv[], const QString& tittel,
                        const std::function<std::unique_ptr<TRapportramme>()>& lagVindu);
