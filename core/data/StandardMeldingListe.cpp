/*
 * Loads the message file into a list, hands out its texts and writes the list back as a complete
 * new file. Saving goes by the list itself and never looks at Antall, while the texts are
 * converted from their stored form only when they are handed out.
 */
#include "core/data/StandardMeldingListe.h"

#include <QSaveFile>

#include "core/data/Filpublisering.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Tegnsett.h"
#include "core/data/TypetFil.h"

StandardMeldingListe StandardMeldinger;

namespace {

// Does not return, so neither reading nor saving has a path onwards after it.
[[noreturn]] void manglerFil()
{
    AlvorligFeil(QStringLiteral("[8] Finner ikke filen MNUMMER.DTA."));
}

} // namespace

QString StandardMeldingListe::Filnavn()
{
    return DataFilNavn(QStringLiteral("MNUMMER.DTA"));
}

void StandardMeldingListe::InitStdMeldinger()
{
    Antall = 0;
    Meldinger.clear();
}

void StandardMeldingListe::TomStdMeldinger()
{
    Meldinger.clear();
}

void StandardMeldingListe::LesStdMeldinger()
{
    TypetFil fil;
    if (!AapneFil(fil, StandardMelding::Storrelse, Filnavn(), LesDelAlle)) {
        // Created under a temporary name and published without replacing, so a program creating
        // it at the same moment cannot empty a list another has just saved.
        OpprettFilEksklusivt(Filnavn(), {});
        // Tried whether or not the creation succeeded: another program may have made the file in
        // between, and then its messages are the ones read.
        if (!AapneFil(fil, StandardMelding::Storrelse, Filnavn(), LesDelAlle))
            manglerFil();
    }
    // A second read would otherwise chain the file's messages in front of the first read's.
    Meldinger.clear();
    const qint64 antall = fil.antallPoster();
    int lest = 0;
    for (qint64 nr = 0; nr < antall; ++nr) {
        StandardMelding::Post post{};
        StandardMelding melding;
        if (!fil.lesPost(nr, post.data()) || !PakkUtStdMelding(post.data(), StandardMelding::Storrelse, melding))
            break;
        Meldinger.push_front(melding);
        ++lest;
    }
    Antall = lest;
}

void StandardMeldingListe::LagreStdMeldinger() const
{
    QByteArray innhold;
    innhold.reserve(static_cast<qsizetype>(Meldinger.size()) * StandardMelding::Storrelse);
    for (const StandardMelding& melding : Meldinger) {
        StandardMelding::Post post{};
        PakkStdMelding(melding, post);
        innhold.append(reinterpret_cast<const char*>(post.data()), StandardMelding::Storrelse);
    }
    // The old file stays in place until commit succeeds, so a write that fails halfway leaves the
    // former messages on disk.
    QSaveFile fil(Filnavn());
    if (!fil.open(QIODevice::WriteOnly) || fil.write(innhold) != innhold.size() || !fil.commit())
        manglerFil();
}

void StandardMeldingListe::StdMeldingTekster(QStringList& liste) const
{
    for (const StandardMelding& melding : Meldinger)
        liste << TekstFraLagret(melding.Tekst);
}
