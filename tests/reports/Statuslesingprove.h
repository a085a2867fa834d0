#pragma once

#include <QList>
#include <QTest>
#include <utility>

#include "core/data/Globalt.h"
#include "core/data/Timelistefil.h"
#include "reports/frame/Ansattmaaneder.h"

// Watches how often a report reads an employee's status record while it walks his months: the
// month reader finds his record in the chosen months of 2026 only, and each status read notes the
// month asked for last before it. The status record is one record for all his months, so a report
// reads it once, after the first month of his that is there, and not at all when none is.
class Statuslesingprove {
public:
    // The columns lesteMaaneder and forventet (the month asked for last before each status read).
    static void leggTilKolonner()
    {
        QTest::addColumn<QList<int>>("lesteMaaneder"); // the months of 2026 that hold his record
        QTest::addColumn<QList<int>>("forventet");
    }

    // The rows every report shares; foran gives the values of a report's own columns, added before
    // these.
    template <typename Foran> static void leggTilRader(Foran foran)
    {
        foran(QTest::newRow("every month")) << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << QList<int>{1};
        foran(QTest::newRow("from June")) << QList<int>{6, 7, 8, 9, 10, 11, 12} << QList<int>{6};
        foran(QTest::newRow("none")) << QList<int>{} << QList<int>{};
    }
    static void leggTilRader()
    {
        leggTilRader([](QTestData& rad) -> QTestData& { return rad; });
    }

    explicit Statuslesingprove(QList<int> lesteMaaneder) : m_lesteMaaneder(std::move(lesteMaaneder)) {}

    Ansattmaaneder::Maanedsleser maanedsleser()
    {
        return [this](const Ansatt&, int mnd, int aar) {
            m_sisteMaaned = aar == 2026 ? mnd : 0;
            NullstillTider(TimelisteBuffer);
            return aar == 2026 && m_lesteMaaneder.contains(mnd) ? Rapportlesing::Lest : Rapportlesing::Mangler;
        };
    }

    Ansattmaaneder::Statusleser statusleser()
    {
        return [this](Ansatt&) { m_lesingerEtter << m_sisteMaaned; };
    }

    // The month asked for last before each status read.
    const QList<int>& lesingerEtter() const { return m_lesingerEtter; }

private:
    QList<int> m_lesteMaaneder;
    int m_sisteMaaned = 0;
    QList<int> m_lesingerEtter;
};
