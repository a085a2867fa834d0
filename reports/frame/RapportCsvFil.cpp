#include "reports/frame/RapportCsvFil.h"

namespace {
RapportCsvFil::Feilinjeksjon g_feil = RapportCsvFil::Feilinjeksjon::Ingen;
}

void RapportCsvFil::settFeilinjeksjon(Feilinjeksjon sted)
{
    g_feil = sted;
}

bool RapportCsvFil::opprett(const QString& filnavn)
{
    forkast();
    m_filnavn = filnavn;
    if (g_feil == Feilinjeksjon::VedOppretting)
        return false;
    auto fil = std::make_unique<QSaveFile>(filnavn);
    if (!fil->open(QIODevice::WriteOnly))
        return false;
    m_fil = std::move(fil);
    return true;
}

void RapportCsvFil::skrivLinje(const QString& linje)
{
    skrivUtf8Linje(linje.toUtf8());
}

void RapportCsvFil::skrivUtf8Linje(QByteArrayView linje)
{
    if (!m_fil)
        return;
    m_fil->write(linje.data(), linje.size());
    m_fil->write("\r\n", 2);
}

bool RapportCsvFil::lukk()
{
    if (!m_fil)
        return false;
    if (g_feil == Feilinjeksjon::VedLagring)
        m_fil->cancelWriting();
    const bool ok = m_fil->commit();
    m_fil.reset();
    return ok;
}

void RapportCsvFil::forkast()
{
    if (m_fil)
        m_fil->cancelWriting();
    m_fil.reset();
}
