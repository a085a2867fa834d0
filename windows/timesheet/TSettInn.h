#pragma once

#include <QDialog>

#include "widgets/SkriptbarDialog.h"
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for a from and a to clock time for the timesheet window's insert actions. One dialog lives
// for the whole run; the caller sets the label and both fields before each use.
class TSettInn : public QDialog, public SkriptbarDialog<TSettInn> {
    Q_OBJECT
public:
    explicit TSettInn(QWidget* parent = nullptr);

    QLabel* label1() const { return m_label1; }
    QLineEdit* edit1() const { return m_edit1; }
    QLineEdit* edit2() const { return m_edit2; }
    QPushButton* okKnapp() const { return m_ok; }
    QPushButton* avbrytKnapp() const { return m_avbrytKnapp; }

    // The times read from the two fields by "&OK", in decimal hours.
    double fraTid() const { return m_fraTid; }
    double tilTid() const { return m_tilTid; }

    // Checks a field the user leaves: an invalid time is refused and the field emptied and
    // focused again; a valid one is written as hh.mm (730 becomes 07.30). True when valid.
    bool SjekkFelt(QLineEdit* felt);
    void OkClick();

    // Shows the dialog modally; a scripted answer is used when one waits.
    int visModalt();

protected:
    void showEvent(QShowEvent* hendelse) override;
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;

private:
    QLabel* m_label1 = nullptr;
    QLineEdit* m_edit1 = nullptr;
    QLineEdit* m_edit2 = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_avbrytKnapp = nullptr;
    double m_fraTid = 0.0;
    double m_tilTid = 0.0;
    bool m_sjekker = false;
};
