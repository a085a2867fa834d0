#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "core/engine/Ansatt.h"

// The rules of attaching employees to working-time groups, free of any window: checking what was
// chosen, changing one period with its rollback, and creating periods for one or several
// employees with the questions an overlap raises. The attach dialog only gathers the choice,
// asks the questions and shows the answers.

// What the dialog holds when OK is pressed.
struct Tilknytningsvalg {
    bool sykemelding = false;
    bool tidsavgrenset = false; // working time: the second choice
    bool prosentsats = true;    // sick leave: "Prosentsats" rather than another working time
    QString prosentTekst;       // sick leave
    int gruppeNr = 0;           // 0 when the group list is not shown
    QDate fra;
    QDate til;
    int turnusStart = 0;      // day serial of the chosen Monday, 0 for none
    bool turnusValgt = false; // a rota start was chosen in this dialog
    bool turnusMulig = true;  // "&Turnus start" is enabled
    bool flereAnsatte = false;
};

// The kind of period the choice makes.
int TilknytningsArt(const Tilknytningsvalg& v);
// Is this main working time: dates without year.
bool ErHovedarbeidstid(const Tilknytningsvalg& v);

// The refusal of the choice before anything changes (with a beep), or empty. The sick percentage
// is read into prosent.
QString SjekkTilknytning(const Tilknytningsvalg& v, float& prosent, bool endring);

// Does the main working time cross the year end: its to-date (day and month) before its from-date.
bool KrysserAarsskiftet(const QDate& fra, const QDate& til);

// Changes the period to the choice (taken out and put in again); on an overlap the old period is
// put back unchanged and the overlap message is the answer. The period's new address is given
// back (the old one is gone once it was taken out).
struct Endringsresultat {
    QString feil;
    GruppePtr periode = nullptr;
};
Endringsresultat EndreTilknytning(Ansatt& ansatt, GruppePtr periode, const Tilknytningsvalg& v, float prosent);

// How the question about an overlap was answered.
enum class Svar { Ja = 1, JaTilAlt = 2, Nei = 3, Avbryt = 4 };

// One employee: "lagret" the employee changed and must be saved; "lukk" the dialog closes;
// "feil" a refusal to show while the dialog stays.
struct Opprettelse {
    bool lagret = false;
    bool lukk = false;
    QString feil;
};
// The question for a working-time overlap answers Ja, Nei or Avbryt.
Opprettelse OpprettForEn(Ansatt& ansatt, const Tilknytningsvalg& v, float prosent,
                         const std::function<Svar(const QString& tekst)>& spoer);

// Several employees in list order: the question (Ja, JaTilAlt, Nei, Avbryt) is asked for each
// overlap until "&Ja til &alt"; each changed employee is handed to lagre at once.
struct Flereresultat {
    int lagret = 0;
    bool stoppet = false;
};
Flereresultat OpprettForFlere(const std::vector<AnsattPtr>& ansatte, const Tilknytningsvalg& v, float prosent,
                              const std::function<void(const Ansatt&)>& behandler,
                              const std::function<Svar(const Ansatt&)>& spoer,
                              const std::function<void(Ansatt&)>& lagre);

// "Turnusuke nr " and the rota week of the date for a period starting its rota on the day serial.
QString TurnusukeTekst(int turnusStart, int antallUker, const QDate& dato);

extern const QString OverlappSykemelding;
extern const QString OverlappArbeidstid;
