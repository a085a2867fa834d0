#pragma once

#include "admin/employees/Ansattveiviserside.h"
#include "widgets/SkriptbarDialog.h"

class QButtonGroup;

// The wizard's agreement page ("Arbeidstidsavtale"): the same working time all year, or a summer
// and a winter time.
class TWizD : public Ansattveiviserside, public SkriptbarDialog<TWizD> {
    Q_OBJECT
public:
    explicit TWizD(Ansattveiviser& veiviser, QWidget* parent = nullptr);
    int visModalt() override;
    QButtonGroup* radioGroup1() const { return m_radioGroup1; }
    bool sommertid() const;

protected:
    void NesteClick() override;

private:
    QButtonGroup* m_radioGroup1 = nullptr;
};
