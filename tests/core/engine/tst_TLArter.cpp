/*
 * Tests the fixed-size TR record, the lookups made on it and the file that holds a row of such
 * records. Post builds a record and Bytes packs it. The file tests write those bytes to
 * Payxfer.dta in a temporary directory, which the code under test finds through the global
 * Datakatalog. init empties that directory and sets the global before a test, and cleanup clears
 * the global afterwards, so a test has to put in place the file it needs.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <climits>

#include "core/data/Globalt.h"
#include "core/data/Timelistefil.h"
#include "core/engine/TLArter.h"

namespace {

// INT_MIN stands for "count the groups". Another value is stored as given, which lets a test claim
// 0, -5 or 70000 groups while the list holds one.
TR Post(std::uint8_t total, const QByteArray& art, QList<int> grupper = {}, int antall = INT_MIN)
{
    TR r;
    r.Total = total;
    r.Art = art;
    r.AntallGrupper = antall != INT_MIN ? antall : static_cast<int>(grupper.size());
    for (int i = 0; i < grupper.size(); ++i)
        r.AGrupper[i] = static_cast<std::uint16_t>(grupper[i]);
    return r;
}

QByteArray Bytes(const TR& r)
{
    TR::Buffer b{};
    PakkTR(r, b);
    return QByteArray(reinterpret_cast<const char*>(b.data()), TR::Storrelse);
}

} // namespace

class tst_TLArter : public QObject {
    Q_OBJECT

    QTemporaryDir m_katalog;

    void skriv(const QString& navn, const QByteArray& innhold)
    {
        // A failed QVERIFY leaves just this helper, so the calling test runs on, though it is
        // marked as failed. The file is closed, and with that flushed, when f goes out of scope.
        QFile f(QDir(m_katalog.path()).filePath(navn));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(innhold);
    }

private slots:
    void init()
    {
        QVERIFY(m_katalog.isValid());
        // This lists plain files and no directories, so a test that makes a directory must remove
        // it itself.
        for (const QString& n : QDir(m_katalog.path()).entryList(QDir::Files))
            QFile::remove(QDir(m_katalog.path()).filePath(n));
        Datakatalog = m_katalog.path();
    }
    void cleanup() { Datakatalog.clear(); }

    // Every field at its offset, little-endian, and back again unchanged.
    void kodekMedFasteBytes()
    {
        TR r;
        r.Total = 5;
        r.Art = "1234";
        r.Kostnadssted = "K1";
        r.ProsjektNr = "P9";
        r.RegnskapAvd = "R";
        r.Filler = "";
        // Dates are day numbers held in a double, with 30 December 1899 as day 0.
        r.Fra = 46023.0; // 1 January 2026
        r.Til = 46387.0; // 31 December 2026
        r.BrukPaaTimelisten = 1;
        r.AntallGrupper = 2;
        r.AGrupper[0] = 0x0102;
        r.AGrupper[1] = 7;
        r.AGrupper[1000] = 0xFFFF;
        const QByteArray b = Bytes(r);
        // One byte for Total, five strings of 256 bytes (a length byte and 255 characters), two
        // 8-byte doubles, one byte, a 4-byte count and 1001 groups of 2 bytes: 1 + 1280 + 16 + 1 +
        // 4 + 2002 = 3304.
        QCOMPARE(b.size(), 3304);
        QCOMPARE(b.mid(0, 7), QByteArray::fromHex("05043132333400"));
        QCOMPARE(b.mid(257, 3), QByteArray("\x02K1", 3));
        QCOMPARE(b.mid(513, 3), QByteArray("\x02P9", 3));
        QCOMPARE(b.mid(769, 2), QByteArray("\x01R", 2));
        QCOMPARE(b.at(1025), '\0');
        QCOMPARE(b.mid(1281, 8), QByteArray::fromHex("00000000E078E640"));
        QCOMPARE(b.mid(1289, 8), QByteArray::fromHex("0000000060A6E640"));
        QCOMPARE(b.at(1297), '\x01');
        QCOMPARE(b.mid(1298, 4), QByteArray::fromHex("02000000"));
        QCOMPARE(b.mid(1302, 4), QByteArray::fromHex("02010700"));
        // Slot 1000 starts at 1302 + 2 * 1000 = 3302. It is stored although the count is 2, so
        // packing does not stop at AntallGrupper.
        QCOMPARE(b.mid(3302, 2), QByteArray::fromHex("FFFF"));
        TR::Buffer buf{};
        std::memcpy(buf.data(), b.constData(), TR::Storrelse);
        QCOMPARE(PakkUtTR(buf), r);
    }

    void agruppeFinnes_data()
    {
        QTest::addColumn<QList<int>>("grupper");
        QTest::addColumn<int>("antall");
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<bool>("finnes");
        QTest::newRow("named") << QList<int>{3, 7} << 2 << 7 << true;
        QTest::newRow("not named") << QList<int>{3, 7} << 2 << 4 << false;
        // Group 7 stands in slot 1, and a count of 1 covers slot 0 alone.
        QTest::newRow("beyond the count") << QList<int>{3, 7} << 1 << 7 << false;
        QTest::newRow("count 0 names no group") << QList<int>{3} << 0 << 3 << false;
        QTest::newRow("negative count") << QList<int>{3} << -5 << 3 << false;
        // The count exceeds the 1001 slots, so the search has to end with the array.
        QTest::newRow("count beyond the array") << QList<int>{3} << 70000 << 3 << true;
        // Unfilled slots hold 0, and the oversized count brings them into the search.
        QTest::newRow("count beyond: group 0 in the tail") << QList<int>{3} << 70000 << 0 << true;
    }
    void agruppeFinnes()
    {
        QFETCH(QList<int>, grupper);
        QFETCH(int, antall);
        QFETCH(int, gruppe);
        QFETCH(bool, finnes);
        QCOMPARE(TTotLArt(Post(1, "A", grupper, antall)).AgruppeFinnes(static_cast<std::uint16_t>(gruppe)), finnes);
    }

    void totalTekst_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("0") << 0 << QString();
        QTest::newRow("1") << 1 << QStringLiteral("Overtid I");
        QTest::newRow("5") << 5 << QStringLiteral("Timer fordelt prosjekter");
        QTest::newRow("9") << 9 << QStringLiteral("Betalt fravær");
        QTest::newRow("14") << 14 << QStringLiteral("Timer +/-");
        QTest::newRow("15") << 15 << QStringLiteral("Helligdag timer");
        QTest::newRow("16") << 16 << QString();
        QTest::newRow("255") << 255 << QString();
    }
    void totalTekst()
    {
        QFETCH(int, total);
        QFETCH(QString, tekst);
        QCOMPARE(TTotLArt::FinnTotalTekst(static_cast<std::uint8_t>(total)), tekst);
    }

    void listerad()
    {
        // 0xF8 is ø in Latin-1. Til stays 0 and must show as an empty column, not as the date of
        // day 0.
        TR r = Post(9, "B\xF8", {});
        r.Fra = 46023.0;
        r.Kostnadssted = "K";
        r.ProsjektNr = "P";
        r.RegnskapAvd = "R";
        const TotLArtRad rad = TTotLArt(r).FyllListItem();
        QCOMPARE(rad.tekst, QStringLiteral("Betalt fravær"));
        QCOMPARE(rad.kolonner, (QStringList{QStringLiteral("Bø"), QStringLiteral("01.01.2026"), QString(),
                                            QStringLiteral("K"), QStringLiteral("P"), QStringLiteral("R")}));
    }

    // Whole records only; a missing file is created empty under the payroll program's name.
    void lesing_data()
    {
        QTest::addColumn<QString>("navn");
        QTest::addColumn<int>("ekstra");
        QTest::addColumn<int>("poster");
        QTest::addColumn<int>("antall");
        QTest::newRow("missing") << QString() << 0 << 0 << 0;
        QTest::newRow("empty") << QStringLiteral("Payxfer.dta") << 0 << 0 << 0;
        // One byte less than a record, which must give no record rather than a half-filled one.
        QTest::newRow("short") << QStringLiteral("Payxfer.dta") << 3303 << 0 << 0;
        // The file is 2 * 3304 + 100 = 6708 bytes long, and the last 100 are left out.
        QTest::newRow("two and a part") << QStringLiteral("Payxfer.dta") << 100 << 2 << 2;
        // The file must be found whatever the case of its name, even where the file system tells
        // case apart.
        QTest::newRow("upper-case name") << QStringLiteral("PAYXFER.DTA") << 0 << 1 << 1;
    }
    void lesing()
    {
        QFETCH(QString, navn);
        QFETCH(int, ekstra);
        QFETCH(int, poster);
        QFETCH(int, antall);
        if (!navn.isEmpty()) {
            QByteArray innhold;
            for (int i = 0; i < poster; ++i)
                innhold += Bytes(Post(4, QByteArray::number(100 + i)));
            skriv(navn, innhold + QByteArray(ekstra, 'x'));
        }
        TLArter r;
        r.LesInnTotLarter();
        QCOMPARE(int(r.TotLarter.size()), antall);
        if (antall == 2)
            QCOMPARE(r.navn(), (QStringList{QStringLiteral("100"), QStringLiteral("101")}));
        if (navn.isEmpty()) {
            QVERIFY(QFile::exists(QDir(m_katalog.path()).filePath(QStringLiteral("Payxfer.dta"))));
            QCOMPARE(QDir(m_katalog.path()).entryList(QDir::Files).size(), 1);
        }
    }

    // The references are read afresh for every group, so a file changed meanwhile counts.
    void gruppeIBrukLesesPaaNytt()
    {
        skriv(QStringLiteral("Payxfer.dta"), Bytes(Post(4, "1", {1, 2})));
        TLArter r;
        QVERIFY(r.DenneArbeidtidgruppenEriBrukAvKVIntegrasjon(2));
        QVERIFY(!r.DenneArbeidtidgruppenEriBrukAvKVIntegrasjon(3));
        // The same object must see the new content without a call to LesInnTotLarter in between.
        skriv(QStringLiteral("Payxfer.dta"), Bytes(Post(4, "1", {1})));
        QVERIFY(!r.DenneArbeidtidgruppenEriBrukAvKVIntegrasjon(2));
    }

    void ulesligFil()
    {
        // A directory with the file's name exists but cannot be opened as a file, which forces the
        // read error without relying on permissions.
        QVERIFY(QDir(m_katalog.path()).mkdir(QStringLiteral("Payxfer.dta")));
        TLArter r;
        QVERIFY_THROWS_EXCEPTION(TimelisteFeil, r.LesInnTotLarter());
        QDir(m_katalog.path()).rmdir(QStringLiteral("Payxfer.dta"));
    }

    void skrivingOgOppslag()
    {
        TLArter r;
        // The order decides the answers below. For total 5 the last record wins, P2 over P1. For
        // total 1 the first record that names the group wins, G3 over G3b, and it also beats ALLE,
        // which stands earlier but names no group and so serves the groups not named elsewhere.
        r.TotLarter.push_back(std::make_unique<TTotLArt>(Post(5, "P1")));
        r.TotLarter.push_back(std::make_unique<TTotLArt>(Post(1, "ALLE")));
        r.TotLarter.push_back(std::make_unique<TTotLArt>(Post(1, "G3", {3})));
        r.TotLarter.push_back(std::make_unique<TTotLArt>(Post(5, "P2")));
        r.TotLarter.push_back(std::make_unique<TTotLArt>(Post(1, "G3b", {3})));
        QVERIFY(r.SkrivTotLarter());
        TLArter lest;
        lest.LesInnTotLarter();
        QCOMPARE(lest.navn(), (QStringList{u"P1"_qs, u"ALLE"_qs, u"G3"_qs, u"P2"_qs, u"G3b"_qs}));
        QCOMPARE(lest.FinnProsjektFordelingLoennsArt(), QStringLiteral("P2"));
        QCOMPARE(lest.Finn_KorvantaTotal_Loenn_Regnskapsinfo(1, 2026, 3, 1).Art, QByteArray("G3"));
        QCOMPARE(lest.Finn_KorvantaTotal_Loenn_Regnskapsinfo(1, 2026, 4, 1).Art, QByteArray("ALLE"));
        QCOMPARE(lest.Finn_KorvantaTotal_Loenn_Regnskapsinfo(1, 2026, 3, 2), TR{});
        // A fresh object gives an empty text although the file now holds P2, so this lookup uses
        // the loaded list and does not read the file itself.
        QCOMPARE(TLArter().FinnProsjektFordelingLoennsArt(), QString());
    }
};

QTEST_GUILESS_MAIN(tst_TLArter)
#include "tst_TLArter.moc"
