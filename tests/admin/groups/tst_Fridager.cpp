/*
 * Tests the special days of a working-time group, both fixed dates and days that move with Easter
 * or count on working days. A test opens the group window, picks a group, and leaves a callback
 * that acts as the user once the modal window opens; a callback for an inner dialog is set inside
 * the outer one, just before the call that opens that dialog. Results are read from the list rows,
 * from the fixture's messages and sounds, and from the data files. A callback must be registered
 * before its window is opened, and it has to close that window itself.
 */
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "admin/TMainForm.h"
#include "admin/groups/Fridagmaler.h"
#include "admin/groups/Fridagregler.h"
#include "admin/groups/TArbeidsdagDlg.h"
#include "admin/groups/TEndreFridager.h"
#include "admin/groups/TJobbMedArbeidstidgrupper.h"
#include "admin/groups/TNyFriDagDlg2.h"
#include "admin/groups/TNyFridagDlg1.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Gruppefiler.h"
#include "tests/admin/Adminfikstur.h"
#include "tests/support/Skjermbilde.h"

namespace {

// Returns all the columns of the first row whose name matches exactly. An unknown name gives an
// empty list, which the delete test uses as proof that the row is gone.
QStringList Rad(const QTreeWidget* liste, const QString& navn)
{
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* e = liste->topLevelItem(i);
        if (e->text(0) == navn) {
            QStringList r;
            for (int k = 0; k < liste->columnCount(); ++k)
                r << e->text(k);
            return r;
        }
    }
    return {};
}

// Makes the named row both current and selected, after clearing what was selected before. A name
// that is not in the list leaves nothing selected.
void Velg(QTreeWidget* liste, const QString& navn)
{
    liste->clearSelection();
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->text(0) == navn) {
            liste->setCurrentItem(liste->topLevelItem(i));
            liste->topLevelItem(i)->setSelected(true);
        }
}

// Gives the names in list order, so comparing two results also reveals a changed order.
QStringList Navn(const QTreeWidget* liste)
{
    QStringList n;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        n << liste->topLevelItem(i)->text(0);
    return n;
}

} // namespace

class TestFridager : public QObject {
    Q_OBJECT

    Adminfikstur m_f;

    TJobbMedArbeidstidgrupper* grupper() const { return m_f.grupper(); }

    ListPtr velgGruppe(int nr) { return m_f.velgGruppe(nr); }

private slots:
    void initTestCase()
    {
        const QString feil = m_f.lagMal();
        QVERIFY2(feil.isEmpty(), qPrintable(feil));
    }
    void cleanupTestCase() { m_f.fjernMal(); }
    void init() { QVERIFY(m_f.start()); }
    void cleanup() { m_f.rydd(); }

    // The three columns of a movable day: Easter-relative days follow Easter, a working-day-only
    // date shows "Fri" in a year where it falls on a day without paid normal time.
    void treAar_data()
    {
        QTest::addColumn<int>("dag");
        QTest::addColumn<int>("kode");
        QTest::addColumn<int>("aar");
        // The expected dates for the year before, the given year and the year after, in that
        // order.
        QTest::addColumn<QStringList>("kolonner");
        // The code is put in the month field, and the Easter rows show an offset from Easter
        // Sunday counted from 120. So 159 means 39 days after: from 5 April 2026 that is 14 May.
        // By the same count 168 is 48 days after, and 116 is 4 days before.
        QTest::newRow("Kr.Himmelfartsdag") << 1 << 159 << 2026 << QStringList{u"29/05"_qs, u"14/05"_qs, u"06/05"_qs};
        QTest::newRow("Pinseaften") << 1 << 168 << 2026 << QStringList{u"07/06"_qs, u"23/05"_qs, u"15/05"_qs};
        QTest::newRow("Ons før Skjærtorsdag") << 1 << 116 << 2024 << QStringList{u"05/04"_qs, u"27/03"_qs, u"16/04"_qs};
        // 24 December 2022 is a Saturday, 2023 a Sunday, 2024 a Tuesday.
        QTest::newRow("Julaften lørdag") << 24 << 252 << 2023 << QStringList{u"Fri"_qs, u"Fri"_qs, u"24/12"_qs};
        // 29 February is missing in 2023 and 2025, and these years show "Fri" just like a day
        // without paid time. In 2024 it is a Thursday and the date is shown.
        QTest::newRow("29. februar") << 29 << 242 << 2024 << QStringList{u"Fri"_qs, u"29/02"_qs, u"Fri"_qs};
    }
    void treAar()
    {
        QFETCH(int, dag);
        QFETCH(int, kode);
        QFETCH(int, aar);
        QFETCH(QStringList, kolonner);
        std::unique_ptr<List> g = InitGruppe(1, 0);
        // Paid normal time from 8 to 16 on Monday to Friday is what makes these working days.
        // Saturday and Sunday get none, which the Christmas Eve row depends on.
        for (int d = 1; d <= 5; ++d)
            LeggTilTidsrom(g->Ukeplan[static_cast<std::size_t>(d)], Tidskategori::Normaltid, 8, 16);
        Fridag f;
        f.FraDag = f.TilDag = static_cast<std::uint16_t>(dag);
        f.FraMnd = f.TilMnd = static_cast<std::uint16_t>(kode);
        QCOMPARE(BevegeligeDatoer(f, *g, aar), kolonner);
    }

    // A new user's way: delete a day, add "17. mai" from the templates, have a second fixed day
    // that overlaps refused, then OK writes the special-day file (hand-made bytes), logs and raises
    // the change counter.
    void leggTilOgSlettFaste()
    {
        m_f.aapneGruppevindu(1);
        ListPtr g = velgGruppe(3);
        QVERIFY(m_f.vindu->findChild<QAction*>(u"EndreFridager"_qs)->isEnabled());
        const int teller = Systemkontroll.GruppefilEndret;
        // The checks sit in a callback, so a window that never opened would leave them unrun and
        // the test green. This flag is checked afterwards to rule that out.
        bool vist = false;
        TEndreFridager::settNesteSvar([&](TEndreFridager& v) {
            vist = true;
            QCOMPARE(v.windowTitle(), QStringLiteral("Fridager [") + TekstFraLagret(g->Navn) + u']');
            QCOMPARE(Rad(v.listView1(), u"Grunnlovsdag"_qs),
                     (QStringList{u"Grunnlovsdag"_qs, u"17/05"_qs, u"17/05"_qs}));
            QVERIFY(v.label1()->font().bold());
            QVERIFY(!v.label2()->font().bold());
            // Nothing selected.
            v.SlettExecute();
            QCOMPARE(m_f.lyd.antall, 1);
            QCOMPARE(m_f.miljoe->grensesnitt.meldinger.last(), u"Feil. Ingen fridag er valgt!"_qs);
            Velg(v.listView1(), u"Grunnlovsdag"_qs);
            // The answer to the delete question must be ready before the call, since the question
            // is asked inside it.
            Vindusgrensesnitt::settNesteSvar(true);
            v.SlettExecute();
            QCOMPARE(Vindusgrensesnitt::visteTekster().last(), u"Vil du slette de(n) valgte fridagen(e)?"_qs);
            QVERIFY(Rad(v.listView1(), u"Grunnlovsdag"_qs).isEmpty());

            TNyFridagDlg1::settNesteSvar([&](TNyFridagDlg1& d) {
                QCOMPARE(d.windowTitle(), u"Legg til ny fridag"_qs);
                QVERIFY(d.comboBox1()->currentText().isEmpty());
                d.comboBox1()->setCurrentIndex(2);
                d.ComboBox1Change();
                QVERIFY(d.Button1Click());
            });
            v.LeggTilExecute();
            QCOMPARE(Rad(v.listView1(), u"17. mai"_qs), (QStringList{u"17. mai"_qs, u"17/05"_qs, u"17/05"_qs}));

            // The list before the refused attempts, compared afterwards to show that neither of
            // them left a row behind.
            const QStringList foer = Navn(v.listView1());
            TNyFridagDlg1::settNesteSvar([&](TNyFridagDlg1& d) {
                d.comboBox1()->setEditText(u"Vårdag"_qs);
                // Month boxes count from zero, so index 3 is April and 4 is May. The span 30 April
                // to 2 May collides with a day already in the list; the added 17 May lies outside
                // it.
                d.inputFraDag()->setValue(30);
                d.inputFraMnd()->setCurrentIndex(3);
                d.inputTilDag()->setValue(2);
                d.inputTilMnd()->setCurrentIndex(4);
                QVERIFY(!d.Button1Click());
                QVERIFY(d.isVisible());
                QCOMPARE(d.comboBox1()->currentText(), u"Vårdag"_qs);
                // With April as the end month too, the span runs from 30 April back to 2 April and
                // is refused for its order. The dialog stayed open after the first refusal, so the
                // same entries can be corrected and tried again.
                d.inputTilMnd()->setCurrentIndex(3);
                QVERIFY(!d.Button1Click());
                d.reject();
            });
            v.LeggTilExecute();
            QCOMPARE(Navn(v.listView1()), foer);
            // The first message, about no day being selected, was checked above and is skipped
            // here. With these two there are three errors, which matches the three sounds counted
            // below.
            QCOMPARE(m_f.miljoe->grensesnitt.meldinger.mid(1),
                     (QStringList{u"Feil. Datoer for fridager overlapper hverandre."_qs,
                                  u"Feil. Til dato er mindre enn fra dato!"_qs}));
            QCOMPARE(m_f.lyd.antall, 3);
            v.Button4Click();
        });
        m_f.vindu->EndreFridagerExecute();
        QVERIFY(vist);
        QVERIFY(Systemkontroll.GruppefilEndret != teller);
        QFile f(m_f.datafil(u"FRIDAG3.DTA"_qs));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray fil = f.readAll();
        // The name is stored as a length byte, here 7, and its characters, padded with 13 zero
        // bytes to a field of 20. The numbers follow as 16-bit values with the low byte first: 17
        // and 5 for the start, then the same for the end.
        const QByteArray golden = QByteArray::fromHex("07") + QByteArray("17. mai") + QByteArray(13, '\0') +
                                  QByteArray::fromHex("1100"
                                                      "0500"
                                                      "1100"
                                                      "0500"
                                                      "00");
        // The record is searched for anywhere in the file, so the test does not depend on its
        // place among the other days. On failure the whole file is printed as hex.
        QVERIFY2(fil.contains(golden), fil.toHex().constData());
        QVERIFY(!fil.contains("Grunnlovsdag"));
        QVERIFY(m_f.logg().contains(" ble endret, og endringene ble skrevet til filen "));
    }

    // Movable days: a template fills the option and offset, the dates of three years are listed,
    // a day that shares its date with one already there is refused, and the change dialog finds
    // the option of the stored rule.
    void bevegelige()
    {
        m_f.aapneGruppevindu(1);
        velgGruppe(1);
        TEndreFridager::settNesteSvar([&](TEndreFridager& v) {
            v.velgListe(2);
            QVERIFY(v.label2()->font().bold());
            TNyFriDagDlg2::settNesteSvar([&](TNyFriDagDlg2& d) {
                QVERIFY(d.paaskeGruppe()->isHidden());
                QVERIFY(d.hverdagGruppe()->isHidden());
                QVERIFY(!d.radioButton1()->isChecked() && !d.radioButton2()->isChecked());
                QVERIFY(!d.button1()->isEnabled());
                d.comboBox1()->setCurrentIndex(7); // "Pinseaften"
                d.ComboBox1Change();
                QVERIFY(d.radioButton1()->isChecked());
                QCOMPARE(d.spinEdit1()->value(), 48);
                QCOMPARE(d.paaskeLabel()->text(), u"Dato = 1. påskedag +"_qs);
                QVERIFY(d.Button1Click());
            });
            v.LeggTilExecute();
            QCOMPARE(Rad(v.listView2(), u"Pinseaften"_qs),
                     (QStringList{u"Pinseaften"_qs, u"07/06"_qs, u"23/05"_qs, u"15/05"_qs}));

            TNyFriDagDlg2::settNesteSvar([&](TNyFriDagDlg2& d) {
                d.comboBox1()->setCurrentIndex(6); // "Kr.Himmelfartsdag", on the demo group's own
                d.ComboBox1Change();
                // The refusal leaves the dialog open, and the next template is chosen in the same
                // dialog. That also shows that switching from an Easter rule to a date rule hides
                // the Easter box.
                QVERIFY(!d.Button1Click());
                d.comboBox1()->setCurrentIndex(15); // "Nyttårsaften", working days only
                d.ComboBox1Change();
                QVERIFY(d.radioButton2()->isChecked());
                QVERIFY(d.paaskeGruppe()->isHidden());
                QCOMPARE(d.spinEdit2()->value(), 31);
                QCOMPARE(d.comboBox2()->currentText(), u"des"_qs);
                // Clearing the name after the template has filled in the rule leaves the name as
                // the one thing missing, so the second message must be about that.
                d.comboBox1()->setEditText(QString());
                QVERIFY(!d.Button1Click());
                d.comboBox1()->setEditText(u"Nyttårsaften"_qs);
                QVERIFY(d.Button1Click());
            });
            v.LeggTilExecute();
            QCOMPARE(m_f.miljoe->grensesnitt.meldinger,
                     (QStringList{u"Feil. Datoer for fridager overlapper hverandre."_qs,
                                  u"Navn på fridag må fylles ut!"_qs}));
            // 31 December 2025 is a Wednesday, 2026 a Thursday, 2027 a Friday.
            QCOMPARE(Rad(v.listView2(), u"Nyttårsaften"_qs),
                     (QStringList{u"Nyttårsaften"_qs, u"31/12"_qs, u"31/12"_qs, u"31/12"_qs}));

            Velg(v.listView2(), u"Langfredag"_qs);
            TNyFriDagDlg2::settNesteSvar([&](TNyFriDagDlg2& d) {
                QCOMPARE(d.windowTitle(), u"Endre navn eller tidsperiode for bevegelig fridag"_qs);
                QVERIFY(d.radioButton1()->isChecked());
                QCOMPARE(d.spinEdit1()->value(), -2);
                QCOMPARE(d.paaskeLabel()->text(), u"Dato = 1. påskedag"_qs);
                // Good Friday is 2 days before Easter Sunday. Moved to 4 days before, it falls on
                // 1 April in 2026, when Easter Sunday is 5 April; column 2 of the row is that
                // middle year.
                d.spinEdit1()->setValue(-4);
                QVERIFY(d.Button1Click());
            });
            v.EndreTidsromExecute();
            QCOMPARE(Rad(v.listView2(), u"Langfredag"_qs).value(2), u"01/04"_qs);
            v.Button3Click();
        });
        m_f.vindu->EndreFridagerExecute();
    }

    // "&Avbryt" undoes everything done in the window, a changed day plan included; nothing is
    // written on the way.
    void avbrytAngrerAlt()
    {
        m_f.aapneGruppevindu(1);
        ListPtr g = velgGruppe(1);
        // A copy of the data files by name and content, compared both while the window is open and
        // after it has closed.
        const QMap<QString, QByteArray> foer = m_f.filer();
        // The days are read in before they are counted, so the count covers the stored days and
        // can be compared with the one after the cancel.
        LesFridager(*g);
        const std::size_t antall = g->Fridager.size();
        TEndreFridager::settNesteSvar([&](TEndreFridager& v) {
            TNyFridagDlg1::settNesteSvar([&](TNyFridagDlg1& d) {
                d.comboBox1()->setCurrentIndex(3); // "St. Hans dagen"
                d.ComboBox1Change();
                QVERIFY(d.Button1Click());
            });
            v.LeggTilExecute();
            Velg(v.listView1(), u"1. juledag"_qs);
            TArbeidsdagDlg::settNesteSvar([&](TArbeidsdagDlg& d) {
                QCOMPARE(d.edit1()->text(), u"1. juledag"_qs);
                // One row of the day plan: normal time from 10 to 14. Accepting this inner dialog
                // must still not outlive the cancel of the outer window.
                d.stringGrid1()->item(0, 0)->setText(u"10"_qs);
                d.stringGrid1()->item(0, 1)->setText(u"14"_qs);
                d.stringGrid1()->item(0, 2)->setText(u"Normaltid"_qs);
                QVERIFY(d.Button1Click());
            });
            v.EndreArbeidstidExecute();
            QVERIFY(m_f.filer() == foer);
            v.reject();
        });
        m_f.vindu->EndreFridagerExecute();
        QVERIFY(m_f.filer() == foer);
        QCOMPARE(g->Fridager.size(), antall);
        // Guards the check inside the loop: if the day itself had disappeared, no plan would have
        // been looked at and the test would pass without proof.
        bool funnet = false;
        for (const Fridag& f : g->Fridager)
            if (f.Navn == TekstTilLagret(u"1. juledag"_qs)) {
                funnet = true;
                QVERIFY(f.Ordinaer.empty());
            }
        QVERIFY(funnet);
    }

    // The Faroese placeholder "Ikke i bruk" leaves the day boxes at 1 and no month chosen; it is
    // stored with month 0 and listed as 01/00.
    void ikkeIBruk()
    {
        m_f.aapneGruppevindu(1);
        QVERIFY(velgGruppe(3));
        TEndreFridager::settNesteSvar([&](TEndreFridager& v) {
            TNyFridagDlg1::settNesteSvar([&](TNyFridagDlg1& d) {
                // The word list and the box are replaced together and in the same order, because
                // the choice is made by index and must point to the same entry in both.
                d.NordiskeOrdFridager = FaeroeskeOrdFridager();
                d.comboBox1()->clear();
                for (const TOrdDag& t : d.NordiskeOrdFridager)
                    d.comboBox1()->addItem(t.Navn);
                d.comboBox1()->setCurrentIndex(7);
                d.ComboBox1Change();
                QCOMPARE(d.inputFraDag()->value(), 1);
                // No month chosen is index -1. As the stored month is one higher than the index,
                // this becomes month 0 and gives the "01/00" expected in the list.
                QCOMPARE(d.inputFraMnd()->currentIndex(), -1);
                QCOMPARE(d.inputTilMnd()->currentIndex(), -1);
                QVERIFY(d.Button1Click());
            });
            v.LeggTilExecute();
            QCOMPARE(Rad(v.listView1(), u"Ikke i bruk"_qs), (QStringList{u"Ikke i bruk"_qs, u"01/00"_qs, u"01/00"_qs}));
            v.Button3Click();
        });
        m_f.vindu->EndreFridagerExecute();
    }

    // Without the right to change groups the menu item is off, and the window opened all the same
    // changes nothing.
    void utenRettighet()
    {
        m_f.aapneGruppevindu(2);
        ListPtr g = velgGruppe(1);
        QVERIFY(!m_f.vindu->findChild<QAction*>(u"EndreFridager"_qs)->isEnabled());
        // The window is built directly here, past the disabled menu item, to show that it also
        // locks its own OK button and action panel.
        TEndreFridager v(*m_f.vindu->arbeidsdagDlg());
        v.init(*g);
        QVERIFY(!v.button4()->isEnabled());
        QVERIFY(!v.handlingspanel()->isEnabled());
    }

    void skjermbilder()
    {
        // Pictures are taken on request. Without a folder the test is reported as skipped and not
        // as passed.
        if (Skjermbildemappe().isEmpty())
            QSKIP("KORVANTA_SKJERMBILDER names no folder");
        m_f.aapneGruppevindu(1);
        ListPtr g = velgGruppe(1);
        TEndreFridager v(*m_f.vindu->arbeidsdagDlg());
        v.init(*g);
        v.show();
        Skjermbilde(v, QStringLiteral("TEndreFridager"));
        v.nyFridagDlg1()->LeggTil(*g);
        v.nyFridagDlg1()->show();
        Skjermbilde(*v.nyFridagDlg1(), QStringLiteral("TNyFridagDlg1"));
        v.nyFriDagDlg2()->LeggTil(*g);
        // A template is chosen before the picture because a newly opened dialog hides both rule
        // boxes.
        v.nyFriDagDlg2()->comboBox1()->setCurrentIndex(6);
        v.nyFriDagDlg2()->ComboBox1Change();
        v.nyFriDagDlg2()->show();
        Skjermbilde(*v.nyFriDagDlg2(), QStringLiteral("TNyFriDagDlg2"));
        v.Button3Click();
    }
};

QTEST_MAIN(TestFridager)
#include "tst_Fridager.moc"
