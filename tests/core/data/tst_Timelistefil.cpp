/*
 * Checks how one employee's month is packed into a fixed record of 3121 bytes and how such records
 * are read, written, copied and created in one file per month, with the employee number as record
 * number. Reads fill the global TimelisteBuffer and writes take it from there, and a write is
 * refused unless the same record was read last. init hangs a fixed clock, a scratch folder and
 * recording objects on the program's global hooks, and cleanup unhooks them. Started with its own
 * argument, the same program acts as one of two competing processes in the race test.
 */
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <cmath>

#include "core/data/DatoKlokke.h"
#include "core/data/Fremdrift.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Klokkevinduskroker.h"
#include "core/data/Lesemodus.h"
#include "core/data/Motortjenester.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "platform/DelingsFil.h"
#include "tests/support/TestMiljoe.h"

namespace {

// The highest number decides the size of a new month file: records run from 0, so 4 gives five
// records and 400 gives 401.
class FastMotor final : public Motortjenester {
public:
    explicit FastMotor(int hoyeste) : m_hoyeste(hoyeste) {}
    int hoyesteAnsattnummer() const override { return m_hoyeste; }
    QByteArray ansattNavn(int) const override { return QByteArrayLiteral("Kari Nordmann"); }
    QByteArray innloggetNavn() const override { return QByteArrayLiteral("Per Innlogget"); }

private:
    int m_hoyeste;
};

// Keeps all start texts in order but only the last position, so tests can check the order of the
// months and that every start got its slutt.
class OpptakFremdrift final : public Fremdrift {
public:
    void start(const QString& tekst, int) override { tekster << tekst; }
    void steg(int posisjon) override { siste = posisjon; }
    void slutt() override { ++sluttet; }
    QStringList tekster;
    int siste = -1;
    int sluttet = 0;
};

class OpptakKroker final : public Klokkevinduskroker {
public:
    void visServerfeil(const QString& tekst) override { feil << tekst; }
    QStringList feil;
};

// Waits, in the create step of the first record, until the other process has reached the same
// point, so both really build the month at the same time.
class MoetepunktFremdrift final : public Fremdrift {
public:
    MoetepunktFremdrift(QString egen, QString annen) : m_egen(std::move(egen)), m_annen(std::move(annen)) {}
    void start(const QString&, int) override {}
    void steg(int) override
    {
        // Only the first step waits; the rest of the build must run on freely once both have met.
        if (m_ventet)
            return;
        m_ventet = true;
        // The temporary QFile creates the file and closes it at the end of the statement; the
        // empty file's existence is the whole signal.
        QFile(m_egen).open(QIODevice::WriteOnly);
        QElapsedTimer t;
        t.start();
        // The limit of 20 seconds lets a process go on alone if its partner never came, well
        // inside the 60 seconds the parent waits.
        while (!QFile::exists(m_annen) && t.elapsed() < 20000)
            QThread::msleep(1);
    }
    void slutt() override {}

private:
    QString m_egen, m_annen;
    bool m_ventet = false;
};

// The fraction is hundredths of an hour, not minutes: tid(9, 12) is 9.12, which is stored as the
// bytes 09 0c.
double tid(int timer, int hundredeler)
{
    return timer + hundredeler / 100.0;
}

QByteArray postBytes(const TimelisteFilRec& post)
{
    return QByteArray(reinterpret_cast<const char*>(post.data.data()), TimelisteFilRec::Storrelse);
}

// The shared sample month. gyldnePost holds its bytes written out one by one, so a value changed
// here must be changed there as well.
Tider eksempelTider()
{
    Tider t;
    NullstillTider(t);
    DagTider& d1 = t.Dato[0];
    d1.Stemplingstider[0] = 7.5;
    d1.Stemplingstider[1] = 15.25;
    d1.Statuskoder[1] = 'B';
    d1.Prosjektnr[1] = 4711;
    DagTider& d2 = t.Dato[1];
    d2.Stemplingstider[0] = tid(9, 12);
    d2.Statuskoder[0] = 'b';
    d2.Prosjektnr[0] = -1;
    // 0x9B is the stored ø. The escape ends before 't', which is no hex digit.
    d2.merknad = QByteArray("M\x9Bte");
    d2.DagsStatus = 'F';
    t.TimerHitilMnd = 7.5;
    t.SykedagerHitilMnd = 3;
    t.PayxferStatus = 0x24;
    return t;
}

// Runs in the child processes of the race test: reads (and so creates) the current month, then
// stores one stamping in its own record.
int skrivSomBarn(const QStringList& arg)
{
    // Argument 1 is the switch that main has tested, 2 the shared folder and 3 the employee
    // number, 1 or 2.
    const QString katalog = arg.value(2);
    const int nr = arg.value(3).toInt();
    DataPrefiks = katalog + QLatin1Char('/');
    FastKlokke klokke(QDateTime(QDate(2026, 3, 15), QTime(8, 0)));
    Klokke::settAktiv(&klokke);
    FastMotor motor(400);
    Motortjenester::settAktive(&motor);
    // 3 - nr names the other process: 1 waits for klar-2 and 2 for klar-1.
    MoetepunktFremdrift moete(katalog + QStringLiteral("/klar-%1").arg(nr),
                              katalog + QStringLiteral("/klar-%1").arg(3 - nr));
    Fremdrift::settAktiv(&moete);
    // LesTimeliste returns true when there is no timesheet to work on; the exit code 2 carries
    // that to the parent.
    if (LesTimeliste(nr, 3, 2026))
        return 2;
    // 7.01 from one process and 7.02 from the other, so the parent can see whose write is in which
    // record.
    TimelisteBuffer.Dato[0].Stemplingstider[0] = tid(7, nr);
    SkrivTimeliste(nr, 3, 2026);
    return 0;
}

} // namespace

class TestTimelistefil : public QObject {
    Q_OBJECT

    Stemplingskoder m_lagredeKoder;
    TestMiljoe* m_miljoe = nullptr;
    // Made anew in init and deleted in cleanup, so every test starts in an empty folder.
    TempKatalog* m_katalog = nullptr;
    // March 2026 becomes the current month. Reading it creates the file when missing; reading a
    // missing February only reports that there is none.
    FastKlokke m_klokke{QDateTime(QDate(2026, 3, 15), QTime(8, 0))};
    FastMotor m_motor{4};
    OpptakFremdrift m_fremdrift;
    OpptakKroker m_kroker;

    QString fil(const QString& navn) const { return m_katalog->fil(navn); }
    qint64 storrelse(const QString& navn) const { return QFileInfo(fil(navn)).size(); }
    void lagFil(const QString& navn, qint64 bytes) const
    {
        QFile f(fil(navn));
        // A failing QVERIFY leaves only this helper; the test that called it goes on.
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Zero bytes make valid empty timesheets, so a size of n * 3121 gives a file of n blank
        // records.
        f.write(QByteArray(bytes, '\0'));
    }

private slots:
    void init()
    {
        m_lagredeKoder = Koder;
        Koder.EndretKode = 'E';
        Koder.BetaltFravaerKode = 'B';
        Koder.ReiseKode = 'R';
        m_miljoe = new TestMiljoe;
        m_katalog = new TempKatalog;
        DataPrefiks = m_katalog->sti() + QLatin1Char('/');
        Klokke::settAktiv(&m_klokke);
        Motortjenester::settAktive(&m_motor);
        m_fremdrift = {};
        Fremdrift::settAktiv(&m_fremdrift);
        m_kroker.feil.clear();
        Klokkevinduskroker::settAktive(&m_kroker);
        // Forgets the record read last. Otherwise SkrivTimeliste could accept a write on the
        // strength of a read in the previous test; -1 is used since 0 is a real record.
        TimelisteFilnavn.clear();
        TimelisteRecordNr = -1;
        SettLedigPlassMaaler({});
    }
    void cleanup()
    {
        Koder = m_lagredeKoder;
        SettLedigPlassMaaler({});
        // The hooks and the path prefix are global; they are cleared while the folder and the
        // objects they refer to still exist.
        Klokkevinduskroker::settAktive(nullptr);
        Fremdrift::settAktiv(nullptr);
        Motortjenester::settAktive(nullptr);
        Klokke::settAktiv(nullptr);
        DataPrefiks.clear();
        delete m_katalog;
        delete m_miljoe;
    }

    void gyldnePost()
    {
        // The offsets follow this layout: remarks in bytes 0..1535, a pool of 200 entries of 7
        // bytes from 1536, a directory of 31 days of 3 bytes from 2936, then totals from 3029. The
        // sums meet: 1536 + 200 * 7 = 2936 and 2936 + 31 * 3 = 3029.
        QByteArray vent(TimelisteFilRec::Storrelse, '\0');
        // Remarks: day 1 none, day 2 "Møte", every day closed by a carriage return.
        vent[0] = '\r';
        // Byte 0 closes day 1, bytes 1..5 hold day 2, and 29 more returns close days 3 to 31.
        vent.replace(1, 5, QByteArray("M\x9Bte\r"));
        for (int i = 6; i < 6 + 29; ++i)
            vent[i] = '\r';
        // Pool: day 2 first (later days take the lower numbers), then day 1's two stampings.
        vent.replace(1536, 7, QByteArray::fromHex("090c6bffffffff"));
        // A pool entry is hour, hundredths, letter and a four-byte project number, low byte first:
        // 07 32 20 is 7.50 with a blank letter, and the project is 0.
        vent.replace(1543, 7, QByteArray::fromHex("07322000000000"));
        // 0f 19 is 15.25. The code 'B' is stored as 'K' (4b), and 67 12 00 00 is 0x1267, project
        // 4711.
        vent.replace(1550, 7, QByteArray::fromHex("0f194b67120000"));
        // Directory: empty days 3..31 all point at entry 1.
        for (int d = 3; d <= 31; ++d)
            vent.replace(2936 + 3 * (d - 1), 3, QByteArray::fromHex("000120"));
        // A directory entry is the number of stampings, the first pool entry counted from 1, and
        // the day's status. Day 1 has two, from entry 2; day 2 below has one, entry 1, with status
        // 'F' (46).
        vent.replace(2936, 3, QByteArray::fromHex("020220"));
        vent.replace(2939, 3, QByteArray::fromHex("010146"));
        // 7.5 as a six-byte real of the Turbo Pascal kind: exponent byte 0x83 is 129 + 2, and 0x70
        // in the top byte gives 1.875, so 1.875 * 4 = 7.5.
        vent.replace(3029, 6, QByteArray::fromHex("830000000070"));
        vent.replace(3059, 2, QByteArray::fromHex("0300"));
        vent.replace(3077, 4, QByteArray::fromHex("24000200"));

        TimelisteFilRec post;
        const Pakkeresultat res = PakkTimeliste(post, eksempelTider());
        QVERIFY(!res.noeTapt());
        QCOMPARE(postBytes(post).toHex(), vent.toHex());

        Tider lest;
        QVERIFY(PakkUtTimeliste(post, lest));
        QCOMPARE(lest, eksempelTider());
    }

    void rundturMedAlleBokstaverOgTotaler()
    {
        Tider t;
        NullstillTider(t);
        // Seventeen letters dealt out over twelve slots a day move on from day to day, so a letter
        // does not keep to one slot. Eleven days give 132 stampings, within the pool of 200.
        const char bokstaver[] = {' ', 'E', 'e', 'B', 'b', 'S', 's', 'O', 'o', 'L', 'l', 'V', 'v', 'U', 'u', 'R', 'r'};
        int i = 0;
        for (int d = 0; d < 31; d += 3) {
            DagTider& dag = t.Dato[static_cast<size_t>(d)];
            for (int s = 0; s < 12; ++s) {
                dag.Stemplingstider[static_cast<size_t>(s)] = tid(s * 2, (d * 7 + s * 13) % 100);
                dag.Statuskoder[static_cast<size_t>(s)] = bokstaver[i++ % sizeof(bokstaver)];
                // Gives negative project numbers on day 1, -1 to -11, so the sign must survive.
                dag.Prosjektnr[static_cast<size_t>(s)] = d * 1000 - s;
            }
            dag.merknad = QByteArray("Syk \x92\x9D\x8F\x91\x9B\x86 dag ") + QByteArray::number(d);
            // The status is a raw byte: values from 0x80 up must come back without a change of
            // sign or letter.
            dag.DagsStatus = static_cast<char>(0x80 + d);
        }
        t.Dato[30].Stemplingstider[0] = 24.0;
        // Day 1 begins at 0.00: a first arrival at midnight is held in its one form.
        QCOMPARE(t.Dato[0].Stemplingstider[0], 0.0);
        t.Dato[0].Stemplingstider[0] = MidnattsankomstTid;
        t.TimerHitilMnd = 151.25;
        t.OvertidHitilMndI = 2.5;
        t.OvertidHitilMndII = 1.75;
        t.OvertidHitilMndIII = 0.5;
        t.SyketimerHitilMnd = 7.5;
        t.SykedagerHitilMnd = 2;
        t.FlexitidHitilMnd = -3.25;
        t.BetFerieDagerHitilMnd = 5;
        t.UBetFerieDagerHitilMnd = 1;
        t.BetfravaerHitilMnd = 4.0;
        t.PayxferStatus = 0x2c;
        t.Filler2 = 0;
        t.BetPermisjonHitilMnd = 6;
        t.UBetPermisjonHitilMnd = 7;

        TimelisteFilRec post;
        QVERIFY(!PakkTimeliste(post, t).noeTapt());
        Tider lest;
        QVERIFY(PakkUtTimeliste(post, lest));
        QCOMPARE(lest, t);
    }

    void lagretPresisjon_data()
    {
        QTest::addColumn<double>("inn");
        QTest::addColumn<double>("ut");
        // 799.6 hundredths round to 800, which must carry into the hour: stored as 8 and 0, not 7
        // and 100.
        QTest::newRow("7.996 blir 8.0") << 7.996 << 8.0;
        // 7.125 and 7.375 are exact in binary, so both are true ties: 712.5 goes to the even 712
        // and 737.5 to the even 738.
        QTest::newRow("7.125 halv mot partall") << 7.125 << tid(7, 12);
        QTest::newRow("7.375 halv opp") << 7.375 << tid(7, 38);
        QTest::newRow("24.0") << 24.0 << 24.0;
        QTest::newRow("26.0 grensen") << 26.0 << 26.0;
    }
    void lagretPresisjon()
    {
        QFETCH(double, inn);
        QFETCH(double, ut);
        Tider t;
        t.Dato[4].Stemplingstider[0] = inn;
        TimelisteFilRec post;
        PakkTimeliste(post, t);
        Tider lest;
        QVERIFY(PakkUtTimeliste(post, lest));
        QCOMPARE(lest.Dato[4].Stemplingstider[0], ut);
    }

    void tidUtenforDoegnetErProgramfeil_data()
    {
        QTest::addColumn<double>("verdi");
        QTest::newRow("over 26") << 26.01;
        QTest::newRow("negativ") << -0.5;
        // NaN is false in every ordered comparison, so a check written as below 0 or above 26
        // would let it through.
        QTest::newRow("NaN") << std::nan("");
    }
    void tidUtenforDoegnetErProgramfeil()
    {
        QFETCH(double, verdi);
        Tider t;
        t.Dato[0].Stemplingstider[0] = verdi;
        TimelisteFilRec post;
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, PakkTimeliste(post, t));
        QCOMPARE(m_miljoe->grensesnitt.alvorligeFeil.value(0),
                 QStringLiteral("[383] Feil er funnet i programmet. Kontakt forhandler."));
    }

    void endretBlankForblirBlankOgEndretFravaerBlirLitenK()
    {
        Tider t;
        t.Dato[0].Stemplingstider[0] = 8.0;
        t.Dato[0].Statuskoder[0] = ' ';
        t.Dato[0].Stemplingstider[1] = 9.0;
        t.Dato[0].Statuskoder[1] = 'b';
        t.Dato[0].Stemplingstider[2] = 10.0;
        t.Dato[0].Statuskoder[2] = 'Q'; // not a configured letter: stored as ordinary
        TimelisteFilRec post;
        PakkTimeliste(post, t);
        // The directory counts entries from 1, hence forste - 1 below; the letter is the third
        // byte of the seven in an entry.
        const int forste = post.data[2936 + 1];
        const auto bokstav = [&](int i) { return static_cast<char>(post.data[1536 + 7 * (forste - 1 + i) + 2]); };
        QCOMPARE(bokstav(0), ' ');
        // The changed absence code 'b' is stored as 'k' and turned back on reading, as the last
        // line checks.
        QCOMPARE(bokstav(1), 'k');
        QCOMPARE(bokstav(2), ' ');
        Tider lest;
        QVERIFY(PakkUtTimeliste(post, lest));
        QCOMPARE(lest.Dato[0].Statuskoder[1], 'b');
    }

    void fulltPoolBeholderDeSisteDagene()
    {
        Tider t;
        for (auto& dag : t.Dato)
            for (auto& s : dag.Stemplingstider)
                s = 12.0;
        TimelisteFilRec post;
        const Pakkeresultat res = PakkTimeliste(post, t);
        // 31 days of 12 make 372 stampings for 200 entries, so 172 are lost.
        QCOMPARE(res.tapteStemplinger, 31 * 12 - 200);
        Tider lest;
        QVERIFY(PakkUtTimeliste(post, lest));
        const auto antall = [&](int dag) {
            return static_cast<int>(std::count(lest.Dato[static_cast<size_t>(dag - 1)].Stemplingstider.begin(),
                                               lest.Dato[static_cast<size_t>(dag - 1)].Stemplingstider.end(), 12.0));
        };
        // The pool fills from day 31 backwards: days 31 to 16 take 16 * 12 = 192 entries, and day
        // 15 gets the last 8.
        QCOMPARE(antall(31), 12);
        QCOMPARE(antall(16), 12);
        QCOMPARE(antall(15), 8);
        QCOMPARE(antall(14), 0);
        QCOMPARE(antall(1), 0);
    }

    void merknaderSomIkkeFaarPlassKuttesPaaSinEgenDag()
    {
        Tider t;
        qsizetype totalt = 0;
        for (int d = 0; d < 31; ++d) {
            t.Dato[static_cast<size_t>(d)].merknad = QByteArray(100, static_cast<char>('A' + d % 26));
            totalt += 100;
        }
        // A leading zero byte would otherwise read as "no remarks in this record".
        t.Dato[0].merknad = QByteArray("\0linje1\r\nlinje2", 15);
        // The zero byte and the line break are dropped on packing, so day 1 counts 12 characters
        // in place of 100, and its three lost bytes are not counted as cut.
        totalt += 12 - 100;
        TimelisteFilRec post;
        const Pakkeresultat res = PakkTimeliste(post, t);
        Tider lest;
        QVERIFY(PakkUtTimeliste(post, lest));
        QCOMPARE(lest.Dato[0].merknad, QByteArray("linje1linje2"));
        qsizetype lagret = 0;
        for (int d = 0; d < 31; ++d) {
            const QByteArray& m = lest.Dato[static_cast<size_t>(d)].merknad;
            // A stored remark must be the beginning of its own day's text. An overflow that
            // shifted the separators would put it on another day and fail here.
            QVERIFY2(t.Dato[static_cast<size_t>(d)].merknad.replace("\r\n", "").replace('\0', "").startsWith(m),
                     qPrintable(QString::number(d)));
            lagret += m.size();
        }
        // One byte per day goes to the carriage return that closes it, leaving 1505 for text.
        QCOMPARE(lagret, 1536 - 31);
        // 3012 characters went in and 1505 fit, so 1507 are reported as cut.
        QCOMPARE(res.kuttedeMerknadstegn, static_cast<int>(totalt - lagret));
        QVERIFY(lest.Dato[30].merknad.isEmpty());
    }

    void blankPostErTomTimeliste()
    {
        TimelisteFilRec post;
        Tider lest;
        lest.Dato[3].merknad = "gammelt";
        QVERIFY(PakkUtTimeliste(post, lest));
        Tider tom;
        NullstillTider(tom);
        // NullstillTider sets a version, but the zero record carries 0, and the comparison takes
        // in that field.
        tom.TimelisteDataVersjon = 0;
        for (auto& dag : tom.Dato)
            dag.DagsStatus = 0; // the directory's byte as it stands; 0 carries no code
        QCOMPARE(lest, tom);
    }

    void korruptKatalogOppdages_data()
    {
        QTest::addColumn<int>("dag");
        QTest::addColumn<QByteArray>("oppf");
        QTest::addColumn<char>("bokstav");
        QTest::addColumn<QByteArray>("tid"); // hours and hundredths of the first pool entry
        const QByteArray midnatt = QByteArray::fromHex("0000");
        QTest::newRow("13 stemplinger") << 1 << QByteArray::fromHex("0d0100") << ' ' << midnatt;
        // Entries are counted from 1, so a day with stampings cannot start at 0.
        QTest::newRow("forste oppforing 0") << 5 << QByteArray::fromHex("020000") << ' ' << midnatt;
        // c8 is 200: the first stamping lands on the last entry and the second would be entry 201.
        QTest::newRow("forbi poolen") << 31 << QByteArray::fromHex("02c800") << ' ' << midnatt;
        QTest::newRow("helt ut 255") << 2 << QByteArray::fromHex("0cff00") << ' ' << midnatt;
        QTest::newRow("ukjent bokstav") << 3 << QByteArray::fromHex("010100") << 'X' << midnatt;
        QTest::newRow("time 27") << 3 << QByteArray::fromHex("010100") << ' ' << QByteArray::fromHex("1b00");
        QTest::newRow("time 255") << 3 << QByteArray::fromHex("010100") << ' ' << QByteArray::fromHex("ff00");
        // The hour 25 passes alone, but 255 hundredths make it 27.55, above the limit of 26.
        QTest::newRow("25 and 255 hundredths")
            << 3 << QByteArray::fromHex("010100") << ' ' << QByteArray::fromHex("19ff");
        QTest::newRow("26 and 1 hundredth") << 3 << QByteArray::fromHex("010100") << ' ' << QByteArray::fromHex("1a01");
    }
    void korruptKatalogOppdages()
    {
        QFETCH(int, dag);
        QFETCH(QByteArray, oppf);
        QFETCH(char, bokstav);
        QFETCH(QByteArray, tid);
        TimelisteFilRec post;
        post.data[1536] = static_cast<unsigned char>(tid[0]);
        post.data[1536 + 1] = static_cast<unsigned char>(tid[1]);
        post.data[1536 + 2] = static_cast<unsigned char>(bokstav);
        std::memcpy(post.data.data() + 2936 + 3 * (dag - 1), oppf.constData(), 3);
        Tider lest;
        QVERIFY(!PakkUtTimeliste(post, lest));
    }

    void kortBufferErKorrupt()
    {
        TimelisteFilRec post;
        Tider lest;
        // The length is given apart from the data, and a single byte too few must be refused.
        QVERIFY(!PakkUtTimeliste(post.data.data(), TimelisteFilRec::Storrelse - 1, lest));
    }

    // --- the file ---

    void skrivOgLesGjennomFilen()
    {
        // Reading comes first even for a new month: it creates the file and marks the record that
        // SkrivTimeliste will accept. false means that a timesheet was found.
        QVERIFY(!LesTimeliste(2, 3, 2026));
        TimelisteBuffer = eksempelTider();
        QVERIFY(!SkrivTimeliste(2, 3, 2026).noeTapt());
        // Emptied so that the comparison below can only succeed with data from the file.
        NullstillTider(TimelisteBuffer);
        QVERIFY(!LesTimeliste(2, 3, 2026));
        QCOMPARE(TimelisteBuffer, eksempelTider());
        QVERIFY(!LesTimeliste(1, 3, 2026));
        Tider tom;
        NullstillTider(tom);
        QCOMPARE(TimelisteBuffer, tom);
        QCOMPARE(HentMaanedsfilnavn(3, 2026), fil(QStringLiteral("M2026-3.DTA")));
    }

    void midnattsankomstOverleverLagring_data()
    {
        QTest::addColumn<char>("endretKode");
        QTest::addColumn<QList<double>>("tider");
        QTest::addColumn<QList<double>>("lest");
        const double midnatt = MidnattsankomstTid;
        // An unused slot holds 0.0, so an arrival at midnight needs a value of its own;
        // MidnattsankomstTid is that value and must come back from the file.
        QTest::newRow("midnatt alene") << ' ' << QList<double>{midnatt} << QList<double>{midnatt};
        QTest::newRow("midnatt alene med endretkode") << 'E' << QList<double>{midnatt} << QList<double>{midnatt};
        // With a later slot too: a stored 0.00 arrival reads back in the one form every counter knows.
        QTest::newRow("midnatt med avgang") << ' ' << QList<double>{midnatt, 8.0} << QList<double>{midnatt, 8.0};
        // 24.00 at the end of a day is a departure and must not be read as a midnight arrival.
        QTest::newRow("dag som ender 24.00") << ' ' << QList<double>{22.0, 24.0} << QList<double>{22.0, 24.0};
        QTest::newRow("natt fra midnatt til 24.00")
            << ' ' << QList<double>{midnatt, 24.0} << QList<double>{midnatt, 24.0};
    }

    void midnattsankomstOverleverLagring()
    {
        QFETCH(char, endretKode);
        QFETCH(QList<double>, tider);
        QFETCH(QList<double>, lest);
        Koder.EndretKode = endretKode;
        QVERIFY(!LesTimeliste(2, 3, 2026));
        DagTider& dag = TimelisteBuffer.Dato[9];
        for (int i = 0; i < tider.size(); ++i) {
            dag.Stemplingstider[std::size_t(i)] = tider[i];
            dag.Statuskoder[std::size_t(i)] = MerkSomEndret(endretKode);
        }
        // Counted before saving too, so a midnight slot missed in memory is told apart from one
        // lost in the file.
        QCOMPARE(AntallStemplinger(dag), int(tider.size()));
        QVERIFY(!SkrivTimeliste(2, 3, 2026).noeTapt());
        NullstillTider(TimelisteBuffer);
        QVERIFY(!LesTimeliste(2, 3, 2026));
        const DagTider& etter = TimelisteBuffer.Dato[9];
        QCOMPARE(AntallStemplinger(etter), int(lest.size()));
        for (int i = 0; i < lest.size(); ++i) {
            QCOMPARE(etter.Stemplingstider[std::size_t(i)], lest[i]);
            QVERIFY(SlotBrukt(etter, i + 1));
        }
        QCOMPARE(TimerTekst(etter.Stemplingstider[0]).trimmed(), TimerTekst(tider[0]).trimmed());
        // The days around it stay empty.
        QCOMPARE(AntallStemplinger(TimelisteBuffer.Dato[8]), 0);
        QCOMPARE(AntallStemplinger(TimelisteBuffer.Dato[10]), 0);
        Koder = Stemplingskoder();
    }

    void skrivKreverSammePostSomBleLest_data()
    {
        QTest::addColumn<int>("nr");
        QTest::addColumn<int>("mnd");
        QTest::addColumn<QString>("feil");
        // Employee 2 in March has been read, so each row differs from it in one part and gets its
        // own error number.
        QTest::newRow("annen ansatt") << 3 << 3 << QStringLiteral("[7]: Programfeil 7 ! ");
        QTest::newRow("annen maaned") << 2 << 2 << QStringLiteral("[6]: Programfeil 6 ! ");
    }
    void skrivKreverSammePostSomBleLest()
    {
        QFETCH(int, nr);
        QFETCH(int, mnd);
        QFETCH(QString, feil);
        QVERIFY(!LesTimeliste(2, 3, 2026));
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, SkrivTimeliste(nr, mnd, 2026));
        QCOMPARE(m_miljoe->grensesnitt.alvorligeFeil, QStringList{feil});
    }

    void forFullMaanedSiesFraVedLagring()
    {
        QVERIFY(!LesTimeliste(1, 3, 2026));
        for (auto& dag : TimelisteBuffer.Dato)
            for (auto& s : dag.Stemplingstider)
                s = 12.0;
        const Pakkeresultat res = SkrivTimeliste(1, 3, 2026);
        QCOMPARE(res.tapteStemplinger, 172);
        // The loss does not stop the save; the user gets one message with the number.
        QCOMPARE(m_miljoe->grensesnitt.meldinger.size(), 1);
        QVERIFY(m_miljoe->grensesnitt.meldinger[0].contains(QStringLiteral("172 stemplinger")));
    }

    void kortFilUtvides_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("nr");
        QTest::addColumn<qint64>("poster");
        // Three records are numbers 0 to 2, so number 5 needs six; the file grows past the gap as
        // well.
        QTest::newRow("to forbi slutten") << qint64(3 * 3121) << 5 << qint64(6);
        QTest::newRow("lik antallet") << qint64(3 * 3121) << 3 << qint64(4);
        // The torn record 2 is completed to full length, giving three whole records.
        QTest::newRow("halv siste post") << qint64(2 * 3121 + 1000) << 2 << qint64(3);
    }
    void kortFilUtvides()
    {
        QFETCH(qint64, bytes);
        QFETCH(int, nr);
        QFETCH(qint64, poster);
        lagFil(QStringLiteral("M2025-11.DTA"), bytes);
        TimelisteBuffer.Dato[0].merknad = "rest";
        QVERIFY(!LesTimeliste(nr, 11, 2025));
        QCOMPARE(storrelse(QStringLiteral("M2025-11.DTA")), poster * 3121);
        QVERIFY(TimelisteBuffer.Dato[0].merknad.isEmpty());
        TimelisteBuffer.Dato[0].Stemplingstider[0] = 8.0;
        SkrivTimeliste(nr, 11, 2025);
        QVERIFY(FinnesTimelisteRecord(nr, 11, 2025));
    }

    void forHoytAnsattnummerErFatalt()
    {
        lagFil(QStringLiteral("M2025-11.DTA"), 3121);
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, LesTimeliste(5001, 11, 2025));
        QCOMPARE(m_miljoe->grensesnitt.alvorligeFeil,
                 QStringList{QStringLiteral("[629] Klarer ikke utvide timelistefil >5000")});
    }

    // A damaged record is reported when it is read, naming the file and the employee, before any
    // save could stumble on it; the file is left as it was.
    void korruptPostIFilenErFatal_data()
    {
        QTest::addColumn<int>("posisjon"); // in the second record
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("day directory beyond the pool") << 2936 << QByteArray::fromHex("0dff00");
        QTest::newRow("clock time 200.00") << 1536 << QByteArray::fromHex("c80020") + QByteArray(4, '\0');
        QTest::newRow("clock time 26.55") << 1536 << QByteArray::fromHex("1a3720") + QByteArray(4, '\0');
    }

    void korruptPostIFilenErFatal()
    {
        QFETCH(int, posisjon);
        QFETCH(QByteArray, bytes);
        lagFil(QStringLiteral("M2025-11.DTA"), 2 * 3121);
        QFile f(fil(QStringLiteral("M2025-11.DTA")));
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Day 1 is made to use the first pool entry, so that the bad clock times belong to a real
        // stamping. The first row overwrites this directory entry with its own.
        f.seek(3121 + 2936);
        f.write(QByteArray::fromHex("010100")); // day 1: one stamping, the pool's first entry
        f.seek(3121 + posisjon);
        f.write(bytes);
        f.close();
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray foer = f.readAll();
        f.close();
        QVERIFY(!LesTimeliste(0, 11, 2025));
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, LesTimeliste(1, 11, 2025));
        QCOMPARE(m_miljoe->grensesnitt.alvorligeFeil,
                 QStringList{QStringLiteral("[951] Timelisten er korrupt ! Fil: ") +
                             fil(QStringLiteral("M2025-11.DTA")) + QStringLiteral(" Ansatt: Kari Nordmann")});
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), foer);
    }

    // A program that only reads the data directory has no timesheet where the record is damaged: it
    // hears of the record, nothing ends, and the file keeps every byte. Beyond the end of a whole
    // file it reads the empty timesheet the writers would have added, without adding it.
    void lesemodusLarFilenVaere_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("nr");
        QTest::addColumn<QByteArray>("post1"); // written at offset 2936 of record 1, when given
        QTest::addColumn<int>("art");          // of the damage reported; -1 none
        QTest::newRow("ends inside the record")
            << qint64(2 * 3121 + 1000) << 2 << QByteArray() << int(Timelisteskade::Art::Avrevet);
        // Number 4 lies wholly past the end, but the file does not end on a record boundary, so it
        // is reported as torn and not as empty.
        QTest::newRow("beyond a cut") << qint64(2 * 3121 + 1000) << 4 << QByteArray()
                                      << int(Timelisteskade::Art::Avrevet);
        QTest::newRow("beyond a whole file") << qint64(3 * 3121) << 5 << QByteArray() << -1;
        QTest::newRow("beyond 5000") << qint64(3121) << 5001 << QByteArray() << -1;
        QTest::newRow("day directory beyond the pool")
            << qint64(2 * 3121) << 1 << QByteArray::fromHex("0dff00") << int(Timelisteskade::Art::Korrupt);
    }
    void lesemodusLarFilenVaere()
    {
        QFETCH(qint64, bytes);
        QFETCH(int, nr);
        QFETCH(QByteArray, post1);
        QFETCH(int, art);
        lagFil(QStringLiteral("M2025-11.DTA"), bytes);
        if (!post1.isEmpty()) {
            QFile f(fil(QStringLiteral("M2025-11.DTA")));
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.seek(3121 + 2936);
            f.write(post1);
        }
        QFile f(fil(QStringLiteral("M2025-11.DTA")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray foer = f.readAll();
        f.close();
        QList<Timelisteskade> skader;
        // Filled with other data to show that the buffer ends up empty in every row, damaged or
        // not.
        TimelisteBuffer = eksempelTider();
        {
            // The read-only mode lasts as long as this object, hence the block; damage goes to the
            // callback given here.
            Lesemodus lesemodus([&skader](const Timelisteskade& s) { skader << s; });
            QCOMPARE(LesTimeliste(nr, 11, 2025), art >= 0);
        }
        QCOMPARE(skader.size(), art >= 0 ? 1 : 0);
        for (const Timelisteskade& s : skader) {
            QCOMPARE(int(s.art), art);
            QCOMPARE(s.ansattnr, nr);
            QCOMPARE(s.mnd, 11);
            QCOMPARE(s.aar, 2025);
            QCOMPARE(s.fil, fil(QStringLiteral("M2025-11.DTA")));
        }
        Tider tom;
        NullstillTider(tom);
        QCOMPARE(TimelisteBuffer, tom);
        QVERIFY(m_miljoe->grensesnitt.alvorligeFeil.isEmpty());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), foer);
    }

    // The current month is still made for a reader; where the folder refuses it the user is told
    // once, without the waits of a blocked file, and the reader goes on without it.
    void lesemodusSomIkkeFaarOppretteMaaned()
    {
        lagFil(QStringLiteral("M2026-2.DTA"), 5 * 3121);
        // The log in the same folder, which refuses every new file as well.
        const QString logg = LoggKatalog;
        LoggKatalog = m_katalog->sti();
        // A new month is built in a .TMP file first, so refusing that name blocks the creation
        // while other files still open; 0 lets a path through.
        DelingsFil::settFeilinnsproyting([](const QString& sti, int) { return sti.endsWith(u".TMP") ? EACCES : 0; });
        {
            Lesemodus lesemodus;
            QVERIFY(LesTimeliste(1, 3, 2026));
            QVERIFY(LesTimeliste(2, 3, 2026));
        }
        {
            // A new reading mode must not bring the message back: the list below holds it once for
            // three reads.
            Lesemodus neste;
            QVERIFY(LesTimeliste(1, 3, 2026));
        }
        // Taken away before the checks that follow, as a failing check returns at once and would
        // leave the error in force for later tests.
        DelingsFil::settFeilinnsproyting({});
        LoggKatalog = logg;
        QCOMPARE(m_miljoe->grensesnitt.meldinger,
                 QStringList{QStringLiteral("Klarer ikke opprette M2026-3.DTA i datakatalogen (I/O : 5). Programmet "
                                            "fortsetter uten filen.")});
        QVERIFY(m_miljoe->grensesnitt.alvorligeFeil.isEmpty());
        QVERIFY(m_miljoe->venteTider.isEmpty());
        QCOMPARE(QDir(m_katalog->sti()).entryList(QDir::Files), QStringList{QStringLiteral("M2026-2.DTA")});
        // Outside it the program is a writer again, and makes the month.
        QVERIFY(!LesTimeliste(1, 3, 2026));
        QCOMPARE(storrelse(QStringLiteral("M2026-3.DTA")), qint64(5 * 3121));
    }

    void manglendeTidligereMaanedGirIkkeFunnet()
    {
        // true is not found. A month that has passed is not created, so the folder stays empty.
        QVERIFY(LesTimeliste(1, 2, 2026));
        QVERIFY(QDir(m_katalog->sti()).entryList(QDir::Files).isEmpty());
    }

    void utilgjengeligFilGirFeil642()
    {
        lagFil(QStringLiteral("ikkemappe"), 10);
        // The prefix goes through an ordinary file as if it were a folder, so no path below it can
        // be opened.
        DataPrefiks = fil(QStringLiteral("ikkemappe")) + QLatin1Char('/');
        try {
            LesTimeliste(1, 3, 2026);
            QFAIL("ingen feil");
        } catch (const TimelisteFeil& feil) {
            QVERIFY(feil.tekst().startsWith(QStringLiteral("Feil nr 642. Får ikke tilgang")));
        }
        QCOMPARE(m_kroker.feil.size(), 1);
        QVERIFY(m_kroker.feil[0].startsWith(QStringLiteral("Klokken: 08.00 Feil: Får ikke tilgang")));
    }

    void manglendeMaanederOpprettes()
    {
        // The last month present sets where to begin; December to March are missing and must all
        // be made by one read.
        lagFil(QStringLiteral("M2025-11.DTA"), 5 * 3121);
        QVERIFY(!LesTimeliste(4, 3, 2026));
        for (const char* navn : {"M2025-11.DTA", "M2025-12.DTA", "M2026-1.DTA", "M2026-2.DTA", "M2026-3.DTA"})
            QCOMPARE(storrelse(QString::fromLatin1(navn)), qint64(5 * 3121));
        // The missing months are made backwards from February, and the requested March comes last.
        QCOMPARE(m_fremdrift.tekster, (QStringList{QStringLiteral("Februar"), QStringLiteral("Januar"),
                                                   QStringLiteral("Desember"), QStringLiteral("Mars")}));
        QCOMPARE(m_fremdrift.sluttet, 4);
        // Five records end at position 100, so the positions are percentages, not record numbers.
        QCOMPARE(m_fremdrift.siste, 100);
        // Nothing but the month files is left in the folder.
        QCOMPARE(QDir(m_katalog->sti()).entryList(QDir::Files).size(), 5);
    }

    void ingenTidligereMaanedOpprettesBareDenne()
    {
        QVERIFY(!LesTimeliste(0, 3, 2026));
        QCOMPARE(QDir(m_katalog->sti()).entryList(QDir::Files), QStringList{QStringLiteral("M2026-3.DTA")});
    }

    // "[630]" names the employee as the registers do, also one who has left.
    void uleseligTimelisteNavngirAnsatt()
    {
        QVERIFY(
            UleseligTimelisteTekst(3, QStringLiteral("M2026-3.DTA")).endsWith(QStringLiteral("Ansatt: Kari Nordmann")));
        // The plain base class knows no names, which gives the text for one who has left.
        Motortjenester ingen;
        Motortjenester::settAktive(&ingen);
        const QString tekst = UleseligTimelisteTekst(3, QStringLiteral("M2026-3.DTA"));
        // Set back before the checks: a failing check returns, and the hook would then point at
        // the dead local object.
        Motortjenester::settAktive(&m_motor);
        QVERIFY(tekst.startsWith(QStringLiteral("[630] ")));
        QVERIFY2(tekst.endsWith(QStringLiteral("Ansatt: (har sluttet !)")), qPrintable(tekst));
    }

    // The log names who was logged in when the month was created.
    void maanedsopprettelseLoggesPaaInnloggetBruker()
    {
        TempKatalog logg;
        const QString foer = LoggKatalog;
        LoggKatalog = logg.sti();
        QVERIFY(!LesTimeliste(0, 3, 2026));
        LoggKatalog = foer;
        const QStringList filer = QDir(logg.sti()).entryList(QDir::Files);
        QCOMPARE(filer.size(), 1);
        QFile f(logg.fil(filer.first()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray innhold = f.readAll();
        QVERIFY(innhold.contains("Oppretter ny m"));
        QVERIFY(innhold.contains("Per Innlogget"));
    }

    void forLiteDiskplass_data()
    {
        QTest::addColumn<bool>("flereMaaneder");
        QTest::addColumn<QString>("feil");
        QTest::newRow("en maaned") << false << QStringLiteral("Ikke nok ledig diskplass !");
        QTest::newRow("flere maaneder") << true << QStringLiteral("[29] Ikke nok ledig diskplass !");
    }
    void forLiteDiskplass()
    {
        QFETCH(bool, flereMaaneder);
        QFETCH(QString, feil);
        // December exists, so January, February and March are all to be made, and the demand is
        // for several months at once.
        if (flereMaaneder)
            lagFil(QStringLiteral("M2025-12.DTA"), 5 * 3121);
        // Room for one month of four employees, not for two.
        SettLedigPlassMaaler([](const QString&) { return qint64(4 * 3121 + 10); });
        if (!flereMaaneder)
            SettLedigPlassMaaler([](const QString&) { return qint64(4 * 3121 - 1); });
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, LesTimeliste(1, 3, 2026));
        QCOMPARE(m_miljoe->grensesnitt.alvorligeFeil, QStringList{feil});
        QVERIFY(!QFile::exists(fil(QStringLiteral("M2026-3.DTA"))));
        // Progress must be closed also when the creation fails.
        QCOMPARE(m_fremdrift.sluttet, m_fremdrift.tekster.size());
    }

    void opprettingRorIkkeArbeidstimelisten()
    {
        TimelisteBuffer = eksempelTider();
        // Direct creation works for July although the clock says March, and it must leave the
        // buffer in use alone.
        OpprettMaanedsfil(7, 2026);
        QCOMPARE(storrelse(QStringLiteral("M2026-7.DTA")), qint64(5 * 3121));
        QCOMPARE(TimelisteBuffer, eksempelTider());
    }

    void eksisterendeMaanedfilErstattesAldri()
    {
        // Seven records against the five a new file would get, so a replacement would show in the
        // size.
        lagFil(QStringLiteral("M2026-3.DTA"), 7 * 3121);
        OpprettMaanedsfil(3, 2026);
        QCOMPARE(storrelse(QStringLiteral("M2026-3.DTA")), qint64(7 * 3121));
    }

    void kopierPost()
    {
        QVERIFY(!LesTimeliste(2, 3, 2026));
        TimelisteBuffer = eksempelTider();
        SkrivTimeliste(2, 3, 2026);
        lagFil(QStringLiteral("M2026-4.DTA"), 4 * 3121);
        QVERIFY(KopierTimelisteRecord(HentMaanedsfilnavn(3, 2026), HentMaanedsfilnavn(4, 2026), 2, 3));
        m_klokke.sett(QDateTime(QDate(2026, 4, 1), QTime(8, 0)));
        QVERIFY(!LesTimeliste(3, 4, 2026));
        QCOMPARE(TimelisteBuffer, eksempelTider());
        QVERIFY(!KopierTimelisteRecord(fil(QStringLiteral("finnes-ikke")), HentMaanedsfilnavn(4, 2026), 0, 0));
        QCOMPARE(m_miljoe->grensesnitt.meldinger,
                 QStringList{QStringLiteral("Feil. Klarer ikke åpne filen ") + fil(QStringLiteral("finnes-ikke"))});
        // The source has records 0 to 4; number 40 is past its end.
        QVERIFY(!KopierTimelisteRecord(HentMaanedsfilnavn(3, 2026), HentMaanedsfilnavn(4, 2026), 40, 0));
        QCOMPARE(HentMaanedsfilStoerrelse(4, 2026), qint64(4 * 3121));
        QCOMPARE(HentMaanedsfilStoerrelse(5, 2026), qint64(0));
    }

    void toProsesserOppretterSammeMaaned()
    {
        const QStringList args{QStringLiteral("--skriv-som-barn"), m_katalog->sti()};
        QProcess a, b;
        a.start(QCoreApplication::applicationFilePath(), args + QStringList{QStringLiteral("1")});
        b.start(QCoreApplication::applicationFilePath(), args + QStringList{QStringLiteral("2")});
        QVERIFY(a.waitForFinished(60000));
        QVERIFY(b.waitForFinished(60000));
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);
        // Both built the month at the same time; one of them lost the race to publish it.
        QVERIFY(QFile::exists(fil(QStringLiteral("klar-1"))) && QFile::exists(fil(QStringLiteral("klar-2"))));
        // 401 comes from the children's highest number 400, not from the 4 used here.
        QCOMPARE(storrelse(QStringLiteral("M2026-3.DTA")), qint64(401 * 3121));
        QVERIFY(!LesTimeliste(1, 3, 2026));
        // Both stampings survive only if the process that lost went on with the published file
        // instead of its own copy.
        QCOMPARE(TimelisteBuffer.Dato[0].Stemplingstider[0], tid(7, 1));
        QVERIFY(!LesTimeliste(2, 3, 2026));
        QCOMPARE(TimelisteBuffer.Dato[0].Stemplingstider[0], tid(7, 2));
        // The name filter ignores case by default, so it also finds .TMP files.
        const QStringList igjen = QDir(m_katalog->sti()).entryList({QStringLiteral("*.tmp")}, QDir::Files);
        QVERIFY2(igjen.isEmpty(), qPrintable(igjen.join(QLatin1Char(' '))));
    }
};

// Written out in place of the QTest macro, since the switch must be seen before QTest reads the
// arguments. The application object comes first, as applicationFilePath needs it.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arg = app.arguments();
    if (arg.value(1) == QStringLiteral("--skriv-som-barn"))
        return skrivSomBarn(arg);
    TestTimelistefil test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Timelistefil.moc"
