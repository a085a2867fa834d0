#pragma once

#include <QDialog>

#include "admin/groups/Fridagmaler.h"
#include "widgets/SkriptbarDialog.h"

class Fridag;
class List;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

// "Legg til ny bevegelig fridag/helligdag": a special day relative to Easter Sunday, or a date that
// counts only when it falls on a working day; typed or chosen from the ready-made days. Also the
// dialog that renames and re-dates such a day.
class TNyFriDagDlg2 : public QDialog, public SkriptbarDialog<TNyFriDagDlg2> {
    Q_OBJECT
public:
    explicit TNyFriDagDlg2(QWidget* parent = nullptr);

    // Prepared for a new day: empty name, no template, neither option chosen, January.
    void LeggTil(List& gruppe);
    void Endre(List& gruppe, Fridag& fridag);
    int visModalt();

    void ComboBox1Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void SpinEdit1Change();
    bool Button1Click();

    QComboBox* comboBox1() const { return m_comboBox1; }
    QGroupBox* navnGruppe() const { return m_navnGruppe; }
    QRadioButton* radioButton1() const { return m_radioButton1; }
    QRadioButton* radioButton2() const { return m_radioButton2; }
    QGroupBox* paaskeGruppe() const { return m_paaskeGruppe; }
    QGroupBox* hverdagGruppe() const { return m_hverdagGruppe; }
    QLabel* paaskeLabel() const { return m_paaskeLabel; }
    QSpinBox* spinEdit1() const { return m_spinEdit1; }
    QSpinBox* spinEdit2() const { return m_spinEdit2; }
    QComboBox* comboBox2() const { return m_comboBox2; }
    QPushButton* button1() const { return m_button1; }

    BevFridagTabell NordiskeBevFriDager;

protected:
    void showEvent(QShowEvent* hendelse) override;

private:
    void velgValg(bool paaske);
    void oppdaterOk();

    List* m_gruppe = nullptr;
    Fridag* m_fridag = nullptr;
    QGroupBox* m_navnGruppe = nullptr;
    QComboBox* m_comboBox1 = nullptr;
    QRadioButton* m_radioButton1 = nullptr;
    QRadioButton* m_radioButton2 = nullptr;
    QGroupBox* m_paaskeGruppe = nullptr;
    QGroupBox* m_hverdagGruppe = nullptr;
    QLabel* m_paaskeLabel = nullptr;
    QSpinBox* m_spinEdit1 = nullptr;
    QSpinBox* m_spinEdit2 = nullptr;
    QComboBox* m_comboBox2 = nullptr;
    QPushButton* m_button1 = nullptr;
};
