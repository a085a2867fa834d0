#pragma once

#include <QDialog>
#include <array>

#include "widgets/SkriptbarDialog.h"
#include "windows/timesheet/Innveksling.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

// "Overføre timer fra overtid til fleksitid": sliders that turn a share of each overtime class into
// flexitime. It only computes and shows; the caller applies the results after OK. One window serves
// the whole run of the program.
class TInnveksleForm : public QDialog, public SkriptbarDialog<TInnveksleForm> {
    Q_OBJECT
public:
    // The program's one window, made at its first use.
    static TInnveksleForm& instans();

    void Init(const Innvekslingsverdier& verdier);
    // True when it closed with OK.
    bool visModalt();

    // After OK: the flexitime shown differs from what the month had.
    bool Endret = false;
    const Innveksling& innveksling() const { return m_innveksling; }

    void TrackBarChange();
    void BitBtn1Click();
    void BitBtn2Click();

    QLabel* label1() const { return m_label1; }
    QGroupBox* gruppe(int klasse) const { return m_gruppe[std::size_t(klasse)]; }
    QLineEdit* edit(int klasse) const { return m_edit[std::size_t(klasse)]; }
    QSlider* trackBar(int klasse) const { return m_trackBar[std::size_t(klasse)]; }
    QLineEdit* edit4() const { return m_edit4; }
    QPushButton* okKnapp() const { return m_ok; }
    QPushButton* avbrytKnapp() const { return m_avbryt; }

private:
    explicit TInnveksleForm(QWidget* parent = nullptr);

    Innveksling m_innveksling;
    bool m_fyller = false;
    QLabel* m_label1 = nullptr;
    std::array<QGroupBox*, Innveksling::AntallKlasser> m_gruppe{};
    std::array<QLineEdit*, Innveksling::AntallKlasser> m_edit{};
    std::array<QSlider*, Innveksling::AntallKlasser> m_trackBar{};
    QLineEdit* m_edit4 = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_avbryt = nullptr;
};
