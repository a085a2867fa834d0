#pragma once

#include <QString>
#include <QtGlobal>

// Programs killed or held up between the pages of a write, made through the writer's seam
// (SettSkriveinngrep): the first part of the write reaches the file, the rest does not, exactly as
// Linux leaves a positioned write when a fatal signal arrives between two pages.
namespace Skriveavbrudd {

// What a test "kill" throws: unwinding the stack releases the locks and handles as a dying program
// would lose them, and nothing after the cut is written.
struct Drept {};

// The path of an open descriptor.
QString stiFor(int fd);

// The next write to a file whose name ends with filslutt stops after `ved` bytes (negative: at
// the next page boundary of the file) and the program is "killed". Only that one write is cut.
void drepVed(const QString& filslutt, qint64 ved = -1);

// Every write that crosses a page boundary stops there for the given time before it goes on, so a
// real kill from outside lands between the pages far more often.
void pauseMellomSider(int mikrosekunder);

// Removes the seam on leaving the scope.
class Vakt {
public:
    Vakt() = default;
    ~Vakt();
    Vakt(const Vakt&) = delete;
    Vakt& operator=(const Vakt&) = delete;
};

} // namespace Skriveavbrudd
