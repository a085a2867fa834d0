/*
 * Runs month approval against real month files in a temporary folder and checks which status words
 * it changes, which months it offers and what text it reports. Before each test, init points the
 * shared DataPrefiks at a new folder and sets the clock to April 2026; cleanup takes both back.
 * lagMaaned writes a month file of zeros, GodkjennMaaned changes it, and status then reads the
 * word straight from the file's bytes, so the result is checked without the engine's own reading
 * code.
 */
#include <QFile>
#include <QTest>
#include <unistd.h>

#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/LaasFil.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Maanedsgodkjenning.h"
#include "platform/DelingsFil.h"
#include "tests/support/TestMiljoe.h"

namespace {

// A record sits at employee number times record size, so six records hold numbers 0 to 5; the
// tests use 1 to 3.
constexpr int Poster = 6;

// Reads one employee's status word, low byte first: the bytes 31 00 give 0x0031. A file that
// cannot be opened or positioned gives 0xFFFF, which no test expects, so it shows as a failed
// comparison.
std::uint16_t status(int nr, int mnd, int aar)
{
    QFile f(HentMaanedsfilnavn(mnd, aar));
    if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(nr) * TimelisteFilRec::Storrelse + PayxferStatusPosisjon))
        return 0xFFFF;
    const QByteArray b = f.read(2);
    // Plain char may be signed. Without the unsigned step a byte such as 0xFF would become -1 and
    // fill the high byte with ones.
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[0]) | static_cast<unsigned char>(b[1]) << 8);
}

} // namespace

class TestMaanedsgodkjenning : public QObject {
    Q_OBJECT

    TestMiljoe* m_miljoe = nullptr;
    TempKatalog* m_katalog = nullptr;
    // Makes April 2026 the current month, from which the month list counts back.
    FastKlokke m_klokke{QDateTime(QDate(2026, 4, 10), QTime(9, 0))};

    // A failed QVERIFY here leaves only this helper; the calling test goes on and fails at its own
    // checks.
    void lagMaaned(int mnd, int aar)
    {
        QFile f(HentMaanedsfilnavn(mnd, aar));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(Poster * TimelisteFilRec::Storrelse, '\0'));
    }

private slots:
    void init()
    {
        m_miljoe = new TestMiljoe;
        m_katalog = new TempKatalog;
        // The prefix carries its own slash, since it is put in front of file names as it stands.
        DataPrefiks = m_katalog->sti() + QLatin1Char('/');
        Klokke::settAktiv(&m_klokke);
    }
    void cleanup()
    {
        // The globals are reset before the objects behind them are deleted, and this runs after a
        // failed test too.
        Klokke::settAktiv(nullptr);
        DataPrefiks.clear();
        delete m_katalog;
        delete m_miljoe;
    }

    // Months listed back from the current one while their files exist.
    void maanedsliste_data()
    {
        QTest::addColumn<QList<int>>("filer"); // months of 2026 (0 and below: of 2025)
        QTest::addColumn<QStringList>("tekster");
        // Skipping empty parts makes "" an empty list. Otherwise it would be a list of one empty
        // text, and the last row could not match an empty result.
        const auto liste = [](const char* tekst) { return QString::fromUtf8(tekst).split(u'|', Qt::SkipEmptyParts); };
        QTest::newRow("bare denne") << QList<int>{4} << liste("April 2026");
        QTest::newRow("tilbake over årsskiftet")
            << QList<int>{4, 3, 2, 1, 0} << liste("April 2026|Mars 2026|Februar 2026|Januar 2026|Desember 2025");
        // February is missing, so January is not reached although its file exists.
        QTest::newRow("stopper ved hull") << QList<int>{4, 3, 1} << liste("April 2026|Mars 2026");
        // Without a file for the current month the list is empty, even with March and February
        // there.
        QTest::newRow("denne mangler") << QList<int>{3, 2} << liste("");
    }
    void maanedsliste()
    {
        QFETCH(QList<int>, filer);
        QFETCH(QStringList, tekster);
        // Values of 0 and below count back from December 2025: 0 becomes month 12 of 2025.
        for (int m : filer)
            lagMaaned(m > 0 ? m : m + 12, m > 0 ? 2026 : 2025);
        QStringList faatt;
        for (const Godkjenningsmaaned& g : HentGodkjenningsmaaneder())
            faatt << g.tekst;
        QCOMPARE(faatt, tekster);
    }

    // Only employees who had started by the month are counted and changed.
    void telleroppStartetAnsatte_data()
    {
        QTest::addColumn<int>("mnd");
        QTest::addColumn<int>("operasjon");
        QTest::addColumn<int>("antall");
        QTest::addColumn<QList<int>>("ordEtter"); // status word of employees 1, 2, 3
        const int sperr = int(Godkjenningsoperasjon::Sperr);
        const int opphev = int(Godkjenningsoperasjon::Opphev);
        const int alt = int(Godkjenningsoperasjon::OpphevAlt);
        // Employee 3 starts in March, so he is neither counted nor changed in February. Blocking
        // turns 0x01 into 0x31 and so keeps the payroll mark.
        QTest::newRow("sperr februar") << 2 << sperr << 2 << QList<int>{0x31, 0x31, 0x01};
        QTest::newRow("sperr mars") << 3 << sperr << 3 << QList<int>{0x31, 0x31, 0x31};
        // The count is of employees handled, not of words that differ: no word held a block, yet
        // the answer is 2.
        QTest::newRow("opphev februar") << 2 << opphev << 2 << QList<int>{0x01, 0x01, 0x01};
        // Lifting everything clears the payroll mark as well, which an ordinary lift leaves.
        QTest::newRow("opphev alt mars") << 3 << alt << 3 << QList<int>{0, 0, 0};
    }
    void telleroppStartetAnsatte()
    {
        QFETCH(int, mnd);
        QFETCH(int, operasjon);
        QFETCH(int, antall);
        QFETCH(QList<int>, ordEtter);
        lagMaaned(mnd, 2026);
        {
            // every word starts as 0x01 (a payroll mark) to show which were touched
            QFile f(HentMaanedsfilnavn(mnd, 2026));
            // ReadWrite keeps the zeros already there; WriteOnly would cut the file to nothing
            // first.
            QVERIFY(f.open(QIODevice::ReadWrite));
            for (int nr = 1; nr <= 3; ++nr) {
                QVERIFY(f.seek(qint64(nr) * TimelisteFilRec::Storrelse + PayxferStatusPosisjon));
                // The length is given because the second byte is zero, where a plain string would
                // end.
                f.write(QByteArray("\x01\x00", 2));
            }
        }
        Ansatt a1, a2, a3;
        a1.AnsattNr = 1, a1.StartMnd = 1, a1.StartAar = 2025;
        a2.AnsattNr = 2, a2.StartMnd = 2, a2.StartAar = 2026;
        a3.AnsattNr = 3, a3.StartMnd = 3, a3.StartAar = 2026;
        const std::optional<Godkjenningsutfall> n = GodkjennMaaned(
            {&a1, &a2, &a3}, mnd, 2026, static_cast<Godkjenningsoperasjon>(operasjon), QByteArrayLiteral("Adm"));
        QVERIFY(n.has_value());
        QCOMPARE(n->antall, antall);
        QVERIFY(n->iBruk.isEmpty());
        for (int nr = 1; nr <= 3; ++nr)
            QCOMPARE(int(status(nr, mnd, 2026)), ordEtter[nr - 1]);
    }

    // Another program keeps one employee's timesheet: he is waited for, then named and left as he
    // was; the others are changed.
    void timelisteIBrukNevnesOgBlirUendret()
    {
        lagMaaned(4, 2026);
        Ansatt a1, a2;
        a1.AnsattNr = 1, a1.StartMnd = 1, a1.StartAar = 2025;
        a2.AnsattNr = 2, a2.StartMnd = 1, a2.StartAar = 2025;
        a2.Fornavn = QByteArrayLiteral("Kari"), a2.Etternavn = QByteArrayLiteral("Nordmann");
        // The test itself plays the other workstation, keeping employee 2's lock file open to
        // other writers' refusal until the approval has returned.
        const DelingsFil::Resultat r = DelingsFil::aapne(LaasFilNavn(2, 0), DelingsFil::LesSkrivNektSkriv, true);
        QVERIFY(r.ok());
        const std::optional<Godkjenningsutfall> n =
            GodkjennMaaned({&a1, &a2}, 4, 2026, Godkjenningsoperasjon::Sperr, QByteArrayLiteral("Adm"));
        ::close(r.fd);
        QVERIFY(n.has_value());
        QCOMPARE(n->antall, 1);
        QCOMPARE(n->iBruk, QStringList{HentFulltNavn(a2)});
        QCOMPARE(int(status(1, 4, 2026)), int(GodkjentBiter));
        QCOMPARE(int(status(2, 4, 2026)), 0);
        // Tried three times, with the waits of a busy shared file between.
        QCOMPARE(m_miljoe->venteTider.size(), 2);
        QCOMPARE(Godkjenningsstatustekst(QStringLiteral("April 2026"), *n, Godkjenningsoperasjon::Sperr),
                 QStringLiteral("April 2026: 1 ansatt(e) sperret fra å kunne endre timelisten. 1 ansatt(e) ble ikke "
                                "endret fordi timelisten er i bruk på en annen arbeidsstasjon: ") +
                     HentFulltNavn(a2));
    }

    // No file gives no value at all, which a caller can tell from a count of 0. The employee
    // started in 2020, so only the missing file can be the cause.
    void manglendeFilGirIngenTelling()
    {
        Ansatt a;
        a.AnsattNr = 1, a.StartMnd = 1, a.StartAar = 2020;
        QVERIFY(!GodkjennMaaned({&a}, 2, 2026, Godkjenningsoperasjon::Sperr, QByteArrayLiteral("Adm")).has_value());
    }

    void statustekst()
    {
        // A bare count gives the first sentence alone; the one about timesheets in use comes only
        // with names to list.
        QCOMPARE(Godkjenningsstatustekst(QStringLiteral("Mars 2026"), 3, Godkjenningsoperasjon::Sperr),
                 QStringLiteral("Mars 2026: 3 ansatt(e) sperret fra å kunne endre timelisten."));
        QCOMPARE(Godkjenningsstatustekst(QStringLiteral("Mars 2026"), 0, Godkjenningsoperasjon::OpphevAlt),
                 QStringLiteral("Mars 2026: 0 ansatt(e) opphevet sperre."));
    }
};

QTEST_GUILESS_MAIN(TestMaanedsgodkjenning)
#include "tst_Maanedsgodkjenning.moc"
