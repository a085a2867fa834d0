#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokke.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "reports/frame/Dokumentaapner.h"
#include "reports/sickstat/TSickStatForm.h"
#include "tools/Datagenerator.h"

// The sick-leave statistics of the last whole quarter of a generated year, all departments: at
// most 2 s for 5,000 employees from the window's start-up (the registers loaded) to the document
// written, in a Release build on one core (taskset -c 0).

namespace {

class StilleAapner final : public Dokumentaapner {
public:
    bool harProgramForArbeidsbok() override { return false; }
    bool aapne(const QString&) override { return true; }
};

// The generated year of each site size, made once for all the runs on it.
QTemporaryDir& Sted(int antall)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> steder;
    auto& sted = steder[antall];
    if (!sted) {
        sted = std::make_unique<QTemporaryDir>();
        Generatorvalg valg;
        valg.katalog = QDir(sted->path()).filePath(QStringLiteral("data"));
        valg.antallAnsatte = antall;
        valg.antallMaaneder = 12;
        if (!GenererDatakatalog(valg).ok)
            sted.reset();
    }
    return *sted;
}

void Sykestatistikk(benchmark::State& state)
{
    const int antall = static_cast<int>(state.range(0));
    // The year generated ends in May 2026, so the first quarter of 2026 is the last whole one.
    FastKlokke klokke(QDateTime(QDate(2026, 5, 12), QTime(10, 0)));
    Klokke::settAktiv(&klokke);
    QTemporaryDir& sted = Sted(antall);
    if (!sted.isValid()) {
        state.SkipWithError("generation failed");
        return;
    }
    const QString katalog = QDir(sted.path()).filePath(QStringLiteral("data"));
    FrigiAlleAnsatte();
    TomGruppeHurtigbuffer();
    AlleFravaerskoder.Done();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QDir(sted.path()).filePath(QStringLiteral("cfg")));
    qputenv("XDG_DATA_HOME", QDir(sted.path()).filePath(QStringLiteral("hjem")).toLocal8Bit());
    Programkatalog = sted.path();
    Datakatalog = katalog;
    DataPrefiks = katalog + QLatin1Char('/');
    LoggKatalog = katalog;
    SettKommandolinje({});
    StilleAapner aapner;
    Dokumentaapner::settAktiv(&aapner);

    for (auto _ : state) {
        TomGruppeHurtigbuffer();
        QElapsedTimer tid;
        tid.start();
        TSickStatForm vindu;
        vindu.FormCreate();
        if (vindu.KvartalComboBox()->currentText() != QStringLiteral("1. kvartal, 2026")) {
            state.SkipWithError("the quarter is not offered");
            return;
        }
        vindu.StartClick();
        if (vindu.sisteDokument().isEmpty()) {
            state.SkipWithError("no document written");
            return;
        }
        state.counters["kjoering_s"] = tid.elapsed() / 1000.0;
        state.counters["med"] = vindu.TotaltAnsatteMed;
    }
    Dokumentaapner::settAktiv(nullptr);
    NullstillKommandolinje();
    Klokke::settAktiv(nullptr);
    FrigiAlleAnsatte();
}
BENCHMARK(Sykestatistikk)
    ->ArgNames({"ansatte"})
    ->Arg(500)
    ->Arg(5000)
    ->Iterations(1)
    ->Repetitions(7)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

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
