/*
 * Checks that dialogs Qt builds itself carry Norwegian texts once InstallerNorskeQtTekster has
 * run. initTestCase installs the texts one time, before the other slots, so each slot only has to
 * create a dialog and read back what its buttons and labels say. The texts are compared with fixed
 * Norwegian strings, so a text left in another language fails its check.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "core/data/NorskeQtTekster.h"
#include "windows/timesheet/Lagrespoersmaal.h"

using namespace Qt::StringLiterals;

namespace {

// The shortcut mark is removed from a copy of each text and the list is sorted, because the order
// of buttons in a dialog depends on the platform style. "&Nei" and "&Ja" come out as "Ja", "Nei".
QStringList Knappetekster(const QList<QAbstractButton*>& knapper)
{
    QStringList tekster;
    for (const QAbstractButton* k : knapper)
        tekster << k->text().remove(QLatin1Char('&'));
    tekster.sort();
    return tekster;
}

} // namespace

// Qt's own buttons and dialog texts as the programs show them after their start-up.
class TestNorskeQtTekster : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(InstallerNorskeQtTekster()); }

    void spoersmaaletsStandardknapper()
    {
        Lagrespoersmaal spoersmaal;
        QCOMPARE(Knappetekster(spoersmaal.buttons()), (QStringList{u"Avbryt"_s, u"Ja"_s, u"Nei"_s}));
        QCOMPARE(spoersmaal.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
    }

    // A question with details, as the deletion of old months lists its files.
    void detaljknappen()
    {
        QMessageBox boks(QMessageBox::Question, QStringLiteral("SLETTE MÅNEDER"), QStringLiteral("Vil du slette?"));
        boks.setDetailedText(QStringLiteral("M2024-1.DTA"));
        boks.show();
        QPushButton* detaljer = nullptr;
        for (QAbstractButton* k : boks.buttons())
            if (boks.buttonRole(k) == QMessageBox::ActionRole)
                detaljer = qobject_cast<QPushButton*>(k);
        QVERIFY(detaljer);
        QCOMPARE(detaljer->text(), QStringLiteral("Vis detaljer..."));
        // The same button opens and closes the details, so its caption has to change with the
        // click; both captions are translated texts.
        detaljer->click();
        QCOMPARE(detaljer->text(), QStringLiteral("Skjul detaljer..."));
    }

    void filvelgerensKnapperOgLedetekster()
    {
        QFileDialog velger(nullptr, QStringLiteral("Velg gjenopprettingsmappe"), QDir::tempPath());
        // A native dialog would have no Qt child widgets for findChild to look up.
        velger.setOption(QFileDialog::DontUseNativeDialog);
        velger.setAcceptMode(QFileDialog::AcceptOpen);
        velger.show();
        auto* knapper = velger.findChild<QDialogButtonBox*>();
        QVERIFY(knapper);
        QCOMPARE(Knappetekster(knapper->buttons()), (QStringList{u"Avbryt"_s, u"Åpne"_s}));
        QStringList ledetekster;
        for (const QLabel* l : velger.findChildren<QLabel*>())
            ledetekster << l->text();
        QVERIFY2(ledetekster.contains(QStringLiteral("Fil&navn:")), qPrintable(ledetekster.join(u'|')));
        QVERIFY2(ledetekster.contains(QStringLiteral("Filtype:")), qPrintable(ledetekster.join(u'|')));
        QVERIFY2(ledetekster.contains(QStringLiteral("Se i:")), qPrintable(ledetekster.join(u'|')));
        velger.setAcceptMode(QFileDialog::AcceptSave);
        QCOMPARE(Knappetekster(knapper->buttons()), (QStringList{u"Avbryt"_s, u"Lagre"_s}));
    }
};

QTEST_MAIN(TestNorskeQtTekster)
#include "tst_NorskeQtTekster.moc"
