#pragma once

#include <QPageLayout>
#include <QWidget>

#include "reports/frame/Rapportrutiner.h"
#include "reports/frame/Skadeliste.h"
#include "reports/sickstat/Sykestatistikk.h"
#include "widgets/Fremdriftsmaler.h"

class QAction;
class QChartView;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTextBrowser;

// The window of the sick-leave statistics: the explanation, replaced by the chart after a run, and
// below it the choice of quarter and department with Start and Lukk.
class TSickStatForm : public QWidget {
    Q_OBJECT
public:
    explicit TSickStatForm(QWidget* parent = nullptr);
    ~TSickStatForm() override;

    // Loads the registers and fills the lists; the start-up settings are already loaded.
    void FormCreate();
    // A run, here and now: counts the chosen quarter, writes and opens the document, shows the
    // chart. The Start button begins the same run once its click has been handled.
    void StartClick();
    // The chart on one page, after the printer is chosen.
    void SkrivUtGraf(QPageLayout::Orientation retning);

    QTextBrowser* RichEdit1() const { return m_tekst; }
    QChartView* Chart1() const { return m_graf; }
    QSplitter* Splitter1() const { return m_splitter; }
    QComboBox* KvartalComboBox() const { return m_kvartal; }
    QComboBox* Combobox1() const { return m_avdeling; }
    QPushButton* StartBtn() const { return m_start; }
    QPushButton* LukkBtn() const { return m_lukk; }
    QCheckBox* UtelatCheckBox() const { return m_utelat; }
    QStatusBar* StatusBar1() const { return m_statuslinje; }
    QMenu* GrafMeny() const { return m_grafmeny; }
    QAction* StaaendeAction() const { return m_staaende; }
    QAction* LiggendeAction() const { return m_liggende; }

    int Aarstall = 0;
    int Kvartal = 0;
    FStatRec SykeStat;
    int TotaltAnsatteMed = 0;
    // The document the last run wrote; empty when it wrote none.
    QString sisteDokument() const { return m_sisteDokument; }
    // The lines of the last run's warning: "Name: month/year" of every damaged timesheet it met.
    QStringList utelatte() const { return m_skader.linjer(); }
    bool kjorer() const { return m_kjorer; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void settKontrollerAktive(bool aktive);
    void startEtterKlikk();
    // Reads the chosen quarter and locks the controls; false when no run is to begin.
    bool forberedKjoering();
    void kjoerOgAvslutt();
    void kjoer();

    QTextBrowser* m_tekst;
    QChartView* m_graf;
    QSplitter* m_splitter;
    QLabel* m_kvartalEtikett;
    QComboBox* m_kvartal;
    QLabel* m_avdelingEtikett;
    QComboBox* m_avdeling;
    QPushButton* m_start;
    QPushButton* m_lukk;
    QCheckBox* m_utelat;
    QStatusBar* m_statuslinje;
    QMenu* m_grafmeny;
    QAction* m_staaende;
    QAction* m_liggende;
    Rapportkommandolinje m_kommandolinje;
    QString m_sisteDokument;
    Skadeliste m_skader;
    bool m_kjorer = false;
    bool m_avbryt = false;
    Fremdriftsmaler m_maler;
};
