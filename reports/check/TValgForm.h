#pragma once

#include <QDialog>

#include "reports/check/Sjekkvalg.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The settings window of the check program ("Innstillinger for KVCheck"): what a run checks, how
// often a clean run repeats and where the notification mail goes. Its values live as long as the
// program and are never stored; the run reads them directly, so neither button undoes anything.
class TValgForm : public QDialog {
    Q_OBJECT
public:
    explicit TValgForm(QWidget* parent = nullptr);

    // The boxes of this window as a run's options (the main window adds its own).
    Sjekkvalg valg() const;
    int intervall() const;
    QString server() const;
    QString epost() const;

    QCheckBox* CheckBox1() const { return m_sjekk[0]; }
    QCheckBox* CheckBox2() const { return m_sjekk[1]; }
    QCheckBox* CheckBox3() const { return m_sjekk[2]; }
    QCheckBox* CheckBox4() const { return m_sjekk[3]; }
    QCheckBox* CheckBox5() const { return m_sjekk[4]; }
    QCheckBox* LokalAdminOutOfScopeCB() const { return m_lokalAdmin; }
    QCheckBox* ReparerCheckBox() const { return m_reparer; }
    QSpinBox* SpinEdit1() const { return m_intervall; }
    QLineEdit* ServerEdit() const { return m_server; }
    QLineEdit* epostEdit() const { return m_epost; }
    QPushButton* Test() const { return m_test; }
    QPushButton* BitBtn1() const { return m_ok; }
    QPushButton* BitBtn2() const { return m_avbryt; }

    void TestClick();

private:
    QCheckBox* m_sjekk[5] = {};
    QCheckBox* m_lokalAdmin = nullptr;
    QCheckBox* m_reparer = nullptr;
    QSpinBox* m_intervall = nullptr;
    QLineEdit* m_server = nullptr;
    QLineEdit* m_epost = nullptr;
    QPushButton* m_test = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_avbryt = nullptr;
};
