/*
 * Picks the employees of a run and forms the texts and numbers of its output. Rapportkommandolinje
 * sorts the arguments into department, section and switch, and AnsatteIUtvalg applies the two
 * filters to the register. Stored texts are converted from their stored letters before they are
 * compared. The CSV number routines share SkrivCsvTall, with a slower path for values it turns
 * down.
 */
#include "reports/frame/Rapportrutiner.h"

#include <QSet>
#include <charconv>
#include <cmath>

#include "core/data/DatoKlokke.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Arbeidstid.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "reports/frame/TExcelKolonne.h"

namespace {

bool ErIngenExcel(const QString& argument)
{
    QString a = argument;
    if (a.startsWith(u'/') || a.startsWith(u'-'))
        a.remove(0, 1);
    return a.startsWith(QLatin1String("NOEXCEL"), Qt::CaseInsensitive);
}

// A setting given on the command line (/KEY=value, -SWITCH, CFG=file) is no department or section.
bool ErInnstilling(const QString& argument)
{
    return argument.startsWith(u'/') || argument.startsWith(u'-') || argument.contains(u'=');
}

} // namespace

QString AlleAvdelingerTekst()
{
    return QStringLiteral("[Alle avdelinger]");
}

bool AvdelingPasser(const QByteArray& avdeling, const QString& valgt)
{
    if (valgt == AlleAvdelingerTekst())
        return true;
    // Only the stored side is put in upper case here, so valgt must already be in upper case to
    // match.
    return StoreBokstaver(TekstFraLagret(avdeling)) == valgt;
}

bool SeksjonPasser(const QString& valgt, const QByteArray& seksjon)
{
    const QString soekt = StoreBokstaver(valgt);
    if (soekt.isEmpty() || soekt == QLatin1String("ALLE"))
        return true;
    // The stored section is converted first: compared as bytes, a section with Æ, Ø or Å never matches.
    return StoreBokstaver(TekstFraLagret(seksjon)) == soekt;
}

QString KjonnTegn(int kode)
{
    switch (kode) {
    case 1:
        return QStringLiteral("M");
    case 2:
        return QStringLiteral("K");
    default:
        return QStringLiteral(" ");
    }
}

QString StorForbokstav(const QString& tekst)
{
    if (tekst.isEmpty())
        return tekst;
    // Everything after the first letter becomes lower case, later words too: KARI ANNE gives Kari
    // anne.
    return StoreBokstaver(tekst.left(1)) + tekst.mid(1).toLower();
}

QString NesteKolonne(const QString& bokstaver)
{
    // The letters are read as a number in base 26 with digits 1 to 26. AZ is 1 * 26 + 26 = 52, and
    // column 53 is BA. A character outside A to Z gives A, as empty text does.
    int n = 0;
    for (const QChar c : bokstaver) {
        const int siffer = c.toUpper().unicode() - u'A' + 1;
        if (siffer < 1 || siffer > 26)
            return QStringLiteral("A");
        n = n * 26 + siffer;
    }
    return TExcelKolonne::KolonneBokstav(n + 1);
}

QString HentGruppenavnPaaDato(const Ansatt& ansatt, int d, int m, int aar)
{
    const int gruppe = HentGruppeNrPaaDato(ansatt, d, m, aar, false, true);
    return gruppe > 0 ? HurtigGruppeNavn(gruppe) : QString();
}

QList<Ansatt*> AnsatteIUtvalg(const QStringList& valgteAvdelinger, const QString& seksjon)
{
    QList<Ansatt*> utvalg;
    // Items can overlap, as when the item for all departments stands beside a single one, so those
    // already taken are remembered. The list holds plain pointers, and the employees stay owned by
    // AnsattListe.
    QSet<const Ansatt*> tatt;
    for (const QString& valgt : valgteAvdelinger) {
        for (const auto& a : AnsattListe) {
            if (tatt.contains(a.get()) || !AvdelingPasser(a->Avdeling, valgt) || !SeksjonPasser(seksjon, a->Seksjon))
                continue;
            tatt.insert(a.get());
            utvalg << a.get();
        }
    }
    return utvalg;
}

double UtLunsjMaaned(const Tider& tider, int mnd, int aar)
{
    double sum = 0;
    for (int d = 1; d <= DagerIMnd(mnd, aar); ++d) {
        const DagTider& dag = tider.Dato[static_cast<std::size_t>(d - 1)];
        // Slot i lies at index i - 1, so index i is the stamp after it. With L in slot 2 at 11.0
        // and 11.5 in slot 3, the day adds 0.5. A following time that is 0 or earlier adds
        // nothing, so the sum cannot be pulled down.
        for (int i = 2; i <= 11; ++i) {
            const char kode = dag.Statuskoder[static_cast<std::size_t>(i - 1)];
            const double ut = dag.Stemplingstider[static_cast<std::size_t>(i - 1)];
            const double inn = dag.Stemplingstider[static_cast<std::size_t>(i)];
            if ((kode == 'L' || kode == 'l') && inn > ut)
                sum += inn - ut;
        }
    }
    return sum;
}

QString LagCsvTall(int modus, double verdi)
{
    QByteArray linje;
    LeggTilCsvTall(linje, modus, verdi);
    return QString::fromLatin1(linje);
}

namespace {

// Both kinds of line a report builds take a field the same way.
template <class Linje> void LeggTilCsvTallI(Linje& linje, int modus, double verdi)
{
    // The field is made in a small buffer and added in one go: a report writes millions of them.
    char felt[CsvTallplass];
    // A null return means the value is too large for the buffer or is not a number. The code below
    // then builds the field with the same quotes and comma for the mode.
    if (const char* slutt = SkrivCsvTall(felt, modus, verdi)) {
        linje.append(felt, slutt - felt);
        return;
    }
    if (modus > 0)
        linje.append("\"", 1);
    const QByteArray tall = QByteArray::number(AvrundDesimaler(verdi, 2), 'f', 2).replace('.', ',');
    linje.append(tall.constData(), tall.size());
    if (modus > 0)
        linje.append("\"", 1);
    if (modus == 2)
        linje.append(",", 1);
}

template <class Linje> void LeggTilCsvTekstI(Linje& linje, const QString& tekst)
{
    const QByteArray utf8 = tekst.toUtf8();
    linje.append("\"", 1);
    if (!utf8.contains('"')) {
        linje.append(utf8.constData(), utf8.size());
    } else {
        // Going byte by byte is sound in UTF-8, where the byte of a quote does not occur inside a
        // longer character. The text a"b becomes "a""b".
        for (const char c : utf8) {
            if (c == '"')
                linje.append("\"", 1);
            linje.append(&c, 1);
        }
    }
    linje.append("\"", 1);
}

} // namespace

char* SkrivCsvTall(char* felt, int modus, double verdi)
{
    char* p = felt;
    // The test is on the value before rounding: in mode 11 exactly 0 gives an empty pair of
    // quotes, while 0.001 gives "0,00".
    const bool tom = modus == 11 && verdi == 0;
    long long n = 0;
    if (!tom) {
        // Rounded to whole hundredths, the value is written from its count of hundredths, which
        // gives the digits of a fixed two-decimal form with a decimal comma, whatever the locale.
        const double hundredeler = AvrundDesimaler(verdi, 2) * 100.0;
        // Written as a negated comparison so that NaN, for which every comparison is false, is
        // turned down too. What passes fits in a long long, which llround needs.
        if (!(std::fabs(hundredeler) < 1e15))
            return nullptr;
        n = std::llround(hundredeler);
    }
    if (modus > 0)
        *p++ = '"';
    if (!tom) {
        // For -7.5 in mode 2, n is -750 and abs is 750: the sign, 7, the comma, 5 and 0 give
        // "-7,50" in quotes, with a separating comma after them. A small negative value that
        // rounds to 0 gets no sign, since the sign is taken from n.
        const unsigned long long abs = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : n;
        if (n < 0)
            *p++ = '-';
        p = std::to_chars(p, felt + CsvTallplass, abs / 100).ptr;
        *p++ = ',';
        *p++ = static_cast<char>('0' + abs % 100 / 10);
        *p++ = static_cast<char>('0' + abs % 10);
    }
    if (modus > 0)
        *p++ = '"';
    if (modus == 2)
        *p++ = ',';
    return p;
}

void LeggTilCsvTall(QByteArray& linje, int modus, double verdi)
{
    LeggTilCsvTallI(linje, modus, verdi);
}

void LeggTilCsvTall(std::string& linje, int modus, double verdi)
{
    LeggTilCsvTallI(linje, modus, verdi);
}

QString CsvTekst(const QString& tekst)
{
    QString t = tekst;
    t.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + t + u'"';
}

void LeggTilCsvTekst(QByteArray& linje, const QString& tekst)
{
    LeggTilCsvTekstI(linje, tekst);
}

void LeggTilCsvTekst(std::string& linje, const QString& tekst)
{
    LeggTilCsvTekstI(linje, tekst);
}

QString CsvTittellinje(const QStringList& titler)
{
    QStringList felt;
    for (const QString& t : titler)
        felt << CsvTekst(t);
    return felt.join(u',');
}

Rapportkommandolinje Rapportkommandolinje::fra(const QStringList& argumenter)
{
    Rapportkommandolinje linje;
    QStringList plassert;
    for (const QString& a : argumenter) {
        // The switch is tested first, because /NOEXCEL would also pass for a setting and be
        // dropped. The arguments /NOEXCEL salg CFG=x a1 give ingenExcel, department SALG and
        // section a1.
        if (ErIngenExcel(a))
            linje.ingenExcel = true;
        else if (!ErInnstilling(a))
            plassert << a;
    }
    // An empty argument keeps its place in plassert, so an empty first one followed by a section
    // means that section in all departments. Arguments after the second are ignored.
    if (!plassert.isEmpty())
        linje.avdeling = StoreBokstaver(plassert.at(0).trimmed());
    // The section stays as typed, since SeksjonPasser puts both sides in upper case itself.
    if (plassert.size() > 1)
        linje.seksjon = plassert.at(1).trimmed();
    return linje;
}

bool Rapportkommandolinje::harAvdeling() const
{
    // Comparing with ALLE in capitals is enough for an object made by fra, which has put the
    // department in upper case.
    return !avdeling.isEmpty() && avdeling != QLatin1String("ALLE");
}
