/*
 * Checks how start-up settings are found, read, written and turned into global state, using real
 * files in temporary folders. Each test starts from init(), which points the program folder, the
 * home folder and the current directory at fresh temporary folders and empties the command line;
 * cleanup() puts the process back. A test then writes a settings file or sets arguments, calls
 * either a single lookup function or the whole loader, and compares the returned value or the
 * globals the loader filled in. Because the loader changes the current directory and shared
 * globals, the tests depend on that reset between rows. Failure cases expect the loader to leave
 * through a ProgramSlutt exception, with the message text recorded by a TestMiljoe that has to
 * exist before the load.
 */
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTest>
#include <memory>

#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Rapportstart.h"
#include "core/data/Tider.h"
#include "tests/support/Overstorfil.h"
#include "tests/support/TestMiljoe.h"

using namespace Qt::StringLiterals;

namespace {

// Replaces the whole file, so a second call in the same test leaves nothing of the first. The
// bytes are written without text translation, which keeps \r\n and non-UTF-8 input exactly as a
// row spells them. The file is closed when fil goes out of scope, so a lookup right after the call
// sees the full content. QVERIFY2 returns from this helper only, not from the test that called it.
void skrivFil(const QString& filnavn, const QByteArray& innhold)
{
    QFile fil(filnavn);
    QVERIFY2(fil.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(filnavn));
    fil.write(innhold);
}

// Resolves symbolic links, so that a temporary folder reached through a link compares equal to
// what QDir::currentPath() reports. A path that does not exist gives an empty string.
QString kanonisk(const QString& sti)
{
    return QFileInfo(sti).canonicalFilePath();
}

// The order matters: m_miljoe is saved and restored by the same index, and the rows of
// arbeidsstasjonOgFjernokt() list their values in this order.
const char* const Miljoenavn[] = {"NAME", "CLIENTNAME", "COMPUTERNAME"};

} // namespace

// Holds what must be put back after a test and the three folders a test works in. Settings live in
// globals rather than in an object under test, so a new test that changes another global needs a
// matching reset in init() or cleanup().
class TestInnstillinger : public QObject {
    Q_OBJECT

    QString m_startkatalog;
    // A null entry means the variable was not set, which is different from set but empty; the same
    // goes for m_home and m_xdg.
    QByteArray m_miljoe[3];
    QByteArray m_home;
    QByteArray m_xdg;
    // Pointers rather than plain members, because QtTest uses one test object for the whole run
    // while the folders must be new for each row.
    std::unique_ptr<TempKatalog> m_program;
    std::unique_ptr<TempKatalog> m_data;
    // Doubles as the home folder and as the directory the program is started from.
    std::unique_ptr<TempKatalog> m_hjem;

    // Built on each call because Programkatalog gets a new folder in init() and is emptied by some
    // tests.
    QString iniFil() const { return Programkatalog + u"/KORVANTA.INI"_s; }
    // Adds the section header itself, so callers pass only key lines, each ending in a line feed.
    void skrivIni(const QByteArray& linjer) { skrivFil(iniFil(), "[INNSTILLINGER]\n" + linjer); }
    // Runs the loader with a settings file that names the temporary data directory.
    void lastMedData(const QByteArray& linjer, const QStringList& argumenter)
    {
        // The data directory comes first and the row's own lines follow in the same section.
        // Without it the loader would end the program before the settings under test could be
        // compared.
        skrivIni("DATAKATALOG=" + m_data->sti().toUtf8() + "\n" + linjer);
        SettKommandolinje(argumenter);
        LastOppstartsinnstillinger(u"Korvanta"_s);
    }

private slots:
    // Runs before each data row, but after the _data function has built its table, so tables
    // cannot use the folders made here.
    void init()
    {
        // Has to be read before the move to m_hjem at the end, as cleanup() returns to it.
        m_startkatalog = QDir::currentPath();
        m_program = std::make_unique<TempKatalog>();
        m_data = std::make_unique<TempKatalog>();
        m_hjem = std::make_unique<TempKatalog>();
        m_home = qgetenv("HOME");
        m_xdg = qgetenv("XDG_CONFIG_HOME");
        // Both variables point into the temporary home, which keeps settings in the real user's
        // configuration folders out of the tests.
        qputenv("HOME", m_hjem->sti().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_hjem->fil(u".config"_s).toUtf8());
        for (int i = 0; i < 3; ++i) {
            m_miljoe[i] = qgetenv(Miljoenavn[i]);
            // The variables are removed rather than emptied, so each workstation test starts with
            // none of them set and adds only those its row names.
            qunsetenv(Miljoenavn[i]);
        }
        Programkatalog = m_program->sti();
        // A lookup fills in Konfigfil and a load fills in Datakatalog and DataPrefiks; clearing
        // them means a later comparison sees what this test produced.
        Konfigfil.clear();
        Datakatalog.clear();
        DataPrefiks.clear();
        SettKommandolinje({});
        // Start in an empty folder so that no stray KORVANTA.CFG is found.
        QVERIFY(QDir::setCurrent(m_hjem->sti()));
    }
    void cleanup()
    {
        // Comes before the folders are released, since a load usually leaves the current directory
        // inside one of them.
        QVERIFY(QDir::setCurrent(m_startkatalog));
        for (int i = 0; i < 3; ++i)
            if (!m_miljoe[i].isNull())
                qputenv(Miljoenavn[i], m_miljoe[i]);
        // qgetenv gives a null array for a variable that was not set, so null leads to removal
        // instead of an empty value.
        m_home.isNull() ? qunsetenv("HOME") : qputenv("HOME", m_home);
        m_xdg.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", m_xdg);
        NullstillKommandolinje();
        Programkatalog.clear();
        DataPrefiks.clear();
        // Flags loaded by one test would otherwise still be on in a later one, for instance in
        // setupTarBareInnebygdeVerdier(), which expects TREGLINJE to be off.
        Oppsett = Oppstartsinnstillinger{};
        m_program.reset();
        m_data.reset();
        m_hjem.reset();
    }

    // The rows fix the matching rule: one leading slash or hyphen is dropped, case is ignored, and
    // the name must be followed by the end of the argument, an equals sign or a blank. The result
    // is the whole argument, name included, not just its value.
    void kommandolinjeParameter_data()
    {
        QTest::addColumn<QStringList>("argumenter");
        QTest::addColumn<QString>("navn");
        QTest::addColumn<QString>("forventet");
        QTest::newRow("bare switch gives its name") << QStringList{u"/ur"_s} << u"UR"_s << u"UR"_s;
        QTest::newRow("hyphen") << QStringList{u"-BigFonts"_s} << u"bigfonts"_s << u"BIGFONTS"_s;
        // The value is upper-cased along with the name, so ja arrives as JA. Exact comparisons
        // with JA and NEI further on depend on this.
        QTest::newRow("no slash") << QStringList{u"tregLinje=ja"_s} << u"TREGLINJE"_s << u"TREGLINJE=JA"_s;
        // The blank ends the name, so KODE matches, and it stays in the returned text.
        QTest::newRow("blank before equals") << QStringList{u"/KODE =5"_s} << u"KODE"_s << u"KODE =5"_s;
        // A common beginning is not enough: the character after TOUCHSCREEN here is an underscore,
        // so the name goes on and the lookup finds nothing.
        QTest::newRow("longer argument name does not count")
            << QStringList{u"/TOUCHSCREEN_TASTATUR=JA"_s} << u"TOUCHSCREEN"_s << QString();
        // A longer name that comes first must not stop the search; the second argument is the
        // exact match and is the one returned.
        QTest::newRow("longer argument name first on the line")
            << QStringList{u"/PROSJEKT_DBSQL2=X"_s, u"/PROSJEKT_DBSQL=Y"_s} << u"PROSJEKT_DBSQL"_s
            << u"PROSJEKT_DBSQL=Y"_s;
        QTest::newRow("switch with more letters") << QStringList{u"/URX"_s} << u"UR"_s << QString();
        QTest::newRow("first of two wins") << QStringList{u"/KODE=1"_s, u"/kode=2"_s} << u"KODE"_s << u"KODE=1"_s;
        // Dropping one slash from //UR leaves /UR, which is not the name UR.
        QTest::newRow("only one slash dropped") << QStringList{u"//UR"_s} << u"UR"_s << QString();
        // Only the name is upper-cased here. Upper-casing the value would break the path on a file
        // system that tells case apart.
        QTest::newRow("path keeps its case") << QStringList{u"/datakatalog=/srv/Korvanta/Data"_s} << u"DATAKATALOG"_s
                                             << u"DATAKATALOG=/srv/Korvanta/Data"_s;
        QTest::newRow("settings file keeps its case")
            << QStringList{u"-cfg=/etc/Korvanta/Oppsett.ini"_s} << u"CFG"_s << u"CFG=/etc/Korvanta/Oppsett.ini"_s;
        QTest::newRow("none") << QStringList{u"/UR"_s} << u"BIGFONTS"_s << QString();
    }
    void kommandolinjeParameter()
    {
        QFETCH(QStringList, argumenter);
        QFETCH(QString, navn);
        QFETCH(QString, forventet);
        SettKommandolinje(argumenter);
        QCOMPARE(HentKommandolinjeParameter(navn), forventet);
    }

    // Splits at the first equals sign and trims the blanks around the rest, so later equals signs
    // belong to the value: "A= b =c " gives "b =c". Text without an equals sign is itself the
    // value, which is how a bare switch comes to have one.
    void verdiEtterLikhetstegn_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("forventet");
        QTest::newRow("after the first equals sign") << u"A= b =c "_s << u"b =c"_s;
        QTest::newRow("no equals sign") << u" BARE "_s << u"BARE"_s;
        QTest::newRow("empty value") << u"A="_s << QString();
    }
    void verdiEtterLikhetstegn()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, forventet);
        // An empty and a null QString compare equal, so the empty row accepts either.
        QCOMPARE(HentVerdiEtterLikhetstegn(tekst), forventet);
    }

    // Precedence and spelling rules for a single lookup. The command line is asked first, then the
    // [INNSTILLINGER] section of the file, and only command-line values are upper-cased.
    void lesInnstilling_data()
    {
        QTest::addColumn<QByteArray>("ini"); // null: no settings file
        QTest::addColumn<QStringList>("argumenter");
        QTest::addColumn<QString>("nokkel");
        QTest::addColumn<QString>("forventet");
        QTest::newRow("command line over file") << QByteArray("[INNSTILLINGER]\nTREGLINJE=NEI\n")
                                                << QStringList{u"/TREGLINJE=ja"_s} << u"TREGLINJE"_s << u"JA"_s;
        QTest::newRow("file key without regard to case")
            << QByteArray("[innstillinger]\ntregLinje=JA\n") << QStringList{} << u"TREGLINJE"_s << u"JA"_s;
        // Compare the shift scheme row in oppsettFraTabellen_data(): the lookup returns qrt as
        // written, and it is the loader that makes it QRT.
        QTest::newRow("file value keeps its case") << QByteArray("[INNSTILLINGER]\nSKIFT_TILLEGG_TYPE=qrt\n")
                                                   << QStringList{} << u"SKIFT_TILLEGG_TYPE"_s << u"qrt"_s;
        QTest::newRow("backslashes") << QByteArray("[INNSTILLINGER]\nDATAKATALOG=\\\\srv\\del\\data\\\n")
                                     << QStringList{} << u"DATAKATALOG"_s << u"\\\\srv\\del\\data\\"_s;
        // The value stays one string; a comma does not split it into a list and a semicolon does
        // not start a comment.
        QTest::newRow("commas and semicolons") << QByteArray("[INNSTILLINGER]\nAVRUNDING_AVD=10,20;30\n")
                                               << QStringList{} << u"AVRUNDING_AVD"_s << u"10,20;30"_s;
        // A switch without an equals sign gives its own name as the value, so it counts as set.
        QTest::newRow("bare switch") << QByteArray() << QStringList{u"/avtalebok"_s} << u"AVTALEBOK"_s
                                     << u"AVTALEBOK"_s;
        QTest::newRow("command-line value upper-cased")
            << QByteArray() << QStringList{u"/LUNSJKNAPP_TEKST=lunsj"_s} << u"LUNSJKNAPP_TEKST"_s << u"LUNSJ"_s;
        QTest::newRow("command-line path keeps its case")
            << QByteArray() << QStringList{u"/LOGG_KATALOG=/var/log/Korvanta"_s} << u"LOGG_KATALOG"_s
            << u"/var/log/Korvanta"_s;
        // An argument that is present decides the matter even when it has no value: KODE=1 in the
        // file is not used, and the variant with a default then returns the default.
        QTest::newRow("empty command-line value hides the file")
            << QByteArray("[INNSTILLINGER]\nKODE=1\n") << QStringList{u"/KODE="_s} << u"KODE"_s << QString();
        QTest::newRow("other section") << QByteArray("[ANNET]\nKODE=1\n") << QStringList{} << u"KODE"_s << QString();
        QTest::newRow("no file") << QByteArray() << QStringList{} << u"KODE"_s << QString();
    }
    void lesInnstilling()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, argumenter);
        QFETCH(QString, nokkel);
        QFETCH(QString, forventet);
        if (!ini.isNull())
            skrivFil(iniFil(), ini);
        SettKommandolinje(argumenter);
        QCOMPARE(LesInnstilling(nokkel), forventet);
        // The default replaces any empty result, so a key set to nothing and a missing key cannot
        // be told apart through this function.
        QCOMPARE(LesInnstillingMedStandard(nokkel, u"standard"_s), forventet.isEmpty() ? u"standard"_s : forventet);
    }

    // The test passes 7 as the default, so a row expecting 7 is one where the text was not
    // accepted. The entire text must be a whole number: 12a gives 7, not 12.
    void lesInnstillingTall_data()
    {
        QTest::addColumn<QString>("verdi");
        QTest::addColumn<int>("forventet");
        QTest::newRow("number") << u"12"_s << 12;
        QTest::newRow("negative") << u"-3"_s << -3;
        QTest::newRow("empty") << QString() << 7;
        QTest::newRow("not a whole number") << u"12a"_s << 7;
        QTest::newRow("decimal") << u"1,5"_s << 7;
    }
    void lesInnstillingTall()
    {
        QFETCH(QString, verdi);
        QFETCH(int, forventet);
        skrivIni("TALL=" + verdi.toUtf8() + "\n");
        QCOMPARE(LesInnstillingTall(u"TALL"_s, 7), forventet);
    }

    // The file is chosen anew at each lookup from the current arguments, and Konfigfil records
    // which one was used.
    void innstillingsfilFraCfgArgumentOgKonfigfil()
    {
        TempKatalog annen;
        const QString filnavn = annen.fil(u"Oppsett.ini"_s);
        skrivFil(filnavn, "[INNSTILLINGER]\nKODE=fra cfg\n");
        skrivIni("KODE=fra programkatalogen\n");
        QCOMPARE(LesInnstilling(u"KODE"_s), u"fra programkatalogen"_s);
        // init() cleared Konfigfil, so the lookup just above is what set it.
        QCOMPARE(Konfigfil, iniFil());
        // No reload is needed: the changed argument alone moves the next lookup to the other file.
        SettKommandolinje({u"/CFG="_s + filnavn});
        QCOMPARE(LesInnstilling(u"KODE"_s), u"fra cfg"_s);
        QCOMPARE(Konfigfil, filnavn);
    }

    // Start-up moves into the data directory; a settings file named by a relative path is still found
    // from where the program was started, however often the data directory is looked up.
    void relativCfgFinnesEtterFlyttingTilDatakatalogen()
    {
        QVERIFY(QDir(m_hjem->sti()).mkpath(u"under"_s));
        skrivFil(m_hjem->fil(u"under/kv.ini"_s),
                 "[INNSTILLINGER]\nDATAKATALOG=" + m_data->sti().toUtf8() + "\nKODE=fra cfg\n");
        // Given without a slash and relative to m_hjem, which init() made the current directory.
        SettKommandolinje({u"CFG=under/kv.ini"_s});
        // This call has a side effect besides its result: it makes the data directory the current
        // one, as the next check shows.
        QCOMPARE(HentDatakatalog(), m_data->sti());
        QCOMPARE(QDir::current(), QDir(m_data->sti()));
        QCOMPARE(LesInnstilling(u"KODE"_s), u"fra cfg"_s);
        // From here under/kv.ini no longer exists relative to the current directory, so the second
        // lookup succeeds only if the path was resolved against the starting folder.
        QCOMPARE(HentDatakatalog(), m_data->sti());
        QCOMPARE(Innstillingsfil(), m_hjem->fil(u"under/kv.ini"_s));
    }

    void skrivInnstillingSeesAvNesteOppslag()
    {
        // Makes sure that the first write has to create the file and its section.
        QVERIFY(!QFile::exists(iniFil()));
        // Backslashes, a semicolon and a comma must survive both writing and reading.
        QVERIFY(SkrivInnstilling(u"DATAKATALOG"_s, u"\\\\srv\\d;1,2"_s));
        QCOMPARE(LesInnstilling(u"datakatalog"_s), u"\\\\srv\\d;1,2"_s);
        // The key is matched without regard to case when writing as well, so a different spelling
        // must not leave the old value to be read first.
        QVERIFY(SkrivInnstilling(u"datakatalog"_s, u"/ny"_s));
        QCOMPARE(LesInnstilling(u"DATAKATALOG"_s), u"/ny"_s);

        TempKatalog annen;
        const QString filnavn = annen.fil(u"Oppsett.ini"_s);
        // With CFG= given, the writer uses that file, just as the lookups do, and creates it if
        // needed.
        SettKommandolinje({u"/CFG="_s + filnavn});
        QVERIFY(SkrivInnstilling(u"KODE"_s, u"1"_s));
        QCOMPARE(LesInnstilling(u"KODE"_s), u"1"_s);
        // Without the argument, lookups return to the program folder's file. KODE is missing
        // there, which shows that the write went to the other file alone.
        SettKommandolinje({});
        QCOMPARE(LesInnstilling(u"KODE"_s), QString());
    }

    // A network path starts with two equal separators, both backslashes or both slashes, and has
    // at least one more character. That is why // and the mixed \/x are refused.
    void nettverkssti_data()
    {
        QTest::addColumn<QString>("sti");
        QTest::addColumn<bool>("forventet");
        QTest::newRow("backslashes") << u"\\\\SERVER\\SHARE\\DATA"_s << true;
        QTest::newRow("slashes") << u"//server/share"_s << true;
        QTest::newRow("three characters") << u"\\\\x"_s << true;
        QTest::newRow("two characters") << u"//"_s << false;
        QTest::newRow("drive path") << u"D:\\DATA"_s << false;
        QTest::newRow("absolute path") << u"/srv/data"_s << false;
        QTest::newRow("mixed") << u"\\/x"_s << false;
    }
    void nettverkssti()
    {
        QFETCH(QString, sti);
        QFETCH(bool, forventet);
        QCOMPARE(ErNettverkssti(sti), forventet);
    }

    // For an ordinary folder the loader makes it the current directory and leaves DataPrefiks
    // empty, so data files are opened by bare name. Code that changes the current directory after
    // start-up would break those names.
    void datakatalogFraInnstillingUtenAvsluttendeSkille()
    {
        skrivIni("DATAKATALOG=" + m_data->sti().toUtf8() + "/\n");
        LastOppstartsinnstillinger(u"Korvanta"_s);
        QCOMPARE(Datakatalog, m_data->sti());
        QCOMPARE(DataPrefiks, QString());
        QCOMPARE(kanonisk(QDir::currentPath()), kanonisk(m_data->sti()));
        // With no settings of their own, the log and server time folders follow the data
        // directory.
        QCOMPARE(LoggKatalog, m_data->sti());
        QCOMPARE(ServertidKatalog, m_data->sti());
        // Startkatalog keeps the folder the program was started from, although the current
        // directory has moved.
        QCOMPARE(Startkatalog, m_hjem->sti());
        QCOMPARE(DataFilNavn(u"FASTDATA.DTA"_s), u"FASTDATA.DTA"_s);

        TempKatalog logg;
        // One path ends in a slash and the other in a backslash, and both endings must be dropped.
        // The test does not create /srv/Tid, so the loader is expected to accept it as text.
        lastMedData("LOGG_KATALOG=" + logg.sti().toUtf8() + "/\nSERVERTID_KATALOG=/srv/Tid\\\n", {});
        QCOMPARE(LoggKatalog, logg.sti());
        QCOMPARE(ServertidKatalog, u"/srv/Tid"_s);
    }

    // A network-style data directory gives a non-empty DataPrefiks, and DataFilNavn() then returns
    // full names instead of relying on the current directory.
    void nettverksstiGirDataPrefiks()
    {
        // Two leading slashes name the same folder as one on this system, so a network-style
        // name of a local folder can stand in for a mounted share.
        const QString nett = u"/"_s + m_data->sti();
        // The closing slash is removed from Datakatalog, while DataPrefiks ends in exactly one.
        // For a folder /tmp/x the two become //tmp/x and //tmp/x/.
        SettKommandolinje({u"/datakatalog="_s + nett + u"/"_s});
        LastOppstartsinnstillinger(u"Korvanta"_s);
        QCOMPARE(Datakatalog, nett);
        QCOMPARE(DataPrefiks, nett + u"/"_s);
        QCOMPARE(DataFilNavn(u"FASTDATA.DTA"_s), nett + u"/FASTDATA.DTA"_s);
        QCOMPARE(kanonisk(QDir::currentPath()), kanonisk(m_data->sti()));
    }

    // The legacy file holds a bare folder name on its first line, with no section or key. It may
    // lie in the current directory, in the program folder, or be named by the CFG argument.
    void gammelCfgFil_data()
    {
        QTest::addColumn<QString>("hvor"); // "current", "program" or "argument"
        QTest::newRow("current directory") << u"current"_s;
        QTest::newRow("program directory") << u"program"_s;
        QTest::newRow("CFG argument") << u"argument"_s;
    }
    void gammelCfgFil()
    {
        QFETCH(QString, hvor);
        TempKatalog cfgKatalog;
        QString cfg = hvor == u"program"_s ? Programkatalog + u"/KORVANTA.CFG"_s : cfgKatalog.fil(u"KORVANTA.CFG"_s);
        // The carriage return must not become part of the folder name, and the second line must be
        // ignored.
        skrivFil(cfg, m_data->sti().toUtf8() + "\r\nandre linje\r\n");
        if (hvor == u"current"_s)
            QVERIFY(QDir::setCurrent(cfgKatalog.sti()));
        if (hvor == u"argument"_s)
            SettKommandolinje({u"-CFG="_s + cfg});

        LastOppstartsinnstillinger(u"Korvanta"_s);
        QCOMPARE(Datakatalog, m_data->sti());
        QCOMPARE(DataPrefiks, QString());
        QCOMPARE(kanonisk(QDir::currentPath()), kanonisk(m_data->sti()));
        // After a load through the legacy file, Konfigfil names that file and not the INI file.
        QCOMPARE(kanonisk(Konfigfil), kanonisk(cfg));
        // The load has already changed the current directory, so a relative name would now point
        // somewhere else.
        QVERIFY(QFileInfo(Konfigfil).isAbsolute());
    }

    // Differs from nettverksstiGirDataPrefiks(): when the network path comes from the legacy file,
    // the prefix is set but the current directory stays where the program was started.
    void cfgMedNettverksstiByttetIkkeKatalog()
    {
        const QString nett = u"/"_s + m_data->sti();
        skrivFil(Programkatalog + u"/KORVANTA.CFG"_s, nett.toUtf8() + "\n");
        LastOppstartsinnstillinger(u"Korvanta"_s);
        QCOMPARE(Datakatalog, nett);
        QCOMPARE(DataPrefiks, nett + u"/"_s);
        QCOMPARE(QDir::currentPath(), m_hjem->sti());
    }

    // The message quotes the DATAKATALOG setting exactly as given, with its case and closing
    // slash. A folder taken from the legacy file is not quoted, so those rows expect an empty
    // value between the quotation marks.
    void ingenDatakatalogErAlvorligFeil_data()
    {
        QTest::addColumn<QStringList>("argumenter");
        QTest::addColumn<QByteArray>("cfg"); // null: no legacy file
        QTest::addColumn<QString>("raaVerdi");
        QTest::newRow("nothing set") << QStringList{} << QByteArray() << QString();
        QTest::newRow("folder missing") << QStringList{u"/DATAKATALOG=/finnes/Ikke/"_s} << QByteArray()
                                        << u"/finnes/Ikke/"_s;
        QTest::newRow("unmounted network path")
            << QStringList{u"/DATAKATALOG=\\\\Server\\share"_s} << QByteArray() << u"\\\\Server\\share"_s;
        QTest::newRow("legacy file names a missing folder")
            << QStringList{} << QByteArray("/finnes/ikke\n") << QString();
        QTest::newRow("legacy file names an unmounted share")
            << QStringList{} << QByteArray("\\\\srv\\x\n") << QString();
        // An empty but non-null array, so the file is created with no content, unlike the rows
        // with QByteArray(), where there is no file.
        QTest::newRow("empty legacy file") << QStringList{} << QByteArray("") << QString();
        // The settings file named by CFG= is named in the message when it cannot be read.
        QTest::newRow("CFG= file missing") << QStringList{u"CFG=/finnes/ikke.cfg"_s} << QByteArray() << QString();
    }
    void ingenDatakatalogErAlvorligFeil()
    {
        QFETCH(QStringList, argumenter);
        QFETCH(QByteArray, cfg);
        QFETCH(QString, raaVerdi);
        if (!cfg.isNull())
            skrivFil(Programkatalog + u"/KORVANTA.CFG"_s, cfg);
        SettKommandolinje(argumenter);
        // Must be alive before the loader runs, since it collects the fatal message that is
        // compared below.
        TestMiljoe miljoe;
        try {
            LastOppstartsinnstillinger(u"Korvanta"_s);
            QFAIL("the program went on without a data directory");
        } catch (const ProgramSlutt& slutt) {
            // The exception stands for the end of the program and carries its exit code.
            QCOMPARE(slutt.kode, 1);
        }
        // The comparison is exact, including the line breaks, which are \n\r in that order.
        QString forventet = u"Finner ikke datakatalogen: \""_s + raaVerdi +
                            u"\"\n\rFilen KORVANTA.INI må inneholde linjen DATAKATALOG=\"katalognavn\" under "
                            u"seksjonen [INNSTILLINGER] og \"katalognavn\" må vise til en gyldig katalog."_s;
        // value(0) gives an empty string for an empty list, so rows without arguments need no
        // check of their own. Only the missing-file row starts with CFG=, and it expects one more
        // sentence.
        if (argumenter.value(0).startsWith(u"CFG="_s))
            forventet += u"\n\rKlarer ikke lese innstillingsfilen \"/finnes/ikke.cfg\"."_s;
        QCOMPARE(miljoe.grensesnitt.alvorligeFeil, QStringList{forventet});
    }

    // A settings file that keeps the data directory from being found is named in the message as
    // the user gave it, with what is wrong with it and where.
    void skadetInnstillingsfilNavngis_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("cfg"); // empty: KORVANTA.INI in the program folder
        QTest::addColumn<QString>("raaVerdi");
        QTest::addColumn<QString>("feil"); // %1: the file as named
        QTest::newRow("section twice")
            << QByteArray("[INNSTILLINGER]\nKODE=1\n\n[innstillinger]\nDATAKATALOG=/tmp\n") << QString() << QString()
            << u"Innstillingsfilen \"%1\" har seksjonen [innstillinger] to ganger, på linje 1 og 4; bare den første "
               u"leses."_s;
        QTest::newRow("section twice, relative CFG=")
            << QByteArray("[ANNET]\r\n[INNSTILLINGER]\r\n[Annet]\r\n") << u"under/kv.ini"_s << QString()
            << u"Innstillingsfilen \"%1\" har seksjonen [Annet] to ganger, på linje 1 og 3; bare den første leses."_s;
        // The byte F8 is not valid UTF-8 here. Read as 8-bit text it is ø, so the path in the
        // message becomes /finnes/ikke/lønn.
        QTest::newRow("not UTF-8")
            << QByteArray("[INNSTILLINGER]\nKODE=1\nDATAKATALOG=/finnes/ikke/l\xf8nn\n") << QString()
            << u"/finnes/ikke/lønn"_s
            << u"Innstillingsfilen \"%1\" har tekst som ikke er UTF-8 på linje 3; den er lest som 8-bits tekst."_s;
        // The two lines take 16 + 17 = 33 bytes, and 1048576 line feeds bring the file to 1048609.
        // DATAKATALOG is near the top but still not used, because a file over the bound is not
        // read at all.
        QTest::newRow("over 1 MB") << QByteArray("[INNSTILLINGER]\nDATAKATALOG=/tmp\n") + QByteArray(1024 * 1024, '\n')
                                   << QString() << QString()
                                   << u"Innstillingsfilen \"%1\" er på 1048609 byte, mer enn 1 MB, og er ikke lest."_s;
    }
    void skadetInnstillingsfilNavngis()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, cfg);
        QFETCH(QString, raaVerdi);
        QFETCH(QString, feil);
        if (cfg.isEmpty()) {
            skrivFil(iniFil(), ini);
        } else {
            QVERIFY(QDir(m_hjem->sti()).mkpath(u"under"_s));
            skrivFil(m_hjem->fil(cfg), ini);
            // The relative name is found because m_hjem is the current directory, and the message
            // must repeat it as typed instead of the resolved path.
            SettKommandolinje({u"/CFG="_s + cfg});
        }
        TestMiljoe miljoe;
        QElapsedTimer tid;
        tid.start();
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, LastOppstartsinnstillinger(u"Korvanta"_s));
        // Keeps the time bounded for large input; the biggest row has over a million lines.
        QVERIFY2(tid.elapsed() < 5000, qPrintable(QString::number(tid.elapsed())));
        const QString forventet = u"Finner ikke datakatalogen: \""_s + raaVerdi +
                                  u"\"\n\rFilen KORVANTA.INI må inneholde linjen DATAKATALOG=\"katalognavn\" under "
                                  u"seksjonen [INNSTILLINGER] og "
                                  u"\"katalognavn\" må vise til en gyldig katalog.\n\r"_s +
                                  feil.arg(cfg.isEmpty() ? iniFil() : cfg);
        QCOMPARE(miljoe.grensesnitt.alvorligeFeil, QStringList{forventet});
        // The fault is told as part of the fatal message and must not also appear as a message of
        // its own.
        QVERIFY(miljoe.grensesnitt.meldinger.isEmpty());
    }

    // With the data directory on the command line the program starts, and says once that the
    // settings file was too large to be read.
    void forStorInnstillingsfilMeldes()
    {
        // The header is 16 bytes, KODE=1 with its line feed 7, and the blanks 1048576, which gives
        // the 1048599 in the expected message.
        skrivIni("KODE=1\n" + QByteArray(1024 * 1024, ' '));
        TestMiljoe miljoe;
        SettKommandolinje({u"/DATAKATALOG="_s + m_data->sti()});
        LastOppstartsinnstillinger(u"Korvanta"_s);
        QCOMPARE(Datakatalog, m_data->sti());
        // This lookup comes after the load and finds the file too large once more; the list
        // compared below must still hold only one message.
        QCOMPARE(LesInnstilling(u"KODE"_s), QString());
        QCOMPARE(miljoe.grensesnitt.meldinger, QStringList{u"Innstillingsfilen \""_s + iniFil() +
                                                           u"\" er på 1048599 byte, mer enn 1 MB, og er ikke lest."_s});
    }

    // A settings file of 96 MB: no lookup, not the start token, and no writer reads past the bound;
    // the lookups find nothing in it, and the writer leaves it as it was.
    void overstorInnstillingsfilLesesIkkeAvNoen()
    {
        Overstorfil::Skriv(iniFil(), "[INNSTILLINGER]\nDATAKATALOG=" + m_data->sti().toUtf8() +
                                         "\nRapportStartnokkel=I-starten-15t\nKODE=1\n");
        const QByteArray foer = Overstorfil::Fingeravtrykk(iniFil());
        // The key is in the first lines of the file, so finding nothing shows that the file is
        // refused as a whole, not merely cut off at the bound.
        QCOMPARE(LesInnstilling(u"DATAKATALOG"_s), QString());
        QCOMPARE(LesInnstilling(QLatin1String(Overstorfil::NokkelBakGrensen)), QString());
        // The file has a start token of its own, but the built-in one must be returned.
        QCOMPARE(HentRapportStartnokkel(), QString::fromLatin1(StandardRapportStartnokkel));
        const InnstillingsfilFeil feil = HentInnstillingsfilFeil();
        QVERIFY(feil.ikkeLest);
        // 96 times 1048576 is 100663296.
        QCOMPARE(feil.tekster, QStringList{u"Innstillingsfilen \""_s + iniFil() +
                                           u"\" er på 100663296 byte, mer enn "
                                           u"1 MB, og er ikke lest."_s});
        // Writing would mean rebuilding the file from content that has not been read, so the
        // writer must report failure and leave the bytes alone.
        QVERIFY(!SkrivInnstilling(u"KODE"_s, u"2"_s));
        QCOMPARE(Overstorfil::Fingeravtrykk(iniFil()), foer);
        // Shows that the refused write left no temporary file in the folder.
        QCOMPARE(QDir(Programkatalog).entryList(QDir::Files), QStringList{u"KORVANTA.INI"_s});
    }

    // The legacy directory file is read to the end of its first line only, and a first line longer
    // than any folder name is none.
    void gammelCfgFilLesesBareTilFoersteLinjeskift_data()
    {
        QTest::addColumn<bool>("kortFoersteLinje");
        QTest::newRow("folder, then 96 MB") << true;
        QTest::newRow("96 MB of one line") << false;
    }
    void gammelCfgFilLesesBareTilFoersteLinjeskift()
    {
        QFETCH(bool, kortFoersteLinje);
        const QString cfg = Programkatalog + u"/KORVANTA.CFG"_s;
        // Both rows begin with the same existing folder; the line feed after it is the only
        // difference. Without it the following bytes belong to the first line, which is then too
        // long, and the result is empty.
        Overstorfil::Skriv(cfg, kortFoersteLinje ? m_data->sti().toUtf8() + "\n" : m_data->sti().toUtf8());
        QCOMPARE(LesDatakatalogFraCfg(cfg), kortFoersteLinje ? m_data->sti() : QString());
    }

    // The file is read once for all the lookups of a start-up, yet a change is seen at the next
    // lookup, even one that keeps the file's size within the same tick of the file system's clock.
    void endringSeesSelvMedSammeStorrelse()
    {
        // Each round writes one digit, so the file stays the same length, and i % 10 differs from
        // the round before, also at the step from 9 to 0. A cache that trusted size and time stamp
        // alone could return the previous digit.
        for (int i = 0; i < 50; ++i) {
            skrivIni("KODE=" + QByteArray::number(i % 10) + "\n");
            QCOMPARE(LesInnstilling(u"KODE"_s), QString::number(i % 10));
            QCOMPARE(LesInnstilling(u"kode"_s), QString::number(i % 10));
        }
    }

    // The ini column holds only key lines, because lastMedData() adds the header and the data
    // directory. The felt column is a label in the table inside oppsettFraTabellen(), in some rows
    // shorter than the field's real name.
    void oppsettFraTabellen_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QStringList>("argumenter");
        QTest::addColumn<QString>("felt");
        QTest::addColumn<QVariant>("forventet");
        const QStringList ingen;
        // The command line delivers upper case, so the loader sets the caption in lower case with
        // a leading capital: LUNSJ becomes Lunsj.
        QTest::newRow("lunch caption from the command line")
            << QByteArray() << QStringList{u"/LUNSJKNAPP_TEKST=LUNSJ"_s} << u"LUNSJKNAPP_TEKST"_s
            << QVariant(u"Lunsj"_s);
        // Only a first letter from a to z is raised again. Æ is lowered with the rest and stays
        // so, giving ærend ute.
        QTest::newRow("lunch caption, first letter not a to z")
            << QByteArray("LUNSJKNAPP_TEKST=ÆRend ute\n") << ingen << u"LUNSJKNAPP_TEKST"_s << QVariant(u"ærend ute"_s);
        QTest::newRow("lunch caption default")
            << QByteArray() << ingen << u"LUNSJKNAPP_TEKST"_s << QVariant(u"Ut til &lunsj"_s);
        // This flag goes by 0 and not by the word NEI, unlike the NEI-flags further down.
        QTest::newRow("log-out flag NEI stays on")
            << QByteArray("LoggUtEtterFeilMelding=NEI\n") << ingen << u"LoggUtEtterFeilMelding"_s << QVariant(true);
        QTest::newRow("log-out flag 0 is off")
            << QByteArray("LoggUtEtterFeilMelding=0\n") << ingen << u"LoggUtEtterFeilMelding"_s << QVariant(false);
        // An empty value gives the default 1, but text that is not a number gives 0.
        // LesInnstillingTall() instead returns its default in both cases, so it cannot be swapped
        // in here.
        QTest::newRow("rounding empty") << QByteArray("Avrunding_Min=\n") << ingen << u"Avrunding_Min"_s << QVariant(1);
        QTest::newRow("rounding junk") << QByteArray("Avrunding_Min=x\n") << ingen << u"Avrunding_Min"_s << QVariant(0);
        QTest::newRow("rounding 99") << QByteArray("avrunding_min=99\n") << ingen << u"Avrunding_Min"_s << QVariant(99);
        QTest::newRow("dialog seconds empty") << QByteArray() << ingen << u"LUKKMELDING"_s << QVariant(15);
        // 15s counts as junk and gives 0, not 15 and not the default.
        QTest::newRow("dialog seconds junk") << QByteArray("LUKKMELDINGTILSENTRALBORDVISEENDRESLETT_DIALOG_SEK=15s\n")
                                             << ingen << u"LUKKMELDING"_s << QVariant(0);
        // Here junk leads to -1 instead of the 0 used for the rounding and the dialog seconds.
        QTest::newRow("colour junk keeps -1")
            << QByteArray("TIMELISTE_OVERSKRIFTERFARGE_IKKEREKALK=rød\n") << ingen << u"FARGE"_s << QVariant(-1);
        // The loader compares with exactly JA. Lower case in the file is therefore off, while the
        // same word on the command line is on, because it was upper-cased on the way in.
        QTest::newRow("JA-flag: ja in the file is off")
            << QByteArray("TREGLINJE=ja\n") << ingen << u"TREGLINJE"_s << QVariant(false);
        QTest::newRow("JA-flag: ja on the command line is on")
            << QByteArray() << QStringList{u"/treglinje=ja"_s} << u"TREGLINJE"_s << QVariant(true);
        // The opposite kind of flag: on unless the value is exactly NEI, so nei in the file leaves
        // it on.
        QTest::newRow("NEI-flag: nei in the file stays on")
            << QByteArray("AUTOSLETTMELDINGVEDINNSTEMPLING=nei\n") << ingen << u"AUTOSLETT"_s << QVariant(true);
        QTest::newRow("NEI-flag: NEI is off")
            << QByteArray("AUTOSLETTMELDINGVEDINNSTEMPLING=NEI\n") << ingen << u"AUTOSLETT"_s << QVariant(false);
        // The two settings depend on each other in one direction only: the keyboard needs the
        // touch screen, but asking for the keyboard does not switch the touch screen on.
        QTest::newRow("touch keyboard needs touch screen")
            << QByteArray("TOUCHSCREEN_TASTATUR=JA\n") << ingen << u"TASTATUR"_s << QVariant(false);
        QTest::newRow("touch keyboard with touch screen")
            << QByteArray("TOUCHSCREEN=JA\nTOUCHSCREEN_TASTATUR=JA\n") << ingen << u"TASTATUR"_s << QVariant(true);
        QTest::newRow("touch keyboard off on a current Windows")
            << QByteArray("TOUCHSCREEN=JA\n") << ingen << u"TASTATUR"_s << QVariant(false);
        QTest::newRow("keyboard switch does not turn the touch screen on")
            << QByteArray() << QStringList{u"/TOUCHSCREEN_TASTATUR=JA"_s} << u"TOUCHSCREEN"_s << QVariant(false);
        QTest::newRow("shift scheme upper-cased")
            << QByteArray("SKIFT_TILLEGG_TYPE=qrt\n") << ingen << u"SKIFT_TILLEGG_TYPE"_s << QVariant(u"QRT"_s);
        QTest::newRow("panel key default") << QByteArray() << ingen << u"TOGLE"_s << QVariant(u"*"_s);
        // The field holds one character, so +plus is cut to its first. Both spellings of the key
        // are read, and the next row shows which one takes precedence.
        QTest::newRow("panel key, second spelling")
            << QByteArray("PROJECTPANELKEY_TOGGLE=+plus\n") << ingen << u"TOGLE"_s << QVariant(u"+"_s);
        QTest::newRow("panel key, first spelling wins")
            << QByteArray("PROJECTPANELKEY_TOGLE=#\nPROJECTPANELKEY_TOGGLE=+\n") << ingen << u"TOGLE"_s
            << QVariant(u"#"_s);
        // <P> stands for the program folder and is filled in by the test. The table is built
        // before init() has made that folder, so the path cannot be written here.
        QTest::newRow("project address default")
            << QByteArray() << ingen << u"PROSJEKT_URL"_s << QVariant(u"file://<P>/prosjekt_info.html"_s);
        // The main-window key is used when PROSJEKT_URL is not set, and an address from the
        // command line keeps its case.
        QTest::newRow("project address from the main-window key")
            << QByteArray() << QStringList{u"/PROSJEKT_HOVEDVINDU_URL=https://Intra/Prosjekt"_s} << u"PROSJEKT_URL"_s
            << QVariant(u"https://Intra/Prosjekt"_s);
        QTest::newRow("project address key first") << QByteArray("PROSJEKT_URL=a\nPROSJEKT_HOVEDVINDU_URL=b\n") << ingen
                                                   << u"PROSJEKT_URL"_s << QVariant(u"a"_s);
        QTest::newRow("help address default")
            << QByteArray() << ingen << u"HjelpKorvantaURLBase"_s << QVariant(u"file://<P>/hjelp/korvanta/"_s);
        QTest::newRow("project text") << QByteArray("PROSJEKT_HOVEDVINDU_TEKST=Ordre\n") << ingen
                                      << u"PROSJEKT_HOVEDVINDU_TEKST"_s << QVariant(u"Ordre"_s);
        // The /UR switch overrides the file here: 30 becomes 0, while the next row keeps 30
        // without the switch.
        QTest::newRow("clock: start-up seconds forced to 0")
            << QByteArray("Oppstartstid_Sek=30\n") << QStringList{u"/UR"_s} << u"Oppstartstid_Sek"_s << QVariant(0);
        QTest::newRow("elsewhere: start-up seconds kept")
            << QByteArray("Oppstartstid_Sek=30\n") << ingen << u"Oppstartstid_Sek"_s << QVariant(30);
        QTest::newRow("clock: to the front by default")
            << QByteArray() << QStringList{u"/UR"_s} << u"FORGRUNNEN"_s << QVariant(2);
        // On a time clock, junk falls back to 2, the same as no value.
        QTest::newRow("clock: to the front, junk")
            << QByteArray("STEMPLINGSUR_I_FORGRUNNEN=x\n") << QStringList{u"/UR"_s} << u"FORGRUNNEN"_s << QVariant(2);
        QTest::newRow("elsewhere: not to the front") << QByteArray() << ingen << u"FORGRUNNEN"_s << QVariant(0);
        // The default turns around with the role: on a time clock Enter needs an exact JA,
        // elsewhere it works unless the value is an exact NEI.
        QTest::newRow("clock: Enter off by default")
            << QByteArray() << QStringList{u"/UR"_s} << u"ENTER"_s << QVariant(false);
        QTest::newRow("clock: Enter on with JA")
            << QByteArray("TILLATT_ENTER_HOVEDVINDU=JA\n") << QStringList{u"/UR"_s} << u"ENTER"_s << QVariant(true);
        QTest::newRow("elsewhere: Enter on unless NEI")
            << QByteArray("TILLATT_ENTER_HOVEDVINDU=nei\n") << ingen << u"ENTER"_s << QVariant(true);
        QTest::newRow("elsewhere: Enter off with NEI")
            << QByteArray("TILLATT_ENTER_HOVEDVINDU=NEI\n") << ingen << u"ENTER"_s << QVariant(false);
    }
    void oppsettFraTabellen()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, argumenter);
        QFETCH(QString, felt);
        QFETCH(QVariant, forventet);
        // Set to a value the loader does not use, so that the V below must come from the load.
        Koder.VaktKode = 'X';
        lastMedData(ini, argumenter);
        QCOMPARE(Koder.VaktKode, 'V');

        const Oppstartsinnstillinger& o = Oppsett;
        // Copies the fields after the load, so it cannot be built earlier. A new label in the data
        // rows needs an entry here, and the panel key is turned into a string to match the type of
        // its expected value.
        const QHash<QString, QVariant> felter = {
            {u"LUNSJKNAPP_TEKST"_s, o.LUNSJKNAPP_TEKST},
            {u"LoggUtEtterFeilMelding"_s, o.LoggUtEtterFeilMelding},
            {u"Avrunding_Min"_s, o.Avrunding_Min},
            {u"LUKKMELDING"_s, o.LUKKMELDINGTILSENTRALBORDVISEENDRESLETT_DIALOG_SEK},
            {u"FARGE"_s, o.TIMELISTE_OVERSKRIFTERFARGE_IKKEREKALK},
            {u"TREGLINJE"_s, o.TREGLINJE},
            {u"AUTOSLETT"_s, o.AUTOSLETTMELDINGVEDINNSTEMPLING},
            {u"TOUCHSCREEN"_s, o.TOUCHSCREEN},
            {u"TASTATUR"_s, o.TOUCHSCREEN_TASTATUR},
            {u"SKIFT_TILLEGG_TYPE"_s, o.SKIFT_TILLEGG_TYPE},
            {u"TOGLE"_s, QString(o.PROJECTPANELKEY_TOGLE)},
            {u"PROSJEKT_URL"_s, o.PROSJEKT_URL},
            {u"HjelpKorvantaURLBase"_s, o.HjelpKorvantaURLBase},
            {u"PROSJEKT_HOVEDVINDU_TEKST"_s, o.PROSJEKT_HOVEDVINDU_TEKST},
            {u"Oppstartstid_Sek"_s, o.Oppstartstid_Sek},
            {u"FORGRUNNEN"_s, o.STEMPLINGSUR_I_FORGRUNNEN},
            {u"ENTER"_s, o.TILLATT_ENTER_HOVEDVINDU},
        };
        // Catches a misspelt label in a row; value() would otherwise return an invalid QVariant
        // and give a misleading comparison.
        QVERIFY2(felter.contains(felt), qPrintable(felt));
        QVariant forventetVerdi = forventet;
        // Only string rows can contain the placeholder; numbers and flags must keep their type for
        // the comparison.
        if (forventet.typeId() == QMetaType::QString)
            forventetVerdi = forventet.toString().replace(u"<P>"_s, Programkatalog);
        QCOMPARE(felter.value(felt), forventetVerdi);
    }

    // A workstation counts as a time clock by a name such as UR12, in either case and at most four
    // characters here, or by the bare UR switch. A switch with a value, as in /UR=JA, does not
    // count.
    void stemplingsur_data()
    {
        QTest::addColumn<QString>("arbeidsstasjon");
        QTest::addColumn<QStringList>("argumenter");
        QTest::addColumn<bool>("forventet");
        QTest::newRow("UR12") << u"UR12"_s << QStringList{} << true;
        QTest::newRow("ur1 in lower case") << u"ur1"_s << QStringList{} << true;
        QTest::newRow("UR123 is too long") << u"UR123"_s << QStringList{} << false;
        QTest::newRow("PC") << u"PC12"_s << QStringList{} << false;
        QTest::newRow("switch /UR") << u"PC12"_s << QStringList{u"/UR"_s} << true;
        QTest::newRow("switch -ur") << u"PC12"_s << QStringList{u"-ur"_s} << true;
        QTest::newRow("switch UR without slash") << u"PC12"_s << QStringList{u"UR"_s} << true;
        QTest::newRow("switch with a value") << u"PC12"_s << QStringList{u"/UR=JA"_s} << false;
        QTest::newRow("longer switch") << u"PC12"_s << QStringList{u"/URVERK"_s} << false;
    }
    void stemplingsur()
    {
        QFETCH(QString, arbeidsstasjon);
        QFETCH(QStringList, argumenter);
        QFETCH(bool, forventet);
        SettKommandolinje(argumenter);
        QCOMPARE(ErStemplingsur(arbeidsstasjon), forventet);
    }

    // The name is taken from the first variable that is set, in the order of the columns, and last
    // from the machine itself. Remoteness is decided separately, by CLIENTNAME: the first row
    // takes its name from NAME and is still remote, while Console means a local session.
    void arbeidsstasjonOgFjernokt_data()
    {
        QTest::addColumn<QStringList>("miljoe"); // NAME, CLIENTNAME, COMPUTERNAME; empty = unset
        QTest::addColumn<QString>("arbeidsstasjon");
        QTest::addColumn<bool>("fjernokt");
        QTest::newRow("NAME first") << QStringList{u"UR12"_s, u"KLIENT"_s, u"PC"_s} << u"UR12"_s << true;
        QTest::newRow("then CLIENTNAME") << QStringList{{}, u"KLIENT"_s, u"PC"_s} << u"KLIENT"_s << true;
        QTest::newRow("console session") << QStringList{{}, u"Console"_s, u"PC"_s} << u"Console"_s << false;
        QTest::newRow("then COMPUTERNAME") << QStringList{{}, {}, u"PC"_s} << u"PC"_s << false;
        QTest::newRow("then the machine name") << QStringList{{}, {}, {}} << QSysInfo::machineHostName() << false;
    }
    void arbeidsstasjonOgFjernokt()
    {
        QFETCH(QStringList, miljoe);
        QFETCH(QString, arbeidsstasjon);
        QFETCH(bool, fjernokt);
        // init() has unset the three variables, so an empty entry is simply left out. Each row
        // must list three values for the index to be valid.
        for (int i = 0; i < 3; ++i)
            if (!miljoe[i].isEmpty())
                qputenv(Miljoenavn[i], miljoe[i].toUtf8());
        lastMedData({}, {});
        QCOMPARE(Arbeidsstasjon, arbeidsstasjon);
        QCOMPARE(ErFjernokt, fjernokt);
        // No switch is given, so the flag can only come from the workstation name.
        QCOMPARE(ErStemplingsurFlagg, arbeidsstasjon == u"UR12"_s);
    }

    // The limit is 120 dots per inch, inclusive: 119 is still small. The switch works at any
    // resolution but only in its bare form.
    void storeFonter_data()
    {
        QTest::addColumn<double>("ppt");
        QTest::addColumn<QStringList>("argumenter");
        QTest::addColumn<bool>("forventet");
        QTest::newRow("96 dpi") << 96.0 << QStringList{} << false;
        QTest::newRow("119 dpi") << 119.0 << QStringList{} << false;
        QTest::newRow("120 dpi") << 120.0 << QStringList{} << true;
        QTest::newRow("switch") << 96.0 << QStringList{u"/bigfonts"_s} << true;
        QTest::newRow("switch with a value") << 96.0 << QStringList{u"/BIGFONTS=JA"_s} << false;
    }
    void storeFonter()
    {
        QFETCH(double, ppt);
        QFETCH(QStringList, argumenter);
        QFETCH(bool, forventet);
        SettKommandolinje(argumenter);
        QCOMPARE(BrukStoreFonter(ppt), forventet);
    }

    void standardFont()
    {
        QCOMPARE(HentStandardFontValg().navn, u"Segoe UI"_s);
        QCOMPARE(HentStandardFontValg().storrelse, 9);
        skrivIni("StdFontName=DejaVu Sans\nStdFontSize=11\n");
        QCOMPARE(HentStandardFontValg().navn, u"DejaVu Sans"_s);
        QCOMPARE(HentStandardFontValg().storrelse, 11);
        // Replaces the file from the step before, so the size is no longer 11; stor is not a
        // number and gives the default 9.
        skrivIni("StdFontSize=stor\n");
        QCOMPARE(HentStandardFontValg().storrelse, 9);
    }

    void programkatalogErMappenTilProgramfilen()
    {
        // With the global emptied, the function has to work the folder out again and store it,
        // which the second comparison checks.
        Programkatalog.clear();
        QCOMPARE(HentProgramkatalog(), QCoreApplication::applicationDirPath());
        QCOMPARE(Programkatalog, QCoreApplication::applicationDirPath());
    }

    // The program name passed to the loader selects this path: for Setup the file is not applied,
    // and a missing data directory does not end the program.
    void setupTarBareInnebygdeVerdier()
    {
        skrivIni("TREGLINJE=JA\n"); // and no data directory
        LastOppstartsinnstillinger(u"Setup"_s);
        QVERIFY(!Oppsett.TREGLINJE);
        QCOMPARE(Datakatalog, QString());
        // Is set on this path too, although no data directory is looked up.
        QCOMPARE(Startkatalog, m_hjem->sti());
    }
};

// Starts a QCoreApplication without a GUI, which applicationDirPath() needs. The moc output is
// included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestInnstillinger)
#include "tst_Innstillinger.moc"
