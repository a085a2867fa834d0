#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTreeView>

#include "admin/Loggmodell.h"
#include "admin/TLogg.h"
#include "core/data/Loggleser.h"

// A site logs all year into one file. The log viewer must show a year of 100,000 entries within a
// second of being opened, and re-sort them by a column within 200 ms.

namespace {

constexpr int Oppfoeringer = 100000;

QString& Loggfil()
{
    static QString sti;
    return sti;
}

QByteArray Post(const QByteArray& tekst)
{
    QByteArray p(256, '\0');
    p[0] = static_cast<char>(tekst.size());
    p.replace(1, tekst.size(), tekst);
    return p;
}

void LagLogg(const QString& sti)
{
    QFile f(sti);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    for (int i = 0; i < Oppfoeringer; ++i) {
        const int dag = 1 + i % 28;
        const int mnd = 1 + (i / 28) % 12;
        const QByteArray tid = QByteArray::number(dag).rightJustified(2, '0') + '/' +
                               QByteArray::number(mnd).rightJustified(2, '0') + ' ' +
                               QByteArray::number(7 + i % 12).rightJustified(2, '0') + '.' +
                               QByteArray::number(i % 60).rightJustified(2, '0');
        f.write(
            Post(tid + "  PC: KONTOR-" + QByteArray::number(i % 40) + "  NAVN: Ansatt " + QByteArray::number(i % 997)));
        f.write(Post("          -  Timeliste endret: " + QByteArray::number(i * 7919 % 100000)));
    }
}

// Opening: the file read, parsed and shown by date, descending.
void BM_AapneLogg(benchmark::State& state)
{
    TLogg vindu;
    for (auto _ : state) {
        vindu.Init(Loggfil());
        benchmark::DoNotOptimize(vindu.modell()->rowCount());
    }
    state.counters["oppfoeringer"] = vindu.modell()->rowCount();
}
BENCHMARK(BM_AapneLogg)->Unit(benchmark::kMillisecond)->Iterations(5);

// A header click on the name column, then on the text column.
void BM_SorterKolonne(benchmark::State& state)
{
    TLogg vindu;
    vindu.Init(Loggfil());
    int kolonne = 2;
    for (auto _ : state) {
        vindu.ListView1ColumnClick(kolonne);
        kolonne = kolonne == 2 ? 3 : 2;
    }
}
BENCHMARK(BM_SorterKolonne)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir katalog;
    Loggfil() = LoggfilNavn(katalog.path(), 2026);
    LagLogg(Loggfil());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
