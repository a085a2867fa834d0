#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the data store needs to ask of the time accounting engine, which is built on top of it.
// The engine installs its answers at start-up; until then every query gives a neutral answer.
class Motortjenester {
public:
    virtual ~Motortjenester() = default;

    // Highest employee number in the register (sizes new month and year-total files).
    virtual int hoyesteAnsattnummer() const { return 0; }
    // Full name of an employee in stored letter form; empty when unknown.
    virtual QByteArray ansattNavn(int /*ansattnummer*/) const { return {}; }
    // The name logged for what the program does on its own (a month file created, an operation
    // ended by an error): the logged-in employee's full name, or the program's own user when
    // nobody is logged in (stored letters).
    virtual QByteArray innloggetNavn() const { return {}; }
    // The texts of overtime classes I-III of the employee's working-time group on a date.
    virtual QStringList overtidsTekster(int /*ansattnummer*/, int /*dag*/, int /*mnd*/, int /*aar*/) const
    {
        return {QStringLiteral("Overtid I"), QStringLiteral("Overtid II"), QStringLiteral("Overtid III")};
    }
    // The file names of a working-time group (header, holidays, week plans, settings).
    virtual QStringList gruppeFilnavn(int /*gruppenummer*/) const { return {}; }
    // Releases the working-time group cache at program end.
    virtual void frigiGruppeBuffer() {}

    static Motortjenester& aktive();
    static void settAktive(Motortjenester* tjenester);
};
