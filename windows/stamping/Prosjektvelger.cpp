/*
 * The fill puts each project number as text in column 0, and the choice by number compares against
 * that same column, so a number is found only after a fill that included it.
 */
#include "windows/stamping/Prosjektvelger.h"

#include <QComboBox>
#include <QStandardItemModel>

void CBColumnLesinnAlle(QComboBox* velger, const QString& sokestreng, const TProsjekt& prosjekter)
{
    auto* modell = qobject_cast<QStandardItemModel*>(velger->model());
    if (!modell || modell->columnCount() < 2) {
        modell = new QStandardItemModel(0, 2, velger);
        velger->setModel(modell);
    }
    const QString skrevet = velger->isEditable() ? velger->currentText() : QString();
    modell->removeRows(0, modell->rowCount());
    for (const auto& [nummer, navn] : prosjekter.AktiveProsjekter(sokestreng))
        modell->appendRow({new QStandardItem(nummer), new QStandardItem(navn)});
    // Dropping the current row can empty the edit field too, so the saved text is put back last.
    velger->setCurrentIndex(-1);
    if (velger->isEditable())
        velger->setEditText(skrevet);
}

void SetCBText(QComboBox* velger, qint64 nummer)
{
    const QString tekst = QString::number(nummer);
    const QAbstractItemModel* modell = velger->model();
    for (int rad = 0; rad < modell->rowCount(); ++rad) {
        if (modell->index(rad, 0).data().toString() == tekst) {
            velger->setCurrentIndex(rad);
            return;
        }
    }
    velger->setCurrentIndex(-1);
}
