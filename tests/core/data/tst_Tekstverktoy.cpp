/*
 * Checks the parsing of typed numbers, small text and bit helpers, and the storing of texts,
 * window layouts and period choices through QSettings. Parsing returns a value together with a
 * message, and a refused input gives 0 and a text for the user. The storage tests write first and
 * then read back into another object, with the settings file in a scratch folder. cleanup empties
 * that store and restores the shared Fylltekst, so no test depends on what an earlier one left.
 */
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "core/data/Registerinnstillinger.h"
#include "core/data/Tekstverktoy.h"

class TestTekstverktoy : public QObject {
    Q_OBJECT

    QTemporaryDir m_konfig;

private slots:
    void initTestCase()
    {
        // Before any settings object exists: the user settings file goes to a scratch folder.
        qputenv("XDG_CONFIG_HOME", m_konfig.path().toLocal8Bit());
    }
    void cleanup()
    {
        // HoeyrejusterTekst takes its padding from this global; tekster sets it to zeros, and
        // without the reset a later test would pad with them.
        Fylltekst = QString(90, u' ');
        // Stored keys outlive a test; the first check in registerTekst and in periodevalg needs an
        // empty store.
        KorvantaInnstillinger()->clear();
    }

    void heltall_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("maks");
        QTest::addColumn<int>("verdi");
        QTest::addColumn<QString>("feil");
        QTest::newRow("in range") << QStringLiteral(" 12 ") << 1 << 31 << 12 << QString();
        // Blank input is no error even though 0 lies outside 1..31: the value is 0 and the message
        // empty.
        QTest::newRow("empty") << QStringLiteral("  ") << 1 << 31 << 0 << QString();
        QTest::newRow("out of range") << QStringLiteral("40") << 1 << 31 << 0
                                      << QStringLiteral("40 er ikke innenfor det gyldige område 1..31");
        QTest::newRow("not whole") << QStringLiteral("4,5") << 1 << 31 << 0
                                   << QStringLiteral("Beklager, men \"4,5\" er en ugyldig verdi. Kun hele tall i dette "
                                                     "feltet!");
    }
    void heltall()
    {
        QFETCH(QString, tekst);
        QFETCH(int, min);
        QFETCH(int, maks);
        QFETCH(int, verdi);
        QFETCH(QString, feil);
        const HeltallResultat r = TekstTilHeltall(tekst, min, maks);
        QCOMPARE(r.feil, feil);
        QCOMPARE(r.verdi, verdi);
    }

    void desimaltall_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("maks");
        QTest::addColumn<double>("verdi");
        QTest::addColumn<QString>("feil");
        QTest::newRow("comma hours") << QStringLiteral("7,25") << 0.0 << 24.0 << 7.25 << QString();
        // The point is refused outright, not read as 7.3 hours.
        QTest::newRow("point is no Norwegian decimal") << QStringLiteral("7.30") << 0.0 << 24.0 << 0.0
                                                       << QStringLiteral("Beklager, men \"7.30\" er en ugyldig verdi!");
        QTest::newRow("whole") << QStringLiteral("8") << 0.0 << 24.0 << 8.0 << QString();
        QTest::newRow("empty") << QString() << 0.0 << 24.0 << 0.0 << QString();
        QTest::newRow("range") << QStringLiteral("25,5") << 0.0 << 24.0 << 0.0
                               << QStringLiteral("25,5 er ikke innenfor det gyldige område 0..24");
        QTest::newRow("invalid") << QStringLiteral("abc") << 0.0 << 24.0 << 0.0
                                 << QStringLiteral("Beklager, men \"abc\" er en ugyldig verdi!");
    }
    void desimaltall()
    {
        QFETCH(QString, tekst);
        QFETCH(double, min);
        QFETCH(double, maks);
        QFETCH(double, verdi);
        QFETCH(QString, feil);
        const TallResultat r = TekstTilDesimaltall(tekst, min, maks);
        QCOMPARE(r.feil, feil);
        QCOMPARE(r.verdi, verdi);
    }

    void tekster()
    {
        QCOMPARE(RomerTall(8), QStringLiteral("VIII"));
        // Above the numerals it handles, the number is given in plain digits; the switch comes
        // after 8 and at 11 at the latest.
        QCOMPARE(RomerTall(11), QStringLiteral("11"));
        QCOMPARE(HentTekstIParentes(QStringLiteral("Ferie (FE)")), QStringLiteral("FE"));
        QCOMPARE(HentTekstIParentes(QStringLiteral("Ferie FE)")), QString());
        // Both signs are present but in the wrong order, which must give an empty text, not a
        // negative length.
        QCOMPARE(HentTekstIParentes(QStringLiteral(") (x")), QString());
        QCOMPARE(HeltallTilTekstBlankHvisNull(0), QString());
        QCOMPARE(HeltallTilTekstBlankHvisNull(-3), QStringLiteral("-3"));
        QCOMPARE(BlankHvisNull(QStringLiteral("0.00")), QString());
        QCOMPARE(LeggTilTallTekst(QString(), 5), QStringLiteral("5"));
        // The text is added as a number, 7 + 5 = 12, not joined to "75"; an empty text counts as
        // 0.
        QCOMPARE(LeggTilTallTekst(QStringLiteral("7"), 5), QStringLiteral("12"));
        QCOMPARE(HoeyrejusterTekst(QStringLiteral("42"), 5), QStringLiteral("   42"));
        // Text wider than the field loses its end, not its start.
        QCOMPARE(HoeyrejusterTekst(QStringLiteral("123456"), 4), QStringLiteral("1234"));
        Fylltekst = QString(90, u'0');
        QCOMPARE(HoeyrejusterTekst(QStringLiteral("7"), 3), QStringLiteral("007"));
        QCOMPARE(FjernLedendeBlanke(QStringLiteral("  a b  ")), QStringLiteral("a b  "));
        // Only blanks are stripped: the tab stops the trimming, so the blank before it stays too.
        QCOMPARE(FjernEtterfoelgendeBlanke(QStringLiteral("  a b \t ")), QStringLiteral("  a b \t"));
        QCOMPARE(DesimaltallTilTekst(7.25, 15, 2), QStringLiteral("7,25"));
    }

    void bitOgTall()
    {
        QVERIFY(ErPartall(0));
        // In C++ -3 % 2 is -1, so a test for a remainder of 1 would take -3 for even.
        QVERIFY(!ErPartall(-3));
        QCOMPARE(Potens(2, 0), std::uint16_t(1));
        QCOMPARE(Potens(2, 10), std::uint16_t(1024));
        QCOMPARE(Potens(2, 16), std::uint16_t(0)); // 16-bit arithmetic
        QVERIFY(BitErSatt(0x8000, 15));
        QVERIFY(!BitErSatt(0x8000, 14));
        // Bit 3 has the value 8; setting it when it is already set must leave 8, so plain addition
        // would not do.
        QCOMPARE(SettBit(0, 3, true), std::uint16_t(8));
        QCOMPARE(SettBit(8, 3, true), std::uint16_t(8));
        QCOMPARE(SettBit(0xffff, 0, false), std::uint16_t(0xfffe));
    }

    void registerTekst()
    {
        QCOMPARE(LesRegisterTekst(QStringLiteral("SisteBruker")), QString());
        SkrivRegisterTekst(QStringLiteral("SisteBruker"), QStringLiteral("Kåre"));
        QCOMPARE(LesRegisterTekst(QStringLiteral("sistebruker")), QStringLiteral("Kåre"));
        // QSettings uses the slash to separate groups, yet a name with slashes must come back
        // whole and leave nothing under its first part.
        SkrivRegisterTekst(QStringLiteral("a/b\\c"), QStringLiteral("x"));
        QCOMPARE(LesRegisterTekst(QStringLiteral("A/B\\C")), QStringLiteral("x"));
        QCOMPARE(LesRegisterTekst(QStringLiteral("a")), QString());
    }

    void vindusposisjon_data()
    {
        QTest::addColumn<int>("venstre");
        QTest::addColumn<int>("topp");
        QTest::addColumn<int>("ventetVenstre");
        QTest::addColumn<int>("ventetTopp");
        QTest::newRow("on screen") << 100 << 200 << 100 << 200;
        // Each axis is judged alone: the left edge falls back to 30 while the top stays at 200.
        QTest::newRow("far right") << 5000 << 200 << 30 << 200;
        QTest::newRow("negative left") << -10 << 200 << 30 << 200;
        // 1070 is inside a screen of 1080 but still falls back, while 1060 below is kept, so a
        // window must start some way in from the edge.
        QTest::newRow("below") << 100 << 1070 << 100 << 30;
        // A window 800 wide at 1900 runs far off the screen and is still accepted; the corner
        // decides, not the size.
        QTest::newRow("at the edge") << 1900 << 1060 << 1900 << 1060;
    }
    void vindusposisjon()
    {
        QFETCH(int, venstre);
        QFETCH(int, topp);
        QFETCH(int, ventetVenstre);
        QFETCH(int, ventetTopp);
        Vindusoppsett lagret;
        lagret.Bredde = 800;
        lagret.Hoyde = 600;
        lagret.PosVenstre = venstre;
        lagret.PosTopp = topp;
        lagret.Maksimert = true;
        lagret.Kolonnebredder = {40, 50, 60};
        lagret.Listebredde = 300;
        lagret.Listekolonnebredder = {70};
        LagreVindusPosisjon(QStringLiteral("TimeListeVinduinnstillinger"), lagret);

        Vindusoppsett hentet;
        QVERIFY(
            HentVindusPosisjon(QStringLiteral("TimeListeVinduinnstillinger"), QRect(0, 0, 1920, 1080), 3, 1, hentet));
        QCOMPARE(hentet.PosVenstre, std::optional<int>(ventetVenstre));
        QCOMPARE(hentet.PosTopp, std::optional<int>(ventetTopp));
        QCOMPARE(hentet.Bredde, std::optional<int>(800));
        QVERIFY(hentet.Maksimert);
        QCOMPARE(hentet.Kolonnebredder, (QList<int>{40, 50, 60}));
        QCOMPARE(hentet.Listebredde, std::optional<int>(300));
        QCOMPARE(hentet.Listekolonnebredder, QList<int>{70});
    }

    void manglendeVerdiStopperGjenopprettingen()
    {
        Vindusoppsett ingen;
        QVERIFY(!HentVindusPosisjon(QStringLiteral("Ukjent"), QRect(0, 0, 1920, 1080), 2, -1, ingen));

        Vindusoppsett lagret;
        lagret.Bredde = 800;
        lagret.Hoyde = 600;
        lagret.PosVenstre = 10;
        lagret.PosTopp = 10;
        lagret.Kolonnebredder = {40};
        LagreVindusPosisjon(QStringLiteral("Vindu"), lagret);
        // The window now has two columns; the second width is missing and stops the restore.
        Vindusoppsett hentet;
        // A restore that stops halfway still returns true, with what it had read: 40 is kept and
        // the second width is absent.
        QVERIFY(HentVindusPosisjon(QStringLiteral("Vindu"), QRect(0, 0, 1920, 1080), 2, 1, hentet));
        QCOMPARE(hentet.Kolonnebredder, QList<int>{40});
        QVERIFY(!hentet.Listebredde);

        SlettRegisterNoekkel(QStringLiteral("Vindu"));
        QVERIFY(!HentVindusPosisjon(QStringLiteral("Vindu"), QRect(0, 0, 1920, 1080), 2, 1, hentet));
    }

    void periodevalg()
    {
        Periodevalg valg;
        QVERIFY(!HentPeriodevalg(2, QStringLiteral("Statistikk"), valg));
        valg.ActivePage = 1;
        // The values 10 to 18 are all different, so a choice stored in the wrong place would show;
        // index 8, the last, must give 18.
        for (int i = 0; i < 9; ++i)
            valg.Valg[i] = i + 10;
        LagrePeriodevalg(2, QStringLiteral("Statistikk"), valg);
        Periodevalg hentet;
        QVERIFY(HentPeriodevalg(2, QStringLiteral("Statistikk"), hentet));
        QCOMPARE(hentet.ActivePage, std::optional<int>(1));
        QCOMPARE(hentet.Valg[8], std::optional<int>(18));
        // The number is part of the key: what was saved for 2 is unknown for 1.
        QVERIFY(!HentPeriodevalg(1, QStringLiteral("Statistikk"), hentet));
    }
};

QTEST_GUILESS_MAIN(TestTekstverktoy)
#include "tst_Tekstverktoy.moc"
