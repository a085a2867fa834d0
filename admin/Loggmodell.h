#pragma once

#include <QAbstractTableModel>
#include <QList>

#include <vector>

#include "core/data/Loggleser.h"

// The entries of one log file as the log viewer's table shows them, in the order of the last sort.
class Loggmodell : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void settOppfoeringer(QList<Loggoppfoering> oppfoeringer);
    void sorter(int kolonne, bool stigende);
    const Loggoppfoering& oppfoering(int rad) const;

    int rowCount(const QModelIndex& forelder = {}) const override;
    int columnCount(const QModelIndex& forelder = {}) const override;
    QVariant data(const QModelIndex& indeks, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int del, Qt::Orientation retning, int rolle = Qt::DisplayRole) const override;

private:
    QList<Loggoppfoering> m_oppfoeringer;
    std::vector<int> m_rekkefoelge;
};
