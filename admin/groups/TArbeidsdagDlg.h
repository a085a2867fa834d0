#pragma once

#include <QDialog>

#include "admin/groups/Dagplanrutenett.h"
#include "core/engine/ArbeidsDag.h"
#include "widgets/SkriptbarDialog.h"

class Fridag;
class List;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTableWidget;

// "Definering av arbeidsdag": the time blocks of one day plan, ordinary and imposed overtime, in
// two grids; for a special day also its name and date range. The dialog checks and rebuilds the
// plan in memory only; the caller writes the group's files. One dialog serves the whole program,
// and the day clipboard outlives it.
class TArbeidsdagDlg : public QDialog, public SkriptbarDialog<TArbeidsdagDlg> {
    Q_OBJECT
public:
    explicit TArbeidsdagDlg(QWidget* parent = nullptr);

    // Prepares the dialog for the plan: both grids filled from its chains, the ordinary grid the
    // one focused. The caller then sets name, period text and date panel.
    void Init(ArbeidsDag* plan);
    void settDefaultGrid(bool paalagtOvertid);
    int visModalt();

    // A weekday: its name in upper case (not editable), the period text, no date panel. True when
    // OK rebuilt the plan.
    bool VisUkedag(ArbeidsDag& plan, int ukedag, const QString& tidsrom, bool paalagtOvertid = false);
    // A special day of the group, by its kind of date. A calendar range can be renamed and
    // re-dated; a new range that overlaps another special day is refused with a beep and the
    // message, and the special day is left as it was. True when the special day was changed (in
    // memory only).
    bool VisFridag(List& gruppe, Fridag& fridag, int aar);
    // "Hver " + the weekday in lower case.
    static QString UkedagTidsrom(int ukedag);

    // OK: checks, rebuilds the plan and closes; false (dialog open) at the first failure.
    bool Button1Click();
    void Button2Click();
    // Insert: a blank row at the current row of the grid in focus.
    void SettinnlinjeClick();
    // "Slett": clears the cell being edited, else removes the current row.
    void SlettExecute();
    void KopierArbdagExecute();
    void LimInnArbDagExecute();
    // Writes a menu item's caption into the current cell of the grid in focus.
    void PopupHandler1(const QString& tekst);
    // The menu a right click at the cell (rad, kolonne) of the grid opens, with that cell made
    // current; none on a cell outside the grid.
    QMenu* Kontekstmeny(QTableWidget* grid, int rad, int kolonne);

    Dagplanrutenett rutenett(bool paalagtOvertid) const;
    void settRutenett(const Dagplanrutenett& rutenett);

    ArbeidsDag* ArbeidsDagP = nullptr;
    bool ArbeidsdagEndret = false;

    QLineEdit* edit1() const { return m_edit1; }
    QLabel* tidsromLabel() const { return m_tidsromLabel; }
    QWidget* panel1() const { return m_panel1; }
    QSpinBox* spinEdit1() const { return m_spinEdit1; }
    QSpinBox* spinEdit2() const { return m_spinEdit2; }
    QComboBox* comboFraMnd() const { return m_comboFraMnd; }
    QComboBox* comboTilMnd() const { return m_comboTilMnd; }
    QTableWidget* stringGrid1() const { return m_grid1; }
    QTableWidget* stringGrid2() const { return m_grid2; }
    QPushButton* button1() const { return m_button1; }
    QAction* limInnArbeidsdag() const { return m_limInnArbDag; }

protected:
    void showEvent(QShowEvent* hendelse) override;
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;

private:
    QTableWidget* lagGrid(const char* navn, const QString& hint);
    void tomGrid(QTableWidget* grid);
    void skrivGrid(QTableWidget* grid, const Dagplanrutenett& rutenett);
    QTableWidget* fokusGrid() const;
    QLineEdit* aapenCelle() const;
    void celleForlatt(QTableWidget* grid, int rad, int kolonne);
    bool kanEndre() const;

    QTableWidget* m_defaultGrid = nullptr;
    QTableWidget* m_sistHoeyreklikket = nullptr;
    QLineEdit* m_edit1 = nullptr;
    QLabel* m_tidsromLabel = nullptr;
    QWidget* m_panel1 = nullptr;
    QSpinBox* m_spinEdit1 = nullptr;
    QSpinBox* m_spinEdit2 = nullptr;
    QComboBox* m_comboFraMnd = nullptr;
    QComboBox* m_comboTilMnd = nullptr;
    QTableWidget* m_grid1 = nullptr;
    QTableWidget* m_grid2 = nullptr;
    QPushButton* m_button1 = nullptr;
    QAction* m_limInnArbDag = nullptr;
    QMenu* m_typeMeny1 = nullptr;
    QMenu* m_typeMeny2 = nullptr;
    QMenu* m_tidMeny = nullptr;
};
