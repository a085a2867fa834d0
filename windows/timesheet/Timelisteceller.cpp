/*
 * Turns the stored month into what the day grid displays: cell texts, date colours and date marks.
 * The static functions give headings, hints and date texts from their arguments, while the others
 * combine the object's employee, month and year with the day's record in the global
 * TimelisteBuffer. The object keeps a reference to the employee and no copy of the month, so the
 * employee must outlive it and the buffer must already hold that same month and year.
 */
#include "windows/timesheet/Timelisteceller.h"

#include "core/data/DatoKlokke.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Tegnsett.h"
#include "core/data/Tider.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Arbeidstid.h"
#include "core/engine/Dagtotaler.h"

namespace {

// Days count from 1, so the caller must pass a day of the month; the result refers to the shared
// buffer itself, not to a copy.
const DagTider& Dag(int dag)
{
    return TimelisteBuffer.Dato[static_cast<std::size_t>(dag - 1)];
}

QString UtenHaleblanke(QString tekst)
{
    while (!tekst.isEmpty() && tekst.back() == u' ')
        tekst.chop(1);
    return tekst;
}

} // namespace

QString Timelisteceller::Overskrift(int kolonne, int mnd, int aar)
{
    switch (kolonne) {
    case Datokolonne:
        return MaanedNavn(mnd).left(3) + u' ' + QString::number(aar);
    case Fravaerskolonne:
        return QStringLiteral("Fr.kode");
    case Merknadskolonne:
        return QStringLiteral("Kommentar");
    default:
        // Slot columns start at 3 with an arrival, so odd columns are arrivals and even ones
        // departures.
        return kolonne % 2 == 1 ? QStringLiteral("INN") : QStringLiteral("UT");
    }
}

QString Timelisteceller::Kolonnehint(int kolonne)
{
    switch (kolonne) {
    case Datokolonne:
        return QStringLiteral("Denne kolonnen viser alle dagene i denne måneden.");
    case Fravaerskolonne:
        return QStringLiteral("Denne kolonnen viser fraværet ditt v.h.a fraværskoder.\r"
                              "Høyreklikk for å få opp hjelp under endring.");
    case Merknadskolonne:
        return QStringLiteral("Kommentarer til timelisten kan du legge inn her.");
    default:
        return QStringLiteral("INN og UT kolonnene viser alle inn- og utstemplinger.\r"
                              "For spesielle inn-/utkoder kan du høyreklikke på klokkeslettet.");
    }
}

QString Timelisteceller::Datotekst(int dag, int mnd, int aar)
{
    return QString::number(dag) + QStringLiteral(". ") + UkedagKortNavn(Ukedag(dag, mnd, aar));
}

QString Timelisteceller::CelletekstStempling(int dag, int kolonne) const
{
    // Column 3 is slot 1 and column 14 is slot 12; a column outside that range gives an empty
    // text.
    const int slot = kolonne - 2;
    if (slot < 1 || slot > DagTider::AntallSlots)
        return {};
    const DagTider& d = Dag(dag);
    const auto i = static_cast<std::size_t>(slot - 1);
    const char kode = d.Statuskoder[i];
    const QString bokstav = AnsiTilTekst(QByteArray(1, kode));
    if (d.Stemplingstider[i] != 0.0)
        return UtenHaleblanke(TimerTekst(d.Stemplingstider[i]).trimmed() + bokstav);
    // Zero also marks an unused slot, so the position and the letter decide whether it is shown.
    if (slot < AntallStemplinger(d) || kode == Koder.PaalagtOvertidKode)
        return UtenHaleblanke(QStringLiteral("0.00") + bokstav);
    return {};
}

QString Timelisteceller::CelletekstFravaerskode(int dag) const
{
    return AlleFravaerskoder.HentVisningstekst(Dag(dag).DagsStatus);
}

QString Timelisteceller::CelletekstMerknad(int dag, int maksTegn) const
{
    const DagTider& d = Dag(dag);
    QString tekst = TekstFraLagret(d.merknad);
    if (tekst.isEmpty()) {
        // A length of 1 means the absence code gave no description, and only then is the special
        // day's text tried; a bare "@" may remain.
        tekst = u'@' + AlleFravaerskoder.HentBeskrivelse(d.DagsStatus);
        if (tekst.size() == 1 && ErFridag(m_ansatt, dag, m_mnd, m_aar))
            tekst = u'@' + HentFridagTekst(m_ansatt, dag, m_mnd, m_aar);
    }
    // The "@" counts towards the limit, so a limit of 10 leaves nine characters of a derived text.
    if (maksTegn >= 0)
        tekst.truncate(maksTegn);
    return tekst;
}

Datofarge Timelisteceller::Farge(int dag) const
{
    if (Ukedag(dag, m_mnd, m_aar) == 0)
        return Datofarge::Roed;
    // On a day off, blue means that the employee still has normal hours that day; with none it is
    // red like weekday 0.
    if (ErFridag(m_ansatt, dag, m_mnd, m_aar))
        return HentNormaltid(m_ansatt, dag, m_mnd, m_aar) != 0.0 ? Datofarge::Blaa : Datofarge::Roed;
    return Datofarge::Standard;
}

Datomerker Timelisteceller::Merker(int dag, int dagensDag, int dagensMnd, int dagensAar) const
{
    Datomerker m;
    // These two marks are set before the first return, so a locked day or one before the start
    // date still carries them.
    m.syk = ErSykemeldt(m_ansatt, dag, m_mnd, m_aar);
    m.idag = dag == dagensDag && m_mnd == dagensMnd && m_aar == dagensAar;
    if (HentSperreGrunn(dag, m_mnd, m_aar) > 0) {
        m.sperret = true;
        return m;
    }
    const AnsattStatus& s = m_ansatt.Status;
    const int denne = DagNr(dag, m_mnd, m_aar);
    const int siste = DagNr(s.SisteStemplingDag, s.SisteStemplingMnd, s.SisteStemplingAar);
    const int start = DagNr(m_ansatt.StartDag, m_ansatt.StartMnd, m_ansatt.StartAar);
    if (denne > siste || denne < start)
        return m;
    const DagTider& d = Dag(dag);
    const bool utenKode = d.DagsStatus == ' ' || d.DagsStatus == 'e';
    // All four conditions must hold. A day with 7.5 normal hours, no stampings and no code gets
    // the question mark; the same day with 0 normal hours gets the tick.
    const bool mangler = AntallStemplinger(d) == 0 && utenKode && HentNormaltid(m_ansatt, dag, m_mnd, m_aar) != 0.0 &&
                         !Er100ProsentSyk(m_ansatt, dag, m_mnd, m_aar);
    m.status = mangler ? Dagsstatusmerke::Spoersmaal : Dagsstatusmerke::Hake;
    return m;
}
