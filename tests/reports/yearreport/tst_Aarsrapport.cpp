/*
 * Tests the annual report at two levels. The rules for years, titles, start dates and counted
 * months are called directly with made-up values, while whole runs go through the report window
 * and read back the CSV file or workbook they wrote. A whole run opens the window with aapne, then
 * calls kjoer with an index into the year list and the captions of the wanted fields, and
 * afterwards inspects what the fixture recorded. Timesheets pass through the global
 * TimelisteBuffer, both in the direct month test and where a test changes a stored month.
 */
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include "core/data/Aarstotaler.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokke.h"
#include "core/data/Rapportstart.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "reports/frame/TFeltListeDlg.h"
#include "reports/yearreport/Aarsrapport.h"
#include "reports/yearreport/TYearreportForm1.h"
#include "tests/reports/Arbeidsbokleser.h"
#include "tests/reports/Maanedsfikstur.h"
#include "tests/reports/Rapporttest.h"
#include "tests/reports/Rapportvindufikstur.h"
#include "tests/support/TestMiljoe.h"
#include "tests/support/Tikkeklokke.h"

// Qt Test calls init and cleanup around each test function and each data row, so the shared
// fixture is started and cleared every time and no test can build on the files of an earlier one.
class TestAarsrapport : public QObject {
    Q_OBJECT

    Rapportvindufikstur<TYearreportForm1> m_f;

    QString rapportmappe() const { return m_f.rapportmappe(); }

private slots:
    void init() { m_f.start(); }

    void cleanup() { m_f.rydd(); }

    void yearListAndTitle()
    {
        // Empty files are enough here, since the list depends on which annual total files exist.
        // 2024 is left out on purpose, to make a gap before 2023.
        for (int aar : {2026, 2025, 2023}) {
            QFile f(HentAarstotalfilnavn(aar));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // 2023 has a file but is in neither list: counting back from 2026 the gap at 2024 comes
        // first, and a list from 2024 has no file for its own first year.
        QCOMPARE(Aarsrapport::Aarsliste(2026), (QStringList{QStringLiteral("2026"), QStringLiteral("2025")}));
        QCOMPARE(Aarsrapport::Aarsliste(2024), QStringList{});
        // The arguments are report year, day, month and current year. An earlier year gets the
        // plain title and its day and month go unused; the current year gets the date, so 2 and 5
        // become 02.05.
        QCOMPARE(Aarsrapport::Tittel(2025, 12, 5, 2026), QStringLiteral("Årsrapport 2025"));
        QCOMPARE(Aarsrapport::Tittel(2026, 2, 5, 2026), QStringLiteral("Årsrapport - hittil i år pr. 02.05.2026"));
    }

    void startMonthRule_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<bool>("rapporteres");
        // The last day of the report year still counts, and one day later does not, so these two
        // rows hold the boundary from both sides.
        QTest::newRow("December of the year, late day") << QDate(2026, 12, 31) << true;
        QTest::newRow("January of the next year") << QDate(2027, 1, 1) << false;
        QTest::newRow("years before") << QDate(2020, 3, 15) << true;
    }

    void startMonthRule()
    {
        QFETCH(QDate, start);
        QFETCH(bool, rapporteres);
        Ansatt a;
        a.StartDag = static_cast<std::uint8_t>(start.day());
        a.StartMnd = static_cast<std::uint16_t>(start.month());
        a.StartAar = static_cast<std::uint16_t>(start.year());
        QCOMPARE(Aarsrapport::Rapporteres(a, 2026), rapporteres);
    }

    // Which months count and whose flexitime balance is the year's.
    void countedMonthsAndBalance_data()
    {
        // The last stamping (sisteMnd, sisteAar) limits which months of the report year aar can
        // count. The current year is 2026 in every row.
        QTest::addColumn<int>("sisteMnd");
        QTest::addColumn<int>("sisteAar");
        QTest::addColumn<int>("aar");
        QTest::addColumn<QList<int>>("timelister"); // months that have a timesheet
        QTest::addColumn<QList<int>>("talte");
        QTest::addColumn<double>("fleksitid"); // each month's balance is its number
        QTest::newRow("current year") << 5 << 2026 << 2026 << QList<int>{1, 2, 3, 4, 5} << QList<int>{1, 2, 3, 4, 5}
                                      << 5.0;
        // February has no timesheet and is skipped without ending the count; May has one but lies
        // after the last stamping in April.
        QTest::newRow("current year, month missing")
            << 4 << 2026 << 2026 << QList<int>{1, 3, 4, 5} << QList<int>{1, 3, 4} << 4.0;
        // The last stamping is in a later year than the report's, so its month 4 sets no limit and
        // months 6 and 12 count too.
        QTest::newRow("earlier year: December")
            << 4 << 2026 << 2025 << QList<int>{1, 6, 12} << QList<int>{1, 6, 12} << 12.0;
        // The balance belongs to the final month of the period. December is missing, so the result
        // is 0 and not June's 6.
        QTest::newRow("earlier year without December")
            << 4 << 2026 << 2025 << QList<int>{1, 6} << QList<int>{1, 6} << 0.0;
        // July and December have timesheets but come after the last stamping in June 2025, so June
        // supplies the balance.
        QTest::newRow("left during that year")
            << 6 << 2025 << 2025 << QList<int>{1, 6, 7, 12} << QList<int>{1, 6} << 6.0;
        QTest::newRow("never stamped") << 0 << 0 << 2026 << QList<int>{1, 2} << QList<int>{} << 0.0;
    }

    void countedMonthsAndBalance()
    {
        QFETCH(int, sisteMnd);
        QFETCH(int, sisteAar);
        QFETCH(int, aar);
        QFETCH(QList<int>, timelister);
        QFETCH(QList<int>, talte);
        QFETCH(double, fleksitid);
        Ansatt a;
        a.StartMnd = 1;
        a.StartAar = 2020;
        a.Status.SisteStemplingMnd = static_cast<std::uint16_t>(sisteMnd);
        a.Status.SisteStemplingAar = static_cast<std::uint16_t>(sisteAar);
        // The callback stands in for reading a timesheet: it leaves the month in the global buffer
        // and tells whether it exists. The buffer is filled even for a missing month, so a balance
        // wrongly taken from a missing December would show as 12 instead of 0.
        const auto summer = Aarsrapport::SummerMaaneder(a, aar, 2026, [&](int m) {
            NullstillTider(TimelisteBuffer);
            TimelisteBuffer.FlexitidHitilMnd = m;
            return timelister.contains(m);
        });
        QCOMPARE(summer.talteMaaneder, talte);
        QCOMPARE(summer.fleksitid, fleksitid);
    }

    void csvOfBothYears_data()
    {
        // valg is the row in the window's year list, 0 for this year and 1 for last year. An empty
        // felt gives all the fields.
        QTest::addColumn<int>("valg");
        QTest::addColumn<QStringList>("felt");
        // Texts and two-decimal amounts stand in quotes, whole day counts do not, and a day count
        // without a value is an empty field. Kari's 25 days brought forward less 27 taken give -2,
        // and the quotes in Per's first name are doubled.
        QTest::addColumn<QByteArrayList>("linjer");
        // One line a row; the file has CR LF after each.
        // clang-format off
        QTest::newRow("this year, all fields") << 0 << QStringList{} << (QByteArrayList()
            << R"("Lønnsnr","Fornavn","Etternavn","Kjønn","Avdeling","Arbeidstidgruppe","Normaltid","Saldo fleksitid","Saldo avspasering","Timer","Betalt fravær","Ut lunsj","Syk timer","Overtid I","Overtid II","Overtid III","Syk dager","Inngående feriesaldo","Ferie m/lønn","Ferie u/lønn","Ferie tilgode","Perm m/lønn","Perm u/lønn","Reisetid")"
            << R"("0042","Kari","Nordmann","K","Økonomi Lønn","Fleksitid","462,00","0,75","3,50","14,75","0,00","1,25","0,00","0,00","0,00","0,00",,25,27,,-2,,,"0,00")"
            << R"("0107","Per ""Kvikk""","Hansen","M","Salg","Skift","462,00","0,00","0,00","7,00","0,00","0,50","0,00","1,50","0,00","0,00",,,,,,,,"0,00")"
            << R"("0300","Ola","Inaktiv","M","Salg","Fleksitid","0,00","0,00","0,00","0,00","0,00","0,00","0,00","0,00","0,00","0,00",,,,,,,,"0,00")"
            << R"("","Lise","Berg","K","ØKONOMI Regnskap","Skift","63,00","0,00","0,00","10,00","0,00","0,50","0,00","0,00","0,00","0,00",,,,,,,,"0,00")"
            << R"("0500","Nils","Ny","M","Salg","Fleksitid","0,00","0,00","0,00","0,00","0,00","0,00","0,00","0,00","0,00","0,00",,,,,,,,"0,00")"
            << R"("0600","Siri","Aldri","K","Salg","Fleksitid","0,00","0,00","0,00","0,00","0,00","0,00","0,00","0,00","0,00","0,00",,,,,,,,"0,00")"
            << R"("0700","Leif","Sluttet","M","Salg","Fleksitid","0,00","0,00","0,00","0,00","0,00","0,00","0,00","0,00","0,00","0,00",,,,,,,,"0,00")");
        // The fields are asked for out of order, yet the columns follow the order of the full
        // header. Lise and Nils, who have rows this year, have none here.
        QTest::newRow("last year, short list") << 1
            << QStringList{QStringLiteral("Saldo fleksitid"), QStringLiteral("Fornavn"), QStringLiteral("Ferie tilgode"), QStringLiteral("Normaltid")}
            << (QByteArrayList()
            << R"("Fornavn","Normaltid","Saldo fleksitid","Ferie tilgode")"
            << R"("Kari","147,00","0,00",)"
            << R"("Per ""Kvikk""","147,00","0,00",)"
            << R"("Ola","0,00","0,00",)"
            << R"("Siri","0,00","0,00",)"
            << R"("Leif","147,00","1,50",)");
        // clang-format on
    }

    void csvOfBothYears()
    {
        QFETCH(int, valg);
        QFETCH(QStringList, felt);
        QFETCH(QByteArrayList, linjer);
        m_f.aapne();
        QCOMPARE(m_f.vindu->windowTitle(), QStringLiteral("Årsrapport"));
        QCOMPARE(m_f.vindu->OverskriftLabel()->font().pointSize(), 11);
        QCOMPARE(m_f.vindu->ListBox1()->count(), 2);
        m_f.kjoer(valg, felt);
        // No message may have been shown during the run; otherwise the comparison prints its text,
        // which explains a failure better than a differing file would.
        QCOMPARE(m_f.r->miljoe.grensesnitt.meldinger, QStringList{});
        const QString fil = rapportmappe() + QStringLiteral("/YEARREPORT.CSV");
        QCOMPARE(m_f.r->aapner.aapnet, QStringList{fil});
        QCOMPARE(m_f.vindu->fremdriftsvindu(), nullptr);
        // The whole file is compared byte for byte, so encoding, row order, number of rows and the
        // final line ending all count. join only puts CR LF between lines, hence the extra one at
        // the end.
        QCOMPARE(LesFil(fil), linjer.join("\r\n") + "\r\n");
    }

    // A month's flexitime is taken to the minute, as the month report and the timesheet show it:
    // 12.16 hours is 12 h 10 min, "12,17".
    void flexitimeToTheMinute()
    {
        m_f.aapne();
        // The record is read into the shared buffer first, so that the write below puts back the
        // whole month with one field changed.
        QVERIFY(!LesTimeliste(1, 4, 2026));
        // 12.16 hours is 729.6 minutes, rounded to 730, which is 12.1667 hours. Plain rounding to
        // two decimals would give "12,16" and fail the test.
        TimelisteBuffer.FlexitidHitilMnd = 12.16;
        SkrivTimeliste(1, 4, 2026);
        m_f.kjoer(0, {QStringLiteral("Fornavn"), QStringLiteral("Saldo fleksitid")});
        const QByteArrayList linjer = LesFil(rapportmappe() + QStringLiteral("/YEARREPORT.CSV")).split('\n');
        QCOMPARE(linjer.value(1).trimmed(), QByteArray(R"("Kari","12,17")"));
    }

    void progressReachesTheEndWhenAllAreReported()
    {
        m_f.aapne();
        // Every step reaches the window when a beat passes between the employees.
        Tikkeklokke tikk;
        // The recorder must exist before the run starts, as the progress window is gone when kjoer
        // returns.
        Fremdriftsopptak opptak;
        m_f.kjoer(0, {QStringLiteral("Fornavn")});
        QCOMPARE(opptak.titler, QStringList{QStringLiteral("Årsrapporten sender nå data over til Excel...")});
        // Seven employees give 100 * n / 7 rounded down: 14.3 becomes 14, 85.7 becomes 85, and the
        // seventh reaches exactly 100.
        QCOMPARE(opptak.posisjoner, (QList<int>{14, 28, 42, 57, 71, 85, 100}));
        // The label joins first name and department: Leif's surname is Sluttet and his department
        // Salg.
        QCOMPARE(opptak.etiketter.last(), QStringLiteral("Leif Salg"));
        // Shown before the first employee and painted at every step, while the run holds the loop.
        QCOMPARE(opptak.malt.value(0), 0);
        for (int posisjon : opptak.posisjoner)
            QVERIFY2(opptak.malt.contains(posisjon), qPrintable(QString::number(posisjon)));
    }

    void workbookKeepsCaptions()
    {
        m_f.aapne();
        m_f.r->aapner.arbeidsbok = true;
        m_f.kjoer(0, {QStringLiteral("Lønnsnr"), QStringLiteral("Overtid I"), QStringLiteral("Ferie tilgode")});
        QCOMPARE(m_f.r->aapner.aapnet.size(), 1);
        const QString bok = m_f.r->aapner.aapnet.first();
        // The name carries the fixture's fixed time, with dots in place of the colons of a clock
        // time.
        QVERIFY(bok.endsWith(QStringLiteral("/YEARREPORT 2026-05-12 10.00.00.xlsx")));
        const QByteArray ark = LesArkivdel(bok, QStringLiteral("xl/worksheets/sheet1.xml"));
        // The annual workbook is written as the run goes, its texts kept in the cells.
        const QByteArray tekster = LesArkivdel(bok, QStringLiteral("xl/sharedStrings.xml")) + ark;
        // Without this check, a missing sheet would let the tests for absent content below pass on
        // empty data.
        QVERIFY(!ark.isEmpty());
        QVERIFY(!ark.contains("<f>") && !ark.contains("<f "));
        QVERIFY(tekster.contains("<t>Årsrapport - hittil i år pr. 12.05.2026</t>"));
        QVERIFY(tekster.contains("<t>Overtid I</t>")); // annual captions are never rewritten
        QVERIFY(!tekster.contains("<t>40%</t>"));
        // The employee number is stored as text; as a number it would lose its leading zeros and
        // become 42.
        QVERIFY(tekster.contains("<t>0042</t>"));
        QVERIFY(ark.contains("<c r=\"C5\"><v>-2</v></c>")); // Ferie tilgode of Kari
        QVERIFY2(ark.contains("<c r=\"B6\" s=\"3\"><v>1.5</v></c>"), ark.constData());
        // The workbook gets no title property of its own.
        QVERIFY(!LesArkivdel(bok, QStringLiteral("docProps/core.xml")).contains("<dc:title>"));
        // The variable holds the path of the picture to save; when it is unset, nothing is
        // written.
        if (qEnvironmentVariableIsSet("KORVANTA_SKJERMBILDE"))
            m_f.vindu->grab().save(qEnvironmentVariable("KORVANTA_SKJERMBILDE"));
    }
};

// The Q_OBJECT class is defined in this source file, so the moc output has to be included after
// it.
QTEST_MAIN(TestAarsrapport)
#include "tst_Aarsrapport.moc"
