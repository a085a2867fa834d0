/*
 * Checks the conversion between a correction record and the sixteen texts of its table line in
 * both directions, together with the column headings, the rejection of bad field texts and the
 * cutting of long ones. The local Post builds a record, Linje turns it into texts, and the
 * six-argument Post from Korreksjonslinjer turns texts back into a record plus an error text. Both
 * functions named Post are found unqualified, so the argument list decides which one runs.
 */
#include <QTest>

#include "core/data/DatoKlokke.h"
#include "core/data/Korreksjon.h"
#include "core/data/Tegnsett.h"
#include "windows/timesheet/Korreksjonslinjer.h"

using namespace Korreksjonslinjer;

namespace {

// The parameters are the fields that vary between test rows. The others are fixed because the
// expected line has constant texts for them: OvertidII 1.25 hours is shown as "1.15" and Syketimer
// 7.5 as "7.30".
Korreksjon Post(int loenn, double fleks, double timer, int ferie, int sykedager)
{
    Korreksjon k;
    k.Ansattnr = 1;
    k.OpprettetDato = static_cast<std::uint16_t>(DagNr(3, 5, 2026));
    k.Mnd = 5;
    k.Aar = 2026;
    k.RegistrertAv = TekstTilLagret(QStringLiteral("Åse Ødegård"));
    k.AnsattNavn = QByteArray("Ola Hansen");
    k.Kommentar = TekstTilLagret(QStringLiteral("Glemt å stemple"));
    k.Loennshandling = static_cast<std::uint8_t>(loenn);
    k.Fleksitid = fleks;
    k.Timer = timer;
    k.OvertidII = 1.25;
    k.Syketimer = 7.5;
    k.BetFerieDager = ferie;
    k.Sykedager = sykedager;
    return k;
}

} // namespace

class TestKorreksjonslinjer : public QObject {
    Q_OBJECT

private slots:
    void overskrifter()
    {
        const QStringList o = Overskrifter();
        QCOMPARE(o.size(), Kolonner);
        QCOMPARE(o.first(), QStringLiteral("Dato"));
        QCOMPARE(o[3], QStringLiteral("Lønn(+/-)"));
        QCOMPARE(o[9], QStringLiteral("Betalt fravær timer"));
        QCOMPARE(o.last(), QStringLiteral("Perm u/lønn"));
    }

    void linjeOgPost_data()
    {
        QTest::addColumn<int>("loenn");
        QTest::addColumn<double>("fleks");
        QTest::addColumn<double>("timer");
        QTest::addColumn<int>("ferie");
        QTest::addColumn<int>("syk");
        QTest::addColumn<QStringList>("linje");
        // Fills in the columns that depend on the row; the rest follow from the fixed fields in
        // Post. Hours are written as hours and minutes, not as decimals.
        const auto linje = [](const QString& loenn, const char* f, const char* t, const char* fe, const char* sy) {
            const QString fleks = QString::fromUtf8(f), timer = QString::fromUtf8(t), ferie = QString::fromUtf8(fe),
                          syk = QString::fromUtf8(sy);
            return QStringList{QStringLiteral("03/05/26"),
                               QStringLiteral("Åse Ødegård"),
                               QStringLiteral("Glemt å stemple"),
                               loenn,
                               fleks,
                               timer,
                               QString(),
                               QStringLiteral("1.15"),
                               QString(),
                               QString(),
                               QStringLiteral("7.30"),
                               ferie,
                               QString(),
                               syk,
                               QString(),
                               QString()};
        };
        // Minus half an hour becomes "-0.30": the sign must survive even though the hour part is
        // zero. The two zero day counts become empty texts.
        QTest::newRow("trekk i lønn, negativ fleksitid")
            << 1 << -0.5 << 2.0 << 0 << 0 << linje(TrekkILoenn, "-0.30", "2.00", "", "");
        QTest::newRow("til utbetaling, dager")
            << 2 << 1.5 << 0.0 << 2 << -3 << linje(TilUtbetaling, "1.30", "", "2", "-3");
        QTest::newRow("uten lønnsvalg, nuller tomme") << 0 << 0.0 << 0.0 << 0 << 0 << linje(QString(), "", "", "", "");
    }

    void linjeOgPost()
    {
        QFETCH(int, loenn);
        QFETCH(double, fleks);
        QFETCH(double, timer);
        QFETCH(int, ferie);
        QFETCH(int, syk);
        QFETCH(QStringList, linje);
        const Korreksjon k = Post(loenn, fleks, timer, ferie, syk);
        QCOMPARE(Linje(k), linje);
        // Read back, the line gives the record again, dated with the day it is saved.
        const Lest lest = Post(linje, 1, DagNr(12, 5, 2026), 5, 2026, QStringLiteral("Ola Hansen"));
        QCOMPARE(lest.feil, QString());
        // Apart from the date the record must come back unchanged. The "03/05/26" in the first
        // column therefore does not decide the new date.
        Korreksjon ventet = k;
        ventet.OpprettetDato = static_cast<std::uint16_t>(DagNr(12, 5, 2026));
        QCOMPARE(lest.post, ventet);
    }

    void ugyldigeFelt_data()
    {
        QTest::addColumn<int>("felt");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("feil");
        // The digits after the point are minutes, so 75 is refused although 1.75 would make sense
        // as decimal hours.
        QTest::newRow("minutter over 59") << 5 << "1.75"
                                          << "Ugyldig verdi. Beklager, men \"1.75\" er ikke et gyldig klokkeslett!";
        QTest::newRow("bokstaver i timer") << 10 << "abc"
                                           << "Ugyldig verdi. Beklager, men \"abc\" er ikke et gyldig klokkeslett!";
        // An empty expected text means that the wording is not compared, just that some error is
        // reported.
        QTest::newRow("dager over 31") << 11 << "32"
                                       << "";
        QTest::newRow("dager under -31") << 15 << "-32"
                                         << "";
        QTest::newRow("dager med desimal")
            << 13 << "1,5"
            << "Beklager, men \"1,5\" er en ugyldig verdi. Kun hele tall i dette feltet!";
    }

    void ugyldigeFelt()
    {
        QFETCH(int, felt);
        QFETCH(QString, tekst);
        QFETCH(QString, feil);
        // Starts from a valid line, so the error can only come from the one field replaced below.
        QStringList linje = Linje(Post(2, 1, 1, 1, 1));
        linje[felt] = tekst;
        const Lest lest = Post(linje, 1, 1, 5, 2026, QString());
        QVERIFY(!lest.feil.isEmpty());
        if (!feil.isEmpty())
            QCOMPARE(lest.feil, feil);
        // The limits themselves are allowed.
        linje[11] = QStringLiteral("31");
        linje[15] = QStringLiteral("-31");
        // Blanked after the limits are set, so in the rows for fields 11 and 15 the blank replaces
        // that field's limit and the other limit is the one tried.
        linje[felt] = QString();
        QCOMPARE(Post(linje, 1, 1, 5, 2026, QString()).feil, QString());
    }

    void langeTeksterKuttes()
    {
        QStringList linje = Linje(Post(0, 1, 0, 0, 0));
        linje[1] = QString(70, u'Æ');
        linje[2] = QString(120, u'x');
        const Lest lest = Post(linje, 1, 1, 5, 2026, QString(80, u'n'));
        QCOMPARE(lest.post.RegistrertAv.size(), 62);
        QCOMPARE(lest.post.Kommentar.size(), 100);
        QCOMPARE(lest.post.AnsattNavn.size(), 62);
        // The stored form uses one byte for Æ: 70 letters are cut to 62 bytes and still read back
        // as 62 whole letters.
        QCOMPARE(TekstFraLagret(lest.post.RegistrertAv), QString(62, u'Æ'));
    }
};

// The conversion needs no windows, so a plain core application is enough.
QTEST_GUILESS_MAIN(TestKorreksjonslinjer)
#include "tst_Korreksjonslinjer.moc"
