/*
 * Takes an employee's timesheet lock on construction, retrying while another program holds it, and
 * releases in the destructor only a lock it took itself.
 */
#include "core/engine/StemplingsLaas.h"

#include <QString>

#include "core/data/Globalt.h"
#include "core/data/LaasFil.h"
#include "core/data/Tegnsett.h"
#include "core/data/Venting.h"

StemplingsLaas::StemplingsLaas(int ansattNr, const QByteArray& holder) : StemplingsLaas(ansattNr, holder, 1) {}

StemplingsLaas::StemplingsLaas(int ansattNr, const QByteArray& holder, int forsok) : m_ansattNr(ansattNr)
{
    // A stamping holds it for a moment only: the wait of a shared file that is busy.
    taMedForsok(holder, forsok, 0);
}

StemplingsLaas::StemplingsLaas(int ansattNr, const QByteArray& holder, int forsok, int pauseMs) : m_ansattNr(ansattNr)
{
    taMedForsok(holder, forsok, pauseMs);
}

void StemplingsLaas::taMedForsok(const QByteArray& holder, int forsok, int pauseMs)
{
    // m_egen stays false here, so the destructor leaves the lock to its earlier holder.
    if (HarLaas(m_ansattNr, 0)) {
        m_holdt = true;
        return;
    }
    for (int i = 0;; ++i) {
        // A refused try leaves the other program's name in m_holder, so ours is put back first.
        m_holder = holder;
        proev();
        // Five tries make at most four pauses; an unopenable lock file ends the loop at once.
        if (m_holdt || m_utfall != LaasUtfall::HoldtAvAnnen || i + 1 >= forsok)
            return;
        // With pauseMs 0, a draw of 10 waits 432 ms and a draw of 1 waits 4320.
        Venting::vent(pauseMs > 0 ? pauseMs : 4320 / qMax(1, Venting::tilfeldig(1, 10)));
    }
}

void StemplingsLaas::proev()
{
    m_arbeidsstasjon = TekstTilAnsi(Arbeidsstasjon);
    m_utfall = TaLaasMedUtfall(m_ansattNr, m_holder, 0, m_arbeidsstasjon, m_kode);
    m_holdt = m_utfall == LaasUtfall::Fri;
    m_egen = m_holdt;
}

StemplingsLaas::~StemplingsLaas()
{
    if (m_egen)
        FrigiLaas(m_ansattNr, 0);
}

QString StemplingsLaas::avvisningstekst() const
{
    // No holder is known in this case, only the error code.
    if (m_utfall == LaasUtfall::Utilgjengelig)
        return LaasfilFeiltekst(m_ansattNr, 0, m_kode);
    return QStringLiteral("Feil: Timelisten er i bruk av ") + AnsiTilTekst(FraDosTegn(m_holder)) +
           QStringLiteral(" på arbeidsstasjon: ") + AnsiTilTekst(m_arbeidsstasjon);
}
