#include <QFile>
#include <QTest>

#include "admin/registers/Fravaerskoderegler.h"
#include "core/data/DatoKlokke.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "tests/support/TestMiljoe.h"

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Fravaerskodeplass)
Q_DECLARE_METATYPE(Fravaerskodeskjema)

namespace {

Fravaerskode Kode(const char* kode, const char* endret, char intern, int slettet = 0)
{
    Fravaerskode k;
    k.Kode = kode;
    k.EndretKodenavn = endret;
    k.Tekst = QByteArray(kode) + " tekst";
    k.Internkode = intern;
    k.EndretInternkode = static_cast<char>(intern + 1);
    k.SlettetDato = static_cast<std::uint16_t>(slettet);
    return k;
}

// FER and SML active, KUR deleted; in list order.
FravaerskodeListe Register()
{
    FravaerskodeListe liste;
    liste.Liste() = {Kode("FER", "FE", 1), Kode("KUR", "KU", 3, DagNr(2, 11, 2026)), Kode("SML", "sml", 5)};
    return liste;
}

Fravaerskodeskjema Skjema(const QString& kode, const QString& endret, const QString& tekst = u"Noe"_s,
                          int egenskaper = 7, int utregning = 1)
{
    Fravaerskodeskjema s;
    s.kode = kode;
    s.endretKode = endret;
    s.tekst = tekst;
    s.egenskaper = static_cast<std::uint16_t>(egenskaper);
    s.utregning = utregning;
    return s;
}

const QString Fridager = u"Beklager, men denne versjonen av Korvanta må man velge \"Ingen utregning\" når man krysser "
                         u"av for \"Koden kan benytte på fridager\"."_s;
const QString Parentes = u"Feil. Tegnene \"(\" eller \")\" er dessverre ikke tillatt i feltet Beskrivende tekst. "
                         u"(Benyttes som kontrolltegn i Korvanta)"_s;
QString Finnes(const QString& kode)
{
    return u"Feil. Fraværskode \""_s + kode + u"\" finnes fra før. Velg en annen fraværskode."_s;
}
QString EndretFinnes(const QString& kode)
{
    return u"Feil. Fraværskode (endret) \""_s + kode +
           u"\" finnes fra før. Velg en annen \"Etter at den er endret\" fraværskode ."_s;
}

// A register of n active codes, and one deleted in the given month when mnd is not 0.
FravaerskodeListe Fylt(int antall, int mnd, int aar)
{
    FravaerskodeListe liste;
    for (int i = 0; i < antall; ++i) {
        Fravaerskode k = Kode("K", "K", static_cast<char>(2 * i + 1));
        k.Kode = "K" + QByteArray::number(i);
        if (mnd != 0 && i == antall - 1)
            k.SlettetDato = static_cast<std::uint16_t>(DagNr(15, mnd, aar));
        liste.Liste().push_back(k);
    }
    return liste;
}

} // namespace

class TestFravaerskoderegler : public QObject {
    Q_OBJECT

private slots:
    // Each check of OK in its turn: the first that fails is the one shown. A changed code may keep
    // its own names but not take another active code's.
    void kontroller_data()
    {
        QTest::addColumn<Fravaerskodeskjema>("skjema");
        QTest::addColumn<QString>("endrer"); // the short name of the code being changed; empty for a new one
        QTest::addColumn<QString>("feil");
        QTest::newRow("new code") << Skjema(u"ABC"_s, u"abc"_s) << QString() << QString();
        QTest::newRow("holidays with a calculation")
            << Skjema(u"ABC"_s, u"ABC"_s, u"Noe"_s, 0x08, 2) << QString() << Fridager;
        QTest::newRow("holidays with the hyphen line")
            << Skjema(u"ABC"_s, u"ABC"_s, u"Noe"_s, 0x0F, 12) << QString() << Fridager;
        QTest::newRow("holidays without calculation")
            << Skjema(u"ABC"_s, u"ABC"_s, u"Noe"_s, 0x08, 1) << QString() << QString();
        QTest::newRow("calculation without holidays")
            << Skjema(u"ABC"_s, u"ABC"_s, u"Noe"_s, 0x77, 9) << QString() << QString();
        QTest::newRow("parenthesis") << Skjema(u"ABC"_s, u"ABC"_s, u"Kurs (intern"_s) << QString() << Parentes;
        QTest::newRow("closing parenthesis") << Skjema(u"ABC"_s, u"ABC"_s, u"intern)"_s) << QString() << Parentes;
        QTest::newRow("holidays before parenthesis")
            << Skjema(u"FER"_s, u"SML"_s, u"Kurs (intern)"_s, 0x08, 4) << QString() << Fridager;
        QTest::newRow("parenthesis before taken") << Skjema(u"FER"_s, u"SML"_s, u"(x)"_s) << QString() << Parentes;
        QTest::newRow("code taken") << Skjema(u"FER"_s, u"SML"_s) << QString() << Finnes(u"FER"_s);
        QTest::newRow("code taken, other case and blanks")
            << Skjema(u" fer "_s, u"X"_s) << QString() << Finnes(u"fer"_s);
        QTest::newRow("code only deleted") << Skjema(u"KUR"_s, u"KUR"_s) << QString() << QString();
        QTest::newRow("changed code taken") << Skjema(u"ABC"_s, u" sml"_s) << QString() << EndretFinnes(u"sml"_s);
        QTest::newRow("change keeps its names") << Skjema(u"FER"_s, u"FER"_s) << u"FER"_s << QString();
        QTest::newRow("change to another's code") << Skjema(u"SML"_s, u"X"_s) << u"FER"_s << Finnes(u"SML"_s);
        QTest::newRow("change to another's changed code")
            << Skjema(u"FER"_s, u"sml"_s) << u"FER"_s << EndretFinnes(u"sml"_s);
        QTest::newRow("change to a deleted code's") << Skjema(u"KUR"_s, u"KUR"_s) << u"FER"_s << QString();
        QTest::newRow("change checks the text first") << Skjema(u"SML"_s, u"X"_s, u"(x"_s) << u"FER"_s << Parentes;
    }
    void kontroller()
    {
        QFETCH(Fravaerskodeskjema, skjema);
        QFETCH(QString, endrer);
        QFETCH(QString, feil);
        const FravaerskodeListe liste = Register();
        const Fravaerskode* endres = nullptr;
        for (const Fravaerskode& k : liste.Liste())
            if (!endrer.isEmpty() && TekstFraLagret(k.Kode) == endrer)
                endres = &k;
        QCOMPARE(FravaerskodeFeil(skjema, liste, endres), feil);
    }

    // A deleted code is taken again only when no month file of its month or earlier is left; else a
    // new code while there is room.
    void plass_data()
    {
        QTest::addColumn<int>("antall");
        QTest::addColumn<int>("slettetMnd"); // 0: none deleted; the deletion is in 2026
        QTest::addColumn<int>("foersteFil"); // month serial of the earliest month file, -1 none
        QTest::addColumn<Fravaerskodeplass>("plass");
        const int nov = Maanedsnummer(11, 2026);
        QTest::newRow("none deleted") << 5 << 0 << nov << Fravaerskodeplass::Ny;
        QTest::newRow("none deleted, 99") << 99 << 0 << nov << Fravaerskodeplass::Ny;
        QTest::newRow("none deleted, 100") << 100 << 0 << nov << Fravaerskodeplass::Full;
        QTest::newRow("deleted, files only later") << 5 << 11 << nov + 1 << Fravaerskodeplass::Gjenbruk;
        QTest::newRow("deleted, no month files") << 5 << 11 << -1 << Fravaerskodeplass::Gjenbruk;
        QTest::newRow("deleted, file of its month") << 5 << 11 << nov << Fravaerskodeplass::Ny;
        QTest::newRow("deleted, earlier file") << 5 << 11 << Maanedsnummer(1, 2020) << Fravaerskodeplass::Ny;
        QTest::newRow("deleted, its month, 99") << 99 << 11 << nov << Fravaerskodeplass::Ny;
        QTest::newRow("deleted, its month, 100") << 100 << 11 << nov << Fravaerskodeplass::Full;
        QTest::newRow("deleted, no files, 100") << 100 << 11 << -1 << Fravaerskodeplass::Gjenbruk;
        QTest::newRow("deleted in January, file of December before")
            << 5 << 1 << Maanedsnummer(12, 2025) << Fravaerskodeplass::Ny;
    }
    void plass()
    {
        QFETCH(int, antall);
        QFETCH(int, slettetMnd);
        QFETCH(int, foersteFil);
        QFETCH(Fravaerskodeplass, plass);
        QCOMPARE(VelgFravaerskodeplass(Fylt(antall, slettetMnd, 2026), foersteFil), plass);
    }

    // Of several deleted codes the oldest is taken, with its characters; a new code gets the two
    // lowest free characters and becomes the file's last record.
    void taPlass()
    {
        FravaerskodeListe liste = Register();
        liste.Liste().push_back(Kode("GML", "GM", 9, DagNr(1, 3, 2025)));
        QCOMPARE(VelgFravaerskodeplass(liste, Maanedsnummer(4, 2025)), Fravaerskodeplass::Gjenbruk);
        Fravaerskode& brukt = TaFravaerskodeplass(liste, Fravaerskodeplass::Gjenbruk);
        QCOMPARE(brukt.Kode, QByteArray("GML"));
        QCOMPARE(liste.Antall(), 4);
        LagreFravaerskodeskjema(Skjema(u"NY"_s, u"NY"_s), brukt);
        QCOMPARE(brukt.Internkode, char(9));
        QCOMPARE(brukt.EndretInternkode, char(10));
        QVERIFY(brukt.ErAktiv());

        Fravaerskode& ny = TaFravaerskodeplass(liste, Fravaerskodeplass::Ny);
        QCOMPARE(liste.Antall(), 5);
        QCOMPARE(&ny, &liste.Liste().front());
        QCOMPARE(ny.Internkode, char(7));
        QCOMPARE(ny.EndretInternkode, char(8));
    }

    // The earliest month file of the data directory, by its name; other files do not count.
    void foersteMaanedsfil()
    {
        TestMiljoe miljoe;
        TempKatalog katalog;
        DataPrefiks = katalog.sti() + u'/';
        QCOMPARE(FoersteMaanedsfil(), -1);
        for (const char* navn : {"M2026-11.DTA", "M2025-12.DTA", "M2025-3.DTA", "M2024-13.DTA", "MX.DTA", "K2020-1.DTA",
                                 "M2019-01.DTA.bak"})
            QVERIFY(QFile(katalog.fil(QString::fromLatin1(navn))).open(QIODevice::WriteOnly));
        QCOMPARE(FoersteMaanedsfil(), Maanedsnummer(3, 2025));
        DataPrefiks.clear();
    }

    // "Ikke tatt lunsj" fills only what is empty and sets the first five boxes; the holiday box it
    // sets lets OK pass only with no calculation.
    void ikkeTattLunsj_data()
    {
        QTest::addColumn<Fravaerskodeskjema>("foer");
        QTest::addColumn<Fravaerskodeskjema>("etter");
        QTest::newRow("empty new code") << Skjema({}, {}, {}, 0x27)
                                        << Skjema(u"ILU"_s, u"ILU"_s, u"Ikke tatt lunsj"_s, 0x3A);
        QTest::newRow("typed entries kept")
            << Skjema(u"XY"_s, {}, u"Lunsj"_s, 0x65, 3) << Skjema(u"XY"_s, u"ILU"_s, u"Lunsj"_s, 0x7A, 3);
        QTest::newRow("every box") << Skjema(u"A"_s, u"B"_s, u"C"_s, 0x7F) << Skjema(u"A"_s, u"B"_s, u"C"_s, 0x7A);
    }
    void ikkeTattLunsj()
    {
        QFETCH(Fravaerskodeskjema, foer);
        QFETCH(Fravaerskodeskjema, etter);
        FyllIkkeTattLunsj(foer);
        QCOMPARE(foer, etter);
        const FravaerskodeListe liste;
        QCOMPARE(FravaerskodeFeil(foer, liste, nullptr), etter.utregning == 1 ? QString() : Fridager);
    }

    // What OK stores, as the file's record holds it: names trimmed, the description as typed, the
    // letters in their stored form.
    void lagretPost()
    {
        Fravaerskode k = Kode("OLD", "OL", 0x21, 1234);
        k.Egenskaper = 0x0180; // bits the dialog does not show stay
        Fravaerskodeskjema s = Skjema(u" FØR "_s, u"før"_s, u"Føde "_s, 0x25, 16);
        s.type = 5;
        LagreFravaerskodeskjema(s, k);
        Fravaerskode::Post post{};
        PakkFravaerskode(k, post);
        const QByteArray ventet = QByteArray::fromHex("05469b646520") + QByteArray(18, '\0') // "Føde " of 23
                                  + QByteArray::fromHex("03469d52"                           // "FØR"
                                                        "03669b72"                           // "før"
                                                        "05"                                 // type
                                                        "2122"                               // internal characters
                                                        "0000"                               // active
                                                        "10"                                 // calculation 16
                                                        "a501"                               // flags
                                                        "0000");
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(post.data()), Fravaerskode::Storrelse).toHex(),
                 ventet.toHex());
        Fravaerskodeskjema tilbake = s;
        tilbake.kode = u"FØR"_s;
        QCOMPARE(FravaerskodeskjemaFra(k), tilbake);
    }
};

QTEST_GUILESS_MAIN(TestFravaerskoderegler)
#include "tst_Fravaerskoderegler.moc"
