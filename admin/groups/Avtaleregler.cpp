/*
 * Translates between the stored codes of an agreement and the choices shown for it, and reads
 * typed entries strictly. The functions keep no state; the paired ones must agree on the same
 * codes.
 */
#include "admin/groups/Avtaleregler.h"

#include <QLocale>
#include <climits>
#include <cmath>

#include "core/data/Tegnsett.h"
#include "core/engine/List.h"

Stillingsvalg DekodStillingstype(int kode)
{
    switch (kode) {
    case 0:
        return {0, false};
    case 1:
        return {0, true};
    case 2:
        return {1, true};
    // Code 3 and any unknown code end here, so 7, for example, is written back as 3.
    default:
        return {1, false};
    }
}

// The inverse of DekodStillingstype: inside the statistics 0 and 1 become 1 and 2, outside they
// become 0 and 3.
int KodStillingstype(const Stillingsvalg& valg)
{
    if (valg.sykestatistikk)
        return valg.stilling + 1;
    return valg.stilling == 0 ? 0 : 3;
}

Overfoeringsmodus OverfoeringsmodusFor(double maxFleksOverfoering)
{
    switch (HentFleksGrensemodus(maxFleksOverfoering)) {
    case FleksGrensemodus::Grenser:
        return Overfoeringsmodus::Paa;
    case FleksGrensemodus::IngenGrenser:
        return Overfoeringsmodus::Av;
    case FleksGrensemodus::PerMaaned:
        break;
    }
    return Overfoeringsmodus::Spesifisert;
}

double MaxEtterModus(double maxFleksOverfoering, Overfoeringsmodus modus)
{
    // The old mode is taken off first, so that changing buttons replaces the mode and leaves the
    // limit as it was.
    const double grense = FleksGrenseUtenModus(maxFleksOverfoering);
    switch (modus) {
    case Overfoeringsmodus::Paa:
        return grense;
    case Overfoeringsmodus::Av:
        return FleksGrenseMedModus(grense, FleksGrensemodus::IngenGrenser);
    case Overfoeringsmodus::Spesifisert:
        break;
    }
    return FleksGrenseMedModus(grense, FleksGrensemodus::PerMaaned);
}

double ArbeidsdagensLengde(bool minimum, int timer, int minutter)
{
    if (!minimum)
        return 0;
    // 7 hours and 60 minutes become 8:00. Minutes above 60 also give just the next full hour.
    if (minutter >= 60) {
        ++timer;
        minutter = 0;
    }
    return AvrundKlokkeslett(timer, minutter, 0);
}

QByteArray AvtaleLoggTekst(const QByteArray& gruppenavn)
{
    // The fixed words and the quote take 19 characters, which leaves 20 for the name. The closing
    // quote is added after the cut, so a long name still gets it; 39 + 1 + 51 then makes exactly
    // 91.
    const QByteArray hode = (TekstTilLagret(QStringLiteral("Arbeidstidgruppen ")) + '"' + gruppenavn).left(39);
    return (hode + '"' + TekstTilLagret(QStringLiteral(" ble endret (Avtale dialogboks) og skrevet til fil.")))
        .left(91);
}

HeltallResultat LesHeltall(const QString& tekst)
{
    return TekstTilHeltall(tekst, INT_MIN, INT_MAX);
}

TallResultat LesDesimaltall(const QString& tekst)
{
    TallResultat r;
    const QString t = tekst.trimmed();
    // An empty entry is no error and returns the result as it was created.
    if (t.isEmpty())
        return r;
    // Either separator is taken: the field shows the machine's own, the users type the Norwegian one.
    QString normal = t;
    // "7,5" is read as 7.5, while "1.234,5" becomes "1.234.5" and is refused.
    normal.replace(u',', u'.');
    bool ok = false;
    const double v = QLocale::c().toDouble(normal, &ok);
    // The finite test turns away "inf" and "nan", which the conversion accepts. The message quotes
    // the text as typed, with its own separator.
    if (!ok || !std::isfinite(v))
        r.feil = u'\'' + t + QStringLiteral("' er ikke en gyldig desimalverdi");
    else
        r.verdi = v;
    return r;
}

char LesKodebokstav(const QString& tekst)
{
    const QByteArray lagret = TekstTilLagret(tekst.left(1));
    if (lagret.isEmpty())
        return ' ';
    const char c = lagret.at(0);
    // Only a to z are raised; a letter such as "ø" keeps its stored form.
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
