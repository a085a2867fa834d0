#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "admin/TMainForm.h"
#include "admin/employees/TJobbMedAnsatte.h"
#include "admin/months/TSletteMndFeil.h"
#include "admin/months/TSletteMndMeny.h"
#include "core/data/AnsattStatus.h"
#include "core/data/Globalt.h"
#include "core/engine/Ansattregister.h"
#include "tests/admin/Adminfikstur.h"
#include "tests/support/Skjermbilde.h"

namespace {

QStringList Tekster(const QTreeWidget* liste, bool bareValgte)
{
    QStringList t;
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
        if (!bareValgte || liste->topLevelItem(i)->isSelected())
            t << liste->topLevelItem(i)->text(0);
    }
    return t;
}

QTreeWidgetItem* Element(QTreeWidget* liste, const QString& tekst)
{
    const QList<QTreeWidgetItem*> treff = liste->findItems(tekst, Qt::MatchExactly);
    return treff.isEmpty() ? nullptr : treff.front();
}

} // namespace

class TestSletteMaanedervindu : public QObject {
    Q_OBJECT

    Adminfikstur m_f;

    // Month files (and correction files) from January 2025 to December 2026, and the year totals of
    // both years; whatever the demo data had before 2025 goes, so the list ends there.
    void lagMaaneder()
    {
        for (const QString& navn : QDir(m_f.data()).entryList({QStringLiteral("M*.DTA")}, QDir::Files)) {
            if (navn < QStringLiteral("M2025"))
                QFile::remove(m_f.datafil(navn));
        }
        for (int aar = 2025; aar <= 2026; ++aar) {
            for (int mnd = 1; mnd <= 12; ++mnd) {
                for (const QString& navn :
                     {QStringLiteral("M%1-%2.DTA").arg(aar).arg(mnd), QStringLiteral("K%1-%2.DTA").arg(aar).arg(mnd)}) {
                    QFile f(m_f.datafil(navn));
                    if (!f.exists())
                        QVERIFY(f.open(QIODevice::WriteOnly));
                }
            }
            QFile t(m_f.datafil(QStringLiteral("TOT%1.DTA").arg(aar)));
            if (!t.exists())
                QVERIFY(t.open(QIODevice::WriteOnly));
        }
        // Nobody has stamped before December 2026: no one blocks unless a test says so.
        for (const auto& a : AnsattListe) {
            AnsattStatus s;
            if (LesStatusRecord(a->AnsattNr, s) && s.SisteStemplingMnd != 0) {
                s.SisteStemplingMnd = 12;
                s.SisteStemplingAar = 2026;
                QVERIFY(SkrivStatusRecord(a->AnsattNr, s));
            }
        }
    }

    // Opens the window from the menu; the script chooses the item and presses the tool button.
    void slett(const QString& element, const std::function<void(TSletteMndMeny&)>& etter = {})
    {
        bool vist = false;
        TSletteMndMeny::settNesteSvar([&](TSletteMndMeny& v) {
            vist = true;
            QTreeWidgetItem* e = Element(v.listView1(), element);
            QVERIFY(e);
            v.listView1()->setCurrentItem(e);
            QTest::mouseClick(v.toolButton1(), Qt::LeftButton);
            if (etter)
                etter(v);
        });
        m_f.vindu->findChild<QAction*>(QStringLiteral("SletteMaaneder"))->trigger();
        QVERIFY(vist);
    }

private slots:
    void initTestCase()
    {
        const QString feil = m_f.lagMal();
        QVERIFY2(feil.isEmpty(), qPrintable(feil));
    }
    void cleanupTestCase() { m_f.fjernMal(); }
    void init()
    {
        QVERIFY(m_f.start());
        m_f.aapneGruppevindu(1);
        m_f.vindu->aktiverBarn(AktivtBarn::Ansatte);
        lagMaaneder();
    }
    void cleanup() { m_f.rydd(); }

    // The list runs from this month back to the first month without a file; No leaves every file and
    // only the chosen item selected.
    void neiSletterIngenting()
    {
        const auto foer = m_f.filer();
        Vindusgrensesnitt::settNesteSvar(false);
        QStringList valgtUnderSpoersmaal;
        Vindusgrensesnitt::settInspektoer(
            [&](QMessageBox& b) { valgtUnderSpoersmaal << b.windowTitle() << b.detailedText(); });
        slett(QStringLiteral("Desember 2025"), [](TSletteMndMeny& v) {
            const QStringList alle = Tekster(v.listView1(), false);
            QCOMPARE(alle.size(), 24);
            QCOMPARE(alle.front(), QStringLiteral("Desember 2026"));
            QCOMPARE(alle.back(), QStringLiteral("Januar 2025"));
            QCOMPARE(Tekster(v.listView1(), true), QStringList{QStringLiteral("Desember 2025")});
            Skjermbilde(v, QStringLiteral("TSletteMndMeny"));
        });
        QCOMPARE(Vindusgrensesnitt::visteTekster(),
                 QStringList{QStringLiteral("Vil du slette til og med DESEMBER 2025 ?")});
        QCOMPARE(valgtUnderSpoersmaal, (QStringList{QStringLiteral("SLETTE MÅNEDER"), QStringLiteral("TOT2025.DTA")}));
        QCOMPARE(m_f.filer(), foer);
    }

    // Yes deletes the chosen month and the older ones with their correction and year-total files;
    // the newer months stay and the list shows what is left.
    void jaSletterTilOgMed()
    {
        Vindusgrensesnitt::settNesteSvar(true);
        slett(QStringLiteral("Desember 2025"), [](TSletteMndMeny& v) {
            QCOMPARE(Tekster(v.listView1(), false).size(), 12);
            QCOMPARE(Tekster(v.listView1(), false).back(), QStringLiteral("Januar 2026"));
        });
        QVERIFY(m_f.miljoe->grensesnitt.meldinger.isEmpty());
        for (int mnd = 1; mnd <= 12; ++mnd) {
            QVERIFY(!QFile::exists(m_f.datafil(QStringLiteral("M2025-%1.DTA").arg(mnd))));
            QVERIFY(!QFile::exists(m_f.datafil(QStringLiteral("K2025-%1.DTA").arg(mnd))));
            QVERIFY(QFile::exists(m_f.datafil(QStringLiteral("M2026-%1.DTA").arg(mnd))));
            QVERIFY(QFile::exists(m_f.datafil(QStringLiteral("K2026-%1.DTA").arg(mnd))));
        }
        QVERIFY(!QFile::exists(m_f.datafil(QStringLiteral("TOT2025.DTA"))));
        QVERIFY(QFile::exists(m_f.datafil(QStringLiteral("TOT2026.DTA"))));
    }

    // Filled just before midnight at the end of November, chosen just after: the item's month goes,
    // not the month one position back from the new today.
    void maanedsskifteMensVinduetErAapent()
    {
        m_f.klokke.sett(QDateTime(QDate(2026, 11, 30), QTime(23, 59, 50)));
        QFile::remove(m_f.datafil(QStringLiteral("M2026-12.DTA")));
        Vindusgrensesnitt::settNesteSvar(true);
        bool vist = false;
        TSletteMndMeny::settNesteSvar([&](TSletteMndMeny& v) {
            vist = true;
            QCOMPARE(v.listView1()->topLevelItem(0)->text(0), QStringLiteral("November 2026"));
            m_f.klokke.sett(QDateTime(QDate(2026, 12, 1), QTime(0, 0, 5)));
            v.listView1()->setCurrentItem(Element(v.listView1(), QStringLiteral("Oktober 2026")));
            QTest::mouseClick(v.toolButton1(), Qt::LeftButton);
        });
        m_f.vindu->findChild<QAction*>(QStringLiteral("SletteMaaneder"))->trigger();
        QVERIFY(vist);
        QVERIFY(!QFile::exists(m_f.datafil(QStringLiteral("M2026-10.DTA"))));
        QVERIFY(QFile::exists(m_f.datafil(QStringLiteral("M2026-11.DTA"))));
    }

    // An employee who has not closed the month blocks: the window lists him, nothing is deleted, and
    // "&Merk ansatte" selects him in the employee window and tells how many.
    void blokkerendeAnsattMerkes()
    {
        const Ansatt* a = AnsattListe.front().get();
        AnsattStatus s;
        QVERIFY(LesStatusRecord(a->AnsattNr, s));
        s.SisteStemplingDag = 20;
        s.SisteStemplingMnd = 11;
        s.SisteStemplingAar = 2025;
        QVERIFY(SkrivStatusRecord(a->AnsattNr, s));
        const auto foer = m_f.filer();

        bool feilVist = false;
        TSletteMndFeil::settNesteSvar([&](TSletteMndFeil& f) {
            feilVist = true;
            QCOMPARE(f.windowTitle(), QStringLiteral("Aktive brukere finnes"));
            QCOMPARE(f.aktive()->toPlainText(), HentFulltNavn(*a) + QStringLiteral("; "));
            QCOMPARE(f.SletteMnd, 12);
            QCOMPARE(f.SletteAar, 2025);
            Skjermbilde(f, QStringLiteral("TSletteMndFeil"));
            QTest::mouseClick(f.merkKnapp(), Qt::LeftButton);
        });
        Vindusgrensesnitt::settNesteSvar(true);
        slett(QStringLiteral("Desember 2025"), [](TSletteMndMeny& v) { QVERIFY(!v.isVisible()); });
        QVERIFY(feilVist);
        QCOMPARE(m_f.filer(), foer);
        const std::vector<AnsattPtr> valgte = m_f.vindu->jobbMedAnsatte()->valgteAnsatte();
        QCOMPARE(valgte.size(), size_t(1));
        QCOMPARE(valgte.front(), a);
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger, QStringList{QStringLiteral("1 ansatt(e) merket!")});
    }
};

QTEST_MAIN(TestSletteMaanedervindu)
#include "tst_SletteMaanedervindu.moc"
