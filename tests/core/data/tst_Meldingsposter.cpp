/*
 * Pins the byte layout of three record types by packing known values, comparing with bytes built
 * by hand and unpacking again, and feeds the unpackers short and random input. The later tests
 * write such records to a file in a temporary directory and load, save and empty the global list
 * StandardMeldinger against it. That list and DataPrefiks outlive each test, so init and cleanup
 * both reset the list, and the prefix is set before anything touches the file.
 */
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include "core/data/Globalt.h"
#include "core/data/MeldingRec.h"
#include "core/data/StandardMelding.h"
#include "core/data/StandardMeldingListe.h"
#include "tests/support/TestMiljoe.h"

using namespace Qt::StringLiterals;

// The message, message-index and standard-message records, and the standard-message list file.

namespace {

// Makes a deep copy, so the result stays valid after the caller's record array is gone, as stdPost
// needs.
QByteArray somBytes(const unsigned char* data, int lengde)
{
    return QByteArray(reinterpret_cast<const char*>(data), lengde);
}

QByteArray stdPost(const QByteArray& tekst, const QByteArray& nummer)
{
    StandardMelding m;
    m.Tekst = tekst;
    m.Nummer = nummer;
    StandardMelding::Post post{};
    PakkStdMelding(m, post);
    return somBytes(post.data(), StandardMelding::Storrelse);
}

QStringList tekster(const StandardMeldingListe& liste)
{
    QStringList t;
    liste.StdMeldingTekster(t);
    return t;
}

} // namespace

class TestMeldingsposter : public QObject {
    Q_OBJECT

    TestMiljoe* m_miljoe = nullptr;
    TempKatalog* m_katalog = nullptr;

    void skrivFil(const QByteArray& innhold)
    {
        QFile f(StandardMeldingListe::Filnavn());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(innhold), innhold.size());
    }
    // The word returned for a file that can't be opened keeps a missing file apart from an empty
    // one, which manglendeFilLagesTom depends on.
    QByteArray lesFil()
    {
        QFile f(StandardMeldingListe::Filnavn());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("mangler");
    }

private slots:
    void init()
    {
        m_miljoe = new TestMiljoe;
        m_katalog = new TempKatalog;
        DataPrefiks = m_katalog->sti() + QLatin1Char('/');
        StandardMeldinger.InitStdMeldinger();
    }
    void cleanup()
    {
        StandardMeldinger.InitStdMeldinger();
        DataPrefiks.clear();
        delete m_katalog;
        delete m_miljoe;
    }

    void meldingGyldnePost()
    {
        MeldingRec m;
        m.Avsender = 0x0102;
        m.Dato = 46000;
        m.Klokkeslett = 14.5;
        m.Lest = 1;
        m.Tekst = "Ring meg \xE5";

        QByteArray vent(MeldingRec::Storrelse, '\0');
        // Words are stored low byte first: 46000 is 0xB3B0 and becomes b0 b3. In the six-byte time
        // the first byte holds the exponent, 0x84 - 129 = 3, and the last byte 0x68 gives the
        // factor 1.8125, so 8 * 1.8125 = 14.5.
        vent.replace(0, 15,
                     QByteArray::fromHex("0000"
                                         "0201"
                                         "b0b3"
                                         "840000000068"
                                         "01"
                                         "0000"));
        vent.replace(15, 11, QByteArray("\x0ARing meg \xE5"));

        MeldingRec::Post post{};
        // Filling with 0xAA shows that the packer writes every byte, the reserved words and the
        // unused tail of the text included; a byte it skipped would stay aa against the expected
        // 00.
        post.fill(0xAA);
        PakkMelding(m, post);
        QCOMPARE(somBytes(post.data(), MeldingRec::Storrelse).toHex(), vent.toHex());

        MeldingRec tilbake;
        QVERIFY(PakkUtMelding(post.data(), MeldingRec::Storrelse, tilbake));
        QCOMPARE(tilbake, m);
    }

    void meldingLeserIkkeDetSomIkkeTolkes()
    {
        // The reserved word, the word after Lest and the bytes behind the text mean nothing; a length
        // byte beyond 45 reads 45 characters.
        QByteArray b(MeldingRec::Storrelse, 'x');
        b.replace(2, 13,
                  QByteArray::fromHex("ffff"
                                      "0100"
                                      "000000000000"
                                      "00"
                                      "7777"));
        b[15] = '\xC8';
        MeldingRec m;
        QVERIFY(PakkUtMelding(reinterpret_cast<const unsigned char*>(b.constData()), b.size(), m));
        QCOMPARE(m.Avsender, LedigPlass);
        QCOMPARE(m.Dato, std::uint16_t(1));
        QCOMPARE(m.Klokkeslett, 0.0);
        QCOMPARE(m.Tekst, QByteArray(45, 'x'));
    }

    void indeksGyldnePost()
    {
        MeldingIndeks::Post post{};
        PakkMeldingIndeks(MeldingIndeks{0x1234}, post);
        QCOMPARE(somBytes(post.data(), 2).toHex(), QByteArray("3412"));
        PakkMeldingIndeks(MeldingIndeks{LedigPlass}, post);
        QCOMPARE(somBytes(post.data(), 2).toHex(), QByteArray("ffff"));
        MeldingIndeks i;
        QVERIFY(PakkUtMeldingIndeks(post.data(), 2, i));
        QCOMPARE(i.Eier, LedigPlass);
    }

    void standardMeldingGyldnePost()
    {
        QByteArray vent(StandardMelding::Storrelse, '\0');
        vent.replace(0, 10, QByteArray("\x09Til lunsj"));
        // The literal is split after the length byte because the digits 1 and 2 would otherwise be
        // read as part of the hex escape.
        vent.replace(46, 3,
                     QByteArray("\x02"
                                "12"));
        QCOMPARE(stdPost("Til lunsj", "12").toHex(), vent.toHex());

        // Too long values are cut to their fields.
        const QByteArray lang = stdPost(QByteArray(50, 'a'), "1234");
        // 0x2D is 45: the length byte gives the cut length, not the 50 that went in, and the
        // number field keeps 3 of its 4 digits.
        QCOMPARE(lang.at(0), '\x2D');
        QCOMPARE(lang.mid(46, 4), QByteArray("\x03"
                                             "123"));

        StandardMelding m;
        QVERIFY(PakkUtStdMelding(reinterpret_cast<const unsigned char*>(vent.constData()), vent.size(), m));
        QCOMPARE(m.Tekst, QByteArray("Til lunsj"));
        QCOMPARE(m.Nummer, QByteArray("12"));
    }

    // Short buffers, as a torn file gives them, are refused; random bytes always give a defined
    // record. Under the sanitizers any read past the buffer fails the test.
    void tilfeldigeOgKortePoster()
    {
        QRandomGenerator tilfeldig(3130);
        for (int runde = 0; runde < 3000; ++runde) {
            const int storrelse = runde % 2 ? MeldingRec::Storrelse : StandardMelding::Storrelse;
            // Each third round draws a length from 0 to one less than the record, so it is always
            // short. Odd rounds take messages and even rounds standard messages.
            const int lengde = runde % 3 == 0 ? int(tilfeldig.bounded(storrelse)) : storrelse;
            std::vector<unsigned char> buf(static_cast<size_t>(lengde));
            for (auto& c : buf)
                c = static_cast<unsigned char>(tilfeldig.bounded(256));
            if (storrelse == MeldingRec::Storrelse) {
                MeldingRec m;
                QCOMPARE(PakkUtMelding(buf.data(), lengde, m), lengde == storrelse);
                QVERIFY(m.Tekst.size() <= 45);
            } else {
                StandardMelding m;
                QCOMPARE(PakkUtStdMelding(buf.data(), lengde, m), lengde == storrelse);
                QVERIFY(m.Tekst.size() <= 45 && m.Nummer.size() <= 3);
            }
            MeldingIndeks i;
            // At most 2 bytes are offered, so only a buffer of 0 or 1 byte may be refused.
            QCOMPARE(PakkUtMeldingIndeks(buf.data(), qMin(lengde, 2), i), lengde >= 2);
        }
    }

    void listenSnurFilensRekkefoelge()
    {
        skrivFil(stdPost("A", "1") + stdPost("B", "2") + stdPost("C", "3"));
        StandardMeldinger.LesStdMeldinger();
        QCOMPARE(StandardMeldinger.Antall, 3);
        QCOMPARE(tekster(StandardMeldinger), QStringList({u"C"_s, u"B"_s, u"A"_s}));
        QCOMPARE(StandardMeldinger.Meldinger.front().Nummer, QByteArray("3"));

        // Saving goes from the front of the reversed list, so one load and save turns the order in
        // the file around: A, B, C becomes C, B, A.
        StandardMeldinger.LagreStdMeldinger();
        QCOMPARE(lesFil(), stdPost("C", "3") + stdPost("B", "2") + stdPost("A", "1"));
        // No temporary file is left beside it.
        QCOMPARE(QDir(m_katalog->sti()).entryList(QDir::Files), QStringList(u"MNUMMER.DTA"_s));
    }

    void nyLesingErstatterListen()
    {
        // Reading again gives the file's messages once; a half record at the end is no message.
        skrivFil(stdPost("A", "1") + stdPost("B", "2") + QByteArray(20, 'z'));
        StandardMeldinger.LesStdMeldinger();
        StandardMeldinger.LesStdMeldinger();
        QCOMPARE(StandardMeldinger.Antall, 2);
        QCOMPARE(tekster(StandardMeldinger), QStringList({u"B"_s, u"A"_s}));
    }

    void tomLaterTelleren()
    {
        skrivFil(stdPost("A", "1"));
        StandardMeldinger.LesStdMeldinger();
        // Emptying the list leaves Antall at the count from the last load; InitStdMeldinger is
        // what sets it to 0.
        StandardMeldinger.TomStdMeldinger();
        QVERIFY(StandardMeldinger.Meldinger.empty());
        QCOMPARE(StandardMeldinger.Antall, 1);
        StandardMeldinger.InitStdMeldinger();
        QCOMPARE(StandardMeldinger.Antall, 0);
    }

    void manglendeFilLagesTom()
    {
        // Loading creates the absent file: lesFil gives empty content here and not its marker.
        StandardMeldinger.LesStdMeldinger();
        QCOMPARE(StandardMeldinger.Antall, 0);
        QVERIFY(StandardMeldinger.Meldinger.empty());
        QCOMPARE(lesFil(), QByteArray());
    }

    // In the Nordic DOS code page 0x86 is å and 0x9B is ø, so the stored bytes read "På møte".
    void teksterVisesMedNorskeBokstaver()
    {
        // Stored DOS Nordic letters become letters on the screen.
        skrivFil(stdPost("P\x86 m\x9Bte", "1"));
        StandardMeldinger.LesStdMeldinger();
        // The entry already in the list must survive, as the texts are appended.
        QStringList liste{u"først"_s};
        StandardMeldinger.StdMeldingTekster(liste);
        QCOMPARE(liste, QStringList({u"først"_s, u"På møte"_s}));
    }

    void lagringSomFeilerErAlvorlig()
    {
        // The prefix names a directory that does not exist, so no file can be written there. The
        // failure is reported once and then thrown as ProgramSlutt.
        DataPrefiks = m_katalog->fil(u"finnes-ikke/"_s);
        StandardMeldinger.Meldinger.push_front(StandardMelding{"A", "1"});
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, StandardMeldinger.LagreStdMeldinger());
        QCOMPARE(m_miljoe->grensesnitt.alvorligeFeil, QStringList(u"[8] Finner ikke filen MNUMMER.DTA."_s));
    }
};

QTEST_GUILESS_MAIN(TestMeldingsposter)
#include "tst_Meldingsposter.moc"
