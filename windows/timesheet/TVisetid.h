#pragma once

#include <QDialog>
#include <QHash>
#include <QStringList>
#include <QUrl>
#include <array>

#include "core/data/Tider.h"
#include "core/engine/Ansatt.h"
#include "widgets/SkriptbarDialog.h"
#include "windows/timesheet/Angreliste.h"
#include "windows/timesheet/Timelistetotaler.h"
#include "windows/timesheet/Undervinduer.h"

class QAction;
class QLineEdit;
class Paaskjermtastatur;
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
class Timelistegrid;
class Timelistemodell;
class TForm14;
class TSettInn;
class Korreksjonspanel;
namespace Timelisteredigering {
struct Dagssituasjon;
}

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
    // Writes the shown month; false when it may no longer be written.
    bool UtfoerLagring();
    // "Angre": puts back the newest undo entry.
    void AngreExecute();
    // Takes a snapshot of day Rad before an action that changes the whole day; "Angre" puts it back.
    void AngreFIFOLeggTilDag(int Rad, const QString& S);
    const Angreliste& angreliste() const { return m_angre; }
    Paaskjermtastatur* tastatur() const { return m_tastatur; }
    // "&Kopier", "Klipp &ut", "&Lim inn": the open cell editor's own when one is open, else the
    // current cell's text as plain text; cut and paste refuse what typing into the cell would.
    void KopierExecute();
    void KlippUtExecute();
    void LimInnExecute();
    // The text of the cell as the clipboard takes it: a remark shown in grey counts as empty.
    QString Utklippstekst(int dag, int kolonne) const;
    // "Send til godkjenning/lønn": locks a finished month against the employee's changes.
    void SendTilGodkjActionExecute();
    // Accepts the current row before the selection leaves it; false while it holds invalid changes.
    bool ForlatRad();

    // Editing of the day grid.
    bool DagOkForEndring();
    bool TilbyInnstempling();
    // Validates the changed day and books the change in the totals; false when it was refused.
    bool Sjekk_og_OppdaterOk(const DagTider& gammel, DagTider& endret, double nattTimer, int d, int m, int a);
    // "Slett registrering" on the current cell; avBruker asks first.
    void SlettRegistrering(bool avBruker);
    void FlyttProsjektInniCelle(bool SlettProsjekt);
    // Who edits: another employee in administrator mode; the employee himself when not set.
    void SettRedigerer(const Ansatt* redigerer) { m_redigerer = redigerer; }
    bool TimelisteEndret() const { return m_TimelisteEndret; }
    bool RadEndret() const { return m_RadEndret; }
    const DagTider& OrgTider() const { return m_OrgTider; }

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
    QMenu* datoMeny() const { return m_datoMeny; }
    QMenu* fkPopup() const { return m_fkPopup; }
    QMenu* innUtPopup() const { return m_innUtPopup; }
    QTableView* drawGrid1() const;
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

    // "&Sett inn": blank slots at the cursor, and intervals asked for in the from/to dialog.
    void SettInnBlanke();
    void SettInnBetaltFravaer();
    void SettInnPaalagtOvertid();
    void SettInnVakt();
    // "Sett inn vakt": the day plan's on-call windows without asking, the dialog where they do not fit.
    void SettInnVaktAutomatisk();
    TSettInn* settInnDialog();

    // "Vis &manuelle korrigeringer" and the panel's "Lagre"; false when the panel stays as it was.
    void VisManuelleKorrigeringer();
    bool SkjulManuelleKorrigeringer();
    bool LagreManuelleKorrigeringer();
    Korreksjonspanel* korreksjonspanel() const { return m_panelManuelleEndringer; }

    // Opens a window of the menus through the hand-over, with the row's check before and step after.
    void AapneUndervindu(Undervinduer::Vindu vindu);

    // "&Overføre fra overtid til fleksitid": moves the hours the dialog converts and saves the month.
    void OverfoerFraOvertidTilFleksitid();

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
    // The shown month read again from its file, with the current cell kept.
    void LesInnMaanedIgjen();
    void oppdaterTotaler();
    void plasserIGrid();
    void lesVindusinnstillinger();
    void GiOverskrifteneTekstrom();
    void roterSporfiler();
    void settOverskriftsfarge(const QColor& farge);
    void Utfoer(const std::function<void()>& operasjon);
    // Ctrl+Shift+P and the keypad "*": true when the key was one of them (and is used up).
    bool Prosjekttast(QKeyEvent* hendelse);

    void DrawGrid1SelectCell(const QModelIndex& celle);
    bool DrawGrid1GetEditText(const QModelIndex& celle);
    // Pasting writes a cell as typing does, but leaves no undo entry.
    void DrawGrid1SetEditText(const QModelIndex& celle, const QString& tekst, bool medAngre = true);
    // Leaves row Sisterad for the current row; fraGrid: the selection moved in the grid.
    bool DrawGrid1Click(bool fraGrid);
    bool DrawGrid1KeyDown(QKeyEvent* hendelse);
    void VisPopup(const QModelIndex& celle, const QPoint& klikk, bool avTastatur);
    void FKPopupInit();
    void FKPopupHandler(const QAction* valg);
    void InnUtPopupInit();
    void InnUtPopupHandler(char bokstav);
    Timelisteredigering::Dagssituasjon Dagssituasjon(int dag) const;
    // Shows a refusal with its beep; the stamp-in marker offers the stamp-in.
    void VisAvslag(const QString& avslag);
    void VisDag(int dag);
    void AvsluttRedigering();
    // The touch keyboard for the cell editor, with the on-screen keyboard setting on.
    void VisBeroeringstastatur();
    void ProsjektSlettetIVelger();
    // Adds the cell's earlier text to the undo list and the trace memo.
    void AngreFIFOLeggTil(int kolonne, int rad, const QString& tekst);
    void OppdaterAngre();
    void OppdaterUtklipp();
    QLineEdit* aapenEditor() const;
    // The checks of starting to type into the cell; false (with the refusal shown) when it may not.
    bool KanSkriveICelle(const QModelIndex& celle);
    // The cell's text as it was when its row was entered.
    QString OrgCelletekst(int dag, int kolonne);
    // The dialog of an insert action with its label and proposal; false when cancelled.
    bool SpoerIntervall(const QString& ledetekst, const QString& fra, const QString& til);
    void SettInnVaktMedDialog();
    // Puts the changed day in place behind an undo snapshot, or shows the refusal.
    void FullfoerInnsetting(int dag, const DagTider& ny, const QString& angretekst, bool skrevet,
                            const QString& avslag);
    // Pending corrections are written before the month shown changes; false keeps the month.
    bool KorreksjonerLagretFoerMndSkifte();
    // HentSperreGrunn of the day with the lock bits of the month as its file holds them now.
    int SperreGrunnIFilen(int dag) const;
    // Carries a changed flexitime balance into the later months up to his last stamping month.
    void OverfoerFleksitidTilSenereMaaneder();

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
    Angreliste m_angre;
    DagTider m_OrgTider;
    QString m_OrgStemplingTilCelle;
    const Ansatt* m_redigerer = nullptr;
    bool m_velgerIgjen = false; // the selection is being put back on a refused row
    int m_popupRad = 0;
    int m_popupKolonne = 0;
    bool m_FleksitidDefinertDenneMnd = false;
    bool m_alltidVisEditor = false; // TimelisteRedigerModus=JA: the cell editor shows at once

    bool m_foersteVisning = true;
    bool m_visManuelleEndringerVedStart = false;

    Timelistemodell* m_modell = nullptr;
    Paaskjermtastatur* m_tastatur = nullptr;
    QMenuBar* m_menyer = nullptr;
    QToolBar* m_toolBar1 = nullptr;
    QToolButton* m_vaktButton = nullptr;
    Timelistegrid* m_drawGrid1 = nullptr;
    Korreksjonspanel* m_panelManuelleEndringer = nullptr;
    QLabel* m_manuelleKorrigeringerLabel = nullptr;
    TSettInn* m_settInnDialog = nullptr;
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
    QMenu* m_fkPopup = nullptr;
    QMenu* m_innUtPopup = nullptr;
    QLabel* m_varighetLabel = nullptr;
    QLabel* m_startLabel = nullptr;
    QAction* m_visTimerMin = nullptr;
    QAction* m_visDesimal = nullptr;
    TForm14* m_form14 = nullptr;
    QHash<QString, QAction*> m_handlinger;
};

// Opens the employee's timesheet on the day, modally, under his timesheet lock; returns when it
// closes. With an editing user the window runs in administrator mode and the lock names him.
void VisTimeliste(AnsattPtr AP, const Ansatt* redigerer, int DD, int MM, int AAAA);
