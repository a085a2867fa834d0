#pragma once

#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "admin/employees/Ansattveiviserregler.h"
#include "admin/wizard/Veiviser.h"

class QComboBox;
class QLineEdit;
class QWidget;
class TJobbMedAnsatte;
class TWizA;
class TWizB;
class TWizB2;
class TWizC;
class TWizD;
class TWizE;
class TWizF;

// The new-employee wizard: its pages, made once and kept for the whole run, shown one after the
// other by the step loop; the employee is built and saved when the run finishes.
class Ansattveiviser : public Veiviser {
public:
    Ansattveiviser(TJobbMedAnsatte& ansatte, QWidget* eier);
    ~Ansattveiviser() override;
    Ansattveiviser(const Ansattveiviser&) = delete;
    Ansattveiviser& operator=(const Ansattveiviser&) = delete;

    Veiviserplass& plass() override { return AnsattveiviserPlass; }
    Veiviserside* side(int n) const override;

    enum class Utfall { Avbrutt, Laget, Tomt };
    // Runs the wizard: Laget when an employee was made, saved and selected; Tomt when the first
    // page asked for the empty form; else Avbrutt.
    Utfall AnsatteWizzard();

    // What the pages say now.
    Ansattnavigasjon navigasjon() const;
    Ansattsvar svar() const;

    // One group of the group window, as its list shows it.
    struct Gruppevalg {
        QString navn;
        int nr = 0;
    };
    // The group window's list in its order.
    std::function<std::vector<Gruppevalg>()> grupper;
    // The group wizard from its second page, placed at plass when given; the new group's name or
    // empty.
    std::function<QString(std::optional<QPoint> plass)> lagGruppe;
    // The gender field check; false (the field cleared and focused) when it was refused.
    std::function<bool(QLineEdit*)> kjonnExit;
    // After a copy: the group window's members tree is rebuilt.
    std::function<void()> medlemmerEndret;

    // "&Lag ny arbeidstid" on the summer page or the working-time page: a group the group wizard
    // made refills both pages' lists and is chosen on the asking page.
    void LagNyArbeidstid(QComboBox* spoerrer, std::optional<QPoint> plass);
    // Fills a page's group list, keeping the group it had chosen (or choosing nr when given).
    void FyllGrupper(QComboBox* liste, std::optional<int> nr = std::nullopt);

    TJobbMedAnsatte& ansatte() const { return m_ansatte; }
    TWizA* wizA() const { return m_wizA.get(); }
    TWizB* wizB() const { return m_wizB.get(); }
    TWizC* wizC() const { return m_wizC.get(); }
    TWizD* wizD() const { return m_wizD.get(); }
    TWizE* wizE() const { return m_wizE.get(); }
    TWizF* wizF() const { return m_wizF.get(); }
    TWizB2* wizB2() const { return m_wizB2.get(); }

private:
    TJobbMedAnsatte& m_ansatte;
    std::unique_ptr<TWizA> m_wizA;
    std::unique_ptr<TWizB> m_wizB;
    std::unique_ptr<TWizC> m_wizC;
    std::unique_ptr<TWizD> m_wizD;
    std::unique_ptr<TWizE> m_wizE;
    std::unique_ptr<TWizF> m_wizF;
    std::unique_ptr<TWizB2> m_wizB2;
};

// The group number a page's group list has chosen; 0 for none.
int ValgtGruppe(const QComboBox* liste);
