#pragma once

#include "admin/employees/Ansattveiviserside.h"
#include "widgets/SkriptbarDialog.h"

class QComboBox;
class QLabel;
class QPushButton;

// The wizard's working-time page ("Ny ansatt -  Arbeidstid"): the group of the whole year, or of
// the winter beside a summer period; its "&Fullfør" checks what the pages before were given.
class TWizF : public Ansattveiviserside, public SkriptbarDialog<TWizF> {
    Q_OBJECT
public:
    explicit TWizF(Ansattveiviser& veiviser, QWidget* parent = nullptr);
    int visModalt() override;
    // The group list filled afresh with none chosen.
    void DefaultVerdier();
    void settOverskrift(const QString& tekst);

    QLabel* overskrift() const { return m_overskrift; }
    QComboBox* gruppe() const { return m_gruppe; }
    QPushButton* lagNyArbeidstid() const { return m_lagNy; }

protected:
    void FullfoerClick() override;

private:
    QLabel* m_overskrift = nullptr;
    QComboBox* m_gruppe = nullptr;
    QPushButton* m_lagNy = nullptr;
};
