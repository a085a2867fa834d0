/*
 * Tests the timesheet locks within one process and between competing ones. The executable plays
 * two roles: started normally it runs the tests, and started with --ta it becomes a child that
 * tries for lock 5 and reports the outcome on one line. Konkurrent starts such children, reads
 * their answer through a pipe and ends them by closing their input or killing them. The tests
 * share one folder, so a lock file left by one test is still there for the next.
 */
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <memory>
#include <unistd.h>

#include "core/data/Globalt.h"
#include "core/data/LaasFil.h"
#include "tests/support/TestMiljoe.h"

namespace {

// Child side: takes timesheet lock 5 for the holder, says how it went, and keeps whatever it got
// until its standard input closes (or it is killed).
int taLaasOgVent(const char* katalog, const char* navn, const char* stasjon)
{
    DataPrefiks = QFile::decodeName(katalog) + QLatin1Char('/');
    QByteArray n(navn);
    QByteArray s(stasjon);
    // TaLaas uses the two buffers both ways: they go in with the caller's name and workstation,
    // and after a loss they hold those of the current holder. The line printed below therefore
    // names the winner in either case.
    const bool vant = TaLaas(5, n, 0, s);
    std::printf("%s %s|%s\n", vant ? "VANT" : "TAPTE", n.constData(), s.constData());
    // Output to a pipe is held back until the buffer fills, so without the flush the parent would
    // wait in vain for the line while this process sits in the read below.
    std::fflush(stdout);
    char c;
    // Blocks until the parent closes the pipe, which makes read return 0. Returning earlier would
    // end the process and give up the lock before the parent had tested it.
    while (::read(0, &c, 1) > 0) {
    }
    return 0;
}

class Konkurrent {
public:
    Konkurrent(const QString& katalog, const QString& navn, const QString& stasjon)
    {
        // Does not wait for the child, so two objects created in a row really do compete.
        m_p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--ta"), katalog, navn, stasjon});
    }
    // Closing the input lets the child leave its read loop and exit normally; a child already
    // killed is passed by.
    ~Konkurrent()
    {
        if (m_p.state() != QProcess::NotRunning) {
            m_p.closeWriteChannel();
            m_p.waitForFinished(10000);
        }
    }
    QString svar()
    {
        // The child writes a single line, so the answer is kept for later calls. After ten seconds
        // without output the answer is empty, which counts as neither VANT nor TAPTE.
        if (m_svar.isEmpty()) {
            while (!m_p.canReadLine() && m_p.waitForReadyRead(10000)) {
            }
            m_svar = QString::fromLatin1(m_p.readLine().trimmed());
        }
        return m_svar;
    }
    void drep()
    {
        m_p.kill();
        // The wait matters: the system drops the lock only when the process is gone, and the
        // caller tests the lock straight afterwards.
        m_p.waitForFinished(10000);
    }

private:
    QProcess m_p;
    QString m_svar;
};

QByteArray les(const QString& sti)
{
    QFile f(sti);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestLaasFil : public QObject {
    Q_OBJECT
private slots:
    void init() { DataPrefiks = m_dir.sti() + QLatin1Char('/'); }
    void cleanup()
    {
        // Releases the two locks the tests take, also after a failed check has left a test early,
        // so that the next one does not find them held by this process.
        FrigiLaas(5, 0);
        FrigiLaas(0, 1);
        DataPrefiks.clear();
    }

    // Pins the lock record: a length byte and 27 bytes of name, then a length byte and 25 bytes of
    // workstation, zero filled, which makes 28 + 26 = 54.
    void gyldneBytes()
    {
        const LaasPost post{QByteArray("Kari Nordmann"), QByteArray("PC-17")};
        const LaasPost::Buffer b = PakkLaasPost(post);
        QByteArray forventet = QByteArray::fromHex("0d") + "Kari Nordmann" + QByteArray(14, '\0');
        forventet += QByteArray::fromHex("05") + "PC-17" + QByteArray(20, '\0');
        QCOMPARE(forventet.size(), 54);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(b.data()), 54), forventet);
        const LaasPost tilbake = PakkUtLaasPost(b.data(), 54);
        QCOMPARE(tilbake.navn, post.navn);
        QCOMPARE(tilbake.arbeidsstasjon, post.arbeidsstasjon);
    }

    void lengdeneKuttes()
    {
        // Stored letters pass through unchanged; only the length is cut.
        const QByteArray navn = QByteArray("\x92Ystein ") + QByteArray(30, 'x');
        // The name is 8 + 30 = 38 bytes and is cut to 27; the workstation is cut from 40 to 25.
        // The length bytes must give the cut lengths, and the second one sits at offset 28.
        const LaasPost::Buffer b = PakkLaasPost({navn, QByteArray(40, 'w')});
        QCOMPARE(int(b[0]), 27);
        QCOMPARE(int(b[28]), 25);
        const LaasPost p = PakkUtLaasPost(b.data(), 54);
        QCOMPARE(p.navn, navn.left(27));
        QCOMPARE(p.arbeidsstasjon, QByteArray(25, 'w'));
        // A record cut short never reads past its end.
        const LaasPost kort = PakkUtLaasPost(b.data(), 10);
        QVERIFY(kort.arbeidsstasjon.isEmpty());
    }

    void laasILivslop()
    {
        const QString sti = m_dir.fil(QStringLiteral("5-0.LCK"));
        QCOMPARE(LaasFilNavn(5, 0), sti);
        QByteArray navn, stasjon;
        QVERIFY(!ErLaast(5, 0, navn, stasjon));
        // Merely asking about a lock creates the file, with a single C in it; the 54-byte record
        // arrives when the lock is taken.
        QCOMPARE(les(sti), QByteArray("C"));

        QByteArray meg("Ola"), pc("KONTOR-2");
        QVERIFY(TaLaas(5, meg, 0, pc));
        QCOMPARE(les(sti).size(), 54);
        QVERIFY(ErLaast(5, 0, navn, stasjon));
        QCOMPARE(navn, QByteArray("Ola"));
        QCOMPARE(stasjon, QByteArray("KONTOR-2"));
        // A second lock of the same program is its own: releasing it leaves the first held.
        QByteArray meg2("Ola"), pc2("KONTOR-2");
        QVERIFY(TaLaas(0, meg2, 1, pc2));
        FrigiLaas(0, 1);
        QVERIFY(ErLaast(5, 0, navn, stasjon));

        FrigiLaas(5, 0);
        QVERIFY(!ErLaast(5, 0, navn, stasjon));
        // The file stays: only the open handle ever held the lock.
        QVERIFY(QFile::exists(sti));
        QVERIFY(TaLaas(5, meg, 0, pc));
    }

    // Two programs reach for the same timesheet at once: exactly one gets it, the other learns who.
    void toProsesserOmSammeTimeliste()
    {
        auto a = std::make_unique<Konkurrent>(m_dir.sti(), QStringLiteral("Anne"), QStringLiteral("PC-A"));
        auto b = std::make_unique<Konkurrent>(m_dir.sti(), QStringLiteral("Bjorn"), QStringLiteral("PC-B"));
        // Both children are running before either answer is read, so the order of reading does not
        // decide who wins.
        const QString sa = a->svar();
        const QString sb = b->svar();
        QVERIFY2(sa.startsWith(QStringLiteral("VANT")) != sb.startsWith(QStringLiteral("VANT")),
                 qPrintable(sa + QStringLiteral(" / ") + sb));
        const bool aVant = sa.startsWith(QStringLiteral("VANT"));
        QCOMPARE(aVant ? sb : sa, aVant ? QStringLiteral("TAPTE Anne|PC-A") : QStringLiteral("TAPTE Bjorn|PC-B"));

        QByteArray meg("Ola"), pc("KONTOR-2");
        // This process is a third competitor and must lose as well, with its own name and
        // workstation replaced by the winner's.
        QVERIFY(!TaLaas(5, meg, 0, pc));
        QCOMPARE(meg, aVant ? QByteArray("Anne") : QByteArray("Bjorn"));
        QCOMPARE(pc, aVant ? QByteArray("PC-A") : QByteArray("PC-B"));

        // The winner dies without releasing anything: the lock is free and the stale file reused.
        (aVant ? a : b)->drep();
        QByteArray navn, stasjon;
        QVERIFY(!ErLaast(5, 0, navn, stasjon));
        // The failed attempt overwrote both buffers, so they have to be filled again before the
        // next try.
        meg = "Ola";
        pc = "KONTOR-2";
        QVERIFY(TaLaas(5, meg, 0, pc));
        const QByteArray post = les(m_dir.fil(QStringLiteral("5-0.LCK")));
        const LaasPost p = PakkUtLaasPost(reinterpret_cast<const unsigned char*>(post.constData()), int(post.size()));
        QCOMPARE(p.navn, QByteArray("Ola"));
    }

private:
    TempKatalog m_dir;
};

int main(int argc, char** argv)
{
    // Five arguments are the program name, --ta and the three values. The child role is chosen
    // before the test application exists; otherwise the child would run the tests itself.
    if (argc == 5 && qstrcmp(argv[1], "--ta") == 0)
        return taLaasOgVent(argv[2], argv[3], argv[4]);
    QCoreApplication app(argc, argv);
    TestLaasFil test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_LaasFil.moc"
