#pragma once

#include <QString>

// What the core must ask of a window goes through this seam: the programs install their own
// windows, tests install a recorder, and a program without windows writes to standard error.
class Brukergrensesnitt {
public:
    virtual ~Brukergrensesnitt() = default;

    // A plain message the user acknowledges.
    virtual void melding(const QString& tekst) = 0;
    // The picture beside a question's text.
    enum class Ikon { Ingen, Spoersmaal, Informasjon, Advarsel, Feil };

    // A yes/no question as its window gives it: the caption, the picture and the button that Enter
    // presses (Esc always answers no).
    struct Spoersmaal {
        QString tekst;
        QString tittel;
        Ikon ikon = Ikon::Spoersmaal;
        bool jaSomStandard = true;
    };

    // A message as its window gives it: the caption and the picture.
    struct Melding {
        QString tekst;
        QString tittel;
        Ikon ikon = Ikon::Informasjon;
    };
    // Where neither caption nor picture can be shown the plain message is given.
    virtual void meld(const Melding& melding) { this->melding(melding.tekst); }

    // A yes/no question captioned with the program's name; true for yes.
    virtual bool spoersmaal(const QString& tekst) = 0;
    // A question with its own caption, picture and preselected button; where none of them can be
    // shown the plain question is asked.
    virtual bool spoer(const Spoersmaal& spoersmaal) { return this->spoersmaal(spoersmaal.tekst); }
    // Shows a fatal error captioned "Alvorlig feil"; the caller ends the program afterwards.
    virtual void alvorligFeil(const QString& tekst) = 0;

    // The one instance in use; never null (a console fallback until a program installs its own).
    static Brukergrensesnitt& aktivt();
    // Installs an implementation owned by the caller; nullptr restores the console fallback.
    static void settAktivt(Brukergrensesnitt* grensesnitt);
};
