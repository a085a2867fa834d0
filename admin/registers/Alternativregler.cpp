/*
 * Turns stored system parameters and settings into the values of the options window and back. For
 * the first page, SkjemaFraFastData fills a form and LagreSkjema puts it back into the record and
 * the code letters. For the settings file, Innstillingsplan compares the form with what the file
 * holds and lists the keys to write, and SkrivInnstillingsplan reads the file afresh, sets those
 * keys and saves once. The saving step is a shared function that SettInnstillingsLagring can
 * replace.
 */
#include "admin/registers/Alternativregler.h"

#include <algorithm>

#include "core/data/DatoKlokke.h"
#include "core/data/Innstillinger.h"
#include "core/data/Tegnsett.h"

namespace {

// The order here is the box number used throughout, in GenereltSkjema::koder and in
// KodeboksHarBlank, so a change must be made in all of them. The index is not checked and must be
// 0 to 5. The pointer leads into k, so writing through it changes k.
char* kodefelt(Stemplingskoder& k, int boks)
{
    char* felt[] = {&k.EndretKode, &k.BetaltFravaerKode, &k.SykKode, &k.PaalagtOvertidKode, &k.LunsjKode, &k.ReiseKode};
    return felt[boks];
}

std::uint8_t somByte(int verdi)
{
    // Clamping comes before the cast because a bare cast wraps: 300 is stored as 255, not 44, and
    // -5 as 0.
    return static_cast<std::uint8_t>(std::clamp(verdi, 0, 255));
}

InnstillingsLagring& lagring()
{
    // Starts empty, and SkrivInnstillingsplan takes an empty function to mean the file's own
    // lagre.
    static InnstillingsLagring l;
    return l;
}

} // namespace

bool KodeboksHarBlank(int boks)
{
    return boks == 0 || boks == 5;
}

QStringList Kodeboksvalg(int boks)
{
    QStringList valg;
    // The blank shifts the letters: "A" is entry 1 in boxes 0 and 5 but entry 0 in the others.
    if (KodeboksHarBlank(boks))
        valg << QStringLiteral(" ");
    for (char c = 'A'; c <= 'Z'; ++c)
        valg << QString(QLatin1Char(c));
    return valg;
}

GenereltSkjema SkjemaFraFastData(const FastDataPost& data, const Stemplingskoder& koder)
{
    GenereltSkjema s;
    s.firmanavn = TekstFraLagret(data.Firmanavn);
    s.maksFeilKode = data.MaksFeilKode;
    int dag = 0;
    int mnd = 0;
    int aar = 0;
    DagNrTilDato(data.SperreDato, dag, mnd, aar);
    // Numbers that form no real date give an invalid QDate, which LagreSkjema does not store.
    s.sperreDato = QDate(aar, mnd, dag);
    s.utvidetLogging = data.UtvidetLogging != 0;
    s.feriesaldo = data.StdInngaaendeFeriesaldo;
    // kodefelt needs something it may change, so it works on a copy and the caller's codes stay
    // untouched.
    Stemplingskoder k = koder;
    for (int i = 0; i < 6; ++i) {
        const char c = *kodefelt(k, i);
        // A stored blank shows no entry, as does a letter the box does not offer.
        if (c >= 'A' && c <= 'Z')
            s.koder[i] = c;
    }
    return s;
}

void LagreSkjema(const GenereltSkjema& s, FastDataPost& data, Stemplingskoder& koder)
{
    // The cut comes after the conversion, so the limit of 32 counts stored bytes.
    data.Firmanavn = TekstTilLagret(s.firmanavn).left(32);
    data.MaksFeilKode = somByte(s.maksFeilKode);
    // An invalid date leaves the stored one alone. A negative day number is raised to 0, since -1
    // would become 65535 in the unsigned field.
    if (s.sperreDato.isValid())
        data.SperreDato = static_cast<std::uint16_t>(
            std::max(0, DagNr(s.sperreDato.day(), s.sperreDato.month(), s.sperreDato.year())));
    data.UtvidetLogging = s.utvidetLogging ? 1 : 0;
    data.StdInngaaendeFeriesaldo = somByte(s.feriesaldo);
    for (int i = 0; i < 6; ++i)
        if (s.koder[i])
            *kodefelt(koder, i) = *s.koder[i];
}

int SingleSignOnValg(const QString& verdi)
{
    // Letter case is ignored, and an unknown value gives 0 just as an empty one does. The form
    // alone therefore cannot tell them apart, which is why Innstillingsplan looks at the file as
    // well.
    const QString v = verdi.toUpper();
    return v == QLatin1String("WINNT") ? 1 : v == QLatin1String("AD") ? 2 : 0;
}

int AvtalebokValg(const QString& verdi)
{
    return verdi.toUpper() == QLatin1String("OUTLOOK") ? 1 : 0;
}

QString Innstillingsseksjon()
{
    // Innstillingsplan and SkrivInnstillingsplan both take the name from here, so the keys
    // compared and the keys written are in the same section.
    return QStringLiteral("INNSTILLINGER");
}

std::vector<Innstilling> Innstillingsplan(const InnstillingsSkjema& s, bool endret, const IniFil& fil)
{
    std::vector<Innstilling> plan;
    if (!endret)
        return plan;
    const auto legg = [&](InnstillingsSkjema::Kontroll kontroll, const QString& nokkel, const QString& verdi) {
        // A line that already says this stays as it is. A control left alone writes only what the
        // file already means or lacks: it never replaces a value the window could not show.
        const bool finnes = fil.harNokkel(Innstillingsseksjon(), nokkel);
        const QString naa = fil.verdi(Innstillingsseksjon(), nokkel);
        if (finnes && naa == verdi)
            return;
        // With SingleSignOn untouched, "WINNT" in the file is rewritten as "WinNT", while "XYZ"
        // shows as entry 0, differs from the empty value and stays. The data directory is left
        // out, so a difference in case alone is written there only if the user touched the field.
        const bool samme = naa.compare(verdi, Qt::CaseInsensitive) == 0;
        if (s.roert[kontroll] || !finnes || (samme && kontroll != InnstillingsSkjema::Datakatalog))
            plan.push_back({nokkel, verdi});
    };
    legg(InnstillingsSkjema::Datakatalog, QStringLiteral("DATAKATALOG"), s.datakatalog);
    // The order matches the numbers from SingleSignOnValg, and the clamp keeps the index inside
    // the array.
    static const QString sso[] = {QString(), QStringLiteral("WinNT"), QStringLiteral("AD")};
    legg(InnstillingsSkjema::SingleSignOn, QStringLiteral("SingleSignOn"), sso[std::clamp(s.singleSignOn, 0, 2)]);
    legg(InnstillingsSkjema::Avtalebok, QStringLiteral("AvtaleBok"),
         s.avtalebok == 1 ? QStringLiteral("Outlook") : QString());
    legg(InnstillingsSkjema::FilOppdatering, QStringLiteral("FilOppdatering_Sek"),
         QString::number(s.filOppdateringSek));
    legg(InnstillingsSkjema::Postkasse, QStringLiteral("Postkassesjekk_Sek"), QString::number(s.postkassesjekkSek));
    legg(InnstillingsSkjema::HvemErHvor, QStringLiteral("HvemErHvor_Sek"), QString::number(s.hvemErHvorSek));
    // Name and size share one touched mark, so a change to either writes both where they differ
    // from the file. Automatic font empties the two.
    legg(InnstillingsSkjema::Font, QStringLiteral("StdFontName"), s.autoFont ? QString() : s.fontNavn);
    legg(InnstillingsSkjema::Font, QStringLiteral("StdFontSize"), s.autoFont ? QString() : s.fontStorrelse);
    return plan;
}

bool VisWinNTAdvarsel(const InnstillingsSkjema& skjema, bool endret)
{
    return endret && skjema.singleSignOn == 1;
}

void SettInnstillingsLagring(InnstillingsLagring l)
{
    lagring() = std::move(l);
}

bool SkrivInnstillingsplan(const QString& filnavn, const std::vector<Innstilling>& plan, QString* grunn)
{
    // Nothing to write counts as success, and the file is neither read nor created.
    if (plan.empty())
        return true;
    IniFil ini(filnavn);
    // A file that is there but was not read whole must not be replaced by one holding these keys
    // and what was read of it.
    IniFil::Lesesvar lest;
    // A missing file is no hindrance: the work goes on and the save gets just the planned keys.
    if (!ini.les(&lest) && lest.lesing != IniFil::Lesing::Mangler) {
        if (grunn)
            *grunn = TekstInnstillingsfilIkkeLest(filnavn, lest);
        return false;
    }
    // The keys are set in memory, so a refusal here leaves before the save. grunn is not filled in
    // this case or when the save fails, only when the reading did.
    for (const Innstilling& i : plan)
        if (!ini.settVerdi(Innstillingsseksjon(), i.nokkel, i.verdi))
            return false;
    return lagring() ? lagring()(ini) : ini.lagre();
}

QString TekstFinnerIkkeDatakatalog(const QString& felt)
{
    return QStringLiteral("Feil. Finner ikke datakatalogen \"") + felt +
           QStringLiteral("\". Innstillingene er ikke lagret.");
}

QString TekstKanIkkeSkriveInnstillinger()
{
    return QStringLiteral(
        "Klarer ikke skrive til Korvanta.ini. Sjekk dine filrettigheter eller om det er en lock på filen.");
}

QString TekstInnstillingsfilIkkeSkrevet(const QString& grunn)
{
    return grunn +
           QStringLiteral("\nEn fil som ikke kan leses hel, skrives ikke, for da ville resten av den gått tapt. "
                          "Ingenting er lagret.");
}

QString TekstWinNTAdvarsel(const QString& supportEpost)
{
    return QStringLiteral("Advarsel: I versjon 4.00 av Korvanta (og senere) så er Windows NT singlesignon ikke lenger "
                          "støttet. Ta kontakt med ") +
           supportEpost + QStringLiteral(" for mer informasjon.");
}

QString TekstVisInnstillingsfil()
{
    return QStringLiteral("Dette viser deg filen Korvanta.ini i Notepad. Hvis du gjør endringer her, vil disse "
                          "endringene ikke tre i kraft før Korvanta blir startet på nytt.");
}
