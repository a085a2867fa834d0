#pragma once

#include <QString>
#include <array>

#include "core/engine/Beregningsregler.h"

class QGroupBox;
class QLineEdit;
class QWidget;

// The early and late shift tables of an on-call page: rows "Hverdager" and "Fridager", columns
// "Fra klokken", "Til klokken", "Min timer", "Max timer". Edit1..Edit8 are the early shift
// (working day, then free day), Edit9..Edit16 the late shift.
struct Vakttabell {
    std::array<QLineEdit*, 16> edit{};
    QGroupBox* tidligvakt = nullptr;
    QGroupBox* senvakt = nullptr;

    void bygg(QWidget* eier);
    // The times of the working day (0) and the free day (1).
    void vis(const std::array<VaktTider, 2>& tider);
    // From and to leniently, minimum and maximum strictly; the first entry that cannot be read
    // is thrown as Ugyldigfelt.
    std::array<VaktTider, 2> les(const std::array<VaktTider, 2>& gamle) const;
};

// An entry of the agreement that cannot be read: the reader's message and the field.
struct Ugyldigfelt {
    QString melding;
    QWidget* felt = nullptr;
};

// Readers of the agreement's entries that throw Ugyldigfelt.
double LesStrengKlokkeslett(QLineEdit* felt);
double LesLempeligKlokkeslett(QLineEdit* felt);
int LesHeltallsfelt(QLineEdit* felt, int min, int maks);
double LesDesimalfelt(QLineEdit* felt);
// Fills an entry and remembers the value behind its text: an entry left as it was filled is read
// back as that value, so that pressing OK on an unchanged window stores the same bytes.
void FyllFelt(QLineEdit* felt, const QString& tekst, double verdi);
// Fills with hours as h.mm.
void FyllTimefelt(QLineEdit* felt, double timer);
// h.mm of decimal hours, without leading blanks.
QString TimerFelttekst(double timer);
// A decimal number as typed in Norway.
QString DesimalFelttekst(double verdi);
