#include "platform/IcsKalender.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <libical/ical.h>
#include <memory>
#include <unistd.h>

#include "platform/DelingsFil.h"
#include "platform/IcalKomponent.h"
#include "platform/Kalenderfil.h"

namespace {

// A recurring event is followed at most this far, so that a rule without end in a shared file
// cannot keep a program busy.
constexpr int MaksGjentakelser = 20000;

struct Forekomst {
    QString uid;
    QString tekst;
    QDateTime fra;
    QDateTime til;
    bool opptatt = true;
};

QDateTime lokalTid(icaltimetype t)
{
    const QDate dato(t.year, t.month, t.day);
    if (icaltime_is_date(t))
        return QDateTime(dato, QTime(0, 0));
    const QTime kl(t.hour, t.minute, t.second);
    if (icaltime_is_utc(t))
        return QDateTime(dato, kl, Qt::UTC).toLocalTime();
    if (t.zone)
        return QDateTime::fromSecsSinceEpoch(icaltime_as_timet_with_zone(t, t.zone)).toLocalTime();
    // A floating time is the wall clock wherever the reader is.
    return QDateTime(dato, kl);
}

// The file's bytes, or none when it cannot be read or is too large. Read by its size, so that a
// small file costs no buffer of the largest.
std::optional<QByteArray> lesFil(const QString& sti)
{
    QFile fil(sti);
    if (!fil.open(QIODevice::ReadOnly) || fil.size() > IcsKalender::MaksFilstorrelse)
        return std::nullopt;
    // One byte more than it holds shows a file that grew meanwhile.
    const QByteArray innhold = fil.read(fil.size() + 1);
    if (fil.error() != QFileDevice::NoError || innhold.size() > IcsKalender::MaksFilstorrelse)
        return std::nullopt;
    return innhold;
}

// The whole file parsed, or none when it cannot be read, is too large or holds no calendar.
std::optional<IcalKomponent> lesKalender(const QString& sti)
{
    const std::optional<QByteArray> innhold = lesFil(sti);
    if (!innhold || innhold->contains('\0'))
        return std::nullopt;
    IcalKomponent kal(icalparser_parse_string(innhold->constData()));
    if (!kal || icalcomponent_isa(kal.get()) != ICAL_VCALENDAR_COMPONENT)
        return std::nullopt;
    return kal;
}

bool erOpptatt(icalcomponent* hendelse)
{
    if (icalproperty* p = icalcomponent_get_first_property(hendelse, ICAL_TRANSP_PROPERTY)) {
        const icalproperty_transp t = icalproperty_get_transp(p);
        if (t == ICAL_TRANSP_TRANSPARENT || t == ICAL_TRANSP_TRANSPARENTNOCONFLICT)
            return false;
    }
    return icalcomponent_get_status(hendelse) != ICAL_STATUS_CANCELLED;
}

bool erUnntak(icalcomponent* hendelse, icaltimetype t)
{
    for (icalproperty* p = icalcomponent_get_first_property(hendelse, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(hendelse, ICAL_EXDATE_PROPERTY)) {
        const icaltimetype unntak = icalproperty_get_exdate(p);
        if (icaltime_is_date(unntak) ? icaltime_compare_date_only(unntak, t) == 0 : icaltime_compare(unntak, t) == 0)
            return true;
    }
    return false;
}

// Every occurrence of the calendar's events that overlaps fra..til (an instant event at fra
// counts), in file order.
QList<Forekomst> forekomster(icalcomponent* kal, const QDateTime& fra, const QDateTime& til)
{
    QList<Forekomst> ut;
    for (icalcomponent* h = icalcomponent_get_first_component(kal, ICAL_VEVENT_COMPONENT); h;
         h = icalcomponent_get_next_component(kal, ICAL_VEVENT_COMPONENT)) {
        const icaltimetype start = icalcomponent_get_dtstart(h);
        if (icaltime_is_null_time(start) || !icaltime_is_valid_time(start))
            continue;
        icaltimetype slutt = icalcomponent_get_dtend(h);
        const QDateTime lokalStart = lokalTid(start);
        if (!lokalStart.isValid())
            continue;
        qint64 varighet = 0;
        if (!icaltime_is_null_time(slutt) && icaltime_is_valid_time(slutt))
            varighet = std::max<qint64>(0, lokalStart.secsTo(lokalTid(slutt)));
        else if (icaltime_is_date(start))
            varighet = 24 * 3600;
        Forekomst mal;
        mal.uid = QString::fromUtf8(icalcomponent_get_uid(h));
        mal.tekst = QString::fromUtf8(icalcomponent_get_summary(h));
        mal.opptatt = erOpptatt(h);
        auto leggTil = [&](icaltimetype t) {
            t.zone = start.zone;
            Forekomst f = mal;
            f.fra = lokalTid(t);
            f.til = f.fra.addSecs(varighet);
            if (f.fra.isValid() && f.fra <= til && (f.til > fra || f.fra >= fra))
                ut.append(f);
        };
        icalproperty* regel = icalcomponent_get_first_property(h, ICAL_RRULE_PROPERTY);
        if (!regel) {
            leggTil(start);
            continue;
        }
        icalrecur_iterator* it = icalrecur_iterator_new(icalproperty_get_rrule(regel), start);
        if (!it)
            continue;
        for (int n = 0; n < MaksGjentakelser; ++n) {
            const icaltimetype neste = icalrecur_iterator_next(it);
            if (icaltime_is_null_time(neste))
                break;
            icaltimetype medSone = neste;
            medSone.zone = start.zone;
            if (lokalTid(medSone) > til)
                break;
            if (!erUnntak(h, neste))
                leggTil(neste);
        }
        icalrecur_iterator_free(it);
    }
    return ut;
}

QString entryId(const Forekomst& f)
{
    return f.uid + QLatin1Char('|') + f.fra.toString(Qt::ISODate);
}

TMineOutlookAvtaler somAvtale(const Forekomst& f)
{
    return {entryId(f), f.fra, f.til, f.tekst};
}

// Holds the lock file of one calendar file while an appointment is added.
class Skrivelaas {
public:
    explicit Skrivelaas(const QString& sti)
    {
        // Another program adding to the same file holds it for a moment only.
        for (int forsoek = 0; forsoek < 200; ++forsoek) {
            const DelingsFil::Resultat r =
                DelingsFil::aapne(sti + QStringLiteral(".LCK"), DelingsFil::SkrivEksklusiv, true);
            if (r.ok()) {
                m_fd = r.fd;
                return;
            }
            if (r.utfall != DelingsFil::Utfall::Delingsbrudd)
                return;
            QThread::msleep(50);
        }
    }
    ~Skrivelaas()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Skrivelaas(const Skrivelaas&) = delete;
    Skrivelaas& operator=(const Skrivelaas&) = delete;
    bool holdt() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// A stretch of real time (seconds since the epoch) with one offset from UTC.
struct Avsnitt {
    qint64 fra;
    qint64 til;
    int forskyvning;
};

int Forskyvning(qint64 t)
{
    return QDateTime::fromSecsSinceEpoch(t).offsetFromUtc();
}

// fra..til cut where the local offset from UTC changes. Offsets change a few times a year at most,
// months apart, so a look every three hours finds each change, and halving finds its second.
QList<Avsnitt> Avsnittene(qint64 fra, qint64 til)
{
    constexpr qint64 Steg = 3 * 3600;
    QList<Avsnitt> ut;
    qint64 start = fra;
    int forskyvning = Forskyvning(fra);
    for (qint64 t = fra; t < til;) {
        const qint64 neste = std::min(t + Steg, til);
        if (Forskyvning(neste) == forskyvning) {
            t = neste;
            continue;
        }
        qint64 foer = t;
        qint64 etter = neste;
        while (etter - foer > 1) {
            const qint64 midt = foer + (etter - foer) / 2;
            (Forskyvning(midt) == forskyvning ? foer : etter) = midt;
        }
        ut.append({start, etter, forskyvning});
        start = t = etter;
        forskyvning = Forskyvning(etter);
    }
    ut.append({start, til, forskyvning});
    return ut;
}

// Real time during which the wall clock shows one half hour of the month.
struct Strekning {
    qint64 fra;
    qint64 til;
    qsizetype halvtime;
};

icaltimetype utcTid(const QDateTime& t)
{
    return icaltime_from_timet_with_zone(t.toSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone());
}

} // namespace

IcsKalender::IcsKalender(QString katalog, std::function<int()> egetNr)
    : m_katalog(std::move(katalog)), m_egetNr(std::move(egetNr))
{}

bool IcsKalender::katalogLesbar(const QString& katalog)
{
    const QFileInfo info(katalog);
    return !katalog.isEmpty() && info.isDir() && info.isReadable() && info.isExecutable();
}

QString IcsKalender::filFor(int ansattNr) const
{
    return QDir(m_katalog).filePath(QString::number(ansattNr) + QStringLiteral(".ics"));
}

Kalender::Mottaker IcsKalender::finnMottaker(int ansattNr)
{
    if (!katalogLesbar(m_katalog))
        return Mottaker::Feil;
    return ansattNr > 0 && QFileInfo::exists(filFor(ansattNr)) ? Mottaker::Funnet : Mottaker::IkkeFunnet;
}

std::optional<QString> IcsKalender::ledigOpptatt(int ansattNr, int mnd, int aar)
{
    const std::optional<IcalKomponent> kal = lesKalender(filFor(ansattNr));
    if (!kal)
        return std::nullopt;
    const QDate forste(aar, mnd, 1);
    const int antall = forste.daysInMonth() * 48;
    // The month's wall clock read as if it were UTC: a wall time less an offset is a real instant.
    const qint64 vegg = QDateTime(forste, QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    // No offset is a day or more from UTC.
    const QList<Avsnitt> avsnitt = Avsnittene(vegg - 2 * 86400, vegg + qint64(antall) * 1800 + 2 * 86400);
    // Each half hour as the real stretches during which the clock shows it: two on the night the
    // clocks go back, none for those the clock skips.
    QList<Strekning> strekninger;
    for (const Avsnitt& a : avsnitt)
        for (int i = 0; i < antall; ++i) {
            const qint64 fra = std::max(vegg + qint64(i) * 1800 - a.forskyvning, a.fra);
            const qint64 til = std::min(vegg + qint64(i + 1) * 1800 - a.forskyvning, a.til);
            if (fra < til)
                strekninger.append({fra, til, i});
        }
    std::sort(strekninger.begin(), strekninger.end(),
              [](const Strekning& a, const Strekning& b) { return a.fra < b.fra; });
    QString svar(antall, QLatin1Char('0'));
    if (strekninger.isEmpty())
        return svar;
    for (const Forekomst& f : forekomster(kal->get(), QDateTime::fromSecsSinceEpoch(strekninger.first().fra),
                                          QDateTime::fromSecsSinceEpoch(strekninger.last().til))) {
        if (!f.opptatt)
            continue;
        const qint64 fra = f.fra.toSecsSinceEpoch();
        const qint64 til = f.til.toSecsSinceEpoch();
        // The stretches tile real time in order, so their ends are ordered too.
        auto s = std::partition_point(strekninger.cbegin(), strekninger.cend(),
                                      [fra](const Strekning& s) { return s.til <= fra; });
        for (; s != strekninger.cend() && s->fra < til; ++s)
            svar[s->halvtime] = QLatin1Char('1');
    }
    QList<bool> finnes(antall, false);
    for (const Strekning& s : strekninger)
        finnes[s.halvtime] = true;
    const auto foerste = std::find(finnes.cbegin(), finnes.cend(), true) - finnes.cbegin();
    for (qsizetype i = 0; i < antall; ++i)
        if (!finnes[i])
            svar[i] = svar[i > 0 ? i - 1 : foerste];
    return svar;
}

QList<TMineOutlookAvtaler> IcsKalender::avtaler(const QDateTime& fra, const QDateTime& til, int maks)
{
    const int nr = m_egetNr ? m_egetNr() : 0;
    if (nr <= 0)
        return {};
    const std::optional<IcalKomponent> kal = lesKalender(filFor(nr));
    if (!kal)
        return {};
    QList<Forekomst> alle = forekomster(kal->get(), fra, til);
    alle.erase(std::remove_if(alle.begin(), alle.end(), [&](const Forekomst& f) { return f.fra < fra; }), alle.end());
    std::stable_sort(alle.begin(), alle.end(), [](const Forekomst& a, const Forekomst& b) { return a.fra < b.fra; });
    QList<TMineOutlookAvtaler> ut;
    for (const Forekomst& f : alle) {
        if (ut.size() >= maks)
            break;
        ut.append(somAvtale(f));
    }
    return ut;
}

std::optional<TMineOutlookAvtaler> IcsKalender::visAvtale(const QString& entryId)
{
    const int nr = m_egetNr ? m_egetNr() : 0;
    const int skille = entryId.lastIndexOf(QLatin1Char('|'));
    if (nr <= 0 || skille < 0)
        return std::nullopt;
    const QDateTime start = QDateTime::fromString(entryId.mid(skille + 1), Qt::ISODate);
    const std::optional<IcalKomponent> kal = lesKalender(filFor(nr));
    if (!kal || !start.isValid())
        return std::nullopt;
    for (const Forekomst& f : forekomster(kal->get(), start, start)) {
        if (::entryId(f) != entryId)
            continue;
        const TMineOutlookAvtaler avtale = somAvtale(f);
        if (m_visning)
            m_visning(avtale);
        return avtale;
    }
    return std::nullopt;
}

Kalender::Lagring IcsKalender::lagFravaer(const QString& emne, const QString& tekst, const QDateTime& fra,
                                          const QDateTime& til)
{
    const QString ikkeLagtInn = QStringLiteral(" Fraværet ble ikke lagt inn i kalenderen.");
    const int nr = m_egetNr ? m_egetNr() : 0;
    if (nr <= 0)
        return {false, QStringLiteral("Programmet kjører ikke for en ansatt med egen kalender.") + ikkeLagtInn};
    if (!katalogLesbar(m_katalog))
        return {false, QStringLiteral("Kalendermappen \"%1\" kan ikke leses.").arg(m_katalog) + ikkeLagtInn};
    const QString sti = filFor(nr);
    const Skrivelaas laas(sti);
    if (!laas.holdt())
        return {false, QStringLiteral("Kalenderfilen \"%1\" er i bruk av et annet program.").arg(sti) + ikkeLagtInn +
                           QStringLiteral(" Prøv igjen om litt.")};
    QByteArray innhold;
    if (QFileInfo::exists(sti)) {
        std::optional<QByteArray> lest = lesFil(sti);
        if (!lest)
            return {false,
                    QStringLiteral("Kalenderfilen \"%1\" kan ikke leses og er ikke endret.").arg(sti) + ikkeLagtInn};
        innhold = std::move(*lest);
    }
    const Kalenderfil foer(innhold);
    if (!foer.ren())
        return {false, QStringLiteral("Kalenderfilen \"%1\" er skadet i linje %2 og er ikke endret.")
                               .arg(sti)
                               .arg(foer.feillinje()) +
                           ikkeLagtInn + QStringLiteral(" Kontakt systemansvarlig.")};

    // What the user typed goes in as text; a control character would only make the file unclean.
    auto somTekst = [](QString t) {
        t.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
        return t.toUtf8();
    };
    const QByteArray uid = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    const QByteArray emneUtf8 = somTekst(emne);
    const QByteArray tekstUtf8 = somTekst(tekst);
    const IcalKomponent h(icalcomponent_new(ICAL_VEVENT_COMPONENT));
    icalcomponent_add_property(h.get(), icalproperty_new_uid(uid.constData()));
    icalcomponent_add_property(h.get(), icalproperty_new_dtstamp(utcTid(QDateTime::currentDateTimeUtc())));
    icalcomponent_add_property(h.get(), icalproperty_new_dtstart(utcTid(fra)));
    icalcomponent_add_property(h.get(), icalproperty_new_dtend(utcTid(std::max(fra, til))));
    // An empty text is left out: the calendar library reads one as an error.
    if (!emneUtf8.isEmpty())
        icalcomponent_add_property(h.get(), icalproperty_new_summary(emneUtf8.constData()));
    if (!tekstUtf8.isEmpty())
        icalcomponent_add_property(h.get(), icalproperty_new_description(tekstUtf8.constData()));
    icalcomponent_add_property(h.get(), icalproperty_new_transp(ICAL_TRANSP_OPAQUE));
    icalproperty* fravaer = icalproperty_new_x("OOF");
    icalproperty_set_x_name(fravaer, "X-MICROSOFT-CDO-BUSYSTATUS");
    icalcomponent_add_property(h.get(), fravaer);
    char* tekstform = icalcomponent_as_ical_string_r(h.get());
    const QByteArray hendelse(tekstform);
    free(tekstform);

    const QByteArray ny = foer.medHendelse(hendelse);
    const QString skrivefeil =
        QStringLiteral("Kalenderfilen \"%1\" kunne ikke skrives og er ikke endret.").arg(sti) + ikkeLagtInn;
    // What is written must read back cleanly with the one event more.
    const Kalenderfil etter(ny);
    if (!etter.ren() || etter.antallHendelser() != foer.antallHendelser() + 1 || ny.size() > MaksFilstorrelse)
        return {false, skrivefeil};
    QSaveFile fil(sti);
    if (!fil.open(QIODevice::WriteOnly) || fil.write(ny) != ny.size() || !fil.commit())
        return {false, skrivefeil};
    return {true, {}};
}
