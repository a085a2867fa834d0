#pragma once

#include <QProcess>
#include <QString>

// Another program and the timesheet locks, run in a process of its own: the test binary started
// again with KORVANTA_LAASPROVE set to its task, fields separated by "|":
//   "hold|<folder>|<n>[,<n>...]|<name>|<workstation>": takes the timesheet locks of the numbers for
//   the holder, says "holdt" (or "avvist" when one is held already), keeps them until its input
//   closes (or it is killed);
//   "stemple|<folder>|<n>": takes the lock as a stamping does and says "holdt" or the refusal.
// The test's main runs Laasprove() first when ErLaasprove().

bool ErLaasprove();
int Laasprove();

// A process of the lock probe, with its task.
class AnnetProgram {
public:
    explicit AnnetProgram(const QString& oppdrag);
    ~AnnetProgram();
    AnnetProgram(const AnnetProgram&) = delete;
    AnnetProgram& operator=(const AnnetProgram&) = delete;

    // The next line it says (waits for it).
    QString linje();
    // SIGKILL: no chance to let anything go.
    void drep();
    // Closes its input: it lets go and ends.
    void avslutt();

private:
    QProcess m_prosess;
};
