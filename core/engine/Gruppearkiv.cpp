/*
 * Packs the files of chosen groups into a zip archive and brings such an archive back in under
 * free numbers. Both directions walk the same fixed list of a group's files, so a position in the
 * list means the same kind of file for the old number and the new. On import a group's files are
 * first looked up by name and checked for size, then creating its header claims a number, and the
 * remaining files follow. The change counter is raised once, after the last group.
 */
#include "core/engine/Gruppearkiv.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/Filpublisering.h"
#include "core/data/Filtilgang.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppefiler.h"
#include "core/engine/Gruppeposter.h"
#include "core/engine/List.h"

namespace {

// Every file of group n as (name in the data directory, kind of check).
enum class Art { Hode, Ukeplan, Ini, Fleks, Fridag };

struct Gruppefil {
    QString sti;
    Art art;
};

// The header must stay first: Importer takes it from the front and starts copying at index 1. The
// list has 104 entries, five fixed files and week plans 1 to 99, whether or not the files exist.
std::vector<Gruppefil> FilerAv(int n)
{
    std::vector<Gruppefil> ut{{GruppeHodeFilNavn(n), Art::Hode},
                              {GruppeFilNavn(n, 0), Art::Ukeplan},
                              {GruppeIniFilNavn(n), Art::Ini},
                              {FleksitidFilNavn(n), Art::Fleks},
                              {FridagFilNavn(n), Art::Fridag}};
    for (int v = 1; v <= 99; ++v)
        ut.push_back({GruppeFilNavn(n, v), Art::Ukeplan});
    return ut;
}

QString Navn(const QString& sti)
{
    return QFileInfo(sti).fileName().toUpper();
}

// A short header is let through because LesGruppe reads the older form, and an empty week plan
// because a rota week without intervals is stored as an empty file (0 % size is 0).
bool GyldigStorrelse(Art art, qsizetype storrelse)
{
    switch (art) {
    case Art::Hode:
        return storrelse >= 1 && storrelse <= ArbtidHode::Storrelse;
    case Art::Fleks:
        return storrelse == FleksitidOverfoering::Storrelse;
    case Art::Ukeplan:
        return storrelse % UkeplanPost::Storrelse == 0;
    case Art::Ini:
    case Art::Fridag:
        return true;
    }
    return false;
}

bool SkrivFil(const QString& sti, const QByteArray& innhold)
{
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves no
    // half file under the real name.
    QSaveFile fil(sti);
    if (!fil.open(QIODevice::WriteOnly) || fil.write(innhold) != innhold.size()) {
        fil.cancelWriting();
        return false;
    }
    return fil.commit();
}

} // namespace

bool Gruppearkiv::ErGruppefilNavn(const QString& navn)
{
    // Matches "arbtid12.u05" but not "ARBTID12.U00" or "x/ARBTID1.HDR". The \z end also refuses a
    // trailing line break, which $ would accept.
    static const QRegularExpression moenster(
        QStringLiteral(R"(\A(ARBTID[0-9]{1,3}\.(HDR|DTA|INI|FOF|U(0[1-9]|[1-9][0-9]))|FRIDAG[0-9]{1,3}\.DTA)\z)"),
        QRegularExpression::CaseInsensitiveOption);
    return moenster.match(navn).hasMatch();
}

std::vector<ZipArkiv::Oppfoering> Gruppearkiv::EksportFiler(const std::vector<int>& grupper)
{
    std::vector<ZipArkiv::Oppfoering> ut;
    for (int n : grupper) {
        for (const Gruppefil& f : FilerAv(n)) {
            QFile fil(f.sti);
            if (!fil.open(QIODevice::ReadOnly))
                continue;
            ut.push_back({QFileInfo(f.sti).fileName(), fil.readAll(), false});
        }
    }
    return ut;
}

bool Gruppearkiv::Eksporter(const QString& arkivSti, const std::vector<int>& grupper)
{
    const auto filer = EksportFiler(grupper);
    return !filer.empty() && ZipArkiv::Skriv(arkivSti, filer);
}

Gruppearkiv::Importresultat Gruppearkiv::Importer(const QString& arkivSti, const std::function<void(int)>& etterGruppe)
{
    Importresultat r;
    const auto oppfoeringer = ZipArkiv::Les(arkivSti, ErGruppefilNavn, MaksPerFil, MaksTotalt);
    if (!oppfoeringer) {
        r.ulesbar = true;
        return r;
    }
    // The pointers refer into oppfoeringer, which must stay unchanged until the import is done.
    QHash<QString, const ZipArkiv::Oppfoering*> etterNavn;
    for (const auto& o : *oppfoeringer)
        etterNavn.insert(o.navn.toUpper(), &o);

    QSet<int> sett;
    for (const auto& hode : *oppfoeringer) {
        if (!hode.navn.endsWith(QStringLiteral(".HDR"), Qt::CaseInsensitive))
            continue;
        const int gammel = GruppeNrFraFilNavn(hode.navn.toUpper());
        // The same group twice (names differing in case only) comes in once.
        if (sett.contains(gammel))
            continue;
        sett.insert(gammel);

        // The whole group is checked before a number is claimed: a damaged group is not stored at all.
        std::vector<std::pair<Art, const ZipArkiv::Oppfoering*>> filer;
        const auto gamleFiler = FilerAv(gammel);
        // A number the name does not spell plainly ("ARBTID03", beyond the group numbers) is no group.
        bool gyldig = Navn(gamleFiler.front().sti) == hode.navn.toUpper();
        for (const Gruppefil& f : gamleFiler) {
            const auto* o = etterNavn.value(Navn(f.sti));
            if (!o) {
                // A missing file keeps its place as null, so that filer and nyeFiler agree index
                // by index. It does not make the group invalid.
                filer.push_back({f.art, nullptr});
                continue;
            }
            if (o->forStor || !GyldigStorrelse(f.art, o->innhold.size()))
                gyldig = false;
            filer.push_back({f.art, o});
        }
        if (!gyldig) {
            r.ugyldige << hode.navn;
            continue;
        }

        int ny = IngenGyldigGruppeNr;
        for (int n = 1; n <= HoyesteNyeGruppeNr; ++n) {
            if (FilFinnes(GruppeHodeFilNavn(n)))
                continue;
            // Another administrator importing or making a group at the same moment publishes first
            // or finds ours.
            if (OpprettFilEksklusivt(GruppeHodeFilNavn(n), hode.innhold)) {
                ny = n;
                break;
            }
        }
        if (ny == IngenGyldigGruppeNr) {
            Brukergrensesnitt::aktivt().melding(
                QStringLiteral("Beklager, men maksimum 250 arbeidstidgrupper kan defineres i Korvanta."));
            // Groups already brought in stay, and the counter is still raised for them below.
            r.grenseNaadd = true;
            break;
        }

        const auto nyeFiler = FilerAv(ny);
        for (std::size_t i = 1; i < nyeFiler.size(); ++i) {
            // A file that cannot be stored is skipped; the group is usable without it.
            if (filer[i].second)
                SkrivFil(nyeFiler[i].sti, filer[i].second->innhold);
        }
        r.nummer << qMakePair(gammel, ny);
        // Read from the file, as the cache is not emptied until after the loop.
        r.navn << HentGruppeNavn(ny);
        if (etterGruppe)
            etterGruppe(ny);
    }
    if (!r.nummer.isEmpty())
        GrupperEndret();
    return r;
}
