/*
 * Checks how absence, imposed overtime, watches and blank cells are put into one day's row of
 * stampings, and which from and to times are suggested beforehand. Days are written as short text,
 * with times in decimal hours, turned into a DagTider by Dag and back into text by DagTekst, so
 * "15.5" going in is "15.30" coming out. Odd slots are arrivals and even slots departures, and a
 * row holds twelve. The insert tests share one table layout and one checking function, which also
 * demands that a refused insert leaves the day untouched. The stamping codes are global and are
 * reset before every test.
 */
#include <QTest>

#include <functional>

#include "core/data/DatoKlokke.h"
#include "core/data/Tider.h"
#include "tests/support/Dagsoppsett.h"
#include "windows/timesheet/Timelisteinnsetting.h"

using namespace Timelisteinnsetting;
using namespace Qt::StringLiterals;

namespace {

QString Vis(const DagTider& d)
{
    return DagTekst(d);
}

// Days filled to the brim or nearly so, for the cases without room. Twelve and ten stampings end
// with a departure, while eleven leave the person clocked in at 17.
const QString Tolv = QStringLiteral("7 8 9 10 11 12 13 14 15 16 17 18");
const QString Elleve = QStringLiteral("7 8 9 10 11 12 13 14 15 16 17");
const QString Ti = QStringLiteral("7 8 9 10 11 12 13 14 15 16");

// Imposed overtime may begin at a slot once its time reaches the threshold.
Overtidssjekk FraKlokken(double terskel, int aarsak = 1)
{
    // The slot number counts from 1. The small tolerance lets a time reached by adding many small
    // steps pass when it ends a hair below the threshold. The reason is written only on refusal,
    // so a caller must not read it after a true answer.
    return [terskel, aarsak](const DagTider& d, int slot, int& grunn) {
        if (d.Stemplingstider[std::size_t(slot - 1)] >= terskel - 1e-9)
            return true;
        grunn = aarsak;
        return false;
    };
}

// Declares the five columns SjekkInnsetting fetches by name. It must be called before the first
// row, and a test with further columns adds them after these, since row values are matched to
// columns in order.
void Intervalltabell()
{
    QTest::addColumn<QString>("foer");
    QTest::addColumn<double>("fra");
    QTest::addColumn<double>("til");
    QTest::addColumn<QString>("etter");
    QTest::addColumn<QString>("avslag");
}

using Innsetting = std::function<Utfall(DagTider&, double fra, double til)>;

// What "skrevet" of an insert must say: that it was not refused, or that the day changed.
enum class Skrevet { UtenAvslag, NaarDagenEndres };

// Inserts the row's from/to into the row's day with settInn and checks the day, the refusal
// and the written flag against the row of Intervalltabell.
void SjekkInnsetting(const Innsetting& settInn, Skrevet skrevet)
{
    // QFETCH reads the row of the test now running, so this works outside the test class. A failed
    // QCOMPARE returns only from this function, which is why the callers do nothing after calling
    // it.
    QFETCH(QString, foer);
    QFETCH(double, fra);
    QFETCH(double, til);
    QFETCH(QString, etter);
    QFETCH(QString, avslag);
    DagTider d = Dag(foer);
    const DagTider original = d;
    const Utfall u = settInn(d, fra, til);
    QCOMPARE(Vis(d), etter);
    QCOMPARE(u.avslag, avslag);
    // The two rules part ways when an insert is ignored without a refusal: absence from 14 on a
    // day with an arrival at 15 gives no refusal text, yet nothing was written. Paid absence is
    // therefore held to whether the day changed, the others to whether they were refused.
    if (skrevet == Skrevet::UtenAvslag)
        QCOMPARE(u.skrevet, avslag.isEmpty());
    else
        QCOMPARE(u.skrevet, !(d == original));
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data, so the two must be renamed together.
class TestTimelisteinnsetting : public QObject {
    Q_OBJECT

private slots:
    // Runs before every data row as well as every plain test, so the changed code set in
    // endretKodeGirSmaaBokstaver cannot leak into the rows that expect capital letters.
    void init() { Koder = Stemplingskoder(); }

    void betaltFravaerForslag_data()
    {
        QTest::addColumn<QString>("dag");
        QTest::addColumn<double>("ns");
        QTest::addColumn<double>("ne");
        QTest::addColumn<QString>("fra");
        QTest::addColumn<QString>("til");
        QTest::newRow("tom dag: normaltiden") << "" << 8.0 << 16.0 << "08.00"
                                              << "16.00";
        // Normal time 0 to 0 stands for a day without normal hours, so there is nothing to
        // suggest.
        QTest::newRow("tom dag uten normaltid") << "" << 0.0 << 0.0 << ""
                                                << "";
        QTest::newRow("innstemplet: resten av normaltiden") << "8" << 8.0 << 16.0 << "08.00"
                                                            << "16.00";
        QTest::newRow("innstemplet etter normaltiden") << "17" << 8.0 << 16.0 << ""
                                                       << "";
        // The suggestion fills the part of normal time not worked. Someone who left at 12 gets 12
        // to 16, and someone who came at 10 gets 8 to 10.
        QTest::newRow("gikk tidlig: til normaltidens slutt") << "8 12" << 8.0 << 16.0 << "12.00"
                                                             << "16.00";
        QTest::newRow("kom sent: fra normaltidens start") << "10 16" << 8.0 << 16.0 << "08.00"
                                                          << "10.00";
        QTest::newRow("gikk etter normaltiden: morgenen") << "10 17" << 8.0 << 16.0 << "08.00"
                                                          << "10.00";
        QTest::newRow("hele normaltiden jobbet") << "8 17" << 8.0 << 16.0 << ""
                                                 << "";
    }

    void betaltFravaerForslag()
    {
        QFETCH(QString, dag);
        QFETCH(double, ns);
        QFETCH(double, ne);
        QFETCH(QString, fra);
        QFETCH(QString, til);
        QCOMPARE(ForslagBetaltFravaer(Dag(dag), ns, ne), (Forslag{fra, til}));
    }

    void betaltFravaer_data()
    {
        Intervalltabell();
        QTest::addColumn<double>("ns");
        QTest::addColumn<double>("ne");
        // The code B sits on the departure and the absence lasts until the next arrival. On an
        // empty day the normal hours are built around it: work 8 to 10, absence 10 to 12, work 12
        // to 16.
        QTest::newRow("tom dag rundt normaltiden") << "" << 10.0 << 12.0 << "08.00 10.00B 12.00 16.00"
                                                   << "" << 8.0 << 16.0;
        // Without normal hours there is no work to put around the absence, so pairs of zero length
        // at 10 and at 12 hold it in place.
        QTest::newRow("tom dag uten normaltid") << "" << 10.0 << 12.0 << "10.00 10.00B 12.00 12.00"
                                                << "" << 0.0 << 0.0;
        QTest::newRow("innstemplet til dagens slutt") << "8" << 14.0 << 16.0 << "08.00 14.00B 16.00 16.00"
                                                      << "" << 8.0 << 16.0;
        // Starting before the open arrival is neither written nor refused: the day stays as it was
        // and the refusal text is empty.
        QTest::newRow("innstemplet etter fra: ignoreres") << "15" << 14.0 << 16.0 << "15.00"
                                                          << "" << 8.0 << 16.0;
        // The departure at 12 must not get the code, or the hour from 12 to 13 would count as
        // absence too. A zero-length pair at 13 carries it instead, which costs four new
        // stampings.
        QTest::newRow("etter siste stempling") << "8 12" << 13.0 << 15.0 << "08.00 12.00 13.00 13.00B 15.00 15.00"
                                               << "" << 8.0 << 16.0;
        QTest::newRow("før første, til samme minutt") << "10 16" << 8.0 << 10.0 << "08.00 08.00B 10.00 16.00"
                                                      << "" << 8.0 << 16.0;
        QTest::newRow("før første med opphold") << "10 16" << 8.0 << 9.0 << "08.00 08.00B 09.00 09.00 10.00 16.00"
                                                << "" << 8.0 << 16.0;
        // Here the absence starts exactly at the last departure, so that stamping takes the code
        // itself and only two new ones are needed.
        QTest::newRow("fra siste utstempling") << "8 12" << 12.0 << 14.0 << "08.00 12.00B 14.00 14.00"
                                               << "" << 8.0 << 16.0;
        QTest::newRow("inne i arbeidsdagen") << "8 16" << 10.0 << 12.0 << "08.00 10.00B 12.00 16.00"
                                             << "" << 8.0 << 16.0;
        QTest::newRow("stempling i intervallet")
            << "8 11 12 16" << 10.0 << 13.0 << "08.00 11.00 12.00 16.00" << IntervallAvslag << 8.0 << 16.0;
        // Ten stampings and the four of a separate absence would make fourteen, more than the
        // twelve slots. The row below needs three on top of eleven, again fourteen.
        QTest::newRow("ikke plass, utstemplet") << Ti << 17.0 << 18.0 << Vis(Dag(Ti)) << IkkePlassAvslag << 8.0 << 16.0;
        QTest::newRow("ikke plass, innstemplet")
            << Elleve << 18.0 << 19.0 << Vis(Dag(Elleve)) << IkkePlassAvslag << 8.0 << 16.0;
    }

    void betaltFravaer()
    {
        QFETCH(double, ns);
        QFETCH(double, ne);
        SjekkInnsetting(
            [ns, ne](DagTider& d, double fra, double til) { return SettInnBetaltFravaer(d, fra, til, ns, ne); },
            Skrevet::NaarDagenEndres);
    }

    void endretKodeGirSmaaBokstaver()
    {
        // With a code for changed stampings set, the same insert as in the row "innstemplet til
        // dagens slutt" must show a small b in place of B.
        Koder.EndretKode = 'E';
        DagTider d = Dag("8");
        QVERIFY(SettInnBetaltFravaer(d, 14, 16, 8, 16).skrevet);
        QCOMPARE(Vis(d), QStringLiteral("08.00 14.00b 16.00 16.00"));
    }

    void paalagtOvertid_data()
    {
        Intervalltabell();
        // Unlike paid absence, overtime is a worked period: the code O sits on its arrival and the
        // departure after it ends it.
        QTest::newRow("tom dag") << "" << 17.0 << 19.0 << "17.00O 19.00"
                                 << "";
        // The open arrival at 17 becomes the start of the overtime, so only the departure at 19 is
        // added.
        QTest::newRow("innstemplet samme minutt") << "8 15.5 17" << 17.0 << 19.0 << "08.00 15.30 17.00O 19.00"
                                                  << "";
        QTest::newRow("innstemplet, allerede O") << "8 15.5 17O" << 17.0 << 19.0 << "08.00 15.30 17.00O 19.00"
                                                 << "";
        // Work must be closed at 17 before overtime can open at the same minute, which takes three
        // new stampings: departure, arrival with O, and departure.
        QTest::newRow("innstemplet, senere start") << "8" << 17.0 << 19.0 << "08.00 17.00 17.00O 19.00"
                                                   << "";
        QTest::newRow("innstemplet, stempling inne")
            << "8 12 13" << 10.0 << 19.0 << "08.00 12.00 13.00" << IntervallAvslag;
        QTest::newRow("fra siste utstempling") << "8 16" << 16.0 << 18.0 << "08.00 16.00 16.00O 18.00"
                                               << "";
        QTest::newRow("etter siste utstempling") << "8 16" << 17.0 << 18.0 << "08.00 16.00 17.00O 18.00"
                                                 << "";
        QTest::newRow("før første, til samme minutt") << "8 16" << 6.0 << 8.0 << "06.00O 08.00 08.00 16.00"
                                                      << "";
        QTest::newRow("før første med opphold") << "8 16" << 6.0 << 7.0 << "06.00O 07.00 08.00 16.00"
                                                << "";
        // The last departure at 16 is reused as the end of the overtime; only the split at 15 is
        // new.
        QTest::newRow("til siste utstempling") << "8 16" << 15.0 << 16.0 << "08.00 15.00 15.00O 16.00"
                                               << "";
        // Overtime in the middle of a period cuts it in three, 8 to 10, 10 to 12 and 12 to 16, at
        // the price of four new stampings.
        QTest::newRow("inne i arbeidsdagen") << "8 16" << 10.0 << 12.0 << "08.00 10.00 10.00O 12.00 12.00 16.00"
                                             << "";
        QTest::newRow("stempling i intervallet") << "8 16" << 6.0 << 10.0 << "08.00 16.00" << IntervallAvslag;
        // The interval lies within the last period, 15 to 16, so no stamping is in the way. It is
        // refused for space alone, as a split in three would need fourteen slots.
        QTest::newRow("ikke plass, fire nye") << Ti << 15.5 << 15.75 << Vis(Dag(Ti)) << IkkePlassAvslag;
        QTest::newRow("ikke plass, innstemplet") << Elleve << 18.0 << 19.0 << Vis(Dag(Elleve)) << IkkePlassAvslag;
        QTest::newRow("full dag") << Tolv << 19.0 << 20.0 << Vis(Dag(Tolv)) << IkkePlassAvslag;
    }

    void paalagtOvertid() { SjekkInnsetting(SettInnPaalagtOvertid, Skrevet::UtenAvslag); }

    void paalagtOvertidForslag_data()
    {
        QTest::addColumn<QString>("dag");
        QTest::addColumn<int>("markoer");
        QTest::addColumn<double>("ne");
        QTest::addColumn<bool>("vedUtstempling");
        QTest::addColumn<double>("terskel");
        QTest::addColumn<int>("aarsak");
        QTest::addColumn<double>("normaltid");
        QTest::addColumn<QString>("fra");
        QTest::addColumn<QString>("til");
        QTest::addColumn<QString>("melding");
        // A threshold of 99 is never reached, so the check always refuses and the reason number
        // decides the message: 2 means overtime already, 1 means the working day is not full.
        QTest::newRow("tom dag, allerede overtid") << "" << 1 << 16.0 << false << 99.0 << 2 << 7.0 << ""
                                                   << "" << AlleredeOvertidMelding;
        QTest::newRow("tom dag, ikke full dag") << "" << 1 << 16.0 << false << 99.0 << 1 << 7.0 << ""
                                                << "" << FullArbeidsdagMelding;
        // Reason 1 gives no message when the day has no normal hours, since there is no full day
        // to complete.
        QTest::newRow("tom dag uten normaltimer") << "" << 1 << 16.0 << false << 99.0 << 1 << 0.0 << ""
                                                  << ""
                                                  << "";
        QTest::newRow("tom dag, utenfor overtidsintervall") << "" << 1 << 16.0 << false << 99.0 << 5 << 7.0 << ""
                                                            << ""
                                                            << "";
        // An empty slot holds time 0, which meets a threshold of 0, so the check accepts and there
        // is nothing to report.
        QTest::newRow("tom dag, godtatt") << "" << 1 << 16.0 << false << 0.0 << 0 << 7.0 << ""
                                          << ""
                                          << "";
        // The start is searched forward from the arrival until the check accepts, at 15.30. The
        // end stays empty because the person has not left.
        QTest::newRow("innstemplet: søkt frem") << "8" << 1 << 16.0 << false << 15.5 << 1 << 7.0 << "15.30"
                                                << ""
                                                << "";
        QTest::newRow("innstemplet: ikke før midnatt") << "8" << 1 << 16.0 << false << 25.0 << 1 << 7.0 << ""
                                                       << ""
                                                       << "";
        // The search begins at the end of normal time, 15.5, which is already past the threshold
        // of 15, so the first try is accepted and the answer is 15.30, not 15.00.
        QTest::newRow("utstemplet: fra normaltidens slutt")
            << "8 18" << 1 << 15.5 << false << 15.0 << 1 << 7.0 << "15.30"
            << "18.00"
            << "";
        // With this flag the search begins at arrival plus normal hours, 8 + 7 = 15, and the end
        // of normal time at 15.5 is not used.
        QTest::newRow("utstemplet: ankomst pluss normaltimer")
            << "8 18" << 1 << 15.5 << true << 15.0 << 1 << 7.0 << "15.00"
            << "18.00"
            << "";
        QTest::newRow("utstemplet: fra ankomsten") << "8 18" << 1 << 0.0 << false << 15.0 << 1 << 7.0 << "15.00"
                                                   << "18.00"
                                                   << "";
        // Both 15.5 and 8 + 7 = 15 lie after the departure at 12, so the search falls back to the
        // arrival and finds 10.
        QTest::newRow("utstemplet: normaltidens slutt etter avgangen")
            << "8 12" << 1 << 15.5 << true << 10.0 << 1 << 7.0 << "10.00"
            << "12.00"
            << "";
        QTest::newRow("utstemplet: ikke før avgangen") << "8 18" << 1 << 0.0 << false << 19.0 << 1 << 7.0 << ""
                                                       << ""
                                                       << "";
        QTest::newRow("markør på tom celle") << "8 18" << 5 << 0.0 << false << 15.0 << 1 << 7.0 << ""
                                             << ""
                                             << "";
    }

    void paalagtOvertidForslag()
    {
        QFETCH(QString, dag);
        QFETCH(int, markoer);
        QFETCH(double, ne);
        QFETCH(bool, vedUtstempling);
        QFETCH(double, terskel);
        QFETCH(int, aarsak);
        QFETCH(double, normaltid);
        QFETCH(QString, fra);
        QFETCH(QString, til);
        QFETCH(QString, melding);
        const auto svar =
            ForslagPaalagtOvertid(Dag(dag), markoer, 8.0, ne, normaltid, vedUtstempling, FraKlokken(terskel, aarsak));
        QCOMPARE(svar.forslag, (Forslag{fra, til}));
        QCOMPARE(svar.melding, melding);
    }

    void paalagtOvertidSokerPaaKopi()
    {
        // The search moves the overtime pair inside the first period and leaves the day alone.
        const DagTider d = Dag("8 18");
        QList<QString> sett;
        const auto svar = ForslagPaalagtOvertid(d, 1, 8.0, 0.0, 7.0, false, [&](const DagTider& k, int slot, int&) {
            sett << Vis(k);
            return k.Stemplingstider[std::size_t(slot - 1)] >= 8.02 - 1e-9;
        });
        // The steps are finer than a minute, so two tries can look alike: with steps of 0.01 hour,
        // 8.01 is 0.6 minutes past eight and 8.02 is 1.2, and both show as 08.01. The first of
        // them is refused by the threshold of 8.02 and the second accepted, which makes three
        // calls in all.
        QCOMPARE(sett, (QList<QString>{u"08.00 08.00 08.00O 18.00"_s, u"08.00 08.01 08.01O 18.00"_s,
                                       u"08.00 08.01 08.01O 18.00"_s}));
        QCOMPARE(svar.forslag, (Forslag{u"08.01"_s, u"18.00"_s}));
        QCOMPARE(Vis(d), QStringLiteral("08.00 18.00"));
    }

    void vaktForslag_data()
    {
        QTest::addColumn<QString>("dag");
        QTest::addColumn<int>("kolonne");
        QTest::addColumn<double>("es");
        QTest::addColumn<double>("ls");
        QTest::addColumn<QString>("fra");
        QTest::addColumn<QString>("til");
        QTest::newRow("tom dag: tidligvakt") << "" << 3 << 6.0 << 16.0 << "06.00"
                                             << "08.00";
        // The cursor column chooses between the two windows when both exist: column 3 gives the
        // early one, column 5 the late one. If only one is defined it is used whatever the column.
        QTest::newRow("tom dag, markør til høyre: senvakt") << "" << 5 << 6.0 << 16.0 << "16.00"
                                                            << "20.00";
        QTest::newRow("uten tidligvakt: senvakt") << "" << 3 << -1.0 << 16.0 << "16.00"
                                                  << "20.00";
        // The window is cut to what lies outside the work: 6 to 8 ends at the arrival, 7.30. In
        // the next row the late window likewise starts at the departure, 17, and not at 16.
        QTest::newRow("kom før tidligvaktens slutt") << "7.5 15.5" << 3 << 6.0 << 16.0 << "06.00"
                                                     << "07.30";
        QTest::newRow("gikk etter senvaktens start") << "7.5 17" << 5 << 6.0 << 16.0 << "17.00"
                                                     << "20.00";
        QTest::newRow("uten senvakt, markør til høyre") << "8 15" << 5 << 6.0 << -1.0 << "06.00"
                                                        << "08.00";
        QTest::newRow("ingen vinduer") << "" << 3 << -1.0 << -1.0 << ""
                                       << "";
    }

    void vaktForslag()
    {
        QFETCH(QString, dag);
        QFETCH(int, kolonne);
        QFETCH(double, es);
        QFETCH(double, ls);
        QFETCH(QString, fra);
        QFETCH(QString, til);
        // The table gives only the starts; the early window lasts two hours and the late one four.
        // A start of -1 must give an end of -1 too, since -1 + 2 would look like a real time.
        const Vaktintervaller v{es, es < 0 ? -1.0 : es + 2, ls, ls < 0 ? -1.0 : ls + 4};
        QCOMPARE(ForslagVakt(Dag(dag), kolonne, v), (Forslag{fra, til}));
    }

    void vakt_data()
    {
        Intervalltabell();
        QTest::newRow("tom dag") << "" << 6.0 << 8.0 << "06.00V 08.00"
                                 << "";
        QTest::newRow("innstemplet senere enn til") << "7.5" << 6.0 << 7.0 << "06.00V 07.00 07.30"
                                                    << "";
        // A watch starting at the open arrival takes that stamping over, gives it the code V and
        // closes it at 20.
        QTest::newRow("innstemplet: vakten avslutter") << "16" << 16.0 << 20.0 << "16.00V 20.00"
                                                       << "";
        QTest::newRow("etter arbeidsdagen") << "7.5 15.5" << 16.0 << 20.0 << "07.30 15.30 16.00V 20.00"
                                            << "";
        QTest::newRow("til siste utstempling") << "7.5 16" << 14.0 << 16.0 << "07.30 14.00 14.00V 16.00"
                                               << "";
        QTest::newRow("før arbeidsdagen") << "7.5 15.5" << 6.0 << 7.0 << "06.00V 07.00 07.30 15.30"
                                          << "";
        // A watch entered by hand is refused when the arrival at 7.30 falls inside it; only the
        // automatic insert below cuts the window to fit.
        QTest::newRow("stempling i intervallet") << "7.5 15.5" << 6.0 << 8.0 << "07.30 15.30" << IntervallAvslag;
        QTest::newRow("full dag") << Tolv << 19.0 << 20.0 << Vis(Dag(Tolv)) << IkkePlassAvslag;
        // Eleven stampings plus a pair would make thirteen, one more than the row can hold.
        QTest::newRow("full dag innstemplet") << Elleve << 5.0 << 6.0 << Vis(Dag(Elleve)) << IkkePlassAvslag;
    }

    void vakt() { SjekkInnsetting(SettInnVakt, Skrevet::UtenAvslag); }

    void automatiskVakt_data()
    {
        QTest::addColumn<QString>("foer");
        QTest::addColumn<double>("es");
        QTest::addColumn<double>("ee");
        QTest::addColumn<double>("ls");
        QTest::addColumn<double>("le");
        QTest::addColumn<QString>("etter");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<QString>("avslag");
        QTest::newRow("tidligvakt før arbeidet")
            << "7.5 15.5" << 6.0 << 7.0 << -1.0 << -1.0 << "06.00V 07.00 07.30 15.30" << false << "";
        QTest::newRow("begge vinduer") << "8 16" << 6.0 << 8.0 << 16.0 << 20.0
                                       << "06.00V 08.00 08.00 16.00 16.00V 20.00" << false << "";
        QTest::newRow("tom dag") << "" << 6.0 << 8.0 << 16.0 << 20.0 << "06.00V 08.00 16.00V 20.00" << false << "";
        // Work wins where the two overlap: the window 6 to 8 is cut at the arrival, so the watch
        // ends at 7. The late window 0 to 0 adds nothing.
        QTest::newRow("vinduet går inn i arbeidet")
            << "7 15.5" << 6.0 << 8.0 << 0.0 << 0.0 << "06.00V 07.00 07.00 15.30" << false << "";
        QTest::newRow("arbeidet går inn i vinduet")
            << "8 17" << 0.0 << 0.0 << 16.0 << 20.0 << "08.00 17.00 17.00V 20.00" << false << "";
        // When the window starts inside a work period that outlasts it, the period is split at 16
        // and the watch runs on to the existing departure at 21.
        QTest::newRow("vinduet inne i arbeidet")
            << "7 21" << 0.0 << 0.0 << 16.0 << 20.0 << "07.00 16.00 16.00V 21.00" << false << "";
        QTest::newRow("bare senvakten definert")
            << "8 15" << -1.0 << -1.0 << 16.0 << 20.0 << "08.00 15.00 16.00V 20.00" << false << "";
        // Without windows, or with the person still clocked in, the day is left alone and the user
        // is asked instead. A lack of room gives a refusal and no dialog, as the last row shows.
        QTest::newRow("ingen vinduer: dialogen")
            << "8 15" << -1.0 << -1.0 << -1.0 << -1.0 << "08.00 15.00" << true << "";
        QTest::newRow("innstemplet: dialogen") << "8" << 6.0 << 8.0 << 16.0 << 20.0 << "08.00" << true << "";
        QTest::newRow("ikke plass") << Tolv << 6.0 << 7.0 << -1.0 << -1.0 << Vis(Dag(Tolv)) << false << IkkePlassAvslag;
    }

    void automatiskVakt()
    {
        QFETCH(QString, foer);
        QFETCH(double, es);
        QFETCH(double, ee);
        QFETCH(double, ls);
        QFETCH(double, le);
        QFETCH(QString, etter);
        QFETCH(bool, dialog);
        QFETCH(QString, avslag);
        DagTider d = Dag(foer);
        const AutomatiskVakt svar = SettInnVaktAutomatisk(d, Vaktintervaller{es, ee, ls, le});
        QCOMPARE(Vis(d), etter);
        QCOMPARE(svar.visDialog, dialog);
        QCOMPARE(svar.avslag, avslag);
        QCOMPARE(svar.skrevet, Vis(d) != Vis(Dag(foer)));
    }

    void blanke_data()
    {
        QTest::addColumn<QString>("foer");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("etter");
        QTest::addColumn<bool>("satt");
        // Projects and a code are included to prove that they move along with their stampings when
        // slots are shifted.
        const QString dag = QStringLiteral("8#5 11.5L 12#6 16");
        QTest::newRow("ankomst") << dag << 3 << "08.00#5 11.30L - - 12.00#6 16.00" << true;
        QTest::newRow("første ankomst") << dag << 1 << "- - 08.00#5 11.30L 12.00#6 16.00" << true;
        // On a departure inside the day the blank pair goes after it, with the same result as slot
        // 3, so the finished period 8 to 11.30 is not torn apart.
        QTest::newRow("avgang som ikke er siste") << dag << 2 << "08.00#5 11.30L - - 12.00#6 16.00" << true;
        // On the last departure the blanks go before it and push 16.00 to slot 6, which leaves
        // room for a departure and a new arrival inside the last period.
        QTest::newRow("dagens siste avgang") << dag << 4 << "08.00#5 11.30L 12.00#6 - - 16.00" << true;
        // The answer tells whether there was room, not whether anything moved: past the stampings,
        // or on an empty day, it is true with the day unchanged.
        QTest::newRow("tom celle etter dagen") << dag << 6 << "08.00#5 11.30L 12.00#6 16.00" << true;
        QTest::newRow("tom dag") << "" << 1 << "" << true;
        // Ten stampings and two blanks fill the twelve slots exactly; with eleven, the next row,
        // the last one would be pushed out, so the insert answers false and changes nothing.
        QTest::newRow("ti stemplinger") << Ti << 1 << u"- - "_s + Vis(Dag(Ti)) << true;
        QTest::newRow("ikke plass") << Elleve << 1 << Vis(Dag(Elleve)) << false;
    }

    void blanke()
    {
        QFETCH(QString, foer);
        QFETCH(int, slot);
        QFETCH(QString, etter);
        QFETCH(bool, satt);
        DagTider d = Dag(foer);
        QCOMPARE(SettInnBlanke(d, slot), satt);
        QCOMPARE(Vis(d), etter);
    }
};

// The tests touch only data and text, so an application object without a GUI is enough and no
// display is needed.
QTEST_GUILESS_MAIN(TestTimelisteinnsetting)
#include "tst_Timelisteinnsetting.moc"
