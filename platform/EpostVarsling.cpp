#include "platform/EpostVarsling.h"

#include <QRegularExpression>
#include <curl/curl.h>

#include <cstring>
#include <memory>

namespace {

struct Lesing {
    const QByteArray* data = nullptr;
    qsizetype pos = 0;
};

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

// curl_global_init is not thread-safe on every build; doing it once before the first transfer is.
void initCurl()
{
    static const bool klar = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    Q_UNUSED(klar);
}

} // namespace

QString EpostVarsling::serverAdresse(const QString& server)
{
    static const QRegularExpression form(
        QStringLiteral(R"(^(?:([A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?)|\[([0-9A-Fa-f:.]+)\])(?::([0-9]{1,5}))?$)"));
    const QRegularExpressionMatch m = form.match(server.trimmed());
    if (!m.hasMatch())
        return {};
    int port = 25;
    if (!m.captured(3).isEmpty()) {
        port = m.captured(3).toInt();
        if (port < 1 || port > 65535)
            return {};
    }
    const QString vert = m.captured(1).isEmpty() ? u'[' + m.captured(2) + u']' : m.captured(1);
    return QStringLiteral("smtp://%1:%2").arg(vert).arg(port);
}

EpostVarsling::Resultat EpostVarsling::send(const QString& server, const QString& avsender,
                                            const QStringList& mottakere, const QByteArray& melding)
{
    const QString url = serverAdresse(server);
    if (url.isEmpty())
        return {false, QStringLiteral("Ugyldig SMTP server: \"%1\"").arg(server)};
    if (mottakere.isEmpty())
        return {false, QStringLiteral("Ingen epost-adresse er oppgitt.")};

    initCurl();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return {false, QStringLiteral("Klarer ikke starte epost-sendingen.")};
    curl_slist* liste = nullptr;
    for (const QString& m : mottakere)
        liste = curl_slist_append(liste, ('<' + m.toUtf8() + '>').constData());
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> rcpt(liste, &curl_slist_free_all);

    Lesing lesing{&melding, 0};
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
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(Tilkoblingstid));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(Overfoeringstid));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, feiltekst);
    const CURLcode res = curl_easy_perform(c);
    if (res != CURLE_OK) {
        const QString hvorfor =
            feiltekst[0] ? QString::fromUtf8(feiltekst) : QString::fromUtf8(curl_easy_strerror(res));
        return {false, QStringLiteral("Klarer ikke sende epost gjennom %1: %2").arg(server.trimmed(), hvorfor)};
    }
    return {true, {}};
}
