#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "core/engine/Ansatt.h"
#include "core/engine/Maanedssletting.h"
#include "widgets/SkriptbarDialog.h"

class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Slette tidligere måneder": the months that have a month file, newest first; the tool button
// deletes the chosen month and every older one, with their correction and year-total files.
class TSletteMndMeny : public QDialog, public SkriptbarDialog<TSletteMndMeny> {
    Q_OBJECT
public:
    explicit TSletteMndMeny(QWidget* parent = nullptr);

    // Fills the list from today's month.
    void init();
    int visModalt();
    // Deletes the chosen month and the older ones, after the question and the test of the employees.
    void ToolButton1Click();
    // Selects the blocking employees in the employee window; answers how many it selected.
    void settMerker(std::function<int(const std::vector<AnsattPtr>&)> merk) { m_merk = std::move(merk); }

    // The month an item names.
    static SletteMaaned maanedI(const QTreeWidgetItem* element);

    QTreeWidget* listView1() const { return m_liste; }
    QToolButton* toolButton1() const { return m_slett; }

private:
    QTreeWidgetItem* valgtElement() const;
    void velgBare(const std::vector<SletteMaaned>& maaneder);

    std::function<int(const std::vector<AnsattPtr>&)> m_merk;
    QTreeWidget* m_liste = nullptr;
    QToolButton* m_slett = nullptr;
};
