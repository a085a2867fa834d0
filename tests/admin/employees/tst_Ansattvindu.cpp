#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "admin/TMainForm.h"
#include "admin/employees/Ansattfeltkontroll.h"
#include "admin/employees/TJobbMedAnsatte.h"
#include "admin/employees/TSokForm.h"
#include "admin/groups/Medlemstre.h"
#include "admin/groups/TJobbMedArbeidstidgrupper.h"
#include "core/data/AnsattStatus.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "tests/admin/Adminfikstur.h"
#include "tests/support/Skjermbilde.h"

using namespace Qt::StringLiterals;

// The employee window's calendar page, its save question, adding from the fields and the period
// lists' commands, driven through the real main window.
class TestAnsattvindu : public QObject {
    Q_OBJECT

    Adminfikstur m_f;
    TMainForm* m_vindu = nullptr;

    void start()
    {
        // Employee 1 is the system administrator who logs in; employee 5 has a section of his own.
        LesAnsatte();
        Ansatt a1 = *FinnAnsatt(1);
        a1.Tilgang = static_cast<std::uint16_t>(a1.Tilgang | (1 << SystemansvarligTilgang));
        QVERIFY(SkrivAnsatt(a1, AnsattEndret));
        GlemAlt();
        m_vindu = new TMainForm;
        m_vindu->FormCreate();
        m_vindu->show();
        QApplication::setActiveWindow(m_vindu);
        QVERIFY(QTest::qWaitForWindowActive(m_vindu));
        m_vindu->SettInnloggetAdministrator(FinnAnsatt(1));
        m_vindu->aktiverBarn(AktivtBarn::Ansatte);
    }

    TJobbMedAnsatte* ansatte() const { return m_vindu->jobbMedAnsatte(); }
    template <class T> T* barn(const QString& navn) const { return ansatte()->findChild<T*>(navn); }
    QLineEdit* felt(const QString& navn) const
    {
        if (navn == u"Avdeling"_s || navn == u"Seksjon"_s)
            return barn<QComboBox>(navn)->lineEdit();
        return barn<QLineEdit>(navn);
    }
    QAction* handling(const char* navn) const { return m_vindu->findChild<QAction*>(QLatin1String(navn)); }
    void velg(int nr) { ansatte()->velgAnsatte({FinnAnsatt(nr)}); }
    QStringList& meldinger() const { return m_f.miljoe->grensesnitt.meldinger; }

    // Types into a field as a person would, replacing what was there.
    void skriv(const QString& navn, const QString& tekst)
    {
        QLineEdit* f = felt(navn);
        f->setFocus();
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Delete);
        QTest::keyClicks(f, tekst);
    }

    // The employee as the register on disk holds him; the window's list is emptied for it, so this
    // comes last.
    Ansatt lagret(int nr)
    {
        ansatte()->toemListe();
        FrigiAlleAnsatte();
        LesAnsatte();
        const AnsattPtr a = FinnAnsatt(nr);
        return a ? *a : Ansatt();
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
        ProgramAvsluttes = true;
        delete m_vindu;
        m_vindu = nullptr;
        m_f.rydd();
    }

    // Selecting shows today's day in the panel; clicking another date shows that one; a date of
    // full sick leave disables the plan, and an inactive employee leaves the panel empty.
    void dagpanel()
    {
        start();
        velg(5);
        ansatte()->sider()->setCurrentWidget(ansatte()->kalenderside());
        const QString gruppe = ansatte()->hovedarbeidstidListe()->topLevelItem(0)->text(2);
        QCOMPARE(barn<QLabel>(u"DagOverskrift1"_s)->text(), u"Ordinær arbeidstid 10/12/2026"_s);
        QCOMPARE(barn<QLabel>(u"DagTittel"_s)->text(), u'"' + gruppe + u'"');
        QVERIFY(barn<QLabel>(u"DagOverskrift3"_s)->text().startsWith(u"Arbeidsdagens lengde (Normaltid): "_s));
        QVERIFY(barn<QLabel>(u"Sats1"_s)->text().startsWith(u"Overtid I   : "_s));
        QVERIFY(barn<QListWidget>(u"DagOrdinaer"_s)->isEnabled());

        // A sick leave by percentage names the group he works in.
        LeggTilGruppe(*FinnAnsatt(5), FinnAnsatt(5)->Hovedarbeidstider.front().GruppeNr, 14, 12, 2026, 18, 12, 2026, 0,
                      Sykemelding, 100);
        QTest::mouseClick(ansatte()->kalender(), Qt::LeftButton); // the calendar takes the focus
        ansatte()->kalender()->setSelectedDate(QDate(2026, 12, 16));
        QCOMPARE(barn<QLabel>(u"DagOverskrift1"_s)->text(), u"Ordinær arbeidstid 16/12/2026"_s);
        QCOMPARE(barn<QLabel>(u"DagTittel"_s)->text(), u"100% sykemeldt"_s);
        QVERIFY(!barn<QListWidget>(u"DagOrdinaer"_s)->isEnabled());
        QVERIFY(!barn<QWidget>(u"Overtid"_s) || !barn<QWidget>(u"Overtid"_s)->isEnabled());

        QVERIFY(ansatte()->SettInaktiv(FinnAnsatt(5), true));
        QVERIFY(barn<QLabel>(u"DagTittel"_s)->text().isEmpty());
        QVERIFY(barn<QListWidget>(u"DagOrdinaer"_s)->count() == 0);
        QCOMPARE(m_vindu->statusBar()->currentMessage(), u"Ansatt inaktiv"_s);
    }

    // The refresh button re-reads the register, but not over unsaved edits.
    void oppfriskKalender()
    {
        start();
        velg(5);
        Ansatt kopi = *FinnAnsatt(5);
        kopi.Lonnsnr = "99123";
        QVERIFY(SkrivAnsatt(kopi, AnsattEndret));
        skriv(u"Prosjekt"_s, u"P1"_s);
        barn<QPushButton>(u"OppfriskKalender"_s)->click();
        QCOMPARE(meldinger(),
                 QStringList{u"Feil. Ansatt er endret. Du må lagre endringenen før du kan oppfriske kalender."_s});
        QCOMPARE(m_f.lyd.antall, 1);
        QCOMPARE(felt(u"Prosjekt"_s)->text(), u"P1"_s);

        ansatte()->AnsattEndret = false;
        barn<QPushButton>(u"OppfriskKalender"_s)->click();
        QCOMPARE(ansatte()->valgtAnsatt()->AnsattNr, 5);
        QCOMPARE(felt(u"Lonnsnr"_s)->text(), u"99123"_s);
    }

    // Re-reading the register renews the group window's members tree too, which points into it.
    void oppfriskFornyerMedlemstreet()
    {
        start();
        TJobbMedArbeidstidgrupper* grupper = m_vindu->jobbMedArbeidstidgrupper();
        grupper->velgRad(grupper->FinnListViewGruppe(FinnAnsatt(5)->Hovedarbeidstider.front().GruppeNr));
        velg(5);
        barn<QPushButton>(u"OppfriskKalender"_s)->click();
        int medlemmer = 0;
        int gamle = 0;
        std::function<void(QTreeWidgetItem*)> gaaGjennom = [&](QTreeWidgetItem* element) {
            if (const Medlemsnode* n = grupper->node(element); n && n->ansatt) {
                ++medlemmer;
                if (std::none_of(AnsattListe.begin(), AnsattListe.end(),
                                 [n](const auto& a) { return a.get() == n->ansatt; }))
                    ++gamle;
            }
            for (int i = 0; i < element->childCount(); ++i)
                gaaGjennom(element->child(i));
        };
        for (int i = 0; i < grupper->treeView1()->topLevelItemCount(); ++i)
            gaaGjennom(grupper->treeView1()->topLevelItem(i));
        QVERIFY(medlemmer > 0);
        QCOMPARE(gamle, 0);
    }

    // Leaving the detail pages with edits asks whether to save, captioned with the employee's name
    // or "Ny ansatt registrert". Yes saves; No drops the edits; an edit that fails the check stays,
    // and so does the focus.
    void lagrespoersmaal_data()
    {
        QTest::addColumn<bool>("ny");
        QTest::addColumn<bool>("svar");
        QTest::addColumn<QString>("etternavn");
        QTest::newRow("endret, ja") << false << true << u"Lagret"_s;
        QTest::newRow("endret, nei") << false << false << u"Lagret"_s;
        QTest::newRow("endret, ja, feil") << false << true << QString();
        QTest::newRow("ny, ja") << true << true << u"Nyansatt"_s;
        QTest::newRow("ny, nei") << true << false << u"Nyansatt"_s;
        QTest::newRow("ny, ja, feil") << true << true << QString();
    }

    void lagrespoersmaal()
    {
        QFETCH(bool, ny);
        QFETCH(bool, svar);
        QFETCH(QString, etternavn);
        start();
        const int antall = AntallAnsatte;
        if (ny)
            ansatte()->velgIngen();
        else
            velg(5);
        const QString tittel = ny ? u"Ny ansatt registrert"_s : HentFulltNavn(*FinnAnsatt(5));
        const QByteArray foer = ny ? QByteArray() : FinnAnsatt(5)->Etternavn;
        if (ny) {
            skriv(u"Fornavn"_s, u"Kari"_s);
            skriv(u"Kode"_s, u"q7w8"_s);
        }
        skriv(u"Etternavn"_s, etternavn);
        QVERIFY(ansatte()->AnsattEndret);
        QStringList titler;
        Vindusgrensesnitt::settInspektoer([&titler](QMessageBox& boks) { titler << boks.windowTitle(); });
        Vindusgrensesnitt::settNesteSvar(svar);
        ansatte()->listView1()->setFocus();
        QCOMPARE(titler.value(0), tittel);
        QCOMPARE(Vindusgrensesnitt::visteTekster().value(0), u"Vil du lagre endringer?"_s);
        if (etternavn.isEmpty()) {
            QCOMPARE(meldinger(), QStringList{AnsattRegistreringsfeilTekst(1)});
            QVERIFY(ansatte()->AnsattEndret);
            QTRY_VERIFY(ansatte()->sider()->isAncestorOf(QApplication::focusWidget()));
            QCOMPARE(felt(u"Etternavn"_s)->text(), QString());
            QCOMPARE(AntallAnsatte, antall);
            return;
        }
        QVERIFY(meldinger().isEmpty());
        QVERIFY(!ansatte()->AnsattEndret);
        QVERIFY(!handling("FileSave1")->isEnabled());
        if (!ny) {
            QCOMPARE(felt(u"Etternavn"_s)->text(), svar ? etternavn : TekstFraLagret(foer));
            QCOMPARE(lagret(5).Etternavn, svar ? TekstTilLagret(etternavn) : foer);
            return;
        }
        QCOMPARE(AntallAnsatte, svar ? antall + 1 : antall);
        AnsattPtr funnet = nullptr;
        QCOMPARE(FinnAnsattMedKode(u"Q7W8"_s, funnet, QString(), true), svar);
        if (!svar) {
            QCOMPARE(felt(u"Etternavn"_s)->text(), QString());
            return;
        }
        QCOMPARE(ansatte()->valgtAnsatt(), funnet);
        QCOMPARE(ansatte()->antallValgte(), 1);
        const Ansatt disk = lagret(funnet->AnsattNr);
        QCOMPARE(disk.Etternavn, QByteArray("Nyansatt"));
        QCOMPARE(disk.Fornavn, QByteArray("Kari"));
        QCOMPARE(disk.Kode, QByteArray("Q7W8"));
    }

    // Save with no row selected adds the employee from the fields, after the whole field check.
    void nyAnsattFraFeltene_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QString>("etternavn");
        QTest::addColumn<int>("feil");
        QTest::newRow("lagres") << u"k123"_s << u"Olsen"_s << 0;
        QTest::newRow("uten kode") << QString() << u"Olsen"_s << 2;
        QTest::newRow("uten etternavn") << u"k123"_s << QString() << 1;
    }

    void nyAnsattFraFeltene()
    {
        QFETCH(QString, kode);
        QFETCH(QString, etternavn);
        QFETCH(int, feil);
        start();
        const int antall = AntallAnsatte;
        ansatte()->velgIngen();
        skriv(u"Fornavn"_s, u"Per"_s);
        skriv(u"Etternavn"_s, etternavn);
        skriv(u"Kode"_s, kode);
        skriv(u"Avdeling"_s, u"lager"_s);
        QCOMPARE(felt(u"Avdeling"_s)->text(), u"LAGER"_s);
        QVERIFY(handling("FileSave1")->isEnabled());
        handling("FileSave1")->trigger();
        if (feil != 0) {
            QCOMPARE(meldinger(), QStringList{AnsattRegistreringsfeilTekst(feil)});
            QCOMPARE(felt(u"Fornavn"_s)->text(), u"Per"_s);
            QCOMPARE(felt(u"Avdeling"_s)->text(), u"LAGER"_s);
            QVERIFY(ansatte()->AnsattEndret);
            QCOMPARE(AntallAnsatte, antall);
            return;
        }
        QVERIFY(meldinger().isEmpty());
        QCOMPARE(AntallAnsatte, antall + 1);
        const AnsattPtr ny = ansatte()->valgtAnsatt();
        QVERIFY(ny);
        const Ansatt disk = lagret(ny->AnsattNr);
        QCOMPARE(disk.Etternavn, QByteArray("Olsen"));
        QCOMPARE(disk.Kode, QByteArray("K123"));
        QCOMPARE(disk.Avdeling, QByteArray("LAGER"));
    }

    // Departments are typed in capitals and sections in small letters; a section wants its
    // department first.
    void avdelingOgSeksjon()
    {
        start();
        ansatte()->velgIngen();
        skriv(u"Seksjon"_s, QString());
        QTRY_COMPARE(meldinger(), QStringList{u"Avdelingsfeltet må fylles ut først!"_s});
        QTRY_COMPARE(QApplication::focusWidget(), barn<QComboBox>(u"Avdeling"_s));
        skriv(u"Avdeling"_s, u"Verksted"_s);
        skriv(u"Seksjon"_s, u"Nord A"_s);
        QCOMPARE(felt(u"Avdeling"_s)->text(), u"VERKSTED"_s);
        QCOMPARE(felt(u"Seksjon"_s)->text(), u"nord a"_s);
        QCOMPARE(meldinger().size(), 1);
    }

    // The period lists' menus: open and new wait for the attach dialog, delete goes to the main
    // window's delete and "&Gå til" shows the group in the group window. Ctrl+A selects the list's
    // own rows.
    void periodemenyer()
    {
        start();
        velg(5);
        QTreeWidget* hoved = ansatte()->hovedarbeidstidListe();
        QVERIFY(hoved->topLevelItemCount() > 0);
        LeggTilGruppe(*FinnAnsatt(5), FinnAnsatt(5)->Hovedarbeidstider.front().GruppeNr, 1, 1, 2027, 31, 1, 2027, 0,
                      Tidsavgrenset, 0);
        LeggTilGruppe(*FinnAnsatt(5), FinnAnsatt(5)->Hovedarbeidstider.front().GruppeNr, 1, 3, 2027, 31, 3, 2027, 0,
                      Tidsavgrenset, 0);
        ansatte()->lesinndataGrupper();
        const auto tekster = [](const QMenu* meny) {
            QStringList t;
            for (const QAction* a : meny->actions())
                t << a->text() + (a->isEnabled() ? u""_s : u" (av)"_s);
            return t;
        };
        // The main window gives the attach dialog; without it open and new stay off.
        ansatte()->settTilknytning({});
        QMenu* meny = ansatte()->periodemeny(hoved);
        hoved->topLevelItem(0)->setSelected(true);
        hoved->setCurrentItem(hoved->topLevelItem(0));
        emit meny->aboutToShow();
        QCOMPARE(tekster(meny), (QStringList{u"Å&pne (av)"_s, u"&Ny... (av)"_s, u"&Slett"_s, u"&Gå til"_s}));
        emit ansatte()->periodemeny(ansatte()->sykemeldingListe())->aboutToShow();
        QCOMPARE(tekster(ansatte()->periodemeny(ansatte()->sykemeldingListe())),
                 (QStringList{u"Å&pne (av)"_s, u"&Ny (av)"_s, u"&Slett (av)"_s}));

        QList<QPair<int, int>> kall;
        ansatte()->settTilknytning([&kall](int vindu, int operasjon) { kall << qMakePair(vindu, operasjon); });
        QVERIFY(ansatte()->listView1()->viewport()->acceptDrops());
        emit meny->aboutToShow();
        QCOMPARE(tekster(meny), (QStringList{u"Å&pne"_s, u"&Ny..."_s, u"&Slett"_s, u"&Gå til"_s}));
        meny->actions()[0]->trigger();
        for (QTreeWidget* liste : {ansatte()->tidsavgrensetListe(), ansatte()->sykemeldingListe()}) {
            emit ansatte()->periodemeny(liste)->aboutToShow();
            ansatte()->periodemeny(liste)->actions()[1]->trigger();
        }
        QCOMPARE(kall, (QList<QPair<int, int>>{{1, 2}, {12, 3}, {11, 3}}));

        QTreeWidget* tidsavgrenset = ansatte()->tidsavgrensetListe();
        tidsavgrenset->setFocus();
        QTest::keyClick(tidsavgrenset, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(tidsavgrenset->selectedItems().size(), 2);
        QCOMPARE(ansatte()->antallValgte(), 1);

        // Delete from the menu unlinks the selected periods of the list, after the question.
        Vindusgrensesnitt::settNesteSvar(true);
        tidsavgrenset->setFocus();
        emit ansatte()->periodemeny(tidsavgrenset)->aboutToShow();
        ansatte()->periodemeny(tidsavgrenset)->actions()[2]->trigger();
        QCOMPARE(Vindusgrensesnitt::visteTekster().value(0), u"Vil du slette merkede \"tidsavgrenset arbeidstid\"?"_s);
        QVERIFY(FinnAnsatt(5)->Tidsavgrensede.empty());
        QCOMPARE(tidsavgrenset->topLevelItemCount(), 0);

        const int gruppeNr = FinnAnsatt(5)->Hovedarbeidstider.front().GruppeNr;
        hoved->setCurrentItem(hoved->topLevelItem(0));
        hoved->topLevelItem(0)->setSelected(true);
        meny->actions()[3]->trigger();
        QCOMPARE(m_vindu->aktivtBarn(), AktivtBarn::Arbeidstid);
        QCOMPARE(m_vindu->jobbMedArbeidstidgrupper()->valgtGruppe()->GruppeNr, gruppeNr);
    }

    // A new user's way through the window on the demo data: find an employee, change his payroll
    // number, save, make him inactive and find him again. With KORVANTA_SKJERMBILDER set, every
    // page is saved as a picture there.
    void brukergang()
    {
        start();
        m_vindu->resize(1200, 760);
        m_vindu->ansatteVindu()->showMaximized();
        const QString etternavn = TekstFraLagret(FinnAnsatt(5)->Etternavn);
        TSokForm::settNesteSvar([&](TSokForm& f) {
            f.sokEtterOrd()->setCurrentText(etternavn);
            f.startSok()->click();
        });
        handling("Sok")->trigger();
        QCOMPARE(ansatte()->valgtAnsatt(), FinnAnsatt(5));
        for (int side = 0; side < ansatte()->sider()->count(); ++side) {
            ansatte()->sider()->setCurrentIndex(side);
            Skjermbilde(*m_vindu, QStringLiteral("ansatte%1").arg(side));
        }
        ansatte()->sider()->setCurrentIndex(1);
        skriv(u"Lonnsnr"_s, u"77001"_s);
        QVERIFY(handling("FileSave1")->isEnabled());
        handling("FileSave1")->trigger();
        QVERIFY(meldinger().isEmpty());
        QCOMPARE(ansatte()->listView1()->currentItem()->text(2), u"77001"_s);
        ansatte()->listView1()->setFocus();
        m_vindu->findChild<QAction*>(u"PopupInaktiv"_s)->trigger();
        QCOMPARE(ansatte()->valgtAnsatt(), FinnAnsatt(5));
        QVERIFY(FinnAnsatt(5)->Inaktiv != 0);
        QVERIFY(barn<QLabel>(u"AnsattInaktiv"_s)->isVisible());
        Skjermbilde(*m_vindu, QStringLiteral("ansatte_inaktiv"));
        ansatte()->velgIngen();
        TSokForm::settNesteSvar([&](TSokForm& f) {
            f.sokEtterOrd()->setCurrentText(etternavn);
            f.startSok()->click();
        });
        handling("Sok")->trigger();
        QCOMPARE(ansatte()->valgtAnsatt(), FinnAnsatt(5));
        const Ansatt disk = lagret(5);
        QCOMPARE(disk.Lonnsnr, QByteArray("77001"));
        QVERIFY(disk.Inaktiv != 0);
    }

    // A press on a selected row may start dragging the selection towards the group window; a press
    // on another row selects it instead, and so does the first press after a row was chosen.
    void dragFraValgtRad()
    {
        start();
        QTreeWidget* liste = ansatte()->listView1();
        const auto trykk = [liste](int rad) {
            const QPoint punkt(5, liste->visualItemRect(liste->topLevelItem(rad)).center().y());
            QTest::mousePress(liste->viewport(), Qt::LeftButton, Qt::NoModifier, punkt);
            QTest::mouseRelease(liste->viewport(), Qt::LeftButton, Qt::NoModifier, punkt);
            return liste->dragEnabled();
        };
        QVERIFY(!trykk(2));
        QCOMPARE(ansatte()->valgtAnsatt(), ansatte()->ansattIRad(2));
        QVERIFY(trykk(2));
        ansatte()->NoDrag = true;
        QVERIFY(!trykk(2));
        QVERIFY(trykk(2));
    }

    // Several selected employees are counted in the status bar.
    void statuslinje()
    {
        start();
        ansatte()->velgAnsatte({FinnAnsatt(4), FinnAnsatt(6)});
        QCOMPARE(m_vindu->statusBar()->currentMessage(), u"Antall ansatte valgt: 2"_s);
        velg(4);
        QCOMPARE(m_vindu->statusBar()->currentMessage(), QString());
    }
};

QTEST_MAIN(TestAnsattvindu)
#include "tst_Ansattvindu.moc"
