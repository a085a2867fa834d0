/*
 * Runs the absence form report from its window on a small employee database and compares what it
 * writes, as CSV and as workbook, with rows spelled out here. LeggTilFravaer puts the absences
 * into the database files, kjoer sets the two dates and starts the report, and the tests read back
 * the file handed to the opener. The expected rows are shared constants that rest on the dates set
 * in LeggTilFravaer, so a changed absence means changed rows. One test goes past the window and
 * drives the period search directly with readers that note the order of the reads.
 */
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "core/engine/Gruppe.h"
#include "reports/absenceform/Fravaersskjema.h"
#include "reports/absenceform/TAbsenceformForm1.h"
#include "reports/frame/TExcelKolonne.h"
#include "tests/reports/Arbeidsbokleser.h"
#include "tests/reports/Rapporttest.h"
#include "tests/reports/Rapportvindufikstur.h"
#include "tests/reports/Statuslesingprove.h"
#include "tests/support/Skjermbilde.h"

namespace {

// Changes one day by reading the whole month record into the shared TimelisteBuffer and writing it
// back, so the other days of the month keep what earlier calls gave them. The day array counts
// from 0: 16 March is element 15. Whatever the buffer held before the call is lost.
void SettKode(int nr, const QDate& dato, char kode)
{
    LesTimeliste(nr, dato.month(), dato.year());
    TimelisteBuffer.Dato[static_cast<std::size_t>(dato.day() - 1)].DagsStatus = kode;
    SkrivTimeliste(nr, dato.month(), dato.year());
}

// Both ends are included and Saturdays and Sundays are skipped. 17 March to 3 April 2026 gives 4,
// 5 and 5 days in its three weeks, 14 in all; the day before, set on its own, makes the 15 working
// days the report shows.
void SettKoder(int nr, const QDate& fra, const QDate& til, char kode)
{
    for (QDate d = fra; d <= til; d = d.addDays(1))
        if (d.dayOfWeek() <= 5)
            SettKode(nr, d, kode);
}

// The absences on the month fixture. Codes: holiday FE "Ferie" (changed form fe), SML
// "Sykemelding" (the sick code), ITL "Ikke tatt lunsj" (no lunch deduction) and the deleted KUR
// "Kurs". Kari: holiday 26-30 January, and 16 March (changed form) to 3 April. Per: ITL on 23 and
// 26 March with holiday between, fully sick 6-8 April without codes. Ola (inactive): holiday on
// 10 April. Siri: holiday on Saturday 21 March only, the deleted code on 1 and 2 April.
void LeggTilFravaer()
{
    AlleFravaerskoder.Init();
    AlleFravaerskoder.Lesinn();
    for (Fravaerskode& k : AlleFravaerskoder.Liste()) {
        if (k.Internkode == 'F') {
            k.EndretInternkode = 'f';
            k.EndretKodenavn = QByteArrayLiteral("fe");
        }
    }
    // Appends one code to the loaded register; nothing reaches the file until Lagre below. The
    // loop over the list must be finished first, since push_back may move the elements.
    auto kode = [](char intern, const char* navn, const char* tekst, int type, std::uint16_t egenskaper,
                   std::uint16_t slettet) {
        Fravaerskode k;
        k.Internkode = intern;
        k.Kode = navn;
        k.Tekst = tekst;
        k.Type = static_cast<std::uint8_t>(type);
        k.Egenskaper = egenskaper;
        k.SlettetDato = slettet;
        AlleFravaerskoder.Liste().push_back(k);
    };
    kode('S', "SML", "Sykemelding", 2, 7, 0);
    // 7 | (1u << 5) is 39: the property bits of the other codes here plus the lunch bit, which
    // keeps this code from giving a period of its own.
    kode('L', "ITL", "Ikke tatt lunsj", 1, 7 | (1u << 5), 0);
    kode('K', "KUR", "Kurs", 11, 7, 46000);
    AlleFravaerskoder.Lagre();
    AlleFravaerskoder.Done();

    // FinnAnsatt looks in the loaded employees, so they are read before the period of employee 2
    // is added and let go of at the end. The pointer per is dead after FrigiAlleAnsatte.
    LesAnsatte();
    SettKoder(1, QDate(2026, 1, 26), QDate(2026, 1, 30), 'F');
    SettKode(1, QDate(2026, 3, 16), 'f');
    SettKoder(1, QDate(2026, 3, 17), QDate(2026, 4, 3), 'F');
    SettKode(2, QDate(2026, 3, 23), 'L');
    SettKoder(2, QDate(2026, 3, 24), QDate(2026, 3, 25), 'F');
    SettKode(2, QDate(2026, 3, 26), 'L');
    Ansatt* per = FinnAnsatt(2);
    // Sick leave of 100 percent from 6 to 8 April lies in the employee's periods and not in his
    // day records. The report must therefore find these days through the employee himself, with no
    // code on any of them.
    LeggTilGruppe(*per, 2, 6, 4, 2026, 8, 4, 2026, 0, Sykemelding, 100);
    SkrivAnsatt(*per, AnsattEndret);
    SettKode(3, QDate(2026, 4, 10), 'F');
    // 21 March is a Saturday, which SettKoder would have skipped, so the day is set directly. No
    // row is expected from it.
    SettKode(6, QDate(2026, 3, 21), 'F');
    SettKoder(6, QDate(2026, 4, 1), QDate(2026, 4, 2), 'K');
    FrigiAlleAnsatte();
    // With employees and group cache emptied, what is used next has to come from the files just
    // written and not from what this function left in memory.
    TomGruppeHurtigbuffer();
}

// The titles hold no comma, which lets workbookGolden split this same line into its nine header
// cells.
const QByteArray Header =
    "\"Lønnsnr\",\"Fornavn\",\"Etternavn\",\"Avdeling\",\"FKode\",\"FKode tekst\",\"Fra\",\"Til\",\"Ant arb.dager\"";
const QByteArray Kari = "\"0042\",\"Kari\",\"Nordmann\",\"Økonomi Lønn\",";
// A quote inside a value is doubled in the CSV, so the nickname and the end of the field together
// give three quotes in a row.
const QByteArray Per = "\"0107\",\"Per \"\"Kvikk\"\"\",\"Hansen\",\"Salg\",";
const QByteArray Ola = "\"0300\",\"Ola\",\"Inaktiv\",\"Salg\",";
const QByteArray Siri = "\"0600\",\"Siri\",\"Aldri\",\"Salg\",";

// The constants are built in the order they stand, so each name prefix has to come before the rows
// made from it. This period starts on the day with the changed form and keeps that code name, fe,
// though the later days hold the ordinary code.
const QByteArray KariMars = Kari + "\"fe\",\"Ferie\",\"16.03.2026\",\"03.04.2026\",\"15\"";
const QByteArray PerFerie = Per + "\"FE\",\"Ferie\",\"24.03.2026\",\"25.03.2026\",\"2\"";
// The days have no code of their own; SML is taken from the register as its sick code.
const QByteArray PerSyk = Per + "\"SML\",\"Sykemelding\",\"06.04.2026\",\"08.04.2026\",\"3\"";
const QByteArray OlaFerie = Ola + "\"FE\",\"Ferie\",\"10.04.2026\",\"10.04.2026\",\"1\"";
const QByteArray SiriKurs = Siri + "\"KUR\",\"Kurs\",\"01.04.2026\",\"02.04.2026\",\"2\"";

} // namespace

class TestFravaersskjema : public QObject {
    Q_OBJECT

    Rapportvindufikstur<TAbsenceformForm1> m_f;

    QString csvFil() const { return m_f.rapportmappe() + QStringLiteral("/ABSENCEFORM.CSV"); }

    // Goes through the window's own date fields and calls Start directly, which has written and
    // opened the file when it returns. A from-date after the to-date is passed on as it is.
    void kjoer(const QDate& fra, const QDate& til)
    {
        m_f.vindu->DateTimePicker1()->setDate(fra);
        m_f.vindu->DateTimePicker2()->setDate(til);
        m_f.vindu->Start();
    }

private slots:
    void init() { m_f.start(); }
    void cleanup() { m_f.rydd(); }

    void windowOnTheFixture()
    {
        m_f.aapne({}, LeggTilFravaer);
        TAbsenceformForm1& v = *m_f.vindu;
        QCOMPARE(v.windowTitle(), QStringLiteral("Registreringsskjema for fravær"));
        QCOMPARE(v.OverskriftLabel()->text(), QStringLiteral("Fraværsskjema"));
        // The dates are preset from the test clock, which stands on 12 May 2026. No absence of the
        // fixture lies in this range, so the other tests set their own.
        QCOMPARE(v.DateTimePicker1()->date(), QDate(2026, 5, 1));
        QCOMPARE(v.DateTimePicker2()->date(), QDate(2026, 5, 15));
        QVERIFY(!v.VelgFeltBtn()->isVisible());
        QVERIFY(!v.StatusBar1()->isVisible());
        QCOMPARE(v.findChild<QGroupBox*>()->title(), QStringLiteral("&Tidsrom"));
        QCOMPARE(v.ListBox2()->item(0)->text(), QStringLiteral("[Alle avdelinger]"));
        QVERIFY(v.StartBtn()->isEnabled());
        Skjermbilde(v, QStringLiteral("absenceform"));
    }

    void csvGolden_data()
    {
        QTest::addColumn<QDate>("fra");
        QTest::addColumn<QDate>("til");
        QTest::addColumn<bool>("revet");
        QTest::addColumn<QByteArrayList>("linjer");
        QTest::newRow("across the month's end")
            << QDate(2026, 3, 16) << QDate(2026, 4, 10) << false
            << QByteArrayList{Header, KariMars, PerFerie, PerSyk, OlaFerie, SiriKurs};
        // February has no month file: the period open at the end of January is not lost.
        QTest::newRow("ending in a month without a file")
            << QDate(2026, 1, 20) << QDate(2026, 2, 10) << false
            << QByteArrayList{Header, Kari + "\"FE\",\"Ferie\",\"26.01.2026\",\"30.01.2026\",\"5\""};
        // Kari's April does not hold together: her period ends on the last day read.
        QTest::newRow("torn record in the range")
            << QDate(2026, 3, 16) << QDate(2026, 4, 10) << true
            << QByteArrayList{Header,   Kari + "\"fe\",\"Ferie\",\"16.03.2026\",\"31.03.2026\",\"12\"",
                              PerFerie, PerSyk,
                              OlaFerie, SiriKurs};
        // A reversed range is no error to the user: no message comes, and a file with only the
        // header is written and opened.
        QTest::newRow("reversed range") << QDate(2026, 4, 10) << QDate(2026, 3, 16) << false << QByteArrayList{Header};
    }

    void csvGolden()
    {
        QFETCH(QDate, fra);
        QFETCH(QDate, til);
        QFETCH(bool, revet);
        QFETCH(QByteArrayList, linjer);
        // The record is torn last. SettKoder reads and rewrites the April record of employee 1, so
        // damage done earlier would be met or overwritten by the setup itself.
        m_f.aapne({}, [revet] {
            LeggTilFravaer();
            if (revet)
                OedeleggTimeliste(1, 4, 2026);
        });
        // The row that ends in February rests on this file being absent, so that is checked before
        // the report runs.
        QVERIFY(!QFile::exists(HentMaanedsfilnavn(2, 2026)));
        kjoer(fra, til);
        QCOMPARE(m_f.r->miljoe.grensesnitt.meldinger,
                 revet ? QStringList{QStringLiteral(
                             "Disse timelistene er korrupte og ble ikke tatt med i rapporten:\nKari Nordmann: 04/2026")}
                       : QStringList{});
        QCOMPARE(m_f.r->aapner.aapnet, QStringList{csvFil()});
        const QByteArray fil = LesFil(csvFil());
        QCOMPARE(Linjer(fil), linjer);
        // The line comparison comes first because its failure is easier to read. This one adds the
        // exact bytes between the lines, CR LF after the last line too.
        QCOMPARE(fil, linjer.join("\r\n") + "\r\n");
    }

    // Every employee once, however many chosen items hold him; a section on the command line
    // keeps to it.
    void employeeFilters_data()
    {
        QTest::addColumn<QStringList>("argumenter");
        QTest::addColumn<QStringList>("valgte");
        QTest::addColumn<QByteArrayList>("linjer");
        QTest::newRow("all departments and SALG")
            << QStringList{} << QStringList{QStringLiteral("[Alle avdelinger]"), QStringLiteral("SALG")}
            << QByteArrayList{Header, KariMars, PerFerie, PerSyk, OlaFerie, SiriKurs};
        QTest::newRow("department and section on the command line")
            << QStringList{QStringLiteral("ØKONOMI"), QStringLiteral("LØNN")} << QStringList{QStringLiteral("ØKONOMI")}
            << QByteArrayList{Header, KariMars};
    }

    void employeeFilters()
    {
        QFETCH(QStringList, argumenter);
        QFETCH(QStringList, valgte);
        QFETCH(QByteArrayList, linjer);
        m_f.aapne(argumenter, LeggTilFravaer);
        QListWidget* liste = m_f.vindu->ListBox2();
        // Each item is set or cleared by its text, so a selection the window made when it opened
        // does not remain. In the first row SALG lies inside all departments, and its employees
        // still come once.
        for (int i = 0; i < liste->count(); ++i)
            liste->item(i)->setSelected(valgte.contains(liste->item(i)->text()));
        kjoer(QDate(2026, 3, 16), QDate(2026, 4, 10));
        QCOMPARE(m_f.r->miljoe.grensesnitt.meldinger, QStringList{});
        QCOMPARE(Linjer(LesFil(csvFil())), linjer);
    }

    void statusReadOncePerEmployee_data()
    {
        Statuslesingprove::leggTilKolonner();
        Statuslesingprove::leggTilRader();
    }

    // His status record is read once for the whole range, once a month of his is loaded and before a
    // day of it is looked at.
    void statusReadOncePerEmployee()
    {
        QFETCH(QList<int>, lesteMaaneder);
        QFETCH(QList<int>, forventet);
        m_f.aapne();
        Fravaersperiodefinner finner(AlleFravaerskoder);
        Statuslesingprove prove(lesteMaaneder);
        // The readers hold a pointer to prove, which must outlive this call. In the row from June
        // the first five months are missing, no status is read for them, and the single read comes
        // after month 6.
        Fravaersskjema::FinnFravaersperioder(*FinnAnsatt(2), QDate(2026, 1, 1), QDate(2026, 12, 31),
                                             prove.maanedsleser(), prove.statusleser(), finner);
        QCOMPARE(prove.lesingerEtter(), forventet);
    }

    // The form: title, period block and dates in dd.mm.yy, the header row, the rows with the
    // payroll number as a text and the dates as date values, and the footer to sign.
    void workbookGolden()
    {
        m_f.aapne({}, LeggTilFravaer);
        // Makes the report take the workbook path instead of CSV; it has to be set before Start.
        m_f.r->aapner.arbeidsbok = true;
        kjoer(QDate(2026, 3, 16), QDate(2026, 4, 10));
        QCOMPARE(m_f.r->miljoe.grensesnitt.meldinger, QStringList{});
        QCOMPARE(m_f.r->aapner.aapnet.size(), 1);
        const QString bok = m_f.r->aapner.aapnet.first();
        QVERIFY(bok.endsWith(QStringLiteral("/ABSENCEFORM 2026-05-12 10.00.00.xlsx")));
        const QMap<QString, Arkcelle> celler = LesArkceller(bok);
        const QByteArray arkXml = LesArkivdel(bok, QStringLiteral("xl/worksheets/sheet1.xml"));
        QVERIFY(!arkXml.contains("<f>"));
        QVERIFY(arkXml.contains("<col min=\"5\" max=\"5\" width=\"6.7109375\""));
        QVERIFY(arkXml.contains("<col min=\"6\" max=\"6\" width=\"21.7109375\""));
        QVERIFY(arkXml.contains("<col min=\"7\" max=\"8\" width=\"8.7109375\""));
        QCOMPARE(celler.value(QStringLiteral("A1")).verdi, QStringLiteral("Registreringsskjema for fravær"));
        // Nine cells are read and the first seven dropped, which leaves columns H and I, where the
        // period block stands.
        QCOMPARE(Arkrad(celler, 1, 9).mid(7), (QStringList{QStringLiteral("\"Tidsrom\""), QString()}));
        QCOMPARE(Arkrad(celler, 2, 9).mid(7), (QStringList{QStringLiteral("\"Fra\""), QStringLiteral("\"Til\"")}));
        // Dates are day numbers with a format: 46097 is 16 March 2026, and 25 days later 46122 is
        // 10 April.
        QCOMPARE(Arkrad(celler, 3, 9).mid(7),
                 (QStringList{QStringLiteral("46097|dd.mm.yy"), QStringLiteral("46122|dd.mm.yy")}));
        QStringList header;
        for (const QByteArray& t : Header.split(','))
            header << QString::fromUtf8(t);
        QCOMPARE(Arkrad(celler, 5, 9), header);
        QStringList rader;
        // Rows 6 to 10 are the five absences, 11 is blank and 12 is the footer. Nine empty cells
        // join to eight semicolons.
        for (int rad = 6; rad <= 12; ++rad)
            rader << Arkrad(celler, rad, 9).join(u';');
        QCOMPARE(
            rader,
            (QStringList{
                QStringLiteral("\"0042\";\"Kari\";\"Nordmann\";\"Økonomi "
                               "Lønn\";\"fe\";\"Ferie\";46097|dd.mm.yy;46115|dd.mm.yy;15|"),
                QStringLiteral(
                    "\"0107\";\"Per \"Kvikk\"\";\"Hansen\";\"Salg\";\"FE\";\"Ferie\";46105|dd.mm.yy;46106|dd.mm.yy;2|"),
                QStringLiteral("\"0107\";\"Per \"Kvikk\"\";\"Hansen\";\"Salg\";\"SML\";\"Sykemelding\";46118|dd.mm."
                               "yy;46120|dd.mm.yy;3|"),
                QStringLiteral(
                    "\"0300\";\"Ola\";\"Inaktiv\";\"Salg\";\"FE\";\"Ferie\";46122|dd.mm.yy;46122|dd.mm.yy;1|"),
                QStringLiteral(
                    "\"0600\";\"Siri\";\"Aldri\";\"Salg\";\"KUR\";\"Kurs\";46113|dd.mm.yy;46114|dd.mm.yy;2|"),
                QString(8, u';'), QStringLiteral("\"Dato: 12.05.2026\";;\"Attesteres:\"") + QString(6, u';')}));
        // The signature line is made of empty cells with a style, which the joined rows above
        // cannot tell from absent ones. The raw XML shows that it covers D to F and stops before
        // G.
        for (const char* ref : {"D12", "E12", "F12"})
            QVERIFY2(arkXml.contains(QByteArray("r=\"") + ref + "\" s="), ref);
        QVERIFY(!arkXml.contains("r=\"G12\""));
        QVERIFY(LesArkivdel(bok, QStringLiteral("xl/styles.xml")).contains("<bottom style=\"thin\">"));
    }
};

QTEST_MAIN(TestFravaersskjema)
#include "tst_Fravaersskjema.moc"
