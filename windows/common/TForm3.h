#pragma once

#include <QDialog>
#include <QList>
#include <functional>

class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// The message window of refusals and warnings at a shared time clock: beeps (through its
// caller), stays on top, closes by itself and can offer "&Avslutt" so the employee logs out.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    // Window results; the callers' log-out rule looks at these numbers.
    static constexpr int ResultatOk = 1;            // "&OK"
    static constexpr int ResultatLukketAvTimer = 2; // closed by its own timer (or by the window frame)
    static constexpr int ResultatAvslutt = 3;       // "&Avslutt"

    // What a test script does with the next message window instead of waiting for a person.
    enum class Handling { TrykkOk, LaTimerenLukke, TrykkAvslutt, TrykkVisTimelisten };

    explicit TForm3(QWidget* parent = nullptr);

    void settTekst(const QString& tekst);
    QString tekst() const;
    // Shows "&Avslutt"; without it the OK button also answers Escape.
    void settVisAvslutt(bool vis);
    // A closing time above 0 replaces the built-in 5000 ms.
    void settLukketid(int millisekunder);

    QPlainTextEdit* memo1() const { return m_memo1; }
    QPushButton* button1() const { return m_button1; }
    QPushButton* avsluttButton() const { return m_avsluttButton; }
    QTimer* timer1() const { return m_timer1; }

    // Shows the window modally and returns its result; a scripted answer is used when one waits.
    int visModalt();

    // The timer's handler: result "closed by timer", close, stop.
    void Timer1Timer();

    // Test hooks in the manner of a scriptable message box. Answers queued here are used, one per
    // window, by visModalt(): the window is filled and shown as usual, then the scripted button is
    // pressed (or the timer handler run) instead of waiting. A button that is hidden or disabled
    // cannot be pressed; the window then ends as if nobody had answered (result 2). The
    // inspector, when set, sees every window just before it is shown.
    static void settNesteSvar(Handling handling);
    static void settInspektoer(std::function<void(TForm3&)> inspektoer);
    static void nullstillSkript();

    void reject() override;

protected:
    // Sized to its text (within the screen) and centred on its parent each time it is shown.
    void showEvent(QShowEvent* hendelse) override;
    void keyPressEvent(QKeyEvent* hendelse) override;
    // Presses the scripted button; windows with more buttons add theirs.
    virtual void utfoer(Handling handling);
    static void trykk(QPushButton* knapp);

    QHBoxLayout* m_knapperad = nullptr;

private:
    QLabel* m_bilde = nullptr;
    QPlainTextEdit* m_memo1 = nullptr;
    QPushButton* m_button1 = nullptr;
    QPushButton* m_avsluttButton = nullptr;
    QTimer* m_timer1 = nullptr;
};
