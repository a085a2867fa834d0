/*
 * Checks the timed message windows: their result codes, texts, closing times and the log-out that
 * can follow a refusal. A window is answered in one of two ways, by an answer scripted in TForm3
 * before the call, or by a zero timer that clicks a button inside the real modal loop. Before each
 * test the global settings are reset and recording objects are put in place of the sound and the
 * clock window's hooks, while an inspector notes what each shown window held. Either kind of
 * answer has to be arranged before the window is opened, since that call returns only when the
 * window is done.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "core/data/Globalt.h"
#include "core/data/Klokkevinduskroker.h"
#include "tests/support/TestMiljoe.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/Meldingsvinduer.h"
#include "windows/common/TForm3.h"
#include "windows/common/Vindusgrensesnitt.h"
#include "windows/stamping/TForm15.h"

namespace {

// Counts the beeps in place of a sound, so a test can demand exactly one for each message.
struct TellendePip final : Lydsignal {
    void pip() override { ++antall; }
    int antall = 0;
};

// Records that a log-out was asked for without any clock window being there to carry it out.
struct OpptakKroker final : Klokkevinduskroker {
    void loggUt() override { ++utlogginger; }
    int utlogginger = 0;
};

// What a message window held when it was shown.
struct Visning {
    // The contents are copied as plain values, because the checks run after the call that showed
    // the window has returned.
    QString tekst;
    bool avslutt = false;
    // The closing time in milliseconds, as set on the window's timer.
    int intervall = 0;
    bool overst = false;
};

// Ingenting sends no input at all, which leaves the window to be closed by its own timer.
enum class Trykk { Ok, Avslutt, Escape, Ingenting };

// Presses a button of the modal window once its event loop runs, as a person would.
void TrykkIModaltVindu(Trykk trykk)
{
    // Has to be called before the window is opened: the timer fires once the modal loop runs, and
    // by then the window is the active modal one. The choice is captured by value, since this
    // function has returned long before.
    QTimer::singleShot(0, [trykk] {
        auto* vindu = qobject_cast<TForm3*>(QApplication::activeModalWidget());
        // With no message window up, nothing is pressed and the test fails on its result instead
        // of on a null pointer.
        if (!vindu)
            return;
        switch (trykk) {
        case Trykk::Ok:
            QTest::mouseClick(vindu->button1(), Qt::LeftButton);
            break;
        case Trykk::Avslutt:
            QTest::mouseClick(vindu->avsluttButton(), Qt::LeftButton);
            break;
        case Trykk::Escape:
            QTest::keyClick(vindu, Qt::Key_Escape);
            break;
        case Trykk::Ingenting:
            break;
        }
    });
}

} // namespace

// Lets the two enums be columns in the test tables. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Trykk)
Q_DECLARE_METATYPE(TForm3::Handling)

class TestMeldingsvindu : public QObject {
    Q_OBJECT

private:
    // Handed out by address in init() and withdrawn in cleanup(), as are the hooks below, so both
    // are members that outlive each single test.
    TellendePip m_pip;
    OpptakKroker m_kroker;
    // One entry for each window shown, in order; init() empties it.
    QList<Visning> m_visninger;

private slots:
    void init()
    {
        // init() runs before every data row, and the rows change these globals; a value left
        // behind would alter the texts, buttons or log-out of the next row.
        Oppsett = Oppstartsinnstillinger{};
        ErStemplingsurFlagg = false;
        DataPrefiks.clear();
        m_pip.antall = 0;
        m_kroker.utlogginger = 0;
        m_visninger.clear();
        Lydsignal::settAktivt(&m_pip);
        Klokkevinduskroker::settAktive(&m_kroker);
        TForm3::nullstillSkript();
        TForm3::settInspektoer([this](TForm3& vindu) {
            // Uses isHidden() and not isVisible(), as the latter also depends on whether the
            // window around the button is visible yet.
            m_visninger << Visning{vindu.tekst(), !vindu.avsluttButton()->isHidden(), vindu.timer1()->interval(),
                                   vindu.windowFlags().testFlag(Qt::WindowStaysOnTopHint)};
        });
    }

    void cleanup()
    {
        // Runs after a failed check too, so the pointers to this object's members never stay
        // registered past a test.
        TForm3::nullstillSkript();
        Lydsignal::settAktivt(nullptr);
        Klokkevinduskroker::settAktive(nullptr);
    }

    // A refusal and a question are centred on the window they belong to, also where no window is
    // active (a bare X server has no window manager to activate one).
    void sentrertPaaVinduetDetHoererTil()
    {
        QMainWindow hoved;
        // Placed at a known spot with its centre at (549, 399) when it has no frame, so the
        // message window has a definite point to be compared with.
        hoved.setGeometry(400, 300, 300, 200);
        hoved.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hoved));
        // Rules out finding the owner through the active window; it has to be found among the
        // windows that are shown.
        QApplication::setActiveWindow(nullptr);
        QPoint midt;
        // The position is read inside the modal loop, before the click closes the window. If no
        // such window comes up, midt stays at its null point and the comparison fails.
        QTimer::singleShot(0, [&midt] {
            if (auto* vindu = qobject_cast<TForm3*>(QApplication::activeModalWidget())) {
                midt = vindu->frameGeometry().center();
                QTest::mouseClick(vindu->button1(), Qt::LeftButton);
            }
        });
        VisMeldingsvindu(QStringLiteral("Du er allerede registrert som inne."), QString(), QString(), false, 0);
        QCOMPARE(midt, hoved.frameGeometry().center());

        const QWidget* forelder = nullptr;
        Vindusgrensesnitt::settInspektoer([&forelder](QMessageBox& boks) { forelder = boks.parentWidget(); });
        // Answers the question in advance, so that no person is waited for; the inspector only
        // notes which window the box belongs to.
        Vindusgrensesnitt::settNesteSvar(false);
        Vindusgrensesnitt ui;
        ui.spoersmaal(QStringLiteral("Vil du avslutte Korvanta?"));
        // The script is static and is reset before the check, since a failed check leaves the
        // function at once and would skip the reset.
        Vindusgrensesnitt::nullstillSkript();
        QCOMPARE(forelder, &hoved);
    }

    // The real modal path: a person presses a button, or nobody does and the window's own timer
    // ends it after the (shortened) time.
    void resultatEtterSvar_data()
    {
        // The codes are 1 for OK, 2 for closed by the timer and 3 for "&Avslutt". Escape counts as
        // "&Avslutt" where that button is shown, and as OK where it is not.
        QTest::addColumn<Trykk>("trykk");
        QTest::addColumn<bool>("visAvslutt");
        QTest::addColumn<int>("forventet");
        QTest::newRow("OK") << Trykk::Ok << true << 1;
        QTest::newRow("Avslutt") << Trykk::Avslutt << true << 3;
        QTest::newRow("Escape med Avslutt") << Trykk::Escape << true << 3;
        QTest::newRow("Escape uten Avslutt svarer OK") << Trykk::Escape << false << 1;
        QTest::newRow("ingen svar, timeren lukker") << Trykk::Ingenting << false << 2;
        QTest::newRow("ingen svar med Avslutt") << Trykk::Ingenting << true << 2;
    }
    void resultatEtterSvar()
    {
        QFETCH(Trykk, trykk);
        QFETCH(bool, visAvslutt);
        QFETCH(int, forventet);

        TrykkIModaltVindu(trykk);
        QElapsedTimer tid;
        tid.start();
        // With no press the window gets 40 ms and closes itself; otherwise it gets a minute, so
        // that the timer cannot come before the press and turn the result into 2.
        const int resultat = VisMeldingsvindu(QStringLiteral("En"), QStringLiteral("to"), QStringLiteral("tre"),
                                              visAvslutt, trykk == Trykk::Ingenting ? 40 : 60000);
        QCOMPARE(resultat, forventet);
        QCOMPARE(m_pip.antall, 1);
        // The margin is for Qt's coarse timers, which may fire up to 5% early: 40 ms can become
        // 38.
        if (trykk == Trykk::Ingenting)
            QVERIFY(tid.elapsed() >= 35);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void visningAvVinduet_data()
    {
        // Zero and negative times both mean the built-in 5000 ms; a positive time is used as it
        // is.
        QTest::addColumn<int>("millisekunder");
        QTest::addColumn<bool>("visAvslutt");
        QTest::addColumn<int>("intervall");
        QTest::newRow("0 gir innebygd tid") << 0 << false << 5000;
        QTest::newRow("negativ gir innebygd tid") << -1 << true << 5000;
        QTest::newRow("egen tid") << 12000 << true << 12000;
    }
    void visningAvVinduet()
    {
        QFETCH(int, millisekunder);
        QFETCH(bool, visAvslutt);
        QFETCH(int, intervall);

        TForm3::settNesteSvar(TForm3::Handling::LaTimerenLukke);
        QCOMPARE(VisMeldingsvindu(QStringLiteral("Én"), QStringLiteral("æøå"), QString(), visAvslutt, millisekunder),
                 TForm3::ResultatLukketAvTimer);
        QCOMPARE(m_visninger.size(), 1);
        // The three parts are joined with a space between them, also when one is empty, so the
        // empty third part leaves a space at the end.
        QCOMPARE(m_visninger[0].tekst, QStringLiteral("Én æøå "));
        QCOMPARE(m_visninger[0].avslutt, visAvslutt);
        QCOMPARE(m_visninger[0].intervall, intervall);
        QVERIFY(m_visninger[0].overst);
    }

    void knappetekster()
    {
        // The window is never shown here: its texts, default button and closing timer are in place
        // from construction.
        TForm3 vindu;
        QCOMPARE(vindu.button1()->text(), QStringLiteral("&OK"));
        QVERIFY(vindu.button1()->isDefault());
        QCOMPARE(vindu.avsluttButton()->text(), QStringLiteral("&Avslutt"));
        QVERIFY(vindu.memo1()->isReadOnly());
        QVERIFY(vindu.timer1()->isActive());
        // The size is set in pixels; a font set in points would give -1 here.
        QCOMPARE(vindu.memo1()->font().pixelSize(), 15);
    }

    void fasteMeldinger_data()
    {
        // Holds the call itself, so each row can use a message function with its own arguments.
        // The lambdas are wrapped explicitly because a value must have exactly the column's type.
        QTest::addColumn<std::function<void()>>("vis");
        QTest::addColumn<bool>("skjulKnapper");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("avslutt");
        QTest::addColumn<int>("tid");

        // LoggUtEtterFeilMelding_Sek is set to 12 below: the refusals after a choice stay 12 s.
        QTest::newRow("finner ikke månedsfil")
            << std::function<void()>([] { MeldFinnerIkkeMaanedsfil(9, 2013); }) << false
            << QStringLiteral("Finner ikke månedsfil: M2013-9.DTA Kontakt systemansvarlig ... "
                              "Systemansvarlig: sjekk \"Dato siste stempling\".")
            << false << 10000;
        // The argument decides whether "&Avslutt" is shown. The hint about the button in the main
        // window is there only because skjulKnapper is false.
        QTest::newRow("allerede inne")
            << std::function<void()>([] { MeldAlleredeInne(true); }) << false
            << QStringLiteral("Du er allerede registrert som inne. Sjekk dagens stemplinger med knappen "
                              "Vise/endre timeliste. ")
            << true << 12000;
        // With the main window's buttons hidden, a hint about one of them would mislead, so it is
        // dropped. The two spaces at the end come from joining two empty parts.
        QTest::newRow("allerede inne uten hint")
            << std::function<void()>([] { MeldAlleredeInne(false); }) << true
            << QStringLiteral("Du er allerede registrert som inne.  ") << false << 12000;
        // Joining gives two of the three spaces at the end; the third belongs to the message's own
        // text and has to be kept.
        QTest::newRow("ikke adgang") << std::function<void()>([] { MeldIkkeAdgang(true); }) << false
                                     << QStringLiteral("Du har ikke adgang til dette menyvalget.   ") << true << 12000;
        QTest::newRow("for mange stemplinger")
            << std::function<void()>([] { MeldForMangeStemplinger(false); }) << false
            << QStringLiteral("For mange stemplinger. Maksimum antall stemplinger er nådd for en dag. Benytt valget "
                              "Vise/endre timeliste for å endre tidene.")
            << false << 12000;
        QTest::newRow("for mange stemplinger uten hint")
            << std::function<void()>([] { MeldForMangeStemplinger(true); }) << true
            << QStringLiteral("For mange stemplinger. Maksimum antall stemplinger er nådd for en dag. ") << true
            << 12000;
        // Stays 8 s although the setting is 12: like the 10 s for the missing month file and the
        // 16 s for a wrong date, it does not follow LoggUtEtterFeilMelding_Sek.
        QTest::newRow("ugyldig slutt betalt fravær")
            << std::function<void()>([] { MeldUgyldigSluttBetaltFravaer(); }) << false
            << QStringLiteral("Klokkeslettet du la inn er ugyldig. Klokkeslettet må være senere enn starten på det "
                              "betalte fraværet.")
            << false << 8000;
        // The buttons are hidden here as well, but the text names none of them and is the same.
        QTest::newRow("full sykemelding")
            << std::function<void()>([] { MeldFullSykemelding(true); }) << true
            << QStringLiteral("Du er satt opp med 100% sykemelding. Du skal derfor ikke benytte systemet i dag. For "
                              "mer informasjon ta kontakt med din leder eller Korvanta ansvarlig.")
            << true << 12000;
        QTest::newRow("senere stempling finnes")
            << std::function<void()>([] { MeldSenereStemplingFinnes(false); }) << false
            << QStringLiteral("Du har allerede en stempling i timelisten på et senere tidspunkt. Sjekk dagens "
                              "stemplinger med knappen Vise/endre timeliste. ")
            << false << 12000;
        // Takes an employee's name, but the name is not part of the text shown.
        QTest::newRow("feil dato/tid")
            << std::function<void()>([] { MeldFeilDatoTid(QByteArrayLiteral("Ola Nordmann")); }) << false
            << QStringLiteral("Feil dato/tid Kontakt personal eller Korvanta systemansvarlig. Systemansvarlig: sjekk "
                              "siste inn- utstempling foretatt ved å taste Ctrl+F10 på den ansatte fra Korvanta "
                              "Admin.")
            << false << 16000;
    }
    void fasteMeldinger()
    {
        QFETCH(std::function<void()>, vis);
        QFETCH(bool, skjulKnapper);
        QFETCH(QString, tekst);
        QFETCH(bool, avslutt);
        QFETCH(int, tid);

        // Both settings must be in place before vis(), which reads them as it builds the window.
        // The second is in seconds, so 12 is expected as an interval of 12000.
        Oppsett.SKJUL_KNAPPERHOVEDVINDU = skjulKnapper;
        Oppsett.LoggUtEtterFeilMelding_Sek = 12;
        TForm3::settNesteSvar(TForm3::Handling::TrykkOk);
        vis();
        QCOMPARE(m_visninger.size(), 1);
        QCOMPARE(m_visninger[0].tekst, tekst);
        QCOMPARE(m_visninger[0].avslutt, avslutt);
        QCOMPARE(m_visninger[0].intervall, tid);
        QCOMPARE(m_pip.antall, 1);
    }

    void maanedsfilnavnetFaarDataprefikset()
    {
        // The prefix is put straight in front of the file name with nothing added between, so it
        // has to end with its own slash.
        DataPrefiks = QStringLiteral("//server/data/");
        TForm3::settNesteSvar(TForm3::Handling::TrykkOk);
        MeldFinnerIkkeMaanedsfil(12, 2026);
        // value(0) gives an empty entry when no window was recorded, so the check fails instead of
        // reading outside the list.
        QVERIFY(m_visninger.value(0).tekst.startsWith(
            QStringLiteral("Finner ikke månedsfil: //server/data/M2026-12.DTA ")));
    }

    // The callers' rule after a refusal with a flag: at a dedicated clock with log-out after
    // refusals on, a window closed by its timer or ended with "&Avslutt" logs the employee out.
    void utloggingEtterAvvisning_data()
    {
        QTest::addColumn<bool>("stemplingsur");
        QTest::addColumn<bool>("loggUtEtterFeil");
        QTest::addColumn<TForm3::Handling>("handling");
        QTest::addColumn<int>("resultat");
        QTest::addColumn<int>("utlogginger");
        using H = TForm3::Handling;
        // Results 2 and 3 log out and 1 does not: pressing OK shows that the employee is still
        // there.
        QTest::newRow("stemplingsur, timer") << true << true << H::LaTimerenLukke << 2 << 1;
        QTest::newRow("stemplingsur, Avslutt") << true << true << H::TrykkAvslutt << 3 << 1;
        QTest::newRow("stemplingsur, OK") << true << true << H::TrykkOk << 1 << 0;
        // The result is 2 here and in the next row too, yet nobody is logged out, so the number
        // alone is not enough; the setting and the dedicated clock are both required.
        QTest::newRow("stemplingsur, innstilling av") << true << false << H::LaTimerenLukke << 2 << 0;
        QTest::newRow("vanlig PC, timer") << false << true << H::LaTimerenLukke << 2 << 0;
    }
    void utloggingEtterAvvisning()
    {
        QFETCH(bool, stemplingsur);
        QFETCH(bool, loggUtEtterFeil);
        QFETCH(TForm3::Handling, handling);
        QFETCH(int, resultat);
        QFETCH(int, utlogginger);

        ErStemplingsurFlagg = stemplingsur;
        Oppsett.LoggUtEtterFeilMelding = loggUtEtterFeil;
        TForm3::settNesteSvar(handling);
        // Runs the two steps in the callers' order: LoggUtVedFeil() decides whether "&Avslutt" is
        // offered, and the result then goes to LoggUtEtterMelding(), which calls the hook and
        // tells whether it did.
        const int svar = MeldSenereStemplingFinnes(LoggUtVedFeil());
        QCOMPARE(svar, resultat);
        QCOMPARE(m_visninger.value(0).avslutt, stemplingsur && loggUtEtterFeil);
        QCOMPARE(LoggUtEtterMelding(svar), utlogginger == 1);
        QCOMPARE(m_kroker.utlogginger, utlogginger);
    }

    void glemtStemplingVinduet_data()
    {
        QTest::addColumn<TForm3::Handling>("handling");
        QTest::addColumn<int>("resultat");
        QTest::addColumn<bool>("visTrykket");
        using H = TForm3::Handling;
        // Pressing "&Vis timelisten" gives 2, the same as the timer, so a caller has to ask
        // VisKnappTrykket() to tell them apart.
        QTest::newRow("Vis timelisten") << H::TrykkVisTimelisten << 2 << true;
        QTest::newRow("OK") << H::TrykkOk << 1 << false;
        QTest::newRow("Avslutt") << H::TrykkAvslutt << 3 << false;
        QTest::newRow("timer") << H::LaTimerenLukke << 2 << false;
    }
    void glemtStemplingVinduet()
    {
        QFETCH(TForm3::Handling, handling);
        QFETCH(int, resultat);
        QFETCH(bool, visTrykket);

        TForm15 vindu;
        QCOMPARE(vindu.objectName(), QStringLiteral("Form15"));
        QCOMPARE(vindu.visKnapp()->text(), QStringLiteral("&Vis timelisten"));
        QVERIFY(!vindu.VisKnappTrykket());
        vindu.settTekst(QStringLiteral("Du har glemt en stempling forrige arbeidsdag (3/4)."));
        // Set before the window is shown; the inspector sees this window as well, since it is a
        // TForm3, and notes the 7000 ms.
        vindu.settLukketid(7000);
        TForm3::settNesteSvar(handling);
        QCOMPARE(vindu.visModalt(), resultat);
        QCOMPARE(vindu.VisKnappTrykket(), visTrykket);
        QCOMPARE(m_visninger.value(0).intervall, 7000);
        // The window has closed but the object remains, so its answer can still be read.
        QVERIFY(!vindu.isVisible());
    }

    // Where the keyboard is off or the main window's buttons are hidden, "&Vis timelisten" is
    // disabled or hidden: a script can no more press it than a person can.
    void knapperSomIkkeKanTrykkes()
    {
        // A press that cannot be made falls back to the timer's result, 2. As a real press gives 2
        // as well, it is VisKnappTrykket() that shows nothing was pressed.
        TForm15 deaktivert;
        deaktivert.visKnapp()->setEnabled(false);
        TForm3::settNesteSvar(TForm3::Handling::TrykkVisTimelisten);
        QCOMPARE(deaktivert.visModalt(), TForm3::ResultatLukketAvTimer);
        QVERIFY(!deaktivert.VisKnappTrykket());

        TForm15 skjult;
        skjult.visKnapp()->hide();
        TForm3::settNesteSvar(TForm3::Handling::TrykkVisTimelisten);
        QCOMPARE(skjult.visModalt(), TForm3::ResultatLukketAvTimer);
        QVERIFY(!skjult.VisKnappTrykket());

        // The same rule for a plain message window opened without "&Avslutt": the result is 2 and
        // not 3.
        TForm3::settNesteSvar(TForm3::Handling::TrykkAvslutt);
        QCOMPARE(VisMeldingsvindu(QStringLiteral("Uten"), QString(), QString(), false, 0),
                 TForm3::ResultatLukketAvTimer);
    }

    void glemtStemplingVinduetModalt()
    {
        TForm15 vindu;
        // No answer is scripted here, so the window runs its real modal loop and the click goes
        // through the button itself.
        QTimer::singleShot(0, [] {
            auto* v = qobject_cast<TForm15*>(QApplication::activeModalWidget());
            if (v)
                QTest::mouseClick(v->visKnapp(), Qt::LeftButton);
        });
        QCOMPARE(vindu.visModalt(), 2);
        // The check that counts: had the click missed, the timer would have closed the window with
        // the same result 2.
        QVERIFY(vindu.VisKnappTrykket());
    }
};

QTEST_MAIN(TestMeldingsvindu)
#include "tst_Meldingsvindu.moc"
