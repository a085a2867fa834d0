#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <map>
#include <sys/inotify.h>
#include <unistd.h>

#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Rapportstart.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "reports/absenceform/TAbsenceformForm1.h"
#include "reports/check/TKVCheckForm.h"
#include "reports/holidayview/THolidayviewForm.h"
#include "reports/hoursum/THoursumForm1.h"
#include "reports/monthreport/TMonthreportForm1.h"
#include "reports/overtimestat/TOvertimestatForm1.h"
#include "reports/sheetexport/TInnUtRapForm1.h"
#include "reports/sickstat/TSickStatForm.h"
#include "reports/yearreport/TYearreportForm1.h"
#include "tests/reports/Rapporttest.h"
#include "tools/Datagenerator.h"

namespace {

// Every file the kernel opens in a folder while it watches, by name: what a program read, however
// it read it. Closes are watched too, only so that the kernel never folds two opens of one file
// that follow each other into one event.
class Aapningsteller {
public:
    explicit Aapningsteller(const QString& mappe)
        : m_fd(inotify_init1(IN_NONBLOCK)),
          m_watch(m_fd >= 0 ? inotify_add_watch(m_fd, QFile::encodeName(mappe).constData(), IN_OPEN | IN_CLOSE) : -1)
    {}
    ~Aapningsteller()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Aapningsteller(const Aapningsteller&) = delete;
    Aapningsteller& operator=(const Aapningsteller&) = delete;

    bool virker() const { return m_watch >= 0; }
    // The opens so far; false when the kernel dropped some (its queue ran over).
    bool les(std::map<QString, int>& aapninger)
    {
        alignas(inotify_event) char buffer[64 * 1024];
        bool hel = true;
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                return hel;
            for (ssize_t pos = 0; pos < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + pos);
                if (e->mask & IN_Q_OVERFLOW)
                    hel = false;
                else if ((e->mask & IN_OPEN) && e->len > 0)
                    ++aapninger[QFile::decodeName(e->name)];
                pos += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
    }

private:
    int m_fd;
    int m_watch;
};

using Kjoering = std::function<QString()>; // runs the report; the file it wrote

template <class Vindu> QString KjoerRamme(const std::function<void(Vindu&)>& velg)
{
    Vindu vindu;
    if (!vindu.FormCreate())
        return {};
    velg(vindu);
    vindu.Start();
    return vindu.sisteUtdatafil();
}

// The two programs that load their data only under their own program name, here under this test's.
class OvertidUnderTestnavn final : public TOvertimestatForm1 {
    QString programfilkrav() const override { return {}; }
};
class FerieUnderTestnavn final : public THolidayviewForm {
    QString programfilkrav() const override { return {}; }
};

void HeltAar(QDateEdit* fra, QDateEdit* til)
{
    fra->setDate(QDate(2026, 1, 1));
    til->setDate(QDate(2026, 12, 31));
}

} // namespace

Q_DECLARE_METATYPE(Kjoering)

// A report over a generated year asks for the working-time group of every employee-day: each of
// those answers comes from the group cache, so a run opens each group file at most once, however
// many days, employees, rota weeks and group names it asks for.
class TestGruppefillesing : public QObject {
    Q_OBJECT

    std::unique_ptr<Rapportmiljoe> m_r;

private slots:
    void initTestCase()
    {
        InstallerArbeidstidstjenester();
        m_r = std::make_unique<Rapportmiljoe>();
        m_r->klokke.sett(QDateTime(QDate(2026, 12, 31), QTime(10, 0)));
        Generatorvalg valg;
        valg.katalog = m_r->katalog.sti();
        valg.tving = true;
        valg.antallAnsatte = 24;
        valg.antallMaaneder = 12;
        const Genereringsresultat res = GenererDatakatalog(valg);
        QVERIFY2(res.ok, qPrintable(res.feil));
        // The check program finds the data directory in its settings file.
        Programkatalog = m_r->hjem.fil(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(Programkatalog));
        QFile ini(Programkatalog + QStringLiteral("/KORVANTA.INI"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[INNSTILLINGER]\r\nDATAKATALOG=" + QFile::encodeName(m_r->katalog.sti()) + "\r\n");
    }

    void cleanupTestCase() { m_r.reset(); }

    void hverGruppefilLesesEnGang_data()
    {
        QTest::addColumn<Kjoering>("kjoering");
        QTest::newRow("sheetexport, every field") << Kjoering([] {
            return KjoerRamme<TInnUtRapForm1>(
                [](TInnUtRapForm1& v) { HeltAar(v.DateTimePicker1(), v.DateTimePicker2()); });
        });
        QTest::newRow("monthreport, every field")
            << Kjoering([] { return KjoerRamme<TMonthreportForm1>([](TMonthreportForm1&) {}); });
        QTest::newRow("yearreport, every field")
            << Kjoering([] { return KjoerRamme<TYearreportForm1>([](TYearreportForm1&) {}); });
        QTest::newRow("hoursum") << Kjoering([] {
            return KjoerRamme<THoursumForm1>(
                [](THoursumForm1& v) { HeltAar(v.DateTimePicker1(), v.DateTimePicker2()); });
        });
        QTest::newRow("overtimestat") << Kjoering(
            [] { return KjoerRamme<OvertidUnderTestnavn>([](OvertidUnderTestnavn&) {}); });
        QTest::newRow("absenceform") << Kjoering([] {
            return KjoerRamme<TAbsenceformForm1>(
                [](TAbsenceformForm1& v) { HeltAar(v.DateTimePicker1(), v.DateTimePicker2()); });
        });
        QTest::newRow("holidayview, twelve months") << Kjoering([] {
            return KjoerRamme<FerieUnderTestnavn>([](FerieUnderTestnavn& v) {
                for (int i = 0; i < v.ListBox1()->count(); ++i)
                    v.ListBox1()->item(i)->setSelected(v.ListBox1()->item(i)->text().endsWith(u" 2026"));
            });
        });
        QTest::newRow("sickstat") << Kjoering([] {
            TSickStatForm vindu;
            vindu.FormCreate();
            vindu.StartClick();
            return vindu.sisteDokument();
        });
        QTest::newRow("kvcheck, every section") << Kjoering([] {
            TKVCheckForm vindu;
            vindu.FormCreate();
            vindu.StartBitBtnClick();
            return QDir(Datakatalog).filePath(QStringLiteral("KVCHECK.LOG"));
        });
    }

    void hverGruppefilLesesEnGang()
    {
        QFETCH(Kjoering, kjoering);
        // As in a program just started: nothing loaded.
        FrigiAlleAnsatte();
        TomGruppeHurtigbuffer();
        AlleFravaerskoder.Done();
        qputenv(RapportStartnokkelMiljoe, StandardRapportStartnokkel);

        Aapningsteller teller(m_r->katalog.sti());
        QVERIFY(teller.virker());
        const QString fil = kjoering();
        std::map<QString, int> aapninger;
        const bool hel = teller.les(aapninger);

        QVERIFY2(!fil.isEmpty() && QFileInfo::exists(fil), qPrintable(m_r->miljoe.grensesnitt.meldinger.join(u'\n')));
        QVERIFY2(hel, "the group files were opened so often that the kernel's queue ran over");
        static const QRegularExpression gruppefil(QStringLiteral("^(ARBTID|FRIDAG)\\d+\\."));
        QStringList leste;
        for (const auto& [navn, antall] : aapninger) {
            if (!gruppefil.match(navn).hasMatch())
                continue;
            leste << navn;
            QVERIFY2(antall == 1, qPrintable(navn + QStringLiteral(" opened %1 times").arg(antall)));
        }
        // The run used the groups.
        QVERIFY2(leste.filter(QStringLiteral(".HDR")).size() >= 2, qPrintable(leste.join(u' ')));
    }
};

QTEST_MAIN(TestGruppefillesing)
#include "tst_Gruppefillesing.moc"
