/*
 * Runs the Export and Import actions of the group list's menu through the real main window and
 * judges them by messages, list rows and data files. A scripted chooser takes the place of the
 * file dialog: it notes the title it is asked with and hands back m_fil. A test therefore opens
 * the group window, sets m_fil and the scripted answers, and only then triggers the action. Each
 * test starts the program anew in init and clears it away in cleanup.
 */
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include "admin/TMainForm.h"
#include "admin/groups/TJobbMedArbeidstidgrupper.h"
#include "core/engine/Gruppearkiv.h"
#include "core/engine/Gruppefiler.h"
#include "platform/ZipArkiv.h"
#include "tests/admin/Adminfikstur.h"

// Export and import driven from the group list's menu, the file dialog scripted.
class TestGruppearkivmeny : public QObject {
    Q_OBJECT

    Adminfikstur m_f;
    QStringList m_titler;
    // Read when the chooser is called, not when it is installed, so a test can change the path
    // between two triggers. An empty path stands for a cancelled dialog.
    QString m_fil;

    QAction* punkt(const char* navn) const
    {
        // The action is found by object name under the group window's menu, so aapneGruppevindu
        // must have run first.
        const QMenu* meny = m_f.grupper()->findChild<QMenu*>(QStringLiteral("PopupMenu1"));
        return meny ? meny->findChild<QAction*>(QLatin1String(navn)) : nullptr;
    }
    QByteArray les(const QString& navn) const
    {
        QFile f(m_f.datafil(navn));
        // The marker keeps a file that cannot be opened from comparing equal to one that exists
        // but is empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<mangler>");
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
        m_titler.clear();
        m_fil = m_f.katalog->fil(QStringLiteral("hjemme/grupper"));
        QDir().mkpath(m_f.katalog->fil(QStringLiteral("hjemme")));
        TMainForm::settArkivvelger([this](const QString& tittel, bool) {
            m_titler << tittel;
            return m_fil;
        });
    }
    void cleanup()
    {
        // The chooser is static and its lambda holds this test object, so it must not outlive the
        // test that set it.
        TMainForm::settArkivvelger({});
        m_f.rydd();
    }

    // A group exported and imported again into the same data comes back under the lowest free
    // number with the same files, and the list shows it.
    void eksportOgImport()
    {
        m_f.aapneGruppevindu(1);
        m_f.grupper()->velgRad(0);
        const ListPtr valgt = m_f.grupper()->valgtGruppe();
        QVERIFY(valgt);
        const int gammel = valgt->GruppeNr;
        const QString navn = HentGruppeNavn(gammel);
        const int rader = m_f.grupper()->antallRader();

        punkt("Export")->trigger();
        // The chooser gave a path without a suffix; the export is expected to add ".zip" itself.
        const QString arkiv = m_fil + QStringLiteral(".zip");
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger, QStringList{u"Arbeidstidgrupper er exportert til "_qs + arkiv});
        QVERIFY(QFile::exists(arkiv));

        m_fil = arkiv;
        // Asked before the import, which takes this number; asked afterwards it would name another
        // one.
        const int ny = FinnLedigGruppeNr();
        m_f.miljoe->grensesnitt.meldinger.clear();
        // The yes to the import question, whose title is checked below.
        m_f.miljoe->grensesnitt.svar = {true};
        punkt("Import")->trigger();
        // m_titler is not cleared between the two runs, so it holds both titles in order.
        QCOMPARE(m_titler, (QStringList{u"Exporter arbeidstidgruppe(r)"_qs, u"Importer arbeidstidgruppe(r)"_qs}));
        QCOMPARE(m_f.miljoe->grensesnitt.titler, QStringList{u"IMPORTER ARBEIDSTIDGRUPPER"_qs});
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger,
                 QStringList{u"Følgende arbeidstidgruppe(r) ble velykket importert: "_qs + navn + u' '});
        QCOMPARE(les(QStringLiteral("ARBTID%1.HDR").arg(ny)), les(QStringLiteral("ARBTID%1.HDR").arg(gammel)));
        QCOMPARE(les(QStringLiteral("ARBTID%1.DTA").arg(ny)), les(QStringLiteral("ARBTID%1.DTA").arg(gammel)));
        QCOMPARE(m_f.grupper()->antallRader(), rader + 1);
        QVERIFY(m_f.grupper()->FinnListViewGruppe(ny) >= 0);
        QCOMPARE(m_f.vindu->statusBar()->currentMessage(), u"Arbeidstidgruppe "_qs + navn + u" er importert!"_qs);
    }

    // Without the right to change groups, after a no, and after a cancelled dialog nothing is stored.
    void ikkeImportert()
    {
        m_f.aapneGruppevindu(2);
        // Taken once and compared at the end, so it covers all three refused imports.
        const auto foer = m_f.filer();
        punkt("Import")->trigger();
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger.size(), 1);
        QVERIFY(m_f.miljoe->grensesnitt.meldinger[0].startsWith(u"Du har ikke adgang til å opprette eller endre"_qs));
        // No title noted means that the chooser was never opened.
        QVERIFY(m_titler.isEmpty());
        m_f.lukkVindu();

        m_f.aapneGruppevindu(1);
        m_f.miljoe->grensesnitt.meldinger.clear();
        // The question comes before the chooser, so a no leaves m_titler empty.
        m_f.miljoe->grensesnitt.svar = {false};
        punkt("Import")->trigger();
        QVERIFY(m_titler.isEmpty());
        m_fil.clear();
        m_f.miljoe->grensesnitt.svar = {true};
        punkt("Import")->trigger();
        QCOMPARE(m_titler.size(), 1);
        QVERIFY(m_f.miljoe->grensesnitt.meldinger.isEmpty());
        QCOMPARE(m_f.filer(), foer);
    }

    // An archive without groups is named in the message.
    void ingenGrupper()
    {
        m_f.aapneGruppevindu(1);
        m_fil = m_f.katalog->fil(QStringLiteral("hjemme/tom.zip"));
        // A readable archive whose one entry is no group file, so the message differs from the one
        // for a damaged archive.
        QVERIFY(ZipArkiv::Skriv(m_fil, {{u"les meg.txt"_qs, QByteArray("hei")}}));
        m_f.miljoe->grensesnitt.svar = {true};
        punkt("Import")->trigger();
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger,
                 QStringList{u"Beklager, men fant ingen arbeidstidgrupper i filen "_qs + m_fil});
    }

    // An archive that is cut short, damaged inside or no archive at all is named as such, and nothing
    // of it is stored.
    void skadetArkiv_data()
    {
        QTest::addColumn<QString>("skade");
        QTest::newRow("avkuttet") << "avkuttet";
        QTest::newRow("ødelagt innhold") << "ødelagt";
        QTest::newRow("ikke et arkiv") << "tekst";
    }

    void skadetArkiv()
    {
        QFETCH(QString, skade);
        m_f.aapneGruppevindu(1);
        m_fil = m_f.katalog->fil(QStringLiteral("hjemme/skadet.zip"));
        // Starts from a real export of two groups, so that the damage below is the one thing wrong
        // with it.
        QVERIFY(Gruppearkiv::Eksporter(m_fil, {1, 2}));
        QFile f(m_fil);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray innhold = f.readAll();
        // Halving the file loses the directory that a zip keeps at its end. The other damage flips
        // bytes 43 to 52 and leaves that directory whole, so it shows only when the entry is
        // unpacked; the 11 is the length of a name like ARBTID1.HDR.
        if (skade == u"avkuttet")
            innhold.truncate(innhold.size() / 2);
        else if (skade == u"ødelagt")
            // Inside the first entry's packed bytes, after its 30-byte header and its name.
            for (qsizetype i = 30 + 11 + 2; i < 30 + 11 + 12; ++i)
                innhold[i] = char(innhold[i] ^ 0x5a);
        else
            innhold = "Dette er ikke et arkiv.";
        // Reading left the position at the end, and the new content may be shorter than the old,
        // so the file is emptied and rewound before the write.
        QVERIFY(f.resize(0) && f.seek(0) && f.write(innhold) == innhold.size());
        f.close();
        const auto foer = m_f.filer();
        m_f.miljoe->grensesnitt.svar = {true};
        punkt("Import")->trigger();
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger,
                 QStringList{u"Filen "_qs + m_fil +
                             u" er skadet eller kan ikke leses. Ingen arbeidstidgrupper er importert."_qs});
        QCOMPARE(m_f.filer(), foer);
    }
};

// The Q_OBJECT class is declared in a source file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(TestGruppearkivmeny)
#include "tst_Gruppearkivmeny.moc"
