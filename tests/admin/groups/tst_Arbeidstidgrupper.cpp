/*
 * Tests the working-time group administration against real data files: the agreement window, the
 * group window with its member tree, group properties, and the rota weeks with their dialog. A
 * shared fixture builds a template once and is started and tidied for every test row, so a row may
 * change files freely. Most window tests open the group window with an access level, select a
 * group and then act on the controls or handlers. Results are checked in memory, on screen and in
 * the files, and modal dialogs and questions get their answers queued before the action that opens
 * them.
 */
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "admin/TMainForm.h"
#include "admin/employees/TJobbMedAnsatte.h"
#include "admin/groups/TArbeidsdagensLengdeForm.h"
#include "admin/groups/TArbtidEgenskaperForm.h"
#include "admin/groups/TAvtale.h"
#include "admin/groups/TAvtaleFrame1.h"
#include "admin/groups/TAvtaleFrame2.h"
#include "admin/groups/TJobbMedArbeidstidgrupper.h"
#include "admin/groups/TTurnusDlg.h"
#include "admin/groups/Turnusuker.h"
#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokke.h"
#include "core/data/Prosessavslutning.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Arbeidstid.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppefiler.h"
#include "tests/admin/Adminfikstur.h"
#include "tests/support/Skjermbilde.h"
#include "tests/support/TestMiljoe.h"
#include "tools/Datagenerator.h"
#include "windows/common/Lesefelt.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/Vindusgrensesnitt.h"

namespace {

using Endring = std::function<void(TAvtale&)>;

} // namespace

// Lets a function be a column type, so a test row can carry the edit it makes and QFETCH can take
// it out again.
Q_DECLARE_METATYPE(Endring)

class TestArbeidstidgrupper : public QObject {
    Q_OBJECT

    Adminfikstur m_f;

    QString data() const { return m_f.data(); }
    QString datafil(const QString& navn) const { return m_f.datafil(navn); }
    TJobbMedArbeidstidgrupper* grupper() const { return m_f.grupper(); }

    // Selects the group in the open window and returns its object. Tests hold on to it to see
    // whether OK, Cancel or Save changed the group in memory.
    ListPtr velgGruppe(int nr) { return m_f.velgGruppe(nr); }

    QMap<QString, QByteArray> filer() const { return m_f.filer(); }
    QByteArray logg() const { return m_f.logg(); }

private slots:
    void initTestCase()
    {
        // A failure is returned as text, and an empty text means the template is ready. Failing
        // here stops the tests from running without data.
        const QString feil = m_f.lagMal();
        QVERIFY2(feil.isEmpty(), qPrintable(feil));
    }

    void cleanupTestCase() { m_f.fjernMal(); }

    void init() { QVERIFY(m_f.start()); }

    // Qt Test calls this after a failed row too, so the next row does not inherit its state.
    void cleanup() { m_f.rydd(); }

    // Opening the agreement and pressing OK unchanged stores the same bytes, logs the change
    // and raises the group change counter.
    void avtaleUendret_data()
    {
        QTest::addColumn<int>("gruppe");
        QTest::newRow("kontor") << 1;
        QTest::newRow("turnus") << 2;
        QTest::newRow("deltid") << 3;
    }
    void avtaleUendret()
    {
        QFETCH(int, gruppe);
        m_f.aapneGruppevindu(1);
        ListPtr g = velgGruppe(gruppe);
        QVERIFY(g);
        const QMap<QString, QByteArray> foer = filer();
        // The counter is compared for inequality later, so the test does not depend on how far it
        // moves.
        const int teller = Systemkontroll.GruppefilEndret;
        TAvtale avtale;
        avtale.init(*g);
        // The name in the group object is in the stored character set and must be converted before
        // it is compared with window text.
        QCOMPARE(avtale.windowTitle(), QStringLiteral("Avtale [") + TekstFraLagret(g->Navn) + u']');
        QVERIFY(avtale.Button1Click());
        QMap<QString, QByteArray> etter = filer();
        // SYSTEM.CTL is taken out of both maps and may differ after OK; the remaining files must
        // match in name and content.
        etter.remove(QStringLiteral("SYSTEM.CTL"));
        QMap<QString, QByteArray> forventet = foer;
        forventet.remove(QStringLiteral("SYSTEM.CTL"));
        // The key lists are compared first because operator[] on a missing key would insert an
        // empty entry, which would then be compared as if the file existed.
        QCOMPARE(etter.keys(), forventet.keys());
        for (const QString& navn : forventet.keys())
            QVERIFY2(etter[navn] == forventet[navn], qPrintable(navn));
        QVERIFY(Systemkontroll.GruppefilEndret != teller);
        // The log holds stored text, so the user name below is converted to that character set
        // before the search.
        QVERIFY(logg().contains(AvtaleLoggTekst(g->Navn)));
        QVERIFY(logg().contains(TekstTilLagret(u"Sissel Systemansvarlig"_qs)));
    }

    // An entry that cannot be read, or two on-call schemes, stop OK: the message is shown, the
    // window stays open and neither the group object nor any file changes.
    void feilendeOk_data()
    {
        QTest::addColumn<Endring>("endring");
        QTest::addColumn<QString>("melding");
        // The page the window must turn to, so that the user sees the entry that stopped OK.
        QTest::addColumn<int>("side");
        QTest::newRow("strict time") << Endring([](TAvtale& a) {
            a.OTrappAktivCheckBox->setChecked(true);
            a.OTrappII_Edit->setText(u"7x"_qs);
        }) << u"Ugyldig verdi. Beklager, men \"7x\" er ikke et gyldig klokkeslett!"_qs
                                     << 3;
        // The per-month mode is chosen and the month ticked before the bad text goes in. Index 11
        // is the twelfth month.
        QTest::newRow("month limit") << Endring([](TAvtale& a) {
            a.SpeedButtonClick(Overfoeringsmodus::Spesifisert);
            a.CheckBox[11]->setChecked(true);
            a.Max[11]->setText(u"tolv"_qs);
        }) << u"Beklager, men \"tolv\" er en ugyldig verdi. Kun hele tall i dette feltet!"_qs
                                     << 1;
        // The percent sign is what makes this invalid: the field takes a bare decimal number.
        QTest::newRow("on-call percent") << Endring([](TAvtale& a) {
            a.Vaktordning1->VaktordningAktivCheckBox->setChecked(true);
            a.Vaktordning1->ProsentTilAvspaseringEdit->setText(u"5%"_qs);
        }) << u"'5%' er ikke en gyldig desimalverdi"_qs
                                         << 5;
        QTest::newRow("on-call hours") << Endring([](TAvtale& a) {
            a.Vaktordning2->VaktordningAktivCheckBox->setChecked(true);
            a.Vaktordning2->tabell.edit[3]->setText(u"ti"_qs);
        }) << u"Ugyldig verdi. Beklager, men \"ti\" er ikke et gyldig klokkeslett!"_qs
                                       << 6;
        // The minute part, 70, is above 59, so the text is refused although it has the shape of a
        // time.
        QTest::newRow("on-call from, lenient") << Endring([](TAvtale& a) {
            a.Vaktordning1->VaktordningAktivCheckBox->setChecked(true);
            a.Vaktordning1->tabell.edit[0]->setText(u"7.70"_qs);
        }) << u"Ugyldig verdi. Beklager, men \"7.70\" er ikke et gyldig klokkeslett!"_qs
                                               << 5;
        // 24.30 has valid minutes but lies past 24.00.
        QTest::newRow("on-call to, past midnight") << Endring([](TAvtale& a) {
            a.Vaktordning2->VaktordningAktivCheckBox->setChecked(true);
            a.Vaktordning2->tabell.edit[9]->setText(u"24.30"_qs);
        }) << u"Ugyldig verdi. Beklager, men \"24.30\" er ikke et gyldig klokkeslett!"_qs
                                                   << 6;
        // Nothing typed is wrong here; the two ticks conflict with each other, and the window is
        // expected on page 0.
        QTest::newRow("two schemes") << Endring([](TAvtale& a) {
            a.Vaktordning1->VaktordningAktivCheckBox->setChecked(true);
            a.Vaktordning2->VaktordningAktivCheckBox->setChecked(true);
        }) << u"Feil. Kun en vaktordning kan være aktiv om gangen!"_qs
                                     << 0;
    }
    void feilendeOk()
    {
        QFETCH(Endring, endring);
        QFETCH(QString, melding);
        QFETCH(int, side);
        m_f.aapneGruppevindu(1);
        ListPtr g = velgGruppe(1);
        // Taken before the window opens, to be compared with the same group object after the
        // refused OK.
        const std::uint8_t stilling = g->Stillingstype;
        const double maks = g->MaxFleksOverfoering;
        const QMap<QString, QByteArray> foer = filer();
        TAvtale avtale;
        avtale.init(*g);
        // Entries read before the failing one would change the group.
        avtale.Deltid->setChecked(true);
        // This and the edits around it are valid, so the refusal must come from the row's own edit
        // alone.
        avtale.SpinEdit[0]->setValue(77);
        avtale.SpeedButtonClick(Overfoeringsmodus::Av);
        // Runs after the mode was set to off, so the month limit row ends in the per-month mode
        // that it needs.
        endring(avtale);
        // The window has to be shown first, or the check that it stays open would fail for the
        // wrong reason.
        avtale.show();
        // The handler is called directly and its result tells whether the agreement was stored.
        QVERIFY(!avtale.Button1Click());
        QVERIFY(avtale.isVisible());
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger, QStringList{melding});
        QCOMPARE(avtale.sider->currentIndex(), side);
        QVERIFY(filer() == foer);
        QCOMPARE(g->Stillingstype, stilling);
        QCOMPARE(g->MaxFleksOverfoering, maks);
        QVERIFY(!logg().contains("Avtale dialogboks"));
    }

    // The window edits a copy: the mode buttons and the working-day dialog leave the group as
    // stored after "&Avbryt", and a later rename does not store them.
    void avbrytOgNyttNavn()
    {
        m_f.aapneGruppevindu(1);
        ListPtr g = velgGruppe(1);
        const double maks = g->MaxFleksOverfoering;
        const double minTimer = g->MinTimerFoerPaalagtOvertid;
        {
            // The window lives in its own block, so it is gone before the group is examined and
            // renamed.
            TAvtale avtale;
            avtale.init(*g);
            avtale.SpeedButtonClick(Overfoeringsmodus::Av);
            // Queued for the dialog that ArbdagLengdeEditClick opens further down.
            TArbeidsdagensLengdeForm::settNesteSvar([](TArbeidsdagensLengdeForm& d) {
                d.radioButton2()->click();
                d.spinEdit1()->setValue(7);
                // 7 hours and 60 minutes give 7 + 60/60 = 8.0, the value expected in the window's
                // copy.
                d.spinEdit2()->setValue(60);
                d.accept();
            });
            avtale.ArbdagLengdeEditClick();
            QCOMPARE(avtale.kopi().MinTimerFoerPaalagtOvertid, 8.0);
            avtale.reject();
        }
        QCOMPARE(g->MaxFleksOverfoering, maks);
        QCOMPARE(g->MinTimerFoerPaalagtOvertid, minTimer);
        // Saving a new name writes the group, so a cancelled value left in the group object would
        // reach the disk here.
        grupper()->edit1()->setText(u"Kontor ny"_qs);
        QVERIFY(grupper()->Lagre());
        // A fresh object is filled from the file, so the checks see what was stored and not what
        // the window holds in memory.
        std::unique_ptr<List> lagret = InitGruppe(1, 0);
        LesGruppe(*lagret);
        QCOMPARE(TekstFraLagret(lagret->Navn), u"Kontor ny"_qs);
        QCOMPARE(lagret->MaxFleksOverfoering, maks);
        QCOMPARE(lagret->MinTimerFoerPaalagtOvertid, minTimer);
    }

    // A new user: the members of a demo group, a changed rate, a renamed group.
    void nyBruker()
    {
        m_f.aapneGruppevindu(1);
        ListPtr g = velgGruppe(2);
        QTreeWidget* tre = grupper()->treeView1();
        QVERIFY(tre->isVisibleTo(grupper()));
        // The tree has the group as its root, the membership category below it and the employees
        // below that.
        QCOMPARE(tre->topLevelItemCount(), 1);
        QCOMPARE(tre->topLevelItem(0)->text(0), TekstFraLagret(g->Navn) + QStringLiteral(" [aktive]"));
        QVERIFY(tre->topLevelItem(0)->isExpanded());
        QCOMPARE(tre->topLevelItem(0)->child(0)->text(0), u"Hovedarbeidstid"_qs);
        // Counted from the employee list itself, independently of the tree it is compared with.
        int medlemmer = 0;
        for (const auto& a : AnsattListe)
            medlemmer += BrukerGruppe(*a, 2) ? 1 : 0;
        QCOMPARE(tre->topLevelItem(0)->child(0)->childCount(), medlemmer);
        QVERIFY(!tre->topLevelItem(0)->child(0)->child(0)->isExpanded());

        // Handles the agreement window opened by the menu command: one rate is changed and OK
        // pressed.
        TAvtale::settNesteSvar([](TAvtale& a) {
            a.SpinEdit[0]->setValue(60);
            a.Button1->click();
        });
        grupper()->c_Avtale()->trigger();
        std::unique_ptr<List> lagret = InitGruppe(2, 0);
        LesGruppe(*lagret);
        QCOMPARE(lagret->OT1Prosent, 60);
        // The file and the group object must agree, since the open group window goes on using the
        // object.
        QCOMPARE(g->OT1Prosent, 60);
        // The row is looked up by group number, so the test does not depend on the order of the
        // list. Column 2 shows the overtime rate text and must follow the change at once.
        const int rad = grupper()->FinnListViewGruppe(2);
        QCOMPARE(grupper()->listViewArbtid()->topLevelItem(rad)->text(2), OvertidSatsTekst(*lagret, 1));

        // The main window's save command follows the name field: off while nothing is changed, on
        // after typing, and off again after saving.
        QAction* lagre = m_f.vindu->findChild<QAction*>(QStringLiteral("FileSave1"));
        QVERIFY(!lagre->isEnabled());
        QTest::keyClicks(grupper()->edit1(), u" B"_qs);
        QVERIFY(lagre->isEnabled());
        lagre->trigger();
        QVERIFY(!lagre->isEnabled());
        const QString nytt = TekstFraLagret(lagret->Navn) + u" B"_qs;
        // The new name must reach three places: the name lookup by number, the check for names in
        // use and the root of the tree.
        QCOMPARE(HentGruppeNavn(2), nytt);
        QVERIFY(grupper()->NavnFinnes(nytt));
        QCOMPARE(tre->topLevelItem(0)->text(0), nytt + QStringLiteral(" [aktive]"));

        // Pictures are taken just when a folder for them is set. Nothing is compared in this part,
        // so it cannot fail on appearance.
        if (!Skjermbildemappe().isEmpty()) {
            m_f.vindu->resize(1100, 700);
            m_f.vindu->arbeidstidVindu()->showMaximized();
            // Lets the event loop run so the window is laid out and painted before it is captured.
            QTest::qWait(50);
            Skjermbilde(*m_f.vindu, QStringLiteral("Arbeidstid"));
            TAvtale avtale;
            avtale.init(*g);
            avtale.show();
            for (int i = 0; i < avtale.sider->count(); ++i) {
                avtale.sider->setCurrentIndex(i);
                QTest::qWait(20);
                Skjermbilde(avtale, QStringLiteral("TAvtale%1").arg(i));
            }
            TArbtidEgenskaperForm egenskaper;
            egenskaper.Init(*g, 0);
            egenskaper.show();
            Skjermbilde(egenskaper, QStringLiteral("TArbtidEgenskaperForm"));
            TArbeidsdagensLengdeForm dag;
            dag.show();
            Skjermbilde(dag, QStringLiteral("TArbeidsdagensLengdeForm"));
            TTurnusDlg turnus;
            turnus.init(2);
            turnus.show();
            Skjermbilde(turnus, QStringLiteral("TTurnusDlg"));
        }
    }

    // Without the right to change groups the agreement is a viewer, and name and comment
    // cannot be changed or saved.
    void viser()
    {
        // Level 2 opens the same window without the right to change groups; the other tests use
        // level 1.
        m_f.aapneGruppevindu(2);
        ListPtr g = velgGruppe(1);
        const QMap<QString, QByteArray> foer = filer();
        TAvtale avtale;
        avtale.init(*g);
        QVERIFY(avtale.viser());
        QVERIFY(!avtale.Button1->isEnabled());
        QVERIFY(!avtale.Satser->isEnabled());
        QVERIFY(!avtale.RadioGroup1->isEnabled());
        QVERIFY(!avtale.RadioGroup2->isEnabled());
        // The on-call frame itself stays enabled, unlike the rate and choice boxes.
        QVERIFY(avtale.Vaktordning1->isEnabled());
        QCOMPARE(avtale.SpinEdit[0]->value(), g->OT1Prosent);
        // The direct call goes past the disabled button, so the handler must refuse by itself.
        QVERIFY(!avtale.Button1Click());
        // Read-only, and shown so.
        QVERIFY(ErVistSomLesefelt(grupper()->edit1()));
        QVERIFY(ErVistSomLesefelt(grupper()->memo1()));
        // A read-only field still accepts setText from code, so this reaches Lagre with a changed
        // name and shows that saving checks the right too.
        grupper()->edit1()->setText(u"Nytt navn"_qs);
        QVERIFY(!grupper()->Lagre());
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger.size(), 1);
        QVERIFY(m_f.miljoe->grensesnitt.meldinger[0].startsWith(u"Du har ikke adgang til å opprette eller endre"_qs));
        // Covers both attempts, the agreement and the rename: neither may have touched a file.
        QVERIFY(filer() == foer);
    }

    // The position type and sick-leave box decode the stored byte; OK writes it back.
    void stillingstype_data()
    {
        QTest::addColumn<int>("kode");
        QTest::addColumn<bool>("deltid");
        QTest::addColumn<bool>("syk");
        // The code is not a pair of bits: part-time is 2 and 3, while the sick-leave box is 1 and
        // 2. Code 3 is therefore part-time without the box.
        QTest::newRow("0") << 0 << false << false;
        QTest::newRow("1") << 1 << false << true;
        QTest::newRow("2") << 2 << true << true;
        QTest::newRow("3") << 3 << true << false;
    }
    void stillingstype()
    {
        QFETCH(int, kode);
        QFETCH(bool, deltid);
        QFETCH(bool, syk);
        {
            // The byte is written to disk before the group window opens, so the window meets it as
            // stored data.
            std::unique_ptr<List> g = InitGruppe(1, 0);
            LesGruppe(*g);
            g->Stillingstype = static_cast<std::uint8_t>(kode);
            LagreGruppe(*g);
        }
        m_f.aapneGruppevindu(1);
        ListPtr g = velgGruppe(1);
        TAvtale avtale;
        avtale.init(*g);
        QCOMPARE(avtale.Deltid->isChecked(), deltid);
        QCOMPARE(avtale.SickStatAktivCheckBox->isChecked(), syk);
        QVERIFY(avtale.Button1Click());
        // OK without edits must encode the two boxes back to the code they were decoded from.
        QCOMPARE(g->Stillingstype, kode);
    }

    // The mode buttons, the month table and the imposed-overtime choices.
    void overfoeringOgPaalagt()
    {
        {
            std::unique_ptr<List> g = InitGruppe(1, 0);
            LesGruppe(*g);
            // A plain 999 is a limit in the normal mode. The modes checked below are carried in
            // this same number.
            g->MaxFleksOverfoering = 999;
            g->MinFleksOverfoering = -20;
            LagreGruppe(*g);
        }
        m_f.aapneGruppevindu(1);
        ListPtr g = velgGruppe(1);
        TAvtale avtale;
        avtale.init(*g);
        QVERIFY(avtale.SpeedButtonPaa->isChecked());
        QCOMPARE(avtale.SpinEdit4->value(), 999);
        QCOMPARE(avtale.SpinEdit5->value(), -20);
        avtale.SpeedButtonClick(Overfoeringsmodus::Av);
        // Switching off adds 40000 to the limit, 999 + 40000 = 40999, so the limit itself
        // survives.
        QCOMPARE(avtale.kopi().MaxFleksOverfoering, 40999.0);
        avtale.SpeedButtonClick(Overfoeringsmodus::Spesifisert);
        // The per-month mode replaces the earlier offset instead of adding to it: 50000 + 999 =
        // 50999.
        QCOMPARE(avtale.kopi().MaxFleksOverfoering, 50999.0);
        // The window is not shown in this test, so isVisible would be false for both panels;
        // isHidden tells them apart.
        QVERIFY(!avtale.Spesifisert->isHidden());
        QVERIFY(avtale.Grenser->isHidden());
        // Ticking the month opens its limit fields for input.
        avtale.CheckBox[0]->setChecked(true);
        QVERIFY(avtale.Min[0]->isEnabled());
        avtale.Min[0]->setText(u"-5"_qs);
        avtale.Max[0]->setText(u"40"_qs);
        // With this choice the default box has no meaning, so it is both cleared and disabled.
        avtale.NaarSomHelst->click();
        QVERIFY(!avtale.PaalagtovertidSomDefaultCheckBox->isEnabled());
        QVERIFY(!avtale.PaalagtovertidSomDefaultCheckBox->isChecked());
        QVERIFY(avtale.Button1Click());
        // The month table has a file of its own, which OK creates in the per-month mode.
        QVERIFY(QFile::exists(FleksitidFilNavn(1)));
        QCOMPARE(g->MaxFleksOverfoering, 50999.0);
        // The fields are the tick, the maximum and the minimum, so 40 comes before -5.
        QCOMPARE(g->FleksMnd[0], (FleksMaaned{1, 40, -5}));
        QCOMPARE(g->PaalagtOvertidStart, 1);

        // Back to limits: the per-month file goes.
        TAvtale igjen;
        // A second window on the same group shows that the stored mode and limits are read back
        // into the controls.
        igjen.init(*g);
        QVERIFY(igjen.SpeedButtonSpesifisert->isChecked());
        QCOMPARE(igjen.Max[0]->text(), u"40"_qs);
        igjen.SpeedButtonClick(Overfoeringsmodus::Paa);
        // The original 999 comes back out of 50999, showing that two mode changes and a save lost
        // nothing.
        QCOMPARE(igjen.SpinEdit4->value(), 999);
        QVERIFY(igjen.Button1Click());
        QVERIFY(!QFile::exists(FleksitidFilNavn(1)));
        QCOMPARE(g->MaxFleksOverfoering, 999.0);
    }

    // The shift-allowance box warns when a special shift-allowance scheme is set, and stays ticked.
    void skifttilleggAdvarsel()
    {
        m_f.aapneGruppevindu(1);
        ListPtr g = velgGruppe(1);
        Oppsett.SKIFT_TILLEGG_TYPE = QStringLiteral("QRT");
        TAvtale avtale;
        avtale.init(*g);
        // Unticked first so that the click ticks it. The single beep and message below show that
        // this call from code does not warn.
        avtale.UBSkiftAktivCheckBox->setChecked(false);
        avtale.UBSkiftAktivCheckBox->click();
        QVERIFY(avtale.UBSkiftAktivCheckBox->isChecked());
        QCOMPARE(m_f.lyd.antall, 1);
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger.size(), 1);
        // The message quotes the setting's own value, so the user can see which scheme is meant.
        QVERIFY(m_f.miljoe->grensesnitt.meldinger[0].contains(u"SKIFT_TILLEGG_TYPE= QRT. Det anbefales"_qs));
    }

    // Properties: the group's files up to the tenth rota week, members and administrators.
    void egenskaper()
    {
        // Twelve empty week files, two past the limit, named with two digits: 1 gives U01 and 12
        // gives U12. The listing must stop after U10 although U11 exists.
        for (int u = 1; u <= 12; ++u) {
            QFile f(datafil(QStringLiteral("ARBTID1.U%1").arg(u, 2, 10, QLatin1Char('0'))));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        m_f.aapneGruppevindu(1);
        ListPtr g = velgGruppe(1);
        const Gruppeegenskaper e = HentGruppeegenskaper(*g);
        QVERIFY(e.filer.contains(u"ARBTID1.HDR"_qs));
        QVERIFY(e.filer.contains(u"ARBTID1.U10"_qs));
        QVERIFY(!e.filer.contains(u"ARBTID1.U11"_qs));
        // The header file is listed ahead of the week files.
        QCOMPARE(e.filer.indexOf(u"ARBTID1.HDR"_qs) < e.filer.indexOf(u"ARBTID1.U01"_qs), true);
        QVERIFY(e.sistEndret.isValid());
        QVERIFY(e.plassering.startsWith(u"Arbeidstidgruppe for "_qs));
        // The limit of 53 characters applies to the whole text, prefix included.
        QVERIFY(e.plassering.size() <= 53);
        QVERIFY(e.administratorer.contains(u"Sissel Systemansvarlig"_qs));
        int medlemmer = 0;
        for (const auto& a : AnsattListe)
            medlemmer += BrukerGruppe(*a, 1) ? 1 : 0;
        QCOMPARE(e.antallMedlemmer, QString::number(medlemmer));
        // A failing QCOMPARE in here leaves just the callback, but the test is still marked as
        // failed.
        TArbtidEgenskaperForm::settNesteSvar([](TArbtidEgenskaperForm& f) {
            QCOMPARE(f.windowTitle(), u"Egenskaper for "_qs + f.navn()->text());
            f.reject();
        });
        grupper()->c_VisArbtidEgenskaper()->trigger();
    }

    // Delete on the tree asks by what is selected, then removes every membership under the
    // selected nodes and saves each employee; "No" changes nothing.
    void fjernMedlemskap_data()
    {
        // Several nodes can be selected at once, and the wording of the question depends on how
        // many and of which kind.
        QTest::addColumn<QList<int>>("valgte"); // employee nodes by index; -1 the category
        QTest::addColumn<bool>("svar");
        QTest::addColumn<QString>("spoersmaal");
        QTest::newRow("one employee") << QList<int>{0} << true
                                      << u"Vil du fjerne dette medlemskapet fra denne arbeidstidgruppen?"_qs;
        QTest::newRow("two employees") << QList<int>{0, 1} << true
                                       << u"Vil du fjerne medlemskap for de valgte ansatte fra denne "
                                          "arbeidstidgruppen?"_qs;
        // The question names the category, and a yes covers everyone under it, though no employee
        // is selected.
        QTest::newRow("the category") << QList<int>{-1} << true
                                      << u"Vil du fjerne medlemskap for alle ansatte under \"Hovedarbeidstid\" ?"_qs;
        QTest::newRow("no") << QList<int>{0, 1} << false
                            << u"Vil du fjerne medlemskap for de valgte ansatte fra denne arbeidstidgruppen?"_qs;
    }
    void fjernMedlemskap()
    {
        QFETCH(QList<int>, valgte);
        QFETCH(bool, svar);
        QFETCH(QString, spoersmaal);
        m_f.aapneGruppevindu(1);
        velgGruppe(3);
        QTreeWidget* tre = grupper()->treeView1();
        QTreeWidgetItem* kategori = tre->topLevelItem(0)->child(0);
        const int foer = kategori->childCount();
        // The rows use employee nodes 0 and 1, so the group needs at least two members.
        QVERIFY(foer >= 2);
        // Employee numbers are noted before the delete, because the nodes they are read from may
        // be gone afterwards.
        QList<int> numre;
        tre->setFocus();
        tre->clearSelection();
        for (const int i : valgte) {
            QTreeWidgetItem* e = i < 0 ? kategori : kategori->child(i);
            e->setSelected(true);
            if (i >= 0)
                numre << grupper()->node(e)->ansatt->AnsattNr;
        }
        // The category stands for all its employees, so their numbers are gathered here and the
        // expected count becomes foer - foer = 0.
        if (valgte == QList<int>{-1})
            for (int i = 0; i < foer; ++i)
                numre << grupper()->node(kategori->child(i))->ansatt->AnsattNr;
        // The membership file as it was, for the byte comparison in the "no" row.
        const QByteArray ansatte = [this] {
            QFile f(datafil(QStringLiteral("ANS-ARB.DTA")));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // Queued before the command, which asks its question while it runs.
        Vindusgrensesnitt::settNesteSvar(svar);
        m_f.vindu->EditDelete();
        QCOMPARE(Vindusgrensesnitt::visteTekster(), QStringList{spoersmaal});
        // A tree without a root counts as no members, so the lookup of its child is skipped.
        const int etter = tre->topLevelItemCount() ? tre->topLevelItem(0)->child(0)->childCount() : 0;
        QCOMPARE(etter, svar ? foer - static_cast<int>(numre.size()) : foer);
        // The employee window is brought forward and refreshed before the memberships are checked,
        // and each employee is found again by number instead of through an old pointer.
        m_f.vindu->aktiverBarn(AktivtBarn::Ansatte);
        m_f.vindu->FileRefresh();
        for (const int nr : numre)
            QCOMPARE(BrukerGruppe(*FinnAnsatt(nr), 3), !svar);
        // Unchanged memberships are not enough after a "no": the file must not differ by a single
        // byte.
        if (!svar) {
            QFile f(datafil(QStringLiteral("ANS-ARB.DTA")));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.readAll() == ansatte);
        }
    }

    // The window's keys: Ctrl+A in the tree selects the roots with its message, Ctrl+Y names the
    // group's file number, Enter and "a" in the tree do nothing, and Open on an employee node
    // selects him in the employee window.
    void taster()
    {
        m_f.aapneGruppevindu(1);
        ListPtr g = velgGruppe(1);
        QTreeWidget* tre = grupper()->treeView1();
        QTreeWidgetItem* ansatt = tre->topLevelItem(0)->child(0)->child(0);
        tre->setCurrentItem(ansatt);
        // An item view normally uses a plain letter to jump to a matching item, so the current
        // item is checked to have stayed put.
        QTest::keyClick(tre, Qt::Key_A);
        QTest::keyClick(tre, Qt::Key_Return);
        QCOMPARE(tre->currentItem(), ansatt);
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger, QStringList{});

        QTest::keyClick(tre, Qt::Key_A, Qt::ControlModifier);
        // The root alone is selected and is folded up, so it stands for all the members below it.
        QCOMPARE(tre->selectedItems(), QList<QTreeWidgetItem*>{tre->topLevelItem(0)});
        QVERIFY(!tre->topLevelItem(0)->isExpanded());
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger,
                 QStringList{u"Du har trykket Ctrl+A og alle medlemmer for denne arbeidstidgruppen er nå valgt."_qs});
        // Emptied so that the next comparisons see new messages alone.
        m_f.miljoe->grensesnitt.meldinger.clear();
        grupper()->c_FjernerCtrlALyd()->trigger();
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger, QStringList{});

        QTest::keyClick(grupper()->listViewArbtid(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger,
                 QStringList{u"Arbeidstidgruppen \""_qs + TekstFraLagret(g->Navn) + u"\" har filnummer: 1"_qs});

        // Ctrl+A folded the root, so the tree is opened again before an employee node is made
        // current.
        tre->expandAll();
        ansatt = tre->topLevelItem(0)->child(0)->child(0);
        tre->setCurrentItem(ansatt);
        // The part after a tab is the shortcut text, so just the caption is compared. An employee
        // node offers "go to", and the node below it offers "open".
        QCOMPARE(grupper()->popupMenu2()->actions().at(0)->text().section(u'\t', 0, 0), u"&Gå til"_qs);
        tre->setCurrentItem(ansatt->child(0));
        QCOMPARE(grupper()->popupMenu2()->actions().at(0)->text().section(u'\t', 0, 0), u"&Åpne"_qs);
        QVERIFY(grupper()->popupMenu2()->actions().at(0)->isEnabled()); // the attach dialog, to change it
        tre->setCurrentItem(ansatt);
        grupper()->GaaTil();
        QCOMPARE(m_f.vindu->jobbMedAnsatte()->valgtAnsatt(), grupper()->node(ansatt)->ansatt);

        // A node of another level leaves the selection when a sibling group is extended.
        tre->clearSelection();
        // Select adds to the selection without clearing it, so without the rule about levels both
        // nodes would remain selected.
        tre->setCurrentItem(ansatt->child(0), 0, QItemSelectionModel::Select);
        tre->setCurrentItem(ansatt, 0, QItemSelectionModel::Select);
        QCOMPARE(tre->selectedItems(), QList<QTreeWidgetItem*>{ansatt});
    }

    // The rota weeks of group 4 on disk: before, the operation, after. Week files are named by
    // their week; "-" is a week without a file. No operation writes over a file.
    void turnusuker_data()
    {
        // Each text is the content of one week file, so a week can be recognised after it has
        // moved.
        QTest::addColumn<QStringList>("foer"); // contents of weeks 1..n
        QTest::addColumn<QString>("operasjon");
        QTest::addColumn<int>("uke");
        QTest::addColumn<QStringList>("etter");
        QTest::addColumn<bool>("feil");
        // The new week is an empty file, which is not the same as "-", a week with no file.
        QTest::newRow("new") << QStringList{u"a"_qs, u"b"_qs} << u"ny"_qs << 0
                             << QStringList{u"a"_qs, u"b"_qs, QString()} << false;
        // The copy is placed last, not next to the week it came from.
        QTest::newRow("copy week 1") << QStringList{u"a"_qs, u"b"_qs} << u"kopier"_qs << 1
                                     << QStringList{u"a"_qs, u"b"_qs, u"a"_qs} << false;
        // The later weeks move down to close the gap: b becomes week 1 and c week 2.
        QTest::newRow("delete week 1") << QStringList{u"a"_qs, u"b"_qs, u"c"_qs} << u"slett"_qs << 1
                                       << QStringList{u"b"_qs, u"c"_qs} << false;
        QTest::newRow("delete middle") << QStringList{u"a"_qs, u"b"_qs, u"c"_qs} << u"slett"_qs << 2
                                       << QStringList{u"a"_qs, u"c"_qs} << false;
        QTest::newRow("delete last") << QStringList{u"a"_qs, u"b"_qs} << u"slett"_qs << 2 << QStringList{u"a"_qs}
                                     << false;
        // Weeks 1, 2 and 4 present (a gap at 3): the count says 3 weeks, so a new week 4 would
        // overwrite the existing file.
        QTest::newRow("new refused over a file") << QStringList{u"a"_qs, u"b"_qs, u"-"_qs, u"d"_qs} << u"ny"_qs << 0
                                                 << QStringList{u"a"_qs, u"b"_qs, u"-"_qs, u"d"_qs} << true;
        QTest::newRow("copy refused over a file") << QStringList{u"a"_qs, u"b"_qs, u"-"_qs, u"d"_qs} << u"kopier"_qs
                                                  << 1 << QStringList{u"a"_qs, u"b"_qs, u"-"_qs, u"d"_qs} << true;
    }
    void turnusuker()
    {
        QFETCH(QStringList, foer);
        QFETCH(QString, operasjon);
        QFETCH(int, uke);
        QFETCH(QStringList, etter);
        QFETCH(bool, feil);
        m_f.aapneGruppevindu(1);
        // Reads the first six weeks back from disk. Missing weeks at the end are cut off, while a
        // gap in the middle stays as "-".
        const auto uker = [this] {
            QStringList innhold;
            for (int v = 0; v < 6; ++v) {
                // File names count weeks from 0, while the copy and delete functions count from 1:
                // week 1 is index 0.
                QFile f(GruppeFilNavn(4, v));
                innhold << (f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : u"-"_qs);
            }
            while (!innhold.isEmpty() && innhold.last() == u"-"_qs)
                innhold.removeLast();
            return innhold;
        };
        for (qsizetype v = 0; v < foer.size(); ++v) {
            if (foer[v] == u"-"_qs)
                continue;
            // The file object goes out of scope in each pass, so the content is written and the
            // file closed before the operation starts.
            QFile f(GruppeFilNavn(4, static_cast<int>(v)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(foer[v].toLatin1());
        }
        // Confirms the starting point, including that the group had no further week files among
        // the first six.
        QCOMPARE(uker(), foer);
        const int teller = Systemkontroll.GruppefilEndret;
        QString melding;
        if (operasjon == u"ny"_qs)
            melding = NyTurnusuke(4);
        else if (operasjon == u"kopier"_qs)
            melding = KopierTurnusuke(4, uke);
        else
            melding = SlettTurnusuke(4, uke);
        // The operations return a message on refusal and an empty text on success.
        QCOMPARE(!melding.isEmpty(), feil);
        QCOMPARE(uker(), etter);
        // The change counter moves just when files were changed, so a refusal must leave it alone.
        QCOMPARE(Systemkontroll.GruppefilEndret != teller, !feil);
    }

    // The dialog: the list of weeks, the question before a copy and the refusal of the last week.
    void turnusDialog()
    {
        m_f.aapneGruppevindu(1);
        TTurnusDlg dialog;
        dialog.init(3);
        // The number of weeks is read at run time, so the test does not depend on how many the
        // group's data has.
        const int n = AntallTurnusUker(3);
        QCOMPARE(dialog.listView1()->topLevelItemCount(), n);
        QCOMPARE(dialog.listView1()->topLevelItem(0)->text(0), u"Turnusuke - 1"_qs);
        // Adds a week at once, without a question being answered.
        dialog.ToolButton4Click();
        QCOMPARE(dialog.listView1()->topLevelItemCount(), n + 1);
        dialog.listView1()->topLevelItem(0)->setSelected(true);
        Vindusgrensesnitt::settNesteSvar(false);
        dialog.ToolButton1Click();
        // The blanks at both ends belong to the text and are compared as well.
        QCOMPARE(Vindusgrensesnitt::visteTekster(), QStringList{u" Kopier uke 'Turnusuke - 1' ? "_qs});
        QCOMPARE(dialog.listView1()->topLevelItemCount(), n + 1);
        // Each pass selects the first week and queues one yes, since an answer is needed for every
        // delete. The loop ends when the delete has brought the list down to one row.
        while (dialog.listView1()->topLevelItemCount() > 1) {
            dialog.listView1()->topLevelItem(0)->setSelected(true);
            Vindusgrensesnitt::settNesteSvar(true);
            dialog.ToolButton3Click();
        }
        dialog.listView1()->topLevelItem(0)->setSelected(true);
        // No answer is queued here, as the last week is refused with a message.
        dialog.ToolButton3Click();
        // The count covers the whole test, so adding, copying and the earlier deletes made no
        // sound.
        QCOMPARE(m_f.lyd.antall, 1);
        QVERIFY(m_f.miljoe->grensesnitt.meldinger.last().startsWith(u"Du kan ikke slette den siste turnusuken"_qs));
        QCOMPARE(AntallTurnusUker(3), 1);
        QAction* meny = m_f.vindu->findChild<QAction*>(QStringLiteral("NySlettTurnusuke"));
        QVERIFY(meny->isEnabled());
    }
};

QTEST_MAIN(TestArbeidstidgrupper)
#include "tst_Arbeidstidgrupper.moc"
