#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "admin/employees/Ansattdetaljer.h"
#include "admin/employees/Ansattrader.h"
#include "admin/employees/Dagpanel.h"
#include "core/engine/NyAnsattRegistrering.h"

class QCalendarWidget;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The employee window of the administration program ("Ansatte"): the list of the employees the
// logged-in administrator manages, and the selected employee's details beside it.
class TJobbMedAnsatte : public QWidget {
    Q_OBJECT
public:
    explicit TJobbMedAnsatte(QWidget* parent = nullptr);
    ~TJobbMedAnsatte() override;

    // Rebuilds the list from the register, sorted by the name column in the current direction.
    void lesinndataAnsatte();
    // Empties the list without touching the employees: before the register is freed.
    void toemListe();
    void KolonneKlikk(int kolonne);
    // Takes the employee's row out, before the employee himself is destroyed.
    void fjernAnsatt(AnsattPtr ansatt);

    QTreeWidget* listView1() const { return m_listView1; }
    std::vector<AnsattPtr> valgteAnsatte() const;
    AnsattPtr valgtAnsatt() const;
    int antallValgte() const;
    // The name column in display order.
    QStringList navnIVisning() const;
    AnsattPtr ansattIRad(int rad) const;
    int antallRader() const;

    void velgIngen();
    void velgAlle();
    void velgRad(int rad);
    // Selects every employee of the set (the others are deselected) and scrolls to the first.
    void velgAnsatte(const std::vector<AnsattPtr>& ansatte);
    // Selects every row whose employee has the stored code; false when none has.
    bool MarkerAnsattMedDenneKoden(const QByteArray& kode);
    // Ctrl+F3: selects the next row named like the row before it and says whether one was found.
    void VisNesteDublett();
    // Ctrl+F10: his number, last stamping and start date, after his status record is read again.
    void VisAnsattInfo();

    // Rebuilds the selected employee's period lists.
    void lesinndataGrupper();
    // Where the period lists take a group's caption from (the group window); empty when not listed.
    void settGruppenavn(std::function<QString(int)> gruppenavn) { m_gruppenavn = std::move(gruppenavn); }
    QTreeWidget* hovedarbeidstidListe() const { return m_hovedarbeidstid; }
    QTreeWidget* tidsavgrensetListe() const { return m_tidsavgrenset; }
    QTreeWidget* sykemeldingListe() const { return m_sykemeldinger; }
    QCalendarWidget* kalender() const { return m_kalender; }
    // Marks in bold the working days of the shown year and the years beside it; only while the
    // calendar page is shown, so that selecting stays quick.
    void oppdaterKalender();
    QWidget* kalenderside() const { return m_kalenderside; }
    // The day panel beside the calendar for the employee's date.
    void Vis_DagenEtterkalenderklikk(AnsattPtr ansatt, const QDate& dato);
    const Dagpanel& dagpanel() const { return m_dagpanel; }
    // "Oppfrisk kalender mht arb/fridager": refused while edits are unsaved.
    void OppfriskKalender();

    // The period lists' commands. Open and New go to the attach dialog through the hook below.
    void AapnePeriode(QTreeWidget* liste);
    void NyPeriode(QTreeWidget* liste);
    // The period of the list's current row when it is selected; none otherwise.
    GruppePtr valgtPeriode(QTreeWidget* liste) const;
    // Selects the period's group in the group window.
    void Gaatil(const Gruppe* periode);
    QMenu* periodemeny(QTreeWidget* liste) const;
    // The attach dialog, called with where it starts from and what it does: a drop on an employee
    // row (2, 1), on the main list (1, 1) or on the time-limited list (12, 21); opening a period of
    // the main, sick-leave or time-limited list (1, 11 or 12, 2); a new one (1, 11 or 12, 3).
    // Until it is given, drops are refused and its menu items stay disabled.
    using Tilknytning = std::function<void(int vindu, int operasjon)>;
    void settTilknytning(Tilknytning tilknytning);
    bool harTilknytning() const { return static_cast<bool>(m_tilknytning); }
    // How the register is read again when a new employee is added (the main window's refresh).
    void settRegisterleser(std::function<void()> leser) { m_registerleser = std::move(leser); }

    // Clears the detail fields and sets department and section as the administrator's rights allow.
    void BlankSkjerm();
    // Only a system administrator moves employees between departments; a department administrator
    // keeps his own department, and his own section when he has one.
    void SettAvdelingsfelter();
    // The detail fields as typed.
    AnsattDetaljer detaljer() const;
    QTabWidget* sider() const { return m_sider; }
    QLineEdit* kodefelt() const { return m_kode; }
    QLineEdit* fornavnfelt() const { return m_fornavn; }
    bool kodeVises() const;
    // The field check of the typed fields for the selected employee: 0 or the error's number.
    int FelterOK();
    int FelterOK(const AnsattDetaljer& felter);
    // Beep and the error's message; what was typed stays for mending.
    void VisAnsattRegistreringsfeil(int feilNr);
    // Saves the edited fields into the selected employee after the field check; false (the fields
    // kept) on an error.
    bool LagreEndretAnsatt();
    // Adds an employee from the fields when no row is selected; false (the fields kept) on an error.
    bool LagreNyAnsatt();
    // Writes a changed employee, or adds a new one (he gets his number, his data files and his place
    // in the register and the list, and is selected); false with the message when he could not be.
    // A new one is first checked by kontroll against the register as read under the adding lock.
    bool LagreAnsatt(Ansatt& EndretAP, bool Ny, const NyAnsattKontroll& kontroll = {});
    // Save: the selected employee, or a new one when no row is selected.
    bool Lagre();
    // The question when the focus leaves the detail pages with unsaved edits; false when the edits
    // could not be saved (they stay, and so does the focus).
    bool SpoerOmLagring();
    // Makes the employee inactive (his names in brackets) or active again, saves him and selects him
    // again; false when the administrator may not.
    bool SettInaktiv(AnsattPtr ansatt, bool inaktiv);
    // Unlinks the periods selected in one of the period lists from the selected employee after the
    // question, saving him after each; false when nothing was unlinked.
    bool SlettPerioder(QTreeWidget* liste);
    // Rewrites the row of the employee after his fields were saved.
    void AnsattInniItem(AnsattPtr ansatt);
    // Ctrl+Shift+Alt+K: only a system administrator may see codes in the clear.
    void VekslKodevisning();

    int sorteringSisteKolonneNr() const { return m_sorteringSisteKolonneNr; }
    bool sorteringSisteKolonneStigende() const { return m_sorteringSisteKolonneStigende; }

    // The detail fields were changed and not saved.
    bool AnsattEndret = false;
    // The next press on the employee list starts no drag.
    bool NoDrag = false;

signals:
    void valgEndret();
    // A detail field was edited (true) or the edits were saved or dropped (false).
    void endringEndret(bool endret);
    void listeEndret();
    void slettOensket();
    void merkAlleOensket();
    // Enter or a double click on a row.
    void timelisteOensket();
    void oppfriskOensket();
    // What the status bar says about the selection.
    void statustekst(const QString& tekst);
    void gaaTilGruppe(int gruppeNr);

protected:
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;

private:
    void fyll();
    void visValgtAnsatt();
    void visAnsatt(const Ansatt& ansatt);
    // Puts the detail fields' texts as given, without the lists or the pages.
    void visDetaljer(const AnsattDetaljer& felter);
    void settKodeSkjult(bool skjult);
    void feltEndret();
    void fokusEndret(QWidget* gammel, QWidget* ny);
    bool periodelisteHendelse(QTreeWidget* liste, QEvent* hendelse);
    bool slipp(QObject* objekt, QEvent* hendelse);
    void byggPeriodemeny(QTreeWidget* liste, const QString& nyTekst, bool gaaTil);
    void tvingStoerrelse(QLineEdit* felt, bool store);
    QTreeWidget* periodelisteMedFokus() const;

    QTabWidget* m_sider = nullptr;
    QLineEdit* m_fornavn = nullptr;
    QLineEdit* m_etternavn = nullptr;
    QComboBox* m_avdeling = nullptr;
    QComboBox* m_seksjon = nullptr;
    QLineEdit* m_kode = nullptr;
    QComboBox* m_kjoenn = nullptr;
    QLineEdit* m_eksternId = nullptr;
    QLabel* m_inaktiv = nullptr;
    QLineEdit* m_lonnsnr = nullptr;
    QLineEdit* m_kostnadssted = nullptr;
    QLineEdit* m_prosjekt = nullptr;
    QTreeWidget* m_hovedarbeidstid = nullptr;
    QTreeWidget* m_tidsavgrenset = nullptr;
    QTreeWidget* m_sykemeldinger = nullptr;
    std::function<QString(int)> m_gruppenavn;
    QCalendarWidget* m_kalender = nullptr;
    int m_kalenderAar = 0;
    QWidget* m_kalenderside = nullptr;
    QLabel* m_dagTittel = nullptr;
    QLabel* m_dagOverskrift1 = nullptr;
    QLabel* m_dagOverskrift2 = nullptr;
    QLabel* m_dagOverskrift3 = nullptr;
    QLabel* m_paalagtOverskrift = nullptr;
    QListWidget* m_dagOrdinaer = nullptr;
    QListWidget* m_dagPaalagt = nullptr;
    QGroupBox* m_overtid = nullptr;
    std::array<QLabel*, 3> m_satser{};
    QPlainTextEdit* m_dagMerknad = nullptr;
    QPushButton* m_oppfrisk = nullptr;
    Dagpanel m_dagpanel;
    std::vector<std::pair<QTreeWidget*, QMenu*>> m_periodemenyer;
    Tilknytning m_tilknytning;
    std::function<void()> m_registerleser;
    bool m_spoer = false;        // the save question is up
    bool m_seksjonshint = false; // the section-needs-department hint is on its way
    bool m_forkastTrykk = false; // a press that took the focus from unsavable edits goes no further

    QTreeWidget* m_listView1 = nullptr;
    std::vector<Ansattrad> m_rader;
    int m_sorteringSisteKolonneNr = 0;
    bool m_sorteringSisteKolonneStigende = true;
};

// The Ctrl+F10 text: "Ansatt "<last name>" har recordnummer: ..." with dates as dd/mm/yyyy.
QString AnsattInfoTekst(const Ansatt& ansatt);
