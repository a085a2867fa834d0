/*
 * Drives the month-closing window and the month-locking window through their buttons, and checks
 * the result both on the widgets and in the data files behind them. Most tests build a small
 * catalogue for February 2026 and set the clock to March, while the demo test generates its own
 * data and closes November. Closing shows up as the employee's last stamping month moving to the
 * month after the closed one, and locking as bits in his record in the month file. The clock, the
 * catalogue and the beep counter are shared members, so they are prepared before and released
 * after each test.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <cmath>
#include <unistd.h>

#include "admin/months/TAvsluttMaanedenForm.h"
#include "admin/months/TSperrEndringPaaTimelisteForm.h"
#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/LaasFil.h"
#include "core/data/Systemposter.h"
#include "core/data/Timelistefil.h"
#include "core/data/Timelistegodkjenning.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "platform/DelingsFil.h"
#include "tests/support/Skjermbilde.h"
#include "tests/support/Stemplingsfikstur.h"
#include "tests/support/Stemplingsmiljoe.h"
#include "tests/support/TelleLyd.h"
#include "tests/support/TestMiljoe.h"
#include "tools/Datagenerator.h"
#include "windows/common/Lydsignal.h"
#include "windows/timesheet/TVisetid.h"

namespace F = Stemplingsfikstur;

namespace {

// The tests read this as the closing mark: 2 means February is still open for the employee, 3
// means it has been closed.
int SisteMaaned(int nr)
{
    return F::status(nr).SisteStemplingMnd;
}

// Takes a snapshot for before-and-after comparison. A file that cannot be opened stays in the map
// with empty content, so its name still counts.
QMap<QString, QByteArray> Datafiler(const QString& katalog)
{
    QMap<QString, QByteArray> filer;
    for (const QString& navn : QDir(katalog).entryList({QStringLiteral("*.DTA")}, QDir::Files)) {
        QFile f(katalog + QLatin1Char('/') + navn);
        filer[navn] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    return filer;
}

// Reads one employee's status word straight from the month file, past the windows under test.
// Records have a fixed size and are indexed by employee number, so the word lies at nr times the
// record size plus the field position. 0xFFFF means the file could not be opened or positioned.
std::uint16_t Statusord(int nr, int mnd, int aar)
{
    QFile f(HentMaanedsfilnavn(mnd, aar));
    if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(nr) * TimelisteFilRec::Storrelse + PayxferStatusPosisjon))
        return 0xFFFF;
    // Low byte first: 0x30 followed by 0x00 gives 0x0030. Without the unsigned casts a byte of
    // 0x80 or more could be sign-extended and fill the high bits with ones.
    const QByteArray b = f.read(2);
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[0]) | static_cast<unsigned char>(b[1]) << 8);
}

} // namespace

class TestMaanedsavslutningsvindu : public QObject {
    Q_OBJECT

    Stemplingsmiljoe m_f;
    // Registered by address as the active sound, so a test can count beeps instead of hearing
    // them.
    TelleLyd m_pip;

    // Employees 1..antall from Monday 23 February 2026, stamped "8 16" every working day up to Friday
    // the 27th; the employees of utenUtstempling stamped only "8" that Friday. Today is Sunday 1 March.
    void Bygg(int antall, const QList<int>& utenUtstempling = {})
    {
        const QDate fra(2026, 2, 23), siste(2026, 2, 27);
        // The clock stands at 20.00 on the last working day while the data is built, later than
        // the last stamp at 16.00.
        m_f.idag(siste, 20.0);
        F::byggKatalog(m_f.katalog->sti(), antall, siste, 1, fra);
        for (int nr = 1; nr <= antall; ++nr) {
            // The range runs Monday to Friday, so the loop needs no weekend test.
            for (QDate d = fra; d <= siste; d = d.addDays(1))
                F::skrivDag(nr, d,
                            utenUtstempling.contains(nr) && d == siste ? QStringLiteral("8") : QStringLiteral("8 16"));
            // The last argument is true for those who lack the stamp-out, so the status record
            // agrees with the open "8" on the timesheet.
            F::settSisteStempling(nr, siste, utenUtstempling.contains(nr));
        }
        TomGruppeHurtigbuffer();
        // Moved only after the stamps are written. With today in March, February is the previous
        // month and the one to close.
        m_f.idag(QDate(2026, 3, 1));
    }

private slots:
    void init()
    {
        m_f.start();
        // The test object lives through all the test functions, so a count left by one would
        // otherwise be carried into the next.
        m_pip.antall = 0;
        Lydsignal::settAktivt(&m_pip);
    }

    void cleanup()
    {
        // The sound is detached first, so no pointer to the counter stays registered between
        // tests.
        Lydsignal::settAktivt(nullptr);
        m_f.rydd();
    }

    void ettAnsattUtenNavigasjon()
    {
        Bygg(1);
        TAvsluttMaanedenForm vindu;
        vindu.Init(F::ansatte(1), FinnAnsatt(1));
        vindu.show();
        // Merely shown, he can still stamp at the clock.
        QVERIFY(!HarLaas(1, 0));
        QVERIFY(vindu.fremdrift()->isHidden());
        // Walks the enum by number, so it relies on TilStart to TilSlutt being consecutive. With a
        // single employee there is nowhere to go and each of these buttons must be disabled.
        for (int k = TAvsluttMaanedenForm::TilStart; k <= TAvsluttMaanedenForm::TilSlutt; ++k)
            QVERIFY(!vindu.navigasjonsknapp(TAvsluttMaanedenForm::Knapp(k))->isEnabled());
        for (auto g : {TAvsluttMaanedenForm::AnsattGruppe, TAvsluttMaanedenForm::StemplingGruppe,
                       TAvsluttMaanedenForm::KodeGruppe}) {
            QVERIFY(vindu.hakeVises(g));
            QVERIFY(!vindu.kryssVises(g));
        }
        QCOMPARE(vindu.stemplingGruppe()->title(), QStringLiteral("Timeliste OK!"));
        QCOMPARE(vindu.kodeGruppe()->title(), QStringLiteral("Fraværskode OK!"));
        QVERIFY(vindu.startKnapp()->isEnabled());
        QCOMPARE(vindu.startKnapp()->text(), QStringLiteral("L&agre"));
        // Nothing is missing, so there is no time to supply.
        QVERIFY(!vindu.tidFelt()->isEnabled());
        // Showing closes nothing; "L&agre" does.
        QCOMPARE(SisteMaaned(1), 2);
        Skjermbilde(vindu, QStringLiteral("i37-avslutt-ett"));
        QTest::mouseClick(vindu.startKnapp(), Qt::LeftButton);
        QCOMPARE(SisteMaaned(1), 3);
        QCOMPARE(vindu.statuslinje()->currentMessage(), QStringLiteral("Record lagret."));
    }

    // "&Start" closes the first, ">+" follows and stops at the first incomplete one, on a timer with
    // the buttons disabled meanwhile.
    void gjennomgangStopperVedUfullstendig()
    {
        // Employee 4 is the incomplete one, at index 3 in the list.
        Bygg(5, {4});
        TAvsluttMaanedenForm vindu;
        vindu.Init(F::ansatte(5), FinnAnsatt(1));
        vindu.show();
        QVERIFY(!vindu.fremdrift()->isHidden());
        QCOMPARE(vindu.startKnapp()->text(), QStringLiteral("&Start"));
        QVERIFY(!vindu.navigasjonsknapp(TAvsluttMaanedenForm::Forrige)->isEnabled());
        QVERIFY(vindu.navigasjonsknapp(TAvsluttMaanedenForm::Neste)->isEnabled());
        QTest::mouseClick(vindu.startKnapp(), Qt::LeftButton);
        // Checked straight after the click, before the event loop gets to run the timer, so the
        // walk must still be under way here.
        QVERIFY(vindu.gaarGjennom());
        QVERIFY(!vindu.startKnapp()->isEnabled());
        QVERIFY(!vindu.navigasjonsknapp(TAvsluttMaanedenForm::NesteUfullstendige)->isEnabled());
        // Keeps processing events until the walk has ended, and fails if that takes more than five
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!vindu.gaarGjennom(), 5000);
        QCOMPARE(vindu.LVindex, 3);
        // 1 to 3 were passed and closed, 4 stopped the walk, and 5 was never reached.
        QCOMPARE((QList<int>{SisteMaaned(1), SisteMaaned(2), SisteMaaned(3), SisteMaaned(4), SisteMaaned(5)}),
                 (QList<int>{3, 3, 3, 2, 2}));
        QVERIFY(vindu.kryssVises(TAvsluttMaanedenForm::AnsattGruppe));
        QVERIFY(vindu.kryssVises(TAvsluttMaanedenForm::StemplingGruppe));
        QVERIFY(vindu.hakeVises(TAvsluttMaanedenForm::KodeGruppe));
        QCOMPARE(vindu.stemplingGruppe()->title(), QStringLiteral("Mangler stempling: 27/02/2026"));
        // The field starts out with his stamp-in, the one stamping he has that day.
        QCOMPARE(vindu.tidFelt()->text(), QStringLiteral("8.00"));
        QVERIFY(vindu.tidFelt()->isEnabled());
        QVERIFY(vindu.lagreStemplingKnapp()->isEnabled());
        QVERIFY(!vindu.lagreKodeKnapp()->isEnabled());
        // He cannot be passed before the missing stamp is supplied, although the caption already
        // says that the walk will continue.
        QVERIFY(!vindu.startKnapp()->isEnabled());
        QCOMPARE(vindu.startKnapp()->text(), QStringLiteral("&Fortsett"));
        Skjermbilde(vindu, QStringLiteral("i37-avslutt-ufullstendig"));

        // His timesheet opens on the day that misses the stamp-out, with nothing of his locked by
        // this window; afterwards he is checked again.
        QVERIFY(vindu.visTimelisteKnapp(TAvsluttMaanedenForm::StemplingGruppe)->isEnabled());
        QVERIFY(!vindu.visTimelisteKnapp(TAvsluttMaanedenForm::KodeGruppe)->isEnabled());
        QDate vist;
        // Must be set before the click, because the timesheet opens and closes within it.
        // Rejecting leaves the day unchanged, which is why the cross is still there afterwards.
        TVisetid::settNesteSvar([&](TVisetid& t) {
            vist = QDate(t.Aa(), t.M(), t.D());
            t.reject();
        });
        QTest::mouseClick(vindu.visTimelisteKnapp(TAvsluttMaanedenForm::StemplingGruppe), Qt::LeftButton);
        QCOMPARE(vist, QDate(2026, 2, 27));
        QVERIFY(!HarLaas(4, 0));
        QVERIFY(vindu.kryssVises(TAvsluttMaanedenForm::StemplingGruppe));

        // Supplying the stamp-out closes him too; ">" and "<" only show.
        vindu.tidFelt()->setText(QStringLiteral("16.00"));
        // Saving the stamp is enough to close him; "&Fortsett" is not pressed in between.
        QTest::mouseClick(vindu.lagreStemplingKnapp(), Qt::LeftButton);
        QCOMPARE(SisteMaaned(4), 3);
        QVERIFY(vindu.hakeVises(TAvsluttMaanedenForm::AnsattGruppe));
        QTest::mouseClick(vindu.navigasjonsknapp(TAvsluttMaanedenForm::Neste), Qt::LeftButton);
        QCOMPARE(vindu.LVindex, 4);
        QCOMPARE(SisteMaaned(5), 2);
        // Nobody follows the last employee, so the button offers to save, as it does when the list
        // holds just one.
        QCOMPARE(vindu.startKnapp()->text(), QStringLiteral("L&agre"));
    }

    // The day holds a single stamp at 8.00. 7.59 is a valid time but one minute too early, 25.00
    // is no time of day, and "kl 4" is not accepted as a time.
    void ugyldigTidPiperOgSkriverIkke_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("melding");
        QTest::newRow("for tidlig") << "7.59"
                                    << "Feil. Klokkeslettet må være større eller lik siste klokkelslett for den "
                                       "dagen. Sjekk timelisten.";
        QTest::newRow("ugyldig") << "25.00"
                                 << "Feil. Ulovlig klokkeslett. Prøv på nytt";
        QTest::newRow("tekst") << "kl 4"
                               << "Feil. Ulovlig klokkeslett. Prøv på nytt";
    }
    void ugyldigTidPiperOgSkriverIkke()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, melding);
        Bygg(1, {1});
        TAvsluttMaanedenForm vindu;
        vindu.Init(F::ansatte(1), FinnAnsatt(1));
        // Taken after Init, so the comparison covers the refused save alone and not anything done
        // while opening.
        const auto foer = Datafiler(m_f.katalog->sti());
        vindu.tidFelt()->setText(tekst);
        vindu.LagreStemplingClick();
        QCOMPARE(m_pip.antall, 1);
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger, QStringList{melding});
        // Compares names and contents together: a .DTA file added, removed or changed by a single
        // byte makes the maps differ.
        QCOMPARE(Datafiler(m_f.katalog->sti()) == foer, true);
        QVERIFY(vindu.kryssVises(TAvsluttMaanedenForm::StemplingGruppe));
    }

    // ">+" pressed right after opening passes the shown employee too: the first three are closed.
    void gjennomgangFraFoersteVist()
    {
        Bygg(5, {4});
        TAvsluttMaanedenForm vindu;
        vindu.Init(F::ansatte(5), FinnAnsatt(1));
        vindu.show();
        QCOMPARE(vindu.LVindex, 0);
        // Pressed without "&Start" first. Employee 1 must still end at 3, so the walk may not
        // begin by skipping the one on screen.
        QTest::mouseClick(vindu.navigasjonsknapp(TAvsluttMaanedenForm::NesteUfullstendige), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!vindu.gaarGjennom(), 5000);
        QCOMPARE(vindu.LVindex, 3);
        QCOMPARE((QList<int>{SisteMaaned(1), SisteMaaned(2), SisteMaaned(3), SisteMaaned(4), SisteMaaned(5)}),
                 (QList<int>{3, 3, 3, 2, 2}));
    }

    void timelisteIBrukVisesOgEndresIkke()
    {
        Bygg(2);
        // Plays the other workstation: the lock file of employee 1 is held open, denying writes to
        // others, until the walk has been checked.
        const DelingsFil::Resultat r = DelingsFil::aapne(LaasFilNavn(1, 0), DelingsFil::LesSkrivNektSkriv, true);
        QVERIFY(r.ok());
        const LaasPost::Buffer b = PakkLaasPost({QByteArray("Kari Nordmann"), QByteArray("PC7")});
        // The record names who holds the lock and where; a short write would spoil the message
        // expected below, so the full size is required.
        QCOMPARE(::pwrite(r.fd, b.data(), b.size(), 0), ssize_t(b.size()));
        TAvsluttMaanedenForm vindu;
        vindu.Init(F::ansatte(2), FinnAnsatt(2));
        // Already set by Init, before the window is shown.
        QCOMPARE(vindu.statuslinje()->currentMessage(),
                 QStringLiteral("Timeliste er i bruk av Kari Nordmann på arbeidsstasjon: PC7"));
        QVERIFY(vindu.kryssVises(TAvsluttMaanedenForm::AnsattGruppe));
        QVERIFY(!vindu.startKnapp()->isEnabled());
        // A walk passes nobody it could not check.
        vindu.naviger(TAvsluttMaanedenForm::NesteUfullstendige);
        // Employee 1 is held throughout and keeps month 2, while employee 2 is free and gets
        // closed.
        QTRY_VERIFY_WITH_TIMEOUT(!vindu.gaarGjennom(), 5000);
        QCOMPARE(SisteMaaned(1), 2);
        QCOMPARE(SisteMaaned(2), 3);
        ::close(r.fd);
    }

    // A new user with the demo data: the employees have not stamped since November. He closes
    // November for all of them, supplying what the check finds missing, then locks November.
    void demoAvslutningOgSperring()
    {
        m_f.idag(QDate(2026, 11, 20), 10.0);
        Generatorvalg valg;
        valg.katalog = m_f.katalog->fil(QStringLiteral("demo"));
        valg.antallAnsatte = 6;
        valg.antallMaaneder = 2;
        valg.froe = 5;
        const Genereringsresultat res = GenererDatakatalog(valg);
        QVERIFY2(res.ok, qPrintable(res.feil));
        // The data was generated with the clock at 20 November; moving to 7 December makes
        // November the previous month.
        m_f.idag(QDate(2026, 12, 7), 9.0);
        std::vector<AnsattPtr> alle;
        for (const DemoAnsatt& d : res.ansatte) {
            QVERIFY(FinnAnsatt(d.ansattNr));
            alle.push_back(FinnAnsatt(d.ansattNr));
        }
        const int n = int(alle.size());

        TAvsluttMaanedenForm vindu;
        vindu.Init(alle, alle.front());
        vindu.show();
        Skjermbilde(vindu, QStringLiteral("i37-demo-start"));
        int runder = 0;
        // The bound keeps a window that makes no progress from looping forever: six employees give
        // at most 18 rounds. If it runs out, the month checks after the loop fail.
        while (runder++ < 3 * n) {
            if (vindu.lagreStemplingKnapp()->isEnabled()) {
                // Late in the evening, since a time before the day's last stamping is refused.
                vindu.tidFelt()->setText(QStringLiteral("23.00"));
                QTest::mouseClick(vindu.lagreStemplingKnapp(), Qt::LeftButton);
            } else if (vindu.lagreKodeKnapp()->isEnabled()) {
                Skjermbilde(vindu, QStringLiteral("i37-demo-kode"));
                vindu.kodeliste()->setCurrentIndex(1);
                QTest::mouseClick(vindu.lagreKodeKnapp(), Qt::LeftButton);
            } else if (vindu.startKnapp()->isEnabled()) {
                // Read before the click, which may change the caption. "L&agre" marks the last
                // employee, so the loop ends once he is saved.
                const bool sist = vindu.startKnapp()->text() == u"L&agre";
                QTest::mouseClick(vindu.startKnapp(), Qt::LeftButton);
                QTRY_VERIFY_WITH_TIMEOUT(!vindu.gaarGjennom(), 10000);
                if (sist)
                    break;
            } else {
                QFAIL("nothing to do for the employee shown");
            }
        }
        Skjermbilde(vindu, QStringLiteral("i37-demo-slutt"));
        for (const AnsattPtr a : alle)
            QCOMPARE(SisteMaaned(a->AnsattNr), 12);

        TSperrEndringPaaTimelisteForm sperr;
        QStringList navn;
        // Built in the same order as alle, so each name stands at the same index as its employee.
        for (const AnsattPtr a : alle)
            navn << HentNavnEtternavnFoerst(*a);
        sperr.Oppsett(alle, navn, alle.front());
        QCOMPARE(sperr.maanedsliste()->selectedItems().size(), 1);
        QCOMPARE(sperr.maanedsliste()->selectedItems().first()->text(), QStringLiteral("November 2026"));
        QStringList meldt;
        // Set before OKClick, which reports through it; the texts are collected in meldt.
        sperr.settStatusmelder([&](const QString& t) { meldt << t; });
        sperr.show();
        Skjermbilde(sperr, QStringLiteral("i37-demo-sperr"));
        sperr.OKClick();
        QCOMPARE(
            meldt,
            QStringList{QStringLiteral("November 2026: %1 ansatt(e) sperret fra å kunne endre timelisten.").arg(n)});
        // Masked, because the generated records may carry other status bits; just the approval
        // bits must be set.
        for (const AnsattPtr a : alle)
            QCOMPARE(int(Statusord(a->AnsattNr, 11, 2026) & GodkjentBiter), int(GodkjentBiter));
    }

    // The approval window: months back from the current one, last month preselected, the payroll box
    // only for a system administrator lifting, and one status text per month.
    void godkjenningsvindu()
    {
        Bygg(3);
        m_f.idag(QDate(2026, 3, 10));
        // Bygg works with February dates, so the March file is created here for the lock to be
        // written in.
        OpprettMaanedsfil(3, 2026);
        Ansatt* admin = FinnAnsatt(1);
        // The constant is a bit number, not a mask. Or-ing it in keeps the rights he already has.
        admin->Tilgang = static_cast<std::uint16_t>(admin->Tilgang | (1u << SystemansvarligTilgang));
        TSperrEndringPaaTimelisteForm vindu;
        // Employee 3 is left out on purpose: his status word must still be 0 after the others are
        // locked.
        vindu.Oppsett(F::ansatte(2), {QStringLiteral("Ansatt, En"), QStringLiteral("Ansatt, To")}, admin);
        QStringList tekster;
        for (int i = 0; i < vindu.maanedsliste()->count(); ++i)
            tekster << vindu.maanedsliste()->item(i)->text();
        QCOMPARE(tekster.first(), QStringLiteral("Mars 2026"));
        QCOMPARE(tekster.at(1), QStringLiteral("Februar 2026"));
        QCOMPARE(vindu.maanedsliste()->selectedItems().size(), 1);
        QVERIFY(vindu.maanedsliste()->item(1)->isSelected());
        QCOMPARE(vindu.navnFelt()->toPlainText(), QStringLiteral("Ansatt, En; \nAnsatt, To; \n"));
        QVERIFY(vindu.sperrValg()->isChecked());
        QVERIFY(vindu.fjernAlleBoks()->isHidden());
        vindu.opphevValg()->setChecked(true);
        QVERIFY(!vindu.fjernAlleBoks()->isHidden());
        vindu.sperrValg()->setChecked(true);
        QVERIFY(vindu.fjernAlleBoks()->isHidden());

        QStringList meldt;
        vindu.settStatusmelder([&](const QString& t) { meldt << t; });
        // Adds March to the preselected February, so one OK handles two months. The messages
        // follow the list order, newest first, not the order of selection.
        vindu.maanedsliste()->item(0)->setSelected(true);
        Skjermbilde(vindu, QStringLiteral("i37-godkjenn"));
        vindu.OKClick();
        QCOMPARE(meldt,
                 (QStringList{QStringLiteral("Mars 2026: 2 ansatt(e) sperret fra å kunne endre timelisten."),
                              QStringLiteral("Februar 2026: 2 ansatt(e) sperret fra å kunne endre timelisten.")}));
        QCOMPARE(int(Statusord(1, 2, 2026)), 0x30);
        QCOMPARE(int(Statusord(2, 3, 2026)), 0x30);
        QCOMPARE(int(Statusord(3, 2, 2026)), 0);

        // A non-administrator never sees the payroll box.
        admin->Tilgang = StandardTilgang;
        TSperrEndringPaaTimelisteForm annen;
        annen.Oppsett(F::ansatte(1), {QStringLiteral("Ansatt, En")}, admin);
        annen.opphevValg()->setChecked(true);
        QVERIFY(annen.fjernAlleBoks()->isHidden());
        QStringList meldt2;
        annen.settStatusmelder([&](const QString& t) { meldt2 << t; });
        annen.OKClick();
        // February alone was preselected, so one message comes. His word goes from 0x30 back to 0,
        // showing that lifting removes what locking set.
        QCOMPARE(meldt2, QStringList{QStringLiteral("Februar 2026: 1 ansatt(e) opphevet sperre.")});
        QCOMPARE(int(Statusord(1, 2, 2026)), 0);
    }
};

// Creates the QApplication that the widgets need before the test functions run. The moc include
// belongs with it because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestMaanedsavslutningsvindu)
#include "tst_Maanedsavslutningsvindu.moc"
