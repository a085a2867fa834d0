#include "clock/Midnattssynk.h"

#include "core/data/Globalt.h"
#include "core/data/Logg.h"
#include "core/data/Opptattmerke.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatttilgang.h"

bool Midnattssynk::tikk(const QDate& idag)
{
    if (!idag.isValid())
        return false;
    if (!m_sisteDato.isValid()) {
        m_sisteDato = idag;
        return false;
    }
    // A date earlier than the last run is the clock set back; that night was already done.
    if (idag <= m_sisteDato)
        return false;
    if (!erSynkroniseringsstasjon()) {
        m_sisteDato = idag;
        return false;
    }
    if (Opptattmerke::erOpptatt())
        return false;
    // Marked done before the work: a failing synchronisation is logged once, not at every tick.
    m_sisteDato = idag;
    bool synkronisert = false;
    {
        const Opptattmerke::Vakt opptatt;
        try {
            synkronisert = SynkroniserStatusMotTimelister();
        } catch (const TimelisteFeil&) {
            // Nobody sits at the clock at midnight: the log line below is the report.
        }
    }
    SkrivLogg({},
              TekstTilLagret(synkronisert ? QStringLiteral("\"Hvem er hvor\" listen ble synkronsiert mot timelistene.")
                                          : QStringLiteral("\"Hvem er hvor\" listen kunne ikke synkroniseres mot "
                                                           "timelistene.")));
    return true;
}

bool Midnattssynk::erSynkroniseringsstasjon()
{
    const QString navn = Oppsett.AUTOSYNK_HVEMERHVOR_COMPUTERNAME.trimmed();
    return !navn.isEmpty() && navn.toUpper() == Arbeidsstasjon.trimmed().toUpper();
}
