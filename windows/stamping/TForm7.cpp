/*
 * Asks for a clock time that is held twice: in two spin edits for hours and minutes and in three
 * large spinners, visible only with the touch screen setting. The spin edits hold the value that
 * is read; SpinEditChange copies it to the spinners and SpinnerChange copies it back.
 * Standardverdi belongs before each showing, since it sets the wording and the start time and
 * clears the cancel flag. visModalt then shows the dialog, and Hentklokkeslett gives the time,
 * after a cancel too, so the flag has to be checked separately.
 */
#include "windows/stamping/TForm7.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"

namespace {

// Clock times read best with two digits in each field: 08 : 05, 00 : 00.
class TosifretSpinBox final : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    QString textFromValue(int verdi) const override { return QStringLiteral("%1").arg(verdi, 2, 10, QLatin1Char('0')); }
};

// The upper limit also picks the format: 23 gets the padded two-digit box, 5 and 9 a plain one.
QSpinBox* LagSpinner(QWidget* eier, int maks, const QFont& skrift)
{
    // The hours column shows two digits; each minutes column is one digit.
    auto* spinner = maks > 9 ? new TosifretSpinBox(eier) : new QSpinBox(eier);
    spinner->setRange(0, maks);
    // Each spinner wraps on its own without a carry: with the minutes at 59, one step up on the
    // last digit gives 50, and neither the tens nor the hour moves.
    spinner->setWrapping(true);
    spinner->setAlignment(Qt::AlignCenter);
    spinner->setFont(skrift);
    spinner->setMinimumWidth(70);
    return spinner;
}

} // namespace

TForm7::TForm7(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_memo1 = new QPlainTextEdit(this);
    m_memo1->setObjectName(QStringLiteral("Memo1"));
    m_memo1->setReadOnly(true);
    // Without focus the text is skipped by the Tab key, and typing goes to the time fields.
    m_memo1->setFocusPolicy(Qt::NoFocus);
    m_memo1->setFrameShape(QFrame::NoFrame);
    m_memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_memo1->setFixedHeight(m_memo1->fontMetrics().lineSpacing() * 4 + 12);
    {
        QPalette p = m_memo1->palette();
        p.setColor(QPalette::Base, palette().color(QPalette::Window));
        m_memo1->setPalette(p);
    }

    m_spinEdit1 = new TosifretSpinBox(this);
    m_spinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    m_spinEdit1->setRange(0, 23);
    m_spinEdit2 = new TosifretSpinBox(this);
    m_spinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    m_spinEdit2->setRange(0, 59);
    for (QSpinBox* felt : {m_spinEdit1, m_spinEdit2}) {
        felt->setDisplayIntegerBase(10);
        felt->setMinimumWidth(60);
    }

    QFont stor = font();
    stor.setPointSize(stor.pointSize() * 2);
    m_spinner1 = LagSpinner(this, 23, stor);
    m_spinner1->setObjectName(QStringLiteral("AdvSmoothSpinner1"));
    m_spinner2Tiere = LagSpinner(this, 5, stor);
    m_spinner2Tiere->setObjectName(QStringLiteral("AdvSmoothSpinner2"));
    m_spinner2Enere = LagSpinner(this, 9, stor);
    m_kolonLabel = new QLabel(QStringLiteral(":"), this);
    m_kolonLabel->setObjectName(QStringLiteral("KolonLabel"));
    m_kolonLabel->setFont(stor);
    // The spinners are created and connected even when hidden, so the handlers can use them
    // without null checks. The setting is read here only; a later change shows in the next dialog
    // constructed.
    const bool beroering = Oppsett.TOUCHSCREEN;
    for (QWidget* w : {static_cast<QWidget*>(m_spinner1), static_cast<QWidget*>(m_spinner2Tiere),
                       static_cast<QWidget*>(m_spinner2Enere), static_cast<QWidget*>(m_kolonLabel)})
        w->setVisible(beroering);

    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setDefault(true);
    m_avbrytKnapp = new QPushButton(QStringLiteral("&Avbryt"), this);
    // OK leaves m_avbryt alone, so it keeps the false that Standardverdi gave it.
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_avbrytKnapp, &QPushButton::clicked, this, &TForm7::reject);

    connect(m_spinEdit1, &QSpinBox::valueChanged, this, &TForm7::SpinEditChange);
    connect(m_spinEdit2, &QSpinBox::valueChanged, this, &TForm7::SpinEditChange);
    connect(m_spinner1, &QSpinBox::valueChanged, this, &TForm7::SpinnerChange);
    connect(m_spinner2Tiere, &QSpinBox::valueChanged, this, &TForm7::SpinnerChange);
    connect(m_spinner2Enere, &QSpinBox::valueChanged, this, &TForm7::SpinnerChange);

    auto* felt = new QHBoxLayout;
    felt->addWidget(new QLabel(QStringLiteral("Timer:"), this));
    felt->addWidget(m_spinEdit1);
    felt->addSpacing(12);
    felt->addWidget(new QLabel(QStringLiteral("Minutter:"), this));
    felt->addWidget(m_spinEdit2);
    felt->addStretch(1);

    auto* spinnere = new QHBoxLayout;
    spinnere->addStretch(1);
    spinnere->addWidget(m_spinner1);
    spinnere->addWidget(m_kolonLabel);
    spinnere->addWidget(m_spinner2Tiere);
    spinnere->addWidget(m_spinner2Enere);
    spinnere->addStretch(1);

    auto* knapper = new QHBoxLayout;
    knapper->addStretch(1);
    knapper->addWidget(m_ok);
    knapper->addWidget(m_avbrytKnapp);

    auto* oppsett = new QVBoxLayout(this);
    oppsett->addWidget(m_memo1);
    oppsett->addLayout(felt);
    oppsett->addLayout(spinnere);
    oppsett->addLayout(knapper);
    // The window follows the layout's size hint and can't be resized by the user.
    oppsett->setSizeConstraint(QLayout::SetFixedSize);
    m_memo1->setMinimumWidth(320);
}

// An empty tekst asks for the start of paid absence; otherwise tekst is placed in a sentence about
// the previous working day and the end of that day is asked for.
void TForm7::Standardverdi(const QString& tekst, double standardtid)
{
    m_avbryt = false;
    if (tekst.isEmpty()) {
        setWindowTitle(QStringLiteral("Start betalt fravær"));
        m_memo1->setPlainText(QStringLiteral("Oppgi klokkeslett for start av betalt fravær\n"
                                             "f.eks møte i begynnelsen av dagen."));
    } else {
        setWindowTitle(QStringLiteral("Avslutte betalt fravær"));
        m_memo1->setPlainText(QStringLiteral("Forrige arbeidsdag ") + tekst +
                              QStringLiteral("\nstemplet du deg ut med betalt fravær.\nOppgi klokkeslett for\n"
                                             "arbeidstidens slutt:"));
    }
    const QString siffer = TimerTekstMedSkille(standardtid, QString());
    // Hours are the first two characters and minutes the last two, so "0830" gives 8 and 30. The
    // leading zero matters: "830" would give 83, which the range cuts to 23.
    m_spinEdit1->setValue(siffer.left(2).toInt());
    m_spinEdit2->setValue(siffer.right(2).toInt());
    // setValue emits nothing when the value is unchanged, so the spinners are brought in line by a
    // direct call.
    SpinEditChange();
}

// The minutes go in as hundredths, 8 and 30 as 8.30, and TimeMinTilDesimal converts from that
// form. Dividing by 100.0 matters, as integer division would drop the minutes.
double TForm7::Hentklokkeslett() const
{
    return TimeMinTilDesimal(m_spinEdit1->value() + m_spinEdit2->value() / 100.0);
}

// Minutes 47 become 4 and 7. The blockers keep SpinnerChange from running on a half-set pair:
// going from 09 to 10 it would see the new tens with the old last digit and write 19 into the
// minute field for a moment.
void TForm7::SpinEditChange()
{
    const QSignalBlocker a(m_spinner1);
    const QSignalBlocker b(m_spinner2Tiere);
    const QSignalBlocker c(m_spinner2Enere);
    const int minutter = m_spinEdit2->value();
    m_spinner1->setValue(m_spinEdit1->value());
    m_spinner2Tiere->setValue(minutter / 10);
    m_spinner2Enere->setValue(minutter % 10);
}

void TForm7::SpinnerChange()
{
    // The spin edits' own handler stays detached while they are set, so the two never chase each other.
    const QSignalBlocker a(m_spinEdit1);
    const QSignalBlocker b(m_spinEdit2);
    m_spinEdit1->setValue(m_spinner1->value());
    // The spinner ranges 0 to 5 and 0 to 9 keep the sum within 0 to 59, so the field never has to
    // cut it.
    m_spinEdit2->setValue(10 * m_spinner2Tiere->value() + m_spinner2Enere->value());
}

// Escape and closing the window arrive here as well as the button, so each of them sets the flag.
// It is set before the base call, which emits the signals that end the dialog.
void TForm7::reject()
{
    m_avbryt = true;
    QDialog::reject();
}

int TForm7::visModalt()
{
    // The callback goes through reject, so a cancel made that way sets m_avbryt too.
    return visModaltEllerSkript(*this, [this] { reject(); });
}
