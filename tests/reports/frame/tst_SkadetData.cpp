#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDirIterator>
#include <QListWidget>
#include <QRegularExpression>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/engine/Gruppefiler.h"
#include "reports/absenceform/TAbsenceformForm1.h"
#include "reports/check/Sjekkrapport.h"
#include "reports/check/TKVCheckForm.h"
#include "reports/holidayview/THolidayviewForm.h"
#include "reports/hoursum/THoursumForm1.h"
#include "reports/monthreport/TMonthreportForm1.h"
#include "reports/overtimestat/TOvertimestatForm1.h"
#include "reports/sheetexport/TInnUtRapForm1.h"
#include "reports/sickstat/TSickStatForm.h"
#include "reports/yearreport/TYearreportForm1.h"
#include "tests/reports/Arbeidsbokleser.h"
#include "tests/reports/Maanedsfikstur.h"
#include "tests/reports/Rapporttest.h"

namespace {

// The overtime statistics and the holiday overview load their data only under their own program
// name; here they run under the test's.
template <class Vindu> class UnderTestnavn final : public Vindu {
protected:
    QString programfilkrav() const override { return {}; }
};

enum class Program { Timeliste, Maaned, Aar, Timesum, Overtid, Fravaer, Ferie, Syke, Sjekk };
enum class Skade { Ingen, AvkuttetFil, OedelagtPost, KlokkebyteForStor, ManglerMaanedsfil, ManglerGruppehode };

// The fixture's employees by number: their last names, each found in no other text of the reports.
const QMap<int, QString>& Etternavn()
{
    static const QMap<int, QString> navn = {{1, QStringLiteral("Nordmann")}, {2, QStringLiteral("Hansen")},
                                            {3, QStringLiteral("Inaktiv")},  {4, QStringLiteral("Berg")},
                                            {5, QStringLiteral("Ny")},       {6, QStringLiteral("Aldri")},
                                            {7, QStringLiteral("Sluttet")}};
    return navn;
}

int AnsattMedNavn(const QString& fulltNavn)
{
    for (auto it = Etternavn().begin(); it != Etternavn().end(); ++it)
        if (fulltNavn.endsWith(u' ' + it.value()))
            return it.key();
    return 0;
}

// The month report fixture (12 May 2026) with every month of the first quarter and May on file,
// both groups full-time (so the sick-leave statistics count their employees), stampings for Kari
// and Per in March and a holiday for each.
void ByggGrunnlag()
{
    Maanedsfikstur::Bygg();
    LesAnsatte();
    InstallerArbeidstidstjenester();
    OpprettMaanedsfil(2, 2026);
    OpprettMaanedsfil(5, 2026);
    for (int nr : {1, 2}) {
        auto g = InitGruppe(nr, 0);
        LesGruppe(*g);
        g->Stillingstype = 1;
        LagreGruppe(*g);
    }
    TomGruppeHurtigbuffer();
    Stemplingsfikstur::skrivDag(1, QDate(2026, 3, 2), QStringLiteral("8 11.5L 12 15.5"));
    Stemplingsfikstur::skrivDag(2, QDate(2026, 3, 3), QStringLiteral("8 11.5L 12 17.25"));
    for (const QDate d : {QDate(2026, 3, 9), QDate(2026, 3, 10)}) {
        Stemplingsfikstur::skrivDag(1, d, QString(), 'F');
        Stemplingsfikstur::skrivDag(2, d, QString(), 'F');
    }
    FrigiAlleAnsatte();
    TomGruppeHurtigbuffer();
}

// Damages the fixture as a crash, a disk or a person would.
void Skad(Skade skade)
{
    const QString mars = HentMaanedsfilnavn(3, 2026);
    switch (skade) {
    case Skade::Ingen:
        break;
    case Skade::AvkuttetFil: // the file ends inside Per's record
        QFile(mars).resize(2LL * TimelisteFilRec::Storrelse + 1500);
        break;
    case Skade::OedelagtPost:
        OedeleggTimeliste(2, 3, 2026);
        break;
    case Skade::KlokkebyteForStor: { // Kari's latest stamping at 99 hours
        QFile f(mars);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek(TimelisteFilRec::Storrelse + TimelisteFilRec::MerknadsPool));
        f.write("\x63", 1);
        break;
    }
    case Skade::ManglerMaanedsfil: // the current month
        QVERIFY(QFile::remove(HentMaanedsfilnavn(5, 2026)));
        break;
    case Skade::ManglerGruppehode: // the group of Per and Lise
        QVERIFY(QFile::remove(GruppeHodeFilNavn(2)));
        break;
    }
}

// Whether the employee-month is among those the damage touched.
bool Skadet(Skade skade, int nr, int mnd, int aar)
{
    switch (skade) {
    case Skade::AvkuttetFil:
        return nr >= 2 && mnd == 3 && aar == 2026;
    case Skade::OedelagtPost:
        return nr == 2 && mnd == 3 && aar == 2026;
    case Skade::KlokkebyteForStor:
        return nr == 1 && mnd == 3 && aar == 2026;
    case Skade::ManglerGruppehode:
        return nr == 2 || nr == 4;
    case Skade::Ingen:
    case Skade::ManglerMaanedsfil:
        break;
    }
    return false;
}

// Every file of the folder by name, with its bytes.
QMap<QString, QByteArray> Filer(const QString& katalog)
{
    QMap<QString, QByteArray> alle;
    QDirIterator it(katalog, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        const QString sti = it.next();
        alle.insert(it.fileName(), LesFil(sti));
    }
    return alle;
}

// What one run gave.
struct Kjoering {
    QMap<int, QStringList> figurer; // each employee's rows as written
    QStringList utelatte;           // the lines of the warning
    QStringList meldinger;
    QStringList alvorligeFeil;
    QString utdata; // the output file
    int personer = -1;
};

// The rows of a CSV file by the employee whose last name stands in them as a field.
QMap<int, QStringList> CsvFigurer(const QString& fil)
{
    QMap<int, QStringList> figurer;
    const QByteArrayList linjer = Linjer(LesFil(fil));
    for (qsizetype i = 1; i < linjer.size(); ++i) {
        const QString linje = QString::fromUtf8(linjer[i]);
        for (auto it = Etternavn().begin(); it != Etternavn().end(); ++it)
            if (linje.contains(u'"' + it.value() + u'"'))
                figurer[it.key()] << linje;
    }
    return figurer;
}

// The holiday overview's rows by employee: the month of the block, then each day's text, fill and note.
QMap<int, QStringList> ArkFigurer(const QString& bok)
{
    QMap<int, QStringList> figurer;
    const QMap<QString, Arkcelle> celler = LesArkceller(bok);
    const QMap<QString, Arkstil> stiler = LesArkstiler(bok);
    const QMap<QString, QString> notater = LesKommentarer(bok);
    QString blokk;
    for (int rad = 1; rad < 200; ++rad) {
        const QString a = celler.value(QStringLiteral("A%1").arg(rad)).verdi;
        if (a == QStringLiteral("Ansatte")) {
            blokk = celler.value(QStringLiteral("B%1").arg(rad)).verdi;
            continue;
        }
        const int nr = AnsattMedNavn(a);
        if (nr == 0)
            continue;
        QString tekst = blokk + u':';
        for (int k = 2; k <= 32; ++k) {
            const QString ref = TExcelKolonne::KolonneBokstav(k) + QString::number(rad);
            tekst += u' ' + celler.value(ref).verdi + u'/' + stiler.value(ref).fyll + u'/' + notater.value(ref);
        }
        figurer[nr] << tekst;
    }
    return figurer;
}

// Chooses the item of the window's period list (one of several where the list allows it).
template <class Vindu> void VelgRad(Vindu& vindu, const QString& tekst)
{
    const QList<QListWidgetItem*> treff = vindu.ListBox1()->findItems(tekst, Qt::MatchExactly);
    QVERIFY2(!treff.isEmpty(), qPrintable(tekst));
    if (vindu.ListBox1()->selectionMode() == QAbstractItemView::SingleSelection)
        vindu.ListBox1()->setCurrentItem(treff.front());
    treff.front()->setSelected(true);
}

// Runs a program of the report frame as the user does: start-up, choices, Start.
template <class Vindu>
void KjoerRamme(Kjoering& k, const std::function<void(Vindu&)>& velg, bool medFelt,
                const std::function<QMap<int, QStringList>(const QString&)>& les = CsvFigurer)
{
    Vindu vindu;
    QVERIFY(vindu.FormCreate());
    vindu.show();
    velg(vindu);
    if (medFelt)
        VelgFelt(vindu, {});
    vindu.Start();
    k.utdata = vindu.sisteUtdatafil();
    k.utelatte = vindu.utelatte();
    if (!k.utdata.isEmpty())
        k.figurer = les(k.utdata);
}

void Kjoer(Program program, Kjoering& k)
{
    const auto tidsrom = [](auto& v) {
        v.DateTimePicker1()->setDate(QDate(2026, 1, 1));
        v.DateTimePicker2()->setDate(QDate(2026, 3, 31));
    };
    switch (program) {
    case Program::Timeliste:
        KjoerRamme<TInnUtRapForm1>(
            k,
            [&](TInnUtRapForm1& v) {
                tidsrom(v);
                v.TaMedInaktiveCheckBox()->setChecked(true);
            },
            true);
        break;
    case Program::Maaned:
        KjoerRamme<TMonthreportForm1>(
            k, [](TMonthreportForm1& v) { VelgRad(v, QStringLiteral("Mars 2026")); }, true);
        break;
    case Program::Aar:
        KjoerRamme<TYearreportForm1>(
            k, [](TYearreportForm1& v) { VelgRad(v, QStringLiteral("2026")); }, true);
        break;
    case Program::Timesum:
        KjoerRamme<THoursumForm1>(
            k,
            [&](THoursumForm1& v) {
                tidsrom(v);
                v.InaktiveCheckBox()->setChecked(true);
            },
            false);
        break;
    case Program::Overtid:
        KjoerRamme<UnderTestnavn<TOvertimestatForm1>>(
            k, [](TOvertimestatForm1& v) { v.InaktiveCheckBox()->setChecked(true); }, false);
        break;
    case Program::Fravaer:
        KjoerRamme<TAbsenceformForm1>(k, tidsrom, false);
        break;
    case Program::Ferie:
        KjoerRamme<UnderTestnavn<THolidayviewForm>>(
            k,
            [](THolidayviewForm& v) {
                for (const char* m : {"Januar 2026", "Februar 2026", "Mars 2026"})
                    VelgRad(v, QString::fromUtf8(m));
                v.TaMedInaktiveCheckBox()->setChecked(true);
            },
            false, ArkFigurer);
        break;
    case Program::Syke: {
        TSickStatForm vindu;
        vindu.FormCreate();
        vindu.show();
        vindu.KvartalComboBox()->setCurrentText(QStringLiteral("1. kvartal, 2026"));
        vindu.StartClick();
        k.utdata = vindu.sisteDokument();
        k.utelatte = vindu.utelatte();
        k.personer = vindu.TotaltAnsatteMed;
        break;
    }
    case Program::Sjekk: {
        // The check finds its data directory through its settings file, beside the program.
        QFile ini(Programkatalog + QStringLiteral("/KORVANTA.INI"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[INNSTILLINGER]\r\nDATAKATALOG=" + QFile::encodeName(Datakatalog) + "\r\n");
        ini.close();
        TKVCheckForm vindu;
        vindu.FormCreate();
        vindu.show();
        vindu.StartBitBtnClick();
        // Its report names what it found.
        k.utelatte = vindu.rapport().linjer();
        if (!k.utelatte.filter(QRegularExpression(QStringLiteral("^Rapporten (er ferdig|inneholdt)"))).isEmpty())
            k.utdata = QStringLiteral("rapportvinduet");
        break;
    }
    }
}

QString Programnavn(Program p)
{
    static const char* navn[] = {"sheetexport", "monthreport", "yearreport", "hoursum", "overtimestat",
                                 "absenceform", "holidayview", "sickstat",   "kvcheck"};
    return QString::fromLatin1(navn[static_cast<int>(p)]);
}

// A damaged employee-month as the warning names it: "Name: mm/yyyy", perhaps with why.
struct Navngitt {
    int nr = 0;
    int mnd = 0;
    int aar = 0;
};

bool TolkLinje(const QString& linje, Navngitt& n)
{
    static const QRegularExpression moenster(QStringLiteral("^(.*): (\\d\\d)/(\\d{4})( \\(.*\\))?$"));
    const QRegularExpressionMatch treff = moenster.match(linje);
    if (!treff.hasMatch())
        return false;
    n.nr = AnsattMedNavn(treff.captured(1));
    n.mnd = treff.captured(2).toInt();
    n.aar = treff.captured(3).toInt();
    return n.nr != 0;
}

// Makes the folder and its files unwritable for this process for as long as it lives: the mode bits
// for everybody, and for a test run as root also the capability that lets root write past them. It
// is dropped from this thread's effective set, the thread all the programs' file work runs in.
class Skrivebeskyttelse {
public:
    explicit Skrivebeskyttelse(const QString& katalog) : m_katalog(katalog)
    {
        QDirIterator it(katalog, QDir::Files | QDir::Hidden);
        while (it.hasNext())
            ::chmod(QFile::encodeName(it.next()).constData(), 0444);
        ::chmod(QFile::encodeName(katalog).constData(), 0555);
        if (::geteuid() == 0 && taEvne(false))
            m_evneTatt = true;
    }
    ~Skrivebeskyttelse()
    {
        if (m_evneTatt)
            taEvne(true);
        ::chmod(QFile::encodeName(m_katalog).constData(), 0755);
        QDirIterator it(m_katalog, QDir::Files | QDir::Hidden);
        while (it.hasNext())
            ::chmod(QFile::encodeName(it.next()).constData(), 0644);
    }
    Skrivebeskyttelse(const Skrivebeskyttelse&) = delete;
    Skrivebeskyttelse& operator=(const Skrivebeskyttelse&) = delete;

    // Nothing can be made in the folder, nor an existing file opened for writing.
    bool virker() const
    {
        const QByteArray ny = QFile::encodeName(m_katalog + QStringLiteral("/proeve"));
        const int fd = ::open(ny.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(ny.constData());
            return false;
        }
        const int gammel = ::open(QFile::encodeName(HentMaanedsfilnavn(3, 2026)).constData(), O_WRONLY);
        if (gammel >= 0) {
            ::close(gammel);
            return false;
        }
        return true;
    }

private:
    static bool taEvne(bool gi)
    {
        __user_cap_header_struct hode{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2] = {};
        if (::syscall(SYS_capget, &hode, data) != 0)
            return false;
        if (gi)
            data[0].effective |= 1u << CAP_DAC_OVERRIDE;
        else
            data[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        return ::syscall(SYS_capset, &hode, data) == 0;
    }

    QString m_katalog;
    bool m_evneTatt = false;
};

} // namespace

Q_DECLARE_METATYPE(Program)
Q_DECLARE_METATYPE(Skade)

// Every report program and the check without repair over the same damaged data directory: none of
// them changes a file of it (the current month aside, which the report frame makes when it is
// missing), each names the damaged employee-months, and every other employee's figures are those of
// the undamaged directory.
class TestSkadetData : public QObject {
    Q_OBJECT

    std::unique_ptr<Rapportmiljoe> m_r;
    std::unique_ptr<TempKatalog> m_logg;
    QMap<Program, Kjoering> m_grunnlag; // each program's run on the undamaged directory
    QByteArray m_mai;                   // the current month's file as the fixture made it

    // A fresh environment with the fixture, damaged as asked, the log kept apart from the data.
    void bygg(Skade skade)
    {
        m_r = std::make_unique<Rapportmiljoe>();
        m_logg = std::make_unique<TempKatalog>();
        Programkatalog = m_r->hjem.fil(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(Programkatalog));
        LoggKatalog = m_logg->sti();
        try {
            ByggGrunnlag();
        } catch (...) {
            QFAIL(qPrintable(m_r->miljoe.grensesnitt.alvorligeFeil.join(u'\n')));
        }
        m_mai = LesFil(HentMaanedsfilnavn(5, 2026));
        Skad(skade);
        // The desktop shows nothing, so the frame says where it saved each report.
        m_r->aapner.kanVise = false;
    }

    Kjoering kjoer(Program program)
    {
        Kjoering k;
        try {
            Kjoer(program, k);
        } catch (const std::exception& e) {
            k.alvorligeFeil << QString::fromLocal8Bit(e.what());
        }
        k.meldinger = m_r->miljoe.grensesnitt.meldinger;
        k.alvorligeFeil << m_r->miljoe.grensesnitt.alvorligeFeil;
        return k;
    }

    void rydd()
    {
        QDir::setCurrent(QDir::tempPath());
        FrigiAlleAnsatte();
        TomGruppeHurtigbuffer();
        AlleFravaerskoder.Done();
        m_r.reset();
        m_logg.reset();
    }

    static void programmer()
    {
        QTest::addColumn<Program>("program");
        for (Program p : {Program::Timeliste, Program::Maaned, Program::Aar, Program::Timesum, Program::Overtid,
                          Program::Fravaer, Program::Ferie, Program::Syke, Program::Sjekk})
            QTest::newRow(qPrintable(Programnavn(p))) << p;
    }

private slots:
    void cleanup() { rydd(); }

    // On a data directory nobody may write (the log in it too) every program gives its output; where
    // it would make the current month it says it could not, and goes on.
    void skrivebeskyttetKatalog_data() { programmer(); }

    void skrivebeskyttetKatalog()
    {
        QFETCH(Program, program);
        bygg(Skade::ManglerMaanedsfil);
        LoggKatalog = Datakatalog;
        const QMap<QString, QByteArray> foer = Filer(Datakatalog);
        Kjoering k;
        {
            Skrivebeskyttelse vern(Datakatalog);
            if (!vern.virker())
                QSKIP("This process can still write the folder after its mode bits and capability were taken");
            k = kjoer(program);
        }
        QVERIFY2(k.alvorligeFeil.isEmpty(), qPrintable(k.alvorligeFeil.join(u'\n')));
        QVERIFY2(!k.utdata.isEmpty(), qPrintable(k.meldinger.join(u'\n')));
        const bool lagerMaaned = program != Program::Ferie && program != Program::Syke && program != Program::Sjekk;
        const QStringList ikkeOpprettet =
            k.meldinger.filter(QStringLiteral("Klarer ikke opprette M2026-5.DTA i datakatalogen (I/O : 5)."));
        QCOMPARE(ikkeOpprettet.size(), lagerMaaned ? 1 : 0);
        if (program == Program::Sjekk)
            QCOMPARE(k.meldinger.filter(QStringLiteral("KVCHECK.LOG")).size(), 1);
        QCOMPARE(Filer(Datakatalog), foer);
    }

    void skadetKatalog_data()
    {
        QTest::addColumn<Program>("program");
        QTest::addColumn<Skade>("skade");
        const std::pair<Skade, const char*> skader[] = {
            {Skade::AvkuttetFil, "cut inside a record"},        {Skade::OedelagtPost, "record of 0xFF"},
            {Skade::KlokkebyteForStor, "clock byte 99"},        {Skade::ManglerMaanedsfil, "current month missing"},
            {Skade::ManglerGruppehode, "group header missing"},
        };
        for (Program p : {Program::Timeliste, Program::Maaned, Program::Aar, Program::Timesum, Program::Overtid,
                          Program::Fravaer, Program::Ferie, Program::Syke, Program::Sjekk})
            for (const auto& [skade, navn] : skader)
                QTest::addRow("%s, %s", qPrintable(Programnavn(p)), navn) << p << skade;
    }

    void skadetKatalog()
    {
        QFETCH(Program, program);
        QFETCH(Skade, skade);
        if (!m_grunnlag.contains(program)) {
            bygg(Skade::Ingen);
            const QMap<QString, QByteArray> foer = Filer(Datakatalog);
            const Kjoering grunnlag = kjoer(program);
            QVERIFY2(grunnlag.alvorligeFeil.isEmpty(), qPrintable(grunnlag.alvorligeFeil.join(u'\n')));
            QCOMPARE(grunnlag.utelatte.filter(QStringLiteral("klarer ikke lese")), QStringList());
            if (program != Program::Sjekk) {
                QCOMPARE(grunnlag.utelatte, QStringList());
                QVERIFY(!grunnlag.utdata.isEmpty());
            }
            // Kari and Per are in every report with rows (the absence form lists their holidays).
            if (program != Program::Syke && program != Program::Sjekk)
                QVERIFY2(!grunnlag.figurer.value(1).isEmpty() && !grunnlag.figurer.value(2).isEmpty(),
                         qPrintable(grunnlag.utdata));
            if (qEnvironmentVariableIsSet("SKADET_DATA_VIS"))
                qDebug() << grunnlag.figurer << grunnlag.personer;
            QMap<QString, QByteArray> etter = Filer(Datakatalog);
            etter.remove(QStringLiteral("KVCHECK.LOG"));
            QCOMPARE(etter, foer);
            m_grunnlag.insert(program, grunnlag);
            rydd();
        }
        const Kjoering& grunnlag = m_grunnlag[program];

        bygg(skade);
        const QMap<QString, QByteArray> foer = Filer(Datakatalog);
        const Kjoering k = kjoer(program);
        QVERIFY2(k.alvorligeFeil.isEmpty(), qPrintable(k.alvorligeFeil.join(u'\n')));
        if (qEnvironmentVariableIsSet("SKADET_DATA_VIS"))
            qDebug() << k.utelatte << k.meldinger << k.personer;

        // Every file as it was; the current month only made where it was missing, and whole.
        QMap<QString, QByteArray> etter = Filer(Datakatalog);
        etter.remove(QStringLiteral("KVCHECK.LOG"));
        const QString mai = QFileInfo(HentMaanedsfilnavn(5, 2026)).fileName();
        if (!foer.contains(mai) && etter.contains(mai)) {
            QVERIFY(program != Program::Ferie && program != Program::Syke && program != Program::Sjekk);
            QCOMPARE(etter.take(mai), m_mai);
        }
        QCOMPARE(etter.keys(), foer.keys());
        for (auto it = foer.begin(); it != foer.end(); ++it)
            QVERIFY2(etter.value(it.key()) == it.value(), qPrintable(it.key() + QStringLiteral(" was changed")));

        if (program == Program::Sjekk) {
            // The check names the damaged employees in its report and runs to its summary.
            QVERIFY2(k.utelatte.filter(QRegularExpression(QStringLiteral("^Rapporten (er ferdig|inneholdt)"))).size() ==
                         1,
                     qPrintable(k.utelatte.join(u'\n')));
            QSet<int> navngitt;
            for (const QString& l : k.utelatte) {
                if (l.contains(QStringLiteral(" klarer ikke lese record: ")) ||
                    l.contains(QStringLiteral("ikke eksisterende arbeidstidgruppe")))
                    navngitt.insert(AnsattMedNavn(
                        l.section(QStringLiteral(" klarer"), 0, 0).section(QStringLiteral(" er tilknyttet"), 0, 0)));
            }
            for (int nr : navngitt)
                QVERIFY2(Skadet(skade, nr, 3, 2026) || Skadet(skade, nr, 5, 2026), qPrintable(QString::number(nr)));
            QCOMPARE(navngitt.isEmpty(), skade == Skade::ManglerMaanedsfil);
            return;
        }

        // The warning names exactly what the damage touched, before the report is handed over.
        QList<Navngitt> navngitt;
        QSet<int> navngitteAnsatte;
        for (const QString& linje : k.utelatte) {
            Navngitt n;
            QVERIFY2(TolkLinje(linje, n), qPrintable(linje));
            QVERIFY2(Skadet(skade, n.nr, n.mnd, n.aar), qPrintable(linje));
            navngitt << n;
            navngitteAnsatte.insert(n.nr);
        }
        QCOMPARE(navngitt.isEmpty(), skade == Skade::ManglerMaanedsfil);
        const QString overskrift = skade == Skade::ManglerGruppehode
                                       ? QStringLiteral("Arbeidstidgruppen mangler, så disse månedene er regnet "
                                                        "uten arbeidstid:")
                                       : QStringLiteral("Disse timelistene er korrupte og ble ikke tatt med i "
                                                        "rapporten:");
        const qsizetype varsel = k.meldinger.indexOf(overskrift + u'\n' + k.utelatte.join(u'\n'));
        QCOMPARE(varsel >= 0, !navngitt.isEmpty());
        const QList<qsizetype> lagret = [&] {
            QList<qsizetype> plasser;
            for (qsizetype i = 0; i < k.meldinger.size(); ++i)
                if (k.meldinger[i].startsWith(QStringLiteral("Rapporten er lagret i ")))
                    plasser << i;
            return plasser;
        }();
        if (program != Program::Syke) {
            QCOMPARE(lagret.size(), 1);
            QVERIFY2(varsel < lagret.front(), qPrintable(k.meldinger.join(u'\n')));
        }

        if (program == Program::Syke) {
            // Only employees whose quarter could be read count as persons.
            QCOMPARE(k.personer, grunnlag.personer - static_cast<int>(navngitteAnsatte.size()));
            QVERIFY(!k.utdata.isEmpty());
            return;
        }
        // Nobody else's figures changed, and nobody's changed unnamed.
        QVERIFY(!k.utdata.isEmpty());
        for (auto it = Etternavn().begin(); it != Etternavn().end(); ++it) {
            const int nr = it.key();
            if (k.figurer.value(nr) != grunnlag.figurer.value(nr))
                QVERIFY2(navngitteAnsatte.contains(nr),
                         qPrintable(it.value() + QStringLiteral(":\n") + k.figurer.value(nr).join(u'\n') +
                                    QStringLiteral("\nwas\n") + grunnlag.figurer.value(nr).join(u'\n')));
            if (!Skadet(skade, nr, 3, 2026) && !Skadet(skade, nr, 5, 2026))
                QCOMPARE(k.figurer.value(nr), grunnlag.figurer.value(nr));
        }
    }
};

QTEST_MAIN(TestSkadetData)
#include "tst_SkadetData.moc"
