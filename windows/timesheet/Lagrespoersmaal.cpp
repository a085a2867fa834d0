/*
 * Asks a Yes, No or Cancel question in a message box and returns the answer as a QMessageBox
 * button value. The constructor prepares the timesheet question; SpoerKorreksjoner reuses the same
 * box and replaces only the title and text, so both questions share buttons, default and escape
 * choice.
 */
#include "windows/timesheet/Lagrespoersmaal.h"

#include <QAbstractButton>

Lagrespoersmaal::Lagrespoersmaal(QWidget* parent) : QMessageBox(parent)
{
    setObjectName(QStringLiteral("Lagrespoersmaal"));
    setWindowTitle(QStringLiteral("Timelisten er endret"));
    setIcon(QMessageBox::Question);
    setText(QStringLiteral("Vil du lagre endringer på timelisten?"));
    setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    setDefaultButton(QMessageBox::Yes);
    // Esc and the window's close button answer Cancel.
    setEscapeButton(QMessageBox::Cancel);
}

int Lagrespoersmaal::Spoer(QWidget* parent)
{
    Lagrespoersmaal spoersmaal(parent);
    visModaltEllerSkript(spoersmaal, [&spoersmaal] { spoersmaal.done(QMessageBox::Cancel); });
    // A null button means the box ended without a recorded press; it counts as Cancel, so it is
    // not taken for Yes or No.
    QAbstractButton* trykket = spoersmaal.clickedButton();
    return trykket ? spoersmaal.standardButton(trykket) : QMessageBox::Cancel;
}

int Lagrespoersmaal::SpoerKorreksjoner(QWidget* parent)
{
    Lagrespoersmaal spoersmaal(parent);
    spoersmaal.setWindowTitle(QStringLiteral("Manuelle korrigeringer er endret"));
    spoersmaal.setText(QStringLiteral("Vil du lagre manuelle korrigeringer?"));
    visModaltEllerSkript(spoersmaal, [&spoersmaal] { spoersmaal.done(QMessageBox::Cancel); });
    QAbstractButton* trykket = spoersmaal.clickedButton();
    return trykket ? spoersmaal.standardButton(trykket) : QMessageBox::Cancel;
}
