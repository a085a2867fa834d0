#pragma once

#include <QMainWindow>
#include <QUrl>
#include <functional>
#include <memory>

#include "admin/Menyvalg.h"
#include "admin/Rapportmeny.h"
#include "core/engine/Ansatt.h"
#include "core/engine/List.h"

class QAction;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class TArbeidsdagDlg;
class TJobbMedAnsatte;
class TSokForm;
class TAlternativer;
class TJobbMedArbeidstidgrupper;
class Arbeidstidveiviser;
class Ansattveiviser;
class TAdminDragForm;
class Vindusstempling;
class TFKodeMeny;
class TMeldingTilSentralbordMeny;

// The main window of the administration program ("Korvanta Admin"): menus, tool bar and status
// bar around the two child windows that stay open for the whole run, the employee window and the
// working-time group window. Most commands act on whichever child is active.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // Prepares the data; the program calls it once, right after construction. A data version
    // outside the supported range ends the program here.
    void FormCreate();

    // Makes the employee the logged-in administrator: the employee list is built for him and the
    // menus follow his rights. nullptr logs out.
    void SettInnloggetAdministrator(AnsattPtr administrator);
    // What follows a log-in: the stored layout, the list focused and its first employee shown.
    void EtterInnlogging();
    // The log-in waits for the employee window's first activation; the program asks for it once
    // the main window is shown.
    void VentPaaInnlogging();
    // Shows the log-in window and sets up the administrator who logs in; "&Avbryt" ends the
    // program.
    void Innlogging();

    // Runs the one rule of enabling on the current rights and state.
    void OppdaterMenyer();
    Menyvalg menyvalg() const;
    AktivtBarn aktivtBarn() const;
    void aktiverBarn(AktivtBarn barn);

    // Commands.
    void FileRefresh();
    void EditDelete();
    // Save: the selected group's name and comment while the group window is active.
    void FileSave();
    // New: in the employee context the new-employee wizard after the pending edits are saved; in
    // the group context the new-group wizard after the rights test.
    void FileNew();
    // Runs the new-employee wizard; the empty detail form when its first page asked for that.
    void AnsatteWizzard();
    Ansattveiviser* ansattveiviser();
    // Runs the new-group wizard from the page; the guided group's name, else empty.
    QString ArbeidstidWizzard(int startside);
    Arbeidstidveiviser* gruppeveiviser();
    // The attach dialog for the window and operation; false when nothing was shown or it was
    // cancelled.
    bool DragNWork(int vindu, int operasjon);
    TAdminDragForm* tilknytningsdialog();
    // The rota weeks of the selected group.
    void NySlettTurnusuke();
    // The day-plan editor on a weekday (0 Sunday .. 6 Saturday) of the selected group's week plan;
    // a change is written at once.
    void UkedagClick(int ukedag);
    // Rota week uke (from 1) of the selected group: weekday d in the day-plan editor, or the
    // overview for d = 7.
    void TurnusukeClick(int uke, int d);
    // The day-plan editor on the k-th special day (from 1) of the selected group; a change is
    // written at once.
    void VisFridagVindu(int k);
    // The special days of the selected group: "Fridager... (endre/slette/legge til)".
    void EndreFridagerExecute();
    // The week-plan overview of the selected group, on the group's current rota week.
    void OversiktExecute();
    // "Å&pne...": the selected employee's timesheet, or the selected group's week-plan overview.
    void FileOpen();
    // The program's one day-plan editor.
    TArbeidsdagDlg* arbeidsdagDlg() const { return m_arbeidsdagDlg; }
    void MerkAnsatteExecute();
    // The gender field check; false (the field cleared and focused) for anything but M, K or blank.
    bool KjonnExit(QLineEdit* felt);
    // The absence-code editor under the absence-code lock.
    void FravaerskoderExecute();
    // The absence-code editor itself, which the editor hook opens unless a test installs another.
    void VisFravaerskoder();
    void MeldingTilSentralbordExecute();
    void HvemErHvorExecute();
    void ByggArbeidstidMeny();
    void FlisLegg(Qt::Orientation retning);
    void LagreVindusInnstillinger();
    void GjenopprettVindusInnstillinger();
    // Restores the layout stored under the three keys, or maximises and tiles when there is none.
    void GjenopprettVindusoppsett();
    // The help pages: every window of the program opens the same contents, whatever its topic.
    static void HjelpInnhold();
    // The rights window for the selected employees.
    void TilgangerExecute();
    // The options window, one instance for the program's lifetime.
    void AlternativerExecute();
    // "Lag etiketter" for the selected employees.
    void EtiketterExecute();
    void SperrTimelisteExecute();
    void AvsluttMaanedenExecute();
    // The print dialog for the selected employees, in list order.
    void SkrivUtTimelisteExecute();
    // "&Om...": the about box; afterwards the status bar is cleared.
    void OmExecute();
    // "Slette &tidligere måneder...": the month-deletion window, marking blockers in the employee list.
    void SletteMaanederExecute();
    // "&Systemlogg...": this year's log of the log directory.
    void SystemloggExecute();
    // The totals adjustment of the selected employees on the current month.
    void JusterTotalerExecute();
    // Search and search next in the employee list or the group list, by the active window.
    void SokExecute();
    void SokNesteExecute();
    // The properties window of the selected employee.
    void EgenskaperExecute();
    // The selected employee's timesheet on today's date, edited by the logged-in administrator.
    void VisTimelisteExecute();
    TSokForm* sokForm() const { return m_sokForm; }
    // Starts the report program of the menu's entry n.
    void RapporterClick(int n);

    // Hooks for the absence-code editor (run while the absence-code lock is held; the program's own
    // editor unless replaced) and the who-is-where board (maximised or not), which the program
    // installs. While a hook is missing its menu item stays disabled.
    void settFravaerskodeRedigerer(std::function<void()> redigerer);
    void settHvemErHvor(std::function<void(bool maksimert)> tavle);
    // Opens help pages and documents; the desktop's default handler unless a test installs another.
    static void settUrlAapner(std::function<void(const QUrl&)> aapner);
    // Chooses an archive file: the file dialog unless a test installs another. Empty when cancelled.
    static void settArkivvelger(std::function<QString(const QString& tittel, bool lagre)> velger);

    // Packs the selected groups' files into an archive the user names.
    void ExportExecute();
    // Stores every group of an archive the user picks under the lowest free numbers.
    void ImportExecute();

    TJobbMedAnsatte* jobbMedAnsatte() const { return m_ansatte; }
    TJobbMedArbeidstidgrupper* jobbMedArbeidstidgrupper() const { return m_arbeidstid; }
    QMdiSubWindow* ansatteVindu() const { return m_ansatteVindu; }
    QMdiSubWindow* arbeidstidVindu() const { return m_arbeidstidVindu; }
    QMdiArea* mdiArea() const { return m_mdiArea; }
    QToolBar* verktoeylinje() const { return m_verktoeylinje; }
    QMenu* arbeidstidMeny() const { return m_arbeidstidMeny; }
    QMenu* ukeplanMeny() const { return m_ukeplanMeny; }
    QMenu* fridagerMeny() const { return m_fridagerMeny; }
    QMenu* vinduMeny() const { return m_vinduMeny; }
    QMenu* rapporterMeny() const { return m_rapporterMeny; }

    ListPtr SisteGruppeP = nullptr;
    int OpprinneligScreenWidth = 0;
    int OpprinneligScreenHeight = 0;

protected:
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;
    void closeEvent(QCloseEvent* hendelse) override;
    void changeEvent(QEvent* hendelse) override;

private:
    QString velgArkiv(const QString& tittel, bool lagre);
    void byggMenyer();
    // The search window made ready for the active list; true when that is the employee list.
    bool KlargjoerSok();
    QAction* handling(const char* navn, const QString& tekst, const QKeySequence& tast = {}, const QString& hint = {});
    // An item that starts a command from another menu under a caption of its own: it shows the
    // command's key but does not own it, so that the key reaches one action.
    QAction* henvisning(QMenu* meny, const char* navn, const QString& tekst, QAction* maal);
    void byggKontekstmeny();
    void VinduMenyVises();
    void ByggRapportmeny();
    void OppdaterDublettMerknad();
    void SlettAnsatte();
    void SlettGrupper();
    void slettValgteGrupper();
    void LesAnsatteOgFinnAdministrator();
    void fokusEndret(QWidget* gammel, QWidget* ny);

    QMdiArea* m_mdiArea = nullptr;
    TJobbMedAnsatte* m_ansatte = nullptr;
    TJobbMedArbeidstidgrupper* m_arbeidstid = nullptr;
    QMdiSubWindow* m_ansatteVindu = nullptr;
    QMdiSubWindow* m_arbeidstidVindu = nullptr;
    QToolBar* m_verktoeylinje = nullptr;

    QMenu* m_filMeny = nullptr;
    QMenu* m_redigerMeny = nullptr;
    QMenu* m_ansattMeny = nullptr;
    QMenu* m_arbeidstidMeny = nullptr;
    QMenu* m_ukeplanMeny = nullptr;
    QMenu* m_fridagerMeny = nullptr;
    QMenu* m_verktoeyMeny = nullptr;
    QMenu* m_rapporterMeny = nullptr;
    QMenu* m_vinduMeny = nullptr;
    QMenu* m_hjelpMeny = nullptr;
    QList<QAction*> m_vindusliste;
    QList<RapportOppfoering> m_rapporter;

    QAction* m_fileNew1 = nullptr;
    QAction* m_fileOpen1 = nullptr;
    QAction* m_fileSave1 = nullptr;
    QAction* m_inaktiv = nullptr;
    QAction* m_oppdater = nullptr;
    QAction* m_editCut1 = nullptr;
    QAction* m_editCopy1 = nullptr;
    QAction* m_editPaste1 = nullptr;
    QAction* m_editDelete1 = nullptr;
    QAction* m_sok = nullptr;
    QAction* m_sokNeste = nullptr;
    QAction* m_merkAnsatte = nullptr;
    QAction* m_fravaerskoder = nullptr;
    QAction* m_meldingTilSentralbord = nullptr;
    TFKodeMeny* m_fkodeMeny = nullptr;
    TMeldingTilSentralbordMeny* m_sentralbordMeny = nullptr;
    QAction* m_hvemErHvor = nullptr;
    QAction* m_endreFridager = nullptr;
    QAction* m_nySlettTurnusuke = nullptr;
    QAction* m_tilganger = nullptr;
    QAction* m_etiketter = nullptr;
    QAction* m_sperrTimeliste = nullptr;
    QAction* m_justerTotaler = nullptr;
    QAction* m_avsluttMaaneden = nullptr;
    QAction* m_skrivUtTimeliste = nullptr;
    TSokForm* m_sokForm = nullptr;
    TAlternativer* m_alternativer = nullptr;
    std::unique_ptr<Arbeidstidveiviser> m_gruppeveiviser;
    std::unique_ptr<Ansattveiviser> m_ansattveiviser;
    std::unique_ptr<TAdminDragForm> m_dragForm;
    // The stamping's windows, which the first stamping of a day run by month closing asks and tells
    // through (the end of a paid absence, an absence code, its messages).
    std::unique_ptr<Vindusstempling> m_stemplingsvinduer;
    QAction* m_nyArbeidstid = nullptr;
    QAction* m_nySykemelding = nullptr;
    TArbeidsdagDlg* m_arbeidsdagDlg = nullptr;
    QAction* m_egenskaper = nullptr;
    QAction* m_visTimeliste = nullptr;

    std::function<void()> m_fravaerskodeRedigerer;
    std::function<void(bool)> m_hvemErHvorTavle;
    bool m_venterPaaInnlogging = false;
    int m_innloggetNr = -1;
    QString m_innloggetNavn;
};
