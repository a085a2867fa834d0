#pragma once

#include <QObject>
#include <functional>

class QTreeWidget;
class TJobbMedAnsatte;

// Groups dragged from the group list onto the employee window: onto an employee row (which becomes
// the only selection) or onto the main or time-limited period list they open the attach dialog;
// anything else is refused.
class Ansattslipp : public QObject {
    Q_OBJECT
public:
    using Tilknytning = std::function<void(int vindu, int operasjon)>;
    Ansattslipp(TJobbMedAnsatte& ansatte, QTreeWidget* gruppeliste, Tilknytning tilknytning, QObject* parent);

protected:
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;

private:
    TJobbMedAnsatte& m_ansatte;
    QTreeWidget* m_gruppeliste;
    Tilknytning m_tilknytning;
};
