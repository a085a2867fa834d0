/*
 * Converts an employee's stored bytes to text for editing and back again, and decides who may
 * touch a protected employee. HentAnsattDetaljer and FelterInniAnsatt mirror each other field by
 * field, so a field added to one needs its line in the other.
 */
#include "admin/employees/Ansattdetaljer.h"

#include "core/data/Tegnsett.h"
#include "core/engine/Ansatt.h"

namespace {

// Cuts after the conversion, so maks counts stored bytes and not typed characters.
QByteArray lagret(const QString& tekst, int maks)
{
    return TekstTilLagret(tekst).left(maks);
}

QString vist(const QByteArray& lagret)
{
    return TekstFraLagret(lagret);
}

} // namespace

AnsattDetaljer HentAnsattDetaljer(const Ansatt& ansatt)
{
    AnsattDetaljer f;
    f.fornavn = vist(ansatt.Fornavn);
    f.etternavn = vist(ansatt.Etternavn);
    f.avdeling = vist(ansatt.Avdeling);
    f.seksjon = vist(ansatt.Seksjon);
    f.kode = vist(ansatt.Kode);
    // A stored number other than 1 or 2 shows as an empty field, which FelterInniAnsatt turns into
    // 0.
    f.kjoenn = ansatt.Kjonn == 1 ? QStringLiteral("M") : ansatt.Kjonn == 2 ? QStringLiteral("K") : QString();
    f.eksternId = AnsiTilTekst(ansatt.EksternId);
    f.lonnsnr = vist(ansatt.Lonnsnr);
    f.kostnadssted = vist(ansatt.Kostnadssted);
    f.prosjekt = vist(ansatt.Prosjekt);
    return f;
}

void FelterInniAnsatt(const AnsattDetaljer& felter, Ansatt& ansatt)
{
    ansatt.Fornavn = lagret(felter.fornavn.trimmed(), MaksNavn);
    ansatt.Etternavn = lagret(felter.etternavn.trimmed(), MaksNavn);
    ansatt.Avdeling = TekstTilLagret(felter.avdeling);
    ansatt.Seksjon = TekstTilLagret(felter.seksjon);
    ansatt.Kode = lagret(felter.kode.toUpper(), MaksKode);
    ansatt.EksternId = TekstTilAnsi(felter.eksternId).left(MaksEksternId);
    ansatt.Lonnsnr = lagret(felter.lonnsnr, MaksLoennsfelt);
    ansatt.Kostnadssted = lagret(felter.kostnadssted, MaksLoennsfelt);
    ansatt.Prosjekt = lagret(felter.prosjekt, MaksLoennsfelt);
    // "kvinne" gives 2 and "Mann" gives 1; an empty field has no first letter and gives 0.
    const QString foerste = felter.kjoenn.left(1).toUpper();
    ansatt.Kjonn = foerste == QLatin1String("K") ? 2 : foerste == QLatin1String("M") ? 1 : 0;
}

bool KanEndreBeskyttedeFelter(const Ansatt& ansatt, const Ansatt* administrator)
{
    // An unprotected employee passes even when administrator is null; null is refused only for a
    // protected one.
    if (!HarTilgang(ansatt, SystemansvarligTilgang))
        return true;
    return administrator && HarTilgang(*administrator, SystemansvarligTilgang);
}

QString BeskyttetAnsattTekst(const Ansatt& ansatt)
{
    return QStringLiteral("Feil! Bare Korvanta systemansvarlig kan slette, sette inaktiv, endre koden til eller "
                          "fjerne arbeidstid for ") +
           HentFulltNavn(ansatt) + QLatin1Char('.');
}
