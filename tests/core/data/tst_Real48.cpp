/*
 * Pins the exact bytes of the six-byte real and of the integers, floats and counted strings, and
 * what reader and writer do when a buffer is too short. Real48 converts single values, with les
 * undoing skriv. PostSkriver and PostLeser move through a buffer from front to back, so values are
 * read in the order they were written, and ok() turns false once something did not fit.
 */
#include <QTest>

#include "core/data/PostKodek.h"
#include "core/data/Real48.h"

class TestReal48 : public QObject {
    Q_OBJECT
private slots:
    void gyldneBytes_data()
    {
        // The first byte is the binary exponent plus 129; the last has the sign in its top bit and
        // the highest fraction bits below it, with the leading 1 left out. So 14.25 = 1.78125 *
        // 2^3 gives 3 + 129 = 0x84 and 0.78125 * 128 = 0x64, while -1.5 gives 0x40 plus the sign,
        // 0xc0.
        QTest::addColumn<double>("verdi");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("1.0") << 1.0 << QByteArray::fromHex("810000000000");
        QTest::newRow("24.0") << 24.0 << QByteArray::fromHex("850000000040");
        QTest::newRow("7.5") << 7.5 << QByteArray::fromHex("830000000070");
        QTest::newRow("8.0") << 8.0 << QByteArray::fromHex("840000000000");
        QTest::newRow("14.25") << 14.25 << QByteArray::fromHex("840000000064");
        QTest::newRow("-1.5") << -1.5 << QByteArray::fromHex("8100000000c0");
        QTest::newRow("0.5") << 0.5 << QByteArray::fromHex("800000000000");
        QTest::newRow("0") << 0.0 << QByteArray::fromHex("000000000000");
    }
    void gyldneBytes()
    {
        QFETCH(double, verdi);
        QFETCH(QByteArray, bytes);
        unsigned char b[6];
        Real48::skriv(verdi, b);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(b), 6).toHex(), bytes.toHex());
        QCOMPARE(Real48::les(reinterpret_cast<const unsigned char*>(bytes.constData())), verdi);
    }

    void nullEksponentErNullUansettResten()
    {
        // The zero exponent decides alone, even with the sign and every fraction bit set.
        const unsigned char b[6] = {0, 0xff, 0xff, 0xff, 0xff, 0xff};
        QCOMPARE(Real48::les(b), 0.0);
    }

    void avrunderTilNaermeste()
    {
        // 0.1 has no exact form: the stored value is the nearest 39-bit fraction.
        unsigned char b[6];
        // 0.1 is 1.6 * 2^-4, so stored neighbours are 2^-43 apart and the nearest is at most 2^-44
        // away, within the bound of 1.6 * 2^-44.
        Real48::skriv(0.1, b);
        QVERIFY(qAbs(Real48::les(b) - 0.1) <= std::ldexp(0.1, -40));
    }

    void leserStopperVedSluttenAvBufferen()
    {
        // A field of 10 needs 11 bytes with its length byte: the two characters present are still
        // returned, but ok() fails. A u32 missing one byte gives 0.
        const unsigned char data[3] = {2, 'a', 'b'};
        PostLeser l(data, 3);
        QCOMPARE(l.streng(10), QByteArray("ab"));
        QVERIFY(!l.ok());
        PostLeser l2(data, 3);
        QCOMPARE(l2.u32(), 0u);
        QVERIFY(!l2.ok());
    }

    void tellendeStrengFyllesMedNuller()
    {
        unsigned char buf[6];
        std::memset(buf, 0xee, sizeof buf);
        PostSkriver s(buf, 6);
        s.streng("abcdefgh", 5);
        QVERIFY(s.ok());
        // The literal is split because the hex escape would otherwise swallow the letters a to e
        // as digits.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(buf), 6), QByteArray("\x05"
                                                                               "abcde",
                                                                               6));
        // The buffer still holds abcde, so the zeros after ab must come from this write.
        PostSkriver s2(buf, 6);
        s2.streng("ab", 5);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(buf), 6), QByteArray("\x02"
                                                                               "ab\0\0\0",
                                                                               6));
    }
    void heltallOgFlyttallGyldneBytes()
    {
        // Little-endian integers and an IEEE single, as the record files hold them.
        unsigned char buf[17];
        PostSkriver s(buf, 17);
        s.u8(0xfe);
        s.u16(0x1234);
        s.i16(-2);
        s.u32(0x01020304);
        s.i32(-1450);
        s.flyt(7.5f);
        QVERIFY(s.ok());
        // Lowest byte first: -1450 is 0xfffffa56 and 7.5f is 0x40f00000.
        const QByteArray ventet = QByteArray::fromHex("fe"
                                                      "3412"
                                                      "feff"
                                                      "04030201"
                                                      "56faffff"
                                                      "0000f040");
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(buf), 17).toHex(), ventet.toHex());

        PostLeser l(buf, 17);
        QCOMPARE(l.u8(), std::uint8_t(0xfe));
        QCOMPARE(l.u16(), std::uint16_t(0x1234));
        QCOMPARE(l.i16(), std::int16_t(-2));
        QCOMPARE(l.u32(), 0x01020304u);
        QCOMPARE(l.i32(), -1450);
        QCOMPARE(l.flyt(), 7.5f);
        QVERIFY(l.ok());
        PostSkriver kort(buf, 1);
        kort.u16(1);
        QVERIFY(!kort.ok());
    }

    void klokketiderLagresEksakt()
    {
        // Quarter hours and halves are exact; hundredths come back within the 39-bit fraction.
        for (int hundredeler = 0; hundredeler <= 2400; ++hundredeler) {
            const double t = hundredeler / 100.0;
            unsigned char b[6];
            Real48::skriv(t, b);
            const double tilbake = Real48::les(b);
            // Quarters need only two binary places, so they fit the fraction; 0 also takes this
            // branch.
            if (hundredeler % 25 == 0)
                QCOMPARE(tilbake, t);
            else
                QVERIFY(qAbs(tilbake - t) <= std::ldexp(t, -39));
        }
    }
};

QTEST_GUILESS_MAIN(TestReal48)
#include "tst_Real48.moc"
