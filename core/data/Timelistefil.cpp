/*
 * Keeps employee-months as fixed-size records in one file per month, with the employee number as
 * record number. LesTimeliste unpacks a record into the global TimelisteBuffer and notes its file
 * and number; SkrivTimeliste packs that buffer back and stops if either differs, so a write must
 * follow a read of the same timesheet. Missing months are built whole by OpprettMaanedsfil, and
 * missing records are appended blank by leggTilTommePoster. The buffer is shared: reading another
 * employee or appending records replaces what it holds.
 */
#include "core/data/Timelistefil.h"

#include "core/data/Filpublisering.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/Fremdrift.h"
#include "core/data/Globalt.h"
#include "core/data/Klokkevinduskroker.h"
#include "core/data/Logg.h"
#include "core/data/Motortjenester.h"
#include "core/data/PostKodek.h"
#include "core/data/Skrivejournal.h"
#include "core/data/Tegnsett.h"
#include "core/data/TypetFil.h"

// The working timesheet and where it came from. The file name and number must change together with
// the buffer, since SkrivTimeliste trusts them to tell whose data it is about to write; the empty
// name and -1 match no record.
Tider TimelisteBuffer;
QString TimelisteFilnavn;
int TimelisteRecordNr = -1;

namespace {

constexpr int PostStr = TimelisteFilRec::Storrelse;
// One pool entry: a byte of hours, a byte of hundredths, a status letter and a four-byte project
// number.
constexpr int OppslagStr = 7;
// The latest clock time a record holds: a shift may run two hours past midnight.
constexpr double StorsteLagredeTid = 26.0;

// f_bavail counts the blocks open to ordinary users, without those reserved for root. A failed
// call gives 0, which the callers treat as a full disk. The factors are widened first so that a
// large disk does not overflow the product.
qint64 statvfsLedig(const QString& katalog)
{
    struct statvfs sv {};
    if (::statvfs(QFile::encodeName(katalog).constData(), &sv) != 0)
        return 0;
    return static_cast<qint64>(sv.f_bavail) * static_cast<qint64>(sv.f_frsize);
}

// Held inside the function so that it exists from the first use, whatever the start-up order, and
// returned by reference so that SettLedigPlassMaaler can replace it.
LedigPlassMaaler& ledigPlassMaaler()
{
    static LedigPlassMaaler maaler = statvfsLedig;
    return maaler;
}

// Measures the directory, because the file itself may not have been created yet.
qint64 ledigPlass(const QString& filnavn)
{
    return ledigPlassMaaler()(QFileInfo(filnavn).absolutePath());
}

// Latin-1 equals the stored form only for text without the Norwegian letters, so the texts passed
// here must not contain them.
QByteArray lagret(const QString& tekst)
{
    return tekst.toLatin1();
}

// File letters are fixed; the configured letters are what the programs show and compare.
char filbokstavTilKode(unsigned char b, bool& ok)
{
    ok = true;
    switch (b) {
    case 0:
    case ' ':
        return ' ';
    case 'E':
        return Koder.EndretKode;
    case 'K':
        return Koder.BetaltFravaerKode;
    case 'L':
        return Koder.LunsjKode;
    case 'O':
        return Koder.PaalagtOvertidKode;
    case 'R':
        return Koder.ReiseKode;
    case 'S':
        return Koder.SykKode;
    case 'U':
        return Koder.UtkallingKode;
    case 'V':
        return Koder.VaktKode;
    case 'e':
        // Small file letters are the changed forms. With SykKode 'S', a stored 's' reads as 's'
        // when changed forms are on and as 'S' when EndretKode is blank.
        return MerkSomEndret(Koder.EndretKode);
    case 'k':
        return MerkSomEndret(Koder.BetaltFravaerKode);
    case 'l':
        return MerkSomEndret(Koder.LunsjKode);
    case 'o':
        return MerkSomEndret(Koder.PaalagtOvertidKode);
    case 'r':
        return MerkSomEndret(Koder.ReiseKode);
    case 's':
        return MerkSomEndret(Koder.SykKode);
    case 'u':
        return MerkSomEndret(Koder.UtkallingKode);
    case 'v':
        return MerkSomEndret(Koder.VaktKode);
    default:
        // An unknown letter reads as blank, and the cleared flag makes PakkUtTimeliste report the
        // record as damaged.
        ok = false;
        return ' ';
    }
}

// The reverse of filbokstavTilKode. With the default letters 'B' is stored as 'K', and 'b' as 'k'
// when changed forms are on. If two codes are configured with the same letter, the first pair in
// the list wins. A letter that matches no code is stored as blank.
char kodeTilFilbokstav(char c)
{
    // Blank has to be settled before the table: a code that is not in use is itself ' ', so a slot
    // without status would otherwise match EndretKode and be stored as 'E'.
    if (c == ' ' || c == 0)
        return ' ';
    const std::pair<char, char> par[] = {
        {Koder.EndretKode, 'E'},         {Koder.BetaltFravaerKode, 'K'}, {Koder.SykKode, 'S'},
        {Koder.PaalagtOvertidKode, 'O'}, {Koder.LunsjKode, 'L'},         {Koder.VaktKode, 'V'},
        {Koder.UtkallingKode, 'U'},      {Koder.ReiseKode, 'R'},
    };
    for (const auto& [kode, fil] : par) {
        if (c == kode)
            return fil;
        if (c == MerkSomEndret(kode))
            return static_cast<char>(fil + 32);
    }
    return ' ';
}

// Control characters count as blank too. The cast keeps letters such as 0x86 from being negative
// and passing for blanks where char is signed.
bool erBlank(const QByteArray& tekst)
{
    for (const char c : tekst)
        if (static_cast<unsigned char>(c) > ' ')
            return false;
    return true;
}

// January steps back to December of the year before: (1, 2024) gives (12, 2023).
std::pair<int, int> forrigeMaaned(int mnd, int aar)
{
    return mnd <= 1 ? std::pair{12, aar - 1} : std::pair{mnd - 1, aar};
}

// Call it straight after the failing operation, since any later system call may overwrite errno.
[[noreturn]] void ioFeil(const QString& filnavn)
{
    AlvorligFeil(QStringLiteral("Ukjent I/O feil : ") + QString::number(errno) + QStringLiteral(" ") + filnavn);
}

// Appends blank records until the file holds record tilOgMed (or one more record when tilOgMed
// is negative). The count is taken again under a lock on the whole file, so two programs
// extending at once never write a blank record over one the other has already filled.
void leggTilTommePoster(int mnd, int aar, int tilOgMed, const QString& feilTekst)
{
    const QString navn = HentMaanedsfilnavn(mnd, aar);
    TypetFil fil;
    if (!AapneFil(fil, PostStr, navn, LesSkrivDelAlle))
        AlvorligFeil(feilTekst + navn);
    // This clears the working timesheet, so callers must not rely on what TimelisteBuffer held
    // before.
    NullstillTider(TimelisteBuffer);
    TimelisteFilRec post;
    PakkTimeliste(post, TimelisteBuffer);
    PostLaas laas(fil, 0, 0);
    qint64 nr = fil.antallPoster();
    // Records count from 0. With 10 in the file, tilOgMed 12 writes 10, 11 and 12, and a negative
    // value writes number 10 alone. If the wanted record is there already, the loop writes
    // nothing.
    const qint64 siste = tilOgMed < 0 ? nr : tilOgMed;
    for (; nr <= siste; ++nr)
        if (!fil.skrivPost(nr, post.data.data()))
            ioFeil(navn);
}

// Starts and always ends the progress display, also when a fatal error leaves early.
class FremdriftVakt {
public:
    FremdriftVakt(const QString& tekst) { Fremdrift::aktiv().start(tekst, 100); }
    ~FremdriftVakt() { Fremdrift::aktiv().slutt(); }
    FremdriftVakt(const FremdriftVakt&) = delete;
    FremdriftVakt& operator=(const FremdriftVakt&) = delete;
};

// The bytes of a month file of empty timesheets, built in memory so that the file can be
// published whole; the progress window follows the building.
QByteArray tommePoster(int antall, int c)
{
    // A timesheet of its own: creating a month must not touch the working timesheet.
    Tider tom;
    NullstillTider(tom);
    TimelisteFilRec post;
    PakkTimeliste(post, tom);
    QByteArray innhold;
    innhold.reserve(static_cast<qsizetype>(antall) * PostStr);
    for (int i = 0; i < antall; ++i) {
        innhold.append(reinterpret_cast<const char*>(post.data.data()), PostStr);
        // The caller builds one record more than c, so the last step can pass 100: with c at 50 it
        // is 51 * 100 / 50 = 102, cut to 100. A c of 0 skips the division.
        if (c > 0)
            Fremdrift::aktiv().steg(qMin(100, static_cast<int>(static_cast<qint64>(i + 1) * 100 / c)));
    }
    return innhold;
}

} // namespace

// An empty function puts the real disk measurement back.
void SettLedigPlassMaaler(LedigPlassMaaler maaler)
{
    ledigPlassMaaler() = maaler ? std::move(maaler) : LedigPlassMaaler(statvfsLedig);
}

// The year is padded to four digits and the month is not: March 2024 gives M2024-3.DTA.
// SkrivTimeliste compares these names as text, so they must be built here.
QString HentMaanedsfilnavn(int mnd, int aar)
{
    return DataFilNavn(QStringLiteral("M%1-%2.DTA").arg(aar, 4, 10, QLatin1Char('0')).arg(mnd));
}

void NullstillDag(DagTider& dag)
{
    // Field by field rather than from a new DagTider: every unpacking clears 31 days.
    dag.Stemplingstider.fill(0.0);
    dag.Statuskoder.fill(' ');
    dag.Prosjektnr.fill(0);
    if (!dag.merknad.isNull())
        dag.merknad = QByteArray();
    dag.DagsStatus = ' ';
}

// PayxferStatus is left as it is; NullstillTider clears that one as well.
void NullstillMaanedstotaler(Tider& t)
{
    t.TimerHitilMnd = 0;
    t.OvertidHitilMndI = 0;
    t.OvertidHitilMndII = 0;
    t.OvertidHitilMndIII = 0;
    t.SyketimerHitilMnd = 0;
    t.SykedagerHitilMnd = 0;
    t.FlexitidHitilMnd = 0;
    t.BetFerieDagerHitilMnd = 0;
    t.UBetFerieDagerHitilMnd = 0;
    t.BetfravaerHitilMnd = 0;
    t.TimelisteDataVersjon = 2;
    t.Filler2 = 0;
    t.BetPermisjonHitilMnd = 0;
    t.UBetPermisjonHitilMnd = 0;
}

void NullstillTider(Tider& t)
{
    NullstillMaanedstotaler(t);
    t.PayxferStatus = 0;
    for (auto& dag : t.Dato)
        NullstillDag(dag);
}

bool PakkUtTimeliste(const TimelisteFilRec& post, Tider& tider)
{
    return PakkUtTimeliste(post.data.data(), TimelisteFilRec::Storrelse, tider);
}

// Gives false for a damaged record, yet keeps whatever could be read. The month is cleared first,
// so a buffer that is too short leaves an empty timesheet rather than the previous employee's.
bool PakkUtTimeliste(const unsigned char* data, int lengde, Tider& t)
{
    NullstillTider(t);
    if (lengde < PostStr)
        return false;

    // The reader moves forward field by field, so the order and widths here must match
    // PakkTimeliste and the list in TimelisteFelter.
    PostLeser l(data + TimelisteFilRec::Totaler, 3087 - TimelisteFilRec::Totaler);
    t.TimerHitilMnd = l.real();
    t.OvertidHitilMndI = l.real();
    t.OvertidHitilMndII = l.real();
    t.OvertidHitilMndIII = l.real();
    t.SyketimerHitilMnd = l.real();
    t.SykedagerHitilMnd = l.u16();
    t.FlexitidHitilMnd = l.real();
    t.BetFerieDagerHitilMnd = l.u16();
    t.UBetFerieDagerHitilMnd = l.u16();
    t.BetfravaerHitilMnd = l.real();
    t.PayxferStatus = l.u16();
    t.TimelisteDataVersjon = l.u16();
    t.Filler2 = l.u16();
    t.BetPermisjonHitilMnd = l.u16();
    t.UBetPermisjonHitilMnd = l.u16();

    bool helt = l.ok();
    // A packed record starts with remark text or a carriage return, so a zero first byte means
    // that no remarks were written.
    const bool harMerknader = data[0] != 0;
    int merknadPos = 0;
    for (int d = 0; d < 31; ++d) {
        DagTider& dag = t.Dato[static_cast<size_t>(d)];
        // Three bytes per day: the number of stampings, the pool number of the first one counted
        // from 1, and the day's status.
        const unsigned char* oppf = data + TimelisteFilRec::Dagkatalog + 3 * d;
        const int antall = oppf[0];
        const int forste = oppf[1];
        dag.DagsStatus = static_cast<char>(oppf[2]);
        if (antall > 0) {
            // Only entries that lie wholly inside the pool and fit into the day's slots are read.
            if (antall > DagTider::AntallSlots || forste < 1 || forste + antall - 1 > TimelisteFilRec::StemplingsPool) {
                helt = false;
            } else {
                // A day with count 2 and first number 5 owns entries 5 and 6, which start 28 and
                // 35 bytes into the stamping pool.
                for (int i = 0; i < antall; ++i) {
                    const unsigned char* e = data + TimelisteFilRec::MerknadsPool + OppslagStr * (forste - 1 + i);
                    PostLeser el(e, OppslagStr);
                    const int timer = el.u8();
                    const int hundredeler = el.u8();
                    const unsigned char bokstav = el.u8();
                    const auto s = static_cast<size_t>(i);
                    // Every entry of the pool is a stamping, a first arrival at 0.00 included.
                    SettStemplingstid(dag, i + 1, timer + hundredeler / 100.0);
                    // A time the packer would refuse could never be saved again: the record is damaged.
                    helt = helt && dag.Stemplingstider[s] <= StorsteLagredeTid;
                    dag.Prosjektnr[s] = el.i32();
                    bool kjent = true;
                    dag.Statuskoder[s] = filbokstavTilKode(bokstav, kjent);
                    helt = helt && kjent;
                }
            }
        }
        if (harMerknader && merknadPos < TimelisteFilRec::MerknadsPool) {
            const auto* start = data + merknadPos;
            int len = 0;
            // The bound stops the scan at the end of the pool when the last carriage return is
            // absent.
            while (merknadPos + len < TimelisteFilRec::MerknadsPool && start[len] != '\r')
                ++len;
            dag.merknad = QByteArray(reinterpret_cast<const char*>(start), qMin(len, 255));
            // Moves past the full length even when the kept text was cut to 255, so that the next
            // day starts at its own remark.
            merknadPos += len + 1;
        }
    }
    return helt;
}

// Splits the record into the byte ranges of its separate fields. The remarks form one range
// because they have no fixed places: a longer text on one day moves those of later days.
// MerknadsPool is both the length of the remark area and the start of the stamping pool.
QList<Feltomraade> TimelisteFelter()
{
    QList<Feltomraade> felter{{0, TimelisteFilRec::MerknadsPool}};
    for (int i = 0; i < TimelisteFilRec::StemplingsPool; ++i)
        felter.append({TimelisteFilRec::MerknadsPool + 7 * i, 7});
    for (int d = 0; d < 31; ++d)
        felter.append({TimelisteFilRec::Dagkatalog + 3 * d, 3});
    // The totals in the order PakkTimeliste writes them, then the reserved 8 and 26 bytes.
    int fra = TimelisteFilRec::Totaler;
    for (const int lengde : {6, 6, 6, 6, 6, 2, 6, 2, 2, 6, 2, 2, 2, 2, 2, 8, 26}) {
        felter.append({fra, lengde});
        fra += lengde;
    }
    // In debug builds this catches a total that was added or resized without updating the list.
    Q_ASSERT(fra == TimelisteFilRec::Storrelse);
    return felter;
}

// Content that does not fit is dropped and counted in the result instead of failing the call, so
// the caller has to look at the counts. A time outside the storable range is fatal.
Pakkeresultat PakkTimeliste(TimelisteFilRec& post, const Tider& t)
{
    Pakkeresultat res;
    // Unused pool entries and the end of the remark area are not written below, so they must start
    // as zeros.
    post.data.fill(0);

    PostSkriver w(post.data.data() + TimelisteFilRec::Totaler, PostStr - TimelisteFilRec::Totaler);
    w.real(t.TimerHitilMnd);
    w.real(t.OvertidHitilMndI);
    w.real(t.OvertidHitilMndII);
    w.real(t.OvertidHitilMndIII);
    w.real(t.SyketimerHitilMnd);
    w.u16(t.SykedagerHitilMnd);
    w.real(t.FlexitidHitilMnd);
    w.u16(t.BetFerieDagerHitilMnd);
    w.u16(t.UBetFerieDagerHitilMnd);
    w.real(t.BetfravaerHitilMnd);
    w.u16(t.PayxferStatus);
    w.u16(t.TimelisteDataVersjon);
    w.u16(t.Filler2);
    w.u16(t.BetPermisjonHitilMnd);
    w.u16(t.UBetPermisjonHitilMnd);
    // The 8 and 26 reserved bytes that TimelisteFelter lists last.
    w.fyll(34);
    Q_ASSERT(w.ok() && w.posisjon() == PostStr - TimelisteFilRec::Totaler);

    // Later days take the lower pool numbers, so a full pool drops the earliest days' stampings.
    int neste = 1;
    // If day 31 has two stampings they get numbers 1 and 2, and day 30 begins at 3. Within a day
    // the slots keep their order.
    for (int d = 30; d >= 0; --d) {
        const DagTider& dag = t.Dato[static_cast<size_t>(d)];
        unsigned char* oppf = post.data.data() + TimelisteFilRec::Dagkatalog + 3 * d;
        int antall = 0;
        // Written for a day without stampings too; readers ignore it when the count is 0.
        oppf[1] = static_cast<unsigned char>(neste);
        const int brukt = AntallStemplinger(dag);
        for (int s = 0; s < brukt; ++s) {
            if (neste > TimelisteFilRec::StemplingsPool) {
                ++res.tapteStemplinger;
                continue;
            }
            const double tid = dag.Stemplingstider[static_cast<size_t>(s)];
            // Written as a negated range so that NaN, which fails both comparisons, is stopped as
            // well.
            if (!(tid >= 0.0 && tid <= StorsteLagredeTid))
                AlvorligFeil(QStringLiteral("[383] Feil er funnet i programmet. Kontakt forhandler."));
            const double hele = std::trunc(tid);
            PostSkriver e(post.data.data() + TimelisteFilRec::MerknadsPool + OppslagStr * (neste - 1), OppslagStr);
            e.u8(static_cast<std::uint8_t>(hele));
            // Rounds because a binary fraction can lie just under its hundredth. 7.25 is stored as
            // 7 and 25; 7.999 becomes 7 and 100, which reads back as 8.00.
            e.u8(static_cast<std::uint8_t>(std::nearbyint((tid - hele) * 100.0)));
            e.u8(static_cast<std::uint8_t>(kodeTilFilbokstav(dag.Statuskoder[static_cast<size_t>(s)])));
            e.i32(dag.Prosjektnr[static_cast<size_t>(s)]);
            ++antall;
            ++neste;
        }
        oppf[0] = static_cast<unsigned char>(antall);
        oppf[2] = static_cast<unsigned char>(dag.DagsStatus);
    }

    // Every day ends its remark with a carriage return, so room for the returns of the days still
    // to come is kept back; a remark that does not fit is cut, the others stay on their days.
    int pos = 0;
    for (int d = 0; d < 31; ++d) {
        QByteArray merknad = t.Dato[static_cast<size_t>(d)].merknad;
        // A line break would end the remark early and shift every later day's remark; a zero
        // byte first in the pool would read as a record without remarks.
        merknad.replace('\r', QByteArray()).replace('\n', QByteArray()).replace('\0', QByteArray());
        // A blank remark takes no room beyond its carriage return.
        if (!erBlank(merknad)) {
            // Subtracts this day's return and one for each day still to come. On day 1 that leaves
            // the pool less 31 bytes, on day 31 the rest less 1, so plass does not go below zero.
            const int plass = TimelisteFilRec::MerknadsPool - pos - 1 - (30 - d);
            const int len = static_cast<int>(qMin<qsizetype>(qMin<qsizetype>(merknad.size(), 255), plass));
            // Counts what the 255 limit cut as well as what the pool had no room for.
            res.kuttedeMerknadstegn += static_cast<int>(merknad.size()) - len;
            std::memcpy(post.data.data() + pos, merknad.constData(), static_cast<size_t>(len));
            pos += len;
        }
        post.data[static_cast<size_t>(pos++)] = '\r';
    }
    return res;
}

namespace {

// An employee no longer in the register is named as the registers name him everywhere.
QString ansattnavn(int n)
{
    const QByteArray navn = Motortjenester::aktive().ansattNavn(n);
    return navn.isEmpty() ? QStringLiteral("(har sluttet !)") : TekstFraLagret(navn);
}

} // namespace

// Shows the message and then throws, so it does not return; LesTimeliste relies on that after a
// failed probe.
void TimelisteUtenforRekkevidde()
{
    Klokkevinduskroker::aktive().visServerfeil(
        QStringLiteral("Klokken: ") + ServerNaa().toString(QStringLiteral("hh.mm")) +
        QStringLiteral(" Feil: Får ikke tilgang til timelisten på serveren. Ta kontakt med IT-avdelingen!"));
    throw TimelisteFeil(
        QStringLiteral("Feil nr 642. Får ikke tilgang til timelisten på serveren. Ta kontakt med IT-avdelingen!"));
}

QString UleseligTimelisteTekst(int n, const QString& filnavn)
{
    return QStringLiteral("[630] Klarer ikke utvide timelistefil/finner ikke record: ") + QString::number(n) +
           QStringLiteral(" Fil: ") + filnavn +
           QStringLiteral(". Feilen kan skyldes at en ansatt tidligere har blitt feilaktig opprettet, og da på det "
                          "tidspunktet med manglende filrettigheter på server f.eks. datamappen satt til Read Only. "
                          "Den ansatte må trolig slettes og opprettes på nytt. Ansatt: ") +
           ansattnavn(n);
}

// Gives true when there was no file to read and false when TimelisteBuffer holds the timesheet. On
// true the buffer, its name and its number are still those of the previous read. A record past the
// end of the file is created blank and counts as read.
bool LesTimeliste(int n, int mnd, int aar)
{
    const QString navn = HentMaanedsfilnavn(mnd, aar);
    // The probe is the open itself: one share-mode open per read. Today's date matters only to a
    // missing file, so the clock is asked only then.
    TypetFil fil;
    // Code 2 is taken as a missing file and higher codes as a server out of reach. Only the
    // current month is created on demand; other missing months are simply reported as absent.
    const int probe = AapneFilEnGang(fil, PostStr, navn, LesDelAlle);
    if (probe == 2) {
        HentDagensDato();
        if (mnd == DagensMaaned && aar == DagensAar)
            OpprettManglendeMaanedsfiler(mnd, aar);
        else
            return true;
    } else if (probe > 2) {
        TimelisteUtenforRekkevidde();
    }

    // Still closed if the file was just created above, so it is opened here.
    if (!fil.erAapen() && !AapneFil(fil, PostStr, navn, LesDelAlle))
        return true;
    // Noted before the read, so the blank timesheet of an appended record can be written back too.
    TimelisteRecordNr = n;
    TimelisteFilnavn = navn;
    TimelisteFilRec post;
    if (fil.lesPost(n, post.data.data())) {
        // Another program may have been writing the record: one more read before calling it corrupt.
        if (!PakkUtTimeliste(post, TimelisteBuffer)) {
            // The bytes must be fetched again before unpacking; unpacking the first copy once more
            // would give the same failure.
            if (!fil.lesPost(n, post.data.data()) || !PakkUtTimeliste(post, TimelisteBuffer))
                AlvorligFeil(QStringLiteral("[951] Timelisten er korrupt ! Fil: ") + navn +
                             QStringLiteral(" Ansatt: ") + ansattnavn(n));
        }
        return false;
    }

    if (n > 5000)
        AlvorligFeil(QStringLiteral("[629] Klarer ikke utvide timelistefil >5000"));
    const qint64 antall = fil.antallPoster();
    // The record lies inside the file but could not be read, so appending would not help. With 10
    // records, number 7 ends here while number 12 is appended below.
    if (n < antall)
        throw TimelisteFeil(UleseligTimelisteTekst(n, navn));
    fil.lukk();
    leggTilTommePoster(mnd, aar, n, QStringLiteral("[8A] Finner ikke filen "));
    NullstillTider(TimelisteBuffer);
    return false;
}

// Writes the timesheet that LesTimeliste loaded last. The name and number checks keep one
// employee's buffer from landing in another's record, or in another month.
Pakkeresultat SkrivTimeliste(int n, int mnd, int aar)
{
    const QString navn = HentMaanedsfilnavn(mnd, aar);
    if (navn != TimelisteFilnavn)
        AlvorligFeil(QStringLiteral("[6]: Programfeil 6 ! "));
    if (n != TimelisteRecordNr)
        AlvorligFeil(QStringLiteral("[7]: Programfeil 7 ! "));
    // Writing does not create a month; a file that has vanished since the read is fatal.
    if (!FilFinnes(navn))
        AlvorligFeil(QStringLiteral("[8B] Finner ikke filen ") + navn);
    TimelisteFilRec post;
    const Pakkeresultat res = PakkTimeliste(post, TimelisteBuffer);
    if (!SkrivPostGjennomJournal(n, navn, PostStr, n, post.data.data()))
        ioFeil(navn);
    // By now everything that fitted has been written; the log and the user are told what was left
    // out.
    if (res.noeTapt()) {
        SkrivLogg(Motortjenester::aktive().ansattNavn(n),
                  lagret(QStringLiteral("Timeliste %1 ansatt %2: %3 stemplinger og %4 tegn merknad fikk ikke plass")
                             .arg(QFileInfo(navn).fileName())
                             .arg(n)
                             .arg(res.tapteStemplinger)
                             .arg(res.kuttedeMerknadstegn)));
        Brukergrensesnitt::aktivt().melding(
            QStringLiteral("Timelisten for denne måneden har mer enn det er plass til. Ble ikke lagret: %1 "
                           "stemplinger fra de første dagene og %2 tegn av merknadene.")
                .arg(res.tapteStemplinger)
                .arg(res.kuttedeMerknadstegn));
    }
    return res;
}

// Adds one record at the end, whatever the count, and leaves TimelisteBuffer blank.
void LeggTilTomTimelisteRecord(int mnd, int aar)
{
    leggTilTommePoster(mnd, aar, -1, QStringLiteral("[8A] Finner ikke filen "));
}

// Does not shorten or overwrite anything when record n exists, but TimelisteBuffer is blanked in
// that case too.
void UtvidTimelistefilTil(int n, int mnd, int aar)
{
    leggTilTommePoster(mnd, aar, n, QStringLiteral("[8A] Finner ikke filen "));
}

// Reads into a local record, so the working timesheet is untouched. The content is not unpacked,
// so a damaged record still counts as present.
bool FinnesTimelisteRecord(int n, int mnd, int aar)
{
    TypetFil fil;
    if (!AapneFil(fil, PostStr, HentMaanedsfilnavn(mnd, aar), LesDelAlle))
        return false;
    TimelisteFilRec post;
    return fil.lesPost(n, post.data.data());
}

// Copies the raw bytes without unpacking, so the configured letters play no part and
// TimelisteBuffer is left alone. A file that cannot be opened gives a message; a failed read or
// write gives just false.
bool KopierTimelisteRecord(const QString& kildefil, const QString& maalfil, int kildeRecord, int maalRecord)
{
    TypetFil kilde;
    if (!AapneFil(kilde, PostStr, kildefil, LesDelAlle)) {
        Brukergrensesnitt::aktivt().melding(QStringLiteral("Feil. Klarer ikke åpne filen ") + kildefil);
        return false;
    }
    TypetFil maal;
    if (!AapneFil(maal, PostStr, maalfil, LesSkrivDelAlle)) {
        Brukergrensesnitt::aktivt().melding(QStringLiteral("Feil. Klarer ikke åpne filen ") + maalfil);
        return false;
    }
    TimelisteFilRec post;
    if (!kilde.lesPost(kildeRecord, post.data.data()))
        return false;
    return maal.skrivPost(maalRecord, post.data.data());
}

// A missing file counts as size 0.
qint64 HentMaanedsfilStoerrelse(int mnd, int aar)
{
    const QFileInfo info(HentMaanedsfilnavn(mnd, aar));
    return info.exists() ? info.size() : 0;
}

// Leaves an existing month as it is. Otherwise it checks the space, builds the blank records and
// publishes them in one go.
void OpprettMaanedsfil(int mnd, int aar)
{
    const QString navn = HentMaanedsfilnavn(mnd, aar);
    if (FilFinnes(navn))
        return;
    FremdriftVakt fremdrift(MaanedNavn(mnd));
    // Numbers start at 0 and the highest employee number needs a record as well, so with 120 as
    // the highest the file gets 121 records.
    const int c = Motortjenester::aktive().hoyesteAnsattnummer();
    if (ledigPlass(navn) < static_cast<qint64>(c) * PostStr)
        AlvorligFeil(QStringLiteral("Ikke nok ledig diskplass !"));
    // The å is given as its stored byte 0x86, because lagret would produce the Latin-1 byte.
    SkrivLogg(Motortjenester::aktive().innloggetNavn(),
              QByteArray("Oppretter ny m\x86ned: ") + lagret(QFileInfo(navn).fileName()));

    // Published only when whole, without replacing: a program creating the same month at the same
    // moment can never empty what this one wrote, nor we its.
    OpprettFilEksklusivt(navn, tommePoster(c + 1, c));

    // Refreshes DagensMaaned and DagensAar, which the size comparison below reads.
    HentDagensDato();
    const qint64 ledig = ledigPlass(navn);
    // Warns in the log alone when less than six files of the current month's size would fit. If
    // that file is missing its size is 0 and no warning comes.
    if (ledig < 6 * HentMaanedsfilStoerrelse(DagensMaaned, DagensAar))
        SkrivLogg({}, lagret(QStringLiteral(" Lite diskplass. Totalt ledig: %1 Kb.").arg(ledig / 1024)));
}

// Fills the gap before the wanted month as well. Asked for March 2024 with November 2023 as the
// latest file, it counts February, January and December, so k is 3; it creates those three and
// then March.
void OpprettManglendeMaanedsfiler(int mnd, int aar)
{
    auto [fm, fa] = forrigeMaaned(mnd, aar);
    if (!FilFinnes(HentMaanedsfilnavn(fm, fa))) {
        int k = 0;
        bool funnet = false;
        int m = fm, a = fa;
        // Looks back at most 120 months. If none of them has a file there is no gap to fill, and
        // just the wanted month is created.
        for (int i = 0; i < 120; ++i) {
            if (FilFinnes(HentMaanedsfilnavn(m, a))) {
                funnet = true;
                break;
            }
            ++k;
            std::tie(m, a) = forrigeMaaned(m, a);
        }
        if (funnet) {
            // Space for the whole gap is tested before the first file is made, so a full disk does
            // not leave it half filled. The wanted month is not part of k; OpprettMaanedsfil tests
            // for it separately.
            const qint64 trengs =
                static_cast<qint64>(k) * Motortjenester::aktive().hoyesteAnsattnummer() * static_cast<qint64>(PostStr);
            if (ledigPlass(HentMaanedsfilnavn(mnd, aar)) < trengs)
                AlvorligFeil(QStringLiteral("[29] Ikke nok ledig diskplass !"));
            // Starts over from the month before the wanted one, since the search moved m and a
            // back to the file it found.
            m = fm;
            a = fa;
            for (int i = 0; i < k; ++i) {
                if (!FilFinnes(HentMaanedsfilnavn(m, a)))
                    OpprettMaanedsfil(m, a);
                std::tie(m, a) = forrigeMaaned(m, a);
            }
        }
    }
    OpprettMaanedsfil(mnd, aar);
}
