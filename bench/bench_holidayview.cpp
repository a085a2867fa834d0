#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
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
#include "reports/holidayview/THolidayviewForm.h"
#include "tools/Datagenerator.h"

// The holiday overview of the twelve generated months of a site (kvgenerer --employees 5000
// --months 12): at most 10 s as a workbook and 20 s as a PDF in a Release build on one core
// (taskset -c 0). The program's name holds "HOLIDAY", so the window loads its data.

namespace {

class StilleAapner final : public Dokumentaapner {
public:
    bool harProgramForArbeidsbok() override { return true; }
    bool aapne(const QString&) override { return true; }
};

const QDateTime Naa(QDate(2026, 12, 17), QTime(10, 0));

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

void Ferieoversikt(benchmark::State& state)
{
    const int antall = static_cast<int>(state.range(0));
    const bool pdf = state.range(1) != 0;
    FastKlokke klokke(Naa);
    Klokke::settAktiv(&klokke);
    QTemporaryDir& sted = Sted(antall);
    if (!sted.isValid()) {
        state.SkipWithError("generation failed");
        return;
    }
    FrigiAlleAnsatte();
    TomGruppeHurtigbuffer();
    AlleFravaerskoder.Done();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QDir(sted.path()).filePath(QStringLiteral("cfg")));
    qputenv("XDG_DATA_HOME", QDir(sted.path()).filePath(QStringLiteral("hjem")).toLocal8Bit());
    const QString katalog = QDir(sted.path()).filePath(QStringLiteral("data"));
    Programkatalog = sted.path();
    Datakatalog = katalog;
    DataPrefiks = katalog + QLatin1Char('/');
    LoggKatalog = katalog;
    SettKommandolinje({});
    StilleAapner aapner;
    Dokumentaapner::settAktiv(&aapner);

    for (auto _ : state) {
        THolidayviewForm vindu;
        if (!vindu.FormCreate()) {
            state.SkipWithError("start-up refused");
            return;
        }
        // The twelve months the generator wrote: January to December 2026.
        for (int i = 0; i < vindu.ListBox1()->count(); ++i)
            vindu.ListBox1()->item(i)->setSelected(vindu.ListBox1()->item(i)->text().endsWith(QStringLiteral(" 2026")));
        vindu.TilPDFcb()->setChecked(pdf);
        QElapsedTimer tid;
        tid.start();
        vindu.Start();
        state.counters["kjoering_s"] = tid.elapsed() / 1000.0;
        state.counters["fil_mb"] = QFileInfo(vindu.sisteUtdatafil()).size() / 1048576.0;
        if (vindu.sisteUtdatafil().isEmpty())
            state.SkipWithError("no output");
    }
    Dokumentaapner::settAktiv(nullptr);
    NullstillKommandolinje();
    Klokke::settAktiv(nullptr);
    FrigiAlleAnsatte();
}
BENCHMARK(Ferieoversikt)
    ->ArgNames({"ansatte", "pdf"})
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
