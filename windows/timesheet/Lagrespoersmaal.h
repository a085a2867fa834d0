#pragma once

#include <QMessageBox>

#include "widgets/SkriptbarDialog.h"

// The question "Vil du lagre endringer på timelisten?" with Yes, No and Cancel, asked before a
// changed timesheet month is left.
class Lagrespoersmaal : public QMessageBox, public SkriptbarDialog<Lagrespoersmaal> {
    Q_OBJECT
public:
    explicit Lagrespoersmaal(QWidget* parent = nullptr);
    // QMessageBox::Yes, No or Cancel.
    static int Spoer(QWidget* parent);
    // "Vil du lagre manuelle korrigeringer?", asked when the window closes with unsaved corrections.
    static int SpoerKorreksjoner(QWidget* parent);
};
