/*
 * Resolves card, login and name text to an employee by walking AnsattListe and comparing
 * upper-cased forms, and reads the user and time zone from the system. Card lookups go through
 * Kortkode; SjekkKortbuffer repeats FinnAnsattMedKort for successively longer endings of the keys.
 * Employee pointers handed out refer to objects the list holds, not copies.
 */
#include "clock/Identifikasjon.h"

#include <QDateTime>
#include <QTimeZone>
#include <pwd.h>
#include <unistd.h>

#include "core/data/Innstillinger.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansattregister.h"

namespace {

QString Kortkode(const Ansatt& ansatt)
{
    return TekstFraLagret(ansatt.EksternId).toUpper();
}

bool HarLederrett(const Ansatt& ansatt)
{
    return HarTilgang(ansatt, SystemansvarligTilgang) || HarTilgang(ansatt, AvdelingsansvarligTilgang);
}

} // namespace

bool FinnAnsattMedKort(const QString& kode, AnsattPtr& funnet, bool prefiks, bool domeneinnlogging,
                       bool inkluderInaktive, const QString& navn)
{
    funnet = nullptr;
    const QString soek = kode.toUpper();
    if (soek.isEmpty())
        return false;
    for (const auto& ansatt : AnsattListe) {
        if (ansatt->Inaktiv && !inkluderInaktive)
            continue;
        const QString kort = Kortkode(*ansatt);
        if (kort.isEmpty() || (kort.contains(QLatin1Char('\\')) && !domeneinnlogging))
            continue;
        // List order decides among prefix matches: "12" takes whichever of "1234" and "1299" comes
        // first.
        if (kort == soek || (prefiks && kort.startsWith(soek))) {
            funnet = ansatt.get();
            if (navn.isEmpty())
                return true;
            // The search ends at this first card match; a wrong name or missing right does not
            // move on to later employees.
            return HarLederrett(*ansatt) && HentFulltNavn(*ansatt).toUpper() == navn.toUpper();
        }
    }
    return false;
}

bool ErTegnIKortkode(QChar tegn)
{
    const QChar stor = tegn.toUpper();
    for (const auto& ansatt : AnsattListe) {
        // Domain logins count here as well, so a backslash can match.
        if (!ansatt->Inaktiv && Kortkode(*ansatt).contains(stor))
            return true;
    }
    return false;
}

AnsattPtr SjekkKortbuffer(const QString& tastet)
{
    // For "991234" the tries are "1234", "91234" and "991234", so stray leading keys do no harm;
    // with under four keys nothing is tried.
    for (int lengde = 4; lengde <= tastet.size(); ++lengde) {
        AnsattPtr funnet = nullptr;
        if (FinnAnsattMedKort(tastet.right(lengde), funnet, false, false, false))
            return funnet;
    }
    return nullptr;
}

QString HentWindowsBruker()
{
    const passwd* pw = getpwuid(geteuid());
    if (!pw || !pw->pw_name || !*pw->pw_name)
        return QStringLiteral("Unknown");
    return QString::fromLocal8Bit(pw->pw_name).left(255);
}

QString HentFulltNavnForBruker()
{
    const passwd* pw = getpwuid(geteuid());
    if (!pw || !pw->pw_gecos)
        return {};
    return QString::fromLocal8Bit(pw->pw_gecos).section(QLatin1Char(','), 0, 0).trimmed();
}

int HentTidssone()
{
    // Division truncates toward zero: 19800 seconds (5.5 hours) gives 5, and -12600 seconds gives
    // -3.
    return QTimeZone::systemTimeZone().standardTimeOffset(QDateTime::currentDateTime()) / 3600;
}

AnsattPtr FinnEntydigAnsattMedNavn(const QString& navn)
{
    const QString soek = navn.trimmed().toUpper();
    if (soek.isEmpty())
        return nullptr;
    AnsattPtr funnet = nullptr;
    for (const auto& ansatt : AnsattListe) {
        if (HentFulltNavn(*ansatt).toUpper() != soek)
            continue;
        if (funnet)
            return nullptr;
        funnet = ansatt.get();
    }
    return funnet;
}

QString HentStartkode()
{
    const QString kode = LesInnstilling(QStringLiteral("KODE"));
    if (!kode.isEmpty())
        return kode;
    return HentMiljoevariabel(QStringLiteral("KORVANTA_KODE")).trimmed();
}
