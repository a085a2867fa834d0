/*
 * Reads one employee's record out of month, year-total and status files that stay open between
 * calls. Each read method asks fil() for the file's entry in m_filer, which opens it at first use,
 * then lesPost() reads the record and sorts failures into kinds. From that answer the method
 * unpacks the record, clears the caller's result or throws. The entries last until lukk(), so a
 * run over many employees pays for opening a file once.
 */
#include "core/data/Maanedsleser.h"

#include <cerrno>

#include "core/data/Aarstotaler.h"
#include "core/data/Filtilgang.h"
#include "core/data/Timelistefil.h"

// The reference stays valid while other files are added, since std::map does not move its
// elements, but not past lukk(). postStorrelse counts only when the file is opened, so calls with
// the same key must pass the same size.
Maanedsleser::Apnet& Maanedsleser::fil(const Nokkel& nokkel, int postStorrelse)
{
    const auto funnet = m_filer.find(nokkel);
    if (funnet != m_filer.end())
        return funnet->second;
    const auto [type, aar, mnd] = nokkel;
    const QString navn = type == 'M'   ? HentMaanedsfilnavn(mnd, aar)
                         : type == 'T' ? HentAarstotalfilnavn(aar)
                                       : StatusFilnavn();
    Apnet ny;
    const int svar = AapneFilEnGang(ny.fil, postStorrelse, navn, LesDelAlle);
    // Thrown before anything is stored, so a later call tries the file again. An answer of 1 or 2
    // is stored with finnes false and is not tried again.
    if (svar > 2)
        TimelisteUtenforRekkevidde();
    ny.finnes = svar == 0;
    return m_filer.emplace(nokkel, std::move(ny)).first->second;
}

Maanedsleser::Postsvar Maanedsleser::lesPost(Apnet& f, int nr, void* buffer)
{
    if (nr >= 0 && f.fil.lesPost(nr, buffer))
        return Postsvar::Lest;
    // Past the end of whole records is a record not yet made; a record inside the file that cannot
    // be read is not, nor is one at or beyond a cut.
    if (nr >= 0 && nr < f.fil.antallPoster())
        return Postsvar::Ulesbar;
    // The remainder tells a cut file from a merely short one. With records of 100 bytes, a file of
    // 250 leaves 50 and gives Avrevet, while one of 200 gives Slutt. A negative number also ends
    // here, without any read.
    return f.fil.storrelseIBytes() % f.fil.postStorrelse() != 0 ? Postsvar::Avrevet : Postsvar::Slutt;
}

Maanedsleser::Utfall Maanedsleser::lesTimeliste(int ansattnr, int mnd, int aar, Tider& tider)
{
    Apnet& f = fil({'M', aar, mnd}, TimelisteFilRec::Storrelse);
    if (!f.finnes) {
        NullstillTider(tider);
        return Utfall::IngenFil;
    }
    TimelisteFilRec post;
    const Postsvar svar = lesPost(f, ansattnr, post.data.data());
    // On this path the exception leaves tider as the caller passed it.
    if (svar == Postsvar::Ulesbar)
        throw TimelisteFeil(UleseligTimelisteTekst(ansattnr, f.fil.navn()));
    if (svar == Postsvar::Slutt || svar == Postsvar::Avrevet) {
        NullstillTider(tider);
        return svar == Postsvar::Slutt ? Utfall::IngenPost : Utfall::Avrevet;
    }
    // Another program may have been writing the record: one more read before calling it corrupt.
    if (!PakkUtTimeliste(post, tider)) {
        // The unpacking is repeated only if the second read succeeds; failure of either gives
        // Korrupt.
        if (!f.fil.lesPost(ansattnr, post.data.data()) || !PakkUtTimeliste(post, tider)) {
            NullstillTider(tider);
            return Utfall::Korrupt;
        }
    }
    return Utfall::Lest;
}

Maanedsleser::Utfall Maanedsleser::lesAarstotal(int ansattnr, int aar, AarsTotal& total)
{
    // Month 0 in the key gives a year one entry, whatever month the caller is working on.
    Apnet& f = fil({'T', aar, 0}, AarsTotal::Storrelse);
    if (!f.finnes) {
        NullstillAarstotal(total);
        return Utfall::IngenFil;
    }
    AarsTotal::Buffer b;
    const Postsvar svar = lesPost(f, ansattnr, b.data());
    if (svar == Postsvar::Ulesbar)
        throw TimelisteFeil(
            QStringLiteral("[630b] Klarer ikke utvide årstotalerfil. Notèr feilen og ta kontakt med leverandør."));
    if (svar == Postsvar::Slutt || svar == Postsvar::Avrevet) {
        NullstillAarstotal(total);
        return svar == Postsvar::Slutt ? Utfall::IngenPost : Utfall::Avrevet;
    }
    total = PakkUtAarsTotal(b);
    return Utfall::Lest;
}

Maanedsleser::Utfall Maanedsleser::lesStatus(int ansattnr, AnsattStatus& status)
{
    Apnet& f = fil({'S', 0, 0}, AnsattStatus::Storrelse);
    if (!f.finnes) {
        NullstillStatus(status);
        return Utfall::IngenFil;
    }
    AnsattStatus::Post post{};
    const Postsvar svar = lesPost(f, ansattnr, post.data());
    if (svar == Postsvar::Ulesbar)
        throw TimelisteFeil(QStringLiteral("Ukjent I/O feil : ") + QString::number(errno) + u' ' + f.fil.navn());
    if (svar == Postsvar::Slutt || svar == Postsvar::Avrevet) {
        NullstillStatus(status);
        return svar == Postsvar::Slutt ? Utfall::IngenPost : Utfall::Avrevet;
    }
    // Status records, like year totals, are read once and have no Korrupt outcome.
    PakkUtStatus(post.data(), AnsattStatus::Storrelse, status);
    return Utfall::Lest;
}

bool Maanedsleser::harMaanedsfil(int mnd, int aar)
{
    // Uses the same key and record size as lesTimeliste(), so whichever is called first opens the
    // file for both.
    return fil({'M', aar, mnd}, TimelisteFilRec::Storrelse).finnes;
}

void Maanedsleser::lukk()
{
    // Also forgets which files were missing, so they are looked for again.
    m_filer.clear();
}
