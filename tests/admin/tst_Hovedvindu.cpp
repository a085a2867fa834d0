/*
 * Drives the real main window of the administration program, with its two child windows and
 * dialogs, against a fresh data directory per test. A test usually prepares records on disk, calls
 * start and loggInn, picks rows and triggers a command, then looks at the window, the messages and
 * beeps caught by the fixture, and the files. Modal windows are answered by scripts that must be
 * set before the command that opens them. Register changes are written to disk and become visible
 * only after a new start or refresh. The window is deleted before the fixture clears the shared
 * data.
 */
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include "admin/Adminglobaler.h"
#include "admin/TAdminKode.h"
#include "admin/TMainForm.h"
#include "admin/TTilganger.h"
#include "admin/employees/Ansattfeltkontroll.h"
#include "admin/employees/TAnsattEgenskaperForm.h"
#include "admin/employees/TJobbMedAnsatte.h"
#include "admin/employees/TSokForm.h"
#include "admin/groups/TJobbMedArbeidstidgrupper.h"
#include "admin/months/TAvsluttMaanedenForm.h"
#include "core/data/AnsattStatus.h"
#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokke.h"
#include "core/data/LaasFil.h"
#include "core/data/Prosessavslutning.h"
#include "core/data/Registerinnstillinger.h"
#include "core/data/Sistevakt.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Arbeidstid.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppefiler.h"
#include "core/engine/Stemplingsvinduer.h"
#include "core/engine/TLArter.h"
#include "platform/Kalender.h"
#include "tests/admin/Adminfikstur.h"
#include "tests/support/Skjermbilde.h"
#include "tests/support/Stemplingsfikstur.h"
#include "tests/support/TestMiljoe.h"
#include "tools/Datagenerator.h"
#include "windows/calendar/Kalendertilkobling.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/Vindusgrensesnitt.h"
#include "windows/print/Skrivervalg.h"
#include "windows/print/TUtskrift.h"
#include "windows/stamping/TForm7.h"
#include "windows/stamping/TInfo.h"
#include "windows/stamping/Vindusstempling.h"
#include "windows/timesheet/TVisetid.h"

namespace {

using Fridagliste = QList<QPair<QString, int>>; // name, from-month code

// Masks made from the two administrator rights. The tests add them to the ordinary rights, as in
// 63 | Sys, or use them alone when they overwrite a record's rights.
constexpr int Sys = 1 << SystemansvarligTilgang;
constexpr int Avd = 1 << AvdelingsansvarligTilgang;

// One line per item: caption, key and hint; "-" for a separator; a sub-menu's items follow it
// indented.
QStringList Menylinjer(const QMenu* meny, const QString& innrykk = {})
{
    // The depth of a sub-menu shows as two blanks per level, so a flat list of strings holds the
    // whole tree and a failed comparison points at one line.
    QStringList linjer;
    for (const QAction* a : meny->actions()) {
        if (a->isSeparator()) {
            linjer << innrykk + QStringLiteral("-");
            continue;
        }
        QString linje = innrykk + a->text();
        // Only a real shortcut gives brackets. An item whose key is merely written in its caption
        // after a tab, such as "&Ansatt\tCtrl+N", comes out without them, so the expected lists
        // also tell which item owns the key.
        if (!a->shortcut().isEmpty())
            linje += QStringLiteral(" [") + a->shortcut().toString(QKeySequence::PortableText) + u']';
        if (!a->statusTip().isEmpty())
            linje += QStringLiteral(" {") + a->statusTip() + u'}';
        linjer << linje;
        if (a->menu())
            linjer << Menylinjer(a->menu(), innrykk + QStringLiteral("  "));
    }
    return linjer;
}

// The special-day and rota items as "F1:name", "-", "Turnusuke 2(9)" ...
QStringList Arbeidstidlinjer(const TMainForm& vindu)
{
    QStringList linjer;
    const QList<QAction*> fridager = vindu.fridagerMeny()->actions();
    // The first two actions are the fixed item for the holidays window and a separator. What
    // follows is made for the selected group.
    for (qsizetype i = 2; i < fridager.size(); ++i)
        linjer << (fridager[i]->isSeparator() ? QStringLiteral("-")
                                              : fridager[i]->objectName() + u':' + fridager[i]->text());
    const QList<QAction*> arbeidstid = vindu.arbeidstidMeny()->actions();
    // The seven fixed entries of this menu are skipped. Whatever stands after them must have a
    // sub-menu, since menu() is used without a null check.
    for (qsizetype i = 7; i < arbeidstid.size(); ++i) {
        const QMenu* uke = arbeidstid[i]->menu();
        QStringList navn;
        for (const QAction* a : uke->actions())
            navn << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        linjer << arbeidstid[i]->text() + QStringLiteral(" (") + navn.join(u' ') + u')';
    }
    return linjer;
}

} // namespace

// Holds one main window per test. The private helpers prepare records and selections; QtTest runs
// init before and cleanup after each test row, so a test may change the data directory and the
// program-wide variables freely.
class TestHovedvindu : public QObject {
    Q_OBJECT

    Adminfikstur m_f;
    // Owned by the test and null when no window is open. Tests that call only a dialog or a rule
    // leave it null, and cleanup deletes it in either case.
    TMainForm* m_vindu = nullptr;
    // Addresses the window asked to have opened, in order. The opener set in init collects them,
    // so that no browser starts.
    QList<QUrl> m_aapnet;

    QString data() const { return m_f.data(); }
    QString datafil(const QString& navn) const { return m_f.datafil(navn); }

    void start()
    {
        // The old pointer is overwritten, so no window may be open when this is called. FormCreate
        // loads the registers and must run before the window is shown; nobody is logged in yet.
        m_vindu = new TMainForm;
        m_vindu->FormCreate();
        m_vindu->show();
    }

    void loggInn(int ansattNr)
    {
        // Goes past the log-in dialog and its check of name, code and rights. The employee must
        // already be loaded, which start has seen to. A failed check leaves only this helper, but
        // marks the test as failed.
        AnsattPtr a = FinnAnsatt(ansattNr);
        QVERIFY(a);
        m_vindu->SettInnloggetAdministrator(a);
    }

    // Forgets the program-wide state, so that the window reads from disk what was written, and
    // starts it with ansattNr logged in.
    void startPaaNytt(int ansattNr = 1)
    {
        // To be used when no window is open. What endreIRegisteret wrote to disk is not in memory,
        // so without this step the tests would go on seeing the old records.
        GlemAlt();
        start();
        loggInn(ansattNr);
    }

    // Employee 1, who logs in, gets the administrator right given, in SALG without a section.
    void settAdministrator(int adminTilgang)
    {
        // LesAnsatte must have run, since the record is looked up in memory, and startPaaNytt must
        // follow for the change to be seen. The blank section matters: a department administrator
        // with a section would see fewer employees.
        endreIRegisteret(1, [&](Ansatt& a) {
            a.Tilgang = static_cast<std::uint16_t>(StandardTilgang | adminTilgang);
            a.Avdeling = "SALG";
            a.Seksjon = "";
        });
    }

    // Empties the employee list and reads the register file again, to see what was saved.
    void lesRegisteretPaaNytt()
    {
        // The list lets go of its rows first, because they point at the employees that the next
        // line frees. Afterwards older pointers to employees are stale and the tests look them up
        // again by number.
        ansatte()->toemListe();
        FrigiAlleAnsatte();
        LesAnsatte();
    }

    // Notes the title and the default button of the next question the window asks.
    static void fangSpoersmaal(QString& tittel, QString& standard)
    {
        // The function keeps references to both strings, so they must live until the question has
        // been shown. It is set before the command that asks, and the answer itself is given
        // separately by settNesteSvar.
        Vindusgrensesnitt::settInspektoer([&](QMessageBox& boks) {
            tittel = boks.windowTitle();
            standard = boks.defaultButton()->text();
        });
    }

    TJobbMedAnsatte* ansatte() const { return m_vindu->jobbMedAnsatte(); }
    TJobbMedArbeidstidgrupper* grupper() const { return m_vindu->jobbMedArbeidstidgrupper(); }

    // Looks up by object name. A wrong name gives null, and the callers use the result directly,
    // so a renamed action stops the tests that depend on it.
    QAction* handling(const char* navn) const { return m_vindu->findChild<QAction*>(QLatin1String(navn)); }
    QMenu* meny(const char* navn) const { return m_vindu->findChild<QMenu*>(QLatin1String(navn)); }

    void velgAnsatte(const QList<int>& numre)
    {
        // Employees are given by number and found in the register, so the tests do not depend on
        // how the list is sorted at the moment. An empty list clears the selection.
        std::vector<AnsattPtr> valgte;
        for (int nr : numre)
            valgte.push_back(FinnAnsatt(nr));
        ansatte()->velgAnsatte(valgte);
    }

    void velgGrupper(const QList<int>& numre)
    {
        // Clearing first makes the numbers given the whole selection; without it the group
        // selected at start-up would stay in. Each row is looked up by group number, as the list
        // is sorted by name, and a missing group fails the test.
        grupper()->velgIngen();
        for (int nr : numre) {
            const int rad = grupper()->FinnListViewGruppe(nr);
            QVERIFY(rad >= 0);
            grupper()->listViewArbtid()->topLevelItem(rad)->setSelected(true);
        }
    }

    // Changes an employee's record on disk as another workstation would, leaving this program's
    // copy alone.
    void endreIRegisteret(int ansattNr, const std::function<void(Ansatt&)>& endring, int modus = AnsattEndret)
    {
        // Working on a copy keeps the loaded record as it was, which is what the refresh tests
        // rely on: memory and disk must differ until the program reads again. With AnsattSlettet
        // as mode the write removes the employee.
        Ansatt kopi = *FinnAnsatt(ansattNr);
        endring(kopi);
        QVERIFY(SkrivAnsatt(kopi, modus));
    }

    // Group 4: the special days given (name, from-month code) and as many rota variants as asked.
    void lagGruppe4(const Fridagliste& fridager, int varianter)
    {
        // Number 4 is free in the template, which has groups 1 to 3, so no employee is a member
        // and the group can be deleted. The start and end month get the same code.
        std::unique_ptr<List> g = InitGruppe(4, 0);
        g->Navn = TekstTilLagret(QStringLiteral("Ubrukt"));
        for (const auto& [navn, mnd] : fridager)
            QVERIFY(LeggTilFridag(*g, ArbeidsDag(), TekstTilLagret(navn), 1, 1, mnd, mnd));
        LagreGruppe(*g);
        LagreFridager(*g);
        // The group itself counts as the first variant, so the loop starts at 1: three variants
        // give the files ARBTID4.U01 and ARBTID4.U02, and one gives none. The files are left
        // empty, since it is their presence that counts.
        for (int v = 1; v < varianter; ++v) {
            QFile f(datafil(QStringLiteral("ARBTID4.U%1").arg(v, 2, 10, QLatin1Char('0'))));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }

private slots:
    void initTestCase()
    {
        // The template is made once for the whole run and used by init as the starting point of
        // each test. An error text here stops the run before any window is made.
        const QString feil = m_f.lagMal();
        QVERIFY2(feil.isEmpty(), qPrintable(feil));
    }

    void cleanupTestCase() { m_f.fjernMal(); }

    void init()
    {
        // The data directory must be in place before a test starts a window. The opener is shared
        // by the whole program and captures this object, which is why cleanup takes it away again.
        QVERIFY(m_f.start());
        m_aapnet.clear();
        TMainForm::settUrlAapner([this](const QUrl& url) { m_aapnet << url; });
    }

    void cleanup()
    {
        // The flag marks that the program is ending before the window goes. The pointer is then
        // set to null so that a following test without a window deletes nothing twice, and the
        // fixture clears its data last, when no window refers to it.
        ProgramAvsluttes = true;
        delete m_vindu;
        m_vindu = nullptr;
        TMainForm::settUrlAapner({});
        m_f.rydd();
    }

    // The two children are open from the start; the group list holds the data directory's groups,
    // and the employee list stays empty until somebody logs in.
    void oppstart()
    {
        start();
        QCOMPARE(m_vindu->windowTitle(), QStringLiteral("Korvanta Admin"));
        QStringList titler;
        for (const QMdiSubWindow* barn : m_vindu->mdiArea()->subWindowList())
            titler << barn->widget()->windowTitle();
        // The two windows come in the order they were opened, the group window first.
        QCOMPARE(titler, (QStringList{u"Arbeidstid"_qs, u"Ansatte"_qs}));
        QStringList navn;
        for (int i = 0; i < grupper()->antallRader(); ++i)
            navn << grupper()->listViewArbtid()->topLevelItem(i)->text(0);
        // The rows are sorted by name, not by group number. Tests that compare numbers therefore
        // sort them first or look a row up by its number.
        QCOMPARE(navn, (QStringList{u"Deltid 4 dager"_qs, u"Kontor fleksitid"_qs, u"Skift turnus"_qs}));
        QCOMPARE(grupper()->antallValgte(), 1);
        QCOMPARE(ansatte()->antallRader(), 0);
        QVERIFY(!InnloggetAnsatt);
        // The flag is set from the start and goes off at a real log-in; the test of the log-in
        // checks the other half.
        QVERIFY(ListeDrevet);
        QVERIFY(KladdAnsatt);
        QVERIFY(!handling("FileSave1")->isEnabled());
        QVERIFY(!meny("Verktoey")->menuAction()->isEnabled());
        QVERIFY(m_f.miljoe->grensesnitt.meldinger.isEmpty());

        loggInn(1);
        QCOMPARE(ansatte()->antallRader(), AntallAnsatte);
        // Pictures are taken only when a folder for them has been set. They serve the eye, and
        // nothing in the block is compared, so an ordinary run skips it.
        if (!Skjermbildemappe().isEmpty()) {
            m_vindu->resize(1100, 700);
            m_vindu->FlisLegg(Qt::Horizontal);
            Skjermbilde(*m_vindu, QStringLiteral("kvadmin"));
            TAdminKode kode;
            kode.edit2()->setText(QStringLiteral("1001"));
            kode.show();
            Skjermbilde(kode, QStringLiteral("TAdminKode"));
            // The system record is read before the rights window is filled, as the program does
            // before it offers the window.
            LesFastData();
            TTilganger tilganger;
            tilganger.Oppsett({FinnAnsatt(3)}, FinnAnsatt(1));
            tilganger.show();
            Skjermbilde(tilganger, QStringLiteral("TTilganger"));
        }
    }

    // A data version outside the supported range stops the start before anything is loaded.
    void dataversjonStopper()
    {
        LesFastData();
        // The version is written to disk, not only changed in memory, because FormCreate reads the
        // record again.
        FastData.DatabaseVersjon = 1300;
        QVERIFY(SkrivFastDataTil(QStringLiteral("FASTDATA.DTA")));
        // start is not used here: it would go on to show the window, while this test expects
        // FormCreate to leave by an exception. In the tests ProgramSlutt stands in for the end of
        // the process.
        m_vindu = new TMainForm;
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, m_vindu->FormCreate());
        QCOMPARE(m_f.miljoe->grensesnitt.alvorligeFeil.size(), 1);
        QVERIFY(m_f.miljoe->grensesnitt.alvorligeFeil[0].startsWith(QStringLiteral("Databasen er ikke oppgradert")));
        // No groups and no employees show that the version check comes before the first register
        // is read.
        QCOMPARE(grupper()->antallRader(), 0);
        QVERIFY(AnsattListe.empty());
    }

    // With the calendar setting on Outlook the program connects to the folder of calendar files it
    // names, or says in the log that it could not connect.
    void outlookLogges_data()
    {
        QTest::addColumn<QString>("avtalebok");
        QTest::addColumn<bool>("katalog");
        QTest::addColumn<bool>("logget");
        // Outlook without a folder cannot connect and is logged. With a folder it connects
        // silently. A folder without the Outlook setting does neither, so the folder alone does
        // not turn the calendar on.
        QTest::newRow("outlook") << u"outlook"_qs << false << true;
        QTest::newRow("outlook med kalenderkatalog") << u"outlook"_qs << true << false;
        QTest::newRow("none") << QString() << true << false;
    }
    void outlookLogges()
    {
        QFETCH(QString, avtalebok);
        QFETCH(bool, katalog);
        QFETCH(bool, logget);
        QTemporaryDir kalendere;
        QStringList valg;
        if (!avtalebok.isEmpty())
            valg << QStringLiteral("AVTALEBOK=") + avtalebok;
        if (katalog)
            valg << QStringLiteral("AVTALEBOK_KATALOG=") + kalendere.path();
        SettKommandolinje(valg);
        start();
        QFile logg(datafil(QStringLiteral("KV-2026.LOG")));
        // If the run wrote no log the file does not exist. The content then stays empty, and the
        // comparison with logget still holds for the rows that expect no entry.
        QByteArray innhold;
        if (logg.open(QIODevice::ReadOnly))
            innhold = logg.readAll();
        QCOMPARE(innhold.contains(TekstTilLagret(QStringLiteral("Klarer ikke koble til Outlook. Verifisèr at Outlook "
                                                                "er installert korrekt mot en Microsoft Exchange "
                                                                "server."))),
                 logget);
        const bool tilkoblet = !avtalebok.isEmpty() && katalog;
        QCOMPARE(OutlookTilkoblet, tilkoblet);
        QCOMPARE(Kalender::aktiv().tilkoblet(), tilkoblet);
        // The connection belongs to the whole process. It is dropped while the temporary folder
        // still exists, so the next test starts unconnected.
        KobleFraKalender();
    }

    // The whole menu tree with captions, keys and hints, menu by menu.
    void menytre_data()
    {
        QTest::addColumn<QString>("meny");
        QTest::addColumn<QString>("tittel");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QStringList>("linjer");
        QTest::newRow("Fil") << u"Fil"_qs << u"&Fil"_qs << u"Filrelaterte menyvalg"_qs
                             << QStringList{u"&Ny... [Ctrl+N]"_qs,
                                            u"Å&pne... [Ctrl+O]"_qs,
                                            u"La&gre [Ctrl+S]"_qs,
                                            u"Oppdater [F5] {Oppdaterer/oppfrisker dataene fra serveren}"_qs,
                                            u"-"_qs,
                                            u"&Avslutt"_qs};
        QTest::newRow("Rediger") << u"Rediger"_qs << u"&Rediger"_qs << u"Rediger menyvalg"_qs
                                 << QStringList{u"Klipp &ut [Ctrl+X]"_qs,
                                                u"&Kopier [Ctrl+C]"_qs,
                                                u"&Lim inn [Ctrl+V]"_qs,
                                                u"-"_qs,
                                                u"&Søk [Ctrl+F]"_qs,
                                                u"Søk etter &neste [F3]"_qs,
                                                u"-"_qs,
                                                u"&Merk ansatte"_qs};
        // Compare "Ny" here with the File menu: the key Ctrl+N is a shortcut there and caption
        // text here. If both were shortcuts the key would be ambiguous and start neither of them.
        QTest::newRow("Ansatt") << u"Ansatt"_qs << u"&Ansatt"_qs << u"Jobb med ansatte"_qs
                                << QStringList{u"&Vise/endre timeliste..."_qs,
                                               u"&Skriv ut timeliste... [Ctrl+P]"_qs,
                                               u"Justèr totaler... [Ctrl+J]"_qs,
                                               u"&Tilganger... [Ctrl+T]"_qs,
                                               u"Ny"_qs,
                                               u"  &Ansatt\tCtrl+N"_qs,
                                               u"  &Arbeidstid... [Ctrl+Shift+A]"_qs,
                                               u"  &Sykemelding... [Ctrl+Shift+S]"_qs,
                                               u"-"_qs,
                                               u"Avslutt måneden..."_qs,
                                               u"Godkjenn/sperr for endringer i timelisten..."_qs,
                                               u"&Lag stemplingskort/etiketter med strekkode..."_qs};
        // The seven fixed top-level entries end with the second-last separator group and a
        // trailing separator. Rota weeks are added after them, and the special days after the
        // separator inside "&Fridager", once a group is selected.
        QTest::newRow("Arbeidstid") << u"Arbeidstid"_qs << u"Arbeids&tid"_qs << u"Jobb med arbeidstid"_qs
                                    << QStringList{u"Ny arbeidstid&gruppe\tCtrl+N"_qs,
                                                   u"-"_qs,
                                                   u"&Ukeplan"_qs,
                                                   u"  &Mandag"_qs,
                                                   u"  &Tirsdag"_qs,
                                                   u"  &Onsdag"_qs,
                                                   u"  To&rsdag"_qs,
                                                   u"  &Fredag"_qs,
                                                   u"  &Lørdag"_qs,
                                                   u"  &Søndag"_qs,
                                                   u"  -"_qs,
                                                   u"  Over&sikt"_qs,
                                                   u"&Fridager"_qs,
                                                   u"  Fridager... (endre/slette/legge til)"_qs,
                                                   u"  -"_qs,
                                                   u"-"_qs,
                                                   u"&Ny/slett turnusuke..."_qs,
                                                   u"-"_qs};
        QTest::newRow("Verktøy") << u"Verktoey"_qs << u"Verktø&y"_qs << u"Verktøy menyvalg"_qs
                                 << QStringList{u"&Fraværskoder..."_qs, u"&Melding til sentralbord..."_qs,
                                                u"Slette &tidligere måneder..."_qs, u"&Systemlogg..."_qs,
                                                u"&Alternativer..."_qs};
        // Empty because the fixture's directory has no report files. The test of the report menu
        // adds them before the start.
        QTest::newRow("Rapporter") << u"Rapporter"_qs << u"Ra&pporter"_qs << u"Diverse rapporter"_qs << QStringList{};
        QTest::newRow("Vindu") << u"Vindu"_qs << u"&Vindu"_qs << u"Vindusrelaterte kommandoer"_qs
                               << QStringList{u"&Overlappet"_qs,
                                              u"Side ved side &vannrett"_qs,
                                              u"Side ved side &loddrett"_qs,
                                              u"&Minimer"_qs,
                                              u"-"_qs,
                                              u"Lagre vindusinnstillinger"_qs,
                                              u"Gjenopprett vindusinnstillinger"_qs,
                                              u"-"_qs};
        QTest::newRow("Hjelp") << u"Hjelp"_qs << u"&Hjelp"_qs << u"Helpe emner"_qs
                               << QStringList{u"Korvanta Admin brukerveiledning"_qs, u"&Om..."_qs};
    }
    void menytre()
    {
        QFETCH(QString, meny);
        QFETCH(QString, tittel);
        QFETCH(QString, hint);
        QFETCH(QStringList, linjer);
        start();
        // The menu is found by object name, which can differ from the title: "Verktoey" has the
        // title "Verktø&y".
        const QMenu* m = m_vindu->findChild<QMenu*>(meny);
        QVERIFY(m);
        QCOMPARE(m->title(), tittel);
        QCOMPARE(m->menuAction()->statusTip(), hint);
        QCOMPARE(Menylinjer(m), linjer);
    }

    void menylinjeOgVerktoeylinje()
    {
        start();
        QStringList titler;
        for (const QAction* a : m_vindu->menuBar()->actions())
            titler << a->text();
        QCOMPARE(titler, (QStringList{u"&Fil"_qs, u"&Rediger"_qs, u"&Ansatt"_qs, u"Arbeids&tid"_qs, u"Verktø&y"_qs,
                                      u"Ra&pporter"_qs, u"&Vindu"_qs, u"&Hjelp"_qs}));
        QStringList knapper;
        for (const QAction* a : m_vindu->verktoeylinje()->actions())
            knapper << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
        // Separators are written as a bar, so the grouping of the buttons is compared together
        // with their order. EditDelete1 stands on the toolbar and not in the edit menu, so its
        // text and key are checked here.
        QCOMPARE(knapper.join(u' '),
                 QStringLiteral("FileNew1 FileOpen1 FileSave1 | EditCut1 EditCopy1 EditPaste1 | Sok SokNeste | "
                                "WindowCascade1 WindowTileHorizontal1 WindowTileVertical1 EditDelete1 | HvemErHvor"));
        QCOMPARE(handling("HvemErHvor")->iconText(), QStringLiteral("Hvem er hvor"));
        QCOMPARE(handling("HvemErHvor")->statusTip(), QStringLiteral("Hvem er tilstede/fraværende"));
        QCOMPARE(handling("HvemErHvor")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
        QCOMPARE(handling("EditDelete1")->text(), QStringLiteral("&Slett"));
        QCOMPARE(handling("EditDelete1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    }

    // The group list's menu reaches the main window's commands; what has no window yet is closed.
    void gruppemeny()
    {
        start();
        loggInn(1);
        m_vindu->aktiverBarn(AktivtBarn::Arbeidstid);
        velgGrupper({3});
        const QMenu* meny = grupper()->findChild<QMenu*>(QStringLiteral("PopupMenu1"));
        QVERIFY(meny);
        QStringList linjer;
        for (const QAction* a : meny->actions())
            linjer << (a->isSeparator() ? QStringLiteral("-") : a->text() + (a->isEnabled() ? u" +"_qs : u" -"_qs));
        // A plus or minus after the text tells whether the item can be chosen, so one comparison
        // covers texts, order and state.
        QCOMPARE(linjer, (QStringList{u"Å&pne\tCtrl+O +"_qs, u"&Ny\tCtrl+N +"_qs, u"-"_qs, u"Merk ansatte +"_qs,
                                      u"-"_qs, u"Export +"_qs, u"Import +"_qs, u"-"_qs, u"Slett\tCtrl+D +"_qs, u"-"_qs,
                                      u"&Egenskaper +"_qs}));
        // The answer no is set before the item is triggered, so group 3 survives. The question
        // being asked is proof enough that the item reaches the delete command of the main window.
        Vindusgrensesnitt::settNesteSvar(false);
        const QList<QAction*> punkter = meny->actions();
        // Separators count in the list: 0 open, 1 new, 2 separator, 3 mark, 4 separator, 5 export,
        // 6 import, 7 separator, 8 delete.
        punkter[8]->trigger();
        QCOMPARE(Vindusgrensesnitt::visteTekster(),
                 QStringList{u"Vil du slette de(n) valgte arbeidstidgruppen(e)?"_qs});
    }

    // Each key belongs to one action; the items that show a doubled key only start that action.
    void tasterHarEnEier_data()
    {
        QTest::addColumn<QKeySequence>("tast");
        QTest::addColumn<QString>("eier");
        QTest::newRow("Ctrl+N") << QKeySequence(Qt::CTRL | Qt::Key_N) << u"FileNew1"_qs;
        QTest::newRow("Ctrl+F") << QKeySequence(Qt::CTRL | Qt::Key_F) << u"Sok"_qs;
        QTest::newRow("Ctrl+Shift+A") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A) << u"NyArbeidstid"_qs;
        QTest::newRow("Ctrl+D") << QKeySequence(Qt::CTRL | Qt::Key_D) << u"EditDelete1"_qs;
        QTest::newRow("F5") << QKeySequence(Qt::Key_F5) << u"Oppdater"_qs;
        QTest::newRow("Ctrl+H") << QKeySequence(Qt::CTRL | Qt::Key_H) << u"HvemErHvor"_qs;
        QTest::newRow("Ctrl+O") << QKeySequence(Qt::CTRL | Qt::Key_O) << u"FileOpen1"_qs;
        QTest::newRow("F1") << QKeySequence(QKeySequence::HelpContents) << u"Hjelpetast"_qs;
    }
    void tasterHarEnEier()
    {
        QFETCH(QKeySequence, tast);
        QFETCH(QString, eier);
        start();
        QStringList eiere;
        // All actions of the window are searched, also those of the child windows and pop-up
        // menus. Qt reports a key shared by two active actions as ambiguous and triggers neither,
        // so a second owner would make the key dead.
        for (const QAction* a : m_vindu->findChildren<QAction*>()) {
            if (a->shortcuts().contains(tast))
                eiere << a->objectName();
        }
        QCOMPARE(eiere, QStringList{eier});
    }

    // The keys reach their actions from the window as a person's would.
    void tasterNaarHandlingen_data()
    {
        QTest::addColumn<QKeySequence>("tast");
        QTest::addColumn<QString>("handling");
        QTest::newRow("F5") << QKeySequence(Qt::Key_F5) << u"Oppdater"_qs;
        QTest::newRow("Ctrl+D") << QKeySequence(Qt::CTRL | Qt::Key_D) << u"EditDelete1"_qs;
        QTest::newRow("F1") << QKeySequence(Qt::Key_F1) << u"Hjelpetast"_qs;
    }
    void tasterNaarHandlingen()
    {
        QFETCH(QKeySequence, tast);
        QFETCH(QString, handling);
        start();
        loggInn(1);
        m_vindu->aktiverBarn(AktivtBarn::Arbeidstid);
        // Shortcuts are delivered only in the active window, and the list in the group window gets
        // the focus so that the key starts from where a user's would.
        QApplication::setActiveWindow(m_vindu);
        grupper()->listViewArbtid()->setFocus();
        QSignalSpy spion(m_vindu->findChild<QAction*>(handling), &QAction::triggered);
        // Ctrl+D asks before it deletes, and the group selected at start-up gives it something to
        // ask about. The answer no keeps the modal question from waiting and the group from being
        // removed.
        Vindusgrensesnitt::settNesteSvar(false);
        QTest::keySequence(m_vindu, tast);
        QCOMPARE(spion.count(), 1);
    }

    // Logged in with a mask of rights, the window opens what the rights give; the Arbeids&tid and
    // &Ansatt menus follow the active child and its selection.
    void menyerEtterRettigheter_data()
    {
        QTest::addColumn<int>("maske");
        QTest::addColumn<bool>("verktoey");
        QTest::addColumn<bool>("rapporter");
        // The tools and reports menus are open to a system administrator without further rights. A
        // department administrator needs the two sub-rights as well, which the next two rows show.
        QTest::newRow("system administrator") << (63 | Sys) << true << true;
        QTest::newRow("department administrator") << (63 | Avd) << false << false;
        QTest::newRow("department with tools and reports")
            << (63 | Avd | (1 << VerktoeymenyTilgang) | (1 << RapportmenyTilgang)) << true << true;
    }
    void menyerEtterRettigheter()
    {
        QFETCH(int, maske);
        QFETCH(bool, verktoey);
        QFETCH(bool, rapporter);
        start();
        // The rights are changed in memory, which is enough because the log-in uses the loaded
        // record. It has to come before loggInn, since the menus are set from the rights at that
        // moment.
        FinnAnsatt(1)->Tilgang = static_cast<std::uint16_t>(maske);
        loggInn(1);
        QCOMPARE(meny("Verktoey")->menuAction()->isEnabled(), verktoey);
        QCOMPARE(meny("Rapporter")->menuAction()->isEnabled(), rapporter);
        // Deleting months, the log and the options follow no right here; the absence codes and the
        // switchboard texts follow the tools right; the rest of the tools menu has no window yet.
        for (const QAction* a : meny("Verktoey")->actions()) {
            const bool utenRett = a->objectName() == u"SletteMaaneder"_qs || a->objectName() == u"Systemlogg"_qs ||
                                  a->objectName() == u"Alternativer"_qs;
            const bool medRett = a->objectName() == QLatin1String("Fravaerskoder") ||
                                 a->objectName() == QLatin1String("MeldingTilSentralbord");
            // The menu and its items are judged apart. In the row for the plain department
            // administrator the menu itself is closed while the three items that follow no right
            // stay enabled inside it.
            QCOMPARE(a->isEnabled(), utenRett || (medRett && verktoey));
        }

        m_vindu->aktiverBarn(AktivtBarn::Arbeidstid);
        velgGrupper({1});
        QVERIFY(meny("Arbeidstid")->menuAction()->isEnabled());
        QVERIFY(!meny("Ansatt")->menuAction()->isEnabled());
        // Two groups close the Arbeidstid menu again, because it edits one group's plan.
        velgGrupper({1, 2});
        QVERIFY(!meny("Arbeidstid")->menuAction()->isEnabled());

        m_vindu->aktiverBarn(AktivtBarn::Ansatte);
        // With no employee selected both the employee menu and delete close. Selecting row 0 opens
        // them at once, so the menus follow the selection without a further call, while the
        // Arbeidstid menu stays closed as long as the employee window is active.
        ansatte()->velgIngen();
        QVERIFY(!meny("Ansatt")->menuAction()->isEnabled());
        QVERIFY(!handling("EditDelete1")->isEnabled());
        ansatte()->velgRad(0);
        QVERIFY(meny("Ansatt")->menuAction()->isEnabled());
        QVERIFY(handling("EditDelete1")->isEnabled());
        QVERIFY(!meny("Arbeidstid")->menuAction()->isEnabled());
    }

    // Two neighbouring names equal but for case give the notice in the status bar.
    void dublettMerknad()
    {
        start();
        // The surname is set in capitals and the first name as it is, so the two names differ in
        // case alone. It is done before the log-in, as the list is filled and searched for
        // duplicates then.
        const QByteArray navn = FinnAnsatt(3)->Etternavn;
        const QByteArray fornavn = FinnAnsatt(3)->Fornavn;
        FinnAnsatt(4)->Etternavn = navn.toUpper();
        FinnAnsatt(4)->Fornavn = fornavn;
        loggInn(1);
        QVERIFY2(m_vindu->statusBar()->currentMessage().startsWith(
                     QStringLiteral("Merk: Dubletter dvs ansatte med like navn finnes. Se ansatt: ")),
                 qPrintable(m_vindu->statusBar()->currentMessage()));
    }

    // The menu is made afresh for the selected group each time it opens: one item per special day,
    // a separator before the first movable or working-day-only day, and a sub-menu per rota week
    // when the group has two or more.
    void arbeidstidMeny_data()
    {
        QTest::addColumn<Fridagliste>("fridager");
        QTest::addColumn<int>("varianter");
        QTest::addColumn<QStringList>("linjer");
        QTest::addColumn<bool>("ukeplan");
        // Each %1 is replaced by the week number, so week 2 becomes "T2_1 T2_2 ... T2_0 - T2_7".
        // Sunday has the digit 0 and stands last among the days; after the separator comes number
        // 7.
        const QString uke = QStringLiteral("T%1_1 T%1_2 T%1_3 T%1_4 T%1_5 T%1_6 T%1_0 - T%1_7");
        using Dager = Fridagliste;
        QTest::newRow("calendar days only")
            << Dager{{u"Nyttår"_qs, 1}, {u"Jul"_qs, 12}} << 1 << QStringList{u"F1:Nyttår"_qs, u"F2:Jul"_qs} << true;
        // The days are given out of order. Nyttår with code 1 moves to the front as F1, then comes
        // the separator, then Langfredag with 118 and Pinse with 169 as F2 and F3. The separator
        // takes no number.
        QTest::newRow("calendar and movable")
            << Dager{{u"Langfredag"_qs, 118}, {u"Nyttår"_qs, 1}, {u"Pinse"_qs, 169}} << 1
            << QStringList{u"F1:Nyttår"_qs, u"-"_qs, u"F2:Langfredag"_qs, u"F3:Pinse"_qs} << true;
        QTest::newRow("working-day-only date") << Dager{{u"Mai"_qs, 5}, {u"Hverdag"_qs, 245}} << 1
                                               << QStringList{u"F1:Mai"_qs, u"-"_qs, u"F2:Hverdag"_qs} << true;
        QTest::newRow("no special days, two rota weeks")
            << Dager{} << 2
            << QStringList{u"Turnusuke 1 ("_qs + uke.arg(1) + u')', u"Turnusuke 2 ("_qs + uke.arg(2) + u')'} << false;
        // With no ordinary date the separator stands first, and the numbering still begins at F1.
        // As there are rota weeks, the common week plan is closed and each week has its own
        // sub-menu.
        QTest::newRow("three rota weeks")
            << Dager{{u"Påske"_qs, 120}} << 3
            << QStringList{u"-"_qs, u"F1:Påske"_qs, u"Turnusuke 1 ("_qs + uke.arg(1) + u')',
                           u"Turnusuke 2 ("_qs + uke.arg(2) + u')', u"Turnusuke 3 ("_qs + uke.arg(3) + u')'}
            << false;
    }
    void arbeidstidMeny()
    {
        QFETCH(Fridagliste, fridager);
        QFETCH(int, varianter);
        QFETCH(QStringList, linjer);
        QFETCH(bool, ukeplan);
        // The group must be on disk before the start for it to be in the list. It is written once
        // more after the log-in, so the menu is built from files newer than the list.
        lagGruppe4(fridager, varianter);
        start();
        loggInn(1);
        m_vindu->aktiverBarn(AktivtBarn::Arbeidstid);
        // A group with rota weeks first, so that what the menu held before must go.
        lagGruppe4(fridager, varianter);
        velgGrupper({2});
        m_vindu->ByggArbeidstidMeny();
        velgGrupper({4});
        // The signal is what Qt sends when a user opens the menu, so the rebuild is tried through
        // the same door as in use. The direct call for group 2 above leaves old entries that must
        // be gone now.
        emit m_vindu->arbeidstidMeny()->aboutToShow();
        QCOMPARE(Arbeidstidlinjer(*m_vindu), linjer);
        QCOMPARE(m_vindu->ukeplanMeny()->menuAction()->isEnabled(), ukeplan);
        // One variant adds nothing to the seven fixed entries; two give 9 and three give 10. It
        // also catches entries left over from the group before.
        QCOMPARE(m_vindu->arbeidstidMeny()->actions().size(), 7 + (varianter >= 2 ? varianter : 0));
        // The holidays window and every special day's plan are open to an administrator who may
        // change groups.
        for (const QAction* a : m_vindu->fridagerMeny()->actions())
            QVERIFY(a->isSeparator() || a->isEnabled());
    }

    // Deleting employees asks first, refuses the administrator himself and an employee he may not
    // remove, deletes the others from the register and shows the list again.
    void slettAnsatte_data()
    {
        QTest::addColumn<int>("admin");
        QTest::addColumn<QList<int>>("valgte");
        QTest::addColumn<bool>("svar");
        QTest::addColumn<QList<int>>("slettet");
        QTest::addColumn<QStringList>("meldinger");
        QTest::newRow("two others") << 1 << QList<int>{3, 4} << true << QList<int>{3, 4} << QStringList{};
        // The refusal concerns one employee at a time: number 1 is kept with a message, and 3 and
        // 4 are still deleted.
        QTest::newRow("himself among them") << 1 << QList<int>{1, 3, 4} << true << QList<int>{3, 4}
                                            << QStringList{u"Feil! Du kan ikke slette deg selv."_qs};
        QTest::newRow("answer no") << 1 << QList<int>{3} << false << QList<int>{} << QStringList{};
        QTest::newRow("department administrator and a system administrator")
            << 2 << QList<int>{5, 6} << true << QList<int>{6}
            << QStringList{u"Feil! Bare Korvanta systemansvarlig kan slette, sette inaktiv, endre koden til eller "
                           "fjerne arbeidstid for %5."_qs};
    }
    void slettAnsatte()
    {
        QFETCH(int, admin);
        QFETCH(QList<int>, valgte);
        QFETCH(bool, svar);
        QFETCH(QList<int>, slettet);
        QFETCH(QStringList, meldinger);
        // Employees 5 and 6 work in employee 2's section; 5 is a system administrator.
        LesAnsatte();
        // Done before the new start, so the window reads the changed records. Sharing section with
        // employee 2 is what makes both visible to him; the extra right on number 5 is what he is
        // not allowed to touch.
        for (int nr : {5, 6}) {
            endreIRegisteret(nr, [nr](Ansatt& a) {
                a.Avdeling = FinnAnsatt(2)->Avdeling;
                a.Seksjon = FinnAnsatt(2)->Seksjon;
                if (nr == 5)
                    a.Tilgang |= Sys;
            });
        }
        startPaaNytt(admin);
        // The name is fetched while the record is loaded, because the registers are freed and read
        // again further down.
        const QString navn5 = HentFulltNavn(*FinnAnsatt(5));
        m_vindu->aktiverBarn(AktivtBarn::Ansatte);
        velgAnsatte(valgte);
        QCOMPARE(ansatte()->antallValgte(), valgte.size());
        Vindusgrensesnitt::settNesteSvar(svar);
        m_vindu->EditDelete();
        QCOMPARE(Vindusgrensesnitt::visteTekster(), QStringList{u"Vil du slette de(n) valgte ansatte?"_qs});
        // The table is filled before any register is read, so it cannot hold the real name. The
        // placeholder %5 is replaced here by the name of employee 5.
        for (QString& m : meldinger)
            m.replace(QStringLiteral("%5"), navn5);
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger, meldinger);
        // There is one beep per refusal and none for a delete that goes well, and the question
        // itself does not count among the messages.
        QCOMPARE(m_f.lyd.antall, meldinger.size());
        // What is left is read from the register file again.
        FrigiAlleAnsatte();
        LesAnsatte();
        // Numbers 1 to 12 are looked through, so the row also fails if an employee outside the
        // selection has been removed.
        for (int nr = 1; nr <= 12; ++nr)
            QCOMPARE(FinnAnsatt(nr) == nullptr, slettet.contains(nr));
    }

    // Ctrl+F finds an employee by a word of his name and selects him; F3 goes on to the next one
    // and, with nothing more, says how many were found. Unsaved changes stop both.
    void sokIAnsattlisten()
    {
        LesAnsatte();
        // A surname found nowhere else in the test data makes exactly two hits. It is written to
        // disk before the new start, so the list is sorted with it.
        for (int nr : {5, 7})
            endreIRegisteret(nr, [](Ansatt& a) { a.Etternavn = "Abakk"; });
        startPaaNytt();
        m_vindu->aktiverBarn(AktivtBarn::Ansatte);
        QString tittel;
        // The search window is modal, so its script must be set before the command. It searches in
        // small letters for "Abakk", which shows that case is ignored, and asks for whole words.
        TSokForm::settNesteSvar([&](TSokForm& f) {
            tittel = f.windowTitle();
            f.sokEtterOrd()->setCurrentText(u"abakk"_qs);
            f.heleStrenger()->setChecked(true);
            f.startSok()->click();
        });
        handling("Sok")->trigger();
        QCOMPARE(tittel, u"Søk i Ansatte vinduet"_qs);
        const AnsattPtr foerste = ansatte()->valgtAnsatt();
        // Both have the same surname, and the first names decide which of them stands first in the
        // list, so either is accepted. The rest of the test follows from which one came.
        QVERIFY(foerste == FinnAnsatt(5) || foerste == FinnAnsatt(7));
        QCOMPARE(m_vindu->sokForm()->TotaltFunnet, 1);
        handling("SokNeste")->trigger();
        QCOMPARE(ansatte()->valgtAnsatt(), foerste == FinnAnsatt(5) ? FinnAnsatt(7) : FinnAnsatt(5));
        handling("SokNeste")->trigger();
        // A search that runs out clears the selection and gives the total, 2. The message goes to
        // the status bar, not to a message box.
        QVERIFY(ansatte()->valgteAnsatte().empty());
        QCOMPARE(m_vindu->statusBar()->currentMessage(), u"Ingen forekomst. (Totalt funnet: 2)"_qs);

        // The flag is set directly, without an edit. The beep count is noted first because earlier
        // steps may have beeped. It is cleared at the end so that the window has no unsaved change
        // when the test is over.
        ansatte()->AnsattEndret = true;
        const int pip = m_f.lyd.antall;
        handling("SokNeste")->trigger();
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger.last(),
                 u"Ansatt er endret. Du må først lagre endringer før du kan benytte denne funksjonen."_qs);
        QCOMPARE(m_f.lyd.antall, pip + 1);
        ansatte()->AnsattEndret = false;
    }

    // Ctrl+F10 tells his number, last stamping and start; Ctrl+F3 walks the duplicate names.
    void tasterIAnsattlisten()
    {
        LesAnsatte();
        // First name and surname are made equal, because a duplicate is judged by the full name as
        // it stands in the list.
        for (int nr : {5, 7})
            endreIRegisteret(nr, [](Ansatt& a) {
                a.Etternavn = "Abakk";
                a.Fornavn = "Ola";
            });
        AnsattStatus status;
        // The last stamping lives in a status record of its own, apart from the employee. It is
        // read, changed and written back, so its other fields keep their values; 9, 12 and 2026
        // become "09/12/2026" in the message.
        QVERIFY(LesStatusRecord(5, status));
        status.SisteStemplingDag = 9;
        status.SisteStemplingMnd = 12;
        status.SisteStemplingAar = 2026;
        QVERIFY(SkrivStatusRecord(5, status));
        startPaaNytt();
        velgAnsatte({5});
        QTreeWidget* liste = ansatte()->listView1();
        QTest::keyClick(liste, Qt::Key_F10, Qt::ControlModifier);
        const Ansatt& a = *FinnAnsatt(5);
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger.last(),
                 u"Ansatt \"Abakk\" har recordnummer: 5. Siste inn-/utstempling foretatt: 09/12/2026. Opprettet: "_qs +
                     QDate(a.StartAar, a.StartMnd, a.StartDag).toString(u"dd/MM/yyyy"_qs));
        // The walk goes on from the selected row, so it is started from the top. The first key
        // press stops at the pair; the second finds no more, since there is only one pair.
        ansatte()->velgRad(0);
        QTest::keyClick(liste, Qt::Key_F3, Qt::ControlModifier);
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger.last(), u"Dublett funnet!"_qs);
        QCOMPARE(ansatte()->antallValgte(), 1);
        QVERIFY(ansatte()->valgtAnsatt() == FinnAnsatt(5) || ansatte()->valgtAnsatt() == FinnAnsatt(7));
        QTest::keyClick(liste, Qt::Key_F3, Qt::ControlModifier);
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger.last(), u"Ingen flere dubletter!"_qs);
    }

    // A selected row fills the detail pages; the code stays hidden and, for a system administrator
    // seen by one without that right, cannot be changed; only a system administrator may show it.
    void detaljsider_data()
    {
        QTest::addColumn<int>("adminTilgang");
        QTest::addColumn<int>("ansattTilgang");
        QTest::addColumn<bool>("inaktiv");
        QTest::addColumn<bool>("kodeLaast");
        QTest::addColumn<bool>("kodeKanVises");
        QTest::newRow("system ser vanlig") << Sys << 0 << false << false << true;
        QTest::newRow("system ser system") << Sys << Sys << false << false << true;
        QTest::newRow("avdeling ser vanlig") << Avd << 0 << false << false << false;
        // This is the one row with the code field locked: the employee has the system right and
        // the viewer does not. In both department rows the code cannot be shown at all, whoever
        // the employee is.
        QTest::newRow("avdeling ser system") << Avd << Sys << false << true << false;
        QTest::newRow("inaktiv") << Sys << 0 << true << false << true;
    }

    void detaljsider()
    {
        QFETCH(int, adminTilgang);
        QFETCH(int, ansattTilgang);
        QFETCH(bool, inaktiv);
        QFETCH(bool, kodeLaast);
        QFETCH(bool, kodeKanVises);
        LesAnsatte();
        settAdministrator(adminTilgang);
        endreIRegisteret(5, [&](Ansatt& a) {
            a.Fornavn = TekstTilLagret(u"Åse"_qs);
            // An inactive employee has brackets in the stored name as well as the flag. Both are
            // set here, as the record would look after the program's own command.
            a.Etternavn = inaktiv ? "[Berg]" : "Berg";
            a.Avdeling = "SALG";
            a.Seksjon = "nord";
            a.Kode = "AB12";
            a.Kjonn = 2;
            a.EksternId = "dom\\aberg";
            a.Lonnsnr = "777";
            a.Kostnadssted = "K1";
            a.Prosjekt = "P9";
            a.Inaktiv = inaktiv ? 1 : 0;
            a.Tilgang = static_cast<std::uint16_t>(StandardTilgang | ansattTilgang);
        });
        startPaaNytt();
        velgAnsatte({5});
        QCOMPARE(ansatte()->valgtAnsatt(), FinnAnsatt(5));
        const AnsattDetaljer f = ansatte()->detaljer();
        QCOMPARE(f.fornavn, u"Åse"_qs);
        QCOMPARE(f.etternavn, inaktiv ? u"[Berg]"_qs : u"Berg"_qs);
        QCOMPARE(f.avdeling + u'/' + f.seksjon, u"SALG/nord"_qs);
        QCOMPARE(f.kode, u"AB12"_qs);
        // The record keeps the gender as a number; 2 is shown as "K".
        QCOMPARE(f.kjoenn, u"K"_qs);
        QCOMPARE(f.eksternId, u"dom\\aberg"_qs);
        QCOMPARE(f.lonnsnr + u'/' + f.kostnadssted + u'/' + f.prosjekt, u"777/K1/P9"_qs);
        QLineEdit* kode = ansatte()->kodefelt();
        QCOMPARE(kode->echoMode(), QLineEdit::Password);
        QCOMPARE(kode->isReadOnly(), kodeLaast);
        QCOMPARE(ansatte()->findChild<QLabel*>(u"AnsattInaktiv"_qs)->isVisibleTo(ansatte()), inaktiv);
        // The pages are closed for an inactive employee, but they are still filled, so the
        // comparisons above hold in that row too.
        QCOMPARE(ansatte()->sider()->isEnabled(), !inaktiv);
        QCOMPARE(ansatte()->sider()->tabText(0) + u'|' + ansatte()->sider()->tabText(1),
                 u"Ansattinformasjon|Lønnsinformasjon"_qs);
        QCOMPARE(ansatte()->hovedarbeidstidListe()->topLevelItemCount(), int(FinnAnsatt(5)->Hovedarbeidstider.size()));
        QCOMPARE(ansatte()->sykemeldingListe()->topLevelItemCount(), int(FinnAnsatt(5)->Sykemeldinger.size()));
        // The periods come from the generated data, so they are compared with the record instead
        // of with fixed numbers. The third column shows the group's name, or "Mangler fil" when
        // the group list has no such group.
        if (!FinnAnsatt(5)->Hovedarbeidstider.empty()) {
            const int gruppeNr = FinnAnsatt(5)->Hovedarbeidstider.front().GruppeNr;
            const int rad = grupper()->FinnListViewGruppe(gruppeNr);
            QCOMPARE(ansatte()->hovedarbeidstidListe()->topLevelItem(0)->text(2),
                     rad < 0 ? u"Mangler fil"_qs : grupper()->listViewArbtid()->topLevelItem(rad)->text(0));
        }
        // Called twice: the first call shows the code if the viewer may see it, the second hides
        // it. For a department administrator both calls leave it hidden, without a message.
        ansatte()->VekslKodevisning();
        QCOMPARE(ansatte()->kodeVises(), kodeKanVises);
        ansatte()->VekslKodevisning();
        QVERIFY(!ansatte()->kodeVises());
        // Another row hides the code again; no row empties the pages.
        ansatte()->VekslKodevisning();
        velgAnsatte({1});
        QVERIFY(!ansatte()->kodeVises());
        velgAnsatte({});
        QCOMPARE(ansatte()->detaljer().etternavn, QString());
        QCOMPARE(ansatte()->detaljer().kode, QString());
        QCOMPARE(ansatte()->hovedarbeidstidListe()->topLevelItemCount(), 0);
        QVERIFY(m_f.miljoe->grensesnitt.meldinger.isEmpty());
    }

    // Save writes the edited fields into the selected employee; a field-check error beeps, says why
    // and keeps both what was typed and the unsaved state.
    void lagreEndretAnsatt_data()
    {
        QTest::addColumn<QString>("felt");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("feil");
        // A row gives the object name of a field, what is typed there and the number of the
        // expected error, 0 for a save that goes through. The number picks the message text with
        // AnsattRegistreringsfeilTekst.
        QTest::newRow("lønnsnr") << u"Lonnsnr"_qs << u"4711"_qs << 0;
        // Small letters are accepted and stored as capitals: "zq9" becomes "ZQ9" in the register,
        // while the field still shows what was typed.
        QTest::newRow("kode med små bokstaver") << u"Kode"_qs << u"zq9"_qs << 0;
        QTest::newRow("etternavn blankt") << u"Etternavn"_qs << QString() << 1;
        QTest::newRow("kode blank") << u"Kode"_qs << QString() << 2;
        QTest::newRow("kode i bruk") << u"Kode"_qs << u"annen"_qs << 3;
        QTest::newRow("navn i bruk") << u"Etternavn"_qs << u"annen"_qs << 4;
        QTest::newRow("avdeling for lang") << u"Avdeling"_qs << QString(27, u'A') << 5;
    }

    void lagreEndretAnsatt()
    {
        QFETCH(QString, felt);
        QFETCH(QString, tekst);
        QFETCH(int, feil);
        LesAnsatte();
        // The logged-in employee is made system administrator, so that no field of employee 5 is
        // locked.
        endreIRegisteret(1, [](Ansatt& a) { a.Tilgang = static_cast<std::uint16_t>(StandardTilgang | Sys); });
        endreIRegisteret(5, [](Ansatt& a) {
            a.Seksjon = "nord";
            a.Kode = "AB12";
        });
        endreIRegisteret(6, [](Ansatt& a) {
            a.Fornavn = "Ola";
            a.Etternavn = "Annen";
            a.Kode = "XY77";
        });
        startPaaNytt();
        velgAnsatte({5});
        QLineEdit* fornavn = ansatte()->findChild<QLineEdit*>(u"Fornavn"_qs);
        // The department is a combo box, so the text is typed in its inner edit field; the other
        // fields are plain line edits.
        QLineEdit* redigert = felt == u"Avdeling"_qs ? ansatte()->findChild<QComboBox*>(u"Avdeling"_qs)->lineEdit()
                                                     : ansatte()->findChild<QLineEdit*>(felt);
        QVERIFY(redigert);
        // The word "annen" marks the two rows about values in use. For the code it becomes XY77,
        // which employee 6 has. For the name it becomes ANNEN, with "ola" typed as first name, so
        // that the whole name equals "Ola Annen" but for case.
        if (tekst == u"annen"_qs && felt == u"Kode"_qs)
            tekst = u"XY77"_qs;
        if (tekst == u"annen"_qs) {
            fornavn->selectAll();
            QTest::keyClicks(fornavn, u"ola"_qs);
            tekst = u"ANNEN"_qs;
        }
        redigert->setFocus();
        redigert->selectAll();
        // Keys are sent instead of setText, so the window hears of an edit as it does from a user.
        // Delete comes first because the blank rows type nothing after it and would otherwise
        // leave the old text.
        QTest::keyClick(redigert, Qt::Key_Delete);
        QTest::keyClicks(redigert, tekst);
        QVERIFY(ansatte()->AnsattEndret);
        QVERIFY(handling("FileSave1")->isEnabled());
        handling("FileSave1")->trigger();
        // The typed text must stand untouched after the save, both when it goes through and when
        // it is refused.
        QCOMPARE(redigert->text(), tekst);
        if (feil != 0) {
            QCOMPARE(m_f.miljoe->grensesnitt.meldinger, QStringList{AnsattRegistreringsfeilTekst(feil)});
            QCOMPARE(m_f.lyd.antall, 1);
            QVERIFY(ansatte()->AnsattEndret);
            QVERIFY(handling("FileSave1")->isEnabled());
            // The record in memory must still have its old code, so a refused save has not written
            // half of the fields.
            QCOMPARE(FinnAnsatt(5)->Kode, QByteArray("AB12"));
            return;
        }
        QVERIFY(m_f.miljoe->grensesnitt.meldinger.isEmpty());
        QVERIFY(!ansatte()->AnsattEndret);
        QVERIFY(!handling("FileSave1")->isEnabled());
        lesRegisteretPaaNytt();
        const Ansatt& lagret = *FinnAnsatt(5);
        // Both accepted rows can share one comparison: capitals change nothing in "4711". The
        // section is checked as well, to see that a field nobody touched was saved as it was.
        QCOMPARE(felt == u"Kode"_qs ? lagret.Kode : lagret.Lonnsnr, TekstTilLagret(tekst.toUpper()));
        QCOMPARE(lagret.Seksjon, QByteArray("nord"));
    }

    // The inactive item brackets the names and back, saves and selects the employee again; nobody
    // deactivates himself, and only a system administrator deactivates another.
    void inaktivValg_data()
    {
        QTest::addColumn<int>("adminTilgang");
        QTest::addColumn<int>("ansattNr");
        QTest::addColumn<int>("ansattTilgang");
        QTest::addColumn<QString>("melding");
        QTest::newRow("system, vanlig ansatt") << Sys << 5 << 0 << QString();
        QTest::newRow("seg selv") << Sys << 1 << 0 << u"Feil: Du kan ikke sette deg selv inaktiv!"_qs;
        // The employee is a system administrator and the viewer is not. The text names him as "Åse
        // Berg", which is why the record gets that name below.
        QTest::newRow("avdeling, systemansvarlig")
            << Avd << 5 << Sys
            << u"Feil! Bare Korvanta systemansvarlig kan slette, sette inaktiv, endre koden til eller fjerne "
               u"arbeidstid for Åse Berg."_qs;
    }

    void inaktivValg()
    {
        QFETCH(int, adminTilgang);
        QFETCH(int, ansattNr);
        QFETCH(int, ansattTilgang);
        QFETCH(QString, melding);
        LesAnsatte();
        settAdministrator(adminTilgang);
        // For the row about oneself the record is left alone, since settAdministrator has just
        // prepared it.
        if (ansattNr != 1)
            endreIRegisteret(ansattNr, [&](Ansatt& a) {
                a.Fornavn = TekstTilLagret(u"Åse"_qs);
                a.Etternavn = "Berg";
                a.Avdeling = "SALG";
                a.Tilgang = static_cast<std::uint16_t>(StandardTilgang | ansattTilgang);
            });
        startPaaNytt();
        velgAnsatte({ansattNr});
        QAction* inaktiv = m_vindu->findChild<QAction*>(u"PopupInaktiv"_qs);
        QVERIFY(inaktiv->isEnabled());
        QVERIFY(!inaktiv->isChecked());
        // The program keeps a running count of inactive employees. It is compared as a difference,
        // because the generated data may already hold some.
        const int foer = AntallInaktive;
        const QByteArray etternavn = FinnAnsatt(ansattNr)->Etternavn;
        inaktiv->trigger();
        if (!melding.isEmpty()) {
            QCOMPARE(m_f.miljoe->grensesnitt.meldinger, QStringList{melding});
            QCOMPARE(m_f.lyd.antall, 1);
            QCOMPARE(FinnAnsatt(ansattNr)->Inaktiv, std::uint8_t(0));
            QCOMPARE(FinnAnsatt(ansattNr)->Etternavn, etternavn);
            // Triggering a checkable action turns its tick at once, so a refusal has to turn it
            // back. Without that the menu would show an inactive employee who is still active.
            QVERIFY(!inaktiv->isChecked());
            return;
        }
        QCOMPARE(AntallInaktive, foer + 1);
        QCOMPARE(ansatte()->valgtAnsatt(), FinnAnsatt(ansattNr));
        QVERIFY(inaktiv->isChecked());
        // First name and surname get brackets one by one, giving "[Åse] [Berg]" and not one pair
        // around both.
        QCOMPARE(ansatte()->detaljer().fornavn + u' ' + ansatte()->detaljer().etternavn, u"[Åse] [Berg]"_qs);
        QVERIFY(!ansatte()->sider()->isEnabled());
        // The same item takes the state back. Name, flag, count and pages must end where they
        // began, and the register is read from disk to see that the last save, not the first, is
        // what stands there.
        inaktiv->trigger();
        QCOMPARE(AntallInaktive, foer);
        QVERIFY(!inaktiv->isChecked());
        QVERIFY(ansatte()->sider()->isEnabled());
        lesRegisteretPaaNytt();
        QCOMPARE(FinnAnsatt(ansattNr)->Etternavn, QByteArray("Berg"));
        QCOMPARE(FinnAnsatt(ansattNr)->Inaktiv, std::uint8_t(0));
        QVERIFY(m_f.miljoe->grensesnitt.meldinger.isEmpty());
    }

    // Delete in a period list asks by list and count, unlinks the selected periods and saves; a
    // system administrator's periods are left alone for an administrator without that right.
    void slettPerioder_data()
    {
        QTest::addColumn<int>("adminTilgang");
        // The number picks the widget further down as well as the list in the saved record, so
        // both arrays must keep this order.
        QTest::addColumn<int>("liste"); // 0 main, 1 time-limited, 2 sick leave
        QTest::addColumn<int>("antall");
        QTest::addColumn<bool>("svar");
        QTest::addColumn<QString>("spoersmaal");
        QTest::addColumn<int>("igjen");
        QTest::newRow("hoved, en") << Sys << 0 << 1 << true << u"Vil du slette hovedarbeidstid?"_qs << 0;
        QTest::newRow("tidsavgrenset, to")
            << Sys << 1 << 2 << true << u"Vil du slette merkede \"tidsavgrenset arbeidstid\"?"_qs << 0;
        QTest::newRow("tidsavgrenset, en")
            << Sys << 1 << 1 << true << u"Vil du slette tidsavgrenset arbeidstid?"_qs << 1;
        QTest::newRow("syk, en") << Sys << 2 << 1 << true << u"Vil du slette denne sykemeldingen?"_qs << 1;
        QTest::newRow("syk, to, nei") << Sys << 2 << 2 << false << u"Vil du slette disse merkede sykemeldingene?"_qs
                                      << 2;
        // An empty question means that none is asked: the delete is refused first, with one
        // message, and both periods remain although the prepared answer is yes.
        QTest::newRow("systemansvarlig, avdelingsadmin") << Avd << 2 << 2 << true << QString() << 2;
    }

    void slettPerioder()
    {
        QFETCH(int, adminTilgang);
        QFETCH(int, liste);
        QFETCH(int, antall);
        QFETCH(bool, svar);
        QFETCH(QString, spoersmaal);
        QFETCH(int, igjen);
        LesAnsatte();
        settAdministrator(adminTilgang);
        endreIRegisteret(5, [&](Ansatt& a) {
            a.Avdeling = "SALG";
            // The employee gets the system right only when the viewer lacks it. That sets up the
            // refused row, and the others have an ordinary employee.
            a.Tilgang = static_cast<std::uint16_t>(StandardTilgang | (adminTilgang == Avd ? Sys : 0));
        });
        startPaaNytt();
        Ansatt& a = *FinnAnsatt(5);
        // Only the main periods are cleared, so the one added next is the only one there. The
        // counts of 2 checked below hold for the two other lists.
        a.Hovedarbeidstider.clear();
        // The main period has year 0 in both dates, the others a full year. The last argument is
        // 50 for one sick leave and 0 for the other. The additions live in memory until the save
        // that follows.
        LeggTilGruppe(a, 1, 1, 1, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);
        LeggTilGruppe(a, 2, 1, 1, 2025, 31, 12, 2025, 0, Tidsavgrenset, 0);
        LeggTilGruppe(a, 2, 1, 1, 2026, 31, 12, 2026, 0, Tidsavgrenset, 0);
        LeggTilGruppe(a, 1, 1, 2, 2026, 28, 2, 2026, 0, Sykemelding, 50);
        LeggTilGruppe(a, 1, 1, 3, 2026, 31, 3, 2026, 0, Sykemelding, 0);
        LagreAnsattRecord(a, 0);
        velgAnsatte({5});
        QTreeWidget* lister[] = {ansatte()->hovedarbeidstidListe(), ansatte()->tidsavgrensetListe(),
                                 ansatte()->sykemeldingListe()};
        QTreeWidget* l = lister[liste];
        QCOMPARE(l->topLevelItemCount(), liste == 0 ? 1 : 2);
        for (int i = 0; i < antall; ++i)
            l->topLevelItem(i)->setSelected(true);
        Vindusgrensesnitt::settNesteSvar(svar);
        // The method tells whether anything was deleted: false both for a no and for a refusal.
        QCOMPARE(ansatte()->SlettPerioder(l), svar && !spoersmaal.isEmpty());
        QCOMPARE(Vindusgrensesnitt::visteTekster(), spoersmaal.isEmpty() ? QStringList{} : QStringList{spoersmaal});
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger.size(), spoersmaal.isEmpty() ? 1 : 0);
        QCOMPARE(lister[liste]->topLevelItemCount(), igjen);
        lesRegisteretPaaNytt();
        const Ansatt& lagret = *FinnAnsatt(5);
        const size_t paaDisk[] = {lagret.Hovedarbeidstider.size(), lagret.Tidsavgrensede.size(),
                                  lagret.Sykemeldinger.size()};
        // The list on the screen and the saved record are checked apart, as a period could leave
        // the one and stay in the other.
        QCOMPARE(int(paaDisk[liste]), igjen);
    }

    // The calendar page marks in bold exactly the days with normal time, in the shown year and the
    // years before and after it; no row leaves nothing bold.
    void kalenderFeteArbeidsdager()
    {
        start();
        loggInn(1);
        velgAnsatte({5});
        // The calendar page is brought to the front before the formats are read, as a user would
        // see it.
        ansatte()->sider()->setCurrentWidget(ansatte()->kalenderside());
        QCalendarWidget* k = ansatte()->kalender();
        const Ansatt& a = *FinnAnsatt(5);
        const int aar = k->yearShown();
        int fete = 0;
        // The three dates lie near the edges: the start of the first year, the turn of February
        // and March in the shown year, and the last day of the third year. Seven days around the
        // last one run into the year after, where nothing may be bold.
        for (const QDate& d : {QDate(aar - 1, 1, 5), QDate(aar, 3, 1), QDate(aar + 1, 12, 31)}) {
            for (QDate dag = d.addDays(-3); dag <= d.addDays(3); dag = dag.addDays(1)) {
                const bool fet = k->dateTextFormat(dag).fontWeight() == QFont::Bold;
                const bool innenfor = dag.year() >= aar - 1 && dag.year() <= aar + 1;
                // The expected value is worked out day by day from the employee's normal time,
                // with the range as an extra condition, so the test needs no fixed calendar.
                QVERIFY2(fet == (innenfor && HentNormaltidDato(a, dag) > 0), qPrintable(dag.toString()));
                fete += fet ? 1 : 0;
            }
        }
        // Guards the loop above: if no day had normal time, comparing nothing with nothing would
        // pass.
        QVERIFY(fete > 0);
        QCOMPARE(k->dateTextFormat(QDate(aar + 2, 1, 3)).fontWeight() == QFont::Bold, false);
        velgAnsatte({});
        QVERIFY(k->dateTextFormat().isEmpty());
    }

    // The program shows a stamping's questions and messages in the stamping's own windows for as
    // long as its main window lives.
    void stemplingsvinduerMedHovedvinduet()
    {
        start();
        // The type of the active object tells which kind of stamping windows is in use, since the
        // interface is the same for both.
        QVERIFY(dynamic_cast<Vindusstempling*>(&Stemplingsvinduer::aktive()));
        ProgramAvsluttes = true;
        delete m_vindu;
        // The window is deleted in the middle of the test, so the pointer is cleared to keep
        // cleanup from deleting it again.
        m_vindu = nullptr;
        QVERIFY(!dynamic_cast<Vindusstempling*>(&Stemplingsvinduer::aktive()));
    }

    // "Avslutt måneden..." for an employee who left on paid absence: his last stamping day, 27
    // November, ends with the paid-absence departure at 12.00, 30 November is a holiday and he has
    // not stamped in December. The close asks for the end of the absence in its own dialog and closes
    // the month; cancelled, the window says the month was not closed and every file stays as it was.
    void avsluttMaanedEtterBetaltFravaer_data()
    {
        QTest::addColumn<bool>("svar");
        QTest::newRow("end given") << true;
        QTest::newRow("cancelled") << false;
    }
    void avsluttMaanedEtterBetaltFravaer()
    {
        QFETCH(bool, svar);
        constexpr int Nr = 4;
        start();
        loggInn(1);
        // The text is the stampings in order: in at 8, out at 12, with the code for paid absence
        // put straight after the 12. It leaves the day ending on an absence without an end.
        Stemplingsfikstur::skrivDag(Nr, QDate(2026, 11, 27),
                                    QStringLiteral("8 12") + QChar::fromLatin1(Koder.BetaltFravaerKode));
        // The days from 28 November to 10 December are emptied, so no generated stamping can end
        // the absence. Only 30 November gets a day code, the one for "FML"; the rest get a blank.
        for (QDate d(2026, 11, 28); d <= QDate(2026, 12, 10); d = d.addDays(1))
            Stemplingsfikstur::skrivDag(Nr, d, QString(),
                                        d == QDate(2026, 11, 30) ? AlleFravaerskoder.HentKode("FML") : ' ');
        Stemplingsfikstur::settSisteStempling(Nr, QDate(2026, 11, 27));
        // The records of the data files; the lock and journal files the close opens are not data.
        const auto dataposter = [this] {
            // Compares names with whole contents, so that a single changed byte shows. Other file
            // types are dropped from the copy of the map, not from the disk.
            QMap<QString, QByteArray> filer = m_f.filer();
            filer.removeIf([](const auto& fil) { return !fil.key().endsWith(QStringLiteral(".DTA")); });
            return filer;
        };
        const auto foer = dataposter();
        velgAnsatte({Nr});
        m_vindu->OppdaterMenyer();

        QString tittel;
        QString sporsmaal;
        // This dialog opens while the other is running, so both scripts are set before the
        // command. Each picks its texts out into variables of the test, because the dialogs are
        // gone when the comparisons are made.
        TForm7::settNesteSvar([&](TForm7& d) {
            tittel = d.windowTitle();
            sporsmaal = d.memo1()->toPlainText();
            if (svar) {
                // 16 and 0 are hour and minute for the end of the absence.
                d.spinEdit1()->setValue(16);
                d.spinEdit2()->setValue(0);
                QTest::mouseClick(d.okKnapp(), Qt::LeftButton);
            } else {
                QTest::mouseClick(d.avbrytKnapp(), Qt::LeftButton);
            }
        });
        QString status;
        QString stemplingGruppe;
        TAvsluttMaanedenForm::settNesteSvar([&](TAvsluttMaanedenForm& v) {
            stemplingGruppe = v.stemplingGruppe()->title();
            QCOMPARE(v.startKnapp()->text(), QStringLiteral("L&agre"));
            // The click runs the whole close, with the question from TForm7 inside it. When it
            // returns the status line has its final text, which is read before reject lets the
            // window go.
            QTest::mouseClick(v.startKnapp(), Qt::LeftButton);
            status = v.statuslinje()->currentMessage();
            v.reject();
        });
        handling("AvsluttMaaneden")->trigger();
        QCOMPARE(stemplingGruppe, QStringLiteral("Timeliste OK!"));
        QCOMPARE(tittel, QStringLiteral("Avslutte betalt fravær"));
        QVERIFY2(sporsmaal.startsWith(QStringLiteral("Forrige arbeidsdag klokken 12.00")), qPrintable(sporsmaal));
        // The lock on the employee must be given back in both rows, also when the user has
        // cancelled midway.
        QVERIFY(!HarLaas(Nr, 0));
        if (svar) {
            QCOMPARE(status, QStringLiteral("Record lagret."));
            // 8 and 12 were there before. The absence ends at 16.00 with an arrival, and a
            // departure at the same minute closes the day, which gives 16 twice.
            QCOMPARE(Stemplingsfikstur::stemplinger(Stemplingsfikstur::dagFra(Nr, QDate(2026, 11, 27))),
                     QStringLiteral("8 12 16 16"));
            const AnsattStatus s = Stemplingsfikstur::status(Nr);
            // The last stamping is moved on to today, 10 December, with the employee registered as
            // out, though that day has no stampings of its own. This is how the close carries the
            // status into the new month.
            QCOMPARE(int(s.SisteStemplingMnd), 12);
            QCOMPARE(int(s.SisteStemplingDag), 10);
            QCOMPARE(int(s.Inne), 0);
            QCOMPARE(Stemplingsfikstur::stemplinger(Stemplingsfikstur::dagFra(Nr, QDate(2026, 12, 10))), QString());
        } else {
            QCOMPARE(status, QStringLiteral("Måneden ble ikke avsluttet: slutten på det betalte fraværet ble ikke "
                                            "oppgitt."));
            QVERIFY(dataposter() == foer);
        }
    }

    // The timesheet opens for exactly one selected employee on the server's today, from the menu,
    // Enter and a double click; with two selected the command is disabled.
    void timelisteForValgtAnsatt()
    {
        start();
        loggInn(1);
        velgAnsatte({4, 6});
        m_vindu->OppdaterMenyer();
        // The menus are brought up to date by hand after the selection, and two employees close
        // the command because a timesheet belongs to one.
        QVERIFY(!handling("VisTimeliste")->isEnabled());
        velgAnsatte({4});
        m_vindu->OppdaterMenyer();
        QVERIFY(handling("VisTimeliste")->isEnabled());
        QStringList aapnet;
        // The script notes the date the timesheet was opened with and leaves at once. It answers a
        // single opening, so it is set again before each of the three ways in.
        const auto skript = [&](TVisetid& t) {
            aapnet << QStringLiteral("%1/%2/%3").arg(t.D()).arg(t.M()).arg(t.Aa());
            t.reject();
        };
        TVisetid::settNesteSvar(skript);
        handling("VisTimeliste")->trigger();
        TVisetid::settNesteSvar(skript);
        QTest::keyClick(ansatte()->listView1(), Qt::Key_Return);
        QTreeWidget* liste = ansatte()->listView1();
        TVisetid::settNesteSvar(skript);
        // The double click is sent as the list's own signal for the current row, which saves
        // finding its place on the screen.
        emit liste->itemDoubleClicked(liste->currentItem(), 0);
        // Three equal entries: each way opened the window once, on the fixture's date and not the
        // machine's.
        QCOMPARE(aapnet, QStringList(3, u"10/12/2026"_qs));
        QVERIFY(!HarLaas(4, 0));
    }

    // The batch print: the first employee's dialog chooses, the others follow with the same choices,
    // all in list order into the one PDF file chosen; a cancelled dialog prints nobody.
    void timelisterSkrivesUtForValgte()
    {
        start();
        loggInn(1);
        velgAnsatte({4, 6, 7});
        m_vindu->OppdaterMenyer();
        QVERIFY(handling("SkrivUtTimeliste")->isEnabled());
        const QString pdf = m_f.katalog->fil(u"timelister.pdf"_qs);
        // The printer is shared by the whole program. Its settings are turned to a PDF file, so
        // the run needs no printer and the result can be read back.
        QPrinter& skriver = Skrivervalg::Programskriver();
        skriver.setOutputFormat(QPrinter::PdfFormat);
        skriver.setOutputFileName(pdf);
        // The cancelled run comes first, while no file exists; a file left by a finished print
        // would hide a mistake here.
        TUtskrift::settNesteSvar([](TUtskrift& d) { d.avbrytKnapp()->click(); });
        handling("SkrivUtTimeliste")->trigger();
        QVERIFY(!QFile::exists(pdf));

        // One script is enough for three employees, because the dialog is shown for the first of
        // them and its choices are used for the rest.
        TUtskrift::settNesteSvar([](TUtskrift& d) {
            Skjermbilde(d, u"utskrift-kvadmin"_qs);
            d.okKnapp()->click();
        });
        handling("SkrivUtTimeliste")->trigger();
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The character after "Page" may not be an s, which leaves out the "/Pages" nodes of the
        // page tree. Three hits mean one page per employee.
        QCOMPARE(QString::fromLatin1(f.readAll()).count(QRegularExpression(u"/Type\\s*/Page[^s]"_qs)), 3);
        const QString verktoy = QStandardPaths::findExecutable(u"pdftotext"_qs);
        // The order of the names is read with an outside tool. Where it is missing the rest is
        // skipped, after the page count has been checked.
        if (verktoy.isEmpty())
            QSKIP("pdftotext is not installed");
        QProcess p;
        p.start(verktoy, {pdf, u"-"_qs});
        QVERIFY(p.waitForFinished(30000));
        const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
        // Starts at -1 so that the first search begins at 0. Each name must be found after the one
        // before it, in the order of the list, which also shows that the three prints went into
        // the same file one after another.
        qsizetype forrige = -1;
        for (const AnsattPtr a : ansatte()->valgteAnsatte()) {
            const qsizetype her = tekst.indexOf(HentFulltNavn(*a), forrige + 1);
            QVERIFY2(her > forrige, qPrintable(HentFulltNavn(*a)));
            forrige = her;
        }
    }

    // The properties window names the employee and where he sits, and restores his timesheets from
    // the folder picked, after the question.
    void egenskaperOgGjenoppretting()
    {
        const QString backup = m_f.katalog->fil(u"Backup"_qs);
        QVERIFY(QDir().mkpath(backup));
        LesAnsatte();
        // A file for the month is needed for there to be a timesheet to restore. The state in
        // memory is dropped before the copying, so that the files on disk are the whole truth, and
        // then the data directory is copied as the backup.
        OpprettMaanedsfil(12, 2026);
        GlemAlt();
        for (const QString& navn : QDir(data()).entryList(QDir::Files))
            QVERIFY(QFile::copy(datafil(navn), backup + u'/' + navn));
        start();
        loggInn(1);
        velgAnsatte({3});
        const AnsattPtr a = FinnAnsatt(3);
        QString valgtTittel;
        // Replaces the system's folder dialog and hands back the backup folder. It is shared by
        // the program and refers to local variables, so it is taken away when the window has
        // closed.
        TAnsattEgenskaperForm::settMappevelger([&](QWidget*, const QString& tittel, const QString&) {
            valgtTittel = tittel;
            return backup;
        });
        QStringList felter;
        TAnsattEgenskaperForm::settNesteSvar([&](TAnsattEgenskaperForm& f) {
            felter << f.windowTitle() << f.navn()->text() << f.internPlassering()->text()
                   << f.sider()->tabText(f.sider()->currentIndex());
            Skjermbilde(f, QStringLiteral("egenskaper"));
            f.velgMappe()->click();
            // The order matters: the folder is chosen first, then the answer to the question is
            // prepared, and then the restore is started, which asks it.
            Vindusgrensesnitt::settNesteSvar(true);
            f.startGjenoppretting()->click();
        });
        m_vindu->findChild<QAction*>(u"AnsattEgenskaper"_qs)->trigger();
        TAnsattEgenskaperForm::settMappevelger({});
        QCOMPARE(felter, (QStringList{u"Egenskaper for "_qs + HentFulltNavn(*a), HentFulltNavn(*a),
                                      u"Record 3 i ANSATTE.DTA"_qs, u"Generelt"_qs}));
        QCOMPARE(valgtTittel, u"Velg gjenopprettingsmappe"_qs);
        const QStringList& m = m_f.miljoe->grensesnitt.meldinger;
        // Two messages: the notice that a check is about to run, and the result. The question is
        // kept in a list of its own.
        QVERIFY2(m.size() == 2, qPrintable(m.join(u'|')));
        QVERIFY(m[0].startsWith(u"Det vil nå utføres en sjekk av tilgjengelige timelister"_qs));
        // The count must begin with 1 to 9, so at least one timesheet was restored. The exact
        // number depends on the generated data and is left open.
        QVERIFY2(QRegularExpression(u"^[1-9]\\d* timeliste\\(r\\) ble gjenopprettet. Antall feil: 0$"_qs)
                     .match(m[1])
                     .hasMatch(),
                 qPrintable(m[1]));
        QVERIFY(Vindusgrensesnitt::visteTekster().first().startsWith(u"Dette vil gjenopprette "_qs));
        QVERIFY(!HarLaas(3, 0));
    }

    void slettSpoersmaalHarTittelOgNeiSomStandard()
    {
        start();
        loggInn(1);
        m_vindu->aktiverBarn(AktivtBarn::Ansatte);
        velgAnsatte({3});
        QString tittel;
        QString standard;
        // The inspector sees the box just before it is answered, so title and default button can
        // be read although no box stays on the screen.
        fangSpoersmaal(tittel, standard);
        Vindusgrensesnitt::settNesteSvar(false);
        m_vindu->EditDelete();
        QCOMPARE(tittel, QStringLiteral("SLETTE ANSATTE"));
        QCOMPARE(standard, QStringLiteral("&Nei"));
    }

    // Deleting groups needs right 7; a group in use is kept; the files of the others go.
    void slettGrupper_data()
    {
        QTest::addColumn<int>("admin");
        QTest::addColumn<QList<int>>("valgte");
        QTest::addColumn<bool>("svar");
        QTest::addColumn<QList<int>>("igjen");
        QTest::addColumn<QStringList>("meldinger");
        QTest::addColumn<QString>("loennsartfil");     // name of the wage-type file; none when empty
        QTest::addColumn<QList<int>>("loennsgrupper"); // its one record's groups; the first counts
        const QString henvist = u"Feil. Denne gruppen er det referert til i Korvanta Integrasjon. Start opp Korvanta "
                                "Integrasjon. Benytt funksjonen Vis Totaler/lønnsarter og fjern alle referanser til "
                                "denne gruppen herfra. Gjelder arbeidstidgruppe: \"Ubrukt\" "_qs;
        QTest::newRow("unused group") << 1 << QList<int>{4} << true << QList<int>{1, 2, 3} << QStringList{} << QString()
                                      << QList<int>{};
        QTest::newRow("a wage type names it") << 1 << QList<int>{4} << true << QList<int>{1, 2, 3, 4}
                                              << QStringList{henvist} << u"Payxfer.dta"_qs << QList<int>{4};
        QTest::newRow("file name in upper case") << 1 << QList<int>{4} << true << QList<int>{1, 2, 3, 4}
                                                 << QStringList{henvist} << u"PAYXFER.DTA"_qs << QList<int>{4};
        // The record says that one group counts, so of 2 and 4 only the 2 is read. Group 4 is
        // leftover content and does not stop the delete.
        QTest::newRow("beyond the counted groups") << 1 << QList<int>{4} << true << QList<int>{1, 2, 3} << QStringList{}
                                                   << u"Payxfer.dta"_qs << QList<int>{2, 4};
        // No groups in the record means that the wage type holds for all of them. That is not a
        // reference to group 4, so it can go.
        QTest::newRow("a wage type for all groups")
            << 1 << QList<int>{4} << true << QList<int>{1, 2, 3} << QStringList{} << u"Payxfer.dta"_qs << QList<int>{};
        // Group 1 has members and is refused by name, while group 4 in the same selection is
        // deleted. The refusal does not end the run.
        QTest::newRow("group in use is kept")
            << 1 << QList<int>{1, 4} << true << QList<int>{1, 2, 3}
            << QStringList{u"Feil. Ansatte er medlemmer av denne gruppen. Du må fjerne alle ansatte fra "
                           "arbeidstidgruppen \"Kontor fleksitid\" før den kan slettes."_qs}
            << QString() << QList<int>{};
        QTest::newRow("answer no") << 1 << QList<int>{4} << false << QList<int>{1, 2, 3, 4} << QStringList{}
                                   << QString() << QList<int>{};
        QTest::newRow("without right 7")
            << 2 << QList<int>{4} << true << QList<int>{1, 2, 3, 4}
            << QStringList{u"Du har ikke adgang til å slette arbeidstidgrupper. Ta kontakt med Korvanta "
                           "systemansvarlig/Korvanta administrator."_qs}
            << QString() << QList<int>{};
    }
    void slettGrupper()
    {
        QFETCH(int, admin);
        QFETCH(QList<int>, valgte);
        QFETCH(bool, svar);
        QFETCH(QList<int>, igjen);
        QFETCH(QStringList, meldinger);
        QFETCH(QString, loennsartfil);
        QFETCH(QList<int>, loennsgrupper);
        // Two variants give the group a header, a file of special days and one rota file, the
        // three names that are looked for afterwards.
        lagGruppe4({{u"Nyttår"_qs, 1}}, 2);
        QVERIFY(QFile::exists(datafil(QStringLiteral("FRIDAG4.DTA"))));
        if (!loennsartfil.isEmpty()) {
            TR r;
            r.Total = 4;
            r.Art = "120";
            // An empty list gives the count 0 and any other list gives 1, also when it has two
            // numbers; the second number then lies in the record beyond the count.
            r.AntallGrupper = loennsgrupper.isEmpty() ? 0 : 1;
            for (int i = 0; i < loennsgrupper.size(); ++i)
                r.AGrupper[i] = static_cast<std::uint16_t>(loennsgrupper[i]);
            // The record is packed to its fixed size in the layout of the file and written alone,
            // so the file holds exactly one wage type.
            TR::Buffer b{};
            PakkTR(r, b);
            QFile f(datafil(loennsartfil));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(reinterpret_cast<const char*>(b.data()), TR::Storrelse);
        }
        start();
        loggInn(admin);
        m_vindu->aktiverBarn(AktivtBarn::Arbeidstid);
        velgGrupper(valgte);
        Vindusgrensesnitt::settNesteSvar(svar);
        m_vindu->EditDelete();
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger, meldinger);
        QCOMPARE(m_f.lyd.antall, meldinger.size());
        QList<int> liste;
        for (int i = 0; i < grupper()->antallRader(); ++i)
            liste << grupper()->gruppeIRad(i)->GruppeNr;
        // The list is ordered by name, so the numbers are sorted to be compared as a set.
        std::sort(liste.begin(), liste.end());
        QCOMPARE(liste, igjen);
        const bool finnes = igjen.contains(4);
        // The files go together or stay together. A left-over rota file would otherwise be taken
        // up by the next group with number 4.
        for (const char* fil : {"ARBTID4.HDR", "FRIDAG4.DTA", "ARBTID4.U01"})
            QCOMPARE(QFile::exists(datafil(QLatin1String(fil))), finnes);
        QVERIFY(QFile::exists(datafil(QStringLiteral("ARBTID1.HDR"))));
        // A missing wage-type file is made empty under the payroll program's name.
        if (loennsartfil.isEmpty() && svar && admin == 1)
            QCOMPARE(QFileInfo(datafil(u"Payxfer.dta"_qs)).size(), 0);
    }

    // A wage-type file that cannot be read ends the run at that group with its message; groups
    // deleted before it stay deleted and leave the list.
    void slettGrupperMedUleseligLoennsartfil()
    {
        lagGruppe4({{u"Nyttår"_qs, 1}}, 2);
        // A folder with the file's name exists but cannot be opened as a file, which makes the
        // read fail on all platforms without touching access rights.
        QVERIFY(QDir().mkpath(datafil(u"Payxfer.dta"_qs)));
        start();
        loggInn(1);
        m_vindu->aktiverBarn(AktivtBarn::Arbeidstid);
        velgGrupper({4});
        Vindusgrensesnitt::settNesteSvar(true);
        // The operation is run under the program's own guard, which returns false when it was
        // broken off, after the message has been shown.
        QVERIFY(!UtfoerOperasjon([this] { m_vindu->EditDelete(); }));
        const QStringList& m = m_f.miljoe->grensesnitt.meldinger;
        QVERIFY2(m.size() == 1 && m[0].startsWith(u"Får ikke tilgang til register "_qs), qPrintable(m.join(u'|')));
        QVERIFY(QFile::exists(datafil(QStringLiteral("ARBTID4.HDR"))));
        // All four groups are still in the list and the header is on disk, so the wage types are
        // read before anything of the group is removed.
        QCOMPARE(grupper()->antallRader(), 4);
    }

    // Refresh reads the data again and keeps what was selected.
    void oppdaterBeholderValget_data()
    {
        QTest::addColumn<bool>("ansattvindu");
        QTest::addColumn<int>("valgt"); // employee or group number; 0 none
        QTest::addColumn<int>("forventet");
        QTest::newRow("employee") << true << 7 << 7;
        // -1 stands for the first row of the list. Its number depends on the sorting, so it is
        // looked up in the test.
        QTest::newRow("no employee: the first") << true << 0 << -1;
        QTest::newRow("group") << false << 3 << 3;
        QTest::newRow("no group: the first") << false << 0 << -1;
    }
    void oppdaterBeholderValget()
    {
        QFETCH(bool, ansattvindu);
        QFETCH(int, valgt);
        QFETCH(int, forventet);
        start();
        loggInn(1);
        m_vindu->aktiverBarn(ansattvindu ? AktivtBarn::Ansatte : AktivtBarn::Arbeidstid);
        if (ansattvindu) {
            ansatte()->velgIngen();
            if (valgt)
                velgAnsatte({valgt});
            // The refresh reads new objects from disk, so the old pointers are not to be used
            // after it. The selection is therefore compared by number.
            m_vindu->FileRefresh();
            QCOMPARE(ansatte()->antallValgte(), 1);
            const AnsattPtr a = ansatte()->valgtAnsatt();
            QCOMPARE(int(a->AnsattNr), forventet > 0 ? forventet : int(ansatte()->ansattIRad(0)->AnsattNr));
            // The pointer to the logged-in administrator must have been moved to the new object
            // for employee 1 as well.
            QCOMPARE(InnloggetAnsatt, FinnAnsatt(1));
        } else {
            grupper()->velgIngen();
            if (valgt)
                velgGrupper({valgt});
            m_vindu->FileRefresh();
            QCOMPARE(grupper()->antallValgte(), 1);
            QCOMPARE(int(grupper()->valgteGrupper().front()->GruppeNr),
                     forventet > 0 ? forventet : int(grupper()->gruppeIRad(0)->GruppeNr));
        }
    }

    // When a refresh no longer finds the logged-in administrator as he logged in, the program ends.
    void forsvunnetAdministrator_data()
    {
        QTest::addColumn<int>("endring");
        QTest::addColumn<bool>("avsluttes");
        QTest::newRow("deleted") << 0 << true;
        QTest::newRow("inactive") << 1 << true;
        QTest::newRow("rights taken") << 2 << true;
        QTest::newRow("number given to another") << 3 << true;
        // The test is whether he still has an administrator right, not the same one: 7 exchanged
        // for 9 lets him go on.
        QTest::newRow("right 9 instead of 7") << 4 << false;
        QTest::newRow("another employee changed") << 5 << false;
    }
    void forsvunnetAdministrator()
    {
        QFETCH(int, endring);
        QFETCH(bool, avsluttes);
        start();
        loggInn(1);
        m_vindu->aktiverBarn(AktivtBarn::Ansatte);
        ansatte()->velgIngen();
        switch (endring) {
        case 0:
            // The record is written back unchanged, with the mode that deletes it. The other cases
            // change fields and keep the default mode.
            endreIRegisteret(
                1, [](Ansatt&) {}, AnsattSlettet);
            break;
        case 1:
            endreIRegisteret(1, [](Ansatt& a) { a.Inaktiv = 1; });
            break;
        case 2:
            endreIRegisteret(1, [](Ansatt& a) { a.Tilgang = 63; });
            break;
        case 3:
            // The number is the same but the name is not, as when it has been freed and given to
            // someone else. The number alone is not enough to recognise him.
            endreIRegisteret(1, [](Ansatt& a) {
                a.Fornavn = "Ny";
                a.Etternavn = "Person";
            });
            break;
        case 4:
            endreIRegisteret(1, [](Ansatt& a) { a.Tilgang = 63 | Avd; });
            break;
        case 5:
            endreIRegisteret(3, [](Ansatt& a) { a.Tilgang = 0; });
            break;
        }
        if (avsluttes) {
            // In the tests the end of the program arrives as an exception, so the call does not
            // return and the fatal message is all that is checked after it.
            QVERIFY_THROWS_EXCEPTION(ProgramSlutt, m_vindu->FileRefresh());
            QCOMPARE(m_f.miljoe->grensesnitt.alvorligeFeil,
                     QStringList{u"Administratoren som er logget på finnes ikke lenger i ansattregisteret. Korvanta "
                                 "Admin avsluttes."_qs});
        } else {
            m_vindu->FileRefresh();
            QVERIFY(m_f.miljoe->grensesnitt.alvorligeFeil.isEmpty());
            QCOMPARE(InnloggetAnsatt, FinnAnsatt(1));
        }
    }

    // Marking from the group window selects the active members of the selected groups.
    void merkAnsatte()
    {
        start();
        loggInn(1);
        m_vindu->aktiverBarn(AktivtBarn::Arbeidstid);
        // The change is made on disk, so the employee window is made active and refreshed before
        // it counts. Number 4 must then be left out even if he is a member.
        endreIRegisteret(4, [](Ansatt& a) { a.Inaktiv = 1; });
        m_vindu->aktiverBarn(AktivtBarn::Ansatte);
        m_vindu->FileRefresh();
        m_vindu->aktiverBarn(AktivtBarn::Arbeidstid);
        velgGrupper({1, 3});
        // The expected numbers are worked out from the list in its own order, with the same two
        // conditions: active, and using one of the groups. A member of both counts once.
        std::vector<int> forventet;
        for (int i = 0; i < ansatte()->antallRader(); ++i) {
            const AnsattPtr a = ansatte()->ansattIRad(i);
            if (a->Inaktiv == 0 && (BrukerGruppe(*a, 1) || BrukerGruppe(*a, 3)))
                forventet.push_back(a->AnsattNr);
        }
        // Makes sure that the data has something to find; with an empty answer the comparisons
        // below would prove nothing.
        QVERIFY(forventet.size() >= 2);
        m_vindu->MerkAnsatteExecute();
        std::vector<int> merket;
        for (const AnsattPtr a : ansatte()->valgteAnsatte())
            merket.push_back(a->AnsattNr);
        QCOMPARE(merket, forventet);
        QCOMPARE(m_vindu->aktivtBarn(), AktivtBarn::Ansatte);
        QCOMPARE(m_vindu->statusBar()->currentMessage(),
                 QString::number(forventet.size()) + QStringLiteral(" ansatt(e) valgt fra 2 gruppe(r)"));
        // From the employee window it selects everybody.
        m_vindu->MerkAnsatteExecute();
        QCOMPARE(ansatte()->antallValgte(), ansatte()->antallRader());
    }

    void kjonn_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("godtatt");
        QTest::newRow("M") << u"M"_qs << true;
        QTest::newRow("k") << u"k"_qs << true;
        // A blank and an empty field both mean not given. Small letters pass and are left as
        // typed.
        QTest::newRow("blank") << u" "_qs << true;
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("X") << u"X"_qs << false;
        QTest::newRow("MK") << u"MK"_qs << false;
    }
    void kjonn()
    {
        QFETCH(QString, tekst);
        QFETCH(bool, godtatt);
        start();
        QLineEdit felt(m_vindu);
        felt.setText(tekst);
        QCOMPARE(m_vindu->KjonnExit(&felt), godtatt);
        // A refused text is removed from the field, so it cannot be saved afterwards; an accepted
        // one is left alone.
        QCOMPARE(felt.text(), godtatt ? tekst : QString());
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger,
                 godtatt ? QStringList{} : QStringList{u"Ukjent kjønn. Må være \"M\",\"K\" eller blankt!"_qs});
        QCOMPARE(m_f.lyd.antall, godtatt ? 0 : 1);
    }

    // The absence-code editor runs only under the lock "0-1"; a held lock names its holder.
    void fravaerskoderUnderLaas()
    {
        start();
        loggInn(1);
        bool holdtUnderveis = false;
        int kjort = 0;
        // Stands in for the editor window. It notes how many times it ran and whether the lock was
        // held just then, which cannot be seen from outside once the command is done.
        m_vindu->settFravaerskodeRedigerer([&] {
            ++kjort;
            holdtUnderveis = HarLaas(0, 1);
        });
        QVERIFY(handling("Fravaerskoder")->isEnabled());
        QByteArray navn = TekstTilLagret(QStringLiteral("Kåre Annen"));
        QByteArray stasjon = "PC99";
        // The lock is taken in another user's name from another workstation. The name is stored as
        // bytes and has to come back as readable text in the message.
        QVERIFY(TaLaas(0, navn, 1, stasjon));
        m_vindu->FravaerskoderExecute();
        QCOMPARE(kjort, 0);
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger,
                 QStringList{u"Fraværskodefilen er i bruk av Kåre Annen på arbeidsstasjon: PC99"_qs});
        QCOMPARE(m_f.lyd.antall, 1);
        // Taken away by the same two numbers it was set with, which frees the way for the second
        // attempt.
        FrigiLaas(0, 1);
        m_vindu->FravaerskoderExecute();
        QCOMPARE(kjort, 1);
        QVERIFY(holdtUnderveis);
        // HarLaas asks whether this program holds the lock and ErLaast whether anyone does. Both
        // must be false, so the lock is gone from the file as well.
        QVERIFY(!HarLaas(0, 1));
        QByteArray holder;
        QVERIFY(!ErLaast(0, 1, holder, stasjon));
    }

    void hvemErHvor()
    {
        start();
        loggInn(1);
        // The command stays closed until someone has supplied a window for it, and setting one
        // opens it without a new log-in.
        QVERIFY(!handling("HvemErHvor")->isEnabled());
        int vist = 0;
        m_vindu->settHvemErHvor([&](bool) { ++vist; });
        QVERIFY(handling("HvemErHvor")->isEnabled());
        m_vindu->HvemErHvorExecute();
        QCOMPARE(vist, 1);
        // With the status file gone the window must not open: the count stays at 1, and the
        // message comes in its place.
        QVERIFY(QFile::remove(datafil(QStringLiteral("STATUS3.DTA"))));
        m_vindu->HvemErHvorExecute();
        QCOMPARE(vist, 1);
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger,
                 QStringList{u"Får ikke tilgang til timelisten på serveren. Kontakt IT-avdelingen!"_qs});
    }

    // A missing register at start-up: the status file ends the program as it ends the clock, the
    // change-control file is made anew (loading the employees reads its counters); both are logged.
    void manglendeRegisterVedOppstart_data()
    {
        QTest::addColumn<QString>("fil");
        QTest::addColumn<QString>("fatal");
        QTest::addColumn<QByteArray>("logg");
        // The file name is used three ways: removed before the start, looked for in the log, and
        // checked for afterwards. An empty fatal text means that the start goes on.
        QTest::newRow("STATUS3.DTA") << QStringLiteral("STATUS3.DTA")
                                     << QStringLiteral("Finner ikke filen STATUS3.DTA.")
                                     << QByteArray("Finner ikke filen STATUS3.DTA. Programmet avsluttes.");
        QTest::newRow("SYSTEM.CTL") << QStringLiteral("SYSTEM.CTL") << QString()
                                    << TekstTilLagret(
                                           QStringLiteral("Filen SYSTEM.CTL manglet og er opprettet på nytt."));
    }
    void manglendeRegisterVedOppstart()
    {
        QFETCH(QString, fil);
        QFETCH(QString, fatal);
        QFETCH(QByteArray, logg);
        QVERIFY(QFile::remove(datafil(fil)));
        // The window is made by hand because FormCreate throws in one of the rows.
        m_vindu = new TMainForm;
        if (fatal.isEmpty())
            m_vindu->FormCreate();
        else
            QVERIFY_THROWS_EXCEPTION(ProgramSlutt, m_vindu->FormCreate());
        QCOMPARE(m_f.miljoe->grensesnitt.alvorligeFeil, fatal.isEmpty() ? QStringList() : QStringList{fatal});
        QFile loggfil(datafil(QStringLiteral("KV-2026.LOG")));
        QVERIFY(loggfil.open(QIODevice::ReadOnly));
        QVERIFY(loggfil.readAll().contains(logg));
        // The change-control file must be back after the start, and the status file must still be
        // missing: the program does not invent a status it has lost.
        QCOMPARE(QFile::exists(datafil(fil)), fatal.isEmpty());
        if (fatal.isEmpty())
            QVERIFY(AntallAnsatte > 0);
    }

    // A header name no group can have is named once; every group with a good name still loads,
    // also those whose names sort after it.
    void ulovligGruppefil_data()
    {
        QTest::addColumn<QString>("filnavn");
        QTest::addColumn<QList<int>>("lastet");
        QTest::addColumn<QString>("melding");
        QTest::newRow("letters") << u"ARBTIDX.HDR"_qs << QList<int>{1, 2, 3}
                                 << u"Ulovlig ARBTIDxxx.HDR filnavn funnet: \"ARBTIDX.HDR\". Denne filen må slettes "
                                    "fra datakatalogen før KVADMIN kan benyttes normalt!"_qs;
        QTest::newRow("256") << u"ARBTID256.HDR"_qs << QList<int>{1, 2, 3}
                             << u"Beklager men en arbeidstidgruppefil med navn \"ARBTID256.HDR\" er funnet. Denne "
                                "versjonen av KVADMIN støtter ikke flere enn 255 arbeidstidgrupper. Filen må slettes "
                                "fra datakatalogen før KVADMIN kan benyttes normalt!"_qs;
        QTest::newRow("group 0") << u"ARBTID0.HDR"_qs << QList<int>{1, 2, 3}
                                 << u"Ulovlig ARBTIDxxx.HDR filnavn funnet: \"ARBTID0.HDR\". Denne filen må slettes "
                                    "fra datakatalogen før KVADMIN kan benyttes normalt!"_qs;
        // Two bad files give a single message, for ARBTID0, as 0 sorts before X. The table gives
        // them the other way round, so the order on the command is not what decides.
        QTest::newRow("two bad names: the first in name order")
            << u"ARBTIDX.HDR ARBTID0.HDR"_qs << QList<int>{1, 2, 3}
            << u"Ulovlig ARBTIDxxx.HDR filnavn funnet: \"ARBTID0.HDR\". Denne filen må slettes "
               "fra datakatalogen før KVADMIN kan benyttes normalt!"_qs;
    }
    void ulovligGruppefil()
    {
        QFETCH(QString, filnavn);
        QFETCH(QList<int>, lastet);
        QFETCH(QString, melding);
        // The files are copies of a good header, so the name is the only thing wrong with them and
        // the content cannot be what stops them.
        for (const QString& navn : filnavn.split(u' '))
            QVERIFY(QFile::copy(datafil(QStringLiteral("ARBTID1.HDR")), datafil(navn)));
        start();
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger, QStringList{melding});
        // Only the numbers 1, 2 and 3 may be in the list; the copies must not appear as extra
        // groups.
        QList<int> liste;
        for (int i = 0; i < grupper()->antallRader(); ++i)
            liste << grupper()->gruppeIRad(i)->GruppeNr;
        std::sort(liste.begin(), liste.end());
        QCOMPARE(liste, lastet);
    }

    // The layout is kept under three keys of the settings store; deleting them brings back the
    // maximised, tiled start.
    void vindusinnstillinger()
    {
        start();
        loggInn(1);
        // Sizes unlike the defaults, so that what is read back must come from the save.
        m_vindu->resize(900, 600);
        // Wider than the least width the employee window's list and pages need.
        m_vindu->ansatteVindu()->setGeometry(10, 20, 700, 250);
        ansatte()->listView1()->setColumnWidth(2, 77);
        m_vindu->LagreVindusInnstillinger();
        QVERIFY(m_vindu->statusBar()->currentMessage().startsWith(QStringLiteral("Vindusinnstillinger (Høyde")));
        // A screen larger than any real one, so that no stored position is turned down for lying
        // outside it and the test does not depend on the display.
        const QRect stor(0, 0, 4000, 4000);
        Vindusoppsett o;
        QVERIFY(HentVindusPosisjon(QStringLiteral("KVAdminHovedVinduInnstillinger"), stor, -1, -1, o));
        QCOMPARE(*o.Bredde, 900);
        // Emptied between the reads; otherwise a value missing under one key could be covered by
        // the one before.
        o = {};
        QVERIFY(HentVindusPosisjon(QStringLiteral("KVAdminAnsatteVinduInnstillinger"), stor, -1, 4, o));
        QCOMPARE(*o.PosVenstre, 10);
        QCOMPARE(*o.PosTopp, 20);
        QCOMPARE(o.Listekolonnebredder.value(2), 77);
        o = {};
        QVERIFY(HentVindusPosisjon(QStringLiteral("KVAdminArbtidVinduInnstillinger"), stor, -1, 5, o));

        // A new run restores them.
        delete m_vindu;
        // The window is deleted first, since startPaaNytt overwrites the pointer, and the settings
        // must survive the end of the window that saved them.
        m_vindu = nullptr;
        startPaaNytt();
        // The flag asks for tiling when the program first becomes idle. Restoring a saved layout
        // must turn it off, or the tiling would undo what was restored.
        FlisVedFoersteTomgang = true;
        m_vindu->GjenopprettVindusoppsett();
        QVERIFY(!FlisVedFoersteTomgang);
        QCOMPARE(m_vindu->ansatteVindu()->geometry(), QRect(10, 20, 700, 250));
        QCOMPARE(ansatte()->listView1()->columnWidth(2), 77);

        m_vindu->GjenopprettVindusInnstillinger();
        QCOMPARE(m_vindu->statusBar()->currentMessage(),
                 QStringLiteral("Standard vindusinnstillinger er gjenopprettet. Start Korvanta Admin på nytt for å "
                                "se endringene."));
        // The message asks for a restart, so the window is not moved yet. What is checked is that
        // the three keys are gone from the store.
        for (const char* noekkel :
             {"KVAdminHovedVinduInnstillinger", "KVAdminAnsatteVinduInnstillinger", "KVAdminArbtidVinduInnstillinger"})
            QVERIFY(!HentVindusPosisjon(QLatin1String(noekkel), stor, -1, 5, o));
        m_vindu->GjenopprettVindusoppsett();
        QVERIFY(m_vindu->isMaximized());
        // Tiled horizontally: the children lie one above the other, each as wide as the area.
        const QRect a = m_vindu->arbeidstidVindu()->geometry();
        const QRect b = m_vindu->ansatteVindu()->geometry();
        // The width is that of the area inside the frame, and the second window begins on the line
        // below the last one of the first; QRect::bottom is the last line within, hence the 1.
        QCOMPARE(a.width(), m_vindu->mdiArea()->viewport()->width());
        QCOMPARE(b.width(), a.width());
        QCOMPARE(b.top(), a.bottom() + 1);
    }

    void vindumeny()
    {
        start();
        m_vindu->resize(800, 600);
        m_vindu->FlisLegg(Qt::Vertical);
        const QRect a = m_vindu->arbeidstidVindu()->geometry();
        const QRect b = m_vindu->ansatteVindu()->geometry();
        // Side by side each window has the full height, and the second begins one column after the
        // first ends.
        QCOMPARE(a.height(), m_vindu->mdiArea()->viewport()->height());
        QCOMPARE(b.left(), a.right() + 1);
        m_vindu->aktiverBarn(AktivtBarn::Ansatte);
        emit m_vindu->vinduMeny()->aboutToShow();
        QStringList liste;
        // The first eight entries are fixed. The list of open windows comes after them, numbered
        // from 1, with a tick at the active one, and is made when the menu opens.
        for (const QAction* a : m_vindu->vinduMeny()->actions().mid(8))
            liste << a->text() + (a->isChecked() ? QStringLiteral(" *") : QString());
        QCOMPARE(liste, (QStringList{u"&1 Arbeidstid"_qs, u"&2 Ansatte *"_qs}));
        // The children stay open: closing one minimises it.
        QVERIFY(!m_vindu->ansatteVindu()->close());
        QVERIFY(m_vindu->ansatteVindu()->isMinimized());
        QCOMPARE(m_vindu->mdiArea()->subWindowList().size(), 2);
        handling("WindowMinimizeAll1")->trigger();
        QVERIFY(m_vindu->ansatteVindu()->isMinimized());
        QVERIFY(m_vindu->arbeidstidVindu()->isMinimized());
    }

    // Closing with an unsaved employee asks first, with No as the default.
    void lukkespoersmaal_data()
    {
        QTest::addColumn<bool>("endret");
        QTest::addColumn<bool>("svar");
        QTest::addColumn<bool>("lukket");
        QTest::newRow("nothing changed") << false << false << true;
        // A no keeps the program open, and so does the default button, so a hasty Enter does not
        // throw the change away.
        QTest::newRow("changed, no") << true << false << false;
        QTest::newRow("changed, yes") << true << true << true;
    }
    void lukkespoersmaal()
    {
        QFETCH(bool, endret);
        QFETCH(bool, svar);
        QFETCH(bool, lukket);
        start();
        // Set directly, because the question depends on the flag alone; how an edit sets it is
        // tested with the save.
        ansatte()->AnsattEndret = endret;
        QString tittel;
        QString standard;
        fangSpoersmaal(tittel, standard);
        Vindusgrensesnitt::settNesteSvar(svar);
        QCOMPARE(m_vindu->close(), lukket);
        QCOMPARE(Vindusgrensesnitt::visteTekster(),
                 endret ? QStringList{u"Vil du avslutte Korvanta Admin uten å lagre siste endring?"_qs}
                        : QStringList{});
        // Without a change no box is shown, and there is no title or button to compare.
        if (endret) {
            QCOMPARE(tittel, QStringLiteral("Endring på ansatt ikke lagret"));
            QCOMPARE(standard, QStringLiteral("&Nei"));
        }
    }

    // Who may log in: an active employee with right 7 or 9, by his code and full name.
    void innloggingsbeslutning_data()
    {
        QTest::addColumn<QString>("navn");
        QTest::addColumn<QString>("kode");
        QTest::addColumn<int>("endring"); // 0 none, 1 employee 2 inactive, 2 employee 3 switchboard only,
                                          // 3 employee 4 a department administrator without a code
        QTest::addColumn<int>("ansatt");
        QTest::newRow("system administrator") << u"Sissel Systemansvarlig"_qs << u"1001"_qs << 0 << 1;
        QTest::newRow("name in other case") << u"sissel SYSTEMANSVARLIG"_qs << u"1001"_qs << 0 << 1;
        QTest::newRow("wrong code") << u"Sissel Systemansvarlig"_qs << u"1002"_qs << 0 << 0;
        // Name and code must belong to the same person. A right code with a wrong name gives 0, as
        // a wrong code does.
        QTest::newRow("right code, other name") << u"Sissel Annen"_qs << u"1001"_qs << 0 << 0;
        // The placeholders are replaced by the generated full names in the test, since the
        // register is not read when the table is made.
        QTest::newRow("department administrator") << u"%2"_qs << u"1002"_qs << 0 << 2;
        QTest::newRow("inactive administrator") << u"%2"_qs << u"1002"_qs << 1 << 0;
        QTest::newRow("right 6 only") << u"%3"_qs << u"1003"_qs << 2 << 0;
        QTest::newRow("empty name") << QString() << u"1001"_qs << 0 << 0;
        // The stored code of employee 4 is empty here, so an empty input would match it. It must
        // not log him in, and neither must four blanks.
        QTest::newRow("empty code") << u"%4"_qs << QString() << 3 << 0;
        QTest::newRow("blank code") << u"%4"_qs << u"    "_qs << 3 << 0;
    }
    void innloggingsbeslutning()
    {
        QFETCH(QString, navn);
        QFETCH(QString, kode);
        QFETCH(int, endring);
        QFETCH(int, ansatt);
        LesAnsatte();
        if (endring == 1)
            FinnAnsatt(2)->Inaktiv = 1;
        if (endring == 2)
            FinnAnsatt(3)->Tilgang = 1 << SentralbordTilgang;
        if (endring == 3) {
            // He gets the administrator right together with the empty code, so it is the code and
            // not a missing right that keeps him out.
            FinnAnsatt(4)->Tilgang = 63 | Avd;
            FinnAnsatt(4)->Kode.clear();
        }
        for (int nr : {2, 3, 4})
            navn.replace(QStringLiteral("%") + QString::number(nr), HentFulltNavn(*FinnAnsatt(nr)));
        const AnsattPtr funnet = TAdminKode::FinnAdministrator(navn, kode);
        // 0 stands for nobody found; the employees are numbered from 1.
        QCOMPARE(funnet ? int(funnet->AnsattNr) : 0, ansatt);
    }

    // Failed attempts are counted against the wrong-code limit of the system record; each is
    // logged with the typed name, never the code.
    void feilKodeTeller_data()
    {
        QTest::addColumn<int>("grense");
        QTest::addColumn<int>("forsoek");
        QTest::addColumn<bool>("avsluttes");
        // 0 turns the limit off: five failures are counted and logged, and the program goes on.
        QTest::newRow("no limit") << 0 << 5 << false;
        QTest::newRow("limit 3, two attempts") << 3 << 2 << false;
        QTest::newRow("limit 3, third attempt ends") << 3 << 3 << true;
    }
    void feilKodeTeller()
    {
        QFETCH(int, grense);
        QFETCH(int, forsoek);
        QFETCH(bool, avsluttes);
        // The record is read first and the limit then changed in memory, as a later read would put
        // the stored limit back.
        LesFastData();
        FastData.MaksFeilKode = static_cast<std::uint8_t>(grense);
        LesAnsatte();
        TAdminKode dialog;
        dialog.edit1()->setText(QStringLiteral("Sissel Systemansvarlig"));
        for (int i = 1; i <= forsoek; ++i) {
            dialog.edit2()->setText(QStringLiteral("9876"));
            // The attempt that reaches the limit does not return. The counter has already been
            // raised by then, so the comparison below holds for it too.
            if (avsluttes && i == forsoek)
                QVERIFY_THROWS_EXCEPTION(ProgramSlutt, dialog.OKClick());
            else
                dialog.OKClick();
            QCOMPARE(dialog.FeilKodeTeller, i);
        }
        // The last attempt gives the fatal message in place of the ordinary one, and no ordinary
        // beep. With the limit 3 and three attempts there are two of each.
        const int vanlige = avsluttes ? forsoek - 1 : forsoek;
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger.size(), vanlige);
        QCOMPARE(m_f.lyd.antall, vanlige);
        if (vanlige > 0)
            QCOMPARE(m_f.miljoe->grensesnitt.meldinger.last(),
                     QStringLiteral("Feil navn eller kode er angitt. Prøv på nytt!"));
        QCOMPARE(m_f.miljoe->grensesnitt.alvorligeFeil,
                 avsluttes ? QStringList{u"Du har benyttet feil kode for mange ganger. Programmet avbrytes. Hendelsen "
                                         "vil bli logget."_qs}
                           : QStringList{});
        QFile logg(datafil(QStringLiteral("KV-2026.LOG")));
        QVERIFY(logg.open(QIODevice::ReadOnly));
        const QByteArray innhold = logg.readAll();
        // The text is cut just before a letter outside ASCII, so the search does not depend on how
        // the log stores it. The ending attempt is logged as well, so the count is the full number
        // of attempts.
        QCOMPARE(innhold.count("Feil navn eller kode ved p"), forsoek);
        QCOMPARE(innhold.contains("benyttet for mange ganger"), avsluttes);
        QVERIFY(!innhold.contains("9876"));
        QVERIFY(!dialog.administrator());
    }

    // The wrong-code limit ends the process itself with exit code 1, after logging why.
    void feilKodeGrenseAvslutterProsessen()
    {
        // The test program starts itself, and the environment variable tells the two runs apart. A
        // real exit cannot be tried in the parent, as it would end the whole test run.
        if (qEnvironmentVariableIsSet("KORVANTA_BARN_LOGG")) {
            // The child: the real exit, not the test's exception.
            LoggKatalog = qEnvironmentVariable("KORVANTA_BARN_LOGG");
            // An empty handler takes away the exception that the fixture has put in place, so the
            // limit really ends the process. The log goes to the parent's folder, where it can be
            // read after the exit.
            Prosessavslutning::settHandler({});
            LesFastData();
            FastData.MaksFeilKode = 3;
            LesAnsatte();
            TAdminKode d;
            d.edit1()->setText(QStringLiteral("Sissel Systemansvarlig"));
            for (int i = 0; i < 3; ++i) {
                d.edit2()->setText(QStringLiteral("0000"));
                d.OKClick();
            }
            QFAIL("the third wrong code did not end the program");
        }
        QProcess barn;
        QProcessEnvironment miljoe = QProcessEnvironment::systemEnvironment();
        // The child has a data directory of its own from init. The path in this variable is what
        // makes its log land here.
        miljoe.insert(QStringLiteral("KORVANTA_BARN_LOGG"), m_f.katalog->sti());
        miljoe.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // What a process still holds when it exits in the middle is no leak of the program.
        miljoe.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        barn.setProcessEnvironment(miljoe);
        // The argument is the name of this test, so the child runs nothing else.
        barn.start(QCoreApplication::applicationFilePath(), {QStringLiteral("feilKodeGrenseAvslutterProsessen")});
        QVERIFY(barn.waitForFinished(120000));
        // Checked before the code, because an exit code has no meaning after a crash.
        QCOMPARE(barn.exitStatus(), QProcess::NormalExit);
        QCOMPARE(barn.exitCode(), 1);
        QFile logg(m_f.katalog->fil(QStringLiteral("KV-2026.LOG")));
        QVERIFY(logg.open(QIODevice::ReadOnly));
        const QByteArray innhold = logg.readAll();
        QCOMPARE(innhold.count("Feil navn eller kode ved p"), 3);
        QVERIFY(innhold.contains("benyttet for mange ganger under p"));
    }

    // A successful log-in sets up the window for the administrator and remembers the typed name.
    void innlogging()
    {
        // Without the file of the current month, the log-in has to make it; its presence is
        // checked at the end.
        QFile::remove(datafil(QStringLiteral("M2026-12.DTA")));
        // The user's settings outlive a test: another log-in may have left its name.
        TAdminKode::LagreSisteBruker(QString());
        start();
        TAdminKode::settNesteSvar([](TAdminKode& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Pålogging til Korvanta Admin"));
            QVERIFY(d.edit1()->text().isEmpty());
            QCOMPARE(d.edit2()->echoMode(), QLineEdit::Password);
            QVERIFY(d.edit2()->text().isEmpty());
            // Typed in small letters on purpose. The title shows the name from the register, while
            // the name remembered for next time is the one that was typed.
            d.edit1()->setText(QStringLiteral("sissel systemansvarlig"));
            d.edit2()->setText(QStringLiteral("1001"));
            d.okKnapp()->click();
        });
        m_vindu->Innlogging();
        QCOMPARE(InnloggetAnsatt, FinnAnsatt(1));
        QCOMPARE(m_vindu->windowTitle(), QStringLiteral("Korvanta Admin  [Sissel Systemansvarlig]"));
        QCOMPARE(ansatte()->antallRader(), AntallAnsatte);
        QCOMPARE(ansatte()->antallValgte(), 1);
        QCOMPARE(ansatte()->valgtAnsatt(), ansatte()->ansattIRad(0));
        // The log-in fills the list, selects the first row and then takes the flag off, after
        // which the window works in the ordinary way.
        QVERIFY(!ListeDrevet);
        QVERIFY(meny("Verktoey")->menuAction()->isEnabled());
        QVERIFY(QFile::exists(datafil(QStringLiteral("M2026-12.DTA"))));
        QCOMPARE(TAdminKode::SisteBruker(), QStringLiteral("sissel systemansvarlig"));
        // A new dialog shows the remembered name at once, so it is read when the dialog is made.
        TAdminKode neste;
        QCOMPARE(neste.edit1()->text(), QStringLiteral("sissel systemansvarlig"));
    }

    // The log-in waits for the employee window's first activation, and comes only once.
    void innloggingVedFoersteAktivering()
    {
        start();
        int vist = 0;
        // Counts the dialogs. The script serves one, so it is set again before the second
        // activation, where it would be used if the log-in came back.
        const auto skript = [&vist](TAdminKode& d) {
            ++vist;
            d.edit1()->setText(QStringLiteral("Sissel Systemansvarlig"));
            d.edit2()->setText(QStringLiteral("1001"));
            d.okKnapp()->click();
        };
        TAdminKode::settNesteSvar(skript);
        // The group window is made active first, so that the following activation of the employee
        // window is a change. Handling the waiting events then shows that the log-in does not come
        // too early.
        m_vindu->aktiverBarn(AktivtBarn::Arbeidstid);
        m_vindu->VentPaaInnlogging();
        QCoreApplication::processEvents();
        QCOMPARE(vist, 0);
        m_vindu->aktiverBarn(AktivtBarn::Ansatte);
        // The dialog does not open inside the activation itself but from the event loop, so the
        // test waits for it.
        QTRY_COMPARE(vist, 1);
        QCOMPARE(InnloggetAnsatt, FinnAnsatt(1));
        TAdminKode::settNesteSvar(skript);
        m_vindu->aktiverBarn(AktivtBarn::Arbeidstid);
        m_vindu->aktiverBarn(AktivtBarn::Ansatte);
        // Gives a second dialog time to appear before the count is checked. The unused script is
        // then removed, so that it does not answer a dialog in another test.
        QTest::qWait(20);
        QCOMPARE(vist, 1);
        TAdminKode::settNesteSvar({});
    }

    // "&Avbryt" ends the program without logging anybody in.
    void innloggingAvbrytes()
    {
        start();
        TAdminKode::settNesteSvar([](TAdminKode& d) { d.avbrytKnapp()->click(); });
        m_vindu->Innlogging();
        // Cancelling marks the program as ending; the employee list stays empty, as it is filled
        // only for someone who is logged in.
        QVERIFY(ProgramAvsluttes);
        QVERIFY(!InnloggetAnsatt);
        QCOMPARE(ansatte()->antallRader(), 0);
    }

    // A wrong code keeps the window open with the message; the next right one logs in.
    void feilKodeHolderVinduetAapent()
    {
        start();
        TAdminKode::settNesteSvar([this](TAdminKode& d) {
            d.edit1()->setText(QStringLiteral("Sissel Systemansvarlig"));
            d.edit2()->setText(QStringLiteral("0000"));
            d.okKnapp()->click();
            // The whole exchange takes place in one dialog: after the wrong code it is still
            // visible and can be used again, and the right one closes it.
            QVERIFY(d.isVisible());
            QCOMPARE(m_f.lyd.antall, 1);
            d.edit2()->setText(QStringLiteral("1001"));
            d.okKnapp()->click();
        });
        m_vindu->Innlogging();
        QCOMPARE(InnloggetAnsatt, FinnAnsatt(1));
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger, QStringList{u"Feil navn eller kode er angitt. Prøv på nytt!"_qs});
    }

    // After the log-in the department and section fields are open only as far as the administrator
    // may move employees: a department administrator keeps his department, and his section when he
    // has one, whichever employee is shown.
    void avdelingsfelterVedInnlogging_data()
    {
        QTest::addColumn<int>("admin");
        QTest::addColumn<QString>("seksjon");
        QTest::addColumn<bool>("avdelingAapen");
        QTest::addColumn<bool>("seksjonAapen");
        QTest::newRow("system administrator") << 1 << u"nord"_qs << true << true;
        // With a section both fields are closed. Without one the department is closed and the
        // section open, so he can place employees freely within his department.
        QTest::newRow("department administrator with a section") << 2 << u"nord"_qs << false << false;
        QTest::newRow("department administrator without a section") << 2 << QString() << false << true;
    }
    void avdelingsfelterVedInnlogging()
    {
        QFETCH(int, admin);
        QFETCH(QString, seksjon);
        QFETCH(bool, avdelingAapen);
        QFETCH(bool, seksjonAapen);
        LesAnsatte();
        // The section decides which fields are open, so it is set on disk for the administrator
        // himself before the new start.
        endreIRegisteret(admin, [&](Ansatt& a) { a.Seksjon = TekstTilLagret(seksjon); });
        // Someone else in his department and section, so that he sees more than himself.
        endreIRegisteret(3, [&](Ansatt& a) {
            a.Avdeling = FinnAnsatt(admin)->Avdeling;
            a.Seksjon = TekstTilLagret(seksjon);
        });
        const QString navn = HentFulltNavn(*FinnAnsatt(admin));
        GlemAlt();
        start();
        TAdminKode::settNesteSvar([&](TAdminKode& d) {
            d.edit1()->setText(navn);
            // In the test data the code is 1000 plus the employee number, so employee 2 has 1002.
            d.edit2()->setText(QString::number(1000 + admin));
            d.okKnapp()->click();
        });
        m_vindu->Innlogging();
        QCOMPARE(InnloggetAnsatt, FinnAnsatt(admin));
        QVERIFY(ansatte()->antallRader() > 1);
        const auto* avdeling = ansatte()->findChild<QComboBox*>(u"Avdeling"_qs);
        const auto* seksjonsfelt = ansatte()->findChild<QComboBox*>(u"Seksjon"_qs);
        // Two different employees, one of whom may be himself. The fields must not open or close
        // when the row changes.
        for (int rad : {0, 1}) {
            ansatte()->velgRad(rad);
            QCOMPARE(ansatte()->valgtAnsatt(), ansatte()->ansattIRad(rad));
            // Asks about the field itself, apart from any closed page around it, so a page that is
            // closed for another reason does not affect the answer.
            QCOMPARE(avdeling->isEnabledTo(avdeling->parentWidget()), avdelingAapen);
            QCOMPARE(seksjonsfelt->isEnabledTo(seksjonsfelt->parentWidget()), seksjonAapen);
        }
    }

    // The report menu holds one item per report file; a command that names no program of the
    // program folder starts nothing and says why, also in the log.
    void rapportmeny()
    {
        QFile a(m_f.katalog->fil(QStringLiteral("A.RUN")));
        QVERIFY(a.open(QIODevice::WriteOnly));
        // The first line is the caption and the second the command. "../x" points out of the
        // program folder, so it names no program there, and the start is refused.
        a.write("Utenfor\r\n../x\r\n");
        a.close();
        // The link is found when the report files are listed, but leads to a file that does not
        // exist. The menu shows the fault as a closed item of its own and still has the good one.
        QVERIFY(QFile::link(m_f.katalog->fil(QStringLiteral("borte")), m_f.katalog->fil(QStringLiteral("B.RUN"))));
        start();
        loggInn(1);
        const QList<QAction*> punkter = m_vindu->rapporterMeny()->actions();
        QCOMPARE(punkter.size(), 2);
        QCOMPARE(punkter[0]->text(), QStringLiteral("Utenfor"));
        QVERIFY(punkter[0]->isEnabled());
        QCOMPARE(punkter[1]->text(), QStringLiteral(" Feil klarer ikke åpne B.RUN"));
        QVERIFY(!punkter[1]->isEnabled());
        punkter[0]->trigger();
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger, QStringList{u"Klarer ikke å starte rapportprogrammet ../x."_qs});
        QFile logg(datafil(QStringLiteral("KV-2026.LOG")));
        QVERIFY(logg.open(QIODevice::ReadOnly));
        const QByteArray innhold = logg.readAll();
        QVERIFY(innhold.contains(TekstTilLagret(QStringLiteral("Klarer ikke å starte rapportprogrammet ../x."))));
        // The log tells who tried, in addition to what could not be started.
        QVERIFY(innhold.contains("Sissel Systemansvarlig"));
    }

    // The rights window offers only what the administrator may give: bits 7 and 9 only by a system
    // administrator and never for himself; grey boxes exactly for several employees.
    void tilgangerOppsett_data()
    {
        QTest::addColumn<int>("admin");
        QTest::addColumn<QList<int>>("valgte");
        QTest::addColumn<QString>("tittel");
        QTest::addColumn<QString>("aapne"); // boxes 9, 7, 10, 11, 12, 8, 13: E enabled, - not
        QTest::addColumn<bool>("graa");
        // Read by the order of the boxes: 9 and 7 open, 10 to 12 closed since employee 3 does not
        // have right 9, and 8 and 13 open. For three employees the second letter turns to a dash:
        // right 7 is given to one at a time.
        QTest::newRow("system administrator, another")
            << 1 << QList<int>{3} << u"Tilganger for %3"_qs << u"EE---EE"_qs << false;
        QTest::newRow("system administrator, himself")
            << 1 << QList<int>{1} << u"Tilganger for %1"_qs << u"-----EE"_qs << false;
        QTest::newRow("department administrator, another")
            << 2 << QList<int>{3} << u"Tilganger for %3"_qs << u"-----EE"_qs << false;
        QTest::newRow("system administrator, three")
            << 1 << QList<int>{3, 4, 5} << u"Tilganger - settes for flere ansatte"_qs << u"E----EE"_qs << true;
        QTest::newRow("department administrator, three")
            << 2 << QList<int>{3, 4, 5} << u"Tilganger - settes for flere ansatte"_qs << u"-----EE"_qs << true;
    }
    void tilgangerOppsett()
    {
        QFETCH(int, admin);
        QFETCH(QList<int>, valgte);
        QFETCH(QString, tittel);
        QFETCH(QString, aapne);
        QFETCH(bool, graa);
        LesAnsatte();
        std::vector<AnsattPtr> ansatte;
        for (int nr : valgte)
            ansatte.push_back(FinnAnsatt(nr));
        TTilganger d;
        d.Oppsett(ansatte, FinnAnsatt(admin));
        // The table is filled before the names are known, so the numbers in the title are replaced
        // here.
        for (int nr : {1, 3})
            tittel.replace(QStringLiteral("%") + QString::number(nr), HentFulltNavn(*FinnAnsatt(nr)));
        QCOMPARE(d.windowTitle(), tittel);
        QString faktisk;
        for (int bit : {9, 7, 10, 11, 12, 8, 13})
            faktisk += d.boks(bit)->isEnabled() ? u'E' : u'-';
        QCOMPARE(faktisk, aapne);
        QCOMPARE(d.FlereAnsatte, graa);
        // There is no box for bit 3. With several employees the boxes are grey whatever the rights
        // are; with one they show his rights, and box 7 is left out of that comparison.
        for (int bit = 0; bit < 14; ++bit) {
            if (bit == 3)
                continue;
            QCOMPARE(d.boks(bit)->isTristate(), graa);
            if (graa)
                QCOMPARE(d.boks(bit)->checkState(), Qt::PartiallyChecked);
            else if (bit != 7)
                QCOMPARE(d.boks(bit)->isChecked(), HarTilgang(*ansatte.front(), bit));
        }
    }

    // Rights 7 and 9 exclude each other; 10 to 12 open with 9; demanding a project gives access.
    void tilgangerKlikkregel()
    {
        LesAnsatte();
        TTilganger d;
        d.Oppsett({FinnAnsatt(3)}, FinnAnsatt(1));
        // click is used because the rules run on a user's click; setting the state from code would
        // not start them.
        d.boks(9)->click();
        QVERIFY(d.boks(9)->isChecked());
        for (int bit : {10, 11, 12})
            QVERIFY(d.boks(bit)->isEnabled());
        d.boks(7)->click();
        QVERIFY(d.boks(7)->isChecked());
        QVERIFY(!d.boks(9)->isChecked());
        for (int bit : {10, 11, 12})
            QVERIFY(!d.boks(bit)->isEnabled());
        d.boks(9)->click();
        QVERIFY(!d.boks(7)->isChecked());
        // Box 8 is cleared first, so that ticking 13 has something to turn on. Project number
        // demanded without access to projects would leave the employee stuck.
        d.boks(8)->setChecked(false);
        d.boks(13)->click();
        QVERIFY(d.boks(8)->isChecked());
    }

    // "OK" writes the boxes that are not grey into every selected employee and saves him; bit 7
    // of the administrator himself never changes.
    void tilgangerOK_data()
    {
        QTest::addColumn<int>("admin");
        QTest::addColumn<QList<int>>("valgte");
        QTest::addColumn<int>("endring"); // 0: check "Krev alltid prosjektnummer"; 1: bit 0 off, bit 6 on
        QTest::newRow("three employees, grey boxes") << 1 << QList<int>{3, 4, 5} << 0;
        QTest::newRow("one employee") << 1 << QList<int>{3} << 1;
        QTest::newRow("himself") << 1 << QList<int>{1} << 1;
    }
    void tilgangerOK()
    {
        QFETCH(int, admin);
        QFETCH(QList<int>, valgte);
        QFETCH(int, endring);
        LesFastData(); // the data version decides whether a save writes
        LesAnsatte();
        // He gets a mask unlike the others, saved before the window opens. It shows that grey
        // boxes keep each employee's own rights and do not copy those of the first.
        FinnAnsatt(4)->Tilgang = 1 << SentralbordTilgang;
        LagreAnsattRecord(*FinnAnsatt(4), AnsattEndret);
        QMap<int, int> foer;
        std::vector<AnsattPtr> ansatte;
        for (int nr : valgte) {
            // Noted before the window opens, because OK changes the same objects.
            foer[nr] = FinnAnsatt(nr)->Tilgang;
            ansatte.push_back(FinnAnsatt(nr));
        }
        TTilganger d;
        d.Oppsett(ansatte, FinnAnsatt(admin));
        if (endring == 0) {
            // Setting the state does not count as a click, so the rule is started by hand in the
            // next line. It also turns on access to projects, which is why two bits are expected.
            d.boks(13)->setCheckState(Qt::Checked);
            d.Klikk(13);
        } else {
            d.boks(0)->setChecked(false);
            d.boks(6)->setChecked(true);
        }
        d.OKClick();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The objects in memory are thrown away, so the comparison is made with what was saved.
        FrigiAlleAnsatte();
        LesAnsatte();
        for (int nr : valgte) {
            int forventet = foer[nr];
            if (endring == 0)
                forventet |= (1 << ProsjektregistreringTilgang) | (1 << KreverProsjektnummerTilgang);
            else
                forventet = (forventet & ~1) | (1 << SentralbordTilgang);
            QCOMPARE(int(FinnAnsatt(nr)->Tilgang), forventet);
        }
    }

    // "&Tilganger..." (Ctrl+T) opens the window for the selected employees and shows the result.
    void tilgangerFraMenyen()
    {
        start();
        loggInn(1);
        m_vindu->aktiverBarn(AktivtBarn::Ansatte);
        ansatte()->velgIngen();
        // The window needs someone to work on, so the command is closed until an employee is
        // selected.
        QVERIFY(!handling("Tilganger")->isEnabled());
        velgAnsatte({3});
        QVERIFY(handling("Tilganger")->isEnabled());
        TTilganger::settNesteSvar([](TTilganger& d) {
            d.boks(7)->click();
            d.okKnapp()->click();
        });
        handling("Tilganger")->trigger();
        QVERIFY(HarTilgang(*FinnAnsatt(3), SystemansvarligTilgang));
        QCOMPARE(ansatte()->valgtAnsatt(), FinnAnsatt(3));
        // The row is looked up after the change, as the list may have been sorted again. -1 would
        // mean that he has left the list.
        const int rad = [&] {
            for (int i = 0; i < ansatte()->antallRader(); ++i)
                if (ansatte()->ansattIRad(i) == FinnAnsatt(3))
                    return i;
            return -1;
        }();
        QCOMPARE(ansatte()->listView1()->topLevelItem(rad)->text(3), QStringLiteral("SYSTEMANSVARLIG"));
    }

    void hjelp_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("adresse");
        // One base ends in a slash and the other does not. Both must give one slash before
        // index.html.
        QTest::newRow("folder") << u"file:///opt/korvanta/hjelp/admin/"_qs
                                << u"file:///opt/korvanta/hjelp/admin/index.html"_qs;
        QTest::newRow("web site") << u"https://hjelp.example/admin"_qs << u"https://hjelp.example/admin/index.html"_qs;
    }
    void hjelp()
    {
        QFETCH(QString, base);
        QFETCH(QString, adresse);
        start();
        Oppsett.HjelpAdminURLBase = base;
        // The menu item and the F1 key are two actions with the same result, so the page is asked
        // for twice.
        handling("HelpContents1")->trigger();
        handling("Hjelpetast")->trigger();
        QCOMPARE(m_aapnet, (QList<QUrl>{QUrl(adresse), QUrl(adresse)}));
    }
};

QTEST_MAIN(TestHovedvindu)
#include "tst_Hovedvindu.moc"
