#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <vector>

#include "platform/DelingsFil.h"
#include "tests/support/TestMiljoe.h"

namespace {

const int Modi[] = {64, 66, 32, 34, 33, 17};

// Child side: opens the file with the mode, says how it went and keeps the handle until its
// standard input closes (or it is killed).
int holdFil(const char* sti, int modus, bool paaSignal)
{
    char c;
    if (paaSignal) {
        // Ready, then open on the starting signal together with the others.
        std::printf("START\n");
        std::fflush(stdout);
        if (::read(0, &c, 1) != 1)
            return 1;
    }
    const DelingsFil::Resultat r = DelingsFil::aapne(QFile::decodeName(sti), modus, false);
    std::printf(r.ok() ? "KLAR\n" : "NEKTET %d\n", r.kode);
    std::fflush(stdout);
    while (::read(0, &c, 1) > 0) {
    }
    return 0;
}

// A second process holding the file with a mode.
class Holder {
public:
    Holder(const QString& sti, int modus, bool paaSignal = false)
    {
        m_p.start(
            QCoreApplication::applicationFilePath(),
            {paaSignal ? QStringLiteral("--hold-signal") : QStringLiteral("--hold"), sti, QString::number(modus)});
        ventPaaSvar();
    }
    void start()
    {
        m_svar.clear();
        m_p.write("s");
        m_p.waitForBytesWritten(10000);
    }
    QString ventPaaSvar()
    {
        if (m_svar.isEmpty()) {
            while (!m_p.canReadLine() && m_p.waitForReadyRead(10000)) {
            }
            m_svar = QString::fromLatin1(m_p.readLine().trimmed());
        }
        return m_svar;
    }
    ~Holder()
    {
        if (m_p.state() != QProcess::NotRunning) {
            m_p.closeWriteChannel();
            m_p.waitForFinished(10000);
        }
    }
    QString svar() const { return m_svar; }
    void drep()
    {
        m_p.kill(); // SIGKILL: no chance to close anything itself
        m_p.waitForFinished(10000);
    }

private:
    QProcess m_p;
    QString m_svar;
};

bool kanAapne(const QString& sti, int modus, int* kode = nullptr)
{
    const DelingsFil::Resultat r = DelingsFil::aapne(sti, modus, false);
    if (kode)
        *kode = r.kode;
    if (r.ok())
        ::close(r.fd);
    return r.ok();
}

void skriv(const QString& sti, const QByteArray& innhold)
{
    QFile f(sti);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(innhold);
}

QByteArray les(const QString& sti)
{
    QFile f(sti);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestDelingsFil : public QObject {
    Q_OBJECT
private slots:
    // Whether a second program may open a file another program holds, for every pair of modes:
    // access must not be denied by the other handle, and what this one denies must not be in use.
    void samtidigeModi_data()
    {
        QTest::addColumn<int>("holderModus");
        QTest::addColumn<QString>("tillatt"); // one letter per second mode 64, 66, 32, 34, 33, 17
        QTest::newRow("64 les, deler alt") << 64 << QStringLiteral("JJJJJN");
        QTest::newRow("66 les og skriv, deler alt") << 66 << QStringLiteral("JJNNNN");
        QTest::newRow("32 les, nekter skriv") << 32 << QStringLiteral("JNJNNN");
        QTest::newRow("34 les og skriv, nekter skriv") << 34 << QStringLiteral("JNNNNN");
        QTest::newRow("33 skriv, nekter skriv") << 33 << QStringLiteral("JNNNNN");
        QTest::newRow("17 skriv, nekter alt") << 17 << QStringLiteral("NNNNNN");
    }
    void samtidigeModi()
    {
        QFETCH(int, holderModus);
        QFETCH(QString, tillatt);
        TempKatalog dir;
        const QString sti = dir.fil(QStringLiteral("FELLES.DTA"));
        skriv(sti, "data");
        auto holder = std::make_unique<Holder>(sti, holderModus);
        QCOMPARE(holder->svar(), QStringLiteral("KLAR"));
        for (int i = 0; i < 6; ++i) {
            int kode = 0;
            const bool ok = kanAapne(sti, Modi[i], &kode);
            QVERIFY2(ok == (tillatt[i] == QLatin1Char('J')), qPrintable(QStringLiteral("modus %1").arg(Modi[i])));
            if (!ok)
                QCOMPARE(kode, 32);
        }
        // The refusals left no claim behind: once the holder is gone everything opens.
        holder.reset();
        holder = std::make_unique<Holder>(sti, 64);
        QCOMPARE(holder->svar(), QStringLiteral("KLAR"));
        QVERIFY(kanAapne(sti, 66));
    }

    // Many programs opening one file exclusively at the same moment: exactly one gets it.
    void kapploepOmEksklusivFil()
    {
        TempKatalog dir;
        const QString sti = dir.fil(QStringLiteral("ARBTID1.HDR"));
        skriv(sti, "x");
        std::vector<std::unique_ptr<Holder>> holdere;
        for (int i = 0; i < 8; ++i) {
            holdere.push_back(std::make_unique<Holder>(sti, 17, true));
            QCOMPARE(holdere.back()->ventPaaSvar(), QStringLiteral("START"));
        }
        for (auto& h : holdere)
            h->start();
        int vant = 0;
        for (auto& h : holdere) {
            const QString svar = h->ventPaaSvar();
            QVERIFY2(svar == QStringLiteral("KLAR") || svar == QStringLiteral("NEKTET 32"), qPrintable(svar));
            vant += svar == QStringLiteral("KLAR");
        }
        QCOMPARE(vant, 1);
    }

    void holderSomDoerSlipperFilen()
    {
        TempKatalog dir;
        const QString sti = dir.fil(QStringLiteral("FELLES.DTA"));
        skriv(sti, "data");
        Holder holder(sti, 17);
        QCOMPARE(holder.svar(), QStringLiteral("KLAR"));
        QVERIFY(!kanAapne(sti, 64));
        holder.drep();
        QVERIFY(kanAapne(sti, 17));
    }

    // A create that is refused must not have emptied the file first. A create writes, whatever
    // access its mode names, so a holder that denies writing refuses it.
    void nektetOpprettingRoererIkkeData_data()
    {
        QTest::addColumn<int>("holderModus");
        QTest::addColumn<int>("opprettModus");
        QTest::newRow("laasfil holdt") << 34 << 33;
        QTest::newRow("lesing som nekter skriv") << 32 << 64;
    }
    void nektetOpprettingRoererIkkeData()
    {
        QFETCH(int, holderModus);
        QFETCH(int, opprettModus);
        TempKatalog dir;
        const QString sti = dir.fil(QStringLiteral("1-0.LCK"));
        skriv(sti, "holderens post");
        Holder holder(sti, holderModus);
        QCOMPARE(holder.ventPaaSvar(), QStringLiteral("KLAR"));
        const DelingsFil::Resultat r = DelingsFil::aapne(sti, opprettModus, true);
        QVERIFY(!r.ok());
        QCOMPARE(r.kode, 32);
        QCOMPARE(les(sti), QByteArray("holderens post"));
    }

    void opprettingTommerFilenEtterSjekken()
    {
        TempKatalog dir;
        const QString sti = dir.fil(QStringLiteral("NY.DTA"));
        skriv(sti, "gammelt");
        const DelingsFil::Resultat r = DelingsFil::aapne(sti, 66, true);
        QVERIFY(r.ok());
        QCOMPARE(les(sti), QByteArray());
        ::close(r.fd);
        const DelingsFil::Resultat ny = DelingsFil::aapne(dir.fil(QStringLiteral("FINNES.IKKE")), 66, true);
        QVERIFY(ny.ok());
        ::close(ny.fd);
    }

    // A program that only reads opens what it reads on a read-only descriptor, whatever the file
    // allows, and still keeps and meets the share modes; what it opens for writing is unchanged.
    void bareLesing_data()
    {
        QTest::addColumn<int>("holderModus");
        QTest::addColumn<int>("modus");
        QTest::addColumn<int>("tilgang"); // O_RDONLY or O_RDWR, -1 refused
        QTest::newRow("64 beside 66") << 66 << 64 << int(O_RDONLY);
        QTest::newRow("32 beside 64") << 64 << 32 << int(O_RDONLY);
        QTest::newRow("64 against 17") << 17 << 64 << -1;
        QTest::newRow("32 against 66") << 66 << 32 << -1;
        QTest::newRow("66 beside 64") << 64 << 66 << int(O_RDWR);
    }
    void bareLesing()
    {
        QFETCH(int, holderModus);
        QFETCH(int, modus);
        QFETCH(int, tilgang);
        TempKatalog dir;
        const QString sti = dir.fil(QStringLiteral("FELLES.DTA"));
        skriv(sti, "data");
        Holder holder(sti, holderModus);
        QCOMPARE(holder.svar(), QStringLiteral("KLAR"));
        DelingsFil::settBareLesing(true);
        const DelingsFil::Resultat r = DelingsFil::aapne(sti, modus, false);
        DelingsFil::settBareLesing(false);
        if (tilgang < 0) {
            QCOMPARE(r.kode, 32);
            return;
        }
        QVERIFY(r.ok());
        QCOMPARE(::fcntl(r.fd, F_GETFL) & O_ACCMODE, tilgang);
        // Its own claim holds without the gate: a writer is refused while a reader denying writes is open.
        if (modus == 32)
            QVERIFY(!kanAapne(sti, 66));
        ::close(r.fd);
    }

    // Two handles of one process keep each other's share modes too.
    void toHandtakIEnProsess()
    {
        TempKatalog dir;
        const QString sti = dir.fil(QStringLiteral("FELLES.DTA"));
        skriv(sti, "x");
        const DelingsFil::Resultat a = DelingsFil::aapne(sti, 34, false);
        QVERIFY(a.ok());
        QVERIFY(!kanAapne(sti, 66));
        QVERIFY(kanAapne(sti, 64));
        ::close(a.fd);
        QVERIFY(kanAapne(sti, 66));
    }

    void feilnummer_data()
    {
        QTest::addColumn<int>("feil");
        QTest::addColumn<bool>("mappeFinnes");
        QTest::addColumn<int>("utfall");
        QTest::addColumn<int>("kode");
        using U = DelingsFil::Utfall;
        QTest::newRow("fil mangler") << int(ENOENT) << true << int(U::IkkeFunnet) << 2;
        QTest::newRow("mappe mangler") << int(ENOENT) << false << int(U::UgyldigSti) << 3;
        QTest::newRow("ikke en mappe") << int(ENOTDIR) << true << int(U::UgyldigSti) << 3;
        QTest::newRow("ingen tilgang") << int(EACCES) << true << int(U::IngenTilgang) << 5;
        QTest::newRow("skrivebeskyttet") << int(EROFS) << true << int(U::IngenTilgang) << 5;
        QTest::newRow("nett borte") << int(ENETUNREACH) << true << int(U::IngenTilgang) << 53;
        QTest::newRow("foreldet nfs") << int(ESTALE) << true << int(U::IngenTilgang) << 53;
        // errno 5 is not "access denied": it must not be retried as one.
        QTest::newRow("io-feil") << int(EIO) << true << int(U::Annen) << int(EIO);
        QTest::newRow("ingen laaser") << int(ENOLCK) << true << int(U::Annen) << int(ENOLCK);
    }
    void feilnummer()
    {
        QFETCH(int, feil);
        QFETCH(bool, mappeFinnes);
        QFETCH(int, utfall);
        QFETCH(int, kode);
        TempKatalog dir;
        const QString sti = mappeFinnes ? dir.fil(QStringLiteral("X.DTA")) : dir.fil(QStringLiteral("BORTE/X.DTA"));
        const DelingsFil::Resultat r = DelingsFil::fraErrno(feil, sti);
        QCOMPARE(int(r.utfall), utfall);
        QCOMPARE(r.kode, kode);
        QCOMPARE(r.fd, -1);
    }
};

int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--hold") == 0)
        return holdFil(argv[2], QByteArray(argv[3]).toInt(), false);
    if (argc == 4 && qstrcmp(argv[1], "--hold-signal") == 0)
        return holdFil(argv[2], QByteArray(argv[3]).toInt(), true);
    QCoreApplication app(argc, argv);
    TestDelingsFil test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DelingsFil.moc"
