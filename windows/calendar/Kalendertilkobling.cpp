/*
 * Makes an IcsKalender the active calendar when the settings choose it, owning the object here
 * while Kalender gets only a raw pointer, so connecting and disconnecting must keep the two in
 * step.
 */
#include "windows/calendar/Kalendertilkobling.h"

#include <memory>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Logg.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansattregister.h"
#include "platform/IcsKalender.h"

namespace {

std::unique_ptr<IcsKalender>& Tilkoblet()
{
    static std::unique_ptr<IcsKalender> kalender;
    return kalender;
}

} // namespace

bool KobleTilKalender(const QString& loggtekst)
{
    // Disconnecting first means that every return of false below leaves no calendar active, even
    // if one was before.
    KobleFraKalender();
    if (LesInnstilling(QStringLiteral("AVTALEBOK")).toUpper() != QLatin1String("OUTLOOK"))
        return false;
    const QString katalog = LesInnstilling(QStringLiteral("AVTALEBOK_KATALOG")).trimmed();
    // Only this failure is logged; another AVTALEBOK choice returns false silently.
    if (!IcsKalender::katalogLesbar(katalog)) {
        SkrivLogg({}, TekstTilLagret(loggtekst));
        return false;
    }
    // The program's own appointments are those of whoever is logged in.
    auto kalender =
        std::make_unique<IcsKalender>(katalog, [] { return InnloggetAnsatt ? int(InnloggetAnsatt->AnsattNr) : 0; });
    kalender->settVisning([](const TMineOutlookAvtaler& avtale) {
        const QString format = QStringLiteral("dd.MM.yyyy HH:mm");
        Brukergrensesnitt::aktivt().melding(avtale.Tekst + QStringLiteral("\n\nFra: ") + avtale.Fra.toString(format) +
                                            QStringLiteral("\nTil: ") + avtale.Til.toString(format));
    });
    Kalender::settAktiv(kalender.get());
    // Moving the unique_ptr keeps the object's address, so the pointer registered above stays
    // valid.
    Tilkoblet() = std::move(kalender);
    return true;
}

void KobleFraKalender()
{
    // Cleared before the reset, or the active pointer would briefly dangle.
    Kalender::settAktiv(nullptr);
    Tilkoblet().reset();
}
