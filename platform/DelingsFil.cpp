#include "platform/DelingsFil.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

DelingsFil::Feilinnsproyting g_innsproyting;
bool g_bareLesing = false;

// Marker bytes after the gate byte at Markoerstart.
enum Markoer : off_t { Port = 0, HarLes = 1, HarSkriv = 2, NekterLes = 3, NekterSkriv = 4 };

struct Krav {
    bool les = false;
    bool skriv = false;
    bool nektLes = false;
    bool nektSkriv = false;
};

Krav tolk(int modus)
{
    Krav k;
    switch (modus & 0x0f) {
    case 0:
        k.les = true;
        break;
    case 1:
        k.skriv = true;
        break;
    default:
        k.les = k.skriv = true;
        break;
    }
    switch (modus & 0x70) {
    case 0x20:
        k.nektSkriv = true;
        break;
    case 0x30:
        k.nektLes = true;
        break;
    case 0x40:
        break;
    default:
        k.nektLes = k.nektSkriv = true;
        break;
    }
    return k;
}

int ofd(int fd, int kommando, short type, off_t byte)
{
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = DelingsFil::Markoerstart + byte;
    fl.l_len = 1;
    fl.l_pid = 0;
    int r;
    do {
        r = ::fcntl(fd, kommando, &fl);
    } while (r != 0 && errno == EINTR);
    if (r != 0)
        return -1;
    if (kommando == F_OFD_GETLK)
        return fl.l_type == F_UNLCK ? 0 : 1;
    return 0;
}

// 1 when another open file description holds a marker on the byte, 0 when none, -1 on error.
// Own markers never count: locks of one description do not conflict with each other.
int andreHar(int fd, off_t byte)
{
    return ofd(fd, F_OFD_GETLK, F_WRLCK, byte);
}

bool settMarkoer(int fd, off_t byte)
{
    return ofd(fd, F_OFD_SETLK, F_RDLCK, byte) == 0;
}

bool erNettverksfeil(int feil)
{
    switch (feil) {
    case ENETDOWN:
    case ENETUNREACH:
    case ENETRESET:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ECONNABORTED:
    case ECONNRESET:
    case ENOTCONN:
    case ETIMEDOUT:
    case ESTALE:
    case EREMOTEIO:
    case ENOLINK:
        return true;
    default:
        return false;
    }
}

// Places this handle's markers, then looks for other handles' markers that collide with it.
// Placing before looking means that of two openers racing each other at least one sees the
// other, also when one of them could not take the gate (a file it may only read). The gate keeps
// two openers that both take it from refusing each other. On a refusal the caller closes the
// descriptor, which takes the markers away again.
DelingsFil::Resultat kravDeling(int fd, const Krav& k)
{
    const struct {
        bool mitt;
        off_t byte;
    } markoerer[] = {{k.les, HarLes}, {k.skriv, HarSkriv}, {k.nektLes, NekterLes}, {k.nektSkriv, NekterSkriv}};
    for (const auto& m : markoerer)
        if (m.mitt && !settMarkoer(fd, m.byte))
            return DelingsFil::fraErrno(errno, {});
    const struct {
        bool mitt;
        off_t motsatt;
    } sjekker[] = {{k.les, NekterLes}, {k.skriv, NekterSkriv}, {k.nektLes, HarLes}, {k.nektSkriv, HarSkriv}};
    for (const auto& s : sjekker) {
        if (!s.mitt)
            continue;
        const int r = andreHar(fd, s.motsatt);
        if (r < 0)
            return DelingsFil::fraErrno(errno, {});
        if (r > 0)
            return {-1, DelingsFil::Utfall::Delingsbrudd, 32};
    }
    return {fd, DelingsFil::Utfall::Ok, 0};
}

} // namespace

DelingsFil::Resultat DelingsFil::fraErrno(int feil, const QString& sti)
{
    switch (feil) {
    case ENOENT:
        if (!sti.isEmpty() && !QFileInfo(QFileInfo(sti).absolutePath()).isDir())
            return {-1, Utfall::UgyldigSti, 3};
        return {-1, Utfall::IkkeFunnet, 2};
    case ENOTDIR:
    case ENAMETOOLONG:
        return {-1, Utfall::UgyldigSti, 3};
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return {-1, Utfall::IngenTilgang, 5};
    default:
        break;
    }
    if (erNettverksfeil(feil))
        return {-1, Utfall::IngenTilgang, 53};
    return {-1, Utfall::Annen, feil};
}

DelingsFil::Resultat DelingsFil::aapne(const QString& sti, int modus, bool opprett)
{
    if (g_innsproyting) {
        if (const int feil = g_innsproyting(sti, modus))
            return fraErrno(feil, sti);
    }
    Krav k = tolk(modus);
    // A created file is written at once: it is opened for reading and writing whatever the mode
    // names, so that others see it in use for writing.
    if (opprett)
        k.les = k.skriv = true;
    const QByteArray navn = QFile::encodeName(sti);
    const int ekstra = O_CLOEXEC | (opprett ? O_CREAT : 0);

    // Markers are read locks, which need a readable descriptor, and the gate is a write lock,
    // which needs a writable one: open for both where the file allows it, unless the program only
    // reads.
    const bool bareLese = g_bareLesing && !k.skriv;
    int fd = -1;
    if (!bareLese) {
        do {
            fd = ::open(navn.constData(), O_RDWR | ekstra, 0666);
        } while (fd < 0 && errno == EINTR);
    }
    const bool medPort = fd >= 0;
    if (fd < 0 && !k.skriv && (bareLese || errno == EACCES || errno == EROFS || errno == EPERM)) {
        do {
            fd = ::open(navn.constData(), O_RDONLY | ekstra, 0666);
        } while (fd < 0 && errno == EINTR);
    }
    if (fd < 0)
        return fraErrno(errno, sti);

    Resultat r;
    if (medPort) {
        if (ofd(fd, F_OFD_SETLKW, F_WRLCK, Port) != 0) {
            r = fraErrno(errno, sti);
        } else {
            r = kravDeling(fd, k);
            ofd(fd, F_OFD_SETLK, F_UNLCK, Port);
        }
    } else {
        r = kravDeling(fd, k);
    }
    if (r.ok() && opprett && ::ftruncate(fd, 0) != 0)
        r = fraErrno(errno, sti);
    if (!r.ok()) {
        ::close(fd);
        r.fd = -1;
        return r;
    }
    r.fd = fd;
    return r;
}

void DelingsFil::settBareLesing(bool paa)
{
    g_bareLesing = paa;
}

bool DelingsFil::bareLesing()
{
    return g_bareLesing;
}

void DelingsFil::settFeilinnsproyting(Feilinnsproyting f)
{
    g_innsproyting = std::move(f);
}
