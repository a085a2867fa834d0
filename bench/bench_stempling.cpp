// Stampings on a demo site of 5,000 employees whose data directory holds a lock file for every
// employee (every stamping leaves one behind): the clock's own operations, stamp-in and stamp-out
// with their info window, status record and change-control notice, for employees with and without
// a rota. Each stamping is timed on its own; the goal is a median of at most 0.5 ms for any of
// them. Then eight programs stamp at once, each its own employees, for the throughput.
//
//     bench_stempling            (builds the site in a temporary folder and runs both)
//
// Each employee gets the day's first stamp-in (which brings his timesheet up from his last
// stamping day), a stamp-out, a stamp-in and a stamp-out.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/Demodata.h"
#include "clock/Klokkestempling.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Klokke.h"
#include "core/engine/Stempling.h"
#include "core/engine/Stemplingsvinduer.h"

namespace {

constexpr int AnsatteIKatalogen = 5000;
constexpr int AntallProsesser = 8;
constexpr int AnsattePerSlag = 400;

FastKlokke g_klokke;

// The employee answers as a person at the clock would: a working day he has no stampings for was
// a day of the first absence code of the register.
class Svarvinduer final : public Stemplingsvinduer {
public:
    int velgFravaerskode(const Ansatt&, int, int, int) override
    {
        const auto& koder = AlleFravaerskoder.Liste();
        return koder.empty() ? -1 : static_cast<unsigned char>(koder.front().Internkode);
    }
};
Svarvinduer g_vinduer;

// The clock times of the four stampings of a day.
const QTime Tider[4] = {QTime(7, 30), QTime(11, 30), QTime(12, 0), QTime(16, 0)};

// True when the stamping was written; a refused stamping shows nothing here.
bool StempleSteg(Ansatt& a, int steg)
{
    if (steg % 2 == 0)
        return StempleInn(a, 0, true, QString(), 0.0);
    StemplingUtfoert = false;
    StempleUt(a, true, QString());
    return StemplingUtfoert;
}

void Still(const QDate& dag, int steg)
{
    g_klokke.sett(QDateTime(dag, Tider[steg]));
    HentDagensDato();
    HentKlokken();
}

std::vector<Ansatt*>& Utvalg(bool rota)
{
    static std::vector<Ansatt*> utvalg[2];
    auto& liste = utvalg[rota ? 1 : 0];
    if (liste.empty())
        for (const auto& a : AnsattListe)
            if (!a->Hovedarbeidstider.empty() && (a->Hovedarbeidstider.front().TurnusStart != 0) == rota &&
                a->Sykemeldinger.empty() && int(liste.size()) < AnsattePerSlag)
                liste.push_back(a.get());
    return liste;
}

QDate& Dag1()
{
    static QDate dag;
    return dag;
}

// One stamping of the next employee of the kind per repetition, timed alone. An employee whose
// stamp-in was refused (a day off he is booked away on) takes no further part: a stamp-out would
// only be refused with a window.
void BM_Stempling(benchmark::State& state)
{
    const int steg = static_cast<int>(state.range(0));
    const int rota = static_cast<int>(state.range(1));
    static int neste[4][2] = {};
    static std::vector<bool> ute[2];
    auto& utvalg = Utvalg(rota != 0);
    ute[rota].resize(utvalg.size());
    int& i = neste[steg][rota];
    while (i < int(utvalg.size()) && ute[rota][std::size_t(i)])
        ++i;
    if (i >= int(utvalg.size())) {
        state.SkipWithError("no employee left");
        for (auto _ : state) {
        }
        return;
    }
    Ansatt& a = *utvalg[std::size_t(i)];
    for (auto _ : state) {
        Still(Dag1(), steg);
        QElapsedTimer tid;
        tid.start();
        const bool skrevet = StempleSteg(a, steg);
        state.SetIterationTime(static_cast<double>(tid.nsecsElapsed()) / 1e9);
        if (!skrevet)
            ute[rota][std::size_t(i)] = true;
    }
    ++i;
    state.counters["avvist"] = ute[rota][std::size_t(i - 1)] ? 1 : 0;
}

double P90(const std::vector<double>& v)
{
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    return s.empty() ? 0.0 : s[std::min(s.size() - 1, s.size() * 9 / 10)];
}

void Registrer()
{
    static const char* const navn[4] = {"forste_inn", "ut_lunsj", "inn", "ut"};
    for (int steg = 0; steg < 4; ++steg)
        for (int rota = 0; rota < 2; ++rota)
            benchmark::RegisterBenchmark(
                (std::string("BM_Stempling/") + navn[steg] + (rota ? "/rota" : "/uten_rota")).c_str(), BM_Stempling)
                ->Args({steg, rota})
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->Repetitions(AnsattePerSlag)
                ->ComputeStatistics("p90", P90)
                ->ReportAggregatesOnly(true);
}

void LastProgram(const QString& katalog)
{
    Datakatalog = katalog;
    DataPrefiks = katalog + QLatin1Char('/');
    LoggKatalog = katalog;
    LesFastData();
    AlleFravaerskoder.Lesinn();
    InstallerArbeidstidstjenester();
    LesAnsatte();
}

int Barn(const QStringList& arg)
{
    const QString katalog = arg.value(2);
    const int p = arg.value(3).toInt();
    const QDate dag = QDate::fromString(arg.value(4), Qt::ISODate);
    Klokke::settAktiv(&g_klokke);
    Stemplingsvinduer::settAktive(&g_vinduer);
    Still(dag, 0);
    Arbeidsstasjon = QStringLiteral("PC%1").arg(p);
    LastProgram(katalog);
    const int per = AnsatteIKatalogen / AntallProsesser;
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    int antall = 0;
    for (int steg = 0; steg < 4; ++steg) {
        Still(dag, steg);
        for (int nr = p * per + 1; nr <= (p + 1) * per; ++nr) {
            if (Ansatt* a = FinnAnsatt(nr))
                antall += StempleSteg(*a, steg) ? 1 : 0;
        }
    }
    const qint64 slutt = QDateTime::currentMSecsSinceEpoch();
    std::printf("%lld %lld %d\n", static_cast<long long>(start), static_cast<long long>(slutt), antall);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--barn")
        return Barn(app.arguments());

    QTemporaryDir mappe;
    LagOgLastDemokatalog(mappe.path(), AnsatteIKatalogen, 1);
    LagLaasefiler(AnsatteIKatalogen);
    Klokke::settAktiv(&g_klokke);
    Stemplingsvinduer::settAktive(&g_vinduer);
    // The day after the demo data ends: each first stamp-in brings a timesheet up.
    Dag1() = QDate::currentDate().addDays(1);

    Registrer();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // Eight programs, the day after, each on its own 625 employees.
    const QDate dag2 = Dag1().addDays(1);
    std::vector<std::unique_ptr<QProcess>> barn;
    for (int p = 0; p < AntallProsesser; ++p) {
        auto prosess = std::make_unique<QProcess>();
        prosess->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--barn"), mappe.path(), QString::number(p), dag2.toString(Qt::ISODate)});
        barn.push_back(std::move(prosess));
    }
    qint64 start = 0, slutt = 0;
    int antall = 0;
    for (auto& prosess : barn) {
        prosess->waitForFinished(-1);
        const QList<QByteArray> del = prosess->readAllStandardOutput().trimmed().split(' ');
        if (del.size() != 3) {
            std::printf("a child failed\n");
            return 1;
        }
        start = start == 0 ? del[0].toLongLong() : std::min(start, del[0].toLongLong());
        slutt = std::max(slutt, del[1].toLongLong());
        antall += del[2].toInt();
    }
    std::printf("eight programs: %d stampings in %lld ms, %.0f stampings/s\n", antall,
                static_cast<long long>(slutt - start), antall / ((slutt - start) / 1e3));
    Klokke::settAktiv(nullptr);
    return 0;
}
