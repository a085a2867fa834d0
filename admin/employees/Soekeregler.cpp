/*
 * Finds rows by text or by repeated name; the list search leaves each cell to SokCelleTreff, and
 * the duplicate search compares neighbours only, so equal names must stand together.
 */
#include "admin/employees/Soekeregler.h"

#include <QTreeWidget>

bool SokCelleTreff(const QString& celle, const QString& streng, bool matchCase, bool partial)
{
    QString s = celle.trimmed();
    QString t = streng;
    if (!matchCase) {
        s = s.toUpper();
        t = t.toUpper();
    }
    if (partial)
        return s.contains(t);
    const QString blank = QStringLiteral(" ");
    // "Hansen" hits "Hansen, Ola" by the comma rule and "Ola Hansen" by the ending.
    return s == t || s.contains(blank + t + blank) || s.startsWith(t + blank) ||
           s.startsWith(t + QStringLiteral(", ")) || s.endsWith(t);
}

int SokIListe(const QTreeWidget& liste, const QString& streng, int start, bool matchCase, bool partial)
{
    const int kolonner = liste.columnCount();
    // A negative start counts as row 0; one past the last row gives -1.
    for (int rad = qMax(0, start); rad < liste.topLevelItemCount(); ++rad) {
        const QTreeWidgetItem* item = liste.topLevelItem(rad);
        for (int k = 0; k < kolonner; ++k) {
            if (liste.isColumnHidden(k) || liste.columnWidth(k) <= 0)
                continue;
            if (SokCelleTreff(item->text(k), streng, matchCase, partial))
                return rad;
        }
    }
    return -1;
}

int FinnNesteDublett(const QStringList& navn, int fra)
{
    // The names "Ann", "Per", "per" searched from 0 give 2. A list of fewer than two names never
    // enters the loop.
    for (qsizetype i = qMax(0, fra); i + 1 < navn.size(); ++i)
        if (navn[i].compare(navn[i + 1], Qt::CaseInsensitive) == 0)
            return int(i + 1);
    return -1;
}
