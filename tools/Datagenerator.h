#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Writes a complete data directory for demonstrations and load tests: system records, absence
// codes, working-time groups with public holidays, employees with their periods and status
// records, year totals and, when asked, months of stampings with their month totals. Every file
// is written by the core's own writers, so what comes out is what the programs themselves write.

struct Generatorvalg {
    QString katalog;    // the data directory to fill
    bool tving = false; // fill a folder that is not empty
    int antallAnsatte = 20;
    int antallMaaneder = 0; // months of stampings, ending with the current month
    quint32 froe = 1;       // the seed: the same seed on the same day gives the same bytes
    QString iniFil;         // KORVANTA.INI to write (or the folder to write it in); empty for none
};

// The largest number of employees: a month file holds the records of employee numbers up to 5000.
constexpr int MaksAntallAnsatte = 5000;
// The months of stampings at most (ten years).
constexpr int MaksAntallMaaneder = 120;

struct Kommandolinje {
    std::optional<Generatorvalg> valg; // none when the arguments were refused or help was asked
    QString feil;                      // why they were refused; empty with --help
};

// Reads the program's arguments (without the program name).
Kommandolinje TolkArgumenter(const QStringList& argumenter);
QString Bruksanvisning();

struct DemoAnsatt {
    int ansattNr = 0;
    QString navn;
    QString kode;
    QString gruppe;
};

struct Genereringsresultat {
    bool ok = false;
    QString feil;
    std::vector<DemoAnsatt> ansatte; // every employee written, in number order
    QString iniFil;                  // the settings file written, if any
};

// The personal code of an employee number: 1000 + the number, so employee 1 logs in with "1001".
QString DemoKode(int ansattNr);

// Fills the folder. Uses and changes the program-wide data directory, register and buffers.
Genereringsresultat GenererDatakatalog(const Generatorvalg& valg);
