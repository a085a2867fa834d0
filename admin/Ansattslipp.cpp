/*
 * Lets the user drop entries from the group list on the employee list and the two working-time
 * lists. The constructor hooks one event filter onto the three viewports, and that filter answers
 * the enter, move and drop events of each drag. A valid drop first selects the row under the
 * pointer, if it landed on an employee, and then calls the callback handed to the constructor, so
 * the callback finds the right employee selected.
 */
#include "admin/Ansattslipp.h"

#include <QDropEvent>
#include <QTreeWidget>

#include "admin/TJobbMedAnsatte.h"

Ansattslipp::Ansattslipp(TJobbMedAnsatte& ansatte, QTreeWidget* gruppeliste, Tilknytning tilknytning, QObject* parent)
    : QObject(parent), m_ansatte(ansatte), m_gruppeliste(gruppeliste), m_tilknytning(std::move(tilknytning))
{
    for (QTreeWidget* liste :
         {m_ansatte.listView1(), m_ansatte.hovedarbeidstidListe(), m_ansatte.tidsavgrensetListe()}) {
        liste->viewport()->setAcceptDrops(true);
        liste->viewport()->installEventFilter(this);
    }
}

bool Ansattslipp::eventFilter(QObject* objekt, QEvent* hendelse)
{
    const QEvent::Type type = hendelse->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    // Enter and move events derive from QDropEvent in Qt, so this cast holds for all three types
    // let through above.
    auto* slipp = static_cast<QDropEvent*>(hendelse);
    if (slipp->source() != m_gruppeliste) {
        slipp->ignore();
        return true;
    }
    QTreeWidget* ansattliste = m_ansatte.listView1();
    // Stays -1 over the two period lists, and the drop then leaves the employee selection as it
    // is.
    int rad = -1;
    if (objekt == ansattliste->viewport()) {
        const QTreeWidgetItem* element = ansattliste->itemAt(slipp->position().toPoint());
        rad = element ? ansattliste->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(element)) : -1;
        if (rad < 0) {
            slipp->ignore();
            return true;
        }
    }
    slipp->acceptProposedAction();
    if (type != QEvent::Drop)
        return true;
    if (rad >= 0)
        m_ansatte.velgRad(rad);
    const bool tidsavgrenset = objekt == m_ansatte.tidsavgrensetListe()->viewport();
    m_tilknytning(2, tidsavgrenset ? 21 : 1);
    return true;
}
