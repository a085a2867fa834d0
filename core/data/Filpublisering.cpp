#include "core/data/Filpublisering.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "core/data/Filtilgang.h"

namespace {

// Byte offset of the append lock: far beyond the largest data file and well below the ranges
// that open handles mark for their share modes.
constexpr qint64 TilleggsLaasPosisjon = qint64(1) << 40;

std::atomic<int> g_tempTeller{0};

QString tempNavn(const QString& filnavn)
{
    return filnavn + QLatin1Char('.') + QString::number(::getpid()) + QLatin1Char('-') +
           QString::number(++g_tempTeller) + QStringLiteral(".TMP");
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

bool OpprettFilEksklusivt(const QString& filnavn, const QByteArray& innhold)
{
    const QString temp = tempNavn(filnavn);
    const QByteArray tempSti = QFile::encodeName(temp);
    const QByteArray sti = QFile::encodeName(filnavn);
    {
        TypetFil fil;
        // A refused create is reported under the file's own name: the temporary one means nothing
        // to the user.
        AapneTypetFilSom(fil, 1, temp, filnavn, true, LesSkrivNektSkriv);
        if (!skrivAlt(fil.fd(), innhold, 0)) {
            const int feil = errno;
            fil.lukk();
            ::unlink(tempSti.constData());
            errno = feil;
            IOFeil();
        }
    }
    const Publisert resultat = publiser(tempSti, sti);
    const int feil = errno;
    ::unlink(tempSti.constData()); // gone already after a rename; the name is ours alone
    if (resultat == Publisert::Feil) {
        errno = feil;
        IOFeil();
    }
    if (resultat != Publisert::Ustottet)
        return resultat == Publisert::Ja;

    // Last resort on a file system with neither: claim the name exclusively and fill it. A reader
    // may then see the file before it is whole, but nobody can empty it.
    const int fd = ::open(sti.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST)
            return false;
        IOFeil();
    }
    const bool ok = skrivAlt(fd, innhold, 0);
    const int skrivefeil = errno;
    ::close(fd);
    if (!ok) {
        errno = skrivefeil;
        IOFeil();
    }
    return true;
}

TilleggsLaas::TilleggsLaas(TypetFil& fil)
    : m_laas(fil, TilleggsLaasPosisjon / (fil.postStorrelse() > 0 ? fil.postStorrelse() : 1), 1)
{}

bool SkrivSamlet(TypetFil& fil, qint64 posisjon, const QByteArray& bytes)
{
    return fil.erAapen() && skrivAlt(fil.fd(), bytes, posisjon);
}
