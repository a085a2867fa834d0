/*
 * Feeds made-up mountinfo text to Monteringssjekk::laaserHoldesLokalt and checks whether it warns
 * that file locks for a folder stay on the local machine. The text is passed in as an argument, so
 * no real mounts are needed.
 */
#include <QTest>

#include "platform/Monteringssjekk.h"

// An empty answer means no warning; a warning must begin with the folder it concerns.
class TestMonteringssjekk : public QObject {
    Q_OBJECT
private slots:
    void laaserLokalt_data()
    {
        QTest::addColumn<QString>("mountinfo");
        QTest::addColumn<QString>("katalog");
        QTest::addColumn<bool>("usikker");

        // The root mount comes first in each row and matches any absolute path, so a folder
        // outside the network mounts still has a file system to be judged by.
        const QString rot = QStringLiteral("1 0 8:1 / / rw,relatime - ext4 /dev/vda rw\n");
        QTest::newRow("lokal disk") << rot << QStringLiteral("/srv/data") << false;
        QTest::newRow("nfs4 med serverlaaser")
            << rot + QStringLiteral("2 1 0:40 / /mnt/kv rw - nfs4 fil:/kv rw,vers=4.2,local_lock=none\n")
            << QStringLiteral("/mnt/kv/DATA") << false;
        QTest::newRow("nfs3 nolock") << rot + QStringLiteral("2 1 0:40 / /mnt/kv rw - nfs fil:/kv rw,vers=3,nolock\n")
                                     << QStringLiteral("/mnt/kv/DATA") << true;
        // The folder is the mount point itself here, with nothing below it, and must match as
        // well.
        QTest::newRow("nfs local_lock=all")
            << rot + QStringLiteral("2 1 0:40 / /mnt/kv rw - nfs fil:/kv rw,vers=3,local_lock=all\n")
            << QStringLiteral("/mnt/kv") << true;
        QTest::newRow("smb nobrl") << rot + QStringLiteral("2 1 0:41 / /mnt/s rw - cifs //fil/s rw,nobrl\n")
                                   << QStringLiteral("/mnt/s/x") << true;
        // /mnt/sx begins with the characters of /mnt/s but is not inside it, so matching has to
        // stop at whole path components.
        QTest::newRow("annen montering med samme prefiks")
            << rot + QStringLiteral("2 1 0:41 / /mnt/s rw - cifs //fil/s rw,nobrl\n") << QStringLiteral("/mnt/sx/data")
            << false;
        // Both /mnt and /mnt/kv contain the folder. Judged by /mnt with nobrl it would be flagged;
        // the deeper mount decides, and it has no such option.
        QTest::newRow("lengste monteringspunkt vinner")
            << rot + QStringLiteral("2 1 0:41 / /mnt rw - cifs //fil/s rw,nobrl\n"
                                    "3 2 0:42 / /mnt/kv rw - nfs4 fil:/kv rw,vers=4.2\n")
            << QStringLiteral("/mnt/kv/data") << false;
        // mountinfo writes a space as \040, octal for 32. It must be decoded before comparing, or
        // the folder would fall back to the root mount and give no warning.
        QTest::newRow("blank i monteringspunkt")
            << rot + QStringLiteral("2 1 0:41 / /mnt/min\\040kat rw - cifs //fil/s rw,nobrl\n")
            << QStringLiteral("/mnt/min kat/data") << true;
    }
    void laaserLokalt()
    {
        QFETCH(QString, mountinfo);
        QFETCH(QString, katalog);
        QFETCH(bool, usikker);
        const QString svar = Monteringssjekk::laaserHoldesLokalt(katalog, mountinfo);
        // The conversion to a yes or no lets one column describe both outcomes.
        QCOMPARE(!svar.isEmpty(), usikker);
        if (usikker)
            QVERIFY(svar.startsWith(QStringLiteral("Datakatalogen ") + katalog));
    }
};

QTEST_GUILESS_MAIN(TestMonteringssjekk)
#include "tst_Monteringssjekk.moc"
