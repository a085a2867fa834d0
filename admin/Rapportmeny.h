#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class Ansatt;

// The report menu: one entry per "*.RUN" file of the program folder (line 1 the caption, line 2
// the command, in stored letters), and the start of the program an entry names.

struct RapportOppfoering {
    QByteArray Tekst;    // at most 40 stored bytes
    QByteArray Kommando; // at most 80 stored bytes
    bool lest = false;   // false when the file could not be read
};

// Fills the entry from the file of the program folder. A file that cannot be read gives the
// caption " Feil klarer ikke åpne " + its name and no command.
RapportOppfoering LesRapportfil(const QString& filnavn);
// Every "*.RUN" file of the program folder (matched without regard to case), sorted by name.
QList<RapportOppfoering> LesRapportfiler();

// Does the command start a report program of the family, which demands the start token?
bool ErKjentRapport(const QByteArray& kommando);

// What is started for an entry: the program file inside the program folder, its arguments and
// the environment variables to add. Empty program (and the refusal in feil) when the command does
// not name a program file of the program folder, or when a report of the family or the holiday
// overview could not be kept to a department administrator's department and section.
struct Rapportstart {
    QString program;
    QString navn; // the program as the command names it, for the messages
    QStringList argumenter;
    QList<QPair<QString, QString>> miljoe;
    QString feil;
};
Rapportstart LagRapportstart(const RapportOppfoering& oppfoering, const Ansatt& administrator);
// Starts the program without waiting for it and without a shell; false when it could not start.
bool StartRapportProgram(const Rapportstart& start);
