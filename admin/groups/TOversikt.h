#pragma once

#include <QDialog>
#include <QList>
#include <functional>

#include "widgets/SkriptbarDialog.h"

class List;
class QLabel;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class TArbeidsdagDlg;
class Ukeplankart;

// "Oversikt ukeplan [<group>]": the week plan of one working-time group as a chart of half-hour
// squares, one page per rota week, ordinary time or imposed overtime; a weekday button opens the
// day-plan editor, and a change is written to the week's file at once.
class TOversikt : public QDialog, public SkriptbarDialog<TOversikt> {
    Q_OBJECT
public:
    // One week page: its mode buttons, weekday buttons and chart.
    struct Ukeside {
        int uke = 1;
        QWidget* side = nullptr;
        QRadioButton* ordinaer = nullptr;
        QRadioButton* paalagt = nullptr;
        QList<QPushButton*> ukedager; // Monday .. Saturday, Sunday
        Ukeplankart* kart = nullptr;
    };

    TOversikt(TArbeidsdagDlg& dagDlg, QWidget* parent = nullptr);

    // Builds the pages for the group; nothing without a group.
    void FormCreate(List* gruppe);
    int visModalt();

    // The holidays and agreement windows are the main window's and the group window's; the
    // buttons stay off until they are given.
    void settFridager(std::function<void()> fridager);
    void settAvtale(std::function<void()> avtale);

    // 1 while "Ordi&nær" is down, else 2.
    int FinnTypeArbtid(const Ukeside& side) const;
    // Weekday (0 Sunday .. 6 Saturday) of the active page in the day-plan editor.
    void EndreUkedagClick(int ukedag);
    void SpeedButton1Click(Ukeside& side);
    void SpeedButton2Click(Ukeside& side);
    void Button1Click();
    void Button2Click();
    void Button3Click();

    QList<Ukeside>& sider() { return m_sider; }
    // The page shown.
    Ukeside& aktivSide();
    QTabWidget* pageControl() const { return m_pageControl; }
    QStatusBar* statusBar() const { return m_statusBar; }
    QList<QLabel*> forklaringer() const { return m_forklaringer; }
    QPushButton* button2() const { return m_button2; }
    QPushButton* button3() const { return m_button3; }

    List* GrP = nullptr;
    int AntTUker = 1;

    void done(int resultat) override;

protected:
    bool event(QEvent* hendelse) override;

private:
    Ukeside byggUkeside(int uke, QWidget* forelder);
    void tegn(Ukeside& side, int modus);
    void lesUke(int uke);
    void settOvertidshint();

    TArbeidsdagDlg& m_dagDlg;
    QTabWidget* m_pageControl = nullptr;
    QWidget* m_innhold = nullptr;
    QStatusBar* m_statusBar = nullptr;
    QList<QLabel*> m_forklaringer;
    QList<Ukeside> m_sider;
    QPushButton* m_button2 = nullptr;
    QPushButton* m_button3 = nullptr;
    std::function<void()> m_fridager;
    std::function<void()> m_avtale;
};
