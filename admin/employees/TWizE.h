#pragma once

#include "admin/employees/Ansattveiviserside.h"
#include "widgets/SkriptbarDialog.h"

class QComboBox;
class QPushButton;

// The wizard's summer page ("Sommertid"): the summer period and its working-time group.
class TWizE : public Ansattveiviserside, public SkriptbarDialog<TWizE> {
    Q_OBJECT
public:
    explicit TWizE(Ansattveiviser& veiviser, QWidget* parent = nullptr);
    int visModalt() override;
    // Until a month has been chosen the period is 15 May to 14 September; the group list is
    // filled afresh with none chosen.
    void DefaultVerdier();

    QComboBox* fraDag() const { return m_fraDag; }
    QComboBox* fraMnd() const { return m_fraMnd; }
    QComboBox* tilDag() const { return m_tilDag; }
    QComboBox* tilMnd() const { return m_tilMnd; }
    QComboBox* gruppe() const { return m_gruppe; }
    QPushButton* lagNyArbeidstid() const { return m_lagNy; }
    Sommerperiode periode() const;

private:
    QComboBox* m_fraDag = nullptr;
    QComboBox* m_fraMnd = nullptr;
    QComboBox* m_tilDag = nullptr;
    QComboBox* m_tilMnd = nullptr;
    QComboBox* m_gruppe = nullptr;
    QPushButton* m_lagNy = nullptr;
};

namespace Ansattfelt {
// "&Lag ny arbeidstid": enabled for an administrator who may change working-time groups.
QPushButton* LagNyArbeidstidKnapp(QWidget* eier);
} // namespace Ansattfelt
