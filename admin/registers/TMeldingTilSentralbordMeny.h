#pragma once

#include <QDialog>

#include "widgets/SkriptbarDialog.h"

struct StandardMelding;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Melding til sentralbord ": the ready-made short messages the switchboard and colleagues pick
// from, edited in place in one column. Every change writes the whole file at once.
class TMeldingTilSentralbordMeny : public QDialog, public SkriptbarDialog<TMeldingTilSentralbordMeny> {
    Q_OBJECT
public:
    explicit TMeldingTilSentralbordMeny(QWidget* parent = nullptr);

    // Reads the program's list again and shows it.
    void init();
    int visModalt();

    void ToolButton1Click();
    void ToolButton3Click();
    // The caption of the row was edited in place.
    void ListView1Edited(QTreeWidgetItem* rad);

    QTreeWidget* listView1() const { return m_listView1; }
    QToolButton* toolButton1() const { return m_toolButton1; }
    QToolButton* toolButton3() const { return m_toolButton3; }

protected:
    void keyPressEvent(QKeyEvent* hendelse) override;

private:
    StandardMelding* melding(const QTreeWidgetItem* rad) const;

    QTreeWidget* m_listView1 = nullptr;
    QToolButton* m_toolButton1 = nullptr;
    QToolButton* m_toolButton3 = nullptr;
    bool m_fyller = false;
};
