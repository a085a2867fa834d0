/*
 * Checks one reader that serves a whole run against the functions that read a single record at a
 * time, and pins what it answers when a file is absent, short, torn, damaged or out of reach.
 * Helpers write month, year-total and status files for three employees, handing timesheets and
 * totals over in the globals TimelisteBuffer and AarstotalBuffer. The tests read the files back
 * and compare both the outcome and the record. Globals such as DataPrefiks, FastData and the
 * active clock are set before each test, so the writers need that setup to have run.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include "core/data/Aarstotaler.h"
#include "core/data/AnsattStatus.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Klokkevinduskroker.h"
#include "core/data/Maanedsleser.h"
#include "core/data/Motortjenester.h"
#include "core/data/Systemposter.h"
#include "core/data/Timelistefil.h"
#include "tests/support/TestMiljoe.h"

namespace {

// Three employees, 0 to 2, in every file the fixture makes.
class TreAnsatte final : public Motortjenester {
public:
    int hoyesteAnsattnummer() const override { return 2; }
    QByteArray ansattNavn(int) const override { return QByteArrayLiteral("Kari Nordmann"); }
};

class OpptakKroker final : public Klokkevinduskroker {
public:
    void visServerfeil(const QString& tekst) override { feil << tekst; }
    QStringList feil;
};

using Utfall = Maanedsleser::Utfall;

// A timesheet that tells the employee and the month apart: day 1 holds n + month hours.
Tider Timeliste(int ansattnr, int mnd)
{
    Tider t;
    NullstillTider(t);
    t.Dato[0].Stemplingstider[0] = 7.5;
    // Employee 2 in month 1 leaves at 8.0 + 2 + 0.01 = 10.01 and employee 1 in month 2 at 9.02, so
    // a record fetched from the wrong place or the wrong file can't compare equal.
    t.Dato[0].Stemplingstider[1] = 8.0 + ansattnr + mnd / 100.0;
    t.Dato[0].merknad = QByteArray("merknad ") + QByteArray::number(ansattnr);
    t.FlexitidHitilMnd = ansattnr - 0.25;
    t.PayxferStatus = static_cast<std::uint16_t>(mnd);
    return t;
}

// SkrivTimeliste takes only employee, month and year, so the record has to lie in the global
// TimelisteBuffer first. The read fills that same buffer and must therefore come before the
// assignment, or it would overwrite the new values.
void SkrivMaaned(int mnd, int aar)
{
    OpprettMaanedsfil(mnd, aar);
    for (int n = 0; n <= 2; ++n) {
        QVERIFY(!LesTimeliste(n, mnd, aar));
        TimelisteBuffer = Timeliste(n, mnd);
        SkrivTimeliste(n, mnd, aar);
    }
}

void SkrivAar(int aar)
{
    for (int n = 0; n <= 2; ++n) {
        // The read fills AarstotalBuffer and just two fields are changed after it, so the others
        // go back as they were read.
        LesAarstotal(n, aar);
        AarstotalBuffer.Timer = 100.0 * n + 0.5;
        AarstotalBuffer.Sykedager = static_cast<std::uint16_t>(n);
        SkrivAarstotal(n, aar);
    }
}

void SkrivStatuser()
{
    // Opening for writing creates the file or empties an old one, and the temporary QFile closes
    // it at the end of the statement. The records are then appended one by one, so record n exists
    // before it is written.
    QFile(StatusFilnavn()).open(QIODevice::WriteOnly);
    for (int n = 0; n <= 2; ++n) {
        LeggTilStatusRecord();
        AnsattStatus s;
        s.Melding = QByteArray("borte ") + QByteArray::number(n);
        s.Inne = static_cast<std::uint8_t>(n % 2);
        QVERIFY(SkrivStatusRecord(n, s));
    }
}

qint64 Storrelse(const QString& navn)
{
    return QFileInfo(navn).size();
}

} // namespace

class TestMaanedsleser : public QObject {
    Q_OBJECT

    std::unique_ptr<TestMiljoe> m_miljoe;
    std::unique_ptr<TempKatalog> m_katalog;
    // March 2026 is the current month under this clock, and it is the month the missing-file cases
    // ask for.
    FastKlokke m_klokke{QDateTime(QDate(2026, 3, 15), QTime(8, 0))};
    TreAnsatte m_motor;
    OpptakKroker m_kroker;

private slots:
    void init()
    {
        m_miljoe = std::make_unique<TestMiljoe>();
        m_katalog = std::make_unique<TempKatalog>();
        DataPrefiks = m_katalog->sti() + QLatin1Char('/');
        Klokke::settAktiv(&m_klokke);
        Motortjenester::settAktive(&m_motor);
        m_kroker.feil.clear();
        Klokkevinduskroker::settAktive(&m_kroker);
        FastData = FastDataPost();
        // A year total with no record behind it is expected to carry this opening balance, so the
        // year-total cases look for 25 and not 0.
        FastData.StdInngaaendeFeriesaldo = 25;
    }
    void cleanup()
    {
        Klokkevinduskroker::settAktive(nullptr);
        Motortjenester::settAktive(nullptr);
        Klokke::settAktiv(nullptr);
        FastData = FastDataPost();
        DataPrefiks.clear();
        m_katalog.reset();
        m_miljoe.reset();
    }

    // Every record reads as the single reads give it, whatever order the run asks in.
    void leserSomEnkeltlesingene()
    {
        SkrivMaaned(1, 2026);
        SkrivMaaned(2, 2026);
        SkrivAar(2026);
        SkrivStatuser();
        // One reader serves both rounds, so the second meets files that are already open. The
        // orders 2, 0, 1 and 2, 1 make it jump back and forth within a file and between files.
        Maanedsleser leser;
        for (int runde = 0; runde < 2; ++runde) {
            for (int n : {2, 0, 1}) {
                for (int mnd : {2, 1}) {
                    Tider t;
                    QCOMPARE(leser.lesTimeliste(n, mnd, 2026, t), Utfall::Lest);
                    QVERIFY(!LesTimeliste(n, mnd, 2026));
                    QCOMPARE(t, TimelisteBuffer);
                    // Agreement with the single read would also hold if both were wrong in the
                    // same way, so the record is checked against the generated one too.
                    QCOMPARE(t, Timeliste(n, mnd));
                }
                AarsTotal total;
                QCOMPARE(leser.lesAarstotal(n, 2026, total), Utfall::Lest);
                LesAarstotal(n, 2026);
                QCOMPARE(total, AarstotalBuffer);
                AnsattStatus s;
                QCOMPARE(leser.lesStatus(n, s), Utfall::Lest);
                AnsattStatus enkelt;
                QVERIFY(LesStatusRecord(n, enkelt));
                QCOMPARE(s, enkelt);
                QCOMPARE(s.Melding, QByteArray("borte ") + QByteArray::number(n));
            }
        }
    }

    // A missing file or a file that ends before the record gives an empty record, and the reader
    // neither creates nor extends a file (not even the current month's). A file cut off inside a
    // record has lost that record and every one after it.
    void manglendeFilOgPost_data()
    {
        QTest::addColumn<QString>("fil");
        QTest::addColumn<bool>("finnes");
        QTest::addColumn<int>("ansattnr");
        QTest::addColumn<qint64>("kutt"); // the file is cut to this many bytes; 0 not
        QTest::addColumn<int>("utfall");
        const qint64 ingen = 0;
        QTest::newRow("timeliste, ingen fil (inneværende måned)")
            << "M" << false << 1 << ingen << int(Utfall::IngenFil);
        QTest::newRow("timeliste, etter siste post") << "M" << true << 3 << ingen << int(Utfall::IngenPost);
        QTest::newRow("timeliste, negativt nummer") << "M" << true << -1 << ingen << int(Utfall::IngenPost);
        // The cut leaves record 0 whole and 1500 bytes of record 1, so employee 1 is torn.
        // Employee 2, who had a whole record before the cut, counts as torn too and not as past
        // the end.
        QTest::newRow("timeliste, avrevet inne i posten")
            << "M" << true << 1 << qint64(TimelisteFilRec::Storrelse + 1500) << int(Utfall::Avrevet);
        QTest::newRow("timeliste, etter en avrevet post")
            << "M" << true << 2 << qint64(TimelisteFilRec::Storrelse + 1500) << int(Utfall::Avrevet);
        QTest::newRow("årstotal, ingen fil") << "T" << false << 1 << ingen << int(Utfall::IngenFil);
        QTest::newRow("årstotal, etter siste post") << "T" << true << 40 << ingen << int(Utfall::IngenPost);
        QTest::newRow("årstotal, avrevet")
            << "T" << true << 1 << qint64(AarsTotal::Storrelse + 3) << int(Utfall::Avrevet);
        QTest::newRow("status, ingen fil") << "S" << false << 0 << ingen << int(Utfall::IngenFil);
        QTest::newRow("status, etter siste post") << "S" << true << 3 << ingen << int(Utfall::IngenPost);
        QTest::newRow("status, avrevet") << "S" << true << 1 << qint64(AnsattStatus::Storrelse + 7)
                                         << int(Utfall::Avrevet);
    }
    void manglendeFilOgPost()
    {
        QFETCH(QString, fil);
        QFETCH(bool, finnes);
        QFETCH(int, ansattnr);
        QFETCH(qint64, kutt);
        QFETCH(int, utfall);
        const QString navn = fil == u"M"   ? HentMaanedsfilnavn(3, 2026)
                             : fil == u"T" ? HentAarstotalfilnavn(2026)
                                           : StatusFilnavn();
        if (finnes) {
            if (fil == u"M")
                SkrivMaaned(3, 2026);
            else if (fil == u"T")
                SkrivAar(2026);
            else
                SkrivStatuser();
        }
        if (kutt > 0)
            QVERIFY(QFile::resize(navn, kutt));
        // -1 marks a file that was absent. A reader that created an empty one would give 0 in the
        // last comparison, and one that extended a file would give a larger size.
        const qint64 foer = finnes ? Storrelse(navn) : -1;

        Maanedsleser leser;
        if (fil == u"M") {
            // The target starts with foreign values, here and in the other two branches, so an
            // outcome that left it untouched would be caught.
            Tider t = Timeliste(1, 1);
            QCOMPARE(int(leser.lesTimeliste(ansattnr, 3, 2026, t)), utfall);
            Tider tom;
            NullstillTider(tom);
            QCOMPARE(t, tom);
        } else if (fil == u"T") {
            AarsTotal total;
            total.Timer = 9;
            QCOMPARE(int(leser.lesAarstotal(ansattnr, 2026, total)), utfall);
            QCOMPARE(total.Timer, 0.0);
            QCOMPARE(total.InngaaendeFeriesaldo, std::uint8_t(25));
        } else {
            AnsattStatus s;
            s.Melding = "x";
            QCOMPARE(int(leser.lesStatus(ansattnr, s)), utfall);
            QCOMPARE(s, AnsattStatus());
        }
        leser.lukk();
        QCOMPARE(finnes ? Storrelse(navn) : qint64(QFile::exists(navn) ? 0 : -1), foer);
    }

    // Each file is opened once for the run: a month file removed after its first read still
    // gives its records, and a file missing at its first use stays missing until the reader is
    // closed.
    void filerHoldesAapneForKjoeringen()
    {
        SkrivMaaned(1, 2026);
        Maanedsleser leser;
        Tider t;
        QCOMPARE(leser.lesTimeliste(0, 1, 2026, t), Utfall::Lest);
        QCOMPARE(leser.lesTimeliste(0, 2, 2026, t), Utfall::IngenFil);
        // Employee 2 has not been asked for yet, so the right record after this removal can't be a
        // kept copy of the one read above.
        QVERIFY(QFile::remove(HentMaanedsfilnavn(1, 2026)));
        SkrivMaaned(2, 2026);
        QCOMPARE(leser.lesTimeliste(2, 1, 2026, t), Utfall::Lest);
        QCOMPARE(t, Timeliste(2, 1));
        QCOMPARE(leser.lesTimeliste(2, 2, 2026, t), Utfall::IngenFil);
        // Closing forgets both answers: month 2, written in the meantime, is now found, and month
        // 1, removed, is now missing.
        leser.lukk();
        QCOMPARE(leser.lesTimeliste(2, 2, 2026, t), Utfall::Lest);
        QCOMPARE(leser.lesTimeliste(2, 1, 2026, t), Utfall::IngenFil);
    }

    // A record that does not hold together is read once more and then given back as corrupt, for
    // the caller to decide on; nothing ends, and the records around it read as usual.
    void korruptPostErEtUtfall()
    {
        SkrivMaaned(1, 2026);
        QFile f(HentMaanedsfilnavn(1, 2026));
        // ReadWrite keeps the content, where WriteOnly alone would empty the file. The offset
        // skips record 0, so the damage lies in employee 1's record and the neighbours stay whole.
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.seek(TimelisteFilRec::Storrelse + TimelisteFilRec::Dagkatalog);
        f.write(QByteArray::fromHex("0dff00"));
        f.close();
        Maanedsleser leser;
        Tider t;
        QCOMPARE(leser.lesTimeliste(0, 1, 2026, t), Utfall::Lest);
        t.FlexitidHitilMnd = 5;
        QCOMPARE(leser.lesTimeliste(1, 1, 2026, t), Utfall::Korrupt);
        QCOMPARE(t.FlexitidHitilMnd, 0.0);
        QCOMPARE(leser.lesTimeliste(2, 1, 2026, t), Utfall::Lest);
        QVERIFY(m_miljoe->grensesnitt.alvorligeFeil.isEmpty());
    }

    // A data directory out of reach ends the read with error 642 and the clock's red light.
    void utilgjengeligFilGirFeil642()
    {
        // A plain file takes the place of the directory, so a path through it fails in another way
        // than a merely absent file, which would give IngenFil and no exception.
        QFile hindring(m_katalog->fil(QStringLiteral("ikkemappe")));
        QVERIFY(hindring.open(QIODevice::WriteOnly));
        hindring.close();
        DataPrefiks = m_katalog->fil(QStringLiteral("ikkemappe")) + QLatin1Char('/');
        Maanedsleser leser;
        Tider t;
        try {
            leser.lesTimeliste(1, 3, 2026, t);
            QFAIL("ingen feil");
        } catch (const TimelisteFeil& feil) {
            QVERIFY(feil.tekst().startsWith(QStringLiteral("Feil nr 642. Får ikke tilgang")));
        }
        QCOMPARE(m_kroker.feil.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestMaanedsleser)
#include "tst_Maanedsleser.moc"
