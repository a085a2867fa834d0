#pragma once

#include <QDate>
#include <QString>

// A month to show in the timesheet, on top of the stamping fixture: employee 1 (started 1 March
// 2026, group 1, last stamping Monday 11 May 2026) with month files for March to May 2026, today
// Tuesday 12 May. May holds:
//   1-2 locked (the lock date is the 3rd); 3 a Sunday;
//   4 "7.30 11.30 12.00 16.00" with the remark "Kurs"; 5 "7.30 11.30 0.00 13.00" (an emptied slot);
//   6 holiday code FML without stampings; 7 nothing but the typed remark "@Ferie";
//   8 a 100 % sick day; 9 (Saturday) "0.00O 2.00" (imposed overtime from midnight);
//   13 a special day with normal hours 8-11.30 ("Halv dag"); 14 a special day off ("Kr.himmelfartsdag").
// Group 1 is the stamping fixture's flexitime group (normal 8-11.30 and 12-15.30, unpaid lunch),
// optionally with on-call scheme 1 or overtime rates as texts.
namespace Timelistefikstur {

struct Valg {
    bool vakt = false;
    bool satserSomTekst = false;
    // The flexitime carry-over limits of group 1.
    double fleksMin = -10;
    double fleksMaks = 10;
};

constexpr int Ansatt1 = 1;
inline const QDate Idag{2026, 5, 12};

void bygg(const QString& katalog, const Valg& valg = {});
// Sets a remark on a day of the employee's month (stored bytes).
void skrivMerknad(int ansattNr, const QDate& dato, const QByteArray& merknad);

} // namespace Timelistefikstur
