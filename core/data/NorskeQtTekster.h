#pragma once

// Qt's own texts (the standard buttons of message boxes, the file, print and colour dialogs) in
// Norwegian Bokmål. Qt as Debian ships it has no Bokmål translation, so the programs carry their
// own; every program installs it at start-up, before its first window. True when it was loaded.
bool InstallerNorskeQtTekster();
