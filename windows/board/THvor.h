#pragma once

#include <QDialog>
#include <QList>

#include "core/engine/Ansatt.h"
#include "windows/board/Hvorregler.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QTimer;
class QToolBar;

// The who-is-where board ("Hvem er hvor?"): one row per active employee with department,
// telephone, in or out, expected return, absence code and his message to the switchboard. Anyone
// can search, sort and open his own mailbox from it; a switchboard user edits the telephone
// numbers, returns, messages, absence codes and in/out states of others. It refreshes itself when
// "SYSTEM.CTL" reports a stamping or a message.
class THvor : public QDialog {
    Q_OBJECT
public:
    // lastRegister: F5 reloads the employee register first (the time clock, which ends when the
    // logged-in employee is gone from it); otherwise F5 only refills.
    explicit THvor(bool lastRegister, QWidget* parent = nullptr);
    ~THvor() override;

    // Refills every row from the status file; never starts while a refill runs.
    void LesInnData();
    void TomGrid();
    // The timer's test against "SYSTEM.CTL".
    Hvorregler::Endring SjekkEndring();
    void Timer1Timer();
    // Another employee logged in (or nobody is): the board takes his rights and refills.
    void BrukerByttet();
    // The employee register was loaded again by the program: rows are refilled by number.
    void RegisterLastetPaaNytt() { LesInnData(); }

    void Ac_Oppdater();
    void Ac_SynkroniserMotTimeliste();
    // One row: his own mailbox, or a colleague's; several rows: a short message to all of them.
    void Ac_VisPostkasse();
    // The telephone numbers of the current row's employee.
    void Ac_VisTelefonVindu();
    // The calendar window for the current row's employee, modal, from a fresh status record.
    void Ac_NesteGangLedig();
    // Column 8 shows the next free time instead of the message, or the message again.
    void VisNesteGangLedigKolonne(bool nesteGangLedig);
    bool nesteGangLedigVises() const { return m_nesteGangLedig; }
    void Ac_InneUteStatus();
    void Ac_SlettFrKode();
    void Ac_MerkAlle();
    // Chooses a line of the absence-code menu for the current row.
    void FKPopupHandler(const QString& linje);
    // A click on a column header: the same column turns the order round, another sorts ascending.
    void SorterKolonne(int kolonne);

    void LagreVindusinnstillinger();
    void LesVindusinnstillinger();
    static void SlettVindusinnstillinger();

    // The employee of a data row; the system's error for a row without one.
    AnsattPtr Grid_AnsattP(int rad) const;
    bool lesinndataPaagaar() const { return m_lesinndataPaagaar; }
    bool sentralbord() const { return m_sentralbord; }
    const QList<Hvorrad>& rader() const { return m_rader; }

    QTableWidget* stringGrid1() const { return m_grid; }
    QLineEdit* edit1() const { return m_edit1; }
    QComboBox* combobox1() const { return m_combobox1; }
    QPushButton* lukkKnapp() const { return m_lukk; }
    QLabel* statusBar1() const { return m_statuslinje; }
    QTimer* timer1() const { return m_timer1; }
    QMenu* fkPopUpMenu() const { return m_fkMeny; }
    QAction* handling(const QString& navn) const;

protected:
    void showEvent(QShowEvent* hendelse) override;
    void hideEvent(QHideEvent* hendelse) override;
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;

private:
    QAction* lagHandling(const char* navn, const QString& tekst, const QKeySequence& tast, const QString& hint);
    void fyllGrid();
    void fyllNesteGangLedig();
    void byggFravaerskodemeny();
    void visKontekstmeny(const QPoint& pos);
    void cellenEndret(QTableWidgetItem* celle);
    void dobbeltklikk(int rad, int kolonne);
    void oppdaterValg();
    // The switchboard right of whoever is logged in now; every store checks it again, since a board
    // left open may outlive the user it was opened for.
    bool sentralbordNaa() const;
    // The data rows of the selection, top to bottom.
    QList<int> valgteRader() const;
    void sendKortMelding(const QList<int>& valgte);
    int radForAnsatt(int nr) const;
    bool gyldigRad(int rad) const { return rad >= 0 && rad < m_rader.size(); }

    bool m_lastRegister;
    bool m_sentralbord = false;
    bool m_lesinndataPaagaar = false;
    bool m_fyller = false;
    bool m_nesteGangLedig = false;
    int m_sorteringKolonne = 0;
    bool m_sorteringStigende = true;
    Hvorregler::Endringssjekk m_sjekk;
    QList<Hvorrad> m_rader;

    QToolBar* m_verktoy = nullptr;
    QTableWidget* m_grid = nullptr;
    QLineEdit* m_edit1 = nullptr;
    QComboBox* m_combobox1 = nullptr;
    QPushButton* m_lukk = nullptr;
    QLabel* m_statuslinje = nullptr;
    QTimer* m_timer1 = nullptr;
    QMenu* m_fkMeny = nullptr;
    QList<QAction*> m_handlinger;
};

// The administration program's board: modal, maximised when asked (a small desktop), and F5 only
// refills, since that program keeps its own register.
void VisHvemErHvorModalt(bool maksimert, QWidget* forelder);
