/*
 * Checks the helpers that reports use to write a workbook or a CSV file: column letters, number
 * and text fields, cell rules, page layout, filters and command line parsing. Most checks are
 * table driven, with a data slot feeding rows to the test slot of the same name. Workbook rules
 * are tested on a Regneark held in memory, while the streaming tests save a real file and read it
 * back. The expected texts and formats are exact, so a change in rounding, quoting or separators
 * shows up here.
 */
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>

#include "core/data/DatoKlokke.h"
#include "reports/frame/Arkoppsett.h"
#include "reports/frame/Rapportrutiner.h"
#include "reports/frame/Regneark.h"
#include "reports/frame/TExcelKolonne.h"
#include "reports/frame/TRapportramme.h"
#include "tests/reports/Arbeidsbokleser.h"
#include "tests/support/TestMiljoe.h"

// Qt Test runs the private slots by name and calls a slot ending in _data first to fill the table
// for its partner. A new table therefore needs the matching name, and its column names must equal
// the names given to QFETCH.
class TestRapportrutiner : public QObject {
    Q_OBJECT
private slots:
    // Column numbers start at 1 and there is no zero digit, so the rows sit on both sides of each
    // change in length: 26 is Z and 27 is AA, 26 + 676 = 702 is ZZ and 703 is AAA, 702 + 17576 =
    // 18278 is ZZZ.
    void columnLetters_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("bokstaver");
        QTest::newRow("1") << 1 << "A";
        QTest::newRow("26") << 26 << "Z";
        QTest::newRow("27") << 27 << "AA";
        QTest::newRow("52") << 52 << "AZ";
        QTest::newRow("53") << 53 << "BA";
        QTest::newRow("702") << 702 << "ZZ";
        QTest::newRow("703") << 703 << "AAA";
        QTest::newRow("18278") << 18278 << "ZZZ";
        QTest::newRow("18279") << 18279 << "AAAA";
    }

    void columnLetters()
    {
        QFETCH(int, n);
        QFETCH(QString, bokstaver);
        QCOMPARE(TExcelKolonne::KolonneBokstav(n), bokstaver);
        // Celle joins the letters from KolonneNr with Rad, so column 27 on row 6 must give AA6.
        TExcelKolonne k;
        k.KolonneNr = n;
        k.Rad = 6;
        QCOMPARE(k.Celle(), bokstaver + QStringLiteral("6"));
    }

    // NesteKolonne counts on the letters themselves: a Z turns into A and carries to the left, so
    // AZ gives BA, and ZZ grows to AAA. An empty text counts as the place before A, and lower case
    // input comes back in upper case.
    void nextColumn_data()
    {
        QTest::addColumn<QString>("bokstaver");
        QTest::addColumn<QString>("neste");
        QTest::newRow("empty") << ""
                               << "A";
        QTest::newRow("A") << "A"
                           << "B";
        QTest::newRow("Y") << "Y"
                           << "Z";
        QTest::newRow("Z") << "Z"
                           << "AA";
        QTest::newRow("AZ") << "AZ"
                            << "BA";
        QTest::newRow("lower case") << "az"
                                    << "BA";
        QTest::newRow("ZY") << "ZY"
                            << "ZZ";
        QTest::newRow("ZZ") << "ZZ"
                            << "AAA";
    }

    void nextColumn()
    {
        QFETCH(QString, bokstaver);
        QFETCH(QString, neste);
        QCOMPARE(NesteKolonne(bokstaver), neste);
    }

    // The mode decides the wrapping and not the digits: 0 is bare, 1 is quoted, 2 is quoted with a
    // comma after, and 11 is quoted but leaves zero as an empty field. The decimal sign is a comma
    // with two decimals and no grouping, which is why the quoted modes can stand in a comma
    // separated line.
    void csvNumbers_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<double>("verdi");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("mode 0") << 0 << 7.5 << "7,50";
        QTest::newRow("mode 1") << 1 << 162.75 << "\"162,75\"";
        QTest::newRow("mode 1 no grouping") << 1 << 1234.5 << "\"1234,50\"";
        QTest::newRow("mode 2 comma after") << 2 << 1.0 << "\"1,00\",";
        QTest::newRow("mode 11 zero") << 11 << 0.0 << "\"\"";
        QTest::newRow("mode 11 value") << 11 << 3.25 << "\"3,25\"";
        QTest::newRow("mode 0 zero") << 0 << 0.0 << "0,00";
        QTest::newRow("mode 1 zero") << 1 << 0.0 << "\"0,00\"";
        QTest::newRow("negative") << 1 << -7.25 << "\"-7,25\"";
        QTest::newRow("negative mode 0") << 0 << -0.5 << "-0,50";
        // -0.001 rounds to zero, and the sign must go with it; a reader of the file should not
        // meet -0,00.
        QTest::newRow("tiny negative is no minus zero") << 0 << -0.001 << "0,00";
        // 0.125 and 0.375 are exact in binary, so they are true ties: 12.5 hundredths go down to
        // the even 12, and 37.5 go up to the even 38. A tie such as 0.135 would not do, as it has
        // no exact double.
        QTest::newRow("half to even down") << 0 << 0.125 << "0,12";
        QTest::newRow("half to even up") << 0 << 0.375 << "0,38";
        // The subtraction leaves a tiny binary remainder beside 2, which must not reach the text.
        QTest::newRow("float noise") << 0 << (17.10 - 15.10) << "2,00";
        QTest::newRow("negative below one") << 1 << -0.05 << "\"-0,05\"";
        // 1e17 is 1e19 hundredths, more than a signed 64-bit integer can hold (about 9.2e18).
        // These rows guard the path for values that cannot be counted as whole hundredths, in each
        // of the four modes.
        QTest::newRow("beyond a count of hundredths") << 0 << 1e17 << "100000000000000000,00";
        QTest::newRow("beyond, quoted") << 1 << 1e17 << "\"100000000000000000,00\"";
        QTest::newRow("beyond, comma after") << 2 << -1e17 << "\"-100000000000000000,00\",";
        QTest::newRow("beyond, mode 11") << 11 << 1e17 << "\"100000000000000000,00\"";
    }

    void csvNumbers()
    {
        QFETCH(int, modus);
        QFETCH(double, verdi);
        QFETCH(QString, tekst);
        // The machine's locale must not leak in, whatever it is.
        const QLocale foer;
        // Two of the locales differ in decimal sign and grouping, so a helper that formatted
        // through the default QLocale would give different text from one round to the next. The C
        // library's numeric locale is held at "C" meanwhile.
        for (const QLocale& l : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                                 QLocale(QLocale::German, QLocale::Germany)}) {
            QLocale::setDefault(l);
            std::setlocale(LC_NUMERIC, "C");
            QCOMPARE(LagCsvTall(modus, verdi), tekst);
            // A line built in UTF-8 gets the same field after what it holds.
            QByteArray linje = "x,";
            // The buffer starts with x, so the check also proves that LeggTilCsvTall appends
            // rather than overwrites, and that it agrees byte for byte with LagCsvTall.
            LeggTilCsvTall(linje, modus, verdi);
            QCOMPARE(linje, "x," + tekst.toUtf8());
        }
        // The default locale is shared by the whole process, so it is put back for the tests that
        // follow.
        QLocale::setDefault(foer);
    }

    // A field is quoted even when plain or empty. Quotes inside are doubled, which lets a reader
    // tell them from the closing one, while a comma needs no change once it is inside the quotes.
    void csvText_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("felt");
        QTest::newRow("plain") << "Salg"
                               << "\"Salg\"";
        QTest::newRow("quote doubled") << "Ola \"Kvikk\" Nordmann"
                                       << "\"Ola \"\"Kvikk\"\" Nordmann\"";
        QTest::newRow("comma kept inside") << "Hansen, Per"
                                           << "\"Hansen, Per\"";
        QTest::newRow("empty") << ""
                               << "\"\"";
    }

    void csvText()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, felt);
        QCOMPARE(CsvTekst(tekst), felt);
    }

    // What SkrivCelle leaves in the cell: its kind, text or number, and number format.
    void writeCellRules_data()
    {
        QTest::addColumn<QString>("streng");
        QTest::addColumn<int>("ord");
        QTest::addColumn<double>("reell");
        QTest::addColumn<bool>("nullHvisNull");
        QTest::addColumn<bool>("totalKolonne");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<double>("tall");
        QTest::addColumn<QString>("format");
        const int tom = static_cast<int>(Regneark::Type::Tom);
        const int tekst = static_cast<int>(Regneark::Type::Tekst);
        const int tall = static_cast<int>(Regneark::Type::Tall);
        // The order of choice is text, then a nonzero CelleWord, then a nonzero CelleReal, then
        // perhaps a zero. In the third row the word 3 beats the real 5.0 and is written without a
        // number format; the format 0.00 belongs to reals.
        QTest::newRow("text wins over real") << "x" << 0 << 5.0 << false << false << tekst << "x" << 0.0 << "";
        QTest::newRow("text wins over word") << "x" << 3 << 0.0 << false << false << tekst << "x" << 0.0 << "";
        QTest::newRow("word wins over real") << "" << 3 << 5.0 << false << false << tall << "" << 3.0 << "";
        QTest::newRow("real rounded, format") << "" << 0 << 7.456 << false << false << tall << "" << 7.46 << "0.00";
        // Reals are rounded before they are stored, not just shown rounded: 2.125 is kept as 2.12
        // and 2.375 as 2.38, both exact ties going to the even digit.
        QTest::newRow("real half to even down") << "" << 0 << 2.125 << false << false << tall << "" << 2.12 << "0.00";
        QTest::newRow("real half to even up") << "" << 0 << 2.375 << false << false << tall << "" << 2.38 << "0.00";
        QTest::newRow("negative real") << "" << 0 << -1.5 << false << false << tall << "" << -1.5 << "0.00";
        // A zero is written when the caller asks for it and the column is a total column. With one
        // of the two missing, the cell stays empty, as the next two rows show.
        QTest::newRow("zero in total column") << "" << 0 << 0.0 << true << true << tall << "" << 0.0 << "";
        QTest::newRow("zero, not a total column") << "" << 0 << 0.0 << true << false << tom << "" << 0.0 << "";
        QTest::newRow("zero, not asked") << "" << 0 << 0.0 << false << true << tom << "" << 0.0 << "";
    }

    void writeCellRules()
    {
        QFETCH(QString, streng);
        QFETCH(int, ord);
        QFETCH(double, reell);
        QFETCH(bool, nullHvisNull);
        QFETCH(bool, totalKolonne);
        QFETCH(int, type);
        QFETCH(QString, tekst);
        QFETCH(double, tall);
        QFETCH(QString, format);
        // Each row gets a fresh sheet, so the cell count at the end speaks for this one SkrivCelle
        // call.
        Regneark ark;
        TExcelKolonne k;
        k.KolonneNr = 3;
        k.Rad = 6;
        k.CelleString = streng;
        k.CelleWord = ord;
        k.CelleReal = reell;
        k.TotalKolonne = totalKolonne;
        k.SkrivCelle(ark, nullHvisNull);
        const Regneark::Celle c = ark.celle(6, 3);
        QCOMPARE(static_cast<int>(c.type), type);
        QCOMPARE(c.tekst, tekst);
        QCOMPARE(c.tall, tall);
        QCOMPARE(c.stil.nummerformat, format);
        // An empty result must not even create a cell; a blank cell that was merely formatted
        // would be counted here.
        QCOMPARE(ark.antallCeller(), type == static_cast<int>(Regneark::Type::Tom) ? 0 : 1);
    }

    void titlesAndUniqueTitles()
    {
        Regneark ark;
        TExcelKolonne k;
        k.KolonneNr = 2;
        k.Rad = 4;
        k.Tittel = QStringLiteral("Overtid I");
        // skrivtittel notes the row in TittelRad, which skrivtittelOppdatert needs later when Rad
        // has moved on.
        k.skrivtittel(ark);
        QCOMPARE(k.TittelRad, 4);
        const Regneark::Celle tittel = ark.celle(4, 2);
        QCOMPARE(tittel.tekst, QStringLiteral("Overtid I"));
        QVERIFY(tittel.stil.graa && tittel.stil.kanter == Regneark::AlleKanter);

        // One distinct rate text replaces the caption; two or none leave the caption.
        k.NesteLinje();
        // Rad is now below the title, as it would be after data rows. skrivtittelOppdatert must go
        // back to row 4 by itself, and it leaves Rad there.
        k.NesteLinje();
        k.leggTilUnikTittel(QStringLiteral("50%"));
        // The empty text and the repeated 50% must not count as new titles; if they did, there
        // would be more than one and the caption would stay.
        k.leggTilUnikTittel(QString());
        k.leggTilUnikTittel(QStringLiteral("50%"));
        k.skrivtittelOppdatert(ark);
        QCOMPARE(k.Rad, 4);
        QCOMPARE(ark.celle(4, 2).tekst, QStringLiteral("50%"));
        k.leggTilUnikTittel(QStringLiteral("100%"));
        // 100% was added last but comes first, so the list is kept sorted as text and not in order
        // of arrival.
        QCOMPARE(*k.UnikeTitler, (QStringList{QStringLiteral("100%"), QStringLiteral("50%")}));
        // With two distinct texts the earlier replacement has to be undone: cell B4 goes from 50%
        // back to Overtid I.
        k.skrivtittelOppdatert(ark);
        QCOMPARE(ark.celle(4, 2).tekst, QStringLiteral("Overtid I"));
    }

    // A streamed sheet writes rows out as it goes, begins new sheets, and is finished under the name
    // asked for; one never finished leaves nothing behind.
    void streamedSheets()
    {
        TempKatalog mappe;
        const QString underveis = mappe.fil(QStringLiteral("bok.part"));
        const QString ferdig = mappe.fil(QStringLiteral("bok.xlsx"));
        {
            Regneark ark;
            // An empty string means success, here and for lagre further down; otherwise the text
            // would fail the comparison and be printed.
            QCOMPARE(ark.stroem(underveis), QString());
            // The widths are set before the first row goes out because a worksheet's XML has its
            // column section ahead of the rows. They are set once, yet must also be found in the
            // second sheet, which is checked below.
            ark.settKolonnebredde(2, 3, 16);
            ark.skrivTekst(1, 1, QStringLiteral("Første"));
            ark.skrivTall(2, 2, 7.5);
            ark.skrivUt(1);
            QCOMPARE(ark.antallCeller(), 1); // row 1 is no longer held
            // Straight out below the held rows: they go first; into a held row it is held too.
            ark.skrivTekst(3, 1, QStringLiteral("Holdt"));
            ark.stroemTall(3, 2, 1.25, QStringLiteral("0,00"));
            // Held now are B2, A3 and B3. stroemTall joined row 3 in memory because A3 was already
            // waiting there; writing it straight out would have put the row's cells in the file
            // apart from each other.
            QCOMPARE(ark.antallCeller(), 3);
            ark.stroemTekst(4, 1, QByteArrayLiteral("Rett ut Æ"));
            ark.stroemTall(4, 2, 2.5, QStringLiteral("0,00"));
            ark.stroemTall(4, 3, 3);
            // Streaming to row 4 pushed rows 2 and 3 out first, and its own cells went directly to
            // the file, so nothing is held.
            QCOMPARE(ark.antallCeller(), 0);
            ark.nyttArk();
            QCOMPARE(ark.antallCeller(), 0);
            ark.skrivTekst(1, 1, QStringLiteral("Andre"));
            // lagre finishes the workbook under the final name, taking the pending A1 of the
            // second sheet with it; no skrivUt is needed first.
            QCOMPARE(ark.lagre(ferdig), QString());
        }
        QVERIFY(!QFile::exists(underveis));
        QCOMPARE(LesArkceller(ferdig, 1).value(QStringLiteral("A1")).verdi, QStringLiteral("Første"));
        QCOMPARE(LesArkceller(ferdig, 1).value(QStringLiteral("B2")).verdi, QStringLiteral("7.5"));
        const QMap<QString, Arkcelle> ark1 = LesArkceller(ferdig, 1);
        QCOMPARE(ark1.value(QStringLiteral("A3")).verdi, QStringLiteral("Holdt"));
        // Value and format are joined with a bar to check both at once. The format went in as 0,00
        // and must be stored as 0.00, since workbook files use the point.
        QCOMPARE(ark1.value(QStringLiteral("B3")).verdi + u'|' + ark1.value(QStringLiteral("B3")).format,
                 QStringLiteral("1.25|0.00"));
        QVERIFY(ark1.value(QStringLiteral("A4")).tekst);
        QCOMPARE(ark1.value(QStringLiteral("A4")).verdi, QStringLiteral("Rett ut Æ"));
        QCOMPARE(ark1.value(QStringLiteral("B4")).verdi + u'|' + ark1.value(QStringLiteral("B4")).format,
                 QStringLiteral("2.5|0.00"));
        // C4 was streamed without a format, so nothing follows the bar.
        QCOMPARE(ark1.value(QStringLiteral("C4")).verdi + u'|' + ark1.value(QStringLiteral("C4")).format,
                 QStringLiteral("3|"));
        // A lone A1 shows that no cell from the first sheet spilled over into the second.
        QCOMPARE(LesArkceller(ferdig, 2).keys(), QStringList{QStringLiteral("A1")});
        QCOMPARE(LesArkceller(ferdig, 2).value(QStringLiteral("A1")).verdi, QStringLiteral("Andre"));
        const QByteArray bok = LesArkivdel(ferdig, QStringLiteral("xl/workbook.xml"));
        QVERIFY(bok.contains("name=\"Ark1\"") && bok.contains("name=\"Ark2\""));
        QVERIFY(LesArkivdel(ferdig, QStringLiteral("xl/worksheets/sheet2.xml")).contains("<col min=\"2\" max=\"3\""));

        {
            // This sheet is written to but never given to lagre. Its destruction must remove the
            // unfinished file, even though row 1 has already gone out.
            Regneark ark;
            QCOMPARE(ark.stroem(underveis), QString());
            ark.skrivTekst(1, 1, QStringLiteral("Halv"));
            ark.skrivUt(1);
        }
        QVERIFY(!QFile::exists(underveis));
    }

    // A streamed sheet keeps its merged cells and notes as a sheet held whole keeps them, also when
    // rows go out one at a time, several at once, or with a new sheet.
    void streamedMergesAndNotes()
    {
        TempKatalog mappe;
        const QString ferdig = mappe.fil(QStringLiteral("bok.xlsx"));
        {
            Regneark ark;
            QCOMPARE(ark.stroem(mappe.fil(QStringLiteral("bok.part"))), QString());
            ark.skrivTekst(1, 2, QStringLiteral("Mars 2026"));
            // B1 to E1 are made bold though B1 alone has text. The check on E1 below shows that
            // covered cells keep their style after the merge.
            for (int k = 2; k <= 5; ++k)
                ark.settFet(1, k);
            // The arguments are row, first column and last column, so 1, 2, 5 becomes B1:E1.
            ark.slaaSammen(1, 2, 5);
            ark.skrivUt(1);
            QCOMPARE(ark.antallCeller(), 0);
            ark.skrivTekst(2, 1, QStringLiteral("Kari"));
            ark.settKommentar(2, 3, QStringLiteral("2. påskedag"));
            ark.settKommentar(3, 4, QStringLiteral("Barn syk")); // a row with a note and no cell
            ark.skrivTekst(4, 2, QStringLiteral("April 2026"));
            ark.slaaSammen(4, 2, 3);
            // Sends rows 2 to 4 out in one call, including row 3, which has a note but no cell,
            // and the merge on row 4.
            ark.skrivUt(4);
            // This note is still pending when the new sheet begins. It must end up as B5 on the
            // first sheet and not move along to the second.
            ark.settKommentar(5, 2, QStringLiteral("Neste ark"));
            ark.nyttArk();
            ark.skrivTekst(1, 1, QStringLiteral("Andre"));
            ark.slaaSammen(1, 1, 2);
            ark.settKommentar(1, 1, QStringLiteral("Notat"));
            QCOMPARE(ark.lagre(ferdig), QString());
        }
        QCOMPARE(LesSammenslaainger(ferdig), (QStringList{QStringLiteral("B1:E1"), QStringLiteral("B4:C4")}));
        QCOMPARE(LesSammenslaainger(ferdig, 2), QStringList{QStringLiteral("A1:B1")});
        QCOMPARE(LesArkceller(ferdig, 1).value(QStringLiteral("B1")).verdi, QStringLiteral("Mars 2026"));
        QCOMPARE(LesArkceller(ferdig, 1).value(QStringLiteral("B4")).verdi, QStringLiteral("April 2026"));
        QCOMPARE(LesArkstiler(ferdig).value(QStringLiteral("E1")).fet, true);
        const QMap<QString, QString> notater = LesKommentarer(ferdig);
        // The whole map is compared, so a lost note, an extra one or one on the wrong sheet fails
        // here.
        QCOMPARE(notater, (QMap<QString, QString>{{QStringLiteral("C2"), QStringLiteral("2. påskedag")},
                                                  {QStringLiteral("D3"), QStringLiteral("Barn syk")},
                                                  {QStringLiteral("B5"), QStringLiteral("Neste ark")}}));
        QCOMPARE(LesKommentarer(ferdig, 2), (QMap<QString, QString>{{QStringLiteral("A1"), QStringLiteral("Notat")}}));
    }

    void pageConventions()
    {
        Regneark ark;
        SkrivArktittel(ark, QStringLiteral("Timeliste"));
        // The block takes two columns from the given one, here 8 and 9, and three rows: heading,
        // labels and dates. Column 9 therefore holds Til on row 2 and the end date on row 3.
        SkrivTidsromblokk(ark, 8, QStringLiteral("Tidsrom"), QDate(2026, 5, 1), QDate(2026, 5, 31));
        SkrivOverskriftsrad(ark, 5, {QStringLiteral("Lønnsnr"), QStringLiteral("Navn")});
        QCOMPARE(ark.celle(1, 1).tekst, QStringLiteral("Timeliste"));
        QCOMPARE(ark.celle(1, 1).stil.punkt, 20);
        QCOMPARE(ark.celle(1, 8).tekst, QStringLiteral("Tidsrom"));
        QCOMPARE(ark.celle(1, 8).stil.punkt, 16);
        QCOMPARE(ark.celle(2, 9).tekst, QStringLiteral("Til"));
        QVERIFY(ark.celle(2, 8).stil.fet && ark.celle(2, 9).stil.fet);
        // Workbook dates are day numbers: 1 January 2026 is 46023, and the 31 + 28 + 31 + 30 days
        // up to 1 May add 120, giving 46143.
        QCOMPARE(ark.celle(3, 8).tall, 46143.0); // 1 May 2026 as a date value
        QCOMPARE(ark.celle(3, 9).stil.nummerformat, QStringLiteral("dd.mm.yyyy"));
        // The block is outlined, not ruled inside.
        using R = Regneark;
        // Rows of the table are sheet rows 1 to 3, and its columns are sheet columns 8 and 9. Each
        // cell has just the edges that face outwards, so the heading cell has left and top, and
        // the first label has left alone.
        const int forventet[3][2] = {{R::Venstre | R::Topp, R::Hoeyre | R::Topp},
                                     {R::Venstre, R::Hoeyre},
                                     {R::Venstre | R::Bunn, R::Hoeyre | R::Bunn}};
        for (int rad = 1; rad <= 3; ++rad) {
            for (int k = 0; k < 2; ++k) {
                QCOMPARE(ark.celle(rad, 8 + k).stil.kanter, forventet[rad - 1][k]);
                QVERIFY(ark.celle(rad, 8 + k).stil.graa);
            }
        }
        QCOMPARE(ark.celle(5, 2).tekst, QStringLiteral("Navn"));
        QCOMPARE(ark.celle(5, 2).stil.kanter, int(R::AlleKanter));
        QVERIFY(ark.celle(5, 1).stil.graa);
    }

    void fixedColumnNumbers_data()
    {
        QTest::addColumn<double>("verdi");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("skrevet");
        QTest::addColumn<double>("tall");
        QTest::addColumn<QString>("cellformat");
        // The value is rounded first and tested for zero afterwards. 0.004 becomes 0.00 and is
        // therefore left out just like a real zero, while the cell still gets its number format.
        QTest::newRow("rounded half to even") << 7.125 << "0,00" << true << 7.12 << "0.00";
        QTest::newRow("zero not written, format kept") << 0.0 << "0,00" << false << 0.0 << "0.00";
        QTest::newRow("rounds to zero") << 0.004 << "0,00" << false << 0.0 << "0.00";
        // A format of blanks counts as no format. Blanks around a real one are trimmed, and the
        // one between # and ## is a thousands separator that becomes a comma.
        QTest::newRow("blank format") << 1.5 << "   " << true << 1.5 << "";
        QTest::newRow("typed format translated") << 1234.5 << " # ##0,0 " << true << 1234.5 << "#,##0.0";
    }

    void fixedColumnNumbers()
    {
        QFETCH(double, verdi);
        QFETCH(QString, format);
        QFETCH(bool, skrevet);
        QFETCH(double, tall);
        QFETCH(QString, cellformat);
        Regneark ark;
        SkrivDesimalcelle(ark, 6, 2, verdi, format);
        const Regneark::Celle c = ark.celle(6, 2);
        QCOMPARE(c.type == Regneark::Type::Tall, skrevet);
        QCOMPARE(c.tall, tall);
        QCOMPARE(c.stil.nummerformat, cellformat);
        // Whole numbers follow another rule than decimals: a zero is written as a number.
        SkrivHeltallcelle(ark, 6, 3, 0);
        QCOMPARE(ark.celle(6, 3).type, Regneark::Type::Tall);
        // A text that begins with an equals sign must be stored as text and not turned into
        // something to calculate.
        SkrivTekstcelle(ark, 6, 1, QStringLiteral("=\"0042\""));
        QCOMPARE(ark.celle(6, 1).type, Regneark::Type::Tekst);
    }

    // The workbook and the CSV part ways at zero: the cell is left without a number, but the CSV
    // field must still be there as 0,00 so that later fields keep their place.
    void rowWriters_data()
    {
        QTest::addColumn<double>("verdi");
        QTest::addColumn<bool>("skrevet");
        QTest::addColumn<double>("tall");
        QTest::addColumn<QString>("csv");
        QTest::newRow("zero") << 0.0 << false << 0.0 << "\"0,00\",";
        QTest::newRow("half down to even") << 0.125 << true << 0.12 << "\"0,12\",";
        QTest::newRow("half up to even") << 0.375 << true << 0.38 << "\"0,38\",";
        QTest::newRow("negative") << -2.5 << true << -2.5 << "\"-2,50\",";
        QTest::newRow("rounded") << 7.456 << true << 7.46 << "\"7,46\",";
    }

    // The three writers of a fixed-column row, in the workbook and as CSV fields.
    void rowWriters()
    {
        QFETCH(double, verdi);
        QFETCH(bool, skrevet);
        QFETCH(double, tall);
        QFETCH(QString, csv);
        // The cast cuts towards zero, so -2.5 is tested as the whole number -2 and 7.456 as 7.
        const int heltall = static_cast<int>(verdi);
        const QString tekst = QString::number(verdi);

        Rapportutdata bok;
        bok.excel = true;
        bok.rad = 7;
        QString linje;
        SkrivTall(bok, linje, 5, verdi, QStringLiteral("0,00"));
        SkrivTekst(bok, linje, 6, tekst);
        SkrivHeltall(bok, linje, 7, heltall);
        // In workbook mode the writers use the column number and bok.rad and must leave the CSV
        // line alone. The same empty linje is then used for the CSV half below.
        QVERIFY(linje.isEmpty());
        const Regneark::Celle c = bok.ark.celle(7, 5);
        QCOMPARE(c.type == Regneark::Type::Tall, skrevet);
        QCOMPARE(c.tall, tall);
        QCOMPARE(c.stil.nummerformat, QStringLiteral("0.00"));
        QCOMPARE(bok.ark.celle(7, 6).type, Regneark::Type::Tekst);
        QCOMPARE(bok.ark.celle(7, 6).tekst, tekst);
        QCOMPARE(bok.ark.celle(7, 7).type, Regneark::Type::Tall);
        QCOMPARE(bok.ark.celle(7, 7).tall, double(heltall));
        SkrivTall(bok, linje, 8, verdi, QStringLiteral("  "));
        QCOMPARE(bok.ark.celle(7, 8).stil.nummerformat, QString());

        Rapportutdata fil;
        SkrivTall(fil, linje, 5, verdi, QStringLiteral("0,00"));
        SkrivTekst(fil, linje, 6, tekst);
        SkrivHeltall(fil, linje, 7, heltall);
        // In CSV mode the column number has no effect; the order of the calls sets the order of
        // the fields. For 7.456 the line is "7,46","7.456","7", with a comma after the last field
        // too.
        QCOMPARE(linje,
                 csv + u'"' + tekst + QStringLiteral("\",\"") + QString::number(heltall) + QStringLiteral("\","));
    }

    // The last field ends the line without a comma; a quote inside a text cannot open a field.
    void csvLineAndFooter()
    {
        QTemporaryDir mappe;
        Rapportutdata fil;
        QVERIFY(fil.csv.opprett(mappe.filePath(QStringLiteral("R.CSV"))));
        QString linje;
        SkrivTekst(fil, linje, 1, QStringLiteral("Ola \"Bua\""));
        SkrivHeltall(fil, linje, 2, 3);
        // The writers leave a comma after each field, so AvsluttCsvLinje drops the last one,
        // writes the line and empties linje for the next row.
        AvsluttCsvLinje(fil, linje);
        QVERIFY(linje.isEmpty());
        // The file is closed before it is read, so buffered output has reached it. The bytes show
        // the line ending as CR LF.
        QVERIFY(fil.csv.lukk());
        QFile f(mappe.filePath(QStringLiteral("R.CSV")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("\"Ola \"\"Bua\"\"\",\"3\"\r\n"));

        // The footer takes its date from these shared variables and not from the clock, so they
        // are set to get a known text.
        DagensDag = 12;
        DagensMaaned = 5;
        DagensAar = 2026;
        Regneark ark;
        SkrivBunntekst(ark, 9);
        QCOMPARE(ark.celle(9, 1).tekst, QStringLiteral("Dato: 12.05.2026"));
        QCOMPARE(ark.celle(9, 3).tekst, QStringLiteral("Attesteres:"));
        // The bottom edges of columns 4 to 6 form the line to sign on, beside the label in column
        // 3; column 7 shows where it stops.
        for (int k = 4; k <= 6; ++k)
            QCOMPARE(ark.celle(9, k).stil.kanter, int(Regneark::Bunn));
        QCOMPARE(ark.celle(9, 7).stil.kanter, 0);
    }

    // Comma becomes point, and a thousands point or blank becomes comma. Quoted text and a
    // character after a backslash are copied untouched, so the point in " t." survives. A blank
    // counts as a separator just between digit places, not before a unit such as kr.
    void numberFormatTranslation_data()
    {
        QTest::addColumn<QString>("norsk");
        QTest::addColumn<QString>("arbeidsbok");
        QTest::newRow("two decimals") << "0,00"
                                      << "0.00";
        QTest::newRow("thousands point") << "#.##0,00"
                                         << "#,##0.00";
        QTest::newRow("thousands blank") << "# ##0,0"
                                         << "#,##0.0";
        QTest::newRow("whole") << "0"
                               << "0";
        QTest::newRow("quoted text kept") << "0,00\" t.\""
                                          << "0.00\" t.\"";
        QTest::newRow("escaped char kept") << "0,0\\,0"
                                           << "0.0\\,0";
        QTest::newRow("blank before unit kept") << "0,00 kr"
                                                << "0.00 kr";
        QTest::newRow("empty") << ""
                               << "";
    }

    void numberFormatTranslation()
    {
        QFETCH(QString, norsk);
        QFETCH(QString, arbeidsbok);
        QCOMPARE(OversettNummerformat(norsk), arbeidsbok);
    }

    // Stored texts hold Æ Ø Å as DOS bytes; the chosen item is shown text, upper case.
    void departmentAndSectionFilters_data()
    {
        QTest::addColumn<QByteArray>("lagret");
        QTest::addColumn<QString>("valgt");
        QTest::addColumn<bool>("avdelingPasser");
        QTest::addColumn<bool>("seksjonPasser");
        // The text for all departments opens the department filter, but to the section filter it
        // is an ordinary name that does not match Salg.
        QTest::newRow("all departments") << QByteArray("Salg") << "[Alle avdelinger]" << true << false;
        // In the DOS code page 9D is Ø and 86 is å. The hex escapes end where they should because
        // k and g are not hex digits; a letter from a to f right after one would be read as part
        // of it.
        QTest::newRow("DOS letter department") << QByteArray("\x9dkonomi") << "ØKONOMI" << true << true;
        QTest::newRow("DOS lower letters") << QByteArray("l\x86ger") << "LÅGER" << true << true;
        QTest::newRow("raw byte text no match") << QByteArray("\x9dkonomi") << "\u009dKONOMI" << false << false;
        QTest::newRow("other department") << QByteArray("Salg") << "LAGER" << false << false;
        // The section choice may be typed in lower case, and alle in either case or an empty
        // choice lets everything through. The department filter does neither, so lager fails to
        // match Lager there.
        QTest::newRow("section lower case chosen") << QByteArray("Lager") << "lager" << false << true;
        QTest::newRow("section alle") << QByteArray("Lager") << "alle" << false << true;
        QTest::newRow("section ALLE") << QByteArray("Lager") << "ALLE" << false << true;
        QTest::newRow("section empty") << QByteArray("Lager") << "" << false << true;
    }

    void departmentAndSectionFilters()
    {
        QFETCH(QByteArray, lagret);
        QFETCH(QString, valgt);
        QFETCH(bool, avdelingPasser);
        QFETCH(bool, seksjonPasser);
        QCOMPARE(AvdelingPasser(lagret, valgt), avdelingPasser);
        // The two filters take their arguments in opposite order: the department has the stored
        // text first, the section the chosen one.
        QCOMPARE(SeksjonPasser(valgt, lagret), seksjonPasser);
    }

    void genderAndCapitalisation()
    {
        // Codes other than 1 and 2 give a blank and not an empty text, so the field keeps one
        // character.
        const QList<std::pair<int, QString>> kjonn{
            {1, QStringLiteral("M")}, {2, QStringLiteral("K")}, {0, QStringLiteral(" ")}, {3, QStringLiteral(" ")}};
        for (const auto& [kode, tegn] : kjonn)
            QCOMPARE(KjonnTegn(kode), tegn);
        // The rest of the word is lowered as well, so ØKONOMI becomes Økonomi, and in åpen DAG
        // just the first word gets a capital. An empty text must pass through unharmed.
        const QList<std::pair<QString, QString>> ord{{QStringLiteral("avdeling"), QStringLiteral("Avdeling")},
                                                     {QStringLiteral("ØKONOMI"), QStringLiteral("Økonomi")},
                                                     {QStringLiteral("åpen DAG"), QStringLiteral("Åpen dag")},
                                                     {QStringLiteral("x"), QStringLiteral("X")},
                                                     {QString(), QString()}};
        for (const auto& [inn, ut] : ord)
            QCOMPARE(StorForbokstav(inn), ut);
    }

    // Arguments are taken by position after switches and settings are skipped: the first that
    // remains is the department, the next the section. The department is put in upper case, while
    // the section stays as typed, so salg and lager give SALG and lager.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("argumenter");
        QTest::addColumn<QString>("avdeling");
        QTest::addColumn<QString>("seksjon");
        QTest::addColumn<bool>("ingenExcel");
        QTest::addColumn<bool>("harAvdeling");
        QTest::newRow("none") << QStringList{} << ""
                              << "" << false << false;
        QTest::newRow("department and section")
            << QStringList{QStringLiteral("økonomi"), QStringLiteral("LAGER")} << "ØKONOMI"
            << "LAGER" << false << true;
        // ALLE is kept as the department text, but harAvdeling is false because it does not narrow
        // the choice.
        QTest::newRow("ALLE") << QStringList{QStringLiteral("ALLE")} << "ALLE"
                              << "" << false << false;
        QTest::newRow("NOEXCEL first is no department")
            << QStringList{QStringLiteral("NOEXCEL"), QStringLiteral("SALG")} << "SALG"
            << "" << true << true;
        // The switch is known with a slash, a hyphen or nothing in front, in either case, and with
        // letters after it, as in -NoExcelX below. It may stand between department and section
        // without taking a place.
        QTest::newRow("switch forms") << QStringList{QStringLiteral("SALG"), QStringLiteral("/noexcel"),
                                                     QStringLiteral("LAGER")}
                                      << "SALG"
                                      << "LAGER" << true << true;
        QTest::newRow("settings are no department")
            << QStringList{QStringLiteral("/DATAKATALOG=/srv/kv"), QStringLiteral("CFG=/etc/kv.ini"),
                           QStringLiteral("salg"), QStringLiteral("-TREGLINJE"), QStringLiteral("lager")}
            << "SALG"
            << "lager" << false << true;
        QTest::newRow("hyphen and suffix") << QStringList{QStringLiteral("-NoExcelX")} << ""
                                           << "" << true << false;
    }

    void commandLine()
    {
        QFETCH(QStringList, argumenter);
        QFETCH(QString, avdeling);
        QFETCH(QString, seksjon);
        QFETCH(bool, ingenExcel);
        QFETCH(bool, harAvdeling);
        const Rapportkommandolinje linje = Rapportkommandolinje::fra(argumenter);
        QCOMPARE(linje.avdeling, avdeling);
        QCOMPARE(linje.seksjon, seksjon);
        QCOMPARE(linje.ingenExcel, ingenExcel);
        QCOMPARE(linje.harAvdeling(), harAvdeling);
    }
};

// The guiless main creates an application object without a window system, so the tests can run
// where there is no display. The moc file is included after it because the Q_OBJECT class is
// defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestRapportrutiner)
#include "tst_Rapportrutiner.moc"
