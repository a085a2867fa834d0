/*
 * Shows twelve report windows and dialogs one at a time and hands each to the same text check,
 * Tekstplass::VisOgSjekkVindu. A data table gives each window a number, and the test slot switches
 * on that number to build the window. The month and year reports come from fixtures held as
 * members, which are cleared after each row; the others are locals that live only inside their own
 * case.
 */
#include <QScreen>
#include <QtTest>
#include <functional>

#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "reports/absenceform/TAbsenceformForm1.h"
#include "reports/check/TKVCheckForm.h"
#include "reports/check/TValgForm.h"
#include "reports/frame/Dokumentaapner.h"
#include "reports/frame/TFeltListeDlg.h"
#include "reports/frame/TFilKopieringDlg.h"
#include "reports/holidayview/THolidayviewForm.h"
#include "reports/hoursum/THoursumForm1.h"
#include "reports/monthreport/TMonthreportForm1.h"
#include "reports/overtimestat/TOvertimestatForm1.h"
#include "reports/sheetexport/TInnUtRapForm1.h"
#include "reports/sickstat/TSickStatForm.h"
#include "reports/yearreport/TYearreportForm1.h"
#include "tests/reports/Rapportvindufikstur.h"
#include "tests/support/Tekstplass.h"

// The report programs' windows on the month fixture, as a user first meets them.
class TestRapportvindustekster : public QObject {
    Q_OBJECT

    Rapportvindufikstur<TMonthreportForm1> m_maaned;
    Rapportvindufikstur<TYearreportForm1> m_aar;

private slots:
    // Qt Test calls this after each data row, also a failed one. Both fixtures are cleared every
    // time, so rydd() also runs on a fixture the row never started: row 7, for example, starts
    // neither.
    void cleanup()
    {
        m_aar.rydd();
        m_maaned.rydd();
    }

    void vindu_data()
    {
        // The column's name and type must match the QFETCH in vindu(). A new window needs a row
        // here and a case with the same number there; a number with no case would pass with
        // nothing checked.
        QTest::addColumn<int>("nr");
        QTest::newRow("månedsrapport") << 0;
        QTest::newRow("årsrapport") << 1;
        QTest::newRow("feltvalg") << 2;
        QTest::newRow("fremdrift") << 3;
        QTest::newRow("timeliste export") << 4;
        QTest::newRow("kvcheck") << 5;
        QTest::newRow("kvcheck innstillinger") << 6;
        QTest::newRow("timesummering") << 7;
        QTest::newRow("overtidsstatistikk") << 8;
        QTest::newRow("sykefraværsstatistikk") << 9;
        QTest::newRow("fraværsskjema") << 10;
        QTest::newRow("ferieoversikt") << 11;
    }
    void vindu()
    {
        QFETCH(int, nr);
        switch (nr) {
        case 0:
            // The fixture has to be started and opened before its vindu pointer is dereferenced.
            m_maaned.start();
            m_maaned.aapne();
            Tekstplass::VisOgSjekkVindu(*m_maaned.vindu);
            break;
        case 1:
            m_aar.start();
            m_aar.aapne();
            Tekstplass::VisOgSjekkVindu(*m_aar.vindu);
            break;
        // From here on the window is built on the stack and checked without any start-up call from
        // this test. The braces are required, since C++ forbids a jump to a later case label past
        // an initialised local.
        case 2: {
            TFeltListeDlg dialog;
            Tekstplass::VisOgSjekkVindu(dialog);
            break;
        }
        case 3: {
            TFilKopieringDlg dialog;
            Tekstplass::VisOgSjekkVindu(dialog);
            break;
        }
        case 4: {
            TInnUtRapForm1 vindu;
            Tekstplass::VisOgSjekkVindu(vindu);
            break;
        }
        case 5: {
            TKVCheckForm vindu;
            Tekstplass::VisOgSjekkVindu(vindu);
            break;
        }
        case 6: {
            TValgForm dialog;
            Tekstplass::VisOgSjekkVindu(dialog);
            break;
        }
        case 7: {
            THoursumForm1 vindu;
            Tekstplass::VisOgSjekkVindu(vindu);
            break;
        }
        case 8: {
            TOvertimestatForm1 vindu;
            Tekstplass::VisOgSjekkVindu(vindu);
            break;
        }
        case 9: {
            TSickStatForm vindu;
            Tekstplass::VisOgSjekkVindu(vindu);
            break;
        }
        case 10: {
            TAbsenceformForm1 vindu;
            Tekstplass::VisOgSjekkVindu(vindu);
            break;
        }
        case 11: {
            THolidayviewForm vindu;
            Tekstplass::VisOgSjekkVindu(vindu);
            break;
        }
        }
    }
};

QTEST_MAIN(TestRapportvindustekster)
#include "tst_Rapportvindustekster.moc"
