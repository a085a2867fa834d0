#pragma once

#include <QString>

// The folder of the current user where the report programs put their workbooks and CSV files.
// Reports hold personal data, so the folder is the user's own (mode 0700) and never a folder that
// other users share.
struct Rapportmappe {
    QString sti;  // empty when the folder cannot be used
    QString feil; // the reason, for the user

    // Makes the folder when it is missing; refuses a symbolic link, something that is no folder
    // and a folder owned by another user.
    static Rapportmappe hent();
};
