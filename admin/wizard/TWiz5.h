#pragma once

#include <array>

#include "admin/wizard/Gruppeveiviserside.h"
#include "widgets/SkriptbarDialog.h"

class QCheckBox;
class QComboBox;

// The wizard's page "Fri i uka": the days off of the week and what working on each of them gives.
class TWiz5 : public Gruppeveiviserside, public SkriptbarDialog<TWiz5> {
    Q_OBJECT
public:
    explicit TWiz5(Arbeidstidveiviser& veiviser, QWidget* parent = nullptr);
    int visModalt() override;

    // Monday (0) to Sunday (6).
    QCheckBox* dag(int i) const { return m_dag[i]; }
    QComboBox* liste(int i) const { return m_liste[i]; }
    void DefaultVerdier();
    int ForeslaaFriOvertid() const;
    // A ticked day's list is enabled with Saturday's choice; an unticked day's is disabled and empty.
    void ComboOnOff(int i);

protected:
    void NesteClick() override;
    void TilbakeClick() override;

private:
    std::array<QCheckBox*, 7> m_dag{};
    std::array<QComboBox*, 7> m_liste{};
};

// The compensation choices of pages 5 and 6.
QStringList Godtgjorelsesvalg();
