#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <sys/inotify.h>
#include <unistd.h>

#include "core/data/Timelistefil.h"
#include "core/engine/Ansattregister.h"
#include "reports/overtimestat/Overtidsstatistikk.h"
#include "reports/overtimestat/TOvertimestatForm1.h"
#include "tests/reports/Arbeidsbokleser.h"
#include "tests/reports/Rapporttest.h"
#include "tests/reports/Rapportvindufikstur.h"
#include "tests/reports/Statuslesingprove.h"
#include "tests/support/Skjermbilde.h"
#include "tests/support/Tikkeklokke.h"
#include "tests/support/Xtjener.h"

namespace {

// Per's overtime on each side of the 7- and 28-day edges, counted back from 29 April 2026:
// 2 hours on 22 April and 1 on 2 April lie just outside, half an hour on 23 April inside; 1 April
// already has 1.5 hours.
void OvertidVedKantene()
{
    LesAnsatte();
    Stemplingsfikstur::settSisteStempling(2, QDate(2026, 4, 23));
    Stemplingsfikstur::skrivDag(2, QDate(2026, 4, 2), QStringLiteral("8 11.5L 12 16.5"));
    Stemplingsfikstur::skrivDag(2, QDate(2026, 4, 22), QStringLiteral("8 11.5L 12 17.5"));
    Stemplingsfikstur::skrivDag(2, QDate(2026, 4, 23), QStringLiteral("8 11.5L 12 16"));
    FrigiAlleAnsatte();
}

// Every file below the folder with its size and time of change.
QStringList Innhold(const QString& mappe)
{
    QStringList filer;
    QDirIterator it(mappe, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        filer << f.filePath() + u' ' + QString::number(f.size()) + u' ' +
                     QString::number(f.lastModified().toMSecsSinceEpoch());
    }
    filer.sort();
    return filer;
}

// Tells whether anything opened, read, made or changed a file in the folder while it watched.
class Mappevakt {
public:
    explicit Mappevakt(const QString& mappe) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            m_vakt = inotify_add_watch(m_fd, QFile::encodeName(mappe).constData(),
                                       IN_OPEN | IN_ACCESS | IN_CREATE | IN_MODIFY | IN_MOVED_TO | IN_DELETE);
    }
    ~Mappevakt()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Mappevakt(const Mappevakt&) = delete;
    Mappevakt& operator=(const Mappevakt&) = delete;

    bool virker() const { return m_fd >= 0 && m_vakt >= 0; }
    bool beroert() const
    {
        alignas(inotify_event) char buffer[4096];
        return ::read(m_fd, buffer, sizeof buffer) > 0;
    }

private:
    int m_fd;
    int m_vakt = -1;
};

} // namespace

// The test program's name holds the program's own name, so the window loads its data.
class TestOvertimestat : public QObject {
    Q_OBJECT

    Rapportvindufikstur<TOvertimestatForm1> m_f;

    QString csvFil() const { return m_f.rapportmappe() + QStringLiteral("/overtimestat.CSV"); }

private slots:
    void init() { m_f.start(); }
    void cleanup() { m_f.rydd(); }

    void windowMembership_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QDate>("dato");
        QTest::addColumn<int>("dager");
        QTest::addColumn<bool>("inne");
        for (const QTime start : {QTime(0, 0), QTime(13, 0)}) {
            const QByteArray t = start.toString(QStringLiteral("HH.mm")).toLatin1();
            QTest::newRow((t + " today").constData()) << start << QDate(2026, 12, 14) << 7 << true;
            QTest::newRow((t + " 6 days").constData()) << start << QDate(2026, 12, 8) << 7 << true;
            QTest::newRow((t + " 7 days").constData()) << start << QDate(2026, 12, 7) << 7 << false;
            QTest::newRow((t + " 27 days").constData()) << start << QDate(2026, 11, 17) << 28 << true;
            QTest::newRow((t + " 28 days").constData()) << start << QDate(2026, 11, 16) << 28 << false;
            QTest::newRow((t + " 364 days").constData()) << start << QDate(2025, 12, 15) << 365 << true;
            QTest::newRow((t + " 365 days").constData()) << start << QDate(2025, 12, 14) << 365 << false;
        }
    }

    // Each window holds its number of calendar days, whatever the time the program started.
    void windowMembership()
    {
        QFETCH(QTime, start);
        QFETCH(QDate, dato);
        QFETCH(int, dager);
        QFETCH(bool, inne);
        const QDateTime tildato(QDate(2026, 12, 14), start);
        QCOMPARE(Overtidsstatistikk::IVindu(tildato, dato, dager), inne);
        // The run tells membership from the window's first date.
        QCOMPARE(dato >= Overtidsstatistikk::ForsteDatoIVindu(tildato, dager), inne);
    }

    void windowOnTheFixture()
    {
        m_f.r->klokke.sett(QDateTime(QDate(2026, 4, 29), QTime(13, 0)));
        m_f.aapne();
        TOvertimestatForm1& v = *m_f.vindu;
        QCOMPARE(v.windowTitle(), QStringLiteral("Statistikk overtid (Excel)"));
        QCOMPARE(v.OverskriftLabel()->text(), QStringLiteral("Statistikk overtid"));
        QCOMPARE(v.Tildato(), QDateTime(QDate(2026, 4, 29), QTime(13, 0)));
        QCOMPARE(v.FraDato(), QDateTime(QDate(2025, 4, 29), QTime(13, 0)));
        QCOMPARE(v.NummerFormatEdit()->text(), QStringLiteral("0,00"));
        QVERIFY(!v.InaktiveCheckBox()->isChecked());
        QVERIFY(v.StatusBar1()->isVisible());
        QCOMPARE(v.ListBox2()->item(0)->text(), QStringLiteral("[Alle avdelinger]"));
        Skjermbilde(v, QStringLiteral("overtimestat"));
    }

    void csvGolden_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::newRow("13.00") << QTime(13, 0);
        QTest::newRow("midnight") << QTime(0, 0);
    }

    // The clock moves on after the start: the run still counts back from the start.
    void csvGolden()
    {
        QFETCH(QTime, start);
        m_f.r->klokke.sett(QDateTime(QDate(2026, 4, 29), start));
        m_f.aapne({}, OvertidVedKantene);
        m_f.r->klokke.sett(QDateTime(QDate(2026, 4, 30), QTime(9, 0)));
        m_f.vindu->Start();
        QCOMPARE(m_f.r->miljoe.grensesnitt.meldinger, QStringList{});
        QCOMPARE(m_f.r->aapner.aapnet, QStringList{csvFil()});
        QCOMPARE(m_f.vindu->StatusBar1()->currentMessage(), QStringLiteral("Rapporten avsluttet normalt."));
        const QByteArray fil = LesFil(csvFil());
        const QByteArrayList linjer{
            "\"Lønnsnr\",\"Fornavn\",\"Etternavn\",\"Avdeling\",\"Overtid siste 7 dager\",\"Overtid siste 4 "
            "uker\",\"Overtid siste år\"",
            "\"0042\",\"Kari\",\"Nordmann\",\"Økonomi Lønn\",\"0,00\",\"0,00\",\"0,00\"",
            "\"0107\",\"Per \"\"Kvikk\"\"\",\"Hansen\",\"Salg\",\"0,50\",\"3,50\",\"5,00\"",
            "\"\",\"Lise\",\"Berg\",\"ØKONOMI Regnskap\",\"0,00\",\"0,00\",\"0,00\"",
            "\"0500\",\"Nils\",\"Ny\",\"Salg\",\"0,00\",\"0,00\",\"0,00\"",
            "\"0600\",\"Siri\",\"Aldri\",\"Salg\",\"0,00\",\"0,00\",\"0,00\"",
            "\"0700\",\"Leif\",\"Sluttet\",\"Salg\",\"0,00\",\"0,00\",\"0,00\""};
        QCOMPARE(Linjer(fil), linjer);
        QCOMPARE(fil, linjer.join("\r\n") + "\r\n");
    }

    void workbookGolden()
    {
        m_f.r->klokke.sett(QDateTime(QDate(2026, 4, 29), QTime(13, 0)));
        m_f.aapne({}, OvertidVedKantene);
        m_f.r->aapner.arbeidsbok = true;
        m_f.vindu->Start();
        QCOMPARE(m_f.r->miljoe.grensesnitt.meldinger, QStringList{});
        QCOMPARE(m_f.r->aapner.aapnet.size(), 1);
        const QString bok = m_f.r->aapner.aapnet.first();
        const QMap<QString, Arkcelle> celler = LesArkceller(bok);
        const QByteArray arkXml = LesArkivdel(bok, QStringLiteral("xl/worksheets/sheet1.xml"));
        QVERIFY(!arkXml.contains("<f>"));
        QVERIFY(arkXml.contains("<col min=\"2\" max=\"19\" width=\"17.7109375\""));
        QCOMPARE(celler.value(QStringLiteral("A1")).verdi, QStringLiteral("Statistikk overtid"));
        QCOMPARE(celler.value(QStringLiteral("F1")).verdi, QStringLiteral("Uttrekk/datagrunnlag"));
        QCOMPARE(celler.value(QStringLiteral("F2")).verdi, QStringLiteral("Fra"));
        QCOMPARE(celler.value(QStringLiteral("G2")).verdi, QStringLiteral("Til"));
        QCOMPARE(celler.value(QStringLiteral("F3")),
                 (Arkcelle{QStringLiteral("45776"), false, QStringLiteral("dd.mm.yyyy")}));
        QCOMPARE(celler.value(QStringLiteral("G3")),
                 (Arkcelle{QStringLiteral("46141"), false, QStringLiteral("dd.mm.yyyy")}));
        QCOMPARE(celler.value(QStringLiteral("G5")).verdi, QStringLiteral("Overtid siste år"));
        QCOMPARE(celler.value(QStringLiteral("A7")), (Arkcelle{QStringLiteral("0107"), true, QString()}));
        QCOMPARE(celler.value(QStringLiteral("E7")), (Arkcelle{QStringLiteral("0.5"), false, QStringLiteral("0.00")}));
        QCOMPARE(celler.value(QStringLiteral("F7")), (Arkcelle{QStringLiteral("3.5"), false, QStringLiteral("0.00")}));
        QCOMPARE(celler.value(QStringLiteral("G7")), (Arkcelle{QStringLiteral("5"), false, QStringLiteral("0.00")}));
        // Zeros stay blank; six employees in rows 6 to 11, the footer in row 13.
        QVERIFY(celler.value(QStringLiteral("E6")).verdi.isEmpty());
        QCOMPARE(celler.value(QStringLiteral("B11")).verdi, QStringLiteral("Leif"));
        QCOMPARE(celler.value(QStringLiteral("A13")).verdi, QStringLiteral("Dato: 29.04.2026"));
        QCOMPARE(celler.value(QStringLiteral("C13")).verdi, QStringLiteral("Attesteres:"));
    }

    // The program under a name without "OVERTIMESTAT", started as its own process beside the
    // settings file naming the fixture's data directory and without the start token: it shows its
    // window and nothing else, and reads, makes and changes no file of the data directory or the
    // report folder. A data start-up would have made this month's file, which the fixture lacks.
    void renamedCopyOpensAnEmptyWindow()
    {
        Xtjener x;
        if (!x.start())
            QSKIP("Xvfb and xdotool are needed to see the copy's windows");
        m_f.aapne();
        delete m_f.vindu;
        m_f.vindu = nullptr;
        const QString data = m_f.r->katalog.sti();
        const QDate idag = QDate::currentDate();
        QVERIFY(!QFile::exists(
            data + QStringLiteral("/M%1-%2.DTA").arg(idag.year()).arg(idag.month(), 2, 10, QLatin1Char('0'))));

        QTemporaryDir programmappe(QDir::tempPath() + QStringLiteral("/kvkopi-XXXXXX"));
        QVERIFY(programmappe.isValid());
        const QString kopi = programmappe.filePath(QStringLiteral("statistikk"));
        QVERIFY(!kopi.toUpper().contains(QStringLiteral("OVERTIMESTAT")));
        QVERIFY(QFile::copy(QStringLiteral(OVERTIMESTAT_PROGRAM), kopi));
        QFile ini(programmappe.filePath(QStringLiteral("KORVANTA.INI")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[INNSTILLINGER]\r\nDATAKATALOG=" + QFile::encodeName(data) + "\r\n");
        ini.close();
        const QString hjem = m_f.r->hjem.sti();
        const QStringList foerData = Innhold(data);
        const QStringList foerHjem = Innhold(hjem);
        Mappevakt vakt(data);
        QVERIFY(vakt.virker());

        QProcessEnvironment miljoe = QProcessEnvironment::systemEnvironment();
        miljoe.remove(QString::fromLatin1(RapportStartnokkelMiljoe));
        QProcess prosess;
        prosess.setProcessEnvironment(miljoe);
        prosess.setWorkingDirectory(programmappe.path());
        prosess.start(kopi, {});
        QVERIFY(prosess.waitForStarted());
        QStringList vinduer;
        QTRY_VERIFY_WITH_TIMEOUT(!(vinduer = Xtjener::vinduer(prosess.processId())).isEmpty(), 30000);
        // A question about the token or the data would be a second window, or end the program.
        QTest::qWait(500);
        QCOMPARE(Xtjener::vinduer(prosess.processId()), QStringList{QStringLiteral("Statistikk overtid (Excel)")});
        QCOMPARE(prosess.state(), QProcess::Running);
        prosess.terminate();
        QVERIFY(prosess.waitForFinished(20000));

        QVERIFY(!vakt.beroert());
        QCOMPARE(Innhold(data), foerData);
        QCOMPARE(Innhold(hjem), foerHjem);
        QCOMPARE(QDir(programmappe.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("KORVANTA.INI"), QStringLiteral("statistikk")}));
    }

    void statusReadOncePerEmployee_data()
    {
        Statuslesingprove::leggTilKolonner();
        Statuslesingprove::leggTilRader();
        QTest::newRow("only December") << QList<int>{12} << QList<int>{12};
    }

    // His status record is read once for the whole window, once a month of his is loaded and before
    // a day of it is counted.
    void statusReadOncePerEmployee()
    {
        QFETCH(QList<int>, lesteMaaneder);
        QFETCH(QList<int>, forventet);
        m_f.aapne();
        Statuslesingprove prove(lesteMaaneder);
        Overtidsstatistikk::SummerOvertidAnsatt(*FinnAnsatt(2), QDateTime(QDate(2025, 12, 14), QTime(13, 0)),
                                                QDateTime(QDate(2026, 12, 14), QTime(13, 0)), prove.maanedsleser(),
                                                prove.statusleser());
        QCOMPARE(prove.lesingerEtter(), forventet);
    }

    // Closed during a run: the rows so far are handed over, without the footer and the end text.
    void closedDuringRun()
    {
        m_f.aapne();
        m_f.r->aapner.arbeidsbok = true;
        // The user closes the window once the first employee is named; the run sees it on its
        // beat, which a clock that moves on brings at every step.
        Tikkeklokke tikk;
        bool lukket = false;
        connect(m_f.vindu->StatusBar1(), &QStatusBar::messageChanged, m_f.vindu, [this, &lukket](const QString& t) {
            if (!lukket && t.startsWith(QStringLiteral("Behandler "))) {
                lukket = true;
                QTimer::singleShot(0, m_f.vindu, [this] { m_f.vindu->close(); });
            }
        });
        m_f.vindu->Start();
        QCOMPARE(m_f.r->miljoe.grensesnitt.meldinger,
                 QStringList{QStringLiteral("Rapporten ble avbrutt. Data vil være ufullstendige.")});
        QCOMPARE(m_f.r->aapner.aapnet.size(), 1);
        const QMap<QString, Arkcelle> celler = LesArkceller(m_f.r->aapner.aapnet.first());
        QCOMPARE(celler.value(QStringLiteral("B6")).verdi, QStringLiteral("Kari"));
        QVERIFY(!celler.contains(QStringLiteral("B7")));
        QVERIFY(!celler.contains(QStringLiteral("A8")));
        QVERIFY(m_f.vindu->StatusBar1()->currentMessage() != QStringLiteral("Rapporten avsluttet normalt."));
        QVERIFY(!m_f.vindu->isVisible());
    }
};

QTEST_MAIN(TestOvertimestat)
#include "tst_Overtimestat.moc"
