#pragma once

#include <QString>
#include <QStringList>
#include <array>

class Ansatt;

// What the working-time dialog shows of an employee's date, as his working-time group defines it:
// the plan's intervals, a title, the rota week, a note on overtime escalation, the normal length of
// the day and the overtime rates. Empty texts of the rota week and the note mean: hidden.
struct Arbeidstidsbilde {
    // A 100 % sick leave: the dialog only shows this message.
    bool helSykemeldt = false;
    QString vindustittel = QStringLiteral("Arbeidstid denne dagen");
    QStringList ordinaer;
    QStringList paalagt;
    QString overskrift = QStringLiteral("Ingen arbeidstid definert");
    QString turnusuke;
    QString merknad;
    QString normaltid;
    std::array<QString, 3> overtid;

    static Arbeidstidsbilde Lag(const Ansatt& ansatt, int dag, int mnd, int aar);

    static QString HelSykemeldtTekst() { return QStringLiteral("Ingen arbeidstid er definert. Du er 100% sykemeldt."); }
};
