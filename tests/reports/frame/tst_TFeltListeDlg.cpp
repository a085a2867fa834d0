/*
 * Checks a dialog of tickable report fields in both directions: ticks read from stored settings,
 * and ticks written back when the user presses OK. The init slot points QSettings at a new folder
 * before each test row, so a stored choice cannot reach the next row. The modal part runs without
 * a user: a reply is registered first, and vis then lets it work the list and the buttons. Lagret
 * reads the settings past the dialog, so storing is judged by the stored names themselves.
 */
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include "core/data/Registerinnstillinger.h"
#include "reports/frame/TFeltListeDlg.h"
#include "tests/support/TestMiljoe.h"

namespace {

const QString Noekkel = QStringLiteral("monthreport");

// The second caption carries a slash, which QSettings takes as a group separator, and percent
// signs. The fourth caption is in no stored row below, so it plays the newly added field.
QStringList Felt()
{
    return {QStringLiteral("Lønnsnr"), QStringLiteral("Overtid 50%/100%"), QStringLiteral("Fleksitid"),
            QStringLiteral("Ny kolonne")};
}

// The stored values of the key, one "name=value" each, sorted.
QStringList Lagret()
{
    auto s = KorvantaInnstillinger();
    s->beginGroup(Innstillingsnavn(Noekkel));
    QStringList verdier;
    // childKeys lists direct children only, so a caption whose slash had opened a subgroup would
    // be missing from the result.
    for (const QString& k : s->childKeys())
        verdier << k + u'=' + s->value(k).toString();
    verdier.sort();
    return verdier;
}

} // namespace

class TestTFeltListeDlg : public QObject {
    Q_OBJECT

    TempKatalog* m_katalog = nullptr;

    QList<bool> tikk(const TFeltListeDlg& d) const
    {
        QList<bool> t;
        for (int i = 0; i < d.ListView1()->count(); ++i)
            t << (d.ListView1()->item(i)->checkState() == Qt::Checked);
        return t;
    }

private slots:
    void init()
    {
        m_katalog = new TempKatalog;
        // QSettings keeps the folder it found first, so each test names its own.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_katalog->sti());
    }

    void cleanup() { delete m_katalog; }

    void initReadsStoredChoice_data()
    {
        QTest::addColumn<QStringList>("lagret"); // name=value written before Init; empty: no key at all
        QTest::addColumn<QList<bool>>("tikket");
        QTest::newRow("no key ticks all") << QStringList{} << QList<bool>{true, true, true, true};
        // One stored value is enough to end the tick-all default: a field without a value, here
        // the fourth, is then unticked.
        QTest::newRow("stored choice, new field unticked")
            << QStringList{QStringLiteral("Lønnsnr=1"), QStringLiteral("Overtid 50%/100%=0"),
                           QStringLiteral("Fleksitid=1")}
            << QList<bool>{true, false, true, false};
        QTest::newRow("slash caption stays one value")
            << QStringList{QStringLiteral("Overtid 50%/100%=1")} << QList<bool>{false, true, false, false};
        QTest::newRow("anything but 1 is unticked")
            << QStringList{QStringLiteral("Lønnsnr=ja"), QStringLiteral("Fleksitid=")}
            << QList<bool>{false, false, false, false};
    }

    void initReadsStoredChoice()
    {
        QFETCH(QStringList, lagret);
        QFETCH(QList<bool>, tikket);
        {
            // The inner scope ends this settings object after sync, before the dialog reads the
            // same values.
            auto s = KorvantaInnstillinger();
            s->beginGroup(Innstillingsnavn(Noekkel));
            for (const QString& par : lagret)
                s->setValue(Innstillingsnavn(par.section(u'=', 0, 0)), par.section(u'=', 1));
            s->endGroup();
            s->sync();
        }
        TFeltListeDlg d;
        d.Init(Noekkel, Felt());
        QCOMPARE(tikk(d), tikket);
        for (int i = 0; i < Felt().size(); ++i) {
            QCOMPARE(d.FeltAvkrysset(Felt().at(i)), tikket.at(i));
            // Captions are looked up without regard to case, but as a whole: "Lønn" below is only
            // the start of "Lønnsnr" and must not match.
            QCOMPARE(d.FeltAvkrysset(Felt().at(i).toUpper()), tikket.at(i));
        }
        QVERIFY(!d.FeltAvkrysset(QStringLiteral("Lønn")));
        // A second Init starts from a clear list.
        d.Init(Noekkel, Felt());
        QCOMPARE(d.ListView1()->count(), Felt().size());
    }

    void okStoresAndCancelChangesNothing()
    {
        TFeltListeDlg d;
        d.Init(Noekkel, Felt());
        TFeltListeDlg::settNesteSvar([](TFeltListeDlg& dlg) {
            dlg.ListView1()->item(1)->setCheckState(Qt::Unchecked);
            dlg.CancelBtn()->click();
        });
        QVERIFY(!d.vis());
        QCOMPARE(Lagret(), QStringList{});
        // The cancelled reply left item 1 unticked in the list, so Init has to build the ticks
        // anew.
        d.Init(Noekkel, Felt());
        QCOMPARE(tikk(d), (QList<bool>{true, true, true, true}));

        TFeltListeDlg::settNesteSvar([](TFeltListeDlg& dlg) {
            QVERIFY(dlg.OKBtn()->isDefault());
            dlg.ListView1()->item(1)->setCheckState(Qt::Unchecked);
            dlg.OKBtn()->click();
        });
        QVERIFY(d.vis());
        // Stored names are lower case with the special characters escaped: % becomes %25 and /
        // becomes %2f, so "50%/100%" is kept as "50%25%2f100%25". Unticked fields are stored too,
        // as 0.
        QCOMPARE(Lagret(), (QStringList{QStringLiteral("fleksitid=1"), QStringLiteral("lønnsnr=1"),
                                        QStringLiteral("ny kolonne=1"), QStringLiteral("overtid 50%25%2f100%25=0")}));
        d.Init(Noekkel, Felt());
        QCOMPARE(tikk(d), (QList<bool>{true, false, true, true}));
        QCOMPARE(d.avkryssedeFelt(), (QStringList{Felt().at(0), Felt().at(2), Felt().at(3)}));
    }
};

QTEST_MAIN(TestTFeltListeDlg)
#include "tst_TFeltListeDlg.moc"
