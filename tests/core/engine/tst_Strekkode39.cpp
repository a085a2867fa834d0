/*
 * Checks the Code 39 encoder against patterns spelled out by hand. Single symbols are compared
 * with rows of n and w letters, the whole alphabet is checked for its shape and for duplicates,
 * and a short text is checked for its joined elements and its total width. Texts that cannot be
 * encoded must give no result at all.
 */
#include <QSet>
#include <QTest>
#include <algorithm>

#include "core/engine/Strekkode39.h"

namespace {

// Element widths written as the Code 39 standard prints them: 'n' narrow, 'w' wide.
std::vector<int> Moenster(const char* nw)
{
    std::vector<int> ut;
    // A letter other than 'w' counts as narrow, so a mistyped pattern shows up as a failed
    // comparison and not as a parse error.
    for (const char* p = nw; *p; ++p)
        ut.push_back(*p == 'w' ? Strekkode39::Bred : Strekkode39::Smal);
    return ut;
}

} // namespace

class tst_Strekkode39 : public QObject {
    Q_OBJECT

private slots:
    void kjentSymbol_data()
    {
        QTest::addColumn<QChar>("tegn");
        QTest::addColumn<QString>("moenster");
        // Rows from the published symbol table, across digits, letters, punctuation and start/stop.
        QTest::newRow("0") << QChar(QLatin1Char('0')) << QStringLiteral("nnnwwnwnn");
        QTest::newRow("1") << QChar(QLatin1Char('1')) << QStringLiteral("wnnwnnnnw");
        QTest::newRow("9") << QChar(QLatin1Char('9')) << QStringLiteral("nnwwnnwnn");
        QTest::newRow("A") << QChar(QLatin1Char('A')) << QStringLiteral("wnnnnwnnw");
        QTest::newRow("I") << QChar(QLatin1Char('I')) << QStringLiteral("nnwnnwwnn");
        QTest::newRow("Q") << QChar(QLatin1Char('Q')) << QStringLiteral("nnnnnnwww");
        QTest::newRow("U") << QChar(QLatin1Char('U')) << QStringLiteral("wwnnnnnnw");
        QTest::newRow("Z") << QChar(QLatin1Char('Z')) << QStringLiteral("nwwnwnnnn");
        QTest::newRow("-") << QChar(QLatin1Char('-')) << QStringLiteral("nwnnnnwnw");
        QTest::newRow("space") << QChar(QLatin1Char(' ')) << QStringLiteral("nwwnnnwnn");
        // Wide elements number 2, 4 and 6 are spaces here, as are 4, 6 and 8 in the next row. The
        // other rows have two wide bars and one wide space.
        QTest::newRow("$") << QChar(QLatin1Char('$')) << QStringLiteral("nwnwnwnnn");
        QTest::newRow("%") << QChar(QLatin1Char('%')) << QStringLiteral("nnnwnwnwn");
        QTest::newRow("*") << QChar(QLatin1Char('*')) << QStringLiteral("nwnnwnwnn");
    }
    void kjentSymbol()
    {
        QFETCH(QChar, tegn);
        QFETCH(QString, moenster);
        QCOMPARE(Strekkode39::Symbol(tegn), Moenster(moenster.toLatin1().constData()));
    }

    // Every symbol a reader can tell apart: 9 elements, exactly 3 wide, no two alike.
    void helTabell()
    {
        // 10 digits, 26 letters and 8 other characters, with '*' among them, make the 44 expected
        // below.
        const QString alle = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*");
        QSet<QString> sett;
        for (QChar c : alle) {
            const std::vector<int> s = Strekkode39::Symbol(c);
            QCOMPARE(s.size(), 9u);
            QCOMPARE(std::count(s.begin(), s.end(), Strekkode39::Bred), 3L);
            QString n;
            for (int e : s)
                n += QString::number(e);
            // Equal patterns would collapse into one entry, so the size check after the loop finds
            // duplicates.
            sett.insert(n);
        }
        QCOMPARE(sett.size(), 44);
    }

    void kortTekst()
    {
        const auto e = Strekkode39::Elementer(QStringLiteral("*7I*"));
        // An empty result must stop the test here, before it is dereferenced.
        QVERIFY(e);
        // Four symbols and three narrow gaps; the text starts and ends with a bar.
        QCOMPARE(e->size(), 4u * 9 + 3);
        std::vector<int> venter = Moenster("nwnnwnwnn");
        venter.push_back(1);
        const std::vector<int> sju = Moenster("nnnwnnwnw");
        venter.insert(venter.end(), sju.begin(), sju.end());
        // These 19 elements are the 9 of '*', one narrow gap and the 9 of '7'.
        QCOMPARE(std::vector<int>(e->begin(), e->begin() + 19), venter);
        // Each symbol is 15 modules wide (6 narrow + 3 wide), plus gaps and quiet zones.
        QCOMPARE(Strekkode39::Moduler(*e), 4 * 15 + 3 + 2 * Strekkode39::StilleSone);
    }

    void ukodbart_data()
    {
        QTest::addColumn<QString>("tekst");
        // One character outside the table rejects the whole text, even though the rest of it can
        // be encoded.
        QTest::newRow("Norwegian letter") << QStringLiteral("*Ø12I*");
        QTest::newRow("lower case") << QStringLiteral("*ab*");
        QTest::newRow("empty") << QString();
    }
    void ukodbart()
    {
        QFETCH(QString, tekst);
        QVERIFY(!Strekkode39::Elementer(tekst));
    }
};

QTEST_APPLESS_MAIN(tst_Strekkode39)
#include "tst_Strekkode39.moc"
