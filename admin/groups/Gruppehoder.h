#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The header files "ARBTID<n>.HDR" of the data directory, which say which working-time groups
// exist, and the row texts of the group list.

class List;

struct Gruppehodefunn {
    QList<int> grupper; // group numbers in file-name order, up to the first bad name
    QString feil;       // the message of the first bad name; empty when every name was good
};

// The group number of a header file name, or -1 with the message of a name that no group can have:
// the number must be decimal digits only and 1..255.
int TolkGruppeHodeNavn(const QString& filnavn, QString& feil);
// Searches the data directory; the names are matched without regard to case and taken in name
// order so that every workstation loads the same groups before a bad name.
Gruppehodefunn FinnGruppeHoder();

constexpr int AntallGruppeKolonner = 5;
// "Arbeidstidgruppe", "Stillingstype", "Overtid I", "Overtid II", "Overtid III".
QStringList GruppeRadTekster(const List& liste);
