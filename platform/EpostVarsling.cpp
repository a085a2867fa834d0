/*
 * Turns a server field, a sender, recipients and a finished message into one blocking SMTP
 * transfer through libcurl, and a failure into a sentence for the user. The arguments are checked
 * before anything is set up; then the options tie the handle to two records on the stack, one
 * feeding the message to the library, the other noting the dialogue. When the transfer fails, the
 * error code and the noted dialogue together pick the wording.
 */
#include "platform/EpostVarsling.h"

#include <QRegularExpression>
#include <curl/curl.h>

#include <cstring>
#include <memory>

namespace {

// Points at the caller's message without copying it, so the message must stay unchanged until the
// transfer has ended.
struct Lesing {
    const QByteArray* data = nullptr;
    qsizetype pos = 0;
};

// Called repeatedly until it returns 0, which libcurl takes as the end of the message. With room
// for 16000 bytes a call, a message of 40000 goes out as 16000, 16000 and 8000.
size_t lesMelding(char* buffer, size_t stoerrelse, size_t antall, void* bruker)
{
    auto* l = static_cast<Lesing*>(bruker);
    const qsizetype igjen = l->data->size() - l->pos;
    const qsizetype n = qMin<qsizetype>(igjen, static_cast<qsizetype>(stoerrelse * antall));
    if (n <= 0)
        return 0;
    std::memcpy(buffer, l->data->constData() + l->pos, static_cast<size_t>(n));
    l->pos += n;
    return static_cast<size_t>(n);
}

// The SMTP dialogue as far as it went: the last command sent and the last reply line received,
// which say at which step a failed transfer stopped.
struct Samtale {
    QByteArray kommando;
    QByteArray mottaker; // of the last RCPT command
    QByteArray svar;
    bool avsluttet = false; // QUIT sent: the library closes the connection, also after a failure
};

// The data carries no terminating zero, hence the explicit length. The message body arrives as
// another type and is passed over, so the noted command stays DATA while the server judges the
// content.
int foelgSamtale(CURL*, curl_infotype type, char* data, size_t stoerrelse, void* bruker)
{
    auto* s = static_cast<Samtale*>(bruker);
    const QByteArray linje = QByteArray(data, static_cast<qsizetype>(stoerrelse)).trimmed();
    // What follows QUIT is ignored, so the reply to it cannot replace the one that explains the
    // failure.
    if (s->avsluttet)
        return 0;
    if (type == CURLINFO_HEADER_OUT && !linje.isEmpty()) {
        const QByteArray kommando = linje.split(' ').constFirst().toUpper();
        if (kommando == "QUIT") {
            s->avsluttet = true;
            return 0;
        }
        s->kommando = kommando;
        if (s->kommando == "RCPT") {
            // For "RCPT TO:<ola>" fra is 8 and til is 12, so the three characters from position 9
            // are kept.
            const qsizetype fra = linje.indexOf('<');
            const qsizetype til = linje.indexOf('>', fra);
            s->mottaker = fra >= 0 && til > fra ? linje.mid(fra + 1, til - fra - 1) : QByteArray();
        }
    } else if (type == CURLINFO_HEADER_IN && !linje.isEmpty()) {
        s->svar = linje.split('\n').constLast().trimmed();
    }
    return 0;
}

// What failed, in words for the user.
QString hvaFeilet(CURLcode kode, const Samtale& samtale, const QString& server, const QString& avsender)
{
    switch (kode) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("finner ikke SMTP-serveren %1 (navnet er ukjent)").arg(server);
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("får ikke kontakt med SMTP-serveren %1").arg(server);
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("SMTP-serveren %1 svarte ikke i tide").arg(server);
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
        return QStringLiteral("klarer ikke sette opp en sikker forbindelse (STARTTLS) med SMTP-serveren %1")
            .arg(server);
    // These codes only say that the dialogue broke off or was refused; the last command sent tells
    // at which step.
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
        break;
    default:
        return QStringLiteral("overføringen til SMTP-serveren %1 ble avbrutt").arg(server);
    }
    if (samtale.kommando == "MAIL")
        return QStringLiteral("SMTP-serveren %1 godtok ikke avsenderadressen %2").arg(server, avsender);
    if (samtale.kommando == "RCPT")
        return QStringLiteral("SMTP-serveren %1 avviste mottakeren %2")
            .arg(server, QString::fromUtf8(samtale.mottaker));
    if (samtale.kommando == "DATA")
        return QStringLiteral("SMTP-serveren %1 tok ikke imot meldingen").arg(server);
    // Refused at the greeting or the introduction, before any mail was offered.
    return QStringLiteral("SMTP-serveren %1 avviste forbindelsen").arg(server);
}

// curl_global_init is not thread-safe on every build; doing it once before the first transfer is.
void initCurl()
{
    // The initialiser of a local static runs once, and threads arriving meanwhile wait for it to
    // finish.
    static const bool klar = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    Q_UNUSED(klar);
}

} // namespace

QString EpostVarsling::serverAdresse(const QString& server)
{
    // Group 1 is a name or IPv4 address, group 2 an address in square brackets, group 3 the port.
    // An IPv6 address needs the brackets, as a colon outside them can only introduce the port.
    static const QRegularExpression form(
        QStringLiteral(R"(^(?:([A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?)|\[([0-9A-Fa-f:.]+)\])(?::([0-9]{1,5}))?$)"));
    const QRegularExpressionMatch m = form.match(server.trimmed());
    if (!m.hasMatch())
        return {};
    int port = 25;
    if (!m.captured(3).isEmpty()) {
        port = m.captured(3).toInt();
        // Five digits still allow 0 and 70000, so the range is checked apart from the pattern.
        if (port < 1 || port > 65535)
            return {};
    }
    // The pattern captures the address without its brackets, which a URL needs: "[::1]:2525" gives
    // the host "[::1]" and the port 2525.
    const QString vert = m.captured(1).isEmpty() ? u'[' + m.captured(2) + u']' : m.captured(1);
    return QStringLiteral("smtp://%1:%2").arg(vert).arg(port);
}

EpostVarsling::Resultat EpostVarsling::send(const QString& server, const QString& avsender,
                                            const QStringList& mottakere, const QByteArray& melding)
{
    const QString url = serverAdresse(server);
    if (url.isEmpty())
        return {false, QStringLiteral("Ugyldig SMTP server: \"%1\"").arg(server), {}};
    if (mottakere.isEmpty())
        return {false, QStringLiteral("Ingen epost-adresse er oppgitt."), {}};

    initCurl();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return {false, QStringLiteral("Klarer ikke starte epost-sendingen."), {}};
    curl_slist* liste = nullptr;
    for (const QString& m : mottakere)
        liste = curl_slist_append(liste, ('<' + m.toUtf8() + '>').constData());
    // libcurl keeps only a pointer to this list, so it must live until the transfer is over.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> rcpt(liste, &curl_slist_free_all);

    Lesing lesing{&melding, 0};
    Samtale samtale;
    char feiltekst[CURL_ERROR_SIZE] = {};
    const QByteArray urlBytes = url.toUtf8();
    const QByteArray fra = '<' + avsender.toUtf8() + '>';
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, urlBytes.constData());
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, fra.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &lesMelding);
    curl_easy_setopt(c, CURLOPT_READDATA, &lesing);
    // For SMTP this makes libcurl send a mail, fetching its text through the read function.
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(Tilkoblingstid));
    // This limit includes the time spent connecting. The casts matter because libcurl reads these
    // options as long from a variable argument list.
    curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(Overfoeringstid));
    // Keeps libcurl from using signals for timeouts, which would disturb a program with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, feiltekst);
    // The dialogue goes to foelgSamtale only, never to standard error.
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, &foelgSamtale);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &samtale);
    // Without this libcurl does not call the debug function, and a failure could not be traced to
    // its step.
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    // By default a single refused recipient ends the transfer before DATA, so then nobody gets the
    // mail.
    const CURLcode res = curl_easy_perform(c);
    if (res != CURLE_OK) {
        // The buffer stays empty when libcurl has nothing specific to say; the general text for
        // the code then stands in.
        QString detaljer = feiltekst[0] ? QString::fromUtf8(feiltekst) : QString::fromUtf8(curl_easy_strerror(res));
        if (!samtale.svar.isEmpty())
            detaljer += QStringLiteral(" (siste svar fra serveren: %1)").arg(QString::fromUtf8(samtale.svar));
        return {false,
                QStringLiteral("Eposten ble ikke sendt: %1.").arg(hvaFeilet(res, samtale, server.trimmed(), avsender)),
                detaljer};
    }
    return {true, {}, {}};
}
