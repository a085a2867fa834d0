#pragma once

#include <QWidget>

class QLineEdit;

// A QWERTY keyboard of large buttons with the digit row, for touch screens: each key types into
// the field it serves, as the physical keyboard would.
class Paaskjermtastatur : public QWidget {
    Q_OBJECT
public:
    explicit Paaskjermtastatur(QLineEdit* felt, QWidget* parent = nullptr);

    // The key showing the text ("1", "Q", "⌫"); nullptr when there is none.
    class QToolButton* tast(const QString& tekst) const;

private:
    QLineEdit* m_felt;
};
