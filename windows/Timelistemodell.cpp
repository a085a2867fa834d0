/*
 * Feeds a table view with one employee's month: Oppdater turns it into finished rows of texts, a
 * date colour and marks, and the model methods then look those rows up. Nothing is fetched from
 * the employee while painting, so a change in his data shows first after the next Oppdater. The
 * headings depend on the month and year kept beside the rows.
 */
#include "windows/Timelistemodell.h"

#include <QColor>

#include "core/data/DatoKlokke.h"

QList<Timelisterad> Timelistemodell::LagRader(const Ansatt& ansatt, int mnd, int aar, int dagensDag, int dagensMnd,
                                              int dagensAar)
{
    const Timelisteceller celler(ansatt, mnd, aar);
    QList<Timelisterad> rader;
    const int dager = DagerIMnd(mnd, aar);
    rader.reserve(dager);
    for (int d = 1; d <= dager; ++d) {
        Timelisterad r;
        r.tekst[Timelisteceller::Datokolonne] = Timelisteceller::Datotekst(d, mnd, aar);
        r.tekst[Timelisteceller::Fravaerskolonne] = celler.CelletekstFravaerskode(d);
        r.tekst[Timelisteceller::Merknadskolonne] = celler.CelletekstMerknad(d, -1);
        for (int k = Timelisteceller::FoersteSlotkolonne; k < Timelisteceller::Kolonner; ++k)
            r.tekst[static_cast<std::size_t>(k)] = celler.CelletekstStempling(d, k);
        r.farge = celler.Farge(d);
        r.merker = celler.Merker(d, dagensDag, dagensMnd, dagensAar);
        rader.append(r);
    }
    return rader;
}

void Timelistemodell::Oppdater(const Ansatt& ansatt, int mnd, int aar, int dagensDag, int dagensMnd, int dagensAar)
{
    // Rows, month and year change inside one reset, since the row count may go from 31 to 28 and
    // views must drop their old indexes.
    beginResetModel();
    m_mnd = mnd;
    m_aar = aar;
    m_rader = LagRader(ansatt, mnd, aar, dagensDag, dagensMnd, dagensAar);
    endResetModel();
}

int Timelistemodell::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent means Qt asks for children of a cell, and there are none.
    return parent.isValid() ? 0 : static_cast<int>(m_rader.size());
}

int Timelistemodell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Timelisteceller::Kolonner;
}

QVariant Timelistemodell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rader.size())
        return {};
    const Timelisterad& r = m_rader[index.row()];
    const int k = index.column();
    const QString& tekst = r.tekst[static_cast<std::size_t>(k)];
    switch (role) {
    case Qt::DisplayRole:
        // A remark that only repeats the code's description or the special day is shown grey.
        if (k == Timelisteceller::Merknadskolonne && tekst.startsWith(u'@'))
            return tekst.mid(1);
        return tekst;
    case Qt::ForegroundRole:
        if (k == Timelisteceller::Datokolonne && r.farge == Datofarge::Roed)
            return QColor(Qt::red);
        if (k == Timelisteceller::Datokolonne && r.farge == Datofarge::Blaa)
            return QColor(Qt::blue);
        // Tests the mark that DisplayRole strips: "@Ferie" is painted as a grey "Ferie", so the
        // stored text must keep its '@'.
        if (k == Timelisteceller::Merknadskolonne && tekst.startsWith(u'@'))
            return QColor(0x80, 0x80, 0x80);
        return {};
    default:
        return {};
    }
}

QVariant Timelistemodell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return Timelisteceller::Overskrift(section, m_mnd, m_aar);
    if (role == Qt::ToolTipRole)
        return Timelisteceller::Kolonnehint(section);
    return {};
}
