/*
 * Tests the holiday overview report from the rule that marks a single day up to the saved workbook
 * and PDF. The first tests pass plain values to functions that need no window. The later ones open
 * the window through m_f, mostly with Feriedager as the data, select months, call Start and read
 * the saved file back cell by cell. Messages and opened files are recorded by the fixture instead
 * of being shown, so a test can compare them. The last test leaves the window out and draws pages
 * from blocks built by hand.
 */
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "core/data/FravaerskodeListe.h"
#include "core/engine/Fridag.h"
#include "reports/frame/Regneark.h"
#include "reports/frame/TExcelKolonne.h"
#include "reports/holidayview/Dagmerking.h"
#include "reports/holidayview/Ferieoversikt.h"
#include "reports/holidayview/Ferieoversiktstegner.h"
#include "reports/holidayview/THolidayviewForm.h"
#include "tests/reports/Arbeidsbokleser.h"
#include "tests/reports/Rapporttest.h"
#include "tests/reports/Rapportvindufikstur.h"
#include "tests/support/Skjermbilde.h"

using namespace Qt::StringLiterals;

namespace {

// Columns count from 1, so 29 gives "AC": 26 for Z, then AA, AB and AC.
QString Bokstav(int kolonne)
{
    return TExcelKolonne::KolonneBokstav(kolonne);
}

// What the overview needs beyond the month fixture: holiday (class 15), sick days (class 3) and
// child's illness (class 4) as codes; Easter Monday 2026 as a special day of group 1 ("Fleksitid":
// Kari, Ola, Siri and Leif, and Nils from May); Kari, last stamped on 2 April, with holiday on 31 March, 2 and
// 7 April, a sick code on Easter Monday and 8 April and child's illness on 9 April; and a March
// file that ends after Lise's record, so Nils, Siri and Leif have no record that month.
void Feriedager()
{
    AlleFravaerskoder.Lesinn();
    // The holiday code is already in the list and only gets its class changed; the two illness
    // codes are new and are appended further down. The list is saved before Done is called.
    for (Fravaerskode& k : AlleFravaerskoder.Liste())
        if (k.Internkode == 'F')
            k.Utregning = 15;
    Fravaerskode syk;
    syk.Tekst = QByteArrayLiteral("Sykdom");
    syk.Kode = QByteArrayLiteral("SY");
    syk.Internkode = 'S';
    syk.Utregning = 3;
    Fravaerskode barn;
    barn.Tekst = QByteArrayLiteral("Barn syk");
    barn.Kode = QByteArrayLiteral("BS");
    barn.Internkode = 'B';
    barn.Utregning = 4;
    AlleFravaerskoder.Liste().push_back(syk);
    AlleFravaerskoder.Liste().push_back(barn);
    AlleFravaerskoder.Lagre();
    AlleFravaerskoder.Done();

    auto g = InitGruppe(1, 0);
    // The name is given in the DOS code page, where byte 0x86 is å; the workbook test expects it
    // back as "2. påskedag". The day is 6 April, which the tests find in column G.
    QVERIFY(LeggTilFridag(*g, ArbeidsDag{}, QByteArrayLiteral("2. p\x86skedag"), 6, 6, 4, 4));
    LagreFridager(*g);

    LesAnsatte();
    Stemplingsfikstur::skrivDag(1, QDate(2026, 3, 31), QString(), 'F');
    // The one day here with both stamps and a code. It makes 2 April the last stamped day, which
    // is the border between used and planned holiday for Kari.
    Stemplingsfikstur::skrivDag(1, QDate(2026, 4, 2), QStringLiteral("7.5 11.5L 12.25 15.5"), 'F');
    Stemplingsfikstur::skrivDag(1, QDate(2026, 4, 6), QString(), 'S');
    Stemplingsfikstur::skrivDag(1, QDate(2026, 4, 7), QString(), 'F');
    Stemplingsfikstur::skrivDag(1, QDate(2026, 4, 8), QString(), 'S');
    Stemplingsfikstur::skrivDag(1, QDate(2026, 4, 9), QString(), 'B');
    FrigiAlleAnsatte();
    TomGruppeHurtigbuffer();
    QFile mars(HentMaanedsfilnavn(3, 2026));
    // ReadWrite keeps the existing content, so it is resize alone that cuts the file.
    QVERIFY2(mars.open(QIODevice::ReadWrite), qPrintable(mars.fileName() + mars.errorString()));
    // 5LL makes the product 64 bits wide, the type that resize takes. Five record lengths leave
    // Lise's record as the last one in the file.
    QVERIFY2(mars.resize(5LL * TimelisteFilRec::Storrelse), qPrintable(mars.errorString()));
}

// Sets the state of every item, so a second call replaces the earlier selection instead of adding
// to it. A month that is not in the list is passed over silently, and the order of the names given
// has no effect.
void VelgMaaneder(QListWidget* liste, const QStringList& maaneder)
{
    for (int i = 0; i < liste->count(); ++i)
        liste->item(i)->setSelected(maaneder.contains(liste->item(i)->text()));
}

// The pages of a PDF file and the size of its first page in points.
int PdfSider(const QByteArray& pdf)
{
    // The character after "/Page" is part of each pattern, because the page tree node is written
    // "/Type /Pages" and would otherwise be counted as a page.
    return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page/") +
                            pdf.count("/Type /Page>"));
}

// Takes the first page box that starts at 0 0 and returns its width and height. Latin-1 maps each
// byte to one character, so binary parts of the file do no harm to the search. Without a match the
// result is an invalid size of -1 by -1, which fails the comparison with a real page size.
QSizeF PdfSidestorrelse(const QByteArray& pdf)
{
    const QRegularExpression boks(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
    const auto treff = boks.match(QString::fromLatin1(pdf));
    return treff.hasMatch() ? QSizeF(treff.captured(1).toDouble(), treff.captured(2).toDouble()) : QSizeF();
}

// Reads the one pixel at the middle of a cell. The area is in page units and skala is pixels per
// unit: a centre at (100, 50) with scale 2 is read at pixel (200, 100).
QColor Farge(const QImage& bilde, const QRectF& flate, double skala)
{
    return bilde.pixelColor((flate.center() * skala).toPoint());
}

} // namespace

// The test program's name holds "HOLIDAY", so the window loads its data.
class TestHolidayview : public QObject {
    Q_OBJECT

    Rapportvindufikstur<THolidayviewForm> m_f;

    // The path a run is expected to save to, with the ending given without its dot. The date is
    // fixed, so the tests depend on the fixture's day being 12 May 2026.
    QString rapport(const QString& ending) const
    {
        return m_f.rapportmappe() + QStringLiteral("/Holidayview pr 12.05.2026.") + ending;
    }

private slots:
    // QTest calls init and cleanup around each data row, so rows of the same test do not share a
    // window or a report folder.
    void init() { m_f.start(); }
    void cleanup() { m_f.rydd(); }

    // The rows fix the order of precedence: full sick leave first, then a special day, then the
    // class of the day's code. The flag foer decides between used and planned, and only for the
    // holiday classes.
    void dayMark_data()
    {
        QTest::addColumn<bool>("helSyk");
        QTest::addColumn<bool>("fridag");
        QTest::addColumn<int>("utregning");
        QTest::addColumn<bool>("foer");
        QTest::addColumn<Dagmerke>("merke");
        QTest::newRow("nothing") << false << false << 0 << false << Dagmerke::Ingen;
        QTest::newRow("full sick leave") << true << false << 0 << false << Dagmerke::Syk;
        QTest::newRow("special day") << false << true << 0 << false << Dagmerke::Fridag;
        QTest::newRow("sick leave before special day") << true << true << 0 << false << Dagmerke::Syk;
        // Both the class and the flag would give used holiday here, so the row shows that the
        // special day is settled before the code is looked at.
        QTest::newRow("special day before holiday code") << false << true << 15 << true << Dagmerke::Fridag;
        QTest::newRow("special day before sick code") << false << true << 3 << false << Dagmerke::Fridag;
        QTest::newRow("sick leave before leave code") << true << false << 4 << false << Dagmerke::Syk;
        for (int klasse : {2, 3, 14})
            QTest::addRow("class %d", klasse) << false << false << klasse << false << Dagmerke::Syk;
        for (int klasse : {4, 7, 8, 9, 11})
            QTest::addRow("class %d", klasse) << false << false << klasse << false << Dagmerke::Fravaer;
        // The same class gives two different marks: with foer set the holiday is used, without it
        // the holiday is planned.
        for (int klasse : {5, 6, 15}) {
            QTest::addRow("class %d used", klasse) << false << false << klasse << true << Dagmerke::BenyttetFerie;
            QTest::addRow("class %d planned", klasse) << false << false << klasse << false << Dagmerke::PlanlagtFerie;
        }
        // These classes give no mark. The flag is set on purpose in each row, since it must not
        // turn them into used holiday.
        for (int klasse : {1, 10, 12, 13, 16})
            QTest::addRow("class %d", klasse) << false << false << klasse << true << Dagmerke::Ingen;
    }
    void dayMark()
    {
        QFETCH(bool, helSyk);
        QFETCH(bool, fridag);
        QFETCH(int, utregning);
        QFETCH(bool, foer);
        QFETCH(Dagmerke, merke);
        // The values go into Dagsgrunnlag by position. Two of the flags stand side by side, so
        // swapping them would still compile and mix up sick leave and special day.
        QCOMPARE(MerkDag(Dagsgrunnlag{helSyk, fridag, utregning, foer}), merke);
    }

    // The list runs from the same month next year down to January 2017. For May 2026 that is five
    // months of 2027 and ten whole years, 5 + 120 = 125; January gives 1 + 120 and December 12 +
    // 120.
    void monthList_data()
    {
        QTest::addColumn<QDate>("idag");
        QTest::addColumn<QString>("foerste");
        QTest::addColumn<QString>("siste");
        QTest::addColumn<int>("antall");
        QTest::newRow("May") << QDate(2026, 5, 12) << u"Mai 2027"_s << u"Januar 2017"_s << 125;
        QTest::newRow("January") << QDate(2026, 1, 1) << u"Januar 2027"_s << u"Januar 2017"_s << 121;
        QTest::newRow("December") << QDate(2026, 12, 31) << u"Desember 2027"_s << u"Januar 2017"_s << 132;
    }
    void monthList()
    {
        QFETCH(QDate, idag);
        QFETCH(QString, foerste);
        QFETCH(QString, siste);
        QFETCH(int, antall);
        const auto liste = Ferieoversikt::Maanedsliste(idag);
        QCOMPARE(liste.size(), antall);
        QCOMPARE(Ferieoversikt::Maanedstekst(liste.first().first, liste.first().second), foerste);
        QCOMPARE(Ferieoversikt::Maanedstekst(liste.last().first, liste.last().second), siste);
        // Each pair is month and year, turned into a running month number that must fall by one at
        // each step. Across a new year, January 2027 is 2027 * 12 + 1 = 24325 and December 2026 is
        // 2026 * 12 + 12 = 24324.
        for (int i = 1; i < liste.size(); ++i)
            QCOMPARE(liste[i].second * 12 + liste[i].first, liste[i - 1].second * 12 + liste[i - 1].first - 1);
    }

    // Day d stands in column d + 1, after the label column, so 28 days end in column 29, "AC", and
    // 31 days in column 32, "AF". The rows vary the month's length and the week numbers around a
    // new year.
    void headerRows_data()
    {
        QTest::addColumn<int>("mnd");
        QTest::addColumn<int>("aar");
        QTest::addColumn<QString>("tittel");
        QTest::addColumn<QString>("sisteKolonne");
        QTest::addColumn<QString>("foersteUkedag");
        QTest::addColumn<QMap<int, QString>>("uker"); // day of each Monday and its week
        QTest::newRow("28 days") << 2 << 2026 << u"Februar 2026"_s << u"AC"_s << u"Sø"_s
                                 << QMap<int, QString>{{2, u"6"_s}, {9, u"7"_s}, {16, u"8"_s}, {23, u"9"_s}};
        QTest::newRow("29 days") << 2 << 2028 << u"Februar 2028"_s << u"AD"_s << u"Ti"_s
                                 << QMap<int, QString>{{7, u"6"_s}, {14, u"7"_s}, {21, u"8"_s}, {28, u"9"_s}};
        QTest::newRow("31 days") << 3 << 2026 << u"Mars 2026"_s << u"AF"_s << u"Sø"_s
                                 << QMap<int, QString>{
                                        {2, u"10"_s}, {9, u"11"_s}, {16, u"12"_s}, {23, u"13"_s}, {30, u"14"_s}};
        // ISO weeks belong to the year that holds their Thursday. Monday 29 December 2025 has its
        // Thursday on 1 January 2026, so it is already week 1.
        QTest::newRow("week 1 in December")
            << 12 << 2025 << u"Desember 2025"_s << u"AF"_s << u"Ma"_s
            << QMap<int, QString>{{1, u"49"_s}, {8, u"50"_s}, {15, u"51"_s}, {22, u"52"_s}, {29, u"1"_s}};
        QTest::newRow("53 weeks") << 12 << 2026 << u"Desember 2026"_s << u"AF"_s << u"Ti"_s
                                  << QMap<int, QString>{{7, u"50"_s}, {14, u"51"_s}, {21, u"52"_s}, {28, u"53"_s}};
        // 1 January 2027 is a Friday and still belongs to week 53 of 2026. Week numbers are
        // written on Mondays only, so the first one in this month is week 1 on the 4th.
        QTest::newRow("after 53 weeks") << 1 << 2027 << u"Januar 2027"_s << u"AF"_s << u"Fr"_s
                                        << QMap<int, QString>{{4, u"1"_s}, {11, u"2"_s}, {18, u"3"_s}, {25, u"4"_s}};
    }
    void headerRows()
    {
        QFETCH(int, mnd);
        QFETCH(int, aar);
        QFETCH(QString, tittel);
        QFETCH(QString, sisteKolonne);
        QFETCH(QString, foersteUkedag);
        using Ukeliste = QMap<int, QString>;
        // QFETCH is a macro, and the comma in QMap<int, QString> would split its argument in two;
        // the alias has no comma.
        QFETCH(Ukeliste, uker);
        Regneark ark;
        Ferieoversikt::SkrivMaanedshode(ark, 6, mnd, aar);
        QCOMPARE(ark.celle(6, 1).tekst, QStringLiteral("Ansatte"));
        QCOMPARE(ark.celle(6, 2).tekst, tittel);
        // The title is merged over columns 2 to 32 whatever the month's length, so February also
        // gets a heading 31 days wide. The loop below checks that the style covers the same width.
        QCOMPARE(ark.sammenslaainger(), (std::vector<Regneark::Sammenslaaing>{{6, 2, 32}}));
        for (int k = 1; k <= 32; ++k) {
            QVERIFY(ark.celle(6, k).stil.fet);
            QCOMPARE(ark.celle(6, k).stil.kanter, int(Regneark::AlleKanter));
            QCOMPARE(ark.celle(6, k).stil.fyll, 0xC0DCC0);
        }
        QCOMPARE(ark.celle(7, 1).tekst, QStringLiteral("Uke"));
        QCOMPARE(ark.celle(8, 1).tekst, QStringLiteral("Dato"));
        QCOMPARE(ark.celle(9, 1).tekst, QStringLiteral("Ukedag"));
        for (int r = 7; r <= 9; ++r)
            QVERIFY(ark.celle(r, 1).stil.hoeyrejustert);
        const int dager = DagerIMnd(mnd, aar);
        QCOMPARE(Bokstav(Ferieoversikt::Dagkolonne(dager)), sisteKolonne);
        for (int d = 1; d <= dager; ++d) {
            const int k = Ferieoversikt::Dagkolonne(d);
            // For a day that is not in the map, value returns an empty string, so this also
            // demands that days other than Mondays have no week number.
            QCOMPARE(ark.celle(7, k).tekst, uker.value(d));
            QCOMPARE(ark.celle(8, k).tekst, QString::number(d));
            for (int r = 7; r <= 9; ++r)
                QCOMPARE(ark.celle(r, k).stil.kanter, int(Regneark::AlleKanter));
        }
        QCOMPARE(ark.celle(9, 2).tekst, foersteUkedag);
        // Nothing beyond the month's last day.
        for (int r = 7; r <= 9; ++r)
            QCOMPARE(ark.celle(r, Ferieoversikt::Dagkolonne(dager) + 1).type, Regneark::Type::Tom);
    }

    void fileName_data()
    {
        QTest::addColumn<QDate>("idag");
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QString>("navn");
        QTest::newRow("workbook") << QDate(2026, 5, 12) << false << u"Holidayview pr 12.05.2026.xlsx"_s;
        QTest::newRow("pdf") << QDate(2026, 5, 12) << true << u"Holidayview pr 12.05.2026.pdf"_s;
        // Day and month are padded to two digits: 5 January becomes 05.01.
        QTest::newRow("leading zeros") << QDate(2027, 1, 5) << false << u"Holidayview pr 05.01.2027.xlsx"_s;
    }
    void fileName()
    {
        QFETCH(QDate, idag);
        QFETCH(bool, pdf);
        QFETCH(QString, navn);
        QCOMPARE(Ferieoversikt::Filnavn(idag, pdf), navn);
    }

    // The place in the list decides the meaning: the second argument is the department and the
    // third the section. The department is turned into capitals, while the section keeps its
    // spelling.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("argumenter");
        QTest::addColumn<QString>("avdeling");
        QTest::addColumn<QString>("seksjon");
        QTest::newRow("none") << QStringList{} << u""_s << u""_s;
        QTest::newRow("NOEXCEL only") << QStringList{u"NOEXCEL"_s} << u""_s << u""_s;
        QTest::newRow("department second") << QStringList{u"NOEXCEL"_s, u"salg"_s} << u"SALG"_s << u""_s;
        QTest::newRow("first argument is never the department")
            << QStringList{u"X"_s, u"Økonomi"_s, u"Regnskap"_s} << u"ØKONOMI"_s << u"Regnskap"_s;
        // The argument starting with a slash is left out before places are counted. NOEXCEL is
        // then the first, "ALLE" the department and "alle" the section, still in small letters.
        QTest::newRow("settings are no argument")
            << QStringList{u"/DATAKATALOG=/srv/kv"_s, u"NOEXCEL"_s, u"ALLE"_s, u"alle"_s} << u"ALLE"_s << u"alle"_s;
    }
    void commandLine()
    {
        QFETCH(QStringList, argumenter);
        QFETCH(QString, avdeling);
        QFETCH(QString, seksjon);
        const Rapportkommandolinje linje = THolidayviewForm::TolkArgumenter(argumenter);
        QCOMPARE(linje.avdeling, avdeling);
        QCOMPARE(linje.seksjon, seksjon);
    }

    // Start-up reads the codes and the employees only: no "FASTDATA.DTA", no month file made.
    void windowOnTheFixture()
    {
        // Both files are removed before the window comes up, so finding neither of them below
        // shows that start-up did not create them again.
        m_f.aapne({}, [] {
            QFile::remove(QStringLiteral("FASTDATA.DTA"));
            QFile::remove(HentMaanedsfilnavn(5, 2026));
        });
        THolidayviewForm& v = *m_f.vindu;
        QCOMPARE(v.windowTitle(), QStringLiteral("Holidayview til Excel"));
        QCOMPARE(v.OverskriftLabel()->text(), QStringLiteral("Holidayview til Excel"));
        QVERIFY(!QFile::exists(HentMaanedsfilnavn(5, 2026)));
        QVERIFY(!QFile::exists(QStringLiteral("FASTDATA.DTA")));
        // The fixture's day is in May 2026, so the list has the same 125 months as the May row of
        // monthList_data.
        QCOMPARE(v.ListBox1()->count(), 125);
        QCOMPARE(v.ListBox1()->item(0)->text(), QStringLiteral("Mai 2027"));
        QCOMPARE(v.ListBox1()->item(124)->text(), QStringLiteral("Januar 2017"));
        QVERIFY(v.ListBox1()->selectedItems().isEmpty());
        QCOMPARE(v.ListBox1()->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(v.ListBox2()->item(0)->text(), QStringLiteral("[Alle avdelinger]"));
        QCOMPARE(v.TaMedInaktiveCheckBox()->text(),
                 QStringLiteral("Ta også med ansatte som er merket inaktive i Korvanta Admin"));
        QCOMPARE(v.TilPDFcb()->text(), QStringLiteral("Eksporter til PDF format"));
        QVERIFY(!v.TaMedInaktiveCheckBox()->isChecked());
        QVERIFY(!v.TilPDFcb()->isChecked());
        QVERIFY(!v.VelgFeltBtn()->isVisible());
        QVERIFY(v.StatusBar1()->isVisible());
        // This selection only serves the picture taken on the next line; no report is started
        // here.
        VelgMaaneder(v.ListBox1(), {QStringLiteral("April 2026"), QStringLiteral("Mars 2026")});
        Skjermbilde(v, QStringLiteral("holidayview"));
    }

    void workbookGolden_data()
    {
        QTest::addColumn<bool>("inaktive");
        QTest::newRow("inactive left out") << false;
        QTest::newRow("inactive taken") << true;
    }

    // March and April chosen (April picked first): March holds the employees with a record that
    // month, April everyone; the marks, fills, notes, merges and borders as the workbook stores them.
    void workbookGolden()
    {
        QFETCH(bool, inaktive);
        m_f.aapne({}, Feriedager);
        // The size is taken after Feriedager has cut the file and compared again after the run,
        // since opening a missing record could otherwise lengthen the file unnoticed.
        const qint64 marsStorrelse = QFileInfo(HentMaanedsfilnavn(3, 2026)).size();
        THolidayviewForm& v = *m_f.vindu;
        v.ListBox1()->item(v.ListBox1()->count() - 1)->setSelected(false);
        VelgMaaneder(v.ListBox1(), {QStringLiteral("April 2026"), QStringLiteral("Mars 2026")});
        v.TaMedInaktiveCheckBox()->setChecked(inaktive);
        QStringList status;
        // The status bar keeps only its latest text, so the messages are gathered as they change.
        // Otherwise the one naming Kari would be gone when Start returns.
        connect(v.StatusBar1(), &QStatusBar::messageChanged, this, [&status](const QString& t) { status << t; });
        v.Start();
        QCOMPARE(m_f.r->miljoe.grensesnitt.meldinger, QStringList{});
        QCOMPARE(m_f.r->aapner.aapnet, QStringList{rapport(QStringLiteral("xlsx"))});
        QCOMPARE(v.StatusBar1()->currentMessage(), QStringLiteral("Rapport avsluttet."));
        QVERIFY(status.contains(QStringLiteral("Behandler Ansatt: Kari Nordmann Avdeling: Økonomi")));
        // The report only reads: a short month file stays short.
        QCOMPARE(QFileInfo(HentMaanedsfilnavn(3, 2026)).size(), marsStorrelse);

        const QString bok = rapport(QStringLiteral("xlsx"));
        const QMap<QString, Arkcelle> celler = LesArkceller(bok);
        const QMap<QString, Arkstil> stiler = LesArkstiler(bok);
        // One sheet, named as a Norwegian spreadsheet program names its first.
        QVERIFY(LesArkivdel(bok, QStringLiteral("xl/workbook.xml")).contains("name=\"Ark1\""));
        const QByteArray arkXml = LesArkivdel(bok, QStringLiteral("xl/worksheets/sheet1.xml"));
        QVERIFY(!arkXml.contains("<f>"));
        // A missing cell gives an empty text here, just like a cell with nothing in it. Where a
        // cell must not exist at all, the checks below use contains instead.
        const auto tekst = [&celler](const QString& ref) { return celler.value(ref).verdi; };
        const auto fyll = [&stiler](const QString& ref) { return stiler.value(ref).fyll; };

        // The legend and the title.
        QCOMPARE(tekst(u"A1"_s), QStringLiteral("Off. fridager = "));
        QCOMPARE(tekst(u"A2"_s), QStringLiteral("Planlagt ferie = "));
        QCOMPARE(tekst(u"A3"_s), QStringLiteral("Benyttet ferie = "));
        QCOMPARE(tekst(u"A4"_s), QStringLiteral("Syk/Sykmeldt = "));
        QCOMPARE(tekst(u"A5"_s), QStringLiteral("annet = "));
        QCOMPARE(fyll(u"B1"_s), QStringLiteral("FF0000"));
        QCOMPARE(fyll(u"B2"_s), QStringLiteral("00B050"));
        QCOMPARE(fyll(u"B3"_s), QStringLiteral("C0C0C0"));
        QCOMPARE(celler.value(u"B4"_s), (Arkcelle{QStringLiteral("S"), true, QString()}));
        QCOMPARE(fyll(u"B5"_s), QStringLiteral("0000FF"));
        QCOMPARE(tekst(u"M2"_s), QStringLiteral("Holidayview/fravær"));

        // March first, although April was picked first.
        const QStringList mars =
            inaktive ? QStringList{u"Kari Nordmann"_s, u"Per \"Kvikk\" Hansen"_s, u"Ola Inaktiv"_s, u"Lise Berg"_s}
                     : QStringList{u"Kari Nordmann"_s, u"Per \"Kvikk\" Hansen"_s, u"Lise Berg"_s};
        // April adds the three employees whose March records were cut away. Siri and Leif share
        // this with Nils, so a missing record, and not the employee's status, decides who is in
        // March.
        const QStringList april = QStringList(mars) << u"Nils Ny"_s << u"Siri Aldri"_s << u"Leif Sluttet"_s;
        QCOMPARE(tekst(u"A6"_s), QStringLiteral("Ansatte"));
        QCOMPARE(tekst(u"B6"_s), QStringLiteral("Mars 2026"));
        QCOMPARE(tekst(u"C7"_s), QStringLiteral("10"));
        QCOMPARE(tekst(u"B8"_s), QStringLiteral("1"));
        QCOMPARE(tekst(u"B9"_s), QStringLiteral("Sø"));
        QCOMPARE(tekst(u"A7"_s), QStringLiteral("Uke"));
        for (int i = 0; i < mars.size(); ++i)
            QCOMPARE(celler.value(QStringLiteral("A%1").arg(10 + i)), (Arkcelle{mars[i], true, QString()}));
        // March has four header rows, 6 to 9, and its names start in row 10. With three names
        // April's title is in row 13, with Ola it is in row 14; no empty row stands between the
        // months. April's first name is four rows further down.
        const int aprilRad = 10 + static_cast<int>(mars.size());
        QCOMPARE(tekst(QStringLiteral("B%1").arg(aprilRad)), QStringLiteral("April 2026"));
        for (int i = 0; i < april.size(); ++i)
            QCOMPARE(tekst(QStringLiteral("A%1").arg(aprilRad + 4 + i)), april[i]);
        QVERIFY(!celler.contains(QStringLiteral("A%1").arg(aprilRad + 4 + april.size())));

        // Kari's days: used holiday before his last stamping day (2 April), planned from it on; the
        // special day wins over the sick code that day.
        const int kariMars = 10, kariApril = aprilRad + 4;
        const auto kari = [&](const QString& kolonne, int rad) { return kolonne + QString::number(rad); };
        // Column AF is 31 March, a holiday before Kari's last stamped day, so it is used.
        QCOMPARE(fyll(kari(u"AF"_s, kariMars)), QStringLiteral("C0C0C0"));
        // Column C is 2 April, the last stamped day itself. It counts as planned, so the
        // comparison with that day is strict.
        QCOMPARE(fyll(kari(u"C"_s, kariApril)), QStringLiteral("00B050"));
        QCOMPARE(fyll(kari(u"G"_s, kariApril)), QStringLiteral("FF0000"));
        QVERIFY(tekst(kari(u"G"_s, kariApril)).isEmpty());
        QCOMPARE(fyll(kari(u"H"_s, kariApril)), QStringLiteral("00B050"));
        // A sick day is shown by the letter S without a fill, unlike the other marks, which are
        // shown by colour alone.
        QCOMPARE(celler.value(kari(u"I"_s, kariApril)), (Arkcelle{QStringLiteral("S"), true, QString()}));
        QVERIFY(fyll(kari(u"I"_s, kariApril)).isEmpty());
        QCOMPARE(fyll(kari(u"J"_s, kariApril)), QStringLiteral("0000FF"));
        // 10 April has no code. Neither content nor style may be stored for it, so an unmarked day
        // leaves no trace in the sheet.
        QVERIFY(!stiler.contains(kari(u"K"_s, kariApril)) && !celler.contains(kari(u"K"_s, kariApril)));
        // Easter Monday is red for those in group 1 that day (Nils starts in May).
        for (int i = 0; i < april.size(); ++i) {
            // Only membership on the day itself counts. Nils joins the group in May and is
            // therefore listed in April without the red day.
            const bool gruppe1 =
                april[i] != u"Per \"Kvikk\" Hansen"_s && april[i] != u"Lise Berg"_s && april[i] != u"Nils Ny"_s;
            QCOMPARE(fyll(QStringLiteral("G%1").arg(kariApril + i)), gruppe1 ? QStringLiteral("FF0000") : QString());
        }

        const QMap<QString, QString> notater = LesKommentarer(bok);
        QCOMPARE(notater.value(kari(u"G"_s, kariApril)), QStringLiteral("2. påskedag"));
        QCOMPARE(notater.value(kari(u"J"_s, kariApril)), QStringLiteral("Barn syk"));
        QVERIFY(!notater.contains(kari(u"C"_s, kariApril)));
        // One note is for the child's illness. The rest are one for each group 1 employee on
        // Easter Monday: Kari, Siri and Leif, and Ola too when inactive employees are taken,
        // giving 4 or 5.
        QCOMPARE(notater.size(), 1 + (inaktive ? 4 : 3));

        // April has 30 days, yet its title is merged to AF like that of March.
        QCOMPARE(LesSammenslaainger(bok),
                 (QStringList{QStringLiteral("B6:AF6"), QStringLiteral("B%1:AF%1").arg(aprilRad)}));
        const Arkstil tittel{QStringLiteral("C0DCC0"), true, QStringLiteral("L:thin R:thin T:thin B:thin"), {}};
        QCOMPARE(stiler.value(u"A6"_s), tittel);
        QCOMPARE(stiler.value(u"B6"_s), tittel);
        QCOMPARE(stiler.value(u"AF6"_s), tittel);
        QCOMPARE(stiler.value(u"A7"_s).justering, QStringLiteral("right"));
        QCOMPARE(stiler.value(u"AF8"_s).kanter, QStringLiteral("L:thin R:thin T:thin B:thin"));
        // The date row is two below the title. Day 30 in column AE has borders, while AF, which
        // would be day 31, has no style at all.
        QCOMPARE(stiler.value(QStringLiteral("AE%1").arg(aprilRad + 2)).kanter,
                 QStringLiteral("L:thin R:thin T:thin B:thin"));
        QVERIFY(!stiler.contains(QStringLiteral("AF%1").arg(aprilRad + 2)));
    }

    void departmentAndSection_data()
    {
        QTest::addColumn<QStringList>("argumenter");
        QTest::addColumn<QStringList>("navn");
        QTest::newRow("department") << QStringList{u"NOEXCEL"_s, u"ØKONOMI"_s}
                                    << QStringList{u"Kari Nordmann"_s, u"Lise Berg"_s};
        // The section is written in small letters and must still match, so it is compared without
        // regard to case.
        QTest::newRow("department and section")
            << QStringList{u"NOEXCEL"_s, u"ØKONOMI"_s, u"regnskap"_s} << QStringList{u"Lise Berg"_s};
        // As the administration program starts it for a department administrator.
        QTest::newRow("empty first place")
            << QStringList{QString(), u"ØKONOMI"_s, u"REGNSKAP"_s} << QStringList{u"Lise Berg"_s};
    }
    void departmentAndSection()
    {
        QFETCH(QStringList, argumenter);
        QFETCH(QStringList, navn);
        m_f.aapne(argumenter, Feriedager);
        THolidayviewForm& v = *m_f.vindu;
        // A department given at start locks the list with that one entry selected, so the user
        // cannot move on to another department.
        QVERIFY(!v.ListBox2()->isEnabled());
        QCOMPARE(v.ListBox2()->selectedItems().size(), 1);
        VelgMaaneder(v.ListBox1(), {QStringLiteral("April 2026")});
        v.Start();
        const QMap<QString, Arkcelle> celler = LesArkceller(rapport(QStringLiteral("xlsx")));
        QStringList rader;
        // Reads down from the first name row to the first empty place in column A. An employee who
        // should not be there makes the list longer and fails the comparison, just as a missing
        // one does.
        for (int r = 10; celler.contains(QStringLiteral("A%1").arg(r)); ++r)
            rader << celler.value(QStringLiteral("A%1").arg(r)).verdi;
        QCOMPARE(rader, navn);
    }

    // Without a month the sheet would hold the legend only: Start says a month must be chosen and
    // writes nothing.
    void noMonthIsRefused()
    {
        m_f.aapne({}, Feriedager);
        THolidayviewForm& v = *m_f.vindu;
        QVERIFY(v.ListBox1()->selectedItems().isEmpty());
        QVERIFY(v.StartBtn()->isEnabled());
        v.Start();
        // The fixture keeps messages in two lists: meldingene holds text, title and icon, while
        // meldinger is compared as plain texts in the other tests.
        QCOMPARE(m_f.r->miljoe.grensesnitt.meldingene.size(), 1);
        const Brukergrensesnitt::Melding melding = m_f.r->miljoe.grensesnitt.meldingene.first();
        QCOMPARE(melding.tekst, u"Beklager, men du må først velge en eller flere måneder før du kan starte rapporten. "
                                u"Prøv på nytt!"_s);
        QCOMPARE(melding.tittel, u"Holidayview til Excel"_s);
        QCOMPARE(melding.ikon, Brukergrensesnitt::Ikon::Advarsel);
        QCOMPARE(m_f.r->aapner.aapnet, QStringList{});
        // Two outcomes are accepted: the report folder was never made, or it is there and empty.
        // The test demands no file, not that the folder is missing.
        QVERIFY(!QFileInfo::exists(m_f.rapportmappe()) || QDir(m_f.rapportmappe()).isEmpty());
        // The refusal must leave the button usable, so that the user can choose a month and try
        // again.
        QVERIFY(v.StartBtn()->isEnabled());
    }

    // Where the desktop cannot show the sheet, the whole path is in the message; the status bar,
    // which would cut it, ends the run as always.
    void unopenedSheetIsNamedInTheMessage()
    {
        m_f.aapne({}, Feriedager);
        // Makes the recorded opener answer that it cannot show files. It has to be set before
        // Start, which asks for the finished sheet to be opened.
        m_f.r->aapner.kanVise = false;
        VelgMaaneder(m_f.vindu->ListBox1(), {u"April 2026"_s});
        m_f.vindu->Start();
        QCOMPARE(m_f.r->miljoe.grensesnitt.meldinger,
                 QStringList{u"Rapporten er lagret i "_s + rapport(u"xlsx"_s) + u'.'});
        QCOMPARE(m_f.vindu->StatusBar1()->currentMessage(), u"Rapport avsluttet."_s);
    }

    // A department the register does not have: the list selects nothing and Start stays grey, and
    // the user is told why.
    void unknownDepartmentIsExplained()
    {
        m_f.aapne({u"NOEXCEL"_s, u"LAGER"_s}, Feriedager);
        THolidayviewForm& v = *m_f.vindu;
        QVERIFY(v.ListBox2()->selectedItems().isEmpty());
        QVERIFY(!v.StartBtn()->isEnabled());
        // QTRY_COMPARE runs the event loop until the message is there or time runs out, so the
        // message may come after aapne has returned.
        QTRY_COMPARE(m_f.r->miljoe.grensesnitt.meldingene.size(), 1);
        const Brukergrensesnitt::Melding melding = m_f.r->miljoe.grensesnitt.meldingene.first();
        QCOMPARE(melding.tekst, u"Ingen ansatte i registeret hører til avdelingen \"LAGER\", så rapporten har ingen å "
                                u"ta med og kan ikke startes."_s);
        QCOMPARE(melding.tittel, u"Holidayview til Excel"_s);
        QCOMPARE(melding.ikon, Brukergrensesnitt::Ikon::Informasjon);
    }

    // The name holds only the date: a second run the same day replaces the first run's file.
    void secondRunTheSameDayReplacesTheFile()
    {
        m_f.aapne({}, Feriedager);
        VelgMaaneder(m_f.vindu->ListBox1(), {u"April 2026"_s});
        m_f.vindu->Start();
        // VelgMaaneder clears April as it selects March, so the second sheet holds March alone and
        // cell B6 tells which run wrote the file.
        VelgMaaneder(m_f.vindu->ListBox1(), {u"Mars 2026"_s});
        m_f.vindu->Start();
        QCOMPARE(m_f.r->miljoe.grensesnitt.meldinger, QStringList{});
        // Both runs must hand the file over for opening, the same path twice, even though only one
        // file is left in the folder.
        QCOMPARE(m_f.r->aapner.aapnet, QStringList(2, rapport(u"xlsx"_s)));
        QCOMPARE(QDir(m_f.rapportmappe()).entryList(QDir::Files), QStringList{u"Holidayview pr 12.05.2026.xlsx"_s});
        QCOMPARE(LesArkceller(rapport(u"xlsx"_s)).value(u"B6"_s).verdi, u"Mars 2026"_s);
    }

    // A record that does not hold together leaves the employee out of that month, with the frame's
    // warning.
    void tornRecordIsLeftOut()
    {
        // Feriedager goes first, because the damage has to hit the month file as it stands after
        // the stamps are written. Employee 2 is Per, and 4 is April.
        m_f.aapne({}, [] {
            Feriedager();
            OedeleggTimeliste(2, 4, 2026);
        });
        VelgMaaneder(m_f.vindu->ListBox1(), {QStringLiteral("April 2026")});
        m_f.vindu->Start();
        QCOMPARE(m_f.r->miljoe.grensesnitt.meldinger.size(), 1);
        QVERIFY(m_f.r->miljoe.grensesnitt.meldinger.first().contains(QStringLiteral("Per \"Kvikk\" Hansen: 04/2026")));
        const QMap<QString, Arkcelle> celler = LesArkceller(rapport(QStringLiteral("xlsx")));
        // The rows close up: Per would have been in row 11, and Lise takes that place instead of
        // leaving a gap. Only one warning is given for the record.
        QCOMPARE(celler.value(u"A10"_s).verdi, QStringLiteral("Kari Nordmann"));
        QCOMPARE(celler.value(u"A11"_s).verdi, QStringLiteral("Lise Berg"));
    }

    // Closed during a run: the message, and nothing written or shown.
    void closedDuringRun_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::newRow("workbook") << false;
        QTest::newRow("pdf") << true;
    }
    void closedDuringRun()
    {
        QFETCH(bool, pdf);
        m_f.aapne({}, Feriedager);
        VelgMaaneder(m_f.vindu->ListBox1(), {QStringLiteral("April 2026")});
        m_f.vindu->TilPDFcb()->setChecked(pdf);
        // A timer of 0 ms fires the next time events are handled, which has to happen inside Start
        // for the close to land during the run. With the window as context the call is dropped if
        // the window is gone by then.
        QTimer::singleShot(0, m_f.vindu, [this] { m_f.vindu->close(); });
        m_f.vindu->Start();
        QCOMPARE(m_f.r->miljoe.grensesnitt.meldinger,
                 QStringList{QStringLiteral("Rapporten ble avbrutt. Data vil være ufullstendige.")});
        QCOMPARE(m_f.r->aapner.aapnet, QStringList{});
        // No half-written file may be left behind, neither as a workbook nor as a PDF; that is why
        // the test runs with the box both ways.
        QCOMPARE(QDir(m_f.rapportmappe()).entryList(QDir::Files), QStringList{});
        QVERIFY(m_f.vindu->StatusBar1()->currentMessage() != QStringLiteral("Rapport avsluttet."));
        QVERIFY(!m_f.vindu->isVisible());
    }

    // With the PDF box the same sheet goes to an A4 landscape PDF of the same name.
    void pdfFromTheWindow()
    {
        m_f.aapne({QStringLiteral("NOEXCEL")}, Feriedager);
        VelgMaaneder(m_f.vindu->ListBox1(), {QStringLiteral("April 2026"), QStringLiteral("Mars 2026")});
        m_f.vindu->TilPDFcb()->setChecked(true);
        m_f.vindu->Start();
        QCOMPARE(m_f.r->miljoe.grensesnitt.meldinger, QStringList{});
        QCOMPARE(m_f.r->aapner.aapnet, QStringList{rapport(QStringLiteral("pdf"))});
        // The PDF comes instead of the workbook, not in addition to it.
        QVERIFY(!QFile::exists(rapport(QStringLiteral("xlsx"))));
        const QByteArray pdf = LesFil(rapport(QStringLiteral("pdf")));
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(PdfSider(pdf), 1);
        const QSizeF side = PdfSidestorrelse(pdf);
        // A4 landscape is 297 by 210 mm. At 72 points to the inch, 297 / 25.4 * 72 gives 841.89
        // and 210 / 25.4 * 72 gives 595.28; the margin of one point allows for rounding. The width
        // is the larger number, so a portrait page fails.
        QVERIFY2(qAbs(side.width() - 841.89) < 1 && qAbs(side.height() - 595.28) < 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(side.width()).arg(side.height())));
        QVERIFY(pdf.contains("DejaVu"));
    }

    // A month longer than a page: its header rows again at the top of the next page; the pages
    // drawn to pictures by the same code show the marks' colours where the cells are.
    void pdfPages()
    {
        std::vector<Maanedsblokk> blokker{{4, 2026, {}}, {5, 2026, {}}};
        // Eighty rows are more than one page holds. The marks are indexed from 0 for day 1, so
        // merker[0] ends up in column 2 and merker[4] in column 6.
        for (int i = 0; i < 80; ++i) {
            Ferierad r;
            r.navn = QStringLiteral("Ansatt %1").arg(i + 1);
            r.merker[0] = Dagmerke::Fridag;
            r.merker[1] = Dagmerke::PlanlagtFerie;
            r.merker[2] = Dagmerke::BenyttetFerie;
            r.merker[3] = Dagmerke::Fravaer;
            r.merker[4] = Dagmerke::Syk;
            blokker[0].rader.push_back(r);
        }
        blokker[1].rader.push_back(blokker[0].rader.front());
        Regneark ark;
        // ByggArk fills the sheet and returns one place for each month. Its hodeRad is the title
        // row, and the first employee is found four rows below it.
        const std::vector<Blokkplass> plasser = Ferieoversikt::ByggArk(blokker, ark);
        QCOMPARE(plasser.size(), std::size_t(2));
        const Ferieoversiktstegner tegner(ark, plasser);
        QCOMPARE(tegner.antallSider(), 3);

        // Page 2 starts with April's header rows, then the employees that did not fit on page 1.
        const QRectF tittel2 = tegner.celleflate(1, plasser[0].hodeRad, 1);
        QVERIFY(!tittel2.isEmpty());
        // The header rows are repeated but the first employee is not, so a row of names is drawn
        // on one page only.
        QVERIFY(tegner.celleflate(1, plasser[0].hodeRad + 4, 1).isEmpty());
        QVERIFY(tittel2.top() < tegner.celleflate(1, plasser[0].hodeRad + 3, 1).top());
        // Row 1 is part of the legend, which belongs to the first page and is not repeated with
        // the header rows.
        QVERIFY(!tegner.celleflate(0, 1, 1).isEmpty());
        QVERIFY(tegner.celleflate(1, 1, 1).isEmpty());

        constexpr double skala = 2;
        QImage bilde(
            QSize(int(Ferieoversiktstegner::SideBredde * skala), int(Ferieoversiktstegner::SideHoeyde * skala)),
            QImage::Format_RGB32);
        QPainter p(&bilde);
        tegner.tegnSide(p, 1);
        // The painter has to be finished before the picture is read or saved.
        p.end();
        const int rad = plasser[0].hodeRad + 4 + 40; // the 41st employee: on page 2
        const auto farge = [&](int kolonne) { return Farge(bilde, tegner.celleflate(1, rad, kolonne), skala); };
        QCOMPARE(farge(2), QColor(0xFF, 0x00, 0x00));
        QCOMPARE(farge(3), QColor(0x00, 0xB0, 0x50));
        QCOMPARE(farge(4), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(farge(5), QColor(0x00, 0x00, 0xFF));
        // Column 10 is day 9, which has no mark, so the paper shows through.
        QCOMPARE(farge(10), QColor(Qt::white));
        // Column 20 lies inside the merged title. Taking away the lower half of the area moves the
        // sampled point to a quarter of the way down from the top.
        const QRectF hode = tegner.celleflate(1, plasser[0].hodeRad, 20);
        QCOMPARE(Farge(bilde, hode.adjusted(0, 0, 0, -hode.height() / 2), skala), QColor(0xC0, 0xDC, 0xC0));
        // The picture is saved only when a folder for pictures is set; an ordinary run leaves none
        // behind.
        if (const QString mappe = Skjermbildemappe(); !mappe.isEmpty())
            bilde.save(mappe + QStringLiteral("/holidayview-pdf-side2.png"));

        TempKatalog mappe;
        const QString fil = mappe.fil(QStringLiteral("oversikt.pdf"));
        // skrivPdf answers with a text, and an empty one means that the file was written.
        QCOMPARE(tegner.skrivPdf(fil), QString());
        // The file must have as many pages as antallSider gave before anything was drawn.
        QCOMPARE(PdfSider(LesFil(fil)), 3);
    }
};

QTEST_MAIN(TestHolidayview)
#include "tst_Holidayview.moc"
