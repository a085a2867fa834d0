#pragma once

#include "admin/wizard/Gruppeveiviserside.h"
#include "widgets/SkriptbarDialog.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;

// The wizard's page "Arbeidstidsavtale": flexitime or not, overtime or not, and whether overtime
// comes by itself or when the user asks for it.
class TWiz2 : public Gruppeveiviserside, public SkriptbarDialog<TWiz2> {
    Q_OBJECT
public:
    explicit TWiz2(Arbeidstidveiviser& veiviser, QWidget* parent = nullptr);
    int visModalt() override;

    QCheckBox* flexCheckBox() const { return m_flex; }
    QCheckBox* overtidCheckBox() const { return m_overtid; }
    QButtonGroup* otAutomatikkRadioGroup() const { return m_otAutomatikk; }
    // 0 automatic, 1 by the user, -1 none chosen.
    int OTItemIndex() const;
    int HuskOTItemIndex = 0;

protected:
    void NesteClick() override;
    void TilbakeClick() override;

private:
    void OvertidClick();

    QCheckBox* m_flex = nullptr;
    QCheckBox* m_overtid = nullptr;
    QGroupBox* m_otBoks = nullptr;
    QButtonGroup* m_otAutomatikk = nullptr;
};
