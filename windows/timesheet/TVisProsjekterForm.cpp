/*
 * Shows the hours an employee has on each project in a year as a read-only table. The constructor
 * makes the columns and their headings, with a text, a sum and the twelve months. Init lets
 * Prosjektoversikt collect the lines and replaces the cells, and it has to run before the window
 * is shown with content. Printing uses the grid as it stands, headed by the employee and year Init
 * kept.
 */
#include "windows/timesheet/TVisProsjekterForm.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/TProsjekt.h"
#include "windows/common/Kontrollverktoy.h"
#include "windows/common/Vindusplassering.h"
#include "windows/print/Rutenettutskrift.h"
#include "windows/timesheet/Prosjektoversikt.h"

TVisProsjekterForm::TVisProsjekterForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("VisProsjekterForm"));
    setWindowTitle(Oppsett.PROSJEKT_VISPROSJEKTER_OVERSKRIFT1);
    auto* kolonne = new QVBoxLayout(this);
    kolonne->setContentsMargins(6, 6, 6, 0);

    m_sider = new QTabWidget(this);
    m_sider->setObjectName(QStringLiteral("PageControl1"));
    // MinsteRadantall includes the header, which the table widget keeps apart from its rows, hence
    // one less.
    m_grid = new QTableWidget(Prosjektoversikt::MinsteRadantall - 1, Prosjektoversikt::Kolonner, m_sider);
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    QStringList overskrift{Oppsett.PROSJEKT_VISPROSJEKTER_TEKST, QStringLiteral("Sum")};
    for (int m = 1; m <= 12; ++m)
        overskrift << MaanedNavn(m).left(3);
    m_grid->setHorizontalHeaderLabels(overskrift);
    m_grid->setColumnWidth(0, 384);
    m_grid->setColumnWidth(1, 64);
    for (int k = 2; k < Prosjektoversikt::Kolonner; ++k)
        m_grid->setColumnWidth(k, 44);
    m_sider->addTab(m_grid, Oppsett.PROSJEKT_VISPROSJEKTER_OVERSKRIFT2);
    kolonne->addWidget(m_sider, 1);

    const SkrivUtOkFot fot = LagSkrivUtOkFot(this, kolonne);
    m_skrivUt = fot.skrivUt;
    m_ok = fot.ok;
    m_status = fot.panel1;

    connect(m_ok, &QPushButton::clicked, this, &TVisProsjekterForm::OKBtnClick);
    connect(m_skrivUt, &QPushButton::clicked, this, &TVisProsjekterForm::Button2Click);
    resize(1040, 480);
}

// AP must not be null, since it is dereferenced here, and it must stay valid afterwards for the
// print heading.
void TVisProsjekterForm::Init(AnsattPtr AP, int Aarstall)
{
    m_ansattP = AP;
    m_aa = Aarstall;
    setWindowTitle(Oppsett.PROSJEKT_VISPROSJEKTER_OVERSKRIFT1 + u' ' + QString::number(Aarstall));
    m_sider->setTabText(0, Oppsett.PROSJEKT_VISPROSJEKTER_OVERSKRIFT2);
    Prosjektoversikt oversikt;
    oversikt.Init(*AP, Aarstall, Prosjekter.PStringList);
    const QList<QStringList> rader = oversikt.Rader();
    // Deletes the old cells but keeps the headings. Without it, a shorter list would leave lines
    // of the former employee or year below the new ones.
    m_grid->clearContents();
    // Radantall counts the header too. Rows beyond the project lines stay without items and show
    // as blank.
    m_grid->setRowCount(Prosjektoversikt::Radantall(int(rader.size())) - 1);
    for (int r = 0; r < rader.size(); ++r)
        for (int k = 0; k < Prosjektoversikt::Kolonner; ++k) {
            // Each line must have a text for every column, since it is indexed without a length
            // check. The table takes over the new item in setItem.
            auto* celle = new QTableWidgetItem(rader[r][k]);
            if (k > 0)
                celle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_grid->setItem(r, k, celle);
        }
}

bool TVisProsjekterForm::visModalt()
{
    SentrerPaaForelder(this);
    return visModaltEllerSkript(*this, [this] { reject(); }) == QDialog::Accepted;
}

void TVisProsjekterForm::showEvent(QShowEvent* hendelse)
{
    QDialog::showEvent(hendelse);
    m_grid->setFocus();
}

void TVisProsjekterForm::OKBtnClick()
{
    accept();
}

void TVisProsjekterForm::Button2Click()
{
    SkrivUtRutenett(*m_grid,
                    QStringLiteral("Prosjektoversikt for ") + (m_ansattP ? HentFulltNavn(*m_ansattP) : QString()) +
                        QStringLiteral(" År: ") + QString::number(m_aa),
                    this);
}
