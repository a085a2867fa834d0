#pragma once

#include <QSet>
#include <QString>
#include <functional>

// A record of the data directory that a read left out because it was damaged.
struct Timelisteskade {
    enum class Art {
        Korrupt, // the month record does not hold together, read twice
        Avrevet, // the month file ends inside a record: it was cut off, and this record with it
        Gruppe,  // the working-time group of the date has no header file
    };
    Art art = Art::Korrupt;
    int ansattnr = 0;
    int mnd = 0;
    int aar = 0;
    QString fil; // the file that is damaged or missing
};

// The data work of a program that only reads the data directory (a report program, the data check
// without its repairs) runs inside a Lesemodus. There the files it only reads are opened read-only,
// a short month or year-total file is never extended and no year-total file is made: a record
// beyond the end of a whole file reads as the new record the writers would have added, without
// adding it. A damaged month record (one that does not hold together, or one a file cut off inside
// a record no longer holds whole), and a date whose working-time group has no header, are handed to
// the mode's receiver instead of ending the program; the read then has no timesheet, or the date no
// working time. The one write left is the creation of a month file that does not exist, and where
// the folder refuses it the program is told once and goes on without the file.
//
// Modes nest; the innermost receiver hears of the damage.
class Lesemodus {
public:
    using Skademottaker = std::function<void(const Timelisteskade&)>;

    explicit Lesemodus(Skademottaker mottaker = {});
    ~Lesemodus();
    Lesemodus(const Lesemodus&) = delete;
    Lesemodus& operator=(const Lesemodus&) = delete;

    static bool aktiv();
    // Hands the damage to the receiver; nothing when no mode is active or it has no receiver.
    static void meldSkade(const Timelisteskade& skade);
    // The file could not be made: it is not tried again in this mode, and the user is told once
    // while the program runs; the program goes on without it.
    static void meldIkkeOpprettet(const QString& filnavn, const QString& grunn);
    static bool ikkeOpprettet(const QString& filnavn);

private:
    Lesemodus* m_ytre;
    bool m_bareLesingFoer;
    Skademottaker m_mottaker;
    QSet<QString> m_ikkeOpprettet;
};
