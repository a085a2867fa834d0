/*
 * Judges single days of stampings: Dag turns a short text into a day, SjekkDagsStemplinger checks
 * it, and the tests compare the message and the approved flag. A new fixture is built before every
 * test and table row, with the clock set to 20 March 2026 at 10:00, so the same stampings can
 * count as past, today or future. The stored groups, their quick buffer, the employee list and
 * Koder live outside the class. A test that changes a stored group therefore saves it and empties
 * the buffer before the next check.
 */
#include <QTest>

#include "core/engine/Dagvalidering.h"
#include "tests/support/Dagsoppsett.h"

using namespace Qt::StringLiterals;

namespace {

// The employees of the fixture.
enum : int { Vanlig = 1, Prosjektbundet = 2, Sykemeldt = 3, UtenArbeidstid = 4 };

// The expected messages are compared whole, so spelling and spacing count, down to the final space
// in AvsluttDagen.
const QString Rekkefoelge = u"Tidene må være i riktig rekkefølge."_s;
const QString PaalagtPaaUt = u"Kode for start av pålagt overtid kan bare benyttes på en innstempling."_s;
const QString FravaerPaaInn =
    u"Kode for start av betalt fravær,sykdom eller reisetid kan bare benyttes på en utstempling."_s;
const QString AvsluttDagen = u"Du må avslutte dagen. "_s;
const QString FullDag = u"Du må jobbe full arbeidsdag for å kunne sette pålagt overtid."_s;
const QString AlleredeOvertid = u"Du har allerede overtid, og du kan derfor ikke sette kode for pålagt overtid."_s;
const QString IngenArbeidstid =
    u"Det er ikke satt opp noe arbeistid for denne dagen. Du kan derfor ikke benytte deg av pålagt overtid. Be "
    u"Korvanta systemansvarlig om å legge deg inn i en arbeidstidgruppe."_s;
const QString IkkeKlokkeslett =
    u"I henhold til arbeidstidsavtale er pålagt overtid ikke tillatt for dette klokkeslettet. Kontakt "
    u"personalavdelingen. For å sjekke hvordan arbeidstiden er definert for denne dagen, tast Ctrl + T"_s;
const QString KodeINormaltid =
    u"Det er ikke tillatt å ha inn-/utstemplinger innenfor normaltiden når man samtidig har benyttet fraværskode. "
    u"Tast CTRL+T for å se hvordan arbeidstiden er satt opp."_s;
const QString KodeRundtNormaltid =
    u"Det er ikke tillatt å ha en innstempling før normaltiden og en utstempling etter normaltiden når man samtidig "
    u"har benyttet fraværskode. Tast CTRL+T for å se hvordan arbeidstiden er satt opp."_s;
const QString VaktPaaUt = u"Beklager, men det er ikke tillatt å ha vaktkode på en utstempling. Kode for vakt (v) er "
                          u"bare gyldig på innstemplinger."_s;
const QString VaktKlokkeslett =
    u"Beklager, men det er ikke tillatt å sette en vaktkode på dette klokkeslettet. Koden for start av vakt må ligge "
    u"innenfor tidligvakt eller senvakt intervallet definert av din Korvanta Administrator."_s;
const QString FlereVakter = u"Beklager, men du har startet flere vakter innenfor samme vakt-intervallet. Dette er "
                            u"ikke tillatt for denne vaktordningen."_s;

} // namespace

class TestDagvalidering : public QObject {
    Q_OBJECT

    std::unique_ptr<Arbeidstidsdata> m_data;
    // Borrowed pointer to employee 9 of the current fixture. It has to be set again in init, since
    // the fixture is replaced between tests.
    Ansatt* m_leder = nullptr;

private slots:
    // Today is Friday 20 March 2026; Thursday the 19th is yesterday, Tuesday the 17th a special
    // day off, Sunday the 15th free. Absence codes: "FE" (a) with no special flags, "FRI" (c)
    // allowed on days off, "AVS" (h) allowed with stampings in normal time, "KUR" (k) without
    // lunch deduction.
    void init()
    {
        m_data = std::make_unique<Arbeidstidsdata>(QDateTime(QDate(2026, 3, 20), QTime(10, 0)));
        auto g = Dagtidgruppe();
        // Must be on for the table rows where a manager overrides; the test that needs a refusal
        // turns it off and saves the group again.
        g->AdminKanOverstyre = true;
        LagreHeleGruppe(*g);
        // These three get working time from 1 January to 31 December with year 0, which the rows
        // rely on to cover March 2026. UtenArbeidstid is left out, so its rows reach the answers
        // for a day without any working time.
        for (int nr : {Vanlig, Prosjektbundet, Sykemeldt}) {
            Ansatt& a = m_data->ansatt(nr, 1, 2026);
            LeggTilGruppe(a, 3, 1, 1, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);
        }
        m_data->ansatt(UtenArbeidstid, 1, 2026);
        Ansatt& p = *finn(Prosjektbundet);
        // The access constants are bit positions, hence the shifts; |= keeps the rights the
        // employee already has.
        p.Tilgang |= (1u << ProsjektregistreringTilgang) | (1u << KreverProsjektnummerTilgang);
        // From and to are both 19 March 2026 and the rate is 100, so he is fully sick on that one
        // day, on top of the yearly working time.
        LeggTilGruppe(*finn(Sykemeldt), 3, 19, 3, 2026, 19, 3, 2026, 0, Sykemelding, 100);
        // The manager starts without working time. The test that judges his own day has to add it
        // first.
        m_leder = &m_data->ansatt(9, 1, 2026);
        m_leder->Tilgang |= (1u << SystemansvarligTilgang);
        // The last argument holds flags: bit 3 allows the code on days off, bit 4 allows stampings
        // in normal time, bit 5 marks it as having no lunch deduction. FE leaves the argument at
        // its default.
        m_data->fravaerskode('a', "FE", 15);
        m_data->fravaerskode('c', "FRI", 15, 7 | (1 << 3));
        m_data->fravaerskode('h', "AVS", 11, 7 | (1 << 4));
        m_data->fravaerskode('k', "KUR", 15, 7 | (1 << 5));
    }
    void cleanup() { m_data.reset(); }

    // Qt Test calls this before init, so rows may hold only plain values and nothing from the
    // fixture. In the day text, arrivals and departures alternate and hours are decimal (11.5 is
    // 11:30); a letter after the hour is the stamping's code, and #5 gives project 5.
    void dag_data()
    {
        QTest::addColumn<int>("ansatt");
        QTest::addColumn<int>("dato"); // day of March 2026
        QTest::addColumn<QString>("dag");
        QTest::addColumn<int>("dagskode");
        QTest::addColumn<double>("kreditert");
        QTest::addColumn<bool>("leder");
        QTest::addColumn<QString>("melding"); // empty: the day is accepted

        // The defaults describe an accepted day without a code, judged by the employee himself.
        // Credited hours and the manager flag come after the message, so a row that needs them
        // must give the message too, as QString() when the day should pass.
        const auto rad = [](const char* navn, int ansatt, int dato, const char* dag, char kode = ' ',
                            const QString& melding = QString(), double kreditert = 0, bool leder = false) {
            QTest::newRow(navn) << ansatt << dato << QString::fromLatin1(dag) << int(kode) << kreditert << leder
                                << melding;
        };

        rad("empty day", Vanlig, 19, "");
        rad("ordinary day", Vanlig, 19, "8 11.5L 12 16");
        rad("absence code on an empty day", Vanlig, 19, "", 'a');

        // The absence code of the day.
        rad("code on a day fully sick", Sykemeldt, 19, "", 'a',
            u"Det er ikke tillatt å sette fraværskode på en dag som du allerede er 100% sykemeldt."_s);
        rad("no code on a day fully sick", Sykemeldt, 19, "8 16");
        rad("code on a day off", Vanlig, 15, "", 'a', u"Det er ikke tillatt å sette fraværskode på en fridag."_s);
        rad("code on a special day off", Vanlig, 17, "", 'a',
            u"Det er ikke tillatt å sette fraværskode på en fridag."_s);
        rad("code allowed on a day off", Vanlig, 15, "", 'c');
        // No code 'd' is set up in init, yet the Sunday is accepted just as for 'c', the letter
        // before it.
        rad("changed form of the code", Vanlig, 15, "", 'd');
        // The message quotes the name of the code, not its letter, so this text depends on "KUR"
        // in init.
        rad("code without lunch deduction with the lunch letter", Vanlig, 19, "13 14L", 'k',
            u"Det er ikke tillatt å benytte koden \"KUR\" samtidig som ut til lunsj koden (L) er benyttet."_s);
        rad("code and stampings in normal time", Vanlig, 19, "8 12", 'a', KodeINormaltid);
        rad("code and stampings in the lunch", Vanlig, 19, "11.6 11.9", 'a', KodeINormaltid);
        // The departure at 8 and the arrival at 15.5 lie exactly on the edges of normal time, and
        // an edge does not count as inside.
        rad("code and stampings touching normal time", Vanlig, 19, "7 8 15.5 17", 'a');
        rad("code and overtime", Vanlig, 19, "17 19", 'a');
        rad("code allowed in normal time", Vanlig, 19, "8 12", 'h');
        // Neither 7 nor 16 lies inside normal time, so looking at each stamping alone would find
        // nothing. The pair as a whole spans the day and has its own message.
        rad("code and a pair around normal time", Vanlig, 19, "7 16", 'a', KodeRundtNormaltid);
        rad("code allowed around normal time", Vanlig, 19, "7 16", 'h');

        // Order and the kind of stamping each letter belongs to.
        rad("a slot less than a minute early", Vanlig, 19, "8 7.99");
        // A minute is about 0.0167 hours. Going back from 8 to 7.99 is 36 seconds and tolerated,
        // while 7.98 is 72 seconds back and refused.
        rad("a slot more than a minute early", Vanlig, 19, "8 7.98", ' ', Rekkefoelge);
        // The O at 9 sits on a departure and would be refused too, but the step back from 9 to 8.5
        // is reported first.
        rad("order before letters", Vanlig, 19, "8 9O 8.5 10", ' ', Rekkefoelge);
        rad("imposed overtime on a departure", Vanlig, 19, "8 16O 17 18", ' ', PaalagtPaaUt);
        rad("sick letter on an arrival", Vanlig, 19, "8S 16", ' ', FravaerPaaInn);
        // Lower-case letters count like capitals, here on the third stamping, which is an arrival.
        rad("paid absence letter on an arrival", Vanlig, 19, "8 10 12b 16", ' ', FravaerPaaInn);
        rad("sick letter on a departure", Vanlig, 19, "8 10S 12 16");

        // Open periods on a past day.
        rad("paid absence left open", Vanlig, 19, "8 14B", ' ', u"Du må avslutte det betalte fraværet."_s);
        rad("lunch left open", Vanlig, 19, "8 11.5L", ' ', u"Du må avslutte lunsjen."_s);
        rad("sickness left open", Vanlig, 19, "8 12s", ' ', u"Du må avslutte sykefraværet."_s);
        // The same 16O got another message above, where 17 and 18 followed it. As the last
        // stamping of a past day it counts as overtime that was started and not ended.
        rad("imposed overtime left open", Vanlig, 19, "8 16O", ' ', u"Du må avslutte pålagt overtid."_s);
        // The 20th is the fixture's today, so the lunch may still be running; the same stampings
        // on the 19th are refused.
        rad("lunch open today", Vanlig, 20, "8 11.5L");
        rad("day left open", Vanlig, 19, "8", ' ', AvsluttDagen);
        rad("day open today", Vanlig, 20, "8");
        // The exception for open days covers today alone: a day ahead of the clock gets the same
        // answer as a past one.
        rad("day open on a future day", Vanlig, 23, "8", ' ', AvsluttDagen);

        // Imposed overtime at its arrival.
        rad("imposed overtime after the day", Vanlig, 19, "8 16 16O 18");
        rad("imposed overtime reachable later", Vanlig, 19, "8 12 12O 18");
        // The start at 21 lies in an interval for imposed overtime, but a single hour is no full
        // day. The next two rows lift the refusal, one through a manager and one through 7.5
        // credited hours.
        rad("imposed overtime in its interval", Vanlig, 19, "21O 22", ' ', FullDag);
        rad("imposed overtime in its interval, manager overrides", Vanlig, 19, "21O 22", ' ', QString(), 0, true);
        rad("imposed overtime after a night shift", Vanlig, 19, "21O 22", ' ', QString(), 7.5);
        rad("imposed overtime in ordinary overtime", Vanlig, 19, "18O 19", ' ', AlleredeOvertid);
        rad("imposed overtime outside every interval", Vanlig, 19, "23O 23.5", ' ', IkkeKlokkeslett);
        rad("imposed overtime without working time", UtenArbeidstid, 19, "8O 9", ' ', IngenArbeidstid);
        // The override waives the full-day demand but cannot supply an interval that the group
        // lacks at 23, so the manager gets the same message as the employee.
        rad("manager cannot override a missing interval", Vanlig, 19, "23O 23.5", ' ', IkkeKlokkeslett, 0, true);

        // Duty starts: early window 6-8, late window 16-20 on working days.
        rad("duty letter on a departure", Vanlig, 19, "6 7V", ' ', VaktPaaUt);
        rad("one early duty", Vanlig, 19, "6.5V 7");
        // The early window 6-8 includes its end, so a start at exactly 8 is accepted.
        rad("duty on the end of its window", Vanlig, 19, "8V 9");
        rad("duty outside the windows", Vanlig, 19, "12V 13", ' ', VaktKlokkeslett);
        // The starts at 6 and 7 fall in the same window, which is what makes the day invalid; the
        // next row also has two starts, but one in each window.
        rad("two early duties", Vanlig, 19, "6V 6.5 7v 7.5", ' ', FlereVakter);
        rad("one early and one late duty", Vanlig, 19, "6V 7 17V 18");
        rad("duty on a day without on-call scheme", UtenArbeidstid, 19, "6.5V 7", ' ', VaktKlokkeslett);

        // Projects.
        rad("project-bound, every arrival with a project", Prosjektbundet, 19, "8#5 12 12.5#6 16");
        // The number in the message counts all stampings from 1, departures included: 8, 12 and
        // 12.5 make the second arrival number 3.
        rad("project-bound, second arrival without", Prosjektbundet, 19, "8#5 12 12.5 16", ' ',
            u"Manglende prosjektnummeret (registrering nr. 3). Du må fylle inn prosjektnummeret på alle "
            u"innstemplinger før endringen kan godkjennes."_s);
        rad("project on the departure does not count", Prosjektbundet, 19, "8 12#5", ' ',
            u"Manglende prosjektnummeret (registrering nr. 1). Du må fylle inn prosjektnummeret på alle "
            u"innstemplinger før endringen kan godkjennes."_s);
        rad("no project needed", Vanlig, 19, "8 12 12.5 16");
    }
    void dag()
    {
        QFETCH(int, ansatt);
        QFETCH(int, dato);
        QFETCH(QString, dag);
        QFETCH(int, dagskode);
        QFETCH(double, kreditert);
        QFETCH(bool, leder);
        QFETCH(QString, melding);
        // The manager flag changes only who is acting. The day judged still belongs to the
        // employee of the row, who otherwise acts for himself.
        const Ansatt* bruker = leder ? m_leder : finn(ansatt);
        const Dagsjekk svar =
            SjekkDagsStemplinger(*finn(ansatt), Dag(dag, char(dagskode)), dato, 3, 2026, kreditert, bruker);
        QCOMPARE(svar.melding, melding);
        // Approval and message must agree: a day is approved exactly when the message is empty.
        QCOMPARE(svar.godkjent, melding.isEmpty());
    }

    // A manager may let imposed overtime stand only where the group allows it.
    void lederOverstyrerBareNaarGruppenTillater()
    {
        auto g = Dagtidgruppe();
        g->AdminKanOverstyre = false;
        LagreHeleGruppe(*g);
        // Emptying the quick buffer after a save keeps an earlier copy of the group from hiding
        // the changed flag.
        TomGruppeHurtigbuffer();
        const Dagsjekk svar = SjekkDagsStemplinger(*finn(Vanlig), Dag("21O 22"), 19, 3, 2026, 0, m_leder);
        QCOMPARE(svar.melding, FullDag);
        // A user who does not manage him cannot override where the group allows it.
        g->AdminKanOverstyre = true;
        LagreHeleGruppe(*g);
        TomGruppeHurtigbuffer();
        QCOMPARE(SjekkDagsStemplinger(*finn(Vanlig), Dag("21O 22"), 19, 3, 2026, 0, finn(Prosjektbundet)).melding,
                 FullDag);
        QCOMPARE(SjekkDagsStemplinger(*finn(Vanlig), Dag("21O 22"), 19, 3, 2026, 0, nullptr).melding, FullDag);
        // Where the group allows it the manager overrides for the employee, never on his own day.
        QCOMPARE(SjekkDagsStemplinger(*finn(Vanlig), Dag("21O 22"), 19, 3, 2026, 0, m_leder).melding, QString());
        // Without working time his day would stop at the message for a missing set-up, as for
        // UtenArbeidstid, and never reach the full-day rule tested here.
        LeggTilGruppe(*m_leder, 3, 1, 1, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);
        TomGruppeHurtigbuffer();
        QCOMPARE(SjekkDagsStemplinger(*m_leder, Dag("21O 22"), 19, 3, 2026, 0, m_leder).melding, FullDag);
    }

    // The order of the checks decides which message a day with several faults gets.
    void foersteFeilVinner_data()
    {
        QTest::addColumn<QString>("dag");
        QTest::addColumn<int>("dagskode");
        QTest::addColumn<QString>("melding");

        // Going from 12 back to 8 is also an order fault, yet the absence code is reported.
        QTest::newRow("code in normal time before order") << "12 8" << int('a') << KodeINormaltid;
        // Three stampings also leave the day without a departure, but the step from 9 back to 8
        // comes first.
        QTest::newRow("order before an open day") << "9 8 10" << int(' ') << Rekkefoelge;
        // The arrival at 12 ends the lunch, so what remains to report is the day without a last
        // departure.
        QTest::newRow("open lunch before an open day") << "8 11.5L 12" << int(' ') << AvsluttDagen;
        // The overtime at 21 would fail the full-day rule, but the absence opened at 22 is
        // reported before it.
        QTest::newRow("open period before imposed overtime")
            << "21O 22B" << int(' ') << u"Du må avslutte det betalte fraværet."_s;
        // Both 23O and 23.5V lie outside their intervals; the overtime message wins.
        QTest::newRow("imposed overtime before duty") << "23O 23.5 23.5V 24" << int(' ') << IkkeKlokkeslett;
    }
    void foersteFeilVinner()
    {
        QFETCH(QString, dag);
        QFETCH(int, dagskode);
        QFETCH(QString, melding);
        const Dagsjekk svar =
            SjekkDagsStemplinger(*finn(Vanlig), Dag(dag, char(dagskode)), 19, 3, 2026, 0, finn(Vanlig));
        QVERIFY(!svar.godkjent);
        QCOMPARE(svar.melding, melding);
    }

    // A travel letter counts only when the set-up gives one; a blank set-up letter never matches
    // an ordinary stamping.
    void reisekode()
    {
        const Ansatt& a = *finn(Vanlig);
        QVERIFY(SjekkDagsStemplinger(a, Dag("8 16"), 19, 3, 2026, 0, &a).godkjent);
        Koder.ReiseKode = 'R';
        QCOMPARE(SjekkDagsStemplinger(a, Dag("8R 16"), 19, 3, 2026, 0, &a).melding, FravaerPaaInn);
        // The lower-case r matches the 'R' of the set-up, and the period it opens on a past day
        // must be closed.
        QCOMPARE(SjekkDagsStemplinger(a, Dag("8 14r"), 19, 3, 2026, 0, &a).melding, u"Du må avslutte reisetiden."_s);
        Koder.ReiseKode = 'E'; // the changed-entry letter: a travel period never has to be closed
        QVERIFY(SjekkDagsStemplinger(a, Dag("8 16E"), 19, 3, 2026, 0, &a).godkjent);
    }

    // A stamping-type letter left blank in the set-up is not in use: the blank letters of
    // ordinary stampings must not count as that type.
    void blankeKoderErIkkeIBruk()
    {
        const Ansatt& a = *finn(Vanlig);
        Koder.LunsjKode = ' ';
        Koder.BetaltFravaerKode = ' ';
        Koder.SykKode = ' ';
        // If a blank letter counted as lunch, this day would be refused, because 'k' may not be
        // combined with the lunch letter.
        QCOMPARE(SjekkDagsStemplinger(a, Dag("14 15", 'k'), 21, 3, 2026, 0, &a).melding, QString());
        // If a blank letter counted as paid absence or sickness, the arrival at 8 would be refused
        // as carrying a departure code.
        QCOMPARE(SjekkDagsStemplinger(a, Dag("8 12 13 16"), 19, 3, 2026, 0, &a).melding, QString());
    }

private:
    // Searches the shared employee list and returns a pointer the caller does not own, or null for
    // an unknown number. The tests dereference it unchecked, so they may ask only for employees
    // that init has created.
    Ansatt* finn(int nr)
    {
        for (const auto& a : AnsattListe)
            if (a->AnsattNr == nr)
                return a.get();
        return nullptr;
    }
};

// Provides a main without a GUI application. The moc include has to follow because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestDagvalidering)
#include "tst_Dagvalidering.moc"
