#pragma once

#include <QDate>
#include <memory>

#include "reports/frame/TRapportramme.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class Timelisteeksport;

// "Timeliste export til Excel": one row per employee and day over a chosen period, with the
// chosen fields, and a sum row per employee in the workbook.
class TInnUtRapForm1 : public TRapportramme {
    Q_OBJECT
public:
    explicit TInnUtRapForm1(QWidget* parent = nullptr);
    ~TInnUtRapForm1() override;

    QDateEdit* DateTimePicker1() const { return m_fra; }
    QDateEdit* DateTimePicker2() const { return m_til; }
    QLineEdit* NummerFormatEdit() const { return m_nummerformat; }
    QCheckBox* TaMedInaktiveCheckBox() const { return m_inaktive; }
    // The last row a sheet may use; lower in tests, so that a small run fills sheets.
    void settRadgrense(int rad) { m_radgrense = rad; }

protected:
    QString programnavn() const override { return QStringLiteral("sheetexport"); }
    QString overskrift() const override { return QStringLiteral("Timeliste export/deltaljert rapport"); }
    QString vindustittel() const override { return QStringLiteral("Timeliste export til Excel"); }
    QString csvFilnavn() const override { return QStringLiteral("SHEETEXPORT.CSV"); }
    bool foelgerIngenExcel() const override { return true; }
    QStringList FeltListe() const override;
    int tittelRad() const override;
    bool taMedAnsatt(const Ansatt& ansatt) const override;
    void fyllPeriodekontroller() override;
    void skrivTitler(Rapportutdata& utdata) override;
    void behandleAnsatt(Ansatt& ansatt, Rapportutdata& utdata) override;
    QString sluttmelding() const override { return QStringLiteral("Rapport avsluttet normalt!"); }
    void kjoringSlutter() override;

private:
    QDateEdit* m_fra;
    QDateEdit* m_til;
    QLineEdit* m_nummerformat;
    QCheckBox* m_inaktive;
    int m_radgrense;
    std::unique_ptr<Timelisteeksport> m_eksport;
};
