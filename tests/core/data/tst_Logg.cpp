/*
 * Checks how the yearly log is written, from single entries to the lines derived from comparing
 * two timesheets. An entry is two 256-byte records, a header with time, workstation and name
 * followed by the text. The time comes from the replaceable clock plus the server offset, and the
 * employee name from the active motor service, so both are set up before each test. One test goes
 * on to the correction store, because a transfer of overtime leaves a correction there as well as
 * a log entry.
 */
#include <QFile>
#include <QTest>

#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Korreksjoner.h"
#include "core/data/Logg.h"
#include "core/data/Motortjenester.h"
#include "core/data/Servertid.h"
#include "tests/support/TestMiljoe.h"

namespace {

// Knows employee 12 alone; other numbers give an empty name.
class FastMotor final : public Motortjenester {
public:
    QByteArray ansattNavn(int nr) const override { return nr == 12 ? QByteArray("Kari Nordmann") : QByteArray(); }
};

// The counted strings of a log file, record by record.
QList<QByteArray> lesPoster(const QString& filnavn)
{
    // Returns the text without the zero fill, and drops an incomplete record at the end.
    QFile f(filnavn);
    QList<QByteArray> poster;
    if (!f.open(QIODevice::ReadOnly))
        return poster;
    const QByteArray data = f.readAll();
    for (qsizetype pos = 0; pos + 256 <= data.size(); pos += 256)
        poster << data.mid(pos + 1, static_cast<unsigned char>(data[pos]));
    return poster;
}

QByteArray post(const QByteArray& tekst)
{
    // Builds a whole record with zeros after the text, so comparing against it also checks the
    // fill. The text may have at most 255 characters, since its length has to fit in one byte.
    QByteArray p(256, '\0');
    p[0] = static_cast<char>(tekst.size());
    p.replace(1, tekst.size(), tekst);
    return p;
}

} // namespace

class TestLogg : public QObject {
    Q_OBJECT

    TestMiljoe* m_miljoe = nullptr;
    TempKatalog* m_katalog = nullptr;
    FastKlokke m_klokke{QDateTime(QDate(2026, 12, 3), QTime(9, 5))};
    FastMotor m_motor;

    QString logg(int aar) const { return m_katalog->fil(QStringLiteral("KV-%1.LOG").arg(aar)); }

private slots:
    void init()
    {
        m_miljoe = new TestMiljoe;
        m_katalog = new TempKatalog;
        // LoggKatalog is a bare folder name, whereas DataPrefiks on the next line needs its
        // closing slash.
        LoggKatalog = m_katalog->sti();
        DataPrefiks = m_katalog->sti() + QLatin1Char('/');
        Arbeidsstasjon = QStringLiteral("KONTOR1");
        ServertidAvvik = 0;
        // Tests move the clock, so the start time has to be set again each time.
        m_klokke.sett(QDateTime(QDate(2026, 12, 3), QTime(9, 5)));
        Klokke::settAktiv(&m_klokke);
        Motortjenester::settAktive(&m_motor);
    }
    void cleanup()
    {
        Motortjenester::settAktive(nullptr);
        Klokke::settAktiv(nullptr);
        // The list of absence codes is global; a code added by one test must not be there in the
        // next.
        AlleFravaerskoder.Done();
        ServertidAvvik = 0;
        LoggKatalog.clear();
        DataPrefiks.clear();
        Arbeidsstasjon.clear();
        delete m_katalog;
        delete m_miljoe;
    }

    void gyldneBytes()
    {
        SkrivLogg("Kari", "Stemplet inn");
        QFile f(logg(2026));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray data = f.readAll();
        // One call writes two records of 256 bytes.
        QCOMPARE(data.size(), 512);
        // 36 characters: stamp, two blanks, "PC: ", workstation, two blanks, "NAVN: ", name.
        QCOMPARE(data.left(1).toHex(), QByteArray("24"));
        QCOMPARE(data.mid(1, 17), QByteArray("03/12 09.05  PC: "));
        QCOMPARE(data.left(256), post("03/12 09.05  PC: KONTOR1  NAVN: Kari"));
        // 25 characters: ten blanks, a hyphen, two blanks, the text.
        QCOMPARE(data.mid(256, 1).toHex(), QByteArray("19"));
        QCOMPARE(data.mid(256), post("          -  Stemplet inn"));
    }

    void tidspunkt_data()
    {
        QTest::addColumn<QDateTime>("tid");
        QTest::addColumn<double>("avvik"); // server-time offset in days
        QTest::addColumn<QString>("forventet");
        QTest::newRow("morgen") << QDateTime(QDate(2026, 12, 3), QTime(9, 5)) << 0.0 << QStringLiteral("03/12 09.05");
        // Seconds are cut off, not rounded: 23:59:59 stays 23.59 on the same day.
        QTest::newRow("sekunder telles ikke")
            << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)) << 0.0 << QStringLiteral("31/12 23.59");
        QTest::newRow("midnatt") << QDateTime(QDate(2027, 1, 1), QTime(0, 0)) << 0.0 << QStringLiteral("01/01 00.00");
        // An offset of 1/24 day is one hour, so 23:30 becomes 00.30 and the date moves on as well.
        // The fraction has no exact binary form, yet the minute must not come out as 29.
        QTest::newRow("serverens klokke")
            << QDateTime(QDate(2026, 12, 3), QTime(23, 30)) << 1.0 / 24 << QStringLiteral("04/12 00.30");
    }
    void tidspunkt()
    {
        QFETCH(QDateTime, tid);
        QFETCH(double, avvik);
        QFETCH(QString, forventet);
        m_klokke.sett(tid);
        ServertidAvvik = avvik;
        QCOMPARE(HentLoggTidspunkt(), forventet);
    }

    void oppfoeringerLeggesEtterHverandreOgNyttAarGirNyFil()
    {
        SkrivLogg("K\x86re", "en");
        // One minute in milliseconds, seen as 09.06 in the second header.
        m_klokke.flytt(60 * 1000);
        // The text record has room for 255 characters and the lead-in takes 13, so 242 of the 300
        // are kept.
        SkrivLogg("Ola", QByteArray(300, 'x'));
        QCOMPARE(lesPoster(logg(2026)),
                 QList<QByteArray>({"03/12 09.05  PC: KONTOR1  NAVN: K\x86re", "          -  en",
                                    "03/12 09.06  PC: KONTOR1  NAVN: Ola", "          -  " + QByteArray(242, 'x')}));
        m_klokke.sett(QDateTime(QDate(2027, 1, 1), QTime(0, 1)));
        SkrivLogg("Ola", "nytt år");
        QCOMPARE(lesPoster(logg(2027)).size(), 2);
        // Two entries of 512 bytes: the entry made after New Year went to the new file and left
        // the old one alone.
        QCOMPARE(QFileInfo(logg(2026)).size(), 1024);
    }

    void timelisteendringer()
    {
        // The timesheet stores the one-letter Internkode, while the log shows the longer Kode, so
        // S in a day is written as SYK.
        Fravaerskode syk;
        syk.Kode = "SYK";
        syk.Internkode = 'S';
        AlleFravaerskoder.Liste().push_back(syk);

        Tider gammel;
        // Days are counted from 0 here, so Dato[4] is the fifth and is logged as 5/11.
        gammel.Dato[4].Stemplingstider = {8.0, 16.0};
        gammel.Dato[5].Stemplingstider = {7.0};
        Tider ny = gammel;
        // Times are decimal hours but are logged as hours and minutes: 16.5 becomes 16.30,
        // followed by the status letter B.
        ny.Dato[4].Stemplingstider[1] = 16.5;
        ny.Dato[4].Statuskoder[1] = 'B';
        ny.Dato[5].Stemplingstider[0] = 7.0 + 0.1 / 60; // a few seconds: shown alike, not logged
        ny.Dato[6].DagsStatus = 'S';
        // With true the line ends in the name given last; with false, as in the next test, it says
        // the employee made the change.
        LoggTimelisteEndringer(12, gammel, ny, 11, 0, true, "Ola Admin");
        QCOMPARE(lesPoster(logg(2026)),
                 QList<QByteArray>({"03/12 09.05  PC: KONTOR1  NAVN: Kari Nordmann",
                                    "          -  Data 5/11: 16.00  endret til 16.30B av Ola Admin",
                                    "03/12 09.05  PC: KONTOR1  NAVN: Kari Nordmann",
                                    "          -  Frav\x91r 7/11:  endret til SYK av Ola Admin"}));
        // Ordinary edits are only logged; no correction file may appear unless overtime was moved
        // to flexitime.
        QVERIFY(!QFile::exists(HentKorreksjonsfilnavn(11, 2026)));
    }

    // A transfer of overtime to flexitime is logged with what moved and kept as a correction.
    void overfoeringTilFleksitid()
    {
        Tider gammel;
        gammel.FlexitidHitilMnd = 2;
        gammel.OvertidHitilMndI = 3;
        gammel.OvertidHitilMndII = 1;
        gammel.OvertidHitilMndIII = 4;
        Tider ny = gammel;
        ny.FlexitidHitilMnd = 4;
        ny.OvertidHitilMndI = 1.5;
        ny.OvertidHitilMndII = 0.5;
        ny.Dato[0].Stemplingstider[0] = 8.0;
        LoggTimelisteEndringer(12, gammel, ny, 11, 2026, false, "Kari Nordmann");
        // Records 0 and 2 are headers, so the texts are at 1 and 3. Taking everything from 3
        // onwards also shows that nothing follows the transfer.
        QCOMPARE(lesPoster(logg(2026)).mid(1, 1),
                 QList<QByteArray>{"          -  Data 1/11: 0.00  endret til 8.00  av den ansatte"});
        QCOMPARE(lesPoster(logg(2026)).mid(3),
                 QList<QByteArray>{"          -  Overf\x9bring fra overtid til fleksitid:  1.30 Overtid I 0.30 Overtid "
                                   "II=> 2.00 timer legges til fleksitidtotalen"});

        Korreksjon k;
        NullstillKorreksjon(k);
        // A cleared record is marked cancelled, so it has to be made active before it can equal
        // what HentKorreksjoner returns.
        k.Slettet = 0;
        k.Ansattnr = 12;
        k.OpprettetDato = 46357; // 3 December 2026
        k.Mnd = 11;
        k.Aar = 2026;
        k.RegistrertAv = "Kari Nordmann";
        k.AnsattNavn = "Kari Nordmann";
        k.Kommentar = "Overf\x9bring fra overtid til fleksitid benyttet fra egen timeliste.";
        // The correction holds the same movement with signs: what flexitime gains is taken from
        // the two overtime totals, 2 - 1.5 - 0.5 = 0.
        k.Fleksitid = 2;
        k.OvertidI = -1.5;
        k.OvertidII = -0.5;
        QCOMPARE(HentKorreksjoner(12, 11, 2026), QList<Korreksjon>{k});
    }
};

QTEST_GUILESS_MAIN(TestLogg)
#include "tst_Logg.moc"
