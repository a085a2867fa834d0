/*
 * Drives the absence-code editor and the switchboard text window from their menu items, then
 * checks rows, stored bytes, log, beeps and messages. The windows are modal, so a test first
 * installs a script with settNesteSvar and then triggers the menu item; the script works the open
 * window and ends it with reject. The fixture is started and cleaned up around each test, while
 * AlleFravaerskoder is a global list that tests reload with Done and Lesinn to match the stored
 * register. With the hold argument, main turns the same executable into a second program that
 * keeps the lock.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "admin/registers/TFKodeDlg.h"
#include "admin/registers/TFKodeMeny.h"
#include "admin/registers/TMeldingTilSentralbordMeny.h"
#include "core/data/DatoKlokke.h"
#include "core/data/LaasFil.h"
#include "core/data/StandardMeldingListe.h"
#include "core/data/Tegnsett.h"
#include "tests/admin/Adminfikstur.h"
#include "tests/admin/Genereringsfikstur.h"
#include "tests/support/Skjermbilde.h"

using namespace Qt::StringLiterals;

namespace {

// Shared by the test that starts the second program and by main, which recognises it, so both
// sides must use this one constant.
const char* const HoldArg = "--hold-fravaerskoder";

// A second administration program that holds the absence-code lock until told to let go.
int hold(const QString& katalog)
{
    // Must be set before TaLaas, so that the lock is taken in the directory the test itself works
    // in.
    DataPrefiks = katalog + u'/';
    // Name and station are what the refused user is shown, so annenHolderLaasen expects these same
    // two values in its message.
    QByteArray navn = TekstTilLagret(u"Kåre Holder"_s);
    QByteArray stasjon = "PC9";
    // Exit code 1 tells the test that the lock was never obtained; 0 means it was taken and let go
    // again.
    if (!TaLaas(0, navn, 1, stasjon))
        return 1;
    HoldTilSluppet(katalog);
    FrigiLaas(0, 1);
    return 0;
}

// Gives the texts of column k from top to bottom, so a comparison checks the order of the rows as
// well as their content.
QStringList Kolonne(const QTreeWidget* liste, int k = 0)
{
    QStringList t;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        t << liste->topLevelItem(i)->text(k);
    return t;
}

// Makes the first row whose code matches the current one, which is the row that Enter and the
// delete button then work on.
void Velg(QTreeWidget* liste, const QString& kode)
{
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->text(0) == kode) {
            liste->setCurrentItem(liste->topLevelItem(i));
            return;
        }
    // QFAIL returns from this helper alone: the test is marked as failed, but the caller carries
    // on with the row that was current before.
    QFAIL("no such code");
}

void Klikk(TFKodeMeny& m, const char* handling)
{
    // Clicks the button the toolbar made for the action instead of triggering the action directly,
    // so the toolbar connection is tested and a disabled button would not react.
    QTest::mouseClick(m.findChild<QToolBar*>()->widgetForAction(m.handling(handling)), Qt::LeftButton);
}

// A scripted window is shown but not active until asked, and keys reach shortcuts only then.
bool Aktiver(QWidget& vindu)
{
    vindu.activateWindow();
    return QTest::qWaitForWindowActive(&vindu);
}

// Types into a field as a person does: everything in it replaced.
void Skriv(QLineEdit* felt, const QString& tekst)
{
    felt->setFocus();
    felt->selectAll();
    // The explicit Delete makes an empty text clear the field; typing nothing over a selection
    // would leave the old text there.
    QTest::keyClick(felt, Qt::Key_Delete);
    QTest::keyClicks(felt, tekst);
}

// The demo register's 14 codes in the order the list shows them, which is alphabetical. The size
// check in leggTilEndreSlett counts on the same 14.
const QStringList Demokoder = {u"AVS"_s, u"BS"_s,  u"FLX"_s, u"FML"_s, u"FOR"_s, u"FUL"_s, u"ITL"_s,
                               u"KUR"_s, u"PML"_s, u"PUL"_s, u"SML"_s, u"SYK"_s, u"TJR"_s, u"VEL"_s};

} // namespace

// Each slot runs against a freshly started fixture, so no test depends on codes or locks from
// another. Checks inside a script return from that lambda only, which is why several tests also
// keep a flag showing that the window was opened.
class TestFravaerskodevindu : public QObject {
    Q_OBJECT

    Adminfikstur m_f;
    // Addresses the program asked to open, collected here in place of starting a browser; emptied
    // before each test.
    QList<QUrl> m_hjelp;

    // Finds a menu action by object name in the main window and gives null if there is none, so a
    // misspelt name crashes at the call instead of failing a check.
    QAction* handling(const char* navn) const { return m_f.vindu->findChild<QAction*>(QLatin1String(navn)); }
    // Reads the register as it is at the moment of the call, so a result kept from before an
    // operation can be compared with a later one.
    QByteArray fkoder() const { return m_f.filer().value(u"FKODER.DTA"_s); }
    QByteArray lagret(const QString& tekst) const { return TekstTilLagret(tekst); }
    // Full name of employee 1, the one the group window is opened for, in the stored character set
    // so that it can be searched for in the raw log.
    QByteArray admin() const { return TekstTilLagret(HentFulltNavn(*FinnAnsatt(1))); }

private slots:
    void initTestCase()
    {
        // An empty text means the template was made. A failure here makes Qt Test skip the test
        // functions, since they all start from it.
        const QString feil = m_f.lagMal();
        QVERIFY2(feil.isEmpty(), qPrintable(feil));
    }
    void cleanupTestCase() { m_f.fjernMal(); }
    void init()
    {
        QVERIFY(m_f.start());
        m_hjelp.clear();
        // Installed before the group window opens. The function captures this object, so cleanup
        // replaces it with an empty one.
        TMainForm::settUrlAapner([this](const QUrl& url) { m_hjelp << url; });
        m_f.aapneGruppevindu(1);
    }
    void cleanup()
    {
        TMainForm::settUrlAapner({});
        m_f.rydd();
    }

    // A new user's way through the editor from the menu: add a code with the keyboard and the
    // mouse, change it, delete it. Every step writes the register, raises its counter and logs;
    // the lock is held while the window is open and let go afterwards.
    void leggTilEndreSlett()
    {
        QVERIFY(handling("Fravaerskoder")->isEnabled());
        QVERIFY(handling("MeldingTilSentralbord")->isEnabled());
        const QByteArray foer = fkoder();
        // 14 records of 42 bytes, 588 in all. The check on the new record further down relies on
        // it starting exactly at this offset.
        QCOMPARE(foer.size(), 14 * 42);
        const int teller = Systemkontroll.FKoderfilEndret;
        // Without this flag a window that never opened would skip all checks in the script and the
        // test would still pass.
        bool vist = false;
        TFKodeMeny::settNesteSvar([&](TFKodeMeny& m) {
            vist = true;
            // Asked from inside the script, since the lock belongs to the open window: it is free
            // just before the trigger and free again after it.
            QVERIFY(HarLaas(0, 1));
            QCOMPARE(m.windowTitle(), u"Fraværskoder"_s);
            QCOMPARE(m.listView1()->columnCount(), 2);
            QCOMPARE(Kolonne(m.listView1()), Demokoder);
            QCOMPARE(m.listView1()->topLevelItem(0)->text(1), u"Avspasering"_s);

            // The dialog's script has to be in place before the button is clicked, because the
            // click does not return until the dialog is closed.
            TFKodeDlg::settNesteSvar([&](TFKodeDlg& d) {
                QCOMPARE(d.windowTitle(), u"Fraværskode definering"_s);
                QCOMPARE(d.sider()->currentIndex(), 0);
                QVERIFY(Aktiver(d));
                QCOMPARE(QApplication::focusWidget(), d.edit1());
                // A new code starts with boxes 1 to 3 ticked. They are left alone here and come
                // back as the value 07 in the stored record.
                QVERIFY(d.boks(1)->isChecked() && d.boks(2)->isChecked() && d.boks(3)->isChecked());
                QVERIFY(!d.boks(4)->isChecked() && !d.boks(7)->isChecked());
                // Four small letters go in and three capitals come out: the field raises the case
                // and stops at three characters. The second code field keeps small letters.
                QTest::keyClicks(d.edit1(), u"nyko"_s);
                QCOMPARE(d.edit1()->text(), u"NYK"_s);
                Skriv(d.edit2(), u"nyk"_s);
                Skriv(d.edit3(), u"Nytt kurs"_s);
                // Positions count from 0 but are stored from 1: index 10 becomes 0b (11) in the
                // record, and index 12 in the next box becomes 0d (13).
                d.comboBox1()->setCurrentIndex(10);
                d.comboBox2()->setCurrentIndex(12);
                QCOMPARE(d.comboBox2()->currentText(), u"Legges til totalen \"timer\""_s);
                Skjermbilde(d, u"fravaerskode_ny"_s);
                QTest::mouseClick(d.button1(), Qt::LeftButton);
                QVERIFY(!d.isVisible());
            });
            Klikk(m, "ToolButton1");
            QVERIFY(Kolonne(m.listView1()).contains(u"NYK"_s));
            // An accepted code makes no sound; the refusals in avvisninger each add to this
            // counter.
            QCOMPARE(m_f.lyd.antall, 0);

            // Enter on the row changes it; the dialog shows what is stored.
            Velg(m.listView1(), u"NYK"_s);
            m.listView1()->setFocus();
            TFKodeDlg::settNesteSvar([&](TFKodeDlg& d) {
                QCOMPARE(d.edit3()->text(), u"Nytt kurs"_s);
                QCOMPARE(d.comboBox1()->currentIndex(), 10);
                QCOMPARE(d.comboBox2()->currentIndex(), 12);
                Skriv(d.edit3(), u"Kurs hos kunde"_s);
                QTest::mouseClick(d.button1(), Qt::LeftButton);
            });
            // The key goes to the list, not to a button, so this covers the keyboard way into the
            // same dialog. It returns when the script has pressed OK.
            QTest::keyClick(m.listView1(), Qt::Key_Return);
            QCOMPARE(m.rad(u"NYK"_s)->text(1), u"Kurs hos kunde"_s);

            // Delete asks first; no keeps the code.
            Velg(m.listView1(), u"NYK"_s);
            // The answer is laid ready before the click that asks, and set anew for each question:
            // first no, which keeps the row, then yes, which removes it.
            Vindusgrensesnitt::settNesteSvar(false);
            Klikk(m, "ToolButton4");
            QVERIFY(m.rad(u"NYK"_s));
            Vindusgrensesnitt::settNesteSvar(true);
            Klikk(m, "ToolButton4");
            QVERIFY(!m.rad(u"NYK"_s));
            // Two identical texts prove that the question was asked both times, also when the
            // answer was no.
            QCOMPARE(Vindusgrensesnitt::visteTekster(), QStringList(2, u"Vil du slette fraværskode 'NYK'?"_s));
            Skjermbilde(m, u"fravaerskoder"_s);
            m.reject();
        });
        QVERIFY(!HarLaas(0, 1));
        handling("Fravaerskoder")->trigger();
        QVERIFY(vist);
        QVERIFY(!HarLaas(0, 1));
        QByteArray holder, stasjon;
        // HarLaas above and ErLaast here are separate questions, and both must say no for the lock
        // to count as free.
        QVERIFY(!ErLaast(0, 1, holder, stasjon));

        // The new code is the file's last record; the others are untouched.
        const QByteArray fil = fkoder();
        // Compared as hex so that a mismatch is readable in the test output, as the records hold
        // zero bytes and non-ASCII letters.
        QCOMPARE(fil.left(foer.size()).toHex(), foer.toHex());
        // The day number as four hex digits, padded with zeros. The halves are swapped when the
        // record is built, as the file stores the low byte first: 1234 would be written as 3412.
        const QByteArray slettet = QByteArray::number(DagNr(10, 12, 2026), 16).rightJustified(4, '0');
        // Deleting keeps the record and gives it a date. Its 42 bytes are: counted text 1+23, two
        // counted codes 4+4, type 1, two characters 2, date 2, calculation 1, boxes 2 and a last
        // 2. "Kurs hos kunde" is 14 long (0e), so 9 zeros fill its 23 places.
        const QByteArray post = QByteArray::fromHex("0e") + "Kurs hos kunde" + QByteArray(9, '\0') +
                                QByteArray::fromHex("034e594b" // NYK
                                                    "036e796b" // nyk
                                                    "0b"       // type 11
                                                    "1d1e"     // the two lowest free characters
                                                    + slettet.right(2) + slettet.left(2) // deleted today
                                                    + "0d"                               // calculation 13
                                                      "0700"                             // boxes 1 to 3
                                                      "0000");
        QCOMPARE(fil.mid(foer.size()).toHex(), post.toHex());
        // Add, change and confirmed delete raise the counter once each. The delete answered with
        // no must not, or this would be 4.
        QCOMPARE(Systemkontroll.FKoderfilEndret, teller + 3);
        const QByteArray logg = m_f.logg();
        for (const char* tekst : {"Fraværskode NYK lagt til.", "Fraværskode NYK endret.", "Fraværskode NYK slettet."})
            QVERIFY2(logg.contains(lagret(QString::fromUtf8(tekst))), tekst);
        QVERIFY(logg.contains(admin()));
        QVERIFY(m_f.miljoe->grensesnitt.meldinger.isEmpty());
    }

    // The new code is offered where a day's absence is picked: the timesheet's list of codes.
    void nyKodeKanVelges()
    {
        TFKodeMeny::settNesteSvar([&](TFKodeMeny& m) {
            TFKodeDlg::settNesteSvar([&](TFKodeDlg& d) {
                QTest::keyClicks(d.edit1(), u"hjm"_s);
                QTest::keyClicks(d.edit2(), u"hjm"_s);
                QTest::keyClicks(d.edit3(), u"Hjemmekontor"_s);
                QTest::mouseClick(d.button1(), Qt::LeftButton);
            });
            // Calls the handler directly, since the toolbar button is covered by
            // leggTilEndreSlett.
            m.ToolButton1Click();
            m.reject();
        });
        handling("Fravaerskoder")->trigger();
        // Emptied and read in again, so that the entry must come from the file and not from what
        // the editor left in memory.
        AlleFravaerskoder.Done();
        AlleFravaerskoder.Lesinn();
        QStringList meny;
        AlleFravaerskoder.LagMenyliste(meny, false, 1);
        // An entry is the describing text followed by the code in parentheses. That is the form
        // the ban on parentheses in avvisninger protects.
        QVERIFY(meny.contains(u"Hjemmekontor (HJM)"_s));
    }

    // Each refusal of OK beeps, shows its text and keeps the dialog as typed; a full register is
    // said without a beep and nothing is written or logged.
    void avvisninger()
    {
        // Up to 100 codes, none deleted.
        AlleFravaerskoder.Done();
        AlleFravaerskoder.Lesinn();
        // Ends because taking a place raises Antall. The same growing count gives each filler code
        // its own name, so none of them collides with another.
        while (AlleFravaerskoder.Antall() < MaksAntallFravaerskoder) {
            Fravaerskode& k = TaFravaerskodeplass(AlleFravaerskoder, Fravaerskodeplass::Ny);
            k.Kode = "Z" + QByteArray::number(AlleFravaerskoder.Antall());
        }
        AlleFravaerskoder.Lagre();
        // Taken after the filler codes are saved, so the comparisons at the end see just what the
        // editor did.
        const QByteArray foer = fkoder();
        const QByteArray loggFoer = m_f.logg();
        TFKodeMeny::settNesteSvar([&](TFKodeMeny& m) {
            TFKodeDlg::settNesteSvar([&](TFKodeDlg& d) {
                // The form starts with several faults at once. They are removed one by one, which
                // also fixes the order in which OK tests them.
                QTest::keyClicks(d.edit1(), u"fer"_s);
                QTest::keyClicks(d.edit2(), u"fer"_s);
                QTest::keyClicks(d.edit3(), u"Kurs (intern)"_s);
                d.sider()->setCurrentIndex(1);
                QTest::keyClick(d.boks(4), Qt::Key_Space);
                d.comboBox2()->setCurrentIndex(1);
                // Presses OK and requires an open dialog with an unchanged form. The argument is
                // the total number of beeps so far, not the number for this press.
                const auto ok = [&](int pip) {
                    const Fravaerskodeskjema typet = d.skjema();
                    QTest::mouseClick(d.button1(), Qt::LeftButton);
                    QVERIFY(d.isVisible());
                    QCOMPARE(d.skjema(), typet);
                    QCOMPARE(m_f.lyd.antall, pip);
                };
                // Box 4 with a calculation chosen is reported first, although the text also has
                // parentheses.
                ok(1);
                // Unticking box 4 leaves the parentheses as the next reason to refuse.
                QTest::keyClick(d.boks(4), Qt::Key_Space);
                ok(2);
                Skriv(d.edit3(), u"Kurs intern"_s);
                // Typed in small letters, yet it hits the stored SML because the field turns it
                // into capitals.
                Skriv(d.edit1(), u"sml"_s);
                ok(3);
                Skriv(d.edit1(), u"fer"_s);
                // The second code is tested against the stored ones too, and only after the first
                // code has been accepted.
                Skriv(d.edit2(), u"syk"_s);
                ok(4);
                Skriv(d.edit2(), u"fer"_s);
                // Nothing is wrong with the form now, so the full register is what stops it. The
                // total stays at 4, as this refusal is silent.
                ok(4);
                QCOMPARE(d.edit1()->text(), u"FER"_s);
                QCOMPARE(d.edit3()->text(), u"Kurs intern"_s);
                d.reject();
            });
            m.ToolButton1Click();
            m.reject();
        });
        handling("Fravaerskoder")->trigger();
        // One message for each of the five presses, in the order they came.
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger,
                 (QStringList{u"Beklager, men denne versjonen av Korvanta må man velge \"Ingen utregning\" når man "
                              u"krysser av for \"Koden kan benytte på fridager\"."_s,
                              u"Feil. Tegnene \"(\" eller \")\" er dessverre ikke tillatt i feltet Beskrivende "
                              u"tekst. (Benyttes som kontrolltegn i Korvanta)"_s,
                              u"Feil. Fraværskode \"SML\" finnes fra før. Velg en annen fraværskode."_s,
                              u"Feil. Fraværskode (endret) \"syk\" finnes fra før. Velg en annen \"Etter at den er "
                              u"endret\" fraværskode ."_s,
                              u"Ingen flere fraværskoder kan legges inn !"_s}));
        // Neither the register nor the log may differ by a byte after five refusals and a cancel.
        QCOMPARE(fkoder(), foer);
        QCOMPARE(m_f.logg(), loggFoer);
    }

    // The "Ikke tatt lunsj" box asks, under its own caption, to fill in the recommended entries;
    // the box stays ticked whatever the answer.
    void ikkeTattLunsj()
    {
        QStringList titler;
        // The caption is not part of the recorded message texts, so it is picked up from the
        // message box itself.
        Vindusgrensesnitt::settInspektoer([&](QMessageBox& boks) { titler << boks.windowTitle(); });
        TFKodeMeny::settNesteSvar([&](TFKodeMeny& m) {
            TFKodeDlg::settNesteSvar([&](TFKodeDlg& d) {
                d.sider()->setCurrentIndex(1);
                // No: the box keeps its tick and the code field stays empty.
                Vindusgrensesnitt::settNesteSvar(false);
                QTest::mouseClick(d.boks(6), Qt::LeftButton);
                QVERIFY(d.boks(6)->isChecked());
                QVERIFY(d.edit1()->text().isEmpty());
                // Takes the tick away without a question, so three clicks on the box give two
                // captions in the end.
                QTest::mouseClick(d.boks(6), Qt::LeftButton);
                // Filled in before the answer is yes, to show that the recommendation leaves this
                // field as the user typed it.
                QTest::keyClicks(d.edit2(), u"ilx"_s);
                Vindusgrensesnitt::settNesteSvar(true);
                QTest::mouseClick(d.boks(6), Qt::LeftButton);
                QCOMPARE(d.edit1()->text(), u"ILU"_s);
                QCOMPARE(d.edit2()->text(), u"ilx"_s);
                QCOMPARE(d.edit3()->text(), u"Ikke tatt lunsj"_s);
                // With box n as bit n-1, as in the stored 07 for boxes 1 to 3, 0x3A is 2+8+16+32:
                // boxes 2, 4, 5 and 6. Boxes 1 and 3, ticked from the start, have been cleared.
                QCOMPARE(d.skjema().egenskaper, std::uint16_t(0x3A));
                QTest::mouseClick(d.button1(), Qt::LeftButton);
                QVERIFY(!d.isVisible());
            });
            m.ToolButton1Click();
            m.reject();
        });
        handling("Fravaerskoder")->trigger();
        QCOMPARE(titler, QStringList(2, u"Automatisk utfylling"_s));
        QVERIFY(m_f.logg().contains(lagret(u"Fraværskode ILU lagt til."_s)));
    }

    // The sick-leave code, the label's internal code, the debug columns and help.
    void visninger()
    {
        // Has to come before the window is opened, as the script expects it to start in debug mode
        // with six columns instead of two.
        SettKommandolinje({u"DEBUG=JA"_s});
        // A deleted code is listed only in debug mode, with its date.
        AlleFravaerskoder.Done();
        AlleFravaerskoder.Lesinn();
        // Any code will do, so the first in the list is given a deletion date of 3 February 2026
        // and its name is kept for finding the row.
        AlleFravaerskoder.Liste().front().SlettetDato = static_cast<std::uint16_t>(DagNr(3, 2, 2026));
        const QString slettet = TekstFraLagret(AlleFravaerskoder.Liste().front().Kode);
        AlleFravaerskoder.Lagre();
        TFKodeMeny::settNesteSvar([&](TFKodeMeny& m) {
            QVERIFY(m.Debugfkoder);
            QCOMPARE(m.listView1()->columnCount(), 6);
            QTreeWidgetItem* rad = m.rad(slettet);
            QVERIFY(rad);
            QCOMPARE(rad->text(4), u"03/02/2026"_s);
            QTreeWidgetItem* itl = m.rad(u"ITL"_s);
            QCOMPARE(itl->text(5), u"Ikke tatt lunsj"_s);
            // The internal code is a single char. Without the cast, values above 127 would turn
            // negative where char is signed and never match the number shown.
            QCOMPARE(itl->text(2).toInt(), static_cast<unsigned char>(AlleFravaerskoder.HentKode("ITL")));
            QVERIFY(m.rad(u"SML"_s)->text(4).isEmpty());
            m.Fravrskodevedsykemelding1Click();

            TFKodeDlg::settNesteSvar([&](TFKodeDlg& d) {
                QVERIFY(Aktiver(d));
                QTest::keyClicks(d.edit1(), u"sml"_s);
                // A double click on the label reports the number for the code now in the field:
                // first a stored one, then QQ, which is not in the register and gives 32.
                QTest::mouseDClick(d.label1(), Qt::LeftButton);
                Skriv(d.edit1(), u"QQ"_s);
                QTest::mouseDClick(d.label1(), Qt::LeftButton);
                // First of three ways to help: this button, F1 in the dialog and F1 in the list.
                // Each must open one address, hence the 3 below.
                QTest::mouseClick(d.findChild<QPushButton*>(u"Button3"_s), Qt::LeftButton);
                QTest::keyClick(d.edit1(), Qt::Key_F1);
                d.reject();
            });
            m.ToolButton1Click();
            QVERIFY(Aktiver(m));
            QTest::keyClick(m.listView1(), Qt::Key_F1);
            m.reject();
        });
        handling("Fravaerskoder")->trigger();
        // The label's number is compared with HentEndretKode, whereas the list column above is
        // compared with HentKode.
        const int syk = static_cast<unsigned char>(AlleFravaerskoder.HentEndretKode("SML"));
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger,
                 (QStringList{u"Fraværskode benyttet for sykemeldinger er: SML"_s,
                              u"SML har internkode: "_s + QString::number(syk), u"QQ har internkode: 32"_s}));
        QCOMPARE(m_hjelp.size(), 3);

        // Without any code of the sick-leave types.
        m_f.miljoe->grensesnitt.meldinger.clear();
        // Both types have to go: one code left with either 2 or 3 could still be named in the
        // message.
        for (Fravaerskode& k : AlleFravaerskoder.Liste())
            if (k.Type == 2 || k.Type == 3)
                k.Type = 1;
        AlleFravaerskoder.Lagre();
        bool vist = false;
        TFKodeMeny::settNesteSvar([&](TFKodeMeny& m) {
            vist = true;
            m.Fravrskodevedsykemelding1Click();
            m.reject();
        });
        // The first visit must leave the menu item usable, or the trigger would do nothing.
        QVERIFY(handling("Fravaerskoder")->isEnabled());
        handling("Fravaerskoder")->trigger();
        QVERIFY(vist);
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger,
                 QStringList{u"Det er ikke definert fraværskode for sykemeldinger. Sjekk at minimum en fraværskode "
                             u"har type fravær satt til \"Sykefravær-sykemelding\"."_s});
    }

    // An error that ends the operation inside the editor lets go of the lock too.
    void feilSlipperLaasen()
    {
        // Thrown while the window is open and the lock is held. The text must reach the user as a
        // message, and the exception must not get past the trigger.
        TFKodeMeny::settNesteSvar([](TFKodeMeny&) { throw TimelisteFeil(u"Forsøk"_s); });
        handling("Fravaerskoder")->trigger();
        QVERIFY(!HarLaas(0, 1));
        QByteArray holder, stasjon;
        QVERIFY(!ErLaast(0, 1, holder, stasjon));
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger, QStringList{u"Forsøk"_s});
    }

    // Another administrator's program holds the lock: a beep, his name, and no editor.
    void annenHolderLaasen()
    {
        QProcess holder;
        // Sends the second program's output to this one's, so its errors are seen in the test log.
        holder.setProcessChannelMode(QProcess::ForwardedChannels);
        holder.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(HoldArg), m_f.data()});
        QElapsedTimer t;
        t.start();
        // The file "holder" is the sign that the lock is taken. Triggering earlier could open the
        // editor; after 30 seconds the wait is given up.
        while (!QFile::exists(m_f.datafil(u"holder"_s)) && t.elapsed() < 30000)
            QThread::msleep(10);
        QVERIFY(QFile::exists(m_f.datafil(u"holder"_s)));
        bool vist = false;
        // Serves both triggers: the refused one must leave it unused, so it is still waiting when
        // the second one opens the editor.
        TFKodeMeny::settNesteSvar([&](TFKodeMeny& m) {
            vist = true;
            m.reject();
        });
        handling("Fravaerskoder")->trigger();
        QVERIFY(!vist);
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger,
                 QStringList{u"Fraværskodefilen er i bruk av Kåre Holder på arbeidsstasjon: PC9"_s});
        QCOMPARE(m_f.lyd.antall, 1);
        // Creating the file "slipp" is the signal to let go. The wait for the process to end comes
        // before the next trigger, as the lock could otherwise still be held.
        QFile(m_f.datafil(u"slipp"_s)).open(QIODevice::WriteOnly);
        QVERIFY(holder.waitForFinished(30000));
        // Zero shows that the second program did get the lock and went through its release, not
        // that it gave up at the start.
        QCOMPARE(holder.exitCode(), 0);
        handling("Fravaerskoder")->trigger();
        QVERIFY(vist);
    }

    // The switchboard texts open from their menu item on the file as it stands.
    void sentralbordFraMenyen()
    {
        bool vist = false;
        TMeldingTilSentralbordMeny::settNesteSvar([&](TMeldingTilSentralbordMeny& v) {
            vist = true;
            QStringList tekster;
            StandardMeldinger.StdMeldingTekster(tekster);
            QCOMPARE(Kolonne(v.listView1()), tekster);
            // A record takes 52 bytes, so the file size gives the expected number of rows: 156
            // bytes would be 3. Counted before the click below adds one more.
            QCOMPARE(v.listView1()->topLevelItemCount(),
                     static_cast<int>(QFileInfo(m_f.datafil(u"MNUMMER.DTA"_s)).size() / 52));
            // The new text ends up as the last row, after the ones already there.
            QTest::mouseClick(v.toolButton1(), Qt::LeftButton);
            QCOMPARE(Kolonne(v.listView1()).last(), u"Ny melding"_s);
            Skjermbilde(v, u"sentralbordtekster_demo"_s);
            v.reject();
        });
        handling("MeldingTilSentralbord")->trigger();
        QVERIFY(vist);
    }
};

int main(int argc, char** argv)
{
    // Decided before any QApplication exists, as the lock holder shows no window and a
    // QCoreApplication is enough. The count of three also guarantees that argv[2] is there; other
    // arguments go on to Qt Test.
    if (argc == 3 && qstrcmp(argv[1], HoldArg) == 0) {
        QCoreApplication app(argc, argv);
        return hold(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    TestFravaerskodevindu test;
    // The result is the number of failed tests, so the exit code is 0 when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Fravaerskodevindu.moc"
