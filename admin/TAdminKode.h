#pragma once

#include <QDialog>

#include "core/engine/Ansatt.h"
#include "widgets/SkriptbarDialog.h"

class QLineEdit;
class QPushButton;

// The log-in window of the administration program ("Pålogging til Korvanta Admin"): name and
// personal code of an active employee with right 7 or 9.
class TAdminKode : public QDialog, public SkriptbarDialog<TAdminKode> {
    Q_OBJECT
public:
    explicit TAdminKode(QWidget* parent = nullptr);

    // Shows the window until a log-in succeeds (Accepted) or "&Avbryt" is pressed (Rejected).
    int visModalt();

    // The employee the typed name and code belong to, when he may log in: active, right 7 or 9,
    // his code and full name as typed (case ignored). An empty name or code never logs in.
    static AnsattPtr FinnAdministrator(const QString& navn, const QString& kode);
    // The name typed at the last successful log-in on this user account.
    static QString SisteBruker();
    static void LagreSisteBruker(const QString& navn);

    // "&OK": logs in, or counts a failed attempt; the program ends at the wrong-code limit.
    void OKClick();

    AnsattPtr administrator() const { return m_administrator; }
    int FeilKodeTeller = 0;

    QLineEdit* edit1() const { return m_edit1; }
    QLineEdit* edit2() const { return m_edit2; }
    QPushButton* okKnapp() const { return m_ok; }
    QPushButton* avbrytKnapp() const { return m_avbryt; }

protected:
    void showEvent(QShowEvent* hendelse) override;

private:
    QLineEdit* m_edit1 = nullptr;
    QLineEdit* m_edit2 = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_avbryt = nullptr;
    AnsattPtr m_administrator = nullptr;
};
