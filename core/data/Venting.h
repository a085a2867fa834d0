#pragma once

#include <functional>

// Waiting between retries and the random length of those waits are seams: a program keeps its
// windows alive while it waits, a test records the waits and never sleeps.
namespace Venting {

// Waits the given number of milliseconds through the installed waiter.
void vent(int millisekunder);
// The wait without an installed waiter: a plain sleep (a program with windows installs one that
// keeps them painted).
void standardVent(int millisekunder);
// A random whole number from fra to til inclusive, through the installed source.
int tilfeldig(int fra, int til);

using Venter = std::function<void(int millisekunder)>;
using Tilfeldig = std::function<int(int fra, int til)>;

// An empty function restores the default (standardVent; std::random_device seeded numbers).
void settVenter(Venter venter);
void settTilfeldig(Tilfeldig tilfeldig);

} // namespace Venting
