/*
 * Shows the planned working time, imposed overtime and overtime rates of one date in a fixed-size
 * dialog. The constructor builds the widgets with placeholder texts, init fills them from an
 * Arbeidstidsbilde, and visModalt shows the result. Call init first and show the dialog only if it
 * returned true; OK closes it as accepted.
 */
#include "windows/timesheet/TArbeidstid_denne_dagen.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/data/Brukergrensesnitt.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/Vindusplassering.h"
#include "windows/timesheet/Arbeidstidsbilde.h"

namespace {

// Makes one of the two display-only lists; the owner passed in becomes its parent and deletes it.
QListWidget* LagListe(QWidget* eier, const QString& navn)
{
    auto* liste = new QListWidget(eier);
    liste->setObjectName(navn);
    QFont fast = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Courier New is tried first, with the system's fixed-width font as fallback. Equal character
    // widths are what keep the times in a column.
    fast.setFamilies({QStringLiteral("Courier New"), fast.family()});
    liste->setFont(fast);
    // The dialog's face colour: the lists only show.
    QPalette p = liste->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Window));
    liste->setPalette(p);
    liste->setFocusPolicy(Qt::NoFocus);
    liste->setSelectionMode(QAbstractItemView::NoSelection);
    // Wide enough for a typical line, measured in the list's own font, plus 30 pixels to spare.
    // The font must therefore be set before this.
    liste->setMinimumWidth(liste->fontMetrics().horizontalAdvance(QStringLiteral("Normaltid          08.00 - 11.30")) +
                           30);
    return liste;
}

} // namespace

TArbeidstid_denne_dagen::TArbeidstid_denne_dagen(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Arbeidstid_denne_dagen"));
    setWindowTitle(QStringLiteral("Arbeidstid denne dagen"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* kolonne = new QVBoxLayout(this);
    // The layout fixes the dialog at its size hint, so the window follows when init shows or hides
    // the optional labels.
    kolonne->setSizeConstraint(QLayout::SetFixedSize);

    m_overskrift = new QLabel(QStringLiteral("Ingen arbeidstid definert"), this);
    m_overskrift->setObjectName(QStringLiteral("Overskrift"));
    // Fonts and palettes are copied, changed and set back, because the widget hands out only a
    // const reference.
    QFont stor = m_overskrift->font();
    stor.setPointSize(14);
    m_overskrift->setFont(stor);
    QPalette blaa = m_overskrift->palette();
    blaa.setColor(QPalette::WindowText, Qt::blue);
    m_overskrift->setPalette(blaa);
    kolonne->addWidget(m_overskrift);

    m_overskrift2 = new QLabel(this);
    m_overskrift2->setObjectName(QStringLiteral("Overskrift2Label"));
    QFont fet = m_overskrift2->font();
    fet.setBold(true);
    m_overskrift2->setFont(fet);
    // Hidden until init has a rota week to show, so that an empty line takes no room.
    m_overskrift2->hide();
    kolonne->addWidget(m_overskrift2);

    auto* lister = new QHBoxLayout;
    auto* gruppe1 = new QGroupBox(QStringLiteral("Ordinær arbeidstid"), this);
    gruppe1->setObjectName(QStringLiteral("GroupBox1"));
    (new QVBoxLayout(gruppe1))->addWidget(m_listBox1 = LagListe(gruppe1, QStringLiteral("ListBox1")));
    auto* gruppe2 = new QGroupBox(QStringLiteral("Pålagt overtid"), this);
    gruppe2->setObjectName(QStringLiteral("GroupBox2"));
    (new QVBoxLayout(gruppe2))->addWidget(m_listBox2 = LagListe(gruppe2, QStringLiteral("ListBox2")));
    lister->addWidget(gruppe1);
    lister->addWidget(gruppe2);
    kolonne->addLayout(lister);

    m_label1 = new QLabel(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    kolonne->addWidget(m_label1);
    m_label2 = new QLabel(this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setWordWrap(true);
    m_label2->hide();
    kolonne->addWidget(m_label2);

    auto* gruppe3 = new QGroupBox(QStringLiteral("Overtid"), this);
    gruppe3->setObjectName(QStringLiteral("GroupBox3"));
    auto* satser = new QVBoxLayout(gruppe3);
    // The rate lines keep their blanks so that the colons line up.
    QFont fastBredde = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The array index is zero-based while the object names run from OT1 to OT3.
    for (std::size_t k = 0; k < m_ot.size(); ++k) {
        m_ot[k] = new QLabel(gruppe3);
        m_ot[k]->setObjectName(QStringLiteral("OT%1").arg(k + 1));
        m_ot[k]->setFont(fastBredde);
        satser->addWidget(m_ot[k]);
    }
    kolonne->addWidget(gruppe3);

    auto* knapper = new QHBoxLayout;
    knapper->addStretch(1);
    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("Button1"));
    // Lets Enter close the dialog.
    m_ok->setDefault(true);
    knapper->addWidget(m_ok);
    knapper->addStretch(1);
    kolonne->addLayout(knapper);
    connect(m_ok, &QPushButton::clicked, this, &TArbeidstid_denne_dagen::Button1Click);
}

// Fills the dialog for one date. The sick-leave test comes before any widget is touched, so a
// false return leaves the earlier contents in place. AnsattP is dereferenced at once and must not
// be null.
bool TArbeidstid_denne_dagen::init(AnsattPtr AnsattP, int D, int M, int Aa)
{
    const Arbeidstidsbilde b = Arbeidstidsbilde::Lag(*AnsattP, D, M, Aa);
    if (b.helSykemeldt) {
        PipOgMeld(Arbeidstidsbilde::HelSykemeldtTekst());
        return false;
    }
    // Cleared first, because addItems appends and a second init would otherwise show both dates'
    // lines.
    m_listBox1->clear();
    m_listBox1->addItems(b.ordinaer);
    m_listBox2->clear();
    m_listBox2->addItems(b.paalagt);
    setWindowTitle(b.vindustittel);
    m_overskrift->setText(b.overskrift);
    m_overskrift2->setText(b.turnusuke);
    // Optional lines are hidden when their text is empty; each init sets this afresh, so a line
    // hidden for one date can return for the next.
    m_overskrift2->setVisible(!b.turnusuke.isEmpty());
    m_label2->setText(b.merknad);
    m_label2->setVisible(!b.merknad.isEmpty());
    m_label1->setText(b.normaltid);
    // Needs an entry in b.overtid for every rate label, as the index is not checked.
    for (std::size_t k = 0; k < m_ot.size(); ++k)
        m_ot[k]->setText(b.overtid[k]);
    return true;
}

// True only when the dialog was accepted through OK; closing it, or the callback passed here,
// rejects it and gives false.
bool TArbeidstid_denne_dagen::visModalt()
{
    // Placed after init has set the texts, since they decide the dialog's size.
    SentrerPaaForelder(this);
    return visModaltEllerSkript(*this, [this] { reject(); }) == QDialog::Accepted;
}

void TArbeidstid_denne_dagen::Button1Click()
{
    accept();
}
