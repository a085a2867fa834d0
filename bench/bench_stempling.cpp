// Stampings per second on a data directory of 5,000 employees: one program stamping every
// employee in and out twice, then eight programs at once, each on its own employees.
//
//     bench_stempling            (builds a directory in a temporary folder and runs both)
//
// Each employee gets the day's first stamp-in (which brings his timesheet up from yesterday), a
// stamp-out, a stamp-in and a stamp-out. The goal: a stamping, with its write journal, takes at most
// 0.5 ms (median) on local disk.

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/data/Aarstotaler.h"
#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattkalender.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppefiler.h"
#include "core/engine/List.h"
#include "core/engine/Stempling.h"
#include "core/engine/StemplingsLaas.h"

namespace {

constexpr int AnsatteIKatalogen = 5000;
constexpr int AntallProsesser = 8;
const QDate Igaar(2026, 5, 11);

void LastProgram(const QString& katalog)
{
    Datakatalog = katalog;
    DataPrefiks = katalog + QLatin1Char('/');
    LoggKatalog = katalog;
    for (int nr = 1; nr <= AnsatteIKatalogen; ++nr) {
        std::unique_ptr<Ansatt> a = NyAnsatt();
        a->AnsattNr = static_cast<std::uint16_t>(nr);
        a->Fornavn = QByteArray("Ansatt");
        a->Etternavn = QByteArray::number(nr);
        a->StartDag = 1;
        a->StartMnd = 1;
        a->StartAar = 2026;
        LeggTilGruppe(*a, 1 + nr % 2, 1, 1, 2026, 31, 12, 2030, 0, Hovedarbeidstid, 0);
        AnsattListe.push_back(std::move(a));
    }
    ::AntallAnsatte = AnsatteIKatalogen;
    InstallerAnsattregisterTjenester();
    static Arbeidstidsoppslag oppslag;
    Arbeidsdagoppslag::settAktivt(&oppslag);
    Fravaerskode ferie;
    ferie.Internkode = 'f';
    ferie.Kode = "FML";
    ferie.Type = 9;
    ferie.Utregning = 15;
    AlleFravaerskoder.Liste().push_back(ferie);
}

void ByggKatalog(const QString& katalog)
{
    LastProgram(katalog);
    for (int g = 1; g <= 2; ++g) {
        auto gruppe = InitGruppe(g, 0);
        gruppe->Navn = "Gruppe";
        for (int d = 1; d <= 5; ++d) {
            auto& plan = gruppe->Ukeplan[std::size_t(d)];
            if (g == 1)
                LeggTilTidsrom(plan, Tidskategori::Fleksitid, 7, 8);
            LeggTilTidsrom(plan, Tidskategori::Normaltid, 8, 11.5);
            LeggTilTidsrom(plan, Tidskategori::LunsjIkkeBetalt, 11.5, 12);
            LeggTilTidsrom(plan, Tidskategori::Normaltid, 12, 15.5);
            if (g == 1)
                LeggTilTidsrom(plan, Tidskategori::Fleksitid, 15.5, 18);
        }
        LagreGruppe(*gruppe);
        LagreUkeplan(*gruppe);
    }
    QFile(StatusFilnavn()).open(QIODevice::WriteOnly);
    AnsattStatus s;
    NullstillStatus(s);
    s.SisteStemplingDag = std::uint16_t(Igaar.day());
    s.SisteStemplingMnd = std::uint16_t(Igaar.month());
    s.SisteStemplingAar = std::uint16_t(Igaar.year());
    for (int nr = 0; nr <= AnsatteIKatalogen; ++nr)
        LeggTilStatusRecord();
    for (int nr = 1; nr <= AnsatteIKatalogen; ++nr)
        SkrivStatusRecord(nr, s);
    OpprettMaanedsfil(Igaar.month(), Igaar.year());
}

void StempleUt(Ansatt& a, double t)
{
    const StemplingsLaas laas(a.AnsattNr, StemplingsNavn(a));
    if (!laas.holdt())
        return;
    AapneTimeliste(a, DagensMaaned, DagensAar);
    LesStemplingsstatus(a);
    DagTider& dag = TimelisteBuffer.Dato[std::size_t(DagensDag - 1)];
    const int n = AntallStemplinger(dag);
    if (n % 2 == 0 || n >= DagTider::AntallSlots)
        return;
    const DagTider kopi = dag;
    dag.Stemplingstider[std::size_t(n)] = t;
    OppdaterDagTotaler(a, kopi, dag, false, DagensDag, DagensMaaned, DagensAar, TimelisteBuffer, AarstotalBuffer);
    SkrivStempling(a, false, false, QStringLiteral(" UT "), t, QString());
}

struct Tider_ {
    qint64 forste = 0;
    qint64 andre = 0;
    int antall = 0;
    // Nanoseconds of each stamping, the day's first ones and the later ones apart.
    std::vector<qint64> forsteHver;
    std::vector<qint64> andreHver;
};

double MedianMs(std::vector<qint64> v)
{
    if (v.empty())
        return 0.0;
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return double(v[v.size() / 2]) / 1e6;
}

// Four stampings for each employee of fra..til on the day.
Tider_ Stemple(int fra, int til)
{
    Tider_ r;
    QElapsedTimer klokke;
    const auto maal = [&](const auto& stempling) {
        klokke.start();
        stempling();
        const qint64 ns = klokke.nsecsElapsed();
        r.andre += ns;
        r.andreHver.push_back(ns);
    };
    for (int nr = fra; nr <= til; ++nr) {
        Ansatt& a = *FinnAnsatt(nr);
        klokke.start();
        StempleInn(a, 0, false, QString(), 7.5);
        const qint64 ns = klokke.nsecsElapsed();
        r.forste += ns;
        r.forsteHver.push_back(ns);
        maal([&] { StempleUt(a, 11.5); });
        maal([&] { StempleInn(a, 0, false, QString(), 12.0); });
        maal([&] { StempleUt(a, 16.0); });
        r.antall += 4;
    }
    return r;
}

int Barn(const QStringList& arg)
{
    const QString katalog = arg.value(2);
    const int p = arg.value(3).toInt();
    const QDate dag = QDate::fromString(arg.value(4), Qt::ISODate);
    FastKlokke klokke(QDateTime(dag, QTime(7, 30)));
    Klokke::settAktiv(&klokke);
    Arbeidsstasjon = QStringLiteral("PC%1").arg(p);
    LastProgram(katalog);
    HentDagensDato();
    HentKlokken();
    const int per = AnsatteIKatalogen / AntallProsesser;
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    const Tider_ r = Stemple(p * per + 1, (p + 1) * per);
    const qint64 slutt = QDateTime::currentMSecsSinceEpoch();
    std::printf("%lld %lld %d\n", static_cast<long long>(start), static_cast<long long>(slutt), r.antall);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--barn")
        return Barn(app.arguments());

    QTemporaryDir mappe;
    FastKlokke klokke(QDateTime(Igaar, QTime(20, 0)));
    Klokke::settAktiv(&klokke);
    ByggKatalog(mappe.path());

    // One program, day 1.
    const QDate dag1 = Igaar.addDays(1);
    klokke.sett(QDateTime(dag1, QTime(7, 30)));
    HentDagensDato();
    HentKlokken();
    const Tider_ en = Stemple(1, AnsatteIKatalogen);
    const double forsteMs = en.forste / 1e6 / AnsatteIKatalogen;
    const double andreMs = en.andre / 1e6 / (3.0 * AnsatteIKatalogen);
    const double enRate = en.antall / ((en.forste + en.andre) / 1e9);
    std::printf("one program: %d stampings, first of the day %.3f ms, later %.3f ms, %.0f stampings/s\n", en.antall,
                forsteMs, andreMs, enRate);
    // Every stamping writes its month, year totals and status record through the write journal.
    std::vector<qint64> alle = en.forsteHver;
    alle.insert(alle.end(), en.andreHver.begin(), en.andreHver.end());
    std::printf("one program, medians: a stamping %.3f ms (first of the day %.3f ms, later %.3f ms)\n",
                MedianMs(alle), MedianMs(en.forsteHver), MedianMs(en.andreHver));

    // Eight programs, day 2, each on its own 625 employees.
    const QDate dag2 = dag1.addDays(1);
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
    const double aatteRate = antall / ((slutt - start) / 1e3);
    std::printf("eight programs: %d stampings in %lld ms, %.0f stampings/s (%.1f x one program)\n", antall,
                static_cast<long long>(slutt - start), aatteRate, aatteRate / enRate);
    Klokke::settAktiv(nullptr);
    return 0;
}
