#include "core/engine/Statusendring.h"

#include "core/data/Filtilgang.h"
#include "core/data/TypetFil.h"
#include "core/engine/Ansatt.h"

bool EndreStatus(Ansatt& ansatt, const std::function<void(AnsattStatus&)>& endring)
{
    TypetFil fil;
    if (!AapneFil(fil, AnsattStatus::Storrelse, StatusFilnavn(), LesSkrivDelAlle))
        AlvorligFeil(QStringLiteral("[8F] Finner ikke filen ") + StatusFilnavn());
    const PostLaas laas(fil, ansatt.AnsattNr);
    AnsattStatus::Post post{};
    AnsattStatus fersk;
    if (!fil.lesPost(ansatt.AnsattNr, post.data()) || !PakkUtStatus(post.data(), AnsattStatus::Storrelse, fersk))
        return false;
    endring(fersk);
    PakkStatus(fersk, post);
    if (!fil.skrivPost(ansatt.AnsattNr, post.data()))
        AlvorligFeil(QStringLiteral("Ukjent I/O feil : ") + StatusFilnavn());
    endring(ansatt.Status);
    return true;
}
