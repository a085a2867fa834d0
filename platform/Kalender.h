#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// One appointment of the user's calendar as the windows list it.
struct TMineOutlookAvtaler {
    QString AvtalensEntryID; // the calendar's own identifier of the appointment
    QDateTime Fra;
    QDateTime Til;
    QString Tekst; // its subject
};

// The calendar a program is connected to. Its own appointments (avtaler, visAvtale, lagFravaer) are
// those of the user the program runs for; the free/busy look-ups name any employee. The default is "not connected": the
// windows then list no appointments and offer no calendar entry, as they do on a PC without a calendar. A program that
// connects to a calendar installs its own at start-up; tests install a fake one.
class Kalender {
public:
    virtual ~Kalender() = default;

    virtual bool tilkoblet() const { return false; }

    // Whether an employee, by his number, has a calendar of his own there.
    enum class Mottaker { Funnet, IkkeFunnet, Feil };
    virtual Mottaker finnMottaker(int /*ansattNr*/) { return Mottaker::Feil; }
    // The employee's free/busy information for the month, from the 1st at 00:00: one character per
    // half hour, "0" free and "1" busy. None when his calendar cannot be read. The characters are the
    // half hours of the wall clock, 48 a day whatever the day's length: on the night the clocks go
    // back, each half hour of the repeated hour is busy when either pass of it is; on the night they
    // go forward, the half hours the clock skips read as the half hour before the change.
    virtual std::optional<QString> ledigOpptatt(int /*ansattNr*/, int /*mnd*/, int /*aar*/) { return std::nullopt; }
    // The appointments that start between fra and til, earliest first, at most maks of them. A
    // failing search ends the list where it failed.
    virtual QList<TMineOutlookAvtaler> avtaler(const QDateTime& /*fra*/, const QDateTime& /*til*/, int /*maks*/)
    {
        return {};
    }
    // Shows one appointment for the user to look at or change and gives it back as it then
    // stands; none when it no longer exists.
    virtual std::optional<TMineOutlookAvtaler> visAvtale(const QString& /*entryId*/) { return std::nullopt; }
    // What came of entering an absence: stored, or why not in the words the user is shown.
    struct Lagring {
        bool lagret = false;
        QString melding;
    };
    // Enters an absence: a new appointment with subject and body, from fra to til, shown as out of
    // office. Nothing of the calendar is changed when it cannot be stored whole.
    virtual Lagring lagFravaer(const QString& /*emne*/, const QString& /*tekst*/, const QDateTime& /*fra*/,
                               const QDateTime& /*til*/)
    {
        return {false, QStringLiteral("Programmet er ikke koblet til en kalender. Fraværet ble ikke lagt inn i "
                                      "kalenderen.")};
    }

    // The calendar in use; never null (not connected until a program installs its own).
    static Kalender& aktiv();
    // Installs a calendar owned by the caller; nullptr restores "not connected".
    static void settAktiv(Kalender* kalender);
};
