/*
 * Drives the settings window of the admin program with key and mouse events, then compares the
 * bytes of FASTDATA.DTA and KORVANTA.INI with what they were before. Before each test init()
 * starts the fixture and writes a known settings file; the test passes a script to aapne(), which
 * triggers the menu item and lets the script act inside the window. Messages are collected by the
 * fixture's grensesnitt and checked once the window has returned. The hooks for opening and saving
 * files outlive a single test, so cleanup() must reset them.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "admin/TMainForm.h"
#include "admin/registers/TAlternativer.h"
#include "core/data/Globalt.h"
#include "core/data/Systemposter.h"
#include "tests/admin/Adminfikstur.h"
#include "tests/support/Overstorfil.h"
#include "tests/support/Skjermbilde.h"

class tst_Alternativer : public QObject {
    Q_OBJECT

    Adminfikstur m_f;

    QString ini() const { return m_f.katalog->sti() + QStringLiteral("/KORVANTA.INI"); }
    // A file that cannot be opened gives the same empty array as an empty file, so a test about a
    // file's existence must ask QFile::exists(), as utenInnstillingsfil() does.
    QByteArray les(const QString& navn) const
    {
        QFile f(navn);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void skriv(const QString& navn, const QByteArray& innhold)
    {
        QFile f(navn);
        // WriteOnly truncates, so the old content is replaced as a whole. A failing QVERIFY in a
        // helper leaves the helper, not the test that called it.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(innhold);
    }
    QByteArray fastdata() const { return les(m_f.datafil(QStringLiteral("FASTDATA.DTA"))); }

    // Opens the window from its menu item and lets the script work in it as a person would.
    void aapne(const std::function<void(TAlternativer&)>& skript)
    {
        QAction* valg = m_f.vindu->findChild<QAction*>(QStringLiteral("Alternativer"));
        QVERIFY(valg);
        // A disabled action ignores trigger(); without this check the failure would first show as
        // a script that never ran.
        QVERIFY(valg->isEnabled());
        bool kjoert = false;
        // The callback holds references to kjoert and skript, which live only until this function
        // returns, so the window has to run inside trigger(). The check of kjoert afterwards fails
        // if no window took the script, which would otherwise pass with none of its checks made.
        TAlternativer::settNesteSvar([&](TAlternativer& d) {
            kjoert = true;
            skript(d);
        });
        valg->trigger();
        QVERIFY(kjoert);
    }
    static void skrivInn(QWidget* felt, const QString& tekst)
    {
        felt->setFocus();
        // Ctrl+A selects the old content so that the typed text replaces it. Without it, 99 typed
        // into a spin box holding 60 would be mixed with the old digits.
        QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(felt, tekst);
    }
    static void velgSide(TAlternativer& d, int side)
    {
        QTabBar* faner = d.sider()->tabBar();
        // tabRect() is in the tab bar's own coordinates, so the click goes to the bar and not to
        // the tab widget. Side 0 holds the parameters, side 1 the settings file.
        QTest::mouseClick(faner, Qt::LeftButton, {}, faner->tabRect(side).center());
        QCOMPARE(d.sider()->currentIndex(), side);
    }

private slots:
    void initTestCase()
    {
        // lagMal() returns an error text, empty on success. It runs once, before the first init().
        const QString feil = m_f.lagMal();
        QVERIFY2(feil.isEmpty(), qPrintable(feil));
    }
    void cleanupTestCase() { m_f.fjernMal(); }
    void init()
    {
        QVERIFY(m_f.start());
        // Konfigfil is shared state that a previous test may have filled, so it is emptied both
        // here and in cleanup().
        Konfigfil.clear();
        SupportEpost = QStringLiteral("support@korvanta.example");
        // The content is chosen to be hard to preserve: a comment line, CRLF, a SingleSignOn value
        // the window does not know, and several of its keys absent.
        skriv(ini(), "; lokal\r\n[INNSTILLINGER]\r\nDATAKATALOG=" + m_f.data().toUtf8() +
                         "\r\nSingleSignOn=Kerberos\r\nHvemErHvor_Sek=60\r\n");
        m_f.aapneGruppevindu(1);
    }
    void cleanup()
    {
        // Runs after a failed test too. The opener set by plasseringAapnerFilen() refers to a
        // local list of that test and must not stay installed after it.
        TAlternativer::settFilaapner({});
        SettInnstillingsLagring({});
        Konfigfil.clear();
        m_f.rydd();
    }

    // A new administrator renames the company and shortens the mailbox interval; both are there
    // when the window is opened again, and cancel afterwards stores nothing.
    void endreOgAapnePaaNytt()
    {
        const QByteArray foerData = fastdata();
        aapne([&](TAlternativer& d) {
            QCOMPARE(d.sider()->currentIndex(), 0);
            QVERIFY(d.innstillingssidenVises());
            QCOMPARE(d.SingleSignOnComboBox()->currentIndex(), 0); // an unknown value shows the standard
            Skjermbilde(d, QStringLiteral("alternativer_generelt"));
            skrivInn(d.Edit1(), QStringLiteral("Møbelhuset AS"));
            d.kodeboks(0)->setFocus();
            // A typed letter moves a combo box to the entry that starts with it, here C.
            QTest::keyClick(d.kodeboks(0), Qt::Key_C);
            d.CheckBox1()->setFocus();
            QTest::keyClick(d.CheckBox1(), Qt::Key_Space);
            velgSide(d, 1);
            skrivInn(d.PostKasseSjekk(), QStringLiteral("45"));
            Skjermbilde(d, QStringLiteral("alternativer_korvanta_ini"));
            QTest::mouseClick(d.okKnapp(), Qt::LeftButton);
            QVERIFY(!d.isVisible());
            QCOMPARE(d.result(), int(QDialog::Accepted));
        });
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger, QStringList{});
        const QByteArray etterData = fastdata();
        // The field starts with its length: 0x0D for 13 characters, then the text with ø as the
        // single byte 0x9B, 14 bytes in all. The literal is split after \x9b because the following
        // b and e are hex digits and would be read as part of the escape.
        QCOMPARE(etterData.mid(41, 14), QByteArray("\x0dM\x9b"
                                                   "belhuset AS",
                                                   14));
        // Offset 74 holds the letter of code box 0, offset 85 the flag of the check box that the
        // space key ticked.
        QCOMPARE(etterData.at(74), 'C');
        QCOMPARE(etterData.at(85), '\x01');
        // Nothing else of the record moved.
        QCOMPARE(etterData.left(41), foerData.left(41));
        QCOMPARE(etterData.mid(86), foerData.mid(86));
        // Lines already there keep their place and value, the unknown Kerberos included. The
        // absent keys are appended after them, with 45 from the spin box and empty font keys
        // because "Auto" is still ticked.
        QCOMPARE(les(ini()), "; lokal\r\n[INNSTILLINGER]\r\nDATAKATALOG=" + m_f.data().toUtf8() +
                                 "\r\nSingleSignOn=Kerberos\r\nHvemErHvor_Sek=60\r\nAvtaleBok=\r\n"
                                 "FilOppdatering_Sek=60\r\nPostkassesjekk_Sek=45\r\nStdFontName=\r\nStdFontSize=\r\n");

        // With the record in memory replaced by a fresh one, the second window can show the new
        // name only by reading it from the file.
        FastData = FastDataPost();
        const QByteArray lagretIni = les(ini());
        aapne([&](TAlternativer& d) {
            QCOMPARE(d.Edit1()->text(), QStringLiteral("Møbelhuset AS"));
            QCOMPARE(d.kodeboks(0)->currentText(), QStringLiteral("C"));
            QVERIFY(d.CheckBox1()->isChecked());
            QCOMPARE(d.PostKasseSjekk()->value(), 45);
            // Filling the fields on opening must not count as an edit.
            QVERIFY(!d.KVCFGEndret());
            skrivInn(d.Edit1(), QStringLiteral("Noe annet"));
            velgSide(d, 1);
            skrivInn(d.HvemErHvor(), QStringLiteral("99"));
            QTest::mouseClick(d.avbrytKnapp(), Qt::LeftButton);
            QCOMPARE(d.result(), int(QDialog::Rejected));
        });
        QCOMPARE(fastdata(), etterData);
        QCOMPARE(les(ini()), lagretIni);
    }

    // Choosing the NT sign-on writes it and warns, with the support address.
    void winNTAdvarer()
    {
        aapne([&](TAlternativer& d) {
            velgSide(d, 1);
            d.SingleSignOnComboBox()->setFocus();
            // The unknown Kerberos is shown as entry 0, so one step down reaches entry 1, WinNT,
            // and this time the choice replaces the old value.
            QTest::keyClick(d.SingleSignOnComboBox(), Qt::Key_Down);
            QCOMPARE(d.SingleSignOnComboBox()->currentIndex(), 1);
            QTest::mouseClick(d.okKnapp(), Qt::LeftButton);
        });
        QVERIFY(les(ini()).contains("\r\nSingleSignOn=WinNT\r\n"));
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger, QStringList{TekstWinNTAdvarsel(SupportEpost)});
        QVERIFY(m_f.lyd.antall >= 1);
    }

    // A data directory that does not exist is refused before anything is written; the window
    // stays open with the text as typed.
    void ukjentDatakatalogAvvises()
    {
        const QByteArray foerData = fastdata();
        const QByteArray foerIni = les(ini());
        aapne([&](TAlternativer& d) {
            // The valid edit on the first page is there so that an unchanged FASTDATA.DTA proves
            // the directory is checked before the parameters are stored.
            skrivInn(d.Edit1(), QStringLiteral("Ikke lagret"));
            velgSide(d, 1);
            skrivInn(d.DatakatalogEdit(), QStringLiteral("/finnes/ikke"));
            QTest::mouseClick(d.okKnapp(), Qt::LeftButton);
            QVERIFY(d.isVisible());
            QCOMPARE(d.DatakatalogEdit()->text(), QStringLiteral("/finnes/ikke"));
            QCOMPARE(d.Edit1()->text(), QStringLiteral("Ikke lagret"));
        });
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger,
                 QStringList{QStringLiteral(
                     "Feil. Finner ikke datakatalogen \"/finnes/ikke\". Innstillingene er ikke lagret.")});
        QCOMPARE(fastdata(), foerData);
        QCOMPARE(les(ini()), foerIni);
    }

    // A settings file that cannot be saved is left as it was; the parameters are written first.
    void mislyktInnstillingsskriving()
    {
        const QByteArray foerIni = les(ini());
        // Stands in for the real save and reports failure without touching the disk.
        SettInnstillingsLagring([](const IniFil&) { return false; });
        aapne([&](TAlternativer& d) {
            skrivInn(d.Edit1(), QStringLiteral("Lagret"));
            velgSide(d, 1);
            skrivInn(d.FilOppdatering(), QStringLiteral("120"));
            QTest::mouseClick(d.okKnapp(), Qt::LeftButton);
            QVERIFY(d.isVisible());
        });
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger, QStringList{TekstKanIkkeSkriveInnstillinger()});
        QCOMPARE(les(ini()), foerIni);
        // Length byte 6 and six letters: the name was already stored when the settings file
        // failed, and it is not rolled back.
        QCOMPARE(fastdata().mid(41, 7), QByteArray("\x06Lagret", 7));
    }

    // A settings file of 96 MB is not read, so OK refuses before anything is written: the file is
    // not rewritten from the little the window knows of it, and the parameters wait with it.
    void forStorInnstillingsfilSkrivesIkke()
    {
        Overstorfil::Skriv(ini(), "[INNSTILLINGER]\r\nDATAKATALOG=" + m_f.data().toUtf8() + "\r\n");
        // The file is compared by fingerprint, before and after, instead of as 96 MB of bytes.
        const QByteArray foerIni = Overstorfil::Fingeravtrykk(ini());
        const QByteArray foerData = fastdata();
        aapne([&](TAlternativer& d) {
            QVERIFY(d.innstillingssidenVises());
            skrivInn(d.Edit1(), QStringLiteral("Ikke lagret"));
            velgSide(d, 1);
            skrivInn(d.FilOppdatering(), QStringLiteral("120"));
            // Going back to the first page before OK makes the later check of index 1 meaningful:
            // the refusal itself has to turn to the page with the settings.
            velgSide(d, 0);
            QTest::mouseClick(d.okKnapp(), Qt::LeftButton);
            QVERIFY(d.isVisible());
            QCOMPARE(d.sider()->currentIndex(), 1);
        });
        // 96 * 1024 * 1024 = 100663296, the size the message has to name.
        const QString grunn = QStringLiteral("Innstillingsfilen \"") + ini() +
                              QStringLiteral("\" er på 100663296 byte, mer enn 1 MB, og er ikke lest.");
        // Must hold before first() is called, which requires a list that is not empty.
        QCOMPARE(m_f.miljoe->grensesnitt.meldingene.size(), 1);
        const Brukergrensesnitt::Melding melding = m_f.miljoe->grensesnitt.meldingene.first();
        QCOMPARE(melding.tekst, TekstInnstillingsfilIkkeSkrevet(grunn));
        QVERIFY(melding.tekst.startsWith(grunn + u'\n'));
        QCOMPARE(melding.tittel, QStringLiteral("Alternativer"));
        QCOMPARE(melding.ikon, Brukergrensesnitt::Ikon::Feil);
        QCOMPARE(Overstorfil::Fingeravtrykk(ini()), foerIni);
        QCOMPARE(fastdata(), foerData);
    }

    // Without a settings file only "Generelt" is shown and OK writes only the parameters.
    void utenInnstillingsfil()
    {
        QFile::remove(ini());
        Konfigfil.clear(); // the main window found the file at its start
        aapne([&](TAlternativer& d) {
            QVERIFY(!d.innstillingssidenVises());
            QTest::mouseClick(d.okKnapp(), Qt::LeftButton);
            QVERIFY(!d.isVisible());
        });
        // OK must not create the file either.
        QVERIFY(!QFile::exists(ini()));
    }

    // The location field shows the file and opens it in the desktop's editor, path as one argument.
    void plasseringAapnerFilen()
    {
        QStringList aapnet;
        // Records the path in place of starting an editor; returning true reports that the file
        // was opened.
        TAlternativer::settFilaapner([&](const QString& fil) {
            aapnet << fil;
            return true;
        });
        aapne([&](TAlternativer& d) {
            velgSide(d, 1);
            QCOMPARE(d.plassering()->text(), ini());
            QVERIFY(d.plassering()->isReadOnly());
            // The field is read-only, yet it still has to react to a double click.
            QTest::mouseDClick(d.plassering(), Qt::LeftButton);
            QTest::mouseClick(d.avbrytKnapp(), Qt::LeftButton);
        });
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger, QStringList{TekstVisInnstillingsfil()});
        QCOMPARE(aapnet, QStringList{ini()});
    }

    // "Auto" greys the font choice and its size; clearing it lets them be chosen and written.
    void autoFont()
    {
        aapne([&](TAlternativer& d) {
            velgSide(d, 1);
            // The settings file from init() names no font, and the box then starts ticked.
            QVERIFY(d.AutoFontCB()->isChecked());
            QVERIFY(!d.fontliste()->isEnabled());
            QTest::mouseClick(d.AutoFontCB(), Qt::LeftButton);
            QVERIFY(d.fontliste()->isEnabled());
            QVERIFY(d.fontstorrelse()->isEnabled());
            skrivInn(d.fontstorrelse(), QStringLiteral("11"));
            QTest::mouseClick(d.okKnapp(), Qt::LeftButton);
        });
        const QByteArray etter = les(ini());
        QVERIFY2(etter.contains("\r\nStdFontSize=11\r\n"), etter.constData());
        // Which font the list offers depends on the machine, so the name is only required not to
        // be written empty.
        QVERIFY(!etter.contains("\r\nStdFontName=\r\n"));
    }
};

// The window needs a QApplication, which this macro creates before the tests run.
QTEST_MAIN(tst_Alternativer)
#include "tst_Alternativer.moc"
