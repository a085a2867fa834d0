#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;
class QWidget;
class Identifiseringsmottaker;
class Paaskjermtastatur;

// The identification window of the time clock ("Korvanta - Skriv inn personlig pin kode"): a
// personal code from the keyboard or the on-screen keyboard, or a stamping card read as typed
// keys. Wrong codes are counted; at the limit of the system parameters the program ends.
class TForm4 : public QDialog {
    Q_OBJECT
public:
    enum class Modus { Tastatur, Touch, Kort };

    TForm4(Identifiseringsmottaker& mottaker, QWidget* eier);

    // Shows the window modally (or, for a test, without waiting) until someone is identified.
    void ShowModalKVHovedVindu();
    // Empties the code field and the count of wrong codes (every log-out).
    void nullstill();
    // The program is ending: the window may close whatever the state.
    void avsluttes() { m_avsluttes = true; }

    void VisPinkodeTastatur();
    void VisPinkodeTouchScreen();
    void VisTrekkKort();
    // The handler of every change of the code field and of "&OK".
    void Edit1Change(bool okTrykket);
    void SetForeGroundTimerTimer();

    int antFeil() const { return m_antFeil; }
    Modus modus() const { return m_modus; }
    QLabel* skrivinnkodeLabel() const { return m_skrivinnkodeLabel; }
    QLineEdit* edit1() const { return m_edit1; }
    QPushButton* button1() const { return m_button1; }
    QPushButton* button2() const { return m_button2; }
    QWidget* touchscreenPanel() const { return m_touchscreenPanel; }
    Paaskjermtastatur* tastatur() const { return m_tastatur; }
    QWidget* pinKodeMenyGridPanel() const { return m_pinKodeMenyGridPanel; }
    QToolButton* tastaturSpeedButton() const { return m_tastaturSpeedButton; }
    QToolButton* touchScreenSpeedButton() const { return m_touchScreenSpeedButton; }
    QToolButton* kortkodeSpeedButton() const { return m_kortkodeSpeedButton; }
    QPushButton* klikkMegPanel() const { return m_klikkMegPanel; }
    QTimer* setForeGroundTimer() const { return m_setForeGroundTimer; }

    // Test hook: the window is shown without a nested event loop, so a test can type into it.
    static void settVisUtenAaVente(bool utenAaVente);
    static bool visesUtenAaVente();
    // Test hook for the screen-saver state that keeps the window from being pulled to the front.
    static void settSkjermsparerAktiv(bool aktiv);

    void reject() override;

protected:
    void showEvent(QShowEvent* hendelse) override;
    void closeEvent(QCloseEvent* hendelse) override;

private:
    bool KanLukkes() const;
    void Button1Click();
    void Identifisert(const QString& metode, class Ansatt* ansatt, bool prosjektfokus);
    void settModusknapp(QToolButton* knapp);

    Identifiseringsmottaker& m_mottaker;
    int m_antFeil = 0;
    Modus m_modus = Modus::Tastatur;
    bool m_avsluttes = false;
    bool m_okTrykket = false;
    QLabel* m_skrivinnkodeLabel = nullptr;
    QLineEdit* m_edit1 = nullptr;
    QPushButton* m_button1 = nullptr;
    QPushButton* m_button2 = nullptr;
    QWidget* m_touchscreenPanel = nullptr;
    Paaskjermtastatur* m_tastatur = nullptr;
    QWidget* m_pinKodeMenyGridPanel = nullptr;
    QToolButton* m_tastaturSpeedButton = nullptr;
    QToolButton* m_touchScreenSpeedButton = nullptr;
    QToolButton* m_kortkodeSpeedButton = nullptr;
    QPushButton* m_klikkMegPanel = nullptr;
    QTimer* m_setForeGroundTimer = nullptr;
};
