/*
 * Checks the data files employee by employee and reports findings as lines of text, with repairs
 * where they are chosen. kjoer calls forbered first, since the sections need the date, the fixed
 * data and the employee list it loads; it then runs the chosen sections in order and closes with
 * the number of errors. Sections that read files do each employee's work inside forAnsatt, so that
 * an exception costs only that employee's part. A section returns false when the run is to stop.
 * Repairs go through reparer, which records the plan and writes under the employee's lock.
 */
#include "reports/check/Helsesjekk.h"

#include <QDir>
#include <QFileInfo>

#include "core/data/Aarstotaler.h"
#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Feilfangst.h"
#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokke.h"
#include "core/data/Korreksjoner.h"
#include "core/data/Sistevakt.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/data/TypetFil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Rekalkulering.h"
#include "core/engine/StemplingsLaas.h"
#include "platform/DelingsFil.h"

namespace {

QString tall(qint64 n)
{
    return QString::number(n);
}

QString datoLinje(const QString& skille)
{
    // With "-" as skille the result has the form day/month-year, without leading zeros.
    return tall(DagensDag) + QStringLiteral("/") + tall(DagensMaaned) + skille + tall(DagensAar);
}

QString klokkeslett()
{
    return Klokke::aktiv().naa().time().toString(QStringLiteral("hh:mm:ss"));
}

// The status file opened once for a whole section, the way ProevLesStatus opens it: one try, no
// message, no wait. A file that does not open makes every read fail.
TypetFil aapneStatusfil()
{
    TypetFil fil;
    const DelingsFil::Resultat r = DelingsFil::aapne(StatusFilnavn(), DelingsFil::LesDelAlle, false);
    if (r.ok())
        fil.bind(r.fd, AnsattStatus::Storrelse, StatusFilnavn());
    return fil;
}

bool lesStatus(const TypetFil& fil, Ansatt& ansatt)
{
    return fil.erAapen() && LesStatusFraFil(ansatt, fil);
}

// The active corrections of a month, read once per month and kept per employee.
QHash<int, QList<Korreksjon>> lesKorreksjoner(int mnd, int aar)
{
    QHash<int, QList<Korreksjon>> perAnsatt;
    TypetFil fil;
    // A file that does not open gives an empty table, the same answer as a month without
    // corrections.
    if (AapneFilEnGang(fil, Korreksjon::Storrelse, HentKorreksjonsfilnavn(mnd, aar), LesDelAlle) != 0)
        return perAnsatt;
    const qint64 antall = fil.antallPoster();
    Korreksjon::Buffer b;
    for (qint64 i = 0; i < antall; ++i) {
        // A record that cannot be read ends the reading; the corrections found before it are kept.
        if (!fil.lesPost(i, b.data()))
            break;
        Korreksjon k = PakkUtKorreksjon(b);
        if (k.Slettet == 0)
            perAnsatt[k.Ansattnr].append(std::move(k));
    }
    return perAnsatt;
}

bool starterEtter(const Ansatt& a, int mnd, int aar)
{
    // Year and month become one running number, so the comparison holds across a new year: a start
    // in month 2 of 2020 gives 24242, which is greater than 24240 for month 12 of 2019.
    return a.StartAar * 12 + a.StartMnd > aar * 12 + mnd;
}

} // namespace

Helsesjekk::Helsesjekk(const Sjekkvalg& valg, std::function<void(const QString&)> linje, std::function<bool()> avbrutt)
    : m_valg(valg), m_linje(std::move(linje)), m_avbrutt(std::move(avbrutt))
{}

Helsesjekk::Utfall Helsesjekk::kjoer()
{
    // Results of an earlier run are cleared, so the same object can be run again. m_uendeligLoekke
    // starts as true and becomes false only when rekalkuler finds a difference.
    m_feil = 0;
    m_uendeligLoekke = true;
    m_plan.clear();
    m_iBruk.clear();
    m_gruppeFinnes.clear();
    m_datakatalog.clear();

    try {
        const Feilfangst fangst;
        forbered();
    } catch (...) {
        // When the program itself is closing, the exception must travel on; swallowing it here
        // would let the check carry on.
        if (ProgrammetAvsluttes())
            throw;
        // Without the prepared data no section can run. The failure counts as an error and gets a
        // summary, and the outcome is still Fullfoert, as Avbrutt is kept for a run that was
        // stopped.
        feil();
        linje(QStringLiteral("Helsesjekken kan ikke utføres: ") + AvbruttOperasjonTekst());
        oppsummering();
        return Utfall::Fullfoert;
    }

    // The order here is the order of the report. Pointers to the member functions let one loop
    // give the sections the same handling of choice, errors and stopping.
    const std::pair<bool, bool (Helsesjekk::*)()> seksjoner[] = {
        {m_valg.antallRecords, &Helsesjekk::antallRecords},
        {m_valg.statusfil, &Helsesjekk::statusfil},
        {m_valg.maanedsfiler, &Helsesjekk::maanedsfiler},
        {m_valg.arbeidstidsgrupper, &Helsesjekk::arbeidstidsgrupper},
        {m_valg.rekalkuler, &Helsesjekk::rekalkuler},
    };
    for (const auto& [paa, seksjon] : seksjoner) {
        if (!paa)
            continue;
        // An error outside any one employee's part ends its section only.
        bool videre = true;
        try {
            const Feilfangst fangst;
            videre = (this->*seksjon)();
        } catch (...) {
            if (ProgrammetAvsluttes())
                throw;
            feil();
            linje(QStringLiteral("Sjekken ble avbrutt av en feil: ") + AvbruttOperasjonTekst());
        }
        // A stopped run ends without a summary, so the text never claims that an unfinished check
        // found no errors.
        if (!videre)
            return Utfall::Avbrutt;
    }
    oppsummering();
    return Utfall::Fullfoert;
}

// Loads what the sections share. The order matters: the data folder is set before files are read
// from it, the version check needs the fixed data, and the name table needs the employee list.
void Helsesjekk::forbered()
{
    const QString katalog = HentDatakatalog();
    if (katalog.isEmpty())
        AlvorligFeil(TekstIngenDatakatalog(LesInnstilling(QStringLiteral("DATAKATALOG"))));
    Datakatalog = katalog;
    m_datakatalog = katalog;
    HentDagensDato();
    HentKlokken();
    SystemKontroll kontroll;
    InitSystemKontroll(kontroll);
    LesFastData();
    SjekkDatabaseVersjon(FastData.DatabaseVersjon);
    FrigiAlleAnsatte();
    LesAnsatte();
    // Holds plain pointers into AnsattListe and is therefore rebuilt whenever the list is read.
    // Names are keyed in upper case, and when two employees share a name the first in the list is
    // kept.
    m_ansattMedNavn.clear();
    for (const auto& a : AnsattListe) {
        const QString navn = StoreBokstaver(HentFulltNavn(*a));
        if (!m_ansattMedNavn.contains(navn))
            m_ansattMedNavn.insert(navn, a.get());
    }

    linje(TekstFraLagret(FastData.Firmanavn) + QStringLiteral("  ") + datoLinje(QStringLiteral("-")) +
          QStringLiteral("  kl. ") + klokkeslett() + QStringLiteral("   KV-CHECK ") + QStringLiteral("4.31"));
}

void Helsesjekk::oppsummering()
{
    // Fetched again, since a long run may have passed midnight after the heading was written.
    HentDagensDato();
    linje(QString());
    if (m_feil == 0)
        linje(QStringLiteral("Rapporten er ferdig, og ingen feil er funnet."));
    else
        linje(QStringLiteral("Rapporten inneholdt ") + tall(m_feil) + QStringLiteral(" feil."));
    linje(QStringLiteral("Tid: ") + datoLinje(QStringLiteral("-")) + QStringLiteral(" kl. ") + klokkeslett());
}

// Runs one employee's part of a section. An exception skips the rest of that part, counts as one
// error and is reported under his name, after which the caller goes on to the next employee.
void Helsesjekk::forAnsatt(const QString& navn, const std::function<void()>& arbeid)
{
    try {
        const Feilfangst fangst;
        arbeid();
    } catch (...) {
        if (ProgrammetAvsluttes())
            throw;
        feil();
        linje(navn + QStringLiteral(" - feil under sjekken: ") + AvbruttOperasjonTekst());
    }
}

// Returns true only when every record of the change has been written. A false result covers a
// repair that was merely planned as well as one that was refused or failed, so callers treat the
// fault as still there.
bool Helsesjekk::reparer(const Reparasjon& r, bool utfoer, const QString& navn)
{
    // Recorded before it is decided whether to write, so the plan also holds repairs that are not
    // carried out.
    m_plan.append(r);
    if (!utfoer) {
        if (m_valg.visReparasjonsplan)
            linje(navn + QStringLiteral(" - ved reparasjon: ") + r.endring + QStringLiteral(" (ikke utført)."));
        return false;
    }
    // The change writes the records of every number from fraRecord to record. Each is written under
    // that employee's timesheet lock, as by every writer of his records, so that nothing another
    // program is writing there is overwritten; one lock at a time, as a program holds. A stamping
    // holds it only for a moment.
    for (int nr = r.fraRecord; nr <= r.record; ++nr) {
        const StemplingsLaas laas(nr, TekstTilLagret(QStringLiteral("KVCheck")),
                                  StemplingsLaas::ForsokForAdministrator);
        if (!laas.holdt()) {
            // Tells how far the change got. For records 7 to 9 with the lock on 8 refused, 7 is
            // already written: the text says done only up to record 7 and names record 8 as the
            // one in use. For the last record no number is named.
            const QString hvorLangt = nr == r.fraRecord ? QStringLiteral(" (ikke utført). ")
                                                        : QStringLiteral(" (utført bare til og med record ") +
                                                              tall(nr - 1) + QStringLiteral("). ");
            const QString hvem =
                nr == r.record ? QString() : QStringLiteral("Record ") + tall(nr) + QStringLiteral(": ");
            const QString tekst =
                navn + QStringLiteral(" - ved reparasjon: ") + r.endring + hvorLangt + hvem + laas.avvisningstekst();
            linje(tekst);
            m_iBruk.append(FraDosTegn(tekst));
            return false;
        }
        // Called once per repair, when the first lock is held and nothing has been written yet. If
        // that lock is refused it is not called at all.
        if (nr == r.fraRecord && foerReparasjon)
            foerReparasjon(r);
        // A failed write ends the repair; records written in earlier rounds stay as they are.
        if (!UtfoerReparasjon(r, nr))
            return false;
    }
    return true;
}

bool Helsesjekk::antallRecords()
{
    linje(QString());
    linje(QStringLiteral("*** VIS ANTALL RECORDS I BRUK ***"));
    linje(QStringLiteral("Sjekker om noen recordnr er større enn antall registrerte ansatte"));
    linje(QStringLiteral("Dette behøver ikke indikere noen feil :"));
    // One mark per record number from 0 up to the number of employees less one. A negative count
    // becomes an empty list.
    QList<bool> iBruk(qMax(AntallAnsatte, 0), false);
    for (const auto& a : AnsattListe) {
        // Record numbers start at 0, so with 10 employees number 9 still fits while number 10 is
        // listed. A listed number has no place in iBruk and is not marked.
        if (a->AnsattNr + 1 > AntallAnsatte)
            linje(HentFulltNavn(*a) + QStringLiteral(" har recordnummer: ") + tall(a->AnsattNr));
        else
            iBruk[a->AnsattNr] = true;
        if (stopp())
            return false;
    }
    // Counts the unmarked numbers within the range. With 10 employees of whom one has number 12,
    // nine are in use and one is unused.
    const qint64 ledige = iBruk.count(false);
    linje(QString());
    linje(QStringLiteral("Ubrukte data/recordnummer: ") + tall(ledige) + QStringLiteral(" i bruk: ") +
          tall(AntallAnsatte - ledige));
    return true;
}

bool Helsesjekk::statusfil()
{
    linje(QString());
    linje(QStringLiteral("*** SJEKK STATUSFIL ***"));
    linje(QStringLiteral("Sjekker at alle recordnr i STATUS3.DTA er lesbare"));
    TypetFil fil = aapneStatusfil();
    // Extending the file takes both choices. With utvidStatusfil alone the extension is put in the
    // plan but not carried out.
    const bool utvid = m_valg.reparerStatus && m_valg.utvidStatusfil;
    for (const auto& a : AnsattListe) {
        Ansatt& ansatt = *a;
        const QString navn = HentFulltNavn(ansatt);
        forAnsatt(navn, [&] {
            // A record that a writer is putting back at this moment may read torn: a second read decides.
            bool lest = lesStatus(fil, ansatt) || lesStatus(fil, ansatt);
            if (!lest) {
                // Extending helps only when the file exists and ends before this employee's
                // record. Other read failures go straight to the error line.
                const QFileInfo info(StatusFilnavn());
                const bool mangler =
                    info.exists() && ManglendeBytes(info.size(), AnsattStatus::Storrelse, ansatt.AnsattNr) > 0;
                bool utvidet = false;
                if (mangler && m_valg.utvidStatusfil) {
                    utvidet = reparer(PlanleggUtvidelse(Reparasjon::UtvidStatusfil, StatusFilnavn(),
                                                        AnsattStatus::Storrelse, ansatt.AnsattNr),
                                      utvid, navn);
                }
                // The file is opened anew after it has grown and the record is read again. If that
                // succeeds, the missing record is not counted as an error.
                if (utvidet) {
                    fil = aapneStatusfil();
                    lest = lesStatus(fil, ansatt);
                }
                if (!lest) {
                    linje(navn + QStringLiteral(" klarer ikke lese record: ") + tall(ansatt.AnsattNr));
                    feil();
                }
            }
            if (lest) {
                const AnsattStatus& s = ansatt.Status;
                // Runs for records read after an extension too. A bad date counts as an error even
                // when the repair succeeds, because the report tells what was found.
                if (UgyldigSisteStempling(s.SisteStemplingDag, s.SisteStemplingMnd, s.SisteStemplingAar)) {
                    feil();
                    linje(QStringLiteral("Ulovlig dato (Sistestatus) i Status3.dta: ") + tall(s.SisteStemplingDag) +
                          QStringLiteral("/") + tall(s.SisteStemplingMnd) + QStringLiteral("/") +
                          tall(s.SisteStemplingAar));
                    // Without a first argument the program offers no status repair at all.
                    if (m_valg.visReparasjonsplan &&
                        reparer(PlanleggNullstillSisteStempling(ansatt.AnsattNr), m_valg.reparerStatus, navn))
                        linje(navn + QStringLiteral(" - feilen er rettet opp ved at record i statusfilen STATUS3.DTA "
                                                    "er nullstillt."));
                }
            }
        });
        if (stopp())
            return false;
    }
    return true;
}

// Tells apart a record that could not be fetched (Mangler) from one that was fetched but could not
// be unpacked (Uleselig), since only the first can be cured by extending the file. When both tries
// fail, the last one decides the answer.
Helsesjekk::Lesing Helsesjekk::lesMaanedspost(const TypetFil& fil, const Ansatt& ansatt, Tider& tider) const
{
    Lesing svar = Lesing::Mangler;
    // A record that a writer is putting back at this moment may read torn: a second read decides.
    for (int forsoek = 0; forsoek < 2; ++forsoek) {
        TimelisteFilRec post;
        if (!fil.erAapen() || !fil.lesPost(ansatt.AnsattNr, post.data.data()))
            svar = Lesing::Mangler;
        else if (!PakkUtTimeliste(post, tider))
            svar = Lesing::Uleselig;
        else
            return Lesing::Lest;
    }
    return svar;
}

bool Helsesjekk::maanedsfiler()
{
    HentDagensDato();
    linje(QString());
    linje(QStringLiteral("*** SJEKK MÅNEDSFILER (TIMELISTER) ***"));
    linje(QStringLiteral("Sjekker hver måneds datafiler ..."));
    int mnd = DagensMaaned;
    int aar = DagensAar;
    // Looks for the newest month by stepping forward from today while the next month's file
    // exists. With files for the two months after this one, the check begins at the second of
    // them. The step is tried on copies, so mnd and aar stay on the last month found.
    for (;;) {
        int m = mnd;
        int a = aar;
        NesteMnd(m, a);
        if (!FilFinnes(HentMaanedsfilnavn(m, a)))
            break;
        mnd = m;
        aar = a;
    }
    // From there the check goes backwards and ends at the first month without a file; months older
    // than such a gap are not visited.
    while (FilFinnes(HentMaanedsfilnavn(mnd, aar))) {
        if (!maaned(mnd, aar))
            return false;
        ForrigeMnd(mnd, aar);
    }
    // The yearly totals belong to this choice and follow the months, so a stop there ends the
    // whole run as well.
    return aarstotaler();
}

bool Helsesjekk::maaned(int mnd, int aar)
{
    const QString filnavn = HentMaanedsfilnavn(mnd, aar);
    linje(QStringLiteral("Sjekker recordnr i : ") + QFileInfo(filnavn).fileName());
    qint64 korreksjoner = 0;
    const QHash<int, QList<Korreksjon>> alleKorreksjoner = lesKorreksjoner(mnd, aar);
    TypetFil fil;
    // Opened once for all employees of the month. If it does not open, each read answers Mangler.
    AapneFilEnGang(fil, TimelisteFilRec::Storrelse, filnavn, LesDelAlle);
    for (const auto& a : AnsattListe) {
        const Ansatt& ansatt = *a;
        // An employee who starts after this month is not expected to have a record in it.
        if (starterEtter(ansatt, mnd, aar))
            continue;
        const QString navn = HentFulltNavn(ansatt);
        forAnsatt(navn, [&] {
            Tider tider;
            Lesing lesing = lesMaanedspost(fil, ansatt, tider);
            if (lesing == Lesing::Mangler &&
                ManglendeBytes(QFileInfo(filnavn).size(), TimelisteFilRec::Storrelse, ansatt.AnsattNr) > 0) {
                // When the extension is only planned or does not succeed, lesing stays Mangler and
                // the employee is reported below.
                if (reparer(PlanleggUtvidelse(Reparasjon::UtvidMaanedsfil, filnavn, TimelisteFilRec::Storrelse,
                                              ansatt.AnsattNr),
                            m_valg.reparerMaaned, navn)) {
                    // Closed and opened again, so that the read goes against the extended file.
                    fil.lukk();
                    AapneFilEnGang(fil, TimelisteFilRec::Storrelse, filnavn, LesDelAlle);
                    // Read again: whatever the record holds now, nothing more is done for him this month.
                    if (lesMaanedspost(fil, ansatt, tider) == Lesing::Lest)
                        return;
                    lesing = Lesing::Uleselig;
                }
            }
            if (lesing != Lesing::Lest) {
                feil();
                linje(navn + QStringLiteral(" klarer ikke lese record: ") + tall(ansatt.AnsattNr));
                return;
            }
            // Only the days that exist in this month are examined.
            for (int d = 1; d <= DagerIMnd(mnd, aar); ++d) {
                const char kode = tider.Dato[static_cast<std::size_t>(d - 1)].DagsStatus;
                if (kode != 0 && kode != ' ' && kode != 'e' && AlleFravaerskoder.Finn(kode) == nullptr) {
                    feil();
                    // The code is shown as an unsigned number, so a character stored as -56
                    // appears as 200.
                    linje(navn + QStringLiteral(" Ukjent fraværskode funnet. Internt fraværskodenr: ") +
                          tall(static_cast<unsigned char>(kode)) + QStringLiteral(" Dato: ") + DatoTekst(d, mnd, aar));
                }
            }
            // Corrections of inactive employees are neither counted nor examined. The count does
            // not depend on lokalAdmin, which only decides whether they are looked into.
            if (ansatt.Inaktiv == 0) {
                const QList<Korreksjon> hans = alleKorreksjoner.value(ansatt.AnsattNr);
                korreksjoner += hans.size();
                if (m_valg.lokalAdmin)
                    sjekkKorreksjoner(ansatt, hans);
            }
        });
        if (stopp())
            return false;
    }
    linje(QStringLiteral(" -Antall manuelle korrigeringer denne mnd: ") + tall(korreksjoner));
    return true;
}

// Lists corrections registered by a department administrator for somebody in another department.
// They are information and do not raise the error count; several such corrections give one line
// each.
void Helsesjekk::sjekkKorreksjoner(const Ansatt& ansatt, const QList<Korreksjon>& korreksjoner)
{
    for (const Korreksjon& k : korreksjoner) {
        // A correction carries the name of whoever registered it, not a number, so the employee is
        // found by trimmed, upper-case name. A name that matches nobody gives null and the
        // correction is passed over.
        const Ansatt* admin = m_ansattMedNavn.value(StoreBokstaver(TekstFraLagret(k.RegistrertAv).trimmed()));
        if (admin == nullptr || !HarTilgang(*admin, AvdelingsansvarligTilgang) ||
            FraDosTegn(admin->Avdeling) == FraDosTegn(ansatt.Avdeling))
            continue;
        linje(HentFulltNavn(*admin) + QStringLiteral(" lokal admin for ") + TekstFraLagret(admin->Avdeling) +
              QStringLiteral(" har utført manuelle korrigeringer for ") + HentFulltNavn(ansatt) + QStringLiteral(", ") +
              TekstFraLagret(ansatt.Avdeling));
    }
}

bool Helsesjekk::aarstotaler()
{
    linje(QString());
    linje(QStringLiteral("Sjekker årstotal filene ..."));
    // Goes back from the current year and ends at the first year without a file.
    for (int aar = DagensAar; FilFinnes(HentAarstotalfilnavn(aar)); --aar) {
        linje(QStringLiteral("Sjekker recordnr i : TOT") + tall(aar) + QStringLiteral(".DTA"));
        TypetFil fil;
        AapneFilEnGang(fil, AarsTotal::Storrelse, HentAarstotalfilnavn(aar), LesDelAlle);
        for (const auto& a : AnsattListe) {
            if (a->StartAar <= aar) {
                const QString navn = HentFulltNavn(*a);
                forAnsatt(navn, [&] {
                    AarsTotal::Buffer b;
                    // Only whether the record can be read is tested; its contents are not looked
                    // at.
                    if (!fil.erAapen() || !fil.lesPost(a->AnsattNr, b.data())) {
                        feil();
                        linje(navn + QStringLiteral(" klarer ikke lese record: ") + tall(a->AnsattNr));
                    }
                });
            }
            if (stopp())
                return false;
        }
    }
    return true;
}

// Returns the lines for the first fault found in a group, or an empty list when there is none. The
// tests run from dates to group number to file, so a group with an impossible date is not also
// looked up on disk.
QStringList Helsesjekk::gruppefunn(const QString& navn, const Gruppe& g)
{
    if (g.FraDag > 31 || g.TilDag > 31 || g.FraMnd > 12 || g.TilMnd > 12)
        return {navn + QStringLiteral(" har ulovlig dato på arbeidstidgruppe!")};
    if (g.GruppeNr == 254 || g.GruppeNr == 255)
        return {navn + QStringLiteral(" er tilknyttet en ulovlig arbeidstidgruppe! ArbGNr=") + tall(g.GruppeNr),
                navn + QStringLiteral(" er tilknyttet en ulovlig arbeidstidgruppe!")};
    const QString hdr = DataPrefiks + QStringLiteral("ARBTID") + tall(g.GruppeNr) + QStringLiteral(".HDR");
    // Employees often share groups, so the answer for each group number is kept and the disk is
    // asked once per run.
    if (!m_gruppeFinnes.contains(g.GruppeNr))
        m_gruppeFinnes.insert(g.GruppeNr, FilFinnes(hdr));
    if (m_gruppeFinnes.value(g.GruppeNr))
        return {};
    return {navn + QStringLiteral(" er tilknyttet en ikke eksisterende arbeidstidgruppe! Filnavn: ") + hdr,
            QStringLiteral("Gjeldende katalog: ") + QDir::currentPath()};
}

// Uses the same tests as the group section, so the two cannot disagree; the empty name does not
// matter, as the texts are thrown away.
bool Helsesjekk::harGruppefeil(const Ansatt& ansatt)
{
    for (const Gruppe& g : ansatt.Hovedarbeidstider) {
        if (!gruppefunn(QString(), g).isEmpty())
            return true;
    }
    return false;
}

bool Helsesjekk::arbeidstidsgrupper()
{
    linje(QString());
    linje(QStringLiteral("*** SJEKK ARBEIDSTIDGRUPPER ***"));
    linje(QStringLiteral("Sjekker at dag og mnd er korrekte på arbeidstidgrupper. Sjekker "));
    linje(QStringLiteral("også at arbeidstidgruppen finnes ..."));
    TypetFil fil = aapneStatusfil();
    for (const auto& a : AnsattListe) {
        Ansatt& ansatt = *a;
        const QString navn = HentFulltNavn(ansatt);
        forAnsatt(navn, [&] {
            for (const Gruppe& g : ansatt.Hovedarbeidstider) {
                const QStringList funn = gruppefunn(navn, g);
                // Counts one error per faulty group, even when the fault is described in two
                // lines.
                if (!funn.isEmpty())
                    feil();
                for (const QString& l : funn)
                    linje(l);
            }
            // An unreadable status record counts here as well as in the status section, so with
            // both chosen it adds two to the total.
            if (!(lesStatus(fil, ansatt) || lesStatus(fil, ansatt))) {
                feil();
                linje(navn + QStringLiteral(" klarer ikke lese record: ") + tall(ansatt.AnsattNr));
            }
        });
        if (stopp())
            return false;
    }
    return true;
}

// Compares this month's stored totals with a new calculation for active employees. Differences are
// listed but not counted as errors, since a changed working time can explain them.
bool Helsesjekk::rekalkuler()
{
    linje(QString());
    linje(QStringLiteral("*** FORETA REKALKULER TEST ***"));
    linje(QStringLiteral("Rekalkulerer denne måneden og lister opp ansatte som har differanse mellom"));
    linje(QStringLiteral("totaler og ny utregnet sum. Dette behøver ikke bety at det er noen feil men"));
    linje(QStringLiteral("at f.eks. arbeidstiden har blitt endret i perioden."));
    const int mnd = DagensMaaned;
    const int aar = DagensAar;
    // Read as it stands: a month that is missing or a record that does not read was reported by the
    // month-file check and is not created or extended here.
    TypetFil fil;
    AapneFilEnGang(fil, TimelisteFilRec::Storrelse, HentMaanedsfilnavn(mnd, aar), LesDelAlle);
    // The month's corrections are summed in one pass over their file rather than one per employee.
    QHash<int, Korreksjon> summer;
    const QHash<int, QList<Korreksjon>> korreksjoner = lesKorreksjoner(mnd, aar);
    for (auto it = korreksjoner.begin(); it != korreksjoner.end(); ++it) {
        Korreksjon& sum = summer[it.key()];
        // The sum must be zeroed before the first correction is added to it.
        NullstillKorreksjon(sum);
        for (const Korreksjon& k : it.value())
            LeggTilKorreksjonISum(sum, k);
    }
    Korreksjon ingen;
    // Stands in for employees without corrections, so they go through the same comparison with a
    // zero sum.
    NullstillKorreksjon(ingen);
    for (const auto& a : AnsattListe) {
        Ansatt& ansatt = *a;
        if (ansatt.Inaktiv == 0) {
            const QString navn = HentFulltNavn(ansatt);
            forAnsatt(navn, [&] {
                // His day plans cannot be looked up: the group check names why, and when it did not
                // run this section does.
                if (harGruppefeil(ansatt)) {
                    if (!m_valg.arbeidstidsgrupper) {
                        feil();
                        linje(navn +
                              QStringLiteral(" er ikke rekalkulert: arbeidstidgruppen er ulovlig eller finnes ikke."));
                    }
                    return;
                }
                // The month goes into the shared TimelisteBuffer and the status into the employee
                // before the comparison, which is itself handed only the employee, the month and
                // the correction sum. Leaving out either read would let it work on old values.
                if (lesMaanedspost(fil, ansatt, TimelisteBuffer) != Lesing::Lest)
                    return;
                LesStatus(ansatt);
                QString kategori;
                if (TrengerRekalkulering(ansatt, mnd, aar, summer.value(ansatt.AnsattNr, ingen), kategori)) {
                    // kategori is filled in by the comparison and names the kind of total that
                    // differs.
                    linje(QStringLiteral("Differanse (") + kategori + QStringLiteral(") funnet for bruker: ") + navn);
                    m_uendeligLoekke = false;
                }
            });
        }
        if (stopp())
            return false;
    }
    return true;
}
