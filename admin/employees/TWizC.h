#pragma once

#include "admin/employees/Ansattveiviserside.h"
#include "widgets/SkriptbarDialog.h"

class QCheckBox;
class QLineEdit;

// The wizard's access page ("Brukertilgang"): the code and the rights beyond the usual ones.
class TWizC : public Ansattveiviserside, public SkriptbarDialog<TWizC> {
    Q_OBJECT
public:
    explicit TWizC(Ansattveiviser& veiviser, QWidget* parent = nullptr);
    int visModalt() override;
    // An empty code, the timesheet editable, nothing more; a department administrator can only
    // make another one for his own department.
    void DefaultVerdier();

    QLineEdit* kode() const { return m_kode; }
    QCheckBox* timelisteKanEndres() const { return m_timeliste; }
    QCheckBox* sentralbord() const { return m_sentralbord; }
    QCheckBox* systemansvarlig() const { return m_systemansvarlig; }

private:
    QLineEdit* m_kode = nullptr;
    QCheckBox* m_timeliste = nullptr;
    QCheckBox* m_sentralbord = nullptr;
    QCheckBox* m_systemansvarlig = nullptr;
};
