#pragma once

#include <QByteArray>

class List;

// Re-reading a group's plans for an editor. The readers of the group files leave what is in memory
// when a file is missing, but a missing week plan or special-day file means an empty one (its
// writer deletes the file when nothing is left): an editor that kept the old content would show
// another week's plan, or days the files no longer hold, and could write them back.

// The week plan of the group's current variant.
void LesUkeplanPaaNytt(List& gruppe);
void LesFridagerPaaNytt(List& gruppe);
// Header, limits, settings, week plan and special days.
void LesHeleGruppePaaNytt(List& gruppe);

// The log line of a week plan written from the overview, cut as the log's fields allow: head and
// name at most 39 characters, with the tail at most 89, the whole at most 255.
QByteArray UkeplanLoggTekst(const List& gruppe);
