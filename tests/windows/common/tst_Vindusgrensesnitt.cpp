/*
 * Checks the message boxes and the progress window that the programs share. A question is answered
 * in two ways here: by a timer that presses a button in the real modal box, or by answers queued
 * beforehand with settNesteSvar, where an inspector callback may look at the box. The queue, the
 * inspector and the record of shown texts are reached through static functions, so they outlive
 * each Vindusgrensesnitt object and are reset after every slot. The progress slots follow the
 * window and the wait cursor from start through steg to slutt.
 */
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "windows/common/Fremdriftsvindu.h"
#include "windows/common/TForm11.h"
#include "windows/common/Vindusgrensesnitt.h"

class TestVindusgrensesnitt : public QObject {
    Q_OBJECT

private slots:
    // The inspectors capture local variables of their slot by reference, so one left installed
    // would write to variables that are gone. Unused answers would likewise reach the next slot.
    void cleanup() { Vindusgrensesnitt::nullstillSkript(); }

    // A person answering the real box: the Norwegian buttons decide the answer.
    void spoersmaalBesvartAvEnPerson_data()
    {
        QTest::addColumn<QString>("knapp");
        QTest::addColumn<bool>("svar");
        QTest::newRow("Ja") << QStringLiteral("&Ja") << true;
        QTest::newRow("Nei") << QStringLiteral("&Nei") << false;
        // An empty button text makes the timer press Escape instead of looking for a button.
        QTest::newRow("Escape er Nei") << QString() << false;
    }
    void spoersmaalBesvartAvEnPerson()
    {
        QFETCH(QString, knapp);
        QFETCH(bool, svar);
        // The timer has to be started before the question, since spoersmaal does not return until
        // the box is answered. The callback then runs inside the box's own event loop, where the
        // box is the active modal widget.
        QTimer::singleShot(0, [knapp] {
            auto* boks = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!boks)
                return;
            if (knapp.isEmpty()) {
                QTest::keyClick(boks, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton* b : boks->buttons())
                if (b->text() == knapp)
                    b->click();
        });
        Vindusgrensesnitt ui;
        QCOMPARE(ui.spoersmaal(QStringLiteral("Vil du lagre endringene?")), svar);
    }

    void skriptedeSvarOgTekster()
    {
        QStringList titler;
        Vindusgrensesnitt::settInspektoer([&titler](QMessageBox& boks) { titler << boks.windowTitle(); });
        // Four answers are queued for the four boxes below. The first two come back from the
        // questions in the order they were queued: true, then false.
        Vindusgrensesnitt::settNesteSvar(true);
        Vindusgrensesnitt::settNesteSvar(false);
        Vindusgrensesnitt::settNesteSvar(true);
        Vindusgrensesnitt::settNesteSvar(true);

        Vindusgrensesnitt ui;
        QCOMPARE(ui.spoersmaal(QStringLiteral("Spørsmål én?")), true);
        QCOMPARE(ui.spoersmaal(QStringLiteral("Spørsmål to?")), false);
        ui.melding(QStringLiteral("Feltene må fylles ut!"));
        ui.alvorligFeil(QStringLiteral("[951] Timelisten er korrupt !"));
        QCOMPARE(
            Vindusgrensesnitt::visteTekster(),
            (QStringList{QStringLiteral("Spørsmål én?"), QStringLiteral("Spørsmål to?"),
                         QStringLiteral("Feltene må fylles ut!"), QStringLiteral("[951] Timelisten er korrupt !")}));
        QCOMPARE(titler.last(), QStringLiteral("Alvorlig feil"));
    }

    // The box shows the caption, picture and preselected button the question carries.
    void spoersmaaletsBoks_data()
    {
        // Both enumerations travel as int, so the table needs no metatype for them; the slot casts
        // back to Brukergrensesnitt::Ikon when it asks.
        QTest::addColumn<int>("ikon");
        QTest::addColumn<bool>("jaSomStandard");
        QTest::addColumn<int>("boksIkon");
        QTest::addColumn<QString>("standardKnapp");
        QTest::newRow("spørsmål, ja") << int(Brukergrensesnitt::Ikon::Spoersmaal) << true << int(QMessageBox::Question)
                                      << "&Ja";
        QTest::newRow("advarsel, nei") << int(Brukergrensesnitt::Ikon::Advarsel) << false << int(QMessageBox::Warning)
                                       << "&Nei";
        QTest::newRow("uten bilde") << int(Brukergrensesnitt::Ikon::Ingen) << false << int(QMessageBox::NoIcon)
                                    << "&Nei";
    }
    void spoersmaaletsBoks()
    {
        QFETCH(int, ikon);
        QFETCH(bool, jaSomStandard);
        QFETCH(int, boksIkon);
        QFETCH(QString, standardKnapp);
        QString tittel;
        int vistIkon = -1;
        QString standard;
        QString escape;
        // Everything is copied out as plain values while the box exists. A missing default or
        // escape button becomes an empty text, which fails the comparison below instead of
        // crashing the test.
        Vindusgrensesnitt::settInspektoer([&](QMessageBox& boks) {
            tittel = boks.windowTitle();
            vistIkon = int(boks.icon());
            standard = boks.defaultButton() ? boks.defaultButton()->text() : QString();
            escape = boks.escapeButton() ? boks.escapeButton()->text() : QString();
        });
        Vindusgrensesnitt::settNesteSvar(false);
        Vindusgrensesnitt ui;
        Brukergrensesnitt& seam = ui;
        QVERIFY(!seam.spoer({QStringLiteral("Vil du slette denne korrigeringen?"), QStringLiteral("SLETTE KORRIGERING"),
                             Brukergrensesnitt::Ikon(ikon), jaSomStandard}));
        QCOMPARE(tittel, QStringLiteral("SLETTE KORRIGERING"));
        QCOMPARE(vistIkon, boksIkon);
        QCOMPARE(standard, standardKnapp);
        // Escape has to mean No in every row, also where Yes is the preselected button.
        QCOMPARE(escape, QStringLiteral("&Nei"));
    }

    void fremdriftsvinduetFoelgerArbeidet()
    {
        Fremdriftsvindu fremdrift;
        QVERIFY(!QApplication::overrideCursor());
        fremdrift.start(QStringLiteral("Desember"), 40);
        // The guarded pointer turns null when the window is destroyed, which lets the end of the
        // slot check the deletion without touching a dead object.
        QPointer<TForm11> vindu = fremdrift.vindu();
        QVERIFY(vindu);
        QVERIFY(vindu->isVisible());
        QCOMPARE(vindu->overskrift(), QStringLiteral("Vennligst vent. Lager nye timelister for:"));
        QCOMPARE(vindu->label2()->text(), QStringLiteral("Desember"));
        QCOMPARE(vindu->label2()->font().pointSize(), 14);
        QVERIFY(!vindu->okKnapp()->isEnabled());
        QCOMPARE(vindu->okKnapp()->text(), QStringLiteral("&OK"));
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

        fremdrift.steg(10);
        QCOMPARE(vindu->progressBar1()->value(), 10);
        QCOMPARE(vindu->progressBar1()->maximum(), 40);

        fremdrift.slutt();
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!fremdrift.vindu());
        // The progress object lets go of the window at once, but the window itself may be deleted
        // later by the event loop, so the check keeps processing events for up to a second.
        QTRY_VERIFY_WITH_TIMEOUT(vindu.isNull(), 1000);
        // A second end, or a step after the end, is harmless.
        fremdrift.slutt();
        fremdrift.steg(3);
        QVERIFY(!QApplication::overrideCursor());
    }

    void nyStartAvslutterForrigeVindu()
    {
        Fremdriftsvindu fremdrift;
        fremdrift.start(QStringLiteral("Januar"), 10);
        // The second start comes without a slutt between. Override cursors form a stack, so the
        // first window's cursor must be popped too, or the single slutt below would leave one on
        // it.
        fremdrift.start(QStringLiteral("Februar"), 10);
        QCOMPARE(fremdrift.vindu()->label2()->text(), QStringLiteral("Februar"));
        fremdrift.slutt();
        // The wait cursor is pushed once per window, so none is left behind.
        QVERIFY(!QApplication::overrideCursor());
    }
};

QTEST_MAIN(TestVindusgrensesnitt)
#include "tst_Vindusgrensesnitt.moc"
