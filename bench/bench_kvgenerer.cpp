#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "core/data/DatoKlokke.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Systemposter.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Gruppefiler.h"
#include "tools/Datagenerator.h"

// The generator writes a site of 5,000 employees with a year of stampings, and the core loads all
// of it: the register, the absence codes, every group and every employee-month. The goal for a
// Release build is a few seconds for each of the two; a run that takes minutes is a fault.

namespace {

void Generer5000x12(benchmark::State& state)
{
    for (auto _ : state) {
        QTemporaryDir tmp;
        Generatorvalg valg;
        valg.katalog = QDir(tmp.path()).filePath(QStringLiteral("data"));
        valg.antallAnsatte = 5000;
        valg.antallMaaneder = 12;
        QElapsedTimer tid;
        tid.start();
        const Genereringsresultat res = GenererDatakatalog(valg);
        state.counters["generer_s"] = tid.elapsed() / 1000.0;
        if (!res.ok) {
            state.SkipWithError("generation failed");
            return;
        }

        state.PauseTiming();
        FrigiAlleAnsatte();
        AlleFravaerskoder.Done();
        state.ResumeTiming();

        tid.restart();
        LesFastData();
        SjekkDatabaseVersjon(FastData.DatabaseVersjon);
        AlleFravaerskoder.Lesinn();
        LesAnsatte();
        for (int nr : {1, 2, 3}) {
            for (int v = 0; v < AntallTurnusUker(nr); ++v) {
                auto g = InitGruppe(nr, v);
                LesHeleGruppe(*g);
            }
        }
        QDate mnd = ServerNaa().date();
        for (int i = 0; i < valg.antallMaaneder; ++i, mnd = mnd.addMonths(-1)) {
            for (const auto& a : AnsattListe) {
                if (LesTimeliste(a->AnsattNr, mnd.month(), mnd.year())) {
                    state.SkipWithError("a month is missing");
                    return;
                }
            }
        }
        state.counters["laste_s"] = tid.elapsed() / 1000.0;
        FrigiAlleAnsatte();
        AlleFravaerskoder.Done();
    }
}

} // namespace

BENCHMARK(Generer5000x12)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
