#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

// The confirmation of a stamping: what was stamped, a tick when the writing is done, and a close
// timer that on a dedicated stamping clock also logs the employee out. Each stamping creates its
// own window, which deletes itself when closed.
class TInfo : public QDialog {
    Q_OBJECT
public:
    explicit TInfo(QWidget* parent = nullptr);

    QLabel* infoLabel1() const { return m_infoLabel1; }
    QLabel* infoLabel2() const { return m_infoLabel2; }
    QLabel* infoLabel3() const { return m_infoLabel3; }
    QPushButton* forbliInnloggetButton() const { return m_forbliInnlogget; }
    QPushButton* loggUtButton() const { return m_loggUt; }
    QFrame* advSmoothPanel1() const { return m_panel; }
    QLabel* okHakeImage() const { return m_okHake; }
    // 3000 ms, started by the caller once the stamping is written.
    QTimer* lukkInfoVinduTimer() const { return m_timer; }

    void ForbliInnloggetButtonClick();
    void LoggUtButtonClick();
    // The timer and a click on the panel or its pictures.
    void LukkInfoVinduTimerTimer();

    // Escape presses "Logg ut".
    void reject() override;

protected:
    void showEvent(QShowEvent* hendelse) override;
    void closeEvent(QCloseEvent* hendelse) override;
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;

private:
    // Closes once; false when the window had already been closed.
    bool lukkEnGang();

    QLabel* m_infoLabel1 = nullptr;
    QLabel* m_infoLabel2 = nullptr;
    QLabel* m_infoLabel3 = nullptr;
    QPushButton* m_forbliInnlogget = nullptr;
    QPushButton* m_loggUt = nullptr;
    QFrame* m_panel = nullptr;
    QLabel* m_bilde = nullptr;
    QLabel* m_okHake = nullptr;
    QTimer* m_timer = nullptr;
    bool m_lukket = false;
};
