#include "reports/check/Reparasjon.h"

#include <QFileInfo>

#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filpublisering.h"
#include "core/data/Filtilgang.h"
#include "core/data/Timelistefil.h"
#include "core/data/TypetFil.h"

namespace {

QByteArray tomPost(Reparasjon::Art art)
{
    if (art == Reparasjon::UtvidStatusfil) {
        AnsattStatus::Post post{};
        PakkStatus(AnsattStatus(), post);
        return QByteArray(reinterpret_cast<const char*>(post.data()), AnsattStatus::Storrelse);
    }
    // A timesheet of its own: the working timesheet is left alone.
    Tider tom;
    NullstillTider(tom);
    TimelisteFilRec post;
    PakkTimeliste(post, tom);
    return QByteArray(reinterpret_cast<const char*>(post.data.data()), TimelisteFilRec::Storrelse);
}

int postStorrelse(Reparasjon::Art art)
{
    return art == Reparasjon::UtvidMaanedsfil ? TimelisteFilRec::Storrelse : AnsattStatus::Storrelse;
}

// Where the field that holds byte posisjon of a record begins.
int feltstart(Reparasjon::Art art, int posisjon)
{
    const QList<Feltomraade> felter = art == Reparasjon::UtvidMaanedsfil ? TimelisteFelter() : StatusFelter();
    for (const Feltomraade& f : felter) {
        if (posisjon < f.fra + f.lengde)
            return f.fra;
    }
    return posisjon;
}

// Completes the file up to and including record nr, which it ends inside or just before. Whole
// fields present are kept; a field cut short is no value, so it is written blank whole, not finished
// with the blank's tail (a telephone number "90" followed by NULs).
bool utvid(const Reparasjon& r, int nr)
{
    const int stoerrelse = postStorrelse(r.art);
    TypetFil fil;
    if (!AapneFil(fil, stoerrelse, r.filnavn, LesSkrivDelAlle))
        return false;
    const TilleggsLaas laas(fil);
    const qint64 naa = fil.storrelseIBytes();
    if (ManglendeBytes(naa, stoerrelse, nr) == 0)
        return true;
    const qint64 postStart = static_cast<qint64>(nr) * stoerrelse;
    // The records before his are missing too: they are written under their own locks first.
    if (naa < postStart)
        return false;
    const int fra = feltstart(r.art, static_cast<int>(naa - postStart));
    return SkrivSamlet(fil, postStart + fra, tomPost(r.art).mid(fra));
}

bool nullstillSisteStempling(const Reparasjon& r)
{
    TypetFil fil;
    if (!AapneFil(fil, AnsattStatus::Storrelse, r.filnavn, LesSkrivDelAlle))
        return false;
    // A stamping may have written the record since it was read: it is read again under the record
    // lock, and only the three fields are written, and only while the date is still wrong.
    const PostLaas laas(fil, r.record);
    AnsattStatus::Post post{};
    if (!fil.lesPost(r.record, post.data()))
        return false;
    AnsattStatus foer;
    PakkUtStatus(post.data(), AnsattStatus::Storrelse, foer);
    if (!UgyldigSisteStempling(foer.SisteStemplingDag, foer.SisteStemplingMnd, foer.SisteStemplingAar))
        return true;
    AnsattStatus etter = foer;
    etter.SisteStemplingDag = 0;
    etter.SisteStemplingMnd = 0;
    etter.SisteStemplingAar = 0;
    AnsattStatus::Post ny{};
    PakkStatus(etter, ny);
    const qint64 start = static_cast<qint64>(r.record) * AnsattStatus::Storrelse;
    for (const Feltomraade& f : UlikeStatusfelter(foer, etter)) {
        const QByteArray bytes(reinterpret_cast<const char*>(ny.data()) + f.fra, f.lengde);
        if (!SkrivSamlet(fil, start + f.fra, bytes))
            return false;
    }
    return true;
}

} // namespace

qint64 ManglendeBytes(qint64 filstoerrelse, int postStorrelse, int record)
{
    return qMax<qint64>(0, (static_cast<qint64>(record) + 1) * postStorrelse - filstoerrelse);
}

bool UgyldigSisteStempling(int dag, int mnd, int aar)
{
    return !(dag == 0 && mnd == 0 && aar == 0) && !GyldigDato(dag, mnd, aar);
}

Reparasjon PlanleggNullstillSisteStempling(int record)
{
    Reparasjon r;
    r.art = Reparasjon::NullstillSisteStempling;
    r.filnavn = StatusFilnavn();
    r.record = record;
    r.fraRecord = record;
    r.endring = QStringLiteral("dato for siste stempling i record %1 av STATUS3.DTA settes til 0").arg(record);
    return r;
}

Reparasjon PlanleggUtvidelse(Reparasjon::Art art, const QString& filnavn, int postStorrelse, int record)
{
    Reparasjon r;
    r.art = art;
    r.filnavn = filnavn;
    r.record = record;
    const QFileInfo info(filnavn);
    const qint64 stoerrelse = info.exists() ? info.size() : 0;
    r.fraRecord = static_cast<int>(qMin<qint64>(record, stoerrelse / postStorrelse));
    const qint64 mangler = ManglendeBytes(stoerrelse, postStorrelse, record);
    r.endring =
        QStringLiteral("%1 utvides med %2 byte, så record %3 blir hel").arg(info.fileName()).arg(mangler).arg(record);
    return r;
}

bool UtfoerReparasjon(const Reparasjon& r, int nr)
{
    if (nr < r.fraRecord || nr > r.record)
        return false;
    return r.art == Reparasjon::NullstillSisteStempling ? nullstillSisteStempling(r) : utvid(r, nr);
}
