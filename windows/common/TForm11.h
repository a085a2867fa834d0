#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The "please wait" window of long file work, first of all the creation of a month file.
class TForm11 : public QDialog {
    Q_OBJECT
public:
    explicit TForm11(QWidget* parent = nullptr);

    // The panel's caption, "Vennligst vent. Lager nye timelister for:" until changed.
    void settOverskrift(const QString& tekst);
    QString overskrift() const;

    QLabel* label2() const { return m_label2; }
    QProgressBar* progressBar1() const { return m_progressBar1; }
    QPushButton* okKnapp() const { return m_ok; }

private:
    QLabel* m_panel = nullptr;
    QLabel* m_label2 = nullptr;
    QProgressBar* m_progressBar1 = nullptr;
    QPushButton* m_ok = nullptr;
};
