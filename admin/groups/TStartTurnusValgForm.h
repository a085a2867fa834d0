#pragma once

#include <QDate>
#include <QDialog>

#include "widgets/SkriptbarDialog.h"

class QCalendarWidget;

// "Velg en mandag som angir starten av turnusuke 1": a calendar in which the administrator picks
// the Monday on which week 1 of an employee's rota starts. The caller sets the date, shows the
// form and reads the date after OK; OK is refused on any other weekday.
class TStartTurnusValgForm : public QDialog, public SkriptbarDialog<TStartTurnusValgForm> {
    Q_OBJECT
public:
    explicit TStartTurnusValgForm(QWidget* parent = nullptr);

    void settDato(const QDate& dato);
    QDate dato() const;
    // QDialog::Accepted after an accepted OK.
    int visModalt();

    // OK: true (and the form closed) when the chosen date is a Monday; else a beep and the message.
    bool Button1Click();
    void Button2Click();

    QCalendarWidget* monthCalendar1() const { return m_monthCalendar1; }

private:
    QCalendarWidget* m_monthCalendar1 = nullptr;
};
