#pragma once

#include <QDialog>
#include <QHash>
#include <QSet>

#include "windows/calendar/NesteGangLedig.h"

class Maanedskalender;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimeEdit;
class QTimer;

// "Kalender/Neste gang ledig": a colleague's working days in a month calendar with the state of a
// chosen day, and the next free period with steps forward and back. The computing is
// NesteGangLedig's; this window shows it.
class TNesteGangLedigForm : public QDialog {
    Q_OBJECT
public:
    explicit TNesteGangLedigForm(QWidget* parent = nullptr);
    ~TNesteGangLedigForm() override;

    void init(AnsattPtr ansatt);
    void NesteKnappClick();
    void TilbakeKnappClick();
    // The date picker changed by the user.
    void DatoDTChange(const QDate& dato);
    // A day chosen in the calendar.
    void JvMonthCalendar21Select(const QDate& dato);
    void CleanUp();

    const NesteGangLedig& soek() const { return m_soek; }
    QTabWidget* sider() const { return m_sider; }
    Maanedskalender* kalender() const { return m_kalender; }
    QLineEdit* statusEdit() const { return m_statusEdit; }
    QLineEdit* arbeidstidEdit() const { return m_arbeidstidEdit; }
    QLabel* kalStatus() const { return m_kalStatus; }
    QDateEdit* datoDT() const { return m_datoDT; }
    QTimeEdit* fraDT() const { return m_fraDT; }
    QTimeEdit* tilDT() const { return m_tilDT; }
    QPushButton* nesteKnapp() const { return m_neste; }
    QPushButton* tilbakeKnapp() const { return m_tilbake; }

protected:
    void showEvent(QShowEvent* hendelse) override;
    void closeEvent(QCloseEvent* hendelse) override;
    void done(int resultat) override;

private:
    void visResultat();
    // Bold the days with normal hours over the year before, of and after the shown year.
    void oppdaterFeteDager(int aar);
    void visDagstatus(const QDate& dato);

    NesteGangLedig m_soek;
    bool m_startup = true;
    bool m_viser = false;
    QSet<int> m_beregnedeAar;
    QSet<QDate> m_feteDager;

    QTabWidget* m_sider = nullptr;
    Maanedskalender* m_kalender = nullptr;
    QLineEdit* m_edit2 = nullptr;
    QLineEdit* m_statusEdit = nullptr;
    QLineEdit* m_arbeidstidEdit = nullptr;
    QLineEdit* m_edit1 = nullptr;
    QLabel* m_kalStatus = nullptr;
    QDateEdit* m_datoDT = nullptr;
    QTimeEdit* m_fraDT = nullptr;
    QTimeEdit* m_tilDT = nullptr;
    QPushButton* m_tilbake = nullptr;
    QPushButton* m_neste = nullptr;
    QTimer* m_blink = nullptr;
    QDate m_valgtDag;
};
