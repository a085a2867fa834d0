#include "core/data/Aarstotaler.h"

#include <algorithm>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/Filpublisering.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Lesemodus.h"
#include "core/data/Motortjenester.h"
#include "core/data/Skrivejournal.h"
#include "core/data/Systemposter.h"
#include "core/data/Timelistefil.h"

AarsTotal AarstotalBuffer;

namespace {

// The highest employee number a year-total file is ever extended to.
constexpr int HoyesteUtvidelse = 5000;
// Everybody started the year 2001 with the same incoming holiday balance.
constexpr int Aar2001 = 2001;
constexpr std::uint8_t Feriesaldo2001 = 23;

QByteArray nyePoster(qint64 antall, std::uint8_t feriesaldo)
{
    AarsTotal ny;
    NullstillAarstotal(ny);
    ny.InngaaendeFeriesaldo = feriesaldo;
    AarsTotal::Buffer b;
    PakkAarsTotal(ny, b);
    QByteArray bytes;
    bytes.reserve(antall * AarsTotal::Storrelse);
    for (qint64 i = 0; i < antall; ++i)
        bytes.append(reinterpret_cast<const char*>(b.data()), AarsTotal::Storrelse);
    return bytes;
}

// Appends new records until record ansattnr exists. The count is taken under the append lock, so
// two programs extending the file at once never write over a record the other has filled since.
void utvidTil(const QString& filnavn, int ansattnr)
{
    TypetFil fil;
    if (!AapneFil(fil, AarsTotal::Storrelse, filnavn, LesSkrivDelAlle))
        AlvorligFeil(QStringLiteral("[38] Finner ikke filen ") + filnavn);
    TilleggsLaas laas(fil);
    const qint64 antall = fil.antallPoster();
    if (antall > ansattnr)
        return;
    if (!SkrivSamlet(fil, antall * AarsTotal::Storrelse,
                     nyePoster(ansattnr - antall + 1, FastData.StdInngaaendeFeriesaldo)))
        IOFeil();
}

} // namespace

QString HentAarstotalfilnavn(int aar)
{
    return DataFilNavn(QStringLiteral("TOT%1.DTA").arg(aar, 4, 10, QLatin1Char('0')));
}

void NullstillAarstotal(AarsTotal& post)
{
    post = AarsTotal{};
    post.InngaaendeFeriesaldo = FastData.StdInngaaendeFeriesaldo;
}

void LesAarstotal(int ansattnr, int aar)
{
    const QString filnavn = HentAarstotalfilnavn(aar);
    // A second round reads the file another program created meanwhile; a third would mean the
    // name can be neither opened nor created.
    for (int runde = 0; runde < 2; ++runde) {
        TypetFil fil;
        if (AapneFil(fil, AarsTotal::Storrelse, filnavn, LesDelAlle)) {
            AarsTotal::Buffer b;
            if (fil.lesPost(ansattnr, b.data())) {
                AarstotalBuffer = PakkUtAarsTotal(b);
                return;
            }
            // A program that only reads takes what the extension would have written.
            if (Lesemodus::aktiv() && ansattnr >= fil.antallPoster()) {
                NullstillAarstotal(AarstotalBuffer);
                return;
            }
            if (ansattnr > HoyesteUtvidelse)
                AlvorligFeil(QStringLiteral("[629b] Klarer ikke utvide årstotalerfil >5000"));
            if (ansattnr < fil.antallPoster()) {
                throw TimelisteFeil(QStringLiteral(
                    "[630b] Klarer ikke utvide årstotalerfil. Notèr feilen og ta kontakt med leverandør."));
            }
            fil.lukk();
            utvidTil(filnavn, ansattnr);
            NullstillAarstotal(AarstotalBuffer);
            return;
        }

        // A new file holds a record for every employee, and for this one even when he is not yet
        // in the register, so no record is left as a gap of zero bytes.
        const std::uint8_t feriesaldo = aar == Aar2001 ? Feriesaldo2001 : FastData.StdInngaaendeFeriesaldo;
        // ... and what a new file would have held.
        if (Lesemodus::aktiv()) {
            NullstillAarstotal(AarstotalBuffer);
            AarstotalBuffer.InngaaendeFeriesaldo = feriesaldo;
            return;
        }
        int antall = Motortjenester::aktive().hoyesteAnsattnummer() + 1;
        if (ansattnr <= HoyesteUtvidelse)
            antall = std::max(antall, ansattnr + 1);
        if (OpprettFilEksklusivt(filnavn, nyePoster(antall, feriesaldo)) && ansattnr < antall) {
            NullstillAarstotal(AarstotalBuffer);
            AarstotalBuffer.InngaaendeFeriesaldo = feriesaldo;
            return;
        }
        // Another program created the file first (or the number is beyond it): read it from there.
    }
    AlvorligFeil(QStringLiteral("Finner ikke Årstotal-filen ") + filnavn + QStringLiteral(" !"));
}

void SkrivAarstotal(int ansattnr, int aar)
{
    const QString filnavn = HentAarstotalfilnavn(aar);
    if (!FilFinnes(filnavn))
        AlvorligFeil(QStringLiteral("Finner ikke Årstotal-filen ") + filnavn + QStringLiteral(" !"));
    AarsTotal::Buffer b;
    PakkAarsTotal(AarstotalBuffer, b);
    if (!SkrivPostGjennomJournal(ansattnr, filnavn, AarsTotal::Storrelse, ansattnr, b.data()))
        IOFeil();
}

void LeggTilAarstotalRecord(int aar)
{
    const QString filnavn = HentAarstotalfilnavn(aar);
    TypetFil fil;
    if (!AapneFil(fil, AarsTotal::Storrelse, filnavn, LesSkrivDelAlle))
        AlvorligFeil(QStringLiteral("[38] Finner ikke filen ") + filnavn);
    NullstillAarstotal(AarstotalBuffer);
    AarsTotal::Buffer b;
    PakkAarsTotal(AarstotalBuffer, b);
    TilleggsLaas laas(fil);
    if (!fil.skrivPost(fil.antallPoster(), b.data()))
        IOFeil();
}

void UtvidAarstotalfilTil(int ansattnr, int aar)
{
    utvidTil(HentAarstotalfilnavn(aar), ansattnr);
}

bool FinnesAarstotalRecord(int ansattnr, int aar)
{
    TypetFil fil;
    if (!AapneFil(fil, AarsTotal::Storrelse, HentAarstotalfilnavn(aar), LesDelAlle))
        return false;
    AarsTotal::Buffer b;
    if (!fil.lesPost(ansattnr, b.data()))
        return false;
    AarstotalBuffer = PakkUtAarsTotal(b);
    return true;
}

bool KopierAarstotalRecord(const QString& kildefil, const QString& maalfil, int kildeNr, int maalNr)
{
    const auto kanIkkeAapne = [](const QString& filnavn) {
        Brukergrensesnitt::aktivt().melding(QStringLiteral("Feil. Klarer ikke åpne filen ") + filnavn);
        return false;
    };
    AarsTotal::Buffer b;
    {
        TypetFil kilde;
        if (!AapneFil(kilde, AarsTotal::Storrelse, kildefil, LesDelAlle))
            return kanIkkeAapne(kildefil);
        if (!kilde.lesPost(kildeNr, b.data()))
            return false;
    }
    AarstotalBuffer = PakkUtAarsTotal(b);
    TypetFil maal;
    if (!AapneFil(maal, AarsTotal::Storrelse, maalfil, LesSkrivDelAlle))
        return kanIkkeAapne(maalfil);
    return maal.skrivPost(maalNr, b.data());
}
