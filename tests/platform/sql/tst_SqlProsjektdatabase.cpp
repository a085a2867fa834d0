/*
 * Checks how TProsjekt::Lesinn builds its project list from one or two SQLite databases, and which
 * messages it leaves when a step fails. init() gives every run a fresh folder with two databases
 * and makes m_kilde the active source. A test then writes its connection files and an ini file
 * there, calls Lesinn and compares PStringList and the messages collected in m_miljoe. The folder
 * path, the current directory and the active source are process-wide, so cleanup() puts them back
 * after each run.
 */
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/TProsjekt.h"
#include "platform/sql/SqlProsjektdatabase.h"
#include "tests/support/TestMiljoe.h"

using namespace Qt::StringLiterals;

namespace {

// Returns void because a failing QVERIFY leaves the function with a plain return. Truncate
// replaces whatever an earlier call wrote under the same name.
void skrivFil(const QString& navn, const QByteArray& innhold)
{
    QFile f(navn);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(innhold);
}

// Creates an SQLite database file and runs the statements in it.
void lagDatabase(const QString& fil, const QStringList& setninger)
{
    const QString navn = u"oppsett"_s;
    {
        // The inner block ends the life of both db and q before removeDatabase, since Qt warns
        // about a connection still in use if handles to it remain. Removing it also frees the
        // fixed name for the next call and lets feil() expect no connections at all.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, navn);
        db.setDatabaseName(fil);
        QVERIFY(db.open());
        QSqlQuery q(db);
        for (const QString& s : setninger)
            QVERIFY2(q.exec(s), qPrintable(s));
        db.close();
    }
    QSqlDatabase::removeDatabase(navn);
}

} // namespace

class TestSqlProsjektdatabase : public QObject {
    Q_OBJECT

    std::unique_ptr<TestMiljoe> m_miljoe;
    std::unique_ptr<TempKatalog> m_katalog;
    SqlProsjektdatabase m_kilde;
    QString m_startkatalog;

    void skrivIni(const QByteArray& linjer)
    {
        skrivFil(Programkatalog + u"/KORVANTA.INI"_s, "[INNSTILLINGER]\n" + linjer);
    }
    // A connection file beside the database, naming it relative to its own folder.
    QString koblingsfil(const QString& navn, const QByteArray& database, const QByteArray& driver = "QSQLITE")
    {
        // The file goes in the temporary folder, while the database text is written as given, so a
        // caller can pass a bare name or a full path.
        const QString fil = m_katalog->fil(navn);
        skrivFil(fil, "; prosjektdatabase\n[Prosjektdatabase]\nDriver=" + driver + "\nDatabase=" + database +
                          "\nPassword=hemmelig\n");
        return fil;
    }

private slots:
    void init()
    {
        m_startkatalog = QDir::currentPath();
        m_miljoe = std::make_unique<TestMiljoe>();
        m_katalog = std::make_unique<TempKatalog>();
        Programkatalog = m_katalog->sti();
        SettKommandolinje({});
        // Programkatalog and the current directory are the same folder here, so a bare name such
        // as en.kob points to one place whichever of them it is resolved against.
        QVERIFY(QDir::setCurrent(m_katalog->sti()));
        Prosjektdatabase::settAktiv(&m_kilde);
        // The aktiv column has no declared type, so SQLite keeps text, integers and NULL just as
        // inserted, and one query can return all these forms.
        lagDatabase(m_katalog->fil(u"en.db"_s), {u"CREATE TABLE prosjekt (nr INTEGER, navn TEXT, aktiv)"_s,
                                                 u"INSERT INTO prosjekt VALUES (100, 'Drift', 'False')"_s,
                                                 u"INSERT INTO prosjekt VALUES (200, 'Måling', 0)"_s,
                                                 u"INSERT INTO prosjekt VALUES (300, 'Salg', 'true')"_s,
                                                 u"INSERT INTO prosjekt VALUES (400, 'Lager', 'TRUE')"_s,
                                                 u"INSERT INTO prosjekt VALUES (500, 'Ett', 1)"_s,
                                                 u"INSERT INTO prosjekt VALUES (600, 'Tom', NULL)"_s});
        lagDatabase(m_katalog->fil(u"to.db"_s), {u"CREATE TABLE p (ProsjektNr TEXT, ProsjektNavn TEXT, Aktiv TEXT)"_s,
                                                 u"INSERT INTO p VALUES ('9', 'Fra nr to', '0')"_s});
    }
    void cleanup()
    {
        // Step out of the temporary folder before m_katalog is released, so the process does not
        // stand in a directory that may be gone.
        QVERIFY(QDir::setCurrent(m_startkatalog));
        Prosjektdatabase::settAktiv(nullptr);
        SettKommandolinje({});
        Programkatalog.clear();
        m_katalog.reset();
        m_miljoe.reset();
    }

    void aktivFeltetOgRekkefoelgen()
    {
        koblingsfil(u"en.kob"_s, "en.db");
        // The aliases vary in case (prosjektnavn, AKTIV) to show that field names are matched
        // without regard to it.
        skrivIni("PROSJEKT_DBCONNECTION=en.kob\nPROSJEKT_DBSQL=SELECT nr AS ProsjektNr, navn AS prosjektnavn, aktiv "
                 "AS AKTIV FROM prosjekt ORDER BY nr\n");
        TProsjekt p;
        QVERIFY(p.Lesinn());
        // An entry is "number | name#flag#". Text true in either case gives 1 and 'False' gives 0,
        // while the integers go the other way: 0 gives 1 and 1 gives 0. NULL gives 0.
        QCOMPARE(p.PStringList, (QStringList{u"100 | Drift#0#"_s, u"200 | Måling#1#"_s, u"300 | Salg#1#"_s,
                                             u"400 | Lager#1#"_s, u"500 | Ett#0#"_s, u"600 | Tom#0#"_s}));
        QCOMPARE(p.HentProsjektNavn(100), u"Drift"_s);
        QVERIFY(m_miljoe->grensesnitt.meldinger.isEmpty());
    }

    void denAndreDatabasenFoerst()
    {
        koblingsfil(u"en.kob"_s, "en.db");
        // This one uses a full path and a lower-case driver name, and both must work. The text '0'
        // in its row gives flag 1, as the integer 0 does.
        koblingsfil(u"to.kob"_s, m_katalog->fil(u"to.db"_s).toUtf8(), "qsqlite");
        skrivIni("PROSJEKT_DBCONNECTION=en.kob\n"
                 "PROSJEKT_DBSQL=SELECT nr AS ProsjektNr, navn AS ProsjektNavn, aktiv AS Aktiv FROM prosjekt "
                 "WHERE nr = 300\n"
                 "PROSJEKT_DBCONNECTION2=" +
                 m_katalog->fil(u"to.kob"_s).toUtf8() + "\nPROSJEKT_DBSQL2=SELECT * FROM p\n");
        TProsjekt p;
        QVERIFY(p.Lesinn());
        // Project 9 comes from connection 2 and stands before project 300 from connection 1.
        QCOMPARE(p.PStringList, (QStringList{u"9 | Fra nr to#1#"_s, u"300 | Salg#1#"_s}));
    }

    void feil_data()
    {
        QTest::addColumn<QByteArray>("kobling");
        QTest::addColumn<QByteArray>("sql");
        QTest::addColumn<QString>("melding");
        const QByteArray godSql = "SELECT nr AS ProsjektNr, navn AS ProsjektNavn, aktiv AS Aktiv FROM prosjekt";
        QTest::newRow("missing connection file")
            << QByteArray("finnes-ikke.kob") << godSql
            << u"Feil ved oppkobling mot prosjektserver definert i filen: finnes-ikke.kob"_s;
        QTest::newRow("missing database") << QByteArray("borte.kob") << godSql
                                          << u"Feil ved oppkobling mot prosjektserver definert i filen: borte.kob"_s;
        // driver.kob names a database that exists, so the driver name alone can make the
        // connection fail.
        QTest::newRow("unknown driver") << QByteArray("driver.kob") << godSql
                                        << u"Feil ved oppkobling mot prosjektserver definert i filen: driver.kob"_s;
        QTest::newRow("bad statement")
            << QByteArray("en.kob") << QByteArray("SELECT * FROM mangler")
            << u"Feil ved aktivering av dataset på prosjektserveren. Følgende SQL setning ble benyttet: "
               "SELECT * FROM mangler"_s;
        // The statement itself runs and returns rows, but without Aktiv, so the failure comes from
        // reading the fields.
        QTest::newRow("missing field")
            << QByteArray("en.kob") << QByteArray("SELECT nr AS ProsjektNr, navn AS ProsjektNavn FROM prosjekt")
            << u"Feil ved lesing av et feltnavn på prosjektserveren. Resultatet fra spørring mot gi data i feltnavnene "
               "ProsjekNr, prosjektNavn og Aktiv. Følgende SQL setning ble benyttet: "
               "SELECT nr AS ProsjektNr, navn AS ProsjektNavn FROM prosjekt"_s;
    }
    void feil()
    {
        QFETCH(QByteArray, kobling);
        QFETCH(QByteArray, sql);
        QFETCH(QString, melding);
        // All three files are written for every data row; finnes-ikke.kob is left out so that its
        // row meets a missing file.
        koblingsfil(u"en.kob"_s, "en.db");
        koblingsfil(u"borte.kob"_s, "borte.db");
        koblingsfil(u"driver.kob"_s, "en.db", "QFINNESIKKE");
        skrivIni("PROSJEKT_DBCONNECTION=" + kobling + "\nPROSJEKT_DBSQL=" + sql + "\n");
        TProsjekt p;
        QVERIFY(!p.Lesinn());
        // Exactly one message, compared in full, so the password line from the connection file
        // cannot appear in it either.
        QCOMPARE(m_miljoe->grensesnitt.meldinger, QStringList{melding});
        QVERIFY(p.PStringList.isEmpty());
        // A read-only open never leaves an empty database behind for a missing one.
        QVERIFY(!QFile::exists(m_katalog->fil(u"borte.db"_s)));
        QVERIFY(QSqlDatabase::connectionNames().isEmpty());
    }

    void feilIDenAndreStopperLesingen()
    {
        koblingsfil(u"en.kob"_s, "en.db");
        // SELECT 1 returns a row with none of the wanted fields and would give a field message if
        // it were read. Seeing only the message about borte.kob shows that connection 2 is tried
        // first and ends the reading.
        skrivIni("PROSJEKT_DBCONNECTION=en.kob\nPROSJEKT_DBSQL=SELECT 1\nPROSJEKT_DBCONNECTION2=borte.kob\n");
        TProsjekt p;
        QVERIFY(!p.Lesinn());
        QCOMPARE(m_miljoe->grensesnitt.meldinger,
                 QStringList{u"Feil ved oppkobling mot prosjektserver definert i filen: borte.kob"_s});
    }

    void tomtResultatUtenFeltsjekk()
    {
        koblingsfil(u"en.kob"_s, "en.db");
        // The lowest nr is 100, so no rows come back. Two of the fields are missing as well, yet
        // Lesinn succeeds without a message, unlike the "missing field" case, where rows exist.
        skrivIni("PROSJEKT_DBCONNECTION=en.kob\nPROSJEKT_DBSQL=SELECT nr FROM prosjekt WHERE nr < 0\n");
        TProsjekt p;
        QVERIFY(p.Lesinn());
        QVERIFY(p.PStringList.isEmpty());
        QVERIFY(m_miljoe->grensesnitt.meldinger.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSqlProsjektdatabase)
#include "tst_SqlProsjektdatabase.moc"
