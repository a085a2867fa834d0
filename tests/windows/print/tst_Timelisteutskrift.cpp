/*
 * Prints timesheets and grids into memory and checks the recorded drawing operations: their text,
 * place, font and page. The print code and the tests share global buffers and settings, so init
 * builds a fresh employee and opens May 2026 before each test and each data row, and cleanup puts
 * the globals back. A test changes the buffers first, then lays out the boxes, prints, and reads
 * the result through the box frames. Expected positions are worked out here from the same units as
 * the form, so a layout change shows up as a pixel difference.
 */
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "core/data/Aarstotaler.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Systemposter.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "platform/print/Skriverutskrift.h"
#include "tests/support/Stemplingsfikstur.h"
#include "tests/support/TestMiljoe.h"
#include "tests/support/Timelistefikstur.h"
#include "windows/print/Gridutskrift.h"
#include "windows/print/Timelisteutskrift.h"

namespace {

// Goes through UTF-8 because the expected cells hold letters such as ø, which a Latin-1 conversion
// would garble.
QStringList L(std::initializer_list<const char*> tekster)
{
    QStringList ut;
    for (const char* t : tekster)
        ut << QString::fromUtf8(t);
    return ut;
}

// A4 at 300 dpi: 2479 by 3508 pixels.
Sideflate A4()
{
    return Sideflate{QPageSize(QPageSize::A4), 300};
}

// Units along the long side of the page: 28.4 units span 3508 pixels, so 4.8 units give 592.9,
// rounded to 593. The frames of the header boxes are measured with this one.
int Portrett(double enheter)
{
    return int(std::lround(enheter * 3508 / 28.4));
}

// The same 28.4 units over the short side, 2479 pixels, so a unit is about 87.3 pixels. Rounding
// comes after the multiplication: Liggende(1.16) is 101 while twice Liggende(0.58) is 102. Row
// positions must therefore be computed as one product, not summed row by row.
int Liggende(double enheter)
{
    return int(std::lround(enheter * 2479 / 28.4));
}

// Keeps the order in which the operations were drawn.
QList<Tegneoperasjon> Av(const Utskriftsside& side, Tegneoperasjon::Art art)
{
    QList<Tegneoperasjon> ut;
    for (const auto& op : side.operasjoner)
        if (op.art == art)
            ut << op;
    return ut;
}

// The texts drawn inside the rectangle, left to right, joined by "|".
QString Tekster(const Utskriftsside& side, int venstre, int hoeyre, int topp, int bunn)
{
    QList<Tegneoperasjon> t;
    for (const auto& op : Av(side, Tegneoperasjon::Art::Tekst)) {
        // A text belongs to the area that holds its top left corner. The left and top edges count
        // as inside, the right and bottom edges do not, so a text on the border between two cells
        // is found in one of them and not in both.
        const QPoint p = op.rect.topLeft();
        if (p.x() >= venstre && p.x() < hoeyre && p.y() >= topp && p.y() < bunn)
            t << op;
    }
    // Rows come first, then the position across, so a box with several lines reads from the top
    // down. The stable sort keeps the drawing order for texts at the same point.
    std::stable_sort(t.begin(), t.end(), [](const auto& a, const auto& b) {
        return a.rect.y() != b.rect.y() ? a.rect.y() < b.rect.y() : a.rect.x() < b.rect.x();
    });
    QStringList ut;
    for (const auto& op : t)
        ut << op.tekst;
    // An area without texts gives an empty string, which is what the empty cells in dagsrader are
    // compared with.
    return ut.join(u'|');
}

// Covers the box's own frame. For the column headings that is the heading alone; the day cells
// below are read with Dagcelle.
QString Boksen(const Utskriftsside& side, const Boks& b)
{
    return Tekster(side, b.ramme.venstre, b.ramme.hoeyre, b.ramme.topp, b.ramme.bunn);
}

// Matches the whole text, blanks included, and returns the first hit or null, so callers check the
// result before using it. The pointer goes into the page's own list and is valid as long as the
// page is.
const Tegneoperasjon* Finn(const Utskriftsside& side, const QString& tekst)
{
    for (const auto& op : side.operasjoner)
        if (op.art == Tegneoperasjon::Art::Tekst && op.tekst == tekst)
            return &op;
    return nullptr;
}

} // namespace

class TestTimelisteutskrift : public QObject {
    Q_OBJECT

    TestMiljoe* m_miljoe = nullptr;
    // Holds the employee files of one test and also serves as the program folder, which is where
    // the logo test puts its picture.
    TempKatalog* m_katalog = nullptr;
    // Stands still at 10:00 on the fixture's day, so a printed date or an unfinished month does
    // not depend on when the test is run.
    FastKlokke m_klokke{QDateTime(Timelistefikstur::Idag, QTime(10, 0))};
    // The settings as they were before the first test; init and cleanup both copy them back, since
    // some rows change the global Oppsett.
    Oppstartsinnstillinger m_oppsett;
    QString m_programkatalog;

    // Looked up on each call because the register is built anew for every test. It can be used
    // only after last has run.
    Ansatt& ansatt() { return *FinnAnsatt(Timelistefikstur::Ansatt1); }

    // The files must exist before the status and the month are read from them. Afterwards
    // TimelisteBuffer holds May 2026, which the tests may change before they print.
    void last()
    {
        Timelistefikstur::bygg(m_katalog->sti());
        LesStatus(ansatt());
        AapneTimeliste(ansatt(), 5, 2026);
        HentDagensDato();
    }

    // May is not opened again here: it is already in TimelisteBuffer, and reading it anew would
    // wipe out the stampings a test has put there. Another month is opened first and replaces it.
    // The employee, month and year are set before the boxes are made and the form is printed, and
    // the object is returned so that both frames and jobs can be examined.
    std::unique_ptr<Timelisteutskrift> maaned(int mnd = 5)
    {
        if (mnd != 5)
            AapneTimeliste(ansatt(), mnd, 2026);
        auto u = std::make_unique<Timelisteutskrift>(A4());
        u->AnsattP = &ansatt();
        u->m = mnd;
        u->aa = 2026;
        u->BokserCreate();
        u->SkrivUtTimeliste();
        return u;
    }

    // The texts of day d's cell under the heading box.
    static QString Dagcelle(const Timelisteutskrift& u, const Boks& kolonne, int d)
    {
        // Both edges are measured from the bottom of the heading, so neighbouring days share an
        // edge exactly. Day 4 runs from Liggende(1.74) = 152 to Liggende(2.32) = 203 pixels below
        // it.
        const int topp = u.dato->ramme.bunn + Liggende((d - 1) * 0.58);
        return Tekster(u.jobber().first().sider.first(), kolonne.ramme.venstre, kolonne.ramme.hoeyre, topp,
                       u.dato->ramme.bunn + Liggende(d * 0.58));
    }

private slots:
    // Runs once, before the first init, while the globals are still untouched.
    void initTestCase()
    {
        m_oppsett = Oppsett;
        m_programkatalog = Programkatalog;
    }

    // Qt calls this before every data row too, so one row's changes never reach the next. The
    // clock and the program folder have to be in place before last reads the files and today's
    // date.
    void init()
    {
        m_miljoe = new TestMiljoe;
        m_katalog = new TempKatalog;
        Klokke::settAktiv(&m_klokke);
        Oppsett = m_oppsett;
        Programkatalog = m_katalog->sti();
        last();
    }

    // Runs after a failed test as well. The active clock is cleared because it points at a member
    // of this object, and the folder and the environment are deleted in the reverse order of their
    // creation.
    void cleanup()
    {
        Stemplingsfikstur::lukk();
        FastData = FastDataPost();
        Koder = Stemplingskoder();
        Oppsett = m_oppsett;
        Programkatalog = m_programkatalog;
        Klokke::settAktiv(nullptr);
        delete m_katalog;
        delete m_miljoe;
    }

    // One unit is 3508 / 28.4 = 123.5 pixels upright and 2479 / 28.4 = 87.3 lying down. The pen of
    // 0.01 units comes to 1.24 and is rounded to one pixel.
    void enheter_data()
    {
        QTest::addColumn<double>("enheter");
        QTest::addColumn<bool>("liggende");
        QTest::addColumn<int>("punkter");
        QTest::newRow("en enhet stående") << 1.0 << false << 124;
        QTest::newRow("en enhet liggende") << 1.0 << true << 87;
        QTest::newRow("pennen") << 0.01 << false << 1;
        QTest::newRow("en dagsrad") << 0.58 << true << 51;
        QTest::newRow("overskriftens høyre kant") << 27.9 << false << 3446;
    }

    void enheter()
    {
        QFETCH(double, enheter);
        QFETCH(bool, liggende);
        QFETCH(int, punkter);
        QCOMPARE(A4().portrett(), QSize(2479, 3508));
        Timelisteutskrift u(A4());
        u.AnsattP = &ansatt();
        u.BokserCreate();
        // ToppTekst is what switches the object from the portrait unit to the landscape one.
        // Without this call one unit would still be 124 pixels and not 87.
        if (liggende)
            u.ToppTekst(QStringLiteral("Mai 2026"), 0);
        QCOMPARE(u.EnhetTilPunkter(enheter), punkter);
    }

    // The header boxes are placed on the portrait page, then drawn on the landscape one: each
    // reaches to its neighbour and down to the heading row.
    void boksgeometri()
    {
        const auto u = maaned();
        QCOMPARE(u->jobber().size(), 1);
        QCOMPARE(u->jobber().first().retning, QPageLayout::Landscape);
        // The name box runs from 593 to 1124 pixels across, measured with the portrait unit
        // although the job is a landscape page.
        QCOMPARE(u->navn->ramme.venstre, Portrett(4.8));
        QCOMPARE(u->navn->ramme.hoeyre, Portrett(9.1));
        QCOMPARE(u->navn->ramme.topp, Portrett(2.5));
        QCOMPARE(u->navn->ramme.bunn, Portrett(3.7));
        QCOMPARE(u->Utskriftsdato->ramme.hoeyre, Portrett(27.9));
        QCOMPARE(u->dato->ramme.bunn, Portrett(4.6));
        QCOMPARE(u->o3->ramme.hoeyre, Portrett(27.9));
        // Text inside a box is placed with the landscape unit.
        const Tegneoperasjon* navn = Finn(u->jobber().first().sider.first(), QStringLiteral("Navn"));
        QVERIFY(navn);
        // In numbers: 593 + 9 = 602 across and 309 + 17 = 326 down. Using one unit for both parts
        // would miss this point.
        QCOMPARE(navn->rect.topLeft(), QPoint(Portrett(4.8) + Liggende(0.1), Portrett(2.5) + Liggende(0.2)));
        // 31 rows, the footer and the SALDO row fit on the page.
        for (const auto& op : u->jobber().first().sider.first().operasjoner)
            QVERIFY2(op.rect.bottom() < 2479, qPrintable(op.tekst));
    }

    void topptekster_data()
    {
        // The name of the box member as text; the test turns it into the box itself. The expected
        // texts are joined as Tekster does it, and leading blanks count.
        QTest::addColumn<QString>("boks");
        QTest::addColumn<QString>("tekster");
        QTest::newRow("tittel") << "Overskrift"
                                << "Timeliste for|Mai 2026";
        QTest::newRow("navn") << "navn"
                              << "Navn|Ansatt Nummer 1";
        QTest::newRow("avdeling uten seksjon") << "avdeling"
                                               << "Avdeling|Salg";
        QTest::newRow("gruppe") << "Arbeidstidgruppe"
                                << "Arbeidstidgruppe|Fleksitid";
        QTest::newRow("utskriftsdato") << "Utskriftsdato"
                                       << "Utskriftsdato| 12/5-2026";
        QTest::newRow("dato") << "dato"
                              << "Dato";
        QTest::newRow("fraværskode") << "Fravaerskode"
                                     << "Fraværskode";
        QTest::newRow("inn") << "inn2"
                             << "INN";
        QTest::newRow("fleksitid") << "Fleksitid"
                                   << "Fleksitid";
        QTest::newRow("timer") << "timer"
                               << "Timer";
    }

    void topptekster()
    {
        QFETCH(QString, boks);
        QFETCH(QString, tekster);
        const auto u = maaned();
        // The boxes stay owned by the printout. Looking them up with at makes a misspelt name in a
        // data row throw, where the index operator would hand back a null box.
        const std::map<QString, Boks*> bokser{{QStringLiteral("Overskrift"), u->Overskrift.get()},
                                              {QStringLiteral("navn"), u->navn.get()},
                                              {QStringLiteral("avdeling"), u->avdeling.get()},
                                              {QStringLiteral("Arbeidstidgruppe"), u->Arbeidstidgruppe.get()},
                                              {QStringLiteral("Utskriftsdato"), u->Utskriftsdato.get()},
                                              {QStringLiteral("dato"), u->dato.get()},
                                              {QStringLiteral("Fravaerskode"), u->Fravaerskode.get()},
                                              {QStringLiteral("inn2"), u->inn2.get()},
                                              {QStringLiteral("Fleksitid"), u->Fleksitid.get()},
                                              {QStringLiteral("timer"), u->timer.get()}};
        QCOMPARE(Boksen(u->jobber().first().sider.first(), *bokser.at(boks)), tekster);
    }

    // The boxes whose text depends on the employee's month and the site.
    void toppteksterSomVarierer_data()
    {
        // Names the change to make before printing; an empty string leaves the fixture as it is.
        QTest::addColumn<QString>("tilfelle");
        QTest::addColumn<QString>("boks");
        QTest::addColumn<QString>("tekster");
        QTest::newRow("seksjon under avdelingen") << "seksjon"
                                                  << "avdeling"
                                                  << "Avdeling|Salg|Kasse";
        QTest::newRow("ferie hittil i år") << ""
                                           << "ferietilgode"
                                           << "Ferie hittil i år|  2";
        // 25 days brought in less the 2 taken leaves 23, and the heading changes along with the
        // number.
        QTest::newRow("ferie til gode") << "feriesaldo"
                                        << "ferietilgode"
                                        << "Ferie til gode|  23";
        // Away from 10 to 12.5 is 2.5 hours, printed as hours and minutes: 2.30.
        QTest::newRow("reisetid") << "reisetid"
                                  << "ferietilgode"
                                  << "Reisetid|  2.30";
        QTest::newRow("overført fleksitid") << "overfoert"
                                            << "Fleksitid"
                                            << "Fleksitid|(o.f.=>1.30)";
        // This text ends in blanks and is compared as a beginning, so what follows the blanks is
        // left open.
        QTest::newRow("overtid uten skift") << ""
                                            << "o1"
                                            << " Overtid|   ";
        QTest::newRow("Qam: betalt fravær") << "qam"
                                            << "o3"
                                            << " Betalt| fravær";
        QTest::newRow("skifttillegg") << "skift"
                                      << "o1"
                                      << "OT1: 40%/|UB1: S.tillegg 25%";
        QTest::newRow("skifttillegg, nivå 3") << "skift"
                                              << "o3"
                                              << "OT3: 100%/|UB3: S.tillegg 100%";
        QTest::newRow("normaltid") << ""
                                   << "normaltid"
                                   << "Normaltid|denne mnd|   ";
    }

    void toppteksterSomVarierer()
    {
        QFETCH(QString, tilfelle);
        QFETCH(QString, boks);
        QFETCH(QString, tekster);
        if (tilfelle == u"seksjon")
            ansatt().Seksjon = "Kasse";
        if (tilfelle == u"feriesaldo")
            AarstotalBuffer.InngaaendeFeriesaldo = 25;
        if (tilfelle == u"reisetid") {
            Koder.ReiseKode = 'R';
            // Days are counted from zero in the buffer, so index 10 is 11 May.
            DagTider& d = TimelisteBuffer.Dato[10];
            // Out for travel at 10, back at 12.30.
            d.Stemplingstider = {8, 10, 12.5, 16};
            // The code sits in the same slot as the stamping it belongs to: slot 1, the way out at
            // 10.
            d.Statuskoder = {' ', 'R', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
        }
        // The heading of o3 depends on the customer name; cleanup resets FastData afterwards.
        if (tilfelle == u"qam")
            FastData.Kundenavn = "Qam";
        if (tilfelle == u"skift") {
            Oppsett.SKIFT_TILLEGG_TYPE = QStringLiteral("QRT");
            // The department is the one the fixture's employee belongs to, as the row for the
            // avdeling box in topptekster shows.
            Oppsett.SKIFT_TILLEGG_AVD = QStringLiteral("Salg");
        }
        // Set up step by step and not through maaned, since the month files and the holiday total
        // are changed between making the boxes and printing.
        auto u = std::make_unique<Timelisteutskrift>(A4());
        u->AnsattP = &ansatt();
        u->m = 5;
        u->aa = 2026;
        u->BokserCreate();
        if (tilfelle == u"overfoert") {
            // April ends 1.30 over: carried into May.
            AapneTimeliste(ansatt(), 4, 2026);
            // 1.5 hours, which the May form shows as 1.30. It has to be saved to April's file,
            // because the buffer holds one month at a time.
            TimelisteBuffer.FlexitidHitilMnd = 1.5;
            LagreTimeliste(ansatt(), 4, 2026);
            // Puts May back in the buffer; otherwise April's days would be there when the form is
            // printed.
            AapneTimeliste(ansatt(), 5, 2026);
        }
        // Applies to every row: it is the 2 in the holiday box and the amount taken off the 25 in
        // the row with a balance.
        AarstotalBuffer.BetFerieDager = 2;
        u->SkrivUtTimeliste();
        const std::map<QString, Boks*> bokser{{QStringLiteral("avdeling"), u->avdeling.get()},
                                              {QStringLiteral("ferietilgode"), u->ferietilgode.get()},
                                              {QStringLiteral("Fleksitid"), u->Fleksitid.get()},
                                              {QStringLiteral("o1"), u->o1.get()},
                                              {QStringLiteral("o3"), u->o3.get()},
                                              {QStringLiteral("normaltid"), u->normaltid.get()}};
        const QString vist = Boksen(u->jobber().first().sider.first(), *bokser.at(boks));
        // For these two boxes the expected text is just the beginning, so a failure prints the
        // whole text found.
        if (boks == u"o1" || boks == u"normaltid")
            QVERIFY2(vist.startsWith(tekster), qPrintable(vist));
        else
            QCOMPARE(vist, tekster);
    }

    void tittelstoerrelse()
    {
        const auto u = maaned();
        const Tegneoperasjon* mnd = Finn(u->jobber().first().sider.first(), QStringLiteral("Mai 2026"));
        QVERIFY(mnd);
        // The month name, eight characters, has the larger type; the longer period text further
        // down gets 10 points.
        QCOMPARE(mnd->skrift.punkt, 12);
        QCOMPARE(u->jobber().first().tittel, QStringLiteral("Korvanta timeliste for Ansatt Nummer 1"));

        Timelisteutskrift r(A4());
        r.AnsattP = &ansatt();
        r.BokserCreate();
        r.SkrivHoursumRapport(QDate(2026, 5, 4), QDate(2026, 5, 8));
        const auto& op = r.jobber().first().sider.first().operasjoner;
        // The period is found by its place, left of the name box, and by its dash, so the test
        // does not fix its exact wording.
        const auto periode = std::find_if(op.begin(), op.end(), [&](const Tegneoperasjon& o) {
            return o.art == Tegneoperasjon::Art::Tekst && o.rect.x() < r.navn->ramme.venstre && o.tekst.contains(u'-');
        });
        QVERIFY(periode != op.end());
        // Makes sure the text really is a long one, so that the smaller type is tested on the case
        // it is meant for.
        QVERIFY(periode->tekst.size() > 15);
        QCOMPARE(periode->skrift.punkt, 10);
    }

    void dagsrader_data()
    {
        QTest::addColumn<int>("dag");
        // Hours separated by blanks, each with an optional status letter behind it. An empty
        // string keeps what the fixture has for that day.
        QTest::addColumn<QString>("stemplinger");
        QTest::addColumn<QStringList>("celler"); // date, code, remark, in, out, in2, out2
        QTest::addColumn<int>("prikker");
        QTest::newRow("ingen stempling") << 21 << "" << L({"21. to", "", "", "", "", "", ""}) << 0;
        QTest::newRow("én stempling") << 20 << "7" << L({"20. on", "", "", "7.00", "", "", ""}) << 0;
        // With three stampings the middle one is used twice: 7 to 11 in the first pair and 11 to
        // 12 in the second.
        QTest::newRow("tre: det andre paret overlapper")
            << 19 << "7 11 12" << L({"19. ti", "", "", "7.00", "11.00", "11.00", "12.00"}) << 0;
        // The columns have room for two pairs. 7 to 8 and 11 to 12 are shown, the stampings at 9
        // and 10 are not, and two dots are drawn in the row.
        QTest::newRow("seks: første og siste par og to prikker")
            << 18 << "7 8 9L 10 11 12" << L({"18. ma", "", "", "7.00", "8.00", "11.00", "12.00"}) << 2;
        QTest::newRow("merknad og ensifret dato")
            << 4 << "" << L({"4. ma", "", "Kurs", "7.30", "11.30", "12.00", "16.00"}) << 0;
        QTest::newRow("kode og kodens beskrivelse") << 6 << "" << L({"6. on", "FML", "Ferie", "", "", "", ""}) << 0;
        // Midnight is printed as 0.00 and not left blank, with the status letter straight after
        // the time.
        QTest::newRow("pålagt overtid fra midnatt") << 9 << "" << L({"9. lø", "", "", "0.00O", "2.00", "", ""}) << 0;
    }

    void dagsrader()
    {
        QFETCH(int, dag);
        QFETCH(QString, stemplinger);
        QFETCH(QStringList, celler);
        QFETCH(int, prikker);
        if (!stemplinger.isEmpty()) {
            DagTider& d = TimelisteBuffer.Dato[std::size_t(dag - 1)];
            int slot = 0;
            for (QString s : stemplinger.split(u' ')) {
                if (s.back().isLetter()) {
                    d.Statuskoder[std::size_t(slot)] = s.back().toLatin1();
                    s.chop(1);
                }
                d.Stemplingstider[std::size_t(slot++)] = s.toDouble();
            }
        }
        // Must come after the buffer has been filled; for May, maaned prints the buffer as it
        // stands.
        const auto u = maaned();
        // In the same order as the cells in the data rows.
        const Boks* kolonner[] = {u->dato.get(), u->Fravaerskode.get(), u->kommentar.get(), u->inn.get(),
                                  u->ut.get(),   u->inn2.get(),         u->ut2.get()};
        QStringList vist;
        for (const Boks* k : kolonner)
            vist << Dagcelle(*u, *k, dag);
        QCOMPARE(vist, celler);
        int antall = 0;
        const int topp = u->dato->ramme.bunn + Liggende((dag - 1) * 0.58);
        // Counts dots in any column, but only those lying wholly between the row's edges.
        for (const auto& p : Av(u->jobber().first().sider.first(), Tegneoperasjon::Art::Prikk))
            antall += p.rect.top() > topp && p.rect.bottom() < topp + Liggende(0.58) ? 1 : 0;
        QCOMPARE(antall, prikker);
    }

    // The digits of a negative value stand where a positive value's would; the sign goes 0.4
    // units in front of them.
    void negativFleksitid()
    {
        // 6 hours less half an hour of lunch is 5.5, and against 7 that is -1.5, printed as -1.30.
        DagTider& d = TimelisteBuffer.Dato[10]; // Monday 11 May: 8 to 14, less the unpaid lunch, against 7 normal hours
        d.Stemplingstider = {8, 14};
        const auto u = maaned();
        QCOMPARE(Dagcelle(*u, *u->Fleksitid, 11), QStringLiteral("-|1.30"));
        const int topp = u->dato->ramme.bunn + Liggende(10 * 0.58);
        const auto& side = u->jobber().first().sider.first();
        // Both start at the origin, so if either text is missing the comparisons below fail.
        QPoint minus, siffer;
        for (const auto& op : Av(side, Tegneoperasjon::Art::Tekst)) {
            if (op.rect.y() < topp || op.rect.y() >= topp + Liggende(0.58) ||
                op.rect.x() < u->Fleksitid->ramme.venstre || op.rect.x() >= u->Fleksitid->ramme.hoeyre)
                continue;
            (op.tekst == u"-" ? minus : siffer) = op.rect.topLeft();
        }
        // The digits start 70 pixels into the column and the sign 35 pixels before them. The sign
        // is an operation of its own, which is why the cell reads as two texts.
        QCOMPARE(siffer.x(), u->Fleksitid->ramme.venstre + Liggende(0.8));
        QCOMPARE(minus.x(), siffer.x() - Liggende(0.4));
    }

    void sumOgSaldo()
    {
        const auto u = maaned();
        const auto& side = u->jobber().first().sider.first();
        // The sums start below 31 day rows, 1569 pixels under the heading. Each of the two sum
        // rows is 1.25 units, 109 pixels, high.
        const int etter = u->dato->ramme.bunn + Liggende(31 * 0.58);
        const int saldo = etter + Liggende(1.25);
        // The label stands between the left edge of the last out column and the flexitime column,
        // so this area leaves the sums themselves out.
        QCOMPARE(Tekster(side, u->ut2->ramme.venstre, u->Fleksitid->ramme.venstre, etter, saldo),
                 QStringLiteral("SUM"));
        QCOMPARE(Tekster(side, u->ut2->ramme.venstre, u->Fleksitid->ramme.venstre, saldo, saldo + Liggende(1.25)),
                 QStringLiteral("SALDO"));
        const Tider& b = TimelisteBuffer;
        // The hours column adds up hours worked, paid absence and sick leave.
        const double timer = b.TimerHitilMnd + b.BetfravaerHitilMnd + b.SyketimerHitilMnd;
        // The decimal line expected next is left out for a level of zero, so the fixture must have
        // some hours for it to be tested.
        QVERIFY(timer > 0);
        QCOMPARE(Tekster(side, u->timer->ramme.venstre, u->timer->ramme.hoeyre, saldo, saldo + Liggende(1.25)),
                 u' ' + TimerTekst(timer) + QStringLiteral("|(") + DesimalTekstKomma(timer) + u')');
        // An overtime level with nothing in it has no decimal line.
        QCOMPARE(Tekster(side, u->o2->ramme.venstre, u->o2->ramme.hoeyre, saldo, saldo + Liggende(1.25)),
                 QStringLiteral(" 0.00"));
        for (const auto& op : Av(side, Tegneoperasjon::Art::Tekst))
            if (op.rect.y() >= saldo && op.rect.y() < saldo + Liggende(1.25))
                QVERIFY(op.skrift.fet);
    }

    void fot_data()
    {
        QTest::addColumn<int>("mnd");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("måneden er ikke avsluttet") << 5 << " MERK: DENNE MÅNEDEN ER IKKE AVSLUTTET ENDA !";
        // The signature lines and the captions under them are two texts, joined by the bar.
        QTest::newRow("en tidligere måned: underskrifter")
            << 4
            << "______     ______________________              ______     ______________________| dato"
               "              ansatt                                           dato                  leder     ";
    }

    void fot()
    {
        QFETCH(int, mnd);
        QFETCH(QString, tekst);
        const auto u = maaned(mnd);
        // The footer moves with the length of the month: 30 rows put it 1519 pixels below the
        // heading, 31 rows 1569.
        const int etter = u->dato->ramme.bunn + Liggende(DagerIMnd(mnd, 2026) * 0.58);
        // Stops at the last out column, where the SUM and SALDO labels begin, so that only the
        // footer is read.
        QCOMPARE(Tekster(u->jobber().first().sider.first(), u->dato->ramme.venstre, u->ut2->ramme.venstre, etter,
                         etter + Liggende(2.5)),
                 tekst);
    }

    void logo()
    {
        // Printed before the picture exists, and used again below as the layout to compare with.
        auto utenLogo = maaned();
        QVERIFY(Av(utenLogo->jobber().first().sider.first(), Tegneoperasjon::Art::Bilde).isEmpty());
        // Twice as wide as it is high, so the expected width is double the height of 2.5 units:
        // 436 by 218 pixels.
        QImage bilde(200, 100, QImage::Format_RGB32);
        bilde.fill(Qt::red);
        QVERIFY(bilde.save(m_katalog->fil(QStringLiteral("logo.bmp")), "BMP"));
        const auto u = maaned();
        const auto bilder = Av(u->jobber().first().sider.first(), Tegneoperasjon::Art::Bilde);
        QCOMPARE(bilder.size(), 1);
        QCOMPARE(bilder.first().rect, QRect(Portrett(1.1), Liggende(0.2), 2 * Liggende(2.5), Liggende(2.5)));

        // On paper the form keeps inside the printer's margins: as laid out without the logo, moved
        // down just enough with it, never shrunk.
        QImage enhet(1, 1, QImage::Format_ARGB32);
        // The image is never drawn on; it is the device the texts are measured against, and
        // without 300 dpi, 11811 dots per metre, they would come out in another size than on the
        // page.
        enhet.setDotsPerMeterX(qRound(300 / 0.0254));
        enhet.setDotsPerMeterY(qRound(300 / 0.0254));
        const QRect flate = A4().utskriftsflate(QPageLayout::Landscape);
        const QRectF uten = Skriverutskrift::Omfang(&enhet, utenLogo->jobber().first().sider.first());
        QVERIFY(QRectF(flate).contains(uten));
        QVERIFY(Skriverutskrift::Innpassing(uten, flate).isIdentity());
        const QRectF med = Skriverutskrift::Omfang(&enhet, u->jobber().first().sider.first());
        // The logo starts above the printable area. Without this the check of the move below would
        // prove nothing.
        QVERIFY(med.top() < flate.top());
        const QTransform t = Skriverutskrift::Innpassing(med, flate);
        QCOMPARE(t.m11(), 1.0);
        QCOMPARE(t.mapRect(med).top(), qreal(flate.top()));
    }

    // 40 days: 32 rows on the first page, 8 and the SUM row on the second, each page its own job.
    void datoperiode()
    {
        Timelisteutskrift u(A4());
        u.AnsattP = &ansatt();
        u.BokserCreate();
        u.SkrivHoursumRapport(QDate(2026, 4, 1), QDate(2026, 5, 10));
        QCOMPARE(u.jobber().size(), 2);
        QCOMPARE(u.jobber()[0].tittel, QStringLiteral("Korvanta timeliste for Ansatt Nummer 1"));
        QCOMPARE(u.jobber()[1].tittel, QStringLiteral("Korvanta timeliste for Ansatt Nummer 1 Side 2"));
        const int topp0 = u.dato->ramme.bunn;
        // Each row has one text in the date column, so the number of pieces is the number of rows.
        // The area goes down to the bottom of the landscape page.
        auto datoer = [&](int side) {
            return Tekster(u.jobber()[side].sider.first(), u.dato->ramme.venstre, u.Fravaerskode->ramme.venstre, topp0,
                           2479)
                .split(u'|');
        };
        const QStringList side1 = datoer(0);
        QCOMPARE(side1.size(), 32);
        QCOMPARE(side1.first(), QStringLiteral("01/04 o"));
        // 30 days of April and 2 of May fill the 32 rows. The letter after the date is the first
        // one of the weekday.
        QCOMPARE(side1.last(), QStringLiteral("02/05 l"));
        const QStringList side2 = datoer(1);
        QCOMPARE(side2.size(), 8);
        QCOMPARE(side2.last(), QStringLiteral("10/05 s"));
        QVERIFY(Boksen(u.jobber()[0].sider.first(), *u.normaltid).contains(QStringLiteral("   Side 1")));
        const auto& s2 = u.jobber()[1].sider.first();
        // The sum row follows straight after the last day, here 8 rows or 405 pixels down.
        const int sum = topp0 + Liggende(8 * 0.58);
        QCOMPARE(Tekster(s2, u.ut2->ramme.venstre, u.Fleksitid->ramme.venstre, sum, sum + Liggende(1.25)),
                 QStringLiteral("SUM"));
        // No SALDO row and no footer.
        QVERIFY(!Finn(s2, QStringLiteral("SALDO")));
        QVERIFY(!Finn(s2, QStringLiteral(" MERK: DENNE MÅNEDEN ER IKKE AVSLUTTET ENDA !")));
    }

    // A month that cannot be read after one that could: its days show their dates and nothing of the
    // earlier month, and add nothing to the sums. Days before the first month read are left out.
    void uleseligMaanedIPerioden()
    {
        auto rapport = [&](const QDate& fra, const QDate& til) {
            auto u = std::make_unique<Timelisteutskrift>(A4());
            u->AnsattP = &ansatt();
            u->BokserCreate();
            u->SkrivHoursumRapport(fra, til);
            return u;
        };
        // The last seven days of May alone, as the measure for the sums of the longer period.
        const auto mai = rapport(QDate(2026, 5, 25), QDate(2026, 5, 31));
        const auto medJuni = rapport(QDate(2026, 5, 25), QDate(2026, 6, 6));
        const auto& side = medJuni->jobber().first().sider.first();
        const int topp0 = medJuni->dato->ramme.bunn;
        const int juni = topp0 + Liggende(7 * 0.58);
        // Reads the whole width of the first June row, so anything carried over from May in any
        // column would show up.
        QCOMPARE(Tekster(side, medJuni->dato->ramme.venstre, 3508, juni, juni + Liggende(0.58)),
                 QStringLiteral("01/06 m"));
        auto sumrad = [](const Timelisteutskrift& u, int rader) {
            const int topp = u.dato->ramme.bunn + Liggende(rader * 0.58);
            return Tekster(u.jobber().first().sider.first(), u.ut2->ramme.venstre, 3508, topp, topp + Liggende(1.25));
        };
        // The sums stand below 13 rows in one report and 7 in the other, but must read the same.
        QCOMPARE(sumrad(*medJuni, 13), sumrad(*mai, 7));
        // Started in February, before his start month: printing begins with March.
        const auto fraFebruar = rapport(QDate(2026, 2, 20), QDate(2026, 3, 2));
        QCOMPARE(Tekster(fraFebruar->jobber().first().sider.first(), fraFebruar->dato->ramme.venstre,
                         fraFebruar->Fravaerskode->ramme.venstre, topp0, 2479),
                 QStringLiteral("01/03 s|02/03 m"));
    }

    void gridsider_data()
    {
        QTest::addColumn<int>("rader");
        QTest::addColumn<bool>("liggende");
        QTest::addColumn<QList<int>>("perSide");
        // A row is 3.6 mm and 30 mm of the height is kept free: 2670 / 36 gives 74 rows upright
        // and 1800 / 36 gives 50 lying down.
        QTest::newRow("100 rader stående") << 100 << false << QList<int>{74, 26};
        QTest::newRow("100 rader liggende") << 100 << true << QList<int>{50, 50};
        QTest::newRow("bare overskriftsraden") << 1 << false << QList<int>{1};
    }

    void gridsider()
    {
        QFETCH(int, rader);
        QFETCH(bool, liggende);
        QFETCH(QList<int>, perSide);
        QList<QStringList> grid;
        for (int r = 0; r < rader; ++r)
            grid << QStringList{QStringLiteral("r%1").arg(r), QStringLiteral("Ærlig Øye Åse")};
        const auto retning = liggende ? QPageLayout::Landscape : QPageLayout::Portrait;
        const Utskriftsjobb jobb =
            Gridutskrift::SkrivUtGrid(grid, {100, 50}, QStringLiteral("Hvem er hvor"), retning, A4());
        QCOMPARE(jobb.retning, retning);
        QCOMPARE(jobb.tittel, QStringLiteral("Hvem er hvor"));
        QCOMPARE(jobb.sider.size(), perSide.size());
        // The height of the page as it is turned, with the width after it; the two change places
        // in landscape.
        const int mm = liggende ? 210 : 297;
        const int bredde = liggende ? 297 : 210;
        // Tenths of a millimetre to pixels at 300 dpi: 110 becomes 130.
        auto px = [](double tiendedeler) { return int(std::lround(tiendedeler * 300 / 254.0)); };
        for (int s = 0; s < jobb.sider.size(); ++s) {
            const auto& side = jobb.sider[s];
            const Tegneoperasjon* nr = Finn(side, QStringLiteral("Side: %1 av %2").arg(s + 1).arg(perSide.size()));
            QVERIFY(nr);
            QVERIFY(nr->sentrert);
            // The page number is centred, so its x is the middle of the page: half of 210 mm is
            // 1050 tenths, 1240 pixels. It stands 15 mm above the bottom edge.
            QCOMPARE(nr->rect.topLeft(), QPoint(px(bredde * 5), px(mm * 10 - 150)));
            const Tegneoperasjon* tittel = Finn(side, QStringLiteral("Hvem er hvor"));
            QVERIFY(tittel);
            QCOMPARE(tittel->rect.y(), px(20));
            QCOMPARE(tittel->skrift.pikselhoeyde, px(48));
            QCOMPARE(Av(side, Tegneoperasjon::Art::Strek).size(), 2);
            int celler = 0;
            // Only the first column's cells begin with a small r; the title, the page number and
            // the second column do not, so this counts rows.
            for (const auto& op : Av(side, Tegneoperasjon::Art::Tekst))
                celler += op.tekst.startsWith(u'r') ? 1 : 0;
            QCOMPARE(celler, perSide[s]);
        }
        // The first row on page 1 is the header row, 11 mm down; the second column 100 screen pixels in.
        const Tegneoperasjon* foerste = Finn(jobb.sider.first(), QStringLiteral("r0"));
        QCOMPARE(foerste->rect.topLeft(), QPoint(0, px(110)));
        // The next row is 36 tenths further down. A grid with just the header row has no r1 to
        // look for.
        if (rader > 1)
            QCOMPARE(Finn(jobb.sider.first(), QStringLiteral("r1"))->rect.y(), px(146));
        // A screen pixel counts as three tenths of a millimetre, so 100 of them are 30 mm, 354
        // pixels on paper.
        QVERIFY(Finn(jobb.sider.first(), QStringLiteral("Ærlig Øye Åse"))->rect.x() == px(300));
    }
};

QTEST_MAIN(TestTimelisteutskrift)
#include "tst_Timelisteutskrift.moc"
