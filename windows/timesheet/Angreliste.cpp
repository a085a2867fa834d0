/*
 * Keeps the undo entries as text lines whose fixed-width key Siste reads back by position, with
 * the day snapshots in an array found by the key's column.
 */
#include "windows/timesheet/Angreliste.h"

namespace {

QString ToSifre(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char(' '));
}

} // namespace

QString Angreliste::Nokkel(int kolonne, int rad)
{
    return u'[' + ToSifre(kolonne) + u',' + ToSifre(rad) + u']';
}

bool Angreliste::LeggTil(int kolonne, int rad, const QString& tekst)
{
    const QString nokkel = Nokkel(kolonne, rad);
    bool erstattet = false;
    // Only the newest entry is compared: changing cells A, B and A again leaves three entries.
    if (!m_fifo.isEmpty() && m_fifo.last().contains(nokkel)) {
        m_fifo.removeLast();
        erstattet = true;
    }
    m_fifo.append(nokkel + QStringLiteral(": ") + tekst);
    return erstattet;
}

bool Angreliste::LeggTilDag(int rad, const DagTider& dag, const QString& tekst)
{
    bool toemt = false;
    if (m_indeks == SisteDag) {
        m_indeks = FoersteDag;
        // The snapshots are about to be overwritten from 50, so old lines must not point at them.
        m_fifo.clear();
        toemt = true;
    } else {
        ++m_indeks;
    }
    m_dager[std::size_t(m_indeks - FoersteDag)] = dag;
    m_fifo.append(Nokkel(m_indeks, rad) + QStringLiteral(": ") + tekst);
    return toemt;
}

Angreliste::Oppfoering Angreliste::Siste() const
{
    Oppfoering o;
    if (m_fifo.isEmpty())
        return o;
    const QString& linje = m_fifo.last();
    // In "[ 3, 5]: 7.30K" the column starts at 1, the row at 4, and the text after the colon at 8.
    o.kolonne = linje.mid(1, 2).trimmed().toInt();
    o.rad = linje.mid(4, 2).trimmed().toInt();
    o.tekst = linje.mid(8).trimmed();
    if (o.kolonne >= FoersteDag && o.kolonne <= SisteDag)
        o.dag = m_dager[std::size_t(o.kolonne - FoersteDag)];
    return o;
}

void Angreliste::Nullstill()
{
    m_fifo.clear();
    m_indeks = FoersteDag - 1;
}
