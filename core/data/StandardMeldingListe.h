#pragma once

#include <QStringList>
#include <list>

#include "core/data/StandardMelding.h"

// The predefined switchboard messages. The list runs in the reverse order of "MNUMMER.DTA":
// reading puts every record at the head, and saving writes from the head, so each read and save
// turns the file's order round.
class StandardMeldingListe {
public:
    // The editor raises and lowers the count itself and stamps a new message's Nummer with it;
    // reading sets it to the number of messages read. Emptying leaves it alone.
    int Antall = 0;
    std::list<StandardMelding> Meldinger; // head first

    // Back to an empty list with a count of 0.
    void InitStdMeldinger();
    void TomStdMeldinger();
    // Reads "MNUMMER.DTA" in place of what the list held, creating an empty file when there is
    // none; fatal when the file can be neither opened nor created.
    void LesStdMeldinger();
    // Writes the whole file from the head of the list, through a temporary file in the same
    // folder; fatal when it cannot be written.
    void LagreStdMeldinger() const;
    // Appends every Tekst, in list order, as shown.
    void StdMeldingTekster(QStringList& liste) const;

    static QString Filnavn();
};

// The program's list: empty until the program reads it.
extern StandardMeldingListe StandardMeldinger;
