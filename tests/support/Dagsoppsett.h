#pragma once

// The working-time group and the day notation shared by the tests of imposed overtime, the day
// queries and the check of an edited day.

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include "core/engine/Fridag.h"
#include "tests/support/Arbeidstidsdata.h"

// Group 3, for March 2026 (Tuesday the 17th is a special day off):
//   Monday to Friday the standard plan (flexitime 7-8, normal 8-11.5, paid lunch 11.5-12,
//   normal 12-15.5, flexitime 15.5-17, overtime I 17-20) and imposed overtime I 20-22;
//   Saturday normal time 9-13; Sunday free;
//   on-call scheme 1 with an early window 6-8 and a late window 16-20 on working days.
// The rules of imposed overtime are the caller's.
inline std::unique_ptr<List> Dagtidgruppe()
{
    auto g = Ukegruppe(3);
    for (std::size_t d = 1; d <= 5; ++d)
        LeggTilTidsrom(g->Ukeplan[d], K::PaalagtOvertidI, 20, 22);
    LeggTilTidsrom(g->Ukeplan[6], K::Normaltid, 9, 13);
    ArbeidsDag fri;
    LeggTilFridag(*g, fri, QByteArray("Fri tirsdag"), 17, 17, 3, 3);
    g->Vakt1Aktiv = true;
    g->Vakt1Tider[0].TidligVaktFrakl = 6;
    g->Vakt1Tider[0].TidligVaktTilkl = 8;
    g->Vakt1Tider[0].SenVaktFrakl = 16;
    g->Vakt1Tider[0].SenVaktTilKl = 20;
    return g;
}

// A day written as its stampings in slot order, in decimal hours, each optionally followed by its
// type letter and "#" with a project number: "8 11.5L 12#7 16".
inline DagTider Dag(const QString& tekst, char dagskode = ' ')
{
    static const QRegularExpression stempling(QStringLiteral("^([0-9.]+)([A-Za-z]?)(?:#([0-9]+))?$"));
    DagTider dag;
    dag.DagsStatus = dagskode;
    const QStringList deler = tekst.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < deler.size() && i < DagTider::AntallSlots; ++i) {
        const QRegularExpressionMatch m = stempling.match(deler[i]);
        if (!m.hasMatch())
            qFatal("bad stamping in a test day");
        const auto s = std::size_t(i);
        dag.Stemplingstider[s] = m.captured(1).toDouble();
        if (!m.captured(2).isEmpty())
            dag.Statuskoder[s] = m.captured(2).at(0).toLatin1();
        dag.Prosjektnr[s] = m.captured(3).toInt();
    }
    return dag;
}

inline DagTider Dag(const char* tekst, char dagskode = ' ')
{
    return Dag(QString::fromLatin1(tekst), dagskode);
}

// A day as the timesheet shows it, "hh.mm" with its letter, "-" for an emptied slot and "#n" for a project:
// "08.00 11.30L - - 12.00#7 16.00".
inline QString DagTekst(const DagTider& d)
{
    QStringList deler;
    for (int s = 1; s <= AntallStemplinger(d); ++s) {
        const auto i = static_cast<std::size_t>(s - 1);
        QString del = d.Stemplingstider[i] == 0 ? QStringLiteral("-")
                                                : TimerTekstMedSkille(d.Stemplingstider[i], QStringLiteral("."));
        if (d.Statuskoder[i] != ' ')
            del += QChar::fromLatin1(d.Statuskoder[i]);
        if (d.Prosjektnr[i] != 0)
            del += u'#' + QString::number(d.Prosjektnr[i]);
        deler << del;
    }
    return deler.join(u' ');
}
