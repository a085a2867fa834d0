#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <optional>

#include <signal.h>
#include <unistd.h>

#include "core/data/AarsTotal.h"
#include "core/data/Aarstotaler.h"
#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Korreksjoner.h"
#include "core/data/Skrivejournal.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/data/TypetFil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Rekalkulering.h"
#include "tests/support/Skriveavbrudd.h"
#include "tests/support/Stemplingsfikstur.h"
#include "tests/support/TestMiljoe.h"
#include "tests/support/Timelistefikstur.h"
#include "tests/windows/timesheet/Timelistevindufikstur.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/Vindusgrensesnitt.h"
#include "windows/timesheet/Korreksjonspanel.h"
#include "windows/timesheet/TVisetid.h"
#include "windows/timesheet/TimelisteLaasVakt.h"
#include "windows/timesheet/Timelisteoppsett.h"
#include "windows/timesheet/Timelistespor.h"

// What saving the timesheet writes, seen from the files: the status record and the change-control
// record, the approval bits, the automatic recalculation, the flexitime carried into later months,
// the change log, the trace file, the undo of whole days, and a saving program killed mid-write.

using namespace Qt::StringLiterals;

namespace {

namespace F = Timelistefikstur;

// More than a save of corrections writes to the data files (journal, records, emptied journal).
constexpr int MaksKorreksjonsskrivinger = 12;

QString Celle(TVisetid& v, int dag, int kolonne)
{
    return v.drawGrid1()->model()->index(dag - 1, kolonne).data().toString();
}

// Opens the cell's editor with F2, types the text over what it holds and presses Enter. False when no
// editor opened.
bool Skriv(TVisetid& v, int dag, int kolonne, const QString& tekst)
{
    v.drawGrid1()->setCurrentIndex(v.drawGrid1()->model()->index(dag - 1, kolonne));
    QTest::keyClick(v.drawGrid1(), Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(v.drawGrid1()->indexWidget(v.drawGrid1()->currentIndex()));
    if (!editor)
        return false;
    editor->selectAll();
    QTest::keyClicks(editor, tekst);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    return true;
}

// Leaves the edited row, as moving to another day does.
void Forlat(TVisetid& v)
{
    v.drawGrid1()->setCurrentIndex(v.drawGrid1()->model()->index(9, 2));
}

// Runs the script in the employee's timesheet of the month, as VisTimeliste opens it.
bool Aapne(int dag, int mnd, const std::function<void(TVisetid&)>& skript, const Ansatt* redigerer = nullptr)
{
    bool vist = false;
    TVisetid::settNesteSvar([&](TVisetid& v) {
        vist = true;
        v.resize(1100, 760);
        skript(v);
    });
    VisTimeliste(FinnAnsatt(F::Ansatt1), redigerer, dag, mnd, 2026);
    TVisetid::settNesteSvar({});
    return vist;
}

QString Logg()
{
    QFile f(LoggKatalog + QStringLiteral("/KV-2026.LOG"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return TekstFraLagret(f.readAll());
}

Tider Maaned(int mnd)
{
    LesTimeliste(F::Ansatt1, mnd, 2026);
    return TimelisteBuffer;
}

AnsattStatus Status()
{
    Ansatt a = *FinnAnsatt(F::Ansatt1);
    LesStatus(a);
    return a.Status;
}

// Stores a month total that its days do not give: the month then needs a recalculation.
void ForskyvTimer(int mnd, double timer)
{
    LesTimeliste(F::Ansatt1, mnd, 2026);
    TimelisteBuffer.TimerHitilMnd += timer;
    SkrivTimeliste(F::Ansatt1, mnd, 2026);
}

// The cut of the saving child: which write it dies in.
QString Skrivemaal(const QString& hva)
{
    if (hva == u"journal")
        return QFileInfo(Skrivejournal::journalFilnavn(F::Ansatt1)).fileName();
    if (hva == u"maaned")
        return QFileInfo(HentMaanedsfilnavn(5, 2026)).fileName();
    if (hva == u"aar")
        return QFileInfo(HentAarstotalfilnavn(2026)).fileName();
    if (hva == u"korreksjoner")
        return QFileInfo(HentKorreksjonsfilnavn(5, 2026)).fileName();
    return QFileInfo(StatusFilnavn()).fileName();
}

// The correction the administrator had entered before: two hours of flexitime for a forgotten stamping.
Korreksjon GammelKorreksjon()
{
    Korreksjon k;
    k.Ansattnr = F::Ansatt1;
    k.OpprettetDato = static_cast<std::uint16_t>(DagNr(2, 5, 2026));
    k.Mnd = 5;
    k.Aar = 2026;
    k.RegistrertAv = QByteArray("Lise Leder");
    k.AnsattNavn = QByteArray("Ansatt Nummer 1");
    k.Kommentar = QByteArray("Glemt stempling");
    k.Fleksitid = 2.0;
    k.Timer = 3.0;
    return k;
}

// A program that adds a correction line in the panel and saves the corrections; it is killed in
// the middle of its write number `skriving` to a data file (0: not killed). Prints how many writes
// the save made.
int Korreksjonsbarn(const QStringList& argumenter)
{
    TestMiljoe miljoe;
    FastKlokke klokke(QDateTime(F::Idag, QTime(10, 0)));
    Klokke::settAktiv(&klokke);
    Arbeidsstasjon = QStringLiteral("PC18");
    Stemplingsfikstur::lastProgram(argumenter.value(2), 2, 1, QDate(2026, 3, 1));
    const int skriving = argumenter.value(3).toInt();
    Korreksjonspanel::SettRedigering([](int, bool, const QTableWidget&) {
        return std::optional<QStringList>({QStringLiteral("Kurs"), QString(), QStringLiteral("1.30"),
                                           QStringLiteral("2.15"), QString(), QString(), QString(), QString(),
                                           QStringLiteral("0.45"), QStringLiteral("1"), QString(), QString(), QString(),
                                           QString()});
    });
    int skrevet = 0;
    bool lagret = false;
    // Corrections are an administrator's: employee 2 edits employee 1's timesheet.
    Aapne(
        13, 5,
        [&](TVisetid& v) {
            v.VisManuelleKorrigeringer();
            v.korreksjonspanel()->nyKnapp()->trigger();
            std::printf("LAGRER\n");
            std::fflush(stdout);
            SettSkriveinngrep({[&](int fd, qint64, qint64 antall) -> qint64 {
                                   const QString sti = Skriveavbrudd::stiFor(fd);
                                   if (!sti.endsWith(u".DTA"_s) && !sti.endsWith(u".JNL"_s))
                                       return 0;
                                   return ++skrevet == skriving ? antall / 2 : 0;
                               },
                               [] { ::kill(::getpid(), SIGKILL); }});
            lagret = v.LagreManuelleKorrigeringer();
            SettSkriveinngrep({});
        },
        FinnAnsatt(2));
    Korreksjonspanel::SettRedigering({});
    std::printf("SKRIVINGER %d LAGRET %d\n", skrevet, lagret ? 1 : 0);
    Klokke::settAktiv(nullptr);
    return 3;
}

// A second program that enters tomorrow's absence code in the employee's timesheet and saves it;
// the write it dies in stops halfway, and the process is killed there.
int Lagrebarn(const QStringList& argumenter)
{
    TestMiljoe miljoe;
    FastKlokke klokke(QDateTime(F::Idag, QTime(10, 0)));
    Klokke::settAktiv(&klokke);
    Arbeidsstasjon = QStringLiteral("PC18");
    Stemplingsfikstur::lastProgram(argumenter.value(2), 2, 1, QDate(2026, 3, 1));
    const QString maal = Skrivemaal(argumenter.value(3));
    // UTEN_JOURNAL=1 shows what the write journal prevents: the killed rows then fail.
    Skrivejournal::settBrukt(qEnvironmentVariableIsEmpty("UTEN_JOURNAL"));
    bool skrevet = false;
    Aapne(13, 5, [&](TVisetid& v) {
        if (!Skriv(v, 13, 1, QStringLiteral("FML")))
            return;
        std::printf("LAGRER\n");
        std::fflush(stdout);
        if (argumenter.value(3) != u"ingen")
            SettSkriveinngrep({[maal](int fd, qint64, qint64 antall) -> qint64 {
                                   return Skriveavbrudd::stiFor(fd).endsWith(maal) ? antall / 2 : 0;
                               },
                               [] { ::kill(::getpid(), SIGKILL); }});
        skrevet = v.TimeListeLukkOk(false);
    });
    std::printf("IKKE DREPT %d\n", skrevet ? 1 : 0);
    Klokke::settAktiv(nullptr);
    return 3;
}

// Another program at work while the timesheet is open: the switchboard leaves him a message, or
// payroll marks the month (a bit of its payroll status).
int Annetprogram(const QStringList& argumenter)
{
    TestMiljoe miljoe;
    FastKlokke klokke(QDateTime(F::Idag, QTime(10, 5)));
    Klokke::settAktiv(&klokke);
    Arbeidsstasjon = QStringLiteral("SENTRAL");
    Stemplingsfikstur::lastProgram(argumenter.value(2), 2, 1, QDate(2026, 3, 1));
    const int bit = argumenter.value(3).toInt();
    if (bit < 0) {
        Ansatt a = *FinnAnsatt(F::Ansatt1);
        LesStatus(a);
        a.Status.NyMelding = 1;
        a.Status.Melding = QByteArrayLiteral("Ring sjefen");
        SkrivStatus(a);
    } else {
        LesTimeliste(F::Ansatt1, 5, 2026);
        TimelisteBuffer.PayxferStatus = std::uint16_t(TimelisteBuffer.PayxferStatus | (1u << bit));
        SkrivTimeliste(F::Ansatt1, 5, 2026);
    }
    Stemplingsfikstur::lukk();
    Klokke::settAktiv(nullptr);
    return 0;
}

// Runs the correction-saving child; true when it ended as asked (killed in the write, or not).
bool KjoerKorreksjonsbarn(const QString& katalog, int skriving, QByteArray& ut)
{
    QProcess barn;
    barn.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--korreksjonsbarn"), katalog, QString::number(skriving)});
    if (!barn.waitForFinished(60000))
        return false;
    ut = barn.readAllStandardOutput() + barn.readAllStandardError();
    return skriving == 0 ? ut.contains("SKRIVINGER")
                         : barn.exitStatus() == QProcess::CrashExit && ut.contains("LAGRER");
}

// Runs the saving child on the directory; true when it ended as asked (killed, or not).
bool KjoerLagrebarn(const QString& katalog, const QString& hva, QByteArray& ut)
{
    QProcess barn;
    barn.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--lagrebarn"), katalog, hva});
    if (!barn.waitForFinished(60000))
        return false;
    ut = barn.readAllStandardOutput() + barn.readAllStandardError();
    return hva == u"ingen" ? ut.contains("IKKE DREPT 1")
                           : barn.exitStatus() == QProcess::CrashExit && ut.contains("LAGRER");
}

// The files a save writes, as whoever takes the employee's timesheet next finds them.
QByteArray FilerEtterLaas(const QString& katalog)
{
    Stemplingsfikstur::lastProgram(katalog, 2, 1, QDate(2026, 3, 1));
    {
        const TimelisteLaasVakt laas(F::Ansatt1, QStringLiteral("Neste"));
        if (!laas.holdt())
            return {};
    }
    QByteArray innhold;
    for (const char* hva : {"maaned", "aar", "status", "korreksjoner"}) {
        QFile f(katalog + u'/' + Skrivemaal(QLatin1String(hva)));
        if (f.open(QIODevice::ReadOnly))
            innhold += f.readAll();
    }
    return innhold;
}

} // namespace

class TestTimelistelagringsvindu : public QObject {
    Q_OBJECT

    Timelistevindufikstur m_f;

private slots:
    void initTestCase() { m_f.foerAlle(); }
    void cleanupTestCase() { m_f.etterAlle(); }
    void init() { m_f.start(); }

    void cleanup()
    {
        Vindusgrensesnitt::nullstillSkript();
        qunsetenv("KVDEBUG");
        m_f.rydd();
    }

    // What the who-is-where board and the clock learn from a save of the current month.
    void tavleOgSystemkontroll_data()
    {
        QTest::addColumn<QString>("idag"); // today's stampings in the file before opening
        QTest::addColumn<int>("dag");
        QTest::addColumn<int>("kolonne");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("inne");
        QTest::addColumn<int>("prosjekt");
        QTest::addColumn<char>("tegn");
        QTest::addColumn<char>("kode");
        QTest::addColumn<bool>("systemkontroll");
        QTest::newRow("inne paa prosjekt 4711") << "7" << 4 << 2 << "Kurs i Bergen" << 1 << 4711 << ' ' << ' ' << true;
        QTest::newRow("ute paa lunsj") << "7 11.5L" << 4 << 2 << "Kurs i Bergen" << 0 << 4711 << 'L' << ' ' << true;
        QTest::newRow("morgendagens kode") << "" << 13 << 1 << "FML" << 0 << 0 << ' ' << 'f' << false;
    }

    void tavleOgSystemkontroll()
    {
        QFETCH(QString, idag);
        QFETCH(int, dag);
        QFETCH(int, kolonne);
        QFETCH(QString, tekst);
        QFETCH(int, inne);
        QFETCH(int, prosjekt);
        QFETCH(char, tegn);
        QFETCH(char, kode);
        QFETCH(bool, systemkontroll);
        SystemKontroll foer;
        InitSystemKontroll(foer);
        QVERIFY(SkrivSystemKontroll(foer));
        if (!idag.isEmpty()) {
            Stemplingsfikstur::skrivDag(F::Ansatt1, F::Idag, idag);
            LesTimeliste(F::Ansatt1, 5, 2026);
            TimelisteBuffer.Dato[std::size_t(F::Idag.day() - 1)].Prosjektnr[0] = 4711;
            SkrivTimeliste(F::Ansatt1, 5, 2026);
            Stemplingsfikstur::settSisteStempling(F::Ansatt1, F::Idag, idag.count(u' ') % 2 == 0);
        }
        QVERIFY(Aapne(dag, 5, [&](TVisetid& v) {
            v.show();
            QVERIFY(QTest::qWaitForWindowActive(&v));
            QVERIFY(Skriv(v, dag, kolonne, tekst));
            QTest::keyClick(v.drawGrid1(), Qt::Key_S, Qt::ControlModifier);
            QVERIFY(!v.TimelisteEndret());
        }));
        const AnsattStatus s = Status();
        QCOMPARE(int(s.Inne), inne);
        QCOMPARE(int(s.Prosjektnr), prosjekt);
        QCOMPARE(s.Statustegn, tegn);
        QCOMPARE(s.DagensFravaerskode, kode);
        SystemKontroll k;
        QVERIFY(LesSystemKontroll(k, true));
        QCOMPARE(k.SisteBruker == F::Ansatt1, systemkontroll);
        if (systemkontroll) {
            QCOMPARE(k.Inne, inne == 1);
            QCOMPARE(int(k.SisteDag), F::Idag.day());
            QCOMPARE(int(k.Beskjed), 0);
        }
    }

    // Who sends and who attests: a manager other than the employee attests, everybody else sends.
    void godkjenningSomAnsattOgLeder_data()
    {
        QTest::addColumn<int>("redigerer"); // 0: the employee in his own window
        QTest::addColumn<int>("tilgang");   // rights of the editing user
        QTest::addColumn<int>("biter");
        QTest::addColumn<QString>("logg");
        const QString sendt = QStringLiteral("Timelisten ble sendt til godkjenning/lønn.");
        const QString attestert = QStringLiteral("Timelisten ble attestert av leder:");
        QTest::newRow("den ansatte selv") << 0 << 0 << ((1 << 1) | (1 << 5)) << sendt;
        QTest::newRow("avdelingsleder i administratormodus")
            << 2 << (1 << AvdelingsansvarligTilgang) << ((1 << 4) | (1 << 5)) << attestert;
        QTest::newRow("systemansvarlig i administratormodus")
            << 2 << (1 << SystemansvarligTilgang) << ((1 << 4) | (1 << 5)) << attestert;
        QTest::newRow("administrator uten lederrett") << 2 << 0 << ((1 << 1) | (1 << 5)) << sendt;
        QTest::newRow("systemansvarlig i egen timeliste")
            << 1 << (1 << SystemansvarligTilgang) << ((1 << 1) | (1 << 5)) << sendt;
    }

    void godkjenningSomAnsattOgLeder()
    {
        QFETCH(int, redigerer);
        QFETCH(int, tilgang);
        QFETCH(int, biter);
        QFETCH(QString, logg);
        std::optional<Ansatt> bruker;
        if (redigerer) {
            bruker = *FinnAnsatt(redigerer);
            bruker->Tilgang = std::uint16_t(bruker->Tilgang | tilgang);
            bruker->Avdeling = FinnAnsatt(F::Ansatt1)->Avdeling;
        }
        Vindusgrensesnitt::settNesteSvar(true);
        QVERIFY(Aapne(
            4, 4,
            [&](TVisetid& v) {
                v.handling(QStringLiteral("Send til godkjenning/lønn"))->trigger();
                QVERIFY(!v.handling(QStringLiteral("Send til godkjenning/lønn"))->isEnabled());
            },
            bruker ? &*bruker : nullptr));
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger,
                 QStringList{u"Timelisten er nå sendt til godkjenning. Senere endringer på timelisten må avtales med "
                             u"leder."_s});
        QCOMPARE(int(Maaned(4).PayxferStatus), biter);
        const QString tekst = Logg();
        QCOMPARE(tekst.count(logg), 1);
        QCOMPARE(tekst.count(u"Timelisten ble"_s), 1);
        const Ansatt& a = *FinnAnsatt(F::Ansatt1);
        QVERIFY(tekst.contains(TekstFraLagret(a.Fornavn) + u' ' + TekstFraLagret(a.Etternavn)));
    }

    // A compensatory day off entered in the timesheet moves his balance; the log says who did it.
    void avspaseringLogges_data()
    {
        QTest::addColumn<bool>("administrator");
        QTest::addColumn<QString>("navn");
        QTest::newRow("den ansatte") << false << "Ansatt Nummer 1";
        QTest::newRow("administrator") << true << "Ansatt Nummer 1 Adm: Nummer 2";
    }

    void avspaseringLogges()
    {
        QFETCH(bool, administrator);
        QFETCH(QString, navn);
        const double foer = Status().Avspasering;
        QVERIFY(Aapne(
            7, 5,
            [&](TVisetid& v) {
                QVERIFY(Skriv(v, 7, 1, QStringLiteral("AVS")));
                v.handling(QStringLiteral("Lagre timelisten"))->trigger();
                QVERIFY(!v.TimelisteEndret());
            },
            administrator ? FinnAnsatt(2) : nullptr));
        const double etter = Status().Avspasering;
        QCOMPARE(etter, foer - 7.0);
        const QString tekst = u"Avspasering endret fra "_s + TimerTekst(foer) + u" til "_s + TimerTekst(etter) +
                              u" under endring av timeliste for mai 2026"_s;
        const QString logg = Logg();
        QVERIFY2(logg.contains(tekst), qPrintable(tekst));
        QVERIFY(logg.contains(navn));
    }

    // A month whose stored totals its days do not give is recalculated by a save of the current
    // month; Ctrl+Shift+S saves and reads back without an edit.
    void automatiskRekalkulering_data()
    {
        QTest::addColumn<int>("mnd");
        QTest::addColumn<bool>("paa");
        QTest::addColumn<bool>("medEndring");
        QTest::addColumn<bool>("rekalkulert");
        QTest::newRow("denne maaned") << 5 << true << true << true;
        QTest::newRow("Ctrl+Shift+S uten endring") << 5 << true << false << true;
        QTest::newRow("skrudd av") << 5 << false << true << false;
        QTest::newRow("tidligere maaned") << 4 << true << true << false;
    }

    void automatiskRekalkulering()
    {
        QFETCH(int, mnd);
        QFETCH(bool, paa);
        QFETCH(bool, medEndring);
        QFETCH(bool, rekalkulert);
        FastData.SperreDato = 0;
        Oppsett.AUTOREKALK_VED_TIMELISTEENDRING = paa;
        const int dag = mnd == 5 ? 4 : 20;
        const double riktig = Maaned(mnd).TimerHitilMnd;
        ForskyvTimer(mnd, 3.0);
        LesAarstotal(F::Ansatt1, 2026);
        AarstotalBuffer.Timer += 5.0;
        const double aarFoer = AarstotalBuffer.Timer;
        SkrivAarstotal(F::Ansatt1, 2026);
        QVERIFY(Aapne(dag, mnd, [&](TVisetid& v) {
            QVERIFY(v.Timelisten_var_Feilkalkulert_ved_innlesning());
            v.show();
            QVERIFY(QTest::qWaitForWindowActive(&v));
            if (medEndring) {
                QVERIFY(Skriv(v, dag, 2, QStringLiteral("Kurs i Bergen")));
                QTest::keyClick(v.drawGrid1(), Qt::Key_S, Qt::ControlModifier);
            } else {
                v.drawGrid1()->setFocus();
                QTest::keyClick(v.drawGrid1(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            }
            QVERIFY(!v.TimelisteEndret());
        }));
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger,
                 rekalkulert ? QStringList{u"Auto rekalkulering er skrudd på for denne timelisten: Endringene i "
                                           u"timelisten ble lagret, og måned/år ble rekalkulert. Justert: Timer."_s}
                             : QStringList());
        QCOMPARE(Maaned(mnd).TimerHitilMnd, rekalkulert ? riktig : riktig + 3.0);
        if (medEndring)
            QCOMPARE(QString::fromLatin1(Maaned(mnd).Dato[std::size_t(dag - 1)].merknad),
                     QStringLiteral("Kurs i Bergen"));
        // The year totals are summed afresh from the months only with the recalculation.
        LesAarstotal(F::Ansatt1, 2026);
        const double lagret = AarstotalBuffer.Timer;
        AarsTotal sum = AarstotalBuffer;
        SummerAarstotal(*FinnAnsatt(F::Ansatt1), 2026, sum);
        QCOMPARE(TimerTekst(lagret), TimerTekst(rekalkulert ? sum.Timer : aarFoer));
    }

    // A changed flexitime balance of March is carried into April and May, the month of his last
    // stamping, within the carry-over limits of each month.
    void fleksitidOverMangeMaaneder_data()
    {
        QTest::addColumn<double>("grense");
        QTest::addColumn<double>("marsFoer"); // March's stored balance
        QTest::addColumn<double>("aprilEndring");
        QTest::addColumn<double>("maiEndring");
        QTest::addColumn<bool>("loggetUnderMin");
        QTest::newRow("innenfor grensene") << 10.0 << 0.0 << 3.5 << 3.5 << false;
        QTest::newRow("over maks") << 1.0 << 0.0 << 1.0 << 1.0 << false;
        QTest::newRow("fra under min") << 1.0 << -3.0 << 1.5 << 1.0 << true;
    }

    void fleksitidOverMangeMaaneder()
    {
        QFETCH(double, grense);
        QFETCH(double, marsFoer);
        QFETCH(double, aprilEndring);
        QFETCH(double, maiEndring);
        QFETCH(bool, loggetUnderMin);
        F::Valg valg;
        valg.fleksMin = -grense;
        valg.fleksMaks = grense;
        m_f.rydd();
        m_f.start(valg);
        FastData.SperreDato = 0;
        LesTimeliste(F::Ansatt1, 3, 2026);
        TimelisteBuffer.FlexitidHitilMnd = marsFoer;
        SkrivTimeliste(F::Ansatt1, 3, 2026);
        const double april = Maaned(4).FlexitidHitilMnd;
        const double mai = Maaned(5).FlexitidHitilMnd;
        QVERIFY(Aapne(2, 3, [&](TVisetid& v) {
            // 7 to 18 on a Monday: three and a half hours of flexitime more.
            QVERIFY(Skriv(v, 2, 3, QStringLiteral("7")));
            QVERIFY(Skriv(v, 2, 4, QStringLiteral("18")));
            Forlat(v);
            v.handling(QStringLiteral("Lagre timelisten"))->trigger();
            QCOMPARE(v.M(), 3);
            QCOMPARE(TimelisteBuffer.FlexitidHitilMnd, marsFoer + 3.5);
        }));
        QCOMPARE(Maaned(3).FlexitidHitilMnd, marsFoer + 3.5);
        QCOMPARE(TimerTekst(Maaned(4).FlexitidHitilMnd - april), TimerTekst(aprilEndring));
        QCOMPARE(TimerTekst(Maaned(5).FlexitidHitilMnd - mai), TimerTekst(maiEndring));
        QCOMPARE(Logg().count(u"Fleksitid overført er mindre enn tillatt verdi."_s), loggetUnderMin ? 1 : 0);
    }

    // One log line per changed slot and per changed code, naming who changed it.
    void endringslogg_data()
    {
        QTest::addColumn<int>("dag");
        QTest::addColumn<int>("kolonne");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("administrator");
        QTest::addColumn<QStringList>("linjer");
        QTest::newRow("klokkeslett") << 4 << 4 << "1145" << false
                                     << QStringList{u"Data 4/5: 11.30 endret til 11.45 av den ansatte"_s};
        QTest::newRow("bokstav") << 4 << 4 << "11.30L" << false
                                 << QStringList{u"Data 4/5: 11.30 endret til 11.30L av den ansatte"_s};
        QTest::newRow("kode") << 13 << 1 << "FML" << false
                              << QStringList{u"Fravær 13/5:  endret til FML av den ansatte"_s};
        QTest::newRow("administrator") << 4 << 4 << "1145" << true
                                       << QStringList{u"Data 4/5: 11.30 endret til 11.45 av "_s};
        QTest::newRow("merknad logges ikke") << 4 << 2 << "Kurs i Bergen" << false << QStringList();
    }

    void endringslogg()
    {
        QFETCH(int, dag);
        QFETCH(int, kolonne);
        QFETCH(QString, tekst);
        QFETCH(bool, administrator);
        QFETCH(QStringList, linjer);
        FastData.UtvidetLogging = 1;
        const Ansatt* leder = administrator ? FinnAnsatt(2) : nullptr;
        const QString foer = Logg();
        QVERIFY(Aapne(
            dag, 5,
            [&](TVisetid& v) {
                QVERIFY(Skriv(v, dag, kolonne, tekst));
                v.handling(QStringLiteral("Lagre timelisten"))->trigger();
            },
            leder));
        const QString ny = Logg().mid(foer.size());
        QString forventet = linjer.join(u'|');
        if (leder)
            forventet += TekstFraLagret(leder->Fornavn) + u' ' + TekstFraLagret(leder->Etternavn);
        QStringList funnet;
        static const QRegularExpression linje(QStringLiteral("(Data|Fravær) [^\\x{0}]*"));
        for (auto treff = linje.globalMatch(ny); treff.hasNext();)
            funnet << treff.next().captured().simplified();
        QCOMPARE(funnet.join(u'|'), forventet.simplified());
    }

    // Sites that keep the trace of a timesheet session get it in the user's own trace folder.
    void sporfil_data()
    {
        QTest::addColumn<QByteArray>("kundenavn");
        QTest::addColumn<QByteArray>("kvdebug");
        QTest::addColumn<bool>("skrevet");
        QTest::newRow("lisens Zub") << QByteArray("Zub") << QByteArray() << true;
        QTest::newRow("KVDEBUG=JA") << QByteArray("Annen") << QByteArray("JA") << true;
        QTest::newRow("ingen av dem") << QByteArray("Annen") << QByteArray("NEI") << false;
    }

    void sporfil()
    {
        QFETCH(QByteArray, kundenavn);
        QFETCH(QByteArray, kvdebug);
        QFETCH(bool, skrevet);
        FastData.Kundenavn = kundenavn;
        if (!kvdebug.isEmpty())
            qputenv("KVDEBUG", kvdebug);
        const QString katalog = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Korvanta/timelistespor");
        QFile::remove(katalog + QStringLiteral("/$$1$$.TMP"));
        QVERIFY(Aapne(4, 5, [&](TVisetid& v) {
            QVERIFY(Skriv(v, 4, 4, QStringLiteral("1145")));
            v.handling(QStringLiteral("Lagre timelisten"))->trigger();
        }));
        QFile spor(katalog + QStringLiteral("/$$1$$.TMP"));
        QCOMPARE(spor.exists(), skrevet);
        QVERIFY(!QFile::exists(QDir::currentPath() + QStringLiteral("/$$1$$.TMP")));
        if (!skrevet)
            return;
        QVERIFY(spor.open(QIODevice::ReadOnly));
        const QString tekst = QString::fromUtf8(spor.readAll());
        QVERIFY2(tekst.contains(u"Timeliste: 5-2026"_s), qPrintable(tekst));
        QVERIFY2(tekst.contains(u"[ 4, 4]: 11.30"_s), qPrintable(tekst));
        QCOMPARE(QFileInfo(katalog).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    }

    // A day snapshot taken before an action that changes the whole day is put back by "Angre".
    void angreHeleDagen()
    {
        QVERIFY(Aapne(4, 5, [&](TVisetid& v) {
            QVERIFY(Skriv(v, 4, 3, QStringLiteral("800")));
            Forlat(v);
            const QString dag = Celle(v, 4, 1) + u'|' + Celle(v, 4, 3) + u'|' + Celle(v, 4, 6);
            QCOMPARE(dag, QStringLiteral("|8.00|16.00"));
            v.AngreFIFOLeggTilDag(4, QStringLiteral("Sett inn bet. fr. benyttet fra: 10.00 og til: 12.00"));
            QCOMPARE(v.angreliste().linjer().last(), u"[50, 4]: Sett inn bet. fr. benyttet fra: 10.00 og til: 12.00"_s);
            // What an insert action does to the day: all of it changes at once.
            DagTider& d = TimelisteBuffer.Dato[3];
            d = DagTider();
            d.DagsStatus = Stemplingsfikstur::Ferie;
            QAction* angre = v.handling(QStringLiteral("Angre"));
            angre->trigger();
            QCOMPARE(Celle(v, 4, 1) + u'|' + Celle(v, 4, 3) + u'|' + Celle(v, 4, 6), dag);
            QVERIFY(v.memo1()->toPlainText().endsWith(u"Angre Sett inn foretatt."_s));
            QVERIFY(v.TimelisteEndret());
            angre->trigger();
            QCOMPARE(Celle(v, 4, 3), QStringLiteral("7.30"));
            QVERIFY(v.memo1()->toPlainText().endsWith(u"Angre foretatt."_s));
            QVERIFY(!angre->isEnabled());
            QCOMPARE(angre->text(), QStringLiteral("Kan ikke angre"));

            // The 51st snapshot of the month starts the numbering again and clears the list.
            for (int i = 0; i < 49; ++i)
                v.AngreFIFOLeggTilDag(5, QStringLiteral("blanke"));
            QCOMPARE(v.angreliste().linjer().size(), 49);
            QCOMPARE(v.angreliste().linjer().last(), u"[99, 5]: blanke"_s);
            v.AngreFIFOLeggTilDag(6, QStringLiteral("blanke"));
            QCOMPARE(v.angreliste().linjer(), QStringList{u"[50, 6]: blanke"_s});
        }));
    }

    // Another program changes his records while the window is open; a save keeps what it did, and
    // a month locked or approved meanwhile is not written at all.
    void annetProgramImens_data()
    {
        QTest::addColumn<int>("bit"); // -1: a message from the switchboard
        QTest::addColumn<bool>("lagret");
        QTest::addColumn<QString>("logg");
        QTest::newRow("ny melding") << -1 << true << "";
        QTest::newRow("attestert imens") << 4 << true
                                         << "Endring foretatt på timelisten etter at den var blitt sperret/godkjent.";
        QTest::newRow("godkjent imens") << 5 << false << "";
        QTest::newRow("plukket ut for lønn imens") << 2 << false << "";
    }

    void annetProgramImens()
    {
        QFETCH(int, bit);
        QFETCH(bool, lagret);
        QFETCH(QString, logg);
        QVERIFY(Aapne(4, 5, [&](TVisetid& v) {
            QVERIFY(Skriv(v, 4, 4, QStringLiteral("1145")));
            QProcess annet;
            annet.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--annetprogram"), m_f.katalog->sti(), QString::number(bit)});
            QVERIFY(annet.waitForFinished(60000));
            QCOMPARE(annet.exitCode(), 0);
            QCOMPARE(v.TimeListeLukkOk(false), lagret);
            QCOMPARE(v.TimelisteEndret(), !lagret);
        }));
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger,
                 lagret ? QStringList()
                        : QStringList{u"Timelisten er blitt sperret eller godkjent mens den var åpen. Endringene er "
                                      u"ikke lagret."_s});
        const Tider t = Maaned(5);
        QCOMPARE(t.Dato[3].Stemplingstider[1], lagret ? 11.75 : 11.5);
        if (bit >= 0)
            QVERIFY(t.PayxferStatus & (1u << bit));
        const AnsattStatus s = Status();
        QCOMPARE(int(s.NyMelding), bit < 0 ? 1 : 0);
        QCOMPARE(s.Melding, bit < 0 ? QByteArrayLiteral("Ring sjefen") : QByteArray());
        QCOMPARE(Logg().count(u"Endring foretatt på timelisten"_s), logg.isEmpty() ? 0 : 1);
    }

    // A row that still holds an edit the window refused blocks every save.
    void uavsluttetRadHindrerLagring()
    {
        QVERIFY(Aapne(4, 5, [&](TVisetid& v) {
            v.show();
            QVERIFY(QTest::qWaitForWindowActive(&v));
            // A paid absence started without its end; he declines to put the row back.
            QVERIFY(Skriv(v, 4, 6, QStringLiteral("16.00B")));
            QTest::keyClick(v.drawGrid1(), Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(v.statusBar1()->currentMessage(),
                     QStringLiteral("Du må avslutte endringen før du kan lagre timelisten."));
            QVERIFY(v.TimelisteEndret());
            QCOMPARE(Celle(v, 4, 6), QStringLiteral("16.00B"));
        }));
        QCOMPARE(Maaned(5).Dato[3].Statuskoder[3], ' ');
    }

    // A second program saving the month is killed in the middle of one of its writes (the journal,
    // the month, the year totals, the status record). Whoever takes the timesheet next finds the
    // save whole or not at all; the status record never runs ahead of the month.
    void drepesUnderLagring_data()
    {
        QTest::addColumn<QString>("hva");
        QTest::addColumn<bool>("lagret");
        QTest::newRow("i journalen") << "journal" << false;
        QTest::newRow("i maanedsposten") << "maaned" << true;
        QTest::newRow("i aarstotalen") << "aar" << true;
        QTest::newRow("i statusposten") << "status" << true;
    }

    void drepesUnderLagring()
    {
        QFETCH(QString, hva);
        QFETCH(bool, lagret);
        const QByteArray foer = FilerEtterLaas(m_f.katalog->sti());
        Stemplingsfikstur::lukk();
        // The same save, not killed, in a copy of the directory.
        TempKatalog kopi;
        for (const QFileInfo& fil : QDir(m_f.katalog->sti()).entryInfoList(QDir::Files))
            QVERIFY(QFile::copy(fil.filePath(), kopi.fil(fil.fileName())));
        QByteArray ut;
        QVERIFY2(KjoerLagrebarn(kopi.sti(), QStringLiteral("ingen"), ut), ut.constData());
        const QByteArray helLagring = FilerEtterLaas(kopi.sti());
        Stemplingsfikstur::lukk();
        QVERIFY(helLagring != foer);

        QVERIFY2(KjoerLagrebarn(m_f.katalog->sti(), hva, ut), ut.constData());
        const QByteArray etter = FilerEtterLaas(m_f.katalog->sti());
        QVERIFY(etter == (lagret ? helLagring : foer));
        const char kode = Maaned(5).Dato[12].DagsStatus;
        const AnsattStatus s = Status();
        QCOMPARE(kode, lagret ? Stemplingsfikstur::Ferie : ' ');
        QCOMPARE(s.DagensFravaerskode, lagret ? Stemplingsfikstur::Ferie : ' ');
    }

    // Saving the corrections cancels the old lines, appends the new ones, recalculates the month,
    // saves it with its status and counts the year afresh. Killed in any of those writes, the save
    // leaves, for whoever takes the timesheet next, either everything as it was or everything as
    // the whole save writes it; never the old lines cancelled without the new, nor a month apart
    // from its year.
    void korreksjonerDrepesVedHverSkriving_data()
    {
        QTest::addColumn<int>("skriving");
        for (int k = 1; k <= MaksKorreksjonsskrivinger; ++k)
            QTest::addRow("drept i skriving %d", k) << k;
    }

    void korreksjonerDrepesVedHverSkriving()
    {
        QFETCH(int, skriving);
        LeggTilKorreksjon(GammelKorreksjon(), 5, 2026);
        const QByteArray foer = FilerEtterLaas(m_f.katalog->sti());
        Stemplingsfikstur::lukk();
        TempKatalog kopi;
        for (const QFileInfo& fil : QDir(m_f.katalog->sti()).entryInfoList(QDir::Files))
            QVERIFY(QFile::copy(fil.filePath(), kopi.fil(fil.fileName())));
        QByteArray ut;
        QVERIFY2(KjoerKorreksjonsbarn(kopi.sti(), 0, ut), ut.constData());
        const int skrivinger = QString::fromLatin1(ut.mid(ut.indexOf("SKRIVINGER ") + 11)).section(u' ', 0, 0).toInt();
        QVERIFY2(ut.contains("LAGRET 1"), ut.constData());
        QVERIFY2(skrivinger <= MaksKorreksjonsskrivinger, ut.constData());
        const QByteArray helLagring = FilerEtterLaas(kopi.sti());
        QVERIFY(helLagring != foer);
        QCOMPARE(HentKorreksjoner(F::Ansatt1, 5, 2026).size(), 2);
        Stemplingsfikstur::lukk();
        if (skriving > skrivinger)
            QSKIP("the save makes fewer writes");

        QVERIFY2(KjoerKorreksjonsbarn(m_f.katalog->sti(), skriving, ut), ut.constData());
        const QByteArray etter = FilerEtterLaas(m_f.katalog->sti());
        QVERIFY(etter == foer || etter == helLagring);
        const QList<Korreksjon> aktive = HentKorreksjoner(F::Ansatt1, 5, 2026);
        QCOMPARE(aktive.size(), etter == foer ? 1 : 2);
        QCOMPARE(aktive.first().Kommentar, QByteArray("Glemt stempling"));
        // The saved year is the sum of its saved months, to the last bit.
        if (etter == helLagring) {
            Ansatt& a = *FinnAnsatt(F::Ansatt1);
            LesAarstotal(F::Ansatt1, 2026);
            const AarsTotal lagret = AarstotalBuffer;
            AarsTotal sum = lagret;
            SummerAarstotal(a, 2026, sum);
            QCOMPARE(lagret.Timer, sum.Timer);
            QCOMPARE(lagret.OvertidI, sum.OvertidI);
            QCOMPARE(lagret.Syketimer, sum.Syketimer);
        }
        qInfo("killed in write %d of %d: %s", skriving, skrivinger, etter == foer ? "the old state" : "the new state");
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 3 && QByteArray(argv[1]) == "--lagrebarn")
        return Lagrebarn(app.arguments());
    if (argc > 3 && QByteArray(argv[1]) == "--korreksjonsbarn")
        return Korreksjonsbarn(app.arguments());
    if (argc > 3 && QByteArray(argv[1]) == "--annetprogram")
        return Annetprogram(app.arguments());
    TestTimelistelagringsvindu test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Timelistelagringsvindu.moc"
