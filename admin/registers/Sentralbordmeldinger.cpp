/*
 * Reads, adds, changes and deletes standard messages in a list the caller owns, and saves the
 * whole list after each change.
 */
#include "admin/registers/Sentralbordmeldinger.h"

#include "core/data/StandardMeldingListe.h"
#include "core/data/Tegnsett.h"

void LesSentralbordmeldinger(StandardMeldingListe& liste)
{
    liste.TomStdMeldinger();
    liste.InitStdMeldinger();
    liste.LesStdMeldinger();
}

void NySentralbordmelding(StandardMeldingListe& liste)
{
    StandardMelding melding;
    ++liste.Antall;
    melding.Nummer = QByteArray::number(liste.Antall).left(StandardMelding::NummerLengde);
    melding.Tekst = TekstTilLagret(QStringLiteral("Ny melding"));
    liste.Meldinger.push_front(melding);
    liste.LagreStdMeldinger();
}

void EndreSentralbordmelding(StandardMeldingListe& liste, StandardMelding& melding, const QString& tekst)
{
    melding.Tekst = TekstTilLagret(tekst).left(StandardMelding::TekstLengde);
    liste.LagreStdMeldinger();
}

void SlettSentralbordmelding(StandardMeldingListe& liste, const StandardMelding& melding)
{
    // The message is found by its address, not by number or text, so it must be the element in the
    // list itself; a copy matches nothing and nothing is saved. The erase invalidates the
    // iterator, so the loop is left at once.
    for (auto it = liste.Meldinger.begin(); it != liste.Meldinger.end(); ++it)
        if (&*it == &melding) {
            liste.Meldinger.erase(it);
            --liste.Antall;
            liste.LagreStdMeldinger();
            return;
        }
}
