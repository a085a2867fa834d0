#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "admin/groups/Avtaleregler.h"
#include "core/engine/List.h"
#include "widgets/SkriptbarDialog.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class TAvtaleFrame1;
class TAvtaleFrame2;

// "Avtale [<group>]": the agreed rules of one working-time group on seven pages. The window edits
// a copy of the stored group; OK reads every entry before anything is written, then stores the
// group's files and takes the stored group back into the group window's object. "&Avbryt" leaves
// the group as it was stored.
class TAvtale : public QDialog, public SkriptbarDialog<TAvtale> {
    Q_OBJECT
public:
    explicit TAvtale(QWidget* parent = nullptr);
    ~TAvtale() override;

    void init(List& gruppe);
    int visModalt();

    // OK: true when the group was stored and the window closed.
    bool Button1Click();
    void SpeedButtonClick(Overfoeringsmodus modus);
    void SpinEdit4Exit();
    void ArbdagLengdeEditClick();
    void UBSkiftAktivCheckBoxClick();

    // The copy being edited.
    const List& kopi() const { return *m_kopi; }
    bool viser() const { return m_viser; }

    QTabWidget* sider = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* Heltid = nullptr;
    QRadioButton* Deltid = nullptr;
    QGroupBox* Satser = nullptr;
    std::array<QSpinBox*, 3> SpinEdit{};
    std::array<QLineEdit*, 3> OTEdit{};
    QWidget* VisSomProsentPanel = nullptr;
    QWidget* VisSomTekstPanel = nullptr;
    QRadioButton* VisSomProsent = nullptr;
    QRadioButton* VisSomTekst = nullptr;
    QComboBox* OvertidsavrundingComboBox = nullptr;
    QGroupBox* RadioGroup2 = nullptr;
    QRadioButton* EtterEndtArbeidsdag = nullptr;
    QRadioButton* NaarSomHelst = nullptr;
    QPushButton* ArbdagLengdeEdit = nullptr;
    QCheckBox* PaalagtovertidSomDefaultCheckBox = nullptr;
    QCheckBox* PaalagtOvertidAdminKanEndreCheckBox = nullptr;

    QWidget* Overfoering = nullptr;
    QToolButton* SpeedButtonAv = nullptr;
    QToolButton* SpeedButtonPaa = nullptr;
    QToolButton* SpeedButtonSpesifisert = nullptr;
    QGroupBox* Grenser = nullptr;
    QSpinBox* SpinEdit4 = nullptr;
    QSpinBox* SpinEdit5 = nullptr;
    QGroupBox* Spesifisert = nullptr;
    std::array<QCheckBox*, 12> CheckBox{};
    std::array<QLineEdit*, 12> Min{};
    std::array<QLineEdit*, 12> Max{};

    QCheckBox* SickStatAktivCheckBox = nullptr;

    QCheckBox* OTrappAktivCheckBox = nullptr;
    QWidget* OTrappPanel = nullptr;
    QLineEdit* OTrappII_Edit = nullptr;
    QLineEdit* OTrappIII_Edit = nullptr;

    QCheckBox* UBSkiftAktivCheckBox = nullptr;
    std::array<QLineEdit*, 18> UBEdit{}; // weekdays, Saturdays, Sundays; UB1 from, to, UB2 ...
    std::array<QLineEdit*, 3> Tekst{};
    QLineEdit* MinTimerPrUke = nullptr;

    TAvtaleFrame1* Vaktordning1 = nullptr;
    TAvtaleFrame2* Vaktordning2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

private:
    void byggGenerelt();
    void byggOverfoering();
    void byggSykefravaer();
    void byggOpptrapping();
    void byggUB();
    void RadioGroup2Click();
    void VisSomRadioGroupClick();
    void OTrappAktivCheckBoxClick();
    void visOverfoering();
    // Every entry into the group; throws Ugyldigfelt at the first that cannot be read.
    void lesInn(List& g) const;

    ListPtr m_gruppe = nullptr;
    std::unique_ptr<List> m_kopi;
    bool m_viser = false;
};
