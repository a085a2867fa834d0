#pragma once

#include <QWidget>

#include "admin/groups/Vakttabell.h"

class List;
class QCheckBox;
class QComboBox;
class QLineEdit;

// On-call scheme I of the agreement: duty with standby at home, with call-outs.
class TAvtaleFrame1 : public QWidget {
    Q_OBJECT
public:
    explicit TAvtaleFrame1(QWidget* parent = nullptr);

    void vis(const List& gruppe);
    // Reads every entry into the group when the scheme is active; throws Ugyldigfelt.
    void les(List& gruppe) const;
    bool aktiv() const;

    QCheckBox* VaktordningAktivCheckBox = nullptr;
    QLineEdit* StartVaktKodeEdit = nullptr;
    QLineEdit* StartUtkallingKodeEdit = nullptr;
    QLineEdit* FridagEkstraAvspaseringEdit = nullptr;
    QLineEdit* VaktTimerPrTimeEdit = nullptr;
    QLineEdit* ProsentTilAvspaseringEdit = nullptr;
    QComboBox* ResterendeTimerTilComboBox = nullptr;
    QComboBox* TimerUtkallingLeggesTilComboBox = nullptr;
    Vakttabell tabell;
};

// The places on-call hours can be credited to.
QStringList Timedestinasjoner();
