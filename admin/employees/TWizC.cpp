/*
 * Builds the page for the new employee's code and three extra rights, and puts back their starting
 * values on request. It checks nothing itself; the choices stay in the widgets and are read
 * through the accessors.
 */
#include "admin/employees/TWizC.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "admin/employees/Ansattdetaljer.h"
#include "admin/employees/Ansattveiviser.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"

TWizC::TWizC(Ansattveiviser& veiviser, QWidget* parent)
    : Ansattveiviserside(veiviser, SideBrukertilgang, QStringLiteral("Brukertilgang"), parent)
{
    setObjectName(QStringLiteral("WizC"));
    auto* boks = new QGroupBox(this);
    auto* l = new QVBoxLayout(boks);
    auto* hjelp =
        new QLabel(QStringLiteral("Fyll inn pin-kode (inntil 4 bokstaver eller tall) og evt. andre tilganger"), boks);
    hjelp->setWordWrap(true);
    l->addWidget(hjelp);
    auto* skjema = new QFormLayout;
    m_kode = new QLineEdit(boks);
    m_kode->setObjectName(QStringLiteral("Kode"));
    m_kode->setMaxLength(MaksKode);
    m_kode->setEchoMode(QLineEdit::Password);
    // The Alt letters on this page are K here and E, B and S on the check boxes, so each reaches
    // one control.
    skjema->addRow(QStringLiteral("&Kode:"), m_kode);
    l->addLayout(skjema);
    m_timeliste = new QCheckBox(QStringLiteral("Timelisten kan &endres"), boks);
    m_sentralbord = new QCheckBox(QStringLiteral("Sentral&bord/forværelse funksjon"), boks);
    m_systemansvarlig = new QCheckBox(QStringLiteral("&Systemansvarlig funksjon"), boks);
    for (QCheckBox* b : {m_timeliste, m_sentralbord, m_systemansvarlig})
        l->addWidget(b);
    m_innhold->addWidget(boks);
}

int TWizC::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

// Overwrites whatever was entered, so it belongs at the start of a new employee and not on a
// return to the page.
void TWizC::DefaultVerdier()
{
    m_kode->clear();
    m_timeliste->setChecked(true);
    m_sentralbord->setChecked(false);
    m_systemansvarlig->setChecked(false);
    const Ansatt* admin = InnloggetAnsatt;
    // Only the caption depends on who is logged in; the box is the same one. With nobody logged in
    // the general caption is used. Both captions keep S as the Alt letter.
    m_systemansvarlig->setText(admin && !HarTilgang(*admin, SystemansvarligTilgang)
                                   ? QStringLiteral("&Systemansvarlig egen avdeling")
                                   : QStringLiteral("&Systemansvarlig funksjon"));
}
