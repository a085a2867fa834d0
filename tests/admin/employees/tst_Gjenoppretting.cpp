/*
 * Tests restoring one employee's records from a backup directory into the data directory. Before
 * each test the generated data files are copied to the backup, so the two start out alike and a
 * test makes just the difference it needs. The refusal rows expect a text from kontroller or, if
 * that passes, from tell; the successful run goes on through spoersmaal to kopier and then
 * compares record bytes and log. The directories are process-wide globals, so they must be set
 * before the register is read. Started with --hold, the same program instead acts as the other
 * user who has the timesheet open.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include "core/data/AnsattStatus.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/LaasFil.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Gjenoppretting.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "tests/admin/Adminfikstur.h"
#include "tests/admin/Genereringsfikstur.h"
#include "tests/support/TestMiljoe.h"
#include "tools/Datagenerator.h"

using namespace Qt::StringLiterals;

namespace {

// Must be a number the generated register has, since FinnAnsatt(Nr) is dereferenced unchecked. The
// expected text with "recordnummer 3" spells it out, so the two change together.
constexpr int Nr = 3;
const char* const HoldArg = "--hold";

// A program that holds employee Nr's timesheet until told to let go.
int hold(const QString& katalog)
{
    // This runs in a process of its own where init() has not run, so the data directory has to be
    // set here before the lock is taken.
    DataPrefiks = katalog + u'/';
    QByteArray navn = "Per";
    QByteArray stasjon = "PC9";
    // The name and station given here are the ones timelistenErIBruk() expects to read in the
    // refusal. Exit code 1 tells the test that the lock was never held.
    if (!TaLaas(Nr, navn, 0, stasjon))
        return 1;
    HoldTilSluppet(katalog);
    FrigiLaas(Nr, 0);
    return 0;
}

// Reads one fixed-size record. Number 0 is at the start of the file, so number 3 begins after
// three whole records. The result is empty if the file can't be opened, and short if it ends
// inside the record.
QByteArray Post(const QString& fil, int nr, int storrelse)
{
    QFile f(fil);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(nr) * storrelse))
        return {};
    return f.read(storrelse);
}

} // namespace

class TestGjenoppretting : public QObject {
    Q_OBJECT

    Genereringsfikstur m_f;

    QString data() const { return m_f.data(); }
    QString backup() const { return m_f.katalog->fil(u"Backup/Data"_s); }

    // Changes employee Nr in the backup's register.
    void endreIBackup(const std::function<void(Ansatt&)>& endring)
    {
        // Changes a copy, so the register in memory keeps the original person and only the
        // backup's file differs from it.
        Ansatt kopi = *FinnAnsatt(Nr);
        endring(kopi);
        // SkrivAnsatt takes no directory, so the global prefix is what sends the write to the
        // backup.
        DataPrefiks = backup() + u'/';
        QVERIFY(SkrivAnsatt(kopi, AnsattEndret));
        DataPrefiks = data() + u'/';
    }

    // Makes the backup differ from the data directory in employee Nr's December record.
    void merkBackup()
    {
        QFile f(backup() + u"/M2026-12.DTA"_s);
        // ExistingOnly matters for the row that has removed both month files: without it this open
        // would create M2026-12.DTA again, and the backup would have a month after all.
        if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
            return;
        QVERIFY(f.seek(qint64(Nr) * TimelisteFilRec::Storrelse + TimelisteFilRec::Totaler));
        // Overwrites eight bytes inside record Nr only; the neighbouring records keep theirs.
        f.write(QByteArray(8, '\x11'));
    }

private slots:
    void init()
    {
        Generatorvalg valg;
        valg.antallAnsatte = 6;
        // Two months give M2026-11.DTA and M2026-12.DTA, the files the tests remove, cut or mark,
        // and the 2 in the expected counts.
        valg.antallMaaneder = 2;
        const QString feil = m_f.start(valg);
        QVERIFY2(feil.isEmpty(), qPrintable(feil));
        QVERIFY(QDir().mkpath(backup()));
        for (const QString& navn : QDir(data()).entryList(QDir::Files))
            QVERIFY(QFile::copy(data() + u'/' + navn, backup() + u'/' + navn));
        Datakatalog = data();
        DataPrefiks = data() + u'/';
        LoggKatalog = data();
        Programkatalog = m_f.katalog->fil(u"program"_s);
        // Starts out empty; the "programkatalogen" row puts a STATUS3.DTA in it.
        QVERIFY(QDir().mkpath(Programkatalog));
        Arbeidsstasjon = u"PC1"_s;
        LesFastData();
        LesAnsatte();
    }

    void cleanup() { m_f.rydd(); }

    // Each refusal stops before anything is copied, and the lock is given back.
    void nektes_data()
    {
        QTest::addColumn<QString>("hva");
        QTest::addColumn<QString>("feil");
        // The backup path is not known until the test runs, so %B holds its place and nektes()
        // fills it in.
        QTest::newRow("mangler") << u"mangler"_s << u"Feil. Finner ikke gjenopprettingskatalog \"%B\""_s;
        QTest::newRow("uten STATUS3") << u"utenStatus"_s
                                      << u"Feil. Finner ikke filen STATUS3.DTA i gjenopprettingskatalogen."_s;
        // The test passes the data directory with "/./" added, so comparing the two paths as plain
        // text would not find them equal.
        QTest::newRow("datakatalogen") << u"data"_s
                                       << u"Feil. Gjenopprettingskatalogen kan ikke være den samme som Korvanta "
                                          u"datakatalog."_s;
        QTest::newRow("programkatalogen") << u"program"_s
                                          << u"Feil. Gjenopprettingskatalogen kan ikke være den samme som Korvanta "
                                             u"programkatalog."_s;
        // One text serves three cases: no register in the backup, another surname, or another
        // start date under the same number.
        const QString annen = u"Feil. Gjenopprettingskatalogen har ikke samme ansatt med recordnummer 3. "
                              u"Gjenoppretting er derfor ikke mulig."_s;
        QTest::newRow("uten ANSATTE.DTA") << u"utenAnsatte"_s << annen;
        QTest::newRow("annet navn") << u"annetNavn"_s << annen;
        QTest::newRow("annen startdato") << u"annenStart"_s << annen;
        // The file is cut to Nr records, which leaves numbers 0, 1 and 2 and ends where number 3
        // would begin.
        QTest::newRow("post mangler i backup") << u"kortMaaned"_s << u"Feil. Finner ikke record i %B/M2026-12.DTA"_s;
        QTest::newRow("status mangler i backup")
            << u"kortStatus"_s
            << u"Feil. Finner ikke record i STATUS3.DTA filen i gjenopprettingskatalogen katalogen"_s;
        QTest::newRow("ingen måneder") << u"ingenMaaneder"_s
                                       << u"Feil. Det mangler datafiler/timelister i gjenopprettningskatalogen. "
                                          u"Gjenoppretting kan ikke fortsette. Kontroller at alle timelister på "
                                          u"format mm-åååå.dta finnes likt i begge mapper."_s;
        // Only the data directory loses November, so the backup has 2 months against 1.
        QTest::newRow("færre i data") << u"faerreIData"_s
                                      << u"Feil. Gjenopprettningskatalogen har timelister for 2 måneder tilgjengelig "
                                         u"mens Korvanta datakatalog forventer å få gjenopprettet timelister for 1 "
                                         u"måneder."_s;
    }

    void nektes()
    {
        QFETCH(QString, hva);
        QFETCH(QString, feil);
        QString b = backup();
        if (hva == u"mangler"_s)
            b = m_f.katalog->fil(u"Finnes/Ikke"_s);
        else if (hva == u"utenStatus"_s)
            QVERIFY(QFile::remove(backup() + u"/STATUS3.DTA"_s));
        else if (hva == u"data"_s)
            b = data() + u"/./"_s;
        else if (hva == u"program"_s) {
            // With STATUS3.DTA in place, the refusal can't be the one for a missing status file
            // and must come from the directory itself.
            QVERIFY(QFile::copy(backup() + u"/STATUS3.DTA"_s, Programkatalog + u"/STATUS3.DTA"_s));
            b = Programkatalog;
        } else if (hva == u"utenAnsatte"_s)
            QVERIFY(QFile::remove(backup() + u"/ANSATTE.DTA"_s));
        else if (hva == u"annetNavn"_s)
            endreIBackup([](Ansatt& a) { a.Etternavn = "Annen"; });
        else if (hva == u"annenStart"_s)
            endreIBackup([](Ansatt& a) { a.StartDag = a.StartDag == 1 ? 2 : 1; });
        else if (hva == u"kortMaaned"_s)
            QVERIFY(QFile::resize(backup() + u"/M2026-12.DTA"_s, qint64(Nr) * TimelisteFilRec::Storrelse));
        else if (hva == u"kortStatus"_s)
            QVERIFY(QFile::resize(backup() + u"/STATUS3.DTA"_s, qint64(Nr) * AnsattStatus::Storrelse));
        else if (hva == u"ingenMaaneder"_s) {
            QVERIFY(QFile::remove(backup() + u"/M2026-11.DTA"_s));
            QVERIFY(QFile::remove(backup() + u"/M2026-12.DTA"_s));
        } else if (hva == u"faerreIData"_s)
            QVERIFY(QFile::remove(data() + u"/M2026-11.DTA"_s));
        feil.replace(u"%B"_s, b);
        const QByteArray foer = Post(data() + u"/M2026-12.DTA"_s, Nr, TimelisteFilRec::Storrelse);
        // Makes the backup's record differ from the one just read, so a copy made despite the
        // refusal would show in the last comparison.
        merkBackup();
        {
            // The block ends the object's life before the lock is checked again: it is held while
            // g exists, even after a refusal, and gone afterwards.
            Gjenoppretting g(*FinnAnsatt(Nr), b);
            QString svar = g.kontroller(Programkatalog);
            if (svar.isEmpty())
                svar = g.tell();
            QCOMPARE(svar, feil);
            QVERIFY(HarLaas(Nr, 0));
        }
        QVERIFY(!HarLaas(Nr, 0));
        QCOMPARE(Post(data() + u"/M2026-12.DTA"_s, Nr, TimelisteFilRec::Storrelse), foer);
    }

    // Somebody else has his timesheet open: refused with who and where.
    void timelistenErIBruk()
    {
        QProcess* p = m_f.startHolder(this, HoldArg);
        QString svar;
        {
            Gjenoppretting g(*FinnAnsatt(Nr), backup());
            svar = g.kontroller(Programkatalog);
        }
        // The holder is released before anything is compared, because a failing check returns at
        // once and would leave it waiting.
        m_f.slippHolder();
        QVERIFY(p->waitForFinished(30000));
        QCOMPARE(p->exitCode(), 0);
        QCOMPARE(svar, u"Timeliste er i bruk av Per på arbeidsstasjon: PC9. Gjenoppretting er derfor ikke mulig."_s);
    }

    // The same person though now inactive and typed in another case: his records come back, the
    // count is told and logged under his name and the administrator's.
    void gjenoppretter()
    {
        endreIBackup([](Ansatt& a) {
            // Upper-casing works on decoded text, so the stored bytes are converted to a string
            // and back.
            a.Etternavn = TekstTilLagret(StoreBokstaver(TekstFraLagret(a.Etternavn)));
            a.Fornavn = '[' + a.Fornavn + ']';
        });
        merkBackup();
        // The trailing slash checks that the directory may be given either way; the other tests
        // pass it without one.
        Gjenoppretting g(*FinnAnsatt(Nr), backup() + u'/');
        QCOMPARE(g.kontroller(Programkatalog), QString());
        QCOMPARE(g.tell(), QString());
        QCOMPARE(g.antallIBackup(), 2);
        QCOMPARE(g.antallIData(), 2);
        // Only the beginning is compared, as the text goes on with the date of the files.
        QVERIFY(g.spoersmaal().startsWith(u"Dette vil gjenopprette 2 måned(er)/timeliste(r) til Korvanta datakatalog "
                                          u"for bruker "_s +
                                          HentFulltNavn(*FinnAnsatt(Nr)) + u". Datafilene er fra "_s));
        const QString tekst = g.kopier("Admin");
        QCOMPARE(tekst, u"2 timeliste(r) ble gjenopprettet. Antall feil: 0"_s);
        // The backup's record carries the marked bytes, so equality shows that it was really
        // copied.
        QCOMPARE(Post(data() + u"/M2026-12.DTA"_s, Nr, TimelisteFilRec::Storrelse),
                 Post(backup() + u"/M2026-12.DTA"_s, Nr, TimelisteFilRec::Storrelse));
        QFile logg(data() + u"/KV-2026.LOG"_s);
        QVERIFY(logg.open(QIODevice::ReadOnly));
        // The log is in the stored character set and must be decoded before names with Norwegian
        // letters can be found in it.
        const QString innhold = TekstFraLagret(logg.readAll());
        QVERIFY2(innhold.contains(HentFulltNavn(*FinnAnsatt(Nr)) + u" Adm: Admin"_s), qPrintable(innhold));
        QVERIFY(innhold.contains(tekst));
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Has to come before qExec, which would otherwise take --hold and the directory as its own
    // arguments.
    if (argc == 3 && qstrcmp(argv[1], HoldArg) == 0)
        return hold(QString::fromLocal8Bit(argv[2]));
    TestGjenoppretting test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Gjenoppretting.moc"
