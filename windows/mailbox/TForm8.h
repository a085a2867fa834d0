#pragma once

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <memory>

#include "core/engine/Ansatt.h"
#include "platform/Kalender.h"
#include "widgets/SkriptbarDialog.h"

class QAbstractTableModel;
class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableView;
class QToolBar;
class Paaskjermtastatur;
class Postkasse;

// The own mailbox ("Postkasse for <name>"): the messages others sent the employee, his message to
// the switchboard with the expected return, a comment on today's line of his timesheet and the
// absence code of his next working day; with a calendar connected, his coming appointments as
// ready-made messages.
//
// The window owns only its own fields of the status record and the month: each write reads the
// record as it now stands and changes only those, so a stamping or a switchboard edit made while
// the window was open survives. Months are written under the employee's timesheet lock.
class TForm8 : public QDialog, public SkriptbarDialog<TForm8> {
    Q_OBJECT
public:
    // Dialog results besides Rejected (cancel, the close box) and Accepted ("&OK").
    static constexpr int HoppOverResultat = 2;

    explicit TForm8(QWidget* parent = nullptr);
    ~TForm8() override;

    // Fills the window for the employee; with lesInnNyeData his status record and today's month
    // are read afresh and the next working day's code is offered (modes 1 and 2).
    void Init(AnsattPtr ap, bool lesInnNyeData);
    // Closes his mailbox.
    void Done();
    // Modes: 1 OK stores, 2 the same with "&Hopp over", 3 the caller stores what OK puts into his
    // status record and the month in memory.
    void settModus(int modus) { m_modus = modus; }
    int visModalt();

    void FormActivate();
    void Button1Click();
    void Button3Click();
    void ListBox1Click();
    void ListBox1DblClick();
    void Action1Execute();

    // A refusal during OK that, on a dedicated clock, logs the employee out once the window is done.
    bool loggUtEtterpaa() const { return m_loggUt; }
    bool meldingEndret() const { return m_meldingEndret; }
    // The first data row in view (1-based).
    int toppRad() const;

    QTableView* drawGrid1() const { return m_grid; }
    QCheckBox* tilbakeCheckBox() const { return m_tilbake; }
    QDateEdit* dateTimePicker1() const { return m_dato; }
    QSpinBox* spinEdit1() const { return m_spinEdit1; }
    QSpinBox* spinEdit2() const { return m_spinEdit2; }
    QListWidget* listBox1() const { return m_listBox1; }
    QLineEdit* edit1() const { return m_edit1; }
    QLineEdit* edit2() const { return m_edit2; }
    QGroupBox* frNesteDagGB() const { return m_frNesteDag; }
    QComboBox* combobox1() const { return m_combobox1; }
    QCheckBox* outLookCheckBox() const { return m_outLook; }
    QPushButton* okKnapp() const { return m_ok; }
    QPushButton* avbrytKnapp() const { return m_avbryt; }
    QPushButton* hoppOverKnapp() const { return m_hoppOver; }
    QPushButton* hjelpKnapp() const { return m_hjelp; }
    QAction* action1() const { return m_action1; }
    Paaskjermtastatur* tastatur() const { return m_tastatur; }
    Postkasse* minPostkasse() const { return m_minPostkasse.get(); }

    void done(int resultat) override;

protected:
    void showEvent(QShowEvent* hendelse) override;
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;

private:
    void FormClose();
    void fokusEndret(QWidget* ny);
    void lagreMerknad();
    void lagreStatus(const AnsattStatus& ny);
    void settToppRad();

    AnsattPtr m_ansatt = nullptr;
    std::unique_ptr<Postkasse> m_minPostkasse;
    bool m_meldingEndret = false;
    bool m_lesInnNyeData = false;
    int m_modus = 1;
    bool m_loggUt = false;
    bool m_aktivert = false;
    // What the window showed when it opened: OK stores the remark only when it was changed.
    QString m_merknadVedInit;
    // The code planned for his next working day (or his status code when there is none); the
    // status record is never the place to keep it, since cancel must not store it.
    char m_nesteDagKode = ' ';
    int m_toppRad = 1;
    QList<TMineOutlookAvtaler> m_avtaler;

    QTableView* m_grid = nullptr;
    QAbstractTableModel* m_modell = nullptr;
    QCheckBox* m_tilbake = nullptr;
    QDateEdit* m_dato = nullptr;
    QSpinBox* m_spinEdit1 = nullptr;
    QSpinBox* m_spinEdit2 = nullptr;
    QListWidget* m_listBox1 = nullptr;
    QLineEdit* m_edit1 = nullptr;
    QLineEdit* m_edit2 = nullptr;
    QGroupBox* m_frNesteDag = nullptr;
    QComboBox* m_combobox1 = nullptr;
    QCheckBox* m_outLook = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_avbryt = nullptr;
    QPushButton* m_hoppOver = nullptr;
    QPushButton* m_hjelp = nullptr;
    QToolBar* m_verktoy = nullptr;
    QAction* m_action1 = nullptr;
    Paaskjermtastatur* m_tastatur = nullptr;
};

// Shows the employee's own mailbox modally in a mode (see TForm8::settModus). False when it was
// cancelled, true for "&OK" and "&Hopp over". A refusal that logs the employee out on a dedicated
// clock is handed to the caller through loggUt when given (a stamping that must first let go of
// his timesheet), otherwise the log-out follows at once.
bool VisPostkasse(AnsattPtr ansatt, int modus, bool* loggUt = nullptr);

// Stores an absence code, given by its short name, for the employee's next working day (without a
// main working time, in his status record only). True when the code stands there afterwards;
// false when the timesheet is held elsewhere, the right is missing or there is no working day,
// each after its message. loggUt is set when a refusal asks for the log-out rule.
bool SettFravaerNesteArbeidsdag(Ansatt& ansatt, const QByteArray& kortnavn, bool& loggUt);

// The short name of an absence-code menu line ("Ferie (x) (FE)" gives "FE"): the text of the last
// parentheses, since a description may hold parentheses of its own.
QString KortnavnFraMenylinje(const QString& linje);
// The first data row in view for a mailbox of antall messages, so the newest are seen.
int ToppradForMeldinger(int antall);
