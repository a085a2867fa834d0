/*
 * Serves both as the start-up splash and as the about box with details of the logged-in user.
 * VisSomSplash starts a timer before showing the window, while VisMinBruker fills in the user page
 * and shows it without one. On every showing, showEvent calls FormActivate, which tells the two
 * apart by whether the timer is running. The timer, "&OK" and Escape all end in Timer1Timer, which
 * also clears m_timer1Paa so that a later splash on the same object starts no timer.
 */
#include "clock/TOm.h"

#include <QApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "clock/Identifikasjon.h"
#include "clock/Klokkeglobaler.h"
#include "clock/Midnattssynk.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/engine/Ansattregister.h"

namespace {

// Also a marker: VisMinBruker compares the network user label with this text to see whether a name
// has been set.
const QString Ukjent = QStringLiteral("(ukjent)");

QLabel* Overskrift(const QString& tekst, int storrelse, QWidget* eier)
{
    auto* l = new QLabel(tekst, eier);
    QFont f = l->font();
    f.setPointSize(storrelse);
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

TOm::TOm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Om"));
    setWindowTitle(QStringLiteral("Om"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_pageControl1 = new QTabWidget(this);
    m_pageControl1->setObjectName(QStringLiteral("PageControl1"));

    auto* forside = new QWidget(m_pageControl1);
    forside->setObjectName(QStringLiteral("TabSheet1"));
    m_overskriftKVForWindowsLabel = Overskrift(QStringLiteral("Korvanta for Windows"), 14, forside);
    m_overskriftKVForWindowsLabel->setObjectName(QStringLiteral("OverskriftKVForWindowsLabel"));
    m_version = Overskrift(QStringLiteral("Versjon 4.31"), 12, forside);
    m_version->setObjectName(QStringLiteral("Version"));
    auto* tekst = new QLabel(QStringLiteral("Tidsregistrering for fleksibel arbeidstid."), forside);
    // The program's own picture, as its windows carry it.
    auto* bilde = new QLabel(forside);
    bilde->setObjectName(QStringLiteral("Image1"));
    bilde->setPixmap(QApplication::windowIcon().pixmap(64, 64));
    auto* forsideOppsett = new QVBoxLayout(forside);
    forsideOppsett->addStretch(1);
    forsideOppsett->addWidget(bilde, 0, Qt::AlignHCenter);
    forsideOppsett->addSpacing(4);
    forsideOppsett->addWidget(m_overskriftKVForWindowsLabel, 0, Qt::AlignHCenter);
    forsideOppsett->addWidget(m_version, 0, Qt::AlignHCenter);
    forsideOppsett->addSpacing(8);
    forsideOppsett->addWidget(tekst, 0, Qt::AlignHCenter);
    forsideOppsett->addStretch(1);
    m_pageControl1->addTab(forside, QStringLiteral("Korvanta"));

    m_minBrukerSide = new QWidget(m_pageControl1);
    m_minBrukerSide->setObjectName(QStringLiteral("TabSheet2"));
    m_panel3 = new QWidget(m_minBrukerSide);
    m_panel3->setObjectName(QStringLiteral("Panel3"));
    m_overskriftLabel = Overskrift(QStringLiteral("Korvanta for Windows"), 14, m_panel3);
    m_overskriftLabel->setObjectName(QStringLiteral("OverskriftLabel"));
    m_overskriftLabel->setStyleSheet(QStringLiteral("color: blue;"));
    auto* par = new QFormLayout;
    // Adds one row to the form and returns its value label, which starts with a placeholder until
    // a real value is known. The text can be selected with the mouse for copying.
    const auto verdi = [this, par](const char* navn, const QString& tekst, const QString& start) {
        auto* l = new QLabel(start, m_panel3);
        l->setObjectName(QLatin1String(navn));
        l->setStyleSheet(QStringLiteral("color: blue;"));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        par->addRow(tekst, l);
        return l;
    };
    m_minKVBruker = verdi("MinKVBruker", QStringLiteral("Pålogget Korvanta bruker"), Ukjent);
    m_sisteStempling =
        verdi("SisteStempling", QStringLiteral("Siste stempling i Korvanta"), QStringLiteral("(ennå ikke stemplet)"));
    m_arbeidsstasjon = verdi("Arbeidsstasjon", QStringLiteral("Pålogget PC"), Ukjent);
    // A QLabel has no double-click signal, so eventFilter picks the event up.
    m_arbeidsstasjon->installEventFilter(this);
    m_arbeidsstasjon->setToolTip(QStringLiteral("Dobbeltklikk for skjermstørrelse"));
    m_nettbrukerLabel = verdi("NettbrukerLabel", QStringLiteral("Pålogget bruker på nettet"), Ukjent);
    m_sisteAutentiseringLabel = verdi("SisteAutentiseringLabel", QStringLiteral("Autentisert med"), Ukjent);
    auto* panelOppsett = new QVBoxLayout(m_panel3);
    panelOppsett->addWidget(m_overskriftLabel);
    panelOppsett->addLayout(par);
    panelOppsett->addStretch(1);
    auto* sideOppsett = new QVBoxLayout(m_minBrukerSide);
    sideOppsett->addWidget(m_panel3);
    // FormActivate reveals the panel once the box is shown without a running timer.
    m_panel3->setVisible(false);
    m_pageControl1->addTab(m_minBrukerSide, QStringLiteral("Min bruker"));
    // Index 1 is the second page added. It stays out of sight in the splash; VisMinBruker turns it
    // on.
    m_pageControl1->setTabVisible(1, false);

    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("OkKnapp"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &TOm::Timer1Timer);

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(Splashtid);
    connect(m_timer1, &QTimer::timeout, this, &TOm::Timer1Timer);

    auto* knapper = new QHBoxLayout;
    knapper->addStretch(1);
    knapper->addWidget(m_ok);
    auto* oppsett = new QVBoxLayout(this);
    oppsett->addWidget(m_pageControl1, 1);
    oppsett->addLayout(knapper);
    setMinimumSize(460, 280);
}

void TOm::VisSomSplash()
{
    // The splash is not skipped but closes after 1 ms, so the start-up follows the same path
    // either way.
    if (LesInnstilling(QStringLiteral("SPLASHSCREEN")) == QLatin1String("0"))
        m_timer1->setInterval(1);
    // Must come before the window is shown, because FormActivate takes an idle timer to mean that
    // this is not the splash.
    if (m_timer1Paa)
        m_timer1->start();
    // Tests drive the start-up without nested event loops; the box then closes by its timer or
    // "&OK" like any window, and blocks no other window while it waits for a timer that no event
    // loop runs.
    if (VisVinduerUtenAaVente) {
        show();
        return;
    }
    exec();
}

void TOm::VisMinBruker()
{
    m_pageControl1->setTabVisible(1, true);
    m_pageControl1->setTabText(1, QStringLiteral("Min bruker"));
    // With nobody logged in the pointer is null, and the name and last stamping keep the text they
    // already have.
    if (AnsattPtr ansatt = InnloggetAnsatt) {
        m_minKVBruker->setText(HentFulltNavn(*ansatt));
        // A status record that was never stamped holds no date, only zeros.
        if (ansatt->Status.SisteStemplingDag != 0)
            m_sisteStempling->setText(DatoTekst(ansatt->Status.SisteStemplingDag, ansatt->Status.SisteStemplingMnd,
                                                ansatt->Status.SisteStemplingAar));
    }
    QString pc = Arbeidsstasjon;
    // Only a dedicated clock gets an addition after the PC name, and its wording depends on
    // whether this station runs the synchronisation.
    if (ErStemplingsurFlagg)
        pc += Midnattssynk::erSynkroniseringsstasjon() ? QStringLiteral(" (dedikert ur m/autosynk )")
                                                       : QStringLiteral(" (dedikert stemplingsur)");
    m_arbeidsstasjon->setText(pc);
    // A name given through settNettbruker wins; Windows is asked only while the placeholder is
    // still there.
    if (m_nettbrukerLabel->text() == Ukjent)
        m_nettbrukerLabel->setText(HentWindowsBruker());
    // The callback ends the box through Timer1Timer, the same way as "&OK".
    visModaltEllerSkript(*this, [this] { Timer1Timer(); });
}

void TOm::showEvent(QShowEvent* hendelse)
{
    QDialog::showEvent(hendelse);
    // Centre of the parent's window minus half the box's own size. Without a parent the placement
    // is left to the system.
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    FormActivate();
}

void TOm::FormActivate()
{
    // Nothing is updated once the program is closing down.
    if (ProgramAvsluttes)
        return;
    // The box opens on the front page each time, also from VisMinBruker; the user page is one
    // click away.
    m_pageControl1->setCurrentIndex(0);
    if (!m_timer1->isActive())
        m_panel3->setVisible(true);
    // Read at every showing, since each log-in at the clock may change the method.
    m_sisteAutentiseringLabel->setText(Innloggingsmetode);
}

// Common exit for the timer, "&OK" and Escape.
void TOm::Timer1Timer()
{
    // The timer repeats, so left running it would call done() again on a closed box.
    m_timer1->stop();
    m_timer1Paa = false;
    done(QDialog::Accepted);
}

void TOm::reject()
{
    // QDialog's own reject() would hide the box but leave the splash timer running.
    Timer1Timer();
}

void TOm::ArbeidsstasjonDblClick()
{
    const QScreen* skjerm = screen() ? screen() : QGuiApplication::primaryScreen();
    // Covers the whole virtual desktop: two 1920 x 1080 screens side by side give 3840 x 1080. If
    // no screen is found, the empty QSize shows as -1 x -1.
    const QSize storrelse = skjerm ? skjerm->virtualSize() : QSize();
    Brukergrensesnitt::aktivt().melding(
        QStringLiteral("Skjerm: ") + QString::number(storrelse.width()) + QStringLiteral(" x ") +
        QString::number(storrelse.height()) + QStringLiteral("\n\r") +
        (Oppsett.TOUCHSCREEN ? QStringLiteral("Touchscreen.") : QStringLiteral("Standard skjerm.")));
}

void TOm::settNettbruker(const QString& navn)
{
    // A blank name is ignored, so the placeholder remains and VisMinBruker still asks Windows.
    if (!navn.trimmed().isEmpty())
        m_nettbrukerLabel->setText(navn);
}

bool TOm::eventFilter(QObject* objekt, QEvent* hendelse)
{
    if (objekt == m_arbeidsstasjon && hendelse->type() == QEvent::MouseButtonDblClick) {
        ArbeidsstasjonDblClick();
        // Reports the double-click as handled, so the label does not also use it to select text.
        return true;
    }
    return QDialog::eventFilter(objekt, hendelse);
}
