#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "core/engine/List.h"

class QTreeWidget;

// The working-time group window of the administration program ("Arbeidstid"): every group of the
// data directory with its kind of position and overtime rates. Each row owns its loaded group.
class TJobbMedArbeidstidgrupper : public QWidget {
    Q_OBJECT
public:
    explicit TJobbMedArbeidstidgrupper(QWidget* parent = nullptr);
    ~TJobbMedArbeidstidgrupper() override;

    // Sorts by name, loads the list and selects the first group.
    void FormCreate();
    // (Re)loads the list. A header name no group can have stops the loading with its message;
    // the groups read before it stay.
    void lesinndata();
    void KolonneKlikk(int kolonne);

    QTreeWidget* listViewArbtid() const { return m_listViewArbtid; }
    int antallRader() const;
    ListPtr gruppeIRad(int rad) const;
    std::vector<ListPtr> valgteGrupper() const;
    int antallValgte() const;
    // The only selected group; none when none or several are selected.
    ListPtr valgtGruppe() const;
    // The row of the group, or -1.
    int FinnListViewGruppe(int gruppeNr) const;
    // Reloads the list and selects the group.
    void MarkerGruppe(int gruppeNr);
    void velgRad(int rad);
    void velgIngen();
    void velgAlle();

    int sorteringSisteKolonneNr() const { return m_sorteringSisteKolonneNr; }
    bool sorteringSisteKolonneStigende() const { return m_sorteringSisteKolonneStigende; }

signals:
    void valgEndret();
    void listeEndret();
    void slettOensket();

protected:
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;

private:
    void sorter();

    QTreeWidget* m_listViewArbtid = nullptr;
    std::vector<std::unique_ptr<List>> m_grupper;
    int m_sorteringSisteKolonneNr = 0;
    bool m_sorteringSisteKolonneStigende = true;
};
