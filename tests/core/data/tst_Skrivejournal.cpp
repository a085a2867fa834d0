#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTest>
#include <limits>

#include "core/data/AarsTotal.h"
#include "core/data/AnsattStatus.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Korreksjon.h"
#include "core/data/LaasFil.h"
#include "core/data/Skrivejournal.h"
#include "core/data/TypetFil.h"
#include "tests/support/Skriveavbrudd.h"
#include "tests/support/TestMiljoe.h"

// An operation's records written through the employee's write journal, with the program killed at
// chosen bytes of its writes (the writer's seam cuts a write there and the "kill" unwinds the
// stack, as a dying program leaves its files).

namespace {

constexpr int Ansatt = 2;
constexpr int PostStr = 3121;

using Skriveavbrudd::Drept;
using Skriveavbrudd::drepVed;
using Skriveavbrudd::stiFor;

QByteArray lesFil(const QString& navn)
{
    QFile f(navn);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void skrivFil(const QString& navn, const QByteArray& innhold)
{
    QFile f(navn);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(innhold), innhold.size());
}

quint32 crc32(const QByteArray& data)
{
    quint32 c = 0xFFFFFFFFu;
    for (const char b : data) {
        c ^= static_cast<quint8>(b);
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

void settTall(QByteArray& data, qsizetype pos, quint32 verdi)
{
    for (int i = 0; i < 4; ++i)
        data[pos + i] = char((verdi >> (8 * i)) & 0xFF);
}

// One entry of a journal as another program (or damage) may have left it, checksums right.
struct Journalpost {
    quint8 type = 0; // 0 whole record, 1 shared record, 2 append
    QByteArray navn;
    qint64 posisjon = 0;
    QByteArray bilde;
    quint32 postStorrelse = 0;
};

template <typename T> void leggTilTall(QByteArray& ut, T verdi)
{
    for (std::size_t i = 0; i < sizeof(T); ++i)
        ut.append(char((quint64(verdi) >> (8 * i)) & 0xFF));
}

QByteArray lagJournal(const QList<Journalpost>& poster)
{
    QByteArray ut("KVJ1");
    leggTilTall<quint32>(ut, 0);
    leggTilTall<quint32>(ut, quint32(poster.size()));
    for (const Journalpost& p : poster) {
        const qsizetype start = ut.size();
        leggTilTall<quint8>(ut, p.type);
        leggTilTall<quint16>(ut, quint16(p.navn.size()));
        ut.append(p.navn);
        leggTilTall<qint64>(ut, p.posisjon);
        leggTilTall<quint32>(ut, quint32(p.bilde.size()));
        // A shared record names one field it owns: all of it.
        leggTilTall<quint16>(ut, p.type == 1 ? 1 : 0);
        if (p.type == 1) {
            leggTilTall<quint16>(ut, 0);
            leggTilTall<quint16>(ut, quint16(p.bilde.size()));
        }
        if (p.type == 2)
            leggTilTall<quint32>(ut, p.postStorrelse);
        ut.append(p.bilde);
        leggTilTall<quint32>(ut, crc32(ut.mid(start)));
    }
    settTall(ut, 4, quint32(ut.size() + 8));
    leggTilTall<quint32>(ut, quint32(ut.size() + 8));
    leggTilTall<quint32>(ut, crc32(ut));
    return ut;
}

// An emptied journal has lost its mark, whatever it still holds after it.
bool journalTom()
{
    return !lesFil(Skrivejournal::journalFilnavn(2)).startsWith("KVJ1");
}

QByteArray post(char fyll)
{
    return QByteArray(PostStr, fyll);
}

QByteArray aarspost(char fyll)
{
    return QByteArray(AarsTotal::Storrelse, fyll);
}

// A correction of the employee: his number in bytes 1-2, the rest of it the filling.
QByteArray korreksjon(char fyll, int ansatt = Ansatt)
{
    QByteArray k(Korreksjon::Storrelse, fyll);
    k[1] = char(ansatt & 0xFF);
    k[2] = char(ansatt >> 8);
    return k;
}

bool taLaas()
{
    QByteArray navn("Test");
    QByteArray stasjon("PC");
    return TaLaas(Ansatt, navn, 0, stasjon);
}

} // namespace

Q_DECLARE_METATYPE(Journalpost)

class TestSkrivejournal : public QObject {
    Q_OBJECT

    TestMiljoe* m_miljoe = nullptr;
    TempKatalog* m_katalog = nullptr;

    QString maaned() const { return DataFilNavn(QStringLiteral("M2026-3.DTA")); }
    QString aar() const { return DataFilNavn(QStringLiteral("TOT2026.DTA")); }

private slots:
    void init()
    {
        m_miljoe = new TestMiljoe;
        m_katalog = new TempKatalog;
        DataPrefiks = m_katalog->sti() + QLatin1Char('/');
        skrivFil(maaned(), post('a') + post('a') + post('a') + post('a'));
        skrivFil(aar(), aarspost('a').repeated(6));
    }
    void cleanup()
    {
        SettSkriveinngrep({});
        Skrivejournal::settBrukt(true);
        FrigiLaas(Ansatt, 0);
        DataPrefiks.clear();
        delete m_katalog;
        delete m_miljoe;
    }

    // Inside an operation, what it has written is what it reads back, as it would be without the
    // journal: a later step that reads a record the operation already changed (a year summed from
    // months just saved, corrections just appended) must see the change, not the file as it was.
    void lesingerSerDetSomErSkrevet()
    {
        QVERIFY(taLaas());
        const QString korreksjoner = DataFilNavn(QStringLiteral("K2026-3.DTA"));
        skrivFil(korreksjoner, korreksjon('a', 7));
        TypetFil fil;
        QVERIFY(AapneFil(fil, PostStr, maaned(), LesDelAlle));
        QByteArray lest(PostStr, '\0');
        {
            Skrivejournal journal(Ansatt);
            const QByteArray ny = post('b');
            QVERIFY(SkrivPostGjennomJournal(Ansatt, maaned(), PostStr, Ansatt, ny.constData()));
            journal.leggTilTillegg(korreksjoner, Korreksjon::Storrelse, korreksjon('n'));
            QVERIFY(fil.lesPost(Ansatt, lest.data()));
            QCOMPARE(lest, ny);
            QVERIFY(fil.lesPost(Ansatt - 1, lest.data()));
            QCOMPARE(lest, post('a'));
            QCOMPARE(Skrivejournal::innsamledeTillegg(korreksjoner), korreksjon('n'));
            QCOMPARE(Skrivejournal::innsamledeTillegg(maaned()), QByteArray());
            // Still only collected: the file is as it was until the operation is finished.
            QCOMPARE(lesFil(maaned()).mid(Ansatt * PostStr, PostStr), post('a'));
            journal.fullfoer();
        }
        QCOMPARE(lesFil(maaned()).mid(Ansatt * PostStr, PostStr), post('b'));
        QCOMPARE(lesFil(korreksjoner), korreksjon('a', 7) + korreksjon('n'));
        QCOMPARE(Skrivejournal::innsamledeTillegg(korreksjoner), QByteArray());
    }

    // A program is killed at a byte of the journal or of a record. The next holder of the lock
    // writes a whole journal again and throws away one that is incomplete or damaged; the records
    // are then either all new or all as they were, never torn.
    void naesteHolderFullforerEllerForkaster_data()
    {
        QTest::addColumn<QString>("fil");
        QTest::addColumn<qint64>("ved");
        QTest::addColumn<int>("vrengJournalbyte");
        QTest::addColumn<bool>("nye");
        QTest::newRow("killed between the pages of the month record") << "M2026-3.DTA" << qint64(-1) << -1 << true;
        QTest::newRow("killed inside the year record") << "TOT2026.DTA" << qint64(20) << -1 << true;
        QTest::newRow("journal cut inside its header") << "2-0.JNL" << qint64(6) << -1 << false;
        QTest::newRow("journal cut inside the first image") << "2-0.JNL" << qint64(2000) << -1 << false;
        // Head 12 bytes, the month's entry 3153, the year's 78, the tail 8.
        QTest::newRow("journal cut after its first entry") << "2-0.JNL" << qint64(12 + 3153) << -1 << false;
        QTest::newRow("journal cut before its last byte") << "2-0.JNL" << qint64(3250) << -1 << false;
        QTest::newRow("journal whole but one image byte changed") << "M2026-3.DTA" << qint64(-1) << 1000 << false;
    }

    void naesteHolderFullforerEllerForkaster()
    {
        QFETCH(QString, fil);
        QFETCH(qint64, ved);
        QFETCH(int, vrengJournalbyte);
        QFETCH(bool, nye);
        const QByteArray gammelMaaned = lesFil(maaned());
        const QByteArray gammeltAar = lesFil(aar());
        QByteArray nyMaaned = gammelMaaned;
        nyMaaned.replace(Ansatt * PostStr, PostStr, post('b'));
        QByteArray nyttAar = gammeltAar;
        nyttAar.replace(Ansatt * AarsTotal::Storrelse, AarsTotal::Storrelse, aarspost('b'));

        QVERIFY(taLaas());
        drepVed(fil, ved);
        {
            Skrivejournal journal(Ansatt);
            journal.leggTil(maaned(), Ansatt * PostStr, post('b'));
            journal.leggTil(aar(), Ansatt * AarsTotal::Storrelse, aarspost('b'));
            QVERIFY_THROWS_EXCEPTION(Drept, journal.fullfoer());
        }
        FrigiLaas(Ansatt, 0);
        const QByteArray etterDrap = lesFil(maaned());
        if (fil.endsWith(u".JNL")) {
            // Nothing is written before the journal is whole.
            QCOMPARE(etterDrap, gammelMaaned);
            QCOMPARE(lesFil(aar()), gammeltAar);
        } else {
            QVERIFY(etterDrap != gammelMaaned);
        }
        if (vrengJournalbyte >= 0) {
            QByteArray j = lesFil(Skrivejournal::journalFilnavn(Ansatt));
            j[vrengJournalbyte] = char(j[vrengJournalbyte] ^ 0x01);
            skrivFil(Skrivejournal::journalFilnavn(Ansatt), j);
        }

        QVERIFY(taLaas());
        QVERIFY(journalTom());
        if (nye) {
            QCOMPARE(lesFil(maaned()), nyMaaned);
            QCOMPARE(lesFil(aar()), nyttAar);
        } else {
            QCOMPARE(lesFil(maaned()), etterDrap);
        }
        // A second holder finds nothing left to do.
        FrigiLaas(Ansatt, 0);
        QVERIFY(taLaas());
        QCOMPARE(lesFil(maaned()), nye ? nyMaaned : etterDrap);
    }

    // The status record is shared: a replay puts back only the fields the operation owned, so a
    // new-message flag and a message set by another program after the kill survive, and a balance
    // the operation moved is set to its result, not moved a second time.
    void statusFletterBareEgneFelter()
    {
        skrivFil(StatusFilnavn(), QByteArray(AnsattStatus::Storrelse * 4, '\0'));
        AnsattStatus foer;
        foer.Avspasering = 10.0;
        foer.Melding = "Kontor";
        QVERIFY(SkrivStatusRecord(Ansatt, foer));

        QVERIFY(taLaas());
        drepVed(QStringLiteral("M2026-3.DTA"), -1);
        {
            Skrivejournal journal(Ansatt);
            journal.leggTilFletting(
                StatusFilnavn(), Ansatt * AnsattStatus::Storrelse, AnsattStatus::Storrelse, [](QByteArray& bytes) {
                    AnsattStatus s;
                    PakkUtStatus(reinterpret_cast<const unsigned char*>(bytes.constData()), int(bytes.size()), s);
                    const AnsattStatus lest = s;
                    s.Inne = 1;
                    s.SisteStemplingDag = 3;
                    s.Avspasering += 1.5;
                    AnsattStatus::Post p{};
                    PakkStatus(s, p);
                    bytes = QByteArray(reinterpret_cast<const char*>(p.data()), p.size());
                    return UlikeStatusfelter(lest, s);
                });
            journal.leggTil(maaned(), Ansatt * PostStr, post('b'));
            QVERIFY_THROWS_EXCEPTION(Drept, journal.fullfoer());
        }
        FrigiLaas(Ansatt, 0);

        // Another program sends him a message meanwhile and puts his status back by one field.
        AnsattStatus annen;
        QVERIFY(LesStatusRecord(Ansatt, annen));
        QCOMPARE(int(annen.Inne), 1);
        annen.NyMelding = 1;
        annen.Melding = "Ring meg";
        annen.Inne = 0;
        QVERIFY(SkrivStatusRecord(Ansatt, annen));

        QVERIFY(taLaas());
        AnsattStatus etter;
        QVERIFY(LesStatusRecord(Ansatt, etter));
        QCOMPARE(int(etter.NyMelding), 1);
        QCOMPARE(etter.Melding, QByteArray("Ring meg"));
        QCOMPARE(int(etter.Inne), 1);
        QCOMPARE(int(etter.SisteStemplingDag), 3);
        QCOMPARE(etter.Avspasering, 11.5);
        QCOMPARE(lesFil(maaned()).mid(Ansatt * PostStr, PostStr), post('b'));
    }

    // Finished writes leave an empty journal; without the timesheet lock no journal is written.
    void fullfoertJournalErTom_data()
    {
        QTest::addColumn<bool>("medLaas");
        QTest::newRow("holding the timesheet lock") << true;
        QTest::newRow("without the lock") << false;
    }

    void fullfoertJournalErTom()
    {
        QFETCH(bool, medLaas);
        if (medLaas)
            QVERIFY(taLaas());
        qint64 journalStorrelse = -1;
        SettSkriveinngrep({[&](int fd, qint64, qint64) -> qint64 {
                               if (stiFor(fd).endsWith(u"M2026-3.DTA"))
                                   journalStorrelse = QFileInfo(Skrivejournal::journalFilnavn(Ansatt)).exists()
                                                          ? QFileInfo(Skrivejournal::journalFilnavn(Ansatt)).size()
                                                          : 0;
                               return 0;
                           },
                           {}});
        {
            Skrivejournal journal(Ansatt);
            journal.leggTil(maaned(), Ansatt * PostStr, post('c'));
            journal.fullfoer();
        }
        QCOMPARE(lesFil(maaned()).mid(Ansatt * PostStr, PostStr), post('c'));
        // While the record was written the journal held it, and afterwards nothing.
        QCOMPARE(journalStorrelse > PostStr, medLaas);
        QCOMPARE(QFileInfo(Skrivejournal::journalFilnavn(Ansatt)).exists(), medLaas);
        QVERIFY(journalTom());
    }

    // Records appended by an operation (corrections) are there exactly once after a replay: not
    // written yet, cut off inside, written whole, or with another program's record appended over a
    // cut-off tail meanwhile.
    void tilleggFinnesEnGang_data()
    {
        QTest::addColumn<QString>("fil");
        QTest::addColumn<qint64>("ved");
        QTest::addColumn<bool>("annenLeggerTil");
        QTest::addColumn<QByteArray>("vent");
        const QByteArray a = korreksjon('a', 7);
        const QByteArray n = korreksjon('n');
        const QByteArray o = korreksjon('o');
        const QByteArray x = korreksjon('x', 7);
        QTest::newRow("killed before the append") << "M2026-3.DTA" << qint64(-1) << false << a + n + o;
        QTest::newRow("killed inside the append") << "K2026-3.DTA" << qint64(150) << false << a + n + o;
        QTest::newRow("killed after the append") << "TOT2026.DTA" << qint64(20) << false << a + n + o;
        QTest::newRow("another program appended over the cut-off tail")
            << "K2026-3.DTA" << qint64(150) << true << a + x + n + o;
    }

    void tilleggFinnesEnGang()
    {
        QFETCH(QString, fil);
        QFETCH(qint64, ved);
        QFETCH(bool, annenLeggerTil);
        QFETCH(QByteArray, vent);
        const QString korreksjoner = DataFilNavn(QStringLiteral("K2026-3.DTA"));
        skrivFil(korreksjoner, korreksjon('a', 7));
        QVERIFY(taLaas());
        drepVed(fil, ved);
        {
            Skrivejournal journal(Ansatt);
            journal.leggTil(maaned(), Ansatt * PostStr, post('b'));
            journal.leggTilTillegg(korreksjoner, Korreksjon::Storrelse, korreksjon('n'));
            journal.leggTilTillegg(korreksjoner, Korreksjon::Storrelse, korreksjon('o'));
            journal.leggTil(aar(), Ansatt * AarsTotal::Storrelse, aarspost('b'));
            QVERIFY_THROWS_EXCEPTION(Drept, journal.fullfoer());
        }
        FrigiLaas(Ansatt, 0);
        if (annenLeggerTil) {
            // Appends at the last whole record, as every appender does.
            QFile f(korreksjoner);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.seek(f.size() / Korreksjon::Storrelse * Korreksjon::Storrelse));
            f.write(korreksjon('x', 7));
            f.resize(f.pos());
        }
        QVERIFY(taLaas());
        QCOMPARE(lesFil(korreksjoner), vent);
        QCOMPARE(lesFil(maaned()).mid(Ansatt * PostStr, PostStr), post('b'));
        QVERIFY(journalTom());
    }

    // A journal is the data directory's own: one that names a file outside it is damage and is
    // thrown away, whatever its checksums say.
    void journalUtenforKatalogenForkastes()
    {
        QVERIFY(taLaas());
        drepVed(QStringLiteral("M2026-3.DTA"), -1);
        {
            Skrivejournal journal(Ansatt);
            journal.leggTil(maaned(), Ansatt * PostStr, post('b'));
            QVERIFY_THROWS_EXCEPTION(Drept, journal.fullfoer());
        }
        FrigiLaas(Ansatt, 0);
        const QByteArray etterDrap = lesFil(maaned());
        // The same journal with the name made to climb out of the folder.
        QByteArray j = lesFil(Skrivejournal::journalFilnavn(Ansatt));
        const qsizetype navn = j.indexOf("M2026-3.DTA");
        QVERIFY(navn > 0);
        j.replace(navn, 11, "../../x.DTA");
        // Checksums made right again, so that only the name gives it away.
        const qsizetype postSlutt = j.size() - 8 - 4;
        settTall(j, postSlutt, crc32(j.mid(12, postSlutt - 12)));
        settTall(j, j.size() - 4, crc32(j.left(j.size() - 4)));
        skrivFil(Skrivejournal::journalFilnavn(Ansatt), j);
        QVERIFY(taLaas());
        QCOMPARE(lesFil(maaned()), etterDrap);
        QVERIFY(journalTom());
    }

    // A whole journal with any entry that is not one of the employee's own records at his place,
    // one record long, is set aside whole: renamed, logged and shown once. No file of the data
    // directory changes, none grows, and the lock is taken all the same. So is a journal whose
    // replay fails.
    void fremmedJournalLeggesTilSide_data()
    {
        QTest::addColumn<QList<Journalpost>>("poster");
        QTest::addColumn<QString>("grunn");
        const qint64 minPost = qint64(Ansatt) * PostStr;
        const Journalpost egenMaaned{0, "M2026-3.DTA", minPost, post('b'), 0};
        const Journalpost status{1, "STATUS3.DTA", qint64(Ansatt) * AnsattStatus::Storrelse,
                                 QByteArray(AnsattStatus::Storrelse, 'b'), 0};
        QTest::newRow("employee register")
            << QList<Journalpost>{{0, "ANSATTE.DTA", qint64(1) << 32, QByteArray(100, 'b'), 0}}
            << "ANSATTE.DTA er ikke en av ansattens filer";
        QTest::newRow("system register") << QList<Journalpost>{{0, "SYSTEM.CTL", 0, QByteArray(138, 'b'), 0}}
                                         << "SYSTEM.CTL er ikke en av ansattens filer";
        QTest::newRow("absence codes, after a right month record")
            << QList<Journalpost>{egenMaaned, {0, "FKODER.DTA", 0, QByteArray(42, 'b'), 0}}
            << "FKODER.DTA er ikke en av ansattens filer";
        QTest::newRow("a name that climbs out of the folder")
            << QList<Journalpost>{{0, "../../x.DTA", 0, post('b'), 0}} << "../../x.DTA er ikke en av ansattens filer";
        QTest::newRow("status record a terabyte out")
            << QList<Journalpost>{{1, "STATUS3.DTA", qint64(1) << 40, QByteArray(AnsattStatus::Storrelse, 'b'), 0}}
            << "posten til STATUS3.DTA ligger på posisjon 1099511627776";
        QTest::newRow("year record at the largest offset")
            << QList<Journalpost>{{0, "TOT2026.DTA", std::numeric_limits<qint64>::max() - 10, aarspost('b'), 0}}
            << "posten til TOT2026.DTA ligger på posisjon";
        QTest::newRow("another employee's month record")
            << QList<Journalpost>{status, {0, "M2026-3.DTA", minPost + PostStr, post('b'), 0}}
            << "posten til M2026-3.DTA ligger på posisjon 9363";
        QTest::newRow("two month records in one")
            << QList<Journalpost>{{0, "M2026-3.DTA", minPost, post('b').repeated(2), 0}}
            << "posten til M2026-3.DTA er ikke én hel post";
        QTest::newRow("month record as a shared one") << QList<Journalpost>{{1, "M2026-3.DTA", minPost, post('b'), 0}}
                                                      << "posten til M2026-3.DTA er ikke én hel post";
        QTest::newRow("another employee's correction")
            << QList<Journalpost>{{2, "K2026-3.DTA", Korreksjon::Storrelse, korreksjon('n', 3), Korreksjon::Storrelse}}
            << "korreksjonen i K2026-3.DTA er ikke ansattens";
        QTest::newRow("his correction appended with another's")
            << QList<Journalpost>{{2, "K2026-3.DTA", Korreksjon::Storrelse, korreksjon('n') + korreksjon('n', 3),
                                   Korreksjon::Storrelse}}
            << "korreksjonen i K2026-3.DTA er ikke ansattens";
        QTest::newRow("a cancellation over another employee's correction")
            << QList<Journalpost>{{0, "K2026-3.DTA", 0, korreksjon('n'), 0}}
            << "korreksjonen i K2026-3.DTA er ikke ansattens";
        QTest::newRow("a cancellation past the file's end")
            << QList<Journalpost>{{0, "K2026-3.DTA", Korreksjon::Storrelse, korreksjon('n'), 0}}
            << "korreksjonen i K2026-3.DTA er ikke ansattens";
        QTest::newRow("a correction far beyond the file's end")
            << QList<Journalpost>{{2, "K2026-3.DTA", qint64(Korreksjon::Storrelse) << 30, korreksjon('n'),
                                   Korreksjon::Storrelse}}
            << "en post i K2026-3.DTA ligger etter filens slutt";
        QTest::newRow("a month file that cannot be written")
            << QList<Journalpost>{{0, "M2026-4.DTA", minPost, post('b'), 0}}
            << "M2026-4.DTA kan ikke åpnes (I/O feil 5)";
    }

    void fremmedJournalLeggesTilSide()
    {
        QFETCH(QList<Journalpost>, poster);
        QFETCH(QString, grunn);
        skrivFil(StatusFilnavn(), QByteArray(AnsattStatus::Storrelse * 4, 's'));
        skrivFil(DataFilNavn(QStringLiteral("ANSATTE.DTA")), QByteArray(500, 'e'));
        skrivFil(DataFilNavn(QStringLiteral("SYSTEM.CTL")), QByteArray(138, 'c'));
        skrivFil(DataFilNavn(QStringLiteral("FKODER.DTA")), QByteArray(84, 'f'));
        skrivFil(DataFilNavn(QStringLiteral("K2026-3.DTA")), korreksjon('a', 7));
        // A month "file" that no program can open for writing.
        QVERIFY(QDir(m_katalog->sti()).mkdir(QStringLiteral("M2026-4.DTA")));
        const QByteArray journal = lagJournal(poster);
        skrivFil(Skrivejournal::journalFilnavn(Ansatt), journal);
        const QDir katalog(m_katalog->sti());
        QMap<QString, QByteArray> foer;
        for (const QString& navn : katalog.entryList(QDir::Files))
            if (!navn.endsWith(u".JNL"))
                foer[navn] = lesFil(katalog.filePath(navn));

        QElapsedTimer tid;
        tid.start();
        QVERIFY(taLaas());
        QVERIFY2(tid.elapsed() < 2000, qPrintable(QString::number(tid.elapsed())));

        QMap<QString, QByteArray> etter;
        QStringList tilSide;
        for (const QString& navn : katalog.entryList(QDir::Files)) {
            if (navn.endsWith(u".SKADET"))
                tilSide << navn;
            else if (!navn.endsWith(u".JNL") && !navn.endsWith(u".LCK") && !navn.startsWith(u"KV-"))
                etter[navn] = lesFil(katalog.filePath(navn));
        }
        QCOMPARE(etter.keys(), foer.keys());
        for (auto it = foer.cbegin(); it != foer.cend(); ++it)
            QVERIFY2(etter.value(it.key()) == it.value(), qPrintable(it.key()));
        QVERIFY(!QFileInfo::exists(Skrivejournal::journalFilnavn(Ansatt)));
        QCOMPARE(tilSide.size(), 1);
        QVERIFY(tilSide.first().startsWith(u"2-0.JNL."));
        QCOMPARE(lesFil(katalog.filePath(tilSide.first())), journal);
        const QStringList& meldinger = m_miljoe->grensesnitt.meldinger;
        QCOMPARE(meldinger.size(), 1);
        QVERIFY2(meldinger.first().startsWith(QStringLiteral("Skrivejournalen 2-0.JNL for ansatt 2 er ikke skrevet: ") +
                                              grunn),
                 qPrintable(meldinger.first()));
        QVERIFY(meldinger.first().endsWith(QStringLiteral("Den er lagt til side som ") + tilSide.first() + u'.'));
        QVERIFY(m_miljoe->grensesnitt.alvorligeFeil.isEmpty());

        // Shown once: the next holder finds nothing.
        FrigiLaas(Ansatt, 0);
        QVERIFY(taLaas());
        QCOMPARE(meldinger.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSkrivejournal)
#include "tst_Skrivejournal.moc"
