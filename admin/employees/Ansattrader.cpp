/*
 * Builds the rows of the employee list and sorts them. LagAnsattRader walks the shared AnsattListe
 * and puts pointers it does not own in the rows, so rows must not be used after their employees
 * are gone. SorterAnsattRader works on the row texts alone.
 */
#include "admin/employees/Ansattrader.h"

#include <algorithm>

#include "core/data/Tegnsett.h"
#include "core/engine/Ansattregister.h"

// The first match wins: an inactive employee shows INAKTIV whatever rights he holds.
QString TilgangTekst(const Ansatt& ansatt)
{
    if (ansatt.Inaktiv != 0)
        return QStringLiteral("INAKTIV");
    if (HarTilgang(ansatt, SystemansvarligTilgang))
        return QStringLiteral("SYSTEMANSVARLIG");
    if (HarTilgang(ansatt, AvdelingsansvarligTilgang))
        return QStringLiteral("SYSTEMANSVARLIG AVDELING");
    if (HarTilgang(ansatt, SentralbordTilgang))
        return QStringLiteral("SENTRALBORD");
    return QStringLiteral(" ");
}

QStringList AnsattRadTekster(const Ansatt& ansatt)
{
    return {HentNavnEtternavnFoerst(ansatt),
            TekstFraLagret(ansatt.Avdeling) + QLatin1Char(' ') + TekstFraLagret(ansatt.Seksjon),
            TekstFraLagret(ansatt.Lonnsnr), TilgangTekst(ansatt)};
}

std::vector<Ansattrad> LagAnsattRader(const Ansatt* administrator)
{
    std::vector<Ansattrad> rader;
    rader.reserve(AnsattListe.size());
    for (const auto& a : AnsattListe) {
        if (ErLederFor(*a, administrator))
            rader.push_back({a.get(), AnsattRadTekster(*a)});
    }
    return rader;
}

QString KolonneSorteringsnoekkel(const QString& tekst)
{
    // Upper case first, so that the key's own replacements (brackets and the Nordic letters that
    // sort after Z) are not folded into other letters; a name beginning "Aa" keeps its spelling
    // for the key, which sorts it as the old form of the letter Å.
    QString n = StoreBokstaver(tekst);
    if (tekst.startsWith(QStringLiteral("Aa")))
        n.replace(0, 2, QStringLiteral("Aa"));
    return LagSorteringsnoekkel(n);
}

void SorterAnsattRader(std::vector<Ansattrad>& rader, int kolonne, bool stigende)
{
    if (kolonne < 0 || kolonne >= AntallAnsattKolonner)
        return;
    // rad is the row's place before the sort, so the keys are computed once and the rows moved
    // once.
    struct Noekkel {
        QString tekst;
        bool sist = false;
        std::size_t rad = 0;
    };
    std::vector<Noekkel> noekler;
    noekler.reserve(rader.size());
    for (std::size_t i = 0; i < rader.size(); ++i) {
        const QStringList& t = rader[i].tekster;
        // value() gives an empty text where a row lacks the cell.
        noekler.push_back(
            {KolonneSorteringsnoekkel(t.value(kolonne)), kolonne > 0 && t.value(0).startsWith(QLatin1Char('[')), i});
    }
    std::stable_sort(noekler.begin(), noekler.end(), [stigende](const Noekkel& a, const Noekkel& b) {
        // Decided before the direction is looked at, so turning the order leaves these rows last.
        // Rows with equal keys keep their earlier order both ways, since descending uses > and not
        // the negation of <.
        if (a.sist != b.sist)
            return b.sist;
        const int s = QString::compare(a.tekst, b.tekst);
        return stigende ? s < 0 : s > 0;
    });
    std::vector<Ansattrad> sortert;
    sortert.reserve(rader.size());
    for (const Noekkel& n : noekler)
        sortert.push_back(std::move(rader[n.rad]));
    rader = std::move(sortert);
}
