#include "core/data/NorskeQtTekster.h"

#include <QCoreApplication>
#include <QTranslator>

bool InstallerNorskeQtTekster()
{
    // One translator for the whole run, installed once however often a program or test asks.
    static QTranslator* oversetter = nullptr;
    if (oversetter)
        return true;
    auto* ny = new QTranslator(QCoreApplication::instance());
    if (!ny->load(QStringLiteral(":/oversettelser/korvanta_qt_nb.qm"))) {
        delete ny;
        return false;
    }
    QCoreApplication::installTranslator(ny);
    oversetter = ny;
    return true;
}
