#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "core/data/Globalt.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "tests/support/Timelistefikstur.h"
#include "tests/windows/timesheet/Timelistevindufikstur.h"
#include "windows/common/Vindusgrensesnitt.h"
#include "windows/timesheet/Lagrespoersmaal.h"
#include "windows/timesheet/TForm14.h"
#include "windows/timesheet/TVisetid.h"
#include "windows/timesheet/Undervinduer.h"

using V = Undervinduer::Vindu;
Q_DECLARE_METATYPE(Undervinduer::Vindu)

namespace {

namespace F = Timelistefikstur;

// How the month stands when the item is chosen.
enum class Foer { Uendret, Ja, Nei, Avbryt, Syk100 };

constexpr int Dag = 4;
constexpr int Kolonne = 4; // the day's first leaving time
// Left in the buffer by a test window that read another month through it.
const QByteArray Annenmaaned = QByteArrayLiteral("annen maaned");

QString Celle(TVisetid& v, int dag, int kolonne)
{
    return v.drawGrid1()->model()->index(dag - 1, kolonne).data().toString();
}

bool Skriv(TVisetid& v, int dag, int kolonne, const QString& tekst)
{
    v.drawGrid1()->setCurrentIndex(v.drawGrid1()->model()->index(dag - 1, kolonne));
    QTest::keyClick(v.drawGrid1(), Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(v.drawGrid1()->indexWidget(v.drawGrid1()->currentIndex()));
    if (!editor)
        return false;
    editor->selectAll();
    QTest::keyClicks(editor, tekst);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    // Off the edited row, so the change is validated and only the month remains unsaved.
    v.drawGrid1()->setCurrentIndex(v.drawGrid1()->model()->index(dag, 2));
    v.drawGrid1()->setCurrentIndex(v.drawGrid1()->model()->index(dag - 1, 2));
    return true;
}

// What the scripted test window saw.
struct Besoek {
    bool aapnet = false;
    Undervinduer::Overlevering overlevering;
    bool timeglassMensForberedes = false;
    bool timeglassEtterKlar = false;
    DagTider filensDag; // the day as the month file held it when the window opened
};

} // namespace

class TestUndervinduer : public QObject {
    Q_OBJECT

    Timelistevindufikstur m_f;
    Besoek m_besoek;

    Ansatt* ansatt() { return FinnAnsatt(F::Ansatt1); }

    // A window as the real ones behave: it reads the shown month from its file and then another month
    // through the same buffer, which the timesheet must read back afterwards.
    void installerTestvindu(V vindu)
    {
        Undervinduer::SettVindu(vindu, [this](const Undervinduer::Overlevering& o) {
            m_besoek.aapnet = true;
            m_besoek.overlevering = o;
            m_besoek.timeglassMensForberedes = QApplication::overrideCursor() != nullptr;
            LesAnsattTimeliste(*o.ansatt, o.mnd, o.aar);
            m_besoek.filensDag = TimelisteBuffer.Dato[Dag - 1];
            LesAnsattTimeliste(*o.ansatt, 4, o.aar);
            TimelisteBuffer.Dato[Dag - 1].merknad = Annenmaaned;
            o.klar();
            m_besoek.timeglassEtterKlar = QApplication::overrideCursor() != nullptr;
        });
    }

    bool aapne(const std::function<void(TVisetid&)>& skript)
    {
        bool vist = false;
        TVisetid::settNesteSvar([&](TVisetid& v) {
            vist = true;
            v.resize(1100, 760);
            skript(v);
        });
        VisTimeliste(ansatt(), nullptr, Dag, 5, 2026);
        TVisetid::settNesteSvar({});
        return vist;
    }

private slots:
    void initTestCase() { m_f.foerAlle(); }
    void cleanupTestCase() { m_f.etterAlle(); }

    void init()
    {
        m_besoek = {};
        m_f.start();
    }

    void cleanup()
    {
        for (const V v : Undervinduer::AlleVinduer)
            Undervinduer::SettVindu(v, {});
        Lagrespoersmaal::settNesteSvar({});
        Vindusgrensesnitt::nullstillSkript();
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        m_f.rydd();
    }

    // Each row against the state of the month: whether the window opens, whether the month was saved
    // before it, whether the timesheet reads its month back from the file after it, and the cursor.
    void overlevering_data()
    {
        QTest::addColumn<V>("vindu");
        QTest::addColumn<Foer>("foer");
        QTest::addColumn<bool>("aapnet");
        QTest::addColumn<bool>("lagret");
        QTest::addColumn<bool>("lestInn");
        QTest::addColumn<bool>("timeglass");

        struct Rad {
            const char* navn;
            V vindu;
            bool spoer;  // the save question first
            bool lesInn; // the month read back after
            bool timeglass;
        };
        const Rad rader[] = {
            {"arbeidstid", V::Arbeidstid, false, false, false},
            {"fravaersoversikt", V::Fravaersoversikt, true, true, true},
            {"prosjekttimer", V::Prosjekttimer, true, true, false},
            {"statistikk", V::Statistikk, true, true, false},
            {"utskrift", V::Utskrift, false, false, false},
            {"framtidig fravaer", V::FramtidigFravaer, true, true, false},
        };
        for (const Rad& r : rader) {
            QTest::addRow("%s, uendret", r.navn)
                << r.vindu << Foer::Uendret << true << false << r.lesInn << r.timeglass;
            QTest::addRow("%s, endret, ja", r.navn)
                << r.vindu << Foer::Ja << true << r.spoer << r.lesInn << r.timeglass;
            QTest::addRow("%s, endret, nei", r.navn)
                << r.vindu << Foer::Nei << true << false << r.lesInn << r.timeglass;
            QTest::addRow("%s, endret, avbryt", r.navn)
                << r.vindu << Foer::Avbryt << !r.spoer << false << r.lesInn << r.timeglass;
            QTest::addRow("%s, 100 %% syk", r.navn)
                << r.vindu << Foer::Syk100 << (r.vindu != V::Arbeidstid) << false << r.lesInn << r.timeglass;
        }
    }

    void overlevering()
    {
        QFETCH(V, vindu);
        QFETCH(Foer, foer);
        QFETCH(bool, aapnet);
        QFETCH(bool, lagret);
        QFETCH(bool, lestInn);
        QFETCH(bool, timeglass);

        if (foer == Foer::Syk100) {
            Gruppe syk = ansatt()->Hovedarbeidstider.front();
            syk.Art = Sykemelding;
            syk.SykeProsent = 100;
            syk.FraDag = syk.TilDag = Dag;
            syk.FraMnd = syk.TilMnd = 5;
            syk.FraAar = syk.TilAar = 2026;
            ansatt()->Sykemeldinger.push_back(syk);
        }
        installerTestvindu(vindu);
        bool spurt = false;
        Lagrespoersmaal::settNesteSvar([&](Lagrespoersmaal& s) {
            spurt = true;
            const auto knapp = foer == Foer::Ja    ? QMessageBox::Yes
                               : foer == Foer::Nei ? QMessageBox::No
                                                   : QMessageBox::Cancel;
            s.button(knapp)->click();
        });
        LesAnsattTimeliste(*ansatt(), 5, 2026);
        const DagTider foerFil = TimelisteBuffer.Dato[Dag - 1];
        QVERIFY(aapne([&](TVisetid& v) {
            const QString foerEndring = Celle(v, Dag, Kolonne);
            const bool endret = foer == Foer::Ja || foer == Foer::Nei || foer == Foer::Avbryt;
            if (endret) {
                QVERIFY(Skriv(v, Dag, Kolonne, QStringLiteral("1145")));
                QVERIFY(v.TimelisteEndret());
            }
            const QString etterEndring = Celle(v, Dag, Kolonne);
            const int pip = m_f.lyd.antall;
            QAction* h = v.handling(Undervinduer::RadFor(vindu).handling);
            QVERIFY(h);
            QVERIFY(h->isEnabled());
            h->trigger();

            QCOMPARE(m_besoek.aapnet, aapnet);
            QCOMPARE(QApplication::overrideCursor(), nullptr);
            if (foer == Foer::Syk100 && vindu == V::Arbeidstid) {
                QCOMPARE(m_f.miljoe->grensesnitt.meldinger, QStringList{Undervinduer::Syk100Tekst});
                QCOMPARE(m_f.lyd.antall, pip + 1);
            }
            if (!aapnet) {
                // Nothing happened to the month: the change is still there, unsaved.
                QCOMPARE(Celle(v, Dag, Kolonne), etterEndring);
                QCOMPARE(v.TimelisteEndret(), endret);
                return;
            }
            QCOMPARE(spurt, endret && Undervinduer::RadFor(vindu).foer == Undervinduer::Foer::LukkOk);
            const Undervinduer::Overlevering& o = m_besoek.overlevering;
            QCOMPARE(o.eier, &v);
            QCOMPARE(o.ansatt, ansatt());
            QCOMPARE(o.dag, Dag);
            QCOMPARE(o.mnd, 5);
            QCOMPARE(o.aar, 2026);
            QCOMPARE(m_besoek.timeglassMensForberedes, timeglass);
            QVERIFY(!m_besoek.timeglassEtterKlar);
            // The file held the change only when it was saved before the window opened.
            QCOMPARE(m_besoek.filensDag != foerFil, lagret);
            // Read back: the buffer is the shown month again, and the grid shows its file.
            QCOMPARE(TimelisteBuffer.Dato[Dag - 1].merknad != Annenmaaned, lestInn);
            if (lestInn) {
                QCOMPARE(Celle(v, Dag, Kolonne), lagret ? etterEndring : foerEndring);
                QVERIFY(!v.TimelisteEndret());
                QCOMPARE(v.drawGrid1()->currentIndex().row(), Dag - 1);
            }
        }));
    }

    // An error inside the window still puts the cursor back and reads the month again; the error is
    // shown as the timesheet shows its own.
    void feilIVinduet()
    {
        Undervinduer::SettVindu(V::Fravaersoversikt, [this](const Undervinduer::Overlevering& o) {
            m_besoek.aapnet = true;
            m_besoek.timeglassMensForberedes = QApplication::overrideCursor() != nullptr;
            LesAnsattTimeliste(*o.ansatt, 4, o.aar);
            TimelisteBuffer.Dato[Dag - 1].merknad = Annenmaaned;
            throw TimelisteFeil(QStringLiteral("Feil i vinduet"));
        });
        QVERIFY(aapne([&](TVisetid& v) {
            v.handling(QStringLiteral("Vis fraværsoversikt for hele året..."))->trigger();
            QVERIFY(m_besoek.aapnet);
            QVERIFY(m_besoek.timeglassMensForberedes);
            QCOMPARE(QApplication::overrideCursor(), nullptr);
            QVERIFY(TimelisteBuffer.Dato[Dag - 1].merknad != Annenmaaned);
            QCOMPARE(m_f.miljoe->grensesnitt.meldinger, QStringList{QStringLiteral("Feil i vinduet")});
        }));
    }

    // The same window is reached from every item that names it; items without an installed window are
    // off, while the colour legend and the help belong to the timesheet itself.
    void menypunkter()
    {
        installerTestvindu(V::Fravaersoversikt);
        installerTestvindu(V::Arbeidstid);
        QVERIFY(aapne([&](TVisetid& v) {
            for (const char* navn : {"Vis statistikk", "Skriv ut...", "prosjekttimer", "Framtidig ferie og fravær"})
                QVERIFY2(!v.handling(QString::fromUtf8(navn))->isEnabled(), navn);
            QVERIFY(v.handling(QStringLiteral("Vis mulige fargekoder for dato kolonnen"))->isEnabled());
            QVERIFY(v.handling(QStringLiteral("Bruk av timelisten"))->isEnabled());

            v.handling(QStringLiteral("Vis detaljer"))->trigger();
            QVERIFY(m_besoek.aapnet);
            m_besoek = {};
            QWidget* dagtotaler = v.drawGrid3()->viewport();
            QTest::mouseDClick(dagtotaler, Qt::LeftButton, {}, QPoint(10, 10));
            QVERIFY(m_besoek.aapnet);
            m_besoek = {};
            v.handling(QStringLiteral("Vis gjeldende arbeidstid"))->trigger();
            QVERIFY(m_besoek.aapnet);

            v.handling(QStringLiteral("Vis mulige fargekoder for dato kolonnen"))->trigger();
            QVERIFY(v.form14() && v.form14()->isVisible());
        }));
    }
};

QTEST_MAIN(TestUndervinduer)
#include "tst_Undervinduer.moc"
