/*
 * Checks that EndrePayxferStatus changes only the two-byte status word of one record in a month
 * file, even when someone else writes to the same record meanwhile, and changes nothing when the
 * record number lies outside the file. Each test builds a file with lagMaanedsfil, works on it
 * through a TypetFil, lets that go and compares the raw bytes from lesFil with what was there
 * before. Qt Test runs init and cleanup around every data row, so no row sees another's file.
 */
#include <QFile>
#include <QTest>

#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Timelistefil.h"
#include "core/data/Timelistegodkjenning.h"
#include "core/data/TypetFil.h"
#include "tests/support/TestMiljoe.h"

namespace {

constexpr int Poster = 4;

QByteArray lesFil(const QString& sti)
{
    QFile f(sti);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

std::uint16_t statusI(const QByteArray& innhold, int nr)
{
    const int pos = nr * TimelisteFilRec::Storrelse + PayxferStatusPosisjon;
    // The word is stored low byte first. Without the step through unsigned char, a signed char
    // such as 0x81 would fill the upper bits with ones; the bytes 33 81 must give 0x8133.
    return static_cast<std::uint16_t>(static_cast<unsigned char>(innhold[pos]) |
                                      static_cast<unsigned char>(innhold[pos + 1]) << 8);
}

} // namespace

class TestTimelistegodkjenning : public QObject {
    Q_OBJECT

    TestMiljoe* m_miljoe = nullptr;
    TempKatalog* m_katalog = nullptr;
    QString m_fil;

    // A month file whose every byte is known, each record's status word set to the given value.
    void lagMaanedsfil(std::uint16_t status)
    {
        QByteArray innhold(Poster * TimelisteFilRec::Storrelse, '\0');
        // Since 7 is odd, the pattern passes through all 256 byte values before it repeats: 3, 10,
        // 17 and so on, with 255 at byte 36 and 6 at byte 37. Neighbouring bytes differ, so a
        // write that lands slightly off shows.
        for (int i = 0; i < innhold.size(); ++i)
            innhold[i] = static_cast<char>((i * 7 + 3) & 0xFF);
        for (int nr = 0; nr < Poster; ++nr) {
            const int pos = nr * TimelisteFilRec::Storrelse + PayxferStatusPosisjon;
            innhold[pos] = static_cast<char>(status & 0xFF);
            innhold[pos + 1] = static_cast<char>(status >> 8);
        }
        QFile f(m_fil);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(innhold);
    }

private slots:
    void init()
    {
        m_miljoe = new TestMiljoe;
        m_katalog = new TempKatalog;
        m_fil = m_katalog->fil(QStringLiteral("M2026-3.DTA"));
    }
    void cleanup()
    {
        // The hooks hold references to locals of the test that set them, so they must be gone
        // before another test writes. cleanup runs after a failed check too.
        SettSkriveinngrep({});
        delete m_katalog;
        delete m_miljoe;
    }

    void bareStatusordetEndres_data()
    {
        QTest::addColumn<int>("foer");
        QTest::addColumn<int>("operasjon");
        QTest::addColumn<int>("etter");
        const int sperr = int(Godkjenningsoperasjon::Sperr);
        const int opphev = int(Godkjenningsoperasjon::Opphev);
        const int alt = int(Godkjenningsoperasjon::OpphevAlt);
        // Sperr sets bits 4 and 5 (0x0030) and keeps the rest, so 0x0103 becomes 0x0133. Opphev
        // clears just those two, 0x8133 to 0x8103, while OpphevAlt clears the whole word.
        QTest::newRow("sperr ren") << 0x0000 << sperr << 0x0030;
        QTest::newRow("sperr beholder lønnsbiter") << 0x0103 << sperr << 0x0133;
        QTest::newRow("sperr allerede sperret") << 0x0030 << sperr << 0x0030;
        QTest::newRow("sperr halvveis") << 0x0010 << sperr << 0x0030;
        QTest::newRow("opphev beholder lønnsbiter") << 0x8133 << opphev << 0x8103;
        QTest::newRow("opphev bare bit 5") << 0x0020 << opphev << 0x0000;
        QTest::newRow("opphev alt") << 0x8133 << alt << 0x0000;
        QTest::newRow("opphev alt usperret") << 0x0001 << alt << 0x0000;
    }
    void bareStatusordetEndres()
    {
        QFETCH(int, foer);
        QFETCH(int, operasjon);
        QFETCH(int, etter);
        lagMaanedsfil(static_cast<std::uint16_t>(foer));
        const QByteArray foerInnhold = lesFil(m_fil);
        {
            // The block ends the life of fil before the file is read back. Record 2 has neighbours
            // on both sides, so a write to the wrong record is seen either way.
            TypetFil fil;
            QVERIFY(AapneTypetFil(fil, TimelisteFilRec::Storrelse, m_fil, false, LesSkrivDelAlle));
            QVERIFY(EndrePayxferStatus(fil, 2, static_cast<Godkjenningsoperasjon>(operasjon)));
        }
        const QByteArray etterInnhold = lesFil(m_fil);
        QCOMPARE(int(statusI(etterInnhold, 2)), etter);
        // Every other byte of the file, the other employees' words included, is as it was.
        QByteArray forventet = foerInnhold;
        const int pos = 2 * TimelisteFilRec::Storrelse + PayxferStatusPosisjon;
        forventet[pos] = etterInnhold[pos];
        forventet[pos + 1] = etterInnhold[pos + 1];
        QCOMPARE(etterInnhold, forventet);
    }

    // Another program writes a stamping into the record while the approval is writing: with only the
    // word written, his stamping is kept and the approval lands as well.
    void stemplingSkrevetImellomTapesIkke()
    {
        lagMaanedsfil(0);
        const qint64 stemplingsPos = 1 * TimelisteFilRec::Storrelse + TimelisteFilRec::MerknadsPool;
        // The length is given because the bytes include zeros; without it the array would end
        // after the first two.
        const QByteArray stempling("\x08\x1E\x00\x00\x00\x00I", 7);
        const qint64 katalogPos = 1 * TimelisteFilRec::Storrelse + TimelisteFilRec::Dagkatalog + 3 * 16;
        const QByteArray katalog("\x00\x00\x01", 3);
        bool skrevet = false;
        // The first function answers half of antall until skrevet is set and 0 afterwards. The
        // second sets skrevet before its own writes, and the check of skrevet further down proves
        // that it really ran.
        SettSkriveinngrep({[&](int, qint64, qint64 antall) { return skrevet ? 0 : antall / 2; },
                           [&] {
                               skrevet = true;
                               QFile annen(m_fil);
                               // ReadWrite keeps the existing content; WriteOnly alone would empty
                               // the file first.
                               QVERIFY(annen.open(QIODevice::ReadWrite));
                               QVERIFY(annen.seek(stemplingsPos));
                               QCOMPARE(annen.write(stempling), qint64(7));
                               QVERIFY(annen.seek(katalogPos));
                               QCOMPARE(annen.write(katalog), qint64(3));
                           }});
        {
            TypetFil fil;
            QVERIFY(AapneTypetFil(fil, TimelisteFilRec::Storrelse, m_fil, false, LesSkrivDelAlle));
            QVERIFY(EndrePayxferStatus(fil, 1, Godkjenningsoperasjon::Sperr));
        }
        QVERIFY(skrevet);
        const QByteArray etter = lesFil(m_fil);
        QCOMPARE(etter.mid(stemplingsPos, 7), stempling);
        QCOMPARE(etter.mid(katalogPos, 3), katalog);
        QCOMPARE(int(statusI(etter, 1)), 0x30);
    }

    void postUtenforFilenEndresIkke_data()
    {
        QTest::addColumn<int>("nr");
        // Valid numbers are 0 to 3, so 4 is the first one past the end, where a write would make
        // the file longer.
        QTest::newRow("etter siste") << Poster;
        QTest::newRow("negativ") << -1;
    }
    void postUtenforFilenEndresIkke()
    {
        QFETCH(int, nr);
        lagMaanedsfil(0);
        const QByteArray foer = lesFil(m_fil);
        TypetFil fil;
        QVERIFY(AapneTypetFil(fil, TimelisteFilRec::Storrelse, m_fil, false, LesSkrivDelAlle));
        QVERIFY(!EndrePayxferStatus(fil, nr, Godkjenningsoperasjon::Sperr));
        // fil is still in scope here, so it is closed by hand before the bytes are compared.
        fil.lukk();
        QCOMPARE(lesFil(m_fil), foer);
    }
};

QTEST_GUILESS_MAIN(TestTimelistegodkjenning)
#include "tst_Timelistegodkjenning.moc"
