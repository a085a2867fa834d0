/*
 * Covers how TProsjekt fills its line list from a project file or from a registered
 * Prosjektdatabase, and how it takes apart lines of the form "100 | Drift#1#", where the number
 * stands before the bar and the ending is an active flag. Loading tests first write a settings
 * file into a temporary program directory, since Lesinn picks its source from there; parsing tests
 * set the lines directly and need no files. Paths, the command line and the current directory are
 * process-wide, so init sets them up and cleanup resets them.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Prosjektdatabase.h"
#include "core/data/TProsjekt.h"
#include "core/data/Tider.h"
#include "tests/support/TestMiljoe.h"

using namespace Qt::StringLiterals;

namespace {

void skrivFil(const QString& navn, const QByteArray& innhold)
{
    QFile f(navn);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(innhold);
}

// Hands out fixed rows per connection file and records the order it was asked in.
class FastDatabase final : public Prosjektdatabase {
public:
    Resultat lesProsjekter(const QString& koblingsfil, const QString& sql) override
    {
        spurt << koblingsfil + u" / "_s + sql;
        Resultat r;
        // The third column is "0", and the line built from this row ends in #1#, as
        // databaseneLesesDenAndreFoerst expects.
        r.rader.push_back({koblingsfil + u"1"_s, u"Fra "_s + koblingsfil, u"0"_s});
        return r;
    }
    QStringList spurt;
};

} // namespace

class TestProsjekter : public QObject {
    Q_OBJECT

    std::unique_ptr<TestMiljoe> m_miljoe;
    std::unique_ptr<TempKatalog> m_program;
    std::unique_ptr<TempKatalog> m_data;
    QString m_startkatalog;

    // Replaces the whole settings file on each call, so a test has to pass all its keys at once,
    // with their line ends.
    void skrivIni(const QByteArray& linjer)
    {
        skrivFil(Programkatalog + u"/KORVANTA.INI"_s, "[INNSTILLINGER]\n" + linjer);
    }

    static TProsjekt liste(const QStringList& linjer)
    {
        TProsjekt p;
        p.PStringList = linjer;
        return p;
    }

private slots:
    void init()
    {
        m_startkatalog = QDir::currentPath();
        m_miljoe = std::make_unique<TestMiljoe>();
        m_program = std::make_unique<TempKatalog>();
        m_data = std::make_unique<TempKatalog>();
        Programkatalog = m_program->sti();
        SettKommandolinje({});
        // A relative name then resolves in the temporary directory and not where the test was
        // started.
        QVERIFY(QDir::setCurrent(m_program->sti()));
    }
    void cleanup()
    {
        // Leaves the temporary directory before it is removed, as some platforms refuse to delete
        // a process's current directory.
        QVERIFY(QDir::setCurrent(m_startkatalog));
        Prosjektdatabase::settAktiv(nullptr);
        SettKommandolinje({});
        Programkatalog.clear();
        DataPrefiks.clear();
        m_data.reset();
        m_program.reset();
        m_miljoe.reset();
    }

    void fraProsjektfilIDatakatalogen()
    {
        skrivIni("DATAKATALOG=" + m_data->sti().toUtf8() + "\n");
        // The blank line must come back as an empty entry, while the line end after the last line
        // adds none, which makes four entries. The old entry and search text set below must be
        // gone after the load.
        skrivFil(m_data->fil(u"Prosjekt.dta"_s), "100 | Drift#1#\r\n200 | Utvikling#0#\r\n\r\n300 | Salg#1#\r\n");
        TProsjekt p;
        p.Sokestreng = u"gammel"_s;
        p.PStringList << u"999 | Rest#1#"_s;
        QVERIFY(p.Lesinn());
        QCOMPARE(p.KV_Prosjekt_Fil, m_data->fil(u"Prosjekt.dta"_s));
        QCOMPARE(p.PStringList,
                 (QStringList{u"100 | Drift#1#"_s, u"200 | Utvikling#0#"_s, QString(), u"300 | Salg#1#"_s}));
        QVERIFY(p.Sokestreng.isEmpty());
        QVERIFY(m_miljoe->grensesnitt.meldinger.isEmpty());
    }

    void prosjektFilFraInnstillingOgTegnsett_data()
    {
        QTest::addColumn<QByteArray>("innhold");
        // A lone 0xE5 is not valid UTF-8 and has to be read as the Windows letter å, while C3 A5
        // is the same letter in UTF-8. This row also ends without a newline.
        QTest::newRow("Windows letters") << QByteArray("7 | M\xE5ling#1#");
        QTest::newRow("UTF-8") << QByteArray("7 | M\xC3\xA5ling#1#\n");
    }
    void prosjektFilFraInnstillingOgTegnsett()
    {
        QFETCH(QByteArray, innhold);
        const QString fil = m_data->fil(u"egne prosjekter.txt"_s);
        skrivFil(fil, innhold);
        skrivIni("PROSJEKT_FIL=" + fil.toUtf8() + "\n");
        QVERIFY(Prosjekter.Lesinn());
        QCOMPARE(Prosjekter.KV_Prosjekt_Fil, fil);
        QCOMPARE(Prosjekter.PStringList, QStringList{u"7 | Måling#1#"_s});
        QCOMPARE(Prosjekter.HentProsjektNavn(7), u"Måling"_s);
    }

    void manglendeFilGirTomListeUtenMelding()
    {
        skrivIni("PROSJEKT_FIL=" + m_data->fil(u"finnes-ikke.dta"_s).toUtf8() + "\n");
        TProsjekt p;
        p.PStringList << u"1 | Gammel#1#"_s;
        QVERIFY(p.Lesinn());
        QVERIFY(p.PStringList.isEmpty());
        QVERIFY(m_miljoe->grensesnitt.meldinger.isEmpty());
    }

    void databaseneLesesDenAndreFoerst()
    {
        FastDatabase db;
        Prosjektdatabase::settAktiv(&db);
        // The file setting is given as well to show that connections take precedence:
        // KV_Prosjekt_Fil stays empty.
        skrivIni("PROSJEKT_DBCONNECTION=en.udl\nPROSJEKT_DBSQL=sql1\n"
                 "PROSJEKT_DBCONNECTION2=to.udl\nPROSJEKT_DBSQL2=sql2\nPROSJEKT_FIL=ikke-brukt\n");
        TProsjekt p;
        QVERIFY(p.Lesinn());
        QCOMPARE(db.spurt, (QStringList{u"to.udl / sql2"_s, u"en.udl / sql1"_s}));
        QCOMPARE(p.PStringList, (QStringList{u"to.udl1 | Fra to.udl#1#"_s, u"en.udl1 | Fra en.udl#1#"_s}));
        QVERIFY(p.KV_Prosjekt_Fil.isEmpty());
    }

    void utenDatabasekildeBlirListenTom()
    {
        skrivIni("PROSJEKT_DBCONNECTION=en.udl\nPROSJEKT_DBSQL=select 1\n");
        // No database is registered in this test, so the connection settings lead to an empty
        // list, and the load still returns true.
        TProsjekt p;
        QVERIFY(p.Lesinn());
        QVERIFY(p.PStringList.isEmpty());
    }

    void linjehjelpere_data()
    {
        QTest::addColumn<QString>("linje");
        QTest::addColumn<QString>("utenFlagg");
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("utenNummer");
        QTest::addColumn<bool>("aktiv");
        QTest::newRow("active") << u"100 | Drift#1#"_s << u"100 | Drift"_s << u"100"_s << u"Drift#1#"_s << true;
        QTest::newRow("inactive") << u"7 | Salg#0#"_s << u"7 | Salg"_s << u"7"_s << u"Salg#0#"_s << false;
        // Just the last flag is stripped, so the inner #1# stays in the text, yet the line is
        // inactive.
        QTest::newRow("inactive flag wins") << u"7 | A#1#B#0#"_s << u"7 | A#1#B"_s << u"7"_s << u"A#1#B#0#"_s << false;
        QTest::newRow("no flag") << u"8 | Lager"_s << u"8 | Lager"_s << u"8"_s << u"Lager"_s << false;
        // Without a bar both number helpers give the line back unchanged, flag included.
        QTest::newRow("no bar") << u"Bare tekst#1#"_s << u"Bare tekst"_s << u"Bare tekst#1#"_s << u"Bare tekst#1#"_s
                                << true;
        // The split is at the first bar; the later one belongs to the name.
        QTest::newRow("name with bar") << u"9 | A | B#1#"_s << u"9 | A | B"_s << u"9"_s << u"A | B#1#"_s << true;
        QTest::newRow("empty") << QString() << QString() << QString() << QString() << false;
    }
    void linjehjelpere()
    {
        QFETCH(QString, linje);
        QFETCH(QString, utenFlagg);
        QFETCH(QString, nummer);
        QFETCH(QString, utenNummer);
        QFETCH(bool, aktiv);
        QCOMPARE(TProsjekt::StripAktivFlag(linje), utenFlagg);
        QCOMPARE(TProsjekt::HentProsjektnummer(linje), nummer);
        QCOMPARE(TProsjekt::StripProsjektnummer(linje), utenNummer);
        QCOMPARE(TProsjekt::ErAktiv(linje), aktiv);
    }

    void indeksOgNavn_data()
    {
        QTest::addColumn<qint64>("nummer");
        QTest::addColumn<int>("indeks");
        QTest::addColumn<QString>("navn");
        QTest::newRow("first line") << qint64(100) << 0 << u"Drift"_s;
        QTest::newRow("inactive found too") << qint64(7) << 2 << u"Salg"_s;
        QTest::newRow("first of two") << qint64(42) << 3 << u"Først"_s;
        // 10 is the start of the line for 100, so the number has to match in full.
        QTest::newRow("prefix is no match") << qint64(10) << -1 << QString();
        QTest::newRow("missing") << qint64(5) << -1 << QString();
        // Number 0 must match neither the line with nothing before its bar nor "0| kort", where
        // the space before the bar is missing.
        QTest::newRow("bar too early") << qint64(0) << -1 << QString();
    }
    void indeksOgNavn()
    {
        QFETCH(qint64, nummer);
        QFETCH(int, indeks);
        QFETCH(QString, navn);
        const TProsjekt p = liste({u"100 | Drift#1#"_s, u" | 0-navn#1#"_s, u"7 | Salg#0#"_s, u"42 | Først#1#"_s,
                                   u"42 | Andre#1#"_s, u"0| kort#1#"_s});
        // The index counts inactive lines and the line without a number too, which puts 7 at index
        // 2. Of the two lines for 42 the first wins, at index 3.
        QCOMPARE(p.GetProsjektIndex(nummer), indeks);
        QCOMPARE(p.HentProsjektNavn(nummer), navn);
    }

    void aktiveProsjekterMedSoekestreng_data()
    {
        QTest::addColumn<QString>("sok");
        QTest::addColumn<QStringList>("numre");
        QTest::newRow("all active") << QString() << QStringList{u"1"_s, u"2"_s, u"4"_s, u"5"_s};
        QTest::newRow("any case") << u"drift"_s << QStringList{u"1"_s, u"4"_s};
        QTest::newRow("number") << u"5"_s << QStringList{u"5"_s};
        // Each active line ends in #1#, so a search that included the flag would return all four.
        QTest::newRow("flag is not searched") << u"#1"_s << QStringList{};
    }
    void aktiveProsjekterMedSoekestreng()
    {
        QFETCH(QString, sok);
        QFETCH(QStringList, numre);
        const TProsjekt p = liste({u"1 | Drift#1#"_s, u"2 | Salg#1#"_s, u"3 | Drift gammel#0#"_s,
                                   u"4 | DRIFT nord#1#"_s, u"5 | Økonomi#1#"_s});
        QStringList funnet;
        for (const auto& [nr, navn] : p.AktiveProsjekter(sok)) {
            funnet << nr;
            QVERIFY(!navn.contains(u'#'));
        }
        QCOMPARE(funnet, numre);
    }

    void startPaaProsjektet()
    {
        DagTider dag;
        // Slots go in pairs of arrival and departure. Project 20 is on slots 2, 3 and 6, and the
        // first arrival counts: 9.0, not 12.5.
        dag.Stemplingstider = {7.5, 9.0, 9.0, 11.0, 0.0, 0.0, 12.5, 16.0, 0, 0, 0, 0};
        dag.Prosjektnr = {10, 10, 20, 20, 30, 0, 20, 0, 0, 0, 0, 0};
        QCOMPARE(TProsjekt::StartPaaProsjektetIdag(dag, 10), 7.5);
        QCOMPARE(TProsjekt::StartPaaProsjektetIdag(dag, 20), 9.0);
        QCOMPARE(TProsjekt::StartPaaProsjektetIdag(dag, 30), 0.0); // booked on an empty slot
        // 0.0 also stands for a project that is not on the day at all.
        QCOMPARE(TProsjekt::StartPaaProsjektetIdag(dag, 99), 0.0);
        dag.Prosjektnr[1] = 40; // a departure never starts a project
        QCOMPARE(TProsjekt::StartPaaProsjektetIdag(dag, 40), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestProsjekter)
#include "tst_Prosjekter.moc"
