#pragma once

#include <QDialog>
#include <QStringList>
#include <array>
#include <optional>

#include "widgets/SkriptbarDialog.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// "Manuell endring/korrigering av månedstotaler": one manual correction of an employee's month
// totals, as the corrections panel of the timesheet makes or changes it. The dialog only checks and
// gives back the texts; the panel keeps the lines and saves them.
class TManuellEndringForm : public QDialog, public SkriptbarDialog<TManuellEndringForm> {
    Q_OBJECT
public:
    explicit TManuellEndringForm(QWidget* parent = nullptr);
    ~TManuellEndringForm() override;

    static constexpr int AntallTimefelt = 7;
    static constexpr int AntallDagrader = 5;
    static constexpr int Rader = 30;
    static constexpr int Skjultrad = 29; // where the grid's selection waits while it has no focus
    static inline const QString IngenHandling = QStringLiteral("ingen handling");

    // LW: the panel's list; Operasjon 2 fills the fields from its selected line; ErAdmin enables OK.
    void Init(const QTableWidget* LW, int Operasjon, bool ErAdmin);
    // Shows it modally (or hands it to a test script); true when it closed with OK.
    bool visModalt();
    // The panel's seam: the dialog for a new (1) or changed (2) line of the list, giving back the
    // fourteen texts after "Endret av", or nothing when cancelled.
    static std::optional<QStringList> Rediger(int modus, bool administrator, const QTableWidget& liste);

    // The texts as the list takes them: comment, pay choice, seven hours, five day counts.
    QStringList Svar() const;

    void FormActivate();
    void RadioGroup1Click();
    void StringGrid1Enter();
    void StringGrid1Exit();
    // OK: every hour read as a clock time and every day count a whole number in -31..31; the first
    // refused field shows its refusal and takes the focus, and the dialog stays open.
    void OKBtnClick();

    QLineEdit* kommentarEdit() const { return m_kommentarEdit; }
    // Flexitime, hours, overtime I, II, III, paid absence, sick.
    QLineEdit* timefelt(int i) const { return m_timefelt[std::size_t(i)]; }
    QTableWidget* stringGrid1() const { return m_stringGrid1; }
    QRadioButton* radioknapp(int i) const { return m_radio[std::size_t(i)]; }
    int valgtLoennshandling() const;
    QPlainTextEdit* memo1() const { return m_memo1; }
    QPushButton* okKnapp() const { return m_ok; }
    QPushButton* avbrytKnapp() const { return m_avbryt; }
    QPushButton* hjelpKnapp() const { return m_hjelp; }

protected:
    bool event(QEvent* hendelse) override;
    void keyPressEvent(QKeyEvent* hendelse) override;

private:
    // The count cell's editor when one is open.
    QWidget* aapenCelleeditor() const;
    void parkerUtvalg();
    void settAntall(int rad, const QString& tekst);
    QString antall(int rad) const;

    QLineEdit* m_kommentarEdit = nullptr;
    std::array<QLineEdit*, AntallTimefelt> m_timefelt{};
    QTableWidget* m_stringGrid1 = nullptr;
    QGroupBox* m_radioGroup1 = nullptr;
    QButtonGroup* m_radioer = nullptr;
    std::array<QRadioButton*, 3> m_radio{};
    QPlainTextEdit* m_memo1 = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_avbryt = nullptr;
    QPushButton* m_hjelp = nullptr;
    bool m_foersteAktivering = false;
    QMetaObject::Connection m_fokusvakt;
};
