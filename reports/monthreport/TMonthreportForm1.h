#pragma once

#include "reports/frame/TRapportramme.h"

class QLabel;
class QListWidget;
class TFilKopieringDlg;

// "Månedsrapport": one row per employee with the chosen month's totals and balances.
class TMonthreportForm1 : public TRapportramme {
    Q_OBJECT
public:
    explicit TMonthreportForm1(QWidget* parent = nullptr);
    ~TMonthreportForm1() override;

    QListWidget* ListBox1() const { return m_maaneder; }
    // The progress window while a run lasts, else null.
    TFilKopieringDlg* fremdriftsvindu() const { return m_fremdrift; }

protected:
    QString programnavn() const override { return QStringLiteral("monthreport"); }
    QString overskrift() const override { return QStringLiteral("Månedlig oversikt timer/overtid/fravær"); }
    QString vindustittel() const override { return QStringLiteral("Månedsrapport"); }
    QString avdelingsetikett() const override { return QStringLiteral("&Avdelinger"); }
    QString csvFilnavn() const override { return QStringLiteral("MONTHREPORT.CSV"); }
    bool foelgerIngenExcel() const override { return true; }
    bool harStatuslinje() const override { return false; }
    QStringList FeltListe() const override;
    int tittelRad() const override { return 4; }
    void fyllPeriodekontroller() override;
    void skrivTitler(Rapportutdata& utdata) override;
    void behandleAnsatt(Ansatt& ansatt, Rapportutdata& utdata) override;
    void avsluttRapport(Rapportutdata& utdata) override;
    void kjoringSlutter() override;

private:
    QListWidget* m_maaneder;
    TFilKopieringDlg* m_fremdrift = nullptr;
    int m_mnd = 0;
    int m_aar = 0;
    // The month of the list's first item: the current month, or the one before it when the current
    // month's file could not be made.
    int m_foersteMnd = 0;
    int m_foersteAar = 0;
    int m_rader = 0;
};
