#include "core/data/Skrivejournal.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <unistd.h>

#include "core/data/AarsTotal.h"
#include "core/data/AnsattStatus.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/data/Filpublisering.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Korreksjon.h"
#include "core/data/LaasFil.h"
#include "core/data/Logg.h"
#include "core/data/Motortjenester.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/data/TypetFil.h"

namespace {

constexpr char Merke[4] = {'K', 'V', 'J', '1'};
constexpr quint8 TypeHel = 0;
constexpr quint8 TypeFlett = 1;
constexpr quint8 TypeTillegg = 2;
// Far more than any operation writes; a length beyond it can only be damage.
constexpr qint64 StorsteJournal = 1 << 22;

bool g_brukt = true;
Skrivejournal* g_aktiv = nullptr;

const std::array<quint32, 256>& crcTabell()
{
    static const std::array<quint32, 256> tabell = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return tabell;
}

quint32 crc32(const char* data, qsizetype lengde)
{
    const auto& t = crcTabell();
    quint32 c = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < lengde; ++i)
        c = t[(c ^ static_cast<quint8>(data[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

template <typename T> void skrivTall(QByteArray& ut, T verdi)
{
    char b[sizeof(T)];
    qToLittleEndian(verdi, b);
    ut.append(b, sizeof(T));
}

// Reads the journal's fields with every length checked against what is left.
class Leser {
public:
    Leser(const QByteArray& data) : m_data(data) {}
    template <typename T> bool tall(T& verdi)
    {
        if (m_pos + qsizetype(sizeof(T)) > m_data.size())
            return false;
        verdi = qFromLittleEndian<T>(m_data.constData() + m_pos);
        m_pos += sizeof(T);
        return true;
    }
    bool bytes(qsizetype lengde, QByteArray& ut)
    {
        if (lengde < 0 || m_pos + lengde > m_data.size())
            return false;
        ut = m_data.mid(m_pos, lengde);
        m_pos += lengde;
        return true;
    }
    qsizetype posisjon() const { return m_pos; }

private:
    const QByteArray& m_data;
    qsizetype m_pos = 0;
};

struct LestPost {
    quint8 type = TypeHel;
    QString navn;
    qint64 posisjon = 0;
    QByteArray bilde;
    QList<Feltomraade> felter;
    quint32 postStorrelse = 0; // appends only
};

// The journal: the mark, its whole length, the number of entries, the entries (each with its own
// checksum), then the length again and a checksum of everything before it. An emptied journal has
// its mark overwritten; whatever stands after its length is left from an earlier one.
constexpr qsizetype Hode = 12;
constexpr qsizetype Hale = 8;

// The entries of a whole journal; false when it is incomplete or damaged in any way.
bool lesJournal(const QByteArray& data, std::vector<LestPost>& poster)
{
    if (data.size() < Hode + Hale || !data.startsWith(QByteArray(Merke, 4)))
        return false;
    const qint64 lengde = qFromLittleEndian<quint32>(data.constData() + 4);
    if (lengde < Hode + Hale || lengde > data.size())
        return false;
    const qsizetype innhold = qsizetype(lengde) - Hale;
    if (qFromLittleEndian<quint32>(data.constData() + innhold) != quint32(lengde) ||
        qFromLittleEndian<quint32>(data.constData() + lengde - 4) != crc32(data.constData(), lengde - 4))
        return false;
    const QByteArray kropp = data.left(innhold);
    Leser l(kropp);
    QByteArray hode;
    quint32 antall = 0;
    if (!l.bytes(8, hode) || !l.tall(antall))
        return false;
    for (quint32 i = 0; i < antall; ++i) {
        const qsizetype start = l.posisjon();
        LestPost p;
        quint16 navnLengde = 0;
        QByteArray navn;
        quint32 lengde = 0;
        quint16 antallFelter = 0;
        if (!l.tall(p.type) || !l.tall(navnLengde) || !l.bytes(navnLengde, navn) || !l.tall(p.posisjon) ||
            !l.tall(lengde) || !l.tall(antallFelter))
            return false;
        if (p.type > TypeTillegg || p.posisjon < 0)
            return false;
        for (quint16 f = 0; f < antallFelter; ++f) {
            quint16 fra = 0;
            quint16 flengde = 0;
            if (!l.tall(fra) || !l.tall(flengde) || quint32(fra) + flengde > lengde)
                return false;
            p.felter.append({fra, flengde});
        }
        if (p.type == TypeTillegg &&
            (!l.tall(p.postStorrelse) || p.postStorrelse == 0 || lengde % p.postStorrelse != 0))
            return false;
        if (!l.bytes(lengde, p.bilde))
            return false;
        const qsizetype slutt = l.posisjon();
        quint32 sjekk = 0;
        if (!l.tall(sjekk) || sjekk != crc32(kropp.constData() + start, slutt - start))
            return false;
        p.navn = QFile::decodeName(navn);
        poster.push_back(std::move(p));
    }
    return l.posisjon() == kropp.size();
}

QByteArray lagJournal(const std::vector<LestPost>& poster)
{
    QByteArray ut(Merke, 4);
    skrivTall<quint32>(ut, 0); // the length, filled in below
    skrivTall<quint32>(ut, quint32(poster.size()));
    for (const LestPost& p : poster) {
        const qsizetype start = ut.size();
        const QByteArray navn = QFile::encodeName(p.navn);
        skrivTall<quint8>(ut, p.type);
        skrivTall<quint16>(ut, quint16(navn.size()));
        ut.append(navn);
        skrivTall<qint64>(ut, p.posisjon);
        skrivTall<quint32>(ut, quint32(p.bilde.size()));
        skrivTall<quint16>(ut, quint16(p.felter.size()));
        for (const Feltomraade& f : p.felter) {
            skrivTall<quint16>(ut, quint16(f.fra));
            skrivTall<quint16>(ut, quint16(f.lengde));
        }
        if (p.type == TypeTillegg)
            skrivTall<quint32>(ut, p.postStorrelse);
        ut.append(p.bilde);
        skrivTall<quint32>(ut, crc32(ut.constData() + start, ut.size() - start));
    }
    const quint32 lengde = quint32(ut.size() + Hale);
    qToLittleEndian(lengde, ut.data() + 4);
    skrivTall<quint32>(ut, lengde);
    skrivTall<quint32>(ut, crc32(ut.constData(), ut.size()));
    return ut;
}

// The files of one writing, each opened once.
class Filer {
public:
    TypetFil& fil(const QString& filnavn)
    {
        auto it = m_filer.find(filnavn);
        if (it != m_filer.end())
            return it->second;
        TypetFil& fil = m_filer[filnavn];
        if (!AapneFil(fil, 1, filnavn, LesSkrivDelAlle))
            AlvorligFeil(QStringLiteral("Finner ikke filen ") + filnavn);
        return fil;
    }
    // Without ending the program: nullptr and the system's error number when the file cannot be
    // opened after a few short waits for a program that holds it against writing.
    TypetFil* finn(const QString& filnavn, int& feilkode)
    {
        auto it = m_filer.find(filnavn);
        if (it != m_filer.end())
            return &it->second;
        TypetFil fil;
        for (int forsok = 0; (feilkode = AapneFilEnGang(fil, 1, filnavn, LesSkrivDelAlle)) != 0; ++forsok) {
            if (forsok >= 2 || feilkode == 2 || feilkode == 3)
                return nullptr;
            Vent(0.5 / 86400.0);
        }
        return &(m_filer[filnavn] = std::move(fil));
    }

private:
    std::map<QString, TypetFil> m_filer;
};

void skrivBilde(TypetFil& fil, qint64 posisjon, const QByteArray& bilde)
{
    if (!SkrivSamlet(fil, posisjon, bilde))
        IOFeil();
}

// Puts the owned fields of a replayed shared record into the record as it is now.
bool flettInn(TypetFil& fil, const LestPost& p)
{
    PostLaas laas(fil, p.posisjon, p.bilde.size());
    QByteArray naa(p.bilde.size(), '\0');
    QByteArray ny = p.bilde;
    if (LesAlt(fil.fd(), naa.data(), naa.size(), p.posisjon)) {
        ny = naa;
        for (const Feltomraade& f : p.felter)
            ny.replace(f.fra, f.lengde, p.bilde.constData() + f.fra, f.lengde);
    }
    return SkrivSamlet(fil, p.posisjon, ny);
}

qint64 slutten(const TypetFil& fil, qint64 postStorrelse)
{
    return fil.storrelseIBytes() / postStorrelse * postStorrelse;
}

// Appended records of a replay: those the killed program wrote whole at their place stay; the rest
// go to the end as it is now (over a cut-off tail of their own, after another program's records).
bool leggTilIgjen(TypetFil& fil, const LestPost& p)
{
    TilleggsLaas laas(fil);
    const qsizetype ps = qsizetype(p.postStorrelse);
    QByteArray der(ps, '\0');
    qsizetype skrevet = 0;
    while (skrevet < p.bilde.size() && LesAlt(fil.fd(), der.data(), ps, p.posisjon + skrevet) &&
           std::memcmp(der.constData(), p.bilde.constData() + skrevet, size_t(ps)) == 0)
        skrevet += ps;
    return skrevet >= p.bilde.size() || SkrivSamlet(fil, slutten(fil, ps), p.bilde.mid(skrevet));
}

int aapneJournal(int ansattNr, int flagg)
{
    const QByteArray sti = QFile::encodeName(Skrivejournal::journalFilnavn(ansattNr));
    int fd;
    do {
        fd = ::open(sti.constData(), flagg | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Closes the journal on every way out.
class Journalfil {
public:
    explicit Journalfil(int fd) : fd(fd) {}
    ~Journalfil()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Journalfil(const Journalfil&) = delete;
    Journalfil& operator=(const Journalfil&) = delete;
    const int fd;
};

// Empties the journal by overwriting its mark: cheaper than cutting the file, whose blocks the next
// operation would only have to allocate again.
void toem(int fd)
{
    const char ingen[4] = {0, 0, 0, 0};
    if (!SkrivAlt(fd, ingen, sizeof ingen, 0))
        IOFeil();
}

// Why an entry of a whole journal is not one of the employee's own records, or empty when it is:
// his month record, his year-total record, his status record (merged, or whole as a restore writes
// it), or one correction of his in a corrections file: appended, or written over one of his own in
// place (a cancellation). Each is exactly one record at his place, so a damaged journal can neither
// grow a file nor write over another employee; only an append may hold several whole corrections,
// all of them his (a saved timesheet appends its new lines in one). Whether the record a correction
// overwrites is his is seen only in the file (stadigEgenKorreksjon).
QString utenforAnsattensPoster(int ansattNr, const LestPost& p)
{
    static const QRegularExpression maaned(QStringLiteral("^M\\d{4}-([1-9]|1[0-2])\\.DTA$"));
    static const QRegularExpression aar(QStringLiteral("^TOT\\d{4}\\.DTA$"));
    static const QRegularExpression korreksjoner(QStringLiteral("^K\\d{4}-([1-9]|1[0-2])\\.DTA$"));
    int storrelse = 0;
    // The kind of entry the file takes besides a whole record; a month or year file takes only that.
    quint8 type = TypeHel;
    if (maaned.match(p.navn).hasMatch()) {
        storrelse = TimelisteFilRec::Storrelse;
    } else if (aar.match(p.navn).hasMatch()) {
        storrelse = AarsTotal::Storrelse;
    } else if (p.navn == u"STATUS3.DTA") {
        storrelse = AnsattStatus::Storrelse;
        type = TypeFlett;
    } else if (korreksjoner.match(p.navn).hasMatch()) {
        storrelse = Korreksjon::Storrelse;
        type = TypeTillegg;
    } else {
        return QStringLiteral("%1 er ikke en av ansattens filer").arg(p.navn);
    }
    const bool heleTillegg = p.type == TypeTillegg && p.postStorrelse == quint32(storrelse) && !p.bilde.isEmpty() &&
                             p.bilde.size() % storrelse == 0;
    if ((p.type != type && p.type != TypeHel) || (p.type == TypeTillegg ? !heleTillegg : p.bilde.size() != storrelse))
        return QStringLiteral("posten til %1 er ikke én hel post").arg(p.navn);
    if (type == TypeTillegg) {
        // Bytes 1-2 of a correction hold its employee number.
        bool egne = p.posisjon % storrelse == 0;
        for (qsizetype fra = 0; egne && fra < p.bilde.size(); fra += storrelse)
            egne = qFromLittleEndian<quint16>(p.bilde.constData() + fra + 1) == ansattNr;
        if (!egne)
            return QStringLiteral("korreksjonen i %1 er ikke ansattens").arg(p.navn);
    } else if (p.posisjon != qint64(ansattNr) * storrelse) {
        return QStringLiteral("posten til %1 ligger på posisjon %2, ikke på ansattens post")
            .arg(p.navn)
            .arg(p.posisjon);
    }
    return {};
}

// A correction written in place replaces one of the employee's own inside the file: never one of
// another employee's, never past the end.
bool stadigEgenKorreksjon(int ansattNr, TypetFil& fil, const LestPost& p)
{
    QByteArray der(Korreksjon::Storrelse, '\0');
    return p.posisjon + Korreksjon::Storrelse <= slutten(fil, Korreksjon::Storrelse) &&
           LesAlt(fil.fd(), der.data(), der.size(), p.posisjon) &&
           qFromLittleEndian<quint16>(der.constData() + 1) == ansattNr;
}

// A journal that cannot be replayed keeps its bytes for whoever looks into it, under a name no
// program reads; the lock is taken all the same, so the employee's timesheet still opens.
void settTilSide(int ansattNr, const QString& grunn)
{
    const QString navn = Skrivejournal::journalFilnavn(ansattNr);
    const QString nyttNavn =
        navn + Klokke::aktiv().naa().toString(QStringLiteral(".yyyyMMdd-HHmmss")) + QStringLiteral(".SKADET");
    const bool flyttet = ::rename(QFile::encodeName(navn).constData(), QFile::encodeName(nyttNavn).constData()) == 0;
    if (!flyttet) {
        // Left in place it would stop every later lock the same way: its mark goes instead.
        const Journalfil journal(aapneJournal(ansattNr, O_WRONLY));
        if (journal.fd >= 0)
            SkrivAlt(journal.fd, "\0\0\0\0", 4, 0);
    }
    const QString tekst = QStringLiteral("Skrivejournalen %1 for ansatt %2 er ikke skrevet: %3. ")
                              .arg(QFileInfo(navn).fileName())
                              .arg(ansattNr)
                              .arg(grunn) +
                          (flyttet ? QStringLiteral("Den er lagt til side som %1.").arg(QFileInfo(nyttNavn).fileName())
                                   : QStringLiteral("Den er tømt."));
    if (LoggenKanNaas())
        SkrivLogg(Motortjenester::aktive().ansattNavn(ansattNr), TekstTilLagret(tekst));
    Brukergrensesnitt::aktivt().melding(tekst);
}

} // namespace

Skrivejournal::Skrivejournal(int ansattNr) : m_ansattNr(ansattNr), m_forrige(g_aktiv)
{
    for (Skrivejournal* j = g_aktiv; j && !m_ytre; j = j->m_forrige)
        if (j->m_ansattNr == ansattNr)
            m_ytre = j;
    if (!m_ytre)
        g_aktiv = this;
}

Skrivejournal::~Skrivejournal()
{
    if (!m_ytre)
        g_aktiv = m_forrige;
}

Skrivejournal* Skrivejournal::aktiv(int ansattNr)
{
    if (!g_brukt)
        return nullptr;
    for (Skrivejournal* j = g_aktiv; j; j = j->m_forrige)
        if (j->m_ansattNr == ansattNr)
            return j;
    return nullptr;
}

void Skrivejournal::leggTil(const QString& filnavn, qint64 posisjon, const QByteArray& bilde)
{
    if (m_ytre) {
        m_ytre->leggTil(filnavn, posisjon, bilde);
        return;
    }
    for (Post& p : m_poster) {
        if (p.filnavn == filnavn && p.posisjon == posisjon && !p.flett && p.postStorrelse == 0 &&
            p.bilde.size() == bilde.size()) {
            p.bilde = bilde;
            return;
        }
    }
    Post p;
    p.filnavn = filnavn;
    p.posisjon = posisjon;
    p.bilde = bilde;
    p.lengde = int(bilde.size());
    m_poster.push_back(std::move(p));
}

void Skrivejournal::leggTilFletting(const QString& filnavn, qint64 posisjon, int lengde, Fletting flett)
{
    if (m_ytre) {
        m_ytre->leggTilFletting(filnavn, posisjon, lengde, std::move(flett));
        return;
    }
    Post p;
    p.filnavn = filnavn;
    p.posisjon = posisjon;
    p.lengde = lengde;
    p.flett = std::move(flett);
    m_poster.push_back(std::move(p));
}

void Skrivejournal::leggTilTillegg(const QString& filnavn, int postStorrelse, const QByteArray& poster)
{
    if (m_ytre) {
        m_ytre->leggTilTillegg(filnavn, postStorrelse, poster);
        return;
    }
    if (poster.isEmpty() || postStorrelse <= 0)
        return;
    Post p;
    p.filnavn = filnavn;
    p.bilde = poster;
    p.lengde = int(poster.size());
    p.postStorrelse = postStorrelse;
    m_poster.push_back(std::move(p));
}

void Skrivejournal::fullfoer()
{
    if (m_ytre || m_poster.empty())
        return;
    Filer filer;
    // The shared records are read and merged under their record locks, which stay held until the
    // records are written: nobody changes them between the merge and the write.
    std::vector<std::unique_ptr<PostLaas>> laaser;
    // Appends take their place at the end under the file's append lock, also held to the end.
    std::vector<std::unique_ptr<TilleggsLaas>> tilleggsLaaser;
    std::map<QString, qint64> nesteSlutt;
    // A record merged more than once (a status record that a long operation writes at several
    // steps) is read from the file once; each later merge works on what the one before made of it.
    std::map<std::pair<QString, qint64>, std::size_t> sisteFletting;
    std::vector<LestPost> poster;
    poster.reserve(m_poster.size());
    for (Post& p : m_poster) {
        TypetFil& fil = filer.fil(p.filnavn);
        LestPost lp;
        lp.navn = QFileInfo(p.filnavn).fileName();
        // A replay finds the file by its bare name in the data directory.
        Q_ASSERT(DataFilNavn(lp.navn) == p.filnavn);
        lp.posisjon = p.posisjon;
        if (p.postStorrelse > 0) {
            auto slutt = nesteSlutt.find(p.filnavn);
            if (slutt == nesteSlutt.end()) {
                tilleggsLaaser.push_back(std::make_unique<TilleggsLaas>(fil));
                slutt = nesteSlutt.emplace(p.filnavn, slutten(fil, p.postStorrelse)).first;
            }
            lp.type = TypeTillegg;
            lp.postStorrelse = quint32(p.postStorrelse);
            lp.posisjon = slutt->second;
            lp.bilde = p.bilde;
            slutt->second += p.bilde.size();
        } else if (p.flett) {
            QByteArray post(p.lengde, '\0');
            const auto forrige = sisteFletting.find({p.filnavn, p.posisjon});
            if (forrige != sisteFletting.end() && poster[forrige->second].bilde.size() == p.lengde) {
                post = poster[forrige->second].bilde;
            } else {
                laaser.push_back(std::make_unique<PostLaas>(fil, p.posisjon, p.lengde));
                if (!LesAlt(fil.fd(), post.data(), p.lengde, p.posisjon))
                    post.clear();
            }
            sisteFletting[{p.filnavn, p.posisjon}] = poster.size();
            lp.felter = p.flett(post);
            lp.type = TypeFlett;
            post.resize(p.lengde);
            lp.bilde = post;
        } else {
            lp.bilde = p.bilde;
        }
        poster.push_back(std::move(lp));
    }

    // The journal belongs to the holder of his timesheet lock; without it the records are written
    // as they are.
    const bool medJournal = g_brukt && HarLaas(m_ansattNr, 0);
    const Journalfil journal(medJournal ? aapneJournal(m_ansattNr, O_RDWR | O_CREAT) : -1);
    if (medJournal) {
        if (journal.fd < 0)
            IOFeil();
        const QByteArray bytes = lagJournal(poster);
        if (!SkrivAlt(journal.fd, bytes.constData(), bytes.size(), 0))
            IOFeil();
    }
    for (std::size_t i = 0; i < poster.size(); ++i)
        skrivBilde(filer.fil(m_poster[i].filnavn), poster[i].posisjon, poster[i].bilde);
    laaser.clear();
    tilleggsLaaser.clear();
    m_poster.clear();
    if (medJournal)
        toem(journal.fd);
}

bool Skrivejournal::lesInnsamlet(const QString& filnavn, qint64 posisjon, qint64 lengde, void* buffer)
{
    for (const Skrivejournal* j = g_aktiv; j; j = j->m_forrige) {
        // The latest image of the place is the one that will stand there.
        for (auto p = j->m_poster.rbegin(); p != j->m_poster.rend(); ++p) {
            if (p->postStorrelse == 0 && !p->flett && p->posisjon == posisjon && p->bilde.size() == lengde &&
                p->filnavn == filnavn) {
                std::memcpy(buffer, p->bilde.constData(), size_t(lengde));
                return true;
            }
        }
    }
    return false;
}

void Skrivejournal::flettInnsamlet(const QString& filnavn, qint64 posisjon, qint64 lengde, void* buffer)
{
    std::vector<const Skrivejournal*> kjede;
    for (const Skrivejournal* j = g_aktiv; j; j = j->m_forrige)
        kjede.push_back(j);
    for (auto j = kjede.rbegin(); j != kjede.rend(); ++j) {
        for (const Post& p : (*j)->m_poster) {
            if (!p.flett || p.posisjon != posisjon || p.lengde != lengde || p.filnavn != filnavn)
                continue;
            QByteArray post(static_cast<const char*>(buffer), qsizetype(lengde));
            p.flett(post);
            if (post.size() == lengde)
                std::memcpy(buffer, post.constData(), size_t(lengde));
        }
    }
}

QByteArray Skrivejournal::innsamledeTillegg(const QString& filnavn)
{
    QByteArray poster;
    std::vector<const Skrivejournal*> kjede;
    for (const Skrivejournal* j = g_aktiv; j; j = j->m_forrige)
        kjede.push_back(j);
    for (auto j = kjede.rbegin(); j != kjede.rend(); ++j)
        for (const Post& p : (*j)->m_poster)
            if (p.postStorrelse > 0 && p.filnavn == filnavn)
                poster += p.bilde;
    return poster;
}

QString Skrivejournal::journalFilnavn(int ansattNr)
{
    return DataFilNavn(QString::number(ansattNr) + QStringLiteral("-0.JNL"));
}

bool Skrivejournal::gjenopprett(int ansattNr)
{
    const Journalfil journal(aapneJournal(ansattNr, O_RDWR));
    if (journal.fd < 0)
        return false; // no journal: nothing was left
    char merke[8] = {};
    const ssize_t lest = ::pread(journal.fd, merke, sizeof merke, 0);
    if (lest < 4 || std::memcmp(merke, Merke, 4) != 0)
        return false; // empty
    std::vector<LestPost> poster;
    QByteArray data;
    const qint64 lengde = lest == qint64(sizeof merke) ? qFromLittleEndian<quint32>(merke + 4) : 0;
    if (lengde <= StorsteJournal) {
        data.resize(lengde);
        if (!LesAlt(journal.fd, data.data(), data.size(), 0))
            data.clear();
    }
    if (!lesJournal(data, poster)) {
        // Cut off by a program killed while writing it: the records were not touched yet.
        if (!SkrivAlt(journal.fd, "\0\0\0\0", 4, 0))
            settTilSide(ansattNr, QStringLiteral("den kan ikke tømmes (I/O feil %1)").arg(errno));
        return false;
    }
    // A whole journal names only this employee's own records; anything else was not written by
    // this program, and none of it is trusted.
    Filer filer;
    std::vector<TypetFil*> filerForPoster(poster.size(), nullptr);
    std::map<QString, qint64> tilleggsSlutt;
    for (std::size_t i = 0; i < poster.size(); ++i) {
        const LestPost& p = poster[i];
        const QString feil = utenforAnsattensPoster(ansattNr, p);
        if (!feil.isEmpty()) {
            settTilSide(ansattNr, feil);
            return false;
        }
        const QString filnavn = DataFilNavn(p.navn);
        if (!FilFinnes(filnavn))
            continue;
        int kode = 0;
        filerForPoster[i] = filer.finn(filnavn, kode);
        if (!filerForPoster[i]) {
            settTilSide(ansattNr, QStringLiteral("%1 kan ikke åpnes (I/O feil %2)").arg(p.navn).arg(kode));
            return false;
        }
        if (p.type == TypeHel && p.navn.startsWith(u'K') && !stadigEgenKorreksjon(ansattNr, *filerForPoster[i], p)) {
            settTilSide(ansattNr, QStringLiteral("korreksjonen i %1 er ikke ansattens").arg(p.navn));
            return false;
        }
        if (p.type == TypeTillegg) {
            // Appends of one journal follow each other from where the file ended.
            auto slutt = tilleggsSlutt.find(filnavn);
            if (slutt == tilleggsSlutt.end())
                slutt = tilleggsSlutt.emplace(filnavn, slutten(*filerForPoster[i], p.postStorrelse)).first;
            if (p.posisjon > slutt->second) {
                settTilSide(ansattNr, QStringLiteral("en post i %1 ligger etter filens slutt").arg(p.navn));
                return false;
            }
            slutt->second += p.bilde.size();
        }
    }
    for (std::size_t i = 0; i < poster.size(); ++i) {
        const LestPost& p = poster[i];
        TypetFil* fil = filerForPoster[i];
        if (!fil)
            continue;
        const bool skrevet = p.type == TypeFlett     ? flettInn(*fil, p)
                             : p.type == TypeTillegg ? leggTilIgjen(*fil, p)
                                                     : SkrivSamlet(*fil, p.posisjon, p.bilde);
        if (!skrevet) {
            settTilSide(ansattNr, QStringLiteral("%1 kan ikke skrives (I/O feil %2)").arg(p.navn).arg(errno));
            return false;
        }
    }
    if (!SkrivAlt(journal.fd, "\0\0\0\0", 4, 0))
        settTilSide(ansattNr, QStringLiteral("den kan ikke tømmes (I/O feil %1)").arg(errno));
    return true;
}

void Skrivejournal::settBrukt(bool brukt)
{
    g_brukt = brukt;
}

bool Skrivejournal::brukt()
{
    return g_brukt;
}

bool SkrivPostGjennomJournal(int ansattNr, const QString& filnavn, int postStorrelse, qint64 nr, const void* data)
{
    const qint64 posisjon = nr * postStorrelse;
    const QByteArray bilde(static_cast<const char*>(data), postStorrelse);
    if (Skrivejournal* journal = Skrivejournal::aktiv(ansattNr)) {
        journal->leggTil(filnavn, posisjon, bilde);
        return true;
    }
    // Under his timesheet lock even a single record goes through his journal, so it cannot tear.
    if (Skrivejournal::brukt() && HarLaas(ansattNr, 0)) {
        Skrivejournal journal(ansattNr);
        journal.leggTil(filnavn, posisjon, bilde);
        journal.fullfoer();
        return true;
    }
    TypetFil fil;
    if (!AapneFil(fil, postStorrelse, filnavn, LesSkrivDelAlle))
        return false;
    return fil.skrivPost(nr, data);
}
