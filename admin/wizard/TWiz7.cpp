/*
 * Asks for the new group's name and ends the wizard. Each showing refreshes the name proposal and,
 * for a copy, the name of the group selected in the administration window's group list. Finish
 * refuses a name already in use, fills in a missing compensation on page 6 and then sets step 0,
 * which ends the page loop as finished.
 */
#include "admin/wizard/TWiz7.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "admin/groups/TJobbMedArbeidstidgrupper.h"
#include "admin/wizard/Arbeidstidveiviser.h"
#include "admin/wizard/TWiz6.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/data/Tegnsett.h"
#include "windows/common/Lesefelt.h"

TWiz7::TWiz7(Arbeidstidveiviser& veiviser, QWidget* parent)
    : Gruppeveiviserside(veiviser, QStringLiteral("Navngi ny arbeidstidgruppe"), parent)
{
    setObjectName(QStringLiteral("Wiz7"));
    auto* boks = new QGroupBox(QStringLiteral("Gi et navn til den nye gruppen"), this);
    auto* f = new QFormLayout(boks);
    m_edit1 = new QLineEdit(boks);
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    m_edit1->setMaxLength(20);
    auto* navn = new QLabel(QStringLiteral("Navn på n&y arbeidstidgruppe"), boks);
    navn->setBuddy(m_edit1);
    f->addRow(navn, m_edit1);
    m_kopierPanel = new QWidget(boks);
    m_kopierPanel->setObjectName(QStringLiteral("KopierPanel"));
    auto* kf = new QFormLayout(m_kopierPanel);
    kf->setContentsMargins(0, 0, 0, 0);
    m_edit2 = new QLineEdit(m_kopierPanel);
    m_edit2->setObjectName(QStringLiteral("Edit2"));
    SettLesefelt(m_edit2, true);
    auto* kopi = new QLabel(QStringLiteral("&Kopier fra arbeidstidgruppe"), m_kopierPanel);
    kopi->setBuddy(m_edit2);
    kf->addRow(kopi, m_edit2);
    f->addRow(m_kopierPanel);
    m_innhold->addWidget(boks);
    // As the last page it turns the base class's button set-up round: Next is off, and Finish is
    // on and takes over as the default button.
    nesteKnapp()->setEnabled(false);
    fullfoerKnapp()->setEnabled(true);
    fullfoerKnapp()->setDefault(true);
    m_kopierPanel->hide();
}

int TWiz7::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

void TWiz7::settKopiPanel(bool vis)
{
    // Remembered for showEvent, which fills in the source group's name; call this before the page
    // is shown, or the panel appears with its old text.
    m_kopi = vis;
    m_kopierPanel->setVisible(vis);
}

void TWiz7::showEvent(QShowEvent* hendelse)
{
    // Must come first: the base class gives Next the focus, and the name field takes it over at
    // the end.
    Veiviserside::showEvent(hendelse);
    TJobbMedArbeidstidgrupper& grupper = m_veiviser.grupper();
    if (m_kopi) {
        const ListPtr valgt = grupper.valgtGruppe();
        // With no group selected the field is emptied, so a name from an earlier showing does not
        // linger.
        m_edit2->setText(valgt ? TekstFraLagret(valgt->Navn) : QString());
    }
    // The text already in the field is the starting point, and the callback lets ForeslaaNavn ask
    // whether a candidate is taken.
    m_edit1->setText(ForeslaaNavn(m_edit1->text(), [&grupper](const QString& t) { return grupper.NavnFinnes(t); }));
    m_edit1->selectAll();
    m_edit1->setFocus();
}

void TWiz7::TilbakeClick()
{
    gaaTil(ForrigeSide(7, m_veiviser.navigasjon()));
}

void TWiz7::FullfoerClick()
{
    if (m_veiviser.grupper().NavnFinnes(m_edit1->text())) {
        Brukergrensesnitt::aktivt().melding(QStringLiteral("Navnet finnes fra før. Velg et annet navn!"));
        // Returning without gaaTil keeps the page open for another name.
        return;
    }
    QComboBox* liste = m_veiviser.wiz6()->godtgjorelse_ComboBox();
    // An index of -1 means nothing is chosen on page 6; it becomes GodtIngen before the run ends.
    if (liste->currentIndex() < 0)
        liste->setCurrentIndex(GodtIngen);
    gaaTil(0);
}
