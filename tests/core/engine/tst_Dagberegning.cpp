#include <QTest>

#include "core/engine/Dagberegning.h"

using K = Tidskategori;

namespace {

// Day plans as "category:start-end" in decimal hours. Imposed-overtime intervals (10 to 12) go to
// their own chain.
// P: flexitime around a 7-hour day with half an hour of unpaid lunch (W 7, U 0.5).
constexpr const char* P = "2:7-8 1:8-11.5 7:11.5-12 1:12-15.5 2:15.5-18";
// P with overtime I 16-20 and II 20-22, and imposed overtime I 16-20.
constexpr const char* PO = "2:7-8 1:8-11.5 7:11.5-12 1:12-15.5 2:15.5-16 4:16-20 5:20-22 10:16-20";
// P with overtime I in the evening, for on-call and call-out.
constexpr const char* PV = "2:7-8 1:8-11.5 7:11.5-12 1:12-15.5 2:15.5-18 4:18-24";
// No flexitime, paid lunch (W 7.5, U 0).
constexpr const char* N = "1:8-11.5 8:11.5-12 1:12-15.5";
// No flexitime, unpaid lunch; imposed overtime after the day (PB) or over the lunch (PC).
constexpr const char* PB = "1:8-11.5 7:11.5-12 1:12-15.5 10:15.5-20";
constexpr const char* PC = "1:8-11.5 7:11.5-12 1:12-15.5 10:11-13";
// A free day that is all overtime I (W 0, U 0).
constexpr const char* FRI = "4:0-24";
// A night shift: the end of last night's shift and the start of tonight's (W 8).
constexpr const char* NATT = "1:0-6 1:22-24";

ArbeidsDag Plan(const char* beskrivelse, double ekstraAvspasering = 0)
{
    ArbeidsDag plan;
    for (const QByteArray& del : QByteArray(beskrivelse).split(' ')) {
        const auto kolon = del.indexOf(':');
        const auto strek = del.indexOf('-', kolon);
        LeggTilTidsrom(plan, static_cast<K>(del.left(kolon).toInt()), del.mid(kolon + 1, strek - kolon - 1).toDouble(),
                       del.mid(strek + 1).toDouble());
    }
    plan.EkstraAvspasering = ekstraAvspasering;
    return plan;
}

// "8 11.5L 12 15.5": one slot per time (decimal hours), the slot's letter right after it.
DagTider Dag(const QString& beskrivelse, char dagskode = ' ')
{
    DagTider dag;
    int slot = 0;
    for (const QString& del : beskrivelse.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QString tall = del;
        if (tall.back().isLetter()) {
            dag.Statuskoder[slot] = tall.back().toLatin1();
            tall.chop(1);
        }
        dag.Stemplingstider[slot++] = tall.toDouble();
    }
    dag.DagsStatus = dagskode;
    return dag;
}

Beregningsregler Regler(const QString& navn)
{
    Beregningsregler r;
    if (navn == u"opptrapping 2, avrunding 1") {
        r.OpptrappingAktiv = true;
        r.OpptrappingII = 2.0;
        r.OvertidAvrunding = 1;
    } else if (navn == u"opptrapping 1.5, avrunding 2") {
        r.OpptrappingAktiv = true;
        r.OpptrappingII = 1.5;
        r.OvertidAvrunding = 2;
    } else if (navn == u"opptrapping 2 og 1") {
        r.OpptrappingAktiv = true;
        r.OpptrappingII = 2.0;
        r.OpptrappingIII = 1.0;
    } else if (navn == u"avrunding 1") {
        r.OvertidAvrunding = 1;
    } else if (navn == u"avrunding 2") {
        r.OvertidAvrunding = 2;
    } else if (navn == u"vakt 1") {
        // Four on-call hours make one hour; half to compensatory time, half to overtime I.
        r.Vakt1Aktiv = true;
        r.VaktTimerPrTime = 4;
        r.ProsentTilAvspasering = 50;
        r.ResterendeTimerTil = TilOvertidI;
        r.Vakt1Tider[0].SenVaktFrakl = 16;
        r.Vakt1Tider[0].SenVaktTilKl = 24;
        r.Vakt1Tider[0].SenVaktMaxTimer = 6;
        r.Vakt1Tider[1].TidligVaktFrakl = 8;
        r.Vakt1Tider[1].TidligVaktTilkl = 16;
        r.Vakt1Tider[1].TidligVaktMaxTimer = 4;
        r.Vakt1Tider[1].TidligVaktMinTimer = 3;
        r.Vakt1Tider[1].SenVaktFrakl = 16;
        r.Vakt1Tider[1].SenVaktTilKl = 24;
        r.TimerUtkallingLeggesTil = TilOvertidII;
    } else if (navn == u"vakt 2") {
        // Counter duty: at most 4 hours at 125 %, the rest hour for hour, all to flexitime.
        r.Vakt2Aktiv = true;
        r.GodtgjorelseTimerTil = TilFleksitid;
        r.ProsentGodtgjorelse = 125;
        r.SummerOgTimer = true;
        r.Vakt2Tider[0].SenVaktFrakl = 16;
        r.Vakt2Tider[0].SenVaktTilKl = 22;
        r.Vakt2Tider[0].SenVaktMaxTimer = 4;
    } else if (navn == u"vakt 1 og 2") {
        r.Vakt1Aktiv = true;
        r.VaktTimerPrTime = 1;
        r.ProsentTilAvspasering = 100;
        r.Vakt1Tider[0].SenVaktFrakl = 16;
        r.Vakt1Tider[0].SenVaktTilKl = 24;
        r.Vakt2Aktiv = true;
    } else if (navn == u"utkalling som pålagt overtid") {
        r.Vakt1Aktiv = true;
        r.TimerUtkallingLeggesTil = TilTimelonn;
    } else {
        Q_ASSERT(navn.isEmpty());
    }
    return r;
}

// Absence codes whose character tells the class: 'A' + class - 1 (so 'D' is class 4); 'Z' is
// class 1 and 'X' class 9 and 'Y' class 10 with "no lunch deduction". 'Q' (81) is not known.
FravaerskodeListe Fravaerskoder()
{
    FravaerskodeListe liste;
    const auto legg = [&](char tegn, int klasse, bool ingenLunsj) {
        Fravaerskode k;
        k.Internkode = tegn;
        k.EndretInternkode = char(tegn | 0x20);
        k.Utregning = std::uint8_t(klasse);
        k.Egenskaper = ingenLunsj ? (1u << 5) : 0u;
        liste.Liste().push_back(k);
    };
    for (int klasse = 1; klasse <= 16; ++klasse)
        legg(char('A' + klasse - 1), klasse, false);
    legg('Z', 1, true);
    legg('X', 9, true);
    legg('Y', 10, true);
    return liste;
}

Stemplingskoder TestKoder()
{
    Stemplingskoder k; // B paid absence, S sick, O imposed overtime, L lunch, V on-call, U call-out
    k.ReiseKode = 'R';
    return k;
}

struct Felt {
    const char* navn;
    double PeriodeTotaler::*reell;
    std::int32_t PeriodeTotaler::*heltall;
};

const Felt AlleFelt[] = {
    {"Fleksitid", &PeriodeTotaler::Fleksitid, nullptr},
    {"Betfravaer", &PeriodeTotaler::Betfravaer, nullptr},
    {"Timer", &PeriodeTotaler::Timer, nullptr},
    {"OvertidI", &PeriodeTotaler::OvertidI, nullptr},
    {"OvertidII", &PeriodeTotaler::OvertidII, nullptr},
    {"OvertidIII", &PeriodeTotaler::OvertidIII, nullptr},
    {"Syketimer", &PeriodeTotaler::Syketimer, nullptr},
    {"Sykedager", nullptr, &PeriodeTotaler::Sykedager},
    {"UBetFerieDager", nullptr, &PeriodeTotaler::UBetFerieDager},
    {"BetFerieDager", nullptr, &PeriodeTotaler::BetFerieDager},
    {"UBetPermisjonDager", nullptr, &PeriodeTotaler::UBetPermisjonDager},
    {"BetPermisjonDager", nullptr, &PeriodeTotaler::BetPermisjonDager},
    {"Avspasering", &PeriodeTotaler::Avspasering, nullptr},
    {"Timelonn", &PeriodeTotaler::Timelonn, nullptr},
    {"UtkallingOvertidI", &PeriodeTotaler::UtkallingOvertidI, nullptr},
    {"UtkallingOvertidII", &PeriodeTotaler::UtkallingOvertidII, nullptr},
    {"Reisetid", &PeriodeTotaler::Reisetid, nullptr},
    {"DagSaldo", &PeriodeTotaler::DagSaldo, nullptr},
    {"SkifttilleggI", &PeriodeTotaler::SkifttilleggI, nullptr},
    {"SkifttilleggII", &PeriodeTotaler::SkifttilleggII, nullptr},
    {"SkifttilleggIII", &PeriodeTotaler::SkifttilleggIII, nullptr},
    {"HelligdagTimer", &PeriodeTotaler::HelligdagTimer, nullptr},
};

// "Timer=7.5 DagSaldo=0.5": every field not named is expected to be 0.
PeriodeTotaler Forventet(const QString& beskrivelse)
{
    PeriodeTotaler r;
    for (const QString& del : beskrivelse.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString navn = del.section(QLatin1Char('='), 0, 0);
        const double verdi = del.section(QLatin1Char('='), 1).toDouble();
        bool funnet = false;
        for (const Felt& f : AlleFelt) {
            if (navn == QLatin1String(f.navn)) {
                if (f.reell)
                    r.*f.reell = verdi;
                else
                    r.*f.heltall = std::int32_t(verdi);
                funnet = true;
            }
        }
        if (!funnet)
            qFatal("unknown field %s", qPrintable(navn));
    }
    return r;
}

} // namespace

class TestDagberegning : public QObject {
    Q_OBJECT

    FravaerskodeListe m_koder = Fravaerskoder();
    Stemplingskoder m_stemplingskoder = TestKoder();
    QList<QByteArray> m_logg;
    UkjentKodeLogg m_ukjent{[this](const QByteArray& navn, const QByteArray& tekst) {
        QVERIFY(navn.isEmpty());
        m_logg << tekst;
    }};

    Dagmiljoe Miljoe(std::uint32_t ansatt = 1, std::uint16_t dagNr = 1)
    {
        Dagmiljoe m;
        m.koder = &m_stemplingskoder;
        m.fravaerskoder = &m_koder;
        m.reisetidTilAvspasering = true;
        m.ukjentKodeLogg = &m_ukjent;
        m.ansattNr = ansatt;
        m.dagNr = dagNr;
        return m;
    }

private slots:
    void init()
    {
        m_logg.clear();
        m_ukjent.glem();
    }

    // Each row is worked out by hand from the plan and the stampings; the comment gives the sums.
    void dagen_data()
    {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<double>("ekstraAvspasering");
        QTest::addColumn<QString>("regler");
        QTest::addColumn<QString>("dag");
        QTest::addColumn<char>("kode");
        QTest::addColumn<double>("sykeprosent");
        QTest::addColumn<QString>("forventet");

        const auto rad = [](const char* navn, const char* plan, const char* regler, const char* dag, char kode,
                            const char* forventet, double sykeprosent = 0, double ekstra = 0) {
            QTest::newRow(navn) << QString::fromLatin1(plan) << ekstra << QString::fromUtf8(regler)
                                << QString::fromLatin1(dag) << kode << sykeprosent << QString::fromLatin1(forventet);
        };

        // A = flex 0.5 + lunch 0.5 + normal 7 = 8; Fleksitid 8 - 7 - 0.5, Timer 8 - 0.5.
        rad("fleksitidsdag", P, "", "8 16", ' ', "Timer=7.5 Fleksitid=0.5 DagSaldo=0.5");
        // 3.5 - 0.5 = 3.0 / 3.5 - 7 - 0.5; the lunch break gives 0.5 back; 3.5 more.
        rad("lunsj stemplet", P, "", "8 11.5L 12 15.5", ' ', "Timer=7 DagSaldo=0");
        // Absent through the lunch without the lunch letter: nothing is given back.
        rad("lunsj uten lunsjkode", P, "", "8 11.5 12 15.5", ' ', "Timer=6.5 Fleksitid=-0.5 DagSaldo=-0.5");
        // Lunch break 11-12: normal 0.5 + lunch 0.5 inside, but only the lunch 0.5 comes back.
        rad("lang lunsj", P, "", "8 11L 12 15.5", ' ', "Timer=6.5 Fleksitid=-0.5 DagSaldo=-0.5");
        // Paid lunch: no deduction on the first pair; the stamped break keeps the paid 0.5.
        rad("betalt lunsj stemplet", N, "", "8 11.5L 12 15.5", ' ', "Timer=7.5 DagSaldo=0");
        // First pair 0.25 - 0.5 = -0.25 is cut to 0 before the balance: 0 - 7.
        rad("negative timer kuttes", P, "", "8 8.25", ' ', "Timer=0 Fleksitid=-7.25 DagSaldo=-7");

        // Overtime I 16-20 = 4 and II 20-20.2 = 0.2: escalation moves 2 to II (2.2), rounding 1
        // then makes 2.5 of it.
        rad("overtid, opptrapping, avrunding 1", PO, "opptrapping 2, avrunding 1", "8 20.2", ' ',
            "Timer=7.5 Fleksitid=0.5 OvertidI=2 OvertidII=2.5 DagSaldo=0.5");
        // Overtime I 2.2: escalation first (1.5 + 0.7), then whole hours: 2 + 1. Rounding first
        // would have given 1.5 + 1.5.
        rad("opptrapping før avrunding", PO, "opptrapping 1.5, avrunding 2", "8 18.2", ' ',
            "Timer=7.5 Fleksitid=0.5 OvertidI=2 OvertidII=1 DagSaldo=0.5");
        // I 4 -> I 2 + II 2 -> II 1 + III 1 on the same day.
        rad("opptrapping helt til III", PO, "opptrapping 2 og 1", "8 20", ' ',
            "Timer=7.5 Fleksitid=0.5 OvertidI=2 OvertidII=1 OvertidIII=1 DagSaldo=0.5");
        // 17.1 - 15.1 is 2.0000000000000018 in binary; neither rounding may lift it.
        rad("15.10-17.10 avrunding 1", FRI, "avrunding 1", "15.1 17.1", ' ', "OvertidI=2");
        rad("15.10-17.10 avrunding 2", FRI, "avrunding 2", "15.1 17.1", ' ', "OvertidI=2");
        // Exactly at the escalation limit: no sliver may move to class II and be rounded up there.
        rad("15.10-17.10 ved opptrappingsgrensen", FRI, "opptrapping 2, avrunding 1", "15.1 17.1", ' ', "OvertidI=2");
        rad("avrunding 1 halv time", FRI, "avrunding 1", "15.1 16.3", ' ', "OvertidI=1.5");
        rad("avrunding 1 over halv", FRI, "avrunding 1", "15.1 16.7", ' ', "OvertidI=2");
        rad("avrunding 2 hel time", FRI, "avrunding 2", "15.1 16.3", ' ', "OvertidI=2");

        // Paid absence 13-15.5 (normal 2.5) counts as flexitime too; 5 hours worked.
        rad("betalt fravær med stemplet lunsj", P, "", "8 11.5L 12 13B 15.5 16", ' ',
            "Timer=5 Fleksitid=0.5 Betfravaer=2.5 DagSaldo=0.5");
        // W = 3.5 at 50 %; the sick break holds 5 planned hours but gives at most 3.5.
        rad("delvis sykemeldt", P, "", "8 9S 14 16", ' ', "Timer=2.5 Fleksitid=2.5 Syketimer=3.5 DagSaldo=2.5", 50);

        rad("klasse 1 uten stempling", P, "", "", 'A', "");
        // Flag 5 gives the lunch back; class 1 keeps the first-pair deduction: 8 - 7 - 0.5 + 0.5.
        rad("klasse 1 uten lunsjtrekk", P, "", "8 16", 'Z', "Timer=8 Fleksitid=1 DagSaldo=1");
        rad("klasse 2", P, "", "", 'B', "Syketimer=7");
        rad("klasse 4", P, "", "", 'D', "Betfravaer=7");
        rad("klasse 4 på fridag ignoreres", FRI, "", "", 'D', "");
        rad("klasse 9", P, "", "", 'I', "Fleksitid=-7");
        // Flag 5 first (+0.5 to both), then class 9 replaces the flexitime.
        rad("klasse 9 uten lunsjtrekk", P, "", "", 'X', "Fleksitid=-7 Timer=0.5");
        rad("klasse 10", P, "", "", 'J', "Timer=-7 DagSaldo=-7");
        // Not the first pair: +4 to hours and flexitime; the balance is -7 + 4 once, not twice.
        rad("klasse 10 med stempling", P, "", "8 12", 'J', "Timer=-3 Fleksitid=4 DagSaldo=-3");
        rad("klasse 10 uten lunsjtrekk", P, "", "", 'Y', "Timer=-7 Fleksitid=0.5 DagSaldo=-7");
        rad("klasse 11", P, "", "", 'K', "Avspasering=-7");
        // Worked 9-17 (A 8) on a compensatory-time day: the flexitime goes back to the
        // compensatory time, less the lunch the span covers: -7 + 8 - 0.5.
        rad("klasse 11 arbeidet i normaltiden", P, "", "9 17", 'K', "Timer=8 Avspasering=0.5 DagSaldo=1");
        rad("klasse 11 arbeidet etter normaltiden", P, "", "16 18", 'K',
            "Timer=2 Fleksitid=2 Avspasering=-7 DagSaldo=-5");
        rad("klasse 13", P, "", "", 'M', "Timer=7");
        rad("klasse 14", P, "", "", 'N', "Sykedager=1 Syketimer=7");
        rad("klasse 15", P, "", "", 'O', "BetFerieDager=1 Timer=7");
        rad("klasse 16", P, "", "", 'P', "BetPermisjonDager=1 Timer=7");
        rad("ukjent kode regnes som uten kode", P, "", "8 16", 'Q', "Timer=7.5 Fleksitid=0.5 DagSaldo=0.5");

        // Imposed overtime 16-18 inside the imposed interval: overtime I, hours unchanged.
        rad("pålagt overtid etter dagen", PO, "", "8 16 16O 18", ' ',
            "Timer=7.5 Fleksitid=0.5 OvertidI=2 DagSaldo=0.5");
        // The whole day on imposed overtime, lunch not covered: the lunch comes off once.
        rad("pålagt overtid første par, lunsj udekket", PB, "", "8O 16", ' ', "Timer=7 OvertidI=0.5 DagSaldo=0");
        // Imposed overtime 11-13 covers the lunch: normal 5.5, lunch still deducted once.
        rad("pålagt overtid første par, lunsj dekket", PC, "", "8O 15.5", ' ', "Timer=5 OvertidI=2 DagSaldo=-2");

        // On-call 16-24: flex 2 + overtime 6 = 8, at most 6, / 4 = 1.5, half each way.
        rad("vakt ordning 1", PV, "vakt 1", "8 16 16V 24", ' ',
            "Timer=7.5 Fleksitid=0.5 Avspasering=0.75 OvertidI=0.75 DagSaldo=0.5");
        // Free day: extra compensatory 7.5 once; 10-14 gives 4 / 4 = 1, 15-16 the minimum 3 / 4.
        rad("vakt ordning 1 fridag", FRI, "vakt 1", "10V 14 15V 16", ' ', "Avspasering=8.375 OvertidI=0.875", 0, 7.5);
        // Outside both windows the pair counts nowhere, and no extra compensatory time.
        rad("vakt utenfor vinduene", FRI, "vakt 2", "8V 10", ' ', "", 0, 7.5);
        // Counter duty 16-22: 6 hours to hours worked; 2 + 125 % of 4 = 7 to flexitime.
        rad("vakt ordning 2", PV, "vakt 2", "8 16 16V 22", ' ', "Timer=13.5 Fleksitid=7.5 DagSaldo=6.5");
        // Both schemes on a first pair: the normal hours come off the flexitime once.
        rad("vakt begge ordninger første par", P, "vakt 1 og 2", "16V 18", ' ',
            "Fleksitid=-7 Avspasering=2 DagSaldo=-7");

        // Call-out 20-22: overtime I of the plan 2 -> overtime II.
        rad("utkalling", PV, "vakt 1", "8 16 20U 22", ' ', "Timer=7.5 Fleksitid=0.5 OvertidII=2 DagSaldo=0.5");
        rad("utkalling uten vaktordning", PV, "", "8 16 20U 22", ' ', "Timer=7.5 Fleksitid=0.5 DagSaldo=0.5");
        // As imposed overtime: 19-20 imposed I, 20-21 overtime II.
        rad("utkalling som pålagt overtid", PO, "utkalling som pålagt overtid", "8 16 19U 21", ' ',
            "Timer=7.5 Fleksitid=0.5 UtkallingOvertidI=1 UtkallingOvertidII=1 DagSaldo=0.5");

        // Travel 10-14: normal 1.5 + lunch 0.5 + normal 2 = 4, also to compensatory time.
        rad("reise", P, "", "8 10R 14 16", ' ', "Timer=3.5 Fleksitid=-3.5 Reisetid=4 Avspasering=4 DagSaldo=-3.5");

        // Last night's shift ends at 6, tonight's runs to midnight.
        rad("over midnatt", NATT, "", "0 6 22 24", ' ', "Timer=8 DagSaldo=0");
        // A midnight start of imposed overtime: slot 1 is 0.00 with the letter.
        rad("pålagt overtid fra midnatt", "1:8-16 10:0-6", "", "0O 2", ' ', "OvertidI=2 DagSaldo=-8");
    }

    void dagen()
    {
        QFETCH(QString, plan);
        QFETCH(double, ekstraAvspasering);
        QFETCH(QString, regler);
        QFETCH(QString, dag);
        QFETCH(char, kode);
        QFETCH(double, sykeprosent);
        QFETCH(QString, forventet);

        const PeriodeTotaler r = BeregnPeriodeTotaler(Plan(plan.toLatin1().constData(), ekstraAvspasering),
                                                      Regler(regler), Dag(dag, kode), sykeprosent, Miljoe());
        const PeriodeTotaler f = Forventet(forventet);
        for (const Felt& felt : AlleFelt) {
            if (felt.reell) {
                const double faktisk = r.*felt.reell;
                const double ventet = f.*felt.reell;
                QVERIFY2(qAbs(faktisk - ventet) < 1e-9, qPrintable(QStringLiteral("%1: %2, expected %3")
                                                                       .arg(QLatin1String(felt.navn))
                                                                       .arg(faktisk, 0, 'g', 17)
                                                                       .arg(ventet)));
            } else {
                QVERIFY2(r.*felt.heltall == f.*felt.heltall, qPrintable(QStringLiteral("%1: %2, expected %3")
                                                                            .arg(QLatin1String(felt.navn))
                                                                            .arg(r.*felt.heltall)
                                                                            .arg(f.*felt.heltall)));
            }
        }
    }

    void overtidenErRenEtterAvrunding()
    {
        // Not just close: the stored overtime must be exactly the whole hours.
        const PeriodeTotaler r = BeregnPeriodeTotaler(Plan(FRI), Regler(QStringLiteral("avrunding 1")),
                                                      Dag(QStringLiteral("15.1 17.1")), 0, Miljoe());
        QCOMPARE(r.OvertidI, 2.0);
        const PeriodeTotaler u = BeregnPeriodeTotaler(Plan(FRI), {}, Dag(QStringLiteral("15.1 17.1")), 0, Miljoe());
        QVERIFY(u.OvertidI == 2.0);
    }

    void ukjentKodeLoggesEnGangPerAnsattDatoOgKode()
    {
        const ArbeidsDag plan = Plan(P);
        const DagTider dag = Dag(QStringLiteral("8 16"), 'Q');
        BeregnPeriodeTotaler(plan, {}, dag, 0, Miljoe(7, 100));
        BeregnPeriodeTotaler(plan, {}, dag, 0, Miljoe(7, 100));
        QCOMPARE(FinnSluttidForTimer(plan, {}, dag, 1, 7.5, Miljoe(7, 100)), 16.0);
        QCOMPARE(m_logg.size(), 1);
        QCOMPARE(m_logg.first(), QByteArray("Ukjent frav\x91rskode funnet.(81). Kj\x9Br KVCheck for detaljer om "
                                            "ansatt og tidspunkt."));

        BeregnPeriodeTotaler(plan, {}, dag, 0, Miljoe(7, 101));
        BeregnPeriodeTotaler(plan, {}, dag, 0, Miljoe(8, 100));
        BeregnPeriodeTotaler(plan, {}, Dag(QStringLiteral("8 16"), char(0xC8)), 0, Miljoe(7, 100));
        QCOMPARE(m_logg.size(), 4);
        QVERIFY(m_logg.last().contains("(200)"));
    }

    void ingenKodeErIkkeUkjent_data()
    {
        QTest::addColumn<char>("kode");
        QTest::newRow("byte 0") << char(0);
        QTest::newRow("blank") << ' ';
        QTest::newRow("e") << 'e';
    }

    void ingenKodeErIkkeUkjent()
    {
        QFETCH(char, kode);
        const PeriodeTotaler r = BeregnPeriodeTotaler(Plan(P), {}, Dag(QStringLiteral("8 16"), kode), 0, Miljoe());
        QCOMPARE(r.Timer, 7.5);
        QVERIFY(m_logg.isEmpty());
    }

    void ukjentKodePaaFridagLoggesIkke()
    {
        BeregnPeriodeTotaler(Plan(FRI), {}, Dag(QString(), 'Q'), 0, Miljoe());
        QVERIFY(m_logg.isEmpty());
    }

    void lunsjtrekk_data()
    {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QString>("dag");
        QTest::addColumn<double>("trekk");
        QTest::newRow("ingen pause") << QString::fromLatin1(P) << QStringLiteral("8 16") << 0.5;
        QTest::newRow("pause over lunsjen") << QString::fromLatin1(P) << QStringLiteral("8 11.5 12 16") << 0.0;
        QTest::newRow("lunsjkode teller normaltid")
            << QString::fromLatin1(P) << QStringLiteral("8 11L 11.25 16") << 0.25;
        QTest::newRow("uten lunsjkode teller bare lunsj")
            << QString::fromLatin1(P) << QStringLiteral("8 11 11.25 16") << 0.5;
        QTest::newRow("aldri negativ") << QString::fromLatin1(P) << QStringLiteral("8 10L 13 16") << 0.0;
        QTest::newRow("betalt lunsj") << QString::fromLatin1(N) << QStringLiteral("8 11.75 12 16") << 0.25;
        QTest::newRow("åpen pause teller ikke") << QString::fromLatin1(P) << QStringLiteral("8 11.5L") << 0.5;
    }

    void lunsjtrekk()
    {
        QFETCH(QString, plan);
        QFETCH(QString, dag);
        QFETCH(double, trekk);
        QCOMPARE(BeregnLunsjTrekk(Plan(plan.toLatin1().constData()), Dag(dag), m_stemplingskoder), trekk);
    }

    void timerMedFravaerRegnerUtenSykeprosent()
    {
        // With p = 0 the sick break is capped at the full 7 hours: 0.5 + 2 worked, 5 sick.
        QCOMPARE(DagensTimerMedFravaer(Plan(P), {}, Dag(QStringLiteral("8 9S 14 16")), Miljoe()), 7.5);
    }

    void sluttid_data()
    {
        QTest::addColumn<QString>("dag");
        QTest::addColumn<int>("slot");
        QTest::addColumn<double>("timer");
        QTest::addColumn<double>("sluttid");
        QTest::newRow("7.5 timer fra 8") << QStringLiteral("8") << 1 << 7.5 << 16.0;
        QTest::newRow("ikke før midnatt") << QStringLiteral("8") << 1 << 20.0 << 25.0;
        QTest::newRow("allerede nådd") << QStringLiteral("8") << 1 << 0.0 << 8.0;
        // The later slots are dropped; the lunch break before the slot gives its 0.5 back.
        QTest::newRow("etter lunsj") << QStringLiteral("8 11.5L 12 13 14 15") << 3 << 7.0 << 15.5;
        // The hours are the time since 8.00 less the lunch; departures go in steps of 0.02 hours,
        // so 3.51 hours (12.01) are first reached at 12.02.
        QTest::newRow("trinn på 0,02") << QStringLiteral("8") << 1 << 3.51 << 12.02;
    }

    void sluttid()
    {
        QFETCH(QString, dag);
        QFETCH(int, slot);
        QFETCH(double, timer);
        QFETCH(double, sluttid);
        QCOMPARE(FinnSluttidForTimer(Plan(P), {}, Dag(dag), slot, timer, Miljoe()), sluttid);
    }
};

QTEST_GUILESS_MAIN(TestDagberegning)
#include "tst_Dagberegning.moc"
