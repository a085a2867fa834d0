#include "windows/stamping/TForm15.h"

#include <QHBoxLayout>
#include <QPushButton>

TForm15::TForm15(QWidget* parent) : TForm3(parent)
{
    setObjectName(QStringLiteral("Form15"));
    m_visKnapp = new QPushButton(QStringLiteral("&Vis timelisten"), this);
    m_visKnapp->setObjectName(QStringLiteral("VisKnapp"));
    m_knapperad->insertWidget(1, m_visKnapp);
    connect(m_visKnapp, &QPushButton::clicked, this, &TForm15::VisKnappClick);
}

void TForm15::VisKnappClick()
{
    m_visKnappTrykket = true;
    // A plain close: the window's result is the same as a close without an answer, so the
    // caller looks at VisKnappTrykket before it applies its log-out rule.
    done(ResultatLukketAvTimer);
}

void TForm15::utfoer(Handling handling)
{
    if (handling == Handling::TrykkVisTimelisten)
        trykk(m_visKnapp);
    else
        TForm3::utfoer(handling);
}
