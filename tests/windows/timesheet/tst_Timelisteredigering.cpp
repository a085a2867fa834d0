/*
 * Checks the rules for editing a timesheet day: turning typed cell text into stampings, absence
 * codes and notes, deciding whether a cell or day may be edited, offering choices for a slot, and
 * deleting slots. Each test slot with a matching _data slot runs once per table row. Rows describe
 * a day as compact text, which Dag turns into a DagTider; the function under test then changes
 * that day, and Beskriv turns it back into text for comparison. Absence codes and stamping letters
 * live in the globals Koder and AlleFravaerskoder, so these are rebuilt around each run. Slots are
 * numbered from 1 and sit in columns 3 to 14, while the arrays count from 0.
 */
#include <QRegularExpression>
#include <QTest>

#include "core/data/DatoKlokke.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Tegnsett.h"
#include "core/data/Tider.h"
#include "core/data/Timelistefil.h"
#include "windows/timesheet/Timelisteredigering.h"

using namespace Timelisteredigering;

namespace {

// "7.30 11.30K 0 13": slot times in h.mm with an optional letter.
DagTider Dag(const QString& beskrivelse)
{
    // Slots not named in the text keep DagTider's defaults. A gap before a later stamping must be
    // written as 0: "7.00 11.00 0 13.00" puts 13.00 in slot 4, index 3. The arrays have room for
    // twelve slots and the index is not checked here, so a row must not hold more words than that.
    DagTider dag;
    int slot = 0;
    // Skipping empty parts makes the text of an empty day give no rounds at all, and guarantees
    // that back() below has a character to look at.
    for (const QString& del : beskrivelse.split(u' ', Qt::SkipEmptyParts)) {
        QString tall = del;
        if (tall.back().isLetter()) {
            dag.Statuskoder[std::size_t(slot)] = tall.back().toLatin1();
            tall.chop(1);
        }
        // The slot number advances for a 0 as well, which is what keeps later words in their right
        // places.
        dag.Stemplingstider[std::size_t(slot++)] = TimeMinTilDesimal(tall.toDouble());
    }
    return dag;
}

// The columns of a day's situation the refusal rows share.
void Situasjonskolonner()
{
    // Rows are filled by position, so the order here is part of each row that uses it: blocked,
    // sick, day, last stamping day, administrator. A table adds its own columns before and after
    // this call, and changing the order means rewriting the rows of both tables.
    QTest::addColumn<int>("sperre");
    QTest::addColumn<bool>("syk100");
    QTest::addColumn<int>("dag");    // today is 12
    QTest::addColumn<int>("status"); // his last stamping day
    QTest::addColumn<bool>("administrator");
}

// The situation of the row's day in May 2026, today being the 12th; a blocked day says "SPERRET".
Dagssituasjon SituasjonFraRaden()
{
    // QFETCH looks columns up by name and type in the current row, so this works only in a test
    // whose table was built with Situasjonskolonner. The absence code and its lock are not set
    // here; redigeringsavslag fills them in itself.
    QFETCH(int, sperre);
    QFETCH(bool, syk100);
    QFETCH(int, dag);
    QFETCH(int, status);
    QFETCH(bool, administrator);
    Dagssituasjon s;
    s.sperregrunn = sperre;
    s.sperretekst = QStringLiteral("SPERRET");
    s.syk100 = syk100;
    // A fixed today keeps the result independent of the machine's clock. With 12 as today, a row
    // with day 13 lies in the future, and a last stamping day of 13 means the clock is behind the
    // stampings.
    s.dagensdato = DagNr(12, 5, 2026);
    s.endredato = DagNr(dag, 5, 2026);
    s.statusdato = DagNr(status, 5, 2026);
    s.administrator = administrator;
    return s;
}

// Writes a day in nearly the form Dag reads, so that one string comparison covers times, letters
// and projects. The letter comes before the project number, and an empty slot ahead of a later
// stamping shows as 0.00. Slots beyond AntallStemplinger are left out, so slettSlot looks at the
// freed ones directly.
QString Beskriv(const DagTider& dag)
{
    QStringList ut;
    for (int s = 0; s < AntallStemplinger(dag); ++s) {
        const double t = dag.Stemplingstider[std::size_t(s)];
        // Midnight as an arrival is stored as a tiny positive number, because plain 0 means an
        // empty slot. Both would print as 0.00, so the tiny value gets its own word and a test can
        // tell them apart.
        QString tekst = t > 0.0 && t < 0.001 ? QStringLiteral("midnatt") : TimerTekst(t).trimmed();
        const char k = dag.Statuskoder[std::size_t(s)];
        if (k != ' ')
            tekst += QChar::fromLatin1(k);
        if (dag.Prosjektnr[std::size_t(s)] != 0)
            tekst += u'#' + QString::number(dag.Prosjektnr[std::size_t(s)]);
        ut << tekst;
    }
    return ut.join(u' ');
}

// Builds one absence code with two letters: intern is the ordinary one, endret the one stored when
// the code counts as a change. The tests use the letter found on the day to see which of the two
// was chosen.
Fravaerskode Kode(char intern, char endret, const char* kort, std::uint16_t egenskaper)
{
    Fravaerskode k;
    k.Internkode = intern;
    k.EndretInternkode = endret;
    k.Kode = QByteArray(kort);
    k.EndretKodenavn = QByteArray(kort).toLower();
    k.Tekst = QByteArray(kort);
    k.Egenskaper = egenskaper;
    return k;
}

} // namespace

// Qt Test calls the private slots by name: foo_data fills the table for foo, while init and
// cleanup run around each row rather than being tests themselves. A new data function must
// therefore match its test's name exactly.
class TestTimelisteredigering : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Starts from default letters and a list with three known codes, whatever an earlier row
        // did. Init has to come before the additions, so that the codes do not pile up from row to
        // row.
        Koder = Stemplingskoder();
        AlleFravaerskoder.Init();
        auto& koder = AlleFravaerskoder.Liste();
        koder.push_back(Kode('f', 'F', "FML", 7));      // employees may use it
        // The property mask differs from FML's 7 only in the bit with value 2, and that difference
        // is what makes the code refused for an employee and accepted for an administrator.
        koder.push_back(Kode('p', 'P', "PER", 5));      // reserved for the personnel department
        koder.push_back(Kode('n', 'N', "NLU", 7 | 32)); // no lunch deduction
    }

    void cleanup()
    {
        // Runs after a failed row too, since a failing QCOMPARE merely returns from the test
        // function. The changed EndretKode and the added codes therefore do not outlive the row.
        Koder = Stemplingskoder();
        AlleFravaerskoder.Init();
    }

    void typetTekstTilSlot_data()
    {
        // The day before, the edit and the expected day after. The column is the grid's, so 3 is
        // slot 1 and 5 is slot 3.
        QTest::addColumn<QString>("foer");
        QTest::addColumn<int>("kolonne");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("org"); // the cell's text when editing began
        QTest::addColumn<char>("endretKode");
        QTest::addColumn<bool>("velgerHarProsjekt");
        QTest::addColumn<QString>("etter");
        QTest::newRow("0730 er 7.30") << "" << 3 << "0730"
                                      << "" << ' ' << false << "7.30";
        QTest::newRow("kolon og bokstav") << "" << 3 << "7:30B"
                                          << "" << ' ' << false << "7.30B";
        // Case carries meaning: a typed letter is kept as written while no change code is active.
        // With 'E' active, "7:30B" is stored with a small b to mark the change, and a time typed
        // without a letter gets a small e.
        QTest::newRow("liten bokstav som skrevet") << "" << 3 << "7:30b"
                                                   << "" << ' ' << false << "7.30b";
        QTest::newRow("endret bokstav med endretkode") << "" << 3 << "7:30B"
                                                       << "" << 'E' << false << "7.30b";
        QTest::newRow("vanlig tid med endretkode") << "" << 3 << "7.30"
                                                   << "" << 'E' << false << "7.30e";
        QTest::newRow("for kort for bokstav") << "8.00" << 3 << "7K"
                                              << "8.00" << ' ' << false << "8.00";
        QTest::newRow("ukjent bokstav") << "8.00" << 3 << "7.30X"
                                        << "8.00" << ' ' << false << "8.00";
        // Rejected text puts back what the cell held when editing began, not what the day holds
        // now. Slot 2 is empty beforehand, yet ends as 16.00 because that is the org text; the
        // next row shows that its letter comes back too.
        QTest::newRow("minutter over 59") << "" << 4 << "7.75"
                                          << "16.00" << ' ' << false << "0.00 16.00";
        QTest::newRow("over 24") << "" << 4 << "24.01"
                                 << "16.00S" << ' ' << false << "0.00 16.00S";
        // 24 is the upper limit and is itself allowed, as the end of a day, while 24.01 in the row
        // above is turned away.
        QTest::newRow("24 er slutt paa dagen") << "" << 4 << "24"
                                               << "" << ' ' << false << "0.00 24.00";
        QTest::newRow("negativ") << "7.00" << 3 << "-1"
                                 << "7.00" << ' ' << false << "7.00";
        QTest::newRow("ikke tall") << "7.00" << 3 << "abc"
                                   << "7.00" << ' ' << false << "7.00";
        QTest::newRow("komma er ikke punktum") << "7.00" << 3 << "7,30"
                                               << "7.00" << ' ' << false << "7.00";
        // Without a separator, the number of digits decides: three or four digits have minutes in
        // the last two, so "123" is 1.23 and "0730" is 7.30, while "12" is whole hours.
        QTest::newRow("tre sifre") << "" << 3 << "123"
                                   << "" << ' ' << false << "1.23";
        QTest::newRow("to sifre er timer") << "" << 3 << "12"
                                           << "" << ' ' << false << "12.00";
        // In slot 1 a zero is a real arrival at midnight, whether typed "0" or "0.00". The exact
        // text "00.00" empties the slot instead, so the choice rests on the characters typed and
        // not on their value. In slot 3 a plain "0" empties.
        QTest::newRow("null i slot 1 er midnatt") << "" << 3 << "0"
                                                  << "" << ' ' << false << "midnatt";
        QTest::newRow("0.00 i slot 1 er midnatt") << "" << 3 << "0.00"
                                                  << "" << ' ' << false << "midnatt";
        QTest::newRow("00.00 i slot 1 tommer") << "7.00 8.00" << 3 << "00.00"
                                               << "7.00" << ' ' << false << "0.00 8.00";
        QTest::newRow("null i slot 3 tommer") << "7.00 8.00 9.00" << 5 << "0"
                                              << "9.00" << ' ' << false << "7.00 8.00";
        QTest::newRow("tom tekst tommer") << "7.00 8.00" << 4 << ""
                                          << "8.00" << ' ' << false << "7.00";
        // A new stamping takes its project from two slots back, the same side of the previous
        // pair: slot 3 gets 12 from slot 1, although slot 2 in between has none. This happens when
        // the project picker has a project; the next row shows the same edit without one.
        QTest::newRow("prosjekt fra slot k-2") << "7.00#12 8.00" << 5 << "9"
                                               << "" << ' ' << true << "7.00#12 8.00 9.00#12";
        QTest::newRow("uten prosjekt i velgeren") << "7.00#12 8.00" << 5 << "9"
                                                  << "" << ' ' << false << "7.00#12 8.00 9.00";
        QTest::newRow("andre kolonner gjor ingenting") << "7.00" << 2 << "8"
                                                       << "" << ' ' << false << "7.00";
    }

    void typetTekstTilSlot()
    {
        QFETCH(QString, foer);
        QFETCH(int, kolonne);
        QFETCH(QString, tekst);
        QFETCH(QString, org);
        QFETCH(char, endretKode);
        QFETCH(bool, velgerHarProsjekt);
        QFETCH(QString, etter);
        // Must be set before the call, because the change code reaches SettStemplingFraTekst
        // through the global and not as an argument. init puts the default back for the next row.
        Koder.EndretKode = endretKode;
        QString uten = foer;
        DagTider dag;
        // Split in the same way as in Dag, so that index i means the same slot in both and each
        // project number lands beside its own time.
        const QStringList deler = foer.split(u' ', Qt::SkipEmptyParts);
        // The "#12" parts are removed before Dag sees the text; with them left in, the time would
        // not convert and the slot would become 0. The numbers are put back from deler just below.
        dag = Dag(QString(foer).remove(QRegularExpression(QStringLiteral("#\\d+"))));
        for (int i = 0; i < deler.size(); ++i)
            if (deler[i].contains(u'#'))
                dag.Prosjektnr[std::size_t(i)] = deler[i].section(u'#', 1).toInt();
        SettStemplingFraTekst(dag, tekst, kolonne, org, velgerHarProsjekt);
        QCOMPARE(Beskriv(dag), etter);
    }

    void fravaerskodeFraTekst_data()
    {
        QTest::addColumn<QString>("stemplinger");
        QTest::addColumn<char>("foer");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("etterSiste");
        QTest::addColumn<bool>("rett3");
        QTest::addColumn<bool>("administrator");
        QTest::addColumn<char>("etter");
        QTest::addColumn<QString>("melding");
        const QString reservert = QStringLiteral(
            "Feil. Denne fraværskoden er reservert for personalavdelingen og kan derfor ikke benyttes av den ansatte.");
        const QString lunsj = QStringLiteral(
            "Feil. Denne fraværskoden er ikke tillatt når koden for lunsj (L) allerede er benytte for denne dagen.");
        // A capital F means the change letter was stored and a small f the ordinary one. The
        // ordinary letter is expected only when the day is after the last day and right 3 is held;
        // lacking either gives the change letter.
        QTest::newRow("endret kode til og med siste dag") << "" << ' ' << "FML" << false << true << false << 'F' << "";
        QTest::newRow("intern kode etter siste dag med rett 3")
            << "" << ' ' << "FML" << true << true << false << 'f' << "";
        QTest::newRow("endret kode etter siste dag uten rett 3")
            << "" << ' ' << "fml" << true << false << false << 'F' << "";
        // An unknown code clears the one already there, without a message. That differs from a
        // refusal, where the day keeps its code: see the lunch row, where F survives.
        QTest::newRow("ukjent kode gir blank") << "" << 'F' << "XYZ" << false << true << false << ' ' << "";
        QTest::newRow("reservert for ansatt") << "" << ' ' << "PER" << false << true << false << ' ' << reservert;
        QTest::newRow("reservert for administrator") << "" << ' ' << "PER" << false << true << true << 'P' << "";
        // A code without lunch deduction cannot be combined with an L stamping on the same day.
        // The next row has the same times without the L and is accepted.
        QTest::newRow("uten lunsjtrekk etter lunsjstempling")
            << "7.00 11.30L" << 'F' << "NLU" << false << true << false << 'F' << lunsj;
        QTest::newRow("uten lunsjtrekk uten lunsj")
            << "7.00 11.30" << ' ' << "NLU" << false << true << false << 'N' << "";
    }

    void fravaerskodeFraTekst()
    {
        QFETCH(QString, stemplinger);
        QFETCH(char, foer);
        QFETCH(QString, tekst);
        QFETCH(bool, etterSiste);
        QFETCH(bool, rett3);
        QFETCH(bool, administrator);
        QFETCH(char, etter);
        QFETCH(QString, melding);
        DagTider dag = Dag(stemplinger);
        dag.DagsStatus = foer;
        // The call changes the day as well as returning the message, so it has to come before the
        // check of DagsStatus.
        QCOMPARE(SettFravaerskodeFraTekst(dag, tekst, etterSiste, rett3, administrator), melding);
        QCOMPARE(dag.DagsStatus, etter);
    }

    void merknadMedNorskeBokstaver()
    {
        DagTider dag;
        // The twelve characters of the opening text plus 300 make 312, well past the limit of 255,
        // so the note has to be cut. Using a Norwegian letter as filler puts the cut among such
        // letters, and the last check shows that the note still ends in a whole one.
        const QString lang = QString(300, u'Å');
        SettMerknadFraTekst(dag, QStringLiteral("Kurs på Ærø ") + lang);
        QCOMPARE(dag.merknad.size(), 255);
        QCOMPARE(TekstFraLagret(dag.merknad).left(12), QStringLiteral("Kurs på Ærø "));
        QVERIFY(TekstFraLagret(dag.merknad).endsWith(u'Å'));
    }

    void redigeringsavslag_data()
    {
        QTest::addColumn<int>("kolonne");
        Situasjonskolonner();
        QTest::addColumn<bool>("kodeLaast");
        QTest::addColumn<QString>("avslag");
        const QString syk =
            QStringLiteral("Beklager, men du kan ikke endre timelisten fordi du er 100% sykemeldt denne dagen.");
        const QString laast = QStringLiteral("Denne fraværskoden er sperret for endring.");
        // When several reasons apply, the order of the checks decides which text the user sees.
        // Here the day is blocked, sick, in the future and locked, with a wrong clock, and the
        // block wins. The next row shows full sick leave winning over the wrong date.
        QTest::newRow("sperret dag foran alt") << 3 << 5 << true << 20 << 30 << true << true << "SPERRET";
        QTest::newRow("syk 100 foran feil dato") << 2 << 0 << true << 5 << 30 << false << false << syk;
        // The last stamping is on the 13th while today is the 12th, so the PC's date cannot be
        // right. Editing is refused even for the 5th, an earlier day.
        QTest::newRow("feil dato paa PC") << 2 << 0 << false << 5 << 13 << false << false << FeilDatoTekst;
        // The lock concerns the code column and employees: an administrator gets through in column
        // 1, and an employee may still edit the slots in column 3.
        QTest::newRow("laast kode for ansatt") << 1 << 0 << false << 5 << 11 << false << true << laast;
        QTest::newRow("laast kode for administrator") << 1 << 0 << false << 5 << 11 << true << true << "";
        QTest::newRow("laast kode i slotkolonne") << 3 << 0 << false << 5 << 11 << false << true << "";
        // Stampings cannot be entered ahead of time, not even by an administrator, but a note or
        // an absence code can.
        QTest::newRow("frem i tid") << 4 << 0 << false << 13 << 11 << false << false << FremITidTekst;
        QTest::newRow("frem i tid ogsaa for administrator")
            << 4 << 0 << false << 13 << 11 << true << false << FremITidTekst;
        QTest::newRow("merknad frem i tid") << 2 << 0 << false << 13 << 11 << false << false << "";
        QTest::newRow("kode frem i tid") << 1 << 0 << false << 13 << 11 << false << false << "";
        // The answer "1" is a signal rather than a text to show: the day is today and the last
        // stamping was on the 11th, so he has not clocked in yet. Once the status day is the 12th
        // the same cell opens, and a note does not have to wait.
        QTest::newRow("i dag foer innstempling") << 3 << 0 << false << 12 << 11 << false << false << "1";
        QTest::newRow("i dag etter innstempling") << 3 << 0 << false << 12 << 12 << false << false << "";
        QTest::newRow("merknad i dag foer innstempling") << 2 << 0 << false << 12 << 11 << false << false << "";
        QTest::newRow("gammel dag") << 14 << 0 << false << 4 << 11 << false << false << "";
    }

    void redigeringsavslag()
    {
        QFETCH(int, kolonne);
        QFETCH(bool, kodeLaast);
        QFETCH(QString, avslag);
        Dagssituasjon s = SituasjonFraRaden();
        s.kodeLaastForAnsatt = kodeLaast;
        s.kode = 'F';
        QCOMPARE(Redigeringsavslag(kolonne, s), avslag);
        // A day without code is never refused for its code.
        s.kode = ' ';
        // Repeats the call without a code for the rows where the lock was the reason. Rows with
        // other refusals are left out, since those do not depend on the code.
        if (avslag == u"Denne fraværskoden er sperret for endring.")
            QCOMPARE(Redigeringsavslag(kolonne, s), QString());
    }

    void dagOkForEndring_data()
    {
        QTest::addColumn<bool>("rett4");
        Situasjonskolonner();
        QTest::addColumn<int>("utfall");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<bool>("iStatuslinjen");
        QTest::addColumn<bool>("avsluttRedigering");
        // The outcomes are kept as int so that the table can use an ordinary int column; the test
        // converts the answer in the same way before comparing.
        const int ja = Endringssvar::Ja;
        const int nei = Endringssvar::Nei;
        const int tilby = Endringssvar::TilbyInnstemping;
        const QString syk =
            QStringLiteral("Beklager! Du kan ikke endre fraværskode fordi du er 100% sykemeldt denne dagen.");
        // Lacking right 4 is decided first and without a message, even though this day is also
        // blocked and sick. The administrator flag does not help against a block or full sick
        // leave in the two rows that follow.
        QTest::newRow("uten rett 4 stille") << false << 5 << true << 4 << 11 << false << nei << "" << false << false;
        QTest::newRow("sperret") << true << 5 << false << 4 << 11 << true << nei << "SPERRET" << false << false;
        QTest::newRow("syk 100") << true << 0 << true << 4 << 11 << true << nei << syk << false << false;
        // For a wrong date or a future day, the same text serves two purposes. An employee is
        // refused, while an administrator gets Ja with the text as a warning in the status line.
        // The future day also ends the employee's editing, which the wrong date does not.
        QTest::newRow("feil dato ansatt")
            << true << 0 << false << 4 << 13 << false << nei << FeilDatoTekst << false << false;
        QTest::newRow("feil dato administrator")
            << true << 0 << false << 4 << 13 << true << ja << FeilDatoTekst << true << false;
        QTest::newRow("frem i tid ansatt")
            << true << 0 << false << 14 << 11 << false << nei << FremITidTekst << false << true;
        QTest::newRow("frem i tid administrator")
            << true << 0 << false << 14 << 11 << true << ja << FremITidTekst << true << false;
        // Neither yes nor no: today is the 12th and the last stamping was on the 11th, so the
        // answer is an offer to clock in. With the 12th as status day it becomes a plain Ja.
        QTest::newRow("i dag foer innstempling")
            << true << 0 << false << 12 << 11 << false << tilby << "" << false << false;
        QTest::newRow("i dag etter innstempling")
            << true << 0 << false << 12 << 12 << false << ja << "" << false << false;
        QTest::newRow("tidligere dag") << true << 0 << false << 4 << 11 << false << ja << "" << false << false;
    }

    void dagOkForEndring()
    {
        QFETCH(bool, rett4);
        QFETCH(int, utfall);
        QFETCH(QString, melding);
        QFETCH(bool, iStatuslinjen);
        QFETCH(bool, avsluttRedigering);
        Dagssituasjon s = SituasjonFraRaden();
        // Four separate fields are compared because the message alone does not settle the matter:
        // FremITidTekst comes with Nei for an employee and with Ja for an administrator.
        const Endringssvar svar = Timelisteredigering::DagOkForEndring(rett4, s);
        QCOMPARE(int(svar.utfall), utfall);
        QCOMPARE(svar.melding, melding);
        QCOMPARE(svar.iStatuslinjen, iStatuslinjen);
        QCOMPARE(svar.avsluttRedigering, avsluttRedigering);
    }

    void innUtTilgjengelig_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("rettigheter"); // 0, 2, 4, R (travel letter), S (sick allowed)
        QTest::addColumn<int>("vakt");
        QTest::addColumn<QString>("foer"); // items on before: V, U
        QTest::addColumn<QString>("paa");  // B R S L O V U
        // Odd slots are arrivals and even slots departures. An arrival can offer overtime, which
        // needs right 2; a departure can offer paid absence with right 0, travel with the travel
        // letter, sick with its permission, and lunch.
        QTest::newRow("ankomst med alle rettigheter") << 1 << "024RS" << 0 << ""
                                                      << "O";
        QTest::newRow("ankomst uten rett 2") << 3 << "04RS" << 0 << ""
                                             << "";
        QTest::newRow("avgang med alle rettigheter") << 2 << "024RS" << 0 << ""
                                                     << "BRSL";
        QTest::newRow("avgang uten reisebokstav og syk") << 2 << "024" << 0 << ""
                                                         << "BL";
        QTest::newRow("avgang uten rett 0") << 4 << "4RS" << 0 << ""
                                            << "RSL";
        // Without right 4 nothing is offered, although right 0 and duty scheme 1 are both present.
        QTest::newRow("uten rett 4 som bygget") << 2 << "02RS" << 1 << ""
                                                << "";
        // Scheme 1 turns duty and call-out on for an arrival and off again for a departure, even
        // if they were on before. Scheme 2 turns on duty alone for an arrival and leaves call-out
        // as it was on departure. With no scheme, both keep their earlier state.
        QTest::newRow("vaktordning 1 ankomst") << 1 << "4" << 1 << ""
                                               << "VU";
        QTest::newRow("vaktordning 1 avgang") << 2 << "4" << 1 << "VU"
                                              << "L";
        QTest::newRow("vaktordning 2 ankomst") << 1 << "4" << 2 << ""
                                               << "V";
        QTest::newRow("vaktordning 2 avgang beholder utkalling") << 2 << "4" << 2 << "U"
                                                                 << "LU";
        QTest::newRow("uten ordning beholder tilstanden") << 2 << "4" << 0 << "VU"
                                                          << "LVU";
    }

    void innUtTilgjengelig()
    {
        QFETCH(int, slot);
        QFETCH(QString, rettigheter);
        QFETCH(int, vakt);
        QFETCH(QString, foer);
        QFETCH(QString, paa);
        InnUtRettigheter r;
        r.rett0 = rettigheter.contains(u'0');
        r.rett2 = rettigheter.contains(u'2');
        r.rett4 = rettigheter.contains(u'4');
        r.reisebokstav = rettigheter.contains(u'R');
        r.kanSyk = rettigheter.contains(u'S');
        r.vaktordning = vakt;
        // Only the two items whose earlier state can matter are set from the row; the other
        // choices start at InnUtValg's defaults.
        InnUtValg f;
        f.vakt = foer.contains(u'V');
        f.utkalling = foer.contains(u'U');
        const InnUtValg v = InnUtTilgjengelig(slot, r, f);
        QString ut;
        // The letters are added in this fixed order, so the expected strings must follow it: "LVU"
        // matches, "VUL" would not.
        for (auto [paa_, bokstav] : {std::pair{v.betaltFravaer, u'B'},
                                     {v.reisetid, u'R'},
                                     {v.syk, u'S'},
                                     {v.lunsj, u'L'},
                                     {v.startOvertid, u'O'},
                                     {v.vakt, u'V'},
                                     {v.utkalling, u'U'}})
            if (paa_)
                ut += bokstav;
        QCOMPARE(ut, paa);
    }

    void slettSlot_data()
    {
        QTest::addColumn<QString>("foer");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("etter");
        // Deleting one half of a pair whose other half is already empty removes the pair. If the
        // other half is set, as in the next row, the slot is merely emptied and 16.00 stays in
        // slot 4.
        QTest::newRow("siste avgang med tom ankomst fjerner paret") << "7.00 11.00 0 13.00" << 4 << "7.00 11.00";
        QTest::newRow("ankomst i midten med avgang satt") << "7.00 11.00 12.00 16.00" << 3 << "7.00 11.00 0.00 16.00";
        // Slots 5 and 6 move down to 3 and 4 together with their project number and letter. Moving
        // by whole pairs keeps arrivals in odd slots and departures in even ones.
        QTest::newRow("par i midten flytter resten ned")
            << "7.00 11.00 0 12.00B 13.00#5 16.00K" << 4 << "7.00 11.00 13.00#5 16.00K";
        QTest::newRow("forste par med tom avgang") << "7.00 0 12.00 16.00" << 1 << "12.00 16.00";
        QTest::newRow("avgang med ankomst satt mister prosjekt") << "7.00#3 11.00#3" << 2 << "7.00#3";
    }

    void slettSlot()
    {
        QFETCH(QString, foer);
        QFETCH(int, slot);
        QFETCH(QString, etter);
        const QStringList deler = foer.split(u' ', Qt::SkipEmptyParts);
        DagTider dag = Dag(QString(foer).remove(QRegularExpression(QStringLiteral("#\\d+"))));
        for (int i = 0; i < deler.size(); ++i)
            if (deler[i].contains(u'#'))
                dag.Prosjektnr[std::size_t(i)] = deler[i].section(u'#', 1).toInt();
        SlettSlot(dag, slot);
        QCOMPARE(Beskriv(dag), etter);
        // The two slots freed at the end are wholly empty.
        if (slot <= 2 || etter.count(u' ') < foer.count(u' ') - 1) {
            // Beskriv stops at the last stamping and cannot show leftovers at the end, so slots 11
            // and 12 are read directly. A pair removal shortens the text by two words, as from six
            // to four, and the condition above looks for that or for a slot in the first pair.
            QCOMPARE(dag.Statuskoder[10], ' ');
            QCOMPARE(dag.Prosjektnr[11], 0);
        }
    }

    void redigeringslengder_data()
    {
        QTest::addColumn<int>("kolonne");
        QTest::addColumn<int>("lengde");
        // The limits follow what a cell can hold: three letters for a code such as FML, 255 for a
        // note as in merknadMedNorskeBokstaver, and six for a time with its letter, such as
        // "16.30K".
        QTest::newRow("kode") << 1 << 3;
        QTest::newRow("merknad") << 2 << 255;
        QTest::newRow("slot 1") << 3 << 6;
        QTest::newRow("slot 12") << 14 << 6;
    }

    void redigeringslengder()
    {
        QFETCH(int, kolonne);
        QFETCH(int, lengde);
        QCOMPARE(Maksimallengde(kolonne), lengde);
    }
};

// The rules need no windows, so the main function made here starts a core application without a
// GUI. The moc file included after it is needed because the Q_OBJECT class is defined in a source
// file and not in a header.
QTEST_GUILESS_MAIN(TestTimelisteredigering)
#include "tst_Timelisteredigering.moc"
