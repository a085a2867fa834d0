/*
 * Hands files, addresses and fonts over to the operating system and Qt, reporting the outcome as a
 * bool.
 */
#include "windows/common/Systemverktoy.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QProcess>
#include <QUrl>

bool StartFil(const QString& filnavn, const QStringList& argumenter)
{
    const QFileInfo fil(filnavn);
    if (fil.isFile() && fil.isExecutable())
        return QProcess::startDetached(fil.absoluteFilePath(), argumenter);
    // Opening by association cannot carry arguments, so the call fails rather than drop them.
    if (!argumenter.isEmpty())
        return false;
    return QDesktopServices::openUrl(fil.exists() ? QUrl::fromLocalFile(fil.absoluteFilePath()) : QUrl(filnavn));
}

bool InstallerSkrifttype(const QString& kildemappe, const QString& /*maalmappe*/, const QString& navn, bool /*skjult*/)
{
    const QString sti = QDir(kildemappe).filePath(navn + QStringLiteral(".TTF"));
    // The font is registered for this process only; addApplicationFont gives -1 on failure.
    return QFontDatabase::addApplicationFont(sti) >= 0;
}

bool ErUtviklingsmiljoeAapent()
{
    return false;
}
