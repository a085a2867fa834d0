/*
 * Both polls work on shared state: the counter check refreshes Systemkontroll and moves
 * EgneTellere forward, while the message check overwrites MeldingVenter on each call.
 */
#include "clock/Endringspolling.h"

#include <algorithm>

#include "clock/Klokkeglobaler.h"
#include "core/data/AnsattStatus.h"
#include "core/data/Systemposter.h"

namespace {

constexpr qint64 MaksTimerperiodeMs = 24LL * 60 * 60 * 1000;

} // namespace

Endringer SjekkEndringsteller()
{
    Endringer e;
    if (!LesSystemKontroll(Systemkontroll, false))
        return e;
    // Tests for inequality, not greater-than, so a counter that wraps from 255 to 0 still counts
    // as changed.
    const auto sjekk = [](std::uint8_t fil, std::uint8_t& sett) {
        const bool endret = fil != sett;
        sett = fil;
        return endret;
    };
    e.ansatte = sjekk(Systemkontroll.AnsattfilEndret, EgneTellere.AnsattfilEndret);
    e.fravaerskoder = sjekk(Systemkontroll.FKoderfilEndret, EgneTellere.FKoderfilEndret);
    e.grupper = sjekk(Systemkontroll.GruppefilEndret, EgneTellere.GruppefilEndret);
    return e;
}

void SjekkNyMelding()
{
    AnsattStatus::Post post{};
    AnsattStatus status;
    MeldingVenter = Statusfil.erAapen() && Statusfil.lesPost(PostkasseAnsattNr, post.data()) &&
                    PakkUtStatus(post.data(), AnsattStatus::Storrelse, status) && status.NyMelding != 0;
}

int Timerperiode(int sekunder, int faktor)
{
    if (sekunder <= 0 || faktor <= 0)
        return 0;
    // Widened before multiplying: 3000000 seconds times 1000 is 3000000000, beyond int, and is cut
    // to 86400000.
    return static_cast<int>(std::min(static_cast<qint64>(sekunder) * faktor, MaksTimerperiodeMs));
}
