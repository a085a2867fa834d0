/*
 * Drives the unpackers for timesheets, statuses and absence codes with thousands of generated
 * records and checks the return value and the limits of the fields. In those loops the pass number
 * decides whether a record is cut short and, for timesheets, whether it is noise or a changed
 * valid one. The last test sends both kinds of timesheet through a real file and LesTimeliste. The
 * tests draw on one generator with a fixed seed, so a full run repeats, while a later test run
 * alone gets other bytes.
 */
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include "core/data/AnsattStatus.h"
#include "core/data/Fravaerskode.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Timelistefil.h"
#include "tests/support/TestMiljoe.h"

// Every unpacker meets random, mutated and truncated records. Run under the sanitizers, any read
// outside a record is caught; here we check each ends with a defined value or the system's error.
class TestPostrobusthet : public QObject {
    Q_OBJECT

    QRandomGenerator m_tilfeldig{20261217};

    QByteArray tilfeldig(int lengde)
    {
        QByteArray b(lengde, '\0');
        for (auto& c : b)
            c = static_cast<char>(m_tilfeldig.bounded(256));
        return b;
    }

    // A well-formed record with a few bytes changed: reaches the deeper paths that pure noise misses.
    QByteArray endretGyldigTimeliste()
    {
        Tider t;
        for (int d = 0; d < 31; ++d) {
            auto& dag = t.Dato[static_cast<size_t>(d)];
            // Fills 0 to 12 slots of the day with times from 0.00 to 23.99. The blank stands twice
            // among the 9 codes, so it comes up about twice as often as each of the others.
            const int n = m_tilfeldig.bounded(13);
            for (int s = 0; s < n; ++s) {
                dag.Stemplingstider[static_cast<size_t>(s)] = m_tilfeldig.bounded(2400) / 100.0;
                dag.Statuskoder[static_cast<size_t>(s)] = "  SBLOVUe"[m_tilfeldig.bounded(9)];
            }
            dag.merknad = tilfeldig(m_tilfeldig.bounded(60)).replace('\r', 'x').replace('\n', 'y');
        }
        TimelisteFilRec post;
        PakkTimeliste(post, t);
        QByteArray b(reinterpret_cast<const char*>(post.data.data()), TimelisteFilRec::Storrelse);
        // Changes 1 to 6 bytes. A position can be drawn twice and a new byte can equal the old, so
        // some records may come out intact.
        const int endringer = 1 + m_tilfeldig.bounded(6);
        for (int i = 0; i < endringer; ++i)
            b[m_tilfeldig.bounded(b.size())] = static_cast<char>(m_tilfeldig.bounded(256));
        return b;
    }

    static void sjekkTider(const Tider& t)
    {
        for (const auto& dag : t.Dato) {
            QVERIFY(dag.merknad.size() <= 255);
            QVERIFY(!dag.merknad.contains('\r'));
            // The bound is 257.55, the most a byte of whole hours and a byte of hundredths can
            // give together. A NaN fails too, as it compares false with both limits.
            for (double tid : dag.Stemplingstider)
                QVERIFY(tid >= 0.0 && tid <= 255 + 2.55);
        }
    }

private slots:
    void init() { Koder.EndretKode = 'E'; }

    void timeliste()
    {
        int korrupte = 0;
        for (int i = 0; i < 6000; ++i) {
            // 2 and 5 share no factor, so both kinds of record get cut: pass 0 cuts a changed
            // valid one, pass 5 a noisy one.
            const QByteArray b = i % 2 ? tilfeldig(TimelisteFilRec::Storrelse) : endretGyldigTimeliste();
            const int lengde =
                i % 5 == 0 ? m_tilfeldig.bounded(TimelisteFilRec::Storrelse) : TimelisteFilRec::Storrelse;
            // A copy of exactly the given length, so the sanitizer sees any read past it.
            std::vector<unsigned char> buf(b.constData(), b.constData() + lengde);
            Tider t;
            const bool ok = PakkUtTimeliste(buf.data(), lengde, t);
            if (lengde < TimelisteFilRec::Storrelse)
                QVERIFY(!ok);
            korrupte += ok ? 0 : 1;
            // Refused records are checked as well, so a failed unpack must still leave values
            // within the limits.
            sjekkTider(t);
        }
        // The 1200 short passes alone count as corrupt; the upper limit shows that some records do
        // read.
        QVERIFY(korrupte > 0 && korrupte < 6000);
    }

    void status()
    {
        for (int i = 0; i < 5000; ++i) {
            const int lengde = i % 4 == 0 ? m_tilfeldig.bounded(AnsattStatus::Storrelse) : AnsattStatus::Storrelse;
            const QByteArray b = tilfeldig(lengde);
            std::vector<unsigned char> buf(b.constData(), b.constData() + lengde);
            AnsattStatus s;
            // For a status the length alone decides: random bytes of full length unpack, and the
            // text limits hold for refused records too.
            QCOMPARE(PakkUtStatus(buf.data(), lengde, s), lengde == AnsattStatus::Storrelse);
            QVERIFY(s.Melding.size() <= 80 && s.TelefonNr1.size() <= 12 && s.TelefonNr2.size() <= 12);
        }
    }

    void fravaerskoder()
    {
        for (int i = 0; i < 5000; ++i) {
            const int lengde = i % 4 == 0 ? m_tilfeldig.bounded(Fravaerskode::Storrelse) : Fravaerskode::Storrelse;
            const QByteArray b = tilfeldig(lengde);
            std::vector<unsigned char> buf(b.constData(), b.constData() + lengde);
            Fravaerskode k;
            QCOMPARE(PakkUtFravaerskode(buf.data(), lengde, k), lengde == Fravaerskode::Storrelse);
            QVERIFY(k.Tekst.size() <= 23 && k.Kode.size() <= 3 && k.EndretKodenavn.size() <= 3);
        }
    }

    // Through the reader: a record either reads or ends in "[951] Timelisten er korrupt !".
    void timelisteGjennomLeseren()
    {
        TestMiljoe miljoe;
        TempKatalog katalog;
        DataPrefiks = katalog.sti() + QLatin1Char('/');
        FastKlokke klokke(QDateTime(QDate(2026, 3, 15), QTime(8, 0)));
        Klokke::settAktiv(&klokke);
        for (int i = 0; i < 300; ++i) {
            QFile f(HentMaanedsfilnavn(1, 2026));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(i % 2 ? tilfeldig(TimelisteFilRec::Storrelse) : endretGyldigTimeliste());
            f.close();
            miljoe.grensesnitt.alvorligeFeil.clear();
            try {
                QVERIFY(!LesTimeliste(0, 1, 2026));
                sjekkTider(TimelisteBuffer);
            } catch (const ProgramSlutt&) {
                QCOMPARE(miljoe.grensesnitt.alvorligeFeil.size(), 1);
                QVERIFY(miljoe.grensesnitt.alvorligeFeil.first().startsWith(
                    QStringLiteral("[951] Timelisten er korrupt ! Fil: ") + HentMaanedsfilnavn(1, 2026)));
            }
        }
        // The clock is a local object, so the global pointer to it has to go before the function
        // returns.
        Klokke::settAktiv(nullptr);
        DataPrefiks.clear();
    }
};

QTEST_GUILESS_MAIN(TestPostrobusthet)
#include "tst_Postrobusthet.moc"
