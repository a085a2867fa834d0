#pragma once

#include <QDialog>

#include "widgets/SkriptbarDialog.h"

class Fridag;
class List;
class QAction;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TArbeidsdagDlg;
class TNyFriDagDlg2;
class TNyFridagDlg1;

// "Fridager [<group>]": the special days of one working-time group in two lists, fixed days and
// movable days (with their dates last year, this year and next year), with add, delete, new
// dates and a new day plan. Everything is done in memory: OK saves the whole group, "&Avbryt"
// reads it back from its files.
class TEndreFridager : public QDialog, public SkriptbarDialog<TEndreFridager> {
    Q_OBJECT
public:
    // dagDlg: the program's day-plan editor.
    TEndreFridager(TArbeidsdagDlg& dagDlg, QWidget* parent = nullptr);

    void init(List& gruppe);
    int visModalt();

    void LeggTilExecute();
    void SlettExecute();
    void EndreTidsromExecute();
    void EndreArbeidstidExecute();
    // OK: the group saved with its log line; the clocks see the change.
    void Button4Click();
    // Cancel: the group read back from its files.
    void Button3Click();
    // Makes one of the lists the current list (1 fixed, 2 movable).
    void velgListe(int nr);
    int gjeldendeListe() const { return m_gjeldende == m_listView2 ? 2 : 1; }
    // Fills both lists from the group.
    void FyllListene();

    QTreeWidget* listView1() const { return m_listView1; }
    QTreeWidget* listView2() const { return m_listView2; }
    QLabel* label1() const { return m_label1; }
    QLabel* label2() const { return m_label2; }
    QPushButton* button4() const { return m_button4; }
    QWidget* handlingspanel() const { return m_panel; }
    TNyFridagDlg1* nyFridagDlg1() const { return m_dlg1; }
    TNyFriDagDlg2* nyFriDagDlg2() const { return m_dlg2; }
    QAction* endreTidsrom() const { return m_endreTidsrom; }
    QAction* endreArbeidstid() const { return m_endreArbeidstid; }

    List* Arbeidstidgruppe = nullptr;

    // Esc and the window's close box cancel as "&Avbryt" does.
    void reject() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;

private:
    QTreeWidget* lagListe(const char* navn, const QStringList& kolonner, const QList<int>& bredder,
                          const QString& hint);
    Fridag* valgtFridag() const;
    void FridagSelect();
    bool kanEndre() const;

    TArbeidsdagDlg& m_dagDlg;
    TNyFridagDlg1* m_dlg1 = nullptr;
    TNyFriDagDlg2* m_dlg2 = nullptr;
    QTreeWidget* m_listView1 = nullptr;
    QTreeWidget* m_listView2 = nullptr;
    QTreeWidget* m_gjeldende = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    QWidget* m_panel = nullptr;
    QPushButton* m_button4 = nullptr;
    QAction* m_leggTil = nullptr;
    QAction* m_slett = nullptr;
    QAction* m_endreTidsrom = nullptr;
    QAction* m_endreArbeidstid = nullptr;
    QPushButton* m_knappTidsrom = nullptr;
    QPushButton* m_knappArbeidstid = nullptr;
};
