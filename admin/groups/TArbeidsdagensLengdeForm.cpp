/*
 * Builds the dialog that settles how much must be worked before imposed overtime may start:
 * automatic, or a minimum in hours and minutes. The two radio buttons decide whether the number
 * fields count, and RadioButtonClick keeps the fields' enabled state in step with them. The
 * constructor ends in the default choice; a caller with a stored minimum puts it in with
 * VisMinimum, runs visModalt and then reads the answer with valgtMinimum. The dialog stores
 * nothing itself.
 */
#include "admin/groups/TArbeidsdagensLengdeForm.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "admin/groups/Avtaleregler.h"
#include "core/data/DatoKlokke.h"

TArbeidsdagensLengdeForm::TArbeidsdagensLengdeForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ArbeidsdagensLengdeForm"));
    setWindowTitle(QStringLiteral("Bestem arbeidsdagens lengde før overtid kan benyttes"));
    auto* hoved = new QVBoxLayout(this);
    m_radioButton1 =
        new QRadioButton(QStringLiteral("Automatisk utifra definert normalarbeidstid for arbeidstidgruppen"), this);
    m_radioButton1->setObjectName(QStringLiteral("RadioButton1"));
    m_radioButton2 =
        new QRadioButton(QStringLiteral("Minimum antall timer som må arbeides før pålagt overtid kan benyttes"), this);
    m_radioButton2->setObjectName(QStringLiteral("RadioButton2"));
    auto* gruppe = new QButtonGroup(this);
    gruppe->addButton(m_radioButton1);
    gruppe->addButton(m_radioButton2);
    m_spinEdit1 = new QSpinBox(this);
    m_spinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    m_spinEdit1->setRange(0, 23);
    m_spinEdit2 = new QSpinBox(this);
    m_spinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    m_spinEdit2->setRange(0, 60);
    m_spinEdit2->setSingleStep(5);
    hoved->addWidget(m_radioButton1);
    hoved->addWidget(m_radioButton2);
    auto* tid = new QGridLayout;
    tid->addWidget(m_spinEdit1, 0, 0);
    tid->addWidget(new QLabel(QStringLiteral("timer"), this), 0, 1);
    tid->addWidget(m_spinEdit2, 0, 2);
    tid->addWidget(new QLabel(QStringLiteral("minutter"), this), 0, 3);
    hoved->addLayout(tid);
    auto* merk = new QLabel(QStringLiteral("Merk: Regel om minimum timer før overtidsberegning kan startes, gjelder "
                                           "ikke for helgedager og definerte fridager."),
                            this);
    merk->setWordWrap(true);
    hoved->addWidget(merk);
    auto* knapper = new QDialogButtonBox(this);
    knapper->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("OK"));
    knapper->addButton(QStringLiteral("&Avbryt"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("Avbryt"));
    connect(knapper, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knapper, &QDialogButtonBox::rejected, this, &QDialog::reject);
    hoved->addWidget(knapper);
    // clicked is sent for the user's clicks and not for setChecked, so DefaultVerdier and
    // VisMinimum call RadioButtonClick themselves.
    connect(m_radioButton1, &QRadioButton::clicked, this, &TArbeidsdagensLengdeForm::RadioButtonClick);
    connect(m_radioButton2, &QRadioButton::clicked, this, &TArbeidsdagensLengdeForm::RadioButtonClick);
    // Must come last, since it writes to both radio buttons and both number fields.
    DefaultVerdier();
}

void TArbeidsdagensLengdeForm::DefaultVerdier()
{
    m_radioButton1->setChecked(true);
    m_spinEdit1->setValue(7);
    m_spinEdit2->setValue(30);
    RadioButtonClick();
}

void TArbeidsdagensLengdeForm::VisMinimum(double timer)
{
    int t = 0;
    int m = 0;
    // The stored value is decimal hours: 7.5 stands for 7 hours and 30 minutes.
    TimerTilTimeOgMinutt(timer, t, m);
    m_radioButton2->setChecked(true);
    RadioButtonClick();
    // Set after RadioButtonClick, so that its change of 60 to 55 works on the old minutes and not
    // on those just loaded.
    m_spinEdit1->setValue(t);
    m_spinEdit2->setValue(m);
}

void TArbeidsdagensLengdeForm::RadioButtonClick()
{
    const bool minimum = m_radioButton2->isChecked();
    m_spinEdit1->setEnabled(minimum);
    m_spinEdit2->setEnabled(minimum);
    // The minute field accepts 60; when a choice is made with 60 in it, it drops to 55, the last
    // step of five below a full hour.
    if (m_spinEdit2->value() == 60)
        m_spinEdit2->setValue(55);
}

int TArbeidsdagensLengdeForm::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

double TArbeidsdagensLengdeForm::valgtMinimum() const
{
    // The fields keep their numbers while disabled, so the radio button's state goes along to tell
    // whether they count.
    return ArbeidsdagensLengde(m_radioButton2->isChecked(), m_spinEdit1->value(), m_spinEdit2->value());
}
