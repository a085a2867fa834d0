#pragma once

#include <QDialog>
#include <QStringList>

#include "widgets/SkriptbarDialog.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Kort-melding til flere ansatte": one short message for every employee chosen on the board. One
// window serves the whole run of the program.
class TKortMelding : public QDialog, public SkriptbarDialog<TKortMelding> {
    Q_OBJECT
public:
    // The program's one window, made at its first use.
    static TKortMelding& instans();

    // Empties the fields for a new message from the sender to the named recipients.
    void Forbered(const QString& fra, const QStringList& til);
    // True when the message is to be sent ("&Send" was pressed).
    bool visModalt();
    QString meldingstekst() const;

    void SendClick();
    void AvbrytClick();

    QLineEdit* fra() const { return m_fra; }
    QPlainTextEdit* til() const { return m_til; }
    QLineEdit* melding() const { return m_melding; }
    QPushButton* sendKnapp() const { return m_send; }
    QPushButton* avbrytKnapp() const { return m_avbryt; }

private:
    explicit TKortMelding(QWidget* parent = nullptr);

    QLineEdit* m_fra = nullptr;
    QPlainTextEdit* m_til = nullptr;
    QLineEdit* m_melding = nullptr;
    QPushButton* m_send = nullptr;
    QPushButton* m_avbryt = nullptr;
};
