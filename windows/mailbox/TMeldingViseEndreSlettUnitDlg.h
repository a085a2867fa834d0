#pragma once

#include <QDialog>

#include "widgets/SkriptbarDialog.h"
#include <functional>

#include "core/engine/Stemplingsvinduer.h"

class QLabel;
class QPushButton;
class QTimer;

// "Melding til sentralbord finnes:": at a stamping, shows the employee's message to the
// switchboard with its return time and lets him keep it, change it or delete it. Its timer ends
// the dialog on its own; the caller decides what that means for the message.
class TMeldingViseEndreSlettUnitDlg : public QDialog, public SkriptbarDialog<TMeldingViseEndreSlettUnitDlg> {
    Q_OBJECT
public:
    static constexpr int ResultatBehold = Stemplingsvinduer::Behold;
    static constexpr int ResultatMidtknapp = Stemplingsvinduer::Midtknapp;
    static constexpr int ResultatSlett = Stemplingsvinduer::Slett;
    static constexpr int ResultatTidsavbrudd = Stemplingsvinduer::Tidsavbrudd;

    explicit TMeldingViseEndreSlettUnitDlg(QWidget* parent = nullptr);

    // Fills the dialog, restarts its timer (none for 0 ms) and shows it modally; the result is one
    // of the four above. A scripted answer is used when one waits.
    int vis(const Stemplingsvinduer::Meldingsdialog& dialog);

    QLabel* meldingPanel() const { return m_melding; }
    QLabel* datoPanel() const { return m_dato; }
    QLabel* klokkePanel() const { return m_klokke; }
    QLabel* infoLabel() const { return m_info; }
    QPushButton* beholdKnapp() const { return m_behold; }
    QPushButton* midtKnapp() const { return m_midt; }
    QPushButton* slettKnapp() const { return m_slett; }
    QTimer* timer() const { return m_timer; }

    void TimerTimer();
    // Escape presses "&Behold melding".
    void reject() override;
    // Every way out stops the timer, so a kept dialog never ends a later showing early.
    void done(int resultat) override;

protected:
    void showEvent(QShowEvent* hendelse) override;
    void keyPressEvent(QKeyEvent* hendelse) override;

private:
    QLabel* m_melding = nullptr;
    QLabel* m_dato = nullptr;
    QLabel* m_klokke = nullptr;
    QLabel* m_info = nullptr;
    QPushButton* m_behold = nullptr;
    QPushButton* m_midt = nullptr;
    QPushButton* m_slett = nullptr;
    QTimer* m_timer = nullptr;
};
