/*
 * Enters or deletes an absence code over a range of dates. Codes are chosen as menu lines of the
 * form "description (short text)", which Forhaandsvalg builds and KodeForLinje takes apart, so the
 * two must agree on it. Skriv works through the shared TimelisteBuffer one month at a time and
 * sorts the days into written and locked.
 */
#include "windows/timesheet/Framtidigfravaer.h"

#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Dagtotaler.h"

QDate Framtidigfravaer::Foerste(const Ansatt& ansatt, const QDate& idag)
{
    const AnsattStatus& s = ansatt.Status;
    const QDate sist(s.SisteStemplingAar, s.SisteStemplingMnd, s.SisteStemplingDag);
    // Year 0 or an impossible date counts as no earlier stamping. Otherwise the day after is used,
    // so 31 December gives 1 January.
    if (s.SisteStemplingAar == 0 || !sist.isValid())
        return idag;
    return sist.addDays(1);
}

QStringList Framtidigfravaer::Kodeliste(const Ansatt& ansatt)
{
    QStringList koder;
    AlleFravaerskoder.LagMenyliste(koder, HarTilgang(ansatt, 6) || HarTilgang(ansatt, 7), 1);
    koder.prepend(SlettLinje);
    return koder;
}

int Framtidigfravaer::Forhaandsvalg(const QStringList& kodeliste)
{
    const char ferie = AlleFravaerskoder.FinnFerieKode();
    if (ferie == ' ' || ferie == '\0')
        return -1;
    const QString linje = AlleFravaerskoder.HentBeskrivelse(ferie) + QStringLiteral(" (") +
                          AlleFravaerskoder.HentVisningstekst(ferie).trimmed() + u')';
    // Also -1 when the holiday line is not in the list.
    return int(kodeliste.indexOf(linje));
}

std::optional<char> Framtidigfravaer::KodeForLinje(const QString& linje)
{
    if (linje == SlettLinje)
        return ' ';
    // Searching from the end lets the description hold brackets of its own: "Syk (barn) (SB)"
    // gives "SB".
    const qsizetype slutt = linje.lastIndexOf(u')');
    const qsizetype start = slutt < 0 ? -1 : linje.lastIndexOf(u'(', slutt);
    if (start < 0)
        return std::nullopt;
    const QString kort = linje.mid(start + 1, slutt - start - 1);
    const char kode = AlleFravaerskoder.HentKode(TekstTilLagret(kort));
    if (kort.trimmed().isEmpty() || kode == ' ' || kode == '\0')
        return std::nullopt;
    return kode;
}

Framtidigfravaer::Resultat Framtidigfravaer::Skriv(const Ansatt& ansatt, const QDate& fra, const QDate& til, char kode,
                                                   bool administrator,
                                                   const std::function<void(const QDate&)>& dagSkrevet)
{
    Resultat r;
    for (QDate dato = fra; dato.isValid() && dato <= til; dato = dato.addDays(1)) {
        const int d = dato.day();
        const int m = dato.month();
        const int a = dato.year();
        // From 30 January to 2 February this loads January on the 30th and February on the 1st;
        // without it February's days would be written into January's buffer.
        if (dato == fra || d == 1) {
            if (!FilFinnes(HentMaanedsfilnavn(m, a)))
                OpprettManglendeMaanedsfiler(m, a);
            LesAnsattTimeliste(ansatt, m, a);
            LesAnsattAarstotal(ansatt, a);
        }
        // Days without normal hours are passed over and appear in neither result list.
        if (HentNormaltid(ansatt, d, m, a) <= 0)
            continue;
        DagTider& dag = TimelisteBuffer.Dato[std::size_t(d - 1)];
        const char naa = dag.DagsStatus;
        const bool kodeSatt = naa != '\0' && naa != ' ' && naa != 'e';
        // A lock on the date binds administrators too, while a locked code already on the day
        // stops only others.
        if (HentSperreGrunn(d, m, a) > 0 || (!administrator && kodeSatt && AlleFravaerskoder.ErLaastForAnsatt(naa))) {
            r.sperret << dato;
            continue;
        }
        dag.DagsStatus = kode;
        // Saved day by day, before the callback, so a reported day has already been through the
        // save.
        LagreTimeliste(ansatt, m, a);
        r.skrevet << dato;
        if (dagSkrevet)
            dagSkrevet(dato);
    }
    return r;
}

QString Framtidigfravaer::Sperremelding(const QList<QDate>& sperret)
{
    if (sperret.isEmpty())
        return {};
    QStringList datoer;
    for (const QDate& d : sperret)
        datoer << d.toString(QStringLiteral("dd/MM/yyyy"));
    return QStringLiteral("Følgende dager er sperret og ble ikke endret: ") + datoer.join(QStringLiteral(", "));
}
