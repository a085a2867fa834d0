#pragma once

#include <QString>

// The check of the employee detail fields before an employee is saved, kept apart from the window
// so that the rules can be tried without one.

struct AnsattFelter {
    QString etternavn;
    QString kode;
    QString avdeling;
    QString seksjon;
    bool kodeFinnes = false; // the typed code belongs to another employee (or is blank)
    bool navnFinnes = false; // the typed name belongs to another employee
};

// Department and section share one stored field.
constexpr int MaksAvdelingOgSeksjon = 30;

// The number of the first rule the fields break, 0 when they pass: 1 no last name, 2 no code,
// 3 code taken, 4 name taken, 5 department and section too long together.
int AnsattFeltfeil(const AnsattFelter& felter);
// What the administrator is told for an error number; empty for 0.
QString AnsattRegistreringsfeilTekst(int feilNr);
