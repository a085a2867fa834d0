#include "core/engine/Maanedssletting.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

#include "core/data/Aarstotaler.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Korreksjoner.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "platform/DelingsFil.h"

namespace {

SletteMaaned forrige(SletteMaaned m)
{
    ForrigeMnd(m.mnd, m.aar);
    return m;
}

int serie(const SletteMaaned& m)
{
    return MndNr(m.mnd, m.aar);
}

} // namespace

QString SletteMaanedTekst(const SletteMaaned& maaned)
{
    return MaanedNavn(maaned.mnd) + QLatin1Char(' ') + QString::number(maaned.aar);
}

std::vector<SletteMaaned> SletteMaanedsliste(const SletteMaaned& iDag, const Filtest& finnes)
{
    std::vector<SletteMaaned> liste;
    // A bound for a folder that answers yes to everything: nobody keeps a thousand years of months.
    for (SletteMaaned m = iDag; m.aar > 0 && liste.size() < 12000 && finnes(HentMaanedsfilnavn(m.mnd, m.aar));
         m = forrige(m))
        liste.push_back(m);
    return liste;
}

Sletteplan LagSletteplan(const SletteMaaned& valgt, const Filtest& finnes)
{
    Sletteplan plan;
    plan.maaneder = SletteMaanedsliste(valgt, finnes);
    for (auto it = plan.maaneder.rbegin(); it != plan.maaneder.rend(); ++it) {
        const QString korreksjon = HentKorreksjonsfilnavn(it->mnd, it->aar);
        if (finnes(korreksjon))
            plan.filer << korreksjon;
        if (it->mnd == 12) {
            const QString total = HentAarstotalfilnavn(it->aar);
            if (finnes(total)) {
                plan.filer << total;
                plan.aarstotalfiler << total;
            }
        }
        plan.filer << HentMaanedsfilnavn(it->mnd, it->aar);
    }
    return plan;
}

QString SletteSpoersmaal(const SletteMaaned& valgt)
{
    return QStringLiteral("Vil du slette til og med ") + MaanedNavn(valgt.mnd).toUpper() + QLatin1Char(' ') +
           QString::number(valgt.aar) + QStringLiteral(" ?");
}

std::vector<Ansatt*> BlokkerendeAnsatte(const std::vector<Ansatt*>& ansatte, const SletteMaaned& valgt,
                                        const Statusleser& lesStatus, const Laastest& erLaast)
{
    std::vector<Ansatt*> blokkerer;
    const int grense = serie(valgt);
    for (Ansatt* a : ansatte) {
        if (!a || MndNr(a->StartMnd, a->StartAar) > grense)
            continue;
        AnsattStatus status;
        const bool ikkeAvsluttet = lesStatus(a->AnsattNr, status) && status.SisteStemplingMnd != 0 &&
                                   MndNr(status.SisteStemplingMnd, status.SisteStemplingAar) <= grense;
        // A timesheet open elsewhere may be writing into one of the months right now.
        if (ikkeAvsluttet || erLaast(a->AnsattNr))
            blokkerer.push_back(a);
    }
    return blokkerer;
}

namespace {

// Deletes the file unless another handle has it open: opened deny-all first, as a file in use
// cannot be deleted where the data directory is shared, and removed while that claim is held.
// True when it is gone.
bool slettFil(const QString& sti)
{
    const DelingsFil::Resultat r = DelingsFil::aapne(sti, 0x10, false);
    if (r.utfall == DelingsFil::Utfall::IkkeFunnet)
        return true;
    if (!r.ok())
        return false;
    const bool ok = ::unlink(QFile::encodeName(sti).constData()) == 0 || errno == ENOENT;
    ::close(r.fd);
    return ok;
}

} // namespace

Sletteresultat UtfoerSletteplan(const Sletteplan& plan)
{
    Sletteresultat res;
    for (const QString& sti : plan.filer) {
        if (!slettFil(sti)) {
            res.feilfil = sti;
            break;
        }
        res.slettet << sti;
    }
    return res;
}

QString SlettefeilTekst(const QString& filnavn)
{
    return QStringLiteral("Klarte ikke å slette filen ") + QFileInfo(filnavn).fileName() +
           QStringLiteral(". Slettingen er stoppet; nyere måneder er ikke slettet.");
}
