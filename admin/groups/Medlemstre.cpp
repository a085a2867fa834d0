/*
 * Builds the members tree of a group, decides what a drop on it means and counts the members.
 * ByggMedlemstre makes one root for each activity state, hangs category, employee and period nodes
 * under it as matching periods turn up, and sorts at the end. The nodes keep pointers to the
 * employees and periods they show, so the tree must not outlive them.
 */
#include "admin/groups/Medlemstre.h"

#include <algorithm>

#include "core/data/DatoKlokke.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Arbeidstid.h"

namespace {

QString To(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString Turnusstart(const Gruppe& g)
{
    // Day number 0 means that no rota start is set, and the caption gets no suffix.
    if (g.TurnusStart == 0)
        return {};
    int d = 0, m = 0, a = 0;
    DagNrTilDato(g.TurnusStart, d, m, a);
    return QStringLiteral(" (Turnusstart: ") + To(d) + u'/' + To(m) + u'/' + To(a % 100) + u')';
}

void Sorter(std::vector<Medlemsnode>& noder)
{
    // The key is made once per node: with thousands of members the compare runs often.
    std::vector<std::pair<QString, std::size_t>> noekler;
    noekler.reserve(noder.size());
    for (std::size_t i = 0; i < noder.size(); ++i)
        noekler.emplace_back(LagSorteringsnoekkel(noder[i].tekst.toUpper()), i);
    // A stable sort keeps nodes with equal keys, such as two employees of the same name, in the
    // order in which they were added.
    std::stable_sort(noekler.begin(), noekler.end(),
                     [](const auto& a, const auto& b) { return QString::compare(a.first, b.first) < 0; });
    std::vector<Medlemsnode> sortert;
    sortert.reserve(noder.size());
    // The keys hold positions in noder, so it must stay untouched until every node has been moved
    // out.
    for (const auto& [noekkel, i] : noekler)
        sortert.push_back(std::move(noder[i]));
    noder = std::move(sortert);
    // Children are sorted after their parents have settled. Periods are also ordered by caption,
    // not by date.
    for (Medlemsnode& n : noder)
        Sorter(n.barn);
}

} // namespace

QString PeriodeTekst(const Gruppe& g)
{
    switch (g.Art) {
    case Hovedarbeidstid:
        return To(g.FraDag) + u'/' + To(g.FraMnd) + u'-' + To(g.TilDag) + u'/' + To(g.TilMnd) + Turnusstart(g);
    case Tidsavgrenset:
    case Sykemelding: {
        // The year is written here because these periods belong to certain years; main working
        // time shows day and month only.
        const QString tekst = To(g.FraDag) + u'/' + To(g.FraMnd) + u'/' + QString::number(g.FraAar) + u'-' +
                              To(g.TilDag) + u'/' + To(g.TilMnd) + u'/' + QString::number(g.TilAar);
        return g.Art == Tidsavgrenset ? tekst + Turnusstart(g) : tekst;
    }
    default:
        return {};
    }
}

QString KategoriTekst(int art)
{
    switch (art) {
    case Hovedarbeidstid:
        return QStringLiteral("Hovedarbeidstid");
    case Tidsavgrenset:
        return QStringLiteral("Tidsavgrenset arbeidstid");
    case Sykemelding:
        return QStringLiteral("Sykemeldinger");
    default:
        return {};
    }
}

std::vector<Medlemsnode> ByggMedlemstre(int gruppeNr, const QString& gruppenavn, const std::vector<AnsattPtr>& ansatte)
{
    std::vector<Medlemsnode> roetter;
    for (const int inaktivPass : {0, 1}) {
        Medlemsnode rot;
        rot.tekst = gruppenavn + (inaktivPass ? QStringLiteral(" [inaktive]") : QStringLiteral(" [aktive]"));
        for (const AnsattPtr a : ansatte) {
            // Both sides are reduced to true or false, so any value of Inaktiv other than 0 counts
            // as inactive.
            if ((a->Inaktiv != 0) != (inaktivPass != 0))
                continue;
            for (Gruppeliste* liste : {&a->Hovedarbeidstider, &a->Tidsavgrensede, &a->Sykemeldinger}) {
                // Starts empty for each list, so an employee gets one node per category, made at
                // the first period in the group, and none where no period matches.
                Medlemsnode* ansattNode = nullptr;
                for (Gruppe& periode : *liste) {
                    if (periode.GruppeNr != gruppeNr)
                        continue;
                    if (!ansattNode) {
                        const int art = periode.Art;
                        auto kategori = std::find_if(rot.barn.begin(), rot.barn.end(),
                                                     [art](const Medlemsnode& n) { return n.art == art; });
                        // Categories are made on demand, so an empty one never appears. The kind
                        // is taken from the employee's first matching period in the list.
                        if (kategori == rot.barn.end()) {
                            rot.barn.push_back({KategoriTekst(art), KategoriNivaa, art, nullptr, nullptr, {}});
                            kategori = rot.barn.end() - 1;
                        }
                        kategori->barn.push_back({HentNavnEtternavnFoerst(*a), AnsattNivaa, art, a, nullptr, {}});
                        // The pointer holds because only the employee node's own children grow
                        // while it is in use; adding to the category or the root here could move
                        // the node.
                        ansattNode = &kategori->barn.back();
                    }
                    ansattNode->barn.push_back({PeriodeTekst(periode), PeriodeNivaa, periode.Art, a, &periode, {}});
                }
            }
        }
        // A root without members is left out, so a group nobody uses gives an empty result.
        if (!rot.barn.empty())
            roetter.push_back(std::move(rot));
    }
    // Sorting starts below the roots, which keeps the active root first whatever the group is
    // called.
    for (Medlemsnode& rot : roetter)
        Sorter(rot.barn);
    return roetter;
}

Medlemsslipp VurderMedlemsslipp(const Slippsituasjon& s)
{
    if (!s.gruppeValgt || s.fraGruppelisten)
        return Medlemsslipp::Avvist;
    // With no node selected, any drop that got this far attaches, wherever the pointer is.
    // Otherwise it must be over a root or a category other than sick leave. A root has kind -1 and
    // so falls through to the plain attach at the end.
    if (s.nodeValgt) {
        if (!s.under || s.under->nivaa > KategoriNivaa || s.under->art == Sykemelding)
            return Medlemsslipp::Avvist;
        if (s.under->nivaa == KategoriNivaa && s.under->art == Tidsavgrenset)
            return Medlemsslipp::TilknyttTidsavgrenset;
    }
    return Medlemsslipp::Tilknytt;
}

Medlemstall TellMedlemmer(int gruppeNr, const std::vector<AnsattPtr>& ansatte)
{
    Medlemstall tall;
    for (const AnsattPtr a : ansatte) {
        // The test is made per employee, so a person with several periods in the group counts
        // once.
        if (!BrukerGruppe(*a, gruppeNr))
            continue;
        if (a->Inaktiv)
            ++tall.inaktive;
        else
            ++tall.aktive;
    }
    return tall;
}

QString MedlemstallTekst(const Medlemstall& tall)
{
    // 12 active and 3 inactive give "12 aktive og 3 inaktive"; without inactive members only "12"
    // is shown.
    if (tall.inaktive > 0)
        return QString::number(tall.aktive) + QStringLiteral(" aktive og ") + QString::number(tall.inaktive) +
               QStringLiteral(" inaktive");
    return QString::number(tall.aktive);
}
