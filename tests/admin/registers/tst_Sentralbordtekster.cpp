/*
 * Checks the switchboard's standard messages both as a list in memory and as the bytes of
 * MNUMMER.DTA. A test writes a file with skriv, has it read into the global StandardMeldinger,
 * changes a message through the register functions or the window, and compares the result of les
 * with records built by Fil. Order matters throughout: reading puts the last record at the head,
 * and writing goes from the head, so reading and saving once reverses the file. init points
 * DataPrefiks at a new temporary directory, and cleanup takes it away again.
 */
#include <QApplication>
#include <QFile>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "admin/registers/Sentralbordmeldinger.h"
#include "admin/registers/TMeldingTilSentralbordMeny.h"
#include "core/data/Globalt.h"
#include "core/data/StandardMeldingListe.h"
#include "tests/support/Skjermbilde.h"
#include "tests/support/TestMiljoe.h"

using namespace Qt::StringLiterals;

namespace {

using Meldinger = QList<QPair<QByteArray, QByteArray>>; // text and number as stored, in file order

// The records as the file lays them out: counted text of 45, counted number of 3, an unused word.
QByteArray Fil(const Meldinger& meldinger)
{
    // Offsets in a record: 0 text length, 1 to 45 text, 46 number length, 47 to 49 number, 50 and
    // 51 zero. "Ring tilbake" with number 2 gives 12 at offset 0 and 1 at offset 46. Text and
    // number must already fit, since nothing is cut here; each replace swaps equal lengths, so the
    // record stays 52 bytes.
    QByteArray ut;
    for (const auto& [tekst, nummer] : meldinger) {
        QByteArray post(52, '\0');
        post[0] = static_cast<char>(tekst.size());
        post.replace(1, tekst.size(), tekst);
        post[46] = static_cast<char>(nummer.size());
        post.replace(47, nummer.size(), nummer);
        ut += post;
    }
    return ut;
}

// Written in the stored character set, where 9b is ø and 86 is å. The literal is split after the
// last escape because the d and e that follow would otherwise be read as more hex digits.
const Meldinger Tre = {{"Er i m\x9b"
                        "te",
                        "1"},
                       {"Ring tilbake", "2"},
                       {"Sl\x86 p\x86 tr\x86"
                        "den",
                        "3"}};

QStringList Tekster(const QTreeWidget* liste)
{
    QStringList t;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        t << liste->topLevelItem(i)->text(0);
    return t;
}

} // namespace

// The tests share the global message list and one file name, so init and cleanup have to run
// around each of them, and around each row of operasjoner_data as well.
class TestSentralbordtekster : public QObject {
    Q_OBJECT

    TestMiljoe* m_miljoe = nullptr;
    // Both objects are made in init and deleted in cleanup, so filnavn, skriv and les work only
    // between the two.
    TempKatalog* m_katalog = nullptr;

    QString filnavn() const { return m_katalog->fil(u"MNUMMER.DTA"_s); }
    void skriv(const QByteArray& innhold) const
    {
        // Opening for writing empties an existing file, and the file is closed when f goes out of
        // scope, before the code under test reads it.
        QFile f(filnavn());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(innhold);
    }
    QByteArray les() const
    {
        QFile f(filnavn());
        // A missing file gives a text that no expected content equals. Deleting the last message
        // must leave an empty file, and this tells that apart from no file at all.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("mangler");
    }

private slots:
    void init()
    {
        m_miljoe = new TestMiljoe;
        m_katalog = new TempKatalog;
        DataPrefiks = m_katalog->sti() + u'/';
        // The list is global and outlives a test, so it is set up at both ends.
        StandardMeldinger.InitStdMeldinger();
    }
    void cleanup()
    {
        StandardMeldinger.InitStdMeldinger();
        DataPrefiks.clear();
        delete m_katalog;
        delete m_miljoe;
    }

    // Each operation on the list as read, and the file it leaves: every read and write turns the
    // order round, a new message is numbered with the raised count, an edit is cut to the field.
    void operasjoner_data()
    {
        QTest::addColumn<Meldinger>("foer");
        QTest::addColumn<QString>("operasjon");
        QTest::addColumn<int>("rad"); // in the list as read, head first
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<Meldinger>("etter");
        QTest::addColumn<int>("antall");
        QTest::addColumn<QStringList>("vist"); // after reading the file again
        // The file holds 1, 2, 3 and is read as 3, 2, 1. The new message goes to the head with
        // number 4, so 4, 3, 2, 1 is written, and reading that gives 1, 2, 3, 4.
        QTest::newRow("new on three") << Tre << u"ny"_s << 0 << QString()
                                      << Meldinger{{"Ny melding", "4"}, Tre[2], Tre[1], Tre[0]} << 4
                                      << QStringList{u"Er i møte"_s, u"Ring tilbake"_s, u"Slå på tråden"_s,
                                                     u"Ny melding"_s};
        QTest::newRow("new on empty") << Meldinger{} << u"ny"_s << 0 << QString() << Meldinger{{"Ny melding", "1"}} << 1
                                      << QStringList{u"Ny melding"_s};
        // The middle row is the same seen from either end. Only its text changes, and it keeps
        // number 2.
        QTest::newRow("edit the middle") << Tre << u"endre"_s << 1 << u"Tilbake kl 13"_s
                                         << Meldinger{Tre[2], {"Tilbake kl 13", "2"}, Tre[0]} << 3
                                         << QStringList{u"Er i møte"_s, u"Tilbake kl 13"_s, u"Slå på tråden"_s};
        // The field holds 45 bytes with one byte per letter, so the text ends in the middle of a
        // word at "resep". The number 7 is not replaced by the count, which is 1.
        QTest::newRow("edit to 61 characters") << Meldinger{{"Kort", "7"}} << u"endre"_s << 0
                                               << u"Åpent møte i kantina hele dagen, spør i resepsjonen etter meg"_s
                                               << Meldinger{{"\x8f"
                                                             "pent m\x9b"
                                                             "te i kantina hele dagen, sp\x9br i resep",
                                                             "7"}}
                                               << 1 << QStringList{u"Åpent møte i kantina hele dagen, spør i resep"_s};
        // The head of the list is the file's last record, so it is Tre[2] that goes.
        QTest::newRow("delete the head") << Tre << u"slett"_s << 0 << QString() << Meldinger{Tre[1], Tre[0]} << 2
                                         << QStringList{u"Er i møte"_s, u"Ring tilbake"_s};
        QTest::newRow("delete the last one")
            << Meldinger{{"Alene", "1"}} << u"slett"_s << 0 << QString() << Meldinger{} << 0 << QStringList{};
    }
    void operasjoner()
    {
        QFETCH(Meldinger, foer);
        QFETCH(QString, operasjon);
        QFETCH(int, rad);
        QFETCH(QString, tekst);
        QFETCH(Meldinger, etter);
        QFETCH(int, antall);
        QFETCH(QStringList, vist);
        skriv(Fil(foer));
        LesSentralbordmeldinger(StandardMeldinger);
        QCOMPARE(StandardMeldinger.Antall, static_cast<int>(foer.size()));
        // With an empty list this is the end position. That is allowed because "ny" does not use
        // it; the other two operations need a row that exists.
        auto valgt = StandardMeldinger.Meldinger.begin();
        std::advance(valgt, rad);
        if (operasjon == u"ny"_s)
            NySentralbordmelding(StandardMeldinger);
        else if (operasjon == u"endre"_s)
            EndreSentralbordmelding(StandardMeldinger, *valgt, tekst);
        else
            SlettSentralbordmelding(StandardMeldinger, *valgt);
        // Read before the list is loaded again, so it shows what the operation itself saved.
        QCOMPARE(les().toHex(), Fil(etter).toHex());
        QCOMPARE(StandardMeldinger.Antall, antall);
        LesSentralbordmeldinger(StandardMeldinger);
        QStringList lest;
        StandardMeldinger.StdMeldingTekster(lest);
        QCOMPARE(lest, vist);
    }

    // The number is the count as text, cut to its three places.
    void nummerKappes()
    {
        skriv({});
        LesSentralbordmeldinger(StandardMeldinger);
        // Set by hand to avoid making 1233 messages. It is raised to 1234, whose text is cut to
        // "123". One record is written all the same, so saving follows the list and not the count.
        StandardMeldinger.Antall = 1233;
        NySentralbordmelding(StandardMeldinger);
        QCOMPARE(les().toHex(), Fil({{"Ny melding", "123"}}).toHex());
    }

    // A person adds a message with the button, edits it in place with the keyboard and deletes
    // another; the list and the file follow each step.
    void vindu()
    {
        skriv(Fil({Tre[0], Tre[1]}));
        TMeldingTilSentralbordMeny v;
        QCOMPARE(v.windowTitle(), u"Melding til sentralbord "_s);
        QCOMPARE(v.listView1()->headerItem()->text(0), u"Meldingsforslag"_s);
        QCOMPARE(v.listView1()->toolTip(), u"Klikk inn feltet du ønsker å endre. Tast Enter når du er ferdig"_s);
        QVERIFY(!v.toolButton1()->icon().isNull() && v.toolButton1()->text().isEmpty());
        // Fills the rows from the file without showing the window. They come in the order of the
        // list, so the last record is on top.
        v.init();
        QCOMPARE(Tekster(v.listView1()), (QStringList{u"Ring tilbake"_s, u"Er i møte"_s}));
        bool vist = false;
        TMeldingTilSentralbordMeny::settNesteSvar([&](TMeldingTilSentralbordMeny& d) {
            vist = true;
            QTest::mouseClick(d.toolButton1(), Qt::LeftButton);
            // After an addition the rows are turned round, as the list is read again from the file
            // just written.
            QCOMPARE(Tekster(d.listView1()), (QStringList{u"Er i møte"_s, u"Ring tilbake"_s, u"Ny melding"_s}));
            QCOMPARE(les().toHex(), Fil({{"Ny melding", "3"}, Tre[1], Tre[0]}).toHex());

            QTreeWidget* liste = d.listView1();
            d.activateWindow();
            // The editor that F2 opens is found through the focus, which needs an active window.
            QVERIFY(QTest::qWaitForWindowActive(&d));
            liste->setFocus();
            // Kept across the edit: the same row object must show the shortened text afterwards,
            // so an edit may not rebuild the rows.
            QTreeWidgetItem* ny = liste->topLevelItem(2);
            liste->setCurrentItem(ny);
            QTest::keyClick(liste, Qt::Key_F2);
            // The in-place editor is a widget of its own that takes the focus. If the list still
            // has it, no editing was started.
            QWidget* editor = QApplication::focusWidget();
            QVERIFY(editor && editor != liste);
            QTest::keySequence(editor, QKeySequence::SelectAll);
            QTest::keyClicks(editor, u"Borte i dag, tilbake i morgen tidlig før klokka åtte"_s);
            QTest::keyClick(editor, Qt::Key_Return);
            // The edit is committed after the key, from the event loop.
            QTRY_COMPARE(ny->text(0), u"Borte i dag, tilbake i morgen tidlig før klok"_s);
            // An edit saves without reading again, so the file now has the same order as the rows.
            // The 52 typed characters are cut to 45, in the row and in the file.
            QCOMPARE(les().toHex(),
                     Fil({Tre[0], Tre[1], {"Borte i dag, tilbake i morgen tidlig f\x9br klok", "3"}}).toHex());
            Skjermbilde(d, u"sentralbordtekster"_s);

            // Deleting with nothing selected does nothing; then the middle row goes and the row
            // before it is selected.
            liste->clearSelection();
            QTest::mouseClick(d.toolButton3(), Qt::LeftButton);
            QCOMPARE(liste->topLevelItemCount(), 3);
            liste->setCurrentItem(liste->topLevelItem(1));
            QTest::mouseClick(d.toolButton3(), Qt::LeftButton);
            QCOMPARE(Tekster(liste), (QStringList{u"Er i møte"_s, u"Borte i dag, tilbake i morgen tidlig før klok"_s}));
            QCOMPARE(liste->selectedItems(), QList<QTreeWidgetItem*>{liste->topLevelItem(0)});
            QCOMPARE(les().toHex(), Fil({Tre[0], {"Borte i dag, tilbake i morgen tidlig f\x9br klok", "3"}}).toHex());
            // The count falls to 2 while the remaining message keeps its number 3: deleting does
            // not renumber.
            QCOMPARE(StandardMeldinger.Antall, 2);
            d.reject();
        });
        v.visModalt();
        QVERIFY(vist);
        // Unlike the absence codes, a message is deleted without a question.
        QVERIFY(m_miljoe->grensesnitt.spoersmaal_.isEmpty());
    }
};

// Makes a main with a QApplication, which the window test needs. The moc file is included below
// because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestSentralbordtekster)
#include "tst_Sentralbordtekster.moc"
