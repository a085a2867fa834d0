/*
 * Drives the window for correcting monthly totals with keys and clicks and then reads back the
 * stored timesheets, corrections and log. Most tests build a small catalogue with Bygg, may spoil
 * or mark a month through the shared TimelisteBuffer, open the window with Init and go to the
 * month they need. Answers to questions are queued with settNesteSvar before the click that raises
 * them, and Spoersmaalslogg notes what was asked. The first test uses generated demo data instead.
 * The fixture, the sound counter and the administrator are members that live through the whole
 * run, so init and cleanup reset them.
 */
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <unistd.h>

#include "admin/months/TJusterTotaler.h"
#include "core/data/Totaloverforing.h"
#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Korreksjoner.h"
#include "core/data/LaasFil.h"
#include "core/data/Tekstverktoy.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattkalender.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppefiler.h"
#include "core/engine/List.h"
#include "core/engine/Rekalkulering.h"
#include "platform/DelingsFil.h"
#include "tests/support/Skjermbilde.h"
#include "tests/support/Stemplingsfikstur.h"
#include "tests/support/Stemplingsmiljoe.h"
#include "tests/support/TelleLyd.h"
#include "tests/support/TestMiljoe.h"
#include "tools/Datagenerator.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/Vindusgrensesnitt.h"
#include "windows/timesheet/TInnveksleForm.h"

// The window only paints and calls: what the apply writes is proved without widgets. Here: what
// the administrator sees, the questions he is asked and that his keys and clicks reach the apply.

namespace F = Stemplingsfikstur;

namespace {

// The captions and default buttons of the questions asked, as "caption|question|default".
struct Spoersmaalslogg {
    // Questions in the order they were asked; a box with no default button leaves the last part
    // empty.
    QStringList sett;
    Spoersmaalslogg()
    {
        Vindusgrensesnitt::settInspektoer([this](QMessageBox& boks) {
            const QAbstractButton* standard = boks.defaultButton();
            sett << boks.windowTitle() + u'|' + boks.text() + u'|' + (standard ? standard->text() : QString());
        });
    }
    // The inspector keeps a pointer to this object, so it has to be taken down before the object
    // goes.
    ~Spoersmaalslogg() { Vindusgrensesnitt::nullstillSkript(); }
};

} // namespace

class TestJusterTotalervindu : public QObject {
    Q_OBJECT

    Stemplingsmiljoe m_f;
    TelleLyd m_pip;
    Ansatt m_admin;

    // Employees 1..antall from Monday 2 February 2026, stamped "8 16" every working day up to
    // Thursday 19 March; today is Friday 20 March.
    void Bygg(int antall)
    {
        // Both ends are included and weekends are skipped, which gives 20 stamped days in February
        // and 14 in March.
        const QDate fra(2026, 2, 2), siste(2026, 3, 19);
        // The clock stands at the evening of the last stamped day while the data is made, and
        // moves to the day after once it is done.
        m_f.idag(siste, 20.0);
        F::byggKatalog(m_f.katalog->sti(), antall, siste, 1, fra);
        for (int nr = 1; nr <= antall; ++nr) {
            for (QDate d = fra; d <= siste; d = d.addDays(1))
                if (d.dayOfWeek() < 6)
                    F::skrivDag(nr, d, QStringLiteral("8 16"));
            F::settSisteStempling(nr, siste);
        }
        // Groups cached from an earlier test's catalogue would otherwise be used with the new one.
        TomGruppeHurtigbuffer();
        m_f.idag(QDate(2026, 3, 20));
    }

private slots:
    void init()
    {
        m_f.start();
        // The counter outlives each test, so beeps from an earlier one would be counted in
        // flereAnsatte.
        m_pip.antall = 0;
        Lydsignal::settAktivt(&m_pip);
        m_admin = F::administrator();
    }

    void cleanup()
    {
        // A script or answer that a failed test left in the queue would be taken by the next
        // test's first window or question.
        TInnveksleForm::settNesteSvar({});
        Vindusgrensesnitt::nullstillSkript();
        Lydsignal::settAktivt(nullptr);
        m_f.rydd();
    }

    // A new user with the demo data raises an employee's flexitime through "&Utfør endring" and
    // "&OK", looking at both views on the way.
    void demoFleksitid()
    {
        m_f.idag(QDate(2026, 11, 20), 10.0);
        Generatorvalg valg;
        valg.katalog = m_f.katalog->fil(QStringLiteral("demo"));
        valg.antallAnsatte = 4;
        valg.antallMaaneder = 2;
        // A fixed seed gives the same demo data on each run.
        valg.froe = 5;
        const Genereringsresultat res = GenererDatakatalog(valg);
        QVERIFY2(res.ok, qPrintable(res.feil));
        const int nr = res.ansatte.front().ansattNr;
        AnsattPtr ansatt = FinnAnsatt(nr);
        QVERIFY(ansatt);
        // The stored value in decimal hours; the fields show hours and minutes, so the checks
        // below convert it with TimerTekst.
        const double foer = F::maaned(nr, 11, 2026).FlexitidHitilMnd;

        TJusterTotaler vindu;
        vindu.Init(ansatt, {ansatt}, &m_admin, 11, 2026);
        vindu.show();
        QCOMPARE(vindu.overskrift()->text(), QStringLiteral("Månedstotaler for ") + HentFulltNavn(*ansatt));
        // The list runs backwards from the month after the one opened: December is entry 0 and
        // November entry 1.
        QCOMPARE(vindu.maanedsliste()->itemText(0), TJusterTotaler::Maanedstekst(12, 2026));
        QCOMPARE(vindu.maanedsliste()->currentText(), TJusterTotaler::Maanedstekst(11, 2026));
        QCOMPARE(vindu.maanedsliste()->currentText().trimmed().left(13), QStringLiteral("November 2026"));
        QCOMPARE(vindu.totalFelt(FleksitidRad)->text(), TimerTekst(foer).trimmed());
        QCOMPARE(vindu.statuslinje()->currentMessage(),
                 QStringLiteral("Ingen tidligere manuelle korrigeringer finnes."));
        // The button follows the group's rates on a day in the shown month; here it is compared
        // with the answer for the 15th.
        QCOMPARE(vindu.overtidKnapp()->isEnabled(), HarOvertidsprosent(*ansatt, 15, 11, 2026));
        Skjermbilde(vindu, QStringLiteral("i36-demo-mnd"));

        // "&Utfør endring" reads h.mm: +1.30 is an hour and a half.
        QVERIFY(!vindu.utfoerKnapp(FleksitidRad)->isEnabled());
        QTest::keyClicks(vindu.endringFelt(FleksitidRad), QStringLiteral("+1.30"));
        QVERIFY(vindu.utfoerKnapp(FleksitidRad)->isEnabled());
        QTest::mouseClick(vindu.utfoerKnapp(FleksitidRad), Qt::LeftButton);
        // The expected text starts from the total rounded to a whole minute, as the field showed
        // it, and adds 1.5 hours.
        QCOMPARE(vindu.totalFelt(FleksitidRad)->text(),
                 TimerTekst(TimeMinTilDesimal(DesimalTilTimeMin(foer)) + 1.5).trimmed());
        // An applied change leaves its field empty and its button off, so a second click can't add
        // it again; TotalerEndret stays set until the edit is saved or dropped.
        QVERIFY(vindu.endringFelt(FleksitidRad)->text().isEmpty());
        QVERIFY(!vindu.utfoerKnapp(FleksitidRad)->isEnabled());
        QVERIFY(vindu.TotalerEndret);

        // The year view asks before the edit is left, and shows the year's totals.
        Spoersmaalslogg spm;
        // False answers no: the edit is dropped, and the view changes all the same.
        Vindusgrensesnitt::settNesteSvar(false);
        QTest::mouseClick(vindu.aarsknapp(), Qt::LeftButton);
        QCOMPARE(spm.sett, QStringList{u"Endringer foretatt|Vil du lagre endringer?|&Nei"_qs});
        QVERIFY(!vindu.MndTotVises);
        QVERIFY(!vindu.totalFelt(FleksitidRad)->isVisibleTo(&vindu));
        QVERIFY(vindu.maanedsliste()->isHidden());
        QCOMPARE(vindu.overskrift()->text(), QStringLiteral("Årstotaler for ") + HentFulltNavn(*ansatt));
        // Lets the changed layout be carried out before the picture is taken.
        QApplication::processEvents();
        Skjermbilde(vindu, QStringLiteral("i36-demo-aar"));
        QTest::mouseClick(vindu.maanedsknapp(), Qt::LeftButton);
        // Back in the month view the stored total is shown again, which proves that the answer no
        // discarded the edit.
        QCOMPARE(vindu.totalFelt(FleksitidRad)->text(), TimerTekst(foer).trimmed());

        QTest::keyClicks(vindu.endringFelt(FleksitidRad), QStringLiteral("+1.30"));
        QTest::mouseClick(vindu.utfoerKnapp(FleksitidRad), Qt::LeftButton);
        QTest::mouseClick(vindu.okKnapp(), Qt::LeftButton);
        QCOMPARE(vindu.result(), int(QDialog::Accepted));
        // 0.01 hours is 36 seconds, less than the minute the fields can show.
        QVERIFY(std::fabs(F::maaned(nr, 11, 2026).FlexitidHitilMnd - (foer + 1.5)) < 0.01);
        QCOMPARE(TellKorreksjoner(nr, 11, 2026), 1);
        // This status bit marks a month with a manual correction; a plain recalculation leaves it
        // clear, as rekalkuler checks.
        QVERIFY(BitErSatt(F::maaned(nr, 11, 2026).PayxferStatus, 6));
        QVERIFY(m_f.miljoe->grensesnitt.meldinger.isEmpty());
    }

    // "&Utfør endring" moves the stored total, not the minute it is shown as: 12.16 hours shows as
    // "12.10", and "+1.30" stores a correction of exactly an hour and a half.
    void utfoerEndringFlytterLagretTotal()
    {
        Bygg(1);
        // LesTimeliste must return false before TimelisteBuffer is used. The buffer is global: the
        // read fills it, one field is changed, and SkrivTimeliste writes the whole of it back, so
        // no other timesheet may be read in between.
        QVERIFY(!LesTimeliste(1, 2, 2026));
        TimelisteBuffer.FlexitidHitilMnd = 12.16;
        SkrivTimeliste(1, 2, 2026);
        TJusterTotaler vindu;
        vindu.Init(FinnAnsatt(1), F::ansatte(1), &m_admin, 3, 2026);
        vindu.VelgMaaned(2);
        // 12.16 hours is 729.6 minutes, rounded to 730, which is 12 hours and 10 minutes.
        QCOMPARE(vindu.totalFelt(FleksitidRad)->text(), QStringLiteral("12.10"));
        QTest::keyClicks(vindu.endringFelt(FleksitidRad), QStringLiteral("+1.30"));
        QTest::mouseClick(vindu.utfoerKnapp(FleksitidRad), Qt::LeftButton);
        QCOMPARE(vindu.totalFelt(FleksitidRad)->text(), QStringLiteral("13.40"));
        // No to recalculating the later months, so the correction in February is the one thing
        // stored.
        Vindusgrensesnitt::settNesteSvar(false);
        QTest::mouseClick(vindu.okKnapp(), Qt::LeftButton);

        const QList<Korreksjon> k = HentKorreksjoner(1, 2, 2026);
        QCOMPARE(k.size(), 1);
        // Taking the new total from the shown 13.40 would give 13.6667 - 12.16 = 1.5067; the
        // correction must be the 1.5 that was typed.
        QVERIFY2(std::fabs(k.first().Fleksitid - 1.5) < 1e-9,
                 qPrintable(QString::number(k.first().Fleksitid, 'g', 17)));
        QVERIFY(std::fabs(F::maaned(1, 2, 2026).FlexitidHitilMnd - 13.66) < 1e-9);
        QFile logg(m_f.katalog->fil(QStringLiteral("KV-2026.LOG")));
        QVERIFY(logg.open(QIODevice::ReadOnly));
        // The log uses the clock form the administrator saw, not the decimal values that were
        // stored.
        QVERIFY(logg.readAll().contains("Fleksitid justert fra 12.10 til 13.40   (Endring: +1.30)"));
    }

    // Leaving a month with unapplied edits asks first; yes applies them to the month left.
    void maanedsvalgMedEndringer_data()
    {
        QTest::addColumn<bool>("lagre");
        QTest::newRow("ja") << true;
        QTest::newRow("nei") << false;
    }
    void maanedsvalgMedEndringer()
    {
        QFETCH(bool, lagre);
        Bygg(1);
        const double foer = F::maaned(1, 3, 2026).TimerHitilMnd;
        TJusterTotaler vindu;
        vindu.Init(FinnAnsatt(1), F::ansatte(1), &m_admin, 3, 2026);
        QTest::keyClicks(vindu.endringFelt(TimerRad), QStringLiteral("+2"));
        // Typing in the change field is enough to count as an edit; "&Utfør endring" has not been
        // clicked.
        QVERIFY(vindu.TotalerEndret);
        Spoersmaalslogg spm;
        Vindusgrensesnitt::settNesteSvar(lagre);
        // Setting the index from code doesn't send activated, which Qt keeps for the user's own
        // choice, so the signal is sent by hand. Entry 2 is February, as the list starts with
        // April.
        vindu.maanedsliste()->setCurrentIndex(2);
        emit vindu.maanedsliste()->activated(2);
        QCOMPARE(spm.sett, QStringList{u"Totaler er endret|Vil du lagre endringer?|&Nei"_qs});
        QCOMPARE(vindu.M, 2);
        QVERIFY(!vindu.TotalerEndret);
        QVERIFY(vindu.endringFelt(TimerRad)->text().isEmpty());
        // Compares two truth values: March must have grown by 2 after yes and must not have after
        // no.
        QCOMPARE(std::fabs(F::maaned(1, 3, 2026).TimerHitilMnd - (foer + 2)) < 1e-9, lagre);
        QCOMPARE(TellKorreksjoner(1, 3, 2026), lagre ? 1 : 0);
    }

    // Somebody has his timesheet open: told who, and nothing can be changed.
    void timelisteIBrukGirKunLes()
    {
        Bygg(1);
        // Plays the other workstation: the lock file is opened so that others can't write to it,
        // and holds the name and station that the message quotes. It must stay open until the
        // window in the block below is gone.
        const DelingsFil::Resultat r = DelingsFil::aapne(LaasFilNavn(1, 0), DelingsFil::LesSkrivNektSkriv, true);
        QVERIFY(r.ok());
        const LaasPost::Buffer b = PakkLaasPost({QByteArray("Kari Nordmann"), QByteArray("PC7")});
        QCOMPARE(::pwrite(r.fd, b.data(), b.size(), 0), ssize_t(b.size()));
        {
            TJusterTotaler vindu;
            vindu.Init(FinnAnsatt(1), F::ansatte(1), &m_admin, 3, 2026);
            QCOMPARE(
                m_f.miljoe->grensesnitt.meldinger,
                QStringList{u"Timeliste er i bruk av Kari Nordmann på arbeidsstasjon: PC7. Det vil ikke være mulig "
                            u"å endre totalene. For å prøve på nytt velg Avbryt og deretter Juster totaler."_qs});
            QVERIFY(vindu.KunLes);
            QVERIFY(!vindu.okKnapp()->isEnabled());
            QVERIFY(!vindu.rekalkulerKnapp()->isEnabled());
            QVERIFY(!vindu.endringFelt(TimerRad)->isEnabled());
            QVERIFY(vindu.totalFelt(TimerRad)->isReadOnly());
            QVERIFY(!vindu.dagrutenett()->isEnabled());
            // Read-only still shows the totals; the lock stops changes, not reading.
            QVERIFY(!vindu.totalFelt(TimerRad)->text().isEmpty());
        }
        ::close(r.fd);
        // While the window is open it holds the lock itself; closing it lets go.
        {
            TJusterTotaler vindu;
            vindu.Init(FinnAnsatt(1), F::ansatte(1), &m_admin, 3, 2026);
            QVERIFY(!vindu.KunLes);
            QByteArray navn, stasjon;
            QVERIFY(ErLaast(1, 0, navn, stasjon) || HarLaas(1, 0));
            QVERIFY(HarLaas(1, 0));
        }
        // The end of the block destroyed the window, and that alone must release the lock.
        QVERIFY(!HarLaas(1, 0));
    }

    // An approved month shows the panel and stays read-only; the status bar counts corrections.
    void sperretMaaned()
    {
        Bygg(1);
        QVERIFY(!LesTimeliste(1, 2, 2026));
        // This bit makes the month approved. The assignment replaces the whole status, so no other
        // mark is left to affect the result.
        TimelisteBuffer.PayxferStatus = 1u << 5;
        SkrivTimeliste(1, 2, 2026);
        Korreksjon k;
        // The correction is written straight to storage, so the status bar has exactly one to
        // count when February opens.
        NullstillKorreksjon(k);
        k.Slettet = 0;
        k.Ansattnr = 1;
        k.Timer = 1;
        LeggTilKorreksjon(k, 2, 2026);
        TJusterTotaler vindu;
        vindu.Init(FinnAnsatt(1), F::ansatte(1), &m_admin, 3, 2026);
        // March is open, so the lock seen after the change of month comes from February's status
        // and not from the employee.
        QVERIFY(vindu.okKnapp()->isEnabled());
        QVERIFY(vindu.sperretPanel()->isHidden());
        vindu.maanedsliste()->setCurrentIndex(2);
        vindu.VelgMaaned(2);
        QCOMPARE(vindu.M, 2);
        QCOMPARE(vindu.Aa, 2026);
        QVERIFY(!vindu.sperretPanel()->isHidden());
        vindu.show();
        Skjermbilde(vindu, QStringLiteral("i36-sperret"));
        QVERIFY(!vindu.okKnapp()->isEnabled());
        QVERIFY(!vindu.endringFelt(FleksitidRad)->isEnabled());
        QCOMPARE(vindu.statuslinje()->currentMessage(),
                 QStringLiteral("1 tidligere manuell(e) korrigering(er) finnes. Se timeliste for detaljer."));
        // The year view is not locked by the month.
        vindu.VisMaanedstotaler(false);
        // Approval belongs to a single month; the year's totals can be edited although February is
        // still the chosen month.
        QVERIFY(vindu.okKnapp()->isEnabled());
    }

    // An invalid clock time: the parser's message when the field is left, again at "&OK", and
    // nothing is applied for that field while the others are.
    void ugyldigTotal()
    {
        Bygg(1);
        const Tider foer = F::maaned(1, 2, 2026);
        TJusterTotaler vindu;
        vindu.Init(FinnAnsatt(1), F::ansatte(1), &m_admin, 3, 2026);
        vindu.VelgMaaned(2);
        vindu.show();
        // The field checks its text when it loses focus, and focus moves as it does for a user
        // only in an active window.
        QApplication::setActiveWindow(&vindu);
        vindu.totalFelt(SykRad)->setFocus();
        // Selecting the old text makes the typed value replace it instead of being added to it.
        vindu.totalFelt(SykRad)->selectAll();
        // The total fields take hours and minutes, and 75 is no valid number of minutes.
        QTest::keyClicks(vindu.totalFelt(SykRad), QStringLiteral("7.75"));
        QTest::keyClick(vindu.totalFelt(SykRad), Qt::Key_Tab);
        const QString melding = u"Ugyldig verdi. Beklager, men \"7.75\" er ikke et gyldig klokkeslett!"_qs;
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger, QStringList{melding});
        // A valid edit in another row shows that one bad field doesn't stop the rest.
        QTest::keyClicks(vindu.endringFelt(OvertidIRad), QStringLiteral("+2"));
        Spoersmaalslogg spm;
        Vindusgrensesnitt::settNesteSvar(false); // no recalculation of later months
        QTest::mouseClick(vindu.okKnapp(), Qt::LeftButton);
        // The bad text is still in the field at "&OK", so the same message comes a second time.
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger, (QStringList{melding, melding}));
        const Tider etter = F::maaned(1, 2, 2026);
        // Compared exactly, without a tolerance: the field was skipped, so the stored value must
        // not have been touched.
        QCOMPARE(etter.SyketimerHitilMnd, foer.SyketimerHitilMnd);
        QVERIFY(std::fabs(etter.OvertidHitilMndI - (foer.OvertidHitilMndI + 2)) < 1e-9);
        // A change of February's flexitime is no change of the later months: nothing is asked.
        QVERIFY(spm.sett.isEmpty());
    }

    // Several employees: the Fleksitid change is focused, the question names how many, and the
    // closing message counts them; the later months are offered once for all.
    void flereAnsatte()
    {
        Bygg(3);
        // Employee 3 starts in March and so has no February to correct, which gives the closing
        // message its 2 updated and 1 not updated.
        FinnAnsatt(3)->StartMnd = 3;
        const double foer1 = F::maaned(1, 2, 2026).FlexitidHitilMnd;
        const double mars1 = F::maaned(1, 3, 2026).FlexitidHitilMnd;
        TJusterTotaler vindu;
        vindu.Init(FinnAnsatt(1), F::ansatte(3), &m_admin, 3, 2026);
        vindu.show();
        QApplication::setActiveWindow(&vindu);
        QVERIFY(vindu.FlereAnsatte);
        QVERIFY(!vindu.rekalkulerKnapp()->isEnabled());
        QCOMPARE(vindu.overskrift()->text(), QStringLiteral("Månedstotaler - flere ansatte er valgt"));
        // Several employees have no common total, so the field is empty, and "&Utfør endring"
        // stays off even with a change typed.
        QVERIFY(vindu.totalFelt(TimerRad)->text().isEmpty());
        // Waits for the focus, which may arrive through the event loop after show.
        QTRY_COMPARE(QApplication::focusWidget(), vindu.endringFelt(FleksitidRad));
        vindu.VelgMaaned(2);
        // A comma gives decimal hours, so this is seven and a half hours down; a dot, as in
        // "+1.30", gives hours and minutes.
        QTest::keyClicks(vindu.endringFelt(FleksitidRad), QStringLiteral("-7,5"));
        QVERIFY(!vindu.utfoerKnapp(FleksitidRad)->isEnabled());

        Spoersmaalslogg spm;
        // Answers are used in the order they are queued: the first goes to the warning about 3
        // employees, the second to the recalculation of later months.
        Vindusgrensesnitt::settNesteSvar(true);
        Vindusgrensesnitt::settNesteSvar(true);
        QTest::mouseClick(vindu.okKnapp(), Qt::LeftButton);
        QCOMPARE(spm.sett,
                 (QStringList{u"Legge til/endre totaler|Dette vil føre til endringer av totalene for 3 ansatte. Er du "
                              u"sikker på at du vil fortsette?|&Nei"_qs,
                              u"Det er foretatt endring i fleksitidssaldo|Vil du rekalkulere senere måneder "
                              u"automatisk?|&Ja"_qs}));
        // One beep for the whole operation, not one per employee.
        QCOMPARE(m_pip.antall, 1);
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger,
                 QStringList{u"Totalt 2 ansatt(e) ble oppdatert. 1 ansatt(e) ble ikke oppdatert fordi vedkommende "
                             u"ikke jobbet den aktuelle måneden!"_qs});
        QCOMPARE(vindu.result(), int(QDialog::Accepted));
        QVERIFY(std::fabs(F::maaned(1, 2, 2026).FlexitidHitilMnd - (foer1 - 7.5)) < 1e-9);
        // February's balance of 10 hours dropped to 2.5, and March carries that in.
        QVERIFY(std::fabs(F::maaned(1, 3, 2026).FlexitidHitilMnd - (mars1 - 7.5)) < 1e-9);
    }

    // "&Rekalkulèr!" shows the counted totals as edits, and "&OK" stores them as a recalculation.
    void rekalkuler()
    {
        Bygg(1);
        QVERIFY(!LesTimeliste(1, 2, 2026));
        // The right total is kept before 1 is stored in its place, so the recalculation has a
        // known answer to find.
        const double riktig = TimelisteBuffer.TimerHitilMnd;
        TimelisteBuffer.TimerHitilMnd = 1;
        SkrivTimeliste(1, 2, 2026);
        TJusterTotaler vindu;
        vindu.Init(FinnAnsatt(1), F::ansatte(1), &m_admin, 3, 2026);
        vindu.VelgMaaned(2);
        QCOMPARE(vindu.totalFelt(TimerRad)->text(), QStringLiteral("1.00"));
        Spoersmaalslogg spm;
        Vindusgrensesnitt::settNesteSvar(true);
        QTest::mouseClick(vindu.rekalkulerKnapp(), Qt::LeftButton);
        QCOMPARE(spm.sett,
                 QStringList{u"Ny utregning|Vil du rekalkulere denne måneden? Dette fører til at totalene for "
                             u"denne måneden blir regnet ut på nytt. |&Ja"_qs});
        QCOMPARE(vindu.totalFelt(TimerRad)->text(), TimerTekst(riktig).trimmed());
        QVERIFY(vindu.TotalerEndret);
        QVERIFY(vindu.RekalkulertAkkuratKjoertFlagg);
        // The counted total is so far only in the window; the file still has the wrong 1 until
        // "&OK".
        QVERIFY(std::fabs(F::maaned(1, 2, 2026).TimerHitilMnd - 1) < 1e-9);
        QTest::mouseClick(vindu.okKnapp(), Qt::LeftButton);
        QVERIFY(std::fabs(F::maaned(1, 2, 2026).TimerHitilMnd - riktig) < 0.01);
        // The total moved from 1 to the right value, but a recalculation is no manual change: no
        // correction is stored and the status bit stays clear.
        QCOMPARE(TellKorreksjoner(1, 2, 2026), 0);
        QVERIFY(!BitErSatt(F::maaned(1, 2, 2026).PayxferStatus, 6));

        // The year view sums the months into the fields, keeping the incoming balance.
        TJusterTotaler aar;
        aar.Init(FinnAnsatt(1), F::ansatte(1), &m_admin, 3, 2026);
        aar.VisMaanedstotaler(false);
        // The balance brought into the year comes from no month in it, so the sum must leave this
        // cell alone.
        const QString saldo = aar.dagrutenett()->item(2, 2)->text();
        Vindusgrensesnitt::settNesteSvar(true);
        aar.RekalkulerClick();
        QCOMPARE(spm.sett.last(), u"Ny utregning for år: 2026|Vil du rekalkulere dette året? Korvanta vil da legge "
                                  u"sammen alle månedstotalene på nytt.|&Ja"_qs);
        // February and March are the only months with stamps, so their sum is the year's total.
        QCOMPARE(aar.totalFelt(TimerRad)->text(),
                 TimerTekst(F::maaned(1, 2, 2026).TimerHitilMnd + F::maaned(1, 3, 2026).TimerHitilMnd).trimmed());
        QCOMPARE(aar.dagrutenett()->item(2, 2)->text(), saldo);
        QVERIFY(aar.TotalerEndret);
    }

    // An edit after "&Rekalkulèr!": the recalculation is stored as one, and only the edit becomes a
    // correction, so the next recalculation counts nothing twice.
    void endringEtterRekalkulering()
    {
        Bygg(1);
        QVERIFY(!LesTimeliste(1, 2, 2026));
        const double riktig = TimelisteBuffer.TimerHitilMnd;
        const double overtid = TimelisteBuffer.OvertidHitilMndI;
        // Only the hours are spoiled; the overtime total stays right, so its later change can come
        // from the edit alone.
        TimelisteBuffer.TimerHitilMnd = 1;
        SkrivTimeliste(1, 2, 2026);
        TJusterTotaler vindu;
        vindu.Init(FinnAnsatt(1), F::ansatte(1), &m_admin, 3, 2026);
        vindu.VelgMaaned(2);
        Vindusgrensesnitt::settNesteSvar(true);
        vindu.RekalkulerClick();
        QTest::keyClicks(vindu.endringFelt(OvertidIRad), QStringLiteral("+1"));
        // The flag means that nothing has been edited since the recalculation, so one typed change
        // clears it.
        QVERIFY(!vindu.RekalkulertAkkuratKjoertFlagg);
        Vindusgrensesnitt::settNesteSvar(false);
        QTest::mouseClick(vindu.okKnapp(), Qt::LeftButton);
        const QList<Korreksjon> k = HentKorreksjoner(1, 2, 2026);
        // Timer went from 1 to the right total by recalculation and gives 0 in the correction; the
        // extra hour of overtime is all it holds.
        QCOMPARE(k.size(), 1);
        QCOMPARE(k.first().Timer, 0.0);
        QCOMPARE(k.first().OvertidI, 1.0);
        QVERIFY(BitErSatt(F::maaned(1, 2, 2026).PayxferStatus, 6));
        Tider t = F::maaned(1, 2, 2026);
        // Works on the copy t and leaves the file alone. The stored correction is added to the
        // counted overtime once: the result is overtid + 1, not + 2.
        RekalkulerMaaned(*FinnAnsatt(1), 2, 2026, t);
        QVERIFY(std::fabs(t.TimerHitilMnd - riktig) < 0.01);
        QVERIFY(std::fabs(t.OvertidHitilMndI - (overtid + 1)) < 0.01);
        QVERIFY(std::fabs(F::maaned(1, 2, 2026).TimerHitilMnd - riktig) < 0.01);
    }

    // "Overtid->fleks." is there for one employee whose group gives overtime rates as percents, in
    // a month that may be changed.
    void overtidFleksTilgjengelig_data()
    {
        QTest::addColumn<QString>("hva");
        QTest::addColumn<bool>("paa");
        QTest::newRow("én ansatt") << "en" << true;
        QTest::newRow("flere ansatte") << "flere" << false;
        QTest::newRow("satser som tekst") << "tekst" << false;
        QTest::newRow("godkjent måned") << "godkjent" << false;
    }

    void overtidFleksTilgjengelig()
    {
        QFETCH(QString, hva);
        QFETCH(bool, paa);
        Bygg(2);
        if (hva == u"tekst") {
            // With rates given as text there is no percentage to convert overtime by. The cache is
            // emptied after the save, or the window could still see the old percentages.
            auto g = InitGruppe(1, 0);
            LesGruppe(*g);
            g->SatserSomTekst = true;
            g->OT1Tekst = QStringLiteral("Kveld");
            LagreGruppe(*g);
            TomGruppeHurtigbuffer();
        }
        if (hva == u"godkjent") {
            // Approves March, the month the window opens on, by overwriting the status in the
            // shared buffer.
            LesTimeliste(1, 3, 2026);
            TimelisteBuffer.PayxferStatus = 1u << 5;
            SkrivTimeliste(1, 3, 2026);
        }
        TJusterTotaler vindu;
        vindu.Init(FinnAnsatt(1), hva == u"flere" ? F::ansatte(2) : F::ansatte(1), &m_admin, 3, 2026);
        QCOMPARE(vindu.overtidKnapp()->isEnabled(), paa);
        QCOMPARE(vindu.overtidKnapp()->toolTip(), QStringLiteral("Overfør fra overtid til fleksitid"));
        // Shown in the month view only.
        vindu.VisMaanedstotaler(false);
        // The button belongs to one month's totals, so it is hidden here also in the case where it
        // was enabled.
        QVERIFY(vindu.overtidKnapp()->isHidden());
    }

    // The dialog opens on the shown totals with the rates of the 28th; after OK what moved is in
    // the fields and counts as edited, and a class left at 0 keeps its stored value through "&OK".
    void overtidFleksFelter()
    {
        Bygg(1);
        // 2 hours and 1.2 minutes, shown as "2.01": left at 0 it keeps its value.
        const double overtidII = 2.02;
        LesTimeliste(1, 3, 2026);
        TimelisteBuffer.OvertidHitilMndI = 4;
        TimelisteBuffer.OvertidHitilMndII = overtidII;
        TimelisteBuffer.OvertidHitilMndIII = 0;
        // 1.25 hours is shown as "1.15", an hour and a quarter.
        TimelisteBuffer.FlexitidHitilMnd = 1.25;
        SkrivTimeliste(1, 3, 2026);
        const Tider foer = F::maaned(1, 3, 2026);

        TJusterTotaler vindu;
        vindu.Init(FinnAnsatt(1), F::ansatte(1), &m_admin, 3, 2026);
        vindu.show();
        QVERIFY(vindu.overtidKnapp()->isEnabled());
        // Cancelled: nothing changes.
        TInnveksleForm::settNesteSvar([](TInnveksleForm& f) {
            // The slider is moved before the cancel, so the check shows that a choice already made
            // in the dialog is thrown away.
            f.trackBar(0)->setValue(100);
            QTest::mouseClick(f.avbrytKnapp(), Qt::LeftButton);
        });
        QTest::mouseClick(vindu.overtidKnapp(), Qt::LeftButton);
        QVERIFY(!vindu.TotalerEndret);
        QCOMPARE(vindu.totalFelt(OvertidIRad)->text(), QStringLiteral("4.00"));

        QStringList vist;
        TInnveksleForm::settNesteSvar([&](TInnveksleForm& f) {
            for (int k = 0; k < 3; ++k)
                vist << f.gruppe(k)->title() + u'=' + f.edit(k)->text();
            vist << f.edit4()->text();
            Skjermbilde(f, QStringLiteral("i43-juster-innveksle"));
            // 50 moves half of the 4 hours. At 40% the 2 hours become 2 x 1.4 = 2.8 of flexitime,
            // and 1.25 + 2.8 = 4.05 is shown as "4.03".
            f.trackBar(0)->setValue(50);
            QTest::mouseClick(f.okKnapp(), Qt::LeftButton);
        });
        QTest::mouseClick(vindu.overtidKnapp(), Qt::LeftButton);
        QCOMPARE(vist, (QStringList{u"&Overtid I (40%)=4.00"_qs, u"O&vertid II (50%)=2.01"_qs,
                                    u"Ov&ertid III (100%)=0.00"_qs, u"1.15"_qs}));
        QCOMPARE(vindu.totalFelt(OvertidIRad)->text(), QStringLiteral("2.00"));
        QCOMPARE(vindu.totalFelt(FleksitidRad)->text(), QStringLiteral("4.03"));
        QCOMPARE(vindu.totalFelt(OvertidIIRad)->text(), QStringLiteral("2.01"));
        QVERIFY(vindu.TotalerEndret);

        QTest::mouseClick(vindu.okKnapp(), Qt::LeftButton);
        const Tider etter = F::maaned(1, 3, 2026);
        QCOMPARE(etter.OvertidHitilMndI, 2.0);
        // The field shows 2.01, which read back would be 2.0167 hours. The stored 2.02 must
        // survive, so an untouched field is not parsed and saved.
        QCOMPARE(etter.OvertidHitilMndII, Timetotal(foer.OvertidHitilMndII));
        QCOMPARE(TimerTekst(etter.FlexitidHitilMnd), QStringLiteral("4.03"));
        const QList<Korreksjon> k = HentKorreksjoner(1, 3, 2026);
        QCOMPARE(k.size(), 1);
        QCOMPARE(k.first().OvertidI, -2.0);
        QCOMPARE(k.first().OvertidII, 0.0);
        QCOMPARE(TimerTekst(k.first().Fleksitid), QStringLiteral("2.48"));
    }
};

QTEST_MAIN(TestJusterTotalervindu)
#include "tst_JusterTotalervindu.moc"
