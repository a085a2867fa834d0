#pragma once

#include <QString>
#include <QStringList>

class Ansatt;

// Which of the main window's menus and commands are open, as one function of the logged-in
// administrator's rights and what the windows show. The window runs it whenever the selection,
// the active child or a list changes and only paints the answer.

enum class AktivtBarn { Ingen, Ansatte, Arbeidstid };

struct Skjermtilstand {
    AktivtBarn aktivt = AktivtBarn::Ingen;
    int valgteAnsatte = 0;
    int valgteGrupper = 0;
    bool redigeringsfelt = false; // an edit field has the focus
    bool merketTekst = false;     // ... and text in it is selected
};

struct Menyvalg {
    bool verktoey = false;
    bool rapporter = false;
    bool endreArbeidstidgrupper = false; // the rota-week and special-day editors, the group name field
    bool arbeidstid = false;
    bool ansatt = false;
    bool slett = false;
    bool merkAnsatte = false;
    bool klippUt = false;
    bool kopier = false;
    bool limInn = false;

    bool operator==(const Menyvalg&) const = default;
};

Menyvalg BeregnMenyvalg(const Ansatt* innlogget, const Skjermtilstand& tilstand);

// The first of two neighbouring names (in display order) that are equal ignoring case; empty when
// there is none.
QString FinnDublett(const QStringList& navn);
// The status-bar notice of a duplicate name.
QString DublettMerknad(const QString& navn);
