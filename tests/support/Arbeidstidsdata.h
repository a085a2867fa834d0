#pragma once

// A small data directory for tests of employees' days: working-time groups written through the
// group writers, month files through the timesheet writer, and employees in the register list.

#include <QDateTime>
#include <memory>

#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Motortjenester.h"
#include "core/data/Systemposter.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattkalender.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppefiler.h"
#include "core/engine/List.h"
#include "tests/support/TestMiljoe.h"

using K = Tidskategori;

class Arbeidstidsdata {
public:
    explicit Arbeidstidsdata(const QDateTime& naa) : m_klokke(naa), m_oppsett(Oppsett)
    {
        Datakatalog = m_katalog.sti();
        DataPrefiks = m_katalog.sti() + QLatin1Char('/');
        LoggKatalog = m_katalog.sti();
        FastData = FastDataPost();
        Koder = Stemplingskoder();
        AlleFravaerskoder.Init();
        Klokke::settAktiv(&m_klokke);
        TomGruppeHurtigbuffer();
        FrigiAlleAnsatte();
        InstallerAnsattregisterTjenester();
        Arbeidsdagoppslag::settAktivt(&m_oppslag);
        NullstillTider(TimelisteBuffer);
    }
    ~Arbeidstidsdata()
    {
        Arbeidsdagoppslag::settAktivt(nullptr);
        Motortjenester::settAktive(nullptr);
        FrigiAlleAnsatte();
        TomGruppeHurtigbuffer();
        AlleFravaerskoder.Init();
        Klokke::settAktiv(nullptr);
        Oppsett = m_oppsett;
        FastData = FastDataPost();
        Datakatalog.clear();
        DataPrefiks.clear();
        LoggKatalog.clear();
    }
    Arbeidstidsdata(const Arbeidstidsdata&) = delete;
    Arbeidstidsdata& operator=(const Arbeidstidsdata&) = delete;

    // An employee in the register, started on the 1st of the month, who last stamped today.
    Ansatt& ansatt(int nr, int startMnd, int startAar)
    {
        std::unique_ptr<Ansatt> a = NyAnsatt();
        a->AnsattNr = static_cast<std::uint16_t>(nr);
        a->StartDag = 1;
        a->StartMnd = static_cast<std::uint16_t>(startMnd);
        a->StartAar = static_cast<std::uint16_t>(startAar);
        const QDate idag = m_klokke.naa().date();
        a->Status.SisteStemplingDag = static_cast<std::uint16_t>(idag.day());
        a->Status.SisteStemplingMnd = static_cast<std::uint16_t>(idag.month());
        a->Status.SisteStemplingAar = static_cast<std::uint16_t>(idag.year());
        AnsattListe.push_back(std::move(a));
        AntallAnsatte = static_cast<int>(AnsattListe.size());
        return *AnsattListe.back();
    }

    void fravaerskode(char intern, const char* kortnavn, int utregning, std::uint16_t egenskaper = 7)
    {
        Fravaerskode k;
        k.Internkode = intern;
        k.EndretInternkode = static_cast<char>(intern + 1);
        k.Kode = QByteArray(kortnavn);
        k.EndretKodenavn = QByteArray(kortnavn);
        k.Tekst = QByteArray(kortnavn);
        k.Utregning = static_cast<std::uint8_t>(utregning);
        k.Egenskaper = egenskaper;
        AlleFravaerskoder.Liste().push_back(k);
    }

    FastKlokke& klokke() { return m_klokke; }

private:
    TestMiljoe m_miljoe;
    TempKatalog m_katalog;
    FastKlokke m_klokke;
    Arbeidstidsoppslag m_oppslag;
    Oppstartsinnstillinger m_oppsett;
};

// 7.5 paid normal hours: flexitime 7-8, normal 8-11.5, paid lunch 11.5-12, normal 12-15.5,
// flexitime 15.5-17, overtime I 17-20.
inline void Standardplan(ArbeidsDag& plan, double normaltimerEtterLunsj = 3.5)
{
    TomArbeidsDag(plan);
    LeggTilTidsrom(plan, K::Fleksitid, 7, 8);
    LeggTilTidsrom(plan, K::Normaltid, 8, 11.5);
    LeggTilTidsrom(plan, K::LunsjBetalt, 11.5, 12);
    LeggTilTidsrom(plan, K::Normaltid, 12, 12 + normaltimerEtterLunsj);
    LeggTilTidsrom(plan, K::Fleksitid, 12 + normaltimerEtterLunsj, 17);
    LeggTilTidsrom(plan, K::OvertidI, 17, 20);
}

// A group whose Monday to Friday follow the standard plan (normal time after lunch as given) and
// whose weekend is free.
inline std::unique_ptr<List> Ukegruppe(int nr, int variant = 0, double normaltimerEtterLunsj = 3.5)
{
    auto g = InitGruppe(nr, variant);
    g->Navn = QByteArray("Dagtid");
    for (std::size_t d = 1; d <= 5; ++d)
        Standardplan(g->Ukeplan[d], normaltimerEtterLunsj);
    return g;
}

inline void LagreHeleGruppe(const List& g)
{
    LagreGruppe(g);
    LagreUkeplan(g);
    LagreFridager(g);
}

// The employee's month record with the given days; the file is created when missing.
template <typename Fyll> void SkrivMaaned(const Ansatt& ansatt, int mnd, int aar, Fyll fyll)
{
    if (!QFile::exists(HentMaanedsfilnavn(mnd, aar)))
        OpprettMaanedsfil(mnd, aar);
    LesTimeliste(ansatt.AnsattNr, mnd, aar);
    fyll(TimelisteBuffer);
    SkrivTimeliste(ansatt.AnsattNr, mnd, aar);
}

inline void Par(DagTider& dag, double inn, double ut, int slot = 1)
{
    dag.Stemplingstider[std::size_t(slot - 1)] = inn;
    dag.Stemplingstider[std::size_t(slot)] = ut;
}

// A generated month: every weekday gets one of five kinds of day (an ordinary day, a long day
// into flexitime and overtime, a short day, a day with a break, an early day); weekends stay empty.
inline void BlandetMaaned(Tider& t, int mnd, int aar)
{
    for (int d = 1; d <= DagerIMnd(mnd, aar); ++d) {
        DagTider& dag = t.Dato[std::size_t(d - 1)];
        NullstillDag(dag);
        const int ukedag = Ukedag(d, mnd, aar);
        if (ukedag == 0 || ukedag == 6)
            continue;
        switch (d % 5) {
        case 0:
            Par(dag, 8, 16);
            break;
        case 1:
            Par(dag, 7, 18.25);
            break;
        case 2:
            Par(dag, 8.5, 12);
            break;
        case 3:
            Par(dag, 8, 11);
            Par(dag, 11.75, 16.5, 3);
            break;
        default:
            Par(dag, 7.5, 15.5);
            break;
        }
    }
}
