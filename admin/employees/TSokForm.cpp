/*
 * Builds a search dialog over a list handed in from outside and selects the row it finds there.
 * StartSokClick searches from row 0 and closes the dialog on a hit, while SokNeste goes on from
 * the selected row with whatever the text field and check boxes still hold. Both clear the
 * selection, get a row number from Sok and let velg mark it, and they share the hit count in
 * TotaltFunnet. Without a list they do nothing.
 */
#include "admin/employees/TSokForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "admin/employees/Soekeregler.h"
#include "windows/common/Lydsignal.h"

TSokForm::TSokForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SokForm"));
    auto* etikett = new QLabel(QStringLiteral("S&øk etter ord"), this);
    m_sokEtterOrd = new QComboBox(this);
    m_sokEtterOrd->setObjectName(QStringLiteral("ComboBox1"));
    m_sokEtterOrd->setEditable(true);
    // The remembered texts are put in by the search itself, not by Enter in the field.
    m_sokEtterOrd->setInsertPolicy(QComboBox::NoInsert);
    m_sokEtterOrd->setMinimumWidth(260);
    etikett->setBuddy(m_sokEtterOrd);
    m_heleStrenger = new QCheckBox(QStringLiteral("Kun &hele strenger"), this);
    m_skillStoreSmaa = new QCheckBox(QStringLiteral("&Skill mellom små og stor bokstaver"), this);
    m_startSok = new QPushButton(QStringLiteral("S&tart søk"), this);
    m_startSok->setDefault(true);
    m_avbryt = new QPushButton(QStringLiteral("&Avbryt"), this);

    auto* venstre = new QVBoxLayout;
    venstre->addWidget(etikett);
    venstre->addWidget(m_sokEtterOrd);
    venstre->addWidget(m_heleStrenger);
    venstre->addWidget(m_skillStoreSmaa);
    venstre->addStretch();
    auto* knapper = new QVBoxLayout;
    knapper->addWidget(m_startSok);
    knapper->addWidget(m_avbryt);
    knapper->addStretch();
    auto* hoved = new QHBoxLayout(this);
    hoved->addLayout(venstre);
    hoved->addLayout(knapper);

    connect(m_startSok, &QPushButton::clicked, this, &TSokForm::StartSokClick);
    connect(m_avbryt, &QPushButton::clicked, this, &QDialog::reject);
}

int TSokForm::visModalt()
{
    m_sokEtterOrd->setFocus();
    // The text of the last search is still in the field; selecting it lets the first key typed
    // replace it.
    m_sokEtterOrd->lineEdit()->selectAll();
    return visModaltEllerSkript(*this, [this] { reject(); });
}

// A missing list gives -1, the same answer as no hit, so callers need only test for a negative
// row.
int TSokForm::Sok(const QString& Streng, int Start, bool matchCase, bool Partial) const
{
    if (!m_liste)
        return -1;
    return SokIListe(*m_liste, Streng, Start, matchCase, Partial);
}

// The row must exist: topLevelItem gives null outside the list and the item is used unchecked, so
// both callers turn back on a negative row first.
void TSokForm::velg(int rad)
{
    QTreeWidgetItem* item = m_liste->topLevelItem(rad);
    m_liste->setCurrentItem(item);
    // SokNeste goes on from the current item only if it is also selected, so both states are set
    // here.
    item->setSelected(true);
    m_liste->scrollToItem(item);
}

void TSokForm::status(const QString& tekst)
{
    if (m_statuslinje)
        m_statuslinje(tekst);
}

void TSokForm::StartSokClick()
{
    if (!m_liste)
        return;
    const QString tekst = m_sokEtterOrd->currentText();
    m_liste->clearSelection();
    TotaltFunnet = 0;
    status(QString());
    // The last argument is the check box reversed: with "Kun hele strenger" unticked, parts of a
    // string count as hits.
    const int rad = Sok(tekst, 0, m_skillStoreSmaa->isChecked(), !m_heleStrenger->isChecked());
    if (rad < 0) {
        status(QStringLiteral("Ingen forekomst"));
        Pip();
        return;
    }
    velg(rad);
    TotaltFunnet = 1;
    // MatchFixedString alone ignores case; with MatchCaseSensitive "Ola" and "ola" are remembered
    // as two texts, while an exact repeat is not put in again.
    if (m_sokEtterOrd->findText(tekst, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
        m_sokEtterOrd->insertItem(0, tekst);
    // Inserting into the box can change its current entry, so the searched text is put back for
    // SokNeste to read.
    m_sokEtterOrd->setCurrentText(tekst);
    accept();
}

void TSokForm::SokNeste()
{
    if (!m_liste)
        return;
    int start = 0;
    // In a list of 10 rows, selected row 4 gives start 5, and the last row, 9, gives 0. With no
    // selected current item the search also starts at 0.
    if (QTreeWidgetItem* valgt = m_liste->currentItem(); valgt && valgt->isSelected()) {
        const int rad = m_liste->indexOfTopLevelItem(valgt);
        start = rad + 1 >= m_liste->topLevelItemCount() ? 0 : rad + 1;
    }
    // Must come after the start row is worked out, which depends on the selection. After a miss
    // nothing is selected, so the next call begins at row 0.
    m_liste->clearSelection();
    const int rad =
        Sok(m_sokEtterOrd->currentText(), start, m_skillStoreSmaa->isChecked(), !m_heleStrenger->isChecked());
    if (rad < 0) {
        // The count runs from the last StartSokClick: its hit and two more from here make 3 in
        // this message.
        status(QStringLiteral("Ingen forekomst. (Totalt funnet: ") + QString::number(TotaltFunnet) +
               QStringLiteral(")"));
        Pip();
        return;
    }
    velg(rad);
    ++TotaltFunnet;
}

QStringList TSokForm::husketeTekster() const
{
    QStringList tekster;
    for (int i = 0; i < m_sokEtterOrd->count(); ++i)
        tekster << m_sokEtterOrd->itemText(i);
    return tekster;
}
