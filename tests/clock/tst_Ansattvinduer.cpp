#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include "clock/Klokkeglobaler.h"
#include "clock/Klokkestempling.h"
#include "clock/TForm1.h"
#include "clock/TForm4.h"
#include "clock/TOm.h"
#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokke.h"
#include "core/data/LaasFil.h"
#include "core/data/Prosessavslutning.h"
#include "core/data/Registerinnstillinger.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "core/engine/Stempling.h"
#include "platform/DelingsFil.h"
#include "tests/clock/tst_Klokkestempling_Datakatalog.h"
#include "tests/support/Stemplingsfikstur.h"
#include "tests/support/TestMiljoe.h"
#include "tests/support/Testarbeidsstasjon.h"
#include "windows/board/THvor.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/TForm3.h"
#include "windows/mailbox/TForm8.h"
#include "windows/stamping/TInfo.h"

namespace {

struct StilleLyd final : Lydsignal {
    void pip() override {}
};

const QList<Stemplingsansatt> Ansatte = {
    {0, "1000", "Kari", "Dag", 1},
    // Without right 3: may not plan the absence of his next working day.
    {1, "1001", "Per", "Uten", 1, 63 & ~(1 << 3)},
};

const QDate Onsdag(2026, 3, 11);

// The used slots of a day: "8.00 13.00B" (decimal hours, the letter after the time).
QString DagTekst(int nr, const QDate& dato)
{
    LesTimeliste(nr, dato.month(), dato.year());
    const DagTider& dag = TimelisteBuffer.Dato[static_cast<std::size_t>(dato.day() - 1)];
    QStringList deler;
    for (int s = 0; s < AntallStemplinger(dag); ++s) {
        QString del = QString::number(dag.Stemplingstider[static_cast<std::size_t>(s)], 'f', 2);
        if (dag.Statuskoder[static_cast<std::size_t>(s)] != ' ')
            del += QLatin1Char(dag.Statuskoder[static_cast<std::size_t>(s)]);
        deler << del;
    }
    return deler.join(QLatin1Char(' '));
}

// He stamped in at 8.00 today, as an earlier stamping left it.
void InneFraAatte(int nr, const QDate& dato)
{
    LesTimeliste(nr, dato.month(), dato.year());
    TimelisteBuffer.Dato[static_cast<std::size_t>(dato.day() - 1)].Stemplingstider[0] = 8.0;
    SkrivTimeliste(nr, dato.month(), dato.year());
    AnsattStatus st = Stemplingsfikstur::status(nr);
    st.SisteStemplingDag = static_cast<std::uint16_t>(dato.day());
    st.SisteStemplingMnd = static_cast<std::uint16_t>(dato.month());
    st.SisteStemplingAar = static_cast<std::uint16_t>(dato.year());
    st.Inne = 1;
    SkrivStatusRecord(nr, st);
}

} // namespace

// The employee windows as an employee at the clock meets them: his own mailbox from the menu, the
// mailbox buttons, the status bar and the stamp-outs that ask for a message; the who-is-where board.
class TestAnsattvinduer : public QObject {
    Q_OBJECT

    TestMiljoe* m_miljoe = nullptr;
    TempKatalog* m_katalog = nullptr;
    StilleLyd m_lyd;
    FastKlokke m_klokke{QDateTime(Onsdag, QTime(13, 0))};
    TForm1* m_vindu = nullptr;
    QStringList m_viste;

    void start(int nr)
    {
        Klokkestemplingsdata::Lag(Ansatte, QDate(2026, 3, 1));
        InneFraAatte(nr, Onsdag);
        m_vindu = new TForm1;
        m_vindu->FormCreate();
        Klokkestempling::installer(*m_vindu);
        m_vindu->show();
        m_vindu->FormActivate();
        // The splash of the first activation is modal; it closes as its timer would.
        m_vindu->om()->Timer1Timer();
        m_vindu->form4()->edit1()->setText(QString::fromLatin1(Ansatte[nr].kode));
        QVERIFY(InnloggetAnsatt);
        QCOMPARE(int(InnloggetAnsatt->AnsattNr), nr);
    }

    // The next showing of the mailbox: records what it shows, then runs the answer.
    void svar(const std::function<void(TForm8&)>& handling)
    {
        SkriptbarDialog<TForm8>::settNesteSvar([this, handling](TForm8& v) {
            m_viste << v.windowTitle() + (v.hoppOverKnapp()->isVisible() ? QStringLiteral(" +hopp") : QString()) +
                           (v.frNesteDagGB()->isVisible() ? QStringLiteral(" +nestedag") : QString());
            handling(v);
        });
    }

    QAction* popupValg(const QString& tekst)
    {
        QMenu* m = m_vindu->findChild<QMenu*>(QStringLiteral("UtknappPopupMenu"));
        emit m->aboutToShow();
        for (QAction* a : m->actions())
            if (a->text() == tekst)
                return a;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        TForm4::settVisUtenAaVente(true);
        Lydsignal::settAktivt(&m_lyd);
    }

    void init()
    {
        m_miljoe = new TestMiljoe;
        m_katalog = new TempKatalog;
        Klokke::settAktiv(&m_klokke);
        m_klokke.sett(QDateTime(Onsdag, QTime(13, 0)));
        BrukTestarbeidsstasjon(m_katalog->sti(), QStringLiteral("PC17"));
        InstallerArbeidstidstjenester();
        m_viste.clear();
    }

    void cleanup()
    {
        SkriptbarDialog<TForm8>::settNesteSvar({});
        TForm3::nullstillSkript();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TInfo*>(w))
                delete w;
        ProgramAvsluttes = true;
        delete m_vindu;
        m_vindu = nullptr;
        InnloggetAnsatt = nullptr;
        FrigiAlleAnsatte();
        Klokke::settAktiv(nullptr);
        delete m_katalog;
        delete m_miljoe;
    }

    // Ctrl+M, both mailbox buttons and a double click on a status bar showing "MELDING" open his
    // mailbox in mode 1.
    void postkasseFraKlokka_data()
    {
        QTest::addColumn<QString>("vei");
        QTest::newRow("Ctrl+M") << "ctrl+m";
        QTest::newRow("tom postkasse") << "tom";
        QTest::newRow("full postkasse") << "full";
        QTest::newRow("statuslinjen") << "statuslinje";
    }

    void postkasseFraKlokka()
    {
        QFETCH(QString, vei);
        start(0);
        QVERIFY(m_vindu->action(11)->isEnabled());
        QCOMPARE(m_vindu->action(11)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
        svar([](TForm8& v) {
            QTest::keyClicks(v.edit1(), QStringLiteral("Tilbake 14"));
            v.okKnapp()->click();
        });
        if (vei == u"ctrl+m") {
            QApplication::setActiveWindow(m_vindu);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier);
        } else if (vei == u"tom") {
            QVERIFY(m_vindu->tomPostkasseSpeedButton()->isEnabled());
            m_vindu->tomPostkasseSpeedButton()->click();
        } else if (vei == u"full") {
            MeldingVenter = true;
            m_vindu->VisFullPostKasse(true);
            QVERIFY(m_vindu->fullPostkasseSpeedButton()->isEnabled());
            m_vindu->fullPostkasseSpeedButton()->click();
        } else {
            MeldingVenter = true;
            m_vindu->StatusbarRefresh();
            QCOMPARE(m_vindu->statuspanel(4)->text(), QStringLiteral("MELDING"));
            QTest::mouseDClick(m_vindu->statusBar(), Qt::LeftButton);
        }
        QCOMPARE(m_viste, QStringList{QStringLiteral("Postkasse for Kari Dag +nestedag")});
        QCOMPARE(Stemplingsfikstur::status(0).Melding, QByteArray("Tilbake 14"));
        // Read: the mark and the full mailbox are gone.
        QVERIFY(!MeldingVenter);
        QVERIFY(!m_vindu->fullPostkasseSpeedButton()->isVisibleTo(m_vindu));
        QCOMPARE(m_vindu->statuspanel(4)->text(), QStringLiteral(" INNE"));
    }

    // "Stemple ut m/melding": the message he writes is the stamping's status text.
    void stempleUtMedMelding()
    {
        start(0);
        svar([](TForm8& v) {
            QTest::keyClicks(v.edit1(), QStringLiteral("Hos tannlegen"));
            v.okKnapp()->click();
        });
        QAction* valg = popupValg(QStringLiteral("Stemple ut m/melding"));
        QVERIFY(valg);
        valg->trigger();
        QCOMPARE(m_viste, QStringList{QStringLiteral("Postkasse for Kari Dag +nestedag")});
        QCOMPARE(DagTekst(0, Onsdag), QStringLiteral("8.00 13.00"));
        const AnsattStatus s = Stemplingsfikstur::status(0);
        QCOMPARE(s.Melding, QByteArray("Hos tannlegen"));
        QCOMPARE(int(s.Inne), 0);
    }

    // Leaving for paid absence asks for his message first, with "&Hopp over"; cancel stamps nothing.
    void betaltFravaerViserPostkasse_data()
    {
        QTest::addColumn<QString>("knapp");
        QTest::addColumn<QString>("dag");
        QTest::newRow("OK") << "ok"
                            << "8.00 13.00B";
        QTest::newRow("hopp over") << "hopp"
                                   << "8.00 13.00B";
        QTest::newRow("avbryt") << "avbryt"
                                << "8.00";
    }

    void betaltFravaerViserPostkasse()
    {
        QFETCH(QString, knapp);
        QFETCH(QString, dag);
        start(0);
        svar([knapp](TForm8& v) {
            v.combobox1()->setCurrentIndex(v.combobox1()->findText(QStringLiteral("Ferie (FML)")));
            (knapp == u"ok" ? v.okKnapp() : knapp == u"hopp" ? v.hoppOverKnapp() : v.avbrytKnapp())->click();
        });
        QTest::mouseClick(m_vindu->buttonBetfr(), Qt::LeftButton);
        QCOMPARE(m_viste, QStringList{QStringLiteral("Postkasse for Kari Dag +hopp +nestedag")});
        QCOMPARE(DagTekst(0, Onsdag), dag);
        // Only OK plans Thursday's absence, inside the stamping's own hold on his timesheet.
        LesTimeliste(0, 3, 2026);
        QCOMPARE(int(TimelisteBuffer.Dato[11].DagsStatus), knapp == u"ok" ? int('f') : int(' '));
        QByteArray navn;
        QByteArray stasjon;
        QVERIFY(!ErLaast(0, 0, navn, stasjon));
    }

    // On a dedicated clock a refusal inside the mailbox logs him out, but only after his paid
    // absence is written and his timesheet let go.
    void avvisningLoggerUtEtterStemplingen()
    {
        ErStemplingsurFlagg = true;
        Oppsett.LoggUtEtterFeilMelding = true;
        start(1);
        svar([](TForm8& v) {
            v.combobox1()->setCurrentIndex(v.combobox1()->findText(QStringLiteral("Ferie (FML)")));
            v.okKnapp()->click();
        });
        QStringList avvisninger;
        TForm3::settInspektoer([&avvisninger](TForm3& v) { avvisninger << v.tekst().trimmed(); });
        TForm3::settNesteSvar(TForm3::Handling::LaTimerenLukke);
        QTest::mouseClick(m_vindu->buttonBetfr(), Qt::LeftButton);
        QCOMPARE(avvisninger, QStringList{QStringLiteral("Du har ikke adgang til dette menyvalget.")});
        QCOMPARE(DagTekst(1, Onsdag), QStringLiteral("8.00 13.00B"));
        QVERIFY(!InnloggetAnsatt);
        QByteArray navn;
        QByteArray stasjon;
        QVERIFY(!ErLaast(1, 0, navn, stasjon));
        LesTimeliste(1, 3, 2026);
        QCOMPARE(int(TimelisteBuffer.Dato[11].DagsStatus), int(' '));
    }

    // Ctrl+H and its button open one board with the user's rights; it is refilled each time.
    void tavlaFraKlokka()
    {
        start(0);
        QVERIFY(m_vindu->action(12)->isEnabled());
        QCOMPARE(m_vindu->action(12)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
        QApplication::setActiveWindow(m_vindu);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
        QPointer<THvor> tavle = m_vindu->hvor();
        QVERIFY(tavle);
        QVERIFY(tavle->isVisible());
        QVERIFY(!tavle->sentralbord());
        QCOMPARE(tavle->stringGrid1()->item(0, 0)->text(), QStringLiteral("Dag, Kari"));
        QCOMPARE(tavle->stringGrid1()->item(0, 3)->text(), QStringLiteral("  X"));
        tavle->hide();
        m_vindu->findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->click();
        QCOMPARE(m_vindu->hvor(), tavle.data());
        QVERIFY(tavle->isVisible());
        // Logging out releases it.
        m_vindu->Action1Execute();
        QVERIFY(!m_vindu->hvor());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!tavle);
    }

    // With VIS_HVEMERHVOR_VINDU the board opens at log-in and stays after log-out, without the
    // rights of the one who left.
    void tavlaVedInnlogging()
    {
        Oppsett.VIS_HVEMERHVOR_VINDU = true;
        start(0);
        QPointer<THvor> tavle = m_vindu->hvor();
        QVERIFY(tavle && tavle->isVisible());
        m_vindu->Action1Execute();
        QCOMPARE(m_vindu->hvor(), tavle.data());
        QVERIFY(!tavle->sentralbord());
        QVERIFY(!(tavle->stringGrid1()->item(0, 8)->flags() & Qt::ItemIsEditable));
    }

    // The register read again at the next identification leaves the board's rows on the new
    // employee objects.
    void tavlaEtterNyttRegister()
    {
        Oppsett.VIS_HVEMERHVOR_VINDU = true;
        start(0);
        QPointer<THvor> tavle = m_vindu->hvor();
        AnsattfilVenter = true;
        m_vindu->Action1Execute();
        QVERIFY(!AnsattfilVenter);
        QCOMPARE(tavle->rader().size(), Ansatte.size());
        QCOMPARE(tavle->Grid_AnsattP(0), FinnAnsatt(0));
        QCOMPARE(tavle->stringGrid1()->item(0, 0)->text(), QStringLiteral("Dag, Kari"));
    }

    // "L&agre Vindusinnstillinger" stores the board's layout with the main window's;
    // "&Gjenopprett Vindusinnstillinger" forgets both.
    void tavlasOppsettLagresOgGlemmes()
    {
        start(0);
        m_vindu->action(12)->trigger();
        THvor* tavle = m_vindu->hvor();
        tavle->stringGrid1()->setColumnWidth(8, 222);
        m_vindu->lagreVindusInnstillinger()->trigger();
        Vindusoppsett o;
        QVERIFY(HentVindusPosisjon(QStringLiteral("HvemErHvorVinduinnstillinger"), QRect(0, 0, 1920, 1080), 9, -1, o));
        QCOMPARE(o.Kolonnebredder.value(8), 222);
        m_vindu->findChild<QAction*>(QStringLiteral("GjenopprettVindusInnstillinger"))->trigger();
        QVERIFY(!HentVindusPosisjon(QStringLiteral("HvemErHvorVinduinnstillinger"), QRect(0, 0, 1920, 1080), 9, -1, o));
    }

    // The clock does not close while the board is reading the status file.
    void lukkingNektesMensTavlaLeser()
    {
        start(0);
        m_vindu->action(12)->trigger();
        THvor* tavle = m_vindu->hvor();
        bool proevd = false;
        bool lukket = true;
        DelingsFil::settFeilinnsproyting([&](const QString& sti, int) {
            if (!proevd && sti.endsWith(QStringLiteral("STATUS3.DTA")) && tavle->lesinndataPaagaar()) {
                proevd = true;
                lukket = m_vindu->close();
            }
            return 0;
        });
        tavle->LesInnData();
        DelingsFil::settFeilinnsproyting({});
        QVERIFY(proevd);
        QVERIFY(!lukket);
        QVERIFY(m_vindu->isVisible());
        QVERIFY(!tavle->lesinndataPaagaar());
    }
};

QTEST_MAIN(TestAnsattvinduer)
#include "tst_Ansattvinduer.moc"
