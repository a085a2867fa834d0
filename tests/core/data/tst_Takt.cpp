#include <QTest>
#include <memory>

#include "core/data/Klokke.h"
#include "core/data/Takt.h"

// The beat long work paints its progress on, read from the clock seam: tests move the clock.
class TestTakt : public QObject {
    Q_OBJECT

    FastKlokke m_klokke{QDateTime(QDate(2026, 3, 11), QTime(10, 20))};

private slots:
    void init() { Klokke::settAktiv(&m_klokke); }
    void cleanup() { Klokke::settAktiv(nullptr); }

    // The beat comes at once, then once the interval has passed; a clock that went back (another
    // clock installed) starts it afresh rather than stopping it.
    void taktenKommerMedIntervallet_data()
    {
        QTest::addColumn<QList<qint64>>("flytt"); // ms moved before each question; -1: the clock goes back
        QTest::addColumn<QList<bool>>("slag");
        QTest::newRow("first at once") << QList<qint64>{0} << QList<bool>{true};
        QTest::newRow("not before the interval")
            << QList<qint64>{0, 0, 30, 19, 1} << QList<bool>{true, false, false, false, true};
        QTest::newRow("a long pause gives one beat") << QList<qint64>{0, 500, 0} << QList<bool>{true, true, false};
        QTest::newRow("clock went back") << QList<qint64>{200, 10, -1} << QList<bool>{true, false, true};
    }
    void taktenKommerMedIntervallet()
    {
        QFETCH(QList<qint64>, flytt);
        QFETCH(QList<bool>, slag);
        Takt takt;
        QList<bool> fikk;
        std::unique_ptr<FastKlokke> tilbake;
        for (qint64 ms : flytt) {
            if (ms < 0) {
                tilbake = std::make_unique<FastKlokke>(m_klokke.naa());
                Klokke::settAktiv(tilbake.get());
            } else {
                m_klokke.flytt(ms);
            }
            fikk << takt.slag();
        }
        QCOMPARE(fikk, slag);
        Klokke::settAktiv(&m_klokke);
    }
};

QTEST_GUILESS_MAIN(TestTakt)
#include "tst_Takt.moc"
