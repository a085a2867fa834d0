/*
 * Draws a month calendar whose highlighted range is kept apart from QCalendarWidget's own selected
 * day. With picking on, the event filter sees the mouse before the inner table does and stretches
 * the range from an anchor to the day under the cursor; the table then handles the same event, and
 * a moved selection comes back through valgEndret. The flags m_drar and m_slippet make that
 * handler leave a dragged range alone. Painting reads m_fra and m_til, so a change to them needs
 * updateCells to show.
 */
#include "windows/common/Maanedskalender.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>
#include <QTextCharFormat>

Maanedskalender::Maanedskalender(QWidget* parent) : QCalendarWidget(parent)
{
    setFirstDayOfWeek(Qt::Monday);
    setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    setGridVisible(false);
    // The day table is an internal child of QCalendarWidget, found by type. If the search fails
    // the pointer stays null, which the methods using it check for.
    m_tabell = findChild<QTableView*>();
    if (m_tabell) {
        // The table marks the calendar's own selected day behind our cells; the range we draw is the
        // only selection the user should see.
        QPalette utenMerke = m_tabell->palette();
        for (const auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            utenMerke.setColor(gruppe, QPalette::Highlight, utenMerke.color(gruppe, QPalette::Base));
        m_tabell->setPalette(utenMerke);
        // Mouse events arrive at the viewport but key presses at the table itself, so the filter
        // is installed on both.
        m_tabell->viewport()->installEventFilter(this);
        m_tabell->installEventFilter(this);
    }
    connect(this, &QCalendarWidget::selectionChanged, this, &Maanedskalender::valgEndret);
    connect(this, &QCalendarWidget::clicked, this, [this](QDate dato) {
        m_slippet = false;
        emit dagKlikket(dato);
    });
    connect(this, &QCalendarWidget::currentPageChanged, this, &Maanedskalender::maanedEndret);
    m_fra = m_til = m_anker = selectedDate();
}

void Maanedskalender::settFeteDager(const QSet<QDate>& dager)
{
    m_feteDager = dager;
    updateCells();
}

void Maanedskalender::settOmraade(QDate fra, QDate til)
{
    if (!fra.isValid() || !til.isValid()) {
        m_fra = m_til = QDate();
    } else {
        m_fra = std::min(fra, til);
        m_til = std::max(fra, til);
    }
    // A later shift-click extends from the earlier end. After a cleared range the anchor is
    // invalid, and the next click sets it.
    m_anker = m_fra;
    updateCells();
}

void Maanedskalender::settOmraadevalg(bool paa, int maksDager)
{
    m_omraadevalg = paa;
    m_maksDager = std::max(0, maksDager);
}

QDate Maanedskalender::datoICelle(int rad, int kolonne) const
{
    if (!m_tabell || !m_tabell->model())
        return {};
    const int foersteRad = horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
    const int foersteKolonne = verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    // The grid is six weeks of seven days: with both headers shown, rows 1 to 6 and columns 1 to 7
    // hold dates.
    if (rad < foersteRad || kolonne < foersteKolonne || rad >= foersteRad + 6 || kolonne >= foersteKolonne + 7)
        return {};
    // The table's first day cell names its day only; it belongs to the month before unless it is the
    // 1st, and every other cell follows from it.
    const int foersteDag =
        m_tabell->model()->data(m_tabell->model()->index(foersteRad, foersteKolonne), Qt::DisplayRole).toInt();
    const QDate visteMaaned(yearShown(), monthShown(), 1);
    QDate foerste = visteMaaned;
    // With March 2024 shown, the first cell reads 26, so counting starts at 26 February. Row 2,
    // column 3 is then 7 * 1 + 2 = 9 days later, 6 March.
    if (foersteDag > 1) {
        const QDate forrige = visteMaaned.addMonths(-1);
        foerste = QDate(forrige.year(), forrige.month(), foersteDag);
    }
    return foerste.addDays(7 * (rad - foersteRad) + kolonne - foersteKolonne);
}

QDate Maanedskalender::datoVed(const QPoint& punktIVisning) const
{
    if (!m_tabell)
        return {};
    const QModelIndex celle = m_tabell->indexAt(punktIVisning);
    if (!celle.isValid())
        return {};
    const QDate dato = datoICelle(celle.row(), celle.column());
    if (!dato.isValid() || dato < minimumDate() || dato > maximumDate())
        return {};
    return dato;
}

void Maanedskalender::utvidTil(QDate dato)
{
    if (!m_anker.isValid())
        m_anker = dato;
    QDate slutt = dato;
    // Both ends count as days. With a limit of 7 and the anchor on the 10th, a drag to the 20th
    // spans 11 days and is cut to the 16th; a drag back to the 1st spans 10 and is cut to the 4th.
    if (m_maksDager > 0 && std::abs(m_anker.daysTo(dato)) + 1 > m_maksDager)
        slutt = m_anker.addDays(dato >= m_anker ? m_maksDager - 1 : -(m_maksDager - 1));
    m_fra = std::min(m_anker, slutt);
    m_til = std::max(m_anker, slutt);
    updateCells();
}

void Maanedskalender::valgEndret()
{
    // The calendar moves its own selection to the day under the mouse; without this return that
    // would shrink the picked range to a single day.
    if (m_slippet || m_drar)
        return;
    const QDate dato = selectedDate();
    m_fra = m_til = m_anker = dato;
    updateCells();
    // Focus in the table is taken as the sign of a user's move. A selection set while the focus is
    // elsewhere still resets the range, but silently.
    if (m_omraadevalg && m_tabell && m_tabell->hasFocus())
        emit omraadeValgt(m_fra, m_til);
}

bool Maanedskalender::eventFilter(QObject* objekt, QEvent* hendelse)
{
    if (m_tabell && objekt == m_tabell && hendelse->type() == QEvent::KeyPress) {
        // A release that led to no clicked signal leaves the flag set; cleared here, it cannot
        // make valgEndret ignore the arrow keys.
        m_slippet = false;
        return QCalendarWidget::eventFilter(objekt, hendelse);
    }
    if (!m_omraadevalg || !m_tabell || objekt != m_tabell->viewport())
        return QCalendarWidget::eventFilter(objekt, hendelse);
    switch (hendelse->type()) {
    case QEvent::MouseButtonPress: {
        auto* mus = static_cast<QMouseEvent*>(hendelse);
        m_slippet = false;
        if (mus->button() != Qt::LeftButton)
            break;
        const QDate dato = datoVed(mus->position().toPoint());
        if (!dato.isValid())
            break;
        // Shift keeps the old anchor, so the range grows from the earlier click; a plain click
        // starts afresh.
        if (!(mus->modifiers() & Qt::ShiftModifier) || !m_anker.isValid())
            m_anker = dato;
        m_drar = true;
        utvidTil(dato);
        break;
    }
    case QEvent::MouseMove: {
        auto* mus = static_cast<QMouseEvent*>(hendelse);
        if (!m_drar || !(mus->buttons() & Qt::LeftButton))
            break;
        const QDate dato = datoVed(mus->position().toPoint());
        if (dato.isValid())
            utvidTil(dato);
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mus = static_cast<QMouseEvent*>(hendelse);
        if (!m_drar || mus->button() != Qt::LeftButton)
            break;
        m_drar = false;
        // Must be set before the event goes on to the table below, because that is when the
        // selection may move.
        m_slippet = true;
        // Listeners run before the table has handled the release, so they should use the dates
        // sent and not selectedDate().
        emit omraadeValgt(m_fra, m_til);
        break;
    }
    default:
        break;
    }
    return QCalendarWidget::eventFilter(objekt, hendelse);
}

void Maanedskalender::paintCell(QPainter* painter, const QRect& rect, QDate date) const
{
    painter->save();
    const bool iOmraade = m_fra.isValid() && date >= m_fra && date <= m_til;
    const bool iMaaneden = date.year() == yearShown() && date.month() == monthShown();
    const bool tillatt = date >= minimumDate() && date <= maximumDate();
    // The Active group is named outright, so the range keeps its colour when the window loses the
    // focus.
    if (iOmraade)
        painter->fillRect(rect, palette().brush(QPalette::Active, QPalette::Highlight));
    QFont skrift = font();
    skrift.setBold(m_feteDager.contains(date));
    painter->setFont(skrift);
    // Later choices override earlier ones: weekday format, the date's own format, grey for days
    // outside the month or the allowed dates, and last the highlighted text colour, which has to
    // stand out against the fill.
    QColor farge = palette().color(QPalette::Active, QPalette::Text);
    const QTextCharFormat ukedag = weekdayTextFormat(static_cast<Qt::DayOfWeek>(date.dayOfWeek()));
    if (ukedag.hasProperty(QTextFormat::ForegroundBrush))
        farge = ukedag.foreground().color();
    const QTextCharFormat egen = dateTextFormat(date);
    if (egen.hasProperty(QTextFormat::ForegroundBrush))
        farge = egen.foreground().color();
    if (!iMaaneden || !tillatt)
        farge = palette().color(QPalette::Disabled, QPalette::Text);
    if (iOmraade)
        farge = palette().color(QPalette::Active, QPalette::HighlightedText);
    painter->setPen(farge);
    painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    painter->restore();
}
