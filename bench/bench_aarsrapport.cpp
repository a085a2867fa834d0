#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <map>
#include <sched.h>
#include <sys/resource.h>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/DatoKlokke.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Fremdrift.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Rapportstart.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "reports/frame/Dokumentaapner.h"
#include "reports/frame/Rapportgrensesnitt.h"
#include "reports/yearreport/TYearreportForm1.h"
#include "tools/Datagenerator.h"

// The annual report over a site of 5,000 employees with a year of stampings, every field, written
// as a workbook, measured as the user waits for it: a process of its own is started, goes through
// the program's start-up (application, data directory, register), runs the report and ends when the
// workbook is closed. The process is held to one core. Goals for a Release build: at most 3 s for
// 5,000 employees, and a peak memory that grows by at most 20 MB from a run over 500 employees
// (each size in a process of its own).
//
//     bench_aarsrapport            (QT_QPA_PLATFORM offscreen; median of 5 runs per size)

namespace {

constexpr const char* Barnevalg = "--kjoer-aarsrapport";
const QDateTime Naa(QDate(2026, 12, 20), QTime(10, 0));

long long MonotonNs()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

class StilleAapner final : public Dokumentaapner {
public:
    bool harProgramForArbeidsbok() override { return true; }
    bool aapne(const QString&) override { return true; }
};

// KORVANTA_BEHOLD_DATA set: the directories are kept (and named on standard error) for a profiler
// to run the report process on, as "bench_aarsrapport --kjoer-aarsrapport <dir>".
QTemporaryDir& Rot()
{
    static QTemporaryDir rot;
    if (qEnvironmentVariableIsSet("KORVANTA_BEHOLD_DATA") && rot.autoRemove()) {
        rot.setAutoRemove(false);
        std::fprintf(stderr, "data: %s\n", qPrintable(rot.path()));
    }
    return rot;
}

// One demo data directory per size, made on first use.
QString DemoKatalog(int ansatte)
{
    static std::map<int, QString> kataloger;
    QString& katalog = kataloger[ansatte];
    if (katalog.isEmpty()) {
        FastKlokke klokke(Naa);
        Klokke::settAktiv(&klokke);
        Generatorvalg valg;
        valg.katalog = QDir(Rot().path()).filePath(QStringLiteral("k%1").arg(ansatte));
        valg.antallAnsatte = ansatte;
        valg.antallMaaneder = 12;
        const Genereringsresultat res = GenererDatakatalog(valg);
        Klokke::settAktiv(nullptr);
        FrigiAlleAnsatte();
        AlleFravaerskoder.Done();
        if (!res.ok)
            qFatal("kvgenerer: %s", qPrintable(res.feil));
        katalog = valg.katalog;
    }
    return katalog;
}

struct Kjoering {
    double sekunder = 0;
    double toppMb = 0;
    bool ok = false;
};

// Starts the report process on the directory and waits for it to end.
Kjoering KjoerProsess(int ansatte)
{
    const QString katalog = DemoKatalog(ansatte);
    QProcessEnvironment miljoe = QProcessEnvironment::systemEnvironment();
    if (!miljoe.contains(QStringLiteral("QT_QPA_PLATFORM")))
        miljoe.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess prosess;
    prosess.setProcessEnvironment(miljoe);
    const long long start = MonotonNs();
    prosess.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(Barnevalg), katalog});
    Kjoering k;
    if (!prosess.waitForFinished(120000) || prosess.exitStatus() != QProcess::NormalExit || prosess.exitCode() != 0)
        return k;
    k.sekunder = static_cast<double>(MonotonNs() - start) / 1e9;
    k.toppMb = prosess.readAllStandardOutput().trimmed().toDouble() / 1024.0;
    k.ok = true;
    return k;
}

void BM_Aarsrapport(benchmark::State& state)
{
    const int ansatte = static_cast<int>(state.range(0));
    static std::map<int, double> topp;
    for (auto _ : state) {
        const Kjoering k = KjoerProsess(ansatte);
        if (!k.ok) {
            state.SkipWithError("the report process failed");
            return;
        }
        state.SetIterationTime(k.sekunder);
        topp[ansatte] = k.toppMb;
    }
    state.counters["toppminne_mb"] = topp[ansatte];
    if (ansatte != 500) {
        if (!topp.count(500))
            topp[500] = KjoerProsess(500).toppMb;
        state.counters["vekst_fra_500_mb"] = topp[ansatte] - topp[500];
    }
}
BENCHMARK(BM_Aarsrapport)
    ->Arg(500)
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The report process: the program's start-up and one run, all fields; prints its peak memory (kB).
int KjoerAarsrapport(int argc, char** argv)
{
    // One core, as a stamping PC or a small server gives it.
    cpu_set_t kjerner;
    CPU_ZERO(&kjerner);
    CPU_SET(::sched_getcpu(), &kjerner);
    ::sched_setaffinity(0, sizeof(kjerner), &kjerner);

    QApplication app(argc, argv);
    Rapportgrensesnitt meldinger;
    Brukergrensesnitt::settAktivt(&meldinger);
    Rapportfremdrift fremdrift;
    Fremdrift::settAktiv(&fremdrift);
    InstallerArbeidstidstjenester();
    FastKlokke klokke(Naa);
    Klokke::settAktiv(&klokke);
    StilleAapner aapner;
    Dokumentaapner::settAktiv(&aapner);

    const QString katalog = QString::fromLocal8Bit(argv[2]);
    const QString hjem = QDir(katalog).filePath(QStringLiteral("../hjem"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, hjem + QStringLiteral("/cfg"));
    qputenv("XDG_DATA_HOME", (hjem + QStringLiteral("/data")).toLocal8Bit());
    qputenv(RapportStartnokkelMiljoe, StandardRapportStartnokkel);
    Programkatalog = QDir(katalog).filePath(QStringLiteral(".."));
    Datakatalog = katalog;
    DataPrefiks = katalog + QLatin1Char('/');
    LoggKatalog = katalog;
    {
        TYearreportForm1 vindu;
        if (!vindu.FormCreate())
            return 1;
        vindu.show();
        vindu.Start();
    }
    rusage bruk{};
    ::getrusage(RUSAGE_SELF, &bruk);
    std::printf("%ld\n", bruk.ru_maxrss);
    Dokumentaapner::settAktiv(nullptr);
    Klokke::settAktiv(nullptr);
    Fremdrift::settAktiv(nullptr);
    Brukergrensesnitt::settAktivt(nullptr);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], Barnevalg) == 0)
        return KjoerAarsrapport(argc, argv);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
