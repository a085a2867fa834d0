#pragma once

#include <QDialog>
#include <QHash>
#include <QStringList>
#include <QUrl>
#include <array>

#include "core/data/Tider.h"
#include "core/engine/Ansatt.h"
#include "windows/SkriptbarDialog.h"
#include "windows/Timelistetotaler.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QScrollArea;
class QSplitter;
class QStatusBar;
class QTableView;
class QTableWidget;
class QToolBar;
class QToolButton;
class QWidget;
class Timelistemodell;
class TForm14;

// The timesheet window "Vise/endre timeliste": one employee's month as a day grid with the hour and
// whole-day totals under it, and the moves between months. Opened through VisTimeliste only, which
// holds the employee's timesheet lock while it is open.
class TVisetid : public QDialog, public SkriptbarDialog<TVisetid> {
    Q_OBJECT
public:
    explicit TVisetid(QWidget* parent = nullptr);
    ~TVisetid() override;

    // Fills the window for the employee on the day; administrator mode answers yes to every right.
    void Init(AnsattPtr AP, int DD, int MM, int AAAA, bool KorvantaAnsvarlig);
    bool HarRett(int rett) const;

    // Asked before anything that leaves the shown month or the window; false cancels the step.
    bool TimeListeLukkOk(bool SpoerOmLagring);
    // Accepts the current row before the selection leaves it; false while it holds invalid changes.
    bool ForlatRad();

    // While a cell is being edited the month may not change.
    void ForhindreMndSkifte();
    void GodtaMndSkifte();

    void LesInnMaaned();
    void ForrigeMaaned();
    void NesteMaaned();
    // A month item of the "Gå til" list by its name ("M" + month + year).
    void VelgMaaned(const QString& navn);
    void ZoomInnUt();
    void LagreVindusinnstillinger();
    void GjenopprettVindusinnstillinger();
    void VisFargekoder();

    // The help page of the window under the running program's help base.
    static QUrl HjelpeAdresse();
    // The help base of the running program; the time clock's until a program sets its own.
    static void SettHjelpebase(const QString& base);

    int M() const { return m_M; }
    int Aa() const { return m_Aa; }
    int D() const { return m_D; }
    int Sisterad() const { return m_Sisterad; }
    bool TimelisteFullSkjerm() const { return m_TimelisteFullSkjerm; }
    bool Timelisten_var_Feilkalkulert_ved_innlesning() const { return m_feilkalkulert; }
    bool FleksitidDefinertDenneMnd() const { return m_FleksitidDefinertDenneMnd; }
    double OrgAvspasering() const { return m_OrgAvspasering; }

    // The actions by their captions without "&" (the Gå til month items by their names).
    QAction* handling(const QString& navn) const;
    // Whether the window's rules want the action on; it is enabled only once what it does exists.
    static bool OenskerPaa(const QAction* handling);
    QMenu* gaaTilMeny() const { return m_gaaTil; }
    QMenu* settInnMeny() const { return m_settInn; }
    QTableView* drawGrid1() const { return m_drawGrid1; }
    QTableWidget* drawGrid2() const { return m_drawGrid2; }
    QTableWidget* drawGrid3() const { return m_drawGrid3; }
    QStatusBar* statusBar1() const { return m_statusBar1; }
    QPlainTextEdit* memo1() const { return m_memo1; }
    QToolBar* toolBar1() const { return m_toolBar1; }
    QToolButton* vaktButton() const { return m_vaktButton; }
    QLabel* timeTotalerLabel() const { return m_timeTotalerLabel; }
    QScrollArea* scrollBox2() const { return m_scrollBox2; }
    QComboBox* columnCBProjectMain() const { return m_columnCBProjectMain; }
    TForm14* form14() const { return m_form14; }
    const Timelistemodell& modell() const { return *m_modell; }

    void reject() override;
    // Shows the window modally, or hands it to a test script waiting for it.
    int VisModalt();

protected:
    void resizeEvent(QResizeEvent* hendelse) override;
    void showEvent(QShowEvent* hendelse) override;
    void keyPressEvent(QKeyEvent* hendelse) override;
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;

private:
    void lagHandlinger();
    void lagOppsett();
    void byggGaaTil();
    void settTilgjengelig(QAction* handling, bool paa);
    void visMaaned(int mnd, int aar, int dag, int rad);
    void oppdaterTotaler();
    void plasserIGrid();
    void lesVindusinnstillinger();
    void roterSporfiler();
    void settOverskriftsfarge(const QColor& farge);
    void Utfoer(const std::function<void()>& operasjon);
    // Ctrl+Shift+P and the keypad "*": true when the key was one of them (and is used up).
    bool Prosjekttast(QKeyEvent* hendelse);

    // Window state.
    AnsattPtr m_AnsattP = nullptr;
    bool m_Systemansvarlig = false;
    int m_Sisterad = 1;
    int m_M = 1;
    int m_Aa = 2000;
    int m_D = 1;
    bool m_TimelisteEndret = false;
    bool m_RadEndret = false;
    bool m_ManuelleKorrigeringerEndret = false;
    double m_OrgFlexitid = 0;
    QString m_Feilmelding;
    Tider m_OrgStemplingsdata;
    double m_OrgAvspasering = 0;
    bool m_feilkalkulert = false;
    QString m_avvikskategori;
    bool m_flag_OverFoeringAvOvertid = false;
    bool m_flag_BrukerSendtTilGodkjenning = false;
    bool m_flag_LederAttestert = false;
    int m_ZoomHuskKommentarL = 240;
    bool m_TimelisteFullSkjerm = false;
    QStringList m_AngreFIFO;
    int m_FIFODagArrayIndex = 49;
    bool m_FleksitidDefinertDenneMnd = false;
    bool m_alltidVisEditor = false; // TimelisteRedigerModus=JA: the cell editor shows at once

    bool m_foersteVisning = true;
    bool m_visManuelleEndringerVedStart = false;

    Timelistemodell* m_modell = nullptr;
    QMenuBar* m_menyer = nullptr;
    QToolBar* m_toolBar1 = nullptr;
    QToolButton* m_vaktButton = nullptr;
    QTableView* m_drawGrid1 = nullptr;
    QWidget* m_panelManuelleEndringer = nullptr;
    QLabel* m_manuelleKorrigeringerLabel = nullptr;
    QSplitter* m_splitter2 = nullptr;
    QWidget* m_prosjektPanel = nullptr;
    QComboBox* m_columnCBProjectMain = nullptr;
    QLabel* m_prosjektLabel = nullptr;
    QSplitter* m_splitter1 = nullptr;
    QWidget* m_panel2 = nullptr;
    QLabel* m_timeTotalerLabel = nullptr;
    QLabel* m_saldoFravaerHeleDagerLabel = nullptr;
    QScrollArea* m_scrollBox2 = nullptr;
    QScrollArea* m_scrollBox3 = nullptr;
    QTableWidget* m_drawGrid2 = nullptr;
    QTableWidget* m_drawGrid3 = nullptr;
    QStatusBar* m_statusBar1 = nullptr;
    QPlainTextEdit* m_memo1 = nullptr;
    QMenu* m_gaaTil = nullptr;
    QMenu* m_settInn = nullptr;
    QMenu* m_datoMeny = nullptr;
    QMenu* m_timetotalMeny = nullptr;
    QMenu* m_dagtotalMeny = nullptr;
    QAction* m_visTimerMin = nullptr;
    QAction* m_visDesimal = nullptr;
    TForm14* m_form14 = nullptr;
    QHash<QString, QAction*> m_handlinger;
};

// Opens the employee's timesheet on the day, modally, under his timesheet lock; returns when it
// closes. With an editing user the window runs in administrator mode and the lock names him.
void VisTimeliste(AnsattPtr AP, const Ansatt* redigerer, int DD, int MM, int AAAA);
