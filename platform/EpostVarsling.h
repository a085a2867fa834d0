#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Sends one finished mail over SMTP: to the server named "host" or "host:port" (port 25 when none
// is given), upgraded with STARTTLS when the server offers it, without authentication. The message
// is sent as it is given (a whole message with its headers, lines ended by CR LF).
class EpostVarsling {
public:
    struct Resultat {
        bool ok = false;
        QString feil;     // why it failed, for the user: the server and the step that failed
        QString detaljer; // the mail library's own text and the server's last reply, for the log
    };

    // Seconds for the connection and for the whole transfer.
    static constexpr int Tilkoblingstid = 15;
    static constexpr int Overfoeringstid = 60;

    static Resultat send(const QString& server, const QString& avsender, const QStringList& mottakere,
                         const QByteArray& melding);

    // "smtp://host:port" of a server field; empty when the field is not a host name or address with
    // an optional port.
    static QString serverAdresse(const QString& server);
};
