#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokke.h"
#include "core/data/Rapportstart.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "reports/absenceform/TAbsenceformForm1.h"
#include "reports/frame/Dokumentaapner.h"
#include "tools/Datagenerator.h"

// The absence form over a whole year of a site of 5,000 employees (kvgenerer --employees 5000
// --months 12), all departments: at most 2 s in a Release build on one core (taskset -c 0), as
// CSV and as a workbook.

namespace {

class StilleAapner final : public Dokumentaapner {
public:
    bool harProgramForArbeidsbok() override { return m_arbeidsbok; }
    bool aapne(const QString&) override { return true; }
    bool m_arbeidsbok = false;
};

// The generated year, made once for all the runs on it.
QTemporaryDir* Sted()
{
    static std::unique_ptr<QTemporaryDir> sted;
    if (!sted) {
        sted = std::make_unique<QTemporaryDir>();
        Generatorvalg valg;
        valg.katalog = QDir(sted->path()).filePath(QStringLiteral("data"));
        valg.antallAnsatte = 5000;
        valg.antallMaaneder = 12;
        if (!GenererDatakatalog(valg).ok)
            return nullptr;
    }
    return sted.get();
}

void Fravaersskjema(benchmark::State& state)
{
    FastKlokke klokke(QDateTime(QDate(2026, 12, 31), QTime(10, 0)));
    Klokke::settAktiv(&klokke);
    QTemporaryDir* sted = Sted();
    if (!sted) {
        state.SkipWithError("generation failed");
        return;
    }
    FrigiAlleAnsatte();
    TomGruppeHurtigbuffer();
    AlleFravaerskoder.Done();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QDir(sted->path()).filePath(QStringLiteral("cfg")));
    qputenv("XDG_DATA_HOME", QDir(sted->path()).filePath(QStringLiteral("hjem")).toLocal8Bit());
    const QString katalog = QDir(sted->path()).filePath(QStringLiteral("data"));
    Programkatalog = sted->path();
    Datakatalog = katalog;
    DataPrefiks = katalog + QLatin1Char('/');
    LoggKatalog = katalog;
    SettKommandolinje({});
    StilleAapner aapner;
    aapner.m_arbeidsbok = state.range(0) != 0;
    Dokumentaapner::settAktiv(&aapner);

    for (auto _ : state) {
        qputenv(RapportStartnokkelMiljoe, StandardRapportStartnokkel);
        TAbsenceformForm1 vindu;
        if (!vindu.FormCreate()) {
            state.SkipWithError("start-up refused");
            return;
        }
        vindu.DateTimePicker1()->setDate(QDate(2026, 1, 1));
        vindu.DateTimePicker2()->setDate(QDate(2026, 12, 31));
        // The group cache starts cold in every run, as in a freshly started program.
        TomGruppeHurtigbuffer();
        QElapsedTimer tid;
        tid.start();
        vindu.Start();
        state.counters["kjoering_s"] = tid.elapsed() / 1000.0;
        state.counters["fil_kb"] = QFileInfo(vindu.sisteUtdatafil()).size() / 1024.0;
        if (!aapner.m_arbeidsbok) {
            QFile csv(vindu.sisteUtdatafil());
            if (csv.open(QIODevice::ReadOnly))
                state.counters["rader"] = static_cast<double>(csv.readAll().count('\n') - 1);
        }
    }
    Dokumentaapner::settAktiv(nullptr);
    NullstillKommandolinje();
    Klokke::settAktiv(nullptr);
    FrigiAlleAnsatte();
}
BENCHMARK(Fravaersskjema)
    ->ArgNames({"arbeidsbok"})
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(5)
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
