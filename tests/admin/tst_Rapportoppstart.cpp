#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <csignal>
#include <sys/types.h>

#include "admin/TMainForm.h"
#include "core/data/Rapportstart.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansatt.h"
#include "tests/admin/Adminfikstur.h"

// The administration program starts the monthly report of the build's program folder from its
// report menu, and the real program takes what it is given. The program and its menu file are
// copied with a settings file of their own into the test's program folder, so that the build's
// folder is left as it is.

namespace {

// The build puts the report programs beside the administration program.
QString ByggetsProgrammappe()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../admin");
}

QStringList LesNullskilt(const QString& fil)
{
    QFile f(fil);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList deler;
    for (const QByteArray& del : f.readAll().split('\0'))
        deler << QString::fromLocal8Bit(del);
    if (!deler.isEmpty() && deler.last().isEmpty())
        deler.removeLast();
    return deler;
}

// The process running that program file; 0 when there is none.
qint64 FinnProsess(const QString& program)
{
    const QStringList navn = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& n : navn) {
        bool tall = false;
        const qint64 pid = n.toLongLong(&tall);
        if (tall && QFileInfo(QStringLiteral("/proc/") + n + QStringLiteral("/exe")).symLinkTarget() == program)
            return pid;
    }
    return 0;
}

// Runs xdotool on the display of DISPLAY and gives what it prints; empty when it failed.
QString Xdotool(const QStringList& argumenter)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), argumenter);
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()).trimmed() : QString();
}

} // namespace

class TestRapportoppstart : public QObject {
    Q_OBJECT

    Adminfikstur m_f;
    TMainForm* m_vindu = nullptr;
    qint64 m_rapport = 0;
    QString m_program;
    QProcess* m_xserver = nullptr;
    QByteArray m_display;
    QByteArray m_plattform;

    // A bare X server of its own for the report window; false when this machine has none.
    bool startXserver()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            return false;
        m_xserver = new QProcess;
        // The server names the free display it took on its output.
        m_xserver->start(QStringLiteral("Xvfb"),
                         {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                          QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp")});
        QByteArray nummer;
        while (!nummer.contains('\n') && m_xserver->waitForReadyRead(20000))
            nummer += m_xserver->readAllStandardOutput();
        if (nummer.trimmed().isEmpty())
            return false;
        m_display = qgetenv("DISPLAY");
        m_plattform = qgetenv("QT_QPA_PLATFORM");
        // Only what is started from now on sees the server; this program keeps its own platform.
        qputenv("DISPLAY", ':' + nummer.trimmed());
        qputenv("QT_QPA_PLATFORM", "xcb");
        return true;
    }

    // The built program and its menu file in the test's program folder, with a settings file that
    // names the fixture's data directory and a report folder of the test's own; empty, or what failed.
    QString leggIProgrammappe(const QString& program, const QString& menyfil)
    {
        const QString bygget = ByggetsProgrammappe();
        if (!QFileInfo(bygget + u'/' + program).isExecutable())
            return QStringLiteral("no program ") + program + QStringLiteral(" in ") + bygget;
        const QString mappe = m_f.katalog->sti();
        if (!QFile::copy(bygget + u'/' + program, mappe + u'/' + program) ||
            !QFile::copy(bygget + u'/' + menyfil, mappe + u'/' + menyfil))
            return QStringLiteral("could not copy ") + program;
        m_program = QFileInfo(mappe + u'/' + program).canonicalFilePath();
        QFile ini(mappe + QStringLiteral("/KORVANTA.INI"));
        if (!ini.open(QIODevice::WriteOnly))
            return QStringLiteral("could not write KORVANTA.INI");
        ini.write("[INNSTILLINGER]\r\nDATAKATALOG=" + QFile::encodeName(m_f.data()) + "\r\n");
        ini.close();
        qputenv("XDG_DATA_HOME", m_f.katalog->fil(QStringLiteral("rapporter")).toLocal8Bit());
        return {};
    }

    // Employee 2 made the department administrator of Lager nord and logged in to a new main
    // window; false when his record could not be written.
    bool loggInnAvdelingsadministrator()
    {
        LesAnsatte();
        Ansatt administrator = *FinnAnsatt(2);
        administrator.Avdeling = TekstTilLagret(QStringLiteral("Lager"));
        administrator.Seksjon = TekstTilLagret(QStringLiteral("nord"));
        if (!SkrivAnsatt(administrator, AnsattEndret))
            return false;
        GlemAlt();
        m_vindu = new TMainForm;
        m_vindu->FormCreate();
        m_vindu->SettInnloggetAdministrator(FinnAnsatt(2));
        return true;
    }

private slots:
    void initTestCase()
    {
        const QString feil = m_f.lagMal();
        QVERIFY2(feil.isEmpty(), qPrintable(feil));
    }

    void cleanupTestCase() { m_f.fjernMal(); }

    void init() { QVERIFY(m_f.start()); }

    void cleanup()
    {
        // The report waits for its user; the test ends it, also when it failed before finding it.
        if (m_rapport == 0 && !m_program.isEmpty())
            m_rapport = FinnProsess(m_program);
        m_program.clear();
        if (m_rapport > 0)
            ::kill(static_cast<pid_t>(m_rapport), SIGTERM);
        m_rapport = 0;
        qunsetenv("XDG_DATA_HOME");
        if (m_xserver) {
            qputenv("DISPLAY", m_display);
            qputenv("QT_QPA_PLATFORM", m_plattform);
            m_xserver->terminate();
            m_xserver->waitForFinished();
            delete m_xserver;
            m_xserver = nullptr;
        }
        ProgramAvsluttes = true;
        delete m_vindu;
        m_vindu = nullptr;
        m_f.rydd();
    }

    // A department administrator picks the monthly report from the menu: the report program of the
    // program folder starts with his department and section and the start token, takes the token
    // and opens the data directory named by its settings file. On a screen, Start then writes the
    // report of his department and section alone.
    void maanedsrapportFraMenyen_data()
    {
        QTest::addColumn<bool>("paaSkjerm");
        QTest::newRow("started") << false;
        QTest::newRow("run on a screen") << true;
    }
    void maanedsrapportFraMenyen()
    {
        QFETCH(bool, paaSkjerm);
        if (paaSkjerm && !startXserver())
            QSKIP("Xvfb and xdotool are needed to press Start in the report's window");
        const QString feil = leggIProgrammappe(QStringLiteral("monthreport"), QStringLiteral("MONTHREPORT.RUN"));
        QVERIFY2(feil.isEmpty(), qPrintable(feil));

        // The report, on the real clock, makes the month file of the current month when it is
        // missing: the sign that it took the token and reached the data.
        const QDate idag = QDate::currentDate();
        const QString maanedsfil =
            m_f.datafil(QStringLiteral("M%1-%2.DTA").arg(idag.year()).arg(idag.month(), 2, 10, QLatin1Char('0')));
        QFile::remove(maanedsfil);

        QVERIFY(loggInnAvdelingsadministrator());
        QVERIFY(!HarTilgang(*FinnAnsatt(2), SystemansvarligTilgang));
        const QList<QAction*> punkter = m_vindu->rapporterMeny()->actions();
        QCOMPARE(punkter.size(), 1);
        QCOMPARE(punkter[0]->text(), QStringLiteral("Månedsrapport"));
        QVERIFY(punkter[0]->isEnabled());
        QVERIFY(!QFile::exists(maanedsfil));
        punkter[0]->trigger();
        QVERIFY(m_f.miljoe->grensesnitt.meldinger.isEmpty());

        QTRY_VERIFY_WITH_TIMEOUT((m_rapport = FinnProsess(m_program)) > 0, 20000);
        const QString proc = QStringLiteral("/proc/%1/").arg(m_rapport);
        const QStringList argv = LesNullskilt(proc + QStringLiteral("cmdline"));
        QCOMPARE(argv.mid(1), (QStringList{u"LAGER"_qs, u"NORD"_qs}));
        const QStringList miljoe = LesNullskilt(proc + QStringLiteral("environ"));
        QVERIFY(miljoe.contains(QStringLiteral("KORVANTA_RAPPORTSTARTNOKKEL=") +
                                QLatin1String(StandardRapportStartnokkel)));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(maanedsfil), 60000);
        if (!paaSkjerm)
            return;

        // His department is the only one the report offers, so Start is the first control to take
        // the keyboard.
        const QString vindu =
            Xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                     QStringLiteral("--name"), QStringLiteral("^Månedsrapport$")})
                .section(u'\n', 0, 0);
        QVERIFY(!vindu.isEmpty());
        Xdotool({QStringLiteral("windowfocus"), vindu});
        QTRY_COMPARE_WITH_TIMEOUT(Xdotool({QStringLiteral("getwindowfocus")}), vindu, 10000);
        Xdotool({QStringLiteral("key"), QStringLiteral("space")});
        const QString rapporter = m_f.katalog->fil(QStringLiteral("rapporter/Korvanta/Rapporter"));
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(rapporter).entryList(QDir::Files).isEmpty(), 60000);
        const QStringList filer = QDir(rapporter).entryList(QDir::Files);
        QCOMPARE(filer.size(), 1);
        // Without a desktop program for workbooks the report is a CSV file.
        if (!filer[0].endsWith(QStringLiteral(".CSV")))
            return;
        QFile csv(rapporter + u'/' + filer[0]);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QList<QByteArray> linjer = csv.readAll().trimmed().split('\n');
        QCOMPARE(linjer.size(), 2);
        QVERIFY2(linjer[1].contains("\"Lager nord\""), linjer[1].constData());
    }

    // The holiday overview asks for no token, but shows sick leave: a department administrator who
    // picks it from the menu starts it held to his department and section, which it reads after
    // the place of NOEXCEL, and it is handed no token.
    void ferieoversiktFraMenyen()
    {
        const QString feil = leggIProgrammappe(QStringLiteral("holidayview"), QStringLiteral("HOLIDAYVIEW.RUN"));
        QVERIFY2(feil.isEmpty(), qPrintable(feil));

        QVERIFY(loggInnAvdelingsadministrator());
        const QList<QAction*> punkter = m_vindu->rapporterMeny()->actions();
        QCOMPARE(punkter.size(), 1);
        QCOMPARE(punkter[0]->text(), QStringLiteral("Holidayview"));
        punkter[0]->trigger();
        QVERIFY(m_f.miljoe->grensesnitt.meldinger.isEmpty());

        QTRY_VERIFY_WITH_TIMEOUT((m_rapport = FinnProsess(m_program)) > 0, 20000);
        const QString proc = QStringLiteral("/proc/%1/").arg(m_rapport);
        QCOMPARE(LesNullskilt(proc + QStringLiteral("cmdline")).mid(1),
                 (QStringList{QString(), u"LAGER"_qs, u"NORD"_qs}));
        for (const QString& variabel : LesNullskilt(proc + QStringLiteral("environ")))
            QVERIFY(!variabel.startsWith(QStringLiteral("KORVANTA_RAPPORTSTARTNOKKEL=")));
    }
};

QTEST_MAIN(TestRapportoppstart)
#include "tst_Rapportoppstart.moc"
