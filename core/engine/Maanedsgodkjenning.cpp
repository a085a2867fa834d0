/*
 * Finds the months that have a file and sets or lifts the approval of a month, one employee at a
 * time. Both steps derive the file name from the same month and year numbers. The outcome's count
 * and names then feed the status text, while an absent outcome means no employee was tried.
 */
#include "core/engine/Maanedsgodkjenning.h"

#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/Timelistefil.h"
#include "core/data/TypetFil.h"
#include "core/engine/StemplingsLaas.h"

std::vector<Godkjenningsmaaned> HentGodkjenningsmaaneder()
{
    HentDagensDato();
    std::vector<Godkjenningsmaaned> maaneder;
    int mnd = DagensMaaned, aar = DagensAar;
    while (FilFinnes(HentMaanedsfilnavn(mnd, aar))) {
        maaneder.push_back({mnd, aar, MaanedNavn(mnd) + QLatin1Char(' ') + QString::number(aar)});
        // January 2024 is followed by December 2023.
        if (--mnd < 1) {
            mnd = 12;
            --aar;
        }
        // Bounds the walk: January 1900 can still be listed, December 1899 cannot.
        if (aar < 1900)
            break;
    }
    return maaneder;
}

std::optional<Godkjenningsutfall> GodkjennMaaned(const std::vector<AnsattPtr>& ansatte, int mnd, int aar,
                                                 Godkjenningsoperasjon operasjon, const QByteArray& holder)
{
    TypetFil fil;
    if (!AapneTypetFil(fil, TimelisteFilRec::Storrelse, HentMaanedsfilnavn(mnd, aar), false, LesSkrivDelAlle))
        return std::nullopt;
    Godkjenningsutfall utfall;
    for (const AnsattPtr a : ansatte) {
        // For February 2024, a start in March 2024 is skipped and one in February is included.
        if (!a || MndNr(a->StartMnd, a->StartAar) > MndNr(mnd, aar))
            continue;
        // A stamping writes his whole month record back from what it read under this lock: changed
        // outside it, the word would be put back as the stamping found it.
        const StemplingsLaas laas(a->AnsattNr, holder, StemplingsLaas::ForsokForAdministrator);
        // The lock belongs to one pass of the loop, so a busy employee does not stop the others.
        if (!laas.holdt()) {
            utfall.iBruk << HentFulltNavn(*a);
            continue;
        }
        // An employee for whom this returns false is neither counted nor named in iBruk.
        if (EndrePayxferStatus(fil, a->AnsattNr, operasjon))
            ++utfall.antall;
    }
    return utfall;
}

QString Godkjenningsstatustekst(const QString& maanedstekst, int antall, Godkjenningsoperasjon operasjon)
{
    return maanedstekst + QStringLiteral(": ") + QString::number(antall) +
           (operasjon == Godkjenningsoperasjon::Sperr
                ? QStringLiteral(" ansatt(e) sperret fra å kunne endre timelisten.")
                : QStringLiteral(" ansatt(e) opphevet sperre."));
}

QString Godkjenningsstatustekst(const QString& maanedstekst, const Godkjenningsutfall& utfall,
                                Godkjenningsoperasjon operasjon)
{
    QString tekst = Godkjenningsstatustekst(maanedstekst, utfall.antall, operasjon);
    // With 3 changed and 2 busy, the text gives 3 first, then 2 and both names.
    if (!utfall.iBruk.isEmpty())
        tekst += u' ' + QString::number(utfall.iBruk.size()) +
                 QStringLiteral(" ansatt(e) ble ikke endret fordi timelisten er i bruk på en annen arbeidsstasjon: ") +
                 utfall.iBruk.join(QStringLiteral(", "));
    return tekst;
}
