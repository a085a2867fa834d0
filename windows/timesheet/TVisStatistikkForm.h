#pragma once

#include <QDate>
#include <QDialog>
#include <array>

#include "core/engine/Ansatt.h"
#include "widgets/SkriptbarDialog.h"

class Maanedskalender;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

// "Statistikk": chosen totals of a week, a month and a year of one employee side by side, with a
// calendar for choosing the period. The choices are kept per employee.
class TVisStatistikkForm : public QDialog, public SkriptbarDialog<TVisStatistikkForm> {
    Q_OBJECT
public:
    static constexpr int AntallValg = 9; // three per page: week, month, year

    explicit TVisStatistikkForm(QWidget* parent = nullptr);

    void Init(AnsattPtr AP, int DD, int MM, int Aa);
    bool visModalt();

    void AdvSmoothCalendar1Click(QDate dato);
    // Another month shown, by the arrows or by the year alike.
    void AdvSmoothCalendar1MonthChanged(int aar, int mnd);
    void OppdaterVerdier();
    void FormClose();

    Maanedskalender* kalender() const { return m_kalender; }
    QTabWidget* sider() const { return m_sider; }
    // Combo and value n: 0-2 the week page, 3-5 the month page, 6-8 the year page.
    QComboBox* valg(int n) const { return m_valg[std::size_t(n)]; }
    QLabel* verdi(int n) const { return m_verdi[std::size_t(n)]; }
    QPushButton* lukkKnapp() const { return m_lukk; }
    QPushButton* oppdaterKnapp() const { return m_oppdater; }

protected:
    void done(int resultat) override;

private:
    AnsattPtr m_ansattP = nullptr;
    int m_minFoersteTimelisteMnd = 0;
    int m_minFoersteTimelisteAar = 0;
    bool m_fyller = false;
    Maanedskalender* m_kalender = nullptr;
    QTabWidget* m_sider = nullptr;
    std::array<QComboBox*, AntallValg> m_valg{};
    std::array<QLabel*, AntallValg> m_verdi{};
    QPushButton* m_lukk = nullptr;
    QPushButton* m_oppdater = nullptr;
};
