#pragma once

#include <QDateTime>

#include "reports/frame/TRapportramme.h"

class QCheckBox;
class QLineEdit;
class TFilKopieringDlg;

// "Statistikk overtid (Excel)": the overtime of every employee in the last 7 days, 4 weeks and
// year, counted back from the moment the program started.
class TOvertimestatForm1 : public TRapportramme {
    Q_OBJECT
public:
    explicit TOvertimestatForm1(QWidget* parent = nullptr);
    ~TOvertimestatForm1() override;

    QLineEdit* NummerFormatEdit() const { return m_nummerformat; }
    QCheckBox* InaktiveCheckBox() const { return m_inaktive; }
    QString OppstartValgtAvdeling() const { return kommandolinje().avdeling; }
    QString OppstartValgtSeksjon() const { return kommandolinje().seksjon; }
    QDateTime FraDato() const { return m_fraDato; }
    QDateTime Tildato() const { return m_tildato; }

protected:
    QString programnavn() const override { return QStringLiteral("overtimestat"); }
    QString overskrift() const override { return QStringLiteral("Statistikk overtid"); }
    QString vindustittel() const override { return QStringLiteral("Statistikk overtid (Excel)"); }
    QString avdelingsetikett() const override { return QStringLiteral("&Velg avdeling(er)"); }
    QString programfilkrav() const override { return QStringLiteral("OVERTIMESTAT"); }
    QString csvFilnavn() const override { return QStringLiteral("overtimestat.CSV"); }
    bool taMedAnsatt(const Ansatt& ansatt) const override;
    void skrivTitler(Rapportutdata& utdata) override;
    void behandleAnsatt(Ansatt& ansatt, Rapportutdata& utdata) override;
    void avsluttRapport(Rapportutdata& utdata) override;
    QString sluttmelding() const override;

private:
    QLineEdit* m_nummerformat;
    QCheckBox* m_inaktive;
    // Created with the window as the other report programs do, never shown.
    TFilKopieringDlg* m_kopiering;
    QDateTime m_tildato;
    QDateTime m_fraDato;
};
