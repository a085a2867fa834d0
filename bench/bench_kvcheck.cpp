#include <QPushButton>

#include "bench/Rapportbenk.h"

#include "core/data/DatoKlokke.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokke.h"
#include "core/data/Korreksjoner.h"
#include "core/data/Systemposter.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "reports/check/Helsesjekk.h"
#include "reports/check/TKVCheckForm.h"

// The check program started as a user starts it (see Rapportbenk.h), a full check (every
// section, as the settings window starts) pressed once the window shows, over a site of 5,000
// employees with a year of months, to "KVCHECK.LOG" written: at most 3 s in a Release build on one
// core.
//
// Then the check run alone, without its window, every section and the department-administrator
// test: at most 5 s on one core, and at most 1 s more once every month holds 1,000 corrections.
// The run without corrections goes first (the default order); the second adds the corrections to
// the same directory.

namespace {

using namespace rapportbenk;

void Helsesjekkprosess(benchmark::State& state)
{
    Rapportoppdrag oppdrag;
    oppdrag.startnokkel = false;
    MaalRapport(state, 5000, QDateTime(QDate(2026, 12, 20), QTime(10, 0)), oppdrag, QStringLiteral("kvcheck"));
}
BENCHMARK(Helsesjekkprosess)->Apply(EnProsessPerKjoering);

// The program block of kvcheck, with Start pressed once the window shows.
int Prosess(int argc, char** argv, const Prosessvalg&)
{
    return KjoerMedRapportoppsett(argc, argv, QStringLiteral("KVCheck"), [] {
        LastOppstartsinnstillinger(QStringLiteral("KVCHECK"));
        TKVCheckForm vindu;
        vindu.FormCreate();
        QTimer::singleShot(0, &vindu, [&] {
            vindu.StartBitBtn()->click();
            MeldFerdigEtterKjoeringen(&vindu, [] { return QDir(Datakatalog).filePath(QStringLiteral("KVCHECK.LOG")); });
        });
        return VisSentrertOgKjoer(vindu);
    });
}

FastKlokke Klokka(QDateTime(QDate(2026, 12, 20), QTime(10, 0)));
QTemporaryDir Tmp;
bool Generert = false;
bool MedKorreksjoner = false;

bool Lag()
{
    if (Generert)
        return true;
    InstallerArbeidstidstjenester();
    Generatorvalg valg;
    valg.katalog = QDir(Tmp.path()).filePath(QStringLiteral("data"));
    valg.antallAnsatte = 5000;
    valg.antallMaaneder = 12;
    if (!GenererDatakatalog(valg).ok)
        return false;
    FrigiAlleAnsatte();
    AlleFravaerskoder.Done();
    Programkatalog = Tmp.path();
    Datakatalog = valg.katalog;
    DataPrefiks = valg.katalog + QLatin1Char('/');
    LoggKatalog = valg.katalog;
    LesFastData();
    AlleFravaerskoder.Lesinn();
    Generert = true;
    return true;
}

// 1,000 corrections in each of the twelve months, entered by administrators for employees of
// every department, written as one file per month.
void LeggTilKorreksjoner()
{
    LesAnsatte();
    std::vector<Ansatt*> ansatte;
    for (const auto& a : AnsattListe)
        ansatte.push_back(a.get());
    int mnd = DagensMaaned;
    int aar = DagensAar;
    for (int i = 0; i < 12; ++i) {
        QFile fil(HentKorreksjonsfilnavn(mnd, aar));
        fil.open(QIODevice::WriteOnly | QIODevice::Append);
        for (int k = 0; k < 1000; ++k) {
            Korreksjon post;
            NullstillKorreksjon(post);
            post.Slettet = 0;
            const Ansatt* a = ansatte[static_cast<std::size_t>(k * 5) % ansatte.size()];
            post.Ansattnr = a->AnsattNr;
            post.Mnd = static_cast<std::uint16_t>(mnd);
            post.Aar = static_cast<std::uint16_t>(aar);
            post.RegistrertAv = (ansatte[static_cast<std::size_t>(k) % 20]->Fornavn + ' ' +
                                 ansatte[static_cast<std::size_t>(k) % 20]->Etternavn);
            post.Fleksitid = 0.5;
            Korreksjon::Buffer b;
            PakkKorreksjon(post, b);
            fil.write(reinterpret_cast<const char*>(b.data()), Korreksjon::Storrelse);
        }
        ForrigeMnd(mnd, aar);
    }
    FrigiAlleAnsatte();
}

void Kjoer(benchmark::State& state, bool korreksjoner)
{
    Klokke::settAktiv(&Klokka);
    if (!Lag()) {
        state.SkipWithError("generation failed");
        return;
    }
    HentDagensDato();
    if (korreksjoner && !MedKorreksjoner) {
        LeggTilKorreksjoner();
        MedKorreksjoner = true;
    }
    Sjekkvalg valg;
    valg.lokalAdmin = true;
    for (auto _ : state) {
        qint64 linjer = 0;
        qint64 differanser = 0;
        Helsesjekk sjekk(
            valg,
            [&](const QString& l) {
                ++linjer;
                differanser += l.startsWith(QStringLiteral("Differanse (")) ? 1 : 0;
            },
            [] { return false; });
        QElapsedTimer tid;
        tid.start();
        sjekk.kjoer();
        state.counters["kjoering_s"] = tid.elapsed() / 1000.0;
        state.counters["linjer"] = static_cast<double>(linjer);
        state.counters["feil"] = static_cast<double>(sjekk.antallFeil());
        state.counters["differanser"] = static_cast<double>(differanser);
    }
    FrigiAlleAnsatte();
    TomGruppeHurtigbuffer();
}

void UtenKorreksjoner(benchmark::State& state)
{
    Kjoer(state, false);
}
void MedTusenKorreksjonerIMnd(benchmark::State& state)
{
    Kjoer(state, true);
}
BENCHMARK(UtenKorreksjoner)->Iterations(3)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(MedTusenKorreksjonerIMnd)->Iterations(3)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    const int kode = KjoerRapportbenker(argc, argv, Prosess);
    Klokke::settAktiv(nullptr);
    return kode;
}
