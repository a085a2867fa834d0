#pragma once

#include <QList>
#include <QStringList>
#include <functional>

#include "core/data/Brukergrensesnitt.h"

class QMessageBox;

// What the core asks of the user, shown in the system's own message boxes. The programs install
// one at start-up.
class Vindusgrensesnitt final : public Brukergrensesnitt {
public:
    void melding(const QString& tekst) override;
    void meld(const Melding& melding) override;
    bool spoersmaal(const QString& tekst) override;
    bool spoer(const Spoersmaal& spoersmaal) override;
    void alvorligFeil(const QString& tekst) override;

    // A yes/no question with a caption of its own and the chosen default button (Esc answers no);
    // true for yes. Scripted like every other box. Details, when given, can be unfolded under the question.
    static bool spoerMedTittel(const QString& tekst, const QString& tittel, bool jaSomStandard,
                               const QString& detaljer = {});
    // The question as the seam gives it, as a box or from the script.
    static bool vis(const Spoersmaal& spoersmaal, const QString& detaljer = {});

    // Test hooks in the manner of a scriptable message box: while answers wait here each box takes
    // the next one instead of waiting for a person (a plain message just takes its turn). While a
    // script or an inspector is set, the texts of the boxes are recorded; the inspector sees every
    // box just before it is shown.
    static void settNesteSvar(bool svar);
    static QStringList& visteTekster();
    static void settInspektoer(std::function<void(QMessageBox&)> inspektoer);
    static void nullstillSkript();
};
