/*
 * Tests the yearly totals, kept in one file per year as packed records of fixed size, where the
 * employee number is the record's position. LesAarstotal and SkrivAarstotal pass data through the
 * global AarstotalBuffer, and reading also creates or extends the file, while writing requires
 * that it exists. The tests therefore fill the buffer with stale values before reading, and look
 * at the file itself through lesPost() and antallPoster(). The last tests cover the exclusive
 * creation of a file, where the first creator wins.
 */
#include <QDir>
#include <QFile>
#include <QTest>
#include <cerrno>

#include "core/data/Aarstotaler.h"
#include "core/data/Filpublisering.h"
#include "core/data/Globalt.h"
#include "core/data/Lesemodus.h"
#include "core/data/Motortjenester.h"
#include "core/data/Systemposter.h"
#include "platform/DelingsFil.h"
#include "tests/support/TestMiljoe.h"

namespace {

// Stands in for the engine's employee register. With the highest number 4 set in init(), a new
// file gets the five records 0 to 4.
class FastMotor final : public Motortjenester {
public:
    int hoyesteAnsattnummer() const override { return hoyeste; }
    int hoyeste = 0;
};

QByteArray hex(const AarsTotal::Buffer& b)
{
    return QByteArray(reinterpret_cast<const char*>(b.data()), AarsTotal::Storrelse).toHex();
}

// Reads a record without touching AarstotalBuffer, so a check cannot disturb what it checks. The
// record starts at its number times the record size: with 46 bytes, record 4 starts at byte 184. A
// missing file or a short record gives a default record, not an error.
AarsTotal lesPost(const QString& filnavn, int nr)
{
    QFile f(filnavn);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(nr) * AarsTotal::Storrelse))
        return {};
    const QByteArray data = f.read(AarsTotal::Storrelse);
    AarsTotal::Buffer b{};
    if (data.size() != AarsTotal::Storrelse)
        return {};
    std::memcpy(b.data(), data.constData(), AarsTotal::Storrelse);
    return PakkUtAarsTotal(b);
}

// The division drops a partial record at the end: 240 bytes still count as 5 records of 46. A
// missing file has size 0 and gives 0.
qint64 antallPoster(const QString& filnavn)
{
    return QFileInfo(filnavn).size() / AarsTotal::Storrelse;
}

} // namespace

class TestAarstotaler : public QObject {
    Q_OBJECT

    TestMiljoe* m_miljoe = nullptr;
    TempKatalog* m_katalog = nullptr;
    FastMotor m_motor;

    // Builds the name apart from HentAarstotalfilnavn(), so a wrong name there shows up as a
    // missing file.
    QString filnavn(int aar) const { return m_katalog->fil(QStringLiteral("TOT%1.DTA").arg(aar)); }

private slots:
    void init()
    {
        m_miljoe = new TestMiljoe;
        m_katalog = new TempKatalog;
        // File names are joined straight onto the prefix, so it must end with the slash.
        DataPrefiks = m_katalog->sti() + QLatin1Char('/');
        FastData = FastDataPost{};
        FastData.StdInngaaendeFeriesaldo = 25;
        m_motor.hoyeste = 4;
        Motortjenester::settAktive(&m_motor);
        // The buffer is global and would otherwise carry values over from the test before.
        AarstotalBuffer = AarsTotal{};
    }
    void cleanup()
    {
        Motortjenester::settAktive(nullptr);
        DataPrefiks.clear();
        delete m_katalog;
        delete m_miljoe;
    }

    // Fixes the file format byte by byte. The 6-byte numbers hold the exponent plus 129 first and
    // the sign in the top bit of the last byte. 7.5 is 1.875 x 4, so the exponent 2 gives 83, and
    // the fraction 0.875 x 128 = 112 gives 70. For -1.5 the fraction gives 40, and the sign bit
    // makes it c0. Zero is six zero bytes.
    void gyldneBytes()
    {
        AarsTotal t;
        t.InngaaendeFeriesaldo = 25;
        t.Syketimer = 7.5f;
        t.Sykedager = 3;
        t.Timer = 7.5;
        t.OvertidI = 1.0;
        t.OvertidII = 24.0;
        t.OvertidIII = 0.0;
        t.BetFerieDager = 10;
        t.UBetFerieDager = 2;
        t.Betfravaer = -1.5;
        t.BetPermisjonDager = 1;
        // 258 is 0102 in hex, so its two bytes differ and show that the low byte is stored first.
        t.UBetPermisjonDager = 258;
        const QByteArray forventet = "19"           // incoming holiday balance 25
                                     "00"           // reserved
                                     "0000f040"     // sick hours 7.5 as a 4-byte float
                                     "0300"         // sick days
                                     "830000000070" // hours 7.5
                                     "810000000000" // overtime I 1.0
                                     "850000000040" // overtime II 24.0
                                     "000000000000" // overtime III 0
                                     "0a00"         // paid holiday days
                                     "0200"         // unpaid holiday days
                                     "8100000000c0" // paid absence -1.5
                                     "0100"         // paid leave days
                                     "0201";        // unpaid leave days 258
        // The buffer is not cleared here, so packing has to set every byte, the reserved one
        // included.
        AarsTotal::Buffer b;
        PakkAarsTotal(t, b);
        QCOMPARE(hex(b), forventet);
        QCOMPARE(PakkUtAarsTotal(b), t);
        QCOMPARE(HentAarstotalfilnavn(2026), DataPrefiks + QStringLiteral("TOT2026.DTA"));
    }

    // A missing file gets a new record for every employee number (and for the one asked for), all
    // with the configured incoming holiday balance, except in 2001 when everybody started with 23.
    void opprettelse_data()
    {
        QTest::addColumn<int>("aar");
        QTest::addColumn<int>("ansattnr");
        QTest::addColumn<int>("poster");
        QTest::addColumn<int>("feriesaldo");
        // The record count is the larger of the highest number, 4, and the number asked for, plus
        // one: asking for 2 gives 5 records, asking for 7 gives 8.
        QTest::newRow("vanlig år") << 2026 << 2 << 5 << 25;
        QTest::newRow("2001") << 2001 << 2 << 5 << 23;
        QTest::newRow("nummer over det høyeste") << 2026 << 7 << 8 << 25;
        QTest::newRow("2001, nummer over det høyeste") << 2001 << 6 << 7 << 23;
    }
    void opprettelse()
    {
        QFETCH(int, aar);
        QFETCH(int, ansattnr);
        QFETCH(int, poster);
        QFETCH(int, feriesaldo);
        // A stale value, which must be gone after the read even though the record is new.
        AarstotalBuffer.Timer = 99;
        LesAarstotal(ansattnr, aar);
        QCOMPARE(antallPoster(filnavn(aar)), poster);
        // The exact size is checked too, since the count alone would not notice a partial record
        // at the end.
        QCOMPARE(QFileInfo(filnavn(aar)).size(), qint64(poster) * AarsTotal::Storrelse);
        AarsTotal ny;
        ny.InngaaendeFeriesaldo = static_cast<std::uint8_t>(feriesaldo);
        QCOMPARE(AarstotalBuffer, ny);
        for (int i = 0; i < poster; ++i)
            QCOMPARE(lesPost(filnavn(aar), i), ny);
        // Nothing but the file itself is left in the folder.
        QCOMPARE(QDir(m_katalog->sti()).entryList(QDir::Files), QStringList{QFileInfo(filnavn(aar)).fileName()});
    }

    // A number at or beyond the end appends new records up to it (without the 2001 rule); the
    // records that were there stay as they were.
    void utvidelse_data()
    {
        QTest::addColumn<int>("aar");
        QTest::addColumn<int>("ansattnr");
        // The file starts with records 0 to 4, so 5 is the first number beyond it and adds one
        // record, while 8 adds the four records 5 to 8.
        QTest::newRow("lik antallet") << 2026 << 5;
        QTest::newRow("tre forbi") << 2026 << 8;
        QTest::newRow("2001") << 2001 << 6;
    }
    void utvidelse()
    {
        QFETCH(int, aar);
        QFETCH(int, ansattnr);
        LesAarstotal(0, aar);
        AarstotalBuffer.Timer = 37.5;
        // Record 4 is the last one before the extension, the one a wrong append position would hit
        // first.
        SkrivAarstotal(4, aar);
        AarstotalBuffer.Timer = 99;

        LesAarstotal(ansattnr, aar);
        QCOMPARE(antallPoster(filnavn(aar)), ansattnr + 1);
        AarsTotal ny;
        // The balance is 25 for 2001 as well, unlike in a newly created file.
        ny.InngaaendeFeriesaldo = 25;
        QCOMPARE(AarstotalBuffer, ny);
        for (int i = 5; i <= ansattnr; ++i)
            QCOMPARE(lesPost(filnavn(aar), i), ny);
        QCOMPARE(lesPost(filnavn(aar), 4).Timer, 37.5);
        QCOMPARE(QDir(m_katalog->sti()).entryList(QDir::Files).size(), 1);
    }

    // A program that only reads is given what a new file or an extension would hold, and nothing is
    // written: no file made, no record added.
    void lesemodusSkriverIkke_data()
    {
        QTest::addColumn<bool>("filFinnes");
        QTest::addColumn<int>("aar");
        QTest::addColumn<int>("ansattnr");
        QTest::addColumn<int>("feriesaldo");
        QTest::newRow("no file") << false << 2026 << 2 << 25;
        QTest::newRow("no file, 2001") << false << 2001 << 2 << 23;
        QTest::newRow("beyond the end") << true << 2026 << 8 << 25;
        // The same number ends the program when writing is allowed; in read-only mode nothing is
        // extended, so the limit does not apply.
        QTest::newRow("beyond 5000") << true << 2026 << 5001 << 25;
    }
    void lesemodusSkriverIkke()
    {
        QFETCH(bool, filFinnes);
        QFETCH(int, aar);
        QFETCH(int, ansattnr);
        QFETCH(int, feriesaldo);
        if (filFinnes)
            LesAarstotal(0, aar);
        // Names and size are noted before the read. Without a file the list is empty and the size
        // 0, and both must still be so afterwards.
        const QStringList foer = QDir(m_katalog->sti()).entryList(QDir::Files);
        const qint64 stoerrelse = QFileInfo(filnavn(aar)).size();
        AarstotalBuffer.Timer = 99;
        {
            // Read-only mode lasts as long as this object lives, so the block limits it to the one
            // read.
            Lesemodus lesemodus;
            LesAarstotal(ansattnr, aar);
        }
        AarsTotal ny;
        ny.InngaaendeFeriesaldo = static_cast<std::uint8_t>(feriesaldo);
        QCOMPARE(AarstotalBuffer, ny);
        QCOMPARE(QDir(m_katalog->sti()).entryList(QDir::Files), foer);
        QCOMPARE(QFileInfo(filnavn(aar)).size(), stoerrelse);
        QVERIFY(m_miljoe->grensesnitt.alvorligeFeil.isEmpty());
    }

    // The number is refused before anything is appended, so the file still has its five records.
    // In the tests the end of the program comes as the exception ProgramSlutt, and the message can
    // be read afterwards.
    void utvidelseOver5000ErFatal()
    {
        LesAarstotal(0, 2026);
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, LesAarstotal(5001, 2026));
        QCOMPARE(m_miljoe->grensesnitt.alvorligeFeil,
                 QStringList{QStringLiteral("[629b] Klarer ikke utvide årstotalerfil >5000")});
        QCOMPARE(antallPoster(filnavn(2026)), 5);
    }

    void skrivOgLesTilbake()
    {
        LesAarstotal(3, 2026);
        AarstotalBuffer.Sykedager = 4;
        AarstotalBuffer.Betfravaer = 7.25;
        SkrivAarstotal(3, 2026);
        const AarsTotal skrevet = AarstotalBuffer;
        // Emptied so that the values compared below can only have come from the file.
        AarstotalBuffer = AarsTotal{};
        LesAarstotal(3, 2026);
        QCOMPARE(AarstotalBuffer, skrevet);
        AarstotalBuffer = AarsTotal{};
        QVERIFY(FinnesAarstotalRecord(3, 2026));
        QCOMPARE(AarstotalBuffer, skrevet);
        // With records 0 to 4 in the file, 5 is the first that does not exist. Unlike
        // LesAarstotal, this call neither extends the file nor creates a missing one.
        QVERIFY(!FinnesAarstotalRecord(5, 2026));
        QVERIFY(!FinnesAarstotalRecord(3, 2025));
        QVERIFY(!QFile::exists(filnavn(2025)));
    }

    void leggTilRecord()
    {
        LesAarstotal(0, 2026);
        // The new record does not take over the buffer: 12 must be gone afterwards, both from the
        // file and from the buffer.
        AarstotalBuffer.Timer = 12;
        LeggTilAarstotalRecord(2026);
        QCOMPARE(antallPoster(filnavn(2026)), 6);
        AarsTotal ny;
        ny.InngaaendeFeriesaldo = 25;
        QCOMPARE(AarstotalBuffer, ny);
        QCOMPARE(lesPost(filnavn(2026), 5), ny);
    }

    void manglendeFilVedSkrivingErFatal_data()
    {
        QTest::addColumn<bool>("leggTil");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("skriv") << false << QStringLiteral("Finner ikke Årstotal-filen %1 !");
        QTest::newRow("legg til") << true << QStringLiteral("[38] Finner ikke filen %1");
    }
    // Only reading creates a missing file. Both ways of writing end the program instead, each with
    // its own message, and leave no file behind.
    void manglendeFilVedSkrivingErFatal()
    {
        QFETCH(bool, leggTil);
        QFETCH(QString, tekst);
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, leggTil ? LeggTilAarstotalRecord(2026) : SkrivAarstotal(1, 2026));
        QCOMPARE(m_miljoe->grensesnitt.alvorligeFeil, QStringList{tekst.arg(HentAarstotalfilnavn(2026))});
        QVERIFY(!QFile::exists(filnavn(2026)));
    }

    // The numbers are the source record and then the target record, so record 2 of 2025 lands in
    // record 4 of 2026. Reading 2026 first creates the target, because copying does not create
    // files.
    void kopierRecord()
    {
        LesAarstotal(2, 2025);
        AarstotalBuffer.OvertidIII = 3.5;
        SkrivAarstotal(2, 2025);
        LesAarstotal(0, 2026);

        QVERIFY(KopierAarstotalRecord(filnavn(2025), filnavn(2026), 2, 4));
        QCOMPARE(lesPost(filnavn(2026), 4).OvertidIII, 3.5);
        // The buffer held a new 2026 record before the copy, so 3.5 shows that copying leaves the
        // copied record there.
        QCOMPARE(AarstotalBuffer.OvertidIII, 3.5);

        // A record beyond the source gives false without a message.
        QVERIFY(!KopierAarstotalRecord(filnavn(2025), filnavn(2026), 9, 4));
        QVERIFY(m_miljoe->grensesnitt.meldinger.isEmpty());

        // The same missing file is tried as source and then as target. Each gives false and an
        // ordinary message, and the program goes on.
        const QString mangler = filnavn(2019);
        QVERIFY(!KopierAarstotalRecord(mangler, filnavn(2026), 2, 4));
        QVERIFY(!KopierAarstotalRecord(filnavn(2025), mangler, 2, 4));
        QCOMPARE(m_miljoe->grensesnitt.meldinger,
                 QStringList({QStringLiteral("Feil. Klarer ikke åpne filen ") + mangler,
                              QStringLiteral("Feil. Klarer ikke åpne filen ") + mangler}));
        QVERIFY(!QFile::exists(mangler));
    }

    // The creator that comes second keeps the first one's file and whatever was written to it.
    void eksklusivOpprettingErstatterIkke()
    {
        const QString navn = m_katalog->fil(QStringLiteral("K2026-5.DTA"));
        QVERIFY(OpprettFilEksklusivt(navn, QByteArray("forste")));
        QVERIFY(!OpprettFilEksklusivt(navn, QByteArray("andre")));
        QFile f(navn);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("forste"));
        // The creator that lost must not leave a temporary file behind either.
        QCOMPARE(QDir(m_katalog->sti()).entryList(QDir::Files), QStringList{QStringLiteral("K2026-5.DTA")});
    }

    // A create the folder refuses names the file the user knows, not the temporary one.
    void nektetOpprettingNavngirFilen()
    {
        const QString navn = m_katalog->fil(QStringLiteral("K2026-6.DTA"));
        // Refuses access to names ending in .TMP only, so the failure strikes the temporary file
        // while the real name stays free. The refusal is expected to be reported as I/O error 5.
        DelingsFil::settFeilinnsproyting([](const QString& sti, int) { return sti.endsWith(u".TMP") ? EACCES : 0; });
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, OpprettFilEksklusivt(navn, QByteArray("innhold")));
        // The injected error is shared by the whole program and would hit file creation in the
        // next test.
        DelingsFil::settFeilinnsproyting({});
        QCOMPARE(m_miljoe->grensesnitt.alvorligeFeil,
                 QStringList{QStringLiteral("Får ikke tilgang til register ") + navn + QStringLiteral(". I/O : 5")});
        QVERIFY(!QFile::exists(navn));
    }

    void taperAvOpprettingLeserVinnerensFil()
    {
        // Another program created and filled the file between this program's failed open and its
        // own create: the record read is the other program's.
        AarsTotal annen;
        annen.Timer = 8;
        AarsTotal::Buffer b;
        PakkAarsTotal(annen, b);
        QByteArray innhold;
        // Three records are fewer than the five this program would create itself, so the count
        // checked at the end shows whose file it is. Record 1 lies inside the file, so reading it
        // does not extend it.
        for (int i = 0; i < 3; ++i)
            innhold.append(reinterpret_cast<const char*>(b.data()), AarsTotal::Storrelse);
        QVERIFY(OpprettFilEksklusivt(filnavn(2026), innhold));
        LesAarstotal(1, 2026);
        QCOMPARE(AarstotalBuffer, annen);
        QCOMPARE(antallPoster(filnavn(2026)), 3);
    }
};

QTEST_GUILESS_MAIN(TestAarstotaler)
#include "tst_Aarstotaler.moc"
