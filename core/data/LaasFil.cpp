#include "core/data/LaasFil.h"

#include <chrono>
#include <map>
#include <thread>

#include <unistd.h>

#include "core/data/Globalt.h"
#include "core/data/PostKodek.h"
#include "core/data/Skrivejournal.h"
#include "core/data/TypetFil.h"
#include "platform/DelingsFil.h"

static_assert(sizeof(LaasPost::Buffer) == LaasPost::Storrelse);
static_assert(1 + LaasPost::NavnLengde + 1 + LaasPost::ArbeidsstasjonLengde == LaasPost::Storrelse);

namespace {

// Held locks by file name. A program normally holds one; keeping them apart means releasing one
// never drops another that is still in use.
std::map<QString, TypetFil>& holdteLaaser()
{
    static std::map<QString, TypetFil> laaser;
    return laaser;
}

// Reads the record of the current holder through a handle that leaves every holder alone.
void lesHolder(const QString& filnavn, QByteArray& navn, QByteArray& arbeidsstasjon)
{
    navn.clear();
    arbeidsstasjon.clear();
    const DelingsFil::Resultat r = DelingsFil::aapne(filnavn, DelingsFil::LesDelAlle, false);
    if (!r.ok())
        return;
    LaasPost::Buffer b{};
    // The holder writes his record just after he has taken the lock: a short one is read again for
    // a moment, so that a refused user is told who holds it.
    ssize_t n = ::pread(r.fd, b.data(), b.size(), 0);
    for (int forsoek = 0; n != LaasPost::Storrelse && forsoek < 50; ++forsoek) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        n = ::pread(r.fd, b.data(), b.size(), 0);
    }
    ::close(r.fd);
    if (n != LaasPost::Storrelse)
        return;
    const LaasPost post = PakkUtLaasPost(b.data(), LaasPost::Storrelse);
    navn = post.navn;
    arbeidsstasjon = post.arbeidsstasjon;
}

} // namespace

LaasPost::Buffer PakkLaasPost(const LaasPost& post)
{
    LaasPost::Buffer b{};
    PostSkriver s(b.data(), LaasPost::Storrelse);
    s.streng(post.navn, LaasPost::NavnLengde);
    s.streng(post.arbeidsstasjon, LaasPost::ArbeidsstasjonLengde);
    return b;
}

LaasPost PakkUtLaasPost(const unsigned char* data, int lengde)
{
    PostLeser l(data, lengde);
    LaasPost post;
    post.navn = l.streng(LaasPost::NavnLengde);
    post.arbeidsstasjon = l.streng(LaasPost::ArbeidsstasjonLengde);
    return post;
}

QString LaasFilNavn(int n, int k)
{
    return DataFilNavn(QString::number(n) + QLatin1Char('-') + QString::number(k) + QStringLiteral(".LCK"));
}

LaasUtfall ProevLaas(int n, int k, QByteArray& navn, QByteArray& arbeidsstasjon, int& kode)
{
    const QString filnavn = LaasFilNavn(n, k);
    const DelingsFil::Resultat r = DelingsFil::aapne(filnavn, DelingsFil::SkrivNektSkriv, true);
    kode = r.kode;
    if (r.ok()) {
        const char c = 'C';
        SkrivAlt(r.fd, &c, 1, 0);
        ::close(r.fd);
        return LaasUtfall::Fri;
    }
    if (r.utfall != DelingsFil::Utfall::Delingsbrudd) {
        navn.clear();
        arbeidsstasjon.clear();
        return LaasUtfall::Utilgjengelig;
    }
    lesHolder(filnavn, navn, arbeidsstasjon);
    return LaasUtfall::HoldtAvAnnen;
}

bool ErLaast(int n, int k, QByteArray& navn, QByteArray& arbeidsstasjon)
{
    int kode = 0;
    return ProevLaas(n, k, navn, arbeidsstasjon, kode) != LaasUtfall::Fri;
}

QString LaasfilFeiltekst(int n, int k, int kode)
{
    return QStringLiteral("Får ikke tilgang til register ") + LaasFilNavn(n, k) + QStringLiteral(". I/O : ") +
           QString::number(kode);
}

bool TaLaas(int n, QByteArray& navn, int k, QByteArray& arbeidsstasjon)
{
    int kode = 0;
    return TaLaasMedUtfall(n, navn, k, arbeidsstasjon, kode) == LaasUtfall::Fri;
}

LaasUtfall TaLaasMedUtfall(int n, QByteArray& navn, int k, QByteArray& arbeidsstasjon, int& kode)
{
    const QString filnavn = LaasFilNavn(n, k);
    auto& laaser = holdteLaaser();
    // The handle that passes the share check is the one that keeps the lock: there is no moment
    // between writing the holder and holding the file in which another program could slip in.
    // An existing file is overwritten in place rather than emptied first, so that a refused
    // program reading it at once finds a whole record rather than nothing.
    DelingsFil::Resultat r = DelingsFil::aapne(filnavn, DelingsFil::LesSkrivNektSkriv, false);
    if (r.utfall == DelingsFil::Utfall::IkkeFunnet)
        r = DelingsFil::aapne(filnavn, DelingsFil::LesSkrivNektSkriv, true);
    kode = r.kode;
    if (!r.ok()) {
        // A file that cannot be opened is held by nobody: what it names is whoever wrote it last.
        if (r.utfall != DelingsFil::Utfall::Delingsbrudd) {
            navn.clear();
            arbeidsstasjon.clear();
            return LaasUtfall::Utilgjengelig;
        }
        lesHolder(filnavn, navn, arbeidsstasjon);
        return LaasUtfall::HoldtAvAnnen;
    }
    const LaasPost::Buffer b = PakkLaasPost({navn, arbeidsstasjon});
    SkrivAlt(r.fd, b.data(), LaasPost::Storrelse, 0);
    // A stale tail after the whole record would be harmless; cutting it keeps the file tidy.
    const bool kuttet = ::ftruncate(r.fd, LaasPost::Storrelse) == 0;
    Q_UNUSED(kuttet);
    TypetFil fil;
    fil.bind(r.fd, LaasPost::Storrelse, filnavn);
    laaser[filnavn] = std::move(fil);
    // A program that died inside a write of his records left them to the next holder.
    if (k == 0)
        Skrivejournal::gjenopprett(n);
    return LaasUtfall::Fri;
}

void FrigiLaas(int n, int k)
{
    holdteLaaser().erase(LaasFilNavn(n, k));
}

bool HarLaas(int n, int k)
{
    return holdteLaaser().count(LaasFilNavn(n, k)) > 0;
}

bool HolderNoenLaas()
{
    return !holdteLaaser().empty();
}
