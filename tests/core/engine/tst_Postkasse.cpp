#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/TypetFil.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Postkasse.h"
#include "tests/support/TestMiljoe.h"

using namespace Qt::StringLiterals;

// One employee's mailbox over the shared message files, and the new-message flag of his status
// record.

namespace {

Ansatt* leggTil(int nr, const QByteArray& fornavn, const QByteArray& etternavn)
{
    std::unique_ptr<Ansatt> a = NyAnsatt();
    a->AnsattNr = static_cast<std::uint16_t>(nr);
    a->Fornavn = fornavn;
    a->Etternavn = etternavn;
    AnsattListe.push_back(std::move(a));
    AntallAnsatte = static_cast<int>(AnsattListe.size());
    return AnsattListe.back().get();
}

MeldingRec melding(int avsender, int dato, double kl, const QByteArray& tekst, int lest = 0)
{
    MeldingRec m;
    m.Avsender = static_cast<std::uint16_t>(avsender);
    m.Dato = static_cast<std::uint16_t>(dato);
    m.Klokkeslett = kl;
    m.Tekst = tekst;
    m.Lest = static_cast<std::uint8_t>(lest);
    return m;
}

QByteArray lesAlt(const QString& navn)
{
    QFile f(DataFilNavn(navn));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QList<std::uint16_t> indeks()
{
    const QByteArray b = lesAlt(u"MESSAGE.NDX"_s);
    QList<std::uint16_t> ord;
    for (qsizetype i = 0; i + 1 < b.size(); i += 2)
        ord << static_cast<std::uint16_t>(static_cast<unsigned char>(b[i]) | static_cast<unsigned char>(b[i + 1]) << 8);
    return ord;
}

MeldingRec paaFil(int plass)
{
    const QByteArray b = lesAlt(u"MESSAGE.DTA"_s).mid(qsizetype(plass) * MeldingRec::Storrelse, MeldingRec::Storrelse);
    MeldingRec m;
    PakkUtMelding(reinterpret_cast<const unsigned char*>(b.constData()), static_cast<int>(b.size()), m);
    return m;
}

QList<QByteArray> tekster(const Postkasse& p)
{
    QList<QByteArray> t;
    for (const Postkassemelding& m : p.Meldinger())
        t << m.Melding.Tekst;
    return t;
}

AnsattStatus lesStatus(int nr)
{
    AnsattStatus s;
    LesStatusRecord(nr, s);
    return s;
}

} // namespace

class TestPostkasse : public QObject {
    Q_OBJECT

    TestMiljoe* m_miljoe = nullptr;
    TempKatalog* m_katalog = nullptr;
    FastKlokke m_klokke{QDateTime(QDate(2026, 12, 17), QTime(14, 30))};
    Ansatt* m_kari = nullptr;
    Ansatt* m_ola = nullptr;
    Ansatt* m_per = nullptr;
    const int m_idag = DagNr(17, 12, 2026);

private slots:
    void init()
    {
        m_miljoe = new TestMiljoe;
        m_katalog = new TempKatalog;
        Klokke::settAktiv(&m_klokke);
        DataPrefiks = m_katalog->sti() + QLatin1Char('/');
        FrigiAlleAnsatte();
        m_kari = leggTil(1, "Kari", "Nordmann");
        m_ola = leggTil(2, "Ola", "\x9Dvreb\x9B");
        m_per = leggTil(3, "Per", "Hansen");
        InnloggetAnsatt = m_kari;
        QFile(StatusFilnavn()).open(QIODevice::WriteOnly);
        for (int i = 0; i < 4; ++i)
            LeggTilStatusRecord();
    }
    void cleanup()
    {
        InnloggetAnsatt = nullptr;
        FrigiAlleAnsatte();
        Klokke::settAktiv(nullptr);
        DataPrefiks.clear();
        delete m_katalog;
        delete m_miljoe;
    }

    void rundtur()
    {
        {
            // The first message of empty files takes slot 0; both files grow by one record.
            Postkasse ola(m_ola, true);
            QVERIFY(!ola.ErEgen());
            QCOMPARE(ola.Antall(), 0);
            QVERIFY(ola.SendMelding(LagMelding(*m_kari, u"Ring meg"_s)));
            QCOMPARE(lesAlt(u"MESSAGE.DTA"_s).size(), MeldingRec::Storrelse);
            QCOMPARE(indeks(), QList<std::uint16_t>({2}));
            QCOMPARE(ola.Antall(), 1);
            QCOMPARE(ola.AntallUleste(), 0); // counting a sent message is not the mailbox's job
            QVERIFY(ola.SendMelding(LagMelding(*m_per, u"Møte kl 15"_s)));
        }
        Postkasse per(m_per, false);
        QVERIFY(per.SendMelding(LagMelding(*m_ola, u"Til Per"_s)));
        QCOMPARE(indeks(), QList<std::uint16_t>({2, 2, 3}));

        InnloggetAnsatt = m_ola;
        Postkasse ola(m_ola, true);
        QVERIFY(ola.ErEgen());
        QCOMPARE(tekster(ola), QList<QByteArray>({"Ring meg", "M\xF8te kl 15"}));
        QCOMPARE(ola.AntallUleste(), 2);
        // Loading again gives the same messages and counts.
        QCOMPARE(ola.LesPostkasse(), 2);
        QCOMPARE(ola.AntallUleste(), 2);

        ola.MerkAlleLest();
        QCOMPARE(paaFil(0).Lest, std::uint8_t(1));
        QCOMPARE(paaFil(1).Lest, std::uint8_t(1));
        QCOMPARE(ola.AntallUleste(), 2); // left as it was

        ola.Melding(1).Tekst = "Endret";
        QVERIFY(ola.SkrivMelding(1));
        QCOMPARE(paaFil(1).Tekst, QByteArray("Endret"));

        // A deleted message keeps its text on file; sender and index say the slot is free.
        QVERIFY(ola.SlettMelding(0));
        QCOMPARE(ola.Antall(), 1);
        QCOMPARE(indeks(), QList<std::uint16_t>({LedigPlass, 2, 3}));
        QCOMPARE(paaFil(0).Avsender, LedigPlass);
        QCOMPARE(paaFil(0).Tekst, QByteArray("Ring meg"));
        QVERIFY(!ola.SlettMelding(5));

        // The next message to anybody takes the freed slot.
        QVERIFY(per.SendMelding(LagMelding(*m_kari, u"Gjenbruk"_s)));
        QCOMPARE(indeks(), QList<std::uint16_t>({3, 2, 3}));
        QCOMPARE(paaFil(0).Tekst, QByteArray("Gjenbruk"));
        QCOMPARE(per.Meldinger().back().Plass, 0);

        // Emptying a mailbox frees every slot of his on file.
        per.TomPostkasse();
        QCOMPARE(indeks(), QList<std::uint16_t>({LedigPlass, 2, LedigPlass}));
        QCOMPARE(Postkasse(m_per, false).Antall(), 0);
    }

    void lagMelding()
    {
        m_klokke.sett(QDateTime(QDate(2026, 12, 17), QTime(9, 15, 36, 360)));
        const MeldingRec m = LagMelding(*m_per, u"Æ ø å ’ "_s + QString(50, u'x'));
        QCOMPARE(m.Avsender, std::uint16_t(3));
        QCOMPARE(m.Dato, std::uint16_t(m_idag));
        QCOMPARE(m.Klokkeslett, 9.0 + 15 / 60.0 + 36 / 3600.0 + 360 / 3600000.0);
        QCOMPARE(m.Lest, std::uint8_t(0));
        // As typed, in the Windows code page: no DOS letters when storing.
        QCOMPARE(m.Tekst, QByteArray("\xC6 \xF8 \xE5 \x92 ") + QByteArray(37, 'x'));
    }

    void eldsteFoerstEtterLasting()
    {
        // Slot order is not time order. Two messages of the same moment end up as the quicksort
        // leaves them, the same in every program.
        Postkasse ola(m_ola, false);
        ola.LeggTilMelding(melding(1, m_idag, 12.0, "c"));
        ola.LeggTilMelding(melding(1, m_idag - 1, 23.99, "b"));
        ola.LeggTilMelding(melding(1, m_idag, 8.0, "l1"));
        ola.LeggTilMelding(melding(1, m_idag - 2, 16.0, "a"));
        ola.LeggTilMelding(melding(1, m_idag, 8.0, "l2"));
        QCOMPARE(Postkasse(m_ola, false).Meldinger().size(), size_t(5));
        QCOMPARE(tekster(Postkasse(m_ola, false)), QList<QByteArray>({"a", "b", "l2", "l1", "c"}));

        Postkasse igjen(m_ola, false);
        igjen.SendMelding(melding(1, m_idag, 13.0, "ny"));
        QCOMPARE(tekster(igjen).back(), QByteArray("ny"));
    }

    void feltTekster_data()
    {
        QTest::addColumn<int>("kolonne");
        QTest::addColumn<int>("rad");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("avsender") << 0 << 1 << u"Ola Øvrebø"_s;
        QTest::newRow("avsender som har sluttet") << 0 << 2 << u"(har sluttet !)"_s;
        QTest::newRow("dato") << 1 << 1 << u"16/12"_s;
        QTest::newRow("klokken") << 2 << 1 << u"14.30"_s;
        QTest::newRow("klokken, sekunder rundet til minutt") << 2 << 2 << u"8.06"_s;
        QTest::newRow("tekst med DOS-bokstaver") << 3 << 1 << u"På møte"_s;
        QTest::newRow("tekst i Windows-tegn") << 3 << 2 << u"Kom på kontoret"_s;
        QTest::newRow("ny") << 4 << 1 << u"Ny"_s;
        QTest::newRow("lest") << 4 << 2 << u"Lest"_s;
        QTest::newRow("rad 0") << 3 << 0 << QString();
        QTest::newRow("rad etter siste") << 3 << 3 << QString();
        QTest::newRow("ukjent kolonne") << 5 << 1 << QString();
    }
    void feltTekster()
    {
        QFETCH(int, kolonne);
        QFETCH(int, rad);
        QFETCH(QString, tekst);
        {
            Postkasse per(m_per, false);
            per.LeggTilMelding(melding(2, m_idag - 1, 14.5, "P\x86 m\x9Bte"));
            per.LeggTilMelding(melding(77, m_idag, 8.0 + 5 / 60.0 + 59 / 3600.0, "Kom p\xE5 kontoret", 1));
        }
        QCOMPARE(Postkasse(m_per, false).MeldingFeltTekst(kolonne, rad), tekst);
    }
    void tomPostkasseHarIngenFeltTekster() { QCOMPARE(Postkasse(m_per, false).MeldingFeltTekst(3, 1), QString()); }

    void femhundreMeldingerErGrensen()
    {
        Postkasse per(m_per, false);
        for (int i = 0; i < Postkasse::MaksAntall; ++i)
            QVERIFY(per.SendMelding(melding(1, m_idag, i / 100.0, QByteArray::number(i), i % 2)));
        // The 501st drops the oldest (an unread one) first and takes its slot.
        QVERIFY(per.SendMelding(melding(1, m_idag, 20.0, "501")));
        QCOMPARE(per.Antall(), 500);
        QCOMPARE(per.Meldinger().front().Melding.Tekst, QByteArray("1"));
        QCOMPARE(per.Meldinger().back().Plass, 0);
        QCOMPARE(indeks().size(), 500);

        // A mailbox that holds more on file (two senders at once) is loaded whole, and the next
        // message brings it back to 500.
        Postkasse annen(m_per, false);
        annen.LeggTilMelding(melding(1, m_idag, 21.0, "502"));
        annen.LeggTilMelding(melding(1, m_idag, 22.0, "503"));
        Postkasse full(m_per, false);
        QCOMPARE(full.Antall(), 502);
        QVERIFY(full.SendMelding(melding(1, m_idag, 23.0, "504")));
        QCOMPARE(full.Antall(), 500);
        QCOMPARE(full.Meldinger().front().Melding.Tekst, QByteArray("4"));
        QCOMPARE(Postkasse(m_per, false).Antall(), 500);
        QCOMPARE(indeks().count(std::uint16_t(3)), 500);
    }

    void gammelPostkasseSkriverIkkeOverNyMelding()
    {
        Postkasse ola(m_ola, false);
        ola.SendMelding(melding(1, m_idag, 9.0, "gammel"));
        Postkasse gammel(m_ola, false); // loaded before the message is deleted elsewhere
        QVERIFY(ola.SlettMelding(0));
        Postkasse per(m_per, false);
        per.SendMelding(melding(1, m_idag, 10.0, "til Per"));
        QCOMPARE(per.Meldinger().back().Plass, 0);

        // The old mailbox of Ola still lists the message, but slot 0 now holds Per's.
        gammel.Melding(0).Lest = 1;
        QVERIFY(!gammel.SkrivMelding(0));
        QVERIFY(gammel.SlettMelding(0));
        gammel.MerkAlleLest();
        QCOMPARE(indeks(), QList<std::uint16_t>({3}));
        QCOMPARE(paaFil(0), melding(1, m_idag, 10.0, "til Per"));

        // The same holds when the slot went to a newer message of his own.
        Postkasse gammel2(m_per, false);
        QVERIFY(per.SlettMelding(0));
        per.SendMelding(melding(2, m_idag, 11.0, "nyere"));
        QVERIFY(!gammel2.FrigiMeldingsplass(0));
        QCOMPARE(Postkasse(m_per, false).Meldinger().front().Melding.Tekst, QByteArray("nyere"));
    }

    void nyMeldingEndrerBareFlagget()
    {
        AnsattStatus s;
        s.Melding = "P\x86 ferie";
        s.Inne = 0;
        QVERIFY(SkrivStatusRecord(2, s));
        m_ola->Status = s;

        // Another program stamps him in after his status was read here.
        AnsattStatus annet = s;
        annet.Inne = 1;
        annet.Prosjektnr = 42;
        QVERIFY(SkrivStatusRecord(2, annet));

        QVERIFY(SettNyMelding(*m_ola));
        AnsattStatus vent = annet;
        vent.NyMelding = 1;
        QCOMPARE(lesStatus(2), vent);
        QCOMPARE(m_ola->Status.NyMelding, std::uint8_t(1));
        QCOMPARE(m_ola->Status.Inne, std::uint8_t(0)); // his copy in memory keeps its other fields

        // Reading all his messages clears the flag and nothing else.
        annet.TilbakeKl = 15.5;
        annet.NyMelding = 1;
        QVERIFY(SkrivStatusRecord(2, annet));
        Postkasse(m_ola, false).MerkAlleLest();
        vent = annet;
        vent.NyMelding = 0;
        QCOMPARE(lesStatus(2), vent);
        QCOMPARE(m_ola->Status.NyMelding, std::uint8_t(0));
    }

    void nyMeldingRoerIkkeUkjenteBytes()
    {
        // Bytes that unpacking does not keep (the filler at the end, text behind a length byte)
        // stay as they were.
        QFile f(StatusFilnavn());
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek(2 * AnsattStatus::Storrelse));
        QByteArray post(AnsattStatus::Storrelse, '\x5A');
        post[0] = 3;
        post[115] = 0;
        QCOMPARE(f.write(post), qint64(post.size()));
        f.close();
        QVERIFY(SettNyMelding(*m_ola));
        post[115] = 1;
        QCOMPARE(lesAlt(u"STATUS3.DTA"_s).mid(2 * AnsattStatus::Storrelse, AnsattStatus::Storrelse), post);
    }

    void nyMeldingUtenStatusPost()
    {
        const QByteArray foer = lesAlt(u"STATUS3.DTA"_s);
        Ansatt* ny = leggTil(9, "Ny", "Ansatt");
        QVERIFY(!SettNyMelding(*ny));
        QCOMPARE(lesAlt(u"STATUS3.DTA"_s), foer);
    }

    void avkuttetMeldingsfilGirIOFeil()
    {
        {
            Postkasse ola(m_ola, false);
            ola.SendMelding(melding(1, m_idag, 9.0, "en"));
            ola.SendMelding(melding(1, m_idag, 9.5, "to"));
        }
        QFile f(DataFilNavn(u"MESSAGE.DTA"_s));
        QVERIFY(f.resize(MeldingRec::Storrelse + 30));
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, Postkasse(m_ola, false));
        QCOMPARE(m_miljoe->grensesnitt.alvorligeFeil,
                 QStringList(u"Ukjent I/O feil : "_s + DataFilNavn(u"MESSAGE.DTA"_s)));
        // Somebody else's mailbox is not touched by it.
        QCOMPARE(Postkasse(m_per, false).Antall(), 0);
    }

    void halvtIndeksordBrukesIkke()
    {
        {
            Postkasse ola(m_ola, false);
            ola.SendMelding(melding(1, m_idag, 9.0, "en"));
        }
        QFile f(DataFilNavn(u"MESSAGE.NDX"_s));
        QVERIFY(f.open(QIODevice::Append));
        f.write("\x03", 1);
        f.close();
        Postkasse per(m_per, false);
        QCOMPARE(per.Antall(), 0);
        QVERIFY(per.SendMelding(melding(1, m_idag, 10.0, "to")));
        QCOMPARE(per.Meldinger().back().Plass, 1);
        QCOMPARE(indeks(), QList<std::uint16_t>({2, 3}));
    }

    // An index grown far beyond the message file (damage) costs only the slots the message file
    // holds: the slots after them count as free, the file is named once, and a new message goes
    // right after the last one, never out at the index's end.
    void indeksLengreEnnMeldingsfilen()
    {
        {
            Postkasse ola(m_ola, false);
            ola.SendMelding(melding(1, m_idag, 9.0, "en"));
        }
        QFile f(DataFilNavn(u"MESSAGE.NDX"_s));
        constexpr qint64 Stor = qint64(256) * 1024 * 1024;
        QVERIFY(f.resize(Stor));
        QElapsedTimer tid;
        tid.start();
        Postkasse ola(m_ola, false);
        QCOMPARE(ola.Antall(), 1);
        Postkasse per(m_per, false);
        QCOMPARE(per.Antall(), 0);
        QVERIFY(per.SendMelding(melding(1, m_idag, 10.0, "to")));
        QCOMPARE(per.Meldinger().back().Plass, 1);
        QVERIFY2(tid.elapsed() < 3000, qPrintable(QString::number(tid.elapsed())));
        QCOMPARE(lesAlt(u"MESSAGE.DTA"_s).size(), 2 * MeldingRec::Storrelse);
        QCOMPARE(QFileInfo(f).size(), Stor);
        QCOMPARE(m_miljoe->grensesnitt.meldinger,
                 QStringList{u"Filen "_s + DataFilNavn(u"MESSAGE.NDX"_s) + u" har 134217728 plasser, men "_s +
                             DataFilNavn(u"MESSAGE.DTA"_s) +
                             u" har bare 1 meldinger. Plassene etter dem regnes som ledige."_s});
        QVERIFY(m_miljoe->grensesnitt.alvorligeFeil.isEmpty());
    }

    void uleseligKatalogErAlvorlig()
    {
        DataPrefiks = m_katalog->fil(u"finnes-ikke/"_s);
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, Postkasse(m_ola, false));
        QCOMPARE(m_miljoe->grensesnitt.alvorligeFeil.size(), 1);
    }

    void utenEierLastesIngenting()
    {
        Postkasse ingen(nullptr, true);
        QCOMPARE(ingen.Antall(), 0);
        QVERIFY(!ingen.LeggTilMelding(melding(1, m_idag, 9.0, "x")));
        QVERIFY(indeks().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPostkasse)
#include "tst_Postkasse.moc"
