#pragma once

#include <QDialog>
#include <functional>

#include "core/engine/Ansatt.h"
#include "widgets/SkriptbarDialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

// "Egenskaper for <name>": where an employee sits, who manages him, and the restore of his
// timesheets from a backup copy of the data directory.
class TAnsattEgenskaperForm : public QDialog, public SkriptbarDialog<TAnsattEgenskaperForm> {
    Q_OBJECT
public:
    explicit TAnsattEgenskaperForm(QWidget* parent = nullptr);

    // Fills the pages for the employee and shows the given page (0 "Generelt").
    void Oppsett(AnsattPtr ansatt, int side);
    int visModalt();

    // "&Start gjenoppretting".
    void StartGjenopprettingClick();

    // The folder picker; tests install their own. Gives the folder chosen, or empty.
    using Mappevelger = std::function<QString(QWidget* eier, const QString& tittel, const QString& start)>;
    static void settMappevelger(Mappevelger velger);

    AnsattPtr AnsattP = nullptr;

    QTabWidget* sider() const { return m_sider; }
    QLabel* navn() const { return m_navn; }
    QLabel* plassering() const { return m_plassering; }
    QLabel* internPlassering() const { return m_internPlassering; }
    QLabel* opprettet() const { return m_opprettet; }
    QLabel* sisteInnstempling() const { return m_sisteInnstempling; }
    QListWidget* administratorer() const { return m_administratorer; }
    QLineEdit* backupKatalog() const { return m_backupKatalog; }
    QPushButton* velgMappe() const { return m_velgMappe; }
    QPushButton* startGjenoppretting() const { return m_startGjenoppretting; }

private:
    void velgMappeClick();

    QTabWidget* m_sider = nullptr;
    QLabel* m_navn = nullptr;
    QLabel* m_plassering = nullptr;
    QLabel* m_internPlassering = nullptr;
    QLabel* m_opprettet = nullptr;
    QLabel* m_sisteInnstempling = nullptr;
    QListWidget* m_administratorer = nullptr;
    QLineEdit* m_backupKatalog = nullptr;
    QPushButton* m_velgMappe = nullptr;
    QPushButton* m_startGjenoppretting = nullptr;
};

// Where the restore looks first: the backup copy of the data directory.
extern const char* const StandardBackupKatalog;
