#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include "core/engine/Ansatt.h"

// When a colleague is at work and when he is next free, apart from any window: the calendar
// window shows it, and the who-is-where board fills its column with it for every row. Proposals
// come from his working time and timesheet and, when the program's calendar knows him, from his
// free/busy information in half hours. The program's working timesheet is left as it was.

// A time of day in minutes from midnight; 24:00 (1440) is the end of a day that works to midnight.
QString MinutterTekst(int minutter);

// One free period the user stepped over with "&Neste >".
struct THistorie {
    QDate Dato;
    int Frakl = 0;
    int TilKl = 0;
    bool tidValgbar = true;
};

// The first free period within fra..til from a month's free/busy characters (from the 1st at
// 00:00, 30 minutes each, "0" free, "1" busy). fra is cut to the half hour below; til to :30 when
// its minutes are above 14, else to :00. Null times when nothing is free.
struct LedigPeriode {
    QDateTime start;
    QDateTime slutt;
};
LedigPeriode FinnLedigTid(const QString& ledigOpptatt, const QDateTime& fra, const QDateTime& til);
// The same over the calendar of the program for the employee; his calendar not readable is the
// system's error.
LedigPeriode FinnLedigTidIOutlook(const Ansatt& ansatt, const QDateTime& fra, const QDateTime& til);

class NesteGangLedig {
public:
    enum Feil { Ok = 0, IngenArbeidstid = 1, IkkeIKalender = 2, KalenderUtilgjengelig = 3 };

    // Prepares for the employee and computes the first free period.
    void init(AnsattPtr ansatt);
    // One search step on from the current proposal.
    void FinnNesteLedige();
    // fram: keep the current proposal and search on; back: the last kept proposal again.
    void Historikk(bool fram);
    // A date chosen by hand: the times wait at 00:00 until the next search, which starts there.
    void VelgDato(const QDate& dato);
    void CleanUp();

    AnsattPtr ansatt() const { return m_ansatt; }
    int NesteGangLedigFeil() const { return m_feil; }
    const QString& KalStatus() const { return m_kalStatus; }
    bool harResultat() const { return m_fra >= 0; }
    QDate Dato() const { return m_dato; }
    int Fra() const { return m_fra; }
    int Til() const { return m_til; }
    bool tidValgbar() const { return m_tidValgbar; }
    QDate tidligsteDato() const { return m_tidligsteDato; }
    bool kanGaaTilbake() const { return !m_historie.isEmpty(); }
    bool brukerKalender() const { return m_outlookBrukerFinnes; }
    // The board's cell: date, start and end; empty when no working time was found.
    QString Celletekst() const;

private:
    void soek();

    AnsattPtr m_ansatt;
    QList<THistorie> m_historie;
    bool m_outlookBrukerFinnes = false;
    QDateTime m_tidligsteTidspunkt;
    int m_feil = Ok;
    QString m_kalStatus;
    QDate m_dato;
    int m_fra = -1; // no proposal yet
    int m_til = -1;
    bool m_tidValgbar = true;
    QDate m_tidligsteDato;
};
