#include "core/engine/NyAnsattRegistrering.h"

#include "core/data/Aarstotaler.h"
#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/LaasFil.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/data/Venting.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Postkasse.h"

namespace {

class NyAnsattLaas {
public:
    ~NyAnsattLaas()
    {
        if (m_holdt)
            FrigiLaas(NyAnsattLaasNr, NyAnsattLaasType);
    }
    // Waits a little for another administrator who is adding; false (with his name and workstation)
    // when he is still at it.
    bool ta(const QByteArray& holder, QByteArray& navn, QByteArray& stasjon)
    {
        for (int forsoek = 0; forsoek < NyAnsattVentForsoek; ++forsoek) {
            navn = holder;
            stasjon = TekstTilLagret(Arbeidsstasjon);
            if (TaLaas(NyAnsattLaasNr, navn, NyAnsattLaasType, stasjon)) {
                m_holdt = true;
                return true;
            }
            Venting::vent(NyAnsattVentMs);
        }
        return false;
    }

private:
    bool m_holdt = false;
};

// Month by month from the current month while the month file exists.
template <typename F> void ForHverMaanedsfil(F gjoer)
{
    int mnd = DagensMaaned;
    int aar = DagensAar;
    while (FilFinnes(HentMaanedsfilnavn(mnd, aar))) {
        gjoer(mnd, aar);
        if (++mnd > 12) {
            mnd = 1;
            ++aar;
        }
    }
}

template <typename F> void ForHverAarstotalfil(F gjoer)
{
    for (int aar = DagensAar; FilFinnes(HentAarstotalfilnavn(aar)); ++aar)
        gjoer(aar);
}

} // namespace

NyAnsattUtfall LeggTilNyAnsatt(std::unique_ptr<Ansatt> ansatt, const std::function<void()>& lesRegisteret,
                               const QByteArray& holder, const NyAnsattKontroll& kontroll)
{
    NyAnsattUtfall utfall;
    NyAnsattLaas laas;
    QByteArray navn;
    QByteArray stasjon;
    if (!laas.ta(holder, navn, stasjon)) {
        utfall.feil = QStringLiteral("En annen administrator legger til en ansatt (") + TekstFraLagret(navn) +
                      QStringLiteral(" på arbeidsstasjon: ") + TekstFraLagret(stasjon) +
                      QStringLiteral("). Prøv igjen om litt.");
        return utfall;
    }

    HentDagensDato();
    // What another administrator added before the lock was ours must be seen, or his number is taken twice.
    if (lesRegisteret)
        lesRegisteret();
    if (kontroll) {
        utfall.feil = kontroll();
        if (!utfall.feil.isEmpty()) {
            utfall.avvist = true;
            return utfall;
        }
    }
    int nr = FinnLedigAnsattNr();
    if (nr < 0) {
        nr = HoeyesteAnsattNr() + 1;
        utfall.utvidet = true;
        // The files grow only as far as his record: an add that was killed before the register
        // named him left them grown already, and his successor uses those records instead of
        // adding more. The register is written last, so it never names a number whose records
        // are not there.
        ForHverMaanedsfil([nr](int mnd, int aar) { UtvidTimelistefilTil(nr, mnd, aar); });
        ForHverAarstotalfil([nr](int aar) { UtvidAarstotalfilTil(nr, aar); });
        UtvidStatusfilTil(nr);
    }
    ansatt->AnsattNr = static_cast<std::uint16_t>(nr);

    // A reused number still holds the former employee's data.
    ForHverMaanedsfil([nr](int mnd, int aar) {
        LesTimeliste(nr, mnd, aar);
        NullstillTider(TimelisteBuffer);
        SkrivTimeliste(nr, mnd, aar);
    });
    ForHverAarstotalfil([nr](int aar) {
        NullstillAarstotal(AarstotalBuffer);
        SkrivAarstotal(nr, aar);
    });
    NullstillStatus(ansatt->Status);
    SkrivStatus(*ansatt);

    AnsattPtr ny = ansatt.get();
    AnsattListe.push_front(std::move(ansatt));
    AntallAnsatte = static_cast<int>(AnsattListe.size());
    {
        Postkasse postkasse(ny, false);
        postkasse.TomPostkasse();
    }
    LagreAnsattRecord(*ny, AnsattOpprettet);
    utfall.ansatt = ny;
    return utfall;
}
