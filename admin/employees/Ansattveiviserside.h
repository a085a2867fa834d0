#pragma once

#include "admin/employees/Ansattveiviserregler.h"
#include "admin/wizard/Veiviserside.h"

class Ansattveiviser;

// A page of the new-employee wizard: its buttons are enabled and lead where the wizard's table
// says for this page.
class Ansattveiviserside : public Veiviserside {
    Q_OBJECT
public:
    Ansattveiviserside(Ansattveiviser& veiviser, int side, const QString& tittel, QWidget* parent = nullptr);
    // Enables the four buttons by the table.
    void OppdaterKnapper();

protected:
    void NesteClick() override { gaaTilSteg(Veiviserknapp::Neste); }
    void TilbakeClick() override { gaaTilSteg(Veiviserknapp::Tilbake); }
    void FullfoerClick() override { gaaTilSteg(Veiviserknapp::Fullfoer); }
    void showEvent(QShowEvent* hendelse) override;
    void gaaTilSteg(Veiviserknapp knapp);

    Ansattveiviser& m_veiviser;
    const int m_side;
};
