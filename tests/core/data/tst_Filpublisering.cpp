/*
 * Tests when OpprettFilEksklusivt() clears away a temporary file left by another creator. Each row
 * says who wrote the file, how old it is and whether it is held open. The test builds a matching
 * name, sets the modification time, may open the file through DelingsFil, then creates an
 * unrelated file in the same folder and looks at what remains. The name matters because it can
 * carry the workstation and process number from which the owner is recognised.
 */
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTest>

#include <unistd.h>

#include "core/data/Filpublisering.h"
#include "core/data/Globalt.h"
#include "platform/DelingsFil.h"
#include "tests/support/TestMiljoe.h"

// Temporary files that creators of month, year and log files leave when they die are removed by
// the next creator, and never one that a running program is writing.

namespace {

// Builds the workstation part of the file name. Characters other than ASCII letters and digits
// become underscores, which also keeps hyphens out of this part, since a hyphen separates it from
// the process number.
QString vert()
{
    QString n = QSysInfo::machineHostName();
    for (QChar& c : n)
        if (!(c.isLetterOrNumber() && c.unicode() < 128))
            c = u'_';
    return n.isEmpty() ? QStringLiteral("_") : n;
}

// A process id that no process has any more.
qint64 doedPid()
{
    QProcess p;
    p.start(QStringLiteral("/bin/true"), {});
    p.waitForFinished();
    return p.processId() > 0 ? p.processId() : 999999;
}

enum class Eier { DoedHer, LevendeHer, AnnenMaskin, GammeltNavn };

} // namespace

// Must stand at global scope, as the macro specialises a Qt template; it lets the enum be used as
// a test column.
Q_DECLARE_METATYPE(Eier)

class TestFilpublisering : public QObject {
    Q_OBJECT

private slots:
    void forlatteTempfiler_data()
    {
        QTest::addColumn<Eier>("eier");
        QTest::addColumn<int>("alderSek");
        QTest::addColumn<bool>("holdtAapen");
        QTest::addColumn<bool>("fjernes");
        // For a file from this machine the process number decides, so even a brand new file goes
        // when its owner is gone.
        QTest::newRow("this machine, its process gone") << Eier::DoedHer << 0 << false << true;
        QTest::newRow("this machine, its process running") << Eier::LevendeHer << 0 << false << false;
        // A process number from another workstation cannot be looked up here, so age decides: 5
        // seconds keeps the file, 90 seconds removes it.
        QTest::newRow("another workstation, just written") << Eier::AnnenMaskin << 5 << false << false;
        QTest::newRow("another workstation, over a minute old") << Eier::AnnenMaskin << 90 << false << true;
        QTest::newRow("over a minute old but held open") << Eier::AnnenMaskin << 90 << true << false;
        QTest::newRow("process gone but the file held open") << Eier::DoedHer << 0 << true << false;
        QTest::newRow("name without a workstation, over a minute old") << Eier::GammeltNavn << 90 << false << true;
        QTest::newRow("name without a workstation, just written") << Eier::GammeltNavn << 5 << false << false;
    }

    void forlatteTempfiler()
    {
        QFETCH(Eier, eier);
        QFETCH(int, alderSek);
        QFETCH(bool, holdtAapen);
        QFETCH(bool, fjernes);
        TestMiljoe miljoe;
        TempKatalog katalog;
        QString navn;
        switch (eier) {
        case Eier::DoedHer:
            navn = QStringLiteral("M2026-3.DTA.%1-%2-1.TMP").arg(vert()).arg(doedPid());
            break;
        case Eier::LevendeHer:
            navn = QStringLiteral("M2026-3.DTA.%1-%2-1.TMP").arg(vert()).arg(::getpid());
            break;
        case Eier::AnnenMaskin:
            // Uses the number of the running test process on purpose: the row aged 90 seconds
            // still expects removal, so a matching local process must not protect a file from
            // elsewhere.
            navn = QStringLiteral("M2026-3.DTA.ikke_denne_%1-%2-1.TMP").arg(vert()).arg(::getpid());
            break;
        case Eier::GammeltNavn:
            navn = QStringLiteral("TOT2026.DTA.%1-7.TMP").arg(doedPid());
            break;
        }
        const QString sti = katalog.fil(navn);
        {
            QFile f(sti);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(5000, 'x'));
            // The data must reach the file before its time is set, or the write on closing would
            // set the time to now again.
            f.flush();
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-alderSek), QFileDevice::FileModificationTime));
        }
        // Files that are not temporary files of ours stay whatever their age.
        const QStringList andre = {QStringLiteral("M2026-3.DTA"), QStringLiteral("NOTAT.TMP")};
        // One name is a finished data file and the other merely shares the .TMP ending; at ten
        // minutes old, both would go if age or ending alone decided.
        for (const QString& a : andre) {
            QFile f(katalog.fil(a));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-600), QFileDevice::FileModificationTime));
        }
        int holder = -1;
        if (holdtAapen) {
            const DelingsFil::Resultat r = DelingsFil::aapne(sti, DelingsFil::LesSkrivNektSkriv, false);
            QVERIFY(r.ok());
            holder = r.fd;
        }

        // The next creator of a file in the folder.
        QVERIFY(OpprettFilEksklusivt(katalog.fil(QStringLiteral("TOT2027.DTA")), QByteArray(10, 'z')));
        // The handle stays open until the new file has been created, because the open handle is
        // what should protect the old one. It is a plain descriptor and needs an explicit close.
        if (holder >= 0)
            ::close(holder);
        QCOMPARE(QFile::exists(sti), !fjernes);
        for (const QString& a : andre)
            QVERIFY(QFile::exists(katalog.fil(a)));
        // Its own temporary file is gone too.
        QCOMPARE(QDir(katalog.sti()).entryList({QStringLiteral("TOT2027*")}),
                 QStringList{QStringLiteral("TOT2027.DTA")});
    }
};

QTEST_GUILESS_MAIN(TestFilpublisering)
#include "tst_Filpublisering.moc"
