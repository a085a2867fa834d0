#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <sys/resource.h>

#include "core/data/DatoKlokke.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Rapportstart.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "reports/frame/Dokumentaapner.h"
#include "reports/yearreport/TYearreportForm1.h"
#include "tools/Datagenerator.h"

// The annual report over a site of 5,000 employees with a year of stampings, every field, written
// as a workbook: the goal for a Release build is at most 3 s, and a peak memory that grows by at
// most 20 MB from a site of 500. Run the 500 case first (the default order) so that the peak of
// the larger run is measured on top of it.

namespace {

class StilleAapner final : public Dokumentaapner {
public:
    bool harProgramForArbeidsbok() override { return true; }
    bool aapne(const QString&) override { return true; }
};

long ToppMinneKb()
{
    rusage bruk{};
    getrusage(RUSAGE_SELF, &bruk);
    return bruk.ru_maxrss;
}

void Aarsrapport(benchmark::State& state)
{
    const int antall = static_cast<int>(state.range(0));
    FastKlokke klokke(QDateTime(QDate(2026, 12, 20), QTime(10, 0)));
    Klokke::settAktiv(&klokke);
    QTemporaryDir tmp;
    Generatorvalg valg;
    valg.katalog = QDir(tmp.path()).filePath(QStringLiteral("data"));
    valg.antallAnsatte = antall;
    valg.antallMaaneder = 12;
    if (!GenererDatakatalog(valg).ok) {
        state.SkipWithError("generation failed");
        return;
    }
    FrigiAlleAnsatte();
    AlleFravaerskoder.Done();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QDir(tmp.path()).filePath(QStringLiteral("cfg")));
    qputenv("XDG_DATA_HOME", QDir(tmp.path()).filePath(QStringLiteral("hjem")).toLocal8Bit());
    Programkatalog = tmp.path();
    Datakatalog = valg.katalog;
    DataPrefiks = valg.katalog + QLatin1Char('/');
    LoggKatalog = valg.katalog;
    StilleAapner aapner;
    Dokumentaapner::settAktiv(&aapner);

    const long foer = ToppMinneKb();
    for (auto _ : state) {
        qputenv(RapportStartnokkelMiljoe, StandardRapportStartnokkel);
        TYearreportForm1 vindu;
        if (!vindu.FormCreate()) {
            state.SkipWithError("start-up refused");
            return;
        }
        QElapsedTimer tid;
        tid.start();
        vindu.Start();
        state.counters["kjoering_s"] = tid.elapsed() / 1000.0;
        state.counters["rader"] = AntallAnsatte;
    }
    state.counters["toppminne_mb"] = ToppMinneKb() / 1024.0;
    state.counters["vekst_mb"] = (ToppMinneKb() - foer) / 1024.0;
    Dokumentaapner::settAktiv(nullptr);
    Klokke::settAktiv(nullptr);
    FrigiAlleAnsatte();
}
BENCHMARK(Aarsrapport)->Arg(500)->Arg(5000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallerArbeidstidstjenester();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
