#include "core/engine/Postkasse.h"

#include <algorithm>
#include <utility>

#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filpublisering.h"
#include "core/data/Filskade.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Real48.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"

bool MeldingVenter = false;

namespace {

// Where NyMelding lies in a status record.
constexpr int NyMeldingPosisjon = 115;

QString meldingFilnavn()
{
    return DataFilNavn(QStringLiteral("MESSAGE.DTA"));
}

QString indeksFilnavn()
{
    return DataFilNavn(QStringLiteral("MESSAGE.NDX"));
}

void aapneDelt(TypetFil& fil, int postStorrelse, const QString& filnavn, const QString& bartNavn)
{
    if (AapneFil(fil, postStorrelse, filnavn, LesSkrivDelAlle))
        return;
    // Created under a temporary name and published without replacing: two programs creating the
    // file at the same moment can never empty what the first has already sent.
    OpprettFilEksklusivt(filnavn, {});
    if (!AapneFil(fil, postStorrelse, filnavn, LesSkrivDelAlle))
        AlvorligFeil(QStringLiteral("[8] Finner ikke filen ") + bartNavn + QStringLiteral("."));
}

[[noreturn]] void ioFeil(const TypetFil& fil)
{
    AlvorligFeil(QStringLiteral("Ukjent I/O feil : ") + fil.navn());
}

// The key is rounded to the stored real, so two messages that look alike on file compare alike.
double sorteringsnoekkel(const MeldingRec& m)
{
    unsigned char b[Real48::Storrelse];
    Real48::skriv(m.Dato + m.Klokkeslett / 25.0, b);
    return Real48::les(b);
}

// Quicksort with the middle entry as pivot; entries with equal keys are never exchanged. The
// smaller part is sorted by recursion and the larger by the loop, so a mailbox of any size keeps
// the stack short; the two parts are disjoint, so the order of work does not change the result.
void quicksort(std::vector<Postkassemelding>& a, std::vector<double>& noekler, int l, int r)
{
    while (l < r) {
        int i = l;
        int j = r;
        const double x = noekler[static_cast<size_t>((l + r) / 2)];
        do {
            while (noekler[static_cast<size_t>(i)] < x)
                ++i;
            while (x < noekler[static_cast<size_t>(j)])
                --j;
            if (i <= j) {
                if (noekler[static_cast<size_t>(i)] != noekler[static_cast<size_t>(j)]) {
                    std::swap(a[static_cast<size_t>(i)], a[static_cast<size_t>(j)]);
                    std::swap(noekler[static_cast<size_t>(i)], noekler[static_cast<size_t>(j)]);
                }
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - l < r - i) {
            if (l < j)
                quicksort(a, noekler, l, j);
            l = i;
        } else {
            if (i < r)
                quicksort(a, noekler, i, r);
            r = j;
        }
    }
}

bool sammeMelding(const MeldingRec& a, const MeldingRec& b)
{
    // Sender, date and time to the millisecond name a message; Lest and Tekst may change.
    MeldingRec::Post pa{};
    MeldingRec::Post pb{};
    PakkMelding(a, pa);
    PakkMelding(b, pb);
    return std::equal(pa.begin() + 2, pa.begin() + 12, pb.begin() + 2);
}

} // namespace

Postkasse::Postkasse(AnsattPtr eier, bool lesStatus) : m_eier(eier), m_erEgen(eier && eier == InnloggetAnsatt)
{
    aapneDelt(m_meldingFil, MeldingRec::Storrelse, meldingFilnavn(), QStringLiteral("MESSAGE.DTA"));
    aapneDelt(m_indeksFil, MeldingIndeks::Storrelse, indeksFilnavn(), QStringLiteral("MESSAGE.NDX"));
    if (m_eier && lesStatus)
        LesStatus(*m_eier);
    LesPostkasse();
    SorterMeldinger();
}

Postkasse::~Postkasse() = default;

qint64 Postkasse::meldingsplasser() const
{
    return (m_meldingFil.storrelseIBytes() + MeldingRec::Storrelse - 1) / MeldingRec::Storrelse;
}

qint64 Postkasse::indeksLengde() const
{
    // The message goes to its slot before the index names its owner, so the index never names more
    // slots than the message file holds: words beyond it are damage and count as free. A slot whose
    // message is cut off is the message file's damage, told when it is read.
    const qint64 indeks = m_indeksFil.antallPoster();
    const qint64 meldinger = meldingsplasser();
    if (indeks > meldinger)
        MeldFilskade(m_indeksFil.navn(), QStringLiteral("Filen %1 har %2 plasser, men %3 har bare %4 meldinger. "
                                                        "Plassene etter dem regnes som ledige.")
                                             .arg(m_indeksFil.navn())
                                             .arg(indeks)
                                             .arg(m_meldingFil.navn())
                                             .arg(meldinger));
    return std::min(indeks, meldinger);
}

std::vector<std::uint16_t> Postkasse::lesIndeks(int fra) const
{
    std::vector<std::uint16_t> ord;
    const qint64 antall = indeksLengde();
    if (fra >= antall)
        return ord;
    const qint64 n = antall - fra;
    std::vector<unsigned char> bytes(static_cast<size_t>(n) * MeldingIndeks::Storrelse);
    // One read of the whole index: each word is written by a single positioned write, so every
    // word read is whole.
    if (!LesAlt(m_indeksFil.fd(), bytes.data(), static_cast<qint64>(bytes.size()),
                static_cast<qint64>(fra) * MeldingIndeks::Storrelse))
        ioFeil(m_indeksFil);
    ord.resize(static_cast<size_t>(n));
    for (size_t k = 0; k < ord.size(); ++k) {
        MeldingIndeks indeks;
        PakkUtMeldingIndeks(bytes.data() + k * MeldingIndeks::Storrelse, MeldingIndeks::Storrelse, indeks);
        ord[k] = indeks.Eier;
    }
    return ord;
}

bool Postkasse::lesIndeksord(int plass, std::uint16_t& eier) const
{
    if (plass >= meldingsplasser() && plass < m_indeksFil.antallPoster()) {
        eier = LedigPlass;
        return true;
    }
    MeldingIndeks::Post post{};
    if (!m_indeksFil.lesPost(plass, post.data()))
        return false;
    MeldingIndeks indeks;
    PakkUtMeldingIndeks(post.data(), MeldingIndeks::Storrelse, indeks);
    eier = indeks.Eier;
    return true;
}

void Postkasse::lesMelding(int plass, MeldingRec& melding) const
{
    MeldingRec::Post post{};
    // A slot the index names must be whole in the message file; read it once more before giving up,
    // in case another program was writing it.
    if (!m_meldingFil.lesPost(plass, post.data()) && !m_meldingFil.lesPost(plass, post.data()))
        ioFeil(m_meldingFil);
    PakkUtMelding(post.data(), MeldingRec::Storrelse, melding);
}

void Postkasse::skrivMelding(int plass, const MeldingRec& melding)
{
    MeldingRec::Post post{};
    PakkMelding(melding, post);
    if (!m_meldingFil.skrivPost(plass, post.data()))
        ioFeil(m_meldingFil);
}

void Postkasse::skrivIndeksord(int plass, std::uint16_t eier)
{
    MeldingIndeks::Post post{};
    PakkMeldingIndeks(MeldingIndeks{eier}, post);
    if (!m_indeksFil.skrivPost(plass, post.data()))
        ioFeil(m_indeksFil);
}

bool Postkasse::holderFortsatt(const Postkassemelding& melding) const
{
    std::uint16_t eier = 0;
    if (!m_eier || !lesIndeksord(melding.Plass, eier) || eier != m_eier->AnsattNr)
        return false;
    MeldingRec paaFil;
    lesMelding(melding.Plass, paaFil);
    return sammeMelding(paaFil, melding.Melding);
}

int Postkasse::LesPostkasse()
{
    m_meldinger.clear();
    m_antallUleste = 0;
    if (!m_eier)
        return 0;
    const std::vector<std::uint16_t> indeks = lesIndeks(0);
    for (size_t n = 0; n < indeks.size(); ++n) {
        if (indeks[n] != m_eier->AnsattNr)
            continue;
        Postkassemelding m;
        m.Plass = static_cast<int>(n);
        lesMelding(m.Plass, m.Melding);
        if (m.Melding.Lest == 0)
            ++m_antallUleste;
        m_meldinger.push_back(std::move(m));
    }
    return Antall();
}

int Postkasse::FinnLedigPlass(int fra) const
{
    const std::vector<std::uint16_t> indeks = lesIndeks(fra);
    const auto it = std::find(indeks.begin(), indeks.end(), LedigPlass);
    return it == indeks.end() ? -1 : fra + static_cast<int>(it - indeks.begin());
}

bool Postkasse::LeggTilMelding(const MeldingRec& ny)
{
    if (!m_eier)
        return false;
    MeldingRec melding = ny;
    melding.Tekst.truncate(MeldingRec::TekstLengde);
    int fra = 0;
    for (;;) {
        // The index alone says which slots are in use; with no free slot the message goes after
        // the index's last slot, whatever length the message file has.
        int plass = FinnLedigPlass(fra);
        if (plass < 0)
            plass = static_cast<int>(indeksLengde());
        const PostLaas laas(m_indeksFil, plass);
        // Another program may have taken the slot between the search and the lock.
        std::uint16_t eier = 0;
        if (lesIndeksord(plass, eier)) {
            if (eier != LedigPlass) {
                fra = plass + 1;
                continue;
            }
        } else if (plass != m_indeksFil.antallPoster()) {
            fra = 0;
            continue;
        }
        // The message first and its owner after, so a reader never finds a slot of his that holds
        // something else.
        skrivMelding(plass, melding);
        skrivIndeksord(plass, m_eier->AnsattNr);
        m_meldinger.push_back(Postkassemelding{melding, plass});
        return true;
    }
}

bool Postkasse::SkrivMelding(int i)
{
    if (i < 0 || i >= Antall())
        return false;
    const Postkassemelding& m = m_meldinger[static_cast<size_t>(i)];
    const PostLaas laas(m_indeksFil, m.Plass);
    if (!holderFortsatt(m))
        return false;
    skrivMelding(m.Plass, m.Melding);
    return true;
}

bool Postkasse::FrigiMeldingsplass(int i)
{
    if (i < 0 || i >= Antall())
        return false;
    Postkassemelding& m = m_meldinger[static_cast<size_t>(i)];
    const PostLaas laas(m_indeksFil, m.Plass);
    const bool vaar = holderFortsatt(m);
    m.Melding.Avsender = LedigPlass;
    if (!vaar)
        return false;
    // The slot is free for others once the index says so; the lock keeps them out until the
    // freed record is written too.
    skrivIndeksord(m.Plass, LedigPlass);
    skrivMelding(m.Plass, m.Melding);
    return true;
}

Postkasse::Ulestsjekk Postkasse::sjekkUlest(const Postkassemelding& melding) const
{
    std::uint16_t eier = 0;
    if (!m_eier || !lesIndeksord(melding.Plass, eier) || eier != m_eier->AnsattNr)
        return Ulestsjekk::Borte;
    MeldingRec paaFil;
    lesMelding(melding.Plass, paaFil);
    if (!sammeMelding(paaFil, melding.Melding))
        return Ulestsjekk::Borte;
    return paaFil.Lest != 0 ? Ulestsjekk::AlleredeLest : Ulestsjekk::Gjort;
}

Postkasse::Ulestsjekk Postkasse::SkrivUlestMelding(int i)
{
    if (i < 0 || i >= Antall())
        return Ulestsjekk::Borte;
    Postkassemelding& m = m_meldinger[static_cast<size_t>(i)];
    const PostLaas laas(m_indeksFil, m.Plass);
    const Ulestsjekk svar = sjekkUlest(m);
    if (svar == Ulestsjekk::Gjort) {
        m.Melding.Lest = 0;
        skrivMelding(m.Plass, m.Melding);
    }
    return svar;
}

Postkasse::Ulestsjekk Postkasse::FrigiUlestMeldingsplass(int i)
{
    if (i < 0 || i >= Antall())
        return Ulestsjekk::Borte;
    Postkassemelding& m = m_meldinger[static_cast<size_t>(i)];
    const PostLaas laas(m_indeksFil, m.Plass);
    const Ulestsjekk svar = sjekkUlest(m);
    if (svar == Ulestsjekk::AlleredeLest)
        return svar;
    m.Melding.Avsender = LedigPlass;
    if (svar == Ulestsjekk::Gjort) {
        skrivIndeksord(m.Plass, LedigPlass);
        skrivMelding(m.Plass, m.Melding);
    }
    return svar;
}

bool Postkasse::SlettMelding(int i)
{
    if (i < 0 || i >= Antall())
        return false;
    if (m_meldinger[static_cast<size_t>(i)].Melding.Lest == 0)
        --m_antallUleste;
    FrigiMeldingsplass(i);
    m_meldinger.erase(m_meldinger.begin() + i);
    return true;
}

void Postkasse::MerkAlleLest()
{
    for (int i = 0; i < Antall(); ++i) {
        m_meldinger[static_cast<size_t>(i)].Melding.Lest = 1;
        SkrivMelding(i);
    }
    if (m_eier)
        SettNyMelding(*m_eier, false);
}

void Postkasse::TomPostkasse()
{
    for (int i = 0; i < Antall(); ++i)
        FrigiMeldingsplass(i);
}

void Postkasse::SorterMeldinger()
{
    if (m_meldinger.size() < 2)
        return;
    std::vector<double> noekler;
    noekler.reserve(m_meldinger.size());
    for (const Postkassemelding& m : m_meldinger)
        noekler.push_back(sorteringsnoekkel(m.Melding));
    quicksort(m_meldinger, noekler, 0, Antall() - 1);
}

QString Postkasse::MeldingFeltTekst(int kolonne, int rad) const
{
    if (rad < 1 || rad > Antall())
        return {};
    const MeldingRec& m = m_meldinger[static_cast<size_t>(rad - 1)].Melding;
    switch (kolonne) {
    case 0: {
        const Ansatt* avsender = FinnAnsatt(m.Avsender);
        return avsender ? HentFulltNavn(*avsender) : QStringLiteral("(har sluttet !)");
    }
    case 1:
        return DagNrTilTekst(m.Dato, 2);
    case 2:
        return TimerTekst(m.Klokkeslett);
    case 3:
        return TekstFraLagret(m.Tekst);
    case 4:
        return m.Lest != 0 ? QStringLiteral("Lest") : QStringLiteral("Ny");
    default:
        return {};
    }
}

bool Postkasse::SendMelding(const MeldingRec& melding)
{
    while (Antall() >= MaksAntall)
        SlettMelding(0);
    return LeggTilMelding(melding);
}

MeldingRec LagMelding(const Ansatt& avsender, const QString& tekst)
{
    // Date and time from one reading of the clock, so a message sent at midnight cannot get the
    // date of one day and the time of the other.
    const QDateTime naa = ServerNaa();
    const QDate dato = naa.date();
    const QTime tid = naa.time();
    MeldingRec m;
    m.Avsender = avsender.AnsattNr;
    m.Dato = static_cast<std::uint16_t>(DagNr(dato.day(), dato.month(), dato.year()));
    m.Klokkeslett = tid.hour() + tid.minute() / 60.0 + tid.second() / 3600.0 + tid.msec() / 3600000.0;
    m.Lest = 0;
    m.Tekst = TekstTilAnsi(tekst).left(MeldingRec::TekstLengde);
    return m;
}

bool SettNyMelding(Ansatt& ansatt, bool ny)
{
    TypetFil fil;
    if (!AapneFil(fil, AnsattStatus::Storrelse, StatusFilnavn(), LesSkrivDelAlle))
        AlvorligFeil(QStringLiteral("[8F] Finner ikke filen ") + StatusFilnavn());
    const PostLaas laas(fil, ansatt.AnsattNr);
    AnsattStatus::Post post{};
    if (!fil.lesPost(ansatt.AnsattNr, post.data()))
        return false;
    // Only the flag's own byte changes: the rest of the record goes back exactly as it was read.
    std::uint8_t& flagg = post[NyMeldingPosisjon];
    if ((flagg != 0) != ny) {
        flagg = ny ? 1 : 0;
        if (!fil.skrivPost(ansatt.AnsattNr, post.data()))
            AlvorligFeil(QStringLiteral("Ukjent I/O feil : ") + StatusFilnavn());
    }
    ansatt.Status.NyMelding = flagg;
    return true;
}
