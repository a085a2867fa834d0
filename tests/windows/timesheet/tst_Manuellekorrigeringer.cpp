/*
 * Drives the timesheet window through its correction panel with scripted answers in place of a
 * user, then checks the panel, the correction file and the recalculated totals. Each test starts
 * from three stored corrections and passes a script to aapne, which opens the window and runs the
 * script inside it. Editing, message boxes and the save question are answered by static hooks that
 * must be set before the action that triggers them and are cleared after each test.
 * TimelisteBuffer and AarstotalBuffer are shared globals, so they are read again from storage
 * before results are compared.
 */
#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

#include "core/data/AarsTotal.h"
#include "core/data/Aarstotaler.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/Korreksjoner.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Rekalkulering.h"
#include "tests/support/Skjermbilde.h"
#include "tests/support/Timelistefikstur.h"
#include "tests/windows/timesheet/Timelistevindufikstur.h"
#include "windows/common/Vindusgrensesnitt.h"
#include "windows/timesheet/Korreksjonslinjer.h"
#include "windows/timesheet/Korreksjonspanel.h"
#include "windows/timesheet/Lagrespoersmaal.h"
#include "windows/timesheet/TVisetid.h"

namespace {

// Wage action 1 appears in the panel as "trekk i lønn", and the date is the 2nd of the given
// month, so a May line starts with "02/05/26".
Korreksjon Post(int ansattnr, int mnd, double fleks, double timer, const char* kommentar)
{
    Korreksjon k;
    k.Ansattnr = static_cast<std::uint16_t>(ansattnr);
    k.OpprettetDato = static_cast<std::uint16_t>(DagNr(2, mnd, 2026));
    k.Mnd = static_cast<std::uint16_t>(mnd);
    k.Aar = 2026;
    k.RegistrertAv = QByteArray("Lise Leder");
    k.AnsattNavn = QByteArray("Ansatt");
    k.Kommentar = QByteArray(kommentar);
    k.Fleksitid = fleks;
    k.Timer = timer;
    k.Loennshandling = 1;
    return k;
}

// A file that cannot be opened gives an empty array, so a comparison of before and after also
// works when there is no file yet.
QByteArray Filen(int mnd)
{
    QFile f(HentKorreksjonsfilnavn(mnd, 2026));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The fourteen texts the correction window gives back for a line.
QStringList Svar(const QString& kommentar, const QString& dager = QStringLiteral("2"))
{
    // Text number i belongs in panel column i + 2, since the panel itself fills in the date and
    // the name of the one making the change. The days, at index 9, thus land in column 11, and the
    // final "-1" in column 15.
    return {kommentar,
            Korreksjonslinjer::TilUtbetaling,
            QStringLiteral("1.30"),
            QString(),
            QString(),
            QString(),
            QString(),
            QString(),
            QStringLiteral("-0.30"),
            dager,
            QString(),
            QString(),
            QString(),
            QStringLiteral("-1")};
}

} // namespace

class TestManuellekorrigeringer : public QObject {
    Q_OBJECT

    Timelistevindufikstur m_f;
    QList<int> m_modi; // the modes the correction window was opened in

    Ansatt* ansatt() { return FinnAnsatt(Timelistefikstur::Ansatt1); }

    // Opens the May 2026 timesheet and runs the script in it; the result tells whether the script
    // ran, so a window that never opened fails the test. A QVERIFY that fails inside a script
    // leaves just the script, but the failure is still recorded.
    bool aapne(int dag, const std::function<void(TVisetid&)>& skript, bool administrator = true)
    {
        bool vist = false;
        // Captures local variables by reference, which holds because the script is used while
        // VisTimeliste runs and is removed right after.
        TVisetid::settNesteSvar([&](TVisetid& v) {
            vist = true;
            v.resize(1100, 760);
            skript(v);
        });
        // With administrator set, employee 2 is the one acting on employee 1's timesheet, and that
        // name is what the panel writes on new and changed lines.
        VisTimeliste(ansatt(), administrator ? FinnAnsatt(2) : nullptr, dag, 5, 2026);
        // If the window did not open, the script would still be waiting with references to locals
        // that are about to disappear.
        TVisetid::settNesteSvar({});
        return vist;
    }

    void redigerMed(const QStringList& svar)
    {
        // The answer is captured by copy because the hook outlives this call and runs later, when
        // a button is pressed. The mode is recorded so that a test can tell a new line (1) from a
        // change (2).
        Korreksjonspanel::SettRedigering([this, svar](int modus, bool, const QTableWidget&) {
            m_modi << modus;
            return std::optional<QStringList>(svar);
        });
    }

private slots:
    void initTestCase() { m_f.foerAlle(); }

    void cleanupTestCase() { m_f.etterAlle(); }

    // The two extra records guard the selection: one belongs to another employee in the same
    // month, the other to the same employee in April. Opening May for employee 1 must therefore
    // show a single line. The fixture has to be started before anything is stored.
    void init()
    {
        m_modi.clear();
        m_f.start();
        LeggTilKorreksjon(Post(1, 5, 2.0, 3.0, "Glemt stempling"), 5, 2026);
        LeggTilKorreksjon(Post(2, 5, 1.0, 0.0, "Annen ansatt"), 5, 2026);
        LeggTilKorreksjon(Post(1, 4, 0.5, 0.0, "April"), 4, 2026);
    }

    // The hooks are static and would otherwise answer for the next test. The editing hook also
    // decides whether New and Change are enabled, so a leftover one would change the row that runs
    // without the correction window.
    void cleanup()
    {
        Lagrespoersmaal::settNesteSvar({});
        Korreksjonspanel::SettRedigering({});
        Vindusgrensesnitt::nullstillSkript();
        m_f.rydd();
    }

    void panelFraMenyen()
    {
        QVERIFY(aapne(11, [&](TVisetid& v) {
            QAction* vis = v.handling(QStringLiteral("Vis manuelle korrigeringer"));
            Korreksjonspanel* p = v.korreksjonspanel();
            QVERIFY(vis->isEnabled());
            QVERIFY(!p->isVisible());
            vis->trigger();
            QVERIFY(p->isVisible());
            QVERIFY(vis->isChecked());
            QCOMPARE(p->liste()->objectName(), QStringLiteral("ListViewManuelleKorrigeringer"));
            QCOMPARE(p->liste()->columnCount(), 16);
            QCOMPARE(p->Linjer(),
                     QList<QStringList>{Korreksjonslinjer::Linje(Post(1, 5, 2.0, 3.0, "Glemt stempling"))});
            QCOMPARE(p->Linjer().first().mid(0, 6),
                     (QStringList{QStringLiteral("02/05/26"), QStringLiteral("Lise Leder"),
                                  QStringLiteral("Glemt stempling"), QStringLiteral("trekk i lønn"),
                                  QStringLiteral("2.00"), QStringLiteral("3.00")}));
            QVERIFY(!p->LagreAktiv());
            // Layout changes after showing the panel are delivered as events, so these must run
            // before the height means anything.
            QCoreApplication::processEvents();
            QVERIFY(p->height() >= p->minimumSizeHint().height());
            Skjermbilde(v, QStringLiteral("korrigeringspanel"));
            vis->trigger();
            QVERIFY(!p->isVisible());
            QVERIFY(!vis->isChecked());
        }));
    }

    // New and Change need an administrator, an open day and the correction window, whereas Delete
    // manages without that window. Day 2 is locked and also gives a message in the status bar.
    void panelensKnapper_data()
    {
        QTest::addColumn<bool>("administrator");
        QTest::addColumn<bool>("redigering"); // the program has the correction window
        QTest::addColumn<int>("dag");
        QTest::addColumn<bool>("nyOgEndre");
        QTest::addColumn<bool>("slett");
        QTest::addColumn<QString>("status");
        QTest::newRow("administrator") << true << true << 11 << true << true << "";
        QTest::newRow("uten korreksjonsvinduet") << true << false << 11 << false << true << "";
        QTest::newRow("ansatt uten rett 7") << false << true << 11 << false << false << "";
        QTest::newRow("sperret dag") << true << true << 2 << false << false << "Timelisten er sperret for endringer.";
    }

    void panelensKnapper()
    {
        QFETCH(bool, administrator);
        QFETCH(bool, redigering);
        QFETCH(int, dag);
        QFETCH(bool, nyOgEndre);
        QFETCH(bool, slett);
        QFETCH(QString, status);
        // Without this call no editing hook is set, which is how the row without a correction
        // window is made.
        if (redigering)
            redigerMed(Svar(QStringLiteral("x")));
        QVERIFY(aapne(
            dag,
            [&](TVisetid& v) {
                v.VisManuelleKorrigeringer();
                Korreksjonspanel* p = v.korreksjonspanel();
                QCOMPARE(p->nyKnapp()->isEnabled(), nyOgEndre);
                QCOMPARE(p->endreKnapp()->isEnabled(), nyOgEndre);
                QCOMPARE(p->slettKnapp()->isEnabled(), slett);
                QVERIFY(!p->lagreKnapp()->isEnabled());
                QCOMPARE(v.statusBar1()->currentMessage(), status);
                // The line is still listed when the buttons are disabled; the limits apply to
                // changing, not to viewing.
                QCOMPARE(p->liste()->rowCount(), 1);
            },
            administrator));
    }

    void panelFraLagredeInnstillinger()
    {
        Timelisteoppsett o;
        o.Bredde = 1100;
        o.Hoyde = 760;
        o.PosVenstre = 10;
        o.PosTopp = 10;
        o.VisManuelleEndringer = true;
        for (int k = 0; k <= 14; ++k)
            o.Kolonnebredder[k] = 60;
        // Must be stored before the window opens, because the window is expected to show the panel
        // from these settings without the menu being used.
        o.Lagre();
        QVERIFY(aapne(11, [&](TVisetid& v) {
            // Polls while events run, since the panel may become visible some time after the
            // script starts.
            QTRY_VERIFY(v.korreksjonspanel()->isVisible());
            QVERIFY(v.handling(QStringLiteral("Vis manuelle korrigeringer"))->isChecked());
            QCOMPARE(v.korreksjonspanel()->liste()->rowCount(), 1);
        }));
    }

    // Deleting the only line and saving leaves no active correction, recalculates the month without
    // it and sums the year afresh.
    void slettEnesteLinjeOgLagre()
    {
        Ansatt& a = *ansatt();
        LesTimeliste(1, 5, 2026);
        // Works on a copy, recalculated while the correction still exists, to get the figures that
        // the result is measured against.
        Tider medKorreksjon = TimelisteBuffer;
        RekalkulerMaaned(a, 5, 2026, medKorreksjon);
        QVERIFY(aapne(11, [&](TVisetid& v) {
            v.VisManuelleKorrigeringer();
            Korreksjonspanel* p = v.korreksjonspanel();
            p->liste()->selectRow(0);
            Vindusgrensesnitt::settNesteSvar(true);
            // The inspector sees the box before it is answered. No must be the default button, so
            // that a stray Enter keeps the line.
            Vindusgrensesnitt::settInspektoer([](QMessageBox& boks) {
                QCOMPARE(boks.windowTitle(), QStringLiteral("SLETTE KORRIGERING"));
                QCOMPARE(boks.icon(), QMessageBox::Question);
                QCOMPARE(boks.defaultButton()->text(), QStringLiteral("&Nei"));
            });
            p->slettKnapp()->trigger();
            QCOMPARE(Vindusgrensesnitt::visteTekster(),
                     QStringList{QStringLiteral("Vil du slette denne korrigeringen?")});
            QCOMPARE(p->liste()->rowCount(), 0);
            // Deleting changes just the panel; storage follows when Save is pressed, and Save then
            // becomes inactive again.
            QVERIFY(p->LagreAktiv());
            p->lagreKnapp()->trigger();
            QVERIFY(!p->LagreAktiv());
            QVERIFY(!v.TimelisteEndret());
        }));
        QCOMPARE(HentKorreksjoner(1, 5, 2026), QList<Korreksjon>());
        // Both employees' corrections for May share a file, so saving one person's lines must
        // leave the other's in place.
        QCOMPARE(HentKorreksjoner(2, 5, 2026).size(), 1);
        LesTimeliste(1, 5, 2026);
        // The removed correction carried 3.0 hours and 2.0 of flexitime, so the month must drop by
        // exactly those amounts.
        QCOMPARE(TimelisteBuffer.TimerHitilMnd, medKorreksjon.TimerHitilMnd - 3.0);
        QCOMPARE(TimelisteBuffer.FlexitidHitilMnd, medKorreksjon.FlexitidHitilMnd - 2.0);
        AarsTotal sum;
        // Sums the year independently and compares it with the stored total, which shows that
        // saving also updated the year.
        SummerAarstotal(a, 2026, sum);
        LesAarstotal(1, 2026);
        QCOMPARE(AarstotalBuffer.Timer, sum.Timer);
        QCOMPARE(AarstotalBuffer.OvertidI, sum.OvertidI);
    }

    // Answering no must leave both the line and the unchanged state, so Save stays inactive.
    void slettAvbrutt()
    {
        QVERIFY(aapne(11, [&](TVisetid& v) {
            v.VisManuelleKorrigeringer();
            Korreksjonspanel* p = v.korreksjonspanel();
            p->liste()->selectRow(0);
            Vindusgrensesnitt::settNesteSvar(false);
            p->slettKnapp()->trigger();
            QCOMPARE(p->liste()->rowCount(), 1);
            QVERIFY(!p->LagreAktiv());
        }));
    }

    // A saved line is one record, byte for byte as the file keeps it.
    void nyLinjeLagresSomPost()
    {
        // Empties the employee's list so that the new line is the first one. The file is read
        // after this, as the deletion may itself alter it.
        SlettKorreksjoner(1, 5, 2026);
        redigerMed(Svar(QStringLiteral("Kurs")));
        const QByteArray foer = Filen(5);
        QVERIFY(aapne(11, [&](TVisetid& v) {
            v.VisManuelleKorrigeringer();
            Korreksjonspanel* p = v.korreksjonspanel();
            QCOMPARE(p->liste()->rowCount(), 0);
            p->nyKnapp()->trigger();
            QCOMPARE(m_modi, QList<int>{1});
            // The date and name come from the panel: the fixture's current day is 12 May, although
            // the timesheet was opened on the 11th.
            QCOMPARE(p->Linjer().first().mid(0, 5),
                     (QStringList{QStringLiteral("12/05/26"), QStringLiteral("Ansatt Nummer 2"), QStringLiteral("Kurs"),
                                  QStringLiteral("til utbetaling"), QStringLiteral("1.30")}));
            QVERIFY(p->LagreAktiv());
            p->lagreKnapp()->trigger();
        }));
        const QByteArray etter = Filen(5);
        // One record takes 320 bytes and is appended; the bytes already in the file must stay as
        // they were.
        QCOMPARE(etter.size(), foer.size() + 320);
        QCOMPARE(etter.left(foer.size()), foer);
        // Starts with zeros, so bytes not set below are also required to be zero in the file.
        QByteArray ventet(320, '\0');
        // Low byte first: 2026 is 07EA in hex and is stored as EA 07.
        auto u16 = [&](int pos, int v) {
            ventet[pos] = char(v & 0xFF);
            ventet[pos + 1] = char((v >> 8) & 0xFF);
        };
        // A length byte comes first, then the characters, and the rest of the field stays zero. A
        // 62-character field thus takes 63 bytes: from 11 to 74, and from 74 to 137.
        auto streng = [&](int pos, const QByteArray& s) {
            ventet[pos] = char(s.size());
            ventet.replace(pos + 1, s.size(), s);
        };
        u16(1, 1);                                                   // employee
        u16(3, DagNr(12, 5, 2026));                                  // saved today
        u16(7, 5);                                                   // month
        u16(9, 2026);                                                // year
        streng(11, "Ansatt Nummer 2");                               // changed by, 62 characters
        streng(74, "Ansatt Nummer 1");                               // the employee, 62
        streng(137, "Kurs");                                         // comment, 100
        // Six-byte reals start with an exponent biased by 129, and the top bit of the last byte is
        // the sign. Exponent 81 hex is 129, giving 1 times 1.5; 80 hex below gives one half, with
        // the sign bit set for -0.5.
        ventet.replace(238, 6, QByteArray::fromHex("810000000040")); // flexitime 1.5
        ventet.replace(268, 6, QByteArray::fromHex("800000000080")); // sick hours -0.5
        ventet[280] = char(2);                                       // paid holiday days
        // Day counts are single signed bytes, so -1 is FF and the byte after it stays zero.
        ventet[284] = char(0xFF);                                    // unpaid leave days -1
        ventet[315] = char(2);                                       // paid out
        // Compared as hex so that a mismatch is readable in the test output.
        QCOMPARE(etter.mid(foer.size()).toHex(), ventet.toHex());
    }

    // Forty holiday days exceed the limit of 31, so saving must stop with one message that quotes
    // the value, and neither the file nor the month may change.
    void ugyldigLinjeSkriverIkke()
    {
        redigerMed(Svar(QStringLiteral("Feil"), QStringLiteral("40")));
        const QByteArray foer = Filen(5);
        LesTimeliste(1, 5, 2026);
        // A copy is needed because the buffer is filled again for the comparison at the end.
        const Tider maanedFoer = TimelisteBuffer;
        QVERIFY(aapne(11, [&](TVisetid& v) {
            v.VisManuelleKorrigeringer();
            Korreksjonspanel* p = v.korreksjonspanel();
            p->nyKnapp()->trigger();
            p->lagreKnapp()->trigger();
            QCOMPARE(m_f.miljoe->grensesnitt.meldinger.size(), 1);
            QVERIFY(m_f.miljoe->grensesnitt.meldinger.first().contains(u"40"));
            QVERIFY(p->LagreAktiv());
            // The refused line stays beside the stored one, so the user can correct it and save
            // again.
            QCOMPARE(p->liste()->rowCount(), 2);
            // Nothing lost on closing either: the question comes, and No leaves the file alone.
            Lagrespoersmaal::settNesteSvar([](Lagrespoersmaal& s) { s.button(QMessageBox::No)->click(); });
        }));
        QCOMPARE(Filen(5), foer);
        LesTimeliste(1, 5, 2026);
        QVERIFY(TimelisteBuffer == maanedFoer);
    }

    void endreMedDobbeltklikk()
    {
        Korreksjonspanel::SettRedigering([this](int modus, bool administrator, const QTableWidget& liste) {
            m_modi << modus;
            // Answers as cancelled unless the panel passes on the administrator flag and has made
            // the clicked row current, so a wrong call leaves the line unchanged and the checks
            // below fail.
            if (!administrator || liste.item(liste.currentRow(), 2)->text() != QStringLiteral("Glemt stempling"))
                return std::optional<QStringList>();
            return std::optional<QStringList>(Svar(QStringLiteral("Rettet")));
        });
        QVERIFY(aapne(11, [&](TVisetid& v) {
            v.VisManuelleKorrigeringer();
            Korreksjonspanel* p = v.korreksjonspanel();
            QTableWidget* liste = p->liste();
            liste->selectRow(0);
            // The rectangle is in viewport coordinates, which is why the clicks go to the viewport
            // and not to the table itself.
            const QRect r = liste->visualItemRect(liste->item(0, 2));
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, r.center());
            // The single click before the double click must not open the editor, so exactly one
            // call in change mode is expected.
            QCOMPARE(m_modi, QList<int>{2});
            const QStringList l = p->Linjer().first();
            // A change keeps the line's date until it is saved, but the name is replaced at once
            // by the person making the change.
            QCOMPARE(l.mid(0, 4), (QStringList{QStringLiteral("02/05/26"), QStringLiteral("Ansatt Nummer 2"),
                                               QStringLiteral("Rettet"), QStringLiteral("til utbetaling")}));
            QVERIFY(p->LagreAktiv());
            // The change is unsaved, so closing the window brings up the save question, which
            // needs an answer prepared here.
            Lagrespoersmaal::settNesteSvar([](Lagrespoersmaal& s) { s.button(QMessageBox::No)->click(); });
        }));
    }

    void lukkingMedUlagredeKorrigeringer_data()
    {
        QTest::addColumn<int>("svar");
        QTest::addColumn<bool>("aapen");
        QTest::addColumn<int>("poster"); // his active corrections afterwards
        // The pending change is a deletion: cancel and no leave the stored correction, giving 1,
        // and yes carries the deletion out, giving 0.
        QTest::newRow("avbryt") << int(QMessageBox::Cancel) << true << 1;
        QTest::newRow("nei") << int(QMessageBox::No) << false << 1;
        QTest::newRow("ja") << int(QMessageBox::Yes) << false << 0;
    }

    void lukkingMedUlagredeKorrigeringer()
    {
        QFETCH(int, svar);
        QFETCH(bool, aapen);
        QFETCH(int, poster);
        QVERIFY(aapne(11, [&](TVisetid& v) {
            v.VisManuelleKorrigeringer();
            Korreksjonspanel* p = v.korreksjonspanel();
            p->liste()->selectRow(0);
            Vindusgrensesnitt::settNesteSvar(true);
            p->slettKnapp()->trigger();
            QString tekst;
            QString tittel;
            // The hook runs while the close action is being triggered, so the texts are filled in
            // by the time they are compared below.
            Lagrespoersmaal::settNesteSvar([&](Lagrespoersmaal& s) {
                tekst = s.text();
                tittel = s.windowTitle();
                s.button(static_cast<QMessageBox::StandardButton>(svar))->click();
            });
            v.handling(QStringLiteral("Lukk timelisten"))->trigger();
            QCOMPARE(tekst, QStringLiteral("Vil du lagre manuelle korrigeringer?"));
            QCOMPARE(tittel, QStringLiteral("Manuelle korrigeringer er endret"));
            QCOMPARE(v.isVisible(), aapen);
            // After a cancel the window is still open with unsaved changes, so the question
            // returns when it closes after the script and needs a second answer.
            if (aapen)
                Lagrespoersmaal::settNesteSvar([](Lagrespoersmaal& s) { s.button(QMessageBox::No)->click(); });
        }));
        QCOMPARE(HentKorreksjoner(1, 5, 2026).size(), poster);
    }

    void maanedsskifteLagrerOgFyllerPaaNytt()
    {
        // No answer to a save question is prepared in this test: changing month is expected to
        // save by itself.
        redigerMed(Svar(QStringLiteral("Ny")));
        QVERIFY(aapne(11, [&](TVisetid& v) {
            v.VisManuelleKorrigeringer();
            Korreksjonspanel* p = v.korreksjonspanel();
            p->nyKnapp()->trigger();
            v.handling(QStringLiteral("Forrige måned"))->trigger();
            QCOMPARE(v.M(), 4);
            QVERIFY(p->isVisible());
            QVERIFY(!p->LagreAktiv());
            QCOMPARE(p->liste()->rowCount(), 1);
            // The panel stays open but is filled with April's correction, and Save is inactive
            // because the new month has no changes.
            QCOMPARE(p->Linjer().first().value(2), QStringLiteral("April"));
        }));
        const QList<Korreksjon> mai = HentKorreksjoner(1, 5, 2026);
        // The stored correction and the new one must both be in May, not in the month that was
        // switched to.
        QCOMPARE(mai.size(), 2);
        // Saving re-dates every line, also the one read from the file.
        for (const Korreksjon& k : mai)
            QCOMPARE(int(k.OpprettetDato), DagNr(12, 5, 2026));
    }
};

// Real windows, clicks and message boxes need the full widget application.
QTEST_MAIN(TestManuellekorrigeringer)
#include "tst_Manuellekorrigeringer.moc"
