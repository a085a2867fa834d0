#pragma once

#include <QDialog>

#include "admin/groups/Fridagmaler.h"
#include "widgets/SkriptbarDialog.h"

class Fridag;
class List;
class QComboBox;
class QGroupBox;
class QSpinBox;

// "Legg til ny fridag": a special day that falls on the same dates every year, typed or chosen
// from the ready-made days; also the dialog that renames and re-dates such a day.
class TNyFridagDlg1 : public QDialog, public SkriptbarDialog<TNyFridagDlg1> {
    Q_OBJECT
public:
    explicit TNyFridagDlg1(QWidget* parent = nullptr);

    // Prepared for a new day of the group: empty name, no template, 1 jan to 1 jan.
    void LeggTil(List& gruppe);
    // Prepared for renaming and re-dating the special day.
    void Endre(List& gruppe, Fridag& fridag);
    int visModalt();

    void ComboBox1Change();
    // OK: checks the dates and the name and adds or changes the special day; false, with a beep,
    // the message and the dialog open, at the first failure.
    bool Button1Click();

    QComboBox* comboBox1() const { return m_comboBox1; }
    QGroupBox* navnGruppe() const { return m_navnGruppe; }
    QSpinBox* inputFraDag() const { return m_inputFraDag; }
    QSpinBox* inputTilDag() const { return m_inputTilDag; }
    QComboBox* inputFraMnd() const { return m_inputFraMnd; }
    QComboBox* inputTilMnd() const { return m_inputTilMnd; }

    // The templates, copied when the dialog is made.
    OrdFridagTabell NordiskeOrdFridager;

protected:
    void showEvent(QShowEvent* hendelse) override;

private:
    List* m_gruppe = nullptr;
    Fridag* m_fridag = nullptr; // the day being changed; none while adding
    QGroupBox* m_navnGruppe = nullptr;
    QComboBox* m_comboBox1 = nullptr;
    QSpinBox* m_inputFraDag = nullptr;
    QSpinBox* m_inputTilDag = nullptr;
    QComboBox* m_inputFraMnd = nullptr;
    QComboBox* m_inputTilMnd = nullptr;
};
