#pragma once

#include <QDialog>
#include <array>

#include "core/engine/Ansatt.h"
#include "widgets/SkriptbarDialog.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// The working time of one date as the employee's working-time group defines it: the plan's
// intervals, the imposed overtime, a title naming the special day, the sick leave or the group,
// the rota week, a note on overtime escalation, the day's normal length and the overtime rates.
class TArbeidstid_denne_dagen : public QDialog, public SkriptbarDialog<TArbeidstid_denne_dagen> {
    Q_OBJECT
public:
    explicit TArbeidstid_denne_dagen(QWidget* parent = nullptr);

    // False, after the beep and the message, on a 100 % sick day: there is nothing to show.
    bool init(AnsattPtr AnsattP, int D, int M, int Aa);
    bool visModalt();
    void Button1Click();

    QListWidget* listBox1() const { return m_listBox1; }
    QListWidget* listBox2() const { return m_listBox2; }
    QLabel* overskrift() const { return m_overskrift; }
    QLabel* overskrift2Label() const { return m_overskrift2; }
    QLabel* label1() const { return m_label1; }
    QLabel* label2() const { return m_label2; }
    QLabel* ot(int klasse) const { return m_ot[std::size_t(klasse)]; }
    QPushButton* okKnapp() const { return m_ok; }

private:
    QListWidget* m_listBox1 = nullptr;
    QListWidget* m_listBox2 = nullptr;
    QLabel* m_overskrift = nullptr;
    QLabel* m_overskrift2 = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    std::array<QLabel*, 3> m_ot{};
    QPushButton* m_ok = nullptr;
};
