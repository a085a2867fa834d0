#include "core/data/Sistevakt.h"

#include <exception>
#include <new>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/Filtilgang.h"
#include "core/data/Logg.h"
#include "core/data/Motortjenester.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"

void MeldAvbruttOperasjon()
{
    QString tekst;
    try {
        throw;
    } catch (const TimelisteFeil& feil) {
        tekst = feil.tekst();
    } catch (const std::bad_alloc&) {
        tekst = QStringLiteral("Ikke nok minne. Operasjonen ble avbrutt.");
    } catch (const std::exception& feil) {
        tekst = QStringLiteral("Uventet feil: ") + QString::fromLocal8Bit(feil.what()) +
                QStringLiteral(". Operasjonen ble avbrutt.");
    } catch (...) {
        tekst = QStringLiteral("Uventet feil. Operasjonen ble avbrutt.");
    }
    // The log may be out of reach for the same reason the operation failed: the message is shown
    // whatever happens to the log line.
    try {
        SkrivLogg(Motortjenester::aktive().innloggetNavn(), TekstTilLagret(tekst));
    } catch (...) {
    }
    Brukergrensesnitt::aktivt().melding(tekst);
}

bool ProgrammetAvsluttes()
{
    return ProgramAvsluttes;
}
