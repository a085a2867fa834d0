/*
 * Runs one SQL statement against the database described in a connection file and returns its rows
 * as texts: project number, name and active flag. lesProsjekter reads the file, checks that the
 * driver can be used and registers a connection; les configures that connection, opens it and
 * fetches the rows, after which the connection is closed and removed. Failures come back as a code
 * in the result for the connection, the query or the column names, and such a result carries no
 * rows.
 */
#include "platform/sql/SqlProsjektdatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>

#include "core/data/IniFil.h"

namespace {

const QString Seksjon = QStringLiteral("Prosjektdatabase");

// Every read has a connection of its own, so two reads (or two threads) never share one.
QString nyttTilkoblingsnavn()
{
    // Atomic, so that threads asking at the same moment still get different names; the first name
    // ends in 1.
    static std::atomic<int> teller{0};
    return QStringLiteral("korvanta-prosjekter-%1").arg(++teller);
}

Prosjektdatabase::Resultat les(QSqlDatabase& db, const IniFil& fil, const QString& sql)
{
    using Feil = Prosjektdatabase::Feil;
    Prosjektdatabase::Resultat svar;
    QString database = fil.verdi(Seksjon, QStringLiteral("Database"));
    QString valg = fil.verdi(Seksjon, QStringLiteral("Options"));
    if (db.driverName() == QLatin1String("QSQLITE")) {
        // A relative name is resolved against the folder of the connection file, not the working
        // directory; an absolute one comes through unchanged.
        if (!database.isEmpty() && database != QLatin1String(":memory:"))
            database = QFileInfo(fil.filnavn()).absoluteDir().absoluteFilePath(database);
        // The site's own options are appended after the read-only flag with a semicolon, so
        // setting them does not drop it.
        valg =
            valg.isEmpty() ? QStringLiteral("QSQLITE_OPEN_READONLY") : QStringLiteral("QSQLITE_OPEN_READONLY;") + valg;
    }
    db.setDatabaseName(database);
    db.setHostName(fil.verdi(Seksjon, QStringLiteral("Host")));
    if (const auto port = fil.heltall(Seksjon, QStringLiteral("Port")))
        db.setPort(*port);
    db.setUserName(fil.verdi(Seksjon, QStringLiteral("User")));
    db.setPassword(fil.verdi(Seksjon, QStringLiteral("Password")));
    db.setConnectOptions(valg);
    if (!db.open()) {
        svar.feil = Feil::Oppkobling;
        return svar;
    }

    QSqlQuery sporring(db);
    // The rows are read once from first to last, so the driver need not keep them for stepping
    // back.
    sporring.setForwardOnly(true);
    if (!sporring.exec(sql)) {
        svar.feil = Feil::Sporring;
        return svar;
    }
    int nr = -1, navn = -1, aktiv = -1;
    bool foerste = true;
    while (sporring.next()) {
        // Column positions are looked up by name on the first row, so the statement may return the
        // columns in its own order. A result without rows never gets here and comes back as an
        // empty list, whatever its columns are called.
        if (foerste) {
            const QSqlRecord post = sporring.record();
            nr = post.indexOf(QStringLiteral("ProsjektNr"));
            navn = post.indexOf(QStringLiteral("ProsjektNavn"));
            aktiv = post.indexOf(QStringLiteral("Aktiv"));
            if (nr < 0 || navn < 0 || aktiv < 0) {
                svar = {};
                svar.feil = Feil::Feltnavn;
                return svar;
            }
            foerste = false;
        }
        svar.rader.push_back(
            {sporring.value(nr).toString(), sporring.value(navn).toString(), sporring.value(aktiv).toString()});
    }
    // next() returns false both at the end and on an error. Rows fetched before an error are
    // dropped, so that half a list is not taken for a whole one.
    if (sporring.lastError().isValid()) {
        svar = {};
        svar.feil = Feil::Sporring;
    }
    return svar;
}

} // namespace

Prosjektdatabase::Resultat SqlProsjektdatabase::lesProsjekter(const QString& koblingsfil, const QString& sql)
{
    Resultat svar;
    IniFil fil(koblingsfil);
    // Qt's driver names are upper case; the file may spell them as it likes.
    const QString driver = fil.les() ? fil.verdi(Seksjon, QStringLiteral("Driver")).toUpper() : QString();
    if (driver.isEmpty() || !QSqlDatabase::isDriverAvailable(driver)) {
        svar.feil = Feil::Oppkobling;
        return svar;
    }
    const QString navn = nyttTilkoblingsnavn();
    {
        // The handle must be gone before removeDatabase, which otherwise finds the connection
        // still in use; hence the inner block. The query is local to les and has ended by then.
        QSqlDatabase db = QSqlDatabase::addDatabase(driver, navn);
        svar = les(db, fil, sql);
        db.close();
    }
    QSqlDatabase::removeDatabase(navn);
    return svar;
}
