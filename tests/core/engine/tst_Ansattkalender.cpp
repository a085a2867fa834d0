/*
 * Tests date searches and look-ups made for one employee: the first month with a timesheet, the
 * next working day, the next day without an absence code, the overtime answer and a status read
 * from the month file. Before each test, init points the data prefix at a new temporary directory
 * and fixes the clock at 14 March 2026. Tests that need working days or absence codes fill a
 * FalskeDager and make it the active look-up for the length of the test. The day searches take
 * day, month and year as in-out arguments, so the tests check both the returned flag and the date
 * left behind.
 */
#include <QFile>
#include <QTest>

#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattkalender.h"
#include "tests/support/TestMiljoe.h"

namespace {

// Working days from a given day serial on, Monday to Friday; absence codes per date.
class FalskeDager final : public Arbeidsdagoppslag {
public:
    // Gives 7.5 hours on weekdays 1 to 5 and 0 otherwise. The serial limit lets a test place the
    // first working day just inside or just outside the range that is searched.
    double normaltimer(const Ansatt&, int dag, int mnd, int aar) const override
    {
        const int ukedag = Ukedag(dag, mnd, aar);
        return DagNr(dag, mnd, aar) >= foersteArbeidsdag && ukedag >= 1 && ukedag <= 5 ? 7.5 : 0.0;
    }
    bool er100ProsentSyk(const Ansatt&, int dag, int mnd, int aar) const override
    {
        return syk.contains(QDate(aar, mnd, dag));
    }
    bool harTimeliste(const Ansatt&, int mnd, int aar) override
    {
        // Logged before the look-up, so months without a timesheet are counted too and a test can
        // see how far a search went.
        lesteMaaneder << QDate(aar, mnd, 1);
        if (!timelister.contains(QDate(aar, mnd, 1)))
            return false;
        // The codes are handed over in the global TimelisteBuffer. Clearing it first keeps codes
        // of the previous month out of days that the new string does not reach.
        NullstillTider(TimelisteBuffer);
        const QByteArray& koder = timelister[QDate(aar, mnd, 1)];
        // Index i holds day i + 1, so at most 31 codes belong in one string.
        for (int i = 0; i < koder.size(); ++i)
            TimelisteBuffer.Dato[i].DagsStatus = koder[i];
        return true;
    }
    std::optional<bool> satserSomTekst(const Ansatt&, int, int, int) const override { return somTekst; }

    int foersteArbeidsdag = 0;
    QList<QDate> syk;
    QHash<QDate, QByteArray> timelister; // absence code of day 1, 2, ... of the month
    QList<QDate> lesteMaaneder;
    // Left empty it means that no group is known for the day.
    std::optional<bool> somTekst;
};

// Ties the global look-up pointer to a scope. A failing QCOMPARE returns from the test early, and
// the destructor then still removes the pointer to the local object. Declare it after the look-up
// so that it is destroyed first.
struct InstallertOppslag {
    explicit InstallertOppslag(Arbeidsdagoppslag* o) { Arbeidsdagoppslag::settAktivt(o); }
    ~InstallertOppslag() { Arbeidsdagoppslag::settAktivt(nullptr); }
};

} // namespace

class TestAnsattkalender : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_miljoe = new TestMiljoe;
        m_katalog = new TempKatalog;
        DataPrefiks = m_katalog->sti() + QLatin1Char('/');
        // Makes March 2026 the current month, which the rows of foersteTimeliste rely on.
        m_klokke.sett(QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
        Klokke::settAktiv(&m_klokke);
    }
    // The clock and the prefix are reset before the directory and the environment they belong to
    // are deleted.
    void cleanup()
    {
        Klokke::settAktiv(nullptr);
        DataPrefiks.clear();
        delete m_katalog;
        delete m_miljoe;
    }

    void foersteTimeliste_data()
    {
        QTest::addColumn<QStringList>("filer");
        QTest::addColumn<QDate>("svar"); // invalid: none found
        // The file for October 2025 lies before the start month, November 2025, and must be passed
        // over; January then wins over March.
        QTest::newRow("first existing from the start month")
            << QStringList{QStringLiteral("M2025-10.DTA"), QStringLiteral("M2026-1.DTA"), QStringLiteral("M2026-3.DTA")}
            << QDate(2026, 1, 1);
        QTest::newRow("the start month itself") << QStringList{QStringLiteral("M2025-11.DTA")} << QDate(2025, 11, 1);
        QTest::newRow("the current month") << QStringList{QStringLiteral("M2026-3.DTA")} << QDate(2026, 3, 1);
        // The search stops at the clock's month, so a file for April is not found.
        QTest::newRow("only after the current month") << QStringList{QStringLiteral("M2026-4.DTA")} << QDate();
        QTest::newRow("none") << QStringList{} << QDate();
    }
    void foersteTimeliste()
    {
        QFETCH(QStringList, filer);
        QFETCH(QDate, svar);
        for (const QString& f : filer) {
            QFile fil(m_katalog->fil(f));
            // An empty file is enough, because only its existence counts here.
            QVERIFY(fil.open(QIODevice::WriteOnly));
        }
        Ansatt a;
        a.StartMnd = 11;
        a.StartAar = 2025;
        int mnd = 0, aar = 0;
        QCOMPARE(FinnFoersteTimeliste(a, mnd, aar), svar.isValid());
        // When nothing is found, month and year come back as the start month, 11 and 2025, not as
        // the zeros passed in.
        const QDate funnet = svar.isValid() ? svar : QDate(2025, 11, 1);
        QCOMPARE(mnd, funnet.month());
        QCOMPARE(aar, funnet.year());
    }

    void nesteArbeidsdag_data()
    {
        QTest::addColumn<QDate>("fra");
        QTest::addColumn<QDate>("foersteArbeidsdag");
        QTest::addColumn<QDate>("svar"); // invalid: none
        QTest::newRow("friday to monday") << QDate(2026, 1, 16) << QDate(2026, 1, 1) << QDate(2026, 1, 19);
        QTest::newRow("never the date itself") << QDate(2026, 1, 19) << QDate(2026, 1, 1) << QDate(2026, 1, 20);
        // 6 March 2026 is a Friday and the test marks Monday the 9th as sick, which leaves Tuesday
        // the 10th.
        QTest::newRow("monday sick all day") << QDate(2026, 3, 6) << QDate(2026, 1, 1) << QDate(2026, 3, 10);
        // 36 months counted from January 2026 end with December 2028, and Friday the 29th is its
        // last weekday.
        QTest::newRow("last day before 36 month ends")
            << QDate(2026, 1, 15) << QDate(2028, 12, 29) << QDate(2028, 12, 29);
        // Monday 1 January 2029 is a working day but falls in month 37, so the search fails.
        QTest::newRow("after 36 month ends") << QDate(2026, 1, 15) << QDate(2029, 1, 1) << QDate();
    }
    void nesteArbeidsdag()
    {
        QFETCH(QDate, fra);
        QFETCH(QDate, foersteArbeidsdag);
        QFETCH(QDate, svar);
        FalskeDager dager;
        dager.foersteArbeidsdag = DagNr(foersteArbeidsdag.day(), foersteArbeidsdag.month(), foersteArbeidsdag.year());
        dager.syk = {QDate(2026, 3, 9)};
        InstallertOppslag oppslag(&dager);
        int d = fra.day(), m = fra.month(), a = fra.year();
        QCOMPARE(FinnNesteArbeidsdag(Ansatt{}, d, m, a), svar.isValid());
        // A failed search must leave the caller's date as it was.
        QCOMPARE(QDate(a, m, d), svar.isValid() ? svar : fra);
    }

    // With no look-up installed the search answers false and does not touch the date.
    void nesteArbeidsdagUtenOppslag()
    {
        int d = 16, m = 1, a = 2026;
        QVERIFY(!FinnNesteArbeidsdag(Ansatt{}, d, m, a));
        QCOMPARE(QDate(a, m, d), QDate(2026, 1, 16));
    }

    void nesteDagUtenFravaer_data()
    {
        QTest::addColumn<QByteArray>("januar");
        QTest::addColumn<QDate>("svar");
        QByteArray koder(31, ' ');
        QTest::newRow("no codes") << koder << QDate(2026, 1, 19);
        // Indexes 18 and 19 are Monday the 19th and Tuesday the 20th, so the answer moves to
        // Wednesday the 21st.
        koder[18] = 'F', koder[19] = 'S';
        QTest::newRow("coded days skipped") << koder << QDate(2026, 1, 21);
        // The codes from the row above are kept; day 21 now holds e and is still accepted.
        koder[20] = 'e', koder[21] = '\0';
        QTest::newRow("e counts as no code") << koder << QDate(2026, 1, 21);
        QTest::newRow("byte 0 counts as no code") << QByteArray(21, 'F') + QByteArray(10, '\0') << QDate(2026, 1, 22);
        // February has no entry in the look-up and so no codes. The 1st is a Sunday, which makes
        // Monday the 2nd the first match.
        QTest::newRow("month without timesheet is free") << QByteArray(31, 'F') << QDate(2026, 2, 2);
    }
    void nesteDagUtenFravaer()
    {
        QFETCH(QByteArray, januar);
        QFETCH(QDate, svar);
        FalskeDager dager;
        dager.timelister.insert(QDate(2026, 1, 1), januar);
        InstallertOppslag oppslag(&dager);
        int d = 16, m = 1, a = 2026;
        QVERIFY(FinnNesteDagUtenFravaer(Ansatt{}, d, m, a));
        QCOMPARE(QDate(a, m, d), svar);
        // Each month is read once, however many of its days are looked at.
        QCOMPARE(dager.lesteMaaneder.count(QDate(2026, 1, 1)), 1);
    }

    void nesteDagUtenFravaerGirOpp()
    {
        FalskeDager dager;
        // Codes are filled in through 2029, beyond the 36 months, so the search ends at its limit
        // and not at a month without a timesheet.
        for (QDate m(2026, 1, 1); m.year() < 2030; m = m.addMonths(1))
            dager.timelister.insert(m, QByteArray(31, 'F'));
        InstallertOppslag oppslag(&dager);
        int d = 16, m = 1, a = 2026;
        QVERIFY(!FinnNesteDagUtenFravaer(Ansatt{}, d, m, a));
        QCOMPARE(QDate(a, m, d), QDate(2026, 1, 16));
        QCOMPARE(dager.lesteMaaneder.size(), 36);
    }

    // The answer is true only when the look-up says false. A missing look-up, an empty answer and
    // true all give false.
    void overtidsprosent()
    {
        QVERIFY(!HarOvertidsprosent(Ansatt{}, 15, 3, 2026)); // no group known
        FalskeDager dager;
        InstallertOppslag oppslag(&dager);
        QVERIFY(!HarOvertidsprosent(Ansatt{}, 15, 3, 2026));
        dager.somTekst = false;
        QVERIFY(HarOvertidsprosent(Ansatt{}, 15, 3, 2026));
        dager.somTekst = true;
        QVERIFY(!HarOvertidsprosent(Ansatt{}, 15, 3, 2026));
    }

    void payxferStatus()
    {
        // Room for employees 0 and 1, one record each, with the number as record index. The two
        // bytes are read low byte first: 0x24 + 0x01 * 256 = 0x124.
        QByteArray innhold(2 * TimelisteFilRec::Storrelse, '\0');
        innhold[TimelisteFilRec::Storrelse + 3077] = char(0x24);
        innhold[TimelisteFilRec::Storrelse + 3078] = char(0x01);
        QFile fil(m_katalog->fil(QStringLiteral("M2026-2.DTA")));
        QVERIFY(fil.open(QIODevice::WriteOnly));
        fil.write(innhold);
        fil.close();
        Ansatt a;
        a.AnsattNr = 1;
        QCOMPARE(HentPayxferStatus(a, 2, 2026), 0x124);
        a.AnsattNr = 0;
        QCOMPARE(HentPayxferStatus(a, 2, 2026), 0);
        a.AnsattNr = 2; // beyond the file
        QCOMPARE(HentPayxferStatus(a, 2, 2026), 0);
        QVERIFY(m_miljoe->grensesnitt.meldinger.isEmpty());

        // A missing month file also gives 0, but unlike a number beyond the end of the file it is
        // reported to the user.
        QCOMPARE(HentPayxferStatus(a, 1, 2026), 0);
        QCOMPARE(m_miljoe->grensesnitt.meldinger,
                 QStringList{QStringLiteral("Finner ikke filen: ") + m_katalog->fil(QStringLiteral("M2026-1.DTA"))});
    }

private:
    TestMiljoe* m_miljoe = nullptr;
    TempKatalog* m_katalog = nullptr;
    FastKlokke m_klokke;
};

QTEST_GUILESS_MAIN(TestAnsattkalender)
#include "tst_Ansattkalender.moc"
