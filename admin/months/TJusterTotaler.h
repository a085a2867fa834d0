#pragma once

#include <QDialog>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/engine/Ansatt.h"
#include "core/engine/Totaljustering.h"
#include "widgets/SkriptbarDialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTableWidget;
class StemplingsLaas;

// "Juster totaler": the stored month totals or year totals of the selected employee, or a change
// for several selected employees at once, typed and applied by the administrator.
class TJusterTotaler : public QDialog, public SkriptbarDialog<TJusterTotaler> {
    Q_OBJECT
public:
    explicit TJusterTotaler(QWidget* parent = nullptr);
    ~TJusterTotaler() override;

    // ansatt: the employee the window opens on; valgte: every selected employee (more than one makes
    // the window apply the typed changes to each); the month shown first.
    void Init(AnsattPtr ansatt, const std::vector<AnsattPtr>& valgte, const Ansatt* administrator, int mnd, int aar);
    int visModalt();

    // The commands, as the buttons run them.
    void OkClick();
    void RekalkulerClick();
    void UtfoerEndring(int rad);
    void VelgMaaned(int indeks);
    void VisMaanedstotaler(bool maaned);

    // State and controls for tests.
    bool TotalerEndret = false;
    bool FlereAnsatte = false;
    bool KunLes = false;
    bool MndTotVises = true;
    bool RekalkulertAkkuratKjoertFlagg = false;
    int M = 0;
    int Aa = 0;
    QLineEdit* totalFelt(int rad) const { return m_total[std::size_t(rad)]; }
    QLineEdit* endringFelt(int rad) const { return m_endring[std::size_t(rad)]; }
    QPushButton* utfoerKnapp(int rad) const { return m_utfoer[std::size_t(rad)]; }
    QTableWidget* dagrutenett() const { return m_dager; }
    QComboBox* maanedsliste() const { return m_maaneder; }
    QPushButton* okKnapp() const { return m_ok; }
    QPushButton* rekalkulerKnapp() const { return m_rekalkuler; }
    QPushButton* overtidKnapp() const { return m_overtid; }
    QRadioButton* maanedsknapp() const { return m_visMaaned; }
    QRadioButton* aarsknapp() const { return m_visAar; }
    QLabel* sperretPanel() const { return m_sperret; }
    QLabel* overskrift() const { return m_overskrift; }
    QStatusBar* statuslinje() const { return m_status; }
    // The text of the month list's entry for the month.
    static QString Maanedstekst(int mnd, int aar);

protected:
    void showEvent(QShowEvent* hendelse) override;

private:
    void byggMaanedsliste(int mnd, int aar);
    void lesOgVis();
    void vis();
    void tomFelter();
    void settLesetilstand();
    void settTotal(int rad, double timer);
    void settCelle(int rad, const QString& tekst);
    // The kind of the grid row in the view shown; AntallDagsarter for none.
    Dagsart art(int rad) const;
    void merkEndret();
    void totalForlatt(int rad);
    // Applies what is typed; false when nothing could be applied.
    bool anvend();
    bool anvendEn();
    bool anvendFlere();
    // Whether the month shown is another than the current one (its later months may need recounting).
    bool erIkkeDenneMaaneden() const;
    Justeringsfelter felter() const;
    // What is typed, for the month or year shown; each field the parser refuses is shown and left out.
    Totaljustering lesJustering() const;

    AnsattPtr m_ansatt = nullptr;
    std::vector<AnsattPtr> m_valgte;
    const Ansatt* m_administrator = nullptr;
    // His timesheet lock, held while the window is open, so nobody changes the month under it.
    std::unique_ptr<StemplingsLaas> m_laas;
    VisteTotaler m_vist;
    bool m_harTimeliste = false;
    bool m_fyller = false;
    bool m_forlater = false;
    std::array<bool, AntallTimerader> m_totalRedigert{};
    std::array<bool, AntallDagsarter> m_celleRedigert{};
    // The totals a recalculation showed, until they are stored.
    std::optional<Justeringsfelter> m_rekalkulerteFelter;

    QRadioButton* m_visMaaned = nullptr;
    QRadioButton* m_visAar = nullptr;
    QLabel* m_maanedEtikett = nullptr;
    QComboBox* m_maaneder = nullptr;
    QLabel* m_overskrift = nullptr;
    QLabel* m_aarstall = nullptr;
    QLabel* m_merknad = nullptr;
    QLabel* m_kolonne = nullptr;
    std::array<QWidget*, AntallTimerader> m_rad{};
    std::array<QLabel*, AntallTimerader> m_etikett{};
    std::array<QLineEdit*, AntallTimerader> m_total{};
    std::array<QLineEdit*, AntallTimerader> m_endring{};
    std::array<QPushButton*, AntallTimerader> m_utfoer{};
    QTableWidget* m_dager = nullptr;
    QLabel* m_sperret = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_rekalkuler = nullptr;
    QPushButton* m_overtid = nullptr;
    QStatusBar* m_status = nullptr;
};
