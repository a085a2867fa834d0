#pragma once

#include <functional>

#include "reports/frame/Rapportlesing.h"

class Ansatt;

// An employee's months as a report walks them through a period. His status record is one record for
// every month, so it is read once, with the first month of his that is loaded and before any of its
// days is counted, and not at all when none is: a read per month is a round trip to the file server
// for nothing.
class Ansattmaaneder {
public:
    // Reads the employee's month into TimelisteBuffer; Lest when it is there.
    using Maanedsleser = std::function<Rapportlesing(const Ansatt&, int mnd, int aar)>;
    // Reads his status record into ansatt.Status.
    using Statusleser = std::function<void(Ansatt&)>;

    // The readers are held, not copied (a copy per employee costs allocations on a run's hot path),
    // so they must outlive this; a temporary is refused.
    Ansattmaaneder(Ansatt& ansatt, const Maanedsleser& lesMaaned, const Statusleser& lesStatus)
        : m_ansatt(ansatt), m_lesMaaned(lesMaaned), m_lesStatus(lesStatus)
    {}

    Ansattmaaneder(Ansatt&, Maanedsleser&&, const Statusleser&) = delete;
    Ansattmaaneder(Ansatt&, const Maanedsleser&, Statusleser&&) = delete;
    Ansattmaaneder(Ansatt&, Maanedsleser&&, Statusleser&&) = delete;

    // Reads his month, and his status record along with the first month that is Lest.
    Rapportlesing les(int mnd, int aar);

private:
    Ansatt& m_ansatt;
    const Maanedsleser& m_lesMaaned;
    const Statusleser& m_lesStatus;
    bool m_statusLest = false;
};
