#pragma once

#include <array>

#include "admin/wizard/Gruppeveiviserside.h"
#include "widgets/SkriptbarDialog.h"

class QCheckBox;
class QSpinBox;
class QToolButton;

// The wizard's page "Overtidssatser": which overtime rates a working day uses and their percent,
// with six ready proposals behind the arrows.
class TWiz3 : public Gruppeveiviserside, public SkriptbarDialog<TWiz3> {
    Q_OBJECT
public:
    explicit TWiz3(Arbeidstidveiviser& veiviser, QWidget* parent = nullptr);
    int visModalt() override;

    // Overtime I, II, III.
    QCheckBox* satsBoks(int i) const { return m_boks[i]; }
    QSpinBox* prosentFelt(int i) const { return m_prosent[i]; }
    QToolButton* opp() const { return m_opp; }
    QToolButton* ned() const { return m_ned; }
    std::array<bool, 3> satsValgt() const;
    std::array<int, 3> prosent() const;
    int ForrigeUpDownPos = 1;
    // Moves to the proposal one up (+1) or down (-1); a beep at either end.
    void UpDown1Click(int retning);

protected:
    void NesteClick() override;
    void TilbakeClick() override;

private:
    std::array<QCheckBox*, 3> m_boks{};
    std::array<QSpinBox*, 3> m_prosent{};
    QToolButton* m_opp = nullptr;
    QToolButton* m_ned = nullptr;
};
