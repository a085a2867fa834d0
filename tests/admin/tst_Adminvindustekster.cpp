/*
 * Opens the windows of the administration program one at a time and lets Tekstplass look for cut
 * texts and shared Alt keys. The windows stand in one table, each with a function that makes it
 * and fills it as the program would; the test's data rows carry the index into that table. The
 * timesheet fixture is started before a row and cleared after it, and a window is made only when
 * its row runs, so it finds the fixture's data in place. Wizard pages are handed out together with
 * the wizard and the employee window that own them.
 */
#include <QtTest>
#include <functional>
#include <memory>

#include "admin/TAboutBox.h"
#include "admin/TAdminKode.h"
#include "admin/TLogg.h"
#include "admin/TMainForm.h"
#include "admin/TTilganger.h"
#include "admin/employees/Ansattveiviser.h"
#include "admin/employees/TAnsattEgenskaperForm.h"
#include "admin/employees/TJobbMedAnsatte.h"
#include "admin/employees/TSokForm.h"
#include "admin/employees/TWizA.h"
#include "admin/employees/TWizB.h"
#include "admin/employees/TWizB2.h"
#include "admin/employees/TWizC.h"
#include "admin/employees/TWizD.h"
#include "admin/employees/TWizE.h"
#include "admin/employees/TWizF.h"
#include "admin/groups/TArbeidsdagDlg.h"
#include "admin/groups/TArbeidsdagensLengdeForm.h"
#include "admin/groups/TArbtidEgenskaperForm.h"
#include "admin/groups/TAvtale.h"
#include "admin/groups/TEndreFridager.h"
#include "admin/groups/TJobbMedArbeidstidgrupper.h"
#include "admin/groups/TNyFriDagDlg2.h"
#include "admin/groups/TNyFridagDlg1.h"
#include "admin/groups/TOversikt.h"
#include "admin/groups/TStartTurnusValgForm.h"
#include "admin/groups/TTAllDlgForm.h"
#include "admin/groups/TTurnusDlg.h"
#include "admin/groups/TWordEtiketterForm.h"
#include "admin/months/TAvsluttMaanedenForm.h"
#include "admin/months/TJusterTotaler.h"
#include "admin/months/TSletteMndFeil.h"
#include "admin/months/TSletteMndMeny.h"
#include "admin/months/TSperrEndringPaaTimelisteForm.h"
#include "admin/registers/TAlternativer.h"
#include "admin/registers/TFKodeDlg.h"
#include "admin/registers/TFKodeMeny.h"
#include "admin/registers/TMeldingTilSentralbordMeny.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Innstillinger.h"
#include "core/engine/Ansattregister.h"
#include "tests/support/Tekstplass.h"
#include "tests/windows/timesheet/Timelistevindufikstur.h"
#include "windows/common/Skjermvakt.h"

using namespace Qt::StringLiterals;

namespace {

// One window of the administration program as a user first meets it, on the timesheet fixture's
// directory.
struct Vindu {
    // Used as the name of the data row, so a failure names the window and the row can be run alone
    // by it.
    const char* navn;
    // A function and not a finished window: the table is built before the fixture has started a
    // row, when there is no employee to fill a window with.
    std::function<std::shared_ptr<QWidget>()> lag;
    // Lists of the width the form gives them, with more columns than that, scroll sideways by design.
    QStringList rullerBortover = {};
};

template <class T> std::shared_ptr<QWidget> Lag()
{
    return std::make_shared<T>();
}

AnsattPtr Ansatt1()
{
    // Looked up anew for each use, because the employee objects belong to the fixture's data and
    // may be replaced between rows.
    return FinnAnsatt(Timelistefikstur::Ansatt1);
}

// A page of the new-employee wizard as its run starts, kept alive with the wizard that owns it.
template <class Side> std::shared_ptr<QWidget> Veivisersiden(Side* (Ansattveiviser::*side)() const)
{
    // The wizard is given a reference to the employee window, so that window is declared first: it
    // is built before the wizard and destroyed after it.
    struct Hold {
        TJobbMedAnsatte ansatte;
        Ansattveiviser veiviser{ansatte, nullptr};
    };
    auto hold = std::make_shared<Hold>();
    hold->ansatte.lesinndataAnsatte();
    // The wizard gets its group choices from this function, so one fixed group stands in for the
    // group window, which is not made here.
    hold->veiviser.grupper = [] {
        return std::vector<Ansattveiviser::Gruppevalg>{{QStringLiteral("Kontor fleksitid"), 1}};
    };
    hold->veiviser.wizB()->DefaultVerdier();
    hold->veiviser.wizC()->DefaultVerdier();
    hold->veiviser.wizE()->DefaultVerdier();
    hold->veiviser.wizF()->DefaultVerdier();
    // The returned pointer points at the page but shares ownership of hold. The page belongs to
    // the wizard, so it must not be deleted by itself; letting go of the pointer destroys wizard,
    // page and employee window together.
    return std::shared_ptr<QWidget>(hold, (hold->veiviser.*side)());
}

const std::vector<Vindu>& Vinduer()
{
    // The day-plan dialog that the holiday and week-plan windows open is one for the whole run.
    static const auto dag = [] {
        // Made at first use, when the application object exists, and not deleted, so that no
        // widget is destroyed during static clean-up after the application is gone.
        static TArbeidsdagDlg* dagDlg = new TArbeidsdagDlg;
        return dagDlg;
    };
    static const std::vector<Vindu> vinduer = {
        {"adminvindu", Lag<TMainForm>, {u"ListView1"_s, u"ListViewArbtid"_s}},
        {"ansatte", Lag<TJobbMedAnsatte>, {u"ListView1"_s}},
        {"arbeidstid", Lag<TJobbMedArbeidstidgrupper>, {u"ListViewArbtid"_s}},
        {"adminkode", Lag<TAdminKode>},
        {"ansattegenskaper", Lag<TAnsattEgenskaperForm>},
        {"ny ansatt", [] { return Veivisersiden(&Ansattveiviser::wizA); }},
        {"ansatt opplysninger", [] { return Veivisersiden(&Ansattveiviser::wizB); }},
        {"brukertilgang", [] { return Veivisersiden(&Ansattveiviser::wizC); }},
        {"arbeidstidsavtale", [] { return Veivisersiden(&Ansattveiviser::wizD); }},
        {"sommertid", [] { return Veivisersiden(&Ansattveiviser::wizE); }},
        {"ny ansatt arbeidstid", [] { return Veivisersiden(&Ansattveiviser::wizF); }},
        {"kopier ansatt", [] { return Veivisersiden(&Ansattveiviser::wizB2); }},
        {"arbeidsdag", [] { return std::shared_ptr<QWidget>(std::make_unique<TArbeidsdagDlg>()); }},
        {"arbeidsdagens lengde", Lag<TArbeidsdagensLengdeForm>},
        {"gruppeegenskaper", Lag<TArbtidEgenskaperForm>},
        {"avslutt måned",
         [] {
             auto v = std::make_unique<TAvsluttMaanedenForm>();
             // Two entries, though the same employee, so the window shows itself as it does for
             // several selected employees.
             v->Init({Ansatt1(), Ansatt1()}, Ansatt1());
             return std::shared_ptr<QWidget>(std::move(v));
         }},
        {"avtale", Lag<TAvtale>},
        {"fridager", [] { return std::shared_ptr<QWidget>(std::make_unique<TEndreFridager>(*dag())); }},
        {"juster totaler",
         [] {
             auto v = std::make_unique<TJusterTotaler>();
             v->Init(Ansatt1(), {Ansatt1()}, Ansatt1(), 5, 2026);
             return std::shared_ptr<QWidget>(std::move(v));
         }},
        {"ny bevegelig fridag", Lag<TNyFriDagDlg2>},
        {"ny fridag", Lag<TNyFridagDlg1>},
        {"ukeoversikt", [] { return std::shared_ptr<QWidget>(std::make_unique<TOversikt>(*dag())); }},
        {"søk", Lag<TSokForm>},
        {"godkjenn og sperr", Lag<TSperrEndringPaaTimelisteForm>},
        {"turnusstart", Lag<TStartTurnusValgForm>},
        {"ja til alle", Lag<TTAllDlgForm>},
        {"tilganger", Lag<TTilganger>},
        {"turnusuker", Lag<TTurnusDlg>},
        {"om", Lag<TAboutBox>},
        {"systemlogg", Lag<TLogg>},
        {"slette måneder",
         [] {
             auto v = std::make_unique<TSletteMndMeny>();
             v->init();
             return std::shared_ptr<QWidget>(std::move(v));
         }},
        {"aktive brukere",
         [] {
             auto v = std::make_unique<TSletteMndFeil>();
             v->init(1, 2026, {Ansatt1()});
             return std::shared_ptr<QWidget>(std::move(v));
         }},
        {"fraværskoder", Lag<TFKodeMeny>},
        {"fraværskoder med DEBUG=JA",
         [] {
             // The editor reads the register from its file, as the program does.
             AlleFravaerskoder.Lagre();
             // The command line is shared by the whole process. The window reads DEBUG=JA during
             // init, and the saved line is put back before the next row makes its window.
             const QStringList kommandolinje = HentKommandolinje();
             SettKommandolinje(kommandolinje + QStringList{u"DEBUG=JA"_s});
             auto v = std::make_unique<TFKodeMeny>();
             v->init();
             SettKommandolinje(kommandolinje);
             return std::shared_ptr<QWidget>(std::move(v));
         }},
        {"fraværskode",
         [] {
             auto v = std::make_unique<TFKodeDlg>();
             v->initNy();
             return std::shared_ptr<QWidget>(std::move(v));
         }},
        {"melding til sentralbord",
         [] {
             auto v = std::make_unique<TMeldingTilSentralbordMeny>();
             v->init();
             return std::shared_ptr<QWidget>(std::move(v));
         }},
        {"alternativer", Lag<TAlternativer>},
        {"etiketter",
         [] {
             return std::shared_ptr<QWidget>(
                 std::make_unique<TWordEtiketterForm>(std::vector<const Ansatt*>{Ansatt1()}));
         }},
    };
    return vinduer;
}

} // namespace

// The administration program's windows, shown as a user first meets them: no text is cut and no Alt
// key is shared.
class TestAdminvindustekster : public QObject {
    Q_OBJECT

    Timelistevindufikstur m_f;
    Skjermvakt m_skjermvakt;

private slots:
    void initTestCase()
    {
        m_f.foerAlle();
        // As the programs do at start-up.
        qApp->installEventFilter(&m_skjermvakt);
    }
    void cleanupTestCase() { m_f.etterAlle(); }
    void init() { m_f.start(); }
    void cleanup()
    {
        // The pointer refers to an employee of the fixture, so it is cleared before the fixture
        // clears its data.
        InnloggetAnsatt = nullptr;
        m_f.rydd();
    }

    void vindu_data()
    {
        QTest::addColumn<int>("nr");
        // The table is static and keeps its order, so the index is a sure key from the row to its
        // window.
        for (std::size_t i = 0; i < Vinduer().size(); ++i)
            QTest::newRow(Vinduer()[i].navn) << int(i);
    }
    void vindu()
    {
        QFETCH(int, nr);
        const Vindu& vindu = Vinduer()[std::size_t(nr)];
        std::shared_ptr<QWidget> v = vindu.lag();
        QList<const QWidget*> rullerBortover;
        // Children are found by object name, and the names must match those the forms give their
        // lists.
        for (const QString& navn : vindu.rullerBortover)
            rullerBortover << v->findChild<QWidget*>(navn);
        Tekstplass::VisOgSjekkVindu(*v, rullerBortover);
    }
};

QTEST_MAIN(TestAdminvindustekster)
#include "tst_Adminvindustekster.moc"
