/*
 * Switches entry fields between read-only and editable and recolours them to match. Four widget
 * families are tried by cast, since Qt gives them no common read-only interface; the state lives
 * in the widget and its palette, and nothing is stored here.
 */
#include "windows/common/Lesefelt.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

bool ErKunLes(const QWidget* felt)
{
    if (auto* l = qobject_cast<const QLineEdit*>(felt))
        return l->isReadOnly();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(felt))
        return p->isReadOnly();
    if (auto* t = qobject_cast<const QTextEdit*>(felt))
        return t->isReadOnly();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(felt))
        return s->isReadOnly();
    return false;
}

} // namespace

void SettLesefelt(QWidget* felt, bool kunLes)
{
    // Another kind of widget, or null, returns before the palette is touched.
    if (auto* l = qobject_cast<QLineEdit*>(felt))
        l->setReadOnly(kunLes);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(felt))
        p->setReadOnly(kunLes);
    else if (auto* t = qobject_cast<QTextEdit*>(felt))
        t->setReadOnly(kunLes);
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(felt))
        s->setReadOnly(kunLes);
    else
        return;
    QPalette p = felt->palette();
    // The colours come from the application's palette for this kind of widget, not from the field,
    // whose own Base may already have been overwritten with Window.
    const QPalette standard = QApplication::palette(felt);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(g, QPalette::Base, standard.color(g, kunLes ? QPalette::Window : QPalette::Base));
    felt->setPalette(p);
}

bool ErVistSomLesefelt(const QWidget* felt)
{
    return ErKunLes(felt) && felt->palette().color(QPalette::Base) == felt->palette().color(QPalette::Window);
}
