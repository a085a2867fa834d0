#pragma once

#include "admin/wizard/Gruppeveiviserside.h"
#include "widgets/SkriptbarDialog.h"

class QLineEdit;

// The wizard's last page ("Navngi ny arbeidstidgruppe"): the new group's name, and for a copy the
// group it is copied from.
class TWiz7 : public Gruppeveiviserside, public SkriptbarDialog<TWiz7> {
    Q_OBJECT
public:
    explicit TWiz7(Arbeidstidveiviser& veiviser, QWidget* parent = nullptr);
    int visModalt() override;

    QLineEdit* edit1() const { return m_edit1; }
    QLineEdit* edit2() const { return m_edit2; }
    QWidget* kopierPanel() const { return m_kopierPanel; }
    void settKopiPanel(bool vis);

protected:
    void NesteClick() override {}
    void TilbakeClick() override;
    void FullfoerClick() override;
    void showEvent(QShowEvent* hendelse) override;

private:
    QLineEdit* m_edit1 = nullptr;
    QLineEdit* m_edit2 = nullptr;
    QWidget* m_kopierPanel = nullptr;
    bool m_kopi = false;
};
