/*
 * Builds the board's rows by walking the employee register, filtering on name and department,
 * sorting, and then reading the status record of each employee kept. Edits go the other way: the
 * text is parsed or cut, EndreStatus gets a small function that sets the fields concerned, and the
 * stored form comes back for the cell. Change notices run apart from this, by comparing a fresh
 * reading of SYSTEM.CTL with the one Endringssjekk kept.
 */
#include "windows/board/Hvorregler.h"

#include <QCollator>
#include <QDate>
#include <QLocale>
#include <QTime>
#include <algorithm>

#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Logg.h"
#include "core/data/Tegnsett.h"
#include "core/data/TypetFil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Statusendring.h"
#include "core/engine/Stempling.h"

namespace {

constexpr int MaksKodelinjer = 98;

QString ToSiffer(int n)
{
    // Pads with a zero on the left: 7 gives "07", 12 stays "12".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The short name in the last parentheses of a code line: a description may hold its own.
QString Kortnavn(const QString& linje)
{
    // Searches backwards from the last ')': in "Kurs (ute) (KU)" it stands at 14 and its '(' at
    // 11, so two characters from 12 give "KU". A line without such a pair gives an empty name.
    const qsizetype slutt = linje.lastIndexOf(u')');
    const qsizetype start = slutt < 0 ? -1 : linje.lastIndexOf(u'(', slutt);
    return start < 0 ? QString() : linje.mid(start + 1, slutt - start - 1);
}

void Logg(const Ansatt& bruker, const QString& tekst)
{
    // The line is logged under the user who made the change; the employee it concerns must be
    // named in the text.
    SkrivLogg(StemplingsNavn(bruker), TekstTilLagret(tekst));
}

} // namespace

namespace Hvorregler {

QStringList Overskrifter(bool nesteGangLedig)
{
    // The position in this list is the column number used by Celler, LagreCelle and the window: 2
    // is the telephone, 5 and 6 the return date and time, 7 the absence code and 8 the last
    // column. A column moved here must be moved there too.
    return {QStringLiteral("Navn"),
            QStringLiteral("Avdeling"),
            QStringLiteral("Telefon"),
            QStringLiteral("Inne"),
            QStringLiteral("Ute"),
            QStringLiteral("Tilbake dato"),
            QStringLiteral("Tilbake kl."),
            QStringLiteral("Fr.kode"),
            nesteGangLedig ? QStringLiteral("Neste gang ledig") : QStringLiteral("Melding")};
}

bool NavnPasser(const QString& navn, const QString& soek)
{
    // Only the search text is trimmed, so " ha" finds a name that begins with "Ha".
    const QString s = StoreBokstaver(soek.trimmed());
    if (s.isEmpty())
        return true;
    return navn.size() >= s.size() && StoreBokstaver(navn.left(s.size())) == s;
}

bool AvdelingPasser(const Ansatt& ansatt, const QString& avdeling)
{
    if (avdeling == AlleAvdelinger)
        return true;
    // The whole department must match; a half-typed one in the editable box keeps nobody until it
    // is complete.
    return StoreBokstaver(TekstFraLagret(ansatt.Avdeling)) == StoreBokstaver(avdeling);
}

QStringList Celler(const Ansatt& ansatt, const AnsattStatus& s, bool sentralbord, bool egen)
{
    QStringList c;
    c << HentNavnEtternavnFoerst(ansatt);
    c << TekstFraLagret(ansatt.Avdeling + ' ' + ansatt.Seksjon);
    c << TekstFraLagret(s.TelefonNr1);
    const bool inne = s.Inne != 0;
    // The leading spaces belong to the cell's text, so code that looks for the X must trim first.
    c << (inne ? QStringLiteral("  X") : QString());
    c << (inne ? QString() : QStringLiteral("  X"));
    // Day 0 means that no return date is set, just as time 0 does on the next line.
    c << (s.TilbakeDag != 0 ? DagMndTekst(s.TilbakeDag, s.TilbakeMnd) : QString());
    c << (s.TilbakeKl != 0 ? TimerTekstMedSkille(s.TilbakeKl, QStringLiteral(".")) : QString());
    // The code is shown for those who are out. The last argument is true for the switchboard and
    // for the user's own row, and false for a colleague's row seen by anyone else.
    c << (inne ? QString() : AlleFravaerskoder.HentHvemErHvorTekst(s.DagensFravaerskode, egen || sentralbord));
    c << TekstFraLagret(s.Melding);
    return c;
}

QList<Hvorrad> LesRader(const QString& soek, const QString& avdeling, bool sentralbord, int innloggetNr)
{
    TypetFil fil;
    if (!AapneFil(fil, AnsattStatus::Storrelse, StatusFilnavn(), LesDelAlle))
        AlvorligFeil(QStringLiteral("[8]") + StatusFilnavn() + QStringLiteral(" not found."));
    QList<Hvorrad> rader;
    for (const auto& a : AnsattListe) {
        if (a->Inaktiv != 0)
            continue;
        const QString navn = HentNavnEtternavnFoerst(*a);
        if (!NavnPasser(navn, soek) || !AvdelingPasser(*a, avdeling))
            continue;
        Hvorrad rad;
        rad.AnsattNr = a->AnsattNr;
        // The name alone is enough for the sort below, which reads it as Celler[0]; the full set
        // of cells replaces it afterwards.
        rad.Celler << navn;
        rader << rad;
    }
    // Norwegian order puts Æ, Ø and Å last and in that sequence. Plain character codes would put Å
    // before Æ.
    QCollator sortering{QLocale(QLocale::NorwegianBokmal, QLocale::Norway)};
    sortering.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(rader.begin(), rader.end(), [&](const Hvorrad& x, const Hvorrad& y) {
        return sortering.compare(x.Celler[0], y.Celler[0]) < 0;
    });
    for (Hvorrad& rad : rader) {
        Ansatt* a = FinnAnsatt(rad.AnsattNr);
        AnsattStatus s;
        AnsattStatus::Post post{};
        // Unpacking is tried only on a record that was read. If either fails the status is reset,
        // so the employee keeps his row and the other rows are still filled.
        if (!fil.lesPost(rad.AnsattNr, post.data()) || !PakkUtStatus(post.data(), AnsattStatus::Storrelse, s))
            NullstillStatus(s);
        rad.Celler = Celler(*a, s, sentralbord, rad.AnsattNr == innloggetNr);
    }
    return rader;
}

void SorterGrid(QList<Hvorrad>& rader, int kolonne, bool stigende)
{
    std::stable_sort(rader.begin(), rader.end(), [kolonne, stigende](const Hvorrad& x, const Hvorrad& y) {
        // Plain text order, without the Norwegian rules of LesRader; dates and times are compared
        // as text too. value() gives an empty string for a row that lacks the column.
        const int k = QString::compare(x.Celler.value(kolonne), y.Celler.value(kolonne), Qt::CaseSensitive);
        // Equal texts must give false in both directions, as the sort requires; such rows then
        // keep the order they had.
        return stigende ? k < 0 : k > 0;
    });
}

QString UtskriftTittel()
{
    // The date and clock variables used below hold what was last fetched, so both are fetched anew
    // for the title.
    HentDagensDato();
    HentKlokken();
    return QStringLiteral("Telefonliste & \"Hvem er hvor\" oversikt for ") + QStringLiteral("  ") +
           TekstFraLagret(FastData.Firmanavn) + QStringLiteral("     ") +
           UkedagNavn(Ukedag(DagensDag, DagensMaaned, DagensAar)) + QStringLiteral(", ") + QString::number(DagensDag) +
           QLatin1Char('/') + QString::number(DagensMaaned) + QLatin1Char('-') + QString::number(DagensAar) +
           QStringLiteral("     Klokken: ") + ToSiffer(KlokkeTime) + QLatin1Char('.') + ToSiffer(KlokkeMinutt);
}

void Endringssjekk::start()
{
    // Gives SjekkEndring a first reading to compare with; without it an old notice could pass for
    // a new one at the first tick.
    InitSystemKontroll(m_sys);
    if (FilFinnes(DataFilNavn(QStringLiteral("SYSTEM.CTL"))))
        LesSystemKontroll(m_sys, true);
}

Endring Endringssjekk::SjekkEndring(bool fullOppdatering)
{
    Endring e;
    // Without the file no change is reported, even with fullOppdatering, and the earlier reading
    // is kept.
    if (!FilFinnes(DataFilNavn(QStringLiteral("SYSTEM.CTL"))))
        return e;
    // The copy must be taken before the reading overwrites m_sys. The new reading becomes the next
    // basis for comparison at once, so the same notice is reported one time.
    const SystemKontroll foer = m_sys;
    LesSystemKontroll(m_sys, true);
    const bool ulik = foer.SisteBruker != m_sys.SisteBruker || foer.Inne != m_sys.Inne || foer.Beskjed != m_sys.Beskjed;
    if (ulik && FinnAnsatt(m_sys.SisteBruker)) {
        e.endret = true;
        e.ansattNr = m_sys.SisteBruker;
        e.inne = m_sys.Inne;
        e.beskjedEndret = foer.Beskjed != m_sys.Beskjed;
        return e;
    }
    // Reached when nothing differs or the number is unknown. ansattNr stays -1, so a forced refill
    // gives an empty text in EndringTekst.
    e.endret = fullOppdatering;
    return e;
}

QString EndringTekst(const Endring& endring)
{
    Ansatt* a = endring.ansattNr >= 0 ? FinnAnsatt(endring.ansattNr) : nullptr;
    if (!a)
        return {};
    QString tekst;
    if (endring.beskjedEndret) {
        AnsattStatus s;
        // The notice tells that the message counter moved, not what was written, so the text is
        // fetched from the status record. If that fails or the message has been cleared, the line
        // stays empty.
        if (LesStatusRecord(a->AnsattNr, s) && !s.Melding.isEmpty())
            tekst = QStringLiteral(" Fra ") + HentFulltNavn(*a) + QStringLiteral(": ") + TekstFraLagret(s.Melding) +
                    QLatin1Char(' ');
    } else {
        tekst = QLatin1Char(' ') + HentFulltNavn(*a) +
                (endring.inne ? QStringLiteral(" - INN ") : QStringLiteral(" - UT "));
    }
    return tekst.left(76);
}

QString IngenEndringTekst(const QTime& neste)
{
    return QStringLiteral("Automatisk oppfriskning av vinduet: Ingen endringer funnet. Neste sjekk er kl. ") +
           neste.toString(QStringLiteral("hh.mm.ss"));
}

Cellelagring LagreCelle(Ansatt& ansatt, int kolonne, const QString& tekst, const Ansatt& bruker)
{
    // Starts as Ingenting: a path that returns without setting utfall has stored nothing.
    Cellelagring r;
    const bool logg = FastData.UtvidetLogging != 0;
    const QString navn = HentFulltNavn(ansatt);
    AnsattStatus naa;
    // Read for the in/out state, which decides whether a "Merk:" text is given. This copy is not
    // written back; EndreStatus makes the changes.
    LesStatusRecord(ansatt.AnsattNr, naa);
    const bool inne = naa.Inne != 0;
    switch (kolonne) {
    case 2: {
        // Cut after the conversion, so the limit counts stored bytes. The cell's text is made from
        // the cut value and shows what was kept.
        const QByteArray nr = TekstTilLagret(tekst).left(12);
        if (logg)
            Logg(bruker, QStringLiteral("SENTRALBORD: Endret Telefon Nr 1 for ") + navn + QStringLiteral(" til ") +
                             TekstFraLagret(nr));
        EndreStatus(ansatt, [nr](AnsattStatus& s) { s.TelefonNr1 = nr; });
        r.utfall = Cellelagring::Lagret;
        r.celle = TekstFraLagret(nr);
        return r;
    }
    case 5: {
        // An empty text clears day, month and year together; r.celle stays empty, which blanks the
        // cell.
        if (tekst.trimmed().isEmpty()) {
            EndreStatus(ansatt, [](AnsattStatus& s) {
                s.TilbakeDag = 0;
                s.TilbakeMnd = 0;
                s.TilbakeAar = 0;
            });
            if (logg)
                Logg(bruker, QStringLiteral("SENTRALBORD: Tilbake dato er slettet for ") + navn + QLatin1Char('.'));
            r.utfall = Cellelagring::Lagret;
            return r;
        }
        // Starting from 0 makes a text that yields no day or month fail the test below. With the
        // year 2000, 29/2 passes and 31/4 is refused.
        int dag = 0;
        int mnd = 0;
        TekstTilDagMnd(tekst, dag, mnd);
        // Any year that has 29 February: the year is not stored.
        if (!QDate(2000, mnd, dag).isValid()) {
            r.utfall = Cellelagring::UgyldigDato;
            return r;
        }
        r.celle = DagMndTekst(dag, mnd);
        if (inne)
            r.merk = QStringLiteral("Merk: Den nye datoen vil først bli synlig i oversikten etter at vedkommende har "
                                    "stemplet ut.");
        EndreStatus(ansatt, [dag, mnd](AnsattStatus& s) {
            s.TilbakeDag = static_cast<std::uint16_t>(dag);
            s.TilbakeMnd = static_cast<std::uint16_t>(mnd);
        });
        if (logg)
            Logg(bruker,
                 QStringLiteral("SENTRALBORD: Tilbake dato for ") + navn + QStringLiteral(" er satt til ") + r.celle);
        r.utfall = Cellelagring::Lagret;
        return r;
    }
    case 6: {
        if (tekst.trimmed().isEmpty()) {
            EndreStatus(ansatt, [](AnsattStatus& s) { s.TilbakeKl = 0; });
            if (logg)
                Logg(bruker,
                     QStringLiteral("SENTRALBORD: Tilbake klokkslett for ") + navn + QStringLiteral(" slettet."));
            r.utfall = Cellelagring::Lagret;
            return r;
        }
        const double tid = TolkKlokkeslett(tekst);
        if (tid < 0) {
            r.utfall = Cellelagring::UgyldigKlokkeslett;
            return r;
        }
        // A stored 0 means no return time, so a text read as 0 cannot be kept as one: the record
        // is left alone and the result is Ingenting.
        if (tid == 0)
            return r;
        r.celle = TimerTekstMedSkille(tid, QStringLiteral("."));
        if (inne)
            r.merk =
                QStringLiteral("Merk: Den nye klokkeslettet vil først bli synlig i oversikten etter at vedkommende "
                               "har stemplet ut.");
        EndreStatus(ansatt, [tid](AnsattStatus& s) { s.TilbakeKl = tid; });
        if (logg)
            Logg(bruker,
                 QStringLiteral("SENTRALBORD: Tilbakekl for ") + navn + QStringLiteral(" er satt til ") + r.celle);
        r.utfall = Cellelagring::Lagret;
        return r;
    }
    case 8: {
        const QByteArray melding = TekstTilLagret(tekst).left(80);
        HentDagensDato();
        HentKlokken();
        const auto dato = static_cast<std::uint16_t>(DagNr(DagensDag, DagensMaaned, DagensAar));
        // Decimal hours: 13:45 becomes 13 + 45 / 60 = 13.75.
        const double kl = KlokkeTime + KlokkeMinutt / 60.0;
        // The message and its date and time are set in one change of the record, so the stamp
        // belongs to the text beside it.
        EndreStatus(ansatt, [melding, dato, kl](AnsattStatus& s) {
            s.Melding = melding;
            s.MeldingDato = dato;
            s.MeldingKl = kl;
        });
        if (logg)
            Logg(bruker, QStringLiteral("SENTRALBORD: Beskjed for ") + navn + QStringLiteral(" er lagt inn \"") +
                             tekst + QLatin1Char('"'));
        r.utfall = Cellelagring::Lagret;
        r.celle = TekstFraLagret(melding);
        return r;
    }
    default:
        return r;
    }
}

QStringList Fravaerskodelinjer(const Ansatt& bruker)
{
    QStringList linjer;
    const bool alle = HarTilgang(bruker, SentralbordTilgang) || HarTilgang(bruker, SystemansvarligTilgang);
    AlleFravaerskoder.LagMenyliste(linjer, alle, 2);
    return linjer.mid(0, MaksKodelinjer);
}

QString SettFravaerskode(Ansatt& ansatt, const QString& linje, const Ansatt& bruker)
{
    const QString navn = HentFulltNavn(ansatt);
    if (linje.isEmpty()) {
        EndreStatus(ansatt, [](AnsattStatus& s) { s.DagensFravaerskode = 0; });
        // Absence codes and in/out changes are logged regardless of UtvidetLogging, unlike the
        // edits in LagreCelle.
        Logg(bruker, QStringLiteral("SENTRALBORD: Fraværskode for ") + navn + QStringLiteral(" slettet."));
        return {};
    }
    const QString kort = Kortnavn(linje);
    const char kode = AlleFravaerskoder.HentKode(TekstTilLagret(kort));
    EndreStatus(ansatt, [kode](AnsattStatus& s) { s.DagensFravaerskode = kode; });
    Logg(bruker, QStringLiteral("SENTRALBORD: Fraværskode ") + kort + QStringLiteral(" for ") + navn +
                     QStringLiteral(" lagt inn."));
    // The caller puts this in the cell without reading the record again.
    return kort;
}

bool SnuInneUte(Ansatt& ansatt, bool inneNaa, const Ansatt& bruker)
{
    // The new state is the opposite of what the caller passes, not of what the record holds. If
    // the board shows him out and he has stamped in meanwhile, asking for a change still leaves
    // him in.
    const bool inne = !inneNaa;
    EndreStatus(ansatt, [inne](AnsattStatus& s) { s.Inne = inne ? 1 : 0; });
    Logg(bruker,
         QStringLiteral("SENTRALBORD: Inne-/utestatus for for ") + HentFulltNavn(ansatt) + QStringLiteral(" endret."));
    return inne;
}

} // namespace Hvorregler
