#pragma once

#include "admin/wizard/Gruppeveiviserside.h"
#include "widgets/SkriptbarDialog.h"

class QButtonGroup;

// The wizard's first page ("Ny arbeidstidgruppe"): make a group with the wizard, copy the selected
// group, or make an empty one.
class TWiz1 : public Gruppeveiviserside, public SkriptbarDialog<TWiz1> {
    Q_OBJECT
public:
    explicit TWiz1(Arbeidstidveiviser& veiviser, QWidget* parent = nullptr);
    int visModalt() override;
    QButtonGroup* radioGroup1() const { return m_radioGroup1; }
    int ItemIndex() const;

protected:
    void NesteClick() override;
    void TilbakeClick() override {}

private:
    QButtonGroup* m_radioGroup1 = nullptr;
};
