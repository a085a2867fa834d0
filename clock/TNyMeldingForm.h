#pragma once

#include <QDialog>

#include "widgets/SkriptbarDialog.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// The question "Vil du lese den nå?" when new mail has come to the logged-in employee's mailbox. A bar
// runs down while it waits; left alone for 25 seconds it closes with the answer no, so an unattended
// clock is never held by it.
class TNyMeldingForm : public QDialog, public SkriptbarDialog<TNyMeldingForm> {
    Q_OBJECT
public:
    static constexpr int Ja = 6;
    static constexpr int Nei = 7;
    static constexpr int Fullt = 1000;

    explicit TNyMeldingForm(QWidget* parent = nullptr);

    // Shows the dialog modally (a scripted answer when one waits); Ja or Nei.
    int visModalt();

    // The bar starts full and the countdown begins.
    void FormActivate();
    // One step of the countdown (every 25 ms); at 0 the dialog closes with Nei.
    void Timer1Timer();

    QLabel* label1() const { return m_label1; }
    QLabel* label2() const { return m_label2; }
    QPushButton* jaKnapp() const { return m_ja; }
    QPushButton* neiKnapp() const { return m_nei; }
    QProgressBar* progressBar1() const { return m_progressBar1; }
    QTimer* timer1() const { return m_timer1; }

    // Escape and the window's close box answer no.
    void reject() override;
    void done(int resultat) override;

protected:
    void showEvent(QShowEvent* hendelse) override;

private:
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    QPushButton* m_ja = nullptr;
    QPushButton* m_nei = nullptr;
    QProgressBar* m_progressBar1 = nullptr;
    QTimer* m_timer1 = nullptr;
};
