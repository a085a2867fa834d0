/*
 * Runs a small report program through the shared report frame, from the start token and the
 * department list to the run over the employees and the finished CSV file or workbook. Before each
 * test, init builds a data directory in a temporary folder and points the global folders, the
 * clock, the environment and the document opener at test versions. A test then normally calls
 * start(), adjusts the window or its hooks, calls Start() and checks three things: the messages
 * shown, the employees handled, and the files written or opened. The order matters, since the
 * command line and the token are taken at start-up, while the opener and the injected faults take
 * effect in the run.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <sys/stat.h>

#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokke.h"
#include "core/data/Rapportstart.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattregister.h"
#include "reports/frame/Dokumentaapner.h"
#include "reports/frame/RapportCsvFil.h"
#include "reports/frame/Rapportprogram.h"
#include "reports/frame/TFeltListeDlg.h"
#include "tests/reports/Arbeidsbokleser.h"
#include "tests/reports/Rapportfikstur.h"
#include "tests/reports/Rapporttest.h"
#include "tests/reports/frame/tst_Rapportramme_Proeveprogram.h"
#include "tests/support/TestMiljoe.h"

namespace {

// Every file below the folder, with its size, so that a test sees anything created or changed.
QStringList Innhold(const QString& katalog)
{
    // Lists what lies directly in the folder, with a subfolder as one entry. Hidden entries are
    // included so that a leftover temporary file shows, and the sorting by name makes two lists
    // comparable. An entry reads like "RAMMEPROVE.CSV:16"; a folder that does not exist gives an
    // empty list.
    QStringList liste;
    QDir d(katalog);
    for (const QFileInfo& info : d.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
        liste << info.fileName() + u':' + QString::number(info.size());
    return liste;
}

const QString NoValgMelding = QStringLiteral("Beklager, men du må først velge en eller flere avdelinger før du kan "
                                             "starte rapporten. Prøv på nytt!");

} // namespace

class TestRapportramme : public QObject {
    Q_OBJECT

    TestMiljoe* m_miljoe = nullptr;
    // This folder serves as data, program and log directory, while m_hjem holds the user's
    // configuration and the reports. Keeping them apart lets a test show that a refused start
    // touched neither.
    TempKatalog* m_katalog = nullptr;
    TempKatalog* m_hjem = nullptr;
    // Takes the place of the desktop: it notes the files handed over for opening, and its switches
    // tell the frame whether workbooks can be used and whether a file can be shown.
    OpptakAapner m_aapner;
    // The date selects the month file of May 2026, and the time ends up in the workbook's file
    // name.
    FastKlokke m_klokke{QDateTime(QDate(2026, 5, 12), QTime(10, 0))};
    Proeveprogram* m_vindu = nullptr;

    // Follows from XDG_DATA_HOME, which init sets to the "data" folder below m_hjem.
    QString rapportmappe() const { return m_hjem->fil(QStringLiteral("data/Korvanta/Rapporter")); }
    QString csvFil() const { return rapportmappe() + QStringLiteral("/RAMMEPROVE.CSV"); }

    // Gives the answer of FormCreate, false for a refused start. The window is kept in m_vindu in
    // both cases and deleted by cleanup, so a test calls this once.
    bool start(const QStringList& argumenter = {})
    {
        // Set before the window exists, so that both its constructor and FormCreate see these
        // arguments.
        SettKommandolinje(argumenter);
        m_vindu = new Proeveprogram;
        const bool ok = m_vindu->FormCreate();
        if (ok)
            m_vindu->show();
        return ok;
    }

    // Qt promises no order for the selected items; the comparison that uses this expects one
    // department at most.
    QStringList valgte() const
    {
        QStringList liste;
        for (const QListWidgetItem* i : m_vindu->ListBox2()->selectedItems())
            liste << i->text();
        return liste;
    }

private slots:
    void init()
    {
        m_miljoe = new TestMiljoe;
        m_katalog = new TempKatalog;
        m_hjem = new TempKatalog;
        // QSettings keeps the folder it found first, so each test names its own.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_hjem->fil(QStringLiteral("config")));
        qputenv("XDG_DATA_HOME", m_hjem->fil(QStringLiteral("data")).toLocal8Bit());
        // Put back for each test, because an accepted start removes the variable from the
        // environment.
        qputenv(RapportStartnokkelMiljoe, StandardRapportStartnokkel);
        Klokke::settAktiv(&m_klokke);
        Dokumentaapner::settAktiv(&m_aapner);
        // Assigning a new value clears what the last test recorded while the pointer registered
        // above stays valid.
        m_aapner = OpptakAapner();
        SettKommandolinje({});
        Programkatalog = m_katalog->sti();
        Datakatalog = m_katalog->sti();
        DataPrefiks = m_katalog->sti() + QLatin1Char('/');
        LoggKatalog = m_katalog->sti();
        ProgramAvsluttes = false;
        // Comes last because it is given no folder: the files go where the globals set above
        // point.
        LagRapportDatakatalog(StandardRapportansatte(), 5, 2026);
    }

    void cleanup()
    {
        // The window goes first, while the clock, the opener and the employee register it may use
        // are still there. Deleting null is harmless for a test that made no window here.
        delete m_vindu;
        m_vindu = nullptr;
        // The fault setting is static and would otherwise make the next test's CSV file fail too.
        RapportCsvFil::settFeilinjeksjon(RapportCsvFil::Feilinjeksjon::Ingen);
        Dokumentaapner::settAktiv(nullptr);
        FrigiAlleAnsatte();
        Klokke::settAktiv(nullptr);
        NullstillKommandolinje();
        DataPrefiks.clear();
        Datakatalog.clear();
        qunsetenv(RapportStartnokkelMiljoe);
        delete m_hjem;
        delete m_katalog;
        delete m_miljoe;
    }

    void startToken_data()
    {
        QTest::addColumn<QByteArray>("mottatt");
        QTest::addColumn<QString>("innstilling");
        QTest::addColumn<bool>("godtatt");
        QTest::newRow("default token") << QByteArray(StandardRapportStartnokkel) << QString() << true;
        // A null array stands for a variable that is not set and the empty one below for a
        // variable set to nothing; isNull() in the test tells them apart.
        QTest::newRow("none") << QByteArray() << QString() << false;
        QTest::newRow("empty") << QByteArray("") << QString() << false;
        // The token is compared exactly: neither another letter case nor a matching beginning is
        // enough.
        QTest::newRow("other case") << QByteArray(StandardRapportStartnokkel).toUpper() << QString() << false;
        QTest::newRow("one character short") << QByteArray(StandardRapportStartnokkel).chopped(1) << QString() << false;
        // A token in the settings file replaces the built-in one, so with it the default is
        // refused, as the next row shows.
        QTest::newRow("site token") << QByteArray("Hemmelig-15-tgn") << "Hemmelig-15-tgn" << true;
        QTest::newRow("default no longer taken")
            << QByteArray(StandardRapportStartnokkel) << "Hemmelig-15-tgn" << false;
    }

    void startToken()
    {
        QFETCH(QByteArray, mottatt);
        QFETCH(QString, innstilling);
        QFETCH(bool, godtatt);
        if (!innstilling.isEmpty()) {
            QFile ini(m_katalog->fil(QStringLiteral("KORVANTA.INI")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[INNSTILLINGER]\r\nRapportStartnokkel=" + innstilling.toLatin1() + "\r\n");
        }
        if (mottatt.isNull())
            qunsetenv(RapportStartnokkelMiljoe);
        else
            qputenv(RapportStartnokkelMiljoe, mottatt);
        // The month file of the clock's month is missing, so an accepted start creates it.
        QFile::remove(HentMaanedsfilnavn(5, 2026));
        // Taken after the settings file is written and the month file removed, so that any
        // difference later comes from the start itself.
        const QStringList foer = Innhold(m_katalog->sti());

        // A setting on the command line cannot choose the token that guards it.
        QCOMPARE(start({QStringLiteral("/RapportStartnokkel=") + QString::fromLatin1(mottatt)}), godtatt);
        // The variable is gone after a refusal as well as after an accepted start, so programs
        // started later from this process do not inherit the token.
        QVERIFY(!qEnvironmentVariableIsSet(RapportStartnokkelMiljoe));
        if (godtatt) {
            QVERIFY(m_miljoe->grensesnitt.meldinger.isEmpty());
            QVERIFY(FilFinnes(HentMaanedsfilnavn(5, 2026)));
            QCOMPARE(m_vindu->OverskriftLabel()->text(), QStringLiteral("Rammeprøve"));
            QCOMPARE(m_vindu->VersjonLabel()->text(), QStringLiteral("Ver 4.31"));
            QCOMPARE(m_vindu->OverskriftLabel()->font().pointSize(), 14);
            QCOMPARE(m_vindu->OverskriftLabel()->palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0x80));
        } else {
            QCOMPARE(m_miljoe->grensesnitt.meldinger,
                     QStringList{QStringLiteral("Denne rapportmodulen kan kun startes via Korvanta programmet!")});
            // The refusal comes before any file work: no month file is created and the report
            // folder's parent does not appear either.
            QCOMPARE(Innhold(m_katalog->sti()), foer);
            QVERIFY(!QFileInfo::exists(m_hjem->fil(QStringLiteral("data"))));
        }
    }

    // A program that loads its data only under its own program-file name opens empty otherwise.
    void programFileNameRule_data()
    {
        QTest::addColumn<QString>("krav");
        QTest::addColumn<bool>("lastet");
        // This row depends on the name of the test program itself; renaming the executable makes
        // it fail.
        QTest::newRow("name in the path") << "TST_RAPPORTRAMME" << true;
        QTest::newRow("another name") << "OVERTIMESTAT" << false;
    }

    void programFileNameRule()
    {
        QFETCH(QString, krav);
        QFETCH(bool, lastet);
        QFile::remove(HentMaanedsfilnavn(5, 2026));
        SettKommandolinje({});
        // start() cannot be used here, since the required name has to be set between construction
        // and FormCreate.
        m_vindu = new Proeveprogram;
        m_vindu->filkrav = krav;
        // A wrong program name is no refusal: FormCreate succeeds in both rows, and the difference
        // shows in the empty list, the grey Start and the month file that is not created.
        QVERIFY(m_vindu->FormCreate());
        QCOMPARE(m_vindu->ListBox2()->count() > 0, lastet);
        QCOMPARE(m_vindu->StartBtn()->isEnabled(), lastet);
        QCOMPARE(FilFinnes(HentMaanedsfilnavn(5, 2026)), lastet);
        // The token is only taken by the start-up that loads.
        QCOMPARE(qEnvironmentVariableIsSet(RapportStartnokkelMiljoe), !lastet);
    }

    void missingDataDirectoryIsFatal()
    {
        // Undoes what init set, so that the window meets an empty data directory at start-up.
        Datakatalog.clear();
        DataPrefiks.clear();
        SettKommandolinje({});
        m_vindu = new Proeveprogram;
        // This start-up leaves by an exception and not by returning false, and its text is
        // reported as a fatal error instead of an ordinary message.
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, m_vindu->FormCreate());
        QCOMPARE(m_miljoe->grensesnitt.alvorligeFeil, QStringList{TekstIngenDatakatalog(QString())});
    }

    void departmentList_data()
    {
        QTest::addColumn<QStringList>("argumenter");
        QTest::addColumn<QStringList>("elementer");
        QTest::addColumn<QStringList>("valgt");
        QTest::addColumn<bool>("listeAktiv");
        QTest::addColumn<bool>("flervalg");
        QTest::addColumn<bool>("startAktiv");
        // The entry for all departments is offered just when the user may choose; with a
        // department given on the command line the list holds the real ones and is locked.
        const QStringList alle{QStringLiteral("[Alle avdelinger]"), QStringLiteral("SALG"), QStringLiteral("ØKONOMI")};
        const QStringList avdelinger{QStringLiteral("SALG"), QStringLiteral("ØKONOMI")};
        QTest::newRow("no department") << QStringList{} << alle << QStringList{QStringLiteral("[Alle avdelinger]")}
                                       << true << true << true;
        QTest::newRow("ALLE") << QStringList{QStringLiteral("ALLE")} << alle
                              << QStringList{QStringLiteral("[Alle avdelinger]")} << true << true << true;
        // The second argument is a section within the department. It changes neither the list nor
        // the selection here.
        QTest::newRow("given department")
            << QStringList{QStringLiteral("ØKONOMI"), QStringLiteral("LAGER")} << avdelinger
            << QStringList{QStringLiteral("ØKONOMI")} << false << false << true;
        QTest::newRow("given in lower case") << QStringList{QStringLiteral("salg")} << avdelinger
                                             << QStringList{QStringLiteral("SALG")} << false << false << true;
        // NOEXCEL is an option and not a department, so the argument after it is taken as the
        // department.
        QTest::newRow("NOEXCEL first") << QStringList{QStringLiteral("NOEXCEL"), QStringLiteral("SALG")} << avdelinger
                                       << QStringList{QStringLiteral("SALG")} << false << false << true;
        // The department names still fill the list, but with none selected and the list locked the
        // user could not get any further, hence the grey Start.
        QTest::newRow("unknown department")
            << QStringList{QStringLiteral("IT")} << avdelinger << QStringList{} << false << false << false;
    }

    void departmentList()
    {
        QFETCH(QStringList, argumenter);
        QFETCH(QStringList, elementer);
        QFETCH(QStringList, valgt);
        QFETCH(bool, listeAktiv);
        QFETCH(bool, flervalg);
        QFETCH(bool, startAktiv);
        QVERIFY(start(argumenter));
        QStringList tekster;
        for (int i = 0; i < m_vindu->ListBox2()->count(); ++i)
            tekster << m_vindu->ListBox2()->item(i)->text();
        QCOMPARE(tekster, elementer);
        QCOMPARE(valgte(), valgt);
        QCOMPARE(m_vindu->ListBox2()->isEnabled(), listeAktiv);
        QCOMPARE(m_vindu->ListBox2()->selectionMode() == QAbstractItemView::ExtendedSelection, flervalg);
        QCOMPARE(m_vindu->StartBtn()->isEnabled(), startAktiv);
        // A grey Start is explained once the window is up.
        QCoreApplication::processEvents();
        const QList<Brukergrensesnitt::Melding> meldinger = m_miljoe->grensesnitt.meldingene;
        // An accepted start must be silent, so the count is checked in every row and not just
        // where a message is due.
        QCOMPARE(meldinger.size(), startAktiv ? 0 : 1);
        if (!startAktiv) {
            // The department is quoted as it was typed, taken from the first argument.
            QCOMPARE(meldinger.first().tekst,
                     QStringLiteral("Ingen ansatte i registeret hører til avdelingen \"") + argumenter.first() +
                         QStringLiteral("\", så rapporten har ingen å ta med og kan ikke startes."));
            QCOMPARE(meldinger.first().tittel, m_vindu->windowTitle());
            QCOMPARE(meldinger.first().ikon, Brukergrensesnitt::Ikon::Informasjon);
        }
    }

    void noSelectionIsRefused()
    {
        QVERIFY(start());
        m_vindu->ListBox2()->clearSelection();
        QVERIFY(!m_vindu->StartBtn()->isEnabled());
        // Calling Start() directly passes by the grey button, which shows that the run checks the
        // selection itself.
        m_vindu->Start();
        QCOMPARE(m_miljoe->grensesnitt.meldinger, QStringList{NoValgMelding});
        QVERIFY(m_vindu->behandlet.isEmpty());
        // The check comes before the output is prepared, so not even the folder is created.
        QVERIFY(!QFileInfo::exists(rapportmappe()));
        // Selecting again lets Start run.
        m_vindu->ListBox2()->item(1)->setSelected(true);
        QVERIFY(m_vindu->StartBtn()->isEnabled());
    }

    // Which employees a run reports, and in which order.
    void employeeSelection_data()
    {
        QTest::addColumn<QStringList>("argumenter");
        // Row numbers in the list: 0 is all departments, 1 is SALG and 2 is ØKONOMI. An empty list
        // leaves the selection of the start-up alone.
        QTest::addColumn<QList<int>>("velg");
        QTest::addColumn<bool>("inaktive");
        QTest::addColumn<QList<int>>("behandlet");
        // Employee 3 is inactive and appears just in the row that asks for inactive ones.
        QTest::newRow("all") << QStringList{} << QList<int>{0} << false << QList<int>{1, 2, 4};
        QTest::newRow("all with inactive") << QStringList{} << QList<int>{0} << true << QList<int>{1, 2, 3, 4};
        // Employee 2 is reached both through "all" and through SALG, but is reported once.
        QTest::newRow("all and SALG: each once") << QStringList{} << QList<int>{0, 1} << false << QList<int>{1, 2, 4};
        // Selected in the order 2, 1, but handled in list order: SALG with employee 2 first, then
        // ØKONOMI with 1 and 4. Choosing all departments gives number order instead.
        QTest::newRow("SALG and ØKONOMI in list order")
            << QStringList{} << QList<int>{2, 1} << false << QList<int>{2, 1, 4};
        // ØKONOMI has employees 1 and 4, and the section leaves 1. The next row's "alle" as
        // section removes that limit.
        QTest::newRow("section lager any case") << QStringList{QStringLiteral("ØKONOMI"), QStringLiteral("lager")}
                                                << QList<int>{} << false << QList<int>{1};
        QTest::newRow("section alle") << QStringList{QStringLiteral("ØKONOMI"), QStringLiteral("alle")} << QList<int>{}
                                      << false << QList<int>{1, 4};
    }

    void employeeSelection()
    {
        QFETCH(QStringList, argumenter);
        QFETCH(QList<int>, velg);
        QFETCH(bool, inaktive);
        QFETCH(QList<int>, behandlet);
        // Appended last so that a department stays the first argument. It also fixes the output as
        // CSV, whose file name is known beforehand.
        QVERIFY(start(argumenter << QStringLiteral("NOEXCEL")));
        // With a department given, the list is locked and the selection made at start-up is the
        // thing under test, so it must not be cleared.
        if (!velg.isEmpty()) {
            m_vindu->ListBox2()->clearSelection();
            for (int rad : velg)
                m_vindu->ListBox2()->item(rad)->setSelected(true);
        }
        m_vindu->inaktivValg = inaktive;
        m_vindu->Start();
        QCOMPARE(m_vindu->behandlet, behandlet);
        QCOMPARE(m_miljoe->grensesnitt.meldinger, QStringList{});
        QCOMPARE(m_aapner.aapnet, QStringList{csvFil()});
    }

    void controlsAreLockedDuringRun()
    {
        QVERIFY(start());
        QStringList sett;
        // The hook is called in the middle of the run, once per employee, which is the moment when
        // the locking can be observed.
        m_vindu->vedAnsatt = [&](const Ansatt& a) {
            // The flags are written as 1 and 0, so "2 1 0 0 0" means employee 2, a run in
            // progress, and Start, field choice and department list all disabled.
            sett << QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(a.AnsattNr)
                        .arg(m_vindu->kjorer())
                        .arg(m_vindu->StartBtn()->isEnabled())
                        .arg(m_vindu->VelgFeltBtn()->isEnabled())
                        .arg(m_vindu->ListBox2()->isEnabled());
            QCOMPARE(m_vindu->StatusBar1()->currentMessage(),
                     QStringLiteral("Behandler ") + HentFulltNavn(a) + QStringLiteral(" ..."));
            // A click on Start while the run services the event queue does not start a second run.
            QTest::mouseClick(m_vindu->StartBtn(), Qt::LeftButton);
            // The click above stops at the disabled button; this call goes past it and has to be
            // turned away by the run itself, or the hook would start runs without end.
            m_vindu->Start();
        };
        m_vindu->Start();
        QCOMPARE(sett,
                 (QStringList{QStringLiteral("1 1 0 0 0"), QStringLiteral("2 1 0 0 0"), QStringLiteral("4 1 0 0 0")}));
        // Three employees, each once: neither the clicks nor the nested calls added anything.
        QCOMPARE(m_vindu->behandlet, (QList<int>{1, 2, 4}));
        QVERIFY(!m_vindu->kjorer());
        QVERIFY(m_vindu->StartBtn()->isEnabled());
        QVERIFY(m_vindu->VelgFeltBtn()->isEnabled());
        QVERIFY(m_vindu->ListBox2()->isEnabled());
    }

    void closingMidRunEndsAfterCurrentEmployee()
    {
        QVERIFY(start());
        // Asks to close during the first employee. That one is completed, and the run stops before
        // employee 2.
        m_vindu->vedAnsatt = [&](const Ansatt&) { m_vindu->close(); };
        m_vindu->Start();
        QCOMPARE(m_vindu->behandlet, QList<int>{1});
        QVERIFY(!m_vindu->isVisible());
        // What was written is finished and handed over, not left half-made.
        QCOMPARE(m_aapner.aapnet, QStringList{csvFil()});
        // One line end for the heading and one for employee 1.
        QCOMPARE(LesFil(csvFil()).count("\r\n"), 2);
    }

    void errorInRunIsShownAndOutputFinished()
    {
        QVERIFY(start());
        // Fails inside employee 2, before the window has noted that employee as handled, so the
        // list below holds 1 alone.
        m_vindu->vedAnsatt = [](const Ansatt& a) {
            if (a.AnsattNr == 2)
                throw TimelisteFeil(QStringLiteral("Feil nr 642. Får ikke tilgang til timelisten"));
        };
        m_vindu->Start();
        QCOMPARE(m_miljoe->grensesnitt.meldinger,
                 QStringList{QStringLiteral("Feil nr 642. Får ikke tilgang til timelisten")});
        // The override cursor must be restored on the way out through the exception as well, or
        // the application would keep the busy cursor.
        QVERIFY(QApplication::overrideCursor() == nullptr);
        // Unlike a torn record, an error of this kind ends the run: employee 4 is not attempted,
        // but the row of employee 1 is saved.
        QCOMPARE(m_vindu->behandlet, QList<int>{1});
        QCOMPARE(m_aapner.aapnet, QStringList{csvFil()});
        QCOMPARE(LesFil(csvFil()).count("\r\n"), 2);
        QVERIFY(m_vindu->StartBtn()->isEnabled() && !m_vindu->kjorer());
    }

    void tornRecordIsSkippedWithWarning()
    {
        // Damages the record of employee 2 for May, the month of the test clock.
        OedeleggTimeliste(2, 5, 2026);
        QVERIFY(start());
        m_vindu->Start();
        // Just the damaged employee is left out, and the run goes on to number 4.
        QCOMPARE(m_vindu->behandlet, (QList<int>{1, 4}));
        QCOMPARE(m_vindu->utelatte(), QStringList{QStringLiteral("Per \"Kvikk\" Hansen: 05/2026")});
        // The skipped records are gathered in one message instead of one for each, and do not
        // count as a fatal error.
        QCOMPARE(m_miljoe->grensesnitt.meldinger,
                 QStringList{QStringLiteral("Disse timelistene er korrupte og ble ikke tatt med i rapporten:\n"
                                            "Per \"Kvikk\" Hansen: 05/2026")});
        QVERIFY(m_miljoe->grensesnitt.alvorligeFeil.isEmpty());
        const QByteArray logg = LesFil(m_katalog->fil(QStringLiteral("KV-2026.LOG")));
        QVERIFY2(logg.contains("Per \"Kvikk\" Hansen 05/2026 er korrupt"), logg.constData());
        QCOMPARE(m_aapner.aapnet, QStringList{csvFil()});
    }

    void csvIsWrittenByteForByte()
    {
        // The option is also accepted with a dash and in lower case.
        QVERIFY(start({QStringLiteral("-noexcel")}));
        m_aapner.arbeidsbok = true; // NOEXCEL wins over a workbook program
        m_vindu->inaktivValg = true;
        m_vindu->Start();
        // Text is quoted, with quotes inside it doubled. Flexitime is written with a decimal comma
        // and so needs quotes to stay one field, while the plain number 37 has none. A missing
        // payroll number gives an empty field, and a missing gender a blank.
        const QByteArray forventet = "\"Lønnsnr\",\"Navn\",\"Kjønn\",\"Fleksitid\",\"Timer/uke\"\r\n"
                                     "\"0042\",\"Kari Nordmann\",\"K\",\"2,50\",37\r\n"
                                     "\"0107\",\"Per \"\"Kvikk\"\" Hansen\",\"M\",\"-1,25\",37\r\n"
                                     "\"0300\",\"Ola Inaktiv\",\"M\",\"1,00\",37\r\n"
                                     "\"\",\"Lise Berg\",\" \",\"0,00\",37\r\n";
        QCOMPARE(LesFil(csvFil()), forventet);
        QCOMPARE(m_aapner.aapnet, QStringList{csvFil()});
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(rapportmappe()).constData(), &info), 0);
        // The reports hold personal data: the owner alone has access to the folder. The mask
        // removes the file type bits that stat() also returns.
        QCOMPARE(info.st_mode & 0777, 0700u);
    }

    void csvThatCannotBeReplacedKeepsOldContent_data()
    {
        // The fault point is carried as a plain int because the enum is not registered as a type
        // for test data.
        QTest::addColumn<int>("sted");
        QTest::newRow("at creation") << static_cast<int>(RapportCsvFil::Feilinjeksjon::VedOppretting);
        QTest::newRow("at replacing") << static_cast<int>(RapportCsvFil::Feilinjeksjon::VedLagring);
    }

    void csvThatCannotBeReplacedKeepsOldContent()
    {
        QFETCH(int, sted);
        QVERIFY(QDir().mkpath(rapportmappe()));
        {
            // The inner scope closes the file, so the old content is on disk before the run
            // begins.
            QFile gammel(csvFil());
            QVERIFY(gammel.open(QIODevice::WriteOnly));
            gammel.write("gammel rapport\r\n");
        }
        QVERIFY(start());
        // Both faults give the user the same message, whether the new file could not be created or
        // was written and could not take the old one's place.
        RapportCsvFil::settFeilinjeksjon(static_cast<RapportCsvFil::Feilinjeksjon>(sted));
        m_vindu->Start();
        QCOMPARE(m_miljoe->grensesnitt.meldinger, QStringList{QStringLiteral("Klarer ikke opprette ") + csvFil() +
                                                              QStringLiteral(". Sjekk at filen ikke er i bruk.")});
        QCOMPARE(LesFil(csvFil()), QByteArray("gammel rapport\r\n"));
        QVERIFY(m_aapner.aapnet.isEmpty());
        // The old text is 14 characters and a two-byte line end, hence 16. A single entry also
        // shows that no half-written file was left beside it.
        QCOMPARE(Innhold(rapportmappe()), QStringList{QStringLiteral("RAMMEPROVE.CSV:16")});
        QVERIFY(m_vindu->StartBtn()->isEnabled());
    }

    void reportFolderThatIsALinkIsRefused()
    {
        // Makes the parent but not the report folder, whose name must be free for the link.
        QVERIFY(QDir().mkpath(m_hjem->fil(QStringLiteral("data/Korvanta"))));
        QVERIFY(QDir().mkpath(m_hjem->fil(QStringLiteral("andre"))));
        QVERIFY(QFile::link(m_hjem->fil(QStringLiteral("andre")), rapportmappe()));
        // The link does not hinder the start-up; the folder is examined when the run needs it.
        QVERIFY(start());
        m_vindu->Start();
        QCOMPARE(m_miljoe->grensesnitt.meldinger,
                 QStringList{QStringLiteral("Klarer ikke bruke rapportmappen ") + rapportmappe() +
                             QStringLiteral(": mappen er en symbolsk lenke")});
        // Nothing was written through the link to the folder it points at.
        QVERIFY(Innhold(m_hjem->fil(QStringLiteral("andre"))).isEmpty());
        QVERIFY(m_aapner.aapnet.isEmpty());
    }

    // Nothing on the desktop shows the file: the user is told where it is, in a message, where the
    // path is never cut; not in the status bar, which would cut a long one.
    void unopenedReportSaysWhereItIs_data()
    {
        QTest::addColumn<bool>("arbeidsbok");
        QTest::newRow("csv") << false;
        QTest::newRow("workbook") << true;
    }
    void unopenedReportSaysWhereItIs()
    {
        QFETCH(bool, arbeidsbok);
        QVERIFY(start());
        m_aapner.arbeidsbok = arbeidsbok;
        // Set after start() and before Start(), since the opener is asked when the file is
        // finished.
        m_aapner.kanVise = false;
        m_vindu->Start();
        // The workbook name carries the clock's date and time, while the CSV name is fixed and
        // replaced at each run.
        const QString fil =
            arbeidsbok ? rapportmappe() + QStringLiteral("/RAMMEPROVE 2026-05-12 10.00.00.xlsx") : csvFil();
        QVERIFY(QFileInfo::exists(fil));
        const QString tekst = QStringLiteral("Rapporten er lagret i ") + fil + u'.';
        QCOMPARE(m_miljoe->grensesnitt.meldinger, QStringList{tekst});
        QVERIFY(!m_vindu->StatusBar1()->currentMessage().contains(QStringLiteral("Rapporten er lagret")));
    }

    // A start the token refuses ends the program with a failure code, before any window shows.
    void refusedStartExitsWithFailure()
    {
        qunsetenv(RapportStartnokkelMiljoe);
        SettKommandolinje({QStringLiteral("feil-noekkel")});
        // A local window, so m_vindu stays null and cleanup has nothing to delete.
        Proeveprogram vindu;
        // The call must return without entering the event loop; otherwise the test would hang
        // here.
        QCOMPARE(KjoerRapportvindu(vindu, QStringLiteral("rammeprove")), 1);
        QVERIFY(!vindu.isVisible());
    }

    void workbookHoldsPlainCellsWithFormats()
    {
        QVERIFY(start());
        m_aapner.arbeidsbok = true;
        m_vindu->Start();
        QCOMPARE(m_aapner.aapnet.size(), 1);
        const QString bok = m_aapner.aapnet.first();
        QCOMPARE(bok, rapportmappe() + QStringLiteral("/RAMMEPROVE 2026-05-12 10.00.00.xlsx"));
        QCOMPARE(m_vindu->sisteUtdatafil(), bok);
        QCOMPARE(Innhold(rapportmappe()).size(), 1); // nothing left beside it

        // A workbook is a zip archive: the sheet holds numbers and indexes, the texts lie in a
        // shared table and the formats in a third part, so each is read by itself.
        const QByteArray ark = LesArkivdel(bok, QStringLiteral("xl/worksheets/sheet1.xml"));
        const QByteArray tekster = LesArkivdel(bok, QStringLiteral("xl/sharedStrings.xml"));
        const QByteArray stiler = LesArkivdel(bok, QStringLiteral("xl/styles.xml"));
        QVERIFY(!ark.isEmpty() && !tekster.isEmpty() && !stiler.isEmpty());
        // No cell may be a formula, so a name or other text from the register cannot be calculated
        // when the workbook is opened.
        QVERIFY(!ark.contains("<f>") && !ark.contains("<f "));
        // The payroll number keeps its leading zeros as text, and a quote in a name stays text.
        QVERIFY(tekster.contains("<t>0042</t>"));
        // XML allows a quote in text both as an entity and as it stands, so either form is
        // accepted.
        QVERIFY(tekster.contains("<t>Per &quot;Kvikk&quot; Hansen</t>") ||
                tekster.contains("<t>Per \"Kvikk\" Hansen</t>"));
        QVERIFY(tekster.contains("<t>Timer/uke</t>"));
        // Row 4 holds the headings and the employees follow from row 5: Kari, Per and Lise. The
        // attribute t="s" marks an index into the shared texts.
        QVERIFY(ark.contains("<c r=\"A4\" s=\"1\" t=\"s\">"));
        // Flexitime is stored as a number with a decimal point, and its style gives the two
        // decimals: 2.5 is shown with the format 0.00, where the CSV file has the text "2,50".
        QVERIFY(ark.contains("<c r=\"D5\" s=\"2\"><v>2.5</v></c>"));
        QVERIFY(ark.contains("<c r=\"D6\" s=\"2\"><v>-1.25</v></c>"));
        QVERIFY(ark.contains("<c r=\"E5\"><v>37</v></c>"));
        QVERIFY(!ark.contains("r=\"D7\"")); // no flexitime: the cell stays empty
        QVERIFY(stiler.contains("formatCode=\"0.00\""));
        QVERIFY(stiler.contains("<fgColor rgb=\"FFC0C0C0\"/>"));
        QVERIFY(stiler.contains("<left style=\"thin\">"));
        QVERIFY(stiler.contains("<bottom style=\"thin\">"));
        // Saves a picture of the window when the variable names a file; the result of the test
        // does not depend on it.
        if (qEnvironmentVariableIsSet("KORVANTA_SKJERMBILDE"))
            m_vindu->grab().save(qEnvironmentVariable("KORVANTA_SKJERMBILDE"));
    }

    void fieldChoiceDecidesColumns()
    {
        QVERIFY(start({QStringLiteral("NOEXCEL")}));
        // The dialog is modal and would wait for a user, so the answer is left ready before the
        // click that opens it.
        TFeltListeDlg::settNesteSvar([](TFeltListeDlg& d) {
            // Unchecks the first and fourth of the five fields, Lønnsnr and Fleksitid, which
            // leaves Navn, Kjønn and Timer/uke in their old order.
            d.ListView1()->item(0)->setCheckState(Qt::Unchecked);
            d.ListView1()->item(3)->setCheckState(Qt::Unchecked);
            d.OKBtn()->click();
        });
        QTest::mouseClick(m_vindu->VelgFeltBtn(), Qt::LeftButton);
        m_vindu->Start();
        // Cutting at the first "\r" leaves the heading line without its line end.
        QCOMPARE(LesFil(csvFil()).split('\r').first(), QByteArray("\"Navn\",\"Kjønn\",\"Timer/uke\""));
    }
};

// The windows and simulated mouse clicks need the full QApplication that this macro sets up.
QTEST_MAIN(TestRapportramme)
#include "tst_Rapportramme.moc"
