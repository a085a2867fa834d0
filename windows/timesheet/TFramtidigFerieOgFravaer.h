#pragma once

#include <QDialog>

#include "core/engine/Ansatt.h"
#include "widgets/SkriptbarDialog.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class Maanedskalender;

// "Framtidig ferie og fravær": the employee picks a range of future days in the month calendar and a
// whole-day absence code, and "Utfør" writes the code on the working days of the range.
class TFramtidigFerieOgFravaer : public QDialog, public SkriptbarDialog<TFramtidigFerieOgFravaer> {
    Q_OBJECT
public:
    explicit TFramtidigFerieOgFravaer(QWidget* parent = nullptr);

    // With LesInnNyeData his status record and the current month are read first. administrator: the
    // timesheet runs in administrator mode, where codes locked for employees may be overwritten.
    void Init(AnsattPtr AP, bool LesInnNyeData, bool administrator = false);
    int VisModalt();

    void UtFoerButtonClick();
    // "Utfør" is on while a code is chosen and the range is not empty, and no run is going on.
    void OppdaterUtfoer();
    bool Kjoerer() const { return m_kjoerer; }

    // Not while "Utfør" runs or pauses after the run.
    void reject() override;

    AnsattPtr AnsattP = nullptr;

    Maanedskalender* kalender() const { return m_kalender; }
    QComboBox* comboBox1() const { return m_comboBox1; }
    QPushButton* utfoerKnapp() const { return m_utfoer; }
    QPushButton* lukkKnapp() const { return m_lukk; }
    QProgressBar* progressBar1() const { return m_progressBar1; }

private:
    void ferdig();

    QString m_tittel;
    bool m_administrator = false;
    bool m_kjoerer = false;
    Maanedskalender* m_kalender = nullptr;
    QComboBox* m_comboBox1 = nullptr;
    QPushButton* m_utfoer = nullptr;
    QPushButton* m_lukk = nullptr;
    QProgressBar* m_progressBar1 = nullptr;
};
