/*
 * Tests how typed changes and totals are applied to an employee's stored month or year, down to
 * the bytes of the files. Bygg makes a data directory with stamped days, SettLagret puts known
 * totals in it, and Justering turns typed fields into the request that JusterTotaler or
 * JusterFlereAnsatte carries out. The tests then read the files back and compare totals,
 * corrections, log lines and records that should be untouched. Months and years are read through
 * the global TimelisteBuffer and AarstotalBuffer, so a later read replaces an earlier one. The
 * program can also start itself as a second process that holds a lock.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <cmath>
#include <cstdio>

#include "core/data/Aarstotaler.h"
#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Korreksjoner.h"
#include "core/data/LaasFil.h"
#include "core/data/Tegnsett.h"
#include "core/data/Tekstverktoy.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Rekalkulering.h"
#include "core/engine/Totaljustering.h"
#include "tests/support/Stemplingsfikstur.h"
#include "tests/support/Stemplingsmiljoe.h"
#include "tests/support/TestMiljoe.h"

// Employees 1..n from Monday 2 February 2026 (group 1), stamped "8 16" on the working days of
// February and of March up to Thursday the 19th; today is Friday 20 March 2026. Employee 1's
// February totals are then set by hand to known values (a flexitime balance that is not a whole
// number of minutes among them), as are his 2026 year totals and his time-off balance.

namespace F = Stemplingsfikstur;

// The data tables carry these types as columns, and QFETCH takes them back out by type.
Q_DECLARE_METATYPE(Justeringsfelter)
Q_DECLARE_METATYPE(PeriodeTotaler)
Q_DECLARE_METATYPE(AarsTotal)

namespace {

// As first argument this makes the program act as the lock holder instead of running the tests.
// The lock test passes it and main checks it.
constexpr const char* HoldLaasArg = "--hold-laas";
const QDate Fra(2026, 2, 2);
const QDate Siste(2026, 3, 19);
const QDate Idag(2026, 3, 20);

PeriodeTotaler Lagret()
{
    PeriodeTotaler p;
    // This is shown as 7.20, which reads back as 7.3333. The gap of about 0.0008 hours is far
    // above the tolerance in Likt, so a total written back from its displayed text would be
    // noticed.
    p.Fleksitid = 7.3341; // 7 hours 20.046 minutes
    p.Timer = 140.5;
    p.Betfravaer = 3.25;
    p.Syketimer = 2.0;
    p.Avspasering = 4.5;
    p.OvertidI = 1.5;
    p.OvertidII = 0.75;
    p.OvertidIII = 0;
    p.BetFerieDager = 3;
    p.UBetFerieDager = 0;
    p.Sykedager = 1;
    p.BetPermisjonDager = 2;
    p.UBetPermisjonDager = 0;
    return p;
}

AarsTotal LagretAar()
{
    // The year totals are set independently of the months, so the tests can see that the year is
    // moved by a difference and not summed anew.
    AarsTotal a;
    a.Timer = 300;
    a.Betfravaer = 10;
    a.Syketimer = 6;
    a.OvertidI = 4;
    a.OvertidII = 2;
    a.OvertidIII = 1;
    a.BetFerieDager = 8;
    a.UBetFerieDager = 1;
    a.Sykedager = 3;
    a.BetPermisjonDager = 2;
    a.UBetPermisjonDager = 0;
    a.InngaaendeFeriesaldo = 25;
    return a;
}

// Builds the typed fields of the window row by row.
struct Felter {
    Justeringsfelter f;
    // Puts a text in the change column of a row and returns the builder, so calls can be chained:
    // Felter().e(TimerRad, "-2").t(OvertidIRad, "2.00") fills two rows.
    Felter& e(int rad, const char* tekst)
    {
        const QString t = QString::fromUtf8(tekst);
        f.endring[std::size_t(rad)] = t;
        return *this;
    }
    // Does the same for the column of new totals, whose texts are read as h.mm and not as decimal
    // hours.
    Felter& t(int rad, const char* tekst)
    {
        const QString t = QString::fromUtf8(tekst);
        f.total[std::size_t(rad)] = t;
        return *this;
    }
    // A day field has one text for both uses: "4" sets the count to 4, while "+2" and "-5" change
    // it.
    Felter& d(int art, const char* tekst)
    {
        const QString t = QString::fromUtf8(tekst);
        f.dager[std::size_t(art)] = t;
        return *this;
    }
    // Lets a builder be passed straight to Justering. The data rows convert explicitly, since the
    // templated stream operator there would otherwise take the Felter type itself.
    operator Justeringsfelter() const { return f; }
};

AarsTotal Aar(int nr, int aar)
{
    // Fills the global buffer and hands out a copy, so a year read before an adjustment keeps its
    // old values when the year is read again afterwards.
    LesAarstotal(nr, aar);
    return AarstotalBuffer;
}

double Avspasering(int nr)
{
    AnsattStatus s;
    LesStatusRecord(nr, s);
    return s.Avspasering;
}

PeriodeTotaler Maanedstotaler(int nr, int mnd, int aar)
{
    // Gathers in one value what a month adjustment can move. The hours and days come from the
    // month's record, but Avspasering comes from the status record and is therefore the same
    // whichever month is asked for.
    const Tider t = F::maaned(nr, mnd, aar);
    PeriodeTotaler p;
    p.Fleksitid = t.FlexitidHitilMnd;
    p.Timer = t.TimerHitilMnd;
    p.Betfravaer = t.BetfravaerHitilMnd;
    p.Syketimer = t.SyketimerHitilMnd;
    p.OvertidI = t.OvertidHitilMndI;
    p.OvertidII = t.OvertidHitilMndII;
    p.OvertidIII = t.OvertidHitilMndIII;
    p.BetFerieDager = t.BetFerieDagerHitilMnd;
    p.UBetFerieDager = t.UBetFerieDagerHitilMnd;
    p.Sykedager = t.SykedagerHitilMnd;
    p.BetPermisjonDager = t.BetPermisjonHitilMnd;
    p.UBetPermisjonDager = t.UBetPermisjonHitilMnd;
    p.Avspasering = Avspasering(nr);
    return p;
}

bool Likt(double a, double b)
{
    // A millionth of an hour leaves room for rounding in sums of doubles and is still far below
    // one minute, which is about 0.0167 hours.
    return std::fabs(a - b) < 1e-6;
}

// Names the first total that differs, so a failure says which.
QString Forskjell(const PeriodeTotaler& v, const PeriodeTotaler& f)
{
    // v holds the values found and f the expected ones. An empty text means no difference, which
    // is why the tests compare the result with QString(): a failure then prints the field with
    // both values.
    const std::pair<const char*, std::pair<double, double>> timer[] = {
        {"Fleksitid", {v.Fleksitid, f.Fleksitid}},       {"Timer", {v.Timer, f.Timer}},
        {"Betfravaer", {v.Betfravaer, f.Betfravaer}},    {"Syketimer", {v.Syketimer, f.Syketimer}},
        {"Avspasering", {v.Avspasering, f.Avspasering}}, {"OvertidI", {v.OvertidI, f.OvertidI}},
        {"OvertidII", {v.OvertidII, f.OvertidII}},       {"OvertidIII", {v.OvertidIII, f.OvertidIII}},
    };
    for (const auto& [navn, par] : timer)
        if (!Likt(par.first, par.second))
            return QStringLiteral("%1: %2, ventet %3").arg(QLatin1String(navn)).arg(par.first).arg(par.second);
    const std::pair<const char*, std::pair<int, int>> dager[] = {
        {"BetFerieDager", {v.BetFerieDager, f.BetFerieDager}},
        {"UBetFerieDager", {v.UBetFerieDager, f.UBetFerieDager}},
        {"Sykedager", {v.Sykedager, f.Sykedager}},
        {"BetPermisjonDager", {v.BetPermisjonDager, f.BetPermisjonDager}},
        {"UBetPermisjonDager", {v.UBetPermisjonDager, f.UBetPermisjonDager}},
    };
    // Day counts are whole numbers, so they must match exactly.
    for (const auto& [navn, par] : dager)
        if (par.first != par.second)
            return QStringLiteral("%1: %2, ventet %3").arg(QLatin1String(navn)).arg(par.first).arg(par.second);
    return {};
}

QString Forskjell(const AarsTotal& v, const AarsTotal& f)
{
    // The day counts are widened to double here, so that one loop with one tolerance serves both
    // hours and days.
    const std::pair<const char*, std::pair<double, double>> felt[] = {
        {"Timer", {v.Timer, f.Timer}},
        {"Betfravaer", {v.Betfravaer, f.Betfravaer}},
        {"Syketimer", {v.Syketimer, f.Syketimer}},
        {"OvertidI", {v.OvertidI, f.OvertidI}},
        {"OvertidII", {v.OvertidII, f.OvertidII}},
        {"OvertidIII", {v.OvertidIII, f.OvertidIII}},
        {"BetFerieDager", {v.BetFerieDager, f.BetFerieDager}},
        {"UBetFerieDager", {v.UBetFerieDager, f.UBetFerieDager}},
        {"Sykedager", {v.Sykedager, f.Sykedager}},
        {"BetPermisjonDager", {v.BetPermisjonDager, f.BetPermisjonDager}},
        {"UBetPermisjonDager", {v.UBetPermisjonDager, f.UBetPermisjonDager}},
        {"InngaaendeFeriesaldo", {v.InngaaendeFeriesaldo, f.InngaaendeFeriesaldo}},
    };
    for (const auto& [navn, par] : felt)
        if (std::fabs(par.first - par.second) > 1e-4) // the sick hours are a 4-byte float
            return QStringLiteral("%1: %2, ventet %3").arg(QLatin1String(navn)).arg(par.first).arg(par.second);
    return {};
}

// The year moved by what the month moved.
AarsTotal Flyttet(AarsTotal a, const PeriodeTotaler& gammel, const PeriodeTotaler& ny)
{
    // With the stored values, cutting the month from 140.5 to 138.5 hours moves the year from 300
    // to 298. InngaaendeFeriesaldo has no counterpart in the month and stays as it is.
    a.Timer += ny.Timer - gammel.Timer;
    a.Betfravaer += ny.Betfravaer - gammel.Betfravaer;
    a.Syketimer = float(a.Syketimer + ny.Syketimer - gammel.Syketimer);
    a.OvertidI += ny.OvertidI - gammel.OvertidI;
    a.OvertidII += ny.OvertidII - gammel.OvertidII;
    a.OvertidIII += ny.OvertidIII - gammel.OvertidIII;
    // The sum is worked out in int before the cast, so 8 + 0 - 3 gives 5 and a negative step on
    // the way cannot wrap.
    a.BetFerieDager = std::uint16_t(a.BetFerieDager + ny.BetFerieDager - gammel.BetFerieDager);
    a.UBetFerieDager = std::uint16_t(a.UBetFerieDager + ny.UBetFerieDager - gammel.UBetFerieDager);
    a.Sykedager = std::uint16_t(a.Sykedager + ny.Sykedager - gammel.Sykedager);
    a.BetPermisjonDager = std::uint16_t(a.BetPermisjonDager + ny.BetPermisjonDager - gammel.BetPermisjonDager);
    a.UBetPermisjonDager = std::uint16_t(a.UBetPermisjonDager + ny.UBetPermisjonDager - gammel.UBetPermisjonDager);
    return a;
}

QByteArray Fil(const QString& navn)
{
    QFile f(navn);
    // A file that is missing or cannot be opened gives the same empty result as an empty file, so
    // tests that must tell them apart ask QFile::exists as well.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Post(const QString& fil, int nr, int storrelse)
{
    // A record's place follows from the employee number, counted from 0, so employee 1 starts one
    // record into the file. The offset is computed in qsizetype to keep the product out of int.
    return Fil(fil).mid(qsizetype(nr) * storrelse, storrelse);
}

// Everything that is kept of the employee: his months, year totals and status record.
QByteArray AlleHans(int nr)
{
    // Months 2 and 3 are the ones Bygg stamps. Joined into one array, the records let a test show
    // with a single comparison that a refused adjustment changed none of them.
    QByteArray b;
    for (int m : {2, 3})
        b += Post(HentMaanedsfilnavn(m, 2026), nr, TimelisteFilRec::Storrelse);
    b += Post(HentAarstotalfilnavn(2026), nr, AarsTotal::Storrelse);
    b += Post(StatusFilnavn(), nr, AnsattStatus::Storrelse);
    return b;
}

// A second program: takes the employee's timesheet lock in the directory, says so and keeps it
// until its standard input closes.
int HoldLaas(const QString& katalog, int nr)
{
    TestMiljoe miljoe;
    // Points this process at the parent's data directory, so that both processes meet in the same
    // lock.
    DataPrefiks = katalog + QLatin1Char('/');
    QByteArray navn("Kari Nordmann");
    QByteArray stasjon("PC7");
    // Exit code 2 tells the parent that the lock was not taken; a normal end gives 0.
    if (!TaLaas(nr, navn, 0, stasjon))
        return 2;
    // The parent waits for this line before it goes on, so it may be printed only once the lock is
    // held. Output to a pipe is buffered, and without the flush the line would stay here while
    // both sides wait for each other.
    std::printf("KLAR\n");
    std::fflush(stdout);
    char c;
    // fread blocks until the parent closes its write channel and then returns 0 for end of input.
    // The lock is thus held exactly as long as the parent wants it.
    while (std::fread(&c, 1, 1, stdin) == 1) {
    }
    FrigiLaas(nr, 0);
    return 0;
}

} // namespace

// init starts the environment and fetches the administrator on whose behalf the adjustments are
// made, and cleanup clears the environment away. A test that needs employees calls Bygg first, and
// then SettLagret if it wants known totals instead of those counted from the stamps.
class TestTotaljustering : public QObject {
    Q_OBJECT

    Stemplingsmiljoe m_f;
    Ansatt m_admin;

    void Bygg(int antall)
    {
        // The directory and the stamps are made as of the evening of the last stamped day, and the
        // date is moved to the 20th at the end. HentDagensDato has to follow the change of the
        // clock to pick up the new date.
        m_f.klokke.sett(QDateTime(Siste, QTime(20, 0)));
        HentDagensDato();
        F::byggKatalog(m_f.katalog->sti(), antall, Siste, 1, Fra);
        for (int nr = 1; nr <= antall; ++nr) {
            // Qt counts Monday as 1, so below 6 means Monday to Friday. That gives 20 stamped days
            // in February and 14 in March.
            for (QDate d = Fra; d <= Siste; d = d.addDays(1))
                if (d.dayOfWeek() < 6)
                    F::skrivDag(nr, d, QStringLiteral("8 16"));
            F::settSisteStempling(nr, Siste);
        }
        // Groups held from the directory of an earlier test must not be used with the new one.
        TomGruppeHurtigbuffer();
        m_f.idag(Idag);
    }

    void SettLagret(int nr, const PeriodeTotaler& p, const AarsTotal& a, std::uint16_t status = 0)
    {
        // LesTimeliste returns false when the read succeeds, hence the negation. It fills
        // TimelisteBuffer, which is changed in place and written back, so the rest of the month,
        // such as its stamped days, is kept.
        QVERIFY(!LesTimeliste(nr, 2, 2026));
        Tider& t = TimelisteBuffer;
        t.FlexitidHitilMnd = p.Fleksitid;
        t.TimerHitilMnd = p.Timer;
        t.BetfravaerHitilMnd = p.Betfravaer;
        t.SyketimerHitilMnd = p.Syketimer;
        t.OvertidHitilMndI = p.OvertidI;
        t.OvertidHitilMndII = p.OvertidII;
        t.OvertidHitilMndIII = p.OvertidIII;
        t.BetFerieDagerHitilMnd = std::uint16_t(p.BetFerieDager);
        t.UBetFerieDagerHitilMnd = std::uint16_t(p.UBetFerieDager);
        t.SykedagerHitilMnd = std::uint16_t(p.Sykedager);
        t.BetPermisjonHitilMnd = std::uint16_t(p.BetPermisjonDager);
        t.UBetPermisjonHitilMnd = std::uint16_t(p.UBetPermisjonDager);
        // Replaces the whole status word. The default 0 leaves no mark set, and the tests pass a
        // single bit, 1u << 2, 1u << 5 or 1u << 6, when they want one.
        t.PayxferStatus = status;
        SkrivTimeliste(nr, 2, 2026);
        LesAarstotal(nr, 2026);
        AarstotalBuffer = a;
        SkrivAarstotal(nr, 2026);
        // The status record is read, changed in one field and written back, so its other fields
        // survive. Avspasering goes here and not into the month.
        AnsattStatus s;
        QVERIFY(LesStatusRecord(nr, s));
        s.Avspasering = p.Avspasering;
        QVERIFY(SkrivStatusRecord(nr, s));
    }

    static Totaljustering Justering(const Justeringsfelter& felter, bool maaned = true, int mnd = 2)
    {
        // The texts go through the real parser, so a test types what a user would type. The
        // parser's messages are dropped here, which means a rejected text would count as not
        // typed; ugyldigeTekster therefore does its own parsing.
        Totaljustering j;
        j.maanedsvisning = maaned;
        j.mnd = mnd;
        j.aar = 2026;
        QStringList feil;
        LesJusteringsfelter(felter, j, feil);
        return j;
    }

private slots:
    void init()
    {
        m_f.start();
        m_admin = F::administrator();
    }

    void cleanup() { m_f.rydd(); }

    void lesTimeMinEndring_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("timer");
        // The digits after the point are minutes and not a fraction: 1.30 is 1 + 30/60 = 1.5
        // hours.
        QTest::newRow("+1.30 er en og en halv time") << u"+1.30"_qs << true << 1.5;
        // The minus sign must count even though the hour part is 0: 45/60 with the sign is -0.75.
        QTest::newRow("-0.45") << u"-0.45"_qs << true << -0.75;
        QTest::newRow("uten fortegn") << u"2"_qs << true << 2.0;
        QTest::newRow("kolon") << u"+1:15"_qs << true << 1.25;
        QTest::newRow("komma er ikke h.mm") << u"+1,5"_qs << false << 0.0;
        // Minutes must stay below 60, so this is refused and not carried over to 2.15.
        QTest::newRow("75 minutter") << u"1.75"_qs << false << 0.0;
        QTest::newRow("bare fortegn") << u"+"_qs << false << 0.0;
        QTest::newRow("to fortegn") << u"+-1"_qs << false << 0.0;
    }
    void lesTimeMinEndring()
    {
        QFETCH(QString, tekst);
        QFETCH(bool, ok);
        QFETCH(double, timer);
        double v = 0;
        QString feil;
        QCOMPARE(LesTimeMinEndring(tekst, v, feil), ok);
        // A message is given exactly when the text is refused. In the last check, 7.20 is 7.3333
        // hours, and adding 1.5 gives 8.8333, which is shown as 8.50.
        QCOMPARE(feil.isEmpty(), ok);
        if (ok)
            QVERIFY(Likt(v, timer));
        // 7.20 with the change gives the sum in h.mm, as "&Utfør endring" shows it.
        if (tekst == u"+1.30")
            QCOMPARE(TimerTekst(TimeMinTilDesimal(7.20) + v), QStringLiteral("8.50"));
    }

    // A text that does not read gives the parser's message, and that field alone is left out.
    void ugyldigeTekster_data()
    {
        QTest::addColumn<Justeringsfelter>("felter");
        QTest::addColumn<QString>("melding");
        // Changes typed in the window are decimal hours with a comma, so "+1.30" is refused here
        // although LesTimeMinEndring accepts it.
        QTest::newRow("endring med punktum") << Justeringsfelter(Felter().e(FleksitidRad, "+1.30"))
                                             << QStringLiteral("Beklager, men \"+1.30\" er en ugyldig verdi!");
        // The expected message is fetched from the number parser with the limits -9999 and 9999,
        // so the row follows that text if it is reworded.
        QTest::newRow("endring utenfor området")
            << Justeringsfelter(Felter().e(TimerRad, "10000")) << TekstTilDesimaltall(u"10000"_qs, -9999, 9999).feil;
        QTest::newRow("total med 75 minutter")
            << Justeringsfelter(Felter().t(SykRad, "7.75"))
            << QStringLiteral("Ugyldig verdi. Beklager, men \"7.75\" er ikke et gyldig klokkeslett!");
        QTest::newRow("dager som ikke er tall")
            << Justeringsfelter(Felter().d(BetFerieArt, "tre"))
            << QStringLiteral("Beklager, men \"tre\" er en ugyldig verdi. Kun hele tall i dette feltet!");
        // A change may be at most 366 days either way, and the message shows the number without
        // its plus sign.
        QTest::newRow("endring over et år") << Justeringsfelter(Felter().d(SykedagerArt, "+367"))
                                            << QStringLiteral("367 er ikke innenfor det gyldige område -366..366");
    }
    void ugyldigeTekster()
    {
        QFETCH(Justeringsfelter, felter);
        QFETCH(QString, melding);
        Bygg(1);
        SettLagret(1, Lagret(), LagretAar());
        const PeriodeTotaler foer = Maanedstotaler(1, 2, 2026);

        // Adds a valid change in a field that the data rows leave empty. OvertidIII goes from 0 to
        // 1, which shows that a rejected text does not hold back the others.
        Felter medGyldig{felter};
        medGyldig.e(OvertidIIIRad, "+1");
        // Filled in here instead of through Justering, because the parser's messages are wanted.
        // maanedsvisning keeps its default, and the changed month total below shows that this is
        // the month view.
        Totaljustering j;
        j.mnd = 2;
        j.aar = 2026;
        QStringList feil;
        LesJusteringsfelter(medGyldig, j, feil);
        QCOMPARE(feil, QStringList{melding});
        const Justeringsresultat r = JusterTotaler(*FinnAnsatt(1), j, m_admin);
        QCOMPARE(r.utfall, Justeringsutfall::Oppdatert);
        PeriodeTotaler ventet = foer;
        ventet.OvertidIII += 1;
        QCOMPARE(Forskjell(Maanedstotaler(1, 2, 2026), ventet), QString());
    }

    void maanedsvisning_data()
    {
        QTest::addColumn<Justeringsfelter>("felter");
        QTest::addColumn<PeriodeTotaler>("ny");
        QTest::addColumn<bool>("korreksjon");
        QTest::addColumn<QStringList>("linjer");

        const PeriodeTotaler l = Lagret();
        // Starts from the stored totals and changes just what the row is about. ny is therefore a
        // complete expected month, and an unwanted change in another total is found too.
        const auto med = [&l](const std::function<void(PeriodeTotaler&)>& endre) {
            PeriodeTotaler p = l;
            endre(p);
            return p;
        };
        QTest::newRow("ingen endring") << Justeringsfelter() << l << false << QStringList();
        // The text 8.50 sets 8.8333 hours. The difference from 7.3341 is 1.4992 hours or 89.95
        // minutes, which the log rounds to +1.30.
        QTest::newRow("total h.mm") << Justeringsfelter(Felter().t(FleksitidRad, "8.50")) << med([](PeriodeTotaler& p) {
            p.Fleksitid = TimeMinTilDesimal(8.50);
        }) << true << QStringList{u"Timeliste 2/2026: Fleksitid justert fra 7.20 til 8.50   (Endring: +1.30)"_qs};
        // With a comma the digits are decimal: 1.3 hours is 78 minutes, logged as +1.18, and
        // 7.3341 + 1.3 = 8.6341 is shown as 8.38.
        QTest::newRow("endring desimal")
            << Justeringsfelter(Felter().e(FleksitidRad, "+1,30")) << med([](PeriodeTotaler& p) { p.Fleksitid += 1.3; })
            << true << QStringList{u"Timeliste 2/2026: Fleksitid justert fra 7.20 til 8.38   (Endring: +1.18)"_qs};
        QTest::newRow("timer og overtid")
            << Justeringsfelter(Felter().e(TimerRad, "-2").t(OvertidIRad, "2.00")) << med([](PeriodeTotaler& p) {
                   p.Timer -= 2;
                   p.OvertidI = 2;
               })
            << true
            << QStringList{u"Timeliste 2/2026: Timer justert fra 140.30 til 138.30   (Endring: -2.00)"_qs,
                           u"Timeliste 2/2026: Overtid I justert fra 1.30 til 2.00   (Endring: +0.30)"_qs};
        // This balance is not part of the month, so its log line has no timesheet prefix and no
        // correction is made. The sum is 4.5 + 2.5 = 7 hours.
        QTest::newRow("avspasering logges bare")
            << Justeringsfelter(Felter().e(AvspaseringRad, "+2,5")) << med([](PeriodeTotaler& p) { p.Avspasering = 7; })
            << false << QStringList{u"Avspasering justert fra 4.30 til 7.00   (Endring: +2.30)"_qs};
        // 3 - 5 would be negative, so the count stops at 0. The log and the correction hold -3,
        // the change that took effect, and not the -5 that was typed.
        QTest::newRow("ferie -5 på 3 dager")
            << Justeringsfelter(Felter().d(BetFerieArt, "-5")) << med([](PeriodeTotaler& p) { p.BetFerieDager = 0; })
            << true
            << QStringList{u"Feriedager kan ikke være negativ. Feriedager satt til 0."_qs,
                           u"Timeliste 2/2026: Ferie m/lønn justert fra 3 til 0   (Endring: -3)"_qs};
        // Three edited fields give three log lines but a single correction record.
        QTest::newRow("syk timer og dager")
            << Justeringsfelter(Felter().t(SykRad, "3.30").d(SykedagerArt, "4").d(UBetPermisjonArt, "+2"))
            << med([](PeriodeTotaler& p) {
                   p.Syketimer = 3.5;
                   p.Sykedager = 4;
                   p.UBetPermisjonDager = 2;
               })
            << true
            << QStringList{u"Timeliste 2/2026: Syk timer justert fra 2.00 til 3.30   (Endring: +1.30)"_qs,
                           u"Timeliste 2/2026: Syk dager justert fra 1 til 4   (Endring: +3)"_qs,
                           u"Timeliste 2/2026: Perm u/lønn justert fra 0 til 2   (Endring: +2)"_qs};
        // The typed 7.20 reads as 7.3333 and not as the stored 7.3341, yet it equals what was
        // shown. It must count as unedited, or the part of a minute behind the display would be
        // lost.
        QTest::newRow("total lik den viste er ingen endring")
            << Justeringsfelter(Felter().t(FleksitidRad, "7.20").t(TimerRad, "140.30")) << l << false << QStringList();
    }
    void maanedsvisning()
    {
        QFETCH(Justeringsfelter, felter);
        QFETCH(PeriodeTotaler, ny);
        QFETCH(bool, korreksjon);
        QFETCH(QStringList, linjer);
        Bygg(1);
        SettLagret(1, Lagret(), LagretAar());
        // The state before is read back from the files, after SettLagret and ahead of the
        // adjustment. The year and the correction are judged further down by their difference from
        // it.
        const PeriodeTotaler foer = Maanedstotaler(1, 2, 2026);
        const AarsTotal foerAar = Aar(1, 2026);
        const QByteArray mars = Post(HentMaanedsfilnavn(3, 2026), 1, TimelisteFilRec::Storrelse);

        const Justeringsresultat r = JusterTotaler(*FinnAnsatt(1), Justering(felter), m_admin);
        QCOMPARE(r.utfall, Justeringsutfall::Oppdatert);
        QCOMPARE(r.logglinjer, linjer);
        QCOMPARE(r.fleksitidEndret, !Likt(ny.Fleksitid, foer.Fleksitid) && linjer.join(u' ').contains(u"Fleksitid"));

        const PeriodeTotaler etter = Maanedstotaler(1, 2, 2026);
        QCOMPARE(Forskjell(etter, ny), QString());
        QCOMPARE(Forskjell(Aar(1, 2026), Flyttet(foerAar, foer, etter)), QString());
        if (linjer.isEmpty()) {
            // Not a bit of an unedited total moves, though it is no whole number of minutes.
            QCOMPARE(etter.Fleksitid, foer.Fleksitid);
        }
        // Bit 6 marks the month as adjusted, and it is set even in the rows that change nothing.
        // March must stay the same byte for byte, since carrying a change onward is the task of
        // RekalkulerSenereMaaneder.
        QVERIFY(BitErSatt(F::maaned(1, 2, 2026).PayxferStatus, 6));
        QCOMPARE(Post(HentMaanedsfilnavn(3, 2026), 1, TimelisteFilRec::Storrelse), mars);

        const QList<Korreksjon> k = HentKorreksjoner(1, 2, 2026);
        QCOMPARE(k.size(), korreksjon ? 1 : 0);
        if (korreksjon) {
            const Korreksjon& p = k.first();
            // The correction stores differences and not totals: when Timer goes from 140.5 to
            // 138.5, the record holds -2. Avspasering is missing from the list because a change of
            // it makes no correction.
            QVERIFY(Likt(p.Fleksitid, etter.Fleksitid - foer.Fleksitid));
            QVERIFY(Likt(p.Timer, etter.Timer - foer.Timer));
            QVERIFY(Likt(p.Betfravaer, etter.Betfravaer - foer.Betfravaer));
            QVERIFY(Likt(p.Syketimer, etter.Syketimer - foer.Syketimer));
            QVERIFY(Likt(p.OvertidI, etter.OvertidI - foer.OvertidI));
            QVERIFY(Likt(p.OvertidII, etter.OvertidII - foer.OvertidII));
            QVERIFY(Likt(p.OvertidIII, etter.OvertidIII - foer.OvertidIII));
            QCOMPARE(p.BetFerieDager, etter.BetFerieDager - foer.BetFerieDager);
            QCOMPARE(p.UBetFerieDager, etter.UBetFerieDager - foer.UBetFerieDager);
            QCOMPARE(p.Sykedager, etter.Sykedager - foer.Sykedager);
            QCOMPARE(p.BetPermisjonDager, etter.BetPermisjonDager - foer.BetPermisjonDager);
            QCOMPARE(p.UBetPermisjonDager, etter.UBetPermisjonDager - foer.UBetPermisjonDager);
        }
    }

    // The record as stored, byte for byte, from hand-set values.
    void korreksjonsposten()
    {
        Bygg(1);
        SettLagret(1, Lagret(), LagretAar());
        const Justeringsresultat r =
            JusterTotaler(*FinnAnsatt(1), Justering(Felter().t(TimerRad, "142.00").d(BetFerieArt, "-1")), m_admin);
        QCOMPARE(r.utfall, Justeringsutfall::Oppdatert);
        // The expected record is built by hand: 142.00 against 140.5 hours is +1.5, and one
        // holiday less is -1. Fields not set here keep their defaults, so the comparison also
        // covers the totals that were not edited.
        Korreksjon v;
        v.Slettet = 0;
        v.Ansattnr = 1;
        // The creation date is today, the 20th, and not the last stamped day.
        v.OpprettetDato = std::uint16_t(DagNr(20, 3, 2026));
        v.Mnd = 2;
        v.Aar = 2026;
        v.RegistrertAv = "Anne Administrator";
        v.AnsattNavn = "Ansatt Nummer 1";
        v.Kommentar = "Ansatt Juster totaler benyttet.";
        v.Timer = 1.5;
        v.BetFerieDager = -1;
        Korreksjon::Buffer ventet;
        PakkKorreksjon(v, ventet);
        const QByteArray fil = Fil(HentKorreksjonsfilnavn(2, 2026));
        // The whole file is compared, so it must hold this one record from offset 0 and nothing
        // else. The place does not follow the employee number, as it does in the month files.
        QCOMPARE(fil, QByteArray(reinterpret_cast<const char*>(ventet.data()), Korreksjon::Storrelse));
        QCOMPARE(TellKorreksjoner(1, 2, 2026), 1);

        // The log names the employee with the administrator, and a later recalculation of the month
        // keeps the correction.
        const QByteArray logg = Fil(m_f.katalog->fil(QStringLiteral("KV-2026.LOG")));
        // The log line uses another form of the administrator's name than the record, which has
        // "Anne Administrator".
        QVERIFY(logg.contains("NAVN: Ansatt Nummer 1 Adm: Administrator"));
        QVERIFY(logg.contains("Timeliste 2/2026: Timer justert fra 140.30 til 142.00   (Endring: +1.30)"));
    }

    // A day difference the record's signed byte cannot hold is refused before anything is written.
    void forStorDagsforskjell()
    {
        Bygg(1);
        SettLagret(1, Lagret(), LagretAar());
        const QByteArray foer = AlleHans(1);
        const QString loggfil = m_f.katalog->fil(QStringLiteral("KV-2026.LOG"));
        const QByteArray logg = Fil(loggfil);
        // One more hour of flexitime is valid on its own. It is part of the request to show that
        // the day field, where 200 exceeds 127, stops the whole adjustment and not just itself.
        const Justeringsresultat r =
            JusterTotaler(*FinnAnsatt(1), Justering(Felter().e(FleksitidRad, "+1").d(UBetFerieArt, "200")), m_admin);
        QCOMPARE(r.utfall, Justeringsutfall::Avvist);
        QCOMPARE(r.melding,
                 QStringLiteral("Endringen av Ferie u/lønn (+200 dager) er for stor til å lagres som manuell "
                                "korrigering. Endringen må være mellom -128 og 127 dager."));
        QCOMPARE(AlleHans(1), foer);
        QVERIFY(!QFile::exists(HentKorreksjonsfilnavn(2, 2026)));
        QCOMPARE(Fil(loggfil), logg);
    }

    void aarsvisning_data()
    {
        QTest::addColumn<Justeringsfelter>("felter");
        QTest::addColumn<AarsTotal>("ny");
        QTest::addColumn<QStringList>("linjer");
        const AarsTotal l = LagretAar();
        // As in the month table, the row names its changes and the rest of the expected year stays
        // as stored.
        const auto med = [&l](const std::function<void(AarsTotal&)>& endre) {
            AarsTotal a = l;
            endre(a);
            return a;
        };
        // In the year view an hour change is logged just as it was typed, here "+10", and the new
        // total of 310 is not mentioned.
        QTest::newRow("endring av timer")
            << Justeringsfelter(Felter().e(TimerRad, "+10")) << med([](AarsTotal& a) { a.Timer = 310; })
            << QStringList{u"Årstotaler 2026 - Timetotal endret med: +10"_qs};
        // 8.30 sets 8.5 hours, and 10 - 2.5 gives 7.5. The log lines have their own order: Betalt
        // fravær comes first although it is filled in last.
        QTest::newRow("syketimer satt") << Justeringsfelter(Felter().t(SykRad, "8.30").e(BetfravaerRad, "-2,5"))
                                        << med([](AarsTotal& a) {
                                               a.Syketimer = 8.5;
                                               a.Betfravaer = 7.5;
                                           })
                                        << QStringList{u"Årstotaler 2026 - Betalt fravær total endret med: -2,5"_qs,
                                                       u"Årstotaler 2026 - Syketimertotal endret til: 8.30"_qs};
        // The unpaid holiday stops at 0 instead of 1 - 5 = -4, and unlike the month view no extra
        // line says so. Changes of days are logged as the resulting total, so "+1" on 2 days gives
        // "endret til: 3".
        QTest::newRow("dager") << Justeringsfelter(Felter()
                                                       .d(InngaaendeSaldoArt, "30")
                                                       .d(UBetFerieArt, "-5")
                                                       .d(BetPermisjonArt, "+1")
                                                       .t(OvertidIIIRad, "0"))
                               << med([](AarsTotal& a) {
                                      a.InngaaendeFeriesaldo = 30;
                                      a.UBetFerieDager = 0;
                                      a.BetPermisjonDager = 3;
                                      a.OvertidIII = 0;
                                  })
                               << QStringList{u"Årstotaler 2026 - Overtid III endret til: 0.00"_qs,
                                              u"Årstotaler 2026 - Ferie u/lønn endret til: 0"_qs,
                                              u"Årstotaler 2026 - Inngående feriesaldo endret til: 30"_qs,
                                              u"Årstotaler 2026 - Permisjon m/lønn endret til: 3"_qs};
        // The two fields are ignored in the year view, yet the call still reports Oppdatert.
        QTest::newRow("fleksitid og avspasering har ingen årstotal")
            << Justeringsfelter(Felter().e(FleksitidRad, "+5").t(AvspaseringRad, "1.00")) << l << QStringList();
    }
    void aarsvisning()
    {
        QFETCH(Justeringsfelter, felter);
        QFETCH(AarsTotal, ny);
        QFETCH(QStringList, linjer);
        Bygg(1);
        SettLagret(1, Lagret(), LagretAar());
        // Whole files are kept, so a change to another employee's record would be noticed as well.
        const QByteArray maaneder = Fil(HentMaanedsfilnavn(2, 2026)) + Fil(HentMaanedsfilnavn(3, 2026));
        const QByteArray status = Fil(StatusFilnavn());

        // The request still carries month 2, which the year view must not act on.
        const Justeringsresultat r = JusterTotaler(*FinnAnsatt(1), Justering(felter, false), m_admin);
        QCOMPARE(r.utfall, Justeringsutfall::Oppdatert);
        QCOMPARE(r.logglinjer, linjer);
        QCOMPARE(Forskjell(Aar(1, 2026), ny), QString());
        // The months, December (not made yet) and the status record are left alone; no correction.
        QCOMPARE(Fil(HentMaanedsfilnavn(2, 2026)) + Fil(HentMaanedsfilnavn(3, 2026)), maaneder);
        QVERIFY(!QFile::exists(HentMaanedsfilnavn(12, 2026)));
        QCOMPARE(Fil(StatusFilnavn()), status);
        QVERIFY(!QFile::exists(HentKorreksjonsfilnavn(12, 2026)));
    }

    // Several employees with only the flexitime change typed: each grows by it and nothing else.
    void flereAnsatteOppdateres()
    {
        Bygg(3);
        QMap<int, PeriodeTotaler> foer;
        std::vector<AnsattPtr> valgte;
        for (int nr = 1; nr <= 3; ++nr) {
            // The three are compared with their own starting totals, because the same "+7,5" is
            // added to whatever an employee already has.
            foer[nr] = Maanedstotaler(nr, 2, 2026);
            valgte.push_back(FinnAnsatt(nr));
        }
        std::vector<AnsattPtr> fleksitidEndret;
        const Flerantall n =
            JusterFlereAnsatte(valgte, Justering(Felter().e(FleksitidRad, "+7,5")), m_admin, fleksitidEndret);
        QCOMPARE(n.oppdatert, 3);
        QCOMPARE(FlerAnsatteMelding(n), QStringLiteral("Totalt 3 ansatt(e) ble oppdatert med nye totaler!"));
        // The employees come back in the order in which they were chosen.
        QCOMPARE(fleksitidEndret, valgte);
        for (int nr = 1; nr <= 3; ++nr) {
            PeriodeTotaler ventet = foer[nr];
            ventet.Fleksitid += 7.5;
            QCOMPARE(Forskjell(Maanedstotaler(nr, 2, 2026), ventet), QString());
            QCOMPARE(HentKorreksjoner(nr, 2, 2026).size(), 1);
        }
    }

    // One employee started after the month, one month is approved and one timesheet is held by a
    // second program: none of those three is changed, and the message counts each reason.
    void flereAnsatteBeskyttes()
    {
        Bygg(4);
        // This changes the employee in memory, not in a file, so it works because FinnAnsatt(2)
        // further down hands out the same object.
        FinnAnsatt(2)->StartMnd = 3; // started in March
        // Writes back the totals he already has, so that the status is what differs: bit 5 alone
        // must be enough to refuse the month.
        SettLagret(3, Maanedstotaler(3, 2, 2026), Aar(3, 2026), 1u << 5);
        // Indexed by employee number, so slots 0 and 1 stay empty.
        QByteArray foer[5];
        for (int nr = 2; nr <= 4; ++nr)
            foer[nr] = AlleHans(nr);
        const PeriodeTotaler foer1 = Maanedstotaler(1, 2, 2026);

        QProcess annen;
        // Starts this same executable as the lock holder for employee 4, so that the lock belongs
        // to another process than the one making the adjustment.
        annen.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(HoldLaasArg), m_f.katalog->sti(), QStringLiteral("4")});
        QVERIFY(annen.waitForStarted());
        // The adjustment must wait for the child's report. Otherwise employee 4 could be updated
        // before his lock is taken.
        QVERIFY(annen.waitForReadyRead(30000));
        QCOMPARE(annen.readLine().trimmed(), QByteArray("KLAR"));

        std::vector<AnsattPtr> fleksitidEndret;
        const Flerantall n = JusterFlereAnsatte({FinnAnsatt(1), FinnAnsatt(2), FinnAnsatt(3), FinnAnsatt(4)},
                                                Justering(Felter().e(FleksitidRad, "+7,5")), m_admin, fleksitidEndret);
        // Ends the child's read loop. Without this the child would keep waiting for input, and
        // waitForFinished would run out of time.
        annen.closeWriteChannel();
        QVERIFY(annen.waitForFinished(30000));
        QCOMPARE(annen.exitCode(), 0);

        QCOMPARE(FlerAnsatteMelding(n),
                 QStringLiteral("Totalt 1 ansatt(e) ble oppdatert. 1 ansatt(e) ble ikke oppdatert fordi vedkommende "
                                "ikke jobbet den aktuelle måneden! 1 ansatt(e) ble ikke oppdatert fordi timelisten er "
                                "godkjent, plukket ut for lønn eller lønnskjørt! 1 ansatt(e) ble ikke oppdatert fordi "
                                "timelisten er i bruk på en annen arbeidsstasjon!"));
        QCOMPARE(fleksitidEndret, std::vector<AnsattPtr>{FinnAnsatt(1)});
        for (int nr = 2; nr <= 4; ++nr)
            QVERIFY2(AlleHans(nr) == foer[nr], qPrintable(QString::number(nr)));
        QVERIFY(Likt(Maanedstotaler(1, 2, 2026).Fleksitid, foer1.Fleksitid + 7.5));

        // One employee: the refusal names who holds it.
        QProcess igjen;
        // Now employee 1 is held, the one who could be updated a moment ago, so the lock must be
        // what stops him.
        igjen.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(HoldLaasArg), m_f.katalog->sti(), QStringLiteral("1")});
        QVERIFY(igjen.waitForReadyRead(30000));
        // Both calls are made while the child holds the lock, and their results are checked after
        // it has ended. A failed check leaves the test at once, and would do so with the child
        // still running if it came earlier.
        const Justeringsresultat r = JusterTotaler(*FinnAnsatt(1), Justering(Felter().e(FleksitidRad, "+1")), m_admin);
        QString melding;
        const bool senere = RekalkulerSenereMaaneder(*FinnAnsatt(1), 2, 2026, m_admin, melding);
        igjen.closeWriteChannel();
        QVERIFY(igjen.waitForFinished(30000));
        QCOMPARE(r.utfall, Justeringsutfall::IBruk);
        QCOMPARE(r.melding, QStringLiteral("Timeliste er i bruk av Kari Nordmann på arbeidsstasjon: PC7"));
        QVERIFY(!senere);
        QCOMPARE(melding, r.melding);
    }

    // A month out of reach stops each employee alone; the message says why none was updated.
    void uleseligMaaned()
    {
        Bygg(2);
        const QString feb = HentMaanedsfilnavn(2, 2026);
        // A directory in place of the month file makes the read fail without relying on file
        // permissions.
        QVERIFY(QFile::remove(feb));
        QVERIFY(QDir().mkdir(feb));
        std::vector<AnsattPtr> fleksitidEndret;
        const Flerantall n = JusterFlereAnsatte({FinnAnsatt(1), FinnAnsatt(2)},
                                                Justering(Felter().e(FleksitidRad, "+1")), m_admin, fleksitidEndret);
        QCOMPARE(n.uleselig, 2);
        QCOMPARE(FlerAnsatteMelding(n), QStringLiteral("Totalt 0 ansatt(e) ble oppdatert. 2 ansatt(e) ble ikke "
                                                       "oppdatert fordi timelisten ikke kunne leses!"));
        // An adjustment that fails must still give up its lock, or the timesheet would stay
        // blocked for others.
        QVERIFY(!HarLaas(1, 0) && !HarLaas(2, 0));
    }

    // "&Rekalkulèr!" in the month view: the totals counted from the days replace the stored ones
    // without a correction, and the month loses its adjusted mark.
    void rekalkuleringAvMaaneden()
    {
        Bygg(1);
        const PeriodeTotaler riktig = Maanedstotaler(1, 2, 2026);
        // Just two of the totals are made wrong, so these are the two rows that must be handed
        // back below; the others are already right in the file.
        PeriodeTotaler feil = riktig;
        feil.Timer = 3;
        feil.Fleksitid = -40;
        // Bit 6 is set in advance, so the test can see it being cleared.
        SettLagret(1, feil, Aar(1, 2026), 1u << 6);
        PeriodeTotaler beregnet;
        QVERIFY(RekalkulerVistMaaned(*FinnAnsatt(1), 2, 2026, beregnet));
        QCOMPARE(Forskjell(beregnet, riktig), QString());
        // Nothing was written by the recalculation itself.
        QVERIFY(Likt(Maanedstotaler(1, 2, 2026).Timer, 3));

        // The window hands the shown values back as typed totals.
        Felter f;
        // The totals pass through h.mm text as they do in the window, so they come back unchanged
        // as long as they are whole minutes.
        f.f.total[FleksitidRad] = TimerTekst(beregnet.Fleksitid);
        f.f.total[TimerRad] = TimerTekst(beregnet.Timer);
        Totaljustering j = Justering(f);
        // Without this flag the same totals would count as manual edits, and the month would get a
        // correction record and the mark in bit 6.
        j.rekalkulert = true;
        const Justeringsresultat r = JusterTotaler(*FinnAnsatt(1), j, m_admin);
        // value(0) gives an empty text if nothing was logged, so the comparison fails instead of
        // reading past the end of the list.
        QCOMPARE(r.logglinjer.value(0), QStringLiteral("Vellykket rekalkulering av Februar 2026 foretatt."));
        QCOMPARE(Forskjell(Maanedstotaler(1, 2, 2026), riktig), QString());
        QVERIFY(!BitErSatt(F::maaned(1, 2, 2026).PayxferStatus, 6));
        QCOMPARE(TellKorreksjoner(1, 2, 2026), 0);
    }

    // "&Rekalkulèr!" in the year view sums the months he has.
    void rekalkuleringAvAaret()
    {
        Bygg(1);
        const PeriodeTotaler feb = Maanedstotaler(1, 2, 2026);
        const PeriodeTotaler mar = Maanedstotaler(1, 3, 2026);
        const PeriodeTotaler sum = SummerMaanederIAaret(*FinnAnsatt(1), 2026);
        QVERIFY(Likt(sum.Timer, feb.Timer + mar.Timer));
        QVERIFY(Likt(sum.Betfravaer, feb.Betfravaer + mar.Betfravaer));
        QCOMPARE(sum.BetFerieDager, feb.BetFerieDager + mar.BetFerieDager);
        // Guards against two empty months, whose sum would also agree.
        QVERIFY(sum.Timer > 100);
        // He starts in February 2026, so 2025 has no months to add up and gives 0.
        QCOMPARE(SummerMaanederIAaret(*FinnAnsatt(1), 2025).Timer, 0.0);
    }

    // A flexitime change of an earlier month is carried into the later months when asked, and a
    // later recalculation of the month itself keeps it through the correction.
    void senereMaanederRekalkuleres()
    {
        Bygg(1);
        // February ends with 10 hours, the most the group carries; less is carried as it is.
        const double marsFoer = F::maaned(1, 3, 2026).FlexitidHitilMnd;
        const double febFoer = F::maaned(1, 2, 2026).FlexitidHitilMnd;
        // A cut of 2 takes February from 10 to 8 hours, below the limit, so the whole change can
        // reach March. A raise would be held back by the limit and would prove nothing.
        const Justeringsresultat r = JusterTotaler(*FinnAnsatt(1), Justering(Felter().e(FleksitidRad, "-2")), m_admin);
        QVERIFY(r.fleksitidEndret);
        // The adjustment leaves March as it was. The change is carried onward by the separate call
        // that follows.
        QVERIFY(Likt(F::maaned(1, 3, 2026).FlexitidHitilMnd, marsFoer));
        QString melding;
        QVERIFY(RekalkulerSenereMaaneder(*FinnAnsatt(1), 2, 2026, m_admin, melding));
        QVERIFY(Likt(F::maaned(1, 3, 2026).FlexitidHitilMnd, marsFoer - 2));
        // Starts from a copy of the stored year and fills in the sums of the months. No difference
        // means that the stored year was brought into line with the recalculated months.
        AarsTotal sum = Aar(1, 2026);
        SummerAarstotal(*FinnAnsatt(1), 2026, sum);
        QCOMPARE(Forskjell(Aar(1, 2026), sum), QString());

        QVERIFY(!LesTimeliste(1, 2, 2026));
        // Recalculates in the buffer without saving. The stamped days are the same as before, so
        // the missing 2 hours must come from the stored correction.
        RekalkulerMaaned(*FinnAnsatt(1), 2, 2026, TimelisteBuffer);
        QVERIFY(Likt(TimelisteBuffer.FlexitidHitilMnd, febFoer - 2));
    }

    void visteTotaler()
    {
        Bygg(1);
        // Bit 2 is set by itself, and that must be enough for sperret() to report the month as
        // locked.
        SettLagret(1, Lagret(), LagretAar(), 1u << 2);
        VisteTotaler v;
        QVERIFY(LesVisteTotaler(*FinnAnsatt(1), 2, 2026, v));
        QVERIFY(v.sperret());
        QCOMPARE(v.korreksjoner, 0);
        QCOMPARE(TimerTekst(v.maaned.Fleksitid), QStringLiteral("7.20"));
        QCOMPARE(v.maaned.Avspasering, 4.5);
        QCOMPARE(v.aar.InngaaendeFeriesaldo, 25);
        // The next month is made when it is shown; a month before his start has nothing to show.
        QVERIFY(LesVisteTotaler(*FinnAnsatt(1), 4, 2026, v));
        QVERIFY(QFile::exists(HentMaanedsfilnavn(4, 2026)));
        QVERIFY(!LesVisteTotaler(*FinnAnsatt(1), 1, 2026, v));
        // A locked month is refused by the apply as well.
        const QByteArray foer = AlleHans(1);
        QCOMPARE(JusterTotaler(*FinnAnsatt(1), Justering(Felter().e(TimerRad, "+1")), m_admin).utfall,
                 Justeringsutfall::Sperret);
        QCOMPARE(AlleHans(1), foer);
    }
};

// The program needs a main of its own because it must also be able to run as the lock holder.
// Program name, flag, directory and employee number make argc 4; other command lines go on to Qt
// Test.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], HoldLaasArg) == 0)
        return HoldLaas(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    TestTotaljustering test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Totaljustering.moc"
