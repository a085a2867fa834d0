/*
 * Opens record files through DelingsFil::aapne and binds the descriptor to a TypetFil. AapneFil
 * and OpprettFil lead through AapneTypetFil to AapneTypetFilSom, which waits and retries, while
 * TestFilTilgang and AapneFilEnGang try once and hand back the error number. Failures that cannot
 * be answered with a return value go to AlvorligFeil, which throws or ends the process. The rest
 * is the orderly end of the program and the copying of a working-time group.
 */
#include "core/data/Filtilgang.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/Feilfangst.h"
#include "core/data/Globalt.h"
#include "core/data/Motortjenester.h"
#include "core/data/Prosessavslutning.h"
#include "core/data/Venting.h"
#include "platform/DelingsFil.h"

bool ProgramAvsluttes = false;

namespace {

std::function<void()> g_frigiFravaerskoder;

// Three attempts in all while another workstation blocks the file.
constexpr int AntallForsok = 3;
// 4.32 seconds as a fraction of a day.
constexpr double LengsteVent = 4.32 / 86400.0;

} // namespace

bool AapneTypetFil(TypetFil& fil, int postStorrelse, const QString& filnavn, bool opprett, int modus)
{
    return AapneTypetFilSom(fil, postStorrelse, filnavn, filnavn, opprett, modus);
}

bool AapneTypetFilSom(TypetFil& fil, int postStorrelse, const QString& sti, const QString& filnavn, bool opprett,
                      int modus)
{
    // Whatever the object held is let go first, so a false return never leaves it bound to the
    // previous file.
    fil.lukk();
    int forsok = 0;
    for (;;) {
        const DelingsFil::Resultat r = DelingsFil::aapne(sti, modus, opprett);
        const QString kode = HentIOFeilTekst(r.kode);
        switch (r.utfall) {
        case DelingsFil::Utfall::Ok:
            fil.bind(r.fd, postStorrelse, sti);
            return true;
        case DelingsFil::Utfall::IkkeFunnet:
            // Only an open of an existing file may answer false. AlvorligFeil does not return, so
            // the cases that end in it need no break.
            if (!opprett)
                return false;
            AlvorligFeil(QStringLiteral("Ukjent I/O feil : ") + kode);
        case DelingsFil::Utfall::UgyldigSti:
            AlvorligFeil(QStringLiteral("Ugyldig filnavn eller katalog. I/O : ") + kode + QStringLiteral(" Filnavn: ") +
                         filnavn);
        case DelingsFil::Utfall::IngenTilgang:
        // The counter is raised before the test: the first and second failures wait and try again,
        // the third is fatal.
        case DelingsFil::Utfall::Delingsbrudd:
            // A sharing conflict is as passing as a blocked file: the other program closes it soon.
            if (++forsok >= AntallForsok) {
                if (r.utfall == DelingsFil::Utfall::Delingsbrudd)
                    AlvorligFeil(QStringLiteral("Feil: ") + filnavn +
                                 QStringLiteral(" filen er åpnet for lesing tidligere. Klarer ikke åpne for READWRITE "
                                                "tilgang. I/O : ") +
                                 kode);
                AlvorligFeil(QStringLiteral("Får ikke tilgang til register ") + filnavn + QStringLiteral(". I/O : ") +
                             kode);
            }
            // The longest wait is divided by a random whole number: a draw of 4 gives 4.32 / 4 =
            // 1.08 s. The varying pause keeps two programs from retrying in step, and qMax rules
            // out a division by zero.
            Vent(LengsteVent / qMax(1, Venting::tilfeldig(1, 10)));
            // Leaves the switch only; the loop then opens the file again.
            break;
        case DelingsFil::Utfall::Annen:
            AlvorligFeil(QStringLiteral("Ukjent I/O feil : ") + kode);
        }
    }
}

bool AapneFil(TypetFil& fil, int postStorrelse, const QString& filnavn, int modus)
{
    return AapneTypetFil(fil, postStorrelse, filnavn, false, modus);
}

void OpprettFil(TypetFil& fil, int postStorrelse, const QString& filnavn, int modus)
{
    // The result can be dropped: with opprett true the call either returns true or ends in
    // AlvorligFeil.
    AapneTypetFil(fil, postStorrelse, filnavn, true, modus);
}

// The descriptor is closed at once, so 0 tells only that the file could be opened at that moment.
// A caller that goes on to read should use AapneFilEnGang, which keeps the file open.
int TestFilTilgang(const QString& filnavn)
{
    const DelingsFil::Resultat r = DelingsFil::aapne(filnavn, DelingsFil::LesDelAlle, false);
    if (!r.ok())
        return r.kode;
    ::close(r.fd);
    return 0;
}

int AapneFilEnGang(TypetFil& fil, int postStorrelse, const QString& filnavn, int modus)
{
    fil.lukk();
    const DelingsFil::Resultat r = DelingsFil::aapne(filnavn, modus, false);
    if (!r.ok())
        return r.kode;
    fil.bind(r.fd, postStorrelse, filnavn);
    return 0;
}

bool FilFinnes(const QString& filnavn)
{
    // A dangling link is an entry too.
    return QFileInfo(filnavn).exists() || QFileInfo(filnavn).isSymLink();
}

QString HentIOFeilTekst(int kode)
{
    return QString::number(kode);
}

// Under a Feilfangst the throw comes before anything is shown, and ProgramAvsluttes stays unset
// because the program goes on.
void AlvorligFeil(const QString& tekst)
{
    if (Feilfangst::aktiv())
        throw Feilfangst::Feil(tekst);
    Brukergrensesnitt::aktivt().alvorligFeil(tekst);
    ProgramAvsluttes = true;
    Prosessavslutning::avslutt(1);
}

// A later call replaces the earlier function, and an empty one is allowed since AvsluttProgram
// tests it before the call.
void SettFrigiFravaerskoder(std::function<void()> frigi)
{
    g_frigiFravaerskoder = std::move(frigi);
}

void AvsluttProgram(int kode)
{
    ProgramAvsluttes = true;
    if (g_frigiFravaerskoder)
        g_frigiFravaerskoder();
    Motortjenester::aktive().frigiGruppeBuffer();
    if (!Startkatalog.isEmpty())
        QDir::setCurrent(Startkatalog);
    // With code 0 and an application object this function returns to its caller, and the program
    // ends once the event loop is left. Callers must therefore not count on the lines after the
    // call being skipped.
    if (kode == 0 && QCoreApplication::instance()) {
        QCoreApplication::quit();
        return;
    }
    Prosessavslutning::avslutt(kode);
}

void Vent(double dager)
{
    // Days become milliseconds, and the added 0.5 rounds to the nearest: LengsteVent gives 4320 ms
    // even if the floating-point product lands just below it.
    Venting::vent(static_cast<int>(dager * 24.0 * 3600.0 * 1000.0 + 0.5));
}

namespace {

// Group 3 gives ARBTID3.DTA for variant 0, ARBTID3.U07 for variant 7 and ARBTID3.U250 for variant
// 250; the width of 2 is only a minimum.
QString ukeplanFilNavn(int gruppe, int variant)
{
    const QString n = QString::number(gruppe);
    if (variant == 0)
        return DataFilNavn(QStringLiteral("ARBTID") + n + QStringLiteral(".DTA"));
    return DataFilNavn(QStringLiteral("ARBTID") + n + QStringLiteral(".U") +
                       QStringLiteral("%1").arg(variant, 2, 10, QLatin1Char('0')));
}

bool kopier(const QString& fra, const QString& til)
{
    // Read while nobody may write the group, as every reader of group files does.
    const DelingsFil::Resultat r = DelingsFil::aapne(fra, LesNektSkriv, false);
    if (!r.ok())
        return false;
    QFile kilde;
    // AutoCloseHandle makes kilde close the descriptor, but only once the open has succeeded; on
    // failure it must be closed here.
    if (!kilde.open(r.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(r.fd);
        return false;
    }
    const QByteArray innhold = kilde.readAll();
    // readAll gives no error of its own, only the bytes it got, so without this test a partial
    // read would be published as a whole file.
    if (kilde.error() != QFileDevice::NoError)
        return false;
    // The target keeps its old content until commit, so each earlier return leaves it untouched.
    QSaveFile maal(til);
    if (!maal.open(QIODevice::WriteOnly))
        return false;
    if (maal.write(innhold) != innhold.size()) {
        maal.cancelWriting();
        return false;
    }
    return maal.commit();
}

} // namespace

// The .HDR file must exist in group a, or the result is false. The others are optional and count
// as failed only when they exist and cannot be copied.
bool KopierArbtidgruppe(int a, int b)
{
    const QString na = QString::number(a);
    const QString nb = QString::number(b);
    bool alt = kopier(DataFilNavn(QStringLiteral("ARBTID") + na + QStringLiteral(".HDR")),
                      DataFilNavn(QStringLiteral("ARBTID") + nb + QStringLiteral(".HDR")));
    auto valgfri = [&alt](const QString& fra, const QString& til) {
        if (FilFinnes(fra) && !kopier(fra, til))
            alt = false;
    };
    valgfri(DataFilNavn(QStringLiteral("FRIDAG") + na + QStringLiteral(".DTA")),
            DataFilNavn(QStringLiteral("FRIDAG") + nb + QStringLiteral(".DTA")));
    // Variant 0 is the .DTA file, and 1 to 250 are .U01 to .U250. Gaps are allowed, so the loop
    // tries every number.
    for (int v = 0; v <= 250; ++v)
        valgfri(ukeplanFilNavn(a, v), ukeplanFilNavn(b, v));
    valgfri(DataFilNavn(QStringLiteral("ARBTID") + na + QStringLiteral(".INI")),
            DataFilNavn(QStringLiteral("ARBTID") + nb + QStringLiteral(".INI")));
    // The per-month flexitime limits belong to the group too: a copy without them would lose the
    // limits the first time the copied group is saved.
    valgfri(DataFilNavn(QStringLiteral("ARBTID") + na + QStringLiteral(".FOF")),
            DataFilNavn(QStringLiteral("ARBTID") + nb + QStringLiteral(".FOF")));
    return alt;
}
