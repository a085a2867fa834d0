#pragma once

#include <QDateTime>
#include <QString>

#include "core/engine/Ansatt.h"

// Restoring one employee's timesheets, year totals and status from a backup copy of the data
// directory. The backup folder is reached by its own path; the data directory stays the program's.
// His timesheet lock is held from the first check to the end, so that nobody edits what is being
// replaced, and released when the object goes.
class Gjenoppretting {
public:
    Gjenoppretting(Ansatt& ansatt, QString backupKatalog);
    ~Gjenoppretting();
    Gjenoppretting(const Gjenoppretting&) = delete;
    Gjenoppretting& operator=(const Gjenoppretting&) = delete;

    // The lock, the folder and the person in the backup's register. Empty when all is well, else
    // what the administrator is told; nothing has been changed either way.
    QString kontroller(const QString& programkatalog);
    // Counts his months in the backup and in the data directory. Empty when the backup holds enough.
    QString tell();
    // The question before anything is copied.
    QString spoersmaal() const;
    // Copies his records and logs the result under his name and the administrator's; the text
    // told and logged.
    QString kopier(const QByteArray& administratorEtternavn);

    int antallIBackup() const { return m_i; }
    int antallIData() const { return m_j; }
    QDateTime backupTid() const { return m_backupTid; }

private:
    // Months from his first month file in the folder, each checked to hold his record; the error
    // text when one does not.
    QString tellKatalog(const QString& katalog, bool erBackup, int& antall) const;

    Ansatt& m_ansatt;
    QString m_backup;
    bool m_laast = false;
    int m_i = 0;
    int m_j = 0;
    QDateTime m_backupTid;
};
