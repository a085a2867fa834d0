/*
 * Shows the window that confirms a stamping and settles how it goes away. The buttons, Escape, a
 * click on the panel and the timer all go through lukkEnGang, whose close() leads to closeEvent.
 * That sets m_lukket, so the work of closing is done once and a later route finds the window
 * already closed. Logging out comes after the close: with "Logg ut" or Escape, and on a dedicated
 * clock also with the timer or a panel click.
 */
#include "windows/stamping/TInfo.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "core/data/Globalt.h"
#include "core/data/Klokkevinduskroker.h"
#include "windows/common/Vindusplassering.h"

namespace {

QPixmap TegnHake(int side)
{
    // The shapes are fractions of side, so the tick scales with it: at 48 the stroke is about 5.3
    // pixels wide and the tick turns near (21, 33).
    QPixmap bilde(side, side);
    // A new pixmap has undefined content; without this the corners outside the circle could show
    // anything.
    bilde.fill(Qt::transparent);
    QPainter maler(&bilde);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(0x2e, 0x9d, 0x3a));
    maler.drawEllipse(QRectF(1, 1, side - 2, side - 2));
    QPen pen(Qt::white, side / 9.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    maler.setPen(pen);
    maler.setBrush(Qt::NoBrush);
    QPainterPath hake;
    hake.moveTo(side * 0.27, side * 0.52);
    hake.lineTo(side * 0.44, side * 0.69);
    hake.lineTo(side * 0.74, side * 0.33);
    maler.drawPath(hake);
    return bilde;
}

} // namespace

TInfo::TInfo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Info"));
    setWindowTitle(QStringLiteral("Info"));
    // No border icons: the window closes by its buttons, its panel or its timer.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    // Deletion is deferred to the event loop, so a method that has called close() may still use
    // the members until it returns.
    setAttribute(Qt::WA_DeleteOnClose);

    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("AdvSmoothPanel1"));
    m_panel->setStyleSheet(
        QStringLiteral("#AdvSmoothPanel1 { background: #eef4fb; border: 1px solid #8aa9cc; border-radius: 12px; }"));

    m_bilde = new QLabel(m_panel);
    m_bilde->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    m_okHake = new QLabel(m_panel);
    m_okHake->setObjectName(QStringLiteral("OkHakeImage"));
    m_okHake->setPixmap(TegnHake(48));
    // Stays hidden until Vindusstempling::infoFerdig shows it.
    m_okHake->hide();

    QFont stor = font();
    stor.setPointSize(stor.pointSize() + 3);
    stor.setBold(true);
    m_infoLabel1 = new QLabel(m_panel);
    m_infoLabel1->setObjectName(QStringLiteral("InfoLabel1"));
    m_infoLabel1->setFont(stor);
    // A long name and the time stay on one line: the window widens instead.
    m_infoLabel1->setWordWrap(false);
    m_infoLabel2 = new QLabel(m_panel);
    m_infoLabel2->setObjectName(QStringLiteral("InfoLabel2"));
    m_infoLabel3 = new QLabel(m_panel);
    m_infoLabel3->setObjectName(QStringLiteral("InfoLabel3"));

    auto* bilder = new QVBoxLayout;
    bilder->addWidget(m_bilde);
    bilder->addWidget(m_okHake);
    bilder->addStretch(1);
    auto* tekster = new QVBoxLayout;
    tekster->addWidget(m_infoLabel1);
    tekster->addWidget(m_infoLabel2);
    tekster->addWidget(m_infoLabel3);
    tekster->addStretch(1);
    auto* panelOppsett = new QHBoxLayout(m_panel);
    panelOppsett->setContentsMargins(14, 12, 14, 12);
    panelOppsett->addLayout(bilder);
    panelOppsett->addLayout(tekster, 1);

    // The window filters the events of these three itself, so plain frames and labels can act as
    // one large button.
    for (QWidget* klikkbar :
         {static_cast<QWidget*>(m_panel), static_cast<QWidget*>(m_bilde), static_cast<QWidget*>(m_okHake)})
        klikkbar->installEventFilter(this);

    m_forbliInnlogget = new QPushButton(QStringLiteral("Forbli innlogget"), this);
    m_forbliInnlogget->setObjectName(QStringLiteral("ForbliInnloggetButton"));
    m_loggUt = new QPushButton(QStringLiteral("Logg ut"), this);
    m_loggUt->setObjectName(QStringLiteral("LoggUtButton"));
    connect(m_forbliInnlogget, &QPushButton::clicked, this, &TInfo::ForbliInnloggetButtonClick);
    connect(m_loggUt, &QPushButton::clicked, this, &TInfo::LoggUtButtonClick);

    auto* knapper = new QHBoxLayout;
    knapper->addStretch(1);
    knapper->addWidget(m_forbliInnlogget);
    knapper->addWidget(m_loggUt);

    auto* oppsett = new QVBoxLayout(this);
    oppsett->addWidget(m_panel, 1);
    oppsett->addLayout(knapper);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("LukkInfoVinduTimer"));
    m_timer->setInterval(3000);
    connect(m_timer, &QTimer::timeout, this, &TInfo::LukkInfoVinduTimerTimer);

    resize(420, 180);
}

void TInfo::showEvent(QShowEvent* hendelse)
{
    // The width follows the text but stays within the screen: a hint of 600 gives 600, a hint of
    // 300 gives 420, and a screen 400 wide gives 400. The size is settled before the window is
    // centred, as a later resize would shift it.
    const int bredde = qMax(420, sizeHint().width());
    const int skjerm = screen() ? screen()->availableGeometry().width() : bredde;
    resize(qMin(bredde, skjerm), qMax(height(), sizeHint().height()));
    SentrerPaaForelder(this);
    QDialog::showEvent(hendelse);
    // At a dedicated clock the next person should find "Logg ut" ready under Enter.
    if (ErStemplingsurFlagg)
        m_loggUt->setFocus();
    else
        m_forbliInnlogget->setFocus();
}

bool TInfo::lukkEnGang()
{
    if (m_lukket)
        return false;
    // closeEvent runs inside this call and sets m_lukket, so the flag is in place before the
    // caller goes on.
    close();
    return true;
}

void TInfo::ForbliInnloggetButtonClick()
{
    lukkEnGang();
}

void TInfo::LoggUtButtonClick()
{
    // Closing first lets closeEvent reactivate the main window before the log-out. A window
    // already closed logs nobody out.
    if (lukkEnGang())
        Klokkevinduskroker::aktive().loggUt();
}

void TInfo::LukkInfoVinduTimerTimer()
{
    // A panel click ends here too, so on a dedicated clock it logs out just as the timer does.
    const bool varApen = lukkEnGang();
    m_timer->stop();
    if (varApen && ErStemplingsurFlagg)
        Klokkevinduskroker::aktive().loggUt();
}

void TInfo::reject()
{
    LoggUtButtonClick();
}

void TInfo::closeEvent(QCloseEvent* hendelse)
{
    if (!m_lukket) {
        m_lukket = true;
        m_timer->stop();
        Klokkevinduskroker::aktive().settAktivert(true);
        if (!ErStemplingsurFlagg)
            Klokkevinduskroker::aktive().oppdaterStatuslinje();
    }
    // QDialog::closeEvent is not called: it goes through reject(), which would find m_lukket set
    // and do nothing, and the window, still visible, would then refuse to close.
    hendelse->accept();
}

bool TInfo::eventFilter(QObject* objekt, QEvent* hendelse)
{
    if (hendelse->type() == QEvent::MouseButtonRelease &&
        (objekt == m_panel || objekt == m_bilde || objekt == m_okHake)) {
        LukkInfoVinduTimerTimer();
        // Consuming the release keeps it from passing on from a picture to the panel, where this
        // filter would run again.
        return true;
    }
    return QDialog::eventFilter(objekt, hendelse);
}
