/*
 * Tests the employee search on two levels. Table-driven cases check the free functions for one
 * cell, for a whole list and for equal names in sequence; the last two tests drive the real search
 * window over a small employee list. The window is opened modally, so its answer is queued
 * beforehand as a callback that fills in the fields and presses the button. Beeps go to a counter
 * shared by the whole class and zeroed before every test row, and status bar texts are collected
 * in a local list.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "admin/employees/Soekeregler.h"
#include "admin/employees/TSokForm.h"
#include "tests/support/TestMiljoe.h"
#include "windows/common/Lydsignal.h"

namespace {

// Counts beeps instead of sounding them, so a test can demand an exact number.
struct TelleLyd final : Lydsignal {
    int antall = 0;
    void pip() override { ++antall; }
};

// A list like the employee list: name, department, payroll number and a hidden fourth column.
void Fyll(QTreeWidget& liste, const QList<QStringList>& rader)
{
    // Columns count from zero, so the hidden column 3 is the fourth text of each row.
    liste.setColumnCount(4);
    for (const QStringList& r : rader)
        liste.addTopLevelItem(new QTreeWidgetItem(r));
    liste.setColumnHidden(3, true);
}

// The expected row numbers below are positions in this list. Rows 0 and 2 hold the word SALG and
// rows 1 and 3 do not, which gives the search a hit, a gap, a second hit and a last row without
// one.
const QList<QStringList> Rader = {
    {u"Hansen, Kari"_qs, u"SALG nord"_qs, u"100"_qs, u"SKJULT"_qs},
    {u"Berg, Ola"_qs, u"LAGER"_qs, u"200"_qs, u""_qs},
    {u"Abrahamsen, Per"_qs, u"SALG sør"_qs, u"300"_qs, u""_qs},
    {u"Dahl, Anne"_qs, u"IT"_qs, u"1000"_qs, u""_qs},
};

} // namespace

class TestSok : public QObject {
    Q_OBJECT

    TelleLyd m_lyd;

private slots:
    void initTestCase() { Lydsignal::settAktivt(&m_lyd); }
    // The pointer refers to a member of this object, so it is withdrawn before the object goes
    // away.
    void cleanupTestCase() { Lydsignal::settAktivt(nullptr); }
    void init() { m_lyd.antall = 0; }

    void celletreff_data()
    {
        QTest::addColumn<QString>("celle");
        QTest::addColumn<QString>("streng");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("partial");
        QTest::addColumn<bool>("treff");
        // Whole strings.
        QTest::newRow("lik") << u"AB"_qs << u"AB"_qs << false << false << true;
        QTest::newRow("slutter med") << u"CD AB"_qs << u"AB"_qs << false << false << true;
        // A blank or a comma after the text ends the word, so this hits while "ABC" below does
        // not.
        QTest::newRow("begynner med og blank") << u"AB CD"_qs << u"AB"_qs << false << false << true;
        QTest::newRow("begynner med og komma") << u"AB, CD"_qs << u"AB"_qs << false << false << true;
        QTest::newRow("mellom blanke") << u"X AB Y"_qs << u"AB"_qs << false << false << true;
        QTest::newRow("del av ord") << u"ABC"_qs << u"AB"_qs << false << false << false;
        QTest::newRow("inni ord") << u"XABY"_qs << u"AB"_qs << false << false << false;
        QTest::newRow("trimmes") << u"  AB  "_qs << u"AB"_qs << false << false << true;
        QTest::newRow("små bokstaver uten skille") << u"ab cd"_qs << u"AB"_qs << false << false << true;
        QTest::newRow("små bokstaver med skille") << u"ab cd"_qs << u"AB"_qs << true << false << false;
        // Case folding must cover letters outside ASCII: "ÅS" has to find "Ås".
        QTest::newRow("norske bokstaver") << u"Søren Ås"_qs << u"ÅS"_qs << false << false << true;
        // Parts.
        QTest::newRow("del: inni ord") << u"XABY"_qs << u"AB"_qs << false << true << true;
        QTest::newRow("del: med skille") << u"XabY"_qs << u"AB"_qs << true << true << false;
        QTest::newRow("del: mangler") << u"XAY"_qs << u"AB"_qs << false << true << false;
        // An empty cell gives no hit even when parts of words are allowed.
        QTest::newRow("tom celle") << u""_qs << u"AB"_qs << false << true << false;
    }

    void celletreff()
    {
        QFETCH(QString, celle);
        QFETCH(QString, streng);
        QFETCH(bool, matchCase);
        QFETCH(bool, partial);
        QFETCH(bool, treff);
        QCOMPARE(SokCelleTreff(celle, streng, matchCase, partial), treff);
    }

    // The first row from the start with a hit in a visible column; a hidden column never hits.
    void sokIListe_data()
    {
        QTest::addColumn<QString>("streng");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("partial");
        QTest::addColumn<int>("rad");
        QTest::newRow("navn, hele") << u"Ola"_qs << 0 << false << 1;
        QTest::newRow("avdeling, hele") << u"salg"_qs << 0 << false << 0;
        // Row 0 also has SALG, but the search begins at row 1 and so reaches row 2.
        QTest::newRow("avdeling fra rad 1") << u"salg"_qs << 1 << false << 2;
        // The list search itself does not wrap: from row 3 there is nothing left, although rows 0
        // and 2 would hit.
        QTest::newRow("forbi siste") << u"salg"_qs << 3 << false << -1;
        QTest::newRow("lønnsnr, hele") << u"100"_qs << 0 << false << 0;
        // 100, 200 and 300 have just two zeros in a row, so the first payroll number containing
        // "000" is 1000 in row 3.
        QTest::newRow("lønnsnr, del") << u"000"_qs << 0 << true << 3;
        // The text does stand in row 0, but in the hidden column.
        QTest::newRow("skjult kolonne") << u"SKJULT"_qs << 0 << true << -1;
        QTest::newRow("del av etternavn") << u"hansen"_qs << 0 << true << 0;
        QTest::newRow("ingen") << u"Xyz"_qs << 0 << true << -1;
    }

    void sokIListe()
    {
        QFETCH(QString, streng);
        QFETCH(int, start);
        QFETCH(bool, partial);
        QFETCH(int, rad);
        QTreeWidget liste;
        Fyll(liste, Rader);
        // The fixed false is the case switch, which is why "salg" finds "SALG".
        QCOMPARE(SokIListe(liste, streng, start, false, partial), rad);
    }

    // The row after the first pair of equal names from the start row on; case does not count.
    void nesteDublett_data()
    {
        QTest::addColumn<QStringList>("navn");
        QTest::addColumn<int>("fra");
        QTest::addColumn<int>("rad");
        const QStringList liste = {u"Aas, Per"_qs, u"Berg, Ola"_qs, u"BERG, ola"_qs, u"Dahl, Anne"_qs,
                                   u"Dahl, Anne"_qs};
        // Rows 1 and 2 differ in case alone, and the answer is the second of them, 2.
        QTest::newRow("første par") << liste << 0 << 2;
        // Starting on row 2 leaves its partner in row 1 behind, so the next pair is rows 3 and 4
        // and the answer is 4.
        QTest::newRow("fra andre i paret") << liste << 2 << 4;
        QTest::newRow("fra siste") << liste << 4 << -1;
        QTest::newRow("ingen") << QStringList{u"A"_qs, u"B"_qs} << 0 << -1;
        QTest::newRow("tom") << QStringList() << 0 << -1;
    }

    void nesteDublett()
    {
        QFETCH(QStringList, navn);
        QFETCH(int, fra);
        QFETCH(int, rad);
        QCOMPARE(FinnNesteDublett(navn, fra), rad);
    }

    // "S&tart søk" selects the first hit, closes, counts one and remembers the text once; search
    // next goes on from the selected row and wraps from the last row to the first.
    void startSokOgSokNeste()
    {
        QTreeWidget liste;
        Fyll(liste, Rader);
        QStringList status;
        TSokForm form;
        form.settListe(&liste);
        form.settStatuslinje([&](const QString& t) { status << t; });

        // Must be queued before visModalt, which does not return until the window has closed.
        TSokForm::settNesteSvar([](TSokForm& f) {
            f.sokEtterOrd()->setCurrentText(u"salg"_qs);
            f.heleStrenger()->setChecked(true);
            f.startSok()->click();
        });
        QCOMPARE(form.visModalt(), int(QDialog::Accepted));
        QCOMPARE(liste.selectedItems(), QList<QTreeWidgetItem*>{liste.topLevelItem(0)});
        QCOMPARE(form.TotaltFunnet, 1);
        QCOMPARE(form.husketeTekster(), QStringList{u"salg"_qs});

        // The selected row 0 is itself a hit, so the search has to start after it to reach row 2.
        form.SokNeste();
        QCOMPARE(liste.selectedItems(), QList<QTreeWidgetItem*>{liste.topLevelItem(2)});
        QCOMPARE(form.TotaltFunnet, 2);
        // Row 3 has no hit and the search stops there instead of wrapping, so the selection is
        // cleared and the total stays at 2.
        form.SokNeste();
        QVERIFY(liste.selectedItems().isEmpty());
        QCOMPARE(status.last(), u"Ingen forekomst. (Totalt funnet: 2)"_qs);
        // Two hits and one miss give one beep, so a hit is silent.
        QCOMPARE(m_lyd.antall, 1);
        // With the last row selected the next search starts from the top.
        liste.setCurrentItem(liste.topLevelItem(3));
        form.SokNeste();
        QCOMPARE(liste.selectedItems(), QList<QTreeWidgetItem*>{liste.topLevelItem(0)});

        // A second search with the same text keeps one copy; a new text goes first.
        for (const QString& tekst : {u"salg"_qs, u"Dahl"_qs}) {
            TSokForm::settNesteSvar([tekst](TSokForm& f) {
                f.sokEtterOrd()->setCurrentText(tekst);
                f.startSok()->click();
            });
            QCOMPARE(form.visModalt(), int(QDialog::Accepted));
        }
        // After "salg" the list still has one entry; "Dahl" is then put in front of it.
        QCOMPARE(form.husketeTekster(), (QStringList{u"Dahl"_qs, u"salg"_qs}));
        QCOMPARE(liste.selectedItems(), QList<QTreeWidgetItem*>{liste.topLevelItem(3)});
    }

    // No hit: the window stays open, nothing is selected, the status bar says so with a beep and
    // the text is not remembered.
    void ingenForekomst()
    {
        QTreeWidget liste;
        Fyll(liste, Rader);
        // Something is selected beforehand, so the empty selection below proves that a miss clears
        // it.
        liste.topLevelItem(1)->setSelected(true);
        QStringList status;
        TSokForm form;
        form.settListe(&liste);
        form.settStatuslinje([&](const QString& t) { status << t; });
        bool varApen = false;
        TSokForm::settNesteSvar([&](TSokForm& f) {
            // "sal" begins the word SALG, so it would hit as a part but not as a whole string.
            f.sokEtterOrd()->setCurrentText(u"sal"_qs);
            f.heleStrenger()->setChecked(true);
            f.startSok()->click();
            // Read inside the callback, after the click, because the window is closed once
            // visModalt has returned.
            varApen = f.isVisible();
        });
        QCOMPARE(form.visModalt(), int(QDialog::Rejected));
        QVERIFY(varApen);
        QVERIFY(liste.selectedItems().isEmpty());
        QCOMPARE(status.last(), u"Ingen forekomst"_qs);
        QCOMPARE(m_lyd.antall, 1);
        QCOMPARE(form.TotaltFunnet, 0);
        QVERIFY(form.husketeTekster().isEmpty());
    }
};

QTEST_MAIN(TestSok)
#include "tst_Sok.moc"
