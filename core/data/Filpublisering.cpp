#include "core/data/Filpublisering.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

#include "core/data/Filtilgang.h"
#include "platform/DelingsFil.h"

namespace {

// Byte offset of the append lock: far beyond the largest data file and well below the ranges
// that open handles mark for their share modes.
constexpr qint64 TilleggsLaasPosisjon = qint64(1) << 40;
// A temporary file nobody holds open and untouched this long belongs to nobody, wherever it was made.
constexpr qint64 TempfilAlderSek = 60;

std::atomic<int> g_tempTeller{0};

// A temporary name says which workstation and process made it, so the next creator can tell one
// left by a program that has died from one a running program is still writing.
QString vertsnavn()
{
    static const QString navn = [] {
        QString n = QSysInfo::machineHostName();
        for (QChar& c : n)
            if (!(c.isLetterOrNumber() && c.unicode() < 128))
                c = u'_';
        return n.isEmpty() ? QStringLiteral("_") : n;
    }();
    return navn;
}

QString tempNavn(const QString& filnavn)
{
    return filnavn + QLatin1Char('.') + vertsnavn() + QLatin1Char('-') + QString::number(::getpid()) +
           QLatin1Char('-') + QString::number(++g_tempTeller) + QStringLiteral(".TMP");
}

// Name, then workstation (missing in names made before it was added), process and counter.
const QRegularExpression& tempMoenster()
{
    static const QRegularExpression m(QStringLiteral("^.+\\.(?:([A-Za-z0-9_]+)-)?(\\d+)-(\\d+)\\.TMP$"));
    return m;
}

bool prosessenFinnesIkke(const QString& vert, qint64 pid)
{
    if (vert != vertsnavn() || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// True when no handle holds the file open: an open that denies everybody else passes the share
// check only then.
bool ingenHolderDen(const QString& sti)
{
    const DelingsFil::Resultat r = DelingsFil::aapne(sti, DelingsFil::SkrivEksklusiv, false);
    if (!r.ok())
        return false;
    ::close(r.fd);
    return true;
}

bool skrivAlt(int fd, const QByteArray& bytes, qint64 posisjon)
{
    return SkrivAlt(fd, bytes.constData(), bytes.size(), posisjon);
}

bool ustottet(int feil)
{
    return feil == EINVAL || feil == ENOSYS || feil == EOPNOTSUPP || feil == ENOTSUP || feil == EPERM || feil == EXDEV;
}

enum class Publisert { Ja, FantesAllerede, Ustottet, Feil };

Publisert publiser(const QByteArray& fra, const QByteArray& til)
{
    // Rename without replacing where the file system offers it; a hard link is just as atomic and
    // works on network mounts that lack the rename flag.
    if (::renameat2(AT_FDCWD, fra.constData(), AT_FDCWD, til.constData(), RENAME_NOREPLACE) == 0)
        return Publisert::Ja;
    if (errno == EEXIST)
        return Publisert::FantesAllerede;
    if (!ustottet(errno))
        return Publisert::Feil;
    if (::link(fra.constData(), til.constData()) == 0)
        return Publisert::Ja;
    if (errno == EEXIST)
        return Publisert::FantesAllerede;
    return ustottet(errno) ? Publisert::Ustottet : Publisert::Feil;
}

} // namespace

void IOFeil()
{
    AlvorligFeil(QStringLiteral("Ukjent I/O feil : ") + QString::number(errno));
}

void RyddForlatteTempfiler(const QString& katalog)
{
    const QDir mappe(katalog);
    const QDateTime naa = QDateTime::currentDateTimeUtc();
    for (const QFileInfo& info : mappe.entryInfoList({QStringLiteral("*.TMP")}, QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch treff = tempMoenster().match(info.fileName());
        if (!treff.hasMatch())
            continue;
        const bool gammel = info.lastModified().toUTC().secsTo(naa) > TempfilAlderSek;
        if (!gammel && !prosessenFinnesIkke(treff.captured(1), treff.captured(2).toLongLong()))
            continue;
        if (ingenHolderDen(info.filePath()))
            QFile::remove(info.filePath());
    }
}

namespace {

// Publishes the content under the name without replacing anything. Where proevBare is set every
// failure is returned with its error number as the messages show it; otherwise it ends the program.
Opprettelse opprettEksklusivt(const QString& filnavn, const QByteArray& innhold, bool proevBare, int& feilkode)
{
    const auto feilet = [&](int feil) {
        if (!proevBare) {
            errno = feil;
            IOFeil();
        }
        feilkode = DelingsFil::fraErrno(feil, filnavn).kode;
        return Opprettelse::Feilet;
    };
    RyddForlatteTempfiler(QFileInfo(filnavn).absolutePath());
    const QString temp = tempNavn(filnavn);
    const QByteArray tempSti = QFile::encodeName(temp);
    const QByteArray sti = QFile::encodeName(filnavn);
    {
        TypetFil fil;
        if (proevBare) {
            const DelingsFil::Resultat r = DelingsFil::aapne(temp, DelingsFil::LesSkrivNektSkriv, true);
            if (!r.ok()) {
                feilkode = r.kode;
                return Opprettelse::Feilet;
            }
            fil.bind(r.fd, 1, temp);
        } else {
            // A refused create is reported under the file's own name: the temporary one means nothing
            // to the user.
            AapneTypetFilSom(fil, 1, temp, filnavn, true, LesSkrivNektSkriv);
        }
        if (!skrivAlt(fil.fd(), innhold, 0)) {
            const int feil = errno;
            fil.lukk();
            ::unlink(tempSti.constData());
            return feilet(feil);
        }
    }
    const Publisert resultat = publiser(tempSti, sti);
    const int feil = errno;
    ::unlink(tempSti.constData()); // gone already after a rename; the name is ours alone
    if (resultat == Publisert::Feil)
        return feilet(feil);
    if (resultat != Publisert::Ustottet)
        return resultat == Publisert::Ja ? Opprettelse::Opprettet : Opprettelse::FantesAllerede;

    // Last resort on a file system with neither: claim the name exclusively and fill it. A reader
    // may then see the file before it is whole, but nobody can empty it.
    const int fd = ::open(sti.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno == EEXIST ? Opprettelse::FantesAllerede : feilet(errno);
    const bool ok = skrivAlt(fd, innhold, 0);
    const int skrivefeil = errno;
    ::close(fd);
    if (!ok)
        return feilet(skrivefeil);
    return Opprettelse::Opprettet;
}

} // namespace

bool OpprettFilEksklusivt(const QString& filnavn, const QByteArray& innhold)
{
    int feil = 0;
    return opprettEksklusivt(filnavn, innhold, false, feil) == Opprettelse::Opprettet;
}

Opprettelse ProevOpprettFilEksklusivt(const QString& filnavn, const QByteArray& innhold, QString& grunn)
{
    int feil = 0;
    const Opprettelse svar = opprettEksklusivt(filnavn, innhold, true, feil);
    if (svar == Opprettelse::Feilet)
        grunn = QStringLiteral("I/O : ") + QString::number(feil);
    return svar;
}

TilleggsLaas::TilleggsLaas(TypetFil& fil)
    : m_laas(fil, TilleggsLaasPosisjon / (fil.postStorrelse() > 0 ? fil.postStorrelse() : 1), 1)
{}

bool SkrivSamlet(TypetFil& fil, qint64 posisjon, const QByteArray& bytes)
{
    return fil.erAapen() && skrivAlt(fil.fd(), bytes, posisjon);
}
