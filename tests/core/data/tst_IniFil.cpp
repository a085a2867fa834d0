/*
 * Tests IniFil, which looks up values in INI files and rewrites single lines while leaving the
 * others as they were. The reading tests parse bytes directly with fraBytes, while the writing
 * test goes through a real file: les, settVerdi, lagre, and then a second object that reads the
 * result. Other tests cover what is refused, such as values that would not read back as one line,
 * a folder that doesn't exist and files above the size bound. Many cases are data rows, so a new
 * one often needs just a row in the matching _data function.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include "core/data/IniFil.h"
#include "tests/support/Overstorfil.h"
#include "tests/support/TestMiljoe.h"

using namespace Qt::StringLiterals;

namespace {

// An unreadable file gives the same empty array as an empty one, so a caller should expect some
// content.
QByteArray lesAlt(const QString& filnavn)
{
    QFile fil(filnavn);
    if (!fil.open(QIODevice::ReadOnly))
        return {};
    return fil.readAll();
}

// Opened without the Text flag, so line ends reach the file byte for byte on each platform. By
// default a failing QVERIFY leaves only this helper, and the calling test runs on.
void skrivAlt(const QString& filnavn, const QByteArray& innhold)
{
    QFile fil(filnavn);
    QVERIFY(fil.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fil.write(innhold);
}

} // namespace

// Keeps no state between tests: each one builds its own IniFil and, where it needs a file, its own
// temporary folder.
class TestIniFil : public QObject {
    Q_OBJECT
private slots:
    void lesVerdi_data()
    {
        QTest::addColumn<QByteArray>("innhold");
        QTest::addColumn<QString>("seksjon");
        QTest::addColumn<QString>("nokkel");
        QTest::addColumn<QString>("forventet");

        // Shared by the rows up to the missing section. Unescaped, the path reads
        // \\server\share\data, and the blanks around its key and value are trimmed. A semicolon
        // makes a comment only at the start of a line, as LISTE and ;Skjult show.
        const QByteArray vanlig = "; kommentar\n"
                                  "[Innstillinger]\n"
                                  "  DataKatalog =  \\\\server\\share\\data  \n"
                                  "LISTE=1,2;3 ; ikke kommentar\n"
                                  "Likning=a=b=c\n"
                                  ";Skjult=ja\n"
                                  "Sitat=\"  med blanke  \"\n"
                                  "Halvt=\"bare foran\n"
                                  "Tom=\n"
                                  "Dobbel=første\n"
                                  "Dobbel=andre\n"
                                  "[Annen]\n"
                                  "Bare=annen\n";
        QTest::newRow("section and key without regard to case")
            << vanlig << u"INNSTILLINGER"_s << u"datakatalog"_s << u"\\\\server\\share\\data"_s;
        QTest::newRow("commas and semicolons stay in the value")
            << vanlig << u"innstillinger"_s << u"Liste"_s << u"1,2;3 ; ikke kommentar"_s;
        QTest::newRow("value after the first equals sign")
            << vanlig << u"Innstillinger"_s << u"LIKNING"_s << u"a=b=c"_s;
        // A key that isn't found is expected as QString(). QCOMPARE takes a null and an empty
        // string as equal, so these rows accept either.
        QTest::newRow("comment line is not a key") << vanlig << u"Innstillinger"_s << u"Skjult"_s << QString();
        // Quotes go only as a pair, and they let a value keep blanks at its ends. In the next row
        // the single quote is part of the value.
        QTest::newRow("enclosing quotes dropped") << vanlig << u"Innstillinger"_s << u"Sitat"_s << u"  med blanke  "_s;
        QTest::newRow("lone quote kept") << vanlig << u"Innstillinger"_s << u"Halvt"_s << u"\"bare foran"_s;
        QTest::newRow("first of two lines wins") << vanlig << u"Innstillinger"_s << u"dobbel"_s << u"første"_s;
        QTest::newRow("key of another section") << vanlig << u"Innstillinger"_s << u"Bare"_s << QString();
        QTest::newRow("key in the last section") << vanlig << u"annen"_s << u"bare"_s << u"annen"_s;
        QTest::newRow("missing section") << vanlig << u"Mangler"_s << u"Bare"_s << QString();
        QTest::newRow("key before any section belongs to none")
            << QByteArray("A=1\n[S]\nB=2\n") << u"S"_s << u"A"_s << QString();
        QTest::newRow("CR LF line ends") << QByteArray("[S]\r\nA=1\r\nB=2\r\n") << u"s"_s << u"a"_s << u"1"_s;
        // Byte e5 followed by n isn't valid UTF-8, so the text is read with one byte per letter,
        // where e5 is å. The next row has the same letter as c3 a5, after a byte-order mark that
        // must not hide the first section header.
        QTest::newRow("8-bit letters") << QByteArray("[S]\nTekst=pr m\xe5ned\n") << u"S"_s << u"Tekst"_s
                                       << u"pr måned"_s;
        QTest::newRow("UTF-8 with byte-order mark")
            << QByteArray("\xef\xbb\xbf[S]\nTekst=pr m\xc3\xa5ned\n") << u"S"_s << u"Tekst"_s << u"pr måned"_s;
    }
    void lesVerdi()
    {
        QFETCH(QByteArray, innhold);
        QFETCH(QString, seksjon);
        QFETCH(QString, nokkel);
        QFETCH(QString, forventet);
        const IniFil ini = IniFil::fraBytes(innhold);
        QCOMPARE(ini.verdi(seksjon, nokkel), forventet);
    }

    void seksjonerOgNoklerIFilrekkefoelge()
    {
        const IniFil ini = IniFil::fraBytes("[Vakt1]\nAktiv=1\n;x=1\nStartVaktKode=V\n\n[vakt2]\nAktiv=0\n");
        // Names come back as spelled in the file, although the lookups below ignore case. The
        // comment ;x=1 must not show up among the keys.
        QCOMPARE(ini.seksjoner(), (QStringList{u"Vakt1"_s, u"vakt2"_s}));
        QCOMPARE(ini.nokler(u"VAKT1"_s), (QStringList{u"Aktiv"_s, u"StartVaktKode"_s}));
        QVERIFY(ini.harNokkel(u"Vakt2"_s, u"aktiv"_s));
        QVERIFY(!ini.harNokkel(u"Vakt2"_s, u"StartVaktKode"_s));
    }

    // Each text is read both as a whole number and as a decimal one. 12 is valid as both, 7,5 and
    // 7.25 only as decimals, and "7 timer" as neither, since a number in front of other text
    // doesn't count.
    void tall_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("heltall");
        QTest::addColumn<double>("desimal"); // -1 marks "not a number"
        QTest::newRow("whole") << u"12"_s << 12 << 12.0;
        QTest::newRow("decimal comma") << u"7,5"_s << -1 << 7.5;
        QTest::newRow("decimal point") << u"7.25"_s << -1 << 7.25;
        QTest::newRow("junk") << u"7 timer"_s << -1 << -1.0;
        QTest::newRow("empty") << QString() << -1 << -1.0;
    }
    void tall()
    {
        QFETCH(QString, tekst);
        QFETCH(int, heltall);
        QFETCH(double, desimal);
        const IniFil ini = IniFil::fraBytes("[S]\nX=" + tekst.toUtf8() + "\n");
        // A missing or invalid number comes back as an empty optional, which value_or turns into
        // -1. A row can therefore not use -1 as a real value.
        QCOMPARE(ini.heltall(u"S"_s, u"X"_s).value_or(-1), heltall);
        QCOMPARE(ini.desimaltall(u"S"_s, u"X"_s).value_or(-1.0), desimal);
    }

    // Each row gives the file before, one value to set and the exact bytes expected after.
    void skrivErstatterLinjenPaaStedet_data()
    {
        QTest::addColumn<QByteArray>("foer");
        QTest::addColumn<QString>("seksjon");
        QTest::addColumn<QString>("nokkel");
        QTest::addColumn<QString>("verdi");
        QTest::addColumn<QByteArray>("etter");

        // The key takes the caller's spelling, so datakatalog becomes DATAKATALOG, but the section
        // header keeps the spelling it has in the file.
        QTest::newRow("replaced in place, other lines and comments kept")
            << QByteArray("; topp\n[INNSTILLINGER]\nA=1\ndatakatalog=/gammel\n; merk\nB=2\n") << u"Innstillinger"_s
            << u"DATAKATALOG"_s << u"/ny/sti"_s
            << QByteArray("; topp\n[INNSTILLINGER]\nA=1\nDATAKATALOG=/ny/sti\n; merk\nB=2\n");
        // Z=3 goes right after X=1, so the blank line still separates the sections.
        QTest::newRow("new key after the section's last line, before the blank line")
            << QByteArray("[A]\nX=1\n\n[B]\nY=2\n") << u"a"_s << u"Z"_s << u"3"_s
            << QByteArray("[A]\nX=1\nZ=3\n\n[B]\nY=2\n");
        QTest::newRow("new section at the end") << QByteArray("[A]\nX=1\n") << u"INNSTILLINGER"_s << u"K"_s << u"v"_s
                                                << QByteArray("[A]\nX=1\n[INNSTILLINGER]\nK=v\n");
        QTest::newRow("empty file") << QByteArray() << u"S"_s << u"K"_s << u"\\\\srv\\d;x"_s
                                    << QByteArray("[S]\nK=\\\\srv\\d;x\n");
        QTest::newRow("CR LF kept") << QByteArray("[S]\r\nK=1\r\n") << u"S"_s << u"K"_s << u"2"_s
                                    << QByteArray("[S]\r\nK=2\r\n");
        // The same å is written as e5 here and as c3 a5 in the next row: the letters already in
        // the file decide how new text is encoded.
        QTest::newRow("8-bit file stays 8-bit") << QByteArray("[S]\nT=m\xe5ned\n") << u"S"_s << u"U"_s << u"år"_s
                                                << QByteArray("[S]\nT=m\xe5ned\nU=\xe5r\n");
        QTest::newRow("UTF-8 file stays UTF-8") << QByteArray("[S]\nT=m\xc3\xa5ned\n") << u"S"_s << u"U"_s << u"år"_s
                                                << QByteArray("[S]\nT=m\xc3\xa5ned\nU=\xc3\xa5r\n");
    }
    void skrivErstatterLinjenPaaStedet()
    {
        QFETCH(QByteArray, foer);
        QFETCH(QString, seksjon);
        QFETCH(QString, nokkel);
        QFETCH(QString, verdi);
        QFETCH(QByteArray, etter);

        TempKatalog katalog;
        const QString filnavn = katalog.fil(u"KORVANTA.INI"_s);
        skrivAlt(filnavn, foer);
        IniFil ini(filnavn);
        // The file must be read first, because lagre writes the lines held in memory and the old
        // ones have to be among them.
        QVERIFY(ini.les());
        QVERIFY(ini.settVerdi(seksjon, nokkel, verdi));
        QString feil;
        QVERIFY2(ini.lagre(&feil), qPrintable(feil));
        // Compared as bytes, so line ends, comments and encoding count as much as the new value.
        QCOMPARE(lesAlt(filnavn), etter);
        // Saving leaves no temporary file behind.
        QCOMPARE(QDir(katalog.sti()).entryList(QDir::Files), QStringList{u"KORVANTA.INI"_s});

        // A new object reads from disk, so this checks the stored value and not the one the first
        // object remembers.
        IniFil igjen(filnavn);
        QVERIFY(igjen.les());
        QCOMPARE(igjen.verdi(seksjon, nokkel), verdi);
    }

    // Each row would change meaning when read back. The value "1\nDATAKATALOG=/annen" would add a
    // second key, the key A=B would read as A with the value B=1, and ;A would vanish as a
    // comment. The key of two blanks is empty once trimmed.
    void skrivNektesNaarLinjenIkkeKanLesesTilbake_data()
    {
        QTest::addColumn<QString>("seksjon");
        QTest::addColumn<QString>("nokkel");
        QTest::addColumn<QString>("verdi");
        QTest::newRow("line break in value") << u"S"_s << u"A"_s << u"1\nDATAKATALOG=/annen"_s;
        QTest::newRow("carriage return in value") << u"S"_s << u"A"_s << u"1\r[X]"_s;
        QTest::newRow("equals sign in key") << u"S"_s << u"A=B"_s << u"1"_s;
        QTest::newRow("empty key") << u"S"_s << u"  "_s << u"1"_s;
        QTest::newRow("key read as a comment") << u"S"_s << u";A"_s << u"1"_s;
        QTest::newRow("bracket in section") << u"S]\nA"_s << u"A"_s << u"1"_s;
    }
    void skrivNektesNaarLinjenIkkeKanLesesTilbake()
    {
        QFETCH(QString, seksjon);
        QFETCH(QString, nokkel);
        QFETCH(QString, verdi);
        IniFil ini = IniFil::fraBytes("[S]\nA=0\n");
        QVERIFY(!ini.settVerdi(seksjon, nokkel, verdi));
        // A refused value must leave the content as it was, not half changed.
        QCOMPARE(ini.tilBytes(), QByteArray("[S]\nA=0\n"));
    }

    // A failed les doesn't stop settVerdi, which works in memory. The failure shows in lagre,
    // which doesn't create the folder and must explain itself in feil.
    void lagringTilMappeSomIkkeFinnesMelderFeil()
    {
        TempKatalog katalog;
        IniFil ini(katalog.fil(u"finnes-ikke/KORVANTA.INI"_s));
        QVERIFY(!ini.les());
        QVERIFY(ini.settVerdi(u"S"_s, u"A"_s, u"1"_s));
        QString feil;
        QVERIFY(!ini.lagre(&feil));
        QVERIFY(!feil.isEmpty());
    }

    // A file is read whole or not at all: never past the bound, so no file can cost more memory
    // than the bound, and a file not read whole gives nothing a writer could put back.
    void lesingStopperVedGrensen_data()
    {
        QTest::addColumn<QString>("hva");
        QTest::addColumn<qint64>("storrelse");
        QTest::addColumn<IniFil::Lesing>("lesing");
        // Taken from the class, so the rows follow if the bound changes. A file of exactly this
        // size is still read, and one byte more is refused.
        const qint64 grense = IniFil::StorsteFil;
        QTest::newRow("small") << u"fil"_s << qint64(70) << IniFil::Lesing::Lest;
        QTest::newRow("exactly the bound") << u"fil"_s << grense << IniFil::Lesing::Lest;
        QTest::newRow("one byte more") << u"fil"_s << grense + 1 << IniFil::Lesing::ForStor;
        QTest::newRow("96 MB of one line") << u"fil"_s << Overstorfil::Storrelse << IniFil::Lesing::ForStor;
        QTest::newRow("missing") << u"mangler"_s << qint64(0) << IniFil::Lesing::Mangler;
        // A folder with the file's name exists but can't be read as a file, and that must be told
        // apart from a missing file.
        QTest::newRow("a folder") << u"mappe"_s << qint64(0) << IniFil::Lesing::Uleselig;
    }
    void lesingStopperVedGrensen()
    {
        QFETCH(QString, hva);
        QFETCH(qint64, storrelse);
        QFETCH(IniFil::Lesing, lesing);
        TempKatalog katalog;
        const QString filnavn = katalog.fil(u"KORVANTA.INI"_s);
        // Skriv gets the first lines and the wanted total size. For "mangler" nothing is created.
        if (hva == u"fil"_s)
            Overstorfil::Skriv(filnavn, "[S]\nA=1\n", storrelse);
        else if (hva == u"mappe"_s)
            QVERIFY(QDir(katalog.sti()).mkdir(u"KORVANTA.INI"_s));

        // Filled beforehand so that the failing rows prove lesInnhold empties it instead of
        // leaving old bytes behind.
        QByteArray innhold = "rester";
        const IniFil::Lesesvar svar = IniFil::lesInnhold(filnavn, innhold);
        QCOMPARE(svar.lesing, lesing);
        IniFil ini(filnavn);
        IniFil::Lesesvar svarVedLes;
        // les must reach the same verdict as lesInnhold and return true only when the whole file
        // was read.
        QCOMPARE(ini.les(&svarVedLes), lesing == IniFil::Lesing::Lest);
        QCOMPARE(svarVedLes.lesing, lesing);
        if (lesing == IniFil::Lesing::Lest) {
            QCOMPARE(qint64(innhold.size()), storrelse);
            // This key isn't in the lines passed to Skriv, so Skriv adds it itself. Finding it
            // shows that more than those first lines was parsed.
            QCOMPARE(ini.verdi(u"S"_s, QLatin1String(Overstorfil::NokkelBakGrensen)), u"funnet"_s);
            return;
        }
        QVERIFY(innhold.isEmpty());
        // The object must hold nothing after a failed read, or a later lagre could replace a good
        // file with part of it.
        QCOMPARE(ini.tilBytes(), QByteArray());
        // The size is reported only for a file that is too big, and is 0 for a missing file or a
        // folder.
        QCOMPARE(svar.storrelse, lesing == IniFil::Lesing::ForStor ? storrelse : 0);
        // The error text works the other way round: it is empty for a file that is too big, where
        // the size explains the refusal, and filled for the other two failures.
        QCOMPARE(svar.feil.isEmpty(), lesing == IniFil::Lesing::ForStor);
    }
};

// Needs no display, as it runs on a QCoreApplication. The moc output for the class above has to
// follow in this same source file.
QTEST_GUILESS_MAIN(TestIniFil)
#include "tst_IniFil.moc"
