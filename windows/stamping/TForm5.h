#pragma once

#include <QDialog>

#include "widgets/SkriptbarDialog.h"
#include <functional>

class Ansatt;
class QLabel;
class QListWidget;
class QPushButton;

// "Velg fraværskode": asks the absence code of a working day on which the employee neither stamped
// nor had a code, before his first stamp-in of a later day can go on.
class TForm5 : public QDialog, public SkriptbarDialog<TForm5> {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    // Lists the active codes he may choose (all of them with right 6 or 7) and shows the dialog
    // modally; a scripted answer is used when one waits.
    void DlgVis(Ansatt ansatt, int d, int m, int aa);
    // The chosen code's character code; -1 when cancelled or nothing was chosen.
    int DlgHentInternFk() const { return m_iFkode; }

    QLabel* redLabel() const { return m_redLabel; }
    QLabel* label1() const { return m_label1; }
    QLabel* label2() const { return m_label2; }
    QListWidget* listBox1() const { return m_liste; }
    QPushButton* okKnapp() const { return m_ok; }
    QPushButton* avbrytKnapp() const { return m_avbryt; }

    void OkClick();
    void AvbrytClick();
    // Escape cancels the stamping.
    void reject() override;

protected:
    void showEvent(QShowEvent* hendelse) override;

private:
    void ListeValgt();

    QLabel* m_redLabel = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    QListWidget* m_liste = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_avbryt = nullptr;
    int m_iFkode = -1;
    int m_d = 0;
    int m_m = 0;
    int m_aa = 0;
};
