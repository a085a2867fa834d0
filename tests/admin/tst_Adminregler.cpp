/*
 * Checks the rules of the administration program that need no window: which menus are open, which
 * name in a list is a duplicate, which group number a file name gives, and how employee rows read
 * and sort. A method with a _data twin runs once per table row: the twin fills the table, and the
 * method fetches the row, builds plain structs from it, calls a free function and compares the
 * answer. The tests build their own input and share no state, so their order is free. Bokstaver
 * and Rad shrink an answer or an input to a form that fits on one table row.
 */
#include <QTest>

#include "admin/Menyvalg.h"
#include "admin/employees/Ansattrader.h"
#include "admin/groups/Gruppehoder.h"
#include "core/data/Tegnsett.h"

namespace {

// The rights constants are bit positions. Shifting them to masks lets a row combine them with |,
// as in Avd | Vkt, and the sum is stored as it stands in Ansatt::Tilgang.
constexpr int Sys = 1 << SystemansvarligTilgang;
constexpr int Avd = 1 << AvdelingsansvarligTilgang;
constexpr int Grp = 1 << ArbeidstidgrupperTilgang;
constexpr int Vkt = 1 << VerktoeymenyTilgang;
constexpr int Rap = 1 << RapportmenyTilgang;

// The flags of the answer in one string, so that a table row shows the whole answer: V(erktøy),
// R(apporter), G(roup editors), T (Arbeidstid menu), A(nsatt menu), S(lett), M(erk ansatte).
QString Bokstaver(const Menyvalg& v)
{
    // The order of these lines decides where each letter stands in the expected strings. A flag
    // that is off leaves a dash, so the length stays seven: "V---ASM" reads tools open, reports,
    // group editors and the Arbeidstid menu closed, the last three open.
    QString s;
    s += v.verktoey ? u'V' : u'-';
    s += v.rapporter ? u'R' : u'-';
    s += v.endreArbeidstidgrupper ? u'G' : u'-';
    s += v.arbeidstid ? u'T' : u'-';
    s += v.ansatt ? u'A' : u'-';
    s += v.slett ? u'S' : u'-';
    s += v.merkAnsatte ? u'M' : u'-';
    return s;
}

Ansattrad Rad(const QString& navn, const QString& avdeling, const QString& lonnsnr, const QString& tilgang)
{
    // The record pointer is null, so a sort of such rows has only the texts to go by. They stand
    // in column order: 0 name, 1 department, 2 payroll number, 3 rights.
    return {nullptr, {navn, avdeling, lonnsnr, tilgang}};
}

} // namespace

class TestAdminregler : public QObject {
    Q_OBJECT

private slots:
    // The menus of the main window follow the administrator's rights and what the windows show.
    void menyvalg_data()
    {
        QTest::addColumn<int>("maske"); // -1: nobody logged in
        QTest::addColumn<int>("aktivt");
        QTest::addColumn<int>("ansatte");
        QTest::addColumn<int>("grupper");
        QTest::addColumn<QString>("forventet");
        const int A = static_cast<int>(AktivtBarn::Ansatte);
        const int T = static_cast<int>(AktivtBarn::Arbeidstid);
        QTest::newRow("nobody logged in") << -1 << A << 1 << 1 << QStringLiteral("-------");
        // 63 sets bits 0 to 5, none of which is an administrator right in this table. The employee
        // menu, delete and marking are still open, since they follow the active window and its
        // selection.
        QTest::newRow("ordinary employee rights") << 63 << A << 1 << 1 << QStringLiteral("----ASM");
        QTest::newRow("system administrator, employees") << (63 | Sys) << A << 2 << 1 << QStringLiteral("VRG-ASM");
        QTest::newRow("system administrator, one group") << Sys << T << 0 << 1 << QStringLiteral("VRGT-SM");
        // A second group closes the Arbeidstid menu but leaves delete open: the menu works on
        // exactly one group, while delete takes several.
        QTest::newRow("system administrator, two groups") << Sys << T << 0 << 2 << QStringLiteral("VRG--SM");
        QTest::newRow("system administrator, nothing selected") << Sys << A << 0 << 0 << QStringLiteral("VRG---M");
        QTest::newRow("department administrator alone") << Avd << A << 1 << 0 << QStringLiteral("----ASM");
        QTest::newRow("department with tools") << (Avd | Vkt) << A << 1 << 0 << QStringLiteral("V---ASM");
        QTest::newRow("department with reports") << (Avd | Rap) << A << 1 << 0 << QStringLiteral("-R--ASM");
        QTest::newRow("department with groups") << (Avd | Grp) << T << 0 << 1 << QStringLiteral("--GT-SM");
        // Tools, reports and groups count only together with the department right. With Vkt | Rap
        // | Grp alone the answer equals that of ordinary employee rights.
        QTest::newRow("sub-rights without department right")
            << (Vkt | Rap | Grp) << A << 1 << 0 << QStringLiteral("----ASM");
        // 0 is neither A nor T. With no active window the menus that rest on rights alone stay
        // open, and those that need a window or a selection close.
        QTest::newRow("no active child") << Sys << 0 << 1 << 1 << QStringLiteral("VRG----");
    }
    void menyvalg()
    {
        QFETCH(int, maske);
        QFETCH(int, aktivt);
        QFETCH(int, ansatte);
        QFETCH(int, grupper);
        QFETCH(QString, forventet);
        Ansatt admin;
        // -1 cast to an unsigned 16-bit mask would set all the bits, so it becomes 0 here. That
        // nobody is logged in is told by the null pointer in the call below.
        admin.Tilgang = static_cast<std::uint16_t>(maske < 0 ? 0 : maske);
        Skjermtilstand t;
        t.aktivt = static_cast<AktivtBarn>(aktivt);
        t.valgteAnsatte = ansatte;
        t.valgteGrupper = grupper;
        QCOMPARE(Bokstaver(BeregnMenyvalg(maske < 0 ? nullptr : &admin, t)), forventet);
    }

    // Delete and the edit commands follow a focused edit field before the active list.
    void redigeringsfelt_data()
    {
        QTest::addColumn<bool>("innlogget");
        QTest::addColumn<bool>("merket");
        QTest::addColumn<bool>("slett");
        QTest::addColumn<bool>("klippUt");
        QTest::newRow("selected text") << true << true << true << true;
        QTest::newRow("no selected text") << true << false << false << false;
        QTest::newRow("selected text, nobody logged in") << false << true << false << true;
    }
    void redigeringsfelt()
    {
        QFETCH(bool, innlogget);
        QFETCH(bool, merket);
        QFETCH(bool, slett);
        QFETCH(bool, klippUt);
        Ansatt admin;
        admin.Tilgang = Sys;
        Skjermtilstand t;
        t.aktivt = AktivtBarn::Ansatte;
        // Three selected employees would open delete by themselves. The row without selected text
        // therefore shows that the focused field decides: it expects delete closed in spite of the
        // selection.
        t.valgteAnsatte = 3;
        t.redigeringsfelt = true;
        t.merketTekst = merket;
        const Menyvalg v = BeregnMenyvalg(innlogget ? &admin : nullptr, t);
        QCOMPARE(v.slett, slett);
        QCOMPARE(v.klippUt, klippUt);
        QCOMPARE(v.kopier, klippUt);
        // Paste needs neither a login nor selected text; a focused edit field is enough, so it
        // holds in all three rows.
        QVERIFY(v.limInn);
    }

    void dublett_data()
    {
        QTest::addColumn<QStringList>("navn");
        QTest::addColumn<QString>("dublett");
        QTest::newRow("none") << QStringList{u"Berg, Ola"_qs, u"Dahl, Kari"_qs} << QString();
        // The answer is the second name of the pair, in its own spelling: "Dahl, Kari" followed by
        // "DAHL, kari" gives "DAHL, kari".
        QTest::newRow("case differs") << QStringList{u"Berg, Ola"_qs, u"Dahl, Kari"_qs, u"DAHL, kari"_qs}
                                      << u"DAHL, kari"_qs;
        QTest::newRow("first pair wins") << QStringList{u"A, B"_qs, u"a, b"_qs, u"C"_qs, u"C"_qs} << u"a, b"_qs;
        // Only neighbours are compared, so the caller has to pass a sorted list for equal names to
        // meet.
        QTest::newRow("equal but not neighbours") << QStringList{u"A"_qs, u"B"_qs, u"A"_qs} << QString();
        QTest::newRow("empty list") << QStringList{} << QString();
    }
    void dublett()
    {
        QFETCH(QStringList, navn);
        QFETCH(QString, dublett);
        QCOMPARE(FinnDublett(navn), dublett);
    }

    // A header file's number is decimal digits, 1 to 255; anything else stops the group list.
    void gruppeHodeNavn_data()
    {
        QTest::addColumn<QString>("filnavn");
        QTest::addColumn<int>("nr");
        QTest::addColumn<QString>("feilStart");
        const QString ulovlig = QStringLiteral("Ulovlig ARBTIDxxx.HDR filnavn funnet: \"");
        const QString forMange = QStringLiteral("Beklager men en arbeidstidgruppefil med navn \"");
        QTest::newRow("1") << u"ARBTID1.HDR"_qs << 1 << QString();
        QTest::newRow("255") << u"ARBTID255.HDR"_qs << 255 << QString();
        QTest::newRow("leading zeros") << u"ARBTID007.HDR"_qs << 7 << QString();
        QTest::newRow("lower case") << u"arbtid12.hdr"_qs << 12 << QString();
        QTest::newRow("256") << u"ARBTID256.HDR"_qs << -1 << forMange;
        // Twenty digits overflow an int, yet the name is made of digits alone. It must give the
        // message about too many groups, not the one about an illegal name.
        QTest::newRow("very long number") << u"ARBTID99999999999999999999.HDR"_qs << -1 << forMange;
        QTest::newRow("0") << u"ARBTID0.HDR"_qs << -1 << ulovlig;
        QTest::newRow("letter") << u"ARBTIDX.HDR"_qs << -1 << ulovlig;
        QTest::newRow("digit and letter") << u"ARBTID1A.HDR"_qs << -1 << ulovlig;
        QTest::newRow("no number") << u"ARBTID.HDR"_qs << -1 << ulovlig;
        // A plain number conversion would accept the sign and return 5, so the characters have to
        // be checked as digits before they are converted.
        QTest::newRow("sign") << u"ARBTID+5.HDR"_qs << -1 << ulovlig;
        QTest::newRow("minus") << u"ARBTID-5.HDR"_qs << -1 << ulovlig;
        QTest::newRow("blank") << u"ARBTID 5.HDR"_qs << -1 << ulovlig;
        QTest::newRow("hexadecimal") << u"ARBTID$1F.HDR"_qs << -1 << ulovlig;
    }
    void gruppeHodeNavn()
    {
        QFETCH(QString, filnavn);
        QFETCH(int, nr);
        QFETCH(QString, feilStart);
        QString feil;
        QCOMPARE(TolkGruppeHodeNavn(filnavn, feil), nr);
        // An accepted name must leave the message empty; a refused one returns -1 and quotes the
        // file name as it was given.
        if (feilStart.isEmpty()) {
            QVERIFY(feil.isEmpty());
        } else {
            QVERIFY2(feil.startsWith(feilStart + filnavn + QLatin1Char('"')), qPrintable(feil));
            QVERIFY(feil.endsWith(QStringLiteral("før KVADMIN kan benyttes normalt!")));
        }
    }

    void tilgangTekst_data()
    {
        QTest::addColumn<int>("maske");
        QTest::addColumn<bool>("inaktiv");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("inactive system administrator") << Sys << true << u"INAKTIV"_qs;
        QTest::newRow("system before department") << (Sys | Avd) << false << u"SYSTEMANSVARLIG"_qs;
        // The tests go from the strongest state down: inactive, system, department, switchboard.
        // The department right hides the switchboard right in the text.
        QTest::newRow("department") << (Avd | (1 << SentralbordTilgang)) << false << u"SYSTEMANSVARLIG AVDELING"_qs;
        QTest::newRow("switchboard") << (1 << SentralbordTilgang) << false << u"SENTRALBORD"_qs;
        // No named right gives one blank, not an empty string; radTekster expects the same blank
        // in its last column.
        QTest::newRow("ordinary") << 63 << false << u" "_qs;
    }
    void tilgangTekst()
    {
        QFETCH(int, maske);
        QFETCH(bool, inaktiv);
        QFETCH(QString, tekst);
        Ansatt a;
        a.Tilgang = static_cast<std::uint16_t>(maske);
        a.Inaktiv = inaktiv ? 1 : 0;
        QCOMPARE(TilgangTekst(a), tekst);
    }

    void radTekster()
    {
        Ansatt a;
        // The record holds stored bytes, not QString. The names have letters outside ASCII so that
        // the conversion back in AnsattRadTekster is tried too.
        a.Fornavn = TekstTilLagret(u"Bjørn"_qs);
        a.Etternavn = TekstTilLagret(u"Ødegård"_qs);
        a.Avdeling = TekstTilLagret(u"ØKONOMI"_qs);
        a.Seksjon = TekstTilLagret(u"lønn"_qs);
        a.Lonnsnr = "10042";
        QCOMPARE(AnsattRadTekster(a), (QStringList{u"Ødegård, Bjørn"_qs, u"ØKONOMI lønn"_qs, u"10042"_qs, u" "_qs}));
    }

    // Sorting ignores case, puts the Nordic letters after Z, and in every column but the name
    // keeps inactive employees (names in brackets) last in both directions.
    void sortering_data()
    {
        QTest::addColumn<int>("kolonne");
        QTest::addColumn<bool>("stigende");
        QTest::addColumn<QStringList>("lonnsnr"); // the order, by payroll number
        // "Aas" sorts as the old spelling of "Ås"; a bracket sorts after every letter.
        QTest::newRow("name ascending") << 0 << true << QStringList{u"1"_qs, u"4"_qs, u"2"_qs, u"3"_qs, u"5"_qs};
        QTest::newRow("name descending") << 0 << false << QStringList{u"5"_qs, u"3"_qs, u"2"_qs, u"4"_qs, u"1"_qs};
        // By department the order is IT, Kundesenter, lager, ØKONOMI, with case ignored. AAA would
        // come first by its letters but belongs to the bracketed name, so number 5 stays last here
        // and in the descending row.
        QTest::newRow("department ascending") << 1 << true << QStringList{u"1"_qs, u"4"_qs, u"3"_qs, u"2"_qs, u"5"_qs};
        QTest::newRow("department descending")
            << 1 << false << QStringList{u"2"_qs, u"3"_qs, u"4"_qs, u"1"_qs, u"5"_qs};
        QTest::newRow("rights descending") << 3 << false << QStringList{u"4"_qs, u"2"_qs, u"1"_qs, u"3"_qs, u"5"_qs};
    }
    void sortering()
    {
        QFETCH(int, kolonne);
        QFETCH(bool, stigende);
        QFETCH(QStringList, lonnsnr);
        std::vector<Ansattrad> rader{
            Rad(u"berg, Ola"_qs, u"IT "_qs, u"1"_qs, u"SENTRALBORD"_qs),
            Rad(u"Ødegård, Per"_qs, u"ØKONOMI "_qs, u"2"_qs, u"SYSTEMANSVARLIG"_qs),
            Rad(u"Aas, Kari"_qs, u"lager "_qs, u"3"_qs, u" "_qs),
            Rad(u"Zahl, Eva"_qs, u"Kundesenter "_qs, u"4"_qs, u"SYSTEMANSVARLIG AVDELING"_qs),
            Rad(u"[Aasen], [Nils]"_qs, u"AAA "_qs, u"5"_qs, u"INAKTIV"_qs),
        };
        SorterAnsattRader(rader, kolonne, stigende);
        QStringList orden;
        for (const Ansattrad& r : rader)
            orden << r.tekster[2];
        QCOMPARE(orden, lonnsnr);
    }
};

// No test here makes a widget, so the run needs no display.
QTEST_GUILESS_MAIN(TestAdminregler)
#include "tst_Adminregler.moc"
