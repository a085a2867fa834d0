/*
 * Covers the reading side of the yearly log: interpreting record pairs, reading a file, sorting
 * for display and archiving. The helpers build the 256-byte records by hand, so the expected
 * format is stated here and not borrowed from the code that writes the log. Reading turns a header
 * and its text into one Loggoppfoering with text in Unicode. Sorting works on such a list and
 * yields row numbers, and archiving moves the file aside under a numbered name that the same
 * reader can open.
 */
#include <QDate>
#include <QFile>
#include <QTest>

#include "core/data/Globalt.h"
#include "core/data/Loggleser.h"
#include "core/data/Tegnsett.h"
#include "tests/support/TestMiljoe.h"

namespace {

// The first byte is the length and the rest is zero filled. At most 255 characters fit, or the
// length byte would be wrong and the record too long.
QByteArray post(const QByteArray& tekst)
{
    QByteArray p(256, '\0');
    p[0] = static_cast<char>(tekst.size());
    p.replace(1, tekst.size(), tekst);
    return p;
}

// The lead-in of ten blanks, a hyphen and two blanks belongs to the stored text; the reader has to
// strip it.
QByteArray par(const QByteArray& hode, const QByteArray& tekst)
{
    return post(hode) + post(QByteArray("          -  ") + tekst);
}

// Has to return void, because QVERIFY leaves the function with a bare return when the file cannot
// be opened.
void skriv(const QString& sti, const QByteArray& innhold)
{
    QFile f(sti);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(innhold);
}

} // namespace

class TestLoggleser : public QObject {
    Q_OBJECT
private slots:
    void tolkPar_data()
    {
        QTest::addColumn<QByteArray>("hode");
        QTest::addColumn<QString>("dato");
        QTest::addColumn<QString>("fra");
        QTest::addColumn<QString>("navn");
        QTest::newRow("hel") << QByteArray("31/12 23.59  PC: KONTOR-3  NAVN: Per Hansen")
                             << QStringLiteral("31/12 23.59") << QStringLiteral("KONTOR-3")
                             << QStringLiteral("Per Hansen");
        // A part missing from the header gives an empty field and must not disturb the others: the
        // workstation is still found without a name after it, and the name without a workstation
        // before it.
        QTest::newRow("uten NAVN") << QByteArray("01/01 07.02  PC: RESEPSJON") << QStringLiteral("01/01 07.02")
                                   << QStringLiteral("RESEPSJON") << QStringLiteral("");
        QTest::newRow("uten PC") << QByteArray("02/01 08.00  NAVN: Kari") << QStringLiteral("02/01 08.00")
                                 << QStringLiteral("") << QStringLiteral("Kari");
        // The stored letter form: "ø" is byte 0x9B in the stored code page.
        QTest::newRow("norske bokstaver")
            << QByteArray("03/01 09.00  PC: LAGER  NAVN: Bj\x9Brn") << QStringLiteral("03/01 09.00")
            << QStringLiteral("LAGER") << QStringLiteral("Bjørn");
    }
    void tolkPar()
    {
        QFETCH(QByteArray, hode);
        QFETCH(QString, dato);
        QFETCH(QString, fra);
        QFETCH(QString, navn);
        // The parser is given whole records, length byte and fill included, and the fill must not
        // end up in the last field.
        const Loggoppfoering o = TolkLoggpar(post(hode), post(QByteArray("          -  Logget inn")));
        QCOMPARE(o.dato, dato);
        QCOMPARE(o.fra, fra);
        QCOMPARE(o.navn, navn);
        QCOMPARE(o.tekst, QStringLiteral("Logget inn"));
    }

    void lesFil()
    {
        TempKatalog k;
        const QString sti = k.fil(QStringLiteral("KV-2026.LOG"));
        // Two whole entries and the header of a third whose text record never got written.
        skriv(sti, par("01/02 10.00  PC: A  NAVN: En", "første") + par("02/02 11.00  PC: B  NAVN: To", "andre") +
                       post("03/02 12.00  PC: C  NAVN: Tre"));
        const QList<Loggoppfoering> l = LesLoggfil(sti);
        // The header standing alone still counts as an entry, with empty text, so what is known
        // about it is shown. Five records therefore give three entries.
        QCOMPARE(l.size(), 3);
        QCOMPARE(l[1].tekst, QStringLiteral("andre"));
        QCOMPARE(l[2].navn, QStringLiteral("Tre"));
        QCOMPARE(l[2].tekst, QString());
        // A year without a log file is an empty list, not an error.
        QVERIFY(LesLoggfil(k.fil(QStringLiteral("KV-1999.LOG"))).isEmpty());
    }

    void sortering_data()
    {
        QTest::addColumn<int>("kolonne");
        QTest::addColumn<bool>("stigende");
        QTest::addColumn<QList<int>>("rekkefoelge");
        // Rows: 0 "31/12", 1 "01/01", 2 "15/06", 3 "02/01".
        QTest::newRow("dato stigende: måned før dag") << 0 << true << QList<int>{1, 3, 2, 0};
        QTest::newRow("dato synkende") << 0 << false << QList<int>{0, 2, 3, 1};
        // Expected order is anne, Berit, Zorro, Åse. Sorting by character code would put the
        // lower-case anne after Zorro.
        QTest::newRow("navn: Å etter Z, uten hensyn til store bokstaver") << 2 << true << QList<int>{1, 3, 2, 0};
        // The workstation is the same in the four rows, so a sort that does not keep equal rows in
        // place would fail here.
        QTest::newRow("like nøkler beholder rekkefølgen") << 1 << true << QList<int>{0, 1, 2, 3};
    }
    void sortering()
    {
        QFETCH(int, kolonne);
        QFETCH(bool, stigende);
        QFETCH(QList<int>, rekkefoelge);
        const auto rad = [](const char* dato, const char* navn) {
            // The name goes through UTF-8 because of Åse; read as Latin-1 its first letter would
            // become two characters.
            return Loggoppfoering{QString::fromLatin1(dato), QStringLiteral("PC"), QString::fromUtf8(navn),
                                  QStringLiteral("x")};
        };
        const QList<Loggoppfoering> l{rad("31/12 08.00", "Åse"), rad("01/01 09.00", "anne"),
                                      rad("15/06 10.00", "Zorro"), rad("02/01 07.00", "Berit")};
        // The list is left as it is and the answer is row numbers: for dates descending, 0 2 3 1
        // means that row 0 is shown first.
        const std::vector<int> r = SorterLogg(l, kolonne, stigende);
        QCOMPARE(QList<int>(r.begin(), r.end()), rekkefoelge);
    }

    void kolonneklikk()
    {
        int kolonne = 0;
        bool stigende = false; // the first display: by date, descending
        // A click on the column already in use turns the direction round.
        LoggKolonneKlikk(0, kolonne, stigende);
        QVERIFY(stigende);
        LoggKolonneKlikk(0, kolonne, stigende);
        QVERIFY(!stigende);
        // The direction is descending at this point, so the check below shows that a new column
        // starts ascending and does not take over the old direction.
        LoggKolonneKlikk(2, kolonne, stigende);
        QCOMPARE(kolonne, 2);
        QVERIFY(stigende);
    }

    // Archiving twice gives -001 and -002; a number taken by someone else is passed over, and a
    // missing log is a failure that touches nothing.
    void arkivering()
    {
        TempKatalog k;
        const QString logg = LoggfilNavn(k.sti(), 2026);
        skriv(logg, par("01/01 10.00  PC: A  NAVN: En", "første"));
        Loggarkivering a = ArkiverLogg(k.sti(), 2026);
        QVERIFY(a.ok);
        QCOMPARE(a.navn, QStringLiteral("KV-2026-001.LOG"));
        // Archiving moves the log instead of copying it, which is what lets the next entries start
        // a new file.
        QVERIFY(!QFile::exists(logg));

        skriv(logg, par("01/01 11.00  PC: A  NAVN: En", "andre"));
        // Number 001 is taken by the first archive and 002 by this unrelated file, so the next
        // free number is 003.
        skriv(k.fil(QStringLiteral("KV-2026-002.LOG")), "annen fil");
        a = ArkiverLogg(k.sti(), 2026);
        QVERIFY(a.ok);
        QCOMPARE(a.navn, QStringLiteral("KV-2026-003.LOG"));
        QFile annen(k.fil(QStringLiteral("KV-2026-002.LOG")));
        QVERIFY(annen.open(QIODevice::ReadOnly));
        QCOMPARE(annen.readAll(), QByteArray("annen fil"));
        // value(0) gives an empty entry if nothing could be read, so a failure shows up as a
        // failed comparison and not as an access outside the list.
        QCOMPARE(LesLoggfil(k.fil(a.navn)).value(0).tekst, QStringLiteral("andre"));

        // The log was moved away just above, so there is nothing to archive and the call has to
        // report failure.
        QVERIFY(!ArkiverLogg(k.sti(), 2026).ok);
        QCOMPARE(ArkivertTekst(2026, QStringLiteral("003")),
                 QStringLiteral("Loggfilen ble arkivert ok under navnet KV-2026-003.LOG. Benytt \"Åpne annen "
                                "loggfil\" fra høyreklikkmenyen i Systemloggvinduet hvis du trenger å se på "
                                "tidligere arkiverte loggfiler."));
    }
};

QTEST_GUILESS_MAIN(TestLoggleser)
#include "tst_Loggleser.moc"
