#pragma once

#include <vector>

#include "admin/wizard/Gruppeveiviser.h"
#include "admin/wizard/Gruppeveiviserside.h"
#include "widgets/SkriptbarDialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;

// The wizard's page "Velg fridager": the public holidays and the days with reduced working time
// the group gets, Norwegian or Faroese by the user interface's language, and what working on a
// holiday gives.
class TWiz6 : public Gruppeveiviserside, public SkriptbarDialog<TWiz6> {
    Q_OBJECT
public:
    explicit TWiz6(Arbeidstidveiviser& veiviser, QWidget* parent = nullptr);
    int visModalt() override;

    bool faeroesk() const { return m_faeroesk; }
    QTabWidget* faner() const { return m_faner; }
    const std::vector<QCheckBox*>& fridager() const { return m_fridager; }
    QCheckBox* redusertBoks(int i) const { return m_redusert[i].boks; }
    QLineEdit* redusertFra(int i) const { return m_redusert[i].fra; }
    QLineEdit* redusertTil(int i) const { return m_redusert[i].til; }
    int antallReduserte() const { return int(m_redusert.size()); }
    QComboBox* godtgjorelse_ComboBox() const { return m_godtgjorelse; }
    std::vector<bool> valgteFridager() const;
    std::vector<Redusertdag> reduserteDager() const;
    // The list gets page 5's proposal.
    void DefaultVerdier();

protected:
    void NesteClick() override;
    void TilbakeClick() override;
    void showEvent(QShowEvent* hendelse) override;

private:
    struct Rad {
        QCheckBox* boks;
        QLineEdit* fra;
        QLineEdit* til;
    };
    bool m_faeroesk = false;
    QTabWidget* m_faner = nullptr;
    std::vector<QCheckBox*> m_fridager;
    std::vector<Rad> m_redusert;
    QComboBox* m_godtgjorelse = nullptr;
};
