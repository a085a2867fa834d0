#pragma once

// What the report benchmarks share. Each run is a whole report process, measured as the user
// waits for it: the process is started as the administration program starts a report (the start
// token in the environment, department and section as arguments), goes through the program's own
// start-up on a display, gets its choices and its Start pressed as the user would, and is timed
// from its start to the report file written and closed. The report process is this benchmark's
// own program started again with --rapportprosess; it runs the report program's real program
// block and window.
//
// The display is an X display: the one the benchmark is started on, else an Xvfb server started
// for the run; offscreen only where Xvfb cannot start. Which one was used is printed. Every run is
// made once more offscreen, so the cost of the display can be seen beside it.
//
//     taskset -c 3 build-rel/bench/bench_hoursum
//
// The data are a generated year per site size (kvgenerer --employees n --months 12), shared by all
// the runs on that size.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <poll.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Rapportstart.h"
#include "core/engine/Ansattregister.h"
#include "reports/frame/Dokumentaapner.h"
#include "reports/frame/Rapportprogram.h"
#include "tools/Datagenerator.h"
#include "widgets/Hendelsesloekke.h"

namespace rapportbenk {

// Each case is timed as whole processes: one run a repetition, three repetitions, the median kept.
inline void EnProsessPerKjoering(benchmark::internal::Benchmark* b)
{
    b->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kSecond);
}

// The reports over every employee: 500 and 5,000 of them, as a workbook and as CSV.
inline void AnsatteOgArbeidsbok(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"ansatte", "arbeidsbok"})->Args({500, 1})->Args({5000, 1})->Args({500, 0})->Args({5000, 0});
    EnProsessPerKjoering(b);
}

constexpr const char* Barnevalg = "--rapportprosess";

inline long long MonotonNs()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// The machine's load over the last minute, as uptime shows it: the machine is shared, so every
// figure carries it.
inline double Last()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().split(' ').value(0).toDouble() : 0;
}

// ---------------------------------------------------------------------------------------------
// The display

struct Skjerm {
    bool x = false;
    QString display; // ":57"
    QString beskrivelse;
};

// An Xvfb server of this benchmark's own, ended (by its process id) when the benchmark ends.
class Xvfbserver {
public:
    ~Xvfbserver()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    // The display number the server chose, or -1 when it could not start.
    int start()
    {
        int ror[2];
        if (::pipe(ror) != 0)
            return -1;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ror[0]);
            // A benchmark that dies takes its server with it.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            // The server is the user's desktop, not part of the report: it may use every core.
            cpu_set_t alle;
            CPU_ZERO(&alle);
            for (int i = 0; i < CPU_SETSIZE; ++i)
                CPU_SET(i, &alle);
            ::sched_setaffinity(0, sizeof alle, &alle);
            const int stille = ::open("/dev/null", O_WRONLY);
            if (stille >= 0) {
                ::dup2(stille, 1);
                ::dup2(stille, 2);
            }
            const std::string fd = std::to_string(ror[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "1280x1024x24",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ror[1]);
        if (m_pid < 0) {
            ::close(ror[0]);
            return -1;
        }
        // The server writes the number of its display once it accepts clients.
        std::string svar;
        pollfd p{ror[0], POLLIN, 0};
        while (svar.find('\n') == std::string::npos && ::poll(&p, 1, 10000) > 0) {
            char buf[16];
            const ssize_t n = ::read(ror[0], buf, sizeof buf);
            if (n <= 0)
                break;
            svar.append(buf, static_cast<std::size_t>(n));
        }
        ::close(ror[0]);
        if (svar.find('\n') == std::string::npos) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
            m_pid = -1;
            return -1;
        }
        return std::atoi(svar.c_str());
    }

private:
    pid_t m_pid = -1;
};

inline const Skjerm& Benkskjerm()
{
    static Xvfbserver server;
    static const Skjerm skjerm = [] {
        Skjerm s;
        const QString egen = qEnvironmentVariable("DISPLAY");
        if (!egen.isEmpty()) {
            s = {true, egen, QStringLiteral("X-skjermen ") + egen};
        } else if (const int nr = server.start(); nr >= 0) {
            const QString d = u':' + QString::number(nr);
            s = {true, d, QStringLiteral("X-skjermen ") + d + QStringLiteral(" (Xvfb startet for benken)")};
        } else {
            s = {false, {}, QStringLiteral("offscreen (Xvfb kunne ikke starte)")};
        }
        std::fprintf(stderr, "Skjerm: %s\n", qPrintable(s.beskrivelse));
        benchmark::AddCustomContext("skjerm", s.beskrivelse.toStdString());
        return s;
    }();
    return skjerm;
}

// ---------------------------------------------------------------------------------------------
// The generated sites

// The clock of the generated year: the clock of each site, and of every report process on it.
struct Sted {
    QString rot;     // the temporary folder
    QString katalog; // the data directory
    QDateTime naa;
};

// The generated year of each site size (kvgenerer --months 12, ending with the month of naa), made
// once for all the runs on it; null when the generation failed. KORVANTA_BEHOLD_DATA set keeps the
// folders (and names them) for a profiler to run a report on.
inline const Sted* GenerertAar(int antall, const QDateTime& naa)
{
    static std::map<std::pair<int, qint64>, std::unique_ptr<QTemporaryDir>> mapper;
    static std::map<std::pair<int, qint64>, Sted> steder;
    const auto noekkel = std::make_pair(antall, naa.toSecsSinceEpoch());
    if (const auto it = steder.find(noekkel); it != steder.end())
        return &it->second;
    auto mappe = std::make_unique<QTemporaryDir>();
    if (!mappe->isValid())
        return nullptr;
    if (qEnvironmentVariableIsSet("KORVANTA_BEHOLD_DATA")) {
        mappe->setAutoRemove(false);
        std::fprintf(stderr, "data (%d): %s\n", antall, qPrintable(mappe->path()));
    }
    FastKlokke klokke(naa);
    Klokke::settAktiv(&klokke);
    Generatorvalg valg;
    valg.katalog = QDir(mappe->path()).filePath(QStringLiteral("data"));
    valg.antallAnsatte = antall;
    valg.antallMaaneder = 12;
    const bool ok = GenererDatakatalog(valg).ok;
    Klokke::settAktiv(nullptr);
    FrigiAlleAnsatte();
    AlleFravaerskoder.Done();
    if (!ok)
        return nullptr;
    Sted& sted = steder[noekkel];
    sted = {mappe->path(), valg.katalog, naa};
    mapper[noekkel] = std::move(mappe);
    return &sted;
}

// ---------------------------------------------------------------------------------------------
// One run of a report process

// How a report is started: its command line as the administration program gives it, whether the
// desktop has a program for workbooks, whether the start token is handed over, and the choices
// made in its window (key=value, read by the benchmark's own process function).
struct Rapportoppdrag {
    QStringList kommandolinje;
    bool arbeidsbok = true;
    bool startnokkel = true;
    QStringList valg;
    // The name of the user's settings: runs with the same name share them, as one user's runs do.
    QString bruker = QStringLiteral("ny");
};

struct Prosessresultat {
    bool ok = false;
    QString feil;
    double sekunder = 0; // from the process started to the file written and closed
    double cpuSekunder = 0;
    double koeSekunder = 0; // waiting for its core while it could have run: the share of a loaded machine
    double toppMb = 0;      // the peak of the process's resident memory
    double filMb = 0;
};

// Starts the report process on the site and waits for it; the file it wrote is removed after.
inline Prosessresultat KjoerRapportprosess(const Sted& sted, const Rapportoppdrag& oppdrag, bool paaX)
{
    Prosessresultat r;
    const Skjerm& skjerm = Benkskjerm();
    if (paaX && !skjerm.x) {
        r.feil = QStringLiteral("no X display");
        return r;
    }
    QProcessEnvironment miljoe = QProcessEnvironment::systemEnvironment();
    miljoe.remove(QLatin1String(RapportStartnokkelMiljoe));
    if (oppdrag.startnokkel)
        miljoe.insert(QLatin1String(RapportStartnokkelMiljoe), QLatin1String(StandardRapportStartnokkel));
    if (paaX) {
        miljoe.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        miljoe.insert(QStringLiteral("DISPLAY"), skjerm.display);
    } else {
        miljoe.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    const QDir rot(sted.rot);
    miljoe.insert(QStringLiteral("XDG_CONFIG_HOME"), rot.filePath(QStringLiteral("cfg-") + oppdrag.bruker));
    miljoe.insert(QStringLiteral("XDG_DATA_HOME"), rot.filePath(QStringLiteral("hjem")));

    QStringList argumenter{QString::fromLatin1(Barnevalg), QStringLiteral("naa=") + sted.naa.toString(Qt::ISODate),
                           QStringLiteral("arbeidsbok=") + QString::number(oppdrag.arbeidsbok ? 1 : 0)};
    argumenter << oppdrag.valg << QStringLiteral("--") << oppdrag.kommandolinje
               << QStringLiteral("DATAKATALOG=") + sted.katalog;

    QProcess prosess;
    prosess.setProcessEnvironment(miljoe);
    prosess.setProcessChannelMode(QProcess::SeparateChannels);
    const long long start = MonotonNs();
    prosess.start(QCoreApplication::applicationFilePath(), argumenter);
    if (!prosess.waitForFinished(600000) || prosess.exitStatus() != QProcess::NormalExit || prosess.exitCode() != 0) {
        prosess.kill();
        prosess.waitForFinished();
        r.feil = QStringLiteral("the report process failed: ") + QString::fromLocal8Bit(prosess.readAllStandardError());
        return r;
    }
    // "ferdig <monotonic ns> <peak kB> <cpu us> <run-queue wait ns> <file>"
    const QList<QByteArray> svar = prosess.readAllStandardOutput().trimmed().split('\n').constLast().split(' ');
    if (svar.size() < 6 || svar.at(0) != "ferdig") {
        r.feil = QStringLiteral("no result from the report process");
        return r;
    }
    const QString fil = QString::fromLocal8Bit(svar.mid(5).join(' '));
    r.sekunder = static_cast<double>(svar.at(1).toLongLong() - start) / 1e9;
    r.toppMb = svar.at(2).toDouble() / 1024.0;
    r.cpuSekunder = svar.at(3).toDouble() / 1e6;
    r.koeSekunder = svar.at(4).toDouble() / 1e9;
    r.filMb = QFileInfo(fil).size() / 1048576.0;
    if (fil.isEmpty() || !QFileInfo::exists(fil)) {
        r.feil = QStringLiteral("the report process wrote no file");
        return r;
    }
    // Report folders of a large site would fill the disk over many runs; the check's log stays.
    if (!fil.startsWith(sted.katalog + u'/'))
        QFile::remove(fil);
    r.ok = true;
    return r;
}

// One benchmark's runs: each iteration runs the report process on the display (its time is the
// iteration's) and once offscreen. Counters: the seconds of both and their ratio, the CPU seconds
// and the seconds spent waiting for the core (koe_s: on a shared machine a run waits for its core
// as long as it computes or longer) of both and the ratio without those waits, the peak memory and,
// for a run over more than 500 employees after a run of the same report over 500, its growth from
// there; the size of the file; the machine's load.
inline void MaalRapport(benchmark::State& state, int antall, const QDateTime& naa, const Rapportoppdrag& oppdrag,
                        const QString& navn)
{
    static std::map<QString, double> toppVed500;
    const Sted* sted = GenerertAar(antall, naa);
    if (!sted) {
        state.SkipWithError("generation failed");
        return;
    }
    const bool x = Benkskjerm().x;
    QDir(QDir(sted->rot).filePath(QStringLiteral("cfg-") + oppdrag.bruker)).removeRecursively();
    for (auto _ : state) {
        const double last = Last();
        const Prosessresultat r = KjoerRapportprosess(*sted, oppdrag, x);
        if (!r.ok) {
            state.SkipWithError(qPrintable(r.feil));
            return;
        }
        state.SetIterationTime(r.sekunder);
        state.counters["cpu_s"] = r.cpuSekunder;
        state.counters["koe_s"] = r.koeSekunder;
        state.counters["toppminne_mb"] = r.toppMb;
        state.counters["fil_mb"] = r.filMb;
        state.counters["last"] = last;
        if (antall == 500)
            toppVed500[navn] = r.toppMb;
        else if (toppVed500.count(navn))
            state.counters["vekst_fra_500_mb"] = r.toppMb - toppVed500[navn];
        if (x) {
            const Prosessresultat o = KjoerRapportprosess(*sted, oppdrag, false);
            if (!o.ok) {
                state.SkipWithError(qPrintable(o.feil));
                return;
            }
            state.counters["offscreen_s"] = o.sekunder;
            state.counters["offscreen_cpu_s"] = o.cpuSekunder;
            state.counters["offscreen_koe_s"] = o.koeSekunder;
            state.counters["x_mot_offscreen"] = r.sekunder / o.sekunder;
            // The same with the waits for a core of a loaded machine taken out of both: a process
            // that waits for the X server gets its core sooner than one that only computes.
            state.counters["x_mot_offscreen_uten_koe"] = (r.sekunder - r.koeSekunder) / (o.sekunder - o.koeSekunder);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The report process

// The choices given to the report process, as key=value.
class Prosessvalg {
public:
    explicit Prosessvalg(const QStringList& valg)
    {
        for (const QString& v : valg) {
            const int lik = v.indexOf(u'=');
            if (lik > 0)
                m_valg[v.left(lik)] = v.mid(lik + 1);
        }
    }
    QString tekst(const QString& navn) const { return m_valg.value(navn); }
    int tall(const QString& navn) const { return m_valg.value(navn).toInt(); }

private:
    QMap<QString, QString> m_valg;
};

// The clock of the site from the moment the process starts, going on as time passes.
class LoependeKlokke final : public Klokke {
public:
    explicit LoependeKlokke(const QDateTime& start) : m_start(start) { m_tid.start(); }
    QDateTime naa() const override { return m_start.addMSecs(m_tid.elapsed()); }

private:
    QDateTime m_start;
    QElapsedTimer m_tid;
};

// A desktop with or without a program for workbooks that shows nothing.
class StilleAapner final : public Dokumentaapner {
public:
    explicit StilleAapner(bool arbeidsbok) : m_arbeidsbok(arbeidsbok) {}
    bool harProgramForArbeidsbok() override { return m_arbeidsbok; }
    bool aapne(const QString&) override { return true; }

private:
    bool m_arbeidsbok;
};

// The time the process's threads have waited for a core while they could have run, from the
// scheduler's figures (the second of /proc/<pid>/task/<tid>/schedstat), in ns.
inline long long Koetid()
{
    long long ns = 0;
    const QDir oppgaver(QStringLiteral("/proc/self/task"));
    for (const QString& tid : oppgaver.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(oppgaver.filePath(tid + QStringLiteral("/schedstat")));
        if (f.open(QIODevice::ReadOnly))
            ns += f.readAll().split(' ').value(1).toLongLong();
    }
    return ns;
}

// Says when the file was written and closed, the peak memory, the CPU time and the time waited
// for a core so far.
inline void MeldFerdig(const QString& fil)
{
    rusage bruk{};
    ::getrusage(RUSAGE_SELF, &bruk);
    const long long cpu =
        (bruk.ru_utime.tv_sec + bruk.ru_stime.tv_sec) * 1000000LL + bruk.ru_utime.tv_usec + bruk.ru_stime.tv_usec;
    std::printf("ferdig %lld %ld %lld %lld %s\n", MonotonNs(), bruk.ru_maxrss, cpu, Koetid(), qPrintable(fil));
    std::fflush(stdout);
}

// A report's run begins once the click on Start has been handled: the file is reported, and the
// process ended, after the run, in the turn that follows it.
inline void MeldFerdigEtterKjoeringen(QObject* vindu, std::function<QString()> fil)
{
    Hendelsesloekke::etterHandler(vindu, [fil = std::move(fil)] {
        MeldFerdig(fil());
        QCoreApplication::quit();
    });
}

// What a benchmark's report process does under its program block: makes its window, shows it and
// presses Start as the user would, then calls MeldFerdig with the file written. The choices
// (Prosessvalg) say what to choose.
using Rapportprosess = std::function<int(int argc, char** argv, const Prosessvalg& valg)>;

// Runs a report window of the frame in its program block: the choices made by velg once the
// window shows, then Start pressed; the process ends when the run has ended.
template <class Vindu>
int KjoerRammevindu(int argc, char** argv, const QString& tittel, const std::function<void(Vindu&)>& velg)
{
    return KjoerMedRapportoppsett(argc, argv, tittel, [&] {
        auto vindu = std::make_unique<Vindu>();
        QTimer::singleShot(0, vindu.get(), [&] {
            velg(*vindu);
            vindu->StartBtn()->click();
            MeldFerdigEtterKjoeringen(vindu.get(), [&] { return vindu->sisteUtdatafil(); });
        });
        return KjoerRapportvindu(*vindu, tittel);
    });
}

// The main of a report benchmark: the report process when started as one, else the benchmarks.
inline int KjoerRapportbenker(int argc, char** argv, const Rapportprosess& prosess)
{
    if (argc >= 2 && qstrcmp(argv[1], Barnevalg) == 0) {
        // One core, as a small server or an old PC gives it: the one the process starts on,
        // unless it was given one already (taskset).
        cpu_set_t kjerner;
        ::sched_getaffinity(0, sizeof kjerner, &kjerner);
        if (CPU_COUNT(&kjerner) > 1) {
            CPU_ZERO(&kjerner);
            CPU_SET(::sched_getcpu(), &kjerner);
            ::sched_setaffinity(0, sizeof kjerner, &kjerner);
        }
        // The benchmark's own choices come before "--"; the report program's command line after it.
        QStringList valg;
        std::vector<char*> programargumenter{argv[0]};
        int i = 2;
        for (; i < argc && qstrcmp(argv[i], "--") != 0; ++i)
            valg << QString::fromLocal8Bit(argv[i]);
        for (++i; i < argc; ++i)
            programargumenter.push_back(argv[i]);
        programargumenter.push_back(nullptr);
        const Prosessvalg v(valg);
        LoependeKlokke klokke(QDateTime::fromString(v.tekst(QStringLiteral("naa")), Qt::ISODate));
        Klokke::settAktiv(&klokke);
        StilleAapner aapner(v.tall(QStringLiteral("arbeidsbok")) != 0);
        Dokumentaapner::settAktiv(&aapner);
        int antall = static_cast<int>(programargumenter.size()) - 1;
        const int kode = prosess(antall, programargumenter.data(), v);
        Dokumentaapner::settAktiv(nullptr);
        Klokke::settAktiv(nullptr);
        return kode;
    }
    QCoreApplication app(argc, argv);
    Benkskjerm();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace rapportbenk
