#pragma once

#include "core/engine/Ansattkalender.h"

// The calendar searches' answers from the employee's working-time groups, day calculation and
// timesheets. A program installs it at start-up with InstallerArbeidstidstjenester.
class Arbeidstidsoppslag final : public Arbeidsdagoppslag {
public:
    double normaltimer(const Ansatt& ansatt, int dag, int mnd, int aar) const override;
    bool er100ProsentSyk(const Ansatt& ansatt, int dag, int mnd, int aar) const override;
    bool harTimeliste(const Ansatt& ansatt, int mnd, int aar) override;
    double begrensOverfoertFleksitid(const Ansatt& ansatt, int mnd, int aar, double fleksitid) const override;
    std::optional<bool> satserSomTekst(const Ansatt& ansatt, int dag, int mnd, int aar) const override;
};

// Installs the engine's answers for the whole program: the employee register's and the working-time
// groups' answers to the data store (the groups' overtime texts follow each employee's group and
// rota variant of the date), and the working-time answers above.
void InstallerArbeidstidstjenester();
