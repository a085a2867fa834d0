#include "core/engine/Stemplingsforloep.h"

#include <map>
#include <utility>
#include <vector>

#include "core/data/Skrivejournal.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Stempling.h"
#include "core/engine/StemplingsLaas.h"
#include "core/engine/Stemplingsvinduer.h"

namespace {

// Thrown through the step when it meets a window: his journal is dropped unwritten and the lock let
// go on the way out, before the window is shown.
struct Stopp {};

struct Forloep {
    // The answers given so far, by question.
    std::map<QString, std::any> svar;
    // The window that stopped the step: a question (the step runs again once it is answered), or a
    // refusal or warning that ends the stamping (slutt).
    std::function<void()> ventende;
    bool slutt = false;
    // A question answered with a cancel: the step runs again to stop where the cancel stops it. A
    // step that no longer reaches that question (another program changed his timesheet meanwhile)
    // writes nothing and asks nothing more.
    QString avbrutt;
    bool avbruttNaadd = false;
    std::vector<std::function<void()>> etterSkriving;
    Skrivejournal* journal = nullptr;
};

Forloep* g_forloep = nullptr;

// The stamping whose step is running, for the step's life.
class UnderSteg {
public:
    UnderSteg(Forloep& forloep, Skrivejournal& journal) : m_ytre(std::exchange(g_forloep, &forloep))
    {
        forloep.journal = &journal;
    }
    ~UnderSteg()
    {
        g_forloep->journal = nullptr;
        g_forloep = m_ytre;
    }
    UnderSteg(const UnderSteg&) = delete;
    UnderSteg& operator=(const UnderSteg&) = delete;

private:
    Forloep* m_ytre;
};

} // namespace

bool Stemplingsforloep::aktiv()
{
    return g_forloep != nullptr;
}

bool Stemplingsforloep::kjoer(const Ansatt& ansatt, const std::function<bool()>& steg)
{
    if (aktiv())
        return steg();
    Forloep forloep;
    for (;;) {
        forloep.ventende = {};
        forloep.slutt = false;
        forloep.avbruttNaadd = false;
        forloep.etterSkriving.clear();
        bool resultat = false;
        bool stoppet = false;
        bool skrevet = false;
        QString iBruk;
        {
            const StemplingsLaas laas(ansatt.AnsattNr, StemplingsNavn(ansatt), Laasforsok, LaaspauseMs);
            if (!laas.holdt()) {
                iBruk = laas.avvisningstekst();
            } else {
                Skrivejournal journal(ansatt.AnsattNr);
                try {
                    const UnderSteg under(forloep, journal);
                    resultat = steg();
                } catch (const Stopp&) {
                    stoppet = true;
                }
                // What the stamping did before a refusal or a cancel that ends it stands, as if it
                // had stopped there; an attempt that stopped at a question is done again in full.
                const bool avbruttForbi = !forloep.avbrutt.isEmpty() && !forloep.avbruttNaadd;
                skrevet = stoppet ? forloep.slutt && !avbruttForbi : !avbruttForbi;
                if (skrevet)
                    journal.fullfoer();
                else
                    resultat = false;
            }
        }
        if (!iBruk.isEmpty()) {
            Stemplingsvinduer::aktive().meldTimelisteIBruk(iBruk);
            return false;
        }
        if (skrevet)
            for (const std::function<void()>& handling : std::as_const(forloep.etterSkriving))
                handling();
        if (!stoppet)
            return resultat;
        const std::function<void()> vindu = std::move(forloep.ventende);
        if (vindu)
            vindu();
        if (forloep.slutt || !vindu)
            return false;
    }
}

const std::any* Stemplingsforloep::svar(const QString& noekkel)
{
    const auto funnet = g_forloep->svar.find(noekkel);
    if (funnet == g_forloep->svar.end())
        return nullptr;
    if (noekkel == g_forloep->avbrutt)
        g_forloep->avbruttNaadd = true;
    return &funnet->second;
}

void Stemplingsforloep::ventPaaSvar(const QString& noekkel, std::function<std::any()> spoersmaal,
                                    std::function<bool(const std::any&)> avbrutt)
{
    Forloep* forloep = g_forloep;
    forloep->slutt = false;
    // After a cancel nothing more is asked.
    if (!forloep->avbrutt.isEmpty())
        throw Stopp{};
    forloep->ventende = [forloep, noekkel, spoersmaal = std::move(spoersmaal), avbrutt = std::move(avbrutt)] {
        std::any gitt = spoersmaal();
        if (avbrutt(gitt))
            forloep->avbrutt = noekkel;
        forloep->svar[noekkel] = std::move(gitt);
    };
    throw Stopp{};
}

void Stemplingsforloep::avslutt(const std::function<void()>& melding)
{
    if (!aktiv()) {
        melding();
        return;
    }
    g_forloep->ventende = melding;
    g_forloep->slutt = true;
    throw Stopp{};
}

void Stemplingsforloep::etterSkriving(const std::function<void()>& handling)
{
    if (aktiv())
        g_forloep->etterSkriving.push_back(handling);
    else
        handling();
}
