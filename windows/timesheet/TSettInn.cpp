/*
 * Asks for a start and an end clock time in two text fields and hands them back in decimal hours.
 * An event filter checks a field when the focus leaves it, and OK checks both again, in each case
 * through SjekkFelt. OkClick alone sets the two results, so read them only after visModalt has
 * returned Accepted.
 */
#include "windows/timesheet/TSettInn.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/data/DatoKlokke.h"
#include "windows/common/Lydsignal.h"

namespace {

// TolkKlokkeslett answers -1 for a text it cannot read. 24.0 itself is accepted, so a day can end
// at 24.00, while 24.5 is refused.
bool ErGyldig(double tid)
{
    return tid != -1.0 && tid <= 24.0;
}

} // namespace

TSettInn::TSettInn(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SettInn"));
    setWindowTitle(QStringLiteral("Sett inn ..."));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_label1 = new QLabel(QStringLiteral("Skriv inn start klokkeslett og slutt klokkelsett i feltene under."), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setWordWrap(true);
    m_edit1 = new QLineEdit(this);
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    m_edit2 = new QLineEdit(this);
    m_edit2->setObjectName(QStringLiteral("Edit2"));
    for (QLineEdit* felt : {m_edit1, m_edit2}) {
        felt->setMaxLength(8);
        felt->setFixedWidth(80);
        felt->installEventFilter(this);
    }

    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setDefault(true);
    m_avbrytKnapp = new QPushButton(QStringLiteral("&Avbryt"), this);
    connect(m_ok, &QPushButton::clicked, this, &TSettInn::OkClick);
    connect(m_avbrytKnapp, &QPushButton::clicked, this, &QDialog::reject);

    auto* felt = new QFormLayout;
    felt->addRow(QStringLiteral("Fra klokken:"), m_edit1);
    felt->addRow(QStringLiteral("Til klokken:"), m_edit2);
    auto* knapper = new QHBoxLayout;
    knapper->addStretch(1);
    knapper->addWidget(m_ok);
    knapper->addWidget(m_avbrytKnapp);
    auto* oppsett = new QVBoxLayout(this);
    oppsett->addWidget(m_label1);
    oppsett->addLayout(felt);
    oppsett->addLayout(knapper);
    resize(340, 160);
}

void TSettInn::showEvent(QShowEvent* hendelse)
{
    QDialog::showEvent(hendelse);
    m_edit1->setFocus(Qt::OtherFocusReason);
}

// The event is passed on whatever the check says, so the line edit still completes its own loss of
// focus. The isVisible test leaves out focus changes that come after the dialog is hidden.
bool TSettInn::eventFilter(QObject* objekt, QEvent* hendelse)
{
    if (hendelse->type() == QEvent::FocusOut && (objekt == m_edit1 || objekt == m_edit2)) {
        // Only a move to another control is leaving the field; a message box or another window
        // taking the focus is not.
        const auto grunn = static_cast<QFocusEvent*>(hendelse)->reason();
        if (grunn != Qt::ActiveWindowFocusReason && grunn != Qt::PopupFocusReason && isVisible())
            SjekkFelt(static_cast<QLineEdit*>(objekt));
    }
    return QDialog::eventFilter(objekt, hendelse);
}

bool TSettInn::SjekkFelt(QLineEdit* felt)
{
    // The message box and the setFocus call below can both send a new FocusOut back here. The flag
    // answers such nested calls at once, so one bad text gives one message.
    if (m_sjekker)
        return true;
    const double tid = TolkKlokkeslett(felt->text());
    if (!ErGyldig(tid)) {
        m_sjekker = true;
        PipOgMeld(QStringLiteral("Ugyldig klokkeslett. Prøv på nytt!"));
        felt->clear();
        felt->setFocus(Qt::OtherFocusReason);
        m_sjekker = false;
        return false;
    }
    felt->setText(TimerTekstMedSkille(tid, QStringLiteral(".")));
    return true;
}

void TSettInn::OkClick()
{
    if (m_edit2->text().isEmpty()) {
        PipOgMeld(QStringLiteral("Feltene må fylles ut!"));
        return;
    }
    // Enter presses OK without leaving the field, so the fields are checked here as well: an
    // invalid time must never come back as -1.
    if (!SjekkFelt(m_edit1) || !SjekkFelt(m_edit2))
        return;
    m_fraTid = TolkKlokkeslett(m_edit1->text());
    m_tilTid = TolkKlokkeslett(m_edit2->text());
    // Equal times pass. A start after the end, such as 16.00 to 08.00, ends the dialog as rejected
    // with both members already set, so the caller must go by the result and not by the times.
    if (m_fraTid > m_tilTid) {
        PipOgMeld(QStringLiteral("Fra klokken må være mindre enn til klokken!"));
        reject();
        return;
    }
    accept();
}

int TSettInn::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}
