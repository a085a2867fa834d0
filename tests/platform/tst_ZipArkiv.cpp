#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/ZipArkiv.h"

namespace {

bool Alle(const QString&)
{
    return true;
}

} // namespace

class tst_ZipArkiv : public QObject {
    Q_OBJECT

private slots:
    // Entries come back byte for byte in archive order, empty and binary ones included, and the
    // caller's choice decides which are read at all.
    void tilbakeOgFram()
    {
        QTemporaryDir dir;
        const QString sti = dir.filePath(QStringLiteral("a.zip"));
        QByteArray binaer(4000, '\0');
        for (int i = 0; i < binaer.size(); ++i)
            binaer[i] = static_cast<char>(i * 7);
        QVERIFY(ZipArkiv::Skriv(sti, {{QStringLiteral("ARBTID3.HDR"), QByteArray("hode")},
                                      {QStringLiteral("ARBTID3.DTA"), binaer},
                                      {QStringLiteral("tom.txt"), QByteArray()}}));
        const auto alle = ZipArkiv::Les(sti, Alle, 1 << 20, 64 << 20);
        QVERIFY(alle);
        QCOMPARE(alle->size(), 3u);
        QCOMPARE(alle->at(0).navn, QStringLiteral("ARBTID3.HDR"));
        QCOMPARE(alle->at(0).innhold, QByteArray("hode"));
        QCOMPARE(alle->at(1).innhold, binaer);
        QVERIFY(alle->at(2).innhold.isEmpty());

        const auto valgt = ZipArkiv::Les(
            sti, [](const QString& n) { return n.endsWith(QStringLiteral(".DTA")); }, 1 << 20, 64 << 20);
        QVERIFY(valgt);
        QCOMPARE(valgt->size(), 1u);
        QCOMPARE(valgt->at(0).navn, QStringLiteral("ARBTID3.DTA"));
    }

    void grenser()
    {
        QTemporaryDir dir;
        const QString sti = dir.filePath(QStringLiteral("a.zip"));
        QVERIFY(ZipArkiv::Skriv(
            sti, {{QStringLiteral("liten"), QByteArray(100, 'x')}, {QStringLiteral("stor"), QByteArray(5000, 'y')}}));
        // A large entry is named but not read; the others still are.
        const auto les = ZipArkiv::Les(sti, Alle, 1000, 1 << 20);
        QVERIFY(les);
        QCOMPARE(les->size(), 2u);
        QVERIFY(!les->at(0).forStor);
        QVERIFY(les->at(1).forStor);
        QVERIFY(les->at(1).innhold.isEmpty());
        // Too much in all refuses the archive.
        QVERIFY(!ZipArkiv::Les(sti, Alle, 10000, 4000));
    }

    // A rewrite replaces the archive whole and leaves no temporary file; what is no archive is refused.
    void ersattOgFeil()
    {
        QTemporaryDir dir;
        const QString sti = dir.filePath(QStringLiteral("a.zip"));
        QFile tull(sti);
        QVERIFY(tull.open(QIODevice::WriteOnly));
        tull.write("dette er ingen zip");
        tull.close();
        QVERIFY(!ZipArkiv::Les(sti, Alle, 1000, 1000));
        QVERIFY(ZipArkiv::Skriv(sti, {{QStringLiteral("x"), QByteArray("1")}}));
        const auto les = ZipArkiv::Les(sti, Alle, 1000, 1000);
        QVERIFY(les);
        QCOMPARE(les->size(), 1u);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.zip")});
        QVERIFY(!ZipArkiv::Skriv(dir.filePath(QStringLiteral("mangler/a.zip")), {{QStringLiteral("x"), "1"}}));
        QVERIFY(!ZipArkiv::Les(dir.filePath(QStringLiteral("finnes-ikke.zip")), Alle, 1000, 1000));
    }
};

QTEST_APPLESS_MAIN(tst_ZipArkiv)
#include "tst_ZipArkiv.moc"
