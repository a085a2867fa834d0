/*
 * Runs StempleInn, and once StartNyDag, against real data files in a temporary folder, with a
 * clock the test sets and windows that record what they are asked and give prepared answers. A
 * test builds the files as of the last stamping day, moves the clock to today, prepares the
 * answers, stamps, and then reads days, months, year totals and status back from the files.
 * Accepted stampings are also checked for totals that agree with each other, refused ones by
 * comparing the data files before and after. Settings, clock, year buffer and forgotten-stamping
 * mark are globals shared with the code under test, so the order build, set clock, change
 * settings, stamp matters, and cleanup puts back what the tests change.
 */
#include <QDir>
#include <QFile>
#include <QTest>
#include <cerrno>
#include <cmath>

#include "core/data/Aarstotaler.h"
#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokke.h"
#include "core/data/Klokkevinduskroker.h"
#include "core/data/LaasFil.h"
#include "core/data/Systemposter.h"
#include "core/data/Timelistefil.h"
#include "core/data/TypetFil.h"
#include "core/data/Venting.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/ArbeidsDag.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppefiler.h"
#include "core/engine/List.h"
#include "core/engine/Rekalkulering.h"
#include "core/engine/Stempling.h"
#include "core/engine/Stemplingsforloep.h"
#include "platform/DelingsFil.h"
#include "tests/support/Skriveavbrudd.h"
#include "tests/support/Stemplingsfikstur.h"
#include "tests/support/TestMiljoe.h"

#include <unistd.h>

namespace F = Stemplingsfikstur;

namespace {

// Counts the requests to log out. The object lives as long as the test class, so init sets the
// count back to zero.
class Kroker final : public Klokkevinduskroker {
public:
    void loggUt() override { ++utlogginger; }
    int utlogginger = 0;
};

// A file that cannot be opened gives the same empty answer as an empty file. Datafiler keeps the
// names as well, so there a file that has gone still shows as a difference.
QByteArray Filinnhold(const QString& navn)
{
    QFile f(navn);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every data file of the folder, to see that a refused stamping wrote nothing.
QMap<QString, QByteArray> Datafiler(const QString& katalog)
{
    // Keyed by name, so that a comparison also reveals files created or removed. The KV-*.LOG
    // files are not included: a refused stamping may write to the log.
    QMap<QString, QByteArray> filer;
    for (const QString& navn : QDir(katalog).entryList({QStringLiteral("*.DTA"), QStringLiteral("*.CTL")}, QDir::Files))
        filer[navn] = Filinnhold(katalog + QLatin1Char('/') + navn);
    return filer;
}

// The bytes are read as Latin-1, one character for each byte. Search the result for plain ASCII
// parts, as the tests do with "Feil p" and "Fleksitid overf".
QString Logg(const QString& katalog)
{
    QString alt;
    for (const QString& navn : QDir(katalog).entryList({QStringLiteral("KV-*.LOG")}, QDir::Files))
        alt += QString::fromLatin1(Filinnhold(katalog + QLatin1Char('/') + navn));
    return alt;
}

// The stored totals of the month agree with a fresh count of its days, and the year totals with
// the sum of the months.
void SjekkKonsistent(int nr, int mnd, int aar)
{
    // A check that fails here returns from this helper only; the calling test is marked as failed
    // but goes on.
    Ansatt* a = FinnAnsatt(nr);
    QVERIFY(LesStatus(*a));
    // A false answer is the good one here: the month was read.
    QVERIFY(!LesTimeliste(nr, mnd, aar));
    QString kategori;
    QVERIFY2(!TrengerRekalkulering(*a, mnd, aar, kategori),
             qPrintable(QStringLiteral("%1-%2: ").arg(mnd).arg(aar) + kategori));
    LesAarstotal(nr, aar);
    // LesAarstotal delivers into the global buffer, so the stored totals are copied before
    // anything else can use it. The sum starts as a copy as well; SummerAarstotal puts the months'
    // sums in place of the stored values instead of adding to them, which
    // aarstotalerFlyttesBareMedEndringen relies on.
    const AarsTotal lagret = AarstotalBuffer;
    AarsTotal sum = lagret;
    SummerAarstotal(*a, aar, sum);
    // Hours are compared with a tolerance, counts of days exactly.
    QVERIFY2(std::fabs(lagret.Timer - sum.Timer) < 0.034,
             qPrintable(QStringLiteral("%1 %2").arg(lagret.Timer).arg(sum.Timer)));
    QVERIFY(std::fabs(lagret.Betfravaer - sum.Betfravaer) < 0.034);
    QVERIFY(std::fabs(lagret.OvertidI - sum.OvertidI) < 0.034);
    QCOMPARE(lagret.BetFerieDager, sum.BetFerieDager);
    QCOMPARE(lagret.Sykedager, sum.Sykedager);
}

} // namespace

// The three pointers are made new for each test or data row, while clock and hooks are members
// that live through the whole run. The code under test holds pointers to those two between init
// and cleanup.
class TestStempling : public QObject {
    Q_OBJECT

    TestMiljoe* m_miljoe = nullptr;
    TempKatalog* m_katalog = nullptr;
    StemplingsvinduerVakt* m_vakt = nullptr;
    Kroker m_kroker;
    FastKlokke m_klokke;

    // The recorder that stands in for the windows. A test sets its answers and callbacks before
    // stamping and reads the list hendelser, in the order the windows came, afterwards.
    OpptakStemplingsvinduer& vinduer() { return m_vakt->vinduer; }

    void Idag(const QDate& dato, double tid = 10.0)
    {
        // Decimal hours become whole seconds from midnight. Rounding matters: 7 + 20.0 / 60 has no
        // exact binary value, and cutting off could give 07:19:59 instead of 07:20.
        m_klokke.sett(QDateTime(dato, QTime(0, 0)).addSecs(qint64(std::lround(tid * 3600))));
        // The date and time are fetched again after the clock is set, so that the program's own
        // idea of today follows the test.
        HentDagensDato();
        HentKlokken();
    }

    // Employees 1..3; employee 1 in the group asked for. All last stamped "8 16" on the day.
    // Employees 1..3 from fra (default: the last stamping day); the days from fra to siste stamped
    // as sisteDag.
    void Bygg(const QDate& siste, int gruppe = 1, const QString& sisteDag = QStringLiteral("8 16"),
              const QDate& fra = {})
    {
        // The files are built at 20.00 on the last stamping day, later than the stampings written
        // for it. A test has to call Idag again afterwards to move on to the day it stamps.
        Idag(siste, 20.0);
        F::byggKatalog(m_katalog->sti(), 3, siste, gruppe, fra);
        for (int nr = 1; nr <= 3; ++nr)
            for (QDate d = fra.isValid() ? fra : siste; d <= siste; d = d.addDays(1))
                F::skrivDag(nr, d, sisteDag);
        // Groups kept in memory from an earlier test would otherwise answer for the files just
        // built.
        TomGruppeHurtigbuffer();
    }

    // Stamps the employee in through StempleInn. The time is in decimal hours, and 0.0 means the
    // time of the clock: in naaRundesEtterAvdeling the clock shows 07:20 and 7.5 is stored. The
    // answer is whether the stamping was stored.
    bool Stemple(int nr, double tid, bool visInfo = true, const QString& statustekst = {})
    {
        // Some tests set the clock directly and not through Idag, so date and time are fetched
        // here too.
        HentDagensDato();
        HentKlokken();
        return StempleInn(*FinnAnsatt(nr), 0, visInfo, statustekst, tid);
    }

private slots:
    void init()
    {
        m_miljoe = new TestMiljoe;
        m_katalog = new TempKatalog;
        m_vakt = new StemplingsvinduerVakt;
        m_kroker.utlogginger = 0;
        Klokke::settAktiv(&m_klokke);
        Klokkevinduskroker::settAktive(&m_kroker);
        // The workstation name written into the locks; laasenHoldesTilSisteSkriving expects to
        // find it there.
        Arbeidsstasjon = QStringLiteral("TEST1");
    }

    void cleanup()
    {
        // The data files are closed first, while the folder they lie in still exists.
        F::lukk();
        // Tests change the global settings freely; without this a rounding or a start-up allowance
        // would follow into the next test.
        Oppsett = Oppstartsinnstillinger();
        SettKommandolinje({});
        ErStemplingsurFlagg = false;
        GlemtStemplingAnsattNr = IngenGlemtStempling;
        // Hooks and clock are taken out of use before the test object that owns them can go away.
        Klokkevinduskroker::settAktive(nullptr);
        Klokke::settAktiv(nullptr);
        delete m_vakt;
        delete m_katalog;
        delete m_miljoe;
    }

    void kontroller_data()
    {
        QTest::addColumn<QString>("idag");
        QTest::addColumn<double>("tid");
        QTest::addColumn<bool>("syk");
        QTest::addColumn<QString>("avvisning");
        QTest::addColumn<QString>("etterpaa");

        // 8.02 lies 0.02 before the last stamping, within the limit, and is stored as given, so
        // the list ends with a time lower than the one before it.
        QTest::newRow("senere stempling innen 0.03") << "7 8.04" << 8.02 << false << ""
                                                     << "7 8.04 8.02";
        // Here the gap is 0.08 and the stamping is refused. The expected text is "7 8.1" because
        // stemplinger writes no trailing zero.
        QTest::newRow("senere stempling") << "7 8.10" << 8.02 << false << "SenereStemplingFinnes"
                                          << "7 8.1";
        QTest::newRow("inne") << "8" << 10.0 << false << "AlleredeInne"
                              << "8";
        // Eleven stampings are an odd number, so he is in; that is reported although one place is
        // still free.
        QTest::newRow("inne med 11 brukt") << "1 2 3 4 5 6 7 8 9 9.1 9.2" << 10.0 << false << "AlleredeInne"
                                           << "1 2 3 4 5 6 7 8 9 9.1 9.2";
        // Twelve stampings mean that he is out, but no place is left for another.
        QTest::newRow("alle 12 brukt") << "1 2 3 4 5 6 7 8 9 9.1 9.2 9.3" << 10.0 << false << "ForMangeStemplinger"
                                       << "1 2 3 4 5 6 7 8 9 9.1 9.2 9.3";
        // The same full day as above, but full sick leave is reported first.
        QTest::newRow("100 % syk foran alt") << "1 2 3 4 5 6 7 8 9 9.1 9.2 9.3" << 10.0 << true << "FullSykemelding"
                                             << "1 2 3 4 5 6 7 8 9 9.1 9.2 9.3";
        QTest::newRow("100 % syk uten stemplinger") << "" << 10.0 << true << "FullSykemelding"
                                                    << "";
    }

    void kontroller()
    {
        QFETCH(QString, idag);
        QFETCH(double, tid);
        QFETCH(bool, syk);
        QFETCH(QString, avvisning);
        QFETCH(QString, etterpaa);

        const QDate dato(2026, 5, 12);
        Bygg(dato.addDays(-1));
        Idag(dato, 9.0);
        // An odd number of stampings means in. The number is one more than the spaces: "8" has
        // none and is in, "7 8.04" has one and is out. The empty text has no spaces either and
        // needs the extra test.
        F::settSisteStempling(1, dato, idag.count(u' ') % 2 == 0 && !idag.isEmpty());
        F::skrivDag(1, dato, idag);
        if (syk)
            LeggTilGruppe(*FinnAnsatt(1), 1, 1, 5, 2026, 31, 5, 2026, 0, Sykemelding, 100);
        // Taken after the last preparation, so that a difference later can only come from the
        // stamping.
        const auto foer = Datafiler(m_katalog->sti());

        const bool skrevet = Stemple(1, tid);
        QCOMPARE(skrevet, avvisning.isEmpty());
        QCOMPARE(F::stemplinger(F::dagFra(1, dato)), etterpaa);
        QByteArray navn, stasjon;
        // The lock must be gone after an accepted stamping and after a refused one alike.
        QVERIFY(!ErLaast(1, 0, navn, stasjon));
        if (avvisning.isEmpty()) {
            SjekkKonsistent(1, 5, 2026);
            QCOMPARE(F::status(1).Inne, std::uint8_t(1));
            return;
        }
        // The whole list is compared, so the refusal has to be the one window shown.
        QCOMPARE(vinduer().hendelser, QStringList{QStringLiteral("avvisning:") + avvisning});
        QCOMPARE(Datafiler(m_katalog->sti()), foer);
        QCOMPARE(m_kroker.utlogginger, 0);
    }

    void avvisningLoggerUtPaaStemplingsur_data()
    {
        QTest::addColumn<bool>("stemplingsur");
        QTest::addColumn<int>("resultat");
        QTest::addColumn<QString>("vindu");
        QTest::addColumn<int>("utlogginger");
        // The results are those of the refusal window: 1 is OK, 2 that it closed by itself, 3
        // Avslutt. On a stamping clock, 2 and 3 log the user out and 1 does not.
        QTest::newRow("lukket av seg selv") << true << 2 << "avvisning:AlleredeInne avslutt" << 1;
        QTest::newRow("Avslutt") << true << 3 << "avvisning:AlleredeInne avslutt" << 1;
        QTest::newRow("OK") << true << 1 << "avvisning:AlleredeInne avslutt" << 0;
        // Elsewhere the window has no Avslutt button, and closing by itself logs nobody out.
        QTest::newRow("ikke stemplingsur") << false << 2 << "avvisning:AlleredeInne" << 0;
    }

    void avvisningLoggerUtPaaStemplingsur()
    {
        QFETCH(bool, stemplingsur);
        QFETCH(int, resultat);
        QFETCH(QString, vindu);
        QFETCH(int, utlogginger);
        const QDate dato(2026, 5, 12);
        Bygg(dato.addDays(-1));
        Idag(dato, 9.0);
        F::skrivDag(1, dato, QStringLiteral("8"));
        ErStemplingsurFlagg = stemplingsur;
        vinduer().avvisningsresultat = resultat;
        QVERIFY(!Stemple(1, 9.0));
        QCOMPARE(vinduer().hendelser, QStringList{vindu});
        QCOMPARE(m_kroker.utlogginger, utlogginger);
    }

    void laastAvEtAnnetProgram()
    {
        const QDate dato(2026, 5, 12);
        Bygg(dato.addDays(-1));
        Idag(dato, 9.0);
        // Another program holds his timesheet: its own handle with the holder's record.
        const DelingsFil::Resultat r = DelingsFil::aapne(LaasFilNavn(1, 0), DelingsFil::LesSkrivNektSkriv, true);
        QVERIFY(r.ok());
        const LaasPost::Buffer b = PakkLaasPost({QByteArray("Kari Nordmann"), QByteArray("PC7")});
        // The record is written through the handle that denies others writing. The name and
        // workstation in it are what the refusal message shows.
        QCOMPARE(::pwrite(r.fd, b.data(), b.size(), 0), ssize_t(b.size()));
        const auto foer = Datafiler(m_katalog->sti());

        // The number of attempts is one more than the number of pauses, since no pause follows the
        // last attempt; the check of venteTider below counts on that.
        QVERIFY(!Stemple(1, 9.0));
        QCOMPARE(m_miljoe->grensesnitt.meldinger,
                 QStringList{QStringLiteral("Feil: Timelisten er i bruk av Kari Nordmann på arbeidsstasjon: PC7")});
        QVERIFY(vinduer().hendelser.isEmpty());
        QCOMPARE(Datafiler(m_katalog->sti()), foer);
        // It was tried a few times, a short pause apart, before the stamping was refused.
        QCOMPARE(m_miljoe->venteTider, QList<int>(Stemplingsforloep::Laasforsok - 1, Stemplingsforloep::LaaspauseMs));
        ::close(r.fd);
        // With the other handle closed the same stamping goes through, so the refusal left nothing
        // behind.
        QVERIFY(Stemple(1, 9.0));
    }

    // Another program that holds his timesheet for a moment (an approval, another clock's stamping)
    // is waited for: let go during the second pause, the stamping is stored.
    void laasSomSlippesStraksVentesPaa()
    {
        const QDate dato(2026, 5, 12);
        Bygg(dato.addDays(-1));
        Idag(dato, 9.0);
        const DelingsFil::Resultat r = DelingsFil::aapne(LaasFilNavn(1, 0), DelingsFil::LesSkrivNektSkriv, true);
        QVERIFY(r.ok());
        const LaasPost::Buffer b = PakkLaasPost({QByteArray("Anne Administrator"), QByteArray("PC7")});
        QCOMPARE(::pwrite(r.fd, b.data(), b.size(), 0), ssize_t(b.size()));
        QList<int> pauser;
        // Takes the place of the real waiting. The holder lets go during the second pause, so the
        // third attempt gets the lock and exactly two pauses are recorded.
        Venting::settVenter([&](int ms) {
            pauser << ms;
            if (pauser.size() == 2)
                ::close(r.fd);
        });
        QVERIFY(Stemple(1, 9.0));
        QCOMPARE(pauser, QList<int>(2, Stemplingsforloep::LaaspauseMs));
        // A lock that is let go in time gives the user no message.
        QCOMPARE(m_miljoe->grensesnitt.meldinger, QStringList());
        QCOMPARE(F::stemplinger(F::dagFra(1, dato)), QStringLiteral("9"));
        QVERIFY(!HarLaas(1, 0));
    }

    // A lock file that nobody holds but this program cannot open (left by another system user,
    // a read-only folder) is no holder: the message names the file, not whoever wrote it last.
    void laasfilSomIkkeKanAapnes_data()
    {
        QTest::addColumn<bool>("finnes");
        QTest::newRow("eksisterende fil") << true;
        QTest::newRow("skrivebeskyttet mappe") << false;
    }

    void laasfilSomIkkeKanAapnes()
    {
        QFETCH(bool, finnes);
        const QDate dato(2026, 5, 12);
        Bygg(dato.addDays(-1));
        Idag(dato, 9.0);
        if (finnes) {
            QFile f(LaasFilNavn(1, 0));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The leftover file names a person and a workstation, and the expected message must
            // contain neither.
            const LaasPost::Buffer b = PakkLaasPost({QByteArray("Kari Nordmann"), QByteArray("PC7")});
            f.write(reinterpret_cast<const char*>(b.data()), b.size());
        }
        const QString laasfil = LaasFilNavn(1, 0);
        // Only the lock file is refused; 0 lets other files open as usual. An existing file fails
        // with EACCES and a missing one with EROFS, and both must end in the same message.
        DelingsFil::settFeilinnsproyting(
            [laasfil](const QString& sti, int) { return sti == laasfil ? (QFile::exists(sti) ? EACCES : EROFS) : 0; });
        const auto foer = Datafiler(m_katalog->sti());
        const bool skrevet = Stemple(1, 9.0);
        // Taken away before the checks: a failed check returns from the test at once and would
        // leave the injected error active for the tests that follow.
        DelingsFil::settFeilinnsproyting({});
        QVERIFY(!skrevet);
        QCOMPARE(m_miljoe->grensesnitt.meldinger,
                 QStringList{QStringLiteral("Får ikke tilgang til register ") + laasfil + QStringLiteral(". I/O : 5")});
        QCOMPARE(Datafiler(m_katalog->sti()), foer);
        // Once the file can be opened the stamping succeeds, so the earlier refusal did not depend
        // on anything else.
        QVERIFY(Stemple(1, 9.0));
    }

    // His lock is held until the last record of the stamping is written, and let go before the info
    // window opens: no window of a stamping stands while his timesheet is locked.
    void laasenHoldesTilSisteSkriving()
    {
        const QDate dato(2026, 5, 12);
        Bygg(dato.addDays(-1));
        Idag(dato, 9.0);
        int skrivinger = 0;
        QStringList skrevetUtenLaas;
        // The hook is called at each write with the file's handle, from which the path is found.
        // Returning 0 lets the write go on. Writes to .DTA files are counted, and those made
        // without the right lock are noted.
        SettSkriveinngrep({[&](int fd, qint64, qint64) -> qint64 {
                               const QString sti = Skriveavbrudd::stiFor(fd);
                               if (sti.endsWith(QStringLiteral(".DTA"))) {
                                   ++skrivinger;
                                   QByteArray navn, stasjon;
                                   // The lock has to be there and also to carry this employee's
                                   // name and this workstation; another holder's lock would not
                                   // count.
                                   if (!ErLaast(1, 0, navn, stasjon) || navn != "Ansatt Nummer 1" || stasjon != "TEST1")
                                       skrevetUtenLaas << sti;
                               }
                               return 0;
                           },
                           {}});
        // Starts as true, so the check further down also fails if the info window never opens.
        bool laastVedInfo = true;
        vinduer().vedInfo = [&] {
            QByteArray navn, stasjon;
            laastVedInfo = ErLaast(1, 0, navn, stasjon);
        };
        const bool skrevet = Stemple(1, 9.0);
        // Removed before the checks, since it refers to local variables of this test and a failed
        // check would return with it still in place.
        SettSkriveinngrep({});
        QVERIFY(skrevet);
        QVERIFY(skrivinger >= 3); // month, year totals, status
        QCOMPARE(skrevetUtenLaas, QStringList());
        QVERIFY(!laastVedInfo);
        QByteArray navn, stasjon;
        QVERIFY(!ErLaast(1, 0, navn, stasjon));
    }

    // The timesheet window of this program holds his lock and stamps him in: the stamping uses the
    // lock and leaves it held.
    void egenLaasBrukesOgBeholdes()
    {
        const QDate dato(2026, 5, 12);
        Bygg(dato.addDays(-1));
        Idag(dato, 9.0);
        QByteArray navn("Kari Admin"), stasjon("PC1");
        // Taken under another name than the employee's. The stamping must still go through,
        // because this program itself holds the lock.
        QVERIFY(TaLaas(1, navn, 0, stasjon));
        QVERIFY(Stemple(1, 9.0));
        QVERIFY(HarLaas(1, 0));
        // The stamping has not released the lock, so the one who took it, here the test, has to.
        FrigiLaas(1, 0);
        QCOMPARE(F::stemplinger(F::dagFra(1, dato)), QStringLiteral("9"));
    }

    // A message flag, a telephone number and a change counter set by other programs while the
    // stamping runs stay as they were set.
    void skrivingBeholderAndresEndringer()
    {
        const QDate dato(2026, 5, 12);
        Bygg(dato.addDays(-1));
        Idag(dato, 12.0);
        F::settSisteStempling(1, dato);
        // He went out at 11.5 with code L, so the stamping at 12 is his second time in that day
        // and does not start a new one.
        F::skrivDag(1, dato, QStringLiteral("8 11.5L"));
        std::uint8_t gruppeteller = 0;
        // The other program writes his status record after the stamping has read it and before the
        // stamping writes it: when the stamping opens the file again to write.
        int aapninger = 0;
        // Reading and writing the record inside the hook opens the same file and so calls the hook
        // again. The flag lets those calls through without counting them.
        bool iInngrep = false;
        DelingsFil::settFeilinnsproyting([&](const QString& sti, int) {
            // The order of the conditions matters: the count goes up only for the status file and
            // only outside the intervention. The first opening is the stamping's read, the second
            // its write.
            if (iInngrep || !sti.endsWith(QStringLiteral("STATUS3.DTA")) || ++aapninger != 2)
                return 0;
            iInngrep = true;
            AnsattStatus s;
            // Reads, changes two fields and writes back, as another program would, so the rest of
            // the record stays as it was.
            if (LesStatusRecord(1, s)) {
                s.NyMelding = 1;
                s.TelefonNr1 = "99887766";
                SkrivStatusRecord(1, s);
            }
            iInngrep = false;
            return 0;
        });
        // The third change comes while the info window is open: the group file's counter is raised
        // after the stamping has stored its data but before it updates the control record.
        vinduer().vedInfo = [&] {
            QVERIFY(MarkerFilEndret(false, false, true));
            SystemKontroll k;
            QVERIFY(LesSystemKontroll(k, true));
            gruppeteller = k.GruppefilEndret;
        };
        const bool skrevet = Stemple(1, 12.0);
        DelingsFil::settFeilinnsproyting({});
        QVERIFY(skrevet);
        // Shows that the intervention really took place; with fewer openings the checks below
        // would test nothing.
        QVERIFY(aapninger >= 2);
        const AnsattStatus s = F::status(1);
        QCOMPARE(s.NyMelding, std::uint8_t(1));
        QCOMPARE(s.TelefonNr1, QByteArray("99887766"));
        QCOMPARE(s.Inne, std::uint8_t(1));
        QCOMPARE(F::stemplinger(F::dagFra(1, dato)), QStringLiteral("8 11.5 12"));
        SystemKontroll k;
        QVERIFY(LesSystemKontroll(k, true));
        // Not zero means that the callback of the info window has run and read the raised counter.
        QVERIFY(gruppeteller != 0);
        QCOMPARE(k.GruppefilEndret, gruppeteller);
        // The stamping's own fields are written as well, so the counter was kept by merging and
        // not because the record was left alone.
        QCOMPARE(k.SisteBruker, std::uint16_t(1));
        QVERIFY(k.Inne);
        SjekkKonsistent(1, 5, 2026);
    }

    void infovindu()
    {
        const QDate dato(2026, 5, 12);
        Bygg(dato.addDays(-1));
        Idag(dato, 8.0);
        // The first stamp-in of a day confirms itself also when asked not to.
        QVERIFY(Stemple(1, 8.0, false));
        // The text is employee, direction and time, and the second event comes when the window is
        // finished.
        QCOMPARE(vinduer().hendelser,
                 (QStringList{QStringLiteral("info:Ansatt Nummer 1  INN  8.00"), QStringLiteral("info ferdig")}));
        F::skrivDag(1, dato, QStringLiteral("8 11.5"));
        vinduer().hendelser.clear();
        // A later stamping without info shows no window and leaves the control file byte for byte
        // as it was.
        const QByteArray ctl = Filinnhold(m_katalog->fil(QStringLiteral("SYSTEM.CTL")));
        QVERIFY(Stemple(1, 12.0, false));
        QVERIFY(vinduer().hendelser.isEmpty());
        QCOMPARE(Filinnhold(m_katalog->fil(QStringLiteral("SYSTEM.CTL"))), ctl);
        QCOMPARE(F::stemplinger(F::dagFra(1, dato)), QStringLiteral("8 11.5 12"));
        QCOMPARE(F::status(1).Inne, std::uint8_t(1));
    }

    void oppstartstidGjelderBareFoersteInnstempling()
    {
        const QDate dato(2026, 5, 12);
        Bygg(dato.addDays(-1));
        Idag(dato, 8.0);
        Oppsett.Oppstartstid_Sek = 120;
        QVERIFY(Stemple(1, 8.0));
        // 120 seconds are 0.0333 hours, and 8 - 0.0333 = 7.9667 is stored as 7.97.
        QCOMPARE(F::dagFra(1, dato).Stemplingstider[0], 7.97);
        F::skrivDag(1, dato, QStringLiteral("7.97 11.5"));
        // The second time in that day gets no allowance: 12 is stored as 12.
        QVERIFY(Stemple(1, 12.0));
        QCOMPARE(F::stemplinger(F::dagFra(1, dato)), QStringLiteral("7.97 11.5 12"));
    }

    void naaRundesEtterAvdeling()
    {
        const QDate dato(2026, 5, 12);
        Bygg(dato.addDays(-1));
        Oppsett.Avrunding_Min = 99;
        Oppsett.AVRUNDING_AVD = QStringLiteral("lager,salg");
        // The mode depends on the employee's department: as built it is 53, and without a
        // department it is 0.
        QCOMPARE(HentAvrundingsmodus(*FinnAnsatt(1)), 53);
        FinnAnsatt(1)->Avdeling.clear();
        QCOMPARE(HentAvrundingsmodus(*FinnAnsatt(1)), 0);
        FinnAnsatt(1)->Avdeling = "Salg";
        Idag(dato, 7.0 + 20.0 / 60);
        // 0.0 takes the time of the clock, 07:20, so it is a stamping made now that gets rounded.
        QVERIFY(Stemple(1, 0.0));
        QCOMPARE(F::dagFra(1, dato).Stemplingstider[0], 7.5); // 07:20 is 07:30 by the department rule
    }

    void foersteEtterHelg()
    {
        Bygg(QDate(2026, 5, 8)); // Friday
        Idag(QDate(2026, 5, 11), 9.0);
        QVERIFY(Stemple(1, 9.0));
        // The events are joined into one text, so that a single search covers them all. The
        // weekend between the two days must not lead to a question about an absence code.
        QVERIFY(!vinduer().hendelser.join(u'|').contains(u"fraværskode"));
        QCOMPARE(F::stemplinger(F::dagFra(1, QDate(2026, 5, 11))), QStringLiteral("9"));
        const AnsattStatus s = F::status(1);
        QCOMPARE(s.SisteStemplingDag, std::uint16_t(11));
        QCOMPARE(s.Inne, std::uint8_t(1));
        SjekkKonsistent(1, 5, 2026);
    }

    void manglendeDagFaarValgtKode()
    {
        Bygg(QDate(2026, 5, 7)); // Thursday
        Idag(QDate(2026, 5, 11), 9.0);
        // One prepared answer is enough: Friday is the working day without stampings between
        // Thursday and Monday.
        vinduer().kodeSvar = {F::Ferie};
        QVERIFY(Stemple(1, 9.0));
        QVERIFY(vinduer().hendelser.contains(QStringLiteral("fraværskode 8/5")));
        QCOMPARE(F::dagFra(1, QDate(2026, 5, 8)).DagsStatus, F::Ferie);
        // One day of holiday, so Saturday and Sunday were not booked.
        QCOMPARE(F::maaned(1, 5, 2026).BetFerieDagerHitilMnd, std::uint16_t(1));
        SjekkKonsistent(1, 5, 2026);
    }

    void avbruttKodevalgSkriverIngenting()
    {
        Bygg(QDate(2026, 5, 7));
        Idag(QDate(2026, 5, 11), 9.0);
        const auto foer = Datafiler(m_katalog->sti());
        // -1 means that the choice of code was cancelled. The whole stamping is then refused, and
        // the lock is given back.
        vinduer().fastKode = -1;
        QVERIFY(!Stemple(1, 9.0));
        QCOMPARE(Datafiler(m_katalog->sti()), foer);
        QByteArray navn, stasjon;
        QVERIFY(!ErLaast(1, 0, navn, stasjon));
    }

    void utenTastaturSpoerIkkeOmKode()
    {
        Bygg(QDate(2026, 5, 7));
        Idag(QDate(2026, 5, 11), 9.0);
        // Given with a slash and small letters here and as TASTATUR=NEI in other tests; both are
        // accepted.
        SettKommandolinje({QStringLiteral("/tastatur=nei")});
        QVERIFY(Stemple(1, 9.0));
        QVERIFY(!vinduer().hendelser.join(u'|').contains(u"fraværskode"));
        // The day stays without a code instead of getting one nobody chose, and the stamping is
        // stored all the same.
        QCOMPARE(F::dagFra(1, QDate(2026, 5, 8)).DagsStatus, ' ');
        SjekkKonsistent(1, 5, 2026);
    }

    void sykemeldingFortsetterOverTommeDager()
    {
        Bygg(QDate(2026, 5, 5)); // Tuesday
        // The sick leave covers Wednesday 6 May only. Thursday and Friday lie outside it but are
        // empty, and they get the same code without a question.
        LeggTilGruppe(*FinnAnsatt(1), 1, 6, 5, 2026, 6, 5, 2026, 0, Sykemelding, 100);
        Idag(QDate(2026, 5, 11), 9.0);
        QVERIFY(Stemple(1, 9.0));
        QVERIFY(!vinduer().hendelser.join(u'|').contains(u"fraværskode"));
        for (int d = 6; d <= 8; ++d)
            QCOMPARE(F::dagFra(1, QDate(2026, 5, d)).DagsStatus, F::Syk);
        SjekkKonsistent(1, 5, 2026);
    }

    void maanedsskifte()
    {
        Bygg(QDate(2026, 1, 28), 1, QStringLiteral("7 18")); // Wednesday, 3.5 hours of flexitime
        Idag(QDate(2026, 2, 3), 8.0);
        // A standing answer that would serve for several questions, so the list of questions shows
        // how many were really asked.
        vinduer().fastKode = F::Ferie;
        QVERIFY(Stemple(1, 8.0));
        const QStringList spurt = vinduer().hendelser.filter(QStringLiteral("fraværskode"));
        // The chosen code runs on over the following empty working days, into the next month.
        QCOMPARE(spurt, QStringList{QStringLiteral("fraværskode 29/1")});
        // The days of a month are counted from zero: index 1 is 2 February, and 28 and 29 in the
        // January file are the 29th and 30th.
        QCOMPARE(F::maaned(1, 2, 2026).Dato[1].DagsStatus, F::Ferie);
        const Tider jan = F::maaned(1, 1, 2026);
        QCOMPARE(jan.Dato[28].DagsStatus, F::Ferie);
        QCOMPARE(jan.Dato[29].DagsStatus, F::Ferie);
        // The 29th and 30th are booked in January; 2 February belongs to the next month.
        QCOMPARE(jan.BetFerieDagerHitilMnd, std::uint16_t(2));
        QCOMPARE(jan.FlexitidHitilMnd, 3.5);
        // The holiday days change no flexitime, so the 3.5 hours from 28 January are carried over
        // unchanged.
        QCOMPARE(F::maaned(1, 2, 2026).FlexitidHitilMnd, 3.5);
        QCOMPARE(HentFleksitidForrigeMaaned(*FinnAnsatt(1), 2, 2026), 3.5);
        SjekkKonsistent(1, 1, 2026);
        SjekkKonsistent(1, 2, 2026);
        QCOMPARE(F::status(1).SisteStemplingMnd, std::uint16_t(2));
    }

    void treMaanederUtenStemplinger_data()
    {
        QTest::addColumn<QString>("sisteDag");
        QTest::addColumn<char>("kode");
        QTest::addColumn<double>("overfoert");
        QTest::addColumn<int>("loggLinjer");
        // Five days from 7 to 18 give 5 x 3.5 = 17.5 hours of flexitime, of which at most 10 are
        // carried over. This writes no line to the log.
        QTest::newRow("over maksimum") << "7 18" << F::Ferie << 10.0 << 0;
        // One hour of work a day brings the balance far below the limit, and -10 is carried over.
        // The three month changes from January to April give three log lines.
        QTest::newRow("under minimum") << "8 9" << F::Fleksfri << -10.0 << 3;
    }

    void treMaanederUtenStemplinger()
    {
        QFETCH(QString, sisteDag);
        QFETCH(char, kode);
        QFETCH(double, overfoert);
        QFETCH(int, loggLinjer);
        Bygg(QDate(2026, 1, 9), 1, sisteDag, QDate(2026, 1, 5));
        Idag(QDate(2026, 4, 2), 8.0);
        vinduer().fastKode = kode;
        QVERIFY(Stemple(1, 8.0));
        for (int m = 1; m <= 4; ++m) {
            SjekkKonsistent(1, m, 2026);
            // January is the first month built, so the carried balance is checked from February
            // on.
            if (m > 1)
                QCOMPARE(HentFleksitidForrigeMaaned(*FinnAnsatt(1), m, 2026), overfoert);
        }
        QCOMPARE(Logg(m_katalog->sti()).count(QStringLiteral("Fleksitid overf")), loggLinjer);
        // Even in a month without a stamping the code reaches the last day.
        QCOMPARE(F::maaned(1, 3, 2026).Dato[30].DagsStatus, kode); // Tuesday 31 March
    }

    void aarsskifte()
    {
        Bygg(QDate(2025, 12, 30)); // Tuesday
        Idag(QDate(2026, 1, 2), 9.0);
        vinduer().fastKode = F::Ferie;
        // The new year's file must be missing beforehand; otherwise the check after the stamping
        // would not show that it was created.
        QVERIFY(!QFile::exists(HentMaanedsfilnavn(1, 2026)));
        QVERIFY(Stemple(1, 9.0));
        QVERIFY(QFile::exists(HentMaanedsfilnavn(1, 2026)));
        QVERIFY(QFile::exists(HentAarstotalfilnavn(2026)));
        // Index 30 is 31 December, the one working day left in the old year; the year total below
        // must hold exactly that day.
        QCOMPARE(F::maaned(1, 12, 2025).Dato[30].DagsStatus, F::Ferie);
        SjekkKonsistent(1, 12, 2025);
        SjekkKonsistent(1, 1, 2026);
        LesAarstotal(1, 2025);
        QCOMPARE(AarstotalBuffer.BetFerieDager, std::uint16_t(1));
    }

    // A first stamping cancelled in its second month has saved the first, and the repeated
    // stamping books neither its days nor its flexitime again.
    void avbruttIAndreMaanedBokerIkkeToGanger()
    {
        Bygg(QDate(2026, 1, 28), 1, QStringLiteral("7 18"));
        // A code missing from the register stops the running code, so 3 February is asked for.
        F::skrivDag(1, QDate(2026, 2, 2), QString(), 'q');
        Idag(QDate(2026, 2, 4), 8.0);
        // The first answer is for 29 January and runs on to the 30th. The question for 3 February
        // gets -1, and the stamping stops there.
        vinduer().kodeSvar = {F::Ferie, -1};
        QVERIFY(!Stemple(1, 8.0));
        const AnsattStatus underveis = F::status(1);
        // The status is moved to 31 January and not in: January is finished, and a repeated
        // stamping continues from February.
        QCOMPARE(underveis.SisteStemplingDag, std::uint16_t(31));
        QCOMPARE(underveis.SisteStemplingMnd, std::uint16_t(1));
        QCOMPARE(underveis.Inne, std::uint8_t(0));
        QCOMPARE(F::maaned(1, 1, 2026).BetFerieDagerHitilMnd, std::uint16_t(2));

        // The prepared answers are used up, so the standing answer serves the repeated stamping.
        vinduer().fastKode = F::Ferie;
        QVERIFY(Stemple(1, 8.0));
        const Tider jan = F::maaned(1, 1, 2026);
        // Still 2 and not 4: the repeated stamping did not book January again. In the same way the
        // flexitime stays at 3.5.
        QCOMPARE(jan.BetFerieDagerHitilMnd, std::uint16_t(2));
        QCOMPARE(jan.FlexitidHitilMnd, 3.5);
        const Tider feb = F::maaned(1, 2, 2026);
        QCOMPARE(feb.FlexitidHitilMnd, 3.5);
        // Index 2 is 3 February, the day whose question was cancelled the first time.
        QCOMPARE(feb.Dato[2].DagsStatus, F::Ferie);
        QCOMPARE(feb.BetFerieDagerHitilMnd, std::uint16_t(1));
        SjekkKonsistent(1, 1, 2026);
        SjekkKonsistent(1, 2, 2026);
        LesAarstotal(1, 2026);
        // Two days in January and one in February; the 2nd has its own code and is not counted.
        QCOMPARE(AarstotalBuffer.BetFerieDager, std::uint16_t(3));
    }

    // On a clock without keyboard a failed first stamping is refused as at any clock: the clock
    // reports no stamping it did not store, and every file stays as it was.
    void utenTastaturFeiletFoersteStempling_data()
    {
        QTest::addColumn<QDate>("siste");
        QTest::addColumn<QString>("sisteDag");
        QTest::addColumn<QDate>("idag");
        QTest::addColumn<bool>("fjernMaaned");
        QTest::addColumn<QString>("hendelse");
        // Today is one day before the last stamping.
        QTest::newRow("klokken før siste stemplingsdag")
            << QDate(2026, 5, 12) << "8 16" << QDate(2026, 5, 11) << false << "feil dato/tid";
        // The file removed is that of the month of the last stamping, which has to be finished
        // before the new day can start.
        QTest::newRow("månedsfilen mangler")
            << QDate(2026, 3, 31) << "8 16" << QDate(2026, 5, 11) << true << "mangler månedsfil 3-2026";
        // The paid absence that began at 14 on the last day of April is still open. No answer is
        // prepared for its end, which counts as cancelling.
        QTest::newRow("betalt fravær over månedsslutt avbrutt")
            << QDate(2026, 4, 30) << "8 14B" << QDate(2026, 5, 4) << false << "slutt betalt fravær:klokken 14.00 15.5";
    }

    void utenTastaturFeiletFoersteStempling()
    {
        QFETCH(QDate, siste);
        QFETCH(QString, sisteDag);
        QFETCH(QDate, idag);
        QFETCH(bool, fjernMaaned);
        QFETCH(QString, hendelse);
        Bygg(siste, 1, sisteDag);
        if (fjernMaaned)
            QVERIFY(QFile::remove(HentMaanedsfilnavn(siste.month(), siste.year())));
        Idag(idag, 9.0);
        // Applies to the first row alone: his status has to name a later day than the clock does.
        if (idag < siste)
            F::settSisteStempling(1, siste);
        SettKommandolinje({QStringLiteral("TASTATUR=NEI")});
        // Today's month exists once he has logged in (the status bar reads it).
        OpprettManglendeMaanedsfiler(idag.month(), idag.year());
        // Taken after today's month has been made, so that the new file is not counted as
        // something the stamping wrote.
        const auto foer = Datafiler(m_katalog->sti());
        QVERIFY(!Stemple(1, 9.0));
        QVERIFY2(vinduer().hendelser.contains(hendelse), qPrintable(vinduer().hendelser.join(u'|')));
        QVERIFY(!vinduer().hendelser.join(u'|').contains(u"INN"));
        const auto etter = Datafiler(m_katalog->sti());
        for (auto it = etter.cbegin(); it != etter.cend(); ++it)
            QVERIFY2(foer.value(it.key()) == it.value(), qPrintable(it.key()));
        // The loop above compares contents and can name the file that differs; the names are
        // compared here, which also finds files that have gone.
        QCOMPARE(etter.keys(), foer.keys());
        QByteArray navn, stasjon;
        QVERIFY(!ErLaast(1, 0, navn, stasjon));
    }

    // The start-up allowance stops at midnight: 00:00:20 less 60 seconds is stored as 0.00.
    void oppstartstidStopperVedMidnatt()
    {
        const QDate dato(2026, 5, 12);
        Bygg(dato.addDays(-1));
        m_klokke.sett(QDateTime(dato, QTime(0, 0, 20)));
        Oppsett.Oppstartstid_Sek = 60;
        QVERIFY(Stemple(1, 0.0));
        // Without the stop the time would be negative and belong to the day before. The status
        // below confirms that the stamping stays on the 12th.
        QCOMPARE(F::dagFra(1, dato).Stemplingstider[0], 0.0);
        QCOMPARE(F::status(1).Inne, std::uint8_t(1));
        QCOMPARE(F::status(1).SisteStemplingDag, std::uint16_t(12));
    }

    // An administrator's direct change of the year totals and an opening balance that no month
    // file holds survive the first stamping, which moves the year by each month's change only; a
    // first stamping stopped in its second month and repeated books nothing twice.
    void aarstotalerFlyttesBareMedEndringen_data()
    {
        QTest::addColumn<QDate>("siste");
        QTest::addColumn<QDate>("idag");
        QTest::addColumn<bool>("avbrytFoerst");
        QTest::addColumn<int>("ferieDager"); // booked by the stamping
        // The days between are a weekend, so no holiday is booked.
        QTest::newRow("mandag etter fredag") << QDate(2026, 5, 8) << QDate(2026, 5, 11) << false << 0;
        // Booked are 29 and 30 January and 2 February. In the next row the 2nd has a code of its
        // own and the 3rd takes its place, so the number is again 3.
        QTest::newRow("månedsskifte") << QDate(2026, 1, 28) << QDate(2026, 2, 3) << false << 3;
        QTest::newRow("avbrutt i andre måned og gjentatt") << QDate(2026, 1, 28) << QDate(2026, 2, 4) << true << 3;
    }

    void aarstotalerFlyttesBareMedEndringen()
    {
        QFETCH(QDate, siste);
        QFETCH(QDate, idag);
        QFETCH(bool, avbrytFoerst);
        QFETCH(int, ferieDager);
        const int aar = idag.year();
        Bygg(siste, 1, QStringLiteral("7 18"));
        // A code missing from the register stops the running code, so 3 February is asked for.
        if (avbrytFoerst)
            F::skrivDag(1, QDate(2026, 2, 2), QString(), 'q');
        LesAarstotal(1, aar);
        // Copied before the additions below, so the last check has to find both the 5 days added
        // by hand and those booked by the stamping.
        const AarsTotal start = AarstotalBuffer;
        AarstotalBuffer.Timer += 100.0;
        AarstotalBuffer.OvertidI += 12.5;
        AarstotalBuffer.BetFerieDager += 5;
        AarstotalBuffer.Sykedager += 2;
        // Reading and writing go through the same global buffer, so nothing else may load a year
        // between LesAarstotal and this line.
        SkrivAarstotal(1, aar);
        Idag(idag, 8.0);
        vinduer().fastKode = F::Ferie;
        if (avbrytFoerst) {
            vinduer().kodeSvar = {F::Ferie, -1};
            QVERIFY(!Stemple(1, 8.0));
            // Answers left in the queue would otherwise come before the standing answer in the
            // repeated stamping.
            vinduer().kodeSvar.clear();
        }
        QVERIFY(Stemple(1, 8.0));

        LesAarstotal(1, aar);
        const AarsTotal lagret = AarstotalBuffer;
        AarsTotal sum = lagret;
        SummerAarstotal(*FinnAnsatt(1), aar, sum);
        // The stored total must still be exactly the 100 hours above the sum of the months.
        // Compared in whole hundredths, 100.00 becomes 10000, so small binary remainders do not
        // matter.
        QCOMPARE(std::lround((lagret.Timer - sum.Timer) * 100), 10000L);
        QCOMPARE(std::lround((lagret.OvertidI - sum.OvertidI) * 100), 1250L);
        QCOMPARE(int(lagret.BetFerieDager) - int(sum.BetFerieDager), 5);
        QCOMPARE(int(lagret.Sykedager) - int(sum.Sykedager), 2);
        QCOMPARE(int(lagret.BetFerieDager) - int(start.BetFerieDager), 5 + ferieDager);
    }

    void sisteStemplingEtterIdag()
    {
        Bygg(QDate(2026, 5, 12));
        Idag(QDate(2026, 5, 11), 9.0);
        F::settSisteStempling(1, QDate(2026, 5, 12));
        const auto foer = Datafiler(m_katalog->sti());
        QVERIFY(!Stemple(1, 9.0));
        QCOMPARE(vinduer().hendelser, QStringList{QStringLiteral("feil dato/tid")});
        // The refusal is logged, and still the data files are unchanged, since Datafiler does not
        // include the log.
        QVERIFY(Logg(m_katalog->sti()).contains(QStringLiteral("Feil p")));
        QCOMPARE(Datafiler(m_katalog->sti()), foer);
    }

    void manglendeMaanedsfil()
    {
        Bygg(QDate(2026, 3, 31));
        Idag(QDate(2026, 5, 11), 9.0);
        QVERIFY(QFile::remove(HentMaanedsfilnavn(3, 2026)));
        QVERIFY(!Stemple(1, 9.0));
        // The month file is not created anew by the stamping; the refusal names month and year of
        // the missing file.
        QCOMPARE(vinduer().hendelser, QStringList{QStringLiteral("mangler månedsfil 3-2026")});
    }

    void aapenDagLukkes_data()
    {
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<QString>("sisteDag");
        QTest::addColumn<double>("svar"); // -1: cancelled
        QTest::addColumn<QString>("hendelse");
        QTest::addColumn<QString>("etterpaa"); // empty: nothing written

        // The window is given the start 14.00 and the proposed end 15.5. The answer 16 is stored
        // twice, as in and out at the same moment, so the absence ends there and the day is closed
        // without more working time.
        QTest::newRow("betalt fravær til 16.00") << 1 << "8 14B" << 16.0 << "slutt betalt fravær:klokken 14.00 15.5"
                                                 << "8 14 16 16";
        // The end 13 lies before the start 14 and is refused, and nothing is written.
        QTest::newRow("betalt fravær slutter før start") << 1 << "8 14B" << 13.0 << "ugyldig slutt"
                                                         << "";
        QTest::newRow("betalt fravær avbrutt") << 1 << "8 14B" << -1.0 << ""
                                               << "";
        // Without main working time there is no end to propose, so no question is asked and the
        // absence ends where it began.
        QTest::newRow("betalt fravær uten hovedarbeidstid") << 0 << "8 14B" << -1.0 << ""
                                                            << "8 14 14 14";
        // Sick leave closes at the end of the normal time, 15.5, without a question.
        QTest::newRow("syk før normaltidens slutt") << 2 << "8 10S" << -1.0 << ""
                                                    << "8 10 15.5 15.5";
        // He left after 15.5, so the day closes at his own time 16 and does not go backwards.
        QTest::newRow("syk etter normaltidens slutt") << 2 << "8 16S" << -1.0 << ""
                                                      << "8 16 16 16";
        QTest::newRow("syk med fleksitid") << 1 << "8 10S" << -1.0 << ""
                                           << "8 10 15.5 15.5";
        // The lunch is half an hour: 11.5 + 0.5 = 12.
        QTest::newRow("lunsj") << 1 << "8 11.5L" << -1.0 << ""
                               << "8 11.5 12 12";
        // All twelve places are used, so there is no room for a closing pair. The open absence is
        // ended without new stampings.
        QTest::newRow("alle plasser brukt") << 1 << "1 2 3 4 5 6 7 8 9 10 11 12B" << -1.0 << ""
                                            << "1 2 3 4 5 6 7 8 9 10 11 12";
        // Ten stampings leave exactly the two places the closing pair needs: 10.5 + 0.5 = 11.
        QTest::newRow("ti brukt") << 1 << "1 2 3 4 5 6 7 8 9 10.5L" << -1.0 << ""
                                  << "1 2 3 4 5 6 7 8 9 10.5 11 11";
    }

    void aapenDagLukkes()
    {
        QFETCH(int, gruppe);
        QFETCH(QString, sisteDag);
        QFETCH(double, svar);
        QFETCH(QString, hendelse);
        QFETCH(QString, etterpaa);
        const QDate igaar(2026, 5, 11);
        Bygg(igaar, gruppe, sisteDag);
        Idag(igaar.addDays(1), 8.0);
        // For -1 no answer is prepared, which the window code takes as cancelled.
        if (svar >= 0)
            vinduer().sluttSvar = {svar};
        const auto foer = Datafiler(m_katalog->sti());
        // An empty last column means a refused stamping, so the expected answer can be read from
        // it.
        QCOMPARE(Stemple(1, 8.0), !etterpaa.isEmpty());
        if (!hendelse.isEmpty())
            QVERIFY(vinduer().hendelser.contains(hendelse));
        if (etterpaa.isEmpty()) {
            QCOMPARE(Datafiler(m_katalog->sti()), foer);
            return;
        }
        QCOMPARE(F::stemplinger(F::dagFra(1, igaar)), etterpaa);
        SjekkKonsistent(1, 5, 2026);
    }

    // An open lunch is closed after the plan's whole lunch not yet taken that day, a paid break
    // included: out at 11.30 with a paid break 9.00-9.15 and lunch 11.30-12.00 gives 12.25.
    void lunsjLukkesEtterHeleLunsjtrekket()
    {
        const QDate igaar(2026, 5, 11);
        Bygg(igaar, 1, QStringLiteral("8 11.5L"));
        // The group is read in full from the files first, so that only the plans of the days
        // replaced below are changed.
        auto g = InitGruppe(1, 0);
        LesHeleGruppe(*g);
        // Index 1 to 5 are Monday to Friday, and 11 May 2026 is a Monday. Each plan is emptied
        // first and then covers 7 to 18 without gaps.
        for (int d = 1; d <= 5; ++d) {
            ArbeidsDag& plan = g->Ukeplan[static_cast<std::size_t>(d)];
            TomArbeidsDag(plan);
            LeggTilTidsrom(plan, Tidskategori::Fleksitid, 7, 8);
            LeggTilTidsrom(plan, Tidskategori::Normaltid, 8, 9);
            LeggTilTidsrom(plan, Tidskategori::LunsjBetalt, 9, 9.25);
            LeggTilTidsrom(plan, Tidskategori::Normaltid, 9.25, 11.5);
            LeggTilTidsrom(plan, Tidskategori::LunsjIkkeBetalt, 11.5, 12);
            LeggTilTidsrom(plan, Tidskategori::Normaltid, 12, 15.5);
            LeggTilTidsrom(plan, Tidskategori::Fleksitid, 15.5, 18);
        }
        LagreUkeplan(*g);
        // The plan was changed after Bygg emptied the buffer, so it has to be emptied again for
        // the stamping to read the new one.
        TomGruppeHurtigbuffer();
        Idag(igaar.addDays(1), 8.0);
        QVERIFY(Stemple(1, 8.0));
        // He had no break before 11.5, so both lunches remain: 0.5 unpaid + 0.25 paid = 0.75, and
        // 11.5 + 0.75 = 12.25.
        QCOMPARE(F::stemplinger(F::dagFra(1, igaar)), QStringLiteral("8 11.5 12.25 12.25"));
        SjekkKonsistent(1, 5, 2026);
    }

    void glemtStempling_data()
    {
        QTest::addColumn<QStringList>("kommandolinje");
        QTest::addColumn<bool>("stemplingsur");
        QTest::addColumn<QString>("vindu");
        QTest::addColumn<bool>("skrevet");
        QTest::addColumn<int>("utlogginger");
        QTest::addColumn<bool>("timeliste");
        const QString start = QStringLiteral("glemt:Du har glemt en stempling forrige arbeidsdag (11/5). ");
        // The event holds the text followed by whether the timesheet button is active, whether it
        // is hidden, and the time until the window closes. At an ordinary program that is 12
        // seconds.
        QTest::newRow("ved klokken") << QStringList() << false
                                     << start + QStringLiteral(
                                                    "Du må benytte knappen Vise/endre timeliste for å rette opp tidene "
                                                    "før du kan stemple deg inn. vis=1 skjul=0 ms=12000")
                                     << false << 0 << true;
        // On a stamping clock the window closes after 7 seconds, and closing by itself logs the
        // user out.
        QTest::newRow("stemplingsur lukket av seg selv")
            << QStringList() << true
            << start + QStringLiteral(
                           "Du må benytte knappen Vise/endre timeliste for å rette opp tidene før du kan stemple deg "
                           "inn. vis=1 skjul=0 ms=7000")
            << false << 1 << true;
        // He cannot correct the times without a keyboard, so he is sent to his manager and the
        // stamping is stored all the same.
        QTest::newRow("uten tastatur") << QStringList{QStringLiteral("TASTATUR=NEI")} << false
                                       << start +
                                              QStringLiteral(
                                                  "Ta kontakt med din leder for å rette opp timelisten. vis=0 skjul=0 "
                                                  "ms=12000")
                                       << true << 0 << true;
        // Without the timesheet window the warning sends nobody to a button that does nothing.
        QTest::newRow("uten timelistevindu")
            << QStringList() << false
            << start + QStringLiteral("Ta kontakt med din leder for å rette opp timelisten. vis=0 "
                                      "skjul=0 ms=12000")
            << false << 0 << false;
    }

    void glemtStempling()
    {
        QFETCH(QStringList, kommandolinje);
        QFETCH(bool, stemplingsur);
        QFETCH(QString, vindu);
        QFETCH(bool, skrevet);
        QFETCH(int, utlogginger);
        QFETCH(bool, timeliste);
        vinduer().timeliste = timeliste;
        // One stamping on the last day: he came at 8 and never stamped out.
        Bygg(QDate(2026, 5, 11), 1, QStringLiteral("8"));
        Idag(QDate(2026, 5, 12), 8.0);
        SettKommandolinje(kommandolinje);
        ErStemplingsurFlagg = stemplingsur;
        // 2 means that the warning closed by itself, without a choice.
        vinduer().glemtSvar.resultat = 2;
        const auto foer = Datafiler(m_katalog->sti());
        QCOMPARE(Stemple(1, 8.0), skrevet);
        // Only the first event is compared, because a stamping that is stored goes on to show
        // further windows.
        QCOMPARE(vinduer().hendelser.first(), vindu);
        QCOMPARE(m_kroker.utlogginger, utlogginger);
        if (skrevet) {
            QCOMPARE(F::stemplinger(F::dagFra(1, QDate(2026, 5, 12))), QStringLiteral("8"));
            // The forgotten day stays open as it was; no time is made up for it.
            QCOMPARE(F::stemplinger(F::dagFra(1, QDate(2026, 5, 11))), QStringLiteral("8"));
            QCOMPARE(GlemtStemplingAnsattNr, IngenGlemtStempling); // cleared by the writing
        } else {
            // After a refusal the mark still names the employee, while no file has been changed.
            QCOMPARE(GlemtStemplingAnsattNr, std::uint16_t(1));
            QCOMPARE(Datafiler(m_katalog->sti()), foer);
        }
    }

    // From the timesheet window the warning has no "&Vis timelisten", and the stamping stops.
    void glemtStemplingFraTimelisten()
    {
        Bygg(QDate(2026, 5, 11), 1, QStringLiteral("8"));
        Idag(QDate(2026, 5, 12), 8.0);
        Ansatt& a = *FinnAnsatt(1);
        // StartNyDag is called directly here, so the test itself opens the month and reads the
        // status first.
        AapneTimeliste(a, 5, 2026);
        LesStemplingsstatus(a);
        QVERIFY(!StartNyDag(a, FraTimelisten, 8.0));
        QCOMPARE(vinduer().hendelser.size(), 1);
        // The button is marked as active but hidden, since the user is already in the timesheet.
        QVERIFY(vinduer().hendelser.first().endsWith(QStringLiteral("vis=1 skjul=1 ms=12000")));
        QCOMPARE(GlemtStemplingAnsattNr, std::uint16_t(1));
    }

    void glemtStemplingVisTimelisten()
    {
        Bygg(QDate(2026, 5, 11), 1, QStringLiteral("8"));
        Idag(QDate(2026, 5, 12), 8.0);
        vinduer().glemtSvar.visTimeliste = true;
        // Starts as true, so the check below also fails if the timesheet window is never opened.
        bool laastAvAndre = true;
        vinduer().vedTimeliste = [&](int, int) {
            QByteArray navn, stasjon;
            laastAvAndre = ErLaast(1, 0, navn, stasjon);
            // Does what the user would do in the window: the missing time out is filled in. The
            // stamping must then read the day again, or it would still find it open.
            F::skrivDag(1, QDate(2026, 5, 11), QStringLiteral("8 16"));
        };
        QVERIFY(Stemple(1, 8.0));
        QVERIFY(!laastAvAndre); // the timesheet window can take the lock
        QVERIFY(vinduer().hendelser.contains(QStringLiteral("timeliste 5-2026")));
        QCOMPARE(F::stemplinger(F::dagFra(1, QDate(2026, 5, 12))), QStringLiteral("8"));
        SjekkKonsistent(1, 5, 2026);
    }

    void meldingTilSentralbord_data()
    {
        QTest::addColumn<QByteArray>("melding");
        QTest::addColumn<double>("tilbakeKl");
        QTest::addColumn<QString>("statustekst");
        QTest::addColumn<bool>("autoslett");
        QTest::addColumn<int>("svar");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<QByteArray>("etterpaa");

        QTest::newRow("hjemmekontor uten melding")
            << QByteArray() << 0.0 << "Hjemmekontor" << true << 1 << false << QByteArray("Hjemmekontor");
        QTest::newRow("ingen melding") << QByteArray() << 0.0 << "" << true << 1 << false << QByteArray();
        QTest::newRow("behold") << QByteArray("Kurs") << 14.0 << "" << true << 1 << true << QByteArray("Kurs");
        // The answers of the dialog are 1 for keep, 3 for delete, 6 for the home office button and
        // 11 for closing by itself.
        QTest::newRow("slett") << QByteArray("Kurs") << 14.0 << "" << true << 3 << true << QByteArray();
        QTest::newRow("tidsavbrudd sletter") << QByteArray("Kurs") << 0.0 << "" << true << 11 << true << QByteArray();
        // When the dialog closes by itself the setting decides: the same answer as in the row
        // above, but the message is kept.
        QTest::newRow("tidsavbrudd beholder")
            << QByteArray("Kurs") << 0.0 << "" << false << 11 << true << QByteArray("Kurs");
        QTest::newRow("hjemmekontor-knappen")
            << QByteArray("Kurs") << 14.0 << "Hjemmekontor" << true << 6 << true << QByteArray("Hjemmekontor");
        // Another status text replaces the message at once, without asking; "Hjemmekontor" does so
        // only when there is no message, as the first row and the row above show.
        QTest::newRow("statustekst uten dialog")
            << QByteArray("Kurs") << 14.0 << "Lege" << true << 1 << false << QByteArray("Lege");
    }

    void meldingTilSentralbord()
    {
        QFETCH(QByteArray, melding);
        QFETCH(double, tilbakeKl);
        QFETCH(QString, statustekst);
        QFETCH(bool, autoslett);
        QFETCH(int, svar);
        QFETCH(bool, dialog);
        QFETCH(QByteArray, etterpaa);
        Bygg(QDate(2026, 5, 11));
        Idag(QDate(2026, 5, 12), 8.0);
        // The record is read first and written back with two fields changed, so that the rest of
        // his status stays as Bygg made it.
        AnsattStatus s = F::status(1);
        s.Melding = melding;
        s.TilbakeKl = tilbakeKl;
        QVERIFY(SkrivStatusRecord(1, s));
        Oppsett.AUTOSLETTMELDINGVEDINNSTEMPLING = autoslett;
        vinduer().meldingsvar = svar;
        QVERIFY(Stemple(1, 8.0, true, statustekst));
        // The dialog must come exactly once or not at all.
        QCOMPARE(vinduer().hendelser.filter(QStringLiteral("melding:")).size(), dialog ? 1 : 0);
        const AnsattStatus etter = F::status(1);
        QCOMPARE(etter.Melding, etterpaa);
        // When the message is deleted or replaced by the home office text, the time of return goes
        // with it. The row with "Lege" is left out of this check.
        if (etterpaa != melding && etterpaa != "Lege")
            QCOMPARE(etter.TilbakeKl, 0.0);
    }

    void meldingsdialogensTekster()
    {
        Bygg(QDate(2026, 5, 11));
        Idag(QDate(2026, 5, 12), 8.0);
        AnsattStatus s = F::status(1);
        // The escape \x9b ends at the t, which is no hexadecimal digit. The stored byte has to
        // appear as ø in the dialog.
        s.Melding = "M\x9bte";
        s.TilbakeDag = 14;
        s.TilbakeMnd = 5;
        s.TilbakeAar = 2026;
        s.TilbakeKl = 13.5;
        QVERIFY(SkrivStatusRecord(1, s));
        QVERIFY(Stemple(1, 8.0));
        const auto& d = vinduer().sisteMelding;
        QCOMPARE(d.melding, QStringLiteral("Møte"));
        QCOMPARE(d.dato, QStringLiteral("14.05.2026"));
        // Stored in decimal hours, shown in hours and minutes: 13.5 becomes 13.30.
        QCOMPARE(d.klokke, QStringLiteral("13.30"));
        QCOMPARE(d.midtknapp, QStringLiteral("&Endre melding"));
        // Without a setting of its own the window closes after 15 seconds, the same number the
        // text below tells the user.
        QCOMPARE(d.lukketidMs, 15000);
        QCOMPARE(d.info, QStringLiteral("Vinduet lukkes automatisk etter 15 sekunder. Dersom du ikke har gjort et "
                                        "valg før det, slettes meldingen."));

        // An even number of stampings, so he is out again and the next stamping can open the
        // dialog a second time.
        F::skrivDag(1, QDate(2026, 5, 12), QStringLiteral("8 11"));
        // 0 turns the automatic closing off, and the text about it must then be gone too.
        Oppsett.LUKKMELDINGTILSENTRALBORDVISEENDRESLETT_DIALOG_SEK = 0;
        QVERIFY(Stemple(1, 12.0));
        QCOMPARE(vinduer().sisteMelding.info, QString());
        QCOMPARE(vinduer().sisteMelding.lukketidMs, 0);
        QVERIFY(vinduer().sisteMelding.midtknappAktiv);

        // Without the own mailbox "&Endre melding" would lead nowhere: it is disabled.
        F::skrivDag(1, QDate(2026, 5, 12), QStringLiteral("8 11 12 13"));
        vinduer().postkasse = false;
        QVERIFY(Stemple(1, 14.0));
        QCOMPARE(vinduer().sisteMelding.midtknapp, QStringLiteral("&Endre melding"));
        QVERIFY(!vinduer().sisteMelding.midtknappAktiv);
    }
};

// Creates an application object without a graphical interface and runs the private slots as tests;
// no display is needed, since the windows are replaced by the recorder.
QTEST_GUILESS_MAIN(TestStempling)
#include "tst_Stempling.moc"
