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

// The bytes present are kept: a record the file ends inside gets only its missing tail.
bool utvid(const Reparasjon& r)
{
    const int stoerrelse = postStorrelse(r.art);
    TypetFil fil;
    if (!AapneFil(fil, stoerrelse, r.filnavn, LesSkrivDelAlle))
        return false;
    const QByteArray tom = tomPost(r.art);
    const TilleggsLaas laas(fil);
    const qint64 naa = fil.storrelseIBytes();
    qint64 mangler = ManglendeBytes(naa, stoerrelse, r.record);
    if (mangler == 0)
        return true;
    QByteArray bytes = tom.mid(static_cast<qsizetype>(naa % stoerrelse));
    while (bytes.size() < mangler)
        bytes += tom;
    return SkrivSamlet(fil, naa, bytes);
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
    const qint64 mangler = ManglendeBytes(info.exists() ? info.size() : 0, postStorrelse, record);
    r.endring =
        QStringLiteral("%1 utvides med %2 byte, så record %3 blir hel").arg(info.fileName()).arg(mangler).arg(record);
    return r;
}

bool UtfoerReparasjon(const Reparasjon& r)
{
    return r.art == Reparasjon::NullstillSisteStempling ? nullstillSisteStempling(r) : utvid(r);
}
