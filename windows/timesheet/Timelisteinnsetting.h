#pragma once

#include <QString>
#include <functional>

#include "core/data/Tider.h"
#include "core/engine/Arbeidstid.h"

// The "Sett inn" actions of the timesheet: what the from/to dialog proposes for a day and how a
// chosen interval becomes stampings with their type letters. The window asks the plan, shows the
// dialog and takes the undo snapshot; these only read and change the day.
namespace Timelisteinnsetting {

inline const QString IntervallAvslag = QStringLiteral("Feil. Stempling(er) finnes fra før i dette intervallet!");
// As the on-call refusal always read, without a blank before "stemplinger".
inline const QString IkkePlassAvslag = QStringLiteral("Feil: Ikke plass til mere enn 12stemplinger pr dag.");
inline const QString AlleredeOvertidMelding =
    QStringLiteral("Du har allerede overtid på denne dagen. Du trenger derfor ikke sette inn pålagt overtid.");
inline const QString FullArbeidsdagMelding =
    QStringLiteral("Du må jobbe full arbeidsdag før du kan sette inn pålagt overtid!");

inline const QString BetaltFravaerLedetekst =
    QStringLiteral("Sett inn start og slutt klokkeslett for det betalte fraværet.");
inline const QString PaalagtOvertidLedetekst =
    QStringLiteral("Sett inn start og slutt klokkeslett for pålagt overtid.");
inline const QString VaktLedetekst = QStringLiteral("Sett inn start og slutt for vaktperiode.");

// A time as the dialog and the comparisons show it: "hh.mm".
QString Tekst(double tid);

// What the dialog's two fields start with (empty where nothing is proposed).
struct Forslag {
    QString fra;
    QString til;
    bool operator==(const Forslag&) const = default;
};

// How an insertion ended. A refusal is shown with a beep; nothing is written then.
struct Utfall {
    bool skrevet = false;
    QString avslag;
};

// ns, ne: start and end of normal time in the day's plan (0 without).
Forslag ForslagBetaltFravaer(const DagTider& dag, double ns, double ne);
Utfall SettInnBetaltFravaer(DagTider& dag, double fra, double til, double ns, double ne);

// Whether imposed overtime may begin at the slot of a day; the reason when not.
using Overtidssjekk = std::function<bool(const DagTider& dag, int slot, int& aarsak)>;
struct Overtidsforslag {
    Forslag forslag;
    QString melding; // shown with a beep instead of the dialog
};
// markoerSlot: the slot of the cursor's column (0 off the slots); normaltid: the day's normal hours;
// vedUtstempling: the group starts imposed overtime at the departure.
Overtidsforslag ForslagPaalagtOvertid(const DagTider& dag, int markoerSlot, double ns, double ne, double normaltid,
                                      bool vedUtstempling, const Overtidssjekk& sjekk);
Utfall SettInnPaalagtOvertid(DagTider& dag, double fra, double til);

// kolonne: the cursor's grid column.
Forslag ForslagVakt(const DagTider& dag, int kolonne, const Vaktintervaller& vakt);
Utfall SettInnVakt(DagTider& dag, double fra, double til);
// One on-call window put in around the worked day.
Utfall SettInnVaktperiode(DagTider& dag, double fra, double til);

// The automatic on-call action: the day plan's early and then late window. visDialog: nothing was
// put in, so the dialog is asked instead.
struct AutomatiskVakt {
    bool visDialog = false;
    bool skrevet = false;
    QString avslag;
};
AutomatiskVakt SettInnVaktAutomatisk(DagTider& dag, const Vaktintervaller& vakt);

// Two empty slots at the cursor's slot; false (nothing changed) when the day has no room.
bool SettInnBlanke(DagTider& dag, int slot);

} // namespace Timelisteinnsetting
