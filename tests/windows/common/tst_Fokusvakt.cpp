/*
 * Checks that Fokusvakt, installed as an event filter on the application, gives the focus back
 * when a window closes. Each row opens a main window, possibly a modal dialog over it, and then a
 * message on top; the message is hidden or closed, and the window below must become active with
 * its own field in focus.
 */
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>

#include "windows/common/Fokusvakt.h"

// Run under a bare X server as well (xvfb-run with QT_QPA_PLATFORM=xcb and no window manager):
// there nothing else gives the focus back when a window closes.
class TestFokusvakt : public QObject {
    Q_OBJECT

    Fokusvakt m_vakt;

    // Activation is reported by the window system through events, so it is waited for, at most two
    // seconds, and not read at once.
    static bool VentPaaAktiv(QWidget* w)
    {
        return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 2000);
    }

private slots:
    void initTestCase() { qApp->installEventFilter(&m_vakt); }
    void cleanupTestCase() { qApp->removeEventFilter(&m_vakt); }

    // Which window takes the focus when one closes, for each way a window of the programs closes.
    void fokusenGaarTilRiktigVindu_data()
    {
        QTest::addColumn<bool>("underModal");
        QTest::addColumn<bool>("slettes");
        QTest::newRow("a dialog over the main window closes") << false << false;
        QTest::newRow("a message over a modal dialog closes") << true << false;
        QTest::newRow("a window freed as it closes") << false << true;
    }

    void fokusenGaarTilRiktigVindu()
    {
        QFETCH(bool, underModal);
        QFETCH(bool, slettes);
        QMainWindow hoved;
        auto* felt = new QLineEdit(&hoved);
        hoved.setCentralWidget(felt);
        hoved.show();
        hoved.activateWindow();
        QVERIFY(VentPaaAktiv(&hoved));
        felt->setFocus();

        // Made in every row but shown only when underModal is set.
        QDialog modal(&hoved);
        auto* kode = new QLineEdit(&modal);
        if (underModal) {
            modal.setWindowModality(Qt::ApplicationModal);
            modal.show();
            modal.activateWindow();
            QVERIFY(VentPaaAktiv(&modal));
            kode->setFocus();
        }
        QWidget* forelder = underModal ? static_cast<QWidget*>(&modal) : &hoved;
        auto* melding = new QDialog(forelder);
        melding->resize(200, 80);
        melding->show();
        melding->activateWindow();
        QVERIFY(VentPaaAktiv(melding));
        if (slettes) {
            // close() now frees the message as well, so the pointer must not be used after this
            // branch.
            melding->setAttribute(Qt::WA_DeleteOnClose);
            melding->close();
        } else {
            melding->hide();
        }
        QVERIFY(VentPaaAktiv(forelder));
        // An active window is not enough: the focus must be in the field that had it before the
        // message opened.
        QCOMPARE(QApplication::focusWidget(), underModal ? static_cast<QWidget*>(kode) : felt);
        // A hidden dialog still exists and is freed here; the closed one has already freed itself.
        if (!slettes)
            delete melding;
    }
};

QTEST_MAIN(TestFokusvakt)
#include "tst_Fokusvakt.moc"
