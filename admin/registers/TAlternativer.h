#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "admin/registers/Alternativregler.h"
#include "widgets/SkriptbarDialog.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFontComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

// The options window ("Alternativer"): the system parameters of "FASTDATA.DTA" on page "Generelt"
// and the technical settings of the settings file on page "KORVANTA.INI". One instance serves the
// program; Init fills it before every showing.
class TAlternativer : public QDialog, public SkriptbarDialog<TAlternativer> {
    Q_OBJECT
public:
    explicit TAlternativer(QWidget* parent = nullptr);

    void Init();
    int visModalt();

    // "&OK": checks, then writes "FASTDATA.DTA" and the changed settings; closes when all is written.
    void OKClick();
    void AutoFontClick();
    // Double click on the location field: the settings file in the desktop's editor.
    void PlasseringDobbeltklikk();

    GenereltSkjema generelt() const;
    InnstillingsSkjema innstillinger() const;
    bool KVCFGEndret() const { return m_kvcfgEndret; }
    bool innstillingssidenVises() const;

    // Opens a file with the desktop's program; tests replace it.
    static void settFilaapner(std::function<bool(const QString&)> aapner);

    QTabWidget* sider() const { return m_sider; }
    QLineEdit* Edit1() const { return m_firmanavn; }
    QSpinBox* SpinEdit1() const { return m_maksFeilKode; }
    QDateEdit* DateTimePicker1() const { return m_sperreDato; }
    QCheckBox* CheckBox1() const { return m_utvidetLogging; }
    QSpinBox* feriesaldo() const { return m_feriesaldo; }
    QComboBox* kodeboks(int i) const { return m_koder[static_cast<std::size_t>(i)]; }
    QLineEdit* plassering() const { return m_plassering; }
    QLineEdit* DatakatalogEdit() const { return m_datakatalog; }
    QComboBox* SingleSignOnComboBox() const { return m_singleSignOn; }
    QComboBox* AvtalebokComboBox() const { return m_avtalebok; }
    QSpinBox* FilOppdatering() const { return m_filOppdatering; }
    QSpinBox* PostKasseSjekk() const { return m_postkasse; }
    QSpinBox* HvemErHvor() const { return m_hvemErHvor; }
    QCheckBox* AutoFontCB() const { return m_autoFont; }
    QFontComboBox* fontliste() const { return m_fontliste; }
    QSpinBox* fontstorrelse() const { return m_fontstorrelse; }
    QPushButton* okKnapp() const { return m_ok; }
    QPushButton* avbrytKnapp() const { return m_avbryt; }

protected:
    void showEvent(QShowEvent* hendelse) override;
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;

private:
    QWidget* lagGenerelt();
    QWidget* lagInnstillinger();
    void roert(InnstillingsSkjema::Kontroll kontroll);
    void visAutoFont();
    bool lagre();

    QTabWidget* m_sider = nullptr;
    QWidget* m_innstillingsside = nullptr;
    QLineEdit* m_firmanavn = nullptr;
    QSpinBox* m_maksFeilKode = nullptr;
    QDateEdit* m_sperreDato = nullptr;
    QCheckBox* m_utvidetLogging = nullptr;
    QSpinBox* m_feriesaldo = nullptr;
    std::array<QComboBox*, 6> m_koder{};
    QLineEdit* m_plassering = nullptr;
    QLineEdit* m_datakatalog = nullptr;
    QComboBox* m_singleSignOn = nullptr;
    QComboBox* m_avtalebok = nullptr;
    QSpinBox* m_filOppdatering = nullptr;
    QSpinBox* m_postkasse = nullptr;
    QSpinBox* m_hvemErHvor = nullptr;
    QCheckBox* m_autoFont = nullptr;
    QFontComboBox* m_fontliste = nullptr;
    QSpinBox* m_fontstorrelse = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_avbryt = nullptr;

    bool m_kvcfgEndret = false;
    bool m_fyller = false;
    std::array<bool, InnstillingsSkjema::Antall> m_roert{};
};
