/*
 * Loads, searches and rewrites the wage-type register, a file of fixed 3304-byte records. PakkTR
 * and PakkUtTR translate between a record and its bytes and must agree on every offset.
 * LesInnTotLarter fills TotLarter, which SkrivTotLarter writes back as a whole. The lookups use
 * the list as last loaded, except the check for a group in use, which loads it afresh first.
 * LArter() gives the one list that the program shares.
 */
#include "core/engine/TLArter.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cstring>

#include "core/data/Globalt.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"

namespace {

// One length byte and room for 255 bytes of text.
constexpr int StrengLengde = 256;
constexpr int PosArt = 1;
// The five strings end at 1 + 5 * 256 = 1281. Two 8-byte dates, one byte and a 4-byte count
// follow, which puts the groups at 1302; 1001 groups of 2 bytes then end at 3304.
constexpr int PosFra = 1281;
constexpr int PosTil = 1289;
constexpr int PosBruk = 1297;
constexpr int PosAntall = 1298;
constexpr int PosGrupper = 1302;

void skrivStreng(TR::Buffer& b, int pos, const QByteArray& tekst)
{
    // A longer text is cut to 255 bytes, the most its length byte can tell.
    const int n = static_cast<int>(std::min<qsizetype>(tekst.size(), StrengLengde - 1));
    b[pos] = static_cast<unsigned char>(n);
    std::memcpy(b.data() + pos + 1, tekst.constData(), n);
}

QByteArray lesStreng(const TR::Buffer& b, int pos)
{
    // The length byte is at most 255, so the text cannot run into the next field.
    return QByteArray(reinterpret_cast<const char*>(b.data()) + pos + 1, b[pos]);
}

template <class T> void skrivTall(TR::Buffer& b, int pos, T verdi)
{
    // The file is little-endian, as is every machine the programs run on.
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    // Copied bytewise because offsets such as 1281 are not aligned for a double.
    std::memcpy(b.data() + pos, &verdi, sizeof(T));
}

template <class T> T lesTall(const TR::Buffer& b, int pos)
{
    T verdi;
    std::memcpy(&verdi, b.data() + pos, sizeof(T));
    return verdi;
}

QString datoTekst(double dato)
{
    // 0 means no date and gives an empty text. Otherwise whole days are counted and a fraction is
    // dropped: 2.0 gives 01.01.1900.
    if (dato == 0.0)
        return {};
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(dato)).toString(QStringLiteral("dd.MM.yyyy"));
}

QString ingenTilgang(const QString& filnavn)
{
    return QStringLiteral("Får ikke tilgang til register ") + QDir::toNativeSeparators(filnavn) + QLatin1Char('.');
}

} // namespace

int TR::brukteGrupper() const
{
    // A count of 5000 becomes 1001 and a count of -1 becomes 0.
    return std::clamp<std::int32_t>(AntallGrupper, 0, MaksGrupper);
}

void PakkTR(const TR& p, TR::Buffer& b)
{
    // SkrivTotLarter uses one buffer for all its records; without this, a short text would leave
    // the end of the previous record's longer one behind it.
    b.fill(0);
    b[0] = p.Total;
    // The order is the order in the file and must be the same in PakkUtTR: ProsjektNr, at index 2,
    // starts at 1 + 2 * 256 = 513.
    const QByteArray* strenger[] = {&p.Art, &p.Kostnadssted, &p.ProsjektNr, &p.RegnskapAvd, &p.Filler};
    for (int i = 0; i < 5; ++i)
        skrivStreng(b, PosArt + i * StrengLengde, *strenger[i]);
    skrivTall(b, PosFra, p.Fra);
    skrivTall(b, PosTil, p.Til);
    b[PosBruk] = p.BrukPaaTimelisten;
    skrivTall(b, PosAntall, p.AntallGrupper);
    // All 1001 places are written, not just the counted ones, so a record that is read and
    // rewritten keeps its unused places too.
    for (int i = 0; i < TR::MaksGrupper; ++i)
        skrivTall(b, PosGrupper + 2 * i, p.AGrupper[i]);
}

TR PakkUtTR(const TR::Buffer& b)
{
    TR p;
    p.Total = b[0];
    QByteArray* strenger[] = {&p.Art, &p.Kostnadssted, &p.ProsjektNr, &p.RegnskapAvd, &p.Filler};
    for (int i = 0; i < 5; ++i)
        *strenger[i] = lesStreng(b, PosArt + i * StrengLengde);
    p.Fra = lesTall<double>(b, PosFra);
    p.Til = lesTall<double>(b, PosTil);
    p.BrukPaaTimelisten = b[PosBruk];
    p.AntallGrupper = lesTall<std::int32_t>(b, PosAntall);
    for (int i = 0; i < TR::MaksGrupper; ++i)
        p.AGrupper[i] = lesTall<std::uint16_t>(b, PosGrupper + 2 * i);
    return p;
}

bool TTotLArt::AgruppeFinnes(std::uint16_t a) const
{
    // Places after the count may hold old numbers and are not searched. A count of 0 therefore
    // finds nothing, although such a wage type applies to every group; callers must test for that
    // themselves.
    const auto slutt = R.AGrupper.begin() + R.brukteGrupper();
    return std::find(R.AGrupper.begin(), slutt, a) != slutt;
}

QString TTotLArt::FinnTotalTekst(std::uint8_t t)
{
    static const char* const tekster[] = {"Overtid I",
                                          "Overtid II",
                                          "Overtid III",
                                          "Timer",
                                          "Timer fordelt prosjekter",
                                          "Utrykkning",
                                          "Vakt",
                                          "Syk timer",
                                          "Betalt fravær",
                                          "Timer manuell korrigering",
                                          "Skifttillegg I",
                                          "Skifttillegg II",
                                          "Skifttillegg III",
                                          "Timer +/-",
                                          "Helligdag timer"};
    // The range is the table's size, and t is one higher than the index: 5 gives "Timer fordelt
    // prosjekter".
    if (t < 1 || t > 15)
        return {};
    return QString::fromUtf8(tekster[t - 1]);
}

TotLArtRad TTotLArt::FyllListItem() const
{
    TotLArtRad rad;
    rad.tekst = FinnTotalTekst(R.Total);
    rad.kolonner << AnsiTilTekst(R.Art) << datoTekst(R.Fra) << datoTekst(R.Til) << AnsiTilTekst(R.Kostnadssted)
                 << AnsiTilTekst(R.ProsjektNr) << AnsiTilTekst(R.RegnskapAvd);
    return rad;
}

QString TLArter::Filnavn()
{
    return QStringLiteral("Payxfer.dta");
}

QString TLArter::FinnFil()
{
    // The payroll-transfer program runs on other systems, where the file's name may have come over
    // in any case; a copy named "PAYXFER.DTA" must still protect its groups.
    const QDir katalog(Datakatalog.isEmpty() ? QDir::currentPath() : Datakatalog);
    // The exact name wins when the directory also holds a copy in other case.
    if (katalog.exists(Filnavn()))
        return katalog.filePath(Filnavn());
    // Sorted by name, so that of several copies the same one is chosen on each call.
    const QStringList treff = katalog.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& navn : treff)
        if (navn.compare(Filnavn(), Qt::CaseInsensitive) == 0)
            return katalog.filePath(navn);
    return katalog.filePath(Filnavn());
}

void TLArter::LesInnTotLarter()
{
    // Pointers to earlier entries end here. A read error further down leaves the list with the
    // records read so far.
    TotLarter.clear();
    const QString sti = FinnFil();
    QFile fil(sti);
    if (!fil.exists()) {
        // Created without truncating: a file another program makes at the same moment stays.
        QFile ny(sti);
        // NewOnly makes the opening fail when the file has appeared in the meantime; it is an
        // error only if there is still no file.
        if (!ny.open(QIODevice::WriteOnly | QIODevice::NewOnly) && !ny.exists())
            throw TimelisteFeil(ingenTilgang(sti));
        return;
    }
    if (!fil.open(QIODevice::ReadOnly))
        throw TimelisteFeil(ingenTilgang(sti));
    TR::Buffer b{};
    for (;;) {
        const qint64 lest = fil.read(reinterpret_cast<char*>(b.data()), TR::Storrelse);
        if (lest < 0)
            throw TimelisteFeil(ingenTilgang(sti));
        if (lest < TR::Storrelse)
            break; // a trailing partial record is not a wage type
        TotLarter.push_back(std::make_unique<TTotLArt>(PakkUtTR(b)));
    }
}

bool TLArter::SkrivTotLarter() const
{
    // The old file stays as it is until commit(), so an early return on a failed write leaves it
    // whole.
    QSaveFile fil(FinnFil());
    if (!fil.open(QIODevice::WriteOnly))
        return false;
    TR::Buffer b{};
    for (const auto& e : TotLarter) {
        PakkTR(e->R, b);
        if (fil.write(reinterpret_cast<const char*>(b.data()), TR::Storrelse) != TR::Storrelse)
            return false;
    }
    return fil.commit();
}

bool TLArter::DenneArbeidtidgruppenEriBrukAvKVIntegrasjon(int arbGrNr)
{
    LesInnTotLarter();
    // Tested before the cast to 16 bits, where 65537 would become 1 and match another group.
    if (arbGrNr < 0 || arbGrNr > 0xFFFF)
        return false;
    return std::any_of(TotLarter.begin(), TotLarter.end(),
                       [arbGrNr](const auto& e) { return e->AgruppeFinnes(static_cast<std::uint16_t>(arbGrNr)); });
}

QString TLArter::FinnProsjektFordelingLoennsArt() const
{
    QString art;
    // The search goes on after a match, so the last entry with total 5 decides.
    for (const auto& e : TotLarter)
        if (e->R.Total == 5)
            art = AnsiTilTekst(e->R.Art);
    return art;
}

TR TLArter::Finn_KorvantaTotal_Loenn_Regnskapsinfo(std::uint16_t /*valgtMaaned*/, std::uint16_t /*valgtAar*/,
                                                   std::uint16_t agruppe, int korvantaTotal) const
{
    // The whole list is searched for the group first, so an entry that names it wins even when one
    // for all groups stands earlier. With neither, the caller gets an empty record whose Total is
    // 0.
    for (const auto& e : TotLarter)
        if (e->AgruppeFinnes(agruppe) && e->R.Total == korvantaTotal)
            return e->R;
    for (const auto& e : TotLarter)
        if (e->R.AntallGrupper == 0 && e->R.Total == korvantaTotal)
            return e->R;
    return TR{};
}

QStringList TLArter::navn() const
{
    QStringList n;
    for (const auto& e : TotLarter)
        n << AnsiTilTekst(e->R.Art);
    return n;
}

TLArter& LArter()
{
    static TLArter register_;
    return register_;
}
