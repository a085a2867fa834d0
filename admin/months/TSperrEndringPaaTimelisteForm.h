#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "core/engine/Ansatt.h"
#include "core/engine/Maanedsgodkjenning.h"
#include "widgets/SkriptbarDialog.h"

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// "Godkjenn/sperr for endringer i timelisten": approves the timesheets of the selected employees
// for one or more months, which then refuse changes, or lifts that approval.
class TSperrEndringPaaTimelisteForm : public QDialog, public SkriptbarDialog<TSperrEndringPaaTimelisteForm> {
    Q_OBJECT
public:
    explicit TSperrEndringPaaTimelisteForm(QWidget* parent = nullptr);

    // valgte: the selected employees in list order, each with its list caption.
    void Oppsett(const std::vector<AnsattPtr>& valgte, const QStringList& navn, const Ansatt* administrator);
    int visModalt();

    // Runs the operation for every chosen month and closes. Each month's result goes to meld
    // (the main window's status bar).
    void OKClick();
    void settStatusmelder(std::function<void(const QString&)> meld) { m_meld = std::move(meld); }

    QPlainTextEdit* navnFelt() const { return m_navn; }
    QListWidget* maanedsliste() const { return m_maaneder; }
    QRadioButton* sperrValg() const { return m_sperr; }
    QRadioButton* opphevValg() const { return m_opphev; }
    QCheckBox* fjernAlleBoks() const { return m_fjernAlle; }
    QPushButton* okKnapp() const { return m_ok; }

private:
    void operasjonEndret();

    std::vector<AnsattPtr> m_valgte;
    std::vector<Godkjenningsmaaned> m_liste;
    const Ansatt* m_administrator = nullptr;
    std::function<void(const QString&)> m_meld;
    QPlainTextEdit* m_navn = nullptr;
    QListWidget* m_maaneder = nullptr;
    QRadioButton* m_sperr = nullptr;
    QRadioButton* m_opphev = nullptr;
    QCheckBox* m_fjernAlle = nullptr;
    QPushButton* m_ok = nullptr;
};
