/*
 * Runs Maanedsavslutning against data files that a fixture writes for one employee around the turn
 * of February to March 2026, and checks both its answers and what ends up on disk. A test builds
 * the days with Bygg, moves the clock on, creates the closing object, which must hold the
 * timesheet lock, and calls Sjekk before Avslutt. Sjekk returns true when something is missing,
 * which must be supplied before the close succeeds. Where nothing may be written, the data files
 * are compared byte by byte with a snapshot, taken after Bygg so that the fixture's own writes
 * don't count.
 */
#include <QDir>
#include <QFile>
#include <QTest>
#include <cmath>
#include <unistd.h>

#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/LaasFil.h"
#include "core/data/Systemposter.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Maanedsavslutning.h"
#include "core/engine/Rekalkulering.h"
#include "platform/DelingsFil.h"
#include "tests/support/Stemplingsfikstur.h"
#include "tests/support/Stemplingsmiljoe.h"
#include "tests/support/TestMiljoe.h"

namespace F = Stemplingsfikstur;

namespace {

QMap<QString, QByteArray> Datafiler(const QString& katalog)
{
    QMap<QString, QByteArray> filer;
    for (const QString& navn :
         QDir(katalog).entryList({QStringLiteral("*.DTA"), QStringLiteral("*.CTL")}, QDir::Files)) {
        QFile f(katalog + QLatin1Char('/') + navn);
        // A file that can't be opened is kept as empty content, so its name stays in the map and
        // it differs from a snapshot where it had bytes.
        filer[navn] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    return filer;
}

// Names the files whose bytes differ, so a failure says which file was written.
QStringList Endret(const QMap<QString, QByteArray>& foer, const QMap<QString, QByteArray>& etter)
{
    QStringList navn;
    // value() gives an empty array for a name the earlier snapshot lacks, so a new file with
    // content is listed here. The loop after this one adds files that have disappeared.
    for (auto it = etter.begin(); it != etter.end(); ++it)
        if (foer.value(it.key()) != it.value())
            navn << it.key();
    for (auto it = foer.begin(); it != foer.end(); ++it)
        if (!etter.contains(it.key()))
            navn << it.key();
    return navn;
}

// The month's stored totals agree with a fresh count of its days.
void SjekkKonsistent(int nr, int mnd, int aar)
{
    Ansatt* a = FinnAnsatt(nr);
    // LesTimeliste returns false on success. A failing QVERIFY leaves this helper alone: the test
    // is marked as failed, but the caller carries on with its next line.
    QVERIFY(!LesTimeliste(nr, mnd, aar));
    QString kategori;
    QVERIFY2(!TrengerRekalkulering(*a, mnd, aar, kategori), qPrintable(kategori));
}

using Dager = QMap<QDate, QByteArray>; // a day's stampings, or "#c" for a day with only the code c

} // namespace

// Qt Test pairs a slot with the slot of the same name ending in _data and runs it once per row.
// The fixture m_f is shared by the rows, so a row must build its own days and set its own clock.
class TestMaanedsavslutning : public QObject {
    Q_OBJECT

    Stemplingsmiljoe m_f;

    // Employee 1 (group 1) from Monday 23 February 2026, stamped "8 16" every day up to siste, with
    // the days of the table written over that.
    void Bygg(const QDate& siste, const Dager& dager = {})
    {
        const QDate fra(2026, 2, 23);
        // The clock stands at 20.00 on the last stamping day while the days are written. A test
        // that needs a later "today" must set it after Bygg, since this call would overwrite it.
        m_f.idag(siste, 20.0);
        F::byggKatalog(m_f.katalog->sti(), 1, siste, 1, fra);
        // Saturdays and Sundays are skipped. With siste on Monday 2 March, 28 February and 1 March
        // therefore stay without stampings.
        for (QDate d = fra; d <= siste; d = d.addDays(1))
            if (d.dayOfWeek() < 6)
                F::skrivDag(1, d, QStringLiteral("8 16"));
        // These days need not lie before siste: a code for 2 March can be laid down although the
        // last stamping is on 27 February. An empty value leaves a day with neither stampings nor
        // code.
        for (auto it = dager.begin(); it != dager.end(); ++it) {
            if (it.value().startsWith('#'))
                F::skrivDag(1, it.key(), QString(), it.value().at(1));
            else
                F::skrivDag(1, it.key(), QString::fromLatin1(it.value()));
        }
        // The day is read back after the table is applied, so the status follows what was really
        // written. "8 11.5 12" has three stampings, an odd number, and leaves him stamped in; "8
        // 16" has two and leaves him out.
        F::settSisteStempling(1, siste, AntallStemplinger(F::dagFra(1, siste)) % 2 == 1);
        // The fixture has just rewritten the days, so group figures buffered from an earlier row
        // must not live on into this one.
        TomGruppeHurtigbuffer();
    }

private slots:
    // Qt Test calls this before every data row, not just once per test function, and cleanup()
    // after it, even when the row has failed.
    void init() { m_f.start(); }

    void cleanup() { m_f.rydd(); }

    void sjekk_data()
    {
        QTest::addColumn<QDate>("siste");
        QTest::addColumn<Dager>("dager");
        QTest::addColumn<QDate>("idag");
        QTest::addColumn<bool>("manglerStempling");
        QTest::addColumn<QDate>("manglerKode"); // invalid: none missing
        QTest::addColumn<QString>("visStempling");
        QTest::addColumn<QString>("merknad");
        QTest::addColumn<char>("funnetKode");

        const QDate fre(2026, 2, 27);
        // 27 February is a Friday and today a Sunday, so the days in between are weekend and need
        // no absence code.
        QTest::newRow("komplett, ingen arbeidsdag siden")
            << fre << Dager{} << QDate(2026, 3, 1) << false << QDate() << "16.00"
            << "" << char(0);
        QTest::newRow("mangler utstempling")
            << fre << Dager{{fre, "8 11.5 12"}} << QDate(2026, 3, 1) << true << QDate() << "12.00"
            << "" << char(0);
        // Today is Tuesday 3 March, and Monday the 2nd has neither stamping nor code. It is the
        // first day reported missing.
        QTest::newRow("mangler fraværskode mandag")
            << fre << Dager{} << QDate(2026, 3, 3) << false << QDate(2026, 3, 2) << "16.00"
            << "" << char(0);
        QTest::newRow("kode satt mandag")
            << fre << Dager{{QDate(2026, 3, 2), "#f"}} << QDate(2026, 3, 3) << false << QDate() << "16.00"
            << "" << F::Ferie;
        // Today itself is the day without a code here, so the check includes the current day and
        // doesn't stop at yesterday.
        QTest::newRow("begge mangler") << fre << Dager{{fre, "8"}} << QDate(2026, 3, 2) << true << QDate(2026, 3, 2)
                                       << "8.00"
                                       << "" << char(0);
        // Faults before the last stamping day end up in the remark alone: Sjekk still returns
        // false and the month can be closed. The 24th has a single stamping, the 25th has been
        // emptied.
        QTest::newRow("sjekk også tidligere dager")
            << fre << Dager{{QDate(2026, 2, 24), "8"}, {QDate(2026, 2, 25), ""}} << QDate(2026, 3, 1) << false
            << QDate() << "16.00"
            << "Sjekk også -- Glemte stemplinger: 24/02  Manglende Fkoder: 25/02 " << char(0);
        QTest::newRow("endret-merket dag uten stempling mangler kode")
            << fre << Dager{{QDate(2026, 2, 26), "#e"}} << QDate(2026, 3, 1) << false << QDate() << "16.00"
            << "Sjekk også -- Glemte stemplinger:  Manglende Fkoder: 26/02 " << char(0);
        // The last stamping already lies in March, so there is no earlier month to close. Neither
        // the open stamping on the 2nd nor the empty 3rd is reported, and the stamping text is
        // empty.
        QTest::newRow("stemplet denne måneden")
            << QDate(2026, 3, 2) << Dager{{QDate(2026, 3, 2), "8"}} << QDate(2026, 3, 3) << false << QDate() << ""
            << "" << char(0);
    }
    void sjekk()
    {
        QFETCH(QDate, siste);
        QFETCH(Dager, dager);
        QFETCH(QDate, idag);
        QFETCH(bool, manglerStempling);
        QFETCH(QDate, manglerKode);
        QFETCH(QString, visStempling);
        QFETCH(QString, merknad);
        QFETCH(char, funnetKode);
        Bygg(siste, dager);
        m_f.idag(idag);
        const auto foer = Datafiler(m_f.katalog->sti());

        Maanedsavslutning m(*FinnAnsatt(1), "Admin Istrator");
        QVERIFY(m.laast());
        // One missing item is enough for true, and the two flags below tell which. The remark
        // doesn't affect the result.
        QCOMPARE(m.Sjekk(), manglerStempling || manglerKode.isValid());
        const UfullStendigeDataRec& d = m.data();
        QCOMPARE(d.ManglerStempling, manglerStempling);
        QCOMPARE(d.ManglerFrKode, manglerKode.isValid());
        if (manglerKode.isValid())
            QCOMPARE(QDate(d.ManglerFrkodeAar, d.ManglerFrkodeMnd, d.ManglerFrkodeDag), manglerKode);
        QCOMPARE(d.VisStemplingEtterpaa, visStempling);
        QCOMPARE(d.Merknad, merknad);
        QCOMPARE(d.FunnetKode, funnetKode);
        // The check only reads.
        QCOMPARE(Endret(foer, Datafiler(m_f.katalog->sti())), QStringList());
    }

    // A complete employee is closed as his first stamping of today would: the month before is
    // finished, the flexitime carried over, today holds no stamping.
    void avslutterMaaneden()
    {
        Bygg(QDate(2026, 2, 27));
        // Read before the close, as the balance that must turn up in March. It has to be above
        // zero, or the comparison further down would also hold if nothing had been carried over.
        const double feb = F::maaned(1, 2, 2026).FlexitidHitilMnd;
        QVERIFY(feb > 0.0);
        m_f.idag(QDate(2026, 3, 1), 10.25);
        Ansatt& a = *FinnAnsatt(1);
        {
            Maanedsavslutning m(a, "Admin Istrator");
            QVERIFY(!m.Sjekk());
            QVERIFY(m.kanAvsluttes());
            // The argument is today's absence code; 0 means none, which is accepted here because
            // today is a Sunday.
            QVERIFY(m.Avslutt(0));
            // Done once: a second close has nothing to do.
            QVERIFY(!m.kanAvsluttes());
            QVERIFY(!m.Avslutt(0));
        }
        const DagTider idag = F::dagFra(1, QDate(2026, 3, 1));
        // The clock stood at 10.25, that is 10:15, during the close, but that time must not be
        // left behind as a stamping.
        QCOMPARE(AntallStemplinger(idag), 0);
        QCOMPARE(F::maaned(1, 3, 2026).FlexitidHitilMnd, HentFleksitidForrigeMaaned(a, 3, 2026));
        QVERIFY(std::fabs(F::maaned(1, 3, 2026).FlexitidHitilMnd - feb) < 0.02);
        const AnsattStatus s = F::status(1);
        // The last stamping date moves to today although today has no stampings. That is what
        // marks the month as closed for the next attempt.
        QCOMPARE(QDate(s.SisteStemplingAar, s.SisteStemplingMnd, s.SisteStemplingDag), QDate(2026, 3, 1));
        QCOMPARE(int(s.Inne), 0);
        SjekkKonsistent(1, 2, 2026);
        SjekkKonsistent(1, 3, 2026);
        // The index is the day of the month minus one, so 27 is 28 February.
        QCOMPARE(F::maaned(1, 2, 2026).Dato[27].DagsStatus, ' '); // the Saturday after is filled, not coded
    }

    // An employee who left on paid absence on his last stamping day: the close asks for the end of
    // the absence and closes; stopped by a cancel, an end before the start or a cancelled code of a
    // later day, it writes nothing at all (no month finished on the way) and says why.
    void avsluttingSomStopper_data()
    {
        QTest::addColumn<QByteArray>("sisteDag");
        QTest::addColumn<Dager>("dager");
        QTest::addColumn<double>("slutt");   // the end given; -1 cancels
        QTest::addColumn<QString>("grunn");  // empty: closed
        QTest::addColumn<QString>("lukket"); // the last stamping day afterwards
        const QDate man(2026, 3, 2);
        // The end gives two stampings at 16, in and out in the same minute, so the day ends with
        // an even number: 8 to 12 and 16 to 16.
        QTest::newRow("slutt oppgitt") << QByteArray("8 12B") << Dager{{man, "#f"}} << 16.0 << QString()
                                       << QStringLiteral("8 12 16 16");
        QTest::newRow("avbrutt") << QByteArray("8 12B") << Dager{{man, "#f"}} << -1.0
                                 << QStringLiteral("slutten på det betalte fraværet ble ikke oppgitt.")
                                 << QStringLiteral("8 12");
        QTest::newRow("slutt før start") << QByteArray("8 12B") << Dager{{man, "#f"}} << 11.0
                                         << QStringLiteral("klokkeslettet for slutten på det betalte fraværet var "
                                                           "ugyldig.")
                                         << QStringLiteral("8 12");
        // A code missing from the register stops the running code, so 4 March is asked for.
        QTest::newRow("kode avbrutt etter månedsskiftet")
            << QByteArray("8 16") << Dager{{man, "#f"}, {man.addDays(1), "#q"}} << 0.0
            << QStringLiteral("fraværskoden for 04/03 ble ikke valgt.") << QStringLiteral("8 16");
    }
    void avsluttingSomStopper()
    {
        QFETCH(QByteArray, sisteDag);
        QFETCH(Dager, dager);
        QFETCH(double, slutt);
        QFETCH(QString, grunn);
        QFETCH(QString, lukket);
        const QDate fre(2026, 2, 27);
        dager.insert(fre, sisteDag);
        Bygg(fre, dager);
        m_f.idag(QDate(2026, 3, 10), 9.0);
        OpptakStemplingsvinduer& vinduer = m_f.vakt->vinduer;
        // An end of 0.0 marks the row where no question about the end is expected, so no answer is
        // queued. An empty optional stands for a cancel.
        if (slutt != 0.0)
            vinduer.sluttSvar = {slutt < 0.0 ? std::nullopt : std::optional<double>(slutt)};
        // Set for all the rows, so a question about a code gets no valid answer. The row that
        // closes shows that the code of 2 March runs on without such a question.
        vinduer.fastKode = -1;
        const auto foer = Datafiler(m_f.katalog->sti());
        {
            Maanedsavslutning m(*FinnAnsatt(1), "Admin Istrator");
            // Sjekk finds nothing missing and the close is allowed even in the rows that stop; the
            // obstacle first shows when Avslutt runs.
            QVERIFY(!m.Sjekk());
            QVERIFY(m.kanAvsluttes());
            QCOMPARE(m.Avslutt(0), grunn.isEmpty());
            QCOMPARE(m.ikkeAvsluttetGrunn(), grunn);
        }
        if (slutt != 0.0)
            QVERIFY(vinduer.hendelser.contains(QStringLiteral("slutt betalt fravær:klokken 12.00 15.5")));
        QCOMPARE(F::stemplinger(F::dagFra(1, fre)), lukket);
        if (grunn.isEmpty()) {
            QCOMPARE(int(F::status(1).SisteStemplingMnd), 3);
            SjekkKonsistent(1, 2, 2026);
            SjekkKonsistent(1, 3, 2026);
        } else {
            QCOMPARE(Endret(foer, Datafiler(m_f.katalog->sti())), QStringList());
        }
        // Outside the block the closing object is gone, and its lock must be released whether the
        // close went through or stopped.
        QVERIFY(!HarLaas(1, 0));
    }

    // The missing code is supplied, then the close sets today's code too.
    void avslutterMedFravaerskode()
    {
        Bygg(QDate(2026, 2, 27));
        m_f.idag(QDate(2026, 3, 2), 9.0);
        Maanedsavslutning m(*FinnAnsatt(1), "Admin Istrator");
        QVERIFY(m.Sjekk());
        // Refused although a code is passed along: the missing code must first be stored through
        // LagreFravaerskode, which in turn rejects 0.
        QVERIFY(!m.Avslutt(F::Ferie));
        QVERIFY(!m.LagreFravaerskode(0));
        QVERIFY(m.LagreFravaerskode(F::Ferie));
        // Sjekk runs again after the code is stored, so that data() reflects the new state before
        // the close.
        QVERIFY(!m.Sjekk());
        QCOMPARE(m.data().FunnetKode, F::Ferie);
        QVERIFY(m.Avslutt(F::Ferie));
        const DagTider idag = F::dagFra(1, QDate(2026, 3, 2));
        QCOMPARE(AntallStemplinger(idag), 0);
        QCOMPARE(idag.DagsStatus, F::Ferie);
        SjekkKonsistent(1, 3, 2026);
    }

    // The text is hours and minutes, while the days hold decimal hours: "17.30" is stored as 17.5
    // and "18:15" as 18.25. "16.75" is therefore 75 minutes and illegal. Legality is judged before
    // order, so "0" gives UlovligKlokkeslett and not ForTidlig, though it also lies before 16.
    void lagreStempling_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("feil");
        QTest::addColumn<QString>("etter"); // the last stamping day afterwards
        const int ok = int(Stemplingsfeil::Ingen);
        const int ulovlig = int(Stemplingsfeil::UlovligKlokkeslett);
        const int tidlig = int(Stemplingsfeil::ForTidlig);
        QTest::newRow("samme minutt") << "16.00" << ok << "8 11.5 16 16";
        QTest::newRow("senere") << "17.30" << ok << "8 11.5 16 17.5";
        QTest::newRow("med kolon") << "18:15" << ok << "8 11.5 16 18.25";
        QTest::newRow("ett minutt for tidlig") << "15.59" << tidlig << "8 11.5 16";
        QTest::newRow("null") << "0" << ulovlig << "8 11.5 16";
        QTest::newRow("tom") << "" << ulovlig << "8 11.5 16";
        QTest::newRow("midnatt") << "24.00" << ulovlig << "8 11.5 16";
        QTest::newRow("for mange minutter") << "16.75" << ulovlig << "8 11.5 16";
        QTest::newRow("negativ") << "-1" << ulovlig << "8 11.5 16";
        QTest::newRow("tekst") << "abc" << ulovlig << "8 11.5 16";
    }
    void lagreStempling()
    {
        QFETCH(QString, tekst);
        QFETCH(int, feil);
        QFETCH(QString, etter);
        const QDate fre(2026, 2, 27);
        // Three stampings, so the day lacks its last one. The new time may equal 16.00 but not lie
        // before it.
        Bygg(fre, Dager{{fre, "8 11.5 16"}});
        m_f.idag(QDate(2026, 3, 1));
        const auto foer = Datafiler(m_f.katalog->sti());
        Maanedsavslutning m(*FinnAnsatt(1), "Admin Istrator");
        QVERIFY(m.Sjekk());
        QCOMPARE(int(m.LagreStempling(tekst)), feil);
        const DagTider dag = F::dagFra(1, fre);
        QCOMPARE(F::stemplinger(dag), etter);
        if (feil != int(Stemplingsfeil::Ingen)) {
            QCOMPARE(Endret(foer, Datafiler(m_f.katalog->sti())), QStringList());
            QVERIFY(!Stemplingsfeiltekst(Stemplingsfeil(feil)).isEmpty());
            return;
        }
        // Index 3 is the fourth stamping, the one just added; it must carry the code for a changed
        // stamping.
        QCOMPARE(dag.Statuskoder[3], Koder.EndretKode);
        SjekkKonsistent(1, 2, 2026);
        // Now complete: the close can follow.
        QVERIFY(!m.Sjekk());
        QVERIFY(m.Avslutt(0));
    }

    // Somebody else holds his timesheet: nothing is read or written, and the window is told who.
    void timelisteIBruk()
    {
        Bygg(QDate(2026, 2, 27));
        m_f.idag(QDate(2026, 3, 1));
        // The test plays the other workstation by holding the lock file open itself with writing
        // denied to others, and then writes the name and PC that the refusal text is to show.
        const DelingsFil::Resultat r = DelingsFil::aapne(LaasFilNavn(1, 0), DelingsFil::LesSkrivNektSkriv, true);
        QVERIFY(r.ok());
        const LaasPost::Buffer b = PakkLaasPost({QByteArray("Kari Nordmann"), QByteArray("PC7")});
        QCOMPARE(::pwrite(r.fd, b.data(), b.size(), 0), ssize_t(b.size()));
        const auto foer = Datafiler(m_f.katalog->sti());
        {
            Maanedsavslutning m(*FinnAnsatt(1), "Admin Istrator");
            QVERIFY(!m.laast());
            QCOMPARE(m.avvisningstekst(),
                     QStringLiteral("Timeliste er i bruk av Kari Nordmann på arbeidsstasjon: PC7"));
            // Without the lock, false doesn't mean that the month is complete, so laast() has to
            // be asked first.
            QVERIFY(!m.Sjekk());
            QVERIFY(!m.Avslutt(0));
            QCOMPARE(m.LagreStempling(QStringLiteral("17.00")), Stemplingsfeil::IkkeLaast);
        }
        QCOMPARE(Endret(foer, Datafiler(m_f.katalog->sti())), QStringList());
        ::close(r.fd);
        // A new object is made once the lock file is closed, and the same employee can then be
        // closed, which shows that the refusal left nothing behind.
        Maanedsavslutning m(*FinnAnsatt(1), "Admin Istrator");
        QVERIFY(m.laast());
        QVERIFY(!m.Sjekk());
        QVERIFY(m.Avslutt(0));
    }
};

QTEST_GUILESS_MAIN(TestMaanedsavslutning)
#include "tst_Maanedsavslutning.moc"
