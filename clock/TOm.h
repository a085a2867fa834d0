#pragma once

#include <QDialog>

#include "widgets/SkriptbarDialog.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;
class QWidget;

// The clock's about box "Om": the program's heading and version, shown for a moment as a splash
// screen at start-up, and from "&Hjelp" → "&Om ..." with the tab "Min bruker" telling who is logged
// in, on which PC, since when and how he was identified.
class TOm : public QDialog, public SkriptbarDialog<TOm> {
    Q_OBJECT
public:
    static constexpr int Splashtid = 3000;

    explicit TOm(QWidget* parent = nullptr);

    // The splash at the first activation: closes by its timer (1 ms with SPLASHSCREEN "0"). The
    // timer stops itself then and stays off, so every later showing waits for "&OK".
    void VisSomSplash();
    // Fills "Min bruker" for the logged-in employee and shows the box until "&OK".
    void VisMinBruker();

    void FormActivate();
    // The close timer, and "&OK".
    void Timer1Timer();
    void ArbeidsstasjonDblClick();
    // What single sign-on found; taken instead of the login name at the first opening.
    void settNettbruker(const QString& navn);

    QTabWidget* pageControl1() const { return m_pageControl1; }
    QWidget* minBrukerSide() const { return m_minBrukerSide; }
    QWidget* panel3() const { return m_panel3; }
    QLabel* overskriftKVForWindowsLabel() const { return m_overskriftKVForWindowsLabel; }
    QLabel* version() const { return m_version; }
    QLabel* minKVBruker() const { return m_minKVBruker; }
    QLabel* sisteStempling() const { return m_sisteStempling; }
    QLabel* arbeidsstasjon() const { return m_arbeidsstasjon; }
    QLabel* nettbrukerLabel() const { return m_nettbrukerLabel; }
    QLabel* sisteAutentiseringLabel() const { return m_sisteAutentiseringLabel; }
    QPushButton* okKnapp() const { return m_ok; }
    QTimer* timer1() const { return m_timer1; }
    bool timer1Paa() const { return m_timer1Paa; }

    void reject() override;

protected:
    void showEvent(QShowEvent* hendelse) override;
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;

private:
    QTabWidget* m_pageControl1 = nullptr;
    QWidget* m_minBrukerSide = nullptr;
    QWidget* m_panel3 = nullptr;
    QLabel* m_overskriftKVForWindowsLabel = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_overskriftLabel = nullptr;
    QLabel* m_minKVBruker = nullptr;
    QLabel* m_sisteStempling = nullptr;
    QLabel* m_arbeidsstasjon = nullptr;
    QLabel* m_nettbrukerLabel = nullptr;
    QLabel* m_sisteAutentiseringLabel = nullptr;
    QPushButton* m_ok = nullptr;
    QTimer* m_timer1 = nullptr;
    // The close timer is on until the splash has been closed by it.
    bool m_timer1Paa = true;
};
