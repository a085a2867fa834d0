/*
 * Supplies the shared report frame with what is particular to the year report. Small overrides
 * answer with fixed names, headings and layout choices, while four hooks fill the period controls,
 * write the titles, handle one employee and act when a run ends. The base class holds the virtual
 * interface, and the private members keep their values between its calls.
 */
#pragma once

#include "reports/frame/TRapportramme.h"

class QListWidget;
class TFilKopieringDlg;

// "Årsrapport": one row per employee with the chosen year's totals and balances.
class TYearreportForm1 : public TRapportramme {
    Q_OBJECT
public:
    explicit TYearreportForm1(QWidget* parent = nullptr);
    ~TYearreportForm1() override;

    QListWidget* ListBox1() const { return m_aar; }
    // Null until m_fremdrift has been set, so callers must check it before use.
    TFilKopieringDlg* fremdriftsvindu() const { return m_fremdrift; }

protected:
    QString programnavn() const override { return QStringLiteral("yearreport"); }
    QString overskrift() const override
    {
        return QStringLiteral("Oversikt timer/overtid/fravær hittil eller tidligere år");
    }
    int overskriftPunkt() const override { return 11; }
    QString vindustittel() const override { return QStringLiteral("Årsrapport"); }
    QString avdelingsetikett() const override { return QStringLiteral("&Avdeling(er)"); }
    QString csvFilnavn() const override { return QStringLiteral("YEARREPORT.CSV"); }
    bool harStatuslinje() const override { return false; }
    bool raderFerdigeEtterAnsatt() const override { return true; }
    QStringList FeltListe() const override;
    int tittelRad() const override { return 4; }
    void fyllPeriodekontroller() override;
    void skrivTitler(Rapportutdata& utdata) override;
    void behandleAnsatt(Ansatt& ansatt, Rapportutdata& utdata) override;
    void kjoringSlutter() override;

private:
    QListWidget* m_aar;
    TFilKopieringDlg* m_fremdrift = nullptr;
    int m_valgtAar = 0;
    int m_rader = 0;
};
