#include "core/engine/StemplingsLaas.h"

#include <QString>

#include "core/data/Globalt.h"
#include "core/data/LaasFil.h"
#include "core/data/Tegnsett.h"

StemplingsLaas::StemplingsLaas(int ansattNr, const QByteArray& holder) : m_ansattNr(ansattNr)
{
    if (HarLaas(ansattNr, 0)) {
        m_holdt = true;
        return;
    }
    m_holder = holder;
    m_arbeidsstasjon = TekstTilAnsi(Arbeidsstasjon);
    m_utfall = TaLaasMedUtfall(ansattNr, m_holder, 0, m_arbeidsstasjon, m_kode);
    m_holdt = m_utfall == LaasUtfall::Fri;
    m_egen = m_holdt;
}

StemplingsLaas::~StemplingsLaas()
{
    if (m_egen)
        FrigiLaas(m_ansattNr, 0);
}

QString StemplingsLaas::avvisningstekst() const
{
    if (m_utfall == LaasUtfall::Utilgjengelig)
        return LaasfilFeiltekst(m_ansattNr, 0, m_kode);
    return QStringLiteral("Feil: Timelisten er i bruk av ") + AnsiTilTekst(FraDosTegn(m_holder)) +
           QStringLiteral(" på arbeidsstasjon: ") + AnsiTilTekst(m_arbeidsstasjon);
}
