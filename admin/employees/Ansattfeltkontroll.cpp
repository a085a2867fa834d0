/*
 * Tests the fields in a fixed order and stops at the first broken rule, so a blank last name is
 * reported before a taken code; the number is then looked up as a message.
 */
#include "admin/employees/Ansattfeltkontroll.h"

int AnsattFeltfeil(const AnsattFelter& felter)
{
    if (felter.etternavn.trimmed().isEmpty())
        return 1;
    if (felter.kode.trimmed().isEmpty())
        return 2;
    if (felter.kodeFinnes)
        return 3;
    if (felter.navnFinnes)
        return 4;
    // Exactly 30 characters together pass, such as 20 and 10, while 31 fail. Spaces count.
    if (felter.avdeling.size() + felter.seksjon.size() > MaksAvdelingOgSeksjon)
        return 5;
    return 0;
}

QString AnsattRegistreringsfeilTekst(int feilNr)
{
    switch (feilNr) {
    case 1:
        return QStringLiteral("Feil. Etternavn må fylles ut!");
    case 2:
        return QStringLiteral("Feil. Kode må fylles inn!");
    case 3:
        return QStringLiteral("Feil. Koden er i bruk fra før!");
    case 4:
        return QStringLiteral("Feil. Navnet er i bruk fra før!");
    case 5:
        return QStringLiteral("Beklager, men feltene Avdeling og Seksjon kan tilsammen ikke inneholde mer enn 30 tegn. "
                              "Dette er en begrensning i systemet.");
    default:
        return {};
    }
}
