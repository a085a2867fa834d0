#pragma once

#include <QDate>
#include <QStringList>
#include <array>

#include "core/engine/Ansatt.h"

// What the employee window's day panel needs to know about one date of one employee. Gathered
// once from the working-time groups, so that the texts are a pure function of it.
struct Dagpanelgrunnlag {
    QDate dato;
    double sykeprosent = 0;
    bool harPlan = false; // a day plan applies on the date
    QStringList ordinaer; // the plan's intervals as the lists show them
    QStringList paalagt;
    QString gruppenavn;
    QString fridagnavn; // the group's special day on the date; empty when none
    int antallTurnusvarianter = 1;
    int turnusuke = 0; // counted from 0
    bool opptrappingAktiv = false;
    double opptrappingII = 0; // hours of overtime I before it becomes overtime II
    double opptrappingIII = 0;
    bool harOvertidI = false; // overtime I (ordinary or imposed) somewhere in the plan
    bool harOvertidII = false;
    double normaltid = 0;
    std::array<QString, 3> satser; // the rate texts of overtime I to III
    bool paalagtEtterNormaldag = false;
    double minTimerFoerPaalagt = 0;
};

struct Dagpanel {
    bool aktivert = true; // false at 100 % sick leave: the day's plan does not apply
    QString tittel;
    QString overskrift1;
    QString overskrift2;
    QString overskrift3;
    QStringList ordinaer;
    QStringList paalagt;
    QStringList satslinjer;
    QString merknad; // empty: the note is hidden
};

Dagpanel LagDagpanel(const Dagpanelgrunnlag& g);
// Reads the employee's plan, group and sick leave of the date; makes the date's group current.
Dagpanelgrunnlag HentDagpanelgrunnlag(const Ansatt& ansatt, const QDate& dato);
