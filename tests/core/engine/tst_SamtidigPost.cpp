#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTest>
#include <QThread>
#include <cstdio>

#include "core/data/AnsattStatus.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/TypetFil.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Postkasse.h"
#include "tests/support/TestMiljoe.h"

using namespace Qt::StringLiterals;

// Several programs sending to the same and to different mailboxes at the same moment, each in its
// own process, while deleting some of their own messages so that the others compete for the freed
// slots; and a program that changes another field of a status record while the senders raise and
// clear its new-message flag.

namespace {

constexpr int AntallSendere = 6;
constexpr int AntallPerSender = 120;
// Every third message of a sender is deleted again by that sender.
constexpr int SlettHver = 3;
constexpr int AntallOekninger = 300;
constexpr int FellesMottaker = 1;
const char* const SenderArg = "--sender";
const char* const TellerArg = "--teller";

void moetes(const QString& katalog, int prosess)
{
    QFile(katalog + u"/klar"_s + QString::number(prosess)).open(QIODevice::WriteOnly);
    QElapsedTimer t;
    t.start();
    while (QDir(katalog).entryList({u"klar*"_s}).size() < AntallSendere + 1 && t.elapsed() < 60000)
        QThread::usleep(200);
}

void settOpp(const QString& katalog)
{
    DataPrefiks = katalog + QLatin1Char('/');
    FrigiAlleAnsatte();
    for (int nr = 0; nr <= AntallSendere + 1; ++nr) {
        std::unique_ptr<Ansatt> a = NyAnsatt();
        a->AnsattNr = static_cast<std::uint16_t>(nr);
        AnsattListe.push_back(std::move(a));
    }
}

// Even senders write to the common mailbox, odd ones each to a mailbox of their own.
int mottakerFor(int sender)
{
    return sender % 2 == 0 ? FellesMottaker : 2 + sender;
}

QByteArray tekst(int sender, int nr)
{
    return "s" + QByteArray::number(sender) + " n" + QByteArray::number(nr);
}

int sender(const QString& katalog, int prosess)
{
    static FastKlokke klokke(QDateTime(QDate(2026, 12, 17), QTime(12, 0)));
    Klokke::settAktiv(&klokke);
    TestMiljoe miljoe;
    settOpp(katalog);
    Ansatt* meg = FinnAnsatt(1 + prosess);
    Ansatt* mottaker = FinnAnsatt(mottakerFor(prosess));
    moetes(katalog, prosess);
    try {
        for (int i = 0; i < AntallPerSender; ++i) {
            // As the board sends: a mailbox for one message, then the flag.
            {
                Postkasse post(mottaker, true);
                MeldingRec m = LagMelding(*meg, QString::fromLatin1(tekst(prosess, i)));
                if (!post.SendMelding(m))
                    return 2;
            }
            if (!SettNyMelding(*mottaker))
                return 3;
            if (i % SlettHver == SlettHver - 1) {
                // Delete this sender's message i - 1 again; messages of others stay.
                Postkasse post(mottaker, false);
                int funnet = -1;
                for (int k = 0; k < post.Antall(); ++k)
                    if (post.Meldinger()[static_cast<size_t>(k)].Melding.Tekst == tekst(prosess, i - 1))
                        funnet = k;
                if (funnet < 0 || !post.SlettMelding(funnet))
                    return 4;
                post.MerkAlleLest();
            }
            klokke.flytt(1);
        }
    } catch (const ProgramSlutt&) {
        return 5;
    }
    return 0;
}

// Counts in the project field of the common recipient's status record, each time under the
// record lock, as every program that changes a status record does.
int teller(const QString& katalog)
{
    TestMiljoe miljoe;
    settOpp(katalog);
    moetes(katalog, AntallSendere);
    TypetFil fil;
    if (!AapneFil(fil, AnsattStatus::Storrelse, StatusFilnavn(), LesSkrivDelAlle))
        return 6;
    for (int i = 0; i < AntallOekninger; ++i) {
        const PostLaas laas(fil, FellesMottaker);
        AnsattStatus::Post post{};
        AnsattStatus s;
        if (!fil.lesPost(FellesMottaker, post.data()) || !PakkUtStatus(post.data(), AnsattStatus::Storrelse, s))
            return 7;
        ++s.Prosjektnr;
        PakkStatus(s, post);
        if (!fil.skrivPost(FellesMottaker, post.data()))
            return 8;
    }
    return 0;
}

const char* const OmskriverArg = "--omskriver";
constexpr int AntallOmskrivinger = 400;

// The colleague: rewrites the message he left in employee 1's mailbox, each time from a freshly
// loaded mailbox, and prints every rewrite he was told worked; stops when the owner has read it.
int omskriver(const QString& katalog)
{
    TestMiljoe miljoe;
    settOpp(katalog);
    Ansatt* eier = FinnAnsatt(1);
    for (int i = 1; i <= AntallOmskrivinger; ++i) {
        Postkasse post(eier, false);
        if (post.Antall() != 1)
            return 9;
        post.Melding(0).Tekst = "v" + QByteArray::number(i);
        switch (post.SkrivUlestMelding(0)) {
        case Postkasse::Ulestsjekk::Gjort:
            std::printf("OK %d\n", i);
            std::fflush(stdout);
            break;
        case Postkasse::Ulestsjekk::AlleredeLest:
            return 0;
        case Postkasse::Ulestsjekk::Borte:
            return 10;
        }
    }
    return 0;
}

// The one message of employee 1's mailbox, decoded from the files.
MeldingRec meldingPaaFil()
{
    QFile dta(DataFilNavn(u"MESSAGE.DTA"_s));
    MeldingRec m;
    if (dta.open(QIODevice::ReadOnly)) {
        const QByteArray post = dta.read(MeldingRec::Storrelse);
        PakkUtMelding(reinterpret_cast<const unsigned char*>(post.constData()), int(post.size()), m);
    }
    return m;
}

} // namespace

class TestSamtidigPost : public QObject {
    Q_OBJECT
private slots:
    void ingenMeldingMistesOgIngenPlassDeles()
    {
        TempKatalog katalog;
        {
            TestMiljoe miljoe;
            settOpp(katalog.sti());
            QFile(StatusFilnavn()).open(QIODevice::WriteOnly);
            for (int nr = 0; nr <= AntallSendere + 2; ++nr)
                LeggTilStatusRecord();
        }
        // The message files do not exist yet: the first senders create them at the same moment.
        QList<QProcess*> prosesser;
        auto start = [&](const QStringList& argumenter) {
            auto* p = new QProcess(this);
            p->setProcessChannelMode(QProcess::ForwardedChannels);
            p->start(QCoreApplication::applicationFilePath(), argumenter);
            prosesser << p;
        };
        for (int p = 0; p < AntallSendere; ++p)
            start({QString::fromLatin1(SenderArg), katalog.sti(), QString::number(p)});
        start({QString::fromLatin1(TellerArg), katalog.sti()});
        for (QProcess* p : prosesser) {
            QVERIFY(p->waitForFinished(240000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }

        TestMiljoe miljoe;
        settOpp(katalog.sti());
        QFile ndx(DataFilNavn(u"MESSAGE.NDX"_s));
        QFile dta(DataFilNavn(u"MESSAGE.DTA"_s));
        QVERIFY(ndx.open(QIODevice::ReadOnly) && dta.open(QIODevice::ReadOnly));
        const QByteArray indeks = ndx.readAll();
        const QByteArray meldinger = dta.readAll();
        QCOMPARE(indeks.size() % 2, 0);
        QVERIFY(meldinger.size() >= indeks.size() / 2 * MeldingRec::Storrelse);

        // Every slot in use holds a message of a sender to the owner the index names, each message
        // in one slot only; what was deleted is gone and nothing else is.
        QSet<QByteArray> sett;
        for (qsizetype n = 0; n < indeks.size() / 2; ++n) {
            const int eier = static_cast<unsigned char>(indeks[2 * n]) | static_cast<unsigned char>(indeks[2 * n + 1])
                                                                             << 8;
            if (eier == LedigPlass)
                continue;
            MeldingRec m;
            QVERIFY(
                PakkUtMelding(reinterpret_cast<const unsigned char*>(meldinger.constData()) + n * MeldingRec::Storrelse,
                              MeldingRec::Storrelse, m));
            const int avsender = m.Avsender - 1;
            QVERIFY2(avsender >= 0 && avsender < AntallSendere, m.Tekst.constData());
            QCOMPARE(eier, mottakerFor(avsender));
            QVERIFY2(m.Tekst.startsWith("s" + QByteArray::number(avsender) + " "), m.Tekst.constData());
            QVERIFY2(!sett.contains(m.Tekst), m.Tekst.constData());
            sett.insert(m.Tekst);
        }
        QSet<QByteArray> vent;
        for (int s = 0; s < AntallSendere; ++s)
            for (int i = 0; i < AntallPerSender; ++i)
                if (i % SlettHver != SlettHver - 2)
                    vent.insert(tekst(s, i));
        QCOMPARE(sett.size(), vent.size());
        QCOMPARE(sett, vent);
        // Freed slots were taken again rather than the files growing for every message.
        QVERIFY(indeks.size() / 2 < AntallSendere * AntallPerSender);

        // Each mailbox loads exactly its own messages.
        QCOMPARE(Postkasse(FinnAnsatt(FellesMottaker), false).Antall(),
                 AntallSendere / 2 * (vent.size() / AntallSendere));

        // No count of the other program was lost to the flag's writes.
        AnsattStatus s;
        QVERIFY(LesStatusRecord(FellesMottaker, s));
        QCOMPARE(s.Prosjektnr, AntallOekninger);
        QVERIFY(miljoe.grensesnitt.alvorligeFeil.isEmpty());
        FrigiAlleAnsatte();
    }

    // The owner reads his mailbox while its sender keeps rewriting his unread message in another
    // program. OK marks read only the text the owner was shown: a text rewritten in between stays
    // unread, and the sender's last acknowledged text is the one on file in the end, read.
    void omskrivingMensEierenLeser()
    {
        TempKatalog katalog;
        TestMiljoe miljoe;
        settOpp(katalog.sti());
        QFile(StatusFilnavn()).open(QIODevice::WriteOnly);
        for (int nr = 0; nr <= 2; ++nr)
            LeggTilStatusRecord();
        MeldingRec forste = LagMelding(*FinnAnsatt(2), u"v0"_s);
        QVERIFY(Postkasse(FinnAnsatt(1), false).SendMelding(forste));
        QCOMPARE(meldingPaaFil().Tekst, QByteArray("v0"));

        QProcess kollega;
        kollega.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(OmskriverArg), katalog.sti()});
        // The colleague is under way before the owner starts reading.
        QVERIFY(kollega.waitForReadyRead(30000));
        QByteArray utskrift = kollega.readAllStandardOutput();
        int omskrevet = 0;
        QByteArray vist;
        for (int runde = 0; runde < 100000; ++runde) {
            Postkasse egen(FinnAnsatt(1), false);
            QCOMPARE(egen.Antall(), 1);
            vist = egen.Meldinger()[0].Melding.Tekst;
            // In the first rounds he reads until the colleague has rewritten it on file; later
            // rounds take a moment only.
            if (runde < 3) {
                while (meldingPaaFil().Tekst == vist && kollega.state() != QProcess::NotRunning)
                    QThread::usleep(200);
            } else if (kollega.state() != QProcess::NotRunning) {
                QThread::msleep(3);
            }
            const int endret = egen.MerkAlleLest();
            if (endret == 0)
                break;
            QCOMPARE(endret, 1);
            // The new text is what he is shown next, unread.
            QVERIFY(egen.Meldinger()[0].Melding.Tekst != vist);
            QCOMPARE(int(egen.Meldinger()[0].Melding.Lest), 0);
            ++omskrevet;
        }
        QVERIFY(kollega.waitForFinished(60000));
        QCOMPARE(kollega.exitStatus(), QProcess::NormalExit);
        QCOMPARE(kollega.exitCode(), 0);
        utskrift += kollega.readAllStandardOutput();
        const QStringList kvitteringer = QString::fromLatin1(utskrift).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(!kvitteringer.isEmpty());
        const QByteArray sist = "v" + kvitteringer.last().section(u' ', 1).toLatin1();
        qInfo("rewrites acknowledged: %d, seen by the owner's OK: %d", int(kvitteringer.size()), omskrevet);
        QVERIFY(omskrevet >= 3);

        const MeldingRec etter = meldingPaaFil();
        QCOMPARE(etter.Tekst, sist);
        QCOMPARE(vist, sist);
        QCOMPARE(int(etter.Lest), 1);
        QCOMPARE(int(etter.Avsender), 2);
        QVERIFY(miljoe.grensesnitt.alvorligeFeil.isEmpty());
        FrigiAlleAnsatte();
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], SenderArg) == 0)
        return sender(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    if (argc == 3 && qstrcmp(argv[1], TellerArg) == 0)
        return teller(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], OmskriverArg) == 0)
        return omskriver(QString::fromLocal8Bit(argv[2]));
    TestSamtidigPost test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SamtidigPost.moc"
