#include "core/data/Servertid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/data/Globalt.h"
#include "core/data/Klokke.h"

double ServertidAvvik = 0.0;

namespace {

QString iServertidKatalog(const QString& navn)
{
    return ServertidKatalog.isEmpty() ? navn : QDir(ServertidKatalog).filePath(navn);
}

} // namespace

bool LagFil(const QString& filnavn)
{
    QFile f(filnavn);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.close();
    return true;
}

bool BeregnServertidAvvik(const QString& filnavn)
{
    ServertidAvvik = 0.0;
    if (!LagFil(filnavn))
        return false;
    QFile f(filnavn);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    // The file system's own resolution is kept: rounding to two seconds would only add error.
    const QDateTime serverTid = f.fileTime(QFileDevice::FileModificationTime);
    const QDateTime lokal = Klokke::aktiv().naa();
    f.close();
    if (!serverTid.isValid() || !lokal.isValid())
        return false;
    ServertidAvvik = static_cast<double>(lokal.msecsTo(serverTid)) / 86400000.0;
    return true;
}

QString ServertidProbeNavn()
{
    // One probe per process: two programs on one workstation must not delete each other's probe.
    return iServertidKatalog(Arbeidsstasjon + u'-' + QString::number(QCoreApplication::applicationPid()) +
                             QStringLiteral(".$$$"));
}

bool HentServertid()
{
    if (Arbeidsstasjon.isEmpty())
        Arbeidsstasjon = QStringLiteral("$$$TEMP");
    // A probe of the older per-workstation name may be left over from an interrupted run.
    const QString gammelt = iServertidKatalog(Arbeidsstasjon + QStringLiteral(".$$$"));
    if (QFileInfo::exists(gammelt))
        QFile::remove(gammelt);
    const QString probe = ServertidProbeNavn();
    if (QFileInfo::exists(probe))
        QFile::remove(probe);
    if (!BeregnServertidAvvik(probe)) {
        QFile::remove(probe);
        return false;
    }
    QFile::remove(probe);
    return true;
}
