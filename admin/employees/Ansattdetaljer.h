#pragma once

#include <QString>

class Ansatt;

// The employee's detail fields as the window shows them, and their way back into the employee,
// kept apart from the window so that the conversions and limits can be tried without one.

struct AnsattDetaljer {
    QString fornavn;
    QString etternavn;
    QString avdeling;
    QString seksjon;
    QString kode;
    QString kjoenn; // "M", "K" or empty
    QString eksternId;
    QString lonnsnr;
    QString kostnadssted;
    QString prosjekt;
};

constexpr int MaksNavn = 31;
constexpr int MaksKode = 4;
constexpr int MaksEksternId = 17;
constexpr int MaksLoennsfelt = 15;

// The fields filled from a stored employee (stored letters converted for display).
AnsattDetaljer HentAnsattDetaljer(const Ansatt& ansatt);
// The fields written into the employee: names trimmed, code upper-cased, every field cut to its
// stored length; the gender follows the first letter ("K" woman, "M" man, else not given).
void FelterInniAnsatt(const AnsattDetaljer& felter, Ansatt& ansatt);

// Whether the administrator may change the code of, deactivate or delete the employee: only a
// system administrator may do that to another system administrator.
bool KanEndreBeskyttedeFelter(const Ansatt& ansatt, const Ansatt* administrator);
// The refusal when he may not.
QString BeskyttetAnsattTekst(const Ansatt& ansatt);
