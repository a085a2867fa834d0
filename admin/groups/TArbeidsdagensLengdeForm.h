#pragma once

#include <QDialog>

#include "widgets/SkriptbarDialog.h"

class QRadioButton;
class QSpinBox;

// "Bestem arbeidsdagens lengde før overtid kan benyttes": automatic from the group's normal
// working time, or a minimum of hours and minutes worked before imposed overtime may start.
class TArbeidsdagensLengdeForm : public QDialog, public SkriptbarDialog<TArbeidsdagensLengdeForm> {
    Q_OBJECT
public:
    explicit TArbeidsdagensLengdeForm(QWidget* parent = nullptr);

    // The automatic choice, 7 hours and 30 minutes.
    void DefaultVerdier();
    // The minimum choice with the hours and minutes of a stored minimum (decimal hours).
    void VisMinimum(double timer);
    void RadioButtonClick();
    int visModalt();

    // The stored minimum of the dialog's choice: 0 for automatic.
    double valgtMinimum() const;

    QRadioButton* radioButton1() const { return m_radioButton1; }
    QRadioButton* radioButton2() const { return m_radioButton2; }
    QSpinBox* spinEdit1() const { return m_spinEdit1; }
    QSpinBox* spinEdit2() const { return m_spinEdit2; }

private:
    QRadioButton* m_radioButton1 = nullptr;
    QRadioButton* m_radioButton2 = nullptr;
    QSpinBox* m_spinEdit1 = nullptr;
    QSpinBox* m_spinEdit2 = nullptr;
};
