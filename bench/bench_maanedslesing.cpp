#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "bench/Demodata.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Maanedsleser.h"
#include "core/data/Timelistefil.h"

// Reports, recalculation and the data check read every employee's month records of a year. On a
// demo site of 5,000 employees with a year of stampings, the run reader (files held open, one
// positioned read per record, the records unpacked and checked) must stay within three times a
// plain positioned read of the same bytes; the single read LesTimeliste is shown beside them.

namespace {

constexpr int Ansatte = 5000;
constexpr int Maaneder = 12;

struct Maaned {
    int mnd = 0;
    int aar = 0;
};

std::vector<Maaned>& Aaret()
{
    static std::vector<Maaned> maaneder;
    return maaneder;
}

// The bytes alone: one open per file, one pread per record, nothing unpacked.
void BM_RenPosisjonertLesing(benchmark::State& state)
{
    TimelisteFilRec post;
    for (auto _ : state) {
        for (const Maaned& m : Aaret()) {
            const int fd = ::open(QFile::encodeName(HentMaanedsfilnavn(m.mnd, m.aar)).constData(), O_RDONLY);
            for (int n = 1; n <= Ansatte; ++n) {
                const ssize_t lest = ::pread(fd, post.data.data(), TimelisteFilRec::Storrelse,
                                             static_cast<off_t>(n) * TimelisteFilRec::Storrelse);
                benchmark::DoNotOptimize(lest);
            }
            ::close(fd);
        }
        benchmark::ClobberMemory();
    }
    state.counters["poster/s"] =
        benchmark::Counter(double(state.iterations()) * Ansatte * Maaneder, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenPosisjonertLesing)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Maanedsleser(benchmark::State& state)
{
    Tider tider;
    for (auto _ : state) {
        Maanedsleser leser;
        for (const Maaned& m : Aaret())
            for (int n = 1; n <= Ansatte; ++n)
                if (leser.lesTimeliste(n, m.mnd, m.aar, tider) != Maanedsleser::Utfall::Lest)
                    state.SkipWithError("a record is missing");
        benchmark::DoNotOptimize(tider);
    }
    state.counters["poster/s"] =
        benchmark::Counter(double(state.iterations()) * Ansatte * Maaneder, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Maanedsleser)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LesTimelisteEnkeltvis(benchmark::State& state)
{
    for (auto _ : state) {
        for (const Maaned& m : Aaret())
            for (int n = 1; n <= Ansatte; ++n)
                if (LesTimeliste(n, m.mnd, m.aar))
                    state.SkipWithError("a record is missing");
        benchmark::DoNotOptimize(TimelisteBuffer);
    }
    state.counters["poster/s"] =
        benchmark::Counter(double(state.iterations()) * Ansatte * Maaneder, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LesTimelisteEnkeltvis)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir katalog;
    LagOgLastDemokatalog(katalog.path(), Ansatte, Maaneder);
    QDate mnd = ServerNaa().date();
    for (int i = 0; i < Maaneder; ++i, mnd = mnd.addMonths(-1))
        Aaret().push_back({mnd.month(), mnd.year()});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
