#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "platform/print/Skriverutskrift.h"
#include "tests/support/Pdftekst.h"
#include "windows/print/Gridutskrift.h"

namespace {

// A4 at 300 dpi: 2479 by 3508 pixels.
Sideflate A4()
{
    return Sideflate{QPageSize(QPageSize::A4), 300};
}

int Px(double tiendedeler)
{
    return int(std::lround(tiendedeler * 300 / 254.0));
}

QList<Tegneoperasjon> Tekster(const Utskriftsside& side)
{
    QList<Tegneoperasjon> ut;
    for (const auto& op : side.operasjoner)
        if (op.art == Tegneoperasjon::Art::Tekst)
            ut << op;
    return ut;
}

const Tegneoperasjon* Finn(const Utskriftsside& side, const QString& tekst)
{
    for (const auto& op : side.operasjoner)
        if (op.art == Tegneoperasjon::Art::Tekst && op.tekst == tekst)
            return &op;
    return nullptr;
}

// The hours-per-project table as the window has it: the project, the sum and twelve months.
QList<int> Prosjektbredder()
{
    return QList<int>{384, 64} + QList<int>(12, 44);
}

QList<QStringList> Prosjektrader(int prosjekter)
{
    QStringList hode{QStringLiteral("Prosjekt"), QStringLiteral("Sum")};
    for (const char* m : {"Jan", "Feb", "Mar", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Des"})
        hode << QString::fromLatin1(m);
    QList<QStringList> rader{hode};
    for (int p = 1; p <= prosjekter; ++p) {
        QStringList rad{QStringLiteral("%1 | Prosjekt nummer %1").arg(100 + p), QStringLiteral("%1.00").arg(12 * p)};
        for (int m = 1; m <= 12; ++m)
            rad << QStringLiteral("%1.%2").arg(p).arg(m, 2, 10, QLatin1Char('0'));
        rader << rad;
    }
    return rader;
}

} // namespace

class TestGridutskrift : public QObject {
    Q_OBJECT

private slots:
    // A page that reaches outside the printed area is shrunk about its middle and moved just
    // enough; one inside it is drawn as laid out.
    void innpassing_data()
    {
        QTest::addColumn<QRectF>("omfang");
        QTest::addColumn<QRectF>("ventet");
        // The paper is 1000 x 1400 with 50 on every side unprinted.
        QTest::newRow("innenfor margene") << QRectF(100, 100, 500, 500) << QRectF(100, 100, 500, 500);
        QTest::newRow("kant til kant") << QRectF(0, 0, 1000, 1400) << QRectF(50, 70, 900, 1260);
        QTest::newRow("for nær toppen") << QRectF(100, 20, 500, 600) << QRectF(100, 50, 500, 600);
        QTest::newRow("for nær høyre kant") << QRectF(400, 100, 580, 200) << QRectF(370, 100, 580, 200);
        QTest::newRow("dobbelt så bred som flaten") << QRectF(0, 100, 1800, 300) << QRectF(50, 400, 900, 150);
    }

    void innpassing()
    {
        QFETCH(QRectF, omfang);
        QFETCH(QRectF, ventet);
        const QRectF flate(50, 50, 900, 1300);
        const QTransform t = Skriverutskrift::Innpassing(omfang, flate);
        QCOMPARE(t.mapRect(omfang), ventet);
        QVERIFY(flate.contains(t.mapRect(omfang)));
        QCOMPARE(t.m11(), t.m22());
    }

    void kolonnebaand_data()
    {
        QTest::addColumn<QList<int>>("bredder");
        QTest::addColumn<int>("breddeMm");
        QTest::addColumn<double>("skala");
        QTest::addColumn<QList<QList<int>>>("baand");
        QList<int> alle;
        for (int k = 0; k < 14; ++k)
            alle << k;
        QTest::newRow("får plass") << QList<int>{100, 50} << 210 << 1.0 << QList<QList<int>>{{0, 1}};
        // 976 screen pixels are 292.8 mm: drawn at 210 / 292.8 on A4 portrait, on one page across.
        QTest::newRow("prosjekttimer stående") << Prosjektbredder() << 210 << 2100.0 / 2928 << QList<QList<int>>{alle};
        QTest::newRow("prosjekttimer liggende") << Prosjektbredder() << 297 << 1.0 << QList<QList<int>>{alle};
        // At the smallest scale 1166 screen pixels fit across: the first column starts every band
        // it leaves room in.
        QTest::newRow("for bredt for én side")
            << QList<int>{300, 2000, 500} << 210 << Gridutskrift::MinsteSkala << QList<QList<int>>{{0}, {1}, {0, 2}};
        QTest::newRow("skjult kolonne tar ikke plass")
            << QList<int>{200, 0, 900, 900} << 210 << Gridutskrift::MinsteSkala << QList<QList<int>>{{0, 1, 2}, {0, 3}};
    }

    void kolonnebaand()
    {
        QFETCH(QList<int>, bredder);
        QFETCH(int, breddeMm);
        QFETCH(double, skala);
        QFETCH(QList<QList<int>>, baand);
        QVERIFY(qFuzzyCompare(Gridutskrift::Skala(bredder, breddeMm), skala));
        QCOMPARE(Gridutskrift::Kolonnebaand(bredder, breddeMm, skala), baand);
    }

    // The project table on A4 portrait: all fourteen columns on the page, drawn smaller, and the
    // rows closer in step with the type.
    void bredtGridKrympes()
    {
        const Utskriftsjobb jobb = Gridutskrift::SkrivUtGrid(Prosjektrader(3), Prosjektbredder(), QStringLiteral("P"),
                                                             QPageLayout::Portrait, A4());
        QCOMPARE(jobb.sider.size(), 1);
        const Utskriftsside& side = jobb.sider.first();
        QVERIFY(Finn(side, QStringLiteral("Side: 1 av 1")));
        const double skala = 2100.0 / 2928;
        const QStringList hode = Prosjektrader(3).first();
        for (const QString& t : hode) {
            const Tegneoperasjon* op = Finn(side, t);
            QVERIFY2(op, qPrintable(t));
            QCOMPARE(op->rect.y(), Px(110));
            QCOMPARE(op->skrift.pikselhoeyde, Px(36 * skala));
        }
        // December begins 932 screen pixels in: at the scale, inside the paper's 2479 pixels.
        QCOMPARE(Finn(side, QStringLiteral("Des"))->rect.x(), Px(932 * 3 * skala));
        QCOMPARE(Finn(side, QStringLiteral("3.12"))->rect.y(), Px(110 + 3 * 36 * skala));
        for (const auto& op : Tekster(side))
            QVERIFY2(op.rect.x() < 2479, qPrintable(op.tekst));
        QCOMPARE(Gridutskrift::RaderPerSide(297, skala), int((2970 - 300) / (36 * skala)));
    }

    // Too wide to read at any scale that fits: the columns go on over further pages, each row page
    // once per band, and every page counts them all.
    void kolonnerPaaFlereSider()
    {
        QList<QStringList> rader;
        for (int r = 0; r < 200; ++r)
            rader << QStringList{QStringLiteral("n%1").arg(r), QStringLiteral("m%1").arg(r),
                                 QStringLiteral("t%1").arg(r)};
        const Utskriftsjobb jobb =
            Gridutskrift::SkrivUtGrid(rader, {300, 2000, 500}, QStringLiteral("Tavle"), QPageLayout::Portrait, A4());
        const int perSide = Gridutskrift::RaderPerSide(297, Gridutskrift::MinsteSkala);
        QCOMPARE(perSide, 123);
        QCOMPARE(jobb.sider.size(), 6);
        const QList<QStringList> ventet{
            {u"n0"_qs, u"n122"_qs},   {u"m0"_qs, u"m122"_qs},   {u"n0"_qs, u"t0"_qs, u"t122"_qs, u"n122"_qs},
            {u"n123"_qs, u"n199"_qs}, {u"m123"_qs, u"m199"_qs}, {u"n123"_qs, u"t123"_qs, u"t199"_qs}};
        for (int s = 0; s < jobb.sider.size(); ++s) {
            const Utskriftsside& side = jobb.sider[s];
            QVERIFY(Finn(side, QStringLiteral("Side: %1 av 6").arg(s + 1)));
            QVERIFY(Finn(side, QStringLiteral("Tavle")));
            for (const QString& t : ventet[s])
                QVERIFY2(Finn(side, t), qPrintable(QStringLiteral("side %1: %2").arg(s + 1).arg(t)));
        }
        // The third band: the name column at the left edge, the last column after it.
        QCOMPARE(Finn(jobb.sider[2], QStringLiteral("n0"))->rect.x(), 0);
        QCOMPARE(Finn(jobb.sider[2], QStringLiteral("t0"))->rect.x(), Px(300 * 3 * Gridutskrift::MinsteSkala));
        QVERIFY(!Finn(jobb.sider[2], QStringLiteral("m0")));
        QVERIFY(!Finn(jobb.sider[1], QStringLiteral("n0")));
    }

    // On paper: a title longer than the page and a table wider than it, all inside the margins of
    // the printer, with every month there.
    void pdfInnenforMargene()
    {
        QTemporaryDir mappe;
        const QString fil = mappe.filePath(QStringLiteral("grid.pdf"));
        const QString tittel =
            QStringLiteral("Telefonliste & \"Hvem er hvor\" oversikt for  Bjørk & Sønn Rørleggerservice "
                           "AS     Tirsdag, 12/5-2026     Klokken: 10.00");
        const Sideflate a4 = A4();
        const Utskriftsjobb jobb =
            Gridutskrift::SkrivUtGrid(Prosjektrader(2), Prosjektbredder(), tittel, QPageLayout::Portrait, a4);
        QVERIFY(Skriverutskrift::SkrivPdf(fil, a4, {jobb}));
        const QList<Pdftekst::Ord> ord = Pdftekst::AlleOrd(fil);
        if (ord.isEmpty())
            QSKIP("pdftotext is not installed");
        const QStringList utenfor = Pdftekst::OrdUtenforMarg(ord, Sideflate::MinsteMargMm - 0.3);
        QVERIFY2(utenfor.isEmpty(), qPrintable(utenfor.join(u'\n')));
        QStringList tekst;
        for (const auto& o : ord)
            tekst << o.tekst;
        for (const QString& t : Prosjektrader(2).first() + QStringList{u"Rørleggerservice"_qs, u"10.00"_qs, u"2.12"_qs})
            QVERIFY2(tekst.contains(t), qPrintable(t));
    }
};

QTEST_MAIN(TestGridutskrift)
#include "tst_Gridutskrift.moc"
