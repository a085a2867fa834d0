#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "platform/EpostVarsling.h"

// The notification mail of the check program: the recipients of the address field, the sender,
// and the whole message that EpostVarsling sends.

// The addresses of the field, split at "," and ";". Empty, with why in feil, when the field holds
// no address or anything but plain addresses (a line break, a name, brackets).
QStringList DelMottakere(const QString& felt, QString& feil);
bool ErEpostadresse(const QString& adresse);

// The setting KVCHECK_AVSENDER, else "noreply@" and the machine name.
QString VarslingsAvsender();

// A message with Date, From, To, Subject, Message-ID and a UTF-8 plain-text body, lines ended by
// CR LF.
QByteArray LagVarslingsepost(const QString& avsender, const QStringList& mottakere, const QString& emne,
                             const QString& tekst, const QDateTime& tid);

// Checks the recipients and the sender, then composes and sends; nothing is sent when a check fails.
// A failed transfer is written to the system log with the mail library's own text.
EpostVarsling::Resultat SendVarsling(const QString& server, const QString& emne, const QString& mottakerfelt,
                                     const QString& tekst);
