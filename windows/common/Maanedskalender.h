#pragma once

#include <QCalendarWidget>
#include <QDate>
#include <QSet>

class QTableView;

// The month calendar of the employee windows: ISO week numbers, Monday first, no mark on today, days
// the caller names in bold and one range of days drawn as selected. The caller either sets the range
// itself (on a click, say, to the whole week) or lets the user pick it: a click starts a range, a
// shift-click or a drag extends it from there, never longer than the caller allows.
class Maanedskalender : public QCalendarWidget {
    Q_OBJECT
public:
    explicit Maanedskalender(QWidget* parent = nullptr);

    void settFeteDager(const QSet<QDate>& dager);
    QSet<QDate> feteDager() const { return m_feteDager; }

    // An invalid date on either side clears the range; the ends may come in either order.
    void settOmraade(QDate fra, QDate til);
    QDate omraadeFra() const { return m_fra; }
    QDate omraadeTil() const { return m_til; }

    // With picking on, the user's clicks and drags choose the range; maksDager 0 means no limit.
    void settOmraadevalg(bool paa, int maksDager = 0);
    bool harOmraadevalg() const { return m_omraadevalg; }

    // The date in a cell of the day table (rows and columns as the table has them, headers
    // included); invalid for a header cell or outside the table.
    QDate datoICelle(int rad, int kolonne) const;
    QDate datoVed(const QPoint& punktIVisning) const;
    QTableView* dagtabell() const { return m_tabell; }

signals:
    // A day was clicked (after the calendar has moved its selection there).
    void dagKlikket(QDate dato);
    // The user has picked a range: on release of the mouse, or by moving with the keyboard.
    void omraadeValgt(QDate fra, QDate til);
    // Another month is shown, by the arrows, the month menu or the year field alike.
    void maanedEndret(int aar, int maaned);

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;

private:
    void utvidTil(QDate dato);
    void valgEndret();

    QTableView* m_tabell = nullptr;
    QSet<QDate> m_feteDager;
    QDate m_fra;
    QDate m_til;
    QDate m_anker;
    bool m_omraadevalg = false;
    int m_maksDager = 0;
    bool m_drar = false;
    // Set from a mouse release until the calendar has moved its selection, so that the selection it
    // moves to does not undo the range just picked.
    bool m_slippet = false;
};
