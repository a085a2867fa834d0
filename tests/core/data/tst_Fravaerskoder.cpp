/*
 * Tests the register of absence codes: its 42-byte records, loading and saving through FKODER.DTA,
 * and the lookups made on a list in memory. The file tests build records with kode, pack them with
 * filInnhold and let Lesinn read them back, while the lookup tests hand a vector straight to
 * liste. The code under test depends on the globals DataPrefiks and Koder, so init points the
 * first at a temporary folder and saves the second, and cleanup clears the one and restores the
 * other. Qt Test runs that pair around each test function and each data row.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Systemposter.h"
#include "core/data/Tider.h"
#include "tests/support/TestMiljoe.h"

namespace {

// The names derive from kort: FML gives the text "Kode FML" and the changed name fml. Type 1 and
// properties 7 match what a new code has. Utregning isn't set here and keeps its default of 1,
// which oppslag relies on. A slettet other than 0 makes the code count as deleted.
Fravaerskode kode(char intern, char endret, const QByteArray& kort, int type = 1, std::uint16_t egenskaper = 7,
                  std::uint16_t slettet = 0)
{
    Fravaerskode k;
    k.Tekst = QByteArray("Kode ") + kort;
    k.Kode = kort;
    // toLower changes ASCII letters only, so a test that needs a lower-case Nordic letter sets
    // this name itself.
    k.EndretKodenavn = kort.toLower();
    k.Internkode = intern;
    k.EndretInternkode = endret;
    k.Type = static_cast<std::uint8_t>(type);
    k.Egenskaper = egenskaper;
    k.SlettetDato = slettet;
    return k;
}

// Packs the codes in the order given, which is file order; loading gives the reverse. There is no
// header or separator, so two codes make 84 bytes.
QByteArray filInnhold(const std::vector<Fravaerskode>& koder)
{
    QByteArray ut;
    for (const auto& k : koder) {
        // Zeroed for each record, so a byte the packing might leave alone can't carry over from
        // the record before.
        Fravaerskode::Post p{};
        PakkFravaerskode(k, p);
        ut.append(reinterpret_cast<const char*>(p.data()), Fravaerskode::Storrelse);
    }
    return ut;
}

} // namespace

class TestFravaerskoder : public QObject {
    Q_OBJECT

    TestMiljoe* m_miljoe = nullptr;
    TempKatalog* m_katalog = nullptr;
    // Copy of the global Koder from before the test, since some tests overwrite EndretKode.
    Stemplingskoder m_koder;

    // Writes the register where Lesinn looks for it. By default a failing QVERIFY returns from
    // this helper only, so the test is marked as failed but its body runs on. The file is flushed
    // and closed when f goes out of scope, before the caller loads it.
    void skrivFil(const std::vector<Fravaerskode>& koder)
    {
        QFile f(FravaerskodeListe::Filnavn());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(filInnhold(koder));
    }
    // Gives an empty array when the file can't be opened. QVERIFY doesn't fit here, because it
    // returns without a value.
    QByteArray lesFil() const
    {
        QFile f(FravaerskodeListe::Filnavn());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A list in memory order, as loading a file of the reverse order gives it.
    FravaerskodeListe liste(std::vector<Fravaerskode> koder)
    {
        FravaerskodeListe l;
        l.Liste() = std::move(koder);
        return l;
    }

private slots:
    void init()
    {
        m_miljoe = new TestMiljoe;
        m_katalog = new TempKatalog;
        // Has to be set before MarkerFilEndret, which creates SYSTEM.CTL in this folder.
        DataPrefiks = m_katalog->sti() + QLatin1Char('/');
        m_koder = Koder;
        QVERIFY(MarkerFilEndret(false, false, false)); // a SYSTEM.CTL with its counters at 0
    }
    void cleanup()
    {
        Koder = m_koder;
        DataPrefiks.clear();
        delete m_katalog;
        delete m_miljoe;
    }

    // Pins the record layout against hand-written bytes, then unpacks the same bytes and expects
    // an equal code. The text is a length byte and 23 characters, the two names a length byte and
    // 3 characters each, padded with zeros. That makes 24 + 4 + 4 bytes, and the other fields fill
    // the last 10.
    void gyldnePost()
    {
        Fravaerskode k;
        k.Tekst = "Sykemelding";
        k.Kode = "SML";
        k.EndretKodenavn = "SM";
        k.Type = 3;
        k.Internkode = 'A';
        k.EndretInternkode = 'a';
        k.SlettetDato = 0x1234;
        k.Utregning = 14;
        k.Egenskaper = 0x47;
        // The last ten bytes are type 03, 'A' as 41, 'a' as 61, the date 0x1234 with its low byte
        // first as 34 12, Utregning 14 as 0e, and the properties 47 followed by zeros. The length
        // 4 given with SM keeps the padding zero, where the constructor would otherwise stop.
        const QByteArray vent = QByteArray("\x0bSykemelding") + QByteArray(12, '\0') + "\x03SML" +
                                QByteArray("\x02SM\0", 4) +
                                QByteArray::fromHex("0341613412"
                                                    "0e47000000");
        QCOMPARE(vent.size(), 42);
        Fravaerskode::Post p{};
        PakkFravaerskode(k, p);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(p.data()), 42).toHex(), vent.toHex());
        Fravaerskode lest;
        QVERIFY(PakkUtFravaerskode(p.data(), 42, lest));
        QCOMPARE(lest, k);
    }

    void nyKodeHarStandardverdier()
    {
        Fravaerskode k;
        // Set so that the comparison proves Init resets a used object.
        k.Kode = "X";
        k.Init();
        QCOMPARE(k, Fravaerskode());
        QCOMPARE(k.Type, std::uint8_t(1));
        QCOMPARE(k.Utregning, std::uint8_t(1));
        QVERIFY(k.HarEgenskap(0) && k.HarEgenskap(1) && k.HarEgenskap(2) && !k.HarEgenskap(3));
    }

    // The list runs in the reverse file order; saving must not turn the file around.
    void lagringBeholderRekkefolgen()
    {
        skrivFil({kode('A', 'a', "AAA"), kode('B', 'b', "BBB"), kode('C', 'c', "CCC")});
        const QByteArray original = lesFil();
        AlleFravaerskoder.Lesinn();
        QCOMPARE(EgneTellere.FKoderfilEndret, std::uint8_t(0));
        QCOMPARE(AlleFravaerskoder.Antall(), 3);
        QCOMPARE(AlleFravaerskoder.Liste()[0].Kode, QByteArray("CCC"));
        QCOMPARE(AlleFravaerskoder.Liste()[2].Kode, QByteArray("AAA"));
        // A save in memory order would turn AAA BBB CCC into CCC BBB AAA, and back again in the
        // next round. Each save also raises the change counter by one, from 0 to 1, 2 and 3.
        for (int runde = 0; runde < 3; ++runde) {
            AlleFravaerskoder.Lagre();
            QCOMPARE(lesFil().toHex(), original.toHex());
            // Running clocks see the register changed.
            QCOMPARE(HentFKoderfilEndret(), runde + 1);
            AlleFravaerskoder.Lesinn();
            QCOMPARE(AlleFravaerskoder.Liste()[0].Kode, QByteArray("CCC"));
        }
        // No temporary file is left beside the register.
        QCOMPARE(QDir(m_katalog->sti()).entryList(QDir::Files),
                 (QStringList{QStringLiteral("FKODER.DTA"), QStringLiteral("SYSTEM.CTL")}));
        AlleFravaerskoder.Done();
    }

    // A missing register ends the program, seen here as a ProgramSlutt exception. The message is
    // collected by the test environment and names the file without its folder.
    void manglendeFilErFatal()
    {
        FravaerskodeListe l;
        QVERIFY_THROWS_EXCEPTION(ProgramSlutt, l.Lesinn());
        QCOMPARE(m_miljoe->grensesnitt.alvorligeFeil, QStringList{QStringLiteral("[8] Finner ikke filen FKODER.DTA.")});
    }

    void kortSisteDelIgnoreres()
    {
        // Two records are 84 bytes. With 5 cut off, 79 remain: one whole record and 37 bytes that
        // must not become a code.
        QByteArray innhold = filInnhold({kode('A', 'a', "AAA"), kode('B', 'b', "BBB")});
        innhold.chop(5);
        QFile f(FravaerskodeListe::Filnavn());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(innhold);
        // f is still in scope, so it must be closed by hand for buffered bytes to reach the file
        // before Lesinn opens it.
        f.close();
        FravaerskodeListe l;
        l.Lesinn();
        QCOMPARE(l.Antall(), 1);
        QCOMPARE(l.Liste()[0].Kode, QByteArray("AAA"));
    }

    // A register grown past the codes a byte can name is read only as far as they go, and named.
    void forMangePosterLesesIkke()
    {
        std::vector<Fravaerskode> koder;
        // char(i) wraps after 255, so the last 44 records repeat codes already used.
        for (int i = 0; i < 300; ++i)
            koder.push_back(kode(char(i), char(i), "X"));
        skrivFil(koder);
        QFile f(FravaerskodeListe::Filnavn());
        // 33554432 bytes hold 798915 whole records of 42 bytes with 2 bytes over, which is the
        // count in the message.
        QVERIFY(f.resize(qint64(32) * 1024 * 1024));
        QElapsedTimer tid;
        tid.start();
        FravaerskodeListe l;
        l.Lesinn();
        // The time limit catches a load that walks through the whole file although it keeps only
        // 256 codes.
        QVERIFY2(tid.elapsed() < 2000, qPrintable(QString::number(tid.elapsed())));
        QCOMPARE(l.Antall(), 256);
        QCOMPARE(
            m_miljoe->grensesnitt.meldinger,
            QStringList{
                QStringLiteral("Filen ") + FravaerskodeListe::Filnavn() +
                QStringLiteral(
                    " har 798915 poster, flere enn det kan finnes fraværskoder (256). Bare de første 256 er lest.")});
    }

    void oppslag()
    {
        Koder.EndretKode = 'E';
        FravaerskodeListe l = liste({kode('F', 'f', "FML", 9, 0x03), kode('S', 's', "SML ", 2, 0x04),
                                     kode('X', 'x', "\x92VR", 7, 0x20, 500), kode('L', 'l', "LUN", 1, 0x20)});
        QCOMPARE(l.Finn('s')->Kode, QByteArray("SML "));
        QVERIFY(!l.Finn(' ') && !l.Finn('e') && !l.Finn(0) && !l.Finn('Q'));
        QCOMPARE(l.HentKode("sml"), 'S');
        // HentKode ignores case and the blank stored after SML, but a leading blank in the search
        // text counts and gives ' ', the answer for no match. HentEndretKode accepts blanks on
        // both sides.
        QCOMPARE(l.HentKode(" sml"), ' ');
        QCOMPARE(l.HentEndretKode(" sml "), 's');
        QCOMPARE(l.HentKode("\x91vr"), 'X'); // Nordic letters compare upper-cased
        // X has a deletion date, so the active lookup gives no match although HentKode just found
        // it.
        QCOMPARE(l.HentAktivKode("\x92VR"), ' ');
        QCOMPARE(l.HentAktivEndretKode("FML"), 'f');
        QCOMPARE(l.HentBeskrivelse('F'), QStringLiteral("Kode FML"));
        QCOMPARE(l.HentHvemErHvorTekst('S', false), QStringLiteral("SML "));
        // S carries property bit 0x04 and F doesn't, so F gives nothing until the last argument is
        // true.
        QCOMPARE(l.HentHvemErHvorTekst('F', false), QString());
        QCOMPARE(l.HentHvemErHvorTekst('F', true), QStringLiteral("FML"));
        QCOMPARE(l.HentUtregning('F'), 1);
        QCOMPARE(l.HentUtregning('Q'), 0);
        QVERIFY(!l.ErLaastForAnsatt('F'));
        QVERIFY(l.ErLaastForAnsatt('S'));
        // An unknown code counts as not locked, like F, which has the bits 0x01 and 0x02 that S
        // lacks.
        QVERIFY(!l.ErLaastForAnsatt('Q'));
        QCOMPARE(l.FinnSykKode(), 'S');
        QCOMPARE(l.FinnFerieKode(), 'F');
        QCOMPARE(l.FinnIkkeTattLunsjKode(), 'L'); // the deleted code is passed over
        QCOMPARE(l.FinnEldsteSlettede()->Internkode, 'X');
    }

    // A character 0 is shown like 'e': both give the marker from Koder.EndretKode, with 'E' shown
    // as e. Otherwise S gives the code name and s the changed name, while a blank or an unknown
    // character gives an empty text.
    void visningstekst_data()
    {
        QTest::addColumn<char>("endretKode");
        QTest::addColumn<char>("tegn");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("e viser endret-merket") << 'E' << 'e' << QStringLiteral("e");
        QTest::newRow("byte 0 viser endret-merket") << 'E' << '\0' << QStringLiteral("e");
        QTest::newRow("uten endret-merking") << ' ' << 'e' << QStringLiteral(" ");
        QTest::newRow("blank") << 'E' << ' ' << QString();
        QTest::newRow("internkode") << 'E' << 'S' << QStringLiteral("SML");
        QTest::newRow("endret internkode") << 'E' << 's' << QStringLiteral("sæ");
        QTest::newRow("ukjent") << 'E' << 'Q' << QString();
    }
    void visningstekst()
    {
        QFETCH(char, endretKode);
        QFETCH(char, tegn);
        QFETCH(QString, tekst);
        Koder.EndretKode = endretKode;
        Fravaerskode s = kode('S', 's', "SML");
        // Byte 0x91 is the register's æ, so the expected text also proves the conversion to
        // Unicode.
        s.EndretKodenavn = "s\x91";
        QCOMPARE(liste({s}).HentVisningstekst(tegn), tekst);
    }

    // With both sick codes of type 3, the first in the list wins and the name SML doesn't help.
    // For holidays, FML wins over an earlier FER of the same type 9. An empty list gives a blank.
    void sykKodeForetrekkerSmlBareMedType2()
    {
        FravaerskodeListe l = liste({kode('A', 'a', "SYK", 3), kode('B', 'b', "SML", 3)});
        QCOMPARE(l.FinnSykKode(), 'A');
        QCOMPARE(liste({}).FinnSykKode(), ' ');
        QCOMPARE(liste({kode('A', 'a', "FER", 9), kode('B', 'b', "FML", 9)}).FinnFerieKode(), 'B');
    }

    // brukt holds pairs of internal and changed code, and both count as taken. The pairs 1,2 and
    // 4,4 take 1, 2 and 4, so the lowest free codes are 3 and 5. With an empty brukt the test
    // builds its own list and replaces the expected pair.
    void ledigeKoder_data()
    {
        QTest::addColumn<QByteArray>("brukt");
        QTest::addColumn<QByteArray>("ledige");
        QTest::newRow("1 2 4") << QByteArray("\x01\x02\x04\x04", 4) << QByteArray("\x03\x05");
        QTest::newRow("hopper over blank og e") << QByteArray() << QByteArray("\x01\x02");
    }
    void ledigeKoder()
    {
        QFETCH(QByteArray, brukt);
        QFETCH(QByteArray, ledige);
        std::vector<Fravaerskode> koder;
        for (int i = 0; i + 1 < brukt.size(); i += 2)
            koder.push_back(kode(brukt[i], brukt[i + 1], "K"));
        if (brukt.isEmpty()) {
            // The two loops take 1 to 100 except 32, the blank. Neither 32 nor 101, which is 'e',
            // may be handed out, so the answer is 102 and 103, hex 66 and 67.
            for (int c = 1; c < 32; ++c)
                koder.push_back(kode(static_cast<char>(c), static_cast<char>(c), "K"));
            for (int c = 33; c < 101; ++c)
                koder.push_back(kode(static_cast<char>(c), static_cast<char>(c), "K"));
            ledige = QByteArray("\x66\x67");
        }
        const auto [a, b] = liste(koder).FinnLedigeKoder();
        QCOMPARE(QByteArray().append(a).append(b).toHex(), ledige.toHex());
    }

    void menyliste_data()
    {
        QTest::addColumn<bool>("alle");
        QTest::addColumn<int>("hvilken");
        QTest::addColumn<QStringList>("vent");
        QTest::newRow("alle aktive") << true << 1
                                     << QStringList{QStringLiteral("Ferie (FML)"), QStringLiteral("Kurs (KUR)"),
                                                    QStringLiteral("Øvrig (ØVR)")};
        QTest::newRow("egen fravaersmarkering") << false << 1 << QStringList{QStringLiteral("Ferie (FML)")};
        QTest::newRow("kan endre eller slette") << false << 2 << QStringList{QStringLiteral("Øvrig (ØVR)")};
    }
    void menyliste()
    {
        QFETCH(bool, alle);
        QFETCH(int, hvilken);
        QFETCH(QStringList, vent);
        // The blanks stored after the code must be gone in the menu line, which reads (ØVR).
        Fravaerskode ovr = kode('O', 'o', "\x9DVR  ", 1, 0x02);
        ovr.Tekst = "\x9Dvrig";
        Fravaerskode fer = kode('F', 'f', "FML", 9, 0x01);
        fer.Tekst = "Ferie";
        Fravaerskode kur = kode('K', 'k', "KUR", 11, 0x00);
        kur.Tekst = "Kurs";
        // Has both property bits, so only its deletion date keeps it out of the menus.
        Fravaerskode slettet = kode('D', 'd', "DEL", 1, 0x03, 100);
        QStringList liste_;
        // With alle set, even KUR without properties is listed. Otherwise hvilken 1 picks the code
        // with bit 0x01 and hvilken 2 the one with bit 0x02. The expected order is alphabetical
        // and also the reverse of this list.
        liste({ovr, slettet, kur, fer}).LagMenyliste(liste_, alle, hvilken);
        QCOMPARE(liste_, vent);
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc output is included after it because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestFravaerskoder)
#include "tst_Fravaerskoder.moc"
