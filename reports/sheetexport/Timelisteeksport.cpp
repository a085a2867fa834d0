/*
 * Turns the time records of employees into rows of chosen fields, as CSV lines or as cells
 * streamed to a workbook. The constructor matches column captions to fields; SkrivTitler must then
 * run before BeregnAnsattDager, since it sets the row counters of a workbook. BeregnAnsattDager
 * reads month by month into the shared TimelisteBuffer, computes each day, adds it to a sum and
 * sends the row through SkrivDagRad to SkrivRad. Texts that recur are kept as finished bytes in
 * the form of the chosen output, so that kind of output must stay the same for the exporter's
 * life.
 */
#include "reports/sheetexport/Timelisteeksport.h"

#include <QLocale>
#include <charconv>
#include <cstring>

#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Tegnsett.h"
#include "core/data/Tekstverktoy.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Arbeidstid.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "reports/frame/Arkoppsett.h"
#include "reports/frame/Rapportrutiner.h"
#include "reports/frame/TExcelKolonne.h"
#include "reports/frame/TRapportramme.h"

// Says which value a column shows. The clock times share Klokkeslett and are told apart by
// Kolonne::slot; Ingen stands for an unknown caption, whose column stays without a value.
enum class Timelisteeksport::Felt {
    Lonnsnr,
    EksternId,
    Fornavn,
    Etternavn,
    Kjonn,
    Avdeling,
    Arbeidstidgruppe,
    Dato,
    Fravaerskode,
    Kommentar,
    Klokkeslett,
    Timer,
    Betfravaer,
    Syketimer,
    TimerTotalt,
    Fleksitid,
    DagSaldo,
    OvertidI,
    OvertidISats,
    OvertidII,
    OvertidIISats,
    OvertidIII,
    OvertidIIISats,
    Sykedager,
    BetFerieDager,
    UBetFerieDager,
    BetPermisjonDager,
    UBetPermisjonDager,
    Reisetid,
    SkifttilleggI,
    SkifttilleggII,
    SkifttilleggIII,
    Ingen,
};

namespace {

// The caption is both what the user is offered and the key FinnFelt searches by, so a caption
// changed here changes both. It is null in the entries FinnFelt makes up itself.
struct Feltdef {
    const char16_t* tittel;
    Timelisteeksport::Felt felt;
    Timelisteeksport::Art art;
};

using F = Timelisteeksport::Felt;
using A = Timelisteeksport::Art;

// The fields around the twelve clock-time slots, which sit between "Kommentar" and "Timer på jobb".
const Feltdef Foer[] = {
    {u"Lønnsnr", F::Lonnsnr, A::Tekst},
    {u"ID-Kort/AD", F::EksternId, A::Tekst},
    {u"Fornavn", F::Fornavn, A::Tekst},
    {u"Etternavn", F::Etternavn, A::Tekst},
    {u"Kjønn", F::Kjonn, A::Tekst},
    {u"Avdeling", F::Avdeling, A::Tekst},
    {u"Arbeidstidgruppe", F::Arbeidstidgruppe, A::Tekst},
    {u"Dato", F::Dato, A::Tekst},
    {u"Fraværskode", F::Fravaerskode, A::Tekst},
    {u"Kommentar", F::Kommentar, A::Tekst},
};
// The rates are of kind Tekst although they stand among hours, which keeps them out of the total
// columns. The order here is the order FeltListe offers.
const Feltdef Etter[] = {
    {u"Timer på jobb", F::Timer, A::Timer},
    {u"Betalt fravær", F::Betfravaer, A::Timer},
    {u"Syk timer", F::Syketimer, A::Timer},
    {u"Timer totalt", F::TimerTotalt, A::Timer},
    {u"Fleksitid", F::Fleksitid, A::Timer},
    {u"Timer +/-", F::DagSaldo, A::Timer},
    {u"Overtid I", F::OvertidI, A::Timer},
    {u"Overtid I Sats", F::OvertidISats, A::Tekst},
    {u"Overtid II", F::OvertidII, A::Timer},
    {u"Overtid II Sats", F::OvertidIISats, A::Tekst},
    {u"Overtid III", F::OvertidIII, A::Timer},
    {u"Overtid III Sats", F::OvertidIIISats, A::Tekst},
    {u"Syk dager", F::Sykedager, A::Dager},
    {u"Ferie m/lønn", F::BetFerieDager, A::Dager},
    {u"Ferie u/lønn", F::UBetFerieDager, A::Dager},
    {u"Perm m/lønn", F::BetPermisjonDager, A::Dager},
    {u"Perm u/lønn", F::UBetPermisjonDager, A::Dager},
    {u"Reisetid", F::Reisetid, A::Timer},
    {u"UB/Skifttillegg I", F::SkifttilleggI, A::Timer},
    {u"UB/Skifttillegg II", F::SkifttilleggII, A::Timer},
    {u"UB/Skifttillegg III", F::SkifttilleggIII, A::Timer},
};

// The field of a caption, with the slot of a clock time; Ingen for a caption not offered.
Feltdef FinnFelt(const QString& tittel, int& slot)
{
    // The slot stays 0 for a field that is not a clock time. Captions are compared exactly, so a
    // difference in case or spacing ends in Ingen.
    slot = 0;
    for (const Feltdef& d : Foer)
        if (tittel == QStringView(d.tittel))
            return d;
    for (const Feltdef& d : Etter)
        if (tittel == QStringView(d.tittel))
            return d;
    for (int n = 1; n <= DagTider::AntallSlots; ++n) {
        if (tittel == Timelisteeksport::InnUtOverskrift(n)) {
            slot = n;
            return {nullptr, F::Klokkeslett, A::Klokkeslett};
        }
    }
    return {nullptr, F::Ingen, A::Tekst};
}

} // namespace

QStringList Timelisteeksport::FeltListe()
{
    QStringList liste;
    for (const Feltdef& d : Foer)
        liste << QString::fromUtf16(d.tittel);
    for (int n = 1; n <= DagTider::AntallSlots; ++n)
        liste << InnUtOverskrift(n);
    for (const Feltdef& d : Etter)
        liste << QString::fromUtf16(d.tittel);
    return liste;
}

QString Timelisteeksport::InnUtOverskrift(int n)
{
    // Odd slots are INN and even ones UT, and the integer division gives both halves of a pair the
    // same number: slot 3 gives INN2 (4 / 2) and slot 4 gives UT2 (5 / 2 rounded down).
    return (n % 2 == 1 ? QStringLiteral("INN") : QStringLiteral("UT")) + QString::number((n + 1) / 2);
}

// A caption that is not offered counts as Tekst.
Timelisteeksport::Art Timelisteeksport::FeltArt(const QString& tittel)
{
    int slot = 0;
    return FinnFelt(tittel, slot).art;
}

Timelisteeksport::Timelisteeksport(const QList<TExcelKolonne*>& kolonner, const QDate& fra, const QDate& til,
                                   Rapportutdata& utdata, Maanedsleser lesMaaned, Statusleser lesStatus, int radgrense)
    : m_fra(fra), m_til(til), m_utdata(utdata), m_lesMaaned(std::move(lesMaaned)), m_lesStatus(std::move(lesStatus)),
      m_radgrense(radgrense)
{
    for (TExcelKolonne* k : kolonner) {
        int slot = 0;
        const Feltdef d = FinnFelt(k->Tittel, slot);
        // Hours and day counts are the kinds with a total; SkrivArkcelle uses this mark to write a
        // 0 in the sum row where other columns stay blank.
        k->TotalKolonne = d.art == Art::Timer || d.art == Art::Dager;
        m_kolonner.push_back({k, d.felt, d.art, slot});
        // These two flags let BeregnAnsattDager leave out the group lookups for each day when no
        // chosen column shows their result.
        if (d.felt == F::OvertidISats || d.felt == F::OvertidIISats || d.felt == F::OvertidIIISats)
            m_satser = true;
        if (d.felt == F::Arbeidstidgruppe)
            m_gruppenavn = true;
    }
    // The index in m_datoBytes is the day's place in the period, the same number as
    // Radverdier::dagNr. A period whose end is before its start gives no texts, and
    // BeregnAnsattDager then makes no day rows either.
    for (QDate d = m_fra; d <= m_til; d = d.addDays(1))
        m_datoBytes.push_back(Utdatabytes(DatoTekst(d)));
    m_tomTekst = Utdatabytes(QString());
    // Room for a number and its comma in each column, with 256 bytes to spare for texts; longer
    // lines grow in Linjeplass.
    m_linje.resize(m_kolonner.size() * (CsvTallplass + 1) + 256);
}

QByteArray Timelisteeksport::Utdatabytes(const QString& tekst) const
{
    // A workbook takes the plain text, while the CSV form is a finished field that SkrivRad copies
    // in as it stands.
    if (m_utdata.excel)
        return tekst.toUtf8();
    QByteArray bytes;
    LeggTilCsvTekst(bytes, tekst);
    return bytes;
}

const QByteArray& Timelisteeksport::Gruppenavnbytes(const Ansatt& ansatt, int dag, int mnd, int aar)
{
    const int gruppe = HentGruppeNrPaaDato(ansatt, dag, mnd, aar, false, true);
    // The mask keeps the index within the 256 places, so the cache relies on group numbers that
    // fit in a byte. The optional tells a name not yet made from one that is empty.
    std::optional<QByteArray>& bytes = m_gruppenavnBytes[static_cast<std::size_t>(gruppe & 0xff)];
    if (!bytes)
        bytes = Utdatabytes(HentGruppenavnPaaDato(ansatt, dag, mnd, aar));
    return *bytes;
}

void Timelisteeksport::HentSatsbytes(const Ansatt& ansatt, int dag, int mnd, int aar, const QByteArray* (&satser)[3])
{
    // The rates are the group's, the same in every rota week: the group that the date's plan makes
    // current decides, and a date without a plan has no rate texts.
    const int gruppe = AktiverArbeidstid(ansatt, dag, mnd, aar);
    const List* liste = gruppe != 0 ? GjeldendeGruppe() : nullptr;
    // AktiverArbeidstid has to run even when the texts are already made, because the group it
    // makes current decides which place to look in. Place 0 holds three empty texts for a date
    // without a plan.
    std::optional<std::array<QByteArray, 3>>& bytes = m_satsBytes[liste ? liste->GruppeNr : 0];
    if (!bytes) {
        bytes.emplace();
        for (int klasse = 1; klasse <= 3; ++klasse)
            (*bytes)[static_cast<std::size_t>(klasse - 1)] =
                Utdatabytes(liste ? OvertidSatsTekst(*liste, klasse) : QString());
    }
    // The caller gets pointers into the cache and not copies; they stay good as long as the
    // exporter, since the array does not move and a filled place is not made again.
    for (int klasse = 0; klasse < 3; ++klasse)
        satser[klasse] = &(*bytes)[static_cast<std::size_t>(klasse)];
}

void Timelisteeksport::SkrivTitler()
{
    // CSV has one caption line for the whole run and does not use the row counters.
    if (!m_utdata.excel) {
        QStringList titler;
        for (const Kolonne& k : m_kolonner)
            titler << k.kolonne->Tittel;
        m_utdata.csv.skrivLinje(CsvTittellinje(titler));
        return;
    }
    Regneark& ark = m_utdata.ark;
    SkrivArktittel(ark, Tittel(), 20);
    SkrivTidsromblokk(ark, 8, QStringLiteral("Tidsrom"), m_fra, m_til);
    QStringList titler;
    for (const Kolonne& k : m_kolonner) {
        titler << k.kolonne->Tittel;
        // Each column counts its own row. It is put back to the header row here, for the first
        // sheet and each new one, because SkrivArkcelle steps it before writing: from 5 to 6, the
        // row m_utdata.rad is set to below.
        k.kolonne->Rad = TittelRad;
        k.kolonne->TittelRad = TittelRad;
    }
    SkrivOverskriftsrad(ark, TittelRad, titler);
    m_utdata.rad = TittelRad + 1;
}

bool Timelisteeksport::MaanedfilFinnes(int mnd, int aar) const
{
    // Both answers, found and not found, are kept for the exporter's life, because the same months
    // are asked for with each employee. A file that appears during the run is therefore not
    // noticed once its month has been looked up.
    const int nr = MndNr(mnd, aar);
    const auto funnet = m_maanedfiler.constFind(nr);
    if (funnet != m_maanedfiler.constEnd())
        return *funnet;
    const bool finnes = FilFinnes(HentMaanedsfilnavn(mnd, aar));
    m_maanedfiler.insert(nr, finnes);
    return finnes;
}

int Timelisteeksport::AntallRader(const Ansatt& ansatt) const
{
    // The days of every month that can be read; a record found torn later only makes it fewer.
    int rader = 1;
    // The count starts at 1 for the sum row, and the start month is tested as in
    // BeregnAnsattDager. For 20 January to 10 February with both files present the result is 1 +
    // 12 + 10 = 23.
    const int start = MndNr(ansatt.StartMnd, ansatt.StartAar);
    for (QDate d = m_fra; d <= m_til;) {
        const QDate slutt = qMin(m_til, QDate(d.year(), d.month(), d.daysInMonth()));
        if (MndNr(d.month(), d.year()) >= start && MaanedfilFinnes(d.month(), d.year()))
            rader += static_cast<int>(d.daysTo(slutt)) + 1;
        d = slutt.addDays(1);
    }
    return rader;
}

// A total that gets a column must be added here too, or its sum row shows 0. "Timer totalt" is not
// among them, because SkrivRad makes it from three of these sums.
void Timelisteeksport::LeggTilSum(PeriodeTotaler& sum, const PeriodeTotaler& dag)
{
    sum.Fleksitid += dag.Fleksitid;
    sum.Betfravaer += dag.Betfravaer;
    sum.Timer += dag.Timer;
    sum.OvertidI += dag.OvertidI;
    sum.OvertidII += dag.OvertidII;
    sum.OvertidIII += dag.OvertidIII;
    sum.Syketimer += dag.Syketimer;
    sum.Sykedager += dag.Sykedager;
    sum.UBetFerieDager += dag.UBetFerieDager;
    sum.BetFerieDager += dag.BetFerieDager;
    sum.UBetPermisjonDager += dag.UBetPermisjonDager;
    sum.BetPermisjonDager += dag.BetPermisjonDager;
    sum.Avspasering += dag.Avspasering;
    sum.Reisetid += dag.Reisetid;
    sum.DagSaldo += dag.DagSaldo;
    sum.SkifttilleggI += dag.SkifttilleggI;
    sum.SkifttilleggII += dag.SkifttilleggII;
    sum.SkifttilleggIII += dag.SkifttilleggIII;
}

void Timelisteeksport::BeregnAnsattDager(Ansatt& ansatt)
{
    m_ansatt.lonnsnr = TekstFraLagret(ansatt.Lonnsnr);
    m_ansatt.eksternId = TekstFraLagret(ansatt.EksternId);
    m_ansatt.fornavn = TekstFraLagret(ansatt.Fornavn);
    m_ansatt.etternavn = TekstFraLagret(ansatt.Etternavn);
    m_ansatt.kjonn = KjonnTegn(ansatt.Kjonn);
    // Trimming takes away the blank between the two when the department or the section is empty.
    m_ansatt.avdeling = TekstFraLagret(ansatt.Avdeling + ' ' + ansatt.Seksjon).trimmed();
    const auto bytes = [this](const QString& tekst) { return Utdatabytes(tekst); };
    m_ansattBytes.lonnsnr = bytes(m_ansatt.lonnsnr);
    m_ansattBytes.eksternId = bytes(m_ansatt.eksternId);
    m_ansattBytes.fornavn = bytes(m_ansatt.fornavn);
    m_ansattBytes.etternavn = bytes(m_ansatt.etternavn);
    m_ansattBytes.kjonn = bytes(m_ansatt.kjonn);
    m_ansattBytes.avdeling = bytes(m_ansatt.avdeling);

    // m_utdata.rad is the next free row, so his last row is rad + count - 1. With a limit of 100
    // and rad at 90, 11 rows end at 100 and stay, while 12 would end at 101 and move. The first
    // test keeps an employee who meets a fresh sheet where he is, since a new sheet would give him
    // no more room and leave an empty one behind.
    if (m_utdata.excel && m_utdata.rad > TittelRad + 1 && m_utdata.rad + AntallRader(ansatt) - 1 > m_radgrense) {
        // He goes whole onto a new sheet, under its own title block and header.
        m_utdata.ark.nyttArk();
        SkrivTitler();
    }

    Radverdier sum;
    sum.sumrad = true;
    const int start = MndNr(ansatt.StartMnd, ansatt.StartAar);
    Ansattmaaneder maaneder(ansatt, m_lesMaaned, m_lesStatus);
    // One object serves all his days: place, day and totals are set anew for each, while the rate
    // and group pointers stay null unless a chosen column needs them.
    Radverdier v;
    // Month by month, the days counted as numbers: a date's parts cost a calendar computation each,
    // and every row asks for them several times.
    int dagNr = 0;
    for (QDate forste = m_fra; forste <= m_til;) {
        const int mnd = forste.month(), aar = forste.year();
        const QDate siste = qMin(m_til, QDate(aar, mnd, forste.daysInMonth()));
        const int fraDag = forste.day(), tilDag = siste.day();
        // The order matters: a month before the employee's start month is not read at all. A month
        // that is not read gives no rows and adds nothing to the sum.
        const bool lastet = MndNr(mnd, aar) >= start && maaneder.les(mnd, aar) == Rapportlesing::Lest;
        for (int dag = fraDag; lastet && dag <= tilDag; ++dag) {
            v.dagNr = dagNr + dag - fraDag;
            // Points into the shared buffer, which the next month read fills again, so the row is
            // written before the loop goes on.
            v.dag = &TimelisteBuffer.Dato[static_cast<std::size_t>(dag - 1)];
            v.t = BeregnDag(ansatt, *v.dag, true, dag, mnd, aar);
            LeggTilSum(sum.t, v.t);
            // Counts days with a first clock time, for the comment field of the sum row.
            if (v.dag->Stemplingstider[0] > 0)
                ++sum.innstemplet;
            if (m_satser)
                HentSatsbytes(ansatt, dag, mnd, aar, v.satser);
            if (m_gruppenavn)
                v.gruppenavn = &Gruppenavnbytes(ansatt, dag, mnd, aar);
            SkrivDagRad(v);
        }
        // Must also run for a month that was passed over, or later rows would get the wrong date
        // text. For 20 January to 10 February, January takes places 0 to 11 and 1 February gets
        // 12, whether or not January was read.
        dagNr += tilDag - fraDag + 1;
        forste = siste.addDays(1);
    }
    // The sum row belongs to the workbook; in CSV the sum is dropped here.
    if (!m_utdata.excel)
        return;
    // A sum row has no day of its own, so it shows the rates in force on the last day of the
    // period.
    if (m_satser)
        HentSatsbytes(ansatt, m_til.day(), m_til.month(), m_til.year(), sum.satser);
    SkrivDagRad(sum);
}

QString Timelisteeksport::DatoTekst(const QDate& dato)
{
    // The format is looked up once and is the Norwegian one whatever the locale of the machine.
    static const QString format = QLocale(QLocale::NorwegianBokmal, QLocale::Norway).dateFormat(QLocale::ShortFormat);
    return dato.toString(format);
}

QString Timelisteeksport::CsvFelt(Art art, const QString& tekst, double tall, int heltall)
{
    std::string felt;
    LeggTilCsvFelt(felt, art, tekst, tall, heltall);
    return QString::fromUtf8(felt.data(), static_cast<qsizetype>(felt.size()));
}

namespace {

// A field of a number of the kind written at p, which has room for CsvTallplass bytes: the end of
// the field, or nullptr for a value the room does not take.
char* SkrivCsvTallfelt(char* p, Timelisteeksport::Art art, double tall, int heltall)
{
    // Most values of a day are zero: their fields are fixed texts.
    switch (art) {
    // Leads to the nullptr at the end: a text is the caller's to write.
    case Timelisteeksport::Art::Tekst:
        break;
    case Timelisteeksport::Art::Klokkeslett:
        // The number given to SkrivCsvTall here, and in the case for hours, must match the one
        // LeggTilCsvFelt uses for the same kind, or a value would change form when it outgrows the
        // short way.
        if (tall != 0)
            return SkrivCsvTall(p, 11, tall);
        std::memcpy(p, "\"\"", 2);
        return p + 2;
    case Timelisteeksport::Art::Timer:
        if (tall != 0)
            return SkrivCsvTall(p, 1, tall);
        // The quotes are needed because the decimal comma would otherwise split the field in two.
        std::memcpy(p, "\"0,00\"", 6);
        return p + 6;
    case Timelisteeksport::Art::Dager:
        // For 0 the start is returned unchanged, which means an empty field without quotes; it is
        // not nullptr, so callers take it as written.
        return heltall != 0 ? std::to_chars(p, p + CsvTallplass, heltall).ptr : p;
    }
    return nullptr;
}

} // namespace

void Timelisteeksport::LeggTilCsvFelt(std::string& linje, Art art, const QString& tekst, double tall, int heltall)
{
    if (art == Art::Tekst) {
        LeggTilCsvTekst(linje, tekst);
        return;
    }
    char felt[CsvTallplass];
    // Tries the short way first and falls back on LeggTilCsvTall for a value that does not fit in
    // felt. A day count does not get that far, since its case returns a position for any number.
    if (const char* slutt = SkrivCsvTallfelt(felt, art, tall, heltall))
        linje.append(felt, static_cast<std::size_t>(slutt - felt));
    else
        LeggTilCsvTall(linje, art == Art::Klokkeslett ? 11 : 1, tall);
}

void Timelisteeksport::Linjeplass(char*& p, char*& slutt, std::size_t n)
{
    if (static_cast<std::size_t>(slutt - p) >= n)
        return;
    // resize can move the buffer, so the place is kept as an offset and both pointers are made
    // again from it; any other pointer into the line is void afterwards. With 300 bytes used and
    // 50 wanted the line becomes 700 long, and later rows keep that room.
    const auto brukt = static_cast<std::size_t>(p - m_linje.data());
    m_linje.resize(2 * (brukt + n));
    p = m_linje.data() + brukt;
    slutt = m_linje.data() + m_linje.size();
}

char* Timelisteeksport::SkrivCsvTekstfelt(char* p, char*& slutt, const Kolonne& k, const QString& tekst, double tall,
                                          int heltall)
{
    // The length is not known until the field is made, so it is built apart and the room checked
    // afterwards. Linjeplass may move the line: the caller must go on from the returned pointer
    // and the updated slutt.
    std::string felt;
    LeggTilCsvFelt(felt, k.art, tekst, tall, heltall);
    Linjeplass(p, slutt, felt.size());
    std::memcpy(p, felt.data(), felt.size());
    return p + felt.size();
}

const QByteArray& Timelisteeksport::Kodebytes(char kode)
{
    // Through unsigned char, a code above 127 gives an index of 128 to 255 and not a negative one.
    const auto i = static_cast<unsigned char>(kode);
    if (!m_kodeKjent[i]) {
        m_kodeBytes[i] = Utdatabytes(AlleFravaerskoder.HentVisningstekst(kode));
        m_kodeKjent[i] = true;
    }
    return m_kodeBytes[i];
}

void Timelisteeksport::SkrivArkcelle(const Kolonne& k, const QByteArray* bytes, const QString& tekst, double tall,
                                     int heltall, bool sumrad)
{
    TExcelKolonne* x = k.kolonne;
    // Runs before the value is looked at, so that a column left blank in this row still keeps step
    // with the others.
    x->NesteLinje();
    Regneark& ark = m_utdata.ark;
    // Names and numbers are plain text cells, so leading zeros stay without a formula.
    if (k.art == Art::Tekst) {
        // Finished bytes go before tekst. An empty text in either form leaves the cell out.
        if (bytes) {
            if (!bytes->isEmpty())
                ark.stroemTekst(x->Rad, x->KolonneNr, *bytes);
        } else if (!tekst.isEmpty()) {
            ark.stroemTekst(x->Rad, x->KolonneNr, tekst.toUtf8());
        }
    } else if (k.art == Art::Dager && heltall != 0) {
        ark.stroemTall(x->Rad, x->KolonneNr, heltall);
    } else if (k.art != Art::Dager && tall != 0) {
        // Rounded to two decimals, so that the cell holds the number its format shows.
        ark.stroemTall(x->Rad, x->KolonneNr, AvrundDesimaler(tall, 2), QStringLiteral("0,00"));
    } else if (sumrad && x->TotalKolonne) {
        // Reached for a zero value: the sum row shows it as 0 in total columns, while a day row
        // gets no cell.
        ark.stroemTall(x->Rad, x->KolonneNr, 0);
    }
}

void Timelisteeksport::SkrivDagRad(const Radverdier& v)
{
    // Without columns no row is written, and the row counter of the workbook does not move.
    if (m_kolonner.empty())
        return;
    if (m_utdata.excel)
        SkrivRad<true>(v);
    else
        SkrivRad<false>(v);
}

template <bool Arbeidsbok> void Timelisteeksport::SkrivRad(const Radverdier& v)
{
    const PeriodeTotaler& t = v.t;
    // The sum row has no place in the period; 0 is a filler that its date field does not use.
    const auto dagNr = static_cast<std::size_t>(v.sumrad ? 0 : v.dagNr);
    char* p = m_linje.data();
    char* slutt = p + m_linje.size();
    const Kolonne* const kolonner = m_kolonner.data();
    const std::size_t antall = m_kolonner.size();
    for (std::size_t i = 0; i < antall; ++i) {
        const Kolonne& k = kolonner[i];
        const QByteArray* bytes = nullptr; // the field as the output takes it, when it is made already
        QString tekst;
        double tall = 0;
        int heltall = 0;
        // Each case sets at most one of the four holders above. One left alone keeps its blank or
        // zero, which is how the sum row gets empty group, code and clock-time fields.
        switch (k.felt) {
        case F::Lonnsnr:
            bytes = &m_ansattBytes.lonnsnr;
            break;
        case F::EksternId:
            bytes = &m_ansattBytes.eksternId;
            break;
        case F::Fornavn:
            bytes = &m_ansattBytes.fornavn;
            break;
        case F::Etternavn:
            bytes = &m_ansattBytes.etternavn;
            break;
        case F::Kjonn:
            bytes = &m_ansattBytes.kjonn;
            break;
        case F::Avdeling:
            bytes = &m_ansattBytes.avdeling;
            break;
        case F::Arbeidstidgruppe:
            if (!v.sumrad)
                bytes = v.gruppenavn;
            break;
        case F::Dato:
            if (v.sumrad) {
                tekst = QStringLiteral("SUM:");
            } else {
                bytes = &m_datoBytes[dagNr];
            }
            break;
        case F::Fravaerskode:
            if (!v.sumrad)
                bytes = &Kodebytes(v.dag->DagsStatus);
            break;
        case F::Kommentar:
            // The sum row must be tested first, because its dag is null.
            if (v.sumrad)
                tekst = QString::number(v.innstemplet) + QStringLiteral(" dag(er) innstemplet");
            else if (v.dag->merknad.isEmpty())
                bytes = &m_tomTekst;
            else
                tekst = TekstFraLagret(v.dag->merknad);
            break;
        case F::Klokkeslett:
            if (!v.sumrad)
                tall = v.dag->Stemplingstider[static_cast<std::size_t>(k.slot - 1)];
            break;
        case F::Timer:
            tall = t.Timer;
            break;
        case F::Betfravaer:
            tall = t.Betfravaer;
            break;
        case F::Syketimer:
            tall = t.Syketimer;
            break;
        case F::TimerTotalt:
            // Made from its parts in day rows and sum row alike: 4 hours at work, 3.5 sick and 0
            // of paid absence give 7.5.
            tall = t.Timer + t.Syketimer + t.Betfravaer;
            break;
        case F::Fleksitid:
            tall = t.Fleksitid;
            break;
        case F::DagSaldo:
            tall = t.DagSaldo;
            break;
        case F::OvertidI:
            tall = t.OvertidI;
            break;
        case F::OvertidISats:
            bytes = v.satser[0];
            break;
        case F::OvertidII:
            tall = t.OvertidII;
            break;
        case F::OvertidIISats:
            bytes = v.satser[1];
            break;
        case F::OvertidIII:
            tall = t.OvertidIII;
            break;
        case F::OvertidIIISats:
            bytes = v.satser[2];
            break;
        case F::Sykedager:
            heltall = t.Sykedager;
            break;
        case F::BetFerieDager:
            heltall = t.BetFerieDager;
            break;
        case F::UBetFerieDager:
            heltall = t.UBetFerieDager;
            break;
        case F::BetPermisjonDager:
            heltall = t.BetPermisjonDager;
            break;
        case F::UBetPermisjonDager:
            heltall = t.UBetPermisjonDager;
            break;
        case F::Reisetid:
            tall = t.Reisetid;
            break;
        case F::SkifttilleggI:
            tall = t.SkifttilleggI;
            break;
        case F::SkifttilleggII:
            tall = t.SkifttilleggII;
            break;
        case F::SkifttilleggIII:
            tall = t.SkifttilleggIII;
            break;
        case F::Ingen:
            break;
        }

        if constexpr (Arbeidsbok) {
            SkrivArkcelle(k, bytes, tekst, tall, heltall, v.sumrad);
            // The rest of the loop body builds the CSV line, which a workbook row has no use for.
            continue;
        }
        // The field is written in place: the room is looked at once, and the common fields (a text
        // made already, a number) take no further turn.
        const std::size_t n = bytes ? static_cast<std::size_t>(bytes->size()) : std::size_t(CsvTallplass);
        // One byte more than the field is needed, for the comma: with n at 20 and 20 bytes left
        // the line must grow. A text that is not made yet can be longer than n, and
        // SkrivCsvTekstfelt checks the room again for it.
        if (static_cast<std::size_t>(slutt - p) <= n)
            Linjeplass(p, slutt, n + 1);
        if (i > 0)
            *p++ = ',';
        if (bytes) {
            std::memcpy(p, bytes->constData(), n);
            // A nullptr, from a text or from a number too large for the short way, sends the field
            // on to SkrivCsvTekstfelt.
            p += n;
        } else if (char* felt = k.art != Art::Tekst ? SkrivCsvTallfelt(p, k.art, tall, heltall) : nullptr) {
            p = felt;
        } else {
            p = SkrivCsvTekstfelt(p, slutt, k, tekst, tall, heltall);
        }
    }
    if constexpr (Arbeidsbok) {
        // The row goes out once all its cells are in, and the counter then names the next free
        // row, which the sheet limit is tested against.
        m_utdata.ark.skrivUt(m_utdata.rad);
        ++m_utdata.rad;
    } else {
        // Just the part up to p belongs to this row; what follows in the buffer is left from
        // longer rows or unused.
        m_utdata.csv.skrivUtf8Linje(QByteArrayView(m_linje.data(), p - m_linje.data()));
    }
}
