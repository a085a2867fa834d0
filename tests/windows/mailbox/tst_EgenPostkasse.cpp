/*
 * Drives a personal mailbox dialog with Qt Test: a case builds a small directory of employees,
 * hands the dialog a script that reads and clicks its widgets, and then checks what was shown and
 * what was stored. Control runs from init through bygg and vis into the script, back to the
 * checks, and ends in cleanup. Much passes through process-wide state such as TimelisteBuffer,
 * InnloggetAnsatt, Oppsett and the active clock and calendar, so a month must be read into the
 * buffer before a day in it is changed and written. The same executable also plays another
 * program: started with --annen it performs one action on employee 1 in the same directory and
 * answers through its exit code.
 */
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <iostream>
#include <string>

#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/LaasFil.h"
#include "core/data/StandardMeldingListe.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppefiler.h"
#include "core/engine/List.h"
#include "core/engine/Postkasse.h"
#include "core/engine/Stempling.h"
#include "core/engine/StemplingsLaas.h"
#include "platform/IcsKalender.h"
#include "platform/Kalender.h"
#include "tests/support/Stemplingsfikstur.h"
#include "tests/support/TestMiljoe.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/Paaskjermtastatur.h"
#include "windows/common/TForm3.h"
#include "windows/mailbox/TForm8.h"
// Vindusstempling.h needs the info window complete.
#include "windows/stamping/TInfo.h"
#include "windows/stamping/Vindusstempling.h"

namespace {

// Wednesday; the next working day is Thursday 12 March.
const QDate Idag(2026, 3, 11);
// Times are stored as decimal hours, so an OK at this moment is expected as 10 + 20/60, about
// 10.333.
const QDateTime Naa(Idag, QTime(10, 20));
// Shared by bygg and LastDirectory, so both processes load a directory of the same size. Employee
// 1 owns the mailbox in these tests and employee 2 sends to it.
constexpr int Antall = 3;
// A code whose description holds parentheses of its own.
constexpr char Kurs = 'k';

// Keeps the tests silent. The one instance is a member of the test object and is installed once,
// so it outlives the cases.
struct StilleLyd final : Lydsignal {
    void pip() override {}
};

// A connected calendar with two coming appointments; it records what the window asks of it.
struct FalskKalender final : Kalender {
    // Always connected. Cases that want no calendar leave the active one unset instead of using
    // this class.
    bool tilkoblet() const override { return true; }
    QList<TMineOutlookAvtaler> avtaler(const QDateTime& fra, const QDateTime& til, int maks) override
    {
        // One string per call, for instance "2026-03-11T00:00:00..2026-03-14T00:00:00 30".
        // Comparing the list with a single entry therefore checks the range, the limit and that
        // the window asked just once.
        soek << fra.toString(Qt::ISODate) + QStringLiteral("..") + til.toString(Qt::ISODate) + QStringLiteral(" ") +
                    QString::number(maks);
        // The answer ignores the range asked for. The first appointment ends 14:50 the same day,
        // which a click must turn into a return at 14 and 50; the second runs over two days.
        return {{QStringLiteral("id-1"), QDateTime(Idag, QTime(12, 0)), QDateTime(Idag, QTime(14, 50)),
                 QStringLiteral("Kundemøte")},
                {QStringLiteral("id-2"), QDateTime(Idag.addDays(1), QTime(8, 0)),
                 QDateTime(Idag.addDays(2), QTime(16, 0)), QStringLiteral("Kurs i Bergen")}};
    }
    // Answers with a changed copy whatever id it is given: a new title and an end at 15:30 instead
    // of 14:50. That lets the test tell whether the window took over the returned appointment or
    // kept the one it had listed.
    std::optional<TMineOutlookAvtaler> visAvtale(const QString& id) override
    {
        viste << id;
        return TMineOutlookAvtaler{id, QDateTime(Idag, QTime(12, 0)), QDateTime(Idag, QTime(15, 30)),
                                   QStringLiteral("Kundemøte flyttet")};
    }
    Lagring lagFravaer(const QString& emne, const QString& tekst, const QDateTime& fra, const QDateTime& til) override
    {
        // Subject, text, start and end are joined into one string, so a single comparison covers
        // the whole request.
        laget << emne + QStringLiteral(" | ") + tekst + QStringLiteral(" | ") + fra.toString(Qt::ISODate) +
                     QStringLiteral(" | ") + til.toString(Qt::ISODate);
        return lagring;
    }
    // The answer lagFravaer gives to each request; no case here changes it.
    Lagring lagring{true, {}};
    QStringList soek;
    QStringList viste;
    QStringList laget;
};

// Gives a copy of one day, but reads the whole month into the global TimelisteBuffer on the way
// and so replaces what was there. Days count from 0 in the buffer: the 12th is Dato[11].
DagTider LesDag(int nr, const QDate& dato)
{
    LesTimeliste(nr, dato.month(), dato.year());
    return TimelisteBuffer.Dato[static_cast<std::size_t>(dato.day() - 1)];
}

SystemKontroll LesKontroll()
{
    // Without the file the default values stand, so a reading taken before the first notice can
    // still be compared with one taken after it.
    SystemKontroll k;
    // The fixture has no notice until a program writes one.
    if (FilFinnes(DataFilNavn(QStringLiteral("SYSTEM.CTL"))))
        LesSystemKontroll(k, true);
    return k;
}

// A message from employee fra to employee til at the given time, as a sender stores it.
void SendMelding(int fra, int til, const QString& tekst, const QTime& tid = QTime(9, 0))
{
    // Builds the record by hand and stores it through the recipient's mailbox, not the sender's.
    MeldingRec m;
    m.Avsender = static_cast<std::uint16_t>(fra);
    m.Dato = static_cast<std::uint16_t>(DagNr(Idag.day(), Idag.month(), Idag.year()));
    // Hours with a decimal fraction: 08:03 becomes 8 + 3/60 = 8.05.
    m.Klokkeslett = tid.hour() + tid.minute() / 60.0;
    // Message text is converted with TekstTilAnsi, while the status message and the day's remark
    // go through TekstTilLagret in these tests. Follow the field when adding a case.
    m.Tekst = TekstTilAnsi(tekst);
    Postkasse(FinnAnsatt(til), false).SendMelding(m);
    // The flag in the recipient's status record is a step of its own beside the mailbox.
    // slettVirkerPaaFokus expects it still to be 1 after cancel.
    SettNyMelding(*FinnAnsatt(til), true);
}

void LagGruppeUtenArbeidsdager()
{
    // bygg stores this group in every case, but employee 1 belongs to it only in the row that
    // passes gruppe 3, where the search for a next working day has to give up.
    auto g = InitGruppe(3, 0);
    g->Navn = QByteArray("Ingen");
    // The group and its week plan are stored by separate calls; both are needed for a complete
    // group.
    LagreGruppe(*g);
    LagreUkeplan(*g);
}

void LastKoder()
{
    // Adds the code to the list in memory and writes no file, which is why LastDirectory has to do
    // it as well as bygg.
    AlleFravaerskoder.Liste().push_back([] {
        Fravaerskode k;
        k.Internkode = Kurs;
        k.EndretInternkode = 'K';
        k.Kode = QByteArray("KUR");
        k.EndretKodenavn = QByteArray("kur");
        // The window's line becomes "Kurs (ekstern) (KUR)". Code that took the first parenthesis
        // would find "ekstern"; only the last one holds KUR.
        k.Tekst = QByteArray("Kurs (ekstern)");
        return k;
    }());
}

// The fixture as a program on the directory sees it; gruppe is employee 1's working-time group.
void LastDirectory(const QString& katalog, int gruppe)
{
    // Count, group and start date must match what bygg passed to byggKatalog, or the two processes
    // would work from different set-ups.
    Stemplingsfikstur::lastProgram(katalog, Antall, gruppe, QDate(2026, 1, 1));
    LastKoder();
}

} // namespace

// Qt Test runs the private slots as cases, those ending in _data supply their rows, and init and
// cleanup run around each row, so no row sees another's directory. aapneAdresse is a public slot
// and so is not taken for a case. A failed QVERIFY or QCOMPARE returns only from the function or
// lambda it stands in: after a failure inside a script or helper, the calling case goes on.
class TestEgenPostkasse : public QObject {
    Q_OBJECT

    TestMiljoe* m_miljoe = nullptr;
    // Owned from init to cleanup like m_miljoe, and deleted before it, the reverse of the order of
    // creation.
    TempKatalog* m_katalog = nullptr;
    // The active clock during a case. It stands still unless a case moves it, so stored times can
    // be compared exactly.
    FastKlokke m_klokke{Naa};
    StilleLyd m_lyd;
    // Trimmed texts of the TForm3 windows that appeared, in order, gathered by the inspector set
    // in init.
    QStringList m_meldingsvinduer;
    // Timer intervals in milliseconds of the same windows, added in step with m_meldingsvinduer,
    // so equal positions belong together.
    QList<int> m_lukketider;

    // Must come first in a case: FinnAnsatt, the status records and the month files used
    // afterwards rest on the directory it builds.
    void bygg(int gruppe = 1)
    {
        Stemplingsfikstur::byggKatalog(m_katalog->sti(), Antall, Idag.addDays(-1), gruppe, QDate(2026, 1, 1));
        LagGruppeUtenArbeidsdager();
        LastKoder();
        // Taken after the directory is built, since the pointer leads into the register. cleanup
        // sets it to null before the fixture is closed.
        InnloggetAnsatt = FinnAnsatt(1);
        // These read the time as it is now. A case that moves m_klokke after bygg relies on the
        // program to look at the clock again.
        HentDagensDato();
        HentKlokken();
    }

    // Runs the same program as a second process on the directory; it ends when the action is done.
    void annenProsess(const QString& handling, int gruppe = 1)
    {
        // Blocks until the other process has ended, so a script may call it while the window is
        // open and know that the change is on disk at the next line.
        QProcess annen;
        // The child's error output shows in the test log, while its standard output stays with the
        // QProcess.
        annen.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Together with the program name these make the five arguments main looks for.
        annen.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--annen"), m_katalog->sti(), handling, QString::number(gruppe)});
        QVERIFY(annen.waitForFinished(60000));
        // Any other code tells which step failed; AnnenProsess gives each failing step its own
        // number.
        QCOMPARE(annen.exitCode(), 0);
    }

    // Shows the mailbox of employee nr in a mode, with the script answering it.
    bool vis(int nr, int modus, const std::function<void(TForm8&)>& skript)
    {
        // The script has to be in place before the call, because VisPostkasse returns only when
        // the dialog has been answered. The result is true for OK and for skip, false for cancel,
        // Esc and the close box.
        SkriptbarDialog<TForm8>::settNesteSvar(skript);
        return VisPostkasse(FinnAnsatt(nr), modus);
    }

public slots:
    // Stands in for the desktop's browser.
    void aapneAdresse(const QUrl& adresse) { m_aapnet << adresse.toString(); }

private:
    // Filled by aapneAdresse. init leaves it alone, so the case that reads it clears it first.
    QStringList m_aapnet;

private slots:
    // Once for the whole run is enough, as m_lyd lives as long as the test object.
    void initTestCase() { Lydsignal::settAktivt(&m_lyd); }

    void init()
    {
        // Runs before every data row. The objects are created here and not in bygg, so cleanup can
        // delete them even when a case stops early.
        m_miljoe = new TestMiljoe;
        m_katalog = new TempKatalog;
        Klokke::settAktiv(&m_klokke);
        // nesteArbeidsdagsKode moves the clock, so it is put back for the next row.
        m_klokke.sett(Naa);
        // The second process calls itself PC2; the difference shows in the message that names a
        // lock's holder.
        Arbeidsstasjon = QStringLiteral("PC1");
        ErStemplingsurFlagg = false;
        // Cases change single settings, such as the help address and the on-screen keyboard, and
        // count on all the others having their defaults.
        Oppsett = Oppstartsinnstillinger{};
        MeldingVenter = false;
        StandardMeldinger.InitStdMeldinger();
        m_meldingsvinduer.clear();
        m_lukketider.clear();
        // Sees message windows whether or not a case expects them, so an unwanted one shows up as
        // an extra entry in the list. It captures this object and is set anew for each row.
        TForm3::settInspektoer([this](TForm3& v) {
            m_meldingsvinduer << v.tekst().trimmed();
            m_lukketider << v.timer1()->interval();
        });
    }

    void cleanup()
    {
        // Serious errors are only printed here; they do not make the case fail.
        if (!m_miljoe->grensesnitt.alvorligeFeil.isEmpty())
            qWarning() << m_miljoe->grensesnitt.alvorligeFeil;
        // nesteArbeidsdagsKode sets an answer in every row, also where no message window appears,
        // so one may be left over at this point.
        TForm3::nullstillSkript();
        // The calendars are locals of their cases and have ended with them, so the active pointer
        // is cleared before the rest is taken down.
        Kalender::settAktiv(nullptr);
        InnloggetAnsatt = nullptr;
        StandardMeldinger.InitStdMeldinger();
        // The fixture is closed while the clock, the directory and the environment still exist;
        // those go afterwards, in that order.
        Stemplingsfikstur::lukk();
        Klokke::settAktiv(nullptr);
        delete m_katalog;
        delete m_miljoe;
    }

    // The window opens on his status record and today's line of the month.
    void fyllesFraStatusOgMaaned_data()
    {
        // The first three columns are what the status record holds, the others what the window
        // must show for it.
        QTest::addColumn<int>("tilbakeDag");
        QTest::addColumn<int>("tilbakeMnd");
        QTest::addColumn<double>("tilbakeKl");
        QTest::addColumn<bool>("sjekket");
        QTest::addColumn<QDate>("dato");
        QTest::addColumn<int>("timer");
        QTest::addColumn<int>("minutter");
        // Day and month 0 mean no return: the box is unticked and the date field falls back to
        // today.
        QTest::newRow("ingen retur") << 0 << 0 << 0.0 << false << Idag << 0 << 0;
        // The fraction becomes minutes: 13.5 is 13 hours and 0.5 * 60 = 30 minutes.
        QTest::newRow("halv time") << 12 << 3 << 13.5 << true << QDate(2026, 3, 12) << 13 << 30;
        // Stored without its year: 2 January entered at new year shows in the current year.
        QTest::newRow("2. januar") << 2 << 1 << 8.25 << true << QDate(2026, 1, 2) << 8 << 15;
        // A day without a month is no date, so the box stays unticked, yet the time is still
        // shown. 24 is a valid hour and means the end of the day.
        QTest::newRow("bare dag") << 5 << 0 << 24.0 << false << Idag << 24 << 0;
        // 14 + 50/60 has no exact binary form, so the fraction times 60 may land just under 50.
        // The minutes must be rounded, since cutting them off could show 49.
        QTest::newRow("minutt fra avtale") << 11 << 3 << 14.0 + 50.0 / 60 << true << Idag << 14 << 50;
        // 31 February is treated as no date at all and is not moved into March; the 9 o'clock
        // beside it is kept.
        QTest::newRow("ugyldig dato") << 31 << 2 << 9.0 << false << Idag << 9 << 0;
    }

    void fyllesFraStatusOgMaaned()
    {
        QFETCH(int, tilbakeDag);
        QFETCH(int, tilbakeMnd);
        QFETCH(double, tilbakeKl);
        QFETCH(bool, sjekket);
        QFETCH(QDate, dato);
        QFETCH(int, timer);
        QFETCH(int, minutter);
        bygg();
        AnsattStatus s = Stemplingsfikstur::status(1);
        s.Melding = TekstTilLagret(QStringLiteral("Møte på Ås"));
        s.TilbakeDag = static_cast<std::uint16_t>(tilbakeDag);
        s.TilbakeMnd = static_cast<std::uint16_t>(tilbakeMnd);
        // Differs from the clock's year, so a window that trusted the stored year would show the
        // wrong date in the ticked rows.
        s.TilbakeAar = 2025;
        s.TilbakeKl = tilbakeKl;
        SkrivStatusRecord(1, s);
        // The month is read first because SkrivTimeliste writes the whole buffer; a change to an
        // unread buffer would overwrite the other days.
        LesTimeliste(1, 3, 2026);
        // Index 10 is the 11th, today.
        TimelisteBuffer.Dato[10].merknad = TekstTilLagret(QStringLiteral("Tannlege kl 14"));
        SkrivTimeliste(1, 3, 2026);

        QVERIFY(!vis(1, 1, [&](TForm8& v) {
            QCOMPARE(v.windowTitle(), QStringLiteral("Postkasse for Ansatt Nummer 1"));
            QCOMPARE(v.edit1()->text(), QStringLiteral("Møte på Ås"));
            QCOMPARE(v.edit2()->text(), QStringLiteral("Tannlege kl 14"));
            QCOMPARE(v.tilbakeCheckBox()->isChecked(), sjekket);
            QCOMPARE(v.dateTimePicker1()->date(), dato);
            QCOMPARE(v.spinEdit1()->value(), timer);
            QCOMPARE(v.spinEdit2()->value(), minutter);
            // Filling the fields from the record must not count as an edit by the user.
            QVERIFY(!v.meldingEndret());
            v.avbrytKnapp()->click();
        }));
        // Cancel stores nothing of it.
        QCOMPARE(Stemplingsfikstur::statusBytes(Stemplingsfikstur::status(1)), Stemplingsfikstur::statusBytes(s));
    }

    // The newest messages are in view: with more than four the grid starts three rows above the last.
    void toppRadEtterAntall_data()
    {
        // Rows are counted from 1: with more than four messages the top is the count minus 3, so 5
        // gives 2 and 10 gives 7; otherwise it is 1.
        QTest::addColumn<int>("antall");
        QTest::addColumn<int>("topp");
        QTest::newRow("ingen") << 0 << 1;
        QTest::newRow("tre") << 3 << 1;
        QTest::newRow("fire") << 4 << 1;
        QTest::newRow("fem") << 5 << 2;
        QTest::newRow("ti") << 10 << 7;
    }

    void toppRadEtterAntall()
    {
        QFETCH(int, antall);
        QFETCH(int, topp);
        bygg();
        // Sent newest first: the grid shows them oldest first all the same.
        for (int i = antall; i >= 1; --i)
            SendMelding(2, 1, QStringLiteral("Melding %1").arg(i), QTime(8, i));
        vis(1, 1, [&](TForm8& v) {
            // toppRad counts from 1 but the model's rows from 0, hence index(0, 0) for the oldest
            // message and antall - 1 for the newest.
            QCOMPARE(v.toppRad(), topp);
            const QAbstractItemModel* m = v.drawGrid1()->model();
            QCOMPARE(m->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Melding"));
            if (antall > 0) {
                // Column 0 holds the sender's name, column 3 the text and column 4 the state,
                // where "Ny" marks an unread message.
                QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("Ansatt Nummer 2"));
                QCOMPARE(m->index(0, 3).data().toString(), QStringLiteral("Melding 1"));
                QCOMPARE(m->index(antall - 1, 3).data().toString(), QStringLiteral("Melding %1").arg(antall));
                QCOMPARE(m->index(antall - 1, 4).data().toString(), QStringLiteral("Ny"));
            }
            // The row after the last one has no data; with no messages that is row 0.
            QVERIFY(!m->index(antall, 3).data().isValid());
            v.avbrytKnapp()->click();
        });
    }

    // Each mode's buttons and result; mode 3 offers no next-day code.
    void modusKnapperOgResultat_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<QString>("knapp");
        QTest::addColumn<bool>("hoppOverVises");
        QTest::addColumn<bool>("nesteDagVises");
        QTest::addColumn<bool>("resultat");
        QTest::newRow("1 OK") << 1 << "ok" << false << true << true;
        QTest::newRow("1 avbryt") << 1 << "avbryt" << false << true << false;
        QTest::newRow("1 lukkeboks") << 1 << "lukk" << false << true << false;
        // Skipping counts as going on, with the same result as OK; only leaving by cancel, Esc or
        // the close box gives false.
        QTest::newRow("2 hopp over") << 2 << "hopp" << true << true << true;
        QTest::newRow("2 avbryt") << 2 << "avbryt" << true << true << false;
        QTest::newRow("3 OK") << 3 << "ok" << true << false << true;
        QTest::newRow("3 Esc") << 3 << "esc" << true << false << false;
    }

    void modusKnapperOgResultat()
    {
        QFETCH(int, modus);
        QFETCH(QString, knapp);
        QFETCH(bool, hoppOverVises);
        QFETCH(bool, nesteDagVises);
        QFETCH(bool, resultat);
        bygg();
        const bool svar = vis(1, modus, [&](TForm8& v) {
            QCOMPARE(v.hoppOverKnapp()->isVisible(), hoppOverVises);
            QCOMPARE(v.frNesteDagGB()->isVisible(), nesteDagVises);
            // No calendar is active in this case, and without one the box for storing in it stays
            // hidden in every mode.
            QVERIFY(!v.outLookCheckBox()->isVisible());
            if (knapp == u"ok")
                v.okKnapp()->click();
            else if (knapp == u"avbryt")
                v.avbrytKnapp()->click();
            else if (knapp == u"hopp")
                v.hoppOverKnapp()->click();
            else if (knapp == u"lukk")
                v.close();
            else
                QTest::keyClick(&v, Qt::Key_Escape);
        });
        QCOMPARE(svar, resultat);
    }

    // Suggestions: the calendar's appointments first, then the standard messages in order; a click
    // fills the message and the return, a double click shows the appointment and takes it as changed.
    void forslagFraStandardmeldingerOgKalender_data()
    {
        QTest::addColumn<bool>("kalender");
        QTest::newRow("uten kalender") << false;
        QTest::newRow("med kalender") << true;
    }

    void forslagFraStandardmeldingerOgKalender()
    {
        QFETCH(bool, kalender);
        bygg();
        // Declared before the window opens and outside the if, so it outlives the dialog that uses
        // it.
        FalskKalender falsk;
        if (kalender)
            Kalender::settAktiv(&falsk);
        // Added out of order, as the window lists "Borte i dag" before "Syk". The third text is
        // given in its stored bytes, where \x9d is Ø and \x91 is æ, so the list also shows that
        // they are converted for display.
        for (const char* t : {"Syk", "Borte i dag",
                              "\x9d"
                              "vrig frav\x91r"})
            StandardMeldinger.Meldinger.push_back({QByteArray(t), QByteArray("1")});
        QStringList forventet;
        if (kalender)
            forventet << QStringLiteral("OUTLOOK: Kundemøte") << QStringLiteral("OUTLOOK: Kurs i Bergen");
        forventet << QStringLiteral("Borte i dag") << QStringLiteral("Syk") << QStringLiteral("Øvrig fravær");

        vis(1, 1, [&](TForm8& v) {
            QStringList linjer;
            for (int i = 0; i < v.listBox1()->count(); ++i)
                linjer << v.listBox1()->item(i)->text();
            QCOMPARE(linjer, forventet);
            QCOMPARE(v.outLookCheckBox()->isVisible(), kalender);
            // Selecting a line in code is not a click, so the handler is called directly after it.
            // value(0) gives null when no line matches, which the check catches before the line is
            // used.
            const auto klikk = [&v](const QString& tekst) {
                QListWidgetItem* linje = v.listBox1()->findItems(tekst, Qt::MatchExactly).value(0);
                QVERIFY(linje);
                v.listBox1()->setCurrentItem(linje);
                v.ListBox1Click();
            };
            // A standard message carries no return, so the box is unticked and the hour 0, while
            // storing in the calendar is switched on.
            klikk(QStringLiteral("Syk"));
            QCOMPARE(v.edit1()->text(), QStringLiteral("Syk"));
            QVERIFY(!v.tilbakeCheckBox()->isChecked());
            QCOMPARE(v.spinEdit1()->value(), 0);
            // Ticked even in the row without a calendar, where the box is hidden.
            QVERIFY(v.outLookCheckBox()->isChecked());
            QVERIFY(v.meldingEndret());
            // The remaining steps use appointment lines, which exist only with a calendar.
            if (!kalender) {
                v.avbrytKnapp()->click();
                return;
            }
            // The appointment's end, 14:50 today, becomes the return. The calendar box is
            // unticked, so an appointment that came from the calendar is not stored there a second
            // time.
            klikk(QStringLiteral("OUTLOOK: Kundemøte"));
            QCOMPARE(v.edit1()->text(), QStringLiteral("Kundemøte"));
            QVERIFY(v.tilbakeCheckBox()->isChecked());
            QCOMPARE(v.dateTimePicker1()->date(), Idag);
            QCOMPARE(v.spinEdit1()->value(), 14);
            QCOMPARE(v.spinEdit2()->value(), 50);
            QVERIFY(!v.outLookCheckBox()->isChecked());
            // Looks the appointment up by its id and replaces both the line and the fields with
            // the answer: the end moves from 14:50 to 15:30, so the minutes go to 30.
            v.ListBox1DblClick();
            QCOMPARE(falsk.viste, QStringList{QStringLiteral("id-1")});
            QCOMPARE(v.listBox1()->currentItem()->text(), QStringLiteral("OUTLOOK: Kundemøte flyttet"));
            QCOMPARE(v.edit1()->text(), QStringLiteral("Kundemøte flyttet"));
            QCOMPARE(v.spinEdit2()->value(), 30);
            // Going back to a standard message ticks the calendar box again; otherwise the OK
            // below would store no absence.
            klikk(QStringLiteral("Borte i dag"));
            v.tilbakeCheckBox()->setChecked(true);
            v.dateTimePicker1()->setDate(Idag.addDays(1));
            // Hour 24 on the 12th is midnight at the start of the 13th, which is the end the
            // calendar must receive.
            v.spinEdit1()->setValue(24);
            v.okKnapp()->click();
        });
        if (kalender) {
            // One search when the window opens: from midnight today, three days ahead, 30
            // appointments at most.
            QCOMPARE(falsk.soek, QStringList{QStringLiteral("2026-03-11T00:00:00..2026-03-14T00:00:00 30")});
            // One absence, with the subject made of the employee's name and the message. It starts
            // at the present time, 10:20, not at the start of the day.
            QCOMPARE(falsk.laget, QStringList{QStringLiteral("Ansatt Nummer 1:Borte i dag | Fraværsmarkering utført av "
                                                             "Korvanta (TM) | 2026-03-11T10:20:00 | "
                                                             "2026-03-13T00:00:00")});
        }
    }

    // A damaged calendar file of his is named to him and left as it was; the rest of OK is stored.
    void skadetKalenderfil()
    {
        bygg();
        QTemporaryDir mappe;
        // The file's name follows the number the function passed to IcsKalender returns, here 1.
        const QString sti = mappe.filePath(QStringLiteral("1.ics"));
        const QByteArray skadet = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//x//NO\r\nBEGIN:VEVE0T\r\nUID:a\r\n"
                                  "DTSTART:20260312T080000\r\nDTEND:20260312T090000\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
        QFile fil(sti);
        QVERIFY(fil.open(QIODevice::WriteOnly));
        fil.write(skadet);
        // Closed so that the contents are on disk before the calendar reads them; the same object
        // is opened again below for the comparison.
        fil.close();
        IcsKalender kalender(mappe.path(), [] { return 1; });
        Kalender::settAktiv(&kalender);
        StandardMeldinger.Meldinger.push_back({QByteArray("Syk"), QByteArray("1")});
        // The result is still true: trouble with the calendar does not stop OK.
        QVERIFY(vis(1, 1, [&](TForm8& v) {
            v.listBox1()->setCurrentItem(v.listBox1()->findItems(QStringLiteral("Syk"), Qt::MatchExactly).value(0));
            v.ListBox1Click();
            QVERIFY(v.outLookCheckBox()->isChecked());
            v.okKnapp()->click();
        }));
        QCOMPARE(m_miljoe->grensesnitt.meldinger,
                 QStringList{QStringLiteral("Kalenderfilen \"") + sti +
                             QStringLiteral("\" er skadet i linje 4 og er ikke endret. Fraværet ble ikke lagt inn i "
                                            "kalenderen. Kontakt systemansvarlig.")});
        QVERIFY(fil.open(QIODevice::ReadOnly));
        // Byte for byte the same, so the file was neither repaired nor rewritten.
        QCOMPARE(fil.readAll(), skadet);
        QCOMPARE(Stemplingsfikstur::status(1).Melding, QByteArray("Syk"));
    }

    // Delete acts on the focused control; in the grid it deletes the message at once, and cancel
    // does not bring it back.
    void slettVirkerPaaFokus_data()
    {
        // felt picks the control that gets the focus. Only the grid is tried with plain Delete as
        // well as Ctrl+D.
        QTest::addColumn<QString>("felt");
        QTest::addColumn<bool>("medCtrlD");
        QTest::newRow("rutenett Delete") << "grid" << false;
        QTest::newRow("rutenett Ctrl+D") << "grid" << true;
        QTest::newRow("melding") << "edit1" << true;
        QTest::newRow("kommentar") << "edit2" << true;
        QTest::newRow("timer") << "spin1" << true;
        QTest::newRow("minutter") << "spin2" << true;
        QTest::newRow("dato") << "dato" << true;
        QTest::newRow("neste dag") << "kombo" << true;
    }

    void slettVirkerPaaFokus()
    {
        QFETCH(QString, felt);
        QFETCH(bool, medCtrlD);
        bygg();
        for (int i = 1; i <= 3; ++i)
            SendMelding(2, 1, QStringLiteral("Melding %1").arg(i), QTime(8, i));
        // Read after the messages are sent, so the copy already has the new-message flag. A copy
        // taken earlier would clear it again when written back.
        AnsattStatus s = Stemplingsfikstur::status(1);
        s.Melding = QByteArray("Ute");
        s.TilbakeDag = 12;
        s.TilbakeMnd = 3;
        // 13 hours and 15 minutes, both other than 0, so the checks for 0 below can tell a cleared
        // field from an untouched one.
        s.TilbakeKl = 13.25;
        SkrivStatusRecord(1, s);
        LesTimeliste(1, 3, 2026);
        TimelisteBuffer.Dato[10].merknad = QByteArray("Merknad");
        // Index 11 is tomorrow, the next working day. The code gives the combo box a selection
        // that can be deleted.
        TimelisteBuffer.Dato[11].DagsStatus = Stemplingsfikstur::Ferie;
        SkrivTimeliste(1, 3, 2026);

        vis(1, 1, [&](TForm8& v) {
            // Focus follows the active window; without this the key presses could have no widget
            // to go to.
            QApplication::setActiveWindow(&v);
            // A name not listed here falls through to the combo box, so "kombo" needs no branch.
            // The casts give the branches a common type.
            QWidget* maal = felt == u"grid"    ? static_cast<QWidget*>(v.drawGrid1())
                            : felt == u"edit1" ? v.edit1()
                            : felt == u"edit2" ? v.edit2()
                            : felt == u"spin1" ? v.spinEdit1()
                            : felt == u"spin2" ? v.spinEdit2()
                            : felt == u"dato"  ? static_cast<QWidget*>(v.dateTimePicker1())
                                               : v.combobox1();
            maal->setFocus();
            // The second of three messages, so the result shows that the current row was deleted
            // and not the first or last.
            if (felt == u"grid")
                v.drawGrid1()->setCurrentIndex(v.drawGrid1()->model()->index(1, 0));
            QVERIFY(v.combobox1()->currentIndex() >= 0);
            // Keys go where a person's keys go: to the focused field.
            QCOMPARE(QApplication::focusWidget() == maal || maal->isAncestorOf(QApplication::focusWidget()), true);
            if (medCtrlD)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
            else
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
            // Each of these checks is true for the field in focus and false for the others, so
            // they catch both a missing deletion and one that also touched another field.
            QCOMPARE(v.minPostkasse()->Antall(), felt == u"grid" ? 2 : 3);
            QCOMPARE(v.edit1()->text().isEmpty(), felt == u"edit1");
            QCOMPARE(v.edit2()->text().isEmpty(), felt == u"edit2");
            QCOMPARE(v.spinEdit1()->value() == 0, felt == u"spin1");
            QCOMPARE(v.spinEdit2()->value() == 0, felt == u"spin2");
            // Deleting the date removes the return itself: the box is unticked.
            QCOMPARE(v.tilbakeCheckBox()->isChecked(), felt != u"dato");
            QCOMPARE(v.combobox1()->currentIndex() < 0, felt == u"kombo");
            // The third message has moved up into the row of the deleted one.
            if (felt == u"grid")
                QCOMPARE(v.drawGrid1()->model()->index(1, 3).data().toString(), QStringLiteral("Melding 3"));
            v.avbrytKnapp()->click();
        });
        QStringList igjen;
        // A mailbox opened after the window has closed shows what was really stored.
        // MeldingFeltTekst counts messages from 1, unlike Meldinger(), which starts at 0.
        const Postkasse etter(FinnAnsatt(1), false);
        for (int i = 1; i <= etter.Antall(); ++i)
            igjen << etter.MeldingFeltTekst(3, i);
        QCOMPARE(igjen, felt == u"grid" ? QStringList({QStringLiteral("Melding 1"), QStringLiteral("Melding 3")})
                                        : QStringList({QStringLiteral("Melding 1"), QStringLiteral("Melding 2"),
                                                       QStringLiteral("Melding 3")}));
        // Cancel leaves the flag while unread messages remain, and the record as it was.
        QCOMPARE(Stemplingsfikstur::statusBytes(Stemplingsfikstur::status(1)), Stemplingsfikstur::statusBytes(s));
        QCOMPARE(int(Stemplingsfikstur::status(1).NyMelding), 1);
    }

    // OK writes his fields into the record as it stands; "SYSTEM.CTL" hears of it only when the
    // message was typed.
    void okSkriverStatusOgVarsel_data()
    {
        QTest::addColumn<bool>("skriv");
        QTest::newRow("skrevet") << true;
        QTest::newRow("urort") << false;
    }

    void okSkriverStatusOgVarsel()
    {
        QFETCH(bool, skriv);
        bygg();
        SendMelding(2, 1, QStringLiteral("Ring meg"));
        AnsattStatus s = Stemplingsfikstur::status(1);
        s.Melding = QByteArray("Gammel");
        // From here to Inne the record gets values the window has no business changing. Since the
        // whole record is compared afterwards, any of them written over would fail the test.
        s.TelefonNr1 = QByteArray("12345678");
        s.Statustegn = 'B';
        s.DagensFravaerskode = Stemplingsfikstur::Syk;
        s.TilbakeAar = 2024;
        s.Inne = 1;
        SkrivStatusRecord(1, s);
        // Taken right before the window opens, so the difference afterwards comes from OK alone.
        const SystemKontroll foer = LesKontroll();
        MeldingVenter = true;

        QVERIFY(vis(1, 1, [&](TForm8& v) {
            // No code chosen for the next day, so today's absence code must stay as it was.
            v.combobox1()->setCurrentIndex(-1);
            if (skriv) {
                // Typed key by key, not set in code, so that it counts as the user's own edit.
                v.edit1()->clear();
                QTest::keyClicks(v.edit1(), QStringLiteral("Møte på Ås"));
            }
            v.tilbakeCheckBox()->setChecked(true);
            v.dateTimePicker1()->setDate(QDate(2026, 3, 13));
            v.spinEdit1()->setValue(9);
            v.spinEdit2()->setValue(45);
            v.okKnapp()->click();
        }));
        AnsattStatus forventet = s;
        forventet.Melding = skriv ? TekstTilLagret(QStringLiteral("Møte på Ås")) : QByteArray("Gammel");
        forventet.MeldingDato = static_cast<std::uint16_t>(DagNr(11, 3, 2026));
        // The record is compared as bytes, so this must give exactly the same double as the
        // program's own calculation.
        forventet.MeldingKl = 10 + 20 / 60.0;
        forventet.NyMelding = 0;
        forventet.TilbakeDag = 13;
        forventet.TilbakeMnd = 3;
        // 45 minutes are 0.75 of an hour. TilbakeAar is left out on purpose: OK stores day and
        // month and keeps the old year, 2024.
        forventet.TilbakeKl = 9.75;
        QCOMPARE(Stemplingsfikstur::statusBytes(Stemplingsfikstur::status(1)),
                 Stemplingsfikstur::statusBytes(forventet));
        QVERIFY(!MeldingVenter);
        QCOMPARE(Postkasse(FinnAnsatt(1), false).AntallUleste(), 0);
        const SystemKontroll etter = LesKontroll();
        // Grows by exactly one for a typed message and not at all for an untouched one, even
        // though the status record was written both times.
        QCOMPARE(int(etter.Beskjed), int(foer.Beskjed) + (skriv ? 1 : 0));
        QCOMPARE(int(etter.SisteBruker), skriv ? 1 : int(foer.SisteBruker));
        QCOMPARE(etter.Inne, skriv ? true : foer.Inne);
    }

    // The next working day's code: stored with right 3, refused without, or with no working day;
    // without a main working time it goes into the status record only.
    void nesteArbeidsdagsKode_data()
    {
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<bool>("rett3");
        QTest::addColumn<QDate>("idag");
        QTest::addColumn<QString>("linje");
        QTest::addColumn<QDate>("nesteDag");
        QTest::addColumn<int>("dagskode");
        QTest::addColumn<int>("statuskode");
        QTest::addColumn<QString>("melding");
        const QDate torsdag(2026, 3, 12);
        // A blank means no absence code, in the month as well as in the status record.
        const int ingen = ' ';
        // linje is the text in the combo box, the description followed by the code in parentheses.
        // dagskode is expected in the month and statuskode in the status record.
        QTest::newRow("ferie") << 1 << true << Idag << "Ferie (FML)" << torsdag << int(Stemplingsfikstur::Ferie)
                               << int(Stemplingsfikstur::Ferie) << QString();
        QTest::newRow("parentes i teksten")
            << 1 << true << Idag << "Kurs (ekstern) (KUR)" << torsdag << int(Kurs) << int(Kurs) << QString();
        // The next working day lies in another month's file, which has to be opened for the code,
        // after which the present month must be current again.
        QTest::newRow("over månedsskiftet")
            << 1 << true << QDate(2026, 3, 31) << "Ferie (FML)" << QDate(2026, 4, 1) << int(Stemplingsfikstur::Ferie)
            << int(Stemplingsfikstur::Ferie) << QString();
        // Refused with a message, yet OK still closes the window with true.
        QTest::newRow("uten rett 3") << 1 << false << Idag << "Ferie (FML)" << torsdag << ingen << ingen
                                     << "Du har ikke adgang til dette menyvalget.";
        QTest::newRow("ingen hovedarbeidstid")
            << 0 << true << Idag << "Ferie (FML)" << torsdag << ingen << int(Stemplingsfikstur::Ferie) << QString();
        QTest::newRow("ingen arbeidsdag")
            << 3 << true << Idag << "Ferie (FML)" << torsdag << ingen << ingen
            << "Finner ingen normale arbeidsdager for å sette fraværskode. Kontakt systemansvarlig.";
    }

    void nesteArbeidsdagsKode()
    {
        QFETCH(int, gruppe);
        QFETCH(bool, rett3);
        QFETCH(QDate, idag);
        QFETCH(QString, linje);
        QFETCH(QDate, nesteDag);
        QFETCH(int, dagskode);
        QFETCH(int, statuskode);
        QFETCH(QString, melding);
        bygg(gruppe);
        m_klokke.sett(QDateTime(idag, QTime(10, 20)));
        if (!rett3)
            FinnAnsatt(1)->Tilgang &= static_cast<std::uint16_t>(~(1u << FravaerNesteArbeidsdagTilgang));
        // Set in every row, but used only where a message window appears.
        TForm3::settNesteSvar(TForm3::Handling::TrykkOk);

        QVERIFY(vis(1, 1, [&](TForm8& v) {
            const int i = v.combobox1()->findText(linje);
            QVERIFY2(i >= 0, qPrintable(linje));
            v.combobox1()->setCurrentIndex(i);
            v.okKnapp()->click();
        }));
        // The program's timesheet is today's month again.
        QCOMPARE(TimelisteFilnavn, HentMaanedsfilnavn(idag.month(), idag.year()));
        QCOMPARE(m_meldingsvinduer, melding.isEmpty() ? QStringList() : QStringList{melding});
        if (gruppe == 3)
            QCOMPARE(m_lukketider, QList<int>{10000});
        // A missing month file is accepted only where no code is expected. In the row that crosses
        // the month the file must therefore have been made.
        if (FilFinnes(HentMaanedsfilnavn(nesteDag.month(), nesteDag.year())))
            QCOMPARE(int(LesDag(1, nesteDag).DagsStatus), dagskode);
        else
            QCOMPARE(dagskode, int(' '));
        QCOMPARE(int(Stemplingsfikstur::status(1).DagensFravaerskode), statuskode);
    }

    // A window opened on a planned code then cancelled leaves the status record's code alone;
    // choosing the code already planned writes nothing to the month; a day changed by another
    // program meanwhile gets the code in the month as it now stands.
    void planlagtKode()
    {
        bygg();
        LesTimeliste(1, 3, 2026);
        // Plans a code for tomorrow, the 12th, before the window opens.
        TimelisteBuffer.Dato[11].DagsStatus = Stemplingsfikstur::Ferie;
        SkrivTimeliste(1, 3, 2026);
        QVERIFY(!vis(1, 1, [](TForm8& v) {
            QCOMPARE(v.combobox1()->currentText(), QStringLiteral("Ferie (FML)"));
            v.avbrytKnapp()->click();
        }));
        QCOMPARE(int(Stemplingsfikstur::status(1).DagensFravaerskode), int(' '));

        const QString maaned = HentMaanedsfilnavn(3, 2026);
        // The file's time of change is the evidence: had OK written the month again, it would
        // differ below.
        const QDateTime endret = QFileInfo(maaned).fileTime(QFileDevice::FileModificationTime);
        QVERIFY(vis(1, 1, [](TForm8& v) { v.okKnapp()->click(); }));
        QCOMPARE(QFileInfo(maaned).fileTime(QFileDevice::FileModificationTime), endret);
        // OK does take the planned code into the status record, although the month needed no
        // writing.
        QCOMPARE(int(Stemplingsfikstur::status(1).DagensFravaerskode), int(Stemplingsfikstur::Ferie));

        QVERIFY(vis(1, 1, [this](TForm8& v) {
            // While the window is open the other process clears the code of the 12th and stores 8
            // to 16 on the 2nd. OK must then put the code back without losing those times, so it
            // has to read the month again and not write its old copy.
            annenProsess(QStringLiteral("timeliste"));
            v.okKnapp()->click();
        }));
        QCOMPARE(int(LesDag(1, QDate(2026, 3, 12)).DagsStatus), int(Stemplingsfikstur::Ferie));
        QCOMPARE(LesDag(1, QDate(2026, 3, 2)).Stemplingstider[1], 16.0);
    }

    // A timesheet held by another program: his remark and the next day's code are refused with
    // the holder's name, the rest of OK is kept.
    void laasHoldtAvAnnenProsess()
    {
        bygg();
        // Started by hand and not through annenProsess, because this process must live on and hold
        // the lock while the window is in use.
        QProcess annen;
        annen.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        annen.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--annen"), m_katalog->sti(), QStringLiteral("laas"), QStringLiteral("1")});
        QVERIFY(annen.waitForStarted());
        // The line comes only once the lock is taken. Opening the window earlier would be a race
        // with the other process.
        QVERIFY(annen.waitForReadyRead(60000));
        QCOMPARE(annen.readLine().trimmed(), QByteArrayLiteral("HOLDER"));

        QVERIFY(vis(1, 1, [](TForm8& v) {
            v.combobox1()->setCurrentIndex(v.combobox1()->findText(QStringLiteral("Ferie (FML)")));
            QTest::keyClicks(v.edit1(), QStringLiteral("Hos kunde"));
            QTest::keyClicks(v.edit2(), QStringLiteral("Kundebesøk"));
            v.okKnapp()->click();
        }));
        // The line break ends the other process's wait, after which it frees the lock and exits.
        annen.write("\n");
        annen.closeWriteChannel();
        QVERIFY(annen.waitForFinished(60000));
        QCOMPARE(annen.exitCode(), 0);

        const QString iBruk = QStringLiteral("Feil: Timelisten er i bruk av Kari Holder på arbeidsstasjon: PC2");
        // Twice the same text: one refusal for the remark and one for the next day's code.
        QCOMPARE(m_miljoe->grensesnitt.meldinger, (QStringList{iBruk, iBruk}));
        const AnsattStatus s = Stemplingsfikstur::status(1);
        QCOMPARE(s.Melding, QByteArray("Hos kunde"));
        // The code is kept out of the status record too, so the two stores do not disagree.
        QCOMPARE(int(s.DagensFravaerskode), int(' '));
        QCOMPARE(LesDag(1, Idag).merknad, QByteArray());
        QCOMPARE(int(LesDag(1, QDate(2026, 3, 12)).DagsStatus), int(' '));
    }

    // What another program writes while the window is open survives OK and cancel.
    void samtidigSkriving_data()
    {
        QTest::addColumn<QString>("handling");
        QTest::addColumn<bool>("ok");
        QTest::newRow("stempling, OK") << "stempling" << true;
        QTest::newRow("stempling, avbryt") << "stempling" << false;
        QTest::newRow("sentralbord, OK") << "sentralbord" << true;
        QTest::newRow("timeliste, OK") << "timeliste" << true;
        QTest::newRow("ny melding, OK") << "melding" << true;
        QTest::newRow("ny melding, avbryt") << "melding" << false;
    }

    void samtidigSkriving()
    {
        QFETCH(QString, handling);
        QFETCH(bool, ok);
        bygg();
        LesTimeliste(1, 3, 2026);
        TimelisteBuffer.Dato[11].DagsStatus = Stemplingsfikstur::Ferie;
        SkrivTimeliste(1, 3, 2026);
        // Read and flagged before: the closing rule would clear the flag of a mailbox read empty.
        SettNyMelding(*FinnAnsatt(1), true);

        vis(1, 1, [&](TForm8& v) {
            // Runs after the window has read its data and before anything is typed, so whatever OK
            // writes meets a record that has changed since.
            annenProsess(handling);
            QTest::keyClicks(v.edit1(), QStringLiteral("Lunsj"));
            QTest::keyClicks(v.edit2(), QStringLiteral("Tidlig"));
            (ok ? v.okKnapp() : v.avbrytKnapp())->click();
        });
        const AnsattStatus s = Stemplingsfikstur::status(1);
        QCOMPARE(s.Melding, ok ? QByteArray("Lunsj") : QByteArray());
        const DagTider idag = LesDag(1, Idag);
        QCOMPARE(idag.merknad, ok ? QByteArray("Tidlig") : QByteArray());
        if (handling == u"stempling") {
            QCOMPARE(int(s.Inne), 1);
            QCOMPARE(s.Statustegn, 'B');
            // The code planned for tomorrow never became today's code by itself.
            QCOMPARE(int(s.DagensFravaerskode), ok ? int(Stemplingsfikstur::Ferie) : int(' '));
        } else if (handling == u"sentralbord") {
            QCOMPARE(s.TelefonNr1, QByteArray("98765432"));
        } else if (handling == u"timeliste") {
            QCOMPARE(LesDag(1, QDate(2026, 3, 2)).Stemplingstider[1], 16.0);
        } else {
            // The window never showed this message, so neither OK nor cancel may mark it read or
            // clear the flag.
            QCOMPARE(int(s.NyMelding), 1);
            QCOMPARE(Postkasse(FinnAnsatt(1), false).AntallUleste(), 1);
        }
        // The mailbox is empty in the other rows, so closing the window clears the flag set above,
        // on cancel as well.
        if (handling != u"melding")
            QCOMPARE(int(s.NyMelding), 0);
    }

    // A message its sender rewrote while the owner had it on screen: OK leaves it unread with the
    // new text, says so and shows it; the next OK marks the new text read and closes.
    void omskrevetMeldingVisesIgjen()
    {
        bygg();
        SendMelding(2, 1, QStringLiteral("Gammel tekst"));
        // Opens the mailbox anew on each call, so it sees the stored state and not the window's.
        // Unless there is exactly one message it gives an empty record, which fails the comparison
        // of texts.
        const auto paaFil = [] {
            const Postkasse post(FinnAnsatt(1), false);
            return post.Antall() == 1 ? post.Meldinger()[0].Melding : MeldingRec{};
        };
        QCOMPARE(paaFil().Tekst, QByteArray("Gammel tekst"));
        // Starts as true so that a script which stops before reaching the check makes the case
        // fail.
        bool lukket = true;
        QVERIFY(vis(1, 1, [&](TForm8& v) {
            QCOMPARE(v.drawGrid1()->model()->index(0, 3).data().toString(), QStringLiteral("Gammel tekst"));
            annenProsess(QStringLiteral("omskriving"));
            v.okKnapp()->click();
            // Noted here and tested after the dialog has ended, when the window can no longer be
            // asked.
            lukket = !v.isVisible();
            QCOMPARE(m_miljoe->grensesnitt.meldinger,
                     QStringList{QStringLiteral(
                         "En melding er endret av avsenderen etter at den ble vist. Les den på nytt og trykk OK.")});
            QCOMPARE(v.drawGrid1()->model()->index(0, 3).data().toString(), QStringLiteral("Ny tekst"));
            QCOMPARE(v.drawGrid1()->model()->index(0, 4).data().toString(), QStringLiteral("Ny"));
            const MeldingRec mellom = paaFil();
            QCOMPARE(mellom.Tekst, QByteArray("Ny tekst"));
            QCOMPARE(int(mellom.Lest), 0);
            // The text on screen now equals the stored one, so this OK can mark it read and close.
            v.okKnapp()->click();
        }));
        QVERIFY(!lukket);
        const MeldingRec etter = paaFil();
        QCOMPARE(etter.Tekst, QByteArray("Ny tekst"));
        QCOMPARE(int(etter.Lest), 1);
        QCOMPARE(int(Stemplingsfikstur::status(1).NyMelding), 0);
    }

    // Mode 3 from the stamping's message dialog: the window changes his record in memory only,
    // for the stamping to write.
    void modus3LarStampingenLagre()
    {
        bygg();
        SendMelding(2, 1, QStringLiteral("Hei"));
        // A reference into the register, so the changes the window makes in memory can be seen
        // here after it closes.
        Ansatt& a = *FinnAnsatt(1);
        // The stamping has the status and the month in memory before its dialog appears; the
        // window then works on these and not on the files.
        LesStemplingsstatus(a);
        AapneTimeliste(a, 3, 2026);
        const AnsattStatus foer = Stemplingsfikstur::status(1);
        Vindusstempling vinduer;
        // Set directly and not through vis, because it is Vindusstempling that opens the window
        // here.
        SkriptbarDialog<TForm8>::settNesteSvar([](TForm8& v) {
            QVERIFY(!v.frNesteDagGB()->isVisible());
            QTest::keyClicks(v.edit1(), QStringLiteral("Møte"));
            QTest::keyClicks(v.edit2(), QStringLiteral("Sen"));
            v.okKnapp()->click();
        });
        vinduer.visEgenPostkasse();
        // \x9b is ø in the stored character set, so the typed text has been converted by the time
        // it reaches the record.
        QCOMPARE(a.Status.Melding, QByteArray("M\x9bte"));
        QCOMPARE(TimelisteBuffer.Dato[10].merknad, QByteArray("Sen"));
        AnsattStatus paaFil = Stemplingsfikstur::status(1);
        QCOMPARE(paaFil.Melding, foer.Melding);
        QCOMPARE(int(paaFil.NyMelding), 0); // the messages were read
        // Only this step brings the message to disk, as the check after it shows.
        QVERIFY(SkrivStemplingsstatus(a));
        QCOMPARE(Stemplingsfikstur::status(1).Melding, QByteArray("M\x9bte"));
    }

    // "H&jelp" opens the help pages in the browser and leaves the window open.
    void hjelpAapnerHjelpesiden()
    {
        bygg();
        Oppsett.HjelpKorvantaURLBase = QStringLiteral("https://hjelp.example/korvanta");
        // Qt calls the slot by its name for addresses of this scheme, so no browser is started.
        // Renaming aapneAdresse means changing the string too.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "aapneAdresse");
        m_aapnet.clear();
        vis(1, 1, [](TForm8& v) {
            v.hjelpKnapp()->click();
            QVERIFY(v.isVisible());
            v.avbrytKnapp()->click();
        });
        // Removed so that later cases do not send addresses to this object.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(m_aapnet, QStringList{QStringLiteral("https://hjelp.example/korvanta/index.html")});
    }

    // With the on-screen keyboard the fields get their keys; it hides when the focus leaves them.
    void tastaturFolgerFokus()
    {
        bygg();
        // Both settings are switched on for this case; init puts them back to their defaults
        // before the next one.
        Oppsett.TOUCHSCREEN = true;
        Oppsett.TOUCHSCREEN_TASTATUR = true;
        vis(1, 1, [](TForm8& v) {
            v.activateWindow();
            // The focus checks below depend on the window being active, so the wait must come
            // before them.
            QVERIFY(QTest::qWaitForWindowActive(&v));
            QCOMPARE(QApplication::focusWidget(), v.edit1());
            QVERIFY(v.tastatur()->isVisible());
            v.tastatur()->tast(QStringLiteral("H"))->click();
            v.tastatur()->tast(QStringLiteral(" "))->click();
            v.tastatur()->tast(QStringLiteral("Ø"))->click();
            QCOMPARE(v.edit1()->text(), QStringLiteral("H Ø"));
            v.spinEdit1()->setFocus();
            // The keyboard follows the focus by itself; its keys now go to the hours and no longer
            // to the message.
            QCOMPARE(v.tastatur()->felt(), v.spinEdit1());
            v.tastatur()->tast(QStringLiteral("7"))->click();
            QCOMPARE(v.spinEdit1()->value(), 7);
            // A combo box takes no typed text here, so the keyboard has nothing to serve and
            // hides.
            v.combobox1()->setFocus();
            QVERIFY(!v.tastatur()->isVisible());
            v.avbrytKnapp()->click();
        });
    }
};

// The other program of the multi-process tests: the same fixture, one action on employee 1.
static int AnnenProsess(const QString& katalog, const QString& handling, int gruppe)
{
    // This process shares nothing with the test but the directory, so it needs its own
    // environment, clock and register. Exit code 0 means done; the others tell which step failed.
    TestMiljoe miljoe;
    FastKlokke klokke(Naa);
    Klokke::settAktiv(&klokke);
    Arbeidsstasjon = QStringLiteral("PC2");
    LastDirectory(katalog, gruppe);
    HentDagensDato();
    HentKlokken();
    Ansatt& a = *FinnAnsatt(1);
    if (handling == u"laas") {
        QByteArray navn("Kari Holder");
        QByteArray stasjon("PC2");
        // The name and station given here are the ones the refusal in the window must show.
        if (!TaLaas(1, navn, 0, stasjon))
            return 2;
        // endl also flushes. Output to a pipe is buffered, so a bare line break could leave the
        // test waiting for a line already printed.
        std::cout << "HOLDER" << std::endl;
        std::string linje;
        // Keeps the lock until the test writes a line or closes the channel.
        std::getline(std::cin, linje);
        FrigiLaas(1, 0);
    } else if (handling == u"stempling") {
        // The lock is held through this object until the block ends, so reading, changing and
        // writing form one step.
        const StemplingsLaas laas(1, StemplingsNavn(a));
        LesStemplingsstatus(a);
        a.Status.Inne = 1;
        a.Status.Statustegn = 'B';
        if (!SkrivStemplingsstatus(a))
            return 3;
    } else if (handling == u"sentralbord") {
        AnsattStatus s;
        // Reads the whole record, changes one field and writes it back, so the rest of the record
        // is kept.
        LesStatusRecord(1, s);
        s.TelefonNr1 = QByteArray("98765432");
        SkrivStatusRecord(1, s);
    } else if (handling == u"timeliste") {
        const StemplingsLaas laas(1, StemplingsNavn(a));
        LesTimeliste(1, 3, 2026);
        // Index 1 is the 2nd, a day the window does not deal with, which makes its times a sign of
        // whether the month was overwritten.
        TimelisteBuffer.Dato[1].Stemplingstider[0] = 8.0;
        TimelisteBuffer.Dato[1].Stemplingstider[1] = 16.0;
        // Takes away the code the test planned for the 12th; planlagtKode expects OK to put it
        // back.
        TimelisteBuffer.Dato[11].DagsStatus = ' ';
        SkrivTimeliste(1, 3, 2026);
    } else if (handling == u"melding") {
        // Sent at 10:19, a minute before the test clock, so it is no message from the future.
        SendMelding(2, 1, QStringLiteral("Mens du leste"), QTime(10, 19));
    } else if (handling == u"omskriving") {
        // The colleague rewrites the message he left, as his view of the mailbox does, and is told it worked.
        Postkasse post(&a, false);
        // Requires exactly one message, from employee 2; otherwise the wrong text could be
        // rewritten.
        if (post.Antall() != 1 || post.Meldinger()[0].Melding.Avsender != 2)
            return 5;
        post.Melding(0).Tekst = QByteArray("Ny tekst");
        // The change above is in memory only until this call stores it. It succeeds only while the
        // message is still unread.
        if (post.SkrivUlestMelding(0) != Postkasse::Ulestsjekk::Gjort)
            return 6;
    } else {
        return 4;
    }
    Stemplingsfikstur::lukk();
    return 0;
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList argumenter = QCoreApplication::arguments();
    // Decides the role: program name, --annen, directory, action and group make five. Any other
    // command line runs the tests and goes on to Qt Test, which is why the file has a main of its
    // own and does not use QTEST_MAIN.
    if (argumenter.size() == 5 && argumenter[1] == u"--annen")
        return AnnenProsess(argumenter[2], argumenter[3], argumenter[4].toInt());
    TestEgenPostkasse test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_EgenPostkasse.moc"
