/*
 * Keeps a chain of nested read-only scopes, linked from the innermost outwards through m_ytre,
 * with g_innerste as its head. Construction pushes a scope and switches DelingsFil to read-only,
 * and destruction undoes both, so scopes must end in the reverse order of their creation. The
 * static methods start at the head, which lets reading code report damage without being handed a
 * scope.
 */
#include "core/data/Lesemodus.h"

#include <QFileInfo>

#include "core/data/Brukergrensesnitt.h"
#include "platform/DelingsFil.h"

namespace {

Lesemodus* g_innerste = nullptr;

} // namespace

Lesemodus::Lesemodus(Skademottaker mottaker)
    : m_ytre(g_innerste), m_bareLesingFoer(DelingsFil::bareLesing()), m_mottaker(std::move(mottaker))
{
    g_innerste = this;
    DelingsFil::settBareLesing(true);
}

Lesemodus::~Lesemodus()
{
    // Puts back the saved setting instead of false: when an inner mode ends inside an outer one,
    // the saved value is true and files stay read-only.
    DelingsFil::settBareLesing(m_bareLesingFoer);
    g_innerste = m_ytre;
}

bool Lesemodus::aktiv()
{
    return g_innerste != nullptr;
}

void Lesemodus::meldSkade(const Timelisteskade& skade)
{
    // A mode without a receiver does not swallow the report; it passes outwards to the nearest
    // mode that has one.
    for (Lesemodus* m = g_innerste; m; m = m->m_ytre) {
        if (m->m_mottaker) {
            m->m_mottaker(skade);
            return;
        }
    }
}

void Lesemodus::meldIkkeOpprettet(const QString& filnavn, const QString& grunn)
{
    if (!g_innerste || g_innerste->m_ikkeOpprettet.contains(filnavn))
        return;
    g_innerste->m_ikkeOpprettet.insert(filnavn);
    // Each run tries again, since the folder may have been opened to the program meanwhile; the user
    // hears of it once.
    static QSet<QString> meldt;
    if (meldt.contains(filnavn))
        return;
    meldt.insert(filnavn);
    Brukergrensesnitt::aktivt().melding(QStringLiteral("Klarer ikke opprette ") + QFileInfo(filnavn).fileName() +
                                        QStringLiteral(" i datakatalogen (") + grunn +
                                        QStringLiteral("). Programmet fortsetter uten filen."));
}

bool Lesemodus::ikkeOpprettet(const QString& filnavn)
{
    // Enclosing modes count too, so a file that failed in the outer mode is not tried again in a
    // nested one.
    for (Lesemodus* m = g_innerste; m; m = m->m_ytre)
        if (m->m_ikkeOpprettet.contains(filnavn))
            return true;
    return false;
}
