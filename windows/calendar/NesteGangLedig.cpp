/*
 * Works out when an employee is next free, as a date with minutes from midnight. init asks the
 * calendar whether it knows him, sets the earliest moment and makes the first search; after that
 * Historikk steps forward through FinnNesteLedige or back through the kept proposals. With a
 * calendar in use, FinnNesteLedige first looks later on the same day, then goes from working day
 * to working day and narrows the normal hours with FinnLedigTid. m_fra carries the state between
 * calls: -1 means no proposal yet, while 0 or more makes the next search go on from m_dato.
 */
#include "windows/calendar/NesteGangLedig.h"

#include <cmath>
#include <optional>
#include <utility>

#include "core/data/DatoKlokke.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattkalender.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/PaalagtOvertid.h"
#include "core/engine/TimelisteBufferVakt.h"
#include "platform/Kalender.h"

namespace {

// However busy his calendar, the search gives up where the working-day search does: about three
// years on.
constexpr int MaksSoekedager = 36 * 31;

// Rounds because a fraction of an hour is seldom exact in binary: 8.2 * 60 comes out just under
// 492, and cutting it off would give 491.
int Minutter(double timer)
{
    return static_cast<int>(std::lround(timer * 60.0));
}

// Minutes may run past the day: 1440 gives 00:00 the next day and 1530 gives 01:30 there. QTime
// alone would wrap round and lose the day.
QDateTime Tidspunkt(const QDate& dato, int minutter)
{
    return QDateTime(dato.addDays(minutter / 1440), QTime(0, 0).addSecs(minutter % 1440 * 60));
}

// Later by what the clock shows: a time the clock skips on the night it goes forward is still a
// time of that day's working hours, though no instant.
bool SenereEnn(const QDateTime& a, const QDateTime& b)
{
    return std::pair(a.date(), a.time()) > std::pair(b.date(), b.time());
}

int MinutterFra(const QDate& dato, const QDateTime& tid)
{
    return static_cast<int>(dato.daysTo(tid.date()) * 1440 + tid.time().msecsSinceStartOfDay() / 60000);
}

} // namespace

QString MinutterTekst(int minutter)
{
    return QStringLiteral("%1.%2")
        .arg(minutter / 60, 2, 10, QLatin1Char('0'))
        .arg(minutter % 60, 2, 10, QLatin1Char('0'));
}

LedigPeriode FinnLedigTid(const QString& ledigOpptatt, const QDateTime& fra, const QDateTime& til)
{
    // The characters are half hours of the wall clock, so times are compared by what the clock
    // shows (minutes from the 1st at 00:00), never as instants: on the nights the clocks change the
    // two orders differ, and a time the clock skips is no instant at all.
    const QDate forste(fra.date().year(), fra.date().month(), 1);
    const int dager = forste.daysInMonth();
    auto vegg = [&](const QDate& dato, int time, int minutt) {
        return forste.daysTo(dato) * 1440 + time * 60 + minutt;
    };
    auto tidspunkt = [&](qint64 minutter) {
        return QDateTime(forste.addDays(minutter / 1440), QTime(int(minutter % 1440 / 60), int(minutter % 60)));
    };
    // For 08:10 to 15:20 on the 1st this gives 480 and 930: reading starts at character 16,
    // counted from 0, and the answer can end up to a quarter of an hour after til.
    const qint64 fraR = vegg(fra.date(), fra.time().hour(), fra.time().minute() >= 30 ? 30 : 0);
    const qint64 tilR = vegg(til.date(), til.time().hour(), til.time().minute() > 14 ? 30 : 0);
    std::optional<qint64> start;
    std::optional<qint64> slutt;
    // The characters before the from time count for nothing.
    const qsizetype foersteK = std::max<qint64>(0, fraR / 30);
    qint64 slot = foersteK > 0 && (foersteK - 1) / 48 < dager ? (foersteK - 1) * 30 : -1;
    for (qsizetype k = foersteK; k < ledigOpptatt.size(); ++k) {
        // A character past the month's last day stands where the one before it stood.
        if (k / 48 < dager)
            slot = k * 30;
        if (slot < fraR)
            continue;
        // A free character at the to time itself still opens a period, which then ends there too,
        // so start and end can be equal.
        if (slot > tilR) {
            if (start)
                slutt = tilR;
            break;
        }
        const QChar c = ledigOpptatt[k];
        if (!start && c == QLatin1Char('0')) {
            start = slot;
        } else if (start && c == QLatin1Char('1')) {
            slutt = slot;
            break;
        }
    }
    // Free to the end of what the month tells (a day that works until midnight on its last day):
    // free until the to time.
    if (start && !slutt)
        slutt = tilR;
    LedigPeriode svar;
    if (start) {
        svar.start = tidspunkt(*start);
        svar.slutt = tidspunkt(*slutt);
    }
    return svar;
}

LedigPeriode FinnLedigTidIOutlook(const Ansatt& ansatt, const QDateTime& fra, const QDateTime& til)
{
    const std::optional<QString> ledig =
        Kalender::aktiv().ledigOpptatt(ansatt.AnsattNr, fra.date().month(), fra.date().year());
    if (!ledig)
        throw TimelisteFeil(QStringLiteral("Oppslag mot outlook kalender: Brukeren ") + HentFulltNavn(ansatt) +
                            QStringLiteral(" finnes i outlook, men har ingen gyldig kalender tilgjengelig."));
    return FinnLedigTid(*ledig, fra, til);
}

void NesteGangLedig::init(AnsattPtr ansatt)
{
    m_ansatt = std::move(ansatt);
    m_feil = Ok;
    const QDateTime naa = ServerNaa();
    m_tidligsteTidspunkt = naa;
    m_historie.clear();
    m_outlookBrukerFinnes = false;

    Kalender& kalender = Kalender::aktiv();
    if (kalender.tilkoblet()) {
        m_kalStatus = QStringLiteral("Benytter Outlook kombinert med info fra Korvanta");
        switch (kalender.finnMottaker(m_ansatt->AnsattNr)) {
        case Kalender::Mottaker::Funnet:
            m_outlookBrukerFinnes = true;
            break;
        // This failure and the one below leave m_outlookBrukerFinnes false, so the search still
        // runs, on working time alone.
        case Kalender::Mottaker::IkkeFunnet:
            m_kalStatus = QStringLiteral("Finner ikke dette navnet i Outlook. Info fra Korvanta benyttes. ");
            m_feil = IkkeIKalender;
            break;
        case Kalender::Mottaker::Feil:
            m_kalStatus = QStringLiteral("Klarer ikke finne kalenderen til denne brukeren på nettverket.");
            m_feil = KalenderUtilgjengelig;
            break;
        }
    } else {
        m_kalStatus = QStringLiteral("Benytter info fra arbeidstid og timeliste");
    }

    // Someone out with an expected return is not free before it.
    const AnsattStatus& status = m_ansatt->Status;
    if (status.Inne == 0 && status.TilbakeDag != 0 && status.TilbakeMnd != 0) {
        const QDate retur(AarForDagMnd(status.TilbakeDag, status.TilbakeMnd), status.TilbakeMnd, status.TilbakeDag);
        if (retur.isValid() && std::isfinite(status.TilbakeKl) && status.TilbakeKl >= 0 && status.TilbakeKl < 48) {
            const QDateTime returTid = Tidspunkt(retur, Minutter(status.TilbakeKl));
            if (SenereEnn(returTid, naa))
                m_tidligsteTidspunkt = returTid;
        }
    }
    m_dato = m_tidligsteTidspunkt.date();
    m_fra = -1;
    m_til = -1;
    m_tidValgbar = true;
    FinnNesteLedige();
}

void NesteGangLedig::FinnNesteLedige()
{
    if (!m_ansatt)
        return;
    // Held to the end of the method, so leaving by the error FinnLedigTidIOutlook throws is
    // covered as well.
    const TimelisteBufferVakt vakt;
    const Ansatt& a = *m_ansatt;
    const QDateTime naa = ServerNaa();

    // More free time later the same day?
    if (harResultat() && m_outlookBrukerFinnes) {
        const int slutt = Minutter(HentNormaltidSlutt(a, m_dato.day(), m_dato.month(), m_dato.year()));
        // With hours until 16:00 and a proposal of 08:00 to 10:00, this asks for 10:00 to 16:00.
        // Once a proposal reaches 16:00 the answer can be the empty period 16:00 to 16:00, which
        // the test for unequal times turns down.
        const LedigPeriode p = FinnLedigTidIOutlook(a, Tidspunkt(m_dato, m_til), Tidspunkt(m_dato, slutt));
        m_fra = p.start.isNull() ? 0 : MinutterFra(m_dato, p.start);
        m_til = p.slutt.isNull() ? 0 : MinutterFra(m_dato, p.slutt);
        if (!p.start.isNull() && !p.slutt.isNull() && p.start != p.slutt) {
            m_tidValgbar = true;
            m_tidligsteDato = m_tidligsteTidspunkt.date().addDays(-1);
            return;
        }
    }

    // dag is the day before the first candidate. A proposal already given uses up its day, and so
    // does today once the clock has reached the end of normal hours: 16:30 is 16.5, past an end at
    // 16.0.
    QDate dag;
    if (harResultat()) {
        dag = m_dato;
    } else if (m_dato == naa.date()) {
        const double slutt = HentNormaltidSlutt(a, m_dato.day(), m_dato.month(), m_dato.year());
        if (slutt <= naa.time().hour() + naa.time().minute() / 60.0) {
            dag = m_dato;
            m_tidligsteTidspunkt = m_tidligsteTidspunkt.addDays(1);
        } else {
            dag = m_dato.addDays(-1);
        }
    } else {
        dag = m_dato.addDays(-1);
    }

    const QDate grense = dag.addDays(MaksSoekedager);
    for (;;) {
        int d = dag.day(), m = dag.month(), y = dag.year();
        // d, m and y are read back as the day found. dag moves along with them, so a day with
        // nothing free is left behind on the next round and grense is reached in the end.
        if (dag >= grense || !FinnNesteDagUtenFravaer(a, d, m, y)) {
            m_feil = IngenArbeidstid;
            m_kalStatus = QStringLiteral("Arbeidstiden er ikke definert!");
            break;
        }
        dag = QDate(y, m, d);
        m_dato = dag;
        m_fra = Minutter(HentNormaltidStart(a, d, m, y));
        m_til = Minutter(HentNormaltidSlutt(a, d, m, y));
        m_tidValgbar = true;
        if (!m_outlookBrukerFinnes)
            break;
        QDateTime fra = Tidspunkt(dag, m_fra);
        if (SenereEnn(naa, fra))
            fra = AvrundTilHalvtime(naa);
        const LedigPeriode p = FinnLedigTidIOutlook(a, fra, Tidspunkt(dag, m_til));
        m_fra = p.start.isNull() ? 0 : MinutterFra(dag, p.start);
        m_til = p.slutt.isNull() ? 0 : MinutterFra(dag, p.slutt);
        if (!p.start.isNull() || !p.slutt.isNull())
            break;
    }
    m_tidligsteDato = m_tidligsteTidspunkt.date().addDays(-1);
}

// The proposal is kept before the search, which overwrites it. Stepping back takes the newest one
// first without searching, and with none kept it changes nothing.
void NesteGangLedig::Historikk(bool fram)
{
    if (fram) {
        m_historie.append({m_dato, m_fra, m_til, m_tidValgbar});
        FinnNesteLedige();
    } else if (!m_historie.isEmpty()) {
        const THistorie h = m_historie.takeLast();
        m_dato = h.Dato;
        m_fra = h.Frakl;
        m_til = h.TilKl;
        m_tidValgbar = h.tidValgbar;
    }
}

// Times of 0 rather than -1 make harResultat true, so the next search goes on from this date. The
// entry Historikk keeps for it has tidValgbar false, so stepping back to it locks the time fields
// again.
void NesteGangLedig::VelgDato(const QDate& dato)
{
    m_dato = dato;
    m_fra = 0;
    m_til = 0;
    m_tidValgbar = false;
}

// The employee and the current proposal stay; a search after this without a new init would go by
// working time alone.
void NesteGangLedig::CleanUp()
{
    m_historie.clear();
    m_outlookBrukerFinnes = false;
}

// A calendar that failed or does not know him still gives a text, since the proposal then rests on
// working time.
QString NesteGangLedig::Celletekst() const
{
    if (m_feil == IngenArbeidstid || !harResultat())
        return {};
    return m_dato.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(": ") + MinutterTekst(m_fra) +
           QStringLiteral(" - ") + MinutterTekst(m_til);
}
