/*
 * Runs the timesheet export on a small fixed set of employees and compares what it writes, byte
 * for byte as a CSV file and cell by cell as a workbook. Most tests follow one path: open the
 * window through the fixture, set up the run, start it, then read the messages and the list of
 * opened files that the fixture collects. Whether a run gives a CSV file or a workbook depends on
 * the fixture's flag for a workbook program and on the NOEXCEL argument, so both must be set
 * before the run starts. A few tests skip the run and call the exporter's own functions, and the
 * workbook test uses the CSV file of a first run as the expected content of the second.
 */
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Registerinnstillinger.h"
#include "reports/frame/TExcelKolonne.h"
#include "reports/frame/TFeltListeDlg.h"
#include "reports/sheetexport/TInnUtRapForm1.h"
#include "reports/sheetexport/Timelisteeksport.h"
#include "tests/reports/Arbeidsbokleser.h"
#include "tests/reports/Maanedsfikstur.h"
#include "tests/reports/Rapporttest.h"
#include "tests/reports/Rapportvindufikstur.h"
#include "tests/reports/Statuslesingprove.h"
#include "tests/support/Skjermbilde.h"
#include "tests/support/Tikkeklokke.h"

namespace {

using Art = Timelisteeksport::Art;

QStringList Tekster(std::initializer_list<const char*> tekster)
{
    // The literals are decoded as UTF-8 because names such as "Lønnsnr" hold letters of two bytes;
    // read as Latin-1 they would match no field title.
    QStringList liste;
    for (const char* t : tekster)
        liste << QString::fromUtf8(t);
    return liste;
}

// The fields of a CSV line; a quoted field keeps its quotes so that "" and an empty field differ.
QStringList CsvFelt(const QByteArray& linje)
{
    // Splits on commas outside quotes and removes nothing from a field. For example, "7,50","",2
    // gives three fields: "7,50" with its quotes, a pair of quotes, and a bare 2.
    QStringList felt;
    QString f;
    bool iSitat = false;
    for (const QChar ch : QString::fromUtf8(linje)) {
        // A doubled quote inside a text flips the state twice and so leaves it as it was. In "Per
        // ""Kvikk""" the state is outside again only after the last quote.
        if (ch == u'"')
            iSitat = !iSitat;
        // The decimal comma in "7,50" is met while inside quotes and stays part of the value.
        if (ch == u',' && !iSitat) {
            felt << f;
            f.clear();
        } else {
            f += ch;
        }
    }
    // The last field has no comma after it, so it is added here. A line ending in a comma thus
    // gets an empty last field, and an empty line gives one empty field.
    felt << f;
    return felt;
}

// A CSV field of the kind as the workbook shows the same value: zeros and empty clock times left
// blank, hours and clock times as numbers with two decimals, day counts as plain numbers.
QString SomCelle(Art art, const QString& csv)
{
    // Takes off the outer quotes, so "7,50" with its six characters becomes the four in the
    // middle. Day counts are written without quotes and pass unchanged.
    const QString innhold = csv.startsWith(u'"') ? csv.mid(1, csv.size() - 2) : csv;
    switch (art) {
    case Art::Tekst:
        // The doubled quotes of the CSV form become single, and one outer pair marks the result as
        // a text cell: "Per ""Kvikk""" turns into "Per "Kvikk"". An empty text is a blank cell,
        // not a pair of quotes.
        return innhold.isEmpty() ? QString()
                                 : u'"' + QString(innhold).replace(QStringLiteral("\"\""), QStringLiteral("\"")) + u'"';
    case Art::Klokkeslett:
    case Art::Timer: {
        const double v = QString(innhold).replace(u',', u'.').toDouble();
        return v == 0 ? QString() : QString::number(v) + QStringLiteral("|0.00");
    }
    case Art::Dager:
        // The bar separates value and number format, and nothing follows it for a day count: 2
        // becomes 2| while an empty field stays blank.
        return innhold.isEmpty() ? QString() : innhold + u'|';
    }
    return {};
}

} // namespace

// Drives the export window and the exporter behind it. Qt Test calls the private slots in the
// order they are declared and runs a slot once for each row of the _data slot that bears its name.
class TestTimelisteeksport : public QObject {
    Q_OBJECT

    Rapportvindufikstur<TInnUtRapForm1> m_f;

    // Opens the window on the fixture with the day details, the command line given.
    void aapne(const QStringList& argumenter = {}) { m_f.aapne(argumenter, Maanedsfikstur::LeggTilDagsdetaljer); }

    // Runs 30 March to 2 April 2026 with the fields ticked in the dialog (all when empty).
    void kjoer(const QStringList& felt, const QDate& fra = QDate(2026, 3, 30), const QDate& til = QDate(2026, 4, 2))
    {
        // The dates must be set for each run, as the window opens on a period in May 2026 that the
        // golden data does not cover. Callers read the messages and files straight after this
        // returns, so they count on Start coming back only when the run is over.
        m_f.vindu->DateTimePicker1()->setDate(fra);
        m_f.vindu->DateTimePicker2()->setDate(til);
        VelgFelt(*m_f.vindu, felt);
        m_f.vindu->Start();
    }

    // The name is the same for every CSV run, unlike the workbook, which carries the time in its
    // name.
    QString csvFil() const { return m_f.rapportmappe() + QStringLiteral("/SHEETEXPORT.CSV"); }

private slots:
    // Called before every data row, not just once a slot, so a row that sets the workbook flag or
    // selects departments works on a fixture started for it alone.
    void init() { m_f.start(); }

    void cleanup() { m_f.rydd(); }

    void slotCaptions_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("tittel");
        // Slot numbers count from 1 and the array from 0: n = 5 takes titler[4], "INN3". Odd
        // numbers are times in, even numbers times out.
        const char* titler[] = {"INN1", "UT1", "INN2", "UT2", "INN3", "UT3",
                                "INN4", "UT4", "INN5", "UT5", "INN6", "UT6"};
        for (int n = 1; n <= 12; ++n)
            QTest::addRow("%d", n) << n << QString::fromLatin1(titler[n - 1]);
    }

    void slotCaptions()
    {
        QFETCH(int, n);
        QFETCH(QString, tittel);
        // The caption that comes out is fed back in, because the kind of a field is found from its
        // title alone; a caption spelled differently there would lose its clock format.
        QCOMPARE(Timelisteeksport::InnUtOverskrift(n), tittel);
        QCOMPARE(Timelisteeksport::FeltArt(tittel), Art::Klokkeslett);
    }

    void fieldList()
    {
        // The order matters here, as the columns follow this list. Eight fields come before
        // "Fraværskode" at index 8, the twelve clock times take 10 to 21, and the hours begin at
        // 22.
        QStringList felt = Timelisteeksport::FeltListe();
        QCOMPARE(felt.size(), 43);
        QCOMPARE(felt.mid(8, 4), (QStringList{QStringLiteral("Fraværskode"), QStringLiteral("Kommentar"),
                                              QStringLiteral("INN1"), QStringLiteral("UT1")}));
        QCOMPARE(felt.mid(20, 3),
                 (QStringList{QStringLiteral("INN6"), QStringLiteral("UT6"), QStringLiteral("Timer på jobb")}));
        QCOMPARE(felt.last(), QStringLiteral("UB/Skifttillegg III"));
        // removeDuplicates changes the list and returns how many entries it took out, so it comes
        // last. Titles must be unique because they pick both the kind of a field and its stored
        // setting.
        QCOMPARE(felt.removeDuplicates(), 0);
    }

    void csvField_data()
    {
        // Each row fills at most the one value its field is expected to use, as text, decimal
        // number or whole number, and leaves the others empty or zero.
        QTest::addColumn<QString>("felt");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<double>("tall");
        QTest::addColumn<int>("heltall");
        QTest::addColumn<QString>("csv");
        QTest::newRow("text with quote") << "Fornavn"
                                         << R"(Per "Kvikk")" << 0.0 << 0 << R"("Per ""Kvikk""")";
        QTest::newRow("empty text") << "Kommentar"
                                    << "" << 0.0 << 0 << R"("")";
        // Zero looks different in each kind: a clock time of 0 means no stamping and gives an
        // empty quoted field, hours of 0 give "0,00", and a day count of 0 gives nothing at all,
        // not even quotes.
        QTest::newRow("clock 0") << "UT3"
                                 << "" << 0.0 << 0 << R"("")";
        QTest::newRow("clock 7.5") << "INN1"
                                   << "" << 7.5 << 0 << R"("7,50")";
        QTest::newRow("hours 0") << "Timer på jobb"
                                 << "" << 0.0 << 0 << R"("0,00")";
        QTest::newRow("hours -1.25") << "Fleksitid"
                                     << "" << -1.25 << 0 << R"("-1,25")";
        // A rate is text although it stands among the overtime hours, so its percent sign and
        // spacing come through as given.
        QTest::newRow("rate text") << "Overtid I Sats"
                                   << "60 %" << 0.0 << 0 << R"("60 %")";
        QTest::newRow("day count 0") << "Syk dager"
                                     << "" << 0.0 << 0 << "";
        // The only kind written without quotes.
        QTest::newRow("day count 2") << "Ferie m/lønn"
                                     << "" << 0.0 << 2 << "2";
    }

    void csvField()
    {
        QFETCH(QString, felt);
        QFETCH(QString, tekst);
        QFETCH(double, tall);
        QFETCH(int, heltall);
        QFETCH(QString, csv);
        // Goes from the title through the kind to the written field, so a title sorted under the
        // wrong kind fails here as well as a wrong format.
        QCOMPARE(Timelisteeksport::CsvFelt(Timelisteeksport::FeltArt(felt), tekst, tall, heltall), csv);
    }

    void windowOnTheFixture()
    {
        aapne();
        TInnUtRapForm1& v = *m_f.vindu;
        QCOMPARE(v.windowTitle(), QStringLiteral("Timeliste export til Excel"));
        QCOMPARE(v.OverskriftLabel()->text(), QStringLiteral("Timeliste export/deltaljert rapport"));
        QCOMPARE(v.StartBtn()->text(), QStringLiteral("&Start"));
        QVERIFY(v.VelgFeltBtn()->isVisible());
        QCOMPARE(v.NummerFormatEdit()->text(), QStringLiteral("0,00"));
        QVERIFY(!v.TaMedInaktiveCheckBox()->isChecked());
        QCOMPARE(v.ListBox2()->item(0)->text(), QStringLiteral("[Alle avdelinger]"));
        QCOMPARE(v.DateTimePicker1()->date(), QDate(2026, 5, 1));
        QCOMPARE(v.DateTimePicker2()->date(), QDate(2026, 5, 15));

        // Neither picker goes past the last day of the current month, typed or set.
        for (QDateEdit* velger : {v.DateTimePicker1(), v.DateTimePicker2()}) {
            // 1 June is one day past the limit and must be pulled back to 31 May, the end of the
            // month the fixture's clock stands in.
            velger->setDate(QDate(2026, 6, 1));
            QCOMPARE(velger->date(), QDate(2026, 5, 31));
            // Set again so that the key press starts from the limit whatever the check above left
            // behind.
            velger->setDate(QDate(2026, 5, 31));
            velger->setFocus();
            // The arrow key changes the section the cursor is in; with the day chosen, Up would go
            // from 31 May to 1 June or wrap round to the 1st, and neither may happen.
            velger->setCurrentSection(QDateTimeEdit::DaySection);
            QTest::keyClick(velger, Qt::Key_Up);
            QCOMPARE(velger->date(), QDate(2026, 5, 31));
        }
    }

    void runShowsWhoAndEnds()
    {
        aapne({QStringLiteral("NOEXCEL")});
        // Every employee's name reaches the status bar when a beat passes between them.
        Tikkeklokke tikk;
        QStringList status;
        // Connected after the window is open and before the run, so the list holds the run's own
        // messages and nothing from the opening.
        connect(m_f.vindu->StatusBar1(), &QStatusBar::messageChanged, this,
                [&status](const QString& s) { status << s; });
        // One field is enough, since the messages do not depend on the columns. It also leaves one
        // ticked and many unticked fields for the check of the stored choice below.
        kjoer({QStringLiteral("Etternavn")});
        QCOMPARE(m_f.r->miljoe.grensesnitt.meldinger, QStringList{});
        // Nils is named although he gets no line in the CSV file: every employee in the selection
        // is handled, also one without days in the period. The inactive employee is not ticked in
        // and does not appear.
        QCOMPARE(status,
                 (QStringList{QStringLiteral("Behandler Kari Nordmann ..."),
                              QStringLiteral("Behandler Per \"Kvikk\" Hansen ..."),
                              QStringLiteral("Behandler Lise Berg ..."), QStringLiteral("Behandler Nils Ny ..."),
                              QStringLiteral("Behandler Siri Aldri ..."), QStringLiteral("Behandler Leif Sluttet ..."),
                              QStringLiteral("Rapport avsluttet normalt!")}));
        QCOMPARE(m_f.r->aapner.aapnet, QStringList{csvFil()});
        Skjermbilde(*m_f.vindu, QStringLiteral("TInnUtRapForm1"));
        // The choice made in the dialog is the one stored for the program.
        auto valg = KorvantaInnstillinger();
        valg->beginGroup(Innstillingsnavn(QStringLiteral("sheetexport")));
        QCOMPARE(valg->value(Innstillingsnavn(QStringLiteral("Etternavn"))).toString(), QStringLiteral("1"));
        // An unticked field is stored as "0" rather than left out, so it can be told from one that
        // was never chosen.
        QCOMPARE(valg->value(Innstillingsnavn(QStringLiteral("INN1"))).toString(), QStringLiteral("0"));
    }

    void csvGolden_data()
    {
        // The full period is four days, so most employees have four lines. Berg has two, both in
        // April, because months before her start are not read, and Nils has none. That makes 4 + 4
        // + 2 + 4 + 4 = 18 lines below the header.
        QTest::addColumn<QStringList>("felt");
        QTest::addColumn<bool>("inaktive");
        QTest::addColumn<QStringList>("avdelinger"); // department items to select
        QTest::addColumn<QByteArrayList>("linjer");
        // clang-format off
        QTest::newRow("all fields") << QStringList{} << false << QStringList{} << (QByteArrayList()
            << R"("Lønnsnr","ID-Kort/AD","Fornavn","Etternavn","Kjønn","Avdeling","Arbeidstidgruppe","Dato","Fraværskode","Kommentar","INN1","UT1","INN2","UT2","INN3","UT3","INN4","UT4","INN5","UT5","INN6","UT6","Timer på jobb","Betalt fravær","Syk timer","Timer totalt","Fleksitid","Timer +/-","Overtid I","Overtid I Sats","Overtid II","Overtid II Sats","Overtid III","Overtid III Sats","Syk dager","Ferie m/lønn","Ferie u/lønn","Perm m/lønn","Perm u/lønn","Reisetid","UB/Skifttillegg I","UB/Skifttillegg II","UB/Skifttillegg III")"
            << R"("0042","","Kari","Nordmann","K","Økonomi Lønn","Fleksitid","30.03.2026","","Møte ""A"" på lager","6,00","7,00","7,25","8,00","8,25","9,00","9,25","10,00","10,25","11,00","11,25","12,00","3,25","0,00","0,00","3,25","-3,75","-3,75","0,00","40%","0,00","50%","0,00","100%",,,,,,"0,00","0,00","0,00","0,00")"
            << R"("0042","","Kari","Nordmann","K","Økonomi Lønn","Fleksitid","31.03.2026","FE","","","","","","","","","","","","","","0,00","0,00","0,00","0,00","0,00","0,00","0,00","40%","0,00","50%","0,00","100%",,,,,,"0,00","0,00","0,00","0,00")"
            << R"("0042","","Kari","Nordmann","K","Økonomi Lønn","Fleksitid","01.04.2026","","","8,00","11,50","12,00","16,00","","","","","","","","","7,50","0,00","0,00","7,50","0,50","0,50","0,00","40%","0,00","50%","0,00","100%",,,,,,"0,00","0,00","0,00","0,00")"
            << R"("0042","","Kari","Nordmann","K","Økonomi Lønn","Fleksitid","02.04.2026","","","7,50","11,50","12,25","15,50","","","","","","","","","7,25","0,00","0,00","7,25","0,25","0,25","0,00","40%","0,00","50%","0,00","100%",,,,,,"0,00","0,00","0,00","0,00")"
            << R"("0107","00731","Per ""Kvikk""","Hansen","M","Salg","Skift","30.03.2026","","","","","","","","","","","","","","","0,00","0,00","0,00","0,00","0,00","0,00","0,00","60%","0,00","50%","0,00","100%",,,,,,"0,00","0,00","0,00","0,00")"
            << R"("0107","00731","Per ""Kvikk""","Hansen","M","Salg","Skift","31.03.2026","","","","","","","","","","","","","","","0,00","0,00","0,00","0,00","0,00","0,00","0,00","60%","0,00","50%","0,00","100%",,,,,,"0,00","0,00","0,00","0,00")"
            << R"("0107","00731","Per ""Kvikk""","Hansen","M","Salg","Skift","01.04.2026","","","8,00","11,50","12,00","17,00","","","","","","","","","7,00","0,00","0,00","7,00","0,00","0,00","1,50","60%","0,00","50%","0,00","100%",,,,,,"0,00","3,00","1,00","0,00")"
            << R"("0107","00731","Per ""Kvikk""","Hansen","M","Salg","Skift","02.04.2026","","","","","","","","","","","","","","","0,00","0,00","0,00","0,00","0,00","0,00","0,00","60%","0,00","50%","0,00","100%",,,,,,"0,00","0,00","0,00","0,00")"
            << R"("","","Lise","Berg","K","ØKONOMI Regnskap","","01.04.2026","","","","","","","","","","","","","","","0,00","0,00","0,00","0,00","0,00","0,00","0,00","","0,00","","0,00","",,,,,,"0,00","0,00","0,00","0,00")"
            << R"("","","Lise","Berg","K","ØKONOMI Regnskap","","02.04.2026","","","","","","","","","","","","","","","0,00","0,00","0,00","0,00","0,00","0,00","0,00","","0,00","","0,00","",,,,,,"0,00","0,00","0,00","0,00")"
            << R"("0600","","Siri","Aldri","K","Salg","Fleksitid","30.03.2026","","","","","","","","","","","","","","","0,00","0,00","0,00","0,00","0,00","0,00","0,00","40%","0,00","50%","0,00","100%",,,,,,"0,00","0,00","0,00","0,00")"
            << R"("0600","","Siri","Aldri","K","Salg","Fleksitid","31.03.2026","","","","","","","","","","","","","","","0,00","0,00","0,00","0,00","0,00","0,00","0,00","40%","0,00","50%","0,00","100%",,,,,,"0,00","0,00","0,00","0,00")"
            << R"("0600","","Siri","Aldri","K","Salg","Fleksitid","01.04.2026","","","","","","","","","","","","","","","0,00","0,00","0,00","0,00","0,00","0,00","0,00","40%","0,00","50%","0,00","100%",,,,,,"0,00","0,00","0,00","0,00")"
            << R"("0600","","Siri","Aldri","K","Salg","Fleksitid","02.04.2026","","","","","","","","","","","","","","","0,00","0,00","0,00","0,00","0,00","0,00","0,00","40%","0,00","50%","0,00","100%",,,,,,"0,00","0,00","0,00","0,00")"
            << R"("0700","","Leif","Sluttet","M","Salg","Fleksitid","30.03.2026","","","","","","","","","","","","","","","0,00","0,00","0,00","0,00","0,00","0,00","0,00","40%","0,00","50%","0,00","100%",,,,,,"0,00","0,00","0,00","0,00")"
            << R"("0700","","Leif","Sluttet","M","Salg","Fleksitid","31.03.2026","","","","","","","","","","","","","","","0,00","0,00","0,00","0,00","0,00","0,00","0,00","40%","0,00","50%","0,00","100%",,,,,,"0,00","0,00","0,00","0,00")"
            << R"("0700","","Leif","Sluttet","M","Salg","Fleksitid","01.04.2026","","","","","","","","","","","","","","","0,00","0,00","0,00","0,00","0,00","0,00","0,00","40%","0,00","50%","0,00","100%",,,,,,"0,00","0,00","0,00","0,00")"
            << R"("0700","","Leif","Sluttet","M","Salg","Fleksitid","02.04.2026","","","","","","","","","","","","","","","0,00","0,00","0,00","0,00","0,00","0,00","0,00","40%","0,00","50%","0,00","100%",,,,,,"0,00","0,00","0,00","0,00")");
        // The fields are ticked in mixed order, but the columns come in the order of the field
        // list: "Lønnsnr" is named last and stands first. The comma at the end of each day line is
        // the empty "Syk dager" field.
        QTest::newRow("short list in another order")
            << Tekster({"UT1", "Dato", "Overtid I Sats", "Syk dager", "Lønnsnr"}) << false << QStringList{}
            << (QByteArrayList() 
            << R"("Lønnsnr","Dato","UT1","Overtid I Sats","Syk dager")"
            << R"("0042","30.03.2026","7,00","40%",)"
            << R"("0042","31.03.2026","","40%",)"
            << R"("0042","01.04.2026","11,50","40%",)"
            << R"("0042","02.04.2026","11,50","40%",)"
            << R"("0107","30.03.2026","","60%",)"
            << R"("0107","31.03.2026","","60%",)"
            << R"("0107","01.04.2026","11,50","60%",)"
            << R"("0107","02.04.2026","","60%",)"
            << R"("","01.04.2026","","",)"
            << R"("","02.04.2026","","",)"
            << R"("0600","30.03.2026","","40%",)"
            << R"("0600","31.03.2026","","40%",)"
            << R"("0600","01.04.2026","","40%",)"
            << R"("0600","02.04.2026","","40%",)"
            << R"("0700","30.03.2026","","40%",)"
            << R"("0700","31.03.2026","","40%",)"
            << R"("0700","01.04.2026","","40%",)"
            << R"("0700","02.04.2026","","40%",)");
        // The inactive employee comes in his place between Hansen and Berg, not at the end, and
        // gets a line for each day though he has no clock times.
        QTest::newRow("inactive included")
            << Tekster({"Etternavn", "Dato", "INN1"}) << true << QStringList{}
            << (QByteArrayList() 
            << R"("Etternavn","Dato","INN1")"
            << R"("Nordmann","30.03.2026","6,00")"
            << R"("Nordmann","31.03.2026","")"
            << R"("Nordmann","01.04.2026","8,00")"
            << R"("Nordmann","02.04.2026","7,50")"
            << R"("Hansen","30.03.2026","")"
            << R"("Hansen","31.03.2026","")"
            << R"("Hansen","01.04.2026","8,00")"
            << R"("Hansen","02.04.2026","")"
            << R"("Inaktiv","30.03.2026","")"
            << R"("Inaktiv","31.03.2026","")"
            << R"("Inaktiv","01.04.2026","")"
            << R"("Inaktiv","02.04.2026","")"
            << R"("Berg","01.04.2026","")"
            << R"("Berg","02.04.2026","")"
            << R"("Aldri","30.03.2026","")"
            << R"("Aldri","31.03.2026","")"
            << R"("Aldri","01.04.2026","")"
            << R"("Aldri","02.04.2026","")"
            << R"("Sluttet","30.03.2026","")"
            << R"("Sluttet","31.03.2026","")"
            << R"("Sluttet","01.04.2026","")"
            << R"("Sluttet","02.04.2026","")");
        // The first item already takes every department, so the second must neither repeat anyone
        // nor change the order. The result is the same 18 lines as with the first item alone.
        QTest::newRow("two department items take each once")
            << Tekster({"Etternavn", "Avdeling", "Dato"}) << false << Tekster({"[Alle avdelinger]", "ØKONOMI"})
            << (QByteArrayList() 
            << R"("Etternavn","Avdeling","Dato")"
            << R"("Nordmann","Økonomi Lønn","30.03.2026")"
            << R"("Nordmann","Økonomi Lønn","31.03.2026")"
            << R"("Nordmann","Økonomi Lønn","01.04.2026")"
            << R"("Nordmann","Økonomi Lønn","02.04.2026")"
            << R"("Hansen","Salg","30.03.2026")"
            << R"("Hansen","Salg","31.03.2026")"
            << R"("Hansen","Salg","01.04.2026")"
            << R"("Hansen","Salg","02.04.2026")"
            << R"("Berg","ØKONOMI Regnskap","01.04.2026")"
            << R"("Berg","ØKONOMI Regnskap","02.04.2026")"
            << R"("Aldri","Salg","30.03.2026")"
            << R"("Aldri","Salg","31.03.2026")"
            << R"("Aldri","Salg","01.04.2026")"
            << R"("Aldri","Salg","02.04.2026")"
            << R"("Sluttet","Salg","30.03.2026")"
            << R"("Sluttet","Salg","31.03.2026")"
            << R"("Sluttet","Salg","01.04.2026")"
            << R"("Sluttet","Salg","02.04.2026")");
        // "-" is no field title, so nothing gets ticked; an empty list would tick everything. What
        // remains is an empty header line, and the 18 days add no lines of their own.
        QTest::newRow("no field") << Tekster({"-"}) << false << QStringList{} << (QByteArrayList() << "");
        // clang-format on
    }

    void csvGolden()
    {
        QFETCH(QStringList, felt);
        QFETCH(bool, inaktive);
        QFETCH(QStringList, avdelinger);
        QFETCH(QByteArrayList, linjer);
        aapne({QStringLiteral("NOEXCEL")});
        // NOEXCEL wins over a desktop that has a program for workbooks.
        m_f.r->aapner.arbeidsbok = true;
        m_f.vindu->TaMedInaktiveCheckBox()->setChecked(inaktive);
        // An empty list keeps the selection the window opened with.
        if (!avdelinger.isEmpty()) {
            // The selection from the opening must go first, or its item would be counted along
            // with the chosen ones. Each name has to be in the list exactly as written, since
            // first() needs a match.
            m_f.vindu->ListBox2()->clearSelection();
            for (const QString& a : avdelinger)
                m_f.vindu->ListBox2()->findItems(a, Qt::MatchExactly).first()->setSelected(true);
        }
        kjoer(felt);
        QCOMPARE(m_f.r->miljoe.grensesnitt.meldinger, QStringList{});
        QCOMPARE(m_f.r->aapner.aapnet, QStringList{csvFil()});
        const QByteArray fil = LesFil(csvFil());
        // The comparison by line comes first because it points to the line that differs. The one
        // by bytes then settles what it can't show: CR LF between the lines and one after the
        // last.
        QCOMPARE(Linjer(fil), linjer);
        QCOMPARE(fil, linjer.join("\r\n") + "\r\n");
    }

    // The workbook holds what the CSV file holds, as cells, with a sum row after each employee.
    void workbookGolden()
    {
        aapne();
        // Without a program for workbooks this run writes the CSV file, even though NOEXCEL is not
        // given. Its lines are the expected values for the workbook.
        kjoer({});
        const QByteArrayList csv = Linjer(LesFil(csvFil()));
        m_f.r->aapner.arbeidsbok = true;
        kjoer({});
        QCOMPARE(m_f.r->miljoe.grensesnitt.meldinger, QStringList{});
        // Both runs opened their result, the CSV file first and the workbook last.
        QCOMPARE(m_f.r->aapner.aapnet.size(), 2);
        const QString bok = m_f.r->aapner.aapnet.last();
        // The time in the name is that of the fixture's clock, so it is fixed and can be compared.
        QVERIFY(bok.endsWith(QStringLiteral("/SHEETEXPORT 2026-05-12 10.00.00.xlsx")));
        QVERIFY(!QFile::exists(bok + QStringLiteral(".tmp")));
        const QMap<QString, Arkcelle> celler = LesArkceller(bok);
        const QByteArray arkXml = LesArkivdel(bok, QStringLiteral("xl/worksheets/sheet1.xml"));
        // The sums are stored as finished values; a formula would show up as an <f> element in the
        // sheet.
        QVERIFY(!arkXml.contains("<f>"));
        QVERIFY(LesArkivdel(bok, QStringLiteral("xl/worksheets/sheet2.xml")).isEmpty());
        QVERIFY(LesArkivdel(bok, QStringLiteral("xl/workbook.xml")).contains("name=\"Ark1\""));
        QVERIFY(arkXml.contains("<col min=\"2\" max=\"4\" width=\"16.7109375\""));
        QVERIFY(arkXml.contains("<col min=\"5\" max=\"19\" width=\"12.7109375\""));

        // Title and period block.
        QCOMPARE(celler.value(QStringLiteral("A1")).verdi, QStringLiteral("Timeliste export fra Korvanta"));
        // Nine columns are read and the first seven dropped, which leaves H and I, where the
        // period block stands.
        QCOMPARE(Arkrad(celler, 1, 9).mid(7), (QStringList{QStringLiteral("\"Tidsrom\""), QString()}));
        QCOMPARE(Arkrad(celler, 2, 9).mid(7), (QStringList{QStringLiteral("\"Fra\""), QStringLiteral("\"Til\"")}));
        // Dates are stored as Excel day numbers, where 1 January 2026 is 46023. 30 March is 88
        // days later, 46111, and 2 April is 46114.
        QCOMPARE(Arkrad(celler, 3, 9).mid(7),
                 (QStringList{QStringLiteral("46111|dd.mm.yyyy"), QStringLiteral("46114|dd.mm.yyyy")}));
        // The header row as the CSV file's first line.
        const QStringList titler = CsvFelt(csv.first());
        QCOMPARE(titler.size(), 43);
        QStringList header;
        for (const QString& t : titler)
            header << t;
        QCOMPARE(Arkrad(celler, 5, 43), header);

        // One kind for each column, in step with the CSV fields. The titles still have their
        // quotes, which must come off before the kind is looked up.
        QList<Art> arter;
        for (const QString& t : titler)
            arter << Timelisteeksport::FeltArt(t.mid(1, t.size() - 2));
        // Every day row as its CSV line; every employee's rows end with his sum row.
        QStringList sumrader;
        int linje = 1;
        int rad = 6;
        // Blank cells are not in the map, and Lise has no "Lønnsnr" in column A. Column H holds a
        // date or "SUM:" in her rows, so the loop does not stop at them.
        for (; celler.contains(QStringLiteral("A%1").arg(rad)) || celler.contains(QStringLiteral("H%1").arg(rad));
             ++rad) {
            const QStringList celle = Arkrad(celler, rad, 43);
            if (celle.at(7) == u"\"SUM:\"") {
                // Kept apart and compared after the loop. For Kari the hours are 3.25 + 0 + 7.5 +
                // 7.25 = 18 and the difference -3.75 + 0 + 0.5 + 0.25 = -3, with three days
                // stamped out of four. Zeros are shown here as 0| where a day row leaves them
                // blank, and Nils has a sum row without any day rows.
                sumrader << celle.join(u';');
                continue;
            }
            // Stops with the row number before at() would go past the end, which happens when the
            // workbook has more day rows than the CSV file has lines.
            QVERIFY2(linje < csv.size(), qPrintable(QString::number(rad)));
            const QStringList felt = CsvFelt(csv.at(linje++));
            QStringList forventet;
            for (qsizetype i = 0; i < felt.size(); ++i)
                forventet << SomCelle(arter.at(i), felt.at(i));
            QCOMPARE(celle, forventet);
        }
        // All CSV lines are used up, the header and 18 days, so the workbook lacks none of them.
        // Without this a sheet that ended early would pass.
        QCOMPARE(linje, csv.size());
        // clang-format off
        QCOMPARE(sumrader, (QStringList{
            QStringLiteral(R"("0042";;"Kari";"Nordmann";"K";"Økonomi Lønn";;"SUM:";;"3 dag(er) innstemplet";;;;;;;;;;;;;18|0.00;0|;0|;18|0.00;-3|0.00;-3|0.00;0|;"40%";0|;"50%";0|;"100%";0|;0|;0|;0|;0|;0|;0|;0|;0|)"),
            QStringLiteral(R"("0107";"00731";"Per "Kvikk"";"Hansen";"M";"Salg";;"SUM:";;"1 dag(er) innstemplet";;;;;;;;;;;;;7|0.00;0|;0|;7|0.00;0|;0|;1.5|0.00;"60%";0|;"50%";0|;"100%";0|;0|;0|;0|;0|;0|;3|0.00;1|0.00;0|)"),
            QStringLiteral(R"(;;"Lise";"Berg";"K";"ØKONOMI Regnskap";;"SUM:";;"0 dag(er) innstemplet";;;;;;;;;;;;;0|;0|;0|;0|;0|;0|;0|;;0|;;0|;;0|;0|;0|;0|;0|;0|;0|;0|;0|)"),
            QStringLiteral(R"("0500";;"Nils";"Ny";"M";"Salg";;"SUM:";;"0 dag(er) innstemplet";;;;;;;;;;;;;0|;0|;0|;0|;0|;0|;0|;;0|;;0|;;0|;0|;0|;0|;0|;0|;0|;0|;0|)"),
            QStringLiteral(R"("0600";;"Siri";"Aldri";"K";"Salg";;"SUM:";;"0 dag(er) innstemplet";;;;;;;;;;;;;0|;0|;0|;0|;0|;0|;0|;"40%";0|;"50%";0|;"100%";0|;0|;0|;0|;0|;0|;0|;0|;0|)"),
            QStringLiteral(R"("0700";;"Leif";"Sluttet";"M";"Salg";;"SUM:";;"0 dag(er) innstemplet";;;;;;;;;;;;;0|;0|;0|;0|;0|;0|;0|;"40%";0|;"50%";0|;"100%";0|;0|;0|;0|;0|;0|;0|;0|;0|)")}));
        // clang-format on
    }

    // A month record that does not hold together adds no rows and nothing to his sum; the run goes
    // on and names it afterwards.
    void tornMonthLeftOut()
    {
        // The damage is done last, to the April record of employee 1, after the day details have
        // been written.
        m_f.aapne({}, [] {
            Maanedsfikstur::LeggTilDagsdetaljer();
            OedeleggTimeliste(1, 4, 2026);
        });
        m_f.r->aapner.arbeidsbok = true;
        kjoer(Tekster({"Etternavn", "Dato", "Kommentar", "Timer på jobb"}));
        QCOMPARE(m_f.r->miljoe.grensesnitt.meldinger,
                 QStringList{QStringLiteral("Disse timelistene er korrupte og ble ikke tatt med i rapporten:\n"
                                            "Kari Nordmann: 04/2026")});
        const QMap<QString, Arkcelle> celler = LesArkceller(m_f.r->aapner.aapnet.last());
        // Four fields put the date, and with it "SUM:", in column B. Kari keeps her two March
        // days, and her sum in row 8 counts just those: 3.25 hours and one day, against 18 hours
        // and three days when April can be read. Hansen follows at once in row 9.
        QCOMPARE(Arkrad(celler, 6, 4).join(u';'),
                 QStringLiteral(R"("Nordmann";"30.03.2026";"Møte "A" på lager";3.25|0.00)"));
        QCOMPARE(Arkrad(celler, 7, 4).join(u';'), QStringLiteral(R"("Nordmann";"31.03.2026";;)"));
        QCOMPARE(Arkrad(celler, 8, 4).join(u';'),
                 QStringLiteral(R"("Nordmann";"SUM:";"1 dag(er) innstemplet";3.25|0.00)"));
        QCOMPARE(Arkrad(celler, 9, 2).join(u';'), QStringLiteral(R"("Hansen";"30.03.2026")"));
    }

    void statusReadOncePerEmployee_data()
    {
        // Must be added before the shared columns, because a row is filled in the order of the
        // columns. That is also why employee 2 is put into each shared row ahead of its own
        // values.
        QTest::addColumn<int>("ansatt");
        Statuslesingprove::leggTilKolonner();
        Statuslesingprove::leggTilRader([](QTestData& rad) -> QTestData& { return rad << 2; });
        // Lise starts on 20 April: the months before are not asked for at all.
        QTest::newRow("started in April") << 4 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << QList<int>{4};
    }

    // His status record is read once for the whole period, once a month of his is loaded and before a
    // row of it is made.
    void statusReadOncePerEmployee()
    {
        QFETCH(int, ansatt);
        QFETCH(QList<int>, lesteMaaneder);
        QFETCH(QList<int>, forventet);
        // Opened only to have the employees loaded, so that FinnAnsatt has someone to find; the
        // exporter below is made directly and not by the window.
        aapne();
        Rapportutdata utdata;
        Statuslesingprove prove(lesteMaaneder);
        // The period is the whole year, so all twelve months are open to reading and the probe's
        // readers decide which of them give a record.
        Timelisteeksport eksport({}, QDate(2026, 1, 1), QDate(2026, 12, 31), utdata, prove.maanedsleser(),
                                 prove.statusleser());
        eksport.BeregnAnsattDager(*FinnAnsatt(ansatt));
        // For Lise the months 4 to 12 can all be read, yet the expected list is just 4: one
        // reading, after her first month, serves the rest.
        QCOMPARE(prove.lesingerEtter(), forventet);
    }

    // A sheet that would overflow goes on in a new one: no employee split, each sheet with its
    // own title block and header, and no row lost.
    void sheetSplit()
    {
        aapne();
        m_f.r->aapner.arbeidsbok = true;
        const QStringList felt{QStringLiteral("Etternavn"), QStringLiteral("Dato"), QStringLiteral("Timer på jobb")};
        kjoer(felt);
        // The run without a split is the standard the split one is held to.
        const QMap<QString, Arkcelle> hel = LesArkceller(m_f.r->aapner.aapnet.last());
        QStringList alle;
        for (int rad = 6; hel.contains(QStringLiteral("B%1").arg(rad)); ++rad)
            alle << Arkrad(hel, rad, 3).join(u';');
        // Kari 5 rows, Per 5, Lise 3, Nils 1, Siri 5, Leif 5.
        QCOMPARE(alle.size(), 24);

        // The limit counts every row of the sheet, also the five above the data, so 15 leaves room
        // for ten. Kari and Per fill the first sheet exactly, Lise, Nils and Siri take nine rows
        // of the second, and Leif's five would not fit in the one row left.
        m_f.vindu->settRadgrense(15);
        kjoer(felt);
        QCOMPARE(m_f.r->miljoe.grensesnitt.meldinger, QStringList{});
        const QString bok = m_f.r->aapner.aapnet.last();
        QStringList samlet;
        QList<int> arkrader;
        // A sheet number that is not in the workbook gives an empty part, which ends the loop; the
        // number of sheets is checked afterwards through the row counts.
        for (int ark = 1; !LesArkivdel(bok, QStringLiteral("xl/worksheets/sheet%1.xml").arg(ark)).isEmpty(); ++ark) {
            const QMap<QString, Arkcelle> celler = LesArkceller(bok, ark);
            QCOMPARE(celler.value(QStringLiteral("A1")).verdi, QStringLiteral("Timeliste export fra Korvanta"));
            QCOMPARE(Arkrad(celler, 1, 8).last(), QStringLiteral("\"Tidsrom\""));
            QCOMPARE(Arkrad(celler, 3, 9).mid(7),
                     (QStringList{QStringLiteral("46111|dd.mm.yyyy"), QStringLiteral("46114|dd.mm.yyyy")}));
            QCOMPARE(Arkrad(celler, 5, 3), (QStringList{QStringLiteral("\"Etternavn\""), QStringLiteral("\"Dato\""),
                                                        QStringLiteral("\"Timer på jobb\"")}));
            int rad = 6;
            for (; celler.contains(QStringLiteral("B%1").arg(rad)); ++rad) {
                const QStringList celle = Arkrad(celler, rad, 3);
                samlet << celle.join(u';');
                // Within a sheet an employee's rows are followed by his sum row.
                if (rad > 6 && Arkrad(celler, rad - 1, 2).at(1) != u"\"SUM:\"")
                    QCOMPARE(celle.first(), Arkrad(celler, rad - 1, 1).first());
            }
            // After the loop rad is one past the last filled row. The limit may be reached but not
            // passed.
            QVERIFY(rad - 1 <= 15);
            // A sheet that ends in a sum row ends with a whole employee.
            QCOMPARE(Arkrad(celler, rad - 1, 2).at(1), QStringLiteral("\"SUM:\""));
            // With rad at 16 after the first sheet, this gives its ten rows.
            arkrader << rad - 6;
        }
        QCOMPARE(arkrader, (QList<int>{10, 9, 5}));
        // The rows of all sheets in turn equal those of the single sheet, so none is lost,
        // repeated or moved, and the sums are not affected by the split.
        QCOMPARE(samlet, alle);
        QVERIFY(LesArkivdel(bok, QStringLiteral("xl/workbook.xml")).contains("name=\"Ark3\""));
    }
};

// Makes a QApplication before the tests run, which the widgets need. The moc file is included
// below because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestTimelisteeksport)
#include "tst_Timelisteeksport.moc"
