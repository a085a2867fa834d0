/*
 * Checks the label data in two separate steps: Lag turns the selected employees into delimited
 * text, a heading and then an INN and a UT line for each, and Skriv puts finished bytes into a
 * file only its owner can read. Person builds the employees for the first step; the second is
 * given plain bytes and needs none.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

#include "core/data/Tegnsett.h"
#include "core/engine/Ansatt.h"
#include "core/engine/MerkelappData.h"

namespace {

std::unique_ptr<Ansatt> Person(const char* kode, const char* fornavn, const char* etternavn, const char* lonnsnr,
                               const QString& avdeling)
{
    auto a = NyAnsatt();
    a->Kode = kode;
    a->Fornavn = fornavn;
    a->Etternavn = etternavn;
    a->Lonnsnr = lonnsnr;
    // The department goes through the conversion to stored text because it may hold letters such
    // as ø and å. The other fields are plain ASCII in these tests and are set directly.
    a->Avdeling = TekstTilLagret(avdeling);
    return a;
}

} // namespace

class tst_MerkelappData : public QObject {
    Q_OBJECT

private slots:
    void linjer_data()
    {
        QTest::addColumn<QString>("skilletegn");
        QTest::addColumn<int>("antall");
        QTest::addColumn<QByteArray>("venter");
        // An empty selection still gives the heading with its line end, not an empty text.
        QTest::newRow("nobody selected") << QStringLiteral(",") << 0
                                         << QByteArray("INNUT,INNUTKode,Navn,Lonnsnr,Avd\r\n");
        QTest::newRow("bar, no trailing separator")
            << QStringLiteral("|") << 0 << QByteArray("INNUT|INNUTKode|Navn|Lonnsnr|Avd\r\n");
        // Two employees in list order; a three-character code gives four-character card texts and
        // the department's Norwegian letters come out as UTF-8.
        QTest::newRow("two employees") << QStringLiteral(";") << 2
                                       << QByteArray("INNUT;INNUTKode;Navn;Lonnsnr;Avd\r\n"
                                                     "INN;1234I;Kari Nordmann;1001;Lager\r\n"
                                                     "UT;1234U;Kari Nordmann;1001;Lager\r\n"
                                                     "INN;77AI;Per Hansen;2002;S\xc3\xb8r\xc3\xa5s\r\n"
                                                     "UT;77AU;Per Hansen;2002;S\xc3\xb8r\xc3\xa5s\r\n");
    }
    void linjer()
    {
        QFETCH(QString, skilletegn);
        QFETCH(int, antall);
        QFETCH(QByteArray, venter);
        const auto kari = Person("1234", "Kari", "Nordmann", "1001", QStringLiteral("Lager"));
        const auto per = Person("77A", "Per", "Hansen", "2002", QStringLiteral("Sørås"));
        // The list only borrows the employees; kari and per own them and must live until Lag has
        // returned.
        std::vector<const Ansatt*> valgt{kari.get(), per.get()};
        // Keeps the first antall employees. More than 2 would add null pointers to the list.
        valgt.resize(antall);
        QCOMPARE(MerkelappData::Lag(valgt, skilletegn), venter);
    }

    // Codes in the clear: only the owner may read the file, a rewrite replaces it whole, and a
    // file that cannot be made leaves nothing behind.
    void skriv()
    {
        QTemporaryDir dir;
        const QString sti = dir.filePath(QStringLiteral("MerkelapperData.csv"));
        // The first text is longer than the second, so a rewrite that did not replace the whole
        // file would leave its tail behind "ny".
        QVERIFY(MerkelappData::Skriv(sti, QByteArray("lang gammel tekst\r\n")));
        QVERIFY(MerkelappData::Skriv(sti, QByteArray("ny\r\n")));
        QFile fil(sti);
        QVERIFY(fil.open(QIODevice::ReadOnly));
        QCOMPARE(fil.readAll(), QByteArray("ny\r\n"));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(sti).constData(), &st), 0);
        // The mask removes the file type bits; 0600 is read and write for the owner and nothing
        // for others.
        QCOMPARE(st.st_mode & 0777, 0600u);
        // Hidden files are listed too, so a leftover temporary file with a leading dot would also
        // show.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("MerkelapperData.csv")});

        // The folder "mangler" does not exist, and Skriv answers false instead of creating it.
        QVERIFY(!MerkelappData::Skriv(dir.filePath(QStringLiteral("mangler/MerkelapperData.csv")), "x"));
    }
};

QTEST_APPLESS_MAIN(tst_MerkelappData)
#include "tst_MerkelappData.moc"
