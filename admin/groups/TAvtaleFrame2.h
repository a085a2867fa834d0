#pragma once

#include <QWidget>

#include "admin/groups/Vakttabell.h"

class List;
class QCheckBox;
class QComboBox;
class QLineEdit;

// On-call scheme II of the agreement: counter duty outside ordinary hours.
class TAvtaleFrame2 : public QWidget {
    Q_OBJECT
public:
    explicit TAvtaleFrame2(QWidget* parent = nullptr);

    void vis(const List& gruppe);
    // Reads every entry into the group when the scheme is active; throws Ugyldigfelt.
    void les(List& gruppe) const;
    bool aktiv() const;

    QCheckBox* VaktordningAktivCheckBox = nullptr;
    QLineEdit* StartVaktKodeEdit = nullptr;
    QCheckBox* SummerOgTimerCheckBox = nullptr;
    QLineEdit* GodtgjorelseProsentEdit = nullptr;
    QComboBox* GodtgjorelseTypeComboBox = nullptr;
    Vakttabell tabell;
};
