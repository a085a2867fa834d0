#include "widgets/Fremdriftsmaler.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "widgets/Hendelsesloekke.h"

void Fremdriftsmaler::settTekst(QLabel* etikett, const QString& tekst)
{
    vent(etikett, [etikett, tekst] { etikett->setText(tekst); });
}

void Fremdriftsmaler::settMelding(QStatusBar* linje, const QString& melding)
{
    vent(linje, [linje, melding] { linje->showMessage(melding); });
}

void Fremdriftsmaler::settVerdi(QProgressBar* stolpe, int verdi)
{
    vent(stolpe, [stolpe, verdi] { stolpe->setValue(verdi); });
}

void Fremdriftsmaler::endret(QWidget* flate)
{
    vent(flate, {});
}

void Fremdriftsmaler::vent(QWidget* flate, std::function<void()> bruk)
{
    if (!flate)
        return;
    // The newest value of a widget is the one painted; those in between are never shown.
    auto i = std::find_if(m_venter.begin(), m_venter.end(), [flate](const Endring& e) { return e.flate == flate; });
    if (i != m_venter.end())
        i->bruk = std::move(bruk);
    else
        m_venter.append({flate, std::move(bruk)});
}

void Fremdriftsmaler::takt()
{
    if (!m_takt.slag())
        return;
    malNaa();
    if (m_svar)
        Hendelsesloekke::svarBrukeren();
}

void Fremdriftsmaler::malNaa()
{
    const QList<Endring> venter = std::exchange(m_venter, {});
    for (const Endring& e : venter) {
        if (!e.flate)
            continue;
        if (e.bruk)
            e.bruk();
        e.flate->repaint();
    }
}

namespace {

// Notes that a window has been painted: the window system's first expose paints it whole.
class Maltmerke : public QObject {
public:
    explicit Maltmerke(QWidget* vindu) : QObject(vindu) { vindu->installEventFilter(this); }
    bool malt = false;

protected:
    bool eventFilter(QObject* objekt, QEvent* hendelse) override
    {
        if (hendelse->type() == QEvent::Paint)
            malt = true;
        return QObject::eventFilter(objekt, hendelse);
    }
};

} // namespace

void Fremdriftsmaler::visOgMal(QWidget* vindu)
{
    if (!vindu)
        return;
    const QPointer<Maltmerke> merke(new Maltmerke(vindu));
    vindu->show();
    vindu->raise();
    const QPointer<QWidget> vakt(vindu);
    Hendelsesloekke::ventUtenInndata(500, [vakt] {
        return !vakt || !vakt->isVisible() || (vakt->windowHandle() && vakt->windowHandle()->isExposed());
    });
    if (!vakt)
        return;
    // Painted when it was exposed, the window is on the screen as it is; painting it again would
    // send the whole window to a remote display once more.
    if (!merke || !merke->malt)
        vakt->repaint();
    delete merke;
}
