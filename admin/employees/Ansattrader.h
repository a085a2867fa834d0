#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "core/engine/Ansatt.h"

// The rows of the employee list of the administration program: who is listed, the texts of the
// four columns ("Navn", "Avdeling", "Lønnsnr", "Tilgang") and the order of a sorted column.

struct Ansattrad {
    AnsattPtr ansatt = nullptr;
    QStringList tekster; // one per column
};

constexpr int AntallAnsattKolonner = 4;

// "INAKTIV", "SYSTEMANSVARLIG", "SYSTEMANSVARLIG AVDELING", "SENTRALBORD" or a blank.
QString TilgangTekst(const Ansatt& ansatt);
QStringList AnsattRadTekster(const Ansatt& ansatt);
// A row for every employee of the register whom the administrator may manage, in register order.
std::vector<Ansattrad> LagAnsattRader(const Ansatt* administrator);
// The sort key of a cell, the same for upper and lower case.
QString KolonneSorteringsnoekkel(const QString& tekst);
// Sorts by the column's sort key, ignoring case. In any column but the name an inactive employee
// (his name in brackets) stays last, whichever the direction.
void SorterAnsattRader(std::vector<Ansattrad>& rader, int kolonne, bool stigende);
