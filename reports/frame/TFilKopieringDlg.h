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
    // Shown at once, in front, and painted before the run's first employee.
    void visNaa();
    // The label and position of a run; painted at once when the position moves, since a long run
    // gives the event loop little room.
    void settFremdrift(const QString& etikett, int posisjon);

private:
    QLabel* m_label;
    QProgressBar* m_fremdrift;
    QPushButton* m_avbryt;
};
