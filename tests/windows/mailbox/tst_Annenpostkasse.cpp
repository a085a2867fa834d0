/*
 * Tests the dialogs that reach a colleague from the board: his mailbox, his telephone numbers and
 * the short message to several rows. Before each slot init builds a directory with four employees
 * and known message files and logs in Kari; the slot then opens a dialog directly or through
 * THvor, and compares the grid, the status records and the raw bytes on disk with what is
 * expected. Modal dialogs are driven by a callback registered with settNesteSvar before they open.
 * The same executable also supplies the second process that reads Per's mailbox while a dialog is
 * open here.
 */
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokke.h"
#include "core/data/MeldingRec.h"
#include "core/data/Registerinnstillinger.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Postkasse.h"
#include "tests/support/Skjermbilde.h"
#include "tests/support/Stemplingsfikstur.h"
#include "tests/support/TestMiljoe.h"
#include "tests/windows/board/Tavlefikstur.h"
#include "windows/board/THvor.h"
#include "windows/common/Lesefelt.h"
#include "windows/common/Lydsignal.h"
#include "windows/mailbox/Annenpostkasse.h"
#include "windows/mailbox/TForm10.h"
#include "windows/mailbox/TForm9.h"
#include "windows/mailbox/TKortMelding.h"

using namespace Qt::StringLiterals;

namespace {

// The mailbox grid has sender, date, time, read state and text, so column 4 is the one that is
// written in.
constexpr int Kolonner = 5;

// The names are bytes in the character set of the data files, not UTF-8: "\x8fse" is shown as Åse
// and "\x9dkonomi" as Økonomi.
struct Person {
    int nr;
    const char* fornavn;
    const char* etternavn;
    const char* avdeling;
};

// Kari is logged in; Per's last name ends in a lower-case "s"; Åse works in a department with Ø.
const QList<Person> Personer = {
    {1, "Kari", "Hansen", "Salg"},
    {2, "Per", "Jonas", "\x9dkonomi"},
    {3, "\x8fse", "Lie", "Salg"},
    {4, "Ola", "Thorsen", "Salg"},
};

// Packing goes through PakkMelding, so the tests compare whole records as they lie on disk, and a
// difference in any byte is noticed.
QByteArray MeldingBytes(const MeldingRec& m)
{
    MeldingRec::Post post{};
    PakkMelding(m, post);
    return QByteArray(reinterpret_cast<const char*>(post.data()), static_cast<int>(post.size()));
}

// A file that cannot be opened gives an empty array, so the helpers built on it return values that
// fail a comparison rather than stopping the test.
QByteArray FilBytes(const QString& navn)
{
    QFile f(DataFilNavn(navn));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Slots count from 0 and have a fixed size, so slot 4 starts at 4 * Storrelse. A slot beyond the
// end of the file comes back empty.
QByteArray Slot(int plass)
{
    return FilBytes(QStringLiteral("MESSAGE.DTA")).mid(plass * MeldingRec::Storrelse, MeldingRec::Storrelse);
}

// The index holds one 16-bit owner number per message slot, low byte first: the bytes 02 00 give
// 2. The casts to unsigned char keep FF FF at 0xFFFF, the value of a deleted slot, instead of
// letting the sign spread. A slot missing from the file gives -1, which no stored word can equal.
int Indeksord(int plass)
{
    const QByteArray b = FilBytes(QStringLiteral("MESSAGE.NDX")).mid(plass * 2, 2);
    return b.size() == 2 ? static_cast<unsigned char>(b[0]) | static_cast<unsigned char>(b[1]) << 8 : -1;
}

// The time is stored as decimal hours, so 8:05 becomes 8 + 5/60, about 8.083. dagerSiden counts
// backwards from Idag: with the test's date of 11/03, a value of 1 dates the message 10/03.
MeldingRec Melding(int fra, const QString& tekst, const QTime& tid, bool lest = false, int dagerSiden = 0)
{
    const QDate d = Idag.addDays(-dagerSiden);
    MeldingRec m;
    m.Avsender = static_cast<std::uint16_t>(fra);
    m.Dato = static_cast<std::uint16_t>(DagNr(d.day(), d.month(), d.year()));
    m.Klokkeslett = tid.hour() + tid.minute() / 60.0;
    m.Lest = lest ? 1 : 0;
    m.Tekst = TekstTilAnsi(tekst);
    return m;
}

// Writes the two message files whole: slot n holds meldinger[n] for the owner eiere[n].
void SkrivMeldingsfiler(const QList<MeldingRec>& meldinger, const QList<int>& eiere)
{
    // eiere needs at least as many entries as meldinger, since both are read with the same index.
    // A QVERIFY that fails here leaves only this function; the calling slot carries on with the
    // failure recorded.
    QFile dta(DataFilNavn(QStringLiteral("MESSAGE.DTA")));
    QFile ndx(DataFilNavn(QStringLiteral("MESSAGE.NDX")));
    QVERIFY(dta.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(ndx.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (int i = 0; i < meldinger.size(); ++i) {
        dta.write(MeldingBytes(meldinger[i]));
        // The low byte goes first, the order in which Indeksord puts the word together again.
        const char ord[2] = {static_cast<char>(eiere[i] & 0xFF), static_cast<char>(eiere[i] >> 8)};
        ndx.write(ord, 2);
    }
}

// The fixture as a program on the directory sees it, the register written to file.
void LastKatalog(const QString& katalog, bool bygg)
{
    // The names are filled in by a callback, and the result of FinnAnsatt is used unchecked, so
    // the register must already hold every number listed in Personer.
    LastTavlekatalog(katalog, bygg, Personer.size(), [] {
        for (const Person& p : Personer) {
            Ansatt* a = FinnAnsatt(p.nr);
            a->Fornavn = QByteArray(p.fornavn);
            a->Etternavn = QByteArray(p.etternavn);
            a->Avdeling = QByteArray(p.avdeling);
        }
    });
}

// Per's mailbox: an unread and a read message from Kari, one from Åse; Ola has one from Kari.
void SkrivPostkasser()
{
    // The slot numbers matter to the tests: slot 0 is Kari's unread message to Per, slot 2 her
    // read one, and slot 3 belongs to Ola. The first new message is therefore expected in slot 4.
    SkrivMeldingsfiler({Melding(1, u"Ring meg"_s, QTime(8, 5)), Melding(3, u"Fra Åse"_s, QTime(8, 30)),
                        Melding(1, u"Takk for sist"_s, QTime(7, 0), true, 1), Melding(1, u"Til Ola"_s, QTime(9, 0))},
                       {2, 2, 2, 4});
}

} // namespace

// The slots work on program-wide state such as InnloggetAnsatt, FastData and Koder as well as on
// files. Each slot relies on init having set all of it anew, and may change it freely.
class TestAnnenpostkasse : public QObject {
    Q_OBJECT

    Tavlefikstur m_f;

    // The switchboard right is one bit in the employee's access word. It is only ever added here:
    // a later call with false for the same employee does not take it away.
    void loggInn(int nr, bool sentralbord)
    {
        InnloggetAnsatt = FinnAnsatt(nr);
        if (sentralbord)
            InnloggetAnsatt->Tilgang |= static_cast<std::uint16_t>(1u << SentralbordTilgang);
    }

    // The dialog is filled but not run modally, so the slot can edit cells and click buttons
    // itself, and must call Done where it wants what follows the closing of the dialog.
    std::unique_ptr<TForm9> aapnePostkasse(int nr)
    {
        auto v = std::make_unique<TForm9>();
        v->Init(FinnAnsatt(nr));
        return v;
    }

    // Looks up the row by employee number so that the tests do not depend on how the board orders
    // its rows. The result is -1 when the employee is not shown.
    static int rad(const THvor& b, int nr)
    {
        for (int r = 0; r < b.rader().size(); ++r)
            if (b.rader()[r].AnsattNr == nr)
                return r;
        return -1;
    }

    // Every cell of the row must have an item, also in the empty rows, because the pointer is used
    // without a check.
    static QStringList Rad(const TForm9& v, int r)
    {
        QStringList c;
        for (int k = 0; k < Kolonner; ++k)
            c << v.stringGrid1()->item(r, k)->text();
        return c;
    }

private slots:
    // The dialogs' beeps go to the fixture's counter, which makes them countable. The counter is a
    // member and so lives as long as the slots run.
    void initTestCase() { Lydsignal::settAktivt(&m_f.lyd); }

    void init()
    {
        m_f.start([this] {
            FastData.UtvidetLogging = 0;
            LastKatalog(m_f.katalog->sti(), true);
            SkrivPostkasser();
        });
        m_f.lyd.antall = 0;
        // These codes decide how fravaersinfo's status characters are explained: 'S' as sick and
        // 'L' as lunch. Its row with a lower-case 'b' must still be recognised as the paid absence
        // 'B'.
        Koder.BetaltFravaerKode = 'B';
        Koder.SykKode = 'S';
        Koder.LunsjKode = 'L';
        // The login needs the register that start has loaded, so it comes last.
        loggInn(1, false);
    }

    void cleanup()
    {
        // The logged-in pointer came from the register, so it is cleared before the fixture is
        // taken down. The empty callbacks remove any script that its dialog never used.
        InnloggetAnsatt = nullptr;
        SkriptbarDialog<TForm9>::settNesteSvar({});
        SkriptbarDialog<TForm10>::settNesteSvar({});
        SkriptbarDialog<TKortMelding>::settNesteSvar({});
        m_f.rydd();
    }

    void overskrift_data()
    {
        QTest::addColumn<QByteArray>("fornavn");
        QTest::addColumn<QByteArray>("etternavn");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("vanlig") << "Kari"_ba
                                << "Hansen"_ba
                                << "Kari Hansens postkasse";
        // Only a lower-case final s takes the apostrophe. "Jonas" becomes "Jonas'", while "JONAS"
        // in the next row ends in a capital and gets an ordinary s: "JONASs".
        QTest::newRow("liten s") << "Per"_ba
                                 << "Jonas"_ba
                                 << "Per Jonas' postkasse";
        QTest::newRow("stor S") << "Ola"_ba
                                << "JONAS"_ba
                                << "Ola JONASs postkasse";
        QTest::newRow("norske bokstaver") << "\x8fse"_ba
                                          << "S\x9b"_ba << u"Åse Søs postkasse"_s;
    }

    void overskrift()
    {
        QFETCH(QByteArray, fornavn);
        QFETCH(QByteArray, etternavn);
        QFETCH(QString, tekst);
        Ansatt* a = FinnAnsatt(4);
        // Employee 4 merely carries the names of the row; they are changed in the register before
        // the window builds its title from them.
        a->Fornavn = fornavn;
        a->Etternavn = etternavn;
        QCOMPARE(aapnePostkasse(4)->windowTitle(), tekst);
    }

    // What the colleague has told the switchboard: his absence and his return.
    void fravaersinfo_data()
    {
        // A blank kode or statustegn means none, and a zero dag, mnd or kl means not given. The
        // rows go through the forms of the return text: day with month, month alone, day alone,
        // and time alone. The time is in decimal hours, so 13.5 is shown as 13.30 and 8.25 as
        // 8.15.
        QTest::addColumn<bool>("inne");
        QTest::addColumn<int>("kode");
        QTest::addColumn<int>("statustegn");
        QTest::addColumn<int>("dag");
        QTest::addColumn<int>("mnd");
        QTest::addColumn<double>("kl");
        QTest::addColumn<bool>("rett6");
        QTest::addColumn<QString>("label5");
        QTest::addColumn<QString>("label6");
        QTest::newRow("kode for tavla") << false << int('f') << int(' ') << 12 << 3 << 13.5 << false
                                        << "Fraværskode: FML - Ferie"
                                        << "Jeg er tilbake 12/03 kl. 13.30";
        // This code is withheld from a user without the switchboard right, but the return date is
        // still shown. The next row gives the right and expects the code spelled out.
        QTest::newRow("skjult kode") << false << int(Lege) << int(' ') << 0 << 4 << 0.0 << false << ""
                                     << "Jeg er tilbake i April ";
        QTest::newRow("skjult kode, sentralbord")
            << false << int(Lege) << int(' ') << 5 << 0 << 0.0 << true << "Fraværskode: LEG - Legebesøk"
            << "Jeg er tilbake den 5.";
        QTest::newRow("betalt fravær") << false << int(' ') << int('b') << 5 << 0 << 8.25 << false
                                       << "b - Ute i betalt korttidsfravær"
                                       << "Jeg er tilbake den 5. kl. 8.15";
        QTest::newRow("syk") << false << int(' ') << int('S') << 0 << 0 << 8.25 << false << "S - Ut syk"
                             << "Jeg er tilbake kl. 8.15";
        QTest::newRow("lunsj") << false << int(' ') << int('L') << 0 << 0 << 0.0 << false << "L - Ut til lunsj"
                               << "";
        // A status character that matches none of the codes is still shown, followed by an empty
        // explanation.
        QTest::newRow("annet tegn") << false << int(' ') << int('X') << 0 << 0 << 0.0 << false << "X - "
                                    << "";
        // Someone who is in gets neither text, even with a code stored and a switchboard user
        // looking.
        QTest::newRow("inne med kode") << true << int('f') << int('S') << 0 << 0 << 0.0 << true << ""
                                       << "";
    }

    void fravaersinfo()
    {
        QFETCH(bool, inne);
        QFETCH(int, kode);
        QFETCH(int, statustegn);
        QFETCH(int, dag);
        QFETCH(int, mnd);
        QFETCH(double, kl);
        QFETCH(bool, rett6);
        QFETCH(QString, label5);
        QFETCH(QString, label6);
        // The right has to be in place before the window is opened, because Init fills in the
        // labels.
        loggInn(1, rett6);
        AnsattStatus s = Stemplingsfikstur::status(2);
        s.Inne = inne ? 1 : 0;
        s.DagensFravaerskode = static_cast<char>(kode);
        s.Statustegn = static_cast<char>(statustegn);
        s.TilbakeDag = static_cast<std::uint16_t>(dag);
        s.TilbakeMnd = static_cast<std::uint16_t>(mnd);
        s.TilbakeKl = kl;
        SkrivStatusRecord(2, s);
        auto v = aapnePostkasse(2);
        QCOMPARE(v->etikett(u"Label5"_s)->text(), label5);
        QCOMPARE(v->etikett(u"Label6"_s)->text(), label6);
    }

    // The message with its date, the department and the telephone lines; a number left out shows
    // no line of its own.
    void beskjedAvdelingOgTelefon()
    {
        AnsattStatus s = Stemplingsfikstur::status(2);
        s.Melding = QByteArray("P\x86 m\x9bte");
        s.MeldingDato = static_cast<std::uint16_t>(DagNr(10, 3, 2026));
        s.MeldingKl = 14.5;
        s.TelefonNr2 = QByteArray("99887766");
        SkrivStatusRecord(2, s);
        auto v = aapnePostkasse(2);
        QCOMPARE(v->etikett(u"Label1"_s)->text(), u"Beskjed datert: 10/03/26 kl 14.30"_s);
        QCOMPARE(v->etikett(u"BeskjedLabel"_s)->text(), u"På møte"_s);
        QCOMPARE(v->etikett(u"Label7"_s)->text(), u"Avdeling: Økonomi"_s);
        QCOMPARE(v->etikett(u"Label8"_s)->text(), u"Telefon: "_s);
        QCOMPARE(v->etikett(u"Label9"_s)->text(), QString());
        QCOMPARE(v->etikett(u"Label10"_s)->text(), u"Telefon Nr 2: 99887766"_s);

        // Without a date the message stands without its heading; without numbers no telephone lines.
        s.MeldingDato = 0;
        // A number made up of blanks only has to count as no number at all.
        s.TelefonNr2 = QByteArray("  ");
        SkrivStatusRecord(2, s);
        v = aapnePostkasse(2);
        QCOMPARE(v->etikett(u"Label1"_s)->text(), QString());
        QCOMPARE(v->etikett(u"Label8"_s)->text(), QString());
        QCOMPARE(v->etikett(u"Label10"_s)->text(), QString());
        // The window itself is never shown here, so isVisible would be false for every label;
        // isVisibleTo asks whether the label would appear along with the window.
        QVERIFY(!v->etikett(u"Label10"_s)->isVisibleTo(v.get()));
    }

    // Only what the logged-in employee left is shown; a read message can be neither changed nor
    // deleted, an unread one and the first free row can be written in.
    void bareEgneMeldinger()
    {
        auto v = aapnePostkasse(2);
        QCOMPARE(v->antMeldingeriGrid(), 2);
        // The rows are in order of date and time, not of slot: slot 2 from 10/03 comes before slot
        // 0 from 11/03. Åse's message in slot 1 lies in the same mailbox but is not listed for
        // Kari.
        QCOMPARE(Rad(*v, 0), (QStringList{u"Kari Hansen"_s, u"10/03"_s, u"7.00"_s, u"Lest"_s, u"Takk for sist"_s}));
        QCOMPARE(Rad(*v, 1), (QStringList{u"Kari Hansen"_s, u"11/03"_s, u"8.05"_s, u"Ny"_s, u"Ring meg"_s}));
        QCOMPARE(Rad(*v, 2), (QStringList{QString(), QString(), QString(), QString(), QString()}));
        QVERIFY(!(v->stringGrid1()->item(0, 4)->flags() & Qt::ItemIsEditable));
        QVERIFY(v->stringGrid1()->item(1, 4)->flags() & Qt::ItemIsEditable);
        QVERIFY(v->stringGrid1()->item(2, 4)->flags() & Qt::ItemIsEditable);
        // The columns that describe the message stay locked even where its text may be changed.
        for (int k = 0; k < 4; ++k)
            QVERIFY(!(v->stringGrid1()->item(1, k)->flags() & Qt::ItemIsEditable));
        QCOMPARE(v->stringGrid1()->horizontalHeaderItem(4)->text(),
                 u"Meldinger - her kan du skrive inn melding(er) til meg"_s);

        // A mailbox with nothing from him: only the header and an editable first row.
        auto tom = aapnePostkasse(3);
        QCOMPARE(tom->antMeldingeriGrid(), 0);
        QCOMPARE(tom->stringGrid1()->item(0, 0)->text(), QString());
        QVERIFY(tom->stringGrid1()->item(0, 4)->flags() & Qt::ItemIsEditable);
        QCOMPARE(tom->stringGrid1()->currentRow(), 0);
        QCOMPARE(tom->stringGrid1()->currentColumn(), 4);
    }

    // The 46th character is refused with a beep.
    void tegn46Avvises()
    {
        auto v = aapnePostkasse(3);
        // The first message cell opens for typing with the window.
        v->show();
        QTableWidget* g = v->stringGrid1();
        auto* editor = qobject_cast<QLineEdit*>(g->indexWidget(g->currentIndex()));
        QVERIFY(editor);
        // The limit itself is allowed: 45 characters go in without a sound. One more leaves the
        // text as it was and gives exactly one beep.
        QTest::keyClicks(editor, QString(45, u'a'));
        QCOMPARE(m_f.lyd.antall, 0);
        QTest::keyClicks(editor, u"b"_s);
        QCOMPARE(editor->text(), QString(45, u'a'));
        QCOMPARE(m_f.lyd.antall, 1);
    }

    // OK sends the new rows as new messages and rewrites only a changed unread message, keeping
    // its date and time; the owner's flag is raised, and nothing else of his record changes.
    void okSenderOgSkriverOm()
    {
        // The unchanged message carries a mark in its unused word: a rewrite would clear it.
        QFile dta(DataFilNavn(QStringLiteral("MESSAGE.DTA")));
        QVERIFY(dta.open(QIODevice::ReadWrite));
        // This is in the record of slot 0, just after byte 12, the one lestIAnnenProsess checks to
        // see that a message is read.
        dta.seek(13);
        dta.write("\x01\x01", 2);
        dta.close();
        AnsattStatus foer = Stemplingsfikstur::status(2);
        // The flag is lowered first so that raising it can be seen, and a text is stored so that a
        // lost field would show up in the comparison of whole records.
        foer.NyMelding = 0;
        foer.Melding = QByteArray("Borte");
        SkrivStatusRecord(2, foer);

        auto v = aapnePostkasse(2);
        v->stringGrid1()->item(2, 4)->setText(u"Møte kl 14"_s);
        // Typing a text fills in the rest of the row at once, with the logged-in sender and the
        // current date and time; the test's clock reads 10.20.
        QCOMPARE(Rad(*v, 2), (QStringList{u"Kari Hansen"_s, u"11/03"_s, u"10.20"_s, u"Ny"_s, u"Møte kl 14"_s}));
        v->stringGrid1()->item(3, 4)->setText(u"Og en til"_s);
        v->okKnapp()->click();
        QVERIFY(v->giNyMeldingsVarsel());
        QCOMPARE(v->result(), int(QDialog::Accepted));
        v->Done();

        QVERIFY(Slot(0).mid(13, 2) == "\x01\x01"_ba);
        MeldingRec ny = Melding(1, u"Møte kl 14"_s, QTime(10, 20));
        QCOMPARE(Slot(4), MeldingBytes(ny));
        QCOMPARE(Indeksord(4), 2);
        ny.Tekst = TekstTilAnsi(u"Og en til"_s);
        QCOMPARE(Slot(5), MeldingBytes(ny));
        QCOMPARE(Indeksord(5), 2);
        // The expected record is the old one with a single field changed, and comparing all its
        // bytes covers every other field as well.
        AnsattStatus forventet = foer;
        forventet.NyMelding = 1;
        QCOMPARE(Stemplingsfikstur::statusBytes(Stemplingsfikstur::status(2)),
                 Stemplingsfikstur::statusBytes(forventet));

        // A change to the unread message is written over it, with its own date and time.
        v = aapnePostkasse(2);
        // Row 1 is the message in slot 0. It must keep 8:05 rather than get the current 10:20, and
        // since a rewrite is no new message, no notice to the owner is called for.
        v->stringGrid1()->item(1, 4)->setText(u"Ring meg i dag"_s);
        v->okKnapp()->click();
        QVERIFY(!v->giNyMeldingsVarsel());
        QCOMPARE(Slot(0), MeldingBytes(Melding(1, u"Ring meg i dag"_s, QTime(8, 5))));
        QCOMPARE(Slot(2), MeldingBytes(Melding(1, u"Takk for sist"_s, QTime(7, 0), true, 1)));
        QVERIFY(m_f.miljoe->grensesnitt.meldinger.isEmpty());
    }

    // Text typed below an empty row is sent too, row by row; nothing typed is dropped unsent.
    void radUnderTomRadSendes()
    {
        auto v = aapnePostkasse(2);
        // Rows 0 and 1 hold the existing messages, so rows 2, 4 and 5 are left empty around the
        // two new texts.
        v->stringGrid1()->item(3, 4)->setText(u"Etter en tom rad"_s);
        v->stringGrid1()->item(6, 4)->setText(u"Enda lenger ned"_s);
        v->okKnapp()->click();
        QCOMPARE(v->result(), int(QDialog::Accepted));
        QVERIFY(v->giNyMeldingsVarsel());
        v->Done();
        QStringList tekster;
        const Postkasse post(FinnAnsatt(2), false);
        // The mailbox also holds Åse's message, so only those from employee 1 are collected. A
        // count of exactly one catches a text sent twice as well as one not sent.
        for (const Postkassemelding& m : post.Meldinger())
            if (m.Melding.Avsender == 1)
                tekster << TekstFraLagret(m.Melding.Tekst);
        QCOMPARE(tekster.count(u"Etter en tom rad"_s), 1);
        QCOMPARE(tekster.count(u"Enda lenger ned"_s), 1);
        QVERIFY(m_f.miljoe->grensesnitt.meldinger.isEmpty());
    }

    // Deleting asks first; a read message is refused; a deleted row is gone from the file at once,
    // also when the dialog is then cancelled, and the rows below move up.
    void slettOgAvbryt()
    {
        AnsattStatus s = Stemplingsfikstur::status(2);
        s.NyMelding = 0;
        SkrivStatusRecord(2, s);
        auto& ui = m_f.miljoe->grensesnitt;
        auto v = aapnePostkasse(2);
        // This row has not been sent. It is there to show that deleting the row above moves it up
        // without losing it.
        v->stringGrid1()->item(2, 4)->setText(u"Ny rad"_s);
        v->stringGrid1()->setCurrentCell(1, 4);
        ui.svar = {false};
        v->action1()->trigger();
        // After the answer No the slot still belongs to employee 2. After the Yes below, its index
        // word is 0xFFFF.
        QCOMPARE(Indeksord(0), 2);
        QCOMPARE(ui.titler, QStringList{u"Slette melding i postkassa"_s});
        QCOMPARE(ui.spoersmaal_, QStringList{u"Vil du slette denne meldingen?"_s});

        ui.svar = {true};
        v->action1()->trigger();
        QCOMPARE(Indeksord(0), 0xFFFF);
        QCOMPARE(Rad(*v, 1), (QStringList{u"Kari Hansen"_s, u"11/03"_s, u"10.20"_s, u"Ny"_s, u"Ny rad"_s}));
        QCOMPARE(Rad(*v, 2)[0], QString());

        v->stringGrid1()->setCurrentCell(0, 4);
        ui.svar = {true};
        v->action1()->trigger();
        QCOMPARE(ui.meldinger, QStringList{u"Du kan ikke slette medlinger som postkasse-eier allerede har lest!"_s});
        QCOMPARE(Indeksord(2), 2);

        v->avbrytKnapp()->click();
        v->Done();
        QCOMPARE(Indeksord(0), 0xFFFF);
        // Per had three messages and one was deleted. The count of 2 also shows that the unsent
        // row was dropped by the cancel.
        QCOMPARE(Postkasse(FinnAnsatt(2), false).Antall(), 2);
        QCOMPARE(Stemplingsfikstur::status(2).NyMelding, std::uint8_t(0));
    }

    // The owner read the message after the dialog opened: deleting it is refused and it stays.
    void lestIMellomtidenSlettesIkke()
    {
        auto v = aapnePostkasse(2);
        // A second mailbox object plays the owner in the same process, so the open dialog still
        // shows the message as new when the deletion is tried.
        Postkasse(FinnAnsatt(2), false).MerkAlleLest();
        v->stringGrid1()->setCurrentCell(1, 4);
        m_f.miljoe->grensesnitt.svar = {true};
        v->action1()->trigger();
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger,
                 QStringList{u"Du kan ikke slette medlinger som postkasse-eier allerede har lest!"_s});
        QCOMPARE(Indeksord(0), 2);
        // The refusal also brings the row up to date: it now says read, and its text is locked.
        QCOMPARE(v->stringGrid1()->item(1, 3)->text(), u"Lest"_s);
        QVERIFY(!(v->stringGrid1()->item(1, 4)->flags() & Qt::ItemIsEditable));
    }

    // The owner reads the message in another program while the dialog is open: after OK it is still
    // read and unchanged, and the sender is told.
    void lestIAnnenProsess()
    {
        auto v = aapnePostkasse(2);
        // The change is typed before the other process runs, so it waits unsaved in the grid when
        // the message is marked as read on disk.
        v->stringGrid1()->item(1, 4)->setText(u"Endret etterpå"_s);
        m_f.annenProsess(u"les"_s);
        const QByteArray lest = Slot(0);
        QCOMPARE(int(lest[12]), 1);
        v->okKnapp()->click();
        QCOMPARE(Slot(0), lest);
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger, QStringList{u"Meldingen er allerede lest og ble ikke endret."_s});
    }

    // The telephone dialog: a switchboard user and the employee himself may change the numbers,
    // anyone else only sees them. Only the two numbers change, in the record as it now stands.
    void telefon_data()
    {
        // bruker is the one logged in and nr the employee whose numbers are shown; kanEndre is the
        // expected outcome. Extended logging is switched separately, since it decides only whether
        // a change is logged.
        QTest::addColumn<int>("bruker");
        QTest::addColumn<bool>("sentralbord");
        QTest::addColumn<int>("nr");
        QTest::addColumn<bool>("utvidetLogg");
        QTest::addColumn<bool>("kanEndre");
        QTest::newRow("sentralbord") << 1 << true << 4 << true << true;
        QTest::newRow("sentralbord uten logg") << 1 << true << 4 << false << true;
        QTest::newRow("eieren") << 4 << false << 4 << true << true;
        QTest::newRow("en annen") << 1 << false << 4 << true << false;
    }

    void telefon()
    {
        QFETCH(int, bruker);
        QFETCH(bool, sentralbord);
        QFETCH(int, nr);
        QFETCH(bool, utvidetLogg);
        QFETCH(bool, kanEndre);
        FastData.UtvidetLogging = utvidetLogg ? 1 : 0;
        AnsattStatus s = Stemplingsfikstur::status(nr);
        s.TelefonNr1 = QByteArray("4711");
        s.TelefonNr2 = QByteArray("12345678");
        SkrivStatusRecord(nr, s);
        loggInn(bruker, sentralbord);
        THvor b(false);
        const int r = rad(b, nr);
        b.stringGrid1()->setCurrentCell(r, 2);
        QVERIFY(b.handling(u"Ac_VisTelefonVindu"_s)->isEnabled());
        AnsattStatus annen;
        // The checks inside the callback count only if the dialog really opened, and a check that
        // fails there leaves just the callback. This flag proves that it was called.
        bool vist = false;
        SkriptbarDialog<TForm10>::settNesteSvar([&](TForm10& v) {
            vist = true;
            QCOMPARE(v.windowTitle(), u"Telefonnummer for Ola Thorsen"_s);
            QCOMPARE(v.edit1()->text(), u"4711"_s);
            QCOMPARE(v.edit2()->text(), u"12345678"_s);
            QCOMPARE(ErVistSomLesefelt(v.edit1()), !kanEndre);
            QCOMPARE(ErVistSomLesefelt(v.edit2()), !kanEndre);
            QCOMPARE(v.edit1()->isReadOnly(), !kanEndre);
            QCOMPARE(v.okKnapp()->isEnabled(), kanEndre);
            QCOMPARE(v.edit1()->maxLength(), 12);
            // A stamping elsewhere while the dialog is open survives the store.
            annen = Stemplingsfikstur::status(nr);
            annen.Inne = 1;
            annen.Melding = QByteArray("Inne igjen");
            SkrivStatusRecord(nr, annen);
            Skjermbilde(v, QStringLiteral("TForm10"));
            // The texts are set even where the fields are read-only, since setText is not stopped
            // by that. The handler is then called directly because a click on a disabled button
            // does nothing, so the comparison below shows that the handler itself stores nothing
            // for an unauthorised user.
            v.edit1()->setText(u"5555"_s);
            // This number is exactly 12 characters long and so fills the field completely.
            v.edit2()->setText(u"+47 22334455"_s);
            v.Button1Click();
        });
        const QString loggFoer = Logg();
        QCOMPARE(b.handling(u"Ac_VisTelefonVindu"_s)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
        b.handling(u"Ac_VisTelefonVindu"_s)->trigger();
        QVERIFY(vist);
        AnsattStatus forventet = annen;
        if (kanEndre) {
            forventet.TelefonNr1 = QByteArray("5555");
            forventet.TelefonNr2 = QByteArray("+47 22334455");
        }
        QCOMPARE(Stemplingsfikstur::statusBytes(Stemplingsfikstur::status(nr)),
                 Stemplingsfikstur::statusBytes(forventet));
        QCOMPARE(b.stringGrid1()->item(r, 2)->text(), kanEndre ? u"5555"_s : u"4711"_s);
        // Only what was added to the log since the dialog opened is examined; earlier lines could
        // otherwise satisfy or break the checks.
        const QString ny = Logg().mid(loggFoer.size());
        if (kanEndre && utvidetLogg) {
            QVERIFY2(ny.contains(u"SENTRALBORD: Endret telefon Nr1 for Ola Thorsen til 5555"_s), qPrintable(ny));
            QVERIFY2(ny.contains(u"SENTRALBORD: Endret Telefon Nr2 for Ola Thorsen til +47 22334455"_s),
                     qPrintable(ny));
        } else {
            QVERIFY2(!ny.contains(u"SENTRALBORD"_s), qPrintable(ny));
        }
    }

    // A switchboard user reaches the dialog by a double click in the telephone column and by its
    // context menu; with several rows chosen the action is off.
    void telefonFraTavla()
    {
        loggInn(1, true);
        THvor b(false);
        const int r = rad(b, 4);
        int vist = 0;
        // The callback cancels, so both ways into the dialog can be tried on unchanged numbers;
        // the counter tells how often it opened.
        const auto avbryt = [&vist](TForm10& v) {
            ++vist;
            v.avbrytKnapp()->click();
        };
        SkriptbarDialog<TForm10>::settNesteSvar(avbryt);
        b.stringGrid1()->setCurrentCell(r, 2);
        emit b.stringGrid1()->cellDoubleClicked(r, 2);
        QCOMPARE(vist, 1);

        b.stringGrid1()->setCurrentCell(r, 2);
        // The request for a context menu carries a position, so the centre of the telephone cell
        // is used to point at the right row and column.
        const QRect celle = b.stringGrid1()->visualItemRect(b.stringGrid1()->item(r, 2));
        emit b.stringGrid1()->customContextMenuRequested(celle.center());
        auto* meny = b.findChild<QMenu*>(u"Kontekstmeny"_s);
        QVERIFY(meny);
        auto* tlf = meny->findChild<QAction*>(u"EndreTlfMeny"_s);
        QVERIFY(tlf);
        SkriptbarDialog<TForm10>::settNesteSvar(avbryt);
        // The action is triggered directly, without choosing it in the menu, so the menu is closed
        // explicitly afterwards.
        tlf->trigger();
        QCOMPARE(vist, 2);
        meny->close();

        b.stringGrid1()->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 0), true);
        QVERIFY(!b.handling(u"Ac_VisTelefonVindu"_s)->isEnabled());
        b.stringGrid1()->clearSelection();
        b.stringGrid1()->setCurrentCell(r, 2);
        QVERIFY(b.handling(u"Ac_VisTelefonVindu"_s)->isEnabled());
    }

    // From the board a colleague's row opens his mailbox; what is sent there arrives.
    void kollegasPostkasseFraTavla()
    {
        THvor b(false);
        const int r = rad(b, 2);
        Skjermbilde(b, QStringLiteral("THvor"));
        bool vist = false;
        SkriptbarDialog<TForm9>::settNesteSvar([&vist](TForm9& v) {
            vist = true;
            QCOMPARE(v.windowTitle(), u"Per Jonas' postkasse"_s);
            // Row 2 is the first free one, after Kari's two earlier messages to Per.
            v.stringGrid1()->item(2, 4)->setText(u"Hei Per"_s);
            Skjermbilde(v, QStringLiteral("TForm9"));
            v.okKnapp()->click();
        });
        b.stringGrid1()->setCurrentCell(r, 0);
        QTest::keyClick(b.stringGrid1(), Qt::Key_Return);
        QVERIFY(vist);
        const Postkasse p(FinnAnsatt(2), true);
        // The message just sent is the newest, at 10.20 today, and so the last in the mailbox.
        QCOMPARE(TekstFraLagret(p.Meldinger().back().Melding.Tekst), u"Hei Per"_s);
        QCOMPARE(Stemplingsfikstur::status(2).NyMelding, std::uint8_t(1));
    }

    // The progress of a short message: each recipient's name, and his row against the last row + 1.
    void kortMeldingFremdrift()
    {
        QStringList navn;
        QList<int> prosent;
        // Each pair is a row and an employee number. The last row is 4, so the divisor is 5 and
        // the rows 1, 3 and 4 give 20, 60 and 80 per cent; the skipped row 2 leaves a gap, and 100
        // is not reported.
        Annenpostkasse::SendKortMelding({{1, 2}, {3, 3}, {4, 4}}, u"Kake i kantina"_s, *FinnAnsatt(1),
                                        [&](const QString& n, int p) {
                                            navn << n;
                                            prosent << p;
                                        });
        QCOMPARE(navn, (QStringList{u"Per Jonas"_s, u"Åse Lie"_s, u"Ola Thorsen"_s}));
        QCOMPARE(prosent, (QList<int>{20, 60, 80}));
        for (int nr : {2, 3, 4})
            QCOMPARE(TekstFraLagret(Postkasse(FinnAnsatt(nr), false).Meldinger().back().Melding.Tekst),
                     u"Kake i kantina"_s);
    }

    // A short message to three chosen rows whose mailboxes are full: each loses its oldest
    // message, gets the new one and his flag; a cancelled one sends nothing.
    void kortMeldingTilFullePostkasser()
    {
        QList<MeldingRec> meldinger;
        QList<int> eiere;
        for (int nr : {2, 3, 4}) {
            for (int i = 0; i < Postkasse::MaksAntall; ++i) {
                // One minute between messages keeps them in the order of their numbers, and the
                // last, number 499 at 8:19, still falls on the same day. All are two days old, so
                // the new message sorts after them.
                meldinger << Melding(1, u"Nr %1"_s.arg(i), QTime(0, 0).addSecs(i * 60), true, 2);
                eiere << nr;
            }
        }
        SkrivMeldingsfiler(meldinger, eiere);
        for (int nr : {2, 3, 4}) {
            AnsattStatus s = Stemplingsfikstur::status(nr);
            s.NyMelding = 0;
            SkrivStatusRecord(nr, s);
        }
        THvor b(false);
        QList<int> rader;
        for (int nr : {2, 3, 4})
            rader << rad(b, nr);
        // The rows are taken from the top, so the first of them becomes the current cell before
        // the selection is extended.
        std::sort(rader.begin(), rader.end());
        QCOMPARE(rader.size(), 3);

        SkriptbarDialog<TKortMelding>::settNesteSvar([](TKortMelding& v) {
            // A text is entered before the cancel, so the check below shows that cancelling drops
            // a message that could have been sent.
            v.melding()->setText(u"Avlyst"_s);
            v.avbrytKnapp()->click();
        });
        b.stringGrid1()->setCurrentCell(rader[0], 0);
        for (int r : rader)
            b.stringGrid1()->setRangeSelected(QTableWidgetSelectionRange(r, 0, r, 8), true);
        b.handling(u"Ac_VisPostkasse"_s)->trigger();
        QCOMPARE(Postkasse(FinnAnsatt(2), false).Meldinger().back().Melding.Tekst, "Nr 499"_ba);

        bool vist = false;
        SkriptbarDialog<TKortMelding>::settNesteSvar([&vist](TKortMelding& v) {
            vist = true;
            QCOMPARE(v.windowTitle(), u"Kort-melding til flere ansatte"_s);
            QCOMPARE(v.fra()->text(), u"Kari Hansen"_s);
            QCOMPARE(v.melding()->text(), QString());
            QVERIFY(v.sendKnapp()->isEnabled());
            QCOMPARE(v.melding()->maxLength(), 45);
            QCOMPARE(v.til()->toPlainText(), u"Per Jonas; Åse Lie; Ola Thorsen; "_s);
            v.melding()->setText(u"Møte i kantina kl 12"_s);
            Skjermbilde(v, QStringLiteral("TKortMelding"));
            v.sendKnapp()->click();
        });
        // The selection made for the cancelled attempt is still in place and is used again.
        b.handling(u"Ac_VisPostkasse"_s)->trigger();
        QVERIFY(vist);
        QVERIFY(!QApplication::overrideCursor());
        // A closed progress window may still await deletion, so only a visible one counts as a
        // failure.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!(w->objectName() == u"Form11" && w->isVisible()));
        for (int nr : {2, 3, 4}) {
            const Postkasse p(FinnAnsatt(nr), false);
            QCOMPARE(p.Antall(), Postkasse::MaksAntall);
            // "Nr 0" was the oldest and had to give way, so the mailbox now starts with "Nr 1" and
            // still holds the maximum number.
            QCOMPARE(p.Meldinger().front().Melding.Tekst, "Nr 1"_ba);
            QCOMPARE(TekstFraLagret(p.Meldinger().back().Melding.Tekst), u"Møte i kantina kl 12"_s);
            QCOMPARE(Stemplingsfikstur::status(nr).NyMelding, std::uint8_t(1));
        }
    }

    // A step that fails still closes the progress window and gives the cursor back.
    void kortMeldingFeilRyddes()
    {
        THvor b(false);
        b.stringGrid1()->setCurrentCell(1, 0);
        b.stringGrid1()->setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 8), true);
        SkriptbarDialog<TKortMelding>::settNesteSvar([](TKortMelding& v) {
            v.melding()->setText(u"Hei"_s);
            v.sendKnapp()->click();
        });
        // The message file cannot be opened: the send ends the program.
        QVERIFY(QFile::remove(DataFilNavn(QStringLiteral("MESSAGE.DTA"))));
        // A directory with the file's name makes opening it for writing fail whatever rights the
        // user running the test has; a file that was merely missing might be created again.
        QVERIFY(QDir().mkdir(DataFilNavn(QStringLiteral("MESSAGE.DTA"))));
        // The handler is called directly instead of through its action, because Qt does not
        // support exceptions passing through signal delivery.
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, b.Ac_VisPostkasse());
        // The flag is program-wide and would make the rest of the test run look like a program
        // that is ending.
        ProgramAvsluttes = false;
        QVERIFY(!QApplication::overrideCursor());
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(w->objectName() != u"Form11");
    }

    // The recipients are listed by full name, top to bottom.
    void kortMeldingMottakere()
    {
        THvor b(false);
        b.stringGrid1()->setCurrentCell(0, 0);
        // Selecting everything includes Kari's own row, so the sender is expected among the
        // recipients.
        b.stringGrid1()->selectAll();
        QString til;
        SkriptbarDialog<TKortMelding>::settNesteSvar([&til](TKortMelding& v) {
            til = v.til()->toPlainText();
            v.avbrytKnapp()->click();
        });
        b.handling(u"Ac_VisPostkasse"_s)->trigger();
        QCOMPARE(til, u"Kari Hansen; Per Jonas; Åse Lie; Ola Thorsen; "_s);
    }
};

// The other program of the multi-process test: Per reads his mailbox.
static int AnnenProsess(const QString& katalog, const QString& handling)
{
    // The directory is opened as the first process left it; building it again would wipe out the
    // state under test.
    LastKatalog(katalog, false);
    if (handling != u"les")
        return 4;
    // Marking as read is done as the owner, so this process logs in Per instead of Kari.
    InnloggetAnsatt = FinnAnsatt(2);
    {
        // The inner block ends the mailbox object's life before the files are closed.
        Postkasse egen(InnloggetAnsatt, true);
        egen.MerkAlleLest();
    }
    Stemplingsfikstur::lukk();
    return 0;
}

int main(int argc, char* argv[])
{
    // Passing both the test class and AnnenProsess lets one executable serve as the test run and
    // as the second process that annenProsess needs.
    return Tavletestprogram<TestAnnenpostkasse>(argc, argv, AnnenProsess);
}

#include "tst_Annenpostkasse.moc"
