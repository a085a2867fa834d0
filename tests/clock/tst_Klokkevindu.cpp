/*
 * Drives the clock program's main window and its identification window with simulated keys and
 * clicks, and checks the state they leave in widgets, globals and the log. init() sets up a
 * temporary data directory, a frozen clock and a recorder in place of the real stamping
 * operations; start() or the test itself then creates the window, and cleanup() undoes this.
 * Settings and command line arguments must be in place before the window is created. Dialogs that
 * would wait for a person get their answer through settNesteSvar before the action that opens
 * them. A few tests install the real operations for a while, to reach the timesheet, print and
 * log-out paths.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include "clock/Identifikasjon.h"
#include "clock/Klokkeglobaler.h"
#include "clock/Klokkestempling.h"
#include "clock/Stemplingsoperasjoner.h"
#include "clock/TForm1.h"
#include "clock/TForm4.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokke.h"
#include "core/data/LaasFil.h"
#include "core/data/StandardMeldingListe.h"
#include "core/data/Systemposter.h"
#include "core/data/TProsjekt.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansattregister.h"
#include "tests/clock/tst_Klokkevindu_Datakatalog.h"
#include "tests/support/TestMiljoe.h"
#include "tests/support/Testarbeidsstasjon.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/TForm3.h"
#include "windows/print/TUtskrift.h"
#include "windows/timesheet/TVisetid.h"

namespace {

// Replaces the signal sound with nothing, so that rejected codes and the like can be tested
// without noise.
struct StilleLyd final : Lydsignal {
    void pip() override {}
};

// Stands in for the stamping operations and notes which one was asked for. Tests compare the whole
// list, so order and repeated calls count as well. Stamping in at home is told apart from ordinary
// stamping in, while the variant of stamping out is dropped.
struct Opptak final : Stemplingsoperasjoner {
    // Lives as long as the test object, so init() must empty it before the next test.
    QStringList kall;
    void stempleInn(bool hjemme) override { kall << (hjemme ? QStringLiteral("inn hjemme") : QStringLiteral("inn")); }
    void stempleUt(Utvariant) override { kall << QStringLiteral("ut"); }
    void syk() override { kall << QStringLiteral("syk"); }
};

// Rights 0 to 5 and the system administrator's right 7.
constexpr std::uint16_t MedSystemansvar = 63 | (1 << 7);
// Paid absence and imposed overtime, no sick leave.
constexpr std::uint16_t UtenSyk = (1 << 0) | (1 << 2);

// The position in the list equals the employee number, which tests rely on when they change
// ansatte[1] and expect AnsattNr 1. Employee 0 is stamped in with 2.5 hours of flexitime, 1 is out
// and has fewer rights, 2 is inactive and 3 has no code. Employees 5 and 6 have the project right
// (bit 8), and 6 must also have a project (bit 13).
const QList<Testansatt> Ansatte = {
    {0, "1234", "AB12CD34", "Kari", "Nordmann", 63, false, true, 2.5},
    {1, "5678", "EF56GH78", "Per", "Hansen", UtenSyk, false, false, 0},
    {2, "9999", "", "Ola", "Inaktiv", 63, true, false, 0},
    {3, QByteArray(), "", "Uten", "Kode", 63, false, false, 0},
    {4, "4321", "", "Sjef", "Systemansvarlig", MedSystemansvar, false, false, 0},
    {5, "2468", "", "Pia", "Prosjekt", 63 | (1 << 8), false, false, 0},
    {6, "1357", "", "Mona", "Maaprosjekt", 63 | (1 << 8) | (1 << 13), false, false, 0},
};

// The year in the file name is the year of the frozen date in m_klokke. A log that can't be opened
// gives an empty array, which would satisfy a check that some text is absent, so pair such a check
// with one for text that must be there.
QByteArray LesLogg(const QString& katalog)
{
    QFile f(katalog + QStringLiteral("/KV-2026.LOG"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Records the addresses the program opens instead of starting a browser.
class Adresseopptak : public QObject {
    Q_OBJECT
public:
    QList<QUrl> adresser;
public slots:
    // Qt finds this slot by the name given to setUrlHandler, so it must stay a slot taking one
    // QUrl, and a new name must be changed there too.
    void aapne(const QUrl& url) { adresser << url; }
};

// Qt Test runs the private slots as tests, with init() and cleanup() around each data row too. The
// environment, directory and window are made anew for a test, while the sound, recorder and clock
// objects are shared by the whole run.
class TestKlokkevindu : public QObject {
    Q_OBJECT

    TestMiljoe* m_miljoe = nullptr;
    TempKatalog* m_katalog = nullptr;
    StilleLyd m_lyd;
    Opptak m_opptak;
    // Frozen at 12 May 2026, 10:00. The expected "12/5-2026", "Mai 2026", month 5 and day 12 all
    // come from this date.
    FastKlokke m_klokke{QDateTime(QDate(2026, 5, 12), QTime(10, 0))};
    // Null until a test creates the window. cleanup() deletes it, so a test that stops at a failed
    // check leaves no window behind.
    TForm1* m_vindu = nullptr;

    // Starts the program on the fixture as the program block does; the identification window is
    // shown without a nested event loop so the test can type into it.
    void start(int maksFeilKode = 3)
    {
        // The data files must exist before FormCreate(), which ends the program when the status
        // file is gone. maksFeilKode is the number of wrong codes that ends the program, and 0
        // means no limit.
        LagKlokkeDatakatalog(Ansatte, maksFeilKode);
        m_vindu = new TForm1;
        m_vindu->FormCreate();
        m_vindu->show();
        // A code given at start-up is judged here and not in FormCreate(), so after this call an
        // employee may already be logged in.
        m_vindu->FormActivate();
    }

    TForm4* form4() const { return m_vindu->form4(); }

    // Sets the whole code in one change, and the window judges it at once without a button. A
    // wrong code opens a TForm3 message, so prepare its answer first; at the limit the exception
    // comes out of this call.
    void skrivKode(const QString& kode) { form4()->edit1()->setText(kode); }

    // Keys reach the main window as a person's would: the window is active and the widget focused.
    void fokuser(QWidget* w)
    {
        // In a window that is not active, setFocus() is just remembered, and
        // QApplication::focusWidget() would not return the widget that tests send keys to.
        QApplication::setActiveWindow(m_vindu);
        w->setFocus();
    }

private slots:
    // Both settings hold for the whole run and are not touched by cleanup().
    void initTestCase()
    {
        TForm4::settVisUtenAaVente(true);
        Lydsignal::settAktivt(&m_lyd);
    }

    // Everything here must be in place before a window is created, as the window reads the clock,
    // the workstation and the data directory when it starts.
    void init()
    {
        m_miljoe = new TestMiljoe;
        m_katalog = new TempKatalog;
        Klokke::settAktiv(&m_klokke);
        BrukTestarbeidsstasjon(m_katalog->sti(), QStringLiteral("PC17"));
        Stemplingsoperasjoner::settAktive(&m_opptak);
        m_opptak.kall.clear();
        InstallerAnsattregisterTjenester();
    }

    // Runs after a failed test too. The window goes first, while the employees, the clock and the
    // status file it works with still exist. The status file is closed before its directory is
    // deleted, since Windows refuses to delete an open file.
    void cleanup()
    {
        ProgramAvsluttes = true; // lets both windows close whatever the state
        delete m_vindu;
        m_vindu = nullptr;
        // Drops an answer that was prepared but not used, so that it can't answer a message in the
        // next test.
        TForm3::nullstillSkript();
        Stemplingsoperasjoner::settAktive(nullptr);
        FrigiAlleAnsatte();
        // The employees have just been freed, so the pointer must not live on into the next test.
        InnloggetAnsatt = nullptr;
        Statusfil.lukk();
        Klokke::settAktiv(nullptr);
        NullstillKommandolinje();
        DataPrefiks.clear();
        delete m_katalog;
        delete m_miljoe;
        // Put back last. With the flag still set, the next test's window would close without
        // question, and the tests of a refused close would fail.
        ProgramAvsluttes = false;
    }

    // The argument is in seconds and the timer in milliseconds, so 30 becomes 30000. A period of 0
    // in the table means that the timer is not running at all, which is expected for both 0 and
    // -1.
    void startupShowsLoggedOutWindowWithTimers_data()
    {
        QTest::addColumn<QStringList>("argumenter");
        QTest::addColumn<int>("filperiode");
        QTest::newRow("default") << QStringList() << 15000;
        QTest::newRow("30 s") << QStringList{QStringLiteral("/FilOppdatering_Sek=30")} << 30000;
        QTest::newRow("0 never fires") << QStringList{QStringLiteral("/FilOppdatering_Sek=0")} << 0;
        QTest::newRow("negative never fires") << QStringList{QStringLiteral("/FilOppdatering_Sek=-1")} << 0;
        // 3000000 seconds would be 3000000000 ms, more than an int can hold (2147483647). The
        // expected value is one day: 24 * 60 * 60 * 1000 = 86400000.
        QTest::newRow("huge is held to a day")
            << QStringList{QStringLiteral("/FilOppdatering_Sek=3000000")} << 86400000;
    }

    void startupShowsLoggedOutWindowWithTimers()
    {
        QFETCH(QStringList, argumenter);
        QFETCH(int, filperiode);
        // Must come before start(), since the period is read while the window starts.
        SettKommandolinje(argumenter);
        start();
        QCOMPARE(m_vindu->windowTitle(), QStringLiteral("Korvanta hovedvindu"));
        QVERIFY(form4()->isVisible());
        QCOMPARE(InnloggetAnsatt, nullptr);
        for (int i = 0; i < 5; ++i)
            QVERIFY(m_vindu->statuspanel(i)->text().isEmpty());
        QVERIFY(m_vindu->timer1()->isActive());
        QCOMPARE(m_vindu->timer1()->interval(), 1000);
        // The interval is compared just for a running timer, as a stopped one has no period worth
        // checking.
        QCOMPARE(m_vindu->timer2()->isActive(), filperiode > 0);
        if (filperiode > 0)
            QCOMPARE(m_vindu->timer2()->interval(), filperiode);
        // timer3 belongs to a logged-in employee: it starts at login and stops at logout.
        QVERIFY(!m_vindu->timer3()->isActive());
        QVERIFY(m_vindu->panel2()->text().contains(QStringLiteral("Testfirma AS")));
        // Day and month are written without leading zeros. The time after "Klokken: " is left out
        // of the check.
        QVERIFY(m_vindu->panel2()->text().contains(QStringLiteral("12/5-2026     Klokken: ")));
        QVERIFY(Statusfil.erAapen());
        QVERIFY(FilFinnes(DataFilNavn(QStringLiteral("SYSTEM.CTL"))));
    }

    // Start-up reads the standard switchboard messages (and creates their file when there is none).
    void startupReadsTheStandardMessages()
    {
        // A separate list object writes the file, and the global list is reset before the start,
        // so the two texts found afterwards must have been read from the file. The file is saved
        // before start() writes its data files, which therefore have to leave it alone.
        StandardMeldingListe liste;
        liste.Meldinger.push_back({QByteArrayLiteral("Kurs"), QByteArrayLiteral("1")});
        liste.Meldinger.push_back({QByteArrayLiteral("Ferie"), QByteArrayLiteral("2")});
        liste.LagreStdMeldinger();
        StandardMeldinger.InitStdMeldinger();
        start();
        QStringList tekster;
        StandardMeldinger.StdMeldingTekster(tekster);
        QCOMPARE(tekster.size(), 2);
        QVERIFY(tekster.contains(QStringLiteral("Kurs")));
        // cleanup() does not touch this global list, so the test resets it itself.
        StandardMeldinger.InitStdMeldinger();
    }

    // The identification window opens in the middle of the main window, not in the screen's corner.
    void identificationWindowIsCentredOnTheMainWindow()
    {
        // The distance checked below is horizontal plus vertical offset: centres 5 and 3 pixels
        // apart pass at the limit of 8, while 5 and 4 do not.
        start();
        QVERIFY(form4()->isVisible());
        // Within the few pixels the window's own adjustment on showing may move it.
        QVERIFY((form4()->frameGeometry().center() - m_vindu->frameGeometry().center()).manhattanLength() <= 8);
    }

    void missingStatusFileIsFatal()
    {
        // start() can't be used here, because the file has to disappear after the data files are
        // written and before FormCreate() looks for it.
        LagKlokkeDatakatalog(Ansatte, 3);
        QFile::remove(StatusFilnavn());
        m_vindu = new TForm1;
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, m_vindu->FormCreate());
        QCOMPARE(m_miljoe->grensesnitt.alvorligeFeil, QStringList{QStringLiteral("Finner ikke filen STATUS3.DTA.")});
    }

    // The clock meets a missing register as the administration program does, and logs it.
    void missingRegisterAtStartUp_data()
    {
        // An empty "fatal" text means that the program carries on after creating the file again.
        // Otherwise it is the message shown before ProgramSlutt is thrown.
        QTest::addColumn<QString>("fil");
        QTest::addColumn<QString>("fatal");
        QTest::addColumn<QByteArray>("logg");
        QTest::newRow("status file") << QStringLiteral("STATUS3.DTA")
                                     << QStringLiteral("Finner ikke filen STATUS3.DTA.")
                                     << QByteArray("Finner ikke filen STATUS3.DTA. Programmet avsluttes.");
        // The log text has letters outside ASCII, so it is converted to the stored character set
        // before it is compared with the raw bytes of the log.
        QTest::newRow("change-control file")
            << QStringLiteral("SYSTEM.CTL") << QString()
            << TekstTilLagret(QStringLiteral("Filen SYSTEM.CTL manglet og er opprettet på nytt."));
    }
    void missingRegisterAtStartUp()
    {
        QFETCH(QString, fil);
        QFETCH(QString, fatal);
        QFETCH(QByteArray, logg);
        LagKlokkeDatakatalog(Ansatte, 3);
        // Checking the removal proves that the file was there, so that a renamed file can't turn
        // the test into one of nothing.
        QVERIFY(QFile::remove(DataFilNavn(fil)));
        m_vindu = new TForm1;
        if (fatal.isEmpty())
            m_vindu->FormCreate();
        else
            QVERIFY_THROWS_EXCEPTION(ProgramSlutt, m_vindu->FormCreate());
        // A file that is created again is reported in the log alone, with no message on the
        // screen.
        QCOMPARE(m_miljoe->grensesnitt.alvorligeFeil, fatal.isEmpty() ? QStringList() : QStringList{fatal});
        QVERIFY(LesLogg(m_katalog->sti()).contains(logg));
        // After a fatal error the file must still be gone; in the other case it must exist again.
        QCOMPARE(FilFinnes(DataFilNavn(fil)), fatal.isEmpty());
    }

    // The 2.5 hours of employee 0 are shown as hours and minutes, 2.30. Without the sick leave
    // right the button is disabled, and it is hidden as well when SKJUL_KNAPPERHOVEDVINDU is set,
    // which is what separates the last two rows.
    void codeLogsInWithStatusBarAndButtonsByRights_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<bool>("skjulKnapper");
        QTest::addColumn<QString>("navn");
        QTest::addColumn<QString>("panel1");
        QTest::addColumn<QString>("panel5");
        QTest::addColumn<bool>("syk");
        QTest::addColumn<bool>("sykSynlig");
        QTest::newRow("in, flexitime") << "1234" << false << "Kari Nordmann"
                                       << " Fleksitid: 2.30"
                                       << " INNE" << true << true;
        QTest::newRow("lower case, no sick right") << "5678" << false << "Per Hansen"
                                                   << " Timer: 0.00"
                                                   << " UTE" << false << true;
        QTest::newRow("no right hides the button") << "5678" << true << "Per Hansen"
                                                   << " Timer: 0.00"
                                                   << " UTE" << false << false;
    }

    void codeLogsInWithStatusBarAndButtonsByRights()
    {
        QFETCH(QString, kode);
        QFETCH(bool, skjulKnapper);
        QFETCH(QString, navn);
        QFETCH(QString, panel1);
        QFETCH(QString, panel5);
        QFETCH(bool, syk);
        QFETCH(bool, sykSynlig);
        Oppsett.SKJUL_KNAPPERHOVEDVINDU = skjulKnapper;
        start();
        // Keys arrive one at a time here, and the login comes with the fourth, without any button
        // being pressed.
        QTest::keyClicks(form4()->edit1(), kode);
        QVERIFY(InnloggetAnsatt);
        QCOMPARE(HentFulltNavn(*InnloggetAnsatt), navn);
        QCOMPARE(Innloggingsmetode, Innlogging::PinKode);
        QVERIFY(!form4()->isVisible());
        QCOMPARE(m_vindu->windowTitle(), QStringLiteral("Korvanta hovedvindu [") + navn + QStringLiteral("]"));
        QCOMPARE(m_vindu->statuspanel(0)->text(), panel1);
        QCOMPARE(m_vindu->statuspanel(4)->text(), panel5);
        QCOMPARE(m_vindu->buttonSyk()->isEnabled(), syk);
        // isVisibleTo() asks about the button's own hidden state within the window, whether or not
        // the window itself is on the screen.
        QCOMPARE(m_vindu->buttonSyk()->isVisibleTo(m_vindu), sykSynlig);
        // Both sets of rights in the table, 63 and UtenSyk, include bits 0 and 2, so these two
        // buttons are enabled in all three rows.
        QVERIFY(m_vindu->buttonBetfr()->isEnabled());
        QVERIFY(m_vindu->buttonStOvertid()->isEnabled());
        QVERIFY(m_vindu->timer3()->isActive());
        // With 1 ms the first tick is due almost at once when events are next processed.
        QCOMPARE(m_vindu->timer3()->interval(), 1);
        QCOMPARE(PostkasseAnsattNr, InnloggetAnsatt->AnsattNr);
    }

    void timesheetOpensFromButtonMenuAndStatusBar_data()
    {
        QTest::addColumn<QString>("hvor");
        QTest::newRow("button") << "knapp";
        QTest::newRow("menu item") << "meny";
        QTest::newRow("status bar double click") << "statuslinje";
    }

    void timesheetOpensFromButtonMenuAndStatusBar()
    {
        QFETCH(QString, hvor);
        start();
        QTest::keyClicks(form4()->edit1(), QStringLiteral("1234"));
        QVERIFY(InnloggetAnsatt);
        // The recorder would just note calls, so the real operations take over to open the
        // timesheet. The object is local and must be taken out of use again before the function
        // ends.
        Klokkestempling operasjoner(*m_vindu);
        Stemplingsoperasjoner::settAktive(&operasjoner);
        QString tittel;
        int mnd = 0;
        int dag = 0;
        bool laast = false;
        // Runs while the click below is still in progress, as soon as the timesheet opens. Values
        // are stored and compared afterwards, because a failed check in here leaves the lambda and
        // not the test.
        TVisetid::settNesteSvar([&](TVisetid& v) {
            tittel = v.windowTitle();
            mnd = v.M();
            dag = v.D();
            // The lock on employee 0's timesheet must be held while the window is open and
            // released once it has closed.
            laast = HarLaas(0, 0);
            QTest::keyClick(v.drawGrid1(), Qt::Key_Escape);
            QVERIFY(!v.isVisible());
        });
        if (hvor == u"knapp")
            m_vindu->buttonVis()->click();
        else if (hvor == u"meny")
            m_vindu->action(6)->trigger();
        else
            QTest::mouseDClick(m_vindu->statusBar(), Qt::LeftButton);
        // The answer refers to local variables, so it is removed before they go out of scope.
        TVisetid::settNesteSvar({});
        Stemplingsoperasjoner::settAktive(&m_opptak);
        QCOMPARE(tittel, QStringLiteral("Timeliste for Kari Nordmann"));
        QCOMPARE(mnd, 5);
        QCOMPARE(dag, 12);
        QVERIFY(laast);
        QVERIFY(!HarLaas(0, 0));
    }

    // The print button and menu item open the print dialog on the logged-in employee's current
    // month, fixed; with SKRIVUTKNAPP_ER_LOGGUT the button logs out instead.
    void timesheetPrintsFromButtonAndMenu_data()
    {
        QTest::addColumn<QString>("hvor");
        QTest::newRow("button") << "knapp";
        QTest::newRow("menu item") << "meny";
    }

    void timesheetPrintsFromButtonAndMenu()
    {
        QFETCH(QString, hvor);
        start();
        QTest::keyClicks(form4()->edit1(), QStringLiteral("1234"));
        QVERIFY(InnloggetAnsatt);
        Klokkestempling operasjoner(*m_vindu);
        Stemplingsoperasjoner::settAktive(&operasjoner);
        QString valgt;
        bool listeSkjult = false;
        // Reads what the dialog shows and then cancels, so nothing is printed. The hidden list is
        // what makes the month fixed: the employee gets no other to choose from.
        TUtskrift::settNesteSvar([&](TUtskrift& d) {
            valgt = d.label2()->text();
            listeSkjult = d.listBox1()->isHidden();
            d.avbrytKnapp()->click();
        });
        QVERIFY(m_vindu->buttonSkrivUt()->isEnabled());
        QVERIFY(m_vindu->action(10)->isEnabled());
        if (hvor == u"knapp")
            m_vindu->buttonSkrivUt()->click();
        else
            m_vindu->action(10)->trigger();
        TUtskrift::settNesteSvar({});
        Stemplingsoperasjoner::settAktive(&m_opptak);
        QCOMPARE(valgt, QStringLiteral("Mai 2026"));
        QVERIFY(listeSkjult);
    }

    // With SKRIVUTKNAPP_ER_LOGGUT the print button takes the log-out's text and logs out, opening no
    // print dialog; the menu item still prints.
    void printButtonLogsOutWhenSetTo()
    {
        // The steps of start() are written out because the setting has to change between them.
        LagKlokkeDatakatalog(Ansatte, 3);
        Oppsett.SKRIVUTKNAPP_ER_LOGGUT = true;
        m_vindu = new TForm1;
        m_vindu->FormCreate();
        // Switched off again right after FormCreate(). The button still logs out further down, so
        // its role is settled when the window is created and not when it is clicked.
        Oppsett.SKRIVUTKNAPP_ER_LOGGUT = false;
        m_vindu->show();
        m_vindu->FormActivate();
        QCOMPARE(m_vindu->buttonSkrivUt()->text(), m_vindu->action(1)->text());

        // The menu item brings the count to 1. The button must leave it at 1 and end the login
        // instead.
        int dialoger = 0;
        TUtskrift::settNesteSvar([&](TUtskrift& d) {
            ++dialoger;
            d.avbrytKnapp()->click();
        });
        QTest::keyClicks(form4()->edit1(), QStringLiteral("1234"));
        QVERIFY(InnloggetAnsatt);
        Klokkestempling operasjoner(*m_vindu);
        Stemplingsoperasjoner::settAktive(&operasjoner);
        m_vindu->action(10)->trigger();
        QCOMPARE(dialoger, 1);
        m_vindu->buttonSkrivUt()->click();
        TUtskrift::settNesteSvar({});
        Stemplingsoperasjoner::settAktive(&m_opptak);
        QCOMPARE(dialoger, 1);
        QVERIFY(!InnloggetAnsatt);
    }

    // Without PINKODEMENY the mode buttons start hidden, but ">>" is there to show them.
    void modeButtonsHiddenButReachable()
    {
        start();
        // Both widgets are looked up by object name, so these names must follow those set in the
        // identification window. A null pointer is caught before either is used.
        auto* panel = form4()->findChild<QWidget*>(QStringLiteral("PinKodeMenyGridPanel"));
        auto* knapp = form4()->findChild<QPushButton*>(QStringLiteral("KlikkMegPanel"));
        QVERIFY(panel && knapp);
        QVERIFY(!panel->isVisible());
        QVERIFY(knapp->isVisible());
        QCOMPARE(knapp->text(), QStringLiteral(">>"));
        knapp->click();
        QVERIFY(panel->isVisible());
        QCOMPARE(knapp->text(), QStringLiteral("<<"));
    }

    void wrongCodesEndTheProgramAtTheLimit()
    {
        // With a limit of 3, codes one and two are turned away with a message and the third ends
        // the program.
        start(3);
        for (int feil = 1; feil <= 2; ++feil) {
            // Each of the first two wrong codes opens a message, which is told to let its own
            // timer close it.
            TForm3::settNesteSvar(TForm3::Handling::LaTimerenLukke);
            skrivKode(QStringLiteral("0000"));
            QCOMPARE(form4()->antFeil(), feil);
            // The field must be emptied, because setting the same text again in a QLineEdit sends
            // no textChanged signal.
            QVERIFY(form4()->edit1()->text().isEmpty());
            // Before the limit nobody gets past the window without a code.
            form4()->reject();
            QVERIFY(form4()->isVisible());
        }
        // No answer is prepared this time: the attempt at the limit throws instead of returning to
        // the window.
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, skrivKode(QStringLiteral("0000")));
        QCOMPARE(m_miljoe->grensesnitt.alvorligeFeil,
                 QStringList{QStringLiteral(
                     "For mange ganger feil kode. Programmet vil nå bli stoppet. Hendelsen vil bli logget!")});
        QVERIFY(!m_vindu->timer1()->isActive());
        const QByteArray logg = LesLogg(m_katalog->sti());
        // The log gives the number of the attempt. The code that was typed must not appear in it.
        QVERIFY(logg.contains("Feil personlig kode 3. gang."));
        QVERIFY(!logg.contains("0000"));
    }

    void wrongCodesWithoutLimitNeverEnd()
    {
        // A limit of 0 switches the counting limit off: five wrong codes are counted, and the
        // window stays open with its quit button enabled.
        start(0);
        for (int feil = 1; feil <= 5; ++feil) {
            TForm3::settNesteSvar(TForm3::Handling::LaTimerenLukke);
            skrivKode(QStringLiteral("0000"));
        }
        QCOMPARE(form4()->antFeil(), 5);
        QVERIFY(form4()->isVisible());
        QCOMPARE(form4()->button1()->text(), QStringLiteral("&Avslutt Korvanta"));
        QVERIFY(form4()->button1()->isEnabled());
    }

    // The four blanks must not match the empty code of employee 3. "AB12" is the start of employee
    // 0's card string, which counts for nothing when a personal code is asked for.
    void codesThatMustNotLogIn_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::newRow("inactive employee") << "9999";
        QTest::newRow("blank code of an employee without one") << "    ";
        QTest::newRow("card string is no code") << "AB12";
    }

    void codesThatMustNotLogIn()
    {
        QFETCH(QString, kode);
        // No limit, so that the single wrong code can't end the program.
        start(0);
        TForm3::settNesteSvar(TForm3::Handling::LaTimerenLukke);
        skrivKode(kode);
        QCOMPARE(InnloggetAnsatt, nullptr);
        // Shows that the entry was judged and rejected, not just left waiting for more characters.
        QCOMPARE(form4()->antFeil(), 1);
    }

    void cardModeWaitsForTheWholeCard()
    {
        // Must be set before start(), where the identification window takes its mode.
        Oppsett.KortType = 1;
        start();
        QCOMPARE(form4()->modus(), TForm4::Modus::Kort);
        // Four characters that begin a card string wait for the rest; a card is read in any case.
        QTest::keyClicks(form4()->edit1(), QStringLiteral("ab12"));
        QCOMPARE(InnloggetAnsatt, nullptr);
        QTest::keyClicks(form4()->edit1(), QStringLiteral("cd3"));
        // Seven of the card's eight characters have been entered. Confirming them neither logs in
        // nor counts as a wrong code; the eighth completes "AB12CD34", which matches although it
        // was typed in lower case.
        form4()->button2()->click();
        QCOMPARE(InnloggetAnsatt, nullptr);
        QCOMPARE(form4()->antFeil(), 0);
        QTest::keyClicks(form4()->edit1(), QStringLiteral("4"));
        form4()->button2()->click();
        QVERIFY(InnloggetAnsatt);
        QCOMPARE(InnloggetAnsatt->AnsattNr, 0);
        QCOMPARE(Innloggingsmetode, Innlogging::Kort);
    }

    void cardBufferInMainWindow()
    {
        start();
        skrivKode(QStringLiteral("5678")); // Per, who is out
        QCOMPARE(InnloggetAnsatt->AnsattNr, 1);

        // Another employee's card swiped at the main window logs him in instead of stamping.
        fokuser(m_vindu->button2());
        // Letters typed at a button are collected by the main window, and the click that follows
        // judges them as a card before it is taken as a wish to stamp.
        QTest::keyClicks(m_vindu->button2(), QStringLiteral("ab12cd34"));
        m_vindu->button2()->click();
        QCOMPARE(InnloggetAnsatt->AnsattNr, 0);
        QCOMPARE(Innloggingsmetode, Innlogging::KortFraHovedvindu);
        QVERIFY(m_opptak.kall.isEmpty());

        // His own card again presses the suggested button: Kari is in, so "Stemple ut".
        fokuser(m_vindu->button1());
        QTest::keyClicks(m_vindu->button1(), QStringLiteral("AB12CD34"));
        // The button clicked is the one for stamping in, but with the employee's own card the
        // stamping follows his state. Employee 0 is in, so "ut" is recorded, and the collected
        // keys are emptied.
        m_vindu->button1()->click();
        QCOMPARE(m_opptak.kall, QStringList{QStringLiteral("ut")});
        QVERIFY(m_vindu->sisteTasterTrykket().isEmpty());
    }

    void textTypedIntoTheProjectPickerIsNoCard()
    {
        start();
        skrivKode(QStringLiteral("5678"));
        // Shown directly, as employee 1 lacks the project right that would let him open the panel
        // with a key.
        m_vindu->prosjektMainPanel()->show();
        QComboBox* velger = m_vindu->columnCBProjectMain();
        fokuser(velger);
        // The text is employee 0's card string. Typed in the picker it must stay there and not be
        // collected, so the click below stamps in employee 1 as usual instead of changing the
        // login.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("AB12CD34"));
        QCOMPARE(velger->currentText(), QStringLiteral("AB12CD34"));
        QVERIFY(m_vindu->sisteTasterTrykket().isEmpty());
        m_vindu->button1()->click();
        QCOMPARE(InnloggetAnsatt->AnsattNr, 1);
        QCOMPARE(m_opptak.kall, QStringList{QStringLiteral("inn")});
    }

    void plusKeyStampsInAndMarksTheCaptions()
    {
        start();
        skrivKode(QStringLiteral("5678"));
        fokuser(m_vindu->buttonBetfr());
        // The key works although another button has the focus, and it stamps without a click.
        // Unlike a card, which is cleared once used, the plus stays among the collected keys.
        QTest::keyClick(m_vindu->buttonBetfr(), Qt::Key_Plus);
        QCOMPARE(m_opptak.kall, QStringList{QStringLiteral("inn")});
        QCOMPARE(m_vindu->button1()->text(), QStringLiteral("Stemple &inn (+)"));
        QCOMPARE(m_vindu->button2()->text(), QStringLiteral("Stemple &ut (-)"));
        QCOMPARE(m_vindu->sisteTasterTrykket(), QStringLiteral("+"));
    }

    void openInfoWindowBlocksOnlyTheStampingButtons()
    {
        start();
        skrivKode(QStringLiteral("1234"));
        // While this dialog is visible the two stamping buttons do nothing, so "syk" is the one
        // call recorded from three clicks. After it closes, button1 works again.
        QDialog info;
        info.setWindowTitle(QStringLiteral("Info"));
        info.show();
        m_vindu->button1()->click();
        m_vindu->button2()->click();
        m_vindu->buttonSyk()->click();
        QCOMPARE(m_opptak.kall, QStringList{QStringLiteral("syk")});
        info.close();
        m_vindu->button1()->click();
        QCOMPARE(m_opptak.kall, (QStringList{QStringLiteral("syk"), QStringLiteral("inn")}));
    }

    void unreachableServerStopsTheButton()
    {
        start();
        skrivKode(QStringLiteral("5678"));
        // Renaming the status file after the login plays the part of a server that has gone away.
        // The button must notice this before it stamps, give the message and record nothing.
        QFile::rename(StatusFilnavn(), StatusFilnavn() + QStringLiteral(".bak"));
        m_vindu->buttonSyk()->setEnabled(true);
        m_vindu->button1()->click();
        QVERIFY(m_opptak.kall.isEmpty());
        QCOMPARE(m_miljoe->grensesnitt.meldinger,
                 QStringList{QStringLiteral("Får ikke tilgang til timelisten på serveren. Kontakt IT-avdelingen!")});
    }

    void escapeLogsOut()
    {
        start();
        // Needed for the wrong code on the next line, which raises the error count to 1 so that
        // the zero at the end means something.
        TForm3::settNesteSvar(TForm3::Handling::LaTimerenLukke);
        skrivKode(QStringLiteral("1111"));
        skrivKode(QStringLiteral("1234"));
        QVERIFY(InnloggetAnsatt);
        fokuser(m_vindu->button1());
        QTest::keyClick(m_vindu->button1(), Qt::Key_Escape);
        QCOMPARE(InnloggetAnsatt, nullptr);
        QCOMPARE(m_vindu->windowTitle(), QStringLiteral("Korvanta hovedvindu"));
        QVERIFY(m_vindu->statuspanel(0)->text().isEmpty());
        QVERIFY(!m_vindu->timer3()->isActive());
        QVERIFY(form4()->isVisible());
        QCOMPARE(form4()->antFeil(), 0);
    }

    // "*" toggles the panel, "/" shows it and "%" hides it. Employee 0 lacks the project right, so
    // "*" does nothing. For employee 6, who must have a project, "/" shows the panel and neither
    // "%" nor "*" takes it away.
    void projectPanelKeys_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QString>("taster");
        QTest::addColumn<bool>("synlig");
        QTest::newRow("toggle shows") << "2468"
                                      << "*" << true;
        QTest::newRow("toggle twice hides") << "2468"
                                            << "**" << false;
        QTest::newRow("on, then off") << "2468"
                                      << "/%" << false;
        QTest::newRow("no project right") << "1234"
                                          << "*" << false;
        QTest::newRow("a required project keeps it") << "1357"
                                                     << "/%*" << true;
    }

    void projectPanelKeys()
    {
        QFETCH(QString, kode);
        QFETCH(QString, taster);
        QFETCH(bool, synlig);
        start();
        skrivKode(kode);
        // Showing or hiding the panel may move the focus, so it is looked up before each key. If
        // nothing in the main window has it, button1 gets it.
        for (QChar tast : taster) {
            fokuser(QApplication::focusWidget() && QApplication::focusWidget()->window() == m_vindu
                        ? QApplication::focusWidget()
                        : m_vindu->button1());
            QTest::keyClicks(QApplication::focusWidget(), QString(tast));
        }
        QCOMPARE(m_vindu->prosjektMainPanel()->isVisible(), synlig);
        // The keys for the panel must not be taken for stamping.
        QVERIFY(m_opptak.kall.isEmpty());
    }

    void hooksReachTheWindow()
    {
        start();
        skrivKode(QStringLiteral("2468"));
        Klokkevinduskroker& kroker = Klokkevinduskroker::aktive();
        // The cast gives the address of the hook interface within the window, so equal addresses
        // mean that the active hooks are this very window.
        QCOMPARE(&kroker, static_cast<Klokkevinduskroker*>(m_vindu));
        QCOMPARE(kroker.prosjektnummer(), QString());
        m_vindu->prosjektMainPanel()->show();
        m_vindu->prosjektNrMainPanel()->setText(QStringLiteral("42"));
        QCOMPARE(kroker.prosjektnummer(), QStringLiteral("42"));

        // Switching the window off must also stop both timers, and switching it on must start them
        // again.
        kroker.settAktivert(false);
        QVERIFY(!m_vindu->isEnabled());
        QVERIFY(!m_vindu->timer1()->isActive());
        QVERIFY(!m_vindu->timer3()->isActive());
        kroker.settAktivert(true);
        QVERIFY(m_vindu->timer1()->isActive());
        QVERIFY(m_vindu->timer3()->isActive());

        // The error puts on the red light and keeps its text, which is shown as a message when the
        // light is clicked.
        kroker.visServerfeil(QStringLiteral("Klokken: 10.00 Feil"));
        QVERIFY(m_vindu->speedButtonRoedtLys()->isVisible());
        m_vindu->speedButtonRoedtLys()->click();
        QCOMPARE(m_miljoe->grensesnitt.meldinger.last(), QStringLiteral("Klokken: 10.00 Feil"));
        // A button's server check puts the light out again.
        m_vindu->button1()->click();
        QVERIFY(!m_vindu->speedButtonRoedtLys()->isVisible());

        kroker.visPostkasseIkon(true);
        QVERIFY(m_vindu->fullPostkasseSpeedButton()->isVisible());
        QVERIFY(!m_vindu->tomPostkasseSpeedButton()->isVisible());
        // Logging out through the hook must also take away the mailbox icon, which belongs to the
        // employee who was logged in.
        kroker.loggUt();
        QCOMPARE(InnloggetAnsatt, nullptr);
        QVERIFY(!m_vindu->fullPostkasseSpeedButton()->isVisible());
    }

    // "svar" holds the prepared answers and "spoersmaal" the number of questions expected. Without
    // right 7 there is no question, and closing turns into a logout; with it the answer decides.
    void closingADedicatedClock_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QList<bool>>("svar");
        QTest::addColumn<bool>("lukket");
        QTest::addColumn<int>("spoersmaal");
        QTest::newRow("no right 7: logged out") << "1234" << QList<bool>{} << false << 0;
        QTest::newRow("right 7, no") << "4321" << QList<bool>{false} << false << 1;
        QTest::newRow("right 7, yes") << "4321" << QList<bool>{true} << true << 1;
    }

    void closingADedicatedClock()
    {
        QFETCH(QString, kode);
        QFETCH(QList<bool>, svar);
        QFETCH(bool, lukket);
        QFETCH(int, spoersmaal);
        // Both values are read as the window starts, so they are set before start(). On a
        // dedicated clock the quit button of the identification window is disabled.
        ErStemplingsurFlagg = true;
        Arbeidsstasjon = QStringLiteral("UR1");
        start();
        QVERIFY(!form4()->button1()->isEnabled());
        skrivKode(kode);
        QVERIFY(InnloggetAnsatt);
        m_miljoe->grensesnitt.svar = svar;
        // close() returns false when the window refuses to close.
        QCOMPARE(m_vindu->close(), lukket);
        QCOMPARE(m_miljoe->grensesnitt.spoersmaal_.size(), spoersmaal);
        // Builds a list with the title repeated once per expected question; with 0 questions the
        // list is empty.
        QCOMPARE(m_miljoe->grensesnitt.titler,
                 QStringList(spoersmaal, QStringLiteral("Avslutt dedikert stemplingsurmodus")));
        // A refused close ends logged out in both cases, also when an employee with right 7
        // answered no. The workstation name is then in the last status panel and the
        // identification window is back.
        if (!lukket) {
            QCOMPARE(InnloggetAnsatt, nullptr);
            QCOMPARE(m_vindu->statuspanel(4)->text(), QStringLiteral("UR1"));
            QVERIFY(form4()->isVisible());
        }
    }

    // The project picker: F5 reads the register again, the pop-up sorts and unsorts and chooses
    // what the closed picker shows, and the chosen project stays shown through all of it.
    void projectPickerSortsShowsAndReloads()
    {
        // Replaces the whole project file. The QFile closes when the lambda returns, so the lines
        // are on disk before F5 reads them.
        const auto skrivProsjekter = [this](const QByteArray& linjer) {
            QFile f(m_katalog->fil(QStringLiteral("Prosjekt.dta")));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(linjer);
        };
        // Project 2 comes before 1, so that file order can be told from sorted order.
        skrivProsjekter("2 | Salg#1#\r\n1 | Drift#1#\r\n");
        SettKommandolinje({QStringLiteral("/PROSJEKT_FIL=") + m_katalog->fil(QStringLiteral("Prosjekt.dta"))});
        start();
        skrivKode(QStringLiteral("2468")); // Pia, with the project right
        fokuser(m_vindu->button1());
        QTest::keyClick(m_vindu->button1(), Qt::Key_F5);
        QComboBox* velger = m_vindu->columnCBProjectMain();
        // Gives the project numbers in the order the rows have in the picker's model.
        const auto nummer = [velger] {
            QStringList ut;
            for (int r = 0; r < velger->model()->rowCount(); ++r)
                ut << velger->model()->index(r, 0).data().toString();
            return ut;
        };
        QCOMPARE(nummer(), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));

        m_vindu->prosjektMainPanel()->show();
        velger->setCurrentIndex(1);
        // setCurrentIndex() does not send activated(), which Qt keeps for a choice made by the
        // user, so the test sends it itself.
        emit velger->activated(1);
        QCOMPARE(m_vindu->prosjektNrMainPanel()->text(), QStringLiteral("1"));
        QCOMPARE(velger->currentText(), QStringLiteral("1, Drift"));

        QMenu* meny = m_vindu->findChild<QMenu*>(QStringLiteral("ProsjektCBPopupMenu"));
        QVERIFY(meny);
        // Picks a menu item by its exact text. If no item matches, nothing happens, and the error
        // shows in the check that follows.
        const auto velg = [meny](const QString& tekst) {
            for (QAction* a : meny->actions())
                if (a->text() == tekst)
                    a->trigger();
        };
        velg(QStringLiteral("Sorter etter nummer"));
        QCOMPARE(nummer(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        // The selection follows the project and not the row: project 1 moved from row 1 to row 0
        // and must still be shown.
        QCOMPARE(velger->currentText(), QStringLiteral("1, Drift"));
        velg(QStringLiteral("Ikke sorter"));
        QCOMPARE(nummer(), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
        QCOMPARE(velger->currentText(), QStringLiteral("1, Drift"));
        velg(QStringLiteral("Vis navn"));
        QCOMPARE(velger->currentText(), QStringLiteral("Drift"));
        velg(QStringLiteral("Vis nummer"));
        QCOMPARE(velger->currentText(), QStringLiteral("1"));
        velg(QStringLiteral("Sorter etter navn"));
        // Here the names give the same order as the numbers, since Drift (1) comes before Salg
        // (2).
        QCOMPARE(nummer(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));

        // The third project separates the two ways of sorting: by name the order is 3, 1, 2, by
        // number it would be 1, 2, 3.
        skrivProsjekter("2 | Salg#1#\r\n1 | Drift#1#\r\n3 | Anlegg#1#\r\n");
        fokuser(m_vindu->button1());
        QTest::keyClick(m_vindu->button1(), Qt::Key_F5);
        // Read again and sorted as before, by name.
        QCOMPARE(nummer(), (QStringList{QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2")}));
        // The display chosen with "Vis nummer" and the selected project must both survive the
        // reload.
        QCOMPARE(velger->currentText(), QStringLiteral("1"));
    }

    // The help key opens the help pages, as "&Brukerveiledning" does.
    void helpKeyOpensTheHelpPages()
    {
        Adresseopptak opptak;
        // Qt passes addresses with this scheme to the recorder instead of a browser. The recorder
        // is local, so the handler is removed before the test ends.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &opptak, "aapne");
        Oppsett.HjelpKorvantaURLBase = QStringLiteral("https://hjelp.example/korvanta");
        start();
        skrivKode(QStringLiteral("1234"));
        fokuser(m_vindu->button1());
        QTest::keyClick(m_vindu->button1(), Qt::Key_F1);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(opptak.adresser, QList<QUrl>{QUrl(QStringLiteral("https://hjelp.example/korvanta/index.html"))});
    }

    // Hiding the timesheet also takes away printing: both buttons are hidden, while the menu items
    // for them are disabled.
    void hiddenTimesheetLeavesThreeColumns()
    {
        SettKommandolinje({QStringLiteral("/SKJUL_TIMELISTE")});
        start();
        skrivKode(QStringLiteral("1234"));
        QVERIFY(!m_vindu->buttonVis()->isVisibleTo(m_vindu));
        QVERIFY(!m_vindu->buttonSkrivUt()->isVisibleTo(m_vindu));
        QVERIFY(!m_vindu->action(6)->isEnabled());
        QVERIFY(!m_vindu->action(10)->isEnabled());
    }

    // The code may come from the /KODE= argument or from the environment variable KORVANTA_KODE.
    // Both count as a login from the command line.
    void startCode_data()
    {
        QTest::addColumn<QStringList>("argumenter");
        QTest::addColumn<QByteArray>("miljoe");
        QTest::newRow("command line") << QStringList{QStringLiteral("/KODE=5678")} << QByteArray();
        QTest::newRow("environment") << QStringList() << QByteArray("5678");
    }

    void startCode()
    {
        QFETCH(QStringList, argumenter);
        QFETCH(QByteArray, miljoe);
        SettKommandolinje(argumenter);
        if (!miljoe.isEmpty())
            qputenv("KORVANTA_KODE", miljoe);
        start();
        QVERIFY(InnloggetAnsatt);
        QCOMPARE(InnloggetAnsatt->AnsattNr, 1);
        QCOMPARE(Innloggingsmetode, Innlogging::Kommandolinje);
        QVERIFY(!form4()->isVisible());
    }

    void wrongStartCodeIsFatalAndNotLogged()
    {
        // The limit of 3 wrong codes gives no second chance here: the first wrong code given at
        // start-up ends the program.
        qputenv("KORVANTA_KODE", "7777");
        LagKlokkeDatakatalog(Ansatte, 3);
        m_vindu = new TForm1;
        m_vindu->FormCreate();
        // FormCreate() goes through as usual; the code is tried, and the exception thrown, in
        // FormActivate().
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, m_vindu->FormActivate());
        QCOMPARE(m_miljoe->grensesnitt.alvorligeFeil,
                 QStringList{QStringLiteral("Feil kode er benyttet i parameter. Programmet vil nå bli stoppet. "
                                            "Hendelsen vil bli logget!")});
        const QByteArray logg = LesLogg(m_katalog->sti());
        QVERIFY(logg.contains("Feil personlig kode benyttet i /KODE= parameter fra KVCLOCK.EXE."));
        // The log tells where the code came from but must not contain the code itself.
        QVERIFY(!logg.contains("7777"));
    }

    void singleSignOnByLoginName()
    {
        SettKommandolinje({QStringLiteral("/SINGLESIGNON=AD")});
        // A copy is changed, as Ansatte is constant, and start() is left out because it would
        // write the unchanged employees.
        QList<Testansatt> ansatte = Ansatte;
        // Single sign-on looks for the Windows login name in the card field, so employee 1 gets
        // the name of whoever runs the test, in upper case like the other card strings.
        ansatte[1].kort = HentWindowsBruker().toUpper().toLatin1();
        LagKlokkeDatakatalog(ansatte, 3);
        m_vindu = new TForm1;
        m_vindu->FormCreate();
        m_vindu->show();
        m_vindu->FormActivate();
        QVERIFY(InnloggetAnsatt);
        QCOMPARE(InnloggetAnsatt->AnsattNr, 1);
        QCOMPARE(Innloggingsmetode, Innlogging::SamAccount);
    }

    // Works on the employee register alone, without a window. Blanks around the name and
    // differences in case are ignored, but a first name alone or an addition in brackets gives no
    // match.
    void fullNameMatchesOnlyOnePerson()
    {
        QList<Testansatt> ansatte = Ansatte;
        LagKlokkeDatakatalog(ansatte, 3);
        LesAnsatte();
        QCOMPARE(FinnEntydigAnsattMedNavn(QStringLiteral(" kari nordmann "))->AnsattNr, 0);
        QCOMPARE(FinnEntydigAnsattMedNavn(QStringLiteral("Kari")), nullptr);
        QCOMPARE(FinnEntydigAnsattMedNavn(QStringLiteral("Kari Nordmann (IT)")), nullptr);
        // The register is emptied before it is read again with the changed names.
        FrigiAlleAnsatte();
        ansatte[1].fornavn = "Kari";
        ansatte[1].etternavn = "Nordmann";
        LagKlokkeDatakatalog(ansatte, 3);
        LesAnsatte();
        // Employees 0 and 1 now share a full name. Null is expected rather than the first of them,
        // so that nobody is logged in as the wrong person.
        QCOMPARE(FinnEntydigAnsattMedNavn(QStringLiteral("Kari Nordmann")), nullptr);
    }
};

// Creates the application object and runs the tests. The .moc file is included after it because
// classes with Q_OBJECT are declared in a .cpp file.
QTEST_MAIN(TestKlokkevindu)
#include "tst_Klokkevindu.moc"
