#pragma once

#include <QString>
#include <map>
#include <tuple>
#include <utility>

#include "core/data/AarsTotal.h"
#include "core/data/AnsattStatus.h"
#include "core/data/Tider.h"
#include "core/data/TypetFil.h"

// Reading many employees' month, year-total and status records in one run (reports, recalculation,
// the data check). Each file is opened once, the first time a record of it is asked for, with the
// share mode of the single reads (read; others may read and write), and stays open until the
// reader is closed or destroyed; each record is then one positioned read.
//
// The records are checked as the single reads check them: a month record that does not unpack is
// read once more, since another program may have been writing it, before it is called corrupt. A
// corrupt record is an outcome, not an end: the caller decides (a report leaves that employee-month
// out with its warning, a recalculation stops). A record the file holds but that cannot be read, and
// a file that cannot be reached, throw TimelisteFeil with the single reads' messages. Unlike the single reads the
// reader never writes: a missing file is not created and a short file is not extended. A file missing at its first use
// is taken as missing for the rest of the run. One reader serves one data directory.
class Maanedsleser {
public:
    enum class Utfall {
        Lest,      // the record was read
        IngenFil,  // the file does not exist
        IngenPost, // the file, of whole records, ends before the employee's record; the result is cleared
        Avrevet,   // the file ends inside a record (it was cut off): this record and those after it are
                   // lost; the result is cleared
        Korrupt,   // the record does not hold together, read twice; the result is cleared
    };

    Maanedsleser() = default;
    Maanedsleser(const Maanedsleser&) = delete;
    Maanedsleser& operator=(const Maanedsleser&) = delete;

    // The employee's timesheet of the month. Without a record the timesheet is cleared.
    Utfall lesTimeliste(int ansattnr, int mnd, int aar, Tider& tider);
    // The employee's year totals. Without a record they are a new record's (NullstillAarstotal).
    Utfall lesAarstotal(int ansattnr, int aar, AarsTotal& total);
    // The employee's status record of "STATUS3.DTA". Without a record it is cleared.
    Utfall lesStatus(int ansattnr, AnsattStatus& status);
    // Whether the month file exists (as the reader first found it).
    bool harMaanedsfil(int mnd, int aar);

    // Closes every file; the next read opens them again.
    void lukk();

private:
    struct Apnet {
        TypetFil fil;
        bool finnes = false;
    };
    // Which file: 'M' month (aar, mnd), 'T' year totals (aar), 'S' status. The name is made only
    // when the file is first opened.
    using Nokkel = std::tuple<char, int, int>;
    // Opened on first use; a file out of reach throws TimelisteFeil.
    Apnet& fil(const Nokkel& nokkel, int postStorrelse);
    enum class Postsvar { Lest, Slutt, Avrevet, Ulesbar };
    static Postsvar lesPost(Apnet& f, int nr, void* buffer);

    std::map<Nokkel, Apnet> m_filer;
};
