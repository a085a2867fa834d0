#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/data/Korreksjon.h"

// The lines of the timesheet's manual-corrections list and the correction records they stand for:
// a caption (the date) and fifteen texts, read back into a record when the list is saved.
namespace Korreksjonslinjer {

constexpr int Kolonner = 16;
QStringList Overskrifter();

inline const QString TrekkILoenn = QStringLiteral("trekk i lønn");
inline const QString TilUtbetaling = QStringLiteral("til utbetaling");

// Pay choice 0 none, 1 deducted from pay, 2 paid out.
QString Loennstekst(int valg);
int Loennsvalg(const QString& tekst);

// The line of a record: its date, who changed it, the comment, the pay choice, seven hour totals and
// five day counts; zeros show empty.
QStringList Linje(const Korreksjon& post);

struct Lest {
    Korreksjon post;
    QString feil; // the parsing refusal of the first bad field
};
// The record of a line, dated dagNr. ansattNavn: the employee's full name.
Lest Post(const QStringList& linje, int ansattnr, int dagNr, int mnd, int aar, const QString& ansattNavn);

} // namespace Korreksjonslinjer
