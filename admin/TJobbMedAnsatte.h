#pragma once

#include <QWidget>
#include <vector>

#include "admin/Ansattrader.h"

class QTreeWidget;
class QTreeWidgetItem;

// The employee window of the administration program ("Ansatte"): the list of the employees the
// logged-in administrator manages. The detail pages come with the employee editing.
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

    int sorteringSisteKolonneNr() const { return m_sorteringSisteKolonneNr; }
    bool sorteringSisteKolonneStigende() const { return m_sorteringSisteKolonneStigende; }

    // The detail fields were changed and not saved.
    bool AnsattEndret = false;

signals:
    void valgEndret();
    void listeEndret();
    void slettOensket();
    void merkAlleOensket();
    // Enter or a double click on a row.
    void timelisteOensket();

protected:
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;

private:
    void fyll();

    QTreeWidget* m_listView1 = nullptr;
    std::vector<Ansattrad> m_rader;
    int m_sorteringSisteKolonneNr = 0;
    bool m_sorteringSisteKolonneStigende = true;
};

// The Ctrl+F10 text: "Ansatt "<last name>" har recordnummer: ..." with dates as dd/mm/yyyy.
QString AnsattInfoTekst(const Ansatt& ansatt);
