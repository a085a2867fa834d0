#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <cmath>

#include "core/data/Totaloverforing.h"
#include "core/data/AarsTotal.h"
#include "core/data/Aarstotaler.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Korreksjoner.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattregister.h"
#include "tests/support/Skjermbilde.h"
#include "tests/windows/timesheet/Timelistevindufikstur.h"
#include "windows/common/Vindusgrensesnitt.h"
#include "windows/timesheet/Korreksjonspanel.h"
#include "windows/timesheet/TInnveksleForm.h"
#include "windows/timesheet/TVisetid.h"

// Overtime to flexitime from the employee's own timesheet: what the transfer writes, seen from the
// files, what each refusal leaves untouched, and the dialog driven with the mouse.

using namespace Qt::StringLiterals;

namespace {

namespace F = Timelistefikstur;

const QString Overfoer = u"Overføre fra overtid til fleksitid"_s;
// Overtime II is 2 hours and 1.2 minutes, shown as "2.01": a class nobody moves keeps it as it is.
const double OvertidII = 2.02;

bool Aapne(int dag, const std::function<void(TVisetid&)>& skript)
{
    bool vist = false;
    TVisetid::settNesteSvar([&](TVisetid& v) {
        vist = true;
        v.resize(1100, 760);
        skript(v);
    });
    VisTimeliste(FinnAnsatt(F::Ansatt1), nullptr, dag, 5, 2026);
    TVisetid::settNesteSvar({});
    return vist;
}

// May with overtime I 4.00, overtime II a little over 2.20 and flexitime 1.15; the year with
// overtime I 10.00 and II 5.00.
void SettTotaler()
{
    LesTimeliste(F::Ansatt1, 5, 2026);
    TimelisteBuffer.OvertidHitilMndI = 4.0;
    TimelisteBuffer.OvertidHitilMndII = OvertidII;
    TimelisteBuffer.OvertidHitilMndIII = 0;
    TimelisteBuffer.FlexitidHitilMnd = 1.25;
    SkrivTimeliste(F::Ansatt1, 5, 2026);
    LesAarstotal(F::Ansatt1, 2026);
    AarstotalBuffer.OvertidI = 10;
    AarstotalBuffer.OvertidII = 5;
    SkrivAarstotal(F::Ansatt1, 2026);
}

Tider Maaned()
{
    LesTimeliste(F::Ansatt1, 5, 2026);
    return TimelisteBuffer;
}

AarsTotal Aar()
{
    LesAarstotal(F::Ansatt1, 2026);
    return AarstotalBuffer;
}

QString Logg()
{
    QFile f(LoggKatalog + QStringLiteral("/KV-2026.LOG"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return TekstFraLagret(f.readAll());
}

// Every file of the data and log folders with its bytes; lock files say only who holds them.
QMap<QString, QByteArray> Filer(const QString& katalog)
{
    QMap<QString, QByteArray> filer;
    for (const QString& mappe : {katalog, LoggKatalog}) {
        QDirIterator it(mappe, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString sti = it.next();
            if (sti.endsWith(u".LCK"_s, Qt::CaseInsensitive))
                continue;
            QFile f(sti);
            if (f.open(QIODevice::ReadOnly))
                filer.insert(sti, f.readAll());
        }
    }
    return filer;
}

// Sets a payroll status bit of May in the file, as payroll does while the window is open; the
// window's own month buffer is left as it was.
void SettBitIFilen(int bit)
{
    const Tider vindu = TimelisteBuffer;
    const AarsTotal aar = AarstotalBuffer;
    LesTimeliste(F::Ansatt1, 5, 2026);
    TimelisteBuffer.PayxferStatus = std::uint16_t(TimelisteBuffer.PayxferStatus | (1u << bit));
    SkrivTimeliste(F::Ansatt1, 5, 2026);
    TimelisteBuffer = vindu;
    AarstotalBuffer = aar;
}

// Drags the slider's handle with the mouse to about the position.
void Dra(QSlider* glider, int posisjon)
{
    QStyleOptionSlider opt;
    opt.initFrom(glider);
    opt.orientation = glider->orientation();
    opt.minimum = glider->minimum();
    opt.maximum = glider->maximum();
    opt.sliderPosition = glider->value();
    opt.sliderValue = glider->value();
    const QRect haandtak = glider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, glider);
    const QRect rille = glider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, glider);
    const int span = rille.width() - haandtak.width();
    const int x = rille.x() + haandtak.width() / 2 +
                  QStyle::sliderPositionFromValue(glider->minimum(), glider->maximum(), posisjon, span);
    QTest::mousePress(glider, Qt::LeftButton, {}, haandtak.center());
    QTest::mouseMove(glider, QPoint((haandtak.center().x() + x) / 2, haandtak.center().y()));
    QTest::mouseMove(glider, QPoint(x, haandtak.center().y()));
    QTest::mouseRelease(glider, Qt::LeftButton, {}, QPoint(x, haandtak.center().y()));
}

} // namespace

class TestInnvekslingsvindu : public QObject {
    Q_OBJECT

    Timelistevindufikstur m_f;

private slots:
    void initTestCase() { m_f.foerAlle(); }
    void cleanupTestCase() { m_f.etterAlle(); }

    void init()
    {
        m_f.start();
        // The totals are set by hand, not from the days: a recalculation at the save would undo them.
        Oppsett.AUTOREKALK_VED_TIMELISTEENDRING = false;
        SettTotaler();
    }

    void cleanup()
    {
        TInnveksleForm::settNesteSvar({});
        Vindusgrensesnitt::nullstillSkript();
        m_f.rydd();
    }

    // Half of overtime I at 40 %: 2.00 hours off the month and the year, 2.48 flexitime on, one
    // correction and one log line, and the month saved at once; overtime II, left at 0, keeps its value.
    void overfoering()
    {
        const Tider foerMnd = Maaned();
        const AarsTotal foerAar = Aar();
        const int korreksjoner = HentKorreksjoner(F::Ansatt1, 5, 2026).size();
        QFile kfil(HentKorreksjonsfilnavn(5, 2026));
        const qint64 kStorrelse = kfil.exists() ? kfil.size() : 0;
        const QString loggFoer = Logg();
        QStringList vistIDialog;
        QVERIFY(Aapne(12, [&](TVisetid& v) {
            TInnveksleForm::settNesteSvar([&](TInnveksleForm& f) {
                for (int k = 0; k < 3; ++k)
                    vistIDialog << f.gruppe(k)->title() + u'=' + f.edit(k)->text() + u'/' +
                                       (f.trackBar(k)->isVisibleTo(&f) ? u"glider"_s : u"ingen"_s);
                vistIDialog << f.edit4()->text();
                f.trackBar(0)->setValue(50);
                QCOMPARE(f.edit(0)->text(), u"2.00"_s);
                QCOMPARE(f.edit4()->text(), u"4.03"_s);
                QTest::mouseClick(f.okKnapp(), Qt::LeftButton);
            });
            v.handling(Overfoer)->trigger();
            QVERIFY(!v.TimelisteEndret());
            QCOMPARE(v.drawGrid2()->item(0, 3)->text().isEmpty(), false);
        }));
        QCOMPARE(vistIDialog, (QStringList{u"&Overtid I (40%)=4.00/glider"_s, u"O&vertid II (50%)=2.01/glider"_s,
                                           u"Ov&ertid III (100%)=0.00/ingen"_s, u"1.15"_s}));
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger, QStringList());

        const Tider mnd = Maaned();
        QCOMPARE(mnd.OvertidHitilMndI, 2.0);
        // A total the transfer leaves alone keeps its value, held in the steps every total is kept in.
        QCOMPARE(mnd.OvertidHitilMndII, Timetotal(foerMnd.OvertidHitilMndII));
        QCOMPARE(mnd.OvertidHitilMndIII, 0.0);
        QCOMPARE(TimerTekst(mnd.FlexitidHitilMnd), u"4.03"_s);
        QCOMPARE(mnd.TimerHitilMnd, Timetotal(foerMnd.TimerHitilMnd));
        for (int d = 0; d < 31; ++d)
            QVERIFY(mnd.Dato[std::size_t(d)] == foerMnd.Dato[std::size_t(d)]);
        const AarsTotal aar = Aar();
        QCOMPARE(aar.OvertidI, foerAar.OvertidI - 2.0);
        QCOMPARE(aar.OvertidII, foerAar.OvertidII + Timetotal(foerMnd.OvertidHitilMndII) - foerMnd.OvertidHitilMndII);
        QCOMPARE(aar.OvertidIII, foerAar.OvertidIII);

        // One more correction, with the change new minus old of each total.
        const QList<Korreksjon> k = HentKorreksjoner(F::Ansatt1, 5, 2026);
        QCOMPARE(k.size(), korreksjoner + 1);
        QVERIFY(kfil.open(QIODevice::ReadOnly));
        const QByteArray kBytes = kfil.readAll();
        QCOMPARE(kBytes.size(), kStorrelse + Korreksjon::Storrelse);
        Korreksjon forventet;
        NullstillKorreksjon(forventet);
        forventet.Slettet = 0;
        forventet.Ansattnr = F::Ansatt1;
        forventet.OpprettetDato = std::uint16_t(DagNr(12, 5, 2026));
        forventet.Mnd = 5;
        forventet.Aar = 2026;
        forventet.RegistrertAv = k.last().RegistrertAv;
        forventet.AnsattNavn = k.last().AnsattNavn;
        forventet.Kommentar = TekstTilLagret(u"Overføring fra overtid til fleksitid benyttet fra egen timeliste."_s);
        // 4.00 hours at 40 % half-way: 2.80 decimal hours, within the 6-byte real's last bit.
        QVERIFY(std::fabs(k.last().Fleksitid - 2.8) < 1e-9);
        forventet.Fleksitid = k.last().Fleksitid;
        forventet.OvertidI = -2.0;
        Korreksjon::Buffer pakket;
        PakkKorreksjon(forventet, pakket);
        QCOMPARE(kBytes.right(Korreksjon::Storrelse),
                 QByteArray(reinterpret_cast<const char*>(pakket.data()), Korreksjon::Storrelse));
        const Ansatt* a = FinnAnsatt(F::Ansatt1);
        QCOMPARE(TekstFraLagret(k.last().RegistrertAv), HentFulltNavn(*a));
        QCOMPARE(k.last().OvertidII, 0.0);

        const QString logg = Logg().mid(loggFoer.size());
        QVERIFY2(logg.contains(u"Overføring fra overtid til fleksitid:  2.00 "_s), qPrintable(logg));
        QVERIFY2(logg.contains(u"=> 2.48 timer legges til fleksitidtotalen"_s), qPrintable(logg));
    }

    // Each refusal and a cancel leave every file as it was.
    void avvisningerSkriverIngenting_data()
    {
        QTest::addColumn<QString>("hva");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<int>("pip");
        QTest::newRow("avbryt") << "avbryt"
                                << "" << 0;
        QTest::newRow("ok uten endring") << "uendret"
                                         << "" << 0;
        QTest::newRow("korreksjonspanelet vises")
            << "panel"
            << "Kan ikke utføre overføring fra overtid til fleksitid når funksjonen \"Manuelle korrigeringer\" er i "
               "bruk. Trykk på \"Vis Manuelle korrigeringer\" fra menyen for lukke denne delen av timelisten."
            << 1;
        QTest::newRow("godkjent mens timelisten var åpen")
            << "godkjent"
            << "Din leder eller Korvanta ansvarlig har godkjent denne timelisten. Timelisten kan derfor ikke endres."
            << 1;
        QTest::newRow("lønn kjørt mens timelisten var åpen")
            << "lonn"
            << "Det er kjørt lønn for denne måneden. Timelisten kan derfor ikke endres." << 1;
        QTest::newRow("sperret dato") << "dato"
                                      << "Korvanta ansvarlig har sperret denne datoen og tidligere datoer for endring."
                                      << 1;
    }

    void avvisningerSkriverIngenting()
    {
        QFETCH(QString, hva);
        QFETCH(QString, melding);
        QFETCH(int, pip);
        bool dialogVist = false;
        QVERIFY(Aapne(hva == u"dato" ? 2 : 12, [&](TVisetid& v) {
            if (hva == u"panel")
                v.VisManuelleKorrigeringer();
            if (hva == u"godkjent")
                SettBitIFilen(5);
            if (hva == u"lonn")
                SettBitIFilen(3);
            const QMap<QString, QByteArray> foer = Filer(m_f.katalog->sti());
            m_f.lyd.antall = 0;
            TInnveksleForm::settNesteSvar([&](TInnveksleForm& f) {
                dialogVist = true;
                if (hva == u"avbryt") {
                    f.trackBar(0)->setValue(100);
                    QTest::mouseClick(f.avbrytKnapp(), Qt::LeftButton);
                } else {
                    f.trackBar(0)->setValue(40);
                    f.trackBar(0)->setValue(0);
                    QTest::mouseClick(f.okKnapp(), Qt::LeftButton);
                }
            });
            v.handling(Overfoer)->trigger();
            QCOMPARE(Filer(m_f.katalog->sti()), foer);
            QCOMPARE(m_f.lyd.antall, pip);
            QVERIFY(!v.TimelisteEndret());
        }));
        QCOMPARE(dialogVist, melding.isEmpty());
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger, melding.isEmpty() ? QStringList() : QStringList{melding});
    }

    // A row that still holds an edit the window refused stops the transfer before anything is asked.
    void uavsluttetRad()
    {
        bool dialogVist = false;
        TInnveksleForm::settNesteSvar([&](TInnveksleForm&) { dialogVist = true; });
        QVERIFY(Aapne(4, [&](TVisetid& v) {
            v.show();
            QVERIFY(QTest::qWaitForWindowActive(&v));
            // A paid absence started without its end; he declines to put the row back.
            v.drawGrid1()->setCurrentIndex(v.drawGrid1()->model()->index(3, 6));
            QTest::keyClick(v.drawGrid1(), Qt::Key_F2);
            auto* editor = qobject_cast<QLineEdit*>(v.drawGrid1()->indexWidget(v.drawGrid1()->currentIndex()));
            QVERIFY(editor);
            editor->selectAll();
            QTest::keyClicks(editor, u"16.00B"_s);
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();
            QVERIFY(v.RadEndret());
            const QMap<QString, QByteArray> foer = Filer(m_f.katalog->sti());
            v.handling(Overfoer)->trigger();
            QCOMPARE(Filer(m_f.katalog->sti()), foer);
            QVERIFY(v.RadEndret());
        }));
        QVERIFY(!dialogVist);
    }

    // A new user finds the item in the hour totals' pop-up, drags two sliders with the mouse and
    // presses OK; with a touch screen a double tap on the hour totals opens it too.
    void somNyBruker()
    {
        Oppsett.TOUCHSCREEN = true;
        int vist = 0;
        QVERIFY(Aapne(12, [&](TVisetid& v) {
            v.show();
            QVERIFY(QTest::qWaitForWindowExposed(&v));
            TInnveksleForm::settNesteSvar([&](TInnveksleForm& f) {
                ++vist;
                QVERIFY(QTest::qWaitForWindowExposed(&f));
                QCOMPARE(f.windowTitle(), u"Overføre timer fra overtid til fleksitid"_s);
                QVERIFY(f.label1()->text().startsWith(u"Dra i hendelene/pilene"_s));
                Skjermbilde(f, u"i43-innveksle-foer"_s);
                Dra(f.trackBar(0), 100);
                QCOMPARE(f.trackBar(0)->value(), 100);
                QCOMPARE(f.edit(0)->text(), u"0.00"_s);
                Dra(f.trackBar(1), 50);
                QVERIFY(f.trackBar(1)->value() > 30 && f.trackBar(1)->value() < 70);
                QVERIFY(f.edit4()->text() != u"1.15"_s);
                Skjermbilde(f, u"i43-innveksle-etter"_s);
                QTest::mouseClick(f.okKnapp(), Qt::LeftButton);
            });
            QTableWidget* totaler = v.drawGrid2();
            const QPoint p = totaler->visualItemRect(totaler->item(1, 1)).center();
            QContextMenuEvent hoeyreklikk(QContextMenuEvent::Mouse, p, totaler->viewport()->mapToGlobal(p));
            QApplication::sendEvent(totaler->viewport(), &hoeyreklikk);
            auto* meny = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(meny);
            QAction* valg = v.handling(Overfoer);
            QVERIFY(meny->actions().contains(valg));
            QVERIFY(valg->isEnabled());
            Skjermbilde(*meny, u"i43-timetotalmeny"_s);
            QTest::mouseClick(meny, Qt::LeftButton, {}, meny->actionGeometry(valg).center());
            QCOMPARE(vist, 1);
            QVERIFY(!v.TimelisteEndret());

            // The double tap on the hour totals.
            TInnveksleForm::settNesteSvar([&](TInnveksleForm& f) {
                ++vist;
                QCOMPARE(f.edit(0)->text(), u"0.00"_s);
                QVERIFY(!f.trackBar(0)->isVisibleTo(&f));
                QTest::mouseClick(f.avbrytKnapp(), Qt::LeftButton);
            });
            QTest::mouseDClick(totaler->viewport(), Qt::LeftButton, {}, p);
            QCOMPARE(vist, 2);
        }));
        const Tider mnd = Maaned();
        QCOMPARE(mnd.OvertidHitilMndI, 0.0);
        QVERIFY(mnd.OvertidHitilMndII < OvertidII);
        QVERIFY(mnd.FlexitidHitilMnd > 1.25 + 4 * 1.4 - 0.01);
    }
};

QTEST_MAIN(TestInnvekslingsvindu)
#include "tst_Innvekslingsvindu.moc"
