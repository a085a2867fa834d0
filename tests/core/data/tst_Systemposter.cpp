/*
 * Checks how two fixed-size binary records, FASTDATA.DTA (138 bytes) and SYSTEM.CTL (18 bytes),
 * are packed, read, written and updated, and how missing files and unsuitable database versions
 * are reported. The byte images and matching field values at the top are the shared reference:
 * tests put them in a temporary directory, call the code under test, then compare the record, the
 * raw file or the recorded messages. That code works on process-wide globals, so init() sets them
 * up before each test row and cleanup() detaches the clock and the directory afterwards.
 */
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Servertid.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/data/Tider.h"
#include "tests/support/TestMiljoe.h"

namespace {

// Builds the reference image by absolute offset. Texts carry their length in the first byte, such
// as 3 and then "Zub" from offset 93. The letters from offset 74 on all differ, so two swapped
// code fields would show up in a comparison.
QByteArray fastDataBytes()
{
    QByteArray b(138, '\0');
    b[0] = 'x'; // reserved bytes must survive a rewrite
    // The literal is split because a hex escape swallows the hex digits after it: in one piece,
    // the F of "Firma" would join the 08 and give 0x8F.
    b.replace(41, 9,
              QByteArray("\x08"
                         "Firma AS"));
    b[74] = 'E';
    b[75] = 'R';
    b[76] = 'K';
    b[77] = 0x77;
    b[78] = 'T';
    b[79] = 'S';
    b[80] = 'O';
    b[82] = 'L';
    // Two-byte numbers have the low byte first: 0x34, 0x12 is 0x1234, and 0xAA, 0x05 at the end is
    // 5 * 256 + 170 = 1450.
    b[83] = 0x34;
    b[84] = 0x12;
    b[85] = 1;
    b[86] = 3;
    b[90] = 25;
    b.replace(93, 4,
              QByteArray("\x03"
                         "Zub"));
    b.replace(126, 10, QByteArray("rrrrrrrrrr"));
    b[136] = static_cast<char>(0xAA); // 1450
    b[137] = 0x05;
    return b;
}

// Holds the same record as systemKontrollFelter(), so the two must be changed together. Numbers
// have the low byte first: 0500 is month 5 and e807 is year 2024. The six bytes on the second row
// are the time 7.5.
const QByteArray SystemKontrollBytes = QByteArray::fromHex("0f030500e807"
                                                           "830000000070"
                                                           "2a00"
                                                           "01040506");

SystemKontroll systemKontrollFelter()
{
    SystemKontroll s;
    s.SisteDag = 15;
    s.Beskjed = 3;
    s.SisteMnd = 5;
    s.SisteAar = 2024;
    s.SisteKlokkeslett = 7.5;
    s.SisteBruker = 42;
    s.Inne = true;
    // The three counters differ, so a mix-up in their order would be noticed.
    s.AnsattfilEndret = 4;
    s.FKoderfilEndret = 5;
    s.GruppefilEndret = 6;
    return s;
}

// Makes a deep copy, so the result stays valid after the buffer is gone.
template <typename Buffer> QByteArray somBytes(const Buffer& b)
{
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
}

} // namespace

class TestSystemposter : public QObject {
    Q_OBJECT

    TempKatalog* m_katalog = nullptr;
    // Expected values depend on this moment: day 14, month 3, the time 13.76 in hours and the year
    // in the log file name KV-2024.LOG.
    FastKlokke m_klokke{QDateTime(QDate(2024, 3, 14), QTime(13, 45, 36))};

    QString fil(const QString& navn) const { return m_katalog->fil(navn); }
    // A failed open marks the test as failed but returns from this helper alone, not from the
    // calling test. The file is closed when f goes out of scope, so its content is on disk before
    // the code under test opens it.
    void skrivFil(const QString& navn, const QByteArray& innhold)
    {
        QFile f(fil(navn));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(innhold);
    }
    // A file that can't be opened gives an empty array, the same as an empty file; the start-up
    // test uses this to see that nothing was logged.
    QByteArray lesFil(const QString& navn)
    {
        QFile f(fil(navn));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Unpacks the file without going through LesSystemKontroll, so written results are checked
    // independently of that reader. Bytes beyond a short or missing file stay zero.
    SystemKontroll systemKontrollPaaDisk()
    {
        const QByteArray b = lesFil(QStringLiteral("SYSTEM.CTL"));
        SystemKontroll::Buffer buf{};
        std::copy_n(b.constData(), qMin<qsizetype>(b.size(), 18), buf.begin());
        return PakkUtSystemKontroll(buf);
    }

private slots:
    // Runs before each data row too. The globals are reset because tests leave values behind, such
    // as the 500 in Systemkontroll.SisteBruker.
    void init()
    {
        m_katalog = new TempKatalog;
        DataPrefiks = m_katalog->sti() + u'/';
        Klokke::settAktiv(&m_klokke);
        ServertidAvvik = 0;
        Systemkontroll = SystemKontroll{};
        EgneTellere = EgneEndringstellere{};
        FastData = FastDataPost{};
        Koder = Stemplingskoder{};
    }
    void cleanup()
    {
        Klokke::settAktiv(nullptr);
        DataPrefiks.clear();
        delete m_katalog;
        m_katalog = nullptr;
    }

    void fastDataGyldneBytes()
    {
        const QByteArray bytes = fastDataBytes();
        FastDataPost::Buffer buf{};
        std::copy_n(bytes.constData(), 138, buf.begin());
        const FastDataPost p = PakkUtFastData(buf);
        QCOMPARE(p.Firmanavn, QByteArray("Firma AS"));
        QCOMPARE(p.EndretKode, 'E');
        QCOMPARE(p.Reservekode, 'R');
        QCOMPARE(p.BetaltFravaerKode, 'K');
        QCOMPARE(p.ReiseKode, 'T');
        QCOMPARE(p.SykKode, 'S');
        QCOMPARE(p.PaalagtOvertidKode, 'O');
        QCOMPARE(p.LunsjKode, 'L');
        QCOMPARE(p.SperreDato, std::uint16_t(0x1234));
        QCOMPARE(p.UtvidetLogging, std::uint8_t(1));
        QCOMPARE(p.MaksFeilKode, std::uint8_t(3));
        QCOMPARE(p.StdInngaaendeFeriesaldo, std::uint8_t(25));
        QCOMPARE(p.Kundenavn, QByteArray("Zub"));
        QCOMPARE(p.DatabaseVersjon, std::uint16_t(1450));

        // The output buffer starts as zeros, so the filler bytes can match only if the unpacked
        // record carried them along.
        FastDataPost::Buffer ut{};
        PakkFastData(p, ut);
        QCOMPARE(somBytes(ut).toHex(), bytes.toHex());
    }

    // Packing and unpacking are each held against the fixed bytes rather than against each other;
    // a mistake made the same way in both directions would survive a plain round trip.
    void systemKontrollGyldneBytes()
    {
        SystemKontroll::Buffer buf{};
        PakkSystemKontroll(systemKontrollFelter(), buf);
        QCOMPARE(somBytes(buf).toHex(), SystemKontrollBytes.toHex());
        std::copy_n(SystemKontrollBytes.constData(), 18, buf.begin());
        QCOMPARE(PakkUtSystemKontroll(buf), systemKontrollFelter());
    }

    void lesFastDataSetterBokstavene()
    {
        skrivFil(QStringLiteral("FASTDATA.DTA"), fastDataBytes());
        LesFastData();
        QCOMPARE(Koder.EndretKode, 'E');
        QCOMPARE(Koder.BetaltFravaerKode, 'K');
        QCOMPARE(Koder.ReiseKode, 'T');
        QCOMPARE(Koder.LunsjKode, 'L');
        QCOMPARE(FastData.Kundenavn, QByteArray("Zub"));

        // Writing puts the letters back first and leaves every reserved byte as read.
        Koder.SykKode = 'Y';
        QVERIFY(SkrivFastData());
        QByteArray ventet = fastDataBytes();
        // Offset 79 is SykKode, going from 'S' to 'Y'. Comparing the whole file shows that no
        // other byte moved.
        ventet[79] = 'Y';
        QCOMPARE(lesFil(QStringLiteral("FASTDATA.DTA")).toHex(), ventet.toHex());
    }

    // The finnes column is needed because an empty innhold could also mean an empty file. The
    // short row has 100 of the 138 bytes.
    void fastDataFeil_data()
    {
        QTest::addColumn<QByteArray>("innhold");
        QTest::addColumn<bool>("finnes");
        QTest::addColumn<QString>("melding");
        QTest::newRow("missing") << QByteArray() << false << QStringLiteral("[8D] Finner ikke filen FASTDATA.DTA !");
        QTest::newRow("short") << QByteArray(100, 'a') << true
                               << QStringLiteral("E3892: Lesing av filen FASTDATA.DTA ga I/O feil 100");
    }
    void fastDataFeil()
    {
        QFETCH(QByteArray, innhold);
        QFETCH(bool, finnes);
        QFETCH(QString, melding);
        if (finnes)
            skrivFil(QStringLiteral("FASTDATA.DTA"), innhold);
        TestMiljoe miljoe;
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, LesFastData());
        // Comparing the whole list requires exactly one message, reported before the exception
        // ends the read.
        QCOMPARE(miljoe.grensesnitt.alvorligeFeil, QStringList{melding});
    }

    // Rows sit at the edges: 1184 and 1185 on either side of the change from MEND1 to MEND2, 1399
    // just below the accepted range, 1400 and 1499 as its ends, and 1500 just above. An empty
    // message means accepted. The uneven spaces are part of the compared texts.
    void databaseVersjon_data()
    {
        const QString kontakt =
            QStringLiteral(". Kontakt Korvanta systemansvarlig eller send e-post til support@korvanta.no. ");
        const QString ikke = QStringLiteral("Databasen er ikke oppgradert") + kontakt;
        QTest::addColumn<int>("versjon");
        QTest::addColumn<QString>("melding");
        QTest::newRow("1184") << 1184 << ikke + QStringLiteral("MEND1.EXE  er ikke kjørt.  ");
        QTest::newRow("1185") << 1185 << ikke + QStringLiteral(" MEND2.EXE er ikke kjørt. ");
        QTest::newRow("1399") << 1399 << ikke + QStringLiteral("  MEND3.EXE er ikke kjørt.");
        QTest::newRow("1400") << 1400 << QString();
        QTest::newRow("1499") << 1499 << QString();
        QTest::newRow("1500")
            << 1500
            << QStringLiteral("Databasen er oppgradert, men du må også oppgradere programmet. Rapportert versjon "
                              "database: 5 Din program versjon: 4") +
                   kontakt + QStringLiteral("  ");
    }
    void databaseVersjon()
    {
        QFETCH(int, versjon);
        QFETCH(QString, melding);
        TestMiljoe miljoe;
        if (melding.isEmpty()) {
            SjekkDatabaseVersjon(versjon);
            QVERIFY(miljoe.grensesnitt.alvorligeFeil.isEmpty());
            return;
        }
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, SjekkDatabaseVersjon(versjon));
        QCOMPARE(miljoe.grensesnitt.alvorligeFeil, QStringList{melding});
    }

    // With false, the caller's SisteBruker, Beskjed and Inne survive the read while a counter such
    // as AnsattfilEndret comes from the file; with true, the whole record is replaced. The
    // starting values 7, 9 and false all differ from the file's 42, 3 and true, so either outcome
    // is visible.
    void lesSystemKontrollBeholderEgneVarselfelt()
    {
        skrivFil(QStringLiteral("SYSTEM.CTL"), SystemKontrollBytes);
        SystemKontroll s;
        s.SisteBruker = 7;
        s.Beskjed = 9;
        s.Inne = false;
        QVERIFY(LesSystemKontroll(s, false));
        QCOMPARE(s.SisteBruker, std::uint16_t(7));
        QCOMPARE(s.Beskjed, std::uint8_t(9));
        QCOMPARE(s.Inne, false);
        QCOMPARE(s.AnsattfilEndret, std::uint8_t(4));
        QVERIFY(LesSystemKontroll(s, true));
        QCOMPARE(s, systemKontrollFelter());
    }

    // A missing file does not give a false return here: it is reported and ends in ProgramSlutt.
    void lesSystemKontrollManglerFil()
    {
        TestMiljoe miljoe;
        SystemKontroll s;
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, LesSystemKontroll(s, true));
        QCOMPARE(miljoe.grensesnitt.alvorligeFeil, QStringList{QStringLiteral("[8H] Finner ikke filen  SYSTEM.CTL.")});
    }

    // Both main programs meet a missing register the same way at start-up, and the log says so.
    void registreVedOppstart_data()
    {
        QTest::addColumn<bool>("status");
        QTest::addColumn<bool>("kontroll");
        QTest::addColumn<QString>("fatal");
        QTest::addColumn<QString>("logg");
        QTest::newRow("both there") << true << true << QString() << QString();
        QTest::newRow("SYSTEM.CTL missing")
            << true << false << QString() << QStringLiteral("Filen SYSTEM.CTL manglet og er opprettet på nytt.");
        QTest::newRow("STATUS3.DTA missing") << false << true << QStringLiteral("Finner ikke filen STATUS3.DTA.")
                                             << QStringLiteral("Finner ikke filen STATUS3.DTA. Programmet avsluttes.");
        // Same outcome as when STATUS3.DTA alone is missing, and SYSTEM.CTL must not have been
        // created by then.
        QTest::newRow("both missing") << false << false << QStringLiteral("Finner ikke filen STATUS3.DTA.")
                                      << QStringLiteral("Finner ikke filen STATUS3.DTA. Programmet avsluttes.");
    }
    void registreVedOppstart()
    {
        QFETCH(bool, status);
        QFETCH(bool, kontroll);
        QFETCH(QString, fatal);
        QFETCH(QString, logg);
        TestMiljoe miljoe;
        // Sends the log to the temporary directory, where lesFil() can find it.
        LoggKatalog = m_katalog->sti();
        if (status)
            skrivFil(QStringLiteral("STATUS3.DTA"), QByteArray(154, '\0'));
        SystemKontroll paaDisk = systemKontrollFelter();
        if (kontroll) {
            SystemKontroll::Buffer b{};
            PakkSystemKontroll(paaDisk, b);
            skrivFil(QStringLiteral("SYSTEM.CTL"), somBytes(b));
        }
        SystemKontroll s;
        if (fatal.isEmpty())
            KlargjoerRegistreVedOppstart(s);
        else
            QVERIFY_THROWS_EXCEPTION(ProgramSlutt, KlargjoerRegistreVedOppstart(s));
        QCOMPARE(miljoe.grensesnitt.alvorligeFeil, fatal.isEmpty() ? QStringList() : QStringList{fatal});
        // The log is read as raw bytes, so the expected text is converted with TekstTilLagret
        // before the search.
        const QByteArray loggen = lesFil(QStringLiteral("KV-2024.LOG"));
        if (logg.isEmpty())
            QVERIFY(loggen.isEmpty());
        else
            QVERIFY2(loggen.contains(TekstTilLagret(logg)), loggen.constData());
        // Only a missing SYSTEM.CTL is made, and only where the start goes on.
        QCOMPARE(QFileInfo::exists(fil(QStringLiteral("SYSTEM.CTL"))), kontroll || fatal.isEmpty());
        // Reads as "if the file exists, the row put it there": start-up must not create
        // STATUS3.DTA.
        QVERIFY(!QFileInfo::exists(fil(QStringLiteral("STATUS3.DTA"))) || status);
        if (kontroll && fatal.isEmpty())
            QCOMPARE(s, paaDisk);
        // Neither init() nor cleanup() touches LoggKatalog, so it is cleared here before the
        // directory disappears.
        LoggKatalog.clear();
    }

    void initOgSkrivOppretterFilen()
    {
        SystemKontroll s = systemKontrollFelter();
        InitSystemKontroll(s);
        QCOMPARE(s.SisteBruker, SystemKontroll::IngenBruker);
        QCOMPARE(s.Beskjed, std::uint8_t(0));
        QCOMPARE(s.AnsattfilEndret, std::uint8_t(4)); // counters left as they were
        QCOMPARE(s.SisteDag, std::uint8_t(14));
        // The time is stored as decimal hours: 13 + 0.75 + 0.01 = 13.76. The tolerance allows for
        // floating-point rounding.
        QVERIFY(qAbs(s.SisteKlokkeslett - (13 + 45 / 60.0 + 36 / 3600.0)) < 1e-9);
        QVERIFY(SkrivSystemKontroll(s));
        QCOMPARE(systemKontrollPaaDisk(), s);
    }

    // An update must start from the record on disk, not from the caller's older copy. The copy has
    // AnsattfilEndret 4 and Beskjed 3; the file has since got 99 and 255. Keeping 99 and wrapping
    // 255 to 0 shows that the disk values were used, as the old copy would have given 4 for both.
    // Afterwards the caller's copy equals the file.
    void oppdateringBeholderTellerFraAnnenSkriver()
    {
        skrivFil(QStringLiteral("SYSTEM.CTL"), SystemKontrollBytes);
        SystemKontroll minKopi;
        QVERIFY(LesSystemKontroll(minKopi, true));
        // Another program raises the employee counter after we read the record.
        SystemKontroll annen = systemKontrollFelter();
        annen.AnsattfilEndret = 99;
        annen.Beskjed = 255;
        SystemKontroll::Buffer buf{};
        PakkSystemKontroll(annen, buf);
        skrivFil(QStringLiteral("SYSTEM.CTL"), somBytes(buf));

        QVERIFY(OppdaterSystemKontroll(minKopi, 12, true, true));
        const SystemKontroll paaDisk = systemKontrollPaaDisk();
        QCOMPARE(paaDisk.AnsattfilEndret, std::uint8_t(99));
        QCOMPARE(paaDisk.SisteBruker, std::uint16_t(12));
        QCOMPARE(paaDisk.Inne, true);
        QCOMPARE(paaDisk.Beskjed, std::uint8_t(0)); // 255 wraps to 0
        QCOMPARE(paaDisk.SisteDag, std::uint8_t(14));
        QCOMPARE(paaDisk.SisteMnd, std::uint16_t(3));
        QCOMPARE(paaDisk.SisteAar, std::uint16_t(2024));
        QCOMPARE(minKopi, paaDisk);
    }

    // Unlike LesSystemKontroll, an update accepts a missing file and creates it.
    void oppdateringOppretterManglendeFil()
    {
        SystemKontroll s;
        QVERIFY(OppdaterSystemKontroll(s, 3, false, false));
        QCOMPARE(systemKontrollPaaDisk().SisteBruker, std::uint16_t(3));
    }

    // The flags choose which counters rise: the first two do, the third stays at 6. A counter at
    // 255 goes on to 1, skipping 0, whereas Beskjed wraps to 0. The user and notice on disk are
    // kept, and the new counter values are also stored in EgneTellere.
    void markerFilEndretHeverBareTellerne()
    {
        SystemKontroll paaFil = systemKontrollFelter();
        paaFil.AnsattfilEndret = 255;
        paaFil.FKoderfilEndret = 0;
        paaFil.GruppefilEndret = 6;
        SystemKontroll::Buffer buf{};
        PakkSystemKontroll(paaFil, buf);
        skrivFil(QStringLiteral("SYSTEM.CTL"), somBytes(buf));
        Systemkontroll.SisteBruker = 500; // stale notice of this program: not written back

        QVERIFY(MarkerFilEndret(true, true, false));
        const SystemKontroll ny = systemKontrollPaaDisk();
        QCOMPARE(ny.AnsattfilEndret, std::uint8_t(1));
        QCOMPARE(ny.FKoderfilEndret, std::uint8_t(1));
        QCOMPARE(ny.GruppefilEndret, std::uint8_t(6));
        QCOMPARE(ny.SisteBruker, std::uint16_t(42));
        QCOMPARE(ny.Beskjed, std::uint8_t(3));
        QCOMPARE(EgneTellere.AnsattfilEndret, std::uint8_t(1));
        QCOMPARE(EgneTellere.FKoderfilEndret, std::uint8_t(1));
        QCOMPARE(Systemkontroll.SisteBruker, std::uint16_t(500));
        QCOMPARE(HentAnsattfilEndret(), 1);
        QCOMPARE(HentFKoderfilEndret(), 1);
    }
};

// The tests need no windows, so an application object without a GUI is enough. The moc include
// that follows is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSystemposter)
#include "tst_Systemposter.moc"
