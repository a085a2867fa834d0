#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Ansatt;

// The rules of the new-employee wizard, free of any window: where each page's buttons lead, the
// checks of "&Fullfør", and the employee the answers make. The pages only paint these and hand
// back what was typed and chosen.

// The steps of the wizard: one per page, 0 finish, -1 and -99 cancelled.
enum Ansattside : int {
    SideNyAnsatt = 1,          // TWizA
    SideOpplysninger = 2,      // TWizB
    SideBrukertilgang = 3,     // TWizC
    SideArbeidstidsavtale = 4, // TWizD
    SideSommertid = 5,         // TWizE
    SideArbeidstid = 6,        // TWizF
    SideKopier = 22,           // TWizB2
};

// What the first page was asked to do.
enum class Ansattvalg { Veiviser = 0, Kopier = 1, Tom = 2 };

enum class Veiviserknapp { Tilbake, Neste, Fullfoer, Avbryt };

struct Ansattnavigasjon {
    Ansattvalg valg = Ansattvalg::Veiviser;
    bool sommertid = false; // "&Sommertid/vintertid" on the agreement page
    bool kopiValgt = false; // an employee to copy from is chosen
};

// The step a page's button leads to, before any check of "&Fullfør"; nullopt when the button is
// disabled there.
std::optional<int> AnsattveiviserSteg(int side, Veiviserknapp knapp, const Ansattnavigasjon& n);

// The heading of the working-time page after the agreement page.
QString ArbeidstidOverskrift(bool sommertid);

// A name field's typed character: upper-cased when the field is empty or ends in a blank.
QString NavnTegn(const QString& feltet, const QString& tegn);

// The days a day list offers for a month (1 to 12): those the month can have, 29 for February.
int DagerIMaanedsliste(int mnd);
QStringList Maanedsnavn();

// What "&Fullfør" checks, as the pages give it.
struct Nyansattkontroll {
    QString fornavn;
    QString etternavn;
    QString kode;
    QString avdeling; // the copy page only
    QString seksjon;  // the copy page only: the section of the employee copied
    bool kodeIBruk = false;
    bool navnIBruk = false;
};
// The field a refusal puts the focus on.
enum class Avvistfelt { Etternavn, Kode, Fornavn, Avdeling };
struct Avvisning {
    QString tekst;
    int side = 0; // the step the wizard goes back to
    Avvistfelt felt = Avvistfelt::Etternavn;
};
// The first check the working-time page (SideArbeidstid) or the copy page (SideKopier) fails;
// nullopt when the employee can be made.
std::optional<Avvisning> FullfoerAvvisning(int side, const Nyansattkontroll& k);
// Fills the in-use flags from the register: the code among every employee, inactive ones too (one
// made active again would share it), the full name among every employee.
void SjekkRegisteret(Nyansattkontroll& k);

// A code taken by an employee of the register, active or not.
bool KodeIBruk(const QByteArray& kode);
// A random code that iBruk does not refuse: drawn again until it is free, so that a card user's
// hidden code never logs him in as someone else.
QByteArray LedigTilfeldigKode(const std::function<bool(const QByteArray&)>& iBruk);

// One yearly main working time: dates without year.
struct Aarsperiode {
    int gruppe = 0;
    int fraDag = 0;
    int fraMnd = 0;
    int tilDag = 0;
    int tilMnd = 0;
    bool operator==(const Aarsperiode&) const = default;
};
struct Sommerperiode {
    int fraDag = 15;
    int fraMnd = 5;
    int tilDag = 14;
    int tilMnd = 9;
};
// The periods of the guided path in date order. Without summer time the group gets the whole year.
// With it, the summer group gets the summer period and the group the days around it, counted in
// the year aar; a summer that ends before it starts runs over the year end and is split there, and
// a winter part without days is left out. Group 0 (none chosen) gets no period.
std::vector<Aarsperiode> Aarsperioder(bool sommertid, const Sommerperiode& sommer, int sommerGruppe, int gruppe,
                                      int aar);

// Everything the pages were answered with.
struct Ansattsvar {
    Ansattvalg valg = Ansattvalg::Veiviser;
    QString fornavn;
    QString etternavn;
    QString lonnsnr;
    QString avdeling;
    QString kjoenn;
    QString kode; // the code, or on the copy page of a card user his ID card/AD identity
    bool timelisteKanEndres = true;
    bool sentralbord = false;
    bool systemansvarlig = false;
    bool sommertid = false;
    Sommerperiode sommer;
    int sommerGruppe = 0;
    int gruppe = 0;
    const Ansatt* kopierFra = nullptr;
    bool kodeErId = false; // the copy page's code field is the plain ID card/AD field
};

// The new employee the answers make, not yet saved; aar counts the days of the summer period.
// tilfeldigKode gives the hidden code of a copied card user.
std::unique_ptr<Ansatt> ByggNyAnsatt(const Ansattsvar& svar, const Ansatt* administrator, int aar,
                                     const std::function<QByteArray()>& tilfeldigKode);
