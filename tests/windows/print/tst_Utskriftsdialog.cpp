/*
 * Drives the print dialog TUtskrift, and the board's print action, with the program's printer
 * sending its output to a PDF file, then reads that file back to count pages and look for words.
 * Init starts the fixture and points the shared printer at pdf() before each test, so a test only
 * has to arrange its month files and the globals it needs before it calls the dialog's own Init.
 * Modal windows are answered by callbacks handed to settNesteSvar beforehand. Text checks are
 * skipped when no text can be extracted from the PDF.
 */
#include <QAction>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "core/data/DatoKlokke.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "tests/support/Pdftekst.h"
#include "tests/support/Skjermbilde.h"
#include "tests/windows/timesheet/Timelistevindufikstur.h"
#include "windows/board/THvor.h"
#include "windows/print/Skrivervalg.h"
#include "windows/print/TUtskrift.h"
#include "windows/timesheet/Undervinduer.h"

namespace {

// Keeps the order of the rows, so a comparison with the result checks the sorting as well as the
// contents.
QStringList Elementer(const QListWidget& liste)
{
    QStringList ut;
    for (int i = 0; i < liste.count(); ++i)
        ut << liste.item(i)->text();
    return ut;
}

// Pages of a PDF file, counted in the file itself.
int Sider(const QString& fil)
{
    QFile f(fil);
    // A file that cannot be opened gives -1, which no expected page count equals, so a print that
    // wrote nothing fails the test.
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // Latin-1 maps each byte to one character, so the binary streams in the PDF cannot upset the
    // decoding.
    const QString innhold = QString::fromLatin1(f.readAll());
    // The page tree node is written "/Type /Pages"; the last part of the pattern asks for a
    // character other than "s" and so leaves it out. A file with one such node and two "/Type
    // /Page" objects gives 2.
    return int(innhold.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

// The tests take an empty result to mean that pdftotext is missing and skip the rest. Where they
// count pages, they do so before this call, so the count is checked without the tool too.
QString PdfTekst(const QString& fil)
{
    return Pdftekst::Tekst(fil);
}

// Every word of the file inside the margins a printer can print on.
void InnenforMargene(const QString& fil)
{
    // The limit lies 0.3 mm below the smallest margin the sheet itself uses, to leave room for
    // rounding in the word positions.
    const QStringList utenfor = Pdftekst::OrdUtenforMarg(Pdftekst::AlleOrd(fil), Sideflate::MinsteMargMm - 0.3);
    // A failed QVERIFY2 returns from this helper only and the calling test runs on, which is why
    // the tests call the helper last.
    QVERIFY2(utenfor.isEmpty(), qPrintable(utenfor.join(u'\n')));
}

// A copy for a person to look at, beside the screenshots.
void Behold(const QString& fil, const QString& navn)
{
    // No folder means that no copies are wanted. The results of remove and copy are not checked,
    // so a failed copy cannot fail a test.
    if (const QString mappe = Skjermbildemappe(); !mappe.isEmpty()) {
        // QFile::copy never overwrites, so the copy from an earlier run has to go first.
        QFile::remove(mappe + u'/' + navn);
        QFile::copy(fil, mappe + u'/' + navn);
    }
}

} // namespace

// The second and third arguments of the dialog's Init decide its form: 0 and 0 give the list of
// months to choose from, a month and a year give that month fixed. Most tests never show the
// dialog but call Button1Click, the handler that prints and tells whether it did.
class TestUtskriftsdialog : public QObject {
    Q_OBJECT

    Timelistevindufikstur m_f;

    // Looked up anew on each call and dereferenced unchecked, so the fixture must have him
    // registered first.
    Ansatt& ansatt() { return *FinnAnsatt(Timelistefikstur::Ansatt1); }
    QString pdf() const { return m_f.katalog->fil(QStringLiteral("utskrift.pdf")); }

    // Changes the one printer shared by the whole program, so the file name stays in force until
    // something sets another. An empty name turns printing to file off, which avvisninger uses for
    // its case without a printer.
    void tilPdf(const QString& fil)
    {
        QPrinter& s = Skrivervalg::Programskriver();
        s.setOutputFormat(QPrinter::PdfFormat);
        s.setOutputFileName(fil);
    }

    void idag(int dag)
    {
        // The clock has to be moved before HentDagensDato, which would otherwise fetch the old day
        // again.
        m_f.klokke.sett(QDateTime(QDate(2026, 5, dag), QTime(10, 0)));
        HentDagensDato();
    }

private slots:
    void initTestCase()
    {
        m_f.foerAlle();
        TUtskrift::Installer();
    }
    void cleanupTestCase()
    {
        // Leaves the print slot empty again before the fixture is taken down, as the counterpart
        // of the installation in initTestCase.
        Undervinduer::SettVindu(Undervinduer::Vindu::Utskrift, {});
        m_f.etterAlle();
    }
    void init()
    {
        // The fixture must be started first: ansatt() and pdf() both reach into it. The printer is
        // pointed at pdf() every time because tests such as avvisninger and velgSkriver leave
        // another file name behind.
        m_f.start();
        LesStatus(ansatt());
        tilPdf(pdf());
    }
    void cleanup() { m_f.rydd(); }

    // Back from this month while the month file exists and he had started; a gap ends the list.
    void maanedsliste_data()
    {
        QTest::addColumn<QString>("tilfelle");
        QTest::addColumn<QStringList>("maaneder");
        // The newest month comes first: row 0 is May and row 2 is March, which the row numbers
        // used in the other tests rest on.
        QTest::newRow("til startmåneden") << "" << QStringList{u"Mai 2026"_qs, u"April 2026"_qs, u"Mars 2026"_qs};
        QTest::newRow("ikke før startmåneden")
            << "februar" << QStringList{u"Mai 2026"_qs, u"April 2026"_qs, u"Mars 2026"_qs};
        // The file for March is still there, but the search back from May stops at the missing
        // April and never reaches it.
        QTest::newRow("et hull") << "uten april" << QStringList{u"Mai 2026"_qs};
    }

    void maanedsliste()
    {
        QFETCH(QString, tilfelle);
        QFETCH(QStringList, maaneder);
        if (tilfelle == u"februar")
            OpprettMaanedsfil(2, 2026);
        if (tilfelle == u"uten april")
            QVERIFY(QFile::remove(HentMaanedsfilnavn(4, 2026)));
        // The month files must be in place by now, since Init makes the list from those it finds.
        TUtskrift d;
        d.Init(&ansatt(), 0, 0);
        QCOMPARE(Elementer(*d.listBox1()), maaneder);
        // The dialog is never shown, so isVisible would be false for every child; isHidden tells
        // what the dialog itself has decided.
        QVERIFY(!d.listBox1()->isHidden());
        QVERIFY(d.label2()->isHidden());
        QVERIFY(d.dateTimePicker1()->isEnabled());
    }

    // After the 15th this month is chosen, up to it the month before; a single month in either case.
    void forvalgtMaaned_data()
    {
        QTest::addColumn<int>("dag");
        QTest::addColumn<bool>("enMaaned");
        QTest::addColumn<int>("valgt");
        QTest::addColumn<QDate>("fra");
        QTest::addColumn<QDate>("til");
        // On the 15th row 1 is chosen, giving 1 to 30 April; one day later row 0, giving the whole
        // of May even though half of it is still to come.
        QTest::newRow("den 15.") << 15 << false << 1 << QDate(2026, 4, 1) << QDate(2026, 4, 30);
        QTest::newRow("den 16.") << 16 << false << 0 << QDate(2026, 5, 1) << QDate(2026, 5, 31);
        // The 12th would call for row 1, but a list with one month has no such row, so row 0 is
        // chosen.
        QTest::newRow("én måned, den 12.") << 12 << true << 0 << QDate(2026, 5, 1) << QDate(2026, 5, 31);
    }

    void forvalgtMaaned()
    {
        QFETCH(int, dag);
        QFETCH(bool, enMaaned);
        QFETCH(int, valgt);
        QFETCH(QDate, fra);
        QFETCH(QDate, til);
        // Both the day and the set of month files must be settled before Init, where the choice is
        // made.
        idag(dag);
        if (enMaaned)
            QVERIFY(QFile::remove(HentMaanedsfilnavn(4, 2026)));
        TUtskrift d;
        d.Init(&ansatt(), 0, 0);
        QCOMPARE(d.listBox1()->currentRow(), valgt);
        QCOMPARE(d.dateTimePicker1()->date(), fra);
        QCOMPARE(d.dateTimePicker2()->date(), til);
    }

    // Choosing a month sets the dates; changing a date leaves no month chosen: a date range.
    void listeOgDatoer()
    {
        TUtskrift d;
        d.Init(&ansatt(), 0, 0);
        d.listBox1()->setCurrentRow(2);
        QCOMPARE(d.dateTimePicker1()->date(), QDate(2026, 3, 1));
        QCOMPARE(d.dateTimePicker2()->date(), QDate(2026, 3, 31));
        d.dateTimePicker2()->setDate(QDate(2026, 4, 10));
        // Asks for the selection and not for currentRow, as a list can have a current row with
        // nothing selected.
        QVERIFY(d.listBox1()->selectedItems().isEmpty());
    }

    void fastMaaned()
    {
        TUtskrift d;
        d.Init(&ansatt(), 4, 2026);
        QVERIFY(d.listBox1()->isHidden());
        QCOMPARE(d.overskriftLabel()->text(), QStringLiteral("Du har valgt:"));
        QVERIFY(!d.label2()->isHidden());
        QCOMPARE(d.label2()->text(), QStringLiteral("April 2026"));
        QCOMPARE(d.dateTimePicker1()->date(), QDate(2026, 4, 1));
        QCOMPARE(d.dateTimePicker2()->date(), QDate(2026, 4, 30));
        // The dates are locked together with the month, so the user cannot turn a fixed month into
        // a date range.
        QVERIFY(!d.dateTimePicker1()->isEnabled());
        QVERIFY(!d.dateTimePicker2()->isEnabled());
    }

    // The refusals leave the dialog open with its message and write nothing.
    void avvisninger_data()
    {
        QTest::addColumn<QString>("tilfelle");
        QTest::addColumn<QString>("melding");
        // Equal dates are refused as well: the case sets the to-date to the from-date, so the
        // from-date must be strictly earlier.
        QTest::newRow("til-dato ikke etter fra-dato")
            << "datoer" << u"Feil: \"Fra dato\" må være mindre enn \"til dato\"!"_qs;
        QTest::newRow("ingen skriver") << "ingen skriver"
                                       << u"Ingen skriver er installert eller ingen standardskriver er valgt!"_qs;
        QTest::newRow("filen kan ikke skrives") << "uskrivbar" << u"Det oppstod en uventet feil ved utskrift!"_qs;
    }

    void avvisninger()
    {
        QFETCH(QString, tilfelle);
        QFETCH(QString, melding);
        QString fil = pdf();
        if (tilfelle == u"ingen skriver")
            fil.clear();
        if (tilfelle == u"uskrivbar")
            fil = m_f.katalog->fil(QStringLiteral("finnes/ikke/utskrift.pdf"));
        tilPdf(fil);
        // Starts as false, so the test also fails if the callback is never run.
        bool aapen = false;
        TUtskrift::settNesteSvar([&](TUtskrift& d) {
            if (tilfelle == u"datoer") {
                d.dateTimePicker2()->setDate(d.dateTimePicker1()->date());
            }
            d.okKnapp()->click();
            // An accepted dialog would have been hidden by the click, so still being visible here
            // means that OK was refused.
            aapen = d.isVisible();
        });
        TUtskrift d;
        d.Init(&ansatt(), 0, 0);
        QVERIFY(!d.visModalt());
        QVERIFY(aapen);
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger, QStringList{melding});
        // With no file name there is nothing to look for under that name, so the usual path is
        // checked instead.
        QVERIFY(!QFile::exists(fil.isEmpty() ? pdf() : fil));
        // A wait cursor set for the printing must be gone on the failing paths too.
        QVERIFY(!QApplication::overrideCursor());
    }

    void avbryt()
    {
        TUtskrift::settNesteSvar([](TUtskrift& d) { d.avbrytKnapp()->click(); });
        TUtskrift d;
        d.Init(&ansatt(), 0, 0);
        QVERIFY(!d.visModalt());
        // A refused print also makes visModalt return false; this flag is what tells a cancel from
        // a refusal.
        QVERIFY(d.AvbrytTrykket);
        QVERIFY(!QFile::exists(pdf()));
    }

    // A print refused for its dates leaves an older file of the same name as it was.
    void eldreFilBeholdes()
    {
        {
            // The inner scope closes the file, so its contents are on disk and it is free before
            // the dialog is asked to print.
            QFile f(pdf());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("gammel");
        }
        TUtskrift d;
        d.Init(&ansatt(), 0, 0);
        d.dateTimePicker2()->setDate(d.dateTimePicker1()->date());
        QVERIFY(!d.Button1Click());
        QFile f(pdf());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("gammel"));
    }

    // With a fixed month and nothing handed over, the dialog prints his month from file, not what
    // the program's working timesheet holds, and leaves that as it was.
    void fastMaanedLesesSelv()
    {
        // The remark is put in the global buffer only, so it can reach the paper only if the
        // dialog prints from there.
        Tider fremmed;
        fremmed.Dato[19].merknad = "Fremmed";
        TimelisteBuffer = fremmed;
        TUtskrift d;
        d.Init(&ansatt(), 5, 2026);
        QVERIFY(d.Button1Click());
        QCOMPARE(Sider(pdf()), 1);
        // Whatever the dialog does with the buffer while it reads the month, the contents must be
        // the same afterwards.
        QVERIFY(TimelisteBuffer == fremmed);
        const QString tekst = PdfTekst(pdf());
        if (tekst.isEmpty())
            QSKIP("pdftotext is not installed");
        QVERIFY(!tekst.contains(QStringLiteral("Fremmed")));
        // A blank sheet would also lack the foreign remark, so something from his own month has to
        // be present.
        QVERIFY(tekst.contains(QStringLiteral("Kurs")));
    }

    // The month handed over is printed as it stands, unsaved changes included.
    void fastMaanedOverlevert()
    {
        AapneTimeliste(ansatt(), 5, 2026);
        // Only this copy gets the new remark. Neither the global buffer nor the file has it, so
        // finding it in the PDF proves that the argument was printed.
        Tider vist = TimelisteBuffer;
        vist.Dato[19].merknad = TekstTilLagret(QStringLiteral("Ulagret"));
        TUtskrift d;
        d.Init(&ansatt(), 5, 2026, vist);
        QVERIFY(d.Button1Click());
        const QString tekst = PdfTekst(pdf());
        if (tekst.isEmpty())
            QSKIP("pdftotext is not installed");
        QVERIFY(tekst.contains(QStringLiteral("Ulagret")));
    }

    // The month as a PDF file: every text with its Norwegian letters.
    void maanedSomPdf()
    {
        TUtskrift::settNesteSvar([](TUtskrift& d) {
            Skjermbilde(d, QStringLiteral("utskrift-maanedsliste"));
            d.okKnapp()->click();
        });
        TUtskrift d;
        // No month is picked here: the fixture's day is 12 May, not past the 15th, so April is
        // already chosen.
        d.Init(&ansatt(), 0, 0);
        QVERIFY(d.visModalt());
        QCOMPARE(Sider(pdf()), 1);
        Behold(pdf(), QStringLiteral("utskrift-april.pdf"));
        const QString tekst = PdfTekst(pdf());
        if (tekst.isEmpty())
            QSKIP("pdftotext is not installed");
        for (const char* t : {"Timeliste for", "April 2026", "Ansatt Nummer 1", "Lønnsnr", "Fraværskode",
                              "Ferie hittil i år", "Utskriftsdato", "SALDO", "leder"})
            QVERIFY2(tekst.contains(QString::fromUtf8(t)), t);
        InnenforMargene(pdf());
    }

    // A date range of 40 days: both pages in the one file, in order.
    void periodeSomPdf()
    {
        TUtskrift d;
        d.Init(&ansatt(), 0, 0);
        // Changing the dates clears the month chosen by Init, so a range is printed: 30 days of
        // April and 10 of May.
        d.dateTimePicker1()->setDate(QDate(2026, 4, 1));
        d.dateTimePicker2()->setDate(QDate(2026, 5, 10));
        QVERIFY(d.Button1Click());
        QCOMPARE(Sider(pdf()), 2);
        Behold(pdf(), QStringLiteral("utskrift-periode.pdf"));
        const QString tekst = PdfTekst(pdf());
        if (tekst.isEmpty())
            QSKIP("pdftotext is not installed");
        const qsizetype side1 = tekst.indexOf(QStringLiteral("Side 1"));
        const qsizetype side2 = tekst.indexOf(QStringLiteral("Side 2"));
        QVERIFY(side1 >= 0 && side2 > side1);
        // The first hit must come after the second page's number, so the last day stands on page 2
        // and not on page 1. A missing date gives -1 and fails too.
        QVERIFY(tekst.indexOf(QStringLiteral("10/05")) > side2);
        QVERIFY(tekst.contains(QStringLiteral("MERK")) == false);
        InnenforMargene(pdf());
    }

    // "Skriv ut..." of the timesheet: the shown month fixed, printed as it stands on the screen.
    void fraTimelisten()
    {
        QString valgt;
        bool listeSkjult = false;
        TVisetid::settNesteSvar([&](TVisetid& v) {
            QVERIFY(v.handling(QStringLiteral("Skriv ut..."))->isEnabled());
            // Changed from inside the callback, when the timesheet window is already open, so the
            // remark exists in the buffer alone and in no file.
            TimelisteBuffer.Dato[19].merknad = TekstTilLagret(QStringLiteral("Ulagret"));
            // Registered before the action is triggered, because trigger does not return until the
            // print dialog has been answered.
            TUtskrift::settNesteSvar([&](TUtskrift& d) {
                valgt = d.label2()->text();
                listeSkjult = d.listBox1()->isHidden();
                Skjermbilde(d, QStringLiteral("utskrift-fra-timelisten"));
                d.okKnapp()->click();
            });
            v.handling(QStringLiteral("Skriv ut..."))->trigger();
            // Drops the answer in case no dialog took it, so it cannot be given to a later one.
            TUtskrift::settNesteSvar({});
            // The remark is taken back before the window closes, so that closing does not meet an
            // unsaved change.
            TimelisteBuffer.Dato[19].merknad.clear();
            v.reject();
        });
        VisTimeliste(&ansatt(), nullptr, 12, 5, 2026);
        TVisetid::settNesteSvar({});
        QCOMPARE(valgt, QStringLiteral("Mai 2026"));
        QVERIFY(listeSkjult);
        QCOMPARE(Sider(pdf()), 1);
        Behold(pdf(), QStringLiteral("utskrift-mai.pdf"));
        const QString tekst = PdfTekst(pdf());
        if (tekst.isEmpty())
            QSKIP("pdftotext is not installed");
        QVERIFY(tekst.contains(QStringLiteral("Ulagret")));
    }

    // The board on paper: its title, the heading row and the rows, after the print dialog.
    void tavlen()
    {
        InnloggetAnsatt = &ansatt();
        // The customer name is held in the program's stored encoding, where \x9b is the letter ø;
        // the PDF must show "Bjørk & Sønn".
        FastData.Kundenavn = "Bj\x9brk & S\x9bnn";
        bool spurt = false;
        // Notes that the printer dialog was asked for and answers it with yes in the same
        // expression.
        Skrivervalg::settNesteSvar([&](QPrinter&) { return spurt = true; });
        {
            // The inner scope destroys the board before InnloggetAnsatt is set back to null.
            THvor tavle(false);
            tavle.show();
            tavle.handling(QStringLiteral("Ac_SkrivUt"))->trigger();
        }
        InnloggetAnsatt = nullptr;
        QVERIFY(spurt);
        QCOMPARE(Sider(pdf()), 1);
        Behold(pdf(), QStringLiteral("utskrift-tavle.pdf"));
        const QString tekst = PdfTekst(pdf());
        if (tekst.isEmpty())
            QSKIP("pdftotext is not installed");
        // pdftotext keeps the words of the title, not its runs of blanks.
        for (const char* t :
             {"Telefonliste & \"Hvem er hvor\" oversikt for", "Bjørk & Sønn", "Tirsdag, 12/5-2026", "Klokken: 10.00"})
            QVERIFY2(tekst.contains(QString::fromUtf8(t)), t);
        QVERIFY(tekst.contains(QStringLiteral("Side: 1 av 1")));
        QVERIFY(tekst.contains(QStringLiteral("Nummer 1")));
        // The title and every column inside the printer's margins.
        InnenforMargene(pdf());
    }

    // The printer dialog's choice is kept with the printer's default paper, portrait.
    void velgSkriver()
    {
        const QString annen = m_f.katalog->fil(QStringLiteral("annen.pdf"));
        Skrivervalg::settNesteSvar([&](QPrinter& s) {
            s.setOutputFileName(annen);
            // Landscape is chosen on purpose: the file name must survive the choice, while the
            // orientation must come back as portrait.
            s.setPageOrientation(QPageLayout::Landscape);
            return true;
        });
        TUtskrift d;
        d.Init(&ansatt(), 0, 0);
        d.skriverKnapp()->click();
        QCOMPARE(d.skriver().outputFileName(), annen);
        QCOMPARE(d.skriver().pageLayout().orientation(), QPageLayout::Portrait);
    }
};

// The test class lives in a .cpp file, so the moc file included below is needed for its Q_OBJECT
// code to be built.
QTEST_MAIN(TestUtskriftsdialog)
#include "tst_Utskriftsdialog.moc"
