#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// The open modes of the record files: access in the low bits, what others may do in the high bits.
enum Filmodus : int {
    LesDelAlle = 64,        // read; others may read and write
    LesSkrivDelAlle = 66,   // read and write; others may read and write
    LesNektSkriv = 32,      // read; others may only read
    LesSkrivNektSkriv = 34, // read and write; others may only read
    SkrivNektSkriv = 33,    // write; others may only read
    SkrivEksklusiv = 17,    // write; others may do nothing
};

// Reads or writes n bytes at a byte position, going on after a short transfer or an interrupted
// call. False when the file ends first or the system reports an error.
bool LesAlt(int fd, void* data, qint64 antall, qint64 posisjon);
bool SkrivAlt(int fd, const void* data, qint64 antall, qint64 posisjon);

// Test seam of the writer: a write is cut where delTil says (a byte count; 0 or the whole count
// leaves it whole) and mellom runs between its two parts. That is how a program killed, or held
// up, between the pages of one write leaves the file: the first part new, the rest as it was.
struct Skriveinngrep {
    std::function<qint64(int fd, qint64 posisjon, qint64 antall)> delTil;
    std::function<void()> mellom;
};
// An empty seam removes it.
void SettSkriveinngrep(Skriveinngrep inngrep);

// A file of fixed-size records (a "file variable"). Record numbers count from 0; every record is
// read and written with one positioned call of the whole record, so no reader sees half a record.
class TypetFil {
public:
    TypetFil() = default;
    ~TypetFil();
    TypetFil(const TypetFil&) = delete;
    TypetFil& operator=(const TypetFil&) = delete;
    TypetFil(TypetFil&& annen) noexcept;
    TypetFil& operator=(TypetFil&& annen) noexcept;

    bool erAapen() const { return m_fd >= 0; }
    int postStorrelse() const { return m_postStorrelse; }
    const QString& navn() const { return m_navn; }
    int fd() const { return m_fd; }

    // Number of whole records in the file.
    qint64 antallPoster() const;
    qint64 storrelseIBytes() const;
    // Reads record nr into buffer (postStorrelse bytes). False when the record is not whole in the file.
    bool lesPost(qint64 nr, void* buffer) const;
    // Writes record nr from buffer in one positioned write. False on a write error.
    bool skrivPost(qint64 nr, const void* buffer);
    // Cuts the file to n records.
    bool kutt(qint64 antall);
    void lukk();

    // A short exclusive lock on the bytes of records fra..fra+antall-1 (antall 0: to the end of the
    // file), for a read-modify-write of a shared record. Blocks until it is granted; released by
    // laasOpp or when the file is closed. Open-file-description locks: never tied to the process.
    bool laas(qint64 fra, qint64 antall = 1);
    void laasOpp(qint64 fra, qint64 antall = 1);

    // Used by the opening routines; adopts an open descriptor.
    void bind(int fd, int postStorrelse, const QString& navn);

private:
    int m_fd = -1;
    int m_postStorrelse = 1;
    QString m_navn;
};

// Holds TypetFil::laas for a scope.
class PostLaas {
public:
    PostLaas(TypetFil& fil, qint64 fra, qint64 antall = 1) : m_fil(fil), m_fra(fra), m_antall(antall)
    {
        m_holdt = m_fil.laas(m_fra, m_antall);
    }
    ~PostLaas()
    {
        if (m_holdt)
            m_fil.laasOpp(m_fra, m_antall);
    }
    PostLaas(const PostLaas&) = delete;
    PostLaas& operator=(const PostLaas&) = delete;
    bool holdt() const { return m_holdt; }

private:
    TypetFil& m_fil;
    qint64 m_fra;
    qint64 m_antall;
    bool m_holdt = false;
};
