#pragma once

#include <QDialog>
#include <functional>

#include "widgets/SkriptbarDialog.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTreeWidget;

// The search window of the administration program: a word to find in the employee list or the
// group list, whole strings or parts, with or without regard to case.
class TSokForm : public QDialog, public SkriptbarDialog<TSokForm> {
    Q_OBJECT
public:
    explicit TSokForm(QWidget* parent = nullptr);

    // The list searched and where "Ingen forekomst" is told; set before every showing.
    void settListe(QTreeWidget* liste) { m_liste = liste; }
    void settStatuslinje(std::function<void(const QString&)> statuslinje) { m_statuslinje = std::move(statuslinje); }

    int visModalt();

    // The first row from Start on that holds the text in a visible column, or -1.
    int Sok(const QString& Streng, int Start, bool matchCase, bool Partial) const;

    // "&Start søk": searches from the first row; a hit is selected and closes the window.
    void StartSokClick();
    // Searches on from the row after the selected one with the last text and options; the status bar
    // tells when nothing more is found.
    void SokNeste();

    // The texts searched for, the newest first.
    QStringList husketeTekster() const;

    bool AnsatteVinduAktivt = true;
    int TotaltFunnet = 0;

    QComboBox* sokEtterOrd() const { return m_sokEtterOrd; }
    QCheckBox* heleStrenger() const { return m_heleStrenger; }
    QCheckBox* skillStoreSmaa() const { return m_skillStoreSmaa; }
    QPushButton* startSok() const { return m_startSok; }
    QPushButton* avbryt() const { return m_avbryt; }

private:
    void velg(int rad);
    void status(const QString& tekst);

    QComboBox* m_sokEtterOrd = nullptr;
    QCheckBox* m_heleStrenger = nullptr;
    QCheckBox* m_skillStoreSmaa = nullptr;
    QPushButton* m_startSok = nullptr;
    QPushButton* m_avbryt = nullptr;
    QTreeWidget* m_liste = nullptr;
    std::function<void(const QString&)> m_statuslinje;
};
