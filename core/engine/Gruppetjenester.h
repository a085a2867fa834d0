#pragma once

#include <functional>
#include <optional>

#include "core/data/Motortjenester.h"

// The engine's answers to the data store's questions about working-time groups: the overtime
// class texts of an employee's group, a group's file names and releasing the group cache at
// program end. Every other question goes on to the answerer given (the employee side), so the
// two can be installed together:
//     Gruppetjenester grupper(&ansattTjenester);
//     grupper.settGruppeOppslag(...);
//     Motortjenester::settAktive(&grupper);
class Gruppetjenester : public Motortjenester {
public:
    // The group number and rota variant an employee works by on a date; none when he has none.
    struct GruppeValg {
        int gruppeNr = 0;
        int variant = 0;
    };
    using GruppeOppslag = std::function<std::optional<GruppeValg>(int ansattnr, int dag, int mnd, int aar)>;

    explicit Gruppetjenester(Motortjenester* videre = nullptr) : m_videre(videre) {}

    // Until a lookup is installed, the overtime texts are those of the answerer behind.
    void settGruppeOppslag(GruppeOppslag oppslag) { m_oppslag = std::move(oppslag); }

    int hoyesteAnsattnummer() const override;
    QByteArray ansattNavn(int ansattnummer) const override;
    QByteArray innloggetNavn() const override;
    // The rate texts of the employee's group on the date; empty texts when he has no group then.
    QStringList overtidsTekster(int ansattnummer, int dag, int mnd, int aar) const override;
    // Header, carry-over limits, settings, special days, the weekly plan and every rota variant
    // present.
    QStringList gruppeFilnavn(int gruppenummer) const override;
    void frigiGruppeBuffer() override;

private:
    Motortjenester& videre() const;

    Motortjenester* m_videre;
    GruppeOppslag m_oppslag;
};
