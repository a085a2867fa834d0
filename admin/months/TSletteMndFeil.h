#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "core/engine/Ansatt.h"
#include "widgets/SkriptbarDialog.h"

class QPlainTextEdit;
class QPushButton;

// "Aktive brukere finnes": the employees who keep a month from being deleted, with the offer to mark
// them in the employee window.
class TSletteMndFeil : public QDialog, public SkriptbarDialog<TSletteMndFeil> {
    Q_OBJECT
public:
    explicit TSletteMndFeil(QWidget* parent = nullptr);

    // Keeps the month and the employees who block it and lists them.
    void init(int mnd, int aar, const std::vector<AnsattPtr>& blokkerer);
    int visModalt();
    // "&Merk ansatte": hands the employees to the marker, which selects them in the employee window
    // and answers how many it selected, and closes. The month window then closes too and tells the count.
    void Button2Click();
    void settMerker(std::function<int(const std::vector<AnsattPtr>&)> merk) { m_merk = std::move(merk); }
    bool merket() const { return m_merket; }
    int antallMerket() const { return m_antall; }

    int SletteMnd = 0;
    int SletteAar = 0;

    QPlainTextEdit* aktive() const { return m_aktive; }
    QPushButton* okKnapp() const { return m_ok; }
    QPushButton* merkKnapp() const { return m_merkKnapp; }

private:
    std::vector<AnsattPtr> m_blokkerer;
    std::function<int(const std::vector<AnsattPtr>&)> m_merk;
    bool m_merket = false;
    int m_antall = 0;
    QPlainTextEdit* m_aktive = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_merkKnapp = nullptr;
};
