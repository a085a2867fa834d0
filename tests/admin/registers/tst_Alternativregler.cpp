/*
 * Checks the rules behind the settings window without opening it. For the parameters, a record
 * with known bytes is unpacked, turned into a form, changed in one field, stored back and packed
 * again, so that each stray byte shows. For the settings file, a form and the file as read give a
 * plan of keys, the plan is written, and the resulting bytes are compared. The form's roert flags
 * tell which fields the user has touched and decide whether values the form cannot show, or has
 * from elsewhere, are kept. The save hook is shared by the tests and must be reset by the one that
 * sets it.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "admin/registers/Alternativregler.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Innstillinger.h"
#include "core/data/Tider.h"
#include "tests/support/Overstorfil.h"

// Lets the form be a column of test data. The macro has to stand outside any namespace and before
// the first use of the type in addColumn or QFETCH.
Q_DECLARE_METATYPE(InnstillingsSkjema)

namespace {

// A record whose every byte is known: names with their text, everything else a running pattern.
FastDataPost::Buffer Moenster()
{
    FastDataPost::Buffer b{};
    for (int i = 0; i < FastDataPost::Storrelse; ++i)
        b[i] = static_cast<unsigned char>(i * 7 + 3);
    const QByteArray firma("\x05"
                           "Ba\x9Bk",
                           5); // "Bak" with the DOS byte of ø in it, 4 of 32
    // 33 bytes: one for the length and 32 for text. The unused tail is zero so that unpacking and
    // packing give the same bytes back, as the row "nothing changed" requires.
    for (int i = 41; i <= 73; ++i)
        b[i] = i - 41 < firma.size() ? static_cast<unsigned char>(firma[i - 41]) : 0;
    // Replaces the copied length 5 with the true one: B, a, 0x9B and k are 4 bytes. With 5, a zero
    // byte would belong to the name.
    b[41] = 4;
    // A second text field of the same shape, here with length 2.
    for (int i = 93; i <= 125; ++i)
        b[i] = 0;
    b[93] = 2;
    b[94] = 'K';
    b[95] = 'N';
    b[74] = ' ';  // EndretKode blank
    b[76] = 'B';  // BetaltFravaerKode
    b[78] = 'R';  // ReiseKode
    b[79] = 's';  // SykKode: a letter the box does not offer
    b[80] = 'O';  // PaalagtOvertidKode
    b[82] = 'L';  // LunsjKode
    b[83] = 0x01; // SperreDato 1: 2 January 1900
    b[84] = 0x00;
    b[85] = 0;  // UtvidetLogging
    b[86] = 3;  // MaksFeilKode
    b[90] = 25; // StdInngaaendeFeriesaldo
    return b;
}

// The form functions take the six letters beside the record, not from it. A letter forgotten here
// would keep its default in the form and then spoil the comparison of bytes.
Stemplingskoder KoderFra(const FastDataPost& p)
{
    Stemplingskoder k;
    k.EndretKode = p.EndretKode;
    k.BetaltFravaerKode = p.BetaltFravaerKode;
    k.SykKode = p.SykKode;
    k.PaalagtOvertidKode = p.PaalagtOvertidKode;
    k.LunsjKode = p.LunsjKode;
    k.ReiseKode = p.ReiseKode;
    return k;
}

// The record as SkrivFastData writes it: the letters go back into the record first.
QByteArray Pakket(FastDataPost p, const Stemplingskoder& k)
{
    // LagreSkjema() leaves changed letters in k, so packing p without these lines would show the
    // old ones. p is a copy, and the caller's record is not altered.
    p.EndretKode = k.EndretKode;
    p.BetaltFravaerKode = k.BetaltFravaerKode;
    p.SykKode = k.SykKode;
    p.PaalagtOvertidKode = k.PaalagtOvertidKode;
    p.LunsjKode = k.LunsjKode;
    p.ReiseKode = k.ReiseKode;
    FastDataPost::Buffer b{};
    PakkFastData(p, b);
    return QByteArray(reinterpret_cast<const char*>(b.data()), FastDataPost::Storrelse);
}

// Sets just what the tests need to know; the rest are the form's own defaults, which the row "no
// file: created" spells out: 60, 300 and 60 seconds and empty sign-on and AvtaleBok. No field is
// marked as touched, and /data equals the directory in most of the sample files.
InnstillingsSkjema Standardskjema()
{
    InnstillingsSkjema s;
    s.datakatalog = QStringLiteral("/data");
    s.fontNavn = QStringLiteral("DejaVu Sans");
    s.fontStorrelse = QStringLiteral("9");
    return s;
}

} // namespace

class tst_Alternativregler : public QObject {
    Q_OBJECT

private slots:
    // What page "Generelt" shows of a record, hand-checked.
    void skjemaFraPost()
    {
        const FastDataPost::Buffer b = Moenster();
        const FastDataPost p = PakkUtFastData(b);
        const GenereltSkjema s = SkjemaFraFastData(p, KoderFra(p));
        QCOMPARE(s.firmanavn, QStringLiteral("Baøk"));
        QCOMPARE(s.maksFeilKode, 3);
        QCOMPARE(s.sperreDato, QDate(1900, 1, 2));
        QCOMPARE(s.utvidetLogging, false);
        QCOMPARE(s.feriesaldo, 25);
        // The order is that of the code boxes, not of the record: EndretKode, BetaltFravaerKode,
        // SykKode, PaalagtOvertidKode, LunsjKode, ReiseKode. The stored blank and the s that is
        // not offered both appear as no entry.
        const std::array<std::optional<char>, 6> koder{std::nullopt, 'B', std::nullopt, 'O', 'L', 'R'};
        QCOMPARE(s.koder, koder);
    }

    // Storing the page changes its own bytes and no other; a box left with no entry keeps its letter.
    void lagreSkjema_data()
    {
        // -1 changes nothing, 0 to 4 are the plain fields of the form, and 5 to 10 are code boxes
        // 0 to 5. Thus 10 is box 5, the travel code, although it lies at offset 78, before the
        // sick code.
        QTest::addColumn<int>("felt");
        QTest::addColumn<QVariant>("verdi");
        QTest::addColumn<QByteArray>("endring"); // "offset:hex" pairs of the bytes that change
        QTest::newRow("nothing changed") << -1 << QVariant() << QByteArray();
        // Hex 20 is the length 32. The text is cut in the middle of "avd.", after "av", and Ø
        // becomes the one byte 0x9D.
        QTest::newRow("company name cut at 32, ø as its DOS byte")
            << 0 << QVariant(QStringLiteral("Ørsta Møbler og Innredning AS avd. Volda"))
            << QByteArray("41:20"
                          "9d72737461204d9b626c6572206f6720496e6e7265646e696e67204153206176");
        // The value stops at 255; plain truncation to a byte would have given 300 - 256 = 44.
        QTest::newRow("wrong-code limit above a byte") << 1 << QVariant(300) << QByteArray("86:ff");
        QTest::newRow("lock date 1 January 1900 is 0") << 2 << QVariant(QDate(1900, 1, 1)) << QByteArray("83:0000");
        // Days are counted from 1 January 1900 as 0. January has 31 and February 28, since 1900
        // was no leap year: 59, or 0x3B, stored low byte first.
        QTest::newRow("lock date 1 March 1900") << 2 << QVariant(QDate(1900, 3, 1)) << QByteArray("83:3b00");
        QTest::newRow("extended logging") << 3 << QVariant(true) << QByteArray("85:01");
        // Held at 0 instead of wrapping to 252.
        QTest::newRow("holiday balance below 0") << 4 << QVariant(-4) << QByteArray("90:00");
        QTest::newRow("changed-time code to C") << 5 << QVariant(QStringLiteral("C")) << QByteArray("74:43");
        QTest::newRow("travel code blank entry") << 10 << QVariant(QStringLiteral(" ")) << QByteArray("78:20");
        // Box 2 had no entry because of the stored s; a chosen S, 0x53, now replaces it.
        QTest::newRow("sick code chosen") << 7 << QVariant(QStringLiteral("S")) << QByteArray("79:53");
    }
    void lagreSkjema()
    {
        QFETCH(int, felt);
        QFETCH(QVariant, verdi);
        QFETCH(QByteArray, endring);
        const FastDataPost::Buffer b = Moenster();
        FastDataPost p = PakkUtFastData(b);
        Stemplingskoder k = KoderFra(p);
        GenereltSkjema s = SkjemaFraFastData(p, k);
        switch (felt) {
        case 0:
            s.firmanavn = verdi.toString();
            break;
        case 1:
            s.maksFeilKode = verdi.toInt();
            break;
        case 2:
            s.sperreDato = verdi.toDate();
            break;
        case 3:
            s.utvidetLogging = verdi.toBool();
            break;
        case 4:
            s.feriesaldo = verdi.toInt();
            break;
        default:
            // -1 ends up in this branch as well and must leave the form alone.
            if (felt >= 5)
                s.koder[felt - 5] = verdi.toString().at(0).toLatin1();
        }
        LagreSkjema(s, p, k);
        // Expected bytes start as the untouched pattern, and only those the row lists are
        // exchanged. Any other byte that LagreSkjema() or the packing changes therefore fails the
        // test.
        QByteArray forventet(reinterpret_cast<const char*>(b.data()), FastDataPost::Storrelse);
        if (!endring.isEmpty()) {
            // "83:3b00" becomes offset 83 and the two bytes 3B 00. The replacement is as long as
            // what it replaces, so the record keeps its size.
            const QList<QByteArray> deler = endring.split(':');
            const QByteArray bytes = QByteArray::fromHex(deler[1]);
            forventet.replace(deler[0].toInt(), bytes.size(), bytes);
        }
        QCOMPARE(Pakket(p, k).toHex(' '), forventet.toHex(' '));
    }

    // Settings files before and after OK, as bytes.
    void innstillingsfil_data()
    {
        QTest::addColumn<QByteArray>("foer"); // null: no file
        QTest::addColumn<InnstillingsSkjema>("skjema");
        QTest::addColumn<bool>("endret");
        QTest::addColumn<QByteArray>("etter");

        // Section and key names are in other cases than the program's own, and foreign sections
        // stand on both sides, to show that names are matched without regard to case and the
        // surroundings are left alone.
        const QByteArray full = "; Korvanta\r\n[Annet]\r\nx=1\r\n\r\n[innstillinger]\r\ndatakatalog=/data\r\n"
                                "POSTKASSESJEKK_SEK=300\r\nSingleSignOn=\r\nAvtaleBok=\r\nFilOppdatering_Sek=60\r\n"
                                "HvemErHvor_Sek=60\r\nStdFontName=\r\nStdFontSize=\r\n\r\n[Siste]\r\ny=2\r\n";
        InnstillingsSkjema s = Standardskjema();
        // With endret false nothing may be written, even though the form says /data and the file
        // has odd spellings.
        QTest::newRow("page untouched: nothing written") << full << s << false << full;

        s.postkassesjekkSek = 30;
        s.roert[InnstillingsSkjema::Postkasse] = true;
        QByteArray etter = full;
        // The key that gets a new value also gets the program's spelling, while datakatalog, whose
        // value is the same, keeps its lower case.
        etter.replace("POSTKASSESJEKK_SEK=300", "Postkassesjekk_Sek=30");
        QTest::newRow("mailbox interval; CRLF, comments, other keys kept") << full << s << true << etter;

        // 0xF8 is ø in Latin-1 and not valid UTF-8 at this place, so a round trip through UTF-8
        // would damage the line. The file ends its lines with LF, and the added section has to do
        // the same.
        const QByteArray latin = "[Annet]\nnavn=Bj\xF8rn\n";
        InnstillingsSkjema f = Standardskjema();
        f.autoFont = false;
        f.roert[InnstillingsSkjema::Font] = true;
        QTest::newRow("missing section added; Latin-1 kept")
            << latin << f << true
            << latin + "[INNSTILLINGER]\nDATAKATALOG=/data\nSingleSignOn=\nAvtaleBok=\nFilOppdatering_Sek=60\n"
                       "Postkassesjekk_Sek=300\nHvemErHvor_Sek=60\nStdFontName=DejaVu Sans\nStdFontSize=9\n";

        // A null array means that no file is made beforehand. All eight keys are then written,
        // with LF line ends.
        QTest::newRow("no file: created")
            << QByteArray() << f << true
            << QByteArray("[INNSTILLINGER]\nDATAKATALOG=/data\nSingleSignOn=\nAvtaleBok=\nFilOppdatering_Sek=60\n"
                          "Postkassesjekk_Sek=300\nHvemErHvor_Sek=60\nStdFontName=DejaVu Sans\nStdFontSize=9\n");

        const QByteArray ukjent = "[INNSTILLINGER]\nDATAKATALOG=/data\nSingleSignOn=Kerberos\nAvtaleBok=Notes\n"
                                  "FilOppdatering_Sek=60\nPostkassesjekk_Sek=300\nHvemErHvor_Sek=60\n"
                                  "StdFontName=\nStdFontSize=\n";
        // SingleSignOn is not marked as touched, so its default in the form must not overwrite
        // Kerberos.
        InnstillingsSkjema h = Standardskjema();
        h.hvemErHvorSek = 20;
        h.roert[InnstillingsSkjema::HvemErHvor] = true;
        etter = ukjent;
        etter.replace("HvemErHvor_Sek=60", "HvemErHvor_Sek=20");
        QTest::newRow("unknown SingleSignOn and AvtaleBok stay") << ukjent << h << true << etter;

        InnstillingsSkjema a = Standardskjema();
        // Entry 2 is AD. Being touched, it replaces the unknown value, while Notes stays because
        // AvtaleBok is not.
        a.singleSignOn = 2;
        a.roert[InnstillingsSkjema::SingleSignOn] = true;
        etter = ukjent;
        etter.replace("SingleSignOn=Kerberos", "SingleSignOn=AD");
        QTest::newRow("unknown SingleSignOn replaced when chosen") << ukjent << a << true << etter;

        const QByteArray liten = "[INNSTILLINGER]\nDATAKATALOG=/data\nsinglesignon=winnt\nHvemErHvor_Sek=60\n";
        InnstillingsSkjema w = Standardskjema();
        // Entry 1 is WinNT. The field is untouched, but the value is one the form knows, so it is
        // written in its standard spelling. Keys missing from the file follow after the last one
        // present.
        w.singleSignOn = 1;
        w.hvemErHvorSek = 70;
        w.roert[InnstillingsSkjema::HvemErHvor] = true;
        QTest::newRow("winnt in lower case written as WinNT")
            << liten << w << true
            << QByteArray("[INNSTILLINGER]\nDATAKATALOG=/data\nSingleSignOn=WinNT\nHvemErHvor_Sek=70\nAvtaleBok=\n"
                          "FilOppdatering_Sek=60\nPostkassesjekk_Sek=300\nStdFontName=\nStdFontSize=\n");

        // The data directory given on the command line for this run shows in the field.
        InnstillingsSkjema k = Standardskjema();
        k.datakatalog = QStringLiteral("/annen");
        // Touched but equal to the 60 in the file, so the expected file is identical to the old
        // one.
        k.hvemErHvorSek = 60;
        k.roert[InnstillingsSkjema::HvemErHvor] = true;
        QTest::newRow("data directory of the command line not made permanent") << ukjent << k << true << ukjent;
        // The same form with just this flag added: now /annen is the user's own choice and goes
        // into the file.
        k.roert[InnstillingsSkjema::Datakatalog] = true;
        etter = ukjent;
        etter.replace("DATAKATALOG=/data", "DATAKATALOG=/annen");
        QTest::newRow("data directory edited") << ukjent << k << true << etter;
    }
    void innstillingsfil()
    {
        QFETCH(QByteArray, foer);
        QFETCH(InnstillingsSkjema, skjema);
        QFETCH(bool, endret);
        QFETCH(QByteArray, etter);
        QTemporaryDir katalog;
        const QString navn = katalog.filePath(QStringLiteral("KORVANTA.INI"));
        // Tests for null, not empty: an empty but non-null array would create a file of no bytes.
        if (!foer.isNull()) {
            QFile f(navn);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(foer);
        }
        IniFil fil(navn);
        // The plan is made from the form and what the file holds, so the file must be read before
        // Innstillingsplan() is called.
        fil.les();
        QVERIFY(SkrivInnstillingsplan(navn, Innstillingsplan(skjema, endret, fil)));
        QFile f(navn);
        if (etter.isNull()) {
            QVERIFY(!f.exists());
            return;
        }
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), etter);
    }

    void winNTAdvarsel()
    {
        InnstillingsSkjema s = Standardskjema();
        s.singleSignOn = 1;
        // Both conditions are needed: entry 1 chosen and the second argument true. Entry 2 does
        // not warn.
        QVERIFY(VisWinNTAdvarsel(s, true));
        QVERIFY(!VisWinNTAdvarsel(s, false));
        s.singleSignOn = 2;
        QVERIFY(!VisWinNTAdvarsel(s, true));
        QCOMPARE(TekstWinNTAdvarsel(QStringLiteral("hjelp@example.no")),
                 QStringLiteral("Advarsel: I versjon 4.00 av Korvanta (og senere) så er Windows NT singlesignon ikke "
                                "lenger støttet. Ta kontakt med hjelp@example.no for mer informasjon."));
    }

    // A save that fails leaves the file as it was.
    void mislyktLagring()
    {
        QTemporaryDir katalog;
        const QString navn = katalog.filePath(QStringLiteral("KORVANTA.INI"));
        const QByteArray foer = "[INNSTILLINGER]\r\nDATAKATALOG=/data\r\n";
        {
            QFile f(navn);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(foer);
        }
        SettInnstillingsLagring([](const IniFil&) { return false; });
        InnstillingsSkjema s = Standardskjema();
        // The file lacks most of the keys, so there is something to write and the failing save is
        // really asked.
        s.roert[InnstillingsSkjema::Postkasse] = true;
        IniFil fil(navn);
        fil.les();
        const bool ok = SkrivInnstillingsplan(navn, Innstillingsplan(s, true, fil));
        // Reset before the first check of the result, since a failing QVERIFY returns at once and
        // would leave the failing save in place for the tests that follow.
        SettInnstillingsLagring({});
        QVERIFY(!ok);
        QFile f(navn);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), foer);
        // A single entry shows that no temporary file was left behind.
        QCOMPARE(QDir(katalog.path()).entryList(QDir::Files), QStringList{QStringLiteral("KORVANTA.INI")});
    }

    // A settings file too large to be read is never written: not with the plan's keys and what was
    // read of it, nor through a temporary file beside it. Why is said.
    void forStorFilSkrivesIkke()
    {
        QTemporaryDir katalog;
        const QString navn = katalog.filePath(QStringLiteral("KORVANTA.INI"));
        Overstorfil::Skriv(navn, "[INNSTILLINGER]\r\nDATAKATALOG=/data\r\n");
        const QByteArray foer = Overstorfil::Fingeravtrykk(navn);
        QString grunn;
        // The plan is given directly, without reading the file first, so the refusal has to come
        // from SkrivInnstillingsplan() itself, which puts the reason in grunn.
        QVERIFY(!SkrivInnstillingsplan(navn, {{QStringLiteral("Postkassesjekk_Sek"), QStringLiteral("45")}}, &grunn));
        QCOMPARE(grunn, QStringLiteral("Innstillingsfilen \"") + navn +
                            QStringLiteral("\" er på 100663296 byte, mer enn 1 MB, og er ikke lest."));
        QCOMPARE(Overstorfil::Fingeravtrykk(navn), foer);
        QCOMPARE(QDir(katalog.path()).entryList(QDir::Files), QStringList{QStringLiteral("KORVANTA.INI")});
    }

    void kodeboksvalg()
    {
        // A blank and the 26 letters make 27. Just the boxes for EndretKode and ReiseKode, 0 and
        // 5, offer the blank; the four between them start at A.
        QCOMPARE(Kodeboksvalg(0).size(), 27);
        QCOMPARE(Kodeboksvalg(0).first(), QStringLiteral(" "));
        QCOMPARE(Kodeboksvalg(5).size(), 27);
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(Kodeboksvalg(i).first(), QStringLiteral("A"));
        QCOMPARE(Kodeboksvalg(2).last(), QStringLiteral("Z"));
    }
};

// No widgets are used, so a QCoreApplication is enough and the tests run without a display.
QTEST_GUILESS_MAIN(tst_Alternativregler)
#include "tst_Alternativregler.moc"
