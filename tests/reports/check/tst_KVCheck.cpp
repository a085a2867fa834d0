/*
 * Runs the database health check from its window on fixture files with known damage, and compares
 * its report, log, mail and changed files with what is expected. Each test builds files, opens the
 * window with aapne, sets its boxes and calls StartBitBtnClick, which has finished the run when it
 * returns. The hooks foerReparasjon and etterLinje let a test step in during a run, and other
 * processes play the programs that stamp or hold locks meanwhile. Snapshots of the data directory
 * before and after a run show which files it touched. The clock, the waiting and the mail server
 * belong to the test, so no run depends on the real time.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <sys/wait.h>
#include <unistd.h>

#include "core/data/AnsattStatus.h"
#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/LaasFil.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/data/TypetFil.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "reports/check/TKVCheckForm.h"
#include "reports/check/TValgForm.h"
#include "tests/reports/Rapporttest.h"
#include "tests/reports/Smtptjener.h"
#include "tests/reports/check/tst_KVCheck_Fikstur.h"
#include "tests/support/Laasprove.h"
#include "tests/support/Skjermbilde.h"

namespace {

// Every file of the folder but the log and the lock files (which mean nothing while nobody holds
// them), by name.
QMap<QString, QByteArray> filer(const QString& katalog)
{
    QMap<QString, QByteArray> alle;
    QDirIterator it(katalog, QDir::Files);
    while (it.hasNext()) {
        const QString sti = it.next();
        if (it.fileName() != QStringLiteral("KVCHECK.LOG") && !it.fileName().endsWith(QStringLiteral(".LCK")))
            alle.insert(it.fileName(), LesFil(sti));
    }
    return alle;
}

// The first pass takes the names whose bytes differ, where a name missing before counts as empty;
// the second takes the names that are gone. The result is sorted so that it can be compared with a
// sorted list of planned files.
QStringList endredeFiler(const QMap<QString, QByteArray>& foer, const QMap<QString, QByteArray>& etter)
{
    QStringList endret;
    for (auto it = etter.begin(); it != etter.end(); ++it)
        if (foer.value(it.key()) != it.value())
            endret << it.key();
    for (auto it = foer.begin(); it != foer.end(); ++it)
        if (!etter.contains(it.key()))
            endret << it.key();
    endret.sort();
    return endret;
}

QString forventetMappe()
{
    return QStringLiteral(KORVANTA_FIXTURES "/kvcheck");
}

// Records lie in employee number order from number 0, so number 6 starts after six whole records.
// Reading from the file, and not through the program's own record functions, shows what is really
// stored.
AnsattStatus lesStatus(const QString& katalog, int nr)
{
    QFile f(katalog + QStringLiteral("/STATUS3.DTA"));
    f.open(QIODevice::ReadOnly);
    f.seek(static_cast<qint64>(nr) * AnsattStatus::Storrelse);
    const QByteArray b = f.read(AnsattStatus::Storrelse);
    AnsattStatus s;
    PakkUtStatus(reinterpret_cast<const unsigned char*>(b.constData()), static_cast<int>(b.size()), s);
    return s;
}

// Gives the bytes that are there: fewer than a record where the file ends inside it, and none past
// the end. Held records that are cut or not yet written can thus be compared before and after a
// run like whole ones.
QByteArray post(const QString& filnavn, int nr, int stoerrelse)
{
    QFile f(filnavn);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(static_cast<qint64>(nr) * stoerrelse))
        return {};
    return f.read(stoerrelse);
}

// The mails the server took, their messages only.
QByteArrayList meldinger(const Smtptjener& tjener)
{
    QByteArrayList ut;
    for (const Smtptjener::Post& p : tjener.post())
        ut << p.melding;
    return ut;
}

} // namespace

class TestKVCheck : public QObject {
    Q_OBJECT

    std::unique_ptr<Rapportmiljoe> m_r;
    // The window works on the directory and services of m_r, so it has to be destroyed before
    // them; cleanup does so explicitly.
    std::unique_ptr<TKVCheckForm> m_vindu;
    QString m_katalog;

    // The data directory as the program finds it: through DATAKATALOG in its settings file.
    void aapne(const QStringList& argumenter = {}, const QByteArray& innstillinger = {})
    {
        // Command line and settings file must be in place before FormCreate, which is called by
        // hand here. The argument decides whether and how CheckBox1 is offered.
        SettKommandolinje(argumenter);
        QFile ini(Programkatalog + QStringLiteral("/KORVANTA.INI"));
        ini.open(QIODevice::WriteOnly);
        // The extra settings land in the same section as DATAKATALOG, so they are plain key lines,
        // each with its own CR LF.
        ini.write("[INNSTILLINGER]\r\nDATAKATALOG=" + QFile::encodeName(m_katalog) + "\r\n" + innstillinger);
        ini.close();
        // The fixture builders leave employees, groups and codes in memory. They are dropped so
        // that the window starts from the files, including the damage done to them.
        FrigiAlleAnsatte();
        TomGruppeHurtigbuffer();
        AlleFravaerskoder.Done();
        m_vindu = std::make_unique<TKVCheckForm>();
        m_vindu->FormCreate();
        m_vindu->show();
    }

    QByteArray logg() const { return LesFil(m_katalog + QStringLiteral("/KVCHECK.LOG")); }

    // The data directory differs from run to run and is replaced by a fixed mark before the
    // comparison. On a difference the log is saved outside the test's own directory, which lets it
    // be compared with the expected file afterwards. QCOMPARE returns from this helper only; the
    // caller goes on with its next step.
    void sammenlignLogg(const QString& navn)
    {
        QByteArray faktisk = logg();
        faktisk.replace(QFile::encodeName(m_katalog), "{KATALOG}");
        const QString fil = forventetMappe() + u'/' + navn + QStringLiteral(".log");
        const QByteArray forventet = LesFil(fil);
        if (faktisk != forventet) {
            QFile ut(QDir::tempPath() + QStringLiteral("/kvcheck-") + navn + QStringLiteral(".log"));
            ut.open(QIODevice::WriteOnly);
            ut.write(faktisk);
            qWarning("%s differs; this run's log is in %s", qPrintable(fil), qPrintable(ut.fileName()));
        }
        QCOMPARE(faktisk, forventet);
    }

    void byggFeilfikstur() { Sjekkfikstur::Bygg(); }

private slots:
    void init()
    {
        m_r = std::make_unique<Rapportmiljoe>();
        m_katalog = m_r->katalog.sti();
    }

    void cleanup()
    {
        // The window goes first, while what it uses still exists. The current directory is then
        // moved elsewhere, since the run makes the data directory the current one, and the process
        // should not stand in it when m_r is dropped.
        m_vindu.reset();
        QDir::setCurrent(QDir::tempPath());
        FrigiAlleAnsatte();
        TomGruppeHurtigbuffer();
        AlleFravaerskoder.Done();
        m_r.reset();
    }

    void startvindu()
    {
        Maanedsfikstur::Bygg();
        aapne();
        QCOMPARE(m_vindu->windowTitle(), QStringLiteral("KVCheck - Sjekk status av Korvanta databasen"));
        // The start text is the whole report before a run; avbrytISeksjon looks for the same
        // sentence to see that the window is back at its start.
        QCOMPARE(
            m_vindu->rapport().linjer(),
            QStringList(
                {QString(), QStringLiteral("Trykk på Start knappen for å starte helsesjekk av Korvanta databasen.")}));
        QVERIFY(m_vindu->CheckBox1()->isHidden());
        QCOMPARE(m_vindu->AvbrytBitBtn()->text(), QStringLiteral("&Lukk"));
        QVERIFY(!m_vindu->Timer1()->isActive());
        const TValgForm& v = *m_vindu->ValgForm();
        QCOMPARE(v.windowTitle(), QStringLiteral("Innstillinger for KVCheck"));
        QCOMPARE(v.CheckBox5()->text(), QStringLiteral("\"Rekalkuler totaler\" test"));
        QCOMPARE(v.LokalAdminOutOfScopeCB()->text(), QStringLiteral("\"Lokal admin endring utenom egen avd.\"  test"));
        QCOMPARE(v.SpinEdit1()->value(), 60);
        QCOMPARE(v.SpinEdit1()->minimum(), 2);
        QCOMPARE(v.SpinEdit1()->maximum(), 60000);
        QVERIFY(!v.LokalAdminOutOfScopeCB()->isChecked() && !v.ReparerCheckBox()->isChecked());
        Skjermbilde(*m_vindu->ValgForm(), QStringLiteral("kvcheck-innstillinger"));
        // The old window is destroyed by hand here. The assignment in aapne builds the new one
        // before it lets go of the old, so two windows would exist for a moment.
        m_vindu.reset();

        // UTVIDSTATUSFIL offers to extend the status file as well, while another argument, here X,
        // offers only to overwrite wrong data. Without an argument the box is hidden.
        aapne({QStringLiteral("UTVIDSTATUSFIL")});
        QVERIFY(!m_vindu->CheckBox1()->isHidden());
        QCOMPARE(m_vindu->CheckBox1()->text(), QStringLiteral("Utvid STATUS3.DTA og rett opp feil ved behov"));
        m_vindu.reset();
        aapne({QStringLiteral("X")});
        QCOMPARE(m_vindu->CheckBox1()->text(), QStringLiteral("Rett opp feil ved å skrive over ukorrekte data"));
    }

    // The first run finds the damage (with the first argument also what each repair would do) and
    // writes nothing but the log; the repair run changes exactly the files of that plan; a second
    // repair run finds nothing more to change.
    void loggOgReparasjon_data()
    {
        // The second column is the stem of the expected logs: vanlig gives vanlig-foerst,
        // vanlig-reparert and vanlig-andre.
        QTest::addColumn<QStringList>("argumenter");
        QTest::addColumn<QString>("navn");
        QTest::newRow("uten argument") << QStringList() << QStringLiteral("vanlig");
        QTest::newRow("med argument") << QStringList{QStringLiteral("X")} << QStringLiteral("argument");
        QTest::newRow("UTVIDSTATUSFIL") << QStringList{QStringLiteral("UTVIDSTATUSFIL")} << QStringLiteral("utvid");
    }
    void loggOgReparasjon()
    {
        QFETCH(QStringList, argumenter);
        QFETCH(QString, navn);
        byggFeilfikstur();
        aapne(argumenter);
        // This test is off when the window opens, and is turned on so that the expected logs cover
        // it too.
        m_vindu->ValgForm()->LokalAdminOutOfScopeCB()->setChecked(true);
        const QMap<QString, QByteArray> foer = filer(m_katalog);

        m_vindu->StartBitBtnClick();
        sammenlignLogg(navn + QStringLiteral("-foerst"));
        // The plan below is not empty, so this shows that the planned changes were only described
        // and not made. The log itself is left out by filer.
        QCOMPARE(endredeFiler(foer, filer(m_katalog)), QStringList());
        QVERIFY(!m_vindu->Timer1()->isActive());
        // Copied, because the next run makes a plan of its own, which is compared with this one
        // further down.
        const QList<Reparasjon> plan = m_vindu->sistePlan();
        QVERIFY(!plan.isEmpty());
        QCOMPARE(m_vindu->rapport().linjer().constLast(),
                 QStringLiteral("Rapporten er skrevet til tekstfilen ") + m_katalog + QStringLiteral("/KVCHECK.LOG"));

        // A repair needs both boxes. In the row without an argument CheckBox1 is hidden, but it is
        // set all the same.
        m_vindu->CheckBox1()->setChecked(true);
        m_vindu->ValgForm()->ReparerCheckBox()->setChecked(true);
        m_vindu->StartBitBtnClick();
        sammenlignLogg(navn + QStringLiteral("-reparert"));
        // The same changes; their wording counts what is still missing when each is made.
        const auto hva = [](const QList<Reparasjon>& p) {
            // Kind, file name and record number identify a repair. The description is left out: an
            // extension names the bytes still missing, and that number falls once an earlier
            // repair has made the same file longer.
            QStringList ut;
            for (const Reparasjon& r : p)
                ut << QStringLiteral("%1 %2 %3").arg(r.art).arg(QFileInfo(r.filnavn).fileName()).arg(r.record);
            return ut;
        };
        QCOMPARE(hva(m_vindu->sistePlan()), hva(plan));
        QStringList planlagt;
        for (const Reparasjon& r : plan)
            planlagt << QFileInfo(r.filnavn).fileName();
        // Several repairs may touch one file, while the comparison of snapshots names it once, so
        // duplicates go and the order is made the same.
        planlagt.removeDuplicates();
        planlagt.sort();
        const QMap<QString, QByteArray> reparert = filer(m_katalog);
        QCOMPARE(endredeFiler(foer, reparert), planlagt);

        // The boxes are still set, so this is a full repair run on repaired files, and it must
        // leave each byte as it was.
        m_vindu->StartBitBtnClick();
        sammenlignLogg(navn + QStringLiteral("-andre"));
        QCOMPARE(endredeFiler(reparert, filer(m_katalog)), QStringList());
        Skjermbilde(*m_vindu, QStringLiteral("kvcheck-") + navn);
    }

    // The check reads months and year totals as they are: a missing current month or year-total
    // file stays missing, and a short one stays short.
    void leserUtenAaOppretteFiler_data()
    {
        QTest::addColumn<bool>("mangler");
        QTest::addColumn<QString>("linje");
        QTest::newRow("mai og TOT2026 mangler") << true << QStringLiteral("Sjekker årstotal filene ...");
        QTest::newRow("april er kort") << false << QStringLiteral("Lise Berg klarer ikke lese record: 4");
    }
    void leserUtenAaOppretteFiler()
    {
        QFETCH(bool, mangler);
        QFETCH(QString, linje);
        Maanedsfikstur::Bygg();
        if (mangler) {
            QFile::remove(HentMaanedsfilnavn(5, 2026));
            QFile::remove(HentAarstotalfilnavn(2026));
        } else {
            // Three records are left, numbers 0 to 2. Employee number 4 therefore has no record to
            // read, which the expected line reports.
            Sjekkfikstur::kutt(HentMaanedsfilnavn(4, 2026), 3 * TimelisteFilRec::Storrelse);
        }
        aapne();
        // Taken after the window is opened, so that only what the run itself does is compared.
        const QMap<QString, QByteArray> foer = filer(m_katalog);
        m_vindu->StartBitBtnClick();
        QCOMPARE(endredeFiler(foer, filer(m_katalog)), QStringList());
        QVERIFY(m_vindu->rapport().linjer().contains(linje));
    }

    // What the repairs keep: the bytes present of a record the file ends inside, and every field of
    // a status record but the three of the last stamping.
    void reparasjonenBeholderData()
    {
        byggFeilfikstur();
        const QByteArray maanedFoer = LesFil(HentMaanedsfilnavn(4, 2026));
        const AnsattStatus siriFoer = lesStatus(m_katalog, 6);
        aapne({QStringLiteral("UTVIDSTATUSFIL")});
        m_vindu->CheckBox1()->setChecked(true);
        m_vindu->ValgForm()->ReparerCheckBox()->setChecked(true);
        m_vindu->StartBitBtnClick();
        const QByteArray maanedEtter = LesFil(m_katalog + QStringLiteral("/M2026-4.DTA"));
        // The highest employee number is 12 and numbering starts at 0, so a file that reaches him
        // holds 13 records.
        QCOMPARE(maanedEtter.size(), 13LL * TimelisteFilRec::Storrelse);
        // The old file must be an exact prefix of the new one, also where it ended in the middle
        // of a record.
        QCOMPARE(maanedEtter.left(maanedFoer.size()), maanedFoer);
        AnsattStatus forventet = siriFoer;
        forventet.SisteStemplingDag = forventet.SisteStemplingMnd = forventet.SisteStemplingAar = 0;
        QCOMPARE(lesStatus(m_katalog, 6), forventet);
        // A fixed value besides the comparison above: two records read as blank would be equal
        // too.
        QCOMPARE(lesStatus(m_katalog, 6).TelefonNr1, QByteArray("55501234"));
        // The status file is extended by the same rule as the month file, up to and including
        // record 12.
        QCOMPARE(QFileInfo(m_katalog + QStringLiteral("/STATUS3.DTA")).size(), 13LL * AnsattStatus::Storrelse);
    }

    // Another program stamps Siri between the check's read and its repair: what it wrote is kept.
    void reparasjonMensEnAnnenStempler_data()
    {
        // Whether the other program's stamping also puts a valid date in place. If it does, the
        // reason for the repair is gone when the record is read again.
        QTest::addColumn<bool>("rettDato");
        QTest::newRow("stemplingen gir gyldig dato") << true;
        QTest::newRow("datoen er fortsatt ugyldig") << false;
    }
    void reparasjonMensEnAnnenStempler()
    {
        QFETCH(bool, rettDato);
        byggFeilfikstur();
        aapne({QStringLiteral("X")});
        m_vindu->CheckBox1()->setChecked(true);
        AnsattStatus stemplet;
        // Called before each repair, and it steps in only for the one that resets the last
        // stamping. It refers to local variables, so the run has to end before this method
        // returns.
        m_vindu->foerReparasjon = [&](const Reparasjon& r) {
            if (r.art != Reparasjon::NullstillSisteStempling)
                return;
            // A process of its own is needed because the other program takes the record lock
            // independently of this one. The child reads the record afresh under the lock, changes
            // it and writes it back.
            const pid_t barn = fork();
            if (barn == 0) {
                TypetFil fil;
                AapneFil(fil, AnsattStatus::Storrelse, r.filnavn, LesSkrivDelAlle);
                PostLaas laas(fil, r.record);
                AnsattStatus s;
                AnsattStatus::Post post{};
                fil.lesPost(r.record, post.data());
                PakkUtStatus(post.data(), AnsattStatus::Storrelse, s);
                // These three fields have nothing to do with the date of the last stamping. A
                // repair that wrote back the record the check had read earlier would lose them.
                s.Inne = 1;
                s.Avspasering = 7.25;
                s.TelefonNr2 = "4799";
                if (rettDato) {
                    s.SisteStemplingDag = 12;
                    s.SisteStemplingMnd = 5;
                    s.SisteStemplingAar = 2026;
                }
                PakkStatus(s, post);
                fil.skrivPost(r.record, post.data());
                // Ends the child at once, without the exit handlers and buffered output it
                // inherited from the test process.
                _exit(0);
            }
            int status = 0;
            // The repair goes on only when the child has ended, so its write lies between the
            // check's read and the repair. The record is then read back as the starting point for
            // what is expected.
            waitpid(barn, &status, 0);
            stemplet = lesStatus(m_katalog, r.record);
        };
        m_vindu->StartBitBtnClick();
        // Shows that the hook was reached and the child wrote; without this, the comparisons below
        // could hold for a run in which nobody stamped.
        QCOMPARE(stemplet.Inne, std::uint8_t(1));
        AnsattStatus forventet = stemplet;
        if (!rettDato)
            forventet.SisteStemplingDag = forventet.SisteStemplingMnd = forventet.SisteStemplingAar = 0;
        // With a valid date the record must stay exactly as the other program left it. With the
        // date still invalid only its three fields become 0.
        QCOMPARE(lesStatus(m_katalog, 6), forventet);
        QCOMPARE(lesStatus(m_katalog, 6).Avspasering, 7.25);
    }

    // A press of "&Avbryt" stops the run at its next employee wherever it is: nothing more is
    // reported, and there is no summary, log, mail or repetition.
    void avbrytISeksjon_data()
    {
        // ved is the report line at which the button is pressed, senere the start of a line that
        // would come if the run went on. April is checked before March, so the press at M2026-4
        // must keep M2026-3 away. In the last row that line is the time in the summary.
        QTest::addColumn<QString>("ved");
        QTest::addColumn<QString>("senere");
        QTest::newRow("1") << QStringLiteral("*** VIS ANTALL RECORDS I BRUK ***")
                           << QStringLiteral("*** SJEKK STATUSFIL ***");
        QTest::newRow("2") << QStringLiteral("*** SJEKK STATUSFIL ***")
                           << QStringLiteral("*** SJEKK MÅNEDSFILER (TIMELISTER) ***");
        QTest::newRow("3 måned") << QStringLiteral("Sjekker recordnr i : M2026-4.DTA")
                                 << QStringLiteral("Sjekker recordnr i : M2026-3.DTA");
        QTest::newRow("3 årstotal") << QStringLiteral("Sjekker recordnr i : TOT2026.DTA")
                                    << QStringLiteral("*** SJEKK ARBEIDSTIDGRUPPER ***");
        QTest::newRow("4") << QStringLiteral("*** SJEKK ARBEIDSTIDGRUPPER ***")
                           << QStringLiteral("*** FORETA REKALKULER TEST ***");
        QTest::newRow("5") << QStringLiteral("*** FORETA REKALKULER TEST ***") << QStringLiteral("Tid: ");
    }
    void avbrytISeksjon()
    {
        QFETCH(QString, ved);
        QFETCH(QString, senere);
        byggFeilfikstur();
        aapne();
        Smtptjener tjener;
        // Server and recipient are filled in so that a run with errors would send mail. Its
        // absence then comes from the press and not from missing addresses.
        m_vindu->ValgForm()->ServerEdit()->setText(tjener.adresse());
        m_vindu->ValgForm()->epostEdit()->setText(QStringLiteral("drift@example.no"));
        QStringList etterTrykk;
        bool trykket = false;
        // Called for each report line. Lines are collected before the test for the press, so the
        // line that triggers it is not counted among those after it.
        m_vindu->etterLinje = [&](const QString& linje) {
            if (trykket)
                etterTrykk << linje;
            if (!trykket && linje == ved) {
                // Set before the click, since the click may add lines and so call this function
                // again; those must count as coming after the press and must not press once more.
                trykket = true;
                m_vindu->AvbrytBitBtn()->click();
            }
        };
        QCOMPARE(m_vindu->AvbrytBitBtn()->text(), QStringLiteral("&Lukk"));
        m_vindu->StartBitBtnClick();
        QVERIFY(trykket);
        for (const QString& l : etterTrykk) {
            QVERIFY2(!l.startsWith(senere), qPrintable(l));
            QVERIFY2(!l.startsWith(QStringLiteral("Rapporten")), qPrintable(l));
        }
        QVERIFY(!QFile::exists(m_katalog + QStringLiteral("/KVCHECK.LOG")));
        QVERIFY(tjener.post().isEmpty());
        QVERIFY(!m_vindu->Timer1()->isActive());
        // An interrupted run leaves both of these true, while a run that reaches its end leaves
        // Startet false.
        QVERIFY(m_vindu->Startet() && m_vindu->Lukk());
        QCOMPARE(m_vindu->AvbrytBitBtn()->text(), QStringLiteral("&Lukk"));
        QCOMPARE(m_vindu->rapport().linjer().value(1),
                 QStringLiteral("Trykk på Start knappen for å starte helsesjekk av Korvanta databasen."));
        // The same button that interrupted the run closes the window once no run is going on.
        m_vindu->AvbrytBitBtn()->click();
        QVERIFY(!m_vindu->isVisible());
    }

    // A fault of one employee is his finding, never the end of the run: an employee whose group has
    // no header file (or is group 254) is named by the group check and left out of the
    // recalculation; a fault that shows only when his files are used (a header that cannot be
    // read) is reported under his name. Either way the others are still checked, and the run ends
    // with its summary, its log and its mail.
    void enAnsattsFeilStopperIkkeKjoeringen_data()
    {
        // The group number goes into the employee's period; 9 has no header file and 254 is not
        // allowed. The third row turns the group check off, so the recalculation itself has to
        // name the employee it leaves out.
        QTest::addColumn<int>("gruppe"); // Kari's group
        QTest::addColumn<bool>("gruppesjekk");
        QTest::addColumn<QStringList>("linjer");
        const QString katalog = QStringLiteral("Gjeldende katalog: {KATALOG}");
        QTest::newRow("gruppe uten hodefil")
            << 9 << true
            << QStringList{QStringLiteral("Kari Nordmann er tilknyttet en ikke eksisterende arbeidstidgruppe! "
                                          "Filnavn: ARBTID9.HDR"),
                           katalog, QStringLiteral("Rapporten inneholdt 1 feil.")};
        QTest::newRow("gruppe 254") << 254 << true
                                    << QStringList{QStringLiteral("Kari Nordmann er tilknyttet en ulovlig "
                                                                  "arbeidstidgruppe! ArbGNr=254"),
                                                   QStringLiteral("Rapporten inneholdt 1 feil.")};
        QTest::newRow("gruppesjekken er av")
            << 9 << false
            << QStringList{
                   QStringLiteral("Kari Nordmann er ikke rekalkulert: arbeidstidgruppen er ulovlig eller finnes ikke."),
                   QStringLiteral("Rapporten inneholdt 1 feil.")};
    }
    void enAnsattsFeilStopperIkkeKjoeringen()
    {
        QFETCH(int, gruppe);
        QFETCH(bool, gruppesjekk);
        QFETCH(QStringList, linjer);
        Maanedsfikstur::Bygg();
        LesAnsatte();
        // Kari worked on Monday, so her recalculation needs her day plan; Siri's stored flexitime is off.
        Stemplingsfikstur::settSisteStempling(1, QDate(2026, 5, 11));
        Stemplingsfikstur::skrivDag(1, QDate(2026, 5, 11), QStringLiteral("8 11.5L 12 16"));
        Sjekkfikstur::endrePeriode(1, [&](Gruppe& g) { g.GruppeNr = static_cast<std::uint8_t>(gruppe); });
        LesTimeliste(6, 5, 2026);
        // The stored flexitime is now 5 higher than the recalculation gives. The line about that
        // difference shows that a later employee was still checked after the first one failed.
        TimelisteBuffer.FlexitidHitilMnd += 5;
        SkrivTimeliste(6, 5, 2026);
        // The changed period and timesheet must be read from the files, not from what the setup
        // left in memory.
        FrigiAlleAnsatte();
        TomGruppeHurtigbuffer();
        aapne();
        m_vindu->ValgForm()->CheckBox4()->setChecked(gruppesjekk);
        Smtptjener tjener;
        m_vindu->ValgForm()->ServerEdit()->setText(tjener.adresse());
        m_vindu->ValgForm()->epostEdit()->setText(QStringLiteral("drift@example.no"));

        m_vindu->StartBitBtnClick();
        QCOMPARE(m_r->miljoe.grensesnitt.alvorligeFeil, QStringList());
        QCOMPARE(m_r->miljoe.grensesnitt.meldinger, QStringList());
        QStringList rapport = m_vindu->rapport().linjer();
        // The rows were written with a fixed mark for the directory, because QtTest builds them
        // before init makes the directory.
        rapport.replaceInStrings(m_katalog, QStringLiteral("{KATALOG}"));
        for (const QString& l : linjer)
            QVERIFY2(rapport.contains(l), qPrintable(l));
        // This error mark would mean that the faulty group had got through to the recalculation.
        QCOMPARE(rapport.filter(QStringLiteral("[E3]")), QStringList());
        QVERIFY(rapport.contains(QStringLiteral("Differanse (Fleksitid) funnet for bruker: Siri Aldri")));
        // The log is the report up to its own line.
        QCOMPARE(rapport.constLast(), QStringLiteral("Rapporten er skrevet til tekstfilen {KATALOG}/KVCHECK.LOG"));
        // The line that tells where the log was saved comes after the saving, so it is in the
        // report but not in the log. Without it the two have the same number of lines.
        rapport.removeLast();
        QByteArray lagret = logg();
        lagret.replace(QFile::encodeName(m_katalog), "{KATALOG}");
        QCOMPARE(Linjer(lagret).size(), rapport.size());
        // The log holds the text in the ANSI character set, so the expected line is converted
        // before the search.
        QVERIFY(lagret.contains(TekstTilAnsi(linjer.constFirst())));
        QCOMPARE(tjener.post().size(), 1);
        QVERIFY(!m_vindu->Timer1()->isActive());
        QVERIFY(!m_vindu->Startet());
    }

    // A repair that meets a fatal error of the data layer (here the month file has become
    // unreachable since it was read) ends only that employee's part: his line names the error and
    // the run goes on to its summary, log and mail. The file was tried again first, without the
    // test waiting.
    void feilUnderReparasjonGjelderBareDenAnsatte()
    {
        byggFeilfikstur();
        aapne({QStringLiteral("UTVIDSTATUSFIL")});
        m_vindu->CheckBox1()->setChecked(true);
        m_vindu->ValgForm()->ReparerCheckBox()->setChecked(true);
        Smtptjener tjener;
        m_vindu->ValgForm()->ServerEdit()->setText(tjener.adresse());
        m_vindu->ValgForm()->epostEdit()->setText(QStringLiteral("drift@example.no"));
        const QString april = m_katalog + QStringLiteral("/M2026-4.DTA");
        // Puts a directory in the place of the month file just before its first extension, after
        // the check has read the file. Opening it for writing then fails however often it is
        // tried. The isDir test makes the swap happen once; the next employee meets the directory
        // already there.
        m_vindu->foerReparasjon = [&](const Reparasjon& r) {
            if (r.art == Reparasjon::UtvidMaanedsfil && !QFileInfo(april).isDir()) {
                QFile::rename(april, april + QStringLiteral(".flyttet"));
                QDir().mkdir(april);
            }
        };
        m_vindu->StartBitBtnClick();
        const QStringList rapport = m_vindu->rapport().linjer();
        const QString feil =
            QStringLiteral(" - feil under sjekken: Får ikke tilgang til register M2026-4.DTA. I/O : 5");
        // Employees 7 and 12 both need the April file extended and each gets the error under his
        // own name. The lines after them show that the earlier months and the recalculation are
        // still reached.
        QVERIFY(rapport.contains(QStringLiteral("Leif Sluttet") + feil));
        QVERIFY(rapport.contains(QStringLiteral("Tor Langt") + feil));
        QVERIFY(rapport.contains(QStringLiteral("Sjekker recordnr i : M2026-3.DTA")));
        QVERIFY(rapport.contains(QStringLiteral("Differanse (Fleksitid) funnet for bruker: Siri Aldri")));
        QVERIFY(logg().contains(TekstTilAnsi(QStringLiteral("Tor Langt") + feil)));
        // The waits between the attempts are noted here instead of slept, so a list that is not
        // empty proves that the file was tried again.
        QVERIFY(!m_r->miljoe.venteTider.isEmpty());
        QCOMPARE(m_r->miljoe.grensesnitt.alvorligeFeil, QStringList());
        QVERIFY(!ProgramAvsluttes);
        QCOMPARE(tjener.post().size(), 1);
    }

    // A fault that makes the whole check impossible ends the run at once with that fault as its
    // finding: the summary, the log where the data directory is there to hold it, and the mail;
    // the program keeps running.
    void helsesjekkenKanIkkeUtfoeres_data()
    {
        QTest::addColumn<bool>("katalogBorte");
        // The path stays as %1 because the rows are built before init makes the directory; the
        // test fills it in.
        QTest::addColumn<QString>("linje"); // %1 is the data directory
        QTest::newRow("FASTDATA.DTA mangler")
            << false << QStringLiteral("Helsesjekken kan ikke utføres: [8D] Finner ikke filen FASTDATA.DTA !");
        QTest::newRow("datakatalogen er borte")
            << true << QStringLiteral("Helsesjekken kan ikke utføres: ") + TekstIngenDatakatalog(QStringLiteral("%1"));
    }
    void helsesjekkenKanIkkeUtfoeres()
    {
        QFETCH(bool, katalogBorte);
        QFETCH(QString, linje);
        Maanedsfikstur::Bygg();
        // The settings file lies with the program, not in the data directory that goes away.
        Programkatalog = m_r->hjem.sti();
        aapne();
        Smtptjener tjener;
        m_vindu->ValgForm()->ServerEdit()->setText(tjener.adresse());
        m_vindu->ValgForm()->epostEdit()->setText(QStringLiteral("drift@example.no"));
        const QString borte = m_katalog + QStringLiteral("-borte");
        // The window is already open, so it has found its directory once; the fault arises between
        // opening and start.
        if (katalogBorte)
            QVERIFY(QDir().rename(m_katalog, borte));
        else
            QVERIFY(QFile::remove(m_katalog + QStringLiteral("/FASTDATA.DTA")));

        m_vindu->StartBitBtnClick();
        const QStringList rapport = m_vindu->rapport().linjer();
        if (katalogBorte) {
            // With the directory gone the log must not turn up elsewhere, neither under the new
            // name nor in the current directory. This is looked at before the directory is moved
            // back for cleanup.
            QVERIFY(!QFile::exists(borte + QStringLiteral("/KVCHECK.LOG")));
            QVERIFY(!QFile::exists(QDir::currentPath() + QStringLiteral("/KVCHECK.LOG")));
            QVERIFY(QDir().rename(borte, m_katalog));
            // The first two lines are the heading. What follows is compared in full: the fault, a
            // blank line, the count and the time, and no line about a saved log.
            QCOMPARE(rapport.mid(2),
                     (QStringList{linje.arg(m_katalog), QString(), QStringLiteral("Rapporten inneholdt 1 feil."),
                                  QStringLiteral("Tid: 12/5-2026 kl. 10:00:00")}));
        } else {
            // Here the directory exists, so the report goes on to tell of the log. Only the fault
            // and the blank line after it are compared, and the log must hold the fault too.
            QCOMPARE(rapport.mid(2, 2), (QStringList{linje, QString()}));
            QVERIFY(logg().contains(TekstTilAnsi(linje)));
        }
        QCOMPARE(m_r->miljoe.grensesnitt.alvorligeFeil, QStringList());
        QVERIFY(!ProgramAvsluttes);
        QCOMPARE(tjener.post().size(), 1);
        QVERIFY(!m_vindu->Timer1()->isActive());
        QVERIFY(!m_vindu->Startet());
        QCOMPARE(m_vindu->AvbrytBitBtn()->text(), QStringLiteral("&Lukk"));
    }

    // The repairs take the timesheet lock of every employee number whose records they write, as
    // every writer of his records does. Another program holds some of them: those records stay as
    // they are and the report and the mail name who holds them; the others are repaired.
    void reparasjonUnderAnnensLaas_data()
    {
        // Employee numbers separated by commas, in the form the other program takes them.
        QTest::addColumn<QString>("holdt");
        QTest::addColumn<QStringList>("iBruk");
        // The files end inside record 7, after 50 bytes of status and 100 bytes of April. A status
        // record is 154 bytes and a month record 3121, so finishing record 7 takes 104 and 3021
        // bytes.
        QTest::addColumn<qint64>("status"); // bytes of STATUS3.DTA afterwards
        QTest::addColumn<qint64>("april");  // bytes of M2026-4.DTA afterwards
        const QString holder = QStringLiteral("Feil: Timelisten er i bruk av Kåre Ås på arbeidsstasjon: PC7");
        const QString tor = QStringLiteral("Tor Langt - ved reparasjon: ");
        // Record 7 is finished first, so employee 12 lacks records 8 to 12: 5 times 154 is 770
        // bytes, and 5 times 3121 is 15605. With number 12 held the extension stops after record
        // 11, which leaves 12 whole records in each file.
        QTest::newRow("Siri og Tor")
            << QStringLiteral("6,12")
            << QStringList{QStringLiteral("Siri Aldri - ved reparasjon: dato for siste stempling i record 6 av "
                                          "STATUS3.DTA settes til 0 (ikke utført). ") +
                               holder,
                           tor +
                               QStringLiteral("STATUS3.DTA utvides med 770 byte, så record 12 blir hel (utført "
                                              "bare til og med record 11). ") +
                               holder,
                           tor +
                               QStringLiteral("M2026-4.DTA utvides med 15605 byte, så record 12 blir hel (utført "
                                              "bare til og med record 11). ") +
                               holder}
            << 12LL * AnsattStatus::Storrelse << 12LL * TimelisteFilRec::Storrelse;
        // A held number between the end of the file and the wanted record stops the extension
        // there. Records up to 8 are written, 9 in all, though the records from 10 on are held by
        // nobody: the file cannot grow past 9 without writing it.
        QTest::newRow("et nummer imellom")
            << QStringLiteral("9")
            << QStringList{tor +
                               QStringLiteral("STATUS3.DTA utvides med 770 byte, så record 12 blir hel (utført "
                                              "bare til og med record 8). Record 9: ") +
                               holder,
                           tor +
                               QStringLiteral("M2026-4.DTA utvides med 15605 byte, så record 12 blir hel (utført "
                                              "bare til og med record 8). Record 9: ") +
                               holder}
            << 9LL * AnsattStatus::Storrelse << 9LL * TimelisteFilRec::Storrelse;
        // The first record to finish is the held one, so neither file grows. The missing bytes for
        // employee 12 now include the rest of record 7: 104 + 770 is 874, and 3021 + 15605 is
        // 18626. His lines name record 7 because the hindrance is not his own number.
        QTest::newRow("Leif, som filene ender i")
            << QStringLiteral("7")
            << QStringList{QStringLiteral("Leif Sluttet - ved reparasjon: STATUS3.DTA utvides med 104 byte, så "
                                          "record 7 blir hel (ikke utført). ") +
                               holder,
                           tor +
                               QStringLiteral("STATUS3.DTA utvides med 874 byte, så record 12 blir hel (ikke "
                                              "utført). Record 7: ") +
                               holder,
                           QStringLiteral("Leif Sluttet - ved reparasjon: M2026-4.DTA utvides med 3021 byte, så "
                                          "record 7 blir hel (ikke utført). ") +
                               holder,
                           tor +
                               QStringLiteral("M2026-4.DTA utvides med 18626 byte, så record 12 blir hel (ikke "
                                              "utført). Record 7: ") +
                               holder}
            << 7LL * AnsattStatus::Storrelse + 50 << 7LL * TimelisteFilRec::Storrelse + 100;
    }
    void reparasjonUnderAnnensLaas()
    {
        QFETCH(QString, holdt);
        QFETCH(QStringList, iBruk);
        QFETCH(qint64, status);
        QFETCH(qint64, april);
        byggFeilfikstur();
        const QString statusfil = m_katalog + QStringLiteral("/STATUS3.DTA");
        const QString aprilfil = m_katalog + QStringLiteral("/M2026-4.DTA");
        QList<int> holdte;
        for (const QString& nr : holdt.split(u','))
            holdte << nr.toInt();
        QMap<int, QByteArray> foer;
        // Status and month bytes are joined to one value per held number. For number 12, past the
        // end of both files, that value is empty and must stay so.
        for (const int nr : holdte)
            foer[nr] = post(statusfil, nr, AnsattStatus::Storrelse) + post(aprilfil, nr, TimelisteFilRec::Storrelse);
        AnnetProgram annet(QStringLiteral("hold|%1|%2|Kåre Ås|PC7").arg(m_katalog, holdt));
        // Waits until the other process reports that it has its locks. Without this the run could
        // start first and repair the records.
        QCOMPARE(annet.linje(), QStringLiteral("holdt"));
        aapne({QStringLiteral("UTVIDSTATUSFIL")});
        m_vindu->CheckBox1()->setChecked(true);
        m_vindu->ValgForm()->ReparerCheckBox()->setChecked(true);
        Smtptjener tjener;
        m_vindu->ValgForm()->ServerEdit()->setText(tjener.adresse());
        m_vindu->ValgForm()->epostEdit()->setText(QStringLiteral("drift@example.no"));

        m_vindu->StartBitBtnClick();
        for (const int nr : holdte)
            QCOMPARE(post(statusfil, nr, AnsattStatus::Storrelse) + post(aprilfil, nr, TimelisteFilRec::Storrelse),
                     foer[nr]);
        // What nobody held is repaired.
        QCOMPARE(QFileInfo(statusfil).size(), status);
        QCOMPARE(QFileInfo(aprilfil).size(), april);
        // Number 6 lies inside the status file, so his date is reset unless his own lock is held,
        // whatever stops the extensions.
        if (!holdte.contains(6))
            QCOMPARE(lesStatus(m_katalog, 6).SisteStemplingAar, std::uint16_t(0));
        // The repaired April record must unpack. Of his status only 50 bytes were left, too few
        // for the first field, so the finished record equals a blank one.
        if (!holdte.contains(7)) {
            Tider leif;
            const QByteArray leifsApril = post(aprilfil, 7, TimelisteFilRec::Storrelse);
            QVERIFY(PakkUtTimeliste(reinterpret_cast<const unsigned char*>(leifsApril.constData()),
                                    static_cast<int>(leifsApril.size()), leif));
            QCOMPARE(lesStatus(m_katalog, 7), AnsattStatus());
        }

        const QByteArray lagret = logg();
        for (const QString& l : iBruk)
            QVERIFY2(lagret.contains(TekstTilAnsi(l)), qPrintable(l));
        // The rows list every line about a held lock, so the count rules out further ones.
        QCOMPARE(m_vindu->rapport().linjer().filter(QStringLiteral("i bruk av")).size(), iBruk.size());
        const QByteArrayList mail = meldinger(tjener);
        QCOMPARE(mail.size(), 1);
        // The mail is in UTF-8 while the log is in the ANSI character set, hence the different
        // conversions of the same lines.
        for (const QString& l : iBruk)
            QVERIFY2(mail[0].contains(l.toUtf8()), qPrintable(l));
        // The run let go of every lock it took; the other program still holds its own.
        for (int nr = 0; nr <= 12; ++nr)
            QVERIFY(!HarLaas(nr, 0));
        QByteArray navn;
        QByteArray stasjon;
        // Makes the lock question below go to this test's data directory.
        DataPrefiks = m_katalog + u'/';
        for (const int nr : holdte)
            QVERIFY(ErLaast(nr, 0, navn, stasjon));
        QCOMPARE(navn, TekstTilLagret(QStringLiteral("Kåre Ås")));
    }

    // A record the file ends inside keeps its whole fields; the field the file ends in, and all
    // after it, are the blank record's, so no value is half old and half blank (a telephone number
    // "90" followed by NULs).
    void fullfoertPostHarBlankeFelt_data()
    {
        // The message is whole from 81 bytes on and the telephone number at 102. So 92 keeps the
        // message alone, 102 keeps both and 40 keeps neither.
        QTest::addColumn<int>("kutt");           // bytes of Leif's status record left
        QTest::addColumn<QByteArray>("telefon"); // his first number after the repair
        QTest::newRow("inne i telefonnummeret") << 92 << QByteArray();
        QTest::newRow("etter telefonnummeret") << 102 << QByteArray("90123456");
        QTest::newRow("inne i meldingen") << 40 << QByteArray();
    }
    void fullfoertPostHarBlankeFelt()
    {
        QFETCH(int, kutt);
        QFETCH(QByteArray, telefon);
        Maanedsfikstur::Bygg();
        LesAnsatte();
        AnsattStatus s;
        LesStatusRecord(7, s);
        s.Melding = "Ute";
        s.TelefonNr1 = "90123456";
        SkrivStatusRecord(7, s);
        // Leif stamped on 1 and 2 April; his April record ends inside the directory entry of day 2.
        Stemplingsfikstur::skrivDag(7, QDate(2026, 4, 1), QStringLiteral("8 16"));
        Stemplingsfikstur::skrivDag(7, QDate(2026, 4, 2), QStringLiteral("9 15"));
        FrigiAlleAnsatte();
        // Seven whole records, 0 to 6, and the given number of bytes of record 7. The cut is made
        // after all writing, since a later write would fill the file up again.
        Sjekkfikstur::kutt(StatusFilnavn(), 7LL * AnsattStatus::Storrelse + kutt);
        Sjekkfikstur::kutt(HentMaanedsfilnavn(4, 2026), 7LL * TimelisteFilRec::Storrelse + 2936 + 4);
        aapne({QStringLiteral("UTVIDSTATUSFIL")});
        m_vindu->CheckBox1()->setChecked(true);
        m_vindu->ValgForm()->ReparerCheckBox()->setChecked(true);
        m_vindu->StartBitBtnClick();

        AnsattStatus forventet;
        if (kutt >= 81)
            forventet.Melding = "Ute";
        forventet.TelefonNr1 = telefon;
        QCOMPARE(lesStatus(m_katalog, 7), forventet);
        Tider leif;
        const QByteArray april = post(m_katalog + QStringLiteral("/M2026-4.DTA"), 7, TimelisteFilRec::Storrelse);
        // The record was cut inside the directory entry of day 2, and it has to unpack after the
        // repair.
        QVERIFY(PakkUtTimeliste(reinterpret_cast<const unsigned char*>(april.constData()),
                                static_cast<int>(april.size()), leif));
        // Day 1 lies wholly before the cut and keeps 8 to 16. Day 2 had 9 to 15, but its entry was
        // not whole, so it comes back as a blank day.
        QCOMPARE(leif.Dato[0].Stemplingstider[0], 8.0);
        QCOMPARE(leif.Dato[0].Stemplingstider[1], 16.0);
        QCOMPARE(leif.Dato[1].Stemplingstider[0], 0.0);
        QCOMPARE(leif.Dato[1].DagsStatus, ' ');
        QCOMPARE(leif.TimelisteDataVersjon, std::uint16_t(2));
    }

    // A run is never started inside a run, neither by the button nor by the timer.
    void ingenKjoeringIEnKjoering()
    {
        Maanedsfikstur::Bygg();
        aapne();
        int starter = 0;
        // The heading is written early in a run, so both ways to start are tried while it goes on.
        // If either were let through, the heading would come again and the count pass 1.
        m_vindu->etterLinje = [&](const QString& linje) {
            if (linje.contains(QStringLiteral("KV-CHECK"))) {
                ++starter;
                m_vindu->StartBitBtnClick();
                m_vindu->Timer1Timer();
            }
        };
        m_vindu->StartBitBtnClick();
        QCOMPARE(starter, 1);
    }

    // A clean run comes back after the interval on the clock, with an empty report; the timer only
    // counts, so the longest interval does not overflow it.
    void repetisjon_data()
    {
        // 60000 minutes are 3,600,000,000 milliseconds, more than the 2,147,483,647 a signed
        // 32-bit interval can hold.
        QTest::addColumn<int>("minutter");
        QTest::newRow("2") << 2;
        QTest::newRow("60000") << 60000;
    }
    void repetisjon()
    {
        QFETCH(int, minutter);
        Maanedsfikstur::Bygg();
        aapne();
        m_vindu->ValgForm()->SpinEdit1()->setValue(minutter);
        Smtptjener tjener;
        m_vindu->ValgForm()->ServerEdit()->setText(tjener.adresse());
        m_vindu->ValgForm()->epostEdit()->setText(QStringLiteral("drift@example.no"));
        m_vindu->StartBitBtnClick();
        QCOMPARE(
            m_vindu->rapport().linjer().constLast(),
            QStringLiteral("Merk: Rapporten startes automatisk igjen om %1 minutter hvis ikke dette vinduet lukkes.")
                .arg(minutter));
        QVERIFY(m_vindu->rapport().linjer().contains(QStringLiteral("Rapporten er ferdig, og ingen feil er funnet.")));
        QVERIFY(m_vindu->Timer1()->isActive());
        // The timer ticks at least once a minute, and the time for the next run is judged by the
        // clock on each tick.
        QVERIFY(m_vindu->Timer1()->interval() <= 60000);
        QVERIFY(tjener.post().isEmpty());
        QVERIFY(!m_vindu->Startet());
        QCOMPARE(m_vindu->AvbrytBitBtn()->text(), QStringLiteral("&Lukk"));
        const QStringList foerste = m_vindu->rapport().linjer();

        // One millisecond short of the interval a tick must leave the report alone; the next
        // millisecond starts the run. The cast comes before the multiplication, which would
        // overflow int for the longest interval.
        m_r->klokke.flytt(static_cast<qint64>(minutter) * 60000 - 1);
        m_vindu->Timer1Timer();
        QCOMPARE(m_vindu->rapport().linjer(), foerste);

        m_r->klokke.flytt(1);
        m_vindu->Timer1Timer();
        const QStringList andre = m_vindu->rapport().linjer();
        QVERIFY(andre.first().contains(QStringLiteral("KV-CHECK")));
        // Counted, not just looked for: a report that was not emptied first would hold the section
        // twice.
        QCOMPARE(andre.count(QStringLiteral("*** SJEKK STATUSFIL ***")), 1);
        QVERIFY(m_vindu->Timer1()->isActive());

        // A difference found by the recalculation ends the repetition and sends the mail.
        DataPrefiks = m_katalog + u'/';
        LesTimeliste(6, 5, 2026);
        TimelisteBuffer.FlexitidHitilMnd += 5;
        SkrivTimeliste(6, 5, 2026);
        // The wall clock is put back to the same day, so the month of the difference is the one checked.
        m_r->klokke.flytt(static_cast<qint64>(minutter) * 60000);
        // Moving the clock makes the interval pass; setting it changes only the date the check
        // sees. Without this, 60000 minutes, over 41 days, would carry the run past May.
        m_r->klokke.sett(QDateTime(QDate(2026, 5, 12), QTime(11, 0)));
        m_vindu->Timer1Timer();
        QVERIFY(m_vindu->rapport().linjer().contains(
            QStringLiteral("Differanse (Fleksitid) funnet for bruker: Siri Aldri")));
        QVERIFY(m_vindu->rapport().linjer().contains(QStringLiteral("Rapporten er ferdig, og ingen feil er funnet.")));
        QVERIFY(!m_vindu->Timer1()->isActive());
        QCOMPARE(tjener.post().size(), 1);
    }

    // The error mail: its envelope, headers and body.
    void feilepost()
    {
        byggFeilfikstur();
        aapne({}, "KVCHECK_AVSENDER=kvcheck@firma.example\r\n");
        Smtptjener tjener;
        // The spaces around the address must not keep the server from being found.
        m_vindu->ValgForm()->ServerEdit()->setText(QStringLiteral(" ") + tjener.adresse() + QStringLiteral(" "));
        // The semicolon separates two recipients. Each gets an envelope address of its own, and
        // the To header joins them with a comma.
        m_vindu->ValgForm()->epostEdit()->setText(QStringLiteral("drift@example.no; sjef@example.no"));
        m_vindu->StartBitBtnClick();
        const QList<Smtptjener::Post> post = tjener.post();
        QCOMPARE(post.size(), 1);
        QCOMPARE(post[0].til, (QList<QByteArray>{"<drift@example.no>", "<sjef@example.no>"}));
        const QByteArray m = post[0].melding;
        QVERIFY(m.contains("\r\nTo: drift@example.no, sjef@example.no\r\n"));
        QVERIFY(m.contains("\r\nSubject: Feil fra KVCHECK rapport\r\n"));
        QVERIFY(m.contains("\r\nContent-Type: text/plain; charset=UTF-8\r\n"));
        QVERIFY(m.contains("\r\nMessage-ID: <"));
        QCOMPARE(post[0].fra, QByteArray("<kvcheck@firma.example>"));
        QVERIFY(m.contains("\r\nFrom: <kvcheck@firma.example>\r\n"));
        // The seconds are left open; date, hour and minute come from the test clock.
        QVERIFY(m.startsWith("Date: 12 May 2026 10:00:"));
        QVERIFY(m.endsWith(
            "\r\n\r\nProgrammet er stoppet pga feil. Se konsoll eller tekstfil KVCHECK.LOG i datakatalogen.\r\n"));
        QVERIFY(m_r->miljoe.grensesnitt.meldinger.isEmpty());
    }

    // A mail that cannot go is told to the user; the log is written and the repetition stays off.
    void epostFeiler_data()
    {
        // nede means that nothing listens at the address. In the other rows the server answers but
        // must end up with no mail: one recipient is on its list of refusals, and the other holds
        // a line break, which in SMTP would begin a new command.
        QTest::addColumn<bool>("nede");
        QTest::addColumn<QString>("mottaker");
        QTest::newRow("tjeneren er nede") << true << QStringLiteral("drift@example.no");
        QTest::newRow("mottakeren avvises") << false << QStringLiteral("ukjent@example.no");
        QTest::newRow("linjeskift i adressen") << false << QStringLiteral("drift@example.no\r\nRCPT TO:<x@y.no>");
    }
    void epostFeiler()
    {
        QFETCH(bool, nede);
        QFETCH(QString, mottaker);
        byggFeilfikstur();
        aapne();
        // The server is started in each row, since that is how an address is obtained; dropping it
        // afterwards leaves a real address where nobody answers.
        auto tjener = std::make_unique<Smtptjener>(QList<QByteArray>{"<ukjent@example.no>"});
        const QString adresse = tjener->adresse();
        if (nede)
            tjener.reset();
        m_vindu->ValgForm()->ServerEdit()->setText(adresse);
        m_vindu->ValgForm()->epostEdit()->setText(mottaker);
        m_vindu->StartBitBtnClick();
        QCOMPARE(m_r->miljoe.grensesnitt.meldinger.size(), 1);
        QVERIFY(!logg().isEmpty());
        QVERIFY(!m_vindu->Timer1()->isActive());
        if (tjener)
            QVERIFY(tjener->post().isEmpty());
    }
};

// Written out instead of QTEST_MAIN because the same binary also serves as the second program.
// That choice has to be made before the application object and the tests exist, or the helper
// process would run the whole test again.
int main(int argc, char** argv)
{
    // The second program of the lock tests is this binary started again.
    if (ErLaasprove())
        return Laasprove();
    QApplication app(argc, argv);
    TestKVCheck test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_KVCheck.moc"
