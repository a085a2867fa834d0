#pragma once

#include <QString>
#include <vector>

#include "core/engine/Ansatt.h"

// The members tree of a working-time group, built apart from the window: roots for active and
// inactive employees, categories by kind of period, the employees and their periods in the group.

// Node levels as the window's rules count them.
enum Medlemsnivaa { RotNivaa = 1, KategoriNivaa = 2, AnsattNivaa = 3, PeriodeNivaa = 4 };

struct Medlemsnode {
    QString tekst;
    int nivaa = RotNivaa;
    int art = -1; // GruppeArt of the category and what is under it; -1 for a root
    AnsattPtr ansatt = nullptr;
    GruppePtr periode = nullptr;
    std::vector<Medlemsnode> barn;
};

// "dd/mm-dd/mm" for main working time, "dd/mm/yyyy-dd/mm/yyyy" for the dated kinds, with the rota
// start " (Turnusstart: dd/mm/yy)" except on a sick leave.
QString PeriodeTekst(const Gruppe& periode);
QString KategoriTekst(int art);

// The roots, active first, every level in alphabetical order. The employees are walked in the
// order given.
std::vector<Medlemsnode> ByggMedlemstre(int gruppeNr, const QString& gruppenavn, const std::vector<AnsattPtr>& ansatte);

// What a drop on the tree does: refused, or the attach dialog with main or time-limited working
// time chosen. The rule looks at the node's level and kind, never at its caption.
enum class Medlemsslipp { Avvist, Tilknytt, TilknyttTidsavgrenset };
struct Slippsituasjon {
    bool gruppeValgt = false;
    bool fraGruppelisten = false;
    bool nodeValgt = false;             // some node of the tree is selected
    const Medlemsnode* under = nullptr; // the node under the pointer
};
Medlemsslipp VurderMedlemsslipp(const Slippsituasjon& s);

// Active and inactive employees with a period of any kind in the group.
struct Medlemstall {
    int aktive = 0;
    int inaktive = 0;
};
Medlemstall TellMedlemmer(int gruppeNr, const std::vector<AnsattPtr>& ansatte);
QString MedlemstallTekst(const Medlemstall& tall);
