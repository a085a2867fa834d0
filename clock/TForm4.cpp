/*
 * Identifies an employee from a single text field, filled by typing, the on-screen keyboard or a
 * card reader that acts as a keyboard. Each change of the field runs Edit1Change, which looks the
 * text up as a card or as a personal code depending on m_modus and passes a match to Identifisert.
 * That closes the dialog first and then hands the employee to m_mottaker. Failed codes add up in
 * m_antFeil, which both ends the program at the limit and lets KanLukkes release the window. The
 * behaviour leans on shared program state: Oppsett, FastData, InnloggetAnsatt and
 * ErStemplingsurFlagg.
 */
#include "clock/TForm4.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "clock/Identifikasjon.h"
#include "clock/Identifiseringsmottaker.h"
#include "clock/Klokkeglobaler.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Logg.h"
#include "core/data/Sistevakt.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansattregister.h"
#include "windows/common/Meldingsvinduer.h"
#include "windows/common/Paaskjermtastatur.h"
#include "windows/common/Vindusplassering.h"

namespace {

// Shared by all instances; while it is set, SetForeGroundTimerTimer leaves the window where it is.
bool g_skjermsparerAktiv = false;

// Both code modes put this caption back, because VisTrekkKort replaces it.
const QString Kodetittel = QStringLiteral("KORVANTA - Skriv inn personlig pin kode");
const QString Avslutttekst = QStringLiteral("&Avslutt Korvanta");

// A code of blanks is the mark of an employee who has not been given a code yet; it must never
// let anybody in.
bool ErTomKode(const QString& kode)
{
    // Four spaces are long enough to pass the length test in Edit1Change, so without the trim they
    // would reach the lookup. Stopped here, they count as a wrong code.
    return kode.trimmed().isEmpty();
}

} // namespace

// The receiver is kept as a reference and must outlive the dialog. The start mode is chosen last,
// since the Vis... methods touch widgets created throughout the constructor.
TForm4::TForm4(Identifiseringsmottaker& mottaker, QWidget* eier) : QDialog(eier), m_mottaker(mottaker)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(Kodetittel);
    // Wide enough for the whole caption and a comfortable target on a touch screen.
    setMinimumWidth(420);
    auto* kolonne = new QVBoxLayout(this);

    m_skrivinnkodeLabel = new QLabel(this);
    m_skrivinnkodeLabel->setObjectName(QStringLiteral("SkrivinnkodeLabel"));
    m_skrivinnkodeLabel->setAlignment(Qt::AlignCenter);
    m_skrivinnkodeLabel->setStyleSheet(
        QStringLiteral("background-color: yellow; color: black; font-size: 14pt; font-weight: bold; padding: 6px;"));
    kolonne->addWidget(m_skrivinnkodeLabel);

    m_edit1 = new QLineEdit(this);
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    m_edit1->setEchoMode(QLineEdit::Password);
    m_edit1->setToolTip(QStringLiteral("Skriv inn personlig kode på 4 tegn"));
    m_edit1->setAlignment(Qt::AlignCenter);
    QFont stor = m_edit1->font();
    // A font sized in pixels reports a point size of -1; the lower bound of 14 covers that case
    // too.
    stor.setPointSize(qMax(stor.pointSize(), 14));
    m_edit1->setFont(stor);
    kolonne->addWidget(m_edit1);

    auto* knapperad = new QHBoxLayout;
    m_button1 = new QPushButton(Avslutttekst, this);
    m_button1->setObjectName(QStringLiteral("Button1"));
    // Without this, Enter would press this button whenever it had the focus; now Enter goes to
    // "&OK".
    m_button1->setAutoDefault(false);
    m_button2 = new QPushButton(QStringLiteral("&OK"), this);
    m_button2->setObjectName(QStringLiteral("Button2"));
    m_button2->setDefault(true);
    m_klikkMegPanel = new QPushButton(QStringLiteral(">>"), this);
    m_klikkMegPanel->setObjectName(QStringLiteral("KlikkMegPanel"));
    m_klikkMegPanel->setAutoDefault(false);
    m_klikkMegPanel->setFlat(true);
    m_klikkMegPanel->setFixedWidth(32);
    knapperad->addWidget(m_klikkMegPanel);
    knapperad->addStretch(1);
    knapperad->addWidget(m_button1);
    knapperad->addWidget(m_button2);
    kolonne->addLayout(knapperad);

    m_pinKodeMenyGridPanel = new QWidget(this);
    m_pinKodeMenyGridPanel->setObjectName(QStringLiteral("PinKodeMenyGridPanel"));
    auto* modusrad = new QHBoxLayout(m_pinKodeMenyGridPanel);
    modusrad->setContentsMargins(0, 0, 0, 0);
    // A button group is exclusive by default, so checking one mode button releases the other two.
    auto* gruppe = new QButtonGroup(this);
    const auto modusknapp = [this, modusrad, gruppe](const char* navn, const QString& tekst) {
        auto* knapp = new QToolButton(m_pinKodeMenyGridPanel);
        knapp->setObjectName(QLatin1String(navn));
        knapp->setText(tekst);
        knapp->setCheckable(true);
        knapp->setToolButtonStyle(Qt::ToolButtonTextOnly);
        knapp->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        gruppe->addButton(knapp);
        modusrad->addWidget(knapp);
        return knapp;
    };
    m_tastaturSpeedButton = modusknapp("TastaturSpeedButton", QStringLiteral("Pin-kode fra tastatur"));
    m_touchScreenSpeedButton = modusknapp("TouchScreenSpeedButton", QStringLiteral("Pin-kode fra touchscreen"));
    m_kortkodeSpeedButton = modusknapp("KortkodeSpeedButton", QStringLiteral("Les kortkode"));
    kolonne->addWidget(m_pinKodeMenyGridPanel);

    m_touchscreenPanel = new QWidget(this);
    m_touchscreenPanel->setObjectName(QStringLiteral("TouchscreenPanel"));
    auto* touch = new QVBoxLayout(m_touchscreenPanel);
    touch->setContentsMargins(0, 0, 0, 0);
    m_tastatur = new Paaskjermtastatur(m_edit1, m_touchscreenPanel);
    touch->addWidget(m_tastatur);
    kolonne->addWidget(m_touchscreenPanel);

    m_setForeGroundTimer = new QTimer(this);
    m_setForeGroundTimer->setObjectName(QStringLiteral("SetForeGroundTimer"));
    m_setForeGroundTimer->setInterval(5000);

    // Logging in reads his month for the status bar: an error there ends only this attempt.
    connect(m_edit1, &QLineEdit::textChanged, this, [this] { UtfoerOperasjon([this] { Edit1Change(false); }); });
    // "&OK" also tries a text that is not 4 characters long, which typing alone leaves untouched.
    connect(m_button2, &QPushButton::clicked, this, [this] { UtfoerOperasjon([this] { Edit1Change(true); }); });
    connect(m_button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(m_setForeGroundTimer, &QTimer::timeout, this, &TForm4::SetForeGroundTimerTimer);
    // The field is cleared while the old mode still applies; the change this sets off finds an
    // empty text and only updates the buttons. TOUCHSCREEN is then read back from the setting,
    // because the touch button may have forced it to true.
    connect(m_tastaturSpeedButton, &QToolButton::clicked, this, [this] {
        m_edit1->clear();
        Oppsett.TOUCHSCREEN = LesInnstilling(QStringLiteral("TOUCHSCREEN")).toUpper() == QLatin1String("JA");
        VisPinkodeTastatur();
    });
    connect(m_touchScreenSpeedButton, &QToolButton::clicked, this, [this] {
        m_edit1->clear();
        Oppsett.TOUCHSCREEN = true;
        VisPinkodeTouchScreen();
    });
    connect(m_kortkodeSpeedButton, &QToolButton::clicked, this, [this] {
        m_edit1->clear();
        Oppsett.TOUCHSCREEN = LesInnstilling(QStringLiteral("TOUCHSCREEN")).toUpper() == QLatin1String("JA");
        VisTrekkKort();
    });
    connect(m_klikkMegPanel, &QPushButton::clicked, this, [this] {
        const bool vis = !m_pinKodeMenyGridPanel->isVisible();
        m_pinKodeMenyGridPanel->setVisible(vis);
        m_klikkMegPanel->setText(vis ? QStringLiteral("<<") : QStringLiteral(">>"));
    });

    m_antFeil = 0;
    // Same rule as for an empty field in Edit1Change: a dedicated clock cannot be ended from this
    // button.
    if (ErStemplingsurFlagg) {
        m_button1->setEnabled(false);
        // Set before the window is first shown, because changing a window flag hides a visible
        // window.
        if (Oppsett.STEMPLINGSUR_I_FORGRUNNEN > 0)
            setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    // Only the mode buttons follow the setting: ">>" always lets the user show them.
    m_pinKodeMenyGridPanel->setVisible(Oppsett.PINKODEMENY);
    // Cards win over touch: with KortType 1 and TOUCHSCREEN true the window opens in card mode.
    if (Oppsett.KortType > 0)
        VisTrekkKort();
    else if (Oppsett.TOUCHSCREEN)
        VisPinkodeTouchScreen();
    else
        VisPinkodeTastatur();
}

void TForm4::settVisUtenAaVente(bool utenAaVente)
{
    // The flag is program-wide: TOm::VisSomSplash obeys it as well.
    VisVinduerUtenAaVente = utenAaVente;
}

bool TForm4::visesUtenAaVente()
{
    return VisVinduerUtenAaVente;
}

void TForm4::settSkjermsparerAktiv(bool aktiv)
{
    g_skjermsparerAktiv = aktiv;
}

// Gives no result back; the outcome reaches the program through m_mottaker.
void TForm4::ShowModalKVHovedVindu()
{
    // In the middle of the main window, also where no window manager places it.
    adjustSize();
    SentrerPaaForelder(this);
    if (!m_touchscreenPanel->isVisible()) {
        // Nudged by a pixel so that a window left half-drawn by a screen saver is redrawn whole.
        move(pos() + QPoint(0, 1));
        move(pos() - QPoint(0, 1));
    }
    // Has to start before exec(), which does not return until the dialog is closed.
    m_setForeGroundTimer->start();
    if (VisVinduerUtenAaVente) {
        // show() returns at once, so modality must be set by hand to keep other windows blocked.
        setModal(true);
        show();
        return;
    }
    exec();
}

void TForm4::nullstill()
{
    // If there was text, clearing it runs Edit1Change, which also puts the buttons back to their
    // empty-field state.
    m_edit1->clear();
    m_antFeil = 0;
}

void TForm4::settModusknapp(QToolButton* knapp)
{
    // setChecked() does not emit clicked, so the mode handlers, which clear the field and call the
    // Vis... methods, are not run again from here.
    knapp->setChecked(true);
}

void TForm4::VisPinkodeTastatur()
{
    m_modus = Modus::Tastatur;
    m_touchscreenPanel->setVisible(false);
    m_skrivinnkodeLabel->setText(QStringLiteral("SKRIV INN KODE:"));
    setWindowTitle(Kodetittel);
    settModusknapp(m_tastaturSpeedButton);
    adjustSize();
}

void TForm4::VisPinkodeTouchScreen()
{
    m_modus = Modus::Touch;
    m_touchscreenPanel->setVisible(true);
    m_skrivinnkodeLabel->setText(QStringLiteral("SKRIV INN KODE:"));
    setWindowTitle(Kodetittel);
    settModusknapp(m_touchScreenSpeedButton);
    adjustSize();
}

void TForm4::VisTrekkKort()
{
    // Edit1Change reads this to search by card instead of by code; the reader's keys land in the
    // same field.
    m_modus = Modus::Kort;
    m_touchscreenPanel->setVisible(false);
    m_skrivinnkodeLabel->setText(QStringLiteral("Trekk kortet ditt i leseren"));
    m_edit1->setToolTip(QStringLiteral("Trekk kortet/nøkkelringen i leseren"));
    setWindowTitle(QStringLiteral("KORVANTA - Benytt kort eller nøkkelring for identifisering"));
    settModusknapp(m_kortkodeSpeedButton);
    adjustSize();
}

void TForm4::showEvent(QShowEvent* hendelse)
{
    QDialog::showEvent(hendelse);
    m_klikkMegPanel->setText(m_pinKodeMenyGridPanel->isVisible() ? QStringLiteral("<<") : QStringLiteral(">>"));
    // Stays disabled until Edit1Change sees the first character.
    m_button2->setEnabled(false);
    // A waiting re-read of the employee register is done only while nobody is logged in, before a
    // code is looked up.
    if (AnsattfilVenter && !InnloggetAnsatt)
        m_mottaker.LesAnsattregisterPaaNytt();
    // A clock without a window manager gives no window the keyboard by itself.
    activateWindow();
    m_edit1->setFocus();
}

// Updates the buttons first, then decides whether the text is ready for a lookup. Card mode
// returns early and leaves m_antFeil alone; in the code modes a failed lookup is counted and may
// end the program.
void TForm4::Edit1Change(bool okTrykket)
{
    m_edit1->setFocus();
    const QString tekst = m_edit1->text();
    if (!tekst.isEmpty()) {
        m_button2->setEnabled(true);
        m_button1->setText(QStringLiteral("&Tøm"));
        // Enabled on a dedicated clock too, since with text in the field the button only clears
        // it.
        m_button1->setEnabled(true);
    } else {
        m_button2->setEnabled(false);
        m_button1->setText(Avslutttekst);
        m_button1->setEnabled(!ErStemplingsurFlagg);
    }

    if (m_modus == Modus::Kort) {
        AnsattPtr funnet = nullptr;
        // Four characters are tried at once, any longer text only on "&OK". With a 10-character
        // card the fourth key triggers one lookup; if that finds nobody, the rest is collected
        // until Enter.
        const bool mulig = (tekst.size() == 4 && FinnAnsattMedKort(tekst, funnet, true, false, false)) ||
                           (okTrykket && tekst.size() >= 4);
        if (mulig && FinnAnsattMedKort(tekst, funnet, false, false, false))
            Identifisert(Innlogging::Kort, funnet, false);
        // Otherwise the reader may still be typing; a card never counts as a wrong code.
        return;
    }

    // "123" waits for more keys, "1234" is looked up immediately, and "123" followed by "&OK" is
    // looked up as it stands.
    if (tekst.size() != 4 && !okTrykket)
        return;
    AnsattPtr funnet = nullptr;
    if (!ErTomKode(tekst) && FinnAnsattMedKode(tekst, funnet, QString(), false)) {
        Identifisert(Innlogging::PinKode, funnet, true);
        return;
    }
    // Re-enters Edit1Change with an empty text, which returns at the length test and is not
    // counted. The local copy in tekst is unaffected.
    m_edit1->clear();
    ++m_antFeil;
    // A limit of 0 turns the check off. With a limit of 3, the first two failures show the message
    // below and the third is logged and ends the program.
    if (FastData.MaksFeilKode > 0 && m_antFeil >= FastData.MaksFeilKode) {
        SkrivLogg({}, TekstTilLagret(QStringLiteral("Feil personlig kode ") + QString::number(m_antFeil) +
                                     QStringLiteral(". gang.")));
        // Calls done() directly, which does not ask KanLukkes. The window is closed and
        // StoppTimere called before the error is shown.
        done(QDialog::Rejected);
        m_mottaker.StoppTimere();
        Brukergrensesnitt::aktivt().alvorligFeil(
            QStringLiteral("For mange ganger feil kode. Programmet vil nå bli stoppet. Hendelsen vil bli logget!"));
        AvsluttProgram(1);
        return;
    }
    // Restarting puts the next pull to the front a full 5 seconds away, so the clock does not
    // cover the message at once.
    m_setForeGroundTimer->start();
    VisMeldingsvindu(QStringLiteral("Feil kode. Prøv på nytt."), QString(), QString(), false, 3000);
    m_edit1->setFocus();
}

// Common end of a successful card or code lookup. In the modal case exec() cannot return before
// this handler has finished, so the receiver has done its work by then.
void TForm4::Identifisert(const QString& metode, Ansatt* ansatt, bool prosjektfokus)
{
    // The next employee starts with no failures.
    m_antFeil = 0;
    // Set before the receiver is called; the about box shows it as the way the user was
    // authenticated.
    Innloggingsmetode = metode;
    m_setForeGroundTimer->stop();
    // The log-in goes on inside this key's handler, without the event loop: keys typed after the
    // code (a card reader's Enter, a stamping key) wait until the employee is logged in.
    done(QDialog::Accepted);
    m_mottaker.Identifisert(ansatt, prosjektfokus);
}

// One button with two roles: it empties a filled field, and only on an empty one does it end the
// program.
void TForm4::Button1Click()
{
    if (!m_edit1->text().isEmpty()) {
        m_edit1->clear();
        m_edit1->setFocus();
        return;
    }
    // Set first, so that any close request arriving during the shutdown is let through by
    // KanLukkes.
    m_avsluttes = true;
    done(QDialog::Rejected);
    m_mottaker.AvsluttFraIdentifisering();
}

bool TForm4::KanLukkes() const
{
    if (m_avsluttes || ProgramAvsluttes || InnloggetAnsatt)
        return true;
    // Same test as in Edit1Change: once the limit is reached the window no longer holds on.
    return FastData.MaksFeilKode > 0 && m_antFeil >= FastData.MaksFeilKode;
}

// Escape arrives here; while nobody is identified it is simply swallowed.
void TForm4::reject()
{
    if (KanLukkes())
        QDialog::reject();
}

void TForm4::closeEvent(QCloseEvent* hendelse)
{
    if (KanLukkes())
        QDialog::closeEvent(hendelse);
    else
        hendelse->ignore();
}

void TForm4::SetForeGroundTimerTimer()
{
    // Stays put when someone is logged in, on an ordinary PC, or when the window is hidden or
    // disabled.
    if (InnloggetAnsatt || !ErStemplingsurFlagg || !isVisible() || !isEnabled() || g_skjermsparerAktiv)
        return;
    // 1 only raises the window, 2 also takes the keyboard and undoes minimizing; other values do
    // nothing.
    if (Oppsett.STEMPLINGSUR_I_FORGRUNNEN == 1) {
        raise();
    } else if (Oppsett.STEMPLINGSUR_I_FORGRUNNEN == 2) {
        raise();
        activateWindow();
        // Only the minimized bit is removed, so a maximized window stays maximized.
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    }
}
