#pragma once

#include "admin/employees/Ansattveiviserside.h"
#include "core/engine/Ansatt.h"
#include "widgets/SkriptbarDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

// The wizard's copy page ("Kopier ansatt"): the employee to copy from, and the new one's names,
// department, code and gender. A card user's copy is given his card or directory identity here and
// a hidden code of his own.
class TWizB2 : public Ansattveiviserside, public SkriptbarDialog<TWizB2> {
    Q_OBJECT
public:
    explicit TWizB2(Ansattveiviser& veiviser, QWidget* parent = nullptr);
    int visModalt() override;

    QListWidget* kopierFra() const { return m_liste; }
    QLineEdit* fornavn() const { return m_fornavn; }
    QLineEdit* etternavn() const { return m_etternavn; }
    QLineEdit* lonnsnr() const { return m_lonnsnr; }
    QComboBox* avdeling() const { return m_avdeling; }
    QLabel* kodeEtikett() const { return m_kodeEtikett; }
    QLineEdit* kode() const { return m_kode; }
    QLineEdit* kjoenn() const { return m_kjoenn; }
    // The code field is the plain ID card/AD field of a card user's copy.
    bool kodeErId() const { return m_kodeErId; }

    // The employee to copy from.
    AnsattPtr KopierFraP = nullptr;

    // After the save was refused on the register as read afresh: the next showing chooses the same
    // employee to copy from again (by his number) and keeps what was typed.
    void gjenopptaVedNesteVisning(int kopierFraNr);

protected:
    void showEvent(QShowEvent* hendelse) override;
    void FullfoerClick() override;
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;

private:
    void Valgt(int rad);

    QListWidget* m_liste = nullptr;
    std::vector<AnsattPtr> m_ansatte;
    QLineEdit* m_fornavn = nullptr;
    QLineEdit* m_etternavn = nullptr;
    QLineEdit* m_lonnsnr = nullptr;
    QComboBox* m_avdeling = nullptr;
    QLabel* m_kodeEtikett = nullptr;
    QLineEdit* m_kode = nullptr;
    QLineEdit* m_kjoenn = nullptr;
    bool m_kodeErId = false;
    int m_gjenopptaFraNr = -1;
};
