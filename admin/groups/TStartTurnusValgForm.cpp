/*
 * Offers a calendar and lets OK through only when the selected day is a Monday. The date lives in
 * the calendar itself, so dato() also gives a value after a cancel; the caller has to look at the
 * result of visModalt before using it.
 */
#include "admin/groups/TStartTurnusValgForm.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include "core/data/Sistevakt.h"
#include "windows/common/Kontrollverktoy.h"
#include "windows/common/Lydsignal.h"

TStartTurnusValgForm::TStartTurnusValgForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("StartTurnusValgForm"));
    setWindowTitle(QStringLiteral("Velg en mandag som angir starten av turnusuke 1"));
    auto* hoved = new QVBoxLayout(this);
    m_monthCalendar1 = new QCalendarWidget(this);
    m_monthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
    // ISO weeks begin on Monday, so together with the Monday start below each calendar row is
    // exactly one numbered week.
    m_monthCalendar1->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    m_monthCalendar1->setFirstDayOfWeek(Qt::Monday);
    m_monthCalendar1->setGridVisible(true);
    m_monthCalendar1->setToolTip(QStringLiteral("Dato som angir start av uke 1 i turnusen"));
    // No mark on today: the date that counts is the one chosen.
    m_monthCalendar1->setDateTextFormat(QDate(), QTextCharFormat());
    hoved->addWidget(m_monthCalendar1);
    QDialogButtonBox* knapper = LagOkAvbryt(this).boks;
    connect(knapper, &QDialogButtonBox::accepted, this, [this] { UtfoerOperasjon([this] { Button1Click(); }); });
    connect(knapper, &QDialogButtonBox::rejected, this, &TStartTurnusValgForm::Button2Click);
    // Enter or a double click on a day chooses it and presses OK, so the calendar works from the keyboard.
    connect(m_monthCalendar1, &QCalendarWidget::activated, this,
            [this] { UtfoerOperasjon([this] { Button1Click(); }); });
    hoved->addWidget(knapper);
}

// The weekday is not checked here; another day can be preset, and is refused when OK is pressed.
void TStartTurnusValgForm::settDato(const QDate& dato)
{
    m_monthCalendar1->setSelectedDate(dato);
}

QDate TStartTurnusValgForm::dato() const
{
    return m_monthCalendar1->selectedDate();
}

int TStartTurnusValgForm::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

bool TStartTurnusValgForm::Button1Click()
{
    // An invalid date has dayOfWeek 0 and is refused as well. The form stays open with the
    // selection unchanged, ready for another try.
    if (dato().dayOfWeek() != Qt::Monday) {
        PipOgMeld(QStringLiteral("Feil. En turnus må alltid begynne på en mandag. Prøv på nytt!"));
        return false;
    }
    accept();
    return true;
}

void TStartTurnusValgForm::Button2Click()
{
    reject();
}
