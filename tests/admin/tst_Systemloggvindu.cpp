/*
 * Drives the log window and the about box through the main window's own menu actions and checks
 * what they show and what they leave behind on disk and in the group cache. A test writes its log
 * files into the fixture's directories, registers a script with the window class, and then
 * triggers the action. The script runs with the open window while the trigger call is still in
 * progress, so answers and file choices have to be set before it. What outlives the window, such
 * as archived files, messages and cache rows, is checked after the call returns.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include "admin/Loggmodell.h"
#include "admin/TAboutBox.h"
#include "admin/TLogg.h"
#include "admin/TMainForm.h"
#include "core/data/Globalt.h"
#include "core/data/Loggleser.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Hurtigbufferrader.h"
#include "core/engine/List.h"
#include "tests/admin/Adminfikstur.h"
#include "tests/support/Skjermbilde.h"
#include "widgets/Programikon.h"

namespace {

// One log record: 256 bytes, with the text length in byte 0, the text from byte 1 and zeros after
// it. "          -  Uten navn" is 22 bytes, so byte 0 holds 22, bytes 1 to 22 the text, and the
// last 233 stay zero. The text may be at most 255 bytes; a longer one would neither fit the length
// byte nor keep the record at 256.
QByteArray Post(const QByteArray& tekst)
{
    QByteArray p(256, '\0');
    p[0] = static_cast<char>(tekst.size());
    p.replace(1, tekst.size(), tekst);
    return p;
}

// Three entries of two records each, 1536 bytes, replacing whatever the file held. They stand out
// of date order, so a window that kept the file's order would fail the sorting test. One entry has
// no name and one name starts in lower case, for the sort by name. A failed open is recorded as a
// test failure, but returns only from this helper.
void SkrivLoggfil(const QString& sti)
{
    QFile f(sti);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Post("31/12 23.50  PC: KONTOR  NAVN: Berit") + Post("          -  Siste i fjor"));
    f.write(Post("01/01 07.00  PC: RESEPSJON") + Post("          -  Uten navn"));
    f.write(Post("15/06 12.00  PC: LAGER  NAVN: anne") + Post("          -  Midt i"));
}

// The texts of one column from top to bottom, read from the model in its present row order, so the
// result follows the sorting.
QStringList Kolonne(const TLogg& v, int k)
{
    QStringList t;
    for (int r = 0; r < v.modell()->rowCount(); ++r)
        t << v.modell()->index(r, k).data().toString();
    return t;
}

} // namespace

class TestSystemloggvindu : public QObject {
    Q_OBJECT

    Adminfikstur m_f;

    // Opens the log window from the menu and runs the script on it. A failed check inside the
    // script leaves only the script, but still fails the test.
    void visLogg(const std::function<void(TLogg&)>& skript)
    {
        bool vist = false;
        TLogg::settNesteSvar([&](TLogg& v) {
            vist = true;
            skript(v);
        });
        m_f.vindu->findChild<QAction*>(QStringLiteral("Systemlogg"))->trigger();
        // Without this, a window that never opened would skip every check in the script and the
        // test would pass.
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
    }
    void cleanup()
    {
        // The file chooser is set on the class and refers to local variables of the test that set
        // it, so it must be gone before the next test, also when that test stopped early.
        TLogg::settFilvelger({});
        m_f.rydd();
    }

    // This year's log, first by date descending; header clicks sort and flip with the arrow shown.
    void sortererVedKlikk()
    {
        SkrivLoggfil(m_f.datafil(QStringLiteral("KV-2026.LOG")));
        visLogg([](TLogg& v) {
            QCOMPARE(v.windowTitle(), QStringLiteral("Systemlogg [") + LoggfilNavn(LoggKatalog, 2026) + u']');
            QCOMPARE(Kolonne(v, 0), (QStringList{u"31/12 23.50"_qs, u"15/06 12.00"_qs, u"01/01 07.00"_qs}));
            QCOMPARE(Kolonne(v, 1), (QStringList{u"KONTOR"_qs, u"LAGER"_qs, u"RESEPSJON"_qs}));
            QCOMPARE(Kolonne(v, 2), (QStringList{u"Berit"_qs, u"anne"_qs, QString()}));
            QHeaderView* hode = v.listView1()->header();
            // The click goes to the header's viewport, ten pixels inside the section and so away
            // from the edge where a drag resizes it. The column is already sorted descending, so
            // one click turns it ascending.
            QTest::mouseClick(hode->viewport(), Qt::LeftButton, {},
                              QPoint(hode->sectionViewportPosition(0) + 10, hode->height() / 2));
            QCOMPARE(Kolonne(v, 0).front(), u"01/01 07.00"_qs);
            QCOMPARE(hode->sortIndicatorOrder(), Qt::AscendingOrder);
            QTest::mouseClick(hode->viewport(), Qt::LeftButton, {},
                              QPoint(hode->sectionViewportPosition(2) + 10, hode->height() / 2));
            QCOMPARE(hode->sortIndicatorSection(), 2);
            // A newly chosen column starts ascending, with the empty name first. "anne" comes
            // before "Berit" although 'a' (97) is above 'B' (66) in byte value, so case plays no
            // part in the order.
            QCOMPARE(Kolonne(v, 2), (QStringList{QString(), u"anne"_qs, u"Berit"_qs}));
            QTest::mouseClick(hode->viewport(), Qt::LeftButton, {},
                              QPoint(hode->sectionViewportPosition(2) + 10, hode->height() / 2));
            QCOMPARE(hode->sortIndicatorOrder(), Qt::DescendingOrder);
            QCOMPARE(Kolonne(v, 2).front(), u"Berit"_qs);
            Skjermbilde(v, QStringLiteral("TLogg"));
        });
    }

    // Archiving twice gives -001 and -002 in the log directory; the window closes after the message;
    // the archived file opens through "Åpne annen loggfil ...".
    void arkivererOgAapnerArkivet()
    {
        const QString logg = m_f.datafil(QStringLiteral("KV-2026.LOG"));
        for (const QString& nnn : {u"001"_qs, u"002"_qs}) {
            // Archiving takes the log away, so each round writes it again; the second round finds
            // -001 in use and gets -002.
            SkrivLoggfil(logg);
            Vindusgrensesnitt::settNesteSvar(true);
            visLogg([](TLogg& v) {
                QVERIFY(v.arkiver()->isEnabled());
                v.arkiver()->trigger();
                QVERIFY(!v.isVisible());
            });
            QVERIFY(QFile::exists(m_f.datafil(u"KV-2026-"_qs + nnn + u".LOG"_qs)));
            QVERIFY(!QFile::exists(logg));
            // Taking the message out leaves the next round to find only its own.
            QCOMPARE(m_f.miljoe->grensesnitt.meldinger.takeLast(), ArkivertTekst(2026, nnn));
        }
        QString startkatalog;
        TLogg::settFilvelger([&](QWidget*, const QString& katalog) {
            startkatalog = katalog;
            return m_f.datafil(u"KV-2026-002.LOG"_qs);
        });
        visLogg([](TLogg& v) {
            // Both rounds moved the log away, so the window opens empty with nothing to archive.
            // The six records of the chosen archive then give three rows, one for each pair.
            QVERIFY(!v.arkiver()->isEnabled());
            QCOMPARE(v.modell()->rowCount(), 0);
            v.aapneAnnen()->trigger();
            QCOMPARE(v.modell()->rowCount(), 3);
            QVERIFY(v.windowTitle().endsWith(u"KV-2026-002.LOG]"_qs));
        });
        QCOMPARE(startkatalog, LoggKatalog);
    }

    // With a log directory of its own, the log there is the one shown and archived; a log left in
    // the data directory plays no part.
    void egenLoggkatalog()
    {
        const QString egen = m_f.katalog->fil(u"logg"_qs);
        QVERIFY(QDir().mkpath(egen));
        LoggKatalog = egen;
        SkrivLoggfil(m_f.datafil(QStringLiteral("KV-2026.LOG")));
        // So far only the data directory holds a log; the disabled action shows that it was not
        // picked up.
        visLogg([](TLogg& v) { QVERIFY(!v.arkiver()->isEnabled()); });
        SkrivLoggfil(egen + u"/KV-2026.LOG"_qs);
        Vindusgrensesnitt::settNesteSvar(true);
        visLogg([](TLogg& v) {
            QCOMPARE(v.modell()->rowCount(), 3);
            v.arkiver()->trigger();
        });
        QVERIFY(QFile::exists(egen + u"/KV-2026-001.LOG"_qs));
        QVERIFY(QFile::exists(m_f.datafil(QStringLiteral("KV-2026.LOG"))));
        QVERIFY(!QFile::exists(m_f.datafil(QStringLiteral("KV-2026-001.LOG"))));
    }

    // The about box: counts, folder, the cache's rows most recently used first; emptying the cache
    // closes it, and work in the group window afterwards reads the group again.
    void omboksOgHurtigbuffer()
    {
        ListPtr g1 = m_f.velgGruppe(1);
        QVERIFY(g1);
        // From an empty cache, groups 1 and 2 are each read from disk, and the second choice of
        // group 1 is a hit. Group 1 is therefore listed first with the count 1, and group 2 below
        // it as read from disk.
        TomGruppeHurtigbuffer();
        VelgGruppe(1, 0);
        VelgGruppe(2, 0);
        VelgGruppe(1, 0);
        // Read while group 1 is the current group, which the last choice above made it.
        const QString navn1 = TekstFraLagret(GjeldendeGruppe()->Navn);
        bool vist = false;
        Programikon::Installer(Programikon::Program::Admin);
        TAboutBox::settNesteSvar([&](TAboutBox& b) {
            vist = true;
            QCOMPARE(b.windowTitle(), u"Om"_qs);
            // The program's picture in the box's icon place.
            const auto* ikon = b.findChild<QLabel*>(u"ProgramIcon"_qs);
            QVERIFY(ikon && !ikon->pixmap().isNull());
            QCOMPARE(b.sider()->currentIndex(), 0);
            QCOMPARE(b.ansatteTekst()->text(), u"Antall ansatte registrert: "_qs + QString::number(AntallAnsatte));
            QCOMPARE(b.inaktiveTekst()->text(), u"Antall inaktive: "_qs + QString::number(AntallInaktive));
            QCOMPARE(b.katalogFelt()->text(), Datakatalog);
            QVERIFY(b.katalogFelt()->isReadOnly());
            QTreeWidget* l = b.bufferliste();
            QCOMPARE(l->topLevelItemCount(), 2);
            QCOMPARE(l->topLevelItem(0)->text(0), navn1);
            QCOMPARE(l->topLevelItem(0)->text(2), u"1"_qs);
            QCOMPARE(l->topLevelItem(1)->text(2), u"Innlest fra disk"_qs);
            QCOMPARE(l->headerItem()->text(2), u"Ant treff (cachehits)"_qs);
            Skjermbilde(b, QStringLiteral("TAboutBox"));
            b.sider()->setCurrentIndex(1);
            Skjermbilde(b, QStringLiteral("TAboutBox-hurtigbuffer"));
            // Comes last in the script, since it closes the box.
            b.tomHandling()->trigger();
        });
        // Gives the status bar a text, so that finding it empty afterwards proves something.
        m_f.vindu->statusBar()->showMessage(u"noe"_qs);
        m_f.vindu->findChild<QAction*>(QStringLiteral("HelpAbout1"))->trigger();
        QVERIFY(vist);
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger,
                 QStringList{u"Dette tømmer hurtigbuffer/cache og lukker dette vinduet."_qs});
        QVERIFY(GrupperIHurtigbuffer().empty());
        QVERIFY(m_f.vindu->statusBar()->currentMessage().isEmpty());
        QVERIFY(!m_f.vindu->SisteGruppeP);

        // Work on the group again: the calculation takes it by number, read afresh.
        m_f.vindu->aktiverBarn(AktivtBarn::Arbeidstid);
        QCOMPARE(m_f.velgGruppe(1), g1);
        VelgGruppe(1, 0);
        const QList<Hurtigbufferrad> rader = Hurtigbufferrader();
        QCOMPARE(rader.size(), 1);
        QCOMPARE(rader.front().gruppe, navn1);
        // A copy kept from before would have shown a hit count here, like the 1 in the box
        // earlier.
        QCOMPARE(rader.front().treff, u"Innlest fra disk"_qs);

        // Opened again it starts on the first page.
        TAboutBox::settNesteSvar([](TAboutBox& b) {
            // The first box was left on its second page, so page 0 here shows that the choice is
            // not carried over.
            QCOMPARE(b.sider()->currentIndex(), 0);
            QTest::mouseClick(b.okKnapp(), Qt::LeftButton);
        });
        m_f.vindu->findChild<QAction*>(QStringLiteral("HelpAbout1"))->trigger();
    }
};

QTEST_MAIN(TestSystemloggvindu)
#include "tst_Systemloggvindu.moc"
