/*
 * Runs IcsKalender against real .ics files in temporary folders and checks both what it reads and
 * what it writes. Small builders assemble calendar text as bytes, a test stores it in a file named
 * by number, and the outcome is compared as a free/busy string, as a list of appointments or byte
 * for byte with the file. The expected line numbers depend on the exact layout the builders
 * produce, so an extra header or event line shifts them. initTestCase has to come first: it fixes
 * the time zone, and it is also the whole job of the second process that toProgrammer starts.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <ctime>

#include "platform/IcsKalender.h"

namespace {

// Local time throughout, except where a file names its zone.
const char* const Sone = "Europe/Oslo";

// QVERIFY returns from the function it stands in, so this helper must be void, and a failed open
// marks the test as failed without stopping the caller. The QFile closes when it goes out of
// scope, so the bytes are in the file before the caller lets IcsKalender read it.
void skriv(const QString& sti, const QByteArray& innhold)
{
    QFile f(sti);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(innhold);
}

QByteArray kalender(const QByteArray& hendelser)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//test//NO\r\n" + hendelser + "END:VCALENDAR\r\n";
}

// The uid doubles as SUMMARY, which lets a test recognise a listed appointment by its Tekst. Each
// event has five lines plus those in linjer, which must bring their own CRLF.
QByteArray hendelse(const QByteArray& uid, const QByteArray& linjer)
{
    return "BEGIN:VEVENT\r\nUID:" + uid + "\r\nSUMMARY:" + uid + "\r\n" + linjer + "END:VEVENT\r\n";
}

// A file that cannot be opened gives the same empty array as an empty file, so a comparison with
// non-empty content fails in both cases.
QByteArray les(const QString& sti)
{
    QFile f(sti);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Two appointments of employee 7, as another calendar program writes them; line 10 begins the second.
const QByteArray ToAvtaler = kalender(hendelse("a", "DTSTART:20260512T080000\r\nDTEND:20260512T090000\r\n") +
                                      hendelse("b", "DTSTART:20260513T080000\r\nDTEND:20260513T090000\r\n"));

// The file with the n-th (from 0) occurrence of fra replaced.
QByteArray erstatt(QByteArray fil, const QByteArray& fra, const QByteArray& til, int n = 1)
{
    // Starting at -1 makes the first search begin at 0; each later one begins one byte past the
    // previous hit. The default n of 1 therefore picks the second hit, which in ToAvtaler belongs
    // to event b.
    qsizetype pos = -1;
    for (int i = 0; i <= n; ++i)
        pos = fil.indexOf(fra, pos + 1);
    // An empty result tells that the text was not found. skadetFilEndresIkke checks for it, so a
    // row whose pattern no longer matches fails instead of testing an unchanged file.
    return pos < 0 ? QByteArray() : fil.replace(pos, fra.size(), til);
}

// The whole message is compared, path and line number included, so a changed wording in
// IcsKalender has to be repeated here.
QString skadetMelding(const QString& sti, int linje)
{
    return QStringLiteral("Kalenderfilen \"%1\" er skadet i linje %2 og er ikke endret. Fraværet ble ikke lagt inn i "
                          "kalenderen. Kontakt systemansvarlig.")
        .arg(sti)
        .arg(linje);
}

// What an addition may do to a file: put one event in before its closing line, nothing else.
bool bareLagtTil(const QByteArray& foer, const QByteArray& etter)
{
    // The old file is split at its last closing line; the new one must begin with the first part
    // and end with the second, including whatever follows END:VCALENDAR. Because the new file must
    // also be longer than both parts together, the two matches cannot overlap, and everything
    // added lies between them.
    const qsizetype slutt = foer.lastIndexOf("END:VCALENDAR");
    return slutt > 0 && etter.size() > foer.size() && etter.startsWith(foer.left(slutt)) &&
           etter.endsWith(foer.mid(slutt)) && etter.count("BEGIN:VEVENT") == foer.count("BEGIN:VEVENT") + 1;
}

// The characters of a day of the month's free/busy string.
QString dag(const QString& ledig, int dag)
{
    // Days count from 1, so day 12 starts at character 11 * 48 = 528.
    return ledig.mid((dag - 1) * 48, 48);
}

// 48 half hours, busy from..til given as half-hour indexes.
QString opptatt(int fra, int til)
{
    // The end index is not included: 08:00 to 10:00 is opptatt(16, 20), and opptatt(0, 0) is a
    // wholly free day.
    QString s(48, QLatin1Char('0'));
    for (int i = fra; i < til; ++i)
        s[i] = QLatin1Char('1');
    return s;
}

} // namespace

// A slot whose name ends in _data supplies the rows for the slot of the same name without it. Only
// ledigOpptatt uses m_dir, overwriting the same file for each row; the other tests make a folder
// of their own, so no leftovers can disturb their directory listings.
class TestIcsKalender : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Qt Test calls this before the first test function, also when just one function is named on
    // the command line.
    void initTestCase()
    {
        // The expected half hours are Oslo wall clock, so the result must not depend on the
        // machine's zone. tzset makes the C library read TZ again after the change.
        qputenv("TZ", Sone);
        tzset();
        // A second program adding an appointment at the same time as this one.
        if (qEnvironmentVariableIsSet("KORVANTA_ICS_ANDRE")) {
            // Results are not checked here; an appointment that was lost shows up as a wrong total
            // in toProgrammer. The 09:00 to 10:00 slots keep clear of the 13:00 to 14:00 slots
            // written by the other process.
            IcsKalender k(qEnvironmentVariable("KORVANTA_ICS_ANDRE"), [] { return 7; });
            for (int i = 0; i < 20; ++i)
                k.lagFravaer(QStringLiteral("Andre %1").arg(i), QString(),
                             QDateTime(QDate(2026, 5, 12), QTime(9, 0)).addDays(i),
                             QDateTime(QDate(2026, 5, 12), QTime(10, 0)).addDays(i));
            // Leaves before any test function runs, so the child process neither repeats the tests
            // nor starts a further child.
            std::exit(0);
        }
    }

    void ledigOpptatt_data()
    {
        QTest::addColumn<QByteArray>("hendelser");
        QTest::addColumn<int>("dag");
        QTest::addColumn<QString>("ventet");
        // Tuesday 12 May 2026 from 08:00 to 10:00 local time.
        QTest::newRow("enkel") << hendelse("a", "DTSTART:20260512T080000\r\nDTEND:20260512T100000\r\n") << 12
                               << opptatt(16, 20);
        // A half hour counts as busy when any part of it is taken: 08:15 to 08:45 touches both the
        // one from 08:00 (16) and the one from 08:30 (17).
        QTest::newRow("delvis halvtime") << hendelse("a", "DTSTART:20260512T081500\r\nDTEND:20260512T084500\r\n") << 12
                                         << opptatt(16, 18);
        // Transparent and cancelled events keep their times in the file but must not make anyone
        // busy.
        QTest::newRow("gjennomsiktig")
            << hendelse("a", "DTSTART:20260512T080000\r\nDTEND:20260512T100000\r\nTRANSP:TRANSPARENT\r\n") << 12
            << opptatt(0, 0);
        QTest::newRow("avlyst") << hendelse("a",
                                            "DTSTART:20260512T080000\r\nDTEND:20260512T100000\r\nSTATUS:CANCELLED\r\n")
                                << 12 << opptatt(0, 0);
        // The end date of an all-day event is exclusive: the same event fills the 12th and, in the
        // next row, leaves the 13th free.
        QTest::newRow("hele dagen") << hendelse("a", "DTSTART;VALUE=DATE:20260512\r\nDTEND;VALUE=DATE:20260513\r\n")
                                    << 12 << opptatt(0, 48);
        QTest::newRow("hele dagen dagen etter")
            << hendelse("a", "DTSTART;VALUE=DATE:20260512\r\nDTEND;VALUE=DATE:20260513\r\n") << 13 << opptatt(0, 0);
        // 06:00 UTC is 08:00 in Oslo in May.
        QTest::newRow("utc") << hendelse("a", "DTSTART:20260512T060000Z\r\nDTEND:20260512T070000Z\r\n") << 12
                             << opptatt(16, 18);
        // New York is four hours behind UTC in May, so 02:00 there is 06:00 UTC and 08:00 in Oslo,
        // index 16. The file carries no VTIMEZONE, so the zone has to be found from its name
        // alone.
        QTest::newRow("tidssone") << hendelse(
                                         "a",
                                         "DTSTART;TZID=America/New_York:20260512T020000\r\nDTEND;TZID=America/New_York:"
                                         "20260512T030000\r\n")
                                  << 12 << opptatt(16, 18);
        // 90 minutes are three half hours, 16 up to 19, with the end worked out from DURATION
        // instead of read from DTEND.
        QTest::newRow("varighet") << hendelse("a", "DTSTART:20260512T080000\r\nDURATION:PT90M\r\n") << 12
                                  << opptatt(16, 19);
        // Every Tuesday from 5 May, the 19th left out.
        const QByteArray ukentlig = hendelse("u", "DTSTART:20260505T120000\r\nDTEND:20260505T130000\r\nRRULE:FREQ="
                                                  "WEEKLY;BYDAY=TU\r\nEXDATE:20260519T120000\r\n");
        // The four rows read one rule on different days: a repeat, the day taken out by EXDATE,
        // the repeat after that gap, and a Wednesday that BYDAY=TU must not reach.
        QTest::newRow("ukentlig") << ukentlig << 12 << opptatt(24, 26);
        QTest::newRow("ukentlig unntak") << ukentlig << 19 << opptatt(0, 0);
        QTest::newRow("ukentlig neste") << ukentlig << 26 << opptatt(24, 26);
        QTest::newRow("ukentlig onsdag") << ukentlig << 13 << opptatt(0, 0);
        // From the month before into the 1st.
        QTest::newRow("fra forrige måned")
            << hendelse("a", "DTSTART:20260430T220000\r\nDTEND:20260501T010000\r\n") << 1 << opptatt(0, 2);
    }
    void ledigOpptatt()
    {
        QFETCH(QByteArray, hendelser);
        QFETCH(int, dag);
        QFETCH(QString, ventet);
        skriv(m_dir.filePath(QStringLiteral("3.ics")), kalender(hendelser));
        // The callback gives the number of the program's own user. Zero means none, and looking up
        // somebody else's file must work all the same.
        IcsKalender k(m_dir.path(), [] { return 0; });
        QCOMPARE(k.finnMottaker(3), Kalender::Mottaker::Funnet);
        const std::optional<QString> ledig = k.ledigOpptatt(3, 5, 2026);
        QVERIFY(ledig);
        // May has 31 days, giving 1488 characters. The length is checked before dag cuts its piece
        // out.
        QCOMPARE(ledig->size(), 31 * 48);
        // The leading :: is needed because the local variable dag hides the function of that name.
        QCOMPARE(::dag(*ledig, dag), ventet);
    }

    // No file: not a person of the calendar; a broken or huge file and a folder that cannot be read
    // are errors, never a crash.
    void feil()
    {
        QTemporaryDir dir;
        IcsKalender k(dir.path(), [] { return 0; });
        // The folder can be read and merely lacks 4.ics, hence IkkeFunnet; further down, a folder
        // that does not exist gives Feil for the same number.
        QCOMPARE(k.finnMottaker(4), Kalender::Mottaker::IkkeFunnet);
        QVERIFY(!k.ledigOpptatt(4, 5, 2026));
        skriv(dir.filePath(QStringLiteral("5.ics")), "dette er ingen kalender\r\n");
        QVERIFY(!k.ledigOpptatt(5, 5, 2026));
        skriv(dir.filePath(QStringLiteral("6.ics")), "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:2026");
        // Read as far as it goes; what matters is that a torn file harms nothing.
        (void)k.ledigOpptatt(6, 5, 2026);
        // Ten bytes above the size limit that IcsKalender declares, so the test follows if that
        // limit is changed.
        skriv(dir.filePath(QStringLiteral("8.ics")), QByteArray(IcsKalender::MaksFilstorrelse + 10, 'A'));
        QVERIFY(!k.ledigOpptatt(8, 5, 2026));
        // A rule without end in a shared file ends where the month does.
        skriv(dir.filePath(QStringLiteral("9.ics")),
              kalender(hendelse("m", "DTSTART:20000101T000000\r\nDTEND:20000101T000100\r\nRRULE:FREQ=MINUTELY\r\n")));
        // One occurrence a minute since the start of 2000 makes nearly 14 million before May 2026.
        // Only the presence of an answer is checked, not its content.
        QVERIFY(k.ledigOpptatt(9, 5, 2026));
        IcsKalender borte(dir.filePath(QStringLiteral("finnes-ikke")), [] { return 0; });
        QCOMPARE(borte.finnMottaker(4), Kalender::Mottaker::Feil);
        QVERIFY(!IcsKalender::katalogLesbar(dir.filePath(QStringLiteral("finnes-ikke"))));
        QVERIFY(!IcsKalender::katalogLesbar(QString()));
    }

    // The program's own appointments: listed from its user's file, sorted, at most as many as asked;
    // an absence entered is busy time in the file after.
    void egneAvtaler()
    {
        QTemporaryDir dir;
        // Stored out of order on purpose, with "sen" before "tidlig", so that the sorting shows.
        // The third event, on the 20th, falls outside the three days asked for.
        skriv(dir.filePath(QStringLiteral("7.ics")),
              kalender(hendelse("sen", "DTSTART:20260514T090000\r\nDTEND:20260514T100000\r\n") +
                       hendelse("tidlig", "DTSTART:20260512T090000\r\nDTEND:20260512T100000\r\n") +
                       hendelse("for sent", "DTSTART:20260520T090000\r\nDTEND:20260520T100000\r\n")));
        TMineOutlookAvtaler vist;
        IcsKalender k(dir.path(), [] { return 7; });
        // The callback stores what visAvtale hands over. vist is captured by reference and
        // declared before k, so it outlives the calendar holding the callback.
        k.settVisning([&](const TMineOutlookAvtaler& a) { vist = a; });
        const QDateTime fra(QDate(2026, 5, 12), QTime(0, 0));
        QList<TMineOutlookAvtaler> liste = k.avtaler(fra, fra.addDays(3), 30);
        QCOMPARE(liste.size(), 2);
        QCOMPARE(liste[0].Tekst, QStringLiteral("tidlig"));
        QCOMPARE(liste[1].Tekst, QStringLiteral("sen"));
        QCOMPARE(liste[1].Fra, QDateTime(QDate(2026, 5, 14), QTime(9, 0)));
        QCOMPARE(k.avtaler(fra, fra.addDays(3), 1).size(), 1);
        // The id comes from the list just fetched. This call also fills vist, which the next line
        // reads, so the two belong in this order.
        QCOMPARE(k.visAvtale(liste[1].AvtalensEntryID)->Tekst, QStringLiteral("sen"));
        QCOMPARE(vist.Til, QDateTime(QDate(2026, 5, 14), QTime(10, 0)));
        QVERIFY(!k.visAvtale(QStringLiteral("ukjent|2026-05-14T09:00:00")));

        // Colon and Norwegian letters in the text check that it comes back unchanged after being
        // written to the file and read again.
        QVERIFY(k.lagFravaer(QStringLiteral("Ola Nordmann:Hos tannlegen æøå"), QStringLiteral("Fraværsmarkering"),
                             QDateTime(QDate(2026, 5, 13), QTime(13, 0)), QDateTime(QDate(2026, 5, 13), QTime(15, 0)))
                    .lagret);
        // 13:00 to 15:00 is 26 up to 30. Reading through ledigOpptatt shows that the absence
        // reached the file rather than just the list.
        QCOMPARE(dag(*k.ledigOpptatt(7, 5, 2026), 13), opptatt(26, 30));
        liste = k.avtaler(fra, fra.addDays(3), 30);
        QCOMPARE(liste.size(), 3);
        // The absence on the 13th sorts between "tidlig" on the 12th and "sen" on the 14th,
        // although it was added last.
        QCOMPARE(liste[1].Tekst, QStringLiteral("Ola Nordmann:Hos tannlegen æøå"));

        // Without a user, nothing is listed or written.
        IcsKalender ingen(dir.path(), [] { return 0; });
        QVERIFY(ingen.avtaler(fra, fra.addDays(3), 30).isEmpty());
        QVERIFY(!ingen.lagFravaer(QStringLiteral("x"), QString(), fra, fra).lagret);
        // A file that is no calendar is left alone.
        skriv(dir.filePath(QStringLiteral("7.ics")), "ødelagt");
        QVERIFY(!k.lagFravaer(QStringLiteral("x"), QString(), fra, fra).lagret);
        QFile f(dir.filePath(QStringLiteral("7.ics")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("ødelagt"));
    }

    // A file that does not read cleanly is named with its damaged line and left byte for byte as
    // it was; no file is left beside it.
    void skadetFilEndresIkke_data()
    {
        QTest::addColumn<QByteArray>("innhold");
        QTest::addColumn<int>("linje");
        QTest::newRow("blokknavn og egenskap")
            << erstatt(erstatt(ToAvtaler, "BEGIN:VEVENT", "BEGIN:VEVE0T"), "DTEND", "DTED") << 10;
        QTest::newRow("ukjent blokk") << erstatt(ToAvtaler, "BEGIN:VEVENT", "BEGIN:VEVE0T") << 10;
        QTest::newRow("ukjent egenskap") << erstatt(ToAvtaler, "DTEND", "DTED") << 14;
        QTest::newRow("ukjent parameter") << erstatt(ToAvtaler, "DTEND:", "DTEND;FOO=bar:") << 14;
        QTest::newRow("END mangler") << erstatt(ToAvtaler, "END:VEVENT\r\n", "") << 15;
        QTest::newRow("feil END") << erstatt(ToAvtaler, "END:VEVENT", "END:VTODO") << 15;
        QTest::newRow("avrevet") << ToAvtaler.left(ToAvtaler.lastIndexOf("DTSTART:") + 12) << 13;
        QTest::newRow("ugyldig dato") << erstatt(ToAvtaler, "DTEND:20260513T", "DTEND:2026051XT", 0) << 10;
        QTest::newRow("ugyldig regel") << erstatt(ToAvtaler, "DTEND:", "RRULE:FREQ=WEEKLY;BYDAY=XX\r\nDTEND:") << 10;
        QTest::newRow("tom dato") << erstatt(ToAvtaler, "DTEND:20260513T090000", "DTEND:", 0) << 14;
        QTest::newRow("linje uten kolon") << erstatt(ToAvtaler, "SUMMARY:b", "SUMMARYb", 0) << 12;
        // X-LIC-ERROR is how libical marks text it could not parse. It is refused when found in a
        // file, although other X- names are accepted in renFilBeholderAlt.
        QTest::newRow("bibliotekets feilmerke")
            << erstatt(ToAvtaler, "SUMMARY:b", "SUMMARY:b\r\nX-LIC-ERROR:Parse error", 0) << 13;
        QTest::newRow("ugyldig UTF-8") << erstatt(ToAvtaler, "SUMMARY:b", "SUMMARY:\xff", 0) << 12;
        QTest::newRow("styretegn") << erstatt(ToAvtaler, "SUMMARY:b", "SUMMARY:\x01", 0) << 12;
        // The length is given because a QByteArray made from a plain C string would stop at the
        // NUL: eight characters plus the NUL make 9.
        QTest::newRow("NUL") << erstatt(ToAvtaler, "SUMMARY:b", QByteArray("SUMMARY:\0", 9), 0) << 12;
        QTest::newRow("hendelse i hendelse")
            << erstatt(ToAvtaler, "END:VEVENT", "BEGIN:VEVENT\r\nUID:c\r\nEND:VEVENT\r\nEND:VEVENT", 0) << 9;
        QTest::newRow("alarm utenfor hendelse")
            << erstatt(ToAvtaler, "BEGIN:VEVENT", "BEGIN:VALARM\r\nACTION:DISPLAY\r\nEND:VALARM\r\nBEGIN:VEVENT", 0)
            << 4;
        QTest::newRow("egenskap utenfor kalenderen") << "SUMMARY:x\r\n" + ToAvtaler << 1;
        QTest::newRow("to kalendere") << ToAvtaler + ToAvtaler << 17;
        QTest::newRow("tom linje") << erstatt(ToAvtaler, "\r\nUID:b", "\r\n\r\nUID:b", 0) << 11;
        QTest::newRow("fortsettelse først") << " " + ToAvtaler << 1;
        QTest::newRow("ingen kalender") << QByteArray("ødelagt") << 1;
    }
    void skadetFilEndresIkke()
    {
        QFETCH(QByteArray, innhold);
        QFETCH(int, linje);
        QVERIFY(!innhold.isEmpty());
        QTemporaryDir dir;
        const QString sti = dir.filePath(QStringLiteral("7.ics"));
        skriv(sti, innhold);
        IcsKalender k(dir.path(), [] { return 7; });
        const Kalender::Lagring svar =
            k.lagFravaer(QStringLiteral("Ola:Tannlege"), QString(), QDateTime(QDate(2026, 5, 14), QTime(9, 0)),
                         QDateTime(QDate(2026, 5, 14), QTime(10, 0)));
        QVERIFY(!svar.lagret);
        QCOMPARE(svar.melding, skadetMelding(sti, linje));
        QCOMPARE(les(sti), innhold);
        // The lock file 7.ics.LCK stays after the attempt and is expected. Including hidden files
        // means that a leftover temporary file with a leading dot would be noticed too.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("7.ics"), QStringLiteral("7.ics.LCK")}));
    }

    // A clean file keeps every byte through an addition, whatever the program that wrote it chose:
    // line ends, folded lines, lists, alarms, time zones, names of its own.
    void renFilBeholderAlt_data()
    {
        QTest::addColumn<QByteArray>("innhold");
        QTest::newRow("to avtaler") << ToAvtaler;
        // replace changes the array in place, so it works on a copy and leaves ToAvtaler with its
        // CRLF.
        QByteArray lf = ToAvtaler;
        QTest::newRow("bare LF") << lf.replace("\r\n", "\n");
        QTest::newRow("tomme linjer til slutt") << ToAvtaler + "\r\n\r\n";
        QTest::newRow("uten siste linjeskift") << ToAvtaler.chopped(2);
        // In the folded DESCRIPTION the first space after the line break marks the fold and the
        // second belongs to the text. Unknown properties and blocks are accepted here because
        // their names begin with X-, unlike FOO or VEVE0T in the damaged files.
        QTest::newRow("foldet, lister, alarm og egne navn")
            << kalender(hendelse("a", "DTSTART:20260512T080000\r\nDTEND:20260512T090000\r\nDESCRIPTION:En lang tekst "
                                      "som\r\n  er delt over to linjer\\, med komma\r\nCATEGORIES:Møte,Kunde\r\n"
                                      "ATTENDEE;CN=\"Nordmann, Ola\";ROLE=REQ-PARTICIPANT:mailto:ola@example.org\r\n"
                                      "X-EGEN;X-P=1:verdi\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\n"
                                      "DESCRIPTION:Påminnelse\r\nEND:VALARM\r\n") +
                        "BEGIN:X-EGEN-BLOKK\r\nX-A:1\r\nEND:X-EGEN-BLOKK\r\n");
        // Empty text values are valid and must not be refused the way an empty date is.
        QTest::newRow("tomme tekster") << erstatt(ToAvtaler, "SUMMARY:b\r\n",
                                                  "SUMMARY:b\r\nDESCRIPTION:\r\nLOCATION:\r\nX-TOM:\r\n", 0);
        QTest::newRow("tidssone") << kalender(
            "BEGIN:VTIMEZONE\r\nTZID:Europe/Oslo\r\nBEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0100\r\n"
            "TZOFFSETTO:+0200\r\nDTSTART:19700329T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\n"
            "END:DAYLIGHT\r\nBEGIN:STANDARD\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\n"
            "DTSTART:19701025T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\n"
            "END:VTIMEZONE\r\n" +
            hendelse("a", "DTSTART;TZID=Europe/Oslo:20260512T080000\r\nDTEND;TZID=Europe/Oslo:"
                          "20260512T090000\r\nEXDATE:20260513T080000,20260514T080000\r\n") +
            hendelse("b", "DTSTART:20260513T080000\r\nDTEND:20260513T090000\r\n"));
    }
    void renFilBeholderAlt()
    {
        QFETCH(QByteArray, innhold);
        QTemporaryDir dir;
        const QString sti = dir.filePath(QStringLiteral("7.ics"));
        skriv(sti, innhold);
        IcsKalender k(dir.path(), [] { return 7; });
        const QDateTime fra(QDate(2026, 5, 12), QTime(0, 0));
        // Counted before the addition, since the rows hold different numbers of events. Requiring
        // more than zero shows that the file could be read to begin with.
        const qsizetype foer = k.avtaler(fra, fra.addDays(3), 30).size();
        QVERIFY(foer > 0);
        const Kalender::Lagring svar =
            k.lagFravaer(QStringLiteral("Ola:Tannlege"), QStringLiteral("Fraværsmarkering"),
                         QDateTime(QDate(2026, 5, 14), QTime(9, 0)), QDateTime(QDate(2026, 5, 14), QTime(10, 0)));
        // On failure the program's own message is printed, naming the line it objected to.
        QVERIFY2(svar.lagret, qPrintable(svar.melding));
        const QByteArray etter = les(sti);
        QVERIFY(bareLagtTil(innhold, etter));
        // The new lines end as the file's own do.
        QCOMPARE(etter.count("\r\n") > 0, innhold.count("\r\n") > 0);
        const QList<TMineOutlookAvtaler> liste = k.avtaler(fra, fra.addDays(3), 30);
        QCOMPARE(liste.size(), foer + 1);
        // The list is sorted by time and the rows' own events lie on the 12th and 13th, so the one
        // on the 14th comes last.
        QCOMPARE(liste.last().Tekst, QStringLiteral("Ola:Tannlege"));
        QCOMPARE(liste.last().Fra, QDateTime(QDate(2026, 5, 14), QTime(9, 0)));
    }

    // Damages of a few bytes anywhere: each is either refused with the file as it was, or added to
    // with every byte of the file kept; never a line lost.
    void tilfeldigeSkader()
    {
        QTemporaryDir dir;
        const QString sti = dir.filePath(QStringLiteral("7.ics"));
        IcsKalender k(dir.path(), [] { return 7; });
        // The fixed seed gives the same damages in each run, so a failing round can be repeated.
        // An added or removed draw changes all rounds after it.
        QRandomGenerator tilfeldig(20261025);
        int nektet = 0;
        for (int runde = 0; runde < 300; ++runde) {
            // Each round starts from the clean file, so damages do not pile up. Three draws may
            // hit the same place or put back the byte already there, so a round can also leave the
            // file intact; that is why both outcomes are accepted.
            QByteArray skadet = ToAvtaler;
            for (int i = 0; i < 3; ++i) {
                const int pos = tilfeldig.bounded(int(skadet.size()));
                // Letters, digits and the format's own signs most of the time, now and then any byte.
                static const QByteArray Tegn = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789:;=,\"- \r\n";
                // One draw in four takes any of the 256 byte values; the others take a sign from
                // Tegn, which more often gives text that is almost right.
                skadet[pos] = tilfeldig.bounded(4) == 0 ? char(tilfeldig.bounded(256))
                                                        : Tegn[tilfeldig.bounded(int(Tegn.size()))];
            }
            skriv(sti, skadet);
            const Kalender::Lagring svar =
                k.lagFravaer(QStringLiteral("Runde %1").arg(runde), QString(),
                             QDateTime(QDate(2026, 5, 14), QTime(9, 0)), QDateTime(QDate(2026, 5, 14), QTime(10, 0)));
            const QByteArray etter = les(sti);
            if (svar.lagret) {
                QVERIFY2(bareLagtTil(skadet, etter), skadet.constData());
            } else {
                ++nektet;
                QCOMPARE(etter, skadet);
                // Only the start of the message is compared, as the damaged line differs from
                // round to round.
                QVERIFY(svar.melding.startsWith(QStringLiteral("Kalenderfilen \"") + sti));
            }
        }
        // Without a single refusal the rounds would have tested nothing but ordinary additions.
        QVERIFY(nektet > 0);
    }

    // The new file is written beside the old one and renamed over it: a reader that has the old file
    // open reads it whole, and the file keeps its permissions.
    void skrivesVedSidenAv()
    {
        QTemporaryDir dir;
        const QString sti = dir.filePath(QStringLiteral("7.ics"));
        skriv(sti, ToAvtaler);
        QVERIFY(QFile::setPermissions(sti, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        // Opened before the addition, so this handle stays with the old file after the rename. Had
        // the file been rewritten in place, the read below would see the new content.
        QFile gammel(sti);
        QVERIFY(gammel.open(QIODevice::ReadOnly));
        IcsKalender k(dir.path(), [] { return 7; });
        QVERIFY(k.lagFravaer(QStringLiteral("Ny"), QString(), QDateTime(QDate(2026, 5, 14), QTime(9, 0)),
                             QDateTime(QDate(2026, 5, 14), QTime(10, 0)))
                    .lagret);
        QCOMPARE(gammel.readAll(), ToAvtaler);
        QVERIFY(bareLagtTil(ToAvtaler, les(sti)));
        // The mask drops the user flags that Qt reports in addition to the owner's. ReadOther
        // stays in it, so a new file readable by everyone would fail the comparison.
        QCOMPARE(QFile::permissions(sti) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("7.ics"), QStringLiteral("7.ics.LCK")}));

        // A file not begun yet, empty or missing, becomes a calendar of the one appointment.
        for (const bool tom : {true, false}) {
            const QString ny = dir.filePath(QStringLiteral("8.ics"));
            // Clears away the previous round's file; the second round then really begins with
            // none, while the first writes an empty one.
            QFile::remove(ny);
            if (tom)
                skriv(ny, QByteArray());
            IcsKalender k8(dir.path(), [] { return 8; });
            QVERIFY(k8.lagFravaer(QStringLiteral("Første"), QString(), QDateTime(QDate(2026, 5, 14), QTime(9, 0)),
                                  QDateTime(QDate(2026, 5, 14), QTime(10, 0)))
                        .lagret);
            const QList<TMineOutlookAvtaler> liste =
                k8.avtaler(QDateTime(QDate(2026, 5, 14), QTime(0, 0)), QDateTime(QDate(2026, 5, 15), QTime(0, 0)), 30);
            QCOMPARE(liste.size(), 1);
            QCOMPARE(liste.first().Tekst, QStringLiteral("Første"));
        }
    }

    // The characters are the wall clock's half hours, 48 a day. On 25 October 2026 the clocks go
    // back at 03:00 summer time: 02:00 and 02:30 come twice, and each is busy when either pass is.
    // On 29 March 2026 they go forward at 02:00: 02:00 and 02:30 never come and read as 01:30.
    void klokkeskifte_data()
    {
        QTest::addColumn<QByteArray>("hendelser");
        QTest::addColumn<int>("mnd");
        QTest::addColumn<int>("dag");
        QTest::addColumn<QString>("ventet");
        // Times are given in UTC because a local 02:15 on 25 October is ambiguous, while 00:15Z
        // and 01:15Z name the first and the second pass.
        auto utc = [](const QByteArray& fra, const QByteArray& til) {
            return hendelse("a", "DTSTART:" + fra + "Z\r\nDTEND:" + til + "Z\r\n");
        };
        // 01:15Z is 02:15 winter time and 00:15Z is 02:15 summer time. Both rows therefore expect
        // the same characters, 4 and 5.
        QTest::newRow("høst, gjentatt time andre gang")
            << utc("20261025T011500", "20261025T014500") << 10 << 25 << opptatt(4, 6);
        QTest::newRow("høst, gjentatt time første gang")
            << utc("20261025T001500", "20261025T004500") << 10 << 25 << opptatt(4, 6);
        QTest::newRow("høst, halvtimen før") << utc("20261024T233000", "20261025T000000") << 10 << 25 << opptatt(3, 4);
        QTest::newRow("høst, 03.00 vintertid")
            << utc("20261025T020000", "20261025T023000") << 10 << 25 << opptatt(6, 7);
        // 23:00Z is 01:00 summer time and 03:00Z is 04:00 winter time: four real hours, but six
        // characters, 2 up to 8.
        QTest::newRow("høst, hele natten") << utc("20261024T230000", "20261025T030000") << 10 << 25 << opptatt(2, 8);
        QTest::newRow("høst, dagen etter") << utc("20261026T070000", "20261026T080000") << 10 << 26 << opptatt(16, 18);
        // 00:00Z is 01:00 and 02:00Z is 04:00 summer time: two real hours fill six characters,
        // because 02:00 and 02:30 copy the busy 01:30.
        QTest::newRow("vår, over skiftet") << utc("20260329T000000", "20260329T020000") << 3 << 29 << opptatt(2, 8);
        // Here 01:30 is free, so the skipped 02:00 and 02:30 are free as well. In the next row
        // 01:30 is busy and the event reaches up to index 6.
        QTest::newRow("vår, fra 03.00") << utc("20260329T010000", "20260329T020000") << 3 << 29 << opptatt(6, 8);
        QTest::newRow("vår, til 03.00") << utc("20260329T000000", "20260329T010000") << 3 << 29 << opptatt(2, 6);
        QTest::newRow("vår, dagen etter") << utc("20260330T060000", "20260330T070000") << 3 << 30 << opptatt(16, 18);
        QTest::newRow("vår, dagen før") << utc("20260328T070000", "20260328T080000") << 3 << 28 << opptatt(16, 18);
    }
    void klokkeskifte()
    {
        QFETCH(QByteArray, hendelser);
        QFETCH(int, mnd);
        QFETCH(int, dag);
        QFETCH(QString, ventet);
        QTemporaryDir dir;
        skriv(dir.filePath(QStringLiteral("3.ics")), kalender(hendelser));
        IcsKalender k(dir.path(), [] { return 0; });
        const std::optional<QString> ledig = k.ledigOpptatt(3, mnd, 2026);
        QVERIFY(ledig);
        // March and October both have 31 days, and neither the 23-hour nor the 25-hour day changes
        // the length.
        QCOMPARE(ledig->size(), 31 * 48);
        QCOMPARE(::dag(*ledig, dag), ventet);
        // Nothing spills onto the neighbouring days.
        QCOMPARE(::dag(*ledig, dag - 1) + ::dag(*ledig, dag + 1), opptatt(0, 0) + opptatt(0, 0));
    }

    // Two programs adding to one file at the same time: every appointment is kept.
    void toProgrammer()
    {
        QTemporaryDir dir;
        QProcess andre;
        QProcessEnvironment miljoe = QProcessEnvironment::systemEnvironment();
        // Set for the child alone; in this process the variable stays unset, so initTestCase
        // carries on to the tests.
        miljoe.insert(QStringLiteral("KORVANTA_ICS_ANDRE"), dir.path());
        andre.setProcessEnvironment(miljoe);
        // The child is this same test program. Naming one function keeps its run small, though
        // initTestCase exits before that function is reached.
        andre.start(QCoreApplication::applicationFilePath(), {QStringLiteral("feil")});
        QVERIFY(andre.waitForStarted());
        IcsKalender k(dir.path(), [] { return 7; });
        // Runs while the child is writing. The file does not exist at the start, so its creation
        // is contested too.
        for (int i = 0; i < 20; ++i)
            QVERIFY(k.lagFravaer(QStringLiteral("Denne %1").arg(i), QString(),
                                 QDateTime(QDate(2026, 5, 12), QTime(13, 0)).addDays(i),
                                 QDateTime(QDate(2026, 5, 12), QTime(14, 0)).addDays(i))
                        .lagret);
        QVERIFY(andre.waitForFinished(60000));
        QCOMPARE(andre.exitCode(), 0);
        const QList<TMineOutlookAvtaler> alle =
            k.avtaler(QDateTime(QDate(2026, 5, 1), QTime(0, 0)), QDateTime(QDate(2026, 7, 1), QTime(0, 0)), 1000);
        // 20 from each process. The range covers 12 to 31 May and the limit of 1000 is well above
        // 40, so a smaller number means that one program overwrote the other's addition.
        QCOMPARE(alle.size(), 40);
    }
};

QTEST_GUILESS_MAIN(TestIcsKalender)
#include "tst_IcsKalender.moc"
