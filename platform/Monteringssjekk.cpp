/*
 * Finds the mount a folder lives on and reports whether its options keep file locks on this
 * machine. The folder is first made an absolute path, then held against each line of the mount
 * table, and the best match leaves its type, source and options behind. Those are searched for the
 * NFS and CIFS options that hold locks locally. An empty answer means that no such option was
 * found, or that the table could not be opened.
 */
#include "platform/Monteringssjekk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// mountinfo escapes blanks and a few other characters as octal sequences.
QString avkod(const QString& felt)
{
    QString ut;
    for (qsizetype i = 0; i < felt.size(); ++i) {
        // "\040" is octal for 32, a blank; skipping 3 here and 1 in the loop steps past all four
        // characters.
        if (felt[i] == QLatin1Char('\\') && i + 3 < felt.size()) {
            bool ok = false;
            const int kode = felt.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                ut += QChar(kode);
                i += 3;
                continue;
            }
        }
        ut += felt[i];
    }
    return ut;
}

bool liggerUnder(const QString& sti, const QString& monteringspunkt)
{
    // The root needs its own case, since adding a slash to it would give "//". For other mount
    // points the slash keeps /mnt/data2 from counting as under /mnt/data.
    if (monteringspunkt == QLatin1String("/"))
        return true;
    return sti == monteringspunkt || sti.startsWith(monteringspunkt + QLatin1Char('/'));
}

} // namespace

QString Monteringssjekk::laaserHoldesLokalt(const QString& katalog, const QString& mountinfo)
{
    QString tekst = mountinfo;
    if (tekst.isEmpty()) {
        QFile fil(QStringLiteral("/proc/self/mountinfo"));
        if (!fil.open(QIODevice::ReadOnly))
            return {};
        tekst = QString::fromUtf8(fil.readAll());
    }
    const QFileInfo info(katalog);
    // Links are resolved, or a linked folder would be matched to the mount holding the link.
    const QString sti = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());

    // The longest mount point that holds the folder is the one it lives on.
    QString type, kilde, valg, punkt;
    for (const QString& linje : tekst.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype skille = linje.indexOf(QLatin1String(" - "));
        if (skille < 0)
            continue;
        const QStringList foer = linje.left(skille).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QStringList etter = linje.mid(skille + 3).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (foer.size() < 6 || etter.size() < 3)
            continue;
        const QString mp = avkod(foer[4]);
        // Equal length passes, so of two mounts on the same point the later line wins, as it
        // covers the earlier one.
        if (!liggerUnder(sti, mp) || mp.size() < punkt.size())
            continue;
        punkt = mp;
        type = etter[0];
        kilde = etter[1];
        // Options of the mount and of the file system are searched together.
        valg = foer[5] + QLatin1Char(',') + etter[2];
    }
    const QStringList alle = valg.split(QLatin1Char(','), Qt::SkipEmptyParts);
    auto har = [&](const QString& v) { return alle.contains(v); };
    auto lokalLaas = [&]() {
        for (const QString& v : alle)
            if (v.startsWith(QLatin1String("local_lock=")) && v != QLatin1String("local_lock=none"))
                return v;
        return QString();
    };
    const QString grunn = [&]() -> QString {
        if (type.startsWith(QLatin1String("nfs"))) {
            if (har(QStringLiteral("nolock")))
                return QStringLiteral("nolock");
            return lokalLaas();
        }
        if (type == QLatin1String("cifs") || type == QLatin1String("smb3")) {
            if (har(QStringLiteral("nobrl")))
                return QStringLiteral("nobrl");
            return lokalLaas();
        }
        return {};
    }();
    if (grunn.isEmpty())
        return {};
    // All four texts go into one arg() call, so a "%1" inside a path is not itself replaced.
    return QStringLiteral("Datakatalogen %1 ligger på %2 (%3) montert med %4: låser holdes lokalt og "
                          "beskytter ikke mot andre maskiner.")
        .arg(katalog, kilde, type, grunn);
}
