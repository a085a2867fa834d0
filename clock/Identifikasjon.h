#pragma once

#include <QString>

#include "core/engine/Ansatt.h"

// Finding the person at the time clock: by card or login string, by the operating-system user,
// and by the personal code handed to the program at start.

// Looks the text up as a card or login string, without regard to case. Exact match, or with
// prefiks a card string that begins with the text. Card strings holding "\" are domain logins
// and are skipped unless domeneinnlogging; inactive employees are skipped unless
// inkluderInaktive. With a name the match counts only for an employee with right 7 or 9 whose
// full name equals it. The employee found is given back even when the name does not match.
bool FinnAnsattMedKort(const QString& kode, AnsattPtr& funnet, bool prefiks, bool domeneinnlogging,
                       bool inkluderInaktive, const QString& navn = {});

// The letter occurs, in either case, in the card string of some active employee.
bool ErTegnIKortkode(QChar tegn);

// The employee whose card string (4 characters or more, no domain logins) the typed keys end
// with, tried from the shortest ending up; nullptr when none.
AnsattPtr SjekkKortbuffer(const QString& tastet);

// The login name of the user running the program; "Unknown" when it cannot be found.
QString HentWindowsBruker();
// His full name from the user database (the first comma-separated field); empty when none.
QString HentFulltNavnForBruker();
// Whole hours east of UTC of the standard (not summer) time of this machine.
int HentTidssone();

// The one employee whose full name equals the name (ignoring case and surrounding blanks);
// nullptr when none or when several share it, so a name never picks one of two people.
AnsattPtr FinnEntydigAnsattMedNavn(const QString& navn);

// The personal code given at start: the KODE setting, else the environment variable
// KORVANTA_KODE (which other local users cannot read, unlike a command line). Empty when none.
QString HentStartkode();
