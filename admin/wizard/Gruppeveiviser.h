#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/engine/ArbeidsDag.h"
#include "core/engine/List.h"

// The rules of the new-group wizard, free of any window: where each page's buttons lead, the
// defaults each page proposes from the pages before it, and the group the guided path builds from
// the answers. The pages only paint these and hand back what was chosen.

// What page 1 was asked to do.
enum class Veivisermaate { Veiviser = 0, Kopier = 1, Tom = 2 };

// The clock-time fields of page 4, in the order in which they must never decrease.
enum Tidsfelt : int {
    StartOvertidIII,
    StartOvertidII,
    StartOvertidI,
    StartYtreFleksitid,
    StartNormaltid,
    SluttNormaltid,
    SluttYtreFleksitid,
    SluttOvertidI,
    SluttOvertidII,
    SluttOvertidIII,
    AntallTidsfelt
};

// Page 4 as the user sees it: which fields are shown and what they hold (-1 for an empty field).
struct Klokkeslett {
    std::array<bool, AntallTidsfelt> synlig{};
    std::array<double, AntallTidsfelt> tid{};
    // The time of a shown, filled field, else -1.
    double hent(int felt) const { return synlig[felt] ? tid[felt] : -1; }
};

// Index of the compensation lists of pages 5 and 6; -1 is no choice.
enum Godtgjorelse : int {
    GodtOvertidIII = 0,
    GodtOvertidII = 1,
    GodtOvertidI = 2,
    GodtFleksitid = 3,
    GodtTimer = 4,
    GodtIngen = 5
};
// The category of day plan block a compensation stands for: Ingen for none, 0 for no choice.
int GodtgjorelseKategori(int indeks);

// One day with reduced working time on page 6.
struct Redusertdag {
    bool valgt = true;
    double fra = 10;
    double til = 14;
};

// Everything the pages were answered with.
struct Veiviservalg {
    Veivisermaate maate = Veivisermaate::Veiviser;
    bool fleksitid = true;
    bool overtid = true;
    int overtidsvalg = 1;                            // page 2: 0 automatic, 1 chosen by the user, -1 none
    std::array<bool, 3> satsValgt{true, true, true}; // overtime I, II, III
    std::array<int, 3> prosent{40, 50, 100};
    Klokkeslett klokkeslett;
    bool betaltLunsj = true;
    std::array<bool, 7> fri{false, false, false, false, false, true, true}; // Monday .. Sunday
    std::array<int, 7> friGodtgjorelse{-1, -1, -1, -1, -1, -1, -1};
    int fridagGodtgjorelse = -1;
    bool faeroesk = false;
    std::vector<bool> fridager;         // the holiday tab's boxes in page order
    std::vector<Redusertdag> reduserte; // the reduced tab's days in page order
};

// The overtime type pages 4 and 5 work from: page 2's choice with overtime and at least one
// rate of page 3, else -1.
int Overtidstype(const Veiviservalg& valg);

// Page 4's defaults for the answers of pages 2 and 3.
Klokkeslett StandardKlokkeslett(bool fleksitid, int overtidstype, const std::array<bool, 3>& satsValgt);
// The first pair of shown, filled fields out of order; false when there is one.
bool KlokkeslettIRekkefoelge(const Klokkeslett& k);
// A typed time rewritten as h.mm; empty for an empty field; nullopt when it is no clock time.
std::optional<QString> TolkTidsfelt(const QString& tekst);
QString TidTekst(double tid);

// Page 5's proposal for a day off: Fleksitid with flexitime unless overtime is automatic, else the
// highest ticked rate, else no choice.
int ForeslaaFriOvertid(bool fleksitid, int overtidstype, const std::array<bool, 3>& satsValgt);

// The rate proposals of page 3's arrows.
struct Satsforslag {
    std::array<int, 3> prosent;
    std::array<bool, 3> valgt;
};
constexpr int AntallSatsforslag = 6;
Satsforslag HentSatsforslag(int posisjon);

// Where a page's buttons lead. A refusal keeps the page and says why.
struct Sidevalg {
    int side = 0;
    QString feil;
};
struct Navigasjon {
    Veivisermaate maate = Veivisermaate::Veiviser;
    bool fleksitid = true;
    bool overtid = true;
    bool gruppeValgt = false;
    bool klokkeslettIRekkefoelge = true;
};
Sidevalg NesteSide(int side, const Navigasjon& n);
int ForrigeSide(int side, const Navigasjon& n);

// Page 7's name: while it is taken it becomes "Arbeidstid" + 2, 3, ...
QString ForeslaaNavn(const QString& navn, const std::function<bool(const QString&)>& finnes);

// The boxes of page 6 in page order, by the user interface's language.
QStringList Fridagsbokser(bool faeroesk);
struct Redusertdagboks {
    QString navn;
    QString hint;
    double fra;
    double til;
};
std::vector<Redusertdagboks> Redusertdagbokser(bool faeroesk);

// The group the guided path makes, numbered and named; its files are not written.
std::unique_ptr<List> ByggVeiledetGruppe(const Veiviservalg& valg, int gruppeNr, const QByteArray& navn);
// The plan of a day off with the compensation of the list (index), as the guided group gives it.
void ByggFriplan(ArbeidsDag& plan, int godtgjorelse, bool overtid, const Klokkeslett& k);

// Finishing: makes the copy of the group kildeGruppeNr, the empty group or the guided group under
// the typed name, on a number claimed for it alone. The new group's number, or 0 when nothing was
// made (all numbers taken, with that message shown; or the copy failed, with feil set and no
// files left behind).
struct Veiviserresultat {
    int gruppeNr = 0;
    QString feil;
};
Veiviserresultat OpprettGruppe(const Veiviservalg& valg, const QString& navn, int kildeGruppeNr,
                               const QByteArray& innloggetNavn);
