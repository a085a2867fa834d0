#pragma once

#include <QDialog>

#include "widgets/Fremdriftsmaler.h"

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
    // The label and position of a run, painted on the beat of the progress (the run does not give
    // the event loop a turn per employee).
    void settFremdrift(const QString& etikett, int posisjon);
    void settPosisjon(int posisjon);
    // Paints the last label and position at once.
    void malNaa();

private:
    Fremdriftsmaler m_maler;
    QLabel* m_label;
    QProgressBar* m_fremdrift;
    QPushButton* m_avbryt;
};
