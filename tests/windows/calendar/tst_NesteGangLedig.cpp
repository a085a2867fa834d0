/*
 * Tests the search for an employee's next free period at three levels: FinnLedigTid on a bare
 * free/busy string, the NesteGangLedig search with its steps forward and back, and the board and
 * dialog that show the result. Testkalender takes the calendar's place: settOpptatt gives it busy
 * periods, and Ledig turns them into the month strings the search reads. A test uses it only after
 * Kalender::settAktiv; otherwise the search runs on working time and timesheet. Clock, active
 * calendar, InnloggetAnsatt and the employee's Status are shared state, so init and cleanup put
 * the calendar, the login and Inne back around each test.
 */
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QtTest>
#include <ctime>

#include "core/data/Timelistefil.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "platform/Kalender.h"
#include "tests/support/Skjermbilde.h"
#include "tests/windows/timesheet/Timelistevindufikstur.h"
#include "windows/board/THvor.h"
#include "windows/calendar/NesteGangLedig.h"
#include "windows/calendar/TNesteGangLedigForm.h"
#include "windows/common/Maanedskalender.h"

namespace {

const QDate Idag = Timelistefikstur::Idag; // Tuesday 12 May 2026

// Builds a local time, so the result follows the zone that initTestCase sets. A period that ends
// at midnight is written as 00:00 on the next day.
QDateTime Kl(const QDate& dato, int time, int minutt = 0)
{
    return QDateTime(dato, QTime(time, minutt));
}

// A month's free/busy characters with the half hours fra..til (indexes from the 1st at 00:00) busy.
QString Ledig(const QDate& iMaaneden, const QList<QPair<QDateTime, QDateTime>>& opptatt = {})
{
    // Any day of the month will do as argument, since only its year and month are used.
    const QDate forste(iMaaneden.year(), iMaaneden.month(), 1);
    // One character per half hour, '0' for free: a month of 31 days gives 31 * 48 = 1488
    // characters.
    QString s(forste.daysInMonth() * 48, QLatin1Char('0'));
    const QDateTime start(forste, QTime(0, 0));
    const QDateTime slutt(forste.addMonths(1), QTime(0, 0));
    // The loop steps in real half hours but writes at the wall clock's index: 12 May 08:00 to
    // 10:00 fills 11 * 48 + 16 = 544 up to 547. A period across the repeated hour on 25 October
    // writes the same two characters twice; on 29 March the step from 01:30 lands on 03:00 and
    // leaves 02:00 and 02:30 free. Clipping to the month keeps the index inside the string, and a
    // period outside the month writes nothing.
    for (const auto& [fra, til] : opptatt)
        for (QDateTime t = std::max(fra, start); t < std::min(til, slutt); t = t.addSecs(1800))
            s[int(forste.daysTo(t.date()) * 48 + t.time().hour() * 2 + t.time().minute() / 30)] = QLatin1Char('1');
    return s;
}

// A calendar whose answers the test decides.
class Testkalender : public Kalender {
public:
    bool tilkoblet() const override { return true; }
    Mottaker finnMottaker(int) override { return mottaker; }
    // The first argument is ignored, so whoever is asked about has the same busy periods.
    std::optional<QString> ledigOpptatt(int, int mnd, int aar) override
    {
        // Counted before the answer is decided, so an unreadable calendar and a cached month count
        // as well.
        ++oppslag;
        if (!lesbar)
            return std::nullopt;
        // A search over years asks for each month again and again.
        QString& svar = m_maaneder[aar * 100 + mnd];
        // An empty entry means the month is not built yet: a built one has at least 28 * 48 = 1344
        // characters. The key is year * 100 + month, 202605 for May 2026.
        if (svar.isEmpty())
            svar = Ledig(QDate(aar, mnd, 1), m_opptatt);
        return svar;
    }
    // The cached months were built from the former periods, so they must go when the periods
    // change; otherwise a second settOpptatt in the same test would have no effect on months
    // already asked for.
    void settOpptatt(QList<QPair<QDateTime, QDateTime>> opptatt)
    {
        m_opptatt = std::move(opptatt);
        m_maaneder.clear();
    }
    Mottaker mottaker = Mottaker::Funnet;
    bool lesbar = true;
    // Lets a test prove that the search ended without asking for a month's free/busy characters.
    int oppslag = 0;

private:
    QList<QPair<QDateTime, QDateTime>> m_opptatt;
    QHash<int, QString> m_maaneder;
};

// Looks the employee up anew at each call. Tests change Status through one call and expect the
// search, which gets its pointer from another, to see the change.
AnsattPtr Ansatt1()
{
    return FinnAnsatt(Timelistefikstur::Ansatt1);
}

} // namespace

class TestNesteGangLedig : public QObject {
    Q_OBJECT

    Timelistevindufikstur m_f;
    // A member, because Kalender::settAktiv gets its address: it outlives the test function, and
    // cleanup takes it out of use again.
    Testkalender m_kalender;

    // Runs a fresh search at the given time and returns the text of its first proposal. Whether a
    // calendar takes part depends on what the test has made active beforehand.
    QString soek(const QDateTime& naa)
    {
        // The clock must be set before init, which makes the first proposal from it.
        m_f.klokke.sett(naa);
        NesteGangLedig s;
        s.init(Ansatt1());
        return s.Celletekst();
    }

private slots:
    void initTestCase()
    {
        // The nights the clocks change are those of this zone, whatever the machine's.
        qputenv("TZ", "Europe/Oslo");
        // Makes the C library read the changed TZ. Both calls come before the fixture's set-up and
        // before the data functions build their local times.
        tzset();
        m_f.foerAlle();
    }
    void cleanupTestCase() { m_f.etterAlle(); }
    void init()
    {
        m_f.start();
        // Assigning a new object clears periods, cache and counter and returns to a found,
        // readable calendar, while the address stays the same.
        m_kalender = Testkalender();
        // utenKalender marks the employee as out, so the tests that follow need this put back.
        Ansatt1()->Status.Inne = 1;
    }
    void cleanup()
    {
        // Cleared here rather than at the end of each test, because a failing check returns from
        // the test function at once.
        Kalender::settAktiv(nullptr);
        InnloggetAnsatt = nullptr;
        m_f.rydd();
    }

    // Each row gives a month's characters, the working time fra..til and the expected first free
    // period start..slutt. A null pair stands for no free time.
    void finnLedigTid_data()
    {
        QTest::addColumn<QString>("ledig");
        QTest::addColumn<QDateTime>("fra");
        QTest::addColumn<QDateTime>("til");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("slutt");
        // A May without busy half hours, which serves every row whose dates lie in May and need
        // nothing busy.
        const QString fri = Ledig(Idag);
        // Four busy half hours at the start of the working time push the start from 08:00 to
        // 10:00.
        QTest::newRow("fire opptatt") << Ledig(Idag, {{Kl(Idag, 8), Kl(Idag, 10)}}) << Kl(Idag, 8) << Kl(Idag, 15, 30)
                                      << Kl(Idag, 10) << Kl(Idag, 15, 30);
        // Only the first free run counts: the period ends at 11:00, and the free time from 12:00
        // to 15:30 is not joined to it.
        QTest::newRow("opptatt midt på") << Ledig(Idag, {{Kl(Idag, 11), Kl(Idag, 12)}}) << Kl(Idag, 8)
                                         << Kl(Idag, 15, 30) << Kl(Idag, 8) << Kl(Idag, 11);
        // A start inside a half hour moves back to where that half hour begins, here from 09:40 to
        // 09:30.
        QTest::newRow("fra 09.40") << fri << Kl(Idag, 9, 40) << Kl(Idag, 15) << Kl(Idag, 9, 30) << Kl(Idag, 15);
        // This row and the next fix how an uneven end is rounded: ten minutes past falls back to
        // 15:00, twenty minutes past goes on to 15:30.
        QTest::newRow("til 15.10") << fri << Kl(Idag, 8) << Kl(Idag, 15, 10) << Kl(Idag, 8) << Kl(Idag, 15);
        QTest::newRow("til 15.20") << fri << Kl(Idag, 8) << Kl(Idag, 15, 20) << Kl(Idag, 8) << Kl(Idag, 15, 30);
        QTest::newRow("hele dagen opptatt") << Ledig(Idag, {{Kl(Idag, 0), Kl(Idag.addDays(1), 0)}}) << Kl(Idag, 8)
                                            << Kl(Idag, 15, 30) << QDateTime() << QDateTime();
        // Working to midnight on the month's last day: the month's characters run out first.
        const QDate sist(2026, 5, 31);
        // 20:00 on the 31st has index 30 * 48 + 40 = 1480, and midnight has 1488, one past the
        // last character. The search must stop there and still return midnight as the end.
        QTest::newRow("månedens siste dag til 24")
            << fri << Kl(sist, 20) << Kl(sist.addDays(1), 0) << Kl(sist, 20) << Kl(sist.addDays(1), 0);
        // With the last eight characters busy there is no free time, and the answer is a null
        // period rather than one that starts at midnight.
        QTest::newRow("opptatt til 24") << Ledig(Idag, {{Kl(sist, 20), Kl(sist.addDays(1), 0)}}) << Kl(sist, 20)
                                        << Kl(sist.addDays(1), 0) << QDateTime() << QDateTime();
        // The characters are the wall clock's half hours, and so are the times: 02:00 and 02:30 do not
        // come on 29 March and come twice on 25 October, but the search goes by what the clock shows.
        const QDate vaar(2026, 3, 29);
        QTest::newRow("vår, slutt i timen som hoppes over")
            << Ledig(vaar) << Kl(vaar, 1) << Kl(vaar, 2, 30) << Kl(vaar, 1) << Kl(vaar, 2, 30);
        // The free period 02:00 to 03:00 takes no real time on this night, but it covers two
        // characters and is therefore returned.
        QTest::newRow("vår, start i timen som hoppes over")
            << Ledig(vaar, {{Kl(vaar, 3), Kl(vaar, 4)}}) << Kl(vaar, 2) << Kl(vaar, 5) << Kl(vaar, 2) << Kl(vaar, 3);
        const QDate hoest(2026, 10, 25);
        QTest::newRow("høst, gjentatt time opptatt") << Ledig(hoest, {{Kl(hoest, 2), Kl(hoest, 3)}}) << Kl(hoest, 1)
                                                     << Kl(hoest, 4) << Kl(hoest, 1) << Kl(hoest, 2);
        // 02:10 belongs to the half hour from 02:00, which is busy, so the start moves on to
        // 02:30.
        QTest::newRow("høst, fra gjentatt time") << Ledig(hoest, {{Kl(hoest, 1), Kl(hoest, 2, 30)}}) << Kl(hoest, 2, 10)
                                                 << Kl(hoest, 4) << Kl(hoest, 2, 30) << Kl(hoest, 4);
    }
    void finnLedigTid()
    {
        QFETCH(QString, ledig);
        QFETCH(QDateTime, fra);
        QFETCH(QDateTime, til);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, slutt);
        const LedigPeriode p = FinnLedigTid(ledig, fra, til);
        // By what the clock shows: a time the clock skips is no valid instant.
        QCOMPARE(p.start.isNull(), start.isNull());
        QCOMPARE(p.start.date(), start.date());
        QCOMPARE(p.start.time(), start.time());
        QCOMPARE(p.slutt.isNull(), slutt.isNull());
        QCOMPARE(p.slutt.date(), slutt.date());
        QCOMPARE(p.slutt.time(), slutt.time());
    }

    // Working time and timesheet only (no calendar): normal time is 08:00-15:30; the 13th is a special
    // day 08:00-11:30 and the 14th one off; the 6th carries a holiday code.
    void utenKalender_data()
    {
        // returDag 0 means that the employee is in; otherwise it is the day of return. returKl is
        // in decimal hours, so 13.5 is 13:30.
        QTest::addColumn<QDateTime>("naa");
        QTest::addColumn<int>("returDag");
        QTest::addColumn<double>("returKl");
        QTest::addColumn<QString>("celle");
        // Without a calendar the cell gives the whole working time from 08:00, even though it is
        // already 10:00. With a calendar the start follows the clock, as medKalender shows.
        QTest::newRow("inne 10.00") << Kl(Idag, 10) << 0 << 0.0 << QStringLiteral("12.05.2026: 08.00 - 15.30");
        QTest::newRow("inne 17.00") << Kl(Idag, 17) << 0 << 0.0 << QStringLiteral("13.05.2026: 08.00 - 11.30");
        // The end of the working time is exclusive: at exactly 15:30 the day is over and the next
        // one is proposed.
        QTest::newRow("normaltid akkurat slutt")
            << Kl(Idag, 15, 30) << 0 << 0.0 << QStringLiteral("13.05.2026: 08.00 - 11.30");
        QTest::newRow("ute til den 20. kl 13.30")
            << Kl(Idag, 10) << 20 << 13.5 << QStringLiteral("20.05.2026: 08.00 - 15.30");
        // The 14th is a day off, so the search moves on from the day of return to the 15th.
        QTest::newRow("tilbake på en fridag")
            << Kl(Idag, 10) << 14 << 8.0 << QStringLiteral("15.05.2026: 08.00 - 15.30");
        // The test pairs day 31 with June, a date that does not exist. The return date then has no
        // effect and today is proposed.
        QTest::newRow("ugyldig returdato") << Kl(Idag, 10) << 31 << 8.0 << QStringLiteral("12.05.2026: 08.00 - 15.30");
    }
    void utenKalender()
    {
        QFETCH(QDateTime, naa);
        QFETCH(int, returDag);
        QFETCH(double, returKl);
        QFETCH(QString, celle);
        // A row with returDag 0 keeps the Inne = 1 that init has set.
        if (returDag) {
            Ansatt1()->Status.Inne = 0;
            Ansatt1()->Status.TilbakeDag = std::uint16_t(returDag);
            Ansatt1()->Status.TilbakeMnd = std::uint16_t(returDag == 31 ? 6 : 5);
            Ansatt1()->Status.TilbakeKl = returKl;
        }
        QCOMPARE(soek(naa), celle);
    }

    // "&Neste >" twice and "< &Tilbake" once shows the first proposal's successor; a date chosen by hand
    // is searched on from, past the holiday code on the 6th.
    void stegOgValgtDato()
    {
        // No clock is set here, so the dates expected below rest on the one the fixture starts
        // with.
        NesteGangLedig s;
        s.init(Ansatt1());
        QCOMPARE(s.Dato(), Idag);
        QVERIFY(!s.kanGaaTilbake());
        QCOMPARE(s.KalStatus(), QStringLiteral("Benytter info fra arbeidstid og timeliste"));
        s.Historikk(true);
        QCOMPARE(s.Dato(), QDate(2026, 5, 13));
        // Steps over the day off on the 14th.
        s.Historikk(true);
        QCOMPARE(s.Dato(), QDate(2026, 5, 15));
        s.Historikk(false);
        QCOMPARE(s.Celletekst(), QStringLiteral("13.05.2026: 08.00 - 11.30"));
        QVERIFY(s.kanGaaTilbake());
        // Back at the first proposal there is nothing further to go back to.
        s.Historikk(false);
        QVERIFY(!s.kanGaaTilbake());
        QCOMPARE(s.tidligsteDato(), Idag.addDays(-1));

        s.VelgDato(QDate(2026, 5, 5));
        // A date chosen by hand has no proposed times yet, so they cannot be edited until a search
        // has found a period.
        QVERIFY(!s.tidValgbar());
        // The search starts after the chosen day, not on it: the 5th is an ordinary Tuesday, yet
        // the 7th comes out because the 6th is skipped.
        s.Historikk(true);
        QCOMPARE(s.Dato(), QDate(2026, 5, 7));
        QVERIFY(s.tidValgbar());
    }

    // With the calendar: its busy half hours move the start; a full day moves on to the next working
    // day; after a proposal the same day's later free time comes first.
    void medKalender()
    {
        Kalender::settAktiv(&m_kalender);
        // Leaves two free runs within 08:00 to 15:30, namely 10:00 to 12:00 and 13:00 to 15:30, so
        // the first step stays on the same day.
        m_kalender.settOpptatt({{Kl(Idag, 8), Kl(Idag, 10)}, {Kl(Idag, 12), Kl(Idag, 13)}});
        m_f.klokke.sett(Kl(Idag, 7));
        NesteGangLedig s;
        s.init(Ansatt1());
        QCOMPARE(s.NesteGangLedigFeil(), int(NesteGangLedig::Ok));
        QCOMPARE(s.KalStatus(), QStringLiteral("Benytter Outlook kombinert med info fra Korvanta"));
        QCOMPARE(s.Celletekst(), QStringLiteral("12.05.2026: 10.00 - 12.00"));
        s.Historikk(true);
        QCOMPARE(s.Celletekst(), QStringLiteral("12.05.2026: 13.00 - 15.30"));
        s.Historikk(true);
        QCOMPARE(s.Celletekst(), QStringLiteral("13.05.2026: 08.00 - 11.30"));

        // Now 09:10 on a fully busy morning: from the half hour below now, never before.
        m_kalender.settOpptatt({{Kl(Idag, 0), Kl(Idag.addDays(1), 0)}});
        QCOMPARE(soek(Kl(Idag, 9, 10)), QStringLiteral("13.05.2026: 08.00 - 11.30"));
        // With today free again the start comes from the clock: 09:10 falls back to 09:00, and the
        // 08:00 of the working time is not used.
        m_kalender.settOpptatt({});
        QCOMPARE(soek(Kl(Idag, 9, 10)), QStringLiteral("12.05.2026: 09.00 - 15.30"));
    }

    // Not in the calendar, or the calendar out of reach: working time and timesheet, with the code and
    // text; a calendar that cannot be read is the system's error; a calendar busy for years ends as no
    // working time.
    void kalenderfeil()
    {
        Kalender::settAktiv(&m_kalender);
        struct Rad {
            Kalender::Mottaker mottaker;
            int feil;
            QString tekst;
        };
        // Both answers from finnMottaker lead to the same proposal as without a calendar, and
        // differ just in code and text.
        for (const Rad& r : {Rad{Kalender::Mottaker::IkkeFunnet, NesteGangLedig::IkkeIKalender,
                                 QStringLiteral("Finner ikke dette navnet i Outlook. Info fra Korvanta benyttes. ")},
                             Rad{Kalender::Mottaker::Feil, NesteGangLedig::KalenderUtilgjengelig,
                                 QStringLiteral("Klarer ikke finne kalenderen til denne brukeren på nettverket.")}}) {
            m_kalender.mottaker = r.mottaker;
            NesteGangLedig s;
            s.init(Ansatt1());
            QCOMPARE(s.NesteGangLedigFeil(), r.feil);
            QCOMPARE(s.KalStatus(), r.tekst);
            QCOMPARE(s.Celletekst(), QStringLiteral("12.05.2026: 08.00 - 15.30"));
            // The counter is not reset between the rounds, so zero shows that neither of them
            // asked for a month.
            QCOMPARE(m_kalender.oppslag, 0);
        }

        m_kalender.mottaker = Kalender::Mottaker::Funnet;
        m_kalender.lesbar = false;
        NesteGangLedig s;
        // QFAIL returns from the test if init does not throw. An exception of another type is not
        // caught here.
        try {
            s.init(Ansatt1());
            QFAIL("ingen feil");
        } catch (const TimelisteFeil& e) {
            // The message is checked at both ends because the user's identification stands between
            // them.
            QVERIFY(e.tekst().startsWith(QStringLiteral("Oppslag mot outlook kalender: Brukeren ")));
            QVERIFY(
                e.tekst().endsWith(QStringLiteral(" finnes i outlook, men har ingen gyldig kalender tilgjengelig.")));
        }

        m_kalender.lesbar = true;
        // Busy from 12 May 2025 to 12 May 2031: the search has to give up within that span, since
        // later months are free and would yield a proposal.
        m_kalender.settOpptatt({{Kl(Idag.addYears(-1), 0), Kl(Idag.addYears(5), 0)}});
        NesteGangLedig opptatt;
        opptatt.init(Ansatt1());
        QCOMPARE(opptatt.NesteGangLedigFeil(), int(NesteGangLedig::IngenArbeidstid));
        QCOMPARE(opptatt.KalStatus(), QStringLiteral("Arbeidstiden er ikke definert!"));
    }

    // An employee without working time: code 1 and its text, and no cell.
    void utenArbeidstid()
    {
        // The test owns this employee and hands init a plain pointer. It is declared before the
        // search object and so outlives it.
        std::unique_ptr<Ansatt> uten = NyAnsatt();
        uten->AnsattNr = 999;
        NesteGangLedig s;
        s.init(uten.get());
        QCOMPARE(s.NesteGangLedigFeil(), int(NesteGangLedig::IngenArbeidstid));
        QCOMPARE(s.KalStatus(), QStringLiteral("Arbeidstiden er ikke definert!"));
        QVERIFY(s.Celletekst().isEmpty());
    }

    // The search leaves the program's working timesheet as it was: an open timesheet window may hold
    // unsaved edits there.
    void arbeidstimelistenUroert()
    {
        // March is not the month the search works in, so a May timesheet left in TimelisteBuffer
        // would show in the comparison at the end.
        QVERIFY(HarTimeliste(*Ansatt1(), 3, 2026));
        TimelisteBuffer.Dato[0].merknad = QByteArray("ulagret");
        // A full copy, so a change to any field that Tider compares is found, not just one to the
        // note.
        const Tider foer = TimelisteBuffer;
        // After working hours the first proposal is the 13th and the step gives the 15th, which
        // takes the search over several days.
        m_f.klokke.sett(Kl(Idag, 17));
        NesteGangLedig s;
        s.init(Ansatt1());
        s.Historikk(true);
        QCOMPARE(s.Dato(), QDate(2026, 5, 15));
        QVERIFY(TimelisteBuffer == foer);
    }

    // The board's column for each outcome: the proposal for 0, 2 and 3; empty for 1.
    void tavlekolonne_data()
    {
        QTest::addColumn<int>("utfall");
        QTest::addColumn<QString>("celle");
        QTest::newRow("0") << 0 << QStringLiteral("12.05.2026: 08.00 - 15.30");
        QTest::newRow("1") << 1 << QString();
        QTest::newRow("2") << 2 << QStringLiteral("12.05.2026: 08.00 - 15.30");
        QTest::newRow("3") << 3 << QStringLiteral("12.05.2026: 08.00 - 15.30");
    }
    void tavlekolonne()
    {
        QFETCH(int, utfall);
        QFETCH(QString, celle);
        // Outcome 0 runs without a calendar, so the answer set in mottaker below plays no part in
        // it.
        if (utfall != 0)
            Kalender::settAktiv(&m_kalender);
        if (utfall == 1)
            m_kalender.settOpptatt({{Kl(Idag.addYears(-1), 0), Kl(Idag.addYears(5), 0)}});
        m_kalender.mottaker = utfall == 2   ? Kalender::Mottaker::IkkeFunnet
                              : utfall == 3 ? Kalender::Mottaker::Feil
                                            : Kalender::Mottaker::Funnet;
        InnloggetAnsatt = Ansatt1();
        const Tider foer = TimelisteBuffer;
        THvor tavle(false);
        QCOMPARE(tavle.stringGrid1()->horizontalHeaderItem(8)->text(), QStringLiteral("Melding"));
        // Column 8 is shared: switching the view on replaces the heading and contents of "Melding"
        // instead of adding a column.
        tavle.VisNesteGangLedigKolonne(true);
        QCOMPARE(tavle.stringGrid1()->horizontalHeaderItem(8)->text(), QStringLiteral("Neste gang ledig"));
        // The lambda returns -1 when the employee is not listed. The check stands after it because
        // QVERIFY uses a plain return, which a lambda with a result cannot contain.
        const int rad = [&] {
            for (int r = 0; r < tavle.rader().size(); ++r)
                if (tavle.rader()[r].AnsattNr == Timelistefikstur::Ansatt1)
                    return r;
            return -1;
        }();
        QVERIFY(rad >= 0);
        QCOMPARE(tavle.stringGrid1()->item(rad, 8)->text(), celle);
        if (utfall == 0) {
            tavle.show();
            Skjermbilde(tavle, QStringLiteral("tavle-neste-gang-ledig"));
        }
        QVERIFY(TimelisteBuffer == foer);
        tavle.VisNesteGangLedigKolonne(false);
        QCOMPARE(tavle.stringGrid1()->horizontalHeaderItem(8)->text(), QStringLiteral("Melding"));
    }

    // The date's pop-up calendar names months and days in Norwegian on a machine set to another
    // language, like the calendar page beside it.
    void datovelgerenErNorsk()
    {
        // A default-constructed QLocale holds the current default, kept here so that it can be
        // restored.
        const QLocale maskinen;
        // Must come before the form is made: widgets take the default locale on creation, so
        // Norwegian names can then only come from the form's own settings.
        QLocale::setDefault(QLocale::c());
        TNesteGangLedigForm v;
        v.init(Ansatt1());
        v.CleanUp();
        QCalendarWidget* kalender = v.datoDT()->calendarWidget();
        // Restored before the first check, because a failing one returns at once and would leave
        // the C locale to the tests that follow.
        QLocale::setDefault(maskinen);
        QVERIFY(kalender);
        QCOMPARE(kalender->locale().language(), QLocale::NorwegianBokmal);
        QCOMPARE(kalender->firstDayOfWeek(), Qt::Monday);
        kalender->setCurrentPage(2026, 5);
        // Qt's own object name for the month button inside QCalendarWidget.
        const auto* maaned = kalender->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
        QVERIFY(maaned);
        QCOMPARE(maaned->text(), QStringLiteral("mai"));
        const auto* dager = kalender->findChild<QTableView*>();
        QVERIFY(dager);
        QStringList ukedager;
        // Row 0 of Qt's calendar model holds the weekday names. A week number column may stand
        // before them, so the joined text is searched for the run of seven names instead of
        // compared as a whole.
        for (int k = 0; k < dager->model()->columnCount(); ++k)
            ukedager << dager->model()->data(dager->model()->index(0, k)).toString();
        QVERIFY2(ukedager.join(u' ').contains(QStringLiteral("man. tir. ons. tor. fre. lør. søn.")),
                 qPrintable(ukedager.join(u' ')));
        QCOMPARE(v.datoDT()->locale().language(), QLocale::NorwegianBokmal);
    }

    // The window as a user meets it from the board: the proposal, stepping, the calendar page's
    // bold days and a clicked day's state.
    void vinduet()
    {
        InnloggetAnsatt = Ansatt1();
        THvor tavle(false);
        tavle.show();
        int rad = -1;
        for (int r = 0; r < tavle.rader().size(); ++r)
            if (tavle.rader()[r].AnsattNr == Timelistefikstur::Ansatt1)
                rad = r;
        tavle.stringGrid1()->setCurrentCell(rad, 0);
        // Set inside the timer's function, to prove after the trigger that the dialog did open.
        bool vist = false;
        // Has to be queued before the action is triggered: the dialog is modal and holds up
        // trigger(), and its event loop is what runs this function.
        QTimer::singleShot(0, [&] {
            auto* v = qobject_cast<TNesteGangLedigForm*>(QApplication::activeModalWidget());
            QVERIFY(v);
            vist = true;
            QVERIFY(v->width() >= 694 && v->height() >= 420);
            QCOMPARE(v->datoDT()->date(), Idag);
            QCOMPARE(v->fraDT()->time(), QTime(8, 0));
            QCOMPARE(v->tilDT()->time(), QTime(15, 30));
            QVERIFY(!v->tilbakeKnapp()->isEnabled());
            v->sider()->setCurrentIndex(1);
            Skjermbilde(*v, QStringLiteral("neste-gang-ledig"));
            QTest::mouseClick(v->nesteKnapp(), Qt::LeftButton);
            QCOMPARE(v->datoDT()->date(), QDate(2026, 5, 13));
            QCOMPARE(v->tilDT()->time(), QTime(11, 30));
            QVERIFY(v->tilbakeKnapp()->isEnabled());
            QTest::mouseClick(v->tilbakeKnapp(), Qt::LeftButton);
            QCOMPARE(v->datoDT()->date(), Idag);
            // A date typed by hand: the times wait at 00:00, disabled.
            v->datoDT()->setFocus();
            v->datoDT()->setDate(QDate(2026, 5, 20));
            v->DatoDTChange(QDate(2026, 5, 20));
            QVERIFY(!v->fraDT()->isEnabled());
            QCOMPARE(v->fraDT()->time(), QTime(0, 0));

            // Bold marks a working day: the short day on the 13th has it, the day off on the 14th
            // does not.
            QVERIFY(v->kalender()->feteDager().contains(QDate(2026, 5, 13)));
            QVERIFY(!v->kalender()->feteDager().contains(QDate(2026, 5, 14)));
            struct Rad {
                QDate dag;
                QString status;
                QString arbeidstid;
            };
            // One day of each kind: a working day, a holiday shown with its name, and the 16th, an
            // ordinary Saturday. The days off have an empty working time.
            for (const Rad& r : {Rad{QDate(2026, 5, 13), QStringLiteral("På jobb"), QStringLiteral("08.00 - 11.30")},
                                 Rad{QDate(2026, 5, 14), QStringLiteral("Fri (Kr.himmelfartsdag)"), QString()},
                                 Rad{QDate(2026, 5, 16), QStringLiteral("Fri"), QString()}}) {
                v->JvMonthCalendar21Select(r.dag);
                // The click first shows placeholders and the answer arrives later, through the
                // event loop. QTRY_COMPARE therefore waits for the status, and the working time
                // must be in place by then.
                QCOMPARE(v->statusEdit()->text(), QStringLiteral("..............."));
                QCOMPARE(v->arbeidstidEdit()->text(), QStringLiteral("**:** - **:**"));
                QTRY_COMPARE(v->statusEdit()->text(), r.status);
                QCOMPARE(v->arbeidstidEdit()->text(), r.arbeidstid);
            }
            v->sider()->setCurrentIndex(0);
            v->kalender()->setSelectedDate(QDate(2026, 5, 13));
            v->JvMonthCalendar21Select(QDate(2026, 5, 13));
            QTRY_COMPARE(v->statusEdit()->text(), QStringLiteral("På jobb"));
            Skjermbilde(*v, QStringLiteral("kalender"));
            // Closes the dialog, which ends its event loop and lets trigger() return.
            v->reject();
        });
        QAction* ledig = tavle.handling(QStringLiteral("Ac_NesteGangLedig"));
        QVERIFY(ledig->isEnabled());
        QCOMPARE(ledig->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
        ledig->trigger();
        QVERIFY(vist);
    }
};

QTEST_MAIN(TestNesteGangLedig)
#include "tst_NesteGangLedig.moc"
