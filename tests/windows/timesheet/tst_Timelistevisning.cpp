/*
 * Checks the timesheet view's logic without opening a window: cell texts, date colours and marks,
 * totals, the month list, month navigation, stored window layout and trace files. Qt runs init()
 * and cleanup() around each test function and each data row, so every row starts with a new
 * environment, directory and clock. Tests that need an employee's data call last(), which builds
 * the fixture and loads May 2026 into global buffers; the code under test then reads those
 * globals. A function ending in _data supplies the rows for the function of the same name without
 * the suffix.
 */
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "core/data/Aarstotaler.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Registerinnstillinger.h"
#include "core/data/Systemposter.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Rekalkulering.h"
#include "tests/support/Stemplingsfikstur.h"
#include "tests/support/TestMiljoe.h"
#include "tests/support/Timelistefikstur.h"
#include "windows/timesheet/Maanedsliste.h"
#include "windows/timesheet/Timelisteceller.h"
#include "windows/timesheet/Timelistemodell.h"
#include "windows/timesheet/Timelistenavigasjon.h"
#include "windows/timesheet/Timelisteoppsett.h"
#include "windows/timesheet/Timelistespor.h"
#include "windows/timesheet/Timelistetotaler.h"

// QTest stores column values in QVariant, so these enums must be registered as metatypes before
// addColumn and QFETCH can use them. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Datofarge)
Q_DECLARE_METATYPE(Dagsstatusmerke)

namespace {

// Decodes as UTF-8 because expected texts such as "Hittil i år" hold letters outside ASCII.
QStringList L(std::initializer_list<const char*> tekster)
{
    QStringList ut;
    for (const char* t : tekster)
        ut << QString::fromUtf8(t);
    return ut;
}

// The list as "caption=name" lines, sub-items indented.
QStringList Flat(const QList<Maanedspunkt>& liste)
{
    QStringList ut;
    for (const auto& p : liste) {
        // A year heading comes out as a line of its own, followed by its months: "2025=AARSTALL",
        // then "  Desember=M122025". One level of nesting is enough for the lists compared here.
        ut << p.tekst + u'=' + p.navn;
        for (const auto& u : p.under)
            ut << QStringLiteral("  ") + u.tekst + u'=' + u.navn;
    }
    return ut;
}

} // namespace

// Holds what the tests share. The environment and directory are owned through raw pointers that
// init() allocates and cleanup() frees, while the clock, the saved settings and the configuration
// directory live for the whole run.
class TestTimelistevisning : public QObject {
    Q_OBJECT

    TestMiljoe* m_miljoe = nullptr;
    TempKatalog* m_katalog = nullptr;
    FastKlokke m_klokke{QDateTime(Timelistefikstur::Idag, QTime(10, 0))};
    Oppstartsinnstillinger m_oppsett;
    QTemporaryDir m_konfig;

    // The lookup result is dereferenced directly, so the fixture has to be built first; last()
    // does that before it calls this.
    Ansatt& ansatt() { return *FinnAnsatt(Timelistefikstur::Ansatt1); }

    // The fixture's May loaded as the window loads it.
    void last(const Timelistefikstur::Valg& valg = {})
    {
        // Build first: the calls below look up the employee and open a month that the fixture has
        // to supply.
        Timelistefikstur::bygg(m_katalog->sti(), valg);
        LesStatus(ansatt());
        AapneTimeliste(ansatt(), 5, 2026);
        HentDagensDato();
    }

private slots:
    void initTestCase()
    {
        // Set once, before any test touches settings or trace files, so both end up under the
        // temporary directory instead of the user's own. sporfilerHoldesPrivate() checks that the
        // trace directory really lies there.
        qputenv("XDG_CONFIG_HOME", m_konfig.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", m_konfig.filePath(QStringLiteral("data")).toLocal8Bit());
        // Snapshot of the global settings before any test changes them. init() and cleanup() both
        // copy it back.
        m_oppsett = Oppsett;
    }

    void init()
    {
        m_miljoe = new TestMiljoe;
        m_katalog = new TempKatalog;
        // The clock is handed over by address. It is a member that outlives every test, and
        // cleanup() deactivates it again with nullptr.
        Klokke::settAktiv(&m_klokke);
        Oppsett = m_oppsett;
    }

    // QTest calls this after a failed test too, so one failing row does not leave changed globals
    // for the next.
    void cleanup()
    {
        // Closed before the directory below is deleted, since the files of the fixture live in
        // that directory.
        Stemplingsfikstur::lukk();
        // Tests write straight to these globals, for instance Koder.ReiseKode, the totals switches
        // in Oppsett and FastData.Kundenavn, so they are put back to default or saved values here.
        FastData = FastDataPost();
        Koder = Stemplingskoder();
        Oppsett = m_oppsett;
        Klokke::settAktiv(nullptr);
        // The settings location is shared by the whole run, unlike m_katalog. Without this, a
        // layout stored by one row would be found by the next, and vindusoppsettLagresOgSlettes()
        // expects to start with none.
        Timelisteoppsett::Slett();
        // Freed in the reverse order of creation in init().
        delete m_katalog;
        delete m_miljoe;
    }

    // Column 1 is the absence code, column 2 the comment and columns from 3 the punches. maksTegn
    // matters for comments alone; -1 means no cutting.
    void celletekster_data()
    {
        QTest::addColumn<int>("dag");
        QTest::addColumn<int>("kolonne");
        QTest::addColumn<int>("maksTegn");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("innstempling") << 4 << 3 << -1 << "7.30";
        QTest::newRow("siste ut") << 4 << 6 << -1 << "16.00";
        // Empty and cleared slots differ. A slot after the last used one shows nothing, but a
        // cleared slot with a used one after it shows "0.00", so the gap stays visible in the row.
        QTest::newRow("tom slot etter siste") << 4 << 7 << -1 << "";
        QTest::newRow("tømt slot før siste brukte") << 5 << 5 << -1 << "0.00";
        QTest::newRow("slot etter den tømte") << 5 << 6 << -1 << "13.00";
        // A punch at midnight also prints as 0.00; the trailing O tells this imposed overtime
        // apart from a cleared slot.
        QTest::newRow("pålagt overtid fra midnatt") << 9 << 3 << -1 << "0.00O";
        QTest::newRow("dag uten stempling") << 7 << 3 << -1 << "";
        QTest::newRow("fraværskode") << 6 << 1 << -1 << "FML";
        QTest::newRow("ingen fraværskode") << 4 << 1 << -1 << "";
        QTest::newRow("merknad") << 4 << 2 << -1 << "Kurs";
        QTest::newRow("skrevet @-merknad") << 7 << 2 << -1 << "@Ferie";
        // Day 6 has no written comment to show, so the text comes from the description of its
        // absence code. Day 14 likewise takes the name of the holiday.
        QTest::newRow("kodens beskrivelse") << 6 << 2 << -1 << "@Ferie";
        QTest::newRow("fridagens navn") << 14 << 2 << -1 << "@Kr.himmelfartsdag";
        QTest::newRow("fridag med timer") << 13 << 2 << -1 << "@Halv dag";
        // With neither comment, code nor holiday the result is a lone "@", not an empty string.
        QTest::newRow("vanlig dag uten merknad") << 11 << 2 << -1 << "@";
        // The "@" counts towards the width: five characters of "@Kr.himmelfartsdag" give "@Kr.h".
        QTest::newRow("kuttet til bredden") << 14 << 2 << 5 << "@Kr.h";
    }

    void celletekster()
    {
        QFETCH(int, dag);
        QFETCH(int, kolonne);
        QFETCH(int, maksTegn);
        QFETCH(QString, tekst);
        last();
        const Timelisteceller c(ansatt(), 5, 2026);
        // Any column other than 1 and 2 is treated as a punch column, so the data rows must use 3
        // or higher there.
        const QString vist = kolonne == 1   ? c.CelletekstFravaerskode(dag)
                             : kolonne == 2 ? c.CelletekstMerknad(dag, maksTegn)
                                            : c.CelletekstStempling(dag, kolonne);
        QCOMPARE(vist, tekst);
    }

    // The raw cell text keeps the leading "@", as celletekster() shows for day 7. The model strips
    // it and signals it through a grey text colour instead.
    void merknadMedKrollalfaVisesGraaUtenDen()
    {
        last();
        Timelistemodell m;
        // The arguments after the employee are the month and year to show, then today's day, month
        // and year.
        m.Oppdater(ansatt(), 5, 2026, 12, 5, 2026);
        // Model rows count from 0, so row 6 is 7 May and row 3 further down is 4 May.
        const QModelIndex ferie = m.index(6, Timelisteceller::Merknadskolonne);
        QCOMPARE(ferie.data().toString(), QStringLiteral("Ferie"));
        QCOMPARE(ferie.data(Qt::ForegroundRole).value<QColor>(), QColor(0x80, 0x80, 0x80));
        const QModelIndex kurs = m.index(3, Timelisteceller::Merknadskolonne);
        QCOMPARE(kurs.data().toString(), QStringLiteral("Kurs"));
        // An invalid variant leaves the choice of colour to the view, so ordinary comments follow
        // the palette.
        QVERIFY(!kurs.data(Qt::ForegroundRole).isValid());
    }

    // All rows take 12 May 2026 as today. The locked days 1 and 2 get no status mark, the other
    // days tested before today get a tick or a question mark, and today and later days get none.
    void datoerFargerOgMerker_data()
    {
        QTest::addColumn<int>("dag");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<Datofarge>("farge");
        QTest::addColumn<bool>("syk");
        QTest::addColumn<bool>("idag");
        QTest::addColumn<bool>("sperret");
        QTest::addColumn<Dagsstatusmerke>("status");
        using F = Datofarge;
        using S = Dagsstatusmerke;
        QTest::newRow("sperret dag") << 1 << "1. FRE" << F::Standard << false << false << true << S::Ingen;
        QTest::newRow("sperret lørdag") << 2 << "2. LØR" << F::Standard << false << false << true << S::Ingen;
        // Red marks the Sunday, yet the day still gets a tick: nothing is missing when no normal
        // time is expected.
        QTest::newRow("søndag uten normaltid") << 3 << "3. SØN" << F::Roed << false << false << false << S::Hake;
        QTest::newRow("stemplet dag") << 4 << "4. MAN" << F::Standard << false << false << false << S::Hake;
        QTest::newRow("fraværskode") << 6 << "6. ONS" << F::Standard << false << false << false << S::Hake;
        // A written comment alone does not account for the day. Day 7 has "@Ferie" as its comment
        // but still gets the question mark.
        QTest::newRow("mangler stempling") << 7 << "7. TOR" << F::Standard << false << false << false << S::Spoersmaal;
        QTest::newRow("100 % syk") << 8 << "8. FRE" << F::Standard << true << false << false << S::Hake;
        QTest::newRow("lørdag") << 9 << "9. LØR" << F::Standard << false << false << false << S::Hake;
        // The 11th is the last day before today and so the last that can be reported as missing.
        // The 12th, just as empty, gets no mark.
        QTest::newRow("siste stemplingsdag uten noe")
            << 11 << "11. MAN" << F::Standard << false << false << false << S::Spoersmaal;
        QTest::newRow("i dag, etter siste stempling")
            << 12 << "12. TIR" << F::Standard << false << true << false << S::Ingen;
        // Both the 13th and the 14th are holidays. The one that still has working hours is blue,
        // the one without is red like a Sunday.
        QTest::newRow("fridag med timer") << 13 << "13. ONS" << F::Blaa << false << false << false << S::Ingen;
        QTest::newRow("fridag uten timer") << 14 << "14. TOR" << F::Roed << false << false << false << S::Ingen;
        QTest::newRow("søndag senere") << 31 << "31. SØN" << F::Roed << false << false << false << S::Ingen;
    }

    void datoerFargerOgMerker()
    {
        QFETCH(int, dag);
        QFETCH(QString, tekst);
        QFETCH(Datofarge, farge);
        QFETCH(bool, syk);
        QFETCH(bool, idag);
        QFETCH(bool, sperret);
        QFETCH(Dagsstatusmerke, status);
        last();
        // Builds the rows directly, without a model, so colour and marks can be compared as plain
        // values rather than through item roles.
        const auto rader = Timelistemodell::LagRader(ansatt(), 5, 2026, 12, 5, 2026);
        QCOMPARE(rader.size(), 31);
        const Timelisterad& r = rader[dag - 1];
        QCOMPARE(r.tekst[0], tekst);
        QCOMPARE(r.farge, farge);
        // The marks are compared as one value, so an unexpected extra mark fails the row too. The
        // outer parentheses keep the macro from splitting the braces at their commas.
        QCOMPARE(r.merker, (Datomerker{syk, idag, sperret, status}));
    }

    // February is tested in a leap year and an ordinary one. last() has loaded May in each case,
    // so the row count has to follow the month passed to Oppdater.
    void overskrifterOgRader_data()
    {
        QTest::addColumn<int>("mnd");
        QTest::addColumn<int>("aar");
        QTest::addColumn<int>("rader");
        QTest::addColumn<QString>("dato");
        QTest::newRow("skuddår") << 2 << 2028 << 29 << "Feb 2028";
        QTest::newRow("vanlig februar") << 2 << 2026 << 28 << "Feb 2026";
        QTest::newRow("mai") << 5 << 2026 << 31 << "Mai 2026";
    }

    void overskrifterOgRader()
    {
        QFETCH(int, mnd);
        QFETCH(int, aar);
        QFETCH(int, rader);
        QFETCH(QString, dato);
        last();
        Timelistemodell m;
        m.Oppdater(ansatt(), mnd, aar, 12, 5, 2026);
        QCOMPARE(m.rowCount(), rader);
        const QStringList ventet{dato, QStringLiteral("Fr.kode"), QStringLiteral("Kommentar"), QStringLiteral("INN"),
                                 QStringLiteral("UT")};
        QStringList vist;
        for (int k = 0; k < 5; ++k)
            vist << m.headerData(k, Qt::Horizontal, Qt::DisplayRole).toString();
        QCOMPARE(vist, ventet);
        // INN and UT alternate from column 3, so odd columns are INN and even ones UT. Column 14
        // is the twelfth and last punch column.
        QCOMPARE(m.headerData(14, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("UT"));
        QVERIFY(m.headerData(9, Qt::Horizontal, Qt::ToolTipRole).toString().startsWith(QStringLiteral("INN og UT")));
        // The tooltip for the absence code column must span several lines; the carriage return
        // shows that the line breaks are there.
        QVERIFY(m.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString().contains(u'\r'));
    }

    // Each row has twelve cells: a label, flexitime, hours, three overtime rates, time off in
    // lieu, paid absence, sick time and three optional columns.
    void timetotaler_data()
    {
        QTest::addColumn<int>("dag");
        QTest::addColumn<bool>("desimal");
        QTest::addColumn<QStringList>("dagrad");
        QTest::addColumn<QStringList>("mndrad");
        QTest::addColumn<QStringList>("aarrad");
        // Shared by the rows in hours and minutes, because the year's totals do not depend on the
        // selected day. Flexitime and time off in lieu have no yearly figure and stay blank.
        const QStringList aar = L({"Hittil i år", "", "24.00", "0.00", "0.00", "0.00", "", "0.00", "0.00", "", "", ""});
        QTest::newRow("stemplet dag, t.mm")
            << 4 << false << L({"Denne dagen", "0.30", "7.30", "", "", "", "", "", "", "", "", ""})
            << L({"Denne mnd", "3.00", "24.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "", "", ""}) << aar;
        // Same figures as above in decimal form: 0.30 is half an hour and becomes 0,50, and 7.30
        // becomes 7,50. Zeros in the day row are blank in hours and minutes but written as 0,00
        // here.
        QTest::newRow("stemplet dag, desimal")
            << 4 << true
            << L({"Denne dagen", "0,50", "7,50", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "", "", ""})
            << L({"Denne mnd", "3,00", "24,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "", "", ""})
            << L({"Hittil i år", "", "24,00", "0,00", "0,00", "0,00", "", "0,00", "0,00", "", "", ""});
        // Selecting another day changes the day row alone; the month and year rows equal those for
        // day 4.
        QTest::newRow("søndag, t.mm") << 3 << false << L({"Denne dagen", "", "", "", "", "", "", "", "", "", "", ""})
                                      << L({"Denne mnd", "3.00", "24.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                                            "0.00", "", "", ""})
                                      << aar;
    }

    void timetotaler()
    {
        QFETCH(int, dag);
        QFETCH(bool, desimal);
        QFETCH(QStringList, dagrad);
        QFETCH(QStringList, mndrad);
        QFETCH(QStringList, aarrad);
        last();
        Timelistetotaler::Valg v;
        v.mnd = 5;
        v.aar = 2026;
        v.valgtDag = dag;
        v.vinduDag = 12;
        v.desimal = desimal;
        // Taken from the loaded data rather than set by hand. The next line guards the expected
        // rows, which hold flexitime figures and would make no sense without it.
        v.fleksitidDefinert = HarFleksitidIMaaned(ansatt(), 5, 2026);
        QVERIFY(v.fleksitidDefinert);
        const auto t = Timelistetotaler::Timetotaler(ansatt(), v);
        // Turns a table row into a QStringList, so that QCOMPARE reports the first differing cell.
        // Row 0 holds the headings, row 1 the day, row 2 the month and row 3 the year.
        auto rad = [&t](int r) { return QStringList(t[r].begin(), t[r].end()); };
        QCOMPARE(rad(1), dagrad);
        QCOMPARE(rad(2), mndrad);
        QCOMPARE(rad(3), aarrad);
    }

    // The first nine headings keep their places. The options compete for the last three, and
    // satserSomTekst swaps the overtime percentages for names.
    void timeoverskrifter_data()
    {
        QTest::addColumn<bool>("vakt");
        QTest::addColumn<bool>("reise");
        QTest::addColumn<bool>("sumtimer");
        QTest::addColumn<bool>("innutsum");
        QTest::addColumn<bool>("satserSomTekst");
        QTest::addColumn<QStringList>("overskrifter");
        const QStringList felles = L({"", "Fleksitid", "Timer"});
        const QStringList prosent =
            L({"Overtid 40%", "Overtid 50%", "Overtid 100%", "Avspasering", "Bet.fravær", "Syk"});
        QTest::newRow("ingen ekstra") << false << false << false << false << false
                                      << felles + prosent + L({"", "", ""});
        QTest::newRow("vakt") << true << false << false << false << false
                              << felles + prosent + L({"Timelønn", "Timel. +50%", "Timel. +100%"});
        // The travel code takes over the first of the three columns from "Timelønn", while the two
        // supplements beside it stay.
        QTest::newRow("vakt og reisekode") << true << true << false << false << false
                                           << felles + prosent + L({"Reisetid", "Timel. +50%", "Timel. +100%"});
        // The sums use the last two columns, so they fit next to the travel column.
        QTest::newRow("reisekode, summer")
            << false << true << true << true << false << felles + prosent + L({"Reisetid", "Sum timer", "inn/ut sum"});
        QTest::newRow("satser som tekst") << false << false << false << false << true
                                          << felles + L({"Overtid Kveld", "OT: Helg og natt", "OT: Høytid",
                                                         "Avspasering", "Bet.fravær", "Syk", "", "", ""});
    }

    void timeoverskrifter()
    {
        QFETCH(bool, vakt);
        QFETCH(bool, reise);
        QFETCH(bool, sumtimer);
        QFETCH(bool, innutsum);
        QFETCH(bool, satserSomTekst);
        QFETCH(QStringList, overskrifter);
        Timelistefikstur::Valg valg;
        valg.vakt = vakt;
        valg.satserSomTekst = satserSomTekst;
        last(valg);
        // Set after last(), so nothing loaded with the fixture can overwrite the code or the
        // switches below before Timetotaler reads them.
        if (reise)
            Koder.ReiseKode = 'R';
        Oppsett.VIS_TIMELISTE_TIMETOTALER_SUMTIMER = sumtimer;
        Oppsett.VIS_TIMELISTE_TIMETOTALER_INNUTSUM = innutsum;
        Timelistetotaler::Valg v;
        v.mnd = 5;
        v.aar = 2026;
        v.valgtDag = 4;
        v.vinduDag = 12;
        v.fleksitidDefinert = true;
        const auto t = Timelistetotaler::Timetotaler(ansatt(), v);
        QCOMPARE(QStringList(t[0].begin(), t[0].end()), overskrifter);
        if (sumtimer) {
            QCOMPARE(t[1][10], QStringLiteral("7.30"));  // hours of the day
            QCOMPARE(t[2][10], QStringLiteral("24.00")); // hours and holiday of the month
        }
        // The sum from in to out is a figure for a single day, so its cell in the month row must
        // stay empty even with the column switched on.
        if (innutsum) {
            QCOMPARE(t[1][11], QStringLiteral("8.00")); // from arrival to departure, lunch included
            QCOMPARE(t[2][11], QString());
        }
    }

    // Without flexitime the second column changes its heading from "Fleksitid" to "Timer +/-". Day
    // 4 still shows 0.30 there.
    void utenFleksitidVisesDagsaldoen()
    {
        last();
        Timelistetotaler::Valg v;
        v.mnd = 5;
        v.aar = 2026;
        v.valgtDag = 4;
        v.vinduDag = 12;
        v.fleksitidDefinert = false;
        const auto t = Timelistetotaler::Timetotaler(ansatt(), v);
        QCOMPARE(t[0][1], QStringLiteral("Timer +/-"));
        QCOMPARE(t[1][1], QStringLiteral("0.30"));
    }

    void heledager()
    {
        last();
        // Heledager takes no arguments and reads the global buffers, so the test writes to them
        // after last() has filled them.
        TimelisteBuffer.BetFerieDagerHitilMnd = 1;
        AarstotalBuffer.BetFerieDager = 4;
        AarstotalBuffer.Sykedager = 2;
        AarstotalBuffer.InngaaendeFeriesaldo = 25;
        auto t = Timelistetotaler::Heledager();
        QCOMPARE(QStringList(t[0].begin(), t[0].end()),
                 (L({"", "Ferie m/lønn", "Ferie u/lønn", "Ferie tilgode", "Sykedager", "Perm m/lønn", "Perm u/lønn"})));
        QCOMPARE(QStringList(t[1].begin(), t[1].end()), (L({"Denne mnd", "1", "0", "", "0", "0", "0"})));
        // Holiday left is the opening balance less the paid days taken this year: 25 - 4 = 21. It
        // is a yearly figure, so the month row above leaves that cell blank.
        QCOMPARE(QStringList(t[2].begin(), t[2].end()), (L({"Dette år", "4", "0", "21", "2", "0", "0"})));
        // An opening balance of 0 counts as not set: the cell turns blank instead of showing -4.
        AarstotalBuffer.InngaaendeFeriesaldo = 0;
        t = Timelistetotaler::Heledager();
        QCOMPARE(t[2][3], QString());
    }

    // Hours and minutes use a full stop, decimals a comma. The fraction is multiplied by 60 and
    // the sign kept, so -1.25 gives 0.25 * 60 = 15 minutes and "-1.15".
    void formatering_data()
    {
        QTest::addColumn<double>("verdi");
        QTest::addColumn<bool>("desimal");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("halv time") << 7.5 << false << "7.30";
        QTest::newRow("negativ") << -1.25 << false << "-1.15";
        QTest::newRow("desimal") << 7.5 << true << "7,50";
        QTest::newRow("null") << 0.0 << false << "0.00";
        QTest::newRow("null desimal") << 0.0 << true << "0,00";
        QTest::newRow("to sifre") << 15.5 << false << "15.30";
    }

    void formatering()
    {
        QFETCH(double, verdi);
        QFETCH(bool, desimal);
        QFETCH(QString, tekst);
        QCOMPARE(Timelistetotaler::Formater(verdi, desimal), tekst);
    }

    // The list runs from the shown month backwards. Months of the shown year stand at the top
    // level, and earlier years are gathered under a heading named AARSTALL.
    void maanedsliste_data()
    {
        QTest::addColumn<int>("mnd");
        QTest::addColumn<int>("aar");
        QTest::addColumn<int>("foersteValgbare"); // month serial of the oldest month with a file
        QTest::addColumn<QStringList>("liste");
        QTest::newRow("bare i år") << 5 << 2026 << MndNr(3, 2026)
                                   << L({"Mai 2026=M52026", "April 2026=M42026", "Mars 2026=M32026"});
        QTest::newRow("over årsskiftet") << 2 << 2026 << MndNr(11, 2025)
                                         << L({"Februar 2026=M22026", "Januar 2026=M12026", "2025=AARSTALL",
                                               "  Desember=M122025", "  November=M112025"});
        QTest::newRow("flere år") << 1 << 2026 << MndNr(12, 2024)
                                  << L({"Januar 2026=M12026", "2025=AARSTALL", "  Desember=M122025",
                                        "  November=M112025", "  Oktober=M102025", "  September=M92025",
                                        "  August=M82025", "  Juli=M72025", "  Juni=M62025", "  Mai=M52025",
                                        "  April=M42025", "  Mars=M32025", "  Februar=M22025", "  Januar=M12025",
                                        "2024=AARSTALL", "  Desember=M122024"});
        // A year without any selectable month gets no heading, so 2025 is left out altogether.
        QTest::newRow("året før mangler helt")
            << 3 << 2026 << MndNr(1, 2026) << L({"Mars 2026=M32026", "Februar 2026=M22026", "Januar 2026=M12026"});
        // When even the shown month cannot be selected, the result is an empty list.
        QTest::newRow("vist måned mangler") << 5 << 2026 << MndNr(6, 2026) << QStringList{};
    }

    void maanedsliste()
    {
        QFETCH(int, mnd);
        QFETCH(int, aar);
        QFETCH(int, foersteValgbare);
        QFETCH(QStringList, liste);
        // Bygg asks the callback which months can be selected, so these rows need no files.
        // Comparing month serials makes the test work across year ends: with November 2025 as the
        // oldest, December 2025 passes and October does not.
        const auto punkter =
            Maanedsliste::Bygg(mnd, aar, [foersteValgbare](int m, int a) { return MndNr(m, a) >= foersteValgbare; });
        QCOMPARE(Flat(punkter), liste);
    }

    void maanedslisteFraDatakatalog()
    {
        last();
        // February has no file and is before his start month; June has no file yet.
        QFile::remove(HentMaanedsfilnavn(4, 2026));
        // The same builder, now with the real check against the employee and the files on disk.
        // With April's file removed, May is the only month left.
        const auto punkter =
            Maanedsliste::Bygg(5, 2026, [this](int m, int a) { return Maanedsliste::ErValgbar(ansatt(), m, a); });
        QCOMPARE(Flat(punkter), L({"Mai 2026=M52026"}));
        // A file alone is not enough. February now has one, but it lies before the employee's
        // start month and must stay unselectable.
        OpprettMaanedsfil(2, 2026);
        QVERIFY(!Maanedsliste::ErValgbar(ansatt(), 2, 2026));
        QVERIFY(!Maanedsliste::ErValgbar(ansatt(), 6, 2026));
    }

    // The last four digits are the year and what stands between them and the M is the month,
    // without zero padding. "M52026" is thus month 5 and "M122025" month 12, while "M2026" has no
    // digits left for a month.
    void maanedsnavn_data()
    {
        QTest::addColumn<QString>("navn");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("mnd");
        QTest::addColumn<int>("aar");
        QTest::newRow("ett siffer") << "M52026" << true << 5 << 2026;
        QTest::newRow("to sifre") << "M122025" << true << 12 << 2025;
        QTest::newRow("årstall") << "AARSTALL" << false << 0 << 0;
        QTest::newRow("måned 13") << "M132026" << false << 0 << 0;
        QTest::newRow("måned 0") << "M02026" << false << 0 << 0;
        QTest::newRow("for kort") << "M2026" << false << 0 << 0;
    }

    void maanedsnavn()
    {
        QFETCH(QString, navn);
        QFETCH(bool, ok);
        QFETCH(int, mnd);
        QFETCH(int, aar);
        // Both start at 0 and the rejected names expect 0, so a failed parse must not leave half a
        // result behind.
        int m = 0;
        int a = 0;
        QCOMPARE(Maanedsliste::TolkNavn(navn, m, a), ok);
        QCOMPARE(m, mnd);
        QCOMPARE(a, aar);
    }

    // The selected day is kept but limited to the length of the new month: 31 March gives 28
    // February. In these rows rad equals the number of days in the new month, 30 for April and 28
    // for February.
    void forrigeMaaned_data()
    {
        QTest::addColumn<int>("mnd");
        QTest::addColumn<int>("dag");
        QTest::addColumn<int>("manglerMnd");
        QTest::addColumn<bool>("flytter");
        QTest::addColumn<int>("nyMnd");
        QTest::addColumn<int>("nyDag");
        QTest::addColumn<int>("rad");
        QTest::newRow("vanlig") << 5 << 12 << 0 << true << 4 << 12 << 30;
        QTest::newRow("dag 31 til april") << 5 << 31 << 0 << true << 4 << 30 << 30;
        QTest::newRow("dag 31 til februar") << 3 << 31 << 0 << true << 2 << 28 << 28;
        // February 2026 is the start month in this test, so there is nowhere to go back to even
        // though the callback reports the file as present.
        QTest::newRow("før startmåneden") << 2 << 10 << 0 << false << 0 << 0 << 0;
        QTest::newRow("mangler fil") << 5 << 12 << 4 << false << 0 << 0 << 0;
    }

    void forrigeMaaned()
    {
        QFETCH(int, mnd);
        QFETCH(int, dag);
        QFETCH(int, manglerMnd);
        QFETCH(bool, flytter);
        QFETCH(int, nyMnd);
        QFETCH(int, nyDag);
        QFETCH(int, rad);
        // The employee needs no more than a start month here, so no fixture is loaded.
        Ansatt a;
        a.StartMnd = 2;
        a.StartAar = 2026;
        const auto maal =
            Timelistenavigasjon::Forrige(a, mnd, 2026, dag, [manglerMnd](int m, int) { return m != manglerMnd; });
        QCOMPARE(maal.has_value(), flytter);
        if (maal)
            QCOMPARE(*maal, (Timelistenavigasjon::Maal{nyMnd, 2026, nyDag, rad}));
    }

    // Going forward into today's month or an earlier one picks today's day number, cut to the
    // month's length: 31 becomes 28 in February. Going past today's month picks day 1.
    void nesteMaaned_data()
    {
        QTest::addColumn<int>("mnd");
        QTest::addColumn<int>("aar");
        QTest::addColumn<QDate>("idag");
        QTest::addColumn<bool>("nesteFinnes");
        QTest::addColumn<bool>("maaOpprettes");
        QTest::addColumn<bool>("mangler");
        QTest::addColumn<int>("nyMnd");
        QTest::addColumn<int>("nyAar");
        QTest::addColumn<int>("nyDag");
        QTest::newRow("mot dagens måned")
            << 4 << 2026 << QDate(2026, 5, 12) << true << false << false << 5 << 2026 << 12;
        // A missing file is handled by where the month lies. Up to today's month it is reported as
        // missing; after today's month, as in the last two rows, it is to be created.
        QTest::newRow("tidligere måned uten fil")
            << 3 << 2026 << QDate(2026, 5, 12) << false << false << true << 4 << 2026 << 12;
        QTest::newRow("dagens dag 31 inn i februar")
            << 1 << 2026 << QDate(2026, 3, 31) << true << false << false << 2 << 2026 << 28;
        QTest::newRow("fra dagens måned, neste finnes")
            << 5 << 2026 << QDate(2026, 5, 12) << true << false << false << 6 << 2026 << 1;
        QTest::newRow("fra dagens måned, neste mangler")
            << 5 << 2026 << QDate(2026, 5, 12) << false << true << false << 6 << 2026 << 1;
        QTest::newRow("over årsskiftet") << 12 << 2026 << QDate(2026, 12, 2) << false << true << false << 1 << 2027
                                         << 1;
    }

    void nesteMaaned()
    {
        QFETCH(int, mnd);
        QFETCH(int, aar);
        QFETCH(QDate, idag);
        QFETCH(bool, nesteFinnes);
        QFETCH(bool, maaOpprettes);
        QFETCH(bool, mangler);
        QFETCH(int, nyMnd);
        QFETCH(int, nyAar);
        QFETCH(int, nyDag);
        const auto n = Timelistenavigasjon::NesteMaaned(mnd, aar, idag.day(), idag.month(), idag.year(),
                                                        [nesteFinnes](int, int) { return nesteFinnes; });
        QCOMPARE(n.maaOpprettes, maaOpprettes);
        QCOMPARE(n.mangler, mangler);
        // The target is filled in even when the file is missing or must be created, so the caller
        // can name the month in either case. The row is 1 in every case.
        QCOMPARE(n.maal, (Timelistenavigasjon::Maal{nyMnd, nyAar, nyDag, 1}));
    }

    // The cursor goes to the first free punch column: 3 plus the number of used slots, so four
    // punches give 7. Twelve would give 15, past the last column, and is held at 14.
    void startkolonne_data()
    {
        QTest::addColumn<int>("brukte");
        QTest::addColumn<int>("kolonne");
        QTest::newRow("tom dag") << 0 << 3;
        QTest::newRow("fire stemplinger") << 4 << 7;
        QTest::newRow("elleve") << 11 << 14;
        QTest::newRow("full dag blir på siste kolonne") << 12 << 14;
    }

    void startkolonne()
    {
        QFETCH(int, brukte);
        QFETCH(int, kolonne);
        QCOMPARE(Timelistenavigasjon::StartKolonne(brukte), kolonne);
    }

    // The expected text reads width x height, left,top, window state, {column:width} and the flag
    // for manual changes. A dash stands for a value that was not stored.
    void vindusoppsett_data()
    {
        QTest::addColumn<QStringList>("verdier"); // name=value in the stored order
        QTest::addColumn<QString>("ventet");
        const QRect skjerm(0, 0, 1920, 1080);
        QTest::newRow("bare størrelse") << L({"Bredde=900", "Hoyde=600"}) << "900x600 -,- 0 {} 0";
        // A position outside the screen is replaced as a whole by 30,30. The top of 1075 would
        // still lie within 1080, but it is not kept once the left edge is at 5000.
        QTest::newRow("utenfor skjermen")
            << L({"Bredde=900", "Hoyde=600", "PosVenstre=5000", "PosTopp=1075", "WindowState=0"})
            << "900x600 30,30 0 {} 0";
        // COLW3 is missing and ends the reading there. COLW4 and VisManuelleEndringer are stored
        // but ignored, which is why the list stops at column 2 and the flag is 0.
        QTest::newRow("mangler en kolonne")
            << L({"Bredde=900", "Hoyde=600", "PosVenstre=10", "PosTopp=20", "WindowState=2", "COLW1=50", "COLW2=200",
                  "COLW4=70", "VisManuelleEndringer=1"})
            << "900x600 10,20 2 {1:50,2:200} 0";
        // COLW0 is stored on purpose and must not show up in the result.
        QStringList alle = L({"Bredde=800", "Hoyde=500", "PosVenstre=10", "PosTopp=20", "WindowState=0", "COLW0=99"});
        for (int k = 1; k <= 14; ++k)
            alle << QStringLiteral("COLW%1=%2").arg(k).arg(40 + k);
        alle << QStringLiteral("VisManuelleEndringer=1");
        QTest::newRow("alt") << alle
                             << "800x500 10,20 0 {1:41,2:42,3:43,4:44,5:45,6:46,7:47,8:48,9:49,10:50,11:51,12:52,13:"
                                "53,14:54} 1";
    }

    void vindusoppsett()
    {
        QFETCH(QStringList, verdier);
        QFETCH(QString, ventet);
        {
            auto s = KorvantaInnstillinger();
            s->beginGroup(Innstillingsnavn(QStringLiteral("TimeListeVinduinnstillinger")));
            // Each entry is split at the equals sign: "Bredde=900" stores the integer 900 under
            // the key made from "Bredde".
            for (const QString& v : verdier)
                s->setValue(Innstillingsnavn(v.section(u'=', 0, 0)), v.section(u'=', 1).toInt());
            s->endGroup();
        }
        Timelisteoppsett o;
        QVERIFY(o.Les(QRect(0, 0, 1920, 1080)));
        QStringList kolonner;
        for (auto it = o.Kolonnebredder.cbegin(); it != o.Kolonnebredder.cend(); ++it)
            kolonner << QStringLiteral("%1:%2").arg(it.key()).arg(it.value());
        // Keeps a value that was not stored apart from a stored 0.
        auto tall = [](const std::optional<int>& v) { return v ? QString::number(*v) : QStringLiteral("-"); };
        const QString vist = QStringLiteral("%1x%2 %3,%4 %5 {%6} %7")
                                 .arg(tall(o.Bredde), tall(o.Hoyde), tall(o.PosVenstre), tall(o.PosTopp))
                                 .arg(o.Maksimert ? 2 : 0)
                                 .arg(kolonner.join(u','))
                                 .arg(o.VisManuelleEndringer ? 1 : 0);
        QCOMPARE(vist, ventet);
    }

    // Covers the round trip that vindusoppsett() leaves out, since that test writes the stored
    // values by hand.
    void vindusoppsettLagresOgSlettes()
    {
        Timelisteoppsett o;
        QVERIFY(!o.Les(QRect(0, 0, 1920, 1080)));
        o.Bredde = 1000;
        o.Hoyde = 700;
        o.PosVenstre = 5;
        o.PosTopp = 6;
        o.VisManuelleEndringer = true;
        // Starts at 0 so that the date column also gets a width, which the check further down
        // expects not to come back.
        for (int k = 0; k <= 14; ++k)
            o.Kolonnebredder[k] = 30 + k;
        o.Lagre();
        Timelisteoppsett lest;
        QVERIFY(lest.Les(QRect(0, 0, 1920, 1080)));
        QCOMPARE(lest.Bredde, std::optional<int>(1000));
        QCOMPARE(lest.PosTopp, std::optional<int>(6));
        QVERIFY(lest.VisManuelleEndringer);
        // The date column keeps its built-in width whatever was stored.
        QVERIFY(!lest.Kolonnebredder.contains(0));
        // Column 14 was given 30 + 14 = 44.
        QCOMPARE(lest.Kolonnebredder.value(14), 44);
        Timelisteoppsett::Slett();
        QVERIFY(!Timelisteoppsett().Les(QRect(0, 0, 1920, 1080)));
    }

    // Covers when tracing is on, where its files go and how they are rotated.
    void sporfilerHoldesPrivate()
    {
        // Removes any value inherited from the shell, which would make the first check fail.
        qunsetenv("KVDEBUG");
        QVERIFY(!Timelistespor::Aktiv());
        FastData.Kundenavn = QByteArray("Zub");
        QVERIFY(Timelistespor::Aktiv());
        // Cleared so that the next check shows KVDEBUG switching tracing on by itself, without
        // help from the customer name.
        FastData.Kundenavn.clear();
        qputenv("KVDEBUG", "JA");
        QVERIFY(Timelistespor::Aktiv());
        // cleanup() resets FastData but not the environment, so the variable is removed here.
        qunsetenv("KVDEBUG");

        const QString katalog = Timelistespor::Katalog();
        QVERIFY(katalog.startsWith(m_konfig.path()));
        // The mask leaves just the listed group and other bits, so the owner's own permissions do
        // not affect the comparison.
        QCOMPARE(QFile::permissions(katalog) &
                     (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeGroup | QFile::ExeOther),
                 QFile::Permissions());
        auto skriv = [&](int g, const QByteArray& innhold) {
            QFile f(katalog + u'/' + Timelistespor::Filnavn(7, g));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(innhold);
        };
        // Returns "mangler" when the file cannot be opened, which keeps a missing file apart from
        // an empty one.
        auto les = [&](int g) {
            QFile f(katalog + u'/' + Timelistespor::Filnavn(7, g));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("mangler");
        };
        // The newest generation carries no number of its own in the name; older ones have it after
        // the first number.
        QCOMPARE(Timelistespor::Filnavn(7, 1), QStringLiteral("$$7$$.TMP"));
        QCOMPARE(Timelistespor::Filnavn(7, 3), QStringLiteral("$$7-3-$$.TMP"));
        skriv(1, "ny");
        // Rotation moves each generation one step up. After this call "ny" is in generation 2 and
        // there is no generation 3 yet.
        Timelistespor::Roter(7);
        QCOMPARE(les(2), QByteArray("ny"));
        QCOMPARE(les(3), QByteArray("mangler"));
        skriv(1, "nyere");
        // The second rotation must move 2 to 3 before 1 to 2, or "nyere" would overwrite "ny".
        Timelistespor::Roter(7);
        QCOMPARE(les(3), QByteArray("ny"));
        QCOMPARE(les(2), QByteArray("nyere"));
        // Nothing goes to the data directory or the current folder.
        QVERIFY(!QFile::exists(m_katalog->fil(QStringLiteral("$$7-2-$$.TMP"))));
        // A relative name, so this looks in the current folder. Generation 2 exists in the trace
        // directory by now, which gives its absence here a meaning.
        QVERIFY(!QFile::exists(QStringLiteral("$$7-2-$$.TMP")));
    }
};

// Runs with a core application and no display, which is enough because the tests use models and
// values but no widgets. The moc file is included below because the Q_OBJECT class is defined in a
// source file.
QTEST_GUILESS_MAIN(TestTimelistevisning)
#include "tst_Timelistevisning.moc"
