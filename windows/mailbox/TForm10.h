#pragma once

#include <QDialog>

#include "widgets/SkriptbarDialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

// A colleague's two telephone numbers ("Telefonnummer for <name>"), editable by the switchboard
// or by the employee himself.
class TForm10 : public QDialog, public SkriptbarDialog<TForm10> {
    Q_OBJECT
public:
    explicit TForm10(QWidget* parent = nullptr);

    // Read-only fields and a disabled "&OK" when the numbers may not be changed.
    void settRedigerbar(bool ja);
    int visModalt();
    // True when the dialog was left with "&OK".
    bool godkjent() const;

    void Button1Click();
    void Button2Click();

    QLineEdit* edit1() const { return m_edit1; }
    QLineEdit* edit2() const { return m_edit2; }
    QPushButton* okKnapp() const { return m_ok; }
    QPushButton* avbrytKnapp() const { return m_avbryt; }
    QCheckBox* checkBox1() const { return m_checkBox1; }

protected:
    void showEvent(QShowEvent* hendelse) override;

private:
    QLineEdit* m_edit1 = nullptr;
    QLineEdit* m_edit2 = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_avbryt = nullptr;
    QCheckBox* m_checkBox1 = nullptr;
};
