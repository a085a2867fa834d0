/*
 * Tests the employee record: its defaults and names, the three lists of working-time periods, and
 * the rules for what a user may do. Periods are written as short texts, which Periode turns into a
 * Gruppe and Tekst turns back, so a whole list can be compared as strings. LeggInnGruppe inserts
 * or refuses and leaves its verdict in HentGruppeStatus, which the tests read right after the
 * call. The rest covers which dates a period holds for, the week within a rota, and rights kept as
 * bits in Tilgang.
 */
#include <QTest>

#include "core/data/DatoKlokke.h"
#include "core/data/Klokke.h"
#include "core/engine/Ansatt.h"

namespace {

// "1/6-31/8" is a yearly period, "1/2/2026-28/2/2026" a dated one, "1/2/2026-" one without end.
Gruppe Periode(const QString& tekst, int art, int gruppeNr = 1)
{
    // value() gives an empty string for a part that is not there, and toInt() makes that 0. So
    // "1/6-31/8" gets year 0 at both ends, and "1/2/2026-" gets 0 for the day, month and year of
    // its end.
    const QStringList ender = tekst.split(u'-');
    const QStringList fra = ender.value(0).split(u'/');
    const QStringList til = ender.value(1).split(u'/');
    return NyGruppe(gruppeNr, fra.value(0).toInt(), fra.value(1).toInt(), fra.value(2).toInt(), til.value(0).toInt(),
                    til.value(1).toInt(), til.value(2).toInt(), 0, art, 0);
}

// The reverse of Periode: day 0 prints as nothing and year 0 is left out, so the texts used in the
// tables come back unchanged.
QString Tekst(const Gruppe& g)
{
    const auto dato = [](int d, int m, int a) {
        if (d == 0)
            return QString();
        return a == 0 ? QStringLiteral("%1/%2").arg(d).arg(m) : QStringLiteral("%1/%2/%3").arg(d).arg(m).arg(a);
    };
    return dato(g.FraDag, g.FraMnd, g.FraAar) + u'-' + dato(g.TilDag, g.TilMnd, g.TilAar);
}

QStringList Tekst(const Gruppeliste& liste)
{
    QStringList ut;
    for (const Gruppe& g : liste)
        ut << Tekst(g);
    return ut;
}

// Valid for the kinds 0, 1 and 2 only; HentGruppeListe gives null for others, and the pointer is
// followed without a check.
Gruppeliste& Liste(Ansatt& a, int art)
{
    return *HentGruppeListe(a, Gruppe{.Art = static_cast<std::uint16_t>(art)});
}

} // namespace

class TestAnsatt : public QObject {
    Q_OBJECT
private slots:
    void nyAnsatt()
    {
        FastKlokke klokke(QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
        // The start date is taken from the active clock, so the clock is fixed to make the
        // expected date known.
        Klokke::settAktiv(&klokke);
        const auto a = NyAnsatt();
        // Put back before the first check: a failing QCOMPARE leaves the function at once, and the
        // active clock would then point to a local that no longer exists.
        Klokke::settAktiv(nullptr);
        QCOMPARE(a->Kode, QByteArray("    "));
        // 63 sets the lowest six rights, bits 0 to 5.
        QCOMPARE(a->Tilgang, std::uint16_t(63));
        QCOMPARE(int(a->Kjonn), 0);
        QCOMPARE(int(a->Inaktiv), 0);
        QCOMPARE(int(a->StartDag), 14);
        QCOMPARE(int(a->StartMnd), 3);
        QCOMPARE(int(a->StartAar), 2026);
        QVERIFY(a->Hovedarbeidstider.empty() && a->Tidsavgrensede.empty() && a->Sykemeldinger.empty());
        QCOMPARE(int(a->Status.SisteStemplingAar), 0);
    }

    void navn()
    {
        Ansatt a;
        a.Fornavn = "K\x86re "; // Kåre in the stored letters
        // The literal is split because a hex escape takes every hex digit that follows, and the d
        // and e of "deg" would be read as part of it.
        a.Etternavn = "\x9D"
                      "deg\x86rd"; // Ødegård
        // The stored trailing space is kept and the separator added after it, hence two spaces.
        // The form with the surname first trims it before the comma.
        QCOMPARE(HentFulltNavn(a), QStringLiteral("Kåre  Ødegård"));
        QCOMPARE(HentNavn(&a), HentFulltNavn(a));
        QCOMPARE(HentNavn(nullptr), QString());
        QCOMPARE(HentNavnEtternavnFoerst(a), QStringLiteral("Ødegård, Kåre"));
        QCOMPARE(HentEtternavn(a), QByteArray("\x9D"
                                              "deg\x86rd"));
        // A first name of only spaces counts as missing: neither a leading space nor a trailing
        // comma is left behind.
        a.Fornavn = " ";
        QCOMPARE(HentFulltNavn(a), QStringLiteral("Ødegård"));
        QCOMPARE(HentNavnEtternavnFoerst(a), QStringLiteral("Ødegård"));
    }

    void leggInn_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QStringList>("foer");
        QTest::addColumn<QString>("ny");
        QTest::addColumn<QStringList>("etter");
        QTest::addColumn<QString>("nabo"); // the overlapping neighbour reported, empty when inserted

        // Two periods with the gap 1/6 to 31/8 between them. In the rows that are refused, the
        // expected list is this same one, as a refusal must change nothing.
        const QStringList aar{QStringLiteral("1/1-31/5"), QStringLiteral("1/9-31/12")};
        QTest::newRow("yearly: empty list") << 0 << QStringList{} << QStringLiteral("1/1-31/12")
                                            << QStringList{QStringLiteral("1/1-31/12")} << QString();
        QTest::newRow("yearly: into the gap")
            << 0 << aar << QStringLiteral("1/6-31/8")
            << QStringList{QStringLiteral("1/1-31/5"), QStringLiteral("1/6-31/8"), QStringLiteral("1/9-31/12")}
            << QString();
        // Both end days belong to the period, so sharing the single day 31/5 is already an
        // overlap. The row above starts on 1/6 and fits.
        QTest::newRow("yearly: touching the previous")
            << 0 << aar << QStringLiteral("31/5-31/8") << aar << QStringLiteral("1/1-31/5");
        QTest::newRow("yearly: touching the next")
            << 0 << aar << QStringLiteral("1/6-1/9") << aar << QStringLiteral("1/9-31/12");
        QTest::newRow("yearly: new head")
            << 0 << QStringList{QStringLiteral("1/6-31/12")} << QStringLiteral("1/1-31/5")
            << QStringList{QStringLiteral("1/1-31/5"), QStringLiteral("1/6-31/12")} << QString();
        QTest::newRow("yearly: overlapping the head")
            << 0 << QStringList{QStringLiteral("1/6-31/12")} << QStringLiteral("1/1-1/6")
            << QStringList{QStringLiteral("1/6-31/12")} << QStringLiteral("1/6-31/12");
        QTest::newRow("yearly: same start")
            << 0 << aar << QStringLiteral("1/1-15/1") << aar << QStringLiteral("1/1-31/5");
        QTest::newRow("yearly: appended")
            << 0 << QStringList{QStringLiteral("1/1-31/5")} << QStringLiteral("1/6-31/12")
            << QStringList{QStringLiteral("1/1-31/5"), QStringLiteral("1/6-31/12")} << QString();
        QTest::newRow("yearly: overlapping the last")
            << 0 << QStringList{QStringLiteral("1/1-31/5")} << QStringLiteral("15/5-31/12")
            << QStringList{QStringLiteral("1/1-31/5")} << QStringLiteral("1/1-31/5");

        // The dated kinds follow the same rules, but with years in the comparison; here the gap is
        // February 2026.
        const QStringList datert{QStringLiteral("1/1/2026-31/1/2026"), QStringLiteral("1/3/2026-31/3/2026")};
        for (int art : {1, 2}) {
            const char* navn = art == 1 ? "sick" : "time-limited";
            QTest::addRow("%s: into the gap", navn)
                << art << datert << QStringLiteral("1/2/2026-28/2/2026")
                << QStringList{datert[0], QStringLiteral("1/2/2026-28/2/2026"), datert[1]} << QString();
            QTest::addRow("%s: ends on the next one's first day", navn)
                << art << datert << QStringLiteral("1/2/2026-1/3/2026") << datert << datert[1];
            QTest::addRow("%s: starts on the previous one's last day", navn)
                << art << datert << QStringLiteral("31/1/2026-28/2/2026") << datert << datert[0];
            // Ends on 1/1/2026, the first day of the first period, and is refused by that one day.
            // The next row ends a day earlier, on 31/12/2025, and becomes the new head of the
            // list.
            QTest::addRow("%s: across the year end", navn)
                << art << datert << QStringLiteral("1/12/2025-1/1/2026") << datert << datert[0];
            QTest::addRow("%s: before the year", navn)
                << art << datert << QStringLiteral("1/12/2025-31/12/2025")
                << QStringList{QStringLiteral("1/12/2025-31/12/2025"), datert[0], datert[1]} << QString();
        }
        // Without an end date the to serial is 0: such a period blocks nothing after it and
        // fits before anything.
        QTest::newRow("open end never blocks")
            << 1 << QStringList{QStringLiteral("1/1/2026-")} << QStringLiteral("1/2/2026-28/2/2026")
            << QStringList{QStringLiteral("1/1/2026-"), QStringLiteral("1/2/2026-28/2/2026")} << QString();
        QTest::newRow("open end fits before")
            << 1 << QStringList{QStringLiteral("1/3/2026-31/3/2026")} << QStringLiteral("1/1/2026-")
            << QStringList{QStringLiteral("1/1/2026-"), QStringLiteral("1/3/2026-31/3/2026")} << QString();
    }
    void leggInn()
    {
        QFETCH(int, art);
        QFETCH(QStringList, foer);
        QFETCH(QString, ny);
        QFETCH(QStringList, etter);
        QFETCH(QString, nabo);
        Ansatt a;
        for (const QString& p : foer) {
            // LeggInnGruppe returns null when the period went in, otherwise the neighbour that
            // stopped it. The starting periods must all go in, or the row would test another list
            // than it names.
            QVERIFY(!LeggInnGruppe(a, Periode(p, art)));
            QCOMPARE(HentGruppeStatus(a), GruppeInnsatt);
        }
        const GruppePtr svar = LeggInnGruppe(a, Periode(ny, art));
        QCOMPARE(Tekst(Liste(a, art)), etter);
        // No neighbour is turned into an empty string, so that rows with and without a refusal go
        // through the same check.
        QCOMPARE(svar ? Tekst(*svar) : QString(), nabo);
        QCOMPARE(HentGruppeStatus(a), nabo.isEmpty() ? GruppeInnsatt : GruppeOverlapper);
        // The other kinds' lists are untouched.
        for (int annen : {0, 1, 2}) {
            if (annen != art)
                QVERIFY(Liste(a, annen).empty());
        }
    }

    void leggTilGruppe()
    {
        Ansatt a;
        // The same 50 per cent is given to all three kinds, but only the sick leave keeps it; the
        // time-limited period ends up with 0.
        LeggTilGruppe(a, 4, 1, 1, 2026, 31, 12, 2026, 0, Hovedarbeidstid, 50);
        LeggTilGruppe(a, 5, 1, 2, 2026, 28, 2, 2026, 0, Tidsavgrenset, 50);
        LeggTilGruppe(a, 6, 1, 2, 2026, 28, 2, 2026, 0, Sykemelding, 50);
        QCOMPARE(int(a.Hovedarbeidstider.front().FraAar), 0); // yearly periods keep no years
        QCOMPARE(int(a.Hovedarbeidstider.front().TilAar), 0);
        QCOMPARE(a.Tidsavgrensede.front().SykeProsent, 0.0f);
        QCOMPARE(a.Sykemeldinger.front().SykeProsent, 50.0f);

        // Lies wholly inside the sick leave of 1/2 to 28/2 and is refused. The status tells it,
        // and number 6 is still the only entry.
        LeggTilGruppe(a, 7, 15, 2, 2026, 20, 2, 2026, 0, Sykemelding, 100);
        QCOMPARE(HentGruppeStatus(a), GruppeOverlapper);
        QCOMPARE(a.Sykemeldinger.size(), std::size_t(1));
        QCOMPARE(int(a.Sykemeldinger.front().GruppeNr), 6);
    }

    void erstattGruppe_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QStringList>("foer");
        QTest::addColumn<QString>("ny");
        QTest::addColumn<QStringList>("etter");
        // Only the two February periods overlap the new one and are removed; those in January and
        // April stay. The new period takes their place in date order.
        QTest::newRow("sick leave over two")
            << 1
            << QStringList{QStringLiteral("1/1/2026-10/1/2026"), QStringLiteral("5/2/2026-10/2/2026"),
                           QStringLiteral("20/2/2026-25/2/2026"), QStringLiteral("1/4/2026-2/4/2026")}
            << QStringLiteral("1/2/2026-28/2/2026")
            << QStringList{QStringLiteral("1/1/2026-10/1/2026"), QStringLiteral("1/2/2026-28/2/2026"),
                           QStringLiteral("1/4/2026-2/4/2026")};
        QTest::newRow("yearly over everything")
            << 0 << QStringList{QStringLiteral("1/1-31/5"), QStringLiteral("1/6-31/12")} << QStringLiteral("1/1-31/12")
            << QStringList{QStringLiteral("1/1-31/12")};
        // With nothing in the way, a replacement is an ordinary insertion.
        QTest::newRow("no overlap") << 2 << QStringList{QStringLiteral("1/1/2026-31/1/2026")}
                                    << QStringLiteral("1/2/2026-28/2/2026")
                                    << QStringList{QStringLiteral("1/1/2026-31/1/2026"),
                                                   QStringLiteral("1/2/2026-28/2/2026")};
    }
    void erstattGruppe()
    {
        QFETCH(int, art);
        QFETCH(QStringList, foer);
        QFETCH(QString, ny);
        QFETCH(QStringList, etter);
        Ansatt a;
        for (const QString& p : foer)
            LeggInnGruppe(a, Periode(p, art, 1));
        const Gruppe g = Periode(ny, art, 9);
        // ErstattGruppe takes the period as separate numbers, not as a Gruppe, so the parsed text
        // is unpacked again. Whatever it had to remove, the status must end as inserted.
        ErstattGruppe(a, g.GruppeNr, g.FraDag, g.FraMnd, g.FraAar, g.TilDag, g.TilMnd, g.TilAar, 0, art, 0);
        QCOMPARE(HentGruppeStatus(a), GruppeInnsatt);
        QCOMPARE(Tekst(Liste(a, art)), etter);
    }

    void ukjentArtBlirAvvist()
    {
        Ansatt a;
        Gruppe g = Periode(QStringLiteral("1/1/2026-31/1/2026"), 1);
        g.Art = 3;
        QVERIFY(!HentGruppeListe(a, g));
        // Null is also the answer to a successful insertion. For a kind without a list, only the
        // status shows that the period was refused.
        QVERIFY(!LeggInnGruppe(a, g));
        QCOMPARE(HentGruppeStatus(a), GruppeOverlapper);
        // Here the status says overlap, yet no neighbour is named. A replacement that removed
        // neighbours until the insertion succeeded would have nothing to remove and would never
        // finish.
        ErstattGruppe(a, 1, 1, 1, 2026, 31, 1, 2026, 0, 3, 0); // must end
        QVERIFY(a.Hovedarbeidstider.empty() && a.Tidsavgrensede.empty() && a.Sykemeldinger.empty());
    }

    void taUtOgLeggTilbake()
    {
        Ansatt a;
        LeggInnGruppe(a, Periode(QStringLiteral("1/1-31/5"), 0));
        LeggInnGruppe(a, Periode(QStringLiteral("1/6-31/12"), 0));
        // Points at the entry inside the list, not at a copy; TaUtGruppe and SlettGruppe take such
        // a pointer to tell which entry is meant.
        const GruppePtr andre = &a.Hovedarbeidstider.back();
        // A change of kind before taking the period out must not strand it.
        andre->Art = Tidsavgrenset;
        // The entry is still in the list of yearly periods although its kind now says otherwise,
        // so the kind cannot be trusted to tell where to look for it.
        const std::optional<Gruppe> ute = TaUtGruppe(a, andre);
        QVERIFY(ute.has_value());
        QCOMPARE(Tekst(a.Hovedarbeidstider), QStringList{QStringLiteral("1/1-31/5")});
        // Taking the same entry out twice gives an empty result and leaves the list alone.
        QVERIFY(!TaUtGruppe(a, andre).has_value());

        Gruppe endret = *ute;
        // The period that was taken out carries the changed kind with it. Unless it is set back,
        // the insertion would go to the list of time-limited periods and meet no overlap.
        endret.Art = Hovedarbeidstid;
        endret.FraMnd = 5; // now overlaps: refused, and the caller puts the old one back
        // Now 1/5 to 31/12, which meets 1/1 to 31/5 in May. The returned neighbour is not null, so
        // the check passes on the refusal.
        QVERIFY(LeggInnGruppe(a, endret));
        Gruppe gammel = *ute;
        gammel.Art = Hovedarbeidstid;
        QVERIFY(!LeggInnGruppe(a, gammel));
        QCOMPARE(Tekst(a.Hovedarbeidstider), (QStringList{QStringLiteral("1/1-31/5"), QStringLiteral("1/6-31/12")}));

        SlettGruppe(a, &a.Hovedarbeidstider.front());
        QCOMPARE(Tekst(a.Hovedarbeidstider), QStringList{QStringLiteral("1/6-31/12")});
        FrigiGrupper(a);
        QVERIFY(a.Hovedarbeidstider.empty());
    }

    void gjelderPaaDato_data()
    {
        QTest::addColumn<QString>("periode");
        QTest::addColumn<int>("art");
        QTest::addColumn<QDate>("dato");
        QTest::addColumn<bool>("gjelder");
        QTest::newRow("yearly: first day") << QStringLiteral("1/8-31/12") << 0 << QDate(2026, 8, 1) << true;
        QTest::newRow("yearly: last day") << QStringLiteral("1/8-31/12") << 0 << QDate(2026, 12, 31) << true;
        QTest::newRow("yearly: day before") << QStringLiteral("1/8-31/12") << 0 << QDate(2026, 7, 31) << false;
        // A yearly period compares day and month only, so 1990 is as good as any year.
        QTest::newRow("yearly: any year") << QStringLiteral("1/8-31/12") << 0 << QDate(1990, 8, 15) << true;
        // The end is the 28th also in a leap year: the 29th falls outside, but a period that runs
        // on to 1/3 includes it.
        QTest::newRow("yearly: leap day outside February's 28")
            << QStringLiteral("1/2-28/2") << 0 << QDate(2028, 2, 29) << false;
        QTest::newRow("yearly: leap day inside") << QStringLiteral("1/2-1/3") << 0 << QDate(2028, 2, 29) << true;
        // A yearly period does not run on past New Year. With the end before the start it holds
        // for no day, not even 1 December.
        QTest::newRow("yearly: end before start") << QStringLiteral("1/11-31/1") << 0 << QDate(2026, 12, 1) << false;
        QTest::newRow("dated: first day") << QStringLiteral("15/12/2025-15/1/2026") << 1 << QDate(2025, 12, 15) << true;
        QTest::newRow("dated: last day") << QStringLiteral("15/12/2025-15/1/2026") << 2 << QDate(2026, 1, 15) << true;
        QTest::newRow("dated: day after") << QStringLiteral("15/12/2025-15/1/2026") << 2 << QDate(2026, 1, 16) << false;
        // 20 December lies between the two ends by day and month, but in the wrong year; dated
        // periods compare the year too.
        QTest::newRow("dated: a year later")
            << QStringLiteral("15/12/2025-15/1/2026") << 1 << QDate(2026, 12, 20) << false;
        // The missing end counts as 0, which is before every date, so the period holds for no day,
        // not even after its start.
        QTest::newRow("dated: open end") << QStringLiteral("1/1/2026-") << 1 << QDate(2026, 6, 1) << false;
    }
    void gjelderPaaDato()
    {
        QFETCH(QString, periode);
        QFETCH(int, art);
        QFETCH(QDate, dato);
        QFETCH(bool, gjelder);
        QCOMPARE(GruppeGjelderPaaDato(Periode(periode, art), dato.day(), dato.month(), dato.year()), gjelder);
    }

    void turnusuke_data()
    {
        QTest::addColumn<int>("uker");
        QTest::addColumn<int>("dagerEtterStart");
        QTest::addColumn<int>("uke");
        // The week is the number of whole weeks since the start, taken modulo the length of the
        // rota and counted from 0. Day 20 gives 20 / 7 = 2, and day 22 gives 3, which in a rota of
        // three weeks is week 0 again.
        QTest::newRow("start day") << 3 << 0 << 0;
        QTest::newRow("end of the first week") << 3 << 6 << 0;
        QTest::newRow("second week") << 3 << 7 << 1;
        QTest::newRow("last day of the cycle") << 3 << 20 << 2;
        QTest::newRow("second cycle") << 3 << 22 << 0;
        // Before the start the division must round down. Day -1 belongs to week -1, the last of
        // the cycle, number 2; C++ division rounds towards zero and would give week 0.
        QTest::newRow("day before the start") << 3 << -1 << 2;
        QTest::newRow("week before the start") << 3 << -7 << 2;
        // Eight days before is week -2, and -2 + 3 = 1.
        QTest::newRow("eight days before") << 3 << -8 << 1;
        QTest::newRow("long before") << 2 << -700 << 0;
        QTest::newRow("one week rota") << 1 << 45 << 0;
        // A rota without weeks gives 0; a remainder by 0 must not be tried.
        QTest::newRow("no weeks") << 0 << 45 << 0;
    }
    void turnusuke()
    {
        QFETCH(int, uker);
        QFETCH(int, dagerEtterStart);
        QFETCH(int, uke);
        const int mandag = DagNr(5, 1, 2026);
        // Makes sure the chosen start is a Monday, so the rows' whole weeks run from Monday to
        // Sunday.
        QCOMPARE(Ukedag(5, 1, 2026), 1);
        Gruppe g;
        g.TurnusStart = static_cast<std::uint16_t>(mandag);
        QCOMPARE(BeregnTurnusuke(g, uker, mandag + dagerEtterStart), uke);
        int d, m, aa;
        DagNrTilDato(mandag + dagerEtterStart, d, m, aa);
        // The variant that takes a date must agree with the one that takes a day number, also for
        // dates before the start; day -700 is 5 February 2024.
        QCOMPARE(BeregnTurnusuke(g, uker, d, m, aa), uke);
    }

    void harTilgang()
    {
        Ansatt a;
        // No bits, the default of a new employee, a mixed pattern and all bits, so each right is
        // seen both on and off.
        for (int maske : {0, 63, 0x2A5A, 0xFFFF}) {
            a.Tilgang = static_cast<std::uint16_t>(maske);
            for (int bit = 0; bit < 16; ++bit)
                QCOMPARE(HarTilgang(a, bit), bool((maske >> bit) & 1));
            // Bit numbers outside 0 to 15 mean no right, even when the whole mask is set. They
            // must be caught before the shift, which is undefined for a negative count.
            QVERIFY(!HarTilgang(a, -1));
            QVERIFY(!HarTilgang(a, 16));
        }
    }

    void sammensatteRettigheter_data()
    {
        QTest::addColumn<int>("maske");
        QTest::addColumn<bool>("gruppeendring");
        QTest::addColumn<bool>("prosjektnummer");
        QTest::newRow("none") << 0 << false << false;
        QTest::newRow("new employee") << 63 << false << false;
        // Bit 7 is enough alone to change working-time groups, but it does not bring the demand
        // for a project number with it.
        QTest::newRow("system administrator") << (1 << 7) << true << false;
        QTest::newRow("department admin alone") << (1 << 9) << false << false;
        QTest::newRow("group right alone") << (1 << 10) << false << false;
        // Bits 9 and 10 count only together, as the two rows above show. Bits 8 and 13 work the
        // same way for the project number.
        QTest::newRow("department admin with group right") << (1 << 9 | 1 << 10) << true << false;
        QTest::newRow("projects alone") << (1 << 8) << false << false;
        QTest::newRow("require alone") << (1 << 13) << false << false;
        QTest::newRow("projects and require") << (1 << 8 | 1 << 13) << false << true;
    }
    void sammensatteRettigheter()
    {
        QFETCH(int, maske);
        QFETCH(bool, gruppeendring);
        QFETCH(bool, prosjektnummer);
        Ansatt a;
        a.Tilgang = static_cast<std::uint16_t>(maske);
        QCOMPARE(KanEndreArbeidstidgrupper(a), gruppeendring);
        QCOMPARE(KreverProsjektnummer(a), prosjektnummer);
    }

    void endringstilgang_data()
    {
        QTest::addColumn<int>("maske");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<int>("sisteAar"); // last stamping on 10 March of this year; 0 never
        QTest::addColumn<int>("bit");
        QTest::addColumn<QDate>("dato");
        QTest::addColumn<bool>("tillatt");
        const QDate etter(2026, 3, 11);
        const QDate samme(2026, 3, 10);
        // A user who lacks the right, is not in administrator mode and has stamped before may not
        // change a day up to the last stamping. Each row after this alters one of these
        // conditions.
        QTest::newRow("without the right") << 0 << false << 2026 << 4 << samme << false;
        QTest::newRow("with the right") << (1 << 4) << false << 2026 << 4 << samme << true;
        QTest::newRow("administrator mode") << 0 << true << 2026 << 4 << samme << true;
        QTest::newRow("never stamped") << 0 << false << 0 << 4 << samme << true;
        QTest::newRow("no date") << 0 << false << 2026 << 4 << QDate() << true;
        // Bit 5 is let through without the right when the date is later than the last stamping.
        // The same day is not later, and bit 4 gets no such exception.
        QTest::newRow("absence code after the last stamping") << 0 << false << 2026 << 5 << etter << true;
        QTest::newRow("absence code on the last stamping day") << 0 << false << 2026 << 5 << samme << false;
        QTest::newRow("clock times after the last stamping") << 0 << false << 2026 << 4 << etter << false;
        // The last stamping is on 10 March 2025 and the date on 10 March 2026: the year has to be
        // compared before day and month, or the two would look like the same day.
        QTest::newRow("absence code a year later") << 0 << false << 2025 << 5 << samme << true;
    }
    void endringstilgang()
    {
        QFETCH(int, maske);
        QFETCH(bool, admin);
        QFETCH(int, sisteAar);
        QFETCH(int, bit);
        QFETCH(QDate, dato);
        QFETCH(bool, tillatt);
        Ansatt a;
        a.Tilgang = static_cast<std::uint16_t>(maske);
        a.Status.SisteStemplingDag = 10;
        a.Status.SisteStemplingMnd = 3;
        a.Status.SisteStemplingAar = static_cast<std::uint16_t>(sisteAar);
        // An invalid QDate gives 0 for its day and month as well, so the function sees a date of
        // zeros, which stands for no date.
        const int aar = dato.isValid() ? dato.year() : 0;
        QCOMPARE(HarEndringstilgang(a, admin, bit, dato.day(), dato.month(), aar), tillatt);
    }

    void erLederFor_data()
    {
        QTest::addColumn<int>("maske");
        QTest::addColumn<QByteArray>("brukerAvdeling");
        QTest::addColumn<QByteArray>("brukerSeksjon");
        QTest::addColumn<QByteArray>("avdeling");
        QTest::addColumn<QByteArray>("seksjon");
        QTest::addColumn<bool>("leder");
        const int avd = 1 << 9;
        // Bit 7 makes the user manager of everybody, whatever the departments are.
        QTest::newRow("system administrator")
            << (1 << 7) << QByteArray("IT") << QByteArray() << QByteArray("Salg") << QByteArray("A") << true;
        QTest::newRow("no admin right") << 63 << QByteArray("SALG") << QByteArray() << QByteArray("Salg")
                                        << QByteArray("A") << false;
        // A user without a section of his own manages the whole department. With a section, the
        // employee's must match it too; upper and lower case count as equal in both fields.
        QTest::newRow("department, no own section")
            << avd << QByteArray("SALG") << QByteArray() << QByteArray("Salg") << QByteArray("B") << true;
        QTest::newRow("department, same section")
            << avd << QByteArray("SALG") << QByteArray("A") << QByteArray("Salg") << QByteArray("a") << true;
        QTest::newRow("department, other section")
            << avd << QByteArray("SALG") << QByteArray("A") << QByteArray("Salg") << QByteArray("B") << false;
        QTest::newRow("other department")
            << avd << QByteArray("SALG") << QByteArray() << QByteArray("Lager") << QByteArray() << false;
        // The first letter is the same stored byte, above the ASCII range, on both sides, and only
        // the rest differs in case. It must neither be changed nor spoil the match.
        QTest::newRow("stored Nordic letters")
            << avd << QByteArray("\x9DKONOMI") << QByteArray() << QByteArray("\x9Dkonomi") << QByteArray() << true;
    }
    void erLederFor()
    {
        QFETCH(int, maske);
        QFETCH(QByteArray, brukerAvdeling);
        QFETCH(QByteArray, brukerSeksjon);
        QFETCH(QByteArray, avdeling);
        QFETCH(QByteArray, seksjon);
        QFETCH(bool, leder);
        Ansatt bruker;
        bruker.Tilgang = static_cast<std::uint16_t>(maske);
        bruker.Avdeling = brukerAvdeling;
        bruker.Seksjon = brukerSeksjon;
        Ansatt ansatt;
        ansatt.Avdeling = avdeling;
        ansatt.Seksjon = seksjon;
        QCOMPARE(ErLederFor(ansatt, &bruker), leder);
        // With no user there is nobody to be manager. This is checked in every row, also those
        // where the masks and departments would allow it.
        QVERIFY(!ErLederFor(ansatt, nullptr));
    }

    // Only a system administrator may remove a system administrator; everything else follows the
    // management rule.
    void kanForvalte_data()
    {
        QTest::addColumn<int>("brukerMaske");
        QTest::addColumn<QByteArray>("brukerAvdeling");
        QTest::addColumn<int>("maske");
        QTest::addColumn<QByteArray>("avdeling");
        QTest::addColumn<bool>("tillatt");
        const int sys = 1 << 7;
        const int avd = 1 << 9;
        QTest::newRow("system admin, ordinary employee") << sys << QByteArray("IT") << 63 << QByteArray("SALG") << true;
        QTest::newRow("system admin, system admin") << sys << QByteArray("IT") << (63 | sys) << QByteArray("SALG")
                                                    << true;
        QTest::newRow("department admin, own department") << avd << QByteArray("SALG") << 63 << QByteArray("SALG")
                                                          << true;
        // Equal rank is no hindrance between department administrators; it is bit 7 in the
        // employee's mask that shuts them out, as the next row shows within the same department.
        QTest::newRow("department admin, department admin")
            << avd << QByteArray("SALG") << (63 | avd) << QByteArray("SALG") << true;
        QTest::newRow("department admin, system admin in own department")
            << avd << QByteArray("SALG") << (63 | sys) << QByteArray("SALG") << false;
        QTest::newRow("department admin, other department") << avd << QByteArray("SALG") << 63 << QByteArray("LAGER")
                                                            << false;
        QTest::newRow("no admin right") << 63 << QByteArray("SALG") << 63 << QByteArray("SALG") << false;
    }
    void kanForvalte()
    {
        QFETCH(int, brukerMaske);
        QFETCH(QByteArray, brukerAvdeling);
        QFETCH(int, maske);
        QFETCH(QByteArray, avdeling);
        QFETCH(bool, tillatt);
        Ansatt bruker;
        bruker.Tilgang = static_cast<std::uint16_t>(brukerMaske);
        bruker.Avdeling = brukerAvdeling;
        Ansatt ansatt;
        // The employee's own rights matter here, unlike in erLederFor, where only the user's mask
        // is set.
        ansatt.Tilgang = static_cast<std::uint16_t>(maske);
        ansatt.Avdeling = avdeling;
        QCOMPARE(KanForvalte(ansatt, &bruker), tillatt);
        QVERIFY(!KanForvalte(ansatt, nullptr));
    }
};

// Makes a main function without a GUI application. The moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestAnsatt)
#include "tst_Ansatt.moc"
