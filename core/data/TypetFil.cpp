/*
 * Reads, writes, cuts and locks a file of equal-sized records through one owned descriptor,
 * finding a record by multiplying its number with the record size. bind hands over the descriptor
 * and must come before record access, which fails while none is held. Transfers carry their own
 * offset, so the descriptor's file position is neither used nor moved. Reads also consult the
 * write journal, and writes pass a process-wide hook that can split them in two.
 */
#include "core/data/TypetFil.h"

#include "core/data/Skrivejournal.h"

#include "platform/DelingsFil.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// pread may deliver less than asked, so the loop continues after what arrived. End of file before
// the full count gives false with the buffer perhaps partly filled; a count of 0 succeeds.
bool LesAlt(int fd, void* data, qint64 antall, qint64 posisjon)
{
    auto* p = static_cast<char*>(data);
    auto pos = static_cast<off_t>(posisjon);
    while (antall > 0) {
        const ssize_t n = ::pread(fd, p, static_cast<size_t>(antall), pos);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        pos += n;
        antall -= n;
    }
    return true;
}

namespace {

Skriveinngrep& skriveinngrep()
{
    static Skriveinngrep inngrep;
    return inngrep;
}

bool skrivHelt(int fd, const void* data, qint64 antall, qint64 posisjon);

} // namespace

void SettSkriveinngrep(Skriveinngrep inngrep)
{
    skriveinngrep() = std::move(inngrep);
}

bool SkrivAlt(int fd, const void* data, qint64 antall, qint64 posisjon)
{
    const Skriveinngrep& inngrep = skriveinngrep();
    if (inngrep.delTil) {
        const qint64 del = inngrep.delTil(fd, posisjon, antall);
        // Only a split strictly inside the data counts: 100 bytes with del 40 write bytes 0 to 39,
        // run mellom, then write 40 to 99.
        if (del > 0 && del < antall) {
            if (!skrivHelt(fd, data, del, posisjon))
                return false;
            if (inngrep.mellom)
                inngrep.mellom();
            return skrivHelt(fd, static_cast<const char*>(data) + del, antall - del, posisjon + del);
        }
    }
    return skrivHelt(fd, data, antall, posisjon);
}

namespace {

bool skrivHelt(int fd, const void* data, qint64 antall, qint64 posisjon)
{
    const auto* p = static_cast<const char*>(data);
    auto pos = static_cast<off_t>(posisjon);
    while (antall > 0) {
        const ssize_t n = ::pwrite(fd, p, static_cast<size_t>(antall), pos);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        pos += n;
        antall -= n;
    }
    return true;
}

} // namespace

TypetFil::~TypetFil()
{
    lukk();
}

TypetFil::TypetFil(TypetFil&& annen) noexcept
    : m_fd(annen.m_fd), m_postStorrelse(annen.m_postStorrelse), m_navn(std::move(annen.m_navn))
{
    // Otherwise the moved-from object's destructor would close the descriptor now held here.
    annen.m_fd = -1;
}

TypetFil& TypetFil::operator=(TypetFil&& annen) noexcept
{
    if (this != &annen) {
        lukk();
        m_fd = annen.m_fd;
        m_postStorrelse = annen.m_postStorrelse;
        m_navn = std::move(annen.m_navn);
        annen.m_fd = -1;
    }
    return *this;
}

void TypetFil::bind(int fd, int postStorrelse, const QString& navn)
{
    lukk();
    m_fd = fd;
    // antallPoster divides by the size, so it is kept at 1 or more.
    m_postStorrelse = postStorrelse > 0 ? postStorrelse : 1;
    m_navn = navn;
}

qint64 TypetFil::storrelseIBytes() const
{
    struct stat st {};
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0)
        return 0;
    return st.st_size;
}

qint64 TypetFil::antallPoster() const
{
    // A partial record at the end is not counted: 7000 bytes of 3121-byte records give 2.
    return storrelseIBytes() / m_postStorrelse;
}

bool TypetFil::lesPost(qint64 nr, void* buffer) const
{
    if (m_fd < 0 || nr < 0)
        return false;
    // A record this program has written inside an operation that is not yet finished is read as
    // written.
    if (Skrivejournal::lesInnsamlet(m_navn, nr * m_postStorrelse, m_postStorrelse, buffer))
        return true;
    if (!LesAlt(m_fd, buffer, m_postStorrelse, nr * m_postStorrelse))
        return false;
    // The merge must follow the disk read, which fills the whole buffer and would overwrite
    // anything merged earlier.
    Skrivejournal::flettInnsamlet(m_navn, nr * m_postStorrelse, m_postStorrelse, buffer);
    return true;
}

bool TypetFil::skrivPost(qint64 nr, const void* buffer)
{
    return m_fd >= 0 && nr >= 0 && SkrivAlt(m_fd, buffer, m_postStorrelse, nr * m_postStorrelse);
}

bool TypetFil::kutt(qint64 antall)
{
    return m_fd >= 0 && ::ftruncate(m_fd, static_cast<off_t>(antall) * m_postStorrelse) == 0;
}

void TypetFil::lukk()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

namespace {
// These locks belong to the open file description, not the process, so two separate opens conflict
// even within one program.
bool ofdLaas(int fd, short type, off_t start, off_t len, bool vent)
{
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = len;
    fl.l_pid = 0;
    int r;
    do {
        r = ::fcntl(fd, vent ? F_OFD_SETLKW : F_OFD_SETLK, &fl);
    } while (r != 0 && errno == EINTR);
    return r == 0;
}
} // namespace

namespace {
// "To the end of the file" stops short of the share-mode markers: a lock reaching them would wait
// for every other handle of the file to close.
off_t lengde(qint64 fra, qint64 antall, int postStorrelse)
{
    if (antall > 0)
        return static_cast<off_t>(antall) * postStorrelse;
    // A length of 0 would make fcntl lock without end, so the distance is computed: from record 2
    // of 100 bytes it is Markoerstart - 200.
    return DelingsFil::Markoerstart - static_cast<off_t>(fra) * postStorrelse;
}
} // namespace

bool TypetFil::laas(qint64 fra, qint64 antall)
{
    if (m_fd < 0)
        return false;
    return ofdLaas(m_fd, F_WRLCK, static_cast<off_t>(fra) * m_postStorrelse, lengde(fra, antall, m_postStorrelse),
                   true);
}

// Repeating the fra and antall given to laas yields the same byte range and releases all of it.
void TypetFil::laasOpp(qint64 fra, qint64 antall)
{
    if (m_fd >= 0)
        ofdLaas(m_fd, F_UNLCK, static_cast<off_t>(fra) * m_postStorrelse, lengde(fra, antall, m_postStorrelse), false);
}
