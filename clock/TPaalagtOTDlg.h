#pragma once

#include <QDialog>

#include "widgets/SkriptbarDialog.h"

class QPushButton;

// "Pålagt overtid": the choice behind the clock's imposed-overtime button. Four large buttons, each
// with its title and a note below: start imposed overtime, stamp out with it, help, or close.
class TPaalagtOTDlg : public QDialog, public SkriptbarDialog<TPaalagtOTDlg> {
    Q_OBJECT
public:
    explicit TPaalagtOTDlg(QWidget* parent = nullptr);

    // Shows the dialog modally (a scripted answer when one waits); the flags tell the choice.
    void visModalt();

    bool Knapp1Trykket() const { return m_knapp1Trykket; }
    bool Knapp2Trykket() const { return m_knapp2Trykket; }

    QPushButton* startKnapp() const { return m_start; }
    QPushButton* utKnapp() const { return m_ut; }
    QPushButton* hjelpKnapp() const { return m_hjelp; }
    QPushButton* lukkKnapp() const { return m_lukk; }

    // "Lukk", Escape and the close box: neither choice.
    void reject() override;

private:
    QPushButton* lagKnapp(const char* navn, const QString& tittel, const QString& merknad);
    void velg(bool knapp1, bool knapp2);
    void Hjelp();

    QPushButton* m_start = nullptr;
    QPushButton* m_ut = nullptr;
    QPushButton* m_hjelp = nullptr;
    QPushButton* m_lukk = nullptr;
    bool m_knapp1Trykket = false;
    bool m_knapp2Trykket = false;
};
