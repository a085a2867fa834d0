/*
 * Tests how files are opened when they are blocked, missing or in use, and how the program ends
 * when it must give up. Errors are either injected through a hook in DelingsFil or caused by a
 * second real handle. TestMiljoe supplies the random numbers and records waits and fatal messages,
 * so retries can be checked exactly, and a program end arrives as the exception ProgramSlutt. The
 * last tests cover record locks, copying a group of files and the clean-up in AvsluttProgram().
 * Hooks and globals set by a test must be reset before it ends.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <unistd.h>

#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Motortjenester.h"
#include "platform/DelingsFil.h"
#include "tests/support/TestMiljoe.h"

namespace {

void skriv(const QString& sti, const QByteArray& innhold)
{
    QFile f(sti);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(innhold);
}

// A file that cannot be opened gives the same empty result as an empty file, so use it where
// content is expected.
QByteArray les(const QString& sti)
{
    QFile f(sti);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes the next `antall` opens fail with errno `feil` (all of them when antall is negative).
struct Innsproyting {
    // The hook refers to this object through its captured pointer, so the object must stay in
    // place while the hook is set. A return of 0 injects no error and lets the real open go ahead.
    Innsproyting(int feil, int antall)
    {
        DelingsFil::settFeilinnsproyting([this, feil, antall](const QString&, int) {
            ++kall;
            return antall < 0 || kall <= antall ? feil : 0;
        });
    }
    // Removing the hook here covers early returns from failed checks too, so no later test calls
    // into a dead object.
    ~Innsproyting() { DelingsFil::settFeilinnsproyting({}); }
    int kall = 0;
};

// Stands in for the engine and counts how often its group buffer is released.
class TellendeMotor : public Motortjenester {
public:
    void frigiGruppeBuffer() override { ++frigitt; }
    int frigitt = 0;
};

} // namespace

class TestFiltilgang : public QObject {
    Q_OBJECT
private slots:
    // A file that stays blocked is tried three times with two random pauses between 0.432 s and
    // 4.32 s, then the program ends with the message for the kind of block.
    void blokkertFilGirOpp_data()
    {
        // An error of 0 means nothing is injected; that row gets its failure from a real
        // conflicting handle. The messages show the mapping to I/O codes: EACCES to 5, ENETUNREACH
        // to 53 and a sharing conflict to 32.
        QTest::addColumn<int>("feil");
        QTest::addColumn<QString>("melding");
        QTest::newRow("ingen tilgang") << int(EACCES) << QStringLiteral("Får ikke tilgang til register %1. I/O : 5");
        QTest::newRow("nett borte") << int(ENETUNREACH) << QStringLiteral("Får ikke tilgang til register %1. I/O : 53");
        QTest::newRow("delingsbrudd")
            << 0
            << QStringLiteral(
                   "Feil: %1 filen er åpnet for lesing tidligere. Klarer ikke åpne for READWRITE tilgang. I/O : 32");
    }
    void blokkertFilGirOpp()
    {
        QFETCH(int, feil);
        QFETCH(QString, melding);
        TestMiljoe miljoe;
        // The pause is 4320 ms divided by the random number, so 1 and 10 give the longest and
        // shortest waits, 4320 and 432.
        miljoe.tilfeldigeTall = {1, 10};
        TempKatalog dir;
        const QString sti = dir.fil(QStringLiteral("STATUS3.DTA"));
        skriv(sti, "abc");
        // A sharing violation comes from a real handle that denies everything.
        TypetFil annen;
        // This handle is opened before the counting hook is installed, so the count covers only
        // the attempts of the open under test.
        if (feil == 0)
            QVERIFY(AapneFil(annen, 1, sti, SkrivEksklusiv));
        int kall = 0;
        DelingsFil::settFeilinnsproyting([&kall, feil](const QString&, int) {
            ++kall;
            return feil;
        });
        TypetFil fil;
        bool sluttet = false;
        try {
            AapneFil(fil, 1, sti, LesSkrivDelAlle);
        } catch (const ProgramSlutt& s) {
            sluttet = true;
            QCOMPARE(s.kode, 1);
        }
        // The hook holds a reference to the local counter and must be gone before this function
        // returns, including a return from a failed check below.
        DelingsFil::settFeilinnsproyting({});
        QVERIFY(sluttet);
        QCOMPARE(kall, 3);
        QCOMPARE(miljoe.venteTider, (QList<int>{4320, 432}));
        QCOMPARE(miljoe.grensesnitt.alvorligeFeil, QStringList{melding.arg(sti)});
        QVERIFY(ProgramAvsluttes);
        // The file keeps its content although the open asked for write access.
        QCOMPARE(les(sti), QByteArray("abc"));
    }

    void blokkeringSomLoserSegGirAapenFil()
    {
        TestMiljoe miljoe;
        miljoe.tilfeldigeTall = {7, 3};
        TempKatalog dir;
        const QString sti = dir.fil(QStringLiteral("FASTDATA.DTA"));
        skriv(sti, "0123456789");
        // The first two opens fail and the third goes through, which is the last attempt allowed.
        Innsproyting inn(EACCES, 2);
        TypetFil fil;
        QVERIFY(AapneFil(fil, 5, sti, LesDelAlle));
        QCOMPARE(inn.kall, 3);
        // 4320 / 7 is 617 after the fraction is dropped, and 4320 / 3 is 1440.
        QCOMPARE(miljoe.venteTider, (QList<int>{617, 1440}));
        QVERIFY(miljoe.grensesnitt.alvorligeFeil.isEmpty());
        // The second argument of AapneFil() is the record size, so ten bytes at 5 bytes each make
        // two records.
        QCOMPARE(fil.antallPoster(), 2);
    }

    // An error outside the known kinds of block is not worth waiting for: one attempt, no pause,
    // and the raw error number in the message.
    void uventetFeilErFatalUtenNyttForsok()
    {
        TestMiljoe miljoe;
        TempKatalog dir;
        Innsproyting inn(EIO, -1);
        TypetFil fil;
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, AapneFil(fil, 1, dir.fil(QStringLiteral("X.DTA")), LesDelAlle));
        QCOMPARE(inn.kall, 1);
        QVERIFY(miljoe.venteTider.isEmpty());
        QCOMPARE(miljoe.grensesnitt.alvorligeFeil, QStringList{QStringLiteral("Ukjent I/O feil : %1").arg(EIO)});
    }

    // A missing file is an ordinary answer that the caller handles through the return value,
    // unlike a missing folder, which ends the program in the next test.
    void manglendeFilGirFalskUtenMelding()
    {
        TestMiljoe miljoe;
        TempKatalog dir;
        TypetFil fil;
        QVERIFY(!AapneFil(fil, 10, dir.fil(QStringLiteral("M2024-5.DTA")), LesDelAlle));
        QVERIFY(!fil.erAapen());
        QVERIFY(miljoe.grensesnitt.alvorligeFeil.isEmpty());
        QVERIFY(miljoe.venteTider.isEmpty());
    }

    void manglendeMappeErFatal_data()
    {
        QTest::addColumn<bool>("opprett");
        QTest::newRow("opprett") << true;
        QTest::newRow("aapne") << false;
    }
    void manglendeMappeErFatal()
    {
        QFETCH(bool, opprett);
        TestMiljoe miljoe;
        TempKatalog dir;
        const QString sti = dir.fil(QStringLiteral("BORTE/M2024-5.DTA"));
        TypetFil fil;
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, AapneTypetFil(fil, 10, sti, opprett, LesSkrivDelAlle));
        QCOMPARE(miljoe.grensesnitt.alvorligeFeil,
                 QStringList{QStringLiteral("Ugyldig filnavn eller katalog. I/O : 3 Filnavn: ") + sti});
    }

    void opprettTommerOgAapneBeholder()
    {
        TestMiljoe miljoe;
        TempKatalog dir;
        const QString sti = dir.fil(QStringLiteral("FKODER.DTA"));
        skriv(sti, "gammelt innhold");
        {
            TypetFil fil;
            QVERIFY(AapneFil(fil, 3, sti, LesDelAlle));
            // The old text is 15 bytes, five records of three, so a plain open has left it whole.
            QCOMPARE(fil.antallPoster(), 5);
        }
        TypetFil fil;
        OpprettFil(fil, 3, sti, SkrivNektSkriv);
        QVERIFY(fil.erAapen());
        QCOMPARE(fil.antallPoster(), 0);
        // Records count from zero. Writing number 1 in an empty file ends at byte 6, which is the
        // size checked after closing.
        QVERIFY(fil.skrivPost(1, "xyz"));
        fil.lukk();
        QCOMPARE(les(sti).size(), 6);
    }

    // A probe that only returns a code: 0 when the file can be opened, 2 for no file, 3 for no
    // folder and 32 when another handle shuts it out. It neither waits nor reports, even for the
    // blocked file.
    void testFilTilgang()
    {
        TestMiljoe miljoe;
        TempKatalog dir;
        const QString sti = dir.fil(QStringLiteral("STATUS3.DTA"));
        QCOMPARE(TestFilTilgang(sti), 2);
        QCOMPARE(TestFilTilgang(dir.fil(QStringLiteral("BORTE/STATUS3.DTA"))), 3);
        skriv(sti, "x");
        QCOMPARE(TestFilTilgang(sti), 0);
        TypetFil eksklusiv;
        QVERIFY(AapneFil(eksklusiv, 1, sti, SkrivEksklusiv));
        QCOMPARE(TestFilTilgang(sti), 32);
        eksklusiv.lukk();
        QCOMPARE(TestFilTilgang(sti), 0);
        QVERIFY(miljoe.grensesnitt.alvorligeFeil.isEmpty());
        QVERIFY(miljoe.venteTider.isEmpty());
    }

    // A folder counts as existing, and so does an empty file.
    void filFinnes()
    {
        TempKatalog dir;
        QVERIFY(FilFinnes(dir.sti()));
        QVERIFY(!FilFinnes(dir.fil(QStringLiteral("X.DTA"))));
        skriv(dir.fil(QStringLiteral("X.DTA")), "");
        QVERIFY(FilFinnes(dir.fil(QStringLiteral("X.DTA"))));
    }

    // A record lock "to the end of the file" must not reach the share-mode markers of the other
    // handles, or it would wait until every one of them had closed the file.
    void postlaasTilSluttenVenterIkkePaaAndreHandtak()
    {
        TestMiljoe miljoe;
        TempKatalog dir;
        const QString sti = dir.fil(QStringLiteral("SYSTEM.CTL"));
        skriv(sti, QByteArray(20, 'a'));
        TypetFil leser;
        QVERIFY(AapneFil(leser, 10, sti, LesDelAlle));
        TypetFil skriver;
        QVERIFY(AapneFil(skriver, 10, sti, LesSkrivDelAlle));
        {
            // The zero length asks for a lock to the end of the file while the reader still has it
            // open. The block releases this lock before the reader takes its own.
            PostLaas laas(skriver, 0, 0);
            QVERIFY(laas.holdt());
        }
        PostLaas laas(leser, 1);
        QVERIFY(laas.holdt());
    }

    void kopierArbtidgruppe()
    {
        TempKatalog dir;
        DataPrefiks = dir.sti() + QLatin1Char('/');
        const QStringList kilder = {QStringLiteral("ARBTID3.HDR"),  QStringLiteral("ARBTID3.DTA"),
                                    QStringLiteral("ARBTID3.U01"),  QStringLiteral("ARBTID3.U12"),
                                    QStringLiteral("ARBTID3.U250"), QStringLiteral("FRIDAG3.DTA"),
                                    QStringLiteral("ARBTID3.INI"),  QStringLiteral("ARBTID3.FOF")};
        // Each source contains its own name, so a copy that got its content from the wrong file is
        // noticed.
        for (const QString& k : kilder)
            skriv(dir.fil(k), k.toLatin1());
        skriv(dir.fil(QStringLiteral("ARBTID7.HDR")), "gammel");
        QVERIFY(KopierArbtidgruppe(3, 7));
        for (const QString& k : kilder) {
            QString maal = k;
            // Safe as a plain replacement because the digit 3 occurs once in each of these names,
            // as the group number.
            maal.replace(QLatin1Char('3'), QLatin1Char('7'));
            QCOMPARE(les(dir.fil(maal)), k.toLatin1());
        }
        // Group 3 has no U02 file. Gaps among the numbered week plans are skipped and do not make
        // the copy fail.
        QVERIFY(!QFile::exists(dir.fil(QStringLiteral("ARBTID7.U02"))));
        // Nothing but the copies: no temporary file is left behind.
        QCOMPARE(QDir(dir.sti()).entryList(QDir::Files).size(), 2 * kilder.size());

        // A week plan that another program is rewriting is not copied, and the caller is told.
        {
            TypetFil skriver;
            QVERIFY(AapneFil(skriver, 15, dir.fil(QStringLiteral("ARBTID3.U12")), SkrivEksklusiv));
            // The earlier copy is removed first; otherwise its presence would hide whether the
            // blocked plan had been copied again.
            QVERIFY(QFile::remove(dir.fil(QStringLiteral("ARBTID7.U12"))));
            QVERIFY(!KopierArbtidgruppe(3, 7));
            QVERIFY(!QFile::exists(dir.fil(QStringLiteral("ARBTID7.U12"))));
            QCOMPARE(les(dir.fil(QStringLiteral("ARBTID7.INI"))), QByteArray("ARBTID3.INI"));
        }
        // A group without a header cannot be copied, and the caller is told.
        QVERIFY(!KopierArbtidgruppe(4, 8));
        DataPrefiks.clear();
    }

    // Ending the program must release the engine's buffer and the absence codes once each, go back
    // to the start folder and pass the exit code on.
    void avsluttProgramFrigirListene()
    {
        TestMiljoe miljoe;
        TellendeMotor motor;
        Motortjenester::settAktive(&motor);
        int fravaerskoder = 0;
        SettFrigiFravaerskoder([&fravaerskoder] { ++fravaerskoder; });
        const QString her = QDir::currentPath();
        TempKatalog start;
        Startkatalog = start.sti();
        bool sluttet = false;
        try {
            AvsluttProgram(4);
        } catch (const ProgramSlutt& s) {
            sluttet = true;
            QCOMPARE(s.kode, 4);
        }
        // The folder reached is noted and the old one restored, along with the globals and
        // callbacks, before the checks, since a failed check returns at once and would leave them
        // changed.
        const QString etter = QDir::currentPath();
        QDir::setCurrent(her);
        Startkatalog.clear();
        SettFrigiFravaerskoder({});
        Motortjenester::settAktive(nullptr);
        QVERIFY(sluttet);
        QVERIFY(ProgramAvsluttes);
        QCOMPARE(motor.frigitt, 1);
        QCOMPARE(fravaerskoder, 1);
        // Canonical paths are compared because a temporary folder may be reached through a
        // symbolic link and then have two spellings.
        QCOMPARE(QDir(etter).canonicalPath(), QDir(start.sti()).canonicalPath());
    }
};

QTEST_GUILESS_MAIN(TestFiltilgang)
#include "tst_Filtilgang.moc"
