/*
 * Hands title and parent on to the base page and keeps a reference to the wizard, which must
 * outlive the page.
 */
#include "admin/wizard/Gruppeveiviserside.h"

#include "admin/wizard/Arbeidstidveiviser.h"

Gruppeveiviserside::Gruppeveiviserside(Arbeidstidveiviser& veiviser, const QString& tittel, QWidget* parent)
    : Veiviserside(veiviser, tittel, parent), m_veiviser(veiviser)
{}
