/*
 * Checks the quarterly sick-leave document at two levels: how one number becomes cell text, and
 * how a filled FStatRec comes out as a table in an .odt file. The document test sets a few months
 * by hand, runs Summer on them, lets Skriv write the file into a temporary folder and then reads
 * content.xml back from the archive. LesTabell turns that XML into rows of strings, so the
 * expected rows can be compared cell by cell. Rounding, blank zeros, column order and sums are
 * therefore judged on the saved file and not on anything held in memory.
 */
#include <QTest>
#include <QXmlStreamReader>

#include "reports/sickstat/Sykestatistikkdokument.h"
#include "tests/reports/Arbeidsbokleser.h"
#include "tests/support/TestMiljoe.h"

namespace {

// The rows of the document's table as the .odt stores them, one text per cell (covered cells empty).
QList<QStringList> LesTabell(const QString& odt)
{
    // An XML error also makes atEnd() true, so a broken document ends the loop and gives the rows
    // read so far; the row count in odt() then fails.
    QList<QStringList> rader;
    QXmlStreamReader x(LesArkivdel(odt, QStringLiteral("content.xml")));
    QString celle;
    // Text is gathered between the start and end of a cell, so headings and paragraphs outside the
    // table are left out. Several pieces of text in one cell are joined with nothing between them.
    bool iCelle = false;
    int spenn = 1;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"table-row")
            rader << QStringList();
        else if (x.isStartElement() && (x.name() == u"table-cell" || x.name() == u"covered-table-cell")) {
            iCelle = true;
            celle.clear();
            // name() gives the local name, but attributes are looked up with their prefix. A
            // missing attribute reads as 0 and is raised to 1. A span of 2 adds the text and one
            // empty string, which keeps later cells at their true column numbers.
            spenn = qMax(1, x.attributes().value(QStringLiteral("table:number-columns-spanned")).toInt());
        } else if (x.isEndElement() && (x.name() == u"table-cell" || x.name() == u"covered-table-cell")) {
            iCelle = false;
            rader.last() << celle;
            // A merged cell stands for the cells it covers; they follow it empty.
            for (; spenn > 1; --spenn)
                rader.last() << QString();
        } else if (x.isCharacters() && !x.isWhitespace() && iCelle)
            celle += x.text();
    }
    return rader;
}

} // namespace

class TestSykestatistikkdokument : public QObject {
    Q_OBJECT

private slots:
    void celle_data()
    {
        QTest::addColumn<double>("verdi");
        QTest::addColumn<QString>("tekst");
        // Zero and whatever rounds to zero give an empty cell. Halves go to the even neighbour:
        // 0.5 becomes 0 and is blank, while 1.5 and 2.5 both become 2.
        QTest::newRow("0") << 0.0 << QString();
        QTest::newRow("0.4") << 0.4 << QString();
        QTest::newRow("0.5 to even") << 0.5 << QString();
        QTest::newRow("0.6") << 0.6 << QStringLiteral("1");
        QTest::newRow("1.5") << 1.5 << QStringLiteral("2");
        QTest::newRow("2.5") << 2.5 << QStringLiteral("2");
        QTest::newRow("1234") << 1234.0 << QStringLiteral("1234");
    }

    void celle()
    {
        QFETCH(double, verdi);
        QTEST(Sykestatistikkdokument::Celle(verdi), "tekst");
    }

    void odt_data()
    {
        QTest::addColumn<QString>("avdeling");
        QTest::addColumn<QString>("vist");
        // The list's entry for the whole firm and an empty choice must both be shown as ALLE; a
        // department is shown by its own name.
        QTest::newRow("all") << QStringLiteral("(Alle avdelinger)") << QStringLiteral("ALLE");
        QTest::newRow("none chosen") << QString() << QStringLiteral("ALLE");
        QTest::newRow("one") << QStringLiteral("SALG") << QStringLiteral("SALG");
    }

    void odt()
    {
        QFETCH(QString, avdeling);
        QFETCH(QString, vist);
        FStatRec stat;
        // First index 1 is full time and 2 part time, second index 1 is men and 2 women, and
        // months count from 0 within the quarter. An FType entry holds cases, then days.
        auto& jan = stat.Stillingstype[1].Kjonn[2].Mnd[0];
        jan.MDagsverk = 40;
        jan.FType[1] = {1, 2.0f};
        jan.FType[9] = {1, 20.6f};
        // Two cases with 0.4 days: the cases must show although the days round away to a blank.
        jan.FType[7] = {2, 0.4f};
        auto& mennMars = stat.Stillingstype[2].Kjonn[1].Mnd[2];
        mennMars.MDagsverk = 12;
        mennMars.FType[10] = {1, 3.5f};
        // Run after the last figure is set, because the expected rows for the quarter and the
        // total hold sums over the months.
        Sykestatistikk::Summer(stat);

        TempKatalog mappe;
        const QString navn = Sykestatistikkdokument::Skriv(stat, 2026, 1, avdeling, mappe.sti());
        QCOMPARE(navn, mappe.fil(QStringLiteral("Sykefraværsstatistikk 1. kvartal 2026.odt")));
        const QString innhold = QString::fromUtf8(LesArkivdel(navn, QStringLiteral("content.xml")));
        // Searched in the raw XML, so label and value must lie in one run of text with no markup
        // between them.
        QVERIFY(innhold.contains(QStringLiteral("Avdeling: ") + vist));
        QVERIFY(innhold.contains(QStringLiteral("År: 2026")));
        QVERIFY(innhold.contains(QStringLiteral("Kvartal: 1")));

        const QList<QStringList> rader = LesTabell(navn);
        // Two heading rows, four groups of three months and a quarter row, and the total: 2 + 4 *
        // 4 + 1 = 19. This stands before the indexing below, since a failed comparison leaves the
        // test.
        QCOMPARE(rader.size(), 19);
        // Each heading spans a pair of columns starting at 2, so the fifth lies at 2 + 2 * 4 = 10
        // and the tenth at 20.
        QCOMPARE(rader[0].value(2), QStringLiteral("Sykefravær-Egenmelding"));
        QCOMPARE(rader[0].value(10), QStringLiteral("Sykefravær-Sykemelding over 56 dager"));
        QCOMPARE(rader[0].value(20), QStringLiteral("Andre permisjoner-Uten lønn"));
        QCOMPARE(rader[1].mid(2, 2), (QStringList{QStringLiteral("Tilfeller"), QStringLiteral("Dager")}));
        const auto rad = [](std::initializer_list<const char*> celler) {
            QStringList r;
            for (const char* c : celler)
                r << QString::fromUtf8(c);
            return r;
        };
        // Man-days, then cases and days of entries 1, 2, 8, 9, 10, 3, 4, 5, 6, 7.
        QCOMPARE(rader[2], rad({"Heltid, kvinner, januar",
                                "40",
                                "1",
                                "2",
                                "",
                                "",
                                "",
                                "",
                                "1",
                                "21",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "2",
                                ""}));
        QCOMPARE(rader[5].first(), QStringLiteral("Heltid, kvinner, kvartalet"));
        QCOMPARE(rader[5].value(1), QStringLiteral("40"));
        QCOMPARE(rader[6].first(), QStringLiteral("Heltid, menn, januar"));
        // The fourth group starts at row 2 + 3 * 4 = 14, which puts its March at 16. Entry 10 is
        // fifth in the column order and fills cells 10 and 11; its 3.5 days round to the even 4.
        QCOMPARE(rader[16], rad({"Deltid, menn, mars",
                                 "12",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "1",
                                 "4",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "",
                                 "",
                                 ""}));
        // Man-days are 40 + 12 = 52, and the entries of both months meet in one row.
        QCOMPARE(rader[18], rad({"Totalt", "52", "1", "2", "", "", "", "", "1", "21", "1",
                                 "4",      "",   "",  "",  "", "", "", "", "",  "2",  ""}));
    }
};

QTEST_MAIN(TestSykestatistikkdokument)
#include "tst_Sykestatistikkdokument.moc"
