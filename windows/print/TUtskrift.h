#pragma once

#include <QDialog>
#include <QList>
#include <optional>

#include "core/data/Tider.h"
#include "core/engine/Ansatt.h"
#include "platform/print/Utskriftsjobb.h"
#include "widgets/SkriptbarDialog.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QListWidget;
class QPrinter;
class QPushButton;

// "Utskrift av timeliste": chooses the month to print (or a free date range, printed as an
// hour-sum report) and the printer, and prints. With a fixed month the caller may hand over the
// month as it holds it; otherwise the dialog reads the employee's month and status itself, so a
// working timesheet of somebody else is never printed under his name.
class TUtskrift : public QDialog, public SkriptbarDialog<TUtskrift> {
    Q_OBJECT
public:
    explicit TUtskrift(QWidget* parent = nullptr);
    ~TUtskrift() override;

    // MM 0 offers the list of months; otherwise MM/AAAA is fixed. maaned: that month as the caller
    // shows it, unsaved changes included.
    void Init(AnsattPtr AP, int MM, int AAAA, std::optional<Tider> maaned = {});
    // Makes the dialog the timesheet window's "Skriv ut...": the month shown, fixed, as the window
    // holds it. The programs call it at start.
    static void Installer();
    // Shown modally; false when it was cancelled.
    bool visModalt();

    void ListBox1Click();
    void DateTimePickerChange();
    // Prints with the dialog's choices for AnsattP; true when it came out.
    bool Button1Click();
    void Button2Click();
    void Button3Click();
    void FormActivate();

    // Several prints of one command (the batch print) go out together at the end, so a PDF file
    // chosen holds them all in order.
    void samleJobber();
    bool skrivSamlede();

    AnsattPtr AnsattP = nullptr;
    bool AvbrytTrykket = false;

    QLabel* overskriftLabel() const { return m_overskrift; }
    QListWidget* listBox1() const { return m_liste; }
    QLabel* label2() const { return m_label2; }
    QGroupBox* datogruppe() const { return m_gruppe; }
    QDateEdit* dateTimePicker1() const { return m_fra; }
    QDateEdit* dateTimePicker2() const { return m_til; }
    QPushButton* okKnapp() const { return m_ok; }
    QPushButton* avbrytKnapp() const { return m_avbryt; }
    QPushButton* skriverKnapp() const { return m_skriverKnapp; }
    QPrinter& skriver() const { return *m_skriver; }
    int maaned() const { return m; }
    int aar() const { return aa; }

protected:
    void showEvent(QShowEvent* hendelse) override;
    void reject() override;

private:
    // The pages of the print the dialog is set for.
    QList<Utskriftsjobb> lagJobber();
    void settDatoer(const QDate& fra, const QDate& til);

    bool VisAlleMnd = false;
    int m = 1;
    int aa = 2000;
    std::optional<Tider> m_maaned;
    bool m_fyller = false;
    std::optional<QList<Utskriftsjobb>> m_samlet;
    QPrinter* m_skriver;

    QLabel* m_overskrift = nullptr;
    QListWidget* m_liste = nullptr;
    QLabel* m_label2 = nullptr;
    QGroupBox* m_gruppe = nullptr;
    QDateEdit* m_fra = nullptr;
    QDateEdit* m_til = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_avbryt = nullptr;
    QPushButton* m_skriverKnapp = nullptr;
};

// The dialog for one employee, fixed month or month list, shown modally and freed.
void VisUtskrift(AnsattPtr AP, int MM, int AAAA, QWidget* forelder, std::optional<Tider> maaned = {});
