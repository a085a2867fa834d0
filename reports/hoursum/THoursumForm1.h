#pragma once

#include "reports/frame/TRapportramme.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class TFilKopieringDlg;

// "Hoursummering til Excel": one row per employee with hours, flexitime, overtime, paid absence,
// sick hours and holiday and leave days summed over a chosen date range.
class THoursumForm1 : public TRapportramme {
    Q_OBJECT
public:
    explicit THoursumForm1(QWidget* parent = nullptr);
    ~THoursumForm1() override;

    QDateEdit* DateTimePicker1() const { return m_fra; }
    QDateEdit* DateTimePicker2() const { return m_til; }
    QLineEdit* NummerFormatEdit() const { return m_nummerformat; }
    QCheckBox* InaktiveCheckBox() const { return m_inaktive; }

protected:
    QString programnavn() const override { return QStringLiteral("hoursum"); }
    QString overskrift() const override { return QStringLiteral("Hoursummering"); }
    QString vindustittel() const override { return QStringLiteral("Hoursummering til Excel"); }
    QString avdelingsetikett() const override { return QStringLiteral("&Velg avdeling(er)"); }
    QString csvFilnavn() const override { return QStringLiteral("HOURSUM.CSV"); }
    bool harStatuslinje() const override { return false; }
    bool taMedAnsatt(const Ansatt& ansatt) const override;
    void fyllPeriodekontroller() override;
    void skrivTitler(Rapportutdata& utdata) override;
    void behandleAnsatt(Ansatt& ansatt, Rapportutdata& utdata) override;
    void avsluttRapport(Rapportutdata& utdata) override;

private:
    QDateEdit* m_fra;
    QDateEdit* m_til;
    QLineEdit* m_nummerformat;
    QCheckBox* m_inaktive;
    // Created with the window as the other report programs do, never shown.
    TFilKopieringDlg* m_kopiering;
};
