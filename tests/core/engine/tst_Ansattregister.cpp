/*
 * Tests the employee register against real files in a temporary directory: packing of the employee
 * and period records, saving, deleting and reloading, reuse of freed period records, look-ups by
 * number, code and name, and the handling of missing files and damaged numbers. Helpers write and
 * read raw records beside the register, so a test can set up file contents and check the bytes
 * that a save left. The register lives in globals such as AnsattListe and AntallAnsatte, which
 * init and cleanup empty around each test. The program has its own main, because the test of
 * simultaneous saving starts the same executable again as two child processes.
 */
#include <QFile>
#include <QProcess>
#include <QTest>

#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Motortjenester.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/data/TypetFil.h"
#include "core/engine/Ansattregister.h"
#include "tests/support/TestMiljoe.h"

namespace {

// Takes int so that values above 127 can be written without a cast at each place; the low 8 bits
// are kept.
QByteArray Bytes(std::initializer_list<int> verdier)
{
    QByteArray b;
    for (int v : verdier)
        b += static_cast<char>(v);
    return b;
}

// Copies a fixed-size record buffer, so that it can be compared, shown as hex and written to a
// file.
template <typename Buffer> QByteArray SomBytes(const Buffer& buffer)
{
    return QByteArray(reinterpret_cast<const char*>(buffer.data()), static_cast<qsizetype>(buffer.size()));
}

QByteArray Lagret(const QString& tekst)
{
    return TekstTilLagret(tekst);
}

void TomFil(const QString& navn)
{
    QFile f(navn);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
}

// Reads the period file past the register, freed records included, so an index in the result is
// the record's position in the file. A missing file gives an empty list, and a tail shorter than
// one record is ignored.
std::vector<AnsArbRecord> LesArbFil()
{
    std::vector<AnsArbRecord> poster;
    QFile f(AnsArbFilnavn());
    if (!f.open(QIODevice::ReadOnly))
        return poster;
    const QByteArray data = f.readAll();
    for (qsizetype pos = 0; pos + AnsArbRecord::Storrelse <= data.size(); pos += AnsArbRecord::Storrelse) {
        AnsArbRecord::Buffer b{};
        std::memcpy(b.data(), data.constData() + pos, b.size());
        poster.push_back(PakkUtAnsArbRecord(b));
    }
    return poster;
}

// Replaces the whole period file; positions in the vector become record positions.
void SkrivArbFil(const std::vector<AnsArbRecord>& poster)
{
    QFile f(AnsArbFilnavn());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const AnsArbRecord& p : poster) {
        AnsArbRecord::Buffer b{};
        PakkAnsArbRecord(p, b);
        f.write(SomBytes(b));
    }
}

// Writes records without the checks and bookkeeping of a save, which lets tests create duplicate
// numbers and numbers over the limit.
void SkrivAnsattFil(const std::vector<AnsattRecord>& poster)
{
    QFile f(AnsatteFilnavn());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const AnsattRecord& p : poster) {
        AnsattRecord::Buffer b{};
        PakkAnsattRecord(p, b);
        f.write(SomBytes(b));
    }
}

QByteArray LesLogg()
{
    // The year in the file name is that of the tests' fixed clock. No log yet reads as empty.
    QFile f(LoggKatalog + QStringLiteral("/KV-2026.LOG"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Everything the register stores about an employee, as one comparable text.
QString Beskrivelse(const Ansatt& a)
{
    // The code is shown as hex since it may hold any byte. The five texts go into one arg call,
    // which replaces their places in a single pass, so a percent sign in a name is not taken for a
    // place marker.
    QString t = QStringLiteral("%1|%2.%3.%4|%5|%6|%7|%8|%9")
                    .arg(a.AnsattNr)
                    .arg(a.StartDag)
                    .arg(a.StartMnd)
                    .arg(a.StartAar)
                    .arg(QString::fromLatin1(a.Kode.toHex()), TekstFraLagret(a.Fornavn), TekstFraLagret(a.Etternavn),
                         TekstFraLagret(a.Avdeling), TekstFraLagret(a.Seksjon));
    t += QStringLiteral("|%1|%2|%3").arg(a.Tilgang).arg(a.Inaktiv).arg(a.Kjonn);
    // The order of the periods within each list is part of the text, so a reload that reorders
    // them counts as a difference. Periods in ForkastedeGrupper are not included.
    for (const Gruppeliste* l : {&a.Hovedarbeidstider, &a.Tidsavgrensede, &a.Sykemeldinger})
        for (const Gruppe& g : *l)
            t += QStringLiteral("|%1:%2.%3.%4-%5.%6.%7:%8:%9")
                     .arg(g.GruppeNr)
                     .arg(g.FraDag)
                     .arg(g.FraMnd)
                     .arg(g.FraAar)
                     .arg(g.TilDag)
                     .arg(g.TilMnd)
                     .arg(g.TilAar)
                     .arg(g.Art)
                     .arg(double(g.SykeProsent));
    return t;
}

QStringList Beskrivelser()
{
    QStringList ut;
    for (const auto& a : AnsattListe)
        ut << Beskrivelse(*a);
    return ut;
}

// Builds an employee whose contents follow from the number, in memory only; the caller saves it if
// needed. Number 4, for example, gets no section, yearly group 2, one dated period and one sick
// leave of 50 percent. The pointer returned is owned by AnsattListe and ends with FrigiAlleAnsatte
// or SlettAnsatt.
Ansatt* LeggTilNy(int nr)
{
    std::unique_ptr<Ansatt> a = NyAnsatt();
    a->AnsattNr = static_cast<std::uint16_t>(nr);
    a->Fornavn = Lagret(QStringLiteral("Bjørn%1").arg(nr));
    a->Etternavn = Lagret(QStringLiteral("Ærø"));
    a->Avdeling = Lagret(QStringLiteral("Salg"));
    a->Seksjon = nr % 2 ? Lagret(QStringLiteral("Øst")) : QByteArray();
    a->Kode = QByteArray::number(1000 + nr);
    a->Inaktiv = nr % 5 == 0;
    // Year 0 in both dates makes the period a yearly one.
    LeggTilGruppe(*a, 1 + nr % 3, 1, 1, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);
    // The step of four months keeps the periods apart: January to March, then May to July.
    // Overlapping ones would be dropped on reading and the round trip would not match.
    for (int i = 0; i < nr % 3; ++i)
        LeggTilGruppe(*a, 2, 1, 1 + 4 * i, 2026, 28, 3 + 4 * i, 2026, 0, Tidsavgrenset, 0);
    if (nr % 4 == 0)
        LeggTilGruppe(*a, 1, 5, 2, 2026, 20, 2, 2026, 0, Sykemelding, 50);
    AnsattListe.push_back(std::move(a));
    // The counter is separate from the list and must be kept in step by hand when the list is
    // appended to directly.
    AntallAnsatte = static_cast<int>(AnsattListe.size());
    return AnsattListe.back().get();
}

// Runs in the child processes of the race test: saves 40 new employees with two periods each,
// numbered from the given start, into the shared register.
int lagreSomBarn(const QStringList& arg)
{
    // Argument 1 is the switch, 2 the shared directory and 3 the first number. The child does not
    // run init, so it sets up prefix, log directory, clock and database version itself.
    DataPrefiks = arg.value(2) + QLatin1Char('/');
    LoggKatalog = arg.value(2);
    FastKlokke klokke(QDateTime(QDate(2026, 5, 12), QTime(10, 0)));
    Klokke::settAktiv(&klokke);
    FastData.DatabaseVersjon = 1300;
    const int start = arg.value(3).toInt();
    for (int nr = start; nr < start + 40; ++nr) {
        Ansatt* a = LeggTilNy(nr);
        // The periods from LeggTilNy vary with the number. They are replaced by exactly two, so
        // that the parent can expect 2 * 80 = 160 live records.
        FrigiGrupper(*a);
        LeggTilGruppe(*a, 1, 1, 1, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);
        LeggTilGruppe(*a, 2, 1, 1, 2026, 28, 2, 2026, 0, Tidsavgrenset, 0);
        LagreAnsattRecord(*a, AnsattOpprettet);
    }
    return 0;
}

} // namespace

class TestAnsattregister : public QObject {
    Q_OBJECT

    TestMiljoe* m_miljoe = nullptr;
    TempKatalog* m_katalog = nullptr;
    // The date decides the name of the log file and the start date given to employees without a
    // start day.
    FastKlokke m_klokke{QDateTime(QDate(2026, 5, 12), QTime(10, 0))};

private slots:
    // The prefix must be set before the file names are built from it. Both data files are created
    // empty, because reading or saving with one of them missing ends the program.
    void init()
    {
        m_miljoe = new TestMiljoe;
        m_katalog = new TempKatalog;
        Klokke::settAktiv(&m_klokke);
        DataPrefiks = m_katalog->sti() + QLatin1Char('/');
        LoggKatalog = m_katalog->sti();
        FastData.DatabaseVersjon = 1300;
        SystemKontroll kontroll;
        InitSystemKontroll(kontroll);
        QVERIFY(SkrivSystemKontroll(kontroll));
        TomFil(AnsatteFilnavn());
        TomFil(AnsArbFilnavn());
        FrigiAlleAnsatte();
        InstallerAnsattregisterTjenester();
    }

    void cleanup()
    {
        // Employees and services are released while the environment still exists; the directory
        // goes last but one, after the globals stop pointing to it.
        FrigiAlleAnsatte();
        Motortjenester::settAktive(nullptr);
        Klokke::settAktiv(nullptr);
        DataPrefiks.clear();
        LoggKatalog.clear();
        delete m_katalog;
        delete m_miljoe;
    }

    // Compares with bytes placed by hand at fixed offsets. A round trip alone would not notice an
    // error made the same way in packing and unpacking.
    void ansattRecordGoldenBytes()
    {
        AnsattRecord p;
        p.AnsattNr = 258;
        p.StartDag = 15;
        p.Kjonn = 2;
        p.StartMnd = 3;
        p.StartAar = 2024;
        p.Kode = "AB12";
        p.Fornavn = Lagret(QStringLiteral("Bjørn"));
        p.Etternavn = Lagret(QStringLiteral("Ærø"));
        // Department and section share one field, with a zero byte between them.
        p.AvdelingSeksjon = Lagret(QStringLiteral("Salg")) + '\0' + Lagret(QStringLiteral("Øst"));
        p.Tilgang = 0x3fff; // rights 0 to 13
        p.Inaktiv = 1;
        p.Prosjekt = "P1";
        p.Kostnadssted = "K9";
        p.Lonnsnr = "L7";
        p.EksternId = Lagret(QStringLiteral("å123"));

        QByteArray forventet(AnsattRecord::Storrelse, '\0');
        // Numbers are stored low byte first: 258 is 02 01 and 2024, 0x07E8, is E8 07. Byte 0 is
        // the deleted flag and stays 0.
        forventet.replace(1, 10, Bytes({0x02, 0x01, 15, 0, 2, 0, 3, 0, 0xE8, 0x07}));
        // "AB12" transformed byte by byte: (-0x35*i - c - 0x5A) mod 256.
        forventet.replace(11, 5, Bytes({4, 0x65, 0x2F, 0x0B, 0xD5}));
        // Texts begin with a length byte, and the rest of the field is zero. The stored character
        // set uses one byte per letter, so Bjørn has length 5 with ø as 0x9B.
        forventet.replace(27, 6, Bytes({5, 'B', 'j', 0x9B, 'r', 'n'}));
        forventet.replace(59, 4, Bytes({3, 0x92, 'r', 0x9B}));
        // The length covers both parts and the separator: 4 + 1 + 3 = 8.
        forventet.replace(91, 9, Bytes({8, 'S', 'a', 'l', 'g', 0, 0x9D, 's', 't'}));
        forventet.replace(123, 2, Bytes({0xFF, 0x3F}));
        forventet[127] = 1;
        forventet.replace(129, 3, Bytes({2, 'P', '1'}));
        forventet.replace(145, 3, Bytes({2, 'K', '9'}));
        forventet.replace(161, 3, Bytes({2, 'L', '7'}));
        forventet.replace(185, 5, Bytes({4, 0x86, '1', '2', '3'}));

        AnsattRecord::Buffer b{};
        PakkAnsattRecord(p, b);
        // Compared as spaced hex, so a failure shows which byte differs.
        QCOMPARE(SomBytes(b).toHex(' '), forventet.toHex(' '));
        QCOMPARE(PakkUtAnsattRecord(b), p);

        p = AnsattRecord();
        // A deleted record is the flag byte 1 followed by zeros, with nothing left of the person.
        p.Slettet = 1;
        PakkAnsattRecord(p, b);
        QCOMPARE(SomBytes(b), QByteArray(1, '\1') + QByteArray(AnsattRecord::Storrelse - 1, '\0'));
    }

    void ansArbRecordGoldenBytes()
    {
        // 46000 is 0xB3B0 and needs all 16 bits, so it would come back negative if read as signed.
        // The percentage is a 4-byte float: 50.0 is 0x42480000, stored as 00 00 48 42.
        const AnsArbRecord p{0, 300, 7, 1, 2, 2026, 28, 2, 2026, 46000, 1, 50.0f};
        const QByteArray forventet = Bytes({0, 0x2C, 0x01, 7,    0,    0, 0, 1, 0, 2,    0,    0xEA, 0x07, 28, 0, 2,
                                            0, 0xEA, 0x07, 0xB0, 0xB3, 1, 0, 0, 0, 0x48, 0x42, 0,    0,    0,  0});
        AnsArbRecord::Buffer b{};
        PakkAnsArbRecord(p, b);
        QCOMPARE(SomBytes(b).toHex(' '), forventet.toHex(' '));
        QCOMPARE(PakkUtAnsArbRecord(b), p);
        // A free period record has the same form as a deleted employee record: 1, then zeros.
        PakkAnsArbRecord(TomAnsArbRecord(), b);
        QCOMPARE(SomBytes(b), QByteArray(1, '\1') + QByteArray(AnsArbRecord::Storrelse - 1, '\0'));
    }

    void kodeTransformenErSinEgenInvers()
    {
        // The transform takes a byte c at position i to K - c modulo 256, where K depends on i
        // only, so subtracting from K again returns c. At position 0, K is 0xA6: 'A', 0x41,
        // becomes 0x65, and 0xA6 - 0x65 is 0x41. The input holds every byte value, zero included.
        QByteArray alle;
        for (int c = 0; c < 256; ++c)
            alle += static_cast<char>(c);
        QCOMPARE(GjenopprettPersonligKode(ForvrengPersonligKode(alle)), alle);
        QVERIFY(ForvrengPersonligKode("1234") != "1234");

        // Each random number picks one character, digits first and then letters: 0 and 9 give '0'
        // and '9', 10 and 35 give 'A' and 'Z'.
        m_miljoe->tilfeldigeTall = {0, 9, 10, 35};
        QCOMPARE(LagTilfeldigKode(), QByteArray("09AZ"));
    }

    // Save 300 employees with periods, delete some, add more, reload: the same list comes back,
    // freed period records are reused and no record is doubled or left behind.
    void registerRundtur()
    {
        for (int nr = 0; nr < 300; ++nr)
            LagreAnsattRecord(*LeggTilNy(nr), AnsattOpprettet);
        // Number 0 is valid, so 300 employees end at 299.
        QCOMPARE(HoeyesteAnsattNr(), 299);
        QCOMPARE(Motortjenester::aktive().hoyesteAnsattnummer(), 299);
        QCOMPARE(Motortjenester::aktive().ansattNavn(4), Lagret(QStringLiteral("Bjørn4 Ærø")));

        // Deletes 43 employees, numbers 0 to 294, and each frees at least its yearly period
        // record.
        for (int nr = 0; nr < 300; nr += 7)
            SlettAnsatt(FinnAnsatt(nr));
        QVERIFY(!AnsattNrFinnes(7));
        QCOMPARE(HentNavnForAnsattNr(7), QStringLiteral("(har sluttet !)"));
        const qint64 arbFoer = static_cast<qint64>(LesArbFil().size());

        // Fewer periods than were freed: the new employees fit in the freed records.
        for (int nr = 300; nr < 320; ++nr)
            LagreAnsattRecord(*LeggTilNy(nr * 3), AnsattOpprettet);
        // The new numbers are multiples of 3 from 900 to 957, which have no dated periods. They
        // need 20 yearly records and 5 for sick leave, 25 in all against at least 43 freed, so the
        // file must not grow.
        QCOMPARE(static_cast<qint64>(LesArbFil().size()), arbFoer);

        // A change of periods rewrites his records in place.
        Ansatt* endret = FinnAnsatt(10);
        // Number 10 had a yearly and a dated period and now gets a single one, so one of his two
        // records has to be freed. The count of live records below would reveal a leftover.
        FrigiGrupper(*endret);
        LeggTilGruppe(*endret, 9, 1, 6, 0, 31, 8, 0, 0, Hovedarbeidstid, 0);
        endret->Fornavn = Lagret(QStringLiteral("Åse"));
        LagreAnsattRecord(*endret, AnsattEndret);

        // Taken before the list is emptied; the reload has only the files to rebuild it from.
        const QStringList foer = Beskrivelser();
        FrigiAlleAnsatte();
        LesAnsatte();
        QCOMPARE(Beskrivelser(), foer);
        QCOMPARE(AntallAnsatte, static_cast<int>(foer.size()));
        // Counted afresh from the list, because LeggTilNy does not maintain AntallInaktive and the
        // value must come from the reading.
        int inaktive = 0;
        for (const auto& a : AnsattListe)
            inaktive += a->Inaktiv != 0;
        QCOMPARE(AntallInaktive, inaktive);

        // Live period records: exactly one per period, each of a listed employee.
        int perioder = 0;
        for (const auto& a : AnsattListe)
            perioder +=
                static_cast<int>(a->Hovedarbeidstider.size() + a->Tidsavgrensede.size() + a->Sykemeldinger.size());
        int levende = 0;
        for (const AnsArbRecord& p : LesArbFil()) {
            if (p.Slettet != 0) {
                // The empty record is packed and unpacked before the comparison, so that both
                // sides have passed through the file format.
                QCOMPARE(PakkUtAnsArbRecord([] {
                             AnsArbRecord::Buffer b{};
                             PakkAnsArbRecord(TomAnsArbRecord(), b);
                             return b;
                         }()),
                         p);
                continue;
            }
            ++levende;
            QVERIFY2(AnsattNrFinnes(p.AnsattNr), qPrintable(QString::number(p.AnsattNr)));
        }
        QCOMPARE(levende, perioder);
        // The file grows by 32 records at a time, so a file that started empty keeps a multiple of
        // 32.
        QCOMPARE(LesArbFil().size() % 32, std::size_t(0));
        // The log names who was saved, never his code.
        QVERIFY(LesLogg().contains("ANSATTE.DTA: "));
        QVERIFY(LesLogg().contains(" slettet ansattrecord for denne personen."));
        // 1010 is the code of number 10, who has been both created and changed. Neither the
        // transformed nor the plain form may appear.
        QVERIFY(!LesLogg().contains(ForvrengPersonligKode("1010")));
        QVERIFY(!LesLogg().contains("1010"));
    }

    void fullFilFaar32NyeFrieRecords()
    {
        Ansatt* a = LeggTilNy(2); // two dated periods and a yearly one
        LagreAnsattRecord(*a, AnsattOpprettet);
        std::vector<AnsArbRecord> poster = LesArbFil();
        QCOMPARE(poster.size(), std::size_t(32));
        // Trim the file to his three records, then give him five periods.
        poster.resize(3);
        // Now no free record is left, so the two added periods force the file to grow: 3 + 32 = 35
        // records.
        SkrivArbFil(poster);
        LeggTilGruppe(*a, 3, 1, 9, 2026, 30, 9, 2026, 0, Tidsavgrenset, 0);
        LeggTilGruppe(*a, 3, 1, 10, 2026, 30, 10, 2026, 0, Tidsavgrenset, 0);
        LagreAnsattRecord(*a, AnsattEndret);
        poster = LesArbFil();
        QCOMPARE(poster.size(), std::size_t(35));
        int hans = 0;
        for (std::size_t i = 0; i < poster.size(); ++i)
            if (poster[i].Slettet == 0) {
                // He keeps his three records and takes the first two of the new block, so his
                // periods fill positions 0 to 4.
                QVERIFY(i < 5);
                ++hans;
            }
        QCOMPARE(hans, 5);
    }

    void endretAnsattUtenRecordSkrivesIkke()
    {
        // Number 42 exists in memory only. A change needs a record to overwrite, so the save is
        // refused with a message, and both files must stay empty: no periods may be written for an
        // employee without a record.
        Ansatt* a = LeggTilNy(42);
        QVERIFY(!SkrivAnsatt(*a, AnsattEndret));
        QCOMPARE(m_miljoe->grensesnitt.meldinger,
                 QStringList{QStringLiteral("Feil [01V3]. Prøver å endre en ansattrecord men recorden finnes ikke i "
                                            "filen. RecNr: 42")});
        QCOMPARE(QFile(AnsatteFilnavn()).size(), 0);
        QCOMPARE(QFile(AnsArbFilnavn()).size(), 0);
    }

    // A period that overlaps an earlier one of the same kind stays out of memory, is logged, and
    // its record survives the next save of the employee.
    void overlappendePeriodeForkastesMenBeholdes()
    {
        AnsattRecord ansatt;
        ansatt.AnsattNr = 5;
        ansatt.StartDag = 1;
        ansatt.StartMnd = 1;
        ansatt.StartAar = 2025;
        ansatt.Kode = "1234";
        ansatt.Fornavn = Lagret(QStringLiteral("Kåre"));
        ansatt.Etternavn = "Lund";
        // A second record with the same number. The first one in the file is loaded and the twin
        // is left out of the list, which is why AntallAnsatte is 1.
        AnsattRecord tvilling = ansatt;
        tvilling.Fornavn = "Tvilling";
        AnsattRecord slettet;
        slettet.Slettet = 1;
        SkrivAnsattFil({slettet, ansatt, tvilling});
        const AnsArbRecord foerste{0, 5, 1, 1, 1, 2026, 31, 3, 2026, 0, Tidsavgrenset, 0};
        // Shares March with the first period, 1 January to 31 March. The end day 31 comes along
        // from the copy, so the log shows 31.4.2026, the date as stored.
        AnsArbRecord overlapp = foerste;
        overlapp.GruppeNr = 2;
        overlapp.FraMnd = 3;
        overlapp.TilMnd = 4;
        // Runs from June to July and overlaps neither of the others, so it must be loaded although
        // the period before it was rejected.
        AnsArbRecord senere = foerste;
        senere.FraMnd = 6;
        senere.TilMnd = 7;
        SkrivArbFil({foerste, overlapp, senere, TomAnsArbRecord()});

        LesAnsatte();
        QCOMPARE(AntallAnsatte, 1);
        Ansatt* a = FinnAnsatt(5);
        QCOMPARE(a->Fornavn, Lagret(QStringLiteral("Kåre")));
        QCOMPARE(a->Tidsavgrensede.size(), std::size_t(2));
        // The rejected period is remembered apart from the active lists; the next save needs it to
        // know that this record must not be freed.
        QCOMPARE(a->ForkastedeGrupper.size(), std::size_t(1));
        const QByteArray logg = LesLogg();
        QVERIFY(logg.contains(Lagret(QStringLiteral("Kåre Lund"))));
        QVERIFY(
            logg.contains("perioden 1.3.2026 - 31.4.2026 (arbeidstidgruppe 2, type 2) overlapper en annen periode"));

        // Saving overwrites both records of his number and keeps the overlapping period's record.
        a->Etternavn = "Berg";
        FrigiGrupper(*a);
        LeggTilGruppe(*a, 4, 1, 1, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);
        LagreAnsattRecord(*a, AnsattEndret);
        // The new single period goes into his first record, position 0. Position 1 holds the
        // rejected period unchanged, position 2 is freed and position 3 was free already.
        const std::vector<AnsArbRecord> poster = LesArbFil();
        QCOMPARE(poster.size(), std::size_t(4));
        QCOMPARE(poster[1], overlapp);
        QCOMPARE(poster[0].GruppeNr, 4);
        QCOMPARE(poster[2], TomAnsArbRecord());

        FrigiAlleAnsatte();
        LesAnsatte();
        QCOMPARE(FinnAnsatt(5)->Etternavn, QByteArray("Berg"));
        QCOMPARE(FinnAnsatt(5)->Fornavn, QByteArray("Tvilling").left(0) + Lagret(QStringLiteral("Kåre")));
        // The raw file shows what the register hides: the deleted record in front is untouched,
        // and both records with number 5 now have identical contents.
        QFile f(AnsatteFilnavn());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray data = f.readAll();
        QCOMPARE(data.size(), 3 * AnsattRecord::Storrelse);
        QCOMPARE(data.left(AnsattRecord::Storrelse), QByteArray(1, '\1') + QByteArray(AnsattRecord::Storrelse - 1, 0));
        QCOMPARE(data.mid(AnsattRecord::Storrelse, AnsattRecord::Storrelse), data.mid(2 * AnsattRecord::Storrelse));

        // Deleting him frees every record of his, the overlapping one too.
        SlettAnsatt(FinnAnsatt(5));
        for (const AnsArbRecord& p : LesArbFil())
            QCOMPARE(p, TomAnsArbRecord());
    }

    // Look-ups by number follow the list however it was changed: appended to, an employee deleted,
    // a number changed in place, the list emptied and filled again. The answer is always the first
    // employee in list order with the number, as a pass over the list gives it.
    void finnAnsattFoelgerListen_data()
    {
        QTest::addColumn<QString>("endring");
        QTest::newRow("innlest") << "";
        QTest::newRow("lagt til etter innlesing") << "legg til 8";
        QTest::newRow("lagt til med et nummer som finnes") << "legg til 2";
        QTest::newRow("lagt til foran med et nummer som finnes") << "legg foran 3";
        QTest::newRow("slettet") << "slett 2";
        QTest::newRow("nummer endret") << "endre 3";
        QTest::newRow("tømt og fylt igjen") << "tom";
    }
    void finnAnsattFoelgerListen()
    {
        QFETCH(QString, endring);
        // Saved and read back, so that the look-ups start from a list that came from the files.
        for (int nr = 1; nr <= 5; ++nr)
            LagreAnsattRecord(*LeggTilNy(nr), AnsattOpprettet);
        FrigiAlleAnsatte();
        LesAnsatte();
        for (int nr = 1; nr <= 5; ++nr)
            QVERIFY(FinnAnsatt(nr)); // the index is in use before the change
        // The number is the last word of the command. For the empty string and for tom the
        // conversion gives 0, which those cases do not use.
        const int nr = endring.section(u' ', -1).toInt();
        if (endring.startsWith(u"legg til")) {
            LeggTilNy(nr);
        } else if (endring.startsWith(u"legg foran")) {
            LeggTilNy(nr);
            // Moves the new employee to the front without creating another object or changing the
            // count. Two employees now have number 3, and the one in front must be found.
            AnsattListe.splice(AnsattListe.begin(), AnsattListe, std::prev(AnsattListe.end()));
        } else if (endring.startsWith(u"slett")) {
            SlettAnsatt(FinnAnsatt(nr));
        } else if (endring.startsWith(u"endre")) {
            // Changes the number directly in the object, without telling the register. A look-up
            // of 3 must then find nobody and a look-up of 9 must find him.
            FinnAnsatt(nr)->AnsattNr = 9;
        } else if (endring == u"tom") {
            FrigiAlleAnsatte();
            LeggTilNy(4);
            LeggTilNy(6);
        }
        // The range takes in numbers that no case uses, such as 0, 7 and 10, so that look-ups
        // without a match are checked too.
        for (int n = 0; n <= 10; ++n) {
            Ansatt* forventet = nullptr;
            for (const auto& a : AnsattListe)
                if (a->AnsattNr == n) {
                    forventet = a.get();
                    break;
                }
            // Compares pointers, since employees made with the same number have equal contents and
            // only identity tells them apart.
            QVERIFY2(FinnAnsatt(n) == forventet, qPrintable(QString::number(n)));
        }
    }

    void startdagNullGirInnlesingsdagen()
    {
        // StartDag is left at 0. The whole date is then replaced with the clock's, 12 May 2026,
        // although month and year were filled in.
        AnsattRecord p;
        p.AnsattNr = 3;
        p.StartMnd = 1;
        p.StartAar = 2020;
        SkrivAnsattFil({p});
        LesAnsatte();
        const Ansatt* a = FinnAnsatt(3);
        QCOMPARE(a->StartDag, std::uint8_t(12));
        QCOMPARE(a->StartMnd, std::uint16_t(5));
        QCOMPARE(a->StartAar, std::uint16_t(2026));
    }

    void manglendeFilAvslutterProgrammet_data()
    {
        QTest::addColumn<QString>("fil");
        QTest::addColumn<bool>("lagre");
        QTest::addColumn<QString>("tekst");
        // Reading and saving report different codes, 8LV3 and 81LV3, and each names the file that
        // is missing.
        QTest::newRow("lese ansatte") << QStringLiteral("ANSATTE.DTA") << false
                                      << QStringLiteral("[8LV3] Finner ikke filen ANSATTE.DTA.");
        QTest::newRow("lese perioder") << QStringLiteral("ANS-ARB.DTA") << false
                                       << QStringLiteral("[8LV3] Finner ikke filen ANS-ARB.DTA.");
        QTest::newRow("lagre ansatte") << QStringLiteral("ANSATTE.DTA") << true
                                       << QStringLiteral("[81LV3] Finner ikke filen ANSATTE.DTA.");
        QTest::newRow("lagre perioder") << QStringLiteral("ANS-ARB.DTA") << true
                                        << QStringLiteral("[81LV3] Finner ikke filen ANS-ARB.DTA.");
    }

    // One file is removed while the other stays, so each is checked by itself. In the test
    // environment the end of the program arrives as the exception ProgramSlutt, which lets the
    // test go on and check the message.
    void manglendeFilAvslutterProgrammet()
    {
        QFETCH(QString, fil);
        QFETCH(bool, lagre);
        QFETCH(QString, tekst);
        Ansatt* a = LeggTilNy(1);
        QVERIFY(QFile::remove(DataFilNavn(fil)));
        if (lagre)
            QVERIFY_THROWS_EXCEPTION(ProgramSlutt, LagreAnsattRecord(*a, AnsattOpprettet));
        else
            QVERIFY_THROWS_EXCEPTION(ProgramSlutt, LesAnsatte());
        QCOMPARE(m_miljoe->grensesnitt.alvorligeFeil, QStringList{tekst});
    }

    void slettingFrigirPerioderUtenAnsattrecord()
    {
        Ansatt* a = LeggTilNy(2);
        LagreAnsattRecord(*a, AnsattOpprettet);
        // Leaves the period records without an employee record. Deleting must still succeed and
        // free them, whereas a change in the same situation is refused.
        TomFil(AnsatteFilnavn());
        QVERIFY(SkrivAnsatt(*a, AnsattSlettet));
        for (const AnsArbRecord& p : LesArbFil())
            QCOMPARE(p, TomAnsArbRecord());
    }

    // Two administration programs saving at the same moment never take the same free record.
    void toProgrammerLagrerSamtidig()
    {
        const QStringList args{QStringLiteral("--lagre-som-barn"), m_katalog->sti()};
        QProcess a;
        QProcess b;
        // Starting does not wait for the child, so both run at once on the same directory. They
        // use separate numbers, 0 to 39 and 100 to 139, which leaves the files as the only thing
        // they compete for.
        a.start(QCoreApplication::applicationFilePath(), args + QStringList{QStringLiteral("0")});
        b.start(QCoreApplication::applicationFilePath(), args + QStringList{QStringLiteral("100")});
        QVERIFY(a.waitForFinished(120000));
        QVERIFY(b.waitForFinished(120000));
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);

        // The parent's own list is empty, so what is counted here was written by the children: 2 *
        // 40 = 80 employees.
        LesAnsatte();
        QCOMPARE(AntallAnsatte, 80);
        for (const auto& ansatt : AnsattListe) {
            QCOMPARE(ansatt->Hovedarbeidstider.size(), std::size_t(1));
            QCOMPARE(ansatt->Tidsavgrensede.size(), std::size_t(1));
        }
        // Two periods for each of the 80 employees. A record taken by both programs would leave
        // fewer than 160.
        int levende = 0;
        for (const AnsArbRecord& p : LesArbFil())
            levende += p.Slettet == 0;
        QCOMPARE(levende, 160);
    }

    void finnLedigAnsattNr_data()
    {
        QTest::addColumn<QList<int>>("numre");
        QTest::addColumn<int>("ledig");
        // 2 is the lowest number missing below the highest one in use.
        QTest::newRow("tom") << QList<int>{} << 0;
        QTest::newRow("hull") << QList<int>{0, 1, 3} << 2;
        // Without a gap the answer is -1; the next number after the highest is not offered.
        QTest::newRow("fulle") << QList<int>{0, 1, 2} << -1;
        // The list is not sorted by number, and the lowest gap is found regardless of order.
        QTest::newRow("uordnet") << QList<int>{2, 0, 7} << 1;
    }

    void finnLedigAnsattNr()
    {
        QFETCH(QList<int>, numre);
        QFETCH(int, ledig);
        for (int nr : numre)
            LeggTilNy(nr);
        QCOMPARE(FinnLedigAnsattNr(), ledig);
    }

    void finnAnsattMedKodeOgNavn()
    {
        Ansatt* inaktiv = LeggTilNy(1);
        Ansatt* aktiv = LeggTilNy(2);
        inaktiv->Inaktiv = 1;
        aktiv->Inaktiv = 0;
        // Both get the same code, so the choice depends on the other arguments. The Æ makes the
        // search with æ depend on case folding beyond ASCII.
        inaktiv->Kode = aktiv->Kode = Lagret(QStringLiteral("ÆB1C"));
        aktiv->Tilgang = 1 << AvdelingsansvarligTilgang;

        AnsattPtr funnet = nullptr;
        // With false as last argument the inactive employee is passed over, although he comes
        // first in the list; with true he is the one found.
        QVERIFY(FinnAnsattMedKode(QStringLiteral("æb1c"), funnet, {}, false));
        QCOMPARE(funnet, aktiv);
        QVERIFY(FinnAnsattMedKode(QStringLiteral("ÆB1C"), funnet, {}, true));
        QCOMPARE(funnet, inaktiv);
        QVERIFY(FinnAnsattMedKode(QStringLiteral("æb1c"), funnet, QStringLiteral("bjørn2 ærø"), false));
        // A name together with a code needs a manager's right.
        QVERIFY(!FinnAnsattMedKode(QStringLiteral("æb1c"), funnet, QStringLiteral("bjørn1 ærø"), true));
        // Although the answer is false, the pointer has moved from the active to the inactive
        // employee. Callers must go by the returned value; only a code that matches nobody gives a
        // null pointer.
        QCOMPARE(funnet, inaktiv);
        QVERIFY(!FinnAnsattMedKode(QStringLiteral("XXXX"), funnet, {}, true));
        QCOMPARE(funnet, nullptr);

        // Case and surrounding spaces do not matter in a search by name.
        QVERIFY(FinnAnsattMedNavn(QStringLiteral("  BJØRN1 ærø "), funnet, {}));
        QCOMPARE(funnet, inaktiv);
        // With the third argument filled in, employee 1, who lacks the right, is refused, while
        // employee 2, who has it, is found.
        QVERIFY(!FinnAnsattMedNavn(QStringLiteral("bjørn1 ærø"), funnet, QStringLiteral("bjørn1 ærø")));
        QVERIFY(FinnAnsattMedNavn(QStringLiteral("bjørn2 ærø"), funnet, QStringLiteral("BJØRN2 ÆRØ")));
    }

    void avdelingerOgSeksjoner()
    {
        // Økonomi and økonomi must merge into one entry in capitals, and the blank department of
        // number 2 must be left out. The result follows the first appearance in the list, not the
        // alphabet.
        LeggTilNy(1)->Avdeling = Lagret(QStringLiteral("Økonomi"));
        LeggTilNy(3);
        LeggTilNy(5)->Avdeling = Lagret(QStringLiteral("økonomi"));
        LeggTilNy(2)->Avdeling = "  ";
        QStringList avdelinger;
        HentAvdelinger(avdelinger);
        QCOMPARE(avdelinger, (QStringList{QStringLiteral("ØKONOMI"), QStringLiteral("SALG")}));
        QStringList seksjoner;
        // Both employees of the department have odd numbers and so the section Øst, which is
        // listed once.
        HentSeksjoner(QStringLiteral("økonomi"), seksjoner);
        QCOMPARE(seksjoner, QStringList{QStringLiteral("ØST")});

        QByteArray avd;
        QByteArray seksjon;
        // The length 10 is given because the text holds a zero byte, 5 + 1 + 4, and would
        // otherwise end after Lager.
        DelAvdelingSeksjon(QByteArray("Lager\0Nord", 10), avd, seksjon);
        QCOMPARE(avd, QByteArray("Lager"));
        QCOMPARE(seksjon, QByteArray("Nord"));
        // Without a separator the whole text is the department, and the section must be emptied of
        // Nord from the call before.
        DelAvdelingSeksjon("Lager", avd, seksjon);
        QCOMPARE(seksjon, QByteArray());
        // Number 1 has yearly group 1 + 1 % 3 = 2.
        QVERIFY(GruppeErIBruk(2));
        QVERIFY(!GruppeErIBruk(77));
    }

    // A damaged employee number beyond what any month file can hold is refused where the register
    // is read, naming its record; the others load and the file is left as it was.
    void ansattnummerOver5000Avvises_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<bool>("lestInn");
        QTest::newRow("5000, the highest") << 5000 << true;
        QTest::newRow("5001") << 5001 << false;
        QTest::newRow("65535") << 65535 << false;
    }

    void ansattnummerOver5000Avvises()
    {
        QFETCH(int, nummer);
        QFETCH(bool, lestInn);
        // The number under test sits in the middle record, so the reading must carry on past a
        // rejected one to reach number 7.
        std::vector<AnsattRecord> poster(3);
        poster[0].AnsattNr = 3;
        poster[1].AnsattNr = static_cast<std::uint16_t>(nummer);
        poster[2].AnsattNr = 7;
        SkrivAnsattFil(poster);
        QFile fil(AnsatteFilnavn());
        QVERIFY(fil.open(QIODevice::ReadOnly));
        const QByteArray foer = fil.readAll();
        fil.close();

        LesAnsatte();
        QCOMPARE(AntallAnsatte, lestInn ? 3 : 2);
        QVERIFY(FinnAnsatt(3) && FinnAnsatt(7));
        QCOMPARE(FinnAnsatt(nummer) != nullptr, lestInn);
        // The message counts records from 1, so index 1 is called record 2.
        const QString melding =
            QStringLiteral("Post 2 i ANSATTE.DTA har ansattnummer %1, over 5000: den er ikke lest inn.").arg(nummer);
        QCOMPARE(m_miljoe->grensesnitt.meldinger, lestInn ? QStringList() : QStringList{melding});
        // The same text goes to the user and to the log, where it stands in the stored character
        // set.
        QCOMPARE(LesLogg().contains(Lagret(melding)), !lestInn);
        QVERIFY(fil.open(QIODevice::ReadOnly));
        QCOMPARE(fil.readAll(), foer);
    }
};

// Checks for the switch before the test framework sees the arguments, so that a child process only
// saves its employees and exits. The application object comes first, as the argument list and the
// path of the executable are taken from it.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arg = app.arguments();
    if (arg.value(1) == QStringLiteral("--lagre-som-barn"))
        return lagreSomBarn(arg);
    TestAnsattregister test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_Ansattregister.moc"
