/*
 * Computes what remains of three overtime classes and what flexitime results when a share of each
 * is moved. Init takes the starting figures and sets the positions to 0; SettPosisjon then changes
 * only a position, and every result is worked out anew from the starting figures, so moving back
 * and forth adds up no error. The class number is used as an index unchecked and must be 0 to 2.
 */
#include "windows/timesheet/Innveksling.h"

#include <algorithm>

#include "core/data/DatoKlokke.h"

namespace {

const std::array<const char16_t*, Innveksling::AntallKlasser> Klassenavn = {u"Overtid I", u"Overtid II",
                                                                            u"Overtid III"};

// Gives the fallback value when the text cannot be read as a time.
double LestTilbake(const QString& tekst, double ellers)
{
    const TallResultat r = LesKlokkeslett(tekst);
    return r.ok() ? r.verdi : ellers;
}

} // namespace

void Innveksling::Init(const Innvekslingsverdier& v)
{
    m_prosenttekst = {v.ProsentI.trimmed(), v.ProsentII.trimmed(), v.ProsentIII.trimmed()};
    m_overtid = {v.OvertidI, v.OvertidII, v.OvertidIII};
    m_fleksitid = v.Fleksitid;
    m_posisjon = {};
    for (std::size_t i = 0; i < m_prosenttekst.size(); ++i) {
        // A day without a group gives no percent: that class has nothing to convert by.
        bool ok = false;
        const int prosent = m_prosenttekst[i].toInt(&ok);
        m_harSats[i] = ok;
        // 50 percent gives the factor 1.5. The 0.0 is not used in a sum, since SettPosisjon keeps
        // a class without a rate at 0.
        m_faktor[i] = ok ? prosent / 100.0 + 1.0 : 0.0;
    }
}

bool Innveksling::HarGlider(int klasse) const
{
    const auto i = std::size_t(klasse);
    return m_harSats[i] && m_overtid[i] != 0.0;
}

QString Innveksling::Gruppetekst(int klasse) const
{
    const auto i = std::size_t(klasse);
    const QString navn = QString::fromUtf16(Klassenavn[i]);
    if (m_prosenttekst[i].isEmpty())
        return navn + QStringLiteral(" (Mangler arbeidstidgruppe)");
    return navn + QStringLiteral(" (") + m_prosenttekst[i] + QStringLiteral("%)");
}

void Innveksling::SettPosisjon(int klasse, int posisjon)
{
    if (!HarGlider(klasse))
        return;
    m_posisjon[std::size_t(klasse)] = std::clamp(posisjon, 0, 100);
}

double Innveksling::gjenstaaende(int klasse) const
{
    const auto i = std::size_t(klasse);
    return m_overtid[i] * (1.0 - m_posisjon[i] / 100.0);
}

// With 4 hours at 50 percent and position 25, 1 hour is moved and adds 1.5 to the flexitime, while
// gjenstaaende gives 3.
double Innveksling::fleksitid() const
{
    double sum = m_fleksitid;
    for (std::size_t i = 0; i < m_overtid.size(); ++i)
        if (m_posisjon[i] > 0)
            sum += m_overtid[i] * m_posisjon[i] / 100.0 * m_faktor[i];
    return sum;
}

QString Innveksling::OvertidTekst(int klasse) const
{
    return TimerTekst(gjenstaaende(klasse));
}

QString Innveksling::NyFleksitidTekst() const
{
    return TimerTekst(fleksitid());
}

// Compares the texts, so a difference too small to show counts as no change.
bool Innveksling::Endret() const
{
    return NyFleksitidTekst() != TimerTekst(m_fleksitid);
}

// Reading back the shown text makes the stored figure equal the one on screen: 1 hour at position
// 33 leaves 0.67 hours, or 40.2 minutes, which the text shows in whole minutes.
double Innveksling::NyOvertid(int klasse) const
{
    const double org = m_overtid[std::size_t(klasse)];
    return Flyttet(klasse) ? LestTilbake(OvertidTekst(klasse), org) : org;
}

double Innveksling::NyFleksitid() const
{
    return Endret() ? LestTilbake(NyFleksitidTekst(), m_fleksitid) : m_fleksitid;
}
