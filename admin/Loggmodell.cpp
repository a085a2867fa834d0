/*
 * Serves log entries to a table view through an index vector, so sorting never moves the entries
 * themselves. Loading a list resets the vector to file order, sorting replaces it, and every row
 * look-up goes through it. Both changes are wrapped in a model reset, which makes attached views
 * drop their old indexes and read again.
 */
#include "admin/Loggmodell.h"

void Loggmodell::settOppfoeringer(QList<Loggoppfoering> oppfoeringer)
{
    beginResetModel();
    m_oppfoeringer = std::move(oppfoeringer);
    m_rekkefoelge.resize(static_cast<size_t>(m_oppfoeringer.size()));
    // Identity order: row i shows entry i until the first sort.
    for (size_t i = 0; i < m_rekkefoelge.size(); ++i)
        m_rekkefoelge[i] = static_cast<int>(i);
    endResetModel();
}

void Loggmodell::sorter(int kolonne, bool stigende)
{
    std::vector<int> rekkefoelge = SorterLogg(m_oppfoeringer, kolonne, stigende);
    beginResetModel();
    m_rekkefoelge = std::move(rekkefoelge);
    endResetModel();
}

const Loggoppfoering& Loggmodell::oppfoering(int rad) const
{
    // Maps view row to entry: with the order {2, 0, 1}, row 0 shows entry 2. The row is not
    // checked here, so it must be below rowCount().
    return m_oppfoeringer[m_rekkefoelge[static_cast<size_t>(rad)]];
}

int Loggmodell::rowCount(const QModelIndex& forelder) const
{
    // A table has no child rows, so a valid parent gives 0.
    return forelder.isValid() ? 0 : static_cast<int>(m_rekkefoelge.size());
}

int Loggmodell::columnCount(const QModelIndex& forelder) const
{
    return forelder.isValid() ? 0 : 4;
}

QVariant Loggmodell::data(const QModelIndex& indeks, int rolle) const
{
    if (rolle != Qt::DisplayRole || !indeks.isValid() || indeks.row() >= rowCount())
        return {};
    const Loggoppfoering& o = oppfoering(indeks.row());
    switch (indeks.column()) {
    case LoggDato:
        return o.dato;
    case LoggFra:
        return o.fra;
    case LoggNavn:
        return o.navn;
    default:
        return o.tekst;
    }
}

QVariant Loggmodell::headerData(int del, Qt::Orientation retning, int rolle) const
{
    if (retning != Qt::Horizontal || rolle != Qt::DisplayRole)
        return {};
    static const char* const titler[] = {"Dato", "Fra", "Navn", "Tekst"};
    return del >= 0 && del < 4 ? QString::fromLatin1(titler[del]) : QVariant();
}
