/*
 * Checks time and date arithmetic: rounding and converting clock times, parsing and formatting
 * text, day and month serials, Easter, and inserting and finding stampings in a day. Two number
 * forms run through it: decimal hours, where half past seven is 7.5, and h.mm, where it is 7.30.
 * Table rows feed the conversions, while serials and Easter are also compared with independent
 * calculations over the supported range. Some functions read global settings or the active clock,
 * so those are set before the call and put back by cleanup().
 */
#include <QTest>

#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Servertid.h"

namespace {

// Easter Sunday by the anonymous Gregorian algorithm (Meeus), independent of the Gauss form.
QDate paaskeMeeus(int y)
{
    // For 1981 this gives a = 5, b = 19, d = 4, e = 3, g = 6 and h = 119 % 30 = 29; further down i
    // = 20, k = 1, l = 48 % 7 = 6 and m = 456 / 451 = 1.
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // h + l - 7 * m counts days after 22 March, and 114 is 3 * 31 + 21, so one division by 31
    // yields both month and day. For 1981 the sum is 142: month 4, remainder 18, hence 19 April.
    const int mnd = (h + l - 7 * m + 114) / 31;
    const int dag = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(y, mnd, dag);
}

// Fills the slots from index 0 in the order given. It neither sorts nor checks the count, so
// callers must list times in ascending order and stay within the arrays of DagTider; the remaining
// slots keep their defaults.
DagTider dagMed(std::initializer_list<std::pair<double, char>> plasser)
{
    DagTider d;
    int i = 0;
    for (const auto& [t, k] : plasser) {
        d.Stemplingstider[i] = t;
        d.Statuskoder[i] = k;
        ++i;
    }
    return d;
}

} // namespace

class TestDatoKlokke : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function and each data row, also when a check failed, so one case
    // cannot leave its settings to the next. Tests install clocks that live on their own stack,
    // which is why the active pointer has to be dropped here.
    void cleanup()
    {
        Oppsett.Avrunding_Min = 1;
        Koder.EndretKode = ' ';
        ServertidAvvik = 0;
        Klokke::settAktiv(nullptr);
    }

    void avrundKlokkeslett_data()
    {
        QTest::addColumn<int>("innstilling");
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("minutt");
        QTest::addColumn<int>("modus");
        QTest::addColumn<double>("ventet");
        // 31 minutes is 0.51667 hours, kept as 7.52: with setting 1 the result is rounded to
        // hundredths of an hour.
        QTest::newRow("1 min: 07:31") << 1 << 7 << 31 << 0 << 7.52;
        QTest::newRow("1 min: 07:30") << 1 << 7 << 30 << 0 << 7.5;
        QTest::newRow("1 min: 07:01") << 1 << 7 << 1 << 0 << 7.02;
        QTest::newRow("1 min: 07:59") << 1 << 7 << 59 << 0 << 7.98;
        // Minutes go to the nearest multiple of five before the conversion to hundredths: 07:31
        // becomes 07:30, 07:03 becomes 07:05 and so 7.08, and 07:58 carries into the next hour.
        QTest::newRow("5 min: 07:31") << 5 << 7 << 31 << 0 << 7.50;
        QTest::newRow("5 min: 07:02") << 5 << 7 << 2 << 0 << 7.0;
        QTest::newRow("5 min: 07:03") << 5 << 7 << 3 << 0 << 7.08;
        QTest::newRow("5 min: 07:57") << 5 << 7 << 57 << 0 << 7.92;
        QTest::newRow("5 min: 07:58") << 5 << 7 << 58 << 0 << 8.0;
        QTest::newRow("99: 07:31 unrounded") << 99 << 7 << 31 << 0 << 7 + 31 / 60.0;
        // 261 is 256 + 5, so the row must give the same answer as setting 5.
        QTest::newRow("low byte only: 256+5") << 261 << 7 << 31 << 0 << 7.50;
        // Mode 53 moves times near some half or full hours onto them, 07:20 to 7.5 and 16:04 to
        // 16.0, while 07:36 is far enough away to keep its own value of 7.6.
        QTest::newRow("53: 07:20") << 99 << 7 << 20 << 53 << 7.5;
        QTest::newRow("53: 07:36 unchanged") << 99 << 7 << 36 << 53 << 7.6;
        QTest::newRow("53: 15:50") << 99 << 15 << 50 << 53 << 16.0;
        QTest::newRow("53: 16:04") << 99 << 16 << 4 << 53 << 16.0;
        // Rounding up late in the evening gives 24.0, the end of the same day, and not 0.0.
        QTest::newRow("53: 23:50") << 99 << 23 << 50 << 53 << 24.0;
        // The result is one minute past midnight, 1 / 60 rounded to 0.02, and not 0.0. A zero time
        // with a blank code is an empty slot to AntallStemplinger(), so the difference matters.
        QTest::newRow("53: 00:03") << 99 << 0 << 3 << 53 << 0.02;
        QTest::newRow("53: 12:31") << 99 << 12 << 31 << 53 << 12.52;
    }
    void avrundKlokkeslett()
    {
        QFETCH(int, innstilling);
        QFETCH(int, time);
        QFETCH(int, minutt);
        QFETCH(int, modus);
        QFETCH(double, ventet);
        Oppsett.Avrunding_Min = innstilling;
        // QCOMPARE on doubles allows a relative difference of about 1e-12. That absorbs binary
        // noise but still tells 7.52 from the unrounded 7.51667.
        QCOMPARE(AvrundKlokkeslett(time, minutt, modus), ventet);
    }

    void timeMinOmregning_data()
    {
        QTest::addColumn<double>("timer");
        QTest::addColumn<double>("timeMin");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("7.5") << 7.5 << 7.30 << QStringLiteral("7.30");
        // 0.999 hours is 59.94 minutes, which rounds to 60 and must carry into the hour instead of
        // showing as 7.60.
        QTest::newRow("7.999 rolls over") << 7.999 << 8.0 << QStringLiteral("8.00");
        QTest::newRow("0.5") << 0.5 << 0.30 << QStringLiteral("0.30");
        QTest::newRow("10.75") << 10.75 << 10.45 << QStringLiteral("10.45");
        QTest::newRow("-1.25") << -1.25 << -1.15 << QStringLiteral("-1.15");
        // The subtraction leaves a tiny binary remainder beside 2, and the next row lies just
        // under 2. Cutting off the hour there would give 1, so the noise must be rounded away
        // before hours and minutes are split.
        QTest::newRow("17.10 - 15.10 is 2 hours") << 17.10 - 15.10 << 2.0 << QStringLiteral("2.00");
        QTest::newRow("just below 2") << 2.0 - 1e-13 << 2.0 << QStringLiteral("2.00");
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << 0.18 << QStringLiteral("0.18");
    }
    void timeMinOmregning()
    {
        QFETCH(double, timer);
        QFETCH(double, timeMin);
        QFETCH(QString, tekst);
        QCOMPARE(DesimalTilTimeMin(timer), timeMin);
        QCOMPARE(TimerTekst(timer), tekst);
    }

    // The way back from h.mm rounds to hundredths of an hour. That shifts a time by at most 0.005
    // hours, or 0.3 minutes, so rounding to whole minutes still recovers the original minute.
    void tilbakeTilDesimal_data()
    {
        QTest::addColumn<double>("timeMin");
        QTest::addColumn<double>("ventet");
        QTest::newRow("7.30") << 7.30 << 7.5;
        // 29 / 60 is 0.4833, hence 7.48. Minutes read as 28 because of a binary fraction would
        // show up as 7.47.
        QTest::newRow("7.29 (binary below .29)") << 7.29 << 7.48;
        QTest::newRow("0.01") << 0.01 << 0.02;
        QTest::newRow("17.10 - 15.10") << 17.10 - 15.10 << 2.0;
        QTest::newRow("-1.15") << -1.15 << -1.25;
    }
    void tilbakeTilDesimal()
    {
        QFETCH(double, timeMin);
        QFETCH(double, ventet);
        QCOMPARE(TimeMinTilDesimal(timeMin), ventet);
    }

    void tekstformer()
    {
        // The wide form pads to six characters with leading spaces, whereas the form with a
        // separator pads the hour with a zero.
        QCOMPARE(TimerTekstBred(7.5), QStringLiteral("  7.30"));
        QCOMPARE(TimerTekstMedSkille(7.5, QStringLiteral(":")), QStringLiteral("07:30"));
        QCOMPARE(TimerTekstMedSkille(7.5, QString()), QStringLiteral("0730"));
        QCOMPARE(DesimalTekstKomma(7.5), QStringLiteral("7,50"));
        int t = -1, m = -1;
        TimerTilTimeOgMinutt(13.75, t, m);
        QCOMPARE(t, 13);
        QCOMPARE(m, 45);
        // A negative time gives zero for both parts. The variables still hold 13 and 45 here, so
        // the check also shows that both are written.
        TimerTilTimeOgMinutt(-1.0, t, m);
        QCOMPARE(t, 0);
        QCOMPARE(m, 0);
        QCOMPARE(AvrundTimerTilMinutt(7.51), 7.52); // 7 h 30.6 min -> 7 h 31 min
        QCOMPARE(AvrundTimerTilMinutt(17.10 - 15.10), 2.0);
    }

    // The separator decides the meaning: a comma introduces hundredths of an hour, a colon or
    // point introduces minutes. Empty text is a valid zero, and hours have no upper limit here,
    // unlike in TolkKlokkeslett().
    void lesKlokkeslett_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<double>("ventet");
        QTest::addColumn<bool>("gyldig");
        QTest::newRow("comma is decimal hours") << QStringLiteral("7,25") << 7.25 << true;
        QTest::newRow("colon") << QStringLiteral("7:15") << 7.25 << true;
        QTest::newRow("point h.mm") << QStringLiteral(" 7.30 ") << 7.5 << true;
        QTest::newRow("empty") << QString() << 0.0 << true;
        QTest::newRow("no upper bound") << QStringLiteral("30.30") << 30.5 << true;
        QTest::newRow("negative") << QStringLiteral("-1.15") << -1.25 << true;
        QTest::newRow("7.70") << QStringLiteral("7.70") << 0.0 << false;
        // One digit after the point is read as tens of minutes, so this is 60 minutes and refused
        // just like 7.60 would be.
        QTest::newRow("7.6 is not below .6") << QStringLiteral("7.6") << 0.0 << false;
        QTest::newRow("negative minutes above 59") << QStringLiteral("-7.70") << 0.0 << false;
        QTest::newRow("letters") << QStringLiteral("abc") << 0.0 << false;
        QTest::newRow("bad comma number") << QStringLiteral("7,2x") << 0.0 << false;
    }
    void lesKlokkeslett()
    {
        QFETCH(QString, tekst);
        QFETCH(double, ventet);
        QFETCH(bool, gyldig);
        const TallResultat r = LesKlokkeslett(tekst);
        QCOMPARE(r.ok(), gyldig);
        // The value is compared for accepted text only; the 0.0 in the refused rows is a
        // placeholder that no check reads.
        if (gyldig)
            QCOMPARE(r.verdi, ventet);
    }

    // The comma groups thousands in the US locale and the point does so in the German one, so
    // parsing through the default locale could misread "7,25" or "7.15".
    void maskinensLocaleSpillerIngenRolle()
    {
        const QLocale foer;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const double komma = LesKlokkeslett(QStringLiteral("7,25")).verdi;
        const double punkt = LesKlokkeslett(QStringLiteral("7.15")).verdi;
        const double tolket = TolkKlokkeslett(QStringLiteral("7,50"));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const double tysk = LesKlokkeslett(QStringLiteral("7.15")).verdi;
        // The results are collected first and compared after the default locale is back. A failing
        // QCOMPARE returns from the function at once and would otherwise leave the changed locale
        // to later tests.
        QLocale::setDefault(foer);
        QCOMPARE(komma, 7.25);
        QCOMPARE(punkt, 7.25);
        QCOMPARE(tolket, 7.5);
        QCOMPARE(tysk, 7.25);
    }

    void lesKlokkeslettMelding()
    {
        QCOMPARE(LesKlokkeslett(QStringLiteral("7.70")).feil,
                 QStringLiteral("Ugyldig verdi. Beklager, men \"7.70\" er ikke et gyldig klokkeslett!"));
    }

    // This parser also takes bare digits, with the last two as minutes: 730 is 7:30. It reports
    // refused text as -1.0, so callers must test for that before using the value.
    void tolkKlokkeslett_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<double>("ventet");
        QTest::newRow("730") << QStringLiteral("730") << 7.5;
        QTest::newRow("0730") << QStringLiteral("0730") << 7.5;
        QTest::newRow("7,50 hundredths") << QStringLiteral("7,50") << 7.5;
        QTest::newRow("7:15") << QStringLiteral("7:15") << 7.25;
        // 24.00 is the highest accepted time, since it marks the end of a day.
        QTest::newRow("24.00") << QStringLiteral("24.00") << 24.0;
        QTest::newRow("25.00") << QStringLiteral("25.00") << -1.0;
        QTest::newRow("7.75") << QStringLiteral("7.75") << -1.0;
        QTest::newRow("7.6") << QStringLiteral("7.6") << -1.0;
        // Two digits are taken as hours without minutes, and 73 hours is above 24.
        QTest::newRow("73 stays 73") << QStringLiteral("73") << -1.0;
        QTest::newRow("00.00") << QStringLiteral("00.00") << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("negative") << QStringLiteral("-7.30") << -1.0;
        QTest::newRow("letters") << QStringLiteral("x") << -1.0;
    }
    void tolkKlokkeslett()
    {
        QFETCH(QString, tekst);
        QFETCH(double, ventet);
        QCOMPARE(TolkKlokkeslett(tekst), ventet);
    }

    // Converts text to text: the digits after a comma are hundredths of an hour and become
    // minutes, and text without a comma comes back unchanged.
    void hundredelerTilMinutter_data()
    {
        QTest::addColumn<QString>("inn");
        QTest::addColumn<QString>("ut");
        // A single decimal counts as tenths, so ,5 is 50 hundredths or 30 minutes, while ,05 is 3
        // minutes.
        QTest::newRow("7,5") << QStringLiteral("7,5") << QStringLiteral("7.30");
        QTest::newRow("7,05") << QStringLiteral("7,05") << QStringLiteral("7.03");
        QTest::newRow("7,") << QStringLiteral("7,") << QStringLiteral("7.00");
        QTest::newRow("7,x5") << QStringLiteral("7,x5") << QStringLiteral("7.00");
        // 0.99 hours is 59.4 minutes and gives 59, so the hour does not roll over.
        QTest::newRow("7,99") << QStringLiteral("7,99") << QStringLiteral("7.59");
        QTest::newRow("no comma") << QStringLiteral("7.30") << QStringLiteral("7.30");
    }
    void hundredelerTilMinutter()
    {
        QFETCH(QString, inn);
        QFETCH(QString, ut);
        QCOMPARE(HundredelerTilMinutter(inn), ut);
    }

    void dagNrKjentePunkter()
    {
        // Serial 0 is the valid date 1 January 1900, yet refused dates also return 0. A caller
        // cannot tell them apart by the number alone.
        QCOMPARE(DagNr(1, 1, 1900), 0);
        // 58 is followed directly by 59 for 1 March, because 1900 was not a leap year.
        QCOMPARE(DagNr(28, 2, 1900), 58);
        QCOMPARE(DagNr(1, 3, 1900), 59);
        QCOMPARE(DagNr(1, 1, 1901), 365);
        QCOMPARE(DagNr(0, 3, 2000), 0);
        QCOMPARE(Ukedag(1, 1, 1900), 1);
        QVERIFY(DagNr(31, 12, 2078) <= 65535);
        // Past the 16-bit range a date is refused rather than wrapped onto an early date.
        QCOMPARE(DagNr(1, 1, 2079), 0);
        QCOMPARE(DagNr(1, 1, 2200), 0);
        QCOMPARE(DagNr(1, 1, 1899), 0);
    }

    void dagNrHeleOmraadet()
    {
        // Every serial maps to a date and back; from 1901 the serial counts days like QDate.
        const int siste = DagNr(31, 12, SisteGyldigeAar);
        const QDate basis(1901, 1, 1);
        for (int s = 0; s <= siste; ++s) {
            int d, m, a;
            DagNrTilDato(s, d, m, a);
            QVERIFY2(GyldigDato(d, m, a), qPrintable(QString::number(s)));
            QCOMPARE(DagNr(d, m, a), s);
            if (a >= 1901) {
                // 1900 has 365 days and serials start at 0, so serial 365 is 1 January 1901, the
                // base date used here.
                QCOMPARE(QDate(a, m, d), basis.addDays(s - 365));
                // QDate numbers Monday to Sunday 1 to 7, while Ukedag() has Sunday as 0; the
                // remainder by 7 maps one onto the other.
                QCOMPARE(Ukedag(d, m, a), QDate(a, m, d).dayOfWeek() % 7);
            }
        }
        int d, m, a;
        DagNrTilDato(siste, d, m, a);
        QCOMPARE(QDate(a, m, d), QDate(2078, 12, 31));
    }

    void datoTekster()
    {
        QCOMPARE(DagNrTilTekst(DagNr(5, 3, 2024), 1), QStringLiteral("05/03/24"));
        QCOMPARE(DagNrTilTekst(DagNr(5, 3, 2024), 2), QStringLiteral("05/03"));
        // An unknown format number yields question marks. They are escaped because two question
        // marks and a slash form a trigraph, which some language modes turn into a backslash.
        QCOMPARE(DagNrTilTekst(DagNr(5, 3, 2024), 7), QStringLiteral("?\?/?\?/?\?"));
        // Serial 0 prints as empty text although DagNrTilDato() maps it to 1 January 1900.
        QCOMPARE(DagNrTilTekst(0, 1), QString());
        QCOMPARE(DatoTekst(5, 3, 2024), QStringLiteral("05/03/2024"));
        QCOMPARE(DagMndTekst(5, 3), QStringLiteral("05/03"));
        int d, m;
        TekstTilDagMnd(QStringLiteral("05/12"), d, m);
        QCOMPARE(d, 5);
        QCOMPARE(m, 12);
        TekstTilDagMnd(QStringLiteral("1/5"), d, m);
        QCOMPARE(d, 1);
        QCOMPARE(m, 5);
        // Day 40 is impossible and comes back as day 0, the sign that the text was refused; the
        // month is not checked.
        TekstTilDagMnd(QStringLiteral("40/01"), d, m);
        QCOMPARE(d, 0);
    }

    // The rows sit on both sides of each limit. Century years are leap years only when divisible
    // by 400, so 2000 has a 29 February and 1900 does not.
    void gyldigDato_data()
    {
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("a");
        QTest::addColumn<bool>("gyldig");
        QTest::newRow("29 Feb 2024") << 29 << 2 << 2024 << true;
        QTest::newRow("29 Feb 2023") << 29 << 2 << 2023 << false;
        QTest::newRow("29 Feb 1900") << 29 << 2 << 1900 << false;
        QTest::newRow("29 Feb 2000") << 29 << 2 << 2000 << true;
        QTest::newRow("30 Feb 2024") << 30 << 2 << 2024 << false;
        QTest::newRow("31 Apr") << 31 << 4 << 2024 << false;
        QTest::newRow("31 Dec 2078") << 31 << 12 << 2078 << true;
        QTest::newRow("1 Jan 2079") << 1 << 1 << 2079 << false;
        // Two-digit years up to 99 are accepted as they stand, but 100 is already refused.
        QTest::newRow("year 99") << 1 << 1 << 99 << true;
        QTest::newRow("year 100") << 1 << 1 << 100 << false;
        QTest::newRow("month 13") << 1 << 13 << 2024 << false;
        QTest::newRow("day 0") << 0 << 1 << 2024 << false;
    }
    void gyldigDato()
    {
        QFETCH(int, d);
        QFETCH(int, m);
        QFETCH(int, a);
        QFETCH(bool, gyldig);
        QCOMPARE(GyldigDato(d, m, a), gyldig);
    }

    void maanederOgDager()
    {
        QCOMPARE(DagerIMnd(2, 2024), 29);
        QCOMPARE(DagerIMnd(2, 2023), 28);
        QCOMPARE(DagerIMnd(9, 2023), 30);
        QCOMPARE(DagerIMnd(12, 2023), 31);
        // DagIAaret() takes no year and counts as in a leap year. 1 March is therefore day 61 in
        // any year and 31 December is 366; an impossible date such as 30 February gives 0.
        QCOMPARE(DagIAaret(29, 2), 60);
        QCOMPARE(DagIAaret(1, 3), 61);
        QCOMPARE(DagIAaret(31, 12), 366);
        QCOMPARE(DagIAaret(30, 2), 0);
        QCOMPARE(MndNr(1, 1900), 1);
        QCOMPARE(MndNr(0, 2024), 0);
        int m, a;
        // December and the following January test the split back into month and year at the point
        // where the year changes.
        MndNrTilMndAar(MndNr(12, 2023), m, a);
        QCOMPARE(m, 12);
        QCOMPARE(a, 2023);
        MndNrTilMndAar(MndNr(1, 2024), m, a);
        QCOMPARE(m, 1);
        QCOMPARE(a, 2024);
        m = 12, a = 2023;
        // These functions change their arguments in place, and each check starts from the previous
        // result, so the order of the calls matters.
        NesteMnd(m, a);
        QCOMPARE(m, 1);
        QCOMPARE(a, 2024);
        ForrigeMnd(m, a);
        QCOMPARE(m, 12);
        QCOMPARE(a, 2023);
        int d = 28;
        m = 2, a = 2024;
        NesteDag(d, m, a);
        QCOMPARE(QDate(a, m, d), QDate(2024, 2, 29));
        NesteDag(d, m, a);
        QCOMPARE(QDate(a, m, d), QDate(2024, 3, 1));
        ForrigeDag(d, m, a);
        QCOMPARE(QDate(a, m, d), QDate(2024, 2, 29));
        // Weeks run from Monday to Sunday: 10 March 2024 is a Sunday and still belongs to the week
        // that began on the 4th.
        QCOMPARE(UkeStart(QDate(2024, 3, 10)), QDate(2024, 3, 4));
        QCOMPARE(UkeSlutt(QDate(2024, 3, 4)), QDate(2024, 3, 10));
    }

    void relativtTilIdag()
    {
        FastKlokke klokke(QDateTime(QDate(2024, 5, 15), QTime(10, 0)));
        Klokke::settAktiv(&klokke);
        // Today's date is kept in globals that this call fills from the active clock, so it must
        // come after settAktiv() and before the functions that depend on today.
        HentDagensDato();
        QCOMPARE(AarForDagMnd(20, 5), 2024);
        QCOMPARE(AarForDagMnd(1, 5), 2024); // same month counts as this year
        // A month before the current one, here April seen from May, is taken to mean next year.
        QCOMPARE(AarForDagMnd(1, 4), 2025);
        QCOMPARE(AarForDagMnd(1, 6), 2024);
        int m, a;
        MndTilbake(5, m, a);
        // Five months back from May passes January and ends in December of the year before.
        QCOMPARE(m, 12);
        QCOMPARE(a, 2023);
        MndTilbake(0, m, a);
        QCOMPARE(m, 5);
        QCOMPARE(a, 2024);
    }

    void paaskeKjenteAar_data()
    {
        QTest::addColumn<int>("aar");
        QTest::addColumn<QDate>("paaske");
        // 1981 and 2076 are years where the plain Gauss formula gives 26 April, and 1954 and 2049
        // where it gives 25 April. All four need its special corrections, which move Easter a week
        // earlier.
        QTest::newRow("1981") << 1981 << QDate(1981, 4, 19);
        QTest::newRow("1954") << 1954 << QDate(1954, 4, 18);
        QTest::newRow("2049") << 2049 << QDate(2049, 4, 18);
        QTest::newRow("2076") << 2076 << QDate(2076, 4, 19);
        QTest::newRow("2013") << 2013 << QDate(2013, 3, 31);
    }
    void paaskeKjenteAar()
    {
        QFETCH(int, aar);
        QFETCH(QDate, paaske);
        int d, m;
        BeregnPaaskedag(aar, d, m);
        QCOMPARE(QDate(aar, m, d), paaske);
    }

    void paaskeHeleOmraadet()
    {
        for (int aar = 1900; aar <= SisteGyldigeAar; ++aar) {
            int d, m;
            BeregnPaaskedag(aar, d, m);
            QCOMPARE(QDate(aar, m, d), paaskeMeeus(aar));
        }
    }

    void navn()
    {
        QCOMPARE(UkedagNavn(0), QStringLiteral("Søndag"));
        QCOMPARE(UkedagNavn(6), QStringLiteral("Lørdag"));
        // Weekdays are numbered 0 to 6; outside that the name is empty, whereas an unknown month
        // is reported with its number.
        QCOMPARE(UkedagNavn(7), QString());
        QCOMPARE(UkedagKortNavn(6), QStringLiteral("LØR"));
        QCOMPARE(MaanedNavn(12), QStringLiteral("Desember"));
        QCOMPARE(MaanedNavn(13), QStringLiteral("Ukjent måned: 13"));
    }

    void naaOgKlokkeslettTekst()
    {
        FastKlokke klokke(QDateTime(QDate(2024, 12, 31), QTime(23, 58, 7, 250)));
        Klokke::settAktiv(&klokke);
        // The offset is a fraction of a day: three minutes out of 1440. It turns 23:58:07 into
        // 00:01:07, so the date, month and year must all move with the clock time.
        ServertidAvvik = 3.0 / (24 * 60); // server three minutes ahead: already next year
        HentDagensDato();
        HentKlokken();
        QCOMPARE(DagensAar, 2025);
        QCOMPARE(DagensMaaned, 1);
        QCOMPARE(DagensDag, 1);
        QCOMPARE(KlokkeslettTekst(1), QStringLiteral("00:01:07"));
        QCOMPARE(KlokkeslettTekst(2), QStringLiteral("00:01"));
        QCOMPARE(KlokkeslettTekst(3), QStringLiteral("0001"));
        QCOMPARE(KlokkeslettTekst(4), QStringLiteral("00 Tim og 01 Min"));
        QCOMPARE(KlokkeslettTekst(5), QStringLiteral("00.01"));
        QCOMPARE(KlokkeslettTekst(6), QString());
        QCOMPARE(KlokkeMillisekund, 250);
        // The half hour is found by rounding down: one second before 07:45 still gives 07:30, and
        // one second before 07:30 gives 07:00.
        QCOMPARE(AvrundTilHalvtime(QDateTime(QDate(2024, 1, 1), QTime(7, 44, 59))),
                 QDateTime(QDate(2024, 1, 1), QTime(7, 30)));
        QCOMPARE(AvrundTilHalvtime(QDateTime(QDate(2024, 1, 1), QTime(7, 29, 59))),
                 QDateTime(QDate(2024, 1, 1), QTime(7, 0)));
    }

    void antallStemplinger()
    {
        QCOMPARE(AntallStemplinger(DagTider{}), 0);
        QCOMPARE(AntallStemplinger(dagMed({{8.0, ' '}, {12.0, ' '}})), 2);
        // A letter on an empty time still counts, unless it is the changed-time letter.
        Koder.EndretKode = 'E';
        QCOMPARE(AntallStemplinger(dagMed({{8.0, ' '}, {0.0, 'S'}})), 2);
        QCOMPARE(AntallStemplinger(dagMed({{8.0, ' '}, {0.0, 'e'}})), 1);
        QCOMPARE(AntallStemplinger(dagMed({{0.0, 'E'}})), 0);
    }

    // Insertion keeps the times in ascending order and moves later times and their codes up one
    // slot.
    void settInnStempling()
    {
        DagTider d = dagMed({{8.0, ' '}, {12.0, ' '}});
        QCOMPARE(SettInnStempling(d, 'L', 10.0), 'L');
        QCOMPARE(d.Stemplingstider[0], 8.0);
        QCOMPARE(d.Stemplingstider[1], 10.0);
        QCOMPARE(d.Statuskoder[1], 'L');
        QCOMPARE(d.Stemplingstider[2], 12.0);
        SettInnStempling(d, 'X', 8.0);
        QCOMPARE(d.Statuskoder[0], ' ');
        QCOMPARE(d.Statuskoder[1], 'X'); // after the existing 8.0
        SettInnStempling(d, 'F', 7.0);
        QCOMPARE(d.Stemplingstider[0], 7.0);
        QCOMPARE(AntallStemplinger(d), 5);

        DagTider tom;
        SettInnStempling(tom, 'S', 9.0);
        QCOMPARE(tom.Stemplingstider[0], 9.0);

        // A pair goes in as two stampings, 11.0 with its own code and 11.5 with a blank one,
        // between the existing start and end.
        DagTider par = dagMed({{8.0, ' '}, {16.0, ' '}});
        par.Prosjektnr[1] = 7;
        SettInnStemplingPar(par, 'L', ' ', 11.0, 11.5);
        const std::array<double, 4> ventet{8.0, 11.0, 11.5, 16.0};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(par.Stemplingstider[i], ventet[i]);
        QCOMPARE(par.Statuskoder[1], 'L');
        QCOMPARE(par.Prosjektnr[1], 7); // project numbers stay in their slots
    }

    void slotSpoerringer()
    {
        DagTider d = dagMed({{8.0, ' '}, {11.0, 'L'}, {11.5, ' '}, {16.0, ' '}});
        // The code in force is that of the latest stamping at or before the time asked for, and
        // blank before the first one: 11.0 and 11.2 both find the 'L' from 11.0.
        QCOMPARE(KodeVedTidspunkt(d, 7.0), ' ');
        QCOMPARE(KodeVedTidspunkt(d, 11.0), 'L');
        QCOMPARE(KodeVedTidspunkt(d, 11.2), 'L');
        QVERIFY(HarStemplingIIntervall(d, 10.0, 12.0));
        // Stampings exactly on either end of the interval do not count.
        QVERIFY(!HarStemplingIIntervall(d, 11.0, 11.5));
        // 8.01 is not strictly inside (8.0 + 0.01, ...), whatever the binary noise of the sum.
        DagTider kant = dagMed({{8.01, ' '}});
        QVERIFY(!HarStemplingIIntervall(kant, 8.0, 9.0));
        QVERIFY(HarStatuskode(d, 'l'));
        QVERIFY(!HarStatuskode(d, 'S'));
        // The times are taken in pairs, 8.0 to 11.0 and 11.5 to 16.0. This has to be checked
        // before the slots are blanked below.
        QCOMPARE(SumArbeidstid(d), 3.0 + 4.5);
        // Slot numbers count from 1 here, so 2 and 3 clear indexes 1 and 2 and leave 16.0 at index
        // 3.
        BlankStemplinger(d, 2, 3);
        QCOMPARE(d.Stemplingstider[1], 0.0);
        QCOMPARE(d.Statuskoder[1], ' ');
        QCOMPARE(d.Stemplingstider[3], 16.0);
        // Intervals that merely touch count as overlapping; a gap of 0.01 is enough to separate
        // them.
        QVERIFY(Overlapper(8, 12, 12, 16));
        QVERIFY(!Overlapper(8, 12, 12.01, 16));
    }
};

QTEST_GUILESS_MAIN(TestDatoKlokke)
#include "tst_DatoKlokke.moc"
