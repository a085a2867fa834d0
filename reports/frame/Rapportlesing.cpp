#include "reports/frame/Rapportlesing.h"

#include "core/data/Aarstotaler.h"
#include "core/data/Maanedsleser.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansatttilgang.h"

Rapportlesing LesTimelisteForRapport(Maanedsleser& leser, int ansattnummer, int mnd, int aar, bool bareLes)
{
    switch (leser.lesTimeliste(ansattnummer, mnd, aar, TimelisteBuffer)) {
    case Maanedsleser::Utfall::Lest:
        TimelisteFilnavn = HentMaanedsfilnavn(mnd, aar);
        TimelisteRecordNr = ansattnummer;
        return Rapportlesing::Lest;
    case Maanedsleser::Utfall::Korrupt:
        return Rapportlesing::Korrupt;
    case Maanedsleser::Utfall::IngenFil:
    case Maanedsleser::Utfall::IngenPost:
        if (bareLes) {
            NullstillTider(TimelisteBuffer);
            return Rapportlesing::Mangler;
        }
        break;
    }
    if (LesTimeliste(ansattnummer, mnd, aar)) {
        NullstillTider(TimelisteBuffer);
        return Rapportlesing::Mangler;
    }
    return Rapportlesing::Lest;
}

bool LesStatusForRapport(Maanedsleser& leser, Ansatt& ansatt)
{
    if (leser.lesStatus(ansatt.AnsattNr, ansatt.Status) == Maanedsleser::Utfall::Lest)
        return true;
    return LesStatus(ansatt);
}

void LesAarstotalForRapport(Maanedsleser& leser, const Ansatt& ansatt, int aar)
{
    if (leser.lesAarstotal(ansatt.AnsattNr, aar, AarstotalBuffer) != Maanedsleser::Utfall::Lest)
        LesAnsattAarstotal(ansatt, aar);
}
