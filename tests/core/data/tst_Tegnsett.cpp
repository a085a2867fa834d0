/*
 * Checks the translation between stored bytes, ANSI bytes and QString text, and the helpers for
 * letters and sort keys. The conversions are run in both directions, so an error in one table
 * shows as a failed round trip. MerkSomEndret depends on the global Koder.EndretKode; a blank one
 * turns it off, and cleanup puts the blank back after each test.
 */
#include <QTest>

#include "core/data/Tegnsett.h"
#include "core/data/Tider.h"

class TestTegnsett : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Koder.EndretKode = ' '; }

    void seksBokstaverBeggeVeier()
    {
        const QByteArray lagret("\x8f\x92\x9d\x86\x91\x9b");
        const QByteArray ansi("\xc5\xc6\xd8\xe5\xe6\xf8");
        QCOMPARE(FraDosTegn(lagret).toHex(), ansi.toHex());
        QCOMPARE(TilDosTegn(ansi).toHex(), lagret.toHex());
        QCOMPARE(TekstFraLagret(lagret), QStringLiteral("ÅÆØåæø"));
        QCOMPARE(TekstTilLagret(QStringLiteral("ÅÆØåæø")).toHex(), lagret.toHex());
    }

    void andreByterUroert()
    {
        // Both sides of the six pairs are left out, since 0xc5 as a stored byte or 0x8f as an ANSI
        // byte has no agreed result here. The other 244 bytes must pass unchanged.
        const QByteArray seks("\x8f\x92\x9d\x86\x91\x9b\xc5\xc6\xd8\xe5\xe6\xf8");
        for (int b = 0; b < 256; ++b) {
            if (seks.contains(static_cast<char>(b)))
                continue;
            const QByteArray en(1, static_cast<char>(b));
            QCOMPARE(FraDosTegn(en), en);
            QCOMPARE(TilDosTegn(en), en);
        }
    }

    void tekstTabellRundtur()
    {
        // Every byte has a character and comes back as the same byte.
        QByteArray alle;
        for (int b = 0; b < 256; ++b)
            alle.append(static_cast<char>(b));
        QCOMPARE(TekstTilAnsi(AnsiTilTekst(alle)), alle);
        // 0x9d has no character in Windows-1252, so it is mapped to U+009D; without that the round
        // trip above would lose it.
        QCOMPARE(AnsiTilTekst(QByteArray("\x80\x92\x9d")), QString::fromUtf16(u"\u20ac\u2019\u009d"));
        // One unknown character becomes one '?', which keeps the length.
        QCOMPARE(TekstTilAnsi(QString::fromUtf16(u"a\u4e00b")), QByteArray("a?b"));
    }

    void vistOgLagretIgjen_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::newRow("name") << QStringLiteral("Bjørn Ærlig Åsen");
        QTest::newRow("euro and quotes") << QString::fromUtf16(u"\u20ac 5 \u201cok\u201d");
        QTest::newRow("ascii") << QStringLiteral("Ferie (FE)");
    }
    void vistOgLagretIgjen()
    {
        QFETCH(QString, tekst);
        const QByteArray lagret = TekstTilLagret(tekst);
        QCOMPARE(TekstTilLagret(TekstFraLagret(lagret)), lagret);
        QCOMPARE(TekstFraLagret(lagret), tekst);
    }

    void tekstErstatning()
    {
        // Text read as Windows-1252: the stand-in characters become the letters and back.
        const QString somAnsi = QString::fromUtf16(u"\u008f\u2019\u009d\u2020\u2018\u203a");
        QCOMPARE(FraDosTegn(somAnsi), QStringLiteral("ÅÆØåæø"));
        QCOMPARE(TilDosTegn(QStringLiteral("ÅÆØåæø")), somAnsi);
        const QString vanlig = QStringLiteral("Abc ÉéÜ 123");
        QCOMPARE(FraDosTegn(TilDosTegn(vanlig)), vanlig);
    }

    void bokstaver()
    {
        QVERIFY(ErStorBokstav('A'));
        QVERIFY(ErStorBokstav('\x8f'));
        QVERIFY(!ErStorBokstav('a'));
        QVERIFY(!ErStorBokstav('\x86'));
        QCOMPARE(MerkSomEndret('S'), 'S'); // changed forms off while EndretKode is blank
        Koder.EndretKode = 'E';
        QCOMPARE(MerkSomEndret('S'), 's');
        QCOMPARE(MerkSomEndret('s'), 's');
        QCOMPARE(MerkSomEndret('1'), '1');
        // 0x9d is the stored Ø; marking adds 0x20, as from 'S' to 's', and gives 0xbd, not the
        // stored ø, 0x9b.
        QCOMPARE(static_cast<unsigned char>(MerkTegnSomEndret('\x9d')), 0xbdu);
        // é stays small while æ, ø and å are raised.
        QCOMPARE(StoreBokstaver(QStringLiteral("bjørn åse æ-1é")), QStringLiteral("BJØRN ÅSE Æ-1é"));
    }

    void sorteringsnoekkel()
    {
        // "Aa" folds to the single key 0xf6, just below Å at 0xf7, and both lie above 'Z' at 0x5a.
        QCOMPARE(LagSorteringsnoekkel(QStringLiteral("Aasen")), QString(QChar(0xf6)) + QStringLiteral("sen"));
        QCOMPARE(LagSorteringsnoekkel(QStringLiteral("Å[]")), QString::fromUtf16(u"\u00f7\u00f8\u00f9"));
        QVERIFY(LagSorteringsnoekkel(QStringLiteral("Åse")) > LagSorteringsnoekkel(QStringLiteral("Zorro")));
        QVERIFY(LagSorteringsnoekkel(QStringLiteral("Aase")) > LagSorteringsnoekkel(QStringLiteral("Zorro")));
    }
};

QTEST_GUILESS_MAIN(TestTegnsett)
#include "tst_Tegnsett.moc"
