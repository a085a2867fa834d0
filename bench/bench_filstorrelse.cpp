#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/engine/Gruppefiler.h"
#include "core/engine/Gruppeposter.h"
#include "core/engine/List.h"

// What a file costs to read grows with what the layout lets it hold, never faster: a week plan
// costs in proportion to its intervals, a zero-filled plan of any size no more than a full one,
// and a start-up in proportion to its settings file. The complexity fits below should say O(N).

namespace {

QTemporaryDir& Katalog()
{
    static QTemporaryDir katalog;
    return katalog;
}

// Messages about damaged files go nowhere: the benchmark measures the reading.
class Stille final : public Brukergrensesnitt {
public:
    void melding(const QString&) override {}
    bool spoersmaal(const QString&) override { return false; }
    void alvorligFeil(const QString&) override {}
};

void skrivFil(const QString& navn, const QByteArray& innhold)
{
    QFile f(navn);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(innhold);
}

// N intervals on each weekday, in the order a save writes them.
void BM_UkeplanMedIntervaller(benchmark::State& state)
{
    const int antall = int(state.range(0));
    QByteArray innhold;
    for (int d = 0; d < 7; ++d) {
        for (int i = 0; i < antall; ++i) {
            UkeplanPost::Buffer b;
            const double start = 24.0 * i / antall;
            PakkUkeplanPost({start, start + 12.0 / antall, 1, std::uint16_t(d)}, b);
            innhold.append(reinterpret_cast<const char*>(b.data()), b.size());
        }
    }
    skrivFil(GruppeFilNavn(1, 0), innhold);
    for (auto _ : state) {
        auto g = InitGruppe(1, 0);
        LesUkeplan(*g);
        benchmark::DoNotOptimize(g->Ukeplan[6].Ordinaer.size());
    }
    state.SetComplexityN(antall);
}
BENCHMARK(BM_UkeplanMedIntervaller)->RangeMultiplier(2)->Range(16, 255)->Complexity(benchmark::oN);

// The damaged files that took 2.3 / 7.0 / 27.7 s: zero-filled, every interval on Sunday.
void BM_NullfyltUkeplan(benchmark::State& state)
{
    skrivFil(GruppeFilNavn(2, 0), QByteArray(state.range(0) * 1024, '\0'));
    for (auto _ : state) {
        auto g = InitGruppe(2, 0);
        LesUkeplan(*g);
        benchmark::DoNotOptimize(g->Ukeplan[0].Ordinaer.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_NullfyltUkeplan)->Arg(128)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond)->Complexity();

// A start-up's every lookup against a settings file of N KB of blank lines (up to the 1 MB a
// settings file may have), the data directory named at its end.
void BM_OppstartMedInnstillingsfil(benchmark::State& state)
{
    const qint64 storrelse = state.range(0) * 1024;
    const QByteArray slutt = "DATAKATALOG=" + QFile::encodeName(Katalog().path()) + "\n";
    const QByteArray innhold = "[INNSTILLINGER]\n" + QByteArray(storrelse - slutt.size() - 16, '\n') + slutt;
    const QString navn = Programkatalog + QStringLiteral("/KORVANTA.INI");
    skrivFil(navn, innhold);
    // As a settings file stands at a start-up: written long before.
    QFile fil(navn);
    fil.open(QIODevice::ReadWrite);
    fil.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    fil.close();
    for (auto _ : state) {
        LastOppstartsinnstillinger(QStringLiteral("Korvanta"));
        benchmark::DoNotOptimize(Datakatalog.size());
    }
    state.SetComplexityN(storrelse);
}
BENCHMARK(BM_OppstartMedInnstillingsfil)
    ->RangeMultiplier(4)
    ->Range(16, 1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Stille stille;
    Brukergrensesnitt::settAktivt(&stille);
    Programkatalog = Katalog().path();
    Datakatalog = Katalog().path();
    DataPrefiks = Katalog().path() + QLatin1Char('/');
    SettKommandolinje({});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Brukergrensesnitt::settAktivt(nullptr);
    return 0;
}
