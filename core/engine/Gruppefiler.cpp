/*
 * Builds the names of a group's files, reads them into a List and writes them back. Reading takes
 * the header, month limits and settings first, then the week plan, then the special days, which
 * need a value from the settings. Raw bytes come through a Gruppefilminne when the caller gives
 * one, so that rota variants can share what was read. Saving turns the List into bytes in memory,
 * queues them in a Lagring and carries them out together; LagreGruppeOgLogg then empties the cache
 * and signals other programs, which the single-part saves do not.
 */
#include "core/engine/Gruppefiler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <optional>
#include <unistd.h>
#include <vector>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filpublisering.h"
#include "core/data/Filskade.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/IniFil.h"
#include "core/data/Logg.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppefilminne.h"
#include "core/engine/Gruppeposter.h"

namespace {

// Called with the file name after each file's content has been written to its temporary file.
// Returning false makes the save fail as a write error would; while it is empty it has no effect.
Gruppelagring::Skrivekrok g_skrivekrok;

// The number is written without padding, so group 3 gives "ARBTID3" and not "ARBTID03".
// GruppeNrFraFilNavn and the import's name check build on this form.
QString ArbtidNavn(int n, const QString& endelse)
{
    return DataFilNavn(QStringLiteral("ARBTID") + QString::number(n) + endelse);
}

// The most intervals one day plan holds: what a special day can store (its count is one byte).
constexpr int StorsteAntallTidsrom = 255;
// The most special days a group has: one a day, since they may not overlap.
constexpr int StorsteAntallFridager = 366;
// Seven days of 255 intervals are 1785 records, the most a reader could use.
constexpr qint64 StorsteUkeplanfil = qint64(7) * StorsteAntallTidsrom * UkeplanPost::Storrelse;
// The special-days file has no fixed record size, so its bound is 366 headers, each followed by a
// full 255 intervals.
constexpr qint64 StorsteFridagfil =
    qint64(StorsteAntallFridager) * (FridagHode::Storrelse + StorsteAntallTidsrom * FridagTidsromPost::Storrelse);
// A group's settings file holds some sixty keys and three texts of at most 255 characters.
constexpr qint64 StorsteGruppeIni = 64 * 1024;

// A file far larger than any the layout allows holds nothing a reader could use.
void meldOmForStor(const QString& navn, qint64 storrelse, qint64 storsteGyldige)
{
    // The report waits until the file is over twice the valid size and also over 64 KB, so a
    // slightly long file passes in silence. A limit of 10000 bytes is reported above 65536, a
    // limit of 40000 above 80000.
    if (storrelse > std::max<qint64>(2 * storsteGyldige, 64 * 1024))
        MeldFilskade(navn, QStringLiteral("Filen %1 er på %2 byte, langt mer enn en gyldig fil kan være (%3 "
                                          "byte). Bare de første %3 byte er lest.")
                               .arg(navn)
                               .arg(storrelse)
                               .arg(storsteGyldige));
}

// The first bytes of an open file, at most as many as the layout can use.
QByteArray LesInntil(const TypetFil& fil, qint64 storsteGyldige)
{
    // Reads in blocks of at most 16384 bytes and stops exactly at the limit: with a limit of 20000
    // the second request is for 3616 bytes. A shorter file gives what it has, possibly nothing,
    // and the callers check the length.
    QByteArray data;
    char buffer[16384];
    off_t pos = 0;
    while (pos < storsteGyldige) {
        // pread takes its position as an argument, so the result does not depend on where the
        // descriptor stands.
        const ssize_t n = ::pread(fil.fd(), buffer, size_t(std::min<qint64>(sizeof buffer, storsteGyldige - pos)), pos);
        if (n < 0) {
            // A signal interrupted the read before any data came, so the same position is tried
            // again.
            if (errno == EINTR)
                continue;
            // Nothing below handles a negative count, so IOFeil must not return.
            IOFeil();
        }
        if (n == 0)
            break;
        data.append(buffer, n);
        pos += n;
    }
    meldOmForStor(fil.navn(), fil.storrelseIBytes(), storsteGyldige);
    return data;
}

// Opens a group file for reading, denying other writers; nothing when it does not exist.
std::optional<QByteArray> LesGruppefil(const QString& navn, int postStorrelse, qint64 storsteGyldige,
                                       Gruppefilminne* minne)
{
    // Wrapped as a function so that the file is opened only when the bytes are really needed. An
    // existing but empty file gives an empty array, which callers must keep apart from the missing
    // file's nullopt.
    const auto les = [&]() -> std::optional<QByteArray> {
        TypetFil fil;
        if (!AapneTypetFil(fil, postStorrelse, navn, false, LesNektSkriv))
            return std::nullopt;
        return LesInntil(fil, storsteGyldige);
    };
    return minne ? minne->hent(navn, les) : les();
}

// The changes of one save: every file is first written in full under a temporary name, and only
// when all of them are written are they renamed over the old ones, so a failure on the way
// leaves the group as it was.
class Lagring {
public:
    // Only queues the change; no file is touched before utfoer. The error text is a prefix, and
    // the file name is appended when it is shown.
    void skriv(const QString& navn, const QByteArray& innhold, const QString& feiltekst)
    {
        m_endringer.push_back({navn, innhold, feiltekst});
    }
    // A queued deletion is carried out after every write of the same save has been prepared, so a
    // failed write deletes nothing.
    void slett(const QString& navn) { m_endringer.push_back({navn, std::nullopt, {}}); }

    // Runs in two passes over the queue. The first writes temporary files and can be abandoned
    // without a trace; the second renames and deletes in the order the changes were queued. Call
    // it once per object, after the last skriv or slett.
    void utfoer()
    {
        std::vector<std::unique_ptr<QSaveFile>> filer;
        for (const Endring& e : m_endringer) {
            if (!e.innhold)
                continue;
            auto fil = std::make_unique<QSaveFile>(e.navn);
            // A short write, as on a full disk, counts as failure just like an open that fails.
            // The hook is asked last, when the content is already written, and is not asked for
            // deletions.
            const bool skrevet = fil->open(QIODevice::WriteOnly) && fil->write(*e.innhold) == e.innhold->size() &&
                                 (!g_skrivekrok || g_skrivekrok(e.navn));
            if (!skrevet) {
                // Discard every temporary file before the program ends; the old files stay.
                fil.reset();
                filer.clear();
                AlvorligFeil(e.feiltekst + e.navn);
            }
            filer.push_back(std::move(fil));
        }
        // filer holds entries for the writes alone, in queue order, so the iterator moves on only
        // for those. With write, delete, write queued it holds two files, and the deletion leaves
        // the iterator where it is.
        auto neste = filer.begin();
        for (const Endring& e : m_endringer) {
            if (!e.innhold) {
                if (FilFinnes(e.navn))
                    QFile::remove(e.navn);
                continue;
            }
            if (!(*neste++)->commit())
                AlvorligFeil(e.feiltekst + e.navn);
        }
    }

private:
    struct Endring {
        QString navn;
        std::optional<QByteArray> innhold; // none: delete the file
        QString feiltekst;
    };
    std::vector<Endring> m_endringer;
};

const QString FeilHode = QStringLiteral("[E2] Finner ikke filen ");
const QString FeilFleks = QStringLiteral("[E2FOF] Finner ikke filen ");
const QString FeilLaast = QStringLiteral("[81] Filen er låst av en annen bruker: ");

// Settings-file keys. Booleans and integers are read as whole numbers, reals with a decimal
// point or comma; a missing or unreadable value gives the default.
struct IniLeser {
    // Held by reference, so the reader must not outlive the IniFil it was made from.
    const IniFil& ini;
    // Any number other than 0 counts as on; a missing or unreadable value counts as off.
    bool boolsk(const QString& s, const QString& k) const { return ini.heltall(s, k).value_or(0) != 0; }
    int heltall(const QString& s, const QString& k, int standard) const { return ini.heltall(s, k).value_or(standard); }
    double reell(const QString& s, const QString& k, double standard) const
    {
        return ini.desimaltall(s, k).value_or(standard);
    }
    // Takes the first character alone and converts it to the single-byte code page the List keeps
    // its codes in. An empty value gives the default.
    char tegn(const QString& s, const QString& k, char standard) const
    {
        const QByteArray b = TekstTilAnsi(ini.verdi(s, k).left(1));
        return b.isEmpty() ? standard : b.at(0);
    }
};

// Fills one set of duty times from its own section. Each duty scheme calls this twice, for
// ordinary days into element 0 and for days off into element 1. A missing key gives 0.
void LesVaktTider(const IniLeser& l, const QString& seksjon, VaktTider& t)
{
    t.TidligVaktFrakl = l.reell(seksjon, QStringLiteral("TidligVaktFrakl"), 0);
    t.TidligVaktTilkl = l.reell(seksjon, QStringLiteral("TidligVaktTilkl"), 0);
    t.TidligVaktMinTimer = l.reell(seksjon, QStringLiteral("TidligVaktMinTimer"), 0);
    t.TidligVaktMaxTimer = l.reell(seksjon, QStringLiteral("TidligVaktMaxTimer"), 0);
    t.SenVaktFrakl = l.reell(seksjon, QStringLiteral("SenVaktFrakl"), 0);
    t.SenVaktTilKl = l.reell(seksjon, QStringLiteral("SenVaktTilkl"), 0);
    t.SenVaktMinTimer = l.reell(seksjon, QStringLiteral("SenVaktMinTimer"), 0);
    t.SenVaktMaxTimer = l.reell(seksjon, QStringLiteral("SenVaktMaxTimer"), 0);
}

// The three kinds of day share one section and are told apart by a key prefix, as in
// "Lordager.UB1Start". The prefixes must be the ones SkrivSkiftDag is called with.
void LesSkiftDag(const IniLeser& l, const QString& prefiks, TUBSkiftTilleggDag& d)
{
    const QString s = QStringLiteral("UBSkifttillegg");
    d.UB1Start = l.reell(s, prefiks + QStringLiteral(".UB1Start"), 0);
    d.UB1Slutt = l.reell(s, prefiks + QStringLiteral(".UB1Slutt"), 0);
    d.UB2Start = l.reell(s, prefiks + QStringLiteral(".UB2Start"), 0);
    d.UB2Slutt = l.reell(s, prefiks + QStringLiteral(".UB2Slutt"), 0);
    d.UB3Start = l.reell(s, prefiks + QStringLiteral(".UB3Start"), 0);
    d.UB3Slutt = l.reell(s, prefiks + QStringLiteral(".UB3Slutt"), 0);
}

// The settings file is read without a lock, as every program writes it through a temporary file.
// A file far larger than any the group writes is named and read as missing.
std::optional<QByteArray> LesGruppeIni(const QString& iniNavn)
{
    QFile fil(iniNavn);
    if (!fil.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Here the limit applies without the margin used for the other files: 65536 bytes are read,
    // 65537 are not. The size is checked before reading, so an oversized file never reaches
    // memory.
    if (fil.size() > StorsteGruppeIni) {
        MeldFilskade(iniNavn, QStringLiteral("Filen %1 er på %2 byte, langt mer enn en gyldig fil kan være (%3 "
                                             "byte). Den er ikke lest.")
                                  .arg(iniNavn)
                                  .arg(fil.size())
                                  .arg(StorsteGruppeIni));
        return std::nullopt;
    }
    return fil.readAll();
}

// Sets the schemes and the rate texts from the settings file. It needs GruppeNr set, and LesGruppe
// calls it for each group it reads.
void LesIni(List& g, Gruppefilminne* minne)
{
    const QString iniNavn = GruppeIniFilNavn(g.GruppeNr);
    const auto les = [&] { return LesGruppeIni(iniNavn); };
    const std::optional<QByteArray> bytes = minne ? minne->hent(iniNavn, les) : les();
    // A group may have no settings file, because LagIni makes none while there is nothing to
    // store. The schemes are then off and the fields below get usable start values; the times and
    // texts are not touched and keep what the List held.
    if (!bytes) {
        g.UBAktiv = false;
        g.Vakt1Aktiv = false;
        g.Vakt2Aktiv = false;
        g.OpptrappingAktiv = false;
        g.StartVaktKode = 'V';
        g.Vakt2StartVaktKode = 'V';
        g.StartUtkallingKode = 'U';
        g.FridagEkstraAvspasering = 7.5;
        g.VaktTimerPrTime = 4;
        g.ResterendeTimerTil = 0;
        g.TimerUtkallingLeggesTil = 0;
        g.ProsentTilAvspasering = 50;
        g.GodtgjorelseTimerTil = 6;
        g.ProsentGodtgjorelse = 125;
        g.SummerOgTimer = false;
        g.OpptrappingII = 0;
        g.OpptrappingIII = 0;
        return;
    }
    // l refers to ini, so both must live to the end of the function.
    const IniFil ini = IniFil::fraBytes(*bytes);
    const IniLeser l{ini};
    const QString ub = QStringLiteral("UBSkifttillegg");
    g.UBAktiv = l.boolsk(ub, QStringLiteral("Aktiv"));
    LesSkiftDag(l, QStringLiteral("Hverdager"), g.Skifttillegg.Hverdager);
    LesSkiftDag(l, QStringLiteral("Lordager"), g.Skifttillegg.Lordager);
    LesSkiftDag(l, QStringLiteral("Sondager"), g.Skifttillegg.Sondager);
    g.Skifttillegg.Tekst1 = ini.verdi(ub, QStringLiteral("Tekst1"));
    g.Skifttillegg.Tekst2 = ini.verdi(ub, QStringLiteral("Tekst2"));
    g.Skifttillegg.Tekst3 = ini.verdi(ub, QStringLiteral("Tekst3"));
    g.Skifttillegg.MinTimerPrUke = l.reell(ub, QStringLiteral("MinTimerPrUke"), 0);

    const QString v1 = QStringLiteral("Vakt1");
    g.Vakt1Aktiv = l.boolsk(v1, QStringLiteral("Aktiv"));
    g.StartVaktKode = l.tegn(v1, QStringLiteral("StartVaktKode"), 'V');
    g.StartUtkallingKode = l.tegn(v1, QStringLiteral("StartUtkallingKode"), 'U');
    g.FridagEkstraAvspasering = l.reell(v1, QStringLiteral("FridagEkstraAvspasering"), 7.5);
    g.VaktTimerPrTime = static_cast<std::uint8_t>(l.heltall(v1, QStringLiteral("VaktTimerPrTime"), 4));
    g.ResterendeTimerTil = l.heltall(v1, QStringLiteral("ResterendeTimerTil"), 0);
    g.ProsentTilAvspasering = l.reell(v1, QStringLiteral("ProsentTilAvspasering"), 0);
    g.TimerUtkallingLeggesTil = static_cast<std::uint8_t>(l.heltall(v1, QStringLiteral("TimerUtkallingLeggesTil"), 0));
    LesVaktTider(l, QStringLiteral("Vakt1Hverdag"), g.Vakt1Tider[0]);
    LesVaktTider(l, QStringLiteral("Vakt1Fridag"), g.Vakt1Tider[1]);

    const QString v2 = QStringLiteral("Vakt2");
    g.Vakt2Aktiv = l.boolsk(v2, QStringLiteral("Aktiv"));
    g.Vakt2StartVaktKode = l.tegn(v2, QStringLiteral("StartVaktKode"), 'V');
    g.GodtgjorelseTimerTil = l.heltall(v2, QStringLiteral("GodtgjorelseTimerTil"), 0);
    g.ProsentGodtgjorelse = l.reell(v2, QStringLiteral("ProsentGodtgjorelse"), 0);
    g.SummerOgTimer = l.boolsk(v2, QStringLiteral("SummerOgTimer"));
    LesVaktTider(l, QStringLiteral("Vakt2Hverdag"), g.Vakt2Tider[0]);
    LesVaktTider(l, QStringLiteral("Vakt2Fridag"), g.Vakt2Tider[1]);

    const QString op = QStringLiteral("OVERTIDSOPPTRAPPING");
    g.OpptrappingAktiv = l.boolsk(op, QStringLiteral("Aktiv"));
    g.OpptrappingII = l.reell(op, QStringLiteral("OVERTIDII"), 0);
    g.OpptrappingIII = l.reell(op, QStringLiteral("OVERTIDIII"), 0);

    const QString st = QStringLiteral("SATSER_OVERTID_SOM_TEKST");
    // Cut to 255 characters here and again in LagIni, so a longer text edited into the file by
    // hand does not come further.
    g.OT1Tekst = ini.verdi(st, QStringLiteral("OT1TEKST")).left(255);
    g.OT2Tekst = ini.verdi(st, QStringLiteral("OT2TEKST")).left(255);
    g.OT3Tekst = ini.verdi(st, QStringLiteral("OT3TEKST")).left(255);
}

// Gives the fewest digits that read back as the same number, always with a decimal point whatever
// the system language: 7.5 becomes "7.5" and 50 becomes "50". A value therefore survives repeated
// loading and saving unchanged.
QString Tall(double v)
{
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

QString Tall(int v)
{
    return QString::number(v);
}

// Written as a digit because IniLeser::boolsk reads a whole number; a word such as "true" would
// come back as off.
QString Boolsk(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}

// The way back from IniLeser::tegn: one byte of the stored code page becomes one character of
// text.
QString Tegn(char c)
{
    return AnsiTilTekst(QByteArray(1, c));
}

// The counterpart of LesVaktTider. A key changed in one of them must be changed in the other, or
// the value comes back as 0 at the next load.
void SkrivVaktTider(IniFil& ini, const QString& s, const VaktTider& t)
{
    ini.settVerdi(s, QStringLiteral("TidligVaktFrakl"), Tall(t.TidligVaktFrakl));
    ini.settVerdi(s, QStringLiteral("TidligVaktTilkl"), Tall(t.TidligVaktTilkl));
    ini.settVerdi(s, QStringLiteral("TidligVaktMinTimer"), Tall(t.TidligVaktMinTimer));
    ini.settVerdi(s, QStringLiteral("TidligVaktMaxTimer"), Tall(t.TidligVaktMaxTimer));
    ini.settVerdi(s, QStringLiteral("SenVaktFrakl"), Tall(t.SenVaktFrakl));
    ini.settVerdi(s, QStringLiteral("SenVaktTilkl"), Tall(t.SenVaktTilKl));
    ini.settVerdi(s, QStringLiteral("SenVaktMinTimer"), Tall(t.SenVaktMinTimer));
    ini.settVerdi(s, QStringLiteral("SenVaktMaxTimer"), Tall(t.SenVaktMaxTimer));
}

// The counterpart of LesSkiftDag, with the same section and the same dotted keys.
void SkrivSkiftDag(IniFil& ini, const QString& prefiks, const TUBSkiftTilleggDag& d)
{
    const QString s = QStringLiteral("UBSkifttillegg");
    ini.settVerdi(s, prefiks + QStringLiteral(".UB1Start"), Tall(d.UB1Start));
    ini.settVerdi(s, prefiks + QStringLiteral(".UB1Slutt"), Tall(d.UB1Slutt));
    ini.settVerdi(s, prefiks + QStringLiteral(".UB2Start"), Tall(d.UB2Start));
    ini.settVerdi(s, prefiks + QStringLiteral(".UB2Slutt"), Tall(d.UB2Slutt));
    ini.settVerdi(s, prefiks + QStringLiteral(".UB3Start"), Tall(d.UB3Start));
    ini.settVerdi(s, prefiks + QStringLiteral(".UB3Slutt"), Tall(d.UB3Slutt));
}

// The settings file as the save leaves it; nothing when there is nothing to write.
std::optional<QByteArray> LagIni(const List& g)
{
    IniFil ini(GruppeIniFilNavn(g.GruppeNr));
    // An inactive scheme writes only its switch, and only into an existing file, so that its
    // other values are kept for when it is switched on again.
    const bool fantes = FilFinnes(ini.filnavn()) && ini.les();
    // Becomes true as soon as a value is set. A group with every scheme off, no rate texts and no
    // earlier file leaves it false, and then no settings file is created.
    bool skrevet = false;
    // Switches a scheme off in a file that was read. Without such a file nothing is needed, since
    // LesIni takes the scheme as off anyway.
    const auto av = [&](const QString& s) {
        if (fantes) {
            ini.settVerdi(s, QStringLiteral("Aktiv"), Boolsk(false));
            skrevet = true;
        }
    };

    const QString ub = QStringLiteral("UBSkifttillegg");
    if (g.UBAktiv) {
        ini.settVerdi(ub, QStringLiteral("Aktiv"), Boolsk(true));
        SkrivSkiftDag(ini, QStringLiteral("Hverdager"), g.Skifttillegg.Hverdager);
        SkrivSkiftDag(ini, QStringLiteral("Lordager"), g.Skifttillegg.Lordager);
        SkrivSkiftDag(ini, QStringLiteral("Sondager"), g.Skifttillegg.Sondager);
        ini.settVerdi(ub, QStringLiteral("Tekst1"), g.Skifttillegg.Tekst1);
        ini.settVerdi(ub, QStringLiteral("Tekst2"), g.Skifttillegg.Tekst2);
        ini.settVerdi(ub, QStringLiteral("Tekst3"), g.Skifttillegg.Tekst3);
        ini.settVerdi(ub, QStringLiteral("MinTimerPruke"), Tall(g.Skifttillegg.MinTimerPrUke));
        skrevet = true;
    } else {
        av(ub);
    }

    const QString v1 = QStringLiteral("Vakt1");
    if (g.Vakt1Aktiv) {
        ini.settVerdi(v1, QStringLiteral("Aktiv"), Boolsk(true));
        ini.settVerdi(v1, QStringLiteral("StartVaktKode"), Tegn(g.StartVaktKode));
        ini.settVerdi(v1, QStringLiteral("StartUtkallingKode"), Tegn(g.StartUtkallingKode));
        ini.settVerdi(v1, QStringLiteral("FridagEkstraAvspasering"), Tall(g.FridagEkstraAvspasering));
        ini.settVerdi(v1, QStringLiteral("VaktTimerPrTime"), Tall(int(g.VaktTimerPrTime)));
        ini.settVerdi(v1, QStringLiteral("ResterendeTimerTil"), Tall(int(g.ResterendeTimerTil)));
        ini.settVerdi(v1, QStringLiteral("ProsentTilAvspasering"), Tall(g.ProsentTilAvspasering));
        SkrivVaktTider(ini, QStringLiteral("Vakt1Hverdag"), g.Vakt1Tider[0]);
        SkrivVaktTider(ini, QStringLiteral("Vakt1Fridag"), g.Vakt1Tider[1]);
        ini.settVerdi(v1, QStringLiteral("TimerUtkallingLeggesTil"), Tall(int(g.TimerUtkallingLeggesTil)));
        skrevet = true;
    } else {
        av(v1);
    }

    const QString v2 = QStringLiteral("Vakt2");
    if (g.Vakt2Aktiv) {
        ini.settVerdi(v2, QStringLiteral("Aktiv"), Boolsk(true));
        ini.settVerdi(v2, QStringLiteral("StartVaktKode"), Tegn(g.Vakt2StartVaktKode));
        ini.settVerdi(v2, QStringLiteral("GodtgjorelseTimerTil"), Tall(int(g.GodtgjorelseTimerTil)));
        ini.settVerdi(v2, QStringLiteral("ProsentGodtgjorelse"), Tall(g.ProsentGodtgjorelse));
        ini.settVerdi(v2, QStringLiteral("SummerOgTimer"), Boolsk(g.SummerOgTimer));
        SkrivVaktTider(ini, QStringLiteral("Vakt2Hverdag"), g.Vakt2Tider[0]);
        SkrivVaktTider(ini, QStringLiteral("Vakt2Fridag"), g.Vakt2Tider[1]);
        skrevet = true;
    } else {
        av(v2);
    }

    const QString op = QStringLiteral("OVERTIDSOPPTRAPPING");
    if (g.OpptrappingAktiv) {
        ini.settVerdi(op, QStringLiteral("Aktiv"), Boolsk(true));
        ini.settVerdi(op, QStringLiteral("OVERTIDII"), Tall(g.OpptrappingII));
        ini.settVerdi(op, QStringLiteral("OVERTIDIII"), Tall(g.OpptrappingIII));
        skrevet = true;
    } else {
        av(op);
    }

    // With percentage rates the section is left alone, so texts from an earlier save stay in the
    // file. The header, not this file, decides which kind applies.
    if (g.SatserSomTekst) {
        const QString st = QStringLiteral("SATSER_OVERTID_SOM_TEKST");
        ini.settVerdi(st, QStringLiteral("OT1TEKST"), g.OT1Tekst.left(255));
        ini.settVerdi(st, QStringLiteral("OT2TEKST"), g.OT2Tekst.left(255));
        ini.settVerdi(st, QStringLiteral("OT3TEKST"), g.OT3Tekst.left(255));
        skrevet = true;
    }
    if (!skrevet)
        return std::nullopt;
    // These are the whole contents and not just the changed keys, as Lagring replaces the file.
    return ini.tilBytes();
}

// Packs the header record of the List. The group number is not in the record, only in the file
// name, which is why KrevLedigGruppeNr can try the same content under one number after another.
QByteArray HodeBytes(const List& g)
{
    ArbtidHode h;
    h.Navn = g.Navn;
    h.Merknad = g.Merknad;
    h.MinFleksOverfoering = g.MinFleksOverfoering;
    h.MaxFleksOverfoering = g.MaxFleksOverfoering;
    // The first rate doubles as a mark that the rates are texts. LesGruppe recognises it and then
    // sets all three percentages to 0, so the two rates below have no effect in that case.
    h.OT1Prosent = g.SatserSomTekst ? ArbtidHode::SatserSomTekstMerke : g.OT1Prosent;
    h.OT2Prosent = g.OT2Prosent;
    h.OT3Prosent = g.OT3Prosent;
    h.PaalagtOvertidStart = g.PaalagtOvertidStart;
    h.Stillingstype = g.Stillingstype;
    h.OvertidAvrunding = g.OvertidAvrunding;
    h.PaalagtOvertidSomStandard = g.PaalagtOvertidSomStandard;
    h.AdminKanOverstyre = g.AdminKanOverstyre;
    // The List holds this as decimal hours but the record as an hour byte and a minute byte;
    // LesGruppe joins them again.
    int time = 0;
    int minutt = 0;
    TimerTilTimeOgMinutt(g.MinTimerFoerPaalagtOvertid, time, minutt);
    h.MinTimerTime = static_cast<std::uint8_t>(time);
    h.MinTimerMinutt = static_cast<std::uint8_t>(minutt);
    ArbtidHode::Buffer b;
    PakkArbtidHode(h, b);
    return QByteArray(reinterpret_cast<const char*>(b.data()), b.size());
}

// Queues what belongs to the group as a whole, shared by all its rota variants: the header, the
// month limits and the settings. The week plan and the special days are queued separately.
void LeggTilGruppe(Lagring& lagring, const List& g)
{
    lagring.skriv(GruppeHodeFilNavn(g.GruppeNr), HodeBytes(g), FeilHode);

    // Outside per-month mode the file is left alone: the group editor deletes it.
    if (HentFleksGrensemodus(g) == FleksGrensemodus::PerMaaned) {
        // The table has all twelve months, including those whose limit is not active, because the
        // file has one fixed size that the import also checks.
        FleksitidOverfoering f;
        for (int m = 0; m < 12; ++m)
            f.Mnd[m] = {g.FleksMnd[m].Aktiv, g.FleksMnd[m].Max, g.FleksMnd[m].Min};
        FleksitidOverfoering::Buffer fb;
        PakkFleksitidOverfoering(f, fb);
        lagring.skriv(FleksitidFilNavn(g.GruppeNr), QByteArray(reinterpret_cast<const char*>(fb.data()), fb.size()),
                      FeilFleks);
    }

    // Without a result there is no change to queue, and a settings file on disk is neither
    // rewritten nor deleted.
    if (const auto ini = LagIni(g))
        lagring.skriv(GruppeIniFilNavn(g.GruppeNr), *ini, FeilHode);
}

// Writes only the variant the List was loaded as. The records go by weekday 0 to 6, ordinary time
// before imposed overtime within a day. Each record carries its own weekday and category, so the
// reader does not depend on that order.
void LeggTilUkeplan(Lagring& lagring, const List& g)
{
    const QString navn = GruppeFilNavn(g.GruppeNr, g.Variant);
    QByteArray innhold;
    for (int d = 0; d < 7; ++d) {
        const ArbeidsDag& plan = g.Ukeplan[d];
        for (const TidsromKjede* kjede : {&plan.Ordinaer, &plan.PaalagtOvertid}) {
            for (const Tidsrom& t : *kjede) {
                UkeplanPost::Buffer b;
                PakkUkeplanPost({t.Start, t.Slutt, static_cast<std::uint8_t>(t.Kategori), std::uint16_t(d)}, b);
                innhold.append(reinterpret_cast<const char*>(b.data()), b.size());
            }
        }
    }
    // A rota week's file is what makes it a week: an empty one stays, so that the weeks after it
    // keep their numbers. The ordinary week plan needs no file when it is empty.
    if (innhold.isEmpty() && g.Variant == 0)
        lagring.slett(navn);
    else
        lagring.skriv(navn, innhold, FeilLaast);
}

// The special days belong to the group and not to a variant, so saving any variant replaces the
// one file they share.
void LeggTilFridager(Lagring& lagring, const List& g)
{
    const QString navn = FridagFilNavn(g.GruppeNr);
    if (g.Fridager.empty()) {
        // The missing file is how a group without special days is stored; LesFridager then adds
        // none.
        lagring.slett(navn);
        return;
    }
    QByteArray innhold;
    for (const Fridag& f : g.Fridager) {
        // Both kinds of interval go into one run behind the header, since the header has a single
        // count. The category stored with each interval tells them apart again on reading.
        std::vector<Tidsrom> tidsrom(f.Ordinaer.begin(), f.Ordinaer.end());
        tidsrom.insert(tidsrom.end(), f.PaalagtOvertid.begin(), f.PaalagtOvertid.end());
        // The count is one byte; a plan never comes near it, but the file must stay readable.
        if (tidsrom.size() > 255)
            tidsrom.resize(255);
        // The count must be taken after the list is cut, as LesFridager uses it to find where the
        // next header begins.
        FridagHode h{f.Navn, f.FraDag, f.FraMnd, f.TilDag, f.TilMnd, static_cast<std::uint8_t>(tidsrom.size())};
        FridagHode::Buffer hb;
        PakkFridagHode(h, hb);
        innhold.append(reinterpret_cast<const char*>(hb.data()), hb.size());
        for (const Tidsrom& t : tidsrom) {
            FridagTidsromPost::Buffer tb;
            PakkFridagTidsrom(t, tb);
            innhold.append(reinterpret_cast<const char*>(tb.data()), tb.size());
        }
    }
    lagring.skriv(navn, innhold, FeilLaast);
}

} // namespace

// Compares the stored customer name without regard to case. LesGruppe uses the answer to choose
// the rounding for headers too short to hold one.
bool ErQam()
{
    return StoreBokstaver(TekstFraLagret(FastData.Kundenavn)) == QStringLiteral("QAM");
}

// Group 12 gives "ARBTID12.DTA" for variant 0 and "ARBTID12.U03" for variant 3. Two digits are a
// minimum width, so variant 100 gives ".U100", which the pattern in AntallTurnusUker does not
// count.
QString GruppeFilNavn(int gruppeNr, int variant)
{
    if (variant == 0)
        return ArbtidNavn(gruppeNr, QStringLiteral(".DTA"));
    return ArbtidNavn(gruppeNr, QStringLiteral(".U") + QStringLiteral("%1").arg(variant, 2, 10, QLatin1Char('0')));
}

QString GruppeHodeFilNavn(int gruppeNr)
{
    return ArbtidNavn(gruppeNr, QStringLiteral(".HDR"));
}

QString FleksitidFilNavn(int gruppeNr)
{
    return ArbtidNavn(gruppeNr, QStringLiteral(".FOF"));
}

QString FridagFilNavn(int gruppeNr)
{
    return DataFilNavn(QStringLiteral("FRIDAG") + QString::number(gruppeNr) + QStringLiteral(".DTA"));
}

QString GruppeIniFilNavn(int gruppeNr)
{
    const QString navn = QStringLiteral("ARBTID") + QString::number(gruppeNr) + QStringLiteral(".INI");
    // Without a data directory (a program started inside it) the name alone is the file there.
    return Datakatalog.isEmpty() ? navn : QDir(Datakatalog).filePath(navn);
}

// Expects a bare file name without a directory. "ARBTID12.HDR" and "FRIDAG12.DTA" both give 12,
// and a name with no digit at that place gives IngenGyldigGruppeNr.
int GruppeNrFraFilNavn(const QString& filnavn)
{
    int nr = 0;
    bool funnet = false;
    // Both prefixes, ARBTID and FRIDAG, are six letters long, so the number starts at index 6.
    for (qsizetype i = 6; i < filnavn.size(); ++i) {
        const QChar c = filnavn.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        nr = nr * 10 + (c.unicode() - u'0');
        funnet = true;
        // Stopping here also keeps a long row of digits from overflowing the int.
        if (nr > IngenGyldigGruppeNr)
            return IngenGyldigGruppeNr;
    }
    return funnet ? nr : IngenGyldigGruppeNr;
}

// Counts the ordinary week plan as one and adds the rota files, so U01 to U03 give 4 and a group
// without rota gives 1. The directory is listed on each call; HurtigAntallTurnusUker remembers the
// answer.
int AntallTurnusUker(int gruppeNr)
{
    const QFileInfo dta(GruppeFilNavn(gruppeNr, 0));
    const QDir katalog(dta.absolutePath());
    // The dot after the number keeps group 1 from counting the files of group 12. Each question
    // mark stands for exactly one character.
    const QStringList treff =
        katalog.entryList({QStringLiteral("ARBTID") + QString::number(gruppeNr) + QStringLiteral(".U??")},
                          QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return 1 + int(treff.size());
}

// Gives the lowest number without a header file but does not reserve it, so another program may
// take it before it is used. KrevLedigGruppeNr finds and reserves in one step.
int FinnLedigGruppeNr()
{
    for (int n = 1; n <= HoyesteNyeGruppeNr; ++n) {
        if (!FilFinnes(GruppeHodeFilNavn(n)))
            return n;
    }
    Brukergrensesnitt::aktivt().melding(
        QStringLiteral("Beklager, men maksimum 250 arbeidstidgrupper kan defineres i Korvanta."));
    return IngenGyldigGruppeNr;
}

// Claims a number by creating the header file with the List's content, so the number is taken as
// soon as this returns. Only the header is made; the week plan, special days and settings come
// with a later save. With no number free the List is left with 0.
int KrevLedigGruppeNr(List& liste)
{
    for (int n = 1; n <= HoyesteNyeGruppeNr; ++n) {
        if (FilFinnes(GruppeHodeFilNavn(n)))
            continue;
        // Set before the attempt and overwritten by the next one if someone else got the number,
        // so after success it matches the number returned.
        liste.GruppeNr = static_cast<std::uint8_t>(n);
        // Another administrator finishing at the same moment publishes first or finds ours.
        if (OpprettFilEksklusivt(GruppeHodeFilNavn(n), HodeBytes(liste)))
            return n;
    }
    liste.GruppeNr = 0;
    Brukergrensesnitt::aktivt().melding(
        QStringLiteral("Beklager, men maksimum 250 arbeidstidgrupper kan defineres i Korvanta."));
    return IngenGyldigGruppeNr;
}

// Reads the files anew on each call and leaves the cache alone. Apart from 0, the number must
// belong to an existing group, because LesGruppe treats a missing header as a fatal error.
QString HentGruppeNavn(int gruppeNr)
{
    if (gruppeNr == 0)
        return {};
    const auto g = InitGruppe(gruppeNr, 0);
    LesGruppe(*g);
    return TekstFraLagret(g->Navn);
}

// LesGruppe must come before LesFridager: it loads the extra time off from the settings, which the
// special days copy. GruppeNr and Variant must already be set in the List.
void LesHeleGruppe(List& liste, Gruppefilminne* minne)
{
    LesGruppe(liste, minne);
    LesUkeplan(liste, minne);
    LesFridager(liste, minne);
}

// The header is the one file a group must have. It is unpacked into h and adjusted there, and only
// then copied to the List, so the corrections for old or incomplete groups reach every user of it.
void LesGruppe(List& g, Gruppefilminne* minne)
{
    const QString hodeNavn = GruppeHodeFilNavn(g.GruppeNr);
    const auto bytes = LesGruppefil(hodeNavn, ArbtidHode::Storrelse, ArbtidHode::Storrelse, minne);
    if (!bytes)
        AlvorligFeil(QStringLiteral("[E3] Finner ikke filen ") + hodeNavn);
    ArbtidHode h = PakkUtArbtidHode(reinterpret_cast<const unsigned char*>(bytes->constData()), int(bytes->size()));
    // The fields below lie beyond the end of a short record, so whatever unpacking gave for them
    // is replaced by fixed values.
    if (bytes->size() < ArbtidHode::Storrelse) {
        // The older, shorter header had neither comment nor rounding, and nothing after them.
        h.Merknad.clear();
        h.OvertidAvrunding = ErQam() ? 1 : 0;
        h.PaalagtOvertidSomStandard = false;
        h.AdminKanOverstyre = false;
        h.MinTimerTime = 0;
        h.MinTimerMinutt = 0;
    }

    // The month table is read only in the mode that uses it; in other modes FleksMnd keeps what
    // the List held, even if a file exists.
    if (HentFleksGrensemodus(h.MaxFleksOverfoering) == FleksGrensemodus::PerMaaned) {
        if (const auto fof = LesGruppefil(FleksitidFilNavn(g.GruppeNr), FleksitidOverfoering::Storrelse,
                                          FleksitidOverfoering::Storrelse, minne)) {
            const FleksitidOverfoering f =
                PakkUtFleksitidOverfoering(reinterpret_cast<const unsigned char*>(fof->constData()), int(fof->size()));
            for (int m = 0; m < 12; ++m)
                g.FleksMnd[m] = {f.Mnd[m].Aktiv, f.Mnd[m].Max, f.Mnd[m].Min};
        } else {
            // Without its month table the group falls back to no limits.
            h.MaxFleksOverfoering -= 10000;
        }
    }

    LesIni(g, minne);

    g.Navn = h.Navn;
    g.Merknad = h.Merknad;
    g.MinFleksOverfoering = h.MinFleksOverfoering;
    g.MaxFleksOverfoering = h.MaxFleksOverfoering;
    g.PaalagtOvertidStart = h.PaalagtOvertidStart;
    g.Stillingstype = h.Stillingstype;
    g.PaalagtOvertidSomStandard = h.PaalagtOvertidSomStandard;
    g.AdminKanOverstyre = h.AdminKanOverstyre;
    g.OvertidAvrunding = h.OvertidAvrunding;
    // Both branches set the flag and all three rates, so reading into a used List leaves nothing
    // from the previous group.
    if (h.OT1Prosent == ArbtidHode::SatserSomTekstMerke) {
        g.SatserSomTekst = true;
        g.OT1Prosent = g.OT2Prosent = g.OT3Prosent = 0;
    } else {
        g.SatserSomTekst = false;
        g.OT1Prosent = h.OT1Prosent;
        g.OT2Prosent = h.OT2Prosent;
        g.OT3Prosent = h.OT3Prosent;
    }
    g.MinTimerFoerPaalagtOvertid = AvrundKlokkeslett(h.MinTimerTime, h.MinTimerMinutt, 0);
}

// Replaces the week plan with the records of the List's own variant. Without a file the plan stays
// as it was, which for a fresh List is how InitGruppe made it.
void LesUkeplan(List& g, Gruppefilminne* minne)
{
    const QString navn = GruppeFilNavn(g.GruppeNr, g.Variant);
    const auto bytes = LesGruppefil(navn, UkeplanPost::Storrelse, StorsteUkeplanfil, minne);
    if (!bytes)
        return;
    // Counted per weekday, because the limit of 255 applies to a day and not to the file.
    std::array<int, 7> antall{};
    // The days are emptied only once the file is known to exist, and all seven get their number
    // even if no record mentions them.
    for (int d = 0; d < 7; ++d) {
        TomArbeidsDag(g.Ukeplan[d]);
        g.Ukeplan[d].Ukedag = static_cast<std::uint16_t>(d);
    }
    // The condition asks for a whole record, so leftover bytes at the end of a damaged file are
    // ignored.
    for (qsizetype pos = 0; pos + UkeplanPost::Storrelse <= bytes->size(); pos += UkeplanPost::Storrelse) {
        UkeplanPost::Buffer b;
        std::copy_n(bytes->constData() + pos, UkeplanPost::Storrelse, reinterpret_cast<char*>(b.data()));
        const UkeplanPost p = PakkUtUkeplanPost(b);
        // A weekday beyond Saturday belongs to no plan.
        if (p.Ukedag > 6)
            continue;
        // The 256th interval of a day is reported and ends the reading; those already added stay.
        // The record number in the message counts from 1, so the record at position 0 is called 1.
        if (++antall[p.Ukedag] > StorsteAntallTidsrom) {
            MeldFilskade(navn, QStringLiteral("Ukeplanen i %1 har flere enn %2 tidsrom på én dag (post %3). "
                                              "Resten av filen er ikke lest.")
                                   .arg(navn)
                                   .arg(StorsteAntallTidsrom)
                                   .arg(pos / UkeplanPost::Storrelse + 1));
            break;
        }
        LeggTilTidsrom(g.Ukeplan[p.Ukedag], static_cast<Tidskategori>(p.Kategori), p.Start, p.Slutt);
    }
}

// Walks a file of variable layout: a header, then as many intervals as it announces, then the next
// header. The opening uses record size 1 for that reason.
void LesFridager(List& g, Gruppefilminne* minne)
{
    const auto bytes = LesGruppefil(FridagFilNavn(g.GruppeNr), 1, StorsteFridagfil, minne);
    if (!bytes)
        return;
    // Cleared only when the file exists, so that a second reading into the same List does not add
    // the days twice.
    g.Fridager.clear();
    qsizetype pos = 0;
    while (pos + FridagHode::Storrelse <= bytes->size()) {
        FridagHode::Buffer hb;
        std::copy_n(bytes->constData() + pos, FridagHode::Storrelse, reinterpret_cast<char*>(hb.data()));
        const FridagHode h = PakkUtFridagHode(hb);
        pos += FridagHode::Storrelse;
        // A special day cut off by the end of the file is left out.
        if (pos + qsizetype(h.AntallTidsrom) * FridagTidsromPost::Storrelse > bytes->size())
            break;
        Fridag f;
        f.Navn = h.Navn;
        f.FraDag = h.FraDag;
        f.FraMnd = h.FraMnd;
        f.TilDag = h.TilDag;
        f.TilMnd = h.TilMnd;
        // The extra time off is not stored with the day. It follows from the name, which must
        // contain "VAKT" in capitals, and from the group's setting, so a changed setting takes
        // effect at the next load.
        f.EkstraAvspasering = h.Navn.contains("VAKT") ? g.FridagEkstraAvspasering : 0;
        for (int i = 0; i < h.AntallTidsrom; ++i) {
            FridagTidsromPost::Buffer tb;
            std::copy_n(bytes->constData() + pos, FridagTidsromPost::Storrelse, reinterpret_cast<char*>(tb.data()));
            pos += FridagTidsromPost::Storrelse;
            const Tidsrom t = PakkUtFridagTidsrom(tb);
            LeggTilTidsrom(f, t.Kategori, t.Start, t.Slutt);
        }
        // f is moved from here and must not be used afterwards.
        SettInnFridag(g, std::move(f));
    }
}

// Saves the header, month limits and settings as one unit. The cache and the change counter are
// not touched, so a caller who wants other programs to notice must call GrupperEndret.
void LagreGruppe(const List& liste)
{
    Lagring lagring;
    LeggTilGruppe(lagring, liste);
    lagring.utfoer();
}

// Saves the week plan of the List's variant alone, again without raising the counter.
void LagreUkeplan(const List& liste)
{
    Lagring lagring;
    LeggTilUkeplan(lagring, liste);
    lagring.utfoer();
}

// Saves the special days alone, for all variants of the group, without raising the counter.
void LagreFridager(const List& liste)
{
    Lagring lagring;
    LeggTilFridager(lagring, liste);
    lagring.utfoer();
}

// The full save: one Lagring takes all parts, so no old file is replaced until the new content of
// each has been written. It covers only the List's own variant; other rota weeks need a save of
// their own.
void LagreGruppeOgLogg(const List& liste, const QByteArray& innloggetNavn)
{
    Lagring lagring;
    LeggTilGruppe(lagring, liste);
    LeggTilUkeplan(lagring, liste);
    LeggTilFridager(lagring, liste);
    lagring.utfoer();
    // Only now may other programs reload the group: they find it whole.
    GrupperEndret();
    // The log takes text in the stored code page. The name is already in it and goes in as it is,
    // while the fixed texts and the file name are converted.
    SkrivLogg(innloggetNavn, TekstTilLagret(QStringLiteral("Arbeidstidgruppen ")) + '"' + liste.Navn + '"' +
                                 TekstTilLagret(QStringLiteral(" ble endret, og endringene ble skrevet til filen ")) +
                                 TekstTilLagret(GruppeFilNavn(liste.GruppeNr, liste.Variant)));
}

// A file that does not exist is no error; the result of the removal is not looked at.
void SlettFleksitidFil(int gruppeNr)
{
    QFile::remove(FleksitidFilNavn(gruppeNr));
}

void SlettFleksitidFil(const List& liste)
{
    SlettFleksitidFil(liste.GruppeNr);
}

// Removes the values of inactive schemes too, which LagIni otherwise keeps. The next load gives
// the start values for a missing file.
void SlettGruppeIni(int gruppeNr)
{
    QFile::remove(GruppeIniFilNavn(gruppeNr));
}

void SlettGruppeIni(const List& liste)
{
    SlettGruppeIni(liste.GruppeNr);
}

// Deletes whatever the group has on disk and passes over what is missing. It does not empty the
// cache or raise the counter; that is left to the caller.
void SlettGruppeFiler(int gruppeNr)
{
    QFile::remove(FridagFilNavn(gruppeNr));
    // Variant 0 is the ".DTA" file and the rest are rota files, so the loop covers both kinds
    // without listing the directory.
    for (int v = 0; v <= 250; ++v) {
        const QString navn = GruppeFilNavn(gruppeNr, v);
        if (FilFinnes(navn))
            QFile::remove(navn);
    }
    QFile::remove(GruppeHodeFilNavn(gruppeNr));
    SlettFleksitidFil(gruppeNr);
    SlettGruppeIni(gruppeNr);
}

// Replaces the hook for every later save in this process, and an empty function removes it. It
// reaches only files written through Lagring, not the header that KrevLedigGruppeNr creates.
void Gruppelagring::settSkrivekrok(Skrivekrok krok)
{
    g_skrivekrok = std::move(krok);
}
