#include <QTest>

#include "core/data/FravaerskodeListe.h"
#include "reports/absenceform/Fravaersperiodefinner.h"

namespace {

Fravaerskode Kode(char intern, const char* kode, const char* tekst, int type = 1, std::uint16_t egenskaper = 7,
                  std::uint16_t slettet = 0, char endret = 0, const char* endretNavn = "")
{
    Fravaerskode k;
    k.Internkode = intern;
    k.Kode = kode;
    k.Tekst = tekst;
    k.Type = static_cast<std::uint8_t>(type);
    k.Egenskaper = egenskaper;
    k.SlettetDato = slettet;
    k.EndretInternkode = endret;
    k.EndretKodenavn = endretNavn;
    return k;
}

constexpr std::uint16_t UtenLunsj = 7 | (1u << 5);

// F holiday (G its changed form), H another code of the same description, P leave, S the sick
// code, L worked through lunch, K a deleted code, M a deleted code that had the lunch flag. Z is no
// code of the register.
FravaerskodeListe Koder()
{
    FravaerskodeListe koder;
    koder.Liste() = {
        Kode('F', "FE", "Ferie", 9, 7, 0, 'G', "fe"),
        Kode('H', "FML", "Ferie", 9),
        Kode('P', "PRM", "Permisjon", 7),
        Kode('S', "SML", "Sykemelding", 2),
        Kode('L', "ITL", "Ikke tatt lunsj", 1, UtenLunsj),
        Kode('K', "KUR", "Kurs", 11, 7, 46000),
        Kode('M', "ITM", "Uten lunsj (gammel)", 1, UtenLunsj, 46000),
    };
    return koder;
}

} // namespace

class TestFravaersperiodefinner : public QObject {
    Q_OBJECT

private slots:
    // Each character of the plan is one day from Monday 2 March 2026: "." a working day without a
    // code, "-" a day without normal hours, "#" a day that could not be read, "*" a working day
    // of full sick leave, "+" such a day carrying the holiday code, an upper-case letter a
    // working day with that code and a lower-case letter a day without normal hours with the code
    // of its upper case. The plan's last day is the to-date. A period is "first-last code days".
    void perioder_data()
    {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QStringList>("perioder");
        QTest::newRow("holiday over two weeks with a weekend between")
            << u"FFFFF--FFFFF"_qs << QStringList{u"02.03-13.03 F 10"_qs};
        QTest::newRow("sick days without a code") << u".****--*."_qs << QStringList{u"03.03-09.03 S 5"_qs};
        QTest::newRow("sick days with a code after holiday")
            << u"FF++*."_qs << QStringList{u"02.03-03.03 F 2"_qs, u"04.03-06.03 S 3"_qs};
        QTest::newRow("lunch code inside a run")
            << u"FFLFF"_qs << QStringList{u"02.03-03.03 F 2"_qs, u"05.03-06.03 F 2"_qs};
        QTest::newRow("lunch code right after another code") << u"PPLL."_qs << QStringList{u"02.03-03.03 P 2"_qs};
        QTest::newRow("lunch code alone") << u"LL--L"_qs << QStringList{};
        QTest::newRow("two codes with one description") << u"FGHF."_qs << QStringList{u"02.03-05.03 F 4"_qs};
        QTest::newRow("changed form first") << u"GF"_qs << QStringList{u"02.03-03.03 G 2"_qs};
        QTest::newRow("different codes back to back")
            << u"FFPP"_qs << QStringList{u"02.03-03.03 F 2"_qs, u"04.03-05.03 P 2"_qs};
        QTest::newRow("period starting on the to-date") << u"....F"_qs << QStringList{u"06.03-06.03 F 1"_qs};
        QTest::newRow("open on the to-date") << u"...FFF"_qs << QStringList{u"05.03-07.03 F 3"_qs};
        QTest::newRow("to-date on a weekend") << u"...FF-"_qs << QStringList{u"05.03-06.03 F 2"_qs};
        QTest::newRow("to-date on a weekend with its code") << u"...FFff"_qs << QStringList{u"05.03-06.03 F 2"_qs};
        QTest::newRow("code only on days without normal hours") << u".....ff..."_qs << QStringList{};
        QTest::newRow("weekend codes add no days") << u"FFFFFff"_qs << QStringList{u"02.03-06.03 F 5"_qs};
        QTest::newRow("deleted codes") << u"KK.MM"_qs << QStringList{u"02.03-03.03 K 2"_qs, u"05.03-06.03 M 2"_qs};
        QTest::newRow("range ending in a month without a file") << u"FFF##"_qs << QStringList{u"02.03-04.03 F 3"_qs};
        QTest::newRow("unread days after a weekend") << u"FFFFF--###"_qs << QStringList{u"02.03-06.03 F 5"_qs};
        QTest::newRow("torn record in the middle of the range")
            << u"FFF#####FFF"_qs << QStringList{u"02.03-04.03 F 3"_qs, u"10.03-12.03 F 3"_qs};
        QTest::newRow("range starting in a month without a file") << u"##FF."_qs << QStringList{u"04.03-05.03 F 2"_qs};
        // A character no code holds has no description, like a plain day: the plain day still
        // ends its period.
        QTest::newRow("unknown code ends at a plain day")
            << u"ZZ.Z"_qs << QStringList{u"02.03-03.03 Z 2"_qs, u"05.03-05.03 Z 1"_qs};
        QTest::newRow("no days") << u""_qs << QStringList{};
    }

    void perioder()
    {
        QFETCH(QString, plan);
        QFETCH(QStringList, perioder);
        const FravaerskodeListe koder = Koder();
        Fravaersperiodefinner finner(koder);
        QDate dato(2026, 3, 2);
        for (const QChar c : plan) {
            const char t = static_cast<char>(c.toLatin1());
            if (t == '#')
                finner.IkkeLest();
            else if (t == '.' || t == '-')
                finner.Dag(dato, t == '.', ' ', false);
            else if (t == '*' || t == '+')
                finner.Dag(dato, true, t == '+' ? 'F' : ' ', true);
            else if (c.isLower())
                finner.Dag(dato, false, static_cast<char>(c.toUpper().toLatin1()), false);
            else
                finner.Dag(dato, true, t, false);
            dato = dato.addDays(1);
        }
        finner.Avslutt();
        QStringList funnet;
        for (const Fravaersperiodefinner::Periode& p : finner.perioder())
            funnet << p.fra.toString(QStringLiteral("dd.MM")) + u'-' + p.til.toString(QStringLiteral("dd.MM")) + u' ' +
                          QChar::fromLatin1(p.kode) + u' ' + QString::number(p.arbeidsdager);
        QCOMPARE(funnet, perioder);
    }

    // The next employee starts afresh: no period carries over, open or written.
    void nullstillForgetsTheOpenPeriod()
    {
        const FravaerskodeListe koder = Koder();
        Fravaersperiodefinner finner(koder);
        finner.Dag(QDate(2026, 3, 2), true, 'F', false);
        finner.Dag(QDate(2026, 3, 3), true, 'P', false);
        finner.nullstill();
        finner.Dag(QDate(2026, 3, 4), true, ' ', false);
        finner.Avslutt();
        QVERIFY(finner.perioder().empty());
    }

    // Without a sick code in the register, full sick leave still gives its period, with no code.
    void sickWithoutSickCode()
    {
        FravaerskodeListe koder;
        koder.Liste() = {Kode('F', "FE", "Ferie", 9)};
        Fravaersperiodefinner finner(koder);
        for (int d = 2; d <= 4; ++d)
            finner.Dag(QDate(2026, 3, d), true, ' ', true);
        finner.Dag(QDate(2026, 3, 5), true, ' ', false);
        finner.Avslutt();
        const std::vector<Fravaersperiodefinner::Periode> ventet{{QDate(2026, 3, 2), QDate(2026, 3, 4), ' ', 3}};
        QCOMPARE(finner.perioder(), ventet);
    }
};

QTEST_APPLESS_MAIN(TestFravaersperiodefinner)
#include "tst_Fravaersperiodefinner.moc"
