#pragma once

#include <QDialog>

#include "widgets/SkriptbarDialog.h"
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// Asks for one clock time in hours and minutes: the start of paid absence, or the end of a paid
// absence left open on the previous working day. On a touch screen large spinners sit beside the
// spin edits and follow them.
class TForm7 : public QDialog, public SkriptbarDialog<TForm7> {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);

    // Prepares the dialog: an empty text asks for the start of paid absence, otherwise for the end
    // of the paid absence stamped "Forrige arbeidsdag " + text. The default time is decimal hours.
    void Standardverdi(const QString& tekst, double standardtid);
    // The chosen time in decimal hours.
    double Hentklokkeslett() const;
    // True when the dialog was cancelled; read it first after showing the dialog.
    bool Avbryt() const { return m_avbryt; }

    // Shows the dialog modally; a scripted answer is used when one waits.
    int visModalt();

    QPlainTextEdit* memo1() const { return m_memo1; }
    QSpinBox* spinEdit1() const { return m_spinEdit1; }
    QSpinBox* spinEdit2() const { return m_spinEdit2; }
    QSpinBox* advSmoothSpinner1() const { return m_spinner1; }
    QSpinBox* advSmoothSpinner2Tiere() const { return m_spinner2Tiere; }
    QSpinBox* advSmoothSpinner2Enere() const { return m_spinner2Enere; }
    QLabel* kolonLabel() const { return m_kolonLabel; }
    QPushButton* okKnapp() const { return m_ok; }
    QPushButton* avbrytKnapp() const { return m_avbrytKnapp; }

    // Escape presses "&Avbryt".
    void reject() override;

private:
    void SpinEditChange();
    void SpinnerChange();

    QPlainTextEdit* m_memo1 = nullptr;
    QSpinBox* m_spinEdit1 = nullptr;
    QSpinBox* m_spinEdit2 = nullptr;
    QSpinBox* m_spinner1 = nullptr;
    QSpinBox* m_spinner2Tiere = nullptr;
    QSpinBox* m_spinner2Enere = nullptr;
    QLabel* m_kolonLabel = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_avbrytKnapp = nullptr;
    bool m_avbryt = false;
};
