#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "core/engine/Ansatt.h"
#include "widgets/SkriptbarDialog.h"

class QCheckBox;
class QPushButton;

// The rights window of the administration program ("Tilganger"): the access-right bits of one
// employee, or of several at once, where a grey box leaves each employee's own value.
class TTilganger : public QDialog, public SkriptbarDialog<TTilganger> {
    Q_OBJECT
public:
    explicit TTilganger(QWidget* parent = nullptr);

    // Sets the window up for the selected employees (the first is AnsattP) and the logged-in
    // administrator.
    void Oppsett(const std::vector<AnsattPtr>& valgte, const Ansatt* administrator);
    int visModalt();

    // The rule that runs when the box of bit 9, 7, 8 or 13 is clicked.
    void Klikk(int bit);
    // "&OK": every box that is not grey sets or clears its bit of every selected employee, who is
    // then saved.
    void OKClick();

    // The box of a bit (0..13 but 3); nullptr for bit 3.
    QCheckBox* boks(int bit) const { return m_bokser[static_cast<std::size_t>(bit)]; }
    QPushButton* okKnapp() const { return m_ok; }

    AnsattPtr AnsattP = nullptr;
    bool FlereAnsatte = false;

private:
    QCheckBox* lagBoks(int bit, const QString& tekst, const QString& hint = {});

    std::array<QCheckBox*, 14> m_bokser{};
    std::vector<AnsattPtr> m_valgte;
    const Ansatt* m_administrator = nullptr;
    QPushButton* m_ok = nullptr;
};
