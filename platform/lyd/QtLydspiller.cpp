#include "platform/lyd/QtLydspiller.h"

#include <QFileInfo>
#include <QUrl>

bool QtLydspiller::aapne(const QString& filnavn)
{
    if (!QFileInfo(filnavn).isFile())
        return false;
    m_effekt.setSource(QUrl::fromLocalFile(filnavn));
    return true;
}

void QtLydspiller::spill()
{
    // A sound asked for before the file has loaded is played as soon as it has.
    m_effekt.play();
}
