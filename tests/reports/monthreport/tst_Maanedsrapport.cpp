/*
 * Tests the monthly report from its parts up to the finished file. The month list and the lunch
 * sum are called directly with small made-up inputs; the other tests open the window, run April
 * with a choice of fields and read back the CSV or the workbook. The NOEXCEL option leads to the
 * CSV, while the opener's arbeidsbok flag leads to a workbook. Faults in the month files are
 * planted between opening the window and starting the run, and progress is caught by a recorder
 * that has to exist before the run starts.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokke.h"
#include "core/data/Rapportstart.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "reports/frame/Dokumentaapner.h"
#include "reports/frame/Rapportrutiner.h"
#include "reports/frame/TFeltListeDlg.h"
#include "reports/frame/TFilKopieringDlg.h"
#include "reports/monthreport/Maanedsrapport.h"
#include "reports/monthreport/TMonthreportForm1.h"
#include "tests/reports/Arbeidsbokleser.h"
#include "tests/reports/Maanedsfikstur.h"
#include "tests/reports/Rapporttest.h"
#include "tests/reports/Rapportvindufikstur.h"
#include "tests/support/TestMiljoe.h"
#include "tests/support/Tikkeklokke.h"

namespace {

// Builds one day from pairs of time and code, filling the slots from index 0 in the order given.
// Times are decimal hours, so 11.5 is 11.30. Slots beyond the list keep their defaults, and the
// list must not be longer than the day has slots.
DagTider Dag(std::initializer_list<std::pair<double, char>> stemplinger)
{
    DagTider d;
    int i = 0;
    for (const auto& [tid, kode] : stemplinger) {
        d.Stemplingstider[static_cast<std::size_t>(i)] = tid;
        d.Statuskoder[static_cast<std::size_t>(i)] = kode;
        ++i;
    }
    return d;
}

} // namespace

// Lets a DagTider travel through addColumn and QFETCH, which store values as QVariant. The macro
// has to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(DagTider)

class TestMaanedsrapport : public QObject {
    Q_OBJECT

    Rapportvindufikstur<TMonthreportForm1> m_f;

    QString rapportmappe() const { return m_f.rapportmappe(); }

    // Runs April with the fields ticked in the field dialog (all when empty).
    void kjoerApril(const QStringList& felt) { m_f.kjoer(1, felt); }

private slots:
    void init() { m_f.start(); }

    void cleanup() { m_f.rydd(); }

    void monthList_data()
    {
        QTest::addColumn<QList<int>>("filer"); // month files of 2025 (negative: month of 2026)
        QTest::addColumn<int>("mnd");
        QTest::addColumn<int>("aar");
        QTest::addColumn<QStringList>("liste");
        // February 2026 has no file, so the list stops at March although January's file exists.
        QTest::newRow("gap ends the list")
            << QList<int>{-5, -4, -3, -1} << 5 << 2026
            << QStringList{QStringLiteral("Mai 2026"), QStringLiteral("April 2026"), QStringLiteral("Mars 2026")};
        // From January the search steps back to December of the year before. October is missing,
        // so September is left out.
        QTest::newRow("across the new year")
            << QList<int>{-1, 12, 11, 9} << 1 << 2026
            << QStringList{QStringLiteral("Januar 2026"), QStringLiteral("Desember 2025"),
                           QStringLiteral("November 2025")};
        QTest::newRow("only the current") << QList<int>{-5, -3} << 5 << 2026 << QStringList{QStringLiteral("Mai 2026")};
        // Without a file for the current month the list is empty, even though April's file is
        // there.
        QTest::newRow("current missing") << QList<int>{-4} << 5 << 2026 << QStringList{};
    }

    void monthList()
    {
        QFETCH(QList<int>, filer);
        QFETCH(int, mnd);
        QFETCH(int, aar);
        QFETCH(QStringList, liste);
        // Empty files will do, since the list depends on which files exist and not on what they
        // hold. A negative number picks 2026, a positive one 2025: -1 is January 2026 and 12 is
        // December 2025.
        for (int f : filer) {
            QFile fil(HentMaanedsfilnavn(f < 0 ? -f : f, f < 0 ? 2026 : 2025));
            QVERIFY(fil.open(QIODevice::WriteOnly));
        }
        QCOMPARE(Maanedsrapport::Maanedsliste(mnd, aar), liste);
        // The way back from a chosen line to its month. m and a go in as the current month and
        // come out as the chosen one, so they are set afresh for each line: from January 2026,
        // choice 2 must give November 2025. With an empty list the loop does not run.
        for (int valg = 0; valg < liste.size(); ++valg) {
            int m = mnd, a = aar;
            Maanedsrapport::MaanedForValg(valg, m, a);
            QCOMPARE(MaanedNavn(m) + u' ' + QString::number(a), liste.at(valg));
        }
    }

    void lunchOut_data()
    {
        QTest::addColumn<int>("dag");
        QTest::addColumn<DagTider>("tider");
        QTest::addColumn<double>("lunsj");
        // Lunch lasts from the L stamping to the next one: 12 - 11.5 = 0.5.
        QTest::newRow("11.30 L to 12.00") << 1 << Dag({{8, ' '}, {11.5, 'L'}, {12, ' '}, {16, ' '}}) << 0.5;
        // A lower-case l counts like L: 12.25 - 11.5 = 0.75. Day 30 is also the last day of April
        // and must still be included.
        QTest::newRow("changed form l") << 30 << Dag({{8, ' '}, {11.5, 'l'}, {12.25, ' '}, {16, ' '}}) << 0.75;
        // The lunch has no stamping after it to end it, so it adds nothing.
        QTest::newRow("no later stamping") << 2 << Dag({{8, ' '}, {11.5, 'L'}}) << 0.0;
        // Both breaks are added up: 0.25 + 0.5 = 0.75.
        QTest::newRow("two lunches") << 3 << Dag({{8, ' '}, {10, 'L'}, {10.25, ' '}, {11.5, 'L'}, {12, ' '}, {16, ' '}})
                                     << 0.75;
        QTest::newRow("other type") << 4 << Dag({{8, ' '}, {11.5, 'R'}, {12, ' '}, {16, ' '}}) << 0.0;
        QTest::newRow("lunch in first slot not counted") << 5 << Dag({{11.5, 'L'}, {12, ' '}}) << 0.0;
        // The month record has a slot for day 31, but April ends at 30, so what is stamped there
        // must not be summed.
        QTest::newRow("day 31 outside April") << 31 << Dag({{8, ' '}, {11.5, 'L'}, {12, ' '}}) << 0.0;
    }

    void lunchOut()
    {
        QFETCH(int, dag);
        QFETCH(DagTider, tider);
        QFETCH(double, lunsj);
        Tider t;
        // Days are numbered from 1 in the test rows and from 0 in the array. The other days stay
        // empty, so the sum comes from this day alone.
        t.Dato[static_cast<std::size_t>(dag - 1)] = tider;
        QCOMPARE(UtLunsjMaaned(t, 4, 2026), lunsj);
    }

    // An empty felt means the full set of fields. The five day-count columns come out as empty
    // fields here, not as zeros. Normal time is 154,00 for those with a full month and 63,00 for
    // Lise, which is 22 and 9 times 7; April 2026 has 22 weekdays, 9 of them from the 20th on.
    // Inactive Ola has a row in this report, while Nils, who starts in May, has none.
    void windowAndCsv_data()
    {
        QTest::addColumn<QStringList>("felt");
        QTest::addColumn<QByteArrayList>("linjer");
        // One line a row; the file has CR LF after each.
        // clang-format off
        QTest::newRow("all fields") << QStringList{} << (QByteArrayList()
            << R"("Lønnsnr","Fornavn","Etternavn","Kjønn","Avdeling","Arbeidstidgruppe","Normaltid d.m.","Timer totalt","Saldo fleksitid","Saldo avspasering","Timer på jobb","Betalt fravær","Ut lunsj","Syk timer","Overtid I","Overtid II","Overtid III","Syk dager","Ferie m/lønn","Ferie u/lønn","Perm m/lønn","Perm u/lønn","Reisetid","UB/Skifttillegg I","UB/Skifttillegg II","UB/Skifttillegg III")"
            << R"("0042","Kari","Nordmann","K","Økonomi Lønn","Fleksitid","154,00","14,75","0,75","3,50","14,75","0,00","1,25","0,00","0,00","0,00","0,00",,,,,,"0,00","0,00","0,00","0,00")"
            << R"("0107","Per ""Kvikk""","Hansen","M","Salg","Skift","154,00","7,00","0,00","0,00","7,00","0,00","0,50","0,00","1,50","0,00","0,00",,,,,,"0,00","0,00","0,00","0,00")"
            << R"("0300","Ola","Inaktiv","M","Salg","Fleksitid","154,00","0,00","0,00","0,00","0,00","0,00","0,00","0,00","0,00","0,00","0,00",,,,,,"0,00","0,00","0,00","0,00")"
            << R"("","Lise","Berg","K","ØKONOMI Regnskap","","63,00","10,00","0,00","0,00","10,00","0,00","0,50","0,00","0,00","0,00","0,00",,,,,,"0,00","0,00","0,00","0,00")"
            << R"("0600","Siri","Aldri","K","Salg","Fleksitid","154,00","0,00","0,00","0,00","0,00","0,00","0,00","0,00","0,00","0,00","0,00",,,,,,"0,00","0,00","0,00","0,00")"
            << R"("0700","Leif","Sluttet","M","Salg","Fleksitid","154,00","0,00","0,00","0,00","0,00","0,00","0,00","0,00","0,00","0,00","0,00",,,,,,"0,00","0,00","0,00","0,00")");
        // The fields are ticked out of order on purpose: the columns must follow the report's own
        // order, with Etternavn first. Syk dager is empty, so the rows end in a bare comma.
        QTest::newRow("short list")
            << QStringList{QStringLiteral("Ut lunsj"), QStringLiteral("Etternavn"), QStringLiteral("Syk dager"),
                           QStringLiteral("Overtid I")}
            << (QByteArrayList()
            << R"("Etternavn","Ut lunsj","Overtid I","Syk dager")"
            << R"("Nordmann","1,25","0,00",)"
            << R"("Hansen","0,50","1,50",)"
            << R"("Inaktiv","0,00","0,00",)"
            << R"("Berg","0,50","0,00",)"
            << R"("Aldri","0,00","0,00",)"
            << R"("Sluttet","0,00","0,00",)");
        // clang-format on
    }

    void windowAndCsv()
    {
        QFETCH(QStringList, felt);
        QFETCH(QByteArrayList, linjer);
        m_f.aapne({QStringLiteral("NOEXCEL")});
        QCOMPARE(m_f.vindu->windowTitle(), QStringLiteral("Månedsrapport"));
        QCOMPARE(m_f.vindu->ListBox1()->count(), 3);
        QCOMPARE(m_f.vindu->ListBox1()->currentItem()->text(), QStringLiteral("Mai 2026"));
        kjoerApril(felt);
        QCOMPARE(m_f.r->miljoe.grensesnitt.meldinger, QStringList{});
        const QString fil = rapportmappe() + QStringLiteral("/MONTHREPORT.CSV");
        QCOMPARE(m_f.r->aapner.aapnet, QStringList{fil});
        // The progress window must be gone once the run is over.
        QCOMPARE(m_f.vindu->fremdriftsvindu(), nullptr);
        QCOMPARE(LesFil(fil), linjer.join("\r\n") + "\r\n");
    }

    // Checks chosen cells of a full workbook. An overtime caption gives way to the rate itself
    // when the employees share one rate text, and stays when their rates differ or there are none.
    void workbookWithRewrittenTitles()
    {
        m_f.aapne();
        m_f.r->aapner.arbeidsbok = true;
        kjoerApril({});
        QCOMPARE(m_f.r->miljoe.grensesnitt.meldinger, QStringList{});
        QCOMPARE(m_f.r->aapner.aapnet.size(), 1);
        const QString bok = m_f.r->aapner.aapnet.first();
        QVERIFY(bok.endsWith(QStringLiteral("/MONTHREPORT 2026-05-12 10.00.00.xlsx")));
        const QByteArray ark = LesArkivdel(bok, QStringLiteral("xl/worksheets/sheet1.xml"));
        const QByteArray tekster = LesArkivdel(bok, QStringLiteral("xl/sharedStrings.xml"));
        const QByteArray stiler = LesArkivdel(bok, QStringLiteral("xl/styles.xml"));
        QVERIFY(!ark.isEmpty());
        QVERIFY(!ark.contains("<f>") && !ark.contains("<f "));

        // The shared-string index of every text cell, looked up by its reference.
        QStringList delt;
        // After the split at each opening bracket, a text element begins with t> or with t and its
        // space attribute, while a closing tag begins with /t and is passed over. The texts keep
        // their order, so the position in delt is the index that the cells refer to.
        for (const QByteArray& biter : tekster.split('<'))
            if (biter.startsWith("t>") || biter.startsWith("t xml:space=\"preserve\">"))
                delt << QString::fromUtf8(biter.mid(biter.indexOf('>') + 1));
        const auto tekst = [&](const char* celle) {
            // The closing quote belongs to the search text; without it A1 would also match A10 and
            // A11.
            const QByteArray start = QByteArray("<c r=\"") + celle + "\"";
            const qsizetype i = ark.indexOf(start);
            if (i < 0)
                return QStringLiteral("<none>");
            // Takes the first value after the start of the cell, so a cell asked for here must
            // have a value of its own.
            const qsizetype v = ark.indexOf("<v>", i);
            const qsizetype slutt = ark.indexOf("</v>", v);
            const QByteArray verdi = ark.mid(v + 3, slutt - v - 3);
            // A cell marked t="s" holds an index into the shared texts; without the mark the value
            // is the number itself, returned as written.
            if (!ark.mid(i, v - i).contains("t=\"s\""))
                return QString::fromUtf8(verdi);
            return delt.value(verdi.toInt());
        };
        QCOMPARE(tekst("A1"), QStringLiteral("Månedsrapport April 2026"));
        QCOMPARE(tekst("A4"), QStringLiteral("Lønnsnr"));
        QCOMPARE(tekst("O4"), QStringLiteral("Overtid I")); // 40 % and 60 %: the caption stays
        QCOMPARE(tekst("P4"), QStringLiteral("50%"));       // one shared rate text
        QCOMPARE(tekst("Q4"), QStringLiteral("100%"));
        QCOMPARE(tekst("X4"), QStringLiteral("UB/Skifttillegg I")); // no texts at all
        QCOMPARE(tekst("A5"), QStringLiteral("0042"));
        QCOMPARE(tekst("E5"), QStringLiteral("Økonomi Lønn"));
        // Numbers are read back raw, so 154 has no decimals here; the two decimals come from the
        // cell format.
        QCOMPARE(tekst("G5"), QStringLiteral("154"));
        QCOMPARE(tekst("M5"), QStringLiteral("1.25"));
        QCOMPARE(tekst("B6"), QStringLiteral("Per \"Kvikk\""));
        QCOMPARE(tekst("O6"), QStringLiteral("1.5"));
        QCOMPARE(tekst("B8"), QStringLiteral("Lise"));
        QCOMPARE(tekst("B9"), QStringLiteral("Siri"));
        QCOMPARE(tekst("B10"), QStringLiteral("Leif"));
        QCOMPARE(tekst("A11"), QStringLiteral("<none>")); // Nils starts after April
        QCOMPARE(tekst("O5"), QStringLiteral("<none>"));  // zeros stay blank
        QVERIFY(stiler.contains("formatCode=\"0.00\""));
        QVERIFY(stiler.contains("<sz val=\"14\"/>"));
        QVERIFY(stiler.contains("<fgColor rgb=\"FFC0C0C0\"/>"));
        // With the variable set, the window is saved as a picture under that path and the workbook
        // is copied beside it with .xlsx added. Nothing is compared, and QFile::copy does not
        // replace an existing file.
        if (qEnvironmentVariableIsSet("KORVANTA_SKJERMBILDE")) {
            m_f.vindu->grab().save(qEnvironmentVariable("KORVANTA_SKJERMBILDE"));
            QFile::copy(bok, qEnvironmentVariable("KORVANTA_SKJERMBILDE") + QStringLiteral(".xlsx"));
        }
    }

    // A short list in another order, the whole sheet compared.
    void workbookSheetOfShortList()
    {
        m_f.aapne();
        m_f.r->aapner.arbeidsbok = true;
        kjoerApril({QStringLiteral("Overtid II"), QStringLiteral("Lønnsnr"), QStringLiteral("Ferie m/lønn")});
        // value(0) gives an empty path if nothing was opened, so the test then fails on the
        // comparison below instead of on an index out of range.
        const QString bok = m_f.r->aapner.aapnet.value(0);
        const QByteArray ark = LesArkivdel(bok, QStringLiteral("xl/worksheets/sheet1.xml"));
        const qsizetype fra = ark.indexOf("<sheetData>");
        // The 12 is the length of the closing tag, which is thereby kept in the compared piece.
        const QByteArray data = ark.mid(fra, ark.indexOf("</sheetData>") - fra + 12);
        // Rows without a value (Lise has no payroll number) are not written; zeros stay blank.
        // clang-format off
        QCOMPARE(data, QByteArray(
            R"(<sheetData><row r="1" spans="1:3"><c r="A1" s="1" t="s"><v>0</v></c></row>)"
            R"(<row r="4" spans="1:3"><c r="A4" s="2" t="s"><v>1</v></c><c r="B4" s="2" t="s"><v>2</v></c><c r="C4" s="2" t="s"><v>3</v></c></row>)"
            R"(<row r="5" spans="1:3"><c r="A5" t="s"><v>4</v></c></row><row r="6" spans="1:3"><c r="A6" t="s"><v>5</v></c></row>)"
            R"(<row r="7" spans="1:3"><c r="A7" t="s"><v>6</v></c></row><row r="9" spans="1:3"><c r="A9" t="s"><v>7</v></c></row>)"
            R"(<row r="10" spans="1:3"><c r="A10" t="s"><v>8</v></c></row></sheetData>)"));
        // clang-format on
        const QByteArray tekster = LesArkivdel(bok, QStringLiteral("xl/sharedStrings.xml"));
        // Texts are numbered by first use: title 0, Lønnsnr 1, 50% 2, Ferie m/lønn 3, then the
        // payroll numbers from 4 on, matching the values in the sheet. The 50% is the rewritten
        // caption of Overtid II.
        QVERIFY(tekster.endsWith("<si><t>Månedsrapport April 2026</t></si><si><t>Lønnsnr</t></si><si><t>50%</t></si>"
                                 "<si><t>Ferie m/lønn</t></si><si><t>0042</t></si><si><t>0107</t></si><si><t>0300</t>"
                                 "</si><si><t>0600</t></si><si><t>0700</t></si></sst>"));
        const QByteArray stiler = LesArkivdel(bok, QStringLiteral("xl/styles.xml"));
        // The look of the title, which differs from plain text by its font alone. The one after
        // it, with fill and border, is that of the captions in row 4.
        QVERIFY(stiler.contains(R"(<xf numFmtId="0" fontId="1" fillId="0" borderId="0" xfId="0" applyFont="1"/>)"));
        QVERIFY(stiler.contains(
            R"(<xf numFmtId="0" fontId="0" fillId="2" borderId="1" xfId="0" applyFill="1" applyBorder="1"/>)"));
    }

    void progressFollowsTheRegister()
    {
        m_f.aapne({QStringLiteral("NOEXCEL")});
        // Every step reaches the window when a beat passes between the employees.
        Tikkeklokke tikk;
        // Has to be in place before the run, because it records the steps while they happen.
        Fremdriftsopptak opptak;
        kjoerApril({QStringLiteral("Etternavn")});
        QCOMPARE(opptak.titler, QStringList{QStringLiteral("Månedsrapporten sender nå data over til Excel...")});
        // Six of the register's seven are reported (Nils starts in May), so the bar stops short of 100.
        QCOMPARE(opptak.posisjoner, (QList<int>{14, 28, 42, 57, 71, 85}));
        QCOMPARE(opptak.etiketter.first(), QStringLiteral("Kari Økonomi"));
    }

    // Within one beat the window shows the first employee's step and no other: the run does not
    // wait for a paint per employee.
    void progressIsPaintedOnTheBeat()
    {
        m_f.aapne({QStringLiteral("NOEXCEL")});
        Fremdriftsopptak opptak;
        kjoerApril({QStringLiteral("Etternavn")});
        // No ticking clock is set up here, so no beat passes during the run and the later steps
        // are not painted. 14 is the first of seven employees.
        QCOMPARE(opptak.posisjoner, QList<int>{14});
        QCOMPARE(opptak.etiketter, QStringList{QStringLiteral("Kari Økonomi")});
    }

    // A month file that vanishes after the list was made ends the run, not the program.
    void vanishedMonthFileEndsTheRun()
    {
        m_f.aapne({QStringLiteral("NOEXCEL")});
        // The file is removed after the window has made its list, so April can still be chosen and
        // the fault shows up during the run itself.
        QVERIFY(QFile::remove(HentMaanedsfilnavn(4, 2026)));
        kjoerApril({QStringLiteral("Etternavn")});
        QCOMPARE(m_f.r->miljoe.grensesnitt.meldinger,
                 QStringList{QStringLiteral("[44] Feil: Finner ikke månedsfil.4-2026.DTA")});
        // The missing file is reported as an ordinary message and must not count as a serious
        // error as well.
        QVERIFY(m_f.r->miljoe.grensesnitt.alvorligeFeil.isEmpty());
        // The caption line is already written when the month fails to load, so the file exists and
        // holds that line alone.
        QCOMPARE(LesFil(rapportmappe() + QStringLiteral("/MONTHREPORT.CSV")), QByteArray("\"Etternavn\"\r\n"));
        QVERIFY(m_f.vindu->StartBtn()->isEnabled());
    }

    void tornMonthLeavesNoRow()
    {
        m_f.aapne({QStringLiteral("NOEXCEL")});
        // Damages the April timesheet of employee 2, who is Per, and leaves those of the others
        // readable.
        OedeleggTimeliste(2, 4, 2026);
        kjoerApril({QStringLiteral("Etternavn")});
        // Per's row is dropped whole instead of being written with zeros, and the employees after
        // him are still reported.
        QCOMPARE(LesFil(rapportmappe() + QStringLiteral("/MONTHREPORT.CSV")),
                 QByteArray("\"Etternavn\"\r\n\"Nordmann\"\r\n\"Inaktiv\"\r\n\"Berg\"\r\n\"Aldri\"\r\n"
                            "\"Sluttet\"\r\n"));
        // The one left out is named in a single message with his month as 04/2026, so the user can
        // see that the report is incomplete.
        QCOMPARE(m_f.r->miljoe.grensesnitt.meldinger,
                 QStringList{QStringLiteral("Disse timelistene er korrupte og ble ikke tatt med i rapporten:\n"
                                            "Per \"Kvikk\" Hansen: 04/2026")});
    }
};

QTEST_MAIN(TestMaanedsrapport)
#include "tst_Maanedsrapport.moc"
