/*
 * Tests the path from a stored report entry to a running program: reading "*.RUN" files into
 * entries, turning an entry and an employee into a program path, arguments and environment, and
 * starting the result. The tests share a temporary folder that init() makes the global program
 * folder, so bare file names handed to the code under test resolve there. The data-driven tests
 * write their files, call one function and compare all of its output. Refusals are checked as
 * closely as successes: an error text, no program, and a start that returns false.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include "admin/Rapportmeny.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Rapportstart.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansatt.h"
#include "tests/support/TestMiljoe.h"

namespace {

// Creates or overwrites a file with exactly these bytes. QVERIFY returns only from this helper, so
// when the open fails the failure is recorded but the calling test carries on.
void Skriv(const QString& sti, const QByteArray& innhold, bool kjoerbar = false)
{
    QFile f(sti);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(innhold);
    f.close();
    if (kjoerbar)
        f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeUser);
}

// Builds an administrator with the six lowest access bits set plus one bit for the role:
// system-wide or department. Department and section are converted because the employee record
// holds text in its stored form.
Ansatt Administrator(bool system, const QString& avdeling, const QString& seksjon)
{
    Ansatt a;
    a.Tilgang = static_cast<std::uint16_t>(63 | (1 << (system ? SystemansvarligTilgang : AvdelingsansvarligTilgang)));
    a.Avdeling = TekstTilLagret(avdeling);
    a.Seksjon = TekstTilLagret(seksjon);
    return a;
}

} // namespace

// The private slots are run by Qt Test; a slot ending in _data supplies the rows for the slot of
// the same name without the suffix.
class TestRapportmeny : public QObject {
    Q_OBJECT

    TempKatalog* m_katalog = nullptr;

    // Usable only between init() and cleanup(), since the folder pointer is null outside them.
    QString fil(const QString& navn) const { return m_katalog->fil(navn); }

private slots:
    // Runs before every test function and again before every data row, so no row sees files left
    // by another.
    void init()
    {
        m_katalog = new TempKatalog;
        Programkatalog = m_katalog->sti();
        SettKommandolinje({});
    }
    void cleanup()
    {
        // Runs after a failed test too, so the globals are restored even when a check returned
        // early. They are reset before the folder they refer to is deleted.
        NullstillKommandolinje();
        Programkatalog.clear();
        delete m_katalog;
        m_katalog = nullptr;
    }

    // Line 1 is the caption (40 stored bytes at most), line 2 the command (80 at most).
    void lesRapportfil_data()
    {
        QTest::addColumn<QByteArray>("innhold");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("kommando");
        // The source literal is UTF-8, where å takes two bytes; the replace turns it into the
        // single byte 0x86 that the file format uses.
        QTest::newRow("two lines") << QByteArray("Månedsrapport\r\nMONTHREPORT.EXE\r\n").replace("å", "\x86")
                                   << u"Månedsrapport"_qs << u"MONTHREPORT.EXE"_qs;
        QTest::newRow("unix line ends, more lines")
            << QByteArray("Timer\nHOURSUM.EXE\nignored\n") << u"Timer"_qs << u"HOURSUM.EXE"_qs;
        QTest::newRow("caption of 50") << QByteArray(50, 'A') + "\r\nX.EXE" << QString(40, u'A') << u"X.EXE"_qs;
        QTest::newRow("command of 100") << QByteArray("T\r\n") + QByteArray(100, 'C') << u"T"_qs << QString(80, u'C');
        // A file without a line break still counts as read; its command is just empty.
        QTest::newRow("caption only") << QByteArray("Bare tekst") << u"Bare tekst"_qs << QString();
        // A hex escape swallows every hex digit that follows it, so each one here ends at a
        // backslash or a space.
        QTest::newRow("DOS letters") << QByteArray("\x92\x9D\x8F \x91\x9B\x86\r\nA.EXE") << u"ÆØÅ æøå"_qs
                                     << u"A.EXE"_qs;
    }
    void lesRapportfil()
    {
        QFETCH(QByteArray, innhold);
        QFETCH(QString, tekst);
        QFETCH(QString, kommando);
        Skriv(fil(QStringLiteral("R.RUN")), innhold);
        const RapportOppfoering o = LesRapportfil(QStringLiteral("R.RUN"));
        QVERIFY(o.lest);
        QCOMPARE(TekstFraLagret(o.Tekst), tekst);
        QCOMPARE(TekstFraLagret(o.Kommando), kommando);
    }

    // Every "*.RUN" of the program folder, in name order whatever the case; one that cannot be
    // read says so in its caption.
    void lesRapportfiler()
    {
        // Written in the opposite order of the expected result, and in mixed case, so neither
        // creation order nor a case-sensitive sort would pass.
        Skriv(fil(QStringLiteral("b.run")), "B\r\nB.EXE");
        Skriv(fil(QStringLiteral("A.RUN")), "A\r\nA.EXE");
        Skriv(fil(QStringLiteral("ikke.txt")), "X\r\nX.EXE");
        // A dangling link matches the pattern but cannot be opened. Unlike removed permissions,
        // this also holds when the tests run as root.
        QVERIFY(QFile::link(fil(QStringLiteral("finnes-ikke")), fil(QStringLiteral("C.Run"))));
        const QList<RapportOppfoering> liste = LesRapportfiler();
        QStringList tekster;
        // Adding the read flag to the caption lets one comparison cover order, text and
        // readability.
        for (const RapportOppfoering& o : liste)
            tekster << TekstFraLagret(o.Tekst) + (o.lest ? QString() : QStringLiteral(" (ulest)"));
        QCOMPARE(tekster, (QStringList{u"A"_qs, u"B"_qs, u" Feil klarer ikke åpne C.Run (ulest)"_qs}));
        QVERIFY(liste[2].Kommando.isEmpty());
    }

    // What is started: the program file of the program folder, the command's further words, and
    // for a report of the family the token in the environment and, for a department
    // administrator, his department and section.
    void rapportstart_data()
    {
        QTest::addColumn<QString>("linje");
        QTest::addColumn<bool>("system");
        QTest::addColumn<QString>("avdeling");
        QTest::addColumn<QString>("seksjon");
        QTest::addColumn<QString>("program"); // empty: refused
        QTest::addColumn<QStringList>("argumenter");
        QTest::addColumn<bool>("noekkel");
        QTest::newRow("system administrator")
            << u"MONTHREPORT.EXE"_qs << true << u"Lager"_qs << u"nord"_qs << u"monthreport"_qs << QStringList{} << true;
        QTest::newRow("lower case, department administrator")
            << u"sheetexport.exe"_qs << false << u"Lager"_qs << u"nord"_qs << u"sheetexport"_qs
            << QStringList{u"LAGER"_qs, u"NORD"_qs} << true;
        // The empty section is still passed as an argument of its own, so the department and
        // section positions stay fixed.
        QTest::newRow("no section") << u"MONTHREPORT.EXE"_qs << false << u"Økonomi"_qs << QString() << u"monthreport"_qs
                                    << QStringList{u"ØKONOMI"_qs, QString()} << true;
        // Same program file as above, but the extra word means neither the token nor the
        // department is added.
        QTest::newRow("with an argument it is no known report")
            << u"SHEETEXPORT.EXE /X"_qs << false << u"Lager"_qs << u"nord"_qs << u"sheetexport"_qs
            << QStringList{u"/X"_qs} << false;
        QTest::newRow("family prefix") << u"kvrappsum.exe"_qs << true << QString() << QString() << u"kvrappsum"_qs
                                       << QStringList{} << true;
        // The double space separates two words and yields no empty argument between them.
        QTest::newRow("other program, words kept as written")
            << u"Annet.exe Fra  til"_qs << false << u"Lager"_qs << QString() << u"Annet"_qs
            << QStringList{u"Fra"_qs, u"til"_qs} << false;
        QTest::newRow("holiday overview, system administrator")
            << u"HOLIDAYVIEW.EXE"_qs << true << u"Lager"_qs << u"nord"_qs << u"holidayview"_qs << QStringList{}
            << false;
        // Here department and section come second and third, so an empty argument fills the first
        // place.
        QTest::newRow("holiday overview, department administrator")
            << u"HOLIDAYVIEW.EXE"_qs << false << u"Lager"_qs << u"nord"_qs << u"holidayview"_qs
            << QStringList{QString(), u"LAGER"_qs, u"NORD"_qs} << false;
        // The first word keeps its place, while ALLE in the second is replaced: NOEXCEL, LAGER and
        // an empty section.
        QTest::newRow("holiday overview's own words give way to his department")
            << u"holidayview.exe NOEXCEL ALLE"_qs << false << u"Lager"_qs << QString() << u"holidayview"_qs
            << QStringList{u"NOEXCEL"_qs, u"LAGER"_qs, QString()} << false;
        QTest::newRow("parent folder") << u"../x"_qs << true << QString() << QString() << QString() << QStringList{}
                                       << false;
        // This file exists and is executable, so the refusal comes from the path and not from a
        // missing program.
        QTest::newRow("sub-folder") << u"bin/monthreport"_qs << true << QString() << QString() << QString()
                                    << QStringList{} << false;
        QTest::newRow("backslash") << u"..\\MONTHREPORT.EXE"_qs << true << QString() << QString() << QString()
                                   << QStringList{} << false;
        // The name lies in the program folder, but the link resolves to /bin/true outside it.
        QTest::newRow("link out of the folder")
            << u"lenke.exe"_qs << true << QString() << QString() << QString() << QStringList{} << false;
        QTest::newRow("missing program") << u"YEARREPORT.EXE"_qs << true << QString() << QString() << QString()
                                         << QStringList{} << false;
        QTest::newRow("empty command") << QString() << true << QString() << QString() << QString() << QStringList{}
                                       << false;
    }
    void rapportstart()
    {
        QFETCH(QString, linje);
        QFETCH(bool, system);
        QFETCH(QString, avdeling);
        QFETCH(QString, seksjon);
        QFETCH(QString, program);
        QFETCH(QStringList, argumenter);
        QFETCH(bool, noekkel);
        // Lower-case names except Annet, so commands such as MONTHREPORT.EXE must find their file
        // regardless of case and without the extension.
        for (const char* navn : {"monthreport", "sheetexport", "kvrappsum", "Annet", "holidayview"})
            Skriv(fil(QLatin1String(navn)), "#!/bin/sh\n", true);
        QDir().mkpath(fil(QStringLiteral("bin")));
        Skriv(fil(QStringLiteral("bin/monthreport")), "#!/bin/sh\n", true);
        QVERIFY(QFile::link(QStringLiteral("/bin/true"), fil(QStringLiteral("lenke"))));
        RapportOppfoering o;
        o.Kommando = TekstTilLagret(linje);
        o.lest = true;
        const Rapportstart start = LagRapportstart(o, Administrator(system, avdeling, seksjon));
        if (program.isEmpty()) {
            QVERIFY(start.program.isEmpty());
            // The message quotes the first word of the command: "../x" gives "...
            // rapportprogrammet ../x.", and an empty command leaves nothing before the full stop.
            QCOMPARE(start.feil,
                     QStringLiteral("Klarer ikke å starte rapportprogrammet ") + linje.section(u' ', 0, 0) + u'.');
            QVERIFY(!StartRapportProgram(start));
            return;
        }
        QVERIFY2(start.feil.isEmpty(), qPrintable(start.feil));
        // The expected path is canonical because the temporary folder may itself be reached
        // through a link.
        QCOMPARE(start.program, QDir(m_katalog->sti()).canonicalPath() + u'/' + program);
        QCOMPARE(start.argumenter, argumenter);
        using Par = QPair<QString, QString>;
        QCOMPARE(start.miljoe,
                 noekkel ? QList<Par>{Par(u"KORVANTA_RAPPORTSTARTNOKKEL"_qs, QLatin1String(StandardRapportStartnokkel))}
                         : QList<Par>{});
        // Arguments show up in process listings, so the token may travel only in the environment.
        QVERIFY(!start.argumenter.join(u' ').contains(QLatin1String(StandardRapportStartnokkel)));
    }

    // A department administrator's report is started only when the report will read his department
    // and section as such: an empty department or "alle" would give him every department, a
    // section "alle" every section, and an argument that looks like a switch or a setting would be
    // passed over.
    void rapportBegrensesTilAvdelingen_data()
    {
        QTest::addColumn<QString>("avdeling");
        QTest::addColumn<QString>("seksjon");
        QTest::addColumn<bool>("startes");
        QTest::newRow("department and section") << u"Lager"_qs << u"nord"_qs << true;
        QTest::newRow("department only") << u"Lager"_qs << QString() << true;
        // Only the whole word "alle" is refused; names that merely begin with it or resemble it
        // pass.
        QTest::newRow("all in the name") << u"Alleveien"_qs << u"Allé"_qs << true;
        QTest::newRow("no department") << QString() << u"nord"_qs << false;
        QTest::newRow("blank department") << u"   "_qs << QString() << false;
        QTest::newRow("department alle") << u"Alle"_qs << QString() << false;
        QTest::newRow("section alle") << u"Lager"_qs << u"alle"_qs << false;
        // The form name=value is what makes this look like a setting; the next two rows start with
        // "-" and "/" as switches do.
        QTest::newRow("department like a setting") << u"DATAKATALOG=/tmp"_qs << QString() << false;
        QTest::newRow("section like a switch") << u"Lager"_qs << u"-nord"_qs << false;
        QTest::newRow("department like the CSV switch") << u"/noexcel"_qs << QString() << false;
    }
    void rapportBegrensesTilAvdelingen()
    {
        QFETCH(QString, avdeling);
        QFETCH(QString, seksjon);
        QFETCH(bool, startes);
        Skriv(fil(QStringLiteral("monthreport")), "#!/bin/sh\n", true);
        RapportOppfoering o;
        o.Kommando = "MONTHREPORT.EXE";
        o.lest = true;
        const Rapportstart start = LagRapportstart(o, Administrator(false, avdeling, seksjon));
        if (startes) {
            QVERIFY2(start.feil.isEmpty(), qPrintable(start.feil));
            QCOMPARE(start.argumenter, (QStringList{StoreBokstaver(avdeling), StoreBokstaver(seksjon)}));
            return;
        }
        // A refusal leaves the environment empty as well, so no token is handed out with it.
        QVERIFY(start.program.isEmpty());
        QVERIFY(start.miljoe.isEmpty());
        QCOMPARE(start.feil,
                 u"Klarer ikke å starte rapportprogrammet MONTHREPORT.EXE. Rapporten kan ikke begrenses til "
                 "avdelingen og seksjonen din."_qs);
        QVERIFY(!StartRapportProgram(start));
        // A system administrator sees every department anyway.
        QVERIFY(LagRapportstart(o, Administrator(true, avdeling, seksjon)).feil.isEmpty());
    }

    // A site's own token, set in the settings file, is the one handed over.
    void egenNoekkelFraInnstilling()
    {
        Skriv(fil(QStringLiteral("monthreport")), "#!/bin/sh\n", true);
        QVERIFY(SkrivInnstilling(QStringLiteral("RapportStartnokkel"), QStringLiteral("AnnenNoekkel123")));
        RapportOppfoering o;
        o.Kommando = "MONTHREPORT.EXE";
        o.lest = true;
        const Rapportstart start = LagRapportstart(o, Administrator(true, QString(), QString()));
        // value(0) gives an empty pair when the list is empty, so a missing token fails the
        // comparison instead of reading out of range.
        QCOMPARE(start.miljoe.value(0).second, QStringLiteral("AnnenNoekkel123"));
    }

    // A real start: the program receives its arguments and the token, not through a shell.
    void startetProgramFaarArgumenterOgNoekkel()
    {
        const QString ut = fil(QStringLiteral("ut.txt"));
        // The script prints each argument in brackets, then the token. It writes to a temporary
        // name and renames it last, so the output file appears only when complete. The kvrapp
        // prefix is what earns it the token.
        Skriv(fil(QStringLiteral("kvrappskriv")),
              "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > \"$0.tmp\"\n"
              "echo \"nokkel=$KORVANTA_RAPPORTSTARTNOKKEL\" >> \"$0.tmp\"\nmv \"$0.tmp\" \"" +
                  ut.toUtf8() + "\"\n",
              true);
        RapportOppfoering o;
        o.Kommando = "KVRAPPSKRIV.EXE";
        o.lest = true;
        // A shell would split this section at the semicolon and spaces; arriving as one bracketed
        // argument shows that none was involved.
        const Rapportstart start = LagRapportstart(o, Administrator(false, u"Lager"_qs, u"nord; rm -rf x"_qs));
        QVERIFY(StartRapportProgram(start));
        // The program runs on its own after the start, so its output is polled for, up to ten
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ut), 10000);
        QFile f(ut);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()), QStringLiteral("[LAGER]\n[NORD; RM -RF X]\nnokkel=") +
                                                     QLatin1String(StandardRapportStartnokkel) + u'\n');
    }
};

// Runs without a display, using only a core application. The moc output is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRapportmeny)
#include "tst_Rapportmeny.moc"
