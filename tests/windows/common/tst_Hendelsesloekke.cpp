#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/data/Opptattmerke.h"
#include "core/data/Sistevakt.h"
#include "core/data/Timelistefil.h"
#include "tests/support/TestMiljoe.h"
#include "widgets/Hendelsesloekke.h"

// How long work meets the event loop: the start after the handler, the user's turn and the wait
// that takes no input.
namespace {

// Queues the deletion of an object when it is sent its close event.
class Lukker : public QObject {
public:
    explicit Lukker(QObject* offer) : m_offer(offer) {}

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::Close)
            m_offer->deleteLater();
        return QObject::event(e);
    }

private:
    QObject* m_offer;
};

} // namespace

class TestHendelsesloekke : public QObject {
    Q_OBJECT

private slots:
    // Work asked for in a handler runs after the handler has returned to the event loop, once.
    void arbeidEtterHandleren()
    {
        QStringList spor;
        QTimer::singleShot(0, this, [&] {
            Hendelsesloekke::etterHandler(this, [&] { spor << QStringLiteral("arbeid"); });
            spor << QStringLiteral("handler ferdig");
        });
        QTRY_COMPARE(spor, (QStringList{QStringLiteral("handler ferdig"), QStringLiteral("arbeid")}));
        QTest::qWait(20);
        QCOMPARE(spor.size(), 2);
    }

    // Long work never starts inside a file operation's wait: it waits for the busy mark to go, and
    // it never runs when its window is gone by then.
    void arbeidVenterPaaOpptattmerke()
    {
        bool kjoert = false;
        bool opptattDa = true;
        {
            const Opptattmerke::Vakt opptatt;
            Hendelsesloekke::etterHandler(this, [&] {
                kjoert = true;
                opptattDa = Opptattmerke::erOpptatt();
            });
            QTest::qWait(120);
            QVERIFY(!kjoert);
        }
        QTRY_VERIFY(kjoert);
        QVERIFY(!opptattDa);

        auto kontekst = std::make_unique<QObject>();
        bool borte = false;
        Hendelsesloekke::etterHandler(kontekst.get(), [&] { borte = true; });
        kontekst.reset();
        QTest::qWait(20);
        QVERIFY(!borte);
    }

    // An error in the work ends only it, with the system's message, as any operation.
    void feilIArbeidetEnderBareDet()
    {
        TestMiljoe miljoe;
        bool neste = false;
        Hendelsesloekke::etterHandler(this, [] { throw TimelisteFeil(QStringLiteral("Feil nr 642.")); });
        Hendelsesloekke::etterHandler(this, [&] { neste = true; });
        QTRY_VERIFY(neste);
        QCOMPARE(miljoe.grensesnitt.meldinger, QStringList{QStringLiteral("Feil nr 642.")});
    }

    // The user's turn takes what waits (a click on a cancel button would be among it) with the busy
    // mark set, and leaves the deletions queued by the handler that is still running to the loop
    // that queued them: the handler's own objects outlive its turn.
    void brukerensTurIkkeSletterUnderHandleren()
    {
        bool tattImot = false;
        bool opptattDa = false;
        bool levdeEtterTur = false;
        bool ferdig = false;
        QPointer<QObject> meny;
        QTimer::singleShot(0, this, [&] {
            meny = new QObject;
            // As a pop-up menu does when it closes: the deletion is queued from an event the
            // menu's own handler sends, one level below the handler.
            Lukker lukker(meny);
            QEvent lukk(QEvent::Close);
            QCoreApplication::sendEvent(&lukker, &lukk);
            QMetaObject::invokeMethod(
                this,
                [&] {
                    tattImot = true;
                    opptattDa = Opptattmerke::erOpptatt();
                },
                Qt::QueuedConnection);
            Hendelsesloekke::svarBrukeren();
            levdeEtterTur = !meny.isNull();
            ferdig = true;
        });
        QTRY_VERIFY(ferdig);
        QVERIFY(tattImot);
        QVERIFY(opptattDa);
        QVERIFY(levdeEtterTur);
        QTRY_VERIFY(meny.isNull());
        QVERIFY(!Opptattmerke::erOpptatt());
    }

    // A wait for something ends as soon as it holds, not at its longest; the busy mark is set
    // meanwhile and gone after.
    void ventingEnderNaarDetHolder()
    {
        bool klar = false;
        bool opptattDa = false;
        QTimer::singleShot(5, this, [&] {
            opptattDa = Opptattmerke::erOpptatt();
            klar = true;
        });
        QElapsedTimer tid;
        tid.start();
        Hendelsesloekke::ventUtenInndata(60000, [&] { return klar; });
        QVERIFY(klar);
        QVERIFY(tid.elapsed() < 30000);
        QVERIFY(opptattDa);
        QVERIFY(!Opptattmerke::erOpptatt());
        QVERIFY(!Hendelsesloekke::iLoekke());
    }
};

int main(int argc, char** argv)
{
    Sistevakt<QCoreApplication> app(argc, argv);
    TestHendelsesloekke test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Hendelsesloekke.moc"
