/*
 * Reads a yearly log into entries, orders them for display and moves the log to an archive name.
 * LesLoggfil cuts the file into pairs of records and TolkLoggpar picks each pair apart at the
 * fixed positions SkrivLogg writes. Sorting leaves the list untouched and returns row numbers into
 * it, so those numbers hold only as long as the list is unchanged. Archiving works on the file
 * alone, independently of entries already read.
 */
#include "core/data/Loggleser.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "core/data/Logg.h"
#include "core/data/Tegnsett.h"
#include "platform/DelingsFil.h"

namespace {

// The counted string of a record, bounded by what the record holds.
QByteArray tellendeStreng(const QByteArray& post)
{
    if (post.isEmpty())
        return {};
    // The length byte may promise more than a cut-off record holds: with a count of 200 in a
    // record of 50 bytes, 49 letters are taken.
    const int lengde = std::min<int>(static_cast<unsigned char>(post[0]), static_cast<int>(post.size()) - 1);
    return post.mid(1, lengde);
}

} // namespace

Loggoppfoering TolkLoggpar(const QByteArray& hode, const QByteArray& tekst)
{
    Loggoppfoering o;
    const QByteArray h = tellendeStreng(hode);
    o.dato = QString::fromLatin1(h.left(11));
    // Skips the 11 characters of the time and two blanks. From "PC: KONTOR  NAVN: NN" the
    // workstation is what lies between the labels and the name what follows the last one. Both
    // labels and both values share these 60 characters.
    const QString del = TekstFraLagret(h.mid(13, 60));
    const qsizetype pc = del.indexOf(QLatin1String("PC:"));
    const qsizetype navn = del.indexOf(QLatin1String("NAVN:"));
    if (pc >= 0) {
        qsizetype fra = pc + 3;
        if (fra < del.size() && del[fra] == QLatin1Char(' '))
            ++fra;
        // Without a NAVN label after the workstation, the rest of the text is taken as the
        // workstation.
        o.fra = (navn > fra ? del.mid(fra, navn - fra) : del.mid(fra)).trimmed();
    }
    if (navn >= 0)
        o.navn = del.mid(navn + 5).trimmed();
    // Drops the 13-character lead-in that SkrivLogg puts before the text and keeps at most 100
    // characters.
    o.tekst = TekstFraLagret(tellendeStreng(tekst).mid(13, 100));
    return o;
}

QList<Loggoppfoering> LesLoggfil(const QString& sti)
{
    QList<Loggoppfoering> liste;
    const DelingsFil::Resultat r = DelingsFil::aapne(sti, DelingsFil::LesDelAlle, false);
    // Any failure to open looks the same to the caller as an empty log.
    if (!r.ok())
        return liste;
    QFile fil;
    // From a successful open on, the QFile owns the descriptor and closes it; after a failed one
    // it must be closed by hand.
    if (!fil.open(r.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(r.fd);
        return liste;
    }
    const QByteArray alt = fil.readAll();
    const qsizetype par = 2 * LoggPostStorrelse;
    liste.reserve(alt.size() / par + 1);
    // mid() beyond the end gives an empty array, so a header record without its partner becomes an
    // entry with an empty text.
    for (qsizetype pos = 0; pos < alt.size(); pos += par)
        liste << TolkLoggpar(alt.mid(pos, LoggPostStorrelse), alt.mid(pos + LoggPostStorrelse, LoggPostStorrelse));
    return liste;
}

QString LoggSorteringsnoekkel(const Loggoppfoering& o, int kolonne)
{
    switch (kolonne) {
    case LoggDato: {
        // "dd/mm hh.mm" becomes "mm/dd hh.mm".
        if (o.dato.size() < 5)
            return o.dato.toLower();
        // "24/12 14.30" becomes "12/24 14.30". The key holds no year, which is enough within one
        // yearly log.
        return (o.dato.mid(3, 2) + o.dato.mid(2, 1) + o.dato.left(2) + o.dato.mid(5)).toLower();
    }
    case LoggFra:
        return LagSorteringsnoekkel(o.fra).toLower();
    case LoggNavn:
        return LagSorteringsnoekkel(o.navn).toLower();
    default:
        return LagSorteringsnoekkel(o.tekst).toLower();
    }
}

std::vector<int> SorterLogg(const QList<Loggoppfoering>& oppfoeringer, int kolonne, bool stigende)
{
    // The keys are made once per entry and not inside the comparison, which the sort calls many
    // times.
    std::vector<QString> noekler;
    noekler.reserve(static_cast<size_t>(oppfoeringer.size()));
    for (const Loggoppfoering& o : oppfoeringer)
        noekler.push_back(LoggSorteringsnoekkel(o, kolonne));
    std::vector<int> rekkefoelge(noekler.size());
    for (size_t i = 0; i < rekkefoelge.size(); ++i)
        rekkefoelge[i] = static_cast<int>(i);
    std::stable_sort(rekkefoelge.begin(), rekkefoelge.end(), [&](int a, int b) {
        const int c = QString::compare(noekler[static_cast<size_t>(a)], noekler[static_cast<size_t>(b)]);
        // Descending order has its own strict comparison instead of reversing the ascending
        // result, which would also turn equal rows around. Keys b, a, b give rows 1, 0, 2
        // ascending and 0, 2, 1 descending.
        return stigende ? c < 0 : c > 0;
    });
    return rekkefoelge;
}

void LoggKolonneKlikk(int kolonne, int& sisteKolonne, bool& stigende)
{
    // The direction must be settled before sisteKolonne is overwritten, or every click would look
    // like a repeat on the same column.
    stigende = kolonne == sisteKolonne ? !stigende : true;
    sisteKolonne = kolonne;
}

QString LoggfilNavn(const QString& katalog, int aar)
{
    return QDir(katalog).filePath(QStringLiteral("KV-%1.LOG").arg(aar, 4, 10, QLatin1Char('0')));
}

Loggarkivering ArkiverLogg(const QString& katalog, int aar)
{
    Loggarkivering res;
    const QByteArray fra = QFile::encodeName(LoggfilNavn(katalog, aar));
    for (int n = 1; n <= 999; ++n) {
        const QString nnn = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
        const QString navn = QStringLiteral("KV-%1-%2.LOG").arg(aar, 4, 10, QLatin1Char('0')).arg(nnn);
        const QByteArray til = QFile::encodeName(QDir(katalog).filePath(navn));
        int feil = 0;
        // The check for an existing name and the rename are one step in the kernel, so no other
        // program can create the name in between.
        if (::renameat2(AT_FDCWD, fra.constData(), AT_FDCWD, til.constData(), RENAME_NOREPLACE) == 0) {
            feil = 0;
        } else if (errno == EINVAL || errno == ENOSYS) {
            // A file system without the no-replace rename: a hard link fails on an existing name just
            // the same.
            if (::link(fra.constData(), til.constData()) == 0)
                feil = ::unlink(fra.constData()) == 0 ? 0 : errno;
            else
                feil = errno;
        } else {
            feil = errno;
        }
        // Only a taken name moves on to the next number. Any other error, such as a log that does
        // not exist, ends the search at once with ok false.
        if (feil == EEXIST)
            continue;
        if (feil == 0) {
            res.ok = true;
            res.navn = navn;
            res.nnn = nnn;
        }
        return res;
    }
    // Reached when all the numbers 001 to 999 are taken; ok is still false and the log keeps its
    // name.
    return res;
}

QString ArkivertTekst(int aar, const QString& nnn)
{
    return QStringLiteral("Loggfilen ble arkivert ok under navnet KV-") + QString::number(aar) + QLatin1Char('-') +
           nnn +
           QStringLiteral(".LOG. Benytt \"Åpne annen loggfil\" fra høyreklikkmenyen i Systemloggvinduet hvis du "
                          "trenger å se på tidligere arkiverte loggfiler.");
}
