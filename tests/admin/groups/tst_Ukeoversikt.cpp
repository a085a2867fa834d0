/*
 * Tests the weekly chart of a group's working hours and the window around it, from the colour of
 * one square to the bytes of the group's files. A plan day goes through LagHalvtimeTabell into a
 * table of 48 half hours, and the chart paints such a table as one row. The window tests queue a
 * script with settNesteSvar before they open a window; the script is handed the window, checks it,
 * drives it and closes it. The tests share the fixture m_f, which is started before each test and
 * cleared after it.
 */
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "admin/TMainForm.h"
#include "admin/groups/TArbeidsdagDlg.h"
#include "admin/groups/TJobbMedArbeidstidgrupper.h"
#include "admin/groups/TOversikt.h"
#include "admin/groups/Ukeplankart.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Gruppefiler.h"
#include "tests/admin/Adminfikstur.h"
#include "tests/support/Skjermbilde.h"

namespace {

// The colour drawn in the middle of each half hour of a chart row.
QList<QColor> Radfarger(Ukeplankart& kart, int rad)
{
    // Rute is given no chart, so its squares don't depend on the widget's size. The chart must
    // have its full size before the grab, or the centres of the late half hours could fall outside
    // the image.
    kart.resize(kart.sizeHint());
    const QImage bilde = kart.grab().toImage();
    QList<QColor> farger;
    for (int h = 0; h < 48; ++h)
        farger << bilde.pixelColor(Ukeplankart::Rute(rad, h).center());
    return farger;
}

} // namespace

class TestUkeoversikt : public QObject {
    Q_OBJECT

    Adminfikstur m_f;

    TJobbMedArbeidstidgrupper* grupper() const { return m_f.grupper(); }

    ListPtr velgGruppe(int nr) { return m_f.velgGruppe(nr); }

private slots:
    void initTestCase()
    {
        // lagMal returns an error text that is empty on success; passing it on makes a failed
        // setup say why.
        const QString feil = m_f.lagMal();
        QVERIFY2(feil.isEmpty(), qPrintable(feil));
    }
    void cleanupTestCase() { m_f.fjernMal(); }
    void init() { QVERIFY(m_f.start()); }
    void cleanup() { m_f.rydd(); }

    // Each kind of time has the colour of its legend entry.
    void farger_data()
    {
        QTest::addColumn<int>("kategori");
        QTest::addColumn<QColor>("farge");
        QTest::newRow("Normaltid") << 1 << QColor(0x0000FF);
        QTest::newRow("Fleksitid") << 2 << QColor(0x808000);
        QTest::newRow("Timer") << 3 << QColor(0x008080);
        QTest::newRow("Overtid I") << 4 << QColor(0x800000);
        QTest::newRow("Pålagt overtid I") << 10 << QColor(0x800000);
        QTest::newRow("Overtid II") << 5 << QColor(0xFF0000);
        QTest::newRow("Pålagt overtid II") << 11 << QColor(0xFF0000);
        QTest::newRow("Overtid III") << 6 << QColor(0x800080);
        QTest::newRow("Pålagt overtid III") << 12 << QColor(0x800080);
        QTest::newRow("Lunsj-ikke betalt") << 7 << QColor(0x00FF00);
        QTest::newRow("Lunsj-betalt") << 8 << QColor(0x00FF00);
        // 99 matches none of the kinds above and gets white, the colour of an empty square.
        QTest::newRow("ingen") << 99 << QColor(0xFFFFFF);
    }
    void farger()
    {
        QFETCH(int, kategori);
        QFETCH(QColor, farge);
        QCOMPARE(Ukeplankart::Farge(static_cast<Tidskategori>(kategori)), farge);
    }

    // The office day in squares: blue from 08.00 to 16.00 with one lime square at 11.30, white
    // elsewhere; imposed overtime only in its own row.
    void kartTegning()
    {
        ArbeidsDag dag;
        LeggTilTidsrom(dag, Tidskategori::Normaltid, 8, 11.5);
        LeggTilTidsrom(dag, Tidskategori::LunsjIkkeBetalt, 11.5, 12);
        LeggTilTidsrom(dag, Tidskategori::Normaltid, 12, 16);
        LeggTilTidsrom(dag, Tidskategori::PaalagtOvertidII, 16, 17);
        HalvtimeTabell ordinaer{};
        HalvtimeTabell paalagt{};
        // The second argument picks the list: 1 is ordinary time, 2 is imposed overtime. One day
        // feeds both tables, so the overtime from 16 to 17 must stay out of the first and the
        // office hours out of the second.
        LagHalvtimeTabell(dag, 1, ordinaer);
        LagHalvtimeTabell(dag, 2, paalagt);
        Ukeplankart kart;
        kart.settRad(0, ordinaer);
        kart.settRad(6, paalagt);
        QList<QColor> forventet(48, Qt::white);
        // Square h starts at h / 2 o'clock: 08.00 is square 16, and 16.00 is square 32, the first
        // one after the office day. Lunch from 11.5 to 12 is the single square 23.
        for (int h = 16; h < 32; ++h)
            forventet[h] = Qt::blue;
        forventet[23] = QColor(0x00FF00);
        QCOMPARE(Radfarger(kart, 0), forventet);
        QList<QColor> ot(48, Qt::white);
        // 16.00 to 17.00 is squares 32 and 33.
        ot[32] = ot[33] = Qt::red;
        QCOMPARE(Radfarger(kart, 6), ot);
        // Row 3 was given no table, so this also shows that an unset row is painted as an empty
        // one.
        QCOMPARE(Radfarger(kart, 3), QList<QColor>(48, Qt::white));
    }

    // One week: one page, no tabs; the legend's overtime hints are the group's rate texts; the
    // holidays and agreement buttons are wired.
    void enUke()
    {
        m_f.aapneGruppevindu(1);
        ListPtr g = velgGruppe(1);
        QVERIFY(m_f.vindu->findChild<QAction*>(u"FileOpen1"_qs)->isEnabled());
        // The checks sit inside the script, so a window that never opened would let the test pass;
        // this flag catches that.
        bool vist = false;
        TOversikt::settNesteSvar([&](TOversikt& o) {
            vist = true;
            QCOMPARE(o.windowTitle(), QStringLiteral("Oversikt ukeplan [") + TekstFraLagret(g->Navn) + u']');
            QVERIFY(!o.pageControl());
            QCOMPARE(o.sider().size(), 1);
            // Legend entries 3 and 5 carry the texts of overtime rates 1 and 3.
            QCOMPARE(o.forklaringer()[3]->toolTip(), OvertidSatsTekst(*g, 1));
            QCOMPARE(o.forklaringer()[5]->toolTip(), OvertidSatsTekst(*g, 3));
            QVERIFY(o.button2()->isEnabled());
            QVERIFY(o.button3()->isEnabled());
            const TOversikt::Ukeside& s = o.aktivSide();
            QCOMPARE(s.ukedager[0]->text(), u"Mandag"_qs);
            QCOMPARE(s.ukedager[6]->text(), u"Søndag"_qs);
            QCOMPARE(s.ukedager[4]->toolTip(), u"Vise/endre arbeidtiden for fredag"_qs);
            QCOMPARE(o.FinnTypeArbtid(s), 1);
            // Rows run Monday to Saturday, then Sunday.
            for (int rad = 0; rad < 7; ++rad) {
                // Ukeplan starts on Sunday and the chart on Monday: row 0 reads day 1, and row 6
                // reads day (6 + 1) % 7 = 0.
                HalvtimeTabell t{};
                LagHalvtimeTabell(g->Ukeplan[static_cast<std::size_t>((rad + 1) % 7)], 1, t);
                QCOMPARE(s.kart->rad(rad), t);
            }
            // Square 20 starts at 10.00: working time on Monday, nothing on Sunday.
            QCOMPARE(s.kart->rad(0)[20], Tidskategori::Normaltid);
            QCOMPARE(s.kart->rad(6)[20], Tidskategori::Ingen);
            Skjermbilde(o, QStringLiteral("TOversikt"));
            o.Button1Click();
        });
        m_f.vindu->findChild<QAction*>(u"FileOpen1"_qs)->trigger();
        QVERIFY(vist);
    }

    // Three weeks: three tabs; Friday of week 3 says "Hver 3. fredag", is written to week 3's
    // file with its log line and counter, and redrawn; closing sets the group back to week 1.
    void treUker()
    {
        m_f.aapneGruppevindu(1);
        ListPtr g = velgGruppe(2);
        QCOMPARE(AntallTurnusUker(2), 3);
        // The file contents and the counter are taken before the window opens, so that the edit
        // can be traced to one file afterwards.
        const QMap<QString, QByteArray> foer = m_f.filer();
        const int teller = Systemkontroll.GruppefilEndret;
        TOversikt::settNesteSvar([&](TOversikt& o) {
            QVERIFY(o.pageControl());
            QCOMPARE(o.pageControl()->count(), 3);
            QCOMPARE(o.pageControl()->tabText(2), u"Turnusuke 3"_qs);
            QCOMPARE(o.pageControl()->currentIndex(), 0);
            // Tabs count from 0 like the group's Variant: index 2 is week 3, stored in
            // ARBTID2.U02.
            o.pageControl()->setCurrentIndex(2);
            TOversikt::Ukeside& s = o.aktivSide();
            // The editor's script is queued within the overview's script, ahead of the click on
            // Friday that opens the editor.
            TArbeidsdagDlg::settNesteSvar([&](TArbeidsdagDlg& d) {
                QCOMPARE(d.edit1()->text(), u"FREDAG"_qs);
                QCOMPARE(d.tidsromLabel()->text(), u"Hver 3. fredag"_qs);
                // Emptying the ten rows first leaves the range typed below as Friday's whole
                // ordinary list.
                for (int r = 0; r < 10; ++r)
                    for (int k = 0; k < 3; ++k)
                        d.stringGrid1()->item(r, k)->setText(QString());
                d.stringGrid1()->item(0, 0)->setText(u"2"_qs);
                d.stringGrid1()->item(0, 1)->setText(u"3"_qs);
                d.stringGrid1()->item(0, 2)->setText(u"Timer"_qs);
                QVERIFY(d.Button1Click());
            });
            s.ukedager[4]->click();
            QCOMPARE(int(g->Variant), 2);
            // 2 to 3 o'clock is squares 4 and 5, so 6 must be empty again.
            QCOMPARE(s.kart->rad(4)[4], Tidskategori::Timer);
            QCOMPARE(s.kart->rad(4)[6], Tidskategori::Ingen);
            QCOMPARE(Ukeplankart::Farge(s.kart->rad(4)[5]), QColor(0x008080));
            o.Button1Click();
        });
        m_f.vindu->OversiktExecute();
        // The window left the group on week 3 while it was open; code that uses the group
        // afterwards expects week 1.
        QCOMPARE(int(g->Variant), 0);
        QVERIFY(Systemkontroll.GruppefilEndret != teller);
        const QMap<QString, QByteArray> etter = m_f.filer();
        // Weeks 1 and 2 must be untouched byte for byte, which shows that the edit went to the
        // file of the chosen week.
        QCOMPARE(etter.value(u"ARBTID2.DTA"_qs), foer.value(u"ARBTID2.DTA"_qs));
        QCOMPARE(etter.value(u"ARBTID2.U01"_qs), foer.value(u"ARBTID2.U01"_qs));
        QVERIFY(etter.value(u"ARBTID2.U02"_qs) != foer.value(u"ARBTID2.U02"_qs));
        QVERIFY(m_f.logg().contains("ble endret, og endringene ble skrevet til filen "));
        QVERIFY(m_f.logg().contains("ARBTID2.U02"));
        // Week 1's plan is back in memory.
        std::unique_ptr<List> uke1 = InitGruppe(2, 0);
        // A separate object read from disk gives something to compare with that the window can't
        // have changed.
        LesUkeplan(*uke1);
        QCOMPARE(g->Ukeplan[5].Ordinaer, uke1->Ukeplan[5].Ordinaer);
    }

    // Imposed-overtime mode draws the imposed list and opens the editor on it; the rota menu's
    // overview opens on its own week.
    void paalagtModusOgTurnusmeny()
    {
        m_f.aapneGruppevindu(1);
        ListPtr g = velgGruppe(2);
        // The rota menu has to be built before its action T2_7 can be found and triggered below.
        m_f.vindu->ByggArbeidstidMeny();
        TOversikt::settNesteSvar([&](TOversikt& o) {
            QCOMPARE(o.pageControl()->currentIndex(), 1);
            TOversikt::Ukeside& s = o.aktivSide();
            s.paalagt->click();
            // FinnTypeArbtid returns the same 1 or 2 that LagHalvtimeTabell takes, so the mode
            // chosen here decides which list is drawn.
            QCOMPARE(o.FinnTypeArbtid(s), 2);
            TArbeidsdagDlg::settNesteSvar([&](TArbeidsdagDlg& d) {
                QCOMPARE(d.tidsromLabel()->text(), u"Hver 3. mandag"_qs);
                d.stringGrid2()->item(0, 0)->setText(u"20"_qs);
                d.stringGrid2()->item(0, 1)->setText(u"22"_qs);
                d.stringGrid2()->item(0, 2)->setText(u"Overtid III"_qs);
                QVERIFY(d.Button1Click());
            });
            s.ukedager[0]->click();
            // 20.00 is square 40. The text "Overtid III" typed in the imposed list comes back as
            // the imposed kind, not the ordinary one.
            QCOMPARE(s.kart->rad(0)[40], Tidskategori::PaalagtOvertidIII);
            s.ordinaer->click();
            HalvtimeTabell t{};
            LagHalvtimeTabell(g->Ukeplan[1], 1, t);
            QCOMPARE(s.kart->rad(0), t);
            // Closing with reject doesn't undo the edit: the editor has already stored it, as the
            // reread of week 2 below shows.
            o.reject();
        });
        m_f.vindu->findChild<QAction*>(u"T2_7"_qs)->trigger();
        QCOMPARE(int(g->Variant), 0);
        std::unique_ptr<List> uke2 = InitGruppe(2, 1);
        LesUkeplan(*uke2);
        QCOMPARE(uke2->Ukeplan[1].PaalagtOvertid.size(), std::size_t(1));
    }
};

QTEST_MAIN(TestUkeoversikt)
#include "tst_Ukeoversikt.moc"
