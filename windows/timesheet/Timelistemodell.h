#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <array>

#include "windows/timesheet/Timelisteceller.h"

class Ansatt;

// One day row of the timesheet's day grid as it is painted.
struct Timelisterad {
    std::array<QString, Timelisteceller::Kolonner> tekst; // the remark uncut
    Datofarge farge = Datofarge::Standard;
    Datomerker merker;
};

// The day grid's rows, taken from the month in TimelisteBuffer when it is loaded or changed, so
// that painting asks nothing of the working-time groups.
class Timelistemodell : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int MerkerRolle = Qt::UserRole + 1;

    explicit Timelistemodell(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Reads every day of the month afresh.
    void Oppdater(const Ansatt& ansatt, int mnd, int aar, int dagensDag, int dagensMnd, int dagensAar);
    // The rows of a month, as Oppdater takes them.
    static QList<Timelisterad> LagRader(const Ansatt& ansatt, int mnd, int aar, int dagensDag, int dagensMnd,
                                        int dagensAar);

    const Timelisterad& rad(int dag) const { return m_rader[dag - 1]; }
    int antallDager() const { return static_cast<int>(m_rader.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& verdi, int role) override;

    // Editing is switched on for one column at a time, as the selection moves.
    void SettRedigerbarKolonne(int kolonne) { m_redigerbarKolonne = kolonne; }
    int redigerbarKolonne() const { return m_redigerbarKolonne; }
    // The text the cell editor starts with.
    void SettRedigeringstekst(const QString& tekst) { m_redigeringstekst = tekst; }
    const QString& redigeringstekst() const { return m_redigeringstekst; }
    // Repaints a day after the day in TimelisteBuffer changed.
    void OppdaterDag(const Ansatt& ansatt, int dag, int dagensDag, int dagensMnd, int dagensAar);

signals:
    // The cell editor closed with this text.
    void tekstRedigert(const QModelIndex& index, const QString& tekst);

private:
    QList<Timelisterad> m_rader;
    int m_mnd = 1;
    int m_aar = 2000;
    int m_redigerbarKolonne = -1;
    QString m_redigeringstekst;
};
