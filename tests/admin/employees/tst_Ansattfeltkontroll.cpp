/*
 * Checks which error number the employee form's rules give for a set of field values, and which
 * message belongs to that number. Each row fills an AnsattFelter, asks AnsattFeltfeil for the
 * number and then looks the text up from the expected number. Zero means accepted and has an empty
 * text.
 */
#include <QTest>

#include "admin/employees/Ansattfeltkontroll.h"

using namespace Qt::StringLiterals;

class TestAnsattfeltkontroll : public QObject {
    Q_OBJECT
private slots:
    // The first rule broken wins; department and section may fill the shared field exactly.
    void feltfeil_data()
    {
        QTest::addColumn<QString>("etternavn");
        QTest::addColumn<QString>("kode");
        QTest::addColumn<bool>("kodeFinnes");
        QTest::addColumn<bool>("navnFinnes");
        QTest::addColumn<int>("avdeling");
        QTest::addColumn<int>("seksjon");
        QTest::addColumn<int>("feil");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("i orden") << u"Hansen"_s << u"1234"_s << false << false << 20 << 10 << 0 << QString();
        // Breaks all five rules at once and still gives 1. Each of the next rows mends the fault
        // before it, so the numbers 1 to 5 also prove the order of the checks.
        QTest::newRow("etternavn blankt")
            << u"   "_s << u""_s << true << true << 20 << 11 << 1 << u"Feil. Etternavn må fylles ut!"_s;
        QTest::newRow("kode blank") << u"Hansen"_s << u"  "_s << true << true << 20 << 11 << 2
                                    << u"Feil. Kode må fylles inn!"_s;
        QTest::newRow("kode i bruk") << u"Hansen"_s << u"12"_s << true << true << 20 << 11 << 3
                                     << u"Feil. Koden er i bruk fra før!"_s;
        QTest::newRow("navn i bruk") << u"Hansen"_s << u"12"_s << false << true << 20 << 11 << 4
                                     << u"Feil. Navnet er i bruk fra før!"_s;
        QTest::newRow("avdeling og seksjon 31") << u"Hansen"_s << u"12"_s << false << false << 20 << 11 << 5
                                                << u"Beklager, men feltene Avdeling og Seksjon kan tilsammen ikke "
                                                   u"inneholde mer enn 30 tegn. Dette er en begrensning i systemet."_s;
        // Reaches 31 with the department alone. The text comes from the function under test, so
        // this row proves the number; the wording is pinned by the row above.
        QTest::newRow("bare avdeling 31")
            << u"Hansen"_s << u"12"_s << false << false << 31 << 0 << 5 << AnsattRegistreringsfeilTekst(5);
    }

    void feltfeil()
    {
        QFETCH(QString, etternavn);
        QFETCH(QString, kode);
        QFETCH(bool, kodeFinnes);
        QFETCH(bool, navnFinnes);
        QFETCH(int, avdeling);
        QFETCH(int, seksjon);
        QFETCH(int, feil);
        QFETCH(QString, tekst);
        AnsattFelter f;
        f.etternavn = etternavn;
        f.kode = kode;
        f.kodeFinnes = kodeFinnes;
        f.navnFinnes = navnFinnes;
        // The rows give lengths, not texts: 20 and 10 become 30 characters, which pass, while 20
        // and 11 become 31, which fail.
        f.avdeling = QString(avdeling, u'A');
        f.seksjon = QString(seksjon, u's');
        QCOMPARE(AnsattFeltfeil(f), feil);
        QCOMPARE(AnsattRegistreringsfeilTekst(feil), tekst);
    }
};

QTEST_MAIN(TestAnsattfeltkontroll)
#include "tst_Ansattfeltkontroll.moc"
