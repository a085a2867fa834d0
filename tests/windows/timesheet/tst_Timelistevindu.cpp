/*
 * Opens the timesheet window against a small set of test data and checks its locking, content,
 * menus, month changes, colours, stored settings and help address. Tests that need the full path
 * go through aapne, which hands a script to TVisetid, calls VisTimeliste and lets the script drive
 * the open window; the others build a TVisetid on the stack and call Init themselves. The fixture
 * m_f carries the shared state: data directory, test clock, sound counter and the scripted user
 * interface that records messages and answers questions. Lock tests start a second process through
 * AnnetProgram, and main can run this program in that other role instead of running the tests.
 */
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "core/data/AarsTotal.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/LaasFil.h"
#include "core/data/Registerinnstillinger.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Stempling.h"
#include "tests/support/Laasprove.h"
#include "tests/support/Skjermbilde.h"
#include "tests/support/Stemplingsfikstur.h"
#include "tests/support/TestMiljoe.h"
#include "tests/support/Timelistefikstur.h"
#include "tests/windows/timesheet/Timelistevindufikstur.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/Vindusgrensesnitt.h"
#include "windows/stamping/TForm15.h"
#include "windows/stamping/TInfo.h"
#include "windows/stamping/Vindusstempling.h"
#include "windows/timesheet/TForm14.h"
#include "windows/timesheet/TVisetid.h"
#include "windows/timesheet/Timelistemodell.h"
#include "windows/timesheet/Timelisteoppsett.h"

namespace {

// Turns a menu into plain text so that one comparison covers order, labels and object names
// together. A separator becomes "-", an action without an object name ends in "=", and a month
// becomes for example "Mai 2026=M52026".
QStringList Tekster(const QList<QAction*>& handlinger)
{
    QStringList ut;
    for (const QAction* h : handlinger)
        ut << (h->isSeparator() ? QStringLiteral("-") : h->text() + u'=' + h->objectName());
    return ut;
}

} // namespace

// Qt Test creates one object for the whole run and calls the private slots on it. A slot whose
// name ends in _data supplies the rows for the slot of the same name without that ending.
class TestTimelistevindu : public QObject {
    Q_OBJECT

    Timelistevindufikstur m_f;

    // Looks the employee up on every call instead of keeping the pointer, because a test may
    // rebuild the data directory before it asks.
    Ansatt* ansatt() { return FinnAnsatt(Timelistefikstur::Ansatt1); }

    // Opens the employee's timesheet through VisTimeliste and runs the script on the open window.
    // False when no window was shown.
    bool aapne(int dag, int mnd, int aar, const std::function<void(TVisetid&)>& skript,
               const Ansatt* redigerer = nullptr)
    {
        // Set from inside the callback, so it stays false when VisTimeliste returns without
        // opening a window. That is how a refused opening is told from a successful one.
        bool vist = false;
        TVisetid::settNesteSvar([&](TVisetid& v) {
            vist = true;
            // The lock must be held before the script starts. A failing check here or in a script
            // returns from the lambda alone: the failure is recorded, but aapne still returns true
            // and the calling test goes on.
            QVERIFY(HarLaas(Timelistefikstur::Ansatt1, 0));
            skript(v);
        });
        VisTimeliste(ansatt(), redigerer, dag, mnd, aar);
        // The callback refers to this call's local variables, and it may not have been used if the
        // opening was refused. It is cleared so that a later window cannot run it after those
        // variables are gone.
        TVisetid::settNesteSvar({});
        return vist;
    }

    // Reads who holds the timesheet lock as "name@station", or "ledig" when nobody does. ErLaast
    // fills both values when it returns true; the name comes in the DOS character set and is
    // converted before it is joined with the station.
    static QByteArray Laasholder()
    {
        QByteArray navn;
        QByteArray stasjon;
        if (!ErLaast(Timelistefikstur::Ansatt1, 0, navn, stasjon))
            return QByteArray("ledig");
        return FraDosTegn(navn) + '@' + stasjon;
    }

private slots:
    // Qt Test finds these four by name: initTestCase and cleanupTestCase run once around the whole
    // run, init and cleanup around every test function and every data row.
    void initTestCase() { m_f.foerAlle(); }

    void cleanupTestCase() { m_f.etterAlle(); }

    void init() { m_f.start(); }

    void cleanup() { m_f.rydd(); }

    // In each row holderImens is the lock holder seen while the window is open. The refused row
    // leaves it empty because no script runs there.
    void laasVedAapning_data()
    {
        QTest::addColumn<QString>("annen");      // what another program does first
        QTest::addColumn<bool>("administrator"); // opened by an editing user
        QTest::addColumn<bool>("aapnes");
        QTest::addColumn<QString>("holderImens");
        QTest::addColumn<QString>("melding");
        QTest::newRow("ledig") << "" << false << true << "Ansatt Nummer 1@PC17"
                               << "";
        // The lock carries the name of the person editing, employee 2, although the timesheet
        // belongs to employee 1.
        QTest::newRow("redigert av leder") << "" << true << true << "Ansatt Nummer 2@PC17"
                                           << "";
        QTest::newRow("holdt av et annet program") << "hold" << false << false << ""
                                                   << "Timeliste er i bruk av Kåre Ås på arbeidsstasjon: PC99";
        // This row and the next have a lock file on disk but no living holder. The window must
        // open in both, so the presence of the file alone may not count as a lock.
        QTest::newRow("etterlatt av et drept program") << "drept" << false << true << "Ansatt Nummer 1@PC17"
                                                       << "";
        QTest::newRow("fil uten holder") << "avsluttet" << false << true << "Ansatt Nummer 1@PC17"
                                         << "";
    }

    void laasVedAapning()
    {
        QFETCH(QString, annen);
        QFETCH(bool, administrator);
        QFETCH(bool, aapnes);
        QFETCH(QString, holderImens);
        QFETCH(QString, melding);
        std::unique_ptr<AnnetProgram> program;
        // The request has the parts action, data directory, employee number, name and station,
        // separated by "|". Reading the answer "holdt" before going on ensures that the other
        // process has the lock before the window is opened; otherwise the outcome would depend on
        // timing.
        if (!annen.isEmpty()) {
            program = std::make_unique<AnnetProgram>(QStringLiteral("hold|") + m_f.katalog->sti() +
                                                     QStringLiteral("|1|Kåre Ås|PC99"));
            QCOMPARE(program->linje(), QStringLiteral("holdt"));
            if (annen == u"drept")
                program->drep();
            else if (annen == u"avsluttet")
                program->avslutt();
        }
        // With another program involved, the file must already exist here, also after that program
        // was killed or ended. The row without one passes through the second condition.
        QVERIFY(QFile::exists(LaasFilNavn(1, 0)) || annen.isEmpty());
        QString imens;
        // The holder is read inside the script because the lock is released again by the time
        // aapne returns.
        const bool vist = aapne(
            12, 5, 2026, [&](TVisetid&) { imens = QString::fromLatin1(Laasholder()); },
            administrator ? FinnAnsatt(2) : nullptr);
        QCOMPARE(vist, aapnes);
        QCOMPARE(imens, holderImens);
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger, melding.isEmpty() ? QStringList() : QStringList{melding});
        // Skipped in the refused row: the other program lives until this function ends and still
        // holds the lock, so "ledig" would be the wrong expectation.
        if (aapnes) {
            QVERIFY(!HarLaas(1, 0));
            QCOMPARE(Laasholder(), QByteArray("ledig"));
        }
        // A lock file is never deleted to clear a lock.
        QVERIFY(QFile::exists(LaasFilNavn(1, 0)));
    }

    void laasenSlippesEtterFeilInnenfor()
    {
        // A month that is missing when the window loads it is a fatal error of the month layer.
        QFile::remove(HentMaanedsfilnavn(4, 2026));
        // Called directly and not through aapne, since the exception leaves VisTimeliste before
        // any script could run. The checks below require that the lock is released on this way out
        // as well.
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, VisTimeliste(ansatt(), nullptr, 1, 4, 2026));
        QVERIFY(!HarLaas(1, 0));
        QCOMPARE(Laasholder(), QByteArray("ledig"));
        // A null override cursor means that no busy cursor was left behind when the exception
        // passed through.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // Runs the same stamping request twice from another process, once while the window is open and
    // once after it has closed. The second run shows that the first was refused because of the
    // lock and not because of the request itself.
    void enAnnenStemplingAvvisesMensVinduetErAapent()
    {
        QString svar;
        QVERIFY(aapne(12, 5, 2026, [&](TVisetid&) {
            AnnetProgram klokke(QStringLiteral("stemple|") + m_f.katalog->sti() + QStringLiteral("|1"));
            // The answer is copied out here and compared after the window has closed, as a failing
            // comparison inside the lambda would not stop the test function.
            svar = klokke.linje();
        }));
        QCOMPARE(svar, QStringLiteral("Feil: Timelisten er i bruk av Ansatt Nummer 1 på arbeidsstasjon: PC17"));
        AnnetProgram etterpaa(QStringLiteral("stemple|") + m_f.katalog->sti() + QStringLiteral("|1"));
        QCOMPARE(etterpaa.linje(), QStringLiteral("holdt"));
    }

    void vinduetFylles()
    {
        QVERIFY(aapne(12, 5, 2026, [&](TVisetid& v) {
            QCOMPARE(v.windowTitle(), QStringLiteral("Timeliste for Ansatt Nummer 1  Avdeling: Salg "));
            QCOMPARE(v.drawGrid1()->model()->rowCount(), 31);
            QCOMPARE(v.drawGrid1()->model()->columnCount(), 15);
            // At least the width the form gives; wider where the font needs room for the date and the mark.
            QVERIFY(v.drawGrid1()->columnWidth(0) >= 60);
            QVERIFY(v.drawGrid1()->columnWidth(1) >= 43);
            QCOMPARE(v.drawGrid1()->columnWidth(2), 240);
            // Grid rows count from 0, while Sisterad and modell().rad count from 1, so the 12th is
            // row 11 in the grid and 12 in the other two. Mixing the two counts shifts everything
            // by one day.
            QCOMPARE(v.drawGrid1()->currentIndex().row(), 11); // today, the 12th
            QCOMPARE(v.drawGrid1()->currentIndex().column(), 2);
            QCOMPARE(v.Sisterad(), 12);
            QVERIFY(v.modell().rad(12).merker.idag);
            QVERIFY(v.memo1()->toPlainText().contains(QStringLiteral("Timeliste: 5-2026")));
            QVERIFY(v.drawGrid2()->focusPolicy() == Qt::NoFocus && v.drawGrid3()->focusPolicy() == Qt::NoFocus);
            QCOMPARE(v.drawGrid2()->item(0, 1)->text(), QStringLiteral("Fleksitid"));
            QCOMPARE(v.drawGrid3()->item(2, 0)->text(), QStringLiteral("Dette år"));
            QCOMPARE(v.timeTotalerLabel()->palette().color(QPalette::WindowText), QColor(0, 0x80, 0));
            QVERIFY(v.timeTotalerLabel()->font().bold());
            QVERIFY(!v.vaktButton()->isVisible());
            // Moving to the 4th shows its totals, in both formats.
            v.drawGrid1()->setCurrentIndex(v.drawGrid1()->model()->index(3, 3));
            // The same half hour is written in two ways: 7 hours 30 minutes is 7.30 as t.mm and
            // 7,50 as decimal time, since 30/60 is 0.50. A column with nothing in it is blank in
            // the first format and 0,00 in the second.
            QCOMPARE(v.drawGrid2()->item(1, 2)->text(), QStringLiteral("7.30"));
            QCOMPARE(v.drawGrid2()->item(1, 3)->text(), QString());
            QCOMPARE(v.Sisterad(), 4);
            // Changing the format must redraw the totals of the current day at once, without a
            // move to another cell.
            v.handling(QStringLiteral("Vis som desimaltid (timer,hundredels timer)"))->trigger();
            QCOMPARE(v.drawGrid2()->item(1, 2)->text(), QStringLiteral("7,50"));
            QCOMPARE(v.drawGrid2()->item(1, 3)->text(), QStringLiteral("0,00"));
        }));
    }

    // Lists the menu texts with their shortcuts and whether they are enabled on a window that has
    // been constructed but not given an employee. The text is also the lookup key, so a changed
    // label, down to its spaces, makes the row fail.
    void handlingerOgTaster_data()
    {
        QTest::addColumn<QString>("navn");
        QTest::addColumn<QString>("taster");
        QTest::addColumn<bool>("paa");
        QTest::newRow("lagre") << "Lagre timelisten"
                               << "Ctrl+S" << true;
        QTest::newRow("send") << "Send til godkjenning/lønn"
                              << "" << true;
        QTest::newRow("skriv ut") << "Skriv ut..."
                                  << "Ctrl+P" << false;
        QTest::newRow("lagre innstillinger") << "Lagre vindusinnstillinger"
                                             << "" << true;
        QTest::newRow("gjenopprett") << "Gjenopprett vindusinnstillinger"
                                     << "" << true;
        QTest::newRow("lukk") << "Lukk timelisten"
                              << "" << true;
        // Where an action has several shortcuts, their order counts too, because the test joins
        // them with a comma in the order the action gives them.
        QTest::newRow("klipp ut") << "Klipp ut"
                                  << "Ctrl+X, Shift+Del" << true;
        QTest::newRow("kopier") << "Kopier"
                                << "Ctrl+C, Ctrl+Ins" << true;
        QTest::newRow("lim inn") << "Lim inn"
                                 << "Ctrl+V, Shift+Ins" << true;
        QTest::newRow("slett") << "Slett registrering"
                               << "Ctrl+D" << true;
        QTest::newRow("angre") << "Angre"
                               << "Ctrl+Z" << false;
        QTest::newRow("arbeidstid") << "Vis arbeidstid..."
                                    << "Ctrl+T" << false;
        QTest::newRow("fraværsoversikt") << "Vis fraværsoversikt for hele året..."
                                         << "Ctrl+F" << false;
        QTest::newRow("prosjekter") << "Vis timer fordelt prosjekter"
                                    << "Ctrl+Alt+P" << false;
        QTest::newRow("statistikk") << "Vis statistikk"
                                    << "Ctrl+K" << false;
        QTest::newRow("korrigeringer") << "Vis manuelle korrigeringer"
                                       << "" << true;
        // Qt treats the main Return key and the keypad Enter key as different keys, so zooming
        // needs both sequences.
        QTest::newRow("zoom") << "Zoom inn/ut"
                              << "Alt+Return, Alt+Enter" << true;
        QTest::newRow("neste") << "Neste måned"
                               << "Ctrl+PgDown" << true;
        QTest::newRow("forrige") << "Forrige måned"
                                 << "Ctrl+PgUp" << true;
        QTest::newRow("blanke") << "blanke           (INS)"
                                << "Ins" << true;
        QTest::newRow("betalt fravær") << "Betalt fravær..."
                                       << "" << true;
        QTest::newRow("pålagt overtid") << "Pålagt overtid..."
                                        << "" << true;
        QTest::newRow("vakt") << "Vakt..."
                              << "" << false;
        QTest::newRow("utkalling") << "Utkalling..."
                                   << "" << false;
        QTest::newRow("framtidig") << "Framtidig ferie og fravær"
                                   << "" << false;
        QTest::newRow("hjelp") << "Bruk av timelisten"
                               << "F1" << true;
        QTest::newRow("fargekoder") << "Vis mulige fargekoder for dato kolonnen"
                                    << "" << true;
        QTest::newRow("sett inn vakt") << "Sett inn vakt"
                                       << "Ctrl+Alt+V" << false;
        QTest::newRow("gjeldende arbeidstid") << "Vis gjeldende arbeidstid"
                                              << "" << false;
        QTest::newRow("overføre") << "Overføre fra overtid til fleksitid"
                                  << "" << false;
        QTest::newRow("timer og minutter") << "Vis som timer og minutter (t.mm)"
                                           << "" << true;
        QTest::newRow("vis detaljer") << "Vis detaljer"
                                      << "" << false;
    }

    void handlingerOgTaster()
    {
        QFETCH(QString, navn);
        QFETCH(QString, taster);
        QFETCH(bool, paa);
        // Init is left out on purpose of the comparison: the enabled states checked here are those
        // set by construction, before rights or month have had any influence.
        TVisetid v;
        QAction* h = v.handling(navn);
        QVERIFY(h);
        QStringList vist;
        // toString without an argument gives Qt's portable form, so the expected key names do not
        // depend on the platform or the language.
        for (const QKeySequence& k : h->shortcuts())
            vist << k.toString();
        QCOMPARE(vist.join(QStringLiteral(", ")), taster);
        QCOMPARE(h->isEnabled(), paa);
    }

    // The rows vary the employee's right bits, the vakt arrangement and whether somebody else is
    // editing. The lists in oensket must follow the order of the loop in the test, because the two
    // are compared as ordered lists.
    void aapningensTilgjengelighet_data()
    {
        QTest::addColumn<bool>("vakt");
        QTest::addColumn<int>("tilgang");
        QTest::addColumn<bool>("administrator");
        QTest::addColumn<QStringList>("oensket"); // the items the window's rules want on
        QTest::addColumn<bool>("settInn");
        const QStringList alle{QStringLiteral("Pålagt overtid..."), QStringLiteral("Framtidig ferie og fravær"),
                               QStringLiteral("Overføre fra overtid til fleksitid")};
        QTest::newRow("vanlig ansatt") << false << int(StandardTilgang) << false << alle << true;
        // Clears bits 2 and 4, the values 4 and 16, and leaves the rest of the standard rights
        // alone. Two of the three usual items disappear, and the insert menu is turned off as
        // well.
        QTest::newRow("uten rett 2 og 4") << false << int(StandardTilgang & ~(1 << 2) & ~(1 << 4)) << false
                                          << QStringList{QStringLiteral("Framtidig ferie og fravær")} << false;
        // The employee has the same reduced rights as in the row above, but with an editing user
        // the transfer and the insert menu are on again. "Pålagt overtid..." stays off.
        QTest::newRow("leder redigerer") << false << int(StandardTilgang & ~(1 << 2) & ~(1 << 4)) << true
                                         << QStringList{QStringLiteral("Framtidig ferie og fravær"),
                                                        QStringLiteral("Overføre fra overtid til fleksitid")}
                                         << true;
        QTest::newRow("vaktordning") << true << int(StandardTilgang) << false
                                     << QStringList{QStringLiteral("Pålagt overtid..."), QStringLiteral("Vakt..."),
                                                    QStringLiteral("Framtidig ferie og fravær"),
                                                    QStringLiteral("Overføre fra overtid til fleksitid"),
                                                    QStringLiteral("Sett inn vakt")}
                                     << true;
    }

    void aapningensTilgjengelighet()
    {
        QFETCH(bool, vakt);
        QFETCH(int, tilgang);
        QFETCH(bool, administrator);
        QFETCH(QStringList, oensket);
        QFETCH(bool, settInn);
        // The vakt data replaces the ordinary test data and must be in place before the window
        // opens, because the button, the extra items and the tooltip below are expected from it.
        if (vakt) {
            Timelistefikstur::Valg valg;
            valg.vakt = true;
            Timelistefikstur::bygg(m_f.katalog->sti(), valg);
        }
        // The mask in the row is calculated as int, while the value is narrowed to 16 bits for
        // Tilgang. It is set before the opening, since the window decides its items as it opens.
        ansatt()->Tilgang = static_cast<std::uint16_t>(tilgang);
        QVERIFY(aapne(
            12, 5, 2026,
            [&](TVisetid& v) {
                QStringList paa;
                for (const char* navn :
                     {"Pålagt overtid...", "Vakt...", "Utkalling...", "Framtidig ferie og fravær",
                      "Overføre fra overtid til fleksitid", "Sett inn vakt", "Send til godkjenning/lønn"}) {
                    QAction* h = v.handling(QString::fromUtf8(navn));
                    // OenskerPaa tells what the window's rules want, which is not the same as
                    // being enabled. "Framtidig ferie og fravær" is wanted in all four rows, yet
                    // it is not in the built list and must therefore stay disabled.
                    if (TVisetid::OenskerPaa(h))
                        paa << QString::fromUtf8(navn);
                    // Of these, the insert actions and the transfer are built.
                    const bool bygget = QStringList{QStringLiteral("Pålagt overtid..."), QStringLiteral("Vakt..."),
                                                    QStringLiteral("Sett inn vakt"),
                                                    QStringLiteral("Overføre fra overtid til fleksitid")}
                                            .contains(QString::fromUtf8(navn));
                    QCOMPARE(h->isEnabled(), bygget && TVisetid::OenskerPaa(h));
                }
                QCOMPARE(paa, oensket);
                QCOMPARE(v.gaaTilMeny()->menuAction()->isEnabled(), true);
                // isVisibleTo asks whether the button would show when the window does, so the
                // answer depends on the button's own setting and not on the state of the screen.
                QCOMPARE(v.vaktButton()->isVisibleTo(&v), vakt);
                if (vakt)
                    QCOMPARE(v.handling(QStringLiteral("Sett inn vakt"))->toolTip(),
                             QStringLiteral("Sett inn vakt   (Vaktordning I)"));
                QCOMPARE(v.settInnMeny()->menuAction()->isEnabled(), settInn);
            },
            administrator ? FinnAnsatt(2) : nullptr));
    }

    // Sending and transferring exclude each other in these rows: the current month offers the
    // transfer, the previous month offers sending, and an approved previous month offers neither.
    void maanedensTilgjengelighet_data()
    {
        QTest::addColumn<int>("mnd");
        QTest::addColumn<bool>("godkjent");
        QTest::addColumn<bool>("send");
        QTest::addColumn<bool>("overfoer");
        QTest::newRow("dagens måned") << 5 << false << false << true;
        QTest::newRow("forrige måned") << 4 << false << true << false;
        QTest::newRow("forrige måned, godkjent") << 4 << true << false << false;
    }

    void maanedensTilgjengelighet()
    {
        QFETCH(int, mnd);
        QFETCH(bool, godkjent);
        QFETCH(bool, send);
        QFETCH(bool, overfoer);
        if (godkjent) {
            // LesTimeliste fills the global TimelisteBuffer and SkrivTimeliste writes that same
            // buffer back, so nothing else may read a timesheet in between. The assignment
            // replaces the whole status with the single bit 5, value 32.
            LesTimeliste(1, mnd, 2026);
            TimelisteBuffer.PayxferStatus = 1 << 5;
            SkrivTimeliste(1, mnd, 2026);
        }
        // Opening turns the transfer on by the right alone; loading another month decides by the month.
        TVisetid v;
        v.Init(ansatt(), 1, 5, 2026, false);
        // The name is M, the month without a leading zero, then the year: April gives "M42026".
        // The same names identify the months in the "go to" menu. May is skipped because Init has
        // already loaded it.
        if (mnd != 5)
            v.VelgMaaned(QStringLiteral("M%1%2").arg(mnd).arg(2026));
        QCOMPARE(v.M(), mnd);
        QCOMPARE(TVisetid::OenskerPaa(v.handling(QStringLiteral("Send til godkjenning/lønn"))), send);
        QCOMPARE(TVisetid::OenskerPaa(v.handling(QStringLiteral("Overføre fra overtid til fleksitid"))), overfoer);
        QVERIFY(v.FleksitidDefinertDenneMnd());
    }

    void gaaTilListeOgValg()
    {
        QVERIFY(aapne(12, 5, 2026, [&](TVisetid& v) {
            // The two fixed choices have no object name, and the months follow with the newest
            // first.
            QCOMPARE(Tekster(v.gaaTilMeny()->actions()),
                     (QStringList{QStringLiteral("Neste måned="), QStringLiteral("Forrige måned="), QStringLiteral("-"),
                                  QStringLiteral("Mai 2026=M52026"), QStringLiteral("April 2026=M42026"),
                                  QStringLiteral("Mars 2026=M32026")}));
            // handling finds an action by its object name as well as by its text, which is what
            // makes the month entries reachable here.
            v.handling(QStringLiteral("M32026"))->trigger();
            QCOMPARE(v.M(), 3);
            // A jump through the list keeps the day, so the 12th of May becomes the 12th of March.
            // Stepping with the previous and next commands places the cursor differently.
            QCOMPARE(v.D(), 12);
            QCOMPARE(v.drawGrid1()->currentIndex().row(), 11);
            QVERIFY(v.memo1()->toPlainText().contains(QStringLiteral("Timeliste: 3-2026")));
            // A month whose file vanished after the list was built: back to the shown month, beep.
            QFile::remove(HentMaanedsfilnavn(4, 2026));
            v.handling(QStringLiteral("M42026"))->trigger();
            QCOMPARE(v.M(), 3);
            // One sound and an empty list of serious errors together show that the missing file
            // was noticed before the month was loaded.
            QCOMPARE(m_f.lyd.antall, 1);
            QCOMPARE(m_f.miljoe->grensesnitt.alvorligeFeil, QStringList());
        }));
    }

    void forrigeOgNeste()
    {
        QVERIFY(aapne(12, 5, 2026, [&](TVisetid& v) {
            // Qt delivers a window shortcut to the active window, so the window is activated and
            // the grid focused before every key press. Without this the keys could be lost,
            // depending on which window was active before.
            auto tast = [&v](Qt::Key k) {
                QApplication::setActiveWindow(&v);
                v.drawGrid1()->setFocus();
                QTest::keyClick(v.drawGrid1(), k, Qt::ControlModifier);
            };
            tast(Qt::Key_PageUp);
            QCOMPARE(v.M(), 4);
            // Stepping backwards lands on the last day, as if scrolling up through the days: April
            // has 30 days, which is row 29. Stepping forwards lands on row 0.
            QCOMPARE(v.drawGrid1()->currentIndex().row(), 29); // the last day of April
            v.handling(QStringLiteral("Forrige måned"))->trigger();
            QCOMPARE(v.M(), 3);
            // March is his start month: a beep, and March stays.
            v.handling(QStringLiteral("Forrige måned"))->trigger();
            QCOMPARE(v.M(), 3);
            QCOMPARE(m_f.lyd.antall, 1);
            // April's file vanished meanwhile: a beep instead of the fatal end of a missing month.
            QFile::rename(HentMaanedsfilnavn(4, 2026), HentMaanedsfilnavn(4, 2026) + QStringLiteral(".bak"));
            tast(Qt::Key_PageDown);
            QCOMPARE(v.M(), 3);
            QCOMPARE(m_f.lyd.antall, 2);
            QFile::rename(HentMaanedsfilnavn(4, 2026) + QStringLiteral(".bak"), HentMaanedsfilnavn(4, 2026));
            tast(Qt::Key_PageDown);
            QCOMPARE(v.M(), 4);
            QCOMPARE(v.D(), 12); // today's day number
            // D() and the cursor differ here: D() is still 12, while the cursor stands on the 1st.
            QCOMPARE(v.drawGrid1()->currentIndex().row(), 0);
            v.handling(QStringLiteral("Neste måned"))->trigger();
            QCOMPARE(v.M(), 5);
            // June has no file: No changes nothing.
            m_f.miljoe->grensesnitt.svar = {false};
            // The prepared answer must be set before the command is triggered, because the
            // question is asked and answered inside that call.
            v.handling(QStringLiteral("Neste måned"))->trigger();
            QCOMPARE(v.M(), 5);
            QCOMPARE(m_f.miljoe->grensesnitt.spoersmaal_,
                     QStringList{QStringLiteral(
                         "Timelisten for denne måneden er ikke generert ennå. Ønsker du å gjøre dette nå?")});
            // Answering No must leave the disk untouched as well as the shown month.
            QVERIFY(!QFile::exists(HentMaanedsfilnavn(6, 2026)));
            // Yes creates it and shows it from the 1st.
            m_f.miljoe->grensesnitt.svar = {true};
            v.handling(QStringLiteral("Neste måned"))->trigger();
            QCOMPARE(v.M(), 6);
            QCOMPARE(v.D(), 1);
            QVERIFY(QFile::exists(HentMaanedsfilnavn(6, 2026)));
            // The number of rows follows the month, so June has 30 where May had 31.
            QCOMPARE(v.drawGrid1()->model()->rowCount(), 30);
        }));
    }

    // On today's row the cursor starts in column 2. On other days it starts in the first free
    // stamping column, which is 3 plus the number of stampings: none gives 3, and four give 7.
    // Twelve would give 15, but the grid ends at column 14, so it stops there.
    void startposisjon_data()
    {
        QTest::addColumn<int>("dag");
        QTest::addColumn<QString>("stemplinger");
        QTest::addColumn<int>("kolonne");
        QTest::newRow("i dag") << 12 << "" << 2;
        QTest::newRow("tom dag") << 20 << "" << 3;
        QTest::newRow("fire stemplinger") << 4 << "" << 7;
        QTest::newRow("full dag") << 25 << "1 2 3 4 5 6 7 8 9 10 11 12" << 14;
        QTest::newRow("dag 31 i februar") << 31 << "" << 3;
    }

    void startposisjon()
    {
        QFETCH(int, dag);
        QFETCH(QString, stemplinger);
        QFETCH(int, kolonne);
        // An empty text leaves the day as the test data has it; the four stampings on the 4th come
        // from there. Otherwise the stampings are written before the window opens and reads them.
        if (!stemplinger.isEmpty())
            Stemplingsfikstur::skrivDag(1, QDate(2026, 5, dag), stemplinger);
        const int mnd = dag == 31 ? 3 : 5;
        QVERIFY(aapne(dag, mnd, 2026, [&](TVisetid& v) {
            QCOMPARE(v.drawGrid1()->currentIndex().column(), kolonne);
            QCOMPARE(v.D(), std::min(dag, DagerIMnd(mnd, 2026)));
        }));
    }

    void dag31ErSisteSynligeRadIEtLiteVindu()
    {
        // Moves the test clock to the last day of the month; HentDagensDato is then called so that
        // the program's own idea of today follows. Both must happen before Init.
        m_f.klokke.sett(QDateTime(QDate(2026, 5, 31), QTime(10, 0)));
        HentDagensDato();
        // The rule, on a fresh window: shown at a size where the month does not fit.
        TVisetid v;
        v.Init(ansatt(), 31, 5, 2026, false);
        v.resize(700, 400);
        v.show();
        // The visible rows depend on the final size of the viewport, which is not settled until
        // the window is actually shown.
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QTableView* g = v.drawGrid1();
        // rowAt gives the row at a height inside the viewport, or -1 below the last row. Row 30 at
        // the lowest pixel means that the 31st is visible at the very bottom.
        QCOMPARE(g->rowAt(g->viewport()->height() - 1), 30);
        // Shows that the grid really has scrolled. If the whole month fitted, row 0 would be at
        // the top and the check above would say nothing about scrolling.
        QVERIFY(g->rowAt(0) > 0);
    }

    void lukkingMedEscOgMeny_data()
    {
        QTest::addColumn<QString>("hvordan");
        QTest::newRow("Esc") << "esc";
        QTest::newRow("menyvalg") << "meny";
    }

    void lukkingMedEscOgMeny()
    {
        QFETCH(QString, hvordan);
        bool lukket = false;
        QVERIFY(aapne(12, 5, 2026, [&](TVisetid& v) {
            if (hvordan == u"esc") {
                // The modified key is tried first, while the window is still open. If it closed
                // the window, the check below would end the script with lukket still false, and
                // the test would fail outside as well.
                QTest::keyClick(v.drawGrid1(), Qt::Key_Escape, Qt::ShiftModifier);
                QVERIFY(v.isVisible()); // Esc with a modifier is no close
                QTest::keyClick(v.drawGrid1(), Qt::Key_Escape);
            } else {
                v.handling(QStringLiteral("Lukk timelisten"))->trigger();
            }
            // Read inside the script because the window is not to be touched after VisTimeliste
            // has returned.
            lukket = !v.isVisible();
        }));
        QVERIFY(lukket);
        QVERIFY(!HarLaas(1, 0));
    }

    void prosjekttasteneBrukesOpp()
    {
        QVERIFY(aapne(12, 5, 2026, [&](TVisetid& v) {
            // An item view normally uses typed characters to search for a matching cell and move
            // to it. An unchanged index therefore shows that the keys were swallowed before they
            // reached that search.
            const QModelIndex foer = v.drawGrid1()->currentIndex();
            // Without a visible project panel the keys do nothing, not even a search in the grid.
            QTest::keyClick(v.drawGrid1(), Qt::Key_Asterisk, Qt::KeypadModifier);
            QTest::keyClick(v.drawGrid1(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(v.drawGrid1()->currentIndex(), foer);
            QVERIFY(v.isVisible());
        }));
    }

    void zoomOgSkjermbilder()
    {
        QVERIFY(aapne(12, 5, 2026, [&](TVisetid& v) {
            v.drawGrid1()->setCurrentIndex(v.drawGrid1()->model()->index(3, 3));
            QVERIFY(QTest::qWaitForWindowExposed(&v));
            Skjermbilde(v, QStringLiteral("timeliste-normal"));
            // Zooming in is done with the key and zooming out with the menu further down, so both
            // ways are tested on the same switch.
            QTest::keyClick(v.drawGrid1(), Qt::Key_Return, Qt::AltModifier);
            QVERIFY(v.TimelisteFullSkjerm());
            QVERIFY(!v.drawGrid2()->isVisible());
            QVERIFY(!v.statusBar1()->isVisible());
            QCOMPARE(v.drawGrid1()->columnWidth(2), 150);
            QCOMPARE(v.drawGrid1()->columnWidth(3), 45);
            QCOMPARE(v.drawGrid1()->columnWidth(14), 45);
            // Lets pending layout and paint events run first; otherwise the picture could show the
            // window halfway between the two layouts.
            QTest::qWait(0);
            Skjermbilde(v, QStringLiteral("timeliste-zoom"));
            v.handling(QStringLiteral("Zoom inn/ut"))->trigger();
            QVERIFY(!v.TimelisteFullSkjerm());
            QVERIFY(v.drawGrid2()->isVisible());
            // The column must return from 150 to its normal 240, so zooming out restores the
            // widths and does not merely show the hidden parts again.
            QCOMPARE(v.drawGrid1()->columnWidth(2), 240);
            v.handling(QStringLiteral("Vis mulige fargekoder for dato kolonnen"))->trigger();
            // The pointer is tested before it is used, so a window that was not created fails the
            // check instead of crashing the test.
            QVERIFY(v.form14() && v.form14()->isVisible());
            QCOMPARE(v.form14()->windowTitle(), QStringLiteral("Mulige fargekoder for datokolonnen"));
            QCOMPARE(v.form14()->memo()->toPlainText().split(u'\n').size(), 26);
            Skjermbilde(*v.form14(), QStringLiteral("timeliste-fargekoder"));
            // The totals boxes follow the window's width.
            v.resize(900, 700);
            QTest::qWait(0);
            // The box is kept 45 pixels narrower than the window: 900 gives 855. Both the limit
            // and the actual width are compared, because a correct limit alone does not prove that
            // the layout has used it.
            QCOMPARE(v.scrollBox2()->maximumWidth(), 900 - 45);
            QCOMPARE(v.scrollBox2()->width(), 900 - 45);
        }));
    }

    // ForhindreMndSkifte and GodtaMndSkifte work as a pair around editing. While a cell is being
    // edited, changing month, closing and saving must be off together, and the second call must
    // turn them all on again.
    void maanedsskifteSperresUnderRedigering()
    {
        TVisetid v;
        v.Init(ansatt(), 12, 5, 2026, false);
        v.ForhindreMndSkifte();
        for (const char* navn : {"Forrige måned", "Neste måned", "Lukk timelisten", "Lagre timelisten"})
            QVERIFY(!v.handling(QString::fromUtf8(navn))->isEnabled());
        QVERIFY(!v.gaaTilMeny()->menuAction()->isEnabled());
        v.GodtaMndSkifte();
        for (const char* navn : {"Forrige måned", "Neste måned", "Lukk timelisten", "Lagre timelisten"})
            QVERIFY(v.handling(QString::fromUtf8(navn))->isEnabled());
        QVERIFY(v.gaaTilMeny()->menuAction()->isEnabled());
    }

    // The setting holds red in the lowest byte and blue in the third: 255 gives pure red and
    // 0xFF0000 pure blue. The setting has no effect on a month that adds up, and -1 keeps the
    // ordinary green even when the month does not.
    void feilkalkulertMaanedFaarOverskriftsfarge_data()
    {
        QTest::addColumn<int>("innstilling");
        QTest::addColumn<bool>("avvik");
        QTest::addColumn<QColor>("farge");
        QTest::newRow("i orden") << 255 << false << QColor(0, 0x80, 0);
        QTest::newRow("avvik, rød i innstillingen") << 255 << true << QColor(0xFF, 0, 0);
        QTest::newRow("avvik, blå i innstillingen") << 0xFF0000 << true << QColor(0, 0, 0xFF);
        QTest::newRow("avvik uten innstilling") << -1 << true << QColor(0, 0x80, 0);
    }

    void feilkalkulertMaanedFaarOverskriftsfarge()
    {
        QFETCH(int, innstilling);
        QFETCH(bool, avvik);
        QFETCH(QColor, farge);
        // Must be set before Init, which loads the month and leaves the heading with its final
        // colour.
        Oppsett.TIMELISTE_OVERSKRIFTERFARGE_IKKEREKALK = innstilling;
        if (avvik) {
            LesTimeliste(1, 5, 2026);
            // Adds 5 to the stored total without touching the days, so the total no longer agrees
            // with what the window calculates when it reads the month.
            TimelisteBuffer.TimerHitilMnd += 5;
            SkrivTimeliste(1, 5, 2026);
        }
        TVisetid v;
        v.Init(ansatt(), 12, 5, 2026, false);
        QCOMPARE(v.Timelisten_var_Feilkalkulert_ved_innlesning(), avvik);
        QCOMPARE(v.timeTotalerLabel()->palette().color(QPalette::WindowText), farge);
    }

    // The hour totals show only the columns that have a heading.
    void timetotalerUtenTommeKolonner_data()
    {
        QTest::addColumn<bool>("sumTimer");
        QTest::addColumn<QStringList>("overskrifter");
        // The headings in the order of the columns. Travel time, vakt and supplements have no
        // heading with this test data, so their columns must be hidden and not shown empty.
        const QStringList faste{QStringLiteral("Fleksitid"),    QStringLiteral("Timer"),
                                QStringLiteral("Overtid 40%"),  QStringLiteral("Overtid 50%"),
                                QStringLiteral("Overtid 100%"), QStringLiteral("Avspasering"),
                                QStringLiteral("Bet.fravær"),   QStringLiteral("Syk")};
        QTest::newRow("uten reisetid, vakt og tillegg") << false << faste;
        QTest::newRow("med sum timer") << true << faste + QStringList{QStringLiteral("Sum timer")};
    }

    void timetotalerUtenTommeKolonner()
    {
        QFETCH(bool, sumTimer);
        QFETCH(QStringList, overskrifter);
        Oppsett.VIS_TIMELISTE_TIMETOTALER_SUMTIMER = sumTimer;
        QVERIFY(aapne(12, 5, 2026, [&](TVisetid& v) {
            QTableWidget* totaler = v.drawGrid2();
            QStringList vist;
            // Starts at 1 because column 0 holds the row names. Hidden columns still exist in the
            // table, so they are skipped by asking isColumnHidden and not by counting.
            for (int k = 1; k < totaler->columnCount(); ++k)
                if (!totaler->isColumnHidden(k))
                    vist << totaler->item(0, k)->text();
            QCOMPARE(vist, overskrifter);
        }));
        // The setting is global, so it is put back to off for the windows opened after this test.
        Oppsett.VIS_TIMELISTE_TIMETOTALER_SUMTIMER = false;
    }

    // The steps build on each other through the stored settings: save, read back, restore the
    // defaults, then store selected values by hand. Changing their order changes what the later
    // windows find.
    void vindusinnstillinger()
    {
        Vindusgrensesnitt::nullstillSkript();
        QVERIFY(aapne(12, 5, 2026, [&](TVisetid& v) {
            // The window size and one column width are set to values that differ from the built-in
            // ones, so reading back the defaults by mistake would be noticed.
            v.resize(750, 550);
            v.drawGrid1()->setColumnWidth(5, 80);
            v.LagreVindusinnstillinger();
        }));
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger,
                 QStringList{QStringLiteral("Vindusinnstillinger (Høyde, bredde, kolonnebredder og posisjonen for "
                                            "vinduet) er lagret, og vil heretter bli benyttet ved visning av "
                                            "timelisten.")});
        {
            TVisetid v;
            v.Init(ansatt(), 12, 5, 2026, false);
            QCOMPARE(v.size(), QSize(750, 550));
            QCOMPARE(v.drawGrid1()->columnWidth(5), 80);
            // Restoring clears what is stored but does not change the open window, as the message
            // also says. The effect is therefore checked on new windows further down.
            v.GjenopprettVindusinnstillinger();
        }
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger.last(),
                 QStringLiteral("Standard vindusinnstillinger for timelisten er gjenopprettet. Åpne timelisten på "
                                "nytt for å se endringen!"));
        // Only a size stored: the size comes back and the columns keep their built-in widths.
        {
            // Written in a block of its own so that the settings object goes out of scope before
            // the next window reads the values.
            auto s = KorvantaInnstillinger();
            s->beginGroup(Innstillingsnavn(QStringLiteral("TimeListeVinduinnstillinger")));
            s->setValue(Innstillingsnavn(QStringLiteral("Bredde")), 760);
            s->setValue(Innstillingsnavn(QStringLiteral("Hoyde")), 580);
            s->endGroup();
        }
        {
            TVisetid v;
            v.Init(ansatt(), 12, 5, 2026, false);
            QCOMPARE(v.size(), QSize(760, 580));
            QCOMPARE(v.drawGrid1()->columnWidth(2), 240);
            // Column 5 was stored as 80 earlier. Getting 64 here shows that restoring the defaults
            // also removed the column widths, and that a stored size without widths is accepted.
            QCOMPARE(v.drawGrid1()->columnWidth(5), 64);
        }
        // A left position beyond the screen comes back at 30.
        {
            auto s = KorvantaInnstillinger();
            s->beginGroup(Innstillingsnavn(QStringLiteral("TimeListeVinduinnstillinger")));
            s->setValue(Innstillingsnavn(QStringLiteral("PosVenstre")), 5000);
            s->setValue(Innstillingsnavn(QStringLiteral("PosTopp")), 40);
            s->endGroup();
        }
        TVisetid v;
        v.Init(ansatt(), 12, 5, 2026, false);
        // The two coordinates are judged separately: the left position 5000 is replaced by 30,
        // while the top position 40 is used as stored.
        QCOMPARE(v.pos(), QPoint(30, 40));
    }

    // Enters through the stamping windows and not through aapne, so the script is set by hand. It
    // notes the month and closes with Esc, which lets visTimeliste return.
    void glemtStemplingAapnerTimelistenForMaaneden()
    {
        Vindusstempling vinduer;
        int vistMnd = 0;
        TVisetid::settNesteSvar([&](TVisetid& v) {
            vistMnd = v.M();
            QTest::keyClick(v.drawGrid1(), Qt::Key_Escape);
        });
        // A copy is passed, not the register's own record, so the call has to work for an employee
        // object that lives outside the register. The lock must still be released for the right
        // number.
        const Ansatt kopi = *ansatt();
        vinduer.visTimeliste(kopi, 4, 2026);
        QCOMPARE(vistMnd, 4);
        QVERIFY(!HarLaas(1, 0));
    }

    void glemtStemplingsvarseletViserTilTimelisten()
    {
        Vindusstempling vinduer;
        // Registers a pointer to a local object. It has to be removed again before this function
        // ends, or later stampings would reach an object that no longer exists.
        Stemplingsvinduer::settAktive(&vinduer);
        QString tekst;
        bool knappPaa = false;
        TForm3::settInspektoer([&](TForm3& f) {
            tekst = f.tekst();
            // Gives null when the form shown is of another kind, and knappPaa then stays false, so
            // a wrong form fails the test without being dereferenced.
            auto* varsel = qobject_cast<TForm15*>(&f);
            // isHidden tells whether the button itself was hidden, regardless of whether its
            // parent is on the screen at this moment.
            knappPaa = varsel && varsel->visKnapp()->isEnabled() && !varsel->visKnapp()->isHidden();
        });
        // Prepares the OK answer before the warning is shown, so that VisGlemtStempling can return
        // without a user.
        TForm3::settNesteSvar(TForm3::Handling::TrykkOk);
        VisGlemtStempling(*ansatt(), 11, 5, 2026, StemplingVedKlokken);
        TForm3::nullstillSkript();
        // Cleared before the checks and not after them, because a failing QVERIFY leaves the
        // function at once and would skip the clearing.
        Stemplingsvinduer::settAktive(nullptr);
        QVERIFY(knappPaa);
        QVERIFY(tekst.endsWith(QStringLiteral("Du må benytte knappen Vise/endre timeliste for å rette opp tidene "
                                              "før du kan stemple deg inn.")));
    }

    // The page name timeliste.html is added to a base address. The base from the settings is used
    // first; once SettHjelpebase has been given one, that takes precedence.
    void hjelpesiden()
    {
        Oppsett.HjelpKorvantaURLBase = QStringLiteral("file:///opt/korvanta/hjelp");
        QCOMPARE(TVisetid::HjelpeAdresse(), QUrl(QStringLiteral("file:///opt/korvanta/hjelp/timeliste.html")));
        TVisetid::SettHjelpebase(QStringLiteral("https://hjelp.example/admin"));
        QCOMPARE(TVisetid::HjelpeAdresse(), QUrl(QStringLiteral("https://hjelp.example/admin/timeliste.html")));
        // The base is static and outlives this test, so the address set above is not left in
        // place.
        TVisetid::SettHjelpebase(QString());
    }
};

// One program has two roles. When ErLaasprove says that this process is the other program of a
// lock test, it does that work and exits with its result before any Qt application or test object
// is created.
int main(int argc, char* argv[])
{
    if (ErLaasprove())
        return Laasprove();
    QApplication app(argc, argv);
    // Declared after the application, so it is destroyed before it. The order matters because
    // widgets may not exist without a QApplication.
    TestTimelistevindu test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Timelistevindu.moc"
