/*
 * Tests the clock's about box, which is the splash at start and later, opened from the menu, tells
 * who is identified, how, and on which PC. Apart from the picture test, each test sets its
 * options, calls start() to write data and open the main window, closes the splash, and then
 * usually types a code into the identification window. The box is read through a function set
 * beforehand, which runs while the box is open. Options and command line must be in place before
 * start(), and cleanup() resets the globals the tests share.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "clock/Identifikasjon.h"
#include "clock/Klokkeglobaler.h"
#include "clock/TForm1.h"
#include "clock/TForm4.h"
#include "clock/TOm.h"
#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokke.h"
#include "core/data/Servertid.h"
#include "core/data/Systemposter.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "tests/clock/tst_Klokkevindu_Datakatalog.h"
#include "tests/support/TestMiljoe.h"
#include "tests/support/Testarbeidsstasjon.h"
#include "widgets/Programikon.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/TForm3.h"

namespace {

// Takes the place of the real sound for the whole run, so identification makes no noise.
struct StilleLyd final : Lydsignal {
    void pip() override {}
};

// The tests identify people by these codes: 1234 is Kari and 5678 is Per. Kari is the one with a
// fixed card text, and the only one who is given a last stamping, in start().
QList<Testansatt> Ansatte()
{
    return {
        {0, "1234", "AB12CD34", "Kari", "Nordmann", 63, false, true, 0},
        {1, "5678", "", "Per", "Hansen", 63, false, false, 0},
        // Found by single sign-on: his card string is the login name of the user running the test.
        {2, "9012", HentWindowsBruker().toLocal8Bit(), "Siv", "Signon", 63, false, false, 0},
    };
}

// What the box showed on the tab "Min bruker" when it was opened from the menu.
struct MinBruker {
    // The start values fail the checks if the box never opens: -1 is no tab, and a timer that
    // counts as running breaks the check that it is stopped.
    int side = -1;
    bool fane = false;
    QString fanetekst;
    bool panel = false;
    bool timer = true;
    QString bruker, stempling, pc, nett, autentisering;
};

} // namespace

// Qt Test runs init() and cleanup() around each data row, so every row gets its own directory and
// window.
class TestOm : public QObject {
    Q_OBJECT

    TestMiljoe* m_miljoe = nullptr;
    TempKatalog* m_katalog = nullptr;
    StilleLyd m_pip;
    // The date lies in May 2026, the month the data directory has a month file for, and is the day
    // after Kari's last stamping.
    FastKlokke m_klokke{QDateTime(QDate(2026, 5, 12), QTime(10, 0))};
    TForm1* m_vindu = nullptr;

    // Kari's status record is read back before the date is set, so that the mark saying she is in,
    // written with the data directory, is kept. The form's event methods are then called by hand,
    // on each side of show().
    void start()
    {
        LagKlokkeDatakatalog(Ansatte(), 3);
        AnsattStatus kari;
        QVERIFY(LesStatusRecord(0, kari));
        kari.SisteStemplingDag = 11;
        kari.SisteStemplingMnd = 5;
        kari.SisteStemplingAar = 2026;
        QVERIFY(SkrivStatusRecord(0, kari));
        m_vindu = new TForm1;
        m_vindu->FormCreate();
        m_vindu->show();
        m_vindu->FormActivate();
    }

    // The splash closes by its timer, as three seconds after the start would.
    void splashLukker()
    {
        QVERIFY(m_vindu->om()->isVisible());
        m_vindu->om()->Timer1Timer();
        QVERIFY(!m_vindu->om()->isVisible());
    }

    // The function must be set before the menu item is triggered, since it runs while trigger()
    // has the box open. It fills m by reference and ends by clicking OK, so m is complete when
    // trigger() returns. Somebody must be identified first.
    MinBruker aapneFraMenyen()
    {
        MinBruker m;
        TOm::settNesteSvar([&m](TOm& om) {
            m.side = om.pageControl1()->currentIndex();
            m.fane = om.pageControl1()->isTabVisible(1);
            m.fanetekst = om.pageControl1()->tabText(1);
            // isHidden() asks for the panel's own state; isVisible() would also be false when a
            // parent of the panel is not showing.
            m.panel = !om.panel3()->isHidden();
            m.timer = om.timer1()->isActive();
            m.bruker = om.minKVBruker()->text();
            m.stempling = om.sisteStempling()->text();
            m.pc = om.arbeidsstasjon()->text();
            m.nett = om.nettbrukerLabel()->text();
            m.autentisering = om.sisteAutentiseringLabel()->text();
            om.okKnapp()->click();
        });
        m_vindu->omKorvanta1()->trigger();
        return m;
    }

private slots:
    void initTestCase()
    {
        // Lets start() return with the identification window still open, so that the tests can
        // type into it.
        TForm4::settVisUtenAaVente(true);
        Lydsignal::settAktivt(&m_pip);
    }

    void init()
    {
        m_miljoe = new TestMiljoe;
        m_katalog = new TempKatalog;
        Klokke::settAktiv(&m_klokke);
        // The directory must exist before its path is used here. PC17 is the computer name that
        // the test of the PC line expects.
        BrukTestarbeidsstasjon(m_katalog->sti(), QStringLiteral("PC17"));
        // The login method is global, so one left by an earlier row could be shown as this row's.
        Innloggingsmetode.clear();
        InstallerArbeidstidstjenester();
    }

    void cleanup()
    {
        // Set while the window is torn down, and set back last so that the next test starts as a
        // running program.
        ProgramAvsluttes = true;
        delete m_vindu;
        m_vindu = nullptr;
        TForm3::nullstillSkript();
        // Drops a function that was set but not used, so it cannot answer for a box in the next
        // test.
        TOm::settNesteSvar({});
        FrigiAlleAnsatte();
        // The employees are released just above, so the pointer must not live on into the next
        // test.
        InnloggetAnsatt = nullptr;
        // Closed before the directory is deleted, because an open file can keep Windows from
        // removing it.
        Statusfil.lukk();
        Klokke::settAktiv(nullptr);
        NullstillKommandolinje();
        DataPrefiks.clear();
        delete m_katalog;
        delete m_miljoe;
        ProgramAvsluttes = false;
    }

    // The first tab carries the program's picture, as the clock's windows do.
    void firstTabShowsTheProgramsPicture()
    {
        // The icon is installed before the box is made. The images are then compared pixel by
        // pixel at 64 x 64.
        Programikon::Installer(Programikon::Program::Klokke);
        TOm om;
        const auto* bilde = om.findChild<QLabel*>(QStringLiteral("Image1"));
        QVERIFY(bilde);
        QCOMPARE(bilde->pixmap().toImage(), Programikon::Ikon(Programikon::Program::Klokke).pixmap(64, 64).toImage());
        // indexOf() gives -1 for a widget that is not itself a page, so the picture must lie
        // directly on the first page.
        QCOMPARE(om.pageControl1()->indexOf(bilde->parentWidget()), 0);
    }

    // SPLASHSCREEN=0 does not leave the splash out: it is shown and closed the same way, with a
    // period of 1 ms instead of 3000.
    void splashClosesByItsTimerOnce_data()
    {
        QTest::addColumn<QStringList>("argumenter");
        QTest::addColumn<int>("periode");
        QTest::newRow("three seconds") << QStringList() << 3000;
        QTest::newRow("SPLASHSCREEN 0") << QStringList{QStringLiteral("/SPLASHSCREEN=0")} << 1;
    }

    void splashClosesByItsTimerOnce()
    {
        QFETCH(QStringList, argumenter);
        QFETCH(int, periode);
        SettKommandolinje(argumenter);
        start();
        TOm* om = m_vindu->om();
        // A Qt timer fires from the event loop, which these checks do not enter, so the splash is
        // still up here even with a period of 1 ms.
        QVERIFY(om->isVisible());
        QVERIFY(om->timer1()->isActive());
        QCOMPARE(om->timer1()->interval(), periode);
        QCOMPARE(om->pageControl1()->currentIndex(), 0);
        QVERIFY(!om->pageControl1()->isTabVisible(1));
        QCOMPARE(om->overskriftKVForWindowsLabel()->text(), QStringLiteral("Korvanta for Windows"));
        QCOMPARE(om->version()->text(), QStringLiteral("Versjon 4.31"));
        QCOMPARE(om->overskriftKVForWindowsLabel()->font().pointSize(), 14);
        QCOMPARE(om->version()->font().pointSize(), 12);
        // Identification follows the splash.
        QVERIFY(m_vindu->form4()->isVisible());
        splashLukker();
        QVERIFY(!om->timer1Paa());

        // The code identifies Per as soon as it is typed, with no button pressed.
        QTest::keyClicks(m_vindu->form4()->edit1(), QStringLiteral("5678"));
        QVERIFY(InnloggetAnsatt);
        QVERIFY(m_vindu->omKorvanta1()->isEnabled());
        const MinBruker m = aapneFraMenyen();
        // A box opened from the menu waits for OK, so a running timer would take it away from the
        // user.
        QVERIFY(!m.timer);
        QVERIFY(m.panel);
        QVERIFY(!om->isVisible());
        QVERIFY(!om->timer1()->isActive());
    }

    // The text depends on two things: whether the PC is a dedicated clock, and whether the
    // synchronising PC is this one. An ordinary PC shows its bare name in both cases. For a
    // dedicated clock, PC18 is another machine, while pc17 counts as PC17 because case is ignored.
    void pcLineNamesTheKindOfClock_data()
    {
        QTest::addColumn<bool>("dedikert");
        QTest::addColumn<QString>("autosynk");
        QTest::addColumn<QString>("pc");
        QTest::newRow("ordinary PC") << false << ""
                                     << "PC17";
        QTest::newRow("ordinary PC that synchronises") << false << "PC17"
                                                       << "PC17";
        QTest::newRow("dedicated clock") << true << "PC18"
                                         << "PC17 (dedikert stemplingsur)";
        QTest::newRow("dedicated synchronising clock") << true << "pc17"
                                                       << "PC17 (dedikert ur m/autosynk )";
    }

    void pcLineNamesTheKindOfClock()
    {
        QFETCH(bool, dedikert);
        QFETCH(QString, autosynk);
        QFETCH(QString, pc);
        ErStemplingsurFlagg = dedikert;
        Oppsett.AUTOSYNK_HVEMERHVOR_COMPUTERNAME = autosynk;
        start();
        splashLukker();
        QTest::keyClicks(m_vindu->form4()->edit1(), QStringLiteral("1234"));
        QVERIFY(InnloggetAnsatt);
        const MinBruker m = aapneFraMenyen();
        QCOMPARE(m.side, 0);
        QVERIFY(m.fane);
        QCOMPARE(m.fanetekst, QStringLiteral("Min bruker"));
        QVERIFY(m.panel);
        QCOMPARE(m.bruker, QStringLiteral("Kari Nordmann"));
        QCOMPARE(m.stempling, DatoTekst(11, 5, 2026));
        QCOMPARE(m.pc, pc);
        QCOMPARE(m.autentisering, QStringLiteral("Pin-kode"));
    }

    void authenticationAndNetworkUser_data()
    {
        QTest::addColumn<QString>("maate");
        QTest::addColumn<QString>("autentisering");
        QTest::addColumn<QString>("bruker");
        QTest::addColumn<QString>("nett");
        QTest::newRow("personal code") << "pin"
                                       << "Pin-kode"
                                       << "Kari Nordmann" << HentWindowsBruker();
        QTest::newRow("card") << "kort"
                              << "Kort"
                              << "Kari Nordmann" << HentWindowsBruker();
        QTest::newRow("single sign-on by account") << "ad"
                                                   << "AD(SamAccount)"
                                                   << "Siv Signon" << HentWindowsBruker();
        // Per and Siv never stamped: the date line keeps its first text.
        QTest::newRow("never stamped") << "pin2"
                                       << "Pin-kode"
                                       << "Per Hansen" << HentWindowsBruker();
    }

    // With "ad" nothing is typed: the command line makes start() identify Siv, whose card text
    // equals the login name. The other ways type into the identification window after the splash
    // has closed.
    void authenticationAndNetworkUser()
    {
        QFETCH(QString, maate);
        QFETCH(QString, autentisering);
        QFETCH(QString, bruker);
        QFETCH(QString, nett);
        if (maate == u"kort")
            Oppsett.KortType = 1;
        if (maate == u"ad")
            SettKommandolinje({QStringLiteral("/SINGLESIGNON=AD")});
        start();
        splashLukker();
        if (maate == u"pin")
            QTest::keyClicks(m_vindu->form4()->edit1(), QStringLiteral("1234"));
        if (maate == u"pin2")
            QTest::keyClicks(m_vindu->form4()->edit1(), QStringLiteral("5678"));
        if (maate == u"kort") {
            // The card is stored as AB12CD34 and typed in small letters, so the match ignores
            // case. Unlike a personal code, it is followed by a button click here.
            QTest::keyClicks(m_vindu->form4()->edit1(), QStringLiteral("ab12cd34"));
            m_vindu->form4()->button2()->click();
        }
        QVERIFY(InnloggetAnsatt);
        const MinBruker m = aapneFraMenyen();
        QCOMPARE(m.autentisering, autentisering);
        QCOMPARE(m.bruker, bruker);
        QCOMPARE(m.nett, nett);
        QCOMPARE(m.stempling,
                 bruker == u"Kari Nordmann" ? DatoTekst(11, 5, 2026) : QStringLiteral("(ennå ikke stemplet)"));
    }

    // What identification found is kept; later openings never take the login name over it.
    void networkUserIsFilledOnce()
    {
        start();
        splashLukker();
        // Set before the first opening, since an opening with no name yet fills in the login name,
        // as the test above shows.
        m_vindu->om()->settNettbruker(QStringLiteral("Kari Nordmann (IT)"));
        QTest::keyClicks(m_vindu->form4()->edit1(), QStringLiteral("1234"));
        QCOMPARE(aapneFraMenyen().nett, QStringLiteral("Kari Nordmann (IT)"));
        // Goes back to identification so that Per can take over from Kari; the user name must
        // change while the network user stays.
        m_vindu->Action1Execute();
        QTest::keyClicks(m_vindu->form4()->edit1(), QStringLiteral("5678"));
        const MinBruker m = aapneFraMenyen();
        QCOMPARE(m.nett, QStringLiteral("Kari Nordmann (IT)"));
        QCOMPARE(m.bruker, QStringLiteral("Per Hansen"));
    }

    void doubleClickOnThePcTellsTheScreen_data()
    {
        QTest::addColumn<bool>("beroering");
        QTest::addColumn<QString>("slutt");
        QTest::newRow("standard") << false << "Standard skjerm.";
        QTest::newRow("touch screen") << true << "Touchscreen.";
    }

    void doubleClickOnThePcTellsTheScreen()
    {
        QFETCH(bool, beroering);
        QFETCH(QString, slutt);
        Oppsett.TOUCHSCREEN = beroering;
        start();
        splashLukker();
        QTest::keyClicks(m_vindu->form4()->edit1(), QStringLiteral("1234"));
        TOm::settNesteSvar(
            [](TOm& om) { QTest::mouseDClick(om.arbeidsstasjon(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2)); });
        m_vindu->omKorvanta1()->trigger();
        // The virtual size covers all screens together: two of 1920 x 1080 side by side give 3840
        // x 1080.
        const QSize skjerm = m_vindu->om()->screen()->virtualSize();
        // Comparing the whole list also shows that no other message was given.
        QCOMPARE(m_miljoe->grensesnitt.meldinger,
                 QStringList{QStringLiteral("Skjerm: %1 x %2\n\r").arg(skjerm.width()).arg(skjerm.height()) + slutt});
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestOm)
#include "tst_Om.moc"
