#pragma once

#include <QDialog>
#include <QList>
#include <memory>
#include <optional>

#include "core/engine/Ansatt.h"
#include "widgets/SkriptbarDialog.h"

class QAction;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class Postkasse;

// The message of a grid row that stands in the mailbox: its position in the mailbox's list.
class TGridInfo {
public:
    int Index = 0;
};

// A colleague's mailbox ("Kari Hansens postkasse") as the logged-in employee sees it: what the
// colleague told the switchboard, and the messages the logged-in employee left him, which he can add
// to, and change or delete while they are unread.
class TForm9 : public QDialog, public SkriptbarDialog<TForm9> {
    Q_OBJECT
public:
    static constexpr int Rader = 500;

    explicit TForm9(QWidget* parent = nullptr);
    ~TForm9() override;

    // Opens the colleague's mailbox and fills the window for him.
    void Init(AnsattPtr ap);
    // Closes his mailbox.
    void Done();
    void VisFravaersInfo();
    int visModalt();

    // "&OK": rewrites the changed unread messages, sends the new ones and raises his flag.
    void Button1Click();
    void Button2Click();
    // Deletes the current row's message, when it is unread.
    void Action1Execute();

    AnsattPtr AnnenAnsattP = nullptr;

    QTableWidget* stringGrid1() const { return m_grid; }
    QLabel* etikett(const QString& navn) const;
    QPushButton* okKnapp() const { return m_ok; }
    QPushButton* avbrytKnapp() const { return m_avbryt; }
    QAction* action1() const { return m_action1; }
    Postkasse* minPostkasse() const { return m_minPostkasse.get(); }
    int antMeldingeriGrid() const { return m_antMeldingeriGrid; }
    bool giNyMeldingsVarsel() const { return m_giNyMeldingsVarsel; }

protected:
    void showEvent(QShowEvent* hendelse) override;

private:
    void StringGrid1SetEditText(QTableWidgetItem* celle);
    QString tekst(int rad, int kolonne) const;
    void settTekst(int rad, int kolonne, const QString& tekst);
    // Only the message cell of an unread message or of a new row can be written in (its editor opens
    // as soon as it becomes current).
    void settRedigerbar(int rad);

    std::unique_ptr<Postkasse> m_minPostkasse;
    int m_antMeldingeriGrid = 0;
    bool m_giNyMeldingsVarsel = false;
    bool m_fyller = false;
    // The message of each grid row (row 0 is the first below the header); none for a row typed here.
    QList<std::optional<TGridInfo>> m_info;

    QTableWidget* m_grid = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_avbryt = nullptr;
    QAction* m_action1 = nullptr;
};

// Shows the colleague's mailbox modally for the logged-in employee.
void VisAnnenPostkasse(AnsattPtr ansatt, QWidget* forelder);
