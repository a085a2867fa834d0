#pragma once

#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>

#include "clock/Identifiseringsmottaker.h"
#include "clock/Midnattssynk.h"
#include "clock/Tidsendringsvakt.h"
#include "core/data/Klokkevinduskroker.h"
#include "core/engine/Ansatt.h"

class QAction;
class QComboBox;
class QGridLayout;
class QLabel;
class QMenu;
class QPushButton;
class QStandardItemModel;
class QTimer;
class QToolButton;
class QWidget;
class Lydspiller;
class TForm4;
class THvor;
class TNyMeldingForm;
class TOm;
class Stemplingsoperasjoner;

// The main window of the time clock ("Korvanta hovedvindu"): the stamping buttons, the project
// panel, the status bar with the month's totals, log-in and log-out. It is also the window that
// shared code reaches through the clock-window hooks.
class TForm1 : public QMainWindow, public Klokkevinduskroker, public Identifiseringsmottaker {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Prepares the data; the program calls it once, right after construction. A data directory
    // the program cannot work with ends the program.
    void FormCreate();
    // The first activation identifies the employee; every activation re-checks the window.
    void FormActivate();

    // Logs the employee in; nullptr only empties the card buffer.
    void InitHovedVindu(AnsattPtr ansatt);
    void Identifisert(AnsattPtr ansatt, bool prosjektfokus) override;
    void AvsluttFraIdentifisering() override;
    // Logs out and asks for the next employee.
    void Action1Execute();
    void StatusbarRefresh();
    // The own mailbox (Ctrl+M and both mailbox buttons).
    void Action11Execute();
    // The who-is-where board (Ctrl+H and its button): created once, then shown and refilled.
    void Action12Execute();
    // Reads the employee register again and refills an open board. Every reload in the clock goes
    // through here, or the board would go on showing the employees of the old register.
    void LesAnsattregisterPaaNytt() override;
    THvor* hvor() const;
    void HovedVinduAktiv(bool aktiv);
    void VisFullPostKasse(bool ja);

    // The date and time in the top panel; a change of the system clock; the nightly synchronisation.
    void Timer1Timer();
    // The server time and the red light; the registers another program changed.
    void Timer2Timer();
    // Without a sender (at log-in) the mailbox check is only brought forward.
    void Timer3Timer(bool fraTimer);
    // The system clock was set: the offset to the server clock is measured again.
    void WMTimeChange();
    void SpillMeldingslyd();
    // "&Ja" in the new-mail question: the employee's own mailbox.
    void AapneEgenPostkasse();
    // "&Hjelp" → "&Om ...": the about box with the logged-in employee's tab.
    void OmKorvanta1Click();
    void TimerSetProsjektFokusTimer();
    void StoppTimere() override;

    // Clock-window hooks.
    // While a timesheet lock is held the log-out waits for the end of the operation.
    void loggUt() override;
    void settAktivert(bool aktivert) override { HovedVinduAktiv(aktivert); }
    void oppdaterStatuslinje() override { StatusbarRefresh(); }
    void visPostkasseIkon(bool full) override { VisFullPostKasse(full); }
    void visServerfeil(const QString& tekst) override;
    QString prosjektnummer() const override;
    bool harKalender() const override;

    // Controls, for the identification window and the tests.
    TForm4* form4() const { return m_form4; }
    QPushButton* button1() const { return m_button1; }
    QPushButton* button2() const { return m_button2; }
    QPushButton* buttonBetfr() const { return m_buttonBetfr; }
    QPushButton* buttonVis() const { return m_buttonVis; }
    QPushButton* buttonStOvertid() const { return m_buttonStOvertid; }
    QPushButton* buttonLunsj() const { return m_buttonLunsj; }
    QPushButton* buttonSyk() const { return m_buttonSyk; }
    QPushButton* buttonSkrivUt() const { return m_buttonSkrivUt; }
    QLabel* statuspanel(int n) const { return m_panel[n]; }
    QLabel* panel2() const { return m_panel2; }
    QWidget* prosjektMainPanel() const { return m_prosjektMainPanel; }
    QLabel* prosjektNrMainPanel() const { return m_prosjektNrMainPanel; }
    QComboBox* columnCBProjectMain() const { return m_columnCBProjectMain; }
    QToolButton* speedButtonRoedtLys() const { return m_speedButtonRoedtLys; }
    QToolButton* fullPostkasseSpeedButton() const { return m_fullPostkasseSpeedButton; }
    QToolButton* tomPostkasseSpeedButton() const { return m_tomPostkasseSpeedButton; }
    QTimer* timer1() const { return m_timer1; }
    QTimer* timer2() const { return m_timer2; }
    QTimer* timer3() const { return m_timer3; }
    QTimer* timerSetProsjektFokus() const { return m_timerSetProsjektFokus; }
    QTimer* flashIcon() const { return m_flashIcon; }
    TNyMeldingForm* nyMeldingForm() const { return m_nyMeldingForm; }
    TOm* om() const { return m_om; }
    QAction* omKorvanta1() const { return m_omKorvanta1; }
    QAction* action(int n) const { return m_action[n]; }
    QAction* lagreVindusInnstillinger() const { return m_lagreVindusInnstillinger; }
    QMenu* filMeny() const { return m_filMeny; }
    const QString& sisteTasterTrykket() const { return m_sisteTasterTrykket; }
    int sekVedMailSjekk() const { return m_sekVedMailSjekk; }

protected:
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;
    bool event(QEvent* hendelse) override;
    void closeEvent(QCloseEvent* hendelse) override;

private:
    // The employee register was loaded again: an open board refills by number.
    void RegisterLastet();
    void byggVindu();
    void byggMenyer();
    QAction* lagHandling(int n, const QString& tekst);
    bool Tastetrykk(QKeyEvent* hendelse);
    void FyllStatuslinje();
    void Identifiser();
    void FjernAkseleratorer();
    void SettHandling(QAction* handling, bool tillatt);
    // The checks every stamping button runs first; false when the button's own action is skipped.
    bool Forarbeid(bool ikkeMedInfovindu);
    bool ServerUtilgjengelig();
    void Utfoer(bool ikkeMedInfovindu, const std::function<void(Stemplingsoperasjoner&)>& operasjon);
    void KobleKnapp(QPushButton* knapp, QAction* handling);
    void VisProsjektpanel(bool vis);
    // The project picker's pop-up: -1 unsorted (the register's order), 0 by number, 1 by name; which
    // columns the closed picker shows. Both keep the suggested project shown.
    enum Prosjektvisning : int { ProsjektvisningNummerNavn, ProsjektvisningNavn, ProsjektvisningNummer };
    void SorterProsjekter(int kolonne);
    void SettProsjektvisning(int visning);
    void VisValgtProsjekt();
    void LagreVindusInnstillingerExecute();
    void GjenopprettVindusInnstillingerExecute();
    void FilMenyVises();
    void VisRoedtLys();
    void AppHelp();
    void ProsjektHjelp();
    void ProsjektLabelDblClick();

    TForm4* m_form4 = nullptr;
    TNyMeldingForm* m_nyMeldingForm = nullptr;
    TOm* m_om = nullptr;
    QAction* m_omKorvanta1 = nullptr;
    QPointer<THvor> m_hvor;
    int m_sekVedMailSjekk = 300;
    // The next mailbox check is the one at log-in.
    bool m_foersteMeldingssjekk = false;
    Midnattssynk m_midnattssynk;
    Tidsendringsvakt m_tidsendring;
    // A change of the clock seen while a file operation was under way; handled at the next tick.
    bool m_tidsendringVenter = false;
    // Made at the first announcement of new mail; the file name stays empty when there is no sound.
    std::unique_ptr<Lydspiller> m_mediaPlayer1;
    bool m_mediaPlayer1Laget = false;
    QString m_meldingslyd;
    std::uint32_t m_prosjektForslag = 0;
    QString m_sisteTasterTrykket;
    bool m_trykketHjelpFlagg = false;
    bool m_nyMeldingDialogboks = true;
    bool m_foersteAktivering = true;
    bool m_handlingerSuspendert = false;
    bool m_skjulTimeliste = false;
    bool m_loggUtEtterOperasjon = false;
    int m_operasjonsdybde = 0;
    QPushButton* m_foreslaattKnapp = nullptr;

    QWidget* m_gridPanel1 = nullptr;
    QGridLayout* m_grid = nullptr;
    QPushButton* m_button1 = nullptr;
    QPushButton* m_button2 = nullptr;
    QPushButton* m_buttonBetfr = nullptr;
    QPushButton* m_buttonVis = nullptr;
    QPushButton* m_buttonStOvertid = nullptr;
    QPushButton* m_buttonLunsj = nullptr;
    QPushButton* m_buttonSyk = nullptr;
    QPushButton* m_buttonSkrivUt = nullptr;
    QPushButton* m_noEnterButton = nullptr;
    QLabel* m_panel2 = nullptr;
    QToolButton* m_speedButton1 = nullptr;
    QToolButton* m_tomPostkasseSpeedButton = nullptr;
    QToolButton* m_fullPostkasseSpeedButton = nullptr;
    QToolButton* m_speedButtonRoedtLys = nullptr;
    QWidget* m_prosjektMainPanel = nullptr;
    QLabel* m_prosjektLabel = nullptr;
    QLabel* m_prosjektNrMainPanel = nullptr;
    QComboBox* m_columnCBProjectMain = nullptr;
    QStandardItemModel* m_prosjektModell = nullptr;
    QPushButton* m_prosjektHjelpButton = nullptr;
    QLabel* m_panel[5] = {};
    QTimer* m_timer1 = nullptr;
    QTimer* m_timer2 = nullptr;
    QTimer* m_timer3 = nullptr;
    QTimer* m_flashIcon = nullptr;
    QTimer* m_timerSetProsjektFokus = nullptr;
    QAction* m_action[14] = {};
    QAction* m_lagreVindusInnstillinger = nullptr;
    QAction* m_gjenopprettVindusInnstillinger = nullptr;
    QMenu* m_filMeny = nullptr;
    QMenu* m_innknappPopupMenu = nullptr;
    QMenu* m_utknappPopupMenu = nullptr;
    QMenu* m_prosjektCBPopupMenu = nullptr;
    int m_prosjektSortering = -1;
    int m_prosjektvisning = ProsjektvisningNummerNavn;
};
