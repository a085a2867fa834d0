#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "core/data/Feilfangst.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Sistevakt.h"
#include "core/data/Timelistefil.h"
#include "tests/support/TestMiljoe.h"

namespace {

QByteArray Logg(const QString& katalog)
{
    QByteArray alt;
    for (const QString& navn : QDir(katalog).entryList({QStringLiteral("KV-*.LOG")}, QDir::Files)) {
        QFile f(katalog + QLatin1Char('/') + navn);
        if (f.open(QIODevice::ReadOnly))
            alt += f.readAll();
    }
    return alt;
}

void Kast(int hva)
{
    switch (hva) {
    case 0:
        throw TimelisteFeil(QStringLiteral("Feil nr 642. Får ikke tilgang til timelisten på serveren."));
    case 1:
        throw std::runtime_error("disk full");
    case 3: {
        const Feilfangst fangst;
        AlvorligFeil(QStringLiteral("[E3] Finner ikke filen ARBTID9.HDR"));
    }
    default:
        throw 42;
    }
}

} // namespace

class TestSistevakt : public QObject {
    Q_OBJECT

    TempKatalog m_katalog;

private slots:
    void init() { LoggKatalog = m_katalog.sti(); }

    // An error ends only the operation it broke: the system's text is shown and logged.
    void operasjonenEndesMedMelding_data()
    {
        QTest::addColumn<int>("hva");
        QTest::addColumn<QString>("melding");
        QTest::newRow("timesheet error") << 0 << "Feil nr 642. Får ikke tilgang til timelisten på serveren.";
        QTest::newRow("standard exception") << 1 << "Uventet feil: disk full. Operasjonen ble avbrutt.";
        QTest::newRow("anything else") << 2 << "Uventet feil. Operasjonen ble avbrutt.";
        QTest::newRow("fatal error under a catch") << 3 << "[E3] Finner ikke filen ARBTID9.HDR";
    }

    void operasjonenEndesMedMelding()
    {
        QFETCH(int, hva);
        QFETCH(QString, melding);
        TestMiljoe miljoe;
        bool etter = false;
        QVERIFY(!UtfoerOperasjon([&] {
            Kast(hva);
            etter = true;
        }));
        QVERIFY(!etter);
        QCOMPARE(miljoe.grensesnitt.meldinger, QStringList{melding});
        QVERIFY(UtfoerOperasjon([] {}));
        QCOMPARE(miljoe.grensesnitt.meldinger.size(), 1);
    }

    // Under a Feilfangst a fatal error ends only the work that met it, without a word and without
    // marking the program as ending; once the last one is gone it ends the program again.
    void feilfangstGjoerAlvorligFeilTilUnntak()
    {
        TestMiljoe miljoe;
        ProgramAvsluttes = false;
        {
            const Feilfangst ytre;
            {
                const Feilfangst indre;
            }
            try {
                AlvorligFeil(QStringLiteral("[8D] Finner ikke filen FASTDATA.DTA !"));
            } catch (const Feilfangst::Feil& feil) {
                QCOMPARE(feil.tekst(), QStringLiteral("[8D] Finner ikke filen FASTDATA.DTA !"));
            }
        }
        QVERIFY(!ProgramAvsluttes);
        QVERIFY(miljoe.grensesnitt.alvorligeFeil.isEmpty());
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, AlvorligFeil(QStringLiteral("[E3] Finner ikke filen ARBTID9.HDR")));
        QCOMPARE(miljoe.grensesnitt.alvorligeFeil, QStringList{QStringLiteral("[E3] Finner ikke filen ARBTID9.HDR")});
        QVERIFY(ProgramAvsluttes);
        ProgramAvsluttes = false;
    }

    // A log folder that went away with the data does not turn the report into the program's end.
    void loggUtenforRekkeviddeEnderIkkeProgrammet()
    {
        TestMiljoe miljoe;
        LoggKatalog = m_katalog.fil(QStringLiteral("borte"));
        QVERIFY(!UtfoerOperasjon([] { Kast(0); }));
        QCOMPARE(miljoe.grensesnitt.meldinger.size(), 1);
        QVERIFY(miljoe.grensesnitt.alvorligeFeil.isEmpty());
    }

    // The last guard: an error in a timer handler never reaches the event loop; the program goes
    // on to its next event.
    void sisteVaktHolderProgrammetILive()
    {
        TestMiljoe miljoe;
        bool neste = false;
        QTimer::singleShot(0, [] { Kast(0); });
        QTimer::singleShot(5, [&] { neste = true; });
        QTRY_VERIFY(neste);
        QCOMPARE(miljoe.grensesnitt.meldinger,
                 QStringList{QStringLiteral("Feil nr 642. Får ikke tilgang til timelisten på serveren.")});
        QVERIFY(Logg(m_katalog.sti()).contains("Feil nr 642."));
    }
};

int main(int argc, char** argv)
{
    Sistevakt<QCoreApplication> app(argc, argv);
    TestSistevakt test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Sistevakt.moc"
