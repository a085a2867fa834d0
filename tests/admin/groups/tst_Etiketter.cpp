/*
 * Tests the making of employee PIN labels from the card list through painting to the finished
 * files. Two cards are built per employee, drawn into an image, and read back pixel by pixel by a
 * small decoder that shares the symbol table with the program but not the drawing code. The form
 * is driven with real button clicks, while a replaced file picker hands it the path held in a
 * member. That path must therefore be set before the click. Messages gathered by the fixture show
 * what the user would have been told.
 */
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>

#include "admin/TMainForm.h"
#include "admin/employees/TJobbMedAnsatte.h"
#include "admin/groups/Etikettark.h"
#include "admin/groups/TWordEtiketterForm.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Strekkode39.h"
#include "tests/admin/Adminfikstur.h"

namespace {

// Reads a Code 39 text back from one row of a painted label, knowing nothing of the painter:
// runs of dark and light pixels, wide where a run is more than twice the narrowest.
QString Tolk(const QImage& bilde, int y)
{
    // Holds run lengths in pixels, starting with the first dark run, so even indexes are bars and
    // odd ones are spaces. The light margin before the code is skipped and would otherwise shift
    // this order.
    std::vector<int> lopp;
    bool moerk = false;
    int lengde = 0;
    bool startet = false;
    for (int x = 0; x < bilde.width(); ++x) {
        const bool m = qGray(bilde.pixel(x, y)) < 128;
        if (!startet) {
            if (!m)
                continue;
            startet = true;
            moerk = true;
            lengde = 0;
        }
        if (m == moerk) {
            ++lengde;
        } else {
            lopp.push_back(lengde);
            moerk = m;
            lengde = 1;
        }
    }
    // A code that reaches the right edge still gets its last bar. A closing light run is margin
    // and is left out.
    if (moerk)
        lopp.push_back(lengde);
    if (lopp.empty())
        return {};
    // The narrowest run of the row sets the scale, so the same code reads at any size. With a
    // narrowest run of 3 pixels, 6 still counts as narrow and 7 as wide.
    const int smal = *std::min_element(lopp.begin(), lopp.end());
    const QString alle = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*");
    QString ut;
    // A symbol is nine runs and the tenth is the gap to the next one, hence the step of ten.
    // "*1234I*" has seven symbols: 63 runs plus 6 gaps make 69, and the last symbol starts at run
    // 60.
    for (std::size_t i = 0; i + 9 <= lopp.size(); i += 10) {
        std::vector<int> symbol;
        for (std::size_t k = i; k < i + 9; ++k)
            symbol.push_back(lopp[k] > 2 * smal ? Strekkode39::Bred : Strekkode39::Smal);
        // A pattern that matches no symbol stays as a question mark, so a failed comparison shows
        // which position could not be read.
        QChar funnet = u'?';
        for (QChar c : alle)
            if (Strekkode39::Symbol(c) == symbol)
                funnet = c;
        ut += funnet;
    }
    return ut;
}

std::unique_ptr<Ansatt> Person(const QString& kode, const char* fornavn)
{
    auto a = NyAnsatt();
    // The code goes through the conversion to stored text because a test passes "Ø1"; the other
    // fields are plain ASCII.
    a->Kode = TekstTilLagret(kode);
    a->Fornavn = fornavn;
    a->Etternavn = "Hansen";
    a->Lonnsnr = "42";
    a->Avdeling = "Lager";
    return a;
}

} // namespace

class TestEtiketter : public QObject {
    Q_OBJECT

    Adminfikstur m_f;
    // The path the replaced file picker returns. The picker reads it when called, so a test can
    // change it between two clicks on the same form.
    QString m_fil;

private slots:
    void initTestCase()
    {
        const QString feil = m_f.lagMal();
        QVERIFY2(feil.isEmpty(), qPrintable(feil));
    }
    void cleanupTestCase() { m_f.fjernMal(); }
    void init()
    {
        QVERIFY(m_f.start());
        // The picker is set on the class and not on one form, so it has to be in place before a
        // button is clicked, and cleanup must take it away because it refers to this object.
        TWordEtiketterForm::settFilvelger([this](const QString&) { return m_fil; });
    }
    void cleanup()
    {
        TWordEtiketterForm::settFilvelger({});
        m_f.rydd();
    }

    // A painted card reads back as the text it was made for, at the sheet's own label size.
    void tegnetOgLest_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::newRow("four") << QStringLiteral("*1234I*");
        QTest::newRow("one") << QStringLiteral("*7U*");
        QTest::newRow("letters") << QStringLiteral("*AZ-9I*");
    }
    void tegnetOgLest()
    {
        QFETCH(QString, kode);
        // Pixels per millimetre at 300 dots per inch, about 11.81. The row read below, 8 mm down,
        // is then pixel row 94.
        const double ppm = 300 / 25.4;
        QImage bilde(int(Etikettark::BreddeMm * ppm), int(Etikettark::HoeydeMm * ppm), QImage::Format_RGB32);
        bilde.fill(Qt::white);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter maler(&bilde);
            Etikettark::Tegn(maler, QRectF(0, 0, bilde.width(), bilde.height()), {kode, u"Kari"_qs, {}, {}}, ppm);
        }
        QCOMPARE(Tolk(bilde, int(8 * ppm)), kode);
    }

    // Two cards per employee; a code the bars cannot carry gets none and the employee is named.
    void kort()
    {
        const auto kari = Person(u"12"_qs, "Kari");
        const auto oeyvind = Person(u"Ø1"_qs, "Per");
        QStringList avvist;
        const auto k = Etikettark::LagKort({kari.get(), oeyvind.get()}, avvist);
        QCOMPARE(k.size(), 2u);
        QCOMPARE(k[0].strekkode, u"*12I*"_qs);
        QCOMPARE(k[1].strekkode, u"*12U*"_qs);
        QCOMPARE(avvist, QStringList{u"Per Hansen"_qs});
    }

    // The form as a person uses it: the text file with the chosen separator, then the PDF; both
    // owner-readable, each followed by the code warning.
    void skjema()
    {
        const auto kari = Person(u"12"_qs, "Kari");
        TWordEtiketterForm skjema({kari.get()});
        QCOMPARE(skjema.windowTitle(), u"Lag etiketter"_qs);
        QCOMPARE(skjema.skilletegn()->currentText(), u","_qs);
        m_fil = m_f.katalog->fil(u"MerkelapperData.csv"_qs);
        skjema.skilletegn()->setEditText(u"|"_qs);
        QTest::mouseClick(skjema.tekstKnapp(), Qt::LeftButton);
        QFile csv(m_fil);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QCOMPARE(csv.readAll(), QByteArray("INNUT|INNUTKode|Navn|Lonnsnr|Avd\r\nINN|12I|Kari Hansen|42|Lager\r\n"
                                           "UT|12U|Kari Hansen|42|Lager\r\n"));
        m_fil = m_f.katalog->fil(u"Etiketter.pdf"_qs);
        QTest::mouseClick(skjema.pdfKnapp(), Qt::LeftButton);
        QFile pdf(m_fil);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF"));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(m_fil).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0600u);
        // Being a reference, this list also shows the message that the failed write adds further
        // down.
        const QStringList& m = m_f.miljoe->grensesnitt.meldinger;
        QCOMPARE(m.size(), 4);
        QCOMPARE(m[0], u"Etiketter/merkelapper er nå opprettet i tekstfilen "_qs +
                           m_f.katalog->fil(u"MerkelapperData.csv"_qs));
        QVERIFY(m[1].startsWith(u"Merk: Tekstfilen som ble produsert inneholder pin-koder i klartekst"_qs));
        QCOMPARE(m[2], u"Etiketter er nå opprettet i PDF-filen "_qs + m_fil);
        QVERIFY(m[3].startsWith(u"Merk: PDF-filen som ble produsert"_qs));

        m_fil = m_f.katalog->fil(u"mangler/x.csv"_qs);
        QTest::mouseClick(skjema.tekstKnapp(), Qt::LeftButton);
        QCOMPARE(m.last(), u"Klarer ikke skrive til filen "_qs + m_fil +
                               u". Sjekk at filen ikke er i bruk av andre applikasjoner."_qs);
    }

    // An empty separator is refused before a file is chosen or written.
    void tomtSkilletegn()
    {
        const auto kari = Person(u"12"_qs, "Kari");
        TWordEtiketterForm skjema({kari.get()});
        m_fil = m_f.katalog->fil(u"MerkelapperData.csv"_qs);
        skjema.skilletegn()->setEditText(QString());
        QTest::mouseClick(skjema.tekstKnapp(), Qt::LeftButton);
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger,
                 QStringList{u"Skilletegn mangler. Velg tegnet som skal skille feltene i tekstfilen."_qs});
        QVERIFY(!QFile::exists(m_fil));
    }

    // The employee list's item opens the form on the selected employees.
    void menyvalg()
    {
        m_f.aapneGruppevindu(1);
        m_f.vindu->aktiverBarn(AktivtBarn::Ansatte);
        QAction* a = m_f.vindu->findChild<QAction*>(u"Etiketter"_qs);
        QVERIFY(a);
        QVERIFY(a->isEnabled());
        bool aapnet = false;
        // Triggering the action blocks while the form is open, so the check is queued first and
        // runs inside the form's own event loop. Rejecting the form there lets the trigger call
        // return.
        QTimer::singleShot(0, this, [&] {
            auto* d = qobject_cast<TWordEtiketterForm*>(QApplication::activeModalWidget());
            aapnet = d != nullptr;
            if (d)
                d->reject();
        });
        a->trigger();
        QVERIFY(aapnet);
    }
};

QTEST_MAIN(TestEtiketter)
#include "tst_Etiketter.moc"
