#pragma once

#include <QDialog>

#include "widgets/SkriptbarDialog.h"

class QLabel;
class QPushButton;

// The question of the attach dialog when a new period overlaps one the employee has: yes, yes to
// all, no or cancel. Without "&Ja til &alt" it is the plain yes/no/cancel question.
class TTAllDlgForm : public QDialog, public SkriptbarDialog<TTAllDlgForm> {
    Q_OBJECT
public:
    explicit TTAllDlgForm(QWidget* parent = nullptr);

    // 1 "&Ja", 2 "&Ja til &alt", 3 "&Nei", 4 "&Avbryt" (also when closed otherwise).
    int Spoer(const QString& linje1, const QString& linje2, bool jaTilAlt);

    QLabel* label1() const { return m_label1; }
    QLabel* label2() const { return m_label2; }
    QPushButton* bitBtn(int n) const { return m_knapp[n - 1]; }
    void BitBtnClick(int n);

private:
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    QPushButton* m_knapp[4] = {};
    int m_svar = 4;
};
