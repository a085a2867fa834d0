/*
 * Checks the way an employee's details travel between the edit fields and the stored employee, and
 * who may change the protected ones. The field tests write with FelterInniAnsatt, read back with
 * HentAnsattDetaljer and compare what returns, so a row covers both directions at once. The last
 * test builds two employees from access bits alone and asks KanEndreBeskyttedeFelter for the
 * verdict. Each test function runs once for every row of its _data partner.
 */
#include <QTest>

#include "admin/employees/Ansattdetaljer.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansatt.h"

using namespace Qt::StringLiterals;

class TestAnsattdetaljer : public QObject {
    Q_OBJECT
private slots:
    // What is typed is trimmed, upper-cased and cut to the stored lengths; Nordic letters are stored
    // in their own bytes and come back as typed.
    void felterInniAnsatt_data()
    {
        QTest::addColumn<QString>("felt");
        QTest::addColumn<QString>("skrevet");
        QTest::addColumn<QString>("lagret");
        QTest::newRow("fornavn trimmes") << u"fornavn"_s << u"  Åse "_s << u"Åse"_s;
        QTest::newRow("etternavn kuttes til 31") << u"etternavn"_s << QString(40, u'x') << QString(31, u'x');
        QTest::newRow("kode store bokstaver, 4") << u"kode"_s << u"ab12c"_s << u"AB12"_s;
        // Seven characters of "domene\" and ten of "Bruker1234" make the 17 that are kept. Unlike
        // the code, the card identity keeps its letter case.
        QTest::newRow("id-kort 17, som skrevet")
            << u"eksternId"_s << u"domene\\Bruker12345678"_s << u"domene\\Bruker1234"_s;
        QTest::newRow("lønnsnr 15") << u"lonnsnr"_s << u"1234567890123456"_s << u"123456789012345"_s;
        QTest::newRow("kostnadssted 15") << u"kostnadssted"_s << QString(16, u'k') << QString(15, u'k');
        // Sixteen letters go in and fifteen come back, so the limit counts a Nordic letter as one.
        QTest::newRow("prosjekt 15 med æøå") << u"prosjekt"_s << u"æøåÆØÅæøåÆØÅæøåx"_s << u"æøåÆØÅæøåÆØÅæøå"_s;
    }

    void felterInniAnsatt()
    {
        QFETCH(QString, felt);
        QFETCH(QString, skrevet);
        QFETCH(QString, lagret);
        AnsattDetaljer f;
        // A surname and a code are present in every row; the row's own value then replaces one of
        // them or fills another field.
        f.etternavn = u"Hansen"_s;
        f.kode = u"1"_s;
        if (felt == u"fornavn")
            f.fornavn = skrevet;
        else if (felt == u"etternavn")
            f.etternavn = skrevet;
        else if (felt == u"kode")
            f.kode = skrevet;
        else if (felt == u"eksternId")
            f.eksternId = skrevet;
        else if (felt == u"lonnsnr")
            f.lonnsnr = skrevet;
        else if (felt == u"kostnadssted")
            f.kostnadssted = skrevet;
        else
            f.prosjekt = skrevet;
        Ansatt a;
        FelterInniAnsatt(f, a);
        const AnsattDetaljer tilbake = HentAnsattDetaljer(a);
        // Must name the same fields as the chain above. Both end in prosjekt, so a misspelt or new
        // field name without its own branch would silently test prosjekt instead.
        const QString vist = felt == u"fornavn"        ? tilbake.fornavn
                             : felt == u"etternavn"    ? tilbake.etternavn
                             : felt == u"kode"         ? tilbake.kode
                             : felt == u"eksternId"    ? tilbake.eksternId
                             : felt == u"lonnsnr"      ? tilbake.lonnsnr
                             : felt == u"kostnadssted" ? tilbake.kostnadssted
                                                       : tilbake.prosjekt;
        QCOMPARE(vist, lagret);
        if (felt == u"prosjekt")
            QCOMPARE(a.Prosjekt, TekstTilLagret(lagret)); // the stored bytes, not the screen's
    }

    void kjoenn_data()
    {
        QTest::addColumn<QString>("skrevet");
        QTest::addColumn<int>("lagret");
        QTest::addColumn<QString>("vist");
        QTest::newRow("K") << u"K"_s << 2 << u"K"_s;
        QTest::newRow("m liten") << u"m"_s << 1 << u"M"_s;
        QTest::newRow("Mann") << u"Mann"_s << 1 << u"M"_s;
        QTest::newRow("blank") << QString() << 0 << QString();
        // An unknown letter is stored as 0, just like a blank, and therefore comes back empty and
        // not as "X".
        QTest::newRow("annet") << u"X"_s << 0 << QString();
    }

    void kjoenn()
    {
        QFETCH(QString, skrevet);
        QFETCH(int, lagret);
        QFETCH(QString, vist);
        AnsattDetaljer f;
        f.kjoenn = skrevet;
        Ansatt a;
        FelterInniAnsatt(f, a);
        QCOMPARE(int(a.Kjonn), lagret);
        QCOMPARE(HentAnsattDetaljer(a).kjoenn, vist);
    }

    // Only a system administrator touches the code or status of another system administrator.
    void beskyttedeFelter_data()
    {
        QTest::addColumn<bool>("ansattSystem");
        QTest::addColumn<int>("admin"); // -1 nobody, 0 plain, 7 system, 9 department
        QTest::addColumn<bool>("kan");
        QTest::newRow("vanlig ansatt, vanlig admin") << false << 0 << true;
        QTest::newRow("systemansvarlig, avdelingsadmin") << true << 9 << false;
        QTest::newRow("systemansvarlig, vanlig admin") << true << 0 << false;
        QTest::newRow("systemansvarlig, ingen") << true << -1 << false;
        QTest::newRow("systemansvarlig, systemansvarlig") << true << 7 << true;
    }

    void beskyttedeFelter()
    {
        QFETCH(bool, ansattSystem);
        QFETCH(int, admin);
        QFETCH(bool, kan);
        Ansatt a;
        // SystemansvarligTilgang is a bit number, not a mask, hence the shift.
        a.Tilgang = ansattSystem ? (1u << SystemansvarligTilgang) : 0;
        Ansatt b;
        // Both 0 and -1 give an employee without access bits; -1 differs in that a null pointer is
        // passed below instead of &b.
        b.Tilgang = admin > 0 ? (1u << admin) : 0;
        QCOMPARE(KanEndreBeskyttedeFelter(a, admin < 0 ? nullptr : &b), kan);
    }
};

QTEST_MAIN(TestAnsattdetaljer)
#include "tst_Ansattdetaljer.moc"
