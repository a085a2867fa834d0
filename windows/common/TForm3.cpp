/*
 * A message dialog that ends in one of three numbered results and closes itself if nobody answers.
 * The timer is started in the constructor, so its time runs from there and not from the showing.
 * visModalt() calls the inspector, then either waits in exec() or takes one queued Handling and
 * plays it through utfoer(). The queue and the inspector are globals of this file, shared by all
 * windows of the class, and they stay in force until nullstillSkript() clears them.
 */
#include "windows/common/TForm3.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "windows/common/Vindusplassering.h"

namespace {

QList<TForm3::Handling> g_nesteHandlinger;
std::function<void(TForm3&)> g_form3Inspektoer;

} // namespace

// click() already ignores a disabled button, so only the hidden state needs a test. isHidden()
// tells whether the button itself was hidden, whereas isVisible() would also be false while the
// whole window is not shown.
void TForm3::trykk(QPushButton* knapp)
{
    // A script can press only what a person could: a hidden or disabled button does nothing.
    if (!knapp->isHidden())
        knapp->click();
}

TForm3::TForm3(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(QApplication::applicationDisplayName());

    m_bilde = new QLabel(this);
    m_bilde->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    m_bilde->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* ramme = new QFrame(this);
    ramme->setFrameShape(QFrame::Panel);
    ramme->setFrameShadow(QFrame::Sunken);
    m_memo1 = new QPlainTextEdit(ramme);
    m_memo1->setObjectName(QStringLiteral("Memo1"));
    m_memo1->setReadOnly(true);
    m_memo1->setFrameShape(QFrame::NoFrame);
    // Without focus the text cannot swallow keys, so Escape reaches keyPressEvent().
    m_memo1->setFocusPolicy(Qt::NoFocus);
    m_memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont skrift(QStringList{QStringLiteral("Segoe UI"), QStringLiteral("DejaVu Sans")});
    skrift.setPixelSize(15);
    m_memo1->setFont(skrift);
    {
        QPalette p = m_memo1->palette();
        // The text area takes the window's own background, so that it looks like a label and not
        // like an input field.
        p.setColor(QPalette::Base, palette().color(QPalette::Window));
        m_memo1->setPalette(p);
    }
    auto* rammeOppsett = new QVBoxLayout(ramme);
    rammeOppsett->setContentsMargins(6, 6, 6, 6);
    rammeOppsett->addWidget(m_memo1);

    m_button1 = new QPushButton(QStringLiteral("&OK"), this);
    m_button1->setObjectName(QStringLiteral("Button1"));
    m_button1->setDefault(true);
    m_avsluttButton = new QPushButton(QStringLiteral("&Avslutt"), this);
    m_avsluttButton->setObjectName(QStringLiteral("AvsluttButton"));
    // Both buttons go through done() with their own number, since accept() and reject() could not
    // tell three outcomes apart.
    connect(m_button1, &QPushButton::clicked, this, [this] { done(ResultatOk); });
    connect(m_avsluttButton, &QPushButton::clicked, this, [this] { done(ResultatAvslutt); });

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(5000);
    connect(m_timer1, &QTimer::timeout, this, &TForm3::Timer1Timer);
    m_timer1->start();

    auto* topp = new QHBoxLayout;
    topp->addWidget(m_bilde);
    topp->addWidget(ramme, 1);
    m_knapperad = new QHBoxLayout;
    m_knapperad->addStretch(1);
    m_knapperad->addWidget(m_button1);
    m_knapperad->addWidget(m_avsluttButton);
    auto* oppsett = new QVBoxLayout(this);
    oppsett->addLayout(topp, 1);
    oppsett->addLayout(m_knapperad);
    resize(460, 190);
}

void TForm3::settTekst(const QString& tekst)
{
    m_memo1->setPlainText(tekst);
}

QString TForm3::tekst() const
{
    return m_memo1->toPlainText();
}

// The button is not hidden by the constructor, so a window that should do without it must be given
// false. The choice also decides what Escape does in keyPressEvent().
void TForm3::settVisAvslutt(bool vis)
{
    m_avsluttButton->setVisible(vis);
}

// Zero or a negative time leaves the interval as it was. The timer is already running, so a new
// interval starts the count afresh from this call.
void TForm3::settLukketid(int millisekunder)
{
    if (millisekunder > 0)
        m_timer1->setInterval(millisekunder);
}

void TForm3::Timer1Timer()
{
    done(ResultatLukketAvTimer);
    m_timer1->stop();
}

void TForm3::reject()
{
    // Closing through the window frame counts as a close without an answer, like the timer.
    done(ResultatLukketAvTimer);
}

// Plain Escape presses "&Avslutt" when it is offered and OK otherwise.
void TForm3::keyPressEvent(QKeyEvent* hendelse)
{
    if (hendelse->key() == Qt::Key_Escape && hendelse->modifiers() == Qt::NoModifier) {
        if (!m_avsluttButton->isHidden())
            m_avsluttButton->click();
        else
            m_button1->click();
        // Returning here keeps the key from QDialog, which would call reject() and so report
        // result 2 instead of a button's.
        return;
    }
    QDialog::keyPressEvent(hendelse);
}

void TForm3::showEvent(QShowEvent* hendelse)
{
    // The text decides the size: one line per paragraph up to a readable width, then wrapped.
    const QFontMetrics maal(m_memo1->font());
    const QRect skjerm = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    // At most 640 pixels or three quarters of the screen: a width of 1920 gives 640, a width of
    // 800 gives 600.
    const int maksBredde = qMin(640, skjerm.width() * 3 / 4);
    const QRect tekst =
        maal.boundingRect(QRect(0, 0, maksBredde, skjerm.height()), Qt::TextWordWrap, m_memo1->toPlainText());
    m_memo1->setMinimumWidth(qMin(maksBredde, tekst.width() + 24));
    // The height stops at half the screen, 384 pixels of 768; a longer text gets the vertical
    // scroll bar.
    m_memo1->setFixedHeight(qMin(skjerm.height() / 2, tekst.height() + maal.height() + 12));
    // The layout must take in the new limits of the text area before sizeHint() is read, and the
    // window must have its final size before it is centred.
    layout()->activate();
    const QSize behov = sizeHint();
    resize(qMax(behov.width(), 460), qMax(behov.height(), 150));
    SentrerPaaForelder(this);
    QDialog::showEvent(hendelse);
}

int TForm3::visModalt()
{
    // The inspector runs before the queue is looked at, so it can still queue the answer for this
    // very window.
    if (g_form3Inspektoer)
        g_form3Inspektoer(*this);
    if (g_nesteHandlinger.isEmpty())
        return exec();

    const Handling handling = g_nesteHandlinger.takeFirst();
    // Clears the result of an earlier showing. show() returns at once, so the scripted answer
    // below is played without an event loop waiting for a person.
    setResult(0);
    show();
    utfoer(handling);
    // Still open means that the scripted press had no effect, for instance on a hidden button; the
    // window must not be left on the screen.
    if (isVisible())
        done(ResultatLukketAvTimer);
    return result();
}

void TForm3::utfoer(Handling handling)
{
    switch (handling) {
    case Handling::TrykkOk:
        trykk(m_button1);
        break;
    case Handling::LaTimerenLukke:
        Timer1Timer();
        break;
    case Handling::TrykkAvslutt:
        trykk(m_avsluttButton);
        break;
    // There is no such button in this class, so the window stays open and visModalt() ends it.
    case Handling::TrykkVisTimelisten:
        break;
    }
}

void TForm3::settNesteSvar(Handling handling)
{
    g_nesteHandlinger << handling;
}

void TForm3::settInspektoer(std::function<void(TForm3&)> inspektoer)
{
    g_form3Inspektoer = std::move(inspektoer);
}

void TForm3::nullstillSkript()
{
    g_nesteHandlinger.clear();
    g_form3Inspektoer = {};
}
