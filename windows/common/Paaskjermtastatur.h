#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;

// A QWERTY keyboard of large buttons with the digit row, for touch screens: each key types into
// the field it serves, as the physical keyboard would. A window with several fields moves it to
// the field that has the focus (settFelt); a keyboard for free text also has a space bar.
class Paaskjermtastatur : public QWidget {
    Q_OBJECT
public:
    explicit Paaskjermtastatur(QLineEdit* felt, QWidget* parent = nullptr, bool medMellomrom = false);

    // The field the keys type into: a line edit, or any widget that takes keys (a spin box).
    void settFelt(QWidget* felt);
    QWidget* felt() const { return m_felt; }

    // The key showing the text ("1", "Q", "⌫", " "); nullptr when there is none.
    QToolButton* tast(const QString& tekst) const;

private:
    void skriv(const QString& tekst);
    void slettTegn();

    QPointer<QWidget> m_felt;
};
