/*
 * Collects the damaged timesheets of one report run, logs each as it is met and shows them all in
 * a single message. start comes first, since it empties the lists and sets the name used in the
 * log; leggTil then files each month in one of two lists, and meld joins those that are not empty.
 */
#include "reports/frame/Skadeliste.h"

#include <QFileInfo>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/Logg.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"

void Skadeliste::start(const QString& program)
{
    m_program = program;
    m_korrupte.clear();
    m_utenGruppe.clear();
    m_kjente.clear();
    m_meldt = false;
}

void Skadeliste::leggTil(const Timelisteskade& skade)
{
    // The kind of damage is not part of the key: the first report of an employee's month decides
    // its list, and later ones are dropped. The slashes keep 1/12/2024 apart from 11/2/2024.
    const QString noekkel = QStringLiteral("%1/%2/%3").arg(skade.ansattnr).arg(skade.mnd).arg(skade.aar);
    if (m_kjente.contains(noekkel))
        return;
    m_kjente.insert(noekkel);
    const Ansatt* ansatt = FinnAnsatt(skade.ansattnr);
    const QString navn = ansatt ? HentFulltNavn(*ansatt) : QStringLiteral("Ansatt nr. %1").arg(skade.ansattnr);
    const QString periode = QStringLiteral("%1/%2").arg(skade.mnd, 2, 10, QLatin1Char('0')).arg(skade.aar);
    QString logglinje = QStringLiteral("Timelisten for ") + navn + u' ' + periode;
    if (skade.art == Timelisteskade::Art::Gruppe) {
        const QString grunn = QStringLiteral("finner ikke ") + QFileInfo(skade.fil).fileName();
        m_utenGruppe << navn + QStringLiteral(": ") + periode + QStringLiteral(" (") + grunn + u')';
        logglinje += QStringLiteral(" ble regnet uten arbeidstid: ") + grunn;
    } else {
        m_korrupte << navn + QStringLiteral(": ") + periode;
        logglinje += QStringLiteral(" er korrupt og ble ikke tatt med i rapporten");
    }
    SkrivLogg(TekstTilLagret(m_program), TekstTilLagret(logglinje));
}

void Skadeliste::meld()
{
    // m_meldt stays set until the next start, so damage met after the message is logged and listed
    // but not shown.
    if (m_meldt || (m_korrupte.isEmpty() && m_utenGruppe.isEmpty()))
        return;
    m_meldt = true;
    QStringList deler;
    if (!m_korrupte.isEmpty())
        deler << QStringLiteral("Disse timelistene er korrupte og ble ikke tatt med i rapporten:\n") +
                     m_korrupte.join(u'\n');
    if (!m_utenGruppe.isEmpty())
        deler << QStringLiteral("Arbeidstidgruppen mangler, så disse månedene er regnet uten arbeidstid:\n") +
                     m_utenGruppe.join(u'\n');
    Brukergrensesnitt::aktivt().melding(deler.join(QStringLiteral("\n\n")));
}
