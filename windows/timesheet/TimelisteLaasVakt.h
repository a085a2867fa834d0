#pragma once

#include <QByteArray>
#include <QString>

// Holds an employee's timesheet lock ("<n>-0.LCK") for the life of the timesheet window and lets it
// go on every way out. A lock file that nobody holds means nothing and is simply taken: it is never
// deleted, since on Linux that would also succeed under a live holder.
class TimelisteLaasVakt {
public:
    // holder: the name the lock file shows to a refused program.
    TimelisteLaasVakt(int ansattNr, const QString& holder);
    ~TimelisteLaasVakt();
    TimelisteLaasVakt(const TimelisteLaasVakt&) = delete;
    TimelisteLaasVakt& operator=(const TimelisteLaasVakt&) = delete;

    bool holdt() const { return m_holdt; }
    // "Timeliste er i bruk av <holder> på arbeidsstasjon: <workstation>" of a refusal.
    QString avvisningstekst() const;

private:
    int m_ansattNr;
    bool m_holdt = false;
    QByteArray m_navn;
    QByteArray m_arbeidsstasjon;
};
