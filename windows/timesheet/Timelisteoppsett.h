#pragma once

#include <QMap>
#include <QRect>
#include <optional>

// The timesheet window's stored layout under "TimeListeVinduinnstillinger" of the user's settings.
struct Timelisteoppsett {
    static constexpr const char* Noekkel = "TimeListeVinduinnstillinger";

    std::optional<int> Bredde;
    std::optional<int> Hoyde;
    std::optional<int> PosVenstre;
    std::optional<int> PosTopp;
    bool Maksimert = false;
    QMap<int, int> Kolonnebredder; // column number to width
    bool VisManuelleEndringer = false;

    // Reads the values in their order; the first missing one ends the reading and what was read
    // stays. Widths are read for columns 1 to 14 (the date column keeps its own). A position off the
    // screen is pulled back to 30. False when the key does not exist.
    bool Les(const QRect& skjerm);
    // Writes every value and the widths of the columns given (0 to 14).
    void Lagre() const;
    static void Slett();
};
