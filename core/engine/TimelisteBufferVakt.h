#pragma once

#include <QString>

#include "core/data/AarsTotal.h"
#include "core/data/Tider.h"

// Keeps the program's working timesheet, the file it was read from and the year-totals buffer,
// and puts them back on every way out, so that a sum over other months leaves the caller's month
// as it was.
class TimelisteBufferVakt {
public:
    TimelisteBufferVakt();
    ~TimelisteBufferVakt();
    TimelisteBufferVakt(const TimelisteBufferVakt&) = delete;
    TimelisteBufferVakt& operator=(const TimelisteBufferVakt&) = delete;

private:
    Tider m_tider;
    QString m_filnavn;
    int m_recordNr;
    AarsTotal m_aarstotal;
};
