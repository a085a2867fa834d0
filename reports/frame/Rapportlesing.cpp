#include "reports/frame/Rapportlesing.h"

#include "core/data/Aarstotaler.h"
#include "core/data/DatoKlokke.h"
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
    case Maanedsleser::Utfall::Avrevet:
        // A record lost where its file was cut off is as damaged as one that does not hold together;
        // made into a blank one it would read as a valid empty timesheet ever after.
        return Rapportlesing::Korrupt;
    case Maanedsleser::Utfall::IngenPost:
        // Beyond the end of a whole file: the empty timesheet the writers would have added, which a
        // report takes without adding it; the holiday overview shows no row for it.
        if (bareLes)
            return Rapportlesing::Mangler;
        TimelisteFilnavn = HentMaanedsfilnavn(mnd, aar);
        TimelisteRecordNr = ansattnummer;
        return Rapportlesing::Lest;
    case Maanedsleser::Utfall::IngenFil:
        break;
    }
    HentDagensDato();
    if (bareLes || mnd != DagensMaaned || aar != DagensAar || LesTimeliste(ansattnummer, mnd, aar)) {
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
