#pragma once

#include <array>

#include "admin/wizard/Gruppeveiviser.h"
#include "admin/wizard/Gruppeveiviserside.h"
#include "widgets/SkriptbarDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// The wizard's page "Sett opp de ulike klokkeslettene": where overtime, outer flexitime and normal
// time start and end on a working day, and whether lunch is paid.
class TWiz4 : public Gruppeveiviserside, public SkriptbarDialog<TWiz4> {
    Q_OBJECT
public:
    explicit TWiz4(Arbeidstidveiviser& veiviser, QWidget* parent = nullptr);
    int visModalt() override;

    QLineEdit* felt(int tidsfelt) const { return m_felt[tidsfelt]; }
    QCheckBox* betLunsjbox() const { return m_betLunsj; }
    // Fills the fields with the defaults for the answers of pages 2 and 3.
    void DefaultVerdier(bool fleksitid, int overtidstype, const std::array<bool, 3>& satsValgt);
    // The field's time; -1 when it is hidden or empty.
    double HentTid(int tidsfelt) const;
    Klokkeslett klokkeslett() const;
    // Leaving a field: a clock time is rewritten as h.mm, anything else beeps and is emptied.
    void TolkFelt(int tidsfelt);

protected:
    void NesteClick() override;
    void TilbakeClick() override;

private:
    std::array<QLineEdit*, AntallTidsfelt> m_felt{};
    std::array<QLabel*, AntallTidsfelt> m_ledetekst{};
    QCheckBox* m_betLunsj = nullptr;
};
