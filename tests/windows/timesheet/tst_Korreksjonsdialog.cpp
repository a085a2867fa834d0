/*
 * Checks the dialog for a manual timesheet correction, first alone and then as the corrections
 * panel opens it. The early tests fill a TManuellEndringForm through Init from a one-line list and
 * read back its fields, its refusals and where the focus goes. The later ones open a whole
 * timesheet with VisTimeliste; since that window and the dialog are modal, each is driven by a
 * script handed to settNesteSvar before the call that opens it. What the panel saves is then
 * compared with the corrections file of May 2026, byte by byte or as records read back. The
 * scripts outlive the call that set them, so they are cleared after use and again in cleanup.
 */
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

#include "core/data/DatoKlokke.h"
#include "core/data/Korreksjoner.h"
#include "core/data/Tekstverktoy.h"
#include "core/engine/Ansattregister.h"
#include "tests/support/Skjermbilde.h"
#include "tests/support/Timelistefikstur.h"
#include "tests/windows/timesheet/Timelistevindufikstur.h"
#include "windows/common/Vindusgrensesnitt.h"
#include "windows/timesheet/Korreksjonslinjer.h"
#include "windows/timesheet/Korreksjonspanel.h"
#include "windows/timesheet/Lagrespoersmaal.h"
#include "windows/timesheet/TManuellEndringForm.h"
#include "windows/timesheet/TVisetid.h"
#include "windows/timesheet/Timelistevinduer.h"

using namespace Qt::StringLiterals;

namespace {

namespace F = Timelistefikstur;

// A list as the panel's, with one selected line of the given columns and texts.
struct Liste {
    QTableWidget tabell;
    // With fewer texts than headings the remaining cells get no item at all, which is not the same
    // as an empty text: Init leaves the field of a missing item alone but clears the field of an
    // empty one.
    Liste(const QStringList& overskrifter, const QStringList& tekster)
    {
        tabell.setColumnCount(int(overskrifter.size()));
        tabell.setHorizontalHeaderLabels(overskrifter);
        tabell.setRowCount(1);
        for (int k = 0; k < tekster.size(); ++k)
            tabell.setItem(0, k, new QTableWidgetItem(tekster[k]));
        // Init reads the current line of the list, so a line has to be current before the list is
        // handed over.
        tabell.setCurrentCell(0, 0);
    }
};

QStringList Timer(const TManuellEndringForm& d)
{
    QStringList t;
    for (int i = 0; i < TManuellEndringForm::AntallTimefelt; ++i)
        t << d.timefelt(i)->text();
    return t;
}

// Svar holds the comment, the pay action, the 7 hour fields and then the 5 day counts, 14 texts in
// all; skipping 2 + 7 = 9 leaves the day counts.
QStringList Dager(const TManuellEndringForm& d)
{
    return d.Svar().mid(2 + TManuellEndringForm::AntallTimefelt);
}

// One text for each of the 16 columns, in the order of Korreksjonslinjer::Overskrifter. The hour
// texts all differ, and so do the day counts, so a value that lands in the wrong field shows.
QStringList FullLinje(const QString& loenn)
{
    return {QStringLiteral("02/05/26"),
            QStringLiteral("Lise Leder"),
            QStringLiteral("Glemt stempling"),
            loenn,
            QStringLiteral("1.30"),
            QStringLiteral("2.00"),
            QStringLiteral("0.15"),
            QStringLiteral("0.30"),
            QStringLiteral("0.45"),
            QStringLiteral("1.00"),
            QStringLiteral("-7.30"),
            QStringLiteral("1"),
            QStringLiteral("2"),
            QStringLiteral("3"),
            QStringLiteral("-4"),
            QStringLiteral("5")};
}

// A failed QVERIFY in here returns from this helper only; the failure is recorded, but the calling
// test goes on.
void Aktiver(QWidget& w)
{
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// The offsets of a correction record in "K<year>-<month>.DTA", written out here by hand so that the
// file is checked against its layout and not against the code that writes it.
struct Postbytes {
    // Starts as all zeros at full record size, so every byte a test does not set is expected to be
    // zero in the file, the space behind a short text included.
    QByteArray b = QByteArray(Korreksjon::Storrelse, '\0');
    // Low byte first: day number 46152 is 0xB448 and is stored as 48 B4.
    void u16(int pos, int v)
    {
        b[pos] = char(v & 0xff);
        b[pos + 1] = char((v >> 8) & 0xff);
    }
    // A length byte followed by the text, so "Syk" at 137 becomes 3 at 137 and the letters from
    // 138. The replacement is as long as what it covers, which keeps the later offsets in place.
    void streng(int pos, const QByteArray& s)
    {
        b[pos] = char(s.size());
        b.replace(pos + 1, s.size(), s);
    }
    // Takes exactly 12 hex digits. Fewer or more would change the length of the record and move
    // everything behind it.
    void real(int pos, const QByteArray& seks) { b.replace(pos, 6, QByteArray::fromHex(seks)); }
};

} // namespace

// One fixture serves the whole class: foerAlle and etterAlle enclose the run, while start and rydd
// enclose each test, and each data row too.
class TestKorreksjonsdialog : public QObject {
    Q_OBJECT

    Timelistevindufikstur m_f;

private slots:
    void initTestCase() { m_f.foerAlle(); }
    void cleanupTestCase() { m_f.etterAlle(); }
    void init() { m_f.start(); }
    // A test that fails half-way returns before it has cleared its own scripts. They are held per
    // class, not per window, so they would otherwise answer a dialog in the next test.
    void cleanup()
    {
        TManuellEndringForm::settNesteSvar({});
        Korreksjonspanel::SettRedigering({});
        Lagrespoersmaal::settNesteSvar({});
        Vindusgrensesnitt::nullstillSkript();
        m_f.rydd();
    }

    // The fields take the list's columns by their names, whatever order the list has them in; a
    // column or text the line lacks leaves its field as it was.
    void linjeTilFelt_data()
    {
        QTest::addColumn<QStringList>("overskrifter");
        QTest::addColumn<QStringList>("tekster");
        QTest::addColumn<int>("operasjon");
        QTest::addColumn<QString>("kommentar");
        QTest::addColumn<int>("loenn");
        QTest::addColumn<QStringList>("timer");
        QTest::addColumn<QStringList>("dager");

        const QStringList alle = Korreksjonslinjer::Overskrifter();
        const QStringList fulleTimer{u"1.30"_s, u"2.00"_s, u"0.15"_s, u"0.30"_s, u"0.45"_s, u"1.00"_s, u"-7.30"_s};
        const QStringList fulleDager{u"1"_s, u"2"_s, u"3"_s, u"-4"_s, u"5"_s};
        // These must match what linjeTilFelt puts in the fields first; a field that Init should
        // leave alone is recognised by still holding 9.99 or 9.
        const QStringList uendretTimer(7, QStringLiteral("9.99"));
        const QStringList uendretDager(5, QStringLiteral("9"));
        QTest::newRow("full linje") << alle << FullLinje(Korreksjonslinjer::TrekkILoenn) << 2 << "Glemt stempling" << 1
                                    << fulleTimer << fulleDager;
        QTest::newRow("til utbetaling") << alle << FullLinje(Korreksjonslinjer::TilUtbetaling) << 2 << "Glemt stempling"
                                        << 2 << fulleTimer << fulleDager;
        // The fields start with pay action 2, so the 0 expected here means that an empty pay text
        // actively selects no action.
        QTest::newRow("ingen lønnstekst")
            << alle << FullLinje(QString()) << 2 << "Glemt stempling" << 0 << fulleTimer << fulleDager;
        // The list writes this action as "trekk i lønn". With a capital T it is not recognised,
        // and the choice falls back to 0 instead of staying at 2.
        QTest::newRow("ukjent lønnstekst") << alle << FullLinje(QStringLiteral("Trekk i lønn")) << 2
                                           << "Glemt stempling" << 0 << fulleTimer << fulleDager;
        QTest::newRow("ingen handling") << alle << FullLinje(TManuellEndringForm::IngenHandling) << 2
                                        << "Glemt stempling" << 0 << fulleTimer << fulleDager;
        // All 16 items exist but are empty, so every field is emptied; compare the next row, where
        // the items are missing.
        QTest::newRow("tom linje") << alle << QStringList(16, QString()) << 2 << "" << 0 << QStringList(7, QString())
                                   << QStringList(5, QString());
        // The first 7 texts reach as far as the third hour column: 1.30, 2.00 and 0.15 are taken,
        // while the last four hour fields and all the day counts keep their earlier values.
        QTest::newRow("færre tekster") << alle << FullLinje(Korreksjonslinjer::TrekkILoenn).mid(0, 7) << 2
                                       << "Glemt stempling" << 1 << (fulleTimer.mid(0, 3) + uendretTimer.mid(3))
                                       << uendretDager;
        // The column order of the other numbering: sick hours before paid absence, and "Endret av" last.
        QStringList byttet = alle;
        // Headings and texts are rearranged in the same way, so the expected fields equal those of
        // the full line. A dialog that read by position would swap 1.00 and -7.30 and miss the
        // comment.
        byttet.swapItemsAt(9, 10);
        byttet.move(1, 15);
        QStringList byttetTekster = FullLinje(Korreksjonslinjer::TilUtbetaling);
        byttetTekster.swapItemsAt(9, 10);
        byttetTekster.move(1, 15);
        QTest::newRow("annen rekkefølge")
            << byttet << byttetTekster << 2 << "Glemt stempling" << 2 << fulleTimer << fulleDager;
        // Column 3, the pay action, is cut from both lists, and the "x" goes with it. With no such
        // heading the choice stays at the 2 set beforehand.
        QTest::newRow("uten lønnskolonne")
            << (alle.mid(0, 3) + alle.mid(4)) << (FullLinje(u"x"_s).mid(0, 3) + FullLinje(u"x"_s).mid(4)) << 2
            << "Glemt stempling" << 2 << fulleTimer << fulleDager;
        // Operation 1 is a new line: the selected line is not read, although one is there, and the
        // comment, choice, hours and counts all stay as they were.
        QTest::newRow("ny linje") << alle << FullLinje(Korreksjonslinjer::TrekkILoenn) << 1 << "forrige" << 2
                                  << uendretTimer << uendretDager;
    }

    void linjeTilFelt()
    {
        QFETCH(QStringList, overskrifter);
        QFETCH(QStringList, tekster);
        QFETCH(int, operasjon);
        QFETCH(QString, kommentar);
        QFETCH(int, loenn);
        QFETCH(QStringList, timer);
        QFETCH(QStringList, dager);

        // What a field held before, so that a field left alone shows.
        TManuellEndringForm d;
        // The two empty texts are the date and the name, which have no field in the dialog; then
        // come the comment, the pay action, 7 hour texts and 5 counts, which makes 16.
        Liste forrige(Korreksjonslinjer::Overskrifter(),
                      QStringList{u""_s, u""_s, u"forrige"_s, Korreksjonslinjer::TilUtbetaling} +
                          QStringList(7, u"9.99"_s) + QStringList(5, u"9"_s));
        d.Init(&forrige.tabell, 2, true);

        Liste liste(overskrifter, tekster);
        // The same dialog object is initialised a second time, so whatever this call does not
        // write is still there from the first.
        d.Init(&liste.tabell, operasjon, true);
        QCOMPARE(d.kommentarEdit()->text(), kommentar);
        QCOMPARE(d.valgtLoennshandling(), loenn);
        QCOMPARE(Timer(d), timer);
        QCOMPARE(Dager(d), dager);
        // Init alone places the grid on the first count. It is parked below the rows only once the
        // dialog is activated, which this test never does.
        QCOMPARE(d.stringGrid1()->currentRow(), 0);
        QCOMPARE(d.stringGrid1()->currentColumn(), 2);
    }

    // The memo explains the chosen pay action, also as Init selects it.
    void memo_data()
    {
        QTest::addColumn<int>("valg");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("ingen handling") << 0 << "Ingen overføring til lønn.";
        QTest::newRow("trekk i lønn") << 1 << "Absoluttverdien av timetotaler eller fravær skal føre til trekk i lønn.";
        QTest::newRow("til utbetaling")
            << 2 << "Absoluttverdien av totaler i timer eller dager skal godtgjøres eller utbetales.";
    }

    void memo()
    {
        QFETCH(int, valg);
        QFETCH(QString, tekst);
        TManuellEndringForm d;
        // A new line needs no list, so a null table is accepted with operation 1.
        d.Init(nullptr, 1, true);
        QCOMPARE(d.memo1()->toPlainText(), QStringLiteral("Ingen overføring til lønn."));
        d.radioknapp(valg)->click();
        QCOMPARE(d.memo1()->toPlainText(), tekst);
        QVERIFY(d.memo1()->isReadOnly());

        // A second dialog that nobody clicks in: the memo has to follow from Init selecting the
        // action. The pay text is taken from the button itself, so this also requires the button
        // captions to be the texts Init recognises in a line.
        TManuellEndringForm ny;
        Liste liste(Korreksjonslinjer::Overskrifter(), FullLinje(d.radioknapp(valg)->text()));
        ny.Init(&liste.tabell, 2, true);
        QCOMPARE(ny.memo1()->toPlainText(), tekst);
    }

    // Without the administrator flag the dialog can only be cancelled.
    void okBareForAdministrator()
    {
        TManuellEndringForm d;
        Liste liste(Korreksjonslinjer::Overskrifter(), FullLinje(Korreksjonslinjer::TrekkILoenn));
        d.Init(&liste.tabell, 2, false);
        QVERIFY(!d.okKnapp()->isEnabled());
        QVERIFY(d.avbrytKnapp()->isEnabled());
        QVERIFY(!d.hjelpKnapp()->isVisibleTo(&d));
        // Return tries the default button, and the direct call goes round the disabled OK button
        // altogether. visModalt must still give false, so OKBtnClick has to check the
        // administrator flag itself.
        TManuellEndringForm::settNesteSvar([](TManuellEndringForm& v) {
            QTest::keyClick(&v, Qt::Key_Return);
            v.OKBtnClick();
        });
        QVERIFY(!d.visModalt());
    }

    // OK reads every field as saving the list will; the first refused one shows its refusal with a
    // beep, takes the focus, and the dialog stays open.
    void okSjekker_data()
    {
        // Every row gives the field, the text typed there and whether OK takes it. Hours are h.mm
        // with minutes below 60, so 1.30 passes while 1.60 and 7.75 do not; 2:15 and 1,5 pass as
        // well. Day counts are whole numbers from -31 to 31, both ends included, and an empty
        // field is fine in either kind.
        QTest::addColumn<int>("felt"); // 0..6 the hour fields, 11..15 the day rows 1..5
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("godtatt");
        QTest::newRow("fleksitid h.mm") << 0 << "1.30" << true;
        QTest::newRow("fleksitid negativ") << 0 << "-0.45" << true;
        QTest::newRow("fleksitid tom") << 0 << "" << true;
        QTest::newRow("fleksitid kolon") << 0 << "2:15" << true;
        QTest::newRow("fleksitid desimal med komma") << 0 << "1,5" << true;
        QTest::newRow("fleksitid 60 minutter") << 0 << "1.60" << false;
        QTest::newRow("timer bokstaver") << 1 << "to" << false;
        QTest::newRow("overtid III komma uten tall") << 4 << "," << false;
        QTest::newRow("syk siste felt") << 6 << "7.75" << false;
        QTest::newRow("ferie 31") << 11 << "31" << true;
        QTest::newRow("ferie -31") << 11 << "-31" << true;
        QTest::newRow("ferie 32") << 11 << "32" << false;
        QTest::newRow("syk -32") << 13 << "-32" << false;
        QTest::newRow("perm u/lønn brøk") << 15 << "1.5" << false;
        QTest::newRow("perm u/lønn tom") << 15 << "" << true;
    }

    void okSjekker()
    {
        QFETCH(int, felt);
        QFETCH(QString, tekst);
        QFETCH(bool, godtatt);
        TManuellEndringForm d;
        d.Init(nullptr, 1, true);
        Aktiver(d);
        // Turns the field number into a day row counted from 1: field 13 gives row 3, which is
        // item row 2 in the grid.
        const int dagrad = felt - 10;
        if (felt < TManuellEndringForm::AntallTimefelt)
            d.timefelt(felt)->setText(tekst);
        else
            d.stringGrid1()->item(dagrad - 1, 2)->setText(tekst);
        // A bad field after the typed one shows that the checks stop at the first.
        d.timefelt(6)->setText(felt < 6 ? QStringLiteral("x") : d.timefelt(6)->text());
        // Counted just before OK, so that only a beep from this press is measured.
        const int pip = m_f.lyd.antall;
        d.OKBtnClick();
        QStringList& meldinger = m_f.miljoe->grensesnitt.meldinger;
        // With an "x" in the last hour field, a good text in fields 0 to 5 cannot be seen to pass
        // until OK has moved on and stopped at field 6. That refusal is checked first; then the
        // field is emptied and OK is pressed again.
        if (godtatt && felt < 6) {
            // Refused at the later field instead.
            QVERIFY(d.isVisible());
            // The expected message comes from the same parser, so this ties down which refusal is
            // shown, not its wording.
            QCOMPARE(meldinger, QStringList{LesKlokkeslett(QStringLiteral("x")).feil});
            QCOMPARE(QApplication::focusWidget(), d.timefelt(6));
            // The first refusal is removed here, since an accepted dialog is expected to leave the
            // message list empty.
            meldinger.clear();
            d.timefelt(6)->clear();
            d.OKBtnClick();
        }
        if (godtatt) {
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QVERIFY(meldinger.isEmpty());
            // 2 leading texts, 7 hours and 5 day counts.
            QCOMPARE(d.Svar().size(), 14);
            return;
        }
        QVERIFY(d.isVisible());
        QCOMPARE(m_f.lyd.antall, pip + 1);
        // The message must belong to the typed field and be the only one. For fields 0 to 4 the
        // "x" further on would have added its own if the checks had continued.
        if (felt < TManuellEndringForm::AntallTimefelt) {
            QCOMPARE(meldinger, QStringList{LesKlokkeslett(tekst).feil});
            QCOMPARE(QApplication::focusWidget(), d.timefelt(felt));
        } else {
            // The limits repeat the dialog's own, -31 to 31, because the refusal text is produced
            // from them.
            QCOMPARE(meldinger, QStringList{TekstTilHeltall(tekst, -31, 31).feil});
            QCOMPARE(QApplication::focusWidget(), d.stringGrid1());
            QCOMPARE(d.stringGrid1()->currentRow(), dagrad - 1);
            QCOMPARE(d.stringGrid1()->currentColumn(), 2);
        }
    }

    // Activation starts in the comment with the grid's selection parked below the rows; entering the
    // grid starts at the first count, typing there stays there, and leaving parks it again.
    void fokus()
    {
        TManuellEndringForm d;
        d.Init(nullptr, 1, true);
        Aktiver(d);
        QCOMPARE(QApplication::focusWidget(), d.kommentarEdit());
        QTableWidget* grid = d.stringGrid1();
        // Skjultrad is one higher than the table's own row index, hence the minus one.
        QCOMPARE(grid->currentRow(), TManuellEndringForm::Skjultrad - 1);
        QCOMPARE(grid->rowAt(0), 0); // the rows stay in view
        grid->setFocus();
        QCOMPARE(grid->currentRow(), 0);
        QCOMPARE(grid->currentColumn(), 2);
        // From row 0 two steps down lead to row 2, where typing opens an editor in the cell.
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClicks(grid, QStringLiteral("3"));
        // Enter ends the typing in the cell and leaves the dialog open.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Lets events queued by the closing editor run, so that a late move of the current row
        // would be seen below.
        QCoreApplication::processEvents();
        QVERIFY(d.isVisible());
        QCOMPARE(grid->item(2, 2)->text(), QStringLiteral("3"));
        QCOMPARE(grid->currentRow(), 2);
        d.timefelt(0)->setFocus();
        QCOMPARE(grid->currentRow(), TManuellEndringForm::Skjultrad - 1);
        QCOMPARE(Dager(d), (QStringList{u""_s, u""_s, u"3"_s, u""_s, u""_s}));

        // OK pressed while a count is still being typed takes it.
        grid->setFocus();
        // Focus has entered the grid anew, so the typing starts over in the first row, not in row
        // 2 where it ended.
        QTest::keyClicks(grid, QStringLiteral("4"));
        // The focus sits in the cell editor, which proves that the 4 is not yet in the table.
        // click() does not move the focus, so OK must itself bring the open editor's text in
        // before it reads the counts.
        QVERIFY(QApplication::focusWidget() != grid);
        d.okKnapp()->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(Dager(d), (QStringList{u"4"_s, u""_s, u"3"_s, u""_s, u""_s}));
    }

    // The panel of the timesheet with the dialog scripted: a new line, the line changed, a second new
    // line, and the corrections file after "Lagre".
    void panelTilFil()
    {
        InstallerTimelistevinduer();
        // The whole file is compared at the end, so corrections from elsewhere must not be in it.
        QFile::remove(HentKorreksjonsfilnavn(5, 2026));
        // The checks in the script return only from the script, and a script that never ran would
        // check nothing; this flag shows that the window was really opened.
        bool vist = false;
        TVisetid::settNesteSvar([&](TVisetid& v) {
            vist = true;
            v.resize(1100, 760);
            v.VisManuelleKorrigeringer();
            Korreksjonspanel* p = v.korreksjonspanel();
            QVERIFY(p->nyKnapp()->isEnabled());
            QVERIFY(p->endreKnapp()->isEnabled());

            // Has to be set before the action is triggered: trigger() returns only when the dialog
            // is closed, and the lines are examined straight after it.
            TManuellEndringForm::settNesteSvar([](TManuellEndringForm& d) {
                QVERIFY(d.okKnapp()->isEnabled());
                QVERIFY(d.kommentarEdit()->text().isEmpty());
                d.kommentarEdit()->setText(QStringLiteral("Kurs på Røros"));
                d.radioknapp(1)->click();
                d.timefelt(0)->setText(QStringLiteral("1.30"));
                d.stringGrid1()->item(0, 2)->setText(QStringLiteral("2"));
                d.okKnapp()->click();
            });
            p->nyKnapp()->trigger();
            QCOMPARE(p->Linjer().size(), 1);
            // The first two columns, date and name, are the panel's own; the 14 that follow have
            // the order of the dialog's answer.
            QCOMPARE(p->Linjer().first().mid(2),
                     (QStringList{u"Kurs på Røros"_s, u"trekk i lønn"_s, u"1.30"_s, u""_s, u""_s, u""_s, u""_s, u""_s,
                                  u""_s, u"2"_s, u""_s, u""_s, u""_s, u""_s}));

            // The change applies to the selected line, so one is selected first. The dialog must
            // then show what the first one returned.
            p->liste()->selectRow(0);
            TManuellEndringForm::settNesteSvar([](TManuellEndringForm& d) {
                QCOMPARE(d.kommentarEdit()->text(), QStringLiteral("Kurs på Røros"));
                QCOMPARE(d.valgtLoennshandling(), 1);
                QCOMPARE(d.timefelt(0)->text(), QStringLiteral("1.30"));
                d.timefelt(1)->setText(QStringLiteral("-0.45"));
                d.radioknapp(2)->click();
                d.stringGrid1()->item(4, 2)->setText(QStringLiteral("-3"));
                d.okKnapp()->click();
            });
            p->endreKnapp()->trigger();
            QCOMPARE(p->Linjer().first().mid(2),
                     (QStringList{u"Kurs på Røros"_s, u"til utbetaling"_s, u"1.30"_s, u"-0.45"_s, u""_s, u""_s, u""_s,
                                  u""_s, u""_s, u"2"_s, u""_s, u""_s, u""_s, u"-3"_s}));

            TManuellEndringForm::settNesteSvar([](TManuellEndringForm& d) {
                d.kommentarEdit()->setText(QStringLiteral("Syk"));
                d.timefelt(6)->setText(QStringLiteral("7.30"));
                d.okKnapp()->click();
            });
            p->nyKnapp()->trigger();
            // A cancelled dialog adds nothing.
            TManuellEndringForm::settNesteSvar([](TManuellEndringForm& d) { d.avbrytKnapp()->click(); });
            p->nyKnapp()->trigger();
            QCOMPARE(p->Linjer().size(), 2);
            QCOMPARE(p->Linjer()[1].mid(2), (QStringList{u"Syk"_s, u"ingen handling"_s, u""_s, u""_s, u""_s, u""_s,
                                                         u""_s, u""_s, u"7.30"_s, u""_s, u""_s, u""_s, u""_s, u""_s}));
            p->lagreKnapp()->trigger();
            QVERIFY(!p->LagreAktiv());
        });
        // Employee 2 opens the month of employee 1, and the records name both: the one who
        // registers at offset 11 and the owner at 74. The window is opened on day 11, yet the
        // records are expected to be dated the 12th, so the date stored is not the day on view.
        VisTimeliste(FinnAnsatt(F::Ansatt1), FinnAnsatt(2), 11, 5, 2026);
        TVisetid::settNesteSvar({});
        QVERIFY(vist);

        QFile fil(HentKorreksjonsfilnavn(5, 2026));
        QVERIFY(fil.open(QIODevice::ReadOnly));
        const QByteArray innhold = fil.readAll();

        const int idag = 46152; // 12 May 2026 counted from 1 January 1900
        // Ties the number written by hand to the program's own day count before it is used in the
        // expected bytes.
        QCOMPARE(DagNr(12, 5, 2026), idag);
        // The part the two records share: employee number 1, the date, month 5, year 2026 and both
        // names. The pay action is the single byte at 315.
        auto post = [&](const QByteArray& kommentar, int loenn) {
            Postbytes p;
            p.u16(1, 1);
            p.u16(3, idag);
            p.u16(7, 5);
            p.u16(9, 2026);
            p.streng(11, QByteArrayLiteral("Ansatt Nummer 2"));
            p.streng(74, QByteArrayLiteral("Ansatt Nummer 1"));
            p.streng(137, kommentar);
            p.b[315] = char(loenn);
            return p;
        };
        Postbytes kurs = post(QByteArrayLiteral("Kurs p\x86 R\x9bros"), 2); // å and ø as the DOS Nordic bytes
        // In the 6-byte real the first byte is the exponent, biased by 129, and the last holds the
        // sign and the top of the fraction. 81 gives a factor of 1 and 40 a fraction of one half:
        // 1.5, typed as 1.30.
        kurs.real(238, "810000000040");                                     // flexitime 1.5
        // 80 gives a factor of one half and c0 the sign and a fraction of one half: -0.75, typed
        // as -0.45.
        kurs.real(244, "8000000000c0");                                     // hours -0.75
        kurs.b[280] = char(2);                                              // paid holiday days
        // A signed byte, where 0xfd is -3. The five counts lie one byte apart from 280, so the
        // fifth is at 284.
        kurs.b[284] = char(0xfd);                                           // unpaid leave days -3
        Postbytes syk = post(QByteArrayLiteral("Syk"), 0);
        // 83 gives a factor of 4 and 70 a fraction of 0.875: 7.5, typed as 7.30. Offset 268 is 238
        // plus five times six, the sixth place, although sick hours are the seventh hour field in
        // the dialog.
        syk.real(268, "830000000070"); // sick hours 7.5
        // Equality of the whole file also settles that there are two records, in the order they
        // were entered. Hex text makes a difference readable in the test log.
        QCOMPARE(innhold.toHex(' '), (kurs.b + syk.b).toHex(' '));
    }

    // Without right 7, or on a locked day, a double click on a line opens it in the correction window
    // to look at: filled from the line and OK off, so neither the line nor the file changes.
    void dobbeltklikkViserLinjen_data()
    {
        // The rows reach the same outcome in two ways: day 11 is open but the employee lacks the
        // right, while on day 2 the administrator has it and the lock on the day decides.
        QTest::addColumn<bool>("administrator");
        QTest::addColumn<int>("dag");
        QTest::newRow("ansatt uten rett 7") << false << 11;
        QTest::newRow("administrator på sperret dag") << true << 2;
    }

    void dobbeltklikkViserLinjen()
    {
        QFETCH(bool, administrator);
        QFETCH(int, dag);
        InstallerTimelistevinduer();
        QFile::remove(HentKorreksjonsfilnavn(5, 2026));
        Korreksjon k;
        k.Ansattnr = F::Ansatt1;
        k.OpprettetDato = static_cast<std::uint16_t>(DagNr(2, 5, 2026));
        k.Mnd = 5;
        k.Aar = 2026;
        k.RegistrertAv = QByteArrayLiteral("Lise Leder");
        k.AnsattNavn = QByteArrayLiteral("Ansatt Nummer 1");
        k.Kommentar = QByteArrayLiteral("Glemt stempling");
        k.Fleksitid = 1.5;
        k.BetFerieDager = 2;
        k.Loennshandling = 1;
        // The record is put in the file directly, because neither user in the data rows could
        // enter it through the panel.
        LeggTilKorreksjon(k, 5, 2026);
        QFile fil(HentKorreksjonsfilnavn(5, 2026));
        QVERIFY(fil.open(QIODevice::ReadOnly));
        const QByteArray foer = fil.readAll();
        fil.close();

        bool vist = false;
        int aapnet = 0;
        TVisetid::settNesteSvar([&](TVisetid& v) {
            vist = true;
            v.resize(1100, 760);
            v.VisManuelleKorrigeringer();
            Korreksjonspanel* p = v.korreksjonspanel();
            // The change action is off in both cases, so the dialog can be reached here only by
            // the double click.
            QVERIFY(!p->endreKnapp()->isEnabled());
            TManuellEndringForm::settNesteSvar([&](TManuellEndringForm& d) {
                ++aapnet;
                QVERIFY(!d.okKnapp()->isEnabled());
                QVERIFY(d.avbrytKnapp()->isEnabled());
                QCOMPARE(d.kommentarEdit()->text(), QStringLiteral("Glemt stempling"));
                QCOMPARE(d.valgtLoennshandling(), 1);
                QCOMPARE(d.timefelt(0)->text(), QStringLiteral("1.30"));
                QCOMPARE(Dager(d).first(), QStringLiteral("2"));
                // The field is altered on purpose: if Return or the direct OK call let it through,
                // the line and the file below would differ.
                d.kommentarEdit()->setText(QStringLiteral("Forsøk på endring"));
                QTest::keyClick(&d, Qt::Key_Return);
                d.OKBtnClick();
                QCOMPARE(d.result(), int(QDialog::Rejected));
                d.avbrytKnapp()->click();
            });
            QTableWidget* liste = p->liste();
            const QRect r = liste->visualItemRect(liste->item(0, 2));
            // The single click selects the line and must not open anything; together with the
            // double click the count has to end at exactly 1.
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, r.center());
            QCOMPARE(aapnet, 1);
            QCOMPARE(p->Linjer().first().value(2), QStringLiteral("Glemt stempling"));
            QVERIFY(!p->LagreAktiv());
        });
        // A null second argument means that the employee looks at his own timesheet.
        VisTimeliste(FinnAnsatt(F::Ansatt1), administrator ? FinnAnsatt(2) : nullptr, dag, 5, 2026);
        TVisetid::settNesteSvar({});
        QVERIFY(vist);
        QVERIFY(fil.open(QIODevice::ReadOnly));
        QCOMPARE(fil.readAll(), foer);
    }

    // An employee with right 7 in his own timesheet, keyboard only: the panel from the menu, a new
    // line, the line changed, saved.
    void medTastaturet()
    {
        InstallerTimelistevinduer();
        QFile::remove(HentKorreksjonsfilnavn(5, 2026));
        Ansatt* a = FinnAnsatt(F::Ansatt1);
        // Right 7 is bit 7 of Tilgang. It is set on the register's own entry before the window
        // opens, since the panel's buttons depend on it.
        a->Tilgang |= 1u << 7;
        bool vist = false;
        TVisetid::settNesteSvar([&](TVisetid& v) {
            vist = true;
            v.resize(1100, 760);
            Aktiver(v);
            // Alt+V opens the menu as a pop-up of its own, so the M that picks the panel must be
            // sent to that pop-up and not to the window.
            QTest::keyClick(&v, Qt::Key_V, Qt::AltModifier);
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_M);
            Korreksjonspanel* p = v.korreksjonspanel();
            QVERIFY(p->isVisible());
            // Actions cannot take the focus. The toolbar's button for each action can, and Space
            // then presses it.
            QWidget* ny = p->verktoeylinje()->widgetForAction(p->nyKnapp());
            QWidget* endre = p->verktoeylinje()->widgetForAction(p->endreKnapp());
            QWidget* lagre = p->verktoeylinje()->widgetForAction(p->lagreKnapp());

            TManuellEndringForm::settNesteSvar([](TManuellEndringForm& d) {
                Aktiver(d);
                QCOMPARE(QApplication::focusWidget(), d.kommentarEdit());
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Glemt utstempling"));
                // Alt+T jumps to the first hour field, so 0.30 becomes flexitime, and Tab leads on
                // to the hours for 1.15.
                QTest::keyClick(&d, Qt::Key_T, Qt::AltModifier);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0.30"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1.15"));
                Skjermbilde(d, QStringLiteral("manuell-endring"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            });
            ny->setFocus();
            QTest::keyClick(ny, Qt::Key_Space);
            QCOMPARE(p->Linjer().size(), 1);
            QCOMPARE(p->Linjer().first().mid(2, 4),
                     (QStringList{u"Glemt utstempling"_s, u"ingen handling"_s, u"0.30"_s, u"1.15"_s}));

            p->liste()->setFocus();
            // Home makes the first line current, which gives the change action a line to work on.
            QTest::keyClick(p->liste(), Qt::Key_Home);
            TManuellEndringForm::settNesteSvar([](TManuellEndringForm& d) {
                Aktiver(d);
                // Alt+L moves to the pay actions, where two steps down go from 0 by way of 1 to 2.
                QTest::keyClick(&d, Qt::Key_L, Qt::AltModifier);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                QCOMPARE(d.valgtLoennshandling(), 2);
                Skjermbilde(d, QStringLiteral("manuell-endring-endre"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            });
            endre->setFocus();
            QTest::keyClick(endre, Qt::Key_Space);
            QCOMPARE(p->Linjer().first().at(3), u"til utbetaling"_s);
            lagre->setFocus();
            QTest::keyClick(lagre, Qt::Key_Space);
            QVERIFY(!p->LagreAktiv());
            Skjermbilde(v, QStringLiteral("manuell-endring-panel"));
        });
        VisTimeliste(a, nullptr, 11, 5, 2026);
        TVisetid::settNesteSvar({});
        QVERIFY(vist);
        // Read back from the file once the window is closed. The h.mm texts are stored as decimal
        // hours: 0.30 is 0.5 and 1.15 is 1.25. A single record shows that the change replaced the
        // new line and did not add another.
        const QList<Korreksjon> poster = HentKorreksjoner(F::Ansatt1, 5, 2026);
        QCOMPARE(poster.size(), 1);
        QCOMPARE(poster.first().Fleksitid, 0.5);
        QCOMPARE(poster.first().Timer, 1.25);
        QCOMPARE(poster.first().Loennshandling, 2);
    }
};

QTEST_MAIN(TestKorreksjonsdialog)
#include "tst_Korreksjonsdialog.moc"
