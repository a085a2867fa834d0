#pragma once

#include "admin/wizard/Veiviserside.h"

class Arbeidstidveiviser;

// A page of the new-group wizard, which asks the wizard about the other pages' answers.
class Gruppeveiviserside : public Veiviserside {
    Q_OBJECT
public:
    Gruppeveiviserside(Arbeidstidveiviser& veiviser, const QString& tittel, QWidget* parent = nullptr);

protected:
    Arbeidstidveiviser& m_veiviser;
};
