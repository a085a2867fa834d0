#pragma once

#include <QDialog>

#include "core/engine/Ansatt.h"
#include "widgets/SkriptbarDialog.h"
#include "windows/timesheet/Fravaersoversikt.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

// "Fravær i hele dager for år <year>": an employee's whole-day absence codes of one year counted
// per category and per code and month; the pointer over a row lists its dates in the status bar.
class TPagesDlg : public QDialog, public SkriptbarDialog<TPagesDlg> {
    Q_OBJECT
public:
    explicit TPagesDlg(QWidget* parent = nullptr);

    void Init(AnsattPtr AP, int Aarstall);
    // True when it closed with OK.
    bool visModalt();

    void StringGrid1MouseMove(int rad);
    void StringGrid2MouseMove(int rad);
    void Button2Click();
    void OKBtnClick();

    const Fravaersoversikt& oversikt() const { return m_oversikt; }
    QTabWidget* sider() const { return m_sider; }
    QTableWidget* stringGrid1() const { return m_stringGrid1; }
    QTableWidget* stringGrid2() const { return m_stringGrid2; }
    QLabel* datopanel() const { return m_datopanel; }
    QLabel* aarspanel() const { return m_aarspanel; }
    QPushButton* skrivUtKnapp() const { return m_skrivUt; }
    QPushButton* okKnapp() const { return m_ok; }

protected:
    void showEvent(QShowEvent* hendelse) override;

private:
    void fyllGrid(QTableWidget* grid, const QList<QStringList>& rader);
    void visStatus(const QString& tekst);

    AnsattPtr m_ansattP = nullptr;
    int m_aa = 0;
    Fravaersoversikt m_oversikt;
    QTabWidget* m_sider = nullptr;
    QTableWidget* m_stringGrid1 = nullptr;
    QTableWidget* m_stringGrid2 = nullptr;
    QLabel* m_datopanel = nullptr;
    QLabel* m_aarspanel = nullptr;
    QPushButton* m_skrivUt = nullptr;
    QPushButton* m_ok = nullptr;
};
