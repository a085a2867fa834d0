#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "clock/Klokkeglobaler.h"
#include "clock/Klokkestempling.h"
#include "clock/TForm1.h"
#include "clock/TForm4.h"
#include "clock/TPaalagtOTDlg.h"
#include "core/data/Aarstotaler.h"
#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokke.h"
#include "core/data/Klokkevinduskroker.h"
#include "core/data/LaasFil.h"
#include "core/data/Motortjenester.h"
#include "core/data/Prosessavslutning.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/data/Totaloverforing.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Stempling.h"
#include "core/engine/StemplingsLaas.h"
#include "core/engine/Stemplingsforloep.h"
#include "core/engine/Stemplingsvinduer.h"
#include "platform/DelingsFil.h"
#include "tests/clock/tst_Klokkestempling_Datakatalog.h"
#include "tests/support/Stemplingsfikstur.h"
#include "tests/support/TestMiljoe.h"
#include "tests/support/Testarbeidsstasjon.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/Meldingsvinduer.h"
#include "windows/common/TForm3.h"
#include "windows/stamping/TForm7.h"
#include "windows/stamping/TInfo.h"
#include "windows/stamping/Vindusstempling.h"

namespace {

struct StilleLyd final : Lydsignal {
    void pip() override {}
};

// The stamping's windows as a person at the clock meets them: the program's own windows, with the
// refusals answered through their script, the texts of the info windows recorded, and the wait
// for an info window to close by itself taken by firing its timer.
struct Stemplingsvinduer_ final : Stemplingsvinduer {
    Vindusstempling echte;
    QList<QPointer<TInfo>> aapne;
    QStringList info;
    bool avvist = false;
    QList<double> sluttSvar;
    QStringList spoersmaal;
    // The other clock of the two-clock tests keeps its refusal window open here until told to go on.
    bool ventVedAvvisning = false;

    int visAvvisning(Avvisning avvisning, bool visAvslutt) override
    {
        if (ventVedAvvisning) {
            avvist = true;
            std::cout << "AVVISER" << std::endl;
            std::string linje;
            std::getline(std::cin, linje);
            return ResultatOk;
        }
        switch (avvisning) {
        case Avvisning::FullSykemelding:
            return MeldFullSykemelding(visAvslutt);
        case Avvisning::SenereStemplingFinnes:
            return MeldSenereStemplingFinnes(visAvslutt);
        case Avvisning::ForMangeStemplinger:
            return MeldForMangeStemplinger(visAvslutt);
        case Avvisning::AlleredeInne:
            return MeldAlleredeInne(visAvslutt);
        }
        return ResultatOk;
    }
    void infoAapne(const QString& tekst, bool vis) override
    {
        info << (vis ? tekst : tekst + QStringLiteral(" (skjult)"));
        echte.infoAapne(tekst, vis);
        aapne << echte.info();
    }
    void infoFremdrift(const QString& tekst) override { echte.infoFremdrift(tekst); }
    void infoFerdig() override { echte.infoFerdig(); }
    // What three seconds in front of the clock do: the info windows close themselves.
    void ventPaaInfo()
    {
        for (const QPointer<TInfo>& v : std::as_const(aapne))
            if (v)
                v->LukkInfoVinduTimerTimer();
        aapne.clear();
    }
    int glemtResultat = ResultatOk;
    GlemtSvar visGlemtStempling(const QString&, bool, bool, int) override { return {glemtResultat, false}; }
    QStringList meldingsdialoger;
    int visMeldingTilSentralbord(const Meldingsdialog& dialog) override
    {
        meldingsdialoger << dialog.melding;
        return Behold;
    }
    std::optional<double> spoerSluttBetaltFravaer(const QString& tekst, double standardtid) override
    {
        spoersmaal << tekst + QStringLiteral(" / ") + TimerTekst(standardtid);
        if (sluttSvar.isEmpty())
            return std::nullopt;
        return sluttSvar.takeFirst();
    }
};

// The mailbox of a paid-absence departure sets the absence code of the next working day, which
// here lies in the next month, and leaves that month in the working timesheet as it found it.
struct KlokkestemplingMedPostkasse final : Klokkestempling {
    using Klokkestempling::Klokkestempling;
    QDate nesteArbeidsdag;
    bool visPostkasse(int modus) override
    {
        if (modus != 2 || !nesteArbeidsdag.isValid())
            return true;
        const int m = nesteArbeidsdag.month();
        const int a = nesteArbeidsdag.year();
        if (!FilFinnes(HentMaanedsfilnavn(m, a)))
            OpprettManglendeMaanedsfiler(m, a);
        LesAnsattTimeliste(*InnloggetAnsatt, m, a);
        TimelisteBuffer.Dato[static_cast<std::size_t>(nesteArbeidsdag.day() - 1)].DagsStatus = 'f';
        SkrivAnsattTimeliste(*InnloggetAnsatt, m, a);
        return true;
    }
};

const QList<Stemplingsansatt> Ansatte = {
    {0, "1000", "Kari", "Dag", 1},
    {1, "1001", "Per", "Fravaer", 1},
    {2, "1002", "Sara", "Syk", 1},
    {3, "1003", "Nils", "Natt", 2},
    {4, "1004", "Ola", "Hjemme", 1},
    {5, "1005", "Lise", "Lunsj", 1},
    // Project registration (right 8), and a project number demanded at every stamp-in (right 13).
    {6, "1006", "Mona", "Prosjekt", 1, 63 | (1 << 8) | (1 << 13)},
    // The imposed-overtime groups of LagOvertidsgrupper; the last one without the right to it.
    {7, "1007", "Ove", "Overtid", 3},
    {8, "1008", "Alf", "Alltid", 4},
    {9, "1009", "Nina", "Nattskift", 5},
    {10, "1010", "Uno", "Uten", 3, 63 & ~(1 << 2)},
    {11, "1011", "Kjell", "Kveld", 6},
    // In no working-time group at all.
    {12, "1012", "Gry", "Gruppeloes", 0},
};

// Group 3 "Overtid", Monday to Friday: normal time 8-15.30 without lunch (7.5 hours), overtime I
// 15.30-20, imposed overtime 20-23. Group 4 "Alltid": the same, imposed overtime may start at any
// time. Group 5 "Nattskift", every day: normal time 0-6 and 22-24 (8 hours), imposed overtime 22-24,
// and every stamp-out books imposed overtime. Group 6 "Kveld", Monday to Friday: normal time 8-15.30,
// overtime I 15.30-24.
void LagOvertidsgrupper()
{
    using K = Tidskategori;
    for (int nr = 3; nr <= 4; ++nr) {
        auto g = InitGruppe(nr, 0);
        g->Navn = nr == 3 ? QByteArray("Overtid") : QByteArray("Alltid");
        g->PaalagtOvertidStart = nr == 4 ? 1 : 0;
        for (int d = 1; d <= 5; ++d) {
            auto& plan = g->Ukeplan[static_cast<std::size_t>(d)];
            LeggTilTidsrom(plan, K::Normaltid, 8, 15.5);
            LeggTilTidsrom(plan, K::OvertidI, 15.5, 20);
            LeggTilTidsrom(plan, K::PaalagtOvertidI, 20, 23);
        }
        LagreGruppe(*g);
        LagreUkeplan(*g);
    }
    auto kveld = InitGruppe(6, 0);
    kveld->Navn = QByteArray("Kveld");
    for (int d = 1; d <= 5; ++d) {
        auto& plan = kveld->Ukeplan[static_cast<std::size_t>(d)];
        LeggTilTidsrom(plan, K::Normaltid, 8, 15.5);
        LeggTilTidsrom(plan, K::OvertidI, 15.5, 24);
    }
    LagreGruppe(*kveld);
    LagreUkeplan(*kveld);
    auto natt = InitGruppe(5, 0);
    natt->Navn = QByteArray("Nattskift");
    natt->PaalagtOvertidSomStandard = true;
    for (int d = 0; d <= 6; ++d) {
        auto& plan = natt->Ukeplan[static_cast<std::size_t>(d)];
        LeggTilTidsrom(plan, K::Normaltid, 0, 6);
        LeggTilTidsrom(plan, K::Normaltid, 22, 24);
        LeggTilTidsrom(plan, K::PaalagtOvertidI, 22, 24);
    }
    LagreGruppe(*natt);
    LagreUkeplan(*natt);
    TomGruppeHurtigbuffer();
}

const QDate Mandag(2026, 3, 9);

QStringList Paneler(std::initializer_list<const char*> tekster)
{
    QStringList liste;
    for (const char* t : tekster)
        liste << QString::fromUtf8(t);
    return liste;
}

// Notes, each time the identification window appears, whether the employee's timesheet lock is
// held (probed through a handle of its own, as another clock would).
struct LaasVedIdentifikasjon final : QObject {
    int nr = 0;
    QList<bool> laast;
    bool eventFilter(QObject* objekt, QEvent* hendelse) override
    {
        if (hendelse->type() == QEvent::Show) {
            QByteArray navn;
            QByteArray stasjon;
            laast << ErLaast(nr, 0, navn, stasjon);
        }
        return QObject::eventFilter(objekt, hendelse);
    }
};

QString Desimal(double t)
{
    return QString::number(t, 'f', 2);
}

// The used slots of a day: "8.00 11.50L 12.00 16.00" (decimal hours, the letter after the time).
QString DagTekst(const DagTider& dag)
{
    QStringList deler;
    for (int s = 0; s < AntallStemplinger(dag); ++s) {
        QString del = Desimal(dag.Stemplingstider[static_cast<std::size_t>(s)]);
        const char k = dag.Statuskoder[static_cast<std::size_t>(s)];
        if (k != ' ')
            del += QLatin1Char(k);
        deler << del;
    }
    return deler.join(QLatin1Char(' '));
}

DagTider LesDag(int nr, const QDate& dato)
{
    LesTimeliste(nr, dato.month(), dato.year());
    return TimelisteBuffer.Dato[static_cast<std::size_t>(dato.day() - 1)];
}

Tider LesMaaned(int nr, int m, int a)
{
    LesTimeliste(nr, m, a);
    return TimelisteBuffer;
}

AarsTotal LesAar(int nr, int a)
{
    LesAarstotal(nr, a);
    return AarstotalBuffer;
}

// Writes stampings straight into his month, as an earlier stamping would have left them, and
// makes the date his last stamping day.
void SkrivDag(int nr, const QDate& dato, const QList<double>& tider, const QByteArray& koder, bool inne)
{
    LesTimeliste(nr, dato.month(), dato.year());
    DagTider& dag = TimelisteBuffer.Dato[static_cast<std::size_t>(dato.day() - 1)];
    for (int s = 0; s < tider.size(); ++s) {
        dag.Stemplingstider[static_cast<std::size_t>(s)] = tider[s];
        if (s < koder.size())
            dag.Statuskoder[static_cast<std::size_t>(s)] = koder[s];
    }
    SkrivTimeliste(nr, dato.month(), dato.year());
    AnsattStatus st = Stemplingsfikstur::status(nr);
    st.SisteStemplingDag = static_cast<std::uint16_t>(dato.day());
    st.SisteStemplingMnd = static_cast<std::uint16_t>(dato.month());
    st.SisteStemplingAar = static_cast<std::uint16_t>(dato.year());
    st.Inne = inne ? 1 : 0;
    SkrivStatusRecord(nr, st);
}

// The stampings of one day as the month file holds them, read from its bytes without the
// program's own reader: "hours.hundredths" and the file letter of each pool entry.
QStringList LagredeStemplinger(int nr, const QDate& dato)
{
    QFile f(HentMaanedsfilnavn(dato.month(), dato.year()));
    if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(nr) * TimelisteFilRec::Storrelse))
        return {QStringLiteral("uleselig")};
    const QByteArray post = f.read(TimelisteFilRec::Storrelse);
    const auto byte = [&post](int i) { return static_cast<unsigned char>(post[i]); };
    const int katalog = TimelisteFilRec::Dagkatalog + 3 * (dato.day() - 1);
    QStringList ut;
    for (int i = 0; i < byte(katalog); ++i) {
        const int e = TimelisteFilRec::MerknadsPool + 7 * (byte(katalog + 1) - 1 + i);
        ut << QStringLiteral("%1.%2%3")
                  .arg(byte(e))
                  .arg(byte(e + 1), 2, 10, QLatin1Char('0'))
                  .arg(byte(e + 2) > ' ' ? QString(QLatin1Char(char(byte(e + 2)))) : QString());
    }
    return ut;
}

void SettOppMiljoe(const QString& katalog, const QString& arbeidsstasjon)
{
    BrukTestarbeidsstasjon(katalog, arbeidsstasjon);
    InstallerArbeidstidstjenester();
}

} // namespace

class TestKlokkestempling : public QObject {
    Q_OBJECT

    TestMiljoe* m_miljoe = nullptr;
    TempKatalog* m_katalog = nullptr;
    StilleLyd m_lyd;
    std::unique_ptr<Stemplingsvinduer_> m_vinduer;
    FastKlokke m_klokke{QDateTime(Mandag, QTime(7, 0))};
    TForm1* m_vindu = nullptr;
    KlokkestemplingMedPostkasse* m_operasjoner = nullptr;
    QStringList m_meldingsvinduer;

    void start()
    {
        Klokkestemplingsdata::Lag(Ansatte, QDate(2026, 3, 1));
        m_vindu = new TForm1;
        m_vindu->FormCreate();
        m_vindu->show();
        m_vindu->FormActivate();
        m_operasjoner = new KlokkestemplingMedPostkasse(*m_vindu);
        Stemplingsoperasjoner::settAktive(m_operasjoner);
    }

    void naa(const QDate& dato, int time, int minutt)
    {
        m_klokke.sett(QDateTime(dato, QTime(time, minutt)));
        HentDagensDato();
        HentKlokken();
    }

    // Identifies at the clock by personal code, as a person types it.
    void identifiser(int nr)
    {
        m_vinduer->ventPaaInfo();
        if (InnloggetAnsatt)
            m_vindu->Action1Execute();
        m_vindu->form4()->edit1()->setText(QString::fromLatin1(Ansatte[nr].kode));
        QVERIFY(InnloggetAnsatt);
        QCOMPARE(int(InnloggetAnsatt->AnsattNr), nr);
    }

    void trykk(QPushButton* knapp)
    {
        m_vinduer->ventPaaInfo();
        QVERIFY(knapp->isEnabled());
        QTest::mouseClick(knapp, Qt::LeftButton);
    }

    // Opens the pop-up of "Stemple inn" or "Stemple ut" and chooses an item.
    QAction* popupValg(const char* meny, const QString& tekst)
    {
        QMenu* m = m_vindu->findChild<QMenu*>(QLatin1String(meny));
        if (!m)
            return nullptr;
        emit m->aboutToShow();
        for (QAction* a : m->actions())
            if (a->text() == tekst)
                return a;
        return nullptr;
    }

    void velg(const char* meny, const QString& tekst)
    {
        m_vinduer->ventPaaInfo();
        QAction* a = popupValg(meny, tekst);
        QVERIFY2(a, qPrintable(tekst));
        QVERIFY2(a->isEnabled(), qPrintable(tekst));
        a->trigger();
    }

    QString navn(int nr) const { return QString::fromLatin1(Ansatte[nr].fornavn + ' ' + Ansatte[nr].etternavn); }

private slots:
    void initTestCase()
    {
        TForm4::settVisUtenAaVente(true);
        Lydsignal::settAktivt(&m_lyd);
    }

    void init()
    {
        m_miljoe = new TestMiljoe;
        m_katalog = new TempKatalog;
        Klokke::settAktiv(&m_klokke);
        SettOppMiljoe(m_katalog->sti(), QStringLiteral("PC17"));
        m_vinduer = std::make_unique<Stemplingsvinduer_>();
        Stemplingsvinduer::settAktive(m_vinduer.get());
        m_meldingsvinduer.clear();
        TForm3::settInspektoer([this](TForm3& v) { m_meldingsvinduer << v.tekst(); });
    }

    void cleanup()
    {
        ProgramAvsluttes = true;
        Stemplingsoperasjoner::settAktive(nullptr);
        delete m_operasjoner;
        m_operasjoner = nullptr;
        delete m_vindu;
        m_vindu = nullptr;
        TForm3::nullstillSkript();
        Stemplingsvinduer::settAktive(nullptr);
        m_vinduer.reset();
        Arbeidsdagoppslag::settAktivt(nullptr);
        Motortjenester::settAktive(nullptr);
        FrigiAlleAnsatte();
        TomGruppeHurtigbuffer();
        InnloggetAnsatt = nullptr;
        Statusfil.lukk();
        Klokke::settAktiv(nullptr);
        NullstillKommandolinje();
        DataPrefiks.clear();
        delete m_katalog;
        delete m_miljoe;
        ProgramAvsluttes = false;
    }

    // In at 8.00, out to lunch at 11.30, in at 12.00, out at 16.00 on a flexitime day of 7 normal
    // hours: 7.5 hours worked, half an hour of flexitime.
    void fullWorkingDayWithLunch()
    {
        start();
        const QDate tirsdag = Mandag.addDays(1);
        naa(tirsdag, 8, 0);
        identifiser(0);
        trykk(m_vindu->button1());
        QCOMPARE(DagTekst(LesDag(0, tirsdag)), QStringLiteral("8.00"));
        QCOMPARE(int(Stemplingsfikstur::status(0).Inne), 1);
        // The info window confirms it, and the clock waits until it has closed.
        QVERIFY(m_vinduer->echte.info() && m_vinduer->echte.info()->isVisible());
        QCOMPARE(m_vinduer->echte.info()->infoLabel1()->text(), navn(0) + QStringLiteral("  INN  8.00"));
        QVERIFY(!m_vindu->isEnabled());
        m_vinduer->ventPaaInfo();
        QVERIFY(m_vindu->isEnabled());
        QCOMPARE(m_vindu->statuspanel(4)->text(), QStringLiteral(" INNE"));

        naa(tirsdag, 11, 30);
        identifiser(0);
        trykk(m_vindu->buttonLunsj());
        AnsattStatus s = Stemplingsfikstur::status(0);
        QCOMPARE(int(s.Inne), 0);
        QCOMPARE(s.Statustegn, 'L');
        QCOMPARE(s.Melding, QByteArrayLiteral("Ute til lunsj."));

        naa(tirsdag, 12, 0);
        identifiser(0);
        trykk(m_vindu->button1());
        naa(tirsdag, 16, 0);
        identifiser(0);
        trykk(m_vindu->button2());

        QCOMPARE(DagTekst(LesDag(0, tirsdag)), QStringLiteral("8.00 11.50L 12.00 16.00"));
        const Tider mnd = LesMaaned(0, 3, 2026);
        QCOMPARE(Desimal(mnd.TimerHitilMnd), QStringLiteral("7.50"));
        QCOMPARE(Desimal(mnd.FlexitidHitilMnd), QStringLiteral("0.50"));
        QCOMPARE(Desimal(LesAar(0, 2026).Timer), QStringLiteral("7.50"));
        s = Stemplingsfikstur::status(0);
        QCOMPARE(int(s.Inne), 0);
        QCOMPARE(s.Statustegn, ' ');
        QCOMPARE(int(s.SisteStemplingDag), 10);
        QCOMPARE(int(s.SisteStemplingMnd), 3);
        QCOMPARE(m_vinduer->info,
                 (QStringList{navn(0) + QStringLiteral("  INN  8.00"), navn(0) + QStringLiteral("  UT (lunsj)  11.30"),
                              navn(0) + QStringLiteral("  INN  12.00"), navn(0) + QStringLiteral("  UT  16.00")}));
        QVERIFY(m_meldingsvinduer.isEmpty());
        m_vinduer->ventPaaInfo();
        QVERIFY(m_vindu->isEnabled());
        QCOMPARE(m_vindu->statuspanel(4)->text(), QStringLiteral(" UTE"));
    }

    // A first stamp-in that comes out at 0.00, at midnight or by the start-up deduction, is stored
    // as a stamping; the info window shows what was stored, and the stamp-out at 8.00 is taken and
    // counted from that arrival.
    void firstStampInAroundMidnight_data()
    {
        QTest::addColumn<QTime>("klokken");
        QTest::addColumn<int>("oppstart");
        QTest::addColumn<QString>("lagret");
        QTest::addColumn<QString>("timer");
        QTest::newRow("00:00:00") << QTime(0, 0, 0) << 0 << QStringLiteral("0.00") << QStringLiteral("4.00");
        QTest::newRow("00:00:20, 60 s") << QTime(0, 0, 20) << 60 << QStringLiteral("0.00") << QStringLiteral("4.00");
        QTest::newRow("00:00:40") << QTime(0, 0, 40) << 0 << QStringLiteral("0.00") << QStringLiteral("4.00");
        QTest::newRow("00:01:30, 120 s") << QTime(0, 1, 30) << 120 << QStringLiteral("0.00") << QStringLiteral("4.00");
        QTest::newRow("00:05, 60 s") << QTime(0, 5) << 60 << QStringLiteral("0.06") << QStringLiteral("3.94");
        // 4.5 minutes after midnight: the window once showed 0.04 of the unrounded time.
        QTest::newRow("00:06, 90 s") << QTime(0, 6) << 90 << QStringLiteral("0.08") << QStringLiteral("3.92");
    }

    void firstStampInAroundMidnight()
    {
        QFETCH(QTime, klokken);
        QFETCH(int, oppstart);
        QFETCH(QString, lagret);
        QFETCH(QString, timer);
        start();
        // Nils of the night group: normal time 0-4, so every hundredth of the arrival counts.
        const int Nr = 3;
        Oppsett.Oppstartstid_Sek = oppstart;
        const QDate tirsdag = Mandag.addDays(1);
        m_klokke.sett(QDateTime(tirsdag, klokken));
        identifiser(Nr);
        trykk(m_vindu->button1());
        QCOMPARE(LagredeStemplinger(Nr, tirsdag), QStringList{lagret});
        QCOMPARE(int(Stemplingsfikstur::status(Nr).Inne), 1);
        const double tid = lagret.toDouble();
        QCOMPARE(m_vinduer->info, QStringList{navn(Nr) + QStringLiteral("  INN  ") + TimerTekst(tid)});
        QCOMPARE(AntallStemplinger(LesDag(Nr, tirsdag)), 1);

        naa(tirsdag, 8, 0);
        identifiser(Nr);
        trykk(m_vindu->button2());
        QCOMPARE(LagredeStemplinger(Nr, tirsdag), (QStringList{lagret, QStringLiteral("8.00")}));
        QCOMPARE(m_vinduer->info.value(1), navn(Nr) + QStringLiteral("  UT  8.00"));
        QVERIFY(m_meldingsvinduer.isEmpty());
        QCOMPARE(int(Stemplingsfikstur::status(Nr).Inne), 0);
        // The four normal hours from the stored arrival, not a hair less, in the month and the year.
        QCOMPARE(Desimal(LesMaaned(Nr, 3, 2026).TimerHitilMnd), timer);
        QVERIFY(std::fabs(LesMaaned(Nr, 3, 2026).TimerHitilMnd - Timetotal(timer.toDouble())) < 1e-9);
        QCOMPARE(Desimal(LesAar(Nr, 2026).Timer), timer);
    }

    // Out to paid absence at 13.00 and never back that day; the next morning he arrives at 10.00
    // from paid absence that began at 8.00. Yesterday's absence is closed at 15.30 as he answers.
    void paidAbsenceOverTwoDays()
    {
        start();
        const QDate onsdag = Mandag.addDays(2);
        const QDate torsdag = Mandag.addDays(3);
        naa(onsdag, 8, 0);
        identifiser(1);
        trykk(m_vindu->button1());
        naa(onsdag, 13, 0);
        identifiser(1);
        trykk(m_vindu->buttonBetfr());
        AnsattStatus s = Stemplingsfikstur::status(1);
        QCOMPARE(s.Statustegn, 'B');
        QCOMPARE(int(s.Inne), 0);
        QCOMPARE(s.Melding, TekstTilLagret(QStringLiteral("Ute i betalt fravær.")));

        naa(torsdag, 10, 0);
        identifiser(1);
        m_vinduer->sluttSvar = {15.5};
        QString startTekst;
        TForm7::settNesteSvar([&startTekst](TForm7& d) {
            startTekst = d.windowTitle() + QLatin1Char(' ') + QString::number(d.spinEdit1()->value()) +
                         QLatin1Char(':') + QString::number(d.spinEdit2()->value());
            d.okKnapp()->click();
        });
        trykk(m_vindu->buttonBetfr());
        QCOMPARE(startTekst, QStringLiteral("Start betalt fravær 8:0"));
        QCOMPARE(m_vinduer->spoersmaal, QStringList{QStringLiteral("klokken 13.00 / 15.30")});
        naa(torsdag, 16, 0);
        identifiser(1);
        trykk(m_vindu->button2());

        QCOMPARE(DagTekst(LesDag(1, onsdag)), QStringLiteral("8.00 13.00B 15.50 15.50"));
        QCOMPARE(DagTekst(LesDag(1, torsdag)), QStringLiteral("8.00 8.00B 10.00 16.00"));
        // Wednesday 4.5 hours worked (lunch deducted) and 2.5 paid absence; Thursday 2.0 paid
        // absence and 5.5 worked: 7.0 and 7.5 against 7 normal hours each.
        const Tider mnd = LesMaaned(1, 3, 2026);
        QCOMPARE(Desimal(mnd.TimerHitilMnd), QStringLiteral("10.00"));
        QCOMPARE(Desimal(mnd.BetfravaerHitilMnd), QStringLiteral("4.50"));
        QCOMPARE(Desimal(mnd.FlexitidHitilMnd), QStringLiteral("0.50"));
        const AarsTotal aar = LesAar(1, 2026);
        QCOMPARE(Desimal(aar.Timer), QStringLiteral("10.00"));
        QCOMPARE(Desimal(aar.Betfravaer), QStringLiteral("4.50"));
        s = Stemplingsfikstur::status(1);
        QCOMPARE(int(s.Inne), 0);
        QCOMPARE(int(s.SisteStemplingDag), 12);
    }

    // Home sick at 10.00 on Friday; on Monday he arrives at 10.00 after being sick since the
    // morning. Friday's sick leave is closed when the day's normal hours would have been done.
    void sickDay()
    {
        start();
        const QDate fredag = Mandag.addDays(4);
        const QDate mandag = Mandag.addDays(7);
        naa(fredag, 8, 0);
        identifiser(2);
        trykk(m_vindu->button1());
        naa(fredag, 10, 0);
        identifiser(2);
        trykk(m_vindu->buttonSyk());
        AnsattStatus s = Stemplingsfikstur::status(2);
        QCOMPARE(s.Statustegn, 'S');
        QCOMPARE(int(s.Inne), 0);

        naa(mandag, 10, 0);
        identifiser(2);
        trykk(m_vindu->buttonSyk());
        naa(mandag, 15, 30);
        identifiser(2);
        trykk(m_vindu->button2());

        QCOMPARE(DagTekst(LesDag(2, fredag)), QStringLiteral("8.00 10.00S 15.50 15.50"));
        QCOMPARE(DagTekst(LesDag(2, mandag)), QStringLiteral("8.00 8.00S 10.00 15.50"));
        // Sick time is counted whole and the unpaid lunch comes off the hours worked. Friday: 2.0
        // worked less lunch 1.5, sick 10-15.30 5.5; Monday: sick 8-10 2.0, worked 10-15.30 less
        // lunch 5.0. Each day makes its 7 normal hours.
        const Tider mnd = LesMaaned(2, 3, 2026);
        QCOMPARE(Desimal(mnd.TimerHitilMnd), QStringLiteral("6.50"));
        QCOMPARE(Desimal(mnd.SyketimerHitilMnd), QStringLiteral("7.50"));
        QCOMPARE(Desimal(mnd.FlexitidHitilMnd), QStringLiteral("0.00"));
        const AarsTotal aar = LesAar(2, 2026);
        QCOMPARE(Desimal(aar.Timer), QStringLiteral("6.50"));
        QCOMPARE(Desimal(aar.Syketimer), QStringLiteral("7.50"));
        QCOMPARE(m_vinduer->info.at(1), navn(2) + QStringLiteral("  Ut syk  10.00"));
    }

    // A night shift from 20.00 stamped out at 4.00 (or 0.15): yesterday ends at 24.00 and today
    // begins at 0.00.
    void dayAcrossMidnight_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("minutt");
        QTest::addColumn<QString>("idag");
        QTest::addColumn<QString>("timer");
        QTest::newRow("4.00") << Mandag.addDays(1) << 4 << 0 << QStringLiteral("0.00 4.00") << QStringLiteral("8.00");
        QTest::newRow("0.15") << Mandag.addDays(1) << 0 << 15 << QStringLiteral("0.00 0.25") << QStringLiteral("4.25");
        QTest::newRow("into next month") << QDate(2026, 3, 31) << 4 << 0 << QStringLiteral("0.00 4.00")
                                         << QStringLiteral("4.00");
    }

    void dayAcrossMidnight()
    {
        QFETCH(QDate, start);
        QFETCH(int, time);
        QFETCH(int, minutt);
        QFETCH(QString, idag);
        QFETCH(QString, timer);
        this->start();
        naa(start, 20, 0);
        identifiser(3);
        trykk(m_vindu->button1());
        const QDate neste = start.addDays(1);
        naa(neste, time, minutt);
        identifiser(3);
        trykk(m_vindu->button2());

        QCOMPARE(DagTekst(LesDag(3, start)), QStringLiteral("20.00 24.00"));
        QCOMPARE(DagTekst(LesDag(3, neste)), idag);
        QCOMPARE(Desimal(LesMaaned(3, neste.month(), neste.year()).TimerHitilMnd), timer);
        QCOMPARE(Desimal(LesMaaned(3, start.month(), start.year()).TimerHitilMnd),
                 start.month() == neste.month() ? timer : QStringLiteral("4.00"));
        QCOMPARE(Desimal(LesAar(3, 2026).Timer), start.month() == neste.month() ? timer : QStringLiteral("8.00"));
        const AnsattStatus s = Stemplingsfikstur::status(3);
        QCOMPARE(int(s.Inne), 0);
        QCOMPARE(int(s.SisteStemplingDag), neste.day());
        QCOMPARE(int(s.SisteStemplingMnd), neste.month());
        QCOMPARE(m_vinduer->info.last(),
                 navn(3) + QStringLiteral("  UT  ") + QString::asprintf("%4.2f", time + minutt / 100.0));
    }

    // Imposed overtime that ran until midnight goes on after it: today's first slot carries its
    // letter too.
    void imposedOvertimeGoesOnPastMidnight()
    {
        start();
        const QDate tirsdag = Mandag.addDays(1);
        SkrivDag(3, tirsdag, {20.0}, QByteArray("O"), true);
        naa(tirsdag.addDays(1), 1, 0);
        identifiser(3);
        trykk(m_vindu->button2());
        QCOMPARE(DagTekst(LesDag(3, tirsdag)), QStringLiteral("20.00O 24.00"));
        QCOMPARE(DagTekst(LesDag(3, tirsdag.addDays(1))), QStringLiteral("0.00O 1.00"));
    }

    // A day worker who left yesterday open was just warned about it at his stamp-in: his stamp-out
    // is refused rather than closing yesterday at midnight, and nothing is written.
    void openYesterdayAfterTheWarning()
    {
        start();
        const QDate tirsdag = Mandag.addDays(1);
        const QDate onsdag = Mandag.addDays(2);
        naa(tirsdag, 8, 0);
        identifiser(0);
        trykk(m_vindu->button1());
        naa(onsdag, 8, 0);
        identifiser(0);
        trykk(m_vindu->button1());
        QCOMPARE(GlemtStemplingAnsattNr, std::uint16_t(0));
        naa(onsdag, 8, 1);
        TForm3::settNesteSvar(TForm3::Handling::TrykkOk);
        trykk(m_vindu->button2());
        QCOMPARE(m_meldingsvinduer,
                 QStringList{QStringLiteral("Du er allerede registrert som ute. Sjekk dagens stemplinger med knappen "
                                            "Vise/endre timeliste. ")});
        QCOMPARE(DagTekst(LesDag(0, tirsdag)), QStringLiteral("8.00"));
        QCOMPARE(DagTekst(LesDag(0, onsdag)), QString());
        QCOMPARE(int(Stemplingsfikstur::status(0).SisteStemplingDag), 10);
    }

    // The second stamp-in is refused; on a dedicated clock the window that closes by itself or
    // "&Avslutt" logs him out, "&OK" keeps him in. Nothing is written.
    void refusedSecondStampIn_data()
    {
        QTest::addColumn<bool>("stemplingsur");
        QTest::addColumn<int>("svar");
        QTest::addColumn<bool>("loggetUt");
        QTest::newRow("dedicated, timer") << true << int(TForm3::Handling::LaTimerenLukke) << true;
        QTest::newRow("dedicated, Avslutt") << true << int(TForm3::Handling::TrykkAvslutt) << true;
        QTest::newRow("dedicated, OK") << true << int(TForm3::Handling::TrykkOk) << false;
        QTest::newRow("desk, timer") << false << int(TForm3::Handling::LaTimerenLukke) << false;
    }

    void refusedSecondStampIn()
    {
        QFETCH(bool, stemplingsur);
        QFETCH(int, svar);
        QFETCH(bool, loggetUt);
        start();
        ErStemplingsurFlagg = stemplingsur;
        const QDate onsdag = Mandag.addDays(2);
        naa(onsdag, 8, 0);
        identifiser(0);
        trykk(m_vindu->button1());
        naa(onsdag, 8, 5);
        identifiser(0);
        TForm3::settNesteSvar(static_cast<TForm3::Handling>(svar));
        trykk(m_vindu->button1());
        QCOMPARE(m_meldingsvinduer.size(), 1);
        QVERIFY(m_meldingsvinduer[0].startsWith(QStringLiteral("Du er allerede registrert som inne.")));
        QCOMPARE(InnloggetAnsatt == nullptr, loggetUt);
        QCOMPARE(DagTekst(LesDag(0, onsdag)), QStringLiteral("8.00"));
        QCOMPARE(int(Stemplingsfikstur::status(0).Inne), 1);
        QCOMPARE(m_vinduer->info.size(), 1);
    }

    // From home office he is stamped in but shown as absent; a refused home-office stamp-in leaves
    // his status as it was.
    void homeOfficeStampIn()
    {
        start();
        const QDate tirsdag = Mandag.addDays(1);
        naa(tirsdag, 8, 0);
        identifiser(4);
        velg("InnknappPopupMenu", QStringLiteral("Stemple inn fra hjemmekontor"));
        QCOMPARE(DagTekst(LesDag(4, tirsdag)), QStringLiteral("8.00"));
        AnsattStatus s = Stemplingsfikstur::status(4);
        QCOMPARE(int(s.Inne), 0);
        QCOMPARE(s.Melding, QByteArrayLiteral("Hjemmekontor"));

        // In at the office, then the home-office item by mistake: refused, still present.
        naa(tirsdag, 12, 0);
        identifiser(4);
        trykk(m_vindu->button2());
        naa(tirsdag, 12, 30);
        identifiser(4);
        trykk(m_vindu->button1());
        QCOMPARE(int(Stemplingsfikstur::status(4).Inne), 1);
        naa(tirsdag, 12, 40);
        identifiser(4);
        TForm3::settNesteSvar(TForm3::Handling::TrykkOk);
        velg("InnknappPopupMenu", QStringLiteral("Stemple inn fra hjemmekontor"));
        QCOMPARE(m_meldingsvinduer.size(), 1);
        QVERIFY(m_meldingsvinduer[0].startsWith(QStringLiteral("Du er allerede registrert som inne.")));
        QCOMPARE(DagTekst(LesDag(4, tirsdag)), QStringLiteral("8.00 12.00 12.50"));
        QCOMPARE(int(Stemplingsfikstur::status(4).Inne), 1);
    }

    // The stamp-out variants of the pop-up: without lunch (two info windows, the day's no-lunch
    // code and no lunch deducted) and with the start of travel time.
    void stampOutVariants()
    {
        start();
        const QDate tirsdag = Mandag.addDays(1);
        naa(tirsdag, 8, 0);
        identifiser(5);
        QVERIFY(!popupValg("UtknappPopupMenu", QStringLiteral("Stemple ut (ikke tatt lunsj)"))->isEnabled());
        trykk(m_vindu->button1());
        naa(tirsdag, 15, 30);
        identifiser(5);
        QVERIFY(popupValg("UtknappPopupMenu", QStringLiteral("Stemple ut (start reisetid)"))->isEnabled());
        velg("UtknappPopupMenu", QStringLiteral("Stemple ut (ikke tatt lunsj)"));
        DagTider dag = LesDag(5, tirsdag);
        QCOMPARE(DagTekst(dag), QStringLiteral("8.00 15.50"));
        QCOMPARE(dag.DagsStatus, 'n');
        QCOMPARE(Desimal(LesMaaned(5, 3, 2026).TimerHitilMnd), QStringLiteral("7.50"));
        QCOMPARE(Desimal(LesMaaned(5, 3, 2026).FlexitidHitilMnd), QStringLiteral("0.50"));
        QCOMPARE(m_vinduer->info.mid(1), (QStringList{navn(5) + QStringLiteral("  UT  15.30"),
                                                      navn(5) + QStringLiteral("  UT (u/lunsj) 15.30")}));

        const QDate onsdag = Mandag.addDays(2);
        naa(onsdag, 8, 0);
        identifiser(5);
        trykk(m_vindu->button1());
        naa(onsdag, 14, 0);
        identifiser(5);
        m_vinduer->info.clear();
        velg("UtknappPopupMenu", QStringLiteral("Stemple ut (start reisetid)"));
        QCOMPARE(DagTekst(LesDag(5, onsdag)), QStringLiteral("8.00 14.00R"));
        QCOMPARE(Stemplingsfikstur::status(5).Melding, QByteArrayLiteral("Ut reise"));
        QCOMPARE(m_vinduer->info, (QStringList{navn(5) + QStringLiteral("  UT  14.00 (skjult)"),
                                               navn(5) + QStringLiteral(" UT m/start reisetid 14.00")}));
        // Out already: the travel stamp-out is refused and writes no letter and no second window.
        m_vinduer->info.clear();
        TForm3::settNesteSvar(TForm3::Handling::TrykkOk);
        velg("UtknappPopupMenu", QStringLiteral("Stemple ut (start reisetid)"));
        QCOMPARE(m_meldingsvinduer.size(), 1);
        QVERIFY(m_meldingsvinduer[0].startsWith(QStringLiteral("Du er allerede registrert som ute.")));
        QVERIFY(m_vinduer->info.isEmpty());
        QCOMPARE(DagTekst(LesDag(5, onsdag)), QStringLiteral("8.00 14.00R"));
    }

    // An employee who must give a project number: refused without the panel and with project 0;
    // the same project again is refused; another project closes the first period and opens one.
    void stampInWithProject()
    {
        start();
        const QDate tirsdag = Mandag.addDays(1);
        naa(tirsdag, 8, 0);
        identifiser(6);
        QVERIFY(!m_vindu->prosjektMainPanel()->isVisible());
        trykk(m_vindu->button1());
        const QString m = QStringLiteral("Venligst velg prosjektnummeret før du stempler inn.");
        QCOMPARE(m_miljoe->grensesnitt.meldinger,
                 QStringList{m + QStringLiteral(" Du kan velge prosjektlinjen ved å trykke på / tegnet eller *")});
        QApplication::setActiveWindow(m_vindu);
        m_vindu->button1()->setFocus();
        QTest::keyClick(m_vindu->button1(), Qt::Key_Slash);
        QVERIFY(m_vindu->prosjektMainPanel()->isVisible());
        m_vindu->prosjektNrMainPanel()->setText(QStringLiteral("0"));
        trykk(m_vindu->button1());
        QCOMPARE(m_miljoe->grensesnitt.meldinger.last(), m);
        QCOMPARE(DagTekst(LesDag(6, tirsdag)), QString());

        m_vindu->prosjektNrMainPanel()->setText(QStringLiteral("12"));
        trykk(m_vindu->button1());
        QCOMPARE(Stemplingsfikstur::status(6).Prosjektnr, 12);

        naa(tirsdag, 10, 0);
        QCOMPARE(m_vindu->prosjektNrMainPanel()->text(), QStringLiteral("12"));
        trykk(m_vindu->button1());
        QCOMPARE(m_miljoe->grensesnitt.meldinger.last(),
                 QStringLiteral("Du er allerede registrert som inne med det samme prosjektnummeret du nå har angitt. "
                                "Ingen registrering vil derfor blir foretatt."));
        m_vindu->prosjektNrMainPanel()->setText(QStringLiteral("34"));
        trykk(m_vindu->button1());

        const DagTider dag = LesDag(6, tirsdag);
        QCOMPARE(DagTekst(dag), QStringLiteral("8.00 10.00 10.00"));
        QCOMPARE(dag.Prosjektnr[0], 12);
        QCOMPARE(dag.Prosjektnr[2], 34);
        const AnsattStatus s = Stemplingsfikstur::status(6);
        QCOMPARE(s.Prosjektnr, 34);
        QCOMPARE(int(s.Inne), 1);
        QCOMPARE(m_vinduer->info,
                 (QStringList{navn(6) + QStringLiteral("  INN  8.00"), navn(6) + QStringLiteral("  UT  10.00 (skjult)"),
                              navn(6) + QStringLiteral("  INN  10.00")}));
    }

    // A message to the switchboard already stands: the plain stamp-out shows it for him to settle,
    // the stamp-out "m/melding" (after his mailbox) keeps it without asking.
    void stampOutWithMessage_data()
    {
        QTest::addColumn<QString>("valg");
        QTest::addColumn<QStringList>("dialoger");
        QTest::newRow("plain") << QString() << QStringList{QStringLiteral("Tilbake kl 14")};
        QTest::newRow("with message") << QStringLiteral("Stemple ut m/melding") << QStringList();
        QTest::newRow("flexitime") << QStringLiteral("Stemple ut (fleksitid)")
                                   << QStringList{QStringLiteral("Tilbake kl 14")};
    }

    void stampOutWithMessage()
    {
        QFETCH(QString, valg);
        QFETCH(QStringList, dialoger);
        start();
        const QDate tirsdag = Mandag.addDays(1);
        naa(tirsdag, 8, 0);
        identifiser(0);
        trykk(m_vindu->button1());
        AnsattStatus s = Stemplingsfikstur::status(0);
        s.Melding = QByteArrayLiteral("Tilbake kl 14");
        SkrivStatusRecord(0, s);
        naa(tirsdag, 11, 0);
        identifiser(0);
        if (valg.isEmpty())
            trykk(m_vindu->button2());
        else
            velg("UtknappPopupMenu", valg);
        QCOMPARE(m_vinduer->meldingsdialoger, dialoger);
        QCOMPARE(DagTekst(LesDag(0, tirsdag)), QStringLiteral("8.00 11.00"));
        s = Stemplingsfikstur::status(0);
        QCOMPARE(s.Melding, QByteArrayLiteral("Tilbake kl 14"));
        QCOMPARE(int(s.Inne), 0);
    }

    // Refusals and the edges of the slot count, from a day written beforehand, at 10.00.
    void refusalsAndLimits_data()
    {
        QTest::addColumn<QList<double>>("tider");
        QTest::addColumn<QByteArray>("koder");
        QTest::addColumn<QString>("knapp");
        QTest::addColumn<QString>("vindu");
        QTest::addColumn<QString>("etter");
        const QList<double> elleve = {7, 7.1, 7.2, 7.3, 7.4, 7.5, 7.6, 7.7, 7.8, 7.9, 8};
        const QList<double> ti = elleve.mid(0, 10);
        QTest::newRow("out after a later stamping") << QList<double>{8, 10.05} << QByteArray() << "ut"
                                                    << "Du har allerede en stempling i timelisten på et senere "
                                                       "tidspunkt."
                                                    << "8.00 10.05";
        QTest::newRow("out within the margin") << QList<double>{10.02} << QByteArray() << "ut"
                                               << ""
                                               << "10.02 10.00";
        QTest::newRow("out when out") << QList<double>{8, 9} << QByteArray() << "ut"
                                      << "Du er allerede registrert som ute."
                                      << "8.00 9.00";
        QTest::newRow("lunch when out") << QList<double>{8, 9} << QByteArray() << "lunsj"
                                        << "Du er allerede registrert som ute."
                                        << "8.00 9.00";
        QTest::newRow("paid absence at 11") << elleve << QByteArray() << "betfr"
                                            << "For mange stemplinger."
                                            << "";
        QTest::newRow("paid absence out at 10") << ti << QByteArray() << "betfr"
                                                << "Du er allerede registrert som ute."
                                                << "";
        QTest::newRow("sick at 11") << elleve << QByteArray() << "syk"
                                    << "For mange stemplinger."
                                    << "";
        QTest::newRow("sick back at 10") << ti << QByteArray("         S") << "syk"
                                         << ""
                                         << "7.00 7.10 7.20 7.30 7.40 7.50 7.60 7.70 7.80 7.90S 10.00";
        QTest::newRow("sick when out") << QList<double>{8, 9} << QByteArray() << "syk"
                                       << "Du er allerede registrert som ute. Sjekk dagens stemplinger med menyvalg "
                                          "F7."
                                       << "8.00 9.00";
    }

    void refusalsAndLimits()
    {
        QFETCH(QList<double>, tider);
        QFETCH(QByteArray, koder);
        QFETCH(QString, knapp);
        QFETCH(QString, vindu);
        QFETCH(QString, etter);
        start();
        const QDate tirsdag = Mandag.addDays(1);
        SkrivDag(0, tirsdag, tider, koder, tider.size() % 2 == 1);
        const QString foer = DagTekst(LesDag(0, tirsdag));
        naa(tirsdag, 10, 0);
        identifiser(0);
        TForm3::settNesteSvar(TForm3::Handling::TrykkOk);
        QPushButton* k = knapp == u"ut"      ? m_vindu->button2()
                         : knapp == u"lunsj" ? m_vindu->buttonLunsj()
                         : knapp == u"betfr" ? m_vindu->buttonBetfr()
                                             : m_vindu->buttonSyk();
        trykk(k);
        if (vindu.isEmpty()) {
            QVERIFY2(m_meldingsvinduer.isEmpty(), qPrintable(m_meldingsvinduer.join(u'|')));
        } else {
            QCOMPARE(m_meldingsvinduer.size(), 1);
            QVERIFY2(m_meldingsvinduer[0].startsWith(vindu), qPrintable(m_meldingsvinduer[0]));
        }
        QCOMPARE(DagTekst(LesDag(0, tirsdag)), etter.isEmpty() ? foer : etter);
        QVERIFY(InnloggetAnsatt);
    }

    // The clock's own refusals follow the log-out rule of a dedicated clock, as the stamp-in's do.
    void refusalLogsOutOnADedicatedClock_data()
    {
        QTest::addColumn<bool>("lunsj");
        QTest::addColumn<int>("svar");
        QTest::addColumn<bool>("loggetUt");
        QTest::newRow("out, timer") << false << int(TForm3::Handling::LaTimerenLukke) << true;
        QTest::newRow("out, Avslutt") << false << int(TForm3::Handling::TrykkAvslutt) << true;
        QTest::newRow("out, OK") << false << int(TForm3::Handling::TrykkOk) << false;
        QTest::newRow("lunch, timer") << true << int(TForm3::Handling::LaTimerenLukke) << true;
    }

    void refusalLogsOutOnADedicatedClock()
    {
        QFETCH(bool, lunsj);
        QFETCH(int, svar);
        QFETCH(bool, loggetUt);
        start();
        ErStemplingsurFlagg = true;
        const QDate tirsdag = Mandag.addDays(1);
        SkrivDag(0, tirsdag, {8.0, 9.0}, QByteArray(), false);
        naa(tirsdag, 10, 0);
        identifiser(0);
        TForm3::settNesteSvar(static_cast<TForm3::Handling>(svar));
        trykk(lunsj ? m_vindu->buttonLunsj() : m_vindu->button2());
        QCOMPARE(m_meldingsvinduer.size(), 1);
        QVERIFY(m_meldingsvinduer[0].startsWith(QStringLiteral("Du er allerede registrert som ute.")));
        QCOMPARE(InnloggetAnsatt == nullptr, loggetUt);
        QCOMPARE(DagTekst(LesDag(0, tirsdag)), QStringLiteral("8.00 9.00"));
    }

    // A dedicated clock that logs the employee out after a refusal lets go of his timesheet lock
    // before the identification window waits for the next person.
    void refusalLetsGoOfTheLockBeforeIdentification_data()
    {
        QTest::addColumn<bool>("glemt");
        QTest::newRow("already in") << false;
        QTest::newRow("forgotten stamp-out") << true;
    }

    void refusalLetsGoOfTheLockBeforeIdentification()
    {
        QFETCH(bool, glemt);
        start();
        ErStemplingsurFlagg = true;
        const QDate tirsdag = Mandag.addDays(1);
        if (glemt)
            SkrivDag(0, Mandag, {8.0}, QByteArray(), true);
        else
            SkrivDag(0, tirsdag, {8.0}, QByteArray(), true);
        naa(tirsdag, 9, 0);
        identifiser(0);
        LaasVedIdentifikasjon vakt;
        m_vindu->form4()->installEventFilter(&vakt);
        m_vinduer->glemtResultat = Stemplingsvinduer::ResultatLukketAvTimer;
        TForm3::settNesteSvar(TForm3::Handling::LaTimerenLukke);
        trykk(m_vindu->button1());
        QCOMPARE(InnloggetAnsatt, nullptr);
        QVERIFY(m_vindu->form4()->isVisible());
        QCOMPARE(vakt.laast, QList<bool>{false});
        m_vindu->form4()->removeEventFilter(&vakt);
    }

    // A month file the clock cannot open ends only the stamping: the message is shown, nothing is
    // stored, nothing stays locked, and the next stamping works once the file can be reached.
    void refusedMonthFileEndsOnlyTheStamping()
    {
        start();
        naa(Mandag, 8, 0);
        identifiser(0);
        DelingsFil::settFeilinnsproyting(
            [](const QString& sti, int) { return sti.endsWith(QStringLiteral("M2026-3.DTA")) ? EACCES : 0; });
        trykk(m_vindu->button1());
        DelingsFil::settFeilinnsproyting({});
        QCOMPARE(m_miljoe->grensesnitt.meldinger.size(), 1);
        QVERIFY2(m_miljoe->grensesnitt.meldinger[0].startsWith(QStringLiteral("Feil nr 642.")),
                 qPrintable(m_miljoe->grensesnitt.meldinger[0]));
        QVERIFY(m_vindu->isEnabled());
        QVERIFY(InnloggetAnsatt);
        QVERIFY(m_vinduer->info.isEmpty());
        QByteArray navn;
        QByteArray stasjon;
        QVERIFY(!ErLaast(0, 0, navn, stasjon));
        QCOMPARE(DagTekst(LesDag(0, Mandag)), QString());

        trykk(m_vindu->button1());
        QCOMPARE(DagTekst(LesDag(0, Mandag)), QStringLiteral("8.00"));
    }

    // The status bar shows the month's totals with the texts of his group: flexitime where the day
    // has flexitime or a balance, else hours; each overtime class with a total by its rate text.
    void statusBarPanels_data()
    {
        QTest::addColumn<int>("nr");
        QTest::addColumn<double>("timer");
        QTest::addColumn<double>("fleksitid");
        QTest::addColumn<QList<double>>("overtid");
        QTest::addColumn<bool>("satserSomTekst");
        QTest::addColumn<QStringList>("paneler");
        QTest::newRow("flexitime day, no balance")
            << 0 << 7.5 << 0.0 << QList<double>{0, 0, 0} << false << Paneler({" Fleksitid: 0.00", "", "", "", " UTE"});
        QTest::newRow("no flexitime, hours")
            << 3 << 7.5 << 0.0 << QList<double>{0, 0, 0} << false << Paneler({" Timer: 7.30", "", "", "", " UTE"});
        QTest::newRow("no flexitime, a balance")
            << 3 << 7.5 << 1.5 << QList<double>{0, 0, 0} << false << Paneler({" Fleksitid: 1.30", "", "", "", " UTE"});
        QTest::newRow("overtime by rate")
            << 0 << 7.5 << -0.25 << QList<double>{2.5, 0, 1} << false
            << Paneler({" Fleksitid: -0.15", " Overtid 40%: 2.30", "", " Overtid 100%: 1.00", " UTE"});
        QTest::newRow("rates as texts") << 0 << 7.5 << 0.0 << QList<double>{0, 0.75, 0} << true
                                        << Paneler({" Fleksitid: 0.00", "", " Overtid Helg: 0.45", "", " UTE"});
    }

    void statusBarPanels()
    {
        QFETCH(int, nr);
        QFETCH(double, timer);
        QFETCH(double, fleksitid);
        QFETCH(QList<double>, overtid);
        QFETCH(bool, satserSomTekst);
        QFETCH(QStringList, paneler);
        start();
        if (satserSomTekst) {
            auto g = InitGruppe(1, 0);
            LesGruppe(*g);
            g->SatserSomTekst = true;
            g->OT1Tekst = QStringLiteral("Kveld");
            g->OT2Tekst = QStringLiteral("Helg");
            g->OT3Tekst = QStringLiteral("Natt");
            LagreGruppe(*g);
            TomGruppeHurtigbuffer();
        }
        LesTimeliste(nr, 3, 2026);
        TimelisteBuffer.TimerHitilMnd = timer;
        TimelisteBuffer.FlexitidHitilMnd = fleksitid;
        TimelisteBuffer.OvertidHitilMndI = overtid[0];
        TimelisteBuffer.OvertidHitilMndII = overtid[1];
        TimelisteBuffer.OvertidHitilMndIII = overtid[2];
        SkrivTimeliste(nr, 3, 2026);
        naa(Mandag, 10, 0);
        identifiser(nr);
        QStringList vist;
        for (int i = 0; i < 5; ++i)
            vist << m_vindu->statuspanel(i)->text();
        QCOMPARE(vist, paneler);
    }

    // Going home sick is refused by the day plan: outside working time, after a full day, on a day
    // without working time. These windows never log out, also on a dedicated clock.
    void sickRefusedByTheDayPlan_data()
    {
        QTest::addColumn<QDate>("dato");
        QTest::addColumn<QTime>("klokke");
        QTest::addColumn<QString>("vindu");
        QTest::newRow("outside working time")
            << Mandag.addDays(1) << QTime(19, 0) << "Du kan ikke sette deg til syk utenom arbeidstiden. ";
        QTest::newRow("full day worked") << Mandag.addDays(1) << QTime(15, 0)
                                         << "Du kan ikke sette deg til syk nå ! Du har allerede jobbet full dag. ";
        QTest::newRow("day off") << Mandag.addDays(5) << QTime(12, 0) << "Du kan ikke sette deg til syk i dag !  ";
    }

    void sickRefusedByTheDayPlan()
    {
        QFETCH(QDate, dato);
        QFETCH(QTime, klokke);
        QFETCH(QString, vindu);
        start();
        ErStemplingsurFlagg = true;
        SkrivDag(0, dato, {7.0}, QByteArray(), true);
        naa(dato, klokke.hour(), klokke.minute());
        identifiser(0);
        TForm3::settNesteSvar(TForm3::Handling::LaTimerenLukke);
        trykk(m_vindu->buttonSyk());
        QCOMPARE(m_meldingsvinduer, QStringList{vindu});
        QVERIFY(InnloggetAnsatt);
        QCOMPARE(DagTekst(LesDag(0, dato)), QStringLiteral("7.00"));
    }

    // Leaving for paid absence on the last day of a month, the mailbox sets the absence code of
    // the next working day in the next month: the stamping still goes into today's month.
    void paidAbsenceWithNextWorkingDayInNextMonth()
    {
        start();
        const QDate siste(2026, 3, 31);
        m_operasjoner->nesteArbeidsdag = QDate(2026, 4, 1);
        QFile::remove(HentMaanedsfilnavn(4, 2026));
        naa(siste, 8, 0);
        identifiser(1);
        trykk(m_vindu->button1());
        naa(siste, 13, 0);
        identifiser(1);
        trykk(m_vindu->buttonBetfr());
        QVERIFY(m_miljoe->grensesnitt.alvorligeFeil.isEmpty());
        QCOMPARE(DagTekst(LesDag(1, siste)), QStringLiteral("8.00 13.00B"));
        QCOMPARE(LesDag(1, QDate(2026, 4, 1)).DagsStatus, 'f');
        QCOMPARE(DagTekst(LesDag(1, QDate(2026, 4, 1))), QString());
        QCOMPARE(Desimal(LesMaaned(1, 3, 2026).TimerHitilMnd), QStringLiteral("4.50"));
        QCOMPARE(Stemplingsfikstur::status(1).Statustegn, 'B');
    }

    // Starting imposed overtime: after a departure of the day, while in, and at the slot limit.
    void startImposedOvertime_data()
    {
        QTest::addColumn<QList<double>>("foer");
        QTest::addColumn<bool>("inne");
        QTest::addColumn<int>("time");
        QTest::addColumn<QString>("dag");
        QTest::addColumn<QString>("vindu");
        QTest::newRow("after a departure") << QList<double>{8.0, 16.0} << false << 17 << "8.00 16.00 17.00O"
                                           << "";
        QTest::newRow("while in") << QList<double>{8.0} << true << 17 << "8.00 17.00 17.00O"
                                  << "";
        QTest::newRow("first stamping of the day") << QList<double>() << false << 8 << "8.00O"
                                                   << "";
        QTest::newRow("eleven slots used") << QList<double>{7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 16.5} << true << 17
                                           << "7.00 8.00 9.00 10.00 11.00 12.00 13.00 14.00 15.00 16.00 16.50"
                                           << "For mange stemplinger.";
    }

    void startImposedOvertime()
    {
        QFETCH(QList<double>, foer);
        QFETCH(bool, inne);
        QFETCH(int, time);
        QFETCH(QString, dag);
        QFETCH(QString, vindu);
        start();
        LagOvertidsgrupper();
        const QDate tirsdag = Mandag.addDays(1);
        if (!foer.isEmpty())
            SkrivDag(7, tirsdag, foer, QByteArray(), inne);
        naa(tirsdag, time, 0);
        identifiser(7);
        TForm3::settNesteSvar(TForm3::Handling::TrykkOk);
        TPaalagtOTDlg::settNesteSvar([](TPaalagtOTDlg& d) { d.startKnapp()->click(); });
        trykk(m_vindu->buttonStOvertid());
        QCOMPARE(DagTekst(LesDag(7, tirsdag)), dag);
        if (vindu.isEmpty()) {
            QCOMPARE(m_vinduer->info, QStringList{QStringLiteral("Pålagt overtid er nå startet!")});
            QCOMPARE(int(Stemplingsfikstur::status(7).Inne), 1);
            QVERIFY(m_meldingsvinduer.isEmpty());
        } else {
            QVERIFY(m_vinduer->info.isEmpty());
            QCOMPARE(m_meldingsvinduer.size(), 1);
            QVERIFY2(m_meldingsvinduer[0].startsWith(vindu), qPrintable(m_meldingsvinduer[0]));
        }
    }

    // The reasons imposed overtime cannot start now, on a dedicated clock: a window closed by its
    // timer or by "&Avslutt" logs out, "&OK" does not; nothing is written.
    void startImposedOvertimeRefused_data()
    {
        QTest::addColumn<int>("nr");
        QTest::addColumn<int>("dag"); // after Monday
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("svar");
        QTest::addColumn<QString>("vindu");
        QTest::addColumn<bool>("loggetUt");
        const int timer = int(TForm3::Handling::LaTimerenLukke);
        QTest::newRow("imposed overtime period, day not worked")
            << 7 << 1 << 21 << timer << "Du har ikke jobbet full arbeidsdag.  " << true;
        QTest::newRow("ordinary overtime")
            << 7 << 1 << 17 << int(TForm3::Handling::TrykkOk) << "Du har allerede overtid.  " << false;
        QTest::newRow("no working time") << 12 << 1 << 10 << int(TForm3::Handling::TrykkAvslutt)
                                         << "Pålagt overtid kan bare startes på vanlige arbeidsdager. " << true;
        QTest::newRow("ordinary overtime, Avslutt")
            << 7 << 1 << 18 << int(TForm3::Handling::TrykkAvslutt) << "Du har allerede overtid.  " << true;
        QTest::newRow("outside the overtime periods")
            << 7 << 1 << 23 << timer << "Du kan ikke starte pålagt overtid utenom periode for pålagt overtid. " << true;
        QTest::newRow("no right to it") << 10 << 1 << 17 << timer << "" << true;
    }

    void startImposedOvertimeRefused()
    {
        QFETCH(int, nr);
        QFETCH(int, dag);
        QFETCH(int, time);
        QFETCH(int, svar);
        QFETCH(QString, vindu);
        QFETCH(bool, loggetUt);
        start();
        LagOvertidsgrupper();
        ErStemplingsurFlagg = true;
        const QDate dato = Mandag.addDays(dag);
        naa(dato, time, 30);
        identifiser(nr);
        TForm3::settNesteSvar(static_cast<TForm3::Handling>(svar));
        m_vindu->action(7)->setEnabled(true);
        m_vindu->action(7)->trigger();
        QCOMPARE(m_meldingsvinduer.size(), 1);
        if (!vindu.isEmpty())
            QCOMPARE(m_meldingsvinduer[0], vindu);
        QCOMPARE(InnloggetAnsatt == nullptr, loggetUt);
        QCOMPARE(DagTekst(LesDag(nr, dato)), QString());
        QVERIFY(m_vinduer->info.isEmpty());
    }

    // Stamping out with imposed overtime on the same day, through the dialog's second choice.
    void stampOutWithImposedOvertime_data()
    {
        QTest::addColumn<int>("nr");
        QTest::addColumn<QList<double>>("foer");
        QTest::addColumn<int>("time");
        QTest::addColumn<QString>("dag");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("vindu");
        QTest::addColumn<QString>("timer");
        QTest::addColumn<QString>("overtid");
        QTest::newRow("split after 7.5 required hours") << 7 << QList<double>{8.0} << 17 << "8.00 15.50 15.50O 17.00"
                                                        << "Ove Overtid  UT 17.00 med overtid fra kl 15.30"
                                                        << ""
                                                        << "7.50"
                                                        << "1.50";
        QTest::newRow("required hours 0: the whole period") << 8 << QList<double>{8.0} << 17 << "8.00O 17.00"
                                                            << "Alf Alltid  UT (m/pålagt overtid)  17.00"
                                                            << ""
                                                            << "7.50"
                                                            << "1.50";
        QTest::newRow("before the required hours are done: plain") << 7 << QList<double>{8.0} << 15 << "8.00 15.00"
                                                                   << "Ove Overtid  UT  15.00"
                                                                   << ""
                                                                   << "7.00"
                                                                   << "0.00";
        QTest::newRow("nine slots used") << 7 << QList<double>{7, 8, 9, 10, 11, 12, 13, 14, 15} << 17
                                         << "7.00 8.00 9.00 10.00 11.00 12.00 13.00 14.00 15.00"
                                         << ""
                                         << "For mange stemplinger."
                                         << ""
                                         << "";
        QTest::newRow("already out") << 7 << QList<double>{8.0, 12.0} << 17 << "8.00 12.00"
                                     << ""
                                     << "Du er allerede registrert som ute."
                                     << ""
                                     << "";
    }

    void stampOutWithImposedOvertime()
    {
        QFETCH(int, nr);
        QFETCH(QList<double>, foer);
        QFETCH(int, time);
        QFETCH(QString, dag);
        QFETCH(QString, info);
        QFETCH(QString, vindu);
        QFETCH(QString, timer);
        QFETCH(QString, overtid);
        start();
        LagOvertidsgrupper();
        const QDate tirsdag = Mandag.addDays(1);
        SkrivDag(nr, tirsdag, foer, QByteArray(), foer.size() % 2 == 1);
        naa(tirsdag, time, 0);
        identifiser(nr);
        TForm3::settNesteSvar(TForm3::Handling::TrykkOk);
        TPaalagtOTDlg::settNesteSvar([](TPaalagtOTDlg& d) { d.utKnapp()->click(); });
        trykk(m_vindu->buttonStOvertid());
        const DagTider lest = LesDag(nr, tirsdag);
        QCOMPARE(DagTekst(lest), dag);
        QCOMPARE(m_vinduer->info, info.isEmpty() ? QStringList() : QStringList{info});
        QCOMPARE(m_meldingsvinduer.size(), vindu.isEmpty() ? 0 : 1);
        if (!vindu.isEmpty())
            QVERIFY2(m_meldingsvinduer[0].startsWith(vindu), qPrintable(m_meldingsvinduer[0]));
        if (info.isEmpty())
            return;
        QCOMPARE(int(Stemplingsfikstur::status(nr).Inne), 0);
        // The totals moved by the closed period: normal time to 15.30, overtime I after it.
        const Tider m = LesMaaned(nr, 3, 2026);
        QCOMPARE(Desimal(m.TimerHitilMnd), timer);
        QCOMPARE(Desimal(m.OvertidHitilMndI), overtid);
        QCOMPARE(Desimal(LesAar(nr, 2026).Timer), timer);
    }

    // Across midnight: the open period of yesterday is closed at 24.00 with its split, and today
    // continues the imposed overtime from 0.00 (never below it, whatever the start-up deduction).
    void stampOutWithImposedOvertimeAcrossMidnight()
    {
        start();
        LagOvertidsgrupper();
        Oppsett.Oppstartstid_Sek = 120;
        const QDate tirsdag = Mandag.addDays(1);
        SkrivDag(11, tirsdag, {8.0}, QByteArray(), true);
        naa(tirsdag.addDays(1), 1, 0);
        identifiser(11);
        m_vindu->action(13)->trigger();
        QCOMPARE(DagTekst(LesDag(11, tirsdag)), QStringLiteral("8.00 15.50 15.50O 24.00"));
        QCOMPARE(DagTekst(LesDag(11, tirsdag.addDays(1))), QStringLiteral("0.00O 1.00"));
        QCOMPARE(LesDag(11, tirsdag.addDays(1)).Stemplingstider[0], 0.0);
        const AnsattStatus s = Stemplingsfikstur::status(11);
        QCOMPARE(int(s.Inne), 0);
        QCOMPARE(int(s.SisteStemplingDag), 11);
        QVERIFY(m_meldingsvinduer.isEmpty());
    }

    // A night shift whose group books imposed overtime at every stamp-out: the plain "Stemple ut"
    // and the stamp-out "m/melding" the next morning both close yesterday at 24.00 and split today
    // where yesterday's required hours, less the two hours worked before midnight, are done. The
    // standing message is shown by the plain one only, and kept by both.
    void nightShiftSplitAtTheStampOut_data()
    {
        QTest::addColumn<QString>("valg");
        QTest::addColumn<QStringList>("dialoger");
        QTest::newRow("plain") << QString() << QStringList{QStringLiteral("Tilbake kl 14")};
        QTest::newRow("with message") << QStringLiteral("Stemple ut m/melding") << QStringList();
    }

    void nightShiftSplitAtTheStampOut()
    {
        QFETCH(QString, valg);
        QFETCH(QStringList, dialoger);
        start();
        LagOvertidsgrupper();
        const QDate tirsdag = Mandag.addDays(1);
        SkrivDag(9, tirsdag, {22.0}, QByteArray(), true);
        AnsattStatus s = Stemplingsfikstur::status(9);
        s.Melding = QByteArrayLiteral("Tilbake kl 14");
        SkrivStatusRecord(9, s);
        naa(tirsdag.addDays(1), 7, 0);
        identifiser(9);
        if (valg.isEmpty())
            trykk(m_vindu->button2());
        else
            velg("UtknappPopupMenu", valg);
        QCOMPARE(m_vinduer->meldingsdialoger, dialoger);
        QCOMPARE(DagTekst(LesDag(9, tirsdag)), QStringLiteral("22.00 24.00"));
        QCOMPARE(DagTekst(LesDag(9, tirsdag.addDays(1))), QStringLiteral("0.00 6.00 6.00O 7.00"));
        QCOMPARE(m_vinduer->info, QStringList{QStringLiteral("Nina Nattskift  UT  7.00")});
        s = Stemplingsfikstur::status(9);
        QCOMPARE(int(s.Inne), 0);
        QCOMPARE(s.Melding, QByteArrayLiteral("Tilbake kl 14"));
    }

    // Starting imposed overtime across midnight when yesterday cannot be closed (the status record
    // names a later stamping day, as after the clock was set back): nothing of today is written.
    void startAcrossMidnightStopsWhenTheStampOutIsRefused()
    {
        start();
        LagOvertidsgrupper();
        const QDate tirsdag = Mandag.addDays(1);
        SkrivDag(8, tirsdag, {20.0}, QByteArray(), true);
        AnsattStatus s = Stemplingsfikstur::status(8);
        s.SisteStemplingDag = 13;
        SkrivStatusRecord(8, s);
        naa(tirsdag.addDays(1), 1, 0);
        identifiser(8);
        m_vindu->action(7)->trigger();
        QCOMPARE(DagTekst(LesDag(8, tirsdag.addDays(1))), QString());
        QCOMPARE(DagTekst(LesDag(8, tirsdag)), QStringLiteral("20.00 24.00"));
        QVERIFY(!m_vinduer->info.contains(QStringLiteral("Pålagt overtid er nå startet!")));
        // Started normally across midnight: yesterday closes at 24.00, today's first period is
        // stamped and the imposed overtime begins.
        s = Stemplingsfikstur::status(8);
        s.SisteStemplingDag = 10;
        SkrivStatusRecord(8, s);
        SkrivDag(8, tirsdag, {20.0, 0.0}, QByteArray(), true);
        m_vinduer->info.clear();
        m_vindu->action(7)->trigger();
        QCOMPARE(DagTekst(LesDag(8, tirsdag)), QStringLiteral("20.00 24.00"));
        QCOMPARE(DagTekst(LesDag(8, tirsdag.addDays(1))), QStringLiteral("0.00 1.00 1.00O"));
        QCOMPARE(m_vinduer->info.last(), QStringLiteral("Pålagt overtid er nå startet!"));
        QCOMPARE(int(Stemplingsfikstur::status(8).Inne), 1);
    }

    // The dialog's four answers: start, stamp out, help (the dialog stays), close (nothing).
    void imposedOvertimeDialogAnswers_data()
    {
        QTest::addColumn<QString>("knapp");
        QTest::addColumn<QString>("dag");
        QTest::newRow("start") << "start"
                               << "8.00 17.00 17.00O";
        QTest::newRow("stamp out") << "ut"
                                   << "8.00 15.50 15.50O 17.00";
        QTest::newRow("help, then close") << "hjelp"
                                          << "8.00";
        QTest::newRow("close") << "lukk"
                               << "8.00";
    }

    void imposedOvertimeDialogAnswers()
    {
        QFETCH(QString, knapp);
        QFETCH(QString, dag);
        start();
        LagOvertidsgrupper();
        const QDate tirsdag = Mandag.addDays(1);
        SkrivDag(7, tirsdag, {8.0}, QByteArray(), true);
        naa(tirsdag, 17, 0);
        identifiser(7);
        QString tittel;
        bool aapenEtterHjelp = false;
        TPaalagtOTDlg::settNesteSvar([&](TPaalagtOTDlg& d) {
            tittel = d.windowTitle();
            if (knapp == u"start")
                d.startKnapp()->click();
            else if (knapp == u"ut")
                d.utKnapp()->click();
            else if (knapp == u"lukk")
                d.lukkKnapp()->click();
            else {
                d.hjelpKnapp()->click();
                aapenEtterHjelp = d.isVisible();
                d.lukkKnapp()->click();
            }
        });
        trykk(m_vindu->buttonStOvertid());
        QCOMPARE(tittel, QStringLiteral("Pålagt overtid"));
        QCOMPARE(DagTekst(LesDag(7, tirsdag)), dag);
        QCOMPARE(aapenEtterHjelp, knapp == u"hjelp");
    }

    // What the program installs lives as long as its main window.
    void installerLivesWithTheMainWindow()
    {
        Klokkestemplingsdata::Lag(Ansatte, QDate(2026, 3, 1));
        auto* vindu = new TForm1;
        vindu->FormCreate();
        Klokkestempling::installer(*vindu);
        QVERIFY(dynamic_cast<Klokkestempling*>(&Stemplingsoperasjoner::aktive()));
        QVERIFY(dynamic_cast<Vindusstempling*>(&Stemplingsvinduer::aktive()));
        ProgramAvsluttes = true;
        delete vindu;
        QVERIFY(!dynamic_cast<Klokkestempling*>(&Stemplingsoperasjoner::aktive()));
        QVERIFY(!dynamic_cast<Vindusstempling*>(&Stemplingsvinduer::aktive()));
    }

    // Two clocks, two programs, one employee: while the other program holds his timesheet (as his
    // timesheet window does), this clock waits a moment for it and then refuses with the holder and
    // the workstation and writes nothing; once the other has let go, its stamp-out completes one
    // consistent day.
    void twoClocksOneTimesheet()
    {
        start();
        const QDate tirsdag = Mandag.addDays(1);
        QProcess annen;
        annen.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        annen.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--annen-klokke"), m_katalog->sti(),
                                                              tirsdag.toString(Qt::ISODate), QStringLiteral("holder")});
        QVERIFY(annen.waitForStarted());
        QVERIFY(annen.waitForReadyRead(60000));
        QCOMPARE(annen.readLine().trimmed(), QByteArrayLiteral("HOLDER"));

        naa(tirsdag, 8, 1);
        identifiser(0);
        m_miljoe->venteTider.clear();
        trykk(m_vindu->button1());
        trykk(m_vindu->buttonLunsj());
        const QString iBruk = QStringLiteral("Feil: Timelisten er i bruk av Kari Dag på arbeidsstasjon: KLOKKE2");
        QCOMPARE(m_miljoe->grensesnitt.meldinger, (QStringList{iBruk, iBruk}));
        QVERIFY(m_meldingsvinduer.isEmpty());
        QVERIFY(m_vinduer->info.isEmpty());
        // Each stamping tried a few times, a short pause apart, before it refused.
        const QList<int> pauser(Stemplingsforloep::Laasforsok - 1, Stemplingsforloep::LaaspauseMs);
        QCOMPARE(m_miljoe->venteTider, pauser + pauser);

        annen.write("\n");
        annen.closeWriteChannel();
        QVERIFY(annen.waitForFinished(60000));
        QCOMPARE(annen.exitCode(), 0);
        QCOMPARE(DagTekst(LesDag(0, tirsdag)), QStringLiteral("8.00"));

        naa(tirsdag, 16, 0);
        identifiser(0);
        trykk(m_vindu->button2());
        QCOMPARE(DagTekst(LesDag(0, tirsdag)), QStringLiteral("8.00 16.00"));
        QCOMPARE(Desimal(LesMaaned(0, 3, 2026).TimerHitilMnd), QStringLiteral("7.50"));
        QCOMPARE(Desimal(LesAar(0, 2026).Timer), QStringLiteral("7.50"));
        const AnsattStatus s = Stemplingsfikstur::status(0);
        QCOMPARE(int(s.Inne), 0);
        QCOMPARE(int(s.SisteStemplingDag), 10);
    }

    // Two clocks, one employee: while the other clock shows her the refusal of a second stamp-in,
    // this clock's stamp-out is stored, since a refusal is shown with her timesheet let go.
    void refusalOnTheOtherClockHoldsNothing()
    {
        start();
        const QDate tirsdag = Mandag.addDays(1);
        SkrivDag(0, tirsdag, {8.0}, QByteArray(), true);
        QProcess annen;
        annen.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        annen.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--annen-klokke"), m_katalog->sti(), tirsdag.toString(Qt::ISODate),
                     QStringLiteral("avviser")});
        QVERIFY(annen.waitForStarted());
        QVERIFY(annen.waitForReadyRead(60000));
        QCOMPARE(annen.readLine().trimmed(), QByteArrayLiteral("AVVISER"));

        naa(tirsdag, 10, 0);
        identifiser(0);
        trykk(m_vindu->button2());
        QCOMPARE(m_miljoe->grensesnitt.meldinger, QStringList());
        QCOMPARE(m_vinduer->info, QStringList{navn(0) + QStringLiteral("  UT  10.00")});
        QCOMPARE(DagTekst(LesDag(0, tirsdag)), QStringLiteral("8.00 10.00"));

        annen.write("\n");
        annen.closeWriteChannel();
        QVERIFY(annen.waitForFinished(60000));
        QCOMPARE(annen.exitCode(), 0);
        // The refused stamp-in wrote nothing over the stamp-out.
        QCOMPARE(DagTekst(LesDag(0, tirsdag)), QStringLiteral("8.00 10.00"));
        QCOMPARE(int(Stemplingsfikstur::status(0).Inne), 0);
    }
};

// The other clock of the two-clock tests: the same program on the same data directory, employee 0
// pressing "Stemple inn" at 8.00. "holder": the stamp-in is stored, then the program keeps her
// timesheet locked until the test says go on. "avviser": she is in already, and the refusal window
// stays until the test says go on.
static int AnnenKlokke(const QString& katalog, const QDate& dato, const QString& modus)
{
    StilleLyd lyd;
    Lydsignal::settAktivt(&lyd);
    TForm4::settVisUtenAaVente(true);
    OpptakGrensesnitt grensesnitt;
    Brukergrensesnitt::settAktivt(&grensesnitt);
    FastKlokke klokke(QDateTime(dato, QTime(8, 0)));
    Klokke::settAktiv(&klokke);
    SettOppMiljoe(katalog, QStringLiteral("KLOKKE2"));
    Stemplingsvinduer_ vinduer;
    vinduer.ventVedAvvisning = modus == u"avviser";
    Stemplingsvinduer::settAktive(&vinduer);
    int kode = 1;
    {
        TForm1 vindu;
        vindu.FormCreate();
        vindu.show();
        vindu.FormActivate();
        Klokkestempling operasjoner(vindu);
        Stemplingsoperasjoner::settAktive(&operasjoner);
        vindu.form4()->edit1()->setText(QString::fromLatin1(Ansatte[0].kode));
        if (InnloggetAnsatt) {
            QTest::mouseClick(vindu.button1(), Qt::LeftButton);
            if (modus == u"holder") {
                const bool lagret = vinduer.info.size() == 1 && grensesnitt.meldinger.isEmpty();
                const StemplingsLaas laas(0, StemplingsNavn(*InnloggetAnsatt));
                std::cout << "HOLDER" << std::endl;
                std::string linje;
                std::getline(std::cin, linje);
                kode = lagret && laas.holdt() ? 0 : 2;
            } else {
                kode = vinduer.avvist && vinduer.info.isEmpty() && grensesnitt.meldinger.isEmpty() ? 0 : 2;
            }
        }
        Stemplingsoperasjoner::settAktive(nullptr);
        ProgramAvsluttes = true;
    }
    return kode;
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList argumenter = QCoreApplication::arguments();
    if (argumenter.size() == 5 && argumenter[1] == u"--annen-klokke")
        return AnnenKlokke(argumenter[2], QDate::fromString(argumenter[3], Qt::ISODate), argumenter[4]);
    TestKlokkestempling test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Klokkestempling.moc"
