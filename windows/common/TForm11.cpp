/*
 * Builds a small dialog of a framed caption, a second label, a progress bar and a disabled OK
 * button, all laid out once in the constructor. After that this code changes only the caption; the
 * caller fills the second label, moves the bar and enables the button through the pointers the
 * accessors hand out. All these widgets end up below the dialog in Qt's parent tree, so they are
 * deleted with it and the pointers live no longer than it does.
 */
#include "windows/common/TForm11.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TForm11::TForm11(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form11"));
    // No border icons: the window goes away when the work is done, never by the user's hand.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* ramme = new QFrame(this);
    ramme->setFrameShape(QFrame::Panel);
    ramme->setFrameShadow(QFrame::Raised);
    m_panel = new QLabel(QStringLiteral("Vennligst vent. Lager nye timelister for:"), ramme);
    m_panel->setObjectName(QStringLiteral("Panel1"));
    m_panel->setAlignment(Qt::AlignCenter);

    m_label2 = new QLabel(ramme);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setAlignment(Qt::AlignCenter);
    QFont skrift = m_label2->font();
    skrift.setPointSize(14);
    m_label2->setFont(skrift);
    QPalette farger = m_label2->palette();
    farger.setColor(QPalette::WindowText, Qt::blue);
    m_label2->setPalette(farger);
    // The label starts empty, so the height of one line is reserved and the layout need not jump
    // when a text arrives. This must follow setFont(), because the metrics come from the font in
    // force.
    m_label2->setMinimumHeight(m_label2->fontMetrics().height());

    m_progressBar1 = new QProgressBar(ramme);
    m_progressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // The bar counts in percent.
    m_progressBar1->setRange(0, 100);
    m_progressBar1->setValue(0);
    m_progressBar1->setTextVisible(false);

    auto* rammeOppsett = new QVBoxLayout(ramme);
    rammeOppsett->addWidget(m_panel);
    rammeOppsett->addWidget(m_label2);
    rammeOppsett->addWidget(m_progressBar1);

    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setEnabled(false);
    auto* knapper = new QHBoxLayout;
    knapper->addStretch(1);
    knapper->addWidget(m_ok);
    knapper->addStretch(1);

    auto* oppsett = new QVBoxLayout(this);
    oppsett->addWidget(ramme);
    oppsett->addLayout(knapper);
    resize(360, 170);
}

void TForm11::settOverskrift(const QString& tekst)
{
    m_panel->setText(tekst);
}

QString TForm11::overskrift() const
{
    return m_panel->text();
}
