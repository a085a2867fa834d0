#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <ctime>
#include <map>
#include <memory>

#include "tools/Datagenerator.h"

// The time clock starts at every boot of a stamping PC and after every crash. Measured here is the
// whole program: from starting the kvclock process to its identification window shown, on demo
// data directories of 1,000, 2,500 and 5,000 employees (the growth must be linear). The program
// reports the moment its identification window is shown and ends there (KORVANTA_OPPSTARTSMAALING).
//
//     bench_klokkeprosess            (median of 15 starts per size; QT_QPA_PLATFORM offscreen)

namespace {

long long MonotonNs()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

QTemporaryDir& Rot()
{
    static QTemporaryDir rot;
    return rot;
}

// One demo data directory per size, made on first use.
QString Datakatalog(int ansatte)
{
    static std::map<int, QString> kataloger;
    auto& katalog = kataloger[ansatte];
    if (katalog.isEmpty()) {
        Generatorvalg valg;
        valg.katalog = QDir(Rot().path()).filePath(QStringLiteral("k%1").arg(ansatte));
        QDir().mkpath(valg.katalog);
        valg.antallAnsatte = ansatte;
        valg.antallMaaneder = 1;
        const Genereringsresultat res = GenererDatakatalog(valg);
        if (!res.ok)
            qFatal("kvgenerer: %s", qPrintable(res.feil));
        katalog = valg.katalog;
    }
    return katalog;
}

void BM_KlokkeTilIdentifikasjon(benchmark::State& state)
{
    const int ansatte = static_cast<int>(state.range(0));
    const QString katalog = Datakatalog(ansatte);
    QProcessEnvironment miljoe = QProcessEnvironment::systemEnvironment();
    miljoe.insert(QStringLiteral("KORVANTA_OPPSTARTSMAALING"), QStringLiteral("1"));
    if (!miljoe.contains(QStringLiteral("QT_QPA_PLATFORM")))
        miljoe.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    miljoe.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(Rot().path()).filePath(QStringLiteral("xdg")));
    for (auto _ : state) {
        QProcess klokke;
        klokke.setProcessEnvironment(miljoe);
        klokke.setWorkingDirectory(katalog);
        const long long start = MonotonNs();
        klokke.start(QStringLiteral(KVCLOCK_PROGRAM), {QStringLiteral("DATAKATALOG=") + katalog});
        if (!klokke.waitForFinished(60000) || klokke.exitCode() != 0) {
            state.SkipWithError("kvclock did not show its identification window");
            break;
        }
        const long long vist = klokke.readAllStandardOutput().trimmed().toLongLong();
        state.SetIterationTime(static_cast<double>(vist - start) / 1e9);
    }
    state.counters["ansatte"] = ansatte;
}
BENCHMARK(BM_KlokkeTilIdentifikasjon)
    ->Arg(1000)
    ->Arg(2500)
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
