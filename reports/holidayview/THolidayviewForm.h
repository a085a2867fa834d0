#pragma once

#include <vector>

#include "reports/frame/TRapportramme.h"
#include "reports/holidayview/Ferieoversikt.h"

class QCheckBox;
class QListWidget;
class TFilKopieringDlg;

// "Holidayview til Excel": a calendar sheet per chosen month with a row of day marks for each
// employee, written as a workbook or drawn as a PDF.
class THolidayviewForm : public TRapportramme {
    Q_OBJECT
public:
    explicit THolidayviewForm(QWidget* parent = nullptr);
    ~THolidayviewForm() override;

    QListWidget* ListBox1() const { return m_maaneder; }
    QCheckBox* TaMedInaktiveCheckBox() const { return m_inaktive; }
    QCheckBox* TilPDFcb() const { return m_tilPdf; }
    QString OppstartValgtAvdeling() const { return kommandolinje().avdeling; }
    QString OppstartValgtSeksjon() const { return kommandolinje().seksjon; }

    // Argument 1 is only ever "NOEXCEL" (which changes nothing: the output is always a file), 2 the
    // department and 3 the section; settings given as /KEY=value are no argument.
    static Rapportkommandolinje TolkArgumenter(const QStringList& argumenter);

protected:
    QString programnavn() const override { return QStringLiteral("holidayview"); }
    QString overskrift() const override { return QStringLiteral("Holidayview til Excel"); }
    QString avdelingsetikett() const override { return QStringLiteral("&Velg avdeling(er)"); }
    bool krevStartnokkel() const override { return false; }
    bool kortOppstart() const override { return true; }
    QString programfilkrav() const override { return QStringLiteral("HOLIDAY"); }
    Rapportkommandolinje tolkKommandolinje(const QStringList& argumenter) const override
    {
        return TolkArgumenter(argumenter);
    }
    QString csvFilnavn() const override { return QStringLiteral("Holidayview"); }
    bool harCsv() const override { return false; }
    QString utdatafilnavn(const QString& mappe) const override;
    QString skrivUtdatafil(Rapportutdata& utdata, const QString& filnavn) override;
    bool leverVedAvbrudd() const override { return false; }
    QString behandlerTekst(const Ansatt& ansatt) const override;
    bool taMedAnsatt(const Ansatt& ansatt) const override;
    void fyllPeriodekontroller() override;
    QString startHinder() const override;
    void skrivTitler(Rapportutdata& utdata) override;
    void behandleAnsatt(Ansatt& ansatt, Rapportutdata& utdata) override;
    void avsluttRapport(Rapportutdata& utdata) override;
    QString sluttmelding() const override;
    void kjoringSlutter() override;

private:
    QListWidget* m_maaneder;
    QCheckBox* m_inaktive;
    QCheckBox* m_tilPdf;
    // Created with the window as the other report programs do, never shown.
    TFilKopieringDlg* m_kopiering;
    std::vector<Maanedsblokk> m_blokker;
    bool m_pdf = false; // the choice of the run in progress
};
