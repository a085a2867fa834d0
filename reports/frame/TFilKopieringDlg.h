#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// "Kopierer filer...": the small progress window some report programs show while they run.
class TFilKopieringDlg : public QDialog {
    Q_OBJECT
public:
    explicit TFilKopieringDlg(QWidget* parent = nullptr);

    QLabel* Label1() const { return m_label; }
    QProgressBar* ProgressBar1() const { return m_fremdrift; }
    QPushButton* AvbrytBtn() const { return m_avbryt; }
    // One step of the bar (2 of 110).
    void StepIt();

private:
    QLabel* m_label;
    QProgressBar* m_fremdrift;
    QPushButton* m_avbryt;
};
