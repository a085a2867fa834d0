#pragma once

#include <QDialog>

#include "admin/registers/Fravaerskoderegler.h"
#include "widgets/SkriptbarDialog.h"

class Fravaerskode;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "Fraværskode definering": the entries of one absence code, new or changed, on two pages. OK
// checks them and stores them into the program's register; the caller writes the register.
class TFKodeDlg : public QDialog, public SkriptbarDialog<TFKodeDlg> {
    Q_OBJECT
public:
    explicit TFKodeDlg(QWidget* parent = nullptr);

    // The entries of a code of the program's register, which OK then changes.
    void init(Fravaerskode& kode);
    // Empty entries for a new code.
    void initNy();
    int visModalt();

    // OK: the first refusal beeps and is shown with the dialog kept as typed; else the entries are
    // stored (a new code takes its place in the register) and the dialog closes. True when stored.
    bool Button1Click();
    void Button3Click();
    // The "Ikke tatt lunsj" box was ticked while the dialog was shown.
    void CheckBox6Click();
    void Label1DblClick();
    void FormActivate();

    Fravaerskodeskjema skjema() const;
    void settSkjema(const Fravaerskodeskjema& skjema);

    // The code being changed; nullptr for a new code. After OK of a new code, the code it became.
    Fravaerskode* FKodeP = nullptr;

    QTabWidget* sider() const { return m_sider; }
    QLineEdit* edit1() const { return m_edit1; }
    QLineEdit* edit2() const { return m_edit2; }
    QLineEdit* edit3() const { return m_edit3; }
    QCheckBox* boks(int nr) const { return m_bokser[nr - 1]; }
    QComboBox* comboBox1() const { return m_comboBox1; }
    QComboBox* comboBox2() const { return m_comboBox2; }
    QLabel* label1() const { return m_label1; }
    QPushButton* button1() const { return m_button1; }

protected:
    void keyPressEvent(QKeyEvent* hendelse) override;
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;
    void showEvent(QShowEvent* hendelse) override;

private:
    void fyll(const Fravaerskodeskjema& skjema);

    bool m_ny = true;
    bool m_fyller = false;
    QTabWidget* m_sider = nullptr;
    QLineEdit* m_edit1 = nullptr;
    QLineEdit* m_edit2 = nullptr;
    QLineEdit* m_edit3 = nullptr;
    QCheckBox* m_bokser[7] = {};
    QComboBox* m_comboBox1 = nullptr;
    QComboBox* m_comboBox2 = nullptr;
    QLabel* m_label1 = nullptr;
    QPushButton* m_button1 = nullptr;
};
