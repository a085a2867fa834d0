/*
 * Converts between clock times, typed texts, dates and serial numbers, and edits the stamping
 * slots of a day. HentDagensDato and HentKlokken copy the server clock into the globals below;
 * KlokkeslettTekst, AarForDagMnd and MndTilbake read those copies, so the matching call must come
 * first. Hour values pass through one pair of converters between decimal hours and h.mm, which the
 * text functions build on. The slot functions find a place from the highest used slot and the
 * order of the times, then shift and fill.
 */
#include "core/data/DatoKlokke.h"

#include <QLocale>

#include <cmath>

#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Servertid.h"

int DagensAar = 0;
int DagensMaaned = 0;
int DagensDag = 0;
int KlokkeTime = 0;
int KlokkeMinutt = 0;
int KlokkeSekund = 0;
int KlokkeMillisekund = 0;

namespace {

// Snaps away the noise of binary fractions before a value is compared or rounded.
double kvantiser(double v)
{
    return std::round(v * 1e9) / 1e9;
}

// The fraction of a value (same sign as the value), snapped to the grid.
double brok(double v)
{
    return kvantiser(v - std::trunc(v));
}

// Round half to even of an already scaled value.
double rundHalvTilPar(double skalert)
{
    const double k = kvantiser(skalert);
    const double ned = std::floor(k);
    const double rest = k - ned;
    if (rest > 0.5)
        return ned + 1;
    if (rest < 0.5)
        return ned;
    // Exactly half: the even neighbour wins, so 12.5 gives 12 and 13.5 gives 14.
    return std::fmod(ned, 2.0) == 0.0 ? ned : ned + 1;
}

// Pads to two digits but never cuts: 7 gives 07, and 2004 stays 2004.
QString toSiffer(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Reads a number as the old number reader did: point as decimal separator, whole text.
bool lesTall(const QString& tekst, double& v)
{
    bool ok = false;
    v = QLocale::c().toDouble(tekst, &ok);
    return ok && std::isfinite(v);
}

} // namespace

QDateTime ServerNaa()
{
    // The offset is in days: 1/1440 of a day becomes 60000 ms.
    const qint64 avvikMs = std::llround(ServertidAvvik * 86400000.0);
    return Klokke::aktiv().naa().addMSecs(avvikMs);
}

void HentDagensDato()
{
    const QDate d = ServerNaa().date();
    DagensAar = d.year();
    DagensMaaned = d.month();
    DagensDag = d.day();
}

void HentKlokken()
{
    const QTime t = ServerNaa().time();
    KlokkeTime = t.hour();
    KlokkeMinutt = t.minute();
    KlokkeSekund = t.second();
    KlokkeMillisekund = t.msec();
}

QString KlokkeslettTekst(int format)
{
    const QString hh = toSiffer(KlokkeTime);
    const QString mm = toSiffer(KlokkeMinutt);
    switch (format) {
    case 1:
        return hh + u':' + mm + u':' + toSiffer(KlokkeSekund);
    case 2:
        return hh + u':' + mm;
    case 3:
        return hh + mm;
    case 4:
        return hh + QStringLiteral(" Tim og ") + mm + QStringLiteral(" Min");
    case 5:
        return hh + u'.' + mm;
    default:
        return {};
    }
}

double AvrundDesimaler(double verdi, int desimaler)
{
    // Reports round millions of values to a few places: the usual scales are not computed each time.
    static constexpr double skalaer[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
    const double skala = desimaler >= 0 && desimaler < 5 ? skalaer[desimaler] : std::pow(10.0, desimaler);
    return rundHalvTilPar(verdi * skala) / skala;
}

double AvrundKlokkeslett(int time, int minutt, int modus)
{
    // This mode ignores the setting. 00:00 to 00:05 becomes minute 1, which gives 0.02 and not
    // 0.00; 07:15 to 07:35 becomes 7.5; 15:45 to 16:05 becomes 16.0; from 23:45 the result is 24.0
    // of the same day.
    if (modus == 53) {
        if (time == 0 && minutt <= 5)
            minutt = 1;
        else if (time == 7 && minutt >= 15 && minutt <= 35)
            minutt = 30;
        else if (time == 15 && minutt >= 45) {
            time = 16;
            minutt = 0;
        } else if (time == 16 && minutt <= 5)
            minutt = 0;
        else if (time == 23 && minutt >= 45) {
            time = 24;
            minutt = 0;
        }
        return time + AvrundDesimaler(minutt / 60.0, 2);
    }
    switch (Oppsett.Avrunding_Min & 0xff) {
    case 1:
        return time + AvrundDesimaler(minutt / 60.0, 2);
    case 5: {
        // The nearest multiple of five minutes, written as hundredths.
        static constexpr double tabell[] = {0.00, 0.08, 0.17, 0.25, 0.33, 0.42, 0.50,
                                            0.58, 0.67, 0.75, 0.83, 0.92, 1.00};
        // Adding 2 before the division picks the nearest five: minute 37 gives step 7 (0.58), and
        // minute 58 gives step 12, a whole hour more.
        const int trinn = qBound(0, (minutt + 2) / 5, 12);
        return time + tabell[trinn];
    }
    default:
        return time + minutt / 60.0;
    }
}

QDateTime AvrundTilHalvtime(const QDateTime& tid)
{
    const QTime t = tid.time();
    QDateTime r = tid;
    // Rounds down, not to the nearest: 14:59 becomes 14:30, and the seconds are dropped.
    r.setTime(QTime(t.hour(), t.minute() >= 30 ? 30 : 0));
    return r;
}

double AvrundTimerTilMinutt(double timer)
{
    // Goes through the h.mm text and back, so the value lands on the hundredth of a whole minute:
    // 7.51 becomes "7.31" and then 7.52.
    const TallResultat r = LesKlokkeslett(TimerTekst(timer));
    return r.ok() ? r.verdi : timer;
}

double DesimalTilTimeMin(double timer)
{
    // The sign is put back last, so -1.5 gives -1.30 just as 1.5 gives 1.30.
    const double fortegn = timer < 0 ? -1.0 : 1.0;
    double hele = std::trunc(std::fabs(timer));
    double min = rundHalvTilPar(brok(std::fabs(timer)) * 60.0) / 100.0;
    // Minutes that round up to 60 carry into the hour: 7.995 gives 59.7, rounded to 60, and so
    // 8.00 instead of 7.60.
    if (min >= 0.6) {
        min = 0.0;
        hele += 1.0;
    }
    return fortegn * (hele + min);
}

double TimeMinTilDesimal(double timeMin)
{
    const double fortegn = timeMin < 0 ? -1.0 : 1.0;
    const double a = std::fabs(timeMin);
    double hele = std::trunc(a);
    double rest = brok(a);
    if (rest >= 1.0) {
        hele += 1.0;
        rest = 0.0;
    }
    // 7.30 gives 0.30 / 0.6 * 100 = 50 and so 7.5; 7.20 gives 33.33 and so 7.33.
    return fortegn * (hele + rundHalvTilPar(rest / 0.6 * 100.0) / 100.0);
}

QString TimerTekst(double timer)
{
    return QString::asprintf("%4.2f", DesimalTilTimeMin(timer));
}

QString TimerTekstBred(double timer)
{
    return QString::asprintf("%6.2f", DesimalTilTimeMin(timer));
}

QString TimerTekstMedSkille(double timer, const QString& skille)
{
    const double tm = DesimalTilTimeMin(timer);
    const double a = std::fabs(tm);
    const int hh = static_cast<int>(std::trunc(a));
    // The difference may fall just under the whole minute, so it is rounded before the cast. With
    // a colon, -1.5 gives -01:30.
    const int mm = static_cast<int>(rundHalvTilPar((a - hh) * 100.0));
    return (tm < 0 ? QStringLiteral("-") : QString()) + toSiffer(hh) + skille + toSiffer(mm);
}

void TimerTilTimeOgMinutt(double timer, int& time, int& minutt)
{
    const QString t = TimerTekstMedSkille(timer, QString());
    bool okT = false, okM = false;
    // Only four characters count as hhmm. A negative value, or 100 hours and more, makes a longer
    // text, and both results become 0.
    const int hh = t.size() == 4 ? t.left(2).toInt(&okT) : 0;
    const int mm = t.size() == 4 ? t.right(2).toInt(&okM) : 0;
    if (!okT || !okM || hh < 0 || mm < 0) {
        time = 0;
        minutt = 0;
        return;
    }
    time = hh;
    minutt = mm;
}

QString DesimalTekstKomma(double verdi)
{
    QString t = QString::asprintf("%4.2f", verdi);
    const qsizetype p = t.indexOf(u'.');
    if (p >= 0)
        t[p] = u',';
    return t;
}

// A comma decides the reading: "7,75" is 7.75 decimal hours, while "7.30" and "7:30" are hours and
// minutes and give 7.5. No upper limit applies, and on failure verdi stays 0.
TallResultat LesKlokkeslett(const QString& tekst)
{
    QString t = tekst.trimmed();
    TallResultat r;
    if (t.contains(u',')) {
        // Decimal hours typed with a comma, read by Norwegian rules whatever the machine.
        bool ok = false;
        const double v = QLocale(QLocale::NorwegianBokmal, QLocale::Norway).toDouble(t, &ok);
        if (!ok || !std::isfinite(v))
            r.feil = u'\'' + t + QStringLiteral("' er ikke en gyldig desimalverdi");
        else
            r.verdi = v;
        return r;
    }
    t = KolonTilPunktum(t);
    if (t.isEmpty())
        t = QStringLiteral("0.00");
    double v = 0;
    // The minutes of a negative h.mm value are bounded as well as those of a positive one.
    if (lesTall(t, v) && std::fabs(brok(v)) < 0.6) {
        r.verdi = TimeMinTilDesimal(v);
        return r;
    }
    r.feil =
        QStringLiteral("Ugyldig verdi. Beklager, men \"") + t + QStringLiteral("\" er ikke et gyldig klokkeslett!");
    return r;
}

double TolkKlokkeslett(const QString& tekst)
{
    // Hundredths after a comma become minutes first, so "7,50" and "7.30" both end as 7.5.
    QString t = KolonTilPunktum(HundredelerTilMinutter(tekst.trimmed()));
    if (t == QStringLiteral("00.00"))
        t.clear();
    double v = 0;
    const bool erTall = lesTall(t, v);
    // Digits without a separator are read as hhmm: "730" becomes 7.30, while "7" and "12" stay
    // whole hours.
    if (erTall && !t.contains(u'.') && t.size() > 2)
        v /= 100.0;
    if (erTall && v >= 0 && brok(v) < 0.6 && kvantiser(v) <= 24.0)
        return TimeMinTilDesimal(v);
    return t.isEmpty() ? 0.0 : -1.0;
}

QString HundredelerTilMinutter(const QString& tekst)
{
    const qsizetype p = tekst.indexOf(u',');
    if (p < 0)
        return tekst;
    int hundredeler = 0;
    const QChar f = p + 1 < tekst.size() ? tekst.at(p + 1) : QChar();
    const QChar s = p + 2 < tekst.size() ? tekst.at(p + 2) : QChar();
    if (f.isDigit() && f.unicode() < 128) {
        hundredeler = (f.unicode() - '0') * 10;
        if (s.isDigit() && s.unicode() < 128)
            hundredeler += s.unicode() - '0';
    }
    // 75 hundredths give 45 minutes and 99 give 59, so the result never reaches 60 and no hour is
    // carried. Digits after the second are ignored.
    const int minutter = (hundredeler * 6 + 5) / 10; // no exact halves occur
    return tekst.left(p) + u'.' + toSiffer(minutter);
}

QString KolonTilPunktum(const QString& tekst)
{
    // Only the first colon is changed, so 7:30:15 becomes 7.30:15, which is no number to lesTall.
    QString t = tekst;
    const qsizetype p = t.indexOf(u':');
    if (p >= 0)
        t[p] = u'.';
    return t;
}

QString PunktumTilKomma(const QString& tekst)
{
    QString t = tekst;
    return t.replace(u'.', u',');
}

bool HarPunktum(const QString& tekst)
{
    return tekst.contains(u'.');
}

int DagNr(int dag, int mnd, int aar)
{
    if (dag == 0 || mnd == 0 || aar == 0)
        return 0;
    // A 16-bit serial would wrap silently past 2078 (and below 1900): such a date has no serial.
    if (aar < 1900 || aar > SisteGyldigeAar)
        return 0;
    if (aar == 1900 && mnd == 1)
        return dag - 1;
    if (aar == 1900 && mnd == 2)
        return dag + 30;
    // Years are counted from March, which puts the leap day last in its year. 29/2/2000 is month
    // 11 of 1999: 337 + 36159 + 29 + 58 = 36583.
    int m = mnd - 3;
    int a = aar;
    if (mnd <= 2) {
        m = mnd + 9;
        a = aar - 1;
    }
    return ((m * 153 + 2) / 5 + ((a - 1900) * 1461) / 4 + dag + 58) & 0xffff;
}

void DagNrTilDato(int serienr, int& dag, int& mnd, int& aar)
{
    const int s = serienr & 0xffff;
    // Undoes DagNr for 1 March 1900 and later: 36583 gives c = 146099, year step 99, month 11 and
    // day 29, thus 29/2/2000.
    if (s > 58) {
        int c = 4 * s - 233;
        const int a = c / 1461;
        c = (c % 1461) / 4 * 5 + 2;
        const int m = c / 153;
        dag = (c % 153) / 5 + 1;
        if (m <= 9) {
            mnd = m + 3;
            aar = 1900 + a;
        } else {
            mnd = m - 9;
            aar = 1901 + a;
        }
    } else if (s >= 31) {
        dag = s - 30;
        mnd = 2;
        aar = 1900;
    } else {
        dag = s + 1;
        mnd = 1;
        aar = 1900;
    }
}

QString DagNrTilTekst(int serienr, int format)
{
    if (serienr == 0)
        return {};
    int d, m, a;
    DagNrTilDato(serienr, d, m, a);
    if (format == 1)
        return toSiffer(d) + u'/' + toSiffer(m) + u'/' + toSiffer(a % 100);
    if (format == 2)
        return toSiffer(d) + u'/' + toSiffer(m);
    return QStringLiteral("?\?/?\?/?\?");
}

QString DatoTekst(int dag, int mnd, int aar)
{
    return toSiffer(dag) + u'/' + toSiffer(mnd) + u'/' + toSiffer(aar);
}

QString DagMndTekst(int dag, int mnd)
{
    return toSiffer(dag) + u'/' + toSiffer(mnd);
}

void TekstTilDagMnd(const QString& tekst, int& dag, int& mnd)
{
    auto tall = [](const QString& del) {
        int v = 0;
        bool negativ = false;
        for (const QChar c : del) {
            if (c == u'-')
                negativ = true;
            else if (c.unicode() >= '0' && c.unicode() <= '9')
                v = v * 10 + (c.unicode() - '0');
        }
        return negativ ? -v : v;
    };
    // Takes two characters from each end and skips what is no digit, so "24/12", "2412" and "5/3"
    // all work.
    dag = tall(tekst.left(2));
    mnd = tall(tekst.right(2));
    if (dag >= 32 || mnd < 0) {
        dag = 0;
        mnd = qMax(mnd, 0);
    }
}

bool GyldigDato(int dag, int mnd, int aar)
{
    // Years 0 to 99 pass as well as 1900 to 2078; those between are refused.
    if (dag < 1 || dag > 31 || mnd < 1 || mnd > 12 || aar > SisteGyldigeAar || (aar >= 100 && aar <= 1899) || aar < 0)
        return false;
    if ((mnd == 4 || mnd == 6 || mnd == 9 || mnd == 11) && dag > 30)
        return false;
    if (mnd == 2 && dag > 28)
        return dag == 29 && aar % 4 == 0 && aar != 0 && aar != 1900;
    return true;
}

bool ErSkuddaar(int aar)
{
    return aar % 4 == 0;
}

int DagerIMnd(int mnd, int aar)
{
    switch (mnd) {
    case 2:
        return ErSkuddaar(aar) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

int Ukedag(int dag, int mnd, int aar)
{
    // Serial 0 was a Monday, hence the added 1: 36583 gives 2, a Tuesday.
    return (DagNr(dag, mnd, aar) + 1) % 7;
}

QDate UkeStart(const QDate& dato)
{
    // Qt counts Monday as 1 and Sunday as 7, so a Sunday goes back six days to its Monday.
    return dato.addDays(1 - dato.dayOfWeek());
}

QDate UkeSlutt(const QDate& dato)
{
    return UkeStart(dato).addDays(6);
}

int DagIAaret(int dag, int mnd)
{
    // Counted in a leap year, so 29 February has its own number. Every working-period lookup asks
    // this, so it is a table rather than two day serials.
    static constexpr int foer[12] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
    if (!GyldigDato(dag, mnd, 2004))
        return 0;
    return foer[mnd - 1] + dag;
}

int MndNr(int mnd, int aar)
{
    if (mnd == 0 || aar == 0)
        return 0;
    return (aar - 1900) * 12 + mnd;
}

void MndNrTilMndAar(int serienr, int& mnd, int& aar)
{
    aar = 1900 + serienr / 12;
    mnd = serienr % 12;
    // December divides evenly and would land in month 0 of the next year: 1260 gives 2005 and 0,
    // corrected to December 2004.
    if (mnd == 0) {
        mnd = 12;
        aar -= 1;
    }
}

void NesteMnd(int& mnd, int& aar)
{
    if (mnd >= 12) {
        mnd = 1;
        ++aar;
    } else
        ++mnd;
}

void ForrigeMnd(int& mnd, int& aar)
{
    if (mnd <= 1) {
        mnd = 12;
        --aar;
    } else
        --mnd;
}

void NesteDag(int& dag, int& mnd, int& aar)
{
    // DagNr takes the date by value before DagNrTilDato writes to the same variables. The date
    // must have a serial, or the count starts from 0.
    DagNrTilDato(DagNr(dag, mnd, aar) + 1, dag, mnd, aar);
}

void ForrigeDag(int& dag, int& mnd, int& aar)
{
    DagNrTilDato(DagNr(dag, mnd, aar) - 1, dag, mnd, aar);
}

int AarForDagMnd(int dag, int mnd)
{
    // 50 is more than any day of a month, so the month weighs first. With today 20/11, both 5/11
    // and 24/12 fall in this year and 15/1 in the next.
    if (mnd * 50 + dag >= DagensMaaned * 50 + DagensDag || mnd == DagensMaaned)
        return DagensAar;
    return DagensAar + 1;
}

void MndTilbake(int antall, int& mnd, int& aar)
{
    MndNrTilMndAar(MndNr(DagensMaaned, DagensAar) - antall, mnd, aar);
}

namespace {

// Gauss's Easter rule with the constants for 1900 to 2099. For 2004: a = 9, b = 0, c = 2, d = 15
// and e = 5, so 15 + 5 - 9 = 11 April.
void BeregnPaaskedagFor(int aar, int& dag, int& mnd)
{
    constexpr int M = 24;
    constexpr int N = 5;
    const int a = aar % 19;
    const int b = aar % 4;
    const int c = aar % 7;
    const int d = (19 * a + M) % 30;
    const int e = (2 * b + 4 * c + 6 * d + N) % 7;
    if (22 + d + e <= 31) {
        dag = 22 + d + e;
        mnd = 3;
        return;
    }
    dag = d + e - 9;
    mnd = 4;
    // Two exceptions of the rule move Easter a week earlier: 1981 goes from 26 to 19 April, and
    // 1954 from 25 to 18.
    if (dag == 26)
        dag = 19;
    else if (dag == 25 && d == 28 && e == 6 && (11 * M + 11) % 30 < 19)
        dag = 18;
}

} // namespace

void BeregnPaaskedag(int aar, int& dag, int& mnd)
{
    // Every holiday lookup of a group with movable feasts asks for the year's Easter.
    thread_local int sisteAar = 0, sisteDag = 0, sisteMnd = 0;
    // Day 0 marks that nothing has been computed yet, since year 0 would equal the starting value
    // of sisteAar. Each thread keeps its own year, so no lock is needed.
    if (aar != sisteAar || sisteDag == 0) {
        BeregnPaaskedagFor(aar, sisteDag, sisteMnd);
        sisteAar = aar;
    }
    dag = sisteDag;
    mnd = sisteMnd;
}

QString UkedagNavn(int nr)
{
    static const char16_t* navn[] = {u"Søndag", u"Mandag", u"Tirsdag", u"Onsdag", u"Torsdag", u"Fredag", u"Lørdag"};
    return nr >= 0 && nr <= 6 ? QString::fromUtf16(navn[nr]) : QString();
}

QString UkedagKortNavn(int nr)
{
    static const char16_t* navn[] = {u"SØN", u"MAN", u"TIR", u"ONS", u"TOR", u"FRE", u"LØR"};
    return nr >= 0 && nr <= 6 ? QString::fromUtf16(navn[nr]) : QString();
}

QString MaanedNavn(int nr)
{
    static const char16_t* navn[] = {u"Januar", u"Februar", u"Mars",      u"April",   u"Mai",      u"Juni",
                                     u"Juli",   u"August",  u"September", u"Oktober", u"November", u"Desember"};
    if (nr >= 1 && nr <= 12)
        return QString::fromUtf16(navn[nr - 1]);
    return QStringLiteral("Ukjent måned: ") + QString::number(nr);
}

namespace {

char storAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

// The position of a new time: after every slot whose time is at or before it.
int innsettingsplass(const DagTider& dag, int n, double tid)
{
    if (n == 0)
        return 1;
    // Searches from the back and expects ascending times: with 8, 12 and 16 a new 12 gets slot 3,
    // after the equal one.
    int k = n;
    while (dag.Stemplingstider[k - 1] > tid && k > 1)
        --k;
    return dag.Stemplingstider[k - 1] > tid ? k : k + 1;
}

void flyttOpp(DagTider& dag, int p)
{
    // Runs from the last slot down so that none is overwritten before it has been copied; what
    // stood in the last slot is lost.
    for (int s = DagTider::AntallSlots; s > p; --s) {
        dag.Stemplingstider[s - 1] = dag.Stemplingstider[s - 2];
        dag.Statuskoder[s - 1] = dag.Statuskoder[s - 2];
    }
}

} // namespace

bool SlotBrukt(const DagTider& dag, int slot)
{
    const auto i = static_cast<std::size_t>(slot - 1);
    if (dag.Stemplingstider[i] != 0.0)
        return true;
    const char k = dag.Statuskoder[i];
    return k != ' ' && k != '\0' && storAscii(k) != Koder.EndretKode;
}

void SettStemplingstid(DagTider& dag, int slot, double tid)
{
    // Whatever the file would store as 0.00 is midnight.
    const bool midnatt = slot == 1 && std::nearbyint(tid * 100.0) <= 0.0;
    dag.Stemplingstider[static_cast<std::size_t>(slot - 1)] = midnatt ? MidnattsankomstTid : tid;
}

int AntallStemplinger(const DagTider& dag)
{
    // The highest used slot gives the count, so gaps below it are included: with slots 1 and 4
    // used the answer is 4.
    for (int s = DagTider::AntallSlots; s >= 1; --s)
        if (SlotBrukt(dag, s))
            return s;
    return 0;
}

void BlankStemplinger(DagTider& dag, int fra, int til)
{
    for (int s = qMax(fra, 1); s <= qMin(til, DagTider::AntallSlots); ++s) {
        dag.Stemplingstider[s - 1] = 0.0;
        dag.Statuskoder[s - 1] = ' ';
        dag.Prosjektnr[s - 1] = 0;
    }
}

char SettInnStempling(DagTider& dag, char kode, double tid)
{
    // On a full day, a time at or after the last stamping lands in the last slot and replaces it.
    const int p = qMin(innsettingsplass(dag, AntallStemplinger(dag), tid), DagTider::AntallSlots);
    flyttOpp(dag, p);
    SettStemplingstid(dag, p, tid);
    dag.Statuskoder[p - 1] = kode;
    return kode;
}

void SettInnStemplingPar(DagTider& dag, char kode1, char kode2, double tid1, double tid2)
{
    // Stops one slot short of the end so that the second stamping has room. Only tid1 is searched
    // for; tid2 goes straight into the next slot, so the times stay in order only if it fits
    // there.
    const int p = qMin(innsettingsplass(dag, AntallStemplinger(dag), tid1), DagTider::AntallSlots - 1);
    flyttOpp(dag, p);
    flyttOpp(dag, p);
    SettStemplingstid(dag, p, tid1);
    dag.Statuskoder[p - 1] = kode1;
    dag.Stemplingstider[p] = tid2;
    dag.Statuskoder[p] = kode2;
}

char KodeVedTidspunkt(const DagTider& dag, double tid)
{
    char kode = ' ';
    const int n = AntallStemplinger(dag);
    // The last match wins: with ascending times that is the latest stamping at or before tid.
    // Before the first one the code is blank.
    for (int s = 1; s <= n; ++s)
        if (kvantiser(dag.Stemplingstider[s - 1]) <= kvantiser(tid))
            kode = dag.Statuskoder[s - 1];
    return kode;
}

bool HarStemplingIIntervall(const DagTider& dag, double fra, double til)
{
    // The ends are left out with a hundredth to spare: for 8.00 to 12.00, 8.01 does not count but
    // 8.02 does.
    const double nedre = kvantiser(fra + 0.01);
    const double ovre = kvantiser(til - 0.01);
    const int n = AntallStemplinger(dag);
    for (int s = 1; s <= n; ++s) {
        const double t = kvantiser(dag.Stemplingstider[s - 1]);
        if (t > nedre && t < ovre)
            return true;
    }
    return false;
}

bool Overlapper(double fra1, double til1, double fra2, double til2)
{
    // Touching ends count as overlap: 8 to 12 and 12 to 16 gives true.
    return fra2 <= til1 && til2 >= fra1;
}

bool HarStatuskode(const DagTider& dag, char kode)
{
    for (const char k : dag.Statuskoder)
        if (storAscii(k) == storAscii(kode))
            return true;
    return false;
}

double SumArbeidstid(const DagTider& dag)
{
    double sum = 0.0;
    // Even slots close the odd ones before them: 8, 12, 12.5 and 16 give 4 + 3.5 = 7.5. A pair
    // without a closing time adds nothing.
    for (int s = 2; s <= DagTider::AntallSlots; s += 2)
        if (dag.Stemplingstider[s - 1] > 0)
            sum += dag.Stemplingstider[s - 1] - dag.Stemplingstider[s - 2];
    return sum;
}
