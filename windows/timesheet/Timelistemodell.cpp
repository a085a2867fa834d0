/*
 * Builds a whole month of row texts, colours and markers in advance and serves the view from that
 * copy. Oppdater rebuilds all rows and OppdaterDag a single one, both through LagRad, so a change
 * in the employee's data shows only after one of them is called. Edits go the other way: the
 * editable column and the start text are set first, and setData hands the typed text on by signal.
 */
#include "windows/timesheet/Timelistemodell.h"

#include <QColor>

#include "core/data/DatoKlokke.h"

namespace {

Timelisterad LagRad(const Timelisteceller& celler, int d, int mnd, int aar, int dagensDag, int dagensMnd, int dagensAar)
{
    Timelisterad r;
    r.tekst[Timelisteceller::Datokolonne] = Timelisteceller::Datotekst(d, mnd, aar);
    r.tekst[Timelisteceller::Fravaerskolonne] = celler.CelletekstFravaerskode(d);
    r.tekst[Timelisteceller::Merknadskolonne] = celler.CelletekstMerknad(d, -1);
    for (int k = Timelisteceller::FoersteSlotkolonne; k < Timelisteceller::Kolonner; ++k)
        r.tekst[static_cast<std::size_t>(k)] = celler.CelletekstStempling(d, k);
    r.farge = celler.Farge(d);
    r.merker = celler.Merker(d, dagensDag, dagensMnd, dagensAar);
    return r;
}

} // namespace

QList<Timelisterad> Timelistemodell::LagRader(const Ansatt& ansatt, int mnd, int aar, int dagensDag, int dagensMnd,
                                              int dagensAar)
{
    const Timelisteceller celler(ansatt, mnd, aar);
    QList<Timelisterad> rader;
    const int dager = DagerIMnd(mnd, aar);
    rader.reserve(dager);
    for (int d = 1; d <= dager; ++d)
        rader.append(LagRad(celler, d, mnd, aar, dagensDag, dagensMnd, dagensAar));
    return rader;
}

void Timelistemodell::OppdaterDag(const Ansatt& ansatt, int dag, int dagensDag, int dagensMnd, int dagensAar)
{
    // Rows are indexed from 0 and days from 1. A day outside the loaded month is ignored, which
    // also covers a model that has not been filled yet.
    if (dag < 1 || dag > m_rader.size())
        return;
    m_rader[dag - 1] =
        LagRad(Timelisteceller(ansatt, m_mnd, m_aar), dag, m_mnd, m_aar, dagensDag, dagensMnd, dagensAar);
    // No roles are named, so the view refreshes both text and colour across the whole row.
    emit dataChanged(index(dag - 1, 0), index(dag - 1, Timelisteceller::Kolonner - 1));
}

Qt::ItemFlags Timelistemodell::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // The initial column number -1 matches no valid index, so nothing is editable until a column
    // is chosen.
    if (index.isValid() && index.column() == m_redigerbarKolonne)
        f |= Qt::ItemIsEditable;
    return f;
}

bool Timelistemodell::setData(const QModelIndex& index, const QVariant& verdi, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    // The row is left as it was. Whoever receives the signal must change the day and then call
    // OppdaterDag, or the cell goes on showing its old text.
    emit tekstRedigert(index, verdi.toString());
    return true;
}

void Timelistemodell::Oppdater(const Ansatt& ansatt, int mnd, int aar, int dagensDag, int dagensMnd, int dagensAar)
{
    // The number of rows differs between months, so the view must drop its indexes before m_rader
    // is replaced. The month and year change inside the same reset because the header texts depend
    // on them.
    beginResetModel();
    m_mnd = mnd;
    m_aar = aar;
    m_rader = LagRader(ansatt, mnd, aar, dagensDag, dagensMnd, dagensAar);
    endResetModel();
}

int Timelistemodell::rowCount(const QModelIndex& parent) const
{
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
    case Qt::EditRole:
        // The same text is given for whichever cell is asked, so SettRedigeringstekst must be
        // called before an editor opens.
        return m_redigeringstekst;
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
        // The leading '@' stays in the stored row text as the mark for grey; only the display role
        // strips it.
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
