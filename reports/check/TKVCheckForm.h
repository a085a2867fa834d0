#pragma once

#include <QList>
#include <QWidget>
#include <functional>

#include "reports/check/Reparasjon.h"
#include "reports/check/Sjekkrapport.h"
#include "widgets/Fremdriftsmaler.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class TValgForm;

// The main window of the check program ("KVCheck - Sjekk status av Korvanta databasen"): the
// report of the runs, the status repair box, and the buttons that start, stop and set up a run.
// A clean run starts again by itself after the interval of the settings window.
class TKVCheckForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int TimerTikk = 60 * 1000;

    explicit TKVCheckForm(QWidget* parent = nullptr);
    ~TKVCheckForm() override;

    void FormCreate();

    // A run here and now; the Start button and the timer begin the same run once their event has
    // been handled.
    void StartBitBtnClick();
    void AvbrytBitBtnClick();
    void ValgButtonClick();
    // Runs when the interval has passed on the clock since the last clean run.
    void Timer1Timer();

    QPlainTextEdit* Memo1() const { return m_memo; }
    QCheckBox* CheckBox1() const { return m_reparerStatus; }
    QPushButton* ValgButton() const { return m_valgKnapp; }
    QPushButton* AvbrytBitBtn() const { return m_avbryt; }
    QPushButton* StartBitBtn() const { return m_start; }
    QTimer* Timer1() const { return m_timer; }
    TValgForm* ValgForm() const { return m_valg; }

    bool Startet() const { return m_startet; }
    bool Lukk() const { return m_lukk; }
    const Sjekkrapport& rapport() const { return m_rapport; }
    // The changes the last run found a reason for.
    const QList<Reparasjon>& sistePlan() const { return m_plan; }
    // Milliseconds on the monotonic clock when the next run is due; -1 when none is.
    qint64 nesteKjoering() const { return m_neste; }

    // Runs just before a repair is carried out (tests let another program write there) and after
    // every report line (tests press buttons there).
    std::function<void(const Reparasjon&)> foerReparasjon;
    std::function<void(const QString&)> etterLinje;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void kjoerSjekk();
    bool klarForNesteKjoering() const;
    void leggTilRapportlinje(const QString& linje);
    void tomRapport();
    void visStartTekst();

    QPlainTextEdit* m_memo = nullptr;
    QCheckBox* m_reparerStatus = nullptr;
    QPushButton* m_valgKnapp = nullptr;
    QPushButton* m_avbryt = nullptr;
    QPushButton* m_start = nullptr;
    QTimer* m_timer = nullptr;
    TValgForm* m_valg = nullptr;
    Sjekkrapport m_rapport;
    QList<Reparasjon> m_plan;
    bool m_lukk = false;
    bool m_startet = false;
    bool m_iGang = false; // a run is executing right now; a second one is refused
    qint64 m_neste = -1;
    Fremdriftsmaler m_maler;
};
