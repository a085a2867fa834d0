#pragma once

#include <QList>
#include <QString>
#include <functional>

class Ansatt;

// One item of the timesheet's "Gå til" month list: a month ("M" + month + year), or a year
// ("AARSTALL") holding its months.
struct Maanedspunkt {
    QString tekst;
    QString navn;
    QList<Maanedspunkt> under;

    bool operator==(const Maanedspunkt&) const = default;
};

// The months an employee can move to from the timesheet, newest first.
class Maanedsliste {
public:
    using Valgbar = std::function<bool(int mnd, int aar)>;

    // The months of the year from mnd down to January, then one item per earlier year with its
    // months from December down; the list ends at the first month that cannot be chosen.
    static QList<Maanedspunkt> Bygg(int mnd, int aar, const Valgbar& valgbar);
    // A month can be chosen when its month file exists and it is not before his start month.
    static bool ErValgbar(const Ansatt& ansatt, int mnd, int aar);
    // Month and year of a month item's name; false for any other name.
    static bool TolkNavn(const QString& navn, int& mnd, int& aar);
};
