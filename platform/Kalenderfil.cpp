#include "platform/Kalenderfil.h"

#include <QList>
#include <QStringDecoder>

#include <algorithm>
#include <libical/ical.h>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/IcalKomponent.h"

namespace {

// One block of the file as its lines give it.
struct Blokk {
    icalcomponent_kind art;
    QByteArray navn;
    int linje;                     // its BEGIN line
    std::map<int, int> egenskaper; // property kind -> number of lines
    std::vector<std::size_t> barn;
};

bool erNavnetegn(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

bool erXNavn(const QByteArray& navn)
{
    return navn.startsWith("X-") && navn.size() > 2;
}

// The blocks the format knows, with the block each must stand in; X- blocks may stand in any.
struct KjentBlokk {
    const char* navn;
    icalcomponent_kind art;
    icalcomponent_kind i;
};
constexpr KjentBlokk KjenteBlokker[] = {
    {"VCALENDAR", ICAL_VCALENDAR_COMPONENT, ICAL_NO_COMPONENT},
    {"VEVENT", ICAL_VEVENT_COMPONENT, ICAL_VCALENDAR_COMPONENT},
    {"VTODO", ICAL_VTODO_COMPONENT, ICAL_VCALENDAR_COMPONENT},
    {"VJOURNAL", ICAL_VJOURNAL_COMPONENT, ICAL_VCALENDAR_COMPONENT},
    {"VFREEBUSY", ICAL_VFREEBUSY_COMPONENT, ICAL_VCALENDAR_COMPONENT},
    {"VTIMEZONE", ICAL_VTIMEZONE_COMPONENT, ICAL_VCALENDAR_COMPONENT},
    {"VAVAILABILITY", ICAL_VAVAILABILITY_COMPONENT, ICAL_VCALENDAR_COMPONENT},
    {"STANDARD", ICAL_XSTANDARD_COMPONENT, ICAL_VTIMEZONE_COMPONENT},
    {"DAYLIGHT", ICAL_XDAYLIGHT_COMPONENT, ICAL_VTIMEZONE_COMPONENT},
    {"AVAILABLE", ICAL_XAVAILABLE_COMPONENT, ICAL_VAVAILABILITY_COMPONENT},
    {"VALARM", ICAL_VALARM_COMPONENT, ICAL_VEVENT_COMPONENT},
    {"VALARM", ICAL_VALARM_COMPONENT, ICAL_VTODO_COMPONENT},
};

// The kind of a block named so inside the given one; none where it may not stand.
icalcomponent_kind Blokkart(const QByteArray& navn, std::optional<icalcomponent_kind> forelder)
{
    if (erXNavn(navn))
        return forelder ? ICAL_X_COMPONENT : ICAL_NO_COMPONENT;
    for (const KjentBlokk& k : KjenteBlokker)
        if (navn == k.navn && k.i == forelder.value_or(ICAL_NO_COMPONENT))
            return k.art;
    return ICAL_NO_COMPONENT;
}

// A property's kind by its name; none for a name the library does not know, which it would drop.
icalproperty_kind Egenskapsart(const QByteArray& navn)
{
    const icalproperty_kind art = icalproperty_string_to_kind(navn.constData());
    if (art == ICAL_XLICERROR_PROPERTY)
        return ICAL_NO_PROPERTY; // the library's own mark of a line it could not read
    if (erXNavn(navn))
        return art == ICAL_NO_PROPERTY ? ICAL_X_PROPERTY : art;
    return art == ICAL_X_PROPERTY ? ICAL_NO_PROPERTY : art;
}

bool KjentParameter(const QByteArray& navn)
{
    if (erXNavn(navn))
        return true;
    const icalparameter_kind art = icalparameter_string_to_kind(navn.constData());
    return art != ICAL_NO_PARAMETER && art != ICAL_IANA_PARAMETER && art != ICAL_X_PARAMETER;
}

// A content line taken apart: its name and its parameters' names upper-cased, and its value. None
// for a line that is not "name *(;param=value) : value".
struct Innholdslinje {
    QByteArray navn;
    QList<QByteArray> parametre;
    QByteArray verdi;
};

std::optional<Innholdslinje> TaFraHverandre(const QByteArray& l)
{
    Innholdslinje ut;
    qsizetype i = 0;
    auto navn = [&] {
        const qsizetype start = i;
        while (i < l.size() && erNavnetegn(l[i]))
            ++i;
        return l.mid(start, i - start).toUpper();
    };
    ut.navn = navn();
    if (ut.navn.isEmpty())
        return std::nullopt;
    while (i < l.size() && l[i] == ';') {
        ++i;
        const QByteArray parameter = navn();
        if (parameter.isEmpty() || i >= l.size() || l[i] != '=')
            return std::nullopt;
        for (++i;; ++i) {
            if (i < l.size() && l[i] == '"') {
                const qsizetype slutt = l.indexOf('"', i + 1);
                if (slutt < 0)
                    return std::nullopt;
                i = slutt + 1;
            } else {
                while (i < l.size() && l[i] != ';' && l[i] != ':' && l[i] != ',' && l[i] != '"')
                    ++i;
            }
            if (i >= l.size() || l[i] != ',')
                break;
        }
        ut.parametre << parameter;
    }
    if (i >= l.size() || l[i] != ':')
        return std::nullopt;
    ut.verdi = l.mid(i + 1);
    return ut;
}

bool HarStyretegn(const QByteArray& l)
{
    for (const char c : l)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f)
            return true;
    return false;
}

bool ErUtf8(const QByteArray& l)
{
    QStringDecoder dekoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString tekst = dekoder(l);
    return !dekoder.hasError();
}

// Whether the library's reading of block i keeps it whole: the same kind, no error mark, at least
// as many lines of each property (a list value may become several) and the same blocks within.
// Gives the BEGIN line of the first block that differs.
int Avvik(icalcomponent* c, const std::vector<Blokk>& blokker, std::size_t i)
{
    const Blokk& b = blokker[i];
    if (icalcomponent_isa(c) != b.art)
        return b.linje;
    std::map<int, int> lest;
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_ANY_PROPERTY)) {
        if (icalproperty_isa(p) == ICAL_XLICERROR_PROPERTY)
            return b.linje;
        ++lest[icalproperty_isa(p)];
    }
    for (const auto& [art, antall] : b.egenskaper)
        if (lest[art] < antall)
            return b.linje;
    std::size_t n = 0;
    for (icalcomponent* k = icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT); k;
         k = icalcomponent_get_next_component(c, ICAL_ANY_COMPONENT), ++n) {
        if (n >= b.barn.size())
            return b.linje;
        if (const int avvik = Avvik(k, blokker, b.barn[n]))
            return avvik;
    }
    return n == b.barn.size() ? 0 : b.linje;
}

} // namespace

Kalenderfil::Kalenderfil(QByteArray innhold) : m_innhold(std::move(innhold))
{
    kontroller();
}

void Kalenderfil::feil(int linje)
{
    m_ren = false;
    m_feillinje = std::max(1, linje);
    m_hendelser = 0;
    m_sluttlinje = -1;
}

void Kalenderfil::kontroller()
{
    if (m_innhold.isEmpty())
        return;

    // The lines as written, a folded line joined to the one it continues.
    struct Linje {
        int nr;
        qsizetype start;
        qsizetype slutt; // after its last line end
        QByteArray tekst;
    };
    QList<Linje> linjer;
    int nr = 0;
    for (qsizetype pos = 0; pos < m_innhold.size();) {
        const qsizetype lf = m_innhold.indexOf('\n', pos);
        const qsizetype slutt = lf < 0 ? m_innhold.size() : lf;
        QByteArray tekst = m_innhold.mid(pos, slutt - pos);
        if (lf >= 0 && tekst.endsWith('\r'))
            tekst.chop(1);
        ++nr;
        const qsizetype neste = lf < 0 ? m_innhold.size() : lf + 1;
        if (tekst.startsWith(' ') || tekst.startsWith('\t')) {
            if (linjer.isEmpty() || linjer.last().tekst.isEmpty())
                return feil(nr);
            linjer.last().tekst += tekst.mid(1);
            linjer.last().slutt = neste;
        } else {
            linjer.append({nr, pos, neste, tekst});
        }
        pos = neste;
    }
    // The library drops an empty text (which the format allows) with an error mark: it reads the
    // file without those lines, and they are not missed.
    QList<std::pair<qsizetype, qsizetype>> utenTomTekst; // from..to of each line left out for it

    std::vector<Blokk> blokker;
    std::vector<std::size_t> aapne;
    bool lukket = false;
    for (const Linje& l : linjer) {
        // Nothing but empty lines after the calendar: a second one would not be read.
        if (lukket || l.tekst.isEmpty()) {
            if (!lukket || !l.tekst.isEmpty())
                return feil(l.nr);
            continue;
        }
        if (HarStyretegn(l.tekst) || !ErUtf8(l.tekst))
            return feil(l.nr);
        const std::optional<Innholdslinje> il = TaFraHverandre(l.tekst);
        if (!il)
            return feil(l.nr);
        if (il->navn == "BEGIN" || il->navn == "END") {
            const QByteArray navn = il->verdi.toUpper();
            if (!il->parametre.isEmpty() || navn.isEmpty() || !std::all_of(navn.begin(), navn.end(), erNavnetegn))
                return feil(l.nr);
            if (il->navn == "END") {
                if (aapne.empty() || blokker[aapne.back()].navn != navn)
                    return feil(l.nr);
                aapne.pop_back();
                if (aapne.empty()) {
                    lukket = true;
                    m_sluttlinje = l.start;
                    m_crlf = l.start >= 2 && m_innhold[l.start - 2] == '\r';
                }
                continue;
            }
            const icalcomponent_kind art =
                aapne.empty() ? Blokkart(navn, std::nullopt) : Blokkart(navn, blokker[aapne.back()].art);
            if (art == ICAL_NO_COMPONENT)
                return feil(l.nr);
            if (!aapne.empty())
                blokker[aapne.back()].barn.push_back(blokker.size());
            aapne.push_back(blokker.size());
            blokker.push_back({art, navn, l.nr, {}, {}});
            if (art == ICAL_VEVENT_COMPONENT)
                ++m_hendelser;
            continue;
        }
        const icalproperty_kind art = Egenskapsart(il->navn);
        if (aapne.empty() || art == ICAL_NO_PROPERTY ||
            !std::all_of(il->parametre.begin(), il->parametre.end(), KjentParameter))
            return feil(l.nr);
        if (!il->verdi.isEmpty()) {
            ++blokker[aapne.back()].egenskaper[art];
        } else if (art == ICAL_X_PROPERTY || icalproperty_kind_to_value_kind(art) == ICAL_TEXT_VALUE) {
            utenTomTekst.append({l.start, l.slutt});
        } else {
            return feil(l.nr);
        }
    }
    if (!lukket)
        return feil(nr);

    QByteArray tilBiblioteket;
    qsizetype fra = 0;
    for (const auto& [start, slutt] : utenTomTekst) {
        tilBiblioteket += m_innhold.mid(fra, start - fra);
        fra = slutt;
    }
    tilBiblioteket += m_innhold.mid(fra);
    const IcalKomponent lest(icalparser_parse_string(tilBiblioteket.constData()));
    if (!lest)
        return feil(1);
    if (const int avvik = Avvik(lest.get(), blokker, 0))
        return feil(avvik);
}

QByteArray Kalenderfil::medHendelse(const QByteArray& hendelse) const
{
    if (!m_ren)
        return {};
    if (m_innhold.isEmpty())
        return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Korvanta//Korvanta//NO\r\n" + hendelse +
               "END:VCALENDAR\r\n";
    QByteArray blokk = hendelse;
    if (!blokk.endsWith('\n'))
        blokk += "\r\n";
    if (!m_crlf)
        blokk.replace("\r\n", "\n");
    QByteArray ut = m_innhold;
    ut.insert(m_sluttlinje, blokk);
    return ut;
}
