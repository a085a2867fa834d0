#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "core/data/AarsTotal.h"
#include "core/data/PeriodeTotaler.h"
#include "core/data/Tider.h"

class Ansatt;

// The totals the statistics window offers and how each page (week, month, year) shows them.
class Statistikkverdier {
public:
    enum Side { Uke = 0, Maaned = 1, Aar = 2 };

    struct Element {
        QString tekst;
        int tag = 0;
        bool underpunkt = false; // shown indented under the item above
    };

    // The items of every selector, top to bottom.
    static const std::vector<Element>& Elementer();

    // The value of the item on the page: hours as "h.mm", days whole, "N/A" where the page has none.
    static QString Verdi(int tag, Side side, const PeriodeTotaler& uke, const Tider& maaned, const AarsTotal& aar);

    // The seven days from Monday to Sunday of the week, none after today. The working timesheet is
    // put back afterwards.
    static PeriodeTotaler Ukesum(const Ansatt& ansatt, const QDate& mandag);

    // Where the page and the nine choices are kept, with the employee number appended.
    static QString Valgnoekkel();
};
