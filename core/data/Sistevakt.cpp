#include "core/data/Sistevakt.h"

#include <exception>
#include <new>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/Feilfangst.h"
#include "core/data/Filtilgang.h"
#include "core/data/Logg.h"
#include "core/data/Motortjenester.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"

QString AvbruttOperasjonTekst()
{
    try {
        throw;
    } catch (const TimelisteFeil& feil) {
        return feil.tekst();
    } catch (const Feilfangst::Feil& feil) {
        return feil.tekst();
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Ikke nok minne. Operasjonen ble avbrutt.");
    } catch (const std::exception& feil) {
        return QStringLiteral("Uventet feil: ") + QString::fromLocal8Bit(feil.what()) +
               QStringLiteral(". Operasjonen ble avbrutt.");
    } catch (...) {
        return QStringLiteral("Uventet feil. Operasjonen ble avbrutt.");
    }
}

void MeldAvbruttOperasjon()
{
    const QString tekst = AvbruttOperasjonTekst();
    Brukergrensesnitt::aktivt().melding(tekst);
    // The log may be out of reach for the same reason the operation failed (a share that went
    // away): it is then left alone rather than ending the program through its own error.
    try {
        if (LoggenKanNaas())
            SkrivLogg(Motortjenester::aktive().innloggetNavn(), TekstTilLagret(tekst));
    } catch (...) {
        if (ProgramAvsluttes)
            throw;
    }
}

bool ProgrammetAvsluttes()
{
    return ProgramAvsluttes;
}
