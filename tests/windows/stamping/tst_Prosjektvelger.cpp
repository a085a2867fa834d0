/*
 * Checks how a project picker is filled and set: CBColumnLesinnAlle puts the active projects
 * matching a search text into a two-column model of number and name, and SetCBText selects a row
 * by project number. Each test fills a combo box of its own from the five projects that init sets
 * up.
 */
#include <QComboBox>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include "core/data/TProsjekt.h"
#include "windows/stamping/Prosjektvelger.h"

using namespace Qt::StringLiterals;

class TestProsjektvelger : public QObject {
    Q_OBJECT

    // Built the way the time clock builds its picker.
    struct Velger {
        QComboBox boks;
        // Owned by the combo box, so it must be declared after it and is never deleted here.
        QStandardItemModel* modell = new QStandardItemModel(0, 2, &boks);
        Velger()
        {
            boks.setEditable(true);
            boks.setInsertPolicy(QComboBox::NoInsert);
            boks.setModel(modell);
            boks.setView(new QTreeView(&boks));
        }
        QStringList rader() const
        {
            QStringList ut;
            for (int r = 0; r < modell->rowCount(); ++r)
                ut << modell->index(r, 0).data().toString() + u'/' + modell->index(r, 1).data().toString();
            return ut;
        }
    };

    TProsjekt m_prosjekter;

private slots:
    void init()
    {
        // Each entry is number, name and a flag between # signs; project 3 has the flag 0 and is
        // the inactive one.
        m_prosjekter.PStringList = {u"1 | Drift#1#"_s, u"2 | Salg#1#"_s, u"3 | Drift gammel#0#"_s,
                                    u"4 | DRIFT nord#1#"_s, u"5 | Økonomi#1#"_s};
    }

    void fyllerMedAktiveProsjekter_data()
    {
        QTest::addColumn<QString>("sok");
        QTest::addColumn<QStringList>("rader");
        QTest::newRow("all") << QString() << QStringList{u"1/Drift"_s, u"2/Salg"_s, u"4/DRIFT nord"_s, u"5/Økonomi"_s};
        QTest::newRow("drift") << u"drift"_s << QStringList{u"1/Drift"_s, u"4/DRIFT nord"_s};
        QTest::newRow("nothing") << u"xyz"_s << QStringList{};
    }
    void fyllerMedAktiveProsjekter()
    {
        QFETCH(QString, sok);
        QFETCH(QStringList, rader);
        Velger v;
        // The old row must be gone after the fill, while the text typed on the next line must
        // stay.
        v.modell->appendRow({new QStandardItem(u"99"_s), new QStandardItem(u"Gammel rad"_s)});
        v.boks.setEditText(u"skrevet"_s);
        CBColumnLesinnAlle(&v.boks, sok, m_prosjekter);
        QCOMPARE(v.boks.model(), v.modell);
        QCOMPARE(v.rader(), rader);
        QCOMPARE(v.boks.currentIndex(), -1);
        QCOMPARE(v.boks.currentText(), u"skrevet"_s);
    }

    void velgerRadEtterNummer()
    {
        Velger v;
        CBColumnLesinnAlle(&v.boks, QString(), m_prosjekter);
        SetCBText(&v.boks, 4);
        // Project 4 is in row 2, not 3, because the inactive project 3 takes no row.
        QCOMPARE(v.boks.currentIndex(), 2);
        QCOMPARE(v.boks.currentText(), u"4"_s);
        v.boks.setModelColumn(1); // the picker shows names when sorted by name
        SetCBText(&v.boks, 5);
        QCOMPARE(v.boks.currentText(), u"Økonomi"_s);
        SetCBText(&v.boks, 3); // inactive: not in the picker
        QCOMPARE(v.boks.currentIndex(), -1);
    }

    void velgerUtenModellFaarEn()
    {
        // A plain box with no model from the caller, so the two columns checked below must come
        // from the fill.
        QComboBox boks;
        CBColumnLesinnAlle(&boks, u"salg"_s, m_prosjekter);
        QCOMPARE(boks.model()->columnCount(), 2);
        QCOMPARE(boks.model()->rowCount(), 1);
        QCOMPARE(boks.model()->index(0, 1).data().toString(), u"Salg"_s);
    }
};

QTEST_MAIN(TestProsjektvelger)
#include "tst_Prosjektvelger.moc"
