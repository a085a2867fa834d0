#pragma once

#include "core/engine/Ansattkalender.h"

// The calendar searches' answers from the employee's working-time groups, day calculation and
// timesheets. A program installs one at start-up:
//     static Arbeidstidsoppslag oppslag;
//     Arbeidsdagoppslag::settAktivt(&oppslag);
class Arbeidstidsoppslag final : public Arbeidsdagoppslag {
public:
    double normaltimer(const Ansatt& ansatt, int dag, int mnd, int aar) const override;
    bool er100ProsentSyk(const Ansatt& ansatt, int dag, int mnd, int aar) const override;
    bool harTimeliste(const Ansatt& ansatt, int mnd, int aar) override;
    double begrensOverfoertFleksitid(const Ansatt& ansatt, int mnd, int aar, double fleksitid) const override;
    std::optional<bool> satserSomTekst(const Ansatt& ansatt, int dag, int mnd, int aar) const override;
};
