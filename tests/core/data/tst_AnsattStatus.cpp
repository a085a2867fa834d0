/*
 * Pins the 154-byte packed layout of a status record and the file functions built on it. One test
 * packs a filled struct, compares it with hand-built bytes and unpacks it again; another checks
 * that the byte ranges reported for changed fields agree with that layout. The rest append, read
 * and write records in a real file. The path depends on the global DataPrefiks, so init() points
 * it at a new temporary folder before a test and cleanup() clears it afterwards.
 */
#include <QFile>
#include <QTest>

#include <functional>

#include "core/data/AnsattStatus.h"
#include "core/data/Globalt.h"
#include "tests/support/TestMiljoe.h"

using Statusendring = std::function<void(AnsattStatus&)>;
// Makes the function type known to Qt's meta-type system, so a data row can carry the change to
// apply and QFETCH can hand it back.
Q_DECLARE_METATYPE(Statusendring)

class TestAnsattStatus : public QObject {
    Q_OBJECT

    TestMiljoe* m_miljoe = nullptr;
    TempKatalog* m_katalog = nullptr;

private slots:
    void init()
    {
        m_miljoe = new TestMiljoe;
        m_katalog = new TempKatalog;
        DataPrefiks = m_katalog->sti() + QLatin1Char('/');
    }
    void cleanup()
    {
        // The global is cleared while the folder object still exists, so it never names a folder
        // that has been given up.
        DataPrefiks.clear();
        delete m_katalog;
        delete m_miljoe;
    }

    void gyldnePost()
    {
        AnsattStatus s;
        s.Melding = "P\x86 m\x9Bte";
        s.MeldingDato = 0xABCD;
        s.MeldingKl = 7.5;
        s.TelefonNr1 = "12345678";
        s.TelefonNr2 = "+4799";
        s.NyMelding = 1;
        s.TilbakeDag = 17;
        s.TilbakeMnd = 12;
        s.TilbakeAar = 2026;
        s.TilbakeKl = 24.0;
        s.Statustegn = 'B';
        s.SisteStemplingDag = 16;
        s.SisteStemplingMnd = 12;
        s.SisteStemplingAar = 2026;
        s.DagensFravaerskode = 'S';
        s.Inne = 1;
        s.Avspasering = -1.5;
        s.Prosjektnr = -2;

        // Starting from zeros means the unused tails of the text fields, byte 136 and the last six
        // bytes are compared as zero too.
        QByteArray vent(154, '\0');
        vent.replace(0, 8, QByteArray("\x07P\x86 m\x9Bte"));
        // Integers are little-endian, so 0xABCD becomes cd ab. The six-byte real after it starts
        // with an exponent biased by 129 and keeps its sign in the top bit of the last byte: 7.5
        // is 1.875 * 2^2, giving exponent 83 hex and last byte 70.
        vent.replace(81, 8, QByteArray::fromHex("cdab830000000070"));
        // The literal is split because a hex escape takes in all hex digits that follow it;
        // joined, the phone number would become part of the length byte.
        vent.replace(89, 9,
                     QByteArray("\x08"
                                "12345678"));
        vent.replace(102, 6, QByteArray("\x05+4799"));
        vent.replace(115, 7,
                     QByteArray::fromHex("011100"
                                         "0c00"
                                         "ea07"));
        vent.replace(122, 6, QByteArray::fromHex("850000000040"));
        vent.replace(128, 7,
                     QByteArray::fromHex("42"
                                         "1000"
                                         "0c00"
                                         "ea07"));
        vent.replace(135, 3, QByteArray::fromHex("530001"));
        // The exponent byte is 81 hex for 2^0; the fraction .5 gives 40 in the last byte, and the
        // sign bit turns that into c0.
        vent.replace(138, 6, QByteArray::fromHex("8100000000c0"));
        vent.replace(144, 4, QByteArray::fromHex("feffffff"));

        AnsattStatus::Post p{};
        PakkStatus(s, p);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(p.data()), 154).toHex(), vent.toHex());
        AnsattStatus lest;
        QVERIFY(PakkUtStatus(p.data(), 154, lest));
        QCOMPARE(lest, s);
    }

    void nyPostErEnSomAldriHarStemplet()
    {
        QFile f(StatusFilnavn());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(2 * 154, 'x'));
        f.close();
        LeggTilStatusRecord();
        QCOMPARE(QFileInfo(StatusFilnavn()).size(), qint64(3 * 154));
        AnsattStatus s;
        // Old text in the target shows that a read replaces the field instead of leaving it alone.
        s.Melding = "gammel";
        // Record numbers start at zero, so 2 is the record just appended and 3 lies past the end.
        QVERIFY(LesStatusRecord(2, s));
        QCOMPARE(s.SisteStemplingAar, std::uint16_t(0));
        QCOMPARE(s.Inne, std::uint8_t(0));
        QVERIFY(s.Melding.isEmpty());
        QCOMPARE(s.TilbakeDag, std::uint16_t(0));
        QCOMPARE(s.Prosjektnr, 0);
        QCOMPARE(s.Statustegn, ' ');
        QCOMPARE(s.DagensFravaerskode, ' ');
        QVERIFY(!LesStatusRecord(3, s));

        s.Inne = 1;
        s.Prosjektnr = 42;
        QVERIFY(SkrivStatusRecord(1, s));
        AnsattStatus igjen;
        QVERIFY(LesStatusRecord(1, igjen));
        QCOMPARE(igjen, s);
    }

    // The ranges of the changed fields must hold every byte in which the packed records differ and
    // nothing of a field left alone: a replayed status record puts back exactly those bytes.
    void ulikeFelterErDeresBytes_data()
    {
        QTest::addColumn<Statusendring>("endre");
        QTest::addColumn<int>("fra");
        QTest::addColumn<int>("lengde");
        using E = Statusendring;
        // The lambda is wrapped in the column's exact type, because a row value of another type is
        // rejected when the table is built.
        QTest::newRow("Melding") << E([](AnsattStatus& s) { s.Melding = "Borte"; }) << 0 << 81;
        QTest::newRow("MeldingKl") << E([](AnsattStatus& s) { s.MeldingKl = 9.25; }) << 83 << 6;
        QTest::newRow("TelefonNr2") << E([](AnsattStatus& s) { s.TelefonNr2 = "22"; }) << 102 << 13;
        QTest::newRow("NyMelding") << E([](AnsattStatus& s) { s.NyMelding = 1; }) << 115 << 1;
        QTest::newRow("TilbakeKl") << E([](AnsattStatus& s) { s.TilbakeKl = 14.0; }) << 122 << 6;
        QTest::newRow("Statustegn") << E([](AnsattStatus& s) { s.Statustegn = 'L'; }) << 128 << 1;
        QTest::newRow("SisteStemplingAar") << E([](AnsattStatus& s) { s.SisteStemplingAar = 2026; }) << 133 << 2;
        QTest::newRow("DagensFravaerskode") << E([](AnsattStatus& s) { s.DagensFravaerskode = 'f'; }) << 135 << 1;
        QTest::newRow("Inne") << E([](AnsattStatus& s) { s.Inne = 1; }) << 137 << 1;
        QTest::newRow("Avspasering") << E([](AnsattStatus& s) { s.Avspasering = -2.5; }) << 138 << 6;
        QTest::newRow("Prosjektnr") << E([](AnsattStatus& s) { s.Prosjektnr = 70000; }) << 144 << 4;
    }

    void ulikeFelterErDeresBytes()
    {
        QFETCH(Statusendring, endre);
        QFETCH(int, fra);
        QFETCH(int, lengde);
        AnsattStatus a;
        // Both texts are longer than their replacements. Going from "12345" to "22" also changes
        // bytes 105 to 107, behind the new text, and the range of 13 bytes from 102 has to cover
        // them.
        a.Melding = "Hjemme";
        a.TelefonNr2 = "12345";
        AnsattStatus b = a;
        endre(b);
        const QList<Feltomraade> felter = UlikeStatusfelter(a, b);
        QCOMPARE(felter, (QList<Feltomraade>{{fra, lengde}}));
        AnsattStatus::Post pa{};
        AnsattStatus::Post pb{};
        PakkStatus(a, pa);
        PakkStatus(b, pb);
        for (int i = 0; i < AnsattStatus::Storrelse; ++i) {
            if (pa[std::size_t(i)] != pb[std::size_t(i)])
                QVERIFY2(i >= fra && i < fra + lengde, qPrintable(QString::number(i)));
        }
        QCOMPARE(UlikeStatusfelter(a, a), QList<Feltomraade>{});
    }

    // With no status file in the folder, appending ends the program, seen here as ProgramSlutt,
    // and the recorded message names the path.
    void leggTilUtenFilErFatalt()
    {
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, LeggTilStatusRecord());
        QCOMPARE(m_miljoe->grensesnitt.alvorligeFeil,
                 QStringList{QStringLiteral("[8G] Finner ikke filen ") + StatusFilnavn()});
    }
};

QTEST_GUILESS_MAIN(TestAnsattStatus)
#include "tst_AnsattStatus.moc"
