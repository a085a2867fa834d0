/*
 * Checks how employees are tied to working time groups by main, time-limited and sick leave
 * periods. The first tests call the rule functions directly on employees in memory; the later ones
 * go through DragNWork and the attach dialog. The dialogs are modal, so a test installs a handler
 * with settNesteSvar before it calls DragNWork, and the handler fills in the form, checks it and
 * closes it. What was saved is read back with lagret, which closes the window and reloads the
 * employees, so it comes last in a test.
 */
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "admin/TMainForm.h"
#include "admin/employees/TJobbMedAnsatte.h"
#include "admin/groups/Medlemstre.h"
#include "admin/groups/TAdminDragForm.h"
#include "admin/groups/TJobbMedArbeidstidgrupper.h"
#include "admin/groups/TStartTurnusValgForm.h"
#include "admin/groups/TTAllDlgForm.h"
#include "admin/groups/Tilknytningsregler.h"
#include "core/data/DatoKlokke.h"
#include "core/engine/Ansatt.h"
#include "tests/admin/Adminfikstur.h"
#include "tests/support/Skjermbilde.h"

namespace {

using Periode = std::array<int, 7>; // group, from day, month, year, to day, month, year

// Flattens the periods to arrays so that whole lists can be compared at once. The order is kept,
// so a comparison also fails when the periods are right but stand in another order.
std::vector<Periode> Perioder(const Gruppeliste& liste)
{
    std::vector<Periode> p;
    for (const Gruppe& g : liste)
        p.push_back({g.GruppeNr, g.FraDag, g.FraMnd, g.FraAar, g.TilDag, g.TilMnd, g.TilAar});
    return p;
}

// Gives a choice of main working time for one employee. Tests that need sick leave, time-limited
// time or several employees set those flags on the result.
Tilknytningsvalg Hovedvalg(int gruppe, QDate fra, QDate til)
{
    Tilknytningsvalg v;
    v.gruppeNr = gruppe;
    v.fra = fra;
    v.til = til;
    return v;
}

// For example, {{1, 1, 1, 0, 31, 12, 0}} gives an employee in group 1 from 1 January to 31
// December. Main periods carry year 0, since they count for every year.
std::unique_ptr<Ansatt> AnsattMed(std::initializer_list<Periode> hoved)
{
    auto a = NyAnsatt();
    for (const Periode& p : hoved)
        LeggTilGruppe(*a, p[0], p[1], p[2], p[3], p[4], p[5], p[6], 0, Hovedarbeidstid, 0);
    return a;
}

// Presses "&OK" in the attach dialog the next time it shows, after the change.
void OkEtter(std::function<void(TAdminDragForm&)> endring, bool forventLukket = true)
{
    // The change is moved into the handler because the handler runs after this function has
    // returned. A failed check in here marks the test as failed but leaves only the handler, so
    // the test body goes on.
    TAdminDragForm::settNesteSvar([endring = std::move(endring), forventLukket](TAdminDragForm& d) {
        // Runs before the click, so it can also prepare the answer to a question that OK raises.
        if (endring)
            endring(d);
        d.okKnapp()->click();
        QCOMPARE(d.isVisible(), !forventLukket);
    });
}

// Prepares the answer to an overlap question. The numbers match the Svar values used in
// flereAnsatte_data: 1 is yes, 2 yes to all, 3 no and 4 cancel.
void Svarer(int knapp, std::function<void(TTAllDlgForm&)> etter = {})
{
    TTAllDlgForm::settNesteSvar([knapp, etter = std::move(etter)](TTAllDlgForm& d) {
        // Must come before the click: the next question can follow at once, and its answer has to
        // be in place by then.
        if (etter)
            etter(d);
        d.bitBtn(knapp)->click();
    });
}

} // namespace

// Lets the struct be the type of a test data column. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Tilknytningsvalg)

class TestTilknytning : public QObject {
    Q_OBJECT

    Adminfikstur m_f;

    TJobbMedArbeidstidgrupper* grupper() const { return m_f.grupper(); }
    TJobbMedAnsatte* ansatte() const { return m_f.vindu->jobbMedAnsatte(); }
    // A reference to the live list, so a handler sees messages that arrive while the dialog is
    // still open.
    QStringList& meldinger() const { return m_f.miljoe->grensesnitt.meldinger; }

    void velgGruppe(int nr) { grupper()->velgRad(grupper()->FinnListViewGruppe(nr)); }

    // The stored periods, read back from the data directory once the window is gone.
    std::vector<Periode> lagret(int ansattNr, int art)
    {
        // The order matters: the window goes first, then the employees in memory, and only then
        // are they read again. Without the reload the test would see its own unsaved changes.
        // Employees fetched before this call belong to the old set, so a test takes what it needs
        // from them beforehand.
        m_f.lukkVindu();
        FrigiAlleAnsatte();
        LesAnsatte();
        const AnsattPtr a = FinnAnsatt(ansattNr);
        // An unknown employee gives an empty list, which fails against the expected periods, as
        // these are never empty.
        if (!a)
            return {};
        return Perioder(art == Hovedarbeidstid ? a->Hovedarbeidstider
                        : art == Sykemelding   ? a->Sykemeldinger
                                               : a->Tidsavgrensede);
    }

private slots:
    void initTestCase()
    {
        const QString feil = m_f.lagMal();
        QVERIFY2(feil.isEmpty(), qPrintable(feil));
    }
    void cleanupTestCase() { m_f.fjernMal(); }
    void init() { QVERIFY(m_f.start()); }
    void cleanup()
    {
        // The handlers are static and may hold references to a test's locals, so one that was not
        // used must not reach the next test.
        TAdminDragForm::settNesteSvar({});
        TTAllDlgForm::settNesteSvar({});
        TStartTurnusValgForm::settNesteSvar({});
        m_f.rydd();
    }

    // What OK refuses before anything changes.
    void sjekk_data()
    {
        QTest::addColumn<Tilknytningsvalg>("valg");
        QTest::addColumn<bool>("endring");
        QTest::addColumn<QString>("feil");
        const QString flere = QStringLiteral("Feil. Tidsrom \"fra\" må være mindre enn tidsrom \"til\" ved behandling "
                                             "av flere ansatte. ");
        const QString fraTil = QStringLiteral("Feil. Tidsrom \"fra\" må være mindre enn tidsrom \"til\". ");
        const QString prosent = QStringLiteral("Feil. Tallet for prosentvis sykemelding må være mellom 1 og 100.");
        // The same choice is altered from row to row, and each row stores a copy of it as it
        // stands then. Moving a row or an assignment therefore changes what the later rows test.
        Tilknytningsvalg syk = Hovedvalg(0, QDate(2026, 3, 1), QDate(2026, 3, 31));
        syk.sykemelding = true;
        syk.prosentTekst = QStringLiteral("0");
        QTest::newRow("syk 0 %") << syk << false << prosent;
        // The decimal comma has to be understood: 100,5 is refused as out of range, not as
        // something that is no number.
        syk.prosentTekst = QStringLiteral("100,5");
        QTest::newRow("syk over 100 %") << syk << false << prosent;
        syk.prosentTekst = QStringLiteral("halv");
        QTest::newRow("syk ikke et tall")
            << syk << false << QStringLiteral("Beklager, men \"halv\" er en ugyldig verdi!");
        syk.prosentTekst = QStringLiteral("50");
        QTest::newRow("syk 50 %") << syk << false << QString();
        // From here on the percentage is not used, so "0" passes, and the next row fails on its
        // dates alone.
        syk.prosentsats = false;
        syk.prosentTekst = QStringLiteral("0");
        QTest::newRow("annen arbeidstid") << syk << false << QString();
        // One employee, yet the text about several is expected: sick leave and time-limited
        // periods get it whenever the dates run backwards.
        syk.til = QDate(2026, 2, 1);
        QTest::newRow("syk baklengs") << syk << false << flere;
        // Day and month run forwards here, from 1 May to 1 June, but the year goes back, so the
        // check has to look at the year as well.
        Tilknytningsvalg tids = Hovedvalg(1, QDate(2026, 5, 1), QDate(2025, 6, 1));
        tids.tidsavgrenset = true;
        QTest::newRow("tidsavgrenset baklengs") << tids << false << flere;
        // October to March is allowed when creating for one employee, because it can be split at
        // the new year. A change has a single period to put it in, and several employees are not
        // split, so both are refused.
        Tilknytningsvalg hoved = Hovedvalg(1, QDate(2026, 10, 1), QDate(2026, 3, 31));
        QTest::newRow("hoved over årsskiftet, en ansatt") << hoved << false << QString();
        QTest::newRow("hoved over årsskiftet, endring") << hoved << true << fraTil;
        hoved.flereAnsatte = true;
        QTest::newRow("hoved over årsskiftet, flere") << hoved << false << fraTil;
        hoved.til = QDate(2026, 12, 31);
        QTest::newRow("hoved, flere") << hoved << false << QString();
    }
    void sjekk()
    {
        QFETCH(Tilknytningsvalg, valg);
        QFETCH(bool, endring);
        float prosent = -1;
        // An empty text means that the choice is accepted.
        QTEST(SjekkTilknytning(valg, prosent, endring), "feil");
    }

    // A main period from October to March for one employee becomes two, replacing the all-year one.
    void aarsskifteDeles()
    {
        auto a = AnsattMed({{1, 1, 1, 0, 31, 12, 0}});
        const Tilknytningsvalg v = Hovedvalg(2, QDate(2026, 10, 1), QDate(2026, 3, 31));
        const Opprettelse r = OpprettForEn(*a, v, 0, [](const QString&) {
            // QFAIL returns without a value, which does not compile in a function that returns
            // Svar, so it sits in a small lambda of its own.
            [] { QFAIL("no question is asked"); }();
            return Svar::Avbryt;
        });
        QVERIFY(r.lagret && r.lukk && r.feil.isEmpty());
        // 1 October to 31 March is stored as 1 January to 31 March and 1 October to 31 December,
        // in calendar order and with the year dropped.
        QCOMPARE(Perioder(a->Hovedarbeidstider),
                 std::vector<Periode>({{2, 1, 1, 0, 31, 3, 0}, {2, 1, 10, 0, 31, 12, 0}}));
    }

    // An overlap for one employee asks; yes replaces, no closes unchanged, cancel stays.
    void enAnsattOverlapp_data()
    {
        QTest::addColumn<int>("svar");
        QTest::addColumn<bool>("lagret");
        QTest::addColumn<bool>("lukk");
        QTest::addColumn<int>("gruppe");
        QTest::newRow("ja") << int(Svar::Ja) << true << true << 2;
        QTest::newRow("nei") << int(Svar::Nei) << false << true << 1;
        QTest::newRow("avbryt") << int(Svar::Avbryt) << false << false << 1;
    }
    void enAnsattOverlapp()
    {
        QFETCH(int, svar);
        auto a = AnsattMed({{1, 1, 1, 0, 31, 12, 0}});
        QStringList spurt;
        // June lies inside the all-year period of group 1, so there is exactly one conflict to ask
        // about.
        const Opprettelse r =
            OpprettForEn(*a, Hovedvalg(2, QDate(2026, 6, 1), QDate(2026, 6, 30)), 0, [&spurt, svar](const QString& t) {
                spurt << t;
                return static_cast<Svar>(svar);
            });
        QCOMPARE(spurt.size(), 1);
        QVERIFY(spurt[0].startsWith(u"Datoene overlapper hverandre! En ansatt kan ikke ha to ulike arbeidstidgrupper"));
        QTEST(r.lagret, "lagret");
        QTEST(r.lukk, "lukk");
        QCOMPARE(a->Hovedarbeidstider.size(), std::size_t(1)); // the all-year period is replaced
        // After a yes only group 2 is left: the all-year period is not cut up to keep group 1 for
        // the months around June.
        QTEST(int(a->Hovedarbeidstider.front().GruppeNr), "gruppe");
        // A sick leave over another is refused without a question.
        Tilknytningsvalg syk = Hovedvalg(0, QDate(2026, 3, 1), QDate(2026, 3, 10));
        syk.sykemelding = true;
        // No question function is given, since sick leave is either stored or refused without
        // asking.
        QVERIFY(OpprettForEn(*a, syk, 50, {}).lagret);
        // The first leave ends on 10 March and this one begins that day; both ends count, so a
        // single shared day is an overlap.
        syk.fra = QDate(2026, 3, 10);
        const Opprettelse s = OpprettForEn(*a, syk, 50, {});
        QVERIFY(!s.lagret && !s.lukk);
        QVERIFY(s.feil.startsWith(u"Feil. Sykemeldingsdatoene/periodene overlapper hverandre!"));
    }

    // A change into an overlap puts the old period back as it was.
    void endringRullesTilbake()
    {
        auto a = AnsattMed({{1, 1, 1, 0, 30, 6, 0}, {2, 1, 7, 0, 31, 12, 0}});
        const std::vector<Periode> foer = Perioder(a->Hovedarbeidstider);
        // Stretching the first period to 31 July runs into group 2, which begins on 1 July.
        const Endringsresultat r =
            EndreTilknytning(*a, &a->Hovedarbeidstider.front(), Hovedvalg(3, QDate(2026, 1, 1), QDate(2026, 7, 31)), 0);
        QCOMPARE(r.feil, OverlappArbeidstid);
        QCOMPARE(Perioder(a->Hovedarbeidstider), foer);
        // The result tells which period to go on with. The next call uses it rather than an older
        // pointer, since a change may alter the list that the pointer leads into.
        QCOMPARE(r.periode, &a->Hovedarbeidstider.front());
        const Endringsresultat ok =
            EndreTilknytning(*a, r.periode, Hovedvalg(3, QDate(2026, 2, 1), QDate(2026, 6, 30)), 0);
        QVERIFY(ok.feil.isEmpty());
        QCOMPARE(Perioder(a->Hovedarbeidstider),
                 std::vector<Periode>({{3, 1, 2, 0, 30, 6, 0}, {2, 1, 7, 0, 31, 12, 0}}));
        // Turning it into time-limited working time moves it to the other list.
        Tilknytningsvalg tids = Hovedvalg(3, QDate(2026, 2, 1), QDate(2026, 2, 28));
        tids.tidsavgrenset = true;
        QVERIFY(EndreTilknytning(*a, ok.periode, tids, 0).feil.isEmpty());
        // The time-limited period keeps its years, unlike the main period it came from, and the
        // main list is left with group 2 alone.
        QCOMPARE(Perioder(a->Tidsavgrensede), std::vector<Periode>({{3, 1, 2, 2026, 28, 2, 2026}}));
        QCOMPARE(a->Hovedarbeidstider.size(), std::size_t(1));
    }

    // Several employees: one question per conflict until "Ja til a&lt"; "&Avbryt" stops with the
    // ones handled so far saved.
    void flereAnsatte_data()
    {
        QTest::addColumn<QList<int>>("svar");
        QTest::addColumn<int>("spurt");
        QTest::addColumn<int>("lagret");
        QTest::addColumn<bool>("stoppet");
        QTest::addColumn<QList<int>>("grupper"); // main period's group of each employee afterwards
        // Employee a has no main period, while b and c are in group 1 all year, so only these two
        // can conflict. Yes to all at b also covers c: one question, three saved. Yes and then no
        // asks twice and saves a and b. Cancel at b saves only a, and c is never reached.
        QTest::newRow("ja til alt") << QList<int>{2} << 1 << 3 << false << QList<int>{3, 3, 3};
        QTest::newRow("ja, nei") << QList<int>{1, 3} << 2 << 2 << false << QList<int>{3, 3, 1};
        QTest::newRow("avbryt") << QList<int>{4} << 1 << 1 << true << QList<int>{3, 1, 1};
    }
    void flereAnsatte()
    {
        QFETCH(QList<int>, svar);
        auto a = AnsattMed({});
        auto b = AnsattMed({{1, 1, 1, 0, 31, 12, 0}});
        auto c = AnsattMed({{1, 1, 1, 0, 31, 12, 0}});
        Tilknytningsvalg v = Hovedvalg(3, QDate(2026, 1, 1), QDate(2026, 12, 31));
        // Needed for the rules for several employees; the periods are otherwise as for one.
        v.flereAnsatte = true;
        int spurt = 0;
        QList<const Ansatt*> lagretListe;
        QList<const Ansatt*> behandlet;
        const Flereresultat r = OpprettForFlere(
            {a.get(), b.get(), c.get()}, v, 0, [&](const Ansatt& x) { behandlet << &x; },
            [&](const Ansatt&) {
                ++spurt;
                // Each question uses up one answer, so a row must list as many as it expects
                // questions; takeFirst needs a list that is not empty.
                return static_cast<Svar>(svar.takeFirst());
            },
            [&](Ansatt& x) { lagretListe << &x; });
        QTEST(spurt, "spurt");
        QTEST(r.lagret, "lagret");
        QTEST(r.stoppet, "stoppet");
        // The count reported must agree with the number of employees actually handed over for
        // saving.
        QCOMPARE(lagretListe.size(), r.lagret);
        QFETCH(QList<int>, grupper);
        const Ansatt* alle[] = {a.get(), b.get(), c.get()};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(int(alle[i]->Hovedarbeidstider.front().GruppeNr), grupper[i]);
    }

    void turnusuke()
    {
        // Week 1 of a three-week rota started on Monday 30 November 2026; 17 December is in week 3.
        QCOMPARE(TurnusukeTekst(DagNr(30, 11, 2026), 3, QDate(2026, 12, 17)), QStringLiteral("Turnusuke nr 3"));
        // 21 December is 21 days after the start, exactly three full weeks, so the count is back
        // at week 1. 17 December is 17 days after it, two full weeks and three days, hence week 3.
        QCOMPARE(TurnusukeTekst(DagNr(30, 11, 2026), 3, QDate(2026, 12, 21)), QStringLiteral("Turnusuke nr 1"));
    }

    // The dialog on the demo data: what it needs before it shows anything.
    void forutsetninger()
    {
        m_f.aapneGruppevindu(1);
        ansatte()->velgIngen();
        // Stays in place for the six calls below and fails the test if one of them opens the
        // dialog.
        TAdminDragForm::settNesteSvar([](TAdminDragForm&) { QFAIL("the dialog is not shown"); });
        // The second argument is the task: 1 drops, 2 changes and 3 creates. The first tells what
        // it works on: 1 the selected employees' main working time, 11 their sick leave and 2 the
        // group side with its members tree.
        QVERIFY(!m_f.vindu->DragNWork(1, 3)); // no employee
        QVERIFY(!m_f.vindu->DragNWork(11, 3));
        // An employee is now selected but no period in the lists, so a change still has nothing to
        // work on.
        ansatte()->velgRad(0);
        QVERIFY(!m_f.vindu->DragNWork(1, 2)); // no period selected
        QVERIFY(!m_f.vindu->DragNWork(11, 2));
        grupper()->velgIngen();
        QVERIFY(!m_f.vindu->DragNWork(2, 1)); // no group
        QVERIFY(!m_f.vindu->DragNWork(2, 2)); // no period node
        TAdminDragForm::settNesteSvar({});
        // All six are turned down silently, without a message.
        QVERIFY(meldinger().isEmpty());
        // Creating with no group selected selects the first one.
        TAdminDragForm::settNesteSvar([](TAdminDragForm& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Opprett ny tilknytning til arbeidstidgruppe"));
            // The group selected in the list is not carried over to the dialog here, which is why
            // OK starts out disabled.
            QCOMPARE(d.muligeArbeidstidgrupperComboBox()->currentIndex(), -1);
            QVERIFY(!d.okKnapp()->isEnabled()); // no group chosen yet
            // Main working time repeats each year, so the dialog leaves the year out; sick leave
            // shows it.
            QCOMPARE(d.fra()->displayFormat(), QStringLiteral("dd.MM"));
            QVERIFY(d.prosentSatsEdit()->isHidden());
            d.reject();
        });
        // A rejected dialog makes DragNWork return false.
        QVERIFY(!m_f.vindu->DragNWork(1, 3));
        QVERIFY(grupper()->valgtGruppe());
    }

    // Three employees dropped on a group where two already have main working time: asked once
    // per conflict, the status bar follows, and everything is saved.
    void slippTreAnsatte()
    {
        m_f.aapneGruppevindu(1);
        const AnsattPtr a = FinnAnsatt(3);
        const AnsattPtr b = FinnAnsatt(4);
        const AnsattPtr c = FinnAnsatt(5);
        // Employee 3 is made free of main working time, so that only 4 and 5 lead to a question.
        a->Hovedarbeidstider.clear();
        velgGruppe(3);
        ansatte()->velgAnsatte({a, b, c});
        QStringList status;
        m_f.vindu->tilknytningsdialog()->statuslinje = [&status](const QString& t) { status << t; };
        OkEtter([](TAdminDragForm& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Dra & Slipp"));
            QCOMPARE(d.muligeArbeidstidgrupperComboBox()->currentText(), QStringLiteral("Deltid 4 dager"));
            QVERIFY(!d.turnusButton()->isEnabled()); // several employees
            QCOMPARE(d.memo1()->toPlainText().count(QStringLiteral("; ")), 3);
            // Set before OK is clicked, because the questions come during that click. The first is
            // answered with yes, and its check prepares the no for the second.
            Svarer(1, [](TTAllDlgForm& s) {
                QVERIFY(s.label1()->text().startsWith(u"Navn: "));
                QCOMPARE(s.label2()->text(), QStringLiteral("Eksisterende arbeidstidtilknyttning/medlemskap finnes "
                                                            "i dette intervallet. Vil du overskrive?"));
                QVERIFY(!s.bitBtn(2)->isHidden());
                Svarer(3);
            });
        });
        QVERIFY(m_f.vindu->DragNWork(1, 1));
        // One text for each of the three employees, and then an empty one that clears the status
        // bar.
        QCOMPARE(status.size(), 4);
        QVERIFY(status[0].startsWith(u"Behandler ansatte: "));
        QCOMPARE(status.last(), QString());
        // The order of the employee list decides who is asked first; one said yes, one no.
        int nye = 0;
        for (const AnsattPtr x : {b, c})
            nye += x->Hovedarbeidstider.front().GruppeNr == 3;
        QCOMPARE(nye, 1);
        // Employee 3 had no conflict and gets the dialog's untouched dates, the whole year.
        QCOMPARE(lagret(3, Hovedarbeidstid), std::vector<Periode>({{3, 1, 1, 0, 31, 12, 0}}));
    }

    // "&Avbryt" in the middle leaves the dialog open; what was handled before is saved.
    void avbrytHolderDialogenAapen()
    {
        m_f.aapneGruppevindu(1);
        // The first two rows have no main working time; the third is asked about and cancelled.
        const AnsattPtr a = ansatte()->ansattIRad(3);
        const AnsattPtr b = ansatte()->ansattIRad(4);
        const AnsattPtr c = ansatte()->ansattIRad(5);
        a->Hovedarbeidstider.clear();
        b->Hovedarbeidstider.clear();
        const int gruppeC = c->Hovedarbeidstider.front().GruppeNr;
        const int nrB = b->AnsattNr;
        // The new group must differ from the one employee c already has, so that an unchanged c
        // can be told from an overwritten one.
        velgGruppe(gruppeC == 3 ? 2 : 3);
        const int ny = gruppeC == 3 ? 2 : 3;
        ansatte()->velgAnsatte({a, b, c});
        // The false says that the dialog must still be showing after OK, since the question was
        // cancelled.
        OkEtter([](TAdminDragForm&) { Svarer(4); }, false);
        QVERIFY(!m_f.vindu->DragNWork(1, 1));
        QCOMPARE(int(c->Hovedarbeidstider.front().GruppeNr), gruppeC);
        // Employee b is the last one handled before the cancel, so finding b on disk shows that
        // the earlier ones were saved.
        QCOMPARE(lagret(nrB, Hovedarbeidstid), std::vector<Periode>({{ny, 1, 1, 0, 31, 12, 0}}));
    }

    // The rota start chosen in the dialog shows this week's rota week and is stored with the change.
    void turnusstart()
    {
        m_f.aapneGruppevindu(1);
        AnsattPtr a = nullptr;
        // Looks for an employee whose first main period is in group 2, which has a rota of several
        // weeks; a rota of one week leaves the button disabled.
        for (int n = 3; n <= 12 && !a; ++n) {
            const AnsattPtr x = FinnAnsatt(n);
            if (x && !x->Hovedarbeidstider.empty() && x->Hovedarbeidstider.front().GruppeNr == 2)
                a = x;
        }
        QVERIFY(a);
        const int nr = a->AnsattNr;
        ansatte()->velgAnsatte({a});
        // Fills the period lists for the selected employee; before that there is no row 0 to
        // select.
        ansatte()->lesinndataGrupper();
        ansatte()->hovedarbeidstidListe()->topLevelItem(0)->setSelected(true);
        TAdminDragForm::settNesteSvar([](TAdminDragForm& d) {
            QVERIFY(d.turnusButton()->isEnabled());
            QVERIFY(d.turnusukeNrLabel()->isHidden());
            // Must be in place before the button is clicked, as the click opens the picker and
            // waits for it.
            TStartTurnusValgForm::settNesteSvar([](TStartTurnusValgForm& f) {
                // A Monday, the only weekday that the picker accepts.
                f.monthCalendar1()->setSelectedDate(QDate(2026, 11, 30));
                QVERIFY(f.Button1Click());
            });
            d.turnusButton()->click();
            QVERIFY(!d.turnusukeNrLabel()->isHidden());
            // Only the start of the text is checked, because the number depends on the day the
            // test runs.
            QVERIFY(d.turnusukeNrLabel()->text().startsWith(u"Turnusuke nr "));
            d.okKnapp()->click();
        });
        QVERIFY(m_f.vindu->DragNWork(1, 2));
        // The same reload as in lagret, done here because Periode does not carry the rota start.
        m_f.lukkVindu();
        FrigiAlleAnsatte();
        LesAnsatte();
        QCOMPARE(int(FinnAnsatt(nr)->Hovedarbeidstider.front().TurnusStart), DagNr(30, 11, 2026));
    }

    // One employee, October to March through the dialog: two periods, saved.
    void aarsskifteIDialogen()
    {
        m_f.aapneGruppevindu(1);
        const AnsattPtr a = FinnAnsatt(3);
        ansatte()->velgAnsatte({a});
        velgGruppe(2);
        // Group 2 is selected in the list, but the dialog's own choice, group 3, is the one that
        // counts.
        OkEtter([](TAdminDragForm& d) {
            d.muligeArbeidstidgrupperComboBox()->setCurrentIndex(
                d.muligeArbeidstidgrupperComboBox()->findText(QStringLiteral("Deltid 4 dager")));
            d.fra()->setDate(QDate(2026, 10, 1));
            d.til()->setDate(QDate(2026, 3, 31));
        });
        QVERIFY(m_f.vindu->DragNWork(1, 3));
        QCOMPARE(lagret(3, Hovedarbeidstid), std::vector<Periode>({{3, 1, 1, 0, 31, 3, 0}, {3, 1, 10, 0, 31, 12, 0}}));
    }

    // 0 % with "Prosentsats" is refused and the dialog keeps what was typed; with "Annen arbeidstid"
    // it is stored with 0 % and the chosen group.
    void sykemelding()
    {
        m_f.aapneGruppevindu(1);
        const AnsattPtr a = FinnAnsatt(3);
        ansatte()->velgAnsatte({a});
        TAdminDragForm::settNesteSvar([this](TAdminDragForm& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Opprett ny sykemelding"));
            QCOMPARE(d.radioGroup1()->title(), QStringLiteral("&Sykmeldt til"));
            QVERIFY(d.muligeArbeidstidgrupperComboBox()->isHidden());
            QVERIFY(d.turnusButton()->isHidden());
            QCOMPARE(d.fra()->displayFormat(), QStringLiteral("dd.MM.yyyy"));
            d.prosentSatsEdit()->setText(QStringLiteral("0"));
            d.fra()->setDate(QDate(2026, 12, 1));
            d.til()->setDate(QDate(2026, 12, 5));
            d.okKnapp()->click();
            QVERIFY(d.isVisible());
            QCOMPARE(meldinger().value(0),
                     QStringLiteral("Feil. Tallet for prosentvis sykemelding må være mellom 1 og 100."));
            // The refusal also gives one beep.
            QCOMPARE(m_f.lyd.antall, 1);
            QCOMPARE(d.prosentSatsEdit()->text(), QStringLiteral("0"));
            QCOMPARE(d.fra()->date(), QDate(2026, 12, 1));
            // Another working time needs a group, so OK goes off until one is chosen, although the
            // percentage is no longer asked for.
            d.valg(1)->click(); // another working time
            QVERIFY(!d.muligeArbeidstidgrupperComboBox()->isHidden());
            QVERIFY(!d.okKnapp()->isEnabled());
            d.muligeArbeidstidgrupperComboBox()->setCurrentIndex(
                d.muligeArbeidstidgrupperComboBox()->findText(QStringLiteral("Skift turnus")));
            QVERIFY(d.okKnapp()->isEnabled());
            d.okKnapp()->click();
            QVERIFY(!d.isVisible());
        });
        QVERIFY(m_f.vindu->DragNWork(11, 3));
        // Read before lagret, which lets go of this employee and loads a new one.
        QCOMPARE(a->Sykemeldinger.front().SykeProsent, 0.0f);
        // The dates are those typed before the refused attempt; they survived it and were stored
        // with group 2.
        QCOMPARE(lagret(3, Sykemelding), std::vector<Periode>({{2, 1, 12, 2026, 5, 12, 2026}}));
    }

    // A change from the employee's main-period list into an overlap is refused and undone; the
    // same change without the overlap is stored.
    void endringFraPeriodelisten()
    {
        m_f.aapneGruppevindu(1);
        const AnsattPtr a = FinnAnsatt(3);
        a->Hovedarbeidstider.clear();
        // The two periods meet without overlapping: 30 June is the last day of group 1 and 1 July
        // the first of group 2.
        LeggTilGruppe(*a, 1, 1, 1, 0, 30, 6, 0, 0, Hovedarbeidstid, 0);
        LeggTilGruppe(*a, 2, 1, 7, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);
        ansatte()->velgAnsatte({a});
        ansatte()->lesinndataGrupper();
        ansatte()->hovedarbeidstidListe()->topLevelItem(0)->setSelected(true);
        TAdminDragForm::settNesteSvar([this](TAdminDragForm& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Endre tilknytning av arbeidstid"));
            QCOMPARE(d.muligeArbeidstidgrupperComboBox()->currentText(), QStringLiteral("Kontor fleksitid"));
            QCOMPARE(d.til()->date(), QDate(2026, 6, 30));
            // 15 July lies inside group 2's period, so this OK must be refused.
            d.til()->setDate(QDate(2026, 7, 15));
            d.okKnapp()->click();
            QVERIFY(d.isVisible());
            QCOMPARE(meldinger().value(0), OverlappArbeidstid);
            // A to-date before the from-date would match no date: refused too.
            d.fra()->setDate(QDate(2026, 5, 1));
            d.til()->setDate(QDate(2026, 4, 1));
            d.okKnapp()->click();
            // Messages pile up over the attempts, so the second refusal stands at index 1.
            QCOMPARE(meldinger().value(1),
                     QStringLiteral("Feil. Tidsrom \"fra\" må være mindre enn tidsrom \"til\". "));
            d.fra()->setDate(QDate(2026, 2, 1));
            d.til()->setDate(QDate(2026, 6, 30));
            d.okKnapp()->click();
            QVERIFY(!d.isVisible());
        });
        QVERIFY(m_f.vindu->DragNWork(1, 2));
        // Only the third attempt left a mark: group 1 now begins on 1 February, and group 2 is
        // untouched.
        QCOMPARE(lagret(3, Hovedarbeidstid), std::vector<Periode>({{1, 1, 2, 0, 30, 6, 0}, {2, 1, 7, 0, 31, 12, 0}}));
    }

    // A department administrator opens another department's period from the members tree but
    // cannot press OK; a group of one rota week leaves "&Turnus start" disabled.
    void rettigheterOgTurnus()
    {
        m_f.aapneGruppevindu(2);
        velgGruppe(1);
        QTreeWidget* tre = grupper()->treeView1();
        QTreeWidgetItem* funnet = nullptr;
        // Walks the whole tree, since the period node lies below other levels. Some items may have
        // no node data, hence the null check.
        for (QTreeWidgetItemIterator it(tre); *it && !funnet; ++it) {
            const Medlemsnode* n = grupper()->node(*it);
            if (n && n->nivaa == PeriodeNivaa && n->ansatt == FinnAnsatt(1))
                funnet = *it;
        }
        QVERIFY(funnet);
        tre->setCurrentItem(funnet);
        TAdminDragForm::settNesteSvar([](TAdminDragForm& d) {
            QCOMPARE(d.memo1()->toPlainText(), HentFulltNavn(*FinnAnsatt(1)));
            QVERIFY(!d.okKnapp()->isEnabled());
            QVERIFY(!d.turnusButton()->isEnabled());
            // Called directly, so that the refusal does not rest on the disabled button alone.
            QVERIFY(!d.Button1Click());
            d.reject();
        });
        QVERIFY(!m_f.vindu->DragNWork(2, 2));
    }

    void skjermbilde()
    {
        // Pictures are taken only when a folder has been set; otherwise the test is skipped, not
        // failed.
        if (Skjermbildemappe().isEmpty())
            QSKIP("no folder for screenshots");
        m_f.aapneGruppevindu(1);
        ansatte()->velgAnsatte({FinnAnsatt(3), FinnAnsatt(4)});
        velgGruppe(1);
        TAdminDragForm::settNesteSvar([](TAdminDragForm& d) {
            Skjermbilde(d, QStringLiteral("TAdminDragForm"));
            TTAllDlgForm t;
            // The question dialog is opened by hand from inside the first one, and its handler
            // must be set before Spoer shows it. Both are rejected, so nothing is stored.
            TTAllDlgForm::settNesteSvar([](TTAllDlgForm& s) {
                Skjermbilde(s, QStringLiteral("TTAllDlgForm"));
                s.reject();
            });
            t.Spoer(QStringLiteral("Navn: Hansen, Per"),
                    QStringLiteral("Eksisterende arbeidstidtilknyttning/medlemskap "
                                   "finnes i dette intervallet. Vil du overskrive?"),
                    true);
            d.reject();
        });
        m_f.vindu->DragNWork(1, 1);
    }
};

QTEST_MAIN(TestTilknytning)
#include "tst_Tilknytning.moc"
