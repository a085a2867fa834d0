#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <array>
#include <memory>
#include <optional>

class QSettings;

// Per-user values of all programs, in one settings file (QSettings, INI format, user scope).
// A key of the old registry layout is a group here, a value name a key; names are matched
// without regard to case and a "/" or "\" inside a name cannot split it.

// The settings store of the current user (objects of one process share what they hold).
std::unique_ptr<QSettings> KorvantaInnstillinger();
// The normal form of a key or value name in the store.
QString Innstillingsnavn(const QString& navn);

QString LesRegisterTekst(const QString& navn);
void SkrivRegisterTekst(const QString& navn, const QString& tekst);
void SlettRegisterNoekkel(const QString& noekkel);

// The stored layout of a window. Values are restored in this order and a missing value stops
// the restoring there, so anything after it stays unset.
struct Vindusoppsett {
    std::optional<int> Bredde;
    std::optional<int> Hoyde;
    std::optional<int> PosVenstre;
    std::optional<int> PosTopp;
    bool Maksimert = false;
    QList<int> Kolonnebredder;      // grid columns from 0
    std::optional<int> Listebredde; // list view
    QList<int> Listekolonnebredder;
};

// True when the key exists. gridKolonner and listeKolonner give how many column widths the
// window has (-1: no grid or no list view). A window outside the screen is pulled back to 30.
bool HentVindusPosisjon(const QString& noekkel, const QRect& skjerm, int gridKolonner, int listeKolonner,
                        Vindusoppsett& oppsett);
void LagreVindusPosisjon(const QString& noekkel, const Vindusoppsett& oppsett);
// The position rule alone: left or top of 30 for a window outside the screen.
void TrekkInnPaaSkjerm(const QRect& skjerm, int& venstre, int& topp);

// The period choices of the statistics window: the pager page and the nine combo boxes
// Uke1..Uke3, Mnd1..Mnd3, Aar1..Aar3.
struct Periodevalg {
    std::optional<int> ActivePage;
    std::array<std::optional<int>, 9> Valg;
};
bool HentPeriodevalg(int n, const QString& noekkel, Periodevalg& valg);
void LagrePeriodevalg(int n, const QString& noekkel, const Periodevalg& valg);
