/*
 * Checks that both menu actions open the totals window for the selected employees. Each test
 * builds its own main window on the fixture, logs in employee 1 and selects employees through
 * velgAnsatte. A script queued before each trigger notes what the window shows and whether
 * employee 4's timesheet is held, then rejects it; the notes are compared in one go at the end.
 */
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "admin/TMainForm.h"
#include "admin/employees/TJobbMedAnsatte.h"
#include "admin/months/TJusterTotaler.h"
#include "core/data/LaasFil.h"
#include "core/engine/Ansattregister.h"
#include "tests/admin/Adminfikstur.h"

// "Justèr totaler..." in the employee menu and the employee list's menu opens the window on the
// selected employees and the current month, and leaves no timesheet held when it closes.

class TestJusterTotalerMeny : public QObject {
    Q_OBJECT

    Adminfikstur m_f;
    TMainForm* m_vindu = nullptr;

    QAction* handling(const char* navn) const { return m_vindu->findChild<QAction*>(QLatin1String(navn)); }

    // The menus don't follow the selection by themselves here: OppdaterMenyer has to run after a
    // change, before the actions' enabled state means anything.
    void velgAnsatte(const QList<int>& numre)
    {
        std::vector<AnsattPtr> valgte;
        for (int nr : numre)
            valgte.push_back(FinnAnsatt(nr));
        m_vindu->jobbMedAnsatte()->velgAnsatte(valgte);
        m_vindu->OppdaterMenyer();
    }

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
        m_vindu = new TMainForm;
        m_vindu->FormCreate();
        m_vindu->show();
        m_vindu->SettInnloggetAdministrator(FinnAnsatt(1));
    }

    void cleanup()
    {
        ProgramAvsluttes = true;
        delete m_vindu;
        m_vindu = nullptr;
        m_f.rydd();
    }

    void aapnerForValgte()
    {
        QAction* meny = handling("JusterTotaler");
        QAction* hurtigmeny = handling("PopupJusterTotaler");
        QVERIFY(meny && hurtigmeny);
        QCOMPARE(meny->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
        m_vindu->jobbMedAnsatte()->velgIngen();
        m_vindu->OppdaterMenyer();
        QVERIFY(!meny->isEnabled());

        QStringList sett;
        // Each opening adds two entries: month/year with the several-employees flag and caption,
        // then 1 or 0 for the lock.
        const auto skript = [&](TJusterTotaler& v) {
            sett << QStringLiteral("%1/%2 %3 %4").arg(v.M).arg(v.Aa).arg(v.FlereAnsatte).arg(v.overskrift()->text());
            // His timesheet is held while the window is open.
            sett << QString::number(HarLaas(4, 0));
            v.reject();
        };
        velgAnsatte({4});
        QVERIFY(meny->isEnabled());
        QVERIFY(hurtigmeny->isEnabled());
        // A queued script serves one opening, so it is queued again before each trigger.
        TJusterTotaler::settNesteSvar(skript);
        meny->trigger();
        TJusterTotaler::settNesteSvar(skript);
        hurtigmeny->trigger();
        velgAnsatte({4, 6});
        TJusterTotaler::settNesteSvar(skript);
        meny->trigger();
        // One employee gives flag 0 and his name; two give flag 1, a general caption and no lock
        // on employee 4.
        const QString en = u"12/2026 0 Månedstotaler for "_qs + HentFulltNavn(*FinnAnsatt(4));
        QCOMPARE(sett, (QStringList{en, u"1"_qs, en, u"1"_qs, u"12/2026 1 Månedstotaler - flere ansatte er valgt"_qs,
                                    u"0"_qs}));
        QVERIFY(!HarLaas(4, 0));
    }
};

QTEST_MAIN(TestJusterTotalerMeny)
#include "tst_JusterTotalerMeny.moc"
