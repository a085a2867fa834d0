#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <cstdio>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "admin/registers/TAlternativer.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Rapportstart.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "reports/frame/Dokumentaapner.h"
#include "reports/monthreport/TMonthreportForm1.h"
#include "tools/Datagenerator.h"

extern char** environ;

// A settings file of 96 MB (a valid start, then one line of many megabytes) met by the programs
// that read it: the monthly report's start-up (start token, settings, data) and the administration
// program's start-up followed by OK in the options window with its settings page changed. Each runs
// in a process of its own; measured is that process's peak memory, against the same process with a
// settings file of a few lines. Goal: the large file costs no more than a few MB over the small one.
//
//     bench_innstillingsfil        (toppminne_mb; vekst_mb: the growth over the small file)

namespace {

constexpr const char* Rapportvalg = "--rapportoppstart";
constexpr const char* Alternativvalg = "--alternativer";
constexpr qint64 StorFil = 96LL * 1024 * 1024;

QTemporaryDir& Rot()
{
    static QTemporaryDir rot;
    return rot;
}

// A generated site of 200 employees and a month, made on first use.
QString Datakatalog()
{
    static QString katalog;
    if (katalog.isEmpty()) {
        Generatorvalg valg;
        valg.katalog = QDir(Rot().path()).filePath(QStringLiteral("data"));
        valg.antallAnsatte = 200;
        valg.antallMaaneder = 1;
        const Genereringsresultat res = GenererDatakatalog(valg);
        if (!res.ok)
            qFatal("kvgenerer: %s", qPrintable(res.feil));
        katalog = valg.katalog;
    }
    return katalog;
}

// The settings file naming the site: its few lines alone, or followed by one line that makes the
// file 96 MB (written in full, as a site's file is).
QString Innstillingsfil(bool stor)
{
    const QString navn = QDir(Rot().path()).filePath(stor ? QStringLiteral("STOR.INI") : QStringLiteral("LITEN.INI"));
    if (QFile::exists(navn))
        return navn;
    QFile fil(navn);
    if (!fil.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(navn));
    fil.write("[INNSTILLINGER]\r\nDATAKATALOG=" + QFile::encodeName(Datakatalog()) +
              "\r\nRapportStartnokkel=\r\nFilOppdatering_Sek=60\r\n");
    if (stor) {
        const QByteArray blokk(1024 * 1024, 'x');
        fil.write("Lang=");
        while (fil.size() + blokk.size() < StorFil)
            fil.write(blokk);
        fil.write(QByteArray(StorFil - fil.size() - 2, 'x'));
        fil.write("\r\n");
    }
    return navn;
}

// Runs this program with the arguments and waits; its peak memory in MB, or a negative number
// when it could not be run.
double ToppminneForProsess(const QStringList& argumenter)
{
    QList<QByteArray> lagret{QFile::encodeName(QCoreApplication::applicationFilePath())};
    for (const QString& a : argumenter)
        lagret << QFile::encodeName(a);
    std::vector<char*> argv;
    for (QByteArray& a : lagret)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    rusage bruk{};
    if (::wait4(pid, &status, 0, &bruk) != pid || !WIFEXITED(status))
        return -1;
    return bruk.ru_maxrss / 1024.0;
}

void MaalToppminne(benchmark::State& state, const char* valg)
{
    const bool stor = state.range(0) != 0;
    double topp = 0;
    for (auto _ : state) {
        topp = ToppminneForProsess({QString::fromLatin1(valg), Innstillingsfil(stor), Datakatalog()});
        if (topp < 0) {
            state.SkipWithError("the process did not end");
            return;
        }
    }
    state.counters["toppminne_mb"] = topp;
    state.counters["fil_mb"] = static_cast<double>(QFileInfo(Innstillingsfil(stor)).size()) / 1048576.0;
    if (stor)
        state.counters["vekst_mb"] =
            topp - ToppminneForProsess({QString::fromLatin1(valg), Innstillingsfil(false), Datakatalog()});
}

void BM_RapportoppstartMedInnstillingsfil(benchmark::State& state)
{
    MaalToppminne(state, Rapportvalg);
}
BENCHMARK(BM_RapportoppstartMedInnstillingsfil)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_AlternativerOkMedInnstillingsfil(benchmark::State& state)
{
    MaalToppminne(state, Alternativvalg);
}
BENCHMARK(BM_AlternativerOkMedInnstillingsfil)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// Messages go nowhere, and a fatal one ends the process as it would end the program.
class Stille final : public Brukergrensesnitt {
public:
    void melding(const QString&) override {}
    bool spoersmaal(const QString&) override { return false; }
    void alvorligFeil(const QString&) override {}
};

class StilleAapner final : public Dokumentaapner {
public:
    bool harProgramForArbeidsbok() override { return true; }
    bool aapne(const QString&) override { return true; }
};

// The child: the program's start-up on the settings file named, as its main runs it.
int KjoerBarn(int argc, char** argv)
{
    QApplication app(argc, argv);
    Stille stille;
    Brukergrensesnitt::settAktivt(&stille);
    StilleAapner aapner;
    Dokumentaapner::settAktiv(&aapner);
    InstallerArbeidstidstjenester();
    const QString ini = QString::fromLocal8Bit(argv[2]);
    const QString katalog = QString::fromLocal8Bit(argv[3]);
    const QString hjem = QDir(katalog).filePath(QStringLiteral("../hjem"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, hjem + QStringLiteral("/cfg"));
    qputenv("XDG_DATA_HOME", (hjem + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (hjem + QStringLiteral("/cfg")).toLocal8Bit());
    SettKommandolinje({QStringLiteral("CFG=") + ini});
    if (qstrcmp(argv[1], Rapportvalg) == 0) {
        qputenv(RapportStartnokkelMiljoe, StandardRapportStartnokkel);
        TMonthreportForm1 vindu;
        vindu.settInnstillingslaster([] { LastOppstartsinnstillinger(QStringLiteral("MONTHREPORT")); });
        return vindu.FormCreate() ? 0 : 1;
    }
    // A file too large to read names no data directory: the administrator gives it on the command
    // line, as he must to start at all.
    SettKommandolinje({QStringLiteral("CFG=") + ini, QStringLiteral("DATAKATALOG=") + katalog});
    LastOppstartsinnstillinger(QStringLiteral("KVADMIN"));
    TAlternativer vindu;
    vindu.Init();
    vindu.FilOppdatering()->setValue(vindu.FilOppdatering()->value() + 60);
    vindu.OKClick();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && (qstrcmp(argv[1], Rapportvalg) == 0 || qstrcmp(argv[1], Alternativvalg) == 0))
        return KjoerBarn(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
