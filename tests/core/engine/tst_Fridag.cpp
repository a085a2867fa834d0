/*
 * Tests the special days of a working-time group: how they are inserted, sorted, changed, deleted
 * and looked up by date. Each test builds its own group in memory, mostly through Legg, and reads
 * the result back from the chain or through FinnFridag. The month fields carry more than months: 1
 * to 12 are calendar months, 120 plus an offset counts days from Easter Sunday, and 241 stands for
 * 1 January on a working day. The movable feasts are compared with an Easter date computed here,
 * so that an error in the program's own calculation cannot confirm itself.
 */
#include <QDate>
#include <QTest>

#include "core/engine/Fridag.h"
#include "core/engine/List.h"

namespace {

// Easter Sunday by the anonymous Gregorian computation, kept apart from the program's own.
QDate Paaske(int y)
{
    // The steps rely on integer division. For 2025, a is 11, h is 23, l is 6 and m is 0, which
    // gives 143 / 31 = 4 and 143 % 31 + 1 = 20, so Easter Sunday is 20 April.
    const int a = y % 19;
    const int b = y / 100;
    const int c = y % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    // Gives 0 to 29, the number of days from 21 March to the full moon the feast is reckoned from:
    // 23 for 2025, which is 13 April.
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    // Gives 0 to 6, the days still needed to reach a Sunday. The 32 keeps the sum from going below
    // zero, as h is at most 29 and k at most 3; a negative remainder would spoil the date.
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    // Is 0 or 1; when it is 1, the date moves back one week.
    const int m = (a + 11 * h + 22 * l) / 451;
    // The 114 is 3 * 31 + 21, so with h, l and m all 0 the result is month 3 and day 22, the
    // earliest possible Easter.
    const int mnd = (h + l - 7 * m + 114) / 31;
    const int dag = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(y, mnd, dag);
}

// Monday to Friday 8-16 with half an hour of unpaid lunch; Saturday and Sunday free.
void Kontoruke(List& g)
{
    // Index 1 is Monday. The weekend gets no intervals at all, and the working-day rule for 1
    // January depends on that.
    for (int d = 1; d <= 5; ++d) {
        LeggTilTidsrom(g.Ukeplan[d], Tidskategori::Normaltid, 8, 11.5);
        LeggTilTidsrom(g.Ukeplan[d], Tidskategori::LunsjIkkeBetalt, 11.5, 12);
        LeggTilTidsrom(g.Ukeplan[d], Tidskategori::Normaltid, 12, 16);
    }
}

// Takes the dates as day and month pairs, while LeggTilFridag wants both days first and then both
// months. All four are plain ints, so a mix-up would compile unnoticed. The special day gets an
// empty plan, and the result is null when the dates are refused.
FriDagPtr Legg(List& g, const char* navn, int fraDag, int fraMnd, int tilDag, int tilMnd)
{
    return LeggTilFridag(g, ArbeidsDag(), QByteArray(navn), fraDag, tilDag, fraMnd, tilMnd);
}

// Offset -3 becomes code 117, 0 becomes 120 and 50 becomes 170. The code goes into both month
// fields, with 1 as the day.
FriDagPtr Bevegelig(List& g, const char* navn, int forskyvning)
{
    const int kode = 120 + forskyvning;
    return Legg(g, navn, 1, kode, 1, kode);
}

// A Norwegian office calendar: fixed holidays, a range across a month end, 1 January only on a
// working day and the movable feasts around Easter.
std::unique_ptr<List> Helligdagsgruppe()
{
    auto g = InitGruppe(1, 0);
    Kontoruke(*g);
    Bevegelig(*g, "Skjaertorsdag", -3);
    Bevegelig(*g, "Langfredag", -2);
    Bevegelig(*g, "1. paaskedag", 0);
    Bevegelig(*g, "2. paaskedag", 1);
    Bevegelig(*g, "Kristi himmelfart", 39);
    Bevegelig(*g, "2. pinsedag", 50);
    // Code 241 looks at the week plan, so this entry takes effect only on weekdays for which
    // Kontoruke has added working time.
    Legg(*g, "Nyttaarsdag", 1, 241, 1, 241);
    Legg(*g, "1. mai", 1, 5, 1, 5);
    Legg(*g, "17. mai", 17, 5, 17, 5);
    Legg(*g, "Hoestferie", 30, 9, 2, 10);
    Legg(*g, "Jul", 24, 12, 26, 12);
    return g;
}

// An empty result means that the date is no special day, which is what the rows with QString()
// expect.
QString Navn(const List& g, const QDate& d)
{
    const Fridag* f = FinnFridag(g, d.day(), d.month(), d.year());
    return f ? QString::fromLatin1(f->Navn) : QString();
}

QStringList Rekkefoelge(const List& g)
{
    QStringList navn;
    for (const Fridag& f : g.Fridager)
        navn << QString::fromLatin1(f.Navn);
    return navn;
}

} // namespace

class TestFridag : public QObject {
    Q_OBJECT
private slots:
    void helligdagsgruppenErHel()
    {
        const auto g = Helligdagsgruppe();
        // Six movable feasts and five other entries; a lower count would mean that an insertion
        // was refused.
        QCOMPARE(int(g->Fridager.size()), 11);
        QCOMPARE(HentFridagStatus(*g), 0);
        // Calendar ranges sort before every other code.
        QCOMPARE(Rekkefoelge(*g).first(), QStringLiteral("1. mai"));
        // Sorting follows the month field, and 241 is higher than the movable codes, which here
        // run from 117 to 170. New Year's Day therefore ends up last although it comes first in
        // the year.
        QCOMPARE(Rekkefoelge(*g).last(), QStringLiteral("Nyttaarsdag"));
    }

    void datoer_data()
    {
        QTest::addColumn<QDate>("dato");
        QTest::addColumn<QString>("navn");
        QTest::newRow("23 Dec") << QDate(2025, 12, 23) << QString();
        QTest::newRow("24 Dec") << QDate(2025, 12, 24) << QStringLiteral("Jul");
        QTest::newRow("26 Dec") << QDate(2030, 12, 26) << QStringLiteral("Jul");
        QTest::newRow("27 Dec") << QDate(2025, 12, 27) << QString();
        // The range 30/9 to 2/10 starts on a higher day number than it ends on, so day and month
        // must be compared together. These rows test both ends and the days just outside.
        QTest::newRow("day before a month-end range") << QDate(2025, 9, 29) << QString();
        QTest::newRow("first day of a month-end range") << QDate(2025, 9, 30) << QStringLiteral("Hoestferie");
        QTest::newRow("after the month end") << QDate(2025, 10, 1) << QStringLiteral("Hoestferie");
        QTest::newRow("last day of a month-end range") << QDate(2025, 10, 2) << QStringLiteral("Hoestferie");
        QTest::newRow("day after a month-end range") << QDate(2025, 10, 3) << QString();
        QTest::newRow("1 Jan on a Wednesday") << QDate(2014, 1, 1) << QStringLiteral("Nyttaarsdag");
        // The year decides: 1 January falls on a Sunday here and on a Saturday in the next row,
        // days without a plan, so neither is a special day.
        QTest::newRow("1 Jan on a Sunday without plan") << QDate(2017, 1, 1) << QString();
        QTest::newRow("1 Jan on a Saturday without plan") << QDate(2022, 1, 1) << QString();
        QTest::newRow("2 Jan is not the working-day date") << QDate(2014, 1, 2) << QString();
        // The calendar date comes first in the chain, so it names the day.
        QTest::newRow("Ascension on 1 May 2008") << QDate(2008, 5, 1) << QStringLiteral("1. mai");
        QTest::newRow("Ascension on 17 May 2012") << QDate(2012, 5, 17) << QStringLiteral("17. mai");
        // Easter Sunday was 23 March 2008, and 50 days later is 12 May.
        QTest::newRow("Whit Monday 2008") << QDate(2008, 5, 12) << QStringLiteral("2. pinsedag");
        QTest::newRow("Maundy Thursday 2025") << QDate(2025, 4, 17) << QStringLiteral("Skjaertorsdag");
        QTest::newRow("Easter Saturday 2025") << QDate(2025, 4, 19) << QString();
        // Lies in the last year that the loop over the movable feasts covers.
        QTest::newRow("Easter Monday 2078") << QDate(2078, 4, 4) << QStringLiteral("2. paaskedag");
    }
    void datoer()
    {
        QFETCH(QDate, dato);
        QFETCH(QString, navn);
        const auto g = Helligdagsgruppe();
        QCOMPARE(Navn(*g, dato), navn);
    }

    // Every movable feast of every year the day serials cover, against an independent Easter.
    void bevegeligeHelligdagerOverMangeAar()
    {
        // One group serves all the years, because the entries hold no year; FinnFridag gets it
        // with each lookup.
        const auto g = Helligdagsgruppe();
        const struct {
            int forskyvning;
            const char* navn;
        } fester[] = {{-3, "Skjaertorsdag"}, {-2, "Langfredag"},        {0, "1. paaskedag"},
                      {1, "2. paaskedag"},   {39, "Kristi himmelfart"}, {50, "2. pinsedag"}};
        QList<int> himmelfartFoersteMai;
        QList<int> himmelfartSyttendeMai;
        for (int aar = 1900; aar <= 2078; ++aar) {
            const QDate paaske = Paaske(aar);
            for (const auto& fest : fester) {
                const QDate dato = paaske.addDays(fest.forskyvning);
                QString forventet = QString::fromLatin1(fest.navn);
                // Ascension Day falls on 1 May when Easter is 23 March. The fixed date then names
                // the day, so the expected name has to change.
                if (dato.month() == 5 && dato.day() == 1) {
                    forventet = QStringLiteral("1. mai");
                    himmelfartFoersteMai << aar;
                } else if (dato.month() == 5 && dato.day() == 17) {
                    // Ascension Day lands here when Easter is 8 April, and Whit Monday when Easter
                    // is 28 March, so the list can hold years of both kinds.
                    forventet = QStringLiteral("17. mai");
                    himmelfartSyttendeMai << aar;
                }
                QVERIFY2(Navn(*g, dato) == forventet, qPrintable(dato.toString(Qt::ISODate)));
            }
            // The day before Easter Sunday is an ordinary day.
            QCOMPARE(Navn(*g, paaske.addDays(-1)), QString());
        }
        // Makes sure the loop really met these collisions; otherwise the two branches above could
        // go unused without a failure.
        QVERIFY(himmelfartFoersteMai.contains(2008));
        QVERIFY(himmelfartSyttendeMai.contains(2012));
    }

    void kodeneUtenDato_data()
    {
        QTest::addColumn<int>("kode");
        // These values lie outside the months 1 to 12 and must not match any date, however wide
        // the range of days is.
        for (int kode : {0, 13, 19, 221, 240, 253, 300})
            QTest::newRow(qPrintable(QString::number(kode))) << kode;
    }
    void kodeneUtenDato()
    {
        QFETCH(int, kode);
        auto g = InitGruppe(1, 0);
        Kontoruke(*g);
        // Such a code is accepted on insertion; it is the lookup that must never find it.
        QVERIFY(Legg(*g, "Ingen", 1, kode, 31, kode));
        // Covers 2024 and 2025 day by day, so that a leap year with its 29 February is included.
        for (QDate d(2024, 1, 1); d.year() < 2026; d = d.addDays(1))
            QVERIFY2(!FinnFridag(*g, d.day(), d.month(), d.year()), qPrintable(d.toString(Qt::ISODate)));
    }

    void innsetting_data()
    {
        QTest::addColumn<QList<QList<int>>>("dager"); // fraDag, fraMnd, tilDag, tilMnd
        QTest::addColumn<QList<int>>("status");       // after each insertion
        QTest::addColumn<QStringList>("rekkefoelge"); // "d/m" of the chain
        using L = QList<QList<int>>;
        // Status 0 means inserted and 2 means refused because the dates are taken; the refused
        // entry must not appear in the chain.
        QTest::newRow("same date twice") << L{{1, 5, 1, 5}, {1, 5, 1, 5}} << QList<int>{0, 2}
                                         << QStringList{QStringLiteral("1/5")};
        QTest::newRow("neighbouring single days") << L{{2, 5, 2, 5}, {1, 5, 1, 5}} << QList<int>{0, 0}
                                                  << QStringList{QStringLiteral("1/5"), QStringLiteral("2/5")};
        // Neither end of the new range is taken, but 1 May lies inside it, so comparing the end
        // dates alone would miss the overlap.
        QTest::newRow("range over an existing day")
            << L{{1, 5, 1, 5}, {30, 4, 2, 5}} << QList<int>{0, 2} << QStringList{QStringLiteral("1/5")};
        QTest::newRow("day inside an existing range")
            << L{{24, 12, 26, 12}, {25, 12, 25, 12}} << QList<int>{0, 2} << QStringList{QStringLiteral("24/12")};
        // Ranges include their last day, so sharing 17 May is enough for a refusal.
        QTest::newRow("range ending on the next one's first day")
            << L{{17, 5, 17, 5}, {10, 5, 17, 5}} << QList<int>{0, 2} << QStringList{QStringLiteral("17/5")};
        // The third range shares 26 December with the second and gives 2. The status speaks of the
        // latest insertion only, so it is back to 0 after 17 May, which is then placed between the
        // two accepted entries.
        QTest::newRow("between two, and a refusal resets on the next success")
            << L{{1, 1, 1, 1}, {24, 12, 26, 12}, {26, 12, 27, 12}, {17, 5, 17, 5}} << QList<int>{0, 0, 2, 0}
            << QStringList{QStringLiteral("1/1"), QStringLiteral("17/5"), QStringLiteral("24/12")};
        // Inserted as 159, December and 121, they come out as December, 121 and 159: movable codes
        // follow the calendar months and sort by their own value.
        QTest::newRow("movable feasts sort after every calendar range")
            << L{{1, 159, 1, 159}, {31, 12, 31, 12}, {1, 121, 1, 121}} << QList<int>{0, 0, 0}
            << QStringList{QStringLiteral("31/12"), QStringLiteral("1/121"), QStringLiteral("1/159")};
        QTest::newRow("the same movable feast twice")
            << L{{1, 159, 1, 159}, {1, 159, 1, 159}} << QList<int>{0, 2} << QStringList{QStringLiteral("1/159")};
    }
    void innsetting()
    {
        QFETCH(QList<QList<int>>, dager);
        QFETCH(QList<int>, status);
        QFETCH(QStringList, rekkefoelge);
        auto g = InitGruppe(1, 0);
        for (int i = 0; i < dager.size(); ++i) {
            const auto& d = dager[i];
            const FriDagPtr f = Legg(*g, "x", d[0], d[1], d[2], d[3]);
            QCOMPARE(HentFridagStatus(*g), status[i]);
            // A null pointer and status 2 must go together, so a caller may test either.
            QCOMPARE(f == nullptr, status[i] == 2);
        }
        QStringList faktisk;
        for (const Fridag& f : g->Fridager)
            faktisk << QStringLiteral("%1/%2").arg(f.FraDag).arg(f.FraMnd);
        QCOMPARE(faktisk, rekkefoelge);
    }

    void nyFridagFaarKopiAvPlanen()
    {
        auto g = InitGruppe(1, 0);
        ArbeidsDag plan;
        LeggTilTidsrom(plan, Tidskategori::Normaltid, 8, 12);
        // The interval's category decides the chain it ends up in: normal time goes to Ordinaer,
        // this one to PaalagtOvertid.
        LeggTilTidsrom(plan, Tidskategori::PaalagtOvertidI, 12, 14);
        const FriDagPtr f = LeggTilFridag(*g, plan, QByteArray("Julaften"), 24, 24, 12, 12);
        QVERIFY(f);
        // Changes the caller's plan after the insertion; the special day must keep its own copy
        // and not gain 14-15.
        LeggTilTidsrom(plan, Tidskategori::Normaltid, 14, 15);
        QCOMPARE(f->Ordinaer, TidsromKjede({{8, 12, Tidskategori::Normaltid}}));
        QCOMPARE(f->PaalagtOvertid, TidsromKjede({{12, 14, Tidskategori::PaalagtOvertidI}}));
        // Each special day points back to the group that holds it.
        QCOMPARE(f->Eier, g.get());
    }

    void endreFridag()
    {
        auto g = InitGruppe(1, 0);
        const FriDagPtr mai = Legg(*g, "1. mai", 1, 5, 1, 5);
        // The only special day takes any dates.
        QVERIFY(EndreFridag(*g, mai, QByteArray("Ny"), 24, 26, 12, 12));
        // Puts the original date back, since the steps below start from 1 May.
        QVERIFY(EndreFridag(*g, mai, QByteArray("1. mai"), 1, 1, 5, 5));
        const FriDagPtr jul = Legg(*g, "Jul", 24, 12, 26, 12);
        const FriDagPtr nyttaar = Legg(*g, "Nyttaar", 1, 1, 1, 1);
        QCOMPARE(Rekkefoelge(*g),
                 (QStringList{QStringLiteral("Nyttaar"), QStringLiteral("1. mai"), QStringLiteral("Jul")}));

        // Onto another special day's date: refused, nothing changes.
        QVERIFY(!EndreFridag(*g, mai, QByteArray("Flyttet"), 25, 25, 12, 12));
        // A refused change must leave the name alone as well, so the overlap has to be found
        // before anything is written.
        QCOMPARE(mai->Navn, QByteArray("1. mai"));
        QCOMPARE(mai->FraMnd, std::uint16_t(5));
        QCOMPARE(Rekkefoelge(*g),
                 (QStringList{QStringLiteral("Nyttaar"), QStringLiteral("1. mai"), QStringLiteral("Jul")}));

        // To free dates: re-placed in date order and still the same special day.
        QVERIFY(EndreFridag(*g, nyttaar, QByteArray("Romjul"), 28, 30, 12, 12));
        QCOMPARE(Rekkefoelge(*g),
                 (QStringList{QStringLiteral("1. mai"), QStringLiteral("Jul"), QStringLiteral("Romjul")}));
        QCOMPARE(nyttaar->FraDag, std::uint16_t(28));
        // The pointer handed out on insertion still refers to the same entry after the move from
        // first to third place, so callers may keep it.
        QCOMPARE(HentFridag(*g, 3), nyttaar);
        // Over its own old dates is no overlap.
        QVERIFY(EndreFridag(*g, jul, QByteArray("Jul"), 23, 26, 12, 12));
        // The new range 23-26 covers the old 24-26, so the overlap check has to leave out the
        // entry being changed.
        QCOMPARE(HentFridag(*g, 2)->FraDag, std::uint16_t(23));

        // Never inserted in the group: the change is refused even though 1 March is free.
        Fridag fremmed;
        QVERIFY(!EndreFridag(*g, &fremmed, QByteArray("x"), 1, 1, 3, 3));
    }

    void slettOgHent()
    {
        auto g = InitGruppe(1, 0);
        const FriDagPtr a = Legg(*g, "A", 1, 1, 1, 1);
        const FriDagPtr b = Legg(*g, "B", 1, 2, 1, 2);
        QCOMPARE(HentFridag(*g, 1), a);
        QCOMPARE(HentFridag(*g, 2), b);
        // Positions count from 1, so 0 and one past the end both give null.
        QVERIFY(!HentFridag(*g, 0));
        QVERIFY(!HentFridag(*g, 3));
        Fridag fremmed;
        // Deleting an entry that does not belong to the group must leave the chain untouched.
        SlettFridag(*g, &fremmed);
        QCOMPARE(int(g->Fridager.size()), 2);
        SlettFridag(*g, a);
        // Positions are not fixed: once the first entry is gone, the second moves up to 1.
        QCOMPARE(HentFridag(*g, 1), b);
        QCOMPARE(int(g->Fridager.size()), 1);
        // The freed date may be taken again.
        QVERIFY(Legg(*g, "A2", 1, 1, 1, 1));
    }
};

QTEST_GUILESS_MAIN(TestFridag)
#include "tst_Fridag.moc"
