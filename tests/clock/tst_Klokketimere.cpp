#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "clock/Klokkeglobaler.h"
#include "clock/Stemplingsoperasjoner.h"
#include "clock/TForm1.h"
#include "clock/TForm4.h"
#include "clock/TNyMeldingForm.h"
#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokke.h"
#include "core/data/Opptattmerke.h"
#include "core/data/Servertid.h"
#include "core/data/Systemposter.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Postkasse.h"
#include "platform/Lydspiller.h"
#include "tests/clock/tst_Klokkevindu_Datakatalog.h"
#include "tests/support/Arbeidstidsdata.h"
#include "tests/support/TestMiljoe.h"
#include "tests/support/Testarbeidsstasjon.h"
#include "windows/board/THvor.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/TForm3.h"
#include "windows/mailbox/TForm8.h"

namespace {

struct StilleLyd final : Lydsignal {
    void pip() override {}
};

// What the clock asked of its sound players.
struct Lydopptak {
    int laget = 0;
    QStringList aapnet;
    int spilt = 0;
};

struct Opptaksspiller final : Lydspiller {
    explicit Opptaksspiller(Lydopptak& o) : opptak(o) {}
    bool aapne(const QString& filnavn) override
    {
        opptak.aapnet << filnavn;
        return true;
    }
    void spill() override { ++opptak.spilt; }
    Lydopptak& opptak;
};

const QList<Testansatt> Ansatte = {
    {0, "1234", "", "Kari", "Nordmann", 63, false, true, 0},
    {1, "5678", "", "Per", "Hansen", 63, false, false, 0},
};

struct Loggoppforing {
    QByteArray hode;
    QByteArray tekst;
};

// The entries of this year's log: a header record and a text record of 256 bytes each, counted strings.
QList<Loggoppforing> LesLogg(const QString& katalog)
{
    QFile f(katalog + QStringLiteral("/KV-2026.LOG"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray alt = f.readAll();
    const auto streng = [&alt](qsizetype pos) { return alt.mid(pos + 1, static_cast<unsigned char>(alt[pos])); };
    QList<Loggoppforing> ut;
    for (qsizetype pos = 0; pos + 512 <= alt.size(); pos += 512)
        ut.push_back({streng(pos), streng(pos + 256)});
    return ut;
}

QStringList Tikk(std::initializer_list<const char*> steg)
{
    QStringList ut;
    for (const char* s : steg)
        ut << QString::fromLatin1(s);
    return ut;
}

const QByteArray Synkronisert = "          -  \"Hvem er hvor\" listen ble synkronsiert mot timelistene.";
const QByteArray IkkeSynkronisert = "          -  \"Hvem er hvor\" listen kunne ikke synkroniseres mot timelistene.";

// Raises change counters of "SYSTEM.CTL" as another program would: in the file only, not in this
// program's last-seen values.
void HevTellere(bool ansatte, bool fravaerskoder, bool grupper)
{
    SystemKontroll fil;
    QVERIFY(LesSystemKontroll(fil, true));
    fil.AnsattfilEndret = static_cast<std::uint8_t>(fil.AnsattfilEndret + (ansatte ? 1 : 0));
    fil.FKoderfilEndret = static_cast<std::uint8_t>(fil.FKoderfilEndret + (fravaerskoder ? 1 : 0));
    fil.GruppefilEndret = static_cast<std::uint8_t>(fil.GruppefilEndret + (grupper ? 1 : 0));
    QVERIFY(SkrivSystemKontroll(fil));
}

void SettNyMeldingFlagg(int nr, bool ny)
{
    AnsattStatus s;
    QVERIFY(LesStatusRecord(nr, s));
    s.NyMelding = ny ? 1 : 0;
    QVERIFY(SkrivStatusRecord(nr, s));
}

// A new employee in the register, written as the administration program writes one.
std::unique_ptr<Ansatt> NyAnsattIRegisteret(int nr, const QByteArray& kode)
{
    std::unique_ptr<Ansatt> a = NyAnsatt();
    a->AnsattNr = static_cast<std::uint16_t>(nr);
    a->Kode = kode;
    a->Fornavn = "Nina";
    a->Etternavn = "Ny";
    a->Tilgang = 63;
    a->StartDag = 1;
    a->StartMnd = 1;
    a->StartAar = 2026;
    return a;
}

} // namespace

class TestKlokketimere : public QObject {
    Q_OBJECT

    TestMiljoe* m_miljoe = nullptr;
    TempKatalog* m_katalog = nullptr;
    StilleLyd m_pip;
    Lydopptak m_lyd;
    FastKlokke m_klokke{QDateTime(QDate(2026, 5, 12), QTime(10, 0))};
    TForm1* m_vindu = nullptr;

    // Starts the program on the fixture as the program block does.
    void start()
    {
        LagKlokkeDatakatalog(Ansatte, 3);
        m_vindu = new TForm1;
        m_vindu->FormCreate();
        m_vindu->show();
        m_vindu->FormActivate();
    }

    void loggInn(const QString& kode)
    {
        QTest::keyClicks(m_vindu->form4()->edit1(), kode);
        QVERIFY(InnloggetAnsatt);
    }

    // Moves the test clock forward to the given time on the given day of May 2026, as time passes.
    void tilTid(int dag, const QString& tid)
    {
        const QDateTime maal(QDate(2026, 5, dag), QTime::fromString(tid, QStringLiteral("hh:mm:ss.zzz")));
        QVERIFY(maal.isValid());
        QVERIFY(maal >= m_klokke.naa());
        m_klokke.flytt(m_klokke.naa().msecsTo(maal));
    }

    // A run of the file timer that reaches the server. The offset it measures is against the real
    // file system's clock, not the test clock, so the test clock is made the time again afterwards.
    void timer2MotServeren()
    {
        m_vindu->Timer2Timer();
        ServertidAvvik = 0;
        HentDagensDato();
        HentKlokken();
    }

    void lagLydfil()
    {
        QFile f(m_katalog->fil(QStringLiteral("melding.wav")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("RIFF");
    }

private slots:
    void initTestCase()
    {
        TForm4::settVisUtenAaVente(true);
        Lydsignal::settAktivt(&m_pip);
    }

    // The new-mail question stands in front of the clock's main window, wherever that window is.
    void nyMeldingSentrertPaaHovedvinduet()
    {
        QMainWindow hoved;
        hoved.setGeometry(400, 300, 300, 200);
        hoved.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hoved));
        TNyMeldingForm dialog(&hoved);
        QPoint midt;
        TNyMeldingForm::settNesteSvar([&midt](TNyMeldingForm& d) {
            midt = d.frameGeometry().center();
            d.neiKnapp()->click();
        });
        dialog.visModalt();
        QCOMPARE(midt, hoved.frameGeometry().center());
    }

    void init()
    {
        m_miljoe = new TestMiljoe;
        m_katalog = new TempKatalog;
        m_klokke.sett(QDateTime(QDate(2026, 5, 12), QTime(10, 0)));
        Klokke::settAktiv(&m_klokke);
        BrukTestarbeidsstasjon(m_katalog->sti(), QStringLiteral("PC17"));
        InstallerArbeidstidstjenester();
        EgneTellere = EgneEndringstellere{};
        Systemkontroll = SystemKontroll{};
        MeldingVenter = false;
        AnsattfilVenter = false;
        PostkasseAnsattNr = 65535;
        m_lyd = Lydopptak{};
        Lydspiller::settFabrikk([this] {
            ++m_lyd.laget;
            return std::make_unique<Opptaksspiller>(m_lyd);
        });
    }

    void cleanup()
    {
        ProgramAvsluttes = true; // lets both windows close whatever the state
        delete m_vindu;
        m_vindu = nullptr;
        TForm3::nullstillSkript();
        TNyMeldingForm::settNesteSvar({});
        Lydspiller::settFabrikk({});
        TomGruppeHurtigbuffer();
        FrigiAlleAnsatte();
        InnloggetAnsatt = nullptr;
        Statusfil.lukk();
        Klokke::settAktiv(nullptr);
        NullstillKommandolinje();
        DataPrefiks.clear();
        ServertidAvvik = 0;
        delete m_katalog;
        delete m_miljoe;
        ProgramAvsluttes = false;
    }

    // Ticks are steps "<day of May> hh:mm:ss.zzz"; a leading "*" ticks while another file operation
    // is under way; "av" and "paa" disable and enable the window as a stamping does, and a tick
    // while the window is disabled is never delivered. The program starts on 12 May at 23:59:58.
    void midnightSynchronisationRunsOncePerDateOnTheChosenStation_data()
    {
        QTest::addColumn<QString>("stasjon");
        QTest::addColumn<QString>("innstilling");
        QTest::addColumn<bool>("fjern");
        QTest::addColumn<bool>("statusfilBorte");
        QTest::addColumn<QStringList>("tikk");
        QTest::addColumn<QList<QByteArray>>("logg");

        const QStringList vanlig = Tikk({"12 23:59:59.000", "13 00:00:00.000", "13 00:00:01.000", "13 00:00:02.000"});
        const QList<QByteArray> en{Synkronisert};
        QTest::newRow("every second") << "PC17"
                                      << "PC17" << false << false << vanlig << en;
        QTest::newRow("a late tick skips 00:00:00")
            << "PC17"
            << "PC17" << false << false << Tikk({"12 23:59:59.600", "13 00:00:01.200"}) << en;
        QTest::newRow("two ticks in the second 00:00:00")
            << "PC17"
            << "PC17" << false << false << Tikk({"13 00:00:00.050", "13 00:00:00.950", "13 00:00:01.900"}) << en;
        QTest::newRow("window disabled over midnight")
            << "PC17"
            << "PC17" << false << false
            << Tikk({"12 23:59:59.000", "av", "13 00:00:00.000", "13 00:00:01.000", "paa", "13 00:04:12.000",
                     "13 00:04:13.000"})
            << en;
        QTest::newRow("remote session ticks every minute")
            << "PC17"
            << "PC17" << true << false << Tikk({"12 23:59:59.000", "13 00:00:59.000", "13 00:01:59.000"}) << en;
        QTest::newRow("busy at the first tick after midnight")
            << "PC17"
            << "PC17" << false << false
            << Tikk({"*13 00:00:00.000", "*13 00:00:01.000", "13 00:00:02.000", "13 00:00:03.000"}) << en;
        QTest::newRow("two nights") << "PC17"
                                    << "PC17" << false << false
                                    << Tikk({"13 00:00:00.000", "13 12:00:00.000", "14 00:00:00.500"})
                                    << QList<QByteArray>{Synkronisert, Synkronisert};
        QTest::newRow("station name in another case") << "pc17"
                                                      << "Pc17" << false << false << vanlig << en;
        QTest::newRow("another station") << "PC17"
                                         << "PC18" << false << false << vanlig << QList<QByteArray>{};
        QTest::newRow("setting empty") << "PC17"
                                       << "" << false << false << vanlig << QList<QByteArray>{};
        QTest::newRow("failure is logged as such")
            << "PC17"
            << "PC17" << false << true << vanlig << QList<QByteArray>{IkkeSynkronisert};
    }

    void midnightSynchronisationRunsOncePerDateOnTheChosenStation()
    {
        QFETCH(QString, stasjon);
        QFETCH(QString, innstilling);
        QFETCH(bool, fjern);
        QFETCH(bool, statusfilBorte);
        QFETCH(QStringList, tikk);
        QFETCH(QList<QByteArray>, logg);
        Arbeidsstasjon = stasjon;
        Oppsett.AUTOSYNK_HVEMERHVOR_COMPUTERNAME = innstilling;
        ErFjernokt = fjern;
        m_klokke.sett(QDateTime(QDate(2026, 5, 12), QTime(23, 59, 58)));
        start();
        QCOMPARE(m_vindu->timer1()->interval(), fjern ? 60000 : 1000);
        if (statusfilBorte)
            QVERIFY(QFile::remove(StatusFilnavn()));
        const qsizetype foer = LesLogg(m_katalog->sti()).size();

        for (QString steg : tikk) {
            if (steg == u"av" || steg == u"paa") {
                m_vindu->HovedVinduAktiv(steg == u"paa");
                continue;
            }
            const bool opptatt = steg.startsWith(u'*');
            if (opptatt)
                steg.remove(0, 1);
            tilTid(steg.left(2).toInt(), steg.mid(3));
            if (!m_vindu->timer1()->isActive())
                continue;
            std::optional<Opptattmerke::Vakt> vakt;
            if (opptatt)
                vakt.emplace();
            m_vindu->Timer1Timer();
        }

        QList<QByteArray> skrevet;
        const QList<Loggoppforing> oppforinger = LesLogg(m_katalog->sti());
        for (qsizetype i = foer; i < oppforinger.size(); ++i) {
            if (oppforinger[i].tekst.contains("Hvem er hvor")) {
                QVERIFY2(oppforinger[i].hode.endsWith("NAVN: "), oppforinger[i].hode.constData());
                skrevet << oppforinger[i].tekst;
            }
        }
        QCOMPARE(skrevet, logg);
        // Kari's record said in, her timesheet holds no stamping today: a synchronisation that ran
        // corrected it.
        if (!statusfilBorte) {
            AnsattStatus kari;
            QVERIFY(LesStatusRecord(0, kari));
            QCOMPARE(int(kari.Inne), logg.isEmpty() ? 1 : 0);
        }
    }

    // The sentinel offset is reset by every measurement of the server time (the probe folder is
    // missing here, so the measurement itself fails and gives 0).
    void settingTheWallClockMeasuresTheServerTimeAgain_data()
    {
        QTest::addColumn<qint64>("flytt");
        QTest::addColumn<qint64>("hopp");
        QTest::addColumn<bool>("opptatt");
        QTest::addColumn<bool>("maalt");
        QTest::newRow("a second passes") << qint64(1000) << qint64(0) << false << false;
        QTest::newRow("a tick 40 s late") << qint64(40000) << qint64(0) << false << false;
        QTest::newRow("a remote session's minute") << qint64(60000) << qint64(0) << false << false;
        QTest::newRow("drift within the tolerance") << qint64(1000) << qint64(1500) << false << false;
        QTest::newRow("set an hour forward") << qint64(1000) << qint64(3600000) << false << true;
        QTest::newRow("set five minutes back") << qint64(1000) << qint64(-300000) << false << true;
        QTest::newRow("set while a file operation runs") << qint64(1000) << qint64(3600000) << true << true;
    }

    void settingTheWallClockMeasuresTheServerTimeAgain()
    {
        QFETCH(qint64, flytt);
        QFETCH(qint64, hopp);
        QFETCH(bool, opptatt);
        QFETCH(bool, maalt);
        start();
        const double merke = 0.0001;
        ServertidAvvik = merke;
        m_klokke.flytt(flytt);
        m_klokke.sett(m_klokke.naa().addMSecs(hopp));
        if (opptatt) {
            const Opptattmerke::Vakt vakt;
            m_vindu->Timer1Timer();
            QCOMPARE(ServertidAvvik, merke);
        }
        m_klokke.flytt(1000);
        m_vindu->Timer1Timer();
        QCOMPARE(ServertidAvvik != merke, maalt);
        // Once taken, the change is not seen again at the next tick.
        ServertidAvvik = merke;
        m_klokke.flytt(1000);
        m_vindu->Timer1Timer();
        QCOMPARE(ServertidAvvik, merke);
    }

    // While the server cannot be reached the red light tells the time of the failure and the
    // counters wait; the first run that reaches it hides the light and takes the change.
    void serverTimeFailingAndReturning()
    {
        start();
        QVERIFY(SkrivAnsatt(*NyAnsattIRegisteret(2, "2222"), AnsattOpprettet));
        HevTellere(true, false, false);
        {
            const Opptattmerke::Vakt vakt;
            m_vindu->Timer2Timer();
            QVERIFY(m_vindu->speedButtonRoedtLys()->isHidden());
        }
        m_klokke.flytt(15 * 60 * 1000);
        m_vindu->Timer2Timer();
        QVERIFY(!m_vindu->speedButtonRoedtLys()->isHidden());
        QCOMPARE(RoedtLysTekst, QStringLiteral("Klokken: 10.15 Feil: Klarer ikke hente tid fra server! Server er for "
                                               "øyeblikket utilgjengelig."));
        QCOMPARE(AntallAnsatte, 2);

        QVERIFY(QDir().mkpath(ServertidKatalog));
        timer2MotServeren();
        QVERIFY(m_vindu->speedButtonRoedtLys()->isHidden());
        QCOMPARE(AntallAnsatte, 3);
        QVERIFY(!AnsattfilVenter);
    }

    void changeCountersReloadWhatChanged_data()
    {
        QTest::addColumn<QString>("endret");
        QTest::addColumn<bool>("innlogget");
        QTest::addColumn<int>("ansatte");
        QTest::addColumn<bool>("venter");
        QTest::addColumn<int>("koder");
        QTest::addColumn<int>("grupper");
        QTest::newRow("employees, nobody logged in") << "ansatte" << false << 3 << false << 1 << 1;
        QTest::newRow("employees, someone logged in") << "ansatte" << true << 2 << true << 1 << 1;
        QTest::newRow("absence codes, nobody logged in") << "koder" << false << 2 << false << 2 << 1;
        QTest::newRow("absence codes, someone logged in") << "koder" << true << 2 << false << 2 << 1;
        QTest::newRow("groups, nobody logged in") << "grupper" << false << 2 << false << 1 << 0;
        QTest::newRow("groups, someone logged in") << "grupper" << true << 2 << false << 1 << 0;
        QTest::newRow("nothing changed") << "" << false << 2 << false << 1 << 1;
        QTest::newRow("nothing changed, someone logged in") << "" << true << 2 << false << 1 << 1;
    }

    void changeCountersReloadWhatChanged()
    {
        QFETCH(QString, endret);
        QFETCH(bool, innlogget);
        QFETCH(int, ansatte);
        QFETCH(bool, venter);
        QFETCH(int, koder);
        QFETCH(int, grupper);
        start();
        ServertidKatalog = m_katalog->sti();
        LagreHeleGruppe(*Ukegruppe(1));
        VelgGruppe(1, 0);
        QCOMPARE(int(GrupperIHurtigbuffer().size()), 1);
        if (innlogget)
            loggInn(QStringLiteral("5678"));
        const Ansatt* foerste = AnsattListe.front().get();

        // The administration program writes the register, then raises its counter.
        if (endret == u"ansatte")
            QVERIFY(SkrivAnsatt(*NyAnsattIRegisteret(2, "2222"), AnsattOpprettet));
        if (endret == u"koder") {
            FravaerskodeListe admin;
            admin.Lesinn();
            Fravaerskode syk;
            syk.Tekst = QByteArrayLiteral("Syk");
            syk.Kode = QByteArrayLiteral("SY");
            syk.Internkode = 'S';
            admin.Liste().insert(admin.Liste().begin(), syk);
            admin.Lagre();
        }
        HevTellere(endret == u"ansatte", endret == u"koder", endret == u"grupper");

        timer2MotServeren();
        QVERIFY(m_vindu->speedButtonRoedtLys()->isHidden());
        QCOMPARE(AntallAnsatte, ansatte);
        QCOMPARE(AnsattfilVenter, venter);
        QCOMPARE(AlleFravaerskoder.Antall(), koder);
        QCOMPARE(int(GrupperIHurtigbuffer().size()), grupper);
        if (ansatte == 2)
            QCOMPARE(AnsattListe.front().get(), foerste);
        QCOMPARE(InnloggetAnsatt != nullptr, innlogget);

        // Seen once: the next run finds nothing new.
        VelgGruppe(1, 0);
        const Ansatt* etter = AnsattListe.front().get();
        timer2MotServeren();
        QCOMPARE(AnsattListe.front().get(), etter);
        QCOMPARE(int(GrupperIHurtigbuffer().size()), 1);

        // Someone logged in: the register waits for the next identification.
        if (venter) {
            m_vindu->Action1Execute();
            QCOMPARE(AntallAnsatte, 3);
            QVERIFY(!AnsattfilVenter);
        }
    }

    // An open who-is-where board refills from the reloaded register, whether the file timer reloads
    // it at once (nobody logged in) or it waits for the next identification.
    void openBoardRefillsAfterTheRegisterReload_data()
    {
        QTest::addColumn<bool>("innlogget");
        QTest::newRow("nobody logged in: the timer reloads") << false;
        QTest::newRow("logged in: reloaded at the next identification") << true;
    }

    void openBoardRefillsAfterTheRegisterReload()
    {
        QFETCH(bool, innlogget);
        Oppsett.VIS_HVEMERHVOR_VINDU = true;
        start();
        ServertidKatalog = m_katalog->sti();
        loggInn(QStringLiteral("5678"));
        QPointer<THvor> tavle = m_vindu->hvor();
        QVERIFY(tavle && tavle->isVisible());
        if (!innlogget)
            m_vindu->Action1Execute();
        const int foer = int(tavle->rader().size());

        QVERIFY(SkrivAnsatt(*NyAnsattIRegisteret(2, "2222"), AnsattOpprettet));
        HevTellere(true, false, false);
        timer2MotServeren();
        QCOMPARE(AnsattfilVenter, innlogget);
        if (innlogget) {
            QCOMPARE(int(tavle->rader().size()), foer);
            m_vindu->Action1Execute();
        }

        QVERIFY(!AnsattfilVenter);
        QCOMPARE(m_vindu->hvor(), tavle.data());
        QCOMPARE(int(tavle->rader().size()), foer + 1);
        QStringList navn;
        for (int rad = 0; rad < tavle->stringGrid1()->rowCount(); ++rad) {
            QCOMPARE(tavle->Grid_AnsattP(rad), FinnAnsatt(tavle->rader()[rad].AnsattNr));
            navn << tavle->stringGrid1()->item(rad, 0)->text();
        }
        QVERIFY2(navn.contains(QStringLiteral("Ny, Nina")), qPrintable(navn.join(u'|')));
    }

    void mailPollPeriods_data()
    {
        QTest::addColumn<QStringList>("argumenter");
        QTest::addColumn<int>("periode");
        QTest::newRow("default 300 s polls every 900 s") << QStringList() << 900000;
        QTest::newRow("60 s polls every 180 s") << QStringList{QStringLiteral("/PostkasseSjekk_Sek=60")} << 180000;
        QTest::newRow("0 checks at log-in only") << QStringList{QStringLiteral("/PostkasseSjekk_Sek=0")} << 0;
        QTest::newRow("negative checks at log-in only") << QStringList{QStringLiteral("/PostkasseSjekk_Sek=-5")} << 0;
        QTest::newRow("huge is held to a day")
            << QStringList{QStringLiteral("/PostkasseSjekk_Sek=2000000000")} << 86400000;
    }

    // The message waiting at log-in is found by the first check whatever the period; afterwards
    // the timer runs at the period, and a period of none stays off also when a stamping enables the
    // window again.
    void mailPollPeriods()
    {
        QFETCH(QStringList, argumenter);
        QFETCH(int, periode);
        SettKommandolinje(argumenter + QStringList{QStringLiteral("/DIALOGBOKS_VED_NY_MELDING=NEI")});
        start();
        SettNyMeldingFlagg(0, true);
        loggInn(QStringLiteral("1234"));
        QVERIFY(m_vindu->timer3()->isActive());
        QCOMPARE(m_vindu->timer3()->interval(), 1);
        QVERIFY(!MeldingVenter);

        m_vindu->Timer3Timer(true);
        QVERIFY(MeldingVenter);
        QCOMPARE(m_vindu->timer3()->interval(), periode);
        QCOMPARE(m_vindu->timer3()->isActive(), periode > 0);
        m_vindu->HovedVinduAktiv(false);
        QVERIFY(!m_vindu->timer3()->isActive());
        m_vindu->HovedVinduAktiv(true);
        QCOMPARE(m_vindu->timer3()->isActive(), periode > 0);
        if (periode > 0) {
            m_vindu->Timer3Timer(true);
            QCOMPARE(m_vindu->timer3()->interval(), periode);
        }
    }

    void messageFoundAtLogIn_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("svar");
        QTest::addColumn<bool>("lydfil");
        QTest::addColumn<bool>("opptatt");
        QTest::addColumn<int>("resultat");
        QTest::addColumn<bool>("blinker");
        QTest::addColumn<int>("spilt");
        QTest::newRow("question answered yes") << ""
                                               << "ja" << true << false << 6 << false << 1;
        QTest::newRow("question answered no") << ""
                                              << "nei" << true << false << 7 << false << 1;
        QTest::newRow("question left alone, no sound file") << ""
                                                            << "ingen" << false << false << 7 << false << 0;
        QTest::newRow("no question: the task bar flashes") << "NEI"
                                                           << "" << true << false << -1 << true << 1;
        QTest::newRow("busy at log-in, the check follows") << ""
                                                           << "nei" << true << true << 7 << false << 1;
    }

    void messageFoundAtLogIn()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, svar);
        QFETCH(bool, lydfil);
        QFETCH(bool, opptatt);
        QFETCH(int, resultat);
        QFETCH(bool, blinker);
        QFETCH(int, spilt);
        if (!dialog.isEmpty())
            SettKommandolinje({QStringLiteral("/DIALOGBOKS_VED_NY_MELDING=") + dialog});
        if (lydfil)
            lagLydfil();
        start();
        SettNyMeldingFlagg(0, true);

        int vist = 0;
        QString tittel, tekst1, tekst2;
        bool jaErStandard = false;
        int fullFoer = -1;
        int mellom = -1;
        bool aapenMellom = false;
        bool aapenEtter = true;
        TNyMeldingForm::settNesteSvar([&](TNyMeldingForm& d) {
            ++vist;
            tittel = d.windowTitle();
            tekst1 = d.label1()->text();
            tekst2 = d.label2()->text();
            jaErStandard = d.jaKnapp()->isDefault() && !d.neiKnapp()->isDefault();
            fullFoer = d.timer1()->isActive() && d.timer1()->interval() == 25 ? d.progressBar1()->value() : -1;
            if (svar == u"ja") {
                d.jaKnapp()->click();
            } else if (svar == u"nei") {
                d.neiKnapp()->click();
            } else {
                for (int i = 0; i < 999; ++i)
                    d.Timer1Timer();
                mellom = d.progressBar1()->value();
                aapenMellom = d.isVisible();
                d.Timer1Timer();
                aapenEtter = d.isVisible() || d.timer1()->isActive();
            }
        });
        // "&Ja" opens his own mailbox.
        int postkasseVist = 0;
        SkriptbarDialog<TForm8>::settNesteSvar([&postkasseVist](TForm8& v) {
            ++postkasseVist;
            v.reject();
        });
        loggInn(QStringLiteral("1234"));
        if (opptatt) {
            const Opptattmerke::Vakt vakt;
            m_vindu->Timer3Timer(true);
            QCOMPARE(vist, 0);
            QVERIFY(!MeldingVenter);
            QCOMPARE(m_vindu->timer3()->interval(), 1000);
        }
        m_vindu->Timer3Timer(true);

        if (svar == u"ja") {
            // He has read his mailbox: the mark and the full mailbox are gone.
            QVERIFY(!MeldingVenter);
            QVERIFY(m_vindu->fullPostkasseSpeedButton()->isHidden());
        } else {
            QVERIFY(MeldingVenter);
            QVERIFY(!m_vindu->fullPostkasseSpeedButton()->isHidden());
            QVERIFY(m_vindu->tomPostkasseSpeedButton()->isHidden());
            QCOMPARE(m_vindu->statuspanel(4)->text(), QStringLiteral("MELDING"));
        }
        QCOMPARE(m_vindu->flashIcon()->isActive(), blinker);
        QCOMPARE(m_lyd.laget, 1);
        QCOMPARE(m_lyd.aapnet,
                 lydfil ? QStringList{QDir(m_katalog->sti()).filePath(QStringLiteral("melding.wav"))} : QStringList());
        QCOMPARE(m_lyd.spilt, spilt);
        QCOMPARE(vist, resultat < 0 ? 0 : 1);
        QCOMPARE(postkasseVist, svar == u"ja" ? 1 : 0);
        SkriptbarDialog<TForm8>::settNesteSvar({});
        if (resultat < 0)
            return;
        QCOMPARE(m_vindu->nyMeldingForm()->result(), resultat);
        QCOMPARE(tittel, QStringLiteral("Korvanta: Ny melding i postkassa"));
        QCOMPARE(tekst1, QStringLiteral("Du har fått melding i postkassa. "));
        QCOMPARE(tekst2, QStringLiteral("Vil du lese den nå?"));
        QVERIFY(jaErStandard);
        QCOMPARE(fullFoer, 1000);
        QVERIFY(!m_vindu->nyMeldingForm()->isVisible());
        QVERIFY(!m_vindu->nyMeldingForm()->timer1()->isActive());
        if (svar == u"ingen") {
            QCOMPARE(mellom, 1);
            QVERIFY(aapenMellom);
            QVERIFY(!aapenEtter);
        }
    }

    // After the log-in check a message is announced by the flashing task-bar button at every run,
    // by the full mailbox and the sound only once; an unreadable record counts as no message.
    void laterRunsFlashAndSoundOnce()
    {
        lagLydfil();
        start();
        int vist = 0;
        TNyMeldingForm::settNesteSvar([&vist](TNyMeldingForm&) { ++vist; });
        loggInn(QStringLiteral("1234"));
        m_vindu->Timer3Timer(true);
        QVERIFY(!MeldingVenter);
        QCOMPARE(m_lyd.laget, 0);
        QCOMPARE(m_vindu->statuspanel(4)->text(), QStringLiteral(" INNE"));

        SettNyMeldingFlagg(0, true);
        m_vindu->Timer3Timer(true);
        QVERIFY(MeldingVenter);
        QVERIFY(!m_vindu->fullPostkasseSpeedButton()->isHidden());
        QCOMPARE(m_vindu->statuspanel(4)->text(), QStringLiteral("MELDING"));
        QVERIFY(m_vindu->flashIcon()->isActive());
        QCOMPARE(m_lyd.spilt, 1);

        m_vindu->flashIcon()->stop();
        m_vindu->Timer3Timer(true);
        QVERIFY(m_vindu->flashIcon()->isActive());
        QCOMPARE(m_lyd.spilt, 1);
        QCOMPARE(m_lyd.laget, 1);
        QCOMPARE(vist, 0);

        // The record cannot be read any more (the file was cut short under the open handle).
        m_vindu->flashIcon()->stop();
        QVERIFY(QFile::resize(StatusFilnavn(), AnsattStatus::Storrelse / 2));
        m_vindu->Timer3Timer(true);
        QVERIFY(!MeldingVenter);
        QVERIFY(!m_vindu->flashIcon()->isActive());

        // Logged out, the poll stops and nobody's flag is looked at.
        m_vindu->Action1Execute();
        QVERIFY(!m_vindu->timer3()->isActive());
        QVERIFY(m_vindu->tomPostkasseSpeedButton()->isVisibleTo(m_vindu));
    }

    // The administration program on another workstation adds an employee and later sends the
    // logged-in employee a message; the clock takes each at its next timer run.
    void anotherProgramChangesTheRegisterAndSendsMail()
    {
        start();
        ServertidKatalog = m_katalog->sti();
        const auto annen = [this](const QStringList& argumenter) {
            QProcess p;
            p.setProcessChannelMode(QProcess::ForwardedChannels);
            p.start(QCoreApplication::applicationFilePath(), argumenter);
            QVERIFY(p.waitForFinished(60000));
            QCOMPARE(p.exitCode(), 0);
        };
        annen({QStringLiteral("--ny-ansatt"), m_katalog->sti()});
        QCOMPARE(AntallAnsatte, 2);
        timer2MotServeren();
        QCOMPARE(AntallAnsatte, 3);
        loggInn(QStringLiteral("3333"));
        QCOMPARE(HentFulltNavn(*InnloggetAnsatt), QStringLiteral("Nina Ny"));

        TNyMeldingForm::settNesteSvar([](TNyMeldingForm& d) { d.neiKnapp()->click(); });
        m_vindu->Timer3Timer(true);
        QVERIFY(!MeldingVenter);
        annen({QStringLiteral("--send-melding"), m_katalog->sti(), QStringLiteral("2")});
        m_vindu->Timer3Timer(true);
        QVERIFY(MeldingVenter);
        QVERIFY(!m_vindu->fullPostkasseSpeedButton()->isHidden());
        QCOMPARE(m_vindu->statuspanel(4)->text(), QStringLiteral("MELDING"));
    }
};

// The administration program's side of the multi-process test, run as a second process on the same
// data directory: "--ny-ansatt" adds employee 2 with code 3333 as the employee window saves one;
// "--send-melding" sends employee n a message from employee 1 and raises his new-message flag.
static int AnnetProgram(const QStringList& argumenter)
{
    TestMiljoe miljoe;
    BrukTestarbeidsstasjon(argumenter[2], QStringLiteral("ADMIN"));
    InstallerArbeidstidstjenester();
    LesFastData();
    LesAnsatte();
    if (argumenter[1] == u"--ny-ansatt") {
        std::unique_ptr<Ansatt> ny = NyAnsattIRegisteret(2, "3333");
        LeggTilStatusRecord();
        LagreAnsattRecord(*ny, AnsattOpprettet);
        return 0;
    }
    const int nr = argumenter.value(3).toInt();
    AnsattPtr mottaker = nullptr;
    AnsattPtr avsender = nullptr;
    for (const auto& a : AnsattListe) {
        if (a->AnsattNr == nr)
            mottaker = a.get();
        if (a->AnsattNr == 1)
            avsender = a.get();
    }
    if (!mottaker || !avsender)
        return 2;
    Postkasse postkasse(mottaker, false);
    if (!postkasse.SendMelding(LagMelding(*avsender, QStringLiteral("Ring meg"))))
        return 3;
    return SettNyMelding(*mottaker) ? 0 : 4;
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList argumenter = QCoreApplication::arguments();
    if (argumenter.size() >= 3 && (argumenter[1] == u"--ny-ansatt" || argumenter[1] == u"--send-melding"))
        return AnnetProgram(argumenter);
    TestKlokketimere test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Klokketimere.moc"
