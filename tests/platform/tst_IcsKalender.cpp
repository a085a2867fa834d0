#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <ctime>

#include "platform/IcsKalender.h"

namespace {

// Local time throughout, except where a file names its zone.
const char* const Sone = "Europe/Oslo";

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

QByteArray hendelse(const QByteArray& uid, const QByteArray& linjer)
{
    return "BEGIN:VEVENT\r\nUID:" + uid + "\r\nSUMMARY:" + uid + "\r\n" + linjer + "END:VEVENT\r\n";
}

// The characters of a day of the month's free/busy string.
QString dag(const QString& ledig, int dag)
{
    return ledig.mid((dag - 1) * 48, 48);
}

// 48 half hours, busy from..til given as half-hour indexes.
QString opptatt(int fra, int til)
{
    QString s(48, QLatin1Char('0'));
    for (int i = fra; i < til; ++i)
        s[i] = QLatin1Char('1');
    return s;
}

} // namespace

class TestIcsKalender : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        qputenv("TZ", Sone);
        tzset();
        // A second program adding an appointment at the same time as this one.
        if (qEnvironmentVariableIsSet("KORVANTA_ICS_ANDRE")) {
            IcsKalender k(qEnvironmentVariable("KORVANTA_ICS_ANDRE"), [] { return 7; });
            for (int i = 0; i < 20; ++i)
                k.lagFravaer(QStringLiteral("Andre %1").arg(i), QString(),
                             QDateTime(QDate(2026, 5, 12), QTime(9, 0)).addDays(i),
                             QDateTime(QDate(2026, 5, 12), QTime(10, 0)).addDays(i));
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
        QTest::newRow("delvis halvtime") << hendelse("a", "DTSTART:20260512T081500\r\nDTEND:20260512T084500\r\n") << 12
                                         << opptatt(16, 18);
        QTest::newRow("gjennomsiktig")
            << hendelse("a", "DTSTART:20260512T080000\r\nDTEND:20260512T100000\r\nTRANSP:TRANSPARENT\r\n") << 12
            << opptatt(0, 0);
        QTest::newRow("avlyst") << hendelse("a",
                                            "DTSTART:20260512T080000\r\nDTEND:20260512T100000\r\nSTATUS:CANCELLED\r\n")
                                << 12 << opptatt(0, 0);
        QTest::newRow("hele dagen") << hendelse("a", "DTSTART;VALUE=DATE:20260512\r\nDTEND;VALUE=DATE:20260513\r\n")
                                    << 12 << opptatt(0, 48);
        QTest::newRow("hele dagen dagen etter")
            << hendelse("a", "DTSTART;VALUE=DATE:20260512\r\nDTEND;VALUE=DATE:20260513\r\n") << 13 << opptatt(0, 0);
        // 06:00 UTC is 08:00 in Oslo in May.
        QTest::newRow("utc") << hendelse("a", "DTSTART:20260512T060000Z\r\nDTEND:20260512T070000Z\r\n") << 12
                             << opptatt(16, 18);
        QTest::newRow("tidssone") << hendelse(
                                         "a",
                                         "DTSTART;TZID=America/New_York:20260512T020000\r\nDTEND;TZID=America/New_York:"
                                         "20260512T030000\r\n")
                                  << 12 << opptatt(16, 18);
        QTest::newRow("varighet") << hendelse("a", "DTSTART:20260512T080000\r\nDURATION:PT90M\r\n") << 12
                                  << opptatt(16, 19);
        // Every Tuesday from 5 May, the 19th left out.
        const QByteArray ukentlig = hendelse("u", "DTSTART:20260505T120000\r\nDTEND:20260505T130000\r\nRRULE:FREQ="
                                                  "WEEKLY;BYDAY=TU\r\nEXDATE:20260519T120000\r\n");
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
        IcsKalender k(m_dir.path(), [] { return 0; });
        QCOMPARE(k.finnMottaker(3), Kalender::Mottaker::Funnet);
        const std::optional<QString> ledig = k.ledigOpptatt(3, 5, 2026);
        QVERIFY(ledig);
        QCOMPARE(ledig->size(), 31 * 48);
        QCOMPARE(::dag(*ledig, dag), ventet);
    }

    // No file: not a person of the calendar; a broken or huge file and a folder that cannot be read
    // are errors, never a crash.
    void feil()
    {
        QTemporaryDir dir;
        IcsKalender k(dir.path(), [] { return 0; });
        QCOMPARE(k.finnMottaker(4), Kalender::Mottaker::IkkeFunnet);
        QVERIFY(!k.ledigOpptatt(4, 5, 2026));
        skriv(dir.filePath(QStringLiteral("5.ics")), "dette er ingen kalender\r\n");
        QVERIFY(!k.ledigOpptatt(5, 5, 2026));
        skriv(dir.filePath(QStringLiteral("6.ics")), "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:2026");
        // Read as far as it goes; what matters is that a torn file harms nothing.
        (void)k.ledigOpptatt(6, 5, 2026);
        skriv(dir.filePath(QStringLiteral("8.ics")), QByteArray(IcsKalender::MaksFilstorrelse + 10, 'A'));
        QVERIFY(!k.ledigOpptatt(8, 5, 2026));
        // A rule without end in a shared file ends where the month does.
        skriv(dir.filePath(QStringLiteral("9.ics")),
              kalender(hendelse("m", "DTSTART:20000101T000000\r\nDTEND:20000101T000100\r\nRRULE:FREQ=MINUTELY\r\n")));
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
        skriv(dir.filePath(QStringLiteral("7.ics")),
              kalender(hendelse("sen", "DTSTART:20260514T090000\r\nDTEND:20260514T100000\r\n") +
                       hendelse("tidlig", "DTSTART:20260512T090000\r\nDTEND:20260512T100000\r\n") +
                       hendelse("for sent", "DTSTART:20260520T090000\r\nDTEND:20260520T100000\r\n")));
        TMineOutlookAvtaler vist;
        IcsKalender k(dir.path(), [] { return 7; });
        k.settVisning([&](const TMineOutlookAvtaler& a) { vist = a; });
        const QDateTime fra(QDate(2026, 5, 12), QTime(0, 0));
        QList<TMineOutlookAvtaler> liste = k.avtaler(fra, fra.addDays(3), 30);
        QCOMPARE(liste.size(), 2);
        QCOMPARE(liste[0].Tekst, QStringLiteral("tidlig"));
        QCOMPARE(liste[1].Tekst, QStringLiteral("sen"));
        QCOMPARE(liste[1].Fra, QDateTime(QDate(2026, 5, 14), QTime(9, 0)));
        QCOMPARE(k.avtaler(fra, fra.addDays(3), 1).size(), 1);
        QCOMPARE(k.visAvtale(liste[1].AvtalensEntryID)->Tekst, QStringLiteral("sen"));
        QCOMPARE(vist.Til, QDateTime(QDate(2026, 5, 14), QTime(10, 0)));
        QVERIFY(!k.visAvtale(QStringLiteral("ukjent|2026-05-14T09:00:00")));

        QVERIFY(k.lagFravaer(QStringLiteral("Ola Nordmann:Hos tannlegen æøå"), QStringLiteral("Fraværsmarkering"),
                             QDateTime(QDate(2026, 5, 13), QTime(13, 0)), QDateTime(QDate(2026, 5, 13), QTime(15, 0))));
        QCOMPARE(dag(*k.ledigOpptatt(7, 5, 2026), 13), opptatt(26, 30));
        liste = k.avtaler(fra, fra.addDays(3), 30);
        QCOMPARE(liste.size(), 3);
        QCOMPARE(liste[1].Tekst, QStringLiteral("Ola Nordmann:Hos tannlegen æøå"));

        // Without a user, nothing is listed or written.
        IcsKalender ingen(dir.path(), [] { return 0; });
        QVERIFY(ingen.avtaler(fra, fra.addDays(3), 30).isEmpty());
        QVERIFY(!ingen.lagFravaer(QStringLiteral("x"), QString(), fra, fra));
        // A file that is no calendar is left alone.
        skriv(dir.filePath(QStringLiteral("7.ics")), "ødelagt");
        QVERIFY(!k.lagFravaer(QStringLiteral("x"), QString(), fra, fra));
        QFile f(dir.filePath(QStringLiteral("7.ics")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("ødelagt"));
    }

    // Two programs adding to one file at the same time: every appointment is kept.
    void toProgrammer()
    {
        QTemporaryDir dir;
        QProcess andre;
        QProcessEnvironment miljoe = QProcessEnvironment::systemEnvironment();
        miljoe.insert(QStringLiteral("KORVANTA_ICS_ANDRE"), dir.path());
        andre.setProcessEnvironment(miljoe);
        andre.start(QCoreApplication::applicationFilePath(), {QStringLiteral("feil")});
        QVERIFY(andre.waitForStarted());
        IcsKalender k(dir.path(), [] { return 7; });
        for (int i = 0; i < 20; ++i)
            QVERIFY(k.lagFravaer(QStringLiteral("Denne %1").arg(i), QString(),
                                 QDateTime(QDate(2026, 5, 12), QTime(13, 0)).addDays(i),
                                 QDateTime(QDate(2026, 5, 12), QTime(14, 0)).addDays(i)));
        QVERIFY(andre.waitForFinished(60000));
        QCOMPARE(andre.exitCode(), 0);
        const QList<TMineOutlookAvtaler> alle =
            k.avtaler(QDateTime(QDate(2026, 5, 1), QTime(0, 0)), QDateTime(QDate(2026, 7, 1), QTime(0, 0)), 1000);
        QCOMPARE(alle.size(), 40);
    }
};

QTEST_GUILESS_MAIN(TestIcsKalender)
#include "tst_IcsKalender.moc"
