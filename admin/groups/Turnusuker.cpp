/*
 * Adds, copies and deletes the rota weeks of a group, which are numbered files. Weeks count from 1
 * and files from 0, so with n weeks the next one goes into file n. New files go through SkrivNy,
 * and GrupperEndret is called after the files have changed. The operations answer with an empty
 * text on success and a message for the user otherwise.
 */
#include "admin/groups/Turnusuker.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppefiler.h"

namespace {

QString ForMange()
{
    return QStringLiteral("Maksimum 99 turnusuker kan defineres.");
}

QString FinnesAllerede(const QString& fil)
{
    return QStringLiteral("Filen ") + QFileInfo(fil).fileName() +
           QStringLiteral(" finnes allerede i datakatalogen. Turnusuken er ikke laget, og ingen fil er endret.");
}

QString KanIkkeSkrive(const QString& fil)
{
    return QStringLiteral("Kan ikke skrive filen ") + QFileInfo(fil).fileName() + QStringLiteral(".");
}

// Writes the bytes under a temporary name and renames, never over an existing file.
QString SkrivNy(const QString& fil, const QByteArray& innhold)
{
    // Needed because the commit of a QSaveFile replaces a file that already has the name.
    if (QFile::exists(fil))
        return FinnesAllerede(fil);
    QSaveFile ut(fil);
    // A short write counts as a failure. Until commit succeeds the bytes lie in a temporary file,
    // so a failure leaves no half-written week under the real name.
    if (!ut.open(QIODevice::WriteOnly) || ut.write(innhold) != innhold.size() || !ut.commit())
        return KanIkkeSkrive(fil);
    return {};
}

} // namespace

QString TurnusukeTekst(int uke)
{
    return QStringLiteral("Turnusuke - ") + QString::number(uke);
}

QString NyTurnusuke(int gruppeNr)
{
    const int n = AntallTurnusUker(gruppeNr);
    if (n >= MaksTurnusuker)
        return ForMange();
    // With three weeks in files 0 to 2 the new, empty one becomes file 3, which is week 4.
    const QString feil = SkrivNy(GruppeFilNavn(gruppeNr, n), {});
    if (feil.isEmpty())
        GrupperEndret();
    return feil;
}

QString KopierTurnusuke(int gruppeNr, int uke)
{
    const int n = AntallTurnusUker(gruppeNr);
    if (n >= MaksTurnusuker)
        return ForMange();
    QByteArray innhold;
    QFile kilde(GruppeFilNavn(gruppeNr, uke - 1));
    // A week without a file has no blocks: its copy is empty too.
    if (kilde.exists()) {
        if (!kilde.open(QIODevice::ReadOnly))
            return QStringLiteral("Kan ikke lese filen ") + QFileInfo(kilde).fileName() + QStringLiteral(".");
        innhold = kilde.readAll();
    }
    const QString feil = SkrivNy(GruppeFilNavn(gruppeNr, n), innhold);
    if (feil.isEmpty())
        GrupperEndret();
    return feil;
}

QString SlettTurnusuke(int gruppeNr, int uke)
{
    const QString fil = GruppeFilNavn(gruppeNr, uke - 1);
    // A week that has no file is not an error; the weeks after it are still moved down.
    if (QFile::exists(fil) && !QFile::remove(fil))
        return QStringLiteral("Kan ikke slette filen ") + QFileInfo(fil).fileName() + QStringLiteral(".");
    QString feil;
    // File number uke holds the week after the deleted one. Deleting week 2 of 4 removes file 1,
    // then renames file 2 to 1 and file 3 to 2. The first missing number ends the move.
    for (int v = uke; v <= 250; ++v) {
        const QString fra = GruppeFilNavn(gruppeNr, v);
        if (!QFile::exists(fra))
            break;
        // A rename never replaces a file: a week found in the way stops the move.
        const QString til = GruppeFilNavn(gruppeNr, v - 1);
        if (!QFile::rename(fra, til)) {
            feil = QStringLiteral("Kan ikke gi filen ") + QFileInfo(fra).fileName() + QStringLiteral(" navnet ") +
                   QFileInfo(til).fileName() + QStringLiteral(" fordi den filen finnes.");
            break;
        }
    }
    // Also reached when a rename failed, since the deletion and earlier renames may already have
    // changed the files.
    GrupperEndret();
    return feil;
}
