#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include "core/data/Lesemodus.h"

// The employee-months a report run could not take whole because their records were damaged: each is
// named once, logged under the program's name, and shown to the user in one warning before the run
// hands over its output. A damaged timesheet is left out; a month whose working-time group is gone
// is counted without working time.
class Skadeliste {
public:
    // A new run of the program: the list is emptied.
    void start(const QString& program);
    void leggTil(const Timelisteskade& skade);
    // "Name: mm/yyyy" of every timesheet left out, in the order they were met, then those counted
    // without their group, each with the group file it lacks.
    QStringList linjer() const { return m_korrupte + m_utenGruppe; }
    // The warning, once per run; nothing when nothing was met.
    void meld();

private:
    QString m_program;
    QStringList m_korrupte;
    QStringList m_utenGruppe;
    QSet<QString> m_kjente; // employee number and month of every line
    bool m_meldt = false;
};
