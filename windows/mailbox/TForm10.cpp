/*
 * A dialog with two telephone fields, used both for editing and for mere reading. The caller picks
 * the mode with settRedigerbar(), runs visModalt() and then asks godkjent(). The answer lives in a
 * hidden check box, which is cleared before each showing, ticked by Button1Click() and cleared by
 * Button2Click(). Nothing is saved here; that is up to the caller.
 */
#include "windows/mailbox/TForm10.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "windows/common/Lesefelt.h"

TForm10::TForm10(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form10"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_edit1 = new QLineEdit(this);
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    m_edit1->setToolTip(QStringLiteral("Internt telefonnummer"));
    // The same limit of 12 as in LagreTelefon(), so that the user sees the end of the room while
    // typing.
    m_edit1->setMaxLength(12);
    m_edit2 = new QLineEdit(this);
    m_edit2->setObjectName(QStringLiteral("Edit2"));
    m_edit2->setToolTip(QStringLiteral("Ute av kontoret telefon"));
    m_edit2->setMaxLength(12);
    auto* etikett1 = new QLabel(QStringLiteral("Telefonnummer &1:"), this);
    etikett1->setBuddy(m_edit1);
    auto* etikett2 = new QLabel(QStringLiteral("&Telefonnummer &2:"), this);
    etikett2->setBuddy(m_edit2);
    auto* felt = new QFormLayout;
    felt->addRow(etikett1, m_edit1);
    felt->addRow(etikett2, m_edit2);

    // The result the caller reads: checked for "&OK".
    m_checkBox1 = new QCheckBox(this);
    m_checkBox1->setObjectName(QStringLiteral("CheckBox1"));
    m_checkBox1->hide();

    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setDefault(true);
    m_avbryt = new QPushButton(QStringLiteral("&Avbryt"), this);
    connect(m_ok, &QPushButton::clicked, this, &TForm10::Button1Click);
    connect(m_avbryt, &QPushButton::clicked, this, &TForm10::Button2Click);
    auto* knapper = new QHBoxLayout;
    knapper->addStretch(1);
    knapper->addWidget(m_ok);
    knapper->addWidget(m_avbryt);

    auto* oppsett = new QVBoxLayout(this);
    oppsett->addLayout(felt);
    oppsett->addLayout(knapper);
}

// Without editing, OK is disabled as well, which leaves Avbryt as the button to close with.
void TForm10::settRedigerbar(bool ja)
{
    SettLesefelt(m_edit1, !ja);
    SettLesefelt(m_edit2, !ja);
    m_ok->setEnabled(ja);
}

int TForm10::visModalt()
{
    // Without this, an OK from an earlier showing could pass for the answer to this one.
    m_checkBox1->setChecked(false);
    return visModaltEllerSkript(*this, [this] { Button2Click(); });
}

bool TForm10::godkjent() const
{
    return m_checkBox1->isChecked();
}

void TForm10::Button1Click()
{
    // A disabled button sends no click, but a direct call of the handler must not approve a
    // read-only window either.
    if (!m_ok->isEnabled())
        return;
    m_checkBox1->setChecked(true);
    accept();
}

void TForm10::Button2Click()
{
    m_checkBox1->setChecked(false);
    reject();
}

void TForm10::showEvent(QShowEvent* hendelse)
{
    QDialog::showEvent(hendelse);
    // Set at each showing, since a dialog used again would otherwise keep the focus where it was
    // left.
    m_edit1->setFocus();
}
