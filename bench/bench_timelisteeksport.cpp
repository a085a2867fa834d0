#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokke.h"
#include "core/data/Rapportstart.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "reports/frame/Dokumentaapner.h"
#include "reports/frame/TFeltListeDlg.h"
#include "reports/sheetexport/TInnUtRapForm1.h"
#include "tools/Datagenerator.h"

// The timesheet export of a whole year, ten fields, one row per employee and day: at most 3 s as
// CSV and 15 s as a workbook for 5,000 employees in a Release build on one core (taskset -c 0).
// Memory stays flat: the peak of a run over 5,000 employees stays within 30 MB of the peak of a
// run over 500. Each run's peak is measured from a reset of the process's peak (clear_refs), so
// the data generation before it does not count.

namespace {

class StilleAapner final : public Dokumentaapner {
public:
    bool harProgramForArbeidsbok() override { return true; }
    bool aapne(const QString&) override { return true; }
};

const QStringList TiFelt = {QStringLiteral("Lønnsnr"),  QStringLiteral("Fornavn"),       QStringLiteral("Etternavn"),
                            QStringLiteral("Dato"),     QStringLiteral("Fraværskode"),   QStringLiteral("INN1"),
                            QStringLiteral("UT1"),      QStringLiteral("Timer på jobb"), QStringLiteral("Fleksitid"),
                            QStringLiteral("Overtid I")};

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

void NullstillToppminne()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

double ToppminneMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& linje : f.readAll().split('\n'))
        if (linje.startsWith("VmHWM:"))
            return linje.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void Timelisteeksport(benchmark::State& state)
{
    const int antall = static_cast<int>(state.range(0));
    const bool arbeidsbok = state.range(1) != 0;
    FastKlokke klokke(QDateTime(QDate(2026, 12, 31), QTime(10, 0)));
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
