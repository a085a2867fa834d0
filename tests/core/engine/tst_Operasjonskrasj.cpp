#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <signal.h>
#include <unistd.h>

#include "core/data/AarsTotal.h"
#include "core/data/Aarstotaler.h"
#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filpublisering.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Korreksjoner.h"
#include "core/data/Skrivejournal.h"
#include "core/data/Systemposter.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/Gjenoppretting.h"
#include "core/engine/NyAnsattRegistrering.h"
#include "core/engine/Rekalkulering.h"
#include "core/engine/Stempling.h"
#include "core/engine/StemplingsLaas.h"
#include "tests/support/Skriveavbrudd.h"
#include "tests/support/Stemplingsfikstur.h"
#include "tests/support/TestMiljoe.h"

// Several programs at work on one site at once: the clock stamping, administrators saving
// corrections, restoring an employee from a backup and adding employees, killed with SIGKILL at
// random moments; and stampings alone over month ends and a year's end. Whatever is killed, the
// next holder of each lock finds every operation whole or not there, and every year's totals are
// the sum of its months to the last bit.

namespace F = Stemplingsfikstur;

namespace {

constexpr int Stemplet = 6;      // employees 1..6 are stamped; 2 and 3 also get corrections
constexpr int Gjenopprettet = 7; // employee 7 is restored from one of two backups, never stamped
constexpr int Ansatte = 7;
constexpr int StemplingerPerDag = 8;
constexpr int Prosesser = 3;
const QList<int> MedKorreksjoner{2, 3};

// Clock times that are no binary fractions of an hour, and spans between them that are none either.
double Tid(int slot)
{
    return 6.0 + 1.5 * slot + 0.01 * ((slot * 37 + 7) % 41);
}

// One stamping, in or out as his day stands; prints "OK <nr> <slot>" once it is written. False
// when his day is full.
bool Stemple(Ansatt& a, const QDate& dag)
{
    {
        const StemplingsLaas laas(a.AnsattNr, StemplingsNavn(a));
        if (!laas.holdt())
            return true;
        HentDagensDato();
        AapneTimeliste(a, dag.month(), dag.year());
    }
    const int n = AntallStemplinger(TimelisteBuffer.Dato[std::size_t(dag.day() - 1)]);
    if (n >= StemplingerPerDag)
        return false;
    bool skrevet = false;
    if (n % 2 == 0) {
        skrevet = StempleInn(a, 0, false, QString(), Tid(n));
    } else {
        const StemplingsLaas laas(a.AnsattNr, StemplingsNavn(a));
        if (!laas.holdt())
            return true;
        AapneTimeliste(a, dag.month(), dag.year());
        LesStemplingsstatus(a);
        DagTider& d = TimelisteBuffer.Dato[std::size_t(dag.day() - 1)];
        if (AntallStemplinger(d) != n)
            return true;
        const DagTider kopi = d;
        d.Stemplingstider[std::size_t(n)] = Tid(n);
        OppdaterDagTotaler(a, kopi, d, false, dag.day(), dag.month(), dag.year(), TimelisteBuffer, AarstotalBuffer);
        SkrivStempling(a, false, false, QStringLiteral(" UT "), Tid(n), QString());
        skrevet = true;
    }
    if (skrevet) {
        std::printf("OK %d %d\n", a.AnsattNr, n + 1);
        std::fflush(stdout);
    }
    return true;
}

// The writes of the corrections panel's save, under his lock and in one journal group: the month's
// corrections replaced, the month counted afresh and saved, the year summed from its months. Every
// line of one save carries its tag and the number of lines, so a mix of two saves shows.
void LagreKorreksjoner(Ansatt& a, const QDate& dag, int merke, int antall)
{
    const StemplingsLaas laas(a.AnsattNr, StemplingsNavn(a));
    if (!laas.holdt())
        return;
    HentDagensDato();
    AapneTimeliste(a, dag.month(), dag.year());
    LesStemplingsstatus(a);
    QList<Korreksjon> linjer;
    for (int i = 0; i < antall; ++i) {
        Korreksjon k;
        k.Ansattnr = a.AnsattNr;
        k.OpprettetDato = static_cast<std::uint16_t>(DagNr(dag.day(), dag.month(), dag.year()));
        k.Mnd = static_cast<std::uint16_t>(dag.month());
        k.Aar = static_cast<std::uint16_t>(dag.year());
        k.Kommentar = QByteArray::number(merke) + '/' + QByteArray::number(antall);
        k.Timer = 0.1 * (i + 1) + 1.0 / 60.0;
        k.OvertidI = 0.05 * merke;
        linjer << k;
    }
    {
        Skrivejournal journal(a.AnsattNr);
        ErstattKorreksjoner(a.AnsattNr, linjer, dag.month(), dag.year());
        RekalkulerMaaned(a, dag.month(), dag.year(), TimelisteBuffer);
        LagreStempling(a, dag.month(), dag.year());
        LesAnsattAarstotal(a, dag.year());
        AarsTotal aar = AarstotalBuffer;
        SummerAarstotal(a, dag.year(), aar);
        AarstotalBuffer = aar;
        SkrivAnsattAarstotal(a, dag.year());
        journal.fullfoer();
    }
    std::printf("KORR %d %d\n", a.AnsattNr, merke);
    std::fflush(stdout);
}

QByteArray Post(const QString& fil, int nr, int storrelse)
{
    QFile f(fil);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(nr) * storrelse))
        return {};
    return f.read(storrelse);
}

// Employee nr's records in the folder: every month, every year's totals and his status.
QByteArray HansPoster(const QString& katalog, int nr)
{
    QByteArray ut;
    for (const QString& navn :
         QDir(katalog).entryList({QStringLiteral("M*.DTA"), QStringLiteral("TOT*.DTA")}, QDir::Files, QDir::Name))
        ut +=
            Post(katalog + u'/' + navn, nr, navn.startsWith(u'M') ? TimelisteFilRec::Storrelse : AarsTotal::Storrelse);
    return ut + Post(katalog + QStringLiteral("/STATUS3.DTA"), nr, AnsattStatus::Storrelse);
}

QString Backup(const QString& katalog, char hvilken)
{
    return katalog + QStringLiteral("-backup") + QLatin1Char(hvilken);
}

// A program on the site. "stempler" only stamps; "blandet" also saves corrections, restores
// employee 7 and adds employees, at random.
int Barn(const QStringList& argumenter)
{
    TestMiljoe miljoe;
    const QString katalog = argumenter.value(2);
    const int prosess = argumenter.value(3).toInt();
    const QDate dag = QDate::fromString(argumenter.value(4), Qt::ISODate);
    const bool blandet = argumenter.value(5) == u"blandet";
    FastKlokke klokke(QDateTime(dag, QTime(6, 0)));
    Klokke::settAktiv(&klokke);
    Arbeidsstasjon = QStringLiteral("PC") + QString::number(prosess);
    const QDate fra = QDate::fromString(argumenter.value(6), Qt::ISODate);
    F::lastProgram(katalog, Ansatte, 1, fra);
    Programkatalog = katalog + QStringLiteral("-program");
    StemplingsvinduerVakt vakt;
    vakt.vinduer.fastKode = F::Ferie;
    const Skriveavbrudd::Vakt seam;
    if (blandet)
        Skriveavbrudd::pauseMellomSider(2000);
    std::printf("KLAR\n");
    std::fflush(stdout);
    auto* tilfeldig = QRandomGenerator::global();
    std::set<int> fulle;
    for (int runde = 0; runde < 20000 && int(fulle.size()) < Stemplet; ++runde) {
        const int valg = blandet ? tilfeldig->bounded(10) : 0;
        if (valg == 7) {
            const int nr = MedKorreksjoner[tilfeldig->bounded(int(MedKorreksjoner.size()))];
            LagreKorreksjoner(*FinnAnsatt(nr), dag, prosess * 100000 + runde, tilfeldig->bounded(1, 4));
        } else if (valg == 8) {
            const char hvilken = tilfeldig->bounded(2) ? 'A' : 'B';
            Gjenoppretting g(*FinnAnsatt(Gjenopprettet), Backup(katalog, hvilken));
            if (g.kontroller(Programkatalog).isEmpty() && g.tell().isEmpty()) {
                g.kopier("Admin");
                std::printf("GJENOPPRETTET %c\n", hvilken);
                std::fflush(stdout);
            }
        } else if (valg == 9) {
            // A register of this version keeps its records (older ones are the payroll program's).
            FastData.DatabaseVersjon = 1400;
            std::unique_ptr<Ansatt> ny = NyAnsatt();
            ny->Fornavn = "P" + QByteArray::number(prosess);
            ny->Etternavn = "Runde " + QByteArray::number(runde);
            const NyAnsattUtfall u = LeggTilNyAnsatt(
                std::move(ny),
                [] {
                    FrigiAlleAnsatte();
                    LesAnsatte();
                },
                "Adm");
            // Back to the register of the stamping employees.
            F::lastProgram(katalog, Ansatte, 1, fra);
            if (u.ansatt) {
                std::printf("NY\n");
                std::fflush(stdout);
            }
        } else {
            const int nr = tilfeldig->bounded(1, Stemplet + 1);
            if (!Stemple(*FinnAnsatt(nr), dag))
                fulle.insert(nr);
        }
    }
    F::lukk();
    Klokke::settAktiv(nullptr);
    return int(fulle.size()) == Stemplet ? 0 : 3;
}

} // namespace

class TestOperasjonskrasj : public QObject {
    Q_OBJECT

    QString m_forsoek;
    // Operations other than stampings that finished before any kill: "KORR", "GJENOPPRETTET", "NY".
    std::map<QByteArray, int> m_fullfoert;

    // The site: employees 1..7 on the date sist, with a register; employee 7 has days that differ
    // between backup A, backup B and the data directory (which starts as B).
    void byggSted(const QString& katalog, const QDate& sist)
    {
        F::byggKatalog(katalog, Ansatte, sist);
        for (int m = sist.month(), a = sist.year(); MndNr(m, a) <= MndNr(12, 2026); NesteMnd(m, a))
            if (!FilFinnes(HentMaanedsfilnavn(m, a)))
                OpprettMaanedsfil(m, a);
        for (const char* register_ : {"/ANSATTE.DTA", "/ANS-ARB.DTA"}) {
            QFile f(katalog + QLatin1String(register_));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        for (int nr = 1; nr <= Ansatte; ++nr)
            QVERIFY(SkrivAnsatt(*FinnAnsatt(nr), AnsattOpprettet));
        QVERIFY(QDir().mkpath(katalog + QStringLiteral("-program")));
        for (const char hvilken : {'A', 'B'}) {
            F::skrivDag(Gjenopprettet, sist, hvilken == 'A' ? QStringLiteral("7 15") : QStringLiteral("8 16.25"));
            QVERIFY(QDir().mkpath(Backup(katalog, hvilken)));
            for (const QString& navn : QDir(katalog).entryList(QDir::Files))
                QVERIFY(QFile::copy(katalog + u'/' + navn, Backup(katalog, hvilken) + u'/' + navn));
        }
    }

    // Every year of every stamped employee is the sum of its months, field by field, to the bit.
    void aarErSumAvMaaneder(int nr, int aar)
    {
        Ansatt& a = *FinnAnsatt(nr);
        LesAarstotal(nr, aar);
        const AarsTotal lagret = AarstotalBuffer;
        AarsTotal sum = lagret;
        SummerAarstotal(a, aar, sum);
        m_forsoek = QStringLiteral("employee %1, year %2").arg(nr).arg(aar);
        // Compared bit for bit: QCOMPARE of doubles forgives the last bits.
        for (const auto& [lagretVerdi, sumVerdi] :
             {std::pair{lagret.Timer, sum.Timer}, std::pair{lagret.Betfravaer, sum.Betfravaer},
              std::pair{lagret.OvertidI, sum.OvertidI}, std::pair{lagret.OvertidII, sum.OvertidII},
              std::pair{lagret.OvertidIII, sum.OvertidIII}, std::pair{double(lagret.Syketimer), double(sum.Syketimer)}})
            QVERIFY2(lagretVerdi == sumVerdi,
                     qPrintable(m_forsoek + QStringLiteral(": ") + QString::number(lagretVerdi, 'g', 17) +
                                QStringLiteral(" against ") + QString::number(sumVerdi, 'g', 17)));
        QCOMPARE(lagret.BetFerieDager, sum.BetFerieDager);
        QCOMPARE(lagret.Sykedager, sum.Sykedager);
    }

    // Runs the programs of one day; kills one of them now and then when drap is above 0.
    void kjoerDag(const QString& katalog, const QDate& dag, const QDate& fra, bool blandet, int drap,
                  std::map<int, std::map<QDate, std::set<int>>>& bekreftet, int& drept)
    {
        std::vector<std::unique_ptr<QProcess>> barn(Prosesser);
        const auto samle = [&](QProcess& p) {
            for (const QByteArray& linje : p.readAllStandardOutput().split('\n')) {
                const QList<QByteArray> del = linje.split(' ');
                if (del.size() == 3 && del[0] == "OK")
                    bekreftet[del[1].toInt()][dag].insert(del[2].toInt());
                else if (!del.isEmpty())
                    ++m_fullfoert[del[0]];
            }
        };
        const auto start = [&](int i) {
            barn[std::size_t(i)] = std::make_unique<QProcess>();
            barn[std::size_t(i)]->start(
                QCoreApplication::applicationFilePath(),
                {QStringLiteral("--barn"), katalog, QString::number(i), dag.toString(Qt::ISODate),
                 blandet ? QStringLiteral("blandet") : QStringLiteral("stempler"), fra.toString(Qt::ISODate)});
            QVERIFY(barn[std::size_t(i)]->waitForStarted(10000));
        };
        for (int i = 0; i < Prosesser; ++i)
            start(i);
        auto* tilfeldig = QRandomGenerator::global();
        for (int k = 0; k < drap; ++k) {
            const int i = tilfeldig->bounded(Prosesser);
            QProcess& p = *barn[std::size_t(i)];
            if (p.state() != QProcess::Running || !p.waitForReadyRead(10000))
                break;
            QThread::usleep(static_cast<unsigned long>(tilfeldig->bounded(30000)));
            ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
            p.waitForFinished(10000);
            samle(p);
            ++drept;
            start(i);
        }
        for (auto& p : barn) {
            QVERIFY(p->waitForFinished(120000));
            samle(*p);
            const QByteArray feil = p->readAllStandardError();
            QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0, feil.constData());
        }
    }

    // Whoever comes next takes every lock once; then each stamped day holds every stamping once.
    void sjekkStemplinger(const std::map<int, std::map<QDate, std::set<int>>>& bekreftet, const QList<QDate>& dager)
    {
        for (int nr = 1; nr <= Ansatte; ++nr) {
            const StemplingsLaas laas(nr, StemplingsNavn(*FinnAnsatt(nr)));
            QVERIFY(laas.holdt());
        }
        for (int nr = 1; nr <= Stemplet; ++nr) {
            Ansatt& a = *FinnAnsatt(nr);
            QVERIFY(LesStatus(a));
            for (const QDate& dag : dager) {
                m_forsoek = QStringLiteral("employee %1 on %2").arg(nr).arg(dag.toString(Qt::ISODate));
                QVERIFY(!LesTimeliste(nr, dag.month(), dag.year()));
                const DagTider& d = TimelisteBuffer.Dato[std::size_t(dag.day() - 1)];
                QCOMPARE(AntallStemplinger(d), StemplingerPerDag);
                for (int i = 0; i < StemplingerPerDag; ++i)
                    QCOMPARE(d.Stemplingstider[std::size_t(i)], Tid(i));
                const auto b = bekreftet.find(nr);
                if (b != bekreftet.end() && b->second.count(dag))
                    for (const int slot : b->second.at(dag))
                        QVERIFY(slot >= 1 && slot <= StemplingerPerDag);
                QString kategori;
                QVERIFY2(!TrengerRekalkulering(a, dag.month(), dag.year(), kategori), qPrintable(kategori));
            }
        }
    }

private slots:
    void cleanup()
    {
        if (QTest::currentTestFailed())
            qInfo("%s", qPrintable(m_forsoek));
        F::lukk();
        Klokke::settAktiv(nullptr);
    }

    // Three programs stamp six employees over two month ends and a year's end, with times that are
    // no whole binary fractions of an hour, after absences that fill whole weeks with holidays.
    // Every year's totals are then exactly the sum of the year's months.
    void aarErSumAvMaanedeneTilSisteBit()
    {
        TestMiljoe miljoe;
        TempKatalog katalog;
        const QString sted = katalog.fil(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(sted));
        const QDate sist(2026, 11, 25);
        FastKlokke klokke(QDateTime(sist, QTime(20, 0)));
        Klokke::settAktiv(&klokke);
        byggSted(sted, sist);
        const QList<QDate> dager{QDate(2026, 11, 30), QDate(2026, 12, 1), QDate(2026, 12, 31), QDate(2027, 1, 4),
                                 QDate(2027, 2, 1)};
        std::map<int, std::map<QDate, std::set<int>>> bekreftet;
        int drept = 0;
        for (const QDate& dag : dager)
            kjoerDag(sted, dag, sist, false, 0, bekreftet, drept);
        klokke.sett(QDateTime(dager.last(), QTime(20, 0)));
        F::lastProgram(sted, Ansatte, 1, sist);
        sjekkStemplinger(bekreftet, dager);
        for (int nr = 1; nr <= Stemplet; ++nr)
            for (const int aar : {2026, 2027})
                aarErSumAvMaaneder(nr, aar);
        m_forsoek.clear();
    }

    // Three programs stamp, save corrections, restore employee 7 from one of two backups and add
    // employees over the last day of the year, and one of them is killed every few milliseconds;
    // their writes pause between the pages of a record, so many kills land inside one. Afterwards
    // every acknowledged stamping is there once, every month agrees with its days, every year is
    // the sum of its months, the corrections of a month are the lines of one save, employee 7 is
    // wholly as in backup A or wholly as in B, the files hold at most one record beyond the
    // register (the one a killed add left for the next), and no temporary file is left.
    void alleDrepesTilfeldig()
    {
        TestMiljoe miljoe;
        TempKatalog katalog;
        const QString sted = katalog.fil(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(sted));
        const QDate sist(2026, 12, 28);
        const QDate dag(2026, 12, 31);
        FastKlokke klokke(QDateTime(sist, QTime(20, 0)));
        Klokke::settAktiv(&klokke);
        byggSted(sted, sist);
        const QByteArray a7 = HansPoster(Backup(sted, 'A'), Gjenopprettet);
        const QByteArray b7 = HansPoster(Backup(sted, 'B'), Gjenopprettet);
        QVERIFY(a7 != b7);
        F::lukk();

        std::map<int, std::map<QDate, std::set<int>>> bekreftet;
        int drept = 0;
        kjoerDag(sted, dag, sist, true, 40, bekreftet, drept);

        klokke.sett(QDateTime(dag, QTime(20, 0)));
        F::lastProgram(sted, Ansatte, 1, sist);
        sjekkStemplinger(bekreftet, {dag});
        for (int nr = 1; nr <= Stemplet; ++nr)
            aarErSumAvMaaneder(nr, 2026);
        for (const int nr : MedKorreksjoner) {
            const QList<Korreksjon> aktive = HentKorreksjoner(nr, dag.month(), dag.year());
            m_forsoek = QStringLiteral("corrections of employee %1").arg(nr);
            if (aktive.isEmpty())
                continue;
            const QByteArray merke = aktive.first().Kommentar;
            QCOMPARE(aktive.size(), merke.split('/').value(1).toInt());
            for (const Korreksjon& k : aktive)
                QCOMPARE(k.Kommentar, merke);
        }
        const QByteArray etter7 = HansPoster(sted, Gjenopprettet);
        QVERIFY(etter7 == a7 || etter7 == b7);

        // The register and the files that grow with it.
        FrigiAlleAnsatte();
        LesAnsatte();
        int hoeyeste = 0;
        for (const auto& a : AnsattListe)
            hoeyeste = std::max(hoeyeste, int(a->AnsattNr));
        const int nye = hoeyeste - Ansatte;
        for (const auto& [fil, storrelse] : {std::pair{QStringLiteral("M2026-12.DTA"), TimelisteFilRec::Storrelse},
                                             std::pair{QStringLiteral("STATUS3.DTA"), AnsattStatus::Storrelse}}) {
            const qint64 poster = QFileInfo(sted + u'/' + fil).size() / storrelse;
            m_forsoek = fil;
            QVERIFY(poster >= hoeyeste + 1);
            QVERIFY(poster <= hoeyeste + 2);
        }
        const QStringList tempFoer = QDir(sted).entryList({QStringLiteral("*.TMP")});
        RyddForlatteTempfiler(sted);
        QCOMPARE(QDir(sted).entryList({QStringLiteral("*.TMP")}), QStringList());
        qInfo("%d kills; %d corrections saves, %d restores and %d adds acknowledged, %d employees in the register "
              "beyond the first; employee 7 ends as backup %c; %d temporary files left by killed creators",
              drept, m_fullfoert["KORR"], m_fullfoert["GJENOPPRETTET"], m_fullfoert["NY"], nye,
              etter7 == a7 ? 'A' : 'B', int(tempFoer.size()));
        QVERIFY(m_fullfoert["KORR"] > 0 && m_fullfoert["GJENOPPRETTET"] > 0 && m_fullfoert["NY"] > 0);
        m_forsoek.clear();
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 6 && qstrcmp(argv[1], "--barn") == 0)
        return Barn(app.arguments());
    TestOperasjonskrasj test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Operasjonskrasj.moc"
