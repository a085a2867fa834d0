#pragma once

#include "admin/employees/Ansattveiviserside.h"
#include "widgets/SkriptbarDialog.h"

class QComboBox;
class QLineEdit;

// The wizard's details page ("Ansatt opplysninger"): names, payroll number, department and gender.
class TWizB : public Ansattveiviserside, public SkriptbarDialog<TWizB> {
    Q_OBJECT
public:
    explicit TWizB(Ansattveiviser& veiviser, QWidget* parent = nullptr);
    int visModalt() override;
    // Empty fields; a department administrator's own department, which he cannot change.
    void DefaultVerdier();

    QLineEdit* fornavn() const { return m_fornavn; }
    QLineEdit* etternavn() const { return m_etternavn; }
    QLineEdit* lonnsnr() const { return m_lonnsnr; }
    QComboBox* avdeling() const { return m_avdeling; }
    QLineEdit* kjoenn() const { return m_kjoenn; }

protected:
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;

private:
    QLineEdit* m_fornavn = nullptr;
    QLineEdit* m_etternavn = nullptr;
    QLineEdit* m_lonnsnr = nullptr;
    QComboBox* m_avdeling = nullptr;
    QLineEdit* m_kjoenn = nullptr;
};

// Fields shared by the details page and the copy page.
namespace Ansattfelt {
// A name field whose typed character is upper-cased at the start of each word.
void KapitaliserNavn(QLineEdit* felt, QObject* filtereier);
// True (the key taken) when the key event was typed into the name field and was capitalised.
bool NavnTast(QLineEdit* felt, QEvent* hendelse);
// The department drop-down: typed in upper case, at most 15 characters.
QComboBox* Avdelingsfelt(QWidget* eier);
// Every department in use.
void FyllAvdelinger(QComboBox* felt);
// The gender field: "K" or "M" in upper case, one character.
QLineEdit* Kjoennsfelt(QWidget* eier);
// The focus left the field for another control: not for another window or a menu, after which it
// comes back.
bool ForlaterFelt(QEvent* hendelse);
// A line edit whose text is kept in upper case.
void StoreBokstaver(QLineEdit* felt);
} // namespace Ansattfelt
