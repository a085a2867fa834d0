#pragma once

#include <QDialog>

#include "core/engine/Ansatt.h"
#include "widgets/SkriptbarDialog.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

// The hours an employee stamped on each project in each month of a year, one row per project.
class TVisProsjekterForm : public QDialog, public SkriptbarDialog<TVisProsjekterForm> {
    Q_OBJECT
public:
    explicit TVisProsjekterForm(QWidget* parent = nullptr);

    // Reads every month of the year; the working timesheet is put back afterwards.
    void Init(AnsattPtr AP, int Aarstall);
    bool visModalt();

    void OKBtnClick();
    void Button2Click();

    QTabWidget* sider() const { return m_sider; }
    QTableWidget* stringGrid1() const { return m_grid; }
    QLabel* statuslinje() const { return m_status; }
    QPushButton* okKnapp() const { return m_ok; }
    QPushButton* skrivUtKnapp() const { return m_skrivUt; }

protected:
    void showEvent(QShowEvent* hendelse) override;

private:
    AnsattPtr m_ansattP = nullptr;
    int m_aa = 0;
    QTabWidget* m_sider = nullptr;
    QTableWidget* m_grid = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_skrivUt = nullptr;
};
