#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTest>
#include <QThread>
#include <cstdio>

#include "admin/employees/Ansattveiviserregler.h"
#include "core/data/Aarstotaler.h"
#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/LaasFil.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/data/TypetFil.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/NyAnsattRegistrering.h"
#include "tests/admin/Adminfikstur.h"
#include "tests/admin/Genereringsfikstur.h"
#include "tests/support/Skriveavbrudd.h"
#include "tests/support/TestMiljoe.h"
#include "tools/Datagenerator.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int AntallFraStart = 12;
// More than an add writes to the data files.
constexpr int MaksSkrivinger = 16;
constexpr int AntallPerProsess = 6;
const char* const LeggTilArg = "--legg-til";
const char* const HoldArg = "--hold";
const char* const SammeKodeArg = "--samme-kode";
const QString FellesKode = u"ZQ77"_s;
const QDateTime Naa(QDate(2026, 12, 10), QTime(10, 0));

void BrukKatalog(const QString& katalog)
{
    Datakatalog = katalog;
    DataPrefiks = katalog + QLatin1Char('/');
    LoggKatalog = katalog;
}

void LesRegisteret()
{
    FrigiAlleAnsatte();
    LesAnsatte();
}

std::unique_ptr<Ansatt> Person(const QString& fornavn, const QString& etternavn)
{
    std::unique_ptr<Ansatt> a = NyAnsatt();
    a->Fornavn = TekstTilLagret(fornavn);
    a->Etternavn = TekstTilLagret(etternavn);
    return a;
}

// The files that grow with the register, and one before the current month that must not.
const QStringList Filer = {u"M2026-11.DTA"_s, u"M2026-12.DTA"_s, u"M2027-1.DTA"_s,
                           u"TOT2026.DTA"_s,  u"TOT2027.DTA"_s,  u"STATUS3.DTA"_s};
const QList<qint64> Poststoerrelse = {TimelisteFilRec::Storrelse, TimelisteFilRec::Storrelse,
                                      TimelisteFilRec::Storrelse, AarsTotal::Storrelse,
                                      AarsTotal::Storrelse,       AnsattStatus::Storrelse};

QMap<QString, qint64> Stoerrelser(const QString& katalog)
{
    QMap<QString, qint64> ut;
    for (const QString& f : Filer)
        ut[f] = QFileInfo(katalog + u'/' + f).size();
    return ut;
}

// A program that adds employees one after another, as an administrator would.
int leggTil(const QString& katalog, int prosess)
{
    Klokke::settAktiv(new FastKlokke(Naa));
    BrukKatalog(katalog);
    Arbeidsstasjon = u"PC"_s + QString::number(prosess);
    LesFastData();
    LesAnsatte();
    for (int i = 0; i < AntallPerProsess; ++i) {
        const NyAnsattUtfall u = LeggTilNyAnsatt(
            Person(u"P"_s + QString::number(prosess), u"Nr"_s + QString::number(i)), LesRegisteret, "Adm");
        if (!u.ansatt)
            return 1;
    }
    return 0;
}

// A program that holds the adding lock until told to let go.
int hold(const QString& katalog)
{
    BrukKatalog(katalog);
    Arbeidsstasjon = u"PC9"_s;
    QByteArray navn = "Kari Holder";
    QByteArray stasjon = "PC9";
    if (!TaLaas(NyAnsattLaasNr, navn, NyAnsattLaasType, stasjon))
        return 1;
    HoldTilSluppet(katalog);
    FrigiLaas(NyAnsattLaasNr, NyAnsattLaasType);
    return 0;
}

// An administrator at the wizard's last page: his program checked the code and the name on its
// own copy of the register, then waits for the other program before it saves. Prints "LAGT TIL" or
// "AVVIST <message>".
int sammeKode(const QString& katalog, int prosess)
{
    Klokke::settAktiv(new FastKlokke(Naa));
    BrukKatalog(katalog);
    Arbeidsstasjon = u"PC"_s + QString::number(prosess);
    LesFastData();
    LesAnsatte();
    Nyansattkontroll k;
    k.fornavn = u"Prosess"_s;
    k.etternavn = u"Nr"_s + QString::number(prosess);
    k.kode = FellesKode;
    SjekkRegisteret(k);
    if (FullfoerAvvisning(SideArbeidstid, k))
        return 2;
    QFile(katalog + u"/klar"_s + QString::number(prosess)).open(QIODevice::WriteOnly);
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(katalog + u"/start"_s) && t.elapsed() < 60000)
        QThread::msleep(1);
    std::unique_ptr<Ansatt> ny = Person(k.fornavn, k.etternavn);
    ny->Kode = TekstTilLagret(FellesKode);
    const NyAnsattUtfall u = LeggTilNyAnsatt(std::move(ny), LesRegisteret, "Adm", [&k] {
        SjekkRegisteret(k);
        const std::optional<Avvisning> a = FullfoerAvvisning(SideArbeidstid, k);
        return a ? a->tekst : QString();
    });
    std::printf("%s\n", u.ansatt ? "LAGT TIL" : qPrintable(u"AVVIST "_s + u.feil));
    return 0;
}

} // namespace

class TestNyAnsatt : public QObject {
    Q_OBJECT

    Genereringsfikstur m_f;

    QString data() const { return m_f.data(); }

    QProcess* start(const QStringList& argumenter)
    {
        auto* p = new QProcess(this);
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start(QCoreApplication::applicationFilePath(), argumenter);
        return p;
    }

private slots:
    void init()
    {
        Generatorvalg valg;
        valg.antallAnsatte = AntallFraStart;
        valg.antallMaaneder = 2;
        valg.froe = 5;
        const QString feil = m_f.start(valg);
        QVERIFY2(feil.isEmpty(), qPrintable(feil));
        BrukKatalog(data());
        // A month and a year already made for the future grow too.
        QVERIFY(QFile::copy(data() + u"/M2026-12.DTA"_s, data() + u"/M2027-1.DTA"_s));
        QVERIFY(QFile::copy(data() + u"/TOT2026.DTA"_s, data() + u"/TOT2027.DTA"_s));
        LesFastData();
        LesAnsatte();
    }

    void cleanup() { m_f.rydd(); }

    // A free number is reused and nothing grows; without one the next number is taken and every
    // file from now on grows by exactly one record, while the months before stay as they were. Either
    // way the number holds nothing of anybody before him.
    void leggTil_data()
    {
        QTest::addColumn<bool>("ledig");
        QTest::newRow("ledig nummer") << true;
        QTest::newRow("intet ledig nummer") << false;
    }

    void leggTil()
    {
        QFETCH(bool, ledig);
        // The demo register starts at number 1: the first one added takes 0.
        const NyAnsattUtfall null = LeggTilNyAnsatt(Person(u"Null"_s, u"Foerst"_s), LesRegisteret, "Adm");
        QVERIFY(null.ansatt);
        QCOMPARE(int(null.ansatt->AnsattNr), 0);
        QVERIFY(!null.utvidet);
        if (ledig)
            SlettAnsatt(FinnAnsatt(3));
        const QMap<QString, qint64> foer = Stoerrelser(data());
        int lest = 0;
        const NyAnsattUtfall u = LeggTilNyAnsatt(
            Person(u"Nina"_s, u"Ny"_s),
            [&] {
                ++lest;
                LesRegisteret();
            },
            "Adm");
        QVERIFY2(u.ansatt, qPrintable(u.feil));
        QCOMPARE(m_f.miljoe->grensesnitt.alvorligeFeil, QStringList());
        QCOMPARE(lest, 1);
        const int nr = ledig ? 3 : AntallFraStart + 1;
        QCOMPARE(int(u.ansatt->AnsattNr), nr);
        QCOMPARE(u.utvidet, !ledig);
        QCOMPARE(AnsattListe.front().get(), u.ansatt);

        const QMap<QString, qint64> etter = Stoerrelser(data());
        for (qsizetype i = 0; i < Filer.size(); ++i) {
            const QString& f = Filer[i];
            const qint64 post = Poststoerrelse[i];
            const bool vokser = !ledig && f != u"M2026-11.DTA"_s;
            QVERIFY2(etter[f] == foer[f] + (vokser ? post : 0), qPrintable(f));
        }
        QVERIFY(!QFile::exists(data() + u"/M2027-2.DTA"_s));

        Tider blank;
        NullstillTider(blank);
        for (const auto& [mnd, aar] : {std::pair{12, 2026}, std::pair{1, 2027}}) {
            QVERIFY(!LesTimeliste(nr, mnd, aar));
            QVERIFY(TimelisteBuffer == blank);
        }
        AnsattStatus status;
        QVERIFY(LesStatusRecord(nr, status));
        AnsattStatus tom;
        NullstillStatus(tom);
        AnsattStatus::Post lagret{};
        AnsattStatus::Post ventet{};
        PakkStatus(status, lagret);
        PakkStatus(tom, ventet);
        QVERIFY(lagret == ventet);

        // Saved as new: another program reading the register finds him.
        LesRegisteret();
        QCOMPARE(AntallAnsatte, AntallFraStart + (ledig ? 1 : 2));
        QVERIFY(FinnAnsatt(nr));
        QCOMPARE(FinnAnsatt(nr)->Etternavn, QByteArray("Ny"));
        QVERIFY(!HarLaas(NyAnsattLaasNr, NyAnsattLaasType));
    }

    // An add killed in any of its writes leaves the register and the files agreeing: the next add
    // takes the records the killed one grew and adds no others, so no blank record is left that
    // nobody owns. He is in the register only when the killed add got as far as writing him.
    void drepesVedHverSkriving_data()
    {
        QTest::addColumn<int>("skriving");
        for (int k = 1; k <= MaksSkrivinger; ++k)
            QTest::addRow("drept i skriving %d", k) << k;
    }

    void drepesVedHverSkriving()
    {
        QFETCH(int, skriving);
        QVERIFY(LeggTilNyAnsatt(Person(u"Null"_s, u"Foerst"_s), LesRegisteret, "Adm").ansatt);
        const QMap<QString, qint64> foer = Stoerrelser(data());
        const qint64 registerFoer = QFileInfo(data() + u"/ANSATTE.DTA"_s).size();
        int skrevet = 0;
        bool drept = false;
        {
            const Skriveavbrudd::Vakt seam;
            SettSkriveinngrep({[&](int fd, qint64, qint64 antall) -> qint64 {
                                   return Skriveavbrudd::stiFor(fd).endsWith(u".DTA"_s) && ++skrevet == skriving
                                              ? antall / 2
                                              : 0;
                               },
                               [] {
                                   SettSkriveinngrep({});
                                   throw Skriveavbrudd::Drept{};
                               }});
            try {
                LeggTilNyAnsatt(Person(u"Kim"_s, u"Drept"_s), LesRegisteret, "Adm");
            } catch (const Skriveavbrudd::Drept&) {
                drept = true;
            }
        }
        if (!drept)
            QSKIP("the add makes fewer writes");
        QVERIFY(!HarLaas(NyAnsattLaasNr, NyAnsattLaasType));

        // The next administrator, in a program that reads the register afresh.
        const NyAnsattUtfall u = LeggTilNyAnsatt(Person(u"Nina"_s, u"Ny"_s), LesRegisteret, "Adm");
        QVERIFY2(u.ansatt, qPrintable(u.feil));
        const int nr = u.ansatt->AnsattNr;
        LesRegisteret();
        int nye = 0;
        int hoeyeste = 0;
        for (const auto& a : AnsattListe) {
            hoeyeste = std::max(hoeyeste, int(a->AnsattNr));
            nye += a->Etternavn == "Drept" || a->Etternavn == "Ny" ? 1 : 0;
        }
        QVERIFY(FinnAnsatt(nr));
        QCOMPARE(hoeyeste, AntallFraStart + nye);
        QCOMPARE(QFileInfo(data() + u"/ANSATTE.DTA"_s).size(), registerFoer + nye * AnsattRecord::Storrelse);
        const QMap<QString, qint64> etter = Stoerrelser(data());
        for (qsizetype i = 0; i < Filer.size(); ++i) {
            const QString& f = Filer[i];
            const bool vokser = f != u"M2026-11.DTA"_s;
            QVERIFY2(etter[f] == foer[f] + (vokser ? nye * Poststoerrelse[i] : 0), qPrintable(f));
        }
        Tider blank;
        NullstillTider(blank);
        QVERIFY(!LesTimeliste(nr, 12, 2026));
        QVERIFY(TimelisteBuffer == blank);
        qInfo("killed in write %d: %s", skriving, nye == 2 ? "he was registered" : "he was not registered");
    }

    // While another administrator adds, the second waits a little and then is told who holds it;
    // nothing is written.
    void laasHoldtAvAnnen()
    {
        QProcess* holder = m_f.startHolder(this, HoldArg);
        QVERIFY(QFile::exists(data() + u"/holder"_s));
        const QMap<QString, qint64> foer = Stoerrelser(data());

        const NyAnsattUtfall u = LeggTilNyAnsatt(Person(u"Nina"_s, u"Ny"_s), LesRegisteret, "Adm");
        m_f.slippHolder();
        QVERIFY(holder->waitForFinished(30000));
        QCOMPARE(holder->exitCode(), 0);

        QVERIFY(!u.ansatt);
        QCOMPARE(u.feil, u"En annen administrator legger til en ansatt (Kari Holder på arbeidsstasjon: PC9). "
                         u"Prøv igjen om litt."_s);
        QCOMPARE(m_f.miljoe->venteTider, QList<int>(NyAnsattVentForsoek, NyAnsattVentMs));
        QCOMPARE(Stoerrelser(data()), foer);
        QCOMPARE(AntallAnsatte, AntallFraStart);
        // Once he lets go, adding works.
        QVERIFY(LeggTilNyAnsatt(Person(u"Nina"_s, u"Ny"_s), LesRegisteret, "Adm").ansatt);
    }

    // Two programs adding at the same moment: every employee gets a number of his own and every
    // file grew by exactly one record per employee beyond the one free number.
    void toProsesserSamtidig()
    {
        const QMap<QString, qint64> foer = Stoerrelser(data());
        GlemAlt();
        QList<QProcess*> prosesser;
        for (int p = 0; p < 2; ++p)
            prosesser << start({QString::fromLatin1(LeggTilArg), data(), QString::number(p)});
        for (QProcess* p : prosesser) {
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }
        LesFastData();
        LesAnsatte();
        constexpr int Nye = 2 * AntallPerProsess;
        QCOMPARE(AntallAnsatte, AntallFraStart + Nye);
        QSet<int> numre;
        for (const auto& a : AnsattListe)
            numre.insert(a->AnsattNr);
        QCOMPARE(numre.size(), AntallFraStart + Nye);
        QCOMPARE(*std::max_element(numre.begin(), numre.end()), AntallFraStart + Nye - 1);
        constexpr int Utvidet = Nye - 1;
        const QMap<QString, qint64> etter = Stoerrelser(data());
        QCOMPARE(etter[u"M2026-12.DTA"_s], foer[u"M2026-12.DTA"_s] + Utvidet * TimelisteFilRec::Storrelse);
        QCOMPARE(etter[u"M2027-1.DTA"_s], foer[u"M2027-1.DTA"_s] + Utvidet * TimelisteFilRec::Storrelse);
        QCOMPARE(etter[u"TOT2027.DTA"_s], foer[u"TOT2027.DTA"_s] + Utvidet * AarsTotal::Storrelse);
        QCOMPARE(etter[u"STATUS3.DTA"_s], foer[u"STATUS3.DTA"_s] + Utvidet * AnsattStatus::Storrelse);
    }

    // Two administrators finish the wizard with the same new code at the same moment, each having
    // checked it on his own copy of the register: the first to take the adding lock adds his
    // employee, the second is refused with the wizard's message and writes nothing.
    void toAdministratorerSammeKode()
    {
        const QMap<QString, qint64> foer = Stoerrelser(data());
        const int ansatteFoer = AntallAnsatte;
        GlemAlt();
        QList<QProcess*> prosesser;
        for (int p = 0; p < 2; ++p) {
            auto* prosess = new QProcess(this);
            prosess->setProcessChannelMode(QProcess::SeparateChannels);
            prosess->start(QCoreApplication::applicationFilePath(),
                           {QString::fromLatin1(SammeKodeArg), data(), QString::number(p)});
            prosesser << prosess;
        }
        QElapsedTimer t;
        t.start();
        while (!(QFile::exists(data() + u"/klar0"_s) && QFile::exists(data() + u"/klar1"_s)) && t.elapsed() < 60000)
            QThread::msleep(5);
        QFile(data() + u"/start"_s).open(QIODevice::WriteOnly);
        QStringList utfall;
        for (QProcess* p : prosesser) {
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
            utfall << QString::fromUtf8(p->readAllStandardOutput()).trimmed();
        }
        std::sort(utfall.begin(), utfall.end());
        QCOMPARE(utfall,
                 (QStringList{u"AVVIST Feil. Kode er i bruk fra før. Finn på en annen kode!"_s, u"LAGT TIL"_s}));

        LesFastData();
        LesAnsatte();
        QCOMPARE(AntallAnsatte, ansatteFoer + 1);
        int medKoden = 0;
        for (const auto& a : AnsattListe)
            medKoden += TekstFraLagret(a->Kode) == FellesKode ? 1 : 0;
        QCOMPARE(medKoden, 1);
        // The one free number was taken; nothing grew for the refused one.
        QCOMPARE(Stoerrelser(data()), foer);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], SammeKodeArg) == 0)
        return sammeKode(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    if (argc == 4 && qstrcmp(argv[1], LeggTilArg) == 0)
        return leggTil(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    if (argc == 3 && qstrcmp(argv[1], HoldArg) == 0)
        return hold(QString::fromLocal8Bit(argv[2]));
    TestNyAnsatt test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_NyAnsatt.moc"
