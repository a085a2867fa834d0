#pragma once

#include <QString>

// Whether the file system under a folder carries byte-range locks to the file server. A network
// mount that keeps locks on the client cannot protect a data directory shared by several machines:
// every share mode and lock file then holds only on the machine that took it.
namespace Monteringssjekk {

// A description of the problem for the log, or an empty text when the mount is safe (a local file
// system, or a network mount whose locks reach the server). mountinfo is the text of
// /proc/self/mountinfo; empty means read it from the system.
QString laaserHoldesLokalt(const QString& katalog, const QString& mountinfo = {});

} // namespace Monteringssjekk
