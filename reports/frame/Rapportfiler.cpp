/*
 * Holds data files open through a report run and serves status and year-total records from them.
 * The constructor publishes the object in g_aktive, where the static readers look: they take the
 * record from a held file, and go on to the ordinary reader when no object is alive or the file or
 * record cannot be had.
 */
#include "reports/frame/Rapportfiler.h"

#include "core/data/AarsTotal.h"
#include "core/data/Aarstotaler.h"
#include "core/data/AnsattStatus.h"
#include "core/data/Filtilgang.h"
#include "core/data/TypetFil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansatttilgang.h"

namespace {
Rapportfiler* g_aktive = nullptr;
}

Rapportfiler::Rapportfiler()
{
    g_aktive = this;
}

Rapportfiler::~Rapportfiler()
{
    // A later object may have taken the pointer over, and clearing it then would cut that one off.
    if (g_aktive == this)
        g_aktive = nullptr;
}

Rapportfiler* Rapportfiler::aktive()
{
    return g_aktive;
}

const TypetFil* Rapportfiler::fil(const QString& navn, int postStorrelse)
{
    // The name alone is the key, so postStorrelse counts at the first opening. A failure is not
    // stored, and the next call tries again.
    const auto funnet = m_filer.constFind(navn);
    if (funnet != m_filer.constEnd())
        return funnet->get();
    // Only a file that is there and can be reached is held; anything else takes the ordinary path.
    if (TestFilTilgang(navn) != 0)
        return nullptr;
    auto fil = std::make_shared<TypetFil>();
    if (!AapneFil(*fil, postStorrelse, navn, LesDelAlle))
        return nullptr;
    m_filer.insert(navn, fil);
    return fil.get();
}

bool Rapportfiler::LesStatus(Ansatt& ansatt)
{
    if (g_aktive) {
        if (const TypetFil* f = g_aktive->fil(StatusFilnavn(), AnsattStatus::Storrelse))
            if (LesStatusFraFil(ansatt, *f))
                return true;
    }
    return ::LesStatus(ansatt);
}

void Rapportfiler::LesAarstotal(const Ansatt& ansatt, int aar)
{
    if (g_aktive) {
        if (const TypetFil* f = g_aktive->fil(HentAarstotalfilnavn(aar), AarsTotal::Storrelse)) {
            AarsTotal::Buffer b;
            if (f->lesPost(ansatt.AnsattNr, b.data())) {
                AarstotalBuffer = PakkUtAarsTotal(b);
                return;
            }
        }
    }
    // A missing or short file is created or extended on the ordinary path.
    LesAnsattAarstotal(ansatt, aar);
}
