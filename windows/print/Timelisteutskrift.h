#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <memory>

#include "core/data/PeriodeTotaler.h"
#include "core/engine/Ansatt.h"
#include "platform/print/Utskriftsjobb.h"
#include "windows/print/Boks.h"

// The printed timesheet as pages of drawing operations: a landscape form of boxes with the
// employee's particulars, one row per day, a SUM row, a SALDO row with the month's stored totals
// and signature lines or a notice that the month is still open; or, for a date range, an hour-sum
// report of 32 days a page. It draws from the month in TimelisteBuffer; the range report reads its
// months itself. Nothing here touches a printer.
class Timelisteutskrift {
public:
    explicit Timelisteutskrift(const Sideflate& flate);

    // Layout units to device pixels at the page's current height (portrait until the header's boxes
    // are placed, landscape after).
    int EnhetTilPunkter(double enheter) const;

    void BokserCreate();
    void BokserFree();
    // The header of a page and the start of its job; SideNr 0 for the month printout.
    void ToppTekst(const QString& PeriodeTekst, int SideNr);
    // The month m/aa as TimelisteBuffer holds it, with AnsattP's status record.
    void SkrivUtTimeliste();
    // The days fra..til, each month read as it is reached.
    void SkrivHoursumRapport(const QDate& fra, const QDate& til);
    // "logo.bmp" of the program folder at (X, Y), 2.5 units high; nothing when it is missing.
    void SkrivutLogo(int X, int Y);

    const QList<Utskriftsjobb>& jobber() const { return m_jobber; }
    const Sideflate& flate() const { return m_flate; }

    AnsattPtr AnsattP = nullptr;
    int m = 1;
    int aa = 2000;
    double FleksitidForrigeMnd = 0;
    std::unique_ptr<Boks> Overskrift, navn, avdeling, lonnsnr, Arbeidstidgruppe, normaltid, avspasering, ferietilgode,
        Utskriftsdato, dato, Fravaerskode, kommentar, inn, ut, inn2, ut2, Fleksitid, timer, o1, o2, o3, liten;
    bool OT1Benyttes = true;
    bool OT2Benyttes = true;
    bool OT3Benyttes = true;
    bool BetFrBenyttes = false;
    bool UB_benyttes = false;
    double NormaltidDenneMnd = 0;
    bool Flex = false;

private:
    Utskriftsside& side();
    // Every box of the form, for making and freeing them together.
    std::array<std::unique_ptr<Boks>*, 22> alleBokser();
    Boks::Enhet enhet() const;
    // One cell of a day row from venstre to hoeyre.
    void celle(int venstre, int hoeyre, int topp, int bunn, const QString& tekst, double venstremarg, double toppmarg,
               int punkt = 10, bool fet = false, const QString& linje2 = QString());
    // The day's row at topp; lesbar false prints the date only. The day's values go into sum.
    void dagsrad(int d, int mnd, int aar, int topp, bool hoursum, bool lesbar, PeriodeTotaler& sum);
    void sumrad(int topp, const PeriodeTotaler& sum, bool desimaler);
    void saldorad(int topp, const PeriodeTotaler& sum);

    Sideflate m_flate;
    int m_hoeyde;
    bool m_hoursum = false;
    QList<Utskriftsjobb> m_jobber;
};
