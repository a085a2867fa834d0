#include "core/data/Filtilgang.h"

#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/Prosessavslutning.h"
#include "core/data/Venting.h"

bool ProgramAvsluttes = false;

namespace {

int tilgangsflagg(int modus)
{
    switch (modus & 0x0f) {
    case 0:
        return O_RDONLY;
    case 1:
        return O_WRONLY;
    default:
        return O_RDWR;
    }
}

} // namespace

bool AapneTypetFil(TypetFil& fil, int postStorrelse, const QString& filnavn, bool opprett, int modus)
{
    // Plain open until the share-mode layer takes over; the interface is the one callers keep.
    const QByteArray sti = QFile::encodeName(filnavn);
    int flagg = tilgangsflagg(modus) | O_CLOEXEC;
    if (opprett)
        flagg = (flagg & ~O_ACCMODE) | O_RDWR | O_CREAT | O_TRUNC;
    const int fd = ::open(sti.constData(), flagg, 0666);
    if (fd < 0) {
        if (errno == ENOENT && !opprett)
            return false;
        AlvorligFeil(QStringLiteral("Ukjent I/O feil : ") + QString::number(errno));
    }
    fil.bind(fd, postStorrelse, filnavn);
    return true;
}

bool AapneFil(TypetFil& fil, int postStorrelse, const QString& filnavn, int modus)
{
    return AapneTypetFil(fil, postStorrelse, filnavn, false, modus);
}

void OpprettFil(TypetFil& fil, int postStorrelse, const QString& filnavn, int modus)
{
    AapneTypetFil(fil, postStorrelse, filnavn, true, modus);
}

int TestFilTilgang(const QString& filnavn)
{
    const int fd = ::open(QFile::encodeName(filnavn).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? 2 : 5;
    ::close(fd);
    return 0;
}

bool FilFinnes(const QString& filnavn)
{
    return QFileInfo::exists(filnavn);
}

QString HentIOFeilTekst(int kode)
{
    return QString::number(kode);
}

void AlvorligFeil(const QString& tekst)
{
    Brukergrensesnitt::aktivt().alvorligFeil(tekst);
    ProgramAvsluttes = true;
    Prosessavslutning::avslutt(1);
}

void AvsluttProgram(int kode)
{
    ProgramAvsluttes = true;
    Prosessavslutning::avslutt(kode);
}

void Vent(double dager)
{
    Venting::vent(static_cast<int>(dager * 24.0 * 3600.0 * 1000.0 + 0.5));
}
