/*
 * Tests the rules behind the new-employee wizard as plain function calls, with no window. Table
 * rows cover the step a button leads to, the division of the year into periods, the refusals on
 * finishing and the capitals in names. Other tests let ByggNyAnsatt make a whole employee from a
 * set of answers and an administrator, and then compare the stored fields. The clock is fixed for
 * the whole run, and random draws are replaced where a test depends on them, so results repeat
 * from run to run.
 */
#include <QSet>
#include <QTest>
#include <random>

#include "admin/employees/Ansattveiviserregler.h"
#include "core/data/Klokke.h"
#include "core/data/Tegnsett.h"
#include "core/data/Venting.h"
#include "core/engine/Ansatt.h"

// QTest columns and QFETCH carry values by their meta-type, which these lines declare for the
// wizard's own types. The macro has to stand at global scope, so they cannot move into the unnamed
// namespace below.
Q_DECLARE_METATYPE(Ansattvalg)
Q_DECLARE_METATYPE(Veiviserknapp)
Q_DECLARE_METATYPE(std::vector<Aarsperiode>)
Q_DECLARE_METATYPE(Sommerperiode)

namespace {

// Stands in the tables for an empty optional, that is, a button that leads nowhere. It must differ
// from every real step, which here includes 0, -1 and -99.
constexpr int Deaktivert = -1000;

// Makes the administrator who creates the new employee: standard access plus one bit, for either
// system or department responsibility. The default section "NORD" matters, since a department
// administrator's section turns up in the guided employee's expected result.
std::unique_ptr<Ansatt> Administrator(bool systemansvarlig, const char* avdeling = "LAGER",
                                      const char* seksjon = "NORD")
{
    std::unique_ptr<Ansatt> a = NyAnsatt();
    a->Tilgang = static_cast<std::uint16_t>(
        StandardTilgang | (1u << (systemansvarlig ? SystemansvarligTilgang : AvdelingsansvarligTilgang)));
    a->Avdeling = avdeling;
    a->Seksjon = seksjon;
    return a;
}

// Writes the main working-time periods as one line, so a single comparison covers number, order,
// dates and rotation start. Group 4 from 1 January to 30 April with start 45000 becomes
// "4:1.1-30.4/45000". Periods are joined by blanks in their stored order, and an employee without
// periods gives an empty string.
QString Perioder(const Ansatt& a)
{
    QStringList ut;
    for (const Gruppe& g : a.Hovedarbeidstider)
        ut << QStringLiteral("%1:%2.%3-%4.%5/%6")
                  .arg(g.GruppeNr)
                  .arg(g.FraDag)
                  .arg(g.FraMnd)
                  .arg(g.TilDag)
                  .arg(g.TilMnd)
                  .arg(g.TurnusStart);
    return ut.join(u' ');
}

} // namespace

// The new-employee wizard's rules without its pages: where the buttons lead, what "&Fullfør"
// refuses, and the employee and periods the answers make.
class TestAnsattveiviserregler : public QObject {
    Q_OBJECT

    FastKlokke m_klokke{QDateTime(QDate(2026, 12, 10), QTime(10, 0))};

private slots:
    void initTestCase() { Klokke::settAktiv(&m_klokke); }
    // The clock is a member of this object, so the global pointer is cleared before the object
    // goes away.
    void cleanupTestCase() { Klokke::settAktiv(nullptr); }
    // Runs after every row, also when a check has failed and returned early. Without it the draw
    // function set in tilfeldigKodeErLedig, which refers to that test's local variables, would
    // still be installed after they are gone.
    void cleanup() { Venting::settTilfeldig({}); }

    // The row names use A for the first page, B to F for details, access, agreement, summer and
    // working time, and B2 for the copy page. The expected step is the page to show, 0 to finish,
    // or a negative number to cancel.
    void navigasjon_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<Ansattvalg>("valg");
        QTest::addColumn<bool>("sommertid");
        QTest::addColumn<bool>("kopiValgt");
        QTest::addColumn<Veiviserknapp>("knapp");
        QTest::addColumn<int>("steg");
        using K = Veiviserknapp;
        // Keeps each row on one line. The values must be streamed in the order and with the types
        // of the columns above, or QTest stops the run.
        const auto rad = [](const char* navn, int side, Ansattvalg valg, bool sommer, bool kopi, K knapp, int steg) {
            QTest::newRow(navn) << side << valg << sommer << kopi << knapp << steg;
        };
        const Ansattvalg V = Ansattvalg::Veiviser, Ko = Ansattvalg::Kopier, T = Ansattvalg::Tom;
        rad("A guided: next to details", SideNyAnsatt, V, false, false, K::Neste, SideOpplysninger);
        rad("A copy: next to copy page", SideNyAnsatt, Ko, false, false, K::Neste, SideKopier);
        rad("A empty: next disabled", SideNyAnsatt, T, false, false, K::Neste, Deaktivert);
        rad("A empty: finish", SideNyAnsatt, T, false, false, K::Fullfoer, 0);
        rad("A guided: finish disabled", SideNyAnsatt, V, false, false, K::Fullfoer, Deaktivert);
        rad("A copy: finish disabled", SideNyAnsatt, Ko, false, false, K::Fullfoer, Deaktivert);
        rad("A back disabled", SideNyAnsatt, V, false, false, K::Tilbake, Deaktivert);
        // Cancel gives -1 on the first page but -99 on every later one, so the caller can tell the
        // two apart.
        rad("A cancel", SideNyAnsatt, V, false, false, K::Avbryt, -1);
        rad("B back", SideOpplysninger, V, false, false, K::Tilbake, SideNyAnsatt);
        rad("B next", SideOpplysninger, V, false, false, K::Neste, SideBrukertilgang);
        rad("B finish disabled", SideOpplysninger, V, false, false, K::Fullfoer, Deaktivert);
        rad("B cancel", SideOpplysninger, V, false, false, K::Avbryt, -99);
        rad("C back", SideBrukertilgang, V, false, false, K::Tilbake, SideOpplysninger);
        rad("C next", SideBrukertilgang, V, false, false, K::Neste, SideArbeidstidsavtale);
        rad("C cancel", SideBrukertilgang, V, false, false, K::Avbryt, -99);
        rad("D back", SideArbeidstidsavtale, V, false, false, K::Tilbake, SideBrukertilgang);
        rad("D all year: next to working time", SideArbeidstidsavtale, V, false, false, K::Neste, SideArbeidstid);
        // The summer page is visited only when summer time is chosen. The rows for F below check
        // that the way back makes the same choice, so that Back never lands on a page that was
        // skipped.
        rad("D summer: next to summer page", SideArbeidstidsavtale, V, true, false, K::Neste, SideSommertid);
        rad("D finish disabled", SideArbeidstidsavtale, V, true, false, K::Fullfoer, Deaktivert);
        rad("E back", SideSommertid, V, true, false, K::Tilbake, SideArbeidstidsavtale);
        rad("E next", SideSommertid, V, true, false, K::Neste, SideArbeidstid);
        rad("E cancel", SideSommertid, V, true, false, K::Avbryt, -99);
        rad("F all year: back to agreement", SideArbeidstid, V, false, false, K::Tilbake, SideArbeidstidsavtale);
        rad("F summer: back to summer page", SideArbeidstid, V, true, false, K::Tilbake, SideSommertid);
        rad("F next disabled", SideArbeidstid, V, false, false, K::Neste, Deaktivert);
        rad("F finish", SideArbeidstid, V, false, false, K::Fullfoer, 0);
        rad("F cancel", SideArbeidstid, V, false, false, K::Avbryt, -99);
        rad("B2 back", SideKopier, Ko, false, true, K::Tilbake, SideNyAnsatt);
        rad("B2 next disabled", SideKopier, Ko, false, true, K::Neste, Deaktivert);
        // On the copy page the last flag decides: with an employee chosen the wizard can finish,
        // without one the button has no step.
        rad("B2 finish with an employee chosen", SideKopier, Ko, false, true, K::Fullfoer, 0);
        rad("B2 finish disabled without one", SideKopier, Ko, false, false, K::Fullfoer, Deaktivert);
        rad("B2 cancel", SideKopier, Ko, false, true, K::Avbryt, -99);
    }
    void navigasjon()
    {
        QFETCH(int, side);
        QFETCH(Ansattvalg, valg);
        QFETCH(bool, sommertid);
        QFETCH(bool, kopiValgt);
        QFETCH(Veiviserknapp, knapp);
        QFETCH(int, steg);
        const std::optional<int> s = AnsattveiviserSteg(side, knapp, {valg, sommertid, kopiValgt});
        // An empty result becomes Deaktivert, which lets one integer column describe both enabled
        // and disabled buttons.
        QCOMPARE(s.value_or(Deaktivert), steg);
    }

    // The five numbers of a period are group, from day, from month, to day and to month. Group 0
    // means that none was chosen, and its part of the year is then left out. The year matters only
    // for the length of February.
    void aarsperioder_data()
    {
        QTest::addColumn<bool>("sommertid");
        QTest::addColumn<Sommerperiode>("sommer");
        QTest::addColumn<int>("sommerGruppe");
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<int>("aar");
        QTest::addColumn<std::vector<Aarsperiode>>("perioder");
        // The default summer runs from 15 May to 14 September, as the expected periods below show.
        const Sommerperiode standard;
        // The summer group 5 is given but must be ignored, because summer time is off.
        QTest::newRow("all year") << false << standard << 5 << 2 << 2026 << std::vector<Aarsperiode>{{2, 1, 1, 31, 12}};
        QTest::newRow("all year without a group") << false << standard << 5 << 0 << 2026 << std::vector<Aarsperiode>{};
        // Winter ends the day before summer starts and resumes the day after it ends: 14 May and
        // 15 September. The periods therefore meet without a gap or a shared day.
        QTest::newRow("summer 15 May to 14 September")
            << true << standard << 5 << 2 << 2026
            << std::vector<Aarsperiode>{{2, 1, 1, 14, 5}, {5, 15, 5, 14, 9}, {2, 15, 9, 31, 12}};
        // The summer months stay uncovered; the winter group is not stretched over them.
        QTest::newRow("no summer group: winter only")
            << true << standard << 0 << 2 << 2026 << std::vector<Aarsperiode>{{2, 1, 1, 14, 5}, {2, 15, 9, 31, 12}};
        QTest::newRow("no winter group: summer only")
            << true << standard << 5 << 0 << 2026 << std::vector<Aarsperiode>{{5, 15, 5, 14, 9}};
        QTest::newRow("summer from 1 January: no empty winter before it")
            << true << Sommerperiode{1, 1, 30, 6} << 5 << 2 << 2026
            << std::vector<Aarsperiode>{{5, 1, 1, 30, 6}, {2, 1, 7, 31, 12}};
        QTest::newRow("summer to 31 December: no empty winter after it")
            << true << Sommerperiode{1, 7, 31, 12} << 5 << 2 << 2026
            << std::vector<Aarsperiode>{{2, 1, 1, 30, 6}, {5, 1, 7, 31, 12}};
        QTest::newRow("summer from 1 March in a common year")
            << true << Sommerperiode{1, 3, 31, 8} << 5 << 2 << 2026
            << std::vector<Aarsperiode>{{2, 1, 1, 28, 2}, {5, 1, 3, 31, 8}, {2, 1, 9, 31, 12}};
        QTest::newRow("summer from 1 March in a leap year")
            << true << Sommerperiode{1, 3, 31, 8} << 5 << 2 << 2028
            << std::vector<Aarsperiode>{{2, 1, 1, 29, 2}, {5, 1, 3, 31, 8}, {2, 1, 9, 31, 12}};
        // The end date is kept as 29 February although 2026 has no such day. Winter must still
        // resume on 1 March, not on a day that overlaps or leaves a gap.
        QTest::newRow("summer to 29 February in a common year")
            << true << Sommerperiode{1, 1, 29, 2} << 5 << 2 << 2026
            << std::vector<Aarsperiode>{{5, 1, 1, 29, 2}, {2, 1, 3, 31, 12}};
        // A start later in the year than the end means that summer crosses New Year. From 1
        // November to 31 March gives one summer piece at each end of the year and a single winter
        // piece, 1 April to 31 October, between them.
        QTest::newRow("summer over the year end is split there")
            << true << Sommerperiode{1, 11, 31, 3} << 5 << 2 << 2026
            << std::vector<Aarsperiode>{{5, 1, 1, 31, 3}, {2, 1, 4, 31, 10}, {5, 1, 11, 31, 12}};
        // The two summer pieces meet at 31 March and 1 April, so no winter period may appear. They
        // stay two periods and are not joined into one.
        QTest::newRow("summer over the year end leaving no winter")
            << true << Sommerperiode{1, 4, 31, 3} << 5 << 2 << 2026
            << std::vector<Aarsperiode>{{5, 1, 1, 31, 3}, {5, 1, 4, 31, 12}};
        QTest::newRow("one summer day") << true << Sommerperiode{24, 6, 24, 6} << 5 << 2 << 2026
                                        << std::vector<Aarsperiode>{
                                               {2, 1, 1, 23, 6}, {5, 24, 6, 24, 6}, {2, 25, 6, 31, 12}};
    }
    void aarsperioder()
    {
        QFETCH(bool, sommertid);
        QFETCH(Sommerperiode, sommer);
        QFETCH(int, sommerGruppe);
        QFETCH(int, gruppe);
        QFETCH(int, aar);
        QFETCH(std::vector<Aarsperiode>, perioder);
        const std::vector<Aarsperiode> faktisk = Aarsperioder(sommertid, sommer, sommerGruppe, gruppe, aar);
        // Must come before the loop, which indexes both lists by the expected length. A failed
        // QCOMPARE returns from the test, so a shorter result is never read past its end.
        QCOMPARE(faktisk.size(), perioder.size());
        for (std::size_t i = 0; i < perioder.size(); ++i) {
            const Aarsperiode& a = faktisk[i];
            const Aarsperiode& b = perioder[i];
            QVERIFY2(a == b, qPrintable(QStringLiteral("period %1: %2:%3.%4-%5.%6")
                                            .arg(i)
                                            .arg(a.gruppe)
                                            .arg(a.fraDag)
                                            .arg(a.fraMnd)
                                            .arg(a.tilDag)
                                            .arg(a.tilMnd)));
        }
    }

    // The periods the builder gives an employee never overlap: he takes every one of them.
    void periodeneTasInn()
    {
        Ansattsvar s;
        s.etternavn = QStringLiteral("Vik");
        s.sommertid = true;
        // Crosses New Year on purpose, which gives three periods, the largest number the builder
        // is asked for here.
        s.sommer = {1, 11, 31, 3};
        s.sommerGruppe = 5;
        s.gruppe = 2;
        const auto admin = Administrator(true);
        const auto a = ByggNyAnsatt(s, admin.get(), 2026, [] { return QByteArray("XXXX"); });
        // All three pieces have to be present and in calendar order; a piece refused on adding
        // would be missing from the line.
        QCOMPARE(Perioder(*a), QStringLiteral("5:1.1-31.3/0 2:1.4-31.10/0 5:1.11-31.12/0"));
    }

    void veiledet_data()
    {
        QTest::addColumn<bool>("systemansvarlig");
        QTest::addColumn<QString>("kjoenn");
        QTest::addColumn<bool>("timeliste");
        QTest::addColumn<bool>("sentralbord");
        QTest::addColumn<bool>("sistBoks");
        QTest::addColumn<int>("tilgang");
        QTest::addColumn<int>("kjonn");
        QTest::addColumn<QByteArray>("avdeling");
        QTest::addColumn<QByteArray>("seksjon");
        // The access numbers are sums of bits. The default 63 is bits 0 to 5; a locked timesheet
        // drops bits 4 and 5, giving 15, and the switchboard adds 64, giving 127. The last box
        // adds 128 for a system administrator, giving 191, but 512 for a department administrator,
        // giving 575.
        QTest::newRow("defaults") << true << "" << true << false << false << 63 << 0 << QByteArray("SALG")
                                  << QByteArray();
        QTest::newRow("woman, timesheet locked")
            << true << "K" << false << false << false << 15 << 2 << QByteArray("SALG") << QByteArray();
        QTest::newRow("man, switchboard")
            << true << "m" << true << true << false << 127 << 1 << QByteArray("SALG") << QByteArray();
        QTest::newRow("system administrator makes one")
            << true << " " << true << false << true << 191 << 0 << QByteArray("SALG") << QByteArray();
        // The same box makes a different kind of administrator here, because the creator's own
        // role decides the bit. The employee also receives the creator's section "NORD", while the
        // typed department "SALG" is kept.
        QTest::newRow("department administrator makes one of his own")
            << false << "" << true << false << true << 575 << 0 << QByteArray("SALG") << QByteArray("NORD");
    }
    void veiledet()
    {
        QFETCH(bool, systemansvarlig);
        QFETCH(QString, kjoenn);
        QFETCH(bool, timeliste);
        QFETCH(bool, sentralbord);
        QFETCH(bool, sistBoks);
        QFETCH(int, tilgang);
        QFETCH(int, kjonn);
        QFETCH(QByteArray, avdeling);
        QFETCH(QByteArray, seksjon);
        Ansattsvar s;
        s.fornavn = QStringLiteral("Åse Marie");
        s.etternavn = QStringLiteral("Bjørnstad-Øyen");
        // Nineteen digits, of which the first fifteen are expected to be stored.
        s.lonnsnr = QStringLiteral("1234567890123456789");
        s.avdeling = QStringLiteral("SALG");
        s.kjoenn = kjoenn;
        s.kode = QStringLiteral("æb1");
        s.timelisteKanEndres = timeliste;
        s.sentralbord = sentralbord;
        s.systemansvarlig = sistBoks;
        s.gruppe = 3;
        const auto admin = Administrator(systemansvarlig);
        // The last argument supplies a drawn code. It returns a recognisable "XXXX", so the check
        // for "ÆB1" below also proves that the typed code was used.
        const auto a = ByggNyAnsatt(s, admin.get(), 2026, [] { return QByteArray("XXXX"); });
        QCOMPARE(int(a->Tilgang), tilgang);
        QCOMPARE(int(a->Kjonn), kjonn);
        QCOMPARE(a->Avdeling, avdeling);
        QCOMPARE(a->Seksjon, seksjon);
        QCOMPARE(a->Fornavn, TekstTilLagret(QStringLiteral("Åse Marie")));
        QCOMPARE(a->Etternavn, TekstTilLagret(QStringLiteral("Bjørnstad-Øyen")));
        QCOMPARE(a->Kode, TekstTilLagret(QStringLiteral("ÆB1")));
        QCOMPARE(a->Lonnsnr, QByteArray("123456789012345"));
        QVERIFY(a->EksternId.isEmpty());
        QCOMPARE(Perioder(*a), QStringLiteral("3:1.1-31.12/0"));
        QCOMPARE(int(a->StartAar), 2026);
    }

    void kopi_data()
    {
        QTest::addColumn<bool>("systemansvarlig");
        QTest::addColumn<QByteArray>("eksternId");
        QTest::addColumn<QByteArray>("kode");
        QTest::addColumn<QByteArray>("lagretId");
        QTest::addColumn<int>("tilgang");
        // 0x1fff, the source's access, has the lowest thirteen bits set. A system administrator
        // passes it on whole, while a copy made by a department administrator falls back to 63, so
        // copying cannot hand out more than that.
        QTest::newRow("code user by a system administrator")
            << true << QByteArray() << QByteArray("Q7") << QByteArray() << 0x1fff;
        QTest::newRow("code user by a department administrator")
            << false << QByteArray() << QByteArray("Q7") << QByteArray() << 63;
        QTest::newRow("card user gets a hidden code and the typed identity")
            << true << QByteArray("0011223344") << QByteArray("R4ND") << QByteArray("ola.nordmann@firm") << 0x1fff;
    }
    void kopi()
    {
        QFETCH(bool, systemansvarlig);
        QFETCH(QByteArray, eksternId);
        QFETCH(QByteArray, kode);
        QFETCH(QByteArray, lagretId);
        QFETCH(int, tilgang);
        std::unique_ptr<Ansatt> kilde = NyAnsatt();
        kilde->Etternavn = "Kilde";
        kilde->Avdeling = "LAGER";
        kilde->Seksjon = "SYD";
        kilde->Kjonn = 1;
        kilde->EksternId = eksternId;
        kilde->Tilgang = 0x1fff;
        // The source gets two main periods, one time-limited period and one sick leave. The copy
        // is expected to take over the main periods, with the rotation start 45000 intact, and
        // neither of the others.
        LeggTilGruppe(*kilde, 4, 1, 1, 0, 30, 4, 0, 45000, Hovedarbeidstid, 0);
        LeggTilGruppe(*kilde, 6, 1, 5, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);
        LeggTilGruppe(*kilde, 7, 1, 3, 2026, 31, 3, 2026, 0, Tidsavgrenset, 0);
        LeggTilGruppe(*kilde, 8, 1, 2, 2026, 28, 2, 2026, 0, Sykemelding, 100);
        Ansattsvar s;
        s.valg = Ansattvalg::Kopier;
        s.kopierFra = kilde.get();
        s.fornavn = QStringLiteral("Ny");
        s.etternavn = QStringLiteral("Kopi");
        s.avdeling = QStringLiteral("LAGER");
        s.kjoenn = QStringLiteral("K");
        // Follows the source: if it has a card identity, what is typed in the code field is
        // treated as an identity too.
        s.kodeErId = !eksternId.isEmpty();
        s.kode = s.kodeErId ? QStringLiteral("ola.nordmann@firma.no") : QStringLiteral("q7");
        const auto admin = Administrator(systemansvarlig);
        const auto a = ByggNyAnsatt(s, admin.get(), 2026, [] { return QByteArray("R4ND"); });
        QCOMPARE(a->Kode, kode);
        QCOMPARE(a->EksternId, lagretId);
        QCOMPARE(int(a->Tilgang), tilgang);
        // The section comes from the source, also for the department administrator, whose own
        // section is "NORD".
        QCOMPARE(a->Seksjon, QByteArray("SYD"));
        QCOMPARE(a->Avdeling, QByteArray("LAGER"));
        // Comes from the answer "K"; the source has 1, so a copied value would show.
        QCOMPARE(int(a->Kjonn), 2);
        QCOMPARE(a->Etternavn, QByteArray("Kopi"));
        QCOMPARE(Perioder(*a), QStringLiteral("4:1.1-30.4/45000 6:1.5-31.12/0"));
        QVERIFY(a->Tidsavgrensede.empty());
        QVERIFY(a->Sykemeldinger.empty());
    }

    // tilSide is the page that the user is sent to for correction. The guided path, checked on its
    // last page, goes back to page 2 for the name or 3 for the code. The copy path has its fields
    // on one page and stays there. Zero goes with an empty text and means accepted.
    void avvisning_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("etternavn");
        QTest::addColumn<QString>("kode");
        QTest::addColumn<bool>("kodeIBruk");
        QTest::addColumn<bool>("navnIBruk");
        QTest::addColumn<QString>("seksjon");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("tilSide");
        const QString etternavn = QStringLiteral("Feil. Etternavn må fylles inn!");
        const QString kode = QStringLiteral("Feil. Kode må fylles inn!");
        const QString iBruk = QStringLiteral("Feil. Kode er i bruk fra før. Finn på en annen kode!");
        const QString navn =
            QStringLiteral("Feil. Navnet på den nye brukeren finnes fra før. Alle navn må være unike!");
        const QString lengde = QStringLiteral("Beklager, men feltene Avdeling og Seksjon kan tilsammen ikke inneholde "
                                              "mer enn 30 tegn. Dette er en begrensning i systemet.");
        const int F = SideArbeidstid, K = SideKopier;
        QTest::newRow("F: blank last name") << F << " "
                                            << "AB" << false << false << "" << etternavn << 2;
        QTest::newRow("F: blank code") << F << "Vik"
                                       << " " << false << false << "" << kode << 3;
        // Both the code and the name are taken, and the code is reported first.
        QTest::newRow("F: code in use") << F << "Vik"
                                        << "AB" << true << true << "" << iBruk << 3;
        QTest::newRow("F: name in use") << F << "Vik"
                                        << "AB" << false << true << "" << navn << 2;
        QTest::newRow("F: new name, free code") << F << "Vik"
                                                << "AB" << false << false << ""
                                                << "" << 0;
        QTest::newRow("B2: blank last name") << K << ""
                                             << "AB" << false << false << "" << etternavn << K;
        QTest::newRow("B2: blank code") << K << "Vik"
                                        << "" << false << false << "" << kode << K;
        QTest::newRow("B2: code in use") << K << "Vik"
                                         << "AB" << true << false << "" << iBruk << K;
        QTest::newRow("B2: name in use") << K << "Vik"
                                         << "AB" << false << true << "" << navn << K;
        // The section has 19 characters, and with the 12 of the department that makes 31, one too
        // many. The next length row drops the last letter and passes at exactly 30.
        QTest::newRow("B2: department and section of 31")
            << K << "Vik"
            << "AB" << false << false << "SEKSJON-SOM-ER-LANG" << lengde << K;
        QTest::newRow("B2: department and section of 30") << K << "Vik"
                                                          << "AB" << false << false << "SEKSJON-SOM-ER-LAN"
                                                          << "" << 0;
    }
    void avvisning()
    {
        QFETCH(int, side);
        QFETCH(QString, etternavn);
        QFETCH(QString, kode);
        QFETCH(bool, kodeIBruk);
        QFETCH(bool, navnIBruk);
        QFETCH(QString, seksjon);
        QFETCH(QString, tekst);
        QFETCH(int, tilSide);
        Nyansattkontroll k;
        k.etternavn = etternavn;
        k.kode = kode;
        k.kodeIBruk = kodeIBruk;
        k.navnIBruk = navnIBruk;
        k.avdeling = QStringLiteral("AVDELING-ØST"); // 12 + 18 = 30 is the most the field holds
        k.seksjon = seksjon;
        const std::optional<Avvisning> a = FullfoerAvvisning(side, k);
        // No refusal is turned into an empty text and page 0, so accepted rows need no test of
        // their own.
        QCOMPARE(a ? a->tekst : QString(), tekst);
        QCOMPARE(a ? a->side : 0, tilSide);
    }

    // With nearly every code the generator can draw taken, the code is drawn again until it is free.
    void tilfeldigKodeErLedig()
    {
        // The generator draws only "0" and "1": sixteen codes, thirteen taken.
        std::mt19937 tall(4711);
        int trekk = 0;
        // Replaces the random source and counts the draws. The fixed seed gives the same sequence
        // each time, so the two counting checks at the end cannot fail by chance.
        Venting::settTilfeldig([&](int, int) {
            ++trekk;
            return int(tall() % 2);
        });
        // These three must be codes the replaced source can produce, or the search for a free code
        // would never end.
        const QSet<QByteArray> ledige{"0110", "1001", "1111"};
        QSet<QByteArray> sett;
        for (int runde = 0; runde < 20; ++runde) {
            // The callback answers whether a code is taken, so true means draw again. It also
            // notes every candidate it is shown, free or not.
            const QByteArray kode = LedigTilfeldigKode([&](const QByteArray& k) {
                sett << k;
                return !ledige.contains(k);
            });
            QVERIFY2(ledige.contains(kode), kode.constData());
        }
        // Taken codes were met and passed over.
        QVERIFY(sett.size() > ledige.size());
        // Twenty codes of four characters need 80 draws if none is rejected. More than 80 shows
        // that rejected codes were drawn afresh.
        QVERIFY(trekk > 20 * 4);
    }

    // A letter becomes a capital at the start of the field or after a blank, and otherwise stays
    // as typed. A hyphen does not count as a blank, so "Anne-" followed by "m" keeps the small
    // letter.
    void navnTegn_data()
    {
        QTest::addColumn<QString>("felt");
        QTest::addColumn<QString>("tegn");
        QTest::addColumn<QString>("ut");
        QTest::newRow("empty field") << ""
                                     << "o"
                                     << "O";
        QTest::newRow("after a blank") << "Ola "
                                       << "n"
                                       << "N";
        QTest::newRow("Norwegian letter") << ""
                                          << "ø"
                                          << "Ø";
        QTest::newRow("å after a blank") << "Per "
                                         << "å"
                                         << "Å";
        QTest::newRow("inside a word") << "Ol"
                                       << "a"
                                       << "a";
        QTest::newRow("after a hyphen") << "Anne-"
                                        << "m"
                                        << "m";
    }
    void navnTegn()
    {
        QFETCH(QString, felt);
        QFETCH(QString, tegn);
        QFETCH(QString, ut);
        QCOMPARE(NavnTegn(felt, tegn), ut);
    }

    void dagliste()
    {
        // The list is asked for by month without a year, so February has to offer 29 days. That is
        // how a summer ending on 29 February can be chosen in a common year.
        QCOMPARE(DagerIMaanedsliste(2), 29);
        QCOMPARE(DagerIMaanedsliste(4), 30);
        QCOMPARE(DagerIMaanedsliste(12), 31);
        QCOMPARE(Maanedsnavn().first(), QStringLiteral("jan"));
        // The list counts from zero, so May, month 5, is at index 4.
        QCOMPARE(Maanedsnavn().at(4), QStringLiteral("mai"));
    }
};

// Runs with a core application only, so the test needs no display.
QTEST_GUILESS_MAIN(TestAnsattveiviserregler)
#include "tst_Ansattveiviserregler.moc"
