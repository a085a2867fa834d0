/*
 * Runs the data directory generator into a temporary folder and checks the files by reading them
 * back through the core's own readers. A typical test generates, calls GlemAlt to drop what
 * generating left in the globals, points the core at the folder with BrukKatalog, and only then
 * loads and compares; without the middle steps it would test memory or the wrong folder. Other
 * tests compare file contents byte by byte through Filer. The clock stands at noon on 21 January
 * 2026, which fixes the months and working days expected.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include "core/data/Aarstotaler.h"
#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/IniFil.h"
#include "core/data/Klokke.h"
#include "core/data/Motortjenester.h"
#include "core/data/StandardMeldingListe.h"
#include "core/data/Systemposter.h"
#include "core/data/Timelistefil.h"
#include "core/data/Totaloverforing.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "core/engine/Dagberegning.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppefiler.h"
#include "core/engine/Postkasse.h"
#include "core/engine/Rekalkulering.h"
#include "tests/support/Overstorfil.h"
#include "tests/support/TestMiljoe.h"
#include "tools/Datagenerator.h"

namespace {

// Forgets everything the generator left in the program-wide state, so that what a test sees next
// was read from the files.
void GlemAlt()
{
    FrigiAlleAnsatte();
    AlleFravaerskoder.Done();
    FastData = FastDataPost();
    Koder = Stemplingskoder();
    Systemkontroll = SystemKontroll();
    TimelisteBuffer = Tider();
    TomGruppeHurtigbuffer();
}

// Takes a snapshot of a folder, file name to content, without its subfolders. A file that cannot
// be opened is left out, so it shows up as a missing key when two snapshots are compared.
QMap<QString, QByteArray> Filer(const QString& katalog)
{
    QMap<QString, QByteArray> ut;
    for (const QString& navn : QDir(katalog).entryList(QDir::Files)) {
        QFile f(QDir(katalog).filePath(navn));
        if (f.open(QIODevice::ReadOnly))
            ut.insert(navn, f.readAll());
    }
    return ut;
}

// Reads from the folder the core points at, so BrukKatalog must have been called first. Variants
// count from 0.
std::unique_ptr<List> LesGruppe(int nr, int variant)
{
    auto g = InitGruppe(nr, variant);
    LesHeleGruppe(*g);
    return g;
}

} // namespace

class TestDatagenerator : public QObject {
    Q_OBJECT

    TestMiljoe* m_miljoe = nullptr;
    // Made anew in init and deleted in cleanup, like the environment above, so each test gets an
    // empty folder and empty message lists.
    TempKatalog* m_katalog = nullptr;
    // Two months across a new year: December's holidays and both year-total files are exercised.
    FastKlokke m_klokke{QDateTime(QDate(2026, 1, 21), QTime(12, 0))};

    // Only names the subfolder and does not create it. The seed has a fixed default, so a failing
    // test meets the same data when it is run again.
    Generatorvalg Valg(const QString& undermappe, int ansatte, int maaneder, quint32 froe = 7) const
    {
        Generatorvalg v;
        v.katalog = m_katalog->fil(undermappe);
        v.antallAnsatte = ansatte;
        v.antallMaaneder = maaneder;
        v.froe = froe;
        return v;
    }

    // Both globals name the same folder, one with a trailing slash, and must change together.
    // Nothing is loaded here: what was read from an earlier folder stays in memory until GlemAlt.
    void BrukKatalog(const QString& katalog)
    {
        Datakatalog = katalog;
        DataPrefiks = katalog + QLatin1Char('/');
    }

private slots:
    // Qt Test calls this before every test function and every data row. The recorder is installed
    // first, so a message shown during the rest of the setup is already caught.
    void init()
    {
        m_miljoe = new TestMiljoe;
        m_katalog = new TempKatalog;
        Klokke::settAktiv(&m_klokke);
        GlemAlt();
    }

    // Runs after a failed test too, so nothing leaks into the next one. The environment is deleted
    // last: a message raised while the state is being cleared still reaches the recorder. The
    // clock must be taken out because the core holds a pointer to a member of this object.
    void cleanup()
    {
        GlemAlt();
        Motortjenester::settAktive(nullptr);
        Klokke::settAktiv(nullptr);
        Datakatalog.clear();
        DataPrefiks.clear();
        LoggKatalog.clear();
        Arbeidsstasjon.clear();
        delete m_katalog;
        delete m_miljoe;
    }

    // Rejected rows carry 0 in both number columns as filler, since argumenter reads those columns
    // for accepted rows only. The rows pin the limits of the employee count: 5000 is accepted,
    // while 0 and 5001 are refused.
    void argumenter_data()
    {
        QTest::addColumn<QStringList>("argumenter");
        QTest::addColumn<bool>("godtatt");
        QTest::addColumn<int>("ansatte");
        QTest::addColumn<int>("maaneder");
        QTest::newRow("standard") << QStringList{QStringLiteral("--dir"), QStringLiteral("/tmp/x")} << true << 20 << 0;
        QTest::newRow("alt") << QStringList{QStringLiteral("--dir"),       QStringLiteral("d"),
                                            QStringLiteral("--employees"), QStringLiteral("5000"),
                                            QStringLiteral("--months"),    QStringLiteral("12"),
                                            QStringLiteral("--seed"),      QStringLiteral("9"),
                                            QStringLiteral("--force")}
                             << true << 5000 << 12;
        QTest::newRow("uten katalog") << QStringList{QStringLiteral("--employees"), QStringLiteral("3")} << false << 0
                                      << 0;
        QTest::newRow("katalog uten verdi") << QStringList{QStringLiteral("--dir")} << false << 0 << 0;
        QTest::newRow("null ansatte") << QStringList{QStringLiteral("--dir"), QStringLiteral("d"),
                                                     QStringLiteral("--employees"), QStringLiteral("0")}
                                      << false << 0 << 0;
        QTest::newRow("for mange ansatte") << QStringList{QStringLiteral("--dir"), QStringLiteral("d"),
                                                          QStringLiteral("--employees"), QStringLiteral("5001")}
                                           << false << 0 << 0;
        QTest::newRow("ikke et tall") << QStringList{QStringLiteral("--dir"), QStringLiteral("d"),
                                                     QStringLiteral("--months"), QStringLiteral("tolv")}
                                      << false << 0 << 0;
        QTest::newRow("ukjent") << QStringList{QStringLiteral("--dir"), QStringLiteral("d"), QStringLiteral("--fort")}
                                << false << 0 << 0;
    }

    // Options and error text exclude each other: an accepted line has options and no text, a
    // refused one has text and no options. QCOMPARE leaves the function on a mismatch, so the
    // options are dereferenced only when they are there.
    void argumenter()
    {
        QFETCH(QStringList, argumenter);
        QFETCH(bool, godtatt);
        const Kommandolinje k = TolkArgumenter(argumenter);
        QCOMPARE(k.valg.has_value(), godtatt);
        QCOMPARE(k.feil.isEmpty(), godtatt);
        if (godtatt) {
            QFETCH(int, ansatte);
            QFETCH(int, maaneder);
            QCOMPARE(k.valg->antallAnsatte, ansatte);
            QCOMPARE(k.valg->antallMaaneder, maaneder);
        }
    }

    // The core reads back every file the generator wrote, and what it reads holds together.
    void kjernenLeserKatalogen()
    {
        const Generatorvalg valg = Valg(QStringLiteral("data"), 30, 2);
        const Genereringsresultat res = GenererDatakatalog(valg);
        QVERIFY2(res.ok, qPrintable(res.feil));
        QCOMPARE(int(res.ansatte.size()), 30);
        QCOMPARE(res.ansatte.front().kode, QStringLiteral("1001"));
        GlemAlt();
        BrukKatalog(QDir(valg.katalog).absolutePath());

        LesFastData();
        SjekkDatabaseVersjon(FastData.DatabaseVersjon);
        QCOMPARE(Koder.LunsjKode, 'L');
        SystemKontroll kontroll;
        QVERIFY(LesSystemKontroll(kontroll, true));
        QVERIFY(kontroll.FKoderfilEndret > 0);

        AlleFravaerskoder.Lesinn();
        QVERIFY(AlleFravaerskoder.Antall() >= 10);
        // Each of the three roles must resolve to something other than a blank, the value that a
        // day without any status holds further down.
        QVERIFY(AlleFravaerskoder.FinnSykKode() != ' ');
        QVERIFY(AlleFravaerskoder.FinnFerieKode() != ' ');
        QVERIFY(AlleFravaerskoder.FinnIkkeTattLunsjKode() != ' ');
        // Only what the code editor itself would store: "allowed on days off" without a calculation.
        for (const Fravaerskode& k : AlleFravaerskoder.Liste())
            QVERIFY2(!k.HarEgenskap(3) || k.Utregning == 1, k.Kode.constData());

        LesAnsatte();
        QCOMPARE(AntallAnsatte, 30);
        for (const auto& a : AnsattListe) {
            QCOMPARE(QString::fromLatin1(a->Kode), DemoKode(a->AnsattNr));
            // Exactly one main period per employee is what allows the loops below to use front()
            // without searching by date.
            QCOMPARE(int(a->Hovedarbeidstider.size()), 1);
            QVERIFY(a->ForkastedeGrupper.empty());
        }

        // Every group and rota variant loads; the holidays include the movable feasts.
        std::map<std::pair<int, int>, std::unique_ptr<List>> grupper;
        // Loads each pair of group number and variant once, however many employees share it. A
        // group with one week gives only variant 0; group 2, with three, gives the keys {2,0},
        // {2,1} and {2,2}.
        for (const auto& a : AnsattListe) {
            const int nr = a->Hovedarbeidstider.front().GruppeNr;
            for (int v = 0; v < AntallTurnusUker(nr); ++v)
                if (!grupper.count({nr, v}))
                    grupper[{nr, v}] = LesGruppe(nr, v);
        }
        QCOMPARE(AntallTurnusUker(2), 3);
        for (const auto& [noekkel, g] : grupper) {
            QVERIFY(!g->Navn.isEmpty());
            // Easter Sunday 2026 is 5 April, which puts Ascension Day, 39 days later, on 14 May.
            // The 17th of May is a fixed date. The ordinary Tuesday 7 April must give no hit, or a
            // lookup that matches every date would pass.
            QVERIFY(FinnFridag(*g, 6, 4, 2026));  // Easter Monday
            QVERIFY(FinnFridag(*g, 14, 5, 2026)); // Ascension Day
            QVERIFY(FinnFridag(*g, 17, 5, 2026));
            QVERIFY(!FinnFridag(*g, 7, 4, 2026));
        }

        // The stampings: on working days before today, in order, with the lunch letter; none on
        // holidays, days off or from today on; the month totals are those of the days.
        const QDate idag = m_klokke.naa().date();
        int stempledeDager = 0;
        for (const auto& a : AnsattListe) {
            std::map<int, double> timerPrAar;
            double inn = 0; // the balance carried into the month
            // The older month has to come first, because its closing balance is what January
            // starts from.
            for (const QDate& mnd : {QDate(2025, 12, 1), QDate(2026, 1, 1)}) {
                QVERIFY(!LesTimeliste(a->AnsattNr, mnd.month(), mnd.year()));
                // Copied out of the shared buffer, so the month being checked does not depend on
                // what later calls read into it.
                const Tider tider = TimelisteBuffer;
                PeriodeTotaler sum;
                for (int dag = 1; dag <= mnd.daysInMonth(); ++dag) {
                    const Gruppe& periode = a->Hovedarbeidstider.front();
                    // The week of a rota depends on the date, so it is worked out for every day; a
                    // group with one week uses variant 0 directly. The at() below throws if the
                    // result is a variant that was not loaded, instead of quietly adding an empty
                    // entry.
                    const int variant =
                        AntallTurnusUker(periode.GruppeNr) > 1
                            ? BeregnTurnusuke(periode, AntallTurnusUker(periode.GruppeNr), dag, mnd.month(), mnd.year())
                            : 0;
                    const List& g = *grupper.at({periode.GruppeNr, variant});
                    const Fridag* fri = FinnFridag(g, dag, mnd.month(), mnd.year());
                    // A holiday's own hours replace those of the weekday, so a shortened day still
                    // counts as a working day if paid normal time is left in it.
                    const ArbeidsDag& plan =
                        fri ? static_cast<const ArbeidsDag&>(*fri) : g.Ukeplan[Ukedag(dag, mnd.month(), mnd.year())];
                    const DagTider& d = tider.Dato[dag - 1];
                    const bool stemplet = d.Stemplingstider[0] > 0;
                    const QDate dato(mnd.year(), mnd.month(), dag);
                    // Two kinds of day must be blank: today and later, and days without paid
                    // normal time. The last day that may have stampings is therefore 20 January.
                    // Past days off do not leave the loop here but go on into the sums, so
                    // anything they contributed would show in the totals.
                    if (dato >= idag || BetaltNormaltid(plan, 0) <= 0) {
                        QVERIFY2(!stemplet && d.DagsStatus == ' ', qPrintable(dato.toString()));
                        if (dato >= idag)
                            continue;
                    } else {
                        // A past working day needs stampings or a status that is a registered
                        // absence code; an unexplained gap fails.
                        QVERIFY2(stemplet || AlleFravaerskoder.Finn(d.DagsStatus), qPrintable(dato.toString()));
                    }
                    if (stemplet) {
                        ++stempledeDager;
                        // Counts the filled slots up to the first one that is 0 or less. The count
                        // must be even, so that every stamping in has its stamping out. With four,
                        // such as 8, 11.5, 12 and 15.5, the second is the one going out to lunch,
                        // so index 1 must carry the lunch letter.
                        int n = 0;
                        while (n < DagTider::AntallSlots && d.Stemplingstider[n] > 0)
                            ++n;
                        QVERIFY(n % 2 == 0);
                        for (int i = 1; i < n; ++i)
                            QVERIFY(d.Stemplingstider[i] > d.Stemplingstider[i - 1]);
                        if (n == 4)
                            QCOMPARE(d.Statuskoder[1], Koder.LunsjKode);
                    }
                    // Works the day out again from its plan and its group's rules, independently
                    // of the totals stored in the file, which are compared with the sums after the
                    // loop.
                    const PeriodeTotaler p = BeregnPeriodeTotaler(plan, HentBeregningsregler(g), d, 0);
                    // Each day's share is kept in the steps every total is held in.
                    sum.Timer += Timetotal(p.Timer);
                    // Added as calculated, without the rounding that the hours get above. That is
                    // why the balance below is compared with a tolerance of 0.05 and the hours
                    // with 1e-6.
                    sum.Fleksitid += p.Fleksitid;
                    sum.BetFerieDager += p.BetFerieDager;
                    sum.Sykedager += p.Sykedager;
                }
                QVERIFY2(qAbs(tider.TimerHitilMnd - sum.Timer) < 1e-6, qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                                                      .arg(a->AnsattNr)
                                                                                      .arg(mnd.month())
                                                                                      .arg(tider.TimerHitilMnd)
                                                                                      .arg(sum.Timer)));
                // The balance carries from month to month; each day as the recalculation rounds it.
                QVERIFY2(
                    qAbs(tider.FlexitidHitilMnd - (inn + sum.Fleksitid)) < 0.05,
                    qPrintable(QStringLiteral("%1 %2 %3").arg(tider.FlexitidHitilMnd).arg(inn).arg(sum.Fleksitid)));
                // The next month starts from what this call returns, not from the closing balance
                // itself, so a limit on the carry-over is followed here as well.
                inn = BegrensFleksitidOverfoering(*a, mnd.month(), mnd.year(), tider.FlexitidHitilMnd);
                // Days after his last stamping count nothing, as the recalculation has it.
                QVERIFY(int(tider.SykedagerHitilMnd) <= sum.Sykedager);
                // With these two months, 2025 receives December alone and 2026 January alone, so
                // each year file is checked against a single month.
                timerPrAar[mnd.year()] += tider.TimerHitilMnd;
            }
            for (const auto& [aar, timer] : timerPrAar) {
                LesAarstotal(a->AnsattNr, aar);
                QVERIFY(qAbs(AarstotalBuffer.Timer - timer) < 1e-6);
                QCOMPARE(int(AarstotalBuffer.InngaaendeFeriesaldo), 25);
            }
            AnsattStatus status;
            QVERIFY(LesStatusRecord(a->AnsattNr, status));
        }
        // A Monday to Friday plan has 21 working days in December after Christmas Day and Boxing
        // Day, and 13 from 2 to 20 January: 34 each, or 1020 for 30 employees. The floor of 600
        // leaves room for absence and rotas, yet fails if stampings are largely lacking.
        QVERIFY(stempledeDager > 30 * 20);
        QVERIFY2(m_miljoe->grensesnitt.meldinger.isEmpty(), qPrintable(m_miljoe->grensesnitt.meldinger.join(u'\n')));
        QVERIFY(m_miljoe->grensesnitt.alvorligeFeil.isEmpty());
    }

    // What the programs read at start-up is there already: reading it creates and changes nothing.
    void oppstartSkriverIkke()
    {
        const Generatorvalg valg = Valg(QStringLiteral("data"), 5, 2);
        const Genereringsresultat res = GenererDatakatalog(valg);
        QVERIFY2(res.ok, qPrintable(res.feil));
        GlemAlt();
        const QString katalog = QDir(valg.katalog).absolutePath();
        BrukKatalog(katalog);
        const QMap<QString, QByteArray> foer = Filer(katalog);
        // Checked by name first, so that a file the generator left out is reported as such and not
        // just as a difference between two snapshots.
        for (const char* navn : {"MNUMMER.DTA", "MESSAGE.DTA", "MESSAGE.NDX"})
            QVERIFY2(foer.contains(QString::fromLatin1(navn)), navn);

        LesFastData();
        SystemKontroll kontroll;
        QVERIFY(LesSystemKontroll(kontroll, true));
        AlleFravaerskoder.Lesinn();
        StandardMeldingListe meldinger;
        meldinger.LesStdMeldinger();
        QCOMPARE(meldinger.Antall, 0);
        LesAnsatte();
        {
            // The inner scope destroys the mailbox before the second snapshot is taken, so
            // whatever closing it does to the files is included in the comparison.
            Postkasse post(AnsattListe.front().get(), false);
        }
        // Compares names as well as contents, so a file that was created fails just like one that
        // was changed.
        QCOMPARE(Filer(katalog), foer);
    }

    // The stored totals are what the recalculation makes of the days: recalculating every month of
    // every employee, oldest first, and summing the years anew changes no byte. Three months over a
    // new year, so a balance is carried across the year's end.
    void rekalkuleringEndrerIngenting()
    {
        const Generatorvalg valg = Valg(QStringLiteral("data"), 12, 3);
        const Genereringsresultat res = GenererDatakatalog(valg);
        QVERIFY2(res.ok, qPrintable(res.feil));
        GlemAlt();
        const QString katalog = QDir(valg.katalog).absolutePath();
        BrukKatalog(katalog);
        const QMap<QString, QByteArray> foer = Filer(katalog);
        LesFastData();
        AlleFravaerskoder.Lesinn();
        LesAnsatte();
        InstallerArbeidstidstjenester();
        const QList<QPair<int, int>> maaneder{{11, 2025}, {12, 2025}, {1, 2026}};
        for (const auto& a : AnsattListe) {
            Ansatt& ansatt = *a;
            LesStatus(ansatt);
            for (const auto& [mnd, aar] : maaneder) {
                // An employee need not have a timesheet for all three months; saving one that was
                // not there would change the files.
                if (!HarTimeliste(ansatt, mnd, aar))
                    continue;
                // The three calls hand the month over in the shared TimelisteBuffer, so no other
                // timesheet may be read between them.
                AapneTimeliste(ansatt, mnd, aar);
                RekalkulerMaaned(ansatt, mnd, aar, TimelisteBuffer);
                LagreTimeliste(ansatt, mnd, aar);
            }
            // The years wait until the employee's months are stored, so their sums rest on
            // recalculated months: November and December for 2025, January for 2026.
            for (int aar : {2025, 2026}) {
                LesAnsattAarstotal(ansatt, aar);
                SummerAarstotal(ansatt, aar, AarstotalBuffer);
                SkrivAnsattAarstotal(ansatt, aar);
            }
        }
        const QMap<QString, QByteArray> etter = Filer(katalog);
        // Only .DTA files whose names do not begin with K have to be unchanged. A file that has
        // disappeared gives an empty value and so differs from its earlier content.
        for (auto it = foer.cbegin(); it != foer.cend(); ++it)
            if (it.key().endsWith(QStringLiteral(".DTA")) && !it.key().startsWith(QStringLiteral("K")))
                QVERIFY2(etter.value(it.key()) == it.value(), qPrintable(it.key()));
    }

    // The register written in one pass is byte for byte what saving the employees one at a time
    // into empty files gives.
    void registerErSomLagretEnOgEn()
    {
        const Generatorvalg valg = Valg(QStringLiteral("data"), 70, 0);
        QVERIFY(GenererDatakatalog(valg).ok);
        GlemAlt();
        const QString katalog = QDir(valg.katalog).absolutePath();
        BrukKatalog(katalog);
        LesFastData();
        LesAnsatte();
        QCOMPARE(AntallAnsatte, 70);

        const QString igjen = m_katalog->fil(QStringLiteral("igjen"));
        QVERIFY(QDir().mkpath(igjen));
        // From here on the core writes to the second folder, while AnsattListe still holds the
        // employees read from the generated one.
        BrukKatalog(igjen);
        SystemKontroll kontroll;
        InitSystemKontroll(kontroll);
        QVERIFY(SkrivSystemKontroll(kontroll));
        // Opening for writing leaves each file empty. The names must be asked for after the switch
        // of folder, or the generated register itself would be emptied.
        for (const QString& navn : {AnsatteFilnavn(), AnsArbFilnavn()}) {
            QFile f(navn);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        for (const auto& a : AnsattListe)
            LagreAnsattRecord(*a, AnsattOpprettet);

        const auto generert = Filer(katalog);
        const auto lagret = Filer(igjen);
        for (const QString& navn : {QStringLiteral("ANSATTE.DTA"), QStringLiteral("ANS-ARB.DTA")}) {
            // Two absent files would compare as equal empty values, so the content has to be shown
            // to exist first.
            QVERIFY(!generert.value(navn).isEmpty());
            QVERIFY2(generert.value(navn) == lagret.value(navn), qPrintable(navn));
        }
    }

    // A year of stampings for a thousand employees loads month by month.
    void stortRegisterLaster()
    {
        const Generatorvalg valg = Valg(QStringLiteral("stort"), 1000, 12);
        QVERIFY(GenererDatakatalog(valg).ok);
        GlemAlt();
        BrukKatalog(QDir(valg.katalog).absolutePath());
        LesFastData();
        AlleFravaerskoder.Lesinn();
        LesAnsatte();
        QCOMPARE(AntallAnsatte, 1000);
        QDate mnd(2026, 1, 1);
        int stemplet = 0;
        // Goes backwards from January 2026 to February 2025, which makes 12,000 month records
        // read.
        for (int i = 0; i < 12; ++i, mnd = mnd.addMonths(-1)) {
            for (const auto& a : AnsattListe) {
                QVERIFY(!LesTimeliste(a->AnsattNr, mnd.month(), mnd.year()));
                for (const DagTider& d : TimelisteBuffer.Dato)
                    stemplet += d.Stemplingstider[0] > 0;
            }
        }
        // About 200 working days before today in the year, less absence.
        QVERIFY2(stemplet > 1000 * 150, qPrintable(QString::number(stemplet)));
        QVERIFY(m_miljoe->grensesnitt.meldinger.isEmpty());
    }

    void sammeFroeGirSammeBytes()
    {
        QVERIFY(GenererDatakatalog(Valg(QStringLiteral("a"), 12, 2, 42)).ok);
        // The second run must start without anything the first left in memory, so that equal bytes
        // come from the seed alone.
        GlemAlt();
        QVERIFY(GenererDatakatalog(Valg(QStringLiteral("b"), 12, 2, 42)).ok);
        GlemAlt();
        QVERIFY(GenererDatakatalog(Valg(QStringLiteral("c"), 12, 2, 43)).ok);
        const auto a = Filer(m_katalog->fil(QStringLiteral("a")));
        const auto b = Filer(m_katalog->fil(QStringLiteral("b")));
        const auto c = Filer(m_katalog->fil(QStringLiteral("c")));
        QVERIFY(a.contains(QStringLiteral("ANSATTE.DTA")));
        QVERIFY(a.contains(QStringLiteral("M2025-12.DTA")));
        // With equal name lists, the loop over one folder covers the other too. Seed 43 is only
        // required to give a different employee register.
        QCOMPARE(a.keys(), b.keys());
        for (auto it = a.begin(); it != a.end(); ++it)
            QVERIFY2(it.value() == b.value(it.key()), qPrintable(it.key()));
        QVERIFY(a.value(QStringLiteral("ANSATTE.DTA")) != c.value(QStringLiteral("ANSATTE.DTA")));
    }

    void fyllerIkkeEnKatalogSomIkkeErTom()
    {
        const Generatorvalg valg = Valg(QStringLiteral("full"), 3, 0);
        QVERIFY(QDir().mkpath(valg.katalog));
        QFile annet(QDir(valg.katalog).filePath(QStringLiteral("notat.txt")));
        QVERIFY(annet.open(QIODevice::WriteOnly));
        annet.close();

        const Genereringsresultat nei = GenererDatakatalog(valg);
        QVERIFY(!nei.ok);
        QVERIFY(!nei.feil.isEmpty());
        QCOMPARE(QDir(valg.katalog).entryList(QDir::Files), QStringList{QStringLiteral("notat.txt")});

        // Filled again with fewer employees, the month files hold only the new register's records.
        Generatorvalg tvunget = Valg(QStringLiteral("full"), 12, 2);
        // From here the same folder is filled twice by force, first with twelve employees and then
        // with four; the foreign file must survive both runs.
        tvunget.tving = true;
        QVERIFY(GenererDatakatalog(tvunget).ok);
        tvunget.antallAnsatte = 4;
        QVERIFY(GenererDatakatalog(tvunget).ok);
        QVERIFY(QFile::exists(QDir(valg.katalog).filePath(QStringLiteral("notat.txt"))));
        const auto filer = Filer(valg.katalog);
        // Four employees give five records, one more than their number. Records left over from the
        // run with twelve would make the file longer.
        QCOMPARE(filer.value(QStringLiteral("M2025-12.DTA")).size(), 5 * TimelisteFilRec::Storrelse);
        QCOMPARE(filer.value(QStringLiteral("TOT2025.DTA")).size(), 5 * AarsTotal::Storrelse);
    }

    void skriverInnstillingsfil()
    {
        Generatorvalg valg = Valg(QStringLiteral("med ini"), 2, 0);
        // A folder is given here, and the result must name KORVANTA.INI inside it; the next test
        // gives the full file name instead.
        valg.iniFil = m_katalog->sti();
        const Genereringsresultat res = GenererDatakatalog(valg);
        QVERIFY2(res.ok, qPrintable(res.feil));
        QCOMPARE(res.iniFil, m_katalog->fil(QStringLiteral("KORVANTA.INI")));
        IniFil ini(res.iniFil);
        QVERIFY(ini.les());
        QCOMPARE(ini.verdi(QStringLiteral("INNSTILLINGER"), QStringLiteral("DATAKATALOG")),
                 QDir(valg.katalog).absolutePath());
    }

    // A settings file too large to be read is not replaced by one holding the data directory only.
    void skriverIkkeOverForStorInnstillingsfil()
    {
        Generatorvalg valg = Valg(QStringLiteral("stor ini"), 2, 0);
        valg.iniFil = m_katalog->fil(QStringLiteral("KORVANTA.INI"));
        Overstorfil::Skriv(valg.iniFil, "[INNSTILLINGER]\r\nDATAKATALOG=/annen\r\n");
        // The fingerprint is taken before generating, so the last check can show that the refused
        // file was left as it was.
        const QByteArray foer = Overstorfil::Fingeravtrykk(valg.iniFil);
        const Genereringsresultat res = GenererDatakatalog(valg);
        QVERIFY(!res.ok);
        QCOMPARE(res.feil, QStringLiteral("Kan ikke skrive %1: filen er for stor (100663296 byte)").arg(valg.iniFil));
        QCOMPARE(Overstorfil::Fingeravtrykk(valg.iniFil), foer);
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestDatagenerator)
#include "tst_Datagenerator.moc"
