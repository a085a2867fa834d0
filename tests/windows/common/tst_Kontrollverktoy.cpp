/*
 * Exercises free helper functions for grids, trees, menus, a touch keyboard and the desktop on
 * small widgets that each test builds for itself. A test puts its widgets in a known state, calls
 * the helper once or more, and reads the result back through the ordinary Qt accessors, so the
 * tests share no state. The document test is the exception in its set-up: it routes file addresses
 * to a recording object first, so the opened address can be compared instead of a program being
 * started.
 */
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFontDatabase>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include "tests/support/TestMiljoe.h"
#include "windows/common/Beroeringstastatur.h"
#include "windows/common/Kontrollverktoy.h"
#include "windows/common/Systemverktoy.h"

// Records the addresses the helpers open instead of starting a program.
class Aapnet : public QObject {
    Q_OBJECT
public:
    QList<QUrl> adresser;
public slots:
    // Must stay a slot taking one QUrl: QDesktopServices finds it by the name "aapne" at run time,
    // so a rename breaks the test without a compile error.
    void aapne(const QUrl& url) { adresser << url; }
};

class TestKontrollverktoy : public QObject {
    Q_OBJECT

    static QStringList Kolonne(const QTableWidget& grid, int k)
    {
        // Each cell in the column must have an item, since item() gives null for a cell never
        // filled and the result is used at once.
        QStringList ut;
        for (int r = 0; r < grid.rowCount(); ++r)
            ut << grid.item(r, k)->text();
        return ut;
    }

private slots:
    // Case-sensitive order (capitals before small letters), both directions; each row keeps its
    // other texts and its attached data, and equal texts keep their order.
    void sorterGrid_data()
    {
        QTest::addColumn<bool>("stigende");
        QTest::addColumn<QStringList>("navn");
        QTest::addColumn<QStringList>("nummer");
        // The start order is Dahl 1, Berg 2, berg 3, Dahl 4. Upwards that gives 2, 1, 4, 3, as "D"
        // sorts before "b".
        QTest::newRow("stigende") << true << QStringList{u"Berg"_qs, u"Dahl"_qs, u"Dahl"_qs, u"berg"_qs}
                                  << QStringList{u"2"_qs, u"1"_qs, u"4"_qs, u"3"_qs};
        // Not the ascending result reversed: the two equal names stay as 1 then 4 in both
        // directions, where a plain reversal would give 4 then 1.
        QTest::newRow("synkende") << false << QStringList{u"berg"_qs, u"Dahl"_qs, u"Dahl"_qs, u"Berg"_qs}
                                  << QStringList{u"3"_qs, u"1"_qs, u"4"_qs, u"2"_qs};
    }

    void sorterGrid()
    {
        QFETCH(bool, stigende);
        QFETCH(QStringList, navn);
        QFETCH(QStringList, nummer);
        QTableWidget grid(4, 2);
        const QStringList start{u"Dahl"_qs, u"Berg"_qs, u"berg"_qs, u"Dahl"_qs};
        for (int r = 0; r < 4; ++r) {
            auto* celle = new QTableWidgetItem(start[r]);
            // The start row number is kept both as the text of column 1 and as data on the item in
            // column 0, so a sort that moved only the sorted texts would fail one of the two
            // checks below.
            celle->setData(Qt::UserRole, r + 1);
            grid.setItem(r, 0, celle);
            grid.setItem(r, 1, new QTableWidgetItem(QString::number(r + 1)));
        }
        SorterGrid(&grid, 0, stigende);
        QCOMPARE(Kolonne(grid, 0), navn);
        QCOMPARE(Kolonne(grid, 1), nummer);
        for (int r = 0; r < 4; ++r)
            QCOMPARE(grid.item(r, 0)->data(Qt::UserRole).toString(), nummer[r]);
    }

    void gridMarkering()
    {
        QTableWidget grid(30, 3);
        VelgGridCelle(&grid, 10, 12, 1); // hidden: nothing happens
        QCOMPARE(grid.currentRow(), -1);
        grid.show();
        // A shown but disabled grid is left alone as well, so the current row is still -1 before
        // the third call.
        grid.setEnabled(false);
        VelgGridCelle(&grid, 10, 12, 1);
        QCOMPARE(grid.currentRow(), -1);
        grid.setEnabled(true);
        VelgGridCelle(&grid, 10, 12, 1);
        QCOMPARE(grid.currentRow(), 12);
        QCOMPARE(grid.currentColumn(), 1);
        // Argument 10 is the row scrolled to the top and 12 the row made current. The grid has 30
        // rows so that there is enough below row 10 to scroll it up there.
        QCOMPARE(grid.rowAt(0), 10);
        FjernGridMarkering(&grid);
        // Qt keeps the current cell and the selection apart, so both have to be checked as
        // cleared.
        QCOMPARE(grid.currentRow(), -1);
        QVERIFY(grid.selectedItems().isEmpty());
    }

    void treOgMeny()
    {
        QTreeWidget tre;
        auto* rot = new QTreeWidgetItem(&tre, {u"rot"_qs});
        auto* barn = new QTreeWidgetItem(rot, {u"barn"_qs});
        auto* barnebarn = new QTreeWidgetItem(barn, {u"barnebarn"_qs});
        auto* rot2 = new QTreeWidgetItem(&tre, {u"rot2"_qs});
        // Needed for several items to be selected at once; in the default single selection,
        // selecting one item would clear another, and rot and rot2 could not both end up selected.
        tre.setSelectionMode(QAbstractItemView::MultiSelection);
        QVERIFY(!ErPaaNivaa2(rot) && ErPaaNivaa2(barn) && !ErPaaNivaa2(barnebarn));
        QVERIFY(ErPaaNivaa3(barnebarn) && !ErPaaNivaa3(barn));
        QVERIFY(!ErForelderValgt(barnebarn));
        rot->setSelected(true);
        // The direct parent, barn, is not selected, so a selected ancestor further up counts. The
        // item's own selection does not, as the next check shows.
        QVERIFY(ErForelderValgt(barnebarn));
        QVERIFY(!ErForelderValgt(rot));
        rot->setExpanded(true);
        barnebarn->setSelected(true);
        // Starts from one selected root, an expanded root and a selected grandchild; afterwards
        // the top-level items are the selected ones and the tree is collapsed.
        NullstillTre(&tre);
        QVERIFY(rot->isSelected() && rot2->isSelected());
        QVERIFY(!barnebarn->isSelected() && !rot->isExpanded());

        QMenu meny;
        meny.addAction(u"a"_qs);
        // One action starts disabled and one enabled, so both calls have to change something
        // whatever state an action had.
        meny.addAction(u"b"_qs)->setEnabled(false);
        AktiverMenyvalg(&meny, true);
        QVERIFY(meny.actions()[0]->isEnabled() && meny.actions()[1]->isEnabled());
        AktiverMenyvalg(&meny, false);
        QVERIFY(!meny.actions()[0]->isEnabled() && !meny.actions()[1]->isEnabled());
    }

    void beroeringstastatur()
    {
        // Both lists hold the same buttons: the helper takes the base type, while eiere is used to
        // delete them, as they have no parent to do it.
        QList<QPushButton*> eiere;
        QList<QAbstractButton*> taster;
        // Index i starts with the text i + 1, so taster[13] held "14" before it became "<-", and
        // taster[0] still holds "1".
        for (int i = 1; i <= 45; ++i) {
            auto* tast = new QPushButton(QString::number(i));
            tast->setProperty("skiftetTekst", u"skift"_qs);
            eiere << tast;
            taster << tast;
        }
        TilpassBeroeringstastatur(taster);
        QCOMPARE(taster[13]->text(), u"<-"_qs);
        QCOMPARE(taster[25]->text(), u"Å"_qs);
        QCOMPARE(taster[38]->text(), u"Ø"_qs);
        QCOMPARE(taster[39]->text(), u"Æ"_qs);
        QCOMPARE(taster[39]->property("skiftetTekst").toString(), QString());
        QCOMPARE(taster[0]->text(), u"1"_qs);
        QCOMPARE(taster[0]->property("skiftetTekst").toString(), u"skift"_qs);
        // Twenty keys include index 13 but not 25, 38 or 39, so the helper has to check the length
        // before it touches the later keys.
        TilpassBeroeringstastatur(taster.mid(0, 20)); // a shorter keyboard: only what it has
        qDeleteAll(eiere);
    }

    // A document opens with the desktop's program, never through a shell; a font is loaded for
    // the program only; no development environment is ever seen.
    void systemverktoy()
    {
        TempKatalog katalog;
        // The semicolon and spaces would split this name into several commands in a shell; the
        // address compared below must hold it whole.
        const QString dokument = katalog.fil(u"rapport; rm -rf x.txt"_qs);
        {
            QFile f(dokument);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        Aapnet aapnet;
        QDesktopServices::setUrlHandler(u"file"_qs, &aapnet, "aapne");
        QVERIFY(StartFil(dokument));
        // The handler applies to the whole program, so it is taken away again before the local
        // receiver goes out of scope.
        QDesktopServices::unsetUrlHandler(u"file"_qs);
        QCOMPARE(aapnet.adresser, QList<QUrl>{QUrl::fromLocalFile(dokument)});

        QVERIFY(!InstallerSkrifttype(katalog.sti(), QString(), u"FINNESIKKE"_qs, false));
        const QString dejavu = u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"_qs;
        // Depends on a font installed on the machine; where it is absent, only the refusal of an
        // unknown font above is checked.
        if (QFile::exists(dejavu)) {
            QVERIFY(QFile::copy(dejavu, katalog.fil(u"STREKKODE.TTF"_qs)));
            QVERIFY(InstallerSkrifttype(katalog.sti(), u"/ikke/brukt"_qs, u"STREKKODE"_qs, true));
            QVERIFY(!QFile::exists(u"/ikke/brukt/STREKKODE.TTF"_qs));
        }
        QVERIFY(!ErUtviklingsmiljoeAapent());
        // The scaled size is cut to a whole number, not rounded: a factor of 1.5 gives 150.
        QCOMPARE(SkalerTilSkjerm(100), static_cast<int>(100 * HentSkjermfaktor()));
    }
};

QTEST_MAIN(TestKontrollverktoy)
#include "tst_Kontrollverktoy.moc"
