/*
 * Exercises the export of working-time groups to a zip archive and their import into an
 * installation that may already hold groups. The globals Datakatalog and DataPrefiks decide which
 * folder the group functions read and write, so a test switches both to move from a source
 * installation to a target. Fixture files are plain filler bytes of chosen sizes, and results are
 * compared as file contents and sorted lists of names. The data folder starts empty for each test,
 * and the temporary folder must be empty again when it ends.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include "core/data/Globalt.h"
#include "core/engine/Gruppearkiv.h"
#include "core/engine/Gruppefiler.h"
#include "tests/support/TestMiljoe.h"

using namespace Qt::StringLiterals;

namespace {

// Builds a 252-byte header with a length-prefixed name: "Dag" gives 3, 'D', 'a', 'g' and then
// zeros. The replacement is as long as what it replaces, so the size stays at 252.
QByteArray Hode(const char* navn)
{
    QByteArray b(252, '\0');
    b[0] = static_cast<char>(qstrlen(navn));
    b.replace(1, int(qstrlen(navn)), navn);
    return b;
}

// By default QVERIFY and QCOMPARE return from the function they stand in, so a failed write marks
// the test as failed while the calling test carries on with its next line.
void Skriv(const QString& sti, const QByteArray& innhold)
{
    QFile f(sti);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(innhold), innhold.size());
}

QByteArray Les(const QString& sti)
{
    QFile f(sti);
    // The marker keeps a file that cannot be opened apart from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<mangler>");
}

QStringList Filer(const QString& katalog)
{
    QStringList ut;
    // Hidden files are included so that a leftover dot file shows; empty folders do not. The
    // iteration order is not defined, hence the sort.
    QDirIterator it(katalog, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        ut << QDir(katalog).relativeFilePath(it.next());
    ut.sort();
    return ut;
}

// Group n with a header, week plan, settings, month limits, special days and rota weeks.
void LagGruppe(const QString& katalog, int n, const char* navn, int turnusUker)
{
    const QString p = katalog + QStringLiteral("/");
    const QString nr = QString::number(n);
    Skriv(p + QStringLiteral("ARBTID") + nr + QStringLiteral(".HDR"), Hode(navn));
    // Two records of 15 bytes, filled with a letter that depends on the number ('d' for group 3),
    // so bytes that end up under the wrong group are noticed.
    Skriv(p + QStringLiteral("ARBTID") + nr + QStringLiteral(".DTA"), QByteArray(30, char('a' + n)));
    Skriv(p + QStringLiteral("ARBTID") + nr + QStringLiteral(".INI"), "[X]\r\nN=" + QByteArray(navn) + "\r\n");
    Skriv(p + QStringLiteral("ARBTID") + nr + QStringLiteral(".FOF"), QByteArray(68, char(n)));
    Skriv(p + QStringLiteral("FRIDAG") + nr + QStringLiteral(".DTA"), QByteArray("fri") + QByteArray(navn));
    // The base week in the .DTA file counts as the first week: three weeks give U01 with 15 bytes
    // and U02 with 30, and one week gives no rota file.
    for (int u = 1; u < turnusUker; ++u)
        Skriv(p + QStringLiteral("ARBTID%1.U%2").arg(n).arg(u, 2, 10, QLatin1Char('0')), QByteArray(15 * u, char(u)));
}

} // namespace

class tst_Gruppearkiv : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_miljoe = new TestMiljoe;
        m_data = new TempKatalog;
        m_ute = new TempKatalog;
        m_tmp = new TempKatalog;
        Datakatalog = m_data->sti();
        DataPrefiks = m_data->sti() + QLatin1Char('/');
        // Nothing of an import may pass through the temporary folder.
        m_gammelTmp = qgetenv("TMPDIR");
        // Qt takes its temporary folder from TMPDIR on Unix, so default temporary files made
        // during a test land in m_tmp, where cleanup looks for them.
        qputenv("TMPDIR", QFile::encodeName(m_tmp->sti()));
    }
    void cleanup()
    {
        QCOMPARE(Filer(m_tmp->sti()), QStringList());
        qputenv("TMPDIR", m_gammelTmp);
        Datakatalog.clear();
        DataPrefiks.clear();
        delete m_tmp;
        delete m_ute;
        delete m_data;
        delete m_miljoe;
    }

    void navn_data()
    {
        QTest::addColumn<QString>("navn");
        QTest::addColumn<bool>("godtatt");
        QTest::newRow("header") << QStringLiteral("ARBTID3.HDR") << true;
        QTest::newRow("lower case") << QStringLiteral("arbtid250.fof") << true;
        QTest::newRow("rota 99") << QStringLiteral("ARBTID7.U99") << true;
        QTest::newRow("special days") << QStringLiteral("FRIDAG12.DTA") << true;
        // Week 0 is the base week, which is stored as .DTA, so U00 names no group file.
        QTest::newRow("rota 00") << QStringLiteral("ARBTID7.U00") << false;
        QTest::newRow("four digits") << QStringLiteral("ARBTID1234.HDR") << false;
        QTest::newRow("no digits") << QStringLiteral("ARBTID.HDR") << false;
        // A name with a folder part must be refused, since it could place an imported file outside
        // the data folder.
        QTest::newRow("folder") << QStringLiteral("x/ARBTID3.HDR") << false;
        QTest::newRow("parent") << QStringLiteral("../ARBTID3.HDR") << false;
        QTest::newRow("absolute") << QStringLiteral("/tmp/ARBTID3.HDR") << false;
        QTest::newRow("trailing") << QStringLiteral("ARBTID3.HDR.sh") << false;
        // A pattern ending in $ would accept one final newline; the match has to reach the true
        // end of the name.
        QTest::newRow("newline") << QStringLiteral("ARBTID3.HDR\n") << false;
        QTest::newRow("special days ini") << QStringLiteral("FRIDAG3.INI") << false;
    }
    void navn()
    {
        QFETCH(QString, navn);
        QFETCH(bool, godtatt);
        QCOMPARE(Gruppearkiv::ErGruppefilNavn(navn), godtatt);
    }

    // Groups 3 and 7 go to an installation holding 1, 2 and 4 and become 3 and 5, every file byte
    // for byte; the archive holds the chosen groups' files only.
    void eksportOgImport()
    {
        TempKatalog kilde;
        LagGruppe(kilde.sti(), 3, "Dag", 1);
        LagGruppe(kilde.sti(), 7, "Turnus", 3);
        // Group 9 is in the source but not in the export list, so it shows whether the archive is
        // limited to the chosen groups.
        LagGruppe(kilde.sti(), 9, "Annen", 1);
        Datakatalog = kilde.sti();
        DataPrefiks = kilde.sti() + QLatin1Char('/');
        const QString arkiv = m_ute->fil(QStringLiteral("grupper.zip"));
        QVERIFY(Gruppearkiv::Eksporter(arkiv, {3, 7}));
        // The filter accepts every entry, so an unexpected file in the archive cannot stay out of
        // the list compared below.
        const auto inni = ZipArkiv::Les(
            arkiv, [](const QString&) { return true; }, 1 << 20, 1 << 26);
        QVERIFY(inni);
        QStringList navn;
        for (const auto& o : *inni)
            navn << o.navn;
        navn.sort();
        QCOMPARE(navn, (QStringList{u"ARBTID3.DTA"_s, u"ARBTID3.FOF"_s, u"ARBTID3.HDR"_s, u"ARBTID3.INI"_s,
                                    u"ARBTID7.DTA"_s, u"ARBTID7.FOF"_s, u"ARBTID7.HDR"_s, u"ARBTID7.INI"_s,
                                    u"ARBTID7.U01"_s, u"ARBTID7.U02"_s, u"FRIDAG3.DTA"_s, u"FRIDAG7.DTA"_s}));

        Datakatalog = m_data->sti();
        DataPrefiks = m_data->sti() + QLatin1Char('/');
        // With 1, 2 and 4 taken, the lowest free numbers are 3 and then 5: group 3 keeps its
        // number and group 7 becomes 5.
        for (int n : {1, 2, 4})
            LagGruppe(m_data->sti(), n, "Dag", 1);
        QList<int> underveis;
        const auto r = Gruppearkiv::Importer(arkiv, [&](int n) { underveis << n; });
        QVERIFY(!r.ulesbar);
        QVERIFY(!r.grenseNaadd);
        QCOMPARE(r.nummer, (QList<QPair<int, int>>{{3, 3}, {7, 5}}));
        // The callback gets the new number, 5, and not the archive's 7.
        QCOMPARE(underveis, (QList<int>{3, 5}));
        // A name that exists already is kept.
        QCOMPARE(r.navn, (QStringList{u"Dag"_s, u"Turnus"_s}));
        for (const auto& [fra, til] : {std::pair{3, 3}, std::pair{7, 5}}) {
            for (const char* endelse : {".HDR", ".DTA", ".INI", ".FOF"})
                QCOMPARE(Les(m_data->fil(QStringLiteral("ARBTID%1%2").arg(til).arg(QLatin1String(endelse)))),
                         Les(kilde.fil(QStringLiteral("ARBTID%1%2").arg(fra).arg(QLatin1String(endelse)))));
            QCOMPARE(Les(FridagFilNavn(til)), Les(kilde.fil(QStringLiteral("FRIDAG%1.DTA").arg(fra))));
        }
        QCOMPARE(Les(GruppeFilNavn(5, 1)), Les(kilde.fil(u"ARBTID7.U01"_s)));
        QCOMPARE(Les(GruppeFilNavn(5, 2)), Les(kilde.fil(u"ARBTID7.U02"_s)));
        QCOMPARE(AntallTurnusUker(5), 3);
        // Group 3 came without rota weeks, so it must not pick up those of group 7.
        QVERIFY(!QFile::exists(m_data->fil(u"ARBTID3.U01"_s)));
    }

    // An archive made elsewhere: names with folders, parents or other files are ignored, and a group
    // with a wrong size is named and left out whole while a sound one comes in.
    void fremmedArkiv()
    {
        const QString arkiv = m_ute->fil(QStringLiteral("fremmed.zip"));
        // The sizes decide the outcome: 45 bytes are three week plan records, while a 67-byte
        // .FOF, a 253-byte header and a 16-byte rota week miss 68, 252 and a multiple of 15.
        // ARBTID9.DTA is 15 bytes above 1 MiB.
        QVERIFY(ZipArkiv::Skriv(arkiv, {{u"../ARBTID1.HDR"_s, Hode("Ut")},
                                        {u"x/ARBTID2.HDR"_s, Hode("Ut")},
                                        {u"../../etc/ARBTID3.HDR"_s, Hode("Ut")},
                                        {u"arbtid4.hdr"_s, Hode("Liten")},
                                        {u"arbtid4.dta"_s, QByteArray(45, 'd')},
                                        {u"ARBTID5.HDR"_s, Hode("Stor")},
                                        {u"ARBTID5.FOF"_s, QByteArray(67, 'f')},
                                        {u"ARBTID6.HDR"_s, QByteArray(253, 'h')},
                                        {u"ARBTID8.HDR"_s, Hode("Uke")},
                                        {u"ARBTID8.U01"_s, QByteArray(16, 'u')},
                                        {u"ARBTID9.HDR"_s, Hode("Diger")},
                                        {u"ARBTID9.DTA"_s, QByteArray((1 << 20) + 15, 'u')},
                                        {u"ARBTID10.HDR"_s, Hode("Ingen")},
                                        {u"ARBTID03.HDR"_s, Hode("Null")},
                                        {u"ARBTID999.HDR"_s, Hode("Stor")},
                                        {u"evil.sh"_s, "rm -rf /"}}));
        const auto r = Gruppearkiv::Importer(arkiv);
        QCOMPARE(r.nummer, (QList<QPair<int, int>>{{4, 1}, {10, 2}}));
        // Refused groups come in archive order under their header's name, including 03 with its
        // leading zero and 999, above the limit of 250. The entries with folder parts and evil.sh
        // are not reported at all.
        QCOMPARE(r.ugyldige, (QStringList{u"ARBTID5.HDR"_s, u"ARBTID6.HDR"_s, u"ARBTID8.HDR"_s, u"ARBTID9.HDR"_s,
                                          u"ARBTID03.HDR"_s, u"ARBTID999.HDR"_s}));
        // Lower-case entries are stored under upper-case names and new numbers. SYSTEM.CTL is
        // expected once groups have come in, whereas ingenGrupper expects an empty folder.
        QCOMPARE(Filer(m_data->sti()),
                 (QStringList{u"ARBTID1.DTA"_s, u"ARBTID1.HDR"_s, u"ARBTID2.HDR"_s, u"SYSTEM.CTL"_s}));
        QCOMPARE(Les(m_data->fil(u"ARBTID1.DTA"_s)), QByteArray(45, 'd'));
        QCOMPARE(Filer(m_ute->sti()), QStringList{u"fremmed.zip"_s});
    }

    // With one number left the first group comes in and the import stops at the second.
    void grense()
    {
        // All numbers from 1 to 250 except 17 get a header, which leaves one free number for two
        // groups.
        for (int n = 1; n <= 250; ++n)
            if (n != 17)
                Skriv(GruppeHodeFilNavn(n), Hode("Full"));
        const QString arkiv = m_ute->fil(QStringLiteral("to.zip"));
        QVERIFY(ZipArkiv::Skriv(arkiv, {{u"ARBTID1.HDR"_s, Hode("En")}, {u"ARBTID2.HDR"_s, Hode("To")}}));
        const auto r = Gruppearkiv::Importer(arkiv);
        QVERIFY(r.grenseNaadd);
        QCOMPARE(r.nummer, (QList<QPair<int, int>>{{1, 17}}));
        QCOMPARE(Les(GruppeHodeFilNavn(17)), Hode("En"));
        QCOMPARE(m_miljoe->grensesnitt.meldinger,
                 QStringList{u"Beklager, men maksimum 250 arbeidstidgrupper kan defineres i Korvanta."_s});
    }

    void ingenGrupper()
    {
        const QString arkiv = m_ute->fil(QStringLiteral("tom.zip"));
        // Special days without a header make no group, so the archive is readable but yields
        // nothing, and the data folder stays empty.
        QVERIFY(ZipArkiv::Skriv(arkiv, {{u"FRIDAG3.DTA"_s, "x"}, {u"les meg.txt"_s, "hei"}}));
        const auto r = Gruppearkiv::Importer(arkiv);
        QVERIFY(!r.ulesbar);
        QVERIFY(r.nummer.isEmpty());
        QCOMPARE(Filer(m_data->sti()), QStringList());
        // Content that is no zip is reported through ulesbar, unlike the empty result above.
        Skriv(m_ute->fil(u"ikke.zip"_s), "ikke en zip");
        QVERIFY(Gruppearkiv::Importer(m_ute->fil(u"ikke.zip"_s)).ulesbar);
    }

private:
    TestMiljoe* m_miljoe = nullptr;
    TempKatalog* m_data = nullptr;
    TempKatalog* m_ute = nullptr;
    TempKatalog* m_tmp = nullptr;
    QByteArray m_gammelTmp;
};

// Runs without a GUI application. The .moc include below is needed because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(tst_Gruppearkiv)
#include "tst_Gruppearkiv.moc"
