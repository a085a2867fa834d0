#include <QDateTime>
#include <QDir>
#include <QTest>

#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Gruppe.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppefiler.h"
#include "core/engine/List.h"
#include "core/engine/Tidsrom.h"
#include "reports/sickstat/Kvartalsberegning.h"
#include "tests/support/Stemplingsfikstur.h"
#include "tests/support/TestMiljoe.h"

namespace {

// A group like the fixture's fixed one with the given position type.
void LagGruppe(int nr, int stillingstype)
{
    auto g = InitGruppe(nr, 0);
    g->Navn = QByteArray("Stilling ") + QByteArray::number(stillingstype);
    g->Stillingstype = static_cast<std::uint8_t>(stillingstype);
    for (int d = 1; d <= 5; ++d) {
        auto& plan = g->Ukeplan[static_cast<std::size_t>(d)];
        LeggTilTidsrom(plan, Tidskategori::Normaltid, 8, 11.5);
        LeggTilTidsrom(plan, Tidskategori::LunsjIkkeBetalt, 11.5, 12);
        LeggTilTidsrom(plan, Tidskategori::Normaltid, 12, 15.5);
    }
    LagreGruppe(*g);
    LagreUkeplan(*g);
}

// Every file of the data directory with its size and time of change.
QStringList Innhold()
{
    QStringList liste;
    for (const QFileInfo& f : QDir(Datakatalog).entryInfoList(QDir::Files, QDir::Name))
        liste << f.fileName() + u' ' + QString::number(f.size()) + u' ' + f.lastModified().toString(Qt::ISODateWithMs);
    return liste;
}

void Dager(int nr, const QDate& fra, const QDate& til, const QString& stemplinger, char kode)
{
    for (QDate d = fra; d <= til; d = d.addDays(1))
        if (d.dayOfWeek() <= 5)
            Stemplingsfikstur::skrivDag(nr, d, stemplinger, kode);
}

} // namespace

// The first quarter of 2026, counted on 8 April 2026. Employees:
//  1 woman, Salg, full time: 50 % sick leave by certificate 15 December 2025 to 9 January 2026
//    (sick code on its weekdays), then at work 12 to 16 January
//  2 man, Økonomi, part time: at work 29 January, self-certified 30 January and 2 February, at work 3 February
//  3 sex not given; 4 in a group of position type 3; 5 a woman who started in February: all left out
class TestKvartalsberegning : public QObject {
    Q_OBJECT

    std::unique_ptr<TestMiljoe> m_miljoe;
    std::unique_ptr<TempKatalog> m_katalog;

private slots:
    void init()
    {
        m_miljoe = std::make_unique<TestMiljoe>();
        m_katalog = std::make_unique<TempKatalog>();
        Stemplingsfikstur::byggKatalog(m_katalog->sti(), 5, QDate(2026, 3, 1), 1, QDate(2025, 1, 1));
        LagGruppe(3, 2);
        LagGruppe(4, 3);
        TomGruppeHurtigbuffer();
        const int kjonn[] = {2, 1, 0, 1, 2};
        for (int nr = 1; nr <= 5; ++nr)
            FinnAnsatt(nr)->Kjonn = static_cast<std::uint8_t>(kjonn[nr - 1]);
        Ansatt& a1 = *FinnAnsatt(1);
        LeggTilGruppe(a1, 1, 15, 12, 2025, 9, 1, 2026, 0, Sykemelding, 50);
        Ansatt& a2 = *FinnAnsatt(2);
        a2.Avdeling = QByteArray("\x9dkonomi");
        ErstattGruppe(a2, 3, 1, 1, 2025, 31, 12, 2030, 0, Hovedarbeidstid, 0);
        ErstattGruppe(*FinnAnsatt(4), 4, 1, 1, 2025, 31, 12, 2030, 0, Hovedarbeidstid, 0);
        FinnAnsatt(5)->StartMnd = 2;
        FinnAnsatt(5)->StartAar = 2026;
        for (int m : {1, 2, 3})
            if (!FilFinnes(HentMaanedsfilnavn(m, 2026)))
                OpprettMaanedsfil(m, 2026);
        Dager(1, QDate(2025, 12, 15), QDate(2026, 1, 9), QString(), Stemplingsfikstur::Syk);
        Dager(1, QDate(2026, 1, 12), QDate(2026, 1, 16), QStringLiteral("8 11.5L 12 15.5"), ' ');
        Stemplingsfikstur::skrivDag(2, QDate(2026, 1, 29), QStringLiteral("8 11.5L 12 15.5"));
        Stemplingsfikstur::skrivDag(2, QDate(2026, 1, 30), QString(), Stemplingsfikstur::Syk);
        Stemplingsfikstur::skrivDag(2, QDate(2026, 2, 2), QString(), Stemplingsfikstur::Syk);
        Stemplingsfikstur::skrivDag(2, QDate(2026, 2, 3), QStringLiteral("8 11.5L 12 15.5"));
        // The stampings of employees 3 to 5 would count if they were let in.
        for (int nr = 3; nr <= 5; ++nr)
            Dager(nr, QDate(2026, 2, 2), QDate(2026, 2, 6), QStringLiteral("8 11.5L 12 15.5"), ' ');
    }

    void cleanup()
    {
        Stemplingsfikstur::lukk();
        DataPrefiks.clear();
        m_katalog.reset();
        m_miljoe.reset();
    }

    void alleAvdelinger()
    {
        Kvartalsberegning b(2026, 1, QDate(2026, 4, 8));
        FStatRec stat;
        int med = 0;
        QString feil;
        QStringList navn;
        const QStringList foer = Innhold();
        QVERIFY(b.Beregn(QStringLiteral("(Alle avdelinger)"), true, stat, med, feil,
                         [&](const Ansatt& a) { navn << QString::fromLatin1(a.Etternavn); }));
        QCOMPARE(med, 2);
        QCOMPARE(navn, (QStringList{QStringLiteral("Nummer 1"), QStringLiteral("Nummer 2")}));

        // Running in from 15 December: 17 days before and 9 inside, so past 16 days; no new case.
        const auto& kvinne = stat.Stillingstype[1].Kjonn[2].Mnd;
        QCOMPARE(kvinne[0].MDagsverk, 12);
        QCOMPARE(kvinne[0].FType[9].Antall, 0);
        QCOMPARE(kvinne[0].FType[9].Dager, 3.5f);
        QCOMPARE(kvinne[0].FType[10].Dager, 0.0f);
        QCOMPARE(kvinne[3].FType[9].Dager, 3.5f);

        // Self-certified over the month's end: one case in January, a day in each month.
        const auto& mann = stat.Stillingstype[2].Kjonn[1].Mnd;
        QCOMPARE(mann[0].MDagsverk, 2);
        QCOMPARE(mann[1].MDagsverk, 2);
        QCOMPARE(mann[0].FType[1].Antall, 1);
        QCOMPARE(mann[0].FType[1].Dager, 1.0f);
        QCOMPARE(mann[1].FType[1].Antall, 0);
        QCOMPARE(mann[1].FType[1].Dager, 1.0f);

        QCOMPARE(stat.SumTotalt.MDagsverk, 16);
        QCOMPARE(stat.Stillingstype[1].Kjonn[1].Mnd[3].MDagsverk, 0);
        QCOMPARE(stat.Stillingstype[2].Kjonn[2].Mnd[3].MDagsverk, 0);
        QCOMPARE(Sykestatistikk::SykeProsent(stat.SumTotalt), 34.38);
        QCOMPARE(Innhold(), foer);
    }

    void avdeling_data()
    {
        QTest::addColumn<QString>("avdeling");
        QTest::addColumn<int>("med");
        QTest::newRow("Salg") << QStringLiteral("SALG ") << 1;
        QTest::newRow("Økonomi") << QStringLiteral("Økonomi") << 1;
        QTest::newRow("all") << QString() << 2;
        QTest::newRow("none") << QStringLiteral("Lager") << 0;
    }

    void avdeling()
    {
        QFETCH(QString, avdeling);
        Kvartalsberegning b(2026, 1, QDate(2026, 4, 8));
        FStatRec stat;
        int med = -1;
        QString feil;
        QVERIFY(b.Beregn(avdeling, true, stat, med, feil));
        QTEST(med, "med");
    }

    // A missing month before or after the quarter holds no absence; a quarter month deleted after the
    // list was made ends the run only.
    void manglendeMaaned_data()
    {
        QTest::addColumn<int>("mnd");
        QTest::addColumn<int>("aar");
        QTest::addColumn<bool>("beregnet");
        QTest::addColumn<int>("lang"); // days over 16 of the full-time woman in January, in tenths
        // Without December her sick leave starts in January, a new case of 4 to 16 days.
        QTest::newRow("month before") << 12 << 2025 << true << 0;
        QTest::newRow("month after") << 4 << 2026 << true << 35;
        QTest::newRow("quarter month") << 2 << 2026 << false << 0;
    }

    void manglendeMaaned()
    {
        QFETCH(int, mnd);
        QFETCH(int, aar);
        QFETCH(bool, beregnet);
        if (FilFinnes(HentMaanedsfilnavn(mnd, aar)))
            QVERIFY(QFile::remove(HentMaanedsfilnavn(mnd, aar)));
        Kvartalsberegning b(2026, 1, QDate(2026, 4, 8));
        FStatRec stat;
        int med = -1;
        QString feil;
        QCOMPARE(b.Beregn(QString(), true, stat, med, feil), beregnet);
        QCOMPARE(feil, beregnet ? QString() : QStringLiteral("Finner ikke fil ") + HentMaanedsfilnavn(mnd, aar));
        QCOMPARE(med, beregnet ? 2 : 0);
        const Fstatmnd& jan = stat.Stillingstype[1].Kjonn[2].Mnd[0];
        QTEST(qRound(jan.FType[9].Dager * 10), "lang");
        QCOMPARE(qRound(Sykestatistikk::SykeDager(jan) * 10), beregnet ? 35 : 0);
        QVERIFY(m_miljoe->grensesnitt.alvorligeFeil.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestKvartalsberegning)
#include "tst_Kvartalsberegning.moc"
