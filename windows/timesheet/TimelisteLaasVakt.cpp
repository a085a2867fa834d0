/*
 * Takes the lock on construction and gives it back on destruction, keeping the holder and
 * workstation names as bytes for the refusal text.
 */
#include "windows/timesheet/TimelisteLaasVakt.h"

#include "core/data/Globalt.h"
#include "core/data/LaasFil.h"
#include "core/data/Tegnsett.h"

TimelisteLaasVakt::TimelisteLaasVakt(int ansattNr, const QString& holder)
    : m_ansattNr(ansattNr), m_navn(TekstTilLagret(holder)), m_arbeidsstasjon(TekstTilAnsi(Arbeidsstasjon))
{
    m_holdt = TaLaas(ansattNr, m_navn, 0, m_arbeidsstasjon);
}

TimelisteLaasVakt::~TimelisteLaasVakt()
{
    // A refused guard must not release, since that would give up a lock it never obtained.
    if (m_holdt)
        FrigiLaas(m_ansattNr, 0);
}

QString TimelisteLaasVakt::avvisningstekst() const
{
    return QStringLiteral("Timeliste er i bruk av ") + AnsiTilTekst(FraDosTegn(m_navn)) +
           QStringLiteral(" på arbeidsstasjon: ") + AnsiTilTekst(m_arbeidsstasjon);
}
