/*
 * Checks that the texts of a row of windows fit where they are shown, by building each window with
 * plausible content and handing it to the Tekstplass helpers. Vinduer() holds the table: a name
 * and a factory for each window. vindu_data() turns the table into test rows, and vindu() calls
 * the factory of one row and checks what it returns. The fixture is started before each row and
 * tidied after it, and the factories rely on this, since many of them look up employee 1 in its
 * register. The timesheet window is checked apart, through a handler that must be set before the
 * window is opened.
 */
#include <QApplication>
#include <QScreen>
#include <QtTest>
#include <functional>
#include <memory>

#include "clock/TForm1.h"
#include "clock/TForm4.h"
#include "clock/TNyMeldingForm.h"
#include "clock/TOm.h"
#include "clock/TPaalagtOTDlg.h"
#include "core/engine/Ansattregister.h"
#include "tests/support/Tekstplass.h"
#include "tests/windows/timesheet/Timelistevindufikstur.h"
#include "windows/board/THvor.h"
#include "windows/calendar/TNesteGangLedigForm.h"
#include "windows/common/Skjermvakt.h"
#include "windows/common/TForm11.h"
#include "windows/common/TForm3.h"
#include "windows/mailbox/TForm10.h"
#include "windows/mailbox/TForm8.h"
#include "windows/mailbox/TForm9.h"
#include "windows/mailbox/TKortMelding.h"
#include "windows/mailbox/TMeldingViseEndreSlettUnitDlg.h"
#include "windows/print/TUtskrift.h"
#include "windows/stamping/TForm15.h"
#include "windows/stamping/TForm5.h"
#include "windows/stamping/TForm7.h"
#include "windows/stamping/TInfo.h"
#include "windows/timesheet/TArbeidstid_denne_dagen.h"
#include "windows/timesheet/TForm14.h"
#include "windows/timesheet/TFramtidigFerieOgFravaer.h"
#include "windows/timesheet/TInnveksleForm.h"
#include "windows/timesheet/TManuellEndringForm.h"
#include "windows/timesheet/TPagesDlg.h"
#include "windows/timesheet/TSettInn.h"
#include "windows/timesheet/TVisProsjekterForm.h"
#include "windows/timesheet/TVisStatistikkForm.h"

namespace {

// One window of the programs as a user first meets it, on the timesheet fixture's directory.
struct Vindu {
    // Becomes the name of the test row, so it is what a failing run prints and what can be given
    // on the command line to run one window.
    const char* navn;
    // Gives a shared_ptr because ownership differs: a window made for the row is deleted with the
    // last pointer, while a shared instance carries a deleter that only hides it.
    std::function<std::shared_ptr<QWidget>()> lag;
};

// For windows that need no more than their default constructor. Windows that must be given an
// employee, a date or a text have a lambda in the table instead.
template <class T> std::shared_ptr<QWidget> Lag()
{
    return std::make_shared<T>();
}

// Looks the employee up anew at each call. A pointer kept from one row to the next could outlive
// the register, which the fixture sets up again for each test.
AnsattPtr Ansatt1()
{
    return FinnAnsatt(Timelistefikstur::Ansatt1);
}

// Built once, at the first call. Only factories are stored, so filling the table creates no widget
// and needs no employee; vindu_data() can therefore read it before init() has run.
const std::vector<Vindu>& Vinduer()
{
    static const std::vector<Vindu> vinduer = {
        // The employee windows of both programs.
        {"meldingsvindu",
         [] {
             auto v = std::make_unique<TForm3>();
             // A full sentence is put in, since an empty message window would have no text to cut.
             v->settTekst(QStringLiteral("Du har allerede en stempling i timelisten på et senere tidspunkt."));
             return std::shared_ptr<QWidget>(std::move(v));
         }},
        {"TForm5", Lag<TForm5>},
        {"TForm7", Lag<TForm7>},
        {"egen postkasse",
         [] {
             auto v = std::make_unique<TForm8>();
             v->Init(Ansatt1(), true);
             return std::shared_ptr<QWidget>(std::move(v));
         }},
        {"annens postkasse",
         [] {
             auto v = std::make_unique<TForm9>();
             v->Init(Ansatt1());
             return std::shared_ptr<QWidget>(std::move(v));
         }},
        {"telefonnummer", Lag<TForm10>},
        {"fremdrift", Lag<TForm11>},
        {"fargekoder", Lag<TForm14>},
        {"glemt stempling", Lag<TForm15>},
        {"hvem er hvor",
         [] {
             // Set before THvor is built, so that it is in place already in the constructor.
             // cleanup() sets the global back to null after the row.
             InnloggetAnsatt = Ansatt1();
             Ansatt1()->Status.TelefonNr1 = QByteArray("90000000");
             Ansatt1()->Status.TelefonNr2 = QByteArray("90000001");
             return std::shared_ptr<QWidget>(std::make_unique<THvor>(false));
         }},
        {"info", Lag<TInfo>},
        {"neste gang ledig",
         [] {
             auto v = std::make_unique<TNesteGangLedigForm>();
             v->init(Ansatt1());
             return std::shared_ptr<QWidget>(std::move(v));
         }},
        {"kortmelding",
         [] {
             // One instance for the whole run: the test only hides it.
             return std::shared_ptr<QWidget>(&TKortMelding::instans(), [](QWidget* w) { w->hide(); });
         }},
        {"standardmeldinger", Lag<TMeldingViseEndreSlettUnitDlg>},
        {"sett inn", Lag<TSettInn>},
        {"framtidig fravær",
         [] {
             auto v = std::make_unique<TFramtidigFerieOgFravaer>();
             v->Init(Ansatt1(), false);
             return std::shared_ptr<QWidget>(std::move(v));
         }},
        {"manuell endring",
         [] {
             auto v = std::make_unique<TManuellEndringForm>();
             v->Init(nullptr, 1, true);
             return std::shared_ptr<QWidget>(std::move(v));
         }},
        {"utskrift, månedsliste",
         [] {
             auto v = std::make_unique<TUtskrift>();
             // Zero for both month and year is the month list; the next row gives the same window
             // a chosen month, September 2026.
             v->Init(Ansatt1(), 0, 0);
             return std::shared_ptr<QWidget>(std::move(v));
         }},
        {"utskrift, valgt måned",
         [] {
             auto v = std::make_unique<TUtskrift>();
             v->Init(Ansatt1(), 9, 2026);
             return std::shared_ptr<QWidget>(std::move(v));
         }},
        {"overtid til fleksitid",
         [] {
             // One instance for the whole run: the test only hides it.
             TInnveksleForm& v = TInnveksleForm::instans();
             Innvekslingsverdier verdier;
             // Decimals and a negative balance take more room than plain zeros would.
             verdier.OvertidI = 12.5;
             verdier.OvertidII = 3.25;
             verdier.Fleksitid = -2.75;
             verdier.ProsentI = QStringLiteral("50");
             verdier.ProsentII = QStringLiteral("100");
             v.Init(verdier);
             return std::shared_ptr<QWidget>(&v, [](QWidget* w) { w->hide(); });
         }},
        {"fraværsoversikt",
         [] {
             auto v = std::make_unique<TPagesDlg>();
             v->Init(Ansatt1(), 2026);
             return std::shared_ptr<QWidget>(std::move(v));
         }},
        {"statistikk",
         [] {
             auto v = std::make_unique<TVisStatistikkForm>();
             v->Init(Ansatt1(), 4, 5, 2026);
             return std::shared_ptr<QWidget>(std::move(v));
         }},
        {"timer per prosjekt",
         [] {
             auto v = std::make_unique<TVisProsjekterForm>();
             v->Init(Ansatt1(), 2026);
             return std::shared_ptr<QWidget>(std::move(v));
         }},
        {"arbeidstid denne dagen",
         [] {
             auto v = std::make_unique<TArbeidstid_denne_dagen>();
             v->init(Ansatt1(), 12, 5, 2026);
             return std::shared_ptr<QWidget>(std::move(v));
         }},
        // The time clock.
        {"klokkens hovedvindu",
         [] {
             // The identification window waits for nobody.
             TForm4::settVisUtenAaVente(true);
             auto v = std::make_unique<TForm1>();
             // The timer's handler is called directly, so the row need not wait for a tick. The
             // panel texts are set afterwards, so this call cannot replace them.
             v->Timer1Timer();
             v->statuspanel(0)->setText(QStringLiteral(" Fleksitid: 12.30"));
             for (int k = 1; k < 4; ++k)
                 v->statuspanel(k)->setText(QStringLiteral(" Overtid 100%: 12.30"));
             v->statuspanel(4)->setText(QStringLiteral("MELDING"));
             return std::shared_ptr<QWidget>(std::move(v));
         }},
        {"ny melding", Lag<TNyMeldingForm>},
        {"om klokken", Lag<TOm>},
        {"pålagt overtid", Lag<TPaalagtOTDlg>},
    };
    return vinduer;
}

} // namespace

// The employee windows and the time clock's windows, shown as a user first meets them: no text is
// cut and no Alt key is shared. The administration program's windows have a table of their own, since
// the two programs cannot be linked into one test.
class TestVindustekster : public QObject {
    Q_OBJECT

    Timelistevindufikstur m_f;
    // A member, so that the event filter lives as long as the test object; Qt drops a filter by
    // itself when its object is destroyed.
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
        // Cleared before the fixture tidies up, so that the global does not point at an employee
        // from a finished test. QtTest calls cleanup() after a failed row too.
        InnloggetAnsatt = nullptr;
        m_f.rydd();
    }

    void vindu_data()
    {
        // The row carries the index and not the factory, as int is a type QtTest can store in a
        // column as it is.
        QTest::addColumn<int>("nr");
        for (std::size_t i = 0; i < Vinduer().size(); ++i)
            QTest::newRow(Vinduer()[i].navn) << int(i);
    }
    void vindu()
    {
        QFETCH(int, nr);
        // The pointer is local, so the window is deleted or hidden before cleanup() runs and while
        // its employee still exists.
        std::shared_ptr<QWidget> v = Vinduer()[std::size_t(nr)].lag();
        Tekstplass::VisOgSjekkVindu(*v);
    }

    // The timesheet window on the fixture's month, with its totals and the two-digit dates.
    void timelisten()
    {
        // Shows that the handler really ran. Without it the test would pass even if no window had
        // opened.
        bool vist = false;
        TVisetid::settNesteSvar([&](TVisetid& v) {
            vist = true;
            // Lets waiting layout and paint events be handled before the picture is taken and the
            // texts are measured.
            QCoreApplication::processEvents();
            Skjermbilde(v, QStringLiteral("tabell-timelisten"));
            // Twelve stamping columns are more than the window's width: the day grid scrolls to the last.
            Tekstplass::SjekkVindu(v, {v.drawGrid1()});
        });
        VisTimeliste(Ansatt1(), nullptr, 12, 5, 2026);
        QVERIFY(vist);
    }
};

// Supplies main() with a QApplication. The moc file is included below because the Q_OBJECT class
// is declared in a .cpp file.
QTEST_MAIN(TestVindustekster)
#include "tst_Vindustekster.moc"
