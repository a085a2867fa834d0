/*
 * Tests the editor for one day's working hours from the row rules, through the dialog, to the
 * bytes in the group files. A typical test opens the group window, selects a group, which rebuilds
 * the menu, registers a lambda with settNesteSvar and then triggers a menu action. The lambda
 * plays the user while the dialog is open; afterwards the test looks at the group in memory, the
 * files, the beeps and the messages. The answer must be registered before the trigger. The fixture
 * is started and cleared around each test, and the day clipboard, which is shared between dialogs,
 * is emptied at the start.
 */
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include "admin/TMainForm.h"
#include "admin/groups/Dagplanrutenett.h"
#include "admin/groups/TArbeidsdagDlg.h"
#include "admin/groups/TJobbMedArbeidstidgrupper.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Gruppefiler.h"
#include "tests/admin/Adminfikstur.h"
#include "tests/support/Skjermbilde.h"

namespace {

// Rows written as "from|to|type"; an empty string is a blank row.
Dagplanrutenett Rader(const QStringList& rader, bool paalagt = false)
{
    // Columns left out of a row stay blank, and text after the third column is dropped. An empty
    // string splits into one empty part, which gives a blank row.
    Dagplanrutenett r(paalagt);
    for (int i = 0; i < rader.size(); ++i) {
        const QStringList c = rader[i].split(u'|');
        for (int k = 0; k < c.size() && k < 3; ++k)
            r.settCelle(i, k, c[k]);
    }
    return r;
}

QStringList Tekst(const QTableWidget* grid, int antall)
{
    QStringList rader;
    // Joins the cells in the same form as Skriv takes them, so a blank row reads back as "||". The
    // items are used directly, so the three cells of each row asked for must exist.
    for (int i = 0; i < antall; ++i)
        rader << grid->item(i, 0)->text() + u'|' + grid->item(i, 1)->text() + u'|' + grid->item(i, 2)->text();
    return rader;
}

void Skriv(QTableWidget* grid, const QStringList& rader)
{
    // Missing columns are cleared, so both an empty string and "||" wipe a row. Rows beyond the
    // list keep their text, which is why callers add blank rows to get rid of what the demo group
    // already has there.
    for (int i = 0; i < rader.size(); ++i) {
        const QStringList c = rader[i].split(u'|');
        for (int k = 0; k < 3; ++k)
            grid->item(i, k)->setText(k < c.size() ? c[k] : QString());
    }
}

// The 15-byte records of one weekday in a week-plan file.
QByteArray Ukedagsposter(const QByteArray& fil, int ukedag)
{
    QByteArray ut;
    // Byte 13 holds the weekday and byte 14 must be zero, as the pair "0100" shows for Monday in
    // the expected records. The loop condition leaves out a tail shorter than 15 bytes. The cast
    // keeps the byte from being read as a negative number.
    for (qsizetype p = 0; p + 15 <= fil.size(); p += 15)
        if (static_cast<unsigned char>(fil[p + 13]) == ukedag && fil[p + 14] == 0)
            ut += fil.mid(p, 15);
    return ut;
}

// The blocks meet at 11.30 and 12.00, so this day also shows that a shared boundary is not an
// overlap.
const QStringList Kontordag{u"08.00|11.30|Normaltid"_qs, u"11.30|12.00|Lunsj-ikke betalt"_qs,
                            u"12.00|16.00|Normaltid"_qs};

} // namespace

class TestDagplan : public QObject {
    Q_OBJECT

    Adminfikstur m_f;

    TJobbMedArbeidstidgrupper* grupper() const { return m_f.grupper(); }

    ListPtr velgGruppe(int nr)
    {
        // The group number is first turned into a list row, since the two need not be equal. The
        // menu is rebuilt after the selection because its actions depend on the group chosen; call
        // this before looking up an action by name.
        grupper()->velgRad(grupper()->FinnListViewGruppe(nr));
        m_f.vindu->ByggArbeidstidMeny();
        return grupper()->valgtGruppe();
    }

    // Gives null when no action has that object name, and callers trigger the result directly, so
    // the name must exist in the menu as it was last built.
    QAction* meny(const QString& navn) const { return m_f.vindu->findChild<QAction*>(navn); }

private slots:
    void initTestCase()
    {
        // The template is made once for the whole class and each test starts from it. The call
        // returns an error text, where empty means success.
        const QString feil = m_f.lagMal();
        QVERIFY2(feil.isEmpty(), qPrintable(feil));
    }
    void cleanupTestCase() { m_f.fjernMal(); }
    void init()
    {
        QVERIFY(m_f.start());
        // The clipboard outlives the dialog, so a day copied in one test would otherwise enable
        // paste in the next.
        Dagutklipp::tom();
    }
    void cleanup() { m_f.rydd(); }

    // Rows to the first failure's message; blank rows are skipped and an empty message passes.
    void validering_data()
    {
        QTest::addColumn<QStringList>("rader");
        QTest::addColumn<bool>("paalagt");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<int>("rad");
        const QString tid = u"Ugyldig klokkeslett funnet!"_qs;
        const QString snudd = u"Ugyldig klokkeslett funnet. Klokkeslett til er mindre enn klokkeslett fra!"_qs;
        const QString blank = u"Ugyldig utfylling av felt. \"Type\" feltet kan ikke være blankt"_qs;
        const QString overlapp = u"Ugyldig utfylling av felt. Klokkeslett fra og til må ikke overlappe hverandre."_qs;
        const QString ukjent = u"Feil: Data angitt i \"Type\" feltet er ukjent!"_qs;
        // Row -1 means that no row failed.
        QTest::newRow("kontordag") << Kontordag << false << QString() << -1;
        // The last type is in lower case with a trailing space and still passes: case and
        // surrounding spaces do not count.
        QTest::newRow("blank rad imellom")
            << QStringList{u"08.00|11.30|Normaltid"_qs, QString(), u"12.00|16.00|normaltid "_qs} << false << QString()
            << -1;
        // The later of the two rows is reported: row 0 ends 12.30, row 1 starts 12.00, so the
        // answer is 1.
        QTest::newRow("overlapp") << QStringList{u"08.00|12.30|Normaltid"_qs, u"12.00|16.00|Normaltid"_qs} << false
                                  << overlapp << 1;
        // Equal times pass; only a to-time before the from-time is refused.
        QTest::newRow("like tider") << QStringList{u"12|12|Timer"_qs} << false << QString() << -1;
        QTest::newRow("uleselig fra") << QStringList{u"8|9|Timer"_qs, u"25|26|Timer"_qs} << false << tid << 1;
        QTest::newRow("uleselig til") << QStringList{u"8|x|Timer"_qs} << false << tid << 0;
        // A blank to-time is not treated as unreadable. It counts as earlier than 8, so the
        // message is the one for reversed times.
        QTest::newRow("blank til") << QStringList{u"8||Timer"_qs} << false << snudd << 0;
        QTest::newRow("til før fra") << QStringList{u"16|8|Normaltid"_qs} << false << snudd << 0;
        // The first failure wins: a reversed row with a blank type reports the times.
        QTest::newRow("snudd og blank") << QStringList{u"16|8|"_qs} << false << snudd << 0;
        // Row 1 both lacks a type and starts at 11, before row 0 ends at 12. The blank type is
        // reported, so it is tested ahead of the overlap.
        QTest::newRow("blank type før overlapp")
            << QStringList{u"8|12|Normaltid"_qs, u"11|13|"_qs} << false << blank << 1;
        // Same times, but now with an unknown type, and here the overlap wins. Together these rows
        // fix the order: times, blank type, overlap, unknown type.
        QTest::newRow("overlapp før ukjent type")
            << QStringList{u"8|12|Normaltid"_qs, u"11|13|Kaffe"_qs} << false << overlapp << 1;
        QTest::newRow("ukjent type") << QStringList{u"8|12|Kaffe"_qs} << false << ukjent << 0;
        // The two grids have separate type lists: Normaltid is valid in an ordinary plan but
        // unknown among the imposed overtime types.
        QTest::newRow("normaltid som pålagt") << QStringList{u"16|18|Normaltid"_qs} << true << ukjent << 0;
        QTest::newRow("pålagt overtid") << QStringList{u"16|18|overtid i"_qs, u"18|20|Overtid III"_qs} << true
                                        << QString() << -1;
    }
    void validering()
    {
        QFETCH(QStringList, rader);
        QFETCH(bool, paalagt);
        QFETCH(QString, melding);
        QFETCH(int, rad);
        // Starts at a value that no row expects, so a passing plan must actively write -1 to
        // satisfy the check.
        int feilRad = -2;
        QCOMPARE(Rader(rader, paalagt).valider(&feilRad), melding);
        QCOMPARE(feilRad, rad);
    }

    // A time typed into a time cell is rewritten when the selection moves on; one that is no time
    // of the day beeps and is cleared. The type column is left as typed.
    void celletolking_data()
    {
        QTest::addColumn<int>("kolonne");
        QTest::addColumn<QString>("skrevet");
        QTest::addColumn<QString>("vist");
        QTest::newRow("730") << 0 << u"730"_qs << u"07.30"_qs;
        QTest::newRow("7") << 1 << u"7"_qs << u"07.00"_qs;
        QTest::newRow("7:30") << 0 << u"7:30"_qs << u"07.30"_qs;
        // A comma means decimal hours, so 7,5 is half past seven. A point separates hours and
        // minutes, which is why 7.75 further down is cleared: there are no 75 minutes in an hour.
        QTest::newRow("7,5") << 1 << u"7,5"_qs << u"07.30"_qs;
        QTest::newRow("1615") << 0 << u"1615"_qs << u"16.15"_qs;
        // 24 is accepted as the end of the day, while 25 is not.
        QTest::newRow("24") << 1 << u"24"_qs << u"24.00"_qs;
        QTest::newRow("25") << 0 << u"25"_qs << QString();
        QTest::newRow("7.75") << 0 << u"7.75"_qs << QString();
        QTest::newRow("tekst") << 1 << u"åtte"_qs << QString();
        QTest::newRow("type") << 2 << u"730"_qs << u"730"_qs;
    }
    void celletolking()
    {
        QFETCH(int, kolonne);
        QFETCH(QString, skrevet);
        QFETCH(QString, vist);
        TArbeidsdagDlg dlg;
        ArbeidsDag plan;
        dlg.Init(&plan);
        QTableWidget* grid = dlg.stringGrid2();
        // The cell is made current before the text is set, because it is leaving the cell that
        // sets off the interpretation. Without the move to row 4 the text would stay as typed.
        grid->setCurrentCell(3, kolonne);
        grid->item(3, kolonne)->setText(skrevet);
        grid->setCurrentCell(4, kolonne);
        QCOMPARE(grid->item(3, kolonne)->text(), vist);
        // The beep is tied to clearing: one when the cell ends up empty, none when the time is
        // rewritten or the type column is left alone.
        QCOMPARE(m_f.lyd.antall, vist.isEmpty() ? 1 : 0);
    }

    // Insert makes the current row blank and pushes the rest down (the last row is lost); delete
    // pulls the rows below up and blanks the last.
    void radInnsettingOgSletting()
    {
        // Each row gets its own times, so a row that moved to the wrong place cannot be mistaken
        // for its neighbour.
        QStringList alle;
        for (int i = 0; i < Dagplanrutenett::AntallRader; ++i)
            alle << QStringLiteral("%1|%2|Timer").arg(i).arg(i + 1);
        Dagplanrutenett r = Rader(alle);
        r.settInnRad(1);
        QCOMPARE(r.rad(0), Rader(alle).rad(0));
        QCOMPARE(r.rad(1), Dagplanrutenett::Rad{});
        QCOMPARE(r.rad(2), Rader(alle).rad(1));
        QCOMPARE(r.rad(98), Rader(alle).rad(97));
        r.slettRad(1);
        QStringList uten = alle;
        uten.removeLast();
        // Insert followed by delete on the same row does not give back the start: the last row
        // fell off on insert and comes back blank, so the expected grid is the original without
        // its last row.
        QCOMPARE(r, Rader(uten));

        // In the dialog: the Insert key on the grid, and Delete from the time menu.
        m_f.aapneGruppevindu(1);
        TArbeidsdagDlg& dlg = *m_f.vindu->arbeidsdagDlg();
        ArbeidsDag plan;
        LeggTilTidsrom(plan, Tidskategori::Normaltid, 8, 12);
        LeggTilTidsrom(plan, Tidskategori::Normaltid, 13, 16);
        dlg.Init(&plan);
        // The dialog is shown and the grid given focus before the key is sent, so that Insert
        // reaches the grid as it would from a user.
        dlg.show();
        QTableWidget* grid = dlg.stringGrid1();
        grid->setFocus();
        grid->setCurrentCell(1, 0);
        QTest::keyClick(grid, Qt::Key_Insert);
        QCOMPARE(Tekst(grid, 3), (QStringList{u"08.00|12.00|Normaltid"_qs, u"||"_qs, u"13.00|16.00|Normaltid"_qs}));
        // The arguments are row and column. Column 1 is a time column and gives the time menu;
        // column 2 gives the type menu.
        QMenu* tidMeny = dlg.Kontekstmeny(grid, 0, 1);
        QVERIFY(tidMeny);
        // Two row commands, 24 hour submenus and the single entry 24.00. Index 2 is therefore hour
        // 0, where the fourth entry is 00.45.
        QCOMPARE(tidMeny->actions().size(), 2 + 24 + 1);
        QCOMPARE(tidMeny->actions()[2]->menu()->actions()[3]->text(), u"00.45"_qs);
        QCOMPARE(tidMeny->actions().last()->text(), u"24.00"_qs);
        tidMeny->actions()[1]->trigger(); // "S&lett linje"
        // Row 0 is gone although the current cell was in row 1, so the command works on the row
        // that was clicked and not on the selection.
        QCOMPARE(Tekst(grid, 2), (QStringList{u"||"_qs, u"13.00|16.00|Normaltid"_qs}));
        // A type from the type menu lands in the type cell right-clicked.
        QMenu* typeMeny = dlg.Kontekstmeny(dlg.stringGrid2(), 0, 2);
        QCOMPARE(typeMeny->actions().size(), 3);
        typeMeny->actions()[1]->trigger();
        QCOMPARE(dlg.stringGrid2()->item(0, 2)->text(), u"Overtid II"_qs);
        // A click outside the rows gives no menu.
        QVERIFY(!dlg.Kontekstmeny(grid, -1, 0));
        dlg.hide();
    }

    // Monday of a demo group: the editor shows the weekday, OK writes the week plan with the blocks
    // as typed (hand-made bytes of the file's records) and raises the change counter.
    void mandagLagres()
    {
        m_f.aapneGruppevindu(1);
        ListPtr g = velgGruppe(3);
        QVERIFY(g);
        const int teller = Systemkontroll.GruppefilEndret;
        // A failing QVERIFY or QCOMPARE in the lambda leaves only the lambda, and a lambda that
        // never ran would fail nothing. The flag proves that the dialog was opened.
        bool sett = false;
        TArbeidsdagDlg::settNesteSvar([&](TArbeidsdagDlg& d) {
            sett = true;
            QCOMPARE(d.edit1()->text(), u"MANDAG"_qs);
            QVERIFY(!d.edit1()->isEnabled());
            QCOMPARE(d.tidsromLabel()->text(), u"Hver mandag"_qs);
            QVERIFY(d.panel1()->isHidden());
            QVERIFY(d.stringGrid1()->isEnabled());
            QVERIFY(!d.limInnArbeidsdag()->isEnabled());
            // The three blank rows clear anything the demo group has after the office day; without
            // them old blocks would end up in the file as well.
            Skriv(d.stringGrid1(), Kontordag + QStringList{QString(), QString(), QString()});
            Skriv(d.stringGrid2(), {u"16|18|Overtid I"_qs, u"||"_qs});
            // Whatever the hidden date fields hold, a weekday passes.
            d.comboFraMnd()->setCurrentIndex(11);
            // December to January would be refused as reversed dates on a special day. The date
            // panel is hidden for a weekday, so the fields must not be tested.
            d.comboTilMnd()->setCurrentIndex(0);
            QVERIFY(d.Button1Click());
        });
        meny(u"Ukedag1"_qs)->trigger();
        QVERIFY(sett);
        // Runs only when a folder for screenshots is set. The dialog is closed with cancel, so the
        // extra opening leaves the saved plan alone.
        if (!Skjermbildemappe().isEmpty()) {
            TArbeidsdagDlg::settNesteSvar([&](TArbeidsdagDlg& d) {
                Skjermbilde(d, QStringLiteral("TArbeidsdagDlg"));
                d.Button2Click();
            });
            meny(u"Ukedag1"_qs)->trigger();
        }
        QVERIFY(Systemkontroll.GruppefilEndret != teller);
        QFile f(m_f.datafil(u"ARBTID3.DTA"_qs));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Four records in the order typed: the three office blocks, then the row from the second
        // grid. Ordinary and imposed blocks share one file and differ only by the type byte. The
        // end of one block repeats as the start of the next because the blocks meet.
        const QByteArray golden = QByteArray::fromHex("840000000000"
                                                      "840000000038"
                                                      "01"
                                                      "0100"
                                                      "840000000038"
                                                      "840000000040"
                                                      "07"
                                                      "0100"
                                                      "840000000040"
                                                      "850000000000"
                                                      "01"
                                                      "0100"
                                                      "850000000000"
                                                      "850000000010"
                                                      "0a"
                                                      "0100");
        // Compared as hex so that a mismatch can be read in the test output.
        QCOMPARE(Ukedagsposter(f.readAll(), 1).toHex(), golden.toHex());
    }

    // A day copied from Monday pastes into Tuesday with both grids; before any copy nothing can be
    // pasted.
    void utklippMellomToPlaner()
    {
        m_f.aapneGruppevindu(1);
        ListPtr g = velgGruppe(1);
        QVERIFY(!Dagutklipp::harInnhold());
        QStringList mandag;
        QStringList mandagPaalagt;
        TArbeidsdagDlg::settNesteSvar([&](TArbeidsdagDlg& d) {
            QVERIFY(!d.limInnArbeidsdag()->isEnabled());
            // Called directly even though the action is disabled: with an empty clipboard it must
            // do nothing. The texts are read after this call, and the check that Monday's first
            // row is not blank would fail if the grid had been wiped.
            d.LimInnArbDagExecute();
            Skriv(d.stringGrid2(), {u"18.00|20.00|Overtid II"_qs});
            mandag = Tekst(d.stringGrid1(), 6);
            mandagPaalagt = Tekst(d.stringGrid2(), 2);
            // The copy takes the grids as they stand on screen, including the overtime row just
            // typed, not the stored plan. That is why it still holds the row after the dialog is
            // cancelled.
            d.KopierArbdagExecute();
            QVERIFY(d.limInnArbeidsdag()->isEnabled());
            d.Button2Click();
        });
        meny(u"Ukedag1"_qs)->trigger();
        QVERIFY(!mandag.first().startsWith(u'|'));
        TArbeidsdagDlg::settNesteSvar([&](TArbeidsdagDlg& d) {
            QCOMPARE(d.tidsromLabel()->text(), u"Hver tirsdag"_qs);
            QVERIFY(d.limInnArbeidsdag()->isEnabled());
            d.LimInnArbDagExecute();
            QCOMPARE(Tekst(d.stringGrid1(), 6), mandag);
            QCOMPARE(Tekst(d.stringGrid2(), 2), mandagPaalagt);
            QVERIFY(d.Button1Click());
        });
        meny(u"Ukedag2"_qs)->trigger();
        // Ukeplan is indexed by weekday with Monday as 1, so this compares Tuesday with the Monday
        // it was copied from.
        QCOMPARE(g->Ukeplan[2].Ordinaer, g->Ukeplan[1].Ordinaer);
        QCOMPARE(g->Ukeplan[2].PaalagtOvertid.size(), std::size_t(1));
        QCOMPARE(g->Ukeplan[2].PaalagtOvertid[0].Kategori, Tidskategori::PaalagtOvertidII);
        // Cancel left Monday as it was.
        QVERIFY(g->Ukeplan[1].PaalagtOvertid.empty());
    }

    // Bad input: each refusal beeps, shows its text and keeps the dialog open with the grids as
    // typed; a block typed and cancelled is gone when the dialog is next prepared.
    void avvisningOgAvbryt()
    {
        m_f.aapneGruppevindu(1);
        TArbeidsdagDlg& dlg = *m_f.vindu->arbeidsdagDlg();
        ArbeidsDag plan;
        LeggTilTidsrom(plan, Tidskategori::Normaltid, 8, 16);
        // A copy of the plan, kept to show that editing works on the grids and reaches the plan
        // only through an accepted OK.
        const ArbeidsDag foer = plan;
        TArbeidsdagDlg::settNesteSvar([&](TArbeidsdagDlg& d) {
            Skriv(d.stringGrid1(), {u"08.00|12.30|Normaltid"_qs, u"12.00|16.00|Normaltid"_qs});
            // Far below the rows of the plan, so the check at the end shows that preparing the
            // dialog clears the grid that far down and not just the rows it fills.
            d.stringGrid1()->item(98, 0)->setText(u"22"_qs);
            QVERIFY(!d.Button1Click());
            QVERIFY(d.isVisible());
            // The refusal moves the selection to the row that failed, the second one, where 12.00
            // comes before the 12.30 above it.
            QCOMPARE(d.stringGrid1()->currentRow(), 1);
            QCOMPARE(Tekst(d.stringGrid1(), 2),
                     (QStringList{u"08.00|12.30|Normaltid"_qs, u"12.00|16.00|Normaltid"_qs}));
            d.Button2Click();
        });
        // Opened without the menu, so no group is needed. A cancelled dialog returns false, and
        // the refused OK before it has left exactly one beep and one message.
        QVERIFY(!dlg.VisUkedag(plan, 3, TArbeidsdagDlg::UkedagTidsrom(3)));
        QCOMPARE(m_f.lyd.antall, 1);
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger,
                 QStringList{u"Ugyldig utfylling av felt. Klokkeslett fra og til må ikke overlappe hverandre."_qs});
        QCOMPARE(plan.Ordinaer, foer.Ordinaer);
        ArbeidsDag annen;
        dlg.Init(&annen);
        QVERIFY(dlg.stringGrid1()->item(98, 0)->text().isEmpty());
        QVERIFY(dlg.stringGrid1()->item(0, 0)->text().isEmpty());
    }

    // Without the right to change groups the plan is shown in disabled grids and OK does nothing.
    void utenRettighet()
    {
        // Opened with 2 where the other tests use 1; this is the window without the right to
        // change groups.
        m_f.aapneGruppevindu(2);
        QVERIFY(velgGruppe(1));
        const QMap<QString, QByteArray> foer = m_f.filer();
        TArbeidsdagDlg::settNesteSvar([&](TArbeidsdagDlg& d) {
            QVERIFY(!d.stringGrid1()->isEnabled());
            QVERIFY(!d.stringGrid2()->isEnabled());
            QVERIFY(!d.button1()->isEnabled());
            QVERIFY(!d.stringGrid1()->item(0, 0)->text().isEmpty());
            // Called directly, past the disabled grid, so the command itself must respect the
            // missing right. The same goes for OK below, which returns false.
            d.SlettExecute();
            QVERIFY(!d.stringGrid1()->item(0, 0)->text().isEmpty());
            QVERIFY(!d.Button1Click());
        });
        meny(u"Ukedag1"_qs)->trigger();
        QVERIFY(m_f.filer() == foer);
    }

    // The special-day items: a calendar range can be renamed and re-dated, an Easter-relative day
    // shows this year's date and a working-day-only date its name; the plan is written at once.
    void fridagMeny_data()
    {
        QTest::addColumn<QString>("navn");
        QTest::addColumn<bool>("navnAapent");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<QString>("tidsrom");
        QTest::newRow("fast") << u"Grunnlovsdag"_qs << true << true << QString();
        // Good Friday falls on 3 April in 2026, two days before Easter Sunday. The text follows
        // the current year, so this row depends on the date the fixture runs with.
        QTest::newRow("påske") << u"Langfredag"_qs << false << false << u"Dato i år: 03/04"_qs;
        QTest::newRow("hverdag") << u"Nyttårsaften"_qs << false << false << u"Nyttårsaften"_qs;
    }
    void fridagMeny()
    {
        QFETCH(QString, navn);
        QFETCH(bool, navnAapent);
        QFETCH(bool, panel);
        QFETCH(QString, tidsrom);
        m_f.aapneGruppevindu(1);
        ListPtr g = velgGruppe(1);
        // The day is added after the first menu was built, so the menu has to be rebuilt before
        // the item can be found.
        QVERIFY(LeggTilFridag(*g, ArbeidsDag(), TekstTilLagret(u"Nyttårsaften"_qs), 31, 31, 252, 252));
        LagreFridager(*g);
        m_f.vindu->ByggArbeidstidMeny();
        int k = 0;
        // The object name is the letter F followed by the number of the special day; cutting the
        // first letter leaves the number. If no text matches, k stays 0 and the next check stops
        // the test.
        for (const QAction* a : m_f.vindu->fridagerMeny()->actions())
            if (a->text() == navn)
                k = a->objectName().mid(1).toInt();
        QVERIFY(k > 0);
        const int teller = Systemkontroll.GruppefilEndret;
        TArbeidsdagDlg::settNesteSvar([&](TArbeidsdagDlg& d) {
            QCOMPARE(d.edit1()->text(), navn);
            QCOMPARE(d.edit1()->isEnabled(), navnAapent);
            QCOMPARE(!d.panel1()->isHidden(), panel);
            QCOMPARE(d.tidsromLabel()->text(), tidsrom);
            // Only the calendar range may change its name and dates. The other two kinds keep
            // theirs, so for them just the plan is typed.
            if (panel) {
                QCOMPARE(d.spinEdit1()->value(), 17);
                QCOMPARE(d.comboFraMnd()->currentText(), u"mai"_qs);
                d.edit1()->setText(u"Nasjonaldag"_qs);
                d.spinEdit2()->setValue(18);
            }
            Skriv(d.stringGrid1(), {u"10|14|Normaltid"_qs});
            QVERIFY(d.Button1Click());
        });
        meny(QStringLiteral("F%1").arg(k))->trigger();
        QVERIFY(Systemkontroll.GruppefilEndret != teller);
        QFile f(m_f.datafil(u"FRIDAG1.DTA"_qs));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray fil = f.readAll();
        // The name field is a length byte and 20 bytes of text: 0x0b is 11 for Nasjonaldag, and
        // nine zeros fill the rest. Day and month follow as two bytes each with the low byte
        // first, then the number of blocks.
        if (panel) {
            // Name, dates 17/5 to 18/5, one block 10.00 to 14.00 Normaltid.
            const QByteArray golden = QByteArray::fromHex("0b") + QByteArray("Nasjonaldag") + QByteArray(9, '\0') +
                                      QByteArray::fromHex("1100"
                                                          "0500"
                                                          "1200"
                                                          "0500"
                                                          "01"
                                                          "840000000020"
                                                          "840000000060"
                                                          "01");
            QVERIFY2(fil.contains(golden), fil.toHex().constData());
        } else {
            const QByteArray blokk = QByteArray::fromHex("840000000020840000000060"
                                                         "01");
            // The stored name is padded with zeros to 20 bytes. Looking for the padding too means
            // that a longer name starting the same way does not match.
            QVERIFY(fil.contains(TekstTilLagret(navn) + QByteArray(20 - TekstTilLagret(navn).size(), '\0')));
            QVERIFY(fil.contains(blokk));
        }
    }

    // New dates that overlap another special day are refused with a beep and the message; nothing is
    // written and the special day keeps its name, dates and plan.
    void fridagOverlapp()
    {
        m_f.aapneGruppevindu(1);
        ListPtr g = velgGruppe(1);
        const QMap<QString, QByteArray> foer = m_f.filer();
        int k = 0;
        for (const QAction* a : m_f.vindu->fridagerMeny()->actions())
            if (a->text() == u"Grunnlovsdag"_qs)
                k = a->objectName().mid(1).toInt();
        TArbeidsdagDlg::settNesteSvar([&](TArbeidsdagDlg& d) {
            // Moves the start from 17 to 1 May while the end stays, so the range now runs into
            // another special day.
            d.spinEdit1()->setValue(1);
            d.edit1()->setText(u"Mai"_qs);
            Skriv(d.stringGrid1(), {u"10|14|Normaltid"_qs});
            // OK succeeds here because the dialog only judges its own fields. The collision with
            // other days is found after it has closed, which is why the group must be put back as
            // it was.
            QVERIFY(d.Button1Click());
        });
        meny(QStringLiteral("F%1").arg(k))->trigger();
        QCOMPARE(m_f.lyd.antall, 1);
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger, QStringList{u"Feil. Datoer for fridager overlapper hverandre."_qs});
        QVERIFY(m_f.filer() == foer);
        // The number from the action name also finds the day in the group, so the object in memory
        // is checked as well as the files.
        const FriDagPtr f = HentFridag(*g, k);
        QCOMPARE(TekstFraLagret(f->Navn), u"Grunnlovsdag"_qs);
        QCOMPARE(int(f->FraDag), 17);
        QVERIFY(f->Ordinaer.empty());
    }

    // The date panel of a calendar range: a to-date before the from-date and an empty name are
    // refused, each with a beep and its message, and what was typed stays.
    void fridagDatoAvvisning()
    {
        m_f.aapneGruppevindu(1);
        velgGruppe(1);
        const QMap<QString, QByteArray> foer = m_f.filer();
        QAction* grunnlovsdag = nullptr;
        for (QAction* a : m_f.vindu->fridagerMeny()->actions())
            if (a->text() == u"Grunnlovsdag"_qs)
                grunnlovsdag = a;
        QVERIFY(grunnlovsdag);
        TArbeidsdagDlg::settNesteSvar([&](TArbeidsdagDlg& d) {
            // The range becomes 17 May to 16 May, which is refused.
            d.spinEdit2()->setValue(16);
            QVERIFY(!d.Button1Click());
            QCOMPARE(d.spinEdit2()->value(), 16);
            // June as the to-month makes the dates valid again, 17 May to 16 June, so the second
            // refusal can only come from the name. Two spaces count as an empty name.
            d.comboTilMnd()->setCurrentIndex(5);
            d.edit1()->setText(u"  "_qs);
            QVERIFY(!d.Button1Click());
            QVERIFY(d.isVisible());
            d.Button2Click();
        });
        grunnlovsdag->trigger();
        // One beep per refusal, with the messages in the order of the attempts; the cancel adds
        // none.
        QCOMPARE(m_f.lyd.antall, 2);
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger,
                 (QStringList{u"Feil. Til dato er mindre enn fra dato!"_qs, u"Navn på fridag må fylles ut!"_qs}));
        QVERIFY(m_f.filer() == foer);
    }

    // A rota week's weekday shows its week in the period text and is written to that week's file.
    void turnusukedag()
    {
        m_f.aapneGruppevindu(1);
        ListPtr g = velgGruppe(2);
        QVERIFY(AntallTurnusUker(2) >= 3);
        // A rota group is edited week by week, so the ordinary week-plan menu is closed to it.
        QVERIFY(!m_f.vindu->ukeplanMeny()->menuAction()->isEnabled());
        const QByteArray uke1 = m_f.filer().value(u"ARBTID2.DTA"_qs);
        TArbeidsdagDlg::settNesteSvar([&](TArbeidsdagDlg& d) {
            QCOMPARE(d.edit1()->text(), u"FREDAG"_qs);
            QCOMPARE(d.tidsromLabel()->text(), u"Hver fredag i uke 2"_qs);
            Skriv(d.stringGrid1(), {u"06|14|Normaltid"_qs, u"||"_qs, u"||"_qs, u"||"_qs});
            QVERIFY(d.Button1Click());
        });
        // The name holds week and weekday: week 2, day 5, which is Friday.
        meny(u"T2_5"_qs)->trigger();
        // Weeks are counted from 0 in the group, so week 2 is variant 1 and goes to the file
        // ending in U01. The first week lives in the DTA file, which must stay byte for byte the
        // same.
        QCOMPARE(int(g->Variant), 1);
        const QMap<QString, QByteArray> etter = m_f.filer();
        QCOMPARE(etter.value(u"ARBTID2.DTA"_qs), uke1);
        // A single record is expected for Friday: the blank rows written above removed the demo
        // group's other blocks in the first four rows.
        QCOMPARE(Ukedagsposter(etter.value(u"ARBTID2.U01"_qs), 5).toHex(), QByteArray::fromHex("830000000040"
                                                                                               "840000000060"
                                                                                               "01"
                                                                                               "0500")
                                                                               .toHex());
    }
};

// The dialogs are real widgets, so a full application object has to exist before the tests run.
QTEST_MAIN(TestDagplan)
#include "tst_Dagplan.moc"
