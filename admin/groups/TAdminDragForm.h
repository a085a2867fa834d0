#pragma once

#include <QDate>
#include <QDialog>
#include <functional>

#include "admin/groups/Tilknytningsregler.h"
#include "core/engine/List.h"
#include "widgets/SkriptbarDialog.h"

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TJobbMedAnsatte;
class TJobbMedArbeidstidgrupper;

// The attach dialog: creates or changes an employee's main or time-limited working time or sick
// leave, for one employee or for all selected employees at once.
class TAdminDragForm : public QDialog, public SkriptbarDialog<TAdminDragForm> {
    Q_OBJECT
public:
    TAdminDragForm(TJobbMedArbeidstidgrupper& grupper, TJobbMedAnsatte& ansatte, QWidget* parent = nullptr);

    // Prepares the dialog for the window (1, 2, 11, 12) and operation (1, 21, 2, 3) and shows it
    // modally; false when a precondition was not met and nothing was shown.
    bool DragNWork(int vindu, int operasjon);

    void SettOkKnappDisableEnable();
    // 0 percentage, 1 another working time.
    void SwapSykemeldingstype(int type);
    // 0 main, 1 time-limited.
    void SwapArbtidtype(int type);
    void Dato_Aar_Display(bool medAar);
    void MuligeArbeidstidgrupperComboBoxChange();
    void RadioGroup1Click();
    void TurnusButtonClick();
    // OK: true when the dialog closed.
    bool Button1Click();

    // Where the status bar's text goes while several employees are processed.
    std::function<void(const QString&)> statuslinje;

    QPlainTextEdit* memo1() const { return m_memo1; }
    QComboBox* muligeArbeidstidgrupperComboBox() const { return m_grupper; }
    QGroupBox* radioGroup1() const { return m_radioBoks; }
    QRadioButton* valg(int i) const { return m_valg[i]; }
    QLineEdit* prosentSatsEdit() const { return m_prosent; }
    QDateEdit* fra() const { return m_fra; }
    QDateEdit* til() const { return m_til; }
    QLabel* denneUkenLabel() const { return m_denneUken; }
    QLabel* turnusukeNrLabel() const { return m_turnusukeNr; }
    QPushButton* okKnapp() const { return m_ok; }
    QPushButton* turnusButton() const { return m_turnus; }

    // The dialog's fields.
    bool TurnusDatoSatt = false;
    ListPtr AListP = nullptr;
    bool ComboBoxSetFocus = false;
    bool DraogSlipp = false;
    ListPtr GruppeSluppet = nullptr;
    AnsattPtr AnsattP = nullptr;
    QDate TurnusStartVerdi;
    GruppePtr GruppeTilknytning = nullptr;
    bool AnsatteMultipleSelect = false;
    bool SykemeldingValgt = false;
    bool TidsavgrensetArbtidValgt = false;

private:
    Tilknytningsvalg valget() const;
    void oppfrisk();
    QString ansattTekst(const Ansatt& ansatt) const;

    TJobbMedArbeidstidgrupper& m_gruppevindu;
    TJobbMedAnsatte& m_ansattvindu;
    std::vector<AnsattPtr> m_ansatte;
    QPlainTextEdit* m_memo1 = nullptr;
    QLabel* m_grupperTekst = nullptr;
    QComboBox* m_grupper = nullptr;
    QGroupBox* m_radioBoks = nullptr;
    QRadioButton* m_valg[2] = {};
    QButtonGroup* m_radioGroup1 = nullptr;
    QLineEdit* m_prosent = nullptr;
    QDateEdit* m_fra = nullptr;
    QDateEdit* m_til = nullptr;
    QLabel* m_denneUken = nullptr;
    QLabel* m_turnusukeNr = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_avbryt = nullptr;
    QPushButton* m_turnus = nullptr;
};
