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
#include "core/data/Takt.h"
#include "core/data/TypetFil.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "reports/check/TKVCheckForm.h"
#include "reports/check/TValgForm.h"
#include "tests/reports/Rapporttest.h"
#include "tests/reports/Smtptjener.h"
#include "tests/reports/check/tst_KVCheck_Fikstur.h"
#include "tests/support/Skjermbilde.h"

namespace {

// Every file of the folder but the log, by name.
QMap<QString, QByteArray> filer(const QString& katalog)
{
    QMap<QString, QByteArray> alle;
    QDirIterator it(katalog, QDir::Files);
    while (it.hasNext()) {
        const QString sti = it.next();
        if (it.fileName() != QStringLiteral("KVCHECK.LOG"))
            alle.insert(it.fileName(), LesFil(sti));
    }
    return alle;
}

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

} // namespace

class TestKVCheck : public QObject {
    Q_OBJECT

    std::unique_ptr<Rapportmiljoe> m_r;
    std::unique_ptr<TKVCheckForm> m_vindu;
    QString m_katalog;

    // The data directory as the program finds it: through DATAKATALOG in its settings file.
    void aapne(const QStringList& argumenter = {}, const QByteArray& innstillinger = {})
    {
        SettKommandolinje(argumenter);
        QFile ini(Programkatalog + QStringLiteral("/KORVANTA.INI"));
        ini.open(QIODevice::WriteOnly);
        ini.write("[INNSTILLINGER]\r\nDATAKATALOG=" + QFile::encodeName(m_katalog) + "\r\n" + innstillinger);
        ini.close();
        FrigiAlleAnsatte();
        TomGruppeHurtigbuffer();
        AlleFravaerskoder.Done();
        m_vindu = std::make_unique<TKVCheckForm>();
        m_vindu->FormCreate();
        m_vindu->show();
    }

    QByteArray logg() const { return LesFil(m_katalog + QStringLiteral("/KVCHECK.LOG")); }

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
        m_vindu.reset();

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
        m_vindu->ValgForm()->LokalAdminOutOfScopeCB()->setChecked(true);
        const QMap<QString, QByteArray> foer = filer(m_katalog);

        m_vindu->StartBitBtnClick();
        sammenlignLogg(navn + QStringLiteral("-foerst"));
        QCOMPARE(endredeFiler(foer, filer(m_katalog)), QStringList());
        QVERIFY(!m_vindu->Timer1()->isActive());
        const QList<Reparasjon> plan = m_vindu->sistePlan();
        QVERIFY(!plan.isEmpty());
        QCOMPARE(m_vindu->rapport().linjer().constLast(),
                 QStringLiteral("Rapporten er skrevet til tekstfilen ") + m_katalog + QStringLiteral("/KVCHECK.LOG"));

        m_vindu->CheckBox1()->setChecked(true);
        m_vindu->ValgForm()->ReparerCheckBox()->setChecked(true);
        m_vindu->StartBitBtnClick();
        sammenlignLogg(navn + QStringLiteral("-reparert"));
        // The same changes; their wording counts what is still missing when each is made.
        const auto hva = [](const QList<Reparasjon>& p) {
            QStringList ut;
            for (const Reparasjon& r : p)
                ut << QStringLiteral("%1 %2 %3").arg(r.art).arg(QFileInfo(r.filnavn).fileName()).arg(r.record);
            return ut;
        };
        QCOMPARE(hva(m_vindu->sistePlan()), hva(plan));
        QStringList planlagt;
        for (const Reparasjon& r : plan)
            planlagt << QFileInfo(r.filnavn).fileName();
        planlagt.removeDuplicates();
        planlagt.sort();
        const QMap<QString, QByteArray> reparert = filer(m_katalog);
        QCOMPARE(endredeFiler(foer, reparert), planlagt);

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
            Sjekkfikstur::kutt(HentMaanedsfilnavn(4, 2026), 3 * TimelisteFilRec::Storrelse);
        }
        aapne();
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
        QCOMPARE(maanedEtter.size(), 13LL * TimelisteFilRec::Storrelse);
        QCOMPARE(maanedEtter.left(maanedFoer.size()), maanedFoer);
        AnsattStatus forventet = siriFoer;
        forventet.SisteStemplingDag = forventet.SisteStemplingMnd = forventet.SisteStemplingAar = 0;
        QCOMPARE(lesStatus(m_katalog, 6), forventet);
        QCOMPARE(lesStatus(m_katalog, 6).TelefonNr1, QByteArray("55501234"));
        QCOMPARE(QFileInfo(m_katalog + QStringLiteral("/STATUS3.DTA")).size(), 13LL * AnsattStatus::Storrelse);
    }

    // Another program stamps Siri between the check's read and its repair: what it wrote is kept.
    void reparasjonMensEnAnnenStempler_data()
    {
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
        m_vindu->foerReparasjon = [&](const Reparasjon& r) {
            if (r.art != Reparasjon::NullstillSisteStempling)
                return;
            const pid_t barn = fork();
            if (barn == 0) {
                TypetFil fil;
                AapneFil(fil, AnsattStatus::Storrelse, r.filnavn, LesSkrivDelAlle);
                PostLaas laas(fil, r.record);
                AnsattStatus s;
                AnsattStatus::Post post{};
                fil.lesPost(r.record, post.data());
                PakkUtStatus(post.data(), AnsattStatus::Storrelse, s);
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
                _exit(0);
            }
            int status = 0;
            waitpid(barn, &status, 0);
            stemplet = lesStatus(m_katalog, r.record);
        };
        m_vindu->StartBitBtnClick();
        QCOMPARE(stemplet.Inne, std::uint8_t(1));
        AnsattStatus forventet = stemplet;
        if (!rettDato)
            forventet.SisteStemplingDag = forventet.SisteStemplingMnd = forventet.SisteStemplingAar = 0;
        QCOMPARE(lesStatus(m_katalog, 6), forventet);
        QCOMPARE(lesStatus(m_katalog, 6).Avspasering, 7.25);
    }

    // A press of "&Avbryt" stops the run at its next employee wherever it is: nothing more is
    // reported, and there is no summary, log, mail or repetition.
    void avbrytISeksjon_data()
    {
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
        m_vindu->ValgForm()->ServerEdit()->setText(tjener.adresse());
        m_vindu->ValgForm()->epostEdit()->setText(QStringLiteral("drift@example.no"));
        QStringList etterTrykk;
        bool trykket = false;
        m_vindu->etterLinje = [&](const QString& linje) {
            if (trykket)
                etterTrykk << linje;
            if (!trykket && linje == ved) {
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
        QVERIFY(m_vindu->Startet() && m_vindu->Lukk());
        QCOMPARE(m_vindu->AvbrytBitBtn()->text(), QStringLiteral("&Lukk"));
        QCOMPARE(m_vindu->rapport().linjer().value(1),
                 QStringLiteral("Trykk på Start knappen for å starte helsesjekk av Korvanta databasen."));
        m_vindu->AvbrytBitBtn()->click();
        QVERIFY(!m_vindu->isVisible());
    }

    // The run started by the button answers the buttons on its beat: "&Avbryt" clicked while the
    // month files are checked (the click waits in the queue, as a real one does while the run holds
    // the program) stops the run there. A second click on Start meanwhile starts nothing.
    void avbrytMensKjoeringenHolderProgrammet()
    {
        byggFeilfikstur();
        aapne();
        bool koet = false;
        int kjoeringer = 0;
        m_vindu->etterLinje = [&](const QString& linje) {
            if (linje.contains(QStringLiteral("KV-CHECK")))
                ++kjoeringer;
            if (!koet && linje.startsWith(QStringLiteral("Sjekker recordnr i : M"))) {
                koet = true;
                QTimer::singleShot(0, m_vindu.get(), [this] {
                    QTest::mouseClick(m_vindu->StartBitBtn(), Qt::LeftButton);
                    QTest::mouseClick(m_vindu->AvbrytBitBtn(), Qt::LeftButton);
                });
            }
            // The beat comes with every line.
            m_r->klokke.flytt(Takt::StandardMs);
        };
        QTest::mouseClick(m_vindu->StartBitBtn(), Qt::LeftButton);
        // The run begins once the click has been handled.
        QVERIFY(!m_vindu->Startet());
        QTRY_VERIFY(m_vindu->Lukk());
        QTRY_COMPARE(m_vindu->AvbrytBitBtn()->text(), QStringLiteral("&Lukk"));
        QVERIFY(m_vindu->Startet());
        QCOMPARE(kjoeringer, 1);
        QVERIFY(!QFile::exists(m_katalog + QStringLiteral("/KVCHECK.LOG")));
        QVERIFY(!m_vindu->Timer1()->isActive());
        QCOMPARE(m_vindu->rapport().linjer().value(1),
                 QStringLiteral("Trykk på Start knappen for å starte helsesjekk av Korvanta databasen."));
        QVERIFY(m_vindu->isVisible());
    }

    // A run is never started inside a run, neither by the button nor by the timer.
    void ingenKjoeringIEnKjoering()
    {
        Maanedsfikstur::Bygg();
        aapne();
        int starter = 0;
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
        QVERIFY(m_vindu->Timer1()->interval() <= 60000);
        QVERIFY(tjener.post().isEmpty());
        QVERIFY(!m_vindu->Startet());
        QCOMPARE(m_vindu->AvbrytBitBtn()->text(), QStringLiteral("&Lukk"));
        const QStringList foerste = m_vindu->rapport().linjer();

        m_r->klokke.flytt(static_cast<qint64>(minutter) * 60000 - 1);
        m_vindu->Timer1Timer();
        QCOMPARE(m_vindu->rapport().linjer(), foerste);

        m_r->klokke.flytt(1);
        m_vindu->Timer1Timer();
        const QStringList andre = m_vindu->rapport().linjer();
        QVERIFY(andre.first().contains(QStringLiteral("KV-CHECK")));
        QCOMPARE(andre.count(QStringLiteral("*** SJEKK STATUSFIL ***")), 1);
        QVERIFY(m_vindu->Timer1()->isActive());

        // A difference found by the recalculation ends the repetition and sends the mail.
        DataPrefiks = m_katalog + u'/';
        LesTimeliste(6, 5, 2026);
        TimelisteBuffer.FlexitidHitilMnd += 5;
        SkrivTimeliste(6, 5, 2026);
        // The wall clock is put back to the same day, so the month of the difference is the one checked.
        m_r->klokke.flytt(static_cast<qint64>(minutter) * 60000);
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
        m_vindu->ValgForm()->ServerEdit()->setText(QStringLiteral(" ") + tjener.adresse() + QStringLiteral(" "));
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
        QVERIFY(m.startsWith("Date: 12 May 2026 10:00:"));
        QVERIFY(m.endsWith(
            "\r\n\r\nProgrammet er stoppet pga feil. Se konsoll eller tekstfil KVCHECK.LOG i datakatalogen.\r\n"));
        QVERIFY(m_r->miljoe.grensesnitt.meldinger.isEmpty());
    }

    // A mail that cannot go is told to the user; the log is written and the repetition stays off.
    void epostFeiler_data()
    {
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

QTEST_MAIN(TestKVCheck)
#include "tst_KVCheck.moc"
