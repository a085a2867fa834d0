#pragma once

#include <QByteArray>

#include "core/data/LaasFil.h"

// Holds an employee's timesheet lock ("<n>-0.LCK") from the first read of a stamping to its
// last write, so that two programs stamping the same employee at the same moment cannot both
// write from the same old month: the second is refused. Released on every way out. A lock this
// program already holds (the timesheet window that stamps its employee in) is used as it is
// and left held.
class StemplingsLaas {
public:
    // holder: the stored letters of the name that the lock file shows to a refused program.
    StemplingsLaas(int ansattNr, const QByteArray& holder);
    // The same, but a lock held by another program is tried again (forsok tries in all) after the
    // pauses a shared file is waited for: an administrator's operation waits out a stamping.
    StemplingsLaas(int ansattNr, const QByteArray& holder, int forsok);
    // The same with a pause of pauseMs between the tries: a stamping waits out the milliseconds an
    // approval or another clock holds the lock.
    StemplingsLaas(int ansattNr, const QByteArray& holder, int forsok, int pauseMs);
    ~StemplingsLaas();
    StemplingsLaas(const StemplingsLaas&) = delete;
    StemplingsLaas& operator=(const StemplingsLaas&) = delete;

    bool holdt() const { return m_holdt; }
    // Who holds it when it was refused (stored letters; empty when the file could not be read).
    const QByteArray& holder() const { return m_holder; }
    const QByteArray& arbeidsstasjon() const { return m_arbeidsstasjon; }
    // "Feil: Timelisten er i bruk av <holder> på arbeidsstasjon: <workstation>"; for a lock file
    // that cannot be opened, the system's access message naming the file.
    QString avvisningstekst() const;

    static constexpr int ForsokForAdministrator = 3;

private:
    void proev();
    void taMedForsok(const QByteArray& holder, int forsok, int pauseMs);

    int m_ansattNr;
    bool m_holdt = false;
    bool m_egen = false;
    LaasUtfall m_utfall = LaasUtfall::Fri;
    int m_kode = 0;
    QByteArray m_holder;
    QByteArray m_arbeidsstasjon;
};
