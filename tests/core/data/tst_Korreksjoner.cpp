/*
 * Drives the monthly correction store through its free functions and compares the results with the
 * bytes on disk. Each test gets its own environment, folder and stopped clock. DataPrefiks steers
 * the store into that folder, and the clock supplies the cancellation date. Tests build records
 * with korreksjon(), let the store write them, then look twice: lesAlle() reads the raw file with
 * cancelled records included, while HentKorreksjoner, TellKorreksjoner and SummerKorreksjoner show
 * what callers see. The packing tests touch no file and pin the record layout that lesAlle()
 * relies on.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Korreksjoner.h"
#include "tests/support/TestMiljoe.h"

namespace {

// Day serial of 3 December 2026, the fixed "today" of these tests (days since 1 January 1900).
constexpr int Idag = 46357;

// Slettet comes last and defaults to 0, so a plain call gives an active record. The number is
// narrowed to 16 bits, which limits test employees to 0 through 65535.
Korreksjon korreksjon(int ansattnr, double fleksitid, int sykedager = 0, std::uint8_t slettet = 0)
{
    Korreksjon k;
    k.Slettet = slettet;
    k.Ansattnr = static_cast<std::uint16_t>(ansattnr);
    k.Fleksitid = fleksitid;
    k.Sykedager = sykedager;
    return k;
}

// Bypasses the store's own readers on purpose: those filter by employee and leave out cancelled
// records, so they could not show what a cancel or replace did to the file. A file that cannot be
// opened gives an empty list, the same as an empty file.
QList<Korreksjon> lesAlle(const QString& filnavn)
{
    QFile f(filnavn);
    QList<Korreksjon> liste;
    if (!f.open(QIODevice::ReadOnly))
        return liste;
    const QByteArray data = f.readAll();
    // Testing the end of the record rather than its start keeps the copy inside the data: an
    // incomplete record at the end is dropped.
    for (qsizetype pos = 0; pos + Korreksjon::Storrelse <= data.size(); pos += Korreksjon::Storrelse) {
        Korreksjon::Buffer b;
        std::memcpy(b.data(), data.constData() + pos, Korreksjon::Storrelse);
        liste << PakkUtKorreksjon(b);
    }
    return liste;
}

} // namespace

class TestKorreksjoner : public QObject {
    Q_OBJECT

    TestMiljoe* m_miljoe = nullptr;
    TempKatalog* m_katalog = nullptr;
    FastKlokke m_klokke{QDateTime(QDate(2026, 12, 3), QTime(9, 5))};

    // Matches month 11 of 2026, the period the file-based tests pass to the store; a test for
    // another month needs another name.
    QString filnavn() const { return m_katalog->fil(QStringLiteral("K2026-11.DTA")); }

private slots:
    void init()
    {
        m_miljoe = new TestMiljoe;
        m_katalog = new TempKatalog;
        // The file name is joined straight onto the prefix, so the slash has to be part of it;
        // without it the files would land beside the folder under a longer name.
        DataPrefiks = m_katalog->sti() + QLatin1Char('/');
        Klokke::settAktiv(&m_klokke);
    }
    void cleanup()
    {
        // The globals are reset before the objects go, in the reverse order of init(), so that no
        // global still refers to a folder that has been deleted.
        Klokke::settAktiv(nullptr);
        DataPrefiks.clear();
        delete m_katalog;
        delete m_miljoe;
    }

    // Pins the stored layout byte by byte, then unpacks the same buffer to show that nothing is
    // lost on the way back. A change that fails here would also make existing files unreadable.
    void gyldneBytes()
    {
        Korreksjon k;
        k.Ansattnr = 12;
        k.OpprettetDato = 0xb2c3;
        k.Mnd = 11;
        k.Aar = 2026;
        k.RegistrertAv = "Ola";
        k.AnsattNavn = "K\x86re"; // "Kåre" in stored letters
        k.Kommentar = "Test";
        k.Fleksitid = 2.5;
        k.Timer = 7.5;
        k.OvertidI = -1.5;
        k.Syketimer = 1.0;
        k.Betfravaer = 24.0;
        k.BetFerieDager = -2;
        k.UBetFerieDager = 31;
        k.Sykedager = 1;
        k.UBetPermisjonDager = -31;
        k.Loennshandling = 2;
        // Gives n zero bytes as hex text, two digits to a byte, so the counts below are in bytes.
        const auto z = [](int n) { return QByteArray(2 * n, '0'); };
        // Integers are stored low byte first: 2026 is 0x07ea and becomes ea07. Texts have a length
        // byte and zero fill, so "Ola" takes 1 + 3 + 59 = 63 bytes. In the six-byte reals the
        // first byte is the exponent, with 0x81 for 1.0 up to 2, and the top bit of the last byte
        // is the sign: 1.0 ends in 00 and -1.5 in c0. Day corrections are signed bytes, so -2 is
        // fe. The whole record comes to 320 bytes.
        const QByteArray forventet = QByteArray("00")       // active
                                     + "0c00"               // employee 12
                                     + "c3b2"               // entered on serial 0xb2c3
                                     + "0000"               // not cancelled
                                     + "0b00"               // month 11
                                     + "ea07"               // year 2026
                                     + "034f6c61" + z(59)   // "Ola"
                                     + "044b867265" + z(58) // "Kåre"
                                     + "0454657374" + z(96) // "Test"
                                     + "820000000020"       // flexitime 2.5
                                     + "830000000070"       // hours 7.5
                                     + "8100000000c0"       // overtime I -1.5
                                     + z(6) + z(6)          // overtime II and III 0
                                     + "810000000000"       // sick hours 1.0
                                     + "850000000040"       // paid absence 24.0
                                     + "fe1f0100e1"         // day corrections -2, 31, 1, 0, -31
                                     + z(6) + z(24)         // reserved
                                     + "02"                 // pay out
                                     + z(4);                // reserved
        Korreksjon::Buffer b;
        PakkKorreksjon(k, b);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(b.data()), Korreksjon::Storrelse).toHex(), forventet);
        QCOMPARE(PakkUtKorreksjon(b), k);
        QCOMPARE(HentKorreksjonsfilnavn(3, 2026), DataPrefiks + QStringLiteral("K2026-3.DTA"));
    }

    // A cleared record counts as cancelled, not as active. One that reaches the file by mistake is
    // therefore ignored by the readers. The employee number and the comment set beforehand must
    // leave no trace in the bytes.
    void nullstiltErSlettet()
    {
        Korreksjon k = korreksjon(5, 1.0);
        k.Kommentar = "x";
        NullstillKorreksjon(k);
        Korreksjon::Buffer b;
        PakkKorreksjon(k, b);
        QByteArray forventet(Korreksjon::Storrelse, '\0');
        forventet[0] = 1;
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(b.data()), Korreksjon::Storrelse), forventet);
    }

    // Only a correction with some value in it is stored; the file is created for the first one.
    void leggTilBareMedVerdi_data()
    {
        QTest::addColumn<Korreksjon>("post");
        QTest::addColumn<bool>("lagret");
        // Employee number, comment and pay handling are filled in here, yet none of them counts as
        // a value, so the record is not stored.
        Korreksjon tom = korreksjon(3, 0);
        tom.Kommentar = "bare tekst";
        tom.Loennshandling = 1;
        QTest::newRow("alt 0") << tom << false;
        // Negative amounts count as values too: the test is for different from zero, not for
        // greater than zero.
        QTest::newRow("fleksitid") << korreksjon(3, -0.25) << true;
        QTest::newRow("negativ dag") << korreksjon(3, 0, -1) << true;
        Korreksjon reservert = korreksjon(3, 0);
        reservert.ReservertVerdi = 1.0;
        QTest::newRow("reservert verdi") << reservert << true;
    }
    void leggTilBareMedVerdi()
    {
        QFETCH(Korreksjon, post);
        QFETCH(bool, lagret);
        LeggTilKorreksjon(post, 11, 2026);
        // Checking for the file itself shows that a rejected record does not even leave an empty
        // file behind.
        QCOMPARE(QFile::exists(filnavn()), lagret);
        if (lagret)
            QCOMPARE(lesAlle(filnavn()), QList<Korreksjon>{post});
    }

    void summer_data()
    {
        QTest::addColumn<QList<Korreksjon>>("poster");
        QTest::addColumn<double>("fleksitid");
        QTest::addColumn<int>("sykedager");
        QTest::newRow("ingen fil") << QList<Korreksjon>{} << 0.0 << 0;
        QTest::newRow("+2,5 og -1") << QList<Korreksjon>{korreksjon(7, 2.5), korreksjon(7, -1)} << 1.5 << 0;
        QTest::newRow("slettet teller ikke")
            << QList<Korreksjon>{korreksjon(7, 2.5), korreksjon(7, -1), korreksjon(7, 10, 3, 1)} << 1.5 << 0;
        QTest::newRow("annen ansatt teller ikke")
            << QList<Korreksjon>{korreksjon(7, 2.5, 2), korreksjon(8, 4, 5)} << 2.5 << 2;
        // Day fields add up differently from hours: negative days are left out of the sum, so 3
        // and -2 give 3 rather than 1, while the hours 0.5 and 0.5 simply add to 1.0.
        QTest::newRow("bare positive dager")
            << QList<Korreksjon>{korreksjon(7, 0.5, 3), korreksjon(7, 0.5, -2)} << 1.0 << 3;
        // Five full months of sick days are more than a signed byte holds: the sum must not wrap.
        QTest::newRow("mange dager") << QList<Korreksjon>{korreksjon(7, 0, 31), korreksjon(7, 0, 31),
                                                          korreksjon(7, 0, 31), korreksjon(7, 0, 31),
                                                          korreksjon(7, 0, 31)}
                                     << 0.0 << 155;
    }
    void summer()
    {
        QFETCH(QList<Korreksjon>, poster);
        QFETCH(double, fleksitid);
        QFETCH(int, sykedager);
        for (const Korreksjon& k : poster)
            LeggTilKorreksjon(k, 11, 2026);
        // Starts with values that do not belong in the answer, including another employee number.
        // The sum must clear its output first, even when there is no file, or the 99s would show
        // up in the result.
        Korreksjon sum = korreksjon(1, 99, 99, 0);
        SummerKorreksjoner(7, 11, 2026, sum);
        Korreksjon forventet;
        NullstillKorreksjon(forventet);
        forventet.Fleksitid = fleksitid;
        forventet.Sykedager = sykedager;
        QCOMPARE(sum, forventet);
    }

    // Gives the fields different values so that a sum landing in the wrong field is noticed. Hours
    // may cancel out: OvertidIII is 3 - 3 = 0. Days may not: UBetFerieDager is 2 and -2, which
    // gives 2.
    void summerAlleFelt()
    {
        Korreksjon a = korreksjon(7, 1.0);
        a.Timer = 7.5;
        a.OvertidI = 1;
        a.OvertidII = 2;
        a.OvertidIII = 3;
        a.Syketimer = 4;
        a.Betfravaer = 5;
        a.BetFerieDager = 1;
        a.UBetFerieDager = 2;
        a.BetPermisjonDager = 3;
        a.UBetPermisjonDager = 4;
        a.Sykedager = 5;
        Korreksjon b = a;
        b.Timer = -0.5;
        b.OvertidIII = -3;
        b.UBetFerieDager = -2;
        LeggTilKorreksjon(a, 11, 2026);
        LeggTilKorreksjon(b, 11, 2026);
        Korreksjon sum;
        SummerKorreksjoner(7, 11, 2026, sum);
        // The result keeps the cancelled mark of a cleared record, so a sum is not itself an
        // active correction.
        QCOMPARE(sum.Slettet, 1);
        QCOMPARE(sum.Fleksitid, 2.0);
        QCOMPARE(sum.Timer, 7.0);
        QCOMPARE(sum.OvertidI, 2.0);
        QCOMPARE(sum.OvertidII, 4.0);
        QCOMPARE(sum.OvertidIII, 0.0);
        QCOMPARE(sum.Syketimer, 8.0);
        QCOMPARE(sum.Betfravaer, 10.0);
        QCOMPARE(sum.BetFerieDager, 2);
        QCOMPARE(sum.UBetFerieDager, 2);
        QCOMPARE(sum.BetPermisjonDager, 6);
        QCOMPARE(sum.UBetPermisjonDager, 8);
        QCOMPARE(sum.Sykedager, 10);
    }

    // Replacing never removes or moves a record. The employee's active records are marked
    // cancelled where they stand and the new ones are added at the end, so four records plus two
    // new ones make six.
    void erstattKansellererOgLeggerTil()
    {
        Korreksjon gammelSlettet = korreksjon(7, 9, 0, 1);
        // A date other than today's shows whether an already cancelled record is stamped again;
        // its original cancellation date has to survive.
        gammelSlettet.SlettetDato = 40000;
        LeggTilKorreksjon(korreksjon(7, 1), 11, 2026);
        LeggTilKorreksjon(gammelSlettet, 11, 2026);
        LeggTilKorreksjon(korreksjon(8, 2), 11, 2026);
        LeggTilKorreksjon(korreksjon(7, 3), 11, 2026);

        Korreksjon ny1 = korreksjon(7, 4, 0, 1); // stored active whatever the caller left in Slettet
        ny1.Kommentar = "ny 1";
        Korreksjon ny2 = korreksjon(7, -5);
        ny2.Kommentar = "ny 2";
        ErstattKorreksjoner(7, {ny1, ny2}, 11, 2026);

        const QList<Korreksjon> alle = lesAlle(filnavn());
        QCOMPARE(alle.size(), 6);
        QCOMPARE(alle[0].Slettet, 1);
        QCOMPARE(alle[0].SlettetDato, Idag);
        QCOMPARE(alle[0].Fleksitid, 1.0);
        QCOMPARE(alle[1], gammelSlettet);
        QCOMPARE(alle[2], korreksjon(8, 2));
        QCOMPARE(alle[3].Slettet, 1);
        QCOMPARE(alle[3].SlettetDato, Idag);
        // Brings the expected record in line with what was stored, since the caller's copy still
        // says cancelled.
        ny1.Slettet = 0;
        QCOMPARE(alle[4], ny1);
        QCOMPARE(alle[5], ny2);

        // Readers skip the two records cancelled just now and the older one, and return the rest
        // in file order.
        QCOMPARE(HentKorreksjoner(7, 11, 2026), QList<Korreksjon>({ny1, ny2}));
        QCOMPARE(TellKorreksjoner(7, 11, 2026), 2);
        QCOMPARE(TellKorreksjoner(8, 11, 2026), 1);
    }

    // Unlike adding an empty correction or cancelling in a month without a file, replacing with
    // nothing still creates the file, with size 0. The folder listing also shows that no helper
    // file is left beside it.
    void erstattMedTomListeOppretterFilen()
    {
        ErstattKorreksjoner(7, {}, 11, 2026);
        QVERIFY(QFile::exists(filnavn()));
        QCOMPARE(QFileInfo(filnavn()).size(), 0);
        QCOMPARE(QDir(m_katalog->sti()).entryList(QDir::Files), QStringList{QStringLiteral("K2026-11.DTA")});
    }

    // Cancelling keeps the record and its position; only the mark and the date change, and other
    // employees' records stay as they were.
    void slettKansellererBareDenAnsattes()
    {
        LeggTilKorreksjon(korreksjon(7, 1), 11, 2026);
        LeggTilKorreksjon(korreksjon(8, 2), 11, 2026);
        SlettKorreksjoner(7, 11, 2026);
        const QList<Korreksjon> alle = lesAlle(filnavn());
        QCOMPARE(alle[0].Slettet, 1);
        QCOMPARE(alle[0].SlettetDato, Idag);
        QCOMPARE(alle[1], korreksjon(8, 2));
        QVERIFY(HentKorreksjoner(7, 11, 2026).isEmpty());
        QCOMPARE(TellKorreksjoner(7, 11, 2026), 0);
    }

    // A program that died in the middle of an append leaves a torn record at the end: readers
    // pass it by and the next append takes its place.
    void avrevetSisteRecordOverskrives()
    {
        LeggTilKorreksjon(korreksjon(7, 1), 11, 2026);
        {
            QFile f(filnavn());
            QVERIFY(f.open(QIODevice::Append));
            // 100 bytes is less than one 320-byte record, so this stands for an unfinished write.
            f.write(QByteArray(100, '\x07'));
        }
        QCOMPARE(TellKorreksjoner(7, 11, 2026), 1);
        LeggTilKorreksjon(korreksjon(7, 2), 11, 2026);
        // The second record must start at byte 320, where the torn one began. Added after the tail
        // instead, it would give 740 bytes and sit out of step with the record grid.
        QCOMPARE(QFileInfo(filnavn()).size(), 2 * Korreksjon::Storrelse);
        QCOMPARE(HentKorreksjoner(7, 11, 2026), QList<Korreksjon>({korreksjon(7, 1), korreksjon(7, 2)}));
    }

    // A month without corrections is normal: cancelling, fetching and counting must neither create
    // the file nor report a serious error.
    void manglendeFilErIngenKorreksjoner()
    {
        SlettKorreksjoner(7, 11, 2026);
        QVERIFY(HentKorreksjoner(7, 11, 2026).isEmpty());
        QCOMPARE(TellKorreksjoner(7, 11, 2026), 0);
        QVERIFY(!QFile::exists(filnavn()));
        QVERIFY(m_miljoe->grensesnitt.alvorligeFeil.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestKorreksjoner)
#include "tst_Korreksjoner.moc"
