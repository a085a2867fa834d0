/*
 * Runs the hour-summing report on a fixture and compares what it writes, byte for byte in the CSV
 * and cell by cell in the workbook. A window test opens the window through m_f, lets kjoer fill in
 * the controls and start the run, then takes the path from the list of opened documents and reads
 * that file back. The expected CSV rows are constants built at the top, and the workbook test
 * takes its header from the same constant. One test goes past the window and calls the summing
 * function directly with its own readers. The window must be opened before kjoer is called, since
 * kjoer works on its controls.
 */
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "core/data/Timelistefil.h"
#include "core/engine/Ansattregister.h"
#include "reports/frame/TExcelKolonne.h"
#include "reports/hoursum/THoursumForm1.h"
#include "reports/hoursum/Timesummering.h"
#include "tests/reports/Arbeidsbokleser.h"
#include "tests/reports/Rapporttest.h"
#include "tests/reports/Rapportvindufikstur.h"
#include "tests/reports/Statuslesingprove.h"
#include "tests/support/Skjermbilde.h"

namespace {

// Twenty quoted captions. workbookGolden splits this constant at the commas, so a caption that
// contained a comma would break the header check there.
const QByteArray Header = "\"Lønnsnr\",\"Fornavn\",\"Etternavn\",\"Avdeling\",\"Timer på jobb\",\"Betalt fravær\","
                          "\"Syk timer\",\"Timer totalt\",\"Fleksitid\",\"Overtid I\",\"Overtid I sats\",\"Overtid "
                          "II\",\"Overtid II sats\",\"Overtid III\",\"Overtid III sats\",\"Syk dager\",\"Ferie "
                          "m/lønn\",\"Ferie u/lønn\",\"Perm m/lønn\",\"Perm u/lønn\"";

// Decimal commas share the line with separator commas, which is why the numbers are quoted too.
// Her 0,75 of flexitime is part of the 14,75 in the total, not added to it.
const QByteArray Kari = "\"0042\",\"Kari\",\"Nordmann\",\"Økonomi "
                        "Lønn\",\"14,75\",\"0,00\",\"0,00\",\"14,75\",\"0,75\",\"0,00\",\"40%\",\"0,00\",\"50%\","
                        "\"0,00\",\"100%\",\"0\",\"0\",\"0\",\"0\",\"0\"";
const QByteArray Per =
    "\"0107\",\"Per \"\"Kvikk\"\"\",\"Hansen\",\"Salg\",\"7,00\",\"0,00\",\"0,00\",\"7,00\",\"0,00\","
    "\"1,50\",\"60%\",\"0,00\",\"50%\",\"0,00\",\"100%\",\"0\",\"0\",\"0\",\"0\",\"0\"";

// A row of zeros; the rate texts are those of the employee's group on the to-date.
QByteArray Nuller(const QByteArray& hvem, const QByteArray& ot1)
{
    // An empty ot1 means no group on the to-date, and then the three rate texts are blank
    // together. With a group, just the first rate varies between employees; the others are 50% and
    // 100%.
    const QByteArray satser[3] = {ot1, ot1.isEmpty() ? "" : "50%", ot1.isEmpty() ? "" : "100%"};
    // hvem brings the first four fields, already quoted. Five zero hour fields, three pairs of
    // overtime and rate, and five day counts follow: 4 + 5 + 6 + 5 = 20, the number of captions in
    // Header.
    QByteArray l = hvem + ",\"0,00\",\"0,00\",\"0,00\",\"0,00\",\"0,00\"";
    for (const QByteArray& s : satser)
        l += ",\"0,00\",\"" + s + '"';
    // Day counts are whole numbers, so they are 0 and not 0,00.
    return l + ",\"0\",\"0\",\"0\",\"0\",\"0\"";
}

// Lise has no group before 20 April, Nils none before May, Siri no timesheet in the range.
const QByteArray Lise = Nuller("\"\",\"Lise\",\"Berg\",\"ØKONOMI Regnskap\"", "");
const QByteArray Nils = Nuller("\"0500\",\"Nils\",\"Ny\",\"Salg\"", "");
const QByteArray Siri = Nuller("\"0600\",\"Siri\",\"Aldri\",\"Salg\"", "40%");
const QByteArray Leif = Nuller("\"0700\",\"Leif\",\"Sluttet\",\"Salg\"", "40%");
// Expected just in the case that ticks the box for inactive employees.
const QByteArray Ola = Nuller("\"0300\",\"Ola\",\"Inaktiv\",\"Salg\"", "40%");

// Per's only group period moved to start on 1 May: over the range he has his stamped overtime day
// of 1 April but no group on any day.
void PerUtenGruppe()
{
    // Works on the stored register: load, change employee 2, write him back, free the lot. QVERIFY
    // returns from this helper alone, so after a failed write the freeing is skipped and the
    // calling test carries on.
    LesAnsatte();
    Ansatt& per = *FinnAnsatt(2);
    // The old period has to go before the new one is added; otherwise it would still cover 28
    // March to 5 April and he would keep his group there.
    FrigiGrupper(per);
    LeggTilGruppe(per, 2, 1, 5, 2026, 31, 12, 2030, 0, Hovedarbeidstid, 0);
    QVERIFY(SkrivAnsatt(per, AnsattEndret));
    FrigiAlleAnsatte();
}

} // namespace

class TestTimesummering : public QObject {
    Q_OBJECT

    Rapportvindufikstur<THoursumForm1> m_f;

    QString csvFil() const { return m_f.rapportmappe() + QStringLiteral("/HOURSUM.CSV"); }

    // Sets the controls as a user would and calls Start directly instead of clicking the button.
    // The dates are passed on in the order given, so a reversed range reaches the report
    // unchanged.
    void kjoer(const QDate& fra, const QDate& til, bool inaktive = false,
               const QString& format = QStringLiteral("0,00"))
    {
        m_f.vindu->DateTimePicker1()->setDate(fra);
        m_f.vindu->DateTimePicker2()->setDate(til);
        m_f.vindu->InaktiveCheckBox()->setChecked(inaktive);
        m_f.vindu->NummerFormatEdit()->setText(format);
        m_f.vindu->Start();
    }

private slots:
    // Qt Test calls init and cleanup around each data row as well as each test, so a change to the
    // register in one row does not reach the next.
    void init() { m_f.start(); }
    void cleanup() { m_f.rydd(); }

    void windowOnTheFixture()
    {
        m_f.aapne();
        THoursumForm1& v = *m_f.vindu;
        QCOMPARE(v.windowTitle(), QStringLiteral("Hoursummering til Excel"));
        QCOMPARE(v.OverskriftLabel()->text(), QStringLiteral("Hoursummering"));
        // The period offered is 1 to 15 May, while the fixture's day is 12 May, as the workbook's
        // name and footer show. The to-date therefore starts out past today.
        QCOMPARE(v.DateTimePicker1()->date(), QDate(2026, 5, 1));
        QCOMPARE(v.DateTimePicker2()->date(), QDate(2026, 5, 15));
        // No upper limit: a range may reach past today.
        v.DateTimePicker2()->setDate(QDate(2027, 1, 1));
        QCOMPARE(v.DateTimePicker2()->date(), QDate(2027, 1, 1));
        QCOMPARE(v.NummerFormatEdit()->text(), QStringLiteral("0,00"));
        QVERIFY(!v.InaktiveCheckBox()->isChecked());
        QVERIFY(!v.VelgFeltBtn()->isVisible());
        QCOMPARE(v.ListBox2()->item(0)->text(), QStringLiteral("[Alle avdelinger]"));
        QVERIFY(v.StartBtn()->isEnabled());
        Skjermbilde(v, QStringLiteral("hoursum"));
    }

    void csvGolden_data()
    {
        QTest::addColumn<QDate>("fra");
        QTest::addColumn<QDate>("til");
        QTest::addColumn<bool>("inaktive");
        QTest::addColumn<bool>("perUtenGruppe");
        QTest::addColumn<QByteArrayList>("linjer");
        // The range takes in four days of March and five of April, so two months have to be added
        // together for one row.
        QTest::newRow("across the month's end") << QDate(2026, 3, 28) << QDate(2026, 4, 5) << false << false
                                                << QByteArrayList{Header, Kari, Per, Lise, Nils, Siri, Leif};
        // Ola comes between Per and Lise, not at the end: ticking the box lets him in at his own
        // place in the order.
        QTest::newRow("inactive too") << QDate(2026, 3, 28) << QDate(2026, 4, 5) << true << false
                                      << QByteArrayList{Header, Kari, Per, Ola, Lise, Nils, Siri, Leif};
        // His stamped day counts nothing and he has no rate texts.
        QTest::newRow("no group over the whole range")
            << QDate(2026, 3, 28) << QDate(2026, 4, 5) << false << true
            << QByteArrayList{Header, Kari, Nuller("\"0107\",\"Per \"\"Kvikk\"\"\",\"Hansen\",\"Salg\"", ""),
                              Lise,   Nils, Siri,
                              Leif};
        // No day lies between the dates, so the hours of Kari and Per drop to zero, yet their
        // rates of 40% and 60% remain because those are looked up on the to-date, here 28 March.
        // The run gives no message.
        QTest::newRow("reversed range") << QDate(2026, 4, 5) << QDate(2026, 3, 28) << false << false
                                        << QByteArrayList{
                                               Header,
                                               Nuller("\"0042\",\"Kari\",\"Nordmann\",\"Økonomi Lønn\"", "40%"),
                                               Nuller("\"0107\",\"Per \"\"Kvikk\"\"\",\"Hansen\",\"Salg\"", "60%"),
                                               Lise,
                                               Nils,
                                               Siri,
                                               Leif};
    }

    void csvGolden()
    {
        QFETCH(QDate, fra);
        QFETCH(QDate, til);
        QFETCH(bool, inaktive);
        QFETCH(bool, perUtenGruppe);
        QFETCH(QByteArrayList, linjer);
        // The empty std::function stands for no preparation, and it also gives both branches of
        // the conditional a common type.
        m_f.aapne({}, perUtenGruppe ? PerUtenGruppe : std::function<void()>());
        kjoer(fra, til, inaktive);
        QCOMPARE(m_f.r->miljoe.grensesnitt.meldinger, QStringList{});
        QCOMPARE(m_f.r->aapner.aapnet, QStringList{csvFil()});
        const QByteArray fil = LesFil(csvFil());
        // Comparing line by line first makes a failure point at the row that differs. The byte
        // comparison after it adds the line ends, including the CR LF after the last row.
        QCOMPARE(Linjer(fil), linjer);
        QCOMPARE(fil, linjer.join("\r\n") + "\r\n");
    }

    void statusReadOncePerEmployee_data()
    {
        Statuslesingprove::leggTilKolonner();
        Statuslesingprove::leggTilRader();
    }

    // His status record is read once for the whole range, once a month of his is loaded and before a
    // day of it is summed.
    void statusReadOncePerEmployee()
    {
        QFETCH(QList<int>, lesteMaaneder);
        QFETCH(QList<int>, forventet);
        m_f.aapne();
        Statuslesingprove prove(lesteMaaneder);
        // A full year for Per, with both readers supplied by the probe, so the probe can tell
        // after which month loads the status record was read.
        Timesummering::SummerAnsattPeriode(*FinnAnsatt(2), QDate(2026, 1, 1), QDate(2026, 12, 31), prove.maanedsleser(),
                                           prove.statusleser());
        QCOMPARE(prove.lesingerEtter(), forventet);
    }

    // The sheet: title, period block, header, the rows with the typed format or none, and the
    // footer two rows below the last row.
    void workbookGolden_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("cellformat");
        // The decimal comma typed in the window has to arrive in the cell style as a point. A
        // format of just a space counts as none.
        QTest::newRow("typed format") << QStringLiteral("0,00") << QStringLiteral("0.00");
        QTest::newRow("blank format") << QStringLiteral(" ") << QString();
    }

    void workbookGolden()
    {
        QFETCH(QString, format);
        QFETCH(QString, cellformat);
        m_f.aapne();
        // Must be set before Start, for it makes the run end in a workbook instead of the CSV.
        m_f.r->aapner.arbeidsbok = true;
        kjoer(QDate(2026, 3, 28), QDate(2026, 4, 5), false, format);
        QCOMPARE(m_f.r->miljoe.grensesnitt.meldinger, QStringList{});
        QCOMPARE(m_f.r->aapner.aapnet.size(), 1);
        const QString bok = m_f.r->aapner.aapnet.first();
        QVERIFY(bok.endsWith(QStringLiteral("/HOURSUM 2026-05-12 10.00.00.xlsx")));
        const QMap<QString, Arkcelle> celler = LesArkceller(bok);
        const QByteArray arkXml = LesArkivdel(bok, QStringLiteral("xl/worksheets/sheet1.xml"));
        QVERIFY(!arkXml.contains("<f>"));
        QVERIFY(arkXml.contains("<col min=\"2\" max=\"4\" width=\"16.7109375\""));
        QVERIFY(arkXml.contains("<col min=\"5\" max=\"19\" width=\"12.7109375\""));
        QCOMPARE(celler.value(QStringLiteral("A1")).verdi, QStringLiteral("Hoursummering"));
        // Nine cells are read, A to I, and mid(7) drops A to G, which leaves the period block in H
        // and I.
        QCOMPARE(Arkrad(celler, 1, 9).mid(7), (QStringList{QStringLiteral("\"Tidsrom\""), QString()}));
        QCOMPARE(Arkrad(celler, 2, 9).mid(7), (QStringList{QStringLiteral("\"Fra\""), QStringLiteral("\"Til\"")}));
        // Dates are stored as day serials: 46109 is 28 March 2026 and 46117, eight days later, is
        // 5 April.
        QCOMPARE(Arkrad(celler, 3, 9).mid(7),
                 (QStringList{QStringLiteral("46109|dd.mm.yyyy"), QStringLiteral("46117|dd.mm.yyyy")}));
        QStringList header;
        for (const QByteArray& t : Header.split(','))
            header << QString::fromUtf8(t);
        QCOMPARE(Arkrad(celler, 5, 20), header);
        QStringList rader;
        // Rows 6 to 11 hold the six employees, row 12 is blank and row 13 is the footer, so index
        // n in rader is sheet row n + 6.
        for (int rad = 6; rad <= 13; ++rad)
            rader << Arkrad(celler, rad, 20).join(u';');
        // A number reads back as its value, a bar and its format: 14.75|0.00 with the typed
        // format, 14.75| with a blank one. Day counts end in a bare bar in both cases.
        const QString f = u'|' + cellformat;
        QCOMPARE(rader.at(0), QStringLiteral("\"0042\";\"Kari\";\"Nordmann\";\"Økonomi Lønn\";14.75") + f +
                                  QStringLiteral(";;;14.75") + f + QStringLiteral(";0.75") + f +
                                  QStringLiteral(";;\"40%\";;\"50%\";;\"100%\";0|;0|;0|;0|;0|"));
        QCOMPARE(rader.at(1), QStringLiteral("\"0107\";\"Per \"Kvikk\"\";\"Hansen\";\"Salg\";7") + f +
                                  QStringLiteral(";;;7") + f + QStringLiteral(";;1.5") + f +
                                  QStringLiteral(";\"60%\";;\"50%\";;\"100%\";0|;0|;0|;0|;0|"));
        // Zeros leave the number cells blank; day counts are written, 0 included.
        QCOMPARE(rader.at(2), QStringLiteral(";\"Lise\";\"Berg\";\"ØKONOMI Regnskap\";;;;;;;;;;;;0|;0|;0|;0|;0|"));
        QCOMPARE(
            rader.at(4),
            QStringLiteral("\"0600\";\"Siri\";\"Aldri\";\"Salg\";;;;;;;\"40%\";;\"50%\";;\"100%\";0|;0|;0|;0|;0|"));
        QVERIFY(rader.at(5).startsWith(QStringLiteral("\"0700\";\"Leif\";\"Sluttet\";\"Salg\";")));
        // The footer two rows below the last employee, with the line to sign on under D to F.
        QCOMPARE(rader.at(6), QString(19, u';'));
        QCOMPARE(rader.at(7), QStringLiteral("\"Dato: 12.05.2026\";;\"Attesteres:\"") + QString(17, u';'));
        // These cells hold no text, so they are looked for in the raw XML, where a style of their
        // own shows that they were written. G13 must be missing, or the line would run too far.
        for (const char* ref : {"D13", "E13", "F13"})
            QVERIFY2(arkXml.contains(QByteArray("r=\"") + ref + "\" s="), ref);
        QVERIFY(!arkXml.contains("r=\"G13\""));
        QVERIFY(LesArkivdel(bok, QStringLiteral("xl/styles.xml")).contains("<bottom style=\"thin\">"));
    }
};

QTEST_MAIN(TestTimesummering)
#include "tst_Timesummering.moc"
