/*
 * Drives the new-employee wizard through the employee window with simulated keys and clicks, then
 * checks the employee it made in the window and in the data files. Each page class takes a
 * callback through settNesteSvar that acts as the user when that page opens. The tests therefore
 * set their callbacks first, send Ctrl+N, and read the outcome once that call returns. The fixture
 * m_f supplies the window, the recorded messages, the beep count and the data directory, and is
 * started and cleared around each test. Started with a special argument, the same program instead
 * acts as a second administrator who adds one employee and exits.
 */
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include "admin/Adminglobaler.h"
#include "admin/TMainForm.h"
#include "admin/employees/Ansattveiviser.h"
#include "admin/employees/TJobbMedAnsatte.h"
#include "admin/employees/TWizA.h"
#include "admin/employees/TWizB.h"
#include "admin/employees/TWizB2.h"
#include "admin/employees/TWizC.h"
#include "admin/employees/TWizD.h"
#include "admin/employees/TWizE.h"
#include "admin/employees/TWizF.h"
#include "admin/groups/TJobbMedArbeidstidgrupper.h"
#include "admin/wizard/TWiz2.h"
#include "admin/wizard/TWiz3.h"
#include "admin/wizard/TWiz4.h"
#include "admin/wizard/TWiz5.h"
#include "admin/wizard/TWiz6.h"
#include "admin/wizard/TWiz7.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/NyAnsattRegistrering.h"
#include "core/engine/Stempling.h"
#include "tests/admin/Adminfikstur.h"
#include "tests/support/Skjermbilde.h"
#include "tests/support/Stemplingsfikstur.h"

namespace {

// The demo data's groups.
constexpr int Kontor = 1;
constexpr int Turnus = 2;

// Flattens the main working times to one string so a whole year can be compared at once. Each
// period reads group:day.month-day.month/TurnusStart, so group 2 from 15 May to 14 September with
// start 0 gives "2:15.5-14.9/0". Periods keep their stored order with a space between them, and an
// employee without periods gives an empty string.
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

// The key a person presses to go on: Enter presses the page's default button.
void Enter(QWidget& side)
{
    // With no focused child the key goes to the page itself. Otherwise it starts at the focused
    // widget, as a real key press does, and reaches the page if that widget does not use it.
    QWidget* fokus = side.focusWidget() ? side.focusWidget() : &side;
    QTest::keyClick(fokus, Qt::Key_Return);
}

// A click on the round box of a choice, where a person aims.
void KlikkValg(QAbstractButton* valg)
{
    // Six pixels in from the left edge, at half height, hits the indicator. A radio button reacts
    // only on its indicator and label, so the middle of a wide one could miss.
    QTest::mouseClick(valg, Qt::LeftButton, {}, QPoint(6, valg->height() / 2));
}

// Chooses by visible text, so the tests do not depend on the order of the list. A name that is not
// there makes findText return -1, which leaves the list with nothing chosen.
void VelgGruppe(QComboBox* liste, const QString& navn)
{
    // The focus is moved here because Enter sends its key to the page's focus widget, so a later
    // Enter starts from this list.
    liste->setFocus();
    liste->setCurrentIndex(liste->findText(navn));
}

// What the guided pages are typed with.
struct Opplysninger {
    // The defaults are in lower case on purpose: the pages capitalise names while they are typed,
    // so the tests expect "Kari Ann" and "Østby" back.
    QString fornavn = QStringLiteral("kari ann");
    QString etternavn = QStringLiteral("østby");
    // Four characters is the most the code field takes. The field keeps showing "ab12" as typed,
    // while the tests find the saved employee under "AB12".
    QString kode = QStringLiteral("ab12");
};

// Shared by main, which looks for it, and by kodeTattImens, which starts the program with it, so
// the two cannot drift apart.
const char* const AnnenAdministratorArg = "--annen-administrator";

// Another administrator's program on the same data directory adds an employee with the code.
int AnnenAdministrator(const QString& katalog, const QString& kode)
{
    // A fixed time keeps the run independent of the real date. It is the same day that
    // nyAnsattStemplerInn expects its stamping on.
    Klokke::settAktiv(new FastKlokke(QDateTime(QDate(2026, 12, 10), QTime(10, 0))));
    Datakatalog = katalog;
    // The prefix is the directory with a slash at the end, so a file name can be put straight
    // after it. It must follow the same directory as Datakatalog.
    DataPrefiks = katalog + u'/';
    LoggKatalog = katalog;
    Arbeidsstasjon = QStringLiteral("PC2");
    InstallerAnsattregisterTjenester();
    LesFastData();
    LesAnsatte();
    std::unique_ptr<Ansatt> ny = NyAnsatt();
    ny->Fornavn = "Annen";
    ny->Etternavn = "Administrators";
    ny->Kode = TekstTilLagret(kode);
    // Drops the employees held in memory before reading them again, so the register reflects what
    // the files hold at that moment. It is handed over as a callback because LeggTilNyAnsatt
    // decides when to read.
    const auto lesRegisteret = [] {
        FrigiAlleAnsatte();
        LesAnsatte();
    };
    // Becomes the exit code of the process: 0 when an employee came back, 1 when the adding was
    // refused. The test that starts the process requires 0.
    return LeggTilNyAnsatt(std::move(ny), lesRegisteret, "Adm2").ansatt ? 0 : 1;
}

} // namespace

// The new-employee wizard driven from the employee window as a person would: Ctrl+N, typing into
// the pages, Enter and the buttons, on the demo data.
class TestAnsattveiviservindu : public QObject {
    Q_OBJECT

    Adminfikstur m_f;

    TJobbMedAnsatte* ansatte() const { return m_f.vindu->jobbMedAnsatte(); }
    // Gives the fixture's own list, not a copy. Tests compare the whole list, so an expected
    // message has to be cleared before a later check that the list is empty.
    QStringList& meldinger() const { return m_f.miljoe->grensesnitt.meldinger; }

    // Opens the window logged in as the employee with the given number and brings the employee
    // list forward. The number decides what the wizard allows: avdelingsansvarlig passes 2 to get
    // a department administrator.
    void aapne(int innlogget = 1)
    {
        m_f.aapneGruppevindu(innlogget);
        m_f.vindu->aktiverBarn(AktivtBarn::Ansatte);
        // Keyboard focus and shortcuts work only in the active window, so it is activated before
        // the list takes the focus and before Ctrl+N is sent.
        QApplication::setActiveWindow(m_f.vindu);
        ansatte()->listView1()->setFocus();
    }
    // Returns when the wizard is over, which is why the tests check the result on the next line.
    // Callbacks for the pages must be in place before this call.
    void ctrlN() { QTest::keySequence(m_f.vindu, QKeySequence(Qt::CTRL | Qt::Key_N)); }

    // Scripts the guided pages from the first to the working-time page, typing the details; the
    // working-time page gets siste.
    void veiledet(const Opplysninger& o, bool sommertid, std::function<void(TWizF&)> siste)
    {
        // The callbacks run later, from ctrlN, when this method has returned. They therefore hold
        // their own copies of o and sommertid; a reference would outlive a temporary argument such
        // as {}. A test may set a page again afterwards, and the later callback replaces the one
        // set here.
        TWizA::settNesteSvar([](TWizA& s) { Enter(s); });
        TWizB::settNesteSvar([o](TWizB& s) {
            QTest::keyClicks(s.fornavn(), o.fornavn);
            QTest::keyClicks(s.etternavn(), o.etternavn);
            Enter(s);
        });
        TWizC::settNesteSvar([o](TWizC& s) {
            QTest::keyClicks(s.kode(), o.kode);
            Enter(s);
        });
        // Button 1 asks for separate summer and winter time. Left alone, the page keeps one
        // working time for the whole year, and the new employee gets a single period from 1.1 to
        // 31.12.
        TWizD::settNesteSvar([sommertid](TWizD& s) {
            if (sommertid)
                KlikkValg(s.radioGroup1()->button(1));
            Enter(s);
        });
        TWizE::settNesteSvar([](TWizE& s) { Enter(s); });
        TWizF::settNesteSvar(std::move(siste));
    }

private slots:
    void initTestCase()
    {
        // lagMal answers with an error text, and an empty one means success. It runs once for the
        // whole class, while init starts the fixture anew for each test.
        const QString feil = m_f.lagMal();
        QVERIFY2(feil.isEmpty(), qPrintable(feil));
    }
    void cleanupTestCase() { m_f.fjernMal(); }
    void init() { QVERIFY(m_f.start()); }
    void cleanup()
    {
        // The callbacks belong to the page classes, not to the test object, so one that was not
        // used would survive into the next test and hold references to locals that are gone. Qt
        // Test also runs cleanup after a failed test, so they are dropped then too.
        TWizA::settNesteSvar({});
        TWizB::settNesteSvar({});
        TWizC::settNesteSvar({});
        TWizD::settNesteSvar({});
        TWizE::settNesteSvar({});
        TWizF::settNesteSvar({});
        TWizB2::settNesteSvar({});
        TWiz2::settNesteSvar({});
        TWiz3::settNesteSvar({});
        TWiz4::settNesteSvar({});
        TWiz5::settNesteSvar({});
        TWiz6::settNesteSvar({});
        TWiz7::settNesteSvar({});
        m_f.rydd();
    }

    // A new user makes an employee with summer and winter time, typing through every page.
    void veiledetMedSommertid()
    {
        aapne();
        // A disabled action ignores its shortcut. This check makes that show here and not as a
        // wizard that does not open.
        QVERIFY(m_f.vindu->findChild<QAction*>(QStringLiteral("FileNew1"))->isEnabled());
        // On the first page there is nothing to go back to and nothing to finish yet, so only the
        // next button is open, and it holds the focus.
        TWizA::settNesteSvar([](TWizA& s) {
            Skjermbilde(s, QStringLiteral("TWizA"));
            QCOMPARE(s.windowTitle(), QStringLiteral("Ny ansatt"));
            QCOMPARE(s.ItemIndex(), Ansattvalg::Veiviser);
            QVERIFY(!s.tilbakeKnapp()->isEnabled());
            QVERIFY(!s.fullfoerKnapp()->isEnabled());
            QCOMPARE(s.focusWidget(), s.nesteKnapp());
            Enter(s);
        });
        TWizB::settNesteSvar([this](TWizB& s) {
            QVERIFY(s.avdeling()->isEnabled());
            QVERIFY(s.avdeling()->findText(QStringLiteral("PRODUKSJON")) >= 0);
            s.fornavn()->setFocus();
            QTest::keyClicks(s.fornavn(), QStringLiteral("kari ann"));
            QTest::keyClick(s.fornavn(), Qt::Key_Tab);
            QTest::keyClicks(s.etternavn(), QStringLiteral("østby"));
            // Nineteen digits are typed and the field keeps the first fifteen, 123456789012345.
            QTest::keyClicks(s.lonnsnr(), QStringLiteral("1234567890123456789"));
            // The text is sixteen characters long and the field takes fifteen, in upper case. The
            // "2" is lost and the space before it stays, hence "SALG OG MARKED " with a space at
            // the end, also in the file.
            QTest::keyClicks(s.avdeling()->lineEdit(), QStringLiteral("salg og marked 2"));
            // The page must be the active window for Tab to move the focus, and it is the leaving
            // of the field that sets off the check of its content.
            QApplication::setActiveWindow(&s);
            s.kjoenn()->setFocus();
            QTest::keyClicks(s.kjoenn(), QStringLiteral("x"));
            QTest::keyClick(s.kjoenn(), Qt::Key_Tab);
            // An unknown letter gives one message, empties the field and brings the focus back, so
            // the next key typed lands in the same field.
            QCOMPARE(meldinger(), QStringList{QStringLiteral("Ukjent kjønn. Må være \"M\",\"K\" eller blankt!")});
            QCOMPARE(s.kjoenn()->text(), QString());
            QCOMPARE(s.focusWidget(), s.kjoenn());
            QTest::keyClicks(s.kjoenn(), QStringLiteral("k"));
            QCOMPARE(s.fornavn()->text(), QStringLiteral("Kari Ann"));
            QCOMPARE(s.etternavn()->text(), QStringLiteral("Østby"));
            QCOMPARE(s.lonnsnr()->text(), QStringLiteral("123456789012345"));
            QCOMPARE(s.avdeling()->currentText(), QStringLiteral("SALG OG MARKED "));
            QCOMPARE(s.kjoenn()->text(), QStringLiteral("K"));
            Skjermbilde(s, QStringLiteral("TWizB"));
            // The message above was expected. It is removed so that the check after ctrlN sees
            // only messages from the rest of the run.
            meldinger().clear();
            Enter(s);
        });
        TWizC::settNesteSvar([](TWizC& s) {
            QCOMPARE(s.kode()->echoMode(), QLineEdit::Password);
            QVERIFY(s.timelisteKanEndres()->isChecked());
            QCOMPARE(s.systemansvarlig()->text(), QStringLiteral("&Systemansvarlig funksjon"));
            // Five characters are typed into a field for four, so the "x" is dropped.
            QTest::keyClicks(s.kode(), QStringLiteral("ab12x"));
            QCOMPARE(s.kode()->text(), QStringLiteral("ab12"));
            // This choice is what adds 64 to the access value checked at the end of the test.
            KlikkValg(s.sentralbord());
            Skjermbilde(s, QStringLiteral("TWizC"));
            Enter(s);
        });
        TWizD::settNesteSvar([](TWizD& s) {
            KlikkValg(s.radioGroup1()->button(1));
            Skjermbilde(s, QStringLiteral("TWizD"));
            Enter(s);
        });
        TWizE::settNesteSvar([](TWizE& s) {
            // Day and month are separate lists, joined here to check each suggested date in one
            // comparison: "15" and "mai" give "15mai".
            QCOMPARE(s.fraDag()->currentText() + s.fraMnd()->currentText(), QStringLiteral("15mai"));
            QCOMPARE(s.tilDag()->currentText() + s.tilMnd()->currentText(), QStringLiteral("14sep"));
            QVERIFY(s.lagNyArbeidstid()->isEnabled());
            QCOMPARE(s.gruppe()->currentIndex(), -1);
            // February offers its 29th and no more; the day chosen stays where it can.
            s.fraMnd()->setCurrentIndex(1);
            QCOMPARE(s.fraDag()->count(), 29);
            // The months are counted from 0, so index 4 is May. The day list grows back to 31
            // entries, and the 15th is still chosen after the visit to February.
            s.fraMnd()->setCurrentIndex(4);
            QCOMPARE(s.fraDag()->count(), 31);
            QCOMPARE(s.fraDag()->currentText(), QStringLiteral("15"));
            VelgGruppe(s.gruppe(), QStringLiteral("Skift turnus"));
            Skjermbilde(s, QStringLiteral("TWizE"));
            Enter(s);
        });
        // Summer time was given on the page before, so this one asks for the winter group. It is
        // the last page: Fullfør is the default button, and Enter therefore finishes the wizard.
        TWizF::settNesteSvar([](TWizF& s) {
            QCOMPARE(s.windowTitle(), QStringLiteral("Ny ansatt -  Arbeidstid"));
            QCOMPARE(s.overskrift()->text(), QStringLiteral("Fyll inn opplysninger om vintertid"));
            QVERIFY(s.fullfoerKnapp()->isDefault());
            QVERIFY(!s.nesteKnapp()->isEnabled());
            VelgGruppe(s.gruppe(), QStringLiteral("Kontor fleksitid"));
            Skjermbilde(s, QStringLiteral("TWizF"));
            Enter(s);
        });
        ctrlN();
        QVERIFY(meldinger().isEmpty());
        const AnsattPtr ny = ansatte()->valgtAnsatt();
        QVERIFY(ny);
        QCOMPARE(ansatte()->antallValgte(), 1);
        QCOMPARE(HentFulltNavn(*ny), QStringLiteral("Kari Ann Østby"));
        // What was written, read back from the files.
        m_f.vindu->FileRefresh();
        AnsattPtr lagret = nullptr;
        QVERIFY(FinnAnsattMedKode(QStringLiteral("AB12"), lagret, QString(), true));
        QCOMPARE(ansatte()->valgtAnsatt(), lagret);
        QCOMPARE(lagret->Etternavn, TekstTilLagret(QStringLiteral("Østby")));
        QCOMPARE(lagret->Avdeling, QByteArray("SALG OG MARKED "));
        QCOMPARE(lagret->Lonnsnr, QByteArray("123456789012345"));
        // The letter K is stored as 2; the copy test shows M stored as 1.
        QCOMPARE(int(lagret->Kjonn), 2);
        QCOMPARE(int(lagret->Tilgang), 63 | 64);
        // Summer runs from 15 May to 14 September with group 2. The winter group 1 takes the rest
        // of the year and, since a period does not cross New Year, is split in two: 1 January to
        // 14 May and 15 September to 31 December.
        QCOMPARE(Perioder(*lagret), QStringLiteral("1:1.1-14.5/0 2:15.5-14.9/0 1:15.9-31.12/0"));
        Skjermbilde(*m_f.vindu, QStringLiteral("Hovedvindu etter veiviser"));
    }

    // A copy takes the employee selected in the employee window; a card user's copy gets the typed
    // identity and a hidden code nobody has, inactive employees included.
    void kopi_data()
    {
        QTest::addColumn<bool>("kortbruker");
        QTest::newRow("code user") << false;
        QTest::newRow("card user") << true;
    }
    void kopi()
    {
        QFETCH(bool, kortbruker);
        aapne();
        const AnsattPtr kilde = FinnAnsatt(3);
        // An external identity is what makes the source a card user. It is set before the wizard
        // opens, because the copy page chooses its label, echo mode and length limit from the
        // source.
        if (kortbruker)
            kilde->EksternId = "0099887766";
        ansatte()->velgAnsatte({kilde});
        const int rader = ansatte()->antallRader();
        // Button 1 is the copy choice. Clicking it leaves the focus on the next button, so Enter
        // goes on to the copy page.
        TWizA::settNesteSvar([](TWizA& s) {
            KlikkValg(s.radioGroup1()->button(1));
            QCOMPARE(s.focusWidget(), s.nesteKnapp());
            Enter(s);
        });
        TWizB2::settNesteSvar([&](TWizB2& s) {
            QCOMPARE(s.kopierFra()->count(), rader);
            int rad = 0;
            // Finds the row the window shows the source on, since the page's list must follow the
            // same order. The loop has no end of its own and relies on the source being in the
            // list.
            while (ansatte()->ansattIRad(rad) != kilde)
                ++rad;
            QCOMPARE(s.kopierFra()->currentRow(), rad);
            QCOMPARE(s.kopierFra()->currentItem()->text(), ansatte()->navnIVisning().at(rad));
            QCOMPARE(s.KopierFraP, kilde);
            // The copy page is both second and last, so the employee is made from here and there
            // is no next page.
            QVERIFY(s.fullfoerKnapp()->isEnabled());
            QVERIFY(!s.nesteKnapp()->isEnabled());
            QCOMPARE(s.avdeling()->currentText(), TekstFraLagret(kilde->Avdeling));
            QCOMPARE(s.kodeEtikett()->text(), kortbruker ? QStringLiteral("ID-Kort/AD:") : QStringLiteral("Kode:"));
            QCOMPARE(s.kode()->echoMode(), kortbruker ? QLineEdit::Normal : QLineEdit::Password);
            QCOMPARE(s.kode()->maxLength(), kortbruker ? 17 : 4);
            QTest::keyClicks(s.fornavn(), QStringLiteral("Per"));
            QTest::keyClicks(s.etternavn(), QStringLiteral("Kopi"));
            QTest::keyClicks(s.kjoenn(), QStringLiteral("m"));
            QTest::keyClicks(s.kode(), kortbruker ? QStringLiteral("per.kopi@firma.no.x") : QStringLiteral("kp12x"));
            Skjermbilde(s, kortbruker ? QStringLiteral("TWizB2 kort") : QStringLiteral("TWizB2"));
            QTest::mouseClick(s.fullfoerKnapp(), Qt::LeftButton);
        });
        ctrlN();
        QVERIFY(meldinger().isEmpty());
        const AnsattPtr ny = ansatte()->valgtAnsatt();
        QVERIFY(ny && ny != kilde);
        QCOMPARE(HentFulltNavn(*ny), QStringLiteral("Per Kopi"));
        QCOMPARE(ansatte()->antallRader(), rader + 1);
        // The register is read again while an employee is added, so the source is fetched by
        // number before its fields are compared.
        const AnsattPtr kildeNaa = FinnAnsatt(3);
        QCOMPARE(Perioder(*ny), Perioder(*kildeNaa));
        QCOMPARE(ny->Seksjon, kildeNaa->Seksjon);
        QCOMPARE(int(ny->Kjonn), 1);
        if (kortbruker) {
            // The identity is stored in the case it was typed, unlike a code, which ends up in
            // upper case.
            QCOMPARE(ny->EksternId, QByteArray("per.kopi@firma.no"));
            QCOMPARE(ny->Kode.size(), 4);
            // Counts the rows that carry the generated code. The new employee is one of them, so
            // exactly 1 means that nobody else in the list has it.
            int med = 0;
            for (int i = 0; i < ansatte()->antallRader(); ++i)
                med += ansatte()->ansattIRad(i)->Kode == ny->Kode;
            QCOMPARE(med, 1);
        } else {
            QCOMPARE(ny->Kode, QByteArray("KP12"));
            QVERIFY(ny->EksternId.isEmpty());
        }
    }

    // "&Lag ny arbeidstid" on the working-time page runs the group wizard from its second page, up
    // and to the left of the page; the new group is chosen there and the employee gets it.
    void gruppeveiviserFraArbeidstid()
    {
        aapne();
        // Every page appears where the one before it stood.
        AnsattveiviserPlass = {300, 400};
        QPoint sideplass;
        QPoint gruppeplass;
        veiledet({}, false, [&](TWizF& s) {
            sideplass = s.pos();
            // The group wizard's pages are scripted from inside this page, before the click that
            // opens them. Its second page comes first here, so that page has no way back.
            TWiz2::settNesteSvar([&](TWiz2& g) {
                gruppeplass = g.pos();
                QVERIFY(!g.tilbakeKnapp()->isEnabled());
                g.nesteKnapp()->click();
            });
            // Each lambda has a type of its own. The plus sign turns them into plain function
            // pointers of one type, which the braced list needs to be looped over.
            for (auto* neste : {+[] { TWiz3::settNesteSvar([](TWiz3& g) { g.nesteKnapp()->click(); }); },
                                +[] { TWiz4::settNesteSvar([](TWiz4& g) { g.nesteKnapp()->click(); }); },
                                +[] { TWiz5::settNesteSvar([](TWiz5& g) { g.nesteKnapp()->click(); }); },
                                +[] { TWiz6::settNesteSvar([](TWiz6& g) { g.nesteKnapp()->click(); }); }})
                neste();
            TWiz7::settNesteSvar([](TWiz7& g) {
                // The field is marked first so that the typing replaces a name already there
                // instead of being added to it.
                g.edit1()->selectAll();
                QTest::keyClicks(g.edit1(), QStringLiteral("Kveldsvakt"));
                g.fullfoerKnapp()->click();
            });
            // The click returns when the group wizard is finished, so the new group can be checked
            // as chosen on the next line.
            QTest::mouseClick(s.lagNyArbeidstid(), Qt::LeftButton);
            QCOMPARE(s.gruppe()->currentText(), QStringLiteral("Kveldsvakt"));
            Skjermbilde(s, QStringLiteral("TWizF med ny gruppe"));
            s.fullfoerKnapp()->click();
        });
        ctrlN();
        // The place is given with the distance from the top first: {300, 400} puts the page at x
        // 400, y 300. The group wizard opens 100 pixels further left and up, at x 300, y 200.
        QCOMPARE(sideplass, QPoint(400, 300));
        QCOMPARE(gruppeplass, QPoint(300, 200));
        QVERIFY(meldinger().isEmpty());
        // The summer page's list has the group too, not chosen.
        Ansattveiviser* v = m_f.vindu->ansattveiviser();
        // The wizard keeps its page objects after it has closed, so their lists can still be read
        // here.
        QVERIFY(v->wizE()->gruppe()->findText(QStringLiteral("Kveldsvakt")) >= 0);
        QCOMPARE(v->wizE()->gruppe()->currentIndex(), -1);
        const AnsattPtr ny = ansatte()->valgtAnsatt();
        QVERIFY(ny);
        const ListPtr gruppe = m_f.grupper()->valgtGruppe();
        QVERIFY(gruppe);
        QCOMPARE(TekstFraLagret(gruppe->Navn), QStringLiteral("Kveldsvakt"));
        // The number of the new group is taken from the group window, not written as a constant.
        // With one working time for the year there is a single period.
        QCOMPARE(Perioder(*ny), QStringLiteral("%1:1.1-31.12/0").arg(gruppe->GruppeNr));
    }

    // The employee the wizard made stamps in with his code, as the clock looks him up.
    void nyAnsattStemplerInn()
    {
        aapne();
        veiledet({}, false, [](TWizF& s) {
            VelgGruppe(s.gruppe(), QStringLiteral("Kontor fleksitid"));
            Enter(s);
        });
        ctrlN();
        QVERIFY(meldinger().isEmpty());
        StemplingsvinduerVakt vakt;
        AnsattPtr ved = nullptr;
        // The code is looked up in lower case, as typed, and still finds the employee.
        QVERIFY(FinnAnsattMedKode(QStringLiteral("ab12"), ved, QString(), false));
        QCOMPARE(HentFulltNavn(*ved), QStringLiteral("Kari Ann Østby"));
        HentDagensDato();
        HentKlokken();
        QVERIFY(StempleInn(*ved, 0, false, QString(), 10.0));
        // The status is read again after the stamping, so the check below does not rest on what
        // the object held before.
        QVERIFY(LesStemplingsstatus(*ved));
        QCOMPARE(int(ved->Status.Inne), 1);
        // The stamping at 10.0 is read back from the day's data as "10". The date must agree with
        // the day the fixture's clock stands on.
        QCOMPARE(Stemplingsfikstur::stemplinger(Stemplingsfikstur::dagFra(ved->AnsattNr, QDate(2026, 12, 10))),
                 QStringLiteral("10"));
    }

    // Cancelling on any page, by its button or by Esc, makes nothing and writes no file.
    void avbryt_data()
    {
        QTest::addColumn<QString>("side");
        QTest::addColumn<bool>("esc");
        // One row for each page a user can cancel from. The last two rows repeat the two finishing
        // pages with Esc in place of the button.
        for (const char* side : {"A", "B", "C", "D", "E", "F", "B2"})
            QTest::newRow(side) << QString::fromLatin1(side) << false;
        QTest::newRow("F by Esc") << QStringLiteral("F") << true;
        QTest::newRow("B2 by Esc") << QStringLiteral("B2") << true;
    }
    void avbryt()
    {
        QFETCH(QString, side);
        QFETCH(bool, esc);
        aapne();
        // The files are recorded after the window is opened, so anything the opening writes is not
        // counted against the wizard.
        const auto foer = m_f.filer();
        const int rader = ansatte()->antallRader();
        // Proves that the page to be cancelled was reached. Without it the test would also pass if
        // the wizard had not opened at all.
        bool vist = false;
        const auto avbryt = [&vist, esc](Veiviserside& s) {
            vist = true;
            if (esc)
                QTest::keyClick(&s, Qt::Key_Escape);
            else
                QTest::mouseClick(s.avbrytKnapp(), Qt::LeftButton);
        };
        const auto videre = [](QWidget& s) { Enter(s); };
        TWizA::settNesteSvar([&](TWizA& s) {
            // The copy page is reached only through the copy choice; the other rows keep the
            // guided path.
            if (side == QLatin1String("B2"))
                s.radioGroup1()->button(1)->click();
            // The pages before the wanted one go on and the wanted one cancels. For "C", pages A
            // and B press Enter and C stops the run.
            side == QLatin1String("A") ? avbryt(s) : videre(s);
        });
        TWizB::settNesteSvar([&](TWizB& s) {
            QTest::keyClicks(s.etternavn(), QStringLiteral("Avbrutt"));
            side == QLatin1String("B") ? avbryt(s) : videre(s);
        });
        TWizC::settNesteSvar([&](TWizC& s) {
            QTest::keyClicks(s.kode(), QStringLiteral("ZZ9"));
            side == QLatin1String("C") ? avbryt(s) : videre(s);
        });
        TWizD::settNesteSvar([&](TWizD& s) {
            // Summer time is chosen so that page E comes between D and F. Otherwise the row for E
            // would not reach its page.
            s.radioGroup1()->button(1)->click();
            side == QLatin1String("D") ? avbryt(s) : videre(s);
        });
        TWizE::settNesteSvar([&](TWizE& s) { side == QLatin1String("E") ? avbryt(s) : videre(s); });
        TWizF::settNesteSvar([&](TWizF& s) { avbryt(s); });
        TWizB2::settNesteSvar([&](TWizB2& s) {
            QTest::keyClicks(s.etternavn(), QStringLiteral("Avbrutt"));
            QTest::keyClicks(s.kode(), QStringLiteral("ZZ9"));
            avbryt(s);
        });
        ctrlN();
        QVERIFY(vist);
        // The first page leaves -1 behind when it is cancelled, and the later ones leave -99.
        QCOMPARE(m_f.vindu->ansattveiviser()->NesteSide, side == QLatin1String("A") ? -1 : -99);
        QCOMPARE(ansatte()->antallRader(), rader);
        QVERIFY(m_f.filer() == foer);
        QVERIFY(meldinger().isEmpty());
    }

    // Each refusal of the working-time page's "&Fullfør" beeps, says why and goes back to the page
    // of the field, which still holds what was typed.
    void avvisningPaaArbeidstid_data()
    {
        QTest::addColumn<QString>("etternavn");
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<QString>("tilbakeTil");
        // The last column names the page the wizard must return to: B holds the names and C the
        // code.
        QTest::newRow("blank last name") << ""
                                         << "ab12"
                                         << "Feil. Etternavn må fylles inn!"
                                         << "B";
        QTest::newRow("blank code") << "Østby"
                                    << ""
                                    << "Feil. Kode må fylles inn!"
                                    << "C";
        QTest::newRow("code of an active employee") << "Østby"
                                                    << "1003"
                                                    << "Feil. Kode er i bruk fra før. Finn på en annen kode!"
                                                    << "C";
        // This code belongs to employee 5, whom the test body makes inactive. A code stays taken
        // even when its owner is no longer active.
        QTest::newRow("code of an inactive employee") << "Østby"
                                                      << "1005"
                                                      << "Feil. Kode er i bruk fra før. Finn på en annen kode!"
                                                      << "C";
        // The star is not typed. The test body replaces it with the name of employee 4, so the row
        // holds whatever names the demo data has.
        QTest::newRow("name in use") << "*"
                                     << "ab12"
                                     << "Feil. Navnet på den nye brukeren finnes fra før. Alle navn må være unike!"
                                     << "B";
    }
    void avvisningPaaArbeidstid()
    {
        QFETCH(QString, etternavn);
        QFETCH(QString, kode);
        QFETCH(QString, melding);
        QFETCH(QString, tilbakeTil);
        aapne();
        FinnAnsatt(5)->Inaktiv = 1;
        Opplysninger o;
        o.etternavn = etternavn;
        o.kode = kode;
        if (etternavn == QLatin1String("*")) {
            // The name is typed in lower case and capitalised by the page, so the refusal has to
            // come from the name as it ends up in the field.
            o.fornavn = TekstFraLagret(FinnAnsatt(4)->Fornavn).toLower();
            o.etternavn = TekstFraLagret(FinnAnsatt(4)->Etternavn).toLower();
        }
        // The last name as the page shows it, each word capitalised as typed.
        const QString vistEtternavn = etternavn == QLatin1String("*") ? TekstFraLagret(FinnAnsatt(4)->Etternavn)
                                      : etternavn.isEmpty()           ? QString()
                                                                      : QStringLiteral("Østby");
        const auto foer = m_f.filer();
        // Beeps are counted from here, so exactly one more is expected whatever sounded before.
        const int pip = m_f.lyd.antall;
        // Provides the way forward through the pages. The callback given for the last page is
        // replaced below.
        veiledet(o, false, [](TWizF& s) { Enter(s); });
        bool tilbake = false;
        // Runs on the page the wizard returned to: one message, one beep and the field as it was
        // typed. The cancel at the end closes the wizard so that ctrlN can return.
        const auto sjekk = [&, o](Veiviserside& s, QLineEdit* felt, const QString& typet) {
            tilbake = true;
            QCOMPARE(meldinger(), QStringList{melding});
            QCOMPARE(m_f.lyd.antall, pip + 1);
            QCOMPARE(felt->text(), typet);
            Skjermbilde(s, QStringLiteral("Avvist ") + QString::fromLatin1(QTest::currentDataTag()));
            s.avbrytKnapp()->click();
        };
        // The pages are scripted afresh for the way back.
        TWizF::settNesteSvar([&](TWizF& s) {
            // The callback for the way back is set only now, when page B or C has been passed
            // once. Set earlier, it would replace the one needed on the way forward.
            if (tilbakeTil == QLatin1String("B"))
                TWizB::settNesteSvar([&](TWizB& b) { sjekk(b, b.etternavn(), vistEtternavn); });
            else
                TWizC::settNesteSvar([&](TWizC& c) { sjekk(c, c.kode(), kode); });
            Enter(s);
        });
        ctrlN();
        QVERIFY(tilbake);
        QVERIFY(m_f.filer() == foer);
    }

    // The copy page's refusals keep the page open with the focus on the field to mend; mended, it
    // makes the employee.
    void avvisningPaaKopi_data()
    {
        QTest::addColumn<QString>("etternavn");
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QString>("seksjon");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<QString>("felt");
        QTest::newRow("blank last name") << ""
                                         << "kp1"
                                         << ""
                                         << "Feil. Etternavn må fylles inn!"
                                         << "Etternavn";
        QTest::newRow("blank code") << "Kopi"
                                    << ""
                                    << ""
                                    << "Feil. Kode må fylles inn!"
                                    << "Kode";
        QTest::newRow("code of an inactive employee") << "Kopi"
                                                      << "1005"
                                                      << ""
                                                      << "Feil. Kode er i bruk fra før. Finn på en annen kode!"
                                                      << "Kode";
        // The department typed in the test, ADMINISTRASJON, has 14 characters and this section 25.
        // Together that is 39, over the limit of 30.
        QTest::newRow("department and section too long")
            << "Kopi"
            << "kp1"
            << "EN SEKSJON MED LANGT NAVN"
            << "Beklager, men feltene Avdeling og Seksjon kan tilsammen ikke inneholde mer enn 30 tegn. Dette er en "
               "begrensning i systemet."
            << "Avdeling";
    }
    void avvisningPaaKopi()
    {
        QFETCH(QString, etternavn);
        QFETCH(QString, kode);
        QFETCH(QString, seksjon);
        QFETCH(QString, melding);
        QFETCH(QString, felt);
        aapne();
        FinnAnsatt(5)->Inaktiv = 1;
        const AnsattPtr kilde = FinnAnsatt(3);
        // The section is given to the source, not typed, because the copy page has the new
        // employee take it over from there.
        if (!seksjon.isEmpty())
            kilde->Seksjon = TekstTilLagret(seksjon);
        ansatte()->velgAnsatte({kilde});
        const int rader = ansatte()->antallRader();
        const int pip = m_f.lyd.antall;
        TWizA::settNesteSvar([](TWizA& s) {
            s.radioGroup1()->button(1)->click();
            Enter(s);
        });
        TWizB2::settNesteSvar([&](TWizB2& s) {
            QTest::keyClicks(s.fornavn(), QStringLiteral("Per"));
            QTest::keyClicks(s.etternavn(), etternavn);
            QTest::keyClicks(s.kode(), kode);
            if (!seksjon.isEmpty())
                s.avdeling()->setEditText(QStringLiteral("ADMINISTRASJON"));
            QTest::mouseClick(s.fullfoerKnapp(), Qt::LeftButton);
            // A refusal here does not close the page, so the same callback can go on to check it,
            // mend it and press again.
            QVERIFY(s.isVisible());
            QCOMPARE(meldinger(), QStringList{melding});
            QCOMPARE(m_f.lyd.antall, pip + 1);
            // A focused widget without a name is taken as the inner part of a field, and the name
            // of its parent is compared instead.
            QCOMPARE(s.focusWidget()->objectName().isEmpty() ? s.focusWidget()->parentWidget()->objectName()
                                                             : s.focusWidget()->objectName(),
                     felt);
            QCOMPARE(s.etternavn()->text(), etternavn);
            QCOMPARE(s.kode()->text(), kode);
            // Mended, the same press makes him.
            s.etternavn()->setText(QStringLiteral("Kopi"));
            s.kode()->setText(QStringLiteral("KP1"));
            // In the row with the long section this gives 5 and 25 characters, exactly 30, which
            // is still accepted.
            s.avdeling()->setEditText(QStringLiteral("LAGER"));
            meldinger().clear();
            QTest::mouseClick(s.fullfoerKnapp(), Qt::LeftButton);
        });
        ctrlN();
        QVERIFY(meldinger().isEmpty());
        QCOMPARE(ansatte()->antallRader(), rader + 1);
        QCOMPARE(ansatte()->valgtAnsatt()->Kode, QByteArray("KP1"));
    }

    // Another administrator adds an employee with the same code while the last page is open: the
    // save, checked again on the register as read under the adding lock, is refused with the
    // wizard's message and goes back to the page with the code, which keeps what was typed.
    // Mended there, the employee is made.
    void kodeTattImens_data()
    {
        QTest::addColumn<bool>("kopi");
        QTest::newRow("guided") << false;
        QTest::newRow("copy") << true;
    }
    void kodeTattImens()
    {
        QFETCH(bool, kopi);
        aapne();
        const AnsattPtr kilde = FinnAnsatt(3);
        // The section is copied now because the register is read again during the save, and the
        // source object should not be used after that.
        const QByteArray kildeSeksjon = kilde->Seksjon;
        ansatte()->velgAnsatte({kilde});
        // Runs this same program as a separate process on the test's data directory, and waits for
        // it to end. When it returns, the other employee is in the files while this window still
        // holds the register it read earlier.
        const auto annenLeggerTil = [this] {
            QProcess annen;
            annen.setProcessChannelMode(QProcess::ForwardedChannels);
            annen.start(QCoreApplication::applicationFilePath(),
                        {QString::fromLatin1(AnnenAdministratorArg), m_f.data(), QStringLiteral("AB12")});
            QVERIFY(annen.waitForFinished(60000));
            QCOMPARE(annen.exitCode(), 0);
        };
        const QString iBruk = QStringLiteral("Feil. Kode er i bruk fra før. Finn på en annen kode!");
        bool tilbake = false;
        if (kopi) {
            TWizA::settNesteSvar([](TWizA& s) {
                s.radioGroup1()->button(1)->click();
                Enter(s);
            });
            TWizB2::settNesteSvar([&](TWizB2& s) {
                QTest::keyClicks(s.fornavn(), QStringLiteral("Per"));
                QTest::keyClicks(s.etternavn(), QStringLiteral("Kopi"));
                QTest::keyClicks(s.kode(), QStringLiteral("ab12"));
                // The order matters: the other administrator adds after the wizard has opened and
                // just before Fullfør. The code is then free in the register in memory and taken
                // in the files.
                annenLeggerTil();
                // The page is shown again after this refusal, unlike those it finds by itself, so
                // it needs a second callback. That one is set before the press that leads to it.
                TWizB2::settNesteSvar([&](TWizB2& igjen) {
                    tilbake = true;
                    QCOMPARE(meldinger(), QStringList{iBruk});
                    QCOMPARE(igjen.fornavn()->text(), QStringLiteral("Per"));
                    QCOMPARE(igjen.etternavn()->text(), QStringLiteral("Kopi"));
                    QCOMPARE(igjen.kode()->text(), QStringLiteral("ab12"));
                    QVERIFY(igjen.KopierFraP);
                    // The source is compared by number and not with kilde, since the register has
                    // been read again and the object may be a new one.
                    QCOMPARE(int(igjen.KopierFraP->AnsattNr), 3);
                    meldinger().clear();
                    igjen.kode()->setText(QStringLiteral("ab13"));
                    QTest::mouseClick(igjen.fullfoerKnapp(), Qt::LeftButton);
                });
                QTest::mouseClick(s.fullfoerKnapp(), Qt::LeftButton);
            });
        } else {
            veiledet(Opplysninger{}, false, [&](TWizF& s) {
                annenLeggerTil();
                // The refusal leads back to the code page, and from there the user goes forward
                // once more. D and F have used their first callbacks and get new ones; E is not on
                // the path for a single working time.
                TWizC::settNesteSvar([&](TWizC& c) {
                    tilbake = true;
                    QCOMPARE(meldinger(), QStringList{iBruk});
                    QCOMPARE(c.kode()->text(), QStringLiteral("ab12"));
                    meldinger().clear();
                    c.kode()->setText(QStringLiteral("ab13"));
                    Enter(c);
                });
                TWizD::settNesteSvar([](TWizD& d) { Enter(d); });
                TWizF::settNesteSvar([](TWizF& f) { Enter(f); });
                Enter(s);
            });
        }
        ctrlN();
        QVERIFY(tilbake);
        QVERIFY(meldinger().isEmpty());
        // Both are in the register as read from the files, each with his own code.
        m_f.vindu->FileRefresh();
        AnsattPtr annen = nullptr;
        QVERIFY(FinnAnsattMedKode(QStringLiteral("AB12"), annen, QString(), true));
        QCOMPARE(annen->Etternavn, QByteArray("Administrators"));
        AnsattPtr var = nullptr;
        QVERIFY(FinnAnsattMedKode(QStringLiteral("AB13"), var, QString(), true));
        QCOMPARE(HentFulltNavn(*var), kopi ? QStringLiteral("Per Kopi") : QStringLiteral("Kari Ann Østby"));
        if (kopi)
            QCOMPARE(var->Seksjon, kildeSeksjon);
        // The window's selection must follow the employee over the new reading and point to the
        // object now in the register.
        QCOMPARE(ansatte()->valgtAnsatt(), var);
    }

    // New with an edited employee asks the save question first: his edits are saved (or dropped)
    // before the wizard opens.
    void endringLagresFoerst_data()
    {
        QTest::addColumn<bool>("svar");
        QTest::newRow("saved") << true;
        QTest::newRow("dropped") << false;
    }
    void endringLagresFoerst()
    {
        QFETCH(bool, svar);
        aapne();
        ansatte()->velgAnsatte({FinnAnsatt(5)});
        const QByteArray foer = FinnAnsatt(5)->Fornavn;
        ansatte()->fornavnfelt()->setFocus();
        ansatte()->fornavnfelt()->selectAll();
        QTest::keyClicks(ansatte()->fornavnfelt(), QStringLiteral("Endret"));
        QVERIFY(ansatte()->AnsattEndret);
        // The answer is set before Ctrl+N because the question comes before the first wizard page.
        Vindusgrensesnitt::settNesteSvar(svar);
        bool vist = false;
        TWizA::settNesteSvar([&](TWizA& s) {
            vist = true;
            // By the time the first page opens the question has been asked, once, and the save
            // action is off because no edit is left waiting.
            QCOMPARE(Vindusgrensesnitt::visteTekster(), QStringList{QStringLiteral("Vil du lagre endringer?")});
            QVERIFY(!m_f.vindu->findChild<QAction*>(QStringLiteral("FileSave1"))->isEnabled());
            s.avbrytKnapp()->click();
        });
        ctrlN();
        QVERIFY(vist);
        QVERIFY(!ansatte()->AnsattEndret);
        m_f.vindu->FileRefresh();
        // Read back from the files: "Endret" after a yes, and the name he had before after a no.
        QCOMPARE(FinnAnsatt(5)->Fornavn, svar ? QByteArray("Endret") : foer);
    }

    // The third choice leaves the empty detail form to be filled and saved.
    void tomtSkjema()
    {
        aapne();
        // An employee is selected first so that the empty selection checked afterwards is the work
        // of the wizard.
        ansatte()->velgRad(2);
        TWizA::settNesteSvar([](TWizA& s) {
            // With this choice no page follows. Next is closed, and the finish button is opened
            // and given the focus, so Enter ends the wizard here.
            KlikkValg(s.radioGroup1()->button(2));
            QVERIFY(!s.nesteKnapp()->isEnabled());
            QVERIFY(s.fullfoerKnapp()->isEnabled());
            QCOMPARE(s.focusWidget(), s.fullfoerKnapp());
            Enter(s);
        });
        ctrlN();
        QCOMPARE(ansatte()->antallValgte(), 0);
        QCOMPARE(m_f.vindu->statusBar()->currentMessage(),
                 QStringLiteral("Fyll inn ansattopplysninger. Trykk på Lagre knappen når du er ferdig."));
        // Saving is open although nothing has been typed yet, and the focus stands in the first
        // field to fill in.
        QVERIFY(m_f.vindu->findChild<QAction*>(QStringLiteral("FileSave1"))->isEnabled());
        QCOMPARE(QApplication::focusWidget(), ansatte()->fornavnfelt());
        QVERIFY(ansatte()->fornavnfelt()->text().isEmpty());
    }

    // A department administrator's new employee stays in his department and section.
    void avdelingsansvarlig()
    {
        aapne(2);
        const QByteArray avdeling = FinnAnsatt(2)->Avdeling;
        const QByteArray seksjon = FinnAnsatt(2)->Seksjon;
        // This must come before the two calls below. They replace its callbacks for B and C, while
        // A, D and F keep theirs.
        veiledet({}, false, [](TWizF& s) { Enter(s); });
        TWizB::settNesteSvar([avdeling](TWizB& s) {
            QVERIFY(!s.avdeling()->isEnabled());
            QCOMPARE(s.avdeling()->currentText(), TekstFraLagret(avdeling));
            // Only the last name is typed, which is enough: a blank first name is not refused.
            QTest::keyClicks(s.etternavn(), QStringLiteral("Avdelingsmann"));
            Enter(s);
        });
        TWizC::settNesteSvar([](TWizC& s) {
            QCOMPARE(s.systemansvarlig()->text(), QStringLiteral("&Systemansvarlig egen avdeling"));
            QVERIFY(!s.systemansvarlig()->isChecked());
            QTest::keyClicks(s.kode(), QStringLiteral("dep1"));
            s.systemansvarlig()->click();
            Enter(s);
        });
        ctrlN();
        QVERIFY(meldinger().isEmpty());
        const AnsattPtr ny = ansatte()->valgtAnsatt();
        QVERIFY(ny);
        QCOMPARE(ny->Avdeling, avdeling);
        QCOMPARE(ny->Seksjon, seksjon);
        // The value is 63 plus 512, that is 575. The 512 comes from the box ticked on the code
        // page; the box ticked in veiledetMedSommertid gives 64 instead.
        QCOMPARE(int(ny->Tilgang), 63 | (1 << 9));
    }
};

int main(int argc, char** argv)
{
    // Four arguments are the program name, the marker, the data directory and the code. They are
    // examined before Qt Test sees them, as it would not know the marker.
    if (argc == 4 && qstrcmp(argv[1], AnnenAdministratorArg) == 0) {
        // The second administrator shows no windows, so the core application is enough. The branch
        // returns before the QApplication below, since a process can have only one application
        // object at a time.
        QCoreApplication app(argc, argv);
        return AnnenAdministrator(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QApplication app(argc, argv);
    TestAnsattveiviservindu test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_Ansattveiviservindu.moc"
