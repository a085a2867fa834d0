/*
 * Finds or makes the report folder and accepts it after looking at what really stands at the path.
 * The steps run from the parent folder through creation to the checks of type, owner and mode, and
 * the first that fails returns an empty path with its reason.
 */
#include "reports/frame/Rapportmappe.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

Rapportmappe Feil(const QString& sti, const QString& grunn)
{
    return {QString(), QStringLiteral("Klarer ikke bruke rapportmappen ") + sti + QStringLiteral(": ") + grunn};
}

} // namespace

Rapportmappe Rapportmappe::hent()
{
    const QString foreldre =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Korvanta");
    const QString sti = foreldre + QStringLiteral("/Rapporter");
    if (!QDir().mkpath(foreldre))
        return Feil(sti, QStringLiteral("kan ikke opprette ") + foreldre);
    const QByteArray navn = QFile::encodeName(sti);
    struct stat info {};
    // lstat describes a link itself where stat would follow it, so the test for a symbolic link
    // below depends on this call.
    if (::lstat(navn.constData(), &info) != 0) {
        if (errno != ENOENT)
            return Feil(sti, QString::fromLocal8Bit(std::strerror(errno)));
        // Another program may make the folder between the two calls. EEXIST is therefore accepted,
        // and the second lstat reads whatever is there now for the same checks.
        if (::mkdir(navn.constData(), 0700) != 0 && errno != EEXIST)
            return Feil(sti, QString::fromLocal8Bit(std::strerror(errno)));
        if (::lstat(navn.constData(), &info) != 0)
            return Feil(sti, QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (S_ISLNK(info.st_mode))
        return Feil(sti, QStringLiteral("mappen er en symbolsk lenke"));
    if (!S_ISDIR(info.st_mode))
        return Feil(sti, QStringLiteral("navnet er ikke en mappe"));
    if (info.st_uid != ::getuid())
        return Feil(sti, QStringLiteral("mappen eies av en annen bruker"));
    if ((info.st_mode & 0777) != 0700 && ::chmod(navn.constData(), 0700) != 0)
        return Feil(sti, QString::fromLocal8Bit(std::strerror(errno)));
    return {sti, QString()};
}
