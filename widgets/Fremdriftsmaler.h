#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "core/data/Takt.h"

class QLabel;
class QProgressBar;
class QStatusBar;

// Paints the progress of long work. A text, a status-bar message, a bar or any widget the work has
// changed reaches the screen at most once a beat (50 ms on the clock seam) and at the end, each by
// repainting its own widget, never by running the event loop: on a remote display every paint is a
// round trip, and the work must not wait for one per employee. Work that has to answer the user
// meanwhile (a cancel button, a window closed during the run) says so and is given a turn for the
// user's events on the same beat.
class Fremdriftsmaler {
public:
    enum class Bruker {
        Venter, // input waits until the work is done
        Svares, // the user's clicks are taken on the beat (Hendelsesloekke::svarBrukeren)
    };

    explicit Fremdriftsmaler(Bruker bruker = Bruker::Venter) : m_svar(bruker == Bruker::Svares) {}

    // What a step of the work changes waits for the beat (the newest value of each widget wins).
    void settTekst(QLabel* etikett, const QString& tekst);
    void settMelding(QStatusBar* linje, const QString& melding);
    void settVerdi(QProgressBar* stolpe, int verdi);
    // A widget the work has changed itself (a report memo): repainted on the beat.
    void endret(QWidget* flate);
    // The beat, asked for once a step: when it has come, paints what waits and gives the user his
    // turn when asked.
    void takt();
    // Paints what waits at once: the end of the work, or a step the user must see.
    void malNaa();
    // Forgets what waits: the work ended and the widgets are given other texts.
    void glem() { m_venter.clear(); }

    // Shows a window the work has just created and paints it before the work goes on. The window
    // system shows a new window only through the event loop, so this waits for that, at most half
    // a second, taking no click or key (Hendelsesloekke::ventUtenInndata); the wait ends with the
    // expose that paints it, and the window is painted here only when that paint did not come.
    static void visOgMal(QWidget* vindu);

private:
    struct Endring {
        QPointer<QWidget> flate;
        std::function<void()> bruk;
    };
    void vent(QWidget* flate, std::function<void()> bruk);

    QList<Endring> m_venter;
    Takt m_takt;
    bool m_svar;
};
