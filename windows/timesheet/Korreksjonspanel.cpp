/*
 * Shows the month's corrections as rows of text and lets them be added, changed, deleted and
 * saved. Each button's work goes through Utfoer, asks the surrounding window's callbacks in m_vert
 * and, for a new or changed line, the shared correction window in Aktiv. A change ends in
 * merkEndret, which turns Save on and tells the window; the panel itself writes no file.
 * SettTilgang decides which buttons work and is to be called again whenever the rights, the lock
 * or the installed correction window change.
 */
#include "windows/timesheet/Korreksjonspanel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "windows/common/Vindusgrensesnitt.h"
#include "windows/timesheet/Korreksjonslinjer.h"

namespace {

// One correction window shared by all panels. As a local static it is made on first use, so it can
// be installed before any panel exists.
Korreksjonspanel::Redigering& Aktiv()
{
    static Korreksjonspanel::Redigering redigering;
    return redigering;
}

} // namespace

void Korreksjonspanel::SettRedigering(Redigering redigering)
{
    Aktiv() = std::move(redigering);
}

bool Korreksjonspanel::HarRedigering()
{
    return static_cast<bool>(Aktiv());
}

Korreksjonspanel::Korreksjonspanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelManuelleEndringer"));
    auto* oppsett = new QVBoxLayout(this);
    oppsett->setContentsMargins(4, 2, 4, 2);
    oppsett->setSpacing(2);
    m_overskrift = new QLabel(QStringLiteral("Manuelle korrigeringer"), this);
    m_verktoey = new QToolBar(this);
    m_verktoey->setObjectName(QStringLiteral("ToolBarManuelleKorrigeringer"));
    m_verktoey->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Makes a button whose click runs through Utfoer. m_vert is looked up at the click, not here,
    // so SettVert may be called after construction.
    auto knapp = [this](const QString& tekst, const QString& navn, std::function<void()> arbeid) {
        QAction* h = m_verktoey->addAction(tekst);
        h->setObjectName(navn);
        connect(h, &QAction::triggered, this, [this, arbeid] { Utfoer(arbeid); });
        return h;
    };
    m_ny = knapp(QStringLiteral("Ny linje"), QStringLiteral("NySpeedButton"), [this] { NySpeedButtonClick(); });
    m_endre = knapp(QStringLiteral("Endre"), QStringLiteral("EndreSpeedButton"), [this] { EndreSpeedButtonClick(); });
    m_slett = knapp(QStringLiteral("Slett"), QStringLiteral("SlettSpeedButton"), [this] { SlettSpeedButtonClick(); });
    m_lagre = knapp(QStringLiteral("Lagre"), QStringLiteral("LagreSpeedButton"), [this] { LagreSpeedButtonClick(); });
    // Reachable with Tab as well, so the panel works without a mouse.
    for (QAction* h : {m_ny, m_endre, m_slett, m_lagre})
        if (QWidget* w = m_verktoey->widgetForAction(h))
            w->setFocusPolicy(Qt::TabFocus);
    auto* topp = new QHBoxLayout;
    topp->addWidget(m_overskrift);
    topp->addWidget(m_verktoey);
    topp->addStretch(1);
    oppsett->addLayout(topp);

    m_liste = new QTableWidget(0, Korreksjonslinjer::Kolonner, this);
    m_liste->setObjectName(QStringLiteral("ListViewManuelleKorrigeringer"));
    m_liste->setHorizontalHeaderLabels(Korreksjonslinjer::Overskrifter());
    m_liste->verticalHeader()->hide();
    m_liste->verticalHeader()->setDefaultSectionSize(18);
    m_liste->setShowGrid(true);
    m_liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_liste->setWordWrap(false);
    m_liste->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_liste->resizeColumnsToContents();
    oppsett->addWidget(m_liste, 1);
    // Passes false so that the line can be opened for viewing even when "Endre" is off.
    connect(m_liste, &QTableWidget::cellDoubleClicked, this,
            [this] { Utfoer([this] { EndreSpeedButtonClick(false); }); });
    SettTilgang(false, false);
    // SettTilgang turns Save off only for a locked day, so it has to be done here for a new panel.
    m_lagre->setEnabled(false);
}

// Without a callback from the window the work runs directly, so the panel also works on its own.
void Korreksjonspanel::Utfoer(const std::function<void()>& arbeid)
{
    if (m_vert.utfoer)
        m_vert.utfoer(arbeid);
    else
        arbeid();
}

void Korreksjonspanel::SettTilgang(bool rett7, bool sperret)
{
    m_rett7 = rett7;
    m_sperret = sperret;
    // A new or changed line needs the correction window; the program that has one installs it.
    m_ny->setEnabled(rett7 && !sperret && HarRedigering());
    m_endre->setEnabled(rett7 && !sperret && HarRedigering());
    m_slett->setEnabled(rett7 && !sperret);
    // A lock turns Save off, but lifting the lock does not turn it on again; that takes
    // SettLagreAktiv.
    if (sperret)
        m_lagre->setEnabled(false);
}

// Replaces all rows. It neither touches Save nor reports a change, since filling the list is not
// an edit by the user.
void Korreksjonspanel::Fyll(const QList<QStringList>& linjer)
{
    m_liste->setUpdatesEnabled(false);
    m_liste->setRowCount(0);
    for (const QStringList& l : linjer)
        leggTilLinje(l);
    m_liste->resizeColumnsToContents();
    m_liste->setUpdatesEnabled(true);
}

QList<QStringList> Korreksjonspanel::Linjer() const
{
    QList<QStringList> linjer;
    for (int r = 0; r < m_liste->rowCount(); ++r)
        linjer << linje(r);
    return linjer;
}

bool Korreksjonspanel::LagreAktiv() const
{
    return m_lagre->isEnabled();
}

void Korreksjonspanel::SettLagreAktiv(bool paa)
{
    // A locked day wins over a request to turn Save on.
    m_lagre->setEnabled(paa && !m_sperret);
}

// Puts an item in every cell before any text is set; settLinje and linje use the items without
// checking for null.
void Korreksjonspanel::leggTilLinje(const QStringList& l)
{
    const int rad = m_liste->rowCount();
    m_liste->insertRow(rad);
    for (int k = 0; k < Korreksjonslinjer::Kolonner; ++k)
        m_liste->setItem(rad, k, new QTableWidgetItem);
    settLinje(rad, l);
}

// Blanks the columns a short line lacks, so no text from the row's earlier content remains.
void Korreksjonspanel::settLinje(int rad, const QStringList& l)
{
    for (int k = 0; k < Korreksjonslinjer::Kolonner; ++k)
        m_liste->item(rad, k)->setText(k < l.size() ? l[k] : QString());
}

QStringList Korreksjonspanel::linje(int rad) const
{
    QStringList l;
    for (int k = 0; k < Korreksjonslinjer::Kolonner; ++k)
        l << m_liste->item(rad, k)->text();
    return l;
}

// The common end of adding, changing and deleting; call it after the list has been altered, as the
// window may read the lines when told.
void Korreksjonspanel::merkEndret()
{
    m_liste->resizeColumnsToContents();
    SettLagreAktiv(true);
    if (m_vert.endret)
        m_vert.endret();
}

void Korreksjonspanel::NySpeedButtonClick()
{
    // The button state is checked here as well because the method is public and can be called
    // without a click. It also ensures that a correction window is installed, as calling an empty
    // Aktiv would throw. The day row is asked last, and a refusal there stops the work.
    if (!m_ny->isEnabled() || (m_vert.forlatRad && !m_vert.forlatRad()))
        return;
    const auto svar = Aktiv()(1, m_rett7, *m_liste);
    if (!svar)
        return;
    const QString idag = m_vert.idag ? m_vert.idag() : QString();
    const QString bruker = m_vert.bruker ? m_vert.bruker() : QString();
    // Date and user in front of the fourteen answered texts make up the sixteen columns.
    leggTilLinje(QStringList{idag, bruker} + *svar);
    m_liste->selectRow(m_liste->rowCount() - 1);
    merkEndret();
}

void Korreksjonspanel::EndreSpeedButtonClick(bool fraKnapp)
{
    // A double click opens the line for whoever sees the panel; without the right to change it, or
    // on a locked day, the correction window only shows it.
    if (fraKnapp ? !m_endre->isEnabled() : !HarRedigering())
        return;
    if (fraKnapp && m_vert.forlatRad && !m_vert.forlatRad())
        return;
    const int rad = m_liste->currentRow();
    // A table can have a current row with nothing selected, so both are checked before a line is
    // opened.
    if (rad < 0 || m_liste->selectedItems().isEmpty())
        return;
    const QStringList gammel = linje(rad);
    const bool kanEndre = m_rett7 && !m_sperret;
    // The correction window is told whether changes are allowed, but its answer is also dropped
    // below when they are not, so a line opened for viewing stays as it was.
    const auto svar = Aktiv()(2, kanEndre, *m_liste);
    if (!svar || !kanEndre)
        return;
    const QString bruker = m_vert.bruker ? m_vert.bruker() : QString();
    // The line keeps its original date, while "Endret av" becomes whoever is logged in now.
    settLinje(rad, QStringList{gammel.value(0), bruker} + *svar);
    merkEndret();
}

void Korreksjonspanel::SlettSpeedButtonClick()
{
    if (!m_slett->isEnabled() || (m_vert.forlatRad && !m_vert.forlatRad()))
        return;
    const int rad = m_liste->currentRow();
    if (rad < 0 || m_liste->selectedItems().isEmpty())
        return;
    // Asked only once a row is known to be selected; a no leaves both the list and Save as they
    // were.
    if (!Vindusgrensesnitt::spoerMedTittel(QStringLiteral("Vil du slette denne korrigeringen?"),
                                           QStringLiteral("SLETTE KORRIGERING"), false))
        return;
    m_liste->removeRow(rad);
    merkEndret();
}

// Leaves the button on after the call; SettLagreAktiv(false) or a locked day turns it off.
void Korreksjonspanel::LagreSpeedButtonClick()
{
    if (!m_lagre->isEnabled() || !m_vert.lagre)
        return;
    m_vert.lagre();
}
