/*
 * Turns an address field, a subject and a text into a finished mail and passes it to
 * EpostVarsling. SendVarsling runs the steps in order: DelMottakere splits and checks the
 * recipients, VarslingsAvsender finds the sender, LagVarslingsepost composes the message. The
 * first check that fails ends the call with a text for the user, before anything is composed. A
 * transfer that fails with details also goes to the system log.
 */
#include "reports/check/Varslingsepost.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRegularExpression>

#include "core/data/Feilfangst.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokke.h"
#include "core/data/Logg.h"
#include "core/data/Sistevakt.h"
#include "core/data/Tegnsett.h"

namespace {

// Printable ASCII passes unchanged; anything else becomes one Base64 encoded word, so "å" gives
// "=?UTF-8?B?w6U=?=". Control characters count as not printable, so a line break in the subject is
// encoded too and cannot start a new header line.
QByteArray kodetEmne(const QString& emne)
{
    bool ascii = true;
    for (const QChar c : emne)
        ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    if (ascii)
        return emne.toLatin1();
    return "=?UTF-8?B?" + emne.toUtf8().toBase64() + "?=";
}

QString vertsnavn()
{
    QString vert = HentMaskinnavn().trimmed().toLower();
    // Lower case must come first, since the pattern also removes capitals: "PC_07" becomes "pc07".
    // The result stands after the "@" in the default sender and the Message-ID.
    vert.remove(QRegularExpression(QStringLiteral("[^a-z0-9.-]")));
    return vert.isEmpty() ? QStringLiteral("localhost") : vert;
}

// Writes a failed mail to the system log under the program's name.
void loggEpostfeil(const QString& tekst)
{
    // A log out of reach costs only the entry: the mail's failure is shown to the user anyway.
    try {
        const Feilfangst fangst;
        if (LoggenKanNaas())
            SkrivLogg(QByteArrayLiteral("KVCheck"), TekstTilLagret(tekst));
    } catch (...) {
        // During shutdown the exception must travel on; at other times it ends here.
        if (ProgrammetAvsluttes())
            throw;
    }
}

} // namespace

bool ErEpostadresse(const QString& adresse)
{
    // Dots may only stand between non-empty parts, and a domain label starts and ends with a
    // letter or digit. The domain needs no dot, so the default sender "noreply@localhost" passes.
    static const QRegularExpression form(
        QStringLiteral(R"(^[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*)"
                       R"(@[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*$)"));
    return adresse.size() <= 254 && form.match(adresse).hasMatch();
}

QStringList DelMottakere(const QString& felt, QString& feil)
{
    QStringList adresser;
    // A line break would let the field write its own commands into the mail transfer.
    if (felt.contains(u'\r') || felt.contains(u'\n')) {
        feil = QStringLiteral("Epost-adressen kan ikke inneholde linjeskift. Ingen epost er sendt.");
        return {};
    }
    for (const QString& del : felt.split(QRegularExpression(QStringLiteral("[,;]")))) {
        const QString adresse = del.trimmed();
        if (adresse.isEmpty())
            continue;
        // One bad address discards the good ones too: callers take an empty list as the failure,
        // and nobody is mailed from a half-valid field.
        if (!ErEpostadresse(adresse)) {
            feil = QStringLiteral("Ugyldig epost-adresse: \"%1\". Ingen epost er sendt.").arg(adresse);
            return {};
        }
        adresser << adresse;
    }
    if (adresser.isEmpty())
        feil = QStringLiteral("Ingen epost-adresse er oppgitt. Ingen epost er sendt.");
    return adresser;
}

QString VarslingsAvsender()
{
    // A setting that is filled in but invalid is returned as it is, not replaced by the default;
    // SendVarsling then refuses it by name.
    const QString satt = LesInnstilling(QStringLiteral("KVCHECK_AVSENDER")).trimmed();
    return satt.isEmpty() ? QStringLiteral("noreply@") + vertsnavn() : satt;
}

QByteArray LagVarslingsepost(const QString& avsender, const QStringList& mottakere, const QString& emne,
                             const QString& tekst, const QDateTime& tid)
{
    // Time and process number alone would repeat for two mails in the same millisecond, hence the
    // random part, padded to 8 hex digits: 255 becomes "000000ff".
    const QString id = QStringLiteral("%1.%2.%3@%4")
                           .arg(tid.toMSecsSinceEpoch())
                           .arg(QCoreApplication::applicationPid())
                           .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
                           .arg(vertsnavn());
    QByteArray m;
    m += "Date: " + tid.toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    m += "From: <" + avsender.toUtf8() + ">\r\n";
    m += "To: " + mottakere.join(QStringLiteral(", ")).toUtf8() + "\r\n";
    m += "Subject: " + kodetEmne(emne) + "\r\n";
    m += "Message-ID: <" + id.toUtf8() + ">\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: text/plain; charset=UTF-8\r\n";
    m += "Content-Transfer-Encoding: 8bit\r\n";
    // The empty line ends the headers; a header added below it would become part of the body.
    m += "\r\n";
    QString kropp = tekst;
    // Existing CR LF pairs are reduced first; otherwise the replacement below would turn "\r\n"
    // into "\r\r\n".
    kropp.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m += kropp.toUtf8().replace("\n", "\r\n") + "\r\n";
    return m;
}

EpostVarsling::Resultat SendVarsling(const QString& server, const QString& emne, const QString& mottakerfelt,
                                     const QString& tekst)
{
    QString feil;
    const QStringList mottakere = DelMottakere(mottakerfelt, feil);
    if (mottakere.isEmpty())
        return {false, feil, {}};
    const QString avsender = VarslingsAvsender();
    if (!ErEpostadresse(avsender))
        return {
            false,
            QStringLiteral("Ugyldig avsenderadresse i KVCHECK_AVSENDER: \"%1\". Ingen epost er sendt.").arg(avsender),
            {}};
    const EpostVarsling::Resultat r = EpostVarsling::send(
        server, avsender, mottakere, LagVarslingsepost(avsender, mottakere, emne, tekst, Klokke::aktiv().naa()));
    // A failure without details is not logged; the caller still gets it in the result.
    if (!r.ok && !r.detaljer.isEmpty())
        loggEpostfeil(r.feil + QStringLiteral(" Til: ") + mottakere.join(QStringLiteral(", ")) +
                      QStringLiteral(". Feilmelding: ") + r.detaljer);
    return r;
}
