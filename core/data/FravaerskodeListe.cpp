/*
 * Keeps the absence codes in memory and answers lookups by character, short name, type or
 * property. Lesinn fills the list from the file and Lagre writes it back, each turning the order
 * round. Lookups run from the front and mostly stop at the first match, so the list order decides
 * between codes that share a name or type. Pointers handed out point into the list and hold only
 * until it is changed or reloaded.
 */
#include "core/data/FravaerskodeListe.h"

#include <QCollator>
#include <QLocale>
#include <QSaveFile>
#include <algorithm>

#include "core/data/Filskade.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/data/Tider.h"
#include "core/data/TypetFil.h"

FravaerskodeListe AlleFravaerskoder;

namespace {

// These values stand for no code. Without the test, a lookup of 0 would match a code whose
// character fields still have their default 0.
bool ingenKode(char kode)
{
    return kode == 0 || kode == ' ' || kode == 'e';
}

QString utenHalendeBlanke(QString tekst)
{
    while (!tekst.isEmpty() && tekst.back() == QLatin1Char(' '))
        tekst.chop(1);
    return tekst;
}

// Brings stored names to one form for comparison: "sml" and "SML " both become "SML".
QString kortnavn(const Fravaerskode& kode)
{
    return StoreBokstaver(utenHalendeBlanke(TekstFraLagret(kode.Kode)));
}

QString manglerFil()
{
    return QStringLiteral("[8] Finner ikke filen FKODER.DTA.");
}

} // namespace

QString FravaerskodeListe::Filnavn()
{
    return DataFilNavn(QStringLiteral("FKODER.DTA"));
}

void FravaerskodeListe::Lesinn()
{
    TypetFil fil;
    // AapneFil answers false only for a missing file, so the message fits; other failures have
    // already ended in AlvorligFeil. The old list is cleared only after the open has succeeded.
    if (!AapneFil(fil, Fravaerskode::Storrelse, Filnavn(), LesDelAlle))
        AlvorligFeil(manglerFil());
    m_koder.clear();
    // Every code holds a character of its own, so the register has no more codes than a byte has
    // values; records beyond them are damage.
    constexpr qint64 StorsteAntall = 256;
    const qint64 antall = std::min(fil.antallPoster(), StorsteAntall);
    if (fil.antallPoster() > StorsteAntall)
        MeldFilskade(Filnavn(), QStringLiteral("Filen %1 har %2 poster, flere enn det kan finnes fraværskoder (%3). "
                                               "Bare de første %3 er lest.")
                                    .arg(Filnavn())
                                    .arg(fil.antallPoster())
                                    .arg(StorsteAntall));
    m_koder.reserve(static_cast<size_t>(antall));
    for (qint64 nr = 0; nr < antall; ++nr) {
        Fravaerskode kode;
        // A record that cannot be read ends the loading, and the codes read before it are kept.
        if (!kode.Les(fil, nr))
            break;
        m_koder.push_back(kode);
    }
    // File records A, B, C become C, B, A, so the record last in the file is the first a lookup
    // meets.
    std::reverse(m_koder.begin(), m_koder.end());
    EgneTellere.FKoderfilEndret = static_cast<std::uint8_t>(HentFKoderfilEndret());
}

void FravaerskodeListe::Lagre() const
{
    // The list is the reverse of the file, so writing it back to front keeps the file's order.
    QByteArray innhold;
    innhold.reserve(static_cast<qsizetype>(m_koder.size()) * Fravaerskode::Storrelse);
    for (auto it = m_koder.rbegin(); it != m_koder.rend(); ++it) {
        Fravaerskode::Post post{};
        PakkFravaerskode(*it, post);
        innhold.append(reinterpret_cast<const char*>(post.data()), Fravaerskode::Storrelse);
    }
    QSaveFile fil(Filnavn());
    if (!fil.open(QIODevice::WriteOnly) || fil.write(innhold) != innhold.size() || !fil.commit())
        AlvorligFeil(manglerFil());
    // Reached only after a successful commit, so the change is not announced before the new file
    // is in place.
    MarkerFilEndret(false, true, false);
}

// Matches the normal and the changed character alike, so a caller gets the same code for both.
// Null when no code has the character.
const Fravaerskode* FravaerskodeListe::Finn(char kode) const
{
    if (ingenKode(kode))
        return nullptr;
    for (const auto& k : m_koder)
        if (k.Internkode == kode || k.EndretInternkode == kode)
            return &k;
    return nullptr;
}

// Compares with the short name in Kode even when endret is set; that flag only selects which
// character is returned. Stored names lose their trailing blanks, but navn is trimmed only with
// endret, so otherwise it must come without them. Not found gives a blank, which Finn never
// matches.
char FravaerskodeListe::hentKode(const QByteArray& navn, bool bareAktive, bool endret) const
{
    QString soekt = TekstFraLagret(navn);
    if (endret)
        soekt = soekt.trimmed();
    soekt = StoreBokstaver(soekt);
    for (const auto& k : m_koder) {
        if (bareAktive && !k.ErAktiv())
            continue;
        if (kortnavn(k) == soekt)
            return endret ? k.EndretInternkode : k.Internkode;
    }
    return ' ';
}

char FravaerskodeListe::HentKode(const QByteArray& navn) const
{
    return hentKode(navn, false, false);
}

char FravaerskodeListe::HentAktivKode(const QByteArray& navn) const
{
    return hentKode(navn, true, false);
}

char FravaerskodeListe::HentEndretKode(const QByteArray& navn) const
{
    return hentKode(navn, false, true);
}

char FravaerskodeListe::HentAktivEndretKode(const QByteArray& navn) const
{
    return hentKode(navn, true, true);
}

QString FravaerskodeListe::HentVisningstekst(char kode) const
{
    // Unlike in Finn, 0 and "e" have a text here: the single mark made from Koder.EndretKode.
    // Blank shows nothing.
    if (kode == 0 || kode == 'e')
        return TekstFraLagret(QByteArray(1, MerkSomEndret(Koder.EndretKode)));
    if (kode == ' ')
        return {};
    for (const auto& k : m_koder) {
        if (k.Internkode == kode)
            return TekstFraLagret(k.Kode);
        if (k.EndretInternkode == kode)
            return TekstFraLagret(k.EndretKodenavn);
    }
    return {};
}

QString FravaerskodeListe::HentBeskrivelse(char kode) const
{
    const Fravaerskode* k = Finn(kode);
    return k ? TekstFraLagret(k->Tekst) : QString();
}

QString FravaerskodeListe::HentHvemErHvorTekst(char kode, bool alltid) const
{
    const Fravaerskode* k = Finn(kode);
    // Property bit 2 decides whether the short name may be shown; alltid overrides it. An unknown
    // code gives an empty text either way.
    if (k && (alltid || k->HarEgenskap(2)))
        return TekstFraLagret(k->Kode);
    return {};
}

int FravaerskodeListe::HentUtregning(char kode) const
{
    const Fravaerskode* k = Finn(kode);
    // 0 lies outside the classes 1 to 16, so it tells an unknown code apart.
    return k ? k->Utregning : 0;
}

bool FravaerskodeListe::ErLaastForAnsatt(char kode) const
{
    const Fravaerskode* k = Finn(kode);
    // Locked means that property bit 1 is clear, the bit LagMenyliste tests for changes. An
    // unknown code counts as not locked.
    return k && !k->HarEgenskap(1);
}

// The first pass wants both type and name, the second takes the first code of the reserve type.
// FinnSykKode thus looks for "SML" of type 2 and then for any code of type 3. Deleted codes count
// in both passes. navn must be in capitals, because only the stored name is converted.
char FravaerskodeListe::finnEtterNavnOgType(const char* navn, int navnType, int reserveType) const
{
    const QString soekt = QString::fromLatin1(navn);
    for (const auto& k : m_koder)
        if (k.Type == navnType && kortnavn(k) == soekt)
            return k.Internkode;
    for (const auto& k : m_koder)
        if (k.Type == reserveType)
            return k.Internkode;
    return ' ';
}

char FravaerskodeListe::FinnSykKode() const
{
    return finnEtterNavnOgType("SML", 2, 3);
}

char FravaerskodeListe::FinnFerieKode() const
{
    return finnEtterNavnOgType("FML", 9, 9);
}

char FravaerskodeListe::FinnIkkeTattLunsjKode() const
{
    // Deleted codes are passed over here, unlike in finnEtterNavnOgType.
    for (const auto& k : m_koder)
        if (k.ErAktiv() && k.HarEgenskap(5))
            return k.Internkode;
    return ' ';
}

std::pair<char, char> FravaerskodeListe::FinnLedigeKoder() const
{
    bool brukt[256] = {};
    for (const auto& k : m_koder) {
        // The cast keeps characters above 127 from becoming negative indexes where char is signed.
        brukt[static_cast<unsigned char>(k.Internkode)] = true;
        brukt[static_cast<unsigned char>(k.EndretInternkode)] = true;
    }
    // A place left at 0 means that no free character was found for it, as the search starts at 1.
    // With 1, 2 and 4 in use the answer is 3 and 5.
    char funnet[2] = {0, 0};
    int antall = 0;
    for (int c = 1; c < 256 && antall < 2; ++c) {
        if (c == ' ' || c == 'e' || brukt[c])
            continue;
        funnet[antall++] = static_cast<char>(c);
    }
    return {funnet[0], funnet[1]};
}

void FravaerskodeListe::LagMenyliste(QStringList& liste, bool alle, int hvilken) const
{
    for (const auto& k : m_koder) {
        if (!k.ErAktiv())
            continue;
        // Bit 0 is tested for hvilken 1 and bit 1 for other values; alle skips the test.
        if (!alle && !k.HarEgenskap(hvilken == 1 ? 0 : 1))
            continue;
        // Padding is removed so that a code stored as "F  " shows as "(F)".
        QByteArray kort = k.Kode;
        while (kort.endsWith(' '))
            kort.chop(1);
        liste << TekstFraLagret(k.Tekst + " (" + kort + ")");
    }
    // Norwegian collation puts æ, ø and å after z, which a plain comparison of character values
    // does not do in the right order. The whole list is sorted, including entries the caller had
    // already put there.
    QCollator sortering{QLocale(QLocale::NorwegianBokmal, QLocale::Norway)};
    sortering.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(liste.begin(), liste.end(), [&](const QString& a, const QString& b) { return sortering(a, b); });
}

// The lowest nonzero deletion day wins, and of equal days the first in the list. Null when no code
// is deleted.
const Fravaerskode* FravaerskodeListe::FinnEldsteSlettede() const
{
    const Fravaerskode* eldste = nullptr;
    for (const auto& k : m_koder)
        if (k.SlettetDato != 0 && (!eldste || k.SlettetDato < eldste->SlettetDato))
            eldste = &k;
    return eldste;
}
