#include "core/engine/Maanedsgodkjenning.h"

#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/Timelistefil.h"
#include "core/data/TypetFil.h"

std::vector<Godkjenningsmaaned> HentGodkjenningsmaaneder()
{
    HentDagensDato();
    std::vector<Godkjenningsmaaned> maaneder;
    int mnd = DagensMaaned, aar = DagensAar;
    while (FilFinnes(HentMaanedsfilnavn(mnd, aar))) {
        maaneder.push_back({mnd, aar, MaanedNavn(mnd) + QLatin1Char(' ') + QString::number(aar)});
        if (--mnd < 1) {
            mnd = 12;
            --aar;
        }
        if (aar < 1900)
            break;
    }
    return maaneder;
}

std::optional<int> GodkjennMaaned(const std::vector<AnsattPtr>& ansatte, int mnd, int aar,
                                  Godkjenningsoperasjon operasjon)
{
    TypetFil fil;
    if (!AapneTypetFil(fil, TimelisteFilRec::Storrelse, HentMaanedsfilnavn(mnd, aar), false, LesSkrivDelAlle))
        return std::nullopt;
    int antall = 0;
    for (const AnsattPtr a : ansatte) {
        if (!a || MndNr(a->StartMnd, a->StartAar) > MndNr(mnd, aar))
            continue;
        if (EndrePayxferStatus(fil, a->AnsattNr, operasjon))
            ++antall;
    }
    return antall;
}

QString Godkjenningsstatustekst(const QString& maanedstekst, int antall, Godkjenningsoperasjon operasjon)
{
    return maanedstekst + QStringLiteral(": ") + QString::number(antall) +
           (operasjon == Godkjenningsoperasjon::Sperr
                ? QStringLiteral(" ansatt(e) sperret fra å kunne endre timelisten.")
                : QStringLiteral(" ansatt(e) opphevet sperre."));
}
