#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "core/engine/Ansatt.h"
#include "core/engine/Maanedsavslutning.h"
#include "widgets/SkriptbarDialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTimer;

// "Avslutt måned": walks through the selected employees, shows for each whether his last timesheet
// misses a stamp-out or an absence code, lets the administrator supply it, and closes the month of
// every complete employee as his first stamping of today would.
class TAvsluttMaanedenForm : public QDialog, public SkriptbarDialog<TAvsluttMaanedenForm> {
    Q_OBJECT
public:
    // The groups of the window, each with a tick and a cross.
    enum Gruppe { AnsattGruppe = 0, StemplingGruppe = 1, KodeGruppe = 2 };
    enum Knapp { TilStart, ForrigeUfullstendige, Forrige, Neste, NesteUfullstendige, TilSlutt };

    explicit TAvsluttMaanedenForm(QWidget* parent = nullptr);
    ~TAvsluttMaanedenForm() override;

    // valgte: the selected employees in list order. administrator: whose name a refused program
    // sees on the timesheet lock.
    void Init(const std::vector<AnsattPtr>& valgte, const Ansatt* administrator);
    int visModalt();

    // Shows the selected employee of the index; with lagringOk a complete employee is closed.
    void Vis(int indeks, bool lagringOk);

    void StartClick();
    void LagreStemplingClick();
    void LagreKodeClick();
    // "Vise/endre timeliste" of the group: his timesheet on the day concerned, then he is shown
    // again with closing.
    void VisTimelisteClick(Gruppe gruppe);
    void naviger(Knapp knapp);

    // Tests and the window itself.
    int LVindex = 0;
    const UfullStendigeDataRec& UFDATA_rec() const;
    bool hakeVises(Gruppe gruppe) const;
    bool kryssVises(Gruppe gruppe) const;
    QPushButton* navigasjonsknapp(Knapp knapp) const { return m_nav[std::size_t(knapp)]; }
    QPushButton* startKnapp() const { return m_start; }
    QPushButton* lagreStemplingKnapp() const { return m_lagreStempling; }
    QPushButton* lagreKodeKnapp() const { return m_lagreKode; }
    QPushButton* visTimelisteKnapp(Gruppe gruppe) const { return gruppe == KodeGruppe ? m_visKode : m_visStempling; }
    QLineEdit* tidFelt() const { return m_tid; }
    QComboBox* kodeliste() const { return m_koder; }
    QGroupBox* stemplingGruppe() const { return m_stemplingGruppe; }
    QGroupBox* kodeGruppe() const { return m_kodeGruppe; }
    QProgressBar* fremdrift() const { return m_fremdrift; }
    QStatusBar* statuslinje() const { return m_status; }
    QLineEdit* navnFelt() const { return m_navn; }
    bool gaarGjennom() const { return m_retning != 0; }

    // The pauses between the steps of "+<" and ">+".
    static constexpr int PauseBakoverMs = 300;
    static constexpr int PauseForoverMs = 75;

private:
    void settHake(Gruppe gruppe, bool ok);
    void oppdaterKnapper();
    void startGjennomgang(int retning);
    void steg();
    char valgtKode() const;
    void visKode(char kode);

    std::vector<AnsattPtr> m_valgte;
    const Ansatt* m_administrator = nullptr;
    QByteArray holder(const Ansatt& ansatt) const;

    // What the last showing found; his lock is held only while an operation runs, so the clock
    // can stamp him while the window merely shows him.
    UfullStendigeDataRec m_data;
    bool m_laast = false;
    // The last showing was to close the month and the close was stopped (the status bar says why).
    bool m_ikkeAvsluttet = false;
    int m_retning = 0; // a walk in progress: +1 forwards, -1 backwards

    QLineEdit* m_navn = nullptr;
    std::array<QPushButton*, 6> m_nav{};
    QProgressBar* m_fremdrift = nullptr;
    std::array<QLabel*, 3> m_hake{};
    std::array<QLabel*, 3> m_kryss{};
    QGroupBox* m_stemplingGruppe = nullptr;
    QLabel* m_tidEtikett = nullptr;
    QLineEdit* m_tid = nullptr;
    QPushButton* m_visStempling = nullptr;
    QPushButton* m_lagreStempling = nullptr;
    QGroupBox* m_kodeGruppe = nullptr;
    QLabel* m_kodeEtikett = nullptr;
    QComboBox* m_koder = nullptr;
    QPushButton* m_visKode = nullptr;
    QPushButton* m_lagreKode = nullptr;
    QPushButton* m_start = nullptr;
    QStatusBar* m_status = nullptr;
    QTimer* m_timer = nullptr;
};
