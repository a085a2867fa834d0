#pragma once

#include <memory>

#include "reports/frame/TRapportramme.h"

class Fravaersperiodefinner;
class QDateEdit;
class TFilKopieringDlg;

// "Registreringsskjema for fravær": one row per absence period of every employee of the chosen
// departments in a chosen date range, a form to be dated and signed at its foot.
class TAbsenceformForm1 : public TRapportramme {
    Q_OBJECT
public:
    explicit TAbsenceformForm1(QWidget* parent = nullptr);
    ~TAbsenceformForm1() override;

    QDateEdit* DateTimePicker1() const { return m_fra; }
    QDateEdit* DateTimePicker2() const { return m_til; }

protected:
    QString programnavn() const override { return QStringLiteral("absenceform"); }
    QString overskrift() const override { return QStringLiteral("Fraværsskjema"); }
    QString vindustittel() const override { return QStringLiteral("Registreringsskjema for fravær"); }
    QString avdelingsetikett() const override { return QStringLiteral("&Velg avdeling(er)"); }
    QString csvFilnavn() const override { return QStringLiteral("ABSENCEFORM.CSV"); }
    bool harStatuslinje() const override { return false; }
    void fyllPeriodekontroller() override;
    void skrivTitler(Rapportutdata& utdata) override;
    void behandleAnsatt(Ansatt& ansatt, Rapportutdata& utdata) override;
    void avsluttRapport(Rapportutdata& utdata) override;
    // A row is done once written; only the foot comes after the last.
    bool raderFerdigeEtterAnsatt() const override { return true; }
    void kjoringSlutter() override;

private:
    QDateEdit* m_fra;
    QDateEdit* m_til;
    // Created with the window as the other report programs do, never shown.
    TFilKopieringDlg* m_kopiering;
    std::unique_ptr<Fravaersperiodefinner> m_finner; // for the run in progress
};
