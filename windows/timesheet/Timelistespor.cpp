/*
 * Keeps the trace files of a timesheet session in a private folder under the user's data location.
 * The folder is found or created first, and an empty path from that step stops the rotation. File
 * names are built from the employee number and the generation, and rotation copies each existing
 * generation one step older.
 */
#include "windows/timesheet/Timelistespor.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "core/data/Innstillinger.h"
#include "core/data/Systemposter.h"

bool Timelistespor::Aktiv()
{
    return FastData.Kundenavn == QByteArrayLiteral("Zub") || HentMiljoevariabel(QStringLiteral("KVDEBUG")) == u"JA";
}

QString Timelistespor::Katalog()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return {};
    const QString sti = base + QStringLiteral("/Korvanta/timelistespor");
    // Created with owner-only access from the start, so there is no moment it is open to others.
    const auto eier = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (!QDir().mkpath(base + QStringLiteral("/Korvanta")) || (!QDir(sti).exists() && !QDir().mkdir(sti, eier)))
        return {};
    // The rights given to mkdir apply only to a new folder, so one that already existed gets them
    // here.
    QFile::setPermissions(sti, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return sti;
}

QString Timelistespor::Filnavn(int ansattNr, int generasjon)
{
    const QString n = QString::number(ansattNr);
    return generasjon <= 1 ? QStringLiteral("$$") + n + QStringLiteral("$$.TMP")
                           : QStringLiteral("$$") + n + u'-' + QString::number(generasjon) + QStringLiteral("-$$.TMP");
}

void Timelistespor::Roter(int ansattNr)
{
    const QString katalog = Katalog();
    if (katalog.isEmpty())
        return;
    // The oldest step goes first: 2 is copied to 3 before 1 is copied to 2, otherwise generation 2
    // would be lost.
    for (int g = 3; g >= 2; --g) {
        const QString kilde = katalog + u'/' + Filnavn(ansattNr, g - 1);
        const QString maal = katalog + u'/' + Filnavn(ansattNr, g);
        if (!QFile::exists(kilde))
            continue;
        // QFile::copy does not overwrite, so an existing target has to go first.
        QFile::remove(maal);
        QFile::copy(kilde, maal);
    }
}
