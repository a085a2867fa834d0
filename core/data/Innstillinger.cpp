/*
 * Finds a program's settings and fixes the process-wide values from them at start-up.
 * LesInnstilling() asks the command line first and then the settings file, whose [INNSTILLINGER]
 * section is held parsed in g_bilde and checked against stat at each lookup.
 * LastOppstartsinnstillinger() drives the whole: it clears the old values, finds the data
 * directory, and then reads the remaining settings, some of which have defaults that depend on the
 * folders or the workstation. Order matters because entering the data directory changes what
 * relative paths mean, so a relative CFG= file is remembered in g_cfgFoerFlytting before the move.
 */
#include "core/data/Innstillinger.h"

#include "core/data/Logg.h"
#include "core/data/Tegnsett.h"
#include "platform/Monteringssjekk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QSysInfo>
#include <ctime>
#include <optional>
#include <sys/stat.h>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/IniFil.h"
#include "core/data/Tider.h"

namespace {

// Arguments without the program name, as given to SettKommandolinje(). An empty list still counts
// as set and hides the application's own arguments.
std::optional<QStringList> g_kommandolinje;

// A settings file named by a relative path on the command line, as it was found from the folder the
// program started in. Start-up moves into the data directory; the file is still the one the user meant.
struct CfgFoerFlytting {
    // The value as typed after CFG=. cfgFil() compares it with the current argument before it uses
    // the absolute path.
    QString gitt;
    QString absolutt;
};
// Empty until HentDatakatalog() is about to change folder with a relative CFG= in force; forgotten
// when the command line is replaced.
std::optional<CfgFoerFlytting> g_cfgFoerFlytting;

const QString Seksjon = QStringLiteral("INNSTILLINGER");
const QString InnstillingsfilNavn = QStringLiteral("KORVANTA.INI");
const QString CfgFilNavn = QStringLiteral("KORVANTA.CFG");

// Settings whose value names a file, a folder or an address. Paths here are case-sensitive,
// so their command-line values keep the case they were typed in.
bool erStiInnstilling(const QString& navnStore)
{
    // The entries must be in upper case, since the caller passes an upper-cased name and the
    // comparison is exact.
    static const QStringList navn = {
        QStringLiteral("CFG"),
        QStringLiteral("DATAKATALOG"),
        QStringLiteral("LOGG_KATALOG"),
        QStringLiteral("AVTALEBOK_KATALOG"),
        QStringLiteral("SERVERTID_KATALOG"),
        QStringLiteral("PROSJEKT_FIL"),
        QStringLiteral("PROSJEKT_DBCONNECTION"),
        QStringLiteral("PROSJEKT_DBCONNECTION2"),
        QStringLiteral("PROSJEKT_URL"),
        QStringLiteral("PROSJEKT_HOVEDVINDU_URL"),
        QStringLiteral("HJELPKORVANTAURLBASE"),
        QStringLiteral("HJELPADMINURLBASE"),
        QStringLiteral("KVCHECK_AVSENDER"),
    };
    return navn.contains(navnStore);
}

QString utenAvsluttendeSkille(QString sti)
{
    // Stops at one character so that the root "/" survives; "/data//" becomes "/data".
    while (sti.size() > 1 && (sti.endsWith(QLatin1Char('/')) || sti.endsWith(QLatin1Char('\\'))))
        sti.chop(1);
    return sti;
}

// The [INNSTILLINGER] section of the settings file as it stood when it was last read: every lookup
// of a start-up asks it, and the file is read again only when it has changed.
struct Innstillingsbilde {
    QString filnavn;
    // What tells the file's versions apart, from stat.
    dev_t enhet = 0;
    // Saving through IniFil::lagre() renames a new file into place, which normally shows here even
    // if the size is the same.
    ino_t inode = 0;
    // No file has this size, so a fresh picture can never match a stat result.
    qint64 storrelse = -1;
    qint64 endretNs = 0;
    // Time of the last status change. It moves even when a tool sets the modification time back to
    // an older value.
    qint64 statusNs = 0;
    // When the bytes were last read or compared, by this machine's clock.
    qint64 lestNs = 0;
    // Kept after parsing, so that innstillingsbilde() can compare bytes when the times cannot
    // settle whether the file changed.
    QByteArray innhold;
    QHash<QString, QString> verdier; // key case-folded
    // Kept with the values, so that a lookup that reads nothing new still reports the faults of
    // the last read.
    InnstillingsfilFeil feil;
};

// Holds one file at a time. Asking for another name overwrites it, and a pointer handed out
// earlier then shows the new file.
Innstillingsbilde g_bilde;

qint64 nanosekunder(const timespec& t)
{
    // The cast comes before the multiplication, so that the seconds are scaled in 64 bits whatever
    // the width of tv_sec.
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

qint64 naaNs()
{
    timespec t{};
    // The wall clock, not a monotonic one, because the result is compared with file times.
    clock_gettime(CLOCK_REALTIME, &t);
    return nanosekunder(t);
}

// 1-based line of the first byte that does not belong to UTF-8 text, or 0.
int linjeUtenUtf8(const QByteArray& innhold)
{
    // The whole text is tried first, so the search line by line costs something only when there is
    // an error to place.
    QStringDecoder hele(QStringDecoder::Utf8);
    const QString tekst = hele.decode(innhold);
    if (!hele.hasError())
        return 0;
    int linje = 1;
    for (qsizetype start = 0; start <= innhold.size();) {
        qsizetype slutt = innhold.indexOf('\n', start);
        if (slutt < 0)
            slutt = innhold.size();
        // A line feed byte is never part of a longer UTF-8 sequence, so cutting there splits no
        // valid character and each line can have a decoder of its own.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString tekst = utf8.decode(QByteArrayView(innhold).sliced(start, slutt - start));
        if (utf8.hasError())
            return linje;
        ++linje;
        start = slutt + 1;
    }
    return 0;
}

// One pass over the file: the first [INNSTILLINGER] section's keys (the first of a key wins, as
// the profile routines read it), and what is wrong with the file.
void lesBilde(Innstillingsbilde& b, const QString& visningsnavn)
{
    // Emptied first, so that values of an earlier version do not outlive a failed read.
    b.verdier.clear();
    b.feil = {};
    const QString fil = QStringLiteral("Innstillingsfilen \"") + visningsnavn + u'"';
    const IniFil::Lesesvar lest = IniFil::lesInnhold(b.filnavn, b.innhold);
    if (lest.lesing != IniFil::Lesing::Lest) {
        // The values stay empty, so each lookup in the file now gives an empty text. The flag lets
        // the loader tell the user why.
        b.feil.ikkeLest = true;
        b.feil.tekster << TekstInnstillingsfilIkkeLest(visningsnavn, lest);
        return;
    }
    // Only a warning: IniFil falls back to 8-bit text, so the settings are still read below.
    if (const int linje = linjeUtenUtf8(b.innhold))
        b.feil.tekster
            << fil +
                   QStringLiteral(" har tekst som ikke er UTF-8 på linje %1; den er lest som 8-bits tekst.").arg(linje);
    // The line where each section name first stood, by case-folded name.
    QHash<QString, int> seksjonLinje;
    bool iInnstillinger = false;
    bool innstillingerLest = false;
    int linjeNr = 0;
    IniFil::hverLinje(
        b.innhold, [&](const QString& seksjon, const QString& nokkel, const QString& verdi, bool erOverskrift) {
            // Counted for every call, blank lines and comments included, so that the number is the
            // line number in the file.
            ++linjeNr;
            if (erOverskrift) {
                const QString navn = seksjon.toCaseFolded();
                const auto tidligere = seksjonLinje.constFind(navn);
                if (tidligere != seksjonLinje.cend())
                    b.feil.tekster << fil + QStringLiteral(
                                                " har seksjonen [%1] to ganger, på linje %2 og %3; bare den første "
                                                "leses.")
                                                .arg(seksjon)
                                                .arg(*tidligere)
                                                .arg(linjeNr);
                else
                    seksjonLinje.insert(navn, linjeNr);
                // Any heading ends the section being read. A second [INNSTILLINGER] does not open
                // it again, because innstillingerLest is already set; it must therefore be updated
                // after this line, not before.
                iInnstillinger = !innstillingerLest && navn == Seksjon.toCaseFolded();
                innstillingerLest = innstillingerLest || iInnstillinger;
            } else if (iInnstillinger && !nokkel.isEmpty()) {
                const QString navn = nokkel.toCaseFolded();
                if (!b.verdier.contains(navn))
                    b.verdier.insert(navn, verdi);
            }
        });
}

// The file's picture, read again only when the file changed. A file changed within the same tick
// of the file system's clock as it was read keeps its stat, so one read that recent is checked
// against the bytes.
const Innstillingsbilde* innstillingsbilde(const QString& filnavn)
{
    struct stat st {};
    const QByteArray sti = QFile::encodeName(filnavn);
    // A missing file, or a name that is a folder, gives null, which the callers treat as a file
    // without settings.
    if (::stat(sti.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return nullptr;
    Innstillingsbilde& b = g_bilde;
    const bool sammeStat = b.filnavn == filnavn && b.enhet == st.st_dev && b.inode == st.st_ino &&
                           b.storrelse == st.st_size && b.endretNs == nanosekunder(st.st_mtim) &&
                           b.statusNs == nanosekunder(st.st_ctim);
    // File servers keep coarse times on clocks that run a little apart from ours.
    constexpr qint64 Usikker = qint64(2) * 1000000000;
    // The last read must lie more than two seconds after the change. For a file changed at 100 s,
    // a read at 103 s is reused on stat alone, while one at 101 s is compared byte for byte.
    if (sammeStat && b.lestNs - Usikker > b.endretNs)
        return &b;
    // A file above the limit has no stored bytes to compare with, so it goes straight on to
    // lesBilde(), which does not read it either.
    if (sammeStat && st.st_size <= IniFil::StorsteFil) {
        QByteArray innhold;
        if (IniFil::lesInnhold(filnavn, innhold).lesing == IniFil::Lesing::Lest && innhold == b.innhold) {
            // The bytes are equal, so only the time is renewed. Once it is more than two seconds
            // past the change, later lookups need no reading.
            b.lestNs = naaNs();
            return &b;
        }
    }
    // The stat values are from before the read. If the file changes while it is being read, the
    // next lookup sees a difference and reads it again.
    b.filnavn = filnavn;
    b.enhet = st.st_dev;
    b.inode = st.st_ino;
    b.storrelse = st.st_size;
    b.endretNs = nanosekunder(st.st_mtim);
    b.statusNs = nanosekunder(st.st_ctim);
    b.lestNs = naaNs();
    lesBilde(b, filnavn);
    return &b;
}

bool jaFlagg(const QString& nokkel)
{
    // The comparison is exact, so "ja" in the file does not count. On the command line it does,
    // since HentKommandolinjeParameter() turns such values to upper case.
    return LesInnstilling(nokkel) == QLatin1String("JA");
}

bool neiFlagg(const QString& nokkel)
{
    // An absent setting, or any text but "NEI", leaves the flag on.
    return LesInnstilling(nokkel) != QLatin1String("NEI");
}

// An integer setting whose value when empty differs from its value when the text is not a
// whole number.
int tallMedToStandarder(const QString& nokkel, int vedTom, int vedUgyldig)
{
    const QString tekst = LesInnstilling(nokkel);
    if (tekst.isEmpty())
        return vedTom;
    bool ok = false;
    const int tall = tekst.toInt(&ok);
    return ok ? tall : vedUgyldig;
}

QChar tegnInnstilling(const QString& tekst, QChar standard)
{
    // Only the first character of a longer text counts.
    return tekst.isEmpty() ? standard : tekst.front();
}

QString lunsjknappTekst()
{
    QString tekst = LesInnstilling(QStringLiteral("LUNSJKNAPP_TEKST"));
    if (tekst.isEmpty())
        return QStringLiteral("Ut til &lunsj");
    // Brings text in capitals, as the command line delivers it, back to normal writing: "UT TIL
    // &LUNSJ" becomes "Ut til &lunsj". A text that starts with "&" or a letter outside a to z
    // keeps a small first letter.
    tekst = tekst.toLower();
    if (tekst.front() >= QLatin1Char('a') && tekst.front() <= QLatin1Char('z'))
        tekst[0] = tekst.front().toUpper();
    return tekst;
}

QString programmappe()
{
    // applicationDirPath() needs an application object. Before there is one, the /proc link gives
    // the path of the running program, and section() cuts off the file name.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

// The file a CFG= argument names: where a relative one was before the program changed folder.
QString cfgFil(const QString& argument)
{
    const QString sti = HentVerdiEtterLikhetstegn(argument);
    if (g_cfgFoerFlytting && g_cfgFoerFlytting->gitt == sti)
        return g_cfgFoerFlytting->absolutt;
    return sti;
}

void holdFastCfgFoerFlytting()
{
    const QString argument = HentKommandolinjeParameter(QStringLiteral("CFG"));
    const QString sti = HentVerdiEtterLikhetstegn(argument);
    // An absolute path means the same after the move, so there is nothing to remember.
    if (argument.isEmpty() || sti.isEmpty() || QDir::isAbsolutePath(sti))
        return;
    // The same name is resolved once only. A second call may come after the move, when the current
    // folder is the data directory and the name would point to another file.
    if (!g_cfgFoerFlytting || g_cfgFoerFlytting->gitt != sti)
        g_cfgFoerFlytting = CfgFoerFlytting{sti, QDir::current().absoluteFilePath(sti)};
}

} // namespace

QStringList HentKommandolinje()
{
    if (g_kommandolinje)
        return *g_kommandolinje;
    // The first argument is the program itself.
    if (QCoreApplication::instance())
        return QCoreApplication::arguments().mid(1);
    return {};
}

void SettKommandolinje(const QStringList& argumenter)
{
    g_kommandolinje = argumenter;
    // The remembered path belongs to the old arguments and must not answer for the new ones.
    g_cfgFoerFlytting.reset();
}

void NullstillKommandolinje()
{
    g_kommandolinje.reset();
    g_cfgFoerFlytting.reset();
}

QString HentKommandolinjeParameter(const QString& navn)
{
    const QString soekt = navn.trimmed().toUpper();
    if (soekt.isEmpty())
        return {};
    // The name must match whole: matching by the beginning only would let /TOUCHSCREEN_TASTATUR=JA
    // switch TOUCHSCREEN on too.
    for (QString argument : HentKommandolinje()) {
        // One leading sign is removed, so "/UR", "-UR" and "UR" are equal, while "--UR" keeps a
        // dash and does not match.
        if (argument.startsWith(QLatin1Char('/')) || argument.startsWith(QLatin1Char('-')))
            argument.remove(0, 1);
        const qsizetype lik = argument.indexOf(QLatin1Char('='));
        const QString argumentNavn = (lik < 0 ? argument : argument.left(lik)).trimmed().toUpper();
        if (argumentNavn != soekt)
            continue;
        // The result comes without the leading sign: "/touchscreen=ja" gives "TOUCHSCREEN=JA",
        // while "/cfg=/Data/a.ini" gives "CFG=/Data/a.ini".
        if (lik < 0 || !erStiInnstilling(soekt))
            return argument.toUpper();
        return argument.left(lik).toUpper() + argument.mid(lik);
    }
    return {};
}

QString HentVerdiEtterLikhetstegn(const QString& tekst)
{
    const qsizetype lik = tekst.indexOf(QLatin1Char('='));
    // Only the first "=" divides, so a value may contain others. Without one the whole text is
    // returned, so a bare switch has its own name as value, not "JA".
    return (lik < 0 ? tekst : tekst.mid(lik + 1)).trimmed();
}

QString Innstillingsfil()
{
    const QString cfg = HentKommandolinjeParameter(QStringLiteral("CFG"));
    if (!cfg.isEmpty())
        return cfgFil(cfg);
    // An absolute path in the program folder, so it stays the same file after the move to the data
    // directory.
    return HentProgramkatalog() + QLatin1Char('/') + InnstillingsfilNavn;
}

QString LesInnstilling(const QString& nokkel)
{
    const QString argument = HentKommandolinjeParameter(nokkel);
    // The test is on the whole argument, not on its value: "/PROSJEKT_URL=" is found, gives an
    // empty value and hides the one in the file.
    if (!argument.isEmpty())
        return HentVerdiEtterLikhetstegn(argument);
    return LesInnstillingFraFil(nokkel);
}

QString LesInnstillingFraFil(const QString& nokkel)
{
    const QString filnavn = Innstillingsfil();
    const Innstillingsbilde* bilde = innstillingsbilde(filnavn);
    if (!bilde)
        return {};
    // Set as soon as the file is found, even if the key is not in it. LastOppstartsinnstillinger()
    // uses the name in its error text.
    Konfigfil = filnavn;
    return bilde->verdier.value(nokkel.toCaseFolded());
}

QString TekstInnstillingsfilIkkeLest(const QString& filnavn, const IniFil::Lesesvar& svar)
{
    if (svar.lesing == IniFil::Lesing::ForStor)
        return QStringLiteral("Innstillingsfilen \"") + filnavn +
               QStringLiteral("\" er på %1 byte, mer enn 1 MB, og er ikke lest.").arg(svar.storrelse);
    return QStringLiteral("Klarer ikke lese innstillingsfilen \"") + filnavn + QStringLiteral("\": ") + svar.feil +
           u'.';
}

InnstillingsfilFeil HentInnstillingsfilFeil()
{
    // A settings file that does not exist is no fault here; only one that is there can have faults
    // to report.
    const Innstillingsbilde* bilde = innstillingsbilde(Innstillingsfil());
    return bilde ? bilde->feil : InnstillingsfilFeil{};
}

QString LesInnstillingMedStandard(const QString& nokkel, const QString& standard)
{
    const QString verdi = LesInnstilling(nokkel);
    // An empty value counts as absent, so a setting cannot be blanked where a default exists.
    return verdi.isEmpty() ? standard : verdi;
}

int LesInnstillingTall(const QString& nokkel, int standard)
{
    return tallMedToStandarder(nokkel, standard, standard);
}

bool SkrivInnstilling(const QString& nokkel, const QString& verdi)
{
    const QString filnavn = Innstillingsfil();
    // Read anew from disk, since g_bilde holds one section only, and saving needs the comments and
    // other sections too.
    IniFil ini(filnavn);
    // A file that is there but was not read whole must not be replaced by one holding this key only.
    IniFil::Lesesvar lest;
    if (!ini.les(&lest) && lest.lesing != IniFil::Lesing::Mangler)
        return false;
    // An argument of the same name still goes first in LesInnstilling(), so the value saved here
    // is not necessarily the one this run reads back.
    return ini.settVerdi(Seksjon, nokkel, verdi) && ini.lagre();
}

QString HentProgramkatalog()
{
    // Worked out once; a value that is already set is kept.
    if (Programkatalog.isEmpty())
        Programkatalog = utenAvsluttendeSkille(programmappe());
    return Programkatalog;
}

bool ErNettverkssti(const QString& sti)
{
    // Both "\\server\x" and "//server/x" count, but two separators alone do not.
    return sti.size() >= 3 && (sti.startsWith(QLatin1String("\\\\")) || sti.startsWith(QLatin1String("//")));
}

QString HentDatakatalog()
{
    HentProgramkatalog();
    // DATAKATALOG goes first; the directory file that FinnCfgFil() looks for is used only when the
    // setting is empty.
    const QString katalog = utenAvsluttendeSkille(LesInnstilling(QStringLiteral("DATAKATALOG")));
    if (katalog.isEmpty())
        return FinnCfgFil();
    DataPrefiks = ErNettverkssti(katalog) ? katalog + QLatin1Char('/') : QString();
    // Must come before setCurrent(), or a relative CFG= would be resolved inside the data
    // directory.
    holdFastCfgFoerFlytting();
    if (!QDir::setCurrent(katalog))
        return {};
    return katalog;
}

QString FinnCfgFil()
{
    // Cleared so that afterwards it names the directory file tried here, or nothing when none was
    // found.
    Konfigfil.clear();
    const QString cfg = HentKommandolinjeParameter(QStringLiteral("CFG"));
    // The argument decides alone: if its file gives no folder, the other two places are not tried.
    if (!cfg.isEmpty()) {
        Konfigfil = cfgFil(cfg);
        return LesDatakatalogFraCfg(Konfigfil);
    }
    if (QFileInfo(CfgFilNavn).isFile()) {
        // Made absolute now, because LesDatakatalogFraCfg() may change the current folder and the
        // bare name would then point elsewhere.
        Konfigfil = QFileInfo(CfgFilNavn).absoluteFilePath();
        return LesDatakatalogFraCfg(Konfigfil);
    }
    const QString iProgramkatalogen = HentProgramkatalog() + QLatin1Char('/') + CfgFilNavn;
    if (QFileInfo(iProgramkatalogen).isFile()) {
        Konfigfil = iProgramkatalogen;
        return LesDatakatalogFraCfg(Konfigfil);
    }
    return {};
}

QString LesDatakatalogFraCfg(const QString& filnavn)
{
    QFile fil(filnavn);
    if (!fil.open(QIODevice::ReadOnly))
        return {};
    // Only the first line is read, and never further than a folder name can reach: a file of one
    // endless line is not a directory file.
    constexpr qint64 LengsteLinje = 4096;
    QByteArray linje = fil.readLine(LengsteLinje);
    // A piece without a line end that does not reach the end of the file was cut at the limit. A
    // file of one short line with no line end passes, because atEnd() is true.
    if (!linje.endsWith('\n') && !fil.atEnd())
        return {};
    while (linje.endsWith('\n') || linje.endsWith('\r'))
        linje.chop(1);
    // decodeName() keeps to the file system's encoding, since the line is a folder name and not
    // settings text.
    const QString katalog = utenAvsluttendeSkille(QFile::decodeName(linje));
    if (ErNettverkssti(katalog)) {
        DataPrefiks = katalog + QLatin1Char('/');
        // A network path is only usable here as a mounted folder: one that is not there gives
        // the missing-directory error now rather than a failure at the first data file.
        return QFileInfo(katalog).isDir() ? katalog : QString();
    }
    // A prefix left from an earlier network folder would otherwise be put before names that are
    // opened in the current folder.
    DataPrefiks.clear();
    if (katalog.isEmpty() || !QDir::setCurrent(katalog))
        return {};
    return katalog;
}

QString HentMiljoevariabel(const QString& navn)
{
    // An unset variable and an empty one both give an empty text.
    return qEnvironmentVariable(navn.toLocal8Bit().constData());
}

QString HentMaskinnavn()
{
    return QSysInfo::machineHostName();
}

int HentWindowsVersjon()
{
    // Comes to 300, above the limits 260 and 261 used in this code, so the branches for newer
    // systems are taken.
    return 2 * 100 + 10 * 10 + 0;
}

QString HentArbeidsstasjon()
{
    // The first one with a value wins. CLIENTNAME stands before COMPUTERNAME, so a remote session
    // goes by the client's name and not the host's.
    for (const char* navn : {"NAME", "CLIENTNAME", "COMPUTERNAME"}) {
        const QString verdi = HentMiljoevariabel(QLatin1String(navn));
        if (!verdi.isEmpty())
            return verdi;
    }
    return HentMaskinnavn();
}

bool HentErFjernokt()
{
    const QString klient = HentMiljoevariabel(QStringLiteral("CLIENTNAME"));
    // "Console" is the name of a session at the machine itself, so only another, non-empty name
    // means a remote one.
    return !klient.isEmpty() && klient != QLatin1String("Console");
}

bool ErStemplingsur(const QString& arbeidsstasjon)
{
    // "UR", "ur1" and "UR12" match; "UR123" has five characters and does not.
    if (arbeidsstasjon.left(2).toUpper() == QLatin1String("UR") && arbeidsstasjon.size() < 5)
        return true;
    // The switch works only in its bare form, since "/UR=1" comes back as "UR=1".
    return HentKommandolinjeParameter(QStringLiteral("UR")) == QLatin1String("UR");
}

bool BrukStoreFonter(double punkterPrTomme)
{
    // 96 dots per inch gives false and 120 gives true; the switch forces true at any density.
    return punkterPrTomme > 119 || HentKommandolinjeParameter(QStringLiteral("BIGFONTS")) == QLatin1String("BIGFONTS");
}

StandardFontValg HentStandardFontValg()
{
    const bool nyere = HentWindowsVersjon() >= 260; // Windows 6.0 or later
    StandardFontValg valg;
    // Name and size are looked up apart, so one can be set while the other keeps its default.
    valg.navn = LesInnstillingMedStandard(QStringLiteral("StdFontName"),
                                          nyere ? QStringLiteral("Segoe UI") : QStringLiteral("Tahoma"));
    valg.storrelse = LesInnstillingTall(QStringLiteral("StdFontSize"), nyere ? 9 : 8);
    return valg;
}

QString TekstIngenDatakatalog(const QString& datakatalogInnstilling)
{
    return QStringLiteral("Finner ikke datakatalogen: \"") + datakatalogInnstilling +
           QStringLiteral("\"\n\rFilen KORVANTA.INI må inneholde linjen DATAKATALOG=\"katalognavn\" under seksjonen "
                          "[INNSTILLINGER] og \"katalognavn\" må vise til en gyldig katalog.");
}

void LastOppstartsinnstillinger(const QString& programtittel)
{
    // Noted before anything changes folder; the error text below resolves a relative settings file
    // from here.
    Startkatalog = QDir::currentPath();
    HentProgramkatalog();
    // Each start-up reads the settings file afresh, once.
    g_bilde = Innstillingsbilde{};
    Koder.VaktKode = 'V';
    Koder.UtkallingKode = 'U';
    // Values from an earlier load must not survive. FinnCfgFil(), for one, does not touch
    // DataPrefiks when it finds no file.
    Konfigfil.clear();
    Datakatalog.clear();
    DataPrefiks.clear();
    LoggKatalog.clear();
    ServertidKatalog.clear();
    Oppsett = Oppstartsinnstillinger{};

    // SETUP gets the built-in defaults and no data directory: no setting is read and the current
    // folder stays as it was.
    if (programtittel.toUpper() == QLatin1String("SETUP"))
        return;

    Oppstartsinnstillinger& o = Oppsett;
    o.TREGLINJE = jaFlagg(QStringLiteral("TREGLINJE"));
    o.AVRUNDING_AVD = LesInnstilling(QStringLiteral("AVRUNDING_AVD"));
    o.SKIFT_TILLEGG_AVD = LesInnstilling(QStringLiteral("SKIFT_TILLEGG_AVD")).toUpper();
    o.SKIFT_TILLEGG_TYPE = LesInnstilling(QStringLiteral("SKIFT_TILLEGG_TYPE")).toUpper();

    // Kept only for the error text; HentDatakatalog() looks the setting up itself.
    const QString datakatalogInnstilling = LesInnstilling(QStringLiteral("DATAKATALOG"));
    // Before the data directory is entered: a relative settings file is the user's, from here.
    const InnstillingsfilFeil filfeil = HentInnstillingsfilFeil();
    Datakatalog = HentDatakatalog();
    if (Datakatalog.isEmpty()) {
        QString tekst = TekstIngenDatakatalog(datakatalogInnstilling);
        // A settings file named on the command line that is not there is the likelier cause. The
        // loader may have changed folder since: a relative name is the user's, from where he started.
        if (!Konfigfil.isEmpty() && !QFileInfo(QDir(Startkatalog), Konfigfil).isFile())
            tekst += QStringLiteral("\n\rKlarer ikke lese innstillingsfilen \"") + Konfigfil + QStringLiteral("\".");
        // And so is a settings file that is damaged.
        for (const QString& feil : filfeil.tekster)
            tekst += QStringLiteral("\n\r") + feil;
        AlvorligFeil(tekst);
    }
    // Settings from the command line found the data; the file's other settings are lost.
    if (filfeil.ikkeLest)
        Brukergrensesnitt::aktivt().melding(filfeil.tekster.join(u'\n'));
    // Without a prefix DataFilNavn() gives bare names, which reach the data files only while the
    // data directory is the current folder.
    if (DataPrefiks.isEmpty() && !QDir::setCurrent(Datakatalog))
        AlvorligFeil(QStringLiteral("Klarer ikke finne katalogen ") + Datakatalog);

    // Both folders default to the data directory, so they can be read only after it is known.
    LoggKatalog = utenAvsluttendeSkille(LesInnstillingMedStandard(QStringLiteral("LOGG_KATALOG"), Datakatalog));
    ServertidKatalog =
        utenAvsluttendeSkille(LesInnstillingMedStandard(QStringLiteral("SERVERTID_KATALOG"), Datakatalog));

    // Only "0" turns this one off; "NEI" leaves it on, unlike the flags read through neiFlagg().
    o.LoggUtEtterFeilMelding = LesInnstilling(QStringLiteral("LoggUtEtterFeilMelding")) != QLatin1String("0");
    o.LoggUtEtterFeilMelding_Sek = LesInnstillingTall(QStringLiteral("LoggUtEtterFeilMelding_Sek"), 5);
    o.Oppstartstid_Sek = LesInnstillingTall(QStringLiteral("Oppstartstid_Sek"), 0);
    o.KortType = LesInnstillingTall(QStringLiteral("KortType"), 0);
    o.TIMELISTE_OVERSKRIFTERFARGE_IKKEREKALK =
        LesInnstillingTall(QStringLiteral("TIMELISTE_OVERSKRIFTERFARGE_IKKEREKALK"), -1);
    // An absent setting gives 1, while a text such as "abc" gives 0.
    o.Avrunding_Min = tallMedToStandarder(QStringLiteral("Avrunding_Min"), 1, 0);
    o.VIS_HVEMERHVOR_VINDU = jaFlagg(QStringLiteral("VIS_HVEMERHVOR_VINDU"));
    o.VIS_TIMELISTE_TIMETOTALER_SUMTIMER = jaFlagg(QStringLiteral("VIS_TIMELISTE_TIMETOTALER_SUMTIMER"));
    o.VIS_TIMELISTE_TIMETOTALER_INNUTSUM = jaFlagg(QStringLiteral("VIS_TIMELISTE_TIMETOTALER_INNUTSUM"));
    o.PINKODEMENY = jaFlagg(QStringLiteral("PINKODEMENY"));
    o.TOUCHSCREEN = jaFlagg(QStringLiteral("TOUCHSCREEN"));
    // Counts only together with TOUCHSCREEN. The version test is false at 300, so the setting
    // itself decides.
    o.TOUCHSCREEN_TASTATUR =
        o.TOUCHSCREEN && (jaFlagg(QStringLiteral("TOUCHSCREEN_TASTATUR")) || HentWindowsVersjon() < 261);
    o.SKJUL_KNAPPERHOVEDVINDU = jaFlagg(QStringLiteral("SKJUL_KNAPPERHOVEDVINDU"));
    o.SKRIVUTKNAPP_ER_LOGGUT = jaFlagg(QStringLiteral("SKRIVUTKNAPP_ER_LOGGUT"));
    o.AUTOSLETTMELDINGVEDINNSTEMPLING = neiFlagg(QStringLiteral("AUTOSLETTMELDINGVEDINNSTEMPLING"));
    o.LUKKMELDINGTILSENTRALBORDVISEENDRESLETT_DIALOG_SEK =
        tallMedToStandarder(QStringLiteral("LUKKMELDINGTILSENTRALBORDVISEENDRESLETT_DIALOG_SEK"), 15, 0);
    o.LUNSJKNAPP_TEKST = lunsjknappTekst();
    // The help pages are installed beside the programs.
    o.HjelpKorvantaURLBase =
        LesInnstillingMedStandard(QStringLiteral("HjelpKorvantaURLBase"),
                                  QStringLiteral("file://") + Programkatalog + QStringLiteral("/hjelp/korvanta/"));
    o.HjelpAdminURLBase =
        LesInnstillingMedStandard(QStringLiteral("HjelpAdminURLBase"),
                                  QStringLiteral("file://") + Programkatalog + QStringLiteral("/hjelp/admin/"));
    // Both spellings are accepted, and the one with a single G goes first when both are set.
    QString veksle = LesInnstilling(QStringLiteral("PROJECTPANELKEY_TOGLE"));
    if (veksle.isEmpty())
        veksle = LesInnstilling(QStringLiteral("PROJECTPANELKEY_TOGGLE"));
    o.PROJECTPANELKEY_TOGLE = tegnInnstilling(veksle, QLatin1Char('*'));
    o.PROJECTPANELKEY_ON = tegnInnstilling(LesInnstilling(QStringLiteral("PROJECTPANELKEY_ON")), QLatin1Char('/'));
    o.PROJECTPANELKEY_OFF = tegnInnstilling(LesInnstilling(QStringLiteral("PROJECTPANELKEY_OFF")), QLatin1Char('%'));
    // Three steps: PROSJEKT_URL, then PROSJEKT_HOVEDVINDU_URL, then the page in the program
    // folder.
    o.PROSJEKT_URL = LesInnstilling(QStringLiteral("PROSJEKT_URL"));
    if (o.PROSJEKT_URL.isEmpty())
        o.PROSJEKT_URL = LesInnstillingMedStandard(QStringLiteral("PROSJEKT_HOVEDVINDU_URL"),
                                                   QStringLiteral("file://") + Programkatalog +
                                                       QStringLiteral("/prosjekt_info.html"));
    // Each call below passes the field's current value as the default. Oppsett was reset above, so
    // that is still the text from the struct, and the defaults are written in one place only.
    const auto tekst = [](const char* nokkel, const QString& standard) {
        return LesInnstillingMedStandard(QLatin1String(nokkel), standard);
    };
    o.PROSJEKT_HOVEDVINDU_TEKST = tekst("PROSJEKT_HOVEDVINDU_TEKST", o.PROSJEKT_HOVEDVINDU_TEKST);
    o.PROSJEKT_HOVEDVINDU_TEKSTHJELP = tekst("PROSJEKT_HOVEDVINDU_TEKSTHJELP", o.PROSJEKT_HOVEDVINDU_TEKSTHJELP);
    o.PROSJEKT_TIMELISTE_TEKSTVIS_MENY = tekst("PROSJEKT_TIMELISTE_TEKSTVIS_MENY", o.PROSJEKT_TIMELISTE_TEKSTVIS_MENY);
    o.PROSJEKT_TIMELISTE_TEKST = tekst("PROSJEKT_TIMELISTE_TEKST", o.PROSJEKT_TIMELISTE_TEKST);
    o.PROSJEKT_VISPROSJEKTER_OVERSKRIFT1 =
        tekst("PROSJEKT_VISPROSJEKTER_OVERSKRIFT1", o.PROSJEKT_VISPROSJEKTER_OVERSKRIFT1);
    o.PROSJEKT_VISPROSJEKTER_OVERSKRIFT2 =
        tekst("PROSJEKT_VISPROSJEKTER_OVERSKRIFT2", o.PROSJEKT_VISPROSJEKTER_OVERSKRIFT2);
    o.PROSJEKT_VISPROSJEKTER_TEKST = tekst("PROSJEKT_VISPROSJEKTER_TEKST", o.PROSJEKT_VISPROSJEKTER_TEKST);
    o.PROSJEKT_GENERELL_TEKST_NR_ENTALL =
        tekst("PROSJEKT_GENERELL_TEKST_NR_ENTALL", o.PROSJEKT_GENERELL_TEKST_NR_ENTALL);
    o.PROSJEKT_GENERELL_TEKST_NR_ENTALL_BESTEMTFORM =
        tekst("PROSJEKT_GENERELL_TEKST_NR_ENTALL_BESTEMTFORM", o.PROSJEKT_GENERELL_TEKST_NR_ENTALL_BESTEMTFORM);
    o.PROSJEKT_SORTER_ETTER_NAVN = jaFlagg(QStringLiteral("PROSJEKT_SORTER_ETTER_NAVN"));
    o.Reisetid_Til_Avspasering = jaFlagg(QStringLiteral("Reisetid_Til_Avspasering"));
    o.AUTOREKALK_VED_TIMELISTEENDRING = neiFlagg(QStringLiteral("AUTOREKALK_VED_TIMELISTEENDRING"));

    ErFjernokt = HentErFjernokt();
    // The name must be known before ErStemplingsur() can judge it, and the settings below depend
    // on that answer.
    Arbeidsstasjon = HentArbeidsstasjon();
    ErStemplingsurFlagg = ErStemplingsur(Arbeidsstasjon);
    // Overrides the value read above, so it has to come after that read.
    if (ErStemplingsurFlagg)
        o.Oppstartstid_Sek = 0;

    // The default is 2 on a stamping clock and 0 elsewhere; a whole number in the settings
    // replaces either.
    o.STEMPLINGSUR_I_FORGRUNNEN =
        LesInnstillingTall(QStringLiteral("STEMPLINGSUR_I_FORGRUNNEN"), ErStemplingsurFlagg ? 2 : 0);
    o.AUTOSYNK_HVEMERHVOR_COMPUTERNAME = LesInnstilling(QStringLiteral("AUTOSYNK_HVEMERHVOR_COMPUTERNAME"));
    // A stamping clock needs an explicit "JA"; any other workstation has it on unless the setting
    // is "NEI".
    o.TILLATT_ENTER_HOVEDVINDU = ErStemplingsurFlagg ? jaFlagg(QStringLiteral("TILLATT_ENTER_HOVEDVINDU"))
                                                     : neiFlagg(QStringLiteral("TILLATT_ENTER_HOVEDVINDU"));

    // Share modes and lock files protect nothing on a mount that keeps its locks on this machine.
    const QString montering = Monteringssjekk::laaserHoldesLokalt(Datakatalog);
    // An empty text means there is nothing to report. The entry comes last because it carries the
    // workstation name and the log folder is set above.
    if (!montering.isEmpty())
        SkrivLogg(TekstTilLagret(Arbeidsstasjon), TekstTilLagret(montering));
}
