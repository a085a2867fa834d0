#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "admin/Ansattdetaljer.h"
#include "admin/Ansattrader.h"

class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The employee window of the administration program ("Ansatte"): the list of the employees the
// logged-in administrator manages, and the selected employee's details beside it.
class TJobbMedAnsatte : public QWidget {
    Q_OBJECT
public:
    explicit TJobbMedAnsatte(QWidget* parent = nullptr);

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

    // Clears the detail fields and sets department and section as the administrator's rights allow.
    void BlankSkjerm();
    // Only a system administrator moves employees between departments; a department administrator
    // keeps his own department, and his own section when he has one.
    void SettAvdelingsfelter();
    // The detail fields as typed.
    AnsattDetaljer detaljer() const;
    QTabWidget* sider() const { return m_sider; }
    QLineEdit* kodefelt() const { return m_kode; }
    bool kodeVises() const;
    // The field check of the typed fields for the selected employee: 0 or the error's number.
    int FelterOK();
    // Beep and the error's message; what was typed stays for mending.
    void VisAnsattRegistreringsfeil(int feilNr);
    // Saves the edited fields into the selected employee after the field check; false (the fields
    // kept) on an error.
    bool LagreEndretAnsatt();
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

signals:
    void valgEndret();
    // A detail field was edited (true) or the edits were saved or dropped (false).
    void endringEndret(bool endret);
    void listeEndret();
    void slettOensket();
    void merkAlleOensket();
    // Enter or a double click on a row.
    void timelisteOensket();

protected:
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;

private:
    void fyll();
    void visValgtAnsatt();
    void visAnsatt(const Ansatt& ansatt);
    void settKodeSkjult(bool skjult);
    void feltEndret();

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

    QTreeWidget* m_listView1 = nullptr;
    std::vector<Ansattrad> m_rader;
    int m_sorteringSisteKolonneNr = 0;
    bool m_sorteringSisteKolonneStigende = true;
};

// The Ctrl+F10 text: "Ansatt "<last name>" har recordnummer: ..." with dates as dd/mm/yyyy.
QString AnsattInfoTekst(const Ansatt& ansatt);
