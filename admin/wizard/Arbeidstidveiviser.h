#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

#include "admin/Adminglobaler.h"
#include "admin/wizard/Gruppeveiviser.h"
#include "admin/wizard/Veiviser.h"

class QWidget;
class TJobbMedArbeidstidgrupper;
class Veiviserside;
class TWiz1;
class TWiz2;
class TWiz3;
class TWiz4;
class TWiz5;
class TWiz6;
class TWiz7;

// The new-group wizard: its seven pages, made once and kept for the whole run so that they
// remember their choices, shown one after the other until the run is finished or cancelled.
class Arbeidstidveiviser : public Veiviser {
public:
    Arbeidstidveiviser(TJobbMedArbeidstidgrupper& grupper, QWidget* eier);
    ~Arbeidstidveiviser() override;
    Arbeidstidveiviser(const Arbeidstidveiviser&) = delete;
    Arbeidstidveiviser& operator=(const Arbeidstidveiviser&) = delete;

    // Runs the wizard from the page; the new group's name when the guided path made a group,
    // else empty.
    QString ArbeidstidWizzard(int startside);

    Veiviserplass& plass() override { return GruppeveiviserPlass; }
    Veiviserside* side(int n) const override;
    TWiz1* wiz1() const { return m_wiz1.get(); }
    TWiz2* wiz2() const { return m_wiz2.get(); }
    TWiz3* wiz3() const { return m_wiz3.get(); }
    TWiz4* wiz4() const { return m_wiz4.get(); }
    TWiz5* wiz5() const { return m_wiz5.get(); }
    TWiz6* wiz6() const { return m_wiz6.get(); }
    TWiz7* wiz7() const { return m_wiz7.get(); }
    TJobbMedArbeidstidgrupper& grupper() const { return m_grupper; }

    // What the pages say now.
    Veiviservalg valg() const;
    Navigasjon navigasjon() const;
    // Page 4's defaults from pages 2 and 3.
    void OppdaterKlokkeslett();

    // The logged-in administrator's name for the log line (stored letters).
    std::function<QByteArray()> innloggetNavn;

private:
    QString Fullfoer();

    TJobbMedArbeidstidgrupper& m_grupper;
    std::unique_ptr<TWiz1> m_wiz1;
    std::unique_ptr<TWiz2> m_wiz2;
    std::unique_ptr<TWiz3> m_wiz3;
    std::unique_ptr<TWiz4> m_wiz4;
    std::unique_ptr<TWiz5> m_wiz5;
    std::unique_ptr<TWiz6> m_wiz6;
    std::unique_ptr<TWiz7> m_wiz7;
};
