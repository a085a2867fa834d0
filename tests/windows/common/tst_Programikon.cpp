#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

#include "widgets/Programikon.h"

using P = Programikon::Program;
Q_DECLARE_METATYPE(Programikon::Program)

namespace {

QImage Bilde(const QIcon& ikon, int s)
{
    return ikon.pixmap(s, s).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Each program's picture: drawn at the sizes window systems ask for, the square in the program's own
// colour, and carried by every window of the program once it is installed.
class TestProgramikon : public QObject {
    Q_OBJECT

private slots:
    void ikon_data()
    {
        QTest::addColumn<P>("program");
        QTest::newRow("klokken") << P::Klokke;
        QTest::newRow("administrasjon") << P::Admin;
        QTest::newRow("rapporter") << P::Rapport;
        QTest::newRow("datasjekk") << P::Sjekk;
    }

    void ikon()
    {
        QFETCH(P, program);
        const QIcon ikon = Programikon::Ikon(program);
        for (const int s : {16, 32, 48, 256}) {
            QVERIFY2(ikon.availableSizes().contains(QSize(s, s)), qPrintable(QString::number(s)));
            const QImage b = Bilde(ikon, s);
            QCOMPARE(b.size(), QSize(s, s));
            // The corner is outside the rounded square; beside the face the program's colour; the
            // face in the middle white.
            QCOMPARE(qAlpha(b.pixel(0, 0)), 0);
            QCOMPARE(QColor(b.pixel(s / 4, s - s / 8 - 1)).rgb(), Programikon::Farge(program).rgb());
            QCOMPARE(QColor(b.pixel(s / 2, s / 2 + s / 5)).rgb(), QColor(Qt::white).rgb());
        }
    }

    void fargeneSkiller()
    {
        QSet<QRgb> farger;
        for (const P p : {P::Klokke, P::Admin, P::Rapport, P::Sjekk})
            farger.insert(Programikon::Farge(p).rgb());
        QCOMPARE(farger.size(), 4);
    }

    // Installed, the picture is the program's window icon, and a child window of a
    // multiple-document window shows it in its title bar instead of the toolkit's.
    void installertIkonBaeresAvVinduene()
    {
        Programikon::Installer(P::Admin);
        QCOMPARE(Bilde(QApplication::windowIcon(), 16), Bilde(Programikon::Ikon(P::Admin), 16));
        QMdiArea flate;
        QMdiSubWindow* barn = flate.addSubWindow(new QWidget);
        QCOMPARE(Bilde(barn->windowIcon(), 16), Bilde(Programikon::Ikon(P::Admin), 16));
        Programikon::Installer(P::Klokke);
        QCOMPARE(Bilde(barn->windowIcon(), 16), Bilde(Programikon::Ikon(P::Klokke), 16));
    }

    // Every window carries its picture in each installed size to the X server, so the installed
    // picture leaves out the 256-pixel one; the sizes of title bars, task bars and the about boxes
    // (32 and 64) are drawn, not scaled.
    void vindusikonetHarBareVindusstoerrelser()
    {
        Programikon::Installer(P::Rapport);
        const QList<QSize> stoerrelser = QApplication::windowIcon().availableSizes();
        for (const int s : {16, 24, 32, 48, 64, 128})
            QVERIFY2(stoerrelser.contains(QSize(s, s)), qPrintable(QString::number(s)));
        for (const QSize& s : stoerrelser)
            QVERIFY2(s.width() <= 128 && s.height() <= 128, qPrintable(QString::number(s.width())));
        QCOMPARE(Bilde(QApplication::windowIcon(), 64), Bilde(Programikon::Ikon(P::Rapport), 64));
    }
};

QTEST_MAIN(TestProgramikon)
#include "tst_Programikon.moc"
