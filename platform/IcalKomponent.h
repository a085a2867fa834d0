#pragma once

#include <libical/ical.h>
#include <memory>

// A component of the calendar library, freed with its holder.
struct IcalSletter {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using IcalKomponent = std::unique_ptr<icalcomponent, IcalSletter>;
