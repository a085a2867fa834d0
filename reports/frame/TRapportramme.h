#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "reports/frame/RapportCsvFil.h"
#include "reports/frame/Rapportlesing.h"
#include "reports/frame/Rapportrutiner.h"
#include "reports/frame/Regneark.h"
#include "reports/frame/TExcelKolonne.h"

class Ansatt;
class Maanedsleser;
class QLabel;
class QListWidget;
class QPushButton;
class QStatusBar;
class QVBoxLayout;
class TFeltListeDlg;

// Where a run writes: a workbook built in memory, or the CSV file. The row counter is the next
// sheet row.
struct Rapportutdata {
    bool excel = false;
    Regneark ark;
    RapportCsvFil csv;
    int rad = 0;
};

// The window of a report program: heading, the program's own period controls, the department
// list, Start, "&Velg felt" and "&Lukk". A program adds its period, its titles and its work per
// employee; the frame does the start-up, the choice of employees and the output.
class TRapportramme : public QWidget {
    Q_OBJECT
public:
    explicit TRapportramme(QWidget* parent = nullptr);
    ~TRapportramme() override;

    // The start-up of the window. False when the program must end (the start token was refused).
    bool FormCreate();
    // Called after the start token is accepted and before any data file is read; the program
    // loads its start-up settings here. Tests leave it empty.
    void settInnstillingslaster(std::function<void()> laster) { m_innstillingslaster = std::move(laster); }

    // A run (Start). Errors that end it are shown here and the window goes on.
    void Start();
    bool StartOk() const;
    bool kjorer() const { return m_kjorer; }

    QLabel* OverskriftLabel() const { return m_overskrift; }
    QLabel* VersjonLabel() const { return m_versjon; }
    QListWidget* ListBox2() const { return m_avdelinger; }
    QPushButton* StartBtn() const { return m_start; }
    QPushButton* VelgFeltBtn() const { return m_velgFelt; }
    QPushButton* LukkBtn() const { return m_lukk; }
    QStatusBar* StatusBar1() const { return m_statuslinje; }
    TFeltListeDlg* FeltListeDlg() const { return m_feltDlg; }
    const Rapportkommandolinje& kommandolinje() const { return m_kommandolinje; }
    // The file the last run wrote (workbook or CSV); empty when it wrote none.
    QString sisteUtdatafil() const { return m_sisteUtdatafil; }
    // "Name: month/year" of every timesheet the last run left out.
    QStringList utelatte() const { return m_utelatte; }

protected:
    // What each program says about itself.
    virtual QString programnavn() const = 0; // the settings key of its field choice, and its log name
    virtual QString overskrift() const = 0;
    virtual QString vindustittel() const { return overskrift(); }
    virtual QString avdelingsetikett() const { return QStringLiteral("&Avdeling"); }
    virtual int overskriftPunkt() const { return 14; }
    virtual bool krevStartnokkel() const { return true; }
    // A start-up that reads neither "FASTDATA.DTA" nor creates the current month's file.
    virtual bool kortOppstart() const { return false; }
    virtual Rapportkommandolinje tolkKommandolinje(const QStringList& argumenter) const
    {
        return Rapportkommandolinje::fra(argumenter);
    }
    // A text the upper-cased path of the program file must contain before the data are loaded.
    virtual QString programfilkrav() const { return {}; }
    virtual QString csvFilnavn() const = 0;
    // The NOEXCEL switch makes the program write the CSV file.
    virtual bool foelgerIngenExcel() const { return false; }
    // A program without CSV output writes its file whether or not the desktop can show workbooks.
    virtual bool harCsv() const { return true; }
    // The full name of the run's output file in the report folder; by default a new name for
    // every run, after the program and the time of the run.
    virtual QString utdatafilnavn(const QString& mappe) const;
    // Writes the run's output file; an empty text, or why it could not be written.
    virtual QString skrivUtdatafil(Rapportutdata& utdata, const QString& filnavn);
    // A run that stops early (the user closed the window, or an error ended it) still hands over
    // what it wrote so far.
    virtual bool leverVedAvbrudd() const { return true; }
    // The status bar while the employee is processed.
    virtual QString behandlerTekst(const Ansatt& ansatt) const;
    virtual QStringList FeltListe() const { return {}; }
    virtual int tittelRad() const { return 4; }
    virtual bool harStatuslinje() const { return true; }
    // Why the program's own choices (its period) do not let a run start; empty when they do.
    virtual QString startHinder() const { return {}; }
    // The program's inactive option: false leaves the employee out.
    virtual bool taMedAnsatt(const Ansatt& ansatt) const;
    virtual void fyllPeriodekontroller() {}
    // Titles and header of a run, the work per employee, and what ends the sheet (sums).
    virtual void skrivTitler(Rapportutdata& utdata);
    virtual void behandleAnsatt(Ansatt& ansatt, Rapportutdata& utdata) = 0;
    virtual void avsluttRapport(Rapportutdata&) {}
    virtual QString sluttmelding() const { return {}; }
    // Whether an employee's rows are final once written (no titles rewritten at the end): the
    // workbook is then written as the run goes instead of held whole until the end. The rows
    // written are those of the columns, or with fixed columns those above the row counter.
    virtual bool raderFerdigeEtterAnsatt() const { return false; }
    // The run has ended, normally or not: a program's own progress window closes here.
    virtual void kjoringSlutter() {}

    // Where a program puts its period controls.
    QVBoxLayout* periodeomraade() const { return m_periodeomraade; }
    // The chosen columns of the current run, in list order.
    const std::vector<std::unique_ptr<TExcelKolonne>>& kolonner() const { return m_kolonner; }
    // Reads the employee's month into TimelisteBuffer. A record that does not hold together is
    // logged and named to the user after the run.
    // With bareLes a missing month file or record is Mangler and nothing in the data directory is
    // created or extended.
    Rapportlesing lesTimeliste(const Ansatt& ansatt, int mnd, int aar, bool bareLes = false);
    // His status record and his year totals, from the run's reader.
    bool lesStatus(Ansatt& ansatt);
    void lesAarstotal(const Ansatt& ansatt, int aar);
    void visStatus(const QString& tekst);
    // The user closed the window during the run: it stopped before the next employee.
    bool avbrutt() const { return m_avbryt; }

    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void fyllAvdelinger();
    void VelgFeltClick();
    void settKontrollerAktive(bool aktive);
    void kjoer();
    bool aapneUtdata(Rapportutdata& utdata, QString& feil);
    // Closes the output and opens it; when nothing can show it, says where it is and returns that text.
    QString fullfoerUtdata(Rapportutdata& utdata);
    void meldUtelatte();

    QLabel* m_overskrift;
    QLabel* m_versjon;
    QLabel* m_avdelingsetikett;
    QVBoxLayout* m_periodeomraade;
    QListWidget* m_avdelinger;
    QPushButton* m_start;
    QPushButton* m_velgFelt;
    QPushButton* m_lukk;
    QStatusBar* m_statuslinje;
    TFeltListeDlg* m_feltDlg;
    std::function<void()> m_innstillingslaster;
    Rapportkommandolinje m_kommandolinje;
    std::vector<std::unique_ptr<TExcelKolonne>> m_kolonner;
    QString m_sisteUtdatafil;
    QStringList m_utelatte;
    Maanedsleser* m_leser = nullptr; // the reader of the run in progress
    bool m_kjorer = false;
    bool m_avbryt = false;
    bool m_lukkEtterKjoring = false;
};
