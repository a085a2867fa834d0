#include "reports/frame/RapportCsvFil.h"

#include <fcntl.h>

namespace {
RapportCsvFil::Feilinjeksjon g_feil = RapportCsvFil::Feilinjeksjon::Ingen;

constexpr qsizetype Blokkstorrelse = 1 << 20;
} // namespace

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
    m_blokk.reserve(Blokkstorrelse + 4096);
    m_skrevet = 0;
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
    m_blokk.append(linje);
    m_blokk.append("\r\n", 2);
    if (m_blokk.size() >= Blokkstorrelse)
        skrivBlokk();
}

void RapportCsvFil::skrivBlokk()
{
    if (m_blokk.isEmpty())
        return;
    m_fil->write(m_blokk);
    m_fil->flush();
    // The file is made safe on the disk before it takes the old one's place. A large report would
    // have the user wait for all of it then; each block is sent on its way while the run goes on.
    ::sync_file_range(static_cast<int>(m_fil->handle()), m_skrevet, m_blokk.size(), SYNC_FILE_RANGE_WRITE);
    m_skrevet += m_blokk.size();
    m_blokk.resize(0);
}

bool RapportCsvFil::lukk()
{
    if (!m_fil)
        return false;
    skrivBlokk();
    if (g_feil == Feilinjeksjon::VedLagring)
        m_fil->cancelWriting();
    const bool ok = m_fil->commit();
    m_fil.reset();
    return ok;
}

void RapportCsvFil::forkast()
{
    m_blokk.resize(0);
    if (m_fil)
        m_fil->cancelWriting();
    m_fil.reset();
}
