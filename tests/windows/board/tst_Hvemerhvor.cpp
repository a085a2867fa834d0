/*
 * Drives the who-is-where board (THvor) as a user would and checks the grid, the status bar, the
 * log and the status records on file. Before each test a fresh directory is built with the
 * employees in Personer, and aapne() then logs one of them in and opens a board on it. Edits, menu
 * calls and timer ticks go in through the board's own widgets and methods, and the result is read
 * back from file, so that a cell that merely looks right is not enough. The same program started
 * with other arguments becomes a second workstation on the directory, which is how changes from
 * outside are made.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokke.h"
#include "core/data/Opptattmerke.h"
#include "core/data/Registerinnstillinger.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "tests/support/Stemplingsfikstur.h"
#include "tests/support/TestMiljoe.h"
#include "tests/windows/board/Tavlefikstur.h"
#include "windows/board/Hvorregler.h"
#include "windows/board/THvor.h"
#include "windows/common/Lydsignal.h"
#include "windows/mailbox/TForm8.h"
#include "windows/mailbox/TForm9.h"

using namespace Qt::StringLiterals;

namespace {

// One employee of the test directory. The texts are bytes as stored, not UTF-8. A hex escape takes
// in all hex digits that follow it, so a letter a to f straight after such a byte would need the
// literal split in two. Each nr must be a number the fixture has created, as LastKatalog uses the
// employee it finds without asking.
struct Person {
    int nr;
    const char* fornavn;
    const char* etternavn;
    const char* avdeling;
    bool inne;
    char kode;
    bool inaktiv;
};

// Departments with Æ Ø Å (stored as DOS Nordic bytes), people in and out, codes, a return and a
// message; Anne is inactive.
const QList<Person> Personer = {
    {1, "Kari", "Hansen", "\x9dkonomi", true, ' ', false}, {2, "Per", "Haugen", "Salg", false, Lege, false},
    {3, "Anne", "Aas", "\x8fpen", false, ' ', true},       {4, "Ola", "Thorsen", "Salg", false, 'f', false},
    {5, "Lise", "Hammer", "\x92rfugl", true, Lege, false},
};

// The fixture as a program on the directory sees it, the register written to file.
void LastKatalog(const QString& katalog, bool bygg)
{
    // The names go in through the callback because LastTavlekatalog writes the register after
    // calling it. The second program gets the same names in memory this way, without writing
    // anything.
    LastTavlekatalog(katalog, bygg, Personer.size(), [] {
        for (const Person& p : Personer) {
            Ansatt* a = FinnAnsatt(p.nr);
            a->Fornavn = QByteArray(p.fornavn);
            a->Etternavn = QByteArray(p.etternavn);
            a->Avdeling = QByteArray(p.avdeling);
            a->Seksjon = QByteArray("A");
            a->Inaktiv = p.inaktiv ? 1 : 0;
        }
    });
    // The second program stops here. Going on would put the status records back to their starting
    // values and wipe out what the first program has stored since.
    if (!bygg)
        return;
    for (const Person& p : Personer) {
        AnsattStatus s = Stemplingsfikstur::status(p.nr);
        s.Inne = p.inne ? 1 : 0;
        s.DagensFravaerskode = p.kode;
        // Ola is the one row with telephone, return and message filled in, and several tests build
        // on that. The time is hours with decimals: 13.5 is shown as 13.30, and day 12 with month
        // 3 as 12/03.
        if (p.nr == 4) {
            s.TelefonNr1 = QByteArray("4711");
            s.TilbakeDag = 12;
            s.TilbakeMnd = 3;
            s.TilbakeKl = 13.5;
            s.Melding = QByteArray("M\x9bte p\x86 \x8fs");
        }
        SkrivStatusRecord(p.nr, s);
    }
}

// The names in the order of the rows, so one comparison covers both which employees are shown and
// how they are sorted.
QStringList Navn(const THvor& b)
{
    QStringList n;
    for (const Hvorrad& r : b.rader())
        n << r.Celler[0];
    return n;
}

} // namespace

// Each slot runs between init() and cleanup() and shares only m_f. In name order the rows are
// Hammer (5), Hansen (1), Haugen (2) and Thorsen (4), and the fixed row numbers 0 to 3 in the
// tests rest on that; a new person in Personer moves them. The class is declared in a .cpp file,
// so the moc output has to be included at the end.
class TestHvemerhvor : public QObject {
    Q_OBJECT

    Tavlefikstur m_f;

    // Logs in employee nr, with the switchboard right when asked, and opens the board.
    std::unique_ptr<THvor> aapne(int nr, bool sentralbord, bool lastRegister = false)
    {
        // User and right are set before the board is made, since it shows its rights from the
        // moment it opens. SentralbordTilgang is a bit number, not a mask, hence the shift. The
        // right is given in memory only and is not written to the register file.
        InnloggetAnsatt = FinnAnsatt(nr);
        if (sentralbord)
            InnloggetAnsatt->Tilgang |= static_cast<std::uint16_t>(1u << SentralbordTilgang);
        // The F5 tests pass true here and expect Ac_Oppdater to read the register again; the
        // others take the default.
        return std::make_unique<THvor>(lastRegister);
    }

private slots:
    // Set once for the whole run, as the recorder lives in m_f and outlasts the single test. Its
    // count is therefore not reset between tests, and a test that reads it must zero it first.
    void initTestCase() { Lydsignal::settAktivt(&m_f.lyd); }

    void init()
    {
        // The lambda asks for the folder when it is run, not when it is made: start() creates
        // katalog first and calls it afterwards. Passing the path in directly would use the null
        // pointer left by rydd().
        m_f.start([this] { LastKatalog(m_f.katalog->sti(), true); });
    }

    void cleanup()
    {
        // The user points into this test's register, so the pointer is dropped before rydd()
        // closes the directory.
        InnloggetAnsatt = nullptr;
        m_f.rydd();
    }

    // What each cell shows, to an ordinary employee and to the switchboard.
    void celletekster_data()
    {
        // The cells are joined with a bar in column order: name, department with section,
        // telephone, in, out, return date, return time, code, message. An empty cell still has its
        // bar, so "Hansen, Kari|Økonomi A||  X|||||" means no telephone, an X in column 3 and five
        // empty cells after it.
        QTest::addColumn<int>("bruker");
        QTest::addColumn<bool>("sentralbord");
        QTest::addColumn<int>("nr");
        QTest::addColumn<QString>("celler");
        QTest::newRow("inne") << 1 << false << 1 << "Hansen, Kari|Økonomi A||  X|||||";
        QTest::newRow("retur og melding")
            << 1 << false << 4 << "Thorsen, Ola|Salg A|4711||  X|12/03|13.30|FML|Møte på Ås";
        QTest::newRow("kode ikke for tavla") << 1 << false << 2 << "Haugen, Per|Salg A|||  X||||";
        // Per has the code Lege, which is hidden from Kari in the row above. The same cell is
        // filled when he looks at it himself or when the switchboard does.
        QTest::newRow("egen kode") << 2 << false << 2 << "Haugen, Per|Salg A|||  X|||LEG|";
        QTest::newRow("sentralbordet ser koden") << 1 << true << 2 << "Haugen, Per|Salg A|||  X|||LEG|";
        // Lise has the code Lege too but is in, and then the code cell stays empty even for the
        // switchboard.
        QTest::newRow("inne uten kode") << 1 << true << 5 << "Hammer, Lise|Ærfugl A||  X|||||";
    }

    void celletekster()
    {
        QFETCH(int, bruker);
        QFETCH(bool, sentralbord);
        QFETCH(int, nr);
        QFETCH(QString, celler);
        auto b = aapne(bruker, sentralbord);
        QCOMPARE(b->sentralbord(), sentralbord);
        QCOMPARE(b->stringGrid1()->horizontalHeaderItem(8)->text(), QStringLiteral("Melding"));
        // The row is found by employee number, since its place depends on the sorting.
        for (int r = 0; r < b->rader().size(); ++r) {
            if (b->rader()[r].AnsattNr != nr)
                continue;
            QStringList vist;
            for (int k = 0; k < Hvorregler::AntallKolonner; ++k)
                vist << b->stringGrid1()->item(r, k)->text();
            QCOMPARE(vist.join(QLatin1Char('|')), celler);
            return;
        }
        // Reached when no row has the number, as would happen for the inactive Anne. Without this
        // the test would pass with nothing compared.
        QFAIL("raden mangler");
    }

    // The search keeps names beginning with the text, in any case; the department narrows it.
    void soekOgAvdeling_data()
    {
        // Anne is missing from each expected list because she is inactive, though her department
        // is still offered in the box. " HAU" shows that a leading space is ignored. "sen" is
        // found inside Hansen and Thorsen but begins neither, so it gives no rows.
        QTest::addColumn<QString>("soek");
        QTest::addColumn<QString>("avdeling");
        QTest::addColumn<QStringList>("navn");
        QTest::newRow("alle") << ""
                              << "(Alle avdelinger)"
                              << QStringList{u"Hammer, Lise"_s, u"Hansen, Kari"_s, u"Haugen, Per"_s, u"Thorsen, Ola"_s};
        QTest::newRow("ha") << "ha"
                            << "(Alle avdelinger)"
                            << QStringList{u"Hammer, Lise"_s, u"Hansen, Kari"_s, u"Haugen, Per"_s};
        QTest::newRow("HAU") << " HAU"
                             << "(Alle avdelinger)" << QStringList{u"Haugen, Per"_s};
        QTest::newRow("bare inni navnet") << "sen"
                                          << "(Alle avdelinger)" << QStringList{};
        QTest::newRow("lengre enn navnene") << "Hansenhansenhansen"
                                            << "(Alle avdelinger)" << QStringList{};
        QTest::newRow("salg") << ""
                              << "salg" << QStringList{u"Haugen, Per"_s, u"Thorsen, Ola"_s};
        QTest::newRow("økonomi") << ""
                                 << "ØKONOMI" << QStringList{u"Hansen, Kari"_s};
        QTest::newRow("ha i salg") << "ha"
                                   << "Salg" << QStringList{u"Haugen, Per"_s};
    }

    void soekOgAvdeling()
    {
        QFETCH(QString, soek);
        QFETCH(QString, avdeling);
        QFETCH(QStringList, navn);
        auto b = aapne(1, false);
        QStringList avdelinger;
        for (int i = 0; i < b->combobox1()->count(); ++i)
            avdelinger << b->combobox1()->itemText(i);
        // Every department of the register, in Norwegian order.
        QCOMPARE(avdelinger, (QStringList{u"(Alle avdelinger)"_s, u"SALG"_s, u"ÆRFUGL"_s, u"ØKONOMI"_s, u"ÅPEN"_s}));
        // The entries in the box are in capitals, while the tests enter "salg" and "Salg" as well;
        // the filter has to take them as the same department.
        b->combobox1()->setCurrentText(avdeling);
        QTest::keyClicks(b->edit1(), soek);
        QCOMPARE(Navn(*b), navn);
        // With no rows left the grid is disabled, which is the state the action below is tried in.
        QCOMPARE(b->stringGrid1()->isEnabled(), !navn.isEmpty());
        // The actions that need a row do nothing without one.
        b->handling(QStringLiteral("Ac_VisPostkasse"))->trigger();
        // The setting is read only after the board is gone. It must hold the text as entered,
        // "salg" and not "SALG".
        b.reset();
        QCOMPARE(LesRegisterTekst(QStringLiteral("HvemErHvorAvd")), avdeling);
    }

    // A header click sorts by its column; the same column again turns the order round.
    void sorteringVeksler()
    {
        // The header signal is sent directly, so the board need not be shown. Only Ola has a
        // return date: rising order puts the empty cells first and him last, and the second click
        // brings him to the top.
        auto b = aapne(1, false);
        QHeaderView* h = b->stringGrid1()->horizontalHeader();
        emit h->sectionClicked(5);
        QCOMPARE(b->rader().first().Celler[5], QString());
        QCOMPARE(b->rader().last().Celler[5], QStringLiteral("12/03"));
        emit h->sectionClicked(5);
        QCOMPARE(b->rader().first().Celler[5], QStringLiteral("12/03"));
        QCOMPARE(b->stringGrid1()->item(0, 0)->text(), QStringLiteral("Thorsen, Ola"));
        // Changing to another column starts in rising order again, whichever way the previous
        // column was turned.
        emit h->sectionClicked(0);
        QCOMPARE(Navn(*b), (QStringList{u"Hammer, Lise"_s, u"Hansen, Kari"_s, u"Haugen, Per"_s, u"Thorsen, Ola"_s}));
        // Rows keep their employees: the second row still opens Kari's own mailbox.
        QCOMPARE(int(b->Grid_AnsattP(1)->AnsattNr), 1);
    }

    // The timer's change test and what the status bar says.
    void sjekkEndring_data()
    {
        // The first three columns are written to the control record after the boards have opened.
        // The starting point is employee 1, in, no message, so a row that writes the same again is
        // no change. Number 77 does not exist and must not count as one either.
        QTest::addColumn<int>("hvem");
        QTest::addColumn<bool>("inne");
        QTest::addColumn<bool>("hevBeskjed");
        QTest::addColumn<bool>("full");
        QTest::addColumn<bool>("endret");
        QTest::addColumn<QString>("tekst");
        const QString ingen =
            QStringLiteral("Automatisk oppfriskning av vinduet: Ingen endringer funnet. Neste sjekk er kl. ");
        QTest::newRow("samme som sist") << 1 << true << false << false << false << ingen;
        QTest::newRow("en annen stemplet inn") << 4 << true << false << false << true << " Ola Thorsen - INN ";
        QTest::newRow("samme stemplet ut") << 1 << false << false << false << true << " Kari Hansen - UT ";
        QTest::newRow("melding") << 4 << false << true << false << true << " Fra Ola Thorsen: Møte på Ås ";
        QTest::newRow("ukjent ansatt") << 77 << false << false << false << false << ingen;
        QTest::newRow("full oppdatering") << 1 << true << false << true << true << "";
    }

    void sjekkEndring()
    {
        QFETCH(int, hvem);
        QFETCH(bool, inne);
        QFETCH(bool, hevBeskjed);
        QFETCH(bool, full);
        QFETCH(bool, endret);
        QFETCH(QString, tekst);
        // Written before the boards open, so that it is what they have seen last. The command line
        // must also be set before they are made; start() empties it again for the next test.
        OppdaterSystemKontroll(Systemkontroll, 1, true, false);
        if (full)
            SettKommandolinje({QStringLiteral("HVEMERHVOR_FULLOPPDAT")});
        auto b = aapne(1, false);
        // Two boards, because looking uses up the change: after SjekkEndring() on b its timer
        // would have nothing to tell. The second board keeps its own last-seen state and still
        // finds the change at its tick.
        auto tavle = std::make_unique<THvor>(false);
        OppdaterSystemKontroll(Systemkontroll, hvem, inne, hevBeskjed);
        const Hvorregler::Endring e = b->SjekkEndring();
        QCOMPARE(e.endret, endret);
        // A second look finds nothing new.
        QCOMPARE(b->SjekkEndring().endret, full);
        tavle->Timer1Timer();
        const QString vist = tavle->statusBar1()->text();
        // Only the start is compared, as the text for no changes ends with the time of the next
        // check. A full refresh leaves the status bar empty.
        QVERIFY2(tekst.isEmpty() ? vist.isEmpty() : vist.startsWith(tekst), qPrintable(vist));
    }

    // A long message is cut to 76 characters in the status bar.
    void langMeldingKuttes()
    {
        // The limit is for the whole text, not the message alone. " Fra Ola Thorsen: " takes 18
        // characters, so at most 58 of the 80 x's are left. The change is put together by hand and
        // needs no board; the message is read from Ola's status record.
        AnsattStatus s = Stemplingsfikstur::status(4);
        s.Melding = QByteArray(80, 'x');
        SkrivStatusRecord(4, s);
        Hvorregler::Endring e;
        e.endret = true;
        e.ansattNr = 4;
        e.beskjedEndret = true;
        const QString tekst = Hvorregler::EndringTekst(e);
        QCOMPARE(tekst.size(), 76);
        QVERIFY(tekst.startsWith(QStringLiteral(" Fra Ola Thorsen: xxx")));
    }

    // A stamping in another program refreshes the board at its next tick; a tick during a file
    // operation keeps its turn.
    void stemplingIAnnenProsess()
    {
        // The board must be open before the other program stamps, or it would already show the
        // stamping and have nothing to discover.
        auto b = aapne(1, false);
        m_f.annenProsess(QStringLiteral("stempling"));
        {
            // While the mark is held the tick must leave the grid alone, and without counting the
            // change as seen: Per's cell is still empty after the block, and the next tick fills
            // it.
            const Opptattmerke::Vakt opptatt;
            b->Timer1Timer();
        }
        QCOMPARE(b->stringGrid1()->item(2, 3)->text(), QString());
        b->Timer1Timer();
        QCOMPARE(b->stringGrid1()->item(2, 0)->text(), QStringLiteral("Haugen, Per"));
        QCOMPARE(b->stringGrid1()->item(2, 3)->text(), QStringLiteral("  X"));
        QCOMPARE(b->statusBar1()->text(), QStringLiteral(" Per Haugen - INN "));
    }

    // The switchboard's edits: each changes only its field in the record as it now stands, and is
    // logged when extended logging is on.
    void sentralbordRedigering_data()
    {
        // The column celle is what the grid must show afterwards, not what was typed. "1/4" comes
        // back as 01/04, while a refused value gives way to the stored one: "32/1" to 12/03 and
        // "25.99" to 13.30. For Kari, who is in, the date is stored and logged although a notice
        // is shown.
        QTest::addColumn<int>("nr");
        QTest::addColumn<int>("kolonne");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("utvidetLogg");
        QTest::addColumn<QString>("celle");
        QTest::addColumn<QString>("logg");
        QTest::addColumn<QString>("melding");
        QTest::newRow("telefon") << 4 << 2 << "5555" << true << "5555"
                                 << "SENTRALBORD: Endret Telefon Nr 1 for Ola Thorsen til 5555"
                                 << "";
        QTest::newRow("telefon uten logg") << 4 << 2 << "5555" << false << "5555"
                                           << ""
                                           << "";
        QTest::newRow("dato") << 4 << 5 << "1/4" << true << "01/04"
                              << "SENTRALBORD: Tilbake dato for Ola Thorsen er satt til 01/04"
                              << "";
        QTest::newRow("dato slettet") << 4 << 5 << "" << true << ""
                                      << "SENTRALBORD: Tilbake dato er slettet for Ola Thorsen."
                                      << "";
        QTest::newRow("dag 32") << 4 << 5 << "32/1" << true << "12/03"
                                << ""
                                << "Datoen er ikke gyldig!";
        QTest::newRow("dato, inne")
            << 1 << 5 << "2/4" << true << "02/04"
            << "SENTRALBORD: Tilbake dato for Kari Hansen er satt til 02/04"
            << "Merk: Den nye datoen vil først bli synlig i oversikten etter at vedkommende har "
               "stemplet ut.";
        QTest::newRow("klokke") << 4 << 6 << "9.15" << true << "09.15"
                                << "SENTRALBORD: Tilbakekl for Ola Thorsen er satt til 09.15"
                                << "";
        QTest::newRow("klokke slettet") << 4 << 6 << "" << true << ""
                                        << "SENTRALBORD: Tilbake klokkslett for Ola Thorsen slettet."
                                        << "";
        QTest::newRow("klokke ugyldig") << 4 << 6 << "25.99" << true << "13.30"
                                        << ""
                                        << "Klokkeslettet er ikke gyldig!";
        QTest::newRow("melding") << 4 << 8 << "Borte" << true << "Borte"
                                 << "SENTRALBORD: Beskjed for Ola Thorsen er lagt inn \"Borte\""
                                 << "";
    }

    void sentralbordRedigering()
    {
        QFETCH(int, nr);
        QFETCH(int, kolonne);
        QFETCH(QString, tekst);
        QFETCH(bool, utvidetLogg);
        QFETCH(QString, celle);
        QFETCH(QString, logg);
        QFETCH(QString, melding);
        FastData.UtvidetLogging = utvidetLogg ? 1 : 0;
        auto b = aapne(1, true);
        int rad = 0;
        // Runs without an upper limit, so nr must be an employee the board shows.
        while (b->rader()[rad].AnsattNr != nr)
            ++rad;
        // Another program stamps him while the board is open; the edit keeps it.
        AnsattStatus annen = Stemplingsfikstur::status(nr);
        // These values reach the file after the board has read the record. An edit that wrote back
        // the board's older copy would lose both 'B' and 2.5.
        annen.Statustegn = 'B';
        annen.Avspasering = 2.5;
        SkrivStatusRecord(nr, annen);
        // Kept so that only lines added by the edit are searched further down.
        const QString loggFoer = Logg();

        // Setting the text of the item sets off the grid's change signal just as a finished editor
        // does. Events are then processed so that anything queued by the edit is done before the
        // results are read.
        b->stringGrid1()->item(rad, kolonne)->setText(tekst);
        QApplication::processEvents();
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger, melding.isEmpty() ? QStringList() : QStringList{melding});
        QCOMPARE(b->stringGrid1()->item(rad, kolonne)->text(), celle);
        const AnsattStatus s = Stemplingsfikstur::status(nr);
        QCOMPARE(s.Statustegn, 'B');
        QCOMPARE(s.Avspasering, 2.5);
        // The expected record is the other program's with one field changed. A message beginning
        // with "Merk" is a notice and the value is stored all the same; with the two error
        // messages the record must be left untouched.
        AnsattStatus forventet = annen;
        if (melding.startsWith(u"Merk") || melding.isEmpty()) {
            if (kolonne == 2)
                forventet.TelefonNr1 = TekstTilLagret(celle);
            if (kolonne == 5) {
                int d = 0;
                int m = 0;
                TekstTilDagMnd(celle, d, m);
                forventet.TilbakeDag = static_cast<std::uint16_t>(d);
                forventet.TilbakeMnd = static_cast<std::uint16_t>(m);
                // A deleted date clears the year as well. When a date is entered the year is
                // expected to stay as it was.
                if (celle.isEmpty())
                    forventet.TilbakeAar = 0;
            }
            if (kolonne == 6)
                forventet.TilbakeKl = celle.isEmpty() ? 0.0 : TolkKlokkeslett(celle);
            if (kolonne == 8) {
                forventet.Melding = TekstTilLagret(celle);
                // A message is stamped with the time of the change, taken from the fixed clock: 11
                // March 2026 at 10:20, which is 10.333 in hours with decimals.
                forventet.MeldingDato = static_cast<std::uint16_t>(DagNr(11, 3, 2026));
                forventet.MeldingKl = 10 + 20 / 60.0;
            }
        }
        // Comparing the bytes covers the whole record, so a change to a field not named here fails
        // too.
        QCOMPARE(Stemplingsfikstur::statusBytes(s), Stemplingsfikstur::statusBytes(forventet));
        const QString ny = Logg().mid(loggFoer.size());
        if (logg.isEmpty())
            QVERIFY2(!ny.contains(QStringLiteral("SENTRALBORD")), qPrintable(ny));
        else
            QVERIFY2(ny.contains(logg), qPrintable(ny));
    }

    // Typing a telephone number in the grid stops at four characters, with a beep for each extra;
    // leaving the cell stores it.
    void telefonStopperPaaFire()
    {
        // The board is shown and activated so that the cell gets a real editor, found as a line
        // edit inside the grid's viewport. Row 3 is Ola.
        auto b = aapne(1, true);
        b->show();
        QApplication::setActiveWindow(b.get());
        QTableWidget* g = b->stringGrid1();
        g->setCurrentCell(3, 2);
        g->editItem(g->item(3, 2));
        auto* editor = g->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->clear();
        // Zeroed after the editor is cleared, so that only the typing counts. Of the six keys four
        // are taken, and 5 and 6 give one beep each.
        m_f.lyd.antall = 0;
        QTest::keyClicks(editor, QStringLiteral("123456"));
        QCOMPARE(editor->text(), QStringLiteral("1234"));
        QCOMPARE(m_f.lyd.antall, 2);
        // Return closes the editor and hands the text to the item, and storing starts from there.
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(Stemplingsfikstur::status(4).TelefonNr1, QByteArray("1234"));
    }

    // Without the switchboard right nothing can be changed, whatever reaches the board.
    void ikkeSentralbordKanIkkeEndre()
    {
        // A yes lies ready, so a question that was asked would let the change through. The empty
        // list of questions at the end shows that it never came that far.
        m_f.miljoe->grensesnitt.svar = {true};
        auto b = aapne(1, false);
        const QByteArray foer = Stemplingsfikstur::statusBytes(Stemplingsfikstur::status(4));
        QVERIFY(!(b->stringGrid1()->item(0, 2)->flags() & Qt::ItemIsEditable));
        QVERIFY(!b->handling(QStringLiteral("Ac_SynkroniserMotTimeliste"))->isEnabled());
        // setText() goes past the item flags, which only keep the user from opening an editor. The
        // refusal must therefore lie where the value is stored.
        for (int r = 0; r < b->rader().size(); ++r)
            b->stringGrid1()->item(r, 2)->setText(QStringLiteral("9999"));
        b->stringGrid1()->setCurrentCell(3, 4);
        b->Ac_InneUteStatus();
        b->FKPopupHandler(QStringLiteral("Ferie (FML)"));
        b->Ac_SlettFrKode();
        // Separators are exempt because Qt leaves them enabled.
        for (QAction* a : b->fkPopUpMenu()->actions())
            QVERIFY(!a->isEnabled() || a->isSeparator());
        QCOMPARE(Stemplingsfikstur::statusBytes(Stemplingsfikstur::status(4)), foer);
        QVERIFY(m_f.miljoe->grensesnitt.spoersmaal_.isEmpty());
    }

    // A board left open when the switchboard user logs out serves the next user with his own rights.
    void nesteBrukerFaarEgneRettigheter()
    {
        m_f.miljoe->grensesnitt.svar = {true};
        auto b = aapne(1, true);
        QVERIFY(b->sentralbord());
        const QByteArray foer = Stemplingsfikstur::statusBytes(Stemplingsfikstur::status(4));
        // The user changes without the board being told. Its cells may still look editable, so the
        // rights have to be judged from the logged-in employee at each change, not from what was
        // true when the board opened.
        InnloggetAnsatt = FinnAnsatt(2);
        b->stringGrid1()->item(3, 2)->setText(QStringLiteral("9999"));
        b->stringGrid1()->setCurrentCell(3, 4);
        b->Ac_InneUteStatus();
        b->FKPopupHandler(QStringLiteral("Ferie (FML)"));
        QCOMPARE(Stemplingsfikstur::statusBytes(Stemplingsfikstur::status(4)), foer);
        // Now the board is told, and what it shows must follow: the switchboard state, the
        // editable cells and the synchronising action.
        b->BrukerByttet();
        QVERIFY(!b->sentralbord());
        QVERIFY(!(b->stringGrid1()->item(3, 2)->flags() & Qt::ItemIsEditable));
        QVERIFY(!b->handling(QStringLiteral("Ac_SynkroniserMotTimeliste"))->isEnabled());
    }

    // The absence-code menu of the switchboard: a code from the last parentheses, or none; right 5
    // is needed where the code is stored.
    void fravaerskodeMeny_data()
    {
        // Per starts with the code Lege. "Ferie (FML)" must become the internal code 'f', deletion
        // stores 0 and not a space, and without the right Lege must still be there.
        QTest::addColumn<bool>("rett5");
        QTest::addColumn<QString>("linje");
        QTest::addColumn<int>("kode");
        QTest::addColumn<QString>("logg");
        QTest::newRow("ferie") << true << "Ferie (FML)" << int('f')
                               << "SENTRALBORD: Fraværskode FML for Per Haugen lagt inn.";
        QTest::newRow("slett") << true << "" << 0 << "SENTRALBORD: Fraværskode for Per Haugen slettet.";
        QTest::newRow("uten rett 5") << false << "Ferie (FML)" << int(Lege) << "";
    }

    void fravaerskodeMeny()
    {
        QFETCH(bool, rett5);
        QFETCH(QString, linje);
        QFETCH(int, kode);
        QFETCH(QString, logg);
        // The bit is cleared before the board opens, as the menu entries must show as disabled
        // from the start. Employee 1 keeps the switchboard right, so it is the lack of right 5
        // alone that stops the change.
        if (!rett5)
            FinnAnsatt(1)->Tilgang &= static_cast<std::uint16_t>(~(1u << FravaerskodeTilgang));
        auto b = aapne(1, true);
        QStringList linjer;
        for (QAction* a : b->fkPopUpMenu()->actions()) {
            if (!a->isSeparator())
                linjer << a->text();
            QCOMPARE(a->isEnabled(), rett5 || a->isSeparator());
        }
        QVERIFY(linjer.contains(QStringLiteral("Legebesøk (LEG)")));
        QCOMPARE(linjer.last(), QStringLiteral("Slett fraværskode"));
        b->stringGrid1()->setCurrentCell(2, 7);
        QCOMPARE(int(b->Grid_AnsattP(2)->AnsattNr), 2);
        // An empty line stands for the deletion entry, which has its own method. The others go in
        // as the menu text, from which the handler finds the code.
        if (linje.isEmpty())
            b->Ac_SlettFrKode();
        else
            b->FKPopupHandler(linje);
        // The cast by way of unsigned char keeps a code above 127 from turning negative where char
        // is signed.
        QCOMPARE(int(static_cast<unsigned char>(Stemplingsfikstur::status(2).DagensFravaerskode)), kode);
        if (logg.isEmpty())
            QVERIFY(!Logg().contains(QStringLiteral("SENTRALBORD")));
        else
            QVERIFY2(Logg().contains(logg), qPrintable(Logg()));
    }

    // The in/out change asks first and logs its line (with "for" twice).
    void inneUteEndring_data()
    {
        QTest::addColumn<bool>("ja");
        QTest::newRow("ja") << true;
        QTest::newRow("nei") << false;
    }

    void inneUteEndring()
    {
        QFETCH(bool, ja);
        // The answer must be in place before the action is triggered, since the question is asked
        // in the middle of the call.
        m_f.miljoe->grensesnitt.svar = {ja};
        auto b = aapne(1, true);
        const int rad = 3; // Thorsen, out
        // Makes sure that row 3 is Ola before anything is changed. QCOMPARE wants the same type on
        // both sides, hence the cast.
        QCOMPARE(b->rader()[rad].AnsattNr, std::uint16_t(4));
        b->stringGrid1()->setCurrentCell(rad, 3);
        b->handling(QStringLiteral("Ac_InneUteStatus"))->trigger();
        QCOMPARE(m_f.miljoe->grensesnitt.spoersmaal_,
                 QStringList{QStringLiteral("Vil du endre INNE/UTE status for denne personen?")});
        QCOMPARE(m_f.miljoe->grensesnitt.titler, QStringList{QStringLiteral("Endre tilstedeværelse")});
        QCOMPARE(int(Stemplingsfikstur::status(4).Inne), ja ? 1 : 0);
        QCOMPARE(b->stringGrid1()->item(rad, 3)->text(), ja ? QStringLiteral("  X") : QString());
        // Compared with ja, so a no must leave the log without the line as well.
        QCOMPARE(Logg().contains(QStringLiteral("SENTRALBORD: Inne-/utestatus for for Ola Thorsen endret.")), ja);
    }

    // F5 in the clock reloads the register: a logged-in employee who is gone ends the program.
    void f5EtterSlettetInnlogget()
    {
        auto b = aapne(5, false, true);
        // The deletion goes to file through a copy and not through the loaded employee, so it is
        // the reload in Ac_Oppdater() that has to find him gone.
        Ansatt kopi = *FinnAnsatt(5);
        SkrivAnsatt(kopi, AnsattSlettet);
        bool slutt = false;
        // The method is called directly and not by triggering the action: Qt does not support
        // exceptions passing through its signal delivery, and ProgramSlutt would have to do that
        // to get here.
        try {
            b->Ac_Oppdater();
        } catch (const ProgramSlutt&) {
            slutt = true;
        }
        QVERIFY(slutt);
        QCOMPARE(m_f.miljoe->grensesnitt.alvorligeFeil,
                 QStringList{QStringLiteral("Systemansvarlig har slettet deg fra KORVANTA!")});
    }

    // F5 in the clock reloads the register and refills by number.
    void f5LasterRegisteret()
    {
        auto b = aapne(1, false, true);
        Ansatt* foer = FinnAnsatt(1);
        b->handling(QStringLiteral("Ac_Oppdater"))->trigger();
        QVERIFY(InnloggetAnsatt);
        // The reload may put the employees elsewhere in memory, so the user is checked by number
        // and not by address.
        QCOMPARE(int(InnloggetAnsatt->AnsattNr), 1);
        Q_UNUSED(foer);
        QCOMPARE(b->statusBar1()->text(), QStringLiteral("Oppfriskning av bildet utført."));
        QCOMPARE(Navn(*b).size(), 4);
    }

    // His own row opens his own mailbox (mode 1), and the board shows what he wrote.
    void egenPostkasseFraRad()
    {
        auto b = aapne(1, false);
        bool vist = false;
        // The script is laid ready before the mailbox opens, as the key press does not return
        // until the dialog is closed. A failing check inside the lambda leaves only the lambda;
        // vist tells whether the dialog came up at all.
        SkriptbarDialog<TForm8>::settNesteSvar([&vist](TForm8& v) {
            vist = true;
            QVERIFY(!v.hoppOverKnapp()->isVisible());
            QTest::keyClicks(v.edit1(), QStringLiteral("Lunsj"));
            v.okKnapp()->click();
        });
        b->stringGrid1()->setCurrentCell(1, 0);
        QTest::keyClick(b->stringGrid1(), Qt::Key_Return);
        QVERIFY(vist);
        QCOMPARE(b->stringGrid1()->item(1, 8)->text(), QStringLiteral("Lunsj"));
        // Another employee's row opens his mailbox as seen by the logged-in employee.
        SkriptbarDialog<TForm8>::settNesteSvar([](TForm8&) { QFAIL("ikke egen postkasse"); });
        QString kollega;
        // For a colleague the other dialog class must open. The script only keeps its title, and
        // the TForm8 script above fails the test if that dialog should come instead.
        SkriptbarDialog<TForm9>::settNesteSvar([&kollega](TForm9& v) { kollega = v.windowTitle(); });
        b->stringGrid1()->setCurrentCell(2, 0);
        b->Ac_VisPostkasse();
        // The TForm8 script was not used and would otherwise lie waiting for the next test that
        // opens such a dialog.
        SkriptbarDialog<TForm8>::settNesteSvar({});
        QCOMPARE(kollega, QStringLiteral("Per Haugens postkasse"));
    }

    // The pop-up menu of the last column, clicked with the mouse: the menu has handled its click and
    // gone before the board fills the column with each employee's next free time, so the menu is
    // never freed under its own click (the crash this once was).
    void nesteGangLedigFraMenyen()
    {
        auto b = aapne(1, false);
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.get()));
        QTableWidget* g = b->stringGrid1();
        const int rad = 1;
        // Through the window, as the window system delivers it, so that the right button asks for
        // the context menu.
        const QPoint celle = g->viewport()->mapTo(b.get(), g->visualRect(g->model()->index(rad, 8)).center());
        QTest::mouseClick(b->windowHandle(), Qt::RightButton, {}, celle);
        // A guarded pointer, as the menu deletes itself while the test still holds it; it turns
        // null when that happens.
        QPointer<QMenu> meny;
        QTRY_VERIFY((meny = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QVERIFY(QTest::qWaitForWindowExposed(meny));
        QAction* valg = nullptr;
        for (QAction* a : meny->actions())
            if (a->text() == u"Vis kolonne for neste gang ledig")
                valg = a;
        QVERIFY(valg);
        // The two flags tell when the menu was destroyed. iKlikket is true only while mouseClick()
        // runs, so slettetIKlikket is set only if the menu goes during its own click.
        bool iKlikket = false;
        bool slettetIKlikket = false;
        connect(meny, &QObject::destroyed, this, [&] { slettetIKlikket = iKlikket; });
        iKlikket = true;
        QTest::mouseClick(meny, Qt::LeftButton, {}, meny->actionGeometry(valg).center());
        iKlikket = false;
        QVERIFY(!slettetIKlikket);
        // Back in the event loop the menu is expected to go first, and only then is the column
        // looked for. Both are waited for, as neither need be done when the click returns.
        QTRY_VERIFY(meny.isNull());
        QTRY_VERIFY(b->nesteGangLedigVises());
        QCOMPARE(g->horizontalHeaderItem(8)->text(), QStringLiteral("Neste gang ledig"));
        QStringList ledig;
        for (int r = 0; r < g->rowCount(); ++r)
            ledig << g->item(r, 0)->text() + QStringLiteral(": ") + g->item(r, 8)->text();
        // At 10.20 on a working day of 08.00-15.30 everyone is free today; Ola, back on the 12th,
        // from then.
        QCOMPARE(ledig, (QStringList{QStringLiteral("Hammer, Lise: 11.03.2026: 08.00 - 15.30"),
                                     QStringLiteral("Hansen, Kari: 11.03.2026: 08.00 - 15.30"),
                                     QStringLiteral("Haugen, Per: 11.03.2026: 08.00 - 15.30"),
                                     QStringLiteral("Thorsen, Ola: 12.03.2026: 08.00 - 15.30")}));
        // The filling must also have ended its reading state, or the board would still count
        // itself as busy loading.
        QVERIFY(!b->lesinndataPaagaar());
    }

    void synkroniserMotTimelister()
    {
        // The switchboard right is needed here: without it the action is disabled, and triggering
        // a disabled action does nothing.
        auto b = aapne(1, true);
        b->handling(QStringLiteral("Ac_SynkroniserMotTimeliste"))->trigger();
        QCOMPARE(b->statusBar1()->text(), QStringLiteral("Synkronisering mot timelister utført."));
    }

    // The administration program shows the board modally, maximised on a small desktop, with F5
    // only refilling.
    void modalTavle()
    {
        // Logs in without aapne(), because VisHvemErHvorModalt() makes its own board.
        InnloggetAnsatt = FinnAnsatt(1);
        for (bool maksimert : {false, true}) {
            bool sett = false;
            // The call below does not return until the board is closed, so the checks are queued
            // first and run in the dialog's own event loop. reject() closes the board and lets the
            // test go on; sett shows that the checks were reached.
            QTimer::singleShot(0, [&] {
                auto* tavle = qobject_cast<THvor*>(QApplication::activeModalWidget());
                QVERIFY(tavle);
                sett = true;
                QCOMPARE(tavle->isMaximized(), maksimert);
                QCOMPARE(Navn(*tavle).size(), 4);
                // The same address after F5 shows that the register was not loaded again, unlike
                // in the clock.
                const Ansatt* foer = FinnAnsatt(1);
                tavle->Ac_Oppdater();
                QCOMPARE(FinnAnsatt(1), foer);
                tavle->reject();
            });
            VisHvemErHvorModalt(maksimert, nullptr);
            QVERIFY(sett);
        }
    }

    void utskriftTittel()
    {
        // The company name is stored text and must be converted for the title, byte 9b to ø.
        // Weekday, date and time come from the fixed clock.
        FastData.Firmanavn = QByteArray("Fjellst\x9b AS");
        QCOMPARE(Hvorregler::UtskriftTittel(),
                 QStringLiteral("Telefonliste & \"Hvem er hvor\" oversikt for   Fjellstø AS"
                                "     Onsdag, 11/3-2026     Klokken: 10.20"));
    }
};

// The other program of the multi-process test: employee 2 stamps in.
static int AnnenProsess(const QString& katalog, const QString& handling)
{
    // Loads without building, as the directory belongs to the program that started this one and is
    // in use there.
    LastKatalog(katalog, false);
    // An unknown handling ends with a code other than 0, which annenProsess() reports as a failure
    // in the test that asked for it.
    if (handling != u"stempling")
        return 4;
    AnsattStatus s;
    // The record is read first and only Inne is changed, so the rest of Per's status, his code
    // included, is kept.
    LesStatusRecord(2, s);
    s.Inne = 1;
    SkrivStatusRecord(2, s);
    // The control record is written last. A board that notices the change there will then find the
    // new status already on file.
    OppdaterSystemKontroll(Systemkontroll, 2, true, false);
    Stemplingsfikstur::lukk();
    return 0;
}

// Both roles start here; the arguments decide whether the tests are run or AnnenProsess is called,
// and its return value becomes the exit code.
int main(int argc, char* argv[])
{
    return Tavletestprogram<TestHvemerhvor>(argc, argv, AnnenProsess);
}

#include "tst_Hvemerhvor.moc"
