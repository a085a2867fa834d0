#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>

#include "core/data/Filtilgang.h"
#include "core/data/Klokke.h"
#include "core/data/Opptattmerke.h"
#include "core/data/Venting.h"
#include "tests/support/Malteller.h"
#include "widgets/Fremdriftsmaler.h"
#include "widgets/Hendelsesloekke.h"
#include "widgets/Vindusventing.h"

namespace {

// A press and release on the button, waiting in the queue as a click does while work runs.
void KoeKlikk(QPushButton* knapp)
{
    const QPointF midt = QRectF(knapp->rect()).center();
    const QPointF global = knapp->mapToGlobal(midt);
    QCoreApplication::postEvent(
        knapp, new QMouseEvent(QEvent::MouseButtonPress, midt, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        knapp, new QMouseEvent(QEvent::MouseButtonRelease, midt, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

} // namespace

// Run under a bare X server as well (xvfb-run with QT_QPA_PLATFORM=xcb): there a window is shown and
// painted only through the window system.
class TestFremdriftsmaler : public QObject {
    Q_OBJECT

    FastKlokke m_klokke{QDateTime(QDate(2026, 3, 11), QTime(10, 20))};
    std::unique_ptr<QWidget> m_vindu;
    QLabel* m_etikett = nullptr;
    QStatusBar* m_linje = nullptr;
    QProgressBar* m_stolpe = nullptr;
    QPushButton* m_avbryt = nullptr;

private slots:
    void init()
    {
        Klokke::settAktiv(&m_klokke);
        m_vindu = std::make_unique<QWidget>();
        auto* l = new QVBoxLayout(m_vindu.get());
        m_etikett = new QLabel(QStringLiteral("Forbereder..."), m_vindu.get());
        m_etikett->setMinimumWidth(300);
        m_stolpe = new QProgressBar(m_vindu.get());
        m_stolpe->setRange(0, 100);
        m_avbryt = new QPushButton(QStringLiteral("&Avbryt"), m_vindu.get());
        m_linje = new QStatusBar(m_vindu.get());
        for (QWidget* w : std::initializer_list<QWidget*>{m_etikett, m_stolpe, m_avbryt, m_linje})
            l->addWidget(w);
        m_vindu->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_vindu.get()));
    }
    void cleanup()
    {
        m_vindu.reset();
        Klokke::settAktiv(nullptr);
    }

    // Each kind of progress reaches the screen on the beat only, painted by its own widget at once
    // (no event loop runs between the steps here); a value set between beats is passed over, and
    // the end paints the last one at once.
    void maltPaaTakten_data()
    {
        QTest::addColumn<int>("hva");
        QTest::newRow("label") << 0;
        QTest::newRow("status bar") << 1;
        QTest::newRow("progress bar") << 2;
    }
    void maltPaaTakten()
    {
        QFETCH(int, hva);
        QWidget* flate = hva == 0   ? static_cast<QWidget*>(m_etikett)
                         : hva == 1 ? static_cast<QWidget*>(m_linje)
                                    : m_stolpe;
        Fremdriftsmaler maler;
        auto sett = [&](int n) {
            const QString tekst = QStringLiteral("Behandler Ansatt %1 ...").arg(n);
            if (hva == 0)
                maler.settTekst(m_etikett, tekst);
            else if (hva == 1)
                maler.settMelding(m_linje, tekst);
            else
                maler.settVerdi(m_stolpe, n * 10);
            maler.takt();
        };
        auto vist = [&] {
            return hva == 0   ? m_etikett->text()
                   : hva == 1 ? m_linje->currentMessage()
                              : QString::number(m_stolpe->value());
        };
        auto forventet = [&](int n) {
            return hva == 2 ? QString::number(n * 10) : QStringLiteral("Behandler Ansatt %1 ...").arg(n);
        };
        Malteller teller(flate);

        sett(1);
        QCOMPARE(vist(), forventet(1));
        QVERIFY(teller.antall >= 1);
        const int etterFoerste = teller.antall;

        m_klokke.flytt(20);
        sett(2);
        m_klokke.flytt(20);
        sett(3);
        QCOMPARE(vist(), forventet(1));
        QCOMPARE(teller.antall, etterFoerste);

        m_klokke.flytt(10);
        sett(4);
        QCOMPARE(vist(), forventet(4));
        QVERIFY(teller.antall > etterFoerste);

        m_klokke.flytt(1);
        sett(5);
        QCOMPARE(vist(), forventet(4));
        maler.malNaa();
        QCOMPARE(vist(), forventet(5));
    }

    // Work that answers the user takes a click waiting in the queue on its beat; work that does not,
    // or a step between beats, leaves it waiting.
    void brukerenSvaresPaaTakten_data()
    {
        QTest::addColumn<bool>("svares");
        QTest::addColumn<qint64>("flytt");
        QTest::addColumn<bool>("klikket");
        QTest::newRow("answered on the beat") << true << qint64(50) << true;
        QTest::newRow("not between beats") << true << qint64(49) << false;
        QTest::newRow("input waits") << false << qint64(50) << false;
    }
    void brukerenSvaresPaaTakten()
    {
        QFETCH(bool, svares);
        QFETCH(qint64, flytt);
        QFETCH(bool, klikket);
        Fremdriftsmaler maler(svares ? Fremdriftsmaler::Bruker::Svares : Fremdriftsmaler::Bruker::Venter);
        maler.takt();
        bool trykket = false;
        connect(m_avbryt, &QPushButton::clicked, this, [&] { trykket = true; });
        KoeKlikk(m_avbryt);
        m_klokke.flytt(flytt);
        maler.takt();
        QCOMPARE(trykket, klikket);
        QVERIFY(!Hendelsesloekke::iLoekke());
        QCoreApplication::removePostedEvents(m_avbryt);
    }

    // In a program with windows a wait of the data layer keeps the event loop running (timers
    // fire, so windows stay painted) with the busy mark set, so a timer that touches data files
    // skips its turn.
    void ventingHolderHendelseslokkenIGang()
    {
        InstallerVindusventing();
        bool timerKjoerte = false;
        bool opptattUnderveis = false;
        QTimer::singleShot(5, [&] {
            timerKjoerte = true;
            opptattUnderveis = Opptattmerke::erOpptatt();
        });
        Vent(60.0 / (24.0 * 3600.0 * 1000.0)); // 60 ms
        Venting::settVenter({});
        QVERIFY(timerKjoerte);
        QVERIFY(opptattUnderveis);
        QVERIFY(!Opptattmerke::erOpptatt());
    }

    // A window made by the work is on the screen and painted when it is shown, before the work goes
    // on without the event loop: once, as the window system exposes it (on a remote display a
    // second paint sends the whole window again). A window already on the screen, whose text the
    // work has changed, is painted with that text.
    void nyttVinduMalesFoerArbeidet()
    {
        QDialog vent;
        auto* tekst = new QLabel(QStringLiteral("Vennligst vent"), &vent);
        (new QVBoxLayout(&vent))->addWidget(tekst);
        Malteller teller(tekst);
        Fremdriftsmaler::visOgMal(&vent);
        QVERIFY(vent.isVisible());
        QVERIFY(vent.windowHandle() && vent.windowHandle()->isExposed());
        QCOMPARE(teller.antall, 1);
        QVERIFY(!Hendelsesloekke::iLoekke());

        tekst->setText(QStringLiteral("Kopierer filer..."));
        Fremdriftsmaler::visOgMal(&vent);
        QCOMPARE(teller.antall, 2);
        QVERIFY(!Hendelsesloekke::iLoekke());
    }
};

QTEST_MAIN(TestFremdriftsmaler)
#include "tst_Fremdriftsmaler.moc"
