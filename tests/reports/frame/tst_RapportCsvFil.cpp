#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "reports/frame/RapportCsvFil.h"

namespace {

QByteArray Innhold(const QString& navn)
{
    QFile f(navn);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestRapportCsvFil : public QObject {
    Q_OBJECT
private slots:
    void largeFileWholeOnlyWhenClosed_data()
    {
        QTest::addColumn<bool>("lukkes");
        QTest::newRow("closed") << true;
        QTest::newRow("thrown away") << false;
    }

    // A report of many megabytes is written in blocks as the run goes: every line comes out whole,
    // in order and with its line end, and until the file is closed the old one is all anyone sees;
    // thrown away, the old one stays.
    void largeFileWholeOnlyWhenClosed()
    {
        QFETCH(bool, lukkes);
        QTemporaryDir mappe;
        const QString navn = mappe.filePath(QStringLiteral("RAPPORT.CSV"));
        {
            QFile gammel(navn);
            QVERIFY(gammel.open(QIODevice::WriteOnly));
            gammel.write("gammel\r\n");
        }
        RapportCsvFil fil;
        QVERIFY(fil.opprett(navn));
        QByteArray forventet;
        fil.skrivLinje(QStringLiteral("\"Navn\",\"Dato\""));
        forventet += "\"Navn\",\"Dato\"\r\n";
        for (int i = 0; i < 100000; ++i) {
            const QByteArray linje = "\"Ærlig " + QByteArray::number(i) + "\",\"" + QByteArray(i % 37, 'x') + '"';
            fil.skrivUtf8Linje(linje);
            forventet += linje + "\r\n";
        }
        QVERIFY(forventet.size() > 3 * (1 << 20));
        QCOMPARE(Innhold(navn), QByteArray("gammel\r\n"));
        if (lukkes) {
            QVERIFY(fil.lukk());
            QCOMPARE(Innhold(navn), forventet);
        } else {
            fil.forkast();
            QCOMPARE(Innhold(navn), QByteArray("gammel\r\n"));
        }
        QCOMPARE(QDir(mappe.path()).entryList(QDir::Files), QStringList{QStringLiteral("RAPPORT.CSV")});
    }
};

QTEST_GUILESS_MAIN(TestRapportCsvFil)
#include "tst_RapportCsvFil.moc"
