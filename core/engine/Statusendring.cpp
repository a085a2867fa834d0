#include "core/engine/Statusendring.h"

#include <QByteArray>

#include "core/data/Filtilgang.h"
#include "core/data/Skrivejournal.h"
#include "core/engine/Ansatt.h"

bool EndreStatus(Ansatt& ansatt, const std::function<void(AnsattStatus&)>& endring)
{
    if (!FilFinnes(StatusFilnavn()))
        AlvorligFeil(QStringLiteral("[8F] Finner ikke filen ") + StatusFilnavn());
    const int nr = ansatt.AnsattNr;
    // A number the file holds no record for is never given one here.
    AnsattStatus lest;
    if (!LesStatusRecord(nr, lest))
        return false;
    // Read again under the record's lock when the write is made; only the changed fields are ours, so
    // a replay of his journal puts back no more than that either.
    const auto flett = [endring, lest](QByteArray& post) {
        AnsattStatus fersk = lest;
        if (post.size() >= AnsattStatus::Storrelse)
            PakkUtStatus(reinterpret_cast<const unsigned char*>(post.constData()), AnsattStatus::Storrelse, fersk);
        const AnsattStatus foer = fersk;
        endring(fersk);
        AnsattStatus::Post pakket{};
        PakkStatus(fersk, pakket);
        post = QByteArray(reinterpret_cast<const char*>(pakket.data()), AnsattStatus::Storrelse);
        return UlikeStatusfelter(foer, fersk);
    };
    const qint64 posisjon = qint64(nr) * AnsattStatus::Storrelse;
    if (Skrivejournal* journal = Skrivejournal::aktiv(nr)) {
        journal->leggTilFletting(StatusFilnavn(), posisjon, AnsattStatus::Storrelse, flett);
    } else {
        Skrivejournal egen(nr);
        egen.leggTilFletting(StatusFilnavn(), posisjon, AnsattStatus::Storrelse, flett);
        egen.fullfoer();
    }
    endring(ansatt.Status);
    return true;
}
