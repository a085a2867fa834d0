/*
 * Keeps a table of installed window openers and runs the hand-over when one is opened. A row says
 * what to check first and what to do afterwards, the host's functions carry that out, and the
 * opener shows the window in between. The opener must be modal, because the step after runs as
 * soon as it returns.
 */
#include "windows/timesheet/Undervinduer.h"

#include <QHash>

namespace {

// A static inside the function is created at first use, so an opener can be installed during
// start-up whatever the order of initialisation.
QHash<int, Undervinduer::Aapner>& Installerte()
{
    static QHash<int, Undervinduer::Aapner> aapnere;
    return aapnere;
}

} // namespace

Undervinduer::Rad Undervinduer::RadFor(Vindu vindu)
{
    switch (vindu) {
    case Vindu::Arbeidstid:
        return {QStringLiteral("Vis arbeidstid..."), Foer::IkkeSyk100, false, Etter::Ingenting};
    case Vindu::Fravaersoversikt:
        return {QStringLiteral("Vis fraværsoversikt for hele året..."), Foer::LukkOk, true, Etter::LesInnMaaned};
    case Vindu::Prosjekttimer:
        return {QStringLiteral("prosjekttimer"), Foer::LukkOk, false, Etter::LesInnMaaned};
    case Vindu::Statistikk:
        return {QStringLiteral("Vis statistikk"), Foer::LukkOk, false, Etter::LesInnMaaned};
    case Vindu::Utskrift:
        return {QStringLiteral("Skriv ut..."), Foer::Ingenting, false, Etter::Frigi};
    case Vindu::FramtidigFravaer:
        return {QStringLiteral("Framtidig ferie og fravær"), Foer::LukkOk, false, Etter::LesInnOgTegnOmDager};
    case Vindu::Fargekoder:
        return {QStringLiteral("Vis mulige fargekoder for dato kolonnen"), Foer::Ingenting, false, Etter::Ingenting};
    case Vindu::Hjelp:
        return {QStringLiteral("Bruk av timelisten"), Foer::Ingenting, false, Etter::Ingenting};
    }
    return {};
}

void Undervinduer::SettVindu(Vindu vindu, Aapner aapner)
{
    if (aapner)
        Installerte().insert(static_cast<int>(vindu), std::move(aapner));
    else
        Installerte().remove(static_cast<int>(vindu));
}

bool Undervinduer::HarVindu(Vindu vindu)
{
    return Installerte().contains(static_cast<int>(vindu));
}

// Returns a reference into the table, or to a lasting empty opener when none is installed. Do not
// hold on to it across a call to SettVindu, which may move or remove the entry.
const Undervinduer::Aapner& Undervinduer::VinduFor(Vindu vindu)
{
    static const Aapner ingen;
    const auto funnet = Installerte().constFind(static_cast<int>(vindu));
    return funnet == Installerte().cend() ? ingen : *funnet;
}

bool Undervinduer::Aapne(const Rad& rad, const Vert& vert, Overlevering overlevering, const Aapner& aapner)
{
    switch (rad.foer) {
    case Foer::Ingenting:
        break;
    case Foer::LukkOk:
        if (!vert.timeListeLukkOk(true))
            return false;
        break;
    case Foer::IkkeSyk100:
        if (vert.syk100()) {
            vert.avvis(Syk100Tekst);
            return false;
        }
        break;
    }
    if (!aapner)
        return false;

    bool timeglass = false;
    // Runs both from klar() and from the step after; the flag makes the second call do nothing, so
    // the hourglass is taken off once for each time it was put on.
    auto timeglassAv = [&] {
        if (timeglass && vert.timeglassAv)
            vert.timeglassAv();
        timeglass = false;
    };
    if (rad.timeglass && vert.timeglassPaa) {
        vert.timeglassPaa();
        timeglass = true;
    }
    // The function refers to local variables of this call, so an opener must not keep klar for use
    // after it has returned.
    overlevering.klar = timeglassAv;
    auto etterpaa = [&] {
        timeglassAv();
        switch (rad.etter) {
        case Etter::Ingenting:
        case Etter::Frigi: // the opener lets its window go when it returns
            break;
        case Etter::LesInnMaaned:
            vert.lesInnMaaned();
            break;
        case Etter::LesInnOgTegnOmDager:
            vert.lesInnMaaned();
            vert.tegnOmDager();
            break;
        }
    };
    try {
        aapner(overlevering);
    } catch (...) {
        // The step after also runs on an error, because the window may already have changed the
        // shared buffers before it threw.
        etterpaa();
        throw;
    }
    etterpaa();
    return true;
}
