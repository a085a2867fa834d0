#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "admin/groups/Medlemstre.h"
#include "core/engine/List.h"

class QAction;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

// The working-time group window of the administration program ("Arbeidstid"): every group of the
// data directory with its kind of position and overtime rates, the selected group's name, comment
// and members. Each row owns its loaded group.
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
    QTreeWidget* treeView1() const { return m_treeView1; }
    QLineEdit* edit1() const { return m_edit1; }
    QPlainTextEdit* memo1() const { return m_memo1; }
    QMenu* popupMenu2() const { return m_popupMenu2; }
    QAction* c_Avtale() const { return m_cAvtale; }
    QAction* c_VisArbtidEgenskaper() const { return m_cVisArbtidEgenskaper; }
    QAction* c_FjernerCtrlALyd() const { return m_cFjernerCtrlALyd; }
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
    // Is there a row with this caption.
    bool NavnFinnes(const QString& tekst) const;
    void velgRad(int rad);
    void velgIngen();
    void velgAlle();

    // Fills name, comment and members from the selected group, or empties and disables them.
    void ListViewArbtidSelectItem();
    // Rebuilds the members tree of the selected group; nothing when none is selected.
    void LesInnDataMedlemmer();
    // The node of a tree item (nullptr for none).
    const Medlemsnode* node(const QTreeWidgetItem* element) const;
    // Selects every root node, collapsed; with the message when asked for by the key itself.
    void MerkAlleMedlemmer(bool medMelding);
    // Opens the employee of an employee node in the employee window.
    void GaaTil();
    void TreeView1Change();

    // Stores name and comment of the selected group. Without the right to change groups nothing
    // is stored and the refusal is shown; false then and when no group is selected.
    bool Lagre();
    // Is there a typed name or comment not saved yet.
    bool harEndring() const { return m_endret; }

    // Removes the memberships selected in the tree after the question; true when it asked and
    // went on (whatever could be removed was removed and saved).
    bool FjernValgteMedlemskap();
    bool treetHarFokus() const;

    // The main window's open and delete commands, reached by keys and menus of this window.
    void settHandlinger(QAction* aapne, QAction* slett);
    // The attach dialog; drops on the window are refused until it is given.
    using Tilknytning = std::function<void(int vindu, int operasjon)>;
    void settTilknytning(Tilknytning tilknytning);

    void c_AvtaleExecute();
    void c_VisArbtidEgenskaperExecute();

    int sorteringSisteKolonneNr() const { return m_sorteringSisteKolonneNr; }
    bool sorteringSisteKolonneStigende() const { return m_sorteringSisteKolonneStigende; }

signals:
    void valgEndret();
    void listeEndret();
    void slettOensket();
    // Name or comment was typed in (true), or the fields were filled from the group (false).
    void endringEndret(bool endret);
    void gaaTilAnsatt(AnsattPtr ansatt);
    // A group's stored values changed (name, comment, agreement, members).
    void gruppeLagret();

protected:
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;

private:
    void sorter();
    void fyllTre();
    void medlemsslipp(QEvent* hendelse);
    void feltEndret();

    QTreeWidget* m_listViewArbtid = nullptr;
    QLineEdit* m_edit1 = nullptr;
    QPlainTextEdit* m_memo1 = nullptr;
    QTreeWidget* m_treeView1 = nullptr;
    QWidget* m_hoeyre = nullptr;
    QMenu* m_popupMenu2 = nullptr;
    QAction* m_gaaTil = nullptr;
    QAction* m_cAvtale = nullptr;
    QAction* m_cFjernerCtrlALyd = nullptr;
    QAction* m_cVisArbtidEgenskaper = nullptr;
    QAction* m_aapne = nullptr;
    QAction* m_slett = nullptr;
    Tilknytning m_tilknytning;
    std::vector<std::unique_ptr<List>> m_grupper;
    std::vector<Medlemsnode> m_medlemmer;
    bool m_endret = false;
    bool m_fyller = false;
    int m_sorteringSisteKolonneNr = 0;
    bool m_sorteringSisteKolonneStigende = true;
};
