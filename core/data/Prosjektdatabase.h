#pragma once

#include <QString>
#include <vector>

// The project list can come from a database that a connection file describes. Reading it needs
// a database driver, which the core does not link: a program installs the real source at start,
// and until it does every query gives an empty list.
class Prosjektdatabase {
public:
    // One row of the result, each field read as text.
    struct Rad {
        QString ProsjektNr;
        QString ProsjektNavn;
        QString Aktiv;
    };
    enum class Feil {
        Ingen,
        Oppkobling, // the connection file cannot be read or the database not reached
        Sporring,   // the statement failed
        Feltnavn,   // the result lacks ProsjektNr, ProsjektNavn or Aktiv
    };
    struct Resultat {
        Feil feil = Feil::Ingen;
        std::vector<Rad> rader;
    };

    virtual ~Prosjektdatabase() = default;

    // Runs the site's statement, as configured, against the database of the connection file.
    virtual Resultat lesProsjekter(const QString& /*koblingsfil*/, const QString& /*sql*/) { return {}; }

    // The source in use; never null (the empty one until a program installs its own).
    static Prosjektdatabase& aktiv();
    // Installs a source owned by the caller; nullptr restores the empty one.
    static void settAktiv(Prosjektdatabase* kilde);
};
