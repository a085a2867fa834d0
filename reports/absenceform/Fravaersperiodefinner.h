#pragma once

#include <QDate>
#include <QString>
#include <vector>

class FravaerskodeListe;

// The absence periods of one employee, found from his days fed in date order: each run of working
// days whose absence codes (or full sick leave) have the same description becomes one period. A
// working day is a day with normal hours; days without them neither start nor end a period.
class Fravaersperiodefinner {
public:
    struct Periode {
        QDate fra;
        QDate til; // its last working day
        char kode = ' ';
        int arbeidsdager = 0;
        bool operator==(const Periode&) const = default;
    };

    explicit Fravaersperiodefinner(const FravaerskodeListe& koder);

    // A day that was read: whether it is a working day, its code character (DagsStatus) and whether
    // he is 100 % sick on it (asked only of working days).
    void Dag(const QDate& dato, bool arbeidsdag, char kode, bool syk);
    // A day that could not be read (no month file, a torn record): a period never runs across it,
    // so an open period ends on the last working day read before it.
    void IkkeLest();
    // After the last date of the range: an open period ends on its last working day read.
    void Avslutt();

    // Whether a period is open, and whether a working day with this code (and sick leave or not)
    // would open one: a day for which both are false changes nothing, working day or not.
    bool harApenPeriode() const { return m_start.isValid(); }
    bool starterPeriode(char kode, bool syk) const;

    // The periods found, in date order. Cleared for the next employee by nullstill.
    const std::vector<Periode>& perioder() const { return m_perioder; }
    void nullstill();

    // The description a working day counts under: that of the sick code when he is 100 % sick,
    // else that of the day's code.
    QString HentDagensFravaerstekst(char kode, bool syk) const;
    // An active code with flag 5 (no lunch deduction): a day he worked through lunch, not an absence.
    bool ErIkkeTattLunsjKode(char kode) const;

private:
    // Opens a period on the working day when its code (or his sick leave) is an absence.
    void StartFravaersperiode(const QDate& dato, char kode, bool syk);
    // Closes the open period at its last working day read.
    void SkrivFravaersperiode();

    const FravaerskodeListe& m_koder;
    char m_sykKode;
    std::vector<Periode> m_perioder;
    // The open period: its first day (null when none), code, description, working days so far and
    // the last of them.
    QDate m_start;
    char m_kode = ' ';
    QString m_tekst;
    int m_arbeidsdager = 0;
    QDate m_sisteArbeidsdag;
};
