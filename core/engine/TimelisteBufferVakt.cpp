/*
 * Copies four globals when constructed and writes them back when destroyed, so it must be created
 * before anything overwrites them.
 */
#include "core/engine/TimelisteBufferVakt.h"

#include "core/data/Aarstotaler.h"
#include "core/data/Timelistefil.h"

TimelisteBufferVakt::TimelisteBufferVakt()
    : m_tider(TimelisteBuffer), m_filnavn(TimelisteFilnavn), m_recordNr(TimelisteRecordNr), m_aarstotal(AarstotalBuffer)
{}

TimelisteBufferVakt::~TimelisteBufferVakt()
{
    TimelisteBuffer = m_tider;
    TimelisteFilnavn = m_filnavn;
    TimelisteRecordNr = m_recordNr;
    AarstotalBuffer = m_aarstotal;
}
