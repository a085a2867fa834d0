#pragma once

#include <functional>

// Ending the process is a seam so that tests can observe a fatal path: a real program
// exits with the code, a test installs a handler that throws instead.
namespace Prosessavslutning {

using Handler = std::function<void(int kode)>;

// Ends the process with the code through the installed handler. If the handler returns,
// the process exits anyway: callers rely on this never returning.
[[noreturn]] void avslutt(int kode);

// Installs a handler; an empty handler restores std::exit.
void settHandler(Handler handler);

} // namespace Prosessavslutning
