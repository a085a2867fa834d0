/*
 * Finds which working-time groups exist from the names of their header files, and makes the row
 * texts of the group list. FinnGruppeHoder lists the directory and passes each name to
 * TolkGruppeHodeNavn, stopping at the first one refused. Groups found before that are still
 * returned together with the message.
 */
#include "admin/groups/Gruppehoder.h"

#include <QDir>
#include <QFileInfo>

#include "core/data/Tegnsett.h"
#include "core/engine/Gruppefiler.h"
#include "core/engine/List.h"

namespace {

QString Sitert(const QString& tekst)
{
    return QLatin1Char('"') + tekst + QLatin1Char('"');
}

} // namespace

int TolkGruppeHodeNavn(const QString& filnavn, QString& feil)
{
    feil.clear();
    // Cuts by position, six characters in front and four behind, so the name must already match
    // the search pattern: "ARBTID012.HDR" gives "012".
    const QString tall = filnavn.left(filnavn.size() - 4).mid(6);
    bool sifre = !tall.isEmpty();
    for (const QChar c : tall)
        sifre = sifre && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (sifre) {
        QString uten = tall;
        // Leaves at least one digit: "007" becomes "7", and "000" becomes "0", which is refused
        // further down.
        while (uten.size() > 1 && uten.startsWith(QLatin1Char('0')))
            uten.remove(0, 1);
        // More than three digits become 1000, which lands in the over-255 message. A number too
        // large for toInt would give 0 and so the wrong message.
        const int nr = uten.size() > 3 ? 1000 : uten.toInt();
        if (nr >= 256) {
            feil = QStringLiteral("Beklager men en arbeidstidgruppefil med navn ") + Sitert(filnavn) +
                   QStringLiteral(" er funnet. Denne versjonen av KVADMIN støtter ikke flere enn 255 "
                                  "arbeidstidgrupper. Filen må slettes fra datakatalogen før KVADMIN kan benyttes "
                                  "normalt!");
            return -1;
        }
        if (nr >= 1)
            return nr;
    }
    // Group 0 means no group: its header is as unusable as a name without a number.
    feil = QStringLiteral("Ulovlig ARBTIDxxx.HDR filnavn funnet: ") + Sitert(filnavn) +
           QStringLiteral(". Denne filen må slettes fra datakatalogen før KVADMIN kan benyttes normalt!");
    return -1;
}

Gruppehodefunn FinnGruppeHoder()
{
    Gruppehodefunn funn;
    // Group 1 serves only to learn the directory; its file need not exist.
    const QDir katalog(QFileInfo(GruppeHodeFilNavn(1)).absolutePath());
    const QStringList navn =
        katalog.entryList({QStringLiteral("ARBTID*.HDR")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& filnavn : navn) {
        const int nr = TolkGruppeHodeNavn(filnavn, funn.feil);
        // Must stop here: the next call clears feil, so a later good name would wipe out the
        // message.
        if (nr < 0)
            break;
        funn.grupper << nr;
    }
    return funn;
}

QStringList GruppeRadTekster(const List& liste)
{
    QString stilling;
    // Types up to 1 are full time, 2 and 3 part time; a higher one leaves the column empty.
    if (liste.Stillingstype <= 1)
        stilling = QStringLiteral("Heltid");
    else if (liste.Stillingstype <= 3)
        stilling = QStringLiteral("Deltid");
    return {TekstFraLagret(liste.Navn), stilling, OvertidSatsTekst(liste, 1), OvertidSatsTekst(liste, 2),
            OvertidSatsTekst(liste, 3)};
}
