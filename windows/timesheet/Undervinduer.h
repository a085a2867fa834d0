#pragma once

// The hand-over from the timesheet window to the windows it opens from its menus: per window what
// is checked first, what the window is given and what the timesheet does once it is closed. The
// rules here hold no widgets; TVisetid::AapneUndervindu is the one way the timesheet opens them.
//
// Adding a sub-window:
// 1. Add its value to Undervinduer::Vindu and its line to Undervinduer::Rad (the menu item's
//    caption without "&", the check before, whether the hourglass shows while it prepares, and the
//    step after). The timesheet finds the menu item by that caption.
// 2. The program, or the room that has the window, installs the opener with Undervinduer::SettVindu
//    at start; the opener builds the window from the Overlevering (owner, employee, day, month,
//    year), calls klar() once it is prepared, shows it modally and lets it go when it returns.
// 3. Until an opener is installed the menu item stays disabled; tests install a scripted window.

#include <QString>
#include <functional>

#include "core/engine/Ansatt.h"

class QWidget;

class Undervinduer {
public:
    enum class Vindu {
        Arbeidstid,       // "Vis arbeidstid..." and the date column's "Vis gjeldende arbeidstid"
        Fravaersoversikt, // "Vis fraværsoversikt for hele året...", the day totals' "Vis detaljer"
        Prosjekttimer,    // hours per project (Ctrl+Alt+P)
        Statistikk,       // "Vis statistikk"
        Utskrift,         // "Skriv ut..."
        FramtidigFravaer, // "Framtidig ferie og fravær"
        Fargekoder,       // "Vis mulige fargekoder for dato kolonnen"
        Hjelp,            // "Bruk av timelisten"
    };
    static constexpr Vindu AlleVinduer[] = {
        Vindu::Arbeidstid, Vindu::Fravaersoversikt, Vindu::Prosjekttimer, Vindu::Statistikk,
        Vindu::Utskrift,   Vindu::FramtidigFravaer, Vindu::Fargekoder,    Vindu::Hjelp};

    enum class Foer {
        Ingenting,  // opens at once
        LukkOk,     // the timesheet's save question first (TimeListeLukkOk asking); false stops
        IkkeSyk100, // on a 100 % sick day a beep and a message instead
    };
    enum class Etter {
        Ingenting,
        LesInnMaaned,        // the month read again from its file: the window may have used the buffers
        LesInnOgTegnOmDager, // as LesInnMaaned, and the day grid repainted
        Frigi,               // the window is let go
    };

    struct Rad {
        QString handling; // the menu item's caption without "&"
        Foer foer = Foer::Ingenting;
        bool timeglass = false; // the hourglass while the window prepares
        Etter etter = Etter::Ingenting;
    };
    static Rad RadFor(Vindu vindu);

    // What the opened window gets.
    struct Overlevering {
        QWidget* eier = nullptr; // the timesheet window, which owns the modal window
        AnsattPtr ansatt = nullptr;
        int dag = 1; // the selected day
        int mnd = 1; // the month and year shown
        int aar = 2000;
        std::function<void()> klar; // the window is prepared: the hourglass goes
    };
    using Aapner = std::function<void(const Overlevering&)>;

    // Installed by whoever has the window; an empty opener takes it away again.
    static void SettVindu(Vindu vindu, Aapner aapner);
    static bool HarVindu(Vindu vindu);
    static const Aapner& VinduFor(Vindu vindu);

    // What the hand-over asks of the timesheet window around it.
    struct Vert {
        std::function<bool(bool)> timeListeLukkOk; // TimeListeLukkOk(asking)
        std::function<bool()> syk100;              // the selected day is a 100 % sick day
        std::function<void(const QString&)> avvis; // beep and message
        std::function<void()> timeglassPaa;
        std::function<void()> timeglassAv;
        std::function<void()> lesInnMaaned;
        std::function<void()> tegnOmDager;
    };

    static inline const QString Syk100Tekst = QStringLiteral("Ingen arbeidstid er definert. Du er 100% sykemeldt.");

    // The hand-over itself: the row's check, then the window (with the hourglass while it prepares
    // when the row wants it), then the row's step after. Every way out, an error thrown inside the
    // window included, puts the cursor back and runs the step after; the error then goes on.
    // False when the check stopped it and no window was opened.
    static bool Aapne(const Rad& rad, const Vert& vert, Overlevering overlevering, const Aapner& aapner);
};
