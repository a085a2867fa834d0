/*
 * Opens the stamping windows, acts on them as a user would and checks what they show and answer.
 * The dialogs block while open, so a test first registers a script on the window class and then
 * opens the window; the script reads the widgets and closes it, and the result is compared when
 * the show call returns. The TForm3 tests pick a ready-made action instead and copy values out
 * through an inspector. The absence code list and the active sound signal are shared by the whole
 * program, so init sets them and cleanup resets them.
 */
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "core/data/FravaerskodeListe.h"
#include "core/engine/Ansatt.h"
#include "tests/support/Malteller.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/TForm3.h"
#include "windows/mailbox/TMeldingViseEndreSlettUnitDlg.h"
#include "windows/stamping/TForm5.h"
#include "windows/stamping/TInfo.h"
#include "windows/stamping/Vindusstempling.h"

namespace {

// Counts the beeps instead of sounding them, so that a test can require an exact number.
class StilleSignal final : public Lydsignal {
public:
    void pip() override { ++antall; }
    int antall = 0;
};

Fravaerskode Kode(char intern, const char* kort, const char* tekst, std::uint16_t egenskaper)
{
    Fravaerskode k;
    k.Internkode = intern;
    k.Kode = QByteArray(kort);
    k.Tekst = QByteArray(tekst);
    k.Egenskaper = egenskaper;
    return k;
}

} // namespace

class TestStemplingsvinduer : public QObject {
    Q_OBJECT

    StilleSignal m_signal;

private slots:
    // QtTest runs this before each data row, not just once per function. The list is initialised
    // before the codes are added; otherwise they would pile up from row to row and the exact list
    // comparison would fail.
    void init()
    {
        Lydsignal::settAktivt(&m_signal);
        AlleFravaerskoder.Init();
        // Holiday may be chosen for one's own absence (bit 0), sick leave only by the switchboard.
        AlleFravaerskoder.Liste().push_back(Kode('f', "FML", "Ferie", 7));
        // 7 is binary 111 and 6 is binary 110, so the two codes differ only in bit 0. With
        // standard access alone the dialog therefore lists Ferie but not Syk.
        AlleFravaerskoder.Liste().push_back(Kode('y', "SML", "Syk", 6));
    }

    // Runs after a failed test too, so a TForm3 script that was never used cannot answer a window
    // in the next test.
    void cleanup()
    {
        AlleFravaerskoder.Init();
        TForm3::nullstillSkript();
        Lydsignal::settAktivt(nullptr);
    }

    // The expected code is the internal letter as an int, with -1 for no choice made.
    void fravaerskodeVelges_data()
    {
        QTest::addColumn<int>("tilgang");
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<QString>("handling");
        QTest::addColumn<int>("kode");
        const QStringList egne{QStringLiteral("Ferie (FML)")};
        const QStringList alle{QStringLiteral("Ferie (FML)"), QStringLiteral("Syk (SML)")};
        QTest::newRow("OK") << int(StandardTilgang) << egne << "ok" << int('f');
        QTest::newRow("dobbeltklikk") << int(StandardTilgang) << egne << "dobbeltklikk" << int('f');
        QTest::newRow("avbryt") << int(StandardTilgang) << egne << "avbryt" << -1;
        QTest::newRow("Esc") << int(StandardTilgang) << egne << "esc" << -1;
        // StandardTilgang is used as a ready mask, while the switchboard and system manager names
        // are bit numbers and must be shifted before they are combined with it.
        QTest::newRow("sentralbord ser alle")
            << int(StandardTilgang | (1 << SentralbordTilgang)) << alle << "ok" << int('f');
        QTest::newRow("systemansvarlig ser alle")
            << int(StandardTilgang | (1 << SystemansvarligTilgang)) << alle << "ok" << int('f');
    }

    void fravaerskodeVelges()
    {
        QFETCH(int, tilgang);
        QFETCH(QStringList, liste);
        QFETCH(QString, handling);
        QFETCH(int, kode);
        Ansatt ansatt;
        ansatt.Tilgang = static_cast<std::uint16_t>(tilgang);
        TForm5 dialog;
        // A failing QCOMPARE or QVERIFY inside the script returns from the lambda only. The flag
        // is set on the script's last line, so checking it afterwards shows that the script ran to
        // its end.
        bool sjekket = false;
        TForm5::settNesteSvar([&](TForm5& d) {
            QStringList vist;
            for (int i = 0; i < d.listBox1()->count(); ++i)
                vist << d.listBox1()->item(i)->text();
            QCOMPARE(vist, liste);
            QCOMPARE(d.windowTitle(), QStringLiteral("Velg fraværskode"));
            QCOMPARE(d.label1()->text(), QStringLiteral("Tirsdag 12/05 var du borte hele dagen."));
            QCOMPARE(d.label2()->text(), QStringLiteral("Velg fraværsgrunn og trykk OK"));
            // Nothing is selected when the dialog opens, so OK is locked and the red notice shows.
            // Selecting a row must reverse both.
            QVERIFY(!d.okKnapp()->isEnabled());
            QVERIFY(d.redLabel()->isVisible());
            QCOMPARE(d.redLabel()->text(),
                     QStringLiteral("Merk: Du må velge en fraværskode før du kan fortsette innstempling."));
            // Row 0 is Ferie in both expected lists, which is why the accepting rows expect 'f'.
            // The selection is also made before Avbryt and Esc, so their -1 proves that cancelling
            // drops a choice already made.
            d.listBox1()->setCurrentRow(0);
            QVERIFY(d.okKnapp()->isEnabled());
            QVERIFY(!d.redLabel()->isVisible());
            if (handling == u"ok")
                d.okKnapp()->click();
            else if (handling == u"dobbeltklikk")
                emit d.listBox1()->itemDoubleClicked(d.listBox1()->item(0));
            else if (handling == u"avbryt")
                d.avbrytKnapp()->click();
            else
                QTest::keyClick(&d, Qt::Key_Escape);
            // Closing empties the list, whichever of the four ways is used. The chosen code must
            // therefore be kept apart from the list for DlgHentInternFk to return it later.
            QCOMPARE(d.listBox1()->count(), 0);
            sjekket = true;
        });
        // 12 May 2026 is a Tuesday, which gives the label text \"Tirsdag 12/05\" checked in the
        // script.
        dialog.DlgVis(ansatt, 12, 5, 2026);
        QVERIFY(sjekket);
        QCOMPARE(dialog.DlgHentInternFk(), kode);
    }

    void meldingsdialog_data()
    {
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("handling");
        QTest::addColumn<int>("resultat");
        QTest::addColumn<QString>("fokus");
        // The info text is the only dialog content that varies between the rows, and the expected
        // focus follows it: the text ending in \"slettes meldingen\" puts focus on the delete
        // button, the one ending in \"beholdes meldingen\" on the keep button.
        const QString slettes = QStringLiteral("Vinduet lukkes automatisk etter 15 sekunder. Dersom du ikke har gjort "
                                               "et valg før det, slettes meldingen.");
        const QString beholdes = QStringLiteral("Vinduet lukkes automatisk etter 15 sekunder. Dersom du ikke har "
                                                "gjort et valg før det, beholdes meldingen.");
        QTest::newRow("behold") << beholdes << "behold" << 1 << "behold";
        QTest::newRow("midtknappen") << beholdes << "midt" << 6 << "behold";
        QTest::newRow("slett") << slettes << "slett" << 3 << "slett";
        // Esc gives 1, the same answer as the keep button, even though the delete button has the
        // focus here.
        QTest::newRow("Esc") << slettes << "esc" << 1 << "slett";
        // The 0 is no answer from a button; it tells the script that the dialog must still be open
        // after the key press.
        QTest::newRow("Shift+Esc gjør ingenting") << slettes << "shift+esc" << 0 << "slett";
        QTest::newRow("tidsavbrudd") << slettes << "timer" << 11 << "slett";
    }

    void meldingsdialog()
    {
        QFETCH(QString, info);
        QFETCH(QString, handling);
        QFETCH(int, resultat);
        QFETCH(QString, fokus);
        TMeldingViseEndreSlettUnitDlg dialog;
        Stemplingsvinduer::Meldingsdialog innhold;
        innhold.melding = QStringLiteral("Møte i Bergen");
        innhold.dato = QStringLiteral("14.05.2026");
        innhold.klokke = QStringLiteral("13.30");
        innhold.info = info;
        innhold.midtknapp = QStringLiteral("Hjemmekontor");
        innhold.lukketidMs = 15000;
        // The script reads innhold by reference. That holds because vis does not return until the
        // dialog is closed, while innhold is still in scope.
        TMeldingViseEndreSlettUnitDlg::settNesteSvar([&](TMeldingViseEndreSlettUnitDlg& d) {
            QCOMPARE(d.meldingPanel()->text(), innhold.melding);
            QCOMPARE(d.datoPanel()->text(), innhold.dato);
            QCOMPARE(d.klokkePanel()->text(), innhold.klokke);
            QCOMPARE(d.midtKnapp()->text(), QStringLiteral("Hjemmekontor"));
            QVERIFY(d.timer()->isActive());
            QCOMPARE(d.timer()->interval(), 15000);
            QCOMPARE(d.focusWidget(), fokus == u"slett" ? d.slettKnapp() : d.beholdKnapp());
            if (handling == u"behold")
                d.beholdKnapp()->click();
            else if (handling == u"midt")
                d.midtKnapp()->click();
            else if (handling == u"slett")
                d.slettKnapp()->click();
            else if (handling == u"esc")
                QTest::keyClick(&d, Qt::Key_Escape);
            else if (handling == u"shift+esc")
                QTest::keyClick(&d, Qt::Key_Escape, Qt::ShiftModifier);
            else
                d.TimerTimer();
            // With Shift+Esc nothing has closed the dialog, so the script ends it with done(0).
            // Without this vis would go on waiting until the 15 second timer fired.
            if (resultat == 0) {
                QVERIFY(d.isVisible());
                d.done(0);
            }
        });
        QCOMPARE(dialog.vis(innhold), resultat);
        // The timer must be stopped however the dialog was closed, or it could fire after the
        // answer is given.
        QVERIFY(!dialog.timer()->isActive());
    }

    // With no closing time and no info text set, the timer stays off and the focus falls on the
    // keep button.
    void meldingsdialogUtenTidsavbrudd()
    {
        TMeldingViseEndreSlettUnitDlg dialog;
        Stemplingsvinduer::Meldingsdialog innhold;
        innhold.midtknapp = QStringLiteral("&Endre melding");
        TMeldingViseEndreSlettUnitDlg::settNesteSvar([](TMeldingViseEndreSlettUnitDlg& d) {
            QVERIFY(!d.timer()->isActive());
            QCOMPARE(d.focusWidget(), d.beholdKnapp());
            d.beholdKnapp()->click();
        });
        QCOMPARE(dialog.vis(innhold), 1);
    }

    void avvisningerViserDeFasteMeldingene_data()
    {
        QTest::addColumn<int>("avvisning");
        QTest::addColumn<QString>("tekst");
        using A = Stemplingsvinduer::Avvisning;
        QTest::newRow("inne") << int(A::AlleredeInne) << "Du er allerede registrert som inne.";
        QTest::newRow("for mange") << int(A::ForMangeStemplinger) << "For mange stemplinger.";
        QTest::newRow("senere") << int(A::SenereStemplingFinnes)
                                << "Du har allerede en stempling i timelisten på et senere tidspunkt.";
        QTest::newRow("syk") << int(A::FullSykemelding) << "Du er satt opp med 100% sykemelding.";
    }

    // The enum value travels through the data table as an int and is cast back at the call. Text
    // and button state are copied out by the inspector and compared after the window has closed.
    void avvisningerViserDeFasteMeldingene()
    {
        QFETCH(int, avvisning);
        QFETCH(QString, tekst);
        Vindusstempling vinduer;
        QString vist;
        bool avslutt = false;
        TForm3::settInspektoer([&](TForm3& v) {
            vist = v.memo1()->toPlainText();
            // isHidden tells whether the button itself was hidden, regardless of whether the
            // window is on the screen at that moment.
            avslutt = !v.avsluttButton()->isHidden();
        });
        TForm3::settNesteSvar(TForm3::Handling::TrykkAvslutt);
        QCOMPARE(vinduer.visAvvisning(static_cast<Stemplingsvinduer::Avvisning>(avvisning), true),
                 int(TForm3::ResultatAvslutt));
        // Only the start is compared, so the window may add more text after the fixed message.
        QVERIFY2(vist.startsWith(tekst), qPrintable(vist));
        QVERIFY(avslutt);
    }

    void glemtStempling_data()
    {
        QTest::addColumn<bool>("kanVise");
        QTest::addColumn<bool>("skjul");
        QTest::addColumn<bool>("trykket");
        QTest::newRow("vis timelisten") << true << false << true;
        QTest::newRow("knappen av") << false << false << false;
        QTest::newRow("knappen skjult") << true << true << false;
    }

    // The script tries the timesheet button in all three rows, but the press counts only when the
    // button is both enabled and shown.
    void glemtStempling()
    {
        QFETCH(bool, kanVise);
        QFETCH(bool, skjul);
        QFETCH(bool, trykket);
        Vindusstempling vinduer;
        int lukketid = 0;
        TForm3::settInspektoer([&](TForm3& v) { lukketid = v.timer1()->interval(); });
        TForm3::settNesteSvar(TForm3::Handling::TrykkVisTimelisten);
        // Zeroed right before the call, so the count of 1 below belongs to this window alone.
        m_signal.antall = 0;
        const auto svar = vinduer.visGlemtStempling(QStringLiteral("Du har glemt en stempling"), kanVise, skjul, 7000);
        QCOMPARE(svar.visTimeliste, trykket);
        // The result is the timer's in every row, pressed or not. The wish to see the timesheet is
        // carried by visTimeliste alone.
        QCOMPARE(svar.resultat, int(TForm3::ResultatLukketAvTimer));
        QCOMPARE(lukketid, 7000);
        QCOMPARE(m_signal.antall, 1);
    }

    void infovinduet()
    {
        Vindusstempling vinduer;
        vinduer.infoAapne(QStringLiteral("Kari Nordmann  INN  8.00"), true);
        // The window is destroyed later in this test. QPointer turns null when that happens, where
        // a plain pointer would dangle.
        QPointer<TInfo> info = vinduer.info();
        QVERIFY(info);
        QVERIFY(info->isVisible());
        QVERIFY(!info->isEnabled());
        QCOMPARE(info->infoLabel1()->text(), QStringLiteral("Kari Nordmann  INN  8.00"));
        // A window that is not exposed is not painted, so this must hold before the paint count
        // below means anything.
        QVERIFY(info->windowHandle() && info->windowHandle()->isExposed());
        vinduer.infoFremdrift(QStringLiteral("Skriver til timeliste..."));
        QCOMPARE(info->infoLabel2()->text(), QStringLiteral("Skriver til timeliste..."));
        // Between the writes of the stamping the line is painted at once, while no event is taken.
        Malteller teller(info->infoLabel2());
        vinduer.behandleHendelser();
        QVERIFY(teller.antall >= 1);
        // Finishing unlocks the window, shows the check mark, clears the progress line and starts
        // the 3 second closing timer.
        vinduer.infoFerdig();
        QVERIFY(info->isEnabled());
        QVERIFY(info->loggUtButton()->isEnabled());
        QVERIFY(info->okHakeImage()->isVisibleTo(info));
        QCOMPARE(info->infoLabel2()->text(), QString());
        QVERIFY(info->lukkInfoVinduTimer()->isActive());
        QCOMPARE(info->lukkInfoVinduTimer()->interval(), 3000);
        // The timer's handler is called directly to avoid the wait. QTRY_VERIFY then keeps the
        // event loop running until the window is gone.
        info->LukkInfoVinduTimerTimer();
        QTRY_VERIFY(!info);
    }
};

QTEST_MAIN(TestStemplingsvinduer)
#include "tst_Stemplingsvinduer.moc"
