/*
 * Builds a titled box with labelled from and to date pickers and hands it back for the caller to
 * place.
 */
#include "reports/frame/Tidsromvalg.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

// fra and til must not be null. The box belongs to eier, and adding the pickers to its grid makes
// the box their parent, so they are deleted with it.
QGroupBox* LagTidsromvalg(QWidget* eier, QDateEdit* fra, QDateEdit* til)
{
    auto* tidsrom = new QGroupBox(QStringLiteral("&Tidsrom"), eier);
    auto* rutenett = new QGridLayout(tidsrom);
    // "&Til:" would share Alt+T with the group's own title.
    auto* fraEtikett = new QLabel(QStringLiteral("&Fra:"), tidsrom);
    auto* tilEtikett = new QLabel(QStringLiteral("T&il:"), tidsrom);
    fraEtikett->setBuddy(fra);
    tilEtikett->setBuddy(til);
    for (QDateEdit* velger : {fra, til}) {
        velger->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        velger->setCalendarPopup(true);
    }
    rutenett->addWidget(fraEtikett, 0, 0);
    rutenett->addWidget(fra, 0, 1);
    rutenett->addWidget(tilEtikett, 1, 0);
    rutenett->addWidget(til, 1, 1);
    return tidsrom;
}
