/*
 * Converts between typed or shown text and numbers, and handles single bits of 16-bit values. The
 * two TekstTil functions trim the input, return early on an empty field and report a bad value as
 * a message in feil instead of throwing. Decimals go through norsk(), so the comma form does not
 * depend on the machine's settings. Fylltekst is the one piece of shared state, read by
 * HoeyrejusterTekst at each call.
 */
#include "core/data/Tekstverktoy.h"

#include <QLocale>

#include <cmath>

QString Fylltekst = QString(90, u' ');

namespace {

QLocale norsk()
{
    return QLocale(QLocale::NorwegianBokmal, QLocale::Norway);
}

QString omraadeFeil(const QString& verdi, const QString& min, const QString& maks)
{
    return verdi + QStringLiteral(" er ikke innenfor det gyldige område ") + min + QStringLiteral("..") + maks;
}

} // namespace

QString TallTilTekst(int n)
{
    return QString::number(n);
}

QString HeltallTilTekstBlankHvisNull(int n)
{
    return n == 0 ? QString() : QString::number(n);
}

// Matches the exact text, so "0" and "0,00" are kept.
QString BlankHvisNull(const QString& tekst)
{
    return tekst == QStringLiteral("0.00") ? QString() : tekst;
}

QString LeggTilTallTekst(const QString& tekst, int n)
{
    return QString::number(n + tekst.trimmed().toInt());
}

// A text of bredde characters or more is cut to its first bredde. A shorter one gets the fill in
// front: "7,5" at width 6 gets three characters of Fylltekst.
QString HoeyrejusterTekst(const QString& tekst, int bredde)
{
    if (tekst.size() >= bredde)
        return tekst.left(bredde);
    QString fyll;
    const qsizetype mangler = bredde - tekst.size();
    // An empty Fylltekst would add nothing and loop forever, so a blank takes its place.
    while (fyll.size() < mangler)
        fyll += Fylltekst.isEmpty() ? QString(1, u' ') : Fylltekst;
    return fyll.left(mangler) + tekst;
}

// An empty field gives 0 before the range test, so a caller with min above 0 can still receive 0.
HeltallResultat TekstTilHeltall(const QString& tekst, int min, int maks)
{
    HeltallResultat r;
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        return r;
    bool ok = false;
    const int v = t.toInt(&ok);
    // toInt also fails on a number too large for an int, which then gets this message.
    if (!ok) {
        r.feil = QStringLiteral("Beklager, men \"") + t +
                 QStringLiteral("\" er en ugyldig verdi. Kun hele tall i dette feltet!");
        return r;
    }
    if ((v < min || v > maks) && !(min == maks && v == min)) {
        r.feil = omraadeFeil(QString::number(v), QString::number(min), QString::number(maks));
        return r;
    }
    r.verdi = v;
    return r;
}

TallResultat TekstTilDesimaltall(const QString& tekst, double min, double maks)
{
    TallResultat r;
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        return r;
    bool ok = false;
    const double v = norsk().toDouble(t, &ok);
    // NaN would slip through both range comparisons below, so non-finite values stop here.
    if (!ok || !std::isfinite(v)) {
        r.feil = QStringLiteral("Beklager, men \"") + t + QStringLiteral("\" er en ugyldig verdi!");
        return r;
    }
    // With equal limits the number is returned as parsed, without the clock-time reading at the
    // end.
    if (min == maks && v == min) {
        r.verdi = v;
        return r;
    }
    if (v < min || v > maks) {
        const QLocale l = norsk();
        r.feil = omraadeFeil(l.toString(v, 'g', QLocale::FloatingPointShortest),
                             l.toString(min, 'g', QLocale::FloatingPointShortest),
                             l.toString(maks, 'g', QLocale::FloatingPointShortest));
        return r;
    }
    // v served the range test; the result is read anew from the text.
    return LesKlokkeslett(t);
}

// presisjon counts significant digits, not decimals: 7.256 with 3 gives "7,26".
QString DesimaltallTilTekst(double verdi, int presisjon, int siffer)
{
    Q_UNUSED(siffer); // the general format has no fixed number of digits
    return norsk().toString(verdi, 'g', presisjon);
}

QString RomerTall(int n)
{
    static const char* const tall[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
    if (n >= 1 && n <= 10)
        return QString::fromLatin1(tall[n - 1]);
    return QString::number(n);
}

// Takes the first "(" and the first ")" after it, so "a(b(c)d)" gives "b(c". A missing bracket
// gives an empty text.
QString HentTekstIParentes(const QString& tekst)
{
    const qsizetype start = tekst.indexOf(u'(');
    if (start < 0)
        return {};
    const qsizetype slutt = tekst.indexOf(u')', start + 1);
    if (slutt < 0)
        return {};
    return tekst.mid(start + 1, slutt - start - 1);
}

QString FjernLedendeBlanke(const QString& tekst)
{
    qsizetype i = 0;
    while (i < tekst.size() && tekst.at(i) == u' ')
        ++i;
    return tekst.mid(i);
}

QString FjernEtterfoelgendeBlanke(const QString& tekst)
{
    qsizetype n = tekst.size();
    while (n > 0 && tekst.at(n - 1) == u' ')
        --n;
    return tekst.left(n);
}

bool ErPartall(int n)
{
    return n % 2 == 0;
}

// The product is cut to 16 bits at each step: 2 to the 15th is 32768, 2 to the 16th is 0. An n of
// 0 or less gives 1.
std::uint16_t Potens(int a, int n)
{
    std::uint16_t r = 1;
    for (int i = 0; i < n; ++i)
        r = static_cast<std::uint16_t>(r * static_cast<std::uint16_t>(a));
    return r;
}

// Bit 0 is the lowest, so 5 has bits 0 and 2 set. The range test comes first because shifting by a
// negative count is undefined.
bool BitErSatt(std::uint16_t verdi, int n)
{
    return n >= 0 && n < 16 && (verdi >> n) & 1u;
}

// A bit number outside 0 to 15 leaves the value as it was. Setting bit 1 of 5 gives 7; clearing
// bit 0 of 7 gives 6.
std::uint16_t SettBit(std::uint16_t verdi, int n, bool paa)
{
    if (n < 0 || n >= 16)
        return verdi;
    const auto maske = static_cast<std::uint16_t>(1u << n);
    return paa ? static_cast<std::uint16_t>(verdi | maske) : static_cast<std::uint16_t>(verdi & ~maske);
}

bool ErFaeroeskLocale()
{
    return QLocale::system().language() == QLocale::Faroese;
}
