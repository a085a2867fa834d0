/*
 * Tests the windows around a stamping: TInfo, which closes itself and may log the user out,
 * TForm7, which asks for the clock time of a paid absence, and TSettInn, which asks for a from and
 * a to time. Beeps and calls to the main window go to two recorders that init makes active and
 * cleanup takes out again. ErStemplingsurFlagg and Oppsett are globals reset by init; a test that
 * needs other values sets them before it creates its window. Modal dialogs are answered by a
 * queued key press or a callback given to settNesteSvar.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include "core/data/Globalt.h"
#include "core/data/Klokkevinduskroker.h"
#include "tests/support/TestMiljoe.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/TForm3.h"
#include "windows/stamping/TForm7.h"
#include "windows/stamping/TInfo.h"
#include "windows/timesheet/TSettInn.h"

namespace {

struct TellendePip final : Lydsignal {
    void pip() override { ++antall; }
    int antall = 0;
};

// Records the calls a window makes to the main window. The activations are kept as a list, so a
// test can demand exactly one call with the value true.
struct OpptakKroker final : Klokkevinduskroker {
    void loggUt() override { ++utlogginger; }
    void settAktivert(bool aktivert) override { aktiveringer << aktivert; }
    void oppdaterStatuslinje() override { ++statuslinjer; }
    int utlogginger = 0;
    QList<bool> aktiveringer;
    int statuslinjer = 0;
};

// The last value is two closings in a row, a click and then the timer, to show that the second one
// adds nothing.
enum class InfoHandling { Timer, PanelKlikk, HakeKlikk, LoggUt, ForbliInnlogget, Escape, TimerEtterPanelKlikk };

} // namespace

// Lets the enum be used as a column type in the test data. The macro must stand in the global
// namespace, so it comes after the unnamed one is closed.
Q_DECLARE_METATYPE(InfoHandling)

class TestStemplingsdialoger : public QObject {
    Q_OBJECT

private:
    TestMiljoe* m_miljoe = nullptr;
    TellendePip m_pip;
    OpptakKroker m_kroker;

private slots:
    void init()
    {
        m_miljoe = new TestMiljoe;
        Oppsett = Oppstartsinnstillinger{};
        ErStemplingsurFlagg = false;
        // Assigning a fresh object zeroes the counters while the recorder keeps its address, which
        // is the one made active below.
        m_pip = {};
        m_kroker = {};
        Lydsignal::settAktivt(&m_pip);
        Klokkevinduskroker::settAktive(&m_kroker);
    }

    void cleanup()
    {
        // The recorders are taken out before the environment goes, so nothing that happens while
        // it is deleted is counted.
        Lydsignal::settAktivt(nullptr);
        Klokkevinduskroker::settAktive(nullptr);
        delete m_miljoe;
        m_miljoe = nullptr;
    }

    // ---- the info window of a stamping ----

    void infoLukkingOgUtlogging_data()
    {
        QTest::addColumn<bool>("stemplingsur");
        QTest::addColumn<InfoHandling>("handling");
        QTest::addColumn<int>("utlogginger");
        using H = InfoHandling;
        // The rows follow one pattern: the timer or a click on the window logs out at a dedicated
        // clock but not on an ordinary PC, while the two buttons do the same on both. Escape
        // counts as "Logg ut".
        QTest::newRow("stemplingsur, timer") << true << H::Timer << 1;
        QTest::newRow("vanlig PC, timer") << false << H::Timer << 0;
        QTest::newRow("stemplingsur, klikk på panelet") << true << H::PanelKlikk << 1;
        QTest::newRow("stemplingsur, klikk på haken") << true << H::HakeKlikk << 1;
        QTest::newRow("vanlig PC, klikk på panelet") << false << H::PanelKlikk << 0;
        QTest::newRow("stemplingsur, Logg ut") << true << H::LoggUt << 1;
        QTest::newRow("vanlig PC, Logg ut") << false << H::LoggUt << 1;
        QTest::newRow("vanlig PC, Escape er Logg ut") << false << H::Escape << 1;
        QTest::newRow("stemplingsur, Forbli innlogget") << true << H::ForbliInnlogget << 0;
        // Still 1: a timer that fires after the click must not log out a second time.
        QTest::newRow("stemplingsur, timer etter klikk") << true << H::TimerEtterPanelKlikk << 1;
    }
    void infoLukkingOgUtlogging()
    {
        QFETCH(bool, stemplingsur);
        QFETCH(InfoHandling, handling);
        QFETCH(int, utlogginger);

        ErStemplingsurFlagg = stemplingsur;
        // The window deletes itself when closed, so the test only watches it through a QPointer
        // and never deletes it.
        QPointer<TInfo> info = new TInfo;
        info->infoLabel1()->setText(QStringLiteral("Åse Ødegård Stemple inn 7.30"));
        info->okHakeImage()->show();
        info->show();
        switch (handling) {
        case InfoHandling::Timer:
            // The window's own interval is 3000 ms; 5 ms keeps the test well within its wait of
            // one second.
            info->lukkInfoVinduTimer()->setInterval(5);
            info->lukkInfoVinduTimer()->start();
            break;
        case InfoHandling::PanelKlikk:
            QTest::mouseClick(info->advSmoothPanel1(), Qt::LeftButton);
            break;
        case InfoHandling::HakeKlikk:
            QTest::mouseClick(info->okHakeImage(), Qt::LeftButton);
            break;
        case InfoHandling::LoggUt:
            QTest::mouseClick(info->loggUtButton(), Qt::LeftButton);
            break;
        case InfoHandling::ForbliInnlogget:
            QTest::mouseClick(info->forbliInnloggetButton(), Qt::LeftButton);
            break;
        case InfoHandling::Escape:
            QTest::keyClick(info, Qt::Key_Escape);
            break;
        case InfoHandling::TimerEtterPanelKlikk:
            QTest::mouseClick(info->advSmoothPanel1(), Qt::LeftButton);
            // The click may already have deleted the window. If the deletion is still pending, the
            // timer's handler is called on a window that has begun to close.
            if (info)
                info->LukkInfoVinduTimerTimer();
            break;
        }
        // The deletion may wait for the event loop, so the test keeps events running until the
        // pointer is null before it reads the recorders.
        QTRY_VERIFY_WITH_TIMEOUT(info.isNull(), 1000);
        QCOMPARE(m_kroker.utlogginger, utlogginger);
        // However the window was closed, the main window is enabled again once and only once.
        QCOMPARE(m_kroker.aktiveringer, QList<bool>{true});
        // The status line is refreshed on an ordinary PC, also after "Logg ut", and not at a
        // dedicated clock.
        QCOMPARE(m_kroker.statuslinjer, stemplingsur ? 0 : 1);
    }

    // A stamping without an info window still has one, hidden: its timer must still free the main
    // window and, at a dedicated clock, log out exactly once.
    void infoSomAldriVisesLukkesLikevel()
    {
        ErStemplingsurFlagg = true;
        QPointer<TInfo> info = new TInfo;
        // The window is created with its timer stopped; whoever creates it has to start the timer,
        // also when the window is never shown.
        QCOMPARE(info->lukkInfoVinduTimer()->interval(), 3000);
        QVERIFY(!info->lukkInfoVinduTimer()->isActive());
        info->lukkInfoVinduTimer()->setInterval(5);
        info->lukkInfoVinduTimer()->start();
        QTRY_VERIFY_WITH_TIMEOUT(info.isNull(), 1000);
        QCOMPARE(m_kroker.utlogginger, 1);
        QCOMPARE(m_kroker.aktiveringer, QList<bool>{true});
    }

    void infoOppsett_data()
    {
        QTest::addColumn<bool>("stemplingsur");
        QTest::newRow("stemplingsur") << true;
        QTest::newRow("vanlig PC") << false;
    }
    void infoOppsett()
    {
        QFETCH(bool, stemplingsur);
        ErStemplingsurFlagg = stemplingsur;
        TInfo info;
        // This window is on the stack, so it must not delete itself when it is closed at the end
        // of the test.
        info.setAttribute(Qt::WA_DeleteOnClose, false);
        QCOMPARE(info.forbliInnloggetButton()->text(), QStringLiteral("Forbli innlogget"));
        QCOMPARE(info.loggUtButton()->text(), QStringLiteral("Logg ut"));
        QVERIFY(info.okHakeImage()->isHidden());
        QVERIFY(info.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Without a close button the window is left through its buttons, a click, Escape or the
        // timer, which all reach the main window's hooks.
        QVERIFY(!info.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        info.show();
        // The focused button is the one the keyboard presses: log out at a dedicated clock, stay
        // logged in on an ordinary PC.
        QCOMPARE(info.focusWidget(), stemplingsur ? info.loggUtButton() : info.forbliInnloggetButton());
        info.close();
    }

    // ---- the paid-absence clock time ----

    // The windows fit their text and sit in the middle of the window they belong to: a long name
    // and its time on one line in the info window, a short refusal in a window no taller than it needs.
    void vinduerTilpassesTekstenOgSentreres()
    {
        QWidget hoved;
        hoved.setGeometry(10, 10, 780, 500); // inside the offscreen screen of 800 by 600
        hoved.show();
        // Declared after its parent and so destroyed before it; in the opposite order the parent
        // would try to delete an object on the stack.
        TInfo info(&hoved);
        info.infoLabel1()->setText(QStringLiteral("Kari Annette Kristiansen-Sæther Nordmann-Johannessen  INN  10.00"));
        info.show();
        QVERIFY(!info.infoLabel1()->wordWrap());
        // With word wrap off, a label narrower than its size hint would cut the text.
        QVERIFY(info.infoLabel1()->width() >= info.infoLabel1()->sizeHint().width());
        // The distance is the sum of the horizontal and vertical offsets, so 2 pixels each way
        // still pass; halving odd sizes can give small differences.
        QVERIFY((info.frameGeometry().center() - hoved.frameGeometry().center()).manhattanLength() <= 4);

        TForm3 melding(&hoved);
        melding.settTekst(QStringLiteral("Du er allerede registrert som inne."));
        melding.show();
        QVERIFY(melding.height() < 190);
        QVERIFY((melding.frameGeometry().center() - hoved.frameGeometry().center()).manhattanLength() <= 4);
    }

    void betaltFravaerStandardverdi_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<double>("standardtid");
        QTest::addColumn<QString>("tittel");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<int>("timer");
        QTest::addColumn<int>("minutter");
        // An empty text means the start of an absence, any other text its end, with that text put
        // into the question. The time is in decimal hours: 15.5 gives 15 and 0.5 * 60 = 30
        // minutes.
        QTest::newRow("start, 15.30") << QString() << 15.5 << QStringLiteral("Start betalt fravær")
                                      << QStringLiteral("Oppgi klokkeslett for start av betalt fravær\n"
                                                        "f.eks møte i begynnelsen av dagen.")
                                      << 15 << 30;
        QTest::newRow("slutt, 0.0") << QStringLiteral("klokken 14.10") << 0.0
                                    << QStringLiteral("Avslutte betalt fravær")
                                    << QStringLiteral("Forrige arbeidsdag klokken 14.10\nstemplet du deg ut med betalt "
                                                      "fravær.\nOppgi klokkeslett for\narbeidstidens slutt:")
                                    << 0 << 0;
        // 0.999 * 60 is 59.94, which rounds to 60 minutes; that must carry over to 8 hours and 0
        // minutes, not show as 7 and 60.
        QTest::newRow("7.999 runder til 08.00") << QString() << 7.999 << QStringLiteral("Start betalt fravær")
                                                << QStringLiteral("Oppgi klokkeslett for start av betalt fravær\n"
                                                                  "f.eks møte i begynnelsen av dagen.")
                                                << 8 << 0;
    }
    void betaltFravaerStandardverdi()
    {
        QFETCH(QString, tekst);
        QFETCH(double, standardtid);
        QFETCH(QString, tittel);
        QFETCH(QString, memo);
        QFETCH(int, timer);
        QFETCH(int, minutter);

        TForm7 dialog;
        dialog.Standardverdi(tekst, standardtid);
        QCOMPARE(dialog.windowTitle(), tittel);
        QCOMPARE(dialog.memo1()->toPlainText(), memo);
        QCOMPARE(dialog.spinEdit1()->value(), timer);
        QCOMPARE(dialog.spinEdit2()->value(), minutter);
        // Both fields show two digits, so 8 must read "08" and not "8".
        QCOMPARE(dialog.spinEdit1()->text(), QStringLiteral("%1").arg(timer, 2, 10, QLatin1Char('0')));
        QCOMPARE(dialog.spinEdit2()->text(), QStringLiteral("%1").arg(minutter, 2, 10, QLatin1Char('0')));
        // Holds for these rows because their minutes are 0 or 30. For other minutes the dialog
        // gives two decimals, as the next test shows.
        QCOMPARE(dialog.Hentklokkeslett(), timer + minutter / 60.0);
        QVERIFY(!dialog.Avbryt());
    }

    void betaltFravaerKlokkeslett_data()
    {
        QTest::addColumn<int>("timer");
        QTest::addColumn<int>("minutter");
        QTest::addColumn<double>("desimal");
        QTest::newRow("15.30") << 15 << 30 << 15.5;
        // 20 / 60 is 0.3333 and is cut to two decimals, giving 8.33; 59 / 60 gives 0.98 in the
        // same way. QCOMPARE allows doubles only a tiny relative difference, so 8.3333 would fail.
        QTest::newRow("08.20") << 8 << 20 << 8.33;
        QTest::newRow("23.59") << 23 << 59 << 23.98;
        QTest::newRow("00.00") << 0 << 0 << 0.0;
    }
    void betaltFravaerKlokkeslett()
    {
        QFETCH(int, timer);
        QFETCH(int, minutter);
        QFETCH(double, desimal);
        TForm7 dialog;
        dialog.Standardverdi(QString(), 0.0);
        dialog.spinEdit1()->setValue(timer);
        dialog.spinEdit2()->setValue(minutter);
        QCOMPARE(dialog.Hentklokkeslett(), desimal);
    }

    void betaltFravaerSpinnereFoelgerFeltene()
    {
        // Set before the dialog is created, since the spinners must be there from the start,
        // before Standardverdi is called.
        Oppsett.TOUCHSCREEN = true;
        TForm7 dialog;
        QVERIFY(!dialog.advSmoothSpinner1()->isHidden());
        QVERIFY(!dialog.kolonLabel()->isHidden());
        // 9.75 is 9 hours and 45 minutes, and the minutes are split over two spinners as 4 tens
        // and 5 units.
        dialog.Standardverdi(QString(), 9.75);
        QCOMPARE(dialog.advSmoothSpinner1()->value(), 9);
        QCOMPARE(dialog.advSmoothSpinner2Tiere()->value(), 4);
        QCOMPARE(dialog.advSmoothSpinner2Enere()->value(), 5);

        // A value below ten must set the tens to 0, or the 4 from before would remain and the
        // spinners would read 47.
        dialog.spinEdit2()->setValue(7);
        QCOMPARE(dialog.advSmoothSpinner2Tiere()->value(), 0);
        QCOMPARE(dialog.advSmoothSpinner2Enere()->value(), 7);

        // Now the other way: 3 tens together with the 7 units already there make 37 in the field.
        dialog.advSmoothSpinner2Tiere()->setValue(3);
        QCOMPARE(dialog.spinEdit2()->value(), 37);
        dialog.advSmoothSpinner1()->setValue(17);
        QCOMPARE(dialog.spinEdit1()->value(), 17);
        // The units column wraps round without touching the tens.
        dialog.advSmoothSpinner2Enere()->setValue(9);
        // The field stands at 39, and one step up turns the 9 into 0 and leaves the tens at 3: 30,
        // not 40.
        dialog.advSmoothSpinner2Enere()->stepUp();
        QCOMPARE(dialog.spinEdit2()->value(), 30);
        QCOMPARE(dialog.Hentklokkeslett(), 17.5);
    }

    void betaltFravaerSpinnereSkjultUtenBeroeringsskjerm()
    {
        // The settings are those init has reset, with the touch screen not turned on.
        TForm7 dialog;
        QVERIFY(dialog.advSmoothSpinner1()->isHidden());
        QVERIFY(dialog.advSmoothSpinner2Tiere()->isHidden());
        QVERIFY(dialog.kolonLabel()->isHidden());
    }

    void betaltFravaerTaster_data()
    {
        QTest::addColumn<int>("tast");
        QTest::addColumn<bool>("avbryt");
        QTest::addColumn<int>("resultat");
        // The casts are needed because a data column accepts only its exact type, here int.
        QTest::newRow("Enter trykker OK") << int(Qt::Key_Return) << false << int(QDialog::Accepted);
        QTest::newRow("Esc trykker Avbryt") << int(Qt::Key_Escape) << true << int(QDialog::Rejected);
    }
    void betaltFravaerTaster()
    {
        QFETCH(int, tast);
        QFETCH(bool, avbryt);
        QFETCH(int, resultat);
        TForm7 dialog;
        dialog.Standardverdi(QString(), 8.0);
        // visModalt does not return until the dialog is answered, so the key press is queued
        // beforehand and runs once the dialog's event loop has started.
        QTimer::singleShot(0, [tast] {
            // The key goes to the dialog itself and not to a button, so the test covers how the
            // dialog hands Enter and Esc on to OK and Avbryt.
            if (auto* d = QApplication::activeModalWidget())
                QTest::keyClick(d, Qt::Key(tast));
        });
        QCOMPARE(dialog.visModalt(), resultat);
        QCOMPARE(dialog.Avbryt(), avbryt);
        QCOMPARE(dialog.okKnapp()->text(), QStringLiteral("&OK"));
        QCOMPARE(dialog.avbrytKnapp()->text(), QStringLiteral("&Avbryt"));
    }

    void betaltFravaerSkriptetSvar()
    {
        TForm7 dialog;
        dialog.Standardverdi(QString(), 8.0);
        // The callback replaces the default of 8.0 set above, so the answer must be 9 + 15 / 60 =
        // 9.25.
        TForm7::settNesteSvar([](TForm7& d) {
            d.spinEdit1()->setValue(9);
            d.spinEdit2()->setValue(15);
            d.okKnapp()->click();
        });
        QCOMPARE(dialog.visModalt(), int(QDialog::Accepted));
        QCOMPARE(dialog.Hentklokkeslett(), 9.25);
        QVERIFY(!dialog.Avbryt());
    }

    // ---- from and to times of the insert actions ----

    void settInnForlaterFeltet_data()
    {
        QTest::addColumn<QString>("skrevet");
        QTest::addColumn<QString>("vist");
        QTest::addColumn<bool>("avvist");
        // Without a separator the last two digits are minutes, so 730 is 07.30, while a lone 16 is
        // whole hours.
        QTest::newRow("730") << QStringLiteral("730") << QStringLiteral("07.30") << false;
        QTest::newRow("0730") << QStringLiteral("0730") << QStringLiteral("07.30") << false;
        QTest::newRow("7:30") << QStringLiteral("7:30") << QStringLiteral("07.30") << false;
        // A comma means decimal hours, so 7,5 is half past seven. A full stop parts hours from
        // minutes, so 7.75 and 7.60 below are refused for having more than 59 minutes.
        QTest::newRow("7,5 timer") << QStringLiteral("7,5") << QStringLiteral("07.30") << false;
        QTest::newRow("16") << QStringLiteral("16") << QStringLiteral("16.00") << false;
        // 24.00 is the upper limit and is kept as it stands, not turned into 00.00.
        QTest::newRow("24.00") << QStringLiteral("24.00") << QStringLiteral("24.00") << false;
        QTest::newRow("tomt gir midnatt") << QString() << QStringLiteral("00.00") << false;
        // A refused entry is also wiped, so the text expected in these rows is empty.
        QTest::newRow("25.00") << QStringLiteral("25.00") << QString() << true;
        QTest::newRow("7.75") << QStringLiteral("7.75") << QString() << true;
        QTest::newRow("7.60") << QStringLiteral("7.60") << QString() << true;
        QTest::newRow("bokstaver") << QStringLiteral("kl 8") << QString() << true;
        QTest::newRow("negativ") << QStringLiteral("-7.00") << QString() << true;
    }
    void settInnForlaterFeltet()
    {
        QFETCH(QString, skrevet);
        QFETCH(QString, vist);
        QFETCH(bool, avvist);

        for (int feltnr = 1; feltnr <= 2; ++feltnr) {
            // Init runs once for each data row and not for each round of this loop, so the
            // recorders are emptied here.
            m_miljoe->grensesnitt.meldinger.clear();
            m_pip.antall = 0;
            TSettInn dialog;
            dialog.show();
            // Focus changes reach the fields only in an active window, and the check of an entry
            // hangs on them.
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QCOMPARE(dialog.focusWidget(), dialog.edit1());
            QLineEdit* felt = feltnr == 1 ? dialog.edit1() : dialog.edit2();
            QLineEdit* annet = feltnr == 1 ? dialog.edit2() : dialog.edit1();
            // In the second round this leaves the first field empty, which gives midnight with no
            // message, so only the entry under test can add a message or a beep.
            felt->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(felt, skrevet);
            annet->setFocus(Qt::TabFocusReason); // leaves the field
            QCOMPARE(felt->text(), vist);
            if (avvist) {
                QCOMPARE(m_miljoe->grensesnitt.meldinger,
                         QStringList{QStringLiteral("Ugyldig klokkeslett. Prøv på nytt!")});
                QCOMPARE(m_pip.antall, 1);
                // Focus goes back to the refused field, so the user can type again at once.
                QCOMPARE(dialog.focusWidget(), felt);
            } else {
                QVERIFY(m_miljoe->grensesnitt.meldinger.isEmpty());
                QCOMPARE(m_pip.antall, 0);
            }
            dialog.close();
        }
    }

    void settInnOk_data()
    {
        QTest::addColumn<QString>("fra");
        QTest::addColumn<QString>("til");
        QTest::addColumn<bool>("aapen");
        QTest::addColumn<int>("resultat");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<double>("fraTid");
        QTest::addColumn<double>("tilTid");
        QTest::newRow("gyldig") << QStringLiteral("07.30") << QStringLiteral("16.15") << false << int(QDialog::Accepted)
                                << QString() << 7.5 << 16.25;
        // Equal times pass, so only a from-time later than the to-time is refused.
        QTest::newRow("like tider godtas") << QStringLiteral("08.00") << QStringLiteral("08.00") << false
                                           << int(QDialog::Accepted) << QString() << 8.0 << 8.0;
        // OK refuses an empty field, while leaving one fills in 00.00. Both times stay 0.0
        // although the from-field is valid.
        QTest::newRow("til-feltet tomt") << QStringLiteral("08.00") << QString() << true << int(QDialog::Rejected)
                                         << QStringLiteral("Feltene må fylles ut!") << 0.0 << 0.0;
        // Here the dialog closes as rejected and still holds 16.0 and 8.0, so a caller must go by
        // the result and not by the times.
        QTest::newRow("fra etter til avbryter")
            << QStringLiteral("16.00") << QStringLiteral("08.00") << false << int(QDialog::Rejected)
            << QStringLiteral("Fra klokken må være mindre enn til klokken!") << 16.0 << 8.0;
        // Focus never leaves the field in this case, so OK must check the text by itself; the
        // dialog stays open for another try.
        QTest::newRow("ugyldig fra, rett på OK")
            << QStringLiteral("25") << QStringLiteral("10.00") << true << int(QDialog::Rejected)
            << QStringLiteral("Ugyldig klokkeslett. Prøv på nytt!") << 0.0 << 0.0;
        QTest::newRow("ugyldig til, rett på OK")
            << QStringLiteral("08.00") << QStringLiteral("7.75") << true << int(QDialog::Rejected)
            << QStringLiteral("Ugyldig klokkeslett. Prøv på nytt!") << 0.0 << 0.0;
    }
    void settInnOk()
    {
        QFETCH(QString, fra);
        QFETCH(QString, til);
        QFETCH(bool, aapen);
        QFETCH(int, resultat);
        QFETCH(QString, melding);
        QFETCH(double, fraTid);
        QFETCH(double, tilTid);

        TSettInn dialog;
        // Set before the dialog is shown, so no field has been entered or left and neither text
        // has been through the check made on leaving.
        dialog.edit1()->setText(fra);
        dialog.edit2()->setText(til);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Enter in the first field presses OK without leaving it, and the second was never entered.
        QCOMPARE(dialog.focusWidget(), dialog.edit1());
        QTest::keyClick(dialog.edit1(), Qt::Key_Return);
        QCOMPARE(dialog.isVisible(), aapen);
        // The result means something only once the dialog has closed, so it is not read in the
        // rows where it stays open.
        if (!aapen)
            QCOMPARE(dialog.result(), resultat);
        QCOMPARE(m_miljoe->grensesnitt.meldinger, melding.isEmpty() ? QStringList{} : QStringList{melding});
        QCOMPARE(m_pip.antall, melding.isEmpty() ? 0 : 1);
        QCOMPARE(dialog.fraTid(), fraTid);
        QCOMPARE(dialog.tilTid(), tilTid);
    }

    void settInnTekster()
    {
        TSettInn dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Sett inn ..."));
        QCOMPARE(dialog.label1()->text(),
                 QStringLiteral("Skriv inn start klokkeslett og slutt klokkelsett i feltene under."));
        QCOMPARE(dialog.okKnapp()->text(), QStringLiteral("&OK"));
        QCOMPARE(dialog.avbrytKnapp()->text(), QStringLiteral("&Avbryt"));
    }

    void settInnSkriptetSvar()
    {
        TSettInn dialog;
        TSettInn::settNesteSvar([](TSettInn& d) {
            // The fields are set without focus moving, so it is OK that reads 2200 as 22.0 and 24
            // as 24.0 and rewrites the first field as 22.00.
            d.edit1()->setText(QStringLiteral("2200"));
            d.edit2()->setText(QStringLiteral("24"));
            d.okKnapp()->click();
        });
        QCOMPARE(dialog.visModalt(), int(QDialog::Accepted));
        QCOMPARE(dialog.fraTid(), 22.0);
        QCOMPARE(dialog.tilTid(), 24.0);
        QCOMPARE(dialog.edit1()->text(), QStringLiteral("22.00"));
    }
};

QTEST_MAIN(TestStemplingsdialoger)
#include "tst_Stemplingsdialoger.moc"
