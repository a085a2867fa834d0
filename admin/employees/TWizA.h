#pragma once

#include "admin/employees/Ansattveiviserside.h"
#include "widgets/SkriptbarDialog.h"

class QButtonGroup;

// The new-employee wizard's first page ("Ny ansatt"): the guided pages, a copy of another employee,
// or the empty detail form of the employee window.
class TWizA : public Ansattveiviserside, public SkriptbarDialog<TWizA> {
    Q_OBJECT
public:
    explicit TWizA(Ansattveiviser& veiviser, QWidget* parent = nullptr);
    int visModalt() override;
    QButtonGroup* radioGroup1() const { return m_radioGroup1; }
    Ansattvalg ItemIndex() const;

protected:
    void showEvent(QShowEvent* hendelse) override;

private:
    void Valgt();

    QButtonGroup* m_radioGroup1 = nullptr;
};
