/*
 * Asks a question with up to four buttons and returns the number of the one pressed. The answer
 * travels through m_svar and not through the dialog's result code.
 */
#include "admin/groups/TTAllDlgForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TTAllDlgForm::TTAllDlgForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TAllDlgForm"));
    setWindowTitle(QStringLiteral("Korvanta Admin"));
    auto* l = new QVBoxLayout(this);
    m_label1 = new QLabel(this);
    m_label2 = new QLabel(this);
    m_label2->setWordWrap(true);
    l->addWidget(m_label1);
    l->addWidget(m_label2);
    auto* knapper = new QHBoxLayout;
    const QString tekst[4] = {QStringLiteral("&Ja"), QStringLiteral("Ja til a&lt"), QStringLiteral("&Nei"),
                              QStringLiteral("&Avbryt")};
    // The answers count from 1 and the array from 0; n is captured by value so that each button
    // keeps its own number.
    for (int n = 1; n <= 4; ++n) {
        m_knapp[n - 1] = new QPushButton(tekst[n - 1], this);
        knapper->addWidget(m_knapp[n - 1]);
        connect(m_knapp[n - 1], &QPushButton::clicked, this, [this, n] { BitBtnClick(n); });
    }
    m_knapp[0]->setDefault(true);
    l->addLayout(knapper);
}

void TTAllDlgForm::BitBtnClick(int n)
{
    // No and cancel also close with accept(), so the result code does not tell the answers apart.
    m_svar = n;
    accept();
}

int TTAllDlgForm::Spoer(const QString& linje1, const QString& linje2, bool jaTilAlt)
{
    m_label1->setText(linje1);
    m_label1->setVisible(!linje1.isEmpty());
    m_label2->setText(linje2);
    m_knapp[1]->setVisible(jaTilAlt);
    // Set before showing, so that Esc or the close button counts as cancel and an earlier answer
    // is not returned again.
    m_svar = 4;
    visModaltEllerSkript(*this, [this] { reject(); });
    return m_svar;
}
