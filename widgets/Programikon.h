#pragma once

#include <QIcon>

// The picture of each program in its title bars, its task-bar button, its child windows and its
// about box: a white clock face on a rounded square, the square in the colour of the program, so
// that the programs look alike and are told apart at a glance. Drawn here from simple shapes, at
// the sizes window systems ask for.
class Programikon {
public:
    enum class Program { Klokke, Admin, Rapport, Sjekk };

    static QIcon Ikon(Program program);
    // The program's picture for every window it opens, as the window system and the about box show it:
    // the sizes up to 128 pixels.
    static void Installer(Program program);
    // The colour of the program's square.
    static QColor Farge(Program program);
};
