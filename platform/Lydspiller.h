#pragma once

#include <QString>
#include <functional>
#include <memory>

// Plays a sound file without waiting for it to end. The programs install a maker of players built on
// the desktop's sound system; tests install a recorder; with none installed the program stays silent.
class Lydspiller {
public:
    virtual ~Lydspiller() = default;
    // Loads the file for playing; false when it cannot be played.
    virtual bool aapne(const QString& filnavn) = 0;
    // Starts the loaded sound and returns at once. Errors are the player's own concern.
    virtual void spill() = 0;

    using Fabrikk = std::function<std::unique_ptr<Lydspiller>()>;
    // A new player from the installed maker; nullptr when none is installed.
    static std::unique_ptr<Lydspiller> lag();
    // Installs the maker; an empty one leaves the program silent.
    static void settFabrikk(Fabrikk fabrikk);
};
