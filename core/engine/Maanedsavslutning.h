#pragma once

#include <QString>
#include <memory>

#include "core/engine/Ansatt.h"

class StemplingsLaas;

// What the month closing found missing on an employee's last timesheet.
struct UfullStendigeDataRec {
    bool ManglerStempling = false; // the last stamping day ends with an arrival
    bool ManglerFrKode = false;    // the first working day without stampings after it has no code
    int ManglerFrkodeDag = 0;
    int ManglerFrkodeMnd = 0;
    int ManglerFrkodeAar = 0;
    QString VisStemplingEtterpaa; // the last stamping of the last stamping day, "h.mm"
    // When no code is missing: the code of that first working day (0 when there is none).
    char FunnetKode = 0;
    // "Sjekk også -- ..." for earlier days of the month with a forgotten stamping or code; empty
    // when there are none.
    QString Merknad;

    bool ufullstendig() const { return ManglerStempling || ManglerFrKode; }
};

// Why a typed stamp-out was refused.
enum class Stemplingsfeil { Ingen, UlovligKlokkeslett, ForTidlig, IkkeLaast };

// The month closing of one employee: the check of his last stamping month, supplying a missing
// stamp-out or absence code, and the close itself (the first stamping of today without keeping a
// stamping). His timesheet lock is taken when the object is made and held until it is released
// or the object dies, so nobody stamps him between the check and what is written from it.
class Maanedsavslutning {
public:
    // holder: the stored letters of the name a refused program is shown (the administrator).
    Maanedsavslutning(Ansatt& ansatt, const QByteArray& holder);
    ~Maanedsavslutning();
    Maanedsavslutning(const Maanedsavslutning&) = delete;
    Maanedsavslutning& operator=(const Maanedsavslutning&) = delete;

    bool laast() const;
    // "Timeliste er i bruk av <holder> på arbeidsstasjon: <workstation>" when the lock was refused.
    QString avvisningstekst() const;
    // Before his timesheet window is opened, which takes the lock itself.
    void slippLaas();

    // Fills data(); true when his timesheet is incomplete. Reads nothing without the lock.
    bool Sjekk();
    const UfullStendigeDataRec& data() const { return m_data; }

    // Whether the close would change anything: a complete employee whose last stamping month is
    // before the current month.
    bool kanAvsluttes() const;
    // Closes the month as his first stamping today would, keeping no stamping; today's code is set
    // to kode unless it is 0. True when it was written. The first stamping asks and tells through the
    // stamping's windows (the end of a paid absence left open, an absence code); when it stops,
    // nothing is written and ikkeAvsluttetGrunn() says why.
    bool Avslutt(char kode);
    // Why the last Avslutt wrote nothing although the month was to be closed; empty otherwise.
    const QString& ikkeAvsluttetGrunn() const { return m_ikkeAvsluttet; }

    // Writes the typed stamp-out ("h.mm") into the next free slot of his last stamping day.
    Stemplingsfeil LagreStempling(const QString& tekst);
    // Sets the code of the day that misses one and saves that month. False when nothing is missing
    // or the code is 0.
    bool LagreFravaerskode(char kode);

private:
    Ansatt& m_ansatt;
    std::unique_ptr<StemplingsLaas> m_laas;
    UfullStendigeDataRec m_data;
    QString m_ikkeAvsluttet;
};

// The message of a refused stamp-out.
QString Stemplingsfeiltekst(Stemplingsfeil feil);
