/*
 * Decides which departments are offered, reads quarter and year out of a list item, and turns
 * finished statistics into a document on disk. The functions share no state of their own: each
 * works from its arguments and hands back its result. Failure is told by a false return or a
 * message text.
 */
#include "reports/sickstat/Sykestatistikkregler.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "core/data/Tegnsett.h"
#include "core/engine/Ansatt.h"
#include "reports/frame/Dokumentaapner.h"
#include "reports/frame/Rapportmappe.h"
#include "reports/sickstat/Sykestatistikkdokument.h"

// A match returns the register's own entry, so "salg" on the command line gives "Salg". A name the
// register lacks is still returned, trimmed, as the only choice.
QStringList Sykestatistikkregler::Avdelinger(const QStringList& registerets, const QString& kommandolinjeavdeling)
{
    const QString gitt = kommandolinjeavdeling.trimmed();
    if (!gitt.isEmpty() && gitt.toUpper() != QStringLiteral("ALLE")) {
        for (const QString& avdeling : registerets)
            if (avdeling.trimmed().toUpper() == gitt.toUpper())
                return {avdeling};
        return {gitt};
    }
    QStringList liste = registerets;
    std::sort(liste.begin(), liste.end(),
              [](const QString& a, const QString& b) { return LagSorteringsnoekkel(a) < LagSorteringsnoekkel(b); });
    // Put in after the sort, so it stays first whatever its sort key.
    liste.prepend(AlleAvdelinger());
    return liste;
}

// Both outputs may have been overwritten even when the result is false. The text for no quarters
// begins with a letter and so fails, which keeps Start disabled.
bool Sykestatistikkregler::TolkKvartal(const QString& valg, int& aar, int& kvartal)
{
    // In a shorter text the quarter digit and the four year characters would overlap.
    if (valg.size() < 5)
        return false;
    bool okK = false, okA = false;
    kvartal = valg.left(1).toInt(&okK);
    aar = valg.right(4).toInt(&okA);
    return okK && okA && kvartal >= 1 && kvartal <= 4;
}

QString Sykestatistikkregler::Statustekst(const Ansatt& ansatt)
{
    return TekstFraLagret(ansatt.Fornavn) + u' ' + TekstFraLagret(ansatt.Etternavn) + QStringLiteral(" - ") +
           TekstFraLagret(ansatt.Avdeling);
}

// An empty fil means failure, with the reason in feil. A document that was written but not opened
// still counts as a success, and status then gives its path.
Sykestatistikkregler::Dokument Sykestatistikkregler::SkrivOgAapne(const FStatRec& stat, int aar, int kvartal,
                                                                  const QString& avdeling)
{
    Dokument d;
    const Rapportmappe mappe = Rapportmappe::hent();
    if (mappe.sti.isEmpty()) {
        d.feil = mappe.feil;
        return d;
    }
    d.fil = Sykestatistikkdokument::Skriv(stat, aar, kvartal, avdeling, mappe.sti);
    if (d.fil.isEmpty()) {
        d.feil = QStringLiteral("Klarer ikke opprette ") +
                 QDir(mappe.sti).filePath(Sykestatistikkdokument::Filnavn(aar, kvartal)) +
                 QStringLiteral(". Sjekk at filen ikke er i bruk.");
        return d;
    }
    if (Dokumentaapner::aktiv().aapne(d.fil))
        d.status = QStringLiteral("Rapport ferdig! Nytt dokument er nå opprettet i Word.");
    else
        // Nothing on this desktop shows it: the user is told where it went.
        d.status = QStringLiteral("Rapporten er lagret i ") +
                   QDir::toNativeSeparators(QFileInfo(d.fil).absoluteFilePath()) + u'.';
    return d;
}
