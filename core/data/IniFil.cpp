/*
 * Parses, edits and saves INI text as a list of lines, so that a change to one key leaves the text
 * of the other lines alone. les() takes bounded bytes from lesInnhold(), and lesTekst() decodes
 * and splits them; the lookups then search those lines afresh on each call through finnSeksjon()
 * and finnNokkel(). settVerdi() changes the lines in memory only, and lagre() writes what
 * tilBytes() joins. hverLinje() applies the same line rules to raw bytes without building an
 * object.
 */
#include "core/data/IniFil.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

bool erKommentar(QStringView trimmet)
{
    return trimmet.startsWith(QLatin1Char(';'));
}

// True for a heading line; navn gets the section name.
bool erSeksjon(QStringView trimmet, QString* navn)
{
    if (!trimmet.startsWith(QLatin1Char('[')))
        return false;
    // A missing "]" makes the rest of the line the name, and text after the bracket is dropped:
    // "[A" and "[ A ] x" both give "A".
    const qsizetype slutt = trimmet.indexOf(QLatin1Char(']'));
    *navn = (slutt < 0 ? trimmet.mid(1) : trimmet.mid(1, slutt - 1)).trimmed().toString();
    return true;
}

// True for a "key=value" line; the value loses its blanks and one pair of enclosing quotes.
bool erNokkelLinje(QStringView trimmet, QString* nokkel, QString* verdi)
{
    if (trimmet.isEmpty() || erKommentar(trimmet) || trimmet.startsWith(QLatin1Char('[')))
        return false;
    const qsizetype lik = trimmet.indexOf(QLatin1Char('='));
    // Covers both a line without "=" and one that starts with it, which has no key.
    if (lik <= 0)
        return false;
    const QStringView n = trimmet.left(lik).trimmed();
    if (n.isEmpty())
        return false;
    QStringView v = trimmet.mid(lik + 1).trimmed();
    // The size test keeps a lone quote from counting as both ends of a pair. Quotes that differ,
    // as in "a', stay in the value.
    if (v.size() >= 2 && v.front() == v.back() && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')))
        v = v.mid(1, v.size() - 2);
    *nokkel = n.toString();
    *verdi = v.toString();
    return true;
}

// Files from Windows tools are 8-bit text; files saved here are UTF-8. Either reads.
QString dekod(const QByteArray& innhold, bool* latin1)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString tekst = utf8.decode(innhold);
    *latin1 = utf8.hasError();
    // One invalid sequence turns the whole text to Latin-1, where every byte has a character, so
    // this second decoding cannot fail.
    if (*latin1)
        tekst = QString::fromLatin1(innhold);
    return tekst;
}

bool likeNavn(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool harLinjeskift(const QString& tekst)
{
    return tekst.contains(QLatin1Char('\n')) || tekst.contains(QLatin1Char('\r'));
}

} // namespace

IniFil::IniFil(const QString& filnavn) : m_filnavn(filnavn) {}

IniFil::Lesesvar IniFil::lesInnhold(const QString& filnavn, QByteArray& innhold)
{
    innhold.clear();
    Lesesvar svar;
    QFile fil(filnavn);
    if (!fil.open(QIODevice::ReadOnly)) {
        // Opening fails both for a missing file and for one that may not be read. The two must be
        // told apart, since a caller may create a missing file but must not replace an unreadable
        // one.
        svar.lesing = fil.exists() ? Lesing::Uleselig : Lesing::Mangler;
        svar.feil = fil.errorString();
        return svar;
    }
    // The size first, so that a huge file costs nothing; then a bounded read, since the file may
    // grow between the two.
    if (fil.size() > StorsteFil) {
        svar.lesing = Lesing::ForStor;
        svar.storrelse = fil.size();
        return svar;
    }
    // One byte more than the limit is asked for, so a file that has grown shows up as 1048577
    // bytes instead of passing for a whole file of 1048576.
    innhold = fil.read(StorsteFil + 1);
    if (innhold.size() > StorsteFil) {
        innhold.clear();
        svar.lesing = Lesing::ForStor;
        // size() may report less than was read, so the reported size is kept above the limit.
        svar.storrelse = qMax(fil.size(), StorsteFil + 1);
        return svar;
    }
    // A failed read can leave part of the file in the array; it is dropped so that a caller never
    // sees half a file.
    if (fil.error() != QFileDevice::NoError) {
        innhold.clear();
        svar.lesing = Lesing::Uleselig;
        svar.feil = fil.errorString();
        return svar;
    }
    svar.lesing = Lesing::Lest;
    return svar;
}

bool IniFil::les(Lesesvar* svar)
{
    // Cleared before the read, so that a failed one leaves no lines or flags from an earlier file.
    m_linjer.clear();
    m_crlf = false;
    m_latin1 = false;
    QByteArray innhold;
    const Lesesvar lest = lesInnhold(m_filnavn, innhold);
    if (svar)
        *svar = lest;
    if (lest.lesing != Lesing::Lest)
        return false;
    lesTekst(innhold);
    return true;
}

// The result has no file name; settFilnavn() must come before lagre().
IniFil IniFil::fraBytes(const QByteArray& innhold)
{
    IniFil ini;
    ini.lesTekst(innhold);
    return ini;
}

void IniFil::lesTekst(const QByteArray& innhold)
{
    QString tekst = dekod(innhold, &m_latin1);
    // One CR LF anywhere sets the flag, so a file of mixed line ends is saved with CR LF
    // throughout.
    m_crlf = tekst.contains(QLatin1String("\r\n"));
    tekst.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_linjer = tekst.split(QLatin1Char('\n'));
    // What follows the last line end is not a line: "a\nb\n" splits into "a", "b" and "", and two
    // lines are kept. An empty file gives none.
    if (!m_linjer.isEmpty() && m_linjer.back().isEmpty())
        m_linjer.removeLast();
}

QByteArray IniFil::tilBytes() const
{
    const QString slutt = m_crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString tekst;
    // Each line gets a line end, so a last line that had none gains one when saved.
    for (const QString& linje : m_linjer)
        tekst += linje + slutt;
    if (m_latin1) {
        // A value set since the read may hold characters that Latin-1 lacks. The whole text then
        // goes out as UTF-8, since a file of two encodings could not be decoded.
        bool alleLatin1 = true;
        for (const QChar c : tekst)
            alleLatin1 = alleLatin1 && c.unicode() < 256;
        if (alleLatin1)
            return tekst.toLatin1();
    }
    return tekst.toUtf8();
}

qsizetype IniFil::finnSeksjon(const QString& seksjon) const
{
    QString navn;
    for (qsizetype i = 0; i < m_linjer.size(); ++i)
        if (erSeksjon(m_linjer[i].trimmed(), &navn) && likeNavn(navn, seksjon))
            return i;
    return -1;
}

qsizetype IniFil::finnNokkel(qsizetype seksjonLinje, const QString& nokkel) const
{
    QString navn;
    QString verdi;
    for (qsizetype i = seksjonLinje + 1; i < m_linjer.size(); ++i) {
        const QString trimmet = m_linjer[i].trimmed();
        // Without this stop a key of a later section would answer for this one.
        if (erSeksjon(trimmet, &navn))
            break;
        if (erNokkelLinje(trimmet, &navn, &verdi) && likeNavn(navn, nokkel))
            return i;
    }
    return -1;
}

QString IniFil::verdi(const QString& seksjon, const QString& nokkel) const
{
    const qsizetype s = finnSeksjon(seksjon);
    if (s < 0)
        return {};
    const qsizetype linje = finnNokkel(s, nokkel);
    if (linje < 0)
        return {};
    QString navn;
    QString v;
    // finnNokkel() has already accepted this line, so the result needs no test.
    erNokkelLinje(m_linjer[linje].trimmed(), &navn, &v);
    return v;
}

bool IniFil::harNokkel(const QString& seksjon, const QString& nokkel) const
{
    const qsizetype s = finnSeksjon(seksjon);
    return s >= 0 && finnNokkel(s, nokkel) >= 0;
}

QStringList IniFil::seksjoner() const
{
    QStringList navnene;
    QString navn;
    for (const QString& linje : m_linjer)
        if (erSeksjon(linje.trimmed(), &navn))
            navnene << navn;
    return navnene;
}

// A key written twice is listed twice, though verdi() gives only the first one's value.
QStringList IniFil::nokler(const QString& seksjon) const
{
    QStringList navnene;
    const qsizetype s = finnSeksjon(seksjon);
    if (s < 0)
        return navnene;
    QString navn;
    QString verdi;
    for (qsizetype i = s + 1; i < m_linjer.size(); ++i) {
        const QString trimmet = m_linjer[i].trimmed();
        if (erSeksjon(trimmet, &navn))
            break;
        if (erNokkelLinje(trimmet, &navn, &verdi))
            navnene << navn;
    }
    return navnene;
}

void IniFil::hverLinje(const QByteArray& innhold, const Linjebesoek& besoek)
{
    bool latin1 = false;
    const QString tekst = dekod(innhold, &latin1);
    // Only a heading overwrites this, so lines before the first heading are reported with an empty
    // section name.
    QString seksjon;
    QString navn;
    QString verdi;
    // Line by line as views of the text, so that a file of many blank lines costs no more than
    // its bytes.
    const QStringView alt(tekst);
    // The loop ends when start reaches the size, so the empty piece after a final line end is not
    // reported, as in lesTekst().
    for (qsizetype start = 0; start < alt.size();) {
        qsizetype slutt = alt.indexOf(QLatin1Char('\n'), start);
        if (slutt < 0)
            slutt = alt.size();
        // Trimming also removes the CR of a CR LF line end.
        const QStringView trimmet = alt.sliced(start, slutt - start).trimmed();
        if (erSeksjon(trimmet, &seksjon))
            besoek(seksjon, {}, {}, true);
        else if (erNokkelLinje(trimmet, &navn, &verdi))
            besoek(seksjon, navn, verdi, false);
        else
            besoek(seksjon, {}, {}, false);
        start = slutt + 1;
    }
}

std::optional<int> IniFil::heltall(const QString& seksjon, const QString& nokkel) const
{
    bool ok = false;
    // An absent key gives an empty text, which toInt() rejects, so it needs no test of its own.
    const int tall = verdi(seksjon, nokkel).toInt(&ok);
    return ok ? std::optional<int>(tall) : std::nullopt;
}

std::optional<double> IniFil::desimaltall(const QString& seksjon, const QString& nokkel) const
{
    QString tekst = verdi(seksjon, nokkel);
    // "7,5" becomes "7.5". A number with both signs, such as "1.234,5", becomes "1.234.5" and
    // gives nothing.
    tekst.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double tall = tekst.toDouble(&ok);
    return ok ? std::optional<double>(tall) : std::nullopt;
}

bool IniFil::settVerdi(const QString& seksjon, const QString& nokkel, const QString& verdi)
{
    const QString nokkelTrimmet = nokkel.trimmed();
    const QString seksjonTrimmet = seksjon.trimmed();
    // A line break or a stray "=" would let the value spill into lines of their own and change
    // other keys of the file when it is read back.
    if (nokkelTrimmet.isEmpty() || nokkelTrimmet.contains(QLatin1Char('=')) || harLinjeskift(nokkel) ||
        nokkelTrimmet.startsWith(QLatin1Char(';')) || nokkelTrimmet.startsWith(QLatin1Char('[')) ||
        harLinjeskift(verdi) || seksjonTrimmet.isEmpty() || harLinjeskift(seksjon) ||
        seksjon.contains(QLatin1Char(']')))
        return false;

    const QString ny = nokkelTrimmet + QLatin1Char('=') + verdi;
    const qsizetype s = finnSeksjon(seksjonTrimmet);
    if (s < 0) {
        m_linjer << QLatin1Char('[') + seksjonTrimmet + QLatin1Char(']') << ny;
        return true;
    }
    const qsizetype linje = finnNokkel(s, nokkelTrimmet);
    if (linje >= 0) {
        // The whole line is replaced, so the key takes the caller's spelling and blanks around the
        // "=" are gone.
        m_linjer[linje] = ny;
        return true;
    }
    // New key: after the last non-blank line of the section, so the blank line that
    // separates it from the next section stays where it was.
    qsizetype sist = s;
    QString navn;
    for (qsizetype i = s + 1; i < m_linjer.size(); ++i) {
        const QString trimmet = m_linjer[i].trimmed();
        if (erSeksjon(trimmet, &navn))
            break;
        if (!trimmet.isEmpty())
            sist = i;
    }
    m_linjer.insert(sist + 1, ny);
    return true;
}

bool IniFil::lagre(QString* feil) const
{
    QSaveFile fil(m_filnavn);
    if (!fil.open(QIODevice::WriteOnly)) {
        if (feil)
            *feil = fil.errorString();
        return false;
    }
    const QByteArray innhold = tilBytes();
    // A short write returns before commit(), and QSaveFile then discards its temporary file and
    // leaves the old file in place.
    if (fil.write(innhold) != innhold.size() || !fil.commit()) {
        if (feil)
            *feil = fil.errorString();
        return false;
    }
    return true;
}
