#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>

#include "bench/Rapportbenk.h"
#include "core/data/Klokke.h"
#include "core/data/Rapportstart.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "reports/frame/TFeltListeDlg.h"
#include "reports/sheetexport/TInnUtRapForm1.h"

// The timesheet export of a whole year, ten fields, one row per employee and day: at most 3 s as
// CSV and 15 s as a workbook for 5,000 employees in a Release build on one core (taskset -c 0).
// Memory stays flat: the peak of a run over 5,000 employees stays within 30 MB of the peak of a
// run over 500. Each run's peak is measured from a reset of the process's peak (clear_refs), so
// the data generation before it does not count.

namespace {

const QStringList TiFelt = {QStringLiteral("Lønnsnr"),  QStringLiteral("Fornavn"),       QStringLiteral("Etternavn"),
                            QStringLiteral("Dato"),     QStringLiteral("Fraværskode"),   QStringLiteral("INN1"),
                            QStringLiteral("UT1"),      QStringLiteral("Timer på jobb"), QStringLiteral("Fleksitid"),
                            QStringLiteral("Overtid I")};

void Timelisteeksport(benchmark::State& state)
{
    const int antall = static_cast<int>(state.range(0));
    const bool arbeidsbok = state.range(1) != 0;
    FastKlokke klokke(QDateTime(QDate(2026, 12, 31), QTime(10, 0)));
    Klokke::settAktiv(&klokke);
    const QTemporaryDir* sted = GenerertAar(antall);
    if (!sted) {
        state.SkipWithError("generation failed");
        return;
    }
    BrukGenerertAar(*sted);
    SettKommandolinje(arbeidsbok ? QStringList{} : QStringList{QStringLiteral("NOEXCEL")});
    StilleAapner aapner;
    Dokumentaapner::settAktiv(&aapner);

    for (auto _ : state) {
        qputenv(RapportStartnokkelMiljoe, StandardRapportStartnokkel);
        TInnUtRapForm1 vindu;
        if (!vindu.FormCreate()) {
            state.SkipWithError("start-up refused");
            return;
        }
        TFeltListeDlg::settNesteSvar([](TFeltListeDlg& d) {
            for (int i = 0; i < d.ListView1()->count(); ++i)
                d.ListView1()->item(i)->setCheckState(TiFelt.contains(d.ListView1()->item(i)->text()) ? Qt::Checked
                                                                                                      : Qt::Unchecked);
            d.OKBtn()->click();
        });
        vindu.VelgFeltBtn()->click();
        vindu.DateTimePicker1()->setDate(QDate(2026, 1, 1));
        vindu.DateTimePicker2()->setDate(QDate(2026, 12, 31));
        NullstillToppminne();
        QElapsedTimer tid;
        tid.start();
        vindu.Start();
        state.counters["kjoering_s"] = tid.elapsed() / 1000.0;
        state.counters["toppminne_mb"] = ToppminneMb();
        state.counters["fil_mb"] = QFileInfo(vindu.sisteUtdatafil()).size() / 1048576.0;
    }
    Dokumentaapner::settAktiv(nullptr);
    NullstillKommandolinje();
    Klokke::settAktiv(nullptr);
    FrigiAlleAnsatte();
}
BENCHMARK(Timelisteeksport)
    ->ArgNames({"ansatte", "arbeidsbok"})
    ->Args({500, 0})
    ->Args({500, 1})
    ->Args({5000, 0})
    ->Args({5000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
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
